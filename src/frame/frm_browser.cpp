#include "frame/frm_browser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

#include "model/notificador.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/colocacion.h"
#include "widgets/dialogos.h"
#include "widgets/escritorio.h"
#include "widgets/tecla_escape.h"

namespace velumbra {

namespace {

struct BotonNavegador {
  const char* clave;
  const char* ayuda;
  QStyle::StandardPixmap icono;
  // The keys a browser gives the button, since the toolbar is no stop of Tab (none: "").
  const char* atajo;
};

constexpr BotonNavegador kBotones[] = {
    {"Back", "Atrás", QStyle::SP_ArrowBack, "Alt+Left"},
    {"Forward", "Adelante", QStyle::SP_ArrowForward, "Alt+Right"},
    {"Stop", "Detener", QStyle::SP_BrowserStop, ""},
    {"Refresh", "Renovar", QStyle::SP_BrowserReload, "F5"},
    {"Home", "Principal", QStyle::SP_DirHomeIcon, "Alt+Home"},
    {"Search", "Buscar", QStyle::SP_FileDialogContentsView, ""},
};

frmBrowser::Abridor& AbridorInstalado() {
  static frmBrowser::Abridor abridor;
  return abridor;
}

bool AbrirFuera(const QUrl& url, std::function<void()> siFallaLuego) {
  const frmBrowser::Abridor& abridor = AbridorInstalado();
  return abridor ? abridor(url, std::move(siFallaLuego))
                 : EntregarAlEscritorio(url, std::move(siFallaLuego));
}

// When no program of the desktop took the address: which one it was, so that the user can
// take it elsewhere.
QString TextoSinNavegador(const QString& direccion) {
  if (IdiomaInterfaz() == Idioma::Ingles)
    return QStringLiteral("There is no browser on this system to open the address\r%1")
        .arg(direccion);
  return QStringLiteral("No hay un navegador en el sistema para abrir la dirección\r%1")
      .arg(direccion);
}

bool EsWeb(const QUrl& url) {
  const QString esquema = url.scheme().toLower();
  return esquema == "http" || esquema == "https" || esquema == "ftp";
}

// An address as typed: a web address, a file URL or a path of a local file.
QUrl UrlDe(const QString& direccion) {
  const QString d = direccion.trimmed();
  if (d.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
    return QUrl(QStringLiteral("http://") + d);
  const QUrl url(d);
  if (!url.scheme().isEmpty() && url.scheme().size() > 1) return url;
  // A path with an #anchor, as the address box shows a page's anchor.
  const qsizetype almohadilla = d.lastIndexOf(QLatin1Char('#'));
  if (almohadilla > 0 && QFileInfo(d.left(almohadilla)).isFile()) {
    QUrl ancla = QUrl::fromLocalFile(QFileInfo(d.left(almohadilla)).absoluteFilePath());
    ancla.setFragment(d.mid(almohadilla + 1));
    return ancla;
  }
  return QUrl::fromLocalFile(QFileInfo(d).absoluteFilePath());
}

// An address as the user would type it: a file: address as its path on this machine (its
// #anchor kept), anything else as it stands.
QString ComoSeEscribe(const QString& direccion) {
  const QUrl url(direccion.trimmed());
  if (!url.isLocalFile()) return direccion.trimmed();
  QString ruta = QDir::toNativeSeparators(url.toLocalFile());
  if (url.hasFragment()) ruta += QLatin1Char('#') + url.fragment();
  return ruta;
}

}  // namespace

void frmBrowser::EstablecerAbridor(Abridor abridor) { AbridorInstalado() = std::move(abridor); }

frmBrowser::frmBrowser(const QString& inicio, const QString& busqueda, QWidget* parent)
    : QWidget(parent), inicio_(inicio), busqueda_(busqueda) {
  setObjectName(QStringLiteral("frmBrowser"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(760, 560);

  barra_ = new QToolBar(this);
  barra_->setObjectName(QStringLiteral("BrowserToolBar"));
  for (const BotonNavegador& b : kBotones) {
    QAction* a = barra_->addAction(style()->standardIcon(b.icono), QString::fromUtf8(b.ayuda));
    a->setObjectName(QString::fromLatin1(b.clave));
    a->setToolTip(QString::fromUtf8(b.ayuda));
    a->setShortcut(QKeySequence(QString::fromLatin1(b.atajo), QKeySequence::PortableText));
    connect(a, &QAction::triggered, this,
            [this, clave = QString::fromLatin1(b.clave)] { Boton(clave); });
  }

  auto* picAddress = new QWidget(this);
  picAddress->setObjectName(QStringLiteral("picAddress"));
  auto* lblAddress = new QLabel(QStringLiteral("&Dirección:"), picAddress);
  lblAddress->setObjectName(QStringLiteral("lblAddress"));
  cboAddress_ = new QComboBox(picAddress);
  cboAddress_->setObjectName(QStringLiteral("cboAddress"));
  cboAddress_->setEditable(true);
  cboAddress_->setInsertPolicy(QComboBox::NoInsert);
  lblAddress->setBuddy(cboAddress_);
  auto* capaDireccion = new QHBoxLayout(picAddress);
  capaDireccion->setContentsMargins(0, 0, 0, 0);
  capaDireccion->addWidget(lblAddress);
  capaDireccion->addWidget(cboAddress_, 1);

  sinRed_ = new QLabel(this);
  sinRed_->setWordWrap(true);
  abrirFuera_ = new QPushButton(QStringLiteral("Abrir en el navegador del sistema"), this);
  abrirFuera_->setObjectName(QStringLiteral("cmdAbrirFuera"));
  auto* capaSinRed = new QHBoxLayout;
  capaSinRed->addWidget(sinRed_, 1);
  capaSinRed->addWidget(abrirFuera_);
  sinRed_->hide();
  abrirFuera_->hide();

  navegador_ = new QTextBrowser(this);
  navegador_->setObjectName(QStringLiteral("brwWebBrowser"));
  navegador_->setAccessibleName(QStringLiteral("Página"));  // no label names it on screen
  navegador_->setOpenLinks(false);

  auto* capas = new QVBoxLayout(this);
  capas->addWidget(barra_);
  capas->addWidget(picAddress);
  capas->addLayout(capaSinRed);
  capas->addWidget(navegador_, 1);

  timTimer_ = new QTimer(this);
  timTimer_->setInterval(5);
  connect(timTimer_, &QTimer::timeout, this, &frmBrowser::Tic);

  connect(navegador_, &QTextBrowser::anchorClicked, this,
          [this](const QUrl& url) { Navegar(url.toString()); });
  // Enter on an address in the list activates it; on a newly typed one (the list takes no
  // typed entries) it activates nothing, so it is opened here.
  connect(cboAddress_->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    const QString texto = cboAddress_->currentText();
    if (cboAddress_->findText(texto, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
      Navegar(texto);
  });
  connect(cboAddress_, &QComboBox::activated, this, [this](int) {
    if (!reescribiendo_) Navegar(cboAddress_->currentText());
  });
  connect(abrirFuera_, &QPushButton::clicked, this, [this] {
    const QUrl url = UrlDe(DireccionActual());
    const QString texto = TextoSinNavegador(url.toString());
    const QString titulo = QString::fromUtf8(kTituloAplicacion);
    // The desktop may say so only later, when this window may be closed: the box then stands
    // on its own.
    if (!AbrirFuera(url, InformarLuego(this, texto, titulo))) Informar(this, texto, titulo);
  });
  CancelarConEscape(*this);
}

void frmBrowser::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  if (cargado_) return;
  cargado_ = true;
  if (StartingAddress.isEmpty()) return;
  cboAddress_->setEditText(StartingAddress);
  Navegar(StartingAddress);
}

void frmBrowser::Navegar(const QString& direccion) {
  if (direccion.trimmed().isEmpty()) return;
  timTimer_->start();
  recorrido_ = recorrido_.mid(0, posicion_ + 1);
  recorrido_.append(ComoSeEscribe(direccion));
  posicion_ = static_cast<int>(recorrido_.size()) - 1;
  Mostrar(recorrido_[posicion_]);
}

void frmBrowser::Mostrar(const QString& direccion) {
  const QUrl url = UrlDe(direccion);
  const bool web = EsWeb(url);
  sinRed_->setVisible(web);
  abrirFuera_->setVisible(web);
  QString titulo;
  if (web) {
    // Nothing is downloaded: the page says so and offers the desktop's browser.
    titulo = QStringLiteral("Sin conexión");
    sinRed_->setText(QStringLiteral("Velumbra no descarga páginas web: ") + url.toString());
    navegador_->setHtml(QStringLiteral("<html><head><title>%1</title></head><body><h3>%1</h3>"
                                       "<p>Velumbra muestra solo páginas locales y no descarga "
                                       "páginas de Internet.</p><p>Dirección: <b>%2</b></p>"
                                       "<p>Use el botón «Abrir en el navegador del sistema» para "
                                       "verla en el navegador del escritorio.</p></body></html>")
                            .arg(titulo, url.toString().toHtmlEscaped()));
  } else if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile()) {
    navegador_->setSource(url);
    titulo = navegador_->documentTitle();
  } else {
    titulo = QStringLiteral("Página no encontrada");
    navegador_->setHtml(QStringLiteral("<html><body><h3>%1</h3><p>%2</p></body></html>")
                            .arg(titulo, direccion.toHtmlEscaped()));
  }
  NavegacionCompleta(direccion, titulo.isEmpty() ? direccion : titulo);
}

void frmBrowser::NavegacionCompleta(const QString& direccion, const QString& titulo) {
  titulo_ = titulo;
  setWindowTitle(titulo);
  reescribiendo_ = true;
  const int previa = cboAddress_->findText(direccion, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (previa >= 0) cboAddress_->removeItem(previa);
  cboAddress_->insertItem(0, direccion);
  cboAddress_->setCurrentIndex(0);
  reescribiendo_ = false;
}

void frmBrowser::Boton(const QString& clave) {
  timTimer_->start();
  if (clave == QLatin1String("Back")) {
    if (posicion_ > 0) Mostrar(recorrido_[--posicion_]);
  } else if (clave == QLatin1String("Forward")) {
    if (posicion_ + 1 < recorrido_.size()) Mostrar(recorrido_[++posicion_]);
  } else if (clave == QLatin1String("Stop")) {
    timTimer_->stop();
    setWindowTitle(titulo_);
  } else if (clave == QLatin1String("Refresh")) {
    if (posicion_ >= 0) Mostrar(recorrido_[posicion_]);
  } else if (clave == QLatin1String("Home")) {
    Navegar(inicio_);
  } else if (clave == QLatin1String("Search")) {
    Navegar(busqueda_);
  }
}

void frmBrowser::Tic() {
  // Local pages load at once: the first tick finds the browser idle.
  timTimer_->stop();
  setWindowTitle(titulo_);
}

QStringList frmBrowser::Historial() const {
  QStringList lista;
  for (int i = 0; i < cboAddress_->count(); ++i) lista << cboAddress_->itemText(i);
  return lista;
}

QString frmBrowser::DireccionActual() const {
  return posicion_ >= 0 ? recorrido_[posicion_] : QString();
}

frmBrowser* AbrirNavegador(const QString& direccion, const QString& carpetaAyuda,
                           const QWidget* sobre) {
  const QDir carpeta(carpetaAyuda);
  auto* ventana = new frmBrowser(carpeta.filePath(QStringLiteral("inicio.html")),
                                 carpeta.filePath(QStringLiteral("indice.html")));
  ventana->StartingAddress = direccion;
  if (sobre != nullptr) CentrarSobre(*ventana, *sobre);
  ventana->show();
  return ventana;
}

}  // namespace velumbra
