#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace velumbra {

// Gives a window the focus once the window now closing has gone: the window system would
// otherwise hand it to the closing window's owner after this request.
inline void DarFoco(QWidget* ventana) {
  QTimer::singleShot(0, ventana, [v = QPointer<QWidget>(ventana)] {
    if (!v || !v->isVisible()) return;
    v->raise();
    v->activateWindow();
  });
}

}  // namespace velumbra
