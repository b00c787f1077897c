#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace velumbra {

// One message box as a window asks for it: text, caption, icon, buttons and the default one.
struct Caja {
  QString texto;
  QString titulo;
  QMessageBox::Icon icono = QMessageBox::Information;
  QMessageBox::StandardButtons botones = QMessageBox::Ok;
  QMessageBox::StandardButton porDefecto = QMessageBox::NoButton;
};

// What a file choice asks for. An empty answer means the user cancelled.
struct EleccionArchivo {
  enum class Modo { Abrir, Guardar, Carpeta };
  Modo modo = Modo::Abrir;
  QString titulo;
  QString ruta;    // folder or file to start from
  QString filtro;  // "Proyectos de Velumbra (*.vmb)" …
  // Saving: added to a name typed without an extension (before the dialog asks whether to
  // replace an existing file), as "vmb".
  QString sufijo;
};

// Every message box, question, file choice and printer dialog of the windows, and every file
// handed to a desktop program, goes through here, so that window tests answer them from a
// script (and no test starts a desktop program). The program installs the Qt boxes; a test installs
// its script (tests/widgets/dialogos_guion.h). Texts may break their lines with a carriage
// return, as the program's messages do; the Qt boxes show it as a line break. A save dialog
// asks before replacing a file; an open dialog takes existing files only.
class Dialogos {
 public:
  virtual ~Dialogos() = default;
  // Shows the box modally and returns the button pressed (the Escape button when closed).
  virtual QMessageBox::StandardButton Mostrar(QWidget* propietario, const Caja& caja) = 0;
  virtual QString ElegirArchivo(QWidget* propietario, const EleccionArchivo& eleccion) = 0;
  // The print dialog on `impresora` (printer, range, copies); true when the user prints.
  virtual bool ElegirImpresora(QWidget* propietario, QPrinter& impresora) = 0;
  // The page setup dialog titled `titulo` on `impresora`; true when the user accepts, and the
  // printer then holds the chosen paper, orientation and margins.
  virtual bool ConfigurarPagina(QWidget* propietario, QPrinter& impresora,
                                const QString& titulo) = 0;
  // Opens a file with the desktop's program for its kind (a workbook in the spreadsheet
  // program) through EntregarAlEscritorio (escritorio.h); false when no program took it.
  // Where the desktop says so only after the wait, `siFallaLuego` is called then.
  virtual bool AbrirConPrograma(const QString& archivo, std::function<void()> siFallaLuego) = 0;
};

// The boxes in use: the Qt ones unless a test installed others.
Dialogos& DialogosActuales();
// Installs `dialogos` (not owned) in place of the Qt boxes, nullptr for the Qt boxes;
// returns what was installed before.
Dialogos* InstalarDialogos(Dialogos* dialogos);

// An OK box with an information icon (or the one given).
void Informar(QWidget* propietario, const QString& texto, const QString& titulo,
              QMessageBox::Icon icono = QMessageBox::Information);
// An OK box to show later, when what a window asked for fails after the window may have
// closed (the desktop's late answer, escritorio.h): owned by `ventana` while it is shown, else
// by the main window it sat in while that one is, else by none.
std::function<void()> InformarLuego(QWidget* ventana, const QString& texto, const QString& titulo);
// A question; returns the button pressed.
QMessageBox::StandardButton Preguntar(QWidget* propietario, const QString& texto,
                                      const QString& titulo, QMessageBox::StandardButtons botones,
                                      QMessageBox::StandardButton porDefecto,
                                      QMessageBox::Icon icono = QMessageBox::Question);
// A file or folder choice; empty when cancelled.
QString ElegirArchivo(QWidget* propietario, const EleccionArchivo& eleccion);
// The print dialog; false when cancelled.
bool ElegirImpresora(QWidget* propietario, QPrinter& impresora);
// The page setup dialog; false when cancelled.
bool ConfigurarPagina(QWidget* propietario, QPrinter& impresora, const QString& titulo);
// The file opened with the desktop's program for its kind; false when none opened it, and
// `siFallaLuego` called later when the desktop says so only after the wait.
bool AbrirConPrograma(const QString& archivo, std::function<void()> siFallaLuego = {});

}  // namespace velumbra
