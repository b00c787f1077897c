#pragma once

#include <QImage>

namespace velumbra {

// The picture of a packing without one of its own: a bed of rings in a column shell, drawn
// here rather than shipped as a binary. The build writes it as Support/img/A0045.jpg and the
// windows draw it themselves when that file is missing. Needs no fonts and no display.
QImage DibujarImagenDefecto();

}  // namespace velumbra
