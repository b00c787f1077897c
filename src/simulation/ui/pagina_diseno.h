#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/modelo_caso.h"
#include "model/unidades.h"
#include "simulation/ui/caja_dato_caso.h"
#include "widgets/caja_unidad.h"

class QComboBox;
class QLabel;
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
// in one excludes the other. Each box is a value box with its unit list (CajaUnidad): a value
// typed in a unit picked from a list is converted to the configured unit when the list or the
// box is left (the criterion only while it is a pressure drop); negative values are refused.
// Each criterion has its own value: choosing another takes the value out of the box and puts
// back the one last held for the new criterion (a pressure drop in the units now configured),
// so a number typed as a pressure drop is never read as a percentage, nor a percentage of
// flooding as one of the maximum capacity.
class PaginaDiseno : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaDiseno(const TablasUnidades& unidades, QWidget* parent = nullptr);
  ~PaginaDiseno() override;

  // Fills the unit lists (CmbDis_0: each pressure unit "/" the configured length unit) and
  // selects the configured units.
  void LlenarListas();
  // The configured units changed: each filled box is converted from the units it was shown
  // in (the criterion's pressure per length in both parts; a percentage not at all), then the
  // lists are filled again.
  void CambiarUnidades();

  CajaDatoCaso* Caja(int k) const { return cajas_[k]; }
  QComboBox* ListaUnidad(int k) const { return listas_[k]; }
  CajaUnidad* Valor(int k) const { return valores_[k]; }
  // The chosen criterion, a CriterioDiseno.
  int16_t CriterioDiseno() const;
  // The mode, a ModoCalculo: design with a criterion value, rating with a diameter.
  int16_t ModoCalculo() const { return modo_; }
  // Chooses criterion i as the user does: its prompt, the unit list or "%", and its own value
  // in the box (none while a diameter is given: the column is then rated).
  void ElegirCriterio(int criterio);
  // A saved case: its criterion chosen, and the value the case holds for each criterion (the
  // pressure drop in the internal unit, the approaches in %; 0 for none), the chosen one's
  // in the box.
  void MostrarCriterios(int criterio, const std::array<double, kNumCriteriosDiseno>& valores);
  // The option of criterion i.
  QRadioButton* Opcion(int i) const { return opciones_[i]; }
  // The criterion's prompt, and the "%" shown for a percentage in place of the unit list.
  QLabel* Indicacion() const;
  QLabel* Porcentaje() const;

  // The mode as the boxes hold it now (1 with a criterion value, else 2 with a diameter,
  // else 0), each box enabled as leaving it would: for boxes filled by the program.
  void DeducirModo();

  // The chosen criterion's value of an opened case that its box cannot hold (the pressure drop
  // in the internal unit, an approach as a fraction), kept behind the box's text
  // (CajaDatoCaso::Retener), also while another criterion is chosen; gives the text shown.
  QString RetenerCriterio(double valor);

 private:
  void AlDejarCaja(int k);

  // The value of a criterion not in the box: its text, the full number behind it in the units
  // it was shown in, and the number in the internal unit (bar/m for the pressure drop, % for
  // the approaches) for when those units have changed since.
  struct ValorCriterio {
    QString texto;
    std::optional<double> mostrado, interno, retenido;
    std::array<int, 2> unidades{};
  };
  // The units the criterion box shows its number in: the pressure and length units of a
  // pressure drop (the pressure as the list picks it); nothing to convert for a percentage.
  std::array<int, 2> UnidadesCriterio() const;
  void GuardarCriterio(int criterio);
  void RestaurarCriterio(int criterio);
  void EstablecerMagnitudCriterio(int criterio);

  std::unique_ptr<Ui::PaginaDiseno> ui_;
  const TablasUnidades& unidades_;
  std::array<CajaDatoCaso*, 3> cajas_{};
  std::array<QComboBox*, 3> listas_{};
  std::array<CajaUnidad*, 3> valores_{};
  std::array<QRadioButton*, 3> opciones_{};
  int16_t modo_ = kModoNinguno;
  // The criterion whose value the box holds, and the values of the others.
  int criterioEnCaja_ = kCriterioCaidaPresion;
  std::array<ValorCriterio, kNumCriteriosDiseno> guardados_{};
};

}  // namespace velumbra
