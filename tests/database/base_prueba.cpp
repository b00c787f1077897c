#include "database/base_prueba.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velumbra::prueba {

std::filesystem::path CarpetaTemporal() {
  static std::atomic<int> contador{0};
  auto carpeta = std::filesystem::temp_directory_path() /
                 ("velumbra_bd_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  return carpeta;
}

namespace {

// Closes the fixture's connection, then removes its folder.
void CerrarYBorrar(std::unique_ptr<BaseDatos>& base, const std::filesystem::path& carpeta) {
  base.reset();
  std::error_code ec;
  std::filesystem::remove_all(carpeta, ec);
}

}  // namespace

BasePrueba::BasePrueba(const std::string& filas, bool conEsquema)
    : carpeta_(CarpetaTemporal()), ruta_(carpeta_ / "prueba.MDB") {
  std::string sql;
  if (conEsquema) {
    std::ifstream esquema(VELUMBRA_ESQUEMA_SQL);
    std::ostringstream s;
    s << esquema.rdbuf();
    sql = s.str();
    if (sql.empty()) throw std::runtime_error("no schema at " VELUMBRA_ESQUEMA_SQL);
  }
  sql += filas;

  sqlite3* db = nullptr;
  sqlite3_open(ruta_.c_str(), &db);
  char* mensaje = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &mensaje);
  const std::string error = mensaje ? mensaje : "";
  sqlite3_free(mensaje);
  sqlite3_close(db);
  if (rc != SQLITE_OK) throw std::runtime_error("fixture SQL: " + error);

  auto apertura = AbrirBaseDatos(ruta_);
  if (apertura.resultado != ResultadoApertura::kAbierta)
    throw std::runtime_error("fixture open: " + apertura.error.descripcion);
  base_ = std::move(apertura.base);
}

BasePrueba::~BasePrueba() { CerrarYBorrar(base_, carpeta_); }

CopiaBase::CopiaBase(const std::filesystem::path& original) : carpeta_(CarpetaTemporal()) {
  const auto copia = carpeta_ / original.filename();
  std::filesystem::copy_file(original, copia);
  auto apertura = AbrirBaseDatos(copia);
  if (apertura.resultado != ResultadoApertura::kAbierta) {
    CerrarYBorrar(base_, carpeta_);
    throw std::runtime_error("copy open: " + apertura.error.descripcion);
  }
  base_ = std::move(apertura.base);
}

CopiaBase::~CopiaBase() { CerrarYBorrar(base_, carpeta_); }

// Made-up packings: the numbers only have to be told apart, not be real.
const char* const kFilasEmpaques = R"sql(
INSERT INTO Types (TypeID, Type) VALUES (1, 'Anillos Pall'), (2, 'Mellapak');
INSERT INTO UserTypes (Type) VALUES ('Mi anillo');
INSERT INTO Material (MaterialID, Material) VALUES (1, 'Metal'), (2, 'Plástico');
INSERT INTO Clases (ClassID, Clase) VALUES (1, 'Anillos'), (2, 'Láminas');
INSERT INTO Generations (GenerationID, Generation) VALUES (1, 'Segunda'), (2, 'Tercera');

INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS,
  BedArea, VoidFraction, Size2IS, Weight, Quantity, Sphericity, Size1En, Size2En, WetPF,
  DryPF, BSCF1, BSCF2, BSCL1, BSCL2, RefID, Notes, ImageID, Stich1, Stich2, Stich3)
VALUES (1, 'Pall 25 mm metal', 1, 1, 1, 2, 25, 223.5, 0.954, 2, 393, 53900, 0.85,
  '1 in', '0.024 in', 56, 71, 2.627, 2.725, 0.957, 0.739, '#12#47', 'nota', 'A0012',
  1.5, 7.0, 3.0);
-- Null sizes and a null class and generation.
INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS, Size2IS)
VALUES (2, 'Sin clase', 1, NULL, 2, NULL, NULL, NULL);
-- A material key without its row.
INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS)
VALUES (3, 'Material perdido', 1, 1, 99, 1, 50);

INSERT INTO Structured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID, VendorID,
  Size, BedArea, VoidFraction, Thickness, Weight, CorrAngle, CrimpHeight, CorrSide, CorrBase,
  WetPF, DryPF, BSCF1, BSCF2, BSCL1, BSCL2, RefID, Notes, ImageID, C5, Stich1, Stich2,
  Stich3, RangFmin, RangFmax, Dequiv, RangCmin, RangCmax)
VALUES (7, 'Mellapak 250Y', 2, NULL, 1, NULL, 3, 0.1, 250, 0.98, 0.0002, 200, 45, 0.012,
  0.017, 0.024, 20, NULL, 3.157, 2.464, 0.554, 0.292, '#03#47', NULL, 'B0007', 0.06, NULL,
  NULL, NULL, 2.0, 9.0, 0.5, 1.0, 8.0);

-- The user family: same codes, other names.
INSERT INTO UserRandom (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS)
VALUES (1, 'Anillo de usuario', 10001, 1, 2, 1, 38);
INSERT INTO UserStructured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID, Size)
VALUES (7, 'Estructurado de usuario', 2, 2, 2, 2, 0.2);
)sql";

const char* const kFilasSustancias = R"sql(
INSERT INTO PhysProp (CompID, Nombre, Formula, MoleW, Tc, Pc, Vc, Zc, AcentricF, DPM,
  FreezeP, BoilingP, TRef, LiqDen, StdHF, StdEF, HVBPN, AntoineA, AntoineB, AntoineC, TMN,
  TMX, HarlacherA, HarlacherB, HarlacherC, HarlacherD, LVB, LVC, VHA, VHB, VHC, VHD, Kappa,
  Q, VFueller, WilkePhi, Tipo1, Tipo2)
VALUES (1, 'Agua', 'H2O', 18.015, 647.3, 1, 100, 0.229, 0.344, 1.8, 273.2, 373.2, 277,
  0.998, -241.8, -228.6, 40.66, 18.3036, 3816.44, -46.13, 284, 441, 1, 2, 3, 4, 658.25,
  283.16, 32.243, 0.001924, 1.055e-5, -3.596e-9, 0.076, 0, 13.1, 2.6, 1, NULL);
INSERT INTO PhysProp (CompID, Nombre, Formula, MoleW, Pc, Vc, LiqDen, Tipo1, Tipo2)
VALUES (2, 'Aire', NULL, 28.95, NULL, NULL, NULL, 2, NULL),
       (3, 'O''Brien ácido', 'X', 100, 10, 50, 1.1, 3, 1),
       (4, '50% solución', 'Y', 100, 10, 50, 1.1, 4, NULL),
       (5, '50 solución', 'Z', 100, 10, 50, 1.1, 4, NULL),
       (6, 'a_b', 'W', 100, 10, 50, 1.1, 5, NULL),
       (7, 'axb', 'V', 100, 10, 50, 1.1, 5, 3);
INSERT INTO UserPhysProp (CompID, Nombre, Formula, MoleW, Pc, Vc, LiqDen)
VALUES (1, 'Sustancia de usuario', 'U', 50, 2, 200, 0.5);
)sql";

}  // namespace velumbra::prueba
