// Renders the packing pictures drawn for this program (data/imagenes/*.svg) into the
// picture folder as JPEG files of the same base name, which the packings' ImageID names.
// Usage: crear_imagenes_empaques <folder> <file.svg>...
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: crear_imagenes_empaques <folder> <file.svg>...\n");
    return 2;
  }
  const QString carpeta = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    const QString svg = QString::fromLocal8Bit(argv[i]);
    QSvgRenderer dibujo(svg);
    if (!dibujo.isValid()) {
      std::fprintf(stderr, "crear_imagenes_empaques: %s is no valid SVG\n", argv[i]);
      return 1;
    }
    // The drawing's own size, which is the picture box's.
    QImage imagen(dibujo.defaultSize(), QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
      QPainter pintor(&imagen);
      pintor.setRenderHint(QPainter::Antialiasing);
      dibujo.render(&pintor);
    }
    const QString destino = carpeta + QLatin1Char('/') + QFileInfo(svg).completeBaseName() +
                            QStringLiteral(".jpg");
    QImageWriter escritor(destino, "jpeg");
    escritor.setQuality(95);
    if (!escritor.write(imagen)) {
      std::fprintf(stderr, "crear_imagenes_empaques: %s: %s\n", destino.toLocal8Bit().constData(),
                   escritor.errorString().toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
