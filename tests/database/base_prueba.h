#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "database/base_datos.h"

namespace velumbra::prueba {

// A database file made for one test: the program's schema plus the rows the test gives,
// in a temporary folder removed afterwards; opened through the program's own open.
class BasePrueba {
 public:
  explicit BasePrueba(const std::string& filas = "", bool conEsquema = true);
  ~BasePrueba();
  BasePrueba(const BasePrueba&) = delete;
  BasePrueba& operator=(const BasePrueba&) = delete;

  BaseDatos& base() { return *base_; }
  const std::filesystem::path& ruta() const { return ruta_; }
  // Closes the connection (the file stays until the fixture goes).
  void Cerrar() { base_.reset(); }

 private:
  std::filesystem::path carpeta_, ruta_;
  std::unique_ptr<BaseDatos> base_;
};

// A copy of a database file (the one the build ships, say) in a temporary folder removed
// afterwards, so the original is never held; opened through the program's own open.
class CopiaBase {
 public:
  explicit CopiaBase(const std::filesystem::path& original);
  ~CopiaBase();
  CopiaBase(const CopiaBase&) = delete;
  CopiaBase& operator=(const CopiaBase&) = delete;

  BaseDatos& base() { return *base_; }

 private:
  std::filesystem::path carpeta_;
  std::unique_ptr<BaseDatos> base_;
};

// A fresh temporary folder, removed by the caller.
std::filesystem::path CarpetaTemporal();

// Lookups, a random and a structured packing in each family, and substances in both
// substance tables, as the loader tests and the benchmark use them.
extern const char* const kFilasEmpaques;
extern const char* const kFilasSustancias;

}  // namespace velumbra::prueba
