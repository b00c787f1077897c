#pragma once

#include <QWidget>

#include "app/contexto_aplicacion.h"

class QTabBar;

namespace velumbra {

class PanelReporte;

// The results page of the case window (picBox_3): the tabs TabStrip2 "Corrientes de
// Proceso", "Lecho Empacado", "Hidráulica" above the results panel picBoxRes, which draws
// the chosen report page of what the last run left in the case, in the configured units.
// The panel's context menu prints the three pages or exports them to PDF.
class PaginaResultados : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaResultados(const ContextoAplicacion& contexto, QWidget* parent = nullptr);

  // Draws report page `pagina` (1 to 3) of the case and selects its tab; any other page
  // leaves the panel cleared.
  void ImprimirReporte(int pagina);
  QTabBar* Pestanas() const { return pestanas_; }
  PanelReporte* Panel() const { return panel_; }

 private:
  const ContextoAplicacion& contexto_;
  QTabBar* pestanas_;
  PanelReporte* panel_;
};

}  // namespace velumbra
