#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "local_c.h"
#include "model/texto_numero.h"

namespace velumbra {
namespace {

TEST(LeerNumeroRegional, CasosDeLaTabla) {
  // Longer than any box holds: read whole all the same.
  static const std::string kCienUnos(100, '1');
  struct Caso {
    const char* texto;
    char separador;
    std::optional<double> esperado;
  };
  const Caso casos[] = {
      {"1.5", '.', 1.5},
      {"1,5", ',', 1.5},
      {"1,5", '.', std::nullopt},
      {"1.5", ',', std::nullopt},
      {" -2.5e3 ", '.', -2500},
      {"+4", '.', 4},
      {"1e3", '.', 1000},
      {"1E-05", '.', 1e-5},
      {".5", '.', 0.5},
      {"5.", '.', 5},
      {"e", '.', std::nullopt},
      {"1e", '.', std::nullopt},
      {"-", '.', std::nullopt},
      {"", '.', std::nullopt},
      {"   ", '.', std::nullopt},
      {"1 000", '.', std::nullopt},
      {"1,000.5", '.', std::nullopt},
      {"12abc", '.', std::nullopt},
      {"1e400", '.', std::nullopt},
      {"0", ',', 0},
      {"3,14159265", ',', 3.14159265},
      {"1e+3", ',', 1000},
      {"--1", '.', std::nullopt},
      {"1.2.3", '.', std::nullopt},
      {"1e-400", '.', 0.0},
      {"-0,000001e-399", ',', 0.0},
      {"0.00001e310", '.', 1e305},
      {kCienUnos.c_str(), '.', 1.1111111111111111e99},
  };
  for (const auto& c : casos) {
    const auto leido = LeerNumeroRegional(c.texto, c.separador);
    ASSERT_EQ(leido.has_value(), c.esperado.has_value())
        << '"' << c.texto << "\" sep " << c.separador;
    if (c.esperado) {
      EXPECT_DOUBLE_EQ(*leido, *c.esperado) << c.texto;
    }
    // The form alone: only a number too large for a double has it without a value.
    EXPECT_EQ(AnalizarNumero(c.texto, c.separador).TieneForma(),
              c.esperado.has_value() || std::string(c.texto) == "1e400")
        << c.texto;
  }
}

// The form and the value come from one reading: a number too large has the form and no
// value, one too small reads as 0.
TEST(AnalizarNumero, FormaYValorDeUnaLectura) {
  EXPECT_EQ(AnalizarNumero("1e400", '.').forma, NumeroLeido::Forma::Desbordado);
  EXPECT_EQ(AnalizarNumero("-1,5e309", ',').forma, NumeroLeido::Forma::Desbordado);
  EXPECT_EQ(AnalizarNumero("1,5", '.').forma, NumeroLeido::Forma::NoNumero);
  const NumeroLeido pequeno = AnalizarNumero("-1e-400", '.');
  EXPECT_EQ(pequeno.forma, NumeroLeido::Forma::Numero);
  EXPECT_EQ(pequeno.valor, 0.0);
}

// The other decimal mark read as the locale's, where that is all the text lacks to be a
// number and the mark cannot be a thousands group.
TEST(EscritoConSeparador, CasosDeLaTabla) {
  struct Caso {
    const char* texto;
    char separador;
    std::optional<std::string> esperado;
  };
  const Caso casos[] = {
      {"1.01325", ',', "1,01325"},
      {"1,01325", '.', "1.01325"},
      {" -0.5E-3 ", ',', "-0,5E-3"},
      {"+.5", ',', "+,5"},
      {"1234.5", ',', "1234,5"},
      {"0.325", ',', "0,325"},
      {"1.5e3", ',', "1,5e3"},
      // A group of thousands as much as a decimal part.
      {"101.325", ',', std::nullopt},
      {"-1,000", '.', std::nullopt},
      {"1.000e3", ',', std::nullopt},
      // More than one mark, both marks, none, or still no number.
      {"1.234.567", ',', std::nullopt},
      {"1.234,5", ',', std::nullopt},
      {"1,234.5", '.', std::nullopt},
      {"1e", ',', std::nullopt},
      {"1 5", ',', std::nullopt},
      {"1.", ',', "1,"},
      {".", ',', std::nullopt},
      {"1.5e", ',', std::nullopt},
      {"", ',', std::nullopt},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(EscritoConSeparador(c.texto, c.separador), c.esperado)
        << "\"" << c.texto << "\" under '" << c.separador << "'";
}

// Under a Spanish desktop the C library's decimal point is the comma. Reading and writing
// must not follow it: with strtod or printf back in the reader or writer "0,75" reads as 0
// (strtod stops at the point it is handed) and 0.75 is written "0,75" under '.'.
TEST(NumerosBajoElLocalDelSistema, LaBibliotecaCNoDecideElSeparador) {
  prueba::LocalC local(prueba::kLocalEspanol);
  ASSERT_TRUE(local.Activo()) << local.Falta();
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(LeerNumeroRegional("0,75", ','), 0.75);
  EXPECT_EQ(LeerNumeroRegional("0.75", '.'), 0.75);
  EXPECT_EQ(LeerNumeroRegional("2,5E-3", ','), 0.0025);
  EXPECT_FALSE(LeerNumeroRegional("0,75", '.'));
  EXPECT_EQ(FormatoGeneral(0.75, Precision::Simple, ','), "0,75");
  EXPECT_EQ(FormatoGeneral(0.75, Precision::Doble, '.'), "0.75");
  EXPECT_EQ(FormatoGeneral(298.15, Precision::Simple, ','), "298,15");
  EXPECT_EQ(TextoExacto(0.75, '.'), "0.75");
  EXPECT_EQ(TextoExacto(1e-5, ','), "1e-05");
  EXPECT_EQ(RedondeoCifras(1234.56789, 7), 1234.568);
  EXPECT_EQ(RedondeoCifras(0.7 / 100, 15), 0.007);
}

// Rounded to the digits asked, in double precision: beyond the single's range the size stays;
// what cannot be rounded comes back as it is.
TEST(RedondeoCifras, CasosDeLaTabla) {
  EXPECT_EQ(RedondeoCifras(1234.56789, 7), 1234.568);
  EXPECT_EQ(RedondeoCifras(-0.000123456789, 3), -0.000123);
  EXPECT_EQ(RedondeoCifras(1.2345678e39, 7), 1.234568e39);
  EXPECT_EQ(RedondeoCifras(9.9999999e307, 7), 1e308);
  EXPECT_EQ(RedondeoCifras(0.7 / 100, 15), 0.007);
  EXPECT_EQ(RedondeoCifras(1.7976931348623157e308, 7), 1.797693e308);
  EXPECT_TRUE(std::isnan(RedondeoCifras(NAN, 7)));
  EXPECT_EQ(RedondeoCifras(INFINITY, 7), INFINITY);
  EXPECT_TRUE(std::signbit(RedondeoCifras(-0.0, 7)));
}

// What a seven-digit box or cell shows as it is: 0, and normal singles on both signs.
TEST(CabeEnSimple, BordesDelFlotante) {
  const double mayor = std::numeric_limits<float>::max(), menor = std::numeric_limits<float>::min();
  for (double v : {0.0, -0.0, 1.0, mayor, -mayor, menor, -menor}) EXPECT_TRUE(CabeEnSimple(v)) << v;
  for (double v : {4e38, -4e38, menor / 2, -1e-320, 5e-324, double(INFINITY), double(NAN)})
    EXPECT_FALSE(CabeEnSimple(v)) << v;
}

// What files and settings keep reads back as exactly the value written.
TEST(TextoExacto, IdaYVueltaSinPerdida) {
  for (double v : {0.001, 0.1 + 0.2, 1.0 / 3, -6.02214076e23, 5e-324, 1.7976931348623157e308}) {
    const std::string texto = TextoExacto(v, '.');
    EXPECT_EQ(LeerNumeroRegional(texto, '.'), v) << texto;
  }
  EXPECT_EQ(TextoExacto(12345, '.'), "12345");
  EXPECT_EQ(TextoExacto(-0.0, '.'), "0");
  EXPECT_EQ(TextoExacto(NAN, '.'), "");
}

TEST(FormatoGeneral, CasosDeLaTabla) {
  struct Caso {
    double valor;
    Precision precision;
    char separador;
    const char* esperado;
  };
  const Caso casos[] = {
      {1000, Precision::Simple, '.', "1000"},
      {3.14159265, Precision::Simple, '.', "3.141593"},
      {3.14159265, Precision::Doble, '.', "3.14159265"},
      {1e-5, Precision::Simple, '.', "1E-05"},
      {0.0001, Precision::Simple, '.', "0.0001"},
      {123456789, Precision::Simple, '.', "1.234568E+08"},
      {1234567, Precision::Simple, '.', "1234567"},
      {12345678, Precision::Simple, '.', "1.234568E+07"},
      {1.5, Precision::Simple, ',', "1,5"},
      {298.15, Precision::Simple, '.', "298.15"},
      {14.503773773, Precision::Simple, '.', "14.50377"},
      {0, Precision::Simple, '.', "0"},
      {-0.0, Precision::Simple, '.', "0"},
      {-2.5, Precision::Doble, ',', "-2,5"},
      {0.1 + 0.2, Precision::Doble, '.', "0.3"},
      {1e15, Precision::Doble, '.', "1E+15"},
      {123456789012345, Precision::Doble, '.', "123456789012345"},
      {1e300, Precision::Simple, '.', ""},
      {NAN, Precision::Doble, '.', ""},
      {INFINITY, Precision::Simple, '.', ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(FormatoGeneral(c.valor, c.precision, c.separador), c.esperado)
        << c.valor << (c.precision == Precision::Simple ? " simple" : " doble");
}

// A box left twice shows the same text: what it writes, it reads and writes unchanged.
TEST(FormatoGeneral, UnaSegundaVueltaNoCambiaElTexto) {
  for (double v : {1.0 / 3, 2.0e-7, 6.02214076e23, 101325.0, 0.8, 9.80665, -1e-30}) {
    const std::string texto = FormatoGeneral(v, Precision::Simple, ',');
    const auto leido = LeerNumeroRegional(texto, ',');
    ASSERT_TRUE(leido) << texto;
    EXPECT_EQ(FormatoGeneral(*leido, Precision::Simple, ','), texto);
  }
}

}  // namespace
}  // namespace velumbra
