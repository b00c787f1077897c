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
  const char* rotulo;  // caption: what a screen reader says, and the tool tip where none is given
};

constexpr BotonDef kBotones[] = {
    {"tarlo", "internet-web-browser", QStyle::SP_DriveNetIcon, "", "Navegador Web"},
    {"Proyecto", "document-properties", QStyle::SP_FileDialogInfoView,
     "Permite cambiar la descripción del proyecto actual", "Proyecto"},
    {"Unidades", "preferences-system", QStyle::SP_FileDialogDetailedView,
     "Define el sistema de unidades", "Unidades"},
    {"Empaques", "package-x-generic", QStyle::SP_DirIcon, "Selecciona o cambia el empaque",
     "Empaques"},
    {"Sustancias", "applications-science", QStyle::SP_FileDialogContentsView,
     "Agrega o elimina componentes para la simulación", "Sustancias"},
    {"Simulacion", "accessories-calculator", QStyle::SP_ComputerIcon,
     "Permite realizar la estimación de propiedades físicas", "Simulación"},
    {"Reportes", "x-office-spreadsheet", QStyle::SP_FileIcon,
     "Genera un reporte de la simulación realizada", "Reportes"},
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
    // The key names the button for the code only: users see and hear its caption.
    const QString rotulo = QString::fromUtf8(b.rotulo);
    QAction* boton = addAction(icono, rotulo);
    boton->setObjectName(clave);
    boton->setToolTip(*b.ayuda != '\0' ? QString::fromUtf8(b.ayuda) : rotulo);
    connect(boton, &QAction::triggered, this, [this, clave] { Q_EMIT BotonPulsado(clave); });
  }
}

QAction* BarraCaso::Boton(const QString& clave) const {
  for (QAction* a : actions())
    if (a->objectName() == clave) return a;
  return nullptr;
}

}  // namespace velumbra
