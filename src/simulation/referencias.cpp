#include "simulation/referencias.h"

#include <cmath>

#include "properties/agua.h"

namespace velumbra {

namespace {

bool Valido(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

double DensidadAire(double T) { return 357.450018 * std::pow(T, -1.0038444); }

double ViscosidadAire(double T) {
  return 1e-7 *
         (((((((2.4161e-18 * T - 8.2706e-15) * T - 4.5508e-11) * T + 2.8848e-7) * T - 0.00057627) *
                T +
            0.7622) *
           T) +
          0.58215);
}

ValoresReferencia ObtenerPropiedadesReferencia(ContextoAplicacion& contexto, double TL, double TG) {
  ValoresReferencia r;
  ListaMensajes& mensajes = contexto.mensajes;
  if (TL > 0) {
    auto tomar = [&](double v, double& destino, const char* dato) {
      if (Valido(v))
        destino = v;
      else
        mensajes.AgregarMensaje(TextoSinPropiedadAgua(dato));
    };
    const double rho = DensidadAguaSaturada(TL);
    tomar(ViscosidadAguaSaturada(TL, rho), r.muW, "la viscosidad");
    tomar(rho, r.rhoW, "la densidad");
    tomar(TensionSuperficialAgua(TL), r.sigmaW, "la tensión superficial");
  } else {
    mensajes.AgregarMensaje(kTextoSinTemperaturaLiquido);
  }
  if (TG > 0) {
    r.rhoAire = DensidadAire(TG);
    r.muAire = ViscosidadAire(TG);
  } else {
    mensajes.AgregarMensaje(kTextoSinTemperaturaGas);
  }
  return r;
}

}  // namespace velumbra
