#include "widgets/iconos.h"

#include <QPainter>
#include <QSvgRenderer>

// The drawings live in a static library: nothing refers to their registration, so the
// linker would drop it unless it is called.
static void RegistrarDibujos() { Q_INIT_RESOURCE(iconos); }

namespace velumbra {

namespace {

QString Recurso(const QString& nombre) {
  static const bool registrados = (RegistrarDibujos(), true);
  (void)registrados;
  return QStringLiteral(":/velumbra/") + nombre;
}

}  // namespace

QIcon IconoPrograma() { return QIcon(Recurso(QStringLiteral("columna.svg"))); }

QIcon IconoComando(const char* nombreTema, const char* dibujo) {
  const QIcon propio(Recurso(QStringLiteral("iconos/%1.svg").arg(QLatin1String(dibujo))));
  if (nombreTema == nullptr || *nombreTema == '\0') return propio;
  return QIcon::fromTheme(QLatin1String(nombreTema), propio);
}

QPixmap DibujoColumna(const QSize& tamano, qreal escala) {
  QSvgRenderer dibujo(Recurso(QStringLiteral("columna.svg")));
  QSize lado = dibujo.defaultSize();
  lado.scale(tamano, Qt::KeepAspectRatio);
  QPixmap imagen(lado * escala);
  imagen.setDevicePixelRatio(escala);
  imagen.fill(Qt::transparent);
  QPainter pintor(&imagen);
  dibujo.render(&pintor, QRectF(QPointF(0, 0), QSizeF(lado)));
  return imagen;
}

}  // namespace velumbra
