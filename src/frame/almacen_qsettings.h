#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "app/almacen_configuracion.h"

namespace velumbra {

// The settings store on QSettings: organisation and application "Velumbra", group
// "Settings"; numbers as text in the system locale's format, without digit grouping.
class AlmacenQSettings : public AlmacenConfiguracion {
 public:
  AlmacenQSettings();
  // A store in an INI file of its own (tests).
  explicit AlmacenQSettings(const QString& archivoIni);

  LecturaNumero LeerNumero(const std::string& clave) const override;
  void EscribirNumero(const std::string& clave, double valor) override;
  std::optional<std::string> LeerTexto(const std::string& clave) const override;
  void EscribirTexto(const std::string& clave, const std::string& valor) override;
  // Writes the file now; not kept when QSettings could not write it (a read-only file, a
  // folder that cannot be written, a folder where the file should be).
  ResultadoAlmacen Guardar() override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace velumbra
