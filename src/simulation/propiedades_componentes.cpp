#include "simulation/propiedades_componentes.h"

#include <cmath>

#include "properties/agua.h"
#include "properties/densidad.h"
#include "properties/densidad_liquido.h"
#include "properties/tension_superficial.h"
#include "properties/viscosidad_gas_mezcla.h"
#include "properties/viscosidad_liquido_mezcla.h"

namespace velumbra {

namespace {

bool Valido(double v) { return std::isfinite(v) && v > 0; }

double Celda(const PropComponentes& tabla, int fila, int columna) {
  if (fila >= static_cast<int>(tabla.size())) return 0;
  auto v = tabla[fila][columna].Numero();
  return v && std::isfinite(*v) ? *v : 0;
}

// Liquid stream i as water: density, viscosity and surface tension of saturated liquid water at
// T (IAPWS). False, with nothing written, outside the range of the water routines (−1, −2): the
// general methods then estimate the stream.
bool AguaPura(double T, double pesoMolecular, ModeloCaso& caso, int i) {
  const double rho = DensidadAguaSaturada(T);
  if (!Valido(rho) || !Valido(pesoMolecular)) return false;
  const double mu = ViscosidadAguaSaturada(T, rho);
  const double sigma = TensionSuperficialAgua(T);
  if (!Valido(mu) || !Valido(sigma)) return false;
  caso.DensidadCorriente[i] = rho;
  caso.VolMolarCorriente[i] = pesoMolecular / rho;
  caso.ViscosidadCorriente[i] = mu;
  caso.TensionCorriente[i] = sigma;
  return true;
}

}  // namespace

PropiedadesComponentes ExtraerPropiedadesComponentes(const PropComponentes& tabla, int n) {
  PropiedadesComponentes p;
  if (n < 0) n = 0;
  auto columna = [&](std::vector<double>& destino, int c) {
    destino.assign(n, 0.0);
    for (int k = 0; k < n; ++k) destino[k] = Celda(tabla, k, c);
  };
  columna(p.M, kCompPesoMolec);
  columna(p.Tc, kCompTc);
  columna(p.Pc, kCompPc);
  columna(p.Vc, kCompVc);
  columna(p.Zc, kCompZc);
  columna(p.w, kCompAcentrico);
  columna(p.dipolo, kCompDipolo);
  columna(p.Tf, kCompFusion);
  columna(p.Tb, kCompEbullicion);
  columna(p.TRef, kCompTRef);
  columna(p.rhoRef, kCompDensidadLiq);
  columna(p.A, kCompAntoineA);
  columna(p.B, kCompAntoineB);
  columna(p.C, kCompAntoineC);
  columna(p.Tmin, kCompTMN);
  columna(p.Tmax, kCompTMX);
  columna(p.LVB, kCompLVB);
  columna(p.LVC, kCompLVC);
  columna(p.kappa, kCompKappa);
  columna(p.Q, kCompQ);
  for (int k = 0; k < n && k < static_cast<int>(tabla.size()); ++k) {
    if (tabla[k][kCompFormula].Texto() == "H2O") {
      p.agua = k;
      break;
    }
  }
  p.asociacion.assign(n, AsociacionLiquido::kNoAsociado);
  p.nombre.assign(n, std::string());
  for (int k = 0; k < n; ++k) {
    if (k < static_cast<int>(tabla.size())) {
      p.asociacion[k] = ClasificarAsociacion(tabla[k]);
      p.nombre[k] = tabla[k][kCompNombre].Texto();
    }
    if (p.nombre[k].empty()) p.nombre[k] = "componente " + std::to_string(k + 1);
  }
  p.VRef.assign(n, 0.0);
  for (int k = 0; k < n; ++k)
    if (p.rhoRef[k] > 0) p.VRef[k] = p.M[k] / p.rhoRef[k];
  return p;
}

void EstimarPropiedadesCorriente(ContextoAplicacion& contexto, const PropiedadesComponentes& p,
                                 TrabajoEstimacion& t, int i) {
  ModeloCaso& caso = contexto.caso;
  const auto& defecto = contexto.configuracion.CorrelacionDefecto;
  Notificador& avisos = contexto.notificador;
  const int n = p.Numero();
  const double T = caso.TemperaturaCorriente[i];
  const double P = caso.PresionCorriente[i];
  t.x.resize(n, 0.0);
  t.Pv.resize(n, 0.0);
  t.rhoL.resize(n, 0.0);
  t.V.resize(n, 0.0);

  const auto& composicion = caso.Composicion[i];
  double pesoMolecular = 0;
  for (int k = 0; k < n; ++k) {
    t.x[k] = k < static_cast<int>(composicion.size()) ? composicion[k] : 0.0;
    pesoMolecular += p.M[k] * t.x[k];
  }
  caso.PesoMolecCorriente[i] = pesoMolecular;

  auto tomar = [&](double valor, double& destino, const char* dato) {
    if (Valido(valor)) {
      destino = valor;
    } else {
      destino = 0;
      contexto.mensajes.AgregarMensaje(TextoSinEstimacion(dato, i));
    }
  };

  if (i == kGasFondo || i == kGasCima) {
    const ResultadoDensidadGas gas = CalcularDensidadGasMezcla(
        T, P, p.Tc, p.Pc, p.Vc, p.Zc, p.w, p.M, t.x, defecto[10], contexto.configuracion, avisos);
    if (gas.Exito && Valido(gas.Densidad)) {
      caso.VolMolarCorriente[i] = gas.VolumenMolar;
      caso.CompresibilidadCorriente[i] = gas.Z;
    }
    tomar(gas.Exito ? gas.Densidad : 0.0, caso.DensidadCorriente[i], "la densidad");
    tomar(CalcularViscosidadGasMezcla(T, t.x, p.Tc, p.Pc, p.Vc, p.Zc, p.dipolo, p.w, p.M, p.kappa,
                                      p.Q, defecto[16], defecto[18], avisos),
          caso.ViscosidadCorriente[i], "la viscosidad");
    return;
  }

  if (p.agua >= 0 && t.x[p.agua] >= kFraccionAguaPura && AguaPura(T, pesoMolecular, caso, i))
    return;

  // Liquid: the component densities at T give the component molar volumes V = M/ρ; the
  // stream's molar volume is Σx·V and its density Σx·M / Σx·V, consistent with its molar mass.
  caso.VolMolarCorriente[i] = 0;
  caso.DensidadCorriente[i] = 0;
  bool densidadCompleta = true;
  double volumenMolar = 0;
  for (int k = 0; k < n; ++k) {
    if (p.Tmin[k] <= T && T <= p.Tmax[k]) {
      if (auto pv = PresionVaporAntoine(p.A[k], p.B[k], p.C[k], T)) t.Pv[k] = *pv;
    }
    // Components absent from the stream take no part, so their data cannot fail it.
    if (!(t.x[k] > 0)) continue;
    const double rho = CalcularDensidadLiquido(T, p.Tc[k], P, p.Pc[k], t.Pv[k], p.Zc[k], p.w[k],
                                               p.TRef[k], p.rhoRef[k], defecto[11], avisos);
    if (!Valido(rho) || !Valido(p.M[k])) {
      densidadCompleta = false;
      continue;
    }
    t.rhoL[k] = rho;
    t.V[k] = p.M[k] / rho;
    volumenMolar += t.V[k] * t.x[k];
  }
  if (densidadCompleta && Valido(volumenMolar) && Valido(pesoMolecular)) {
    caso.VolMolarCorriente[i] = volumenMolar;
    caso.DensidadCorriente[i] = pesoMolecular / volumenMolar;
  } else {
    contexto.mensajes.AgregarMensaje(TextoSinEstimacion("la densidad", i));
  }
  tomar(CalcularViscosidadLiquidoMezcla(T, p.Tc, p.Pc, p.Vc, t.x, p.w, p.M, p.Tf, p.VRef, p.TRef,
                                        p.LVB, p.LVC, defecto[17], defecto[19], avisos),
        caso.ViscosidadCorriente[i], "la viscosidad");
  tomar(CalcularTensionSuperficialMezcla(T, t.x, p.Tc, p.Pc, p.Vc, p.Zc, p.w, t.V, p.Tb, t.Pv,
                                         defecto[20], avisos),
        caso.TensionCorriente[i], "la tensión superficial");
  if (!(caso.TensionCorriente[i] > 0)) return;
  // The value stands; the user learns which of its components the method is not meant for.
  const auto metodos = NombresTensionSuperficial();
  const std::string_view metodo =
      defecto[20] >= 0 && defecto[20] < static_cast<int>(metodos.size()) ? metodos[defecto[20]]
                                                                         : std::string_view();
  for (int k = 0; k < n; ++k) {
    if (!(t.x[k] > 0)) continue;
    if (auto advertencia = AdvertenciaAlcanceTension(p.asociacion[k], p.nombre[k]))
      contexto.mensajes.AgregarMensaje(TextoTensionFueraDeAlcance(i, metodo, *advertencia));
  }
}

}  // namespace velumbra
