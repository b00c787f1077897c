#include "simulation/ui/vista_caso.h"

#include <QScrollArea>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "reports/paginas_reporte.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/barra_caso.h"
#include "simulation/ui/entrada_ventana.h"
#include "simulation/ui/esquema_corrientes.h"
#include "simulation/ui/grilla_composicion.h"
#include "simulation/ui/lista_errores.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/pagina_resultados.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "widgets/ayuda.h"

namespace velumbra {

namespace {

// A page that scrolls when the window is smaller than the page.
QScrollArea* Desplazable(QWidget* pagina) {
  auto* area = new QScrollArea;
  area->setWidget(pagina);
  area->setWidgetResizable(true);
  area->setFrameShape(QFrame::NoFrame);
  // No stop of its own between the tree and the page's first control: it scrolls to the
  // control that takes the focus.
  area->setFocusPolicy(Qt::NoFocus);
  return area;
}

}  // namespace

VistaCaso::VistaCaso(ContextoAplicacion& contexto, QWidget* parent)
    : QWidget(parent),
      contexto_(contexto),
      hidraulicas_(DispatchersHidraulicos()),
      barra_(new BarraCaso(this)),
      marco_(new QSplitter(Qt::Horizontal, this)),
      arbol_(new ArbolCaso),
      paginas_(new QStackedWidget),
      diseno_(new PaginaDiseno(contexto.unidades)),
      esquema_(new EsquemaCorrientes),
      correlaciones_(new PaginaCorrelaciones),
      resultados_(new PaginaResultados(contexto)),
      corrientes_(new PanelesCorriente(contexto.unidades)),
      errores_(new ListaErrores) {
  setObjectName(QStringLiteral("contenidoCaso"));
  marco_->setObjectName(QStringLiteral("picMarco"));
  paginas_->setObjectName(QStringLiteral("paginasCaso"));
  // In the order of PaginaCaso.
  for (QWidget* pagina : {static_cast<QWidget*>(diseno_), static_cast<QWidget*>(esquema_),
                          static_cast<QWidget*>(correlaciones_), static_cast<QWidget*>(resultados_),
                          static_cast<QWidget*>(corrientes_), static_cast<QWidget*>(errores_)})
    paginas_->addWidget(Desplazable(pagina));
  marco_->addWidget(arbol_);
  marco_->addWidget(paginas_);
  marco_->setStretchFactor(1, 1);
  marco_->setChildrenCollapsible(false);
  marco_->setSizes({190, 700});
  // F6 brings the keyboard back to the case tree from any page.
  auto* alArbol = new QShortcut(QKeySequence(Qt::Key_F6), this);
  alArbol->setContext(Qt::WidgetWithChildrenShortcut);
  connect(alArbol, &QShortcut::activated, arbol_, [this] { arbol_->setFocus(Qt::ShortcutFocusReason); });
  auto* disposicion = new QVBoxLayout(this);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->setSpacing(0);
  disposicion->addWidget(barra_);
  disposicion->addWidget(marco_, 1);

  connect(arbol_, &ArbolCaso::NodoElegido, this, &VistaCaso::ElegirNodo);
  connect(esquema_, &EsquemaCorrientes::CorrienteElegida, this, &VistaCaso::ElegirCorriente);
  connect(corrientes_, &PanelesCorriente::CorrienteElegida, this,
          [this](int s) { arbol_->Seleccionar(kNodoFondo1 + s); });
  connect(corrientes_, &PanelesCorriente::OpcionesPedidas, this, &VistaCaso::OpcionesPedidas);
  for (int s = 0; s < kNumCorrientes; ++s)
    grillas_[s] = new GrillaComposicion(contexto_, *corrientes_->Panel(s));
  MostrarPagina(kPagDiseno);
}

VistaCaso::~VistaCaso() {
  if (EsResultados(paginas_->currentIndex())) RestablecerAyuda();
}

void VistaCaso::CargarCasoNuevo() {
  diseno_->LlenarListas();
  for (int s = 0; s < kNumCorrientes; ++s) corrientes_->Panel(s)->LlenarListas();
  correlaciones_->LlenarListas(contexto_.catalogo, contexto_.configuracion.CorrelacionDefecto);
  arbol_->Seleccionar(kNodoDiseno);
  MostrarPagina(kPagDiseno);
}

// Help follows the results display: pointed at the results page by the run that shows it
// (MostrarResultados), given back to each window's own page when another page comes up.
void VistaCaso::MostrarPagina(int pagina) {
  if (EsResultados(paginas_->currentIndex()) && !EsResultados(pagina)) RestablecerAyuda();
  paginas_->setCurrentIndex(pagina);
}

void VistaCaso::LlenarCombosUnidades() {
  diseno_->CambiarUnidades();
  for (int s = 0; s < kNumCorrientes; ++s) corrientes_->Panel(s)->CambiarUnidades();
}

int VistaCaso::PaginaMostrada() const { return paginas_->currentIndex(); }

void VistaCaso::ElegirNodo(int n) {
  arbol_->Seleccionar(n);
  if (n >= kNodoFondo1 && n <= kNodoCima2) {
    corrientes_->Mostrar(n - kNodoFondo1);
    MostrarPagina(kPagCorrientes);
  } else if (n == kNodoErrores) {
    MostrarPagina(kPagErrores);
  } else if (n >= kNodoDiseno && n <= kNodoResultados) {
    MostrarPagina(n - kNodoDiseno);
  }
  if (n == kNodoResultados) EjecutarCaso();
}

void VistaCaso::ElegirCorriente(int corriente) {
  corrientes_->Mostrar(corriente);
  MostrarPagina(kPagCorrientes);
  arbol_->Seleccionar(kNodoFondo1 + corriente);
}

void VistaCaso::EstablecerCorrelaciones(CorrelacionesHidraulicas correlaciones) {
  hidraulicas_ = std::move(correlaciones);
}

void VistaCaso::ConfirmarComposiciones() {
  for (GrillaComposicion* g : grillas_)
    if (g) g->Confirmar();
}

// Every run ends with the results display and the first results page, whether it completed
// or stopped at a check: the page then shows only what this run left (the run starts from a
// cleared case), never an earlier run's values.
ResultadoSimulacion VistaCaso::EjecutarCaso() {
  ConfirmarComposiciones();
  const EntradaCaso entrada = LeerEntrada(*diseno_, *corrientes_, *correlaciones_, contexto_.caso);
  const ResultadoSimulacion resultado = EjecutarSimulacion(contexto_, entrada, hidraulicas_);
  MostrarResultados(resultado);
  resultados_->ImprimirReporte(kPaginaCorrientes);
  return resultado;
}

void VistaCaso::MostrarResultados(const ResultadoSimulacion& resultado) {
  ApuntarAyudaAResultados();
  const std::vector<std::string> mensajes = contexto_.mensajes.Mensajes();
  errores_->Mostrar(mensajes);
  if (mensajes.empty())
    arbol_->QuitarNodoErrores();
  else
    arbol_->AgregarNodoErrores();
  Q_EMIT EstadoResultados(QString::fromStdString(TextoEstado(resultado, contexto_.mensajes)));
}

}  // namespace velumbra
