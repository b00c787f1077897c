#include "substances/ui/frm_nvo_comp.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/contexto_aplicacion.h"
#include "substances/textos_sustancias.h"
#include "substances/ui/paginas_sustancia.h"
#include "widgets/ayuda.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");

}  // namespace

frmNvoComp::frmNvoComp(ContextoAplicacion& contexto, QWidget* propietario)
    : QDialog(propietario),
      contexto_(contexto),
      paginas_(new PaginasSustancia(contexto.unidades, Precision::Simple, this)) {
  setObjectName(QStringLiteral("frmNvoComp"));
  setWindowTitle(QStringLiteral("Nuevo Componente"));
  paginas_->EcuacionesPasanFoco(true);

  QPushButton* ok = BotonVentana(this, "cmdOK", QStringLiteral("&Aceptar"));
  QPushButton* cancelar = BotonVentana(this, "cmdCancel", QStringLiteral("&Cancelar"));
  QPushButton* ayuda = BotonVentana(this, "cmdHelp", QStringLiteral("Ayuda"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {ok, cancelar, ayuda}) botones->addWidget(b);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addWidget(paginas_);
  disposicion->addLayout(botones);

  connect(ok, &QPushButton::clicked, this, &frmNvoComp::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  connect(ayuda, &QPushButton::clicked, this, [this] { MostrarAyuda(this); });
  // The name first, not the tabs above it.
  paginas_->Caja(PaginasSustancia::kCajaNombre)->setFocus();
}

void frmNvoComp::Aceptar() {
  const DatosSustancia datos = paginas_->Datos();
  // A substance without a name could never be told apart in the lists.
  if (QString::fromStdString(datos.Nombre).trimmed().isEmpty()) {
    Informar(this, QString::fromUtf8(kTextoSinNombre), kTitulo, QMessageBox::Warning);
    paginas_->setCurrentIndex(0);
    paginas_->Caja(PaginasSustancia::kCajaNombre)->setFocus();
    return;
  }
  if (!paginas_->Revisar(datos) || !contexto_.baseDatos ||
      !NombreLibreOAceptado(this, *contexto_.baseDatos, datos.Nombre))
    return;
  auto id = AgregarSustanciaUsuario(*contexto_.baseDatos, datos, contexto_.unidades);
  if (!id) {
    Informar(this, QString::fromStdString(TextoErrorSustancias(id.error())), kTitulo,
             QMessageBox::Critical);
    return;
  }
  guardada_ = id.valor();
  accept();
}

}  // namespace velumbra
