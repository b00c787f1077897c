#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "app/ui/notificador_qt.h"
#include "widgets/ayuda.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

TEST(DialogosGuion, ContestaEnOrdenYRegistraLasCajas) {
  DialogosGuion guion;
  guion.Caja("primera").Caja("¿Seguro?", QMessageBox::No).Archivo("/tmp/a.vmb");
  Informar(nullptr, "La primera caja", "Velumbra");
  EXPECT_EQ(Preguntar(nullptr, "¿Seguro?", "Velumbra", QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No),
            QMessageBox::No);
  EXPECT_EQ(ElegirArchivo(nullptr, {EleccionArchivo::Modo::Guardar, "Guardar", "", ""}),
            "/tmp/a.vmb");
  ASSERT_EQ(guion.mostradas.size(), 2u);
  EXPECT_EQ(guion.mostradas[1].porDefecto, QMessageBox::No);
  EXPECT_EQ(guion.elecciones[0].modo, EleccionArchivo::Modo::Guardar);
}

TEST(DialogosGuion, UnaCajaInesperadaFallaLaPrueba) {
  EXPECT_NONFATAL_FAILURE(Informar(nullptr, "Nadie la espera", "Velumbra"), "Unexpected box");
}

TEST(DialogosGuion, UnaCajaEsperadaQueNoSeMuestraFallaLaPrueba) {
  EXPECT_NONFATAL_FAILURE(
      {
        DialogosGuion guion;
        guion.Caja("nunca");
      },
      "never shown");
}

TEST(NotificadorQt, MuestraLosAvisosDelCalculoEnUnaCaja) {
  DialogosGuion guion;
  guion.Caja("Imposible lograr convergencia").Caja("Esfericidad desconocida");
  NotificadorQt notificador;
  notificador.Mostrar("Imposible lograr convergencia", kTituloError);
  notificador.Mostrar("Esfericidad desconocida", "");
  EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::Warning);
  EXPECT_EQ(guion.mostradas[0].titulo, "Error...");
  EXPECT_EQ(guion.mostradas[1].titulo, "Velumbra");
}

TEST(Ayuda, SinVentanaDeAyudaLoDice) {
  DialogosGuion guion;
  guion.Caja("Ayuda en construcción");
  MostrarAyuda(nullptr, "resultados");
  QString pedida;
  InstalarAyuda([&](QWidget*, const QString& pagina) { pedida = pagina; });
  MostrarAyuda(nullptr, "resultados");
  EXPECT_EQ(pedida, "resultados");
  // A command that names no page gets the page help points at: the contents, then, once
  // pointed, that page.
  MostrarAyuda(nullptr);
  EXPECT_EQ(pedida, "");
  EstablecerPaginaAyuda(kPaginaAyudaResultados);
  MostrarAyuda(nullptr);
  EXPECT_EQ(pedida, "resultados");
  MostrarAyuda(nullptr, "inicio");
  EXPECT_EQ(pedida, "inicio");
  EstablecerPaginaAyuda({});
  InstalarAyuda({});
}

}  // namespace
}  // namespace velumbra
