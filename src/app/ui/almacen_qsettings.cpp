#include "app/ui/almacen_qsettings.h"

#include <QLocale>

namespace velumbra {

namespace {

const QString kGrupo = QStringLiteral("Settings");

QString Clave(const std::string& clave) {
  return kGrupo + QLatin1Char('/') + QString::fromStdString(clave);
}

// Numbers are stored with the point whatever the user's locale, so a store moved to (or
// read under) another locale keeps its values. Group separators are never taken: under the
// point form "1,5" is not 15.
QLocale Punto() {
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return c;
}

// Stores written before the point form hold the locale's separator.
QLocale Regional() {
  QLocale local;
  local.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
  return local;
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
  bool ok = false;
  const QString texto = valor.toString().trimmed();
  double numero = Punto().toDouble(texto, &ok);
  if (!ok) numero = Regional().toDouble(texto, &ok);
  if (!ok) return {LecturaNumero::Estado::NoNumero, 0};
  return {LecturaNumero::Estado::Valor, numero};
}

void AlmacenQSettings::EscribirNumero(const std::string& clave, double valor) {
  settings_->setValue(Clave(clave), Punto().toString(valor, 'g', QLocale::FloatingPointShortest));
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

}  // namespace velumbra
