#pragma once

#include <QWidget>
#include <array>

#include "model/modelo_caso.h"
#include "model/unidades.h"

class QTabWidget;

namespace velumbra {

class PanelCorriente;

// The stream container of the case window (picBox_14): the tabs TabStrip1 "Fondo 1",
// "Fondo 2", "Cima 1", "Cima 2", tab s + 1 showing the panel of stream s.
class PanelesCorriente : public QWidget {
  Q_OBJECT

 public:
  explicit PanelesCorriente(const TablasUnidades& unidades, QWidget* parent = nullptr);

  PanelCorriente* Panel(int corriente) const { return paneles_[corriente]; }
  QTabWidget* Pestanas() const { return pestanas_; }
  // Shows the panel of stream s and selects its tab.
  void Mostrar(int corriente);
  int Mostrada() const;

 Q_SIGNALS:
  // The user picked the tab of stream s.
  void CorrienteElegida(int corriente);
  // The "&Opciones" button of any panel was clicked (which one does not matter).
  void OpcionesPedidas();

 private:
  QTabWidget* pestanas_;
  std::array<PanelCorriente*, kNumCorrientes> paneles_{};
};

}  // namespace velumbra
