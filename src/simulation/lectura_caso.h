#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "model/ascii.h"
#include "model/texto_numero.h"
#include "simulation/entrada_caso.h"
#include "simulation/simulacion.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

// The reading stage of a run: the window's texts into the case in internal units (the
// configured units and the regional number form), with the checks that stop a run. Each box's
// text is read once: its form and its number come from the same reading.
class LecturaCaso {
 public:
  LecturaCaso(ContextoAplicacion& contexto, const EntradaCaso& entrada);

  // Reads the inputs into the case; with `detenerse`, stops at the first check that fails
  // and gives the run's end. Without it (a save's reading), the values the design boxes only
  // show are taken whatever the mode.
  std::optional<EstadoSimulacion> Leer(bool detenerse);
  // The packed-height box, read after the hydraulics: in a run, a value that does not fit, or
  // a negative one, is listed and the case keeps its height; a save takes any value that fits
  // a double.
  void LeerAltura();
  // Every stream value read or derived so far fits a double, or its stream and quantity are
  // named (once each) and the value goes back to 0, so the case never holds an infinity.
  bool Desbordes();

 private:
  // What a stream box (quantity, stream) or a design box holds, read once.
  const NumeroLeido& Dato(int cantidad, int corriente) const {
    return datos_[cantidad * kNumCorrientes + corriente];
  }
  const NumeroLeido& Diseno(int caja) const { return diseno_[caja]; }
  // A number typed in the chosen unit of a category, in the internal unit.
  double Interno(int categoria, double mostrado) const;
  void Mensaje(const std::string& texto) { ctx_.mensajes.AgregarMensaje(texto); }
  void Caja(const std::string& texto) { ctx_.notificador.Mostrar(texto, kTituloAplicacion); }

  std::optional<double> Convertido(int cantidad, int corriente, int categoria, const char* dato);
  bool TextosNoNumericos();
  void LeerCorrientes();
  bool ValoresNegativos(bool flujos);
  // A stream asks for estimation while the case has no substance from the database: listed.
  bool SinComponentesParaEstimar();
  void LeerFlujos();
  std::optional<EstadoSimulacion> LeerDiseno();
  void RetenidosDeDiseno();

  ContextoAplicacion& ctx_;
  ModeloCaso& caso_;
  const EntradaCaso& entrada_;
  std::array<NumeroLeido, kNumDatosCorriente * kNumCorrientes> datos_;
  std::array<NumeroLeido, 3> diseno_;
  std::vector<std::string> desbordes_;  // values that do not fit a double, named
  bool detenerse_ = true;               // a run's reading, not a save's
};

// The reading's texts.
inline constexpr const char* kTextoSinDatosDiseno =
    "No se han especificado los suficientes datos para iniciar la simulación.\r"
    "Es necesario indicar las dimensiones de la columna o especificar un criterio de diseño";
inline constexpr const char* kTextoCriterioInvalido =
    "El criterio de diseño especificado es invalido, verifique el valor entrado:";
inline constexpr const char* kTextoDiametroInvalido =
    "El diámetro indicado es invalido, verifique el valor entrado: ";
// "Valor negativo de <dato> en la corriente <nombre>".
inline std::string TextoValorNegativo(const std::string& dato, int corriente) {
  return "Valor negativo de " + dato + " en la corriente " + kNombreCorriente[corriente];
}
// "Valor demasiado grande de <dato> en la corriente <nombre>": a typed value that does not
// fit a double once in internal units, or a value the run derives from it that does not.
inline std::string TextoValorDesbordado(const std::string& dato, int corriente) {
  return "Valor demasiado grande de " + dato + " en la corriente " + kNombreCorriente[corriente];
}
// "<Dato> de la corriente <nombre> no es un número: <texto>" for a box whose text the run
// cannot read.
inline std::string TextoNoNumero(const std::string& dato, int corriente, const std::string& texto) {
  std::string d = dato;
  if (!d.empty()) d[0] = MayusculaAscii(d[0]);
  return d + " de la corriente " + kNombreCorriente[corriente] + " no es un número: " + texto;
}
// The same for a design box ("el criterio de diseño", "el diámetro", "la altura del empaque").
inline std::string TextoNoNumeroDiseno(const std::string& dato, const std::string& texto) {
  std::string d = dato;
  if (!d.empty()) d[0] = MayusculaAscii(d[0]);
  return d + " no es un número: " + texto;
}
inline constexpr const char* kTextoAlturaDesbordada =
    "Valor demasiado grande de la altura del empaque";
// A stream whose estimation is asked for without composition, pressure or temperature.
inline std::string TextoSinDatosEstimacion(int corriente) {
  return std::string("Faltan la composición, la presión o la temperatura de la corriente ") +
         kNombreCorriente[corriente] + " para estimar sus propiedades";
}
// A stream asks for its properties to be estimated while the case has no substance from the
// database (after "No se ha seleccionado ningún componente de la base de datos").
inline std::string TextoEstimacionSinComponentes(int corriente) {
  return std::string("Sin componentes no se pueden estimar las propiedades de la corriente ") +
         kNombreCorriente[corriente];
}

}  // namespace velumbra
