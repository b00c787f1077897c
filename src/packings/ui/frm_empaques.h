#pragma once

#include <QWidget>
#include <memory>

#include "app/contexto_aplicacion.h"
#include "database/error_base_datos.h"

class QLabel;
class QMenu;
class QTreeWidgetItem;

namespace Ui {
class frmEmpaques;
}

namespace velumbra {

class MarcoEmpaques;
struct ListaEmpaques;

// The packing explorer: the tree of packing types by material, vendor and generation of the
// table family in force (tvwDBP), the packings of the clicked type (ListView1), the picture of
// the chosen one (Image1) and the commands that make it the case packing. One instance,
// owned by the main window, deleted when it closes. F5 anywhere in it swaps the shipped and
// the user tables when the switches allow it.
//
// Every tree node and list row carries what it stands for (kind, group, ids, the table
// family it was read from); a row chosen before F5 still names the packing it shows.
class frmEmpaques : public QWidget {
  Q_OBJECT

 public:
  frmEmpaques(ContextoAplicacion& contexto, MarcoEmpaques& marco);
  ~frmEmpaques() override;

  // The start: builds the tree, clicks its first type node, which chooses the first packing
  // of the list. Tells the user when the family has no packing.
  void Iniciar();

  // The links "Ver / modificar parámetros de empaques" and "Incluir nuevo empaque".
  QLabel* EnlaceVer() const;
  QLabel* EnlaceNuevo() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;

 private:
  bool GenerarNodos();
  void NodoElegido(QTreeWidgetItem* nodo);
  void AjustarColumnas(const ListaEmpaques& datos);
  void FilaElegida(QTreeWidgetItem* fila);
  void MostrarImagen(const Variante& imageId);
  bool CargarEmpaqueSeleccionado();
  bool HayEleccion() const;

  void Aceptar();
  void Seleccionar();
  void VerPropiedades();
  void NuevoEmpaque();
  void Cancelar();
  void IntercambiarFamilias();

  void EstablecerEstado(int recurso);
  void MostrarError(const ErrorBaseDatos& error);

  ContextoAplicacion& contexto_;
  MarcoEmpaques& marco_;
  std::unique_ptr<Ui::frmEmpaques> ui_;
  QMenu* mnuEmpaques_ = nullptr;
  // A row of this window's list has been chosen: only then does the hand-over hold a
  // packing code (another window may have left a substance id there).
  bool eleccionPropia_ = false;
  // The tree's first type node, which the start clicks.
  QTreeWidgetItem* primerTipo_ = nullptr;
};

// Opens the packing explorer, or brings the open one to the front.
frmEmpaques* AbrirExploradorEmpaques(ContextoAplicacion& contexto, MarcoEmpaques& marco);


}  // namespace velumbra
