#include "reports/ui/panel_reporte_accesible.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <vector>

#include "reports/paginas_reporte.h"
#include "reports/ui/panel_reporte.h"

namespace velumbra {

namespace {

QStringList Filas(const PanelReporte* panel) {
  QStringList filas;
  if (panel == nullptr) return filas;
  for (const std::string& f : FilasTextoPagina(panel->Elementos()))
    filas << QString::fromStdString(f);
  return filas;
}

class PanelAccesible;

// One row of the page: a read-only text inside the panel, read afresh from the page shown.
class FilaAccesible : public QAccessibleInterface {
 public:
  FilaAccesible(PanelAccesible& panel, int fila) : panel_(panel), fila_(fila) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::StaticText; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.readOnly = true;
    return s;
  }

 private:
  PanelAccesible& panel_;
  int fila_;
};

class PanelAccesible : public QAccessibleWidget {
 public:
  explicit PanelAccesible(PanelReporte* panel)
      : QAccessibleWidget(panel, QAccessible::Document), panel_(panel) {}
  ~PanelAccesible() override {
    for (QAccessible::Id id : filas_) QAccessible::deleteAccessibleInterface(id);
  }

  const PanelReporte* Panel() const { return panel_; }
  QStringList Textos() const { return Filas(panel_); }

  int childCount() const override { return static_cast<int>(Textos().size()); }
  QAccessibleInterface* child(int i) const override {
    if (i < 0 || i >= childCount()) return nullptr;
    // Made once per row position and kept: the cache hands out the same object each time.
    while (static_cast<int>(filas_.size()) <= i) {
      auto* fila = new FilaAccesible(const_cast<PanelAccesible&>(*this),
                                     static_cast<int>(filas_.size()));
      filas_.push_back(QAccessible::registerAccessibleInterface(fila));
    }
    return QAccessible::accessibleInterface(filas_[static_cast<std::size_t>(i)]);
  }
  int indexOfChild(const QAccessibleInterface* hijo) const override {
    for (std::size_t i = 0; i < filas_.size(); ++i)
      if (QAccessible::accessibleInterface(filas_[i]) == hijo && static_cast<int>(i) < childCount())
        return static_cast<int>(i);
    return -1;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
      return QStringLiteral("Reporte");
    return QAccessibleWidget::text(t);
  }

 private:
  QPointer<PanelReporte> panel_;
  mutable std::vector<QAccessible::Id> filas_;
};

bool FilaAccesible::isValid() const {
  return panel_.Panel() != nullptr && fila_ < panel_.childCount();
}
QWindow* FilaAccesible::window() const { return panel_.window(); }
QAccessibleInterface* FilaAccesible::parent() const { return &panel_; }
QString FilaAccesible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name && t != QAccessible::Value) return {};
  const QStringList filas = panel_.Textos();
  return fila_ < filas.size() ? filas[fila_] : QString();
}
// The panel's whole face: rows are read, not pointed at.
QRect FilaAccesible::rect() const { return panel_.rect(); }

QAccessibleInterface* Fabrica(const QString& clase, QObject* objeto) {
  if (clase == QLatin1String("velumbra::PanelReporte"))
    if (auto* panel = qobject_cast<PanelReporte*>(objeto)) return new PanelAccesible(panel);
  return nullptr;
}

}  // namespace

void InstalarAccesibilidadPanelReporte() {
  static const bool instalada = [] {
    QAccessible::installFactory(&Fabrica);
    return true;
  }();
  (void)instalada;
}

}  // namespace velumbra
