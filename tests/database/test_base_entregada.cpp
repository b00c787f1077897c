#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "base_vacia.h"
#include "database/base_prueba.h"
#include "database/revision_base.h"
#include "hydraulics/calcular_caida_presion.h"
#include "hydraulics/calcular_retencion.h"
#include "hydraulics/contexto_prueba.h"
#include "hydraulics/entradas_hidraulicas.h"
#include "hydraulics/punto_prueba.h"
#include "model/avisos_correlacion.h"
#include "packings/arbol_empaques.h"
#include "packings/imagen_empaque.h"
#include "packings/lista_empaques.h"
#include "packings/tablas_empaques.h"
#include "substances/cargar_componentes.h"
#include "substances/tablas_sustancias.h"

namespace velumbra {
namespace {

// The database the build ships, copied so that the test never holds the real file.
class BaseEntregada : public ::testing::Test {
 protected:
  void SetUp() override {
    carpeta_ = prueba::CarpetaTemporal();
    const auto copia = carpeta_ / "Deziz97.MDB";
    std::filesystem::copy_file(VELUMBRA_BASE_ENTREGADA, copia);
    auto apertura = AbrirBaseDatos(copia);
    ASSERT_EQ(apertura.resultado, ResultadoApertura::kAbierta) << apertura.error.descripcion;
    base_ = std::move(apertura.base);
  }
  void TearDown() override {
    base_.reset();
    std::filesystem::remove_all(carpeta_);
  }
  std::filesystem::path carpeta_;
  std::unique_ptr<BaseDatos> base_;
};

bool Finito(const Variante& v) {
  auto x = v.Numero();
  return !x || std::isfinite(*x);
}

// The shipped file passes the start-up check: sound pages and every table the program reads.
TEST_F(BaseEntregada, PasaLaRevisionDeInicio) {
  EXPECT_EQ(RevisarBaseDatos(*base_, ColumnasDeLosCargadores()), std::nullopt);
}

// Every shipped packing loads whole: each lookup key has its row, and no slot is left
// without value.
TEST_F(BaseEntregada, CadaEmpaqueCarga) {
  for (int16_t tipo : {kEmpaqueAleatorio, kEmpaqueEstructurado}) {
    const std::array<bool, 3> original{true, true, true};
    auto filas = base_->AbrirRecordset(std::string("select ") + CampoClaveEmpaque(tipo) + " from " +
                                       TablaEmpaques(tipo, original));
    ASSERT_TRUE(filas);
    for (Recordset& rs = filas.valor(); !rs.Fin(); rs.MoveNext()) {
      const int codigo = CodificarEmpaque(
          tipo, static_cast<int32_t>(*rs.Campo(CampoClaveEmpaque(tipo)).valor().Numero()));
      DatosEmpaque r;
      auto error = CargarEmpaquePorCodigo(*base_, codigo, original, r);
      ASSERT_FALSE(error) << "code " << codigo << ": " << error->descripcion;
      for (int i = 0; i < kRanurasEmpaque; ++i) {
        EXPECT_FALSE(r[i].EsVacio()) << "code " << codigo << " slot " << i;
        EXPECT_TRUE(Finito(r[i])) << "code " << codigo << " slot " << i;
      }
    }
  }
}

// In the explorer every type node lists packings, every shipped packing is listed under its
// material, and the packings whose maker the gathered data names (30 random, 30 structured)
// are listed under that maker.
TEST_F(BaseEntregada, ExploradorListaCadaEmpaque) {
  auto arbol = GenerarArbolEmpaques(*base_, FamiliaEmpaques::Entregada);
  ASSERT_TRUE(arbol);
  std::set<int> porGrupo[2][3];
  for (std::size_t r = 0; r < arbol.valor().raices.size(); ++r) {
    const NodoEmpaques& raiz = arbol.valor().raices[r];
    for (std::size_t g = 0; g < raiz.hijos.size(); ++g)
      for (const NodoEmpaques& elemento : raiz.hijos[g].hijos)
        for (const NodoEmpaques& tipo : elemento.hijos) {
          auto lista =
              LlenarListaEmpaques(*base_, ConsultaDeNodo(tipo, FamiliaEmpaques::Entregada), '.');
          ASSERT_TRUE(lista);
          EXPECT_FALSE(lista.valor().filas.empty())
              << raiz.texto << " > " << raiz.hijos[g].texto << " > " << elemento.texto << " > "
              << tipo.texto;
          for (const auto& fila : lista.valor().filas) porGrupo[r][g].insert(fila.codigo);
        }
  }
  auto cuenta = [this](const char* sql) {
    auto rs = base_->AbrirRecordset(sql);
    return rs ? static_cast<std::size_t>(*rs.valor().Campo("n").valor().Numero()) : 0u;
  };
  const std::size_t azar = cuenta("select count(*) as n from Random");
  const std::size_t estructurados = cuenta("select count(*) as n from Structured");
  EXPECT_EQ(porGrupo[0][0].size(), azar);
  EXPECT_EQ(porGrupo[1][0].size(), estructurados);
  // By generation: those that have one.
  EXPECT_EQ(porGrupo[0][2].size(),
            cuenta("select count(*) as n from Random where GenerationID is not null"));
  EXPECT_EQ(porGrupo[1][2].size(),
            cuenta("select count(*) as n from Structured where GenerationID is not null"));
  EXPECT_EQ(porGrupo[0][1].size(), 30u);
  EXPECT_EQ(porGrupo[1][1].size(), 30u);
}

// Every shipped packing names a picture of its kind, and the build has drawn it beside the
// program.
TEST_F(BaseEntregada, CadaEmpaqueTieneSuImagen) {
  const auto imagenes = std::filesystem::path(VELUMBRA_BASE_ENTREGADA).parent_path().parent_path() /
                        "Support" / "img";
  for (const char* tabla : {"Random", "Structured"}) {
    auto filas = base_->AbrirRecordset(std::string("select Name, ImageID from ") + tabla);
    ASSERT_TRUE(filas);
    for (Recordset& rs = filas.valor(); !rs.Fin(); rs.MoveNext()) {
      const Variante imagen = rs.Campo("ImageID").valor();
      const std::string nombre = rs.Campo("Name").valor().Texto();
      ASSERT_TRUE(imagen.EsTexto()) << nombre;
      EXPECT_TRUE(BuscarImagenEmpaque(imagenes, imagen.Texto()))
          << nombre << ": " << imagen.Texto();
    }
  }
}

// The packing a structured row's name gives, loaded as the program loads it.
DatosEmpaque CargarEstructurado(BaseDatos& base, const std::string& nombre) {
  DatosEmpaque r;
  auto fila =
      base.AbrirRecordset("select StructID2 from Structured where Name = ?", {Variante(nombre)});
  EXPECT_TRUE(fila && !fila.valor().Fin()) << nombre;
  if (!fila || fila.valor().Fin()) return r;
  const auto id = static_cast<int32_t>(*fila.valor().Campo("StructID2").valor().Numero());
  auto error = CargarEmpaquePorCodigo(base, CodificarEmpaque(kEmpaqueEstructurado, id),
                                      {true, true, true}, r);
  EXPECT_FALSE(error) << nombre << ": " << error->descripcion;
  return r;
}

// Metal Mellapak 250Y carries the Billet-Schultes constants of Billet & Schultes (1999),
// Table 2b, and the Billet-Schultes pressure drop and holdup work with them; the plastic
// row has none and reports the missing constant. Air and water at 1.5 m/s and
// 10 m³/(m² h) in a 1 m column, below loading: the bounds only say that a number of the
// right order came out (the correlations' values are checked in the hydraulics tests).
TEST_F(BaseEntregada, BilletSchultesDelMellapak250Y) {
  constexpr double D = 1.0, A = 3.14159265358979 / 4, uG = 1.5, uL = 10.0 / 3600;
  constexpr double rhoG = 1.2, rhoL = 998, muG = 1.8e-5, muL = 1.0e-3, sigmaL = 0.072;
  struct Caso {
    const char* nombre;
    bool tiene_constantes;
  };
  for (const Caso& c :
       {Caso{"Mellapak 250Y de metal", true}, Caso{"Mellapak 250Y de plástico", false}}) {
    prueba::ContextoPrueba p;
    p.contexto.caso.Empaque = CargarEstructurado(*base_, c.nombre);
    p.contexto.caso.DiametroCalculo = D;
    p.contexto.caso.AreaTransversal = A;
    const DatosEmpaque& r = p.contexto.caso.Empaque;
    const double dp = prueba::CaidaPresionDelCaso(p.contexto, uG * rhoG * A, uL * rhoL * A, rhoG,
                                                  rhoL, rhoL, muL, muG, 1.01325, kDpBilletSchultes);
    const double h =
        prueba::RetencionDelCaso(p.contexto, uL, uG, rhoL, rhoG, muL, muG, muL, sigmaL, kRetBillet);
    if (!c.tiene_constantes) {
      for (int ranura : {kEmpBSCF1, kEmpBSCF2, kEmpBSCL1, kEmpBSCL2})
        EXPECT_TRUE(r[ranura].EsNulo()) << c.nombre << " slot " << ranura;
      EXPECT_EQ(dp, -1.0) << c.nombre;
      EXPECT_EQ(h, -1.0) << c.nombre;
      // One notice from each correlation, each naming its result and its entry.
      EXPECT_EQ(p.Mensajes(),
                (std::vector<std::string>{
                    prueba::FaltaDe(kResultadoCaidaPresion, "Billet-Schultes", kAvisoBilletPresion),
                    prueba::FaltaDe(kResultadoRetencion, "Billet", kAvisoBilletPresion)}));
      continue;
    }
    EXPECT_EQ(r[kEmpBSCF1].Numero(), 3.157);
    EXPECT_EQ(r[kEmpBSCF2].Numero(), 2.464);
    EXPECT_EQ(r[kEmpBSCL1].Numero(), 0.292);
    EXPECT_EQ(r[kEmpBSCL2].Numero(), 0.554);
    EXPECT_GT(dp * 1000, 0.5) << "mbar/m";
    EXPECT_LT(dp * 1000, 5.0) << "mbar/m";
    EXPECT_GT(h, 0.01);
    EXPECT_LT(h, 0.1);
    EXPECT_TRUE(p.SinAvisos()) << c.nombre;
  }
}

// Every shipped substance loads, with a name.
TEST_F(BaseEntregada, CadaSustanciaCarga) {
  auto lista = ListarSustancias(*base_, TablaSustancia::Original);
  ASSERT_TRUE(lista);
  std::vector<int32_t> ids;
  for (Recordset& rs = lista.valor(); !rs.Fin(); rs.MoveNext())
    ids.push_back(static_cast<int32_t>(*rs.Campo("CompID").valor().Numero()));
  PropComponentes tabla;
  std::vector<Recordset> registros;
  auto error = CargarComponentes(ids, tabla, registros, *base_, {true, true, true});
  ASSERT_FALSE(error) << error->descripcion;
  for (const FilaComponente& fila : tabla) {
    EXPECT_TRUE(fila[kCompNombre].EsTexto());
    for (const Variante& v : fila) EXPECT_TRUE(Finito(v)) << fila[kCompNombre].Texto();
  }
}

}  // namespace
}  // namespace velumbra
