#include "estimation/ui/panel_difusividad.h"

#include <QHeaderView>
#include <algorithm>

#include "app/contexto_aplicacion.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_difusividad.h"

namespace velumbra {
namespace {

// The name columns fit their longest name (at least 1250 twips, 2500 for the mixture grid's);
// the value column takes the rest.
constexpr int kAnchoComponente = 84, kAnchoComponenteMezcla = 167;

void PrepararGrilla(QTableWidget& g, const std::vector<const char*>& encabezados, int anchoMinimo) {
  g.setColumnCount(static_cast<int>(encabezados.size()));
  QStringList textos;
  for (const char* e : encabezados) textos << QString::fromUtf8(e);
  g.setHorizontalHeaderLabels(textos);
  QHeaderView& cabecera = *g.horizontalHeader();
  cabecera.setMinimumSectionSize(anchoMinimo);
  for (int c = 0; c + 1 < g.columnCount(); ++c)
    cabecera.setSectionResizeMode(c, QHeaderView::ResizeToContents);
  cabecera.setStretchLastSection(true);
  AjustarFilas(g);
  g.setEditTriggers(QAbstractItemView::NoEditTriggers);
  g.setRowCount(0);
}

QTableWidgetItem* Celda(const QString& texto, bool valor) {
  auto* celda = new QTableWidgetItem(texto);
  celda->setTextAlignment(valor ? Qt::AlignRight | Qt::AlignVCenter
                                : Qt::AlignLeft | Qt::AlignVCenter);
  return celda;
}

}  // namespace

PanelDifusividad::PanelDifusividad(ContextoAplicacion& contexto, Notificador& notificador,
                                   QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelDifusividad>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip1, ui_->Text1_5, ui_->Combo2_5, ui_->Text1_6, ui_->Combo2_6);
  const Catalogo& c = contexto_.catalogo;
  const Configuracion& cfg = contexto_.configuracion;
  LlenarMetodos(*MetodoGas(), c, cfg, kFilaDifusividadGas);
  LlenarMetodos(*MetodoLiquido(), c, cfg, kFilaDifusividadLiquido);
  LlenarMetodos(*MetodoGasMezcla(), c, cfg, kFilaDifusividadGasMezcla);
  LlenarMetodos(*MetodoLiquidoMezcla(), c, cfg, kFilaDifusividadLiquidoMezcla);
  LlenarUnidades(*UnidadDifusividad(), u, kCatDifusividad);
  PrepararGrilla(*ui_->MSHFGDifBin,
                 {kEncabezadoGrillaPares[0], kEncabezadoGrillaPares[1], kEncabezadoGrillaPares[2]},
                 kAnchoComponente);
  PrepararGrilla(*ui_->MSHFGDif, {kEncabezadoGrillaMezcla[0], kEncabezadoGrillaMezcla[1]},
                 kAnchoComponenteMezcla);
  // The error summary shows only what an estimate leaves unexplained on the other tabs.
  ui_->Frame21->hide();
  Disponer();
  connect(UnidadDifusividad(), &QComboBox::currentIndexChanged, this, &PanelDifusividad::Mostrar);
}

void PanelDifusividad::Disponer() {
  const bool grillas = resultado_.grillas;
  ui_->Frame7->setVisible(!grillas);
  ui_->Frame15->setVisible(grillas);
  ui_->Frame16->setVisible(grillas);
  if (estimado_) {
    ui_->Frame20->setVisible(resultado_.nota.has_value());
    if (resultado_.nota) ui_->lblExpDif->setText(TextoVentana(*resultado_.nota));
    QStringList advertencias;
    for (const std::string& a : resultado_.advertencias) advertencias << TextoVentana(a);
    ui_->lblWarDif->setText(advertencias.join(QStringLiteral("\n\n")));
    ui_->Frame21->setVisible(!advertencias.isEmpty());
  }

  // Both grids exactly as long as the result: no row of an earlier estimate stays.
  ui_->MSHFGDif->setRowCount(static_cast<int>(resultado_.DifusividadesMezclaEst.size()));
  for (int i = 0; i < ui_->MSHFGDif->rowCount(); ++i) {
    const DifusividadEnMezcla& d = resultado_.DifusividadesMezclaEst[i];
    ui_->MSHFGDif->setItem(i, 0, Celda(QString::fromStdString(d.componente), false));
    ui_->MSHFGDif->setItem(i, 1, Celda({}, true));
  }
  // Room for every component of a small mixture without scrolling.
  QTableWidget& mezcla = *ui_->MSHFGDif;
  const int filasVisibles = std::min(mezcla.rowCount(), 5);
  mezcla.setMinimumHeight(mezcla.horizontalHeader()->sizeHint().height() + 2 * mezcla.frameWidth() +
                          filasVisibles * mezcla.verticalHeader()->defaultSectionSize());
  ui_->MSHFGDifBin->setRowCount(static_cast<int>(resultado_.DifusividadesBinariasEst.size()));
  for (int k = 0; k < ui_->MSHFGDifBin->rowCount(); ++k) {
    const ParDifusividad& p = resultado_.DifusividadesBinariasEst[k];
    ui_->MSHFGDifBin->setItem(k, 0, Celda(QString::fromStdString(p.componenteA), false));
    ui_->MSHFGDifBin->setItem(k, 1, Celda(QString::fromStdString(p.componenteB), false));
    ui_->MSHFGDifBin->setItem(k, 2, Celda({}, true));
  }
  Mostrar();
}

void PanelDifusividad::Mostrar() {
  if (!estimado_) return;  // nothing estimated yet: the box stays empty
  const TablasUnidades& u = contexto_.unidades;
  const QComboBox* lista = UnidadDifusividad();
  TextoDifusividad()->setText(resultado_.grillas ? QString()
                                                 : TextoResultado(resultado_.DifusividadBinariaEst,
                                                                  u, kCatDifusividad, lista));
  for (int i = 0; i < ui_->MSHFGDif->rowCount(); ++i) {
    ui_->MSHFGDif->item(i, 1)->setText(
        TextoResultado(resultado_.DifusividadesMezclaEst[i].valor, u, kCatDifusividad, lista));
  }
  for (int k = 0; k < ui_->MSHFGDifBin->rowCount(); ++k) {
    ui_->MSHFGDifBin->item(k, 2)->setText(
        TextoResultado(resultado_.DifusividadesBinariasEst[k].valor, u, kCatDifusividad, lista));
  }
}

void PanelDifusividad::ReiniciarUnidades() {
  SeleccionarUnidadActual(*UnidadDifusividad(), contexto_.unidades, kCatDifusividad);
}

void PanelDifusividad::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaDifusividad e;
  LlenarEntrada(e, componentes, x);
  e.fase = OpcionGas()->isChecked() ? Fase::kGas : Fase::kLiquido;
  e.metodoGas = static_cast<int16_t>(MetodoGas()->currentIndex());
  e.metodoLiquido = static_cast<int16_t>(MetodoLiquido()->currentIndex());
  e.metodoGasMezcla = static_cast<int16_t>(MetodoGasMezcla()->currentIndex());
  e.metodoLiquidoMezcla = static_cast<int16_t>(MetodoLiquidoMezcla()->currentIndex());
  resultado_ = EstimarDifusividad(e, notificador_);
  estimado_ = true;
  Disponer();
  MostrarAvisos(window(), resultado_.avisos);
}

QRadioButton* PanelDifusividad::OpcionGas() const { return ui_->Option1_0; }
QRadioButton* PanelDifusividad::OpcionLiquido() const { return ui_->Option1_1; }
QComboBox* PanelDifusividad::MetodoGas() const { return ui_->Combo1_2; }
QComboBox* PanelDifusividad::MetodoLiquido() const { return ui_->Combo1_3; }
QComboBox* PanelDifusividad::MetodoGasMezcla() const { return ui_->Combo1_4; }
QComboBox* PanelDifusividad::MetodoLiquidoMezcla() const { return ui_->Combo1_5; }
QLineEdit* PanelDifusividad::TextoDifusividad() const { return ui_->Text1_7; }
QComboBox* PanelDifusividad::UnidadDifusividad() const { return ui_->Combo2_7; }

PanelDifusividad::~PanelDifusividad() = default;

}  // namespace velumbra
