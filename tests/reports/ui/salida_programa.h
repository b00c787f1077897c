#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velumbra::prueba {

// The standard output of a helper program (pdftotext, pdfinfo); empty when it fails.
inline QString SalidaDe(const QString& programa, const QStringList& argumentos) {
  QProcess proceso;
  proceso.start(programa, argumentos);
  if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) return {};
  return QString::fromUtf8(proceso.readAllStandardOutput());
}

// The number of pages of a PDF file (pdfinfo), −1 when it cannot be read.
inline int PaginasPdf(const QString& archivo) {
  const QString info = SalidaDe(QStringLiteral("pdfinfo"), {archivo});
  for (const QString& linea : info.split(QLatin1Char('\n')))
    if (linea.startsWith(QLatin1String("Pages:"))) return linea.mid(6).trimmed().toInt();
  return -1;
}

// The text of page `pagina` of a PDF file (pdftotext with the layout kept).
inline QString TextoPdf(const QString& archivo, int pagina) {
  const QString n = QString::number(pagina);
  return SalidaDe(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                   archivo, QStringLiteral("-")});
}

}  // namespace velumbra::prueba
