/*
 * Builds a group box of bold value labels, each with a plain caption, in a grid whose shape
 * depends on TDisposition. Afficher fills the labels from DecrireVerbe and hides the ones left
 * empty. EnLigne puts the usage notes and the spelling notes each on one row, with comma labels
 * between them kept in separateurs_, so Afficher can hide a comma together with the note after it.
 * EnColonne gives every value its own grid row and never creates those commas, which is why
 * Afficher stops before them in that layout.
 */
#include "commun/GroupeInfoVerbe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include "commun/Texte.h"
#include "consultation/Description.h"
#include "consultation/VueTemps.h"

namespace rorur {

namespace {

// Each value label is named so it can be found by its object name.
QLabel* Valeur(QWidget* parent, const QString& nom) {
  auto* l = new QLabel(parent);
  l->setObjectName(nom);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The group's font is made bold below and children inherit it, so captions turn bold off
// explicitly.
QLabel* Etiquette(const QString& texte, QWidget* parent) {
  auto* l = new QLabel(texte, parent);
  QFont f = l->font();
  f.setBold(false);
  l->setFont(f);
  return l;
}

// The colour goes through the palette's WindowText role, which a QLabel uses for its text.
void Colorer(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  w->setPalette(p);
}

}  // namespace

TGroupeInfoVerbe::TGroupeInfoVerbe(TDisposition disposition, QWidget* parent)
    : QGroupBox(parent), disposition_(disposition) {
  setObjectName(QStringLiteral("gbInfoVerbe"));
  QFont titre = font();
  titre.setBold(true);
  setFont(titre);

  ZnGroup = Valeur(this, QStringLiteral("ZnGroup"));
  ZnAux = Valeur(this, QStringLiteral("ZnAux"));
  ZnFrequence = Valeur(this, QStringLiteral("ZnFrequence"));
  lbFrequence_ = Etiquette(QStringLiteral("Fréquence :"), this);
  for (std::size_t i = 0; i < ZnEmploi.size(); ++i)
    ZnEmploi[i] = Valeur(this, QStringLiteral("ZnEmploi%1").arg(i + 1));
  ZnParticularite1 = Valeur(this, QStringLiteral("ZnParticularite1"));
  ZnParticularite2 = Valeur(this, QStringLiteral("ZnParticularite2"));

  auto* g = new QGridLayout(this);
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(2);
  // Group and auxiliary share the first line.
  auto* premiere = new QHBoxLayout;
  premiere->setSpacing(8);
  premiere->addWidget(ZnGroup);
  premiere->addSpacing(24);
  premiere->addWidget(Etiquette(QStringLiteral("Auxiliaire :"), this));
  premiere->addWidget(ZnAux);
  // In EnColonne the frequency instead gets its own grid row further down.
  if (disposition_ == TDisposition::EnLigne) {
    // The view by tense: on the first line too.
    premiere->addSpacing(24);
    premiere->addWidget(lbFrequence_);
    premiere->addWidget(ZnFrequence);
  }
  premiere->addStretch(1);
  g->addWidget(Etiquette(QStringLiteral("Groupe :"), this), 0, 0);
  g->addLayout(premiere, 0, 1);

  auto* lbEmploi = Etiquette(QStringLiteral("Emploi :"), this);
  auto* lbNotes = Etiquette(QStringLiteral("Note(s) :"), this);
  if (disposition_ == TDisposition::EnLigne) {
    // premierSeparateur is the index in separateurs_ of the first comma this row creates. The
    // usage row, with four values, fills commas 0 to 2; the notes row, with two values, fills
    // comma 3, which completes the array.
    auto ligne = [&](std::initializer_list<QLabel*> valeurs, std::size_t premierSeparateur) {
      auto* h = new QHBoxLayout;
      h->setSpacing(0);
      std::size_t i = premierSeparateur;
      bool premier = true;
      for (QLabel* v : valeurs) {
        if (!premier) {
          // A comma followed by a no-break space, so a line is never broken right after it.
          separateurs_[i] = Etiquette(QStringLiteral(",\u00a0"), this);
          h->addWidget(separateurs_[i++]);
        }
        premier = false;
        h->addWidget(v);
      }
      h->addStretch(1);
      return h;
    };
    g->addWidget(lbEmploi, 1, 0);
    g->addLayout(ligne({ZnEmploi[0], ZnEmploi[1], ZnEmploi[2], ZnEmploi[3]}, 0), 1, 1);
    g->addWidget(lbNotes, 2, 0);
    g->addLayout(ligne({ZnParticularite1, ZnParticularite2}, 3), 2, 1);
  } else {
    // Rows: frequency 1, usage notes 2 to 5, spelling notes 6 and 7; the stretch on row 8 keeps
    // them packed at the top.
    int r = 1;
    g->addWidget(lbFrequence_, r, 0);
    g->addWidget(ZnFrequence, r++, 1);
    g->addWidget(lbEmploi, r, 0);
    for (QLabel* l : ZnEmploi) g->addWidget(l, r++, 1);
    g->addWidget(lbNotes, r, 0);
    g->addWidget(ZnParticularite1, r++, 1);
    g->addWidget(ZnParticularite2, r++, 1);
    g->setRowStretch(r, 1);
  }
  g->setColumnStretch(1, 1);
}

void TGroupeInfoVerbe::Afficher(const TInfoVerbe& verbe) {
  // The title depends on the engine's NouvOrtho setting.
  setTitle(Q(TitreVerbe(verbe, Moteur().NouvOrtho != 0)));
  const TDescriptionVerbe d = DecrireVerbe(verbe);
  ZnGroup->setText(QString(QLatin1Char(d.DvGroupe)));
  ZnAux->setText(Q(d.DvAuxiliaire.Vue()));
  ZnFrequence->setText(Q(d.DvFrequence));
  // A verb with no frequency hides both the value and its caption.
  ZnFrequence->setVisible(!d.DvFrequence.empty());
  lbFrequence_->setVisible(!d.DvFrequence.empty());
  for (std::size_t i = 0; i < ZnEmploi.size(); ++i) ZnEmploi[i]->setText(Q(d.DvNotes[i].Vue()));
  // An empty first usage note marks the verb as unknown: the label then shows Inconnu in blue.
  // Otherwise the colour of ZnEmploi[1] is copied back, which undoes the blue left by an earlier
  // unknown verb.
  const bool inconnu = d.DvNotes[0].Vide();
  if (inconnu) ZnEmploi[0]->setText(Inconnu);
  Colorer(ZnEmploi[0], inconnu ? QColor(0, 0, 255) : ZnEmploi[1]->palette().color(QPalette::WindowText));
  // The first spelling note always shows something, "Aucune" when there is none.
  ZnParticularite1->setText(d.DvNotes[4].Vide() ? Aucune : Q(d.DvNotes[4].Vue()));
  ZnParticularite2->setText(Q(d.DvNotes[5].Vue()));
  // Only the notes that are there, in order: on one line, a separator
  // before each but the first.
  for (std::size_t i = 1; i < ZnEmploi.size(); ++i) ZnEmploi[i]->setVisible(!ZnEmploi[i]->text().isEmpty());
  ZnParticularite2->setVisible(!ZnParticularite2->text().isEmpty());
  if (disposition_ != TDisposition::EnLigne) return;
  for (std::size_t i = 1; i < ZnEmploi.size(); ++i)
    separateurs_[i - 1]->setVisible(ZnEmploi[i]->isVisibleTo(this));
  // Comma 3 stands before the second spelling note.
  separateurs_[3]->setVisible(ZnParticularite2->isVisibleTo(this));
}

}  // namespace rorur
