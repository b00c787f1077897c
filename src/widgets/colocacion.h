#pragma once

#include <QList>
#include <QRect>

class QScreen;
class QWidget;

namespace velumbra {

// A remembered window placement made to fit the screens present now. The place was stored
// on another set of screens maybe: a second screen since removed, a larger screen, or the
// size of a maximised window stored as a normal one. The window keeps its place when it is
// no larger than a screen, at least half of it lies on the screens and its top strip (where
// the title bar is) can be reached; otherwise it goes, as large as it was but no larger than
// the screen, inside the available area of the screen that held most of it (the first
// screen when none did).
// `areas` are the screens' available areas, the first the primary screen; with none the
// placement is returned unchanged.
QRect AjustarAPantallas(const QRect& ventana, const QList<QRect>& areas);

// The first-start placement on a screen whose available area is `area`: 80 % of it, at least
// 1024 × 700 where the area allows and never larger than it, centred. Wide enough for the
// case window's pages and the menus unfolded.
QRect ColocacionPrimerInicio(const QRect& area);

// A window placed beside another (`marco`: its frame, title bar included) moved just enough
// to lie whole inside `area`, along each direction in which it is no larger than the area;
// along a direction in which it is larger it stays, as moving cannot show it whole.
QRect MeterEnArea(const QRect& marco, const QRect& area);

// Where a window whose frame has the size `tamano` goes when nothing else places it: centred over
// its owner's frame `propietario`, then moved just enough to lie whole in `area` (MeterEnArea).
QRect CentradaSobre(const QSize& tamano, const QRect& propietario, const QRect& area);

// The frame of `ventana` as the window system will draw it: its frame geometry once it is on
// screen. Before that there is no frame yet: its geometry with the frame margins of
// `referencia`, a window on screen that the same window system frames (a title bar of the
// style's height when it has none).
QRect MarcoEstimado(const QWidget& ventana, const QWidget& referencia);

// Places `ventana`, about to be shown for the first time, centred over `propietario` and
// whole on the owner's screen.
void CentrarSobre(QWidget& ventana, const QWidget& propietario);

// The available areas of the screens present, the primary screen first.
QList<QRect> AreasDePantallas();

// Puts `ventana` in the middle of the available area of `pantalla` (the primary screen when
// null); nothing when there is no screen at all.
void CentrarEnPantalla(QWidget& ventana, const QScreen* pantalla);

}  // namespace velumbra
