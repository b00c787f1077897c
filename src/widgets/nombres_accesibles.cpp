#include "widgets/nombres_accesibles.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace velumbra {

namespace {

// Controls a user types into or picks from; buttons and check boxes carry their own captions.
bool SinNombre(const QWidget* w) {
  return w != nullptr && !qobject_cast<const QLabel*>(w) &&
         !qobject_cast<const QAbstractButton*>(w) && w->accessibleName().isEmpty() &&
         w->focusPolicy() != Qt::NoFocus;
}

QString Rotulo(const QLabel& etiqueta) {
  QString texto = etiqueta.text();
  texto.remove(u'&');
  texto = texto.simplified();
  if (texto.endsWith(u':')) texto.chop(1);
  return texto.trimmed();
}

void EnForma(QFormLayout& forma) {
  for (int fila = 0; fila < forma.rowCount(); ++fila) {
    QLayoutItem* r = forma.itemAt(fila, QFormLayout::LabelRole);
    QLayoutItem* c = forma.itemAt(fila, QFormLayout::FieldRole);
    auto* etiqueta = r != nullptr ? qobject_cast<QLabel*>(r->widget()) : nullptr;
    QWidget* control = c != nullptr ? c->widget() : nullptr;
    if (etiqueta != nullptr && etiqueta->buddy() == nullptr && SinNombre(control))
      etiqueta->setBuddy(control);
  }
}

void EnGrilla(QGridLayout& grilla) {
  // A cell holds a control, or a small layout around one (a unit list with its spacing).
  const auto en = [&grilla](int f, int c) -> QWidget* {
    QLayoutItem* i = grilla.itemAtPosition(f, c);
    if (i == nullptr) return nullptr;
    if (i->widget() != nullptr) return i->widget();
    if (QLayout* d = i->layout())
      for (int k = 0; k < d->count(); ++k)
        if (QWidget* w = d->itemAt(k)->widget(); w != nullptr && w->focusPolicy() != Qt::NoFocus)
          return w;
    return nullptr;
  };
  for (int f = 0; f < grilla.rowCount(); ++f)
    for (int c = 0; c + 1 < grilla.columnCount(); ++c) {
      auto* etiqueta = qobject_cast<QLabel*>(en(f, c));
      QWidget* control = en(f, c + 1);
      if (etiqueta == nullptr || control == nullptr || Rotulo(*etiqueta).isEmpty()) continue;
      if (etiqueta->buddy() == nullptr && SinNombre(control)) etiqueta->setBuddy(control);
      if (etiqueta->buddy() != control) continue;
      QWidget* unidad = c + 2 < grilla.columnCount() ? en(f, c + 2) : nullptr;
      if (SinNombre(unidad)) unidad->setAccessibleName(Rotulo(*etiqueta) + QStringLiteral(", unidad"));
    }
}

}  // namespace

void NombrarPorEtiquetas(QWidget& ventana) {
  QList<QLayout*> disposiciones = ventana.findChildren<QLayout*>();
  if (ventana.layout() != nullptr && !disposiciones.contains(ventana.layout()))
    disposiciones << ventana.layout();
  for (QLayout* d : disposiciones) {
    if (auto* forma = qobject_cast<QFormLayout*>(d)) EnForma(*forma);
    if (auto* grilla = qobject_cast<QGridLayout*>(d)) EnGrilla(*grilla);
  }
}

}  // namespace velumbra
