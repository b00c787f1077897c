// Checks of the shipped rows: the schema plus every data/seed_*.sql, loaded in name order
// (as the build loads them) into an in-memory SQLite database.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>

#include "database/minusculas.h"
#include "model/ajustes_iteracion.h"
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace velumbra {
namespace {

namespace fs = std::filesystem;

std::string LeerArchivo(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// One result row: column name -> number, text or null (nullopt for both kinds).
struct Fila {
  std::map<std::string, std::optional<double>> num;
  std::map<std::string, std::optional<std::string>> txt;
  double N(const std::string& c) const { return num.at(c).value(); }
  bool Nulo(const std::string& c) const { return !num.at(c).has_value(); }
  std::string T(const std::string& c) const { return txt.at(c).value_or(""); }
};

class SemillasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const fs::path datos = VELUMBRA_DATA_DIR;
    if (!fs::exists(datos / "schema.sql")) return;  // schema not in this tree yet
    sqlite3_open(":memory:", &db_);
    std::vector<fs::path> archivos{datos / "schema.sql"};
    std::vector<fs::path> semillas;
    for (const auto& e : fs::directory_iterator(datos)) {
      const std::string n = e.path().filename().string();
      if (n.rfind("seed_", 0) == 0 && e.path().extension() == ".sql")
        semillas.push_back(e.path());
    }
    std::sort(semillas.begin(), semillas.end());
    archivos.insert(archivos.end(), semillas.begin(), semillas.end());
    for (const auto& a : archivos) {
      char* error = nullptr;
      if (sqlite3_exec(db_, LeerArchivo(a).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        error_carga_ = a.filename().string() + ": " + (error ? error : "?");
        sqlite3_free(error);
        return;
      }
    }
  }
  static void TearDownTestSuite() {
    sqlite3_close(db_);
    db_ = nullptr;
  }
  void SetUp() override {
    if (!db_) GTEST_SKIP() << "data/schema.sql is not present in this tree";
    ASSERT_TRUE(error_carga_.empty()) << error_carga_;
  }

  static std::vector<Fila> Consulta(const std::string& sql) {
    std::vector<Fila> filas;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << " in " << sql;
      return filas;
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
      Fila f;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const std::string c = sqlite3_column_name(st, i);
        switch (sqlite3_column_type(st, i)) {
          case SQLITE_NULL:
            f.num[c] = std::nullopt;
            f.txt[c] = std::nullopt;
            break;
          case SQLITE_TEXT:
            f.num[c] = std::nullopt;
            f.txt[c] = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
            break;
          default:
            f.num[c] = sqlite3_column_double(st, i);
            f.txt[c] = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        }
      }
      filas.push_back(std::move(f));
    }
    sqlite3_finalize(st);
    return filas;
  }
  static double Escalar(const std::string& sql) {
    const auto filas = Consulta(sql);
    if (filas.empty() || filas[0].num.empty()) return NAN;
    return filas[0].num.begin()->second.value_or(NAN);
  }

  static sqlite3* db_;
  static std::string error_carga_;
};

sqlite3* SemillasTest::db_ = nullptr;
std::string SemillasTest::error_carga_;

TEST_F(SemillasTest, TablasEnviadasLlenasYTablasDeUsuarioVacias) {
  EXPECT_GE(Escalar("select count(*) from Random") + Escalar("select count(*) from Structured"),
            40);
  EXPECT_GE(Escalar("select count(*) from Structured"), 1);
  EXPECT_GE(Escalar("select count(*) from PhysProp"), 40);
  for (const char* t : {"UserRandom", "UserStructured", "UserVendorsType", "UserTypes",
                        "UserPhysProp"})
    EXPECT_EQ(Escalar(std::string("select count(*) from ") + t), 0) << t;
}

// The windows turn list positions into keys, so these keys must run 1..n.
TEST_F(SemillasTest, ClavesSinHuecosDesdeUno) {
  const std::pair<const char*, const char*> claves[] = {
      {"Random", "RandomID"},        {"Structured", "StructID2"}, {"Types", "TypeID"},
      {"Clases", "ClassID"},         {"Generations", "GenerationID"},
      {"Material", "MaterialID"},    {"Vendors", "VendorID"},     {"PhysProp", "CompID"}};
  for (const auto& [tabla, clave] : claves) {
    const auto f = Consulta(std::string("select min(") + clave + ") as lo, max(" + clave +
                            ") as hi, count(*) as n from " + tabla);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].N("lo"), 1) << tabla;
    EXPECT_EQ(f[0].N("hi"), f[0].N("n")) << tabla;
  }
  // A random packing's code is its RandomID and must stay below 1000.
  EXPECT_LT(Escalar("select max(RandomID) from Random"), 1000);
  // The properties display treats class 1 as the random class.
  const auto c = Consulta("select Clase from Clases where ClassID = 1");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].T("Clase"), "Al azar");
  EXPECT_EQ(Escalar("select count(*) from Random where ClassID is not 1"), 0);
  EXPECT_EQ(Escalar("select count(*) from Structured where ClassID = 1"), 0);
}

// The loader looks each name up without a guard: every key a packing carries must resolve.
// A random packing needs all four; a structured one may leave class and generation null.
TEST_F(SemillasTest, ClavesDeBusquedaResuelven) {
  const char* consultas[] = {
      "select Name from Random r where not exists (select 1 from Types t where t.TypeID = "
      "r.TypeID) or not exists (select 1 from Clases c where c.ClassID = r.ClassID) or not "
      "exists (select 1 from Material m where m.MaterialID = r.MaterialID) or not exists "
      "(select 1 from Generations g where g.GenerationID = r.GenerationID)",
      "select Name from Structured s where not exists (select 1 from Types t where t.TypeID = "
      "s.TypeID) or not exists (select 1 from Material m where m.MaterialID = s.MaterialID) or "
      "(s.ClassID is not null and not exists (select 1 from Clases c where c.ClassID = "
      "s.ClassID)) or (s.GenerationID is not null and not exists (select 1 from Generations g "
      "where g.GenerationID = s.GenerationID)) or (s.VendorID is not null and not exists "
      "(select 1 from Vendors v where v.VendorID = s.VendorID))",
      // A link names an existing packing, repeats its type and names an existing vendor.
      "select 'link of ' || v.PackingID as Name from VendorsType v left join Random r on "
      "r.RandomID = v.PackingID where r.RandomID is null or r.TypeID is not v.TypeID or not "
      "exists (select 1 from Vendors w where w.VendorID = v.VendorID)",
  };
  for (const char* sql : consultas)
    for (const auto& f : Consulta(sql)) ADD_FAILURE() << "unresolved key: " << f.T("Name");
  EXPECT_GE(Escalar("select count(*) from VendorsType"), 1);
}

// The Billet-Schultes and Stichlmair models need a and ε of the very row their constants
// were fitted with.
TEST_F(SemillasTest, ConstantesDeModeloTraenAreaYPorosidad) {
  for (const char* tabla : {"Random", "Structured"}) {
    const auto filas = Consulta(
        std::string("select Name, BedArea, VoidFraction from ") + tabla +
        " where coalesce(BSCF1, BSCF2, BSCL1, BSCL2, Stich1, Stich2, Stich3) is not null");
    EXPECT_FALSE(filas.empty()) << tabla;
    for (const auto& f : filas) {
      ASSERT_FALSE(f.Nulo("BedArea")) << f.T("Name");
      ASSERT_FALSE(f.Nulo("VoidFraction")) << f.T("Name");
      EXPECT_GT(f.N("BedArea"), 0) << f.T("Name");
      EXPECT_GT(f.N("VoidFraction"), 0) << f.T("Name");
      EXPECT_LT(f.N("VoidFraction"), 1) << f.T("Name");  // a fraction, not per cent
    }
  }
}

// Rows compared with the primary table, Billet & Schultes (1999), Trans. IChemE 77A,
// 498–504, Tables 2a (random) and 2b (structured): the figures as printed there, and null
// where the paper leaves the cell blank or gives the figure to another packing. Exact: the
// seed copies the printed digits.
TEST_F(SemillasTest, FilasComoEnBilletSchultes1999) {
  const auto ref = Consulta(
      "select RefID from \"References\" where Referencia like 'Billet, R.; Schultes, M.%1999%'");
  ASSERT_EQ(ref.size(), 1u) << "one reference for Billet & Schultes (1999)";
  char codigo[8];
  std::snprintf(codigo, sizeof codigo, "#%02d", static_cast<int>(ref[0].N("RefID")));
  struct Caso {
    const char* tabla;
    const char* nombre;
    const char* columna;
    std::optional<double> impreso;
  };
  const Caso casos[] = {
      // Table 2b lists the four constants under "Mellapak, metal, 250Y" (a 250, ε 0.970);
      // it has no plastic Mellapak 250Y.
      {"Structured", "Mellapak 250Y de metal", "BedArea", 250},
      {"Structured", "Mellapak 250Y de metal", "VoidFraction", 0.970},
      {"Structured", "Mellapak 250Y de metal", "BSCF1", 3.157},
      {"Structured", "Mellapak 250Y de metal", "BSCF2", 2.464},
      {"Structured", "Mellapak 250Y de metal", "BSCL1", 0.292},
      {"Structured", "Mellapak 250Y de metal", "BSCL2", 0.554},
      {"Structured", "Mellapak 250Y de plástico", "BSCF1", std::nullopt},
      {"Structured", "Mellapak 250Y de plástico", "BSCL1", std::nullopt},
      {"Structured", "Mellapak 250Y de plástico", "BSCL2", std::nullopt},
      // Printed under B2-300.
      {"Structured", "Montz-Pak B2-300 de metal", "BedArea", 300},
      {"Structured", "Montz-Pak B2-300 de metal", "BSCL2", 0.482},
      // C_h blank in Table 2b.
      {"Structured", "Ralu-Pak YC-250 de metal", "BSCL2", std::nullopt},
      // The a and ε the constants were fitted with.
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "BedArea", 286.2},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "VoidFraction", 0.758},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "BSCF1", 2.875},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "BSCF2", 2.410},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "BSCL1", 0.628},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "BSCL2", 1.167},
      {"Random", "Anillos Hiflow de cerámica 20 mm (4 stg.)", "Quantity", 121314},
      {"Random", "Anillos Hiflow super de plástico 50 mm (S)", "BSCL2", 0.881},
      // C_P 1.003 is the metal Ralu ring's (a 135, ε 0.965), not a Pall ring's.
      {"Random", "Anillos Pall de metal 38 mm", "BSCL1", std::nullopt},
      {"Random", "Anillos Ralu de metal 38 mm", "BSCL1", 1.003},
      // Element counts N per m³.
      {"Random", "Anillos Ralu de metal 38 mm", "Quantity", 14500},
      {"Random", "Anillos Bialecki de metal 25 mm", "Quantity", 48533},
      {"Random", "Raschig Super-Ring de metal No. 0.3", "Quantity", 180000},
  };
  for (const auto& c : casos) {
    const auto f = Consulta(std::string("select ") + c.columna + " as v, RefID from " + c.tabla +
                            " where Name = '" + c.nombre + "'");
    ASSERT_EQ(f.size(), 1u) << c.nombre;
    const std::string donde = std::string(c.nombre) + " " + c.columna;
    if (!c.impreso) {
      EXPECT_TRUE(f[0].Nulo("v")) << donde << " is blank in the paper";
      continue;
    }
    ASSERT_FALSE(f[0].Nulo("v")) << donde;
    EXPECT_NEAR(f[0].N("v"), *c.impreso, 1e-9 * *c.impreso) << donde;
    EXPECT_NE(f[0].T("RefID").find(codigo), std::string::npos) << donde << " cites " << codigo;
  }
}

// Within a family of random packings (type and material) the area of a size scales as 1/d:
// a·d (a in 1/m, d in m) stays near the family's median. A misplaced digit or another
// source's a beside this source's size stands out. 35 %: above the spread of shape within
// a family (up to 30 % between the Hiflow and Hiflow super rings, 28 % across the CMR
// sizes), below the 90 mm Pall rings' 37–48 %.
TEST_F(SemillasTest, AreaPorTamanoCercaDeSuFamilia) {
  // Outliers that are the value their source prints.
  const std::map<std::string, std::string> conocidos = {
      {"Anillos Pall de metal 90 mm", "Perry 7th ed. Table 14-13: a 92 1/m"},
      {"Anillos Pall de plástico 90 mm", "Perry 7th ed. Table 14-13: a 85 1/m"},
  };
  struct Empaque {
    std::string nombre;
    double ad;
  };
  std::map<std::pair<int, int>, std::vector<Empaque>> familias;
  std::map<std::pair<int, int>, std::set<double>> tamanos;
  for (const auto& f : Consulta("select Name, TypeID, MaterialID, Size1IS, BedArea from Random "
                                "where Size1IS is not null and BedArea is not null")) {
    const std::pair<int, int> clave{static_cast<int>(f.N("TypeID")),
                                    static_cast<int>(f.N("MaterialID"))};
    familias[clave].push_back({f.T("Name"), f.N("BedArea") * f.N("Size1IS") / 1000});
    tamanos[clave].insert(f.N("Size1IS"));
  }
  int comparadas = 0;
  for (const auto& [clave, empaques] : familias) {
    if (tamanos[clave].size() < 3) continue;
    std::vector<double> ad;
    for (const auto& e : empaques) ad.push_back(e.ad);
    std::sort(ad.begin(), ad.end());
    const size_t n = ad.size();
    const double mediana = n % 2 ? ad[n / 2] : (ad[n / 2 - 1] + ad[n / 2]) / 2;
    for (const auto& e : empaques) {
      ++comparadas;
      if (std::abs(e.ad / mediana - 1) <= 0.35) continue;
      std::cout << "a·d outlier: " << e.nombre << " " << e.ad << ", family median " << mediana
                << "\n";
      const auto conocido = conocidos.find(e.nombre);
      if (conocido != conocidos.end())
        std::cout << "  as its source prints it: " << conocido->second << "\n";
      else
        ADD_FAILURE() << e.nombre << ": a·d " << e.ad << " against the family's median " << mediana;
    }
  }
  EXPECT_GE(comparadas, 50);
}

// Stored units: packing factors in 1/ft, sizes in mm, structured geometry in m, Pc in atm,
// Vc in cm³/mol, LiqDen in g/cm³. A value stored in the other unit misses by a factor of
// 3.28, 1000 or 1.01325.
TEST_F(SemillasTest, UnidadesAlmacenadas) {
  struct Caso {
    const char* fuente;
    const char* sql;
    double esperado, tolerancia_rel;
  };
  const Caso casos[] = {
      // Seader & Henley (2006) Table 6.8 print Fp in ft²/ft³; exact digits.
      {"Seader & Henley Table 6.8, metal Pall 25 mm Fp 56 1/ft",
       "select WetPF from Random where Name = 'Anillos Pall de metal 25 mm'", 56, 1e-9},
      {"Seader & Henley Table 6.8, ceramic Raschig 25 mm Fp 179 1/ft",
       "select WetPF from Random where Name = 'Anillos Raschig de cerámica 25 mm'", 179, 1e-9},
      // Perry 7th ed. Table 14-13: 59 1/m = 18 1/ft (rounded to a whole number).
      {"Perry Table 14-13, IMTP 50: Fp 59 1/m", "select WetPF from Random where Name = "
       "'IMTP (Intalox metálico) de metal 50 mm'", 59 / 3.280839895, 0.02},
      {"nominal size 25 mm", "select Size1IS from Random where Name = "
       "'Anillos Pall de metal 25 mm'", 25, 1e-9},
      // Fair & Bravo (1990): corrugation side of Mellapak 250Y 17.1 mm.
      {"Fair & Bravo 1990, Mellapak 250Y side 17.1 mm",
       "select CorrSide from Structured where Name = 'Mellapak 250Y de metal'", 0.0171, 1e-9},
      // IAPWS-95 critical point: 22.064 MPa, ρc 322 kg/m³ (M 18.015268 g/mol).
      {"IAPWS-95 Pc 22.064 MPa", "select Pc * 101325 from PhysProp where Formula = 'H2O'",
       22.064e6, 1e-5},
      {"IAPWS-95 Vc = M/ρc", "select Vc from PhysProp where Formula = 'H2O'",
       18.015268 / 322 * 1000, 1e-3},
      // IAPWS-95: saturated liquid water at 298.15 K, 997.0 kg/m³; 0.1 % covers the
      // smoothing equation the stored value comes from.
      {"IAPWS-95 ρ(298.15 K) 997.0 kg/m³", "select LiqDen from PhysProp where Formula = "
       "'H2O' and TRef = 298.15", 0.99700, 1e-3},
  };
  for (const auto& c : casos) {
    const double v = Escalar(c.sql);
    EXPECT_NEAR(v, c.esperado, std::abs(c.esperado) * c.tolerancia_rel) << c.fuente;
  }
}

// Ranges a value in its stored unit must fall in; the same value in the neighbouring unit
// (m for mm, m³/kmol for cm³/mol, kg/m³ for g/cm³, per cent for a fraction) falls outside.
TEST_F(SemillasTest, ValoresDentroDeSusRangosFisicos) {
  struct Rango {
    const char* tabla;
    const char* nombre;
    const char* columna;
    double minimo, maximo;
  };
  const Rango rangos[] = {
      {"Random", "Name", "Size1IS", 3, 150},        // mm
      {"Random", "Name", "BedArea", 20, 1000},      // 1/m
      {"Random", "Name", "VoidFraction", 0.3, 1},   // fraction
      {"Random", "Name", "WetPF", 5, 2000},         // 1/ft
      {"Random", "Name", "DryPF", 5, 2000},         // 1/ft
      {"Structured", "Name", "BedArea", 20, 1000},
      {"Structured", "Name", "VoidFraction", 0.5, 1},
      {"Structured", "Name", "CorrSide", 0.001, 0.1},     // m
      {"Structured", "Name", "CrimpHeight", 0.001, 0.1},  // m
      {"Structured", "Name", "CorrBase", 0.001, 0.1},     // m
      {"Structured", "Name", "CorrAngle", 30, 90},        // degrees from the horizontal
      {"PhysProp", "Nombre", "MoleW", 2, 200},            // kg/kmol
      {"PhysProp", "Nombre", "Pc", 1, 300},               // atm
      {"PhysProp", "Nombre", "Vc", 40, 600},              // cm³/mol
      {"PhysProp", "Nombre", "Zc", 0.15, 0.35},
      {"PhysProp", "Nombre", "LiqDen", 0.05, 2},          // g/cm³
      {"PhysProp", "Nombre", "VFueller", 2, 200},
  };
  for (const auto& r : rangos)
    for (const auto& f : Consulta(std::string("select ") + r.nombre + " as Name, " +
                                  r.columna + " as v from " + r.tabla + " where " +
                                  r.columna + " is not null")) {
      EXPECT_GE(f.N("v"), r.minimo) << r.tabla << "." << r.columna << " of " << f.T("Name");
      EXPECT_LE(f.N("v"), r.maximo) << r.tabla << "." << r.columna << " of " << f.T("Name");
    }
  // Temperatures in K in their natural order; an Antoine range is a range of the liquid, so
  // it ends at the critical point at the latest.
  for (const auto& f :
       Consulta("select Nombre as Name from PhysProp where not (BoilingP < Tc and TRef <= Tc and "
                "coalesce(FreezeP, 0) < Tc and (AntoineA is null or (TMN < TMX and TMX <= Tc)))"))
    ADD_FAILURE() << "temperatures out of order: " << f.T("Name");
}

// Reference lists: groups of "#" and a two-digit key, each naming a row of References.
TEST_F(SemillasTest, ListasDeReferenciasResuelven) {
  const std::regex formato("(#[0-9]{2})+");
  std::vector<Fila> filas = Consulta("select Name, RefID from Random");
  for (auto& f : Consulta("select Name, RefID from Structured")) filas.push_back(f);
  for (auto& f : Consulta("select Nombre as Name, RefID from PhysProp")) filas.push_back(f);
  ASSERT_FALSE(filas.empty());
  for (const auto& f : filas) {
    const std::string lista = f.T("RefID");
    ASSERT_TRUE(std::regex_match(lista, formato)) << f.T("Name") << ": '" << lista << "'";
    for (size_t i = 0; i < lista.size(); i += 3) {
      const std::string codigo = lista.substr(i + 1, 2);
      EXPECT_EQ(Escalar("select count(*) from \"References\" where RefID = " +
                        std::to_string(std::stoi(codigo))),
                1)
          << f.T("Name") << " cites " << codigo;
      EXPECT_NE(codigo, "47") << f.T("Name") << ": 47 is for packings the user enters";
    }
  }
  // Every packing the user stores cites 47.
  const auto r47 = Consulta("select Referencia from \"References\" where RefID = 47");
  ASSERT_EQ(r47.size(), 1u);
  EXPECT_NE(r47[0].T("Referencia").find("usuario"), std::string::npos);
  // Citations name the literature, not a web address.
  EXPECT_EQ(Escalar("select count(*) from \"References\" where Referencia like '%http%' or "
                    "Referencia like '%www.%' or Referencia is null or Referencia = ''"),
            0);
}

// ln P[mmHg] = A − B/(T + C) at the normal boiling point gives one atmosphere.
TEST_F(SemillasTest, AntoineDaUnaAtmosferaEnElPuntoDeEbullicion) {
  struct Excepcion {
    double temperatura;  // K; 0 = the row's BoilingP
    double presion;      // mmHg
    double tolerancia_rel;
    const char* motivo;
  };
  const std::map<std::string, Excepcion> excepciones = {
      // Poling's set reaches 760 mmHg at 20.27 K, the boiling point of equilibrium
      // (para-rich) hydrogen; the row holds normal hydrogen's 20.369 K: +3 %.
      {"Hidrógeno", {0, 760, 0.07, "para/ortho hydrogen"}},
      // Poling's helium set gives 714.7 mmHg at 4.224 K (−6 %).
      {"Helio", {0, 760, 0.07, "Poling's helium set"}},
      // Landolt-Börnstein's set gives 734.7 mmHg at the CRC boiling point (−3.3 %); its own
      // 760 mmHg point is 444.55 K.
      {"Monoetanolamina", {0, 760, 0.07, "Tb and vapour-pressure data disagree"}},
      // CO2 sublimes at 1 atm; its constants hold for the liquid. Checked at the triple
      // point of Span & Wagner (1996), J. Phys. Chem. Ref. Data 25, 1509: 216.592 K,
      // 0.51795 MPa = 3884.9 mmHg.
      {"Dióxido de carbono", {216.592, 0.51795e6 / 133.322368, 0.02, "triple point"}},
  };
  const auto filas = Consulta(
      "select Nombre, AntoineA, AntoineB, AntoineC, BoilingP from PhysProp where AntoineA "
      "is not null");
  EXPECT_GE(filas.size(), 40u);
  for (const auto& f : filas) {
    double t = f.N("BoilingP"), p = 760, tol = 0.02;  // 2 %: the sets' own fit scatter
    if (auto e = excepciones.find(f.T("Nombre")); e != excepciones.end()) {
      if (e->second.temperatura > 0) t = e->second.temperatura;
      p = e->second.presion;
      tol = e->second.tolerancia_rel;
    }
    const double calc = std::exp(f.N("AntoineA") - f.N("AntoineB") / (t + f.N("AntoineC")));
    EXPECT_NEAR(calc, p, p * tol) << f.T("Nombre") << " at " << t << " K";
  }
}

// Pitzer's definition, ω = −log10(Psat(0.7·Tc)/Pc) − 1, with the row's own Tc and Pc. An ω
// that came with another source's critical point contradicts the row's vapour pressure.
double FactorAcentrico(double psat_0_7tc, double pc) { return -std::log10(psat_0_7tc / pc) - 1; }

// A published vapour-pressure equation, P in Pa, T in K. Perry's Chemical Engineers'
// Handbook, 8th ed. (2008), Table 2-8 (DIPPR equation 101, valid from the triple point to
// Tc): ln P = C1 + C2/T + C3 ln T + C4 T^C5. ChemSep (Kooijman & Taylor) equation 10:
// ln P = C1 − C2/(T + C3).
struct EcuacionPresionVapor {
  enum Forma { kDippr101, kChemSep10 } forma;
  std::array<double, 5> c;
  double Presion(double t) const {
    if (forma == kChemSep10) return std::exp(c[0] - c[1] / (t + c[2]));
    return std::exp(c[0] + c[1] / t + c[2] * std::log(t) + c[3] * std::pow(t, c[4]));
  }
};

TEST_F(SemillasTest, FactorAcentricoCoherenteConLaPresionDeVapor) {
  // Rows whose Antoine range does not reach 0.7·Tc are checked against a published
  // equation that holds up to the critical point. 0.015 in ω is 3.5 % in the pressure at
  // 0.7·Tc, about the spread of the published equations there (propylene, styrene and SO2
  // differ from their reference-equation ω by 0.009–0.011).
  using E = EcuacionPresionVapor;
  const std::map<std::string, E> publicadas = {
      {"Nitrógeno", {E::kDippr101, {58.282, -1084.1, -8.3144, 0.044127, 1}}},
      {"Oxígeno", {E::kDippr101, {51.245, -1200.2, -6.4361, 0.028405, 1}}},
      {"Argón", {E::kDippr101, {42.127, -1093.1, -4.1425, 5.7254e-05, 2}}},
      {"Monóxido de carbono", {E::kDippr101, {45.698, -1076.6, -4.8814, 7.5673e-05, 2}}},
      {"Sulfuro de hidrógeno", {E::kDippr101, {85.584, -3839.9, -11.199, 0.018848, 1}}},
      {"Dióxido de azufre", {E::kDippr101, {47.365, -4084.5, -3.6469, 1.799e-17, 6}}},
      {"Amoníaco", {E::kDippr101, {90.483, -4669.7, -11.607, 0.017194, 1}}},
      {"Cloro", {E::kDippr101, {71.334, -3855, -8.5171, 0.012378, 1}}},
      {"Cloruro de hidrógeno", {E::kDippr101, {104.27, -3731.2, -15.047, 0.03134, 1}}},
      {"Metano", {E::kDippr101, {39.205, -1324.4, -3.4366, 3.1019e-05, 2}}},
      {"Etano", {E::kDippr101, {51.857, -2598.7, -5.1283, 1.4913e-05, 2}}},
      {"Propano", {E::kDippr101, {59.078, -3492.6, -6.0669, 1.0919e-05, 2}}},
      {"Etileno", {E::kDippr101, {53.963, -2443, -5.5643, 1.9079e-05, 2}}},
      {"Propileno", {E::kDippr101, {43.905, -3097.8, -3.4425, 9.9989e-17, 6}}},
      {"Benceno", {E::kDippr101, {83.107, -6486.2, -9.2194, 6.9844e-06, 2}}},
      {"Estireno", {E::kDippr101, {105.93, -8685.9, -12.42, 7.5583e-06, 2}}},
      {"Cloroformo", {E::kDippr101, {146.43, -7792.3, -20.614, 0.024578, 1}}},
      {"Tetracloruro de carbono", {E::kDippr101, {78.441, -6128.1, -8.5766, 6.8465e-06, 2}}},
      {"Diclorometano", {E::kDippr101, {101.6, -6541.6, -12.247, 1.2311e-05, 2}}},
      {"Monoetanolamina", {E::kChemSep10, {23.09274, 4319.625, -69.95024, 0, 0}}},
  };
  const auto filas = Consulta(
      "select Nombre, Tc, Pc, AcentricF, AntoineA, AntoineB, AntoineC, TMN, TMX from PhysProp "
      "where AntoineA is not null");
  EXPECT_GE(filas.size(), 40u);
  for (const auto& f : filas) {
    const std::string nombre = f.T("Nombre");
    const double t = 0.7 * f.N("Tc"), pc = f.N("Pc") * 101325.0;  // atm -> Pa
    const double tmn = f.N("TMN"), tmx = f.N("TMX");
    const double fuera = std::max({tmn - t, t - tmx, 0.0});
    if (fuera <= 0.1 * (tmx - tmn)) {
      // The row's own Antoine constants, at most 10 % of their range beyond it. 0.03: the
      // extrapolation error of a three-constant equation near the end of its range.
      const double p = std::exp(f.N("AntoineA") - f.N("AntoineB") / (t + f.N("AntoineC"))) *
                       133.322368;  // mmHg -> Pa
      EXPECT_NEAR(f.N("AcentricF"), FactorAcentrico(p, pc), 0.03)
          << nombre << ": Antoine at 0.7·Tc = " << t << " K";
      continue;
    }
    const auto e = publicadas.find(nombre);
    if (e == publicadas.end()) {
      ADD_FAILURE() << nombre << ": Antoine range " << tmn << "-" << tmx
                    << " K misses 0.7·Tc = " << t
                    << " K; add a published vapour-pressure equation to this check";
      continue;
    }
    const char* fuente = e->second.forma == E::kDippr101 ? "Perry Table 2-8" : "ChemSep eq. 10";
    EXPECT_NEAR(f.N("AcentricF"), FactorAcentrico(e->second.Presion(t), pc), 0.015)
        << nombre << ": " << fuente << " at 0.7·Tc = " << t << " K";
  }
}

// Zc published with the critical constants agrees with Pc·Vc/(R·Tc).
TEST_F(SemillasTest, ZcCoherenteConPcVcTc) {
  constexpr double R = 8.314462618;  // J/(mol·K), CODATA 2018
  const auto filas = Consulta(
      "select Nombre, Tc, Pc, Vc, Zc from PhysProp where Zc is not null");
  EXPECT_GE(filas.size(), 40u);
  for (const auto& f : filas) {
    const double z = f.N("Pc") * 101325.0 * f.N("Vc") * 1e-6 / (R * f.N("Tc"));
    // 5 %: the uncertainty of measured critical volumes.
    EXPECT_NEAR(z, f.N("Zc"), 0.05 * f.N("Zc")) << f.T("Nombre");
  }
}

// log10 μ[cP] = LVB·(1/T − 1/LVC).
TEST_F(SemillasTest, ViscosidadLiquidaDelAgua) {
  const auto f = Consulta("select LVB, LVC from PhysProp where Formula = 'H2O'");
  ASSERT_EQ(f.size(), 1u);
  const double t = 298.15;
  const double mu = std::pow(10.0, f[0].N("LVB") * (1 / t - 1 / f[0].N("LVC")));
  // Huber et al. (2009), J. Phys. Chem. Ref. Data 38, 101 (IAPWS 2008): 0.8900 mPa·s at
  // 298.15 K, 0.1 MPa. 5 %: the stored pair is a two-constant fit over 273-373 K.
  EXPECT_NEAR(mu, 0.89, 0.89 * 0.05);
  // Every stored pair falls with temperature.
  EXPECT_EQ(Escalar("select count(*) from PhysProp where LVB is not null and (LVB <= 0 or "
                    "LVC <= 0 or LVC is null)"),
            0);
}

}  // namespace
// The help index lists its entries in alphabetical order, as a reader looks them up: accents
// and case do not count.
TEST(AyudaIndice, EntradasEnOrdenAlfabetico) {
  std::ifstream archivo(std::filesystem::path(VELUMBRA_DATA_DIR) / "ayuda" / "indice.html");
  ASSERT_TRUE(archivo);
  const std::string html((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
  std::vector<std::string> entradas;
  for (std::size_t fin = html.find("</a></li>"); fin != std::string::npos;
       fin = html.find("</a></li>", fin + 1))
    entradas.push_back(Plegado(html.substr(html.rfind('>', fin) + 1, fin - html.rfind('>', fin) - 1)));
  ASSERT_GE(entradas.size(), 10u);
  for (std::size_t i = 1; i < entradas.size(); ++i)
    EXPECT_LT(entradas[i - 1], entradas[i]) << i;
}

// The options dialog's help page says beside the number of steps what a run says where the
// settings' differences reach zero or below, in the same words, for both values and schemes.
TEST(AyudaOpciones, DiceLoQueDiceLaCorridaDeLosPasos) {
  std::ifstream archivo(std::filesystem::path(VELUMBRA_DATA_DIR) / "ayuda" / "opciones.html");
  ASSERT_TRUE(archivo);
  const std::string html((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
  const std::string frase = TextoDiferenciasHastaCero("1 o 2", "\"Regresivas\" o \"Centradas\"");
  EXPECT_NE(html.find(frase + "."), std::string::npos) << frase;
}

}  // namespace velumbra
