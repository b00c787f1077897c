// The README's first case typed in other unit systems: the same physical inputs, converted by
// hand with published factors, give the same run, and the spreadsheet report shows its
// results in the chosen units.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "reports/celdas_hoja.h"
#include "simulation/caso_referencia.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

// Published factors (NIST SP 811, appendix B) into the internal units.
constexpr double kLibra = 0.45359237;        // kg
constexpr double kPie = 0.3048;              // m
constexpr double kPulgada = 0.0254;          // m
constexpr double kPsi = 6894.757 / 1e5;      // bar
constexpr double kLibraFuerza = 4.448222;    // N
constexpr double kPie3 = 0.02831685;         // m³
constexpr double kLibraPorPie3 = 16.01846;   // kg/m³

// A unit system: the chosen unit per category, the published factor of each chosen unit into
// the internal one (a category left out is in its internal unit; temperatures by their unit:
// 0 K, 1 °F, 3 °C), and a few unit names the report must print.
struct Sistema {
  const char* nombre;
  std::array<int16_t, kNumCategorias> unidades;
  std::map<int, double> factor;
  std::map<std::string, std::string> nombres;
  // How far the internal results may lie from those of the SI run, relative, and how far a
  // shown number from the SI result converted with the published factor.
  double tolerancia;
  // Categories whose unit the tables keep rounded beyond that, with their own bound.
  std::map<int, double> toleranciaCategoria;
};

double AMostradoPublicado(const Sistema& s, int categoria, double interno) {
  if (categoria == kCatTemperatura) {
    switch (s.unidades[kCatTemperatura]) {
      case 1:
        return (interno - 273.15) * 9 / 5 + 32;
      case 3:
        return interno - 273.15;
      default:
        return interno;
    }
  }
  auto f = [&](int q) {
    const auto it = s.factor.find(q);
    return it == s.factor.end() ? 1.0 : it->second;
  };
  if (categoria == kCatPresionPorLongitud) return interno / f(kCatPresion) * f(kCatLongitud);
  return interno / f(categoria);
}

// As a user types it: fifteen significant digits.
std::string Tecleado(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.15g", v);
  return b;
}

const prueba::CasoReferencia& Referencia() { return prueba::ReferenciaEntregada(); }

struct Modo {
  const char* nombre;
  int16_t modo, criterio;
  double valor;  // bar/m for the pressure drop, % otherwise
};

struct Corrida {
  ModeloCaso caso;
  std::map<std::string, ValorReporte> celdas;
};

// The first case as its steps type it (air 0.25 kg/s, water 2 kg/s, 298.15 K, 1.01325 bar,
// estimated properties, 3 m of packing and a 0.5 m column when rated), every value typed in
// the system's units.
Corrida Correr(const Sistema& s, const Modo& m) {
  prueba::ContextoPrueba p;
  prueba::PrepararContexto(p.contexto, Referencia(), true);
  InicializarCorrelaciones(p.contexto.catalogo);
  p.contexto.unidades.UnidadActual = s.unidades;
  EntradaCaso in = prueba::EntradaPrimerCaso();
  for (int i = 0; i < kNumCorrientes; ++i) {
    const bool gas = i == kGasFondo || i == kGasCima;
    in.Dato(kDatoFlujo, i) = Tecleado(AMostradoPublicado(s, kCatFlujoMasico, gas ? 0.25 : 2));
    in.Dato(kDatoTemperatura, i) = Tecleado(AMostradoPublicado(s, kCatTemperatura, 298.15));
    in.Dato(kDatoPresion, i) = Tecleado(AMostradoPublicado(s, kCatPresion, 1.01325));
  }
  in.ModoCalculo = m.modo;
  in.CriterioDiseno = m.criterio;
  in.TxtDis = {"", "", Tecleado(AMostradoPublicado(s, kCatLongitud, 3))};
  if (m.modo == 2) in.TxtDis[kDisDiametro] = Tecleado(AMostradoPublicado(s, kCatLongitud, 0.5));
  if (m.modo == 1)
    in.TxtDis[kDisCriterio] = Tecleado(
        m.criterio == 0 ? AMostradoPublicado(s, kCatPresionPorLongitud, m.valor) : m.valor);
  EXPECT_TRUE(EjecutarSimulacion(p.contexto, in).Completa())
      << ::testing::PrintToString(p.Mensajes());
  Corrida c{p.contexto.caso, {}};
  const std::array<int16_t, kNumFilasCatalogo + 1> defecto{};
  for (const auto& celda :
       CeldasReporteHoja(
           {c.caso, p.contexto.unidades, p.contexto.catalogo, defecto, {}, '.', c.caso.DescFecha}))
    c.celdas.emplace(DireccionCelda(celda.fila, celda.columna), celda.valor);
  return c;
}

// Rated, and sized by each criterion: the English system and a mixed choice give the SI run's
// results, and each shown number is the SI result in the chosen unit by the published factor.
// The mixed units' table factors are exact (°C, kPa, kg/h, kmol/h, inch, cm², m/h, L, g/cm³,
// cP, dyn/cm, L/mol), so their inputs reach the internal units to the last bit or two and
// the runs take the same steps: 1e-9 holds them, far below any solver's stop test, and a
// shown number is the single-precision rounding of the SI one (1e-7). The tables keep the
// pound per hour at 0.000126 kg/s, 1.7e-5 above 0.45359237/3600: English flows come in that
// much larger and move the results up to 4e-5 (a pressure drop grows about as the square of
// the flow), so 1e-4; the lbf/ft they keep at 14.59 N/m, 2.7e-4 below the published 14.5939.
// A value the SI run leaves empty or failed shows the same text in every system.
TEST(SistemasUnidades, PrimerCasoIgualEnCualquierSistema) {
  const Sistema si{"SI", {}, {}, {}, 0, {}};
  std::array<int16_t, kNumCategorias> ingles;
  ingles.fill(1);
  const Sistema sistemas[] = {
      {"Inglés",
       ingles,
       {{kCatPresion, kPsi},
        {kCatFlujoMolar, kLibra},
        {kCatFlujoMasico, kLibra / 3600},
        {kCatLongitud, kPie},
        {kCatArea, kPie * kPie},
        {kCatVelocidad, kPie},
        {kCatVolumen, kPie3},
        {kCatMasa, kLibra},
        {kCatDensidad, kLibraPorPie3},
        {kCatViscosidad, 1e-3},
        {kCatTension, kLibraFuerza / kPie},
        {kCatVolumenMolar, kPie3 / kLibra}},
       {{"D15", "°F"}, {"D16", "psi"}, {"D17", "lb/h"}, {"D30", "feet"}, {"D43", "psi/feet"},
        {"D46", "ft/s"}, {"I42", "psi/feet"}},
       1e-4,
       {{kCatTension, 3e-4}}},
      {"Mixto",
       {3, 7, 3, 4, 0, 2, 1, 2, 3, 5, 3, 6, 0, 0, 0, 2, 0, 2},
       {{kCatPresion, 0.01},
        {kCatFlujoMolar, 1.0 / 3600},
        {kCatFlujoMasico, 1.0 / 3600},
        {kCatLongitud, kPulgada},
        {kCatArea, 1e-4},
        {kCatVelocidad, 1.0 / 3600},
        {kCatVolumen, 1e-3},
        {kCatMasa, 1e-3},
        {kCatDensidad, 1000},
        {kCatViscosidad, 1e-3},
        {kCatTension, 1e-3},
        {kCatVolumenMolar, 1}},
       {{"D15", "°C"}, {"D16", "kPa"}, {"D17", "kg/h"}, {"D18", "kmol/h"}, {"D30", "inch"},
        {"D43", "kPa/inch"}, {"D46", "m/h"}},
       1e-9,
       {}},
  };
  const Modo modos[] = {{"evaluación", 2, 0, 0},
                        {"diseño por caída de presión", 1, 0, 0.004},
                        {"diseño por inundación", 1, 1, 70},
                        {"diseño por capacidad máxima", 1, 2, 80}};
  for (const Modo& m : modos) {
    const Corrida base = Correr(si, m);
    const ModeloCaso& b = base.caso;
    ASSERT_GT(b.DiametroCalculo, 0) << m.nombre;
    for (const Sistema& s : sistemas) {
      SCOPED_TRACE(std::string(s.nombre) + ", " + m.nombre);
      const Corrida otra = Correr(s, m);
      const ModeloCaso& o = otra.caso;
      struct Valor {
        std::string nombre;
        double si, otro;
        int categoria;  // −1: no unit
        std::string celda;
      };
      std::vector<Valor> valores = {
          {"diámetro", b.DiametroCalculo, o.DiametroCalculo, kCatLongitud, "E30"},
          {"área", b.AreaTransversal, o.AreaTransversal, kCatArea, "E31"},
          {"altura", b.AlturaEmpaque, o.AlturaEmpaque, kCatLongitud, "E32"},
          {"peso seco", b.PesoSeco, o.PesoSeco, kCatMasa, "E33"},
          {"volumen", b.VolumenEmpaque, o.VolumenEmpaque, kCatVolumen, "E36"},
          {"área total", b.AreaTotal, o.AreaTotal, kCatArea, "E37"},
          {"criterio", b.CaidaPresionMax, o.CaidaPresionMax, kCatPresionPorLongitud, "J42"},
          {"caída de presión", b.ResCaidaPresion, o.ResCaidaPresion, kCatPresionPorLongitud,
           "E43"},
          {"inundación", b.ResVelInundacion, o.ResVelInundacion, kCatVelocidad, "E46"},
          {"carga", b.ResVelCarga, o.ResVelCarga, kCatVelocidad, "E47"},
          {"capacidad máxima", b.ResCapMaxima, o.ResCapMaxima, kCatVelocidad, "E48"},
          {"mojado mínimo", b.ResVelHumedecimiento, o.ResVelHumedecimiento, kCatVelocidad,
           "E49"},
          {"retención", b.ResRetencion, o.ResRetencion, -1, "E50"},
          {"caída en inundación", b.ResCaidaInundacion, o.ResCaidaInundacion, -1, ""},
          {"aproximación a la inundación", b.AproximacionInundacion, o.AproximacionInundacion,
           -1, ""},
          {"aproximación a la capacidad", b.AproximacionMOC, o.AproximacionMOC, -1, ""},
      };
      const struct {
        const char* nombre;
        const PorCorriente &si, &otro;
        int categoria, fila;
      } porCorriente[] = {
          {"temperatura", b.TemperaturaCorriente, o.TemperaturaCorriente, kCatTemperatura, 15},
          {"presión", b.PresionCorriente, o.PresionCorriente, kCatPresion, 16},
          {"flujo másico", b.FlujoMasicoCorriente, o.FlujoMasicoCorriente, kCatFlujoMasico, 17},
          {"flujo molar", b.FlujoMolarCorriente, o.FlujoMolarCorriente, kCatFlujoMolar, 18},
          {"velocidad", b.VelocidadCorriente, o.VelocidadCorriente, kCatVelocidad, 19},
          {"peso molecular", b.PesoMolecCorriente, o.PesoMolecCorriente, -1, 20},
          {"volumen molar", b.VolMolarCorriente, o.VolMolarCorriente, kCatVolumenMolar, 21},
          {"densidad", b.DensidadCorriente, o.DensidadCorriente, kCatDensidad, 22},
          {"viscosidad", b.ViscosidadCorriente, o.ViscosidadCorriente, kCatViscosidad, 24},
          {"tensión", b.TensionCorriente, o.TensionCorriente, kCatTension, 25},
      };
      for (const auto& f : porCorriente)
        for (int k = 0; k < kNumCorrientes; ++k)
          valores.push_back({std::string(f.nombre) + " " + std::to_string(k), f.si[k], f.otro[k],
                             f.categoria, DireccionCelda(f.fila, 5 + k)});

      for (const Valor& v : valores) {
        SCOPED_TRACE(v.nombre);
        const auto extra = s.toleranciaCategoria.find(v.categoria);
        const double tol =
            extra == s.toleranciaCategoria.end() ? s.tolerancia : extra->second;
        EXPECT_NEAR(v.otro, v.si, tol * std::fabs(v.si));
        if (v.celda.empty()) continue;
        const ValorReporte& mostrado = otra.celdas.at(v.celda);
        if (v.si == 0 || v.si == -1) {
          EXPECT_EQ(mostrado, base.celdas.at(v.celda)) << v.celda;
          continue;
        }
        ASSERT_TRUE(mostrado.EsNumero()) << v.celda << " " << mostrado.Texto();
        const double esperado = v.categoria < 0 ? v.si : AMostradoPublicado(s, v.categoria, v.si);
        EXPECT_NEAR(mostrado.Numero(), esperado, std::max(tol, 1e-7) * std::fabs(esperado))
            << v.celda;
      }
      for (const auto& [celda, nombre] : s.nombres)
        EXPECT_EQ(otra.celdas.at(celda).Texto(), nombre) << celda;
    }
  }
}

}  // namespace
}  // namespace velumbra
