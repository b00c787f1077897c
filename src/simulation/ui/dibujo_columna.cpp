#include "simulation/ui/dibujo_columna.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace velumbra {

QRectF PintarColumna(QPainter& p, const QRectF& marco) {
  // Proportions of a tall column: heads a fifth of the width high.
  const double ancho = std::min(marco.width(), marco.height() / 3.0);
  const double cabeza = ancho / 5.0;
  const QRectF cuerpo(marco.center().x() - ancho / 2, marco.top() + cabeza, ancho,
                      marco.height() - 2 * cabeza);

  QPainterPath casco;
  casco.moveTo(cuerpo.topLeft());
  casco.arcTo(QRectF(cuerpo.left(), marco.top(), ancho, 2 * cabeza), 180, -180);
  casco.lineTo(cuerpo.bottomRight());
  casco.arcTo(QRectF(cuerpo.left(), cuerpo.bottom() - cabeza, ancho, 2 * cabeza), 0, -180);
  casco.closeSubpath();

  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(p.pen().color(), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(casco);
  // The packed bed: the middle of the shell, hatched, with its support and hold-down plates.
  const QRectF lecho = cuerpo.adjusted(0, cuerpo.height() * 0.2, 0, -cuerpo.height() * 0.2);
  p.setBrush(QBrush(p.pen().color(), Qt::BDiagPattern));
  p.drawRect(lecho);
  p.restore();
  return cuerpo;
}

DibujoColumna::DibujoColumna(QWidget* parent) : QWidget(parent) { setMinimumSize(120, 220); }

void DibujoColumna::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics fm(font());
  const double lado = fm.horizontalAdvance(QStringLiteral("H")) + 14;
  const double pie = fm.height() + 14;
  const QRectF cuerpo = PintarColumna(p, QRectF(rect()).adjusted(lado, 4, -lado, -pie));

  // Dimension lines: the diameter below the column, the packed height beside the bed.
  p.setRenderHint(QPainter::Antialiasing);
  const double yD = height() - pie + 6;
  p.drawLine(QPointF(cuerpo.left(), yD), QPointF(cuerpo.right(), yD));
  for (double x : {cuerpo.left(), cuerpo.right()})
    p.drawLine(QPointF(x, yD - 4), QPointF(x, yD + 4));
  p.drawText(QRectF(cuerpo.left(), yD + 2, cuerpo.width(), fm.height()), Qt::AlignCenter,
             QStringLiteral("D"));

  const double xH = cuerpo.right() + 8;
  const double arriba = cuerpo.top() + cuerpo.height() * 0.2;
  const double abajo = cuerpo.bottom() - cuerpo.height() * 0.2;
  p.drawLine(QPointF(xH, arriba), QPointF(xH, abajo));
  for (double y : {arriba, abajo}) p.drawLine(QPointF(xH - 4, y), QPointF(xH + 4, y));
  p.drawText(QPointF(xH + 6, (arriba + abajo) / 2 + fm.ascent() / 2.0), QStringLiteral("H"));
}

}  // namespace velumbra
