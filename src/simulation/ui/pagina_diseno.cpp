#include "simulation/ui/pagina_diseno.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include "simulation/entrada_caso.h"
#include "ui_pagina_diseno.h"

namespace velumbra {

PaginaDiseno::PaginaDiseno(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PaginaDiseno>()) {
  ui_->setupUi(this);
  cajas_ = {ui_->TxtDis_0, ui_->TxtDis_1, ui_->TxtDis_2};
  listas_ = {ui_->CmbDis_0, ui_->CmbDis_1, ui_->CmbDis_2};
  opciones_ = {ui_->optDiseno_0, ui_->optDiseno_1, ui_->optDiseno_2};
  // Criterion 0 is chosen: its value is a pressure per length, not a percentage.
  ui_->Label6->setVisible(false);
  for (int k : {kDisCriterio, kDisDiametro})
    connect(cajas_[k], &QLineEdit::editingFinished, this, [this, k] { AlDejarCaja(k); });
}

PaginaDiseno::~PaginaDiseno() = default;

void PaginaDiseno::LlenarListas(const TablasUnidades& u) {
  const QString longitud =
      QString::fromStdString(u.NombreUnidad[kCatLongitud][u.UnidadActual[kCatLongitud]]);
  for (QComboBox* lista : listas_) {
    const QSignalBlocker bloqueo(lista);
    lista->clear();
  }
  for (int i = 0; i < NumeroUnidades(u, kCatPresion); ++i)
    listas_[0]->addItem(QString::fromStdString(u.NombreUnidad[kCatPresion][i]) + "/" + longitud);
  for (int k : {kDisDiametro, kDisAltura})
    for (int i = 0; i < NumeroUnidades(u, kCatLongitud); ++i)
      listas_[k]->addItem(QString::fromStdString(u.NombreUnidad[kCatLongitud][i]));
  listas_[0]->setCurrentIndex(u.UnidadActual[kCatPresion]);
  listas_[1]->setCurrentIndex(u.UnidadActual[kCatLongitud]);
  listas_[2]->setCurrentIndex(u.UnidadActual[kCatLongitud]);
}

int16_t PaginaDiseno::CriterioDiseno() const {
  for (int i = 0; i < 3; ++i)
    if (opciones_[i]->isChecked()) return static_cast<int16_t>(i);
  return 0;
}

void PaginaDiseno::ElegirCriterio(int criterio) {
  if (criterio >= 0 && criterio < 3) opciones_[criterio]->click();
}

void PaginaDiseno::DeducirModo() {
  const bool criterio = !cajas_[kDisCriterio]->text().isEmpty();
  const bool diametro = !cajas_[kDisDiametro]->text().isEmpty();
  for (int k : {kDisCriterio, kDisDiametro}) {
    cajas_[k]->setEnabled(true);
    listas_[k]->setEnabled(true);
  }
  if (criterio)
    AlDejarCaja(kDisCriterio);
  else if (diametro)
    AlDejarCaja(kDisDiametro);
  else
    modo_ = 0;
}

// A criterion value and a diameter exclude each other: the box left holding text disables
// the other box and its list; emptying it enables them again.
void PaginaDiseno::AlDejarCaja(int k) {
  const int otra = k == kDisCriterio ? kDisDiametro : kDisCriterio;
  const bool lleno = !cajas_[k]->text().isEmpty();
  cajas_[otra]->setEnabled(!lleno);
  listas_[otra]->setEnabled(!lleno);
  if (lleno)
    modo_ = k == kDisCriterio ? 1 : 2;
  else if (cajas_[otra]->text().isEmpty())
    modo_ = 0;
}

}  // namespace velumbra
