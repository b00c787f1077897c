#include "frame/frm_ayuda.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "widgets/ayuda.h"
#include "widgets/colocacion.h"
#include "widgets/tecla_escape.h"
#include "widgets/ventana_propia.h"

namespace velumbra {

namespace {

QPointer<frmAyuda> instancia;

}  // namespace

frmAyuda::frmAyuda(const QString& carpeta, QWidget* parent)
    : QWidget(parent, parent != nullptr ? kVentanaDePropietario : Qt::WindowFlags(Qt::Window)),
      carpeta_(carpeta),
      navegador_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("frmAyuda"));
  setWindowTitle(QStringLiteral("Ayuda de Velumbra"));
  setAttribute(Qt::WA_DeleteOnClose);
  navegador_->setObjectName(QStringLiteral("brwAyuda"));
  navegador_->setSearchPaths({carpeta_});
  // Links to the web leave for the desktop's browser; pages of the help stay here.
  navegador_->setOpenExternalLinks(true);
  auto* capas = new QVBoxLayout(this);
  capas->setContentsMargins(0, 0, 0, 0);
  capas->addWidget(navegador_);
  resize(720, 560);
  CancelarConEscape(*this);
}

void frmAyuda::MostrarPagina(const QString& pagina) {
  pagina_ = pagina;
  const QString archivo = QDir(carpeta_).filePath(pagina + QStringLiteral(".html"));
  if (QFileInfo(archivo).isFile()) {
    navegador_->setSource(QUrl::fromLocalFile(archivo));
  } else {
    navegador_->setHtml(QStringLiteral("<h3>Ayuda de Velumbra</h3><p>No se encuentra la página "
                                       "de ayuda «%1» en %2.</p>")
                            .arg(pagina.toHtmlEscaped(), carpeta_.toHtmlEscaped()));
  }
}

namespace {

// The help window moved to another owner where it is, as it was shown.
void CambiarPropietario(QWidget& ayuda, QWidget* propietario) {
  const QRect lugar = ayuda.geometry();
  const bool visible = ayuda.isVisible();
  ayuda.setParent(propietario, ayuda.windowFlags());
  ayuda.setGeometry(lugar);
  if (visible) ayuda.show();
}

// Gives the help window back to the main window when the modal dialog that owns it closes.
class DevolverAyuda : public QObject {
 public:
  DevolverAyuda(QWidget& dialogo, QPointer<QWidget> dueno) : QObject(&dialogo), dueno_(dueno) {
    dialogo.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::Hide || objeto != parent()) return false;
    if (!instancia.isNull() && instancia->parentWidget() == parent())
      CambiarPropietario(*instancia, dueno_);
    deleteLater();
    return false;
  }

 private:
  QPointer<QWidget> dueno_;
};

}  // namespace

void InstalarVentanaAyuda(const QString& carpeta, QWidget* propietario) {
  QPointer<QWidget> dueno = propietario;
  InstalarAyuda([carpeta, dueno](QWidget*, const QString& pagina) {
    if (instancia.isNull()) {
      instancia = new frmAyuda(carpeta, dueno);
      if (dueno) CentrarSobre(*instancia, *dueno);
    }
    // A modal dialog (the start dialog, the options) blocks every window but its own: the help
    // it asks for belongs to it while it is up, and goes back to the main window after.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != instancia && instancia->parentWidget() != modal) {
      CambiarPropietario(*instancia, modal);
      new DevolverAyuda(*modal, dueno);
    }
    instancia->MostrarPagina(pagina);
    instancia->show();
    instancia->raise();
    instancia->activateWindow();
  });
}

frmAyuda* VentanaAyuda() { return instancia; }

}  // namespace velumbra
