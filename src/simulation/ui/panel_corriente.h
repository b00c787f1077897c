#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "model/unidades.h"
#include "simulation/entrada_caso.h"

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
class PanelCorriente : public QWidget {
  Q_OBJECT

 public:
  explicit PanelCorriente(int corriente, QWidget* parent = nullptr);
  ~PanelCorriente() override;

  // Fills the basis lists (molar flow and mass fraction chosen) and the unit lists (molar
  // flow units for the flow), each unit list on the configured unit of its quantity.
  void LlenarListas(const TablasUnidades& unidades);
  // The flow unit list refilled with the units of the chosen flow basis, on the configured
  // one; the number in the box is left as it is.
  void LlenarUnidadesFlujo(const TablasUnidades& unidades);
  // Every unit list on the configured unit of its quantity (the flow's by its basis).
  void SeleccionarUnidades(const TablasUnidades& unidades);

  int Corriente() const { return corriente_; }
  QLineEdit* Dato(int cantidad) const { return datos_[cantidad]; }
  QComboBox* Unidad(int cantidad) const { return unidades_[cantidad]; }
  QComboBox* BaseFlujo() const;
  QComboBox* BaseComposicion() const;
  QCheckBox* Estimar() const;
  QTableWidget* Composicion() const;
  QPushButton* Opciones() const;

 private:
  std::unique_ptr<Ui::PanelCorriente> ui_;
  int corriente_;
  std::array<QLineEdit*, kNumDatosCorriente> datos_{};
  std::array<QComboBox*, kNumDatosCorriente> unidades_{};
};

}  // namespace velumbra
