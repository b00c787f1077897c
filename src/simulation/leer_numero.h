#pragma once

#include <string>

namespace velumbra {

// A box counts as filled when its text is not empty.
inline bool EstaLleno(const std::string& texto) { return !texto.empty(); }

// A number as messages write it: "-" or a blank, then up to 15 significant digits with no
// zero before the decimal point of a value below 1 and no trailing zeros (0 is " 0").
std::string FormatoNumeroMensaje(double valor);

}  // namespace velumbra
