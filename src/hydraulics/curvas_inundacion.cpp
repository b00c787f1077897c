#include "hydraulics/curvas_inundacion.h"

#include <array>

#include "hydraulics/fila_inundacion.h"

namespace velumbra {
namespace {

// Flooding lines read from the published generalized flooding charts (Sherwood, Shipley,
// Holloway 1938; Elgin and Weiss 1939; Lobo et al. 1945; Leva 1954; Eckert 1970), seven
// significant digits, on a grid of 1 … 9 per decade of X.
constexpr std::array<PuntoCurva, 38> kSherwood{{
    {0.01f, 0.2325948f},     {0.02f, 0.2274645f},     {0.03f, 0.2123246f},
    {0.04f, 0.1972069f},     {0.05f, 0.1835843f},     {0.06f, 0.1715584f},
    {0.07f, 0.1609576f},     {0.08f, 0.1515741f},     {0.09f, 0.1432201f},
    {0.1f, 0.1357376f},      {0.2f, 0.08897319f},     {0.3f, 0.06572126f},
    {0.4f, 0.05170267f},     {0.5f, 0.04231458f},     {0.6f, 0.03559288f},
    {0.7f, 0.03055068f},     {0.8f, 0.02663554f},     {0.9f, 0.02351339f},
    {1.0f, 0.02097008f},     {2.0f, 0.009213076f},    {3.0f, 0.00538532f},
    {4.0f, 0.003588426f},    {5.0f, 0.00258193f},     {6.0f, 0.001954853f},
    {7.0f, 0.001535077f},    {8.0f, 0.001239076f},    {9.0f, 0.001021943f},
    {10.0f, 0.00085763f},    {20.0f, 0.0002525516f},  {30.0f, 0.00011682f},
    {40.0f, 6.59318e-05f},   {50.0f, 4.170605e-05f},  {60.0f, 2.84227e-05f},
    {70.0f, 2.041924e-05f},  {80.0f, 1.525929e-05f},  {90.0f, 1.175811e-05f},
    {100.0f, 9.285387e-06f}, {200.0f, 1.832718e-06f},
}};
constexpr std::array<PuntoCurva, 19> kElginWeiss{{
    {0.4f, 0.1807744f},     {0.5f, 0.1682459f},     {0.6f, 0.158578f},      {0.7f, 0.1499561f},
    {0.8f, 0.1418164f},     {0.9f, 0.1339978f},     {1.0f, 0.1264736f},     {2.0f, 0.06961449f},
    {3.0f, 0.03997019f},    {4.0f, 0.02452145f},    {5.0f, 0.01596759f},    {6.0f, 0.01092981f},
    {7.0f, 0.007798527f},   {8.0f, 0.005761169f},   {9.0f, 0.004383168f},   {10.0f, 0.003419794f},
    {20.0f, 0.0006760702f}, {30.0f, 0.0002999071f}, {40.0f, 0.0001935264f},
}};
constexpr std::array<PuntoCurva, 26> kLobo{{
    {0.01f, 0.219786f},   {0.02f, 0.2038121f},  {0.03f, 0.1857328f},  {0.04f, 0.1701328f},
    {0.05f, 0.1569702f},  {0.06f, 0.1457908f},  {0.07f, 0.136187f},   {0.08f, 0.1278421f},
    {0.09f, 0.1205158f},  {0.1f, 0.114025f},    {0.2f, 0.07456086f},  {0.3f, 0.05538848f},
    {0.4f, 0.0438884f},   {0.5f, 0.03618564f},  {0.6f, 0.03065787f},  {0.7f, 0.02649759f},
    {0.8f, 0.02325502f},  {0.9f, 0.02065884f},  {1.0f, 0.01853532f},  {2.0f, 0.008546568f},
    {3.0f, 0.005175476f}, {4.0f, 0.003547411f}, {5.0f, 0.002613698f}, {6.0f, 0.002020011f},
    {7.0f, 0.001615388f}, {8.0f, 0.001325438f},
}};
constexpr std::array<PuntoCurva, 22> kLeva{{
    {0.03f, 0.2029759f},  {0.04f, 0.18687f},    {0.05f, 0.1729358f}, {0.06f, 0.1609246f},
    {0.07f, 0.1505043f},  {0.08f, 0.1413865f},  {0.09f, 0.1333401f}, {0.1f, 0.1261827f},
    {0.2f, 0.0822585f},   {0.3f, 0.06078535f},  {0.4f, 0.04791012f}, {0.5f, 0.0393044f},
    {0.6f, 0.0331452f},   {0.7f, 0.02852305f},  {0.8f, 0.02493099f}, {0.9f, 0.02206326f},
    {1.0f, 0.01972423f},  {2.0f, 0.008843509f}, {3.0f, 0.00524993f}, {4.0f, 0.003542541f},
    {5.0f, 0.002576305f}, {6.0f, 0.001968879f},
}};
constexpr std::array<PuntoCurva, 21> kEckert1970{{
    {0.04f, 0.1838226f},  {0.05f, 0.1718815f},  {0.06f, 0.1612004f},  {0.07f, 0.1516985f},
    {0.08f, 0.1432292f},  {0.09f, 0.1356472f},  {0.1f, 0.1288249f},   {0.2f, 0.08558408f},
    {0.3f, 0.06371163f},  {0.4f, 0.05039741f},  {0.5f, 0.04142138f},  {0.6f, 0.03496188f},
    {0.7f, 0.0300964f},   {0.8f, 0.02630544f},  {0.9f, 0.02327334f},  {1.0f, 0.02079697f},
    {2.0f, 0.009255453f}, {3.0f, 0.005450578f}, {4.0f, 0.003651048f}, {5.0f, 0.002637666f},
    {6.0f, 0.002003657f},
}};

template <std::size_t N>
CurvaInundacion Curva(const std::array<PuntoCurva, N>& t) {
  return {std::span<const PuntoCurva>(t), t.back().Y, t.front().Y};
}

}  // namespace

CurvaInundacion CurvaSherwood() { return Curva(kSherwood); }
CurvaInundacion CurvaElginWeiss() { return Curva(kElginWeiss); }
CurvaInundacion CurvaLobo() { return Curva(kLobo); }
CurvaInundacion CurvaLeva() { return Curva(kLeva); }
CurvaInundacion CurvaEckert1970() { return Curva(kEckert1970); }

std::optional<CurvaInundacion> CurvaInundacionGrafica(int indice) {
  const EntradaInundacion* entrada = EntradaDeFila(FilaInundacion(), indice);
  if (!entrada || !entrada->curva) return std::nullopt;
  return entrada->curva();
}

}  // namespace velumbra
