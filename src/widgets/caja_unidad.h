#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "model/texto_numero.h"
#include "model/unidades.h"

class QComboBox;
class QLabel;

namespace velumbra {

class CajaNumero;

// A value box with its unit list: a number box (CajaNumero) of a form, the unit combo beside
// it and the label that names the unit where the combo is not shown (either may be absent).
// The number in the box is always in the case's current unit of its quantity. The user may
// type a number, pick the unit it was typed in and move on: leaving the combo, or leaving
// the box while the combo shows another unit, re-expresses the number in the current unit
// (7 significant digits shown, the full value kept) and selects the current unit again. An
// empty box is never converted.
class CajaUnidad : public QObject {
  Q_OBJECT

 public:
  // The quantity of the box; each has its unit category.
  enum class Magnitud {
    Ninguna,           // a plain number (fraction, degrees, a correlation constant)
    Longitud,          // category 8, internal m
    LongitudInversa,   // category 13, internal 1/m
    Densidad,          // category 5, internal kg/m³
    PiezasPorVolumen,  // per volume (category 11), internal pieces per m³; units "1/" + volume
  };

  // The box keeps its own precision and "-" setting (CajaNumero).
  CajaUnidad(CajaNumero* caja, QComboBox* combo, QLabel* etiqueta, const TablasUnidades& unidades,
             Magnitud magnitud, QObject* parent = nullptr);

  CajaNumero* Caja() const { return caja_; }
  QComboBox* Combo() const { return combo_; }
  QLabel* Etiqueta() const { return etiqueta_; }

  // Fills the combo with the units of the quantity, selects the current one and writes its
  // name into the label (the label of a box without quantity is left to the window).
  void LlenarUnidades();
  // The combo in place of the label (edit mode), or the label alone.
  void MostrarCombo(bool mostrar);
  // Open for typing (sunken, on the window colour) or only showing data (flat, on the
  // button-face colour, locked).
  void Editable(bool editable);

  // Shows a value held in the internal unit, in the current unit (7 digits; the full value
  // is kept); nothing empties the box.
  void MostrarInterno(std::optional<double> interno);
  // The number in the box in the internal unit, read in the unit its combo shows (the
  // current unit once the combo has been left), with the full value typed or converted.
  // Nothing for an empty box, "-" or text that is no number.
  std::optional<double> ValorInterno() const;
  // When the combo shows another unit than the current one: a number in the box, read in
  // the combo's unit, re-expressed in the current unit and the combo set back on it (what
  // leaving the box does). Nothing otherwise, and nothing for an empty box.
  void PasarAUnidadActual();

 Q_SIGNALS:
  // The user changed the text of an editable box.
  void Editado();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  int Categoria() const;
  bool Inversa() const { return magnitud_ == Magnitud::PiezasPorVolumen; }
  int UnidadCombo() const;
  int UnidadActual() const;
  void AUnidadActual();
  void Mostrar(double valor);

  CajaNumero* caja_;
  QComboBox* combo_;
  QLabel* etiqueta_;
  const TablasUnidades& unidades_;
  Magnitud magnitud_;
};

}  // namespace velumbra
