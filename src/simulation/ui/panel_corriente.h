#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "model/unidades.h"
#include "simulation/entrada_caso.h"
#include "simulation/ui/caja_dato_caso.h"
#include "widgets/caja_unidad.h"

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
// Each box is a value box with its unit list (CajaUnidad): its number always in the configured
// unit of its quantity, a value typed in another unit converted when the list or the box is
// left. Negative values are refused (a temperature below 0 K, in the unit it was typed in); a
// property box left with text while "Estimar" is ticked asks whether to keep it.
class PanelCorriente : public QWidget {
  Q_OBJECT

 public:
  PanelCorriente(int corriente, const TablasUnidades& unidades, QWidget* parent = nullptr);
  ~PanelCorriente() override;

  // Fills the basis lists (molar flow and mass fraction chosen) and the unit lists (molar
  // flow units for the flow), each unit list on the configured unit of its quantity.
  void LlenarListas();
  // The configured units changed: each filled box is converted from the unit it was shown in
  // to the newly configured one, then the unit lists are filled again (the bases stay).
  void CambiarUnidades();

  int Corriente() const { return corriente_; }
  CajaDatoCaso* Dato(int cantidad) const { return datos_[cantidad]; }
  QComboBox* Unidad(int cantidad) const { return unidades_[cantidad]; }
  CajaUnidad* Valor(int cantidad) const { return valores_[cantidad]; }
  QComboBox* BaseFlujo() const;
  QComboBox* BaseComposicion() const;
  QCheckBox* Estimar() const;
  QTableWidget* Composicion() const;
  QPushButton* Opciones() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // The flow's quantity by the chosen basis.
  CajaUnidad::Magnitud MagnitudFlujo() const;
  bool PreguntarEstimacion(int cantidad);
  std::optional<QString> Rechazo(int cantidad, double valor) const;

  std::unique_ptr<Ui::PanelCorriente> ui_;
  int corriente_;
  std::array<CajaDatoCaso*, kNumDatosCorriente> datos_{};
  std::array<QComboBox*, kNumDatosCorriente> unidades_{};
  std::array<CajaUnidad*, kNumDatosCorriente> valores_{};
};

}  // namespace velumbra
