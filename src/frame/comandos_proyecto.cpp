#include "frame/comandos_proyecto.h"

#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <filesystem>

#include "app/contexto_aplicacion.h"
#include "project/pregunta_sustituidos.h"
#include "project/proyecto.h"
#include "widgets/caja_pendiente.h"
#include "widgets/cargar_textos_recurso.h"
#include "widgets/dialogos.h"

namespace velumbra {

namespace {

const QString kFiltroProyectos = QStringLiteral("Proyectos de Velumbra (*.vmb)");
const QString kExtension = QStringLiteral("vmb");

// The first box of a failed save: Save's, then Save As's.
constexpr const char* kFalloGuardar =
    "Se ha presentado un error mientras se guardaba el archivo.\r"
    "Puede que no se haya guardado completamente el archivo";
constexpr const char* kFalloGuardarComo =
    "Se ha presentado un error mientras se guardaba el archivo, reintente de nuevo";

QString Titulo() { return QString::fromUtf8(kTituloAplicacion); }

std::filesystem::path Ruta(const QString& ruta) {
  return std::filesystem::path(ruta.toStdU16String());
}

// A name typed without an extension gets the project files' one.
QString ConExtension(const QString& ruta) {
  return QFileInfo(ruta).suffix().isEmpty() ? ruta + QLatin1Char('.') + kExtension : ruta;
}

}  // namespace

ComandosProyecto::ComandosProyecto(ContextoAplicacion& contexto, MarcoCaso& marco, QMdiArea& area)
    : QObject(&area), contexto_(contexto), marco_(marco), area_(area) {}

// A closed window may linger until its deletion: its slot tells.
frmDocument* ComandosProyecto::VentanaCaso() const {
  int16_t indice = 0;
  if (!contexto_.proyecto.ventanas.BuscarDocumentoAbierto(indice)) return nullptr;
  return static_cast<size_t>(indice) < ventanas_.size() ? ventanas_[indice].data() : nullptr;
}

frmDocument* ComandosProyecto::NuevoDocumento() {
  EstadoProyecto& p = contexto_.proyecto;
  if (!p.CasoCargado) IniciarCasoNuevo(contexto_);
  const DocumentoNuevo d = PrepararNuevoDocumento(p.ventanas, p.CasoCargado, p.RutaProyecto,
                                                  p.CasoNuevo, p.ProyectoConNombre);
  if (ventanas_.size() <= static_cast<size_t>(d.indice)) ventanas_.resize(d.indice + 1);
  // A free slot holds no window, or one that closed and is on its way out.
  auto* ventana = new frmDocument(contexto_, marco_, d.indice);
  ventanas_[d.indice] = ventana;
  area_.addSubWindow(ventana);
  ventana->setWindowTitle(QString::fromStdString(d.titulo));
  // The case window fills the frame's document area and follows its size.
  ventana->showMaximized();
  ventana->AvisarAlAbrir();
  marco_.MostrarDescripcion();
  return ventana;
}

bool ComandosProyecto::LeerProyecto(const QString& ruta) {
  return AbrirProyecto(contexto_, Ruta(ruta));
}

bool ComandosProyecto::HayProyectoAbierto() {
  int16_t indice = 0;
  if (!contexto_.proyecto.ventanas.BuscarDocumentoAbierto(indice)) return false;
  Informar(marco_.VentanaMarco(),
           QStringLiteral("Sólo es posible tener un proyecto abierto al tiempo"), Titulo(),
           QMessageBox::Warning);
  return true;
}

QString ComandosProyecto::ElegirProyecto(bool guardar, const QString& titulo) {
  const EstadoProyecto& p = contexto_.proyecto;
  const std::string& ultima = !p.RutaGuardada.empty() ? p.RutaGuardada : p.RutaProyecto;
  const QString carpeta =
      ultima.empty() ? QString() : QFileInfo(QString::fromStdString(ultima)).absolutePath();
  EleccionArchivo e;
  e.modo = guardar ? EleccionArchivo::Modo::Guardar : EleccionArchivo::Modo::Abrir;
  e.titulo = titulo;
  e.ruta = carpeta;
  e.filtro = kFiltroProyectos;
  e.sufijo = kExtension;
  const QString ruta = ElegirArchivo(marco_.VentanaMarco(), e);
  if (ruta.isEmpty() || !guardar) return ruta;
  return ConExtension(ruta);
}

void ComandosProyecto::Nuevo() {
  if (HayProyectoAbierto()) return;
  contexto_.proyecto.CasoCargado = false;
  NuevoDocumento();
}

void ComandosProyecto::Abrir() {
  if (HayProyectoAbierto()) return;
  contexto_.proyecto.CasoCargado = true;
  const QString ruta = ElegirProyecto(false, QStringLiteral("Abrir Proyecto"));
  if (ruta.isEmpty()) return;
  if (!LeerProyecto(ruta)) return;
  contexto_.proyecto.ProyectoConNombre = false;
  frmDocument* ventana = NuevoDocumento();
  ventana->setWindowTitle(QFileInfo(ruta).fileName());
}

void ComandosProyecto::Cerrar() {
  if (frmDocument* ventana = VentanaCaso()) ventana->CerrarPor(MotivoCierre::kPrograma);
}

// Before a save reads the case window: the box the user is still typing in is checked and
// converted as leaving it would, and a refusal goes back to it with nothing written.
bool ComandosProyecto::ListaParaGuardar(frmDocument& ventana) {
  return ComprobarCajaConFoco(ventana) && AceptaSustituir(ventana);
}

// Before a save that would write characters as "?": which fields, and save so or go back.
bool ComandosProyecto::AceptaSustituir(frmDocument& ventana) {
  const std::string pregunta = PreguntaTextosSustituidos(
      TextosSustituidos(ventana.CasoParaGuardar(), contexto_.unidades.UnidadActual),
      IdiomaInterfaz());
  if (pregunta.empty()) return true;
  return Preguntar(marco_.VentanaMarco(), QString::fromStdString(pregunta), Titulo(),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                   QMessageBox::Warning) == QMessageBox::Yes;
}

ResultadoGuardar ComandosProyecto::Guardar() { return GuardarConAviso(kFalloGuardar); }

ResultadoGuardar ComandosProyecto::GuardarAlCerrar() { return GuardarConAviso(nullptr); }

ResultadoGuardar ComandosProyecto::GuardarConAviso(const char* aviso) {
  frmDocument* ventana = VentanaCaso();
  if (ventana == nullptr) return ResultadoGuardar::kCancelado;
  if (!ListaParaGuardar(*ventana)) return ResultadoGuardar::kCancelado;
  const EstadoProyecto& p = contexto_.proyecto;
  if (p.ProyectoConNombre)
    return GuardarEn(*ventana, QString::fromStdString(p.RutaGuardada), false, aviso);
  const QString ruta = ElegirProyecto(true, QStringLiteral("Guardar como..."));
  if (ruta.isEmpty()) return ResultadoGuardar::kCancelado;
  return GuardarEn(*ventana, ruta, true, aviso);
}

ResultadoGuardar ComandosProyecto::GuardarComo() {
  frmDocument* ventana = VentanaCaso();
  if (ventana == nullptr) return ResultadoGuardar::kCancelado;
  if (!ListaParaGuardar(*ventana)) return ResultadoGuardar::kCancelado;
  const QString ruta = ElegirProyecto(true, QStringLiteral("Guardar como ..."));
  if (ruta.isEmpty()) return ResultadoGuardar::kCancelado;
  return GuardarEn(*ventana, ruta, true, kFalloGuardarComo);
}

// Writes the case; under a newly chosen name, remembers it and shows it in the caption. A
// failure says so with the writer's reason and changes nothing else.
ResultadoGuardar ComandosProyecto::GuardarEn(frmDocument& ventana, const QString& ruta,
                                             bool nombreNuevo, const char* aviso) {
  // The window's inputs as they stand now, not the model of the last run.
  const ModeloCaso caso = ventana.CasoParaGuardar();
  const ResultadoGuardado guardado =
      GuardarProyecto(Ruta(ruta), caso, contexto_.unidades.UnidadActual);
  if (guardado.estado != EstadoGuardado::kCorrecto) {
    QWidget* propietario = marco_.VentanaMarco();
    const QString descripcion = QString::fromStdString(DescripcionEstado(guardado));
    if (aviso == nullptr) {
      Informar(propietario, QStringLiteral("Error inesperado al guardar\r%1").arg(descripcion),
               Titulo(), QMessageBox::Critical);
      return ResultadoGuardar::kFallido;
    }
    Informar(propietario, QString::fromUtf8(aviso), Titulo());
    Informar(propietario,
             QStringLiteral("%1---%2").arg(static_cast<int>(guardado.estado)).arg(descripcion),
             Titulo(), QMessageBox::Critical);
    return ResultadoGuardar::kFallido;
  }
  if (nombreNuevo) {
    contexto_.proyecto.RutaGuardada = ruta.toStdString();
    contexto_.proyecto.ProyectoConNombre = true;
    ventana.setWindowTitle(QFileInfo(ruta).fileName());
  }
  return ResultadoGuardar::kGuardado;
}

}  // namespace velumbra
