#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/windows1252.h"

namespace velumbra {
namespace {

// Expected bytes from the published Windows-1252 code page table (Microsoft, "cp1252",
// unicode.org MAPPINGS/VENDORS/MICSFT/WINDOWS/CP1252.TXT).
TEST(Windows1252, CaracteresDeLaPaginaEnAmbosSentidos) {
  struct Caso {
    const char* utf8;
    std::string bytes;
  };
  const Caso casos[] = {
      {"ñ", "\xF1"}, {"Ñ", "\xD1"},        {"°", "\xB0"},
      {"²", "\xB2"}, {"³", "\xB3"},        {"é", "\xE9"},
      {"ÿ", "\xFF"}, {"\xC2\xA0", "\xA0"}, {"€", "\x80"},
      {"Ž", "\x8E"}, {"–", "\x96"},        {"™", "\x99"},
      {"Ÿ", "\x9F"}, {"m³/s", "m\xB3/s"},  {"Eötvös", "E\xF6tv\xF6s"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(AWindows1252(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(DesdeWindows1252(c.bytes), c.utf8) << c.utf8;
  }
}

// Each '?' that stands for something lost is listed by its place; a '?' of the text is not.
TEST(Windows1252, LoQueLaPaginaNoTieneDaInterrogacion) {
  struct Caso {
    std::string utf8;
    std::string bytes;
    std::vector<std::size_t> sustituidos;
  };
  const Caso casos[] = {
      {"日本", "??", {0, 1}},  // outside the code page
      {"a\xF0\x9F\x98\x80"
       "b",
       "a?b",
       {1}},               // four-byte sequence
      // A sequence cut short is one '?', however many of its bytes came.
      {"\xC3", "?", {0}},  // at the end
      {"\xE2\x82"
       "x",
       "?x",
       {0}},  // in the middle
      {"\xF0\x9F\x98"
       "b",
       "?b",
       {0}},
      // A byte that neither begins nor continues a valid sequence is one of its own.
      {"\x80"
       "a",
       "?a",
       {0}},                                 // stray continuation byte
      {"\xC0\xB0", "??", {0, 1}},            // overlong form of '0'
      {"\xED\xA0\x80", "???", {0, 1, 2}},  // surrogate
      {"¿Qué? ≤ 5", "\xBFQu\xE9? ? 5", {6}},
      {"ñ€™…", "\xF1\x80\x99\x85", {}},
  };
  for (const auto& c : casos) {
    const Texto1252 t = CodificarWindows1252(c.utf8);
    EXPECT_EQ(t.bytes, c.bytes) << c.utf8;
    EXPECT_EQ(t.sustituidos, c.sustituidos) << c.utf8;
    EXPECT_EQ(AWindows1252(c.utf8), c.bytes) << c.utf8;
  }
}

TEST(Windows1252, CadaByteVuelveIgual) {
  std::string todos;
  for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
  EXPECT_EQ(AWindows1252(DesdeWindows1252(todos)), todos);
}

}  // namespace
}  // namespace velumbra
