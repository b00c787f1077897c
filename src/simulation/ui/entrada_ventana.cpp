#include "simulation/ui/entrada_ventana.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "simulation/ui/grilla_composicion.h"
#include "simulation/ui/pagina_correlaciones.h"
#include "simulation/ui/pagina_diseno.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "widgets/caja_numero.h"

namespace velumbra {

EntradaCaso LeerEntrada(const PaginaDiseno& diseno, const PanelesCorriente& corrientes,
                        const PaginaCorrelaciones& correlaciones, const ModeloCaso& caso) {
  EntradaCaso e;
  for (int s = 0; s < kNumCorrientes; ++s) {
    const PanelCorriente& panel = *corrientes.Panel(s);
    for (int q = 0; q < kNumDatosCorriente; ++q) {
      e.Dato(q, s) = panel.Dato(q)->text().toStdString();
      e.Retenido(q, s) = panel.Dato(q)->Retenido();
    }
    e.cmbFB[s] = panel.BaseFlujo()->currentIndex();
    e.chkEstimar[s] = panel.Estimar()->isChecked();
    e.Composicion[s] = caso.Composicion[s];
    e.retenidoComposicion[s] = GrillaComposicion::Retenidas(*panel.Composicion());
  }
  for (int k = 0; k < 3; ++k) {
    e.TxtDis[k] = diseno.Caja(k)->text().toStdString();
    e.retenidoDis[k] = diseno.Caja(k)->Retenido();
  }
  e.ModoCalculo = diseno.ModoCalculo();
  e.CriterioDiseno = diseno.CriterioDiseno();
  e.separador = SeparadorDecimal();
  const auto seleccion = correlaciones.Seleccion();
  std::copy(seleccion.begin(), seleccion.end(), e.CmbCorrelacion.begin());
  return e;
}

}  // namespace velumbra
