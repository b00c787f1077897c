#include <gtest/gtest.h>

#include <cmath>

#include "app/contexto_aplicacion.h"
#include "simulation/catalogo_correlaciones.h"

namespace velumbra {
namespace {

struct Fixture {
  Fixture() { InicializarCorrelaciones(contexto.catalogo); }
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
};

TEST(LeerConfiguracion, AlmacenVacioDaLosValoresPorDefecto) {
  Fixture f;
  f.contexto.UsarBaseOriginal = {false, false, false};
  InicializarContexto(f.contexto, f.almacen, InicializarCorrelaciones);
  const Configuracion& c = f.contexto.configuracion;
  EXPECT_EQ(c.MaxIteraciones, 1000);
  EXPECT_EQ(c.ToleranciaMaxima, 0.001);
  EXPECT_EQ(c.NumeroPasos, 10);
  EXPECT_EQ(c.TipoDiferencia, 2);
  // The holdup row starts on Billet (valid for water), the maximum-capacity row on Kister-Gill
  // (valid with Eckert's chart on every shipped packing), every other row on its first entry.
  for (int r = 1; r <= 20; ++r)
    EXPECT_EQ(c.CorrelacionDefecto[r], r == kFilaRetencion         ? kRetencionPorDefecto
                                       : r == kFilaCapacidadMaxima ? kCapacidadPorDefecto
                                                                   : 0)
        << r;
  EXPECT_EQ(EntradasCatalogo(kFilaRetencion)[c.CorrelacionDefecto[kFilaRetencion]], "Billet");
  EXPECT_EQ(EntradasCatalogo(kFilaCapacidadMaxima)[c.CorrelacionDefecto[kFilaCapacidadMaxima]],
            "Kister-Gill");
  EXPECT_EQ(f.contexto.caso.CorrelacionCaso, c.CorrelacionDefecto);
  EXPECT_EQ(f.contexto.UsarBaseOriginal, (std::array<bool, 3>{true, true, true}));
  const ColocacionVentana p = LeerColocacion(f.almacen);
  EXPECT_EQ(p.MainLeft, 1000);
  EXPECT_EQ(p.MainHeight, 6500);
  EXPECT_FALSE(p.Guardada);
  // Once the window was closed, its stored placement is the one read.
  GuardarColocacion({10, 20, 9000, 7000}, f.almacen);
  const ColocacionVentana q = LeerColocacion(f.almacen);
  EXPECT_TRUE(q.Guardada);
  EXPECT_EQ(q.MainWidth, 9000);
}

TEST(LeerConfiguracion, EnterosRedondeanAlParYLosCasosSeCopian) {
  struct Caso {
    double guardado;
    int16_t leido;
  };
  // Row 2 has 16 entries; row 8 has none and passes any value through.
  const Caso casos[] = {{2.5, 2}, {3.5, 4}, {4.4, 4}, {-0.5, 0}, {15, 15}, {16, 0}};
  for (const auto& caso : casos) {
    Fixture f;
    f.almacen.EscribirNumero("Correlacion2", caso.guardado);
    f.almacen.EscribirNumero("Correlacion8", caso.guardado);
    LeerConfiguracion(f.almacen, f.contexto);
    EXPECT_EQ(f.contexto.configuracion.CorrelacionDefecto[2], caso.leido) << caso.guardado;
    EXPECT_EQ(f.contexto.configuracion.CorrelacionDefecto[8], std::nearbyint(caso.guardado));
    EXPECT_EQ(f.contexto.caso.CorrelacionCaso, f.contexto.configuracion.CorrelacionDefecto);
  }
}

TEST(LeerConfiguracion, EntradaDeRetencionOCapacidadGuardadaSeConserva) {
  struct Caso {
    int fila;
    double guardado;
    int16_t leido;
  };
  // A user who chose Mersmann-Deixler or Strigle-Rukovena keeps it; an unusable entry goes to
  // the first-run one.
  const Caso casos[] = {
      {kFilaRetencion, 0, 0},
      {kFilaRetencion, 2, 2},
      {kFilaRetencion, 6, 6},
      {kFilaRetencion, 7, kRetencionPorDefecto},
      {kFilaRetencion, -1, kRetencionPorDefecto},
      {kFilaCapacidadMaxima, 0, 0},
      {kFilaCapacidadMaxima, 1, 1},
      {kFilaCapacidadMaxima, 2, kCapacidadPorDefecto},
  };
  for (const auto& caso : casos) {
    Fixture f;
    f.almacen.EscribirNumero("Correlacion" + std::to_string(caso.fila), caso.guardado);
    LeerConfiguracion(f.almacen, f.contexto);
    EXPECT_EQ(f.contexto.configuracion.CorrelacionDefecto[caso.fila], caso.leido)
        << caso.fila << " " << caso.guardado;
  }
}

TEST(LeerConfiguracion, ValoresInservibleVuelvenAlDefecto) {
  struct Caso {
    const char* clave;
    double valor;  // NaN: stored text that is not a number
  };
  const double no_numero = std::nan("");
  const Caso casos[] = {
      {"MaxItera", no_numero},
      {"MaxItera", -1},
      {"MaxItera", 3e9},
      {"NumPasos", 0},
      {"NumPasos", -3},
      {"NumPasos", 4e4},
      {"Diferenc", 3},
      {"Diferenc", -1},
      {"Diferenc", no_numero},
      {"MaxError", no_numero},
      {"Correlacion5", 1e6},
      {"Correlacion5", 1},
      {"Correlacion5", -1},
      // A faulty earlier build stored these under a decimal comma; none lets an iteration run.
      {"MaxItera", 0},
      {"MaxError", 0},
      {"MaxError", -0.001},
  };
  for (const auto& caso : casos) {
    Fixture f;
    if (std::isnan(caso.valor))
      f.almacen.EscribirNoNumero(caso.clave);
    else
      f.almacen.EscribirNumero(caso.clave, caso.valor);
    LeerConfiguracion(f.almacen, f.contexto);
    const Configuracion& c = f.contexto.configuracion;
    const Configuracion d;
    EXPECT_EQ(c.MaxIteraciones, d.MaxIteraciones) << caso.clave << " " << caso.valor;
    EXPECT_EQ(c.NumeroPasos, d.NumeroPasos) << caso.clave << " " << caso.valor;
    EXPECT_EQ(c.TipoDiferencia, d.TipoDiferencia) << caso.clave << " " << caso.valor;
    EXPECT_EQ(c.ToleranciaMaxima, d.ToleranciaMaxima) << caso.clave << " " << caso.valor;
    EXPECT_EQ(c.CorrelacionDefecto[5], 0) << caso.clave << " " << caso.valor;
  }
}

TEST(LeerConfiguracion, ClaveDelLibroDesdeElAlmacen) {
  struct Caso {
    const char* guardada;  // nullptr: key absent
    const char* leida;
  };
  // Text, not a number: a password with a leading zero keeps it.
  const Caso casos[] = {{nullptr, "580361"}, {"", "580361"}, {"012345", "012345"}};
  for (const auto& caso : casos) {
    Fixture f;
    if (caso.guardada) f.almacen.EscribirTexto("ClaveLibro", caso.guardada);
    LeerConfiguracion(f.almacen, f.contexto);
    EXPECT_EQ(f.contexto.configuracion.ClaveLibro, caso.leida)
        << (caso.guardada ? caso.guardada : "(ausente)");
  }
}

TEST(GuardarConfiguracion, IdaYVuelta) {
  Fixture f;
  Configuracion c;
  c.MaxIteraciones = 50;
  c.ToleranciaMaxima = 1e-6;
  c.NumeroPasos = 20;
  c.TipoDiferencia = 0;
  c.CorrelacionDefecto[7] = 3;  // rows without entries pass through unchanged
  c.CorrelacionDefecto[20] = 4;
  GuardarConfiguracion(c, f.almacen);
  LeerConfiguracion(f.almacen, f.contexto);
  const Configuracion& l = f.contexto.configuracion;
  EXPECT_EQ(l.MaxIteraciones, 50);
  EXPECT_EQ(l.ToleranciaMaxima, 1e-6);
  EXPECT_EQ(l.NumeroPasos, 20);
  EXPECT_EQ(l.TipoDiferencia, 0);
  EXPECT_EQ(l.CorrelacionDefecto, c.CorrelacionDefecto);
}

}  // namespace
}  // namespace velumbra
