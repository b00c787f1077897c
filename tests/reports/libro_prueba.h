#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velumbra::prueba {

// Reading and making workbook archives in tests.

// The entries of an archive, in order; nothing when it cannot be opened.
std::optional<std::vector<std::pair<std::string, std::string>>> LeerPartes(
    const std::filesystem::path& archivo);
std::optional<std::string> LeerParte(const std::filesystem::path& archivo,
                                     const std::string& nombre);
void CrearArchivo(const std::filesystem::path& archivo,
                  const std::vector<std::pair<std::string, std::string>>& partes);

// A cell of the first sheet as stored: its type attribute, style, value text (<v> or the
// inline string) and whether it has a formula.
struct CeldaLeida {
  std::string tipo, estilo, valor;
  bool formula = false;
};
std::map<std::string, CeldaLeida> CeldasPrimeraHoja(const std::filesystem::path& archivo);

// A fresh empty folder under the system's temporary folder, removed with the object.
struct CarpetaTemporal {
  CarpetaTemporal();
  ~CarpetaTemporal();
  std::vector<std::string> Archivos() const;  // names of the entries, sorted
  std::filesystem::path ruta;
};

}  // namespace velumbra::prueba
