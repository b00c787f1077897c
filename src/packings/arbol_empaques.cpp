#include "packings/arbol_empaques.h"

#include <cstdint>

#include "app/textos_recurso.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

// One query per group gives its items with their types, in the tree's order: materials and
// vendors by name, generations by number, the types of an item by TypeID. An item without
// types gives no row. A type is named from Types, else UserTypes (the two are numbered
// apart). Random packings reach a vendor through their links, with the type of the packing
// itself, and only keys that make a packing code count, so every type node lists the
// packings its list shows. Table names come from fixed lists.
std::string ConsultaGrupo(int16_t empaque, GrupoEmpaques grupo, FamiliaEmpaques familia) {
  const std::string tabla = TablaEmpaques(empaque, familia);
  std::string elementos, id, nombre, orden, tipos;
  switch (grupo) {
    case GrupoEmpaques::Material:
      elementos = "Material", id = "MaterialID", nombre = "Material";
      orden = "minusculas(e.Material), e.Material, e.MaterialID";
      break;
    case GrupoEmpaques::Proveedor:
      elementos = "Vendors", id = "VendorID", nombre = "Vendor";
      orden = "minusculas(e.Vendor), e.Vendor, e.VendorID";
      break;
    default:
      elementos = "Generations", id = "GenerationID", nombre = "Generation";
      orden = "e.GenerationID";
      break;
  }
  // Only the keys that make a packing code, as the lists show no other.
  const std::string clave = CampoClaveEmpaque(empaque);
  const std::string codigos =
      " and p." + clave + " between 1 and " +
      std::to_string(empaque == kEmpaqueAleatorio ? kBaseCodigoEstructurado - 1
                                                  : INT16_MAX - kBaseCodigoEstructurado);
  if (empaque == kEmpaqueAleatorio && grupo == GrupoEmpaques::Proveedor)
    tipos = std::string("select distinct l.VendorID as Elemento, p.TypeID as TypeID from ") +
            TablaVinculosProveedor(familia) + " l join " + tabla + " p on p." + clave +
            " = l.PackingID where p.TypeID is not null" + codigos;
  else
    tipos = "select distinct p." + id + " as Elemento, p.TypeID as TypeID from " + tabla +
            " p where p.TypeID is not null" + codigos;
  return "select e." + id + " as Id, e." + nombre +
         " as Nombre, t.TypeID as TypeID,"
         " case when exists (select 1 from Types where TypeID = t.TypeID)"
         " then (select Type from Types where TypeID = t.TypeID)"
         " else (select Type from UserTypes where TypeID = t.TypeID) end as Tipo"
         " from " + elementos + " e join (" + tipos + ") t on t.Elemento = e." + id +
         " order by " + orden + ", t.TypeID";
}

std::string TextoTipo(const Variante& typeId, const Variante& nombre) {
  if (nombre.EsTexto()) return nombre.Texto();
  return "Tipo " + std::to_string(static_cast<long long>(typeId.Numero().value_or(0)));
}

// Adds the item nodes of one group, each with its types, from one pass over its query.
EstadoBaseDatos LlenarGrupo(BaseDatos& base, FamiliaEmpaques familia, NodoEmpaques& grupo) {
  auto filas = base.AbrirRecordset(ConsultaGrupo(grupo.empaque, grupo.grupo, familia));
  if (!filas) return filas.error();
  for (Recordset& rs = filas.valor(); !rs.Fin(); rs.MoveNext()) {
    auto campo = [&rs](const char* nombre) {
      auto v = rs.Campo(nombre);
      return v ? std::move(v.valor()) : Variante();
    };
    const auto idNumero = campo("Id").Numero();
    if (!idNumero) continue;
    const auto id = static_cast<int32_t>(*idNumero);
    if (grupo.hijos.empty() || grupo.hijos.back().id != id) {
      grupo.hijos.push_back({ClaseNodo::Elemento, grupo.empaque, grupo.grupo, id, 0,
                             campo("Nombre").Texto(), {}});
    }
    const Variante typeId = campo("TypeID");
    grupo.hijos.back().hijos.push_back({ClaseNodo::Tipo,
                                        grupo.empaque,
                                        grupo.grupo,
                                        static_cast<int32_t>(typeId.Numero().value_or(0)),
                                        id,
                                        TextoTipo(typeId, campo("Tipo")),
                                        {}});
  }
  return std::nullopt;
}

}  // namespace

Resultado<ArbolEmpaques> GenerarArbolEmpaques(BaseDatos& base, FamiliaEmpaques familia,
                                              Idioma idioma) {
  ArbolEmpaques arbol;
  arbol.familia = familia;
  constexpr struct {
    int16_t empaque;
    int recurso;
  } kRaices[] = {{kEmpaqueAleatorio, 1125}, {kEmpaqueEstructurado, 1126}};
  constexpr struct {
    GrupoEmpaques grupo;
    int recurso;
  } kGrupos[] = {{GrupoEmpaques::Material, 1127},
                 {GrupoEmpaques::Proveedor, 1128},
                 {GrupoEmpaques::Generacion, 1129}};
  for (const auto& r : kRaices) {
    NodoEmpaques raiz{ClaseNodo::Raiz, r.empaque, GrupoEmpaques::Ninguno, 0, 0,
                      TextoRecursoOVacio(r.recurso, idioma), {}};
    for (const auto& g : kGrupos) {
      NodoEmpaques grupo{ClaseNodo::Grupo, r.empaque, g.grupo, 0, 0,
                         TextoRecursoOVacio(g.recurso, idioma), {}};
      if (auto error = LlenarGrupo(base, familia, grupo)) return *error;
      raiz.hijos.push_back(std::move(grupo));
    }
    arbol.raices.push_back(std::move(raiz));
  }
  return arbol;
}

const NodoEmpaques* PrimerNodoTipo(const ArbolEmpaques& arbol) {
  // The groups are filled material, vendor, generation, each for both roots in turn.
  for (std::size_t g = 0; g < 3; ++g) {
    for (const NodoEmpaques& raiz : arbol.raices) {
      if (g >= raiz.hijos.size()) continue;
      for (const NodoEmpaques& elemento : raiz.hijos[g].hijos)
        if (!elemento.hijos.empty()) return &elemento.hijos.front();
    }
  }
  return nullptr;
}

}  // namespace velumbra
