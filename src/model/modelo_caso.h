#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/catalogo.h"
#include "model/componentes.h"
#include "model/datos_empaque.h"

namespace velumbra {

// Stream index of every per-stream array.
enum Corriente : int {
  kGasFondo = 0,      // "Fondo 1"
  kLiquidoFondo = 1,  // "Fondo 2"
  kGasCima = 2,       // "Cima 1"
  kLiquidoCima = 3,   // "Cima 2"
};
inline constexpr int kNumCorrientes = 4;
using PorCorriente = std::array<double, kNumCorrientes>;

// What a run does (ModoCalculo): the case window sets it from the design box that holds text.
enum ModoCalculo : int16_t {
  kModoNinguno = 0,     // neither a criterion value nor a diameter given
  kModoDiseno = 1,      // a criterion value given: the diameter is sought
  kModoEvaluacion = 2,  // a diameter given: the column is rated
};

// What a design sizes the column by (CriterioDiseno, as the project file keeps it).
enum CriterioDiseno : int16_t {
  kCriterioCaidaPresion = 0,     // the maximum pressure drop per packed height
  kCriterioInundacion = 1,       // the approach to flooding
  kCriterioCapacidadMaxima = 2,  // the approach to the maximum operating capacity
};
inline constexpr int kNumCriteriosDiseno = 3;

// The one open case, in internal units (K, bar, kmol/s, kg/s, m³/s, kg/m³, Pa·s, N/m, m, m²).
struct ModeloCaso {
  // Description.
  std::string DescProyecto, DescCaso, DescUsuario, DescFecha, DescTexto;
  int32_t TipoProyecto = 0;

  // Streams.
  PorCorriente FlujoMasicoCorriente{}, FlujoMolarCorriente{}, FlujoVolCorriente{};
  PorCorriente VelocidadCorriente{}, PresionCorriente{}, TemperaturaCorriente{};
  PorCorriente DensidadCorriente{}, VolMolarCorriente{}, CompresibilidadCorriente{};
  PorCorriente PesoMolecCorriente{}, ViscosidadCorriente{}, TensionCorriente{};
  // Composicion[stream][component], mole fractions.
  std::array<std::vector<double>, kNumCorrientes> Composicion;
  std::array<int16_t, kNumCorrientes> BaseFlujo{}, BaseComposicion{}, EstimarCorriente{};

  // Components and packing.
  int16_t NumComponentes = 0;
  bool ComponentesDeBase = false;
  PropComponentes Componentes;  // rows 0 to NumComponentes − 1
  DatosEmpaque Empaque;
  FamiliaEmpaques FamiliaEmpaque = FamiliaEmpaques::Desconocida;  // the tables Empaque came from

  // Design inputs and geometry.
  // The numbers of the enumerations above; any other value asks for no calculation.
  int16_t ModoCalculo = kModoNinguno;
  int16_t CriterioDiseno = kCriterioCaidaPresion;
  double AlturaEmpaque = 0, DiametroColumna = 0, CaidaPresionMax = 0;
  double AproximacionInundacion = 0;  // fraction
  double AproximacionMOC = 0;         // fraction (the typed percent / 100)
  double DiametroCalculo = 0, AreaTransversal = 0, VolumenEmpaque = 0;
  double AreaTotal = 0, PesoSeco = 0;

  // Results of a run.
  double ResCaidaPresion = 0, ResVelInundacion = 0, ResVelCarga = 0, ResCapMaxima = 0;
  double ResRetencion = 0, ResVelHumedecimiento = 0, ResCaidaInundacion = 0;
  // Why the run has no flooding velocity (ResVelInundacion −1), where the flooding entry could
  // tell: the liquid load alone lies past its chart's flooding line, so the column floods with
  // any gas flow.
  bool InundacionPorLiquido = false;
  int16_t CorrienteGas = 0;

  // The case's entry per catalogue row (index 1 to 20).
  std::array<int16_t, kNumFilasCatalogo + 1> CorrelacionCaso{};
};

}  // namespace velumbra
