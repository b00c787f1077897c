#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/contexto_aplicacion.h"
#include "base_vacia.h"
#include "database/apertura_exclusiva.h"
#include "frame/columnas_revisadas.h"
#include "frame/frm_splash.h"
#include "frame/inicio_aplicacion.h"
#include "local_c.h"
#include "widgets/dialogos_guion.h"

namespace velumbra {
namespace {

using Estado = ResultadoAbrirBase::Estado;

class InicioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    rutaAplicacion = carpeta.path().toStdString();
  }
  // Puts a database file where start-up looks for it.
  void CrearBase() {
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("Support"));
    CrearBaseVacia(RutaBaseDatos(rutaAplicacion).string());
  }
  QByteArray ContenidoBase() const {
    QFile f(QString::fromStdString(RutaBaseDatos(rutaAplicacion).string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  static frmSplash* Splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* splash = qobject_cast<frmSplash*>(w); splash && splash->isVisible()) return splash;
    return nullptr;
  }
  // A start-up failure is an error box with the application's title, the error's number and
  // its description.
  static void EsCajaDeError(const Caja& caja, int numero) {
    EXPECT_EQ(caja.icono, QMessageBox::Critical);
    EXPECT_EQ(caja.titulo, "Velumbra");
    EXPECT_TRUE(caja.texto.startsWith(QStringLiteral("Error %1:\n\n").arg(numero)))
        << caja.texto.toStdString();
  }
  static int SplashVisibles() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<frmSplash*>(w) && w->isVisible()) ++n;
    return n;
  }

  QTemporaryDir carpeta;
  std::string rutaAplicacion;
  NotificadorRegistro notificador;
  ContextoAplicacion contexto{notificador};
  AlmacenMemoria almacen;
};

TEST_F(InicioTest, SinBaseDeDatosCincoIntentosMensajeYSalidaNoNula) {
  DialogosGuion guion;
  guion.Caja("Imposible conectarse a base de datos");
  int llamadas = 0;
  AperturaExclusiva base(ColumnasRevisadas());
  const FuncionAbrirBase abrir = [&](const std::string& ruta) {
    ++llamadas;
    return base.Abrir(ruta);
  };
  const ResultadoInicio r = IniciarAplicacion(contexto, almacen, rutaAplicacion, abrir);
  EXPECT_EQ(llamadas, 5);
  EXPECT_EQ(r.intentosApertura, 5);
  EXPECT_NE(r.codigoSalida, 0);
  EXPECT_EQ(r.VentanaPrincipal, nullptr);
  EXPECT_EQ(SplashVisibles(), 0);
  ASSERT_EQ(guion.mostradas.size(), 1u);
  EsCajaDeError(guion.mostradas[0], 3024);
  EXPECT_TRUE(guion.mostradas[0].texto.endsWith(
      QString::fromStdString("Imposible conectarse a base de datos\n"
                             "Verifique que el archivo Deziz97.MDB se encuentra en\n"
                             "la ubicación: " +
                             rutaAplicacion + "/Support")))
      << guion.mostradas[0].texto.toStdString();
  EXPECT_TRUE(notificador.avisos.empty());
}

TEST_F(InicioTest, SegundaInstanciaRechazadaSinTocarLaBase) {
  CrearBase();
  AperturaExclusiva primeraInstancia(ColumnasRevisadas());
  ASSERT_EQ(primeraInstancia.Abrir(RutaBaseDatos(rutaAplicacion).string()).estado, Estado::Abierta);
  const QByteArray antes = ContenidoBase();

  DialogosGuion guion;
  guion.Caja("otra instancia de Velumbra");
  AperturaExclusiva segunda(ColumnasRevisadas());
  const ResultadoInicio r =
      IniciarAplicacion(contexto, almacen, rutaAplicacion,
                        [&](const std::string& ruta) { return segunda.Abrir(ruta); });
  EXPECT_EQ(r.intentosApertura, 1);  // held, not missing: no retry
  EXPECT_NE(r.codigoSalida, 0);
  EXPECT_EQ(r.VentanaPrincipal, nullptr);
  ASSERT_EQ(guion.mostradas.size(), 1u);
  EsCajaDeError(guion.mostradas[0], 3045);
  EXPECT_EQ(ContenidoBase(), antes);
  EXPECT_EQ(almacen.LeerNumero("MainLeft").estado, LecturaNumero::Estado::Ausente);
}

TEST_F(InicioTest, ConBaseDeDatosLlenaElContextoYMuestraLaVentana) {
  CrearBase();
  almacen.EscribirNumero("MaxItera", 50);
  almacen.EscribirNumero("Correlacion2", 3);
  contexto.UsarBaseOriginal = {false, false, false};
  AperturaExclusiva base(ColumnasRevisadas());
  const ResultadoInicio r = IniciarAplicacion(
      contexto, almacen, rutaAplicacion, [&](const std::string& ruta) { return base.Abrir(ruta); });
  ASSERT_NE(r.VentanaPrincipal, nullptr);
  EXPECT_EQ(r.codigoSalida, 0);
  EXPECT_TRUE(r.VentanaPrincipal->isVisible());
  EXPECT_EQ(r.VentanaPrincipal->TextoEstado(), frmMain::TextoListo());
  EXPECT_EQ(SplashVisibles(), 0);
  EXPECT_TRUE(notificador.avisos.empty());
  EXPECT_EQ(contexto.configuracion.MaxIteraciones, 50);
  EXPECT_EQ(contexto.caso.CorrelacionCaso[2], 3);  // settings read after the catalogue
  EXPECT_EQ(contexto.UsarBaseOriginal, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(contexto.RutaAplicacion, rutaAplicacion);
  EXPECT_EQ(contexto.CarpetaRedes, std::filesystem::path(rutaAplicacion) / "Support" / "redes");
  EXPECT_EQ(r.VentanaPrincipal->RutaAyuda(),
            QString::fromStdString(rutaAplicacion) + "/Support/ayuda");
}

// A file that is empty, damaged or lacks what the loaders read is refused at start-up as it
// is without a file: the message names the folder and says in Spanish what failed, the
// engine's words after it; exit 1. The check only reads: the file keeps every byte.
TEST_F(InicioTest, BaseVaciaODanadaSeRechazaAlIniciar) {
  ASSERT_TRUE(QDir(carpeta.path()).mkpath("Support"));
  const std::string ruta = RutaBaseDatos(rutaAplicacion).string();
  const auto sql = [&](const char* texto) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    const int rc = sqlite3_exec(db, texto, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc == SQLITE_OK;
  };
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    const char* enMensaje;
  };
  const Caso casos[] = {
      {"vacía",
       [&] {
         QFile f(QString::fromStdString(ruta));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));  // 0 bytes
       },
       "La base de datos está vacía (0 bytes)"},
      {"página dañada",
       [&] {
         CrearBaseVacia(ruta);
         // The second page (a table's root) overwritten with noise.
         QFile f(QString::fromStdString(ruta));
         ASSERT_TRUE(f.open(QIODevice::ReadWrite));
         ASSERT_GE(f.size(), 3 * 4096);
         f.seek(4096);
         f.write(QByteArray(4096, '\xA5'));
       },
       "La base de datos está dañada: "},
      {"índice huérfano",
       [&] {
         CrearBaseVacia(ruta);
         ASSERT_TRUE(sql("create table t (x); create index i on t (x); "
                         "pragma writable_schema = on; delete from sqlite_master where name = 't'"));
       },
       "La base de datos está dañada: malformed database schema (i)"},
      {"sin tabla",
       [&] {
         CrearBaseVacia(ruta);
         ASSERT_TRUE(sql("drop table Types"));
       },
       "La base de datos no tiene la tabla Types."},
      {"sin columna",
       [&] {
         CrearBaseVacia(ruta);
         ASSERT_TRUE(sql("alter table PhysProp drop column AntoineB"));
       },
       "La tabla PhysProp de la base de datos no tiene la columna AntoineB."},
      // Start-up gathers the columns of both loaders, the packing loader's too.
      {"sin columna de empaque",
       [&] {
         CrearBaseVacia(ruta);
         ASSERT_TRUE(sql("alter table Random drop column VoidFraction"));
       },
       "La tabla Random de la base de datos no tiene la columna VoidFraction."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QFile::remove(QString::fromStdString(ruta));
    c.preparar();
    const QByteArray antes = ContenidoBase();
    DialogosGuion guion;
    guion.Caja(QString::fromStdString(rutaAplicacion + "/Support"));
    NotificadorRegistro avisos;
    ContextoAplicacion ctx(avisos);
    AperturaExclusiva base(ColumnasRevisadas());
    int llamadas = 0;
    const ResultadoInicio r =
        IniciarAplicacion(ctx, almacen, rutaAplicacion, [&](const std::string& p) {
          ++llamadas;
          return base.Abrir(p);
        });
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(r.codigoSalida, 1);
    EXPECT_EQ(r.VentanaPrincipal, nullptr);
    ASSERT_EQ(guion.mostradas.size(), 1u);
    EsCajaDeError(guion.mostradas[0], 3000);
    const std::string texto = guion.mostradas[0].texto.toStdString();
    EXPECT_NE(texto.find(c.enMensaje), std::string::npos) << texto;
    EXPECT_EQ(base.Tomar(), nullptr);
    EXPECT_EQ(ContenidoBase(), antes);
  }
}

// A database that can only be read: start-up says so with its path and goes on, the
// program then running read-only.
TEST_F(InicioTest, BaseDeSoloLecturaSeAnunciaYElProgramaSigue) {
  CrearBase();
  const std::string ruta = RutaBaseDatos(rutaAplicacion).string();
  DialogosGuion guion;
  guion.Caja(QStringLiteral("La base de datos es de solo lectura:\n%1\nVelumbra funcionará sin "
                            "poder guardar empaques ni sustancias en ella.")
                 .arg(QString::fromStdString(ruta)));
  const ResultadoInicio r =
      IniciarAplicacion(contexto, almacen, rutaAplicacion, [&](const std::string& p) {
        // Opened as a read-only file opens: the engine cannot write it.
        OpcionesApertura opciones;
        opciones.soloLectura = true;
        opciones.revisar = [](BaseDatos& base) {
          return RevisarBaseDatos(base, ColumnasRevisadas());
        };
        AperturaBaseDatos a = AbrirBaseDatos(p, opciones);
        EXPECT_EQ(a.resultado, ResultadoApertura::kAbierta) << a.error.descripcion;
        if (!a.base) return ResultadoAbrirBase{};
        contexto.baseDatos = std::move(a.base);
        return ResultadoAbrirBase{Estado::Abierta, 0, {}, contexto.baseDatos->SoloLectura()};
      });
  ASSERT_NE(r.VentanaPrincipal, nullptr);
  EXPECT_EQ(r.codigoSalida, 0);
  ASSERT_EQ(guion.mostradas.size(), 1u);
  EXPECT_EQ(guion.mostradas[0].icono, QMessageBox::Information);
  EXPECT_TRUE(contexto.baseDatos->SoloLectura());
}

// What the user does to a start-up box with the real Qt boxes: once it is up, another
// program's window appears and takes the focus (the first instance finishing its own start,
// say); then the user presses Return where the keyboard focus is, or clicks the box's button.
struct GestoSobreCaja {
  bool conTecla = true;
  bool vista = false;          // a box came up
  bool encima = false;         // it asks to stay above other programs' windows
  // The other window took the activation from the box, and then the box's button held the
  // keyboard focus.
  bool focoTrasOtra = false;
  bool cerradaConUno = false;  // one Return or one click closed it
  QString texto;
};

// Counts the times a window lost the activation.
class Desactivaciones : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* evento) override {
    if (evento->type() == QEvent::WindowDeactivate) ++veces;
    return false;
  }
  int veces = 0;
};

// Runs `iniciar` with the program's own boxes, doing `gesto` to the first box that comes up.
void ConCajasReales(GestoSobreCaja& gesto, const std::function<void()>& iniciar) {
  Dialogos* guion = InstalarDialogos(nullptr);
  auto otra = std::make_unique<QWidget>();
  otra->setWindowTitle(QStringLiteral("Otro programa"));
  otra->resize(300, 200);
  QTimer reloj;
  reloj.setInterval(20);
  QObject::connect(&reloj, &QTimer::timeout, [&] {
    QPointer<QMessageBox> caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (caja == nullptr || !caja->isVisible()) return;
    reloj.stop();
    gesto.vista = true;
    gesto.texto = caja->text();
    gesto.encima = caja->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    Desactivaciones desactivaciones;
    caja->installEventFilter(&desactivaciones);
    otra->show();
    otra->activateWindow();
    const bool otraActiva = QTest::qWaitFor([&] { return desactivaciones.veces > 0; }, 2000);
    QPushButton* boton = caja->defaultButton();
    const auto conFoco = [&] {
      return QApplication::activeWindow() == caja && QApplication::focusWidget() == boton;
    };
    gesto.focoTrasOtra = otraActiva && boton != nullptr && QTest::qWaitFor(conFoco, 2000);
    caja->removeEventFilter(&desactivaciones);
    if (gesto.conTecla) {
      if (QWidget* foco = QApplication::focusWidget()) QTest::keyClick(foco, Qt::Key_Return);
    } else if (boton != nullptr) {
      QTest::mouseClick(boton, Qt::LeftButton);
    }
    gesto.cerradaConUno = caja.isNull() || !caja->isVisible();
    if (!gesto.cerradaConUno) caja->done(QMessageBox::Ok);  // so the test goes on
  });
  reloj.start();
  iniciar();
  reloj.stop();
  InstalarDialogos(guion);
}

// Every box start-up shows before the main window exists (a file missing, held by another
// instance, not a database; a database that can only be read) stays above other programs'
// windows and keeps the keyboard focus on its button when another program's window comes up
// at that moment, so that one Return, or one click, ends it.
TEST_F(InicioTest, CajasDeInicioConElFocoYUnSoloGesto) {
  const std::string ruta = RutaBaseDatos(rutaAplicacion).string();
  AperturaExclusiva primeraInstancia(ColumnasRevisadas());
  // Opened as a read-only file opens: the engine cannot write it.
  const auto soloLectura = [](const std::string& p, ContextoAplicacion& ctx) {
    OpcionesApertura opciones;
    opciones.soloLectura = true;
    opciones.revisar = [](BaseDatos& b) { return RevisarBaseDatos(b, ColumnasRevisadas()); };
    AperturaBaseDatos a = AbrirBaseDatos(p, opciones);
    ctx.baseDatos = std::move(a.base);
    return ResultadoAbrirBase{
        Estado::Abierta, 0, {}, ctx.baseDatos && ctx.baseDatos->SoloLectura()};
  };
  const struct {
    const char* que;
    const char* texto;
    std::function<void()> preparar;
    bool leerSolo;
  } casos[] = {
      {"sin archivo", "Error 3024", [] {}, false},
      {"otra instancia", "Error 3045",
       [&] {
         CrearBase();
         ASSERT_EQ(primeraInstancia.Abrir(ruta).estado, Estado::Abierta);
       },
       false},
      {"no es una base", "Error 3000",
       [&] {
         primeraInstancia = AperturaExclusiva(ColumnasRevisadas());
         QFile f(QString::fromStdString(ruta));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
       },
       false},
      {"solo lectura", "solo lectura",
       [&] {
         QFile::remove(QString::fromStdString(ruta));
         CrearBase();
       },
       true},
  };
  for (const auto& c : casos) {
    ASSERT_NO_FATAL_FAILURE(c.preparar());
    for (bool conTecla : {true, false}) {
      SCOPED_TRACE(std::string(c.que) + (conTecla ? ", Return" : ", click"));
      GestoSobreCaja gesto;
      gesto.conTecla = conTecla;
      NotificadorRegistro avisos;
      ContextoAplicacion ctx(avisos);
      AperturaExclusiva base(ColumnasRevisadas());
      ResultadoInicio r;
      ConCajasReales(gesto, [&] {
        r = IniciarAplicacion(ctx, almacen, rutaAplicacion, [&](const std::string& p) {
          return c.leerSolo ? soloLectura(p, ctx) : base.Abrir(p);
        });
      });
      EXPECT_TRUE(gesto.vista);
      EXPECT_TRUE(gesto.texto.contains(QString::fromUtf8(c.texto))) << gesto.texto.toStdString();
      EXPECT_TRUE(gesto.encima);
      if (conTecla) {
        EXPECT_TRUE(gesto.focoTrasOtra);
      }
      EXPECT_TRUE(gesto.cerradaConUno);
    }
  }
}

// Counts the paint events of the splash window and its pictures and labels.
class PinturasSplash : public QObject {
 public:
  PinturasSplash() { QApplication::instance()->installEventFilter(this); }
  ~PinturasSplash() override { QApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint) {
      auto* w = qobject_cast<QWidget*>(objeto);
      if (w != nullptr && qobject_cast<frmSplash*>(w->window()) != nullptr) ++pinturas;
    }
    return false;
  }
  int pinturas = 0;
};

// The splash is on the screen, centred and painted, with its first text, before the
// database is opened: start-up gives the event loop no other chance to paint it.
TEST_F(InicioTest, SplashPintadaAntesDeAbrirLaBase) {
  CrearBase();
  PinturasSplash contador;
  int pinturasAlAbrir = -1;
  QString textoAlAbrir;
  QPoint centroAlAbrir;
  AperturaExclusiva base(ColumnasRevisadas());
  const ResultadoInicio r =
      IniciarAplicacion(contexto, almacen, rutaAplicacion, [&](const std::string& ruta) {
        if (frmSplash* splash = Splash()) {
          pinturasAlAbrir = contador.pinturas;
          textoAlAbrir = splash->TextoInicio();
          centroAlAbrir = splash->geometry().center();
        }
        return base.Abrir(ruta);
      });
  ASSERT_NE(r.VentanaPrincipal, nullptr);
  EXPECT_GT(pinturasAlAbrir, 0);
  EXPECT_EQ(textoAlAbrir, "*-----0");
  const QPoint centroPantalla = QApplication::primaryScreen()->availableGeometry().center();
  EXPECT_LE((centroAlAbrir - centroPantalla).manhattanLength(), 2);
  EXPECT_EQ(SplashVisibles(), 0);
  EXPECT_FALSE(QApplication::windowIcon().isNull());
}

// File names are case-sensitive here: a database copied in under another spelling is still
// the program's database, on a Turkish desktop too (where the C library's tolower leaves
// "I" as it is).
TEST_F(InicioTest, BaseConOtrasMayusculasSeAbre) {
  const struct {
    const char* local;  // nullptr: the desktop the tests run under
    const char* archivo;
  } casos[] = {{nullptr, "Deziz97.mdb"},
               {prueba::kLocalTurco, "DEZIZ97.MDB"},
               {prueba::kLocalTurco, "deziz97.mdb"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.local ? c.local : "(test locale)") + " " + c.archivo);
    std::optional<prueba::LocalC> local;
    if (c.local != nullptr) {
      local.emplace(c.local);
      ASSERT_TRUE(local->Activo()) << local->Falta();
    }
    QTemporaryDir programa;
    const std::string ruta = programa.path().toStdString();
    ASSERT_TRUE(QDir(programa.path()).mkpath("Support"));
    ASSERT_TRUE(CrearBaseVacia(ruta + "/Support/" + c.archivo));
    std::string abierta;
    NotificadorRegistro avisos;
    ContextoAplicacion ctx(avisos);
    AperturaExclusiva base(ColumnasRevisadas());
    const ResultadoInicio r = IniciarAplicacion(ctx, almacen, ruta, [&](const std::string& p) {
      abierta = p;
      return base.Abrir(p);
    });
    ASSERT_NE(r.VentanaPrincipal, nullptr);
    EXPECT_EQ(r.intentosApertura, 1);
    EXPECT_EQ(abierta, ruta + "/Support/" + c.archivo);
    EXPECT_NE(base.Tomar(), nullptr);
  }
}

}  // namespace
}  // namespace velumbra
