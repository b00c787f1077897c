#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base_vacia.h"
#include "database/apertura_base.h"
#include "database/apertura_exclusiva.h"

namespace velumbra {
namespace {

using Estado = ResultadoAbrirBase::Estado;

// An engine that answers from a script, the last answer repeated, and records the paths.
// Its failures carry number 3001 and its own words.
struct MotorGuion {
  std::vector<Estado> respuestas;
  std::vector<std::string> rutas;
  ResultadoAbrirBase operator()(const std::string& ruta) {
    const size_t i = std::min(rutas.size(), respuestas.size() - 1);
    rutas.push_back(ruta);
    if (respuestas[i] == Estado::Abierta) return {Estado::Abierta, 0, {}};
    return {respuestas[i], 3001, "detalle del motor"};
  }
};

ConexionInicio Conectar(MotorGuion& motor) {
  return ConectarBaseDatos([&motor](const std::string& r) { return motor(r); }, "/opt/velumbra");
}

TEST(ConectarBaseDatos, ArchivoAusenteCincoIntentosYElMensajeNombraLaCarpeta) {
  MotorGuion motor{{Estado::NoEncontrada}, {}};
  const ConexionInicio c = Conectar(motor);
  EXPECT_EQ(c.estado, Estado::NoEncontrada);
  EXPECT_EQ(c.intentos, 5);
  ASSERT_EQ(motor.rutas.size(), 5u);
  EXPECT_EQ(motor.rutas.front(), "/opt/velumbra/Support/Deziz97.MDB");
  EXPECT_EQ(c.numero, 3024);
  // The file named as the program looks for it.
  EXPECT_EQ(c.mensaje,
            "Imposible conectarse a base de datos\n"
            "Verifique que el archivo Deziz97.MDB se encuentra en\n"
            "la ubicación: /opt/velumbra/Support");
}

TEST(ConectarBaseDatos, SoloElArchivoAusenteSeReintenta) {
  struct Caso {
    std::vector<Estado> respuestas;
    Estado final;
    int intentos;
    int numero;             // of the error reported; 0 when open
    const char* enMensaje;  // a part the message must hold; "" when no message
  };
  const Caso casos[] = {
      {{Estado::NoEncontrada, Estado::NoEncontrada, Estado::Abierta}, Estado::Abierta, 3, 0, ""},
      {{Estado::NoEncontrada, Estado::NoEncontrada, Estado::NoEncontrada, Estado::NoEncontrada,
        Estado::Abierta},
       Estado::Abierta,
       5,
       0,
       ""},
      {{Estado::Abierta}, Estado::Abierta, 1, 0, ""},
      {{Estado::EnUso}, Estado::EnUso, 1, 3045, "otra instancia de Velumbra"},
      {{Estado::NoEncontrada, Estado::EnUso}, Estado::EnUso, 2, 3045, "/opt/velumbra/Support"},
      {{Estado::Error}, Estado::Error, 1, 3001, "detalle del motor"},
  };
  for (const auto& caso : casos) {
    MotorGuion motor{caso.respuestas, {}};
    const ConexionInicio c = Conectar(motor);
    EXPECT_EQ(c.estado, caso.final) << caso.intentos;
    EXPECT_EQ(c.intentos, caso.intentos);
    EXPECT_EQ(c.numero, caso.numero) << caso.intentos;
    if (*caso.enMensaje == '\0')
      EXPECT_TRUE(c.mensaje.empty()) << c.mensaje;
    else
      EXPECT_NE(c.mensaje.find(caso.enMensaje), std::string::npos) << c.mensaje;
  }
}

class AperturaExclusivaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string plantilla = (std::filesystem::temp_directory_path() / "velumbra-XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    dir = plantilla;
    archivo = (dir / "Deziz97.MDB").string();
    CrearBaseVacia(archivo);
    original = Contenido();
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Contenido() const {
    std::ifstream f(archivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  std::filesystem::path dir;
  std::string archivo;
  std::string original;
};

TEST_F(AperturaExclusivaTest, UnaSegundaInstanciaQuedaFueraSinTocarElArchivo) {
  auto primera = std::make_unique<AperturaExclusiva>(ColumnasDeLosCargadores());
  EXPECT_EQ(primera->Abrir(archivo).estado, Estado::Abierta);
  AperturaExclusiva segunda(ColumnasDeLosCargadores());
  EXPECT_EQ(segunda.Abrir(archivo).estado, Estado::EnUso);
  EXPECT_EQ(Contenido(), original);
  primera.reset();  // the first instance ends
  EXPECT_EQ(segunda.Abrir(archivo).estado, Estado::Abierta);
}

// Another program holding a write lock keeps start-up out as another instance would, and
// the file is left as it was.
TEST_F(AperturaExclusivaTest, OtroProgramaConElArchivoBloqueado) {
  sqlite3* otro = nullptr;
  ASSERT_EQ(sqlite3_open_v2(archivo.c_str(), &otro, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(otro, "begin exclusive", nullptr, nullptr, nullptr), SQLITE_OK);
  AperturaExclusiva base(ColumnasDeLosCargadores());
  const ResultadoAbrirBase r = base.Abrir(archivo);
  EXPECT_EQ(r.estado, Estado::EnUso) << r.detalle;
  EXPECT_EQ(r.numero, 3045);
  sqlite3_exec(otro, "rollback", nullptr, nullptr, nullptr);
  sqlite3_close(otro);
  EXPECT_EQ(Contenido(), original);
  EXPECT_EQ(base.Abrir(archivo).estado, Estado::Abierta);
}

// A program that died in the middle of a write leaves its journal beside the file: start-up
// plays it back (the engine's recovery) and opens the file as it was before that write.
TEST_F(AperturaExclusivaTest, EscrituraInterrumpidaSeRecuperaAlAbrir) {
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(archivo.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A tiny cache sends changed pages to the file before the commit that never comes.
    sqlite3_exec(db, "pragma cache_size = 1; begin", nullptr, nullptr, nullptr);
    for (int i = 0; i < 2000; ++i)
      sqlite3_exec(db, "insert into UserPhysProp (Nombre) values (printf('%.200c', 'x'))", nullptr,
                   nullptr, nullptr);
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(std::filesystem::exists(archivo + "-journal"));
  ASSERT_NE(Contenido(), original);

  AperturaExclusiva base(ColumnasDeLosCargadores());
  const ResultadoAbrirBase r = base.Abrir(archivo);
  ASSERT_EQ(r.estado, Estado::Abierta) << r.detalle;
  EXPECT_FALSE(std::filesystem::exists(archivo + "-journal"));
  auto filas = base.Tomar()->AbrirRecordset("select count(*) as n from UserPhysProp");
  ASSERT_TRUE(filas);
  EXPECT_EQ(filas.valor().Campo("n").valor().Numero(), 0.0);
}

TEST_F(AperturaExclusivaTest, AusenteODirectorio) {
  AperturaExclusiva base(ColumnasDeLosCargadores());
  EXPECT_EQ(base.Abrir((dir / "otra.MDB").string()).estado, Estado::NoEncontrada);
  EXPECT_EQ(base.Abrir((dir / "Support" / "Deziz97.MDB").string()).estado, Estado::NoEncontrada);
  // A folder with the file's name is not a missing file: retrying would not help.
  std::filesystem::create_directory(dir / "carpeta.MDB");
  EXPECT_EQ(base.Abrir((dir / "carpeta.MDB").string()).estado, Estado::Error);
  EXPECT_FALSE(std::filesystem::exists(dir / "otra.MDB"));  // never created
}

}  // namespace
}  // namespace velumbra
