#include <gtest/gtest.h>

#include "model/lista_mensajes.h"

namespace velumbra {
namespace {

TEST(ListaMensajes, OrdenHuecosYTextoVacio) {
  ListaMensajes l;
  EXPECT_TRUE(l.Mensajes().empty());
  l.AgregarMensaje("a");
  l.AgregarMensaje("b");
  l.AgregarMensaje("b");
  EXPECT_EQ(l.Mensajes(), (std::vector<std::string>{"a", "b", "b"}));
  l.AgregarMensaje("");
  EXPECT_EQ(l.Mensajes().size(), 3u);
  // A hole at slot 0 is filled first; the listing stops at the first empty slot.
  l.slots[0].clear();
  EXPECT_TRUE(l.Mensajes().empty());
  l.AgregarMensaje("c");
  EXPECT_EQ(l.slots[0], "c");
}

TEST(ListaMensajes, QuitarRepetidosConservaElPrimeroEnSuOrden) {
  ListaMensajes l;
  for (const char* m : {"a", "b", "a", "c", "b", "a"}) l.AgregarMensaje(m);
  l.QuitarRepetidos();
  EXPECT_EQ(l.Mensajes(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(l.slots[3].empty());
  EXPECT_TRUE(l.slots[5].empty());
}

TEST(ListaMensajes, LlenaDescartaYLimpiarCorridaBorraTodas) {
  ListaMensajes l;
  for (int i = 0; i < ListaMensajes::kNumeroSlots; ++i) l.AgregarMensaje("m" + std::to_string(i));
  l.AgregarMensaje("extra");
  EXPECT_EQ(l.Mensajes().size(), 501u);
  EXPECT_EQ(l.slots[500], "m500");
  l.LimpiarCorrida();
  for (int i = 0; i < ListaMensajes::kNumeroSlots; ++i) EXPECT_TRUE(l.slots[i].empty()) << i;
}

}  // namespace
}  // namespace velumbra
