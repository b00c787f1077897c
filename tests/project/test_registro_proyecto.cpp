#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "project/registro_proyecto.h"

namespace velumbra {
namespace {

using Bytes = std::vector<uint8_t>;

// Offsets of the record as the file format lays it out, written out here on their own so
// that the encoder and the decoder are checked against the layout, not against each other.
constexpr int kOffNumComponentesMin = 580 + 41 * 2;               // all 41 slots without value
constexpr int kOffColaMin = kOffNumComponentesMin + 2 + 861 * 2;  // smallest variable part
constexpr int kLongitudDatosMin = kOffColaMin + 1076;             // 3462

int16_t Leer16(const Bytes& b, int off) { return static_cast<int16_t>(b[off] | (b[off + 1] << 8)); }
double Leer64(const Bytes& b, int off) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= uint64_t{b[off + i]} << (8 * i);
  return std::bit_cast<double>(v);
}
void Poner16(Bytes& b, int off, int16_t v) {
  b[off] = static_cast<uint8_t>(v & 0xFF);
  b[off + 1] = static_cast<uint8_t>((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
void Poner64(Bytes& b, int off, double d) {
  const auto v = std::bit_cast<uint64_t>(d);
  for (int i = 0; i < 8; ++i) b[off + i] = static_cast<uint8_t>(v >> (8 * i));
}
std::string Texto(const Bytes& b, int off, int n) {
  return std::string(reinterpret_cast<const char*>(b.data() + off), n);
}

// One component, blank descriptions at their width (as a read gives them back).
RegistroProyecto RegistroMinimo() {
  RegistroProyecto r;
  r.NumComponentes = 1;
  r.DescCaso = r.DescFecha = std::string(20, ' ');
  r.DescProyecto = r.DescUsuario = std::string(50, ' ');
  r.DescTexto = std::string(400, ' ');
  return r;
}

Bytes Codificar(const RegistroProyecto& r) {
  RegistroCodificado c = CodificarRegistro(r);
  EXPECT_EQ(c.estado, EstadoCodificacion::kCorrecto);
  return c.bytes;
}

TEST(CodificarRegistro, RegistroMinimoEnSusPosiciones) {
  RegistroProyecto r = RegistroMinimo();
  r.TipoProyecto = 1;
  r.DescCaso = "Absorción NH₃ con agua, torre 2";  // "₃" is not in the code page
  r.DescProyecto = "Planta ñ";
  r.DescUsuario = "Usuario";
  r.DescFecha = "14/12/2026";
  r.DescTexto = "T = 25 °C, caudal 3 m³/s";
  r.UnidadActual[0] = 3;
  r.UnidadActual[17] = 2;
  r.Composicion[1][0] = 0.25;  // stream 1, component 0
  r.Composicion[0][1] = 0.5;   // stream 0, component 1
  r.PesoMolecCorriente[3] = 18.015;
  r.DiametroColumna = 1.2;
  r.AlturaEmpaque = 6;
  r.CriterioDiseno = 2;
  r.AproximacionInundacion = 0.8;
  r.BaseFlujo = {0, 1, 2, 1};
  r.EstimarCorriente[3] = 1;
  r.ComponentesDeBase = -1;
  r.CorrelacionCaso[1] = 8;
  r.CorrelacionCaso[20] = 4;

  const Bytes b = Codificar(r);
  ASSERT_EQ(b.size(), 16636u);
  EXPECT_EQ(Leer16(b, 0), 1);
  EXPECT_EQ(Texto(b, 2, 20), "Absorci\xF3n NH? con ag");  // cut to 20 characters
  EXPECT_EQ(Texto(b, 22, 50), "Planta \xF1" + std::string(42, ' '));
  EXPECT_EQ(Texto(b, 72, 7), "Usuario");
  EXPECT_EQ(Texto(b, 122, 20), "14/12/2026          ");
  EXPECT_EQ(Texto(b, 142, 26),
            "T = 25 \xB0"
            "C, caudal 3 m\xB3/s  ");
  EXPECT_EQ(b[541], ' ');
  EXPECT_EQ(Leer16(b, 542), 3);  // category 0
  EXPECT_EQ(Leer16(b, 576), 2);  // category 17
  EXPECT_EQ(Leer16(b, 578), 0);  // reserved
  for (int i = 0; i < 41; ++i) EXPECT_EQ(Leer16(b, 580 + 2 * i), 0) << i;
  EXPECT_EQ(Leer16(b, kOffNumComponentesMin), 1);
  const int t = kOffColaMin;
  EXPECT_EQ(Leer64(b, t + 256 + 8), 0.25);  // (stream 1, component 0)
  EXPECT_EQ(Leer64(b, t + 256 + 32), 0.5);  // (stream 0, component 1)
  EXPECT_EQ(Leer64(b, t + 928 + 24), 18.015);
  EXPECT_EQ(Leer64(b, t + 960), 1.2);
  EXPECT_EQ(Leer64(b, t + 976), 6.0);
  EXPECT_EQ(Leer16(b, t + 984), 2);
  EXPECT_EQ(Leer64(b, t + 1002), 0.8);
  EXPECT_EQ(Leer16(b, t + 1010 + 2), 1);
  EXPECT_EQ(Leer16(b, t + 1010 + 4), 2);
  EXPECT_EQ(Leer16(b, t + 1026 + 6), 1);
  EXPECT_EQ(Leer16(b, t + 1034), -1);
  EXPECT_EQ(Leer16(b, t + 1036), 8);       // row 1
  EXPECT_EQ(Leer16(b, t + 1036 + 38), 4);  // row 20
  // Nothing after the data.
  for (std::size_t i = kLongitudDatosMin; i < b.size(); ++i) ASSERT_EQ(b[i], 0) << i;
}

// Each tagged type as its type code and value, little-endian, in packing slot 0.
TEST(CodificarRegistro, ValoresEtiquetados) {
  struct Caso {
    const char* nombre;
    Variante valor;
    Bytes esperado;
  };
  const Caso casos[] = {
      {"sin valor", Variante(), {0, 0}},
      {"nulo", Variante::Null(), {1, 0}},
      {"entero 16", Variante(int16_t{-2}), {2, 0, 0xFE, 0xFF}},
      {"entero 32", Variante(int32_t{1001}), {3, 0, 0xE9, 0x03, 0, 0}},
      {"real 32", Variante(1.5f), {4, 0, 0, 0, 0xC0, 0x3F}},
      {"real 64", Variante(0.025), {5, 0, 0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x3F}},
      {"texto", Variante("ñ°³"), {8, 0, 3, 0, 0xF1, 0xB0, 0xB3}},
      {"texto vacío", Variante(""), {8, 0, 0, 0}},
      {"verdadero", Variante(true), {11, 0, 0xFF, 0xFF}},
      {"falso", Variante(false), {11, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    RegistroProyecto r = RegistroMinimo();
    r.Empaque[0] = c.valor;
    const Bytes b = Codificar(r);
    EXPECT_EQ(Bytes(b.begin() + 580, b.begin() + 580 + c.esperado.size()), c.esperado) << c.nombre;
    EXPECT_EQ(Leer16(b, 580 + c.esperado.size()), 0) << c.nombre;  // slot 1
    const RegistroDecodificado d = DecodificarRegistro(b);
    ASSERT_EQ(d.estado, EstadoDecodificacion::kCorrecto) << c.nombre;
    EXPECT_EQ(d.registro.Empaque[0], c.valor) << c.nombre;
  }
}

TEST(CodificarRegistro, TablaDeComponentesConElComponenteMasRapido) {
  RegistroProyecto r = RegistroMinimo();
  r.Componentes[1][0] = Variante(int16_t{7});    // (component 1, column 0)
  r.Componentes[0][1] = Variante(int16_t{9});    // (component 0, column 1)
  r.Componentes[20][40] = Variante(int16_t{5});  // last cell
  const Bytes b = Codificar(r);
  const int inicio = kOffNumComponentesMin + 2;
  EXPECT_EQ(Leer16(b, inicio), 0);
  EXPECT_EQ(Leer16(b, inicio + 2), 2);
  EXPECT_EQ(Leer16(b, inicio + 4), 7);
  // Column 0 took 21 codes and one value: column 1 starts 2 bytes later than its slot count.
  EXPECT_EQ(Leer16(b, inicio + 21 * 2 + 2), 2);
  EXPECT_EQ(Leer16(b, inicio + 21 * 2 + 4), 9);
  // The last cell follows 860 cells, two of them 2 bytes longer.
  EXPECT_EQ(Leer16(b, inicio + 860 * 2 + 4), 2);
  EXPECT_EQ(Leer16(b, inicio + 860 * 2 + 6), 5);
}

// A record laid out by hand from the format's offsets reads into the expected fields.
TEST(DecodificarRegistro, RegistroArmadoAMano) {
  Bytes b(16636, 0);  // zeros: every tagged value without value
  Poner16(b, 0, 1);
  std::memset(b.data() + 142, ' ', 400);
  std::memcpy(b.data() + 2,
              "Columna \xF1"
              "1          ",
              20);
  std::memcpy(b.data() + 142,
              "25 \xB0"
              "C",
              5);
  Poner16(b, 542 + 2 * 4, 8);  // volumetric flow in m³/d
  Poner16(b, kOffNumComponentesMin, 1);
  const int t = kOffColaMin;
  Poner64(b, t + 224 + 8, 298.15);  // temperature of stream 1
  Poner64(b, t + 256 + 24, 0.75);   // (stream 3, component 0)
  Poner64(b, t + 960, 1.5);
  Poner16(b, t + 1018 + 4, 3);  // composition basis of stream 2
  Poner16(b, t + 1034, -1);
  Poner16(b, t + 1036 + 2, 15);  // row 2: its last entry

  const RegistroDecodificado d = DecodificarRegistro(b);
  ASSERT_EQ(d.estado, EstadoDecodificacion::kCorrecto);
  const RegistroProyecto& r = d.registro;
  EXPECT_EQ(r.TipoProyecto, 1);
  EXPECT_EQ(r.DescCaso, "Columna ñ1          ");
  EXPECT_EQ(r.DescTexto, "25 °C" + std::string(395, ' '));
  EXPECT_EQ(r.UnidadActual[4], 8);
  EXPECT_EQ(r.NumComponentes, 1);
  EXPECT_EQ(r.TemperaturaCorriente[1], 298.15);
  EXPECT_EQ(r.Composicion[3][0], 0.75);
  EXPECT_EQ(r.DiametroColumna, 1.5);
  EXPECT_EQ(r.BaseComposicion[2], 3);
  EXPECT_EQ(r.ComponentesDeBase, -1);
  EXPECT_EQ(r.CorrelacionCaso[2], 15);
  for (const Variante& v : r.Empaque) EXPECT_TRUE(v.EsVacio());

  // What follows the data is not read: a file that stops right after it reads the same.
  const Bytes corto(b.begin(), b.begin() + kLongitudDatosMin);
  EXPECT_EQ(DecodificarRegistro(corto).registro, r);
}

// Column types of other databases: currency, date and byte come in with their codes and
// widths, count as the numbers they stand for, and encode back to the same bytes.
TEST(DecodificarRegistro, TiposDeOtrasColumnas) {
  struct Caso {
    const char* nombre;
    Bytes etiquetado;
    Variante esperado;
    double numero;
  };
  const Caso casos[] = {
      {"moneda", {6, 0, 0x10, 0x27, 0, 0, 0, 0, 0, 0}, Variante::Moneda{10000}, 1.0},
      {"fecha", {7, 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}, Variante::Fecha{1.0}, 1.0},
      {"byte", {17, 0, 200}, Variante(uint8_t{200}), 200.0},
  };
  for (const auto& c : casos) {
    Bytes b = Codificar(RegistroMinimo());
    b.erase(b.begin() + 580, b.begin() + 582);  // slot 0's empty code
    b.insert(b.begin() + 580, c.etiquetado.begin(), c.etiquetado.end());
    b.resize(kLongitudRegistroProyecto);
    const RegistroDecodificado d = DecodificarRegistro(b);
    ASSERT_EQ(d.estado, EstadoDecodificacion::kCorrecto) << c.nombre;
    EXPECT_EQ(d.registro.Empaque[0], c.esperado) << c.nombre;
    EXPECT_EQ(d.registro.Empaque[0].Numero(), c.numero) << c.nombre;
    EXPECT_EQ(d.registro.NumComponentes, 1) << c.nombre;
    EXPECT_EQ(Codificar(d.registro), b) << c.nombre;
  }
}

TEST(DecodificarRegistro, IndicesEnElBordeDeSusListas) {
  RegistroProyecto r = RegistroMinimo();
  r.UnidadActual[1] = 10;  // last pressure unit
  r.UnidadActual[4] = 8;
  r.CorrelacionCaso[1] = -1;  // nothing selected in the list
  r.CorrelacionCaso[2] = 15;
  r.CorrelacionCaso[7] = 3;  // rows without entries pass through
  r.BaseFlujo = {2, 2, 2, 2};
  r.BaseComposicion = {3, 3, 3, 3};
  r.EstimarCorriente = {1, 1, 1, 1};
  r.CriterioDiseno = 2;
  r.NumComponentes = 21;
  const RegistroDecodificado d = DecodificarRegistro(Codificar(r));
  ASSERT_EQ(d.estado, EstadoDecodificacion::kCorrecto);
  EXPECT_EQ(d.registro, r);
}

// Damaged records: each one is refused with its reason.
TEST(DecodificarRegistro, RegistrosDanados) {
  const Bytes valido = Codificar(RegistroMinimo());
  const int t = kOffColaMin;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Caso {
    const char* nombre;
    std::function<void(Bytes&)> danar;
    EstadoDecodificacion esperado;
  };
  const Caso casos[] = {
      {"vacío", [](Bytes& b) { b.clear(); }, EstadoDecodificacion::kTruncado},
      {"cortado en la cabeza", [](Bytes& b) { b.resize(300); }, EstadoDecodificacion::kTruncado},
      {"cortado en la cola", [](Bytes& b) { b.resize(kLongitudDatosMin - 1); },
       EstadoDecodificacion::kTruncado},
      {"texto más largo que el registro", [](Bytes& b) { Poner16(b, 580, 8), Poner16(b, 582, -1); },
       EstadoDecodificacion::kTruncado},
      {"código de tipo 9", [](Bytes& b) { Poner16(b, 580, 9); },
       EstadoDecodificacion::kTipoDesconocido},
      {"0 componentes", [](Bytes& b) { Poner16(b, kOffNumComponentesMin, 0); },
       EstadoDecodificacion::kComponentesInvalidos},
      {"-1 componentes", [](Bytes& b) { Poner16(b, kOffNumComponentesMin, -1); },
       EstadoDecodificacion::kComponentesInvalidos},
      {"22 componentes", [](Bytes& b) { Poner16(b, kOffNumComponentesMin, 22); },
       EstadoDecodificacion::kComponentesInvalidos},
      {"unidad de temperatura 4", [](Bytes& b) { Poner16(b, 542, 4); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"unidad de presión 11", [](Bytes& b) { Poner16(b, 544, 11); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"unidad de masa -1", [](Bytes& b) { Poner16(b, 576, -1); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"caída de presión entrada 9", [](Bytes& b) { Poner16(b, t + 1036, 9); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"caída de presión entrada -2", [](Bytes& b) { Poner16(b, t + 1036, -2); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"tensión superficial entrada 5", [](Bytes& b) { Poner16(b, t + 1036 + 38, 5); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"base de flujo 3", [](Bytes& b) { Poner16(b, t + 1010, 3); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"base de composición 4", [](Bytes& b) { Poner16(b, t + 1018 + 6, 4); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"estimar 2", [](Bytes& b) { Poner16(b, t + 1026, 2); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"criterio 3", [](Bytes& b) { Poner16(b, t + 984, 3); },
       EstadoDecodificacion::kIndiceFueraDeRango},
      {"diámetro NaN", [nan](Bytes& b) { Poner64(b, t + 960, nan); },
       EstadoDecodificacion::kNumeroNoFinito},
      {"fracción infinita", [inf](Bytes& b) { Poner64(b, t + 256, inf); },
       EstadoDecodificacion::kNumeroNoFinito},
  };
  for (const auto& c : casos) {
    Bytes b = valido;
    c.danar(b);
    EXPECT_EQ(DecodificarRegistro(b).estado, c.esperado) << c.nombre;
  }

  // A tagged 64-bit float that is not finite, in the variable part.
  RegistroProyecto r = RegistroMinimo();
  r.Empaque[12] = Variante(1.0);
  Bytes b = Codificar(r);
  Poner64(b, 580 + 12 * 2 + 2, inf);
  EXPECT_EQ(DecodificarRegistro(b).estado, EstadoDecodificacion::kNumeroNoFinito);
}

TEST(CodificarRegistro, CasosQueElFormatoNoAdmite) {
  RegistroProyecto r = RegistroMinimo();
  r.NumComponentes = 22;
  EXPECT_EQ(CodificarRegistro(r).estado, EstadoCodificacion::kDemasiadosComponentes);
  r.NumComponentes = 0;
  EXPECT_EQ(CodificarRegistro(r).estado, EstadoCodificacion::kSinComponentes);
  r.NumComponentes = -3;
  EXPECT_EQ(CodificarRegistro(r).estado, EstadoCodificacion::kSinComponentes);
}

// The tagged values may take 16636 − 1658 = 14978 bytes: with 901 values without value
// (1802 bytes), one text of 14978 − 1802 − 4 = 13172 characters fills the record exactly.
TEST(CodificarRegistro, ElRegistroLlenoSeAdmiteYUnByteMasNo) {
  RegistroProyecto r = RegistroMinimo();
  r.Empaque[32] = Variante(std::string(13172, 'x'));
  const RegistroCodificado lleno = CodificarRegistro(r);
  ASSERT_EQ(lleno.estado, EstadoCodificacion::kCorrecto);
  EXPECT_EQ(lleno.bytes.size(), 16636u);
  EXPECT_EQ(Leer16(lleno.bytes, 16636 - 40), 0);  // row 1 of the correlations, last 40 bytes
  const RegistroDecodificado d = DecodificarRegistro(lleno.bytes);
  ASSERT_EQ(d.estado, EstadoDecodificacion::kCorrecto);
  EXPECT_EQ(d.registro, r);

  r.Empaque[32] = Variante(std::string(13173, 'x'));
  EXPECT_EQ(CodificarRegistro(r).estado, EstadoCodificacion::kRegistroExcedido);
  r.Empaque[32] = Variante(std::string(70000, 'x'));
  EXPECT_EQ(CodificarRegistro(r).estado, EstadoCodificacion::kRegistroExcedido);
}

}  // namespace
}  // namespace velumbra
