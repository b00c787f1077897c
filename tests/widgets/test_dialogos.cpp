#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "widgets/ayuda.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"

namespace velumbra {
namespace {

TEST(DialogosGuion, ContestaEnOrdenYRegistraLasCajas) {
  DialogosGuion guion;
  guion.Caja("primera").Caja("¿Seguro?", QMessageBox::No).Archivo("/tmp/a.vmb");
  Informar(nullptr, "La primera caja", "Velumbra");
  EXPECT_EQ(Preguntar(nullptr, "¿Seguro?", "Velumbra", QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No),
            QMessageBox::No);
  EXPECT_EQ(ElegirArchivo(nullptr, {EleccionArchivo::Modo::Guardar, "Guardar", "", "", ""}),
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
  MostrarAyuda(nullptr, "unidades");
  QStringList pedidas;
  InstalarAyuda([&](QWidget*, const QString& pagina) { pedidas << pagina; });
  MostrarAyuda(nullptr, "unidades");
  MostrarAyuda(nullptr);
  ApuntarAyudaAResultados();
  MostrarAyuda(nullptr, "unidades");
  RestablecerAyuda();
  InstalarAyuda({});
  EXPECT_EQ(pedidas, QStringList({"unidades", "contenido", "resultados"}));
}

}  // namespace
}  // namespace velumbra
