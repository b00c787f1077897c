#pragma once

class QWidget;

namespace velumbra {

// What the substance windows need of the program around them: the main window that owns
// them, the new-case sequence, and the case window that receives the chosen components. The
// main window implements it; window tests implement their own.
class EntornoSustancias {
 public:
  virtual ~EntornoSustancias() = default;

  // Owner of the modeless tool windows; closing it ends the program.
  virtual QWidget* VentanaPrincipal() = 0;

  // Whether the new-case sequence (description, units, packing, substances, phases) runs,
  // and its end once the phases are assigned.
  virtual bool CasoNuevo() = 0;
  virtual void TerminarCasoNuevo() = 0;

  // Whether a case window is open: the chosen components go into its case.
  virtual bool HayVentanaCaso() = 0;
  // The case window lists the case's components in its composition grids
  // (PrepararGrillasComposicion).
  virtual void PrepararGrillasComposicion() = 0;
  // The case window comes forward with the focus on its tree.
  virtual void TraerVentanaCaso() = 0;
};

}  // namespace velumbra
