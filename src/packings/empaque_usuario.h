#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/base_datos.h"
#include "model/datos_empaque.h"

namespace velumbra {

// The one writer of user packings: the new-packing window and the user copy of the
// properties window both store through InsertarEmpaqueUsuario.
//
// A new packing (ArmarNuevoEmpaque) asks for a type of its own (tipoNuevo = its name) and
// names its one vendor (a list key, or a typed new vendor). A user copy starts from the
// whole shown record, so nothing the boxes do not show is lost (C5, RangFmin, RangFmax,
// Size1En, Notes, Thickness ...), with the edited values in place, its own name ("U-" ...)
// and RefID (... "#47") already in slots 2 and 31; it leaves tipoNuevo empty, so slot 3
// keeps the source's TypeID, and passes the source packing's vendor keys in `proveedores`
// (its link rows for a random packing, its VendorID for a structured one; none for a case
// read from a file).

// A refusal before anything is written (a packing without name, a new vendor without short
// name, a value that is no finite number, a key past what the tables can hold). The
// description says what is wrong.
inline constexpr int kErrEmpaqueRechazado = 3314;

// A vendor the user typed: the texts of a new Vendors row, as typed (the short name is
// required).
struct ProveedorNuevo {
  std::string corto, nombre, direccion, web, correo, telefono, fax;
};

// A user packing to store.
struct EmpaqueUsuario {
  // The packing record as CargarEmpaque fills it, in internal units: sizes in m (the random
  // sizes are stored in mm), the packing factors in 1/ft. Slot 0 is the kind (1 random, 2
  // structured); slot 2 the name; slot 3 the TypeID, used when no new type is asked for;
  // slots 5, 7 and 8 the class, material and generation keys; the value slots of the kind;
  // 31 RefID, 32 Notes, 33 ImageID. Slot 1 (the key, given by the database) and the name
  // slots 4, 6, 9 and 11 are not stored. A slot that is null, never set or empty text
  // stores null; a numeric slot must hold a finite number or nothing, a text slot a text.
  DatosEmpaque registro;
  // Structured only, fields that no record slot holds; nothing stores null.
  std::optional<double> Dequiv, RangCmin, RangCmax;

  // The type. Given: a new UserTypes row of this name, its TypeID chosen inside the
  // transaction above every id of Types and UserTypes (and above 10000, where user types
  // start), so the type lookups name it. Not given: the record's TypeID is stored as it is
  // (a copy keeps its source's type and must have one in slot 3).
  std::optional<std::string> tipoNuevo;

  // The vendors. Given: a new Vendors row from these texts, which becomes the packing's only
  // vendor. Otherwise the vendor keys
  // in `proveedores`, as the caller found them (a list item's key, or the source packing's
  // links). A random packing gets one UserVendorsType row per vendor (TypeID the packing's
  // type); a structured one stores the first as its VendorID (null when there is none).
  std::optional<ProveedorNuevo> proveedorNuevo;
  std::vector<int32_t> proveedores;
};

// What was stored.
struct EmpaqueInsertado {
  int32_t id = 0;                    // RandomID or StructID2 of the user table
  int codigo = 0;                    // the packing code (CodificarEmpaque)
  int32_t TypeID = 0;                // the packing's type, new or kept
  std::vector<int32_t> proveedores;  // the vendor keys linked or stored
};

// Whether the user table of the kind (UserRandom or UserStructured) already holds a packing
// of this name, blanks around it ignored; and the question asked before a second one of the
// same name is stored.
Resultado<bool> ExisteEmpaqueUsuario(BaseDatos& base, int16_t tipo, const std::string& nombre);
std::string PreguntaEmpaqueRepetido(const std::string& nombre);

// Stores a user packing in one transaction: the new vendor (if any), the new UserTypes row
// (if asked for), the UserRandom or UserStructured row and, for a random packing, its
// UserVendorsType rows. The record is checked first; on any refusal or engine failure
// nothing is stored (no vendor, type, packing or link row) and the error says why. A random
// packing whose RandomID would reach 1000 (the codes of structured packings) is refused, and
// so is a structured one whose code would pass 16 bits.
Resultado<EmpaqueInsertado> InsertarEmpaqueUsuario(BaseDatos& base, const EmpaqueUsuario& empaque);

}  // namespace velumbra
