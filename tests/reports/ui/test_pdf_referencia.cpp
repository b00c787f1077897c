// The PDF of the reference case as an engineer sends it: read back as text (heading, page
// numbers, every value of the pages and of the workbook) and rendered, to see that nothing
// is drawn within the margins.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "hydraulics/contexto_prueba.h"
#include "reports/celdas_hoja.h"
#include "reports/numeros_reporte.h"
#include "reports/ui/impresion_reporte.h"
#include "reports/ui/salida_programa.h"
#include "simulation/caso_referencia.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/simulacion.h"
#include "widgets/dialogos_guion.h"
#include "widgets/fecha_caso.h"

namespace velumbra {
namespace {

TEST(PdfReferencia, EncabezadoPieMargenesYCadaValor) {
  std::string error;
  const auto referencia = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error);
  ASSERT_TRUE(referencia) << error;
  prueba::ContextoPrueba p;
  ContextoAplicacion& contexto = p.contexto;
  prueba::PrepararContexto(contexto, *referencia, false);
  InicializarCorrelaciones(contexto.catalogo);
  const EntradaCaso entrada = prueba::EntradaReferencia(false);
  ASSERT_TRUE(EjecutarSimulacion(contexto, entrada).Completa());
  contexto.caso.DescProyecto = "Absorbedor de amoníaco";
  contexto.caso.DescCaso = "Referencia";
  contexto.caso.DescUsuario = "Ing. Pérez";
  contexto.caso.DescFecha = "14/12/2026";
  contexto.unidades.UnidadActual[kCatTemperatura] = 3;  // °C

  QTemporaryDir carpeta;
  const QString pdf = carpeta.filePath("referencia.pdf");
  const PaginasReporte paginas = PaginasDelCaso(contexto);
  {
    DialogosGuion guion;
    guion.Archivo(pdf);
    ExportarReportePdf(nullptr, paginas, "Referencia.pdf");
  }
  ASSERT_EQ(prueba::PaginasPdf(pdf), 3);

  // Every number cell of the workbook, as the pages show it.
  IndicesCorrelacion listas;
  for (int i = 0; i < 6; ++i) listas[i] = entrada.CmbCorrelacion[i];
  const auto celdas = CeldasReporteHoja({contexto.caso, contexto.unidades, contexto.catalogo,
                                         contexto.configuracion.CorrelacionDefecto, listas, '.',
                                         FechaCasoMostrada(contexto.caso.DescFecha)});
  QStringList numerosLibro;
  for (const auto& c : celdas)
    if (c.valor.EsNumero())
      numerosLibro << QString::fromStdString(TextoSieteCifras(c.valor.Numero(), '.'));
  ASSERT_GT(numerosLibro.size(), 40);

  QString todo;
  for (int n = 1; n <= 3; ++n) {
    const QString texto = prueba::TextoPdf(pdf, n);
    todo += texto;
    // The heading and the foot.
    const QString esperados[] = {
        "Velumbra",
        QString::fromStdString(TituloPaginaReporte(n)),
        QString::fromUtf8("Proyecto: Absorbedor de amoníaco"),
        "Caso: Referencia",
        QString::fromUtf8("Usuario: Ing. Pérez"),
        QStringLiteral("Fecha: ") + QString::fromStdString(FechaCasoMostrada("14/12/2026")),
        QString::fromUtf8("Página %1 de 3").arg(n)};
    for (const QString& e : esperados)
      EXPECT_TRUE(texto.contains(e)) << "page " << n << ": " << e.toStdString() << "\n"
                                     << texto.toStdString();
    // Every text of the page: labels, units, values.
    for (const ElementoPagina& e : paginas[n - 1].elementos) {
      if (e.tipo == ElementoPagina::Tipo::kTexto && !e.texto.empty()) {
        EXPECT_TRUE(texto.contains(QString::fromStdString(e.texto)))
            << "page " << n << ": " << e.texto << "\n"
            << texto.toStdString();
      }
    }
  }
  // The pages and the workbook agree, number for number (the workbook has no other numbers).
  for (const QString& numero : numerosLibro)
    EXPECT_TRUE(todo.contains(numero)) << numero.toStdString();

  // Nothing within the 15 mm margins; the table fills the width inside them. At 100 dpi
  // 15 mm is 59 pixels; one pixel of slack for the rendering's rounding.
  constexpr int kDpi = 100;
  const double margen = kMargenImpresionMm / 25.4 * kDpi;
  for (int n = 1; n <= 3; ++n) {
    const QImage imagen =
        prueba::PaginaComoImagen(pdf, n, kDpi, carpeta.filePath(QString::number(n)));
    ASSERT_FALSE(imagen.isNull()) << n;
    const QRect caja = prueba::Dibujado(imagen);
    const std::string donde = "page " + std::to_string(n);
    EXPECT_GE(caja.left(), margen - 1) << donde;
    EXPECT_GE(caja.top(), margen - 1) << donde;
    EXPECT_LE(caja.right(), imagen.width() - margen + 1) << donde;
    EXPECT_LE(caja.bottom(), imagen.height() - margen + 1) << donde;
    // The rules of heading and foot span the width; the table's frame nearly so.
    EXPECT_LE(caja.left(), margen + 2) << donde;
    EXPECT_GE(caja.right(), imagen.width() - margen - 3) << donde;
  }
  // Kept for a look when asked: VELUMBRA_COPIA_PDF=<file>.
  if (const QByteArray copia = qgetenv("VELUMBRA_COPIA_PDF"); !copia.isEmpty()) {
    QFile::remove(QString::fromLocal8Bit(copia));
    QFile::copy(pdf, QString::fromLocal8Bit(copia));
  }
}

}  // namespace
}  // namespace velumbra
