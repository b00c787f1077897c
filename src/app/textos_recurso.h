#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velumbra {

// Languages of the window texts. The Spanish table is also the neutral one: it serves every
// user whose interface language has no table of its own.
enum class Idioma { Espanol, Ingles };

// The text of resource string `numero` (1000 to 1160) in `idioma`. A number the English
// table lacks falls back to the Spanish text; a number no table holds gives nothing.
std::optional<std::string_view> TextoRecurso(int numero, Idioma idioma = Idioma::Espanol);
// The same as a text of its own, empty where no table holds the number.
std::string TextoRecursoOVacio(int numero, Idioma idioma);

// The table for an interface language named as "es", "es-MX", "en_GB", "C" …: English for
// English, Spanish (the neutral table) for every other language.
Idioma IdiomaDeNombre(std::string_view nombre);

}  // namespace velumbra
