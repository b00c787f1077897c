#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <string>

namespace velumbra {

// What a screen reader announces for each input control of `ventana`, as the accessibility
// interface gives it. Lists "<object name>: empty name" for a control it would announce only by
// its kind, and "<object name>: \"<name>\" also <other>" for a name that a sibling control
// carries too (the user cannot tell them apart). Empty when every control is named.
// Controls inside a combo or number box are parts of it, not controls of their own; the pages
// a stack or tab box does not show are looked at too.
inline QStringList FaltasNombresAccesibles(QWidget* ventana) {
  QStringList faltas;
  QMap<QWidget*, QMap<QString, QString>> porPadre;
  const auto esEntrada = [](QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSlider*>(w) ||
           qobject_cast<QTabBar*>(w);
  };
  for (QWidget* w : ventana->findChildren<QWidget*>()) {
    if (!esEntrada(w) || w->isHidden() || !w->isEnabledTo(ventana)) continue;
    bool parte = false;
    for (QWidget* p = w->parentWidget(); p != nullptr && p != ventana; p = p->parentWidget())
      if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
          qobject_cast<QAbstractItemView*>(p) || qobject_cast<QTabBar*>(p) ||
          p->inherits("QScrollBar") ||
          (p->isHidden() && !p->parentWidget()->inherits("QStackedWidget")))
        parte = true;
    if (parte || w->inherits("QScrollBar") || w->objectName().startsWith(QLatin1String("qt_")))
      continue;
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QString nombre = i != nullptr ? i->text(QAccessible::Name).trimmed() : QString();
    // On this desktop a list box's name is its current entry: the reader names the box by the
    // label it is related to.
    if (qobject_cast<QComboBox*>(w) && w->accessibleName().isEmpty() && i != nullptr) {
      nombre.clear();
      for (const auto& [otra, relacion] : i->relations(QAccessible::Label))
        if (nombre.isEmpty() && otra != nullptr) nombre = otra->text(QAccessible::Name).trimmed();
    } else if (qobject_cast<QComboBox*>(w)) {
      nombre = w->accessibleName();
    }
    const QString id = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName();
    if (nombre.isEmpty()) {
      faltas << id + QStringLiteral(": empty name");
      continue;
    }
    QMap<QString, QString>& hermanos = porPadre[w->parentWidget()];
    if (hermanos.contains(nombre))
      faltas << QStringLiteral("%1: \"%2\" also %3").arg(id, nombre, hermanos.value(nombre));
    else
      hermanos.insert(nombre, id);
  }
  return faltas;
}

}  // namespace velumbra

namespace velumbra {

// The same, as one line for a test's message: empty when every control is named.
inline std::string TextoFaltasNombresAccesibles(QWidget* ventana) {
  return FaltasNombresAccesibles(ventana).join(QStringLiteral("; ")).toStdString();
}

}  // namespace velumbra
