// A file or an address handed to the desktop: xdg-open's outcome decides whether a program took
// it. A script stands in for xdg-open, first in PATH.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QUrl>

#include "widgets/dialogos.h"
#include "widgets/escritorio.h"
#include "widgets/xdg_open_falso.h"

namespace velumbra {
namespace {

using prueba::XdgOpenFalso;

// The exit status says it; the address reaches xdg-open as one argument, unchanged, whatever
// a shell would make of it.
TEST(Escritorio, LoDiceElEstadoDeXdgOpen) {
  const struct {
    const char* cuerpo;
    bool tomado;
  } casos[] = {
      {"exit 0", true},
      {"exit 3", false},  // no program for the kind ("no method available")
      {"exit 4", false},  // the program registered failed
      {"kill -KILL $$", false},
  };
  const QString archivo = QStringLiteral("/tmp/un caso; $(rm -rf x) 'a' & \"b\" ñ.xlsx");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuerpo);
    XdgOpenFalso xdg(c.cuerpo);
    EXPECT_EQ(EntregarAlEscritorio(QUrl::fromLocalFile(archivo)), c.tomado);
    EXPECT_EQ(xdg.Argumentos(), (QStringList{"1", archivo}));
  }
  XdgOpenFalso xdg("exit 0");
  EXPECT_TRUE(EntregarAlEscritorio(QUrl(QStringLiteral("https://example.org/a b?x=1&y=2"))));
  EXPECT_EQ(xdg.Argumentos(), (QStringList{"1", "https://example.org/a%20b?x=1&y=2"}));
}

TEST(Escritorio, SinXdgOpenNadieLoToma) {
  XdgOpenFalso ninguno(nullptr);
  EXPECT_FALSE(EntregarAlEscritorio(QUrl::fromLocalFile(QStringLiteral("/tmp/r.xlsx"))));
}

// Some desktops run the chosen program in xdg-open's place: still running after the wait, it
// has taken the file, and it is left to run to its end.
TEST(Escritorio, UnProgramaQueSigueAbiertoLoTomo) {
  XdgOpenFalso xdg("sleep 2; touch \"$(dirname \"$0\")/terminado\"");
  const QString terminado = xdg.Archivo(QStringLiteral("terminado"));
  EXPECT_TRUE(EntregarAlEscritorio(QUrl::fromLocalFile(QStringLiteral("/tmp/r.xlsx")), 100));
  EXPECT_FALSE(QFile::exists(terminado));
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(terminado), 10000);
}

// The program's own boxes (no script installed) hand files on through xdg-open.
TEST(Escritorio, LasVentanasLoEntreganAXdgOpen) {
  Dialogos* guion = InstalarDialogos(nullptr);
  for (const auto& [cuerpo, tomado] : {std::pair{"exit 3", false}, std::pair{"exit 0", true}}) {
    XdgOpenFalso xdg(cuerpo);
    EXPECT_EQ(AbrirConPrograma(QStringLiteral("/tmp/r.xlsx")), tomado) << cuerpo;
    EXPECT_EQ(xdg.Argumentos(), (QStringList{"1", "/tmp/r.xlsx"}));
  }
  InstalarDialogos(guion);
}

}  // namespace
}  // namespace velumbra
