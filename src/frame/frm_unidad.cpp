#include "frame/frm_unidad.h"

#include <QCloseEvent>
#include <QComboBox>

#include "app/contexto_aplicacion.h"
#include "frame/frm_main.h"
#include "packings/ui/frm_empaques.h"
#include "ui_frm_unidad.h"
#include "widgets/ayuda.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/foco.h"

namespace velumbra {

frmUnidad::frmUnidad(ContextoAplicacion& contexto, frmMain& marco)
    : QDialog(&marco), contexto_(contexto), marco_(marco), ui_(std::make_unique<Ui::frmUnidad>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  CargarTextosRecurso(*this);
  // No system is chosen when the dialog opens.
  ListaSistemas()->setCurrentIndex(-1);
  connect(ListaSistemas(), &QComboBox::activated, this, &frmUnidad::ElegirSistema);
  connect(ui_->cmdApply, &QPushButton::clicked, this, &frmUnidad::Aplicar);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmUnidad::Aceptar);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmUnidad::Cancelar);
  connect(ui_->cmdHelp, &QPushButton::clicked, this,
          [this] { MostrarAyuda(this, QStringLiteral("unidades")); });
  CargarUnidades();
}

frmUnidad::~frmUnidad() = default;

QComboBox* frmUnidad::Lista(int q) const {
  return findChild<QComboBox*>(QStringLiteral("cmbUnidad_%1").arg(q));
}

QComboBox* frmUnidad::ListaSistemas() const { return ui_->Combo1; }

void frmUnidad::CargarUnidades() {
  const TablasUnidades& tablas = contexto_.unidades;
  for (int q = 0; q < kNumCategorias; ++q) {
    QComboBox* lista = Lista(q);
    lista->clear();
    for (int u = 0; u < NumeroUnidades(tablas, q); ++u)
      lista->addItem(QString::fromStdString(tablas.NombreUnidad[q][u]));
    lista->setCurrentIndex(contexto_.proyecto.CasoNuevo ? 0 : tablas.UnidadActual[q]);
  }
}

// "SI" picks the first unit of every quantity, "Inglés" the second; nothing is stored yet.
void frmUnidad::ElegirSistema(int sistema) {
  for (int q = 0; q < kNumCategorias; ++q) Lista(q)->setCurrentIndex(sistema);
}

void frmUnidad::Guardar() {
  for (int q = 0; q < kNumCategorias; ++q) {
    // A list with nothing selected (a stored unit this table does not have) keeps its unit.
    const int u = Lista(q)->currentIndex();
    if (u >= 0) contexto_.unidades.UnidadActual[q] = static_cast<int16_t>(u);
  }
}

void frmUnidad::Aplicar() {
  Guardar();
  marco_.Renovar();
}

void frmUnidad::Aceptar() {
  Guardar();
  if (contexto_.proyecto.CasoNuevo) {
    marco_.MostrarExploradorEmpaques();
    contexto_.proyecto.PasoCasoNuevo = kPasoExplorador;
  }
  CerrarPorPrograma();
  marco_.Renovar();
}

void frmUnidad::Cancelar() {
  if (!contexto_.proyecto.CasoNuevo) {
    CerrarPorPrograma();
    return;
  }
  marco_.PreguntarSalir(this);
}

void frmUnidad::reject() { ui_->cmdCancel->click(); }

void frmUnidad::CerrarPorPrograma() {
  porPrograma_ = true;
  close();
}

// Not QDialog's close, which would press Cancel: the close box stores nothing and asks
// nothing.
void frmUnidad::closeEvent(QCloseEvent* evento) {
  EstadoProyecto& p = contexto_.proyecto;
  if (!porPrograma_) {
    DarFoco(&marco_);
  } else if (p.PasoCasoNuevo == kPasoExplorador) {
    if (QWidget* explorador = marco_.ExploradorEmpaques()) DarFoco(explorador);
    p.PasoCasoNuevo = kPasoNinguno;
  }
  evento->accept();
}

}  // namespace velumbra
