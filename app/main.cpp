/*
 * Records the first start-up milestone, then hands the application to LancerRorur.
 */
#include <QApplication>

#include "commun/Jalons.h"
#include "fenetres/principale/Demarrage.h"

int main(int argc, char** argv) {
  rorur::Jalon("main");
  QApplication application(argc, argv);
  return rorur::LancerRorur(application);
}
