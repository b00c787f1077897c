#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velumbra {

// The password hash of a worksheet's protection element, as the workbook format defines it
// (algorithmName "SHA-512"): H0 = SHA-512(salt ‖ password in UTF-16LE), then
// H(i+1) = SHA-512(H(i) ‖ i as 32-bit little-endian) for i = 0 … spinCount − 1; hash and
// salt written in base 64. Excel and LibreOffice both check a password against it.
struct HashProteccion {
  std::string algoritmo = "SHA-512";
  std::string hash;  // base 64
  std::string sal;   // base 64
  uint32_t vueltas = 0;
};

inline constexpr uint32_t kVueltasProteccion = 100000;  // what Excel itself writes

// The hash of a password given in UTF-8 (an invalid sequence counts as U+FFFD) with the given
// salt.
HashProteccion CalcularHashProteccion(const std::string& clave, const std::array<uint8_t, 16>& sal,
                                      uint32_t vueltas = kVueltasProteccion);
// The same with a fresh random salt.
HashProteccion CalcularHashProteccion(const std::string& clave);

std::string Base64(const uint8_t* datos, size_t n);

}  // namespace velumbra
