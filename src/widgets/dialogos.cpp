#include "widgets/dialogos.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "widgets/escritorio.h"

namespace velumbra {

namespace {

// The messages break their lines with a carriage return, which a label does not show.
QString SaltosDeLinea(QString texto) {
  texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return texto;
}

// A box with no owner is shown before the program has a window (start-up): nothing of the
// program keeps it in view, so it stays above other programs' windows and takes the keyboard
// focus when it comes up. A window that appears on its own in its first moments (another
// instance finishing its start) does not keep the focus from it; later the focus is the
// user's to move, and the window manager refuses a focus the user just gave elsewhere.
class FocoSinPropietario : public QObject {
 public:
  explicit FocoSinPropietario(QWidget& caja) : QObject(&caja), caja_(caja) {
    caja.setWindowFlag(Qt::WindowStaysOnTopHint);
    caja.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::Show) {
      mostrada_.start();
      Activar();
    } else if (evento->type() == QEvent::WindowDeactivate && caja_.isVisible() &&
               mostrada_.isValid() && mostrada_.elapsed() < kPrimerosMomentosMs) {
      Activar();
    }
    return false;
  }

 private:
  static constexpr qint64 kPrimerosMomentosMs = 3000;
  // After the event that asked for it: a window is activated once it is shown, and the
  // deactivation is over.
  void Activar() {
    QTimer::singleShot(0, &caja_, [this] {
      if (!caja_.isVisible()) return;
      caja_.raise();
      caja_.activateWindow();
    });
  }
  QWidget& caja_;
  QElapsedTimer mostrada_;
};

class DialogosQt : public Dialogos {
 public:
  QMessageBox::StandardButton Mostrar(QWidget* propietario, const Caja& caja) override {
    QMessageBox caja_(caja.icono, caja.titulo, SaltosDeLinea(caja.texto), caja.botones,
                      propietario);
    if (caja.porDefecto != QMessageBox::NoButton) caja_.setDefaultButton(caja.porDefecto);
    // A path or an address named in a box can be copied from it.
    caja_.setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (propietario == nullptr) new FocoSinPropietario(caja_);
    const int respuesta = caja_.exec();
    return static_cast<QMessageBox::StandardButton>(respuesta);
  }

  QString ElegirArchivo(QWidget* propietario, const EleccionArchivo& e) override {
    switch (e.modo) {
      case EleccionArchivo::Modo::Abrir:
        return QFileDialog::getOpenFileName(propietario, e.titulo, e.ruta, e.filtro);
      case EleccionArchivo::Modo::Guardar: {
        QFileDialog dialogo(propietario, e.titulo, e.ruta, e.filtro);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        dialogo.setFileMode(QFileDialog::AnyFile);
        dialogo.setDefaultSuffix(e.sufijo);
        return dialogo.exec() == QDialog::Accepted ? dialogo.selectedFiles().value(0) : QString();
      }
      case EleccionArchivo::Modo::Carpeta:
        return QFileDialog::getExistingDirectory(propietario, e.titulo, e.ruta);
    }
    return {};
  }

  bool ElegirImpresora(QWidget* propietario, QPrinter& impresora) override {
    QPrintDialog dialogo(&impresora, propietario);
    return dialogo.exec() == QDialog::Accepted;
  }

  bool ConfigurarPagina(QWidget* propietario, QPrinter& impresora, const QString& titulo) override {
    QPageSetupDialog dialogo(&impresora, propietario);
    dialogo.setWindowTitle(titulo);
    return dialogo.exec() == QDialog::Accepted;
  }

  bool AbrirConPrograma(const QString& archivo, std::function<void()> siFallaLuego) override {
    return EntregarAlEscritorio(QUrl::fromLocalFile(archivo), std::move(siFallaLuego));
  }
};

DialogosQt& DialogosDelPrograma() {
  static DialogosQt qt;
  return qt;
}

Dialogos* instalados = nullptr;

}  // namespace

Dialogos& DialogosActuales() { return instalados != nullptr ? *instalados : DialogosDelPrograma(); }

Dialogos* InstalarDialogos(Dialogos* dialogos) {
  Dialogos* anteriores = instalados;
  instalados = dialogos;
  return anteriores;
}

void Informar(QWidget* propietario, const QString& texto, const QString& titulo,
              QMessageBox::Icon icono) {
  DialogosActuales().Mostrar(propietario,
                             Caja{texto, titulo, icono, QMessageBox::Ok, QMessageBox::Ok});
}

std::function<void()> InformarLuego(QWidget* ventana, const QString& texto,
                                    const QString& titulo) {
  const QPointer<QWidget> pedida(ventana);
  const QPointer<QWidget> principal(ventana != nullptr ? ventana->window() : nullptr);
  return [pedida, principal, texto, titulo] {
    QWidget* dueno = pedida && pedida->isVisible()         ? pedida.data()
                     : principal && principal->isVisible() ? principal.data()
                                                           : nullptr;
    Informar(dueno, texto, titulo);
  };
}

QMessageBox::StandardButton Preguntar(QWidget* propietario, const QString& texto,
                                      const QString& titulo, QMessageBox::StandardButtons botones,
                                      QMessageBox::StandardButton porDefecto,
                                      QMessageBox::Icon icono) {
  return DialogosActuales().Mostrar(propietario, Caja{texto, titulo, icono, botones, porDefecto});
}

QString ElegirArchivo(QWidget* propietario, const EleccionArchivo& eleccion) {
  return DialogosActuales().ElegirArchivo(propietario, eleccion);
}

bool ElegirImpresora(QWidget* propietario, QPrinter& impresora) {
  return DialogosActuales().ElegirImpresora(propietario, impresora);
}

bool ConfigurarPagina(QWidget* propietario, QPrinter& impresora, const QString& titulo) {
  return DialogosActuales().ConfigurarPagina(propietario, impresora, titulo);
}

bool AbrirConPrograma(const QString& archivo, std::function<void()> siFallaLuego) {
  return DialogosActuales().AbrirConPrograma(archivo, std::move(siFallaLuego));
}

}  // namespace velumbra
