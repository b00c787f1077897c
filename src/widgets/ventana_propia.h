#pragma once

#include <Qt>

namespace velumbra {

// The flags of a tool window that belongs to another window (its parent widget, the main window
// for most): a dialog-type window with a title, a system menu and minimise, maximise and close
// buttons. Qt gives any window with a parent a transient parent, but X11 window managers keep a
// window above its owner, and minimise it with it, only when it is a dialog or a tool window
// (the only ones for which Qt writes WM_TRANSIENT_FOR): a plain window was buried by a click on
// the main window.
inline constexpr Qt::WindowFlags kVentanaDePropietario =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

}  // namespace velumbra
