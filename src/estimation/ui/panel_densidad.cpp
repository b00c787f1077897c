#include "estimation/ui/panel_densidad.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/condicion_unidad.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_densidad.h"

namespace velumbra {

PanelDensidad::PanelDensidad(ContextoAplicacion& contexto, Notificador& notificador,
                             QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelDensidad>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip3,
           new CondicionUnidad(*ui_->Text1_0, *ui_->Combo2_0, kCatTemperatura, u, this),
           new CondicionUnidad(*ui_->Text1_1, *ui_->Combo2_1, kCatPresion, u, this));
  LlenarMetodos(*ui_->Combo1_0, contexto_.catalogo, contexto_.configuracion, kFilaEcuacionEstado);
  LlenarMetodos(*ui_->Combo1_1, contexto_.catalogo, contexto_.configuracion, kFilaDensidadLiquido);
  LlenarUnidades(*ui_->Combo2_2, u, kCatVolumenMolar);
  LlenarUnidades(*ui_->Combo2_3, u, kCatDensidad);
  // Before the first estimate the boxes show 0.
  resultado_.DensidadEst = resultado_.VolumenMolarEst = resultado_.CompresibilidadEst =
      ValorEstimado::Valor(0);
  Mostrar();
  connect(ui_->Combo2_2, &QComboBox::currentIndexChanged, this, &PanelDensidad::Mostrar);
  connect(ui_->Combo2_3, &QComboBox::currentIndexChanged, this, &PanelDensidad::Mostrar);
}

void PanelDensidad::Mostrar() {
  const TablasUnidades& u = contexto_.unidades;
  ui_->Text1_2->setText(
      TextoResultado(resultado_.VolumenMolarEst, u, kCatVolumenMolar, ui_->Combo2_2));
  ui_->Text1_3->setText(TextoResultado(resultado_.DensidadEst, u, kCatDensidad, ui_->Combo2_3));
  ui_->Text1_4->setText(TextoResultado(resultado_.CompresibilidadEst, u, 0, nullptr));
}

void PanelDensidad::ReiniciarUnidades() {
  SeleccionarUnidadActual(*ui_->Combo2_2, contexto_.unidades, kCatVolumenMolar);
  SeleccionarUnidadActual(*ui_->Combo2_3, contexto_.unidades, kCatDensidad);
}

void PanelDensidad::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaDensidad e;
  LlenarEntrada(e, componentes, x);
  e.fase = ui_->Option3_0->isChecked() ? Fase::kGas : Fase::kLiquido;
  e.ecuacionEstado = static_cast<int16_t>(ui_->Combo1_0->currentIndex());
  e.metodoLiquido = static_cast<int16_t>(ui_->Combo1_1->currentIndex());
  resultado_ = EstimarDensidad(e, contexto_.configuracion, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

PanelDensidad::~PanelDensidad() = default;

}  // namespace velumbra
