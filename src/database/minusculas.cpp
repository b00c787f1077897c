#include "database/minusculas.h"

#include "model/ascii.h"

namespace velumbra {

std::string Minusculas(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (std::size_t i = 0; i < texto.size(); ++i) {
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
      r.push_back(MinusculaAscii(static_cast<char>(c)));
    } else if (c == 0xC3 && i + 1 < texto.size()) {
      // U+00C0..U+00DE are the capitals of U+00E0..U+00FE, except U+00D7 (×).
      const auto d = static_cast<unsigned char>(texto[i + 1]);
      r.push_back(static_cast<char>(c));
      r.push_back(static_cast<char>(d >= 0x80 && d <= 0x9E && d != 0x97 ? d + 0x20 : d));
      ++i;
    } else {
      r.push_back(static_cast<char>(c));
    }
  }
  return r;
}

std::string Plegado(std::string_view texto) {
  // The plain letter of U+00E0 to U+00FF, by their second UTF-8 byte 0xA0 to 0xBF; 0 keeps the
  // letter (æ, ð, ÷, þ).
  constexpr char kLlano[] = "aaaaaa\0ceeeeiiii\0nooooo\0ouuuuy\0y";
  static_assert(sizeof(kLlano) == 0x20 + 1);
  const std::string minusculas = Minusculas(texto);
  std::string r;
  r.reserve(minusculas.size());
  for (std::size_t i = 0; i < minusculas.size(); ++i) {
    const auto c = static_cast<unsigned char>(minusculas[i]);
    if (c == 0xC3 && i + 1 < minusculas.size()) {
      const auto d = static_cast<unsigned char>(minusculas[i + 1]);
      if (d >= 0xA0 && d <= 0xBF && kLlano[d - 0xA0] != '\0') {
        r.push_back(kLlano[d - 0xA0]);
        ++i;
        continue;
      }
    }
    r.push_back(static_cast<char>(c));
  }
  return r;
}

}  // namespace velumbra
