#pragma once

#include <sqlite3.h>

#include <string_view>

#include "database/error_base_datos.h"
#include "model/variante.h"

namespace velumbra {

// How a declared column type reads back, after the Access SQL names the schema uses:
// SMALLINT 16-bit integer, INTEGER/LONG 32-bit integer, REAL/SINGLE 32-bit float,
// DOUBLE/FLOAT 64-bit float, TEXT/CHAR/MEMO text. No declared type: by the stored value.
enum class TipoDeclarado { kNinguno, kEntero16, kEntero32, kFlotante32, kFlotante64, kTexto };

TipoDeclarado ClasificarTipo(const char* declarado);

// The value of column i of the statement's current row, tagged by the column's declared
// type (ClasificarTipo of sqlite3_column_decltype, worked out once per statement). A numeric
// column holding a text that spells no number, or a blob, reads as text.
Variante LeerColumna(sqlite3_stmt* sentencia, int i, TipoDeclarado tipo);

// Binds a value to parameter i (1-based). Empty and null bind as NULL.
int EnlazarValor(sqlite3_stmt* sentencia, int i, const Variante& valor);

// The value that an assignment stores into a column of the given type, as the engine
// converts it; kErrConversion when the type cannot take it (a text that is no number into
// a numeric field, a whole number out of range).
Resultado<Variante> ConvertirParaColumna(const Variante& valor, TipoDeclarado tipo,
                                         std::string_view campo);

}  // namespace velumbra
