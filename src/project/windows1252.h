#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velumbra {

// Windows-1252 (the Western ANSI code page), one byte per character, as project files hold
// their texts; in memory texts are UTF-8.

// A text in Windows-1252 and what it lost on the way: the position in `bytes` of every '?'
// that stands for a character the code page lacks or for a malformed UTF-8 sequence (a '?'
// of the text itself is not listed).
struct Texto1252 {
  std::string bytes;
  std::vector<std::size_t> sustituidos;
};

// UTF-8 to Windows-1252, one byte per character. A character the code page lacks becomes '?',
// and its place is listed. So does a malformed UTF-8 sequence, as SiguienteCodigo reads it:
// one '?' for the valid beginning of a sequence that breaks off, however many bytes it had (a
// cut "\xE2\x82" is one), and one for each byte that neither begins nor continues a valid
// sequence: an overlong "\xC0\xB0" is two, a surrogate "\xED\xA0\x80" three (0xED takes
// no 0xA0, and the two bytes after it continue nothing).
Texto1252 CodificarWindows1252(std::string_view utf8);

// The bytes of CodificarWindows1252 alone.
std::string AWindows1252(std::string_view utf8);

// Windows-1252 to UTF-8. The five bytes the code page leaves unassigned (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same number, so every byte string comes back
// unchanged through AWindows1252.
std::string DesdeWindows1252(std::string_view bytes);

}  // namespace velumbra
