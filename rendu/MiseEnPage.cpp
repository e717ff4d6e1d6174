/*
 * Lays out and paints three kinds of pages on a QPagedPaintDevice: verb pages, worksheets with
 * their key, and the contents of a booklet. Sizes are given in points, and TEchelle converts them
 * to device units. Every page leaves room at the bottom for the footer (HauteurPied).
 * TCompositionVerbe measures the header, then tries column counts and fonts, shrinking each until
 * the tables fit. TCompositionFiche turns a worksheet into blocks of known height that Paginer
 * splits into pages. TDocument holds the painter and the page count; Commencer must come first,
 * each page goes through NouvellePage and ends with Pied, and Terminer ends the painting.
 */
#include "MiseEnPage.h"

#include <QBuffer>
#include <QDate>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Cp1252.h"
#include "impression/Pied.h"

namespace rorur {

namespace {

// Converts Windows-1252 text to a QString by way of UTF-8.
QString Q(std::string_view cp1252) { return QString::fromStdString(VersUtf8(cp1252)); }

// Sizes in points.
constexpr qreal kTailleMax = 11;     // the tables' text never grows beyond
// Below this size, the narrow font is also tried.
constexpr qreal kTailleEtroite = 8;  // below this the narrow font is tried
constexpr qreal kTitreVerbe = 18;
constexpr qreal kEntete = 9;
constexpr qreal kPied = 8;
constexpr qreal kFicheTexte = 11;
constexpr qreal kCorrige = 10;

// A page's geometry in device units.
struct TEchelle {
  qreal k = 1;  // device units per point
  // A point is 1/72 inch, so at 72 dpi k is 1, and at 1200 dpi a point is about 16.7 device units.
  explicit TEchelle(const QPaintDevice& d) : k(d.logicalDpiY() / 72.0) {}
  qreal operator()(qreal points) const { return points * k; }
};

QRectF Zone(const QPaintDevice& d) { return QRectF(0, 0, d.width(), d.height()); }

// The footer's height, the space above it included.
qreal HauteurPied(const QPaintDevice& d) {
  const TEchelle pt(d);
  // The 8-point footer line, plus an 8-point gap above it.
  return QFontMetricsF(PolicePage(kPied), const_cast<QPaintDevice*>(&d)).lineSpacing() + pt(8);
}

QFontMetricsF Metriques(const QFont& f, const QPaintDevice& d) {
  // QFontMetricsF needs a non-const device, and measuring at the device's resolution keeps
  // measures consistent with painting.
  return QFontMetricsF(f, const_cast<QPaintDevice*>(&d));
}

// Lines of a text broken at blanks to fit a width (a word wider than the
// width stands alone on its line).
QStringList Couper(const QString& texte, const QFontMetricsF& fm, qreal largeur) {
  QStringList lignes;
  QString ligne;
  // Splitting on single spaces and skipping empty parts makes runs of blanks count as one.
  for (const QString& mot : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString essai = ligne.isEmpty() ? mot : ligne + QLatin1Char(' ') + mot;
    // A word opens a new line only when the current line already holds a word, so a word wider
    // than the width stands alone.
    if (!ligne.isEmpty() && fm.horizontalAdvance(essai) > largeur) {
      lignes << ligne;
      ligne = mot;
    } else {
      ligne = essai;
    }
  }
  // Empty text still yields one empty line, so it takes one line of height.
  if (!ligne.isEmpty() || lignes.isEmpty()) lignes << ligne;
  return lignes;
}

// ---------------------------------------------------------------------------
// The page of a verb.

// How well a plan reads: its size, less for the narrow font, and less for two
// columns, which part from the view of all tenses.
qreal Lisibilite(const TPlanVerbe& p) {
  // For example, 9 pt narrow in four columns gives 7.92, while 9.5 pt plain in two columns gives
  // 8.64, and the second plan wins.
  return p.Taille * (p.Etroite ? 0.88 : 1.0) / (p.Colonnes == 2 ? 1.1 : 1.0);
}

class TCompositionVerbe {
 public:
  TCompositionVerbe(const TPageVerbe& page, const QPaintDevice& d) : page_(page), d_(d), pt_(d) {}

  // The header's height for a width.
  qreal HauteurEntete(qreal largeur) const {
    // The parts added here must match those Peindre paints: the title line, the rubric lines, the
    // wrapped description lines, and 10 points for the 3 + 7 around the rule.
    qreal h = Metriques(PolicePage(kTitreVerbe, true), d_).lineSpacing();
    h += static_cast<qreal>(LignesRubriques(largeur).size()) *
         Metriques(PolicePage(kEntete), d_).lineSpacing();
    h += static_cast<qreal>(
             Couper(Q(page_.Affichage), Metriques(PolicePage(kEntete, false, true), d_), largeur).size()) *
         Metriques(PolicePage(kEntete, false, true), d_).lineSpacing();
    return h + pt_(10);
  }

  TPlanVerbe Plan(const QRectF& zone) const {
    const qreal corps = zone.height() - HauteurEntete(zone.width());
    // A size of 0 makes the first plan tried always replace this start.
    TPlanVerbe meilleur{4, 0, false};
    for (bool etroite : {false, true}) {
      // The narrow font only for text the plain one would leave small.
      if (etroite && meilleur.Taille >= kTailleEtroite) break;
      for (int colonnes : {4, 2}) {
        const TPlanVerbe p = Ajuster(colonnes, etroite, zone.width(), corps);
        if (meilleur.Taille == 0 || Lisibilite(p) > Lisibilite(meilleur)) meilleur = p;
      }
    }
    return meilleur;
  }

  void Peindre(QPainter& p, const QRectF& zone, const TPlanVerbe& plan) const {
    qreal y = zone.top();
    // The header: the infinitive, the description, how the tables are shown.
    const QFont titre = PolicePage(kTitreVerbe, true);
    p.setFont(titre);
    const QFontMetricsF ft = Metriques(titre, d_);
    // Text is drawn from its baseline, hence y plus the ascent.
    p.drawText(QPointF(zone.left(), y + ft.ascent()), Q(page_.Titre));
    y += ft.lineSpacing();
    const QFont normale = PolicePage(kEntete), grasse = PolicePage(kEntete, true);
    const QFontMetricsF fn = Metriques(normale, d_), fg = Metriques(grasse, d_);
    for (const auto& ligne : LignesRubriques(zone.width())) {
      qreal x = zone.left();
      for (std::size_t i : ligne) {
        const auto& r = page_.Entete[i];
        const QString libelle = Q(r.Libelle) + QStringLiteral(" : ");
        p.setFont(normale);
        p.drawText(QPointF(x, y + fn.ascent()), libelle);
        x += fn.horizontalAdvance(libelle);
        p.setFont(grasse);
        p.drawText(QPointF(x, y + fn.ascent()), Q(r.Valeur));
        // This 14-point gap between rubrics matches the one LignesRubriques uses for breaking
        // lines.
        x += fg.horizontalAdvance(Q(r.Valeur)) + pt_(14);
      }
      y += fn.lineSpacing();
    }
    const QFont italique = PolicePage(kEntete, false, true);
    const QFontMetricsF fi = Metriques(italique, d_);
    p.setFont(italique);
    for (const QString& l : Couper(Q(page_.Affichage), fi, zone.width())) {
      p.drawText(QPointF(zone.left(), y + fi.ascent()), l);
      y += fi.lineSpacing();
    }
    y += pt_(3);
    p.setPen(QPen(Qt::black, pt_(0.8)));
    p.drawLine(QPointF(zone.left(), y), QPointF(zone.right(), y));
    y += pt_(7);
    // The tables get the rest of the zone, which already excludes the footer.
    Corps(&p, QRectF(zone.left(), y, zone.width(), zone.bottom() - y), plan);
  }

 private:
  // The header's description, rubric by rubric, in lines that fit the width.
  std::vector<std::vector<std::size_t>> LignesRubriques(qreal largeur) const {
    const QFontMetricsF fn = Metriques(PolicePage(kEntete), d_),
                        fg = Metriques(PolicePage(kEntete, true), d_);
    // Starting with one empty line means the first rubric always has a line, and an overwide
    // rubric stands alone on its line.
    std::vector<std::vector<std::size_t>> lignes(1);
    qreal x = 0;
    for (std::size_t i = 0; i < page_.Entete.size(); ++i) {
      const auto& r = page_.Entete[i];
      const qreal l =
          fn.horizontalAdvance(Q(r.Libelle) + QStringLiteral(" : ")) + fg.horizontalAdvance(Q(r.Valeur));
      if (!lignes.back().empty() && x + l > largeur) {
        lignes.emplace_back();
        x = 0;
      }
      lignes.back().push_back(i);
      x += l + pt_(14);
    }
    return lignes;
  }

  struct TPolices {
    QFont Mode, Temps, Ligne, Message;
  };
  TPolices Polices(qreal taille, bool etroite) const {
    // The mode heading is bold and 15% larger, tense titles are bold, forms are plain, and
    // messages are italic.
    return {PolicePage(taille * 1.15, true, false, etroite), PolicePage(taille, true, false, etroite),
            PolicePage(taille, false, false, etroite), PolicePage(taille, false, true, etroite)};
  }

  // The gutter is 9 points between four columns and 16 points between two.
  qreal Gouttiere(int colonnes) const { return pt_(colonnes == 4 ? 9 : 16); }

  // The widest line of any tense (a message is broken, a form never).
  qreal LargeurMax(const TPolices& f) const {
    const QFontMetricsF ft = Metriques(f.Temps, d_), fl = Metriques(f.Ligne, d_);
    qreal w = 0;
    for (const TTempsPage& t : page_.Temps) {
      w = std::max(w, ft.horizontalAdvance(Q(t.Titre)));
      for (const TLignePage& l : t.Lignes)
        if (!l.Message) w = std::max(w, fl.horizontalAdvance(Q(l.Texte)));
    }
    return w;
  }

  // Paints the tables, or only measures them when `p` is null; answers
  // their height.
  qreal Corps(QPainter* p, const QRectF& zone, const TPlanVerbe& plan) const {
    const TPolices f = Polices(plan.Taille, plan.Etroite);
    const QFontMetricsF fm = Metriques(f.Mode, d_), ft = Metriques(f.Temps, d_), fl = Metriques(f.Ligne, d_),
                        fi = Metriques(f.Message, d_);
    const int n = plan.Colonnes;
    const qreal g = Gouttiere(n);
    // For example, a width of 500 units with four columns and 10-unit gutters gives (500 - 30) / 4
    // = 117.5 per column.
    const qreal cw = (zone.width() - (n - 1) * g) / n;
    const qreal interligne = fl.lineSpacing();
    qreal y = zone.top();
    bool premiere = true;
    // Each band holds mode blocks side by side, each spanning bloc.Colonnes columns; the band is
    // as tall as its tallest block.
    for (const TBande& bande : DispositionPage(n)) {
      if (!premiere) y += interligne * 0.7;
      premiere = false;
      qreal hBande = 0;
      int c0 = 0;
      for (const TBlocMode& bloc : bande) {
        const qreal x0 = zone.left() + c0 * (cw + g);
        // A block's width covers its columns and the gutters between them.
        const qreal lb = bloc.Colonnes * cw + (bloc.Colonnes - 1) * g;
        qreal yb = y;
        if (p) {
          p->setFont(f.Mode);
          p->drawText(QPointF(x0, yb + fm.ascent()), Q(LibModes[bloc.Mode]));
          p->setPen(QPen(Qt::black, pt_(0.5)));
          p->drawLine(QPointF(x0, yb + fm.height() + pt_(1)), QPointF(x0 + lb, yb + fm.height() + pt_(1)));
        }
        yb += fm.lineSpacing() + pt_(3);
        bool premiereRangee = true;
        for (const auto& rangee : bloc.Rangees) {
          if (!premiereRangee) yb += interligne * 0.4;
          premiereRangee = false;
          qreal hRangee = 0;
          for (std::size_t i = 0; i < rangee.size(); ++i) {
            const int t = rangee[i];
            // A negative index is an empty slot; it still takes its column, since x is computed
            // from i.
            if (t < 0) continue;
            const qreal x = x0 + static_cast<qreal>(i) * (cw + g);
            const TTempsPage& tp = page_.Temps[static_cast<std::size_t>(t)];
            qreal yt = yb;
            if (p) {
              p->setFont(f.Temps);
              p->drawText(QPointF(x, yt + ft.ascent()), Q(tp.Titre));
            }
            yt += ft.lineSpacing();
            for (const TLignePage& l : tp.Lignes) {
              // Messages wrap at the column width in italic, while a form always stays on one
              // line.
              const QStringList morceaux = l.Message ? Couper(Q(l.Texte), fi, cw) : QStringList{Q(l.Texte)};
              for (const QString& m : morceaux) {
                if (p) {
                  p->setFont(l.Message ? f.Message : f.Ligne);
                  p->drawText(QPointF(x, yt + fl.ascent()), m);
                }
                // Every line, form or message, advances by the plain font's line spacing.
                yt += interligne;
              }
            }
            // A row is as tall as its tallest tense.
            hRangee = std::max(hRangee, yt - yb);
          }
          yb += hRangee;
        }
        hBande = std::max(hBande, yb - y);
        c0 += bloc.Colonnes;
      }
      y += hBande;
    }
    return y - zone.top();
  }

  // The largest size, at most kTailleMax, at which the tables fit.
  TPlanVerbe Ajuster(int colonnes, bool etroite, qreal largeur, qreal hauteur) const {
    // The tables are measured once at 10 points, and the size is scaled from that measure.
    TPlanVerbe plan{colonnes, 10, etroite};
    const qreal cw = (largeur - (colonnes - 1) * Gouttiere(colonnes)) / colonnes;
    const qreal w = LargeurMax(Polices(10, etroite));
    const qreal h = Corps(nullptr, QRectF(0, 0, largeur, hauteur), plan);
    qreal taille =
        std::min({kTailleMax, w > 0 ? 10 * cw / w : kTailleMax, h > 0 ? 10 * hauteur / h : kTailleMax});
    // Widths and heights grow almost as the size: a few checks settle it.
    for (int essai = 0; essai < 12; ++essai) {
      plan.Taille = taille;
      const TPolices f = Polices(taille, etroite);
      if (LargeurMax(f) <= cw && Corps(nullptr, QRectF(0, 0, largeur, hauteur), plan) <= hauteur) break;
      taille *= 0.97;
    }
    plan.Taille = taille;
    return plan;
  }

  const TPageVerbe& page_;
  const QPaintDevice& d_;
  TEchelle pt_;
};

// ---------------------------------------------------------------------------
// The worksheet: blocks of a measured height that fill pages one after the
// other; the key starts on a page of its own.

struct TBlocFiche {
  // Height in device units; Paginer places blocks using this value alone, so it must match what
  // Peindre paints.
  qreal Hauteur = 0;
  // Forces the block to start a new page, whatever room remains.
  bool NouvellePage = false;
  std::function<void(QPainter&, qreal x, qreal y, qreal largeur)> Peindre;
};

class TCompositionFiche {
 public:
  TCompositionFiche(const TFiche& fiche, const QPaintDevice& d) : fiche_(fiche), d_(d), pt_(d) {}

  std::vector<TBlocFiche> Blocs(qreal largeur) const {
    std::vector<TBlocFiche> b;
    const QFont titre = PolicePage(16, true), texte = PolicePage(kFicheTexte),
                gras = PolicePage(kFicheTexte, true);
    const QFont corrige = PolicePage(kCorrige), italique = PolicePage(kCorrige - 1, false, true);
    const QFontMetricsF ftitre = Metriques(titre, d_), f = Metriques(texte, d_), fg = Metriques(gras, d_),
                        fc = Metriques(corrige, d_), fi = Metriques(italique, d_);
    const qreal ls = f.lineSpacing();
    // A writing line sits 4 points above the bottom of this room.
    const qreal ecriture = pt_(24);  // the room a learner writes in
    const QPen trait(Qt::black, pt_(0.5));

    auto enTete = [&](const QString& sousTitre, bool nomDate) {
      const QStringList consigne = Couper(Q(fiche_.Consigne), f, largeur);
      TBlocFiche e;
      // The height adds the title line, an optional subtitle line and 6 points; with the name and
      // date, it also adds the writing room, 8 points, the instruction lines and 8 more points.
      e.Hauteur = ftitre.lineSpacing() + (sousTitre.isEmpty() ? 0 : f.lineSpacing()) + pt_(6);
      if (nomDate) e.Hauteur += ecriture + pt_(8) + static_cast<qreal>(consigne.size()) * ls + pt_(8);
      // The closure copies fonts, metrics and lines, but uses fiche_ and pt_ through this, so the
      // composition and the worksheet must outlive the painting, as they do in Fiche.
      e.Peindre = [=, this](QPainter& p, qreal x, qreal y, qreal l) {
        p.setFont(titre);
        p.drawText(QPointF(x, y + ftitre.ascent()), Q(fiche_.Titre));
        y += ftitre.lineSpacing();
        if (!sousTitre.isEmpty()) {
          p.setFont(gras);
          p.drawText(QPointF(x, y + f.ascent()), sousTitre);
          y += f.lineSpacing();
        }
        y += pt_(6);
        if (!nomDate) return;
        // "Nom :" and "Date :" with the lines to write on.
        const QString nom = Q(LibelleNom), date = Q(LibelleDate);
        const qreal base = y + ecriture - pt_(4);
        p.setFont(texte);
        p.setPen(trait);
        p.drawText(QPointF(x, base), nom);
        // "Date" starts at 62% of the width, and the name line stops 16 points before it.
        const qreal xDate = x + l * 0.62;
        p.drawLine(QPointF(x + f.horizontalAdvance(nom) + pt_(4), base), QPointF(xDate - pt_(16), base));
        p.drawText(QPointF(xDate, base), date);
        p.drawLine(QPointF(xDate + f.horizontalAdvance(date) + pt_(4), base), QPointF(x + l, base));
        y += ecriture + pt_(8);
        for (const QString& c : consigne) {
          p.drawText(QPointF(x, y + f.ascent()), c);
          y += ls;
        }
      };
      return e;
    };
    b.push_back(enTete({}, true));

    const int n = static_cast<int>(fiche_.Questions.size());
    // The indent is the width of the largest number, for example "12. " for twelve questions, so
    // answer lines align across all questions.
    const qreal retrait = f.horizontalAdvance(QStringLiteral("%1. ").arg(n));
    for (int i = 0; i < n; ++i) {
      const TQuestionFiche& q = fiche_.Questions[static_cast<std::size_t>(i)];
      const QString numero = QStringLiteral("%1.").arg(i + 1);
      TBlocFiche e;
      switch (fiche_.Exercice) {
        case TExerciceFiche::Conjuguer:
          // The question, then a line to write the form on.
          e.Hauteur = ls + ecriture + pt_(6);
          e.Peindre = [=, this](QPainter& p, qreal x, qreal y, qreal l) {
            p.setFont(texte);
            p.drawText(QPointF(x, y + f.ascent()), numero + QLatin1Char(' ') + Q(q.Enonce));
            const qreal base = y + ls + ecriture - pt_(4);
            p.setPen(trait);
            p.drawLine(QPointF(x + retrait, base), QPointF(x + l, base));
          };
          break;
        case TExerciceFiche::Identifier: {
          // The form(s), then a blank for each answer.
          const qreal hFormes =
              static_cast<qreal>(std::max<std::size_t>(1, q.Formes.size())) * fg.lineSpacing();
          // Two blanks a line: room to write "3° personne du pluriel" by hand.
          const auto rangees = static_cast<qreal>((q.Champs.size() + 1) / 2);
          e.Hauteur = hFormes + rangees * ecriture + pt_(8);
          e.Peindre = [=, this](QPainter& p, qreal x, qreal y, qreal l) {
            p.setFont(gras);
            qreal yf = y;
            for (std::size_t k = 0; k < q.Formes.size(); ++k) {
              const QString ligne = (k == 0 ? numero + QLatin1Char(' ') : QString()) + Q(q.Formes[k]);
              p.drawText(QPointF(x + (k == 0 ? 0 : retrait), yf + fg.ascent()), ligne);
              yf += fg.lineSpacing();
            }
            for (std::size_t k = 0; k < q.Champs.size(); k += 2) {
              const std::vector<std::string> deux(
                  q.Champs.begin() + static_cast<std::ptrdiff_t>(k),
                  q.Champs.begin() + static_cast<std::ptrdiff_t>(std::min(k + 2, q.Champs.size())));
              // The baseline of row k/2 is 4 points above the bottom of that row's writing room.
              const qreal base = y + hFormes + static_cast<qreal>(k / 2 + 1) * ecriture - pt_(4);
              // One field gets half the room after the indent; two fields get all of it.
              Champs(p, deux, x + retrait, base, (l - retrait) * static_cast<qreal>(deux.size()) / 2, texte,
                     trait);
            }
          };
          break;
        }
        case TExerciceFiche::Classer:
          // A digit to write: a short blank, more verbs a page.
          e.Hauteur = pt_(20);
          e.Peindre = [=, this](QPainter& p, qreal x, qreal y, qreal l) {
            const qreal base = y + pt_(16);
            p.setFont(texte);
            p.drawText(QPointF(x, base), numero + QLatin1Char(' ') + Q(q.Enonce));
            // The fields start at 45% of the width and take 30% of it.
            Champs(p, q.Champs, x + l * 0.45, base, l * 0.3, texte, trait);
          };
          break;
      }
      b.push_back(std::move(e));
    }

    // The key, from a new page.
    TBlocFiche k = enTete(Q(TitreCorrige), false);
    k.NouvellePage = true;
    b.push_back(std::move(k));
    for (int i = 0; i < n; ++i) {
      const TQuestionFiche& q = fiche_.Questions[static_cast<std::size_t>(i)];
      QString reponse = QStringLiteral("%1. ").arg(i + 1);
      // For classification, the key repeats the statement before the answer.
      reponse += fiche_.Exercice == TExerciceFiche::Classer
                     ? Q(q.Enonce) + QStringLiteral(" : ") + Q(q.Reponse)
                     : Q(q.Reponse);
      QStringList autres;
      if (!q.Variantes.empty()) {
        QString v = QStringLiteral("ou : ");
        for (std::size_t j = 0; j < q.Variantes.size(); ++j)
          v += (j ? QStringLiteral(" ; ") : QString()) + Q(q.Variantes[j]);
        // Alternatives read "ou : a ; b", in smaller italics, wrapped under the indent.
        autres = Couper(v, fi, largeur - retrait);
      }
      TBlocFiche e;
      // Painting advances one line for the answer, so the extra 0.15 line is space left below the
      // block.
      e.Hauteur = fc.lineSpacing() * 1.15 + static_cast<qreal>(autres.size()) * fi.lineSpacing();
      e.Peindre = [=](QPainter& p, qreal x, qreal y, qreal) {
        p.setFont(corrige);
        p.drawText(QPointF(x, y + fc.ascent()), reponse);
        y += fc.lineSpacing();
        p.setFont(italique);
        for (const QString& a : autres) {
          p.drawText(QPointF(x + retrait, y + fi.ascent()), a);
          y += fi.lineSpacing();
        }
      };
      b.push_back(std::move(e));
    }
    return b;
  }

  // The first block of each page.
  std::vector<std::size_t> Paginer(const std::vector<TBlocFiche>& blocs, qreal hauteur) const {
    std::vector<std::size_t> debuts;
    qreal y = 0;
    for (std::size_t i = 0; i < blocs.size(); ++i) {
      // A page starts at the first block, at a forced break, or at a block that would overflow;
      // with a height of 700 and blocks of 300, 300 and 200, pages start at 0 and 2.
      if (debuts.empty() || blocs[i].NouvellePage || y + blocs[i].Hauteur > hauteur) {
        debuts.push_back(i);
        y = 0;
      }
      y += blocs[i].Hauteur;
    }
    return debuts;
  }

 private:
  // Labels with the lines to write on, side by side over a width.
  void Champs(QPainter& p, const std::vector<std::string>& champs, qreal x, qreal base, qreal largeur,
              const QFont& police, const QPen& trait) const {
    if (champs.empty()) return;
    const QFontMetricsF f = Metriques(police, d_);
    // The width is shared equally, and each label's line ends 10 points before the next part.
    const qreal part = largeur / static_cast<qreal>(champs.size());
    p.setFont(police);
    p.setPen(trait);
    for (std::size_t i = 0; i < champs.size(); ++i) {
      const qreal xi = x + static_cast<qreal>(i) * part;
      const QString l = Q(champs[i]) + QStringLiteral(" :");
      p.drawText(QPointF(xi, base), l);
      p.drawLine(QPointF(xi + f.horizontalAdvance(l) + pt_(3), base), QPointF(xi + part - pt_(10), base));
    }
  }

  const TFiche& fiche_;
  const QPaintDevice& d_;
  TEchelle pt_;
};

// The contents of a booklet: two columns of verbs, each with its page.
struct TCompositionSommaire {
  const QPaintDevice& d;
  int LignesParColonne() const {
    // The page height less the footer and one and a half title lines, divided by the line spacing,
    // gives at least one row.
    const qreal h = d.height() - HauteurPied(d) - Metriques(PolicePage(16, true), d).lineSpacing() * 1.5;
    return std::max(1, static_cast<int>(h / Metriques(PolicePage(kCorrige), d).lineSpacing()));
  }
  int ParPage() const { return 2 * LignesParColonne(); }
};

}  // namespace

QString DateDuJour() {
  const QDate d = QDate::currentDate();
  return Q(DateEnLettres(d.year(), d.month(), d.day()));
}

QPageLayout MiseEnPageA4(QPageLayout::Orientation orientation) {
  // The margins are 14 mm left and right and 12 mm top and bottom.
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(14, 12, 14, 12),
                     QPageLayout::Millimeter);
}

QFont PolicePage(qreal points, bool gras, bool italique, bool etroite) {
  QFont f;
  // The first installed family in the list is used; the sans-serif hint covers the case where none
  // is found.
  if (etroite)
    f.setFamilies({QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("Arial Narrow"), QStringLiteral("DejaVu Sans Condensed")});
  else
    f.setFamilies({QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
  f.setStyleHint(QFont::SansSerif);
  f.setPointSizeF(points);
  f.setBold(gras);
  f.setItalic(italique);
  f.setKerning(true);
  return f;
}

// Measures both orientations on a throwaway PDF writer over an empty buffer; landscape must be
// over 10% more readable, so 8 against 8.5 keeps portrait.
QPageLayout::Orientation OrientationConseillee(const TPageVerbe& page) {
  qreal tailles[2] = {0, 0};
  for (int o = 0; o < 2; ++o) {
    QBuffer rien;
    QPdfWriter mesure(&rien);
    mesure.setPageLayout(MiseEnPageA4(o == 0 ? QPageLayout::Portrait : QPageLayout::Landscape));
    const QRectF zone = Zone(mesure).adjusted(0, 0, 0, -HauteurPied(mesure));
    tailles[o] = Lisibilite(TCompositionVerbe(page, mesure).Plan(zone));
  }
  return tailles[1] > tailles[0] * 1.1 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

TDocument::TDocument(QPagedPaintDevice& device, TPiedPage pied) : device_(device), pied_(std::move(pied)) {}

TDocument::~TDocument() {
  // Ends a painting that is still active if Terminer was never reached.
  if (painter_ && painter_->isActive()) painter_->end();
}

int TDocument::PagesSommaire(std::size_t entrees) const {
  const auto parPage = static_cast<std::size_t>(TCompositionSommaire{device_}.ParPage());
  // Rounds up: 130 entries at 60 a page need 3 pages.
  return static_cast<int>((entrees + parPage - 1) / parPage);
}

int TDocument::PagesFiche(const TFiche& fiche) const {
  TCompositionFiche c(fiche, device_);
  const QRectF zone = Zone(device_);
  // Uses the same blocks and pagination as Fiche, so the count matches the pages painted.
  return static_cast<int>(c.Paginer(c.Blocs(zone.width()), zone.height() - HauteurPied(device_)).size());
}

bool TDocument::Commencer(int total) {
  total_ = total;
  pages_ = 0;
  painter_ = std::make_unique<QPainter>();
  // Resets the count and starts the painter; this must run before any page, and false means the
  // device could not be painted on.
  if (!painter_->begin(&device_)) return false;
  painter_->setRenderHint(QPainter::TextAntialiasing);
  return true;
}

void TDocument::NouvellePage() {
  // The device already has its first page when painting begins, so newPage is called only between
  // pages.
  if (pages_ > 0) device_.newPage();
  ++pages_;
}

void TDocument::Pied() {
  QPainter& p = *painter_;
  const TEchelle pt(device_);
  const QFont f = PolicePage(kPied);
  const QFontMetricsF fm = Metriques(f, device_);
  const QRectF zone = Zone(device_);
  // The footer text's baseline sits one descent above the bottom, and the rule sits 3 points above
  // its ascent.
  const qreal base = zone.bottom() - fm.descent();
  p.setPen(QPen(Qt::black, pt(0.5)));
  p.drawLine(QPointF(zone.left(), base - fm.ascent() - pt(3)),
             QPointF(zone.right(), base - fm.ascent() - pt(3)));
  p.setFont(f);
  p.drawText(QPointF(zone.left(), base), Q(NomProgramme));
  QString milieu = pied_.Date;
  if (!pied_.Complement.isEmpty()) milieu += QStringLiteral(" — ") + pied_.Complement;
  p.drawText(QPointF(zone.center().x() - fm.horizontalAdvance(milieu) / 2, base), milieu);
  // The total is raised to the current page, so a footer never shows a page beyond its total.
  const QString numero = Q(NumeroPage(pages_, std::max(total_, pages_)));
  p.drawText(QPointF(zone.right() - fm.horizontalAdvance(numero), base), numero);
}

TPlanVerbe TDocument::PlanVerbe(const TPageVerbe& page) const {
  const QRectF zone = Zone(device_).adjusted(0, 0, 0, -HauteurPied(device_));
  return TCompositionVerbe(page, device_).Plan(zone);
}

void TDocument::PageVerbe(const TPageVerbe& page) {
  // The first page keeps the orientation the caller set; later pages use the same 10% margin as
  // OrientationConseillee.
  if (orientationLibre_ && pages_ > 0) {
    // Each verb in the orientation where it reads best; the device's page
    // size and margins stay.
    QPageLayout mise = device_.pageLayout();
    qreal lisibilite[2] = {0, 0};
    for (int o = 0; o < 2; ++o) {
      mise.setOrientation(o == 0 ? QPageLayout::Portrait : QPageLayout::Landscape);
      device_.setPageLayout(mise);
      lisibilite[o] = Lisibilite(PlanVerbe(page));
    }
    mise.setOrientation(lisibilite[1] > lisibilite[0] * 1.1 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The chosen layout is set before NouvellePage starts the page.
    device_.setPageLayout(mise);
  }
  NouvellePage();
  const QRectF zone = Zone(device_).adjusted(0, 0, 0, -HauteurPied(device_));
  const TCompositionVerbe c(page, device_);
  painter_->setPen(Qt::black);
  c.Peindre(*painter_, zone, c.Plan(zone));
  Pied();
}

void TDocument::Sommaire(const std::vector<TEntreeSommaire>& entrees) {
  const TCompositionSommaire s{device_};
  const int lignes = s.LignesParColonne();
  const TEchelle pt(device_);
  const QRectF zone = Zone(device_);
  const QFont titre = PolicePage(16, true), texte = PolicePage(kCorrige);
  const QFontMetricsF ft = Metriques(titre, device_), f = Metriques(texte, device_);
  const qreal gouttiere = pt(24);
  const qreal largeur = (zone.width() - gouttiere) / 2;
  // Each page holds 2 × lignes entries in two columns; with 40 lines, entry 45 goes to the second
  // column, row 5.
  for (std::size_t debut = 0; debut < entrees.size(); debut += static_cast<std::size_t>(2 * lignes)) {
    NouvellePage();
    QPainter& p = *painter_;
    p.setPen(Qt::black);
    p.setFont(titre);
    p.drawText(QPointF(zone.left(), zone.top() + ft.ascent()), QStringLiteral("Sommaire"));
    const qreal y0 = zone.top() + ft.lineSpacing() * 1.5;
    p.setFont(texte);
    for (std::size_t i = debut; i < std::min(entrees.size(), debut + static_cast<std::size_t>(2 * lignes));
         ++i) {
      const auto k = static_cast<int>(i - debut);
      const qreal x = zone.left() + (k / lignes) * (largeur + gouttiere);
      const qreal base = y0 + (k % lignes) * f.lineSpacing() + f.ascent();
      const QString numero = QString::number(entrees[i].Page);
      const qreal xNumero = x + largeur - f.horizontalAdvance(numero);
      p.drawText(QPointF(x, base), entrees[i].Verbe);
      // Dots from the verb to its page.
      const qreal point = f.horizontalAdvance(QStringLiteral(". "));
      qreal xp = x + f.horizontalAdvance(entrees[i].Verbe + QLatin1Char(' '));
      // Dots start on a grid of ". " widths, so they line up from one row to the next.
      xp = std::ceil(xp / point) * point;
      QString points;
      // Dots are added until another one would reach the page number, then right-aligned 2 points
      // before it.
      for (; xp + point < xNumero; xp += point) points += QStringLiteral(". ");
      p.drawText(QPointF(xNumero - f.horizontalAdvance(points) - pt(2), base), points);
      p.drawText(QPointF(xNumero, base), numero);
    }
    Pied();
  }
}

void TDocument::Fiche(const TFiche& fiche) {
  TCompositionFiche c(fiche, device_);
  const QRectF zone = Zone(device_);
  const qreal hauteur = zone.height() - HauteurPied(device_);
  const auto blocs = c.Blocs(zone.width());
  const auto debuts = c.Paginer(blocs, hauteur);
  for (std::size_t k = 0; k < debuts.size(); ++k) {
    NouvellePage();
    // The last page runs to the final block.
    const std::size_t fin = k + 1 < debuts.size() ? debuts[k + 1] : blocs.size();
    qreal y = zone.top();
    for (std::size_t i = debuts[k]; i < fin; ++i) {
      // The pen is reset because blocks leave their own thin pen set.
      painter_->setPen(Qt::black);
      blocs[i].Peindre(*painter_, zone.left(), y, zone.width());
      y += blocs[i].Hauteur;
    }
    Pied();
  }
}

bool TDocument::Terminer() {
  // Answers false when Commencer never ran.
  if (!painter_) return false;
  return painter_->end();
}

}  // namespace rorur
