#include "hydraulics/intervalo_medido.h"

#include <cmath>

#include "model/avisos_correlacion.h"

namespace velumbra {

double FactorF(double u, double rhoG) { return u * std::sqrt(rhoG); }

double VelocidadEnIntervalo(const EntornoCorrelacion& entorno, double u, const PuntoOperacion& p,
                            double uLMaximo) {
  if (!(u > 0) || !std::isfinite(u)) return u;
  const double F = FactorF(u, p.rhoG);
  if (F < kFactorFMinimo || F > kFactorFInundacionMaximo || p.uL > uLMaximo)
    AvisarFuera(entorno, TipoMensaje::kFueraDeIntervalo);
  return u;
}

}  // namespace velumbra
