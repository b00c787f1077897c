#include "frame/frm_ayuda.h"

#include <QDir>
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

void InstalarVentanaAyuda(const QString& carpeta, QWidget* propietario) {
  QPointer<QWidget> dueno = propietario;
  InstalarAyuda([carpeta, dueno](QWidget*, const QString& pagina) {
    if (instancia.isNull()) {
      instancia = new frmAyuda(carpeta, dueno);
      if (dueno) CentrarSobre(*instancia, *dueno);
    }
    instancia->MostrarPagina(pagina);
    instancia->show();
    instancia->raise();
    instancia->activateWindow();
  });
}

frmAyuda* VentanaAyuda() { return instancia; }

}  // namespace velumbra
