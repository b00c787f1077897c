#include "estimation/ui/panel_tension.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/condicion_unidad.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_tension.h"

namespace velumbra {

PanelTension::PanelTension(ContextoAplicacion& contexto, Notificador& notificador, QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelTension>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip4,
           new CondicionUnidad(*ui_->Text1_15, *ui_->Combo2_15, kCatTemperatura, u, this),
           new CondicionUnidad(*ui_->Text1_16, *ui_->Combo2_16, kCatPresion, u, this));
  LlenarMetodos(*ui_->Combo1_10, contexto_.catalogo, contexto_.configuracion,
                kFilaTensionSuperficial);
  LlenarUnidades(*ui_->Combo2_8, u, kCatTension);
  resultado_.TensionEst = ValorEstimado::Valor(0);
  Mostrar();
  connect(ui_->Combo2_8, &QComboBox::currentIndexChanged, this, &PanelTension::Mostrar);
}

void PanelTension::Mostrar() {
  ui_->Text1_8->setText(
      TextoResultado(resultado_.TensionEst, contexto_.unidades, kCatTension, ui_->Combo2_8));
}

void PanelTension::ReiniciarUnidades() {
  SeleccionarUnidadActual(*ui_->Combo2_8, contexto_.unidades, kCatTension);
}

void PanelTension::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaTension e;
  LlenarEntrada(e, componentes, x);
  e.metodo = static_cast<int16_t>(ui_->Combo1_10->currentIndex());
  resultado_ = EstimarTension(e, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

PanelTension::~PanelTension() = default;

}  // namespace velumbra
