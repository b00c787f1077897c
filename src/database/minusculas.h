#pragma once

#include <string>
#include <string_view>

namespace velumbra {

// Lower case of a UTF-8 text for comparisons: ASCII letters and the Latin-1 letters with
// accents (Á → á, Ñ → ñ, Ü → ü ...). Other characters, and bytes that are not valid UTF-8,
// pass unchanged. The database layer offers it to SQL as minusculas(texto), so that a
// name search ignores case as a Spanish user expects (SQLite's LIKE folds ASCII only).
std::string Minusculas(std::string_view texto);

// The folded form of a UTF-8 text for searches: its lower case (Minusculas) with the accents
// of the Latin-1 letters taken off (á, à, â, ä → a; ç → c; ñ → n; ü → u ...), so "eter" finds
// "Éter dietílico". Letters without a plain form (æ, ð, þ) and other characters pass
// unchanged. Offered to SQL as plegado(texto).
std::string Plegado(std::string_view texto);

}  // namespace velumbra
