#include <gtest/gtest.h>

#include "local_c.h"
#include "simulation/leer_numero.h"

namespace velumbra {
namespace {

// Numbers in messages: a sign or a blank, no zero before the point, no trailing zeros.
TEST(LeerNumero, FormatoDeMensajes) {
  EXPECT_EQ(FormatoNumeroMensaje(0), " 0");
  EXPECT_EQ(FormatoNumeroMensaje(-2), "-2");
  EXPECT_EQ(FormatoNumeroMensaje(0.5), " .5");
  EXPECT_EQ(FormatoNumeroMensaje(-0.25), "-.25");
  EXPECT_EQ(FormatoNumeroMensaje(1.5), " 1.5");
  EXPECT_EQ(FormatoNumeroMensaje(1.0 / 3.0), " .333333333333333");
  EXPECT_EQ(FormatoNumeroMensaje(1e-5), " 1E-05");
}

// Messages write the point whatever the desktop's language.
TEST(LeerNumero, FormatoDeMensajesBajoElLocalDelSistema) {
  prueba::LocalC local(prueba::kLocalEspanol);
  ASSERT_TRUE(local.Activo()) << local.Falta();
  EXPECT_EQ(FormatoNumeroMensaje(-0.25), "-.25");
  EXPECT_EQ(FormatoNumeroMensaje(298.15), " 298.15");
}

}  // namespace
}  // namespace velumbra
