#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace velumbra::prueba {

using Bytes = std::vector<char>;

// A file's bytes, empty when it cannot be read.
inline Bytes LeerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribirBytes(const std::filesystem::path& ruta, const Bytes& b) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
}

}  // namespace velumbra::prueba
