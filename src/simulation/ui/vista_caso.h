#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

#include "app/contexto_aplicacion.h"
#include "simulation/correlaciones_simulacion.h"
#include "simulation/simulacion.h"

class QSplitter;
class QStackedWidget;

namespace velumbra {

class ArbolCaso;
class BarraCaso;
class EsquemaCorrientes;
class GrillaComposicion;
class ListaErrores;
class PaginaCorrelaciones;
class PaginaDiseno;
class PaginaResultados;
class PanelesCorriente;

// Pages of the case window, in the order of the page stack.
enum PaginaCaso : int {
  kPagDiseno,         // picBox_0, node "Diseño"
  kPagEsquema,        // picBox_1, node "Corrientes"
  kPagCorrelaciones,  // picBox_2, node "Correlaciones"
  kPagResultados,     // picBox_3, node "Resultados"
  kPagCorrientes,     // picBox_14 with the stream panels picBox_4 to 7, the stream nodes
  kPagErrores,        // picBox_15, node "Listado de Errores"
};
inline constexpr int kNumPaginasCaso = 6;

// What the case window shows: its toolbar above the case tree and, beside it, one page at a
// time. It holds the case's inputs in its controls and no calculation: choosing "Resultados"
// fills the driver's input from the controls, runs the case and shows the outcome (status,
// message list, results page).
class VistaCaso : public QWidget {
  Q_OBJECT

 public:
  explicit VistaCaso(ContextoAplicacion& contexto, QWidget* parent = nullptr);
  // The help leaves the results page with the window that pointed it there.
  ~VistaCaso() override;

  // Fills the lists for a new case: units on the configured ones, molar flow and mass
  // fraction on every stream, each correlation list on its row's default entry.
  void CargarCasoNuevo();

  // The configured units changed (units dialog, View > Refresh): every filled box is
  // converted from the unit it was shown in to the new one, and the unit lists follow.
  void LlenarCombosUnidades();
  // Shows the case read from a project file: every stored value in its box in the
  // configured unit, the bases, criterion, correlations and compositions, the mode deduced
  // from the boxes. A value its box cannot hold is kept whole behind it
  // (CajaDatoCaso::Retener), for AvisarAlAbrir to name. Builds on CargarCasoNuevo.
  void MostrarCasoGuardado();
  // Once the window is in view: one message naming each value of the opened case that its
  // box cannot hold, with the value, and saying that the case keeps it; nothing when all fit.
  void AvisarAlAbrir();
  // The grids sized to the case's components (names, "0" where a component cannot be in
  // the stream's phase); for a new case the compositions start at 0.
  void PrepararGrillasComposicion();
  GrillaComposicion* Grilla(int corriente) const { return grillas_[corriente]; }
  // Every grid's open edit and unchecked cells into the case (GrillaComposicion::Confirmar),
  // before a run or a save reads it.
  void ConfirmarComposiciones();

  // Node n chosen, as by the user: its page, and for "Resultados" a run.
  void ElegirNodo(int n);
  // A stream chosen from the sketch or the stream tabs: its panel, its tab and its node.
  void ElegirCorriente(int corriente);
  // The run of the case and its results display, whatever the outcome.
  ResultadoSimulacion EjecutarCaso();
  // The outcome of a run: the results status, the message list and the node "Listado de
  // Errores" (added once while the run listed messages, removed after a clean one).
  void MostrarResultados(const ResultadoSimulacion& resultado);

  // The hydraulic dispatchers a run calls (the program's own unless a test sets others).
  void EstablecerCorrelaciones(CorrelacionesHidraulicas correlaciones);

  BarraCaso* Barra() const { return barra_; }
  ArbolCaso* Arbol() const { return arbol_; }
  QStackedWidget* Paginas() const { return paginas_; }
  int PaginaMostrada() const;
  PaginaDiseno* Diseno() const { return diseno_; }
  EsquemaCorrientes* Esquema() const { return esquema_; }
  PaginaCorrelaciones* Correlaciones() const { return correlaciones_; }
  PaginaResultados* Resultados() const { return resultados_; }
  PanelesCorriente* Corrientes() const { return corrientes_; }
  ListaErrores* Errores() const { return errores_; }

 Q_SIGNALS:
  // The results status text of the last run ("Resultados disponibles " …).
  void EstadoResultados(const QString& texto);
  // A stream panel's "&Opciones" was clicked: the options dialog on its physical-property
  // page.
  void OpcionesPedidas();

 private:
  void MostrarPagina(int pagina);
  // The results display: the results page and the message list.
  static bool EsResultados(int pagina) { return pagina == kPagResultados || pagina == kPagErrores; }

  ContextoAplicacion& contexto_;
  CorrelacionesHidraulicas hidraulicas_;
  BarraCaso* barra_;
  QSplitter* marco_;
  ArbolCaso* arbol_;
  QStackedWidget* paginas_;
  PaginaDiseno* diseno_;
  EsquemaCorrientes* esquema_;
  PaginaCorrelaciones* correlaciones_;
  PaginaResultados* resultados_;
  PanelesCorriente* corrientes_;
  ListaErrores* errores_;
  std::array<GrillaComposicion*, kNumCorrientes> grillas_{};
  // The lines of AvisarAlAbrir's message, until it is shown.
  QStringList retenidos_;
};

}  // namespace velumbra
