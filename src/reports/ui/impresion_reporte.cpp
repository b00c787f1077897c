#include "reports/ui/impresion_reporte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QUuid>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "model/notificador.h"
#include "reports/ui/dibujo_reporte.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

QString Titulo() { return QString::fromUtf8(kTituloAplicacion); }

}  // namespace

QPrinter& ImpresoraPrograma() {
  // Never deleted: a printer outliving the application object would be torn down after the
  // platform it talks to.
  static QPrinter* impresora = new QPrinter(QPrinter::HighResolution);
  return *impresora;
}

PaginasReporte PaginasDelCaso(const ContextoAplicacion& contexto) {
  const char separador = QLocale().decimalPoint().at(0).toLatin1();
  PaginasReporte paginas;
  for (int p = 1; p <= kPaginasReporte; ++p)
    paginas.push_back(PaginaReporte(p, contexto.caso, contexto.unidades, separador));
  return paginas;
}

bool DibujarPaginas(QPagedPaintDevice& dispositivo, const PaginasReporte& paginas) {
  QPainter pintor;
  if (!pintor.begin(&dispositivo)) return false;
  pintor.setPen(Qt::black);
  bool primera = true;
  for (const auto& pagina : paginas) {
    if (!primera && !dispositivo.newPage()) return false;
    primera = false;
    DibujarPaginaReporte(pintor, pagina);
  }
  return pintor.end();
}

void ImprimirReporteEnImpresora(QWidget* propietario, const PaginasReporte& paginas) {
  QPrinter& impresora = ImpresoraPrograma();
  const int ultima = static_cast<int>(paginas.size());
  impresora.setFromTo(1, ultima);
  impresora.setPrintRange(QPrinter::AllPages);
  if (!ElegirImpresora(propietario, impresora)) return;
  int desde = 1, hasta = ultima;
  if (impresora.printRange() == QPrinter::PageRange && impresora.fromPage() > 0) {
    desde = std::max(1, impresora.fromPage());
    hasta = std::min(ultima, std::max(desde, impresora.toPage()));
  }
  const PaginasReporte elegidas(paginas.begin() + (desde - 1), paginas.begin() + hasta);
  if (!DibujarPaginas(impresora, elegidas)) {
    const QString destino = impresora.outputFormat() == QPrinter::PdfFormat
                                ? impresora.outputFileName()
                                : impresora.printerName();
    Informar(propietario, QStringLiteral("No se pudo imprimir el reporte.\r%1").arg(destino),
             Titulo(), QMessageBox::Critical);
  }
}

void ExportarReportePdf(QWidget* propietario, const PaginasReporte& paginas,
                        const QString& nombrePropuesto) {
  EleccionArchivo eleccion;
  eleccion.modo = EleccionArchivo::Modo::Guardar;
  eleccion.titulo = QStringLiteral("Exportar reporte a PDF");
  eleccion.ruta = nombrePropuesto;
  eleccion.filtro = QStringLiteral("Documentos PDF (*.pdf)");
  eleccion.sufijo = QStringLiteral("pdf");
  const QString archivo = ElegirArchivo(propietario, eleccion);
  if (archivo.isEmpty()) return;

  // Written beside the target under a name of its own, then renamed, so a failure never
  // leaves a partial file nor spoils an existing one.
  const QFileInfo destino(archivo);
  const QString temporal = destino.dir().filePath(
      QStringLiteral(".%1.%2.tmp")
          .arg(destino.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(8)));
  bool escrito = false;
  {
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setPageLayout(ImpresoraPrograma().pageLayout());
    pdf.setOutputFileName(temporal);
    pdf.setCreator(Titulo());
    escrito = DibujarPaginas(pdf, paginas) && QFileInfo(temporal).size() > 0;
  }
  if (escrito) {
    // Replaces an existing target in one step.
    std::error_code error;
    std::filesystem::rename(QFile::encodeName(temporal).toStdString(),
                            QFile::encodeName(archivo).toStdString(), error);
    escrito = !error;
  }
  if (!escrito) {
    QFile::remove(temporal);
    Informar(propietario,
             QStringLiteral("No se pudo escribir el reporte en PDF.\r%1")
                 .arg(QDir::toNativeSeparators(archivo)),
             Titulo(), QMessageBox::Critical);
  }
}

void ConfigurarPaginaReporte(QWidget* propietario) {
  ConfigurarPagina(propietario, ImpresoraPrograma(), QStringLiteral("Configurar página"));
}

}  // namespace velumbra
