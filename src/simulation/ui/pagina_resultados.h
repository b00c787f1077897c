#pragma once

#include <QWidget>

#include "app/contexto_aplicacion.h"

class QGridLayout;
class QTabBar;

namespace velumbra {

// The results page of the case window (picBox_3): the tabs TabStrip2 "Corrientes de
// Proceso", "Lecho Empacado", "Hidráulica" above the results area picBoxRes, which shows the
// chosen page of what the last run left in the case, in the configured units.
class PaginaResultados : public QWidget {
  Q_OBJECT

 public:
  explicit PaginaResultados(const ContextoAplicacion& contexto, QWidget* parent = nullptr);

  // Shows page `pagina` (1 to 3) of the case's results and selects its tab; any other page
  // leaves the area empty.
  void ImprimirReporte(int pagina);
  QTabBar* Pestanas() const { return pestanas_; }

 private:
  void Vaciar();

  const ContextoAplicacion& contexto_;
  QTabBar* pestanas_;
  QWidget* area_;
  QGridLayout* rejilla_;
};

}  // namespace velumbra
