// The case window filled from the case model: a saved case shown, the composition grids sized
// for the components, the unit lists on the configured units.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "model/texto_numero.h"
#include "simulation/ui/grilla_composicion.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/caja_numero.h"

namespace velumbra {

namespace {

// Phase column of the component table for each stream: light for the gas streams.
constexpr int kColumnaFase[kNumCorrientes] = {kCompFaseLiviana, kCompFasePesada, kCompFaseLiviana,
                                              kCompFasePesada};

QString Texto(double valor, Precision precision = Precision::Simple) {
  return QString::fromStdString(FormatoGeneral(valor, precision, SeparadorDecimal()));
}

// A stored value of 0 leaves its box empty.
void Escribir(QLineEdit* caja, double valor, Precision precision = Precision::Simple) {
  caja->setText(valor == 0 ? QString() : Texto(valor, precision));
}

// False, 0, an empty text or nothing: the component cannot be in that phase.
bool EnFase(const Variante& v) {
  if (v.EsBooleano()) return std::get<bool>(v.valor());
  if (auto n = v.Numero()) return *n != 0;
  return v.EsTexto() && !v.Texto().empty();
}

}  // namespace

void VistaCaso::PrepararGrillasComposicion() {
  ModeloCaso& caso = contexto_.caso;
  const int n = std::max<int>(caso.NumComponentes, 0);
  if (!contexto_.proyecto.CasoCargado)
    for (auto& x : caso.Composicion) x.assign(n, 0.0);
  // The name each row takes: a component not chosen yet (a new case's placeholders) has a
  // placeholder name and no phases.
  std::vector<QString> nombres(static_cast<std::size_t>(n));
  std::vector<bool> elegidos(static_cast<std::size_t>(n), false);
  for (int j = 0; j < n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    elegidos[k] = j < static_cast<int>(caso.Componentes.size()) &&
                  !caso.Componentes[k][kCompNombre].Texto().empty();
    nombres[k] = elegidos[k] ? QString::fromStdString(caso.Componentes[k][kCompNombre].Texto())
                             : QStringLiteral("Componente %1").arg(j + 1);
  }
  for (int s = 0; s < kNumCorrientes; ++s) {
    QTableWidget* grilla = corrientes_->Panel(s)->Composicion();
    // A value typed for a component stays with that component when the set changes (one
    // taken away, one put before it), never with the row it stood in.
    std::vector<std::pair<QString, std::unique_ptr<QTableWidgetItem>>> sueltas;
    std::vector<bool> libre(static_cast<std::size_t>(n), true);
    for (int j = 0; j < grilla->rowCount(); ++j) {
      const QTableWidgetItem* nombre = grilla->item(j, 0);
      const QString antes = nombre ? nombre->text() : QString();
      if (j < n && antes == nombres[static_cast<std::size_t>(j)]) {
        libre[static_cast<std::size_t>(j)] = false;
        continue;
      }
      sueltas.emplace_back(antes, grilla->takeItem(j, 1));
    }
    // Exactly one row per component: rows of an earlier, larger set would keep stale names.
    grilla->setRowCount(n);
    for (int j = 0; j < n; ++j) {
      const auto k = static_cast<std::size_t>(j);
      if (grilla->item(j, 0) == nullptr) {
        auto* celda = new QTableWidgetItem;
        celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
        grilla->setItem(j, 0, celda);
      }
      if (libre[k]) {
        std::unique_ptr<QTableWidgetItem> valor;
        for (auto& [antes, celda] : sueltas)
          if (celda && antes == nombres[k]) {
            valor = std::move(celda);
            break;
          }
        grilla->setItem(j, 1, valor ? valor.release() : new QTableWidgetItem);
      } else if (grilla->item(j, 1) == nullptr) {
        grilla->setItem(j, 1, new QTableWidgetItem);
      }
      grilla->item(j, 0)->setText(nombres[k]);
      if (elegidos[k] && !EnFase(caso.Componentes[k][kColumnaFase[s]]))
        grilla->item(j, 1)->setText(QStringLiteral("0"));
    }
    // A case whose composition was set back to zeros under cells that still show one: the
    // cells are what the user sees, so they go to the case at the next check.
    GrillaComposicion* g = grillas_[static_cast<std::size_t>(s)];
    const auto& x = caso.Composicion[static_cast<std::size_t>(s)];
    if (g != nullptr && std::all_of(x.begin(), x.end(), [](double v) { return v == 0; })) {
      const std::vector<double> valores = g->Valores();
      if (std::any_of(valores.begin(), valores.end(), [](double v) { return v != 0; }))
        g->MarcarPendiente();
    }
  }
}

void VistaCaso::MostrarCasoGuardado() {
  const ModeloCaso& caso = contexto_.caso;
  const TablasUnidades& u = contexto_.unidades;
  auto mostrado = [&](double valor, int categoria) { return AMostrado(u, categoria, valor); };
  for (int s = 0; s < kNumCorrientes; ++s) {
    PanelCorriente& panel = *corrientes_->Panel(s);
    Escribir(panel.Dato(kDatoPresion), mostrado(caso.PresionCorriente[s], kCatPresion));
    if (caso.TemperaturaCorriente[s] != 0)
      panel.Dato(kDatoTemperatura)
          ->setText(
              Texto(mostrado(caso.TemperaturaCorriente[s], kCatTemperatura), Precision::Doble));
    Escribir(panel.Dato(kDatoDensidad), mostrado(caso.DensidadCorriente[s], kCatDensidad));
    Escribir(panel.Dato(kDatoViscosidad), mostrado(caso.ViscosidadCorriente[s], kCatViscosidad));
    Escribir(panel.Dato(kDatoTension), mostrado(caso.TensionCorriente[s], kCatTension));
    Escribir(panel.Dato(kDatoPesoMolecular), caso.PesoMolecCorriente[s]);
    // The flow's unit list follows the basis.
    panel.BaseFlujo()->setCurrentIndex(caso.BaseFlujo[s]);
    const double flujos[] = {caso.FlujoMolarCorriente[s], caso.FlujoMasicoCorriente[s],
                             caso.FlujoVolCorriente[s]};
    const int base = std::clamp<int>(caso.BaseFlujo[s], kFlujoMolar, kFlujoVolumetrico);
    // The flow is written even when it is 0.
    panel.Dato(kDatoFlujo)->setText(Texto(mostrado(flujos[base], kCatFlujoMolar + base)));
    panel.BaseComposicion()->setCurrentIndex(caso.BaseComposicion[s]);
    panel.Estimar()->setChecked(caso.EstimarCorriente[s] != 0);
  }
  PrepararGrillasComposicion();
  for (GrillaComposicion* g : grillas_) g->Mostrar();

  if (caso.DiametroColumna != 0)
    diseno_->Caja(kDisDiametro)->setText(Texto(mostrado(caso.DiametroColumna, kCatLongitud)));
  if (caso.AlturaEmpaque != 0)
    diseno_->Caja(kDisAltura)->setText(Texto(mostrado(caso.AlturaEmpaque, kCatLongitud)));
  // Each criterion's value to its own criterion: the pressure drop in the internal unit (the
  // page shows it in the configured one), the approaches in %.
  diseno_->MostrarCriterios(
      caso.CriterioDiseno,
      {caso.CaidaPresionMax, 100 * caso.AproximacionInundacion, 100 * caso.AproximacionMOC});
  // The mode follows what the boxes now hold, never an earlier case's.
  diseno_->DeducirModo();
  // A stored −1 (no choice) selects nothing.
  correlaciones_->LlenarListas(contexto_.catalogo, caso.CorrelacionCaso);
}

}  // namespace velumbra
