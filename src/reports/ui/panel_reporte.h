#pragma once

#include <QWidget>
#include <vector>

#include "reports/paginas_reporte.h"

class QAction;

namespace velumbra {

// The results panel picBoxRes: shows one drawn report page, black on white, at its true
// size on the screen (twips scaled by the logical dpi), repainted from its items whenever
// it is exposed or resized. Its context menu offers "Imprimir reporte..." and "Exportar
// reporte a PDF..."; what they print is the owner's business (it connects the actions). The
// menu key or Shift+F10 opens the menu too; screen readers read the page's rows as texts.
class PanelReporte : public QWidget {
  Q_OBJECT

 public:
  explicit PanelReporte(QWidget* parent = nullptr);

  // Replaces the page shown; an empty list leaves the panel cleared.
  void Mostrar(std::vector<ElementoPagina> elementos);
  const std::vector<ElementoPagina>& Elementos() const { return elementos_; }

  QAction* AccionImprimir() const { return imprimir_; }
  QAction* AccionPdf() const { return pdf_; }

  // Where the page's top left corner sits in the panel.
  static constexpr int kMargen = 12;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;

 private:
  std::vector<ElementoPagina> elementos_;
  QAction* imprimir_;
  QAction* pdf_;
};

}  // namespace velumbra
