#pragma once

#include <QCheckBox>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>
#include <memory>
#include <string>

#include "app/contexto_aplicacion.h"
#include "database/base_prueba.h"
#include "model/notificador.h"
#include "substances/ui/entorno_sustancias.h"

namespace velumbra::prueba {

// The frame as the substance windows see it, with a case window that a test opens or
// closes, and a record of what the windows asked of it.
class EntornoPrueba : public EntornoSustancias {
 public:
  EntornoPrueba() { principal.setAttribute(Qt::WA_DontShowOnScreen); }

  QWidget* VentanaPrincipal() override { return &principal; }
  bool CasoNuevo() override { return casoNuevo; }
  void TerminarCasoNuevo() override { casoNuevo = false; }
  bool HayVentanaCaso() override { return casoAbierto; }
  void PrepararGrillasComposicion() override { ++grillas; }
  void TraerVentanaCaso() override { ++traida; }

  QWidget principal;
  bool casoNuevo = false;
  bool casoAbierto = true;
  int grillas = 0;
  int traida = 0;
};

// The substances of the window tests: the loader fixture (CompID 1 is "Agua" in PhysProp and
// "Sustancia de usuario" in UserPhysProp; "Aire", CompID 2, has a Null formula) and a second
// user substance.
inline const std::string kFilasVentanas = std::string(kFilasSustancias) + R"sql(
INSERT INTO UserPhysProp (CompID, Nombre, Formula, MoleW) VALUES (5, 'Otra de usuario', 'UU', 60);
)sql";

// A context over a fixture database, opened as the program opens its own.
struct ContextoVentanas {
  explicit ContextoVentanas(const std::string& filas = kFilasVentanas) : bd(filas) {
    bd.Cerrar();
    contexto.baseDatos = std::move(AbrirBaseDatos(bd.ruta()).base);
  }
  BasePrueba bd;
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
};

inline void Clic(QTreeWidget& lista, int fila, Qt::MouseButton boton = Qt::LeftButton) {
  QTreeWidgetItem* item = lista.topLevelItem(fila);
  QTest::mouseClick(lista.viewport(), boton, {}, lista.visualItemRect(item).center());
}

inline void DobleClic(QTreeWidget& lista, int fila) {
  Clic(lista, fila);
  QTest::mouseDClick(lista.viewport(), Qt::LeftButton, {},
                     lista.visualItemRect(lista.topLevelItem(fila)).center());
}

inline QStringList Columna(const QTreeWidget& lista, int columna) {
  QStringList textos;
  for (int i = 0; i < lista.topLevelItemCount(); ++i)
    textos << lista.topLevelItem(i)->text(columna);
  return textos;
}

}  // namespace velumbra::prueba
