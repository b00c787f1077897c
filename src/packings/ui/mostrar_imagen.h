#pragma once

#include <string>

class QLabel;
class QWidget;

namespace velumbra {

class Variante;

// Shows a packing's picture in a label: ImageID with .gif, .jpeg, .jpg or .bmp from
// Support/img, or the default picture for a packing without one (drawn when its file is
// missing), scaled down to the label's maximum size. Not found, or not a picture: the user is
// told once (boxes owned by `dueno`), the previous picture stays and the result is false.
// The label's property "archivo" names the file shown (empty for the drawn default).
bool MostrarImagenEmpaque(QWidget* dueno, QLabel* destino, const std::string& rutaAplicacion,
                          const Variante& imageId);

}  // namespace velumbra
