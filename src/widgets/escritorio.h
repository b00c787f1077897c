#pragma once

#include <QUrl>

namespace velumbra {

// How long a hand-off to the desktop is waited for before the program that xdg-open started
// counts as running.
inline constexpr int kEsperaEscritorioMs = 3000;

// Hands a file or a web address to the desktop's program for its kind: runs `xdg-open` with
// the address (a local file as its absolute path) as its one argument, no shell between.
// Returns whether a program took it:
// - xdg-open ended with status 0: taken;
// - xdg-open still running after `esperaMs`: taken, and left running (on some desktops
//   xdg-open runs the chosen program in its own place until that program ends);
// - xdg-open missing, not startable, killed, or ended with any other status (3 when no
//   program is registered for the kind, 4 when the one registered failed): not taken.
// The windows keep repainting while it waits; the user's input waits until it is over.
bool EntregarAlEscritorio(const QUrl& direccion, int esperaMs = kEsperaEscritorioMs);

}  // namespace velumbra
