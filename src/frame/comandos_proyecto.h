#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

#include "simulation/ui/frm_document.h"

class QMdiArea;

namespace velumbra {

struct ContextoAplicacion;

// The main window's commands on the project as a whole (New, Open, Close, Save, Save As) and
// the case windows they open. One project at a time: New and Open refuse while a case window
// is open. Files are chosen through the shared file choice (widgets/dialogos.h).
class ComandosProyecto : public QObject {
  Q_OBJECT

 public:
  ComandosProyecto(ContextoAplicacion& contexto, MarcoCaso& marco, QMdiArea& area);

  // The open case window, nullptr when none is open.
  frmDocument* VentanaCaso() const;

  // Opens a case window in a free slot, captioned "Sin Titulo:<slot>" for a new case (whose
  // model starts afresh) or with RutaProyecto for a case read from a file (with the message
  // on values its boxes cannot hold), then the description dialog. Callers set CasoCargado
  // first.
  frmDocument* NuevoDocumento();
  // Reads a project file into the case for Open and the start dialog. On failure the reader
  // has told the user, the case is as it was, and the result is false: open no window.
  bool LeerProyecto(const QString& ruta);

  void Nuevo();
  void Abrir();
  void Cerrar();
  // Each save first checks the case window's box the user is still typing in, as leaving it
  // would (a refusal: nothing is saved, kCancelado), then asks, when a description the user
  // typed holds text the project file's code page lacks, whether to save it as "?" or go back
  // (then nothing is saved: kCancelado).
  // Save: silent to the remembered file once the project has a name, else asks for one.
  ResultadoGuardar Guardar();
  // Save As: always asks.
  ResultadoGuardar GuardarComo();
  // The case window's close prompt: as Save, but a failed write says in one box "Error
  // inesperado al guardar" and the reason.
  ResultadoGuardar GuardarAlCerrar();

 private:
  bool HayProyectoAbierto();
  // The box being typed in checked as on leaving it, then AceptaSustituir; false: no save.
  bool ListaParaGuardar(frmDocument& ventana);
  bool AceptaSustituir(frmDocument& ventana);
  // Save and the close prompt's save: to the remembered file, else to one asked for; a failed
  // write says `aviso` and then the reason (nullptr: the close prompt's one box).
  ResultadoGuardar GuardarConAviso(const char* aviso);
  ResultadoGuardar GuardarEn(frmDocument& ventana, const QString& ruta, bool nombreNuevo,
                             const char* aviso);
  QString ElegirProyecto(bool guardar, const QString& titulo);

  ContextoAplicacion& contexto_;
  MarcoCaso& marco_;
  QMdiArea& area_;
  // The case window of each slot; a closed window clears itself.
  std::vector<QPointer<frmDocument>> ventanas_;
};

}  // namespace velumbra
