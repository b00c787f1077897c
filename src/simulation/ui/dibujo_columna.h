#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace velumbra {

// The packed column as the case window draws it: a shell with domed heads and the packed bed
// hatched inside, fitted into `marco`. Returns the rectangle of the shell's straight part, so
// that a caller can place what it draws around the column.
QRectF PintarColumna(QPainter& p, const QRectF& marco);

// The column drawing of the design page: the column with its diameter and packed height
// marked, painted whenever the widget is shown or resized.
class DibujoColumna : public QWidget {
 public:
  explicit DibujoColumna(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {170, 300}; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
};

}  // namespace velumbra
