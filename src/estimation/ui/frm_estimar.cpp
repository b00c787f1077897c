#include "estimation/ui/frm_estimar.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>

#include "app/contexto_aplicacion.h"
#include "estimation/textos_estimacion.h"
#include "estimation/ui/panel_componentes.h"
#include "estimation/ui/panel_densidad.h"
#include "estimation/ui/panel_difusividad.h"
#include "estimation/ui/panel_tension.h"
#include "estimation/ui/panel_viscosidad.h"
#include "substances/ui/frm_filtros.h"
#include "ui_frm_estimar.h"
#include "ui_panel_propiedades.h"
#include "ui_panel_transporte.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_unidad.h"
#include "widgets/colocacion.h"
#include "widgets/dialogos.h"
#include "widgets/instancia_unica.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/tecla_escape.h"
#include "widgets/teclas_botones.h"
#include "widgets/ventana_propia.h"

namespace velumbra {
namespace {

constexpr int kRolNodo = Qt::UserRole;
// The designed client area of 7515 × 5460 twips held an 8-point font; with today's fonts the
// panels need more, so the window opens at least this large (pixels).
constexpr QSize kTamanoInicial(640, 480);

}  // namespace

frmEstimar::frmEstimar(ContextoAplicacion& contexto, QWidget* propietario)
    : QWidget(propietario, kVentanaDePropietario),
      contexto_(contexto),
      ui_(std::make_unique<Ui::frmEstimar>()),
      uiPropiedades_(std::make_unique<Ui::PanelPropiedades>()),
      uiTransporte_(std::make_unique<Ui::PanelTransporte>()) {
  setAttribute(Qt::WA_DeleteOnClose);
  ui_->setupUi(this);
  notificador_.EstablecerPropietario(this);

  panelPropiedades_ = new QWidget(this);
  uiPropiedades_->setupUi(panelPropiedades_);
  componentes_ = new PanelComponentes(contexto_, this);
  panelTransporte_ = new QWidget(this);
  uiTransporte_->setupUi(panelTransporte_);
  densidad_ = new PanelDensidad(contexto_, notificador_, this);
  viscosidad_ = new PanelViscosidad(contexto_, notificador_, this);
  difusividad_ = new PanelDifusividad(contexto_, notificador_, this);
  tension_ = new PanelTension(contexto_, notificador_, this);
  propiedades_ = {densidad_, viscosidad_, difusividad_, tension_};
  for (int n = 0; n < kNumNodos; ++n) ui_->Paneles->addWidget(Panel(static_cast<Nodo>(n)));

  const TablasUnidades& u = contexto_.unidades;
  temperaturaGeneral_ = new CajaUnidad(uiPropiedades_->Text1_9, uiPropiedades_->Combo2_9, nullptr,
                                       u, CajaUnidad::Magnitud::Temperatura, this);
  presionGeneral_ = new CajaUnidad(uiPropiedades_->Text1_11, uiPropiedades_->Combo2_11, nullptr, u,
                                   CajaUnidad::Magnitud::Presion, this);
  connect(temperaturaGeneral_, &CajaUnidad::Cambiada, this, [this] { CopiarCondicion(true); });
  connect(presionGeneral_, &CajaUnidad::Cambiada, this, [this] { CopiarCondicion(false); });

  connect(componentes_, &PanelComponentes::FiltrosPedidos, this,
          [this] { AbrirFiltros(contexto_, *this, *this); });
  for (PanelPropiedad* panel : propiedades_) {
    connect(panel, &PanelPropiedad::ResultadosPedidos, this, [this, panel] { Resultados(*panel); });
  }
  QLabel* enlaces[] = {uiTransporte_->lblTransporte_0, uiTransporte_->lblTransporte_1,
                       uiTransporte_->lblTransporte_2};
  for (int i = 0; i < 3; ++i)
    connect(enlaces[i], &QLabel::linkActivated, this, [this, i] { Enlace(i); });
  EnlacesConTeclado(*this);

  ConstruirArbol();
  connect(ui_->TreeView1, &QTreeWidget::currentItemChanged, this, &frmEstimar::NodoElegido);
  connect(ui_->TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) {
    if (nodo == actualAlPresionar_) NodoElegido(nodo, nodo);
  });
  ui_->TreeView1->viewport()->installEventFilter(this);

  // Input controls named by their labels, for screen readers.
  NombrarPorEtiquetas(*this);
  MostrarPanel(kPropiedades);
  resize(sizeHint().expandedTo(kTamanoInicial));
  CancelarConEscape(*this);
  // The conditions come first: the tree only leads to the panels.
  uiPropiedades_->Text1_9->setFocus();
}

frmEstimar::~frmEstimar() {
  // The tree may change its current item while it is taken down: no composition step then.
  disconnect(ui_->TreeView1, nullptr, this, nullptr);
}

QWidget* frmEstimar::Panel(Nodo nodo) const {
  switch (nodo) {
    case kPropiedades:
      return panelPropiedades_;
    case kComponentes:
      return componentes_;
    case kTransporte:
      return panelTransporte_;
    case kRelacionesPVT:
      return densidad_;
    case kViscosidad:
      return viscosidad_;
    case kDifusividad:
      return difusividad_;
    case kTensionSuperficial:
      return tension_;
    case kNumNodos:
      break;
  }
  return nullptr;
}

void frmEstimar::ConstruirArbol() {
  struct Definicion {
    const char* texto;
    int padre;  // -1: root
  };
  constexpr Definicion kNodos[kNumNodos] = {
      {"Propiedades", -1},
      {"Componentes", kPropiedades},
      {"de Transporte", kPropiedades},
      {"Relaciones PVT", kPropiedades},
      {"Viscosidad", kTransporte},
      {"Difusividad", kTransporte},
      {"Tensión Superficial", kTransporte},
  };
  const QSignalBlocker bloqueo(ui_->TreeView1);
  for (int n = 0; n < kNumNodos; ++n) {
    const QStringList texto{QString::fromUtf8(kNodos[n].texto)};
    nodos_[n] = kNodos[n].padre < 0 ? new QTreeWidgetItem(ui_->TreeView1, texto)
                                    : new QTreeWidgetItem(nodos_[kNodos[n].padre], texto);
    nodos_[n]->setData(0, kRolNodo, n);
  }
  // As wide as the widest node with its indentation, which the panels beside it never squeeze.
  QTreeWidget& arbol = *ui_->TreeView1;
  int ancho = 0;
  for (QTreeWidgetItem* nodo : nodos_) {
    int nivel = 1;
    for (QTreeWidgetItem* p = nodo->parent(); p != nullptr; p = p->parent()) ++nivel;
    ancho = std::max(
        ancho, arbol.fontMetrics().horizontalAdvance(nodo->text(0)) + nivel * arbol.indentation());
  }
  arbol.setFixedWidth(ancho + 2 * arbol.frameWidth() + arbol.fontMetrics().averageCharWidth() * 3);
  nodos_[kPropiedades]->setExpanded(true);
  ui_->TreeView1->setCurrentItem(nodos_[kPropiedades]);
}

bool frmEstimar::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == ui_->TreeView1->viewport() && evento->type() == QEvent::MouseButtonPress)
    actualAlPresionar_ = ui_->TreeView1->currentItem();
  return QWidget::eventFilter(objeto, evento);
}

void frmEstimar::NodoElegido(QTreeWidgetItem* nodo, QTreeWidgetItem* anterior) {
  if (nodo == nullptr) return;
  if (componentes_->Cargar().fin == ComponentesCargados::Fin::kCancelada) {
    const QSignalBlocker bloqueo(ui_->TreeView1);
    ui_->TreeView1->setCurrentItem(anterior);
    return;
  }
  MostrarPanel(static_cast<Nodo>(nodo->data(0, kRolNodo).toInt()));
}

void frmEstimar::MostrarPanel(Nodo nodo) {
  QWidget* panel = Panel(nodo);
  if (panel == nullptr) return;
  ui_->Paneles->setCurrentWidget(panel);
  // A property panel opens on its data-entry tab (this starts no estimate).
  if (auto* propiedad = qobject_cast<PanelPropiedad*>(panel))
    propiedad->Pestanas().setCurrentIndex(0);
}

void frmEstimar::Enlace(int indice) {
  const Nodo nodo = static_cast<Nodo>(kViscosidad + indice);
  ui_->Paneles->setCurrentWidget(Panel(nodo));
  const QSignalBlocker bloqueo(ui_->TreeView1);
  ui_->TreeView1->setCurrentItem(nodos_[nodo]);
}

void frmEstimar::Resultados(PanelPropiedad& panel) {
  panel.ReiniciarUnidades();
  if (!componentes_->HayComponentes()) {
    Informar(this, QString::fromUtf8(kTextoSinCompuestos),
             QString::fromLatin1(kTituloAplicacion), QMessageBox::Warning);
    return;
  }
  // The estimate takes the grid as it is now: conditions accepted, components loaded anew
  // and their composition checked. Otherwise back to the data.
  if (!panel.ComprobarCondiciones()) {
    panel.Pestanas().setCurrentIndex(0);
    return;
  }
  const ComponentesCargados carga = componentes_->Cargar();
  if (carga.fin != ComponentesCargados::Fin::kCargados) {
    panel.Pestanas().setCurrentIndex(0);
    return;
  }
  panel.Estimar(carga.tabla, carga.x);
}

bool frmEstimar::AgregarEncontrada(const ItemSustancia& item) {
  return componentes_->Agregar({item.CompID, item.tabla == TablaSustancia::Original},
                               QString::fromStdString(item.Nombre),
                               QString::fromStdString(item.Formula.value_or(std::string())));
}

void frmEstimar::CopiarCondicion(bool temperatura) {
  const CajaUnidad& general = temperatura ? *temperaturaGeneral_ : *presionGeneral_;
  for (PanelPropiedad* panel : propiedades_)
    (temperatura ? panel->Temperatura() : panel->Presion()).CopiarDe(general);
}

void frmEstimar::closeEvent(QCloseEvent* evento) {
  if (QWidget* propietario = parentWidget()) propietario->activateWindow();
  QWidget::closeEvent(evento);
}

frmEstimar* MostrarVentanaEstimar(ContextoAplicacion& contexto, QWidget* propietario) {
  return AbrirInstanciaUnica<frmEstimar>(propietario, [&] {
    auto* ventana = new frmEstimar(contexto, propietario);
    if (propietario != nullptr) CentrarSobre(*ventana, *propietario);
    return ventana;
  });
}

}  // namespace velumbra
