#include <gtest/gtest.h>

#include <cmath>

#include "database/base_prueba.h"
#include "database/cargar_componentes.h"
#include "database/revision_base.h"
#include "packings/tablas_empaques.h"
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
TEST_F(BaseEntregada, PasaLaRevisionDeInicio) { EXPECT_EQ(RevisarBaseDatos(*base_), std::nullopt); }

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

// Every shipped substance loads, with a name.
TEST_F(BaseEntregada, CadaSustanciaCarga) {
  auto lista = ListarSustancias(*base_, {true, true, true});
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
