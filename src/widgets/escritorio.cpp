#include "widgets/escritorio.h"

#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace velumbra {

// QDesktopServices::openUrl reports success as soon as xdg-open starts, even when xdg-open
// then finds no program; its exit status is what says whether one took the file.
bool EntregarAlEscritorio(const QUrl& direccion, int esperaMs) {
  const QString programa = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (programa.isEmpty()) return false;
  const QString argumento = direccion.isLocalFile()
                                ? QFileInfo(direccion.toLocalFile()).absoluteFilePath()
                                : direccion.toString(QUrl::FullyEncoded);

  auto proceso = std::make_unique<QProcess>();
  proceso->setProgram(programa);
  proceso->setArguments({argumento});
  proceso->setStandardInputFile(QProcess::nullDevice());
  // Its messages ("no method available …") go where the program's own go.
  proceso->setProcessChannelMode(QProcess::ForwardedChannels);

  QEventLoop espera;
  QObject::connect(proceso.get(), &QProcess::finished, &espera, &QEventLoop::quit);
  QTimer::singleShot(esperaMs, &espera, &QEventLoop::quit);
  proceso->start();
  if (!proceso->waitForStarted(esperaMs)) return false;
  if (proceso->state() != QProcess::NotRunning) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    espera.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
  }
  if (proceso->state() != QProcess::NotRunning) {
    // The program runs in xdg-open's place: it is the user's now. Destroying the QProcess
    // would kill it, so it is released once it ends, or never.
    QProcess* enCurso = proceso.release();
    QObject::connect(enCurso, &QProcess::finished, enCurso, &QObject::deleteLater);
    return true;
  }
  return proceso->exitStatus() == QProcess::NormalExit && proceso->exitCode() == 0;
}

}  // namespace velumbra
