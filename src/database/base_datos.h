#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/columna_leida.h"
#include "database/error_base_datos.h"
#include "database/recordset.h"
#include "model/variante.h"

struct sqlite3;
struct sqlite3_stmt;

namespace velumbra {

struct AperturaBaseDatos;
struct OpcionesApertura;

// The database connection: one SQLite file, opened without creating it and held exclusively
// for the life of the object (another process or connection cannot open it meanwhile).
// Every value from outside enters SQL as a bound parameter (? in the text).
class BaseDatos {
 public:
  ~BaseDatos();

  // The file could be opened for reading only (its mode, its folder's file system): every
  // write fails with kErrSoloLectura.
  bool SoloLectura() const { return soloLectura_; }
  BaseDatos(const BaseDatos&) = delete;
  BaseDatos& operator=(const BaseDatos&) = delete;

  // The rows of a query; the first row is current.
  Resultado<Recordset> AbrirRecordset(std::string_view sql,
                                      const std::vector<Variante>& parametros = {});
  // A statement that returns no rows.
  EstadoBaseDatos Ejecutar(std::string_view sql, const std::vector<Variante>& parametros = {});

  // Appends a row to a table, each value converted to its field's type (kErrConversion
  // when the type cannot take it; nothing is stored then), and returns the stored row with
  // the key the database gave it (an AUTOINCREMENT key) as its current row.
  using Asignacion = std::pair<std::string, Variante>;
  Resultado<Recordset> AgregarFila(std::string_view tabla, const std::vector<Asignacion>& campos);

  EstadoBaseDatos IniciarTransaccion();
  EstadoBaseDatos ConfirmarTransaccion();
  EstadoBaseDatos DeshacerTransaccion();

 private:
  friend AperturaBaseDatos AbrirBaseDatos(const std::filesystem::path& archivo,
                                          const OpcionesApertura& opciones);
  explicit BaseDatos(sqlite3* conexion) : conexion_(conexion) {}
  // A connection to the file with the given flags, the program's functions registered; `rc`
  // says whether it opened (the object then holds the engine's error).
  static std::unique_ptr<BaseDatos> Conectar(const std::filesystem::path& archivo, int flags,
                                             int& rc, sqlite3*& conexion);
  ErrorBaseDatos ErrorDelMotor() const;

  // A statement from the cache (prepared on first use), its parameters bound; reset when
  // the returned guard goes.
  struct Restablecer {
    void operator()(sqlite3_stmt* s) const;
  };
  using SentenciaPrestada = std::unique_ptr<sqlite3_stmt, Restablecer>;
  Resultado<SentenciaPrestada> Preparar(std::string_view sql,
                                        const std::vector<Variante>& parametros);

  sqlite3* conexion_;
  bool soloLectura_ = false;
  // The one-instance lock (a descriptor of the file, flock'ed), or -1.
  int bloqueo_ = -1;
  // The loaders run the same few query texts again and again; preparing each once makes a
  // load several times faster.
  std::unordered_map<std::string, sqlite3_stmt*> sentencias_;
};

// A transaction that is undone unless confirmed before it goes out of scope.
class Transaccion {
 public:
  explicit Transaccion(BaseDatos& base);
  ~Transaccion();
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  const EstadoBaseDatos& Inicio() const { return inicio_; }
  EstadoBaseDatos Confirmar();

 private:
  BaseDatos& base_;
  EstadoBaseDatos inicio_;
  bool abierta_ = false;
};

enum class ResultadoApertura {
  kAbierta,       // base holds the connection
  kNoEncontrada,  // no file at that path (nothing is created)
  kEnUso,         // another program or instance holds the file
  kError,         // anything else: not a database, no permission, ...
};

struct AperturaBaseDatos {
  ResultadoApertura resultado = ResultadoApertura::kError;
  std::unique_ptr<BaseDatos> base;  // set only with kAbierta
  ErrorBaseDatos error;             // set otherwise
};

struct OpcionesApertura {
  // Opened for reading only, whatever the file allows.
  bool soloLectura = false;
  // Run, when given, on a connection of its own that only reads, before the file is opened
  // for the run: its text (nothing when the file passes) refuses the file as kError.
  std::function<std::optional<std::string>(BaseDatos&)> revisar;
};

// Opens an existing database file without creating it, read-write where the file and its
// file system allow, read-only otherwise (BaseDatos::SoloLectura), and holds it for the
// object's life: a lock on the file keeps a second instance out whatever the file's mode,
// and the engine's exclusive lock keeps other programs from writing meanwhile. An empty file
// is refused as empty before anything reads or writes it.
AperturaBaseDatos AbrirBaseDatos(const std::filesystem::path& archivo,
                                 const OpcionesApertura& opciones = {});

// The application's database, Support/Deziz97.MDB in the program's folder. File names on
// this platform are case-sensitive where the program's name for the file is not: when no
// file has exactly that name, a file in Support whose name differs only in case
// ("Deziz97.mdb") is the database; with none either, the path is the exact name.
inline constexpr const char* kCarpetaSoporte = "Support";
inline constexpr const char* kArchivoBaseDatos = "Deziz97.MDB";
std::filesystem::path RutaBaseDatos(const std::filesystem::path& carpetaPrograma);
AperturaBaseDatos AbrirBaseDatosAplicacion(const std::filesystem::path& carpetaPrograma);

}  // namespace velumbra
