#include "substances/tablas_sustancias.h"

#include "database/minusculas.h"

namespace velumbra {

const char* NombreTabla(TablaSustancia tabla) {
  return tabla == TablaSustancia::Original ? "PhysProp" : "UserPhysProp";
}

TablaSustancia TablaDelInterruptor(const std::array<bool, 3>& usarBaseOriginal) {
  return usarBaseOriginal[2] ? TablaSustancia::Original : TablaSustancia::Usuario;
}

Resultado<Recordset> ListarSustancias(BaseDatos& base, TablaSustancia tabla) {
  return base.AbrirRecordset(std::string("select * from ") + NombreTabla(tabla) +
                             " order by CompID");
}

Resultado<Recordset> AbrirSustancia(BaseDatos& base, std::string_view tabla, int32_t compId) {
  if (tabla != "PhysProp" && tabla != "UserPhysProp")
    return ErrorBaseDatos{kErrMotor, "Tabla de sustancias desconocida: " + std::string(tabla)};
  return base.AbrirRecordset("select * from " + std::string(tabla) + " where CompID = ?",
                             {Variante(compId)});
}

Resultado<Recordset> AbrirSustancia(BaseDatos& base, TablaSustancia tabla, int32_t compId) {
  return AbrirSustancia(base, NombreTabla(tabla), compId);
}

std::string PatronNombre(std::string_view texto, bool coincidenciaExacta) {
  std::string patron = coincidenciaExacta ? "" : "%";
  for (char c : texto) {
    if (c == '*') {
      patron.push_back('%');
      continue;
    }
    if (c == '%' || c == '_' || c == '\\') patron.push_back('\\');
    patron.push_back(c);
  }
  patron.push_back('%');
  return patron;
}

int16_t CodigoFamilia(int caja) { return static_cast<int16_t>(caja == 0 ? 1 : caja + 2); }

std::vector<int16_t> FamiliasElegidas(bool usarFiltros,
                                      const std::array<bool, kNumFamilias>& marcadas) {
  std::vector<int16_t> codigos;
  if (!usarFiltros) return codigos;
  for (int caja = 0; caja < kNumFamilias; ++caja)
    if (marcadas[static_cast<std::size_t>(caja)]) codigos.push_back(CodigoFamilia(caja));
  return codigos;
}

Resultado<Recordset> BuscarSustancias(BaseDatos& base, std::string_view texto,
                                      bool coincidenciaExacta,
                                      const std::vector<int16_t>& familias) {
  // Both sides folded (case and accents), the blanks around the typed text left out.
  const std::size_t inicio = texto.find_first_not_of(" \t");
  const std::string_view limpio =
      inicio == std::string_view::npos
          ? std::string_view()
          : texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
  std::string sql = "select * from PhysProp where plegado(Nombre) like ? escape '\\'";
  std::vector<Variante> parametros{Variante(PatronNombre(Plegado(limpio), coincidenciaExacta))};
  if (!familias.empty()) {
    sql += " and (";
    for (std::size_t i = 0; i < familias.size(); ++i) {
      sql += i == 0 ? "Tipo1 = ? or Tipo2 = ?" : " or Tipo1 = ? or Tipo2 = ?";
      parametros.emplace_back(familias[i]);
      parametros.emplace_back(familias[i]);
    }
    sql += ")";
  }
  sql += " order by CompID";
  return base.AbrirRecordset(sql, parametros);
}

}  // namespace velumbra
