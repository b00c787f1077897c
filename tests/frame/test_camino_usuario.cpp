#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/contexto_aplicacion.h"
#include "database/apertura_exclusiva.h"
#include "frame/almacen_qsettings.h"
#include "frame/camino_usuario.h"
#include "frame/comandos_proyecto.h"
#include "frame/frm_ayuda.h"
#include "frame/frm_descrip.h"
#include "frame/frm_inicio.h"
#include "frame/frm_main.h"
#include "frame/frm_unidad.h"
#include "frame/inicio_aplicacion.h"
#include "hydraulics/calcular_inundacion.h"
#include "hydraulics/mojado_minimo.h"
#include "local_c.h"
#include "model/avisos_correlacion.h"
#include "model/avisos_rotulados.h"
#include "model/texto_numero.h"
#include "packings/ui/frm_empaques.h"
#include "reports/paginas_reporte.h"
#include "reports/ui/panel_reporte.h"
#include "simulation/lectura_caso.h"
#include "simulation/revisiones_corrida.h"
#include "simulation/ui/arbol_caso.h"
#include "simulation/ui/frm_document.h"
#include "simulation/ui/pagina_resultados.h"
#include "simulation/ui/panel_corriente.h"
#include "simulation/ui/paneles_corriente.h"
#include "simulation/ui/vista_caso.h"
#include "substances/ui/frm_fases.h"
#include "substances/ui/frm_sustancias.h"
#include "widgets/ayuda.h"
#include "widgets/colocacion.h"
#include "widgets/dialogos_guion.h"
#include "widgets/faltas_accesibles.h"
#include "widgets/notificador_qt.h"

namespace velumbra {
namespace {

namespace fs = std::filesystem;
using camino::Clic;
using camino::ClicFila;
using camino::Control;
using camino::Elegir;
using camino::Escribir;
using camino::EsperarTeclado;
using camino::Foco;
using camino::Programa;

constexpr const char* kGuardarCambios = "Desea guardar los cambios realizados";

// Streams of the case window, by their tabs.
enum Corriente : int { kFondo1 = 0, kFondo2 = 1, kCima1 = 2, kCima2 = 3 };

// A texts of a drawn report page, by where the report places them.
struct TextoPagina {
  int x, y;
  std::string texto;
  bool operator==(const TextoPagina&) const = default;
};
using TextosPagina = std::vector<TextoPagina>;
void PrintTo(const TextoPagina& t, std::ostream* os) {
  *os << "(" << t.x << ", " << t.y << ") \"" << t.texto << "\"";
}

std::optional<std::string> TextoEn(const TextosPagina& textos, int x, int y) {
  for (const TextoPagina& t : textos)
    if (t.x == x && t.y == y) return t.texto;
  return std::nullopt;
}

// The numbers of row `y` of page 1, one per stream column, left to right (the columns are as
// wide as their numbers, so where each begins depends on the run).
std::vector<std::string> NumerosFila(const TextosPagina& textos, int y) {
  TextosPagina fila;
  for (const TextoPagina& t : textos)
    if (t.y == y && t.x > kXColumnasCorrientes) fila.push_back(t);
  std::sort(fila.begin(), fila.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  std::vector<std::string> numeros;
  for (const TextoPagina& t : fila) numeros.push_back(t.texto);
  return numeros;
}

// A row of page 3 as the page draws it: right of its caption, the value (at x 3800) and the
// unit.
struct FilaPagina {
  std::string valor, unidad;
};
FilaPagina LeerFila(const TextosPagina& pagina, const char* rotulo) {
  FilaPagina fila;
  for (const TextoPagina& t : pagina)
    if (t.texto == rotulo)
      for (const TextoPagina& u : pagina)
        if (u.y == t.y && u.x > t.x) (u.x == 3800 ? fila.valor : fila.unidad) = u.texto;
  return fila;
}

// The value of a row of page 3 with its unit, as the page draws them ("1.84 m/s").
std::string ValorDeFila(const TextosPagina& pagina, const char* rotulo) {
  const FilaPagina fila = LeerFila(pagina, rotulo);
  return fila.valor + " " + fila.unidad;
}

// The script's boxes, each also shown as the program shows it and taken by `tomar` (the road's
// screenshots), then closed: the user's view of a box the script answers.
class CajasALaVista : public DialogosGuion {
 public:
  explicit CajasALaVista(std::function<void(QWidget*)> tomar) : tomar_(std::move(tomar)) {}
  QMessageBox::StandardButton Mostrar(QWidget* propietario, const velumbra::Caja& caja) override {
    const QMessageBox::StandardButton respuesta = DialogosGuion::Mostrar(propietario, caja);
    if (!tomar_) return respuesta;
    Dialogos* guion = InstalarDialogos(nullptr);  // the program's own boxes
    QTimer::singleShot(0, [this] {
      if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
      QWidget* vista = QApplication::activeModalWidget();
      tomar_(vista);
      if (auto* m = qobject_cast<QMessageBox*>(vista)) m->done(QMessageBox::Ok);
    });
    DialogosActuales().Mostrar(propietario, caja);
    InstalarDialogos(guion);
    return respuesta;
  }

 private:
  std::function<void(QWidget*)> tomar_;
};

// A new user's main road through the program, only through the windows' own controls: a new
// case from the start dialog through description, units, packing, substances and phases; the
// streams and the column typed in; a run; a change saved under a new name; the program closed
// and started again on that file; the same results. On a copy of the program's folder (the
// database the build ships) and a settings store of its own, with the locale of the parameter
// as the default one, typing numbers as that locale writes them.
class CaminoUsuario : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temporal_.isValid());
    const fs::path raiz = temporal_.path().toStdString();
    programa_ = raiz / "programa";
    proyectos_ = raiz / "proyectos";
    fs::create_directories(programa_);
    fs::create_directories(proyectos_);
    fs::copy(fs::path(VELUMBRA_CARPETA_PROGRAMA) / "Support", programa_ / "Support",
             fs::copy_options::recursive);
    ini_ = QString::fromStdString((raiz / "velumbra.ini").string());
    // The process locale too, as the program's QApplication sets it on the user's desktop:
    // every number read or written must ignore it.
    localC_ = std::make_unique<prueba::LocalC>((std::string(GetParam()) + ".UTF-8").c_str());
    ASSERT_TRUE(localC_->Activo()) << localC_->Falta();
    localeAnterior_ = QLocale();
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    separador_ = QLocale().decimalPoint().at(0).toLatin1();
    carpetaAnterior_ = QDir::currentPath();
    // The user starts the program from the folder of the projects.
    QDir::setCurrent(QString::fromStdString(proyectos_.string()));
  }
  void TearDown() override {
    programa.reset();
    QDir::setCurrent(carpetaAnterior_);
    QLocale::setDefault(localeAnterior_);
    localC_.reset();
  }

  // A number as the user of this locale types it.
  QString Numero(const char* texto) const {
    QString t = QString::fromLatin1(texto);
    if (separador_ != '.') t.replace(QLatin1Char('.'), QLatin1Char(separador_));
    return t;
  }
  std::string Local(const char* texto) const { return Numero(texto).toStdString(); }
  bool Ingles() const { return QLocale().language() == QLocale::English; }
  // A caption that follows the interface language: Spanish, or English where the program has
  // an English text.
  void Rotulo(const QAbstractButton* control, const char* espanol, const char* ingles) const {
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(), QString::fromUtf8(Ingles() ? ingles : espanol));
  }
  // An OK button: "&Aceptar", or "&Ok" in the windows whose captions follow the language.
  static void Aceptar(QAbstractButton* control) {
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->text() == "&Aceptar" || control->text() == "&Ok")
        << control->text().toStdString();
    Clic(control);
  }

  void Arrancar() {
    programa = std::make_unique<Programa>(programa_.string(), ini_);
    ASSERT_NE(programa->Marco(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(programa->Marco()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(programa->bienvenida.get()));
  }
  frmMain* Marco() const { return programa->Marco(); }
  ContextoAplicacion& Contexto() const { return programa->contexto; }
  // Each window of the road, as the user sees it: a screenshot when asked for, and every input
  // control named for a screen reader, no two alike among siblings.
  void Captura(const char* nombre, QWidget* ventana) {
    capturas_.Tomar(nombre, ventana, Marco());
    const QStringList faltas = FaltasNombresAccesibles(ventana->window());
    EXPECT_TRUE(faltas.isEmpty()) << nombre << ": " << faltas.join(QStringLiteral("; ")).toStdString();
  }

  // The keyboard-only road: one key pressed where the focus is, counted as the user presses it.
  void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, tecla, mod);
    ++teclas_;
  }
  void Teclas(Qt::Key tecla, int veces) {
    for (int i = 0; i < veces; ++i) ASSERT_NO_FATAL_FAILURE(Tecla(tecla));
  }
  // Text typed where the focus is, a key per character.
  void Teclear(const QString& texto) {
    for (QChar c : texto) {
      QWidget* foco = QApplication::focusWidget();
      ASSERT_NE(foco, nullptr);
      QTest::keyClicks(foco, QString(c));
      ++escritas_;
    }
  }
  // Arrows in a tree or list until its current row reads `texto`.
  void BajarHasta(QTreeWidget* vista, const QString& texto) {
    MoverHasta(vista, texto, Qt::Key_Down);
  }
  void MoverHasta(QTreeWidget* vista, const QString& texto, Qt::Key flecha) {
    for (int i = 0; i < 100 && (vista->currentItem() == nullptr ||
                                vista->currentItem()->text(0) != texto);
         ++i)
      ASSERT_NO_FATAL_FAILURE(Tecla(flecha));
    ASSERT_NE(vista->currentItem(), nullptr);
    ASSERT_EQ(vista->currentItem()->text(0), texto);
  }
  // The shown top-level window of type `Ventana`, if any.
  template <typename Ventana>
  static Ventana* Visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* v = qobject_cast<Ventana*>(w); v != nullptr && v->isVisible()) return v;
    return nullptr;
  }
  int teclas_ = 0;    // keys that move, choose and press
  int escritas_ = 0;  // typed characters
  void CorrienteConTeclas(int corriente, const char* flujo, int componentePropio);
  void IrANodo(int n);

  VistaCaso* Vista() const {
    frmDocument* caso = Marco()->VentanaCaso();
    return caso != nullptr ? caso->Vista() : nullptr;
  }
  void ClicNodo(int n) {
    ArbolCaso* arbol = Vista()->Arbol();
    ClicFila(arbol, arbol->Nodo(n));
  }
  PanelCorriente* Panel(int corriente) const { return Vista()->Corrientes()->Panel(corriente); }

  // The texts of report page `pagina` as the results page draws it, after a click on its tab.
  TextosPagina Pagina(int pagina) {
    PaginaResultados* resultados = Vista()->Resultados();
    QTabBar* pestanas = resultados->Pestanas();
    QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(pagina - 1).center());
    EXPECT_EQ(pestanas->currentIndex(), pagina - 1);
    TextosPagina textos;
    for (const ElementoPagina& e : resultados->Panel()->Elementos())
      if (e.tipo == ElementoPagina::Tipo::kTexto) textos.push_back({e.x1, e.y1, e.texto});
    return textos;
  }

  void Paso1Inicio();
  void Paso2Descripcion();
  void Paso3Unidades();
  // The packing `nombre` of type `tipo` under material `material`, its picture `imagen`.
  void Paso4Empaque(const char* material = "Metal", const char* tipo = "Anillos Pall",
                    const char* nombre = "Anillos Pall de metal 25 mm",
                    const char* imagen = "anillo_pall.jpg");
  // The substances of the gas and of the liquid, each in its own phase.
  void Paso5Sustancias(const char* gas = "Aire", const char* liquido = "Agua");
  void Paso6Entradas();
  // Steps 1 to 6 of the README's first case: the case window ready to run.
  void PasosHastaLasEntradas() {
    ASSERT_NO_FATAL_FAILURE(Paso1Inicio());
    ASSERT_NO_FATAL_FAILURE(Paso2Descripcion());
    ASSERT_NO_FATAL_FAILURE(Paso3Unidades());
    ASSERT_NO_FATAL_FAILURE(Paso4Empaque());
    ASSERT_NO_FATAL_FAILURE(Paso5Sustancias());
    ASSERT_NO_FATAL_FAILURE(Paso6Entradas());
  }
  void LlenarCorriente(int corriente, const char* flujo, int componentePropio,
                       const char* presion = "1.01325");
  void ColumnaInundada(const char* material, const char* tipo, const char* empaque, const char* gas,
                       const char* liquido, const char* flujoLiquido, const char* presion,
                       const std::vector<QString>& cajas, const char* captura);
  void Paso7Resultados();
  void AyudaSobreLosResultados();
  void EntradasDeLaCorrida(double altura);
  void Paso8GuardarYVolver();

  std::unique_ptr<Programa> programa;
  TextosPagina pagina1_, pagina3_;

 private:
  QTemporaryDir temporal_;
  fs::path programa_, proyectos_;
  QString ini_;
  std::unique_ptr<prueba::LocalC> localC_;
  QLocale localeAnterior_;
  QString carpetaAnterior_;
  char separador_ = '.';
  camino::Capturas capturas_;
};

// 1. The main window with the start dialog over it: a new project of the one type.
void CaminoUsuario::Paso1Inicio() {
  ASSERT_NO_FATAL_FAILURE(Arrancar());
  frmInicio* inicio = programa->bienvenida.get();
  EXPECT_TRUE(inicio->isModal());
  Captura("inicio", inicio);
  auto* tipos = Control<QListWidget>(inicio, QStringLiteral("ListView1"));
  const auto items = tipos->findItems(QStringLiteral("Hidráulica Gas-Líquido"), Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1);
  QTest::mouseClick(tipos->viewport(), Qt::LeftButton, {},
                    tipos->visualItemRect(items[0]).center());
  auto* abrir = Control<QPushButton>(inicio, QStringLiteral("Nuevo"));
  Rotulo(abrir, "A&brir...", "&Open...");
  Clic(abrir);
  EXPECT_FALSE(inicio->isVisible());
  ASSERT_NE(Marco()->VentanaCaso(), nullptr);
}

// 2. The case description: project, case, user and a line of text.
void CaminoUsuario::Paso2Descripcion() {
  frmDescrip* d = Marco()->Descripcion();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(EsperarTeclado(d)) << Foco();
  Escribir(d->TextoProyecto(), QStringLiteral("Torre de lavado"));
  Escribir(d->TextoCaso(), QStringLiteral("Aire y agua"));
  Escribir(d->TextoUsuario(), QStringLiteral("Ana Gomez"));
  auto* texto = Control<QPlainTextEdit>(d, QStringLiteral("RichTextBox1"));
  texto->setFocus();
  QTest::keyClicks(texto, QStringLiteral("Primer caso: aire contra agua en anillos Pall."));
  Captura("descripcion", d);
  Aceptar(Control<QPushButton>(d, QStringLiteral("cmdOK")));
  EXPECT_EQ(Contexto().caso.DescProyecto, "Torre de lavado");
  EXPECT_EQ(Contexto().caso.DescCaso, "Aire y agua");
  EXPECT_EQ(Contexto().caso.DescUsuario, "Ana Gomez");
}

// 3. The units: the SI system.
void CaminoUsuario::Paso3Unidades() {
  frmUnidad* u = Marco()->Unidades();
  ASSERT_NE(u, nullptr);
  ASSERT_TRUE(EsperarTeclado(u)) << Foco();
  Elegir(u->ListaSistemas(), QStringLiteral("SI"));
  Captura("unidades", u);
  Aceptar(Control<QPushButton>(u, QStringLiteral("cmdOK")));
  for (int q = 0; q < kNumCategorias; ++q) EXPECT_EQ(Contexto().unidades.UnidadActual[q], 0) << q;
}

// 4. The packing explorer: the metal Pall rings of 25 mm, found under their material (every
// shipped packing is listed there, with a vendor link or without), with their picture.
void CaminoUsuario::Paso4Empaque(const char* material, const char* tipo, const char* nombre,
                                 const char* imagen) {
  QWidget* explorador = Marco()->ExploradorEmpaques();
  ASSERT_NE(explorador, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(explorador));
  auto* arbol = Control<QTreeWidget>(explorador, QStringLiteral("tvwDBP"));
  QTreeWidgetItem* nodo = nullptr;
  for (QTreeWidgetItemIterator it(arbol); *it && nodo == nullptr; ++it) {
    QTreeWidgetItem* i = *it;
    if (i->text(0) == QString::fromUtf8(tipo) && i->parent() != nullptr &&
        i->parent()->text(0) == QString::fromUtf8(material) &&
        i->parent()->parent()->text(0) == "Material" &&
        i->parent()->parent()->parent()->text(0) ==
            (Ingles() ? "Random Packings" : "Empaques al Azar"))
      nodo = i;
  }
  ASSERT_NE(nodo, nullptr);
  ClicFila(arbol, nodo);

  auto* lista = Control<QTreeWidget>(explorador, QStringLiteral("ListView1"));
  ClicFila(lista, camino::Fila(lista, QString::fromUtf8(nombre)));
  // The picture of its kind, drawn for the program.
  EXPECT_TRUE(Control<QLabel>(explorador, QStringLiteral("Image1"))
                  ->property("archivo")
                  .toString()
                  .endsWith(QString::fromUtf8(imagen)));
  Captura("empaque", explorador);
  Aceptar(Control<QPushButton>(explorador, QStringLiteral("cmdOK")));
  EXPECT_EQ(Contexto().caso.Empaque[kEmpNombre].Texto(), nombre);
}

// 5. The substances "Aire" and "Agua", then the phases: air light only, water heavy only.
void CaminoUsuario::Paso5Sustancias(const char* gas, const char* liquido) {
  frmSustancias* sustancias = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = qobject_cast<frmSustancias*>(w); s != nullptr && s->isVisible()) sustancias = s;
  ASSERT_NE(sustancias, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sustancias));
  auto* base = Control<QTreeWidget>(sustancias, QStringLiteral("ListView2"));
  for (const char* nombre : {gas, liquido})
    ClicFila(base, camino::Fila(base, QString::fromUtf8(nombre)), true);
  auto* elegidas = Control<QTreeWidget>(sustancias, QStringLiteral("ListView1"));
  ASSERT_EQ(elegidas->topLevelItemCount(), 2);
  Captura("sustancias", sustancias);
  Aceptar(Control<QPushButton>(sustancias, QStringLiteral("cmdOK")));

  frmFases* fases = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<frmFases*>(w); f != nullptr && f->isVisible()) fases = f;
  ASSERT_NE(fases, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fases));
  ASSERT_EQ(fases->Filas(), 2);
  EXPECT_EQ(fases->NombreFila(0)->text(), QString::fromUtf8(gas));
  EXPECT_EQ(fases->NombreFila(1)->text(), QString::fromUtf8(liquido));
  camino::Marcar(fases->CasillaPesada(0));   // the gas: not in the heavy phase
  camino::Marcar(fases->CasillaLiviana(1));  // the liquid: not in the light one
  Captura("fases", fases);
  Aceptar(Control<QPushButton>(fases, QStringLiteral("cmdOK")));
  EXPECT_FALSE(Contexto().proyecto.CasoNuevo);
  EXPECT_EQ(Contexto().caso.NumComponentes, 2);
  // The case window comes forward in the active frame, its grids naming the substances.
  ASSERT_TRUE(QTest::qWaitForWindowActive(Marco()));
  for (int s = 0; s < kNumCorrientes; ++s) {
    const QTableWidget* grilla = Panel(s)->Composicion();
    ASSERT_EQ(grilla->rowCount(), 2) << s;
    EXPECT_EQ(grilla->item(0, 0)->text(), QString::fromUtf8(gas)) << s;
    EXPECT_EQ(grilla->item(1, 0)->text(), QString::fromUtf8(liquido)) << s;
  }
}

// One stream on the mass basis: its flow in kg/s, 25 °C, its pressure in bar, "Estimar"
// ticked, and composition 1 on its own substance (row `componentePropio` of its grid; none when
// −1).
void CaminoUsuario::LlenarCorriente(int s, const char* flujo, int componentePropio,
                                    const char* presion) {
  ClicNodo(kNodoFondo1 + s);
  PanelCorriente* p = Panel(s);
  ASSERT_TRUE(p->isVisible());
  Elegir(p->BaseFlujo(), QStringLiteral("Flujo Másico"));
  Elegir(p->Unidad(kDatoFlujo), QStringLiteral("kg/s"));
  Escribir(p->Dato(kDatoFlujo), Numero(flujo));
  Escribir(p->Dato(kDatoTemperatura), Numero("25"));
  Elegir(p->Unidad(kDatoTemperatura), QStringLiteral("°C"));
  EXPECT_EQ(p->Dato(kDatoTemperatura)->text(), Numero("25"));
  EXPECT_EQ(p->Unidad(kDatoPresion)->currentText(), QStringLiteral("Bar"));
  Escribir(p->Dato(kDatoPresion), Numero(presion));
  if (!p->Estimar()->isChecked()) camino::Marcar(p->Estimar());
  EXPECT_TRUE(p->Estimar()->isChecked());
  if (componentePropio < 0) return;
  QTableWidget* grilla = p->Composicion();
  ASSERT_EQ(grilla->rowCount(), 2);
  const QRect celda = grilla->visualRect(grilla->model()->index(componentePropio, 1));
  QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
  QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(grilla->isAncestorOf(editor)) << "the grid opens no editor on its composition cell";
  QTest::keyClicks(editor, Numero("1"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grilla->item(componentePropio, 1)->text(), Numero("1"));
}

// 6. The streams, the column's diameter and height; the default correlations.
void CaminoUsuario::Paso6Entradas() {
  ASSERT_NE(Vista(), nullptr);
  // The frame opens at its first-start placement, large enough for the case window: no
  // need to maximise it.
  EXPECT_EQ(QRect(Marco()->pos(), Marco()->size()),
            ColocacionPrimerInicio(QGuiApplication::primaryScreen()->availableGeometry()));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kFondo1, "0.25", 0));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kCima1, "0.25", 0));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kCima2, "2", 1));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kFondo2, "2", 1));
  Captura("corriente", Marco());
  ClicNodo(kNodoDiseno);
  EXPECT_EQ(Control<QComboBox>(Vista(), QStringLiteral("CmbDis_1"))->currentText(), "m");
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_1")), Numero("0.5"));
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_2")), Numero("3"));
}

// 7. "Resultados": a run, its status, and the report pages in the chosen units.
void CaminoUsuario::Paso7Resultados() {
  ClicNodo(kNodoResultados);
  EXPECT_EQ(Vista()->PaginaMostrada(), kPagResultados);
  // Air and water on Pall rings with the first-run correlations: results, and no notice (below).
  EXPECT_EQ(Marco()->PanelResultados()->text().trimmed().toStdString(), "Resultados disponibles");

  pagina1_ = Pagina(1);
  Captura("resultados-corrientes", Marco());
  // Rows of page 1: temperature, pressure, mass flow; the streams' columns in tab order.
  struct Fila {
    int y;
    const char* unidad;
    std::array<const char*, kNumCorrientes> valores;
  };
  for (const Fila& f : {Fila{600, "K", {"298.15", "298.15", "298.15", "298.15"}},
                        Fila{900, "Bar", {"1.01325", "1.01325", "1.01325", "1.01325"}},
                        Fila{1200, "kg/s", {"0.25", "2", "0.25", "2"}}}) {
    EXPECT_EQ(TextoEn(pagina1_, 1600, f.y), f.unidad) << f.y;
    std::vector<std::string> esperados;
    for (const char* v : f.valores) esperados.push_back(Local(v));
    EXPECT_EQ(NumerosFila(pagina1_, f.y), esperados) << f.y;
  }
  // The water streams (second and fourth columns) show water's own surface tension at 25 °C,
  // 71.97 mN/m (IAPWS R1-76 table; half a unit of its last digit).
  const std::vector<std::string> tensiones = NumerosFila(pagina1_, 3300);
  ASSERT_EQ(tensiones.size(), static_cast<std::size_t>(kNumCorrientes));
  for (int k : {1, 3}) {
    const auto sigma = LeerNumeroRegional(tensiones[k], separador_);
    ASSERT_TRUE(sigma) << tensiones[k];
    EXPECT_NEAR(*sigma, 0.07197, 0.005e-3) << tensiones[k];
  }

  pagina3_ = Pagina(3);
  Captura("resultados-hidraulica", Marco());
  // The results block: the regime, then a number or "-" on every row.
  int numeros = 0, filas = 0;
  for (const TextoPagina& t : pagina3_) {
    if (t.x != 3800 || t.y <= 1600) continue;
    ++filas;
    const bool numero = LeerNumeroRegional(t.texto, separador_).has_value();
    numeros += numero ? 1 : 0;
    EXPECT_TRUE(numero || t.texto == "-") << t.y << ": " << t.texto;
  }
  EXPECT_GE(filas, 6);
  EXPECT_GT(numeros, 0);
  EntradasDeLaCorrida(3);

  // A screen reader reads the page's rows through the accessibility interface: caption, unit
  // and value of a row as one text, as the page draws them.
  QAccessibleInterface* pagina =
      QAccessible::queryAccessibleInterface(Vista()->Resultados()->Panel());
  ASSERT_NE(pagina, nullptr);
  QStringList leidas;
  for (int i = 0; i < pagina->childCount(); ++i)
    leidas << pagina->child(i)->text(QAccessible::Name);
  const QStringList caida = leidas.filter(QStringLiteral("Caída de Presión/Altura, "));
  ASSERT_EQ(caida.size(), 1) << leidas.join(QLatin1Char('|')).toStdString();
  const QStringList partes = caida[0].split(QStringLiteral(", "));
  ASSERT_EQ(partes.size(), 3) << caida[0].toStdString();
  const FilaPagina caidaPagina = LeerFila(pagina3_, "Caída de Presión/Altura");
  EXPECT_EQ(partes[1].toStdString(), caidaPagina.unidad);
  EXPECT_EQ(partes[2].toStdString(), caidaPagina.valor);
  EXPECT_TRUE(LeerNumeroRegional(caidaPagina.valor, separador_).has_value()) << caidaPagina.valor;

  // Kister-Gill's capacity, 95 % of Sherwood's flooding velocity, in the chosen unit and the
  // user's numbers; nothing to list, so the tree has no errors node.
  const std::string capacidad = ValorDeFila(pagina3_, "Cap. Máxima de Operación");
  const std::string inundacion = ValorDeFila(pagina3_, "Velocidad de Inundación");
  EXPECT_EQ(capacidad.substr(0, 4), Local("1.74")) << capacidad;
  EXPECT_EQ(inundacion.substr(0, 4), Local("1.84")) << inundacion;
  EXPECT_EQ(Vista()->Arbol()->Nodo(kNodoErrores), nullptr);
}

// What the run read from the boxes, in internal units: the flows as typed, 25 °C as
// 298.15 K, 1.01325 bar, the diameter and the height. The boxes hold 32-bit floats' digits,
// so the tolerance is a float's (1e-6 relative).
void CaminoUsuario::EntradasDeLaCorrida(double altura) {
  const ModeloCaso& caso = Contexto().caso;
  const double flujos[kNumCorrientes] = {0.25, 2, 0.25, 2};  // kg/s, in tab order
  for (int s = 0; s < kNumCorrientes; ++s) {
    EXPECT_NEAR(caso.FlujoMasicoCorriente[s], flujos[s], 1e-6 * flujos[s]) << s;
    EXPECT_NEAR(caso.TemperaturaCorriente[s], 298.15, 1e-6 * 298.15) << s;
    EXPECT_NEAR(caso.PresionCorriente[s], 1.01325, 1e-6) << s;
  }
  EXPECT_NEAR(caso.DiametroCalculo, 0.5, 1e-6);
  EXPECT_NEAR(caso.AlturaEmpaque, altura, 1e-6 * altura);
}

// Over the results, the Help menu's "Contenido" and "Tutorial" show the shipped contents and
// tutorial pages in the help window, not the results page the windows' help buttons show.
// The tutorial ends its first case on the status line this run shows, and its stream step
// sends the user into the folded "Corrientes" node; the project page gives the close
// question as the program asks it.
void CaminoUsuario::AyudaSobreLosResultados() {
  const QString estado = Marco()->PanelResultados()->text().trimmed();
  const struct {
    const char* accion;
    const char* pagina;
    const char* titulo;
    QStringList dice;
  } comandos[] = {
      {"mnuHelpContents", "contenido", "Ayuda de Velumbra: contenido", {}},
      {"mnuTutor",
       "tutorial",
       "Tutorial: un primer caso",
       {QString::fromUtf8("«%1»").arg(estado), QString::fromUtf8("abra el nodo «Corrientes»")}}};
  for (const auto& c : comandos) {
    Marco()->Accion(QString::fromLatin1(c.accion))->trigger();
    frmAyuda* ayuda = VentanaAyuda();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_EQ(ayuda->PaginaActual(), c.pagina);
    EXPECT_EQ(ayuda->Navegador()->documentTitle(), QString::fromUtf8(c.titulo));
    const QString texto = ayuda->Navegador()->toPlainText().simplified();
    for (const QString& frase : c.dice)
      EXPECT_TRUE(texto.contains(frase)) << c.pagina << ": " << frase.toStdString();
  }
  MostrarPaginaAyuda(Marco(), QStringLiteral("proyecto"));
  ASSERT_NE(VentanaAyuda(), nullptr);
  const QString proyecto = VentanaAyuda()->Navegador()->toPlainText().simplified();
  EXPECT_TRUE(proyecto.contains(
      QString::fromUtf8("pregunta siempre «%1»").arg(QString::fromUtf8(kGuardarCambios))))
      << proyecto.toStdString();
  VentanaAyuda()->close();
  QApplication::processEvents();
}

// 8. The height changed to 4 m and saved under a new name; the case window closed without
// saving again; the program left and started again; the file opened from the start dialog's
// list; its description closed; "Resultados" again.
void CaminoUsuario::Paso8GuardarYVolver() {
  ClicNodo(kNodoDiseno);
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_2")), Numero("4"));
  const QString archivo = QString::fromStdString((proyectos_ / "lavado.vmb").string());
  {
    DialogosGuion guion;
    guion.Archivo(archivo);
    Marco()->Accion(QStringLiteral("mnuFileSaveAs"))->trigger();
  }
  ASSERT_TRUE(fs::exists(archivo.toStdString()));
  {
    DialogosGuion guion;
    guion.Caja(kGuardarCambios, QMessageBox::No);
    Marco()->Accion(QStringLiteral("mnuFileClose"))->trigger();
  }
  QApplication::processEvents();
  EXPECT_EQ(Marco()->VentanaCaso(), nullptr);
  Marco()->Accion(QStringLiteral("mnuFileExit"))->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(Marco()->isVisible());
  programa.reset();

  ASSERT_NO_FATAL_FAILURE(Arrancar());
  frmInicio* inicio = programa->bienvenida.get();
  auto* pestanas = Control<QTabWidget>(inicio, QStringLiteral("TabStrip1"));
  QTabBar* barra = pestanas->tabBar();
  EXPECT_EQ(barra->tabText(1), Ingles() ? "&Existing" : "&Existente");
  QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
  auto* lista = Control<QListView>(inicio, QStringLiteral("File1"));
  // The file list is read in the background.
  auto fila = [&] {
    const QModelIndex raiz = lista->rootIndex();
    for (int i = 0; i < lista->model()->rowCount(raiz); ++i)
      if (lista->model()->index(i, 0, raiz).data().toString() == "lavado.vmb")
        return lista->model()->index(i, 0, raiz);
    return QModelIndex();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return fila().isValid(); }));
  Captura("existente", inicio);
  // Found again after the screenshot's pause: the list may have been laid out anew.
  const QPoint centro = lista->visualRect(fila()).center();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, centro);
  QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, centro);
  ASSERT_NE(Marco()->VentanaCaso(), nullptr);
  frmDescrip* d = Marco()->Descripcion();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->TextoCaso()->text(), QStringLiteral("Aire y agua"));
  d->close();
  QApplication::processEvents();
  ClicNodo(kNodoResultados);
  EXPECT_FALSE(Marco()->PanelResultados()->text().trimmed().isEmpty());
}

TEST_P(CaminoUsuario, CasoNuevoCorridaGuardadoYReapertura) {
  ASSERT_NO_FATAL_FAILURE(PasosHastaLasEntradas());
  ASSERT_NO_FATAL_FAILURE(Paso7Resultados());
  ASSERT_NO_FATAL_FAILURE(AyudaSobreLosResultados());
  ASSERT_NO_FATAL_FAILURE(Paso8GuardarYVolver());

  // 9. The same pages as before, the new height on page 2.
  EXPECT_EQ(Pagina(1), pagina1_);
  EXPECT_EQ(Pagina(3), pagina3_);
  const TextosPagina pagina2 = Pagina(2);
  Captura("reabierto", Marco());
  EXPECT_EQ(TextoEn(pagina2, 2600, 900), "m");
  EXPECT_EQ(TextoEn(pagina2, 3600, 900), "4");
  EntradasDeLaCorrida(4);
}

// The first case without substances: the substance bank accepted empty, as its box offers, and
// the streams typed as before with "Estimar" ticked. The run says that no substance was chosen
// and which streams asked for an estimate, and calls none of the typed flows missing. With
// "Estimar" cleared and the properties typed, the same case runs.
TEST_P(CaminoUsuario, CasoSinSustancias) {
  ASSERT_NO_FATAL_FAILURE(Paso1Inicio());
  ASSERT_NO_FATAL_FAILURE(Paso2Descripcion());
  ASSERT_NO_FATAL_FAILURE(Paso3Unidades());
  ASSERT_NO_FATAL_FAILURE(Paso4Empaque());
  frmSustancias* sustancias = Visible<frmSustancias>();
  ASSERT_NE(sustancias, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(sustancias));
  {
    DialogosGuion guion;
    guion.Caja(QStringLiteral("No se han seleccionado componentes"), QMessageBox::Ok);
    Aceptar(Control<QPushButton>(sustancias, QStringLiteral("cmdOK")));
  }
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Visible<frmSustancias>(), nullptr);
  EXPECT_FALSE(Contexto().caso.ComponentesDeBase);
  // Back to the case: the user clicks into the main window.
  Marco()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Marco()));

  const char* flujos[kNumCorrientes] = {"0.25", "2", "0.25", "2"};
  for (int s = 0; s < kNumCorrientes; ++s)
    ASSERT_NO_FATAL_FAILURE(LlenarCorriente(s, flujos[s], -1));
  ClicNodo(kNodoDiseno);
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_1")), Numero("0.5"));
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_2")), Numero("3"));
  ClicNodo(kNodoResultados);
  EXPECT_EQ(Marco()->PanelResultados()->text().trimmed().toStdString(),
            "Sin resultados: revise los datos");
  ClicNodo(kNodoErrores);
  ASSERT_EQ(Vista()->PaginaMostrada(), kPagErrores);
  auto* lista = Control<QListWidget>(Vista(), QStringLiteral("lblErrores"));
  QStringList listados;
  for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
  QStringList esperados{QStringLiteral("No se ha seleccionado ningún componente de la base de datos")};
  for (int s = 0; s < kNumCorrientes; ++s)
    esperados << QString::fromStdString(TextoEstimacionSinComponentes(s));
  EXPECT_EQ(listados.join('|').toStdString(), esperados.join('|').toStdString());
  Captura("sin-sustancias-errores", Marco());

  // Typed properties, "Estimar" cleared first so that no box asks about them.
  struct Propiedades {
    const char *densidad, *viscosidad, *tension, *peso;
  };
  const Propiedades aire{"1.1839", "1.849e-5", "", "28.96"};
  const Propiedades agua{"997.05", "8.9e-4", "0.072", "18.015"};
  for (int s = 0; s < kNumCorrientes; ++s) {
    ClicNodo(kNodoFondo1 + s);
    PanelCorriente* p = Panel(s);
    camino::Marcar(p->Estimar());
    ASSERT_FALSE(p->Estimar()->isChecked());
    const Propiedades& d = s % 2 == 0 ? aire : agua;
    Escribir(p->Dato(kDatoDensidad), Numero(d.densidad));
    Escribir(p->Dato(kDatoViscosidad), Numero(d.viscosidad));
    if (*d.tension != '\0') Escribir(p->Dato(kDatoTension), Numero(d.tension));
    Escribir(p->Dato(kDatoPesoMolecular), Numero(d.peso));
  }
  ClicNodo(kNodoResultados);
  EXPECT_EQ(Vista()->PaginaMostrada(), kPagResultados);
  EXPECT_FALSE(Marco()->PanelResultados()->text().startsWith(QStringLiteral("Sin resultados")));
  EXPECT_NEAR(Contexto().caso.FlujoVolCorriente[kFondo1], 0.25 / 1.1839, 1e-6);
  EXPECT_GT(Contexto().caso.ResCaidaPresion, 0);
  listados.clear();
  for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
  EXPECT_FALSE(listados.contains(esperados[0])) << listados.join('|').toStdString();
}

// The first case with the correlations that leave the flooding velocity out or contradict it,
// as an engineer tries them from the case window: Elgin-Weiss flooding, which has no
// correlation (the flooding velocity and the wetting rate read "Error", and the list names
// each with its cause); Bertetti flooding, whose loading velocity, where it lies above the
// flooding velocity, is named with both values; and the column sized for 80 % of
// Strigle-Rukovena's maximum capacity, which Eckert's pressure drop reaches only above its
// chart on these rings: no column, and the list says why and what reaches it.
TEST_P(CaminoUsuario, ResultadosQueSeContradicen) {
  ASSERT_NO_FATAL_FAILURE(PasosHastaLasEntradas());
  auto* lista = Control<QListWidget>(Vista(), QStringLiteral("lblErrores"));
  // A run with the flooding entry `inundacion`: page 3 as drawn, then the errors list.
  const auto correr = [&](const char* inundacion, const char* captura,
                          const char* estado = "Resultados con errores") {
    ClicNodo(kNodoCorrelaciones);
    Elegir(Control<QComboBox>(Vista(), QStringLiteral("CmbCorrelacion_1")),
           QString::fromUtf8(inundacion));
    ClicNodo(kNodoResultados);
    EXPECT_EQ(Marco()->PanelResultados()->text().trimmed().toStdString(), estado);
    pagina3_ = Pagina(3);
    Captura((std::string(captura) + "-hidraulica").c_str(), Marco());
    ClicNodo(kNodoErrores);
    EXPECT_EQ(Vista()->PaginaMostrada(), kPagErrores);
    std::vector<std::string> listados;
    for (int i = 0; i < lista->count(); ++i)
      listados.push_back(lista->item(i)->text().toStdString());
    Captura((std::string(captura) + "-errores").c_str(), Marco());
    return listados;
  };
  const auto listado = [](const std::vector<std::string>& l, const std::string& t) {
    return std::count(l.begin(), l.end(), t);
  };
  const char separador = QLocale().decimalPoint().at(0).toLatin1();
  const auto numero = [separador](const std::string& conUnidad) {
    return LeerNumeroRegional(conUnidad.substr(0, conUnidad.find(' ')), separador);
  };

  auto m = correr("Elgin-Weiss", "elgin-weiss");
  EXPECT_EQ(ValorDeFila(pagina3_, "Velocidad de Inundación"), "Error m/s");
  EXPECT_EQ(ValorDeFila(pagina3_, "Vel. Mínima de Humedecimiento"), "Error m/s");
  EXPECT_EQ(listado(m, TextoRotulado(velumbra::Rotulo(kResultadoInundacion, "Elgin-Weiss"),
                                     kAvisoElginWeiss)),
            1)
      << ::testing::PrintToString(m);
  EXPECT_EQ(listado(m, TextoRotulado(velumbra::Rotulo(kResultadoMojado, "Schmidt"),
                                     kAvisoMojadoSinInundacion)),
            1)
      << ::testing::PrintToString(m);

  m = correr("Bertetti", "bertetti");
  const std::string carga = ValorDeFila(pagina3_, "Velocidad de Carga");
  const std::string inundacion = ValorDeFila(pagina3_, "Velocidad de Inundación");
  const auto uCarga = numero(carga), uInundacion = numero(inundacion);
  ASSERT_TRUE(uCarga && uInundacion) << carga << " / " << inundacion;
  EXPECT_EQ(listado(m, TextoCargaSobreInundacion(carga, inundacion)), *uCarga > *uInundacion)
      << ::testing::PrintToString(m);

  ClicNodo(kNodoCorrelaciones);
  Elegir(Control<QComboBox>(Vista(), QStringLiteral("CmbCorrelacion_5")),
         QStringLiteral("Strigle-Rukovena"));
  ClicNodo(kNodoDiseno);
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_1")), QString());
  Clic(Control<QRadioButton>(Vista(), QStringLiteral("optDiseno_2")));
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_0")), Numero("80"));
  m = correr("Sherwood et al", "diseno-sin-capacidad",
             "Sin resultados: no se puede determinar la capacidad máxima de operación");
  EXPECT_EQ(Contexto().caso.ModoCalculo, 1);
  EXPECT_EQ(Contexto().caso.DiametroCalculo, 0);
  ASSERT_EQ(m.size(), 1u) << ::testing::PrintToString(m);
  EXPECT_TRUE(m[0].starts_with("No se puede determinar la capacidad máxima de operación "
                               "(Strigle-Rukovena con Eckert): Eckert alcanza la caída de presión "
                               "de inundación de este empaque, " +
                               Local("1.99")))
      << m[0];
  EXPECT_NE(m[0].find("\"Robbins\""), std::string::npos) << m[0];
}

// The first case with each pressure-drop entry and Strigle-Rukovena's capacity, which reads
// it, as an engineer tries them from the case window. Every line of the errors list that says a
// point lies off a chart or a solver did not converge names the result, or the search, it
// concerns, and none says that the pressure drop cannot be determined while page 3 shows one.
// Piché-Larachi-Grandjea's network needs the sphericity, which these rings lack: its box names
// the pressure drop, and the capacity search's first trial, which fails the same way, is said in
// the capacity's one line, with both its entries, not shown again.
TEST_P(CaminoUsuario, AvisosQueNombranSuResultado) {
  ASSERT_NO_FATAL_FAILURE(PasosHastaLasEntradas());
  const char separador = QLocale().decimalPoint().at(0).toLatin1();
  auto* caidas = Control<QComboBox>(Vista(), QStringLiteral("CmbCorrelacion_0"));
  auto* lista = Control<QListWidget>(Vista(), QStringLiteral("lblErrores"));
  const QStringList nombres = {
      QString::fromUtf8(kResultadoCaidaPresion), QString::fromUtf8(kResultadoInundacion),
      QString::fromUtf8(kResultadoRetencion),    QString::fromUtf8(kResultadoCarga),
      QString::fromUtf8(kResultadoMojado),       QString::fromUtf8(kResultadoCapacidad)};
  for (int entrada = 0; entrada < caidas->count(); ++entrada) {
    const QString caida = caidas->itemText(entrada);
    SCOPED_TRACE(caida.toStdString());
    ClicNodo(kNodoCorrelaciones);
    Elegir(caidas, caida);
    Elegir(Control<QComboBox>(Vista(), QStringLiteral("CmbCorrelacion_5")),
           QStringLiteral("Strigle-Rukovena"));
    {
      DialogosGuion guion;
      if (caida.startsWith(QStringLiteral("Piché")))
        guion.Caja(QString::fromUtf8("Caída de presión (%1): Esfericidad desconocida").arg(caida));
      ClicNodo(kNodoResultados);
    }
    pagina3_ = Pagina(3);
    const FilaPagina fila = LeerFila(pagina3_, "Caída de Presión/Altura");
    const bool mostrada = LeerNumeroRegional(fila.valor, separador).has_value();
    QStringList listados;
    if (Vista()->Arbol()->Nodo(kNodoErrores) != nullptr) {
      ClicNodo(kNodoErrores);
      for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
      Captura(("avisos-" + std::to_string(entrada) + "-errores").c_str(), Marco());
    }
    for (const QString& t : listados) {
      const bool nombrado = std::any_of(nombres.begin(), nombres.end(), [&](const QString& n) {
        return t.startsWith(n + QStringLiteral(" (")) && t.contains(QStringLiteral("): "));
      });
      if (t.contains(QString::fromUtf8("fuera del gráfico")) ||
          t.contains(QString::fromUtf8(kSinConvergencia))) {
        EXPECT_TRUE(nombrado) << t.toStdString();
      }
      if (mostrada) {
        EXPECT_FALSE(t.contains(QString::fromUtf8("No se puede determinar la caída de presión")))
            << t.toStdString();
      }
    }
    if (caida.startsWith(QStringLiteral("Piché"))) {
      EXPECT_EQ(ValorDeFila(pagina3_, "Cap. Máxima de Operación"), "Error m/s");
      const QString falta = QString::fromStdString(AvisoFaltaEmpaque("Esfericidad desconocida"))
                                .replace(QLatin1Char('\r'), QLatin1Char('\n'));
      EXPECT_EQ(listados.count(QString::fromUtf8("Caída de presión (%1): ").arg(caida) + falta), 1)
          << listados.join('|').toStdString();
      // The capacity says it in its one line, with what to choose instead.
      const QString capacidad =
          QString::fromUtf8("No se puede determinar la capacidad máxima de operación "
                            "(Strigle-Rukovena con %1): ")
              .arg(caida) +
          falta + QLatin1Char(' ');
      EXPECT_EQ(std::count_if(listados.begin(), listados.end(),
                              [&](const QString& t) { return t.startsWith(capacidad); }),
                1)
          << listados.join('|').toStdString();
    }
  }
}

// Answers every box the way a user closes it, keeping their texts: runs whose boxes depend on
// the entry picked.
class TodasLasCajas : public DialogosGuion {
 public:
  QMessageBox::StandardButton Mostrar(QWidget*, const velumbra::Caja& caja) override {
    textos << caja.texto;
    return QMessageBox::Ok;
  }
  QStringList textos;
};

// A column far past flooding from the start dialog on: the packing, the gas and the liquid,
// the liquid's flow and the pressure, the first-run correlations. The run shows the boxes
// `cajas` (fragments, in order), each once; the flooding velocity reads "Error", and its box,
// listed as well, names Sherwood's flooding line and says that the liquid load lies past it;
// one line under the flooding's name says that the column floods with any gas flow, and the
// regime reads "Inundación". Then each pressure-drop entry picked in turn: a pressure drop
// shown above the packing's flood pressure drop (0.119·Fp^0.7 in H2O/ft) carries the verdict
// under its name, none is shown above ten times it, and one missing has a line under its name.
void CaminoUsuario::ColumnaInundada(const char* material, const char* tipo, const char* empaque,
                                    const char* gas, const char* liquido, const char* flujoLiquido,
                                    const char* presion, const std::vector<QString>& cajas,
                                    const char* captura) {
  ASSERT_NO_FATAL_FAILURE(Paso1Inicio());
  ASSERT_NO_FATAL_FAILURE(Paso2Descripcion());
  ASSERT_NO_FATAL_FAILURE(Paso3Unidades());
  ASSERT_NO_FATAL_FAILURE(
      Paso4Empaque(material, tipo, empaque,
                   std::string(tipo) == "Sillas Berl" ? "silla.jpg" : "anillo_pall.jpg"));
  ASSERT_NO_FATAL_FAILURE(Paso5Sustancias(gas, liquido));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kFondo1, "0.25", 0, presion));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kCima1, "0.25", 0, presion));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kCima2, flujoLiquido, 1, presion));
  ASSERT_NO_FATAL_FAILURE(LlenarCorriente(kFondo2, flujoLiquido, 1, presion));
  ClicNodo(kNodoDiseno);
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_1")), Numero("0.5"));
  Escribir(Control<QLineEdit>(Vista(), QStringLiteral("TxtDis_2")), Numero("3"));
  int vistas = 0;
  {
    CajasALaVista guion([&](QWidget* caja) {
      Captura((std::string(captura) + "-caja-" + std::to_string(++vistas)).c_str(), caja);
    });
    for (const QString& c : cajas) guion.Caja(c);
    ClicNodo(kNodoResultados);
  }
  EXPECT_EQ(Marco()->PanelResultados()->text().trimmed().toStdString(), "Resultados con errores");
  pagina3_ = Pagina(3);
  EXPECT_EQ(ValorDeFila(pagina3_, "Velocidad de Inundación"), "Error m/s");
  Captura((std::string(captura) + "-hidraulica").c_str(), Marco());
  ClicNodo(kNodoErrores);
  auto* lista = Control<QListWidget>(Vista(), QStringLiteral("lblErrores"));
  QStringList listados;
  for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
  Captura((std::string(captura) + "-errores").c_str(), Marco());
  const QString inundacion =
      QString::fromStdString(TextoRotulado(velumbra::Rotulo(kResultadoInundacion, "Sherwood et al"),
                                           AvisoNoConvergencia(kCausaLiquidoSobreLinea)))
          .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  EXPECT_EQ(listados.count(inundacion), 1) << listados.join('|').toStdString();
  for (const QString& t : listados) {
    if (t.contains(QString::fromUtf8(kSinConvergencia))) {
      EXPECT_TRUE(t.startsWith(QString::fromUtf8(kResultadoInundacion)) ||
                  t.startsWith(QString::fromUtf8(kResultadoCapacidad)))
          << t.toStdString();
    }
  }
  const QString seInunda = QString::fromUtf8(
      "Velocidad de inundación (Sherwood et al): La columna se inunda con cualquier flujo de gas: "
      "la carga de líquido (");
  auto lineas = [](const QStringList& l, const QString& inicio) {
    return std::count_if(l.begin(), l.end(), [&](const QString& t) { return t.startsWith(inicio); });
  };
  EXPECT_EQ(lineas(listados, seInunda), 1) << listados.join('|').toStdString();
  EXPECT_EQ(ValorDeFila(pagina3_, "Régimen de Flujo"), "Inundación ");

  // Each pressure-drop entry, in bar/m as the page shows them (the SI units picked at step 3).
  const double Fp = Contexto().caso.Empaque[kEmpFactorHumedo].Numero().value_or(0);
  ASSERT_GT(Fp, 0);
  const double tope = 0.119 * std::pow(Fp, 0.7) * 0.0024884 / 0.3048;
  auto* caidas = Control<QComboBox>(Vista(), QStringLiteral("CmbCorrelacion_0"));
  for (int entrada = 0; entrada < caidas->count(); ++entrada) {
    const QString caida = caidas->itemText(entrada);
    SCOPED_TRACE(caida.toStdString());
    ClicNodo(kNodoCorrelaciones);
    Elegir(caidas, caida);
    {
      TodasLasCajas cualquiera;
      ClicNodo(kNodoResultados);
    }
    pagina3_ = Pagina(3);
    const FilaPagina fila = LeerFila(pagina3_, "Caída de Presión/Altura");
    const auto dp = LeerNumeroRegional(fila.valor, separador_);
    ClicNodo(kNodoErrores);
    listados.clear();
    for (int i = 0; i < lista->count(); ++i) listados << lista->item(i)->text();
    const QString rotulo = QString::fromUtf8("Caída de presión (%1): ").arg(caida);
    if (dp) {
      EXPECT_LE(*dp, 10 * tope) << fila.valor;
      EXPECT_EQ(lineas(listados, rotulo + QString::fromUtf8("La caída de presión, ")),
                *dp > tope ? 1 : 0)
          << *dp << " bar/m against " << tope << ": " << listados.join('|').toStdString();
    } else {
      EXPECT_EQ(fila.valor, "Error");
      EXPECT_GE(lineas(listados, rotulo), 1) << listados.join('|').toStdString();
    }
    EXPECT_EQ(lineas(listados, seInunda), 1) << listados.join('|').toStdString();
    EXPECT_EQ(ValorDeFila(pagina3_, "Régimen de Flujo"), "Inundación ");
    if (caida == QStringLiteral("Robbins"))
      Captura((std::string(captura) + "-robbins-errores").c_str(), Marco());
  }
}

// 25 mm ceramic Berl saddles under 10 kg/s of water (air as in the first case): the flooding
// velocity's box, then the loading velocity's (the saddles lack Billet-Schultes' constant).
TEST_P(CaminoUsuario, SillasBerlInundadasDicenPorQue) {
  ColumnaInundada("Cerámica", "Sillas Berl", "Sillas Berl de cerámica 25 mm", "Aire", "Agua", "10",
                  "1.01325",
                  {QString::fromUtf8("Velocidad de inundación (Sherwood et al): Error en el "
                                     "procedimiento de cálculo.\rImposible lograr "
                                     "convergencia\rLa carga de líquido queda más allá"),
                   QString::fromUtf8("Velocidad de carga (Billet-Schultes): Constante de "
                                     "Billet-Schultes para evaluar la condición de carga "
                                     "desconocida\rElija otra correlación")},
                  "berl-inundada");
}

// 50 mm metal Pall rings under 15 kg/s of n-heptane with 0.25 kg/s of methane at 2 bar.
TEST_P(CaminoUsuario, HidrocarburoInundadoDicePorQue) {
  ColumnaInundada("Metal", "Anillos Pall", "Anillos Pall de metal 50 mm", "Metano", "n-Heptano",
                  "15", "2",
                  {QString::fromUtf8("Velocidad de inundación (Sherwood et al): Error en el "
                                     "procedimiento de cálculo.\rImposible lograr "
                                     "convergencia\rLa carga de líquido queda más allá")},
                  "heptano-inundado");
}

// The same new case with the keyboard alone, from the start dialog (the case window opens
// behind it) through description, units, packing, substances, phases, the four streams and the
// column to a run, and a result read as a screen reader reads it. Counts the keys.
TEST_P(CaminoUsuario, CasoNuevoConElTecladoSolo) {
  ASSERT_NO_FATAL_FAILURE(Arrancar());
  frmInicio* inicio = programa->bienvenida.get();
  ASSERT_TRUE(EsperarTeclado(inicio)) << Foco();
  // The dialog opens on the list of types; an arrow picks the one type, Return opens it.
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "ListView1") << Foco();
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  ASSERT_NE(Marco()->VentanaCaso(), nullptr);
  frmDescrip* d = Marco()->Descripcion();
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(EsperarTeclado(d)) << Foco();
  // Project, user (beside it) and case, the date as it stands, a line of text.
  ASSERT_NO_FATAL_FAILURE(Teclear(QStringLiteral("Torre de lavado")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_NO_FATAL_FAILURE(Teclear(QStringLiteral("Ana Gomez")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_NO_FATAL_FAILURE(Teclear(QStringLiteral("Aire y agua")));
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 4));  // the date's day, month and year
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "RichTextBox1") << Foco();
  ASSERT_NO_FATAL_FAILURE(Teclear(QStringLiteral("Primer caso.")));
  // Past "Ayuda" to "Aceptar".
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 2));
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdOK");
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  EXPECT_EQ(Contexto().caso.DescProyecto, "Torre de lavado");
  EXPECT_EQ(Contexto().caso.DescCaso, "Aire y agua");
  EXPECT_EQ(Contexto().caso.DescUsuario, "Ana Gomez");

  frmUnidad* u = Marco()->Unidades();
  ASSERT_NE(u, nullptr);
  ASSERT_TRUE(EsperarTeclado(u)) << Foco();
  // The unit system "SI", the list's first entry.
  ASSERT_EQ(QApplication::focusWidget(), u->ListaSistemas()) << Foco();
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Home));
  EXPECT_EQ(u->ListaSistemas()->currentText(), "SI");
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  for (int q = 0; q < kNumCategorias; ++q) EXPECT_EQ(Contexto().unidades.UnidadActual[q], 0) << q;

  QWidget* explorador = Marco()->ExploradorEmpaques();
  ASSERT_NE(explorador, nullptr);
  ASSERT_TRUE(EsperarTeclado(explorador)) << Foco();
  // In the tree, "Empaques al Azar" › "Material" › "Metal" › "Anillos Pall".
  auto* arbol = Control<QTreeWidget>(explorador, QStringLiteral("tvwDBP"));
  ASSERT_EQ(QApplication::focusWidget(), arbol) << Foco();
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Home));
  ASSERT_NO_FATAL_FAILURE(BajarHasta(arbol, QStringLiteral("Metal")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Right));
  ASSERT_NO_FATAL_FAILURE(BajarHasta(arbol, QStringLiteral("Anillos Pall")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  auto* lista = Control<QTreeWidget>(explorador, QStringLiteral("ListView1"));
  ASSERT_EQ(QApplication::focusWidget(), lista);
  ASSERT_NO_FATAL_FAILURE(BajarHasta(lista, QStringLiteral("Anillos Pall de metal 25 mm")));
  // Return on the row is the explorer's "Aceptar", which goes on to the substances.
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  EXPECT_EQ(Contexto().caso.Empaque[kEmpNombre].Texto(), "Anillos Pall de metal 25 mm");

  frmSustancias* sustancias = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (sustancias = Visible<frmSustancias>()) != nullptr; }));
  ASSERT_TRUE(EsperarTeclado(sustancias)) << Foco();
  // "Aire" and "Agua" from the bank, each with Return (the double click).
  auto* base = Control<QTreeWidget>(sustancias, QStringLiteral("ListView2"));
  ASSERT_EQ(QApplication::focusWidget(), base) << Foco();
  ASSERT_NO_FATAL_FAILURE(MoverHasta(base, QStringLiteral("Aire"), Qt::Key_Down));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  ASSERT_NO_FATAL_FAILURE(MoverHasta(base, QStringLiteral("Agua"), Qt::Key_Up));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  ASSERT_EQ(Control<QTreeWidget>(sustancias, QStringLiteral("ListView1"))->topLevelItemCount(), 2);
  // Past the selection, its three buttons and the three links to "Aceptar".
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 8));
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "cmdOK");
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));

  frmFases* fases = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (fases = Visible<frmFases>()) != nullptr; }));
  ASSERT_TRUE(EsperarTeclado(fases)) << Foco();
  // The first box focused; Tab goes row by row, each row's heavy then light box. Air leaves
  // the heavy phase, water the light one; Return is the dialog's "Aceptar".
  ASSERT_TRUE(QTest::qWaitFor([&] { return fases->isAncestorOf(QApplication::focusWidget()); }));
  ASSERT_EQ(QApplication::focusWidget(), fases->CasillaPesada(0)) << Foco();
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 3));
  ASSERT_EQ(QApplication::focusWidget(), fases->CasillaLiviana(1));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  EXPECT_FALSE(Contexto().proyecto.CasoNuevo);
  ASSERT_EQ(Contexto().caso.NumComponentes, 2);

  // The case window comes forward with its tree focused. Each stream from its node: Tab to the
  // stream tabs, Tab to the flow.
  ArbolCaso* casos = Vista()->Arbol();
  ASSERT_TRUE(QTest::qWaitFor([&] { return casos->hasFocus(); }));
  ASSERT_NO_FATAL_FAILURE(IrANodo(kNodoCorrientes));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Right));  // unfolds the streams
  for (const Corriente s : {kFondo1, kFondo2, kCima1, kCima2}) {
    ASSERT_NO_FATAL_FAILURE(IrANodo(kNodoFondo1 + static_cast<int>(s)));
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
    ASSERT_TRUE(qobject_cast<QTabBar*>(QApplication::focusWidget())) << s;
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
    const bool gas = s == kFondo1 || s == kCima1;
    ASSERT_NO_FATAL_FAILURE(CorrienteConTeclas(s, gas ? "0.25" : "2", gas ? 0 : 1));
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F6));
    ASSERT_TRUE(casos->hasFocus()) << s;
  }

  // The column: diameter and height on the design page, four Tabs from the tree (the mode,
  // the flooding percentage and its unit first).
  ASSERT_NO_FATAL_FAILURE(IrANodo(kNodoDiseno));
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 4));
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "TxtDis_1");
  EXPECT_EQ(Control<QComboBox>(Vista(), QStringLiteral("CmbDis_1"))->currentText(), "m");
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("0.5")));
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 2));
  ASSERT_EQ(QApplication::focusWidget()->objectName(), "TxtDis_2");
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("3")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));

  // "Resultados", the tree's last node, runs the case.
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_F6));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_End));
  ASSERT_EQ(casos->currentItem(), casos->Nodo(kNodoResultados));
  EXPECT_EQ(Vista()->PaginaMostrada(), kPagResultados);
  EXPECT_EQ(Marco()->PanelResultados()->text().trimmed().toStdString(), "Resultados disponibles");
  EntradasDeLaCorrida(3);
  // Tab to the report's tabs, two arrows to the hydraulics page, Tab into the page: the page
  // as a screen reader reads it, row by row, gives the pressure drop per height.
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  QTabBar* pestanas = Vista()->Resultados()->Pestanas();
  ASSERT_EQ(QApplication::focusWidget(), pestanas);
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Right, 2));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), Vista()->Resultados()->Panel());
  QAccessibleInterface* leida = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
  ASSERT_NE(leida, nullptr);
  QString caida;
  for (int i = 0; i < leida->childCount(); ++i)
    if (const QString t = leida->child(i)->text(QAccessible::Name);
        t.startsWith(QStringLiteral("Caída de Presión/Altura, ")))
      caida = t;
  const QStringList partes = caida.split(QStringLiteral(", "));
  ASSERT_EQ(partes.size(), 3) << caida.toStdString();
  EXPECT_EQ(partes[1], "Bar/m");
  // The value as the page shows it: the run's own, in seven significant digits.
  const auto dp =
      LeerNumeroRegional(partes[2].toStdString(), QLocale().decimalPoint().at(0).toLatin1());
  ASSERT_TRUE(dp) << caida.toStdString();
  EXPECT_NEAR(*dp, Contexto().caso.ResCaidaPresion, 1e-6 * Contexto().caso.ResCaidaPresion);

  // Keys pressed from the program's start to the first result read: typed characters and the
  // keys that move, choose and press.
  RecordProperty("teclas_escritas", escritas_);
  RecordProperty("teclas_navegacion", teclas_);
  std::cout << "Teclas hasta el primer resultado: " << escritas_ + teclas_ << " (" << escritas_
            << " escritas, " << teclas_ << " de navegación)\n";
}

// One stream by keys from its flow box: the flow, its basis "Flujo Másico" (whose first unit is
// kg/s) two Tabs on, 25 in °C (the list's last unit), 1.01325 bar, "Estimar" ticked, and 1 typed
// in the composition cell of its own substance, which Return keeps.
void CaminoUsuario::CorrienteConTeclas(int s, const char* flujo, int componentePropio) {
  PanelCorriente* p = Panel(s);
  ASSERT_EQ(QApplication::focusWidget(), p->Dato(kDatoFlujo)) << s;
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero(flujo)));
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 2));
  ASSERT_EQ(QApplication::focusWidget(), p->BaseFlujo());
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Down));
  EXPECT_EQ(p->BaseFlujo()->currentText(), QStringLiteral("Flujo Másico"));
  EXPECT_EQ(p->Unidad(kDatoFlujo)->currentText(), QStringLiteral("kg/s"));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), p->Dato(kDatoTemperatura));
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("25")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_End));
  EXPECT_EQ(p->Unidad(kDatoTemperatura)->currentText(), QStringLiteral("°C"));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  ASSERT_EQ(QApplication::focusWidget(), p->Dato(kDatoPresion));
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("1.01325")));
  EXPECT_EQ(p->Unidad(kDatoPresion)->currentText(), QStringLiteral("Bar"));
  // Past the pressure unit and the three properties with their units, and the molecular weight.
  ASSERT_NO_FATAL_FAILURE(Teclas(Qt::Key_Tab, 9));
  ASSERT_EQ(QApplication::focusWidget(), p->Estimar());
  if (!p->Estimar()->isChecked()) {
    ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Space));
  }
  EXPECT_TRUE(p->Estimar()->isChecked());
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Tab));
  QTableWidget* grilla = p->Composicion();
  ASSERT_EQ(QApplication::focusWidget(), grilla);
  // On the first composition cell; down to the stream's own substance.
  ASSERT_EQ(grilla->currentColumn(), 1);
  for (int i = 0; i < 10 && grilla->currentRow() != componentePropio; ++i)
    ASSERT_NO_FATAL_FAILURE(Tecla(grilla->currentRow() < componentePropio ? Qt::Key_Down : Qt::Key_Up));
  ASSERT_EQ(grilla->currentRow(), componentePropio);
  ASSERT_EQ(grilla->currentColumn(), 1);
  ASSERT_NO_FATAL_FAILURE(Teclear(Numero("1")));
  ASSERT_NO_FATAL_FAILURE(Tecla(Qt::Key_Return));
  EXPECT_EQ(grilla->item(componentePropio, 1)->text(), Numero("1"));
  // A screen reader names the cell by its substance and its column.
  QAccessibleInterface* tabla = QAccessible::queryAccessibleInterface(grilla);
  ASSERT_TRUE(tabla != nullptr && tabla->tableInterface() != nullptr);
  const QString nombre = tabla->tableInterface()->cellAt(componentePropio, 1)->text(QAccessible::Name);
  EXPECT_EQ(nombre, grilla->item(componentePropio, 0)->text() + QStringLiteral(", ") +
                        grilla->horizontalHeaderItem(1)->text() + QStringLiteral(", ") + Numero("1"));
}

// The case tree's arrows until node `n` is the current one (the tree shows its page).
void CaminoUsuario::IrANodo(int n) {
  ArbolCaso* arbol = Vista()->Arbol();
  ASSERT_TRUE(arbol->hasFocus());
  const auto fila = [arbol](QTreeWidgetItem* i) {
    return arbol->visualItemRect(i).top();
  };
  for (int i = 0; i < 20 && arbol->currentItem() != arbol->Nodo(n); ++i)
    ASSERT_NO_FATAL_FAILURE(
        Tecla(fila(arbol->currentItem()) < fila(arbol->Nodo(n)) ? Qt::Key_Down : Qt::Key_Up));
  ASSERT_EQ(arbol->currentItem(), arbol->Nodo(n));
}

INSTANTIATE_TEST_SUITE_P(Locales, CaminoUsuario, ::testing::Values("en_US", "es_ES"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace velumbra
