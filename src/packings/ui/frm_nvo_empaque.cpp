#include "packings/ui/frm_nvo_empaque.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "packings/tablas_empaques.h"
#include "packings/ui/avisos_empaques.h"
#include "packings/ui/crear_ventana_empaque.h"
#include "packings/ui/magnitudes_geometria.h"
#include "packings/ui/marco_empaques.h"
#include "ui_frm_nvo_empaque.h"
#include "widgets/apariencia_caja.h"
#include "widgets/aviso_solo_lectura.h"
#include "widgets/ayuda.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_unidad.h"
#include "widgets/dialogos.h"
#include "widgets/instancia_unica.h"
#include "widgets/nombres_accesibles.h"
#include "widgets/tecla_escape.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");

using Magnitud = CajaUnidad::Magnitud;

// The geometry boxes and their quantities: 0-6 random, 11-17 structured.
constexpr auto kGeometria = MagnitudesGeometria<frmNvoEmpaque::Geometria>();

// The page-tree node numbers: 1 the root (general data), 2 geometry, 3 parameters, 4 vendor,
// 5 to 8 the four parameter frames.
constexpr int kDatoNodo = Qt::UserRole;

QString Texto(const std::string& s) { return QString::fromStdString(s); }
std::string Estandar(const QString& s) { return s.toStdString(); }

template <typename T>
T* Control(QWidget* ventana, const QString& nombre) {
  return ventana->findChild<T*>(nombre);
}

// The caption beside a box: the label whose buddy it is, without its colon.
QString Caption(QWidget* ventana, QWidget* caja) {
  for (QLabel* l : ventana->findChildren<QLabel*>()) {
    if (l->buddy() == caja) {
      QString t = l->text().trimmed();
      if (t.endsWith(QLatin1Char(':'))) t.chop(1);
      return t;
    }
  }
  return caja->objectName();
}

}  // namespace

frmNvoEmpaque::frmNvoEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco)
    : QDialog(marco.VentanaMarco()),
      contexto_(contexto),
      ui_(std::make_unique<Ui::frmNvoEmpaque>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

  // Page tree, in the order of its node numbers; only the root is expanded.
  auto nodo = [](QTreeWidgetItem* n, int numero) {
    n->setData(0, kDatoNodo, numero);
    return n;
  };
  auto* raiz = nodo(new QTreeWidgetItem(ui_->TreeView1, {QStringLiteral("Nuevo Empaque")}), 1);
  nodo(new QTreeWidgetItem(raiz, {QStringLiteral("Geometría")}), 2);
  auto* parametros = nodo(new QTreeWidgetItem(raiz, {QStringLiteral("Parámetros")}), 3);
  nodo(new QTreeWidgetItem(raiz, {QStringLiteral("Referencias")}), 4);
  int n = 5;
  for (const char* t : {"Factor de Empaque", "Billet-Schultes", "Bravo et al", "Stichlmair"})
    nodo(new QTreeWidgetItem(parametros, {QString::fromUtf8(t)}), n++);
  raiz->setExpanded(true);
  connect(ui_->TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* nodo) { NodoElegido(nodo); });
  connect(ui_->TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo) { NodoElegido(nodo); });

  // Value boxes in the case's current units, each with its unit list where it has one.
  for (const auto& [i, magnitud] : kGeometria) {
    const QString s = QString::number(i);
    auto* caja = Control<CajaNumero>(this, QStringLiteral("Text1_") + s);
    caja->EstablecerRango(kRangoValorEmpaque);
    geometria_[static_cast<std::size_t>(i)] =
        new CajaUnidad(caja, Control<QComboBox>(this, QStringLiteral("cmbUnidad_") + s), nullptr,
                       contexto_.unidades, magnitud, this);
  }
  UnidadAngulo()->setText(QString(QChar(0x00B0)));
  // A parameter box starts with "-", the mark of a missing value, which the first key replaces.
  for (int i = 0; i < kCajasNuevoParametro; ++i) {
    auto* caja = Control<CajaNumero>(this, QStringLiteral("txtparam_") + QString::number(i));
    caja->AceptarGuion(true);
    caja->EstablecerRango(kRangoValorEmpaque);
    parametros_[static_cast<std::size_t>(i)] = caja;
  }
  // The packing factors are typed in the case's inverse-length unit.
  const int inversa = contexto_.unidades.UnidadActual[kCatLongitudInv];
  const QString unidadInversa =
      Texto(contexto_.unidades.NombreUnidad[kCatLongitudInv][static_cast<std::size_t>(inversa)]);
  ui_->lblParam_0->setText(unidadInversa);
  ui_->lblParam_1->setText(unidadInversa);

  ListaTipo()->addItems({QStringLiteral("Al azar"), QStringLiteral("Estructurado")});
  // The geometry page follows the kind at once, so the boxes the insert reads are the ones
  // on view.
  connect(ListaTipo(), &QComboBox::currentIndexChanged, this, [this] { MostrarGeometria(); });

  proveedor_ = {ui_->Text2_0, ui_->Text2_1, ui_->Text2_2, ui_->Text2_3,
                ui_->Text2_4, ui_->Text2_5, ui_->Text2_6};
  connect(ListaProveedores(), &QComboBox::currentIndexChanged, this,
          [this] { MostrarProveedor(); });
  connect(CasillaProveedorNuevo(), &QCheckBox::toggled, this,
          [this](bool nuevo) { CambiarModoProveedor(nuevo); });

  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmNvoEmpaque::Aceptar);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmNvoEmpaque::close);
  CancelarConEscape(*this, ui_->cmdCancel);
  connect(ui_->cmdHelp, &QPushButton::clicked, this, [this] { MostrarAyuda(this); });

  ui_->Paginas->setCurrentWidget(ui_->Picture1_0);
  ui_->PilaGeometria->setCurrentWidget(ui_->Geometria_0);
  // Until a parameter node is clicked the parameters page shows the Billet-Schultes frame.
  ui_->PilaParametros->setCurrentWidget(ui_->FramePar_1);
  // Input controls named by their labels, for screen readers.
  NombrarPorEtiquetas(*this);
  // The name first: the page tree only leads to the pages.
  ui_->Text4_0->setFocus();
}

frmNvoEmpaque::~frmNvoEmpaque() = default;

QLineEdit* frmNvoEmpaque::TextoNombre() const { return ui_->Text4_0; }
QComboBox* frmNvoEmpaque::ListaTipo() const { return ui_->Combo1_0; }
QComboBox* frmNvoEmpaque::ListaClase() const { return ui_->Combo1_1; }
QComboBox* frmNvoEmpaque::ListaGeneracion() const { return ui_->Combo1_2; }
QComboBox* frmNvoEmpaque::ListaMaterial() const { return ui_->Combo1_3; }
CajaNumero* frmNvoEmpaque::CajaGeometria(Geometria caja) const {
  return geometria_[static_cast<std::size_t>(caja)]->Caja();
}
QLabel* frmNvoEmpaque::UnidadAngulo() const { return ui_->Label11; }
QComboBox* frmNvoEmpaque::ListaProveedores() const { return ui_->Combo2; }
QCheckBox* frmNvoEmpaque::CasillaProveedorNuevo() const { return ui_->Check1; }

bool frmNvoEmpaque::Iniciar() {
  BaseDatos& base = *contexto_.baseDatos;
  const std::pair<QComboBox*, ListaBusqueda> listas[] = {
      {ListaClase(), ListaBusqueda::Clases},
      {ListaGeneracion(), ListaBusqueda::Generaciones},
      {ListaMaterial(), ListaBusqueda::Materiales},
      {ListaProveedores(), ListaBusqueda::Proveedores},
  };
  for (const auto& [combo, lista] : listas) {
    auto filas = LeerLista(base, lista);
    if (!filas) {
      MostrarError(filas.error());
      return false;
    }
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    for (const FilaLista& f : filas.valor()) combo->addItem(Texto(f.texto), f.id);
  }
  for (QComboBox* c :
       {ListaTipo(), ListaClase(), ListaGeneracion(), ListaMaterial(), ListaProveedores()})
    c->setCurrentIndex(c->count() > 0 ? 0 : -1);
  MostrarProveedor();
  for (QLineEdit* caja : proveedor_) AparienciaCaja(caja, false);
  return true;
}

void frmNvoEmpaque::NodoElegido(QTreeWidgetItem* nodo) {
  if (!nodo) return;
  const int n = nodo->data(0, kDatoNodo).toInt();
  if (n >= 1 && n <= 4) {
    const QWidget* paginas[] = {ui_->Picture1_0, ui_->Picture1_1, ui_->Picture1_2, ui_->Picture1_3};
    ui_->Paginas->setCurrentWidget(const_cast<QWidget*>(paginas[n - 1]));
    if (n == 2) MostrarGeometria();
  } else if (n >= 5 && n <= 8) {
    ui_->Paginas->setCurrentWidget(ui_->Picture1_2);
    const QWidget* marcos[] = {ui_->FramePar_0, ui_->FramePar_1, ui_->FramePar_2, ui_->FramePar_3};
    ui_->PilaParametros->setCurrentWidget(const_cast<QWidget*>(marcos[n - 5]));
  }
}

void frmNvoEmpaque::MostrarGeometria() {
  ui_->PilaGeometria->setCurrentWidget(ListaTipo()->currentIndex() == 1 ? ui_->Geometria_1
                                                                        : ui_->Geometria_0);
}

// The vendor of the chosen list item, read afresh; a key without its row leaves the boxes.
void frmNvoEmpaque::MostrarProveedor() {
  if (CasillaProveedorNuevo()->isChecked()) return;
  const QVariant clave = ListaProveedores()->currentData();
  if (!clave.isValid()) return;
  auto proveedor = LeerProveedor(*contexto_.baseDatos, clave.toInt());
  if (!proveedor || !proveedor.valor()) return;
  const Proveedor& p = *proveedor.valor();
  const std::string* textos[] = {&p.corto,  &p.nombre,   &p.direccion, &p.web,
                                 &p.correo, &p.telefono, &p.fax};
  for (std::size_t k = 0; k < proveedor_.size(); ++k) proveedor_[k]->setText(Texto(*textos[k]));
  CajaProveedor(kDireccion)->setToolTip(CajaProveedor(kDireccion)->text());
  CajaProveedor(kWeb)->setToolTip(CajaProveedor(kWeb)->text());
}

void frmNvoEmpaque::CambiarModoProveedor(bool nuevo) {
  ListaProveedores()->setEnabled(!nuevo);
  if (!nuevo) MostrarProveedor();
  for (QLineEdit* caja : proveedor_) {
    AparienciaCaja(caja, nuevo);
    if (nuevo) {
      caja->clear();
      caja->setToolTip({});
    }
  }
}

void frmNvoEmpaque::IrA(QWidget* control) {
  // Every page and frame on the way to the control comes to the front.
  for (QWidget* hijo = control; hijo && hijo != this; hijo = hijo->parentWidget()) {
    QWidget* padre = hijo->parentWidget();
    if (auto* pila = qobject_cast<QStackedWidget*>(padre)) pila->setCurrentWidget(hijo);
  }
  control->setFocus();
}

std::optional<EntradasNuevoEmpaque> frmNvoEmpaque::LeerEntradas() {
  EntradasNuevoEmpaque e;
  e.nombre = Estandar(TextoNombre()->text());
  e.tipo = ListaTipo()->currentIndex() == 1 ? kEmpaqueEstructurado : kEmpaqueAleatorio;
  e.ClassID = ListaClase()->currentData().toInt();
  e.GenerationID = ListaGeneracion()->currentData().toInt();
  e.MaterialID = ListaMaterial()->currentData().toInt();

  const bool aleatorio = e.tipo == kEmpaqueAleatorio;
  for (const auto& [i, magnitud] : kGeometria) {
    if ((i <= kEsfericidad) != aleatorio) continue;
    CajaUnidad* c = geometria_[static_cast<std::size_t>(i)];
    if (c->Caja()->text().trimmed().isEmpty()) continue;
    const auto valor = c->ValorInterno();
    if (!valor) {
      Informar(this, Texto(MensajeCampoNoNumero(Estandar(Caption(this, c->Caja())))), kTitulo,
               QMessageBox::Warning);
      IrA(c->Caja());
      return std::nullopt;
    }
    // A number its box refuses for its range is not stored either, as typed or in the
    // internal unit it is kept in.
    if (const auto fuera = c->FueraDeRango()) {
      Informar(this, *fuera, kTitulo, QMessageBox::Warning);
      IrA(c->Caja());
      return std::nullopt;
    }
    e.geometria[static_cast<std::size_t>(i)] = valor;
  }
  for (int i = 0; i < kCajasNuevoParametro; ++i) {
    if (!ParametroDelTipo(i, e.tipo)) continue;
    CajaNumero* caja = parametros_[static_cast<std::size_t>(i)];
    const QString texto = caja->text().trimmed();
    if (texto.isEmpty() || texto == QLatin1String("-")) continue;
    const auto valor = caja->ValorCompleto();
    if (!valor) {
      Informar(this, Texto(MensajeCampoNoNumero(Estandar(Caption(this, caja)))), kTitulo,
               QMessageBox::Warning);
      IrA(caja);
      return std::nullopt;
    }
    // A packing factor also as kept, per ft.
    if (const auto fuera = i < kCajasFactorEmpaque
                               ? FactorFueraDeRango(*caja, *valor, contexto_.unidades)
                               : caja->FueraDeRango(*valor)) {
      Informar(this, *fuera, kTitulo, QMessageBox::Warning);
      IrA(caja);
      return std::nullopt;
    }
    e.parametros[static_cast<std::size_t>(i)] = valor;
  }

  if (CasillaProveedorNuevo()->isChecked()) {
    e.proveedorNuevo = ProveedorNuevo{Estandar(CajaProveedor(kNombreCorto)->text()),
                                      Estandar(CajaProveedor(kNombreFormal)->text()),
                                      Estandar(CajaProveedor(kDireccion)->text()),
                                      Estandar(CajaProveedor(kWeb)->text()),
                                      Estandar(CajaProveedor(kCorreo)->text()),
                                      Estandar(CajaProveedor(kTelefono)->text()),
                                      Estandar(CajaProveedor(kFax)->text())};
  } else {
    e.VendorID = ListaProveedores()->currentData().toInt();
  }
  return e;
}

// Validation first, with a message that names the field, and a question before a second
// packing of the same name; then one transaction. On success
// the user is told and the window closes, so a second press cannot store the packing twice.
void frmNvoEmpaque::Aceptar() {
  const auto entradas = LeerEntradas();
  if (!entradas) return;
  if (const auto falta = RevisarNuevoEmpaque(*entradas)) {
    Informar(this, Texto(falta->mensaje), kTitulo, QMessageBox::Warning);
    using Campo = FaltaNuevoEmpaque::Campo;
    switch (falta->campo) {
      case Campo::Nombre:
        IrA(TextoNombre());
        break;
      case Campo::Geometria:
        IrA(geometria_[static_cast<std::size_t>(falta->caja)]->Caja());
        break;
      case Campo::Parametro:
        IrA(parametros_[static_cast<std::size_t>(falta->caja)]);
        break;
      case Campo::NombreCorto:
        IrA(CajaProveedor(kNombreCorto));
        break;
    }
    return;
  }
  auto existe = ExisteEmpaqueUsuario(*contexto_.baseDatos, entradas->tipo, entradas->nombre);
  if (!existe) {
    MostrarError(existe.error());
    return;
  }
  if (existe.valor() &&
      Preguntar(this, Texto(PreguntaEmpaqueRepetido(entradas->nombre)), kTitulo,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    IrA(TextoNombre());
    return;
  }
  auto hecho = InsertarEmpaqueUsuario(
      *contexto_.baseDatos, ArmarNuevoEmpaque(*entradas, contexto_.unidades, SeparadorDecimal()));
  if (!hecho) {
    MostrarError(hecho.error());
    return;
  }
  Informar(this, Texto(MensajeEmpaqueIncluido(entradas->nombre)), kTitulo);
  close();
}

void frmNvoEmpaque::MostrarError(const ErrorBaseDatos& error) {
  Informar(this, MensajeErrorEmpaque(error), kTitulo, QMessageBox::NoIcon);
}

frmNvoEmpaque* AbrirNuevoEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco) {
  QWidget* principal = marco.VentanaMarco();
  return AbrirInstanciaUnica<frmNvoEmpaque>(principal, [&]() -> frmNvoEmpaque* {
    // Said before the user types a whole packing that could not be stored.
    if (AvisarBaseSoloLectura(principal, contexto.baseDatos.get())) return nullptr;
    return CrearVentanaEmpaque<frmNvoEmpaque>(contexto, marco, LugarVentanaEmpaque::kSobreMarco);
  });
}

}  // namespace velumbra
