#include "project/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

#include "model/utf8.h"

namespace velumbra {

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the page equals Latin-1.
constexpr std::array<char32_t, 32> kBloque80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char kSustituto = '?';

// The byte of a code point, or nothing when the page lacks it.
std::optional<char> ByteDe(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (std::size_t i = 0; i < kBloque80.size(); ++i)
    if (kBloque80[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

}  // namespace

Texto1252 CodificarWindows1252(std::string_view utf8) {
  Texto1252 texto;
  texto.bytes.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    // A malformed sequence reads as U+FFFD, which the page lacks too.
    if (const std::optional<char> byte = ByteDe(SiguienteCodigo(utf8, i))) {
      texto.bytes += *byte;
    } else {
      texto.sustituidos.push_back(texto.bytes.size());
      texto.bytes += kSustituto;
    }
  }
  return texto;
}

std::string AWindows1252(std::string_view utf8) { return CodificarWindows1252(utf8).bytes; }

std::string DesdeWindows1252(std::string_view bytes) {
  std::string salida;
  salida.reserve(bytes.size() + bytes.size() / 4);
  for (const char ch : bytes) {
    const auto b = static_cast<uint8_t>(ch);
    const char32_t c = (b >= 0x80 && b < 0xA0) ? kBloque80[b - 0x80] : char32_t{b};
    AgregarUtf8(salida, c);
  }
  return salida;
}

}  // namespace velumbra
