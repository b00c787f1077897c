// The packing windows as a user meets them, with 10 000 user packings stored the way the
// new-packing window stores them (a type of its own each): opening the explorer, F5 into
// the user packings, expanding a folder and filling the list of its first type, opening the
// properties window with every packing in its list. Each step is timed alone (manual
// time), up to the first paint; the windows run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTreeWidget>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/almacen_configuracion.h"
#include "app/contexto_aplicacion.h"
#include "database/base_prueba.h"
#include "frame/frm_main.h"
#include "model/notificador.h"
#include "packings/nuevo_empaque.h"
#include "packings/tablas_empaques.h"
#include "packings/ui/frm_empaques.h"
#include "packings/ui/frm_prop_empaque.h"

namespace velumbra {
namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr int kEmpaquesUsuario = 10000;
// Random packing codes stop below 1000: the rest are structured.
constexpr int kAleatoriosUsuario = kBaseCodigoEstructurado - 1;

// The user packings, as "Nuevo Empaque" stores them: name, kind, class, generation,
// material and vendor from the window's lists, area and void fraction.
void SembrarEmpaquesUsuario(BaseDatos& base, const TablasUnidades& unidades) {
  // Only for building this file: one transaction each, without waiting for the disk.
  base.Ejecutar("PRAGMA synchronous = OFF");
  for (int i = 0; i < kEmpaquesUsuario; ++i) {
    EntradasNuevoEmpaque e;
    const bool aleatorio = i < kAleatoriosUsuario;
    e.nombre = std::string(aleatorio ? "Anillo de usuario " : "Estructurado de usuario ") +
               std::to_string(i + 1);
    e.tipo = aleatorio ? 1 : 2;
    e.ClassID = e.tipo;
    e.GenerationID = 1 + i % 4;
    e.MaterialID = 1 + i % 7;
    e.VendorID = 1 + i % 8;
    const int area = aleatorio ? 1 : 11;
    const int porosidad = aleatorio ? 2 : 12;
    e.geometria[static_cast<std::size_t>(area)] = 100.0 + i % 400;
    e.geometria[static_cast<std::size_t>(porosidad)] = 0.9;
    auto hecho = InsertarEmpaqueUsuario(base, ArmarNuevoEmpaque(e, unidades, '.'));
    if (!hecho) throw std::runtime_error(hecho.error().descripcion);
  }
}

// The program's folder, a copy of its database with the user packings, and the main window.
struct Programa {
  Programa() : carpeta(prueba::CarpetaTemporal()) {
    const fs::path entregada = VELUMBRA_BASE_ENTREGADA;
    const auto copia = carpeta / "Deziz97.MDB";
    fs::copy_file(entregada, copia);
    {
      auto apertura = AbrirBaseDatos(copia);
      SembrarEmpaquesUsuario(*apertura.base, contexto.unidades);
    }
    contexto.baseDatos = std::move(AbrirBaseDatos(copia).base);
    // The pictures the build installs beside the program.
    contexto.RutaAplicacion = entregada.parent_path().parent_path().string();
    principal = std::make_unique<frmMain>(contexto, almacen,
                                          QString::fromStdString(contexto.RutaAplicacion));
    principal->show();
    QApplication::processEvents();
  }
  ~Programa() {
    principal.reset();
    contexto.baseDatos.reset();
    fs::remove_all(carpeta);
  }
  void Familia(bool entregada) {
    contexto.UsarBaseOriginal[1] = entregada;
    contexto.UsarBaseOriginal[2] = entregada;
  }

  fs::path carpeta;
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
  std::unique_ptr<frmMain> principal;
};

// Made by the first benchmark that needs it and destroyed by main while the QApplication
// still stands: its main window cannot outlive the application.
std::unique_ptr<Programa> programa;

Programa& Prog() {
  if (!programa) programa = std::make_unique<Programa>();
  return *programa;
}

// Up to the first paint of a window.
void Pintar(QWidget* ventana) {
  QApplication::processEvents();
  ventana->repaint();
}

void Cerrar(QWidget* ventana) {
  ventana->close();
  delete ventana;
  QApplication::processEvents();
}

double Segundos(Reloj::time_point desde) {
  return std::chrono::duration<double>(Reloj::now() - desde).count();
}

QTreeWidget* Arbol(QWidget* explorador) {
  return explorador->findChild<QTreeWidget*>(QStringLiteral("tvwDBP"));
}
QTreeWidget* Lista(QWidget* explorador) {
  return explorador->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
}

// Argument: 1 the shipped packings, 0 the user packings.
void BM_AbrirExplorador(benchmark::State& state) {
  Programa& p = Prog();
  p.Familia(state.range(0) == 1);
  int nodos = 0;
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    frmEmpaques* v = AbrirExploradorEmpaques(p.contexto, *p.principal);
    Pintar(v);
    state.SetIterationTime(Segundos(t0));
    nodos = 0;
    for (QTreeWidgetItemIterator it(Arbol(v)); *it; ++it) ++nodos;
    Cerrar(v);
  }
  p.Familia(true);
  state.counters["nodos"] = nodos;
}
BENCHMARK(BM_AbrirExplorador)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// F5 from the shipped packings into the user packings (and back, untimed).
void BM_F5AUsuario(benchmark::State& state) {
  Programa& p = Prog();
  p.Familia(true);
  frmEmpaques* v = AbrirExploradorEmpaques(p.contexto, *p.principal);
  Pintar(v);
  auto f5 = [v] {
    QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(v, &soltar);
  };
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    f5();
    Pintar(v);
    state.SetIterationTime(Segundos(t0));
    if (p.contexto.UsarBaseOriginal[1]) state.SkipWithError("F5 did not switch");
    f5();
    Pintar(v);
  }
  Cerrar(v);
}
BENCHMARK(BM_F5AUsuario)->UseManualTime()->Unit(benchmark::kMillisecond);

// In the user packings: expand the material with the most types under the structured root
// and click its first type, which fills the list and shows the picture of its first row.
void BM_ExpandirYListar(benchmark::State& state) {
  Programa& p = Prog();
  p.Familia(false);
  frmEmpaques* v = AbrirExploradorEmpaques(p.contexto, *p.principal);
  Pintar(v);
  QTreeWidget* arbol = Arbol(v);
  QTreeWidgetItem* material = nullptr;
  for (int i = 0; i < arbol->topLevelItemCount(); ++i)
    if (arbol->topLevelItem(i)->text(0) == QStringLiteral("Empaques Estructurados"))
      material = arbol->topLevelItem(i)->child(0)->child(0);
  if (!material) {
    state.SkipWithError("no structured material in the tree");
    return;
  }
  const int hijos = material->childCount();
  int filas = 0;
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    material->parent()->setExpanded(true);
    material->setExpanded(true);
    arbol->setCurrentItem(material->child(0));
    Pintar(v);
    state.SetIterationTime(Segundos(t0));
    filas = Lista(v)->topLevelItemCount();
    material->setExpanded(false);
    material->parent()->setExpanded(false);
    arbol->setCurrentItem(nullptr);
    Pintar(v);
  }
  Cerrar(v);
  p.Familia(true);
  state.counters["tipos"] = hijos;
  state.counters["filas"] = filas;
}
BENCHMARK(BM_ExpandirYListar)->UseManualTime()->Unit(benchmark::kMillisecond);

// The properties window on the user packings: 10 000 packings in its list.
void BM_AbrirPropiedades(benchmark::State& state) {
  Programa& p = Prog();
  p.Familia(state.range(0) == 1);
  for (auto _ : state) {
    const auto t0 = Reloj::now();
    frmPropEmpaque* v = AbrirPropiedadesEmpaque(p.contexto, *p.principal);
    if (!v) {
      state.SkipWithError("the window did not open");
      break;
    }
    Pintar(v);
    state.SetIterationTime(Segundos(t0));
    Cerrar(v);
  }
  p.Familia(true);
}
BENCHMARK(BM_AbrirPropiedades)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velumbra

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  velumbra::programa.reset();
  return 0;
}
