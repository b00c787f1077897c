#pragma once

#include <QWidget>
#include <vector>

#include "estimation/resultado_estimacion.h"
#include "model/componentes.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace velumbra {

class CajaNumero;
class CajaUnidad;
class Notificador;
struct ContextoAplicacion;

// What the four property panels of the estimation window share: a tab strip whose results tab
// starts the estimate, the panel's temperature and pressure, the result unit lists that
// re-show the kept result, and the estimate itself (fill the core input, call core, show).
class PanelPropiedad : public QWidget {
  Q_OBJECT

 public:
  PanelPropiedad(ContextoAplicacion& contexto, Notificador& notificador, QWidget* parent);

  QTabWidget& Pestanas() const { return *pestanas_; }
  CajaUnidad& Temperatura() const { return *temperatura_; }
  CajaUnidad& Presion() const { return *presion_; }

  // The results tab's first step: the result unit lists back on the current units, which
  // re-shows the kept result in them.
  virtual void ReiniciarUnidades() = 0;
  // Estimates with the given components and mole fractions and the panel's conditions and
  // methods, then shows the result and its notices.
  virtual void Estimar(const PropComponentes& componentes, const std::vector<double>& x) = 0;

  // Accepts what the condition boxes hold (message 1149 for text that is not a number) and
  // converts a number still in another unit.
  bool ComprobarCondiciones();

 Q_SIGNALS:
  // The user chose the results tab.
  void ResultadosPedidos();

 protected:
  // Called by the panel once its form is set up: the strip, and the temperature and pressure
  // boxes with their unit lists.
  void Preparar(QTabWidget& pestanas, CajaNumero* temperatura, QComboBox* unidadTemperatura,
                CajaNumero* presion, QComboBox* unidadPresion);
  // The input every estimate shares: components, x, T in K and P in bar.
  void LlenarEntrada(EntradaEstimacion& entrada, const PropComponentes& componentes,
                     const std::vector<double>& x) const;

  ContextoAplicacion& contexto_;
  Notificador& notificador_;

 private:
  QTabWidget* pestanas_ = nullptr;
  CajaUnidad* temperatura_ = nullptr;
  CajaUnidad* presion_ = nullptr;
};

}  // namespace velumbra
