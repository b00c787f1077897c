#pragma once

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

#include "app/contexto_aplicacion.h"
#include "database/error_base_datos.h"
#include "packings/nuevo_empaque.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidgetItem;

namespace Ui {
class frmNvoEmpaque;
}

namespace velumbra {

class CajaNumero;
class CajaUnidad;
class MarcoEmpaques;

// "Nuevo Empaque": a packing that is not in the database, described on four pages chosen in
// a page tree — general data (name, kind, class, generation, material), geometry of the
// kind in the case's units, correlation parameters, vendor (one of the list, or a new one) —
// and stored by "&Aceptar" as a user packing with a type of its own. Modeless, one instance,
// owned by the main window and deleted when it closes.
class frmNvoEmpaque : public QDialog {
  Q_OBJECT

 public:
  frmNvoEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco);
  ~frmNvoEmpaque() override;

  // The start: the lookup lists, the unit lists on the current units, the first vendor. False
  // when a list could not be read (the user has been told; the window is not to be shown).
  bool Iniciar();

  // The geometry boxes by what they hold: 0 to 6 a random packing's, 11 to 17 a structured
  // one's (the form's Text1(i)).
  enum Geometria : int {
    kDiametroNominal = 0,
    kArea = 1,
    kPorosidad = 2,
    kEspesor = 3,
    kDensidad = 4,
    kCantidad = 5,
    kEsfericidad = 6,
    kAreaEstructurado = 11,
    kPorosidadEstructurado = 12,
    kDensidadEstructurado = 13,
    kAnguloCorrugacion = 14,
    kAlturaCresta = 15,
    kLadoCorrugacion = 16,
    kBaseCorrugacion = 17,
  };
  // The vendor boxes, in order.
  enum CampoProveedor : int {
    kNombreCorto,
    kNombreFormal,
    kDireccion,
    kWeb,
    kCorreo,
    kTelefono,
    kFax,
    kCamposProveedor
  };

  // The form's controls by what they are.
  QLineEdit* TextoNombre() const;
  QComboBox* ListaTipo() const;
  QComboBox* ListaClase() const;
  QComboBox* ListaGeneracion() const;
  QComboBox* ListaMaterial() const;
  CajaNumero* CajaGeometria(Geometria caja) const;
  // The unit caption of the corrugation angle.
  QLabel* UnidadAngulo() const;
  QComboBox* ListaProveedores() const;
  // "Nuevo": the vendor is typed rather than chosen.
  QCheckBox* CasillaProveedorNuevo() const;
  QLineEdit* CajaProveedor(CampoProveedor campo) const {
    return proveedor_[static_cast<std::size_t>(campo)];
  }

 private:
  void NodoElegido(QTreeWidgetItem* nodo);
  void MostrarGeometria();
  void MostrarProveedor();
  void CambiarModoProveedor(bool nuevo);
  void Aceptar();
  // The entries of the window; nothing after a message naming a box whose text is no number
  // (the box is shown and has the focus).
  std::optional<EntradasNuevoEmpaque> LeerEntradas();
  void IrA(QWidget* control);
  void MostrarError(const ErrorBaseDatos& error);

  ContextoAplicacion& contexto_;
  std::unique_ptr<Ui::frmNvoEmpaque> ui_;
  std::array<CajaUnidad*, kCajasNuevoGeometria> geometria_{};
  std::array<CajaNumero*, kCajasNuevoParametro> parametros_{};
  std::array<QLineEdit*, kCamposProveedor> proveedor_{};
};

// Opens the new-packing window, or brings the open one to the front. Nothing when it could
// not start (the user has been told).
frmNvoEmpaque* AbrirNuevoEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco);

}  // namespace velumbra
