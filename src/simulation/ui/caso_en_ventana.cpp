// The case window filled from the case model: a saved case shown, the composition grids sized
// for the components, the unit lists on the configured units.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "model/texto_numero.h"
#include "simulation/textos_simulacion.h"
#include "simulation/ui/grilla_composicion.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos.h"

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

// The one message of an opened case whose values do not all fit their boxes; a line for each
// such value follows.
constexpr const char* kTextoValoresRetenidos =
    "El archivo guarda valores que su campo no puede mostrar (fuera de su rango, o tan pequeños "
    "que se verían como 0). El caso los conserva tal como están en el archivo, y los usa al "
    "calcular y al guardar, hasta que escriba otro valor en el campo:";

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
  retenidos_.clear();
  // A value the box cannot hold (beyond its range, non-zero but shown as 0, not finite in the
  // unit shown) is kept whole behind it, as the case holds it, and named for the message;
  // false for a value the box holds, which the caller writes as the box shows it.
  auto retener = [&](CajaDatoCaso* caja, const CajaUnidad& valor, double delCaso, double enCaja,
                     const QString& campo) {
    if (delCaso == 0 || !caja->FueraDeRango(enCaja)) return false;
    const QString texto = caja->Retener(delCaso, enCaja, valor.NombreUnidadInterna());
    const QString unidad = std::isfinite(enCaja) ? valor.NombreUnidadActual() : QString();
    retenidos_ << campo + QStringLiteral(": ") + texto +
                      (unidad.isEmpty() ? QString() : QLatin1Char(' ') + unidad);
    return true;
  };
  // A −0 is shown as a 0 is, its sign kept behind that text without a word: no number the
  // user reads differs.
  auto conservarSigno = [](CajaDatoCaso* caja, double delCaso) {
    if (delCaso == 0 && std::signbit(delCaso)) caja->Retener(delCaso, delCaso, QString());
  };
  for (int s = 0; s < kNumCorrientes; ++s) {
    PanelCorriente& panel = *corrientes_->Panel(s);
    auto campo = [&](int q) {
      return NombreCampo(panel.Dato(q)) + QStringLiteral(" de la corriente ") +
             QString::fromUtf8(kNombreCorriente[s]);
    };
    // Each box with the case's values and the category of its unit; the molecular weight has
    // none (−1).
    struct Simple {
      int dato;
      const PorCorriente& valores;
      int categoria;
    };
    const Simple simples[] = {{kDatoPresion, caso.PresionCorriente, kCatPresion},
                              {kDatoDensidad, caso.DensidadCorriente, kCatDensidad},
                              {kDatoViscosidad, caso.ViscosidadCorriente, kCatViscosidad},
                              {kDatoTension, caso.TensionCorriente, kCatTension},
                              {kDatoPesoMolecular, caso.PesoMolecCorriente, -1}};
    for (const Simple& d : simples) {
      const double v = d.valores[s];
      const double enCaja = d.categoria < 0 ? v : mostrado(v, d.categoria);
      if (!retener(panel.Dato(d.dato), *panel.Valor(d.dato), v, enCaja, campo(d.dato))) {
        Escribir(panel.Dato(d.dato), enCaja);
        conservarSigno(panel.Dato(d.dato), v);
      }
    }
    if (const double t = caso.TemperaturaCorriente[s]; t != 0) {
      const double enCaja = mostrado(t, kCatTemperatura);
      if (!retener(panel.Dato(kDatoTemperatura), *panel.Valor(kDatoTemperatura), t, enCaja,
                   campo(kDatoTemperatura)))
        panel.Dato(kDatoTemperatura)->setText(Texto(enCaja, Precision::Doble));
    } else {
      conservarSigno(panel.Dato(kDatoTemperatura), t);
    }
    // The flow's unit list follows the basis.
    panel.BaseFlujo()->setCurrentIndex(caso.BaseFlujo[s]);
    const double flujos[] = {caso.FlujoMolarCorriente[s], caso.FlujoMasicoCorriente[s],
                             caso.FlujoVolCorriente[s]};
    const int base = std::clamp<int>(caso.BaseFlujo[s], kFlujoMolar, kFlujoVolumetrico);
    // The flow is written even when it is 0.
    const double enCaja = mostrado(flujos[base], kCatFlujoMolar + base);
    if (!retener(panel.Dato(kDatoFlujo), *panel.Valor(kDatoFlujo), flujos[base], enCaja,
                 campo(kDatoFlujo))) {
      panel.Dato(kDatoFlujo)->setText(Texto(enCaja));
      conservarSigno(panel.Dato(kDatoFlujo), flujos[base]);
    }
    panel.BaseComposicion()->setCurrentIndex(caso.BaseComposicion[s]);
    panel.Estimar()->setChecked(caso.EstimarCorriente[s] != 0);
  }
  PrepararGrillasComposicion();
  for (GrillaComposicion* g : grillas_) retenidos_ << g->Mostrar();

  for (const auto& [k, valor] :
       {std::pair{kDisDiametro, caso.DiametroColumna}, std::pair{kDisAltura, caso.AlturaEmpaque}}) {
    CajaDatoCaso* caja = diseno_->Caja(k);
    if (valor == 0) {
      conservarSigno(caja, valor);
      continue;
    }
    const double enCaja = mostrado(valor, kCatLongitud);
    if (!retener(caja, *diseno_->Valor(k), valor, enCaja, NombreCampo(caja)))
      caja->setText(Texto(enCaja));
  }
  // Each criterion's value to its own criterion: the pressure drop in the internal unit (the
  // page shows it in the configured one), the approaches in %.
  diseno_->MostrarCriterios(
      caso.CriterioDiseno,
      {caso.CaidaPresionMax, 100 * caso.AproximacionInundacion, 100 * caso.AproximacionMOC});
  // The chosen criterion's value where its box cannot hold it, kept as the case holds it (an
  // approach as a fraction).
  if (caso.CriterioDiseno >= 0 && caso.CriterioDiseno < kNumCriteriosDiseno) {
    const int c = caso.CriterioDiseno;
    const double valores[] = {caso.CaidaPresionMax, caso.AproximacionInundacion,
                              caso.AproximacionMOC};
    const double enCaja = c == kCriterioCaidaPresion ? mostrado(valores[c], kCatPresionPorLongitud)
                                                     : 100 * valores[c];
    CajaDatoCaso* caja = diseno_->Caja(kDisCriterio);
    if (valores[c] != 0 && caja->FueraDeRango(enCaja)) {
      const QString unidad = !std::isfinite(enCaja) ? QString()
                             : c == kCriterioCaidaPresion
                                 ? diseno_->Valor(kDisCriterio)->NombreUnidadActual()
                                 : QStringLiteral("%");
      retenidos_ << QStringLiteral("Criterio de diseño \"%1\": ")
                            .arg(diseno_->Opcion(c)->text().remove(QLatin1Char('&'))) +
                        diseno_->RetenerCriterio(valores[c]) +
                        (unidad.isEmpty() ? QString() : QLatin1Char(' ') + unidad);
    } else if (valores[c] == 0 && std::signbit(valores[c])) {
      diseno_->RetenerCriterio(valores[c]);
    }
  }
  // The mode follows what the boxes now hold, never an earlier case's.
  diseno_->DeducirModo();
  // A stored −1 (no choice) selects nothing.
  correlaciones_->LlenarListas(contexto_.catalogo, caso.CorrelacionCaso);
}

void VistaCaso::AvisarAlAbrir() {
  if (retenidos_.isEmpty()) return;
  const QString texto = QString::fromUtf8(kTextoValoresRetenidos) + QLatin1Char('\n') +
                        retenidos_.join(QLatin1Char('\n'));
  retenidos_.clear();
  Informar(this, texto, QString::fromUtf8(kTituloAplicacion), QMessageBox::Warning);
}

}  // namespace velumbra
