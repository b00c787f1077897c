#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/base_datos.h"
#include "model/unidades.h"
#include "packings/empaque_usuario.h"
#include "packings/propiedades_empaque.h"

namespace velumbra {

// What the new-packing window lists and stores.

// An item of a lookup list: the row's key and its text (a null text is empty). Every list
// item carries its key, so a table whose keys have gaps is still stored right.
struct FilaLista {
  int32_t id = 0;
  std::string texto;
};

enum class ListaBusqueda { Clases, Generaciones, Materiales, Proveedores };

// The rows of Clases, Generations, Material or Vendors (short names) in key order.
Resultado<std::vector<FilaLista>> LeerLista(BaseDatos& base, ListaBusqueda lista);

// The vendor with this key; nothing when Vendors has no such row.
Resultado<std::optional<Proveedor>> LeerProveedor(BaseDatos& base, int32_t vendorId);

// Boxes of the window: geometry Text1(0..6) random and Text1(11..17) structured; the
// parameter boxes txtparam(0..14).
inline constexpr int kCajasNuevoGeometria = 18;
inline constexpr int kCajasNuevoParametro = 15;

// Whether a packing of kind `tipo` stores parameter box `caja`: the Bravo et al. boxes (6 to 11)
// belong to structured packings only.
bool ParametroDelTipo(int caja, int16_t tipo);

// The window's entries, read from its controls.
struct EntradasNuevoEmpaque {
  std::string nombre;
  int16_t tipo = 1;  // 1 random ("Al azar"), 2 structured ("Estructurado")
  // The keys of the chosen class, generation, material; 0 when none is chosen (stored null).
  int32_t ClassID = 0, GenerationID = 0, MaterialID = 0;
  // Geometry boxes in internal units (m, 1/m, kg/m³, pieces per m³; fractions and degrees as
  // typed); nothing for an empty box.
  std::array<std::optional<double>, kCajasNuevoGeometria> geometria;
  // Parameter boxes as typed, the packing factors (0 and 1) in the case's current
  // inverse-length unit; nothing for an empty box or "-".
  std::array<std::optional<double>, kCajasNuevoParametro> parametros;
  // "Nuevo" checked: the typed vendor. Otherwise the chosen vendor's key (0 for none).
  std::optional<ProveedorNuevo> proveedorNuevo;
  int32_t VendorID = 0;
};

// A value no packing can have, for the record slot it goes to: a size, specific area,
// density or count per volume at or below 0, a void fraction outside (0, 1). The message
// names the field by its caption; nothing when the value can be stored.
std::optional<std::string> RevisarValorEmpaque(int ranura, double valor);

// The first entry that keeps the packing from being stored: the name, the interfacial area
// and the void fraction of the chosen kind (required), a geometry value no packing can have
// (RevisarValorEmpaque), a parameter of the kind at or below 0 (every packing factor and
// constant the correlations take is positive), the short name of a new vendor. The message
// names the field by its caption; `caja` is the geometry box for Geometria, the parameter box
// for Parametro. Nothing when it can be stored.
struct FaltaNuevoEmpaque {
  enum class Campo { Nombre, Geometria, Parametro, NombreCorto };
  Campo campo;
  int caja = -1;
  std::string mensaje;
};
std::optional<FaltaNuevoEmpaque> RevisarNuevoEmpaque(const EntradasNuevoEmpaque& entradas);

// The user packing the entries describe: a type of its own named like the packing, RefID
// "#47", the packing factors from the current inverse-length unit to 1/ft, the boxes of the
// chosen kind only (sizes stay in m; the insert stores random sizes in mm). A random packing
// with a nominal diameter gets its nominal-size text (TextoTamanoNominal, `separador` as its
// decimal separator), as the explorer lists it.
EmpaqueUsuario ArmarNuevoEmpaque(const EntradasNuevoEmpaque& entradas,
                                 const TablasUnidades& unidades, char separador);

// The messages of the window.
std::string MensajeCampoNoNumero(const std::string& caption);
std::string MensajeEmpaqueIncluido(const std::string& nombre);

}  // namespace velumbra
