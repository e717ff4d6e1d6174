/*
 * Adds the new-spelling suffix when it is on and missing; when it is off, strips only the first
 * occurrence found.
 */
#include "commun/MarqueOrthographe.h"

namespace rorur {

QString MarqueOrthographe(const QString& titre, bool nouvOrtho) {
  qsizetype p = titre.indexOf(SuffixeNouvelleOrthographe);
  if (nouvOrtho) return p < 0 ? titre + SuffixeNouvelleOrthographe : titre;
  if (p < 0) return titre;
  QString r = titre;
  r.remove(p, SuffixeNouvelleOrthographe.size());
  return r;
}

}  // namespace rorur
