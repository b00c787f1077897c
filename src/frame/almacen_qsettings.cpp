#include "frame/almacen_qsettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "model/motivo_sistema.h"
#include "model/texto_numero.h"
#include "widgets/caja_numero.h"

namespace velumbra {

namespace {

const QString kGrupo = QStringLiteral("Settings");

QString Clave(const std::string& clave) {
  return kGrupo + QLatin1Char('/') + QString::fromStdString(clave);
}

// Why a settings file QSettings could not write cannot be written: the file, else its folder.
std::string MotivoNoEscribible(const QString& archivo) {
  const QByteArray ruta = QFile::encodeName(archivo);
  // O_APPEND with no write: nothing of the file changes.
  const int fd = ::open(ruta.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd >= 0)
    ::close(fd);
  else if (errno != ENOENT)
    return MotivoSistema(errno);
  const QByteArray carpeta = QFile::encodeName(QFileInfo(archivo).absolutePath());
  if (::access(carpeta.constData(), W_OK) != 0) return MotivoSistema(errno);
  return "no se pudo escribir el archivo";
}

}  // namespace

AlmacenQSettings::AlmacenQSettings()
    : settings_(
          std::make_unique<QSettings>(QStringLiteral("Velumbra"), QStringLiteral("Velumbra"))) {}

AlmacenQSettings::AlmacenQSettings(const QString& archivoIni)
    : settings_(std::make_unique<QSettings>(archivoIni, QSettings::IniFormat)) {}

LecturaNumero AlmacenQSettings::LeerNumero(const std::string& clave) const {
  const QVariant valor = settings_->value(Clave(clave));
  if (!valor.isValid()) return {};
  // Numbers are stored with the point whatever the user's locale, so a store moved to (or
  // read under) another locale keeps its values; group separators are never taken.
  const std::string texto = valor.toString().toStdString();
  std::optional<double> numero = LeerNumeroRegional(texto, '.');
  // Stores written before the point form hold the locale's separator.
  if (!numero) numero = LeerNumeroRegional(texto, SeparadorDecimal());
  if (!numero) return {LecturaNumero::Estado::NoNumero, 0};
  return {LecturaNumero::Estado::Valor, *numero};
}

void AlmacenQSettings::EscribirNumero(const std::string& clave, double valor) {
  settings_->setValue(Clave(clave), QString::fromStdString(TextoExacto(valor, '.')));
  settings_->sync();
}

std::optional<std::string> AlmacenQSettings::LeerTexto(const std::string& clave) const {
  const QVariant valor = settings_->value(Clave(clave));
  if (!valor.isValid()) return std::nullopt;
  return valor.toString().toStdString();
}

void AlmacenQSettings::EscribirTexto(const std::string& clave, const std::string& valor) {
  settings_->setValue(Clave(clave), QString::fromStdString(valor));
  settings_->sync();
}

ResultadoAlmacen AlmacenQSettings::Guardar() {
  settings_->sync();
  if (settings_->status() == QSettings::NoError && settings_->isWritable()) return {};
  const QString archivo = settings_->fileName();
  const std::string motivo = settings_->status() == QSettings::FormatError
                                 ? "el archivo no tiene el formato de un archivo de configuración"
                                 : MotivoNoEscribible(archivo);
  return {false, archivo.toStdString(), motivo};
}

}  // namespace velumbra
