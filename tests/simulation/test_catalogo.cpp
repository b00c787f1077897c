#include <gtest/gtest.h>

#include "hydraulics/fila_caida_presion.h"
#include "hydraulics/fila_capacidad_maxima.h"
#include "hydraulics/fila_carga.h"
#include "hydraulics/fila_inundacion.h"
#include "hydraulics/fila_mojado_minimo.h"
#include "hydraulics/fila_retencion.h"
#include "properties/densidad_liquido.h"
#include "properties/difusividad_gas.h"
#include "properties/difusividad_liquido.h"
#include "properties/difusividad_mezcla.h"
#include "properties/ecuaciones_estado.h"
#include "properties/tension_superficial.h"
#include "properties/viscosidad_gas.h"
#include "properties/viscosidad_gas_mezcla.h"
#include "properties/viscosidad_liquido.h"
#include "properties/viscosidad_liquido_mezcla.h"
#include "simulation/catalogo_correlaciones.h"

namespace velumbra {
namespace {

TEST(Catalogo, TamanoDeCadaFila) {
  Catalogo c;
  InicializarCorrelaciones(c);
  const int esperado[kNumFilasCatalogo + 1] = {0, 9, 16, 7, 3, 1, 2, 0, 0, 0, 6,
                                               2, 4, 10, 1, 2, 2, 2, 3, 1, 5};
  int total = 0;
  for (int fila = 1; fila <= kNumFilasCatalogo; ++fila) {
    EXPECT_EQ(NumeroEntradas(c, fila), esperado[fila]) << fila;
    total += NumeroEntradas(c, fila);
  }
  EXPECT_EQ(total, 76);
  EXPECT_TRUE(c.NombreCorrelacion[2][16].empty());
}

TEST(Catalogo, NombresExactos) {
  Catalogo c;
  InicializarCorrelaciones(c);
  EXPECT_EQ(c.NombreCorrelacion[1][3], "Kister y Gill");
  EXPECT_EQ(c.NombreCorrelacion[2][9], "Kister-Gill");
  EXPECT_EQ(c.NombreCorrelacion[1][8], "Piché-Larachi-Grandjea");
  EXPECT_EQ(c.NombreCorrelacion[4][0], "Billet-Schultes");
  EXPECT_EQ(c.NombreCorrelacion[4][1], "Miyahara et al");
  EXPECT_EQ(c.NombreCorrelacion[4][2], "Piché et al");
  EXPECT_EQ(c.NombreCorrelacion[13][5], "Hayduk-Minhas n-Alcanos");
  EXPECT_EQ(c.NombreCorrelacion[18][0], "Reichemberg");
  EXPECT_EQ(c.NombreCorrelacion[20][1], "Ramsey-Shield-Eötvös");
  // Every default 0: the case's choices of rows 1 to 6.
  const char* primeros[] = {"Eckert",          "Sherwood et al", "Mersmann-deixler",
                            "Billet-Schultes", "Schmidt",        "Strigle-Rukovena"};
  for (int fila = 1; fila <= 6; ++fila) EXPECT_EQ(c.NombreCorrelacion[fila][0], primeros[fila - 1]);
}

// The catalogue's lists show each hydraulic and property row as its declaration gives it: one
// name an entry, at the entry's number, and the row ends after its last entry. A row filled
// into another's place, or an entry hidden behind a gap, fails here.
TEST(Catalogo, CadaFilaEsSuDeclaracion) {
  Catalogo c;
  InicializarCorrelaciones(c);
  auto comprobar = [&](int fila, auto declaracion) {
    ASSERT_EQ(NumeroEntradas(c, fila), static_cast<int>(declaracion.size())) << fila;
    for (size_t i = 0; i < declaracion.size(); ++i)
      EXPECT_EQ(c.NombreCorrelacion[fila][i], declaracion[i].nombre) << fila << " " << i;
  };
  comprobar(kFilaCaidaPresion, FilaCaidaPresion());
  comprobar(kFilaInundacion, FilaInundacion());
  comprobar(kFilaRetencion, FilaRetencion());
  comprobar(kFilaCarga, FilaCarga());
  comprobar(kFilaMojadoMinimo, FilaMojadoMinimo());
  comprobar(kFilaCapacidadMaxima, FilaCapacidadMaxima());
  comprobar(kFilaEcuacionEstado, FilaEcuacionEstado());
  comprobar(kFilaDensidadLiquido, FilaDensidadLiquido());
  comprobar(kFilaDifusividadGas, FilaDifusividadGas());
  comprobar(kFilaDifusividadLiquido, FilaDifusividadLiquido());
  comprobar(kFilaDifusividadGasMezcla, FilaDifusividadGasMezcla());
  comprobar(kFilaDifusividadLiquidoMezcla, FilaDifusividadLiquidoMezcla());
  comprobar(kFilaViscosidadGas, FilaViscosidadGas());
  comprobar(kFilaViscosidadLiquido, FilaViscosidadLiquido());
  comprobar(kFilaViscosidadGasMezcla, FilaViscosidadGasMezcla());
  comprobar(kFilaViscosidadLiquidoMezcla, FilaViscosidadLiquidoMezcla());
  comprobar(kFilaTensionSuperficial, FilaTensionSuperficial());
}

TEST(Catalogo, FilaFueraDeRangoNoTieneEntradas) {
  Catalogo c;
  InicializarCorrelaciones(c);
  EXPECT_EQ(NumeroEntradas(c, 0), 0);
  EXPECT_EQ(NumeroEntradas(c, 21), 0);
  EXPECT_TRUE(EntradasCatalogo(8).empty());
}

}  // namespace
}  // namespace velumbra
