#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "model/unidades.h"
#include "simulation/entrada_caso.h"
#include "simulation/ui/caja_dato_caso.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace Ui {
class PanelCorriente;
}

namespace velumbra {

// The panel of one stream s (picBox_<4+s>): its flow with basis and unit, its temperature and
// pressure, its density, viscosity, surface tension and molecular weight with the "Estimar"
// check box, and its composition grid with the composition basis. Boxes and unit lists carry
// the case window's numbering: txtDatoCorr_<q·4+s> and cmbCorr_<q·4+s> for quantity q, the
// other controls end in _<s> (lblTension_<4+s> labels the molecular weight).
// A box always holds its value in the configured unit of its quantity: a value typed in
// another unit picked from the list is converted when the list or the box is left (a list
// over an empty box keeps the unit picked until then), and the list returns to the
// configured unit. Negative values are refused (a temperature below 0 K); a property box
// left with text while "Estimar" is ticked asks whether to keep it.
class PanelCorriente : public QWidget {
  Q_OBJECT

 public:
  explicit PanelCorriente(int corriente, QWidget* parent = nullptr);
  ~PanelCorriente() override;

  // Fills the basis lists (molar flow and mass fraction chosen) and the unit lists (molar
  // flow units for the flow), each unit list on the configured unit of its quantity.
  void LlenarListas(const TablasUnidades& unidades);
  // The configured units changed: each filled box is converted from the unit it was shown in
  // to the newly configured one, then the unit lists are filled again (the bases stay).
  void CambiarUnidades();

  // The unit category of quantity q (the flow's by its basis); −1 for none.
  int Categoria(int cantidad) const;
  // The flow unit list refilled with the units of the chosen flow basis, on the configured
  // one; the number in the box is left as it is.
  void LlenarUnidadesFlujo(const TablasUnidades& unidades);
  // Every unit list on the configured unit of its quantity (the flow's by its basis).
  void SeleccionarUnidades(const TablasUnidades& unidades);

  int Corriente() const { return corriente_; }
  CajaDatoCaso* Dato(int cantidad) const { return datos_[cantidad]; }
  QComboBox* Unidad(int cantidad) const { return unidades_[cantidad]; }
  QComboBox* BaseFlujo() const;
  QComboBox* BaseComposicion() const;
  QCheckBox* Estimar() const;
  QTableWidget* Composicion() const;
  QPushButton* Opciones() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LlenarUnidades();
  void LlenarUnidad(int cantidad);
  void ConvertirAlConfigurado(int cantidad);
  bool PreguntarEstimacion(int cantidad);
  std::optional<QString> Rechazo(int cantidad, double valor) const;

  std::unique_ptr<Ui::PanelCorriente> ui_;
  int corriente_;
  std::array<CajaDatoCaso*, kNumDatosCorriente> datos_{};
  std::array<QComboBox*, kNumDatosCorriente> unidades_{};
  const TablasUnidades* tablas_ = nullptr;
  // The configured units the boxes were last shown in.
  std::array<int16_t, kNumCategorias> mostradas_{};
};

}  // namespace velumbra
