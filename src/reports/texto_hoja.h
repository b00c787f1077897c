#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velumbra {

// Texts on their way into a workbook's XML parts, which must be well-formed XML 1.0.

// What a cell holds at most, in UTF-16 units as the spreadsheet programs count.
inline constexpr std::size_t kMaxCaracteresCelda = 32767;

struct TextoCelda {
  std::string texto;       // valid UTF-8 and XML 1.0 character data
  bool recortado = false;  // the text was longer than a cell holds
};

// A text as a cell can hold it:
//   - invalid UTF-8 becomes U+FFFD;
//   - vertical tab and form feed become a line feed: they separate lines in the texts that
//     carry them (old project files, pasted text);
//   - the other characters XML 1.0 forbids (U+0000 to U+001F other than tab, line feed and
//     carriage return, and U+FFFE, U+FFFF) become U+FFFD, so the reader sees that something
//     stood there and the rest of the text stays (a NUL no longer ends it);
//   - beyond kMaxCaracteresCelda it is cut, never inside a character.
TextoCelda TextoParaCelda(std::string_view texto);

// Whether an XML part's text is well-formed for a strict reader: it parses, is valid UTF-8,
// and holds no character, raw or as a character reference, that XML 1.0 forbids. Otherwise
// false, with what is wrong and where (byte offset) in `razon`.
bool XmlValido(std::string_view xml, std::string& razon);

}  // namespace velumbra
