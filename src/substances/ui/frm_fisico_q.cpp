#include "substances/ui/frm_fisico_q.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/contexto_aplicacion.h"
#include "substances/textos_sustancias.h"
#include "substances/ui/paginas_sustancia.h"
#include "widgets/aviso_solo_lectura.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");
const QString kModificar = QStringLiteral("&Modificar");
const QString kGuardarCambios = QStringLiteral("&Guardar Cambios");

}  // namespace

frmFisicoQ::frmFisicoQ(ContextoAplicacion& contexto, ComponentesPendientes componentes,
                       int IdSeleccion, QWidget* propietario)
    : QDialog(propietario),
      contexto_(contexto),
      componentes_(std::move(componentes)),
      paginas_(new PaginasSustancia(contexto.unidades, Precision::Doble, this)),
      sustancias_(new QComboBox(this)),
      cmdModificar_(BotonVentana(this, "cmdModificar", kModificar)) {
  setObjectName(QStringLiteral("frmFisicoQ"));
  setWindowTitle(QStringLiteral("Parámetros Físico-químicos"));
  sustancias_->setObjectName(QStringLiteral("Combo1"));
  if (auto* estandar = paginas_->findChild<QGroupBox*>(QStringLiteral("Frame1")))
    estandar->setTitle(QStringLiteral("Datos Estandár"));
  paginas_->EcuacionesPasanFoco(false);
  paginas_->PermitirEdicion(false);
  paginas_->MostrarListas(false);

  QPushButton* ok = BotonVentana(this, "cmdOK", QStringLiteral("&Aceptar"));
  QPushButton* cancelar = BotonVentana(this, "cmdCancel", QStringLiteral("&Cancelar"));
  auto* botones = new QHBoxLayout;
  botones->addStretch();
  for (QPushButton* b : {cmdModificar_, ok, cancelar}) botones->addWidget(b);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addWidget(sustancias_);
  disposicion->addWidget(paginas_);
  disposicion->addLayout(botones);

  for (const FilaComponente& fila : componentes_.Componentes)
    sustancias_->addItem(QString::fromStdString(fila[kCompNombre].Texto()));
  const int n = componentes_.Cantidad();
  const int inicial = IdSeleccion >= 1 && IdSeleccion <= n ? IdSeleccion - 1 : 0;
  sustancias_->setCurrentIndex(inicial);
  MostrarPropiedades(inicial);

  connect(sustancias_, &QComboBox::activated, this, &frmFisicoQ::MostrarPropiedades);
  connect(paginas_, &PaginasSustancia::Editada, this, [this] { parametrosCambiados_ = true; });
  connect(cmdModificar_, &QPushButton::clicked, this, &frmFisicoQ::cmdModificar_Click);
  connect(ok, &QPushButton::clicked, this, &frmFisicoQ::Aceptar);
  connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
  // The substance shown comes first, above its pages.
  sustancias_->setFocus();
}

// Another substance on screen: changes typed for the one before went with its boxes, so
// OK keeps only what is typed for the one shown.
void frmFisicoQ::MostrarPropiedades(int k) {
  if (k < 0 || k >= componentes_.Cantidad()) return;
  mostrada_ = k;
  paginas_->MostrarDatos(
      DatosDeComponente(componentes_.Componentes[static_cast<std::size_t>(k)], contexto_.unidades));
  parametrosCambiados_ = false;
}

void frmFisicoQ::cmdModificar_Click() {
  // Said before any typing: the changes could not be stored.
  if (!edicion_ && AvisarBaseSoloLectura(this, contexto_.baseDatos.get())) return;
  edicion_ = !edicion_;
  paginas_->PermitirEdicion(edicion_);
  paginas_->MostrarListas(edicion_);
  cmdModificar_->setText(edicion_ ? kGuardarCambios : kModificar);
}

void frmFisicoQ::Aceptar() {
  if (parametrosCambiados_ && componentes_.Cantidad() > 0) {
    if (Preguntar(this,
                  QStringLiteral("Se han cambiado uno o más parámetros.\n"
                                 "Desea guardar estos cambios en la base de datos"),
                  QStringLiteral("Guardar Cambios..."), QMessageBox::Ok | QMessageBox::Cancel,
                  QMessageBox::Ok, QMessageBox::Question) == QMessageBox::Ok) {
      const DatosSustancia datos = paginas_->Datos();
      if (QString::fromStdString(datos.Nombre).trimmed().isEmpty()) {
        Informar(this, QString::fromUtf8(kTextoSinNombre), kTitulo, QMessageBox::Warning);
        return;
      }
      if (!paginas_->Revisar(datos) || !contexto_.baseDatos ||
          !NombreLibreOAceptado(this, *contexto_.baseDatos, datos.Nombre))
        return;
      // The shown values as a new user substance; the columns without a box come from the
      // substance shown.
      auto id =
          AgregarSustanciaUsuario(*contexto_.baseDatos, datos, contexto_.unidades,
                                  &componentes_.Componentes[static_cast<std::size_t>(mostrada_)]);
      if (!id) {
        Informar(this, QString::fromStdString(TextoErrorSustancias(id.error())), kTitulo,
                 QMessageBox::Critical);
        return;
      }
      guardada_ = id.valor();
      Informar(this,
               QStringLiteral("Los cambios se guardaron como una nueva sustancia de usuario."),
               kTitulo);
    }
  }
  accept();
}

}  // namespace velumbra
