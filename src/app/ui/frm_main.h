#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QString>

#include "app/almacen_configuracion.h"
#include "app/contexto_aplicacion.h"

class QAction;
class QMenu;
class QToolBar;

namespace velumbra {

// The main window: an MDI frame hosting the case window, with the menu bar, the toolbar
// tbToolBar and the status bar sbStatusBar. It restores its placement ("MainLeft" …
// "MainHeight", twips) when it is built and saves it when it closes, unless minimised.
// Commands whose windows are not part of the program yet are present and disabled; the
// modules that add those windows enable them through Accion() and BotonBarra().
class frmMain : public QMainWindow {
  Q_OBJECT

 public:
  frmMain(ContextoAplicacion& contexto, AlmacenConfiguracion& almacen,
          const QString& rutaAplicacion, QWidget* parent = nullptr);

  QMdiArea* AreaDocumentos() const { return areaDocumentos_; }
  // A menu item by its name ("mnuFileNew" …); nullptr for an unknown name.
  QAction* Accion(const QString& nombre) const;
  // A toolbar button by its key ("Nuevo", "Abrir" …); nullptr for an unknown key.
  QAction* BotonBarra(const QString& clave) const;
  QToolBar* tbToolBar() const { return tbToolBar_; }

  // The common status line (panel 1 of sbStatusBar). Other windows put their hints there
  // and "Listo" back when they close; this window never writes it after start.
  QString TextoEstado() const { return panelEstado_->text(); }
  void EstablecerEstado(const QString& texto) { panelEstado_->setText(texto); }
  // Panel 2, empty at start: the results status text of the case window.
  QLabel* PanelResultados() const { return panelResultados_; }

  // Whether F5 may swap the shipped and the user tables (the check mark of
  // mnuToolDataCActivo); the database chooser sets it.
  bool IntercambioPermitido() const;
  void PermitirIntercambio(bool permitido);

  // The folder of the help pages.
  QString RutaAyuda() const { return rutaAyuda_; }

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void CrearMenus();
  void CrearBarra();
  void CrearBarraEstado();
  QAction* Item(QMenu* menu, const char* nombre, const QString& texto,
                const QKeySequence& atajo = {});
  void RestaurarColocacion();
  void GuardarColocacionActual();
  void ListarVentanas();

  void EditarCopiar();
  void EditarPegar();
  void IntercambiarBases();
  void MostrarAcercaDe();
  void Avisar(const QString& texto, const QString& titulo = {});

  ContextoAplicacion& contexto_;
  AlmacenConfiguracion& almacen_;
  QString rutaAplicacion_;
  QString rutaAyuda_;
  QMdiArea* areaDocumentos_;
  QToolBar* tbToolBar_ = nullptr;
  QMenu* mnuWindow_ = nullptr;
  QList<QAction*> accionesVentanas_;
  QLabel* panelEstado_ = nullptr;
  QLabel* panelResultados_ = nullptr;
  QLabel* panelHora_ = nullptr;
};

}  // namespace velumbra
