#pragma once

// Calls that might never return (a loop that does not end on some input), run so that a sweep
// reports the inputs that hung instead of hanging itself: each call in a child process under
// an alarm of its own.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

namespace velumbra::prueba {

// A call that did not come back: its index, and the signal that ended its process (SIGALRM:
// it outlived its limit; 0: the process left without one).
struct LlamadaCaida {
  std::size_t indice;
  int senal;
};

template <typename Salida>
struct BarridoConLimite {
  std::vector<std::optional<Salida>> salidas;  // by call; nothing where the call fell
  std::vector<LlamadaCaida> caidas;
};

// Runs llamada(0), …, llamada(n − 1) in a forked child, each call with `segundos` of its own.
// A call that does not return within them ends its child; the sweep goes on in a new child
// from the next call, until `maxCaidas` calls have fallen (each costs its whole limit). The
// outputs travel back through a pipe, so Salida is plain data.
template <typename Salida>
BarridoConLimite<Salida> EjecutarConLimite(std::size_t n, unsigned segundos,
                                           const std::function<Salida(std::size_t)>& llamada,
                                           std::size_t maxCaidas = 5) {
  static_assert(std::is_trivially_copyable_v<Salida>);
  BarridoConLimite<Salida> r;
  r.salidas.resize(n);
  std::size_t inicio = 0;
  while (inicio < n && r.caidas.size() < maxCaidas) {
    int tubo[2];
    if (::pipe(tubo) != 0) {
      r.caidas.push_back({inicio, 0});
      break;
    }
    const pid_t hijo = ::fork();
    if (hijo < 0) {
      ::close(tubo[0]);
      ::close(tubo[1]);
      r.caidas.push_back({inicio, 0});
      break;
    }
    if (hijo == 0) {
      ::close(tubo[0]);
      ::signal(SIGALRM, SIG_DFL);
      for (std::size_t i = inicio; i < n; ++i) {
        ::alarm(segundos);
        const Salida s = llamada(i);
        ::alarm(0);
        if (::write(tubo[1], &s, sizeof s) != static_cast<ssize_t>(sizeof s)) ::_exit(4);
      }
      ::_exit(0);
    }
    ::close(tubo[1]);
    std::size_t i = inicio;
    Salida s;
    auto* bytes = reinterpret_cast<char*>(&s);
    std::size_t leidos = 0;
    for (ssize_t k; i < n && (k = ::read(tubo[0], bytes + leidos, sizeof s - leidos)) > 0;) {
      leidos += static_cast<std::size_t>(k);
      if (leidos == sizeof s) {
        r.salidas[i++] = s;
        leidos = 0;
      }
    }
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    if (i == n) break;
    r.caidas.push_back({i, WIFSIGNALED(estado) ? WTERMSIG(estado) : 0});
    inicio = i + 1;
  }
  return r;
}

}  // namespace velumbra::prueba
