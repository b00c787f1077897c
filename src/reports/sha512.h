#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace velumbra {

// SHA-512 of a byte string (FIPS 180-4), for the workbook's sheet-protection hash.
std::array<uint8_t, 64> Sha512(std::span<const uint8_t> datos);

}  // namespace velumbra
