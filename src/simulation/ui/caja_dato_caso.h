#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "widgets/caja_numero.h"

namespace velumbra {

// A number box of the case window (stream data, design values): the shared number box with
// the window's own rules before its number check when it is left (also when a save checks the
// box the user is still typing in). The question (the
// estimation question of the property boxes) may empty the box, which ends the leave
// quietly. The refusal names what the value may not be (negative, below absolute zero): the
// message is shown, the focus kept and the text left as typed.
// A value of an opened case that the box cannot hold (beyond its range, non-zero but shown as
// 0, or not finite in the unit shown) is kept whole behind the text that shows it: leaving the
// box passes it, and a run and a save read it, until the user types in the box or the window
// writes another text there.
class CajaDatoCaso : public CajaNumero {
  Q_OBJECT

 public:
  explicit CajaDatoCaso(QWidget* parent = nullptr);

  // Keeps `valor`, as the case holds it, and shows it: `mostrado` (the number in the unit the
  // box shows) in its 15 digits where it is finite, else `valor` with `unidadCaso`, the unit
  // the case holds it in; a −0 behind the text the box holds. Gives the text shown.
  QString Retener(double valor, double mostrado, const QString& unidadCaso);
  // The value kept, while the box shows it.
  std::optional<double> Retenido() const;
  // The box's number stands for something else now (the flow taken on another basis): its
  // text is read as typed.
  void SoltarRetenido() { retenido_.reset(); }

  // Run first whenever the box is left, holding text or not (the design boxes' mode).
  void EstablecerAlDejar(std::function<void()> alDejar) { alDejar_ = std::move(alDejar); }
  // Asked before the check when the box is left holding text; false: the box was emptied.
  void EstablecerPregunta(std::function<bool()> pregunta) { pregunta_ = std::move(pregunta); }
  // For a number the box holds: the message that refuses it, or nothing.
  using Rechazo = std::function<std::optional<QString>(double)>;
  void EstablecerRechazo(Rechazo rechazo) { rechazo_ = std::move(rechazo); }

 protected:
  bool AntesDeComprobar() override;
  bool SoloMuestraRetenido() const override { return Retenido().has_value(); }

 private:
  std::function<void()> alDejar_;
  std::function<bool()> pregunta_;
  Rechazo rechazo_;
  std::optional<double> retenido_;
  QString textoRetenido_;
};

// The refusals of the case window's boxes: a negative value; a temperature below 0 K.
inline const QString kTextoNegativo = QStringLiteral("El valor no puede ser negativo.");
inline const QString kTextoBajoCeroAbsoluto =
    QStringLiteral("La temperatura no puede ser inferior al cero absoluto.");

}  // namespace velumbra
