#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <random>
#include <thread>

#include "libro_prueba.h"
#include "model/utf8.h"
#include "programa_externo.h"
#include "reports/numeros_reporte.h"
#include "reports/proteccion_hoja.h"
#include "reports/reporte_hoja.h"
#include "reports/texto_hoja.h"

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
    if (!c.valor.EsNumero()) {
      EXPECT_EQ(despues.at(d).estilo, antes.at(d).estilo) << d;
    }
  }
  EXPECT_EQ(despues.at("E15").tipo, "");
  EXPECT_EQ(despues.at("E15").valor, "26.85");
  EXPECT_NE(despues.at("E15").estilo, antes.at("E15").estilo);  // with its number format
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

// Each number cell has a copy of its template style (font, border, alignment kept) with the
// number format that shows it as the pages do; equal formats share one entry.
TEST(LibroReporte, FormatosDeNumero) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  const std::vector<CeldaHoja> celdas = {
      {15, 5, ValorReporte::Numero(26.85f)},      {16, 5, ValorReporte::Numero(1.8597917e-05f)},
      {31, 5, ValorReporte::Numero(0.19634955f)}, {15, 6, ValorReporte::Numero(25.05f)},
      {30, 4, ValorReporte::Numero(1234567.0f)},  {15, 4, ValorReporte::Texto("°C")},
  };
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, celdas, kClave).Correcto());
  pugi::xml_document estilos, plantilla;
  ASSERT_TRUE(estilos.load_string(LeerParte(destino, "xl/styles.xml")->c_str()));
  ASSERT_TRUE(plantilla.load_string(LeerParte(kPlantilla, "xl/styles.xml")->c_str()));
  auto xfs = [](const pugi::xml_document& d) {
    std::vector<pugi::xml_node> r;
    for (auto xf : d.child("styleSheet").child("cellXfs").children("xf")) r.push_back(xf);
    return r;
  };
  const auto nuevos = xfs(estilos), viejos = xfs(plantilla);
  EXPECT_EQ(estilos.child("styleSheet").child("cellXfs").attribute("count").as_int(),
            static_cast<int>(nuevos.size()));
  std::map<int, std::string> codigos;
  const auto numFmts = estilos.child("styleSheet").child("numFmts");
  ASSERT_EQ(estilos.child("styleSheet").first_child(), numFmts);  // first, as the schema asks
  for (auto f : numFmts.children("numFmt"))
    codigos[f.attribute("numFmtId").as_int()] = f.attribute("formatCode").value();
  EXPECT_EQ(numFmts.attribute("count").as_int(), static_cast<int>(codigos.size()));
  EXPECT_EQ(codigos.size(), 4u);  // 26.85 and 25.05 share "0.00"

  const auto antes = CeldasPrimeraHoja(kPlantilla), despues = CeldasPrimeraHoja(destino);
  for (const auto& c : celdas) {
    const std::string d = DireccionCelda(c.fila, c.columna);
    if (!c.valor.EsNumero()) {
      EXPECT_EQ(despues.at(d).estilo, antes.at(d).estilo) << d;
      continue;
    }
    const int s = std::stoi(despues.at(d).estilo);
    ASSERT_LT(s, static_cast<int>(nuevos.size())) << d;
    const pugi::xml_node xf = nuevos[s];
    EXPECT_EQ(codigos[xf.attribute("numFmtId").as_int()], FormatoNumeroCelda(c.valor.Numero()))
        << d;
    EXPECT_STREQ(xf.attribute("applyNumberFormat").value(), "1") << d;
    const pugi::xml_node base = viejos[std::stoi(antes.at(d).estilo)];
    for (const char* a : {"fontId", "fillId", "borderId", "xfId"})
      EXPECT_STREQ(xf.attribute(a).value(), base.attribute(a).value()) << d << " " << a;
    EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(),
                 base.child("alignment").attribute("horizontal").value())
        << d;
  }
}

// Texts as hostile as a project file or the database can hand over, each written into a
// cell of one workbook: the sheet must pass a strict XML 1.0 parser (xmllint of libxml2,
// which refuses control characters, raw or as references, and invalid UTF-8), and each cell
// must hold the text made valid.
TEST(LibroReporte, TextosHostilesDanUnaHojaBienFormada) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Caso {
    std::string nombre, texto, esperado;
  };
  std::vector<Caso> casos;
  for (int c = 0; c < 32; ++c) {
    const std::string t = std::string("a") + static_cast<char>(c) + "b";
    std::string esperado = "a" + r + "b";
    if (c == '\t' || c == '\n') esperado = t;
    if (c == '\r') esperado = "a\nb";  // a reader takes a raw CR as a line end
    if (c == 0x0B || c == 0x0C) esperado = "a\nb";
    casos.push_back({"U+" + std::to_string(c), t, esperado});
  }
  const std::string largo(40000, 'x');
  std::string enies;
  for (int i = 0; i < 40000; ++i) enies += "\xC3\xB1";
  std::string enie32767;
  for (int i = 0; i < 32767; ++i) enie32767 += "\xC3\xB1";
  const std::vector<Caso> otros = {
      {"vertical tab of an old project", "Linea 1\x0bLinea 2", "Linea 1\nLinea 2"},
      {"NUL inside", std::string("antes\0despues", 13), "antes" + r + "despues"},
      {"DEL and C1 are allowed", "a\x7f\xC2\x85z", "a\x7f\xC2\x85z"},
      {"lone byte", "a\xFFz", "a" + r + "z"},
      {"stray continuation", "a\x80z", "a" + r + "z"},
      {"truncated at the end", "a\xE2\x82", "a" + r},
      {"truncated inside", "a\xC3z", "a" + r + "z"},
      {"overlong slash", "a\xC0\xAFz", "a" + r + r + "z"},
      {"surrogate", "a\xED\xA0\x80z", "a" + r + r + r + "z"},
      {"beyond U+10FFFF", "a\xF4\x90\x80\x80z", "a" + r + r + r + r + "z"},
      {"U+FFFE and U+FFFF", "a\xEF\xBF\xBE\xEF\xBF\xBFz", "a" + r + r + "z"},
      {"valid astral", "a\xF0\x9F\x98\x80z", "a\xF0\x9F\x98\x80z"},
      {"markup", "<b>&amp;</b> ]]> \"'", "<b>&amp;</b> ]]> \"'"},
      {"blanks at the ends", " \t a \n", " \t a \n"},
      {"40000 characters", largo, std::string(32767, 'x')},
      {"40000 two-byte characters", enies, enie32767},
      {"astral across the limit", std::string(32766, 'x') + "\xF0\x9F\x98\x80",
       std::string(32766, 'x')},
  };
  casos.insert(casos.end(), otros.begin(), otros.end());

  std::vector<CeldaHoja> celdas;
  for (std::size_t i = 0; i < casos.size(); ++i)
    celdas.push_back({static_cast<int>(100 + i), 2, ValorReporte::Texto(casos[i].texto)});
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  const auto resultado = EscribirLibroReporte(kPlantilla, destino, celdas, kClave);
  ASSERT_TRUE(resultado.Correcto()) << resultado.mensaje;
  // One notice per cut text, naming its cell.
  ASSERT_EQ(resultado.avisos.size(), 3u);
  for (const auto& aviso : resultado.avisos) EXPECT_NE(aviso.find("32767"), std::string::npos);
  EXPECT_NE(resultado.avisos[0].find("B" + std::to_string(100 + casos.size() - 3)),
            std::string::npos)
      << resultado.avisos[0];

  const auto hoja = LeerParte(destino, "xl/worksheets/sheet1.xml");
  ASSERT_TRUE(hoja);
  const auto archivoHoja = carpeta.ruta / "sheet1.xml";
  std::ofstream(archivoHoja, std::ios::binary) << *hoja;
  EXPECT_EQ(prueba::EjecutarPrograma({"xmllint", "--noout", archivoHoja.string()},
                                     carpeta.ruta / "xmllint.txt"),
            0)
      << [&] {
    std::ifstream f(carpeta.ruta / "xmllint.txt");
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();

  const auto leidas = CeldasPrimeraHoja(destino);
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const std::string d = DireccionCelda(static_cast<int>(100 + i), 2);
    ASSERT_TRUE(leidas.count(d)) << casos[i].nombre;
    EXPECT_EQ(leidas.at(d).valor, casos[i].esperado) << casos[i].nombre;
  }
}

// The check the writer makes of what it wrote, on its own.
TEST(LibroReporte, XmlValidoComoUnLectorEstricto) {
  const std::pair<std::string, bool> casos[] = {
      {"<a>bien &amp; &#233; &#x1F600;</a>", true},
      {"<a>&#9;&#10;&#13;</a>", true},
      {"<a>\xEF\xBF\xBD</a>", true},
      {"<a>&#1;</a>", false},
      {"<a>&#x1F;</a>", false},
      {"<a>&#xD800;</a>", false},
      {"<a>&#xFFFE;</a>", false},
      {"<a>&#1114112;</a>", false},
      {"<a>\x01</a>", false},
      {"<a>\xFF</a>", false},
      {"<a b=\"\x0B\"/>", false},
      {"<a>", false},
  };
  for (const auto& [xml, valido] : casos) {
    std::string razon;
    EXPECT_EQ(XmlValido(xml, razon), valido) << xml << ": " << razon;
    EXPECT_EQ(razon.empty(), valido) << xml;
  }
}

// Every caption of the template fits its cell (merged cells together): its characters at
// most the columns' width in characters, less one for the cell's padding. Titles (styles 1
// and 2) stand on rows of their own and may run on; the description's captions (style 8,
// right-aligned) run into the empty cells on their left.
TEST(LibroReporte, LasColumnasDeLaPlantillaCabenSusTitulos) {
  pugi::xml_document hoja;
  ASSERT_TRUE(hoja.load_string(LeerParte(kPlantilla, "xl/worksheets/sheet1.xml")->c_str()));
  const auto raiz = hoja.child("worksheet");
  std::map<int, double> ancho;
  for (auto col : raiz.child("cols").children("col"))
    for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
      ancho[c] = col.attribute("width").as_double();
  auto columna = [](std::string_view ref) {
    int c = 0;
    for (char ch : ref) {
      if (ch < 'A' || ch > 'Z') break;
      c = c * 26 + (ch - 'A' + 1);
    }
    return c;
  };
  std::map<std::string, int> ultimaColumna;  // a merged range's first cell: its last column
  for (auto m : raiz.child("mergeCells").children("mergeCell")) {
    const std::string ref = m.attribute("ref").value();
    const auto dos = ref.find(':');
    ultimaColumna[ref.substr(0, dos)] = columna(ref.substr(dos + 1));
  }
  int revisadas = 0;
  for (auto fila : raiz.child("sheetData").children("row"))
    for (auto c : fila.children("c")) {
      const std::string estilo = c.attribute("s").value(), ref = c.attribute("r").value();
      if (estilo == "1" || estilo == "2" || estilo == "8" ||
          std::string(c.attribute("t").value()) != "inlineStr")
        continue;
      const std::string texto = c.child("is").child("t").text().get();
      std::size_t caracteres = 0;
      for (std::size_t i = 0; i < texto.size();) SiguienteCodigo(texto, i), ++caracteres;
      const int desde = columna(ref);
      const int hasta = ultimaColumna.count(ref) ? ultimaColumna[ref] : desde;
      double disponible = 0;
      for (int k = desde; k <= hasta; ++k) disponible += ancho[k];
      EXPECT_LE(caracteres + 1, disponible) << ref << " \"" << texto << "\"";
      ++revisadas;
    }
  EXPECT_GT(revisadas, 50);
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
  // The zip library's own English text only after a sentence that says what failed.
  const auto frase = r.mensaje.find("El archivo no es un libro de hoja de cálculo");
  EXPECT_NE(frase, std::string::npos) << r.mensaje;
  EXPECT_GT(r.mensaje.find("(zip: "), frase) << r.mensaje;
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
  EXPECT_NE(r.mensaje.find("sheet1.xml no es XML bien formado (pugixml: "), std::string::npos)
      << r.mensaje;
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

// A report killed while it is written (the program ended by the system or the user): the
// target holds a whole report, old or new, and no temporary file stays beside it. Killed 200
// times at moments spread over the writer's loop.
TEST(LibroReporte, MatadoMientrasSeEscribeNoDejaNadaAlLado) {
  CarpetaTemporal carpeta;
  const auto destino = carpeta.ruta / "r.xlsx";
  // Without a password, so that the loop is mostly writing rather than hashing it.
  const std::string sinClave;
  const auto inicio = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i)
    ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, kCeldas, sinClave).Correcto());
  const auto vuelta = (std::chrono::steady_clock::now() - inicio) / 5;
  std::mt19937 azar(20240555);
  std::uniform_int_distribution<long long> momento(
      0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(vuelta).count());
  for (int i = 0; i < 200; ++i) {
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
      for (;;) EscribirLibroReporte(kPlantilla, destino, kCeldas, sinClave);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(momento(azar)));
    ::kill(hijo, SIGKILL);
    ::waitpid(hijo, nullptr, 0);
  }
  // A writer killed in the instant between naming its file and renaming it leaves that file;
  // every later write takes it away, so at most the last one's is there, until the next report.
  EXPECT_LE(carpeta.Archivos().size(), 2u);
  EXPECT_EQ(CeldasPrimeraHoja(destino).at("E15").valor, "26.85");
  ASSERT_TRUE(EscribirLibroReporte(kPlantilla, destino, kCeldas, sinClave).Correcto());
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
  EXPECT_NE(MensajeSinPrograma("/tmp/x/Caso 1.xlsx", Idioma::Espanol).find("/tmp/x/Caso 1.xlsx"),
            std::string::npos);
}

}  // namespace
}  // namespace velumbra
