#pragma once

class QWidget;

namespace velumbra {

class BaseDatos;

// For the windows that store packings or substances: when the database can only be read,
// says so in a box owned by `ventana` and gives true, so the window stops before the user
// types what could not be stored. False (and no box) when the database takes writes.
bool AvisarBaseSoloLectura(QWidget* ventana, const BaseDatos* base);

}  // namespace velumbra
