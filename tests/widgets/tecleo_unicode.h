#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace velumbra::prueba {

// Types `texto` as a keyboard of its language does: one key press per character (a
// surrogate pair is one), the key code the character's code point and the event's text the
// character. QTest::keyClicks passes Latin-1 only ("ğ" would arrive as a NUL).
inline void TeclearUnicode(QWidget* control, const QString& texto) {
  for (qsizetype i = 0; i < texto.size(); ++i) {
    const qsizetype largo = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
    const QString caracter = texto.mid(i, largo);
    const char32_t codigo = caracter.toUcs4().value(0);
    QTest::sendKeyEvent(QTest::Click, control, static_cast<Qt::Key>(QChar::toUpper(codigo)),
                        caracter, Qt::NoModifier);
    i += largo - 1;
  }
}

// Hands `texto` to `control` as an input method commits what the user composed (Chinese,
// an emoji picker): one event with the whole text.
inline void ComponerTexto(QWidget* control, const QString& texto) {
  QInputMethodEvent evento;
  evento.setCommitString(texto);
  QCoreApplication::sendEvent(control, &evento);
}

}  // namespace velumbra::prueba
