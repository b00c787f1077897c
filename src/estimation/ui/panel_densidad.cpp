#include "estimation/ui/panel_densidad.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_densidad.h"

namespace velumbra {

PanelDensidad::PanelDensidad(ContextoAplicacion& contexto, Notificador& notificador,
                             QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelDensidad>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip3, ui_->Text1_0, ui_->Combo2_0, ui_->Text1_1, ui_->Combo2_1);
  LlenarMetodos(*MetodoEcuacionEstado(), contexto_.catalogo, contexto_.configuracion,
                kFilaEcuacionEstado);
  LlenarMetodos(*MetodoLiquido(), contexto_.catalogo, contexto_.configuracion,
                kFilaDensidadLiquido);
  LlenarUnidades(*UnidadVolumenMolar(), u, kCatVolumenMolar);
  LlenarUnidades(*UnidadDensidad(), u, kCatDensidad);
  // Before the first estimate the boxes show 0.
  resultado_.DensidadEst = resultado_.VolumenMolarEst = resultado_.CompresibilidadEst =
      ValorEstimado::Valor(0);
  Mostrar();
  connect(UnidadVolumenMolar(), &QComboBox::currentIndexChanged, this, &PanelDensidad::Mostrar);
  connect(UnidadDensidad(), &QComboBox::currentIndexChanged, this, &PanelDensidad::Mostrar);
}

void PanelDensidad::Mostrar() {
  const TablasUnidades& u = contexto_.unidades;
  TextoVolumenMolar()->setText(
      TextoResultado(resultado_.VolumenMolarEst, u, kCatVolumenMolar, UnidadVolumenMolar()));
  TextoDensidad()->setText(
      TextoResultado(resultado_.DensidadEst, u, kCatDensidad, UnidadDensidad()));
  TextoCompresibilidad()->setText(TextoResultado(resultado_.CompresibilidadEst, u, 0, nullptr));
}

void PanelDensidad::ReiniciarUnidades() {
  SeleccionarUnidadActual(*UnidadVolumenMolar(), contexto_.unidades, kCatVolumenMolar);
  SeleccionarUnidadActual(*UnidadDensidad(), contexto_.unidades, kCatDensidad);
}

void PanelDensidad::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaDensidad e;
  LlenarEntrada(e, componentes, x);
  e.fase = OpcionGas()->isChecked() ? Fase::kGas : Fase::kLiquido;
  e.ecuacionEstado = static_cast<int16_t>(MetodoEcuacionEstado()->currentIndex());
  e.metodoLiquido = static_cast<int16_t>(MetodoLiquido()->currentIndex());
  resultado_ = EstimarDensidad(e, contexto_.configuracion, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

QRadioButton* PanelDensidad::OpcionGas() const { return ui_->Option3_0; }
QRadioButton* PanelDensidad::OpcionLiquido() const { return ui_->Option3_1; }
QComboBox* PanelDensidad::MetodoEcuacionEstado() const { return ui_->Combo1_0; }
QComboBox* PanelDensidad::MetodoLiquido() const { return ui_->Combo1_1; }
QLineEdit* PanelDensidad::TextoVolumenMolar() const { return ui_->Text1_2; }
QComboBox* PanelDensidad::UnidadVolumenMolar() const { return ui_->Combo2_2; }
QLineEdit* PanelDensidad::TextoDensidad() const { return ui_->Text1_3; }
QComboBox* PanelDensidad::UnidadDensidad() const { return ui_->Combo2_3; }
QLineEdit* PanelDensidad::TextoCompresibilidad() const { return ui_->Text1_4; }

PanelDensidad::~PanelDensidad() = default;

}  // namespace velumbra
