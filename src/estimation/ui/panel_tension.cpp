#include "estimation/ui/panel_tension.h"

#include "app/contexto_aplicacion.h"
#include "estimation/ui/controles_estimar.h"
#include "ui_panel_tension.h"

namespace velumbra {

PanelTension::PanelTension(ContextoAplicacion& contexto, Notificador& notificador, QWidget* parent)
    : PanelPropiedad(contexto, notificador, parent), ui_(std::make_unique<Ui::PanelTension>()) {
  ui_->setupUi(this);
  const TablasUnidades& u = contexto_.unidades;
  Preparar(*ui_->TabStrip4, ui_->Text1_15, ui_->Combo2_15, ui_->Text1_16, ui_->Combo2_16);
  LlenarMetodos(*Metodo(), contexto_.catalogo, contexto_.configuracion, kFilaTensionSuperficial);
  LlenarUnidades(*UnidadTension(), u, kCatTension);
  resultado_.TensionEst = ValorEstimado::Valor(0);
  Mostrar();
  connect(UnidadTension(), &QComboBox::currentIndexChanged, this, &PanelTension::Mostrar);
}

void PanelTension::Mostrar() {
  TextoTension()->setText(
      TextoResultado(resultado_.TensionEst, contexto_.unidades, kCatTension, UnidadTension()));
}

void PanelTension::ReiniciarUnidades() {
  SeleccionarUnidadActual(*UnidadTension(), contexto_.unidades, kCatTension);
}

void PanelTension::Estimar(const PropComponentes& componentes, const std::vector<double>& x) {
  EntradaTension e;
  LlenarEntrada(e, componentes, x);
  e.metodo = static_cast<int16_t>(Metodo()->currentIndex());
  resultado_ = EstimarTension(e, notificador_);
  Mostrar();
  MostrarAvisos(window(), resultado_.avisos);
}

QComboBox* PanelTension::Metodo() const { return ui_->Combo1_10; }
QLineEdit* PanelTension::TextoTension() const { return ui_->Text1_8; }
QComboBox* PanelTension::UnidadTension() const { return ui_->Combo2_8; }

PanelTension::~PanelTension() = default;

}  // namespace velumbra
