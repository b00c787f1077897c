#include <gtest/gtest.h>

#include <string_view>

#include "entradas_hidraulicas.h"
#include "simulation/catalogo_correlaciones.h"

namespace velumbra {
namespace {

// The dispatchers' entry numbers and the names the lists show come from two places: they
// must name the same correlation.
TEST(CatalogoMetodos, LasEntradasDeLosDespachadoresSonLasDelCatalogo) {
  struct Caso {
    int fila, entrada;
    std::string_view nombre;
  };
  const Caso casos[] = {
      {kFilaCaidaPresion, kDpEckert, "Eckert"},
      {kFilaCaidaPresion, kDpKisterGill, "Kister y Gill"},
      {kFilaCaidaPresion, kDpBravo, "Bravo-Rocha-Fair"},
      {kFilaCaidaPresion, kDpStichlmair, "Stichlmair-Fair"},
      {kFilaCaidaPresion, kDpPiche, "Piché-Larachi-Grandjea"},
      {kFilaInundacion, kInSherwood, "Sherwood et al"},
      {kFilaInundacion, kInElginWeiss, "Elgin-Weiss"},
      {kFilaInundacion, kInKisterGill, "Kister-Gill"},
      {kFilaInundacion, kInLeva1992, "Leva-1992"},
      {kFilaInundacion, kInStichlmair, "Stichlmair et al"},
      {kFilaInundacion, kInPiche, "Piché et al"},
      {kFilaRetencion, kRetMersmannDeixler, "Mersmann-deixler"},
      {kFilaRetencion, kRetBillet, "Billet"},
      {kFilaRetencion, kRetPiche, "Piché et al"},
      {kFilaCarga, kCargaBilletSchultes, "Billet-Schultes"},
      {kFilaCarga, kCargaPiche, "Piché et al"},
  };
  for (const auto& c : casos) {
    const auto entradas = EntradasCatalogo(c.fila);
    ASSERT_LT(static_cast<size_t>(c.entrada), entradas.size()) << c.nombre;
    EXPECT_EQ(entradas[c.entrada], c.nombre) << c.fila << " " << c.entrada;
  }
  EXPECT_EQ(EntradasCatalogo(kFilaCaidaPresion).size(), size_t{kDpPiche + 1});
  EXPECT_EQ(EntradasCatalogo(kFilaInundacion).size(), size_t{kInPiche + 1});
  EXPECT_EQ(EntradasCatalogo(kFilaRetencion).size(), size_t{kRetPiche + 1});
  EXPECT_EQ(EntradasCatalogo(kFilaCarga).size(), size_t{kCargaPiche + 1});
}

}  // namespace
}  // namespace velumbra
