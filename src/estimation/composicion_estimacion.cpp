#include "estimation/composicion_estimacion.h"

#include <cmath>
#include <cstddef>

#include "estimation/textos_estimacion.h"
#include "model/texto_numero.h"

namespace velumbra {
namespace {

// Within this relative distance of 1 (or 100) a composition counts as normalised: far below
// anything typed, far above the rounding of 15-digit cells.
constexpr double kToleranciaSuma = 1e-9;

bool EsBlanco(const std::string& texto) {
  return texto.find_first_not_of(" \t") == std::string::npos;
}

std::string Fila(const EntradaComposicion& e, std::size_t r) {
  std::string texto = "la fila " + std::to_string(r + 1);
  if (r < e.nombres.size() && !e.nombres[r].empty()) texto += " (" + e.nombres[r] + ")";
  return texto;
}

ResultadoComposicion Error(std::string mensaje) {
  ResultadoComposicion r;
  r.paso = PasoComposicion::kError;
  r.mensaje = std::move(mensaje);
  return r;
}

}  // namespace

ResultadoComposicion CalcularComposicion(const EntradaComposicion& e) {
  const std::size_t nc = e.celdas.size();
  if (nc == 0) return Error(kTextoSinCompuestos);
  std::vector<double> v(nc, 0.0);
  for (std::size_t r = 0; r < nc; ++r) {
    if (EsBlanco(e.celdas[r])) continue;
    const std::optional<double> valor = LeerNumeroRegional(e.celdas[r], e.separadorDecimal);
    if (!valor) {
      return Error("La composición de " + Fila(e, r) + " no es un número: \"" + e.celdas[r] + "\"");
    }
    if (*valor < 0) return Error("La composición de " + Fila(e, r) + " es negativa");
    v[r] = *valor;
  }

  const bool masica = e.base == kFraccionMasica || e.base == kPorcentajeMasico;
  if (masica) {
    for (std::size_t r = 0; r < nc; ++r) {
      const bool conPeso = r < e.pesosMoleculares.size() && e.pesosMoleculares[r] &&
                           std::isfinite(*e.pesosMoleculares[r]) && *e.pesosMoleculares[r] > 0;
      if (!conPeso) {
        const std::string nombre =
            r < e.nombres.size() && !e.nombres[r].empty() ? e.nombres[r] : Fila(e, r);
        return Error("El compuesto " + nombre +
                     " no tiene peso molecular: no se puede convertir su composición másica en "
                     "fracción molar");
      }
    }
  }

  const double total = e.base == kPorcentajeMasico || e.base == kPorcentajeMolar ? 100.0 : 1.0;
  double s = 0;
  for (double x : v) s += x;

  ResultadoComposicion r;
  if (s == 0) {
    r.paso = PasoComposicion::kPreguntarDefecto;
    r.propuestas.assign(nc, total / static_cast<double>(nc));
    return r;
  }
  if (!std::isfinite(s)) return Error("La suma de las composiciones indicadas es demasiado grande");
  if (std::abs(s - total) > kToleranciaSuma * total) {
    r.paso = PasoComposicion::kPreguntarNormalizar;
    for (double x : v) r.propuestas.push_back(x * total / s);
    return r;
  }

  r.paso = PasoComposicion::kFracciones;
  if (masica) {
    double moles = 0;
    for (std::size_t i = 0; i < nc; ++i) moles += v[i] / *e.pesosMoleculares[i];
    for (std::size_t i = 0; i < nc; ++i) r.x.push_back(v[i] / *e.pesosMoleculares[i] / moles);
  } else {
    for (double x : v) r.x.push_back(x / total);
  }
  return r;
}

std::string TextoCeldaComposicion(double valor, char separadorDecimal) {
  return FormatoGeneral(valor, Precision::Doble, separadorDecimal);
}

}  // namespace velumbra
