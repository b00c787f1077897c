#include "model/utf8.h"

namespace velumbra {

namespace {

constexpr char32_t kReemplazo = 0xFFFD;

bool Continuacion(unsigned char b, unsigned char desde = 0x80, unsigned char hasta = 0xBF) {
  return b >= desde && b <= hasta;
}

}  // namespace

char32_t SiguienteCodigo(std::string_view t, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(t[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int n = 0;  // continuation bytes
  char32_t c = 0;
  unsigned char desde = 0x80, hasta = 0xBF;  // the second byte's range
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 1, c = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 2, c = b0 & 0x0F;
    if (b0 == 0xE0) desde = 0xA0;  // no overlong forms
    if (b0 == 0xED) hasta = 0x9F;  // no surrogates
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 3, c = b0 & 0x07;
    if (b0 == 0xF0) desde = 0x90;
    if (b0 == 0xF4) hasta = 0x8F;  // nothing beyond U+10FFFF
  } else {
    ++i;
    return kReemplazo;
  }
  std::size_t j = i + 1;
  for (int k = 0; k < n; ++k, ++j) {
    const bool valido =
        j < t.size() && (k == 0 ? Continuacion(t[j], desde, hasta) : Continuacion(t[j]));
    if (!valido) {
      i = j;
      return kReemplazo;
    }
    c = (c << 6) | (static_cast<unsigned char>(t[j]) & 0x3F);
  }
  i = j;
  return c;
}

void AgregarUtf8(std::string& s, char32_t c) {
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace velumbra
