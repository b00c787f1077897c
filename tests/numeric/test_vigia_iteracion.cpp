#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "numeric/vigia_iteracion.h"

namespace velumbra {
namespace {

constexpr int64_t kVentana = VigiaIteracion::kVentana;
constexpr int64_t kMaximas = VigiaIteracion::kActualizacionesMaximas;
constexpr int64_t kConvergida = -1;

// Runs the watch over an iteration given by its iterates x(n) and the relative changes cambio(n)
// of the updates that reach them, as an iteration with the tolerance tol does: it stops,
// converged, at a change ≤ tol, and otherwise asks the watch at each iterate, the start value
// first. The update at which the watch ends it, or kConvergida.
int64_t Vigilar(VigiaIteracion& vigia, double tol, const std::function<double(int64_t)>& x,
                const std::function<double(int64_t)>& cambio, bool ciclos = true) {
  for (int64_t n = 0;; ++n) {
    const double c = n == 0 ? 100 : cambio(n);
    if (c <= tol) return kConvergida;
    if (ciclos ? vigia.SinSalida(x(n), c) : vigia.SinAvance(c)) return n;
  }
}

// Headway every 500 updates, by a factor 0.45: the window never closes before update 17 000.
double AvanceCada500(int64_t n) { return n % 500 == 0 ? std::pow(0.45, n / 500) : 0.9; }

// A cycle of length λ entered after μ updates ends the iteration when the iterate kept after
// 2^k − 1 updates comes round again: within 2·max(μ + 1, λ) + λ updates, whatever its
// length, while its changes still make headway. The Kister-Gill pressure drop's Newton on
// 20 1/ft rings (air-water, 2.7 kg/s of water, 0.02 kg/s of air) cycles so: μ = 622, λ = 1274.
TEST(VigiaIteracion, CicloDeCualquierLongitud) {
  struct Caso {
    int64_t mu, lambda;
  };
  for (const Caso c :
       {Caso{0, 2}, Caso{1, 3}, Caso{5, 7}, Caso{622, 1274}, Caso{3000, 40}, Caso{0, 5000}}) {
    VigiaIteracion vigia(1e-12);
    auto x = [&](int64_t n) {
      return n < c.mu ? -1.0 - n : 1.0 + static_cast<double>((n - c.mu) % c.lambda);
    };
    const int64_t n = Vigilar(vigia, 1e-12, x, AvanceCada500);
    SCOPED_TRACE(::testing::Message() << "mu " << c.mu << ", lambda " << c.lambda);
    EXPECT_GE(n, c.mu + c.lambda);
    EXPECT_LE(n, 2 * std::max(c.mu + 1, c.lambda) + c.lambda);
  }
  // The headway test alone never takes a repeat for a cycle: the same iterates run on until
  // the changes meet the tolerance.
  VigiaIteracion soloAvance(1e-12);
  EXPECT_EQ(Vigilar(
                soloAvance, 1e-12, [](int64_t n) { return 1.0 + n % 2; }, AvanceCada500, false),
            kConvergida);
}

// The bound over every cycle entered within 300 updates with a length up to 400 (120 400
// pairs), not only the table's: a watch that keeps its iterate one update late still finds
// every cycle, but ends 880 of these a few updates past the bound (start 0, length 34: at 103
// against 102).
TEST(VigiaIteracion, CotaDeCicloEnTodaLaMalla) {
  int64_t fuera = 0;
  std::string primeros;
  for (int64_t mu = 0; mu <= 300; ++mu) {
    for (int64_t lambda = 1; lambda <= 400; ++lambda) {
      VigiaIteracion vigia(1e-12);
      int64_t n = 0;
      while (!vigia.SinSalida(n < mu ? -1.0 - n : 1.0 + static_cast<double>((n - mu) % lambda),
                              n == 0 ? 100 : AvanceCada500(n)))
        ++n;
      if (n >= mu + lambda && n <= 2 * std::max(mu + 1, lambda) + lambda) continue;
      if (++fuera <= 5)
        primeros += " (mu " + std::to_string(mu) + ", lambda " + std::to_string(lambda) +
                    ": " + std::to_string(n) + ")";
    }
  }
  EXPECT_EQ(fuera, 0) << "first:" << primeros;
}

// Distinct iterates: the headway test decides. A converging iteration is never ended; one whose
// change stops halving is ended kVentana updates after its last headway.
TEST(VigiaIteracion, SinAvanceDuranteUnaVentana) {
  struct Caso {
    const char* nombre;
    std::function<double(int64_t)> cambio;
    int64_t fin;
  };
  const Caso casos[] = {
      // Linear convergence with ratio 0.999 halves its change every 693 updates.
      {"lineal 0.999", [](int64_t n) { return 0.9 * std::pow(0.999, n); }, kConvergida},
      {"cuadratica", [](int64_t n) { return std::pow(0.5, std::pow(1.5, n)); }, kConvergida},
      // No change below 1, or none that is a number: no headway from the first update.
      {"sin cambio menor que 1", [](int64_t) { return 1.0; }, kVentana},
      {"NaN", [](int64_t) { return std::nan(""); }, kVentana},
      // Creeping x ← x + 1 from 1: the change 1/(n + 1) halves at n = 2, 6, 14, …, 1022; the
      // next halving would come 1024 updates later.
      {"arrastre", [](int64_t n) { return 1.0 / (n + 1); }, 1022 + kVentana},
      // Wandering between 0.01 and 1 (0.0188 at n = 22 is the last that halves): the window
      // then closes.
      {"errante", [](int64_t n) { return 0.01 + 0.99 * std::fabs(std::sin(1.0 * n)); },
       22 + kVentana},
  };
  for (const auto& c : casos) {
    VigiaIteracion vigia(1e-12);
    EXPECT_EQ(Vigilar(
                  vigia, 1e-12, [](int64_t n) { return 1.0 + n; }, c.cambio),
              c.fin)
        << c.nombre;
    VigiaIteracion soloAvance(1e-12);
    EXPECT_EQ(Vigilar(
                  soloAvance, 1e-12, [](int64_t) { return 1.0; }, c.cambio, false),
              c.fin)
        << c.nombre << " (headway alone)";
  }
}

// The longest run: a change that halves its smallest just before each window closes, as long
// as it stays above the tolerance, and then stalls just above it. With 1e-12, 39 halvings and a
// last window, within kActualizacionesMaximas; with 1e-3, 9 halvings.
TEST(VigiaIteracion, CotaDeActualizaciones) {
  struct Caso {
    double tol;
    int64_t fin;
  };
  for (const Caso c : {Caso{1e-12, 40 * kVentana}, Caso{1e-3, 10 * kVentana}}) {
    for (bool ciclos : {true, false}) {
      VigiaIteracion vigia(c.tol);
      auto cambio = [&](int64_t n) {
        if (n % kVentana != 0) return 0.9;
        return std::max(std::pow(2.0000001, -static_cast<double>(n / kVentana)), 1.5 * c.tol);
      };
      const int64_t n = Vigilar(
          vigia, c.tol, [](int64_t n) { return 1.0 + n; }, cambio, ciclos);
      EXPECT_EQ(n, c.fin) << c.tol << (ciclos ? "" : " (headway alone)");
      EXPECT_LE(n, kMaximas);
    }
  }
}

}  // namespace
}  // namespace velumbra
