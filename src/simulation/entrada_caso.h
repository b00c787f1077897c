#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/modelo_caso.h"

namespace velumbra {

// Quantities of the stream-data boxes; box (quantity × 4 + stream).
enum DatoCorriente : int {
  kDatoFlujo = 0,
  kDatoTemperatura = 1,
  kDatoPresion = 2,
  kDatoDensidad = 3,
  kDatoViscosidad = 4,
  kDatoTension = 5,
  kDatoPesoMolecular = 6,
};
inline constexpr int kNumDatosCorriente = 7;

// Flow basis of a stream (entry of its flow-basis list).
enum BaseFlujoCorriente : int { kFlujoMolar = 0, kFlujoMasico = 1, kFlujoVolumetrico = 2 };

// Design boxes: 0 criterion value, 1 column diameter, 2 packed height.
enum CajaDiseno : int { kDisCriterio = 0, kDisDiametro = 1, kDisAltura = 2 };

// The hydraulic correlation lists, 0 to 5 = catalogue rows 1 to 6.
enum ListaCorrelacion : int {
  kListaCaidaPresion = 0,
  kListaInundacion = 1,
  kListaRetencion = 2,
  kListaCarga = 3,
  kListaMojado = 4,
  kListaCapacidadMaxima = 5,
};
inline constexpr int kNumListasCorrelacion = 6;

// What the case window's controls hold when a run starts: the texts as typed (in the
// configured units and the regional number form), the selected list entries (−1 for none), the
// option and check states and the composition grids as mole fractions. The window fills it; a run
// reads only this.
struct EntradaCaso {
  std::array<std::string, kNumDatosCorriente * kNumCorrientes> txtDatoCorr;
  std::array<int, kNumCorrientes> cmbFB{-1, -1, -1, -1};
  std::array<bool, kNumCorrientes> chkEstimar{};
  std::array<std::string, 3> TxtDis;
  std::array<int, kNumListasCorrelacion> CmbCorrelacion{-1, -1, -1, -1, -1, -1};
  int16_t ModoCalculo = kModoNinguno;              // a ModoCalculo
  int16_t CriterioDiseno = kCriterioCaidaPresion;  // a CriterioDiseno
  // Composicion[stream][component], mole fractions as the grids keep them.
  std::array<std::vector<double>, kNumCorrientes> Composicion;
  // The decimal separator the boxes were written with (the user's regional one).
  char separador = '.';
  // Values of an opened case that their boxes cannot hold (beyond a box's range, non-zero but
  // shown as 0, not finite in the unit shown, or a −0, whose sign no box shows), as the case
  // holds them (internal units, the approaches as fractions): read in place of the box's text,
  // which only shows them. Nothing for a box read from its text. Indexed as txtDatoCorr and
  // TxtDis.
  std::array<std::optional<double>, kNumDatosCorriente * kNumCorrientes> retenidoDatoCorr;
  std::array<std::optional<double>, 3> retenidoDis;
  // The same for the composition grids' cells, as mole fractions: Composicion's value of a
  // component gives way to the one its cell keeps. Indexed as Composicion; may be shorter.
  std::array<std::vector<std::optional<double>>, kNumCorrientes> retenidoComposicion;

  std::string& Dato(int cantidad, int corriente) {
    return txtDatoCorr[cantidad * kNumCorrientes + corriente];
  }
  const std::string& Dato(int cantidad, int corriente) const {
    return txtDatoCorr[cantidad * kNumCorrientes + corriente];
  }
  std::optional<double>& Retenido(int cantidad, int corriente) {
    return retenidoDatoCorr[cantidad * kNumCorrientes + corriente];
  }
  const std::optional<double>& Retenido(int cantidad, int corriente) const {
    return retenidoDatoCorr[cantidad * kNumCorrientes + corriente];
  }
};

}  // namespace velumbra
