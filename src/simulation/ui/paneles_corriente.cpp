#include "simulation/ui/paneles_corriente.h"

#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "simulation/textos_simulacion.h"
#include "simulation/ui/panel_corriente.h"

namespace velumbra {

PanelesCorriente::PanelesCorriente(const TablasUnidades& unidades, QWidget* parent)
    : QWidget(parent), pestanas_(new QTabWidget(this)) {
  setObjectName(QStringLiteral("picBox_14"));
  pestanas_->setObjectName(QStringLiteral("TabStrip1"));
  for (int s = 0; s < kNumCorrientes; ++s) {
    paneles_[s] = new PanelCorriente(s, unidades);
    pestanas_->addTab(paneles_[s], QString::fromUtf8(kNombreCorriente[s]));
    connect(paneles_[s]->Opciones(), &QPushButton::clicked, this,
            &PanelesCorriente::OpcionesPedidas);
  }
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(pestanas_);
  // Only a user's pick of a tab, by click or by arrow key, is announced; Mostrar() selects
  // quietly.
  connect(pestanas_, &QTabWidget::currentChanged, this, [this](int indice) {
    if (indice >= 0) Q_EMIT CorrienteElegida(indice);
  });
}

void PanelesCorriente::Mostrar(int corriente) {
  const QSignalBlocker bloqueo(pestanas_);
  pestanas_->setCurrentIndex(corriente);
}

int PanelesCorriente::Mostrada() const { return pestanas_->currentIndex(); }

}  // namespace velumbra
