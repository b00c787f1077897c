#include <gtest/gtest.h>

#include "project/pregunta_sustituidos.h"

namespace velumbra {
namespace {

// The description fields under the captions the user knows them by (the dialog's labels come
// from the resource table), in the dialog's order; singular and plural. Text that came from the
// database is not asked about, and nothing is asked when no description loses a character.
TEST(PreguntaTextosSustituidos, CamposPorSuRotuloEnElIdiomaDeLaInterfaz) {
  const std::vector<CaracteresSustituidos> sustituidos = {
      {"DescCaso", 9},
      {"DescUsuario", 1},
      {"DescTexto", 3},
      {"DatosEmpaque(32)", 1},
      {"PropComponentes(1, 1)", 2},
  };
  EXPECT_EQ(PreguntaTextosSustituidos(sustituidos, Idioma::Espanol),
            "El archivo de proyecto guarda un byte por carácter (la página de códigos "
            "Windows-1252) y no puede guardar algunos caracteres de estos campos:"
            "\r    Caso: 9 caracteres\r    Usuario: 1 carácter\r    Descripción: 3 caracteres"
            "\rSi guarda, cada uno de ellos quedará escrito como \"?\"."
            "\r¿Desea guardar de todos modos? Con \"No\" vuelve sin guardar, para cambiar esos "
            "textos.");
  EXPECT_EQ(PreguntaTextosSustituidos({{"DescProyecto", 2}, {"DescTexto", 1}}, Idioma::Ingles),
            "The project file holds one byte per character (the Windows-1252 code page) and "
            "cannot keep some characters of these fields:"
            "\r    Project: 2 characters\r    Description: 1 character"
            "\rIf you save, each of them is written as \"?\"."
            "\rSave anyway? \"No\" goes back without saving, so that you can change those "
            "texts.");
  EXPECT_EQ(PreguntaTextosSustituidos({}, Idioma::Espanol), "");
  EXPECT_EQ(PreguntaTextosSustituidos({{"DatosEmpaque(32)", 1}, {"PropComponentes(0, 1)", 4}},
                                      Idioma::Espanol),
            "");
}

}  // namespace
}  // namespace velumbra
