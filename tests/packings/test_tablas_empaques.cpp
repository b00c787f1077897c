#include <gtest/gtest.h>

#include "database/base_prueba.h"
#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

TEST(CodigoEmpaque, AleatorioBajoMilEstructuradoSobreMil) {
  struct Caso {
    int codigo;
    std::optional<CodigoEmpaque> esperado;
  };
  const Caso casos[] = {
      {1, CodigoEmpaque{kEmpaqueAleatorio, 1}},
      {999, CodigoEmpaque{kEmpaqueAleatorio, 999}},
      {1001, CodigoEmpaque{kEmpaqueEstructurado, 1}},
      {1007, CodigoEmpaque{kEmpaqueEstructurado, 7}},
      {1000, std::nullopt},
      {0, std::nullopt},
      {-5, std::nullopt},
      {40000, std::nullopt},
  };
  for (const Caso& c : casos) {
    auto d = DecodificarCodigo(c.codigo);
    ASSERT_EQ(d.has_value(), c.esperado.has_value()) << c.codigo;
    if (d) {
      EXPECT_EQ(d->tipo, c.esperado->tipo) << c.codigo;
      EXPECT_EQ(d->id, c.esperado->id) << c.codigo;
      EXPECT_EQ(CodificarEmpaque(d->tipo, d->id), c.codigo);
    }
  }
}

// Element 1 chooses the family: the same code names a shipped or a user packing.
TEST(CargarEmpaquePorCodigo, ElInterruptorDeEmpaquesEligeLaFamilia) {
  BasePrueba bd(prueba::kFilasEmpaques);
  struct Caso {
    int codigo;
    std::array<bool, 3> usar;
    int16_t tipo;
    const char* nombre;
  };
  const Caso casos[] = {
      {1, {true, true, true}, 1, "Pall 25 mm metal"},
      {1, {true, false, true}, 1, "Anillo de usuario"},
      {1007, {true, true, true}, 2, "Mellapak 250Y"},
      {1007, {true, false, true}, 2, "Estructurado de usuario"},
      {1007, {true, true, false}, 2, "Mellapak 250Y"},  // element 2 is for substances
  };
  for (const Caso& c : casos) {
    DatosEmpaque r;
    ASSERT_FALSE(CargarEmpaquePorCodigo(bd.base(), c.codigo, c.usar, r)) << c.codigo;
    EXPECT_EQ(r[kEmpTipo], Variante(c.tipo));
    EXPECT_EQ(r[kEmpNombre], Variante(c.nombre));
  }
  EXPECT_STREQ(TablaVinculosProveedor({true, false, true}), "UserVendorsType");
  EXPECT_STREQ(TablaVinculosProveedor({true, true, false}), "VendorsType");
}

TEST(CargarEmpaquePorCodigo, CodigoSinEmpaqueDaErrorYNoTocaElRegistro) {
  BasePrueba bd(prueba::kFilasEmpaques);
  DatosEmpaque r;
  ASSERT_FALSE(CargarEmpaquePorCodigo(bd.base(), 1, {true, true, true}, r));
  const DatosEmpaque antes = r;
  for (int codigo : {1000, 5, 1002}) {
    auto error = CargarEmpaquePorCodigo(bd.base(), codigo, {true, true, true}, r);
    ASSERT_TRUE(error) << codigo;
    EXPECT_EQ(error->numero, kErrSinRegistroActual);
    EXPECT_EQ(r, antes) << codigo;
  }
  // The user family has no random packing 2.
  EXPECT_TRUE(CargarEmpaquePorCodigo(bd.base(), 2, {true, false, true}, r));
  EXPECT_EQ(r, antes);
}

}  // namespace
}  // namespace velumbra
