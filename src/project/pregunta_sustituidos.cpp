#include "project/pregunta_sustituidos.h"

#include <array>
#include <string_view>
#include <utility>

namespace velumbra {

namespace {

// The description texts under the captions the user knows them by (the description dialog's
// labels): the resource table's text where it has one in both languages, else this program's
// own.
struct Grupo {
  std::string_view campo;
  int recurso;  // 0: the texts below
  const char* espanol;
  const char* ingles;
};

constexpr std::array<Grupo, 5> kGrupos = {{
    {"DescProyecto", 1081, nullptr, nullptr},
    {"DescCaso", 1082, nullptr, nullptr},
    {"DescUsuario", 1083, nullptr, nullptr},
    {"DescFecha", 1084, nullptr, nullptr},
    {"DescTexto", 0, "Descripción", "Description"},
}};

std::string Rotulo(const Grupo& g, Idioma idioma) {
  if (g.recurso != 0) return std::string(TextoRecurso(g.recurso, idioma).value_or(""));
  return idioma == Idioma::Ingles ? g.ingles : g.espanol;
}

}  // namespace

std::string PreguntaTextosSustituidos(const std::vector<CaracteresSustituidos>& sustituidos,
                                      Idioma idioma) {
  // One line per caption, in the order of the dialog and the record.
  std::vector<std::pair<std::string, int>> lineas;
  for (const Grupo& g : kGrupos)
    for (const CaracteresSustituidos& s : sustituidos)
      if (s.campo == g.campo) lineas.emplace_back(Rotulo(g, idioma), s.cantidad);
  if (lineas.empty()) return {};

  const bool ingles = idioma == Idioma::Ingles;
  std::string texto =
      ingles ? "The project file holds one byte per character (the Windows-1252 code page) "
               "and cannot keep some characters of these fields:"
             : "El archivo de proyecto guarda un byte por carácter (la página de códigos "
               "Windows-1252) y no puede guardar algunos caracteres de estos campos:";
  for (const auto& [rotulo, cantidad] : lineas) {
    const char* unidad = ingles ? (cantidad == 1 ? "character" : "characters")
                                : (cantidad == 1 ? "carácter" : "caracteres");
    texto += "\r    " + rotulo + ": " + std::to_string(cantidad) + " " + unidad;
  }
  texto += ingles ? "\rIf you save, each of them is written as \"?\"."
                    "\rSave anyway? \"No\" goes back without saving, so that you can change "
                    "those texts."
                  : "\rSi guarda, cada uno de ellos quedará escrito como \"?\"."
                    "\r¿Desea guardar de todos modos? Con \"No\" vuelve sin guardar, para "
                    "cambiar esos textos.";
  return texto;
}

}  // namespace velumbra
