#include "widgets/colocacion.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace velumbra {

namespace {

// Height of the strip at the top of a window by which the user drags it.
constexpr int kFranjaTitulo = 24;

qint64 Superficie(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

// Part of `r` on the screens (the screens do not overlap).
qint64 SuperficieVisible(const QRect& r, const QList<QRect>& areas) {
  qint64 total = 0;
  for (const QRect& a : areas) total += Superficie(r.intersected(a));
  return total;
}

}  // namespace

QRect AjustarAPantallas(const QRect& ventana, const QList<QRect>& areas) {
  if (areas.isEmpty()) return ventana;

  const QRect franja(ventana.topLeft(),
                     QSize(ventana.width(), std::min(kFranjaTitulo, ventana.height())));
  const bool visible = 2 * SuperficieVisible(ventana, areas) >= Superficie(ventana);
  const bool alcanzable = SuperficieVisible(franja, areas) > 0;
  bool cabe = false;
  for (const QRect& a : areas)
    cabe = cabe || (ventana.width() <= a.width() && ventana.height() <= a.height());
  if (visible && alcanzable && cabe) return ventana;

  QRect destino = areas.front();
  qint64 mayor = 0;
  for (const QRect& a : areas) {
    const qint64 s = Superficie(ventana.intersected(a));
    if (s > mayor) {
      mayor = s;
      destino = a;
    }
  }
  QRect ajustada(ventana.topLeft(), ventana.size().boundedTo(destino.size()));
  ajustada.moveLeft(
      std::clamp(ajustada.left(), destino.left(), destino.right() - ajustada.width() + 1));
  ajustada.moveTop(
      std::clamp(ajustada.top(), destino.top(), destino.bottom() - ajustada.height() + 1));
  return ajustada;
}

QRect ColocacionPrimerInicio(const QRect& area) {
  const QSize tamano = QSize(std::max(area.width() * 4 / 5, 1024), std::max(area.height() * 4 / 5, 700))
                           .boundedTo(area.size());
  return {area.left() + (area.width() - tamano.width()) / 2,
          area.top() + (area.height() - tamano.height()) / 2, tamano.width(), tamano.height()};
}

QRect MeterEnArea(const QRect& marco, const QRect& area) {
  QRect r = marco;
  if (r.width() <= area.width())
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
  if (r.height() <= area.height())
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
  return r;
}

QRect CentradaSobre(const QSize& tamano, const QRect& propietario, const QRect& area) {
  QRect r(QPoint(0, 0), tamano);
  r.moveCenter(propietario.center());
  return MeterEnArea(r, area);
}

QRect MarcoEstimado(const QWidget& ventana, const QWidget& referencia) {
  if (ventana.isVisible()) return ventana.frameGeometry();
  QMargins margenes(0, ventana.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &ventana),
                    0, 0);
  if (referencia.isVisible() && referencia.isWindow()) {
    const QRect marco = referencia.frameGeometry();
    const QRect interior = referencia.geometry();
    const QMargins suyos(interior.left() - marco.left(), interior.top() - marco.top(),
                         marco.right() - interior.right(), marco.bottom() - interior.bottom());
    if (!suyos.isNull()) margenes = suyos;
  }
  // A window not yet shown is moved by its frame's top left corner.
  return {ventana.pos(), ventana.size().grownBy(margenes)};
}

void CentrarSobre(QWidget& ventana, const QWidget& propietario) {
  const QScreen* pantalla = propietario.screen();
  if (pantalla == nullptr) return;
  const QWidget& marco = *propietario.window();
  ventana.move(CentradaSobre(MarcoEstimado(ventana, marco).size(), marco.frameGeometry(),
                             pantalla->availableGeometry())
                   .topLeft());
}

QList<QRect> AreasDePantallas() {
  QList<QRect> areas;
  const QScreen* primaria = QGuiApplication::primaryScreen();
  if (primaria != nullptr) areas.append(primaria->availableGeometry());
  for (const QScreen* s : QGuiApplication::screens())
    if (s != primaria) areas.append(s->availableGeometry());
  return areas;
}

void CentrarEnPantalla(QWidget& ventana, const QScreen* pantalla) {
  if (pantalla == nullptr) pantalla = QGuiApplication::primaryScreen();
  if (pantalla == nullptr) return;
  QRect marco = ventana.frameGeometry();
  marco.moveCenter(pantalla->availableGeometry().center());
  ventana.move(marco.topLeft());
}

}  // namespace velumbra
