#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "substances/seleccion_sustancias.h"
#include "substances/ui/destino_filtros.h"

class QLabel;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class frmSustancias;
}

namespace velumbra {

struct ContextoAplicacion;
class EntornoSustancias;

// The substance selection window ("Banco de Compuestos"): the substances of the table the
// switch chooses on the left (ListView2), the ones chosen for the case on the right
// (ListView1). Its OK with two or more substances loads them, each from the table it was
// listed from, into a table of their own and hands it to the phase assignment dialog; the
// case's components change only when that dialog finishes. It is also the hub of the
// substance tools: the filter window (which hands found substances to its selection list),
// the parameter window (over a table of its own, never the case's) and the new substance
// window. One instance, modeless, owned by the main window (AbrirVentanaSustancias).
class frmSustancias : public QWidget, public DestinoFiltros {
  Q_OBJECT

 public:
  frmSustancias(ContextoAplicacion& contexto, EntornoSustancias& entorno);
  ~frmSustancias() override;

  // Empties the database list and fills it from the substance table in force
  // (LlenarListaBase); a failure is shown and leaves the list empty.
  void LlenarListaBase();

  // The selection and its hand-over state.
  const SeleccionSustancias& Seleccion() const { return seleccion_; }
  // Appends a substance found elsewhere (the filter window) to the selection list; false
  // when it is there already.
  bool AgregarASeleccion(const ItemSustancia& item);

  // DestinoFiltros: found substances go into the selection list.
  OrigenFiltros Origen() const override { return OrigenFiltros::Sustancias; }
  bool AgregarEncontrada(const ItemSustancia& item) override { return AgregarASeleccion(item); }

  // Closed (it goes at the next turn of the event loop); hidden is not closed.
  bool Cerrada() const;

  // The form's controls by what they are.
  QPushButton* BotonAdicionar() const;
  QPushButton* BotonEliminar() const;
  QPushButton* BotonBorrarLista() const;
  QLabel* EnlaceFiltros() const;
  QLabel* EnlaceParametros() const;
  QLabel* EnlaceNuevaSustancia() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

 private:
  void CrearMenus();
  void MostrarSeleccion();
  void ElegirDeBase(QTreeWidgetItem* fila);
  void ElegirDeSeleccion(QTreeWidgetItem* fila);
  void Agregar();
  void Eliminar();
  void BorrarLista();
  void Aceptar();
  void Cancelar();
  void IntercambiarBases();
  void VerElegida(bool modificar);
  void VerParametros(int IdSeleccion, bool modificar);
  void VerFiltros();
  void NuevaSustancia();
  int IzquierdaFija() const;

  ContextoAplicacion& contexto_;
  EntornoSustancias& entorno_;
  std::unique_ptr<Ui::frmSustancias> ui_;
  QMenu* mnuSustancias_ = nullptr;      // over the selection list
  QMenu* mnuSelecSustancia_ = nullptr;  // over the database list
  SeleccionSustancias seleccion_;
  // The database list's substances, by row.
  std::vector<ItemSustancia> base_;
};

// Opens the substance selection window, or brings the open one forward (shown again when
// hidden, with its lists as they were). Returns it.
frmSustancias* AbrirVentanaSustancias(ContextoAplicacion& contexto, EntornoSustancias& entorno);

}  // namespace velumbra
