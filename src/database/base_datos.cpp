#include "database/base_datos.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <system_error>

#include "database/archivo_sin_mayusculas.h"
#include "database/minusculas.h"
#include "model/motivo_sistema.h"
#include "database/valor_sqlite.h"

namespace velumbra {
namespace {

// Beyond this many cached statements the cache starts afresh (only fixed query texts are
// ever cached, so it stays far below this in use).
constexpr std::size_t kMaxSentencias = 128;

// A table or field name that may be written into SQL text between double quotes: letters,
// digits and underscores only, so it can never carry SQL of its own.
bool EsIdentificador(std::string_view nombre) {
  if (nombre.empty() || std::isdigit(static_cast<unsigned char>(nombre[0]))) return false;
  for (char c : nombre) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

std::string Citado(std::string_view nombre) { return "\"" + std::string(nombre) + "\""; }

// A text function of SQL over `funcion`. Null stays null.
template <std::string (*funcion)(std::string_view)>
void FuncionTexto(sqlite3_context* contexto, int, sqlite3_value** argumentos) {
  if (sqlite3_value_type(argumentos[0]) == SQLITE_NULL) {
    sqlite3_result_null(contexto);
    return;
  }
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argumentos[0]));
  const std::string r = funcion(
      std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(argumentos[0]))));
  sqlite3_result_text(contexto, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
}

}  // namespace

BaseDatos::~BaseDatos() {
  for (auto& [texto, sentencia] : sentencias_) sqlite3_finalize(sentencia);
  sqlite3_close_v2(conexion_);
  if (bloqueo_ >= 0) ::close(bloqueo_);
}

void BaseDatos::Restablecer::operator()(sqlite3_stmt* s) const {
  sqlite3_reset(s);
  sqlite3_clear_bindings(s);
}

// The engine's words follow a Spanish sentence where the program knows what they mean.
ErrorBaseDatos BaseDatos::ErrorDelMotor() const {
  const std::string motor = sqlite3_errmsg(conexion_);
  switch (sqlite3_errcode(conexion_) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {kErrBloqueada,
              "La base de datos está bloqueada por otro programa; no se ha guardado nada. (" +
                  motor + ")"};
    case SQLITE_READONLY:
      return {kErrSoloLectura,
              "La base de datos es de solo lectura; no se ha guardado nada. (" + motor + ")"};
    default:
      return {kErrMotor, motor};
  }
}

// Prepares one statement (or takes it from the cache) and binds its parameters.
Resultado<BaseDatos::SentenciaPrestada> BaseDatos::Preparar(
    std::string_view sql, const std::vector<Variante>& parametros) {
  const std::string texto(sql);
  sqlite3_stmt* crudo = nullptr;
  if (auto it = sentencias_.find(texto); it != sentencias_.end()) {
    crudo = it->second;
  } else {
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(conexion_, texto.c_str(), static_cast<int>(texto.size()), &crudo,
                           &resto) != SQLITE_OK) {
      return ErrorDelMotor();
    }
    if (!crudo) return ErrorBaseDatos{kErrMotor, "Consulta vacía."};
    // One statement per call: text after it would be SQL nobody checked.
    for (; resto && *resto; ++resto) {
      if (!std::isspace(static_cast<unsigned char>(*resto)) && *resto != ';') {
        sqlite3_finalize(crudo);
        return ErrorBaseDatos{kErrMotor, "Se esperaba una sola instrucción SQL."};
      }
    }
    if (sentencias_.size() >= kMaxSentencias) {
      for (auto& [t, st] : sentencias_) sqlite3_finalize(st);
      sentencias_.clear();
    }
    sentencias_.emplace(texto, crudo);
  }
  SentenciaPrestada sentencia(crudo);
  const int esperados = sqlite3_bind_parameter_count(crudo);
  if (esperados != static_cast<int>(parametros.size())) {
    return ErrorBaseDatos{kErrMotor, "La consulta espera " + std::to_string(esperados) +
                                         " parámetros y recibe " +
                                         std::to_string(parametros.size()) + "."};
  }
  for (std::size_t i = 0; i < parametros.size(); ++i) {
    if (EnlazarValor(crudo, static_cast<int>(i + 1), parametros[i]) != SQLITE_OK)
      return ErrorDelMotor();
  }
  return sentencia;
}

Resultado<Recordset> BaseDatos::AbrirRecordset(std::string_view sql,
                                               const std::vector<Variante>& parametros) {
  auto preparada = Preparar(sql, parametros);
  if (!preparada) return preparada.error();
  sqlite3_stmt* s = preparada.valor().get();

  const int n = sqlite3_column_count(s);
  std::vector<std::string> columnas;
  std::vector<TipoDeclarado> tipos;
  for (int i = 0; i < n; ++i) {
    columnas.emplace_back(sqlite3_column_name(s, i));
    tipos.push_back(ClasificarTipo(sqlite3_column_decltype(s, i)));
  }

  std::vector<std::vector<Variante>> filas;
  int rc;
  while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
    std::vector<Variante> fila;
    fila.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      fila.push_back(LeerColumna(s, i, tipos[static_cast<std::size_t>(i)]));
    filas.push_back(std::move(fila));
  }
  if (rc != SQLITE_DONE) return ErrorDelMotor();
  return Recordset(std::move(columnas), std::move(filas));
}

EstadoBaseDatos BaseDatos::Ejecutar(std::string_view sql, const std::vector<Variante>& parametros) {
  auto preparada = Preparar(sql, parametros);
  if (!preparada) return preparada.error();
  int rc;
  while ((rc = sqlite3_step(preparada.valor().get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) return ErrorDelMotor();
  return std::nullopt;
}

Resultado<Recordset> BaseDatos::AgregarFila(std::string_view tabla,
                                            const std::vector<Asignacion>& campos) {
  if (!EsIdentificador(tabla))
    return ErrorBaseDatos{kErrMotor, "Nombre de tabla no válido: " + std::string(tabla)};

  // The fields of the table and their declared types, to convert each value as the engine
  // would. Copied out, so the statement is given back before the next one is prepared.
  std::vector<std::pair<std::string, TipoDeclarado>> columnas;
  {
    auto vacia = Preparar("select * from " + Citado(tabla) + " limit 0", {});
    if (!vacia) return vacia.error();
    sqlite3_stmt* s = vacia.valor().get();
    for (int i = 0; i < sqlite3_column_count(s); ++i)
      columnas.emplace_back(sqlite3_column_name(s, i),
                            ClasificarTipo(sqlite3_column_decltype(s, i)));
  }

  std::string nombres, marcas;
  std::vector<Variante> valores;
  for (const auto& [campo, valor] : campos) {
    const std::pair<std::string, TipoDeclarado>* columna = nullptr;
    for (const auto& c : columnas) {
      if (sqlite3_stricmp(c.first.c_str(), campo.c_str()) == 0) columna = &c;
    }
    if (!columna || !EsIdentificador(campo)) {
      return ErrorBaseDatos{kErrCampoNoEncontrado, "El campo " + campo + " no existe en la tabla " +
                                                       std::string(tabla) + "."};
    }
    auto convertido = ConvertirParaColumna(valor, columna->second, campo);
    if (!convertido) return convertido.error();
    nombres += (nombres.empty() ? "" : ", ") + Citado(campo);
    marcas += marcas.empty() ? "?" : ", ?";
    valores.push_back(std::move(convertido.valor()));
  }

  const std::string sql = valores.empty() ? "insert into " + Citado(tabla) + " default values"
                                          : "insert into " + Citado(tabla) + " (" + nombres +
                                                ") values (" + marcas + ")";
  if (auto error = Ejecutar(sql, valores)) return *error;
  // The row just stored, read back by its row id: its key is the one the database gave it.
  return AbrirRecordset("select * from " + Citado(tabla) + " where rowid = ?",
                        {Variante(static_cast<int32_t>(sqlite3_last_insert_rowid(conexion_)))});
}

EstadoBaseDatos BaseDatos::IniciarTransaccion() { return Ejecutar("begin"); }
EstadoBaseDatos BaseDatos::ConfirmarTransaccion() { return Ejecutar("commit"); }
EstadoBaseDatos BaseDatos::DeshacerTransaccion() { return Ejecutar("rollback"); }

Transaccion::Transaccion(BaseDatos& base) : base_(base), inicio_(base.IniciarTransaccion()) {
  abierta_ = !inicio_.has_value();
}

Transaccion::~Transaccion() {
  if (abierta_) base_.DeshacerTransaccion();
}

EstadoBaseDatos Transaccion::Confirmar() {
  if (!abierta_) return ErrorBaseDatos{kErrMotor, "No hay transacción abierta."};
  auto estado = base_.ConfirmarTransaccion();
  if (!estado) abierta_ = false;
  return estado;
}

namespace {

// The one-instance lock: an exclusive flock on a descriptor of the file, which needs no
// write permission, so it holds for a read-only file too. -1 with `codigo` when not taken.
int TomarBloqueo(const std::filesystem::path& archivo, int& codigo) {
  const int fd = ::open(archivo.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    codigo = errno;
    return -1;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    codigo = errno;
    ::close(fd);
    return -1;
  }
  return fd;
}

bool Bloqueada(int codigo) { return (codigo & 0xff) == SQLITE_BUSY || (codigo & 0xff) == SQLITE_LOCKED; }

AperturaBaseDatos EnUso(const std::filesystem::path& archivo) {
  AperturaBaseDatos apertura;
  apertura.resultado = ResultadoApertura::kEnUso;
  apertura.error = {kErrArchivoEnUso,
                    "El archivo '" + archivo.string() + "' está en uso por otro programa."};
  return apertura;
}

}  // namespace

AperturaBaseDatos AbrirBaseDatos(const std::filesystem::path& archivo,
                                 const OpcionesApertura& opciones) {
  AperturaBaseDatos apertura;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(archivo, ec)) {
    const bool existe = std::filesystem::exists(archivo, ec);
    apertura.resultado = existe ? ResultadoApertura::kError : ResultadoApertura::kNoEncontrada;
    apertura.error = existe
                         ? ErrorBaseDatos{kErrMotor, "'" + archivo.string() +
                                                         "' no es un archivo de base de datos."}
                         : ErrorBaseDatos{kErrArchivoNoEncontrado,
                                          "No se encuentra el archivo '" + archivo.string() + "'."};
    return apertura;
  }

  int codigo = 0;
  const int bloqueo = TomarBloqueo(archivo, codigo);
  if (bloqueo < 0) {
    if (codigo == EWOULDBLOCK) return EnUso(archivo);
    apertura.error = {kErrMotor, "No se puede leer la base de datos: " + MotivoSistema(codigo) + "."};
    if (codigo == ENOENT) {
      apertura.resultado = ResultadoApertura::kNoEncontrada;
      apertura.error.numero = kErrArchivoNoEncontrado;
    }
    return apertura;
  }
  // Held by the connection from here on; closed with it, or here on a failure.
  struct Liberar {
    int fd;
    ~Liberar() {
      if (fd >= 0) ::close(fd);
    }
  } liberar{bloqueo};

  // The engine would make an empty file a new database and write to it.
  struct stat info {};
  if (::fstat(bloqueo, &info) == 0 && info.st_size == 0) {
    apertura.error = {kErrMotor, "La base de datos está vacía (0 bytes): '" + archivo.string() + "'."};
    return apertura;
  }

  int rc = SQLITE_OK;
  sqlite3* conexion = nullptr;
  for (bool recuperada = false; opciones.revisar;) {
    std::unique_ptr<BaseDatos> lectura =
        BaseDatos::Conectar(archivo, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, rc, conexion);
    if (rc != SQLITE_OK) {
      apertura.error = {kErrMotor, "No se pudo abrir la base de datos: " +
                                       lectura->ErrorDelMotor().descripcion};
      return apertura;
    }
    const std::optional<std::string> fallo = opciones.revisar(*lectura);
    if (!fallo) break;
    const int codigo = sqlite3_extended_errcode(conexion);
    if (Bloqueada(codigo)) return EnUso(archivo);
    lectura.reset();
    // A write cut short (a crash, a power cut) left its journal beside the file, which only a
    // connection that may write can play back. The engine's own recovery puts back the last
    // whole state; then the check runs again.
    if (codigo == SQLITE_READONLY_ROLLBACK && !recuperada && !opciones.soloLectura) {
      recuperada = true;
      std::unique_ptr<BaseDatos> recuperacion = BaseDatos::Conectar(
          archivo, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, rc, conexion);
      if (rc == SQLITE_OK && !recuperacion->Ejecutar("select count(*) from sqlite_master")) continue;
    }
    apertura.error = {kErrMotor, *fallo};
    if (codigo == SQLITE_READONLY_ROLLBACK)
      apertura.error.descripcion =
          "Una escritura interrumpida dejó su diario junto a la base de datos y no se puede "
          "deshacer sin permiso de escritura. (" + std::string(sqlite3_errstr(codigo)) + ")";
    return apertura;
  }

  // Read-write where the file allows it (the engine falls back to reading only otherwise);
  // never created: a file that vanished meanwhile fails here too.
  const int flags = (opciones.soloLectura ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    SQLITE_OPEN_NOMUTEX;
  std::unique_ptr<BaseDatos> base = BaseDatos::Conectar(archivo, flags, rc, conexion);
  if (rc != SQLITE_OK) {
    apertura.error = base->ErrorDelMotor();
    apertura.error.descripcion = "No se pudo abrir la base de datos: " + apertura.error.descripcion;
    if (rc == SQLITE_CANTOPEN && !std::filesystem::exists(archivo, ec)) {
      apertura.resultado = ResultadoApertura::kNoEncontrada;
      apertura.error.numero = kErrArchivoNoEncontrado;
    }
    return apertura;
  }
  base->soloLectura_ = sqlite3_db_readonly(conexion, "main") == 1;

  // Exclusive use: the lock taken by the first transaction is kept until the connection
  // closes, so no other program can write the file meanwhile (nor read it, once written). A
  // read-only file can hold only a shared lock. No busy wait: a held file fails at once.
  auto estado = base->Ejecutar("pragma locking_mode = exclusive");
  if (!estado) estado = base->Ejecutar(base->soloLectura_ ? "begin" : "begin exclusive");
  // Reading the catalogue checks that the file is a database at all, and takes the lock.
  if (!estado) estado = base->Ejecutar("select count(*) from sqlite_master");
  if (!estado) estado = base->Ejecutar("commit");
  if (estado) {
    if (Bloqueada(sqlite3_errcode(conexion))) return EnUso(archivo);
    apertura.error = *estado;
    apertura.error.descripcion = "No se pudo abrir la base de datos: " + apertura.error.descripcion;
    return apertura;
  }
  base->bloqueo_ = bloqueo;
  liberar.fd = -1;
  apertura.resultado = ResultadoApertura::kAbierta;
  apertura.base = std::move(base);
  return apertura;
}

std::unique_ptr<BaseDatos> BaseDatos::Conectar(const std::filesystem::path& archivo, int flags,
                                               int& rc, sqlite3*& conexion) {
  conexion = nullptr;
  rc = sqlite3_open_v2(archivo.string().c_str(), &conexion, flags, nullptr);
  std::unique_ptr<BaseDatos> base(new BaseDatos(conexion));
  if (rc != SQLITE_OK) return base;
  sqlite3_extended_result_codes(conexion, 1);
  sqlite3_create_function_v2(conexion, "minusculas", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             FuncionTexto<Minusculas>, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(conexion, "plegado", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             FuncionTexto<Plegado>, nullptr, nullptr, nullptr);
  return base;
}

std::filesystem::path RutaBaseDatos(const std::filesystem::path& carpetaPrograma) {
  const std::filesystem::path carpeta = carpetaPrograma / kCarpetaSoporte;
  return BuscarArchivoSinMayusculas(carpeta, kArchivoBaseDatos)
      .value_or(carpeta / kArchivoBaseDatos);
}

AperturaBaseDatos AbrirBaseDatosAplicacion(const std::filesystem::path& carpetaPrograma) {
  return AbrirBaseDatos(RutaBaseDatos(carpetaPrograma));
}

}  // namespace velumbra
