#include "project/proyecto.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "app/contexto_aplicacion.h"
#include "model/escritura_segura.h"
#include "model/motivo_sistema.h"
#include "model/notificador.h"

namespace velumbra {

namespace {

int16_t Booleano16(bool v) { return v ? int16_t{-1} : int16_t{0}; }

// Reads at most the record length from a regular file. Anything else (a folder, a named
// pipe, a device) is refused before a read could block on it or never end. On failure
// `motivo` says why, in words for the user.
bool LeerArchivoRegular(const std::filesystem::path& ruta, std::vector<uint8_t>& bytes,
                        std::string& motivo) {
  bytes.assign(kLongitudRegistroProyecto, 0);
  // Opened without blocking, then checked on the open descriptor: a path swapped for a pipe
  // between a check and the open cannot stall the reader.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    motivo = MotivoSistema(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    motivo = S_ISDIR(info.st_mode) ? MotivoSistema(EISDIR)
                                   : std::string("la ruta no es un archivo normal");
    ::close(fd);
    return false;
  }
  std::size_t leidos = 0;
  bool bien = true;
  while (leidos < bytes.size()) {
    const ssize_t n = ::read(fd, bytes.data() + leidos, bytes.size() - leidos);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      motivo = MotivoSistema(errno);
      bien = false;
    }
    if (n <= 0) break;
    leidos += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(leidos);
  return bien;
}

}  // namespace

RegistroProyecto ConstruirRegistro(const ModeloCaso& caso, const UnidadesCaso& unidades) {
  RegistroProyecto r;
  r.TipoProyecto = static_cast<int16_t>(caso.TipoProyecto);
  r.DescCaso = caso.DescCaso;
  r.DescProyecto = caso.DescProyecto;
  r.DescUsuario = caso.DescUsuario;
  r.DescFecha = caso.DescFecha;
  r.DescTexto = caso.DescTexto;
  r.UnidadActual = unidades;
  r.Empaque = caso.Empaque;
  r.NumComponentes = caso.NumComponentes;

  const int nc = std::clamp<int>(caso.NumComponentes, 0, kMaxComponentesProyecto);
  // Typed-in components carry no pure-component data: their rows stay without value.
  if (caso.ComponentesDeBase) {
    const int filas = std::min<int>(nc, static_cast<int>(caso.Componentes.size()));
    for (int k = 0; k < filas; ++k) r.Componentes[k] = caso.Componentes[k];
  }
  for (int s = 0; s < kNumCorrientes; ++s) {
    r.FlujoMasicoCorriente[s] = caso.FlujoMasicoCorriente[s];
    r.FlujoMolarCorriente[s] = caso.FlujoMolarCorriente[s];
    r.FlujoVolCorriente[s] = caso.FlujoVolCorriente[s];
    r.DensidadCorriente[s] = caso.DensidadCorriente[s];
    r.ViscosidadCorriente[s] = caso.ViscosidadCorriente[s];
    r.TensionCorriente[s] = caso.TensionCorriente[s];
    r.PresionCorriente[s] = caso.PresionCorriente[s];
    r.TemperaturaCorriente[s] = caso.TemperaturaCorriente[s];
    r.PesoMolecCorriente[s] = caso.PesoMolecCorriente[s];
    const auto& fracciones = caso.Composicion[s];
    const int n = std::min<int>(nc, static_cast<int>(fracciones.size()));
    for (int k = 0; k < n; ++k) r.Composicion[s][k] = fracciones[k];
    r.BaseFlujo[s] = caso.BaseFlujo[s];
    r.BaseComposicion[s] = caso.BaseComposicion[s];
    r.EstimarCorriente[s] = caso.EstimarCorriente[s];
  }
  r.DiametroColumna = caso.DiametroColumna;
  r.AreaTransversal = caso.AreaTransversal;
  r.AlturaEmpaque = caso.AlturaEmpaque;
  r.CriterioDiseno = caso.CriterioDiseno;
  r.CaidaPresionMax = caso.CaidaPresionMax;
  r.AproximacionMOC = caso.AproximacionMOC;
  r.AproximacionInundacion = caso.AproximacionInundacion;
  r.ComponentesDeBase = Booleano16(caso.ComponentesDeBase);
  r.CorrelacionCaso = caso.CorrelacionCaso;
  r.CorrelacionCaso[0] = 0;
  return r;
}

void AplicarRegistro(const RegistroProyecto& r, ModeloCaso& caso, UnidadesCaso& unidades) {
  // The stored type comes with the case, so the file saves back as it was read.
  caso.TipoProyecto = r.TipoProyecto;
  caso.DescCaso = r.DescCaso;
  caso.DescProyecto = r.DescProyecto;
  caso.DescUsuario = r.DescUsuario;
  caso.DescFecha = r.DescFecha;
  caso.DescTexto = r.DescTexto;

  caso.DiametroColumna = r.DiametroColumna;
  caso.AreaTransversal = r.AreaTransversal;
  caso.AlturaEmpaque = r.AlturaEmpaque;
  caso.CriterioDiseno = r.CriterioDiseno;
  caso.CaidaPresionMax = r.CaidaPresionMax;
  caso.AproximacionMOC = r.AproximacionMOC;
  caso.AproximacionInundacion = r.AproximacionInundacion;

  const int nc = std::clamp<int>(r.NumComponentes, 0, kMaxComponentesProyecto);
  caso.NumComponentes = static_cast<int16_t>(nc);
  for (int s = 0; s < kNumCorrientes; ++s) {
    caso.FlujoMasicoCorriente[s] = r.FlujoMasicoCorriente[s];
    caso.FlujoMolarCorriente[s] = r.FlujoMolarCorriente[s];
    caso.FlujoVolCorriente[s] = r.FlujoVolCorriente[s];
    caso.DensidadCorriente[s] = r.DensidadCorriente[s];
    caso.ViscosidadCorriente[s] = r.ViscosidadCorriente[s];
    caso.TensionCorriente[s] = r.TensionCorriente[s];
    caso.PresionCorriente[s] = r.PresionCorriente[s];
    caso.TemperaturaCorriente[s] = r.TemperaturaCorriente[s];
    caso.PesoMolecCorriente[s] = r.PesoMolecCorriente[s];
    caso.Composicion[s].assign(r.Composicion[s].begin(), r.Composicion[s].begin() + nc);
    caso.BaseFlujo[s] = r.BaseFlujo[s];
    caso.BaseComposicion[s] = r.BaseComposicion[s];
    caso.EstimarCorriente[s] = r.EstimarCorriente[s];
  }

  unidades = r.UnidadActual;
  caso.Empaque = r.Empaque;
  // A project file does not say which tables its packing came from.
  caso.FamiliaEmpaque = FamiliaEmpaques::Desconocida;
  // The stored rows, whatever field 32 says: typed-in cases stored them without value.
  caso.Componentes.assign(r.Componentes.begin(), r.Componentes.begin() + nc);
  caso.ComponentesDeBase = r.ComponentesDeBase != 0;
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila)
    caso.CorrelacionCaso[fila] = r.CorrelacionCaso[fila];
}

ResultadoGuardado GuardarProyecto(const std::filesystem::path& ruta, const ModeloCaso& caso,
                                  const UnidadesCaso& unidades) {
  const RegistroCodificado codificado = CodificarRegistro(ConstruirRegistro(caso, unidades));
  switch (codificado.estado) {
    case EstadoCodificacion::kCorrecto:
      break;
    case EstadoCodificacion::kDemasiadosComponentes:
      return {EstadoGuardado::kDemasiadosComponentes, {}, {}, {}};
    case EstadoCodificacion::kSinComponentes:
      return {EstadoGuardado::kSinComponentes, {}, {}, {}};
    case EstadoCodificacion::kRegistroExcedido:
      return {EstadoGuardado::kRegistroExcedido, {}, {}, {}};
    case EstadoCodificacion::kIndiceFueraDeRango:
    case EstadoCodificacion::kNumeroNoFinito:
      return {EstadoGuardado::kCampoInvalido, codificado.campo, {}, {}};
  }

  const ResultadoEscritura escritura = EscribirArchivoSeguro(ruta, codificado.bytes);
  if (!escritura.Correcto()) return {EstadoGuardado::kErrorEscritura, {}, escritura.Motivo(), {}};
  return {EstadoGuardado::kCorrecto, {}, {}, codificado.sustituidos};
}

std::vector<CaracteresSustituidos> TextosSustituidos(const ModeloCaso& caso,
                                                     const UnidadesCaso& unidades) {
  return CodificarRegistro(ConstruirRegistro(caso, unidades)).sustituidos;
}

std::string DescripcionEstado(const ResultadoGuardado& resultado) {
  switch (resultado.estado) {
    case EstadoGuardado::kCorrecto:
      return "";
    case EstadoGuardado::kDemasiadosComponentes:
      return "El archivo de proyecto admite como máximo 21 componentes";
    case EstadoGuardado::kSinComponentes:
      return "El caso no tiene componentes";
    case EstadoGuardado::kRegistroExcedido:
      return "Los datos del caso no caben en el archivo de proyecto";
    case EstadoGuardado::kCampoInvalido:
      return "El campo " + resultado.campo +
             " del caso no tiene un valor válido; no se ha guardado el archivo";
    case EstadoGuardado::kErrorEscritura:
      return "No se pudo escribir el archivo: " + resultado.motivo;
  }
  return "";
}

LecturaProyecto LeerProyecto(const std::filesystem::path& ruta) {
  std::vector<uint8_t> bytes;
  std::string motivo;
  if (!LeerArchivoRegular(ruta, bytes, motivo))
    return {EstadoLectura::kNoSeAbre, EstadoDecodificacion::kCorrecto, {}, motivo};

  RegistroDecodificado decodificado = DecodificarRegistro(bytes);
  if (decodificado.estado != EstadoDecodificacion::kCorrecto)
    return {EstadoLectura::kArchivoDanado, decodificado.estado, {}, {}};
  return {EstadoLectura::kCorrecto,
          EstadoDecodificacion::kCorrecto,
          std::move(decodificado.registro),
          {}};
}

bool AbrirProyecto(ContextoAplicacion& contexto, const std::filesystem::path& ruta) {
  const LecturaProyecto lectura = LeerProyecto(ruta);
  if (lectura.estado == EstadoLectura::kNoSeAbre) {
    contexto.notificador.Mostrar(
        std::string(kMensajeArchivoIlegible) + "\r" + ruta.string() + ": " + lectura.motivo,
        kTituloAplicacion);
    return false;
  }
  if (lectura.estado != EstadoLectura::kCorrecto) {
    contexto.notificador.Mostrar(kMensajeArchivoNoReconocido, kTituloAplicacion);
    return false;
  }
  AplicarRegistro(lectura.registro, contexto.caso, contexto.unidades.UnidadActual);
  contexto.proyecto.RutaProyecto = ruta.string();
  contexto.proyecto.CasoNuevo = false;
  return true;
}

}  // namespace velumbra
