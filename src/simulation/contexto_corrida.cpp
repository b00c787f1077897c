#include "simulation/contexto_corrida.h"

#include <cmath>

#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/intervalo_medido.h"
#include "model/texto_numero.h"
#include "model/unidades.h"
#include "reports/reglas_valor.h"

namespace velumbra {

namespace {

bool Finito(double v) { return std::isfinite(v); }

EntornoCorrelacion ConFormato(EntornoCorrelacion entorno, const FormatoAvisos& formato) {
  entorno.formato = &formato;
  return entorno;
}

// A value of category q with its unit as a line quotes it: as the results page shows it, or,
// where the page cannot (a value too large or too small for its cell), the number itself in
// the chosen unit, so that a line never quotes "Error" for a value it has.
std::string TextoMagnitud(const TablasUnidades& unidades, char separador, int q, double v) {
  const ValorReporte regla = ReglaNumero(unidades, Conversion::DeCategoria(q), v);
  std::string numero = TextoImpreso(regla, separador);
  if (!regla.EsNumero() && numero == kTextoError)
    if (const auto x = EnUnidadElegida(unidades, Conversion::DeCategoria(q), v); x && Finito(*x))
      numero = FormatoGeneral(RedondeoCifras(*x, 7), Precision::Doble, separador);
  return numero + " " + UnidadElegida(unidades, q);
}

// The largest gas load a pressure-drop design accepts, as the F-factor uG·ρG^0.5 (Pa^0.5):
// twenty times the flooding F-factor of the most open packings. A correlation that reaches its
// target only beyond it (a chart fit far outside its chart, whose pressure drop grows ever more
// slowly with the gas velocity) gives no design. Within it, a design or a capacity outside the
// measured loads (kFactorFMinimo … kFactorFInundacionMaximo, which the flooding and loading
// velocities are held to as well) is kept, with the notice that says so.
constexpr double kFactorFMaximo = 20 * kFactorFInundacionMaximo;

}  // namespace

ContextoCorrida::ContextoCorrida(ContextoAplicacion& contexto, const EntradaCaso& entrada,
                                 const CorrelacionesHidraulicas& correlaciones)
    : ctx(contexto),
      caso(contexto.caso),
      entrada(entrada),
      correlaciones(correlaciones),
      formato{entrada.separador,
              [this](double barPorMetro) {
                // Three digits, as the notice quotes its other values.
                const double v = AMostrado(ctx.unidades, kCatPresionPorLongitud, barPorMetro);
                return (Finito(v) ? TextoTresCifras(v, this->entrada.separador)
                                  : TextoImpreso(
                                        ReglaNumero(ctx.unidades, Conversion::PresionPorLongitud(),
                                                    barPorMetro),
                                        this->entrada.separador)) +
                       " " + UnidadPresionPorLongitud(ctx.unidades);
              }},
      entorno(ConFormato(EntornoDe(contexto), formato)) {}

double ContextoCorrida::CaidaPresionEn(const EntornoCorrelacion& e, double A, int indice,
                                       Ensayo ensayo) const {
  double D = DiametroDeArea(A);
  ExtremoDiseno extremoEnsayo = extremo;
  if (ensayo.columnaEvaluada) {
    D = caso.DiametroCalculo;
    extremoEnsayo.QL = extremo.QL / caso.AreaTransversal * A;
  }
  auto punto = [&](double retencion) {
    return PuntoDeOperacion(extremoEnsayo, caso.Empaque, A, D, retencion);
  };
  double retencion = kSinRetencion;
  if (CaidaPresionConRetencion(indice) && correlaciones.Retencion) {
    retencion = correlaciones.Retencion(e, punto(kSinRetencion), Lista(kListaRetencion));
    if (!Finito(retencion) || retencion < 0) return -1;
  }
  return correlaciones.CaidaPresion(e, punto(retencion), indice);
}

double ContextoCorrida::AreaMinima() const {
  return extremo.QG * std::sqrt(extremo.rhoG) / kFactorFMaximo;
}

std::string ContextoCorrida::TextoLongitud(double v) const {
  return TextoMagnitud(ctx.unidades, entrada.separador, kCatLongitud, v);
}

std::string ContextoCorrida::TextoVelocidad(double v) const {
  return TextoMagnitud(ctx.unidades, entrada.separador, kCatVelocidad, v);
}

}  // namespace velumbra
