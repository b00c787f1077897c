#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "model/texto_numero.h"
#include "model/unidades.h"

class QComboBox;
class QLabel;

namespace velumbra {

class CajaNumero;

// A value box with its unit list: a number box (CajaNumero) of a form, the unit combo beside
// it and the label that names the unit where the combo is not shown (either may be absent).
// The number in the box is always in the current unit of its quantity (UnidadActual); the
// combo only says in which unit a number was just typed. Leaving the combo with a number in
// the box, or leaving the box while the combo shows another unit, re-expresses the number in
// the current unit (7 digits shown, the full value kept and converted, never the rounded
// text) and selects the current unit again. Leaving the combo over an empty box, or over text
// that is no number, keeps the unit picked: the number typed next is read in it. A number
// whose conversion the box cannot hold is refused with a message naming the box and the unit:
// the number stays as typed, the combo on the unit picked, the focus back in the box.
class CajaUnidad : public QObject {
  Q_OBJECT

 public:
  // The quantity of the box; each has its unit category.
  enum class Magnitud {
    Ninguna,             // a plain number (fraction, degrees, a correlation constant, a %)
    Longitud,            // category 8, internal m
    LongitudInversa,     // category 13, internal 1/m
    Densidad,            // category 5, internal kg/m³
    PiezasPorVolumen,    // per volume (category 11), internal pieces per m³; units "1/" + volume
    Temperatura,         // category 0, internal K; converted with the offsets
    Presion,             // category 1, internal bar
    FlujoMolar,          // category 2, internal kmol/s
    FlujoMasico,         // category 3, internal kg/s
    FlujoVolumetrico,    // category 4, internal m³/s
    Viscosidad,          // category 6, internal Pa·s
    TensionSuperficial,  // category 7, internal N/m
    PresionPorLongitud,  // bar/m: units pressure + "/" + the current length; the combo picks
                         // the pressure part only
  };

  // The box keeps its own precision and "-" setting (CajaNumero).
  CajaUnidad(CajaNumero* caja, QComboBox* combo, QLabel* etiqueta, const TablasUnidades& unidades,
             Magnitud magnitud, QObject* parent = nullptr);

  CajaNumero* Caja() const { return caja_; }
  // The unit combo; nothing for a box without quantity.
  QComboBox* Combo() const { return magnitud_ == Magnitud::Ninguna ? nullptr : lista_; }
  QLabel* Etiqueta() const { return etiqueta_; }
  Magnitud MagnitudCaja() const { return magnitud_; }

  // Fills the combo with the units of the quantity, selects the current one and writes its
  // name into the label (the label of a box without quantity is left to the window).
  void LlenarUnidades();
  // The same number taken as another quantity (a flow on another basis, a criterion that is
  // a percentage): the combo filled with the new quantity's units; the number is not touched.
  void EstablecerMagnitud(Magnitud magnitud);
  // The current units have changed: a filled box is re-expressed from the units it was shown
  // in into the new ones (both parts of a pressure per length), then the combo filled again.
  void CambiarUnidades();
  // The combo in place of the label (edit mode), or the label alone.
  void MostrarCombo(bool mostrar);
  // Open for typing (sunken, on the window colour) or only showing data (flat, on the
  // button-face colour, locked).
  void Editable(bool editable);

  // Shows a value held in the internal unit, in the current unit (7 digits; the full value
  // is kept); nothing empties the box.
  void MostrarInterno(std::optional<double> interno);
  // A value held in the internal unit, in the current unit (as MostrarInterno shows it).
  double Mostrado(double interno) const;
  // The names of the current unit and of the internal one (empty for a plain number).
  QString NombreUnidadActual() const;
  QString NombreUnidadInterna() const;
  // The same text and full value as another box of the same quantity, in the current unit.
  void CopiarDe(const CajaUnidad& otra);
  // The number in the box in the internal unit, read in the unit its combo shows (the
  // current unit once the combo has been left), with the full value typed or converted.
  // Nothing for an empty box, "-" or text that is no number.
  std::optional<double> ValorInterno() const;
  // The unit the combo shows (the current one without a combo).
  int UnidadElegida() const;
  // The refusal of the number in the box by the box's range (CajaNumero::FueraDeRango): as it
  // stands, then in the internal unit the value is kept in, the message naming that unit
  // (2e38 per ft fits a 32-bit field, its 6.6e38 per m does not). Nothing for an empty box,
  // "-" or text that is no number.
  std::optional<QString> FueraDeRango() const;

  // When the combo shows another unit than the current one: a number in the box, read in
  // the combo's unit, re-expressed in the current unit and the combo set back on it (what
  // leaving the box does). Nothing otherwise, and nothing for an empty box. False when the
  // conversion was refused.
  bool PasarAUnidadActual();
  // The check of leaving the box and any conversion still pending, run now (a button
  // pressed by its key leaves nothing); false after a refusal.
  bool Comprobar();
  // What leaving the unit list does, run now: PasarAUnidadActual, and Cambiada after a
  // conversion. False when the conversion was refused.
  bool DejarLista();
  // A number in the box still in the unit the list shows, not the current one: its
  // conversion refused, or not run yet.
  bool ConversionPendiente() const;

 Q_SIGNALS:
  // The user changed the text of an editable box.
  void Editado();
  // The box holds a new number in the current unit: accepted on leaving it, or converted.
  void Cambiada();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // What a conversion did: nothing to do, the number re-expressed, or refused.
  enum class Paso { Nada, Convertida, Rechazada };

  int Categoria() const;
  bool Inversa() const { return magnitud_ == Magnitud::PiezasPorVolumen; }
  int UnidadActual() const;
  Paso Convertir();
  // The combo and the label back on the current units, filled again if those have changed.
  void AlUnidadActual();
  void Mostrar(double valor);
  QString NombreUnidad(int unidad) const;

  CajaNumero* caja_;
  QComboBox* lista_;
  QLabel* etiqueta_;
  const TablasUnidades& unidades_;
  Magnitud magnitud_;
  // The current units the box was last shown in: its category's, and the length of a
  // pressure per length.
  std::array<int16_t, 2> mostradas_{};
};

}  // namespace velumbra
