/*
 * Turns a Caso into the inputs the case window would build, runs it through EjecutarSimulacion on
 * a context owned by one Corredor, and copies the status, messages, notifier boxes and case-model
 * results into a Salida. Packings are read once, from a temporary copy of the database, into a map
 * that every Corredor holds by reference, so that map must outlive all runners. EnParalelo hands
 * out indices to worker threads through an atomic counter, each thread with its own Corredor,
 * while the calling thread prints progress. The remaining helpers name catalogue entries, describe
 * and print cases, and build step grids and the flow parameter.
 */
#include "corredor.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "app/configuracion.h"
#include "database/base_datos.h"
#include "hydraulics/catalogo_hidraulico.h"
#include "lineas.h"
#include "model/texto_numero.h"
#include "model/unidades.h"
#include "packings/tablas_empaques.h"

namespace velumbra::barrido {

// Exact-name linear search; the position found is the index stored in CmbCorrelacion for that row.
int IndiceEntrada(int fila, std::string_view nombre) {
  const auto nombres = EntradasHidraulicas(fila);
  for (std::size_t i = 0; i < nombres.size(); ++i)
    if (nombres[i] == nombre) return static_cast<int>(i);
  return -1;
}

// Any index outside the row, −1 included, yields an empty name, so Describir still prints a case
// whose entry is missing.
std::string NombreEntrada(int fila, int indice) {
  const auto nombres = EntradasHidraulicas(fila);
  return indice >= 0 && static_cast<std::size_t>(indice) < nombres.size()
             ? std::string(nombres[indice])
             : std::string();
}

// A default-constructed Configuracion holds the first-run settings; list k takes
// CorrelacionDefecto[k + 1], so element 0 feeds no list.
std::array<int, kNumListasCorrelacion> ListasPrimeraCorrida() {
  const Configuracion primerInicio;
  std::array<int, kNumListasCorrelacion> listas{};
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    listas[k] = primerInicio.CorrelacionDefecto[k + 1];
  return listas;
}

// Every stream gets the system's temperature, pressure and properties; the two gas streams take mG
// and the rest mL. Surface tension is typed only for liquids, and the molar mass only for gas when
// the system has one above zero.
EntradaCaso Entrada(const Caso& c) {
  const Sistema& s = kSistemas[c.sistema];
  auto texto = [](double v) { return TextoExacto(v, '.'); };
  EntradaCaso e;
  for (int i = 0; i < kNumCorrientes; ++i) {
    const bool gas = i == kGasFondo || i == kGasCima;
    e.cmbFB[i] = kFlujoMasico;
    e.Dato(kDatoFlujo, i) = texto(gas ? c.mG : c.mL);
    e.Dato(kDatoTemperatura, i) = texto(s.temperatura);
    e.Dato(kDatoPresion, i) = texto(s.presion);
    e.Dato(kDatoDensidad, i) = texto(gas ? s.rhoG : s.rhoL);
    e.Dato(kDatoViscosidad, i) = texto(gas ? s.muG : s.muL);
    if (!gas) e.Dato(kDatoTension, i) = texto(s.sigma);
    if (gas && s.masaMolarGas > 0) e.Dato(kDatoPesoMolecular, i) = texto(s.masaMolarGas);
    // Estimation is off so the run uses the typed values as they are.
    e.chkEstimar[i] = false;
  }
  e.ModoCalculo = c.modo;
  e.CriterioDiseno = c.criterio;
  // The window leaves the other design box empty: a criterion value and a diameter exclude
  // each other.
  if (c.modo == kModoDiseno)
    e.TxtDis = {c.valor, "", "3"};
  else
    e.TxtDis = {"", texto(c.diametro), "3"};
  e.CmbCorrelacion = c.listas;
  return e;
}

namespace {

// Runs leer on a copy of the database at rutaBase and throws with the reason when it cannot be
// opened or leer fails (its text). A copy: the run's open holds its file exclusively, and the
// original stays free for the program and the tests.
void LeerCopia(const std::string& rutaBase, const std::function<std::string(BaseDatos&)>& leer) {
  namespace fs = std::filesystem;
  // The process id keeps concurrent barrido processes apart; a copy left by an earlier process
  // with the same id is overwritten.
  const fs::path carpeta =
      fs::temp_directory_path() / ("velumbra_barrido_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  const fs::path copia = carpeta / "Deziz97.MDB";
  std::string error;
  std::error_code fallo;
  // The error_code overload turns a failed copy into the message instead of throwing, so the
  // removal below still runs.
  fs::copy_file(rutaBase, copia, fs::copy_options::overwrite_existing, fallo);
  if (fallo) {
    error = rutaBase + ": " + fallo.message();
  } else {
    auto apertura = AbrirBaseDatos(copia);
    if (apertura.resultado != ResultadoApertura::kAbierta)
      error = rutaBase + ": " + apertura.error.descripcion;
    else
      error = leer(*apertura.base);
  }
  // The folder is removed before any throw; this removal's own failure is ignored.
  fs::remove_all(carpeta, fallo);
  if (!error.empty()) throw std::runtime_error(error);
}

}  // namespace

// Codes come grouped by type, each in key order; rows whose key is not a number are skipped, and a
// read error throws.
std::vector<int> EmpaquesEntregados(const std::string& rutaBase) {
  std::vector<int> codigos;
  LeerCopia(rutaBase, [&](BaseDatos& base) -> std::string {
    for (int16_t tipo : {kEmpaqueAleatorio, kEmpaqueEstructurado}) {
      // Table and key names come from the fixed lists of the packing tables.
      const std::string campo = CampoClaveEmpaque(tipo);
      auto filas = base.AbrirRecordset("select " + campo + " from " +
                                       TablaEmpaques(tipo, FamiliaEmpaques::Entregada) +
                                       " order by " + campo);
      if (!filas) return rutaBase + ": " + filas.error().descripcion;
      for (auto& f = filas.valor(); !f.Fin(); f.MoveNext()) {
        auto id = f.Campo(campo);
        if (!id) return rutaBase + ": " + id.error().descripcion;
        if (const auto n = id.valor().Numero())
          codigos.push_back(CodificarEmpaque(tipo, static_cast<int32_t>(*n)));
      }
    }
    return {};
  });
  return codigos;
}

std::map<int, DatosEmpaque> CargarEmpaques(const std::string& rutaBase,
                                           const std::vector<int>& codigos) {
  std::map<int, DatosEmpaque> empaques;
  LeerCopia(rutaBase, [&](BaseDatos& base) -> std::string {
    const std::array<bool, 3> original{true, true, true};
    for (int codigo : codigos) {
      DatosEmpaque registro;
      // The first packing that fails stops the load; a repeated code just fills the same entry
      // again.
      if (auto e = CargarEmpaquePorCodigo(base, codigo, original, registro))
        return "packing " + std::to_string(codigo) + ": " + e->descripcion;
      empaques[codigo] = registro;
    }
    return {};
  });
  return empaques;
}

std::string NombreEmpaque(const DatosEmpaque& empaque) {
  const auto& v = empaque[kEmpNombre];
  return v.EsTexto() ? v.Texto() : "?";
}

Corredor::Corredor(const std::map<int, DatosEmpaque>& empaques) : empaques_(empaques) {
  InicializarUnidades(contexto_.unidades);
  InicializarFactores(contexto_.unidades);
  // Index 0 of each quantity is the internal unit, so the results read below come back in bar, K,
  // kg/s and m.
  contexto_.unidades.UnidadActual.fill(0);  // internal units: bar, K, kg/s, m
  contexto_.configuracion = Configuracion{};
  // Typed properties only: no substance from the database.
  contexto_.caso.NumComponentes = 0;
  contexto_.caso.ComponentesDeBase = false;
}

// at() throws std::out_of_range for a packing that was not loaded. Boxes are cleared first so a
// Salida holds only this run's boxes.
Salida Corredor::Correr(const Caso& c) {
  ModeloCaso& caso = contexto_.caso;
  caso.Empaque = empaques_.at(c.empaque);
  notificador_.avisos.clear();
  const ResultadoSimulacion r = EjecutarSimulacion(contexto_, Entrada(c));
  Salida s;
  s.estado = r.estado;
  s.estadoTexto = TextoEstado(r, contexto_.mensajes);
  s.mensajes = contexto_.mensajes.Mensajes();
  // tipos is filled index by index alongside mensajes; ImprimirSalida relies on tipos[i] belonging
  // to mensajes[i].
  for (std::size_t i = 0; i < s.mensajes.size(); ++i)
    s.tipos.push_back(contexto_.mensajes.tipos[i]);
  for (const auto& a : notificador_.avisos) s.cajas.push_back(a.texto);
  s.diametro = caso.DiametroCalculo;
  s.area = caso.AreaTransversal;
  // The gas velocity of the stream that caso.CorrienteGas selects.
  s.uG = caso.VelocidadCorriente[caso.CorrienteGas];
  s.caida = caso.ResCaidaPresion;
  s.inundacion = caso.ResVelInundacion;
  s.carga = caso.ResVelCarga;
  s.capacidad = caso.ResCapMaxima;
  s.retencion = caso.ResRetencion;
  s.mojado = caso.ResVelHumedecimiento;
  s.caidaInundacion = caso.ResCaidaInundacion;
  s.inundacionPorLiquido = caso.InundacionPorLiquido;
  return s;
}

void EnParalelo(const std::map<int, DatosEmpaque>& empaques, std::size_t n, int hilos,
                const std::string& titulo,
                const std::function<void(Corredor&, std::size_t)>& trabajo) {
  // Post-increment on the atomic gives each index to exactly one thread, and a thread stops once
  // it draws n or more; hechos counts finished jobs for the progress line. The threads capture
  // these locals by reference, which the join below keeps valid.
  std::atomic<std::size_t> siguiente{0}, hechos{0};
  std::vector<std::thread> grupo;
  // hilos of zero or less still starts one thread.
  for (int h = 0; h < std::max(hilos, 1); ++h)
    grupo.emplace_back([&] {
      Corredor corredor(empaques);
      for (std::size_t i; (i = siguiente++) < n;) {
        trabajo(corredor, i);
        ++hechos;
      }
    });
  const auto inicio = std::chrono::steady_clock::now();
  auto segundos = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  };
  // A line every five seconds.
  for (double ultimo = 0; hechos < n;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    if (segundos() - ultimo < 5) continue;
    ultimo = segundos();
    const std::size_t h = hechos;
    std::cerr << titulo << ": " << h << "/" << n << " (" << 100 * h / n << " %), "
              << static_cast<int>(ultimo) << " s\n";
  }
  for (auto& t : grupo) t.join();
  std::cerr << titulo << ": " << n << " done in " << static_cast<int>(segundos()) << " s\n";
}

std::string Describir(const Caso& c, const std::map<int, DatosEmpaque>& empaques) {
  std::ostringstream os;
  const auto empaque = empaques.find(c.empaque);
  // The flow parameter is printed with 3 significant digits, then the precision goes back to 6.
  os << (empaque != empaques.end() ? NombreEmpaque(empaque->second) : "?") << " (" << c.empaque
     << ") | " << kSistemas[c.sistema].nombre << " | L " << c.mL << " kg/s, G " << c.mG
     << " kg/s, X " << std::setprecision(3) << ParametroFlujo(c) << std::setprecision(6) << " | ";
  if (c.modo == kModoDiseno) {
    const char* criterios[] = {"design by pressure drop", "design by flooding",
                               "design by capacity"};
    // An out-of-range criterion prints "design by ?"; only the pressure-drop criterion is labelled
    // bar/m, the others %.
    os << (c.criterio >= 0 && c.criterio < kNumCriteriosDiseno ? criterios[c.criterio]
                                                               : "design by ?")
       << " " << c.valor << (c.criterio == kCriterioCaidaPresion ? " bar/m" : " %");
  } else {
    os << "rating D " << c.diametro << " m";
  }
  os << " | ΔP " << NombreEntrada(kFilaCaida, c.listas[kListaCaidaPresion]) << ", flooding "
     << NombreEntrada(kFilaInundacion, c.listas[kListaInundacion]) << ", capacity "
     << NombreEntrada(kFilaCapacidad, c.listas[kListaCapacidadMaxima]);
  return os.str();
}

void ImprimirSalida(std::ostream& os, const Salida& s, const std::string& sangria) {
  os << sangria << "status: \"" << s.estadoTexto << "\"\n"
     << sangria << "D " << s.diametro << " m, uG " << s.uG << " m/s, ΔP " << s.caida
     << " bar/m, uF " << s.inundacion << " m/s, capacity " << s.capacidad << " m/s, loading "
     << s.carga << " m/s, holdup " << s.retencion << ", flood ΔP " << s.caidaInundacion
     << " inH2O/ft" << (s.inundacionPorLiquido ? ", floods by the liquid alone" : "") << "\n";
  os << sangria << "messages (" << s.mensajes.size() << "):\n";
  for (std::size_t i = 0; i < s.mensajes.size(); ++i)
    os << sangria << "  - "
       << (s.tipos[i] == TipoMensaje::kCaidaSobreInundacion ? "[ΔP>flood] " : "")
       << Imprimible(s.mensajes[i]) << "\n";
  os << sangria << "boxes (" << s.cajas.size() << "):\n";
  for (const auto& c : s.cajas) os << sangria << "  * " << Imprimible(c) << "\n";
}

std::vector<double> Geometrica(double a, double b, int pasos) {
  std::vector<double> v;
  for (int i = 0; i < pasos; ++i)
    v.push_back(pasos == 1 ? a : a * std::pow(b / a, static_cast<double>(i) / (pasos - 1)));
  v.back() = b;
  return v;
}

double ParametroFlujo(const Caso& c) {
  const Sistema& s = kSistemas[c.sistema];
  // Example aire-agua, L 2 and G 0.25 kg/s: 8·(1.1839/997.05)^0.5 ≈ 0.276.
  return c.mL / c.mG * std::sqrt(s.rhoG / s.rhoL);
}

}  // namespace velumbra::barrido
