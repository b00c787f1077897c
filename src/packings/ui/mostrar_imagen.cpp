#include "packings/ui/mostrar_imagen.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include "model/variante.h"
#include "packings/imagen_empaque.h"
#include "packings/ui/imagen_defecto.h"
#include "widgets/dialogos.h"

namespace velumbra {

bool MostrarImagenEmpaque(QWidget* dueno, QLabel* destino, const std::string& rutaAplicacion,
                          const Variante& imageId) {
  const QString titulo = QStringLiteral("Velumbra");
  const auto carpeta = CarpetaImagenes(rutaAplicacion);
  const std::string nombre = imageId.EsTexto() ? imageId.Texto() : std::string();
  QImage imagen;
  QString ruta;
  if (nombre.empty()) {
    if (auto archivo = BuscarArchivoSinMayusculas(carpeta, kImagenDefecto))
      ruta = QString::fromStdString(archivo->string());
    else
      imagen = DibujarImagenDefecto();
  } else if (auto archivo = BuscarImagenEmpaque(carpeta, nombre)) {
    ruta = QString::fromStdString(archivo->string());
  } else {
    Informar(dueno, QString::fromStdString(MensajeImagenNoEncontrada(nombre, rutaAplicacion)),
             titulo);
    return false;
  }
  if (!ruta.isEmpty()) {
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(true);
    imagen = lector.read();
    if (imagen.isNull()) {
      Informar(dueno, QStringLiteral("Error: 481Imagen no válida: ") + ruta, titulo);
      return false;
    }
  }
  const QSize caja = destino->maximumSize();
  destino->setPixmap(
      QPixmap::fromImage(imagen.size().boundedTo(caja) == imagen.size()
                             ? imagen
                             : imagen.scaled(caja, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  destino->setProperty("archivo", ruta);
  return true;
}

}  // namespace velumbra
