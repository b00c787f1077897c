#include "estimation/ui/panel_viscosidad.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_viscosidad.h"

namespace velumbra {

PanelViscosidad::PanelViscosidad(ContextoAplicacion& contexto, Notificador& notificador,
                                 QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelViscosidad>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip2, ui_->Text1_13, ui_->Combo2_13, ui_->Text1_14, ui_->Combo2_14);
  const Catalogo& c = contexto_.catalogo;
  const Configuracion& cfg = contexto_.configuracion;
  LlenarMetodos(*MetodoGas(), c, cfg, kFilaViscosidadGas);
  LlenarMetodos(*MetodoLiquido(), c, cfg, kFilaViscosidadLiquido);
  LlenarMetodos(*MetodoGasMezcla(), c, cfg, kFilaViscosidadGasMezcla);
  LlenarMetodos(*MetodoLiquidoMezcla(), c, cfg, kFilaViscosidadLiquidoMezcla);
  LlenarUnidades(*UnidadViscosidad(), u, kCatViscosidad);
  resultado_.ViscosidadEst = ValorEstimado::Valor(0);
  Mostrar();
  connect(UnidadViscosidad(), &QComboBox::currentIndexChanged, this, &PanelViscosidad::Mostrar);
}

void PanelViscosidad::Mostrar() {
  TextoViscosidad()->setText(TextoResultado(resultado_.ViscosidadEst, contexto_.unidades,
                                            kCatViscosidad, UnidadViscosidad()));
}

void PanelViscosidad::ReiniciarUnidades() {
  SeleccionarUnidadActual(*UnidadViscosidad(), contexto_.unidades, kCatViscosidad);
}

void PanelViscosidad::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaViscosidad e;
  LlenarEntrada(e, componentes, x);
  e.fase = OpcionGas()->isChecked() ? Fase::kGas : Fase::kLiquido;
  e.metodoGas = static_cast<int16_t>(MetodoGas()->currentIndex());
  e.metodoLiquido = static_cast<int16_t>(MetodoLiquido()->currentIndex());
  e.metodoGasMezcla = static_cast<int16_t>(MetodoGasMezcla()->currentIndex());
  e.metodoLiquidoMezcla = static_cast<int16_t>(MetodoLiquidoMezcla()->currentIndex());
  resultado_ = EstimarViscosidad(e, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

QRadioButton* PanelViscosidad::OpcionGas() const { return ui_->Option2_0; }
QRadioButton* PanelViscosidad::OpcionLiquido() const { return ui_->Option2_1; }
QComboBox* PanelViscosidad::MetodoGas() const { return ui_->Combo1_6; }
QComboBox* PanelViscosidad::MetodoLiquido() const { return ui_->Combo1_7; }
QComboBox* PanelViscosidad::MetodoGasMezcla() const { return ui_->Combo1_8; }
QComboBox* PanelViscosidad::MetodoLiquidoMezcla() const { return ui_->Combo1_9; }
QLineEdit* PanelViscosidad::TextoViscosidad() const { return ui_->Text1_10; }
QComboBox* PanelViscosidad::UnidadViscosidad() const { return ui_->Combo2_10; }

PanelViscosidad::~PanelViscosidad() = default;

}  // namespace velumbra
