#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace velumbra {

// The program's pictures, drawn as SVG in src/widgets/recursos and built into the program.

// The program's own icon: the packed column of the splash window, small.
QIcon IconoPrograma();

// The icon of a command: the desktop theme's icon of the freedesktop name `nombreTema`
// ("document-new" …) where the theme has one, otherwise the program's own drawing
// `dibujo` ("nuevo" for iconos/nuevo.svg), so that a button shows its command on any
// machine. An empty `nombreTema` takes the program's drawing at once (commands of this
// program that the naming scheme has no name for). Disabled buttons grey it out.
QIcon IconoComando(const char* nombreTema, const char* dibujo);

// The splash window's picture, the packed column, drawn to fit `tamano` (logical pixels,
// its proportions kept) at the screen's `escala` of device pixels per logical pixel.
QPixmap DibujoColumna(const QSize& tamano, qreal escala);

}  // namespace velumbra
