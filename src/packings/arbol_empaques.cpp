#include "packings/arbol_empaques.h"

#include "app/textos_recurso.h"
#include "database/nombre_tipo.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

std::string Recurso(int numero) {
  const auto texto = TextoRecurso(numero);
  return texto ? std::string(*texto) : std::string();
}

// The rows a group walks: id and name of every material, vendor or generation.
const char* ConsultaElementos(GrupoEmpaques grupo) {
  switch (grupo) {
    case GrupoEmpaques::Material:
      return "select MaterialID as Id, Material as Nombre from Material"
             " order by minusculas(Material), Material, MaterialID";
    case GrupoEmpaques::Proveedor:
      return "select VendorID as Id, Vendor as Nombre from Vendors"
             " order by minusculas(Vendor), Vendor, VendorID";
    default:
      return "select GenerationID as Id, Generation as Nombre from Generations"
             " order by GenerationID";
  }
}

// The distinct types under one item: from the packing table, or for random packings by
// vendor from the vendor links. Table names come from fixed lists; the id is bound.
std::string ConsultaTipos(int16_t empaque, GrupoEmpaques grupo, FamiliaEmpaques familia) {
  const bool aleatorio = empaque == kEmpaqueAleatorio;
  const std::string tabla = aleatorio && grupo == GrupoEmpaques::Proveedor
                                ? TablaVinculosProveedor(familia)
                                : TablaEmpaques(empaque, familia);
  const char* campo = grupo == GrupoEmpaques::Material    ? "MaterialID"
                      : grupo == GrupoEmpaques::Proveedor ? "VendorID"
                                                          : "GenerationID";
  return "select distinct TypeID from " + tabla + " where " + campo +
         " = ? and TypeID is not null order by TypeID";
}

Resultado<std::string> TextoTipo(BaseDatos& base, const Variante& typeId) {
  auto nombre = NombreTipoEmpaque(base, typeId);
  if (!nombre) return nombre.error();
  if (nombre.valor() && nombre.valor()->EsTexto()) return nombre.valor()->Texto();
  return "Tipo " + std::to_string(static_cast<long long>(typeId.Numero().value_or(0)));
}

// Adds the item nodes of one group, each with its types; items without types are left out.
EstadoBaseDatos LlenarGrupo(BaseDatos& base, FamiliaEmpaques familia, NodoEmpaques& grupo) {
  auto elementos = base.AbrirRecordset(ConsultaElementos(grupo.grupo));
  if (!elementos) return elementos.error();
  const std::string consultaTipos = ConsultaTipos(grupo.empaque, grupo.grupo, familia);
  Recordset& rs = elementos.valor();
  for (; !rs.Fin(); rs.MoveNext()) {
    const Variante id = rs.Campo("Id").valor();
    const auto idNumero = id.Numero();
    if (!idNumero) continue;
    NodoEmpaques elemento{ClaseNodo::Elemento,
                          grupo.empaque,
                          grupo.grupo,
                          static_cast<int32_t>(*idNumero),
                          0,
                          rs.Campo("Nombre").valor().Texto(),
                          {}};
    auto tipos = base.AbrirRecordset(consultaTipos, {id});
    if (!tipos) return tipos.error();
    for (Recordset& t = tipos.valor(); !t.Fin(); t.MoveNext()) {
      const Variante typeId = t.Campo("TypeID").valor();
      auto texto = TextoTipo(base, typeId);
      if (!texto) return texto.error();
      elemento.hijos.push_back({ClaseNodo::Tipo,
                                grupo.empaque,
                                grupo.grupo,
                                static_cast<int32_t>(typeId.Numero().value_or(0)),
                                elemento.id,
                                std::move(texto.valor()),
                                {}});
    }
    if (!elemento.hijos.empty()) grupo.hijos.push_back(std::move(elemento));
  }
  return std::nullopt;
}

}  // namespace

Resultado<ArbolEmpaques> GenerarArbolEmpaques(BaseDatos& base, FamiliaEmpaques familia) {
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
    NodoEmpaques raiz{ClaseNodo::Raiz,    r.empaque, GrupoEmpaques::Ninguno, 0, 0,
                      Recurso(r.recurso), {}};
    for (const auto& g : kGrupos) {
      NodoEmpaques grupo{ClaseNodo::Grupo, r.empaque, g.grupo, 0, 0, Recurso(g.recurso), {}};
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
