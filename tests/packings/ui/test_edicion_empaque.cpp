#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <optional>
#include <string>

#include "packings/tablas_empaques.h"
#include "packings/ui/frm_nvo_empaque.h"
#include "packings/ui/prueba_propiedades.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/escritorio_espanol.h"
#include "widgets/solo_teclas.h"

namespace velumbra {
namespace {

using enum frmPropEmpaque::Geometria;

// The edit mode of the properties window and the user copy it stores, with "." and "," as
// the regional separators.
class EdicionTest : public prueba::PropiedadesTest {
 protected:
  void SetUp() override {
    anterior_ = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    PropiedadesTest::SetUp();
  }
  void TearDown() override {
    PropiedadesTest::TearDown();
    QLocale::setDefault(anterior_);
  }

  QLineEdit* Caja(const char* nombre) const {
    return Control<QLineEdit>(QString::fromLatin1(nombre));
  }
  QLineEdit* Caja(frmPropEmpaque::Geometria caja) const { return CajaGeometria(caja); }
  QString Texto(const char* nombre) const { return Caja(nombre)->text(); }
  QString Texto(frmPropEmpaque::Geometria caja) const { return Caja(caja)->text(); }
  // Types over the whole text of a box, as a user who selected it.
  void Escribir(const char* nombre, const char* texto) { Escribir(Caja(nombre), texto); }
  void Escribir(frmPropEmpaque::Geometria caja, const char* texto) { Escribir(Caja(caja), texto); }
  static void Escribir(QLineEdit* caja, const char* texto) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, QString::fromUtf8(texto));
  }
  QString Modo() const { return Control<QPushButton>("cmdModificar")->text(); }
  // The window on the case's packing 1 with "&Modificar" pressed by its key, as a user starts
  // an edit; the button, for a later walk back to it (none when the window never came up).
  QPushButton* ModificarConLasTeclas() {
    EmpaqueDelCaso(1);
    Abrir();
    if (!QTest::qWaitForWindowActive(Ventana())) {
      ADD_FAILURE() << "the properties window did not become active";
      return nullptr;
    }
    auto* modificar = Control<QPushButton>("cmdModificar");
    teclas::TabHasta(modificar);
    teclas::Tecla(Qt::Key_Return);
    return modificar;
  }

  int Contar(const std::string& tabla) {
    auto rs = contexto.baseDatos->AbrirRecordset("select count(*) as n from " + tabla);
    EXPECT_TRUE(rs);
    return rs ? static_cast<int>(*rs.valor().Campo("n").valor().Numero()) : -1;
  }
  // A field of the newest row of a user table.
  Variante Ultima(const std::string& tabla, const char* campo) {
    const std::string clave = tabla == "UserRandom" ? "RandomID" : "StructID2";
    auto rs = contexto.baseDatos->AbrirRecordset("select * from " + tabla + " order by " + clave +
                                                 " desc limit 1");
    EXPECT_TRUE(rs && !rs.valor().Fin());
    return rs && !rs.valor().Fin() ? rs.valor().Campo(campo).valor() : Variante();
  }
  double UltimoNumero(const std::string& tabla, const char* campo) {
    return Ultima(tabla, campo).Numero().value_or(-1);
  }

 private:
  QLocale anterior_;
};

// Entering and leaving without typing stores nothing; the random page then reads in the
// current units with its fixed decimals and digit groups, the same after a second round
// (also when a grouped number is tabbed through in the edit mode).
TEST_F(EdicionTest, EntrarYSalirSinEscribir) {
  Ejecutar("update Random set BedArea = 205, Weight = 550, Quantity = 50000 where RandomID = 1");
  EmpaqueDelCaso(1);
  Abrir();
  EXPECT_EQ(Modo(), "&Modificar");
  EXPECT_TRUE(Caja(kArea)->isReadOnly());
  Pulsar("cmdModificar");
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  EXPECT_FALSE(Caja(kArea)->isReadOnly());
  EXPECT_FALSE(Caja(kMaterial)->isReadOnly());
  EXPECT_FALSE(Caja("txtparam_0")->isReadOnly());
  EXPECT_FALSE(Control<QComboBox>("cmbUnidad_6")->isHidden());
  EXPECT_TRUE(Control<QLabel>("etiqueta_6")->isHidden());
  EXPECT_FALSE(Control<QLabel>("etiqueta_14")->isHidden());  // the degree sign stays
  Capturar(QStringLiteral("edicion_aleatorio"));
  Pulsar("cmdModificar");
  EXPECT_EQ(Modo(), "&Modificar");
  EXPECT_TRUE(Caja(kArea)->isReadOnly());
  EXPECT_TRUE(Control<QComboBox>("cmbUnidad_6")->isHidden());
  const QStringList esperados = {"0.025", "205.00", "0.00060", "550.000", "50,000.0"};
  const frmPropEmpaque::Geometria cajas[] = {kDiametroNominal, kArea, kEspesor, kDensidad,
                                             kCantidad};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Texto(cajas[i]), esperados[i]) << cajas[i];
  EXPECT_EQ(Etiqueta("etiqueta_6"), QString::fromUtf8("1/m³"));
  Capturar(QStringLiteral("vista_tras_edicion"));

  Pulsar("cmdModificar");
  Caja(kCantidad)->setFocus();
  QTest::keyClick(Caja(kCantidad), Qt::Key_Tab);  // no message for its own grouped text
  Pulsar("cmdModificar");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Texto(cajas[i]), esperados[i]) << cajas[i];
  EXPECT_EQ(Contar("UserRandom"), 1);
  Pulsar("cmdCancel");  // nothing to discard: no question
  EXPECT_EQ(Ventana(), nullptr);
}

// 30 typed in "Area interfacial": leaving the edit mode stores one copy with that area and
// everything else of the source (its vendor links too), the shown record untouched; a
// second round stores nothing.
TEST_F(EdicionTest, CopiaAlSalirDelModoEdicion) {
  Ejecutar("update Random set RefID = '#12#31' where RandomID = 1");
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kArea, "30");
  Pulsar("cmdModificar");
  ASSERT_EQ(Contar("UserRandom"), 2);
  EXPECT_EQ(Ultima("UserRandom", "Name"), Variante("U-Pall 25 metal"));
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "BedArea"), 30);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "Size1IS"), 25);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "Quantity"), 53900);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "WetPF"), 76);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "BSCF2"), 2.725);
  EXPECT_EQ(Ultima("UserRandom", "RefID"), Variante("#12#31#47"));
  const int id = static_cast<int>(UltimoNumero("UserRandom", "RandomID"));
  EXPECT_EQ(
      Contar("UserVendorsType where VendorID in (1, 4) and PackingID = " + std::to_string(id)), 2);
  EXPECT_EQ(Texto(kArea), "30.00");
  EXPECT_EQ(NombreMostrado(), "Pall 25 metal");
  EXPECT_EQ(Ventana()->EmpaqueMostrado()[kEmpArea], contexto.caso.Empaque[kEmpArea]);

  Pulsar("cmdModificar");
  Pulsar("cmdModificar");
  EXPECT_EQ(Contar("UserRandom"), 2);
  Pulsar("cmdCancel");
  EXPECT_EQ(Ventana(), nullptr);
}

// The copy above by the keys alone, every key to the focused control: "&Modificar" by
// Return, the area typed, Tab on through the boxes to "&Guardar Cambios" and Return.
TEST_F(EdicionTest, CopiaConLasTeclasSolas) {
  using namespace teclas;
  auto* modificar = ModificarConLasTeclas();
  ASSERT_NE(modificar, nullptr);
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  TabHasta(Caja(kArea));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Teclear("30");
  TabHasta(modificar);
  Tecla(Qt::Key_Return);
  EXPECT_EQ(Modo(), "&Modificar");
  ASSERT_EQ(Contar("UserRandom"), 2);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "BedArea"), 30);
}

// On a Spanish desktop (the C library's locale too) a void fraction typed "0,95" is stored
// as 0.95 in the copy.
TEST_F(EdicionTest, CopiaEnEscritorioEspanol) {
  prueba::EscritorioEspanol escritorio;
  ASSERT_TRUE(escritorio.Activo()) << escritorio.Falta();
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kPorosidad, "0,95");
  Pulsar("cmdModificar");
  EXPECT_EQ(UltimoNumero("UserRandom", "VoidFraction"), 0.95);
  EXPECT_EQ(Texto(kPorosidad), "0,95");
}

// Values are stored from the current units with every digit typed: 100 per m in "Factor
// GDPC" is 30.48 per ft (1 ft = 0.3048 m); 0.0254 m, shown as 0.025 after the edit mode, is
// 25.4 mm; 1 typed in "Espesor" after its emptied box's combo was put on "inch" (the button
// then pressed by its key) is 1 inch = 25.4 mm. The unit factors carry 7 digits, hence the
// relative tolerance of 1e-6.
TEST_F(EdicionTest, ValoresCompletosEnUnidadesInternas) {
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kDiametroNominal, "0.0254");
  Escribir("txtparam_0", "100");
  Escribir(kEspesor, "");
  QTest::keyClick(Caja(kEspesor), Qt::Key_Backspace);
  Control<QComboBox>("cmbUnidad_4")->setCurrentIndex(3);  // inch
  Escribir(kEspesor, "1");
  Control<QPushButton>("cmdModificar")->click();
  EXPECT_EQ(Texto(kDiametroNominal), "0.025");
  EXPECT_EQ(Texto(kEspesor), "0.02540");
  EXPECT_EQ(Control<QComboBox>("cmbUnidad_4")->currentText(), "m");
  EXPECT_NEAR(UltimoNumero("UserRandom", "Size1IS"), 25.4, 25.4e-6);
  EXPECT_NEAR(UltimoNumero("UserRandom", "Size2IS"), 25.4, 25.4e-6);
  EXPECT_NEAR(UltimoNumero("UserRandom", "WetPF"), 30.48, 30.48e-6);
}

// Pall 25 metal's diameter changed to 2 inch: the copy stores 50.8 mm (the double nearest;
// 1 inch = 25.4 mm exactly) with the nominal size of its new diameter and notes of its own,
// not the source's "25 mm" and its account of sources.
TEST_F(EdicionTest, CopiaConDiametroCambiado) {
  Ejecutar("update Random set Size1En = '25 mm', Notes = 'Fuentes: ref. 12' where RandomID = 1");
  contexto.unidades.UnidadActual[kCatLongitud] = 3;  // inch
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kDiametroNominal, "2");
  Pulsar("cmdModificar");
  EXPECT_EQ(Texto(kDiametroNominal), "2.000");
  ASSERT_EQ(Contar("UserRandom"), 2);
  EXPECT_EQ(UltimoNumero("UserRandom", "Size1IS"), 50.8);
  EXPECT_EQ(Ultima("UserRandom", "Size1En"), Variante("50.8 mm"));
  EXPECT_EQ(Ultima("UserRandom", "Notes"),
            Variante("Copia de usuario del empaque \"Pall 25 metal\"; los valores cambiados los "
                     "escribió el usuario."));
}

// A changed value no packing can have, or a No to a second copy of the same name, keeps the
// edit mode and stores nothing; the user tables read back after each have no new row.
TEST_F(EdicionTest, CopiaRechazadaSigueEnEdicion) {
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kDensidad, "-300");
  {
    DialogosGuion guion;
    guion.Caja(QString::fromUtf8("El campo \"Densidad\" debe tener un valor mayor que 0."));
    Pulsar("cmdModificar");
  }
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  EXPECT_EQ(Contar("UserRandom"), 1);
  EXPECT_EQ(Ventana()->focusWidget(), Caja(kDensidad));
  EXPECT_EQ(Texto(kDensidad), "-300");

  Escribir(kDensidad, "300");
  Pulsar("cmdModificar");
  EXPECT_EQ(Contar("UserRandom"), 2);
  Pulsar("cmdModificar");
  Escribir(kDensidad, "310");
  {
    DialogosGuion guion;
    guion.Caja(QStringLiteral("Ya existe un empaque de usuario llamado \"U-Pall 25 metal\"."),
               QMessageBox::No);
    Pulsar("cmdModificar");
  }
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  EXPECT_EQ(Contar("UserRandom"), 2);
  {
    DialogosGuion guion;
    guion.Caja(QString::fromUtf8("¿Desea guardar otro con el mismo nombre?"), QMessageBox::Yes);
    Pulsar("cmdModificar");
  }
  EXPECT_EQ(Modo(), "&Modificar");
  EXPECT_EQ(Contar("UserRandom where Name = 'U-Pall 25 metal'"), 2);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "Weight"), 310);
}

// A structured copy keeps the fields no box shows (C5 and the range, shown on the Bravo
// page, and the rest) and its vendor.
TEST_F(EdicionTest, CopiaEstructuradaConservaSusCampos) {
  EmpaqueDelCaso(CodificarEmpaque(kEmpaqueEstructurado, 1));
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kAreaEstructurado, "260");
  // The Bravo page shows what the copy keeps.
  Control<QTabWidget>("TabStrip1")->setCurrentIndex(1);
  auto* arbol = Control<QTreeWidget>("TreeView1");
  QTreeWidgetItem* bravo = arbol->topLevelItem(0)->child(2);
  QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(bravo).center());
  EXPECT_EQ(Texto("txtparam_7"), "0.06");
  EXPECT_EQ(Texto("txtparam_9"), "9");
  Capturar(QStringLiteral("edicion_estructurado"));
  Pulsar("cmdModificar");
  ASSERT_EQ(Contar("UserStructured"), 1);
  EXPECT_EQ(Ultima("UserStructured", "Name"), Variante("U-Mellapak 250Y"));
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "BedArea"), 260);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "C5"), 0.06);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "RangFmin"), 2);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "RangFmax"), 9);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "Thickness"), 0.0002);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "Size"), 0.1);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserStructured", "VendorID"), 3);
}

// Keys in the view mode change nothing; a change is held until stored or let go: another
// packing or F5 asks first (No keeps everything), and a packing chosen in the edit mode is
// shown in open boxes.
TEST_F(EdicionTest, CambiosPendientes) {
  EmpaqueDelCaso(1);
  Abrir();
  Caja(kArea)->setFocus();
  QTest::keyClicks(Caja(kArea), "9");
  EXPECT_EQ(Texto(kArea), "223.5");
  Pulsar("cmdModificar");
  Escribir(kArea, "30");
  {
    DialogosGuion guion;
    guion.Caja("Desea descargar los cambios efectuados", QMessageBox::No);
    Elegir("Pall 50 metal");
  }
  EXPECT_EQ(NombreMostrado(), "Pall 25 metal");
  EXPECT_EQ(Texto(kArea), "30");
  {
    DialogosGuion guion;
    guion.Caja("Desea descargar los cambios efectuados", QMessageBox::No);
    QTest::keyClick(Lista(), Qt::Key_F5);
  }
  EXPECT_TRUE(contexto.UsarBaseOriginal[1]);
  {
    DialogosGuion guion;
    guion.Caja("Desea descargar los cambios efectuados", QMessageBox::Yes);
    Elegir("Pall 50 metal");
  }
  EXPECT_EQ(NombreMostrado(), "Pall 50 metal");
  EXPECT_FALSE(Caja(kArea)->isReadOnly());
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  Pulsar("cmdModificar");
  EXPECT_EQ(Contar("UserRandom"), 1);
}

// A failed store is reported and keeps the change: "&Cancelar" still asks, "&Aceptar" keeps
// the window open; once the store works "&Aceptar" stores and closes.
TEST_F(EdicionTest, FalloAlGuardarConservaLosCambios) {
  EmpaqueDelCaso(1);
  Ejecutar(
      "create trigger rechazo before insert on UserRandom begin select raise(abort, "
      "'rechazado'); end");
  Abrir();
  Pulsar("cmdModificar");
  Escribir(kArea, "30");
  {
    DialogosGuion guion;
    guion.Caja("Error: ");
    Pulsar("cmdModificar");
  }
  EXPECT_EQ(Contar("UserRandom"), 1);
  {
    DialogosGuion guion;
    guion.Caja("Desea descargar los cambios efectuados", QMessageBox::No);
    Pulsar("cmdCancel");
  }
  ASSERT_NE(Ventana(), nullptr);
  {
    DialogosGuion guion;
    guion.Caja("Uno o más parámetros ha cambiado.", QMessageBox::Yes).Caja("Error: ");
    Pulsar("cmdOK");
  }
  ASSERT_NE(Ventana(), nullptr);
  Ejecutar("drop trigger rechazo");
  {
    DialogosGuion guion;
    guion.Caja("Uno o más parámetros ha cambiado.", QMessageBox::Yes);
    Pulsar("cmdOK");
  }
  EXPECT_EQ(Ventana(), nullptr);
  EXPECT_EQ(Contar("UserRandom"), 2);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "BedArea"), 30);
  // The case gets the packing as loaded; the typed values live in the copy only.
  EXPECT_EQ(*contexto.caso.Empaque[kEmpArea].Numero(), 223.5);
}

// Text that is no number, and a button pressed by its key (the box not left): the box's own
// check runs first, nothing is stored and the edit mode stays until the box is mended.
// "&Aceptar" (Enter) in the edit mode then stores the same copy and closes.
TEST_F(EdicionTest, TextoQueNoEsNumero) {
  EmpaqueDelCaso(1);
  Abrir();
  Pulsar("cmdModificar");
  Escribir("txtparam_3", "1e");
  {
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato");
    Control<QPushButton>("cmdModificar")->click();
  }
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  EXPECT_EQ(Contar("UserRandom"), 1);
  {
    DialogosGuion guion;
    guion.Caja("No se reconoce el formato");
    QTest::keyClick(Caja("txtparam_3"), Qt::Key_Return);
  }
  ASSERT_NE(Ventana(), nullptr);
  Escribir("txtparam_3", "2.5");
  {
    DialogosGuion guion;
    guion.Caja("Uno o más parámetros ha cambiado.", QMessageBox::Yes);
    QTest::keyClick(Caja("txtparam_3"), Qt::Key_Return);
  }
  EXPECT_EQ(Ventana(), nullptr);
  EXPECT_EQ(Contar("UserRandom"), 2);
  EXPECT_DOUBLE_EQ(UltimoNumero("UserRandom", "BSCF1"), 2.5);
}

// A number no packing field holds (beyond ±3.402823E+38) is refused alike wherever a packing
// value is typed: the properties window's edit mode says what the new-packing window says,
// word for word, when the box is left and again when the copy would be stored, and nothing
// is stored; on a Spanish and on an English desktop, each writing the range its own way. A
// number that fits as typed but not in the unit the packing keeps (2e38 per ft is 6.6e38 per
// m) is refused at the store, naming that unit, in both windows.
TEST_F(EdicionTest, ValorFueraDelRangoIgualEnAmbasVentanas) {
  using namespace teclas;
  struct Escritorio {
    bool espanol;
    const char* rango;
  };
  for (const Escritorio& e : {Escritorio{false, "entre 1.175494E-38 y 3.402823E+38, o ser 0."},
                              Escritorio{true, "entre 1,175494E-38 y 3,402823E+38, o ser 0."}}) {
    SCOPED_TRACE(e.espanol ? "es_ES" : "en_US");
    std::optional<prueba::EscritorioEspanol> espanol;
    if (e.espanol) {
      espanol.emplace();
      ASSERT_TRUE(espanol->Activo()) << espanol->Falta();
    }
    const QString fuera = QString::fromUtf8(
                              "El valor de \"Area interfacial\" está fuera del rango que admite "
                              "el campo: su magnitud debe estar ") +
                          QString::fromLatin1(e.rango);
    const int copias = Contar("UserRandom");
    contexto.unidades.UnidadActual[kCatLongitudInv] = 0;  // 1/m
    auto* modificar = ModificarConLasTeclas();
    ASSERT_NE(modificar, nullptr);
    TabHasta(Caja(kArea));
    Tecla(Qt::Key_A, Qt::ControlModifier);
    Teclear("1e39");
    {
      DialogosGuion guion;
      guion.Caja(fuera);
      Tecla(Qt::Key_Tab);
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(Caja(kArea)->hasFocus());
    EXPECT_EQ(Texto(kArea), "1e39");
    {
      // "&Guardar Cambios" by its key: the box is checked again and nothing is stored.
      DialogosGuion guion;
      guion.Caja(fuera);
      QTest::keyClick(modificar, Qt::Key_Return);
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(Modo(), "&Guardar Cambios");
    EXPECT_EQ(Contar("UserRandom"), copias);

    // Per ft the number fits; per m, as the packing keeps it, it does not.
    {
      // Leaving the box for "&Cancelar" checks it once more.
      DialogosGuion guion;
      guion.Caja(fuera).Caja("Desea descargar los cambios efectuados", QMessageBox::Yes);
      Pulsar("cmdCancel");
    }
    ASSERT_EQ(Ventana(), nullptr);
    contexto.unidades.UnidadActual[kCatLongitudInv] = 1;  // 1/ft
    const QString porMetro = QString::fromUtf8(
        "El valor de \"Area interfacial\" en 1/m está fuera del rango que admite el campo");
    Abrir();
    Pulsar("cmdModificar");
    Escribir(kArea, "2e38");
    {
      DialogosGuion guion;
      guion.Caja(porMetro);
      Pulsar("cmdModificar");
    }
    EXPECT_EQ(Modo(), "&Guardar Cambios");
    EXPECT_EQ(Contar("UserRandom"), copias);
    {
      DialogosGuion guion;
      guion.Caja("Desea descargar los cambios efectuados", QMessageBox::Yes);
      Pulsar("cmdCancel");
    }

    // The new-packing window: the same words for the same number.
    contexto.unidades.UnidadActual[kCatLongitudInv] = 0;
    frmNvoEmpaque* nuevo = AbrirNuevoEmpaque(contexto, *principal);
    ASSERT_NE(nuevo, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(nuevo));
    auto* nombre = nuevo->TextoNombre();
    nombre->setFocus();
    Teclear("Anillo enorme");
    CajaNumero* area = nuevo->CajaGeometria(frmNvoEmpaque::kArea);
    auto* paginas = nuevo->findChild<QStackedWidget*>(QStringLiteral("Paginas"));
    paginas->setCurrentWidget(nuevo->findChild<QWidget*>(QStringLiteral("Picture1_1")));
    area->setFocus();
    Teclear("1e39");
    {
      DialogosGuion guion;
      guion.Caja(fuera);
      Tecla(Qt::Key_Tab);
      QCoreApplication::processEvents();
      ASSERT_EQ(guion.mostradas.size(), 1u);
      EXPECT_EQ(guion.mostradas[0].texto, fuera);
    }
    // Per ft, then stored per m.
    nuevo->close();
    QCoreApplication::processEvents();
    contexto.unidades.UnidadActual[kCatLongitudInv] = 1;
    nuevo = AbrirNuevoEmpaque(contexto, *principal);
    ASSERT_NE(nuevo, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(nuevo));
    nuevo->TextoNombre()->setText(QStringLiteral("Anillo enorme"));
    paginas = nuevo->findChild<QStackedWidget*>(QStringLiteral("Paginas"));
    paginas->setCurrentWidget(nuevo->findChild<QWidget*>(QStringLiteral("Picture1_1")));
    nuevo->CajaGeometria(frmNvoEmpaque::kPorosidad)->setText(QStringLiteral("0.9"));
    area = nuevo->CajaGeometria(frmNvoEmpaque::kArea);
    area->setFocus();
    Teclear("2e38");
    Tecla(Qt::Key_Tab);
    {
      DialogosGuion guion;
      guion.Caja(porMetro);
      QTest::mouseClick(nuevo->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(nuevo->isVisible());
    EXPECT_EQ(Contar("UserRandom"), copias);
    nuevo->close();
    QCoreApplication::processEvents();
  }
}

// A packing factor is typed in the case's inverse-length unit and kept per ft: typed per mm,
// 3e36 fits the box's range as typed but is 9.1e38 per ft. Both windows refuse it naming the
// unit it is kept in, and store nothing; 3e35 per mm (9.1e37 per ft) is stored.
TEST_F(EdicionTest, FactorDeEmpaqueFueraDelRangoComoSeGuarda) {
  using namespace teclas;
  for (const bool espanol : {false, true}) {
    SCOPED_TRACE(espanol ? "es_ES" : "en_US");
    std::optional<prueba::EscritorioEspanol> escritorio;
    if (espanol) {
      escritorio.emplace();
      ASSERT_TRUE(escritorio->Activo()) << escritorio->Falta();
    }
    const QString porPie =
        QString::fromUtf8(
            "El valor de \"Factor GDPC\" en 1/ft está fuera del rango que admite el campo: su "
            "magnitud debe estar entre ") +
        QString::fromLatin1(espanol ? "1,175494E-38 y 3,402823E+38, o ser 0."
                                    : "1.175494E-38 y 3.402823E+38, o ser 0.");
    const int copias = Contar("UserRandom");
    contexto.unidades.UnidadActual[kCatLongitudInv] = 4;  // 1/mm
    auto* modificar = ModificarConLasTeclas();
    ASSERT_NE(modificar, nullptr);
    QLineEdit* factor = Caja("txtparam_0");
    Escribir(factor, "3e36");
    TabHasta(modificar);  // as typed, the number fits: leaving the box says nothing
    {
      DialogosGuion guion;
      guion.Caja(porPie);
      Tecla(Qt::Key_Return);
      QCoreApplication::processEvents();
      EXPECT_EQ(guion.mostradas.size(), 1u);
    }
    EXPECT_EQ(Modo(), "&Guardar Cambios");
    EXPECT_EQ(Contar("UserRandom"), copias);
    EXPECT_TRUE(factor->hasFocus());
    EXPECT_EQ(Texto("txtparam_0"), "3E+36");  // as leaving the box wrote it

    Escribir(factor, "3e35");
    TabHasta(modificar);
    Tecla(Qt::Key_Return);
    EXPECT_EQ(Modo(), "&Modificar");
    ASSERT_EQ(Contar("UserRandom"), copias + 1);
    EXPECT_FLOAT_EQ(static_cast<float>(UltimoNumero("UserRandom", "WetPF")), 3e35f * 304.8f);
    Pulsar("cmdCancel");
    ASSERT_EQ(Ventana(), nullptr);

    // The new-packing window: the same words for the same number.
    frmNvoEmpaque* nuevo = AbrirNuevoEmpaque(contexto, *principal);
    ASSERT_NE(nuevo, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(nuevo));
    nuevo->TextoNombre()->setText(QStringLiteral("Anillo filtrante"));
    auto* paginas = nuevo->findChild<QStackedWidget*>(QStringLiteral("Paginas"));
    paginas->setCurrentWidget(nuevo->findChild<QWidget*>(QStringLiteral("Picture1_1")));
    nuevo->CajaGeometria(frmNvoEmpaque::kArea)->setText(QStringLiteral("200"));
    nuevo->CajaGeometria(frmNvoEmpaque::kPorosidad)->setText(espanol ? QStringLiteral("0,9")
                                                                     : QStringLiteral("0.9"));
    auto* factorNuevo = nuevo->findChild<QLineEdit*>(QStringLiteral("txtparam_0"));
    // Its page and parameter page to the front, as a user's clicks bring them.
    for (QWidget* w = factorNuevo; w != nuevo; w = w->parentWidget())
      if (auto* pila = qobject_cast<QStackedWidget*>(w->parentWidget())) pila->setCurrentWidget(w);
    Escribir(factorNuevo, "3e36");
    Tecla(Qt::Key_Tab);
    {
      DialogosGuion guion;
      guion.Caja(porPie);
      QTest::mouseClick(nuevo->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
      QCoreApplication::processEvents();
    }
    EXPECT_TRUE(nuevo->isVisible());
    EXPECT_EQ(Contar("UserRandom"), copias + 1);
    nuevo->close();
    QCoreApplication::processEvents();
    Ejecutar("delete from UserRandom where RandomID > 1");
  }
}

// 2e38 typed in "Area interfacial" with 1/ft picked in its list is 6.6e38 per m: leaving the
// list refuses the conversion. "&Guardar Cambios" by its key, or "&Aceptar" by Return, then
// leaves the box, which refuses it once more, and the command says nothing further: one
// message a press, the focus back on the box, nothing stored.
TEST_F(EdicionTest, ConversionRechazadaSeDiceUnaVezPorPulsacion) {
  using namespace teclas;
  const QString porMetro = QString::fromUtf8(
      "El valor de \"Area interfacial\" en 1/m está fuera del rango que admite el campo");
  contexto.unidades.UnidadActual[kCatLongitudInv] = 0;  // 1/m
  const int copias = Contar("UserRandom");
  auto* modificar = ModificarConLasTeclas();
  ASSERT_NE(modificar, nullptr);
  TabHasta(Caja(kArea));
  Tecla(Qt::Key_A, Qt::ControlModifier);
  Teclear("2e38");
  Tecla(Qt::Key_Tab);
  Tecla(Qt::Key_Down);  // 1/ft
  {
    DialogosGuion guion;
    guion.Caja(porMetro);
    Tecla(Qt::Key_Tab);
    QCoreApplication::processEvents();
  }
  const struct {
    const char* orden;
    Qt::Key tecla;
    Qt::KeyboardModifiers modificador;
  } ordenes[] = {{"&Guardar Cambios", Qt::Key_G, Qt::AltModifier},
                 {"&Aceptar", Qt::Key_Return, Qt::NoModifier}};
  for (const auto& o : ordenes) {
    SCOPED_TRACE(o.orden);
    ASSERT_TRUE(Caja(kArea)->hasFocus());
    DialogosGuion guion;
    guion.Caja(porMetro);
    Tecla(o.tecla, o.modificador);
    QTest::qWait(300);  // a button pressed by its mnemonic clicks after a short animation
    EXPECT_EQ(guion.mostradas.size(), 1u);
  }
  EXPECT_TRUE(Caja(kArea)->hasFocus());
  EXPECT_EQ(Modo(), "&Guardar Cambios");
  EXPECT_EQ(Contar("UserRandom"), copias);
  EXPECT_NE(Ventana(), nullptr);
}

}  // namespace
}  // namespace velumbra
