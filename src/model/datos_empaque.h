#pragma once

#include <array>
#include <cstdint>

#include "model/variante.h"

namespace velumbra {

// The packing record: 41 numbered slots filled from one packing row. A slot holding the
// null value is a missing parameter; 0 is a number; empty text marks a slot the packing's
// kind does not use.
inline constexpr int kRanurasEmpaque = 41;
using DatosEmpaque = std::array<Variante, kRanurasEmpaque>;

// The packing tables a record or a packing code was read from. A packing code names a
// packing only together with its family: the same code is another packing in the other
// tables. Unknown for a case read from a project file, or before any packing was chosen.
enum class FamiliaEmpaques : int8_t { Desconocida, Entregada, Usuario };

enum RanuraEmpaque : int {
  kEmpTipo = 0,            // 1 random, 2 structured (set by the caller of the loader)
  kEmpId = 1,              // RandomID / StructID2
  kEmpNombre = 2,          // Name
  kEmpTipoId = 3,          // TypeID
  kEmpTipoNombre = 4,      // Types.Type
  kEmpClaseId = 5,         // ClassID
  kEmpClaseNombre = 6,     // Clases.Clase
  kEmpMaterialId = 7,      // MaterialID
  kEmpGeneracionId = 8,    // GenerationID
  kEmpGeneracion = 9,      // Generations.Generation
  kEmpTamano = 10,         // nominal size, m
  kEmpMaterial = 11,       // Material.Material
  kEmpArea = 12,           // specific area a, 1/m
  kEmpPorosidad = 13,      // void fraction ε
  kEmpTamano2 = 14,        // random: second size, m; structured: sheet thickness
  kEmpDensidad = 15,       // packing density, kg/m³
  kEmpCantidad = 16,       // random: Quantity
  kEmpEsfericidad = 17,    // random: Sphericity
  kEmpAnguloCorr = 18,     // structured: corrugation angle, degrees
  kEmpAlturaCresta = 19,   // structured: crimp height, m
  kEmpLadoCorr = 20,       // random: Size1En; structured: corrugation side, m
  kEmpBaseCorr = 21,       // random: Size2En; structured: corrugation base, m
  kEmpFactorHumedo = 25,   // WetPF, 1/ft
  kEmpFactorSeco = 26,     // DryPF, 1/ft
  kEmpBSCF1 = 27,          // Billet-Schultes loading constant
  kEmpBSCF2 = 28,          // Billet-Schultes flooding constant
  kEmpBSCL1 = 29,          // Billet-Schultes pressure-drop constant
  kEmpBSCL2 = 30,          // Billet-Schultes holdup constant
  kEmpReferencias = 31,    // RefID
  kEmpNotas = 32,          // Notes
  kEmpImagen = 33,         // ImageID
  kEmpC5 = 34,             // structured: Bravo-Rocha-Fair constant
  kEmpStich1 = 35,         // Stichlmair C1
  kEmpStich2 = 36,         // Stichlmair C2
  kEmpStich3 = 37,         // Stichlmair C3
  kEmpRangFmin = 38,       // structured
  kEmpRangFmax = 39,       // structured
};

}  // namespace velumbra
