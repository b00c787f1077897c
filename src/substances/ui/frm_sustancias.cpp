#include "substances/ui/frm_sustancias.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "app/contexto_aplicacion.h"
#include "substances/carga_seleccion.h"
#include "substances/textos_sustancias.h"
#include "substances/ui/entorno_sustancias.h"
#include "substances/ui/frm_fases.h"
#include "substances/ui/frm_filtros.h"
#include "substances/ui/frm_fisico_q.h"
#include "substances/ui/frm_nvo_comp.h"
#include "ui_frm_sustancias.h"
#include "widgets/aviso_solo_lectura.h"
#include "widgets/ayuda.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/colocacion.h"
#include "widgets/dialogos.h"
#include "widgets/instancia_unica.h"
#include "widgets/tecla_escape.h"
#include "widgets/teclas_botones.h"
#include "widgets/teclas_lista.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");
constexpr int kColumnaFormula = 1;

void PonerFila(QTreeWidget& lista, const ItemSustancia& item) {
  auto* fila = new QTreeWidgetItem(&lista);
  fila->setText(0, QString::fromStdString(item.Nombre));
  if (item.Formula) fila->setText(kColumnaFormula, QString::fromStdString(*item.Formula));
  fila->setTextAlignment(kColumnaFormula, Qt::AlignCenter);
  fila->setData(0, Qt::UserRole, item.CompID);  // the Tag
}

// Shown modally without a nested event loop; the window goes when it closes.
void MostrarModal(QDialog* ventana) {
  ventana->setAttribute(Qt::WA_DeleteOnClose);
  ventana->setWindowModality(Qt::ApplicationModal);
  ventana->show();
}

void PrepararLista(QTreeWidget& lista) {
  lista.headerItem()->setTextAlignment(kColumnaFormula, Qt::AlignCenter);
  // Two columns of equal width that follow the list's width.
  lista.header()->setSectionResizeMode(QHeaderView::Stretch);
  lista.header()->setSectionsMovable(false);
}

}  // namespace

frmSustancias::frmSustancias(ContextoAplicacion& contexto, EntornoSustancias& entorno)
    : QWidget(entorno.VentanaPrincipal(), Qt::Window),
      contexto_(contexto),
      entorno_(entorno),
      ui_(std::make_unique<Ui::frmSustancias>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // A title and a close box: no minimise or maximise button (as a dialog, so that window
  // managers keep its title bar).
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  PrepararLista(*ui_->ListView1);
  PrepararLista(*ui_->ListView2);
  CrearMenus();

  connect(ui_->ListView2, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* fila) { ElegirDeBase(fila); });
  connect(ui_->ListView2, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* fila) { ElegirDeBase(fila); });
  connect(ui_->ListView2, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* fila) {
    ElegirDeBase(fila);
    Agregar();
  });
  connect(ui_->ListView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* fila) { ElegirDeSeleccion(fila); });
  connect(ui_->ListView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* fila) { ElegirDeSeleccion(fila); });
  connect(ui_->ListView1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* fila) {
    ElegirDeSeleccion(fila);
    VerElegida(false);
  });

  // Return does what a double click does: adds the substance, or shows the chosen one.
  ActuarConTeclas(*ui_->ListView2, [this](const QModelIndex&) {
    ElegirDeBase(ui_->ListView2->currentItem());
    Agregar();
  });
  ActuarConTeclas(*ui_->ListView1, [this](const QModelIndex&) {
    ElegirDeSeleccion(ui_->ListView1->currentItem());
    VerElegida(false);
  });

  // The pop-up menus: a right click on an item also makes it the current one.
  connect(ui_->ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    ElegirDeSeleccion(ui_->ListView1->itemAt(p));
    mnuSustancias_->popup(ui_->ListView1->viewport()->mapToGlobal(p));
  });
  connect(ui_->ListView2, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    ElegirDeBase(ui_->ListView2->itemAt(p));
    mnuSelecSustancia_->popup(ui_->ListView2->viewport()->mapToGlobal(p));
  });

  connect(BotonAdicionar(), &QPushButton::clicked, this, &frmSustancias::Agregar);
  connect(BotonEliminar(), &QPushButton::clicked, this, &frmSustancias::Eliminar);
  connect(BotonBorrarLista(), &QPushButton::clicked, this, &frmSustancias::BorrarLista);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmSustancias::Aceptar);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmSustancias::Cancelar);
  connect(ui_->cmdHelp, &QPushButton::clicked, this,
          [this] { MostrarAyuda(this, QString::fromLatin1(kPaginaAyudaSustancias)); });

  connect(EnlaceFiltros(), &QLabel::linkActivated, this, &frmSustancias::VerFiltros);
  connect(EnlaceParametros(), &QLabel::linkActivated, this, [this] {
    if (seleccion_.Lista().Cantidad() == 0) {
      Informar(this, QString::fromUtf8(kTextoSeleccionVacia), kTitulo);
      return;
    }
    // The selection item last clicked, when the last click went to the selection list.
    VerParametros(seleccion_.Estado() == EstadoSeleccion::Seleccion ? seleccion_.IdSeleccion() : 0,
                  false);
  });
  connect(EnlaceNuevaSustancia(), &QLabel::linkActivated, this, &frmSustancias::NuevaSustancia);
  EnlacesConTeclado(*this);

  // F5 is seen before any control gets it, whichever has the focus.
  qApp->installEventFilter(this);
  CancelarConEscape(*this, ui_->cmdCancel);
  LlenarListaBase();

  // The left edge is the designed one; the top keeps the window over the main window, whole
  // on the screen.
  if (const QWidget* principal = entorno.VentanaPrincipal(); principal && principal->screen()) {
    const QRect sobre =
        CentradaSobre(MarcoEstimado(*this, *principal).size(), principal->frameGeometry(),
                      principal->screen()->availableGeometry());
    move(IzquierdaFija(), sobre.top());
  }
}

frmSustancias::~frmSustancias() { qApp->removeEventFilter(this); }

QPushButton* frmSustancias::BotonAdicionar() const { return ui_->Command3; }
QPushButton* frmSustancias::BotonEliminar() const { return ui_->Command1; }
QPushButton* frmSustancias::BotonBorrarLista() const { return ui_->Command2; }
QLabel* frmSustancias::EnlaceFiltros() const { return ui_->Label2_0; }
QLabel* frmSustancias::EnlaceParametros() const { return ui_->Label2_1; }
QLabel* frmSustancias::EnlaceNuevaSustancia() const { return ui_->Label2_2; }

void frmSustancias::CrearMenus() {
  auto item = [this](QMenu* menu, const char* nombre, const QString& texto, bool activo) {
    QAction* accion = menu->addAction(texto);
    accion->setObjectName(QString::fromLatin1(nombre));
    accion->setEnabled(activo);
    return accion;
  };
  mnuSustancias_ = new QMenu(QStringLiteral("SustanciasSel"), this);
  mnuSustancias_->setObjectName(QStringLiteral("mnuSustancias"));
  connect(item(mnuSustancias_, "mnuPropiedades", QStringLiteral("Ver Propiedades"), true),
          &QAction::triggered, this, [this] { VerElegida(false); });
  connect(item(mnuSustancias_, "mnuModificar", QStringLiteral("Modificar propiedades"), true),
          &QAction::triggered, this, [this] { VerElegida(true); });
  mnuSustancias_->addSeparator();
  connect(item(mnuSustancias_, "mnuEliminar", QStringLiteral("Eliminar de la lista"), true),
          &QAction::triggered, this, &frmSustancias::Eliminar);
  connect(item(mnuSustancias_, "mnuBorrar", QStringLiteral("Borrar toda la lista"), true),
          &QAction::triggered, this, &frmSustancias::BorrarLista);
  mnuSustancias_->addSeparator();
  connect(item(mnuSustancias_, "munNuevo", QStringLiteral("Definir nueva sustancia"), true),
          &QAction::triggered, this, &frmSustancias::NuevaSustancia);

  mnuSelecSustancia_ = new QMenu(QStringLiteral("SustanciasNosel"), this);
  mnuSelecSustancia_->setObjectName(QStringLiteral("mnuSelecSustancia"));
  connect(item(mnuSelecSustancia_, "mnuSeleccionar", QStringLiteral("Seleccionar"), true),
          &QAction::triggered, this, &frmSustancias::Agregar);
  connect(item(mnuSelecSustancia_, "mnuNoselFiltros", QStringLiteral("Ver filtros..."), true),
          &QAction::triggered, this, &frmSustancias::VerFiltros);
  mnuSelecSustancia_->addSeparator();
  connect(item(mnuSelecSustancia_, "mnuNuevo", QStringLiteral("Definir nueva sustancia"), true),
          &QAction::triggered, this, &frmSustancias::NuevaSustancia);
}

void frmSustancias::LlenarListaBase() {
  ui_->ListView2->clear();
  base_.clear();
  const TablaSustancia tabla = TablaDelInterruptor(contexto_.UsarBaseOriginal);
  auto items = contexto_.baseDatos ? ListarItemsSustancia(*contexto_.baseDatos, tabla)
                                   : Resultado<std::vector<ItemSustancia>>(ErrorBaseDatos{
                                         kErrMotor, "No hay una base de datos abierta."});
  if (!items) {
    Informar(this, QString::fromStdString(TextoErrorSustancias(items.error())), kTitulo,
             QMessageBox::Critical);
    return;
  }
  base_ = std::move(items.valor());
  for (const ItemSustancia& item : base_) PonerFila(*ui_->ListView2, item);
}

void frmSustancias::MostrarSeleccion() {
  ui_->ListView1->clear();
  for (const ItemSustancia& item : seleccion_.Lista().Items()) PonerFila(*ui_->ListView1, item);
}

bool frmSustancias::AgregarASeleccion(const ItemSustancia& item) {
  if (!seleccion_.Lista().Agregar(item)) return false;
  PonerFila(*ui_->ListView1, item);
  return true;
}

void frmSustancias::ElegirDeBase(QTreeWidgetItem* fila) {
  if (fila == nullptr) return;
  const int indice = ui_->ListView2->indexOfTopLevelItem(fila);
  if (indice < 0 || indice >= static_cast<int>(base_.size())) return;
  seleccion_.ElegirDeBase(base_[static_cast<std::size_t>(indice)]);
}

void frmSustancias::ElegirDeSeleccion(QTreeWidgetItem* fila) {
  if (fila == nullptr) return;
  seleccion_.ElegirDeSeleccion(ui_->ListView1->indexOfTopLevelItem(fila) + 1);
}

void frmSustancias::Agregar() {
  if (seleccion_.AgregarElegido()) PonerFila(*ui_->ListView1, seleccion_.Lista().Items().back());
}

void frmSustancias::Eliminar() {
  if (seleccion_.EliminarElegido()) MostrarSeleccion();
}

void frmSustancias::BorrarLista() {
  seleccion_.Borrar();
  ui_->ListView1->clear();
}

void frmSustancias::Aceptar() {
  switch (AccionDeAceptar(seleccion_.Lista().Cantidad())) {
    case AccionAceptar::SinComponentes:
      if (Preguntar(this, QString::fromUtf8(kTextoSinComponentes), kTitulo,
                    QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok,
                    QMessageBox::Information) == QMessageBox::Ok)
        close();
      return;
    case AccionAceptar::UnComponente:
      if (Preguntar(this, QString::fromUtf8(kTextoUnComponente), kTitulo,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes,
                    QMessageBox::Information) == QMessageBox::Yes)
        close();
      return;
    case AccionAceptar::AsignarFases:
      break;
  }
  // The components go into the open case; without one nothing changes.
  if (!entorno_.HayVentanaCaso()) {
    Informar(this, QString::fromUtf8(kTextoSinCasoAbierto), kTitulo);
    return;
  }
  if (!contexto_.baseDatos) return;
  CargaSeleccion carga = CargarSeleccion(seleccion_.Lista(), *contexto_.baseDatos);
  if (!carga.correcta) {
    Informar(this, QString::fromStdString(carga.mensaje), kTitulo, QMessageBox::Warning);
    return;
  }
  // Hidden first: the phase window then keeps the activation the window system would hand
  // on from this one.
  hide();
  AbrirFases(contexto_, entorno_, std::move(carga.componentes), this);
}

// The views of a selection item act only when the last click chose one (nothing pending
// afterwards, whatever happened).
void frmSustancias::VerElegida(bool modificar) {
  if (const std::optional<int> posicion = seleccion_.TomarPosicionElegida())
    VerParametros(*posicion, modificar);
}

// The parameter window over a table of its own: the case's components stay as they are.
void frmSustancias::VerParametros(int IdSeleccion, bool modificar) {
  if (!contexto_.baseDatos || seleccion_.Lista().Cantidad() == 0) return;
  CargaSeleccion carga = CargarSeleccion(seleccion_.Lista(), *contexto_.baseDatos);
  if (!carga.correcta) {
    Informar(this, QString::fromStdString(carga.mensaje), kTitulo, QMessageBox::Warning);
    return;
  }
  auto* parametros = new frmFisicoQ(contexto_, std::move(carga.componentes), IdSeleccion, this);
  if (modificar) parametros->cmdModificar_Click();
  MostrarModal(parametros);
}

void frmSustancias::VerFiltros() { AbrirFiltros(contexto_, *this, *this); }

// The new substance goes into the user table; this window's list shows it from its next fill.
void frmSustancias::NuevaSustancia() {
  if (AvisarBaseSoloLectura(this, contexto_.baseDatos.get())) return;
  MostrarModal(new frmNvoComp(contexto_, this));
}

void frmSustancias::Cancelar() {
  if (!entorno_.CasoNuevo()) {
    close();
    return;
  }
  if (Preguntar(this, TextoRecursoQt(1118), kTitulo, QMessageBox::Yes | QMessageBox::No,
                QMessageBox::No) == QMessageBox::Yes)
    entorno_.VentanaPrincipal()->close();
}

// F5: the other table family, when the switches allow it. The selection list stays: its
// items keep the table they were listed from.
void frmSustancias::IntercambiarBases() {
  if (!contexto_.UsarBaseOriginal[0]) {
    Caja caja;
    caja.texto = QString::fromUtf8(kTextoIntercambioDesactivado);
    caja.titulo = kTitulo;
    caja.icono = QMessageBox::Information;
    caja.botones = QMessageBox::Ok | QMessageBox::Help;
    if (DialogosActuales().Mostrar(this, caja) == QMessageBox::Help)
      MostrarAyuda(this, QString::fromLatin1(kPaginaAyudaSustancias));
    return;
  }
  auto& usar = contexto_.UsarBaseOriginal;
  usar[1] = !usar[1];
  usar[2] = !usar[2];
  LlenarListaBase();
}

bool frmSustancias::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* control = qobject_cast<QWidget*>(objeto);
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
    if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat() && control != nullptr &&
        control->window() == this && QApplication::activeModalWidget() == nullptr) {
      if (modificadores == Qt::NoModifier) IntercambiarBases();
      return true;
    }
  }
  return QWidget::eventFilter(objeto, evento);
}

bool frmSustancias::Cerrada() const { return !InstanciaViva(*this); }

void frmSustancias::closeEvent(QCloseEvent* evento) {
  evento->accept();
  if (QWidget* principal = entorno_.VentanaPrincipal()) principal->activateWindow();
}

// Every layout keeps the window 1.6 times as wide as it is tall and its left edge 1000 twips
// from the screen's, as the window was designed.
void frmSustancias::resizeEvent(QResizeEvent* evento) {
  QWidget::resizeEvent(evento);
  if (isMinimized() || isMaximized() || isFullScreen()) return;
  const int ancho = static_cast<int>(std::lround(1.6 * height()));
  if (width() != ancho) resize(ancho, height());
  if (x() != IzquierdaFija()) move(IzquierdaFija(), y());
}

int frmSustancias::IzquierdaFija() const {
  const double ppp = logicalDpiX();
  return static_cast<int>(std::lround(1000.0 * (ppp > 0 ? ppp : 96.0) / 1440.0));
}

frmSustancias* AbrirVentanaSustancias(ContextoAplicacion& contexto, EntornoSustancias& entorno) {
  return AbrirInstanciaUnica<frmSustancias>(
      entorno.VentanaPrincipal(), [&] { return new frmSustancias(contexto, entorno); });
}

}  // namespace velumbra
