#pragma once

#include <optional>

#include "database/base_datos.h"
#include "model/variante.h"

namespace velumbra {

// The name of a packing type. Types holds the shipped types and UserTypes those of the
// packings the user added, numbered apart (from 10001), so one id names one type; Types is
// asked first. Nothing when neither table has the id; the name itself may be null.
Resultado<std::optional<Variante>> NombreTipoEmpaque(BaseDatos& base, const Variante& typeId);

}  // namespace velumbra
