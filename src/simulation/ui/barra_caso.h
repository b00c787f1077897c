#pragma once

#include <QString>
#include <QToolBar>

class QAction;

namespace velumbra {

// The case window's toolbar Toolbar1: seven buttons named by their keys "tarlo", "Proyecto",
// "Unidades", "Empaques", "Sustancias", "Simulacion", "Reportes", with their tool tips.
class BarraCaso : public QToolBar {
  Q_OBJECT

 public:
  explicit BarraCaso(QWidget* parent = nullptr);

  // A button by its key; nullptr for an unknown key.
  QAction* Boton(const QString& clave) const;

 Q_SIGNALS:
  // The button of `clave` was clicked.
  void BotonPulsado(const QString& clave);
};

}  // namespace velumbra
