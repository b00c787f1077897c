#include "simulation/ui/grilla_composicion.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <algorithm>
#include <cmath>

#include "model/texto_numero.h"
#include "simulation/composicion.h"
#include "simulation/leer_numero.h"
#include "simulation/ui/editor_celda.h"
#include "simulation/ui/panel_corriente.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

constexpr const char* kNoNormalizada =
    "La composición indicada no se encuentra normalizada.\rDesea que Velumbra normalice";

QString Texto(double valor, Precision precision = Precision::Simple) {
  return QString::fromStdString(FormatoGeneral(valor, precision, SeparadorDecimal()));
}

}  // namespace

GrillaComposicion::GrillaComposicion(ContextoAplicacion& contexto, PanelCorriente& panel)
    : QObject(&panel), contexto_(contexto), panel_(panel), grilla_(panel.Composicion()) {
  connect(qApp, &QApplication::focusChanged, this, &GrillaComposicion::FocoCambiado);
  connect(grilla_->model(), &QAbstractItemModel::dataChanged, this, [this] {
    if (!escribiendo_) pendiente_ = true;
  });
  // The cells' numbers stay and are read in the new basis, no longer as the case's fractions.
  connect(panel_.BaseComposicion(), &QComboBox::currentIndexChanged, this, [this] {
    for (int i = 0; i < grilla_->rowCount(); ++i)
      if (QTableWidgetItem* celda = grilla_->item(i, 1))
        celda->setData(kRolRetenidoCelda, QVariant());
  });
}

void GrillaComposicion::PonerCelda(int fila, double valor, const QString& texto) {
  escribiendo_ = true;
  if (grilla_->rowCount() <= fila) grilla_->setRowCount(fila + 1);
  auto* celda = grilla_->item(fila, 1);
  if (celda == nullptr) grilla_->setItem(fila, 1, celda = new QTableWidgetItem);
  celda->setText(texto);
  celda->setData(kRolValorCelda, valor);
  celda->setData(kRolTextoCelda, celda->text());
  celda->setData(kRolRetenidoCelda, QVariant());
  escribiendo_ = false;
}

void GrillaComposicion::Confirmar() {
  EditorCelda::Confirmar(grilla_);
  if (pendiente_) Validar();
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
    if (celda == nullptr) continue;
    const QVariant entero = celda->data(kRolValorCelda);
    if (entero.isValid() && celda->data(kRolTextoCelda).toString() == celda->text()) {
      v[i] = entero.toDouble();
      continue;
    }
    const std::string t = celda->text().trimmed().toStdString();
    if (t.empty()) continue;
    v[i] = LeerNumeroRegional(t, SeparadorDecimal()).value_or(0.0);
  }
  return v;
}

std::vector<std::optional<double>> GrillaComposicion::Retenidas(const QTableWidget& grilla) {
  std::vector<std::optional<double>> r(static_cast<std::size_t>(grilla.rowCount()));
  for (int i = 0; i < grilla.rowCount(); ++i) {
    const QTableWidgetItem* celda = grilla.item(i, 1);
    if (celda == nullptr) continue;
    const QVariant retenido = celda->data(kRolRetenidoCelda);
    if (retenido.isValid() && celda->data(kRolTextoCelda).toString() == celda->text())
      r[static_cast<std::size_t>(i)] = retenido.toDouble();
  }
  return r;
}

void GrillaComposicion::Validar() {
  const int base = panel_.BaseComposicion()->currentIndex();
  if (base < 0 || base >= kNumBasesComposicion) return;
  pendiente_ = false;
  std::vector<double> valores = Valores();
  const double suma = SumaComposicion(valores);
  const int s = panel_.Corriente();
  // Every cell empty or 0: the grid shows no composition, and the case keeps none.
  if (suma == 0) {
    contexto_.caso.Composicion[s].assign(valores.size(), 0.0);
    return;
  }
  if (suma != SumaObjetivo(base)) {
    const auto respuesta =
        Preguntar(grilla_, QString::fromUtf8(kNoNormalizada), QString::fromUtf8(kTituloAplicacion),
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (respuesta == QMessageBox::Yes) {
      const std::vector<double> normal = Normalizar(valores, base);
      // The rescaled cells stand for their seven-digit texts, as read back.
      for (size_t i = 0; i < normal.size(); ++i) {
        const QString texto = Texto(normal[i]);
        PonerCelda(static_cast<int>(i),
                   LeerNumeroRegional(texto.toStdString(), SeparadorDecimal()).value_or(normal[i]),
                   texto);
      }
      valores = Valores();
    }
  }
  const ModeloCaso& caso = contexto_.caso;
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

QStringList GrillaComposicion::Mostrar() {
  const ModeloCaso& caso = contexto_.caso;
  const int s = panel_.Corriente();
  const std::vector<double>& x = caso.Composicion[s];
  const int base = panel_.BaseComposicion()->currentIndex();
  const auto pesos = PesosMoleculares(caso.Componentes, static_cast<int>(x.size()));
  std::vector<double> valores = x;
  // A composition of zeros shows nothing, in whatever basis the list shows.
  const bool ninguna = std::all_of(x.begin(), x.end(), [](double v) { return v == 0; });
  if (!ninguna && base >= 0 && base < kNumBasesComposicion && base != kFraccionMolar) {
    if (auto v = DesdeFraccionMolar(x, base, pesos))
      valores = *v;
    else
      panel_.BaseComposicion()->setCurrentIndex(kFraccionMolar);
  }
  const auto* editor = qobject_cast<const EditorCelda*>(grilla_->itemDelegate());
  QStringList retenidas;
  for (int i = 0; i < static_cast<int>(valores.size()); ++i) {
    const bool signo = x[i] == 0 && std::signbit(x[i]);
    if (x[i] == 0 && !signo) continue;
    // (A fraction that converts to 0 on a mass basis is no 0 either.)
    if (x[i] != 0 && valores[i] != 0 && CabeEnSimple(valores[i])) {
      PonerCelda(i, valores[i], Texto(valores[i]));
      continue;
    }
    // Kept as the case holds it: shown in 15 digits in the basis the list shows where it is
    // finite there, else as the mole fraction it is (the number behind the text too); a −0
    // behind the text the cell holds.
    const bool finito = std::isfinite(valores[i]);
    const QTableWidgetItem* antes = grilla_->item(i, 1);
    const QString texto = signo ? (antes ? antes->text() : QString())
                          : finito
                              ? Texto(valores[i], Precision::Doble)
                              : Texto(x[i], Precision::Doble) + QStringLiteral(" (fracción molar)");
    PonerCelda(i, finito ? valores[i] : x[i], texto);
    grilla_->item(i, 1)->setData(kRolRetenidoCelda, x[i]);
    if (signo) continue;
    const QString campo = editor ? editor->Campo(grilla_->model()->index(i, 1)) : QString();
    retenidas << campo + QStringLiteral(": ") + texto +
                     (finito ? QStringLiteral(" (%1)").arg(panel_.BaseComposicion()->currentText())
                             : QString());
  }
  pendiente_ = false;
  return retenidas;
}

}  // namespace velumbra
