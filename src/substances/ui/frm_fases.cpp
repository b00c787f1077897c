#include "substances/ui/frm_fases.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "app/contexto_aplicacion.h"
#include "substances/asignacion_fases.h"
#include "substances/textos_sustancias.h"
#include "substances/ui/entorno_sustancias.h"
#include "substances/ui/frm_sustancias.h"
#include "ui_frm_fases.h"
#include "widgets/ayuda.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/dialogos.h"
#include "widgets/foco.h"
#include "widgets/instancia_unica.h"
#include "widgets/tecla_escape.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");
// Rows the viewport shows before the rows scroll.
constexpr int kFilasVisibles = 5;

}  // namespace

frmFases::frmFases(ContextoAplicacion& contexto, EntornoSustancias& entorno,
                   ComponentesPendientes componentes, frmSustancias* seleccion)
    : QDialog(entorno.VentanaPrincipal()),
      contexto_(contexto),
      entorno_(entorno),
      ui_(std::make_unique<Ui::frmFases>()),
      componentes_(std::move(componentes)),
      seleccion_(seleccion) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  CargarTextosRecurso(*this);
  ConstruirFilas();

  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmFases::Aceptar);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmFases::Cancelar);
  CancelarConEscape(*this, ui_->cmdCancel);
  connect(ui_->cmdHelp, &QPushButton::clicked, this,
          [this] { MostrarAyuda(this, QString::fromLatin1(kPaginaAyudaSustancias)); });
}

frmFases::~frmFases() = default;

QLabel* frmFases::NombreFila(int fila) const {
  return findChild<QLabel*>(QStringLiteral("Label1_") + QString::number(fila));
}
QLabel* frmFases::EncabezadoPesada() const { return ui_->Label2; }
QLabel* frmFases::EncabezadoLiviana() const { return ui_->Label3; }

void frmFases::ConstruirFilas() {
  // Both box columns as wide as the wider heading, the headings right above them.
  const int ancho =
      std::max(EncabezadoPesada()->sizeHint().width(), EncabezadoLiviana()->sizeHint().width()) +
      16;
  EncabezadoPesada()->setFixedWidth(ancho);
  EncabezadoLiviana()->setFixedWidth(ancho);

  QGridLayout* filas = ui_->filas;
  const int n = componentes_.Cantidad();
  for (int i = 0; i < n; ++i) {
    const QString sufijo = QString::number(i);
    auto* nombre =
        new QLabel(QString::fromStdString(
                       componentes_.Componentes[static_cast<std::size_t>(i)][kCompNombre].Texto()),
                   ui_->Picture1);
    nombre->setObjectName(QStringLiteral("Label1_") + sufijo);
    auto* pesada = new QCheckBox(ui_->Picture1);
    pesada->setObjectName(QStringLiteral("Check1_") + sufijo);
    pesada->setChecked(true);
    auto* liviana = new QCheckBox(ui_->Picture1);
    liviana->setObjectName(QStringLiteral("Check2_") + sufijo);
    liviana->setChecked(true);
    // Each box is read as its row and its column: "Agua, <heading>".
    const auto encabezado = [](const QLabel* l) { return l->text().remove(u'&').simplified(); };
    pesada->setAccessibleName(nombre->text() + QStringLiteral(", ") +
                              encabezado(EncabezadoPesada()));
    liviana->setAccessibleName(nombre->text() + QStringLiteral(", ") +
                               encabezado(EncabezadoLiviana()));
    filas->addWidget(nombre, i, 0);
    filas->addWidget(pesada, i, 1, Qt::AlignCenter);
    filas->addWidget(liviana, i, 2, Qt::AlignCenter);
    pesada_.push_back(pesada);
    liviana_.push_back(liviana);
  }
  // Reading order for Tab: row by row, each row's two boxes, then the buttons. The scroll
  // area itself takes no focus (it scrolls to the focused box).
  ui_->Picture2->setFocusPolicy(Qt::NoFocus);
  QWidget* anterior = nullptr;
  for (std::size_t i = 0; i < pesada_.size(); ++i)
    for (QWidget* caja : {static_cast<QWidget*>(pesada_[i]), static_cast<QWidget*>(liviana_[i])}) {
      if (anterior != nullptr) setTabOrder(anterior, caja);
      anterior = caja;
    }
  for (QWidget* boton : {ui_->cmdOK, ui_->cmdCancel, ui_->cmdHelp}) {
    if (anterior != nullptr) setTabOrder(anterior, boton);
    anterior = boton;
  }
  // A box without text has no text to frame: the box itself shows the keyboard focus.
  ui_->Picture1->setStyleSheet(QStringLiteral(
      "QCheckBox { border: 1px solid transparent; padding: 1px; }"
      "QCheckBox:focus { border: 1px dotted palette(text); }"));
  if (!pesada_.empty()) pesada_.front()->setFocus();
  filas->setColumnStretch(0, 1);
  filas->setColumnMinimumWidth(1, ancho);
  filas->setColumnMinimumWidth(2, ancho);
  filas->setRowStretch(n, 1);

  // The viewport shows five rows; from the sixth on the rows scroll.
  const int alto =
      std::max(QLabel(QStringLiteral("X")).sizeHint().height(), QCheckBox().sizeHint().height());
  const QMargins margen = filas->contentsMargins();
  const int viewport = kFilasVisibles * alto + (kFilasVisibles - 1) * filas->verticalSpacing() +
                       margen.top() + margen.bottom();
  QScrollArea* area = ui_->Picture2;
  area->setFixedHeight(viewport + 2 * area->frameWidth());
  const bool desborda = n > kFilasVisibles;
  area->setVerticalScrollBarPolicy(desborda ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // The headings end where the rows' boxes end: at the scroll bar, or at the frame.
  const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  ui_->encabezados->addSpacing(area->frameWidth() + margen.right() + (desborda ? barra : 0));
  // As high as its content: the headings right on top of the rows.
  resize(width(), sizeHint().height());
}

void frmFases::Aceptar() {
  // The components go into the open case; without one nothing changes.
  if (!entorno_.HayVentanaCaso()) {
    Informar(this, QString::fromUtf8(kTextoSinCasoAbierto), kTitulo);
    return;
  }
  std::vector<MarcaFases> marcas;
  for (std::size_t i = 0; i < pesada_.size(); ++i)
    marcas.push_back({liviana_[i]->isChecked(), pesada_[i]->isChecked()});
  const std::vector<int> sinFase = MarcarFases(componentes_, marcas);
  if (!sinFase.empty()) {
    if (static_cast<int>(sinFase.size()) == componentes_.Cantidad()) {
      Informar(this, QString::fromUtf8(kTextoNingunaFase), kTitulo, QMessageBox::Warning);
      return;
    }
    if (Preguntar(this, QString::fromStdString(PreguntaSinFase(componentes_, sinFase)),
                  QString::fromUtf8(kTituloSinFase), QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok, QMessageBox::Information) != QMessageBox::Ok)
      return;
  }

  ComponentesPendientes quedan = componentes_;
  QuitarFilas(quedan, sinFase);
  AdoptarComponentes(contexto_.caso, contexto_.RegistrosComponentes, std::move(quedan));
  entorno_.PrepararGrillasComposicion();
  close();
  entorno_.TraerVentanaCaso();
  entorno_.TerminarCasoNuevo();
}

void frmFases::Cancelar() {
  close();
  if (seleccion_) {
    seleccion_->show();
    seleccion_->raise();
    seleccion_->activateWindow();
  }
}

frmFases* AbrirFases(ContextoAplicacion& contexto, EntornoSustancias& entorno,
                     ComponentesPendientes componentes, frmSustancias* seleccion) {
  QWidget* principal = entorno.VentanaPrincipal();
  // New components to assign replace those of an assignment left open.
  if (auto* abierta = InstanciaAbierta<frmFases>(principal)) abierta->close();
  auto* fases = new frmFases(contexto, entorno, std::move(componentes), seleccion);
  fases->show();
  // Active once the selection window that opens it has gone, its first box focused.
  DarFoco(fases);
  return fases;
}

}  // namespace velumbra
