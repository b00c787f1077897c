#include "packings/ui/frm_prop_empaque.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "packings/tablas_empaques.h"
#include "packings/ui/avisos_empaques.h"
#include "packings/ui/crear_ventana_empaque.h"
#include "packings/ui/frm_nvo_empaque.h"
#include "packings/ui/magnitudes_geometria.h"
#include "packings/ui/marco_empaques.h"
#include "packings/ui/mostrar_imagen.h"
#include "ui_frm_prop_empaque.h"
#include "widgets/apariencia_caja.h"
#include "widgets/aviso_solo_lectura.h"
#include "widgets/ayuda.h"
#include "widgets/caja_numero.h"
#include "widgets/caja_pendiente.h"
#include "widgets/caja_unidad.h"
#include "widgets/dialogos.h"
#include "widgets/instancia_unica.h"
#include "widgets/nombres_accesibles.h"

namespace velumbra {

namespace {

const QString kTitulo = QStringLiteral("Velumbra");

// What an entry of the packing list carries.
enum Dato : int { kDatoTipo = Qt::UserRole, kDatoId, kDatoFamilia };

using Magnitud = CajaUnidad::Magnitud;

// The geometry boxes with a number and their quantity (the two material boxes hold a name).
constexpr auto kGeometria = MagnitudesGeometria<frmPropEmpaque::Geometria>();

QString Texto(const std::string& s) { return QString::fromStdString(s); }

template <typename T>
T* Control(QWidget* ventana, const QString& nombre) {
  return ventana->findChild<T*>(nombre);
}

// Characters the packing combo is wide enough for: the longest shipped name.
constexpr int kCaracteresCombo = 48;

// The random page's boxes rewritten on leaving the edit mode, with their decimals.
constexpr std::pair<int, int> kDecimalesAleatorio[] = {{0, 3}, {2, 2}, {4, 5}, {5, 3}, {6, 1}};

}  // namespace

frmPropEmpaque::frmPropEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco)
    : QDialog(marco.VentanaMarco()),
      contexto_(contexto),
      marco_(marco),
      ui_(std::make_unique<Ui::frmPropEmpaque>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // A title and a close box only: no minimise, maximise or help button. The size follows
  // the contents, so a window manager that keeps its own buttons offers no maximise either.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  ListaEmpaques()->setInsertPolicy(QComboBox::NoInsert);
  // Sized for the shipped names, not measured over every row: with thousands of user
  // packings measuring them all would hold up the opening.
  ListaEmpaques()->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  ListaEmpaques()->setMinimumContentsLength(kCaracteresCombo);

  // Value boxes: numbers in the case's current units, locked outside the edit mode, the unit
  // labels standing where the edit mode shows the combos.
  for (const auto& [i, magnitud] : kGeometria) {
    const QString n = QString::number(i);
    auto* caja = Control<CajaNumero>(this, QStringLiteral("Text1_") + n);
    // Shown with every digit, checked as the field keeps it.
    caja->EstablecerPrecision(Precision::Doble);
    caja->EstablecerRango(kRangoValorEmpaque);
    cajasGeometria_[static_cast<std::size_t>(i)] = caja;
    auto* valor = new CajaUnidad(caja, Control<QComboBox>(this, QStringLiteral("cmbUnidad_") + n),
                                 Control<QLabel>(this, QStringLiteral("etiqueta_") + n),
                                 contexto_.unidades, magnitud, this);
    geometria_[static_cast<std::size_t>(i)] = valor;
  }
  cajasGeometria_[kMaterial] = ui_->Text1_1;
  cajasGeometria_[kMaterialEstructurado] = ui_->Text1_10;
  for (int i = 0; i < kCajasParametro; ++i) {
    const QString n = QString::number(i);
    auto* caja = Control<CajaNumero>(this, QStringLiteral("txtparam_") + n);
    caja->AceptarGuion(true);
    caja->EstablecerRango(kRangoValorEmpaque);
    // The packing factors carry the inverse-length unit; the constants have none.
    parametros_[static_cast<std::size_t>(i)] = new CajaUnidad(
        caja, nullptr, Control<QLabel>(this, QStringLiteral("lblParam_") + n), contexto_.unidades,
        i < kCajasFactorEmpaque ? Magnitud::LongitudInversa : Magnitud::Ninguna, this);
  }
  // A value changes by typing in a box, or by picking the unit a number was typed in.
  for (CajaUnidad* c : geometria_) {
    if (!c) continue;
    connect(c, &CajaUnidad::Editado, this, &frmPropEmpaque::MarcarCambio);
    if (c->Combo()) connect(c->Combo(), &QComboBox::activated, this, &frmPropEmpaque::MarcarCambio);
  }
  for (CajaUnidad* c : parametros_)
    connect(c, &CajaUnidad::Editado, this, &frmPropEmpaque::MarcarCambio);
  for (QLineEdit* material : {CajaGeometria(kMaterial), CajaGeometria(kMaterialEstructurado)})
    connect(material, &QLineEdit::textEdited, this, &frmPropEmpaque::MarcarCambio);
  PonerModoEdicion(false);

  // Parameter tree: the root shows no page; until the first click the Stichlmair page shows.
  auto* raiz = new QTreeWidgetItem(ui_->TreeView1, {QStringLiteral("Parámetros de Empaque")});
  for (const char* t : {"Factor de Empaque", "Billet-Schultes", "Bravo et al", "Stichlmair et al"})
    new QTreeWidgetItem(raiz, {QString::fromUtf8(t)});
  raiz->setExpanded(true);
  ui_->PilaParametros->setCurrentWidget(ui_->PicParam_3);
  connect(ui_->TreeView1, &QTreeWidget::itemClicked, this,
          [this](QTreeWidgetItem* nodo) { NodoElegido(nodo); });
  // Keys move through the tree too; the first current item, which the tree takes by itself
  // when it first gets the focus, is no choice.
  connect(ui_->TreeView1, &QTreeWidget::currentItemChanged, this,
          [this](QTreeWidgetItem* nodo, QTreeWidgetItem* anterior) {
            if (anterior) NodoElegido(nodo);
          });

  // The vendor panel on the tool-tip colours.
  QPalette panel = ui_->Picture1_0->palette();
  panel.setColor(QPalette::Window, panel.color(QPalette::ToolTipBase));
  panel.setColor(QPalette::WindowText, panel.color(QPalette::ToolTipText));
  ui_->Picture1_0->setPalette(panel);
  connect(ListaProveedores(), &QComboBox::currentIndexChanged, this,
          [this](int i) { MostrarProveedor(i); });

  connect(BotonSeleccionar(), &QPushButton::clicked, this, &frmPropEmpaque::Seleccionar);
  connect(ui_->cmdOK, &QPushButton::clicked, this, &frmPropEmpaque::Aceptar);
  connect(ui_->cmdCancel, &QPushButton::clicked, this, &frmPropEmpaque::reject);
  connect(ui_->cmdHelp, &QPushButton::clicked, this, [this] { MostrarAyuda(this); });
  connect(ui_->cmdModificar, &QPushButton::clicked, this, &frmPropEmpaque::CambiarModo);
  // "&Nuevo..." asks nothing and copies nothing into the case.
  connect(ui_->cmdNew, &QPushButton::clicked, this, [this] {
    AbrirNuevoEmpaque(contexto_, marco_);
    close();
  });

  // F5 is seen before any control gets it, whichever has the focus.
  qApp->installEventFilter(this);
  // Input controls named by their labels, for screen readers.
  NombrarPorEtiquetas(*this);
}

frmPropEmpaque::~frmPropEmpaque() { qApp->removeEventFilter(this); }

QComboBox* frmPropEmpaque::ListaEmpaques() const { return ui_->Combo1; }
QPushButton* frmPropEmpaque::BotonSeleccionar() const { return ui_->Command1; }
QLabel* frmPropEmpaque::NombreMostrado() const { return ui_->Label5; }
QComboBox* frmPropEmpaque::ListaProveedores() const { return ui_->Combo2; }
QLabel* frmPropEmpaque::ValorProveedor(CampoProveedor campo) const {
  QLabel* valores[] = {ui_->Label28, ui_->Label29, ui_->Label30,
                       ui_->Label31, ui_->Label38, ui_->Label39};
  return valores[campo];
}
QLabel* frmPropEmpaque::RotuloProveedor(CampoProveedor campo) const {
  QLabel* rotulos[] = {ui_->Label12_0, ui_->Label13_0, ui_->Label18_0,
                       ui_->Label19_0, ui_->Label20_0, ui_->Label21_0};
  return rotulos[campo];
}

bool frmPropEmpaque::Iniciar() {
  parametrosCambiados_ = false;
  return LlenarListaEmpaques();
}

void frmPropEmpaque::MostrarError(const ErrorBaseDatos& error) {
  Informar(this, MensajeErrorEmpaque(error), kTitulo, QMessageBox::NoIcon);
}

// The list of the family in force, then the case packing on the pages. False when the family
// has no packing at all.
bool frmPropEmpaque::LlenarListaEmpaques() {
  const FamiliaEmpaques familia = FamiliaEnUso(contexto_.UsarBaseOriginal);
  auto lista = contexto_.baseDatos ? ListaPropiedadesEmpaques(*contexto_.baseDatos, familia)
                                   : Resultado<std::vector<EntradaListaEmpaques>>(
                                         ErrorBaseDatos{kErrMotor, "No hay base de datos."});
  if (!lista) {
    // The window stays usable with the list and the record it had.
    MostrarError(lista.error());
    return true;
  }
  if (lista.valor().size() <= 2) {
    Informar(
        this,
        QStringLiteral("No se han definido empaques de usuario.\nCambie la base de datos actual"),
        kTitulo, QMessageBox::NoIcon);
    return false;
  }
  {
    const QSignalBlocker bloqueo(ListaEmpaques());
    ListaEmpaques()->clear();
    // The rows are made whole and appended in one insertion: one by one, each row and each
    // of its data would be a change the combo and its completer answer.
    QList<QStandardItem*> filas;
    filas.reserve(static_cast<qsizetype>(lista.valor().size()));
    for (const EntradaListaEmpaques& e : lista.valor()) {
      auto* fila = new QStandardItem(Texto(e.texto));
      fila->setData(e.tipo, kDatoTipo);
      fila->setData(e.id, kDatoId);
      fila->setData(static_cast<int>(e.familia), kDatoFamilia);
      filas.append(fila);
    }
    static_cast<QStandardItemModel*>(ListaEmpaques()->model())
        ->invisibleRootItem()
        ->appendRows(filas);
    ListaEmpaques()->setCurrentIndex(-1);
    ListaEmpaques()->setEditText(QString());
  }
  empaqueMostrado_ = contexto_.caso.Empaque;
  familiaMostrada_ = contexto_.caso.FamiliaEmpaque;
  const Variante& id = empaqueMostrado_[kEmpId];
  if (!id.EsVacio() && !id.EsNulo()) {
    CargarPropiedades();
  } else {
    LimpiarCajas();
    NombreMostrado()->setText(QStringLiteral("No hay ningun empaque seleccionado -->"));
  }
  return true;
}

void frmPropEmpaque::LimpiarCajas() {
  for (QLineEdit* c : cajasGeometria_)
    if (c) c->clear();
  for (CajaUnidad* c : parametros_) c->Caja()->setText(QStringLiteral("-"));
  mostradas_ = CajasEmpaque{};
  // assign(1, '-') rather than = "-": the literal form trips a false GCC 12 -Wrestrict here.
  for (ValorCaja& v : mostradas_.parametros) v.texto.assign(1, '-');
  NombreMostrado()->clear();
  {
    const QSignalBlocker bloqueo(ListaProveedores());
    ListaProveedores()->clear();
  }
  proveedores_.clear();
  MostrarProveedor(-1);
  MostrarReferencias({});
}

// The shown record on every page.
void frmPropEmpaque::CargarPropiedades() {
  LimpiarCajas();
  const PropiedadesMostradas p =
      MostrarPropiedades(empaqueMostrado_, contexto_.unidades, SeparadorDecimal());
  mostradas_ = CajasDe(p);
  ListaEmpaques()->setEditText(Texto(p.nombre));
  NombreMostrado()->setText(Texto(p.nombre));
  MostrarReferencias(p.referencias);

  if (p.tipo != 0) {
    ui_->Geometria_0->setVisible(p.tipo == kEmpaqueAleatorio);
    ui_->Geometria_1->setVisible(p.tipo == kEmpaqueEstructurado);
  }
  const auto escribir = [](QLineEdit* caja, const ValorCaja& v) {
    auto* numero = qobject_cast<CajaNumero*>(caja);
    if (numero && v.valor)
      numero->MostrarValor(*v.valor, Texto(v.texto));
    else
      caja->setText(Texto(v.texto));
  };
  for (std::size_t i = 0; i < cajasGeometria_.size(); ++i)
    if (cajasGeometria_[i] && !p.geometria[i].texto.empty())
      escribir(cajasGeometria_[i], p.geometria[i]);
  for (std::size_t i = 0; i < parametros_.size(); ++i)
    if (p.parametros[i].texto != "-") escribir(parametros_[i]->Caja(), p.parametros[i]);

  const FamiliaEmpaques familia = familiaMostrada_ == FamiliaEmpaques::Desconocida
                                      ? FamiliaEnUso(contexto_.UsarBaseOriginal)
                                      : familiaMostrada_;
  auto proveedores = ProveedoresDeEmpaque(*contexto_.baseDatos, empaqueMostrado_, familia);
  if (!proveedores) {
    MostrarError(proveedores.error());
  } else {
    proveedores_ = std::move(proveedores.valor());
    const QSignalBlocker bloqueo(ListaProveedores());
    for (const Proveedor& v : proveedores_) ListaProveedores()->addItem(Texto(v.corto), v.id);
  }
  if (!proveedores_.empty()) {
    ListaProveedores()->setCurrentIndex(0);
    MostrarProveedor(0);
  }
  // A packing without its own picture shows its type's.
  Variante imagen = empaqueMostrado_[kEmpImagen];
  if (const auto tipo = empaqueMostrado_[kEmpTipo].Numero(); tipo && contexto_.baseDatos) {
    auto deTipo = ImagenEmpaque(*contexto_.baseDatos, static_cast<int16_t>(*tipo), imagen,
                                empaqueMostrado_[kEmpTipoId]);
    if (deTipo) imagen = std::move(deTipo.valor());
  }
  MostrarImagenEmpaque(this, ui_->Image1, contexto_.RutaAplicacion, imagen);
}

// One label per reference code, the panel back at its top.
void frmPropEmpaque::MostrarReferencias(const std::vector<std::string>& codigos) {
  for (QLabel* l : referencias_) delete l;
  referencias_.clear();
  ui_->lblReferencia_0->clear();
  ui_->Picture3->verticalScrollBar()->setValue(0);
  if (codigos.empty() || !contexto_.baseDatos) return;
  auto textos = TextosReferencias(*contexto_.baseDatos, codigos);
  if (!textos) {
    MostrarError(textos.error());
    return;
  }
  auto* capa = qobject_cast<QVBoxLayout*>(ui_->Picture4->layout());
  for (std::size_t i = 0; i < textos.valor().size(); ++i) {
    QLabel* etiqueta = ui_->lblReferencia_0;
    if (i > 0) {
      etiqueta = new QLabel(ui_->Picture4);
      etiqueta->setObjectName(QStringLiteral("lblReferencia_%1").arg(i));
      etiqueta->setWordWrap(true);
      etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      capa->insertWidget(static_cast<int>(i), etiqueta);
      referencias_.push_back(etiqueta);
    }
    etiqueta->setText(Texto(textos.valor()[i]));
  }
}

// The vendor at list position `indice` in the panel; the captions of the first four rows are
// also their tool tips. Nothing (or an invalid position) blanks all six rows.
void frmPropEmpaque::MostrarProveedor(int indice) {
  for (int r = 0; r < kCamposProveedor; ++r) {
    QLabel* l = ValorProveedor(static_cast<CampoProveedor>(r));
    l->clear();
    l->setToolTip(QString());
  }
  if (indice < 0 || indice >= static_cast<int>(proveedores_.size())) return;
  const Proveedor& v = proveedores_[static_cast<std::size_t>(indice)];
  const std::string* campos[] = {&v.nombre, &v.direccion, &v.web, &v.correo, &v.telefono, &v.fax};
  for (int r = 0; r < kCamposProveedor; ++r) {
    QLabel* l = ValorProveedor(static_cast<CampoProveedor>(r));
    l->setText(Texto(*campos[r]));
    if (r <= kCorreo) l->setToolTip(Texto(*campos[r]));
  }
}

void frmPropEmpaque::NodoElegido(QTreeWidgetItem* nodo) {
  if (!nodo) return;
  QWidget* paginas[] = {ui_->PicParam_0, ui_->PicParam_1, ui_->PicParam_2, ui_->PicParam_3};
  const int k = nodo->parent() ? nodo->parent()->indexOfChild(nodo) : -1;
  ui_->PilaParametros->setCurrentWidget(k >= 0 && k < 4 ? paginas[k] : ui_->PicParamVacia);
}

// "&Seleccionar": the packing chosen in the list, read from the family its entry was read
// from, on the pages. The case packing is not touched.
void frmPropEmpaque::Seleccionar() {
  const int i = ListaEmpaques()->currentIndex();
  // Nothing chosen, or text typed over the choice.
  if (i < 0 || ListaEmpaques()->currentText() != ListaEmpaques()->itemText(i)) return;
  const auto tipo = static_cast<int16_t>(ListaEmpaques()->itemData(i, kDatoTipo).toInt());
  if (tipo == 0) {
    Informar(this, QStringLiteral("Debes seleccionar un empaque"), kTitulo);
    return;
  }
  if (!DescartarCambios()) return;
  const int id = ListaEmpaques()->itemData(i, kDatoId).toInt();
  const auto familia =
      static_cast<FamiliaEmpaques>(ListaEmpaques()->itemData(i, kDatoFamilia).toInt());
  DatosEmpaque copia = empaqueMostrado_;
  if (auto error = CargarEmpaquePorCodigo(*contexto_.baseDatos, CodificarEmpaque(tipo, id), familia,
                                          copia)) {
    MostrarError(*error);
    return;
  }
  empaqueMostrado_ = std::move(copia);
  familiaMostrada_ = familia;
  CargarPropiedades();
}

void frmPropEmpaque::Aceptar() {
  if (!ComprobarCajaActual()) return;
  if (parametrosCambiados_ &&
      Preguntar(this,
                QStringLiteral("Uno o más parámetros ha cambiado.\nDesea guardar estos cambios en "
                               "la base de datos"),
                QStringLiteral("Guardar Cambios..."), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Yes) == QMessageBox::Yes &&
      !GuardarEmpaqueUsuario())
    return;  // the window stays open with what was typed
  if (contexto_.proyecto.CasoNuevo) marco_.MostrarSeleccionSustancias();
  contexto_.caso.Empaque = empaqueMostrado_;
  contexto_.caso.FamiliaEmpaque = familiaMostrada_;
  close();
}

void frmPropEmpaque::reject() {
  if (DescartarCambios()) close();
}

// True when nothing was changed, or the user lets the changes go (then forgotten).
bool frmPropEmpaque::DescartarCambios() {
  if (!parametrosCambiados_) return true;
  if (Preguntar(this, QStringLiteral("Desea descargar los cambios efectuados"), kTitulo,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return false;
  parametrosCambiados_ = false;
  return true;
}

void frmPropEmpaque::MarcarCambio() {
  if (modoEdicion_) parametrosCambiados_ = true;
}

// "&Modificar" / "&Guardar Cambios": into the edit mode, or back to viewing, storing the
// user copy when a value was changed.
void frmPropEmpaque::CambiarModo() {
  if (!modoEdicion_) {
    // Said before any typing: the changes could not be stored.
    if (AvisarBaseSoloLectura(this, contexto_.baseDatos.get())) return;
    PonerModoEdicion(true);
    return;
  }
  if (!ComprobarCajaActual()) return;
  // A copy that is not stored (a box with text that is no number or a value no packing can
  // have, a No to a second copy of the same name, a failure) keeps the edit mode, so it can
  // be mended.
  if (parametrosCambiados_ && !GuardarEmpaqueUsuario()) return;
  for (CajaUnidad* c : geometria_)
    if (c) c->PasarAUnidadActual();
  RestaurarUnidadesAleatorio();
  PonerModoEdicion(false);
}

// The two looks of the boxes, the unit combos in place of the labels in the edit mode.
void frmPropEmpaque::PonerModoEdicion(bool edicion) {
  modoEdicion_ = edicion;
  for (CajaUnidad* c : geometria_) {
    if (!c) continue;
    c->Editable(edicion);
    c->MostrarCombo(edicion);
  }
  for (CajaUnidad* c : parametros_) c->Editable(edicion);
  for (QLineEdit* material : {CajaGeometria(kMaterial), CajaGeometria(kMaterialEstructurado)})
    AparienciaCaja(material, edicion);
  ui_->cmdModificar->setText(edicion ? QStringLiteral("&Guardar Cambios")
                                     : QStringLiteral("&Modificar"));
}

// The random page in the current units with fixed decimals (for reading; each box keeps its
// full value), every combo of the page back on the current unit, also over an empty box.
void frmPropEmpaque::RestaurarUnidadesAleatorio() {
  for (const auto& [k, decimales] : kDecimalesAleatorio) {
    CajaUnidad* c = geometria_[static_cast<std::size_t>(k)];
    if (const auto valor = c->Caja()->ValorCompleto(); valor && !c->Caja()->text().isEmpty())
      c->Caja()->MostrarFijo(*valor, decimales);
    c->LlenarUnidades();
  }
}

// The box or unit list that has the focus when a button is pressed by its key has not been
// left: it is checked now as leaving it would, its refusal said once. False after a refusal.
bool frmPropEmpaque::ComprobarCajaActual() {
  if (!ComprobarCajaConFoco(*this)) return false;
  // A number still in the unit its list shows had its conversion refused, and said, as its
  // box or list was left for the button: the focus goes back to that box without a second
  // message for the same press.
  for (CajaUnidad* c : geometria_) {
    if (c == nullptr || !c->ConversionPendiente()) continue;
    MostrarCaja(c->Caja());
    return false;
  }
  return true;
}

CajasEmpaque frmPropEmpaque::LeerCajas() {
  const auto leer = [](QLineEdit* caja) {
    ValorCaja v;
    v.texto = caja->text().toStdString();
    if (auto* numero = qobject_cast<CajaNumero*>(caja)) v.valor = numero->ValorCompleto();
    return v;
  };
  CajasEmpaque cajas;
  for (std::size_t i = 0; i < cajasGeometria_.size(); ++i)
    if (cajasGeometria_[i]) cajas.geometria[i] = leer(cajasGeometria_[i]);
  for (std::size_t i = 0; i < parametros_.size(); ++i)
    cajas.parametros[i] = leer(parametros_[i]->Caja());
  return cajas;
}

// False, the user told and the box shown, when a box that feeds the copy holds text that
// is no number or a changed value no packing can have.
bool frmPropEmpaque::CajasLegibles(const CajasEmpaque& actuales) {
  // A number its box refuses for its range is not stored either: a geometry value or a
  // packing factor also in the unit it is kept in; the other parameters, which have no unit,
  // as typed.
  const auto fueraDeRango = [this](CajaNumero* caja, const std::optional<QString>& fuera) {
    if (!fuera) return false;
    Informar(this, *fuera, kTitulo, QMessageBox::Warning);
    MostrarCaja(caja);
    return true;
  };
  for (CajaUnidad* c : geometria_)
    if (c && fueraDeRango(c->Caja(), c->FueraDeRango())) return false;
  for (std::size_t i = 0; i < parametros_.size(); ++i) {
    CajaNumero* caja = parametros_[i]->Caja();
    const auto valor = caja->ValorCompleto();
    if (!valor) continue;
    const bool factor = static_cast<int>(i) < kCajasFactorEmpaque;
    if (fueraDeRango(caja, factor ? FactorFueraDeRango(*caja, *valor, contexto_.unidades)
                                  : caja->FueraDeRango(*valor)))
      return false;
  }
  const auto falta = RevisarCajas(empaqueMostrado_, mostradas_, actuales);
  if (!falta) return true;
  Informar(this, Texto(falta->mensaje), kTitulo, QMessageBox::Warning);
  MostrarCaja(falta->parametro ? static_cast<QWidget*>(parametros_[falta->caja]->Caja())
                               : cajasGeometria_[falta->caja]);
  return false;
}

// Brings a box into view (its tab and parameter page) and gives it the focus.
void frmPropEmpaque::MostrarCaja(QWidget* caja) {
  for (int i = 0; i < ui_->TabStrip1->count(); ++i)
    if (ui_->TabStrip1->widget(i)->isAncestorOf(caja)) ui_->TabStrip1->setCurrentIndex(i);
  for (int i = 0; i < ui_->PilaParametros->count(); ++i)
    if (ui_->PilaParametros->widget(i)->isAncestorOf(caja)) ui_->PilaParametros->setCurrentIndex(i);
  caja->setFocus(Qt::OtherFocusReason);
}

bool frmPropEmpaque::GuardarEmpaqueUsuario() {
  if (!contexto_.baseDatos) return false;
  for (CajaUnidad* c : geometria_)
    if (c) c->PasarAUnidadActual();
  const CajasEmpaque actuales = LeerCajas();
  if (!CajasLegibles(actuales)) return false;
  auto copia = ArmarCopiaUsuario(*contexto_.baseDatos, empaqueMostrado_, familiaMostrada_,
                                 mostradas_, actuales, contexto_.unidades, SeparadorDecimal());
  if (!copia) {
    MostrarError(copia.error());
    return false;
  }
  // No packing on show: nothing to store.
  if (const auto& empaque = copia.valor()) {
    const int16_t tipo = static_cast<int16_t>(*empaque->registro[kEmpTipo].Numero());
    const std::string nombre = empaque->registro[kEmpNombre].Texto();
    auto existe = ExisteEmpaqueUsuario(*contexto_.baseDatos, tipo, nombre);
    if (!existe) {
      MostrarError(existe.error());
      return false;
    }
    if (existe.valor() &&
        Preguntar(this, Texto(PreguntaEmpaqueRepetido(nombre)), kTitulo,
                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return false;
    auto hecho = InsertarEmpaqueUsuario(*contexto_.baseDatos, *empaque);
    if (!hecho) {
      MostrarError(hecho.error());
      return false;
    }
  }
  parametrosCambiados_ = false;
  return true;
}

// F5: the other table family when the switches allow it; the list and the shown record are
// filled anew (the record from the case packing).
void frmPropEmpaque::IntercambiarFamilias() {
  if (!contexto_.UsarBaseOriginal[0]) {
    AvisarIntercambioDesactivado(this);
    return;
  }
  if (!DescartarCambios()) return;
  auto& usar = contexto_.UsarBaseOriginal;
  usar[1] = !usar[1];
  usar[2] = !usar[2];
  if (!LlenarListaEmpaques()) close();
}

bool frmPropEmpaque::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyRelease) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    auto* control = qobject_cast<QWidget*>(objeto);
    const Qt::KeyboardModifiers modificadores = tecla->modifiers() & ~Qt::KeypadModifier;
    if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat() && control &&
        control->window() == this && QApplication::activeModalWidget() == nullptr) {
      if (modificadores == Qt::NoModifier) IntercambiarFamilias();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// The title bar's close box asks nothing and copies nothing.
void frmPropEmpaque::closeEvent(QCloseEvent* evento) {
  evento->accept();
}

frmPropEmpaque* AbrirPropiedadesEmpaque(ContextoAplicacion& contexto, MarcoEmpaques& marco) {
  QWidget* principal = marco.VentanaMarco();
  return AbrirInstanciaUnica<frmPropEmpaque>(
      principal, [&] {
        return CrearVentanaEmpaque<frmPropEmpaque>(contexto, marco,
                                                   LugarVentanaEmpaque::kCentroPantalla);
      });
}

}  // namespace velumbra
