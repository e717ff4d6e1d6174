/*
 * Makes French the default locale, then tries to load Qt's French qtbase translation from Qt's own
 * translations path, then from a fixed system folder.
 */
#include "commun/Francais.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace rorur {

QTranslator* InstallerFrancais(QCoreApplication& application) {
  const QLocale francais(QLocale::French, QLocale::France);
  QLocale::setDefault(francais);
  auto* traducteur = new QTranslator(&application);
  for (const QString& dossier :
       {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral("/usr/share/qt6/translations")}) {
    if (traducteur->load(francais, QStringLiteral("qtbase"), QStringLiteral("_"), dossier)) {
      QCoreApplication::installTranslator(traducteur);
      // The first folder that loads wins; the translator stays owned by the application.
      return traducteur;
    }
  }
  // Neither folder held the translation, so the unused translator is deleted and null is answered.
  delete traducteur;
  return nullptr;
}

}  // namespace rorur
