#include "hydraulics/mojado_minimo.h"

#include <cmath>

#include "hydraulics/fila_mojado_minimo.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"

namespace velumbra {

double CargaGasSchmidt(double uG, double uFl) { return 0.9 * std::pow(uG / uFl, 2.8); }

double MojadoMinimoSchmidt(double rhoL, double sigmaL, double muL, double a, double uG, double uFl,
                           double& theta) {
  if (theta == -1) theta = 10;
  if (!(uFl > 0) || uG < 0) return kFallo;
  const double r = CargaGasSchmidt(uG, uFl);
  if (!(r < 1)) return kFallo;
  const double N = 1633.6 * rhoL * std::pow(sigmaL, 3) / std::pow(muL, 4);
  const double c = std::pow(1.0 - std::cos(10.0 * 3.141592654 / 180.0), 2.0 / 3.0);
  // m³/(m²·h) to m/s.
  const double u =
      0.3182 * std::pow(N, 2.0 / 9.0) * c / (std::sqrt(1.0 - r) * std::sqrt(a)) / 3600.0;
  return std::isfinite(u) ? u : kFallo;
}

double CalcularMojadoMinimo(const EntornoCorrelacion& llamada, const PuntoOperacion& punto,
                            double uFl, int indice) {
  const EntradaMojado* entrada = EntradaDeFila(FilaMojadoMinimo(), indice);
  if (!entrada) return 0;
  const AvisosRotulados avisos(llamada, Rotulo(kResultadoMojado, entrada->nombre));
  const EntornoCorrelacion& entorno = avisos.Entorno();
  const auto empaque = LeerEmpaque(entorno, *punto.empaque, entrada->tipo, entrada->empaque);
  if (!empaque) return kFallo;
  PuntoOperacion conInundacion = punto;
  conInundacion.uInundacion = uFl;
  const double u = ResultadoDeEntrada(entorno, entrada->fallo,
                                      entrada->calcular(entorno, conInundacion, *empaque));
  // A wetting rate ≤ 0 (no surface tension, an underflow) is no result.
  return ResultadoMagnitud(entorno, u, Positivo(uFl), TipoMensaje::kFueraDeIntervalo);
}

}  // namespace velumbra
