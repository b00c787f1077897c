#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "substances/ui/destino_filtros.h"
#include "widgets/notificador_qt.h"

class QTreeWidgetItem;

namespace Ui {
class frmEstimar;
class PanelPropiedades;
class PanelTransporte;
}  // namespace Ui

namespace velumbra {

class CajaUnidad;
class PanelComponentes;
class PanelDensidad;
class PanelDifusividad;
class PanelPropiedad;
class PanelTension;
class PanelViscosidad;
struct ContextoAplicacion;

// The estimation window "Estimación y Ajuste de Propiedades": a property tree over the panels
// it switches. The general conditions are copied to the four property panels; every panel's
// results tab loads the grid's components anew, runs the composition step and estimates. The
// window writes nothing back: no case value, setting or database row. "Ver &Filtros" opens the
// filter window for it, which hands its substances to the composition grid.
class frmEstimar : public QWidget, public DestinoFiltros {
  Q_OBJECT

 public:
  // The tree's nodes in the order they are added.
  enum Nodo : int {
    kPropiedades = 0,
    kComponentes,
    kTransporte,
    kRelacionesPVT,
    kViscosidad,
    kDifusividad,
    kTensionSuperficial,
    kNumNodos
  };

  frmEstimar(ContextoAplicacion& contexto, QWidget* propietario);
  ~frmEstimar() override;

  QTreeWidgetItem* NodoArbol(Nodo nodo) const { return nodos_[nodo]; }
  // The panel a node shows.
  QWidget* Panel(Nodo nodo) const;
  PanelComponentes& Componentes() const { return *componentes_; }
  PanelDensidad& Densidad() const { return *densidad_; }
  PanelViscosidad& Viscosidad() const { return *viscosidad_; }
  PanelDifusividad& Difusividad() const { return *difusividad_; }
  PanelTension& Tension() const { return *tension_; }
  // The general conditions, which the four property panels receive.
  CajaUnidad& TemperaturaGeneral() const { return *temperaturaGeneral_; }
  CajaUnidad& PresionGeneral() const { return *presionGeneral_; }

  // The filter window's hand-over: a shipped substance as a new grid row; false when the grid
  // lists it already.
  OrigenFiltros Origen() const override { return OrigenFiltros::Estimar; }
  bool AgregarEncontrada(const ItemSustancia& item) override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  void ConstruirArbol();
  // A node was chosen: the composition step, then its panel (a No answer keeps the panel and
  // the node that were shown).
  void NodoElegido(QTreeWidgetItem* nodo, QTreeWidgetItem* anterior);
  void MostrarPanel(Nodo nodo);
  // A link of "de Transporte": the panel as it was left, no composition step.
  void Enlace(int indice);
  // The results tab of a property panel was chosen.
  void Resultados(PanelPropiedad& panel);
  // The general temperature or pressure, accepted: into the four property panels.
  void CopiarCondicion(bool temperatura);

  ContextoAplicacion& contexto_;
  NotificadorQt notificador_;
  std::unique_ptr<Ui::frmEstimar> ui_;
  std::unique_ptr<Ui::PanelPropiedades> uiPropiedades_;
  std::unique_ptr<Ui::PanelTransporte> uiTransporte_;
  std::array<QTreeWidgetItem*, kNumNodos> nodos_{};
  QWidget* panelPropiedades_ = nullptr;
  QWidget* panelTransporte_ = nullptr;
  PanelComponentes* componentes_ = nullptr;
  PanelDensidad* densidad_ = nullptr;
  PanelViscosidad* viscosidad_ = nullptr;
  PanelDifusividad* difusividad_ = nullptr;
  PanelTension* tension_ = nullptr;
  std::array<PanelPropiedad*, 4> propiedades_{};
  CajaUnidad* temperaturaGeneral_ = nullptr;
  CajaUnidad* presionGeneral_ = nullptr;
  // The current node when the tree was last pressed: a click on it runs the step again.
  QTreeWidgetItem* actualAlPresionar_ = nullptr;
};

// Opens the estimation window of `propietario` (the main window; none in some tests), or brings
// that owner's open one forward with its state. What the Tools menu and the case window's
// "Simulacion" button call.
frmEstimar* MostrarVentanaEstimar(ContextoAplicacion& contexto, QWidget* propietario);

}  // namespace velumbra
