#include "simulation/ui/grafico_inundacion.h"

#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QMouseEvent>

#include "hydraulics/curvas_inundacion.h"
#include "model/texto_numero.h"
#include "widgets/caja_numero.h"

namespace velumbra {

namespace {

QLogValueAxis* EjeLogaritmico(const QString& titulo) {
  auto* eje = new QLogValueAxis;
  eje->setBase(10);
  eje->setTitleText(titulo);
  // A precision is needed for the localized form ("%g" alone gives empty labels there).
  eje->setLabelFormat(QStringLiteral("%.6g"));
  eje->setMinorTickCount(-1);
  return eje;
}

QString Texto(double valor) {
  return QString::fromStdString(FormatoGeneral(valor, Precision::Simple, SeparadorDecimal()));
}

}  // namespace

GraficoInundacion::GraficoInundacion(QWidget* parent)
    // The view owns the chart it is built with; the chart it makes for itself otherwise would
    // be released, never deleted, when another one is set.
    : QChartView(new QChart, parent),
      serie_(new QLineSeries),
      ejeX_(EjeLogaritmico(QStringLiteral("X"))),
      ejeY_(EjeLogaritmico(QStringLiteral("Y"))) {
  setObjectName(QStringLiteral("MSChFl"));
  QChart* grafico = chart();
  // Axis numbers in the user's format ("0,1" under a decimal comma), not the C form.
  grafico->setLocale(QLocale());
  grafico->setLocalizeNumbers(true);
  grafico->legend()->hide();
  grafico->addSeries(serie_);
  grafico->addAxis(ejeX_, Qt::AlignBottom);
  grafico->addAxis(ejeY_, Qt::AlignLeft);
  serie_->attachAxis(ejeX_);
  serie_->attachAxis(ejeY_);
  // No line until a chart correlation is chosen: the axes must not show log of nothing.
  ejeX_->setVisible(false);
  ejeY_->setVisible(false);
  setRenderHint(QPainter::Antialiasing);
  setMouseTracking(true);
  setMinimumSize(280, 240);
}

bool GraficoInundacion::CargarCurvaInundacion(int indice) {
  const auto curva = CurvaInundacionGrafica(indice);
  if (!curva) return false;
  QList<QPointF> puntos;
  puntos.reserve(static_cast<qsizetype>(curva->puntos.size()));
  for (const PuntoCurva& p : curva->puntos) puntos.append(QPointF(p.X, p.Y));
  serie_->replace(puntos);
  // X follows the line; only Y is bounded by the table.
  ejeX_->setRange(puntos.front().x(), puntos.back().x());
  ejeY_->setRange(curva->Ymin, curva->Ymax);
  ejeX_->setVisible(true);
  ejeY_->setVisible(true);
  return true;
}

void GraficoInundacion::mouseMoveEvent(QMouseEvent* evento) {
  QChartView::mouseMoveEvent(evento);
  const QPointF escena = mapToScene(evento->position().toPoint());
  const QPointF enGrafico = chart()->mapFromScene(escena);
  if (serie_->count() == 0 || !chart()->plotArea().contains(enGrafico)) {
    setToolTip(QString());
    return;
  }
  const QPointF valor = chart()->mapToValue(enGrafico, serie_);
  setToolTip(Texto(valor.x()) + QStringLiteral("  -  ") + Texto(valor.y()));
}

}  // namespace velumbra
