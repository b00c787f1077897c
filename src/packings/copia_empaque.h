#pragma once

#include <array>
#include <optional>
#include <string>

#include "database/base_datos.h"
#include "model/datos_empaque.h"
#include "model/unidades.h"
#include "packings/empaque_usuario.h"
#include "packings/propiedades_empaque.h"

namespace velumbra {

// The user copy of the packing the properties window shows: what its value boxes hold,
// stored as a new user packing beside the shown one, which stays as it is.

// The value boxes of the properties window: each box's text and the number behind it (every
// digit typed or converted) in the current unit of its quantity, as MostrarPropiedades
// writes them and as the window reads them back.
struct CajasEmpaque {
  std::array<ValorCaja, kCajasGeometria> geometria;
  std::array<ValorCaja, kCajasParametro> parametros;
};

// The boxes a record was shown in.
CajasEmpaque CajasDe(const PropiedadesMostradas& mostradas);

// A box of the shown kind that keeps the copy from being made: its text was changed into
// something that is no number (nor empty, nor "-" in a parameter box), or its value was
// changed into one no packing can have (RevisarValorEmpaque). The message names the box's
// caption. Values no box changed are the source's and are not judged here.
struct CajaRechazada {
  bool parametro = false;
  int caja = 0;
  std::string mensaje;
};
std::optional<CajaRechazada> RevisarCajas(const DatosEmpaque& mostrado,
                                          const CajasEmpaque& mostradas,
                                          const CajasEmpaque& actuales);

// The user packing that copies `mostrado`: every field of the record as it was loaded (Notes,
// the sizes in words, the thickness and Size of a structured packing, C5 and the flooding
// range included), then every box whose value differs from what the display put in it, read
// back from the box's unit into its slot (an emptied box or "-" stores null). Named "U-" and
// the shown name; RefID the shown list followed by "#47"; the shown TypeID (no new type);
// the material of the material box when a Material row has exactly that name, else the
// shown one. Notes say it is a user copy of the shown packing (the source's notes tell where
// the source's data came from); a random copy whose diameter or thickness box changed gets
// the size texts of its new sizes (TextoTamanoNominal, `separador`), null for an emptied
// box. The vendors are those of the source row, found by key in `familia`, the family
// the record was read from: the vendor links of a random packing, the VendorID of a
// structured one; none when the family is unknown (a case read from a file). Nothing (an
// empty result) when the record is neither random nor structured.
Resultado<std::optional<EmpaqueUsuario>> ArmarCopiaUsuario(
    BaseDatos& base, const DatosEmpaque& mostrado, FamiliaEmpaques familia,
    const CajasEmpaque& mostradas, const CajasEmpaque& actuales, const TablasUnidades& unidades,
    char separador);

// The notes of a user copy of the packing named `nombre`.
std::string NotasCopiaUsuario(const std::string& nombre);

}  // namespace velumbra
