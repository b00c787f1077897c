#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "model/unidades.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_unidad.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

using Magnitud = CajaUnidad::Magnitud;

TablasUnidades Unidades() {
  TablasUnidades t;
  InicializarUnidades(t);
  InicializarFactores(t);
  return t;
}

// A value box with its combo and label, and a second box to move the focus to, in a
// shown window.
struct Ventana {
  explicit Ventana(Magnitud magnitud, Precision precision = Precision::Simple) {
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(caja);
    capas->addWidget(combo);
    capas->addWidget(etiqueta);
    capas->addWidget(otra);
    caja->EstablecerPrecision(precision);
    valor = new CajaUnidad(caja, combo, etiqueta, unidades, magnitud);
    valor->Editable(true);
    valor->MostrarCombo(true);
    ventana.show();
    ventana.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&ventana));
  }
  void Escribir(const QString& texto) {
    caja->setFocus();
    caja->clear();
    QTest::keyClicks(caja, texto);
  }
  // Picks a unit by its name in the combo, then leaves it.
  void ElegirYSalir(const QString& unidad) {
    combo->setFocus();
    QCoreApplication::processEvents();
    if (!unidad.isEmpty()) combo->setCurrentIndex(combo->findText(unidad));
    otra->setFocus();
    QCoreApplication::processEvents();
  }
  void SalirCaja() {
    otra->setFocus();
    QCoreApplication::processEvents();
  }
  TablasUnidades unidades = Unidades();
  QWidget ventana;
  CajaNumero* caja = new CajaNumero(&ventana);
  QComboBox* combo = new QComboBox(&ventana);
  QLabel* etiqueta = new QLabel(&ventana);
  QLineEdit* otra = new QLineEdit(&ventana);
  CajaUnidad* valor = nullptr;
};

// A number typed in another unit becomes the same quantity in the current unit (published
// factors: 1 in = 0.0254 m, 1 ft³ = 0.028316846 m³, 1 lb/ft³ = 16.018463 kg/m³), written with
// 7 digits; the combo comes back to the current unit.
TEST(CajaUnidad, AlSalirDelComboConvierteALaUnidadActual) {
  struct Caso {
    Magnitud magnitud;
    const char* tecleado;
    const char* unidad;
    const char* mostrado;
    const char* actual;
  };
  const Caso casos[] = {
      {Magnitud::Longitud, "2", "inch", "0.0508", "m"},
      {Magnitud::PiezasPorVolumen, "1", "1/ft³", "35.31467", "1/m³"},
      {Magnitud::Densidad, "62.4", "pound/ft³", "999.5521", "kg/m³"},
      {Magnitud::LongitudInversa, "76", "1/ft", "249.3438", "1/m"},
      {Magnitud::Longitud, "0.123456789", "", "0.1234568", "m"},  // entered and left
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Ventana v(c.magnitud);
    v.Escribir(c.tecleado);
    v.ElegirYSalir(QString::fromUtf8(c.unidad));
    EXPECT_EQ(v.caja->text(), c.mostrado);
    EXPECT_EQ(v.combo->currentText(), QString::fromUtf8(c.actual));
  }
}

// The full value survives the 7-digit text: 0.123456789 m read back is 0.123456789 m, and
// 2 inch is 0.0508 m exactly as computed, not as shown.
TEST(CajaUnidad, GuardaElValorCompleto) {
  Ventana v(Magnitud::Longitud);
  v.Escribir("0.123456789");
  v.ElegirYSalir({});
  ASSERT_TRUE(v.valor->ValorInterno());
  EXPECT_DOUBLE_EQ(*v.valor->ValorInterno(), 0.123456789);

  v.Escribir("1");
  v.ElegirYSalir(QStringLiteral("feet"));
  EXPECT_EQ(v.caja->text(), "0.3048");
  EXPECT_DOUBLE_EQ(*v.valor->ValorInterno(), 1.0 * v.unidades.FactorUnidad[kCatLongitud][1]);
  // Typing over it reads the new text.
  v.Escribir("2");
  v.SalirCaja();
  EXPECT_DOUBLE_EQ(*v.valor->ValorInterno(), 2.0);
}

// An empty box is never converted and its combo keeps the unit picked; a number typed later
// is read in that unit when the box is left, and the combo comes back to the current unit.
TEST(CajaUnidad, CajaVaciaNoSeConvierteYLuegoSeLeeEnLaUnidadDelCombo) {
  Ventana v(Magnitud::Longitud);
  v.Escribir("");
  v.ElegirYSalir(QStringLiteral("inch"));
  EXPECT_EQ(v.caja->text(), "");
  EXPECT_EQ(v.combo->currentText(), "inch");
  EXPECT_FALSE(v.valor->ValorInterno());

  v.Escribir("3");
  // Read in the unit shown; the factors are stored as 32-bit floats (relative 1e-7).
  EXPECT_NEAR(*v.valor->ValorInterno(), 3 * 0.0254, 1e-8);
  v.SalirCaja();
  EXPECT_EQ(v.caja->text(), "0.0762");
  EXPECT_EQ(v.combo->currentText(), "m");
}

// The current unit fills the combo and names the label; values held in the internal unit
// show in it, and read back.
TEST(CajaUnidad, MuestraEnLaUnidadActual) {
  Ventana v(Magnitud::PiezasPorVolumen);
  v.unidades.UnidadActual[kCatVolumen] = 1;  // ft³
  v.valor->LlenarUnidades();
  EXPECT_EQ(v.etiqueta->text(), QString::fromUtf8("1/ft³"));
  EXPECT_EQ(v.combo->count(), NumeroUnidades(v.unidades, kCatVolumen));
  EXPECT_EQ(v.combo->itemText(0), QString::fromUtf8("1/m³"));
  v.valor->MostrarInterno(1000);
  EXPECT_EQ(v.caja->text(), "28.31685");
  EXPECT_NEAR(*v.valor->ValorInterno(), 1000, 1e-9);
  v.valor->MostrarInterno(std::nullopt);
  EXPECT_EQ(v.caja->text(), "");

  v.valor->MostrarCombo(false);
  EXPECT_TRUE(v.combo->isHidden());
  EXPECT_FALSE(v.combo->isEnabled());
  EXPECT_FALSE(v.etiqueta->isHidden());
}

// Leaving the box: message 1149 for text that is no number, with the focus kept; "-" only
// where it marks a missing parameter; a number rewritten in the box's precision.
TEST(CajaUnidad, ComprobacionAlSalirDeLaCaja) {
  {
    Ventana v(Magnitud::Longitud, Precision::Doble);
    v.Escribir("2.50");
    v.SalirCaja();
    EXPECT_EQ(v.caja->text(), "2.5");
    v.Escribir("1e");
    DialogosGuion guion;
    guion.Caja(QStringLiteral("No se reconoce el formato de número"));
    v.SalirCaja();
    EXPECT_EQ(v.caja->text(), "1e");
    EXPECT_TRUE(v.caja->hasFocus());
  }
  {
    Ventana v(Magnitud::Longitud);
    v.Escribir("-");
    DialogosGuion guion;
    guion.Caja(QStringLiteral("No se reconoce el formato de número"));
    v.SalirCaja();
  }
  {
    Ventana v(Magnitud::Ninguna);
    v.caja->AceptarGuion(true);
    v.Escribir("-");
    v.SalirCaja();
    EXPECT_EQ(v.caja->text(), "-");
    EXPECT_FALSE(v.valor->ValorInterno());
  }
}

TEST(CajaUnidad, SeparadorDelLocal) {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
  {
    Ventana v(Magnitud::Longitud);
    v.Escribir("2");
    v.ElegirYSalir(QStringLiteral("inch"));
    EXPECT_EQ(v.caja->text(), "0,0508");
  }
  QLocale::setDefault(QLocale::c());
}

// Only the user's typing in an editable box counts as an edit; a read-only box takes none.
TEST(CajaUnidad, EditadoSoloPorElUsuario) {
  Ventana v(Magnitud::Densidad);
  QSignalSpy editado(v.valor, &CajaUnidad::Editado);
  v.valor->MostrarInterno(200);
  v.caja->setText(QStringLiteral("5"));
  EXPECT_EQ(editado.count(), 0);
  v.Escribir("7");
  EXPECT_EQ(editado.count(), 1);

  v.valor->Editable(false);
  EXPECT_TRUE(v.caja->isReadOnly());
  EXPECT_FALSE(v.caja->hasFrame());
  v.caja->setFocus();
  QTest::keyClicks(v.caja, "9");
  EXPECT_EQ(v.caja->text(), "7");
  EXPECT_EQ(editado.count(), 1);
  v.valor->Editable(true);
  EXPECT_TRUE(v.caja->hasFrame());
}

}  // namespace
}  // namespace velumbra
