// What the status bar says after a run against what the results page shows: "Resultados
// disponibles" only where every cell of the page is a number it can show, and every cell that
// reads "Error" has a line in the errors list saying why. Under a Spanish and an English
// desktop (Qt's locale and the C library's): the lines quote numbers with its decimal separator.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QLocale>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/caso_nuevo_en_archivo.h"
#include "app/contexto_aplicacion.h"
#include "frame/frm_descrip.h"
#include "frame/frm_main.h"
#include "local_c.h"
#include "model/texto_numero.h"
#include "reports/paginas_reporte.h"
#include "reports/ui/panel_reporte.h"
#include "simulation/caso_referencia.h"
#include "simulation/catalogo_correlaciones.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/frm_document.h"
#include "simulation/ui/pagina_resultados.h"
#include "simulation/ui/vista_caso.h"
#include "widgets/ayuda.h"
#include "widgets/caja_numero.h"
#include "widgets/dialogos_guion.h"
#include "widgets/notificador_qt.h"

namespace velumbra {
namespace {

constexpr const char* kGuardarCambios = "Desea guardar los cambios realizados";
constexpr const char* kValoresRetenidos = "El archivo guarda valores que su campo no puede mostrar";

// The reference case's streams (air and water, properties given, volumetric flows) in a case
// file, on the packing `empaque`, rated at the diameter D with the packed height H (m) and the
// correlations `listas` (rows 1 to 6 of the catalogue).
struct CasoEnArchivo {
  const DatosEmpaque* empaque;
  double D, H;
  std::array<int16_t, kNumListasCorrelacion> listas;
};

class EstadoResultadosTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    localC_ = std::make_unique<prueba::LocalC>((std::string(GetParam()) + ".UTF-8").c_str());
    ASSERT_TRUE(localC_->Activo()) << localC_->Falta();
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    ASSERT_EQ(SeparadorDecimal(), std::string(GetParam()) == "es_ES" ? ',' : '.');
    ASSERT_TRUE(carpeta.isValid());
    InicializarContexto(contexto, almacen, InicializarCorrelaciones);
    marco = std::make_unique<frmMain>(contexto, almacen, carpeta.path());
    marco->resize(1100, 760);
    marco->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(marco.get()));
  }
  void TearDown() override {
    if (marco) Cerrar();
    RestablecerAyuda();
    QLocale::setDefault(QLocale::c());
    localC_.reset();
  }
  void Cerrar() {
    if (frmDocument* v = marco->VentanaCaso()) {
      DialogosGuion guion;
      guion.Caja(kGuardarCambios, QMessageBox::No);
      v->CerrarPor(MotivoCierre::kPrograma);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

  // Air and water at 298.15 K and 1.01325 bar, their properties given, with the volumetric flows
  // (m³/s) of the four streams.
  static void AireAgua(ModeloCaso& m, const std::array<double, kNumCorrientes>& flujos) {
    for (int s = 0; s < kNumCorrientes; ++s) {
      const bool gas = s == kGasFondo || s == kGasCima;
      m.BaseFlujo[s] = kFlujoVolumetrico;
      m.FlujoVolCorriente[s] = flujos[s];
      m.TemperaturaCorriente[s] = 298.15;
      m.PresionCorriente[s] = 1.01325;
      m.DensidadCorriente[s] = gas ? 1.1839 : 997.05;
      m.ViscosidadCorriente[s] = gas ? 1.849e-5 : 8.9e-4;
      m.TensionCorriente[s] = gas ? 0 : 0.072;
      m.PesoMolecCorriente[s] = gas ? 28.96 : 18.015;
    }
  }
  QString Archivo(const char* nombre, const CasoEnArchivo& c) {
    const QString ruta = carpeta.filePath(QString::fromLatin1(nombre));
    prueba::EscribirCasoNuevo(ruta.toStdString(), almacen, [&](ModeloCaso& m, TablasUnidades&) {
      AireAgua(m, {0.25, 0.002, 0.24, 0.002});
      m.Empaque = *c.empaque;
      m.DiametroColumna = c.D;
      m.AlturaEmpaque = c.H;
      m.ModoCalculo = kModoEvaluacion;
      for (int k = 0; k < kNumListasCorrelacion; ++k) m.CorrelacionCaso[k + 1] = c.listas[k];
    });
    return ruta;
  }
  // Opens the file (with the one message on values its boxes cannot hold, where `retenidos`),
  // closes the description the case brings, and runs it from the case tree, answering the box
  // that holds `cajaCorrida` where one is given.
  frmDocument* AbrirYCorrer(const QString& ruta, bool retenidos, const QString& cajaCorrida = {}) {
    {
      DialogosGuion guion;
      guion.Archivo(ruta);
      if (retenidos) guion.Caja(kValoresRetenidos);
      marco->Accion(QStringLiteral("mnuFileOpen"))->trigger();
    }
    if (frmDescrip* d = marco->Descripcion(); d != nullptr && d->isVisible()) d->close();
    frmDocument* v = marco->VentanaCaso();
    if (v == nullptr) return nullptr;
    ArbolCaso* arbol = v->Vista()->Arbol();
    QTreeWidgetItem* nodo = arbol->Nodo(kNodoResultados);
    EXPECT_NE(nodo, nullptr);
    if (nodo == nullptr) return v;
    arbol->scrollToItem(nodo);
    DialogosGuion guion;
    if (!cajaCorrida.isEmpty()) guion.Caja(cajaCorrida);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
    EXPECT_EQ(v->Vista()->PaginaMostrada(), kPagResultados);
    return v;
  }
  std::string Estado() const { return marco->PanelResultados()->text().trimmed().toStdString(); }
  // The rows of results page `pagina` as a reader reads them ("Altura, m, Error"), after a
  // click on its tab.
  std::vector<std::string> Filas(frmDocument* v, int pagina) {
    QTabBar* pestanas = v->findChild<QTabBar*>(QStringLiteral("TabStrip2"));
    EXPECT_NE(pestanas, nullptr);
    if (pestanas == nullptr) return {};
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina - 1).center());
    return FilasTextoPagina(v->Vista()->Resultados()->Panel()->Elementos());
  }
  // A picture of the main window for a look when asked: VELUMBRA_CAPTURAS=<folder>.
  void Captura(const QString& nombre) {
    if (const char* capturas = std::getenv("VELUMBRA_CAPTURAS"))
      marco->grab().save(QDir(QString::fromLocal8Bit(capturas))
                             .filePath(nombre + QLatin1Char('-') + QString::fromLatin1(GetParam()) +
                                       QStringLiteral(".png")));
  }
  // The errors list shown, as a click on its node in the case tree shows it.
  void MostrarListado(frmDocument* v) {
    ArbolCaso* arbol = v->Vista()->Arbol();
    QTreeWidgetItem* nodo = arbol->Nodo(kNodoErrores);
    ASSERT_NE(nodo, nullptr);
    arbol->scrollToItem(nodo);
    QTest::mouseClick(arbol->viewport(), Qt::LeftButton, {}, arbol->visualItemRect(nodo).center());
    EXPECT_EQ(v->Vista()->PaginaMostrada(), kPagErrores);
  }
  // The errors list as the case window shows it.
  std::vector<std::string> Listados(frmDocument* v) {
    std::vector<std::string> l;
    auto* lista = v->findChild<QListWidget*>(QStringLiteral("lblErrores"));
    EXPECT_NE(lista, nullptr);
    for (int i = 0; lista && i < lista->count(); ++i)
      l.push_back(lista->item(i)->text().toStdString());
    return l;
  }
  // A number as the lines write it, in the locale's form.
  static std::string Numero(std::string texto) {
    for (char& c : texto)
      if (c == '.') c = SeparadorDecimal();
    return texto;
  }

  QTemporaryDir carpeta;
  NotificadorQt notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
  std::unique_ptr<frmMain> marco;
  std::unique_ptr<prueba::LocalC> localC_;
};

bool Contiene(const std::vector<std::string>& v, const std::string& t) {
  return std::find(v.begin(), v.end(), t) != v.end();
}

// A packed height the case keeps from its file, opened and run: at 1e39 m and at the largest
// double "Altura" reads "Error" on page 2 ("Volumen Total" too at the largest double), at 1e-320
// m it read "0" and now reads "Error"; the status bar says "Resultados con errores" and the
// errors list names each such cell with its value and why. At 3 m the page shows every value
// and the status is "Resultados disponibles".
TEST_P(EstadoResultadosTest, AlturaQueLaPaginaNoMuestra) {
  const std::array<int16_t, kNumListasCorrelacion> listas = {prueba::kReferenciaCaidaPresion,
                                                             prueba::kReferenciaInundacion,
                                                             prueba::kReferenciaRetencion,
                                                             0,
                                                             0,
                                                             1};
  const std::string grande = Numero(
      " no cabe en su celda de la página \"Lecho Empacado\", que muestra números de hasta "
      "3.402823E+38");
  const std::string pequeno = Numero(
      " es demasiado pequeño para su celda de la página \"Lecho Empacado\", que lo mostraría "
      "como 0 o con menos cifras de las que da (muestra siete cifras desde 1.175494E-38)");
  struct Caso {
    double altura;
    std::string linea;  // the height's line; empty: the page shows it
    bool volumen;       // "Volumen Total" reads "Error" too
  };
  const Caso casos[] = {
      {1e39, "Altura: 1E+39 m" + grande, false},
      {std::numeric_limits<double>::max(),
       "Altura: " + Numero("1.7976931348623157E+308") + " m" + grande, true},
      {1e-320, "Altura: 1E-320 m" + pequeno, true},
      {3, "", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.altura);
    const QString ruta =
        Archivo("altura.vmb", {&prueba::ReferenciaEntregada().empaque, 0.5, c.altura, listas});
    frmDocument* v = AbrirYCorrer(ruta, !c.linea.empty());
    ASSERT_NE(v, nullptr);
    const auto lineas = Listados(v);
    const auto filas = Filas(v, kPaginaLecho);
    if (c.linea.empty()) {
      EXPECT_EQ(Estado(), "Resultados disponibles") << ::testing::PrintToString(lineas);
      EXPECT_TRUE(Contiene(filas, "Altura, m, 3")) << ::testing::PrintToString(filas);
      Cerrar();
      continue;
    }
    EXPECT_EQ(Estado(), "Resultados con errores");
    if (c.volumen) Captura(QStringLiteral("altura-%1").arg(c.altura));
    EXPECT_TRUE(Contiene(filas, "Altura, m, Error")) << ::testing::PrintToString(filas);
    EXPECT_EQ(Contiene(filas, "Volumen Total, m³, Error"), c.volumen)
        << ::testing::PrintToString(filas);
    EXPECT_TRUE(Contiene(lineas, c.linea)) << ::testing::PrintToString(lineas);
    const auto volumen = std::count_if(lineas.begin(), lineas.end(), [](const std::string& l) {
      return l.starts_with("Volumen Total: ");
    });
    EXPECT_EQ(volumen, c.volumen ? 1 : 0) << ::testing::PrintToString(lineas);
    EXPECT_EQ(lineas.size(), c.volumen ? 2u : 1u) << ::testing::PrintToString(lineas);
    MostrarListado(v);
    if (c.volumen) Captura(QStringLiteral("altura-%1-listado").arg(c.altura));
    Cerrar();
  }
}

// Ceramic Berl saddles 6 mm, which lack the Billet-Schultes loading constant, in a 1 m column
// with the first-run correlations: the gas lies below the flooding velocity, the loading
// velocity fails, and page 3's "Régimen de Flujo" reads "Error"; the errors list says why, with
// the missing constant, and the status bar says "Resultados con errores".
TEST_P(EstadoResultadosTest, RegimenSinVelocidadDeCarga) {
  std::string error;
  const auto berl = prueba::CargarCasoReferencia(VELUMBRA_BASE_ENTREGADA, error, 96);
  ASSERT_TRUE(berl) << error;
  const Configuracion primerInicio;
  std::array<int16_t, kNumListasCorrelacion> listas{};
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    listas[k] = primerInicio.CorrelacionDefecto[k + 1];
  frmDocument* v =
      AbrirYCorrer(Archivo("berl.vmb", {&berl->empaque, 1, 3, listas}), false,
                   QString::fromUtf8("Constante de Billet-Schultes para evaluar la condición de "
                                     "carga desconocida"));
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Estado(), "Resultados con errores");
  const auto filas = Filas(v, kPaginaHidraulica);
  Captura(QStringLiteral("regimen"));
  EXPECT_TRUE(Contiene(filas, "Régimen de Flujo, Error")) << ::testing::PrintToString(filas);
  const auto lineas = Listados(v);
  const auto regimen = std::find_if(lineas.begin(), lineas.end(), [](const std::string& l) {
    return l.starts_with("Régimen de Flujo: la velocidad del gas, ");
  });
  ASSERT_NE(regimen, lineas.end()) << ::testing::PrintToString(lineas);
  EXPECT_TRUE(regimen->ends_with(
      " m/s, pero sin la velocidad de carga no se distingue la precarga de la carga; la "
      "velocidad de carga (Billet-Schultes) no se pudo determinar: Constante de Billet-Schultes "
      "para evaluar la condición de carga desconocida"))
      << *regimen;
  MostrarListado(v);
  Captura(QStringLiteral("regimen-listado"));
}

// Designs on the README's rings, opened from a file and run, as a user meets their end: the
// target inside Kister y Gill's band without values (0.25 kg/s of air, 20 of water, 0.001
// bar/m), 70 % of Sherwood's flooding where the liquid alone floods every column up to about
// 2 m (0.02 kg/s of air, 200 of water), and 5 % there, which sizes a column of 2.0 to 2.1 m. The
// status bar names each end, the errors list holds the design's one line in the locale's form,
// and the designed column shows on page 2.
TEST_P(EstadoResultadosTest, DisenoDiceDondeTermina) {
  const Configuracion primerInicio;
  std::array<int16_t, kNumListasCorrelacion> listas{};
  for (int k = 0; k < kNumListasCorrelacion; ++k)
    listas[k] = primerInicio.CorrelacionDefecto[k + 1];
  struct Caso {
    const char* nombre;
    double mG, mL;  // kg/s
    int16_t criterio;
    double valor;  // bar/m, or the fraction of flooding
    std::string estado;
    std::string linea;  // how the design's one line begins; empty: it sizes a column
  };
  const Caso casos[] = {
      {"banda", 0.25, 20, kCriterioCaidaPresion, 0.001,
       "Sin resultados: el criterio indicado cae donde la correlación de diseño no da resultado",
       "Diseño por caída de presión (Kister y Gill): El criterio indicado, " + Numero("0.001") +
           " Bar/m, cae donde la correlación de diseño no da resultado: entre un diámetro de " +
           Numero("0.7")},
      {"inundada", 0.02, 200, kCriterioInundacion, 0.7,
       "Sin resultados: la correlación de diseño no alcanza el criterio indicado",
       "Diseño por aproximación a la inundación (Sherwood et al): La correlación de inundación "
       "elegida no da el 70 % de la velocidad de inundación en ninguna sección de columna: con "
       "un diámetro de " +
           Numero("1.9")},
      {"cinco", 0.02, 200, kCriterioInundacion, 0.05, "Resultados con errores", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto caidas = listas;
    caidas[kListaCaidaPresion] = 3;  // Kister y Gill
    const QString ruta = carpeta.filePath(QStringLiteral("diseno.vmb"));
    prueba::EscribirCasoNuevo(ruta.toStdString(), almacen, [&](ModeloCaso& m, TablasUnidades&) {
      const double QG = c.mG / 1.1839, QL = c.mL / 997.05;
      AireAgua(m, {QG, QL, QG, QL});
      m.Empaque = prueba::ReferenciaEntregada().empaque;
      m.AlturaEmpaque = 3;
      m.ModoCalculo = kModoDiseno;
      m.CriterioDiseno = c.criterio;
      if (c.criterio == kCriterioCaidaPresion)
        m.CaidaPresionMax = c.valor;
      else
        m.AproximacionInundacion = c.valor;
      for (int k = 0; k < kNumListasCorrelacion; ++k) m.CorrelacionCaso[k + 1] = caidas[k];
    });
    frmDocument* v = AbrirYCorrer(ruta, false);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Estado(), c.estado);
    const auto lineas = Listados(v);
    if (c.linea.empty()) {
      const auto filas = Filas(v, kPaginaLecho);
      const auto diametro = std::find_if(filas.begin(), filas.end(), [](const std::string& f) {
        return f.starts_with("Diámetro, m, ");
      });
      ASSERT_NE(diametro, filas.end()) << ::testing::PrintToString(filas);
      EXPECT_TRUE(diametro->starts_with("Diámetro, m, " + Numero("2.0"))) << *diametro;
      Captura(QStringLiteral("diseno-%1").arg(QString::fromLatin1(c.nombre)));
    } else {
      ASSERT_EQ(lineas.size(), 1u) << ::testing::PrintToString(lineas);
      EXPECT_TRUE(lineas[0].starts_with(c.linea)) << lineas[0];
      MostrarListado(v);
      Captura(QStringLiteral("diseno-%1").arg(QString::fromLatin1(c.nombre)));
    }
    Cerrar();
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, EstadoResultadosTest, ::testing::Values("en_US", "es_ES"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace velumbra
