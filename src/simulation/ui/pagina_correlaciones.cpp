#include "simulation/ui/pagina_correlaciones.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "simulation/ui/grafico_inundacion.h"
#include "ui_pagina_correlaciones.h"

namespace velumbra {

PaginaCorrelaciones::PaginaCorrelaciones(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PaginaCorrelaciones>()) {
  ui_->setupUi(this);
  listas_ = {ui_->CmbCorrelacion_0, ui_->CmbCorrelacion_1, ui_->CmbCorrelacion_2,
             ui_->CmbCorrelacion_3, ui_->CmbCorrelacion_4, ui_->CmbCorrelacion_5};
  connect(ui_->CmbCorrelacion_1, &QComboBox::currentIndexChanged, this,
          [this](int indice) { ui_->MSChFl->CargarCurvaInundacion(indice); });
}

PaginaCorrelaciones::~PaginaCorrelaciones() = default;

void PaginaCorrelaciones::LlenarListas(
    const Catalogo& catalogo, const std::array<int16_t, kNumFilasCatalogo + 1>& seleccion) {
  for (int k = 0; k < kNumListasCorrelacion; ++k) {
    const int fila = k + 1;
    QComboBox* lista = listas_[k];
    {
      // Filling selects nothing: only the chosen entry runs the list's handler.
      const QSignalBlocker bloqueo(lista);
      lista->clear();
      for (int e = 0; e < NumeroEntradas(catalogo, fila); ++e)
        lista->addItem(QString::fromStdString(catalogo.NombreCorrelacion[fila][e]));
      lista->setCurrentIndex(-1);
    }
    lista->setCurrentIndex(seleccion[fila]);
  }
}

std::array<int, kNumListasCorrelacion> PaginaCorrelaciones::Seleccion() const {
  std::array<int, kNumListasCorrelacion> s{};
  for (int k = 0; k < kNumListasCorrelacion; ++k) s[k] = listas_[k]->currentIndex();
  return s;
}

GraficoInundacion* PaginaCorrelaciones::Grafico() const { return ui_->MSChFl; }

}  // namespace velumbra
