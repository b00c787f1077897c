#pragma once

#include <string>
#include <vector>

#include "app/textos_recurso.h"
#include "project/registro_proyecto.h"

namespace velumbra {

// The question the save commands ask before a save would write characters as "?": which
// fields (by the captions the user knows them by, in the interface's language) hold text the
// project file's one-byte code page cannot keep, and how many characters each; then whether to
// save so. "No" (the default) goes back without saving. Lines are joined by carriage returns,
// as the program's messages are. Empty when nothing would be lost.
std::string PreguntaTextosSustituidos(const std::vector<CaracteresSustituidos>& sustituidos,
                                      Idioma idioma);

}  // namespace velumbra
