#include "reports/ui/dibujo_reporte.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace velumbra {

namespace {

constexpr double kTwipsPorPulgada = 1440.0;
constexpr int kTwipsPorPunto = 20;
// About one pixel of a 96-dpi screen.
constexpr double kAnchoLinea = 15.0;

}  // namespace

QFont LetraReporte() {
  QFont letra(QStringLiteral("DejaVu Sans"));
  letra.setStyleHint(QFont::SansSerif);
  // The condensed cut: the page's columns were laid out for a narrower 8-point face than
  // DejaVu Sans, whose longest labels would run into their unit texts.
  letra.setStretch(QFont::SemiCondensed);
  // Sized in twips, the unit the page is drawn in (8 points are 160 twips).
  letra.setPixelSize(kPuntosLetraReporte * kTwipsPorPunto);
  // A letter spacing, however small, keeps "fi" from becoming one glyph, so that a PDF's text
  // reads (and is found) as typed.
  letra.setLetterSpacing(QFont::AbsoluteSpacing, 1.0 / 64);
  return letra;
}

QSizeF TamanoPaginaReporte(const QPaintDevice& dispositivo) {
  return {kAnchoPaginaReporte * dispositivo.logicalDpiX() / kTwipsPorPulgada,
          kAltoPaginaReporte * dispositivo.logicalDpiY() / kTwipsPorPulgada};
}

void DibujarPaginaReporte(QPainter& pintor, const std::vector<ElementoPagina>& elementos,
                          QPointF origen) {
  const QPaintDevice* dispositivo = pintor.device();
  pintor.save();
  // Everything in twips, texts included: a text then takes the same share of the page on
  // every device, whatever its resolution and font hinting.
  pintor.translate(origen);
  pintor.scale(dispositivo->logicalDpiX() / kTwipsPorPulgada,
               dispositivo->logicalDpiY() / kTwipsPorPulgada);
  const QFont letra = LetraReporte();
  pintor.setFont(letra);
  const double ascenso = QFontMetricsF(letra).ascent();
  QPen pluma(pintor.pen().color());
  pluma.setWidthF(kAnchoLinea);
  pluma.setCapStyle(Qt::SquareCap);
  pluma.setJoinStyle(Qt::MiterJoin);
  pintor.setPen(pluma);
  pintor.setBrush(Qt::NoBrush);
  for (const ElementoPagina& e : elementos) {
    switch (e.tipo) {
      case ElementoPagina::Tipo::kLinea:
        pintor.drawLine(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2));
        break;
      case ElementoPagina::Tipo::kRectangulo:
        pintor.drawRect(QRectF(QPointF(e.x1, e.y1), QPointF(e.x2, e.y2)).normalized());
        break;
      case ElementoPagina::Tipo::kTexto:
        pintor.drawText(QPointF(e.x1, e.y1 + ascenso), QString::fromStdString(e.texto));
        break;
    }
  }
  pintor.restore();
}

}  // namespace velumbra
