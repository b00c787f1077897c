// The case window filled from the case model: a saved case shown, the composition grids sized
// for the components, the unit lists on the configured units.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <variant>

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
  for (int s = 0; s < kNumCorrientes; ++s) {
    QTableWidget* grilla = corrientes_->Panel(s)->Composicion();
    // Exactly one row per component: rows of an earlier, larger set would keep stale names.
    grilla->setRowCount(n);
    for (int j = 0; j < n; ++j) {
      for (int c = 0; c < 2; ++c)
        if (grilla->item(j, c) == nullptr) {
          auto* celda = new QTableWidgetItem;
          if (c == 0) celda->setFlags(celda->flags() & ~Qt::ItemIsEditable);
          grilla->setItem(j, c, celda);
        }
      // A component not chosen yet (a new case's placeholders) has no name and no phases.
      const bool elegido = j < static_cast<int>(caso.Componentes.size()) &&
                           !caso.Componentes[j][kCompNombre].Texto().empty();
      if (!elegido) {
        grilla->item(j, 0)->setText(QStringLiteral("Componente %1").arg(j + 1));
        continue;
      }
      const FilaComponente& fila = caso.Componentes[j];
      grilla->item(j, 0)->setText(QString::fromStdString(fila[kCompNombre].Texto()));
      if (!EnFase(fila[kColumnaFase[s]])) grilla->item(j, 1)->setText(QStringLiteral("0"));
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
  const double criterio[] = {mostrado(caso.CaidaPresionMax, kCatPresionPorLongitud),
                             100 * caso.AproximacionInundacion, 100 * caso.AproximacionMOC};
  if (caso.CriterioDiseno >= 0 && caso.CriterioDiseno < 3) {
    Escribir(diseno_->Caja(kDisCriterio), criterio[caso.CriterioDiseno]);
    diseno_->ElegirCriterio(caso.CriterioDiseno);
  }
  // The mode follows what the boxes now hold, never an earlier case's.
  diseno_->DeducirModo();
  // A stored −1 (no choice) selects nothing.
  correlaciones_->LlenarListas(contexto_.catalogo, caso.CorrelacionCaso);
}

}  // namespace velumbra
