#include "widgets/caja_unidad.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QSignalBlocker>

#include "widgets/apariencia_caja.h"
#include "widgets/caja_numero.h"

namespace velumbra {

namespace {

using Magnitud = CajaUnidad::Magnitud;

// The unit category whose names the combo lists; −1 for a plain number.
int CategoriaDe(Magnitud magnitud) {
  switch (magnitud) {
    case Magnitud::Ninguna:
      return -1;
    case Magnitud::Longitud:
      return kCatLongitud;
    case Magnitud::LongitudInversa:
      return kCatLongitudInv;
    case Magnitud::Densidad:
      return kCatDensidad;
    case Magnitud::PiezasPorVolumen:
      return kCatVolumen;
    case Magnitud::Temperatura:
      return kCatTemperatura;
    case Magnitud::Presion:
    case Magnitud::PresionPorLongitud:
      return kCatPresion;
    case Magnitud::FlujoMolar:
      return kCatFlujoMolar;
    case Magnitud::FlujoMasico:
      return kCatFlujoMasico;
    case Magnitud::FlujoVolumetrico:
      return kCatFlujoVolumen;
    case Magnitud::Viscosidad:
      return kCatViscosidad;
    case Magnitud::TensionSuperficial:
      return kCatTension;
  }
  return -1;
}

}  // namespace

CajaUnidad::CajaUnidad(CajaNumero* caja, QComboBox* combo, QLabel* etiqueta,
                       const TablasUnidades& unidades, Magnitud magnitud, QObject* parent)
    : QObject(parent ? parent : caja),
      caja_(caja),
      lista_(combo),
      etiqueta_(etiqueta),
      unidades_(unidades),
      magnitud_(magnitud) {
  // The packing windows show values read-only between edits; leaving such a box is no edit.
  caja_->OmitirSiSoloLectura(true);
  connect(caja_, &QLineEdit::textEdited, this, [this] {
    if (!caja_->isReadOnly()) Q_EMIT Editado();
  });
  // After the box's own check has rewritten a number, from the unit the combo shows.
  connect(caja_, &CajaNumero::Comprobada, this, [this] {
    if (Convertir() != Paso::Rechazada) Q_EMIT Cambiada();
  });
  if (lista_) lista_->installEventFilter(this);
  LlenarUnidades();
}

int CajaUnidad::Categoria() const { return CategoriaDe(magnitud_); }

int CajaUnidad::UnidadActual() const {
  const int c = Categoria();
  return c < 0 ? 0 : unidades_.UnidadActual[static_cast<std::size_t>(c)];
}

int CajaUnidad::UnidadElegida() const {
  if (Combo() && lista_->currentIndex() >= 0) return lista_->currentIndex();
  return mostradas_[0];
}

QString CajaUnidad::NombreUnidad(int unidad) const {
  const int c = Categoria();
  QString nombre = QString::fromStdString(
      unidades_.NombreUnidad[static_cast<std::size_t>(c)][static_cast<std::size_t>(unidad)]);
  if (Inversa()) nombre.prepend(QStringLiteral("1/"));
  if (magnitud_ == Magnitud::PresionPorLongitud)
    nombre += QStringLiteral("/") +
              QString::fromStdString(unidades_.NombreUnidad[kCatLongitud][static_cast<std::size_t>(
                  unidades_.UnidadActual[kCatLongitud])]);
  return nombre;
}

QString CajaUnidad::NombreUnidadActual() const {
  return Categoria() < 0 ? QString() : NombreUnidad(UnidadActual());
}

QString CajaUnidad::NombreUnidadInterna() const {
  if (Categoria() < 0) return {};
  if (magnitud_ != Magnitud::PresionPorLongitud) return NombreUnidad(0);
  return QString::fromStdString(unidades_.NombreUnidad[kCatPresion][0]) + QStringLiteral("/") +
         QString::fromStdString(unidades_.NombreUnidad[kCatLongitud][0]);
}

void CajaUnidad::LlenarUnidades() {
  const int c = Categoria();
  if (c < 0) return;
  mostradas_ = {static_cast<int16_t>(UnidadActual()), unidades_.UnidadActual[kCatLongitud]};
  if (lista_) {
    const QSignalBlocker bloqueo(lista_);
    lista_->setEditable(false);
    lista_->clear();
    for (int u = 0; u < NumeroUnidades(unidades_, c); ++u) lista_->addItem(NombreUnidad(u));
    lista_->setCurrentIndex(UnidadActual());
  }
  if (etiqueta_) etiqueta_->setText(NombreUnidad(UnidadActual()));
}

void CajaUnidad::EstablecerMagnitud(Magnitud magnitud) {
  magnitud_ = magnitud;
  LlenarUnidades();
}

void CajaUnidad::CambiarUnidades() {
  const int c = Categoria();
  if (c < 0) return;
  if (const std::optional<double> v = caja_->ValorCompleto()) {
    // From the unit the combo shows: a number still waiting for its conversion is in it.
    const int desde = UnidadElegida();
    double y = ConvertirUnidad(unidades_, c, *v, desde, UnidadActual(), Inversa());
    if (magnitud_ == Magnitud::PresionPorLongitud)
      y /= ConvertirUnidad(unidades_, kCatLongitud, 1.0, mostradas_[1],
                           unidades_.UnidadActual[kCatLongitud]);
    if (y != *v) Mostrar(y);
  }
  LlenarUnidades();
}

void CajaUnidad::MostrarCombo(bool mostrar) {
  if (!Combo()) return;
  lista_->setVisible(mostrar);
  lista_->setEnabled(mostrar);
  if (etiqueta_) etiqueta_->setVisible(!mostrar);
}

void CajaUnidad::Editable(bool editable) { AparienciaCaja(caja_, editable); }

void CajaUnidad::AlUnidadActual() {
  if (Categoria() < 0) return;
  if (mostradas_[0] != UnidadActual() || mostradas_[1] != unidades_.UnidadActual[kCatLongitud]) {
    LlenarUnidades();
  } else if (Combo() && lista_->currentIndex() != UnidadActual()) {
    const QSignalBlocker bloqueo(lista_);
    lista_->setCurrentIndex(UnidadActual());
  }
}

void CajaUnidad::MostrarInterno(std::optional<double> interno) {
  if (!interno) {
    caja_->clear();
    return;
  }
  // The number, the combo and the label all in the current unit.
  AlUnidadActual();
  Mostrar(Mostrado(*interno));
}

double CajaUnidad::Mostrado(double interno) const {
  const int c = Categoria();
  if (c < 0) return interno;
  return magnitud_ == Magnitud::PresionPorLongitud
             ? AMostrado(unidades_, kCatPresionPorLongitud, interno)
             : ConvertirUnidad(unidades_, c, interno, 0, UnidadActual(), Inversa());
}

void CajaUnidad::CopiarDe(const CajaUnidad& otra) {
  const QString texto = otra.caja_->text();
  const std::optional<double> v = otra.caja_->ValorCompleto();
  if (v && !texto.isEmpty())
    caja_->MostrarValor(*v, texto);
  else
    caja_->setText(texto);
  AlUnidadActual();
}

std::optional<double> CajaUnidad::ValorInterno() const {
  const auto mostrado = caja_->ValorCompleto();
  const int c = Categoria();
  if (!mostrado || c < 0) return mostrado;
  double interno = ConvertirUnidad(unidades_, c, *mostrado, UnidadElegida(), 0, Inversa());
  if (magnitud_ == Magnitud::PresionPorLongitud)
    interno /= ConvertirUnidad(unidades_, kCatLongitud, 1.0, mostradas_[1], 0);
  return interno;
}

std::optional<QString> CajaUnidad::FueraDeRango() const {
  const std::optional<double> mostrado = caja_->ValorCompleto();
  if (!mostrado) return std::nullopt;
  if (std::optional<QString> fuera = caja_->FueraDeRango(*mostrado)) return fuera;
  const std::optional<double> interno = ValorInterno();
  if (!interno || Categoria() < 0) return std::nullopt;
  return caja_->FueraDeRango(*interno, NombreUnidadInterna());
}

// A value in the current unit, written with 7 digits and kept whole.
void CajaUnidad::Mostrar(double valor) {
  std::string texto = FormatoGeneral(valor, Precision::Simple, SeparadorDecimal());
  // Beyond 32 bits (a 64-bit box): its 15 digits rather than no text at all.
  if (texto.empty()) texto = FormatoGeneral(valor, Precision::Doble, SeparadorDecimal());
  caja_->MostrarValor(valor, QString::fromStdString(texto));
}

bool CajaUnidad::PasarAUnidadActual() { return Convertir() != Paso::Rechazada; }

bool CajaUnidad::Comprobar() {
  if (!caja_->Comprobar()) return false;
  // A number still in another unit was refused its conversion.
  return !ConversionPendiente();
}

bool CajaUnidad::ConversionPendiente() const {
  return caja_->ValorCompleto().has_value() && Categoria() >= 0 && UnidadElegida() != UnidadActual();
}

bool CajaUnidad::DejarLista() {
  const Paso paso = Convertir();
  if (paso == Paso::Convertida) Q_EMIT Cambiada();
  return paso != Paso::Rechazada;
}

// The number, typed in the unit the combo shows, as the same quantity in the current unit.
CajaUnidad::Paso CajaUnidad::Convertir() {
  const int c = Categoria();
  const int desde = UnidadElegida();
  const int actual = UnidadActual();
  if (c < 0 || desde == actual) return Paso::Nada;
  // An empty box or text that is no number keeps the unit picked; a number the box refuses
  // as typed is its own check's to report.
  const std::optional<double> x = caja_->ValorCompleto();
  if (!x || caja_->FueraDeRango(*x)) return Paso::Nada;
  const double y = ConvertirUnidad(unidades_, c, *x, desde, actual, Inversa());
  // Never an empty text, an infinity or a 0 in place of a number the box cannot hold.
  if (const std::optional<QString> fuera = caja_->FueraDeRango(y, NombreUnidad(actual))) {
    caja_->Rechazar(*fuera);
    return Paso::Rechazada;
  }
  Mostrar(y);
  const QSignalBlocker bloqueo(lista_);
  lista_->setCurrentIndex(actual);
  return Paso::Convertida;
}

bool CajaUnidad::eventFilter(QObject* objeto, QEvent* evento) {
  // Leaving the combo (its own list taking the focus, or another window, is not leaving it).
  if (objeto == lista_ && Combo() && evento->type() == QEvent::FocusOut) {
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason) DejarLista();
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace velumbra
