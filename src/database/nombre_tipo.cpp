#include "database/nombre_tipo.h"

namespace velumbra {

Resultado<std::optional<Variante>> NombreTipoEmpaque(BaseDatos& base, const Variante& typeId) {
  for (const char* sql :
       {"select Type from Types where TypeID = ?", "select Type from UserTypes where TypeID = ?"}) {
    auto rs = base.AbrirRecordset(sql, {typeId});
    if (!rs) return rs.error();
    if (rs.valor().Fin()) continue;
    auto nombre = rs.valor().Campo("Type");
    if (!nombre) return nombre.error();
    return std::optional<Variante>(std::move(nombre.valor()));
  }
  return std::optional<Variante>();
}

}  // namespace velumbra
