#include "reports/ui/panel_reporte.h"

#include <QAction>
#include <QPainter>
#include <cmath>

#include "reports/ui/dibujo_reporte.h"

namespace velumbra {

PanelReporte::PanelReporte(QWidget* parent)
    : QWidget(parent),
      imprimir_(new QAction(QStringLiteral("Imprimir reporte..."), this)),
      pdf_(new QAction(QStringLiteral("Exportar reporte a PDF..."), this)) {
  setObjectName(QStringLiteral("picBoxRes"));
  imprimir_->setObjectName(QStringLiteral("mnuImprimirReporte"));
  pdf_->setObjectName(QStringLiteral("mnuExportarPdf"));
  addAction(imprimir_);
  addAction(pdf_);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  // A page is paper: white whatever the desktop's colours.
  setAutoFillBackground(true);
  QPalette colores = palette();
  colores.setColor(QPalette::Window, Qt::white);
  colores.setColor(QPalette::WindowText, Qt::black);
  setPalette(colores);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PanelReporte::Mostrar(std::vector<ElementoPagina> elementos) {
  elementos_ = std::move(elementos);
  update();
}

QSize PanelReporte::sizeHint() const {
  const QSizeF pagina = TamanoPaginaReporte(*this);
  return {static_cast<int>(std::ceil(pagina.width())) + 2 * kMargen,
          static_cast<int>(std::ceil(pagina.height())) + 2 * kMargen};
}

void PanelReporte::paintEvent(QPaintEvent*) {
  QPainter pintor(this);
  pintor.setRenderHint(QPainter::TextAntialiasing);
  pintor.setPen(palette().color(QPalette::WindowText));
  DibujarPaginaReporte(pintor, elementos_, QPointF(kMargen, kMargen));
}

}  // namespace velumbra
