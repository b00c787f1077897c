#include "model/catalogo.h"

namespace velumbra {

namespace {

using std::string_view;

constexpr string_view kEcuacionEstado[] = {"Ideal",         "Van der Waals",
                                           "Redlich-Kwong", "Redlich-Kwong-Soave",
                                           "Peng-Robinson", "Joffe-Barner-Adler"};
constexpr string_view kDensidadLiquido[] = {"Gunn-Yamada", "Chueh-Prausnitz-(LEP)"};
constexpr string_view kDifusividadGas[] = {"Chapman-Cooling", "Fuller-Schettler-Giddings",
                                           "Wilke-Lee", "Brokaw"};
constexpr string_view kDifusividadLiquido[] = {
    "Wilke-Chang",         "Scheibel",          "Reddy-Doraiswamy",
    "Lusis-Ratcliff",      "King-Hsueh-Mao",    "Hayduk-Minhas n-Alcanos",
    "Siddiqi-Lucas",       "Hayduk-Laudie",     "Hayduk-Minhas Polar",
    "Siddiqi-Lucas Polar"};
constexpr string_view kDifusividadGasMezcla[] = {"Blanc"};
constexpr string_view kDifusividadLiquidoMezcla[] = {"Perkins-Geankopolis", "Wilke-Chang-PG"};
constexpr string_view kViscosidadGas[] = {"Chung et al", "Lucas"};
constexpr string_view kViscosidadLiquido[] = {"Base de Datos", "Przezdziecki-Sridhar"};
constexpr string_view kViscosidadGasMezcla[] = {"Reichemberg", "Wilke", "Lucas"};
constexpr string_view kViscosidadLiquidoMezcla[] = {"Teja-Rice"};
constexpr string_view kTensionSuperficial[] = {"Eötvös", "Ramsey-Shield-Eötvös", "Brock-Bird",
                                               "Brock-Bird-Riedel", "Brock-Bird-Miller"};

}  // namespace

std::span<const std::string_view> EntradasPropiedades(int fila) {
  switch (fila) {
    case kFilaEcuacionEstado: return kEcuacionEstado;
    case kFilaDensidadLiquido: return kDensidadLiquido;
    case kFilaDifusividadGas: return kDifusividadGas;
    case kFilaDifusividadLiquido: return kDifusividadLiquido;
    case kFilaDifusividadGasMezcla: return kDifusividadGasMezcla;
    case kFilaDifusividadLiquidoMezcla: return kDifusividadLiquidoMezcla;
    case kFilaViscosidadGas: return kViscosidadGas;
    case kFilaViscosidadLiquido: return kViscosidadLiquido;
    case kFilaViscosidadGasMezcla: return kViscosidadGasMezcla;
    case kFilaViscosidadLiquidoMezcla: return kViscosidadLiquidoMezcla;
    case kFilaTensionSuperficial: return kTensionSuperficial;
    default: return {};
  }
}

int NumeroEntradas(const Catalogo& catalogo, int fila) {
  if (fila < 1 || fila > kNumFilasCatalogo) return 0;
  int n = 0;
  while (n < kEntradasPorFila && !catalogo.NombreCorrelacion[fila][n].empty()) ++n;
  return n;
}

}  // namespace velumbra
