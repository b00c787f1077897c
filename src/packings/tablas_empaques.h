#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "database/base_datos.h"
#include "model/datos_empaque.h"

namespace velumbra {

// Packing kind, slot 0 of the packing record.
enum TipoEmpaque : int16_t { kEmpaqueAleatorio = 1, kEmpaqueEstructurado = 2 };

// The packing tables of the family that element 1 of the switches chooses: the shipped
// tables (true) or the user tables (false). Read anew at every query.
const char* TablaEmpaques(int16_t tipo, const std::array<bool, 3>& usarBaseOriginal);
const char* TablaVinculosProveedor(const std::array<bool, 3>& usarBaseOriginal);
// The family element 1 chooses, and the tables of a family a row or a record was read from
// (the unknown family reads as the shipped one).
FamiliaEmpaques FamiliaEnUso(const std::array<bool, 3>& usarBaseOriginal);
const char* TablaEmpaques(int16_t tipo, FamiliaEmpaques familia);
const char* TablaVinculosProveedor(FamiliaEmpaques familia);
// The key field of a packing table: RandomID or StructID2.
const char* CampoClaveEmpaque(int16_t tipo);

// The packing code: RandomID (below 1000) for a random packing, 1000 + StructID2 for a
// structured one; 1000 and codes below 1 name no packing.
inline constexpr int kBaseCodigoEstructurado = 1000;
struct CodigoEmpaque {
  int16_t tipo = 0;
  int32_t id = 0;
};
std::optional<CodigoEmpaque> DecodificarCodigo(int codigo);
int CodificarEmpaque(int16_t tipo, int32_t id);

// The nominal-size text of a random packing (Size1En), as the explorer lists it: the size in
// millimetres in its shortest form, "25 mm", "50.8 mm" (`separador` the decimal separator).
// Empty for a size that is no finite positive number.
std::string TextoTamanoNominal(double metros, char separador);

// The row of the packing a code names, in the family in force (all fields).
Resultado<Recordset> AbrirEmpaque(BaseDatos& base, int codigo,
                                  const std::array<bool, 3>& usarBaseOriginal);
// The same in the tables of a given family.
Resultado<Recordset> AbrirEmpaque(BaseDatos& base, int codigo, FamiliaEmpaques familia);

// The picture a packing shows: its own ImageID when it has one, else the ImageID a packing
// of the same kind and type carries (the shipped table first, then the user table), so a
// user packing takes its type's picture; null when none has one (the default picture).
Resultado<Variante> ImagenEmpaque(BaseDatos& base, int16_t tipo, const Variante& imageId,
                                  const Variante& typeId);

// Loads the packing a code names into a record: slot 0 gets the kind, the rest as
// CargarEmpaque fills them. On any failure the record is left as it was.
EstadoBaseDatos CargarEmpaquePorCodigo(BaseDatos& base, int codigo,
                                       const std::array<bool, 3>& usarBaseOriginal,
                                       DatosEmpaque& registro);
EstadoBaseDatos CargarEmpaquePorCodigo(BaseDatos& base, int codigo, FamiliaEmpaques familia,
                                       DatosEmpaque& registro);

}  // namespace velumbra
