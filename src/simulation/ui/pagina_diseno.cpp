#include "simulation/ui/pagina_diseno.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <utility>

#include "simulation/entrada_caso.h"
#include "ui_pagina_diseno.h"

namespace velumbra {

PaginaDiseno::PaginaDiseno(const TablasUnidades& unidades, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PaginaDiseno>()), unidades_(unidades) {
  ui_->setupUi(this);
  cajas_ = {ui_->TxtDis_0, ui_->TxtDis_1, ui_->TxtDis_2};
  listas_ = {ui_->CmbDis_0, ui_->CmbDis_1, ui_->CmbDis_2};
  opciones_ = {ui_->optDiseno_0, ui_->optDiseno_1, ui_->optDiseno_2};
  using Magnitud = CajaUnidad::Magnitud;
  const Magnitud magnitudes[] = {Magnitud::PresionPorLongitud, Magnitud::Longitud,
                                 Magnitud::Longitud};
  for (int k = 0; k < 3; ++k) {
    cajas_[k]->EstablecerRechazo([](double v) -> std::optional<QString> {
      if (v < 0) return kTextoNegativo;
      return std::nullopt;
    });
    // Before the box's own check: the mode follows the text as it is left (or confirmed with
    // Enter, which stays in the box, or checked by a save while the box has the focus).
    if (k != kDisAltura) {
      cajas_[k]->EstablecerAlDejar([this, k] { AlDejarCaja(k); });
      connect(cajas_[k], &QLineEdit::returnPressed, this, [this, k] { AlDejarCaja(k); });
    }
    valores_[k] = new CajaUnidad(cajas_[k], listas_[k], nullptr, unidades, magnitudes[k], this);
  }
  for (int i = 0; i < 3; ++i)
    connect(opciones_[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
      if (elegida) ElegirCriterio(i);
    });
  ElegirCriterio(CriterioDiseno());
}

void PaginaDiseno::ElegirCriterio(int criterio) {
  static const QString kIndicaciones[] = {
      QStringLiteral("Indique la caída máxima de presión"),
      QStringLiteral("Indique el porcentaje de aproximación a la condición de inundación"),
      QStringLiteral("Indique el porcentaje de aproximación a la máxima capacidad de operación")};
  if (criterio < 0 || criterio >= kNumCriteriosDiseno) return;
  // Checking the option comes back here through its signal.
  if (!opciones_[criterio]->isChecked()) {
    opciones_[criterio]->setChecked(true);
    return;
  }
  if (criterio != criterioEnCaja_) {
    // A box left empty while a diameter is given holds nothing of the user's for the
    // criterion: what was kept for it stays.
    const bool evaluacion = !cajas_[kDisDiametro]->text().isEmpty();
    if (!cajas_[kDisCriterio]->text().isEmpty() || !evaluacion) GuardarCriterio(criterioEnCaja_);
    criterioEnCaja_ = criterio;
    EstablecerMagnitudCriterio(criterio);
    // While a diameter is given the criterion box stays empty (a value would change the mode);
    // the criterion's value comes back when it is chosen without one.
    if (evaluacion)
      cajas_[kDisCriterio]->clear();
    else
      RestaurarCriterio(criterio);
    DeducirModo();
  } else {
    EstablecerMagnitudCriterio(criterio);
  }
  Indicacion()->setText(kIndicaciones[criterio]);
  const bool caida = criterio == kCriterioCaidaPresion;
  listas_[kDisCriterio]->setVisible(caida);
  listas_[kDisCriterio]->setEnabled(caida && cajas_[kDisCriterio]->isEnabled());
  Porcentaje()->setVisible(!caida);
}

void PaginaDiseno::MostrarCriterios(int criterio,
                                    const std::array<double, kNumCriteriosDiseno>& valores) {
  if (criterio < 0 || criterio >= kNumCriteriosDiseno) return;
  for (int k = 0; k < kNumCriteriosDiseno; ++k) {
    guardados_[k] = {};
    if (valores[k] != 0) guardados_[k].interno = valores[k];
  }
  // The saved criterion's value goes into the box whatever else the case holds, as it was
  // saved; the mode then follows the boxes.
  criterioEnCaja_ = criterio;
  EstablecerMagnitudCriterio(criterio);
  RestaurarCriterio(criterio);
  ElegirCriterio(criterio);
}

// A pressure drop per length with its unit list; a percentage, with "%" beside it.
void PaginaDiseno::EstablecerMagnitudCriterio(int criterio) {
  using Magnitud = CajaUnidad::Magnitud;
  const Magnitud magnitud =
      criterio == kCriterioCaidaPresion ? Magnitud::PresionPorLongitud : Magnitud::Ninguna;
  if (valores_[kDisCriterio]->MagnitudCaja() != magnitud)
    valores_[kDisCriterio]->EstablecerMagnitud(magnitud);
}

std::array<int, 2> PaginaDiseno::UnidadesCriterio() const {
  if (valores_[kDisCriterio]->MagnitudCaja() != CajaUnidad::Magnitud::PresionPorLongitud)
    return {-1, -1};
  return {valores_[kDisCriterio]->UnidadElegida(), unidades_.UnidadActual[kCatLongitud]};
}

// The box as it stands, typed and not yet left or refused included: it is the user's.
void PaginaDiseno::GuardarCriterio(int criterio) {
  ValorCriterio& g = guardados_[criterio];
  g.texto = cajas_[kDisCriterio]->text();
  g.mostrado = cajas_[kDisCriterio]->ValorCompleto();
  g.interno = valores_[kDisCriterio]->ValorInterno();
  g.unidades = UnidadesCriterio();
  g.retenido = cajas_[kDisCriterio]->Retenido();
}

// The text as it was kept, in the units it was shown in; re-expressed in the units now
// configured when those have changed (or when only a saved case's value is known).
void PaginaDiseno::RestaurarCriterio(int criterio) {
  const ValorCriterio g = std::exchange(guardados_[criterio], {});
  CajaDatoCaso* caja = cajas_[kDisCriterio];
  if (g.retenido) {
    caja->setText(g.texto);  // what a −0 stays behind
    RetenerCriterio(*g.retenido);
    return;
  }
  caja->SoltarRetenido();
  if (g.mostrado && g.unidades == UnidadesCriterio())
    caja->MostrarValor(*g.mostrado, g.texto);
  else if (g.interno)
    valores_[kDisCriterio]->MostrarInterno(g.interno);
  else
    caja->setText(g.texto);
}

QString PaginaDiseno::RetenerCriterio(double valor) {
  CajaUnidad* v = valores_[kDisCriterio];
  if (v->MagnitudCaja() == CajaUnidad::Magnitud::PresionPorLongitud)
    return cajas_[kDisCriterio]->Retener(valor, v->Mostrado(valor), v->NombreUnidadInterna());
  return cajas_[kDisCriterio]->Retener(valor, 100 * valor, QStringLiteral("(tanto por uno)"));
}

void PaginaDiseno::CambiarUnidades() {
  for (int k = 0; k < 3; ++k) {
    const std::optional<double> retenido = cajas_[k]->Retenido();
    valores_[k]->CambiarUnidades();
    // A value the box only shows is shown anew from the case's, never converted as shown (a
    // percentage has no unit to change).
    if (!retenido || valores_[k]->Combo() == nullptr) continue;
    if (k == kDisCriterio)
      RetenerCriterio(*retenido);
    else
      cajas_[k]->Retener(*retenido, valores_[k]->Mostrado(*retenido),
                         valores_[k]->NombreUnidadInterna());
  }
}

PaginaDiseno::~PaginaDiseno() = default;

QLabel* PaginaDiseno::Indicacion() const { return ui_->Label7; }
QLabel* PaginaDiseno::Porcentaje() const { return ui_->Label6; }

void PaginaDiseno::LlenarListas() {
  for (CajaUnidad* v : valores_) v->LlenarUnidades();
}

int16_t PaginaDiseno::CriterioDiseno() const {
  for (int i = 0; i < kNumCriteriosDiseno; ++i)
    if (opciones_[i]->isChecked()) return static_cast<int16_t>(i);
  return kCriterioCaidaPresion;
}

void PaginaDiseno::DeducirModo() {
  const bool criterio = !cajas_[kDisCriterio]->text().isEmpty();
  const bool diametro = !cajas_[kDisDiametro]->text().isEmpty();
  for (int k : {kDisCriterio, kDisDiametro}) {
    cajas_[k]->setEnabled(true);
    // The criterion's list stays off while the criterion is a percentage.
    listas_[k]->setEnabled(k != kDisCriterio || CriterioDiseno() == kCriterioCaidaPresion);
  }
  if (criterio)
    AlDejarCaja(kDisCriterio);
  else if (diametro)
    AlDejarCaja(kDisDiametro);
  else
    modo_ = kModoNinguno;
}

// A criterion value and a diameter exclude each other: the box left holding text disables
// the other box and its list; emptying it enables them again.
void PaginaDiseno::AlDejarCaja(int k) {
  const int otra = k == kDisCriterio ? kDisDiametro : kDisCriterio;
  const bool lleno = !cajas_[k]->text().isEmpty();
  cajas_[otra]->setEnabled(!lleno);
  // The criterion's list stays off while the criterion is a percentage.
  listas_[otra]->setEnabled(!lleno &&
                            (otra != kDisCriterio || CriterioDiseno() == kCriterioCaidaPresion));
  if (lleno)
    modo_ = k == kDisCriterio ? kModoDiseno : kModoEvaluacion;
  else if (cajas_[otra]->text().isEmpty())
    modo_ = kModoNinguno;
}

}  // namespace velumbra
