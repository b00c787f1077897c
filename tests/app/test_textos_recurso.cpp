#include <gtest/gtest.h>

#include <string>

#include "app/textos_recurso.h"

namespace velumbra {
namespace {

TEST(TextoRecurso, EspanolEInglesParcial) {
  struct Caso {
    int numero;
    Idioma idioma;
    const char* esperado;  // nullptr: no text
  };
  // Expected texts: the product's resource table as published for this release, with its
  // English misspellings mended.
  const Caso casos[] = {
      {1000, Idioma::Espanol, "&Archivo"},
      {1000, Idioma::Ingles, "&File"},
      {1027, Idioma::Espanol, "&Acerca de "},         // the trailing blank is part of the text
      {1030, Idioma::Ingles, "Mosaico &horizontal"},  // no English text: the neutral one
      {1043, Idioma::Espanol, "Ayuda ¿Qué es esto?"},
      {1131, Idioma::Espanol, "Listo"},
      {1131, Idioma::Ingles, "Ready"},
      {1160, Idioma::Espanol, "Unidades..."},
      // English spelled right and meaning what the Spanish says (the filter is "starts with").
      {1042, Idioma::Ingles, "Substances"},
      {1088, Idioma::Ingles, "Light Phase"},
      {1093, Idioma::Ingles, "Starts With"},
      {1044, Idioma::Espanol, nullptr},
      {1111, Idioma::Ingles, nullptr},
      {999, Idioma::Espanol, nullptr},
      {1161, Idioma::Espanol, nullptr},
  };
  for (const auto& c : casos) {
    const auto texto = TextoRecurso(c.numero, c.idioma);
    if (c.esperado == nullptr) {
      EXPECT_FALSE(texto.has_value()) << c.numero;
    } else {
      ASSERT_TRUE(texto.has_value()) << c.numero;
      EXPECT_EQ(*texto, c.esperado) << c.numero;
    }
  }
}

TEST(TextoRecurso, CadaNumeroTieneTextoSalvoLosCuatroHuecos) {
  for (int n = 1000; n <= 1160; ++n) {
    const bool hueco = n == 1044 || n == 1051 || n == 1063 || n == 1111;
    const auto texto = TextoRecurso(n);
    EXPECT_EQ(texto.has_value(), !hueco) << n;
    if (texto) {
      EXPECT_FALSE(texto->empty()) << n;
    }
  }
}

TEST(IdiomaDeNombre, InglesSoloParaIngles) {
  struct Caso {
    const char* nombre;
    Idioma idioma;
  };
  const Caso casos[] = {
      {"en", Idioma::Ingles},  {"en-US", Idioma::Ingles},  {"en_GB", Idioma::Ingles},
      {"es", Idioma::Espanol}, {"es-MX", Idioma::Espanol}, {"de-DE", Idioma::Espanol},
      {"C", Idioma::Espanol},  {"", Idioma::Espanol},      {"eo", Idioma::Espanol}};
  for (const auto& c : casos) EXPECT_EQ(IdiomaDeNombre(c.nombre), c.idioma) << c.nombre;
}

}  // namespace
}  // namespace velumbra
