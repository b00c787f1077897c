#include "simulation/ui/barra_caso.h"

#include <QAction>
#include <QIcon>
#include <QStyle>

namespace velumbra {

namespace {

struct BotonDef {
  const char* clave;
  const char* tema;  // icon theme name
  QStyle::StandardPixmap sustituto;
  const char* ayuda;  // tool tip
  bool activo;
};

constexpr BotonDef kBotones[] = {
    {"tarlo", "internet-web-browser", QStyle::SP_DriveNetIcon, "", true},
    {"Proyecto", "document-properties", QStyle::SP_FileDialogInfoView,
     "Permite cambiar la descripción del proyecto actual", true},
    {"Unidades", "preferences-system", QStyle::SP_FileDialogDetailedView,
     "Define el sistema de unidades", true},
    {"Empaques", "package-x-generic", QStyle::SP_DirIcon, "Selecciona o cambia el empaque", true},
    {"Sustancias", "applications-science", QStyle::SP_FileDialogContentsView,
     "Agrega o elimina componentes para la simulación", true},
    {"Simulacion", "accessories-calculator", QStyle::SP_ComputerIcon,
     "Permite realizar la estimación de propiedades físicas", true},
    {"Reportes", "x-office-spreadsheet", QStyle::SP_FileIcon,
     "Genera un reporte de la simulación realizada", true},
};

}  // namespace

BarraCaso::BarraCaso(QWidget* parent) : QToolBar(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setMovable(false);
  setIconSize(QSize(20, 20));
  for (const BotonDef& b : kBotones) {
    const QString clave = QString::fromLatin1(b.clave);
    const QIcon icono =
        QIcon::fromTheme(QString::fromLatin1(b.tema), style()->standardIcon(b.sustituto));
    QAction* boton = addAction(icono, clave);
    boton->setObjectName(clave);
    boton->setToolTip(QString::fromUtf8(b.ayuda));
    boton->setEnabled(b.activo);
    connect(boton, &QAction::triggered, this, [this, clave] { Q_EMIT BotonPulsado(clave); });
  }
}

QAction* BarraCaso::Boton(const QString& clave) const {
  for (QAction* a : actions())
    if (a->objectName() == clave) return a;
  return nullptr;
}

}  // namespace velumbra
