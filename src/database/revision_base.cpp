#include "database/revision_base.h"

namespace velumbra {

std::optional<std::string> RevisarBaseDatos(BaseDatos& base) {
  // A damaged page fails the pragma itself or gives rows that name the fault; a sound file
  // gives the single row "ok".
  auto revision = base.AbrirRecordset("pragma quick_check");
  if (!revision) return revision.error().descripcion;
  Recordset& filas = revision.valor();
  if (filas.Fin()) return std::string("La revisión de integridad no dio resultado.");
  const std::string primera =
      filas.Campo("quick_check").ok() ? filas.Campo("quick_check").valor().Texto() : std::string();
  if (primera != "ok")
    return primera.empty() ? std::string("La base de datos está dañada.") : primera;

  for (const char* tabla : kTablasEsperadas) {
    auto existe = base.AbrirRecordset(
        "select name from sqlite_master where type = 'table' and name = ? collate nocase",
        {Variante(tabla)});
    if (!existe) return existe.error().descripcion;
    if (existe.valor().Fin())
      return std::string("La base de datos no tiene la tabla ") + tabla + ".";
  }
  return std::nullopt;
}

}  // namespace velumbra
