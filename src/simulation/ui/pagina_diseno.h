#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "model/unidades.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
namespace Ui {
class PaginaDiseno;
}

namespace velumbra {

// The design page of the case window (picBox_0): the design criterion (optDiseno_0 to 2),
// the criterion value TxtDis_0 with its pressure-per-length list CmbDis_0 (or "%"), the
// diameter TxtDis_1 and the packed height TxtDis_2 with their length lists, and a drawing of
// the column. Leaving the criterion or the diameter box sets the calculation mode: a value
// in one excludes the other.
class PaginaDiseno : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaDiseno(QWidget* parent = nullptr);
  ~PaginaDiseno() override;

  // Fills the unit lists (CmbDis_0: each pressure unit "/" the configured length unit) and
  // selects the configured units.
  void LlenarListas(const TablasUnidades& unidades);

  QLineEdit* Caja(int k) const { return cajas_[k]; }
  QComboBox* ListaUnidad(int k) const { return listas_[k]; }
  // The chosen criterion: 0 pressure drop, 1 approach to flooding, 2 maximum capacity.
  int16_t CriterioDiseno() const;
  // 0 no design input, 1 design (criterion value given), 2 rating (diameter given).
  int16_t ModoCalculo() const { return modo_; }
  // Chooses criterion 0, 1 or 2 as the user would.
  void ElegirCriterio(int criterio);
  // The mode as the boxes hold it now (1 with a criterion value, else 2 with a diameter,
  // else 0), each box enabled as leaving it would: for boxes filled by the program.
  void DeducirModo();

 private:
  void AlDejarCaja(int k);

  std::unique_ptr<Ui::PaginaDiseno> ui_;
  std::array<QLineEdit*, 3> cajas_{};
  std::array<QComboBox*, 3> listas_{};
  std::array<QRadioButton*, 3> opciones_{};
  int16_t modo_ = 0;
};

}  // namespace velumbra
