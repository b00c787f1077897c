// Designs that exist are found: where ratings of the same case at two neighbouring diameters
// meet the design's target between them, the design sizes a column there, at its root, and says
// so; where none exists, it says why in one line under its name.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/fila_caida_presion.h"
#include "model/avisos_rotulados.h"
#include "model/texto_numero.h"
#include "model/unidades.h"
#include "simulation/caso_referencia.h"
#include "simulation/contextos_empaque.h"
#include "simulation/diseno.h"
#include "simulation/simulacion.h"

namespace velumbra {
namespace {

// The typed properties of the two systems: air–water at 1.01325 bar (Lide (ed.), CRC Handbook,
// 25 °C) and a light hydrocarbon liquid under its vapour at 2 bar.
struct Sistema {
  const char* nombre;
  const char *rhoG, *rhoL, *muG, *muL, *sigma, *presion;
};
constexpr Sistema kAireAgua{"air-water", "1.1839", "997.05", "1.849e-5",
                            "8.9e-4",    "0.072",  "1.01325"};
constexpr Sistema kHidrocarburo{"hydrocarbon", "6.2", "600", "7.5e-6", "2.0e-4", "0.012", "2"};
// The same hydrocarbon under vacuum and at high pressure.
constexpr Sistema kHidrocarburo01{
    "hydrocarbon at 0.1 bar", "0.31", "650", "7.0e-6", "3.0e-4", "0.020", "0.1"};
constexpr Sistema kHidrocarburo20{
    "hydrocarbon at 20 bar", "62", "450", "1.1e-5", "1.0e-4", "0.003", "20"};

class DisenosExistentes : public ::testing::Test {
 protected:
  // A design (modo 1) or rating (modo 2) of the packing `codigo` with the system s at the flows
  // mG, mL (kg/s) at both ends, the first run's correlations but the pressure-drop entry caida.
  EntradaCaso Entrada(const Sistema& s, double mG, double mL, int16_t modo, int16_t criterio,
                      const std::string& valor, int caida = -1) const {
    EntradaCaso in = prueba::EntradaPrimerCaso();
    for (int i = 0; i < kNumCorrientes; ++i) {
      const bool gas = i == kGasFondo || i == kGasCima;
      in.chkEstimar[i] = false;
      in.Dato(kDatoFlujo, i) = TextoExacto(gas ? mG : mL, '.');
      in.Dato(kDatoPresion, i) = s.presion;
      in.Dato(kDatoDensidad, i) = gas ? s.rhoG : s.rhoL;
      in.Dato(kDatoViscosidad, i) = gas ? s.muG : s.muL;
      in.Dato(kDatoTension, i) = gas ? "" : s.sigma;
    }
    in.ModoCalculo = modo;
    in.CriterioDiseno = criterio;
    in.TxtDis[kDisCriterio] = modo == 1 ? valor : "";
    in.TxtDis[kDisDiametro] = modo == 1 ? "" : valor;
    if (caida >= 0) in.CmbCorrelacion[kListaCaidaPresion] = caida;
    return in;
  }

  // The case rated at the diameter D (m): what the design's column gives.
  ModeloCaso Evaluar(int codigo, EntradaCaso in, double D) {
    in.ModoCalculo = 2;
    in.TxtDis[kDisCriterio] = "";
    in.TxtDis[kDisDiametro] = TextoExacto(D, '.');
    const auto r = Correr(codigo, in);
    EXPECT_EQ(r.estado, EstadoSimulacion::kCompleta) << "rating at " << D << " m" << Listado();
    return caso_;
  }

  ResultadoSimulacion Correr(int codigo, const EntradaCaso& in) {
    auto& p = Contexto(codigo);
    const auto r = EjecutarSimulacion(p.contexto, in);
    mensajes_ = p.Mensajes();
    cajas_ = p.Cajas();
    caso_ = p.contexto.caso;
    return r;
  }

  // Messages as a failure shows them.
  std::string Listado() const {
    return ::testing::PrintToString(mensajes_) + " boxes " + ::testing::PrintToString(cajas_);
  }

  ModeloCaso caso_;
  std::vector<std::string> mensajes_, cajas_;

 private:
  prueba::ContextoPrueba& Contexto(int codigo) { return contextos_.Contexto(codigo); }
  prueba::ContextosPorEmpaque contextos_{false};
};

// Designs by approach to flooding at flow parameters X = (L/G)(ρG/ρL)^½ near 1 and above, on the
// README's metal Pall rings 25 mm, where the flooding velocity of the first run's chart
// (Sherwood) falls steeply as the column narrows and the liquid load grows. The fixed point
// u ← approach·u_fl(QG/u) swung there until a trial's liquid load passed the chart's line (0.02
// kg/s of air and 0.788 of water at 50 %: "no converge", where ratings at 0.2127 and 0.205 m
// give 44 and 51 % of flooding) or settled into a two-cycle (0.124 of air, 3.38 of water at 70 %:
// 0.7434 ↔ 0.7045 m/s). Each design now stands at its own column, its gas velocity the approach
// of its flooding velocity within 0.1 %, with nothing said of its design or its flooding; the first
// example's diameter lies between the two ratings that bracket 50 %. With the hydrocarbon at 2 bar
// as well.
TEST_F(DisenosExistentes, PorInundacionConFlujosDeLiquidoAltos) {
  struct Fila {
    const Sistema& sistema;
    double mG, mL;
    const char* aproximacion;
  };
  const Fila filas[] = {{kAireAgua, 0.02, 0.788, "50"},  {kAireAgua, 0.124, 3.38, "70"},
                        {kAireAgua, 0.02, 0.788, "85"},  {kAireAgua, 0.3, 30, "70"},
                        {kHidrocarburo, 0.2, 3.0, "50"}, {kHidrocarburo, 1.0, 12.0, "70"},
                        {kHidrocarburo, 0.05, 3.0, "85"}};
  for (const Fila& f : filas) {
    const double rhoG = std::stod(f.sistema.rhoG), rhoL = std::stod(f.sistema.rhoL);
    const double X = f.mL / f.mG * std::sqrt(rhoG / rhoL);
    SCOPED_TRACE(::testing::Message() << f.sistema.nombre << ", gas " << f.mG << ", liquid " << f.mL
                                      << " kg/s (X " << X << "), " << f.aproximacion << " %");
    ASSERT_GE(X, 0.9);
    const auto r = Correr(prueba::kCodigoPall25Metal,
                          Entrada(f.sistema, f.mG, f.mL, 1, kCriterioInundacion, f.aproximacion));
    ASSERT_TRUE(r.Completa()) << TextoEstado(r, {}) << Listado();
    const double uG = f.mG / rhoG / caso_.AreaTransversal;
    EXPECT_NEAR(uG / caso_.ResVelInundacion, std::stod(f.aproximacion) / 100,
                1e-3 * std::stod(f.aproximacion) / 100);
    for (const auto& m : mensajes_)
      EXPECT_FALSE(m.starts_with(kDisenoInundacion) || m.starts_with(kResultadoInundacion))
          << Listado();
    EXPECT_TRUE(cajas_.empty()) << Listado();
  }
  // The first example's column, between the ratings that bracket it.
  ASSERT_TRUE(Correr(prueba::kCodigoPall25Metal,
                     Entrada(kAireAgua, 0.02, 0.788, 1, kCriterioInundacion, "50"))
                  .Completa());
  const double D = caso_.DiametroCalculo;
  for (const auto& [diametro, porEncima] : {std::pair{0.2127, false}, std::pair{0.200, true}}) {
    ASSERT_TRUE(Correr(prueba::kCodigoPall25Metal,
                       Entrada(kAireAgua, 0.02, 0.788, 2, 0, TextoExacto(diametro, '.')))
                    .Completa());
    const double fraccion = 0.02 / 1.1839 / caso_.AreaTransversal / caso_.ResVelInundacion;
    EXPECT_EQ(fraccion > 0.5, porEncima) << diametro << " m: " << fraccion;
    EXPECT_EQ(D < diametro, !porEncima) << D;
  }
}

// Kister y Gill's pressure drop of 0.001 bar/m with 0.02 kg/s of air and 0.184 of water on the
// README's rings: rated at 0.17732 m it gives 0.0010002 bar/m without a notice. The search used
// to stand within 1.4e-7 bar/m of the target there, take a derivative trial at A + 2h below the
// chart's lowest curve, double the area, count that trial's failure (below the lowest curve) as a
// section too small and give up. It now sizes that column, its pressure drop within 1 % of the
// target, below its flooding velocity.
TEST_F(DisenosExistentes, KisterGillJuntoALaCurvaMenor) {
  const auto r =
      Correr(prueba::kCodigoPall25Metal,
             Entrada(kAireAgua, 0.02, 0.184, 1, kCriterioCaidaPresion, "0.001", kDpKisterGill));
  ASSERT_TRUE(r.Completa()) << TextoEstado(r, {}) << Listado();
  EXPECT_NEAR(caso_.DiametroCalculo, 0.17732, 2e-3 * 0.17732);
  EXPECT_NEAR(caso_.ResCaidaPresion, 0.001, 0.01 * 0.001);
  EXPECT_LT(0.02 / 1.1839 / caso_.AreaTransversal, caso_.ResVelInundacion);
}

// A design without a column says why in one line under its name, and shows nothing of the
// areas its search left: 1e-5 bar/m with Kister y Gill lies below the chart's lowest curve at
// every load of these flows, and 0.16 bar/m with Eckert past flooding… by the correlation's own
// reading: each gives its state and its one line, no box, no line without a name.
TEST_F(DisenosExistentes, SinColumnaUnaLineaConNombre) {
  struct Fila {
    int caida;
    const char* objetivo;
    EstadoSimulacion estado;
    const char* texto;
  };
  const Fila filas[] = {
      {kDpKisterGill, "0.00001", EstadoSimulacion::kDisenoFueraDeAlcance,
       "La correlación de caída de presión elegida no alcanza la caída máxima de presión "
       "indicada, "},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(std::string(NombresCaidaPresion()[f.caida]) + ", " + f.objetivo + " bar/m");
    const auto r =
        Correr(prueba::kCodigoPall25Metal,
               Entrada(kAireAgua, 0.02, 0.184, 1, kCriterioCaidaPresion, f.objetivo, f.caida));
    EXPECT_EQ(r.estado, f.estado) << TextoEstado(r, {}) << Listado();
    const std::string nombre =
        Rotulo(kDisenoCaidaPresion, NombresCaidaPresion()[f.caida]) + ": " + f.texto;
    ASSERT_EQ(mensajes_.size(), 1u) << Listado();
    EXPECT_EQ(mensajes_[0].rfind(nombre, 0), 0u) << Listado();
    EXPECT_TRUE(cajas_.empty()) << Listado();
    EXPECT_EQ(caso_.DiametroCalculo, 0);
  }
}

// The numbers of a line, in order, as the run writes them with a decimal point.
std::vector<double> Numeros(const std::string& linea) {
  std::vector<double> v;
  for (std::size_t i = 0; i < linea.size();) {
    if (std::isdigit(static_cast<unsigned char>(linea[i]))) {
      std::size_t fin = 0;
      v.push_back(std::stod(linea.substr(i), &fin));
      i += fin;
    } else {
      ++i;
    }
  }
  return v;
}

// Designs by approach to flooding whose fixed point went round a two-step cycle, each of its
// steps inside the bracket, until the limit's box: Sherwood's flooding on metal Pall rings 15 mm
// with air–water at 48.5 % (48.25 and 48.75 % sized 0.8482 and 0.8460 m), on the README's rings
// with the hydrocarbon at 20 bar at 32.613 %, on glass spheres with the hydrocarbon at 0.1 bar
// at 50 %. Each now sizes its column, which, rated, gives its approach within 0.1 %.
TEST_F(DisenosExistentes, PorInundacionSinCicloDeDosPasos) {
  struct Fila {
    int empaque;
    const Sistema& sistema;
    double mG, mL;
    const char* aproximacion;
  };
  const Fila filas[] = {
      {36, kAireAgua, 0.25, 10, "48.5"},
      {prueba::kCodigoPall25Metal, kHidrocarburo20, 1.80917, 10, "32.61306532663317"},
      {79, kHidrocarburo01, 0.49, 30, "50"},
      {80, kHidrocarburo01, 0.49, 30, "50"}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(::testing::Message() << "packing " << f.empaque << ", " << f.sistema.nombre << ", "
                                      << f.aproximacion << " %");
    const EntradaCaso in = Entrada(f.sistema, f.mG, f.mL, 1, kCriterioInundacion, f.aproximacion);
    const auto r = Correr(f.empaque, in);
    ASSERT_EQ(r.estado, EstadoSimulacion::kCompleta) << TextoEstado(r, {}) << Listado();
    EXPECT_TRUE(cajas_.empty() || cajas_[0].find("iteraciones") == std::string::npos) << Listado();
    const ModeloCaso evaluado = Evaluar(f.empaque, in, caso_.DiametroCalculo);
    const double fraccion = evaluado.VelocidadCorriente[kGasFondo] / evaluado.ResVelInundacion;
    EXPECT_NEAR(fraccion, std::stod(f.aproximacion) / 100, 1e-3 * std::stod(f.aproximacion) / 100);
  }
  // Between its neighbours along the approach.
  const auto diametro = [&](const char* aproximacion) {
    Correr(36, Entrada(kAireAgua, 0.25, 10, 1, kCriterioInundacion, aproximacion));
    return caso_.DiametroCalculo;
  };
  const double D = diametro("48.5");
  EXPECT_LT(D, diametro("48.25"));
  EXPECT_GT(D, diametro("48.75"));
}

// Kister y Gill fails without a cause amid its chart (X of 2 to 5 below 1 inH2O/ft, where the
// capacity parameter outruns its curves): a band of columns without a pressure drop. Its
// failures there counted by their position on one side, then on the other, until the bracket
// closed on two of them, and designs whose column exists ended "no alcanza": on metal Pall rings
// 15 mm, 0.02 kg/s of air and 1.2198 of water at 0.001 bar/m (ratings give 0.00120 bar/m at
// 0.250 m and 0.000926 at 0.255 m, below flooding). Its flow-parameter failure, counted as a
// column too small, stopped a design at the slowest gas: 0.02 kg/s of air and 2 of water at 0.04
// bar/m on the README's rings, which sizes 0.2056 m, a column past the flood pressure drop that
// says so. Each column, rated, gives its target within 1 % (the search's own tolerance).
TEST_F(DisenosExistentes, KisterGillEntreBandasSinValor) {
  struct Fila {
    int empaque;
    double mL;
    const char* objetivo;
    double diametro;  // the column the ratings bracket, to their resolution
    bool seInunda;    // past the flood pressure drop: its verdict is listed
  };
  const Fila filas[] = {{36, 1.2198, "0.001", 0.2534, false},
                        {prueba::kCodigoPall25Metal, 2, "0.04", 0.2056, true}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(::testing::Message() << "packing " << f.empaque << ", " << f.objetivo);
    const EntradaCaso in =
        Entrada(kAireAgua, 0.02, f.mL, 1, kCriterioCaidaPresion, f.objetivo, kDpKisterGill);
    const auto r = Correr(f.empaque, in);
    ASSERT_EQ(r.estado, EstadoSimulacion::kCompleta) << TextoEstado(r, {}) << Listado();
    EXPECT_NEAR(caso_.DiametroCalculo, f.diametro, 2e-3 * f.diametro);
    const ModeloCaso evaluado = Evaluar(f.empaque, in, caso_.DiametroCalculo);
    EXPECT_NEAR(evaluado.ResCaidaPresion, std::stod(f.objetivo), 0.01 * std::stod(f.objetivo));
    const std::string caida = Rotulo(kResultadoCaidaPresion, "Kister y Gill");
    bool veredicto = false;
    for (const auto& m : mensajes_) veredicto = veredicto || m.starts_with(caida);
    EXPECT_EQ(veredicto, f.seInunda) << Listado();
  }
}

// The target inside the band: on the README's rings with 0.25 kg/s of air and 20 of water,
// Kister y Gill gives no pressure drop from about 0.75 to 0.95 m, and 0.001 bar/m lies there.
// The design ends in a state of its own, its one line naming the band, the column below it
// (above the target, flooded by Sherwood's reading) and the one above it (which meets the
// maximum): ratings at those diameters give what the line says, and one inside gives none.
TEST_F(DisenosExistentes, ObjetivoDentroDeUnaBanda) {
  const EntradaCaso in =
      Entrada(kAireAgua, 0.25, 20, 1, kCriterioCaidaPresion, "0.001", kDpKisterGill);
  const auto r = Correr(prueba::kCodigoPall25Metal, in);
  EXPECT_EQ(r.estado, EstadoSimulacion::kDisenoEnBanda);
  EXPECT_EQ(TextoEstado(r, {}),
            "Sin resultados: el criterio indicado cae donde la correlación de "
            "diseño no da resultado ");
  ASSERT_EQ(mensajes_.size(), 1u) << Listado();
  EXPECT_TRUE(cajas_.empty()) << Listado();
  const std::string linea = mensajes_[0];
  const std::string inicio = Rotulo(kDisenoCaidaPresion, "Kister y Gill") +
                             ": El criterio indicado, 0.001 Bar/m, cae donde la correlación de "
                             "diseño no da resultado: entre un diámetro de ";
  ASSERT_EQ(linea.rfind(inicio, 0), 0u) << linea;
  // The band's edges, then each column with its pressure drop (and Sherwood's percentage).
  const auto v = Numeros(linea.substr(inicio.size()));
  ASSERT_GE(v.size(), 8u) << linea;
  const double desde = v[0], hasta = v[1], dMenor = v[2], caidaMenor = v[3];
  const double dMayor = v[5], caidaMayor = v[6];
  EXPECT_NEAR(desde, 0.745, 0.01);
  EXPECT_NEAR(hasta, 0.954, 0.01);
  EXPECT_LT(dMenor, desde);
  EXPECT_GT(dMayor, hasta);
  EXPECT_NE(linea.find("(la columna se inunda: Sherwood et al"), std::string::npos) << linea;
  EXPECT_NE(linea.find("(cumple la caída máxima de presión indicada; la columna no se inunda"),
            std::string::npos)
      << linea;

  const ModeloCaso menor = Evaluar(prueba::kCodigoPall25Metal, in, dMenor);
  EXPECT_NEAR(menor.ResCaidaPresion, caidaMenor, 0.005 * caidaMenor);
  EXPECT_GT(menor.ResCaidaPresion, 0.001);
  EXPECT_GT(menor.VelocidadCorriente[kGasFondo], menor.ResVelInundacion);
  const ModeloCaso mayor = Evaluar(prueba::kCodigoPall25Metal, in, dMayor);
  EXPECT_NEAR(mayor.ResCaidaPresion, caidaMayor, 0.005 * caidaMayor);
  EXPECT_LT(mayor.ResCaidaPresion, 0.001);
  EXPECT_LT(mayor.VelocidadCorriente[kGasFondo], mayor.ResVelInundacion);
  EXPECT_EQ(Evaluar(prueba::kCodigoPall25Metal, in, std::sqrt(desde * hasta)).ResCaidaPresion, -1);
}

// The capacity by the flood pressure drop searched through the same band: on ceramic Raschig
// rings 50 mm with the hydrocarbon at 2 bar (0.1687 kg/s of gas, 4.054 of liquid), Kister y Gill
// fails at the loads the search tried first and gives values only in a window below the band,
// where it reaches the flood pressure drop (0.0181 bar/m; ratings give 0.01816 at 0.4400 m and
// 0.01747 at 0.4425 m). The design by 80 % of the capacity (Strigle-Rukovena) said Kister y Gill
// reaches it "a ninguna carga de gas"; it now finds the capacity, and the column of the
// capacity's cross-section, rated, gives the flood pressure drop within 1 %.
TEST_F(DisenosExistentes, CapacidadEntreBandasSinValor) {
  EntradaCaso in =
      Entrada(kHidrocarburo, 0.1687, 4.054, 1, kCriterioCapacidadMaxima, "80", kDpKisterGill);
  in.CmbCorrelacion[kListaCapacidadMaxima] = 0;  // Strigle-Rukovena
  const auto r = Correr(61, in);
  ASSERT_NE(r.estado, EstadoSimulacion::kSinCapacidad) << Listado();
  ASSERT_GT(caso_.ResCapMaxima, 0);
  const double caidaInundacion = caso_.ResCaidaInundacion * kBarPorPulgadaAgua / kMetroPorPie;
  const double QG = 0.1687 / 6.2;
  const ModeloCaso capacidad = Evaluar(61, in, DiametroDeArea(QG / caso_.ResCapMaxima));
  EXPECT_NEAR(capacidad.ResCaidaPresion, caidaInundacion, 0.01 * caidaInundacion);
  EXPECT_NEAR(DiametroDeArea(QG / caso_.ResCapMaxima), 0.441, 0.003);
}

// The liquid alone floods Sherwood's chart up to the slowest gas the search used to try: 0.02
// kg/s of air and 200 of water (flow parameter 345) on the README's rings. The search said
// "la columna se inunda con cualquier diámetro", yet a rating at 2 m gives 7 % of flooding: a
// larger area lowers the liquid load. It now goes on past the slowest gas: 5 % sizes a column
// of 2.0 to 2.1 m, which, rated, gives 5 %; 70 % lies beyond what any column gives, and its line
// says the columns up to about 2 m flood and quotes the highest approach above them (about 9.5 %
// at the edge, where the rating's fraction climbs steeply). The capacity's advice for a design by
// 80 % of Strigle-Rukovena's capacity no longer says Kister-Gill has no flooding velocity to take
// a fraction of: its own design reaches about 9.5 %, not 76 %.
TEST_F(DisenosExistentes, InundadaPorElLiquidoHastaElGasMasLento) {
  const EntradaCaso cinco = Entrada(kAireAgua, 0.02, 200, 1, kCriterioInundacion, "5");
  auto r = Correr(prueba::kCodigoPall25Metal, cinco);
  ASSERT_EQ(r.estado, EstadoSimulacion::kCompleta) << TextoEstado(r, {}) << Listado();
  EXPECT_GT(caso_.DiametroCalculo, 2.0);
  EXPECT_LT(caso_.DiametroCalculo, 2.1);
  const ModeloCaso evaluado = Evaluar(prueba::kCodigoPall25Metal, cinco, caso_.DiametroCalculo);
  EXPECT_NEAR(evaluado.VelocidadCorriente[kGasFondo] / evaluado.ResVelInundacion, 0.05, 5e-5);

  r = Correr(prueba::kCodigoPall25Metal,
             Entrada(kAireAgua, 0.02, 200, 1, kCriterioInundacion, "70"));
  EXPECT_EQ(r.estado, EstadoSimulacion::kDisenoFueraDeAlcance);
  ASSERT_EQ(mensajes_.size(), 1u) << Listado();
  const std::string inicio = Rotulo(kDisenoInundacion, "Sherwood et al") +
                             ": La correlación de inundación elegida no da el 70 % de la "
                             "velocidad de inundación en ninguna sección de columna: con un "
                             "diámetro de ";
  ASSERT_EQ(mensajes_[0].rfind(inicio, 0), 0u) << Listado();
  const auto v = Numeros(mensajes_[0].substr(inicio.size()));
  ASSERT_GE(v.size(), 3u);
  const double inundado = v[0], cerca = v[1], dCerca = v[2];
  EXPECT_NEAR(inundado, 2.0, 0.05);
  EXPECT_GT(dCerca, inundado);
  EXPECT_NEAR(cerca, 9.5, 1);
  // Rated: at the flooding edge the liquid alone floods the column; just above it, the fraction
  // quoted, far below 70 %.
  EXPECT_TRUE(Evaluar(prueba::kCodigoPall25Metal, cinco, inundado).InundacionPorLiquido);
  const ModeloCaso arriba = Evaluar(prueba::kCodigoPall25Metal, cinco, dCerca);
  EXPECT_NEAR(100 * arriba.VelocidadCorriente[kGasFondo] / arriba.ResVelInundacion, cerca,
              1e-3 * cerca);

  EntradaCaso capacidad =
      Entrada(kAireAgua, 0.02, 200, 1, kCriterioCapacidadMaxima, "80", kDpKisterGill);
  capacidad.CmbCorrelacion[kListaCapacidadMaxima] = 0;  // Strigle-Rukovena
  r = Correr(prueba::kCodigoPall25Metal, capacidad);
  EXPECT_EQ(r.estado, EstadoSimulacion::kSinCapacidad);
  ASSERT_EQ(mensajes_.size(), 1u) << Listado();
  EXPECT_NE(mensajes_[0].find("no se puede determinar la capacidad máxima de Kister-Gill (95 % de "
                              "la velocidad de inundación): su propio diseño no llega al 76 % de "
                              "la velocidad de inundación en ninguna sección de columna (lo más "
                              "cerca que llega es el 9."),
            std::string::npos)
      << Listado();
}

}  // namespace
}  // namespace velumbra
