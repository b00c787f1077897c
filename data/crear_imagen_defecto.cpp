// Writes the default packing picture (Support/img/A0045.jpg) drawn by the program's own
// drawing code, so that no picture is kept as a binary in the repository.
// Usage: crear_imagen_defecto <file>
#include <QImageWriter>
#include <QString>
#include <cstdio>

#include "packings/ui/imagen_defecto.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: crear_imagen_defecto <file>\n");
    return 2;
  }
  QImageWriter escritor(QString::fromLocal8Bit(argv[1]), "jpeg");
  escritor.setQuality(92);
  if (!escritor.write(velumbra::DibujarImagenDefecto())) {
    std::fprintf(stderr, "crear_imagen_defecto: %s\n",
                 escritor.errorString().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}
