// What the window tests share: a message box that records what it would
// have shown, and a wait for a modal window that acts on it once it is up.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/Cp1252.h"
#include "core/Messages.h"

namespace rorur::test {

class TBoiteTest : public TBoiteMessages {
 public:
  TBouton Afficher(std::string_view texte, TBoutons, int aide) override {
    messages << QString::fromStdString(VersUtf8(texte));
    aides << aide;
    return TBouton::Ok;
  }
  QStringList messages;
  QList<int> aides;
};

// The parent of the pending waits of the test running: init() creates it,
// cleanup() deletes it and the waits with it.
inline QObject* attentes = nullptr;

// Runs `action` on the modal window of type T as soon as it is up (the
// caller then enters the modal loop); gives up after a few seconds.
template <class T>
void QuandModale(std::function<void(T*)> action) {
  auto* minuterie = new QTimer(attentes);
  auto essais = std::make_shared<int>(0);
  minuterie->setInterval(10);
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, action, essais] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w && ++*essais < 500) return;
    minuterie->stop();
    minuterie->deleteLater();
    if (w) action(w);
  });
  minuterie->start();
}

}  // namespace rorur::test
