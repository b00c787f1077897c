#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <fstream>

#include "libro_prueba.h"
#include "reports/proteccion_hoja.h"
#include "reports/reporte_hoja.h"

namespace velumbra {
namespace {

using prueba::CarpetaTemporal;
using prueba::CeldasPrimeraHoja;
using prueba::LeerParte;

const std::filesystem::path kPlantilla = VELUMBRA_PLANTILLA;
const std::string kClave = "prueba-7";  // the tests' own password

const std::vector<CeldaHoja> kCeldas = {
    {15, 4, ValorReporte::Texto("°C")},
    {15, 5, ValorReporte::Numero(static_cast<float>(300 - 273.15))},
    {16, 5, ValorReporte::Numero(1.849e-5f)},
    {42, 5, ValorReporte::Texto("Inundación")},
    {43, 10, ValorReporte::Texto("80.00%")},
    {4, 7, ValorReporte::Texto("")},
    {2, 7, ValorReporte::Texto(" a < b & c ")},
};

TEST(LibroReporte, CeldasConSuEstilo) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  const auto antes = CeldasPrimeraHoja(kPlantilla);
  ASSERT_FALSE(antes.empty());
  // The template has a styled cell at every address the report writes.
  for (const auto& c : kCeldas) ASSERT_TRUE(antes.count(DireccionCelda(c.fila, c.columna)));

  const auto r = EscribirLibroReporte(kPlantilla, destino, kCeldas, kClave);
  ASSERT_TRUE(r.Correcto()) << r.mensaje;
  const auto despues = CeldasPrimeraHoja(destino);
  for (const auto& c : kCeldas) {
    const std::string d = DireccionCelda(c.fila, c.columna);
    EXPECT_EQ(despues.at(d).estilo, antes.at(d).estilo) << d;
  }
  EXPECT_EQ(despues.at("E15").tipo, "");
  EXPECT_EQ(despues.at("E15").valor, "26.85");
  float leido = 0;
  const std::string& v = despues.at("E16").valor;
  std::from_chars(v.data(), v.data() + v.size(), leido);
  EXPECT_EQ(leido, 1.849e-5f) << v;
  EXPECT_EQ(despues.at("D15").tipo, "inlineStr");
  EXPECT_EQ(despues.at("D15").valor, "°C");
  EXPECT_EQ(despues.at("E42").valor, "Inundación");
  EXPECT_EQ(despues.at("J43").valor, "80.00%");
  EXPECT_EQ(despues.at("G2").valor, " a < b & c ");
  EXPECT_EQ(despues.at("G4").tipo, "");  // an empty text: an empty cell
  EXPECT_EQ(despues.at("G4").valor, "");
  // Everything else as the template has it.
  for (const auto& [d, c] : antes) {
    bool escrita = false;
    for (const auto& w : kCeldas) escrita |= DireccionCelda(w.fila, w.columna) == d;
    if (escrita) continue;
    EXPECT_EQ(despues.at(d).valor, c.valor) << d;
    EXPECT_EQ(despues.at(d).estilo, c.estilo) << d;
  }
}

TEST(LibroReporte, LibroNoPlantillaYProtegido) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, kCeldas, kClave).Correcto());
  const auto tipos = LeerParte(destino, "[Content_Types].xml");
  ASSERT_TRUE(tipos);
  EXPECT_NE(tipos->find("spreadsheetml.sheet.main+xml"), std::string::npos);
  EXPECT_EQ(tipos->find("template"), std::string::npos);
  EXPECT_NE(LeerParte(kPlantilla, "[Content_Types].xml")->find("template.main+xml"),
            std::string::npos);

  const auto hoja = *LeerParte(destino, "xl/worksheets/sheet1.xml");
  auto atributo = [&](const std::string& nombre) {
    const auto i = hoja.find(nombre + "=\"", hoja.find("<sheetProtection"));
    if (i == std::string::npos) return std::string();
    const auto j = i + nombre.size() + 2;
    return hoja.substr(j, hoja.find('"', j) - j);
  };
  EXPECT_EQ(atributo("sheet"), "1");
  EXPECT_EQ(atributo("objects"), "1");
  EXPECT_EQ(atributo("scenarios"), "1");
  EXPECT_EQ(atributo("algorithmName"), "SHA-512");
  EXPECT_EQ(atributo("spinCount"), "100000");
  EXPECT_EQ(atributo("password"), "");
  // The hash is that of the given password with the salt written beside it.
  const std::string sal = atributo("saltValue");
  ASSERT_EQ(sal.size(), 24u);
  std::array<uint8_t, 16> bytes{};
  const std::string alfabeto = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  uint32_t acumulado = 0;
  int bits = 0, n = 0;
  for (char c : sal.substr(0, 22)) {
    acumulado = (acumulado << 6) | static_cast<uint32_t>(alfabeto.find(c));
    bits += 6;
    if (bits >= 8) bits -= 8, bytes[n++] = static_cast<uint8_t>(acumulado >> bits);
  }
  EXPECT_EQ(atributo("hashValue"), CalcularHashProteccion(kClave, bytes).hash);
  EXPECT_NE(atributo("hashValue"), CalcularHashProteccion("otra", bytes).hash);
  // Two reports, two salts.
  const auto otro = carpeta.ruta / "s.xlsx";
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, otro, kCeldas, kClave).Correcto());
  EXPECT_EQ(carpeta.Archivos(), (std::vector<std::string>{"r.xlsx", "s.xlsx"}));
  EXPECT_NE(*LeerParte(otro, "xl/worksheets/sheet1.xml"), hoja);
}

TEST(LibroReporte, SinCadenaDeCalculo) {
  CarpetaTemporal carpeta;
  auto partes = *prueba::LeerPartes(kPlantilla);
  for (auto& [nombre, contenido] : partes) {
    if (nombre == "[Content_Types].xml")
      contenido.insert(contenido.find("</Types>"),
                       "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"application/"
                       "vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>");
    if (nombre == "xl/_rels/workbook.xml.rels")
      contenido.insert(contenido.find("</Relationships>"),
                       "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/"
                       "officeDocument/2006/relationships/calcChain\" Target=\"calcChain.xml\"/>");
    if (nombre == "xl/worksheets/sheet1.xml") {
      const auto i = contenido.find("<c r=\"E15\" s=\"6\"/>");
      ASSERT_NE(i, std::string::npos);
      contenido.replace(i, 18, "<c r=\"E15\" s=\"6\"><f>1+1</f><v>2</v></c>");
    }
  }
  partes.emplace_back("xl/calcChain.xml",
                      "<calcChain xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                      "main\"><c r=\"E15\" i=\"1\"/></calcChain>");
  const auto plantilla = carpeta.ruta / "con_cadena.xltx";
  prueba::CrearArchivo(plantilla, partes);
  const auto destino = carpeta.ruta / "r.xlsx";
  ASSERT_TRUE(EscribirLibroReporte(plantilla, destino, kCeldas, kClave).Correcto());
  EXPECT_FALSE(LeerParte(destino, "xl/calcChain.xml"));
  EXPECT_EQ(LeerParte(destino, "[Content_Types].xml")->find("calcChain"), std::string::npos);
  EXPECT_EQ(LeerParte(destino, "xl/_rels/workbook.xml.rels")->find("calcChain"), std::string::npos);
  const auto celdas = CeldasPrimeraHoja(destino);
  EXPECT_FALSE(celdas.at("E15").formula);
  EXPECT_EQ(celdas.at("E15").valor, "26.85");
}

// A cell or row the template lacks is added in its place, unstyled.
TEST(LibroReporte, CeldaQueLaPlantillaNoTiene) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  const std::vector<CeldaHoja> celdas = {{1, 1, ValorReporte::Numero(1)},
                                         {14, 3, ValorReporte::Texto("C14")},
                                         {99, 2, ValorReporte::Texto("B99")}};
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, celdas, kClave).Correcto());
  const auto hoja = *LeerParte(destino, "xl/worksheets/sheet1.xml");
  EXPECT_LT(hoja.find("r=\"A1\""), hoja.find("r=\"B2\""));
  EXPECT_LT(hoja.find("r=\"B14\""), hoja.find("r=\"C14\""));
  EXPECT_LT(hoja.find("r=\"C14\""), hoja.find("r=\"D14\""));
  EXPECT_LT(hoja.find("r=\"E63\""), hoja.find("r=\"B99\""));
  EXPECT_EQ(CeldasPrimeraHoja(destino).at("C14").estilo, "");
}

TEST(LibroReporte, FallosConMensajeYSinArchivo) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  auto sinArchivos = [&](const char* caso) {
    EXPECT_FALSE(std::filesystem::exists(destino)) << caso;
    for (const auto& a : carpeta.Archivos())
      EXPECT_TRUE(a.ends_with(".xltx") || a == "texto.xltx" || a == "carpeta" || a == "archivo")
          << caso << ": " << a;
  };

  auto r = EscribirLibroReporte(carpeta.ruta / "no_existe.xltx", destino, kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kPlantillaFaltante);
  EXPECT_NE(r.mensaje.find("no_existe.xltx"), std::string::npos) << r.mensaje;
  sinArchivos("missing template");

  std::ofstream(carpeta.ruta / "texto.xltx") << "no es un archivo zip";
  r = EscribirLibroReporte(carpeta.ruta / "texto.xltx", destino, kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kPlantillaIlegible);
  EXPECT_NE(r.mensaje.find("texto.xltx"), std::string::npos) << r.mensaje;
  sinArchivos("not an archive");

  auto partes = *prueba::LeerPartes(kPlantilla);
  std::erase_if(partes, [](const auto& p) { return p.first == "xl/worksheets/sheet1.xml"; });
  prueba::CrearArchivo(carpeta.ruta / "sin_hoja.xltx", partes);
  r = EscribirLibroReporte(carpeta.ruta / "sin_hoja.xltx", destino, kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kHojaFaltante);
  EXPECT_NE(r.mensaje.find("sin_hoja.xltx"), std::string::npos) << r.mensaje;
  EXPECT_NE(r.mensaje.find("sheet1.xml"), std::string::npos) << r.mensaje;
  sinArchivos("no sheet");

  partes.emplace_back("xl/worksheets/sheet1.xml", "<worksheet><sheetData>");
  prueba::CrearArchivo(carpeta.ruta / "rota.xltx", partes);
  r = EscribirLibroReporte(carpeta.ruta / "rota.xltx", destino, kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kPlantillaIlegible);
  EXPECT_NE(r.mensaje.find("sheet1.xml"), std::string::npos) << r.mensaje;
  sinArchivos("broken sheet");

  // A folder that cannot be written to: here a path through a file.
  std::ofstream(carpeta.ruta / "archivo") << "x";
  const auto imposible = carpeta.ruta / "archivo" / "r.xlsx";
  r = EscribirLibroReporte(kPlantilla, imposible, kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kArchivoNoEscrito);
  EXPECT_NE(r.mensaje.find(imposible.string()), std::string::npos) << r.mensaje;
  sinArchivos("folder through a file");

  // The temporary file is written, the rename fails: it goes too.
  std::filesystem::create_directories(carpeta.ruta / "carpeta" / "dentro");
  r = EscribirLibroReporte(kPlantilla, carpeta.ruta / "carpeta", kCeldas, kClave);
  EXPECT_EQ(r.fallo, FalloReporteHoja::kArchivoNoEscrito) << r.mensaje;
  sinArchivos("target is a folder");

  // Without root's rights a read-only folder refuses the file too.
  if (geteuid() != 0) {
    const auto soloLectura = carpeta.ruta / "solo_lectura";
    std::filesystem::create_directory(soloLectura);
    std::filesystem::permissions(
        soloLectura, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    r = EscribirLibroReporte(kPlantilla, soloLectura / "r.xlsx", kCeldas, kClave);
    EXPECT_EQ(r.fallo, FalloReporteHoja::kArchivoNoEscrito);
    EXPECT_TRUE(std::filesystem::is_empty(soloLectura));
  }
}

TEST(LibroReporte, ReemplazaUnArchivoExistente) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  std::ofstream(destino) << "viejo";
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, kCeldas, kClave).Correcto());
  EXPECT_EQ(CeldasPrimeraHoja(destino).at("E15").valor, "26.85");
  EXPECT_EQ(carpeta.Archivos(), std::vector<std::string>{"r.xlsx"});
}

TEST(LibroReporte, NombreDeArchivo) {
  const std::pair<const char*, const char*> casos[] = {
      {"Caso 1", "Caso 1.xlsx"},
      {"", "Reporte.xlsx"},
      {" .. ", "Reporte.xlsx"},
      {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j.xlsx"},
      {"Absorción\t2", "Absorción_2.xlsx"},
      {" final. ", "final.xlsx"},
  };
  for (const auto& [caso, esperado] : casos) EXPECT_EQ(NombreArchivoReporte(caso), esperado);
  EXPECT_NE(MensajeSinPrograma("/tmp/x/Caso 1.xlsx").find("/tmp/x/Caso 1.xlsx"), std::string::npos);
}

}  // namespace
}  // namespace velumbra
