#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/catalogo.h"
#include "model/componentes.h"
#include "model/datos_empaque.h"
#include "model/modelo_caso.h"
#include "model/unidades.h"

namespace velumbra {

// The project file: one fixed-length record, little-endian, no header. A 580-byte head
// (type, five blank-padded texts, units), a variable part of tagged values (packing record,
// component count, component table) and a 1076-byte tail (streams, composition, geometry,
// design inputs, the case window's per-stream switches, correlation choices). Whatever
// follows the data up to the record length is zero when written and never read.
inline constexpr int kLongitudRegistroProyecto = 16636;
inline constexpr int kMaxComponentesProyecto = 21;

// Widths of the description texts, in characters (one byte each on disk).
inline constexpr int kAnchoDescCaso = 20;
inline constexpr int kAnchoDescProyecto = 50;
inline constexpr int kAnchoDescUsuario = 50;
inline constexpr int kAnchoDescFecha = 20;
inline constexpr int kAnchoDescTexto = 400;

// The record's 33 fields as plain values. Texts are UTF-8 here and Windows-1252 on disk;
// the description texts are held at their width (cut or blank-padded), as the file holds them.
struct RegistroProyecto {
  int16_t TipoProyecto = 0;                                         // field 1
  std::string DescCaso, DescProyecto, DescUsuario, DescFecha;       // fields 2 to 5
  std::string DescTexto;                                            // field 6
  std::array<int16_t, kNumCategorias> UnidadActual{};               // field 7
  int16_t CampoReservado = 0;                                       // field 8
  DatosEmpaque Empaque;                                             // field 9
  int16_t NumComponentes = 0;                                       // field 10
  std::array<FilaComponente, kMaxComponentesProyecto> Componentes;  // field 11
  PorCorriente FlujoMasicoCorriente{}, FlujoMolarCorriente{};       // fields 12, 13
  PorCorriente FlujoVolCorriente{}, DensidadCorriente{};            // fields 14, 15
  PorCorriente ViscosidadCorriente{}, TensionCorriente{};           // fields 16, 17
  PorCorriente PresionCorriente{}, TemperaturaCorriente{};          // fields 18, 19
  // Composicion[stream][component], field 20.
  std::array<std::array<double, kMaxComponentesProyecto>, kNumCorrientes> Composicion{};
  PorCorriente PesoMolecCorriente{};                                   // field 21
  double DiametroColumna = 0, AreaTransversal = 0, AlturaEmpaque = 0;  // fields 22 to 24
  int16_t CriterioDiseno = 0;                                          // field 25
  double CaidaPresionMax = 0, AproximacionMOC = 0;                     // fields 26, 27
  double AproximacionInundacion = 0;                                   // field 28
  std::array<int16_t, kNumCorrientes> BaseFlujo{};                     // field 29
  std::array<int16_t, kNumCorrientes> BaseComposicion{};               // field 30
  std::array<int16_t, kNumCorrientes> EstimarCorriente{};              // field 31
  int16_t ComponentesDeBase = 0;  // field 32: −1 true, 0 false
  // Field 33, catalogue rows 1 to 20 at their own index (element 0 is not stored).
  std::array<int16_t, kNumFilasCatalogo + 1> CorrelacionCaso{};

  bool operator==(const RegistroProyecto&) const = default;
};

enum class EstadoCodificacion {
  kCorrecto,
  kDemasiadosComponentes,  // more than the 21 the record has room for
  kSinComponentes,         // a count below 1, which no reader can open
  kRegistroExcedido,       // the tagged values need more room than the record has
  kIndiceFueraDeRango,     // a unit, correlation entry, basis, switch or criterion off its list
  kNumeroNoFinito,         // a float (stored or in a tagged value) that is NaN or infinite
};

// A text field that the code page could not hold whole: how many of its characters the file
// holds as "?".
struct CaracteresSustituidos {
  // "DescCaso", "DescProyecto", "DescUsuario", "DescFecha", "DescTexto", "DatosEmpaque(2)",
  // "PropComponentes(0, 1)" (component, column).
  std::string campo;
  int cantidad = 0;

  bool operator==(const CaracteresSustituidos&) const = default;
};

struct RegistroCodificado {
  EstadoCodificacion estado = EstadoCodificacion::kCorrecto;
  std::vector<uint8_t> bytes;  // exactly kLongitudRegistroProyecto bytes when correct
  std::string campo;           // the field an index or number refusal names, e.g. "BaseFlujo(2)"
  // Each text field, in record order, that lost characters to the code page (when correct).
  std::vector<CaracteresSustituidos> sustituidos;
};

// The record as the file holds it, zero-filled after the data to the record length. A record
// the reader would refuse (an index off its list, a float that is not finite) is not encoded.
// Characters the code page lacks are written as "?" and listed in `sustituidos`; a description
// counts only what its width keeps.
RegistroCodificado CodificarRegistro(const RegistroProyecto& registro);

enum class EstadoDecodificacion {
  kCorrecto,
  kTruncado,              // the data ends past the bytes given or past the record length
  kTipoDesconocido,       // a tagged value whose type code this format does not carry
  kComponentesInvalidos,  // a component count outside 1 to 21
  kIndiceFueraDeRango,    // a unit, correlation entry, basis, switch or criterion off its list
  kNumeroNoFinito,        // a stored float that is NaN or infinite
};

struct RegistroDecodificado {
  EstadoDecodificacion estado = EstadoDecodificacion::kCorrecto;
  RegistroProyecto registro;  // complete only when correct
};

// Reads record 1 from the first bytes of a file (bytes past the record length are ignored).
// Every stored index is checked against its list, so a record that decodes can be shown.
RegistroDecodificado DecodificarRegistro(std::span<const uint8_t> bytes);

}  // namespace velumbra
