#include "simulation/ui/pagina_resultados.h"

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "simulation/resumen_resultados.h"
#include "simulation/textos_simulacion.h"

namespace velumbra {

PaginaResultados::PaginaResultados(const ContextoAplicacion& contexto, QWidget* parent)
    : QWidget(parent),
      contexto_(contexto),
      pestanas_(new QTabBar(this)),
      area_(new QWidget),
      rejilla_(new QGridLayout(area_)) {
  setObjectName(QStringLiteral("picBox_3"));
  pestanas_->setObjectName(QStringLiteral("TabStrip2"));
  for (const char* t : {"Corrientes de Proceso", "Lecho Empacado", "Hidráulica"})
    pestanas_->addTab(QString::fromUtf8(t));
  pestanas_->setExpanding(false);
  area_->setObjectName(QStringLiteral("picBoxRes"));
  rejilla_->setHorizontalSpacing(24);
  rejilla_->setVerticalSpacing(6);
  rejilla_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  auto* desplazable = new QScrollArea(this);
  desplazable->setWidget(area_);
  desplazable->setWidgetResizable(true);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addWidget(pestanas_);
  disposicion->addWidget(desplazable, 1);
  connect(pestanas_, &QTabBar::tabBarClicked, this,
          [this](int indice) { ImprimirReporte(indice + 1); });
}

void PaginaResultados::Vaciar() {
  while (QLayoutItem* item = rejilla_->takeAt(0)) {
    delete item->widget();
    delete item;
  }
}

void PaginaResultados::ImprimirReporte(int pagina) {
  Vaciar();
  if (pagina >= 1 && pagina <= pestanas_->count()) {
    const QSignalBlocker bloqueo(pestanas_);
    pestanas_->setCurrentIndex(pagina - 1);
  }
  const char separador = QLocale().decimalPoint().at(0).toLatin1();
  const auto filas = FilasResultados(pagina, contexto_.caso, contexto_.unidades, separador);
  if (filas.empty()) return;

  auto celda = [this](const QString& texto, int fila, int columna, Qt::Alignment alineacion,
                      bool negrita = false) {
    auto* l = new QLabel(texto, area_);
    l->setAlignment(alineacion | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (negrita) {
      QFont f = l->font();
      f.setBold(true);
      l->setFont(f);
    }
    rejilla_->addWidget(l, fila, columna);
  };
  int fila = 0;
  if (pagina == kPaginaCorrientes) {
    for (int s = 0; s < kNumCorrientes; ++s)
      celda(QString::fromUtf8(kNombreCorriente[s]), 0, 2 + s, Qt::AlignRight, true);
    fila = 1;
  }
  for (const FilaResultado& f : filas) {
    celda(QString::fromStdString(f.etiqueta), fila, 0, Qt::AlignLeft);
    celda(QString::fromStdString(f.unidad), fila, 1, Qt::AlignLeft);
    for (std::size_t v = 0; v < f.valores.size(); ++v)
      celda(QString::fromStdString(f.valores[v]), fila, 2 + static_cast<int>(v), Qt::AlignRight);
    ++fila;
  }
}

}  // namespace velumbra
