#include "estimation/ui/panel_viscosidad.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/condicion_unidad.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_viscosidad.h"

namespace velumbra {

PanelViscosidad::PanelViscosidad(ContextoAplicacion& contexto, Notificador& notificador,
                                 QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelViscosidad>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip2,
           new CondicionUnidad(*ui_->Text1_13, *ui_->Combo2_13, kCatTemperatura, u, this),
           new CondicionUnidad(*ui_->Text1_14, *ui_->Combo2_14, kCatPresion, u, this));
  const Catalogo& c = contexto_.catalogo;
  const Configuracion& cfg = contexto_.configuracion;
  LlenarMetodos(*ui_->Combo1_6, c, cfg, kFilaViscosidadGas);
  LlenarMetodos(*ui_->Combo1_7, c, cfg, kFilaViscosidadLiquido);
  LlenarMetodos(*ui_->Combo1_8, c, cfg, kFilaViscosidadGasMezcla);
  LlenarMetodos(*ui_->Combo1_9, c, cfg, kFilaViscosidadLiquidoMezcla);
  LlenarUnidades(*ui_->Combo2_10, u, kCatViscosidad);
  resultado_.ViscosidadEst = ValorEstimado::Valor(0);
  Mostrar();
  connect(ui_->Combo2_10, &QComboBox::currentIndexChanged, this, &PanelViscosidad::Mostrar);
}

void PanelViscosidad::Mostrar() {
  ui_->Text1_10->setText(
      TextoResultado(resultado_.ViscosidadEst, contexto_.unidades, kCatViscosidad, ui_->Combo2_10));
}

void PanelViscosidad::ReiniciarUnidades() {
  SeleccionarUnidadActual(*ui_->Combo2_10, contexto_.unidades, kCatViscosidad);
}

void PanelViscosidad::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaViscosidad e;
  LlenarEntrada(e, componentes, x);
  e.fase = ui_->Option2_0->isChecked() ? Fase::kGas : Fase::kLiquido;
  e.metodoGas = static_cast<int16_t>(ui_->Combo1_6->currentIndex());
  e.metodoLiquido = static_cast<int16_t>(ui_->Combo1_7->currentIndex());
  e.metodoGasMezcla = static_cast<int16_t>(ui_->Combo1_8->currentIndex());
  e.metodoLiquidoMezcla = static_cast<int16_t>(ui_->Combo1_9->currentIndex());
  resultado_ = EstimarViscosidad(e, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

PanelViscosidad::~PanelViscosidad() = default;

}  // namespace velumbra
