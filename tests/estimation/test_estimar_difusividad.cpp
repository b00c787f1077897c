#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "estimation/componentes_prueba.h"
#include "estimation/estimar_difusividad.h"
#include "estimation/textos_estimacion.h"
#include "model/unidades.h"
#include "properties/volumen_ebullicion.h"

namespace velumbra {
namespace {

using prueba::Fila;

// Gases and liquids with the data their methods read (Reid, Prausnitz & Poling (1987),
// App. A and Table 11-1 for the diffusion volumes; LVB, LVC of the 3rd edition).
FilaComponente Gas(const std::string& nombre, double M, double Tc, double Vc, double Tb,
                   double Sv) {
  return Fila(nombre, {{kCompPesoMolec, M},
                       {kCompTc, Tc},
                       {kCompVc, Vc},
                       {kCompEbullicion, Tb},
                       {kCompVFuller, Sv},
                       {kCompDipolo, 0.0}});
}
const FilaComponente kN2 = Gas("N2", 28.013, 126.2, 0.0898, 77.4, 18.5);
const FilaComponente kO2 = Gas("O2", 31.999, 154.6, 0.0734, 90.2, 16.3);
const FilaComponente kCO2 = Gas("CO2", 44.01, 304.1, 0.0939, 194.7, 26.9);

FilaComponente Liquido(const std::string& nombre, double M, double Tc, double Pc, double Vc,
                       double w, double LVB, double LVC) {
  return Fila(nombre, {{kCompPesoMolec, M},
                       {kCompTc, Tc},
                       {kCompPc, Pc},
                       {kCompVc, Vc},
                       {kCompAcentrico, w},
                       {kCompLVB, LVB},
                       {kCompLVC, LVC},
                       {kCompWilkePhi, 1.0},
                       {kCompHVBPN, 30.0}});
}
const FilaComponente kBenceno =
    Liquido("Benceno", 78.114, 562.2, 48.9, 0.259, 0.212, 545.64, 265.34);
const FilaComponente kTolueno =
    Liquido("Tolueno", 92.141, 591.8, 41.0, 0.316, 0.263, 467.33, 255.24);
const FilaComponente kHexano =
    Liquido("n-Hexano", 86.178, 507.5, 30.1, 0.370, 0.299, 362.79, 207.09);

EntradaDifusividad Entrada(PropComponentes filas, Fase fase) {
  EntradaDifusividad e;
  const std::size_t n = filas.size();
  e.componentes = std::move(filas);
  e.x.assign(n, n ? 1.0 / n : 0.0);
  e.T = 298.15;
  e.P = 1.01325;
  e.fase = fase;
  e.metodoGas = 1;  // Fuller-Schettler-Giddings
  return e;
}

// Three components: grids of 4 and 7 rows, the pairs as 1–2, 1–3, 2–1, 2–3, 3–1, 3–2 with the
// names of A and B; Fuller gives the same value both ways round. Five components, then three:
// each result holds only its own rows.
TEST(EstimarDifusividad, GrillasDeTresYCinco) {
  NotificadorRegistro notificador;
  EXPECT_EQ(FilasGrillaMezcla(3), 4);
  EXPECT_EQ(FilasGrillaPares(3), 7);
  const auto cinco = EstimarDifusividad(
      Entrada({kN2, kO2, kCO2, Gas("N2'", 28.013, 126.2, 0.0898, 77.4, 18.5), kO2}, Fase::kGas),
      notificador);
  EXPECT_EQ(cinco.DifusividadesMezclaEst.size(), 5u);
  EXPECT_EQ(cinco.DifusividadesBinariasEst.size(), 20u);

  const auto r = EstimarDifusividad(Entrada({kN2, kO2, kCO2}, Fase::kGas), notificador);
  EXPECT_TRUE(r.grillas);
  ASSERT_EQ(static_cast<int>(r.DifusividadesMezclaEst.size()) + 1, FilasGrillaMezcla(3));
  ASSERT_EQ(static_cast<int>(r.DifusividadesBinariasEst.size()) + 1, FilasGrillaPares(3));
  const std::pair<const char*, const char*> orden[] = {{"N2", "O2"},  {"N2", "CO2"}, {"O2", "N2"},
                                                       {"O2", "CO2"}, {"CO2", "N2"}, {"CO2", "O2"}};
  for (int k = 0; k < 6; ++k) {
    const auto& par = r.DifusividadesBinariasEst[k];
    EXPECT_EQ(par.componenteA, orden[k].first) << k;
    EXPECT_EQ(par.componenteB, orden[k].second) << k;
    EXPECT_TRUE(par.valor.EsValor()) << k;
  }
  EXPECT_DOUBLE_EQ(r.DifusividadesBinariasEst[0].valor.valor,
                   r.DifusividadesBinariasEst[2].valor.valor);
  for (const auto& c : r.DifusividadesMezclaEst) EXPECT_TRUE(c.valor.EsValor()) << c.componente;
  EXPECT_EQ(r.DifusividadesMezclaEst[2].componente, "CO2");
  EXPECT_FALSE(r.nota);
  EXPECT_TRUE(notificador.avisos.empty());
}

// Both Fuller volumes 0: the model's −1 shows "Error" in every unit, never −1 ÷ factor.
TEST(EstimarDifusividad, FullerSinVolumenes) {
  NotificadorRegistro notificador;
  auto a = kN2, b = kO2;
  a[kCompVFuller] = Variante::Null();
  b[kCompVFuller] = 0.0;
  const auto r = EstimarDifusividad(Entrada({a, b}, Fase::kGas), notificador);
  EXPECT_FALSE(r.grillas);
  TablasUnidades u;
  InicializarUnidades(u);
  InicializarFactores(u);
  for (int k = 0; k < NumeroUnidades(u, kCatDifusividad); ++k)
    EXPECT_EQ(TextoEstimado(r.DifusividadBinariaEst, u.FactorUnidad[kCatDifusividad][k]), "Error");
}

// One component: nothing is computed and the box shows "-" in every unit.
TEST(EstimarDifusividad, UnComponente) {
  NotificadorRegistro notificador;
  for (Fase fase : {Fase::kGas, Fase::kLiquido}) {
    const auto r = EstimarDifusividad(Entrada({kBenceno}, fase), notificador);
    EXPECT_EQ(r.estado, EstadoEstimacion::kCompleta);
    EXPECT_EQ(TextoEstimado(r.DifusividadBinariaEst, 1e-4), "-");
    EXPECT_FALSE(r.nota);
  }
}

// Wilke & Chang (1955): D = 7.4e-8·(φB·MB)^½·T/(ηB·VA^0.6) cm²/s, ηB in cP by the solvent's
// LVB and LVC, VA by Tyn-Calus in cm³/mol (worked example). Swapping the two rows swaps
// solute and solvent.
double WilkeChang(const FilaComponente& soluto, const FilaComponente& solvente, double T) {
  const double etaB =
      std::pow(10.0, *solvente[kCompLVB].Numero() * (1 / T - 1 / *solvente[kCompLVC].Numero()));
  const double VA = VolumenEbullicionTynCalus(*soluto[kCompVc].Numero()) * 1000;
  return 7.4e-8 * std::sqrt(*solvente[kCompPesoMolec].Numero()) * T / (etaB * std::pow(VA, 0.6)) *
         1e-4;
}

TEST(EstimarDifusividad, DosLiquidosSolutoYSolvente) {
  NotificadorRegistro notificador;
  const auto r1 = EstimarDifusividad(Entrada({kBenceno, kTolueno}, Fase::kLiquido), notificador);
  const auto r2 = EstimarDifusividad(Entrada({kTolueno, kBenceno}, Fase::kLiquido), notificador);
  EXPECT_NEAR(r1.DifusividadBinariaEst.valor, WilkeChang(kBenceno, kTolueno, 298.15), 1e-14);
  EXPECT_NEAR(r2.DifusividadBinariaEst.valor, WilkeChang(kTolueno, kBenceno, 298.15), 1e-14);
  EXPECT_NE(r1.DifusividadBinariaEst.valor, r2.DifusividadBinariaEst.valor);
  EXPECT_EQ(r1.nota, std::optional<std::string>(kNotaWilkeChang));
  EXPECT_TRUE(notificador.avisos.empty());
}

// A solvent without LVC gives its notice and "Error"; a solute without it is no matter.
TEST(EstimarDifusividad, SolventeSinConstantesDeViscosidad) {
  NotificadorRegistro notificador;
  auto sinLVC = kTolueno;
  sinLVC[kCompLVC] = Variante::Null();
  auto r = EstimarDifusividad(Entrada({kBenceno, sinLVC}, Fase::kLiquido), notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_EQ(r.DifusividadBinariaEst.estado, EstadoValor::kError);
  EXPECT_EQ(r.avisos, std::vector<std::string>{
                          TextoFaltaDato("Tolueno", "LVC", "su viscosidad como líquido")});
  r = EstimarDifusividad(Entrada({sinLVC, kBenceno}, Fase::kLiquido), notificador);
  EXPECT_TRUE(r.DifusividadBinariaEst.EsValor());
  EXPECT_TRUE(notificador.avisos.empty());
}

// Three liquids: Perkins-Geankoplis fills pairs and mixture; Wilke-Chang-PG computes no pair
// ("-") but the mixture values; without LVC a solvent's pairs are "Error" and named.
TEST(EstimarDifusividad, TresLiquidos) {
  NotificadorRegistro notificador;
  auto e = Entrada({kBenceno, kTolueno, kHexano}, Fase::kLiquido);
  auto r = EstimarDifusividad(e, notificador);
  for (const auto& par : r.DifusividadesBinariasEst) EXPECT_TRUE(par.valor.EsValor());
  for (const auto& c : r.DifusividadesMezclaEst) EXPECT_TRUE(c.valor.EsValor());
  e.metodoLiquidoMezcla = 1;
  r = EstimarDifusividad(e, notificador);
  for (const auto& par : r.DifusividadesBinariasEst) EXPECT_EQ(TextoEstimado(par.valor), "-");
  for (const auto& c : r.DifusividadesMezclaEst) EXPECT_TRUE(c.valor.EsValor());
  EXPECT_TRUE(notificador.avisos.empty());

  e.metodoLiquidoMezcla = 0;
  e.componentes[2][kCompLVC] = Variante::Null();
  r = EstimarDifusividad(e, notificador);
  EXPECT_EQ(r.avisos, std::vector<std::string>{
                          TextoFaltaDato("n-Hexano", "LVC", "su viscosidad como líquido")});
  for (const auto& par : r.DifusividadesBinariasEst) EXPECT_EQ(TextoEstimado(par.valor), "Error");
  EXPECT_EQ(r.DifusividadesBinariasEst.size(), 6u);
}

// A solvent above its critical temperature (methane at 298 K) has no liquid viscosity: the
// notice and "Error". A dissolved gas as the solute at infinite dilution is estimated; in a
// liquid mixture every present component enters the mixture viscosity and is checked.
TEST(EstimarDifusividad, SolventeSobreSuTemperaturaCritica) {
  const FilaComponente metano =
      Liquido("Metano", 16.043, 190.6, 46.0, 0.0992, 0.011, 114.14, 57.60);
  const auto aviso = TextoSobreTemperaturaCritica("Metano", "su viscosidad como líquido");
  NotificadorRegistro notificador;
  auto r = EstimarDifusividad(Entrada({kBenceno, metano}, Fase::kLiquido), notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kDetenida);
  EXPECT_EQ(r.DifusividadBinariaEst.estado, EstadoValor::kError);
  EXPECT_EQ(r.avisos, std::vector<std::string>{aviso});
  r = EstimarDifusividad(Entrada({metano, kBenceno}, Fase::kLiquido), notificador);
  EXPECT_TRUE(r.DifusividadBinariaEst.EsValor());
  for (int16_t regla : {0, 1}) {
    auto e = Entrada({kBenceno, metano, kTolueno}, Fase::kLiquido);
    e.metodoLiquidoMezcla = regla;
    r = EstimarDifusividad(e, notificador);
    EXPECT_EQ(r.avisos, std::vector<std::string>{aviso}) << regla;
    for (const auto& c : r.DifusividadesMezclaEst)
      EXPECT_EQ(TextoEstimado(c.valor), "Error") << regla;
  }
  EXPECT_TRUE(notificador.avisos.empty());
}

// Benzene/toluene/cyclohexane, whose benzene and cyclohexane acentric factors differ by only
// 0.0014 (shipped data): the mixture diffusivities rest on the Teja-Rice mixture viscosity and
// must stay with the pair values: Perkins-Geankoplis sums x_j·D_ij·(μ_j/μ_m)^0.8 over the other
// components (fractions 1 − x_i in all) and the viscosities lie within a factor 1.6, so D_im
// lies between (1 − x_i)·min/2 and 2·max of its pairs; it was 100 times above them when the
// references were picked by mole fraction.
TEST(EstimarDifusividad, TernarioConFactoresAcentricosCasiIguales) {
  const FilaComponente ciclohexano =
      Liquido("Ciclohexano", 84.1595, 553.8, 40.2665, 0.308, 0.2096, 625.44, 291.36);
  auto benceno = Liquido("Benceno", 78.1118, 562.05, 48.3099, 0.256, 0.211, 508.48, 263.63);
  NotificadorRegistro notificador;
  auto e = Entrada({benceno, kTolueno, ciclohexano}, Fase::kLiquido);
  e.x = {0.3, 0.3, 0.4};
  const auto r = EstimarDifusividad(e, notificador);
  ASSERT_EQ(r.DifusividadesMezclaEst.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    double menor = INFINITY, mayor = 0;
    for (const auto& par : r.DifusividadesBinariasEst) {
      if (par.i != i) continue;
      ASSERT_TRUE(par.valor.EsValor());
      menor = std::min(menor, par.valor.valor);
      mayor = std::max(mayor, par.valor.valor);
    }
    ASSERT_TRUE(r.DifusividadesMezclaEst[i].valor.EsValor()) << i;
    EXPECT_GT(r.DifusividadesMezclaEst[i].valor.valor, (1 - e.x[i]) * menor / 2) << i;
    EXPECT_LT(r.DifusividadesMezclaEst[i].valor.valor, 2 * mayor) << i;
  }
  EXPECT_TRUE(notificador.avisos.empty());
}

// The notes of the liquid methods, with their exact texts; the methods 1 to 3 have none.
TEST(EstimarDifusividad, NotasDeLosMetodos) {
  const std::string wilkeChang =
      std::string(
          "La ecuación de Wilke-Chang reporta la difusividad de no electrolitos "
          "diluidos.") +
      "\r" + "NO es adecuada para solventes viscosos (Viscosidad > 100 cP)" + "\r" +
      "Si el agua es el soluto el valor de la difusividad reportado debe ser corregido "
      "multiplicando el valor obtenido por 1/2.3";
  const std::string noAcuosos =
      std::string("Los resultados obtenidos sólo son validos si está analizando sistemas ") +
      "no acuosos, tanto polares como no polares" + "\r" +
      "Para sistemas acuosos seleccione otra correlación";
  const std::string acuosos =
      std::string("La expresión empleada para evaluar la difusividad sólo es ") +
      "valida cuando el agua es el solvente seleccionado" + "\r" +
      "Si el sistema que está analizando no es acuoso seleccione otra correlación";
  const std::optional<std::string> esperadas[] = {
      wilkeChang, {}, {}, {}, noAcuosos, noAcuosos, noAcuosos, acuosos, acuosos, acuosos};
  for (int16_t m = 0; m < 10; ++m) EXPECT_EQ(NotaDifusividadLiquido(m), esperadas[m]) << m;
  EXPECT_FALSE(NotaDifusividadLiquido(-1));
}

// Conditions: a pressure box without a number stops even a liquid estimate; the grids stay
// laid out by the components with every value emptied.
TEST(EstimarDifusividad, SinCondiciones) {
  NotificadorRegistro notificador;
  auto e = Entrada({kBenceno, kTolueno, kHexano}, Fase::kLiquido);
  e.P.reset();
  const auto r = EstimarDifusividad(e, notificador);
  EXPECT_EQ(r.estado, EstadoEstimacion::kSinCondiciones);
  EXPECT_TRUE(r.grillas);
  for (const auto& par : r.DifusividadesBinariasEst) EXPECT_EQ(TextoEstimado(par.valor), "-");
  EXPECT_FALSE(r.nota);
}

// The "Advertencias" tab's summary gives the reason of every "-" and "Error": one line per
// cause, the notices and the models' boxes first; nothing when every value stands.
TEST(EstimarDifusividad, ResumenDeErrores) {
  auto sinVolumen = kO2;
  sinVolumen[kCompVFuller] = Variante::Null();
  auto fuera = Entrada({kN2, kO2}, Fase::kGas);
  fuera.metodoGas = 0;  // Chapman-Cooling: reduced temperature 1.2593·T/√(TcA·TcB) ≤ 100
  fuera.T = 20000;
  auto pg = Entrada({kBenceno, kTolueno, kHexano}, Fase::kLiquido);
  pg.metodoLiquidoMezcla = 1;  // Wilke-Chang-PG
  auto sinP = Entrada({kBenceno}, Fase::kGas);
  sinP.P.reset();
  auto sinLVC = Entrada({kBenceno, kTolueno}, Fase::kLiquido);
  sinLVC.componentes[1][kCompLVC] = Variante::Null();
  struct Caso {
    const char* nombre;
    EntradaDifusividad entrada;
    std::vector<std::string> lineas;
  };
  const Caso casos[] = {
      {"one component", Entrada({kBenceno}, Fase::kLiquido),
       {TextoDifusividadUnCompuesto("Benceno")}},
      {"one component, no pressure", sinP,
       {TextoDifusividadUnCompuesto("Benceno"), kTextoDifusividadSinCondiciones}},
      {"no components", Entrada({}, Fase::kGas), {kTextoSinCompuestos}},
      {"Fuller without O2's volume", Entrada({kN2, sinVolumen}, Fase::kGas),
       {TextoFaltaDato("O2", "VFueller", "la difusividad")}},
      {"Chapman-Cooling off its range", fuera, {TextoDifusividadNoEstimada("N2", "O2")}},
      {"Wilke-Chang-PG computes no pairs", pg, {kTextoParesNoEstimados}},
      {"solvent without LVC: its notice only", sinLVC,
       {TextoFaltaDato("Tolueno", "LVC", "su viscosidad como líquido")}},
      {"every value stands", Entrada({kN2, kO2, kCO2}, Fase::kGas), {}},
  };
  for (const Caso& k : casos) {
    NotificadorRegistro notificador;
    const auto r = EstimarDifusividad(k.entrada, notificador);
    EXPECT_EQ(r.advertencias, k.lineas) << k.nombre;
  }

  // A box of a model is listed as well, before the pair it leaves without a value.
  auto sinVc = Entrada({kN2, kO2}, Fase::kGas);
  sinVc.metodoGas = 0;
  sinVc.componentes[0][kCompVc] = Variante::Null();
  NotificadorRegistro notificador;
  const auto r = EstimarDifusividad(sinVc, notificador);
  ASSERT_EQ(notificador.avisos.size(), 1u);
  EXPECT_EQ(r.advertencias, (std::vector<std::string>{notificador.avisos[0].texto,
                                                       TextoDifusividadNoEstimada("N2", "O2")}));
}

}  // namespace
}  // namespace velumbra
