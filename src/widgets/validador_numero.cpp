#include "widgets/validador_numero.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "widgets/caja_numero.h"
#include "widgets/cargar_textos_recurso.h"

namespace velumbra {

namespace {

// The locale's own decimal mark when the boxes write another separator in its place (U+066B
// "٫" under ar_EG, where SeparadorDecimal() is the point); empty where they write the mark.
QString MarcaPropia() {
  const QString marca = QLocale().decimalPoint();
  return marca == QString(QLatin1Char(SeparadorDecimal())) ? QString() : marca;
}

}  // namespace

ValidadorNumero::ValidadorNumero(QObject* parent) : QValidator(parent) {
  if (auto* linea = qobject_cast<QLineEdit*>(parent)) linea->installEventFilter(this);
}

bool ValidadorNumero::CaracterAdmitido(QChar c) {
  return QStringLiteral("123456.7890, eE-+").contains(c) || QLocale().decimalPoint() == c;
}

QString ValidadorNumero::TextoCaracterRechazado(QChar c) {
  // The locale's own mark, where it is none of the listed characters, is taken as well.
  const QString marca = MarcaPropia();
  const QString otra = marca.isEmpty() ? QString() : marca + QStringLiteral(", ");
  if (IdiomaInterfaz() == Idioma::Ingles)
    return QStringLiteral(
               "\"%1\" is not accepted in a number: only digits, point, comma, %2space, "
               "e, E, + and -.")
        .arg(c)
        .arg(otra);
  return QStringLiteral(
             "\"%1\" no se admite en un número: solo cifras, punto, coma, %2espacio, "
             "e, E, + y -.")
      .arg(c)
      .arg(otra);
}

namespace {

// A note under the box, inside its window (a tool tip would close with the key's release):
// it goes with the next change of the box's text, when the box is left, or after a few
// seconds.
class AvisoTeclado : public QLabel {
 public:
  explicit AvisoTeclado(QWidget* ventana) : QLabel(ventana) {
    setObjectName(QStringLiteral("lblAvisoTeclado"));
    setAccessibleName(QStringLiteral("Aviso de teclado"));
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(2);
  }

  void Mostrar(QWidget* caja, const QString& texto) {
    if (caja_ != caja) {
      if (caja_) {
        caja_->removeEventFilter(this);
        caja_->disconnect(this);
      }
      caja_ = caja;
      caja->installEventFilter(this);
      if (auto* linea = qobject_cast<QLineEdit*>(caja))
        connect(linea, &QLineEdit::textChanged, this, &QWidget::hide);
    }
    setText(texto);
    Colocar(caja);
    show();
    raise();
    QTimer::singleShot(5000, this, [this, texto] {
      if (text() == texto) hide();
    });
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == caja_ && evento->type() == QEvent::FocusOut) hide();
    return false;
  }

 private:
  // Under the box, whole inside the window: one line where the window has room for it, else
  // wrapped to the window's width; moved left so that its right edge stays in, and above the
  // box where the window ends below it.
  void Colocar(QWidget* caja) {
    constexpr int kMargen = 4;
    const QWidget* ventana = window();
    // The one line's size, as the label lays it out unwrapped; wrapped only where it must be.
    setWordWrap(false);
    const QSize linea = sizeHint();
    const int disponible = std::max(1, ventana->width() - 2 * kMargen);
    if (linea.width() <= disponible) {
      resize(linea);
    } else {
      setWordWrap(true);
      resize(disponible, heightForWidth(disponible));
    }
    const QPoint bajo = caja->mapTo(ventana, QPoint(0, caja->height()));
    const int x = std::max(kMargen, std::min(bajo.x(), ventana->width() - kMargen - width()));
    int y = bajo.y();
    if (y + height() > ventana->height())
      y = std::max(0, caja->mapTo(ventana, QPoint(0, 0)).y() - height());
    move(x, y);
  }

  QPointer<QWidget> caja_;
};

void Avisar(QWidget* caja, const QString& texto) {
  QWidget* ventana = caja->window();
  auto* aviso = ventana->findChild<AvisoTeclado*>(QStringLiteral("lblAvisoTeclado"),
                                                  Qt::FindDirectChildrenOnly);
  if (aviso == nullptr) aviso = new AvisoTeclado(ventana);
  aviso->Mostrar(caja, texto);
}

}  // namespace

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
  auto* caja = qobject_cast<QWidget*>(parent());
  // The locale's own mark is read as the separator the boxes write and the reader takes.
  if (const QString marca = MarcaPropia(); !marca.isEmpty())
    texto.replace(marca, QString(QLatin1Char(SeparadorDecimal())));
  for (const QChar c : texto) {
    if (CaracterAdmitido(c)) continue;
    // Told where the user types, once the box has put back what it held (which changes its
    // text, and would close the note at once).
    if (caja && caja->isVisible()) {
      QApplication::beep();
      QTimer::singleShot(0, caja,
                         [caja, aviso = TextoCaracterRechazado(c)] { Avisar(caja, aviso); });
    }
    return Invalid;
  }
  // Acceptable even when malformed, so that leaving the box runs its own check and message.
  return Acceptable;
}

bool ValidadorNumero::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() != QEvent::KeyPress) return false;
  const auto* tecla = static_cast<QKeyEvent*>(evento);
  if (!(tecla->modifiers() & Qt::KeypadModifier) ||
      (tecla->key() != Qt::Key_Period && tecla->key() != Qt::Key_Comma))
    return false;
  auto* linea = qobject_cast<QLineEdit*>(objeto);
  if (!linea || linea->isReadOnly()) return false;
  linea->insert(QString(QLatin1Char(SeparadorDecimal())));
  return true;
}

}  // namespace velumbra
