#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/avisos_correlacion.h"
#include "model/datos_empaque.h"

namespace velumbra {

// The packing values an entry of a hydraulic row reads before its correlation runs, each with
// what a record that lacks it (a null slot, text, or a slot never set) makes of it.

// What a missing value does.
enum class SiFalta : uint8_t {
  kDetiene,    // its notice, and the entry gives −1 without calling its correlation
  kCero,       // read as 0 without a notice: the correlation tests what it needs itself
  kAvisaCero,  // its notice as a warning, and the correlation runs with 0
};

struct ValorEmpaque {
  int ranura = -1;  // slot of the packing record; −1 ends an entry's list
  const char* aviso = nullptr;
  Canal canal = Canal::kLista;  // a box carries the program's title
  SiFalta siFalta = SiFalta::kDetiene;
  // Read in its place when the slot is missing (the value is then held at ranura).
  int alterna = -1;
  // Slots ranura … ranura + grupo − 1, read together under the one notice.
  int grupo = 1;
  // A value that is not a positive number counts as missing too.
  bool positivo = false;
};

constexpr ValorEmpaque Exige(int ranura, const char* aviso, Canal canal = Canal::kLista) {
  return {.ranura = ranura, .aviso = aviso, .canal = canal};
}
constexpr ValorEmpaque CeroSiFalta(int ranura) {
  return {.ranura = ranura, .siFalta = SiFalta::kCero};
}
constexpr ValorEmpaque AvisaYCero(int ranura, const char* aviso) {
  return {.ranura = ranura, .aviso = aviso, .siFalta = SiFalta::kAvisaCero};
}
// The slot, else the alterna one.
constexpr ValorEmpaque ExigeUnoDe(int ranura, int alterna, const char* aviso) {
  return {.ranura = ranura, .aviso = aviso, .alterna = alterna};
}
// cuantas slots from ranura on, all of them, under the one notice.
constexpr ValorEmpaque ExigeGrupo(int ranura, int cuantas, const char* aviso) {
  return {.ranura = ranura, .aviso = aviso, .grupo = cuantas};
}
constexpr ValorEmpaque ExigePositivo(int ranura, const char* aviso) {
  return {.ranura = ranura, .aviso = aviso, .positivo = true};
}

// An entry checks at most this many values (and its packing kind) in the order listed; the
// first that stops, stops.
inline constexpr int kMaxValoresEmpaque = 5;
using ValoresEmpaque = std::array<ValorEmpaque, kMaxValoresEmpaque>;

// The packing kind an entry is written for (1 random, 2 structured; 0 any), and the notice
// that another kind gives (the entry then gives −1).
struct TipoExigido {
  int16_t tipo = 0;
  const char* aviso = nullptr;
};

// The values read, by slot; a slot the entry does not read holds 0.
using LecturaEmpaque = std::array<double, kRanurasEmpaque>;

// Checks the packing record's kind and reads the values in order, posting the notice of each
// missing one through its channel, with where the user can supply it (AvisoFaltaEmpaque). Nothing
// when the kind is another or a value that stops is missing.
std::optional<LecturaEmpaque> LeerEmpaque(const EntornoCorrelacion& entorno,
                                          const DatosEmpaque& empaque, const TipoExigido& tipo,
                                          const ValoresEmpaque& valores);

}  // namespace velumbra
