#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <ostream>

#include "widgets/colocacion.h"

// A rectangle as a failed check prints it (found by argument lookup, so beside QRect).
void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace velumbra {
namespace {

// Two screens side by side, the second on the left; each loses a 40-pixel panel at the
// bottom.
const QRect kPrincipal(0, 0, 1280, 760);
const QRect kIzquierda(-1920, 0, 1920, 1040);

TEST(AjustarAPantallas, SoloSeMueveLoQueNoSeVeONoSeAlcanza) {
  struct Caso {
    const char* que;
    QRect guardada;
    QList<QRect> areas;
    QRect esperada;
  };
  const Caso casos[] = {
      {"first-start default, kept", QRect(67, 67, 433, 433), {kPrincipal}, QRect(67, 67, 433, 433)},
      {"on the second screen, kept",
       QRect(-1500, 200, 800, 600),
       {kPrincipal, kIzquierda},
       QRect(-1500, 200, 800, 600)},
      {"across both screens, kept",
       QRect(-300, 100, 800, 500),
       {kPrincipal, kIzquierda},
       QRect(-300, 100, 800, 500)},
      {"a third of it off the right edge, kept",
       QRect(900, 100, 570, 400),
       {kPrincipal},
       QRect(900, 100, 570, 400)},
      {"second screen gone", QRect(-1500, 200, 800, 600), {kPrincipal}, QRect(0, 160, 800, 600)},
      {"mostly off the bottom", QRect(100, 700, 600, 400), {kPrincipal}, QRect(100, 360, 600, 400)},
      {"title bar above the screen",
       QRect(100, -300, 600, 700),
       {kPrincipal},
       QRect(100, 0, 600, 700)},
      {"from a larger screen", QRect(67, 67, 2500, 1600), {kPrincipal}, QRect(0, 0, 1280, 760)},
      {"maximised size stored as normal",
       QRect(0, 0, 1280, 790),
       {kPrincipal},
       QRect(0, 0, 1280, 760)},
      {"far away, to the first screen",
       QRect(9000, 9000, 500, 300),
       {kPrincipal, kIzquierda},
       QRect(780, 460, 500, 300)},
      {"no screens: unchanged", QRect(9000, 9000, 500, 300), {}, QRect(9000, 9000, 500, 300)},
  };
  for (const Caso& c : casos) {
    const QRect r = AjustarAPantallas(c.guardada, c.areas);
    EXPECT_EQ(r, c.esperada) << c.que;
  }
}

// A 1024 x 768 screen losing a 30-pixel panel at the bottom, and the same screen on the left.
TEST(MeterEnArea, SeMueveLoJustoParaVerseEntero) {
  const QRect area(0, 0, 1024, 738);
  const QRect izquierda(-1024, 0, 1024, 738);
  struct Caso {
    const char* que;
    QRect zona, marco, esperado;
  };
  const Caso casos[] = {
      {"inside, kept", area, QRect(80, 100, 900, 600), QRect(80, 100, 900, 600)},
      {"off the bottom, up", area, QRect(80, 171, 930, 645), QRect(80, 93, 930, 645)},
      {"off the right, left", area, QRect(200, 100, 930, 600), QRect(94, 100, 930, 600)},
      {"off both", area, QRect(500, 500, 600, 400), QRect(424, 338, 600, 400)},
      {"above and left, down and right", area, QRect(-50, -20, 300, 200), QRect(0, 0, 300, 200)},
      {"taller than the area: only sideways", area, QRect(900, 50, 300, 800),
       QRect(724, 50, 300, 800)},
      {"larger both ways: kept", area, QRect(10, 10, 1100, 800), QRect(10, 10, 1100, 800)},
      {"on the left screen", izquierda, QRect(-300, 700, 400, 200), QRect(-400, 538, 400, 200)},
  };
  for (const Caso& c : casos) EXPECT_EQ(MeterEnArea(c.marco, c.zona), c.esperado) << c.que;
}

// A main window of 800 x 600 on the 1024 x 738 area: tool windows centred over it, moved only
// where the screen's edge cuts them.
TEST(CentradaSobre, SobreElPropietarioYEnteraEnPantalla) {
  const QRect area(0, 0, 1024, 738);
  struct Caso {
    const char* que;
    QSize tamano;
    QRect propietario, esperada;
  };
  const Caso casos[] = {
      {"smaller, in the middle", QSize(400, 300), QRect(100, 50, 800, 600),
       QRect(300, 200, 400, 300)},
      {"owner at the right edge: moved left", QSize(500, 300), QRect(500, 50, 800, 600),
       QRect(524, 200, 500, 300)},
      {"taller than the room below: up", QSize(600, 700), QRect(100, 200, 800, 600),
       QRect(200, 38, 600, 700)},
      {"larger than the owner, owner at the top left", QSize(900, 650), QRect(0, 0, 600, 400),
       QRect(0, 0, 900, 650)},
      {"wider than the screen: centred sideways all the same", QSize(1100, 400),
       QRect(100, 50, 800, 600), QRect(-50, 150, 1100, 400)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(CentradaSobre(c.tamano, c.propietario, area), c.esperada) << c.que;
}

TEST(ColocacionPrimerInicio, OchentaPorCientoCentradoConMinimo) {
  struct Caso {
    const char* que;
    QRect area;
    QRect esperada;
  };
  const Caso casos[] = {
      {"full HD less a panel: 80 %", QRect(0, 0, 1920, 1040), QRect(192, 104, 1536, 832)},
      {"small screen: at least 1024 x 700", QRect(0, 0, 1280, 760), QRect(128, 30, 1024, 700)},
      {"smaller than the minimum: the whole area", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
      {"a screen left of the primary", QRect(-1920, 0, 1920, 1040), QRect(-1728, 104, 1536, 832)},
  };
  for (const Caso& c : casos) {
    const QRect r = ColocacionPrimerInicio(c.area);
    EXPECT_EQ(r, c.esperada) << c.que;
  }
}

}  // namespace
}  // namespace velumbra
