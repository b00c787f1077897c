#pragma once

namespace velumbra {

// The entry numbers the tests choose hydraulic correlations by: places in the catalogue's rows,
// which project files and settings store, so they never change (a row grows at its end).
// CatalogoMetodos checks that each names its correlation.

enum MetodoCaidaPresion : int {
  kDpEckert = 0,
  kDpPrahl = 1,
  kDpStrigle = 2,
  kDpKisterGill = 3,
  kDpRobbins = 4,
  kDpBilletSchultes = 5,
  kDpBravo = 6,
  kDpStichlmair = 7,
  kDpPiche = 8,
};

enum MetodoInundacion : int {
  kInSherwood = 0,
  kInElginWeiss = 1,
  kInBertetti = 2,
  kInLobo = 3,
  kInLoboSawistowski = 4,
  kInZenzEckert = 5,
  kInLeva = 6,
  kInEckert1970 = 7,
  kInTakahashi = 8,
  kInKisterGill = 9,
  kInMiyahara = 10,
  kInLeva1992 = 11,
  kInBilletSchultes = 12,
  kInKuzniewskaLach = 13,
  kInStichlmair = 14,
  kInPiche = 15,
};

enum MetodoRetencion : int {
  kRetMersmannDeixler = 0,
  kRetBuchanan = 1,
  kRetStichlmair = 2,
  kRetMiyahara = 3,
  kRetEngel = 4,
  kRetBillet = 5,
  kRetPiche = 6,
};

enum MetodoCarga : int { kCargaBilletSchultes = 0, kCargaMiyahara = 1, kCargaPiche = 2 };

}  // namespace velumbra
