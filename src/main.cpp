#include <QApplication>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/contexto_aplicacion.h"
#include "database/apertura_exclusiva.h"
#include "frame/almacen_qsettings.h"
#include "frame/columnas_revisadas.h"
#include "frame/frm_inicio.h"
#include "frame/inicio_aplicacion.h"
#include "frame/traducciones_qt.h"
#include "version.h"
#include "widgets/notificador_qt.h"
#include "widgets/teclas_botones.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("Velumbra %s\n", velumbra::Version());
    return 0;
  }
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Velumbra"));
  QApplication::setApplicationName(QStringLiteral("Velumbra"));
  velumbra::InstalarTraduccionesQt();
  velumbra::PulsarBotonesConIntro();

  velumbra::NotificadorQt notificador;
  velumbra::ContextoAplicacion contexto(notificador);
  velumbra::AlmacenQSettings almacen;
  // Opens the database file exclusively, refusing one without a column the loaders read; the
  // connection then lives in the context for the whole run.
  velumbra::AperturaExclusiva apertura(velumbra::ColumnasRevisadas());
  const velumbra::FuncionAbrirBase abrir = [&](const std::string& ruta) {
    const velumbra::ResultadoAbrirBase r = apertura.Abrir(ruta);
    if (r.estado == velumbra::ResultadoAbrirBase::Estado::Abierta)
      contexto.baseDatos = apertura.Tomar();
    return r;
  };

  velumbra::ResultadoInicio inicio = velumbra::IniciarAplicacion(
      contexto, almacen, QCoreApplication::applicationDirPath().toStdString(), abrir);
  if (!inicio.VentanaPrincipal) return inicio.codigoSalida;
  notificador.EstablecerPropietario(inicio.VentanaPrincipal.get());
  // The start dialog, modal over the main window. Its Cancel may close the main window, which
  // then ends the program before the event loop starts.
  {
    velumbra::frmInicio bienvenida(contexto, *inicio.VentanaPrincipal);
    bienvenida.exec();
  }
  if (!inicio.VentanaPrincipal->isVisible()) return 0;
  return app.exec();
}
