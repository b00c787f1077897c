#include "packings/lista_empaques.h"

#include <cstdlib>
#include <optional>
#include <type_traits>
#include <variant>

#include "app/textos_recurso.h"
#include "model/texto_numero.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

std::string Recurso(int numero) {
  const auto texto = TextoRecurso(numero);
  return texto ? std::string(*texto) : std::string();
}

// The name in a lookup table by its key; "" for a null key or a key without its row.
Resultado<std::string> BuscarNombre(BaseDatos& base, const char* sql, const Variante& id) {
  if (!id.EsNumero()) return std::string();
  auto rs = base.AbrirRecordset(sql, {id});
  if (!rs) return rs.error();
  if (rs.valor().Fin()) return std::string();
  auto nombre = rs.valor().Campo("Nombre");
  if (!nombre) return nombre.error();
  return nombre.valor().Texto();
}

constexpr const char* kSqlProveedor = "select Vendor as Nombre from Vendors where VendorID = ?";
constexpr const char* kSqlMaterial = "select Material as Nombre from Material where MaterialID = ?";

}  // namespace

ConsultaListaEmpaques ConsultaDeNodo(const NodoEmpaques& tipo, FamiliaEmpaques familia) {
  return {tipo.empaque, tipo.grupo, tipo.idElemento, tipo.id, familia};
}

std::string TextoCelda(const Variante& valor, char separador) {
  return std::visit(
      [separador](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<T, float>) {
          return FormatoGeneral(v, Precision::Simple, separador);
        } else if constexpr (std::is_same_v<T, double>) {
          return FormatoGeneral(v, Precision::Doble, separador);
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "Verdadero" : "Falso";
        } else {
          return std::string();
        }
      },
      valor.valor());
}

Resultado<ListaEmpaques> LlenarListaEmpaques(BaseDatos& base, const ConsultaListaEmpaques& c,
                                             char separador) {
  const bool aleatorio = c.empaque == kEmpaqueAleatorio;
  const bool porMaterial = c.grupo == GrupoEmpaques::Material;
  const bool porProveedor = c.grupo == GrupoEmpaques::Proveedor;

  ListaEmpaques lista;
  const double ancho = aleatorio ? 2.0 / 12.0 : 2.0 / 9.0;
  lista.columnas.push_back({Recurso(1091), 0.9 / 3.0, AlineacionColumna::Izquierda});
  lista.columnas.push_back({Recurso(porMaterial ? 1128 : 1127), ancho, AlineacionColumna::Centro});
  if (aleatorio) lista.columnas.push_back({Recurso(1132), ancho, AlineacionColumna::Centro});
  lista.columnas.push_back({Recurso(1133), ancho, AlineacionColumna::Centro});
  lista.columnas.push_back({Recurso(1134), ancho, AlineacionColumna::Izquierda});

  // Table and field names come from fixed lists; the type and the item are bound.
  const std::string tabla = TablaEmpaques(c.empaque, c.familia);
  const char* clave = CampoClaveEmpaque(c.empaque);
  std::string sql = "select * from " + tabla + " where TypeID = ?";
  std::vector<Variante> parametros{Variante(c.idTipo)};
  if (!(aleatorio && porProveedor)) {
    sql += porMaterial    ? " and MaterialID = ?"
           : porProveedor ? " and VendorID = ?"
                          : " and GenerationID = ?";
    parametros.emplace_back(c.idElemento);
  }
  if (c.grupo == GrupoEmpaques::Generacion)
    sql += std::string(" order by MaterialID, Name, ") + clave;
  else if (aleatorio && porProveedor)
    sql += std::string(" order by ") + clave;
  else
    sql += std::string(" order by Name, ") + clave;

  auto empaques = base.AbrirRecordset(sql, parametros);
  if (!empaques) return empaques.error();

  // Random packings by material or vendor: one row per vendor link, in the order stored.
  const std::string vinculos = std::string("select VendorID from ") +
                               TablaVinculosProveedor(c.familia) + " where PackingID = ?" +
                               (porProveedor ? " and VendorID = ?" : "") + " order by rowid";
  const bool porVinculo = aleatorio && (porMaterial || porProveedor);

  for (Recordset& rs = empaques.valor(); !rs.Fin(); rs.MoveNext()) {
    auto campo = [&rs](const char* nombre) {
      auto v = rs.Campo(nombre);
      return v ? v.valor() : Variante();
    };
    const auto id = campo(clave).Numero();
    if (!id) continue;
    const int codigo = CodificarEmpaque(c.empaque, static_cast<int32_t>(*id));
    // A key that gives no valid code (a random key from 1000 up) could only load another
    // packing; such a row is not listed.
    if (const auto d = DecodificarCodigo(codigo); !d || d->tipo != c.empaque) continue;

    FilaListaEmpaques fila;
    fila.codigo = codigo;
    fila.familia = c.familia;
    fila.celdas.push_back(campo("Name").Texto());
    fila.celdas.emplace_back();  // vendor or material, per row below
    if (aleatorio) fila.celdas.push_back(TextoCelda(campo("Size1En"), separador));
    fila.celdas.push_back(TextoCelda(campo("BedArea"), separador));
    fila.celdas.push_back(TextoCelda(campo("VoidFraction"), separador));

    if (!porVinculo) {
      auto nombre = porMaterial ? BuscarNombre(base, kSqlProveedor, campo("VendorID"))
                                : BuscarNombre(base, kSqlMaterial, campo("MaterialID"));
      if (!nombre) return nombre.error();
      fila.celdas[1] = std::move(nombre.valor());
      lista.filas.push_back(std::move(fila));
      continue;
    }
    std::vector<Variante> pv{Variante(static_cast<int32_t>(*id))};
    if (porProveedor) pv.emplace_back(c.idElemento);
    auto links = base.AbrirRecordset(vinculos, pv);
    if (!links) return links.error();
    std::optional<std::string> material;
    for (Recordset& l = links.valor(); !l.Fin(); l.MoveNext()) {
      FilaListaEmpaques copia = fila;
      if (porMaterial) {
        auto nombre = BuscarNombre(base, kSqlProveedor, l.Campo("VendorID").valor());
        if (!nombre) return nombre.error();
        copia.celdas[1] = std::move(nombre.valor());
      } else {
        if (!material) {
          auto nombre = BuscarNombre(base, kSqlMaterial, campo("MaterialID"));
          if (!nombre) return nombre.error();
          material = std::move(nombre.valor());
        }
        copia.celdas[1] = *material;
      }
      lista.filas.push_back(std::move(copia));
    }
  }
  return lista;
}

}  // namespace velumbra
