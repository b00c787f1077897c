#include "simulation/ui/frm_document.h"

#include <QCloseEvent>
#include <QWidget>

#include "app/contexto_aplicacion.h"
#include "app/ui/cargar_textos_recurso.h"
#include "widgets/dialogos.h"

namespace velumbra {

frmDocument::frmDocument(ContextoAplicacion& contexto, MarcoCaso& marco, int16_t indice,
                         QWidget* parent)
    : QMdiSubWindow(parent), contexto_(contexto), marco_(marco), indice_(indice) {
  setObjectName(QStringLiteral("frmDocument"));
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(kPropiedadTag, QString::number(indice));
  auto* contenido = new QWidget(this);
  contenido->setObjectName(QStringLiteral("contenidoCaso"));
  contenido->setMinimumSize(480, 320);
  setWidget(contenido);
}

void frmDocument::CopiarAlModelo() {}

void frmDocument::LlenarCombosUnidades() {}

void frmDocument::closeEvent(QCloseEvent* evento) {
  const QMessageBox::StandardButton respuesta =
      Preguntar(this, TextoRecursoQt(1123), QString::fromUtf8(kTituloAplicacion),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  const bool cerrar =
      respuesta == QMessageBox::No ||
      (respuesta == QMessageBox::Yes && marco_.GuardarCaso() == ResultadoGuardar::kGuardado);
  if (!cerrar) {
    evento->ignore();
    return;
  }
  contexto_.proyecto.ventanas.MarcarCerrada(indice_);
  QMdiSubWindow::closeEvent(evento);
}

}  // namespace velumbra
