#include "estimation/estimar_difusividad.h"

#include <algorithm>

#include "estimation/constantes_viscosidad.h"
#include "estimation/datos_estimacion.h"
#include "estimation/textos_estimacion.h"
#include "properties/difusividad_gas.h"
#include "properties/difusividad_liquido.h"
#include "properties/difusividad_mezcla.h"
#include "properties/viscosidad_liquido.h"
#include "properties/viscosidad_liquido_mezcla.h"

namespace velumbra {

namespace {

enum ReglaLiquido : int16_t { kPerkinsGeankoplis = 0, kWilkeChangPG = 1 };
constexpr int16_t kFuller = 1;  // row 12, the method that reads the diffusion volumes

// Passes the property models' boxes on and keeps their texts for the summary of errors.
class Testigo : public Notificador {
 public:
  explicit Testigo(Notificador& destino) : destino_(destino) {}
  void Mostrar(const std::string& texto, const std::string& titulo) override {
    textos.push_back(texto);
    destino_.Mostrar(texto, titulo);
  }
  std::vector<std::string> textos;

 private:
  Notificador& destino_;
};

// Viscosity (Pa·s) of component i by the database equation, the one the diffusivities use.
double ViscosidadComponente(const DatosEstimacion& d, int i, double T, Notificador& notificador) {
  const auto& p = d.p;
  return CalcularViscosidadLiquidoPuro(T, p.Tc[i], p.Pc[i], p.Vc[i], p.M[i], p.Tf[i], p.w[i],
                                       p.VRef[i], p.TRef[i], p.LVB[i], p.LVC[i],
                                       kViscosidadLiquidoBaseDatos, notificador);
}

// The rows of both grids with their names; every value "-" until computed.
void PrepararGrillas(const DatosEstimacion& d, ResultadoDifusividad& r) {
  const int n = d.Numero();
  r.grillas = true;
  for (int i = 0; i < n; ++i) r.DifusividadesMezclaEst.push_back({d.nombres[i], {}});
  for (auto [i, j] : ParesDifusividad(n))
    r.DifusividadesBinariasEst.push_back({i, j, d.nombres[i], d.nombres[j], {}});
}

void BinariaLiquido(const DatosEstimacion& d, const EntradaDifusividad& e, double T,
                    ResultadoDifusividad& r, Notificador& notificador) {
  constexpr int kSolvente = 1;
  RevisarLiquidoBajoCritico(d, kSolvente, T, r.avisos);
  RevisarConstantesViscosidad(d, kSolvente, r.avisos);
  if (!r.avisos.empty()) {
    r.estado = EstadoEstimacion::kDetenida;
    r.DifusividadBinariaEst = ValorEstimado::Error();
    return;
  }
  const double muB = ViscosidadComponente(d, kSolvente, T, notificador);
  if (!ValorDeModelo(muB).EsValor()) {
    r.DifusividadBinariaEst = ValorEstimado::Error();
    return;
  }
  r.DifusividadBinariaEst = ValorDeModelo(CalcularDifusividadLiquidoBinaria(
      T, muB, d.Vb, d.p.M, d.HVBPN, d.phi[kSolvente], e.metodoLiquido, notificador));
}

void MezclaGas(const DatosEstimacion& d, const EntradaDifusividad& e, double T, double P,
               ResultadoDifusividad& r, Notificador& notificador) {
  const int n = d.Numero();
  const auto& p = d.p;
  MatrizDifusividad D(n, std::vector<double>(n, 0.0));
  std::vector<double> Dm(n, 0.0);
  CalcularDifusividadGasMulticomp(T, P, p.Tc, p.Vc, p.M, d.x, d.Sv, p.Tb, p.dipolo, d.Vb, D, Dm,
                                  e.metodoGas, e.metodoGasMezcla, notificador);
  for (auto& par : r.DifusividadesBinariasEst) par.valor = ValorDeModelo(D[par.i][par.j]);
  if (e.metodoGasMezcla == 0)
    for (int i = 0; i < n; ++i) r.DifusividadesMezclaEst[i].valor = ValorDeModelo(Dm[i]);
}

void MezclaLiquido(const DatosEstimacion& d, const EntradaDifusividad& e, double T,
                   ResultadoDifusividad& r, Notificador& notificador) {
  const int n = d.Numero();
  const auto& p = d.p;
  const int16_t regla = e.metodoLiquidoMezcla;
  if (regla != kPerkinsGeankoplis && regla != kWilkeChangPG) return;  // computes nothing

  // Every present component enters the mixture viscosity, which needs a liquid (a solute at
  // infinite dilution in a binary may be a dissolved gas above its critical temperature).
  for (int i = 0; i < n; ++i)
    if (d.x[i] > 0) RevisarLiquidoBajoCritico(d, i, T, r.avisos);
  // Perkins-Geankoplis puts every component in the solvent's place; the mixture viscosity
  // (Teja-Rice) reads its two reference components.
  if (regla == kPerkinsGeankoplis) {
    for (int i = 0; i < n; ++i) RevisarConstantesViscosidad(d, i, r.avisos);
  } else {
    const auto ref = SeleccionarReferenciasTejaRice(d.x, d.p.w);
    for (int i : {ref.referencia1, ref.referencia2})
      if (i >= 0) RevisarConstantesViscosidad(d, i, r.avisos);
  }
  if (!r.avisos.empty()) {
    r.estado = EstadoEstimacion::kDetenida;
    for (auto& c : r.DifusividadesMezclaEst) c.valor = ValorEstimado::Error();
    if (regla == kPerkinsGeankoplis)
      for (auto& par : r.DifusividadesBinariasEst) par.valor = ValorEstimado::Error();
    return;
  }

  std::vector<double> mu(n, 0.0);
  if (regla == kPerkinsGeankoplis)
    for (int i = 0; i < n; ++i) mu[i] = ViscosidadComponente(d, i, T, notificador);
  const double muM = CalcularViscosidadLiquidoMezcla(
      T, p.Tc, p.Pc, p.Vc, d.x, p.w, p.M, p.Tf, p.VRef, p.TRef, p.LVB, p.LVC,
      kViscosidadLiquidoBaseDatos, kViscosidadLiquidoMezclaTejaRice, notificador);
  MatrizDifusividad D(n, std::vector<double>(n, 0.0));
  std::vector<double> Dm(n, 0.0);
  const auto hecho = CalcularDifusividadLiquidoMulticomp(
      T, D, Dm, d.x, mu, muM, d.Vb, p.M, d.phi, d.HVBPN, e.metodoLiquido, regla, notificador);
  if (regla == kPerkinsGeankoplis)
    for (auto& par : r.DifusividadesBinariasEst) par.valor = ValorDeModelo(D[par.i][par.j]);
  const bool mezclaValida = hecho && ValorDeModelo(muM).EsValor();
  for (int i = 0; i < n; ++i)
    r.DifusividadesMezclaEst[i].valor =
        mezclaValida ? ValorDeModelo(Dm[i]) : ValorEstimado::Error();
}

ResultadoDifusividad Calcular(const DatosEstimacion& d, const EntradaDifusividad& entrada,
                              Notificador& notificador) {
  ResultadoDifusividad r;
  const int n = d.Numero();
  // The layout follows the components even when the conditions stop the estimate, so the
  // grids are emptied in place.
  if (n >= 3) PrepararGrillas(d, r);
  const bool gas = entrada.fase == Fase::kGas;
  if (auto fallo = RevisarCondiciones(entrada, gas && n >= 2)) {
    r.estado = fallo->estado;
    r.avisos = std::move(fallo->avisos);
    return r;
  }
  if (n < 1) {
    r.estado = EstadoEstimacion::kSinComponentes;
    return r;
  }
  if (n == 1) return r;  // nothing to diffuse into: "-"
  const double T = *entrada.T, P = *entrada.P;
  if (!gas) r.nota = NotaDifusividadLiquido(entrada.metodoLiquido);
  const auto& p = d.p;
  if (n == 2 && gas) {
    r.DifusividadBinariaEst = ValorDeModelo(CalcularDifusividadGasBinaria(
        T, P, p.Tc, p.Vc, p.M, d.Sv, p.Tb, p.dipolo, d.Vb, entrada.metodoGas, notificador));
  } else if (n == 2) {
    BinariaLiquido(d, entrada, T, r, notificador);
  } else if (gas) {
    MezclaGas(d, entrada, T, P, r, notificador);
  } else {
    MezclaLiquido(d, entrada, T, r, notificador);
  }
  return r;
}

// Why the pair (i, j) has no value: a diffusion volume Fuller's method lacks, or the methods'
// data and ranges in general (the models say no more).
std::string PorQueSinPar(const DatosEstimacion& d, const EntradaDifusividad& e, int i, int j) {
  if (e.fase == Fase::kGas && e.metodoGas == kFuller)
    for (int k : {i, j})
      if (!(d.Sv[k] > 0)) return TextoFaltaDato(d.NombreAviso(k), "VFueller", "la difusividad");
  return TextoDifusividadNoEstimada(d.NombreAviso(i), d.NombreAviso(j));
}

// The summary of errors: the notices and the models' boxes, then the reason of every value
// left "-" or "Error" that they do not give.
void Explicar(const DatosEstimacion& d, const EntradaDifusividad& e,
              const std::vector<std::string>& cajas, ResultadoDifusividad& r) {
  auto& lineas = r.advertencias;
  const auto agregar = [&lineas](const std::string& t) {
    if (std::find(lineas.begin(), lineas.end(), t) == lineas.end()) lineas.push_back(t);
  };
  for (const auto& t : r.avisos) agregar(t);
  for (const auto& t : cajas) agregar(t);
  if (r.estado == EstadoEstimacion::kSinComponentes) return agregar(kTextoSinCompuestos);
  if (d.Numero() == 1) agregar(TextoDifusividadUnCompuesto(d.NombreAviso(0)));
  if (r.estado == EstadoEstimacion::kSinCondiciones) return agregar(kTextoDifusividadSinCondiciones);
  if (r.estado != EstadoEstimacion::kCompleta) return;  // its notices say why
  if (!r.grillas && d.Numero() == 2 && r.DifusividadBinariaEst.estado == EstadoValor::kError)
    agregar(PorQueSinPar(d, e, 0, 1));
  bool paresSinCalcular = false, mezclaCalculada = false;
  for (const auto& par : r.DifusividadesBinariasEst) {
    if (par.valor.estado == EstadoValor::kError) agregar(PorQueSinPar(d, e, par.i, par.j));
    paresSinCalcular = paresSinCalcular || par.valor.estado == EstadoValor::kNoCalculado;
  }
  for (std::size_t i = 0; i < r.DifusividadesMezclaEst.size(); ++i) {
    const ValorEstimado& v = r.DifusividadesMezclaEst[i].valor;
    mezclaCalculada = mezclaCalculada || v.estado != EstadoValor::kNoCalculado;
    if (v.estado == EstadoValor::kError)
      agregar(TextoDifusividadMezclaNoEstimada(d.NombreAviso(static_cast<int>(i))));
  }
  if (!r.grillas) return;
  if (!mezclaCalculada) agregar(kTextoMezclaSinMetodo);
  else if (paresSinCalcular) agregar(kTextoParesNoEstimados);
}

}  // namespace

std::vector<std::pair<int, int>> ParesDifusividad(int nc) {
  std::vector<std::pair<int, int>> pares;
  for (int i = 0; i < nc; ++i)
    for (int j = 0; j < nc; ++j)
      if (j != i) pares.emplace_back(i, j);
  return pares;
}

std::optional<std::string> NotaDifusividadLiquido(int16_t metodo) {
  if (metodo == 0) return kNotaWilkeChang;
  if (metodo >= 4 && metodo <= 6) return kNotaNoAcuosos;
  if (metodo >= 7 && metodo <= 9) return kNotaAcuosos;
  return std::nullopt;
}

ResultadoDifusividad EstimarDifusividad(const EntradaDifusividad& entrada,
                                        Notificador& notificador) {
  const DatosEstimacion d = ExtraerDatosEstimacion(entrada);
  Testigo testigo(notificador);
  ResultadoDifusividad r = Calcular(d, entrada, testigo);
  Explicar(d, entrada, testigo.textos, r);
  return r;
}

}  // namespace velumbra
