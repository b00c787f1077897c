#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/textos_recurso.h"
#include "database/base_datos.h"
#include "model/datos_empaque.h"

namespace velumbra {

// What a node of the packing tree stands for.
enum class ClaseNodo : int8_t {
  Raiz,      // random or structured packings
  Grupo,     // "Material", "Proveedor" or "Generación" under a root
  Elemento,  // one material, vendor or generation that has packings of the root's kind
  Tipo,      // one packing type found there
};

enum class GrupoEmpaques : int8_t { Ninguno, Material, Proveedor, Generacion };

// A node of the packing tree. The list of a type node is chosen by the node's own fields,
// never by its place in the tree.
struct NodoEmpaques {
  ClaseNodo clase = ClaseNodo::Raiz;
  int16_t empaque = 0;  // kEmpaqueAleatorio or kEmpaqueEstructurado: the root above it
  GrupoEmpaques grupo = GrupoEmpaques::Ninguno;
  int32_t id = 0;          // item: MaterialID, VendorID or GenerationID; type: TypeID
  int32_t idElemento = 0;  // type: the id of its item
  std::string texto;
  std::vector<NodoEmpaques> hijos;
};

// The tree of one table family: the random root, then the structured root, each with the
// groups "Material", "Proveedor" and "Generación". Under a group, one node per material
// (by name), vendor (by name) or generation (by number) that has packings of the root's
// kind, and under it one node per type (by TypeID) found there. Random packings reach a
// vendor through their vendor links (with the packing's own type), structured ones through
// their own VendorID, so every type node lists packings. A type is named from Types, else
// from UserTypes; one neither names shows as "Tipo <id>". Built from one query per group.
struct ArbolEmpaques {
  FamiliaEmpaques familia = FamiliaEmpaques::Entregada;
  std::vector<NodoEmpaques> raices;
};

// The roots and groups are named in `idioma`.
Resultado<ArbolEmpaques> GenerarArbolEmpaques(BaseDatos& base, FamiliaEmpaques familia,
                                              Idioma idioma = Idioma::Espanol);

// The first type node in the order the groups are filled: random materials, structured
// materials, random vendors, structured vendors, random generations, structured
// generations. nullptr when the family has no packing at all.
const NodoEmpaques* PrimerNodoTipo(const ArbolEmpaques& arbol);

}  // namespace velumbra
