#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "caso_reporte.h"
#include "reports/paginas_reporte.h"
#include "reports/reglas_valor.h"

namespace velumbra {
namespace {

using Tipo = ElementoPagina::Tipo;

class PaginasReporte : public ::testing::Test, protected prueba::CasoReporte {
 protected:
  std::vector<ElementoPagina> Pagina(int n, char sep = '.') {
    return PaginaReporte(n, caso, unidades, sep);
  }
  // The one text at (x, y); nothing when none is there. Two texts at one place fail.
  static std::optional<std::string> En(const std::vector<ElementoPagina>& items, int x, int y) {
    std::optional<std::string> t;
    for (const auto& e : items) {
      if (e.tipo != Tipo::kTexto || e.x1 != x || e.y1 != y) continue;
      EXPECT_FALSE(t) << "two texts at " << x << ", " << y;
      t = e.texto;
    }
    return t;
  }
  // The y of the text labelled so at x = 150.
  static int FilaDe(const std::vector<ElementoPagina>& items, const std::string& etiqueta) {
    for (const auto& e : items)
      if (e.tipo == Tipo::kTexto && e.x1 == 150 && e.texto == etiqueta) return e.y1;
    ADD_FAILURE() << "no label " << etiqueta;
    return -1;
  }
};

constexpr int kXCorriente[] = {2300, 3300, 4300, 5300};
const char* const kEtiquetasPagina1[] = {
    "Temperatura",    "Presión",       "Flujo Másico",    "Flujo Molar",    "Velocidad",
    "Peso Molecular", "Volumen Molar", "Densidad Másica", "Visc. Dinámica", "Tensión Superficial"};

TEST_F(PaginasReporte, OtrasPaginasNoDibujanNada) {
  LlenarCorrida();
  for (int n : {0, 4, -1}) EXPECT_TRUE(Pagina(n).empty()) << n;
  for (int n : {1, 2, 3}) EXPECT_FALSE(Pagina(n).empty()) << n;
}

TEST_F(PaginasReporte, MarcoYTitulosDeLaPagina1) {
  const auto p = Pagina(1);
  ASSERT_GE(p.size(), 9u);
  EXPECT_EQ(p[0], (ElementoPagina{Tipo::kRectangulo, 2220, 0, 6220, 250, ""}));
  EXPECT_EQ(p[7], (ElementoPagina{Tipo::kLinea, 2220, 500, 20, 500, ""}));
  EXPECT_EQ(p[8], (ElementoPagina{Tipo::kLinea, 0, 4000, 6220, 4000, ""}));
  EXPECT_EQ(En(p, 2720, 50), "ENTRADAS");
  EXPECT_EQ(En(p, 4720, 50), "SALIDAS");
  EXPECT_EQ(En(p, 3320, 300), "Líquido");
}

// Every row sits 300 twips below the last, from the block's first y; unit texts and values
// share the label's line.
TEST_F(PaginasReporte, FilasEnPosicionesAbsolutas) {
  LlenarCorrida();
  const auto p1 = Pagina(1);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(FilaDe(p1, kEtiquetasPagina1[i]), 600 + 300 * i);
  const auto p2 = Pagina(2);
  EXPECT_EQ(FilaDe(p2, "Diámetro"), 300);
  EXPECT_EQ(FilaDe(p2, "Peso Seco"), 1800);
  EXPECT_EQ(FilaDe(p2, "Empaque"), 2350);
  EXPECT_EQ(FilaDe(p2, "Cantidad"), 2350 + 6 * 300);
  const auto p3 = Pagina(3);
  EXPECT_EQ(FilaDe(p3, "Máxima Caída de Presión"), 300);
  EXPECT_EQ(FilaDe(p3, "Aproximación a la MOC"), 900);
  EXPECT_EQ(FilaDe(p3, "Régimen de Flujo"), 1600);
  EXPECT_EQ(FilaDe(p3, "Retención de líquido"), 1600 + 8 * 300);
  // Every text line (about 200 twips high) ends inside the frame.
  for (const auto* p : {&p1, &p2, &p3})
    for (const auto& e : *p) {
      EXPECT_LE(e.x1, kAnchoPaginaReporte);
      if (e.tipo == Tipo::kTexto) {
        EXPECT_LE(e.y1 + 200, kAltoPaginaReporte) << e.texto;
      }
    }
}

// Page 1's stream columns as wide as their widest number in the face the page is drawn in
// (here a face 80 twips to the character, about the report face's digits): a column grows to its number plus 80 twips at
// either side; the columns right of it, the frame and the titles move with it, the page
// widens by as much, no column overlaps another and every number lies inside its own.
// Numbers that fit leave the page as laid out without a face.
TEST_F(PaginasReporte, ColumnasDeCorrientesAnchasComoSuNumero) {
  const MedidaTexto ochentaPorLetra = [](std::string_view t) { return 80.0 * t.size(); };
  const struct {
    const char* nombre;
    double viscosidadLiquido;  // Pa·s, bottom liquid (column 2)
    double densidadCimaGas;    // kg/m³, top gas (column 3)
    int anchos[kNumCorrientes];
  } casos[] = {
      {"all fit", 8.9e-4, 1.17, {1000, 1000, 1000, 1000}},
      // "0.0008901054": 12 characters.
      {"long viscosity", 8.901054e-4, 1.17, {1000, 1120, 1000, 1000}},
      // "-1.234568E+11" and "0.0008901054" in two columns.
      {"two long columns", 8.901054e-4, -123456789012.0, {1000, 1120, 1200, 1000}},
  };
  for (const auto& c : casos) {
    LlenarCorrida();
    caso.ViscosidadCorriente[kLiquidoFondo] = c.viscosidadLiquido;
    caso.DensidadCorriente[kGasCima] = c.densidadCimaGas;
    const auto p = PaginaReporte(1, caso, unidades, '.', ochentaPorLetra);
    int linea[kNumCorrientes + 1] = {2220};
    for (int k = 0; k < kNumCorrientes; ++k) linea[k + 1] = linea[k] + c.anchos[k];
    std::vector<int> verticales;
    for (const auto& e : p)
      if (e.tipo == Tipo::kLinea && e.x1 == e.x2) verticales.push_back(e.x1);
    EXPECT_EQ(verticales, std::vector<int>(std::begin(linea), std::end(linea))) << c.nombre;
    EXPECT_EQ(p[0], (ElementoPagina{Tipo::kRectangulo, 2220, 0, linea[4], 250, ""})) << c.nombre;
    EXPECT_EQ(p[8], (ElementoPagina{Tipo::kLinea, 0, 4000, linea[4], 4000, ""})) << c.nombre;
    EXPECT_EQ(AnchoPagina(p), linea[4]) << c.nombre;
    EXPECT_EQ(En(p, (linea[0] + linea[2]) / 2 - 500, 50), "ENTRADAS") << c.nombre;
    EXPECT_EQ(En(p, (linea[2] + linea[4]) / 2 - 500, 50), "SALIDAS") << c.nombre;
    for (int k = 0; k < kNumCorrientes; ++k) {
      EXPECT_EQ(En(p, linea[k] + 100, 300), k % 2 ? "Líquido" : "Gas") << c.nombre;
      for (int i = 0; i < 10; ++i) {
        const auto numero = En(p, linea[k] + 80, 600 + 300 * i);
        ASSERT_TRUE(numero) << c.nombre << ", column " << k << ", row " << i;
        EXPECT_LE(linea[k] + 80 + ochentaPorLetra(*numero), linea[k + 1] - 80)
            << c.nombre << ": " << *numero;
      }
    }
    if (c.anchos[1] == 1000 && c.anchos[2] == 1000) {
      EXPECT_EQ(p, Pagina(1)) << c.nombre;
    }
  }
  // Pages 2 and 3 have no stream columns: the face changes nothing.
  for (int n : {2, 3}) EXPECT_EQ(PaginaReporte(n, caso, unidades, '.', ochentaPorLetra), Pagina(n));
}

TEST_F(PaginasReporte, CasoSinCorridaMuestraGuiones) {
  caso.Empaque[kEmpNombre] = Variante::Null();
  const auto p1 = Pagina(1);
  for (int i = 0; i < 10; ++i)
    for (int x : kXCorriente) EXPECT_EQ(En(p1, x, 600 + 300 * i), "-") << kEtiquetasPagina1[i];
  const auto p2 = Pagina(2);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(En(p2, 3600, 300 + 300 * i), "-") << i;
  EXPECT_EQ(En(p2, 3600, 2350), "-");  // a null packing name
  const auto p3 = Pagina(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(En(p3, 3800, 300 + 300 * i), "-") << i;
  EXPECT_EQ(En(p3, 3800, 1600), "-");  // regime: no gas velocity
  EXPECT_EQ(En(p3, 3800, 1900), "-");
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(En(p3, 3800, 1600 + 300 * i), "-") << i;
  // A run never assigns the total area or the dry weight.
  LlenarCorrida();
  const auto corrida = Pagina(2);
  EXPECT_EQ(En(corrida, 3600, FilaDe(corrida, "Area Total")), "-");
  EXPECT_EQ(En(corrida, 3600, FilaDe(corrida, "Peso Seco")), "-");
  EXPECT_EQ(En(corrida, 3600, FilaDe(corrida, "Diámetro")), "0.5");
}

TEST_F(PaginasReporte, ValoresEnLaUnidadElegida) {
  LlenarCorrida();
  caso.TemperaturaCorriente = {300, 0, 310, 320};
  unidades.UnidadActual[kCatTemperatura] = 3;  // °C
  auto p1 = Pagina(1, ',');
  EXPECT_EQ(En(p1, 1600, 600), "°C");
  EXPECT_EQ(En(p1, 2300, 600), "26,85");
  EXPECT_EQ(En(p1, 3300, 600), "-");
  EXPECT_EQ(En(p1, 4300, 600), "36,85");
  EXPECT_EQ(En(p1, 5300, 600), "46,85");
  EXPECT_EQ(En(p1, 1600, 2100), "kg/kmol");  // as the workbook has it
  // Stream k in column 2300 + 1000·k: the top liquid in the last.
  caso.DensidadCorriente = {1, 2, 3, 4};
  p1 = Pagina(1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(En(p1, kXCorriente[k], 2700), std::to_string(k + 1));
  unidades.UnidadActual[kCatViscosidad] = 1;  // cP
  EXPECT_EQ(En(Pagina(1), 2300, 3000), "0.01849");

  auto p3 = Pagina(3, ',');
  EXPECT_EQ(En(p3, 2600, 300), "Bar/m");
  EXPECT_EQ(En(p3, 2600, 1900), "Bar/m");
  EXPECT_EQ(En(p3, 3800, 600), "80,00%");
  EXPECT_EQ(En(p3, 2600, 600), "%");
  EXPECT_EQ(En(p3, 3800, 900), "-");  // approach to the maximum capacity 0
  // Both parts of a pressure per length: 1 bar/m is 0.3048 / 0.068947576 = 4.420750 psi/ft.
  caso.CaidaPresionMax = 1;
  unidades.UnidadActual[kCatPresion] = 1;
  unidades.UnidadActual[kCatLongitud] = 1;
  p3 = Pagina(3);
  EXPECT_EQ(En(p3, 2600, 300), "psi/feet");
  EXPECT_EQ(En(p3, 3800, 300), "4.42075");
}

TEST_F(PaginasReporte, FallosMarcadosEnSuCelda) {
  LlenarCorrida();
  caso.DensidadCorriente[kLiquidoFondo] = -1;
  caso.DiametroCalculo = -1;
  caso.ResVelCarga = -1;
  caso.CaidaPresionMax = -1;  // a design factor has no failure mark
  EXPECT_EQ(En(Pagina(1), 3300, 2700), "Error");
  EXPECT_EQ(En(Pagina(2), 3600, 300), "Error");
  const auto p3 = Pagina(3);
  EXPECT_EQ(En(p3, 3800, FilaDe(p3, "Velocidad de Carga")), "Error");
  EXPECT_EQ(En(p3, 3800, 300), "-1");
}

// The regime and, where it reads "Error", the value it lacked (ClasificarRegimen), which the
// run's line about the regime names.
TEST_F(PaginasReporte, RegimenDeFlujo) {
  using F = FaltaRegimen;
  struct Caso {
    const char* nombre;
    double u, uL, inundacion, carga, humedecimiento;
    const char* esperado;
    FaltaRegimen falta = F::kNinguna;
  };
  const Caso casos[] = {
      {"no gas", 0, 0.01, 2.5, 1.9, 0.001, "-"},
      {"above flooding", 2.6, 0.01, 2.5, 1.9, 0.001, "Inundación"},
      {"at flooding: loading decides", 2.5, 0.01, 2.5, 1.9, 0.001, "Carga"},
      {"at flooding, loading not passed", 2.5, 0.01, 2.5, 2.5, 0.001, "Precarga"},
      {"above loading", 2.0, 0.01, 2.5, 1.9, 0.001, "Carga"},
      {"liquid below wetting", 1.0, 0.0005, 2.5, 1.9, 0.001, "Carga insuficiente"},
      {"liquid at wetting", 1.0, 0.001, 2.5, 1.9, 0.001, "Precarga"},
      {"flooding failed", 1.0, 0.01, -1, 1.9, 0.001, "Error", F::kInundacion},
      {"loading failed", 1.0, 0.01, 2.5, -1, 0.001, "Error", F::kCarga},
      {"at flooding, loading failed", 2.5, 0.01, 2.5, -1, 0.001, "Error", F::kCarga},
      {"wetting failed", 1.0, 0.01, 2.5, 1.9, -1, "Error", F::kMojado},
      {"liquid velocity failed", 1.0, -1, 2.5, 1.9, 0.001, "Error", F::kVelocidadLiquido},
      {"flooding not computed", 1.0, 0.01, 0, 1.9, 0.001, "-"},
      {"loading not computed", 1.0, 0.01, 2.5, 0, 0.001, "-"},
      {"flooded, loading failed", 3.0, 0.01, 2.5, -1, 0.001, "Inundación"},
      {"gas velocity failed", -1, 0.01, 2.5, 1.9, 0.001, "Error", F::kVelocidadGas},
  };
  for (const auto& c : casos) {
    for (int16_t g : {kGasFondo, kGasCima}) {
      caso = {};
      caso.CorrienteGas = g;
      caso.VelocidadCorriente[g] = c.u;
      caso.VelocidadCorriente[g + 1] = c.uL;
      caso.VelocidadCorriente[2 - g] = 99;  // the other end takes no part
      caso.ResVelInundacion = c.inundacion;
      caso.ResVelCarga = c.carga;
      caso.ResVelHumedecimiento = c.humedecimiento;
      const auto p3 = Pagina(3);
      EXPECT_EQ(En(p3, 3800, 1600), c.esperado) << c.nombre << ", gas stream " << g;
      EXPECT_EQ(ClasificarRegimen(caso).falta, c.falta) << c.nombre << ", gas stream " << g;
    }
  }
  caso = {};
  caso.CorrienteGas = 3;  // no gas stream at the design end
  EXPECT_EQ(ClasificarRegimen(caso).falta, F::kCorriente);
  // Failed flooding with a positive gas velocity: the regime does not claim flooding, unless
  // the run found the liquid alone past the flooding chart's line.
  caso = {};
  caso.VelocidadCorriente = {1.0, 0.01, 0, 0};
  caso.ResVelInundacion = -1;
  auto p3 = Pagina(3);
  EXPECT_EQ(En(p3, 3800, FilaDe(p3, "Velocidad de Inundación")), "Error");
  EXPECT_EQ(En(p3, 3800, 1600), "Error");
  caso.InundacionPorLiquido = true;
  p3 = Pagina(3);
  EXPECT_EQ(En(p3, 3800, FilaDe(p3, "Velocidad de Inundación")), "Error");
  EXPECT_EQ(En(p3, 3800, 1600), "Inundación");
  // No gas: nothing to call flooded.
  caso.VelocidadCorriente = {0, 0.01, 0, 0};
  EXPECT_EQ(En(Pagina(3), 3800, 1600), "-");
}

TEST_F(PaginasReporte, EmpaqueTalComoSeGuarda) {
  caso.Empaque[kEmpNombre] = Variante("Pall Ring metal 25 mm");
  caso.Empaque[kEmpTamano] = Variante(0.025f);
  caso.Empaque[kEmpArea] = Variante(223.5);
  caso.Empaque[kEmpPorosidad] = Variante::Null();
  caso.Empaque[kEmpMaterial] = Variante("Metal");
  caso.Empaque[kEmpDensidad] = Variante(int32_t{480});
  caso.Empaque[kEmpCantidad] = Variante("");  // a structured packing has no quantity
  unidades.UnidadActual[kCatLongitud] = 2;    // cm: the record's units stay
  const auto p2 = Pagina(2, ',');
  const struct {
    const char* etiqueta;
    std::optional<std::string> unidad, valor;
  } filas[] = {
      {"Empaque", std::nullopt, "Pall Ring metal 25 mm"},
      {"Tamaño Nominal", "m", "0,025"},
      {"Area Específica", "1/m", "223,5"},
      {"Fracción Vacía", std::nullopt, "-"},
      {"Material", std::nullopt, "Metal"},
      {"Densidad de Empaque", "kg/m³", "480"},
      {"Cantidad", std::nullopt, ""},
  };
  for (const auto& f : filas) {
    const int y = FilaDe(p2, f.etiqueta);
    EXPECT_EQ(En(p2, 2600, y), f.unidad) << f.etiqueta;
    EXPECT_EQ(En(p2, 3600, y), f.valor) << f.etiqueta;
  }
}

TEST_F(PaginasReporte, FilasSoloConEtiqueta) {
  LlenarCorrida();
  const auto p3 = Pagina(3);
  for (const char* etiqueta : {"Caída Total de Presión", "Caída de Presión en Inundación"}) {
    const int y = FilaDe(p3, etiqueta);
    int textos = 0;
    for (const auto& e : p3) textos += e.tipo == Tipo::kTexto && e.y1 == y;
    EXPECT_EQ(textos, 1) << etiqueta;
  }
}

// A value too large or too small for its cell reads "Error", as a failed one does, and the pages'
// own rules name the cell and why (CeldasSinNumero), so that a run can say it. A cell shows a
// single-precision number to seven digits: a height of 1e39 m or the largest double is beyond it,
// and so is 2e38 m in feet; 1e-320 m read "0" and 1e-39 m (a subnormal single) fewer digits than
// the cell prints, while the largest and smallest normal singles still show. An approach of
// 0.001 % read "0.00%". Every "Error" among the values of the three pages is one such cell.
TEST_F(PaginasReporte, CeldaQueNoPuedeMostrarSuValor) {
  using S = SinNumero;
  constexpr double kMayorDoble = std::numeric_limits<double>::max();
  constexpr float kMayor = std::numeric_limits<float>::max();
  constexpr float kMenor = std::numeric_limits<float>::min();
  struct Caso {
    const char* nombre;
    std::function<void(ModeloCaso&, TablasUnidades&)> cambiar;
    int pagina;
    const char* fila;
    int corriente;  // page 1: the stream's column
    const char* texto;
    std::optional<SinNumero> motivo;
  };
  auto altura = [](double h) {
    return [h](ModeloCaso& c, TablasUnidades&) { c.AlturaEmpaque = h; };
  };
  const Caso casos[] = {
      {"height 1e39 m", altura(1e39), 2, "Altura", -1, "Error", S::kGrande},
      {"height the largest double", altura(kMayorDoble), 2, "Altura", -1, "Error", S::kGrande},
      // The cell rounds the shortest decimal of the single, 3.4028235E+38.
      {"height the largest single", altura(kMayor), 2, "Altura", -1, "3.402824E+38", {}},
      {"height 2e38 m in feet",
       [](ModeloCaso& c, TablasUnidades& u) {
         c.AlturaEmpaque = 2e38;
         u.UnidadActual[kCatLongitud] = 1;
       },
       2, "Altura", -1, "Error", S::kGrande},
      {"height 1e-320 m", altura(1e-320), 2, "Altura", -1, "Error", S::kPequeno},
      {"height 1e-39 m", altura(1e-39), 2, "Altura", -1, "Error", S::kPequeno},
      {"height the smallest normal single", altura(kMenor), 2, "Altura", -1, "1.175494E-38", {}},
      {"height in a length unit outside the tables",
       [](ModeloCaso&, TablasUnidades& u) { u.UnidadActual[kCatLongitud] = 12; }, 2, "Altura", -1,
       "Error", S::kSinUnidad},
      {"gas velocity 1e-320 m/s at the top",
       [](ModeloCaso& c, TablasUnidades&) { c.VelocidadCorriente[kGasCima] = 1e-320; }, 1,
       "Velocidad", kGasCima, "Error", S::kPequeno},
      {"approach to flooding 0.001 %",
       [](ModeloCaso& c, TablasUnidades&) { c.AproximacionInundacion = 1e-5; }, 3,
       "Aproximación a la Inundación", -1, "Error", S::kPequeno},
      {"approach to flooding 0.01 %",
       [](ModeloCaso& c, TablasUnidades&) { c.AproximacionInundacion = 1e-4; },
       3,
       "Aproximación a la Inundación",
       -1,
       "0.01%",
       {}},
      {"a packing's area of 1e-320 1/m",
       [](ModeloCaso& c, TablasUnidades&) { c.Empaque[kEmpArea] = Variante(1e-320); }, 2,
       "Area Específica", -1, "Error", S::kPequeno},
      {"a failed loading velocity", [](ModeloCaso& c, TablasUnidades&) { c.ResVelCarga = -1; }, 3,
       "Velocidad de Carga", -1, "Error", S::kFallido},
  };
  // The "Error" texts in the value columns of a page (the regime's row apart).
  auto errores = [](const std::vector<ElementoPagina>& items, int pagina) {
    int n = 0;
    for (const auto& e : items) {
      const bool valor = pagina == 1   ? e.x1 >= 2300
                         : pagina == 2 ? e.x1 == 3600
                                       : e.x1 == 3800 && e.y1 != 1600;
      n += e.tipo == Tipo::kTexto && valor && e.texto == "Error";
    }
    return n;
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    caso = {};
    unidades.UnidadActual.fill(0);
    LlenarCorrida();
    c.cambiar(caso, unidades);
    const auto p = Pagina(c.pagina);
    const int x = c.pagina == 1 ? kXCorriente[c.corriente] : c.pagina == 2 ? 3600 : 3800;
    EXPECT_EQ(En(p, x, FilaDe(p, c.fila)), c.texto);
    const auto celdas = CeldasSinNumero(caso, unidades);
    std::vector<CeldaSinNumero> deLaFila;
    for (const auto& celda : celdas)
      if (celda.pagina == c.pagina && celda.fila == c.fila) deLaFila.push_back(celda);
    if (c.motivo) {
      ASSERT_EQ(deLaFila.size(), 1u);
      EXPECT_EQ(deLaFila[0].motivo, *c.motivo);
      EXPECT_EQ(deLaFila[0].corriente, c.corriente);
    } else {
      EXPECT_TRUE(deLaFila.empty());
    }
    int total = 0;
    for (int n = 1; n <= 3; ++n) total += errores(Pagina(n), n);
    EXPECT_EQ(total, static_cast<int>(celdas.size()));
  }
  // The cell keeps what a line needs: the value as stored and in the unit shown.
  caso = {};
  unidades.UnidadActual.fill(0);
  LlenarCorrida();
  caso.AlturaEmpaque = 2e38;
  unidades.UnidadActual[kCatLongitud] = 1;
  const auto celdas = CeldasSinNumero(caso, unidades);
  ASSERT_EQ(celdas.size(), 1u);
  EXPECT_EQ(celdas[0].unidad, "feet");
  EXPECT_EQ(celdas[0].unidadInterna, "m");
  EXPECT_EQ(celdas[0].almacenado, 2e38);
  EXPECT_NEAR(*celdas[0].mostrado, 2e38 / 0.3048, 1e30);
}

// A unit that cannot convert reads "Error" in its own cells; no other item moves or changes.
TEST_F(PaginasReporte, UnidadSinFactorNoMueveNada) {
  LlenarCorrida();
  // Cells of each unit: pressure on the four streams of page 1 and in both pressures per
  // length of page 3; velocity on page 1's streams and page 3's four results; length in the
  // diameter and height of page 2 and in page 3's pressures per length.
  const struct {
    int pagina, categoria, errores;
  } casos[] = {{1, kCatPresion, 4}, {1, kCatVelocidad, 4}, {1, kCatLongitud, 0},
               {2, kCatPresion, 0}, {2, kCatVelocidad, 0}, {2, kCatLongitud, 2},
               {3, kCatPresion, 2}, {3, kCatVelocidad, 4}, {3, kCatLongitud, 2}};
  for (const auto& c : casos) {
    const auto antes = Pagina(c.pagina);
    auto tablas = unidades;
    tablas.FactorUnidad[c.categoria][0] = 0;
    const auto despues = PaginaReporte(c.pagina, caso, tablas, '.');
    ASSERT_EQ(antes.size(), despues.size());
    int errores = 0;
    for (size_t i = 0; i < antes.size(); ++i) {
      EXPECT_EQ(antes[i].x1, despues[i].x1);
      EXPECT_EQ(antes[i].y1, despues[i].y1);
      if (antes[i].texto != despues[i].texto) {
        EXPECT_EQ(despues[i].texto, "Error") << antes[i].texto;
        ++errores;
      }
    }
    EXPECT_EQ(errores, c.errores) << "page " << c.pagina << ", category " << c.categoria;
  }
  // A chosen unit outside the tables: "Error" for the unit text and the values.
  unidades.UnidadActual[kCatDensidad] = 12;
  const auto p1 = Pagina(1);
  EXPECT_EQ(En(p1, 1600, 2700), "Error");
  EXPECT_EQ(En(p1, 2300, 2700), "Error");
  unidades.UnidadActual[kCatTemperatura] = 7;
  EXPECT_EQ(En(Pagina(1), 2300, 600), "Error");
  // A value beyond single precision.
  caso.VolMolarCorriente[0] = 1e300;
  EXPECT_EQ(En(Pagina(1), 2300, 2400), "Error");
}

}  // namespace
}  // namespace velumbra

namespace velumbra {
namespace {

// Rows as a screen reader reads them: by top edge, then from the left; lines and empty texts
// are not read. The items come in drawing order, not reading order.
TEST(FilasTextoPagina, UnaLineaPorFilaDeIzquierdaADerecha) {
  using T = ElementoPagina::Tipo;
  const std::vector<ElementoPagina> pagina = {
      {T::kTexto, 3800, 1900, 0, 0, "0,003147659"},
      {T::kLinea, 0, 1900, 6220, 1900, ""},
      {T::kTexto, 150, 1900, 0, 0, "Caída de Presión/Altura"},
      {T::kTexto, 2600, 1900, 0, 0, "Bar/m"},
      {T::kRectangulo, 2220, 0, 6220, 250, ""},
      {T::kTexto, 2720, 50, 0, 0, "RESULTADOS"},
      {T::kTexto, 150, 2200, 0, 0, ""},
      {T::kTexto, 150, 2500, 0, 0, "Régimen de Flujo"},
  };
  EXPECT_EQ(FilasTextoPagina(pagina),
            (std::vector<std::string>{"RESULTADOS", "Caída de Presión/Altura, Bar/m, 0,003147659",
                                      "Régimen de Flujo"}));
  EXPECT_TRUE(FilasTextoPagina({}).empty());
}

// A printed or exported report is named, as a document, by the project and the case as the
// user described them; blanks around them are not part of the name.
TEST(TituloDocumentoReporte, ProyectoYCaso) {
  const struct {
    const char* proyecto;
    const char* caso;
    const char* titulo;
  } casos[] = {
      {"Torre T-101", "Aire y agua", "Torre T-101 - Aire y agua"},
      {"  Absorción de CO₂ ", "Caso 2\r\n", "Absorción de CO₂ - Caso 2"},
      {"Torre T-101", "  ", "Torre T-101"},
      {"", "Aire y agua", "Aire y agua"},
      {"", "", "Velumbra"},
  };
  for (const auto& c : casos) {
    ModeloCaso caso;
    caso.DescProyecto = c.proyecto;
    caso.DescCaso = c.caso;
    EXPECT_EQ(TituloDocumentoReporte(caso), c.titulo) << c.proyecto << " | " << c.caso;
    EXPECT_EQ(MembreteReporte(2, 3, caso, "").documento, c.titulo);
  }
}

}  // namespace
}  // namespace velumbra
