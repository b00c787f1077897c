#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "database/base_datos.h"
#include "database/base_prueba.h"
#include "database/minusculas.h"
#include "database/valor_sqlite.h"
#include "local_c.h"

namespace velumbra {
namespace {

using prueba::BasePrueba;

// Runs the opener in a process of its own, under `como` (a command that runs it as another
// user) when given, and returns its exit code.
int AbrirEnOtroProceso(const std::filesystem::path& ruta, const std::string& como = "") {
  const std::string orden = como + " '" + VELUMBRA_ABRIR_BASE_PRUEBA + "' '" + ruta.string() +
                            "' 2>/dev/null";
  const int estado = std::system(orden.c_str());
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(AbrirBaseDatos, ArchivoInexistenteFallaYNoSeCrea) {
  const auto carpeta = prueba::CarpetaTemporal();
  const auto ruta = RutaBaseDatos(carpeta);
  EXPECT_EQ(ruta, carpeta / "Support" / "Deziz97.MDB");

  auto apertura = AbrirBaseDatosAplicacion(carpeta);
  EXPECT_EQ(apertura.resultado, ResultadoApertura::kNoEncontrada);
  EXPECT_EQ(apertura.error.numero, kErrArchivoNoEncontrado);
  EXPECT_EQ(apertura.base, nullptr);
  EXPECT_FALSE(std::filesystem::exists(ruta));
  EXPECT_FALSE(std::filesystem::exists(carpeta / "Support"));
  std::filesystem::remove_all(carpeta);
}

// The program names its file Deziz97.MDB; a copy made under another case is still found,
// the exact name first, then the first spelling in name order. A folder is no file.
TEST(AbrirBaseDatos, ElArchivoSeEncuentraConCualquierMayuscula) {
  struct Caso {
    std::vector<const char*> archivos;
    std::vector<const char*> carpetas;
    const char* esperado;
  };
  const Caso casos[] = {
      {{}, {}, "Deziz97.MDB"},
      {{"Deziz97.mdb"}, {}, "Deziz97.mdb"},
      {{"DEZIZ97.MDB", "deziz97.mdb"}, {}, "DEZIZ97.MDB"},
      {{"deziz97.mdb", "Deziz97.MDB"}, {}, "Deziz97.MDB"},
      {{"Deziz97.mdb.bak", "Deziz97.md"}, {}, "Deziz97.MDB"},
      {{"deziz97.mdb"}, {"Deziz97.mDb"}, "deziz97.mdb"},
  };
  for (const Caso& c : casos) {
    const auto carpeta = prueba::CarpetaTemporal();
    std::filesystem::create_directories(carpeta / "Support");
    for (const char* a : c.archivos) std::ofstream(carpeta / "Support" / a) << "x";
    for (const char* d : c.carpetas) std::filesystem::create_directory(carpeta / "Support" / d);
    EXPECT_EQ(RutaBaseDatos(carpeta), carpeta / "Support" / c.esperado) << c.esperado;
    std::filesystem::remove_all(carpeta);
  }
  // No Support folder at all.
  const auto vacia = prueba::CarpetaTemporal();
  EXPECT_EQ(RutaBaseDatos(vacia), vacia / "Support" / "Deziz97.MDB");
  std::filesystem::remove_all(vacia);
}

// Names the program matches without regard to case (the database file, a field of a row, a
// declared column type) match alike on a Turkish desktop, where the C library's tolower
// leaves "I" alone and its toupper leaves "i" alone.
TEST(AbrirBaseDatos, NombresSinMayusculasBajoUnLocalTurco) {
  prueba::LocalC local(prueba::kLocalTurco);
  ASSERT_TRUE(local.Activo()) << local.Falta();

  for (const char* archivo : {"DEZIZ97.MDB", "deziz97.mdb", "DeZiZ97.mDb"}) {
    const auto carpeta = prueba::CarpetaTemporal();
    std::filesystem::create_directories(carpeta / "Support");
    std::ofstream(carpeta / "Support" / archivo) << "x";
    EXPECT_EQ(RutaBaseDatos(carpeta), carpeta / "Support" / archivo) << archivo;
    std::filesystem::remove_all(carpeta);
  }

  BasePrueba bd(prueba::kFilasSustancias);
  auto rs = bd.base().AbrirRecordset("select CompID, Nombre from PhysProp where CompID = 1");
  ASSERT_TRUE(rs);
  for (const char* campo : {"CompID", "COMPID", "compid", "NOMBRE"})
    EXPECT_TRUE(rs.valor().Campo(campo)) << campo;

  const struct {
    const char* declarado;
    TipoDeclarado tipo;
  } tipos[] = {{"integer", TipoDeclarado::kEntero32},
               {"Single", TipoDeclarado::kFlotante32},
               {"smallint", TipoDeclarado::kEntero16},
               {"INTEGER", TipoDeclarado::kEntero32}};
  for (const auto& t : tipos) EXPECT_EQ(ClasificarTipo(t.declarado), t.tipo) << t.declarado;
}

TEST(AbrirBaseDatos, ArchivoQueNoEsBaseDatosEsOtroError) {
  const auto carpeta = prueba::CarpetaTemporal();
  std::ofstream(carpeta / "x.MDB") << "esto no es una base de datos, solo texto de relleno......."
                                      "...............................................";
  auto apertura = AbrirBaseDatos(carpeta / "x.MDB");
  EXPECT_EQ(apertura.resultado, ResultadoApertura::kError);
  // The engine's words after a sentence of the program's.
  EXPECT_EQ(apertura.error.descripcion,
            "No se pudo abrir la base de datos: file is not a database");
  // A folder in place of the file is another error, not "not found".
  EXPECT_EQ(AbrirBaseDatos(carpeta).resultado, ResultadoApertura::kError);
  std::filesystem::remove_all(carpeta);
}

TEST(AbrirBaseDatos, SegundaAperturaFallaMientrasLaPrimeraSigueAbierta) {
  BasePrueba bd;
  // Another connection of this process, and another process.
  auto segunda = AbrirBaseDatos(bd.ruta());
  EXPECT_EQ(segunda.resultado, ResultadoApertura::kEnUso);
  EXPECT_EQ(segunda.error.numero, kErrArchivoEnUso);
  EXPECT_EQ(AbrirEnOtroProceso(bd.ruta()), 2);

  // The held connection still works, and the file is free once it closes.
  EXPECT_TRUE(bd.base().AbrirRecordset("select * from Types"));
  bd.Cerrar();
  EXPECT_EQ(AbrirEnOtroProceso(bd.ruta()), 0);
  EXPECT_EQ(AbrirBaseDatos(bd.ruta()).resultado, ResultadoApertura::kAbierta);
}

// A database that can only be read opens read-only, and the one-instance rule still holds:
// the lock needs no write permission. Root may write any file, so the file's own reader is
// `nobody` (setpriv); as another user the file's mode alone makes it read-only.
TEST(AbrirBaseDatos, ArchivoDeSoloLecturaSeAbreSoloParaLeerYUnaSolaVez) {
  BasePrueba bd(prueba::kFilasSustancias);
  bd.Cerrar();
  std::filesystem::permissions(bd.ruta().parent_path(), std::filesystem::perms(0755));
  std::filesystem::permissions(bd.ruta(), std::filesystem::perms(0444));
  const std::string como = ::geteuid() == 0 ? "setpriv --reuid=nobody --regid=nogroup --clear-groups" : "";
  if (::geteuid() == 0 && std::system("setpriv --reuid=nobody --regid=nogroup --clear-groups true") != 0)
    GTEST_SKIP() << "setpriv cannot run a process as nobody here";
  const auto antes = std::filesystem::last_write_time(bd.ruta());
  EXPECT_EQ(AbrirEnOtroProceso(bd.ruta(), como), 5);

  // Held read-only here: another process is kept out, whatever its rights.
  OpcionesApertura soloLectura;
  soloLectura.soloLectura = true;
  auto primera = AbrirBaseDatos(bd.ruta(), soloLectura);
  ASSERT_EQ(primera.resultado, ResultadoApertura::kAbierta) << primera.error.descripcion;
  EXPECT_TRUE(primera.base->SoloLectura());
  EXPECT_EQ(AbrirEnOtroProceso(bd.ruta(), como), 2);
  EXPECT_EQ(AbrirEnOtroProceso(bd.ruta()), 2);
  EXPECT_EQ(AbrirBaseDatos(bd.ruta(), soloLectura).resultado, ResultadoApertura::kEnUso);

  // A write says, in Spanish first, that the database is read-only; nothing is stored.
  auto fila = primera.base->AgregarFila("UserPhysProp", {{"Nombre", Variante("Nueva")}});
  ASSERT_FALSE(fila);
  EXPECT_EQ(fila.error().numero, kErrSoloLectura);
  EXPECT_EQ(fila.error().descripcion,
            "La base de datos es de solo lectura; no se ha guardado nada. "
            "(attempt to write a readonly database)");
  auto n = primera.base->AbrirRecordset("select count(*) as n from UserPhysProp");
  ASSERT_TRUE(n);
  EXPECT_EQ(n.valor().Campo("n").valor().Numero(), 1.0);
  primera.base.reset();
  EXPECT_EQ(std::filesystem::last_write_time(bd.ruta()), antes);
  std::filesystem::permissions(bd.ruta(), std::filesystem::perms(0644));
}

// An empty file is refused as empty and stays empty: the engine would have made it a new
// database.
TEST(AbrirBaseDatos, ArchivoVacioSeRechazaSinEscribirlo) {
  const auto carpeta = prueba::CarpetaTemporal();
  std::ofstream(carpeta / "vacia.MDB").flush();
  auto apertura = AbrirBaseDatos(carpeta / "vacia.MDB");
  EXPECT_EQ(apertura.resultado, ResultadoApertura::kError);
  EXPECT_NE(apertura.error.descripcion.find("La base de datos está vacía (0 bytes)"),
            std::string::npos)
      << apertura.error.descripcion;
  EXPECT_EQ(std::filesystem::file_size(carpeta / "vacia.MDB"), 0u);
  std::filesystem::remove_all(carpeta);
}

TEST(Recordset, CamposPorNombreConElTipoDeclarado) {
  BasePrueba bd(R"sql(
    CREATE TABLE T (I16 SMALLINT, I32 INTEGER, F32 REAL, F64 DOUBLE, Tx TEXT, Libre);
    INSERT INTO T VALUES (12, 70000, 0.5, 0.1, 'hola', 3);
    INSERT INTO T VALUES (NULL, NULL, NULL, NULL, NULL, NULL);
    INSERT INTO T VALUES (2.5, '41', 1, 2, 3, 'x');
  )sql",
                false);
  auto rs = bd.base().AbrirRecordset("select * from T");
  ASSERT_TRUE(rs);
  Recordset& r = rs.valor();
  ASSERT_EQ(r.NumeroFilas(), 3u);

  struct Caso {
    const char* campo;
    Variante fila1, fila2, fila3;
  };
  const Caso casos[] = {
      {"I16", Variante(int16_t{12}), Variante::Null(), Variante(int16_t{2})},  // 2.5 → even
      {"I32", Variante(int32_t{70000}), Variante::Null(), Variante(int32_t{41})},
      {"F32", Variante(0.5f), Variante::Null(), Variante(1.0f)},
      {"F64", Variante(0.1), Variante::Null(), Variante(2.0)},
      {"Tx", Variante("hola"), Variante::Null(), Variante("3")},
      {"libre", Variante(int32_t{3}), Variante::Null(), Variante("x")},  // names ignore case
  };
  for (const Variante Caso::*fila : {&Caso::fila1, &Caso::fila2, &Caso::fila3}) {
    for (const Caso& c : casos) {
      auto v = r.Campo(c.campo);
      ASSERT_TRUE(v) << c.campo;
      EXPECT_EQ(v.valor(), c.*fila) << c.campo << " row of the case table";
    }
    r.MoveNext();
  }

  // Past the last row: no current row, and an unknown field is its own error.
  EXPECT_TRUE(r.Fin());
  EXPECT_EQ(r.Campo("I16").error().numero, kErrSinRegistroActual);
  EXPECT_EQ(r.Campo("NoExiste").error().numero, kErrCampoNoEncontrado);
  EXPECT_FALSE(r.MoveFirst());
  EXPECT_EQ(r.Campo("I16").valor(), Variante(int16_t{12}));

  auto vacio = bd.base().AbrirRecordset("select * from T where I32 = ?", {Variante(int32_t{-1})});
  ASSERT_TRUE(vacio);
  EXPECT_TRUE(vacio.valor().Fin());
  EXPECT_EQ(vacio.valor().MoveFirst()->numero, kErrSinRegistroActual);
}

TEST(Recordset, ValoresExternosSoloComoParametros) {
  BasePrueba bd(prueba::kFilasSustancias);
  BaseDatos& b = bd.base();
  // A quote in a bound value is just a character.
  auto rs =
      b.AbrirRecordset("select CompID from PhysProp where Nombre = ?", {Variante("O'Brien ácido")});
  ASSERT_TRUE(rs);
  ASSERT_FALSE(rs.valor().Fin());
  EXPECT_EQ(rs.valor().Campo("CompID").valor(), Variante(int32_t{3}));

  // A second statement after the first is refused, and so is a wrong number of values.
  EXPECT_FALSE(b.AbrirRecordset("select * from PhysProp; delete from PhysProp"));
  EXPECT_FALSE(b.AbrirRecordset("select * from PhysProp where CompID = ?"));
  EXPECT_TRUE(b.Ejecutar("select * from NoHay"));  // holds the error
  EXPECT_EQ(b.AbrirRecordset("select * from PhysProp").valor().NumeroFilas(), 7u);
}

// Prepared statements are kept and reused: many different texts, and appends between
// them, still give the right rows.
TEST(Recordset, MuchasConsultasDistintasSeguidas) {
  BasePrueba bd(prueba::kFilasSustancias);
  BaseDatos& b = bd.base();
  for (int i = 0; i < 300; ++i) {
    auto rs = b.AbrirRecordset("select ? + " + std::to_string(i) + " as x", {Variante(int32_t{1})});
    ASSERT_TRUE(rs) << i;
    EXPECT_EQ(rs.valor().Campo("x").valor(), Variante(int32_t{i + 1}));
    if (i % 50 == 0) {
      ASSERT_TRUE(b.AgregarFila("UserPhysProp", {{"Nombre", Variante("n")}}));
    }
  }
  EXPECT_EQ(b.AbrirRecordset("select * from UserPhysProp").valor().NumeroFilas(), 7u);
}

TEST(AgregarFila, DevuelveLaFilaConSuClaveNueva) {
  BasePrueba bd(prueba::kFilasSustancias);
  BaseDatos& b = bd.base();
  auto nueva = b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Nueva")},
                                              {"Pc", Variante("12.5")},  // typed text converts
                                              {"Tipo1", Variante(3.0)}});
  ASSERT_TRUE(nueva) << nueva.error().descripcion;
  EXPECT_EQ(nueva.valor().Campo("CompID").valor(), Variante(int32_t{2}));
  EXPECT_EQ(nueva.valor().Campo("Pc").valor(), Variante(12.5));
  EXPECT_EQ(nueva.valor().Campo("Tipo1").valor(), Variante(int16_t{3}));
  EXPECT_TRUE(nueva.valor().Campo("Kappa").valor().EsNulo());

  auto otra = b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Otra")}});
  ASSERT_TRUE(otra);
  EXPECT_EQ(otra.valor().Campo("CompID").valor(), Variante(int32_t{3}));
}

TEST(AgregarFila, ValorQueElCampoNoAdmiteNoGuardaNada) {
  BasePrueba bd(prueba::kFilasSustancias);
  BaseDatos& b = bd.base();
  struct Caso {
    const char* campo;
    Variante valor;
    int error;
  };
  const Caso casos[] = {
      {"Pc", Variante("abc"), kErrConversion},
      {"Pc", Variante(""), kErrConversion},
      {"Tipo1", Variante(40000.0), kErrConversion},  // beyond 16 bits
      {"NoExiste", Variante(1.0), kErrCampoNoEncontrado},
      {"Nombre\" from x --", Variante(1.0), kErrCampoNoEncontrado},
  };
  for (const Caso& c : casos) {
    auto r = b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Mala")}, {c.campo, c.valor}});
    ASSERT_FALSE(r) << c.campo;
    EXPECT_EQ(r.error().numero, c.error) << c.campo;
  }
  EXPECT_FALSE(b.AgregarFila("UserPhysProp; drop table PhysProp", {}));
  // Nombre may not be null.
  EXPECT_FALSE(b.AgregarFila("UserPhysProp", {{"Pc", Variante(1.0)}}));
  EXPECT_EQ(b.AbrirRecordset("select * from UserPhysProp").valor().NumeroFilas(), 1u);
}

TEST(Transaccion, SinConfirmarSeDeshace) {
  BasePrueba bd(prueba::kFilasSustancias);
  BaseDatos& b = bd.base();
  auto filas = [&] { return b.AbrirRecordset("select * from UserPhysProp").valor().NumeroFilas(); };
  {
    Transaccion t(b);
    ASSERT_FALSE(t.Inicio());
    ASSERT_TRUE(b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Temporal")}}));
    EXPECT_EQ(filas(), 2u);
  }
  EXPECT_EQ(filas(), 1u);
  {
    Transaccion t(b);
    ASSERT_TRUE(b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Firme")}}));
    EXPECT_FALSE(t.Confirmar());
  }
  EXPECT_EQ(filas(), 2u);

  ASSERT_FALSE(b.IniciarTransaccion());
  ASSERT_TRUE(b.AgregarFila("UserPhysProp", {{"Nombre", Variante("Deshecha")}}));
  ASSERT_FALSE(b.DeshacerTransaccion());
  EXPECT_EQ(filas(), 2u);
}

// The folded form a name search compares: lower case without accents; letters without a plain
// form, other scripts and broken UTF-8 unchanged.
TEST(Plegado, SinMayusculasNiAcentos) {
  const std::pair<const char*, const char*> casos[] = {
      {"Éter dietílico", "eter dietilico"}, {"ÁCIDO ACÉTICO", "acido acetico"},
      {"Ñandú Pingüino", "nandu pinguino"}, {"Çà ÿ Ý Ø", "ca y y o"},
      {"Æ þ ×", "æ þ ×"},                  {"α-Pineno", "α-pineno"},
      {"a\xC3", "a\xC3"},                 {"", ""},
  };
  for (const auto& [texto, plegado] : casos) EXPECT_EQ(Plegado(texto), plegado) << texto;
}

}  // namespace
}  // namespace velumbra
