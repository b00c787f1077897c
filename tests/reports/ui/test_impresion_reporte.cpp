// The drawn report pages on paper: printing, PDF export, page setup, and a layout check of
// every text against its neighbours in the fixed face.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "app/contexto_aplicacion.h"
#include "model/notificador.h"
#include "reports/caso_reporte.h"
#include "reports/ui/dibujo_reporte.h"
#include "reports/ui/impresion_reporte.h"
#include "reports/ui/panel_reporte.h"
#include "reports/ui/salida_programa.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

struct ImpresionReporteTest : ::testing::Test {
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  QTemporaryDir carpeta;
  QPageLayout disposicionInicial;

  void SetUp() override {
    prueba::CasoReporte r;
    r.LlenarCorrida();
    contexto.caso = r.caso;
    contexto.unidades = r.unidades;
    contexto.unidades.UnidadActual[kCatTemperatura] = 3;  // °C
    contexto.caso.Empaque[kEmpNombre] = Variante("Anillos Pall de metal 25 mm");
    contexto.caso.Empaque[kEmpTamano] = Variante(0.025f);
    contexto.caso.Empaque[kEmpArea] = Variante(223.5);
    contexto.caso.Empaque[kEmpPorosidad] = Variante(0.954);
    contexto.caso.Empaque[kEmpMaterial] = Variante("Metal");
    contexto.caso.Empaque[kEmpDensidad] = Variante::Null();
    contexto.caso.Empaque[kEmpCantidad] = Variante(int32_t{53900});
    disposicionInicial = ImpresoraPrograma().pageLayout();
    ASSERT_TRUE(carpeta.isValid());
  }
  // The program's printer is shared by the whole run: each test leaves it as it found it.
  void TearDown() override {
    ImpresoraPrograma().setPageLayout(disposicionInicial);
    ImpresoraPrograma().setOutputFormat(QPrinter::NativeFormat);
    ImpresoraPrograma().setOutputFileName({});
  }
  QString Ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
  QStringList Archivos() const {
    return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden);
  }
};

// The export has the three pages, each with its titles, labels and the case's values in the
// chosen units (300 K in °C is 26.85), and the project and case as its title.
TEST_F(ImpresionReporteTest, PdfConLasTresPaginas) {
  contexto.caso.DescProyecto = "Torre de lavado T-101";
  contexto.caso.DescCaso = "Aire y agua a 25 °C";
  const QString pdf = Ruta("reporte.pdf");
  DialogosGuion guion;
  guion.Archivo(pdf);
  ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "Caso.pdf");
  ASSERT_EQ(guion.elecciones.size(), 1u);
  EXPECT_EQ(guion.elecciones[0].ruta, "Caso.pdf");
  EXPECT_EQ(guion.elecciones[0].sufijo, "pdf");
  ASSERT_EQ(prueba::PaginasPdf(pdf), 3);
  EXPECT_EQ(prueba::TituloPdf(pdf),
            QString::fromUtf8("Torre de lavado T-101 - Aire y agua a 25 °C"));
  EXPECT_EQ(Archivos(), QStringList{"reporte.pdf"});

  const QString p1 = prueba::TextoPdf(pdf, 1), p2 = prueba::TextoPdf(pdf, 2),
                p3 = prueba::TextoPdf(pdf, 3);
  for (const char* t : {"ENTRADAS", "SALIDAS", "Temperatura", "°C", "26.85", "997.05",
                        "Tensión Superficial", "1.849E-05"})
    EXPECT_TRUE(p1.contains(QString::fromUtf8(t))) << t << "\n" << p1.toStdString();
  for (const char* t :
       {"Geometría", "Cuerpo de Relleno", "Diámetro", "0.5", "Anillos Pall de metal 25 mm"})
    EXPECT_TRUE(p2.contains(QString::fromUtf8(t))) << t << "\n" << p2.toStdString();
  for (const char* t : {"Factores de Diseño", "Condiciones", "80.00%", "Bar/m", "0.0021", "2.5",
                        "Régimen de Flujo"})
    EXPECT_TRUE(p3.contains(QString::fromUtf8(t))) << t << "\n" << p3.toStdString();
}

// "Imprimir reporte..." prints the range the print dialog leaves; a cancelled dialog prints
// nothing and says nothing. (The script turns the printer into a PDF file to look at.)
TEST_F(ImpresionReporteTest, ImprimirElRangoElegido) {
  contexto.caso.DescProyecto = "Torre T-101";
  contexto.caso.DescCaso = "Caso base";
  const QString hoja = Ruta("impreso.pdf");
  auto aPdf = [hoja](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(hoja);
  };
  {
    DialogosGuion guion;
    guion.Impresora(true, [&](QPrinter& p) {
      EXPECT_EQ(p.fromPage(), 1);
      EXPECT_EQ(p.toPage(), 3);
      aPdf(p);
    });
    ImprimirReporteEnImpresora(nullptr, PaginasDelCaso(contexto));
  }
  EXPECT_EQ(prueba::PaginasPdf(hoja), 3);
  {
    DialogosGuion guion;
    guion.Impresora(true, [&](QPrinter& p) {
      aPdf(p);
      p.setPrintRange(QPrinter::PageRange);
      p.setFromTo(2, 3);
    });
    ImprimirReporteEnImpresora(nullptr, PaginasDelCaso(contexto));
  }
  ASSERT_EQ(prueba::PaginasPdf(hoja), 2);
  // The print job is named after the project and the case, whichever pages it holds.
  EXPECT_EQ(prueba::TituloPdf(hoja), "Torre T-101 - Caso base");
  EXPECT_TRUE(prueba::TextoPdf(hoja, 1).contains("Cuerpo de Relleno"));
  // Sheets keep the report's page numbers.
  EXPECT_TRUE(prueba::TextoPdf(hoja, 1).contains(QString::fromUtf8("Página 2 de 3")));
  EXPECT_TRUE(prueba::TextoPdf(hoja, 2).contains(QString::fromUtf8("Factores de Diseño")));

  QFile::remove(hoja);
  {
    DialogosGuion guion;
    guion.Impresora(false);
    ImprimirReporteEnImpresora(nullptr, PaginasDelCaso(contexto));
  }
  EXPECT_TRUE(Archivos().isEmpty());
}

// A PDF that cannot be written names the file and leaves nothing; an existing file is
// replaced whole; a cancelled file choice does nothing.
TEST_F(ImpresionReporteTest, PdfQueNoSePuedeEscribir) {
  QFile bloqueo(Ruta("no_es_carpeta"));
  ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
  bloqueo.close();
  {
    DialogosGuion guion;
    guion.Archivo(Ruta("no_es_carpeta/r.pdf")).Caja("No se pudo escribir el reporte en PDF.");
    ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "r.pdf");
    ASSERT_EQ(guion.mostradas.size(), 1u);
    EXPECT_TRUE(guion.mostradas[0].texto.contains("no_es_carpeta/r.pdf"));
    EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::Critical);
  }
  EXPECT_EQ(Archivos(), QStringList{"no_es_carpeta"});

  QFile viejo(Ruta("r.pdf"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("viejo");
  viejo.close();
  {
    DialogosGuion guion;
    guion.Archivo(Ruta("r.pdf"));
    ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "r.pdf");
  }
  EXPECT_EQ(prueba::PaginasPdf(Ruta("r.pdf")), 3);
  {
    DialogosGuion guion;
    guion.Archivo("");
    ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "r.pdf");
  }
  EXPECT_EQ(Archivos(), (QStringList{"no_es_carpeta", "r.pdf"}));
}

// "Configurar página" sets the paper of later prints and exports; cancelling keeps it.
TEST_F(ImpresionReporteTest, ConfigurarPagina) {
  {
    DialogosGuion guion;
    guion.Pagina(QString::fromUtf8("Configurar página"), true,
                 [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); });
    ConfigurarPaginaReporte(nullptr);
  }
  EXPECT_EQ(ImpresoraPrograma().pageLayout().orientation(), QPageLayout::Landscape);
  {
    DialogosGuion guion;
    guion.Pagina(QString::fromUtf8("Configurar página"), false);
    ConfigurarPaginaReporte(nullptr);
  }
  EXPECT_EQ(ImpresoraPrograma().pageLayout().orientation(), QPageLayout::Landscape);
  {
    DialogosGuion guion;
    guion.Archivo(Ruta("apaisado.pdf"));
    ExportarReportePdf(nullptr, PaginasDelCaso(contexto), "r.pdf");
  }
  const QString info = prueba::SalidaDe("pdfinfo", {Ruta("apaisado.pdf")});
  const QRegularExpressionMatch m =
      QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+))").match(info);
  ASSERT_TRUE(m.hasMatch()) << info.toStdString();
  EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
  // On the wide sheet the height limits the table: it is scaled down to fit above the foot,
  // and nothing is drawn within the 15 mm margins.
  constexpr int kDpi = 100;
  const double margen = kMargenImpresionMm / 25.4 * kDpi;
  const QImage imagen = prueba::PaginaComoImagen(Ruta("apaisado.pdf"), 3, kDpi, Ruta("p3"));
  ASSERT_FALSE(imagen.isNull());
  const QRect caja = prueba::Dibujado(imagen);
  EXPECT_GE(caja.left(), margen - 1);
  EXPECT_GE(caja.top(), margen - 1);
  EXPECT_LE(caja.right(), imagen.width() - margen + 1);
  EXPECT_LE(caja.bottom(), imagen.height() - margen + 1);
  EXPECT_TRUE(
      prueba::TextoPdf(Ruta("apaisado.pdf"), 3).contains(QString::fromUtf8("Página 3 de 3")));
}

// No text of a page runs into another text of its row nor across a frame line, and every
// text stays inside the page's frame. The page is drawn in twips, texts included, so this
// holds on every device alike. A run's values in the internal units fit all but as they are
// (the longest label and unit text come within 30 twips of their frame lines and are at most
// 2% narrower); the longest unit names of every category are narrowed into their columns, to
// no less than 60%. Page 1's numbers are never narrowed: their columns widen instead.
TEST_F(ImpresionReporteTest, NingunTextoSeMontaEnOtro) {
  const QFontMetricsF metricas(LetraReporte());
  auto revisar = [&](const PaginasReporte& paginas, bool ancho_natural) {
    for (std::size_t p = 0; p < paginas.size(); ++p) {
      const auto& elementos = paginas[p].elementos;
      const std::vector<QRectF> cajas = CajasDeTexto(elementos);
      ASSERT_EQ(cajas.size(), elementos.size());
      for (std::size_t i = 0; i < elementos.size(); ++i) {
        const ElementoPagina& t = elementos[i];
        if (t.tipo != ElementoPagina::Tipo::kTexto || t.texto.empty()) continue;
        const QRectF& c = cajas[i];
        const std::string donde = "page " + std::to_string(p + 1) + ": \"" + t.texto + "\"";
        const double natural = metricas.horizontalAdvance(QString::fromStdString(t.texto));
        const bool numeroCorriente = p == 0 && t.x1 > kXColumnasCorrientes && t.y1 >= 600;
        EXPECT_GE(c.width(), (ancho_natural || numeroCorriente ? 0.98 : 0.6) * natural) << donde;
        EXPECT_LE(c.right(), AnchoPagina(elementos)) << donde;
        EXPECT_LE(c.bottom(), kAltoPaginaReporte) << donde;
        for (std::size_t j = 0; j < elementos.size(); ++j) {
          const ElementoPagina& o = elementos[j];
          if (j != i && o.tipo == ElementoPagina::Tipo::kTexto && o.y1 == t.y1 && o.x1 > t.x1 &&
              !o.texto.empty()) {
            EXPECT_LT(c.right(), o.x1) << donde << " runs into \"" << o.texto << "\"";
          }
          if (o.tipo == ElementoPagina::Tipo::kLinea && o.x1 == o.x2) {
            const bool cruza = o.x1 > c.left() && o.x1 < c.right() &&
                               c.bottom() > std::min(o.y1, o.y2) && c.top() < std::max(o.y1, o.y2);
            EXPECT_FALSE(cruza) << donde << " crosses the line at x = " << o.x1;
          }
        }
      }
    }
  };
  revisar(PaginasDelCaso(contexto), true);

  for (int q = 0; q < kNumCategorias; ++q) {
    int largo = 0;
    for (int n = 0; n < kUnidadesPorCategoria; ++n) {
      const std::string& nombre = contexto.unidades.NombreUnidad[q][n];
      if (nombre.size() > contexto.unidades.NombreUnidad[q][largo].size()) largo = n;
    }
    contexto.unidades.UnidadActual[q] = static_cast<int16_t>(largo);
  }
  for (auto* corriente : {&contexto.caso.PresionCorriente, &contexto.caso.FlujoMasicoCorriente,
                          &contexto.caso.ViscosidadCorriente, &contexto.caso.TensionCorriente})
    corriente->fill(-123456789.0);
  contexto.caso.ResVelCarga = -123456789.0;
  contexto.caso.DiametroCalculo = -123456789.0;
  revisar(PaginasDelCaso(contexto), false);
}

// Page 1 in the page's face: a long number's text lies whole inside its column, at least the
// column's margin from either line; the page widens by what its columns grew, and the panel
// asks its scroll area for the room, so nothing is clipped; a sheet draws the wider page
// inside the margins. Numbers that fit leave the page as it was laid out without a face.
TEST_F(ImpresionReporteTest, ColumnasDeLaPagina1AnchasComoSusNumeros) {
  const MedidaTexto medida = MedidaLetraReporte();
  auto pagina1 = [&] {
    return PaginaReporte(1, contexto.caso, contexto.unidades, ',', medida);
  };
  EXPECT_EQ(pagina1(), PaginaReporte(1, contexto.caso, contexto.unidades, ','));

  // The viscosities of air and water at 25 °C in Pa·s, as a run shows them.
  contexto.caso.ViscosidadCorriente = {1.859792e-5, 8.901054e-4, 1.859792e-5, 8.901054e-4};
  const std::vector<ElementoPagina> ancha = pagina1();
  std::vector<int> lineas;  // the columns' vertical lines, left to right
  for (const ElementoPagina& e : ancha)
    if (e.tipo == ElementoPagina::Tipo::kLinea && e.x1 == e.x2 && e.x1 >= kXColumnasCorrientes)
      lineas.push_back(e.x1);
  std::sort(lineas.begin(), lineas.end());
  ASSERT_EQ(lineas.size(), 5u);
  for (std::size_t k = 1; k < lineas.size(); ++k)
    EXPECT_GE(lineas[k] - lineas[k - 1], kAnchoColumnaCorriente) << k;
  EXPECT_GT(lineas.back(), kAnchoPaginaReporte);
  EXPECT_EQ(AnchoPagina(ancha), lineas.back());

  const std::vector<QRectF> cajas = CajasDeTexto(ancha);
  int vistos = 0;
  for (std::size_t i = 0; i < ancha.size(); ++i) {
    const ElementoPagina& t = ancha[i];
    if (t.texto != "0,0008901054" && t.texto != "1,859792E-05") continue;
    ++vistos;
    const QRectF& c = cajas[i];
    EXPECT_NEAR(c.width(), medida(t.texto), 1e-9) << t.texto << " narrowed";
    const auto derecha = std::upper_bound(lineas.begin(), lineas.end(), t.x1);
    ASSERT_TRUE(derecha != lineas.begin() && derecha != lineas.end()) << t.texto;
    EXPECT_GE(c.left() - *(derecha - 1), kMargenColumnaCorriente) << t.texto;
    EXPECT_LE(c.right(), *derecha - kMargenColumnaCorriente) << t.texto;
  }
  EXPECT_EQ(vistos, 4);

  QScrollArea desplazable;
  auto* panel = new PanelReporte;
  desplazable.setWidget(panel);
  desplazable.setWidgetResizable(true);
  desplazable.resize(400, 300);
  desplazable.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&desplazable));
  panel->Mostrar(PaginaReporte(2, contexto.caso, contexto.unidades, ','));
  QApplication::processEvents();
  const int estrecho = panel->width();
  panel->Mostrar(ancha);
  QApplication::processEvents();
  EXPECT_GE(panel->width(), TamanoPaginaReporte(*panel, ancha).width() + 2 * PanelReporte::kMargen);
  EXPECT_GT(panel->width(), estrecho);
  EXPECT_EQ(desplazable.horizontalScrollBar()->maximum(),
            panel->width() - desplazable.viewport()->width());

  PaginasReporte hojas = PaginasDelCaso(contexto);
  hojas[0].elementos = ancha;
  hojas.resize(1);
  const QString pdf = Ruta("ancha.pdf");
  {
    DialogosGuion guion;
    guion.Archivo(pdf);
    ExportarReportePdf(nullptr, hojas, "r.pdf");
  }
  constexpr int kDpi = 100;
  const double margen = kMargenImpresionMm / 25.4 * kDpi;
  const QImage imagen = prueba::PaginaComoImagen(pdf, 1, kDpi, Ruta("p1"));
  ASSERT_FALSE(imagen.isNull());
  const QRect caja = prueba::Dibujado(imagen);
  EXPECT_GE(caja.left(), margen - 1);
  EXPECT_LE(caja.right(), imagen.width() - margen + 1);
  const QString texto = prueba::TextoPdf(pdf, 1);
  for (const char* t : {"0,0008901054", "1,859792E-05"})
    EXPECT_TRUE(texto.contains(QString::fromLatin1(t))) << t << "\n" << texto.toStdString();
}

// A locale whose decimal separator is not an ASCII character (Arabic, U+066B) writes the
// numbers with the point, as the number boxes do, and never a NUL in its place. 300 K shows
// as 26.85 °C.
TEST_F(ImpresionReporteTest, SeparadorQueNoEsAscii) {
  const QLocale anterior;
  QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
  const bool noAscii = QLocale().decimalPoint().at(0).unicode() >= 128;
  const std::vector<ElementoPagina> pagina = PaginaDelCaso(1, contexto);
  QLocale::setDefault(anterior);
  ASSERT_TRUE(noAscii) << "this Qt gives the Arabic locale an ASCII separator";
  bool temperatura = false;
  for (const ElementoPagina& e : pagina) {
    EXPECT_EQ(e.texto.find('\0'), std::string::npos);
    temperatura = temperatura || e.texto == "26.85";
  }
  EXPECT_TRUE(temperatura);
}

// The fixed face is found; the panel is the page's true size on the screen and paints
// nothing but white when cleared; its context menu holds the two commands.
TEST_F(ImpresionReporteTest, LetraPanelYMenu) {
  const QFontInfo letra(LetraReporte());
  EXPECT_EQ(letra.family(), "DejaVu Sans");
  EXPECT_TRUE(letra.styleName().contains("Condensed")) << letra.styleName().toStdString();
  EXPECT_EQ(letra.pixelSize(), kPuntosLetraReporte * 20);  // in twips

  PanelReporte panel;
  const QSizeF pagina = TamanoPaginaReporte(panel, panel.Elementos());
  EXPECT_NEAR(pagina.width(), kAnchoPaginaReporte * panel.logicalDpiX() / 1440.0, 1e-9);
  EXPECT_GE(panel.sizeHint().width(), pagina.width() + 2 * PanelReporte::kMargen);
  panel.resize(panel.sizeHint());
  panel.Mostrar({});
  const QImage vacio = panel.grab().toImage();
  for (int y = 0; y < vacio.height(); y += 7)
    for (int x = 0; x < vacio.width(); x += 7)
      ASSERT_EQ(vacio.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
  ASSERT_EQ(panel.actions().size(), 2);
  EXPECT_EQ(panel.actions()[0]->text(), "Imprimir reporte...");
  EXPECT_EQ(panel.actions()[1]->text(), "Exportar reporte a PDF...");
  EXPECT_EQ(panel.contextMenuPolicy(), Qt::ActionsContextMenu);
}

// From the keyboard: the menu key and Shift+F10 open the context menu, which a screen reader
// sees as a pop-up menu with the two commands; the page's rows read as texts.
TEST_F(ImpresionReporteTest, MenuYFilasDesdeElTeclado) {
  PanelReporte panel;
  panel.Mostrar({{ElementoPagina::Tipo::kTexto, 150, 300, 0, 0, "Caída de Presión/Altura"},
                 {ElementoPagina::Tipo::kTexto, 2600, 300, 0, 0, "Bar/m"},
                 {ElementoPagina::Tipo::kTexto, 3800, 300, 0, 0, "0,003147659"}});
  panel.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
  QAccessibleInterface* pagina = QAccessible::queryAccessibleInterface(&panel);
  ASSERT_NE(pagina, nullptr);
  ASSERT_EQ(pagina->childCount(), 1);
  EXPECT_EQ(pagina->child(0)->text(QAccessible::Name), "Caída de Presión/Altura, Bar/m, 0,003147659");
  EXPECT_EQ(pagina->child(0)->role(), QAccessible::StaticText);
  EXPECT_EQ(pagina->indexOfChild(pagina->child(0)), 0);
  EXPECT_NE(panel.focusPolicy() & Qt::TabFocus, 0);

  for (const auto& [tecla, modificador] : {std::pair{Qt::Key_Menu, Qt::NoModifier},
                                           std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    QStringList opciones;
    QTimer::singleShot(0, [&opciones] {
      QWidget* menu = QApplication::activePopupWidget();
      ASSERT_NE(menu, nullptr);
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(menu);
      ASSERT_NE(i, nullptr);
      EXPECT_EQ(i->role(), QAccessible::PopupMenu);
      for (int k = 0; k < i->childCount(); ++k) opciones << i->child(k)->text(QAccessible::Name);
      menu->close();
    });
    QTest::keyClick(&panel, tecla, modificador);
    EXPECT_EQ(opciones, (QStringList{"Imprimir reporte...", "Exportar reporte a PDF..."})) << tecla;
  }
  panel.Mostrar({});
  EXPECT_EQ(pagina->childCount(), 0);
}

}  // namespace
}  // namespace velumbra
