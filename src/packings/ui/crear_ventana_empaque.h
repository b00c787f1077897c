#pragma once

#include <QWidget>

#include "packings/ui/marco_empaques.h"
#include "widgets/colocacion.h"

namespace velumbra {

struct ContextoAplicacion;

// Where a packing window opens: centred on the frame's screen (its designed place), or over
// the frame (a window given no place of its own).
enum class LugarVentanaEmpaque { kCentroPantalla, kSobreMarco };

// Makes a packing window over the frame, started and placed; null when it could not start (the
// user has been told and nothing is left open).
template <typename Ventana>
Ventana* CrearVentanaEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco,
                             LugarVentanaEmpaque lugar) {
  auto* ventana = new Ventana(contexto, marco);
  if (!ventana->Iniciar()) {
    delete ventana;
    return nullptr;
  }
  ventana->adjustSize();
  if (lugar == LugarVentanaEmpaque::kSobreMarco)
    CentrarSobre(*ventana, *marco.VentanaMarco());
  else
    CentrarEnPantalla(*ventana, marco.VentanaMarco()->screen());
  return ventana;
}

}  // namespace velumbra
