#pragma once

#include <QChartView>

class QLineSeries;
class QLogValueAxis;

namespace velumbra {

// The flooding chart of the correlations page (MSChFl): the tabulated flooding line of the
// chosen chart correlation on base-10 logarithmic axes titled "X" and "Y". The pointer's
// position shows as the tool tip "X  -  Y" in data coordinates.
class GraficoInundacion : public QChartView {
  Q_OBJECT

 public:
  explicit GraficoInundacion(QWidget* parent = nullptr);

  // Draws the line of flooding entry `indice` (Sherwood et al 0, Elgin-Weiss 1, Lobo et al 3,
  // Leva 6, Eckert-1970 7) with the Y axis from its last point to its first; for any other
  // entry the chart keeps what it showed. True when it drew.
  bool CargarCurvaInundacion(int indice);

  QLineSeries* Serie() const { return serie_; }
  QLogValueAxis* EjeX() const { return ejeX_; }
  QLogValueAxis* EjeY() const { return ejeY_; }

 protected:
  void mouseMoveEvent(QMouseEvent* evento) override;

 private:
  QLineSeries* serie_;
  QLogValueAxis* ejeX_;
  QLogValueAxis* ejeY_;
};

}  // namespace velumbra
