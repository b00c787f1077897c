#include "simulation/ui/panel_corriente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "simulation/textos_simulacion.h"
#include "simulation/ui/editor_celda.h"
#include "ui_panel_corriente.h"
#include "widgets/dialogos.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/teclas_lista.h"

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

// The quantity of each box; the flow's follows its basis, the molecular weight has no unit.
using Magnitud = CajaUnidad::Magnitud;
constexpr Magnitud kMagnitudDato[kNumDatosCorriente] = {
    Magnitud::FlujoMolar, Magnitud::Temperatura,        Magnitud::Presion, Magnitud::Densidad,
    Magnitud::Viscosidad, Magnitud::TensionSuperficial, Magnitud::Ninguna};
constexpr Magnitud kMagnitudFlujo[] = {Magnitud::FlujoMolar, Magnitud::FlujoMasico,
                                       Magnitud::FlujoVolumetrico};

const QString kTitulo = QStringLiteral("Velumbra");
const QString kPreguntaEstimacion = QStringLiteral(
    "La estimación de propiedades está activada.\r"
    "Si desea emplear el valor ingresado, presione sí.\r"
    "Si desea omitirlo y permitir que sea estimado,\r"
    "presione No");

}  // namespace

PanelCorriente::PanelCorriente(int corriente, const TablasUnidades& unidades, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::PanelCorriente>()), corriente_(corriente) {
  ui_->setupUi(this);
  NombrarPorEtiquetas(*this);
  datos_ = {ui_->txtDatoCorr_0,  ui_->txtDatoCorr_4,  ui_->txtDatoCorr_8, ui_->txtDatoCorr_12,
            ui_->txtDatoCorr_16, ui_->txtDatoCorr_20, ui_->txtDatoCorr_24};
  unidades_ = {ui_->cmbCorr_0,  ui_->cmbCorr_4,  ui_->cmbCorr_8, ui_->cmbCorr_12,
               ui_->cmbCorr_16, ui_->cmbCorr_20, ui_->cmbCorr_24};
  Renumerar(*this, corriente);
  for (int q = 0; q < kNumDatosCorriente; ++q) {
    datos_[q]->EstablecerRechazo([this, q](double v) { return Rechazo(q, v); });
    valores_[q] =
        new CajaUnidad(datos_[q], unidades_[q], nullptr, unidades, kMagnitudDato[q], this);
  }
  for (int q : {kDatoDensidad, kDatoViscosidad, kDatoTension})
    datos_[q]->EstablecerPregunta([this, q] { return PreguntarEstimacion(q); });
  // Choosing a basis gives the flow the units of that basis; its number stays, and is read as
  // the new basis's, not as the case's flow on the old one.
  connect(ui_->cmbFB_0, &QComboBox::currentIndexChanged, this, [this] {
    datos_[kDatoFlujo]->SoltarRetenido();
    valores_[kDatoFlujo]->EstablecerMagnitud(MagnitudFlujo());
  });
  // The molecular weight has no unit to choose.
  ui_->cmbCorr_24->setEnabled(false);
  QTableWidget* grilla = ui_->FGProp_0;
  auto* editor = new EditorCelda(grilla);
  editor->EstablecerCorriente(QString::fromUtf8(kNombreCorriente[corriente]));
  grilla->setItemDelegate(editor);
  SalirConCtrlTab(*grilla);
  grilla->installEventFilter(this);
  NombrarCeldas(*grilla);
  grilla->setColumnWidth(0, 110);
  grilla->setColumnWidth(1, 67);
  grilla->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

PanelCorriente::~PanelCorriente() = default;

namespace {

void Llenar(QComboBox* lista, const QStringList& textos, int elegido) {
  const QSignalBlocker bloqueo(lista);
  lista->clear();
  lista->addItems(textos);
  lista->setCurrentIndex(elegido);
}

}  // namespace

void PanelCorriente::LlenarListas() {
  Llenar(ui_->cmbBase_0,
         {QStringLiteral("Fracción Másica"), QStringLiteral("Fracción Molar"),
          QStringLiteral("Porcentaje Másico"), QStringLiteral("Porcentaje Molar")},
         0);
  Llenar(ui_->cmbFB_0,
         {QStringLiteral("Flujo Molar"), QStringLiteral("Flujo Másico"),
          QStringLiteral("Flujo Volumétrico")},
         kFlujoMolar);
  valores_[kDatoFlujo]->EstablecerMagnitud(MagnitudFlujo());
  for (int q = kDatoTemperatura; q < kNumDatosCorriente; ++q) valores_[q]->LlenarUnidades();
}

CajaUnidad::Magnitud PanelCorriente::MagnitudFlujo() const {
  const int base = std::clamp(ui_->cmbFB_0->currentIndex(), 0, 2);
  return kMagnitudFlujo[base];
}

void PanelCorriente::CambiarUnidades() {
  for (int q = 0; q < kNumDatosCorriente; ++q) {
    const std::optional<double> retenido = datos_[q]->Retenido();
    valores_[q]->CambiarUnidades();
    // A value the box only shows is shown anew from the case's, never converted as shown.
    if (retenido)
      datos_[q]->Retener(*retenido, valores_[q]->Mostrado(*retenido),
                         valores_[q]->NombreUnidadInterna());
  }
}

bool PanelCorriente::eventFilter(QObject* objeto, QEvent* evento) {
  // Reached by Tab, the grid starts on the first composition cell, not on a name.
  if (objeto == ui_->FGProp_0 && evento->type() == QEvent::FocusIn) {
    const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
    QTableWidget* grilla = ui_->FGProp_0;
    if ((razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) &&
        grilla->columnCount() > 1 && grilla->rowCount() > 0 && grilla->currentColumn() < 1)
      grilla->setCurrentCell(std::max(grilla->currentRow(), 0), 1);
  }
  return QWidget::eventFilter(objeto, evento);
}

// A property typed while the stream's properties are to be estimated: keep it (Yes) or empty
// the box and let it be estimated (No).
bool PanelCorriente::PreguntarEstimacion(int q) {
  if (!ui_->chkEstimar_0->isChecked()) return true;
  if (Preguntar(window(), kPreguntaEstimacion, kTitulo, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes, QMessageBox::Information) == QMessageBox::Yes)
    return true;
  datos_[q]->clear();
  return false;
}

// The value as shown, in the unit its list shows.
std::optional<QString> PanelCorriente::Rechazo(int q, double valor) const {
  if (q == kDatoTemperatura) {
    if (ConvertirTemperatura(valor, static_cast<int16_t>(valores_[q]->UnidadElegida()), 0) < 0)
      return kTextoBajoCeroAbsoluto;
    return std::nullopt;
  }
  if (valor < 0) return kTextoNegativo;
  return std::nullopt;
}

QComboBox* PanelCorriente::BaseFlujo() const { return ui_->cmbFB_0; }
QComboBox* PanelCorriente::BaseComposicion() const { return ui_->cmbBase_0; }
QCheckBox* PanelCorriente::Estimar() const { return ui_->chkEstimar_0; }
QTableWidget* PanelCorriente::Composicion() const { return ui_->FGProp_0; }
QPushButton* PanelCorriente::Opciones() const { return ui_->cmdEstimar_0; }

}  // namespace velumbra
