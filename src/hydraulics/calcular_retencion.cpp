#include "hydraulics/calcular_retencion.h"

#include <optional>

#include "hydraulics/avisos.h"
#include "hydraulics/retencion.h"
#include "neural/correlaciones_red.h"

namespace velumbra {

namespace {

// The entry's value as its correlation gives it; CalcularRetencion checks it.
double RetencionDeEntrada(ContextoAplicacion& contexto, double uL, double uG, double rhoL,
                          double rhoG, double muL, double muG, double muW, double sigmaL,
                          int indice) {
  auto finito = [&](double v) { return ResultadoFinito(contexto, v); };

  switch (indice) {
    case kRetMersmannDeixler: {
      auto e = LeerParametro(contexto, kEmpPorosidad, kAvisoPorosidad);
      if (!e) return kFallo;
      auto a = LeerParametro(contexto, kEmpArea, kAvisoArea);
      if (!a) return kFallo;
      return finito(RetencionMersmannDeixler(contexto, uL, *a, *e, rhoL, muL, sigmaL));
    }
    case kRetBuchanan: {
      auto d = LeerParametro(contexto, kEmpTamano, kAvisoDiametroParticula, Canal::kCaja);
      if (!d) return kFallo;
      return ResultadoExplicito(contexto, RetencionBuchanan(uL, rhoL, muL, *d));
    }
    case kRetStichlmair: {
      auto e = LeerParametro(contexto, kEmpPorosidad, kAvisoPorosidad);
      if (!e) return kFallo;
      auto a = LeerParametro(contexto, kEmpArea, kAvisoArea);
      if (!a) return kFallo;
      return ResultadoExplicito(contexto, RetencionStichlmair(uL, *a, *e));
    }
    case kRetMiyahara: {
      auto d = LeerParametro(contexto, kEmpTamano, kAvisoDiametroParticula);
      if (!d) return kFallo;
      auto e = LeerParametro(contexto, kEmpPorosidad, kAvisoPorosidad);
      if (!e) return kFallo;
      return ResultadoExplicito(contexto, RetencionMiyahara(uL, rhoL, muL, muW, sigmaL, *d, *e));
    }
    case kRetEngel: {
      auto a = LeerParametro(contexto, kEmpArea, kAvisoArea);
      if (!a) return kFallo;
      return ResultadoExplicito(contexto, RetencionEngel(uL, rhoL, muL, sigmaL, *a));
    }
    case kRetBillet: {
      auto a = LeerParametro(contexto, kEmpArea, kAvisoArea);
      if (!a) return kFallo;
      auto e = LeerParametro(contexto, kEmpPorosidad, kAvisoPorosidad);
      if (!e) return kFallo;
      auto cp = LeerParametro(contexto, kEmpBSCL1, kAvisoBilletPresion);
      if (!cp) return kFallo;
      // A missing holdup constant is no stop: the holdup below loading is used.
      auto ch = LeerParametro(contexto, kEmpBSCL2, kAvisoBilletRetencion);
      return RetencionBillet(contexto, uG, uL, rhoG, rhoL, muG, muL, *a, *e,
                             contexto.caso.DiametroCalculo, ch.value_or(0.0), *cp);
    }
    case kRetPiche: {
      auto a = LeerParametro(contexto, kEmpArea, kAvisoArea);
      if (!a) return kFallo;
      auto e = LeerParametro(contexto, kEmpPorosidad, kAvisoPorosidad);
      if (!e) return kFallo;
      double resultado = 0;
      CalcularRetencionPiche(contexto, rhoL, muL, sigmaL, uL * rhoL, rhoG, muG, uG * rhoG, *e, *a,
                             resultado);
      return finito(resultado);
    }
    default:
      return 0;
  }
}

}  // namespace

double CalcularRetencion(ContextoAplicacion& contexto, double uL, double uG, double rhoL,
                         double rhoG, double muL, double muG, double muW, double sigmaL,
                         int indice) {
  if (indice < kRetMersmannDeixler || indice > kRetPiche) return 0;
  // Miyahara scales the static holdup by μL/μW: no water viscosity, no holdup.
  if (indice == kRetMiyahara && !ReferenciasValidas(contexto, {muW})) return kFallo;
  const double h = RetencionDeEntrada(contexto, uL, uG, rhoL, rhoG, muL, muG, muW, sigmaL, indice);
  return ResultadoMagnitud(contexto, h, Positivo(uL), kAvisoFueraDeIntervalo);
}

}  // namespace velumbra
