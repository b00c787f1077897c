#include "substances/ui/frm_filtros.h"

#include <QCheckBox>
#include <QListWidget>
#include <QScreen>

#include "app/contexto_aplicacion.h"
#include "ui_frm_filtros.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/colocacion.h"
#include "widgets/instancia_unica.h"
#include "widgets/tecla_escape.h"
#include "widgets/teclas_lista.h"
#include "widgets/ventana_propia.h"

namespace velumbra {

namespace {

// 400 twips below the owner's top.
constexpr int kTwipsBajoPropietario = 400;

}  // namespace

frmFiltros::frmFiltros(ContextoAplicacion& contexto, QWidget& propietario, DestinoFiltros& destino)
    : QWidget(&propietario, kVentanaDePropietario),
      contexto_(contexto),
      destino_(&destino),
      ui_(std::make_unique<Ui::frmFiltros>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  CargarTextosRecurso(*this);
  for (int i = 0; i < kNumFamilias; ++i) {
    QCheckBox* caja = findChild<QCheckBox*>(QStringLiteral("Check2_%1").arg(i));
    familias_[static_cast<std::size_t>(i)] = caja;
    connect(caja, &QCheckBox::toggled, this, &frmFiltros::Buscar);
  }
  BotonAdicionarLista()->setEnabled(destino.Origen() != OrigenFiltros::Estimar);

  connect(TextoNombre(), &QLineEdit::textChanged, this, &frmFiltros::Buscar);
  connect(CasillaExacta(), &QCheckBox::toggled, this, &frmFiltros::Buscar);
  connect(CasillaUsarFiltros(), &QCheckBox::toggled, this, [this](bool usar) {
    // The boxes keep their ticks while disabled; they count only while filters are used.
    for (QCheckBox* caja : familias_) caja->setEnabled(usar);
    Buscar();
  });
  connect(ui_->ListView1, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Elegir(ui_->ListView1->row(item)); });
  connect(ui_->ListView1, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    Elegir(ui_->ListView1->row(item));
    AgregarElegida();
  });
  // By keys as by the mouse: moving to a row chooses it, Return adds it.
  connect(ui_->ListView1, &QListWidget::currentRowChanged, this, [this](int fila) { Elegir(fila); });
  ActuarConTeclas(*ui_->ListView1, [this](const QModelIndex& i) {
    Elegir(i.row());
    AgregarElegida();
  });
  connect(BotonAdicionar(), &QPushButton::clicked, this, &frmFiltros::AgregarElegida);
  connect(BotonAdicionarLista(), &QPushButton::clicked, this, &frmFiltros::AgregarLista);
  connect(BotonBorrarLista(), &QPushButton::clicked, this, [this] {
    ui_->ListView1->clear();
    encontradas_.clear();
  });
  CancelarConEscape(*this);
}

frmFiltros::~frmFiltros() = default;

QLineEdit* frmFiltros::TextoNombre() const { return ui_->Text1; }
QCheckBox* frmFiltros::CasillaExacta() const { return ui_->Check3; }
QCheckBox* frmFiltros::CasillaUsarFiltros() const { return ui_->Check1; }
QPushButton* frmFiltros::BotonAdicionar() const { return ui_->Command3; }
QPushButton* frmFiltros::BotonAdicionarLista() const { return ui_->Command1; }
QPushButton* frmFiltros::BotonBorrarLista() const { return ui_->Command2; }

void frmFiltros::CambiarDestino(QWidget& propietario, DestinoFiltros& destino) {
  destino_ = &destino;
  if (parentWidget() != &propietario) setParent(&propietario, windowFlags());
}

// Every change of the text, the exact match or the families searches again.
void frmFiltros::Buscar() {
  ui_->ListView1->clear();
  encontradas_.clear();
  if (!contexto_.baseDatos) return;
  std::array<bool, kNumFamilias> marcadas{};
  for (int i = 0; i < kNumFamilias; ++i)
    marcadas[static_cast<std::size_t>(i)] = familias_[static_cast<std::size_t>(i)]->isChecked();
  auto rs = BuscarSustancias(*contexto_.baseDatos, TextoNombre()->text().toStdString(),
                             CasillaExacta()->isChecked(),
                             FamiliasElegidas(CasillaUsarFiltros()->isChecked(), marcadas));
  // The window shows no messages: a failed search lists nothing.
  if (!rs) return;
  auto items = LeerItemsSustancia(std::move(rs.valor()), TablaSustancia::Original);
  if (!items) return;
  encontradas_ = std::move(items.valor());
  for (const ItemSustancia& item : encontradas_)
    ui_->ListView1->addItem(QString::fromStdString(item.Nombre));
}

void frmFiltros::Elegir(int fila) {
  if (fila >= 0 && fila < static_cast<int>(encontradas_.size()))
    elegida_ = encontradas_[static_cast<std::size_t>(fila)];
}

void frmFiltros::AgregarElegida() {
  if (elegida_) destino_->AgregarEncontrada(*elegida_);
  elegida_.reset();
}

void frmFiltros::AgregarLista() {
  if (destino_->Origen() != OrigenFiltros::Sustancias) return;
  for (const ItemSustancia& item : encontradas_)
    if (!destino_->AgregarEncontrada(item)) break;
}

frmFiltros* AbrirFiltros(ContextoAplicacion& contexto, QWidget& propietario,
                         DestinoFiltros& destino) {
  // One filter window in the whole program: the open one passes to the new owner.
  frmFiltros* ventana = InstanciaAbiertaEnAplicacion<frmFiltros>();
  if (ventana != nullptr) {
    ventana->CambiarDestino(propietario, destino);
  } else {
    ventana = new frmFiltros(contexto, propietario, destino);
  }
  const int dpi = propietario.logicalDpiY() > 0 ? propietario.logicalDpiY() : 96;
  QRect lugar = MarcoEstimado(*ventana, propietario);
  lugar.moveTopLeft(propietario.frameGeometry().topLeft() +
                    QPoint(0, kTwipsBajoPropietario * dpi / 1440));
  // Moved up or left only as far as its buttons need to stay on the screen.
  if (const QScreen* pantalla = propietario.screen())
    lugar = MeterEnArea(lugar, pantalla->availableGeometry());
  ventana->move(lugar.topLeft());
  TraerAlFrente(*ventana);
  return ventana;
}

}  // namespace velumbra
