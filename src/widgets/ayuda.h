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

// The page a help command that names none shows (empty: the contents). Once a run has shown
// its results, help points at the results page for the rest of the program's run.
void EstablecerPaginaAyuda(const QString& pagina);
QString PaginaAyuda();

// The help page of the results of a run.
inline constexpr const char* kPaginaAyudaResultados = "resultados";

}  // namespace velumbra
