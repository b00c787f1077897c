#pragma once

#include <sqlite3.h>

#include <string>

#include "database/revision_base.h"
#include "packings/cargar_empaque.h"
#include "substances/cargar_componentes.h"

namespace velumbra {

// The columns the packing and substance loaders read by name, those start-up checks for.
inline ColumnasLeidas ColumnasDeLosCargadores() {
  ColumnasLeidas columnas = ColumnasCargaEmpaque();
  const ColumnasLeidas componentes = ColumnasCargaComponentes();
  columnas.insert(columnas.end(), componentes.begin(), componentes.end());
  return columnas;
}

// Makes a small SQLite database file at `ruta`, the kind of file start-up opens: the tables
// start-up looks for, with the columns the loaders read, without rows.
inline bool CrearBaseVacia(const std::string& ruta) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK;
  const ColumnasLeidas columnas = ColumnasDeLosCargadores();
  for (const char* tabla : kTablasEsperadas) {
    std::string lista = "x integer";
    for (const ColumnaLeida& c : columnas)
      if (sqlite3_stricmp(c.tabla, tabla) == 0) lista += std::string(", \"") + c.columna + "\"";
    const std::string sql = std::string("create table \"") + tabla + "\" (" + lista + ")";
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return ok;
}

}  // namespace velumbra
