#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "model/texto_numero.h"
#include "simulation/entrada_caso.h"
#include "simulation/simulacion.h"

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

}  // namespace velumbra
