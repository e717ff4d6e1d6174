#include <QApplication>

#include "fenetres/principale/Demarrage.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  return rorur::LancerRorur(application);
}
