#include "hydraulics/carga.h"

#include <cmath>

#include "hydraulics/fila_carga.h"
#include "hydraulics/intervalo_medido.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"

namespace velumbra {
namespace {

constexpr double kG = 9.806;

double Finito(double v) { return std::isfinite(v) ? v : kFallo; }

}  // namespace

double CargaBilletSchultes(double WL, double WG, double uL, double rhoL, double rhoG, double muL,
                           double muG, double CS, double porosidad, double a) {
  const double X = (WL / WG) * std::sqrt(rhoG / rhoL);
  // Above X = 0.4 the constant is 0.695 C_S (μL/μG)^0.1588, which meets the lower branch at
  // X = 0.4 within a tenth of a percent for gases and liquids alike.
  const double ns = X <= 0.4 ? -0.326 : -0.723;
  const double C = X <= 0.4 ? CS : 0.695 * CS * std::pow(muL / muG, 0.1588);
  const double psi = kG / (C * C * std::pow(X * std::pow(muL / muG, 0.4), 2.0 * ns));
  const double B = 12.0 * muL * uL / (kG * rhoL);
  // (ε − h_S)/a^(1/6): past h_S = ε there is no loading point.
  const double corchete = porosidad / std::pow(a, 1.0 / 6.0) - std::sqrt(a) * std::cbrt(B);
  if (!(corchete >= 0) || B < 0) return kFallo;
  return Finito(std::sqrt(kG / psi) * corchete * std::pow(B, 1.0 / 6.0) * std::sqrt(rhoL / rhoG));
}

double CargaC0547(double uL, double a, double porosidad, double rhoL, double rhoG, double muL) {
  const double e3 = porosidad * porosidad * porosidad;
  const double FL = uL * std::sqrt(a * std::pow(muL, 0.2) / (kG * e3));
  // Squaring would turn a liquid load past the line into a positive gas velocity.
  if (!(FL >= 0) || std::sqrt(FL) > 0.547) return kFallo;
  const double r = 0.547 - std::sqrt(FL);
  return Finito(r * r / std::sqrt(rhoG * a * std::pow(muL, 0.2) / (kG * rhoL * e3)));
}

namespace {

// The entry's value as its correlation gives it; CalcularCarga checks it.
double CargaDeEntrada(const EntornoCorrelacion& entorno, const EntradaCarga& entrada,
                      const PuntoOperacion& p) {
  if (!std::isfinite(p.uL)) return ResultadoFinito(entorno, p.uL);
  const auto empaque = LeerEmpaque(entorno, *p.empaque, entrada.tipo, entrada.empaque);
  if (!empaque) return kFallo;
  return ResultadoDeEntrada(entorno, entrada.fallo, entrada.calcular(entorno, p, *empaque));
}

}  // namespace

double CalcularCarga(const EntornoCorrelacion& llamada, const PuntoOperacion& punto, int indice) {
  const EntradaCarga* entrada = EntradaDeFila(FilaCarga(), indice);
  if (!entrada) return 0;
  const AvisosRotulados avisos(llamada, Rotulo(kResultadoCarga, entrada->nombre));
  const EntornoCorrelacion& entorno = avisos.Entorno();
  const double u = CargaDeEntrada(entorno, *entrada, punto);
  const bool flujos = Positivo(punto.WL) && Positivo(punto.WG) && Positivo(punto.A);
  return VelocidadEnIntervalo(entorno,
                              ResultadoMagnitud(entorno, u, flujos, TipoMensaje::kFueraDeIntervalo),
                              punto, entrada->uLMaximo);
}

}  // namespace velumbra
