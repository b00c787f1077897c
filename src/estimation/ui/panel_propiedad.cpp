#include "estimation/ui/panel_propiedad.h"

#include <QTabWidget>

#include "app/contexto_aplicacion.h"
#include "widgets/caja_unidad.h"

namespace velumbra {

PanelPropiedad::PanelPropiedad(ContextoAplicacion& contexto, Notificador& notificador,
                               QWidget* parent)
    : QWidget(parent), contexto_(contexto), notificador_(notificador) {}

void PanelPropiedad::Preparar(QTabWidget& pestanas, CajaNumero* temperatura,
                              QComboBox* unidadTemperatura, CajaNumero* presion,
                              QComboBox* unidadPresion) {
  pestanas_ = &pestanas;
  const TablasUnidades& u = contexto_.unidades;
  temperatura_ = new CajaUnidad(temperatura, unidadTemperatura, nullptr, u,
                                CajaUnidad::Magnitud::Temperatura, this);
  presion_ =
      new CajaUnidad(presion, unidadPresion, nullptr, u, CajaUnidad::Magnitud::Presion, this);
  connect(pestanas_, &QTabWidget::currentChanged, this, [this](int indice) {
    if (indice == 1) Q_EMIT ResultadosPedidos();
  });
}

bool PanelPropiedad::ComprobarCondiciones() {
  return temperatura_->Comprobar() && presion_->Comprobar();
}

void PanelPropiedad::LlenarEntrada(EntradaEstimacion& entrada, const PropComponentes& componentes,
                                   const std::vector<double>& x) const {
  entrada.componentes = componentes;
  entrada.x = x;
  entrada.T = temperatura_->ValorInterno();
  entrada.P = presion_->ValorInterno();
}

}  // namespace velumbra
