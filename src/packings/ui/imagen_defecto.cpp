#include "packings/ui/imagen_defecto.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace velumbra {

namespace {

// The designed picture box, 2415 × 2055 twips, at 1.5 times 96 dpi.
constexpr int kAncho = 242;
constexpr int kAlto = 206;

// Ring centres in the bed, as fractions of the shell's inner width and height, with a tilt
// in degrees; fixed, so every build draws the same picture.
struct Anillo {
  double x, y, giro;
};
constexpr std::array<Anillo, 14> kAnillos{{
    {0.14, 0.20, 10},
    {0.40, 0.16, -25},
    {0.68, 0.22, 40},
    {0.88, 0.14, -5},
    {0.26, 0.42, 60},
    {0.54, 0.40, 0},
    {0.80, 0.45, -50},
    {0.10, 0.62, -30},
    {0.38, 0.66, 20},
    {0.66, 0.64, 75},
    {0.90, 0.72, 15},
    {0.22, 0.86, -10},
    {0.50, 0.88, 45},
    {0.78, 0.90, -35},
}};

}  // namespace

QImage DibujarImagenDefecto() {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);

  QLinearGradient fondo(0, 0, 0, kAlto);
  fondo.setColorAt(0, QColor(0xf4, 0xf6, 0xf8));
  fondo.setColorAt(1, QColor(0xdc, 0xe2, 0xe8));
  p.fillRect(imagen.rect(), fondo);

  // The column shell: two walls and the elliptic rims of the bed's top and bottom.
  const QRectF shell(34, 18, kAncho - 68, kAlto - 36);
  const double rim = 18;
  p.setPen(QPen(QColor(0x6b, 0x78, 0x86), 2));
  p.setBrush(QColor(0xe9, 0xed, 0xf1));
  QPainterPath cuerpo;
  cuerpo.moveTo(shell.left(), shell.top() + rim / 2);
  cuerpo.lineTo(shell.left(), shell.bottom() - rim / 2);
  cuerpo.arcTo(QRectF(shell.left(), shell.bottom() - rim, shell.width(), rim), 180, 180);
  cuerpo.lineTo(shell.right(), shell.top() + rim / 2);
  cuerpo.arcTo(QRectF(shell.left(), shell.top(), shell.width(), rim), 0, 180);
  p.drawPath(cuerpo);

  // The rings: a body ellipse with its bore, tilted.
  const QRectF lecho = shell.adjusted(14, rim + 4, -14, -rim / 2 - 6);
  for (const Anillo& a : kAnillos) {
    p.save();
    p.translate(lecho.left() + a.x * lecho.width(), lecho.top() + a.y * lecho.height());
    p.rotate(a.giro);
    p.setPen(QPen(QColor(0x4a, 0x5d, 0x73), 1.6));
    p.setBrush(QColor(0xa9, 0xb8, 0xc8));
    p.drawEllipse(QPointF(0, 0), 13, 8);
    p.setBrush(QColor(0xe9, 0xed, 0xf1));
    p.drawEllipse(QPointF(0, 0), 7, 4);
    p.restore();
  }

  // The top rim again, in front of the rings.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x6b, 0x78, 0x86), 2));
  p.drawEllipse(QRectF(shell.left(), shell.top(), shell.width(), rim));
  p.end();
  return imagen;
}

}  // namespace velumbra
