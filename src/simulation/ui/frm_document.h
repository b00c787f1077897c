#pragma once

#include <QMdiSubWindow>
#include <QString>
#include <cstdint>

#include "model/modelo_caso.h"
#include "reports/celdas_hoja.h"

namespace velumbra {

struct ContextoAplicacion;
class VistaCaso;

// How a save through the frame ended.
enum class ResultadoGuardar {
  kGuardado,   // the case is in the file
  kCancelado,  // the user chose no file or went back: nothing written, nothing remembered
  kFallido,    // the writer failed; the frame has shown why
};

// What the case window asks of the frame that hosts it (frmMain implements it).
class MarcoCaso {
 public:
  virtual ~MarcoCaso() = default;
  // The one save path of Save and of the close prompt: writes to the remembered file when the
  // project has a name, otherwise asks for one; on a save under a new name it remembers the
  // path and re-captions the case window. Shows its own failure boxes.
  // A failed write on this path says "Error inesperado al guardar" and the reason.
  virtual ResultadoGuardar GuardarCaso() = 0;
  // The single-instance description and units dialogs, shown without blocking (the case
  // window's toolbar keys "Proyecto" and "Unidades"; the caller sets CasoNuevo false first).
  virtual void MostrarDescripcion() = 0;
  virtual void MostrarUnidades() = 0;
  // A new browser window at the browser start address, unowned, on every call (the case
  // window's toolbar key "tarlo").
  virtual void MostrarNavegador() = 0;
  // The frame's one packing explorer (the toolbar key "Empaques").
  virtual void MostrarEmpaques() = 0;
  // The frame's one substance selection window (the toolbar key "Sustancias").
  virtual void MostrarSustancias() = 0;
  // The frame's one estimation window, shown without blocking (the toolbar key "Simulacion").
  virtual void MostrarEstimacion() = 0;
  // The frame window: owner of every tool window, holder of the status line.
  virtual QWidget* VentanaMarco() = 0;
  // The common status line's text.
  virtual void EstablecerEstado(const QString& texto) = 0;
  // The options dialog opened on its physical-properties page (a stream panel's "&Opciones").
  virtual void MostrarOpcionesPropiedades() = 0;
  // The results status beside the common status line: "Resultados disponibles " or
  // "Resultados con errores " after a completed run, the reason there are none otherwise.
  virtual void MostrarEstadoResultados(const QString& texto) = 0;
  // Closes, without their questions, the windows whose OK hands something to the case: the
  // description and units dialogs, the packing explorer and properties window, the substance
  // selection window and the phase dialog (File > Close takes them with the case).
  virtual void CerrarVentanasDelCaso() = 0;
};

// How a closing of the case window began: by the user (its close box), by the program
// (File > Close), or with the frame.
enum class MotivoCierre { kUsuario, kPrograma, kMarco };

// The case window: the one document window, a child of the frame's MDI area, in slot 1 of the
// case-window slots.
//
// What the frame relies on, and nothing more:
// - Built by the frame's NuevoDocumento with the slot it took; Indice() gives it back and the
//   "tag" property holds it as decimal text. The frame sets the caption ("Sin Titulo:1" or
//   the project path) and shows the window.
// - Built for a new case after the frame has reset the case model to its new-case state
//   (IniciarCasoNuevo); for a case read from a file (EstadoProyecto::CasoCargado) the model
//   holds the read case. The window fills itself from the model as it is built; once shown,
//   AvisarAlAbrir() names the read values its boxes cannot hold (VistaCaso::AvisarAlAbrir).
// - CopiarAlModelo(): called by the frame right before every save; copies into the case model
//   what the project file keeps and only the window holds (per-stream flow basis,
//   composition basis, estimate switch).
// - LlenarCombosUnidades(): brings the window's unit lists in line with UnidadActual; called
//   after the units dialog's Apply and OK and by View > Refresh.
// - Closing (the frame's Close, the user, or the frame closing): asks "Desea guardar los
//   cambios realizados" (Yes, No, Cancel). Yes saves through MarcoCaso::GuardarCaso and
//   closes only when the case was saved; No closes; Cancel, a cancelled save dialog and a
//   failed save keep the window open, which also stops the frame's own closing. After No or
//   a save, a closing by the user or with the frame also closes every other window but the
//   frame (the tool windows work on this case); File > Close closes only this one.
// - When it closes it marks its slot closed and deletes itself (Qt::WA_DeleteOnClose), so the
//   frame's pointer to it clears.
// - Its toolbar's buttons end the new-case sequence (CasoNuevo false) before they open the
//   frame's windows; a run's status goes to MarcoCaso::MostrarEstadoResultados; a stream
//   panel's "&Opciones" opens the options dialog on "Propiedades Físicas", owned by the frame.
//
// What it shows (the case tree, the pages, the run) is its VistaCaso.
class frmDocument : public QMdiSubWindow {
  Q_OBJECT

 public:
  frmDocument(ContextoAplicacion& contexto, MarcoCaso& marco, int16_t indice,
              QWidget* parent = nullptr);

  int16_t Indice() const { return indice_; }

  void CopiarAlModelo();
  void LlenarCombosUnidades();
  void AvisarAlAbrir();
  // What a save writes: the case as the window's inputs state it now (the reading stage of a
  // run on a copy of the case), with the panels' bases and estimate switches.
  ModeloCaso CasoParaGuardar();
  // Closes the window as `motivo` says, with its question; the result says whether it closed.
  bool CerrarPor(MotivoCierre motivo);

  VistaCaso* Vista() const { return vista_; }
  // The chosen entries of the six correlation lists, for the spreadsheet report.
  IndicesCorrelacion ListasCorrelacion() const;

 protected:
  void closeEvent(QCloseEvent* evento) override;

 private:
  void BotonPulsado(const QString& clave);

  ContextoAplicacion& contexto_;
  MarcoCaso& marco_;
  int16_t indice_;
  VistaCaso* vista_;
  MotivoCierre motivo_ = MotivoCierre::kUsuario;
};

}  // namespace velumbra
