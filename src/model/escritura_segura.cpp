#include "model/escritura_segura.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string>

#include "model/motivo_sistema.h"

namespace velumbra {

namespace fs = std::filesystem;

std::string ResultadoEscritura::Motivo() const {
  switch (estado) {
    case Estado::kCorrecto:
      return "";
    case Estado::kSoloLectura:
      return "el archivo es de solo lectura";
    case Estado::kNoEsArchivo:
      return "la ruta no es un archivo normal";
    case Estado::kErrorSistema:
      return MotivoSistema(codigo);
  }
  return "";
}

namespace {

using Estado = ResultadoEscritura::Estado;

ResultadoEscritura Error(int codigo) { return {Estado::kErrorSistema, codigo}; }

// The letters of a temporary file's last six characters, as mkostemp chooses them.
constexpr char kLetrasTemporal[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Closes now and tells whether the close succeeded: some file systems report a failed
  // write only here.
  bool Cerrar() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// The file a chain of symbolic links ends at; it need not exist yet.
bool ResolverEnlaces(fs::path ruta, fs::path& destino, int& codigo) {
  constexpr int kMaxSaltos = 40;  // the system's own limit on a chain of links
  for (int i = 0; i < kMaxSaltos; ++i) {
    struct stat info {};
    if (::lstat(ruta.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      destino = ruta;
      return true;
    }
    char texto[PATH_MAX];
    const ssize_t n = ::readlink(ruta.c_str(), texto, sizeof texto);
    if (n < 0) {
      codigo = errno;
      return false;
    }
    const fs::path siguiente(std::string(texto, static_cast<std::size_t>(n)));
    ruta = siguiente.is_absolute() ? siguiente : ruta.parent_path() / siguiente;
  }
  codigo = ELOOP;
  return false;
}

bool EscribirTodo(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t hechos = 0;
  while (hechos < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd, bytes.data() + hechos, bytes.size() - hechos, static_cast<off_t>(hechos));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    hechos += static_cast<std::size_t>(n);
  }
  return true;
}

bool LeerTodo(int fd, std::vector<uint8_t>& bytes) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return false;
  bytes.assign(static_cast<std::size_t>(info.st_size), 0);
  std::size_t leidos = 0;
  while (leidos < bytes.size()) {
    const ssize_t n =
        ::pread(fd, bytes.data() + leidos, bytes.size() - leidos, static_cast<off_t>(leidos));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  bytes.resize(leidos);
  return true;
}

// The rename is on disk only once the folder is: without this a crash could bring the old
// name back.
void SincronizarCarpeta(const fs::path& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The start of the name of a temporary file of `destino`: ".<file name>.", then the writer's
// process id, "-" and six letters or digits.
std::string PrefijoTemporal(const fs::path& destino) {
  return "." + destino.filename().string() + ".";
}

// Removes the temporary files of `destino` whose writer no longer runs: a writer killed in the
// instant between naming its file and renaming it over the target leaves one, which the next
// write of the target takes away. A file of a running process (this one included), or one whose
// name only looks alike, is left alone.
void BorrarHuerfanos(const fs::path& destino) {
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  const std::string prefijo = PrefijoTemporal(destino);
  std::error_code e;
  for (fs::directory_iterator i(carpeta, e), fin; !e && i != fin; i.increment(e)) {
    const std::string nombre = i->path().filename().string();
    if (nombre.size() <= prefijo.size() + 7 || nombre.compare(0, prefijo.size(), prefijo) != 0)
      continue;
    const std::string resto = nombre.substr(prefijo.size());
    const std::size_t guion = resto.size() - 7;
    if (resto[guion] != '-' || guion == 0 || guion > 9 ||
        resto.find_first_not_of("0123456789") != guion ||
        resto.find_first_not_of(kLetrasTemporal, guion + 1) != std::string::npos)
      continue;
    const pid_t escritor = static_cast<pid_t>(std::stol(resto.substr(0, guion)));
    if (escritor == ::getpid() || ::kill(escritor, 0) == 0 || errno != ESRCH) continue;
    struct stat info {};
    if (::lstat(i->path().c_str(), &info) == 0 && S_ISREG(info.st_mode))
      ::unlink(i->path().c_str());
  }
}

// Gives the unnamed file `fd` a hidden unique name beside the target (`nombre` holds the
// pattern, its last six characters to be chosen, and gets the name chosen). Through /proc, since
// linking a descriptor directly needs a privilege.
bool Nombrar(int fd, std::string& nombre) {
  const std::string enlace = "/proc/self/fd/" + std::to_string(fd);
  std::random_device azar;
  for (int intento = 0; intento < 100; ++intento) {
    for (std::size_t i = nombre.size() - 6; i < nombre.size(); ++i)
      nombre[i] = kLetrasTemporal[azar() % (sizeof kLetrasTemporal - 1)];
    if (::linkat(AT_FDCWD, enlace.c_str(), AT_FDCWD, nombre.c_str(), AT_SYMLINK_FOLLOW) == 0)
      return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Writes a temporary file beside `destino` and renames it over. The file has no name while it
// is written, so a program killed part-way leaves nothing beside the target; it is named only
// for the rename (on a file system without unnamed files, or without /proc, it is named from
// the start). `creable` is false when the folder refuses a new file or the copy could not keep
// the file's owner and group, so that the caller may write in place instead.
ResultadoEscritura EscribirPorTemporal(const fs::path& destino, const std::vector<uint8_t>& bytes,
                                       const struct stat* anterior, bool& creable,
                                       bool sinNombre = true) {
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  // Hidden and unique, so no file of the user's can be taken for it; it names its writer, so
  // that one left by a writer that was killed can be told (BorrarHuerfanos).
  std::string plantilla =
      (carpeta / (PrefijoTemporal(destino) + std::to_string(::getpid()) + "-XXXXXX")).string();
  int fd = sinNombre ? ::open(carpeta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
  const bool anonimo = fd >= 0;
  if (!anonimo) {
    fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    creable = fd >= 0 || (errno != EACCES && errno != EPERM);
    if (fd < 0) return Error(errno);
  }
  bool nombrado = !anonimo;
  Descriptor temporal(fd);
  const auto fallar = [&](int codigo) {
    if (nombrado) ::unlink(plantilla.c_str());
    return Error(codigo);
  };

  if (anterior) {
    // Owner and group first: changing them may clear the set-id bits the mode restores.
    if (::fchown(fd, anterior->st_uid, anterior->st_gid) != 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), anterior->st_gid);
    // A copy that cannot keep the file's owner or group would hand the file to this user:
    // the caller writes in place instead, as it does where the folder takes no new file.
    struct stat copia {};
    if (::fstat(fd, &copia) != 0 || copia.st_uid != anterior->st_uid ||
        copia.st_gid != anterior->st_gid) {
      creable = false;
      return fallar(EPERM);
    }
    if (::fchmod(fd, anterior->st_mode & 07777) != 0) return fallar(errno);
  } else {
    // Read back, not changed: umask has no read-only query.
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    if (::fchmod(fd, 0666 & ~mascara) != 0) return fallar(errno);
  }
  if (!EscribirTodo(fd, bytes) || ::fsync(fd) != 0) return fallar(errno);
  if (anonimo) {
    if (!Nombrar(fd, plantilla)) {
      const int codigo = errno;
      // Without /proc the unnamed file cannot be named: written again under a name.
      if (codigo == ENOENT) {
        temporal.Cerrar();
        return EscribirPorTemporal(destino, bytes, anterior, creable, false);
      }
      return Error(codigo);
    }
    nombrado = true;
    // Renamed at once: the name exists only between these two calls.
    if (::rename(plantilla.c_str(), destino.c_str()) != 0) return fallar(errno);
    nombrado = false;
    if (!temporal.Cerrar()) return Error(errno);
  } else {
    if (!temporal.Cerrar()) return fallar(errno);
    if (::rename(plantilla.c_str(), destino.c_str()) != 0) return fallar(errno);
  }
  SincronizarCarpeta(carpeta);
  return {};
}

// Writes over the file itself, keeping its inode (and so its links, owner and mode). The old
// bytes are read first and written back should the new ones fail.
ResultadoEscritura EscribirEnSitio(const fs::path& destino, const std::vector<uint8_t>& bytes) {
  Descriptor archivo(::open(destino.c_str(), O_RDWR | O_CLOEXEC));
  if (archivo.get() < 0) return Error(errno);
  std::vector<uint8_t> anteriores;
  if (!LeerTodo(archivo.get(), anteriores)) return Error(errno);

  if (EscribirTodo(archivo.get(), bytes) &&
      ::ftruncate(archivo.get(), static_cast<off_t>(bytes.size())) == 0 &&
      ::fsync(archivo.get()) == 0 && archivo.Cerrar())
    return {};
  const int codigo = errno;
  if (archivo.get() >= 0) {
    EscribirTodo(archivo.get(), anteriores);
    (void)::ftruncate(archivo.get(), static_cast<off_t>(anteriores.size()));
    ::fsync(archivo.get());
  }
  return Error(codigo);
}

}  // namespace

ResultadoEscritura EscribirArchivoSeguro(const fs::path& ruta, const std::vector<uint8_t>& bytes) {
  fs::path destino;
  int codigo = 0;
  if (!ResolverEnlaces(ruta, destino, codigo)) return Error(codigo);

  struct stat actual {};
  const bool existe = ::stat(destino.c_str(), &actual) == 0;
  if (!existe && errno != ENOENT) return Error(errno);
  if (existe) {
    if (S_ISDIR(actual.st_mode)) return Error(EISDIR);
    if (!S_ISREG(actual.st_mode)) return {Estado::kNoEsArchivo, 0};
    // Checked by its bits as well, since the administrator may write any file: a file the
    // user marked read-only is one they mean to keep.
    if ((actual.st_mode & 0222) == 0) return {Estado::kSoloLectura, 0};
    if (::access(destino.c_str(), W_OK) != 0) return Error(errno);
  }

  BorrarHuerfanos(destino);
  // A file with other hard links is written in place, so every name keeps seeing it.
  if (!existe || actual.st_nlink <= 1) {
    bool creable = true;
    ResultadoEscritura r = EscribirPorTemporal(destino, bytes, existe ? &actual : nullptr, creable);
    if (r.Correcto() || creable || !existe) return r;
  }
  return EscribirEnSitio(destino, bytes);
}

}  // namespace velumbra
