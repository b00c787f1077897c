#include "database/valor_sqlite.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "model/ascii.h"

namespace velumbra {
namespace {

bool Contiene(const std::string& s, const char* parte) {
  return s.find(parte) != std::string::npos;
}

// A whole text read as a number (blanks around it allowed); nothing otherwise.
std::optional<double> TextoANumero(const std::string& texto) {
  std::size_t a = 0, b = texto.size();
  while (a < b && std::isspace(static_cast<unsigned char>(texto[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(texto[b - 1]))) --b;
  if (a == b) return std::nullopt;
  const char* inicio = texto.data() + a;
  if (*inicio == '+') ++inicio;
  double x = 0;
  auto [fin, ec] = std::from_chars(inicio, texto.data() + b, x);
  if (ec != std::errc() || fin != texto.data() + b || !std::isfinite(x)) return std::nullopt;
  return x;
}

std::string NumeroATexto(double x) {
  char buf[32];
  auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x);
  return ec == std::errc() ? std::string(buf, fin) : std::string();
}

// A stored number as a whole number of the column's width: rounded half to even, as the
// engine rounds on conversion; nothing when it does not fit.
std::optional<Variante> AEntero(double x, TipoDeclarado tipo) {
  if (!std::isfinite(x)) return std::nullopt;
  const double r = std::nearbyint(x);
  if (tipo == TipoDeclarado::kEntero16) {
    if (r < std::numeric_limits<int16_t>::min() || r > std::numeric_limits<int16_t>::max())
      return std::nullopt;
    return Variante(static_cast<int16_t>(r));
  }
  if (r < std::numeric_limits<int32_t>::min() || r > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return Variante(static_cast<int32_t>(r));
}

Variante NumeroConTipo(double x, TipoDeclarado tipo) {
  switch (tipo) {
    case TipoDeclarado::kEntero16:
    case TipoDeclarado::kEntero32:
      if (auto v = AEntero(x, tipo)) return *v;
      return Variante(x);  // out of the declared width: keep the value rather than wrap it
    case TipoDeclarado::kFlotante32:
      return Variante(static_cast<float>(x));
    case TipoDeclarado::kTexto:
      return Variante(NumeroATexto(x));
    default:
      return Variante(x);
  }
}

}  // namespace

TipoDeclarado ClasificarTipo(const char* declarado) {
  const std::string t = MayusculasAscii(declarado != nullptr ? declarado : "");
  if (t.empty()) return TipoDeclarado::kNinguno;
  if (Contiene(t, "SMALLINT") || Contiene(t, "TINYINT") || Contiene(t, "INT2") ||
      Contiene(t, "SHORT") || Contiene(t, "BYTE"))
    return TipoDeclarado::kEntero16;
  if (Contiene(t, "INT") || Contiene(t, "LONG") || Contiene(t, "COUNTER"))
    return TipoDeclarado::kEntero32;
  if (Contiene(t, "CHAR") || Contiene(t, "TEXT") || Contiene(t, "CLOB") || Contiene(t, "MEMO"))
    return TipoDeclarado::kTexto;
  if (Contiene(t, "DOUB") || Contiene(t, "FLOAT8") || t == "FLOAT" || Contiene(t, "NUMERIC") ||
      Contiene(t, "DECIMAL"))
    return TipoDeclarado::kFlotante64;
  if (Contiene(t, "REAL") || Contiene(t, "SINGLE") || Contiene(t, "FLOAT4"))
    return TipoDeclarado::kFlotante32;
  return TipoDeclarado::kNinguno;
}

Variante LeerColumna(sqlite3_stmt* sentencia, int i, TipoDeclarado tipo) {
  const int almacenado = sqlite3_column_type(sentencia, i);
  if (almacenado == SQLITE_NULL) return Variante::Null();

  if (almacenado == SQLITE_TEXT || almacenado == SQLITE_BLOB) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(sentencia, i));
    std::string texto(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(sentencia, i)));
    if (tipo == TipoDeclarado::kTexto || tipo == TipoDeclarado::kNinguno) return Variante(texto);
    // A numeric column holding text: the number it spells, else the text as it is (a blob
    // is never read as a number), for the loaders to report as a damaged value.
    if (almacenado == SQLITE_TEXT)
      if (auto x = TextoANumero(texto)) return NumeroConTipo(*x, tipo);
    return Variante(std::move(texto));
  }

  if (almacenado == SQLITE_INTEGER) {
    const sqlite3_int64 n = sqlite3_column_int64(sentencia, i);
    if (tipo == TipoDeclarado::kNinguno) {
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        return Variante(static_cast<int32_t>(n));
      return Variante(static_cast<double>(n));
    }
    return NumeroConTipo(static_cast<double>(n), tipo);
  }

  const double x = sqlite3_column_double(sentencia, i);
  if (tipo == TipoDeclarado::kNinguno) return Variante(x);
  return NumeroConTipo(x, tipo);
}

int EnlazarValor(sqlite3_stmt* sentencia, int i, const Variante& valor) {
  const auto& v = valor.valor();
  if (auto p = std::get_if<int16_t>(&v)) return sqlite3_bind_int(sentencia, i, *p);
  if (auto p = std::get_if<int32_t>(&v)) return sqlite3_bind_int(sentencia, i, *p);
  if (auto p = std::get_if<float>(&v)) return sqlite3_bind_double(sentencia, i, *p);
  if (auto p = std::get_if<double>(&v)) return sqlite3_bind_double(sentencia, i, *p);
  if (auto p = std::get_if<bool>(&v)) return sqlite3_bind_int(sentencia, i, *p ? -1 : 0);
  if (auto p = std::get_if<uint8_t>(&v)) return sqlite3_bind_int(sentencia, i, *p);
  // A currency amount or a date from a project file: the number it stands for.
  if (auto x = valor.Numero()) return sqlite3_bind_double(sentencia, i, *x);
  if (auto p = std::get_if<std::string>(&v))
    return sqlite3_bind_text(sentencia, i, p->data(), static_cast<int>(p->size()),
                             SQLITE_TRANSIENT);
  return sqlite3_bind_null(sentencia, i);
}

Resultado<Variante> ConvertirParaColumna(const Variante& valor, TipoDeclarado tipo,
                                         std::string_view campo) {
  if (valor.EsVacio() || valor.EsNulo()) return Variante::Null();
  const ErrorBaseDatos error{kErrConversion, "Error de conversión de tipo de datos en el campo " +
                                                 std::string(campo) + "."};

  std::optional<double> numero = valor.Numero();
  if (valor.EsBooleano()) numero = std::get<bool>(valor.valor()) ? -1.0 : 0.0;

  if (tipo == TipoDeclarado::kTexto) {
    if (valor.EsTexto()) return valor;
    return Variante(NumeroATexto(*numero));
  }
  if (tipo == TipoDeclarado::kNinguno) return valor;

  if (valor.EsTexto()) numero = TextoANumero(valor.Texto());
  if (!numero || !std::isfinite(*numero)) return error;
  if (tipo == TipoDeclarado::kEntero16 || tipo == TipoDeclarado::kEntero32) {
    if (auto v = AEntero(*numero, tipo)) return *v;
    return error;
  }
  if (tipo == TipoDeclarado::kFlotante32) return Variante(static_cast<float>(*numero));
  return Variante(*numero);
}

}  // namespace velumbra
