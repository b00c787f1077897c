#include "packings/cajas_propiedades.h"

namespace velumbra {

namespace {

struct Conversion {
  int categoria;  // -1: no unit
  int interna;    // the unit the slot holds
  bool inversa;   // a count per unit of the category
};

Conversion ConversionDe(FormaCaja forma) {
  switch (forma) {
    case FormaCaja::Longitud:
      return {kCatLongitud, 0, false};
    case FormaCaja::Inversa:
      return {kCatLongitudInv, 0, false};
    case FormaCaja::Densidad:
      return {kCatDensidad, 0, false};
    case FormaCaja::PorVolumen:
      return {kCatVolumen, 0, true};
    case FormaCaja::Factor:
      return {kCatLongitudInv, kUnidadFactorEmpaque, false};
    default:
      return {-1, 0, false};
  }
}

int Actual(const TablasUnidades& u, int categoria) {
  return static_cast<int>(u.UnidadActual[static_cast<std::size_t>(categoria)]);
}

}  // namespace

double AUnidadDeCaja(const TablasUnidades& unidades, FormaCaja forma, double interno) {
  const Conversion c = ConversionDe(forma);
  if (c.categoria < 0) return interno;
  return ConvertirUnidad(unidades, c.categoria, interno, c.interna, Actual(unidades, c.categoria),
                         c.inversa);
}

double DesdeUnidadDeCaja(const TablasUnidades& unidades, FormaCaja forma, double mostrado) {
  const Conversion c = ConversionDe(forma);
  if (c.categoria < 0) return mostrado;
  return ConvertirUnidad(unidades, c.categoria, mostrado, Actual(unidades, c.categoria), c.interna,
                         c.inversa);
}

}  // namespace velumbra
