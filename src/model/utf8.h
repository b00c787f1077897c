#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velumbra {

// UTF-8, the form of every text in memory.

// The code point that starts at byte `i` of a UTF-8 text, and `i` moved past it. A sequence
// that is not valid UTF-8 (a stray or missing continuation byte, an overlong form, a
// surrogate, beyond U+10FFFF) gives U+FFFD and moves past its longest valid beginning, at
// least one byte, so that each broken sequence gives one U+FFFD.
char32_t SiguienteCodigo(std::string_view texto, std::size_t& i);

// Appends the UTF-8 form of a code point (at most U+10FFFF, no surrogate).
void AgregarUtf8(std::string& texto, char32_t codigo);

}  // namespace velumbra
