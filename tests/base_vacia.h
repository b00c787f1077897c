#pragma once

#include <sqlite3.h>

#include <string>

#include "database/revision_base.h"

namespace velumbra {

// Makes a small SQLite database file at `ruta`, the kind of file start-up opens: the tables
// start-up looks for, without rows.
inline bool CrearBaseVacia(const std::string& ruta) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(ruta.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK;
  for (const char* tabla : kTablasEsperadas) {
    const std::string sql = std::string("create table \"") + tabla + "\" (x integer)";
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  sqlite3_close(db);
  return ok;
}

}  // namespace velumbra
