#include "widgets/nombres_accesibles.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

namespace velumbra {

namespace {

// Controls a user types into or picks from; buttons and check boxes carry their own captions.
bool SinNombre(const QWidget* w) {
  return w != nullptr && !qobject_cast<const QLabel*>(w) &&
         !qobject_cast<const QAbstractButton*>(w) && w->accessibleName().isEmpty() &&
         w->focusPolicy() != Qt::NoFocus;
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

QString Rotulo(const QLabel& etiqueta) {
  QString texto = etiqueta.text();
  texto.remove(u'&');
  texto = texto.simplified();
  if (texto.endsWith(u':')) texto.chop(1);
  return texto.trimmed();
}

void NombrarPorEtiquetas(QWidget& ventana) {
  QList<QLayout*> disposiciones = ventana.findChildren<QLayout*>();
  if (ventana.layout() != nullptr && !disposiciones.contains(ventana.layout()))
    disposiciones << ventana.layout();
  for (QLayout* d : disposiciones) {
    if (auto* forma = qobject_cast<QFormLayout*>(d)) EnForma(*forma);
    if (auto* grilla = qobject_cast<QGridLayout*>(d)) EnGrilla(*grilla);
  }
}

namespace {

QString SinMnemonico(QString texto) { return texto.remove(u'&').simplified(); }

void NombrarFilas(QTableWidget& tabla, int desde, int hasta) {
  QAbstractItemModel* modelo = tabla.model();
  // Names are no data the window's code reads: nothing is told of them.
  const QSignalBlocker bloqueo(modelo);
  const bool encabezadoFilas = !tabla.verticalHeader()->isHidden();
  for (int f = std::max(desde, 0); f <= hasta && f < tabla.rowCount(); ++f) {
    QString fila = encabezadoFilas
                       ? SinMnemonico(modelo->headerData(f, Qt::Vertical).toString())
                       : (tabla.item(f, 0) != nullptr ? tabla.item(f, 0)->text().simplified()
                                                      : QString());
    for (int c = encabezadoFilas ? 0 : 1; c < tabla.columnCount(); ++c) {
      QTableWidgetItem* celda = tabla.item(f, c);
      if (celda == nullptr) continue;
      QStringList partes;
      if (!fila.isEmpty()) partes << fila;
      const QString columna = SinMnemonico(modelo->headerData(c, Qt::Horizontal).toString());
      if (!columna.isEmpty()) partes << columna;
      if (!celda->text().isEmpty()) partes << celda->text();
      celda->setData(Qt::AccessibleTextRole, partes.join(QStringLiteral(", ")));
    }
  }
}

}  // namespace

void NombrarCeldas(QTableWidget& tabla) {
  QAbstractItemModel* modelo = tabla.model();
  QTableWidget* t = &tabla;
  // The connections live as long as the vertical header: a table being destroyed deletes its
  // headers before its model, and the model empties itself on the way out, which must not
  // name the rows of a table already half gone.
  QObject* vida = tabla.verticalHeader();
  const auto todas = [t] { NombrarFilas(*t, 0, t->rowCount() - 1); };
  QObject::connect(modelo, &QAbstractItemModel::dataChanged, vida,
                   [t](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                     if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                       NombrarFilas(*t, a.row(), b.row());
                   });
  QObject::connect(modelo, &QAbstractItemModel::headerDataChanged, vida, todas);
  QObject::connect(modelo, &QAbstractItemModel::rowsInserted, vida, todas);
  QObject::connect(modelo, &QAbstractItemModel::columnsInserted, vida, todas);
  QObject::connect(modelo, &QAbstractItemModel::modelReset, vida, todas);
  QObject::connect(modelo, &QAbstractItemModel::layoutChanged, vida, todas);
  todas();
}

QString NombreCelda(const QModelIndex& indice) {
  const QAbstractItemModel* modelo = indice.model();
  if (modelo == nullptr) return {};
  const QString columna =
      SinMnemonico(modelo->headerData(indice.column(), Qt::Horizontal).toString());
  const QString fila =
      modelo->index(indice.row(), 0, indice.parent()).data().toString().simplified();
  if (columna.isEmpty() || fila.isEmpty()) return columna + fila;
  return columna + QStringLiteral(" de ") + fila;
}

}  // namespace velumbra
