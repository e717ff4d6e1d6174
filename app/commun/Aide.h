// The program's help: a compiled Qt Help collection shipped beside the
// program (or in its data folder), shown in a window of our own.  Every
// window and many controls carry a help context number; F1 opens the topic of
// the focused control or window, found through the table of contexts.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QHelpEngine;
class QWidget;

namespace rorur {

class TFrmAide;

class TAide : public QObject {
  Q_OBJECT

 public:
  static inline const QString EspaceDeNoms = QStringLiteral("org.rorur.aide");
  static inline const QString DossierVirtuel = QStringLiteral("doc");
  static inline const QString PageSommaire = QStringLiteral("sommaire.html");
  static inline const QString NomCollection = QStringLiteral("rorur.qhc");

  explicit TAide(QObject* parent = nullptr);
  ~TAide() override;

  // Takes the help collection file and answers F1 in the whole application.
  // Nothing is opened before the first request.
  void Installer(const QString& fichierCollection);
  QString FichierCollection() const { return fichier_; }

  // Each answers false, after reporting why, when the help cannot be shown;
  // the program goes on.
  bool AfficherContexte(int contexte);
  bool AfficherSommaire();
  bool AfficherIndex();
  // Closes every help window opened by the program.
  void Fermer();

  // Help context numbers carried by widgets and menu actions.
  static void DefinirContexte(QObject* objet, int contexte);
  static int ContexteDe(const QObject* objet);
  // The topic F1 asks for: the highlighted menu item, else the focused
  // control or the first of its parents in its window that has one; -1 when
  // none has (the contents are shown then).
  static int ContexteActif(QObject* recepteur = nullptr);

  // The page of a context number ("" when the table has none).
  QString PageDuContexte(int contexte);
  static QUrl Adresse(const QString& page);
  // The address of a page of the collection (its anchor kept), invalid when
  // the page is not there.
  QUrl Trouver(const QString& page) const;

  int DernierContexte() const { return dernierContexte_; }
  TFrmAide* Fenetre() const;

  // How a failure is reported: by default a warning box titled with the
  // program's name.
  std::function<void(const QString&)> SignalerErreur;

 protected:
  bool eventFilter(QObject* objet, QEvent* evenement) override;

 private:
  bool Ouvrir();
  void ChargerContextes();
  TFrmAide* Montrer();

  QString fichier_;
  std::unique_ptr<QHelpEngine> moteur_;
  QPointer<TFrmAide> fenetre_;
  QHash<int, QString> pages_;
  bool contextesCharges_ = false;
  int dernierContexte_ = -1;
};

}  // namespace rorur
