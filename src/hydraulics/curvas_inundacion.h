#pragma once

#include <optional>
#include <span>

namespace velumbra {

// One point of a tabulated flooding line: flow parameter X, flooding ordinate Y.
struct PuntoCurva {
  float X, Y;
};

// The tabulated flooding line of a chart entry of the flooding row, for the case window's
// chart: the points in increasing X, and the Y-axis bounds (last and first Y). Log axes.
struct CurvaInundacion {
  std::span<const PuntoCurva> puntos;
  float Ymin, Ymax;
};

// The lines read from the published generalized flooding charts.
CurvaInundacion CurvaSherwood();
CurvaInundacion CurvaElginWeiss();
CurvaInundacion CurvaLobo();
CurvaInundacion CurvaLeva();
CurvaInundacion CurvaEckert1970();

// The line of the entry indice of the flooding row, as its declaration names it; nothing for
// an entry without one (the chart then keeps what it showed).
std::optional<CurvaInundacion> CurvaInundacionGrafica(int indice);

}  // namespace velumbra
