#include "app/ui/inicio_aplicacion.h"

#include <QApplication>

#include "app/ui/frm_ayuda.h"
#include "app/ui/frm_splash.h"
#include "packings/ui/frm_empaques.h"
#include "substances/ui/ventana_sustancias.h"

namespace velumbra {

namespace {

constexpr int kSalidaSinBaseDatos = 1;

}  // namespace

ResultadoInicio IniciarAplicacion(ContextoAplicacion& contexto, AlmacenConfiguracion& almacen,
                                  const std::string& rutaAplicacion,
                                  const FuncionAbrirBase& abrir) {
  ResultadoInicio resultado;
  contexto.RutaAplicacion = rutaAplicacion;
  contexto.CarpetaRedes = std::filesystem::path(rutaAplicacion) / "Support" / "redes";
  auto splash = std::make_unique<frmSplash>();
  splash->show();
  splash->EstablecerInicio(QStringLiteral("Conectando a Base de datos"));
  // Let the window system map and paint the splash before the work starts.
  QApplication::processEvents();
  splash->repaint();

  splash->EstablecerInicio(QStringLiteral("*-----0"));
  const ConexionInicio conexion = ConectarBaseDatos(abrir, rutaAplicacion);
  resultado.intentosApertura = conexion.intentos;
  if (conexion.estado != ResultadoAbrirBase::Estado::Abierta) {
    splash.reset();
    contexto.notificador.Mostrar(conexion.mensaje, kTituloAplicacion);
    resultado.codigoSalida = kSalidaSinBaseDatos;
    return resultado;
  }

  splash->EstablecerInicio(QStringLiteral("*-----1"));
  InicializarContexto(contexto, almacen);
  splash->EstablecerInicio(QStringLiteral("*-----2"));
  resultado.VentanaPrincipal =
      std::make_unique<frmMain>(contexto, almacen, QString::fromStdString(rutaAplicacion));
  InstalarVentanaAyuda(resultado.VentanaPrincipal->RutaAyuda(), resultado.VentanaPrincipal.get());
  ConectarExploradorEmpaques(contexto, *resultado.VentanaPrincipal);
  ConectarVentanaSustancias(contexto, *resultado.VentanaPrincipal);
  splash->EstablecerInicio(QStringLiteral("*-----3"));
  splash->EstablecerInicio(QStringLiteral("*-----4"));
  splash.reset();
  resultado.VentanaPrincipal->show();
  return resultado;
}

}  // namespace velumbra
