#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace velumbra {

// Every help command and help button of the windows ends here, naming the page it wants
// (empty: the contents). The program installs the help window; until one is installed the
// user is told that help is not available yet.
using ManejadorAyuda = std::function<void(QWidget* propietario, const QString& pagina)>;

void InstalarAyuda(ManejadorAyuda manejador);
void MostrarAyuda(QWidget* propietario, const QString& pagina = {});
// A help command that names what it shows (the Help menu's contents, index and tutorial):
// that page, even while the results display points the help buttons at its own page.
void MostrarPaginaAyuda(QWidget* propietario, const QString& pagina);

// While the case window shows its results display every help command and button shows the
// results page; when the case window leaves that display, or closes, each window's help
// names its own page again.
void ApuntarAyudaAResultados();
bool AyudaEnResultados();
void RestablecerAyuda();

inline const QString kPaginaContenido = QStringLiteral("contenido");
inline const QString kPaginaIndice = QStringLiteral("indice");
inline const QString kPaginaResultados = QStringLiteral("resultados");
inline const QString kPaginaTutorial = QStringLiteral("tutorial");

}  // namespace velumbra
