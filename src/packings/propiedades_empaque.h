#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/base_datos.h"
#include "model/datos_empaque.h"
#include "model/unidades.h"
#include "packings/cajas_propiedades.h"

namespace velumbra {

// What one value box of the packing properties window shows: its text, and the number behind
// it in the box's unit (the current unit of its category) with every digit it has, so a box
// can hand back the value itself rather than the rounded text.
struct ValorCaja {
  std::string texto;
  std::optional<double> valor;
};

// Boxes of the window: the geometry boxes Text1(0..17) (0-7 random, 10-17 structured; 1 and
// 10 the material name) and the parameter boxes txtparam(0..14).
inline constexpr int kCajasGeometria = 18;
inline constexpr int kCajasParametro = 15;
// The captions beside the parameter boxes, for the messages that name them.
inline constexpr std::array<const char*, kCajasParametro> kCaptionParametro = {
    "Factor GDPC",          "Factor Seco (Robbins)", "Punto de Inundación",  "Punto de Carga",
    "Caída de Presión",     "Retención de Líquido",  "Diámetro Equivalente", "Constante de Empaque",
    "Mínimo en Inundación", "Máximo en Inundación",  "Mínima Carga",         "Máxima Carga",
    "Constante 1",          "Constante 2",           "Constante 3",
};

// A packing record as the properties window shows it. Values with a unit are in the case's
// current unit of their category; the packing factors, held in 1/ft, in the current
// inverse-length unit. A missing geometry value is an empty box, a missing parameter "-"; a
// stored 0 is the number 0.
struct PropiedadesMostradas {
  std::string nombre;
  // Decided by slot 0 alone: 1 random, 2 structured, anything else neither frame.
  int16_t tipo = 0;
  std::array<ValorCaja, kCajasGeometria> geometria;
  std::array<ValorCaja, kCajasParametro> parametros;
  // The reference codes of RefID: the two characters after each "#" (a trailing group of
  // one or two counts).
  std::vector<std::string> referencias;
};

PropiedadesMostradas MostrarPropiedades(const DatosEmpaque& empaque, const TablasUnidades& unidades,
                                        char separador);

// The reference codes of a RefID text: group i is the (at most) two characters from position
// 3i + 1 (0-based), for round(length / 3) groups.
std::vector<std::string> CodigosReferencia(const std::string& refId);

// The citation of each code, in order; a code without a row in References (or not a number)
// shows as the code itself.
Resultado<std::vector<std::string>> TextosReferencias(BaseDatos& base,
                                                      const std::vector<std::string>& codigos);

// A vendor of the vendor panel: its key and the seven fields it shows (null fields empty).
struct Proveedor {
  int id = 0;
  std::string corto, nombre, direccion, web, correo, telefono, fax;
};

// The vendor of the recordset's current row (a row of Vendors).
Proveedor ProveedorDeFila(const Recordset& fila);

// The vendors of a packing record, by key: through the link table of its family for a random
// packing, its own VendorID for a structured one (slot 0 decides). None for another kind or
// a record without a key.
Resultado<std::vector<Proveedor>> ProveedoresDeEmpaque(BaseDatos& base, const DatosEmpaque& empaque,
                                                       FamiliaEmpaques familia);

// An entry of the properties window's packing list: a packing's name with its key, kind and
// table family. The two section headers have kind 0.
struct EntradaListaEmpaques {
  std::string texto;
  int16_t tipo = 0;
  int32_t id = 0;
  FamiliaEmpaques familia = FamiliaEmpaques::Desconocida;
};

// "-Aleatorios-", the random packings by RandomID, "-Estructurados-", the structured ones by
// StructID2, of one family. Random keys of 1000 and more are left out (they are no random
// packing code).
Resultado<std::vector<EntradaListaEmpaques>> ListaPropiedadesEmpaques(BaseDatos& base,
                                                                      FamiliaEmpaques familia);

}  // namespace velumbra
