#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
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

// The title in a PDF file's metadata (pdfinfo's "Title:"), empty when it has none.
inline QString TituloPdf(const QString& archivo) {
  const QString info = SalidaDe(QStringLiteral("pdfinfo"), {archivo});
  for (const QString& linea : info.split(QLatin1Char('\n')))
    if (linea.startsWith(QLatin1String("Title:"))) return linea.mid(6).trimmed();
  return {};
}

// The text of page `pagina` of a PDF file (pdftotext with the layout kept).
inline QString TextoPdf(const QString& archivo, int pagina) {
  const QString n = QString::number(pagina);
  return SalidaDe(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                   archivo, QStringLiteral("-")});
}

// A page of a PDF rendered at `dpi` (pdftoppm) into `prefijo`.png; a null image when it
// cannot be.
inline QImage PaginaComoImagen(const QString& pdf, int pagina, int dpi, const QString& prefijo) {
  const QString n = QString::number(pagina);
  SalidaDe(
      QStringLiteral("pdftoppm"),
      {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
       QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, prefijo});
  return QImage(prefijo + QStringLiteral(".png"));
}

// The box of every pixel of an image that is not white.
inline QRect Dibujado(const QImage& imagen) {
  QRect caja;
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      if (qGray(imagen.pixel(x, y)) < 250) caja |= QRect(x, y, 1, 1);
  return caja;
}

}  // namespace velumbra::prueba
