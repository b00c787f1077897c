// The report as another spreadsheet program reads it: LibreOffice, without a display,
// converts the written workbook to CSV and to flat ODS, and the values must stand at the
// cell map's addresses. Each test runs one conversion with a profile of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "caso_reporte.h"
#include "libro_prueba.h"
#include "programa_externo.h"
#include "reports/celdas_hoja.h"
#include "reports/numeros_reporte.h"
#include "reports/reporte_hoja.h"
#include "simulation/catalogo_correlaciones.h"

namespace velumbra {
namespace {

using prueba::CarpetaTemporal;

const std::filesystem::path kPlantilla = VELUMBRA_PLANTILLA;

std::string Leer(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs soffice headless to convert `archivo` into the folder; the converted file. Each
// attempt starts LibreOffice on a fresh profile of its own, in the C locale whatever the
// suite runs under, so the CSV's numbers are written with the point. A start that fails, as
// one did now and then beside a parallel suite, is tried once more; the first attempt's log
// is kept in the test's output.
std::filesystem::path Convertir(const std::filesystem::path& archivo, const std::string& filtro,
                                const std::string& extension) {
  const auto carpeta = archivo.parent_path();
  auto salida = archivo;
  salida.replace_extension(extension);
  std::string registros;
  for (int intento = 1; intento <= 2; ++intento) {
    const auto perfil = carpeta / ("perfil" + std::to_string(intento));
    const auto registro = carpeta / ("soffice" + std::to_string(intento) + ".log");
    const std::vector<std::string> orden = {"timeout",
                                            "300",
                                            "soffice",
                                            "-env:UserInstallation=file://" + perfil.string(),
                                            "--headless",
                                            "--norestore",
                                            "--nolockcheck",
                                            "--convert-to",
                                            filtro,
                                            "--outdir",
                                            carpeta.string(),
                                            archivo.string()};
    const int r = prueba::EjecutarPrograma(orden, registro, prueba::kEntornoC);
    for (const auto& a : orden) registros += a + " ";
    registros += "-> " + std::to_string(r) + "\n" + Leer(registro);
    if (r == 0 && std::filesystem::exists(salida) && std::filesystem::file_size(salida) > 0) {
      if (intento > 1) std::cout << "soffice failed once:\n" << registros;
      return salida;
    }
    std::error_code ec;
    std::filesystem::remove(salida, ec);
  }
  // timeout exits 127 when it finds no soffice: scripts/packages.txt installs it.
  ADD_FAILURE() << "soffice did not convert " << archivo << "\n" << registros;
  return salida;
}

// Comma-separated fields with '"' quoting, one record per line.
std::map<std::string, std::string> LeerCsv(const std::string& texto) {
  std::map<std::string, std::string> celdas;
  int fila = 1, columna = 1;
  std::string campo;
  bool comillas = false;
  auto cerrar = [&] {
    if (!campo.empty()) celdas[DireccionCelda(fila, columna)] = campo;
    campo.clear();
  };
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (comillas) {
      if (c == '"' && i + 1 < texto.size() && texto[i + 1] == '"')
        campo += '"', ++i;
      else if (c == '"')
        comillas = false;
      else
        campo += c;
    } else if (c == '"') {
      comillas = true;
    } else if (c == ',') {
      cerrar();
      ++columna;
    } else if (c == '\n') {
      cerrar();
      ++fila;
      columna = 1;
    } else if (c != '\r') {
      campo += c;
    }
  }
  cerrar();
  return celdas;
}

struct CeldaOds {
  std::string tipo, valor, texto;
};

std::string TextoDe(pugi::xml_node n) {
  std::string t;
  for (auto h : n.children()) t += h.type() == pugi::node_pcdata ? h.value() : TextoDe(h);
  return t;
}

// The cells of the first table of a flat ODS document, and whether it is protected.
std::map<std::string, CeldaOds> LeerOds(const pugi::xml_document& d, bool& protegida) {
  std::map<std::string, CeldaOds> celdas;
  const auto tabla = d.select_node("//table:table").node();
  protegida = std::string(tabla.attribute("table:protected").value()) == "true";
  int fila = 1;
  for (auto r : tabla.children("table:table-row")) {
    const int filas = std::max(1, r.attribute("table:number-rows-repeated").as_int());
    int columna = 1;
    for (auto c : r.children()) {
      const int columnas = std::max(1, c.attribute("table:number-columns-repeated").as_int());
      std::string texto;
      for (auto p : c.children("text:p")) texto += TextoDe(p);
      // Equal neighbours come as one repeated cell; the trailing empty ones repeat by the
      // thousand and are left out.
      if (std::string(c.name()) == "table:table-cell" && columnas < 100 && filas < 100)
        for (int i = 0; i < filas; ++i)
          for (int j = 0; j < columnas; ++j)
            celdas[DireccionCelda(fila + i, columna + j)] = {
                c.attribute("office:value-type").value(), c.attribute("office:value").value(),
                texto};
      columna += columnas;
    }
    fila += filas;
  }
  return celdas;
}

class ReporteEnLibreOffice : public ::testing::Test, protected prueba::CasoReporte {
 protected:
  void SetUp() override {
    LlenarCorrida();
    caso.DescProyecto = "Absorbedor";
    caso.DescCaso = "Caso 1";
    caso.Empaque[kEmpNombre] = Variante("Pall Ring metal 25 mm");
    caso.Empaque[kEmpTamano] = Variante(0.025f);
    caso.Empaque[kEmpArea] = Variante(223.5);
    caso.Empaque[kEmpPorosidad] = Variante::Null();
    caso.ResVelCarga = -1;
    unidades.UnidadActual[kCatTemperatura] = 3;  // °C
    unidades.UnidadActual[kCatViscosidad] = 1;   // cP
    InicializarCorrelaciones(catalogo);
    celdas = CeldasReporteHoja(
        {caso, unidades, catalogo, defecto, IndicesCorrelacion{0, 1, 0, 0, 0, 0}, '.', caso.DescFecha});
    archivo = carpeta.ruta / "reporte.xlsx";
    const auto r = EscribirLibroReporte(kPlantilla, archivo, celdas, "clave de prueba");
    ASSERT_TRUE(r.Correcto()) << r.mensaje;
  }
  Catalogo catalogo;
  std::array<int16_t, kNumFilasCatalogo + 1> defecto{};
  std::vector<CeldaHoja> celdas;
  CarpetaTemporal carpeta;
  std::filesystem::path archivo;
};

TEST_F(ReporteEnLibreOffice, CsvConLosValoresDelMapa) {
  // Field separator ",", quote '"', UTF-8, numbers as stored rather than as shown.
  const auto csv = LeerCsv(Leer(Convertir(
      archivo, "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false", ".csv")));
  ASSERT_FALSE(csv.empty());
  int numeros = 0;
  for (const auto& c : celdas) {
    const std::string d = DireccionCelda(c.fila, c.columna);
    const auto i = csv.find(d);
    if (c.valor.EsNumero()) {
      ASSERT_NE(i, csv.end()) << d;
      // The very float the report wrote.
      EXPECT_EQ(std::strtof(i->second.c_str(), nullptr), c.valor.Numero()) << d << " " << i->second;
      ++numeros;
    } else if (c.valor.Texto().empty()) {
      EXPECT_EQ(i, csv.end()) << d;
    } else {
      ASSERT_NE(i, csv.end()) << d;
      EXPECT_EQ(i->second, c.valor.Texto()) << d;
    }
  }
  EXPECT_GT(numeros, 40);
  EXPECT_EQ(csv.at("E15"), "26.85");
  EXPECT_EQ(csv.at("E42"), "Error");  // the loading result failed
  EXPECT_EQ(csv.at("J43"), "80.00%");
  EXPECT_EQ(csv.at("J32"), "0.025");
  EXPECT_EQ(csv.at("G2"), "Absorbedor/Caso 1");
  // The template's own captions are there too.
  EXPECT_EQ(csv.at("B15"), "Temperatura");
  EXPECT_EQ(csv.at("E13"), "ENTRADAS");
}

TEST_F(ReporteEnLibreOffice, OdsConNumerosYHojaProtegida) {
  const auto ods = Convertir(archivo, "fods", ".fods");
  pugi::xml_document d;
  ASSERT_TRUE(d.load_file(ods.c_str()));
  bool protegida = false;
  const auto tabla = LeerOds(d, protegida);
  EXPECT_TRUE(protegida);
  for (const auto& c : celdas) {
    const std::string dir = DireccionCelda(c.fila, c.columna);
    if (!c.valor.EsNumero()) continue;
    ASSERT_TRUE(tabla.count(dir)) << dir;
    EXPECT_EQ(tabla.at(dir).tipo, "float") << dir;
    EXPECT_EQ(std::strtof(tabla.at(dir).valor.c_str(), nullptr), c.valor.Numero()) << dir;
    // Shown with its number format as the pages show it (whatever separator the program's
    // locale gives).
    std::string mostrado = tabla.at(dir).texto;
    std::replace(mostrado.begin(), mostrado.end(), ',', '.');
    EXPECT_EQ(mostrado, TextoSieteCifras(c.valor.Numero(), '.')) << dir;
  }
  EXPECT_EQ(tabla.at("E42").tipo, "string");
}

}  // namespace
}  // namespace velumbra
