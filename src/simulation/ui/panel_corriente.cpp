#include "simulation/ui/panel_corriente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "ui_panel_corriente.h"

namespace velumbra {

namespace {

// The form is drawn for stream 0; every numbered name moves on by the stream's index
// (txtDatoCorr_8 → txtDatoCorr_9 for stream 1, picBox_4 → picBox_5 …).
void Renumerar(QWidget& panel, int corriente) {
  static const QRegularExpression kNumerado(QStringLiteral("^(\\w+)_(\\d+)$"));
  QList<QObject*> objetos = panel.findChildren<QObject*>();
  objetos.append(&panel);
  for (QObject* o : objetos) {
    const auto m = kNumerado.match(o->objectName());
    if (m.hasMatch())
      o->setObjectName(
          QStringLiteral("%1_%2").arg(m.captured(1)).arg(m.captured(2).toInt() + corriente));
  }
}

// Units of a category, in table order; the flow takes those of its basis.
constexpr int kCategoriaDato[kNumDatosCorriente] = {
    kCatFlujoMolar, kCatTemperatura, kCatPresion, kCatDensidad, kCatViscosidad, kCatTension, -1};

}  // namespace

PanelCorriente::PanelCorriente(int corriente, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PanelCorriente>()), corriente_(corriente) {
  ui_->setupUi(this);
  datos_ = {ui_->txtDatoCorr_0,  ui_->txtDatoCorr_4,  ui_->txtDatoCorr_8, ui_->txtDatoCorr_12,
            ui_->txtDatoCorr_16, ui_->txtDatoCorr_20, ui_->txtDatoCorr_24};
  unidades_ = {ui_->cmbCorr_0,  ui_->cmbCorr_4,  ui_->cmbCorr_8, ui_->cmbCorr_12,
               ui_->cmbCorr_16, ui_->cmbCorr_20, ui_->cmbCorr_24};
  Renumerar(*this, corriente);
  // The molecular weight has no unit to choose.
  ui_->cmbCorr_24->setEnabled(false);
  QTableWidget* grilla = ui_->FGProp_0;
  grilla->setColumnWidth(0, 110);
  grilla->setColumnWidth(1, 67);
  grilla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

PanelCorriente::~PanelCorriente() = default;

void PanelCorriente::LlenarListas(const TablasUnidades& u) {
  auto llenar = [](QComboBox* lista, const QStringList& textos, int elegido) {
    const QSignalBlocker bloqueo(lista);
    lista->clear();
    lista->addItems(textos);
    lista->setCurrentIndex(elegido);
  };
  llenar(ui_->cmbBase_0,
         {QStringLiteral("Fracción Másica"), QStringLiteral("Fracción Molar"),
          QStringLiteral("Porcentaje Másico"), QStringLiteral("Porcentaje Molar")},
         0);
  llenar(ui_->cmbFB_0,
         {QStringLiteral("Flujo Molar"), QStringLiteral("Flujo Másico"),
          QStringLiteral("Flujo Volumétrico")},
         kFlujoMolar);
  for (int q = 0; q < kNumDatosCorriente; ++q) {
    const int c = kCategoriaDato[q];
    QStringList nombres;
    if (c >= 0)
      for (int i = 0; i < NumeroUnidades(u, c); ++i)
        nombres << QString::fromStdString(u.NombreUnidad[c][i]);
    llenar(unidades_[q], nombres, c >= 0 ? u.UnidadActual[c] : -1);
  }
}

void PanelCorriente::LlenarUnidadesFlujo(const TablasUnidades& u) {
  const int base = std::clamp(ui_->cmbFB_0->currentIndex(), 0, 2);
  const int c = kCatFlujoMolar + base;
  QComboBox* lista = unidades_[kDatoFlujo];
  const QSignalBlocker bloqueo(lista);
  lista->clear();
  for (int i = 0; i < NumeroUnidades(u, c); ++i)
    lista->addItem(QString::fromStdString(u.NombreUnidad[c][i]));
  lista->setCurrentIndex(u.UnidadActual[c]);
}

void PanelCorriente::SeleccionarUnidades(const TablasUnidades& u) {
  LlenarUnidadesFlujo(u);
  for (int q = kDatoTemperatura; q < kNumDatosCorriente; ++q) {
    const int c = kCategoriaDato[q];
    if (c < 0) continue;
    const QSignalBlocker bloqueo(unidades_[q]);
    unidades_[q]->setCurrentIndex(u.UnidadActual[c]);
  }
}

QComboBox* PanelCorriente::BaseFlujo() const { return ui_->cmbFB_0; }
QComboBox* PanelCorriente::BaseComposicion() const { return ui_->cmbBase_0; }
QCheckBox* PanelCorriente::Estimar() const { return ui_->chkEstimar_0; }
QTableWidget* PanelCorriente::Composicion() const { return ui_->FGProp_0; }
QPushButton* PanelCorriente::Opciones() const { return ui_->cmdEstimar_0; }

}  // namespace velumbra
