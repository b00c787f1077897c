#include "simulation/ui/frm_document.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QWidget>

#include "app/contexto_aplicacion.h"
#include "reports/ui/comando_reporte_hoja.h"
#include "simulation/simulacion.h"
#include "simulation/ui/barra_caso.h"
#include "simulation/ui/entrada_ventana.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/dialogos.h"

namespace velumbra {

frmDocument::frmDocument(ContextoAplicacion& contexto, MarcoCaso& marco, int16_t indice,
                         QWidget* parent)
    : QMdiSubWindow(parent),
      contexto_(contexto),
      marco_(marco),
      indice_(indice),
      vista_(new VistaCaso(contexto, this)) {
  setObjectName(QStringLiteral("frmDocument"));
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(kPropiedadTag, QString::number(indice));
  setWidget(vista_);
  vista_->CargarCasoNuevo();
  if (contexto_.proyecto.CasoCargado)
    vista_->MostrarCasoGuardado();
  else
    vista_->PrepararGrillasComposicion();
  connect(vista_->Barra(), &BarraCaso::BotonPulsado, this, &frmDocument::BotonPulsado);
  connect(vista_, &VistaCaso::EstadoResultados, this,
          [this](const QString& texto) { marco_.MostrarEstadoResultados(texto); });
  connect(vista_, &VistaCaso::OpcionesPedidas, this, [this] {
    marco_.MostrarOpcionesPropiedades();
  });
}

// Every button first ends the new-case sequence: the windows opened from here edit the case
// that is open and do not go on to the next step of the sequence.
void frmDocument::BotonPulsado(const QString& clave) {
  contexto_.proyecto.CasoNuevo = false;
  if (clave == QLatin1String("tarlo"))
    marco_.MostrarNavegador();
  else if (clave == QLatin1String("Proyecto"))
    marco_.MostrarDescripcion();
  else if (clave == QLatin1String("Unidades"))
    marco_.MostrarUnidades();
  else if (clave == QLatin1String("Empaques"))
    marco_.MostrarEmpaques();
  else if (clave == QLatin1String("Sustancias"))
    marco_.MostrarSustancias();
  else if (clave == QLatin1String("Simulacion"))
    marco_.MostrarEstimacion();
  else if (clave == QLatin1String("Reportes"))
    ComandoReporteHoja(this, contexto_, ListasCorrelacion(),
                       [this](const QString& texto) { marco_.EstablecerEstado(texto); });
}

IndicesCorrelacion frmDocument::ListasCorrelacion() const {
  return vista_->Correlaciones()->Seleccion();
}

// What the project file keeps of the stream panels and only the panels hold.
void frmDocument::CopiarAlModelo() {
  ModeloCaso& caso = contexto_.caso;
  for (int s = 0; s < kNumCorrientes; ++s) {
    const PanelCorriente& panel = *vista_->Corrientes()->Panel(s);
    caso.BaseFlujo[s] = static_cast<int16_t>(panel.BaseFlujo()->currentIndex());
    caso.BaseComposicion[s] = static_cast<int16_t>(panel.BaseComposicion()->currentIndex());
    caso.EstimarCorriente[s] = panel.Estimar()->isChecked() ? 1 : 0;
  }
}

void frmDocument::LlenarCombosUnidades() { vista_->LlenarCombosUnidades(); }

void frmDocument::AvisarAlAbrir() { vista_->AvisarAlAbrir(); }

ModeloCaso frmDocument::CasoParaGuardar() {
  vista_->ConfirmarComposiciones();
  CopiarAlModelo();
  return velumbra::CasoParaGuardar(
      contexto_, LeerEntrada(*vista_->Diseno(), *vista_->Corrientes(), *vista_->Correlaciones(),
                             contexto_.caso));
}

bool frmDocument::CerrarPor(MotivoCierre motivo) {
  motivo_ = motivo;
  const bool cerrada = close();
  motivo_ = MotivoCierre::kUsuario;
  return cerrada;
}

namespace {

// Every window of the program but the frame and its menus and tips: they work on the case
// that is closing.
void CerrarOtrasVentanas(const QWidget* marco) {
  const QWidgetList ventanas = QApplication::topLevelWidgets();
  for (auto it = ventanas.rbegin(); it != ventanas.rend(); ++it) {
    QWidget* w = *it;
    const Qt::WindowType tipo = w->windowType();
    if (w == marco || !w->isVisible() || tipo == Qt::Popup || tipo == Qt::ToolTip ||
        tipo == Qt::SplashScreen || tipo == Qt::Desktop)
      continue;
    w->close();
  }
}

}  // namespace

void frmDocument::closeEvent(QCloseEvent* evento) {
  const QMessageBox::StandardButton respuesta =
      Preguntar(this, TextoRecursoQt(1123), QString::fromUtf8(kTituloAplicacion),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  const bool cerrar =
      respuesta == QMessageBox::No ||
      (respuesta == QMessageBox::Yes && marco_.GuardarCaso() == ResultadoGuardar::kGuardado);
  if (!cerrar) {
    evento->ignore();
    return;
  }
  // The case's new-case sequence ends with it: no window goes on to a next step, or offers
  // to quit the program on Cancel, for a case that is gone.
  contexto_.proyecto.CasoNuevo = false;
  contexto_.proyecto.PasoCasoNuevo = kPasoNinguno;
  // File > Close leaves the windows that do not work on the case (help, web pages) open; the
  // ones that would hand a description, units, a packing or substances to it go.
  if (motivo_ == MotivoCierre::kPrograma)
    marco_.CerrarVentanasDelCaso();
  else
    CerrarOtrasVentanas(marco_.VentanaMarco());
  contexto_.proyecto.ventanas.MarcarCerrada(indice_);
  QMdiSubWindow::closeEvent(evento);
}

}  // namespace velumbra
