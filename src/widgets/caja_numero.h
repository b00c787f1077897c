#pragma once

#include <QLineEdit>
#include <optional>

#include "model/texto_numero.h"

namespace velumbra {

// The locale's decimal separator, as the number reader and writer take it.
char SeparadorDecimal();

// The name of a control as messages give it: its accessible name, else the caption of the
// label whose buddy it is (without "&" and a closing ":"); empty when it has neither.
QString NombreCampo(const QWidget* control);

// Message 1149 for `texto`, which is no number, and on a line of its own the field it was typed
// in (`campo`, where it has a name) and the form the locale expects: the text itself with the
// locale's decimal separator where that makes a number of it (1.01325 typed under es_ES is
// "1,01325"), an example otherwise.
QString TextoFormatoNoReconocido(const QString& texto, const QString& campo);

// A box that takes one number: the key filter, and the check on leaving it. A number in the
// regional format is written back in the general form of the box's precision (1e3 → 1000,
// 3.14159265 → 3.141593 with Simple); other text shows message 1149 with the field and the
// form the locale expects (TextoFormatoNoReconocido) once and takes the focus back, the text
// kept as typed; so does a number the box's range cannot hold (a Simple range: beyond
// ±3.402823E+38, or so small that it would read 0), with a message that names the box. An
// empty box passes, and so does "-" where it marks a missing value; a box holding only that
// mark takes the first key typed in its place (so 2,083 typed after a click into "-" is 2,083,
// not -2,083). Focus lost to a message box or a pop-up is not a leave; a read-only box is
// checked like any other unless the window says otherwise.
class CajaNumero : public QLineEdit {
  Q_OBJECT

 public:
  explicit CajaNumero(QWidget* parent = nullptr);

  void EstablecerPrecision(Precision precision) { precision_ = precision; }
  Precision PrecisionCaja() const { return precision_; }
  // The range of the field the box feeds, where it holds less than the box writes (a packing
  // value is kept as a 32-bit number, whatever digits its box shows); the precision's
  // otherwise. The leave check and FueraDeRango refuse by it.
  void EstablecerRango(Precision rango) { rango_ = rango; }
  Precision RangoCaja() const { return rango_.value_or(precision_); }
  // "-" (a missing parameter) passes the leave check as it is, and is replaced by the first
  // key typed.
  void AceptarGuion(bool acepta) { aceptaGuion_ = acepta; }
  // A read-only box that only displays a value is left as it is shown.
  void OmitirSiSoloLectura(bool omitir) { omitirSoloLectura_ = omitir; }

  // The number the text stands for; nothing when empty or not a number.
  std::optional<double> Valor() const;
  // Shows `valor` in the general form of the box's precision.
  void EstablecerValor(double valor);

  // The full value behind the shown text: the number as typed before the leave check
  // rounded its text, or the value given to EstablecerValor / MostrarValor. Once the user
  // changes the text, the number the new text stands for.
  std::optional<double> ValorCompleto() const;
  // Shows `valor` as `texto` (a rounded form of it) and keeps it whole.
  void MostrarValor(double valor, const QString& texto);
  // Shows `valor` with exactly `decimales` decimals in the locale's own format (its decimal
  // and digit-group separators, 50,000.0) and keeps it whole. Under a locale whose digits or
  // decimal mark the boxes do not write, without groups and with SeparadorDecimal().
  void MostrarFijo(double valor, int decimales);

  // The message that refuses a number the box's range cannot hold, or nothing. `unidad`
  // names the unit the number would be shown or kept in, where it is not the one typed.
  std::optional<QString> FueraDeRango(double valor, const QString& unidad = QString()) const;

  // The check of leaving the box, run now: true when the box is empty or holds a number
  // (then rewritten); false after message 1149 (the focus is given back to the box). The
  // text shown for a kept value stands for it, digit groups and all.
  bool Comprobar();
  // What leaving the box runs, run now (for a command that reads the box while the focus is
  // still in it): the window's own checks (AntesDeComprobar), then Comprobar. True when the
  // box passes, as one the window's check emptied does; false after a refusal. A read-only
  // box the window leaves as shown passes.
  bool ComprobarAlSalir();
  // A refusal: the message, then the focus back to the box (on its tab again, where one was
  // being left), the text kept.
  void Rechazar(const QString& mensaje);

 Q_SIGNALS:
  // After the leave check accepted a number (not for an empty box).
  void Comprobada();

 protected:
  void focusInEvent(QFocusEvent* evento) override;
  void focusOutEvent(QFocusEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void keyPressEvent(QKeyEvent* evento) override;
  // Runs before the number check when the box is left; false stops the leave check (the
  // subclass has dealt with the box: emptied it, or refused it with its text kept). The case
  // window's estimation question lives here.
  virtual bool AntesDeComprobar() { return true; }
  // The text only shows a value the window keeps for the box, which its range may not hold
  // (an opened case's): the number check passes it as shown.
  virtual bool SoloMuestraRetenido() const { return false; }

 private:
  // The box holds only the mark of a missing value.
  bool SoloMarca() const;
  // The mark selected, so that what is typed or pasted next replaces it.
  void SeleccionarMarca();

  Precision precision_ = Precision::Simple;
  std::optional<Precision> rango_;
  bool aceptaGuion_ = false;
  bool omitirSoloLectura_ = false;
  bool avisando_ = false;
  // The full value and the text shown for it, while that text stands.
  std::optional<double> completo_;
  QString textoCompleto_;
};

}  // namespace velumbra
