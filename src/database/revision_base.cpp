#include "database/revision_base.h"

namespace velumbra {

std::optional<std::string> RevisarBaseDatos(BaseDatos& base, const ColumnasLeidas& columnas) {
  const std::string danada = "La base de datos está dañada: ";
  // A damaged page fails the pragma itself or gives rows that name the fault; a sound file
  // gives the single row "ok".
  auto revision = base.AbrirRecordset("pragma quick_check");
  if (!revision) return danada + revision.error().descripcion;
  Recordset& filas = revision.valor();
  if (filas.Fin()) return danada + "la revisión de integridad no dio resultado.";
  const std::string primera =
      filas.Campo("quick_check").ok() ? filas.Campo("quick_check").valor().Texto() : std::string();
  if (primera != "ok") return danada + (primera.empty() ? std::string("sin detalle.") : primera);

  for (const char* tabla : kTablasEsperadas) {
    auto existe = base.AbrirRecordset(
        "select name from sqlite_master where type = 'table' and name = ? collate nocase",
        {Variante(tabla)});
    if (!existe)
      return "No se pudo leer el esquema de la base de datos: " + existe.error().descripcion;
    if (existe.valor().Fin())
      return std::string("La base de datos no tiene la tabla ") + tabla + ".";
  }
  for (const ColumnaLeida& c : columnas) {
    auto existe = base.AbrirRecordset(
        "select name from pragma_table_info(?) where name = ? collate nocase",
        {Variante(c.tabla), Variante(c.columna)});
    if (!existe)
      return "No se pudo leer el esquema de la base de datos: " + existe.error().descripcion;
    if (existe.valor().Fin())
      return std::string("La tabla ") + c.tabla + " de la base de datos no tiene la columna " +
             c.columna + ".";
  }
  return std::nullopt;
}

}  // namespace velumbra
