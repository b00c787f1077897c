#include "simulation/correlaciones_simulacion.h"

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/carga.h"
#include "hydraulics/mojado_minimo.h"

namespace velumbra {

PuntoOperacion PuntoDeOperacion(const ExtremoDiseno& e, const DatosEmpaque& empaque, double A,
                                double D, double retencion) {
  PuntoOperacion p;
  p.QG = e.QG;
  p.QL = e.QL;
  p.WG = e.mG();
  p.WL = e.mL();
  p.uG = e.QG / A;
  p.uL = e.QL / A;
  p.G = p.WG / A;
  p.L = p.WL / A;
  p.P = e.P;
  p.rhoG = e.rhoG;
  p.rhoL = e.rhoL;
  p.muG = e.muG;
  p.muL = e.muL;
  p.sigmaL = e.sigmaL;
  p.ref = e.ref;
  p.A = A;
  p.D = D;
  p.retencion = retencion;
  p.empaque = &empaque;
  return p;
}

CorrelacionesHidraulicas DispatchersHidraulicos() {
  CorrelacionesHidraulicas c;
  c.CaidaPresion = CalcularCaidaPresion;
  c.Retencion = CalcularRetencion;
  c.Inundacion = CalcularInundacion;
  c.Carga = CalcularCarga;
  c.MojadoMinimo = CalcularMojadoMinimo;
  return c;
}

}  // namespace velumbra
