// Opens a database file as the program does and holds it: exit code 0 opened, 1 not found,
// 2 held by another, 3 other error, 5 opened for reading only. Used by the tests as a second
// process.
#include <cstdio>

#include "database/base_datos.h"

int main(int argc, char** argv) {
  if (argc != 2) return 4;
  auto apertura = velumbra::AbrirBaseDatos(argv[1]);
  switch (apertura.resultado) {
    case velumbra::ResultadoApertura::kAbierta:
      return apertura.base->SoloLectura() ? 5 : 0;
    case velumbra::ResultadoApertura::kNoEncontrada:
      return 1;
    case velumbra::ResultadoApertura::kEnUso:
      return 2;
    default:
      std::fprintf(stderr, "%s\n", apertura.error.descripcion.c_str());
      return 3;
  }
}
