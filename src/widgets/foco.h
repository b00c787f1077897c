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

// The first control inside `contenedor` that Tab stops on, in the window's tab order (the
// reading order); null when there is none. A page's first field, past the tabs above it.
inline QWidget* PrimerCampo(QWidget& contenedor) {
  for (QWidget* w = contenedor.nextInFocusChain(); w != nullptr && w != &contenedor;
       w = w->nextInFocusChain()) {
    if (contenedor.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isEnabled() &&
        w->isVisibleTo(contenedor.window()))
      return w;
  }
  return nullptr;
}

}  // namespace velumbra
