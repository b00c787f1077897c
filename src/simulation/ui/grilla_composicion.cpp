#include "simulation/ui/grilla_composicion.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <algorithm>

#include "model/texto_numero.h"
#include "simulation/composicion.h"
#include "simulation/leer_numero.h"
#include "simulation/ui/panel_corriente.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

constexpr const char* kNoNormalizada =
    "La composición indicada no se encuentra normalizada.\rDesea que Velumbra normalice";

QString Texto(double valor) {
  return QString::fromStdString(FormatoGeneral(valor, Precision::Simple, SeparadorDecimal()));
}

}  // namespace

GrillaComposicion::GrillaComposicion(ContextoAplicacion& contexto, PanelCorriente& panel)
    : QObject(&panel), contexto_(contexto), panel_(panel), grilla_(panel.Composicion()) {
  connect(qApp, &QApplication::focusChanged, this, &GrillaComposicion::FocoCambiado);
}

bool GrillaComposicion::Dentro(const QWidget* w) const {
  return w != nullptr && (w == grilla_ || grilla_->isAncestorOf(w));
}

// The cell editor lives inside the grid: moving into it or back is not leaving.
void GrillaComposicion::FocoCambiado(QWidget* antes, QWidget* ahora) {
  if (Dentro(antes) && !Dentro(ahora)) Validar();
}

std::vector<double> GrillaComposicion::Valores() const {
  const int n = std::max<int>(contexto_.caso.NumComponentes, 0);
  std::vector<double> v(n, 0.0);
  for (int i = 0; i < n && i < grilla_->rowCount(); ++i) {
    const QTableWidgetItem* celda = grilla_->item(i, 1);
    const std::string t = celda ? celda->text().trimmed().toStdString() : std::string();
    if (t.empty()) continue;
    v[i] = LeerNumeroRegional(t, SeparadorDecimal()).value_or(0.0);
  }
  return v;
}

void GrillaComposicion::Validar() {
  const int base = panel_.BaseComposicion()->currentIndex();
  if (base < 0 || base >= kNumBasesComposicion) return;
  std::vector<double> valores = Valores();
  const double suma = SumaComposicion(valores);
  if (suma == 0) return;
  if (suma != SumaObjetivo(base)) {
    const auto respuesta =
        Preguntar(grilla_, QString::fromUtf8(kNoNormalizada), QString::fromUtf8(kTituloAplicacion),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (respuesta == QMessageBox::Yes) {
      const std::vector<double> normal = Normalizar(valores, base);
      for (size_t i = 0; i < normal.size(); ++i) {
        auto* celda = grilla_->item(static_cast<int>(i), 1);
        if (celda == nullptr)
          grilla_->setItem(static_cast<int>(i), 1, celda = new QTableWidgetItem);
        celda->setText(Texto(normal[i]));
      }
      valores = Valores();
    }
  }
  const ModeloCaso& caso = contexto_.caso;
  const int s = panel_.Corriente();
  const auto pesos = PesosMoleculares(caso.Componentes, static_cast<int>(valores.size()));
  const ConversionComposicion c = AFraccionMolar(valores, base, pesos);
  if (c.sinPeso >= 0) {
    const auto* nombre = grilla_->item(c.sinPeso, 0);
    Informar(grilla_,
             QString::fromStdString(
                 TextoSinPesoMolecular(nombre ? nombre->text().toStdString() : std::string(), s)),
             QString::fromUtf8(kTituloAplicacion), QMessageBox::Warning);
  }
  contexto_.caso.Composicion[s] = c.x;
}

void GrillaComposicion::Mostrar() {
  const ModeloCaso& caso = contexto_.caso;
  const int s = panel_.Corriente();
  const std::vector<double>& x = caso.Composicion[s];
  const int base = panel_.BaseComposicion()->currentIndex();
  const auto pesos = PesosMoleculares(caso.Componentes, static_cast<int>(x.size()));
  std::vector<double> valores = x;
  if (base >= 0 && base < kNumBasesComposicion && base != kFraccionMolar) {
    if (auto v = DesdeFraccionMolar(x, base, pesos))
      valores = *v;
    else
      panel_.BaseComposicion()->setCurrentIndex(kFraccionMolar);
  }
  for (int i = 0; i < static_cast<int>(valores.size()); ++i) {
    if (x[i] == 0) continue;
    if (grilla_->rowCount() <= i) grilla_->setRowCount(i + 1);
    auto* celda = grilla_->item(i, 1);
    if (celda == nullptr) grilla_->setItem(i, 1, celda = new QTableWidgetItem);
    celda->setText(Texto(valores[i]));
  }
}

}  // namespace velumbra
