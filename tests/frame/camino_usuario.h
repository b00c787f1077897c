#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "app/contexto_aplicacion.h"
#include "database/apertura_exclusiva.h"
#include "frame/almacen_qsettings.h"
#include "frame/columnas_revisadas.h"
#include "frame/frm_inicio.h"
#include "frame/frm_main.h"
#include "frame/inicio_aplicacion.h"
#include "widgets/notificador_qt.h"

namespace velumbra::camino {

// One run of the program as main() runs it: the context, the settings store, the exclusive
// database connection, the start-up, and the start dialog over the main window.
struct Programa {
  Programa(const std::string& rutaAplicacion, const QString& archivoIni)
      : contexto(notificador), almacen(archivoIni) {
    const FuncionAbrirBase abrir = [this](const std::string& ruta) {
      const ResultadoAbrirBase r = apertura.Abrir(ruta);
      if (r.estado == ResultadoAbrirBase::Estado::Abierta) contexto.baseDatos = apertura.Tomar();
      return r;
    };
    inicio = IniciarAplicacion(contexto, almacen, rutaAplicacion, abrir);
    if (!inicio.VentanaPrincipal) return;
    notificador.EstablecerPropietario(inicio.VentanaPrincipal.get());
    bienvenida = std::make_unique<frmInicio>(contexto, *inicio.VentanaPrincipal);
    bienvenida->open();
  }
  ~Programa() {
    bienvenida.reset();
    inicio.VentanaPrincipal.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  frmMain* Marco() const { return inicio.VentanaPrincipal.get(); }

  NotificadorQt notificador;
  ContextoAplicacion contexto;
  AlmacenQSettings almacen;
  AperturaExclusiva apertura{ColumnasRevisadas()};
  ResultadoInicio inicio;
  std::unique_ptr<frmInicio> bienvenida;
};

// What a user does with the mouse and the keys, for the road test.

// A control of `ventana` by its object name; fails the test when it is not there.
template <typename T>
T* Control(const QWidget* ventana, const QString& nombre) {
  T* c = ventana != nullptr ? ventana->findChild<T*>(nombre) : nullptr;
  EXPECT_NE(c, nullptr) << nombre.toStdString();
  return c;
}

inline void Clic(QWidget* control) {
  if (control != nullptr) QTest::mouseClick(control, Qt::LeftButton);
}

// A check box is ticked on its box, not on the empty end of a wide row.
inline void Marcar(QCheckBox* casilla) {
  ASSERT_NE(casilla, nullptr);
  QStyleOptionButton opcion;
  opcion.initFrom(casilla);
  const QRect caja =
      casilla->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opcion, casilla);
  QTest::mouseClick(casilla, Qt::LeftButton, {}, caja.center());
}

inline void ClicFila(QTreeWidget* vista, QTreeWidgetItem* item, bool doble = false) {
  ASSERT_NE(item, nullptr);
  vista->scrollToItem(item);
  const QPoint centro = vista->visualItemRect(item).center();
  QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
  if (doble) QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, centro);
}

// A row of a list or tree whose column `columna` reads `texto`.
inline QTreeWidgetItem* Fila(const QTreeWidget* vista, const QString& texto, int columna = 0) {
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(vista)); *it; ++it)
    if ((*it)->text(columna) == texto) return *it;
  return nullptr;
}

// Picks an entry of a list with the keys, as a user without a mouse does: Home, then Down
// until the entry shows.
inline void Elegir(QComboBox* lista, const QString& texto) {
  ASSERT_NE(lista, nullptr);
  ASSERT_GE(lista->findText(texto), 0) << texto.toStdString();
  lista->setFocus();
  QTest::keyClick(lista, Qt::Key_Home);
  for (int i = 0; i < lista->count() && lista->currentText() != texto; ++i)
    QTest::keyClick(lista, Qt::Key_Down);
  ASSERT_EQ(lista->currentText(), texto);
}

// Waits until `ventana` itself has the keyboard, as a user sees it take the focus before
// typing. QTest::qWaitForWindowActive is not enough for a window with an owner: it counts the
// window active while its owner is. With a window manager the main window holds the focus for
// a moment once the window before goes (the start dialog, the packing explorer), until the
// manager hands it to the new one; keys sent then land in the case window.
inline bool EsperarTeclado(QWidget* ventana, int ms = 5000) {
  return ventana != nullptr &&
         QTest::qWaitFor([ventana] { return QApplication::activeWindow() == ventana; }, ms);
}

// Where the keyboard is, for a failure's message: the focused control and its window.
inline std::string Foco() {
  const QWidget* f = QApplication::focusWidget();
  if (f == nullptr) return "no control has the focus";
  return (f->objectName() + QStringLiteral(" in ") + f->window()->objectName()).toStdString();
}

// Types `texto` into an empty box and leaves it with Tab, as a user moving on.
template <typename Caja>
void Escribir(Caja* caja, const QString& texto) {
  ASSERT_NE(caja, nullptr);
  caja->setFocus();
  caja->selectAll();
  QTest::keyClick(caja, Qt::Key_Delete);
  QTest::keyClicks(caja, texto);
  QTest::keyClick(caja, Qt::Key_Tab);
}

// Screenshots of the road: when VELUMBRA_CAPTURAS names a folder, each step saves one PNG
// there. On a real display the screen itself is taken (the window over the frame, as the user
// sees it); on the offscreen platform the window draws itself.
class Capturas {
 public:
  Capturas() : carpeta_(qEnvironmentVariable("VELUMBRA_CAPTURAS")) {
    if (!carpeta_.isEmpty()) QDir().mkpath(carpeta_);
  }
  bool Activas() const { return !carpeta_.isEmpty(); }

  void Tomar(const QString& nombre, QWidget* ventana, QWidget* marco) {
    if (!Activas() || ventana == nullptr) return;
    QTest::qWait(400);  // the window manager places and the windows paint
    QPixmap imagen;
    QScreen* pantalla = QGuiApplication::primaryScreen();
    if (QGuiApplication::platformName() == QLatin1String("xcb") && pantalla != nullptr) {
      QRect zona = ventana->window()->frameGeometry();
      if (marco != nullptr) zona = zona.united(marco->frameGeometry());
      zona = zona.intersected(pantalla->geometry());
      imagen = pantalla->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height());
    } else {
      imagen = ventana->window()->grab();
    }
    const QString archivo = QStringLiteral("%1/%2-%3.png")
                                .arg(carpeta_)
                                .arg(++numero_, 2, 10, QLatin1Char('0'))
                                .arg(nombre);
    EXPECT_TRUE(imagen.save(archivo)) << archivo.toStdString();
  }

 private:
  QString carpeta_;
  int numero_ = 0;
};

}  // namespace velumbra::camino
