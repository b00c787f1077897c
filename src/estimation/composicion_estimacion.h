#pragma once

// The step that turns the estimation window's composition column into mole fractions, run
// before every estimate: the typed cells, read in the chosen basis, become the mole fractions
// of the component table, with the user's consent where the composition is missing or does not
// add up to 1 (or 100).
//
// The window calls CalcularComposicion; when it answers with a question the window asks it
// (the texts below), writes the proposed values into the cells on a Yes (TextoCeldaComposicion)
// and calls again, which then gives the mole fractions; a No computes nothing.

#include <optional>
#include <string>
#include <vector>

namespace velumbra {

// The entries of the basis list, in list order.
enum BaseComposicion : int {
  kFraccionMasica = 0,
  kFraccionMolar = 1,
  kPorcentajeMasico = 2,
  kPorcentajeMolar = 3,
};

inline constexpr const char* kNombresBaseComposicion[] = {"Fracción Másica", "Fracción Molar",
                                                          "Porcentaje Másico", "Porcentaje Molar"};

// Questions of the step (question icon, Yes and No, the application's title).
inline constexpr const char* kPreguntaComposicionDefecto =
    "No se ha indicado la composición de la corriente\r"
    "Desea que se asigne la composición por defecto.";
inline constexpr const char* kPreguntaNormalizar =
    "La composición indicada no se encuentra normalizada.\r"
    "Desea que Velumbra normalice";

struct EntradaComposicion {
  // The text of each component's composition cell, in grid order (row 1 first).
  std::vector<std::string> celdas;
  BaseComposicion base = kFraccionMasica;
  // Molecular weight of each component (kg/kmol); nothing where the substance has none. Read
  // under the mass bases only.
  std::vector<std::optional<double>> pesosMoleculares;
  // Substance names, for the messages.
  std::vector<std::string> nombres;
  char separadorDecimal = '.';
};

enum class PasoComposicion {
  kFracciones,           // x holds the mole fractions
  kPreguntarDefecto,     // every cell reads 0: ask kPreguntaComposicionDefecto
  kPreguntarNormalizar,  // the cells do not add up to 1 (or 100): ask kPreguntaNormalizar
  kError,                // a cell or a molecular weight cannot be used: show `mensaje`
};

struct ResultadoComposicion {
  PasoComposicion paso = PasoComposicion::kError;
  // kPreguntar…: the value each cell takes on a Yes (1/Nc each, or the cells scaled to add up
  // to 1; 100/Nc and to 100 under the percent bases).
  std::vector<double> propuestas;
  // kFracciones: the mole fraction of each component.
  std::vector<double> x;
  // kError: names the row or the substance and says what is wrong.
  std::string mensaje;
};

// Reads the cells (an empty one reads 0; anything else must be a number in the regional
// format, and not negative), then:
//   - every cell 0: kPreguntarDefecto;
//   - the sum s differs from T (1 for the fraction bases, 100 for the percent bases) by more
//     than 1e-9·T: kPreguntarNormalizar, proposing v·T/s (a sum written back with 15 digits
//     never adds up exactly, so an exact comparison would ask again at every click);
//   - else the mole fractions: v/T on the molar bases; (v/M)/Σ(v/M) on the mass bases, where
//     every component needs a molecular weight above 0.
ResultadoComposicion CalcularComposicion(const EntradaComposicion& entrada);

// A proposed value as the cell shows it: 15 significant digits, the regional separator.
std::string TextoCeldaComposicion(double valor, char separadorDecimal);

}  // namespace velumbra
