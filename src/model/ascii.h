#pragma once

#include <string>
#include <string_view>

namespace velumbra {

// Case of ASCII letters, whatever the C library's locale: std::tolower and std::toupper
// follow it, and under a Turkish locale "I" has no one-byte lower case, so "DEZIZ97.MDB"
// and "Deziz97.MDB" would differ. Bytes other than A–Z / a–z pass unchanged.

constexpr char MinusculaAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

constexpr char MayusculaAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}

// Whether two texts are the same but for the case of their ASCII letters (names of files,
// fields, declared column types).
constexpr bool IgualSinMayusculasAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (MinusculaAscii(a[i]) != MinusculaAscii(b[i])) return false;
  return true;
}

inline std::string MayusculasAscii(std::string_view texto) {
  std::string r(texto);
  for (char& c : r) c = MayusculaAscii(c);
  return r;
}

}  // namespace velumbra
