#pragma once

#include <QWidget>
#include <array>
#include <memory>

#include "model/catalogo.h"
#include "simulation/entrada_caso.h"

class QComboBox;
namespace Ui {
class PaginaCorrelaciones;
}

namespace velumbra {

class GraficoInundacion;

// The correlations page of the case window (picBox_2): one list per hydraulic quantity,
// CmbCorrelacion_0 to CmbCorrelacion_5 for catalogue rows 1 to 6 (the list position is the
// entry number), and beside them the flooding chart MSChFl, redrawn whenever the flooding
// list's choice changes.
class PaginaCorrelaciones : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaCorrelaciones(QWidget* parent = nullptr);
  ~PaginaCorrelaciones() override;

  // Fills each list with the entries of its catalogue row and selects the row's entry in
  // `seleccion` (index = catalogue row); the selection draws the flooding chart.
  void LlenarListas(const Catalogo& catalogo,
                    const std::array<int16_t, kNumFilasCatalogo + 1>& seleccion);

  QComboBox* Lista(int k) const { return listas_[k]; }
  // The selected entry of each list, −1 where none is selected.
  std::array<int, kNumListasCorrelacion> Seleccion() const;
  GraficoInundacion* Grafico() const;

 private:
  std::unique_ptr<Ui::PaginaCorrelaciones> ui_;
  std::array<QComboBox*, kNumListasCorrelacion> listas_{};
};

}  // namespace velumbra
