#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/texto_numero.h"

namespace velumbra::prueba {

// A temporary folder of weight files, removed with the object.
class CarpetaPesos {
 public:
  CarpetaPesos() {
    std::random_device rd;
    ruta_ = std::filesystem::temp_directory_path() /
            ("velumbra_redes_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaPesos() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaPesos(const CarpetaPesos&) = delete;
  CarpetaPesos& operator=(const CarpetaPesos&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }

  void Escribir(const std::string& red, const std::string& texto) const {
    std::ofstream(ruta_ / (red + ".txt")) << texto;
  }
  void EscribirPesos(const std::string& red, const std::vector<double>& pesos) const {
    std::string texto = "# weights of " + red + "\n\n";
    for (double p : pesos) texto += TextoExacto(p, '.') + "\n";
    Escribir(red, texto);
  }

 private:
  std::filesystem::path ruta_;
};

// Weight counts of the four networks: (inputs + 1)·hidden + hidden + 1.
inline constexpr int kPesosInundacion = 92, kPesosCarga = 36, kPesosRetencion = 92,
                     kPesosCaidaPresion = 109;

}  // namespace velumbra::prueba
