// The folders under src/ stand on floors, and an include may only run down a floor: a file
// never includes a file of its own floor's neighbours or of a floor above. Each exception is
// named below with why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <stdlib.h>

namespace velumbra {
namespace {

namespace fs = std::filesystem;

// A room is a top folder under src/, each subsystem's `ui/` a room of its own. Floors run as
// the design orders them: model → database → app → core subsystems → widgets → their ui →
// frame. Within the core subsystems and within their windows the order is the one their
// arrows take: a subsystem that builds on another stands a floor above it.
struct Cuarto {
  std::string_view nombre;
  int piso;
};
constexpr std::array kCuartos = {
    Cuarto{"model", 0},
    Cuarto{"numeric", 0},  // the root search the correlations and the property models share
    Cuarto{"(raíz)", 0},   // version.*
    // The correlations and the property models read model types, never the application
    // context: neural stands below app, hydraulics and properties beside it (on app's floor a
    // sideways include counts as one up).
    Cuarto{"neural", 1},
    Cuarto{"database", 1},
    Cuarto{"hydraulics", 2},  // dispatches to the network correlations
    Cuarto{"properties", 2},
    Cuarto{"app", 2},
    Cuarto{"project", 3},
    Cuarto{"packings", 3},
    Cuarto{"substances", 3},
    Cuarto{"reports", 3},
    Cuarto{"simulation", 4},  // drives hydraulics and properties
    Cuarto{"estimation", 5},  // estimates the driver's component properties
    Cuarto{"widgets", 6},     // the window pieces every subsystem's windows share
    Cuarto{"reports/ui", 7},
    Cuarto{"substances/ui", 7},
    Cuarto{"packings/ui", 7},
    Cuarto{"estimation/ui", 8},  // opens the substance filter window
    Cuarto{"simulation/ui", 9},  // shows reports
    Cuarto{"frame", 10},
    Cuarto{"main.cpp", 11},
};

// Includes that still run up, file by file: "from -> to", each with why. None does now.
struct Permitida {
  std::string_view flecha;
  std::string_view por_que;
};
constexpr std::array<Permitida, 0> kPermitidas{};

std::string CuartoDe(const fs::path& relativa) {
  std::vector<std::string> partes;
  for (const auto& p : relativa) partes.push_back(p.string());
  if (partes.size() == 1) return partes[0] == "main.cpp" ? "main.cpp" : "(raíz)";
  if (partes.size() > 2 && partes[1] == "ui") return partes[0] + "/ui";
  return partes[0];
}

std::optional<int> PisoDe(const std::string& cuarto) {
  for (const auto& c : kCuartos)
    if (c.nombre == cuarto) return c.piso;
  return std::nullopt;
}

struct Lectura {
  std::vector<std::string> flechas_arriba;  // "from -> to", file paths under src/
  std::set<std::string> sin_piso;           // rooms the table does not place
};

// Reads every header and source under `src` and lists the includes that run up. A quoted
// include is looked for beside the file first, then under src/ (the include path); one found
// in neither (generated forms, system headers) is not the project's.
Lectura LeerInclusiones(const fs::path& src) {
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  Lectura lectura;
  std::vector<fs::path> archivos;
  for (const auto& e : fs::recursive_directory_iterator(src))
    if (e.is_regular_file() && (e.path().extension() == ".h" || e.path().extension() == ".cpp"))
      archivos.push_back(e.path());
  std::sort(archivos.begin(), archivos.end());
  for (const auto& archivo : archivos) {
    const fs::path desde = fs::relative(archivo, src);
    const std::string cuarto_desde = CuartoDe(desde);
    std::ifstream entrada(archivo);
    std::string linea;
    while (std::getline(entrada, linea)) {
      std::smatch m;
      if (!std::regex_search(linea, m, kInclude)) continue;
      fs::path hacia;
      for (const fs::path& base : {archivo.parent_path(), src}) {
        if (fs::exists(base / m[1].str())) {
          hacia = fs::relative(fs::weakly_canonical(base / m[1].str()), fs::weakly_canonical(src));
          break;
        }
      }
      if (hacia.empty()) continue;
      const std::string cuarto_hacia = CuartoDe(hacia);
      if (cuarto_hacia == cuarto_desde) continue;
      const auto piso_desde = PisoDe(cuarto_desde);
      const auto piso_hacia = PisoDe(cuarto_hacia);
      if (!piso_desde) lectura.sin_piso.insert(cuarto_desde);
      if (!piso_hacia) lectura.sin_piso.insert(cuarto_hacia);
      if (piso_desde && piso_hacia && *piso_hacia >= *piso_desde)
        lectura.flechas_arriba.push_back(desde.generic_string() + " -> " + hacia.generic_string());
    }
  }
  return lectura;
}

bool EsPermitida(std::string_view flecha) {
  return std::any_of(kPermitidas.begin(), kPermitidas.end(),
                     [&](const auto& p) { return p.flecha == flecha; });
}

TEST(CapasInclusion, NingunaInclusionSubeSalvoLasNombradas) {
  const Lectura lectura = LeerInclusiones(VELUMBRA_CARPETA_SRC);
  for (const auto& cuarto : lectura.sin_piso)
    ADD_FAILURE() << "src/" << cuarto << " stands on no floor: give it one in kCuartos";
  for (const auto& flecha : lectura.flechas_arriba)
    if (!EsPermitida(flecha)) ADD_FAILURE() << "runs up: " << flecha;
  // An exception no include needs any more goes, so the list stays the list of what is left.
  for (const auto& p : kPermitidas)
    if (std::find(lectura.flechas_arriba.begin(), lectura.flechas_arriba.end(), p.flecha) ==
        lectura.flechas_arriba.end())
      ADD_FAILURE() << "allowed but no longer runs up, remove it: " << p.flecha;
}

// The reader on a small tree: an include beside the file, one through the include path,
// a sideways one between neighbours on a floor, one that is not the project's, and a room
// the table does not know.
TEST(CapasInclusion, LeeLasFlechasDeUnArbolPequeno) {
  // A folder of its own: several checkouts may run the suite on one machine at once.
  std::string plantilla = (fs::path(testing::TempDir()) / "capas_XXXXXX").string();
  ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
  const fs::path src = plantilla;
  const auto escribir = [&](const std::string& nombre, const std::string& texto) {
    fs::create_directories((src / nombre).parent_path());
    std::ofstream(src / nombre) << texto;
  };
  escribir("model/a.h", "#include \"b.h\"\n");  // beside: same room
  escribir("model/b.h", "#include \"app/c.h\"\n");
  escribir("app/c.h", "#include \"model/a.h\"\n  #  include \"ui_forma.h\"\n#include <QString>\n");
  escribir("packings/d.cpp", "#include \"substances/e.h\"\n");
  escribir("substances/e.h", "");
  escribir("nuevo/f.h", "#include \"model/a.h\"\n");

  const Lectura lectura = LeerInclusiones(src);
  EXPECT_EQ(lectura.flechas_arriba,
            (std::vector<std::string>{"model/b.h -> app/c.h", "packings/d.cpp -> substances/e.h"}));
  EXPECT_EQ(lectura.sin_piso, (std::set<std::string>{"nuevo"}));
  fs::remove_all(src);
}

}  // namespace
}  // namespace velumbra
