#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "carpeta_pesos.h"
#include "local_c.h"
#include "neural/pesos_red.h"
#include "neural/red_neuronal.h"

namespace velumbra {
namespace {

using prueba::CarpetaPesos;

TEST(Sigmoide, ValoresYUmbral) {
  EXPECT_GT(Sigmoide(-100), 0.0);
  EXPECT_DOUBLE_EQ(Sigmoide(-100), 1.0 / (1.0 + std::exp(100.0)));
  EXPECT_EQ(Sigmoide(-100.5), 0.0);
  EXPECT_EQ(Sigmoide(0), 0.5);
  EXPECT_EQ(Sigmoide(800), 1.0);
}

// One input, one hidden and one output node; weights chosen so that the output is the
// hidden node's value passed through: enough to read the scaled input back.
RedNeuronal RedMinima(double min, double max, int log10) {
  RedNeuronal r;
  r.Nodos = {0, 1, 1, 1};
  r.MinEsc[1][1] = min;
  r.MaxEsc[1][1] = max;
  r.LogEsc[1][1] = log10;
  r.MinEsc[2][1] = 0;
  r.MaxEsc[2][1] = 1;
  return r;
}

TEST(EvaluarRedNeuronal, EscaladoDeEntradasSinRecorte) {
  struct Caso {
    double min, max;
    int log10;
    double entrada, escalada;
  };
  const Caso casos[] = {
      {2, 6, 0, 2, 0},    {2, 6, 0, 6, 1},     {2, 6, 0, 8, 1.5},    {2, 6, 0, 0, -0.5},
      {-1, 3, 1, 0.1, 0}, {-1, 3, 1, 1000, 1}, {-1, 3, 1, 1e5, 1.5},
  };
  for (const auto& c : casos) {
    RedNeuronal r = RedMinima(c.min, c.max, c.log10);
    r.Entradas[1] = c.entrada;
    EvaluarRedNeuronal(r);
    EXPECT_NEAR(r.Activ[1][1], c.escalada, 1e-14) << c.entrada;
  }
}

TEST(EvaluarRedNeuronal, SesgosEnElUltimoNodoYNuncaElIndiceCero) {
  RedNeuronal r = RedMinima(0, 1, 0);
  r.Pesos[0][1][1] = 1000;  // index 0 must never be read
  r.Pesos[2][1][1] = 3;     // input bias → hidden 1
  r.Pesos[2][1][2] = -1;    // hidden bias → output
  r.Pesos[1][1][2] = 2;     // hidden 1 → output
  r.Entradas[1] = 0;        // scales to 0: only the bias drives the hidden node
  EvaluarRedNeuronal(r);
  EXPECT_DOUBLE_EQ(r.Activ[1][2], Sigmoide(3));
  EXPECT_DOUBLE_EQ(r.Salidas[1], Sigmoide(2 * Sigmoide(3) - 1));
}

TEST(EvaluarRedNeuronal, SinNodosNoEscribeSalida) {
  RedNeuronal r;
  EvaluarRedNeuronal(r);
  EXPECT_EQ(r.Salidas[1], 0.0);
}

struct Red {
  const char* nombre;
  int entradas, pesos;
  double minSalida, maxSalida;
};
constexpr Red kRedes[] = {
    {kRedInundacion, 5, prueba::kPesosInundacion, -2.02722, 2.19802},
    {kRedCarga, 5, prueba::kPesosCarga, -1.58615, 2.1985},
    {kRedRetencion, 5, prueba::kPesosRetencion, -2.27131, -0.282379},
    {kRedCaidaPresion, 7, prueba::kPesosCaidaPresion, 0.404057, 4.01022},
};

TEST(CargarPesos, PesosCeroDanElPuntoMedioDeLaSalida) {
  CarpetaPesos carpeta;
  for (const auto& red : kRedes) {
    carpeta.EscribirPesos(red.nombre, std::vector<double>(red.pesos, 0.0));
    RedNeuronal r;
    ASSERT_EQ(CargarPesos(r, red.nombre, carpeta.ruta()), EstadoPesos::kCargados) << red.nombre;
    for (int i = 1; i <= red.entradas; ++i) r.Entradas[i] = 0.5;
    EvaluarRedNeuronal(r);
    // Every output is log-scaled: 10 raised to the midpoint of its bounds.
    EXPECT_NEAR(r.Salidas[1], std::pow(10.0, (red.minSalida + red.maxSalida) / 2),
                1e-12 * r.Salidas[1])
        << red.nombre;
  }
}

TEST(CargarPesos, CadaPesoEnSuPosicion) {
  // Each weight of the file is its own position number, so the whole order is checked;
  // then the published example weights at their (from, to, transition) places.
  CarpetaPesos carpeta;
  const int ocultos[] = {13, 5, 13, 12};
  for (int n = 0; n < 4; ++n) {
    const auto& red = kRedes[n];
    std::vector<double> pesos(red.pesos);
    for (int k = 0; k < red.pesos; ++k) pesos[k] = k + 1;
    carpeta.EscribirPesos(red.nombre, pesos);
    RedNeuronal r;
    ASSERT_EQ(CargarPesos(r, red.nombre, carpeta.ruta()), EstadoPesos::kCargados);
    int k = 1;
    for (int i = 1; i <= red.entradas + 1; ++i)
      for (int j = 1; j <= ocultos[n]; ++j) EXPECT_EQ(r.Pesos[i][j][1], k++) << red.nombre;
    for (int j = 1; j <= ocultos[n] + 1; ++j) EXPECT_EQ(r.Pesos[j][1][2], k++) << red.nombre;
    EXPECT_EQ(k - 1, red.pesos);
  }
  struct Ejemplo {
    const char* red;
    int posicion;  // 0-based line among the numbers
    int desde, hacia, transicion;
    double valor;
  };
  const Ejemplo ejemplos[] = {
      {kRedInundacion, 0, 1, 1, 1, 10.8636},      {kRedInundacion, 65, 6, 1, 1, -48.397},
      {kRedInundacion, 91, 14, 1, 2, -2.11634},   {kRedCarga, 30, 1, 1, 2, 57.4709},
      {kRedCarga, 35, 6, 1, 2, 11.9011},          {kRedRetencion, 0, 1, 1, 1, -1.33376},
      {kRedRetencion, 91, 14, 1, 2, -3.61308},    {kRedCaidaPresion, 84, 8, 1, 1, -7.90942},
      {kRedCaidaPresion, 108, 13, 1, 2, 30.4417},
  };
  for (const auto& e : ejemplos) {
    int total = 0;
    for (const auto& red : kRedes)
      if (std::string(red.nombre) == e.red) total = red.pesos;
    std::string texto = "# example weights\n";
    for (int k = 0; k < total; ++k)
      texto += (k == e.posicion ? TextoExacto(e.valor, '.') : std::string("0")) + "  # line\n";
    carpeta.Escribir(e.red, texto);
    RedNeuronal r;
    ASSERT_EQ(CargarPesos(r, e.red, carpeta.ruta()), EstadoPesos::kCargados);
    EXPECT_DOUBLE_EQ(r.Pesos[e.desde][e.hacia][e.transicion], e.valor)
        << e.red << " " << e.posicion;
  }
}

TEST(CargarPesos, EscaladoPublicado) {
  RedNeuronal r;
  CargarPesos(r, kRedInundacion, {});
  EXPECT_EQ(r.Nodos[1], 5);
  EXPECT_EQ(r.Nodos[2], 13);
  EXPECT_EQ(r.Nodos[3], 1);
  EXPECT_EQ(r.MinEsc[1][1], 0.0448805);
  EXPECT_EQ(r.LogEsc[1][1], 0);  // sphericity scaled linearly
  for (int i = 2; i <= 5; ++i) EXPECT_EQ(r.LogEsc[1][i], 1);
  EXPECT_EQ(r.MaxEsc[1][5], 3.13255);
  RedNeuronal p;
  CargarPesos(p, kRedCaidaPresion, {});
  EXPECT_EQ(p.Nodos[1], 7);
  EXPECT_EQ(p.Nodos[2], 12);
  EXPECT_EQ(p.MinEsc[1][7], -1.6268);
  EXPECT_EQ(p.MaxEsc[2][1], 4.01022);
}

TEST(CargarPesos, ArchivosQueNoSirven) {
  CarpetaPesos carpeta;
  struct Caso {
    const char* nombre;
    std::string texto;  // empty: no file
  };
  const std::string unos = [] {
    std::string t;
    for (int k = 0; k < prueba::kPesosCarga; ++k) t += "1\n";
    return t;
  }();
  const Caso casos[] = {
      {"missing file", ""},
      {"one weight short", unos.substr(2)},
      {"one weight more", unos + "1\n"},
      {"a word", "uno\n" + unos.substr(2)},
      {"two numbers on a line", "1 2\n" + unos.substr(4)},
      {"not finite", "inf\n" + unos.substr(2)},
  };
  for (const auto& c : casos) {
    std::filesystem::remove(carpeta.ruta() / (std::string(kRedCarga) + ".txt"));
    if (!c.texto.empty()) carpeta.Escribir(kRedCarga, c.texto);
    RedNeuronal r;
    EXPECT_EQ(CargarPesos(r, kRedCarga, carpeta.ruta()), EstadoPesos::kNoDisponibles) << c.nombre;
    EXPECT_EQ(r.Pesos[1][1][1], 0.0) << c.nombre;
  }
}

// Weight files write the point whatever the desktop's language; under a Spanish locale a
// reader that follows the C library would stop at it.
TEST(CargarPesos, ElPuntoBajoElLocalDelSistema) {
  prueba::LocalC local(prueba::kLocalEspanol);
  ASSERT_TRUE(local.Activo()) << local.Falta();
  CarpetaPesos carpeta;
  std::string texto = "-12.625e-1\n";
  for (int k = 1; k < prueba::kPesosCarga; ++k) texto += "0.5\n";
  carpeta.Escribir(kRedCarga, texto);
  RedNeuronal r;
  ASSERT_EQ(CargarPesos(r, kRedCarga, carpeta.ruta()), EstadoPesos::kCargados);
  EXPECT_EQ(r.Pesos[1][1][1], -1.2625);
  EXPECT_EQ(r.Pesos[1][2][1], 0.5);
  // The comma is no separator of these files.
  carpeta.Escribir(kRedCarga, "0,5\n" + texto.substr(texto.find('\n') + 1));
  EXPECT_EQ(CargarPesos(r, kRedCarga, carpeta.ruta()), EstadoPesos::kNoDisponibles);
}

TEST(CargarPesos, NombreExacto) {
  CarpetaPesos carpeta;
  carpeta.EscribirPesos("flooding weights", std::vector<double>(prueba::kPesosInundacion, 1.0));
  for (const char* nombre : {"flooding weights", "Flooding Weights", "Flooding", ""}) {
    RedNeuronal r;
    r.Nodos[1] = 99;
    EXPECT_EQ(CargarPesos(r, nombre, carpeta.ruta()), EstadoPesos::kDesconocida) << nombre;
    EXPECT_EQ(r.Nodos[1], 99);  // nothing touched
  }
}

}  // namespace
}  // namespace velumbra
