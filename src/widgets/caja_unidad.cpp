#include "widgets/caja_unidad.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QPalette>
#include <QStyle>

#include "widgets/apariencia_caja.h"
#include "widgets/caja_numero.h"

namespace velumbra {

CajaUnidad::CajaUnidad(CajaNumero* caja, QComboBox* combo, QLabel* etiqueta,
                       const TablasUnidades& unidades, Magnitud magnitud, QObject* parent)
    : QObject(parent ? parent : caja),
      caja_(caja),
      combo_(magnitud == Magnitud::Ninguna ? nullptr : combo),
      etiqueta_(etiqueta),
      unidades_(unidades),
      magnitud_(magnitud) {
  // The packing windows show values read-only between edits; leaving such a box is no edit.
  caja_->OmitirSiSoloLectura(true);
  connect(caja_, &QLineEdit::textEdited, this, [this] {
    if (!caja_->isReadOnly()) Q_EMIT Editado();
  });
  // After the box's own check has rewritten a number, from the unit the combo shows.
  connect(caja_, &CajaNumero::Comprobada, this, &CajaUnidad::PasarAUnidadActual);
  if (combo_) {
    combo_->setEditable(false);
    combo_->installEventFilter(this);
  }
  LlenarUnidades();
}

int CajaUnidad::Categoria() const {
  switch (magnitud_) {
    case Magnitud::Longitud:
      return kCatLongitud;
    case Magnitud::LongitudInversa:
      return kCatLongitudInv;
    case Magnitud::Densidad:
      return kCatDensidad;
    case Magnitud::PiezasPorVolumen:
      return kCatVolumen;
    default:
      return -1;
  }
}

int CajaUnidad::UnidadActual() const {
  const int c = Categoria();
  return c < 0 ? 0 : unidades_.UnidadActual[static_cast<std::size_t>(c)];
}

int CajaUnidad::UnidadCombo() const {
  if (!combo_ || combo_->currentIndex() < 0) return UnidadActual();
  return combo_->currentIndex();
}

void CajaUnidad::LlenarUnidades() {
  const int c = Categoria();
  if (c < 0) return;
  const QString prefijo = Inversa() ? QStringLiteral("1/") : QString();
  const auto& nombres = unidades_.NombreUnidad[static_cast<std::size_t>(c)];
  const auto nombre = [&](int u) {
    return prefijo + QString::fromStdString(nombres[static_cast<std::size_t>(u)]);
  };
  if (combo_) {
    const QSignalBlocker bloqueo(combo_);
    combo_->clear();
    for (int u = 0; u < NumeroUnidades(unidades_, c); ++u) combo_->addItem(nombre(u));
    combo_->setCurrentIndex(UnidadActual());
  }
  if (etiqueta_) etiqueta_->setText(nombre(UnidadActual()));
}

void CajaUnidad::MostrarCombo(bool mostrar) {
  if (!combo_) return;
  combo_->setVisible(mostrar);
  combo_->setEnabled(mostrar);
  if (etiqueta_) etiqueta_->setVisible(!mostrar);
}

void CajaUnidad::Editable(bool editable) { AparienciaCaja(caja_, editable); }

void CajaUnidad::MostrarInterno(std::optional<double> interno) {
  if (!interno) {
    caja_->clear();
    return;
  }
  const int c = Categoria();
  Mostrar(c < 0 ? *interno : ConvertirUnidad(unidades_, c, *interno, 0, UnidadActual(), Inversa()));
}

std::optional<double> CajaUnidad::ValorInterno() const {
  const auto mostrado = caja_->ValorCompleto();
  const int c = Categoria();
  if (!mostrado || c < 0) return mostrado;
  return ConvertirUnidad(unidades_, c, *mostrado, UnidadCombo(), 0, Inversa());
}

// A value in the current unit, written with 7 digits and kept whole.
void CajaUnidad::Mostrar(double valor) {
  std::string texto = FormatoGeneral(valor, Precision::Simple, SeparadorDecimal());
  // Beyond 32 bits (a 64-bit box): its 15 digits rather than no text at all.
  if (texto.empty()) texto = FormatoGeneral(valor, Precision::Doble, SeparadorDecimal());
  caja_->MostrarValor(valor, QString::fromStdString(texto));
}

void CajaUnidad::PasarAUnidadActual() {
  if (UnidadCombo() != UnidadActual()) AUnidadActual();
}

// The number, typed in the unit the combo shows, as the same quantity in the current unit.
void CajaUnidad::AUnidadActual() {
  const auto x = caja_->ValorCompleto();
  if (!x || !combo_) return;
  const double y =
      ConvertirUnidad(unidades_, Categoria(), *x, UnidadCombo(), UnidadActual(), Inversa());
  // A number the box cannot hold, typed or converted, stays as typed in the combo's unit: the
  // box's own check refuses it, and nothing is written as an empty text.
  if (caja_->FueraDeRango(*x) || caja_->FueraDeRango(y)) return;
  Mostrar(y);
  const QSignalBlocker bloqueo(combo_);
  combo_->setCurrentIndex(UnidadActual());
}

bool CajaUnidad::eventFilter(QObject* objeto, QEvent* evento) {
  // Leaving the combo (its own list taking the focus is not leaving it). An empty box, or
  // text that is no number, leaves box and combo as they are.
  if (objeto == combo_ && evento->type() == QEvent::FocusOut) {
    const auto razon = static_cast<QFocusEvent*>(evento)->reason();
    if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason && caja_->Valor())
      AUnidadActual();
  }
  return QObject::eventFilter(objeto, evento);
}

}  // namespace velumbra
