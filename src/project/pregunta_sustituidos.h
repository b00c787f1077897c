#pragma once

#include <string>
#include <vector>

#include "app/textos_recurso.h"
#include "project/registro_proyecto.h"

namespace velumbra {

// The question the save commands ask before a save would write characters the user typed as
// "?": which description fields (by the captions the user knows them by, in the interface's
// language) hold text the project file's one-byte code page cannot keep, and how many
// characters each; then whether to save so. "No" (the default) goes back without saving.
// Lines are joined by carriage returns, as the program's messages are. Empty when no
// description loses a character. Text that came from the database (packing record, component
// table) is not asked about: going back could not change it, and every shipped packing's notes
// hold a "ε", so the question would come at every save.
std::string PreguntaTextosSustituidos(const std::vector<CaracteresSustituidos>& sustituidos,
                                      Idioma idioma);

}  // namespace velumbra
