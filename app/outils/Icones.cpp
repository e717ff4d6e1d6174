// Writes the program's icon as PNG files of the usual sizes, for the desktop
// entry and the program itself, and its splash picture (run at build time).
// Usage: rorur-icones <folder>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "commun/Dessins.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : rorur-icones <dossier>\n");
    return 2;
  }
  char nom[] = "rorur-icones";
  char option[] = "-platform";
  char plateforme[] = "offscreen";
  char* arguments[] = {nom, option, plateforme, nullptr};
  int n = 3;
  QGuiApplication application(n, arguments);
  QString dossier = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dossier);
  for (int taille : {16, 32, 48, 64, 128, 256}) {
    QString chemin = QStringLiteral("%1/rorur-%2.png").arg(dossier).arg(taille);
    if (!rorur::DessinIcone(taille).save(chemin)) {
      std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(chemin));
      return 1;
    }
  }
  const QString splash = dossier + QStringLiteral("/rorur-splash.bmp");
  if (!rorur::DessinSplash().save(splash)) {
    std::fprintf(stderr, "impossible d'écrire %s\n", qPrintable(splash));
    return 1;
  }
  return 0;
}
