#include "database/recordset.h"

#include "model/ascii.h"
#include "model/texto_numero.h"

namespace velumbra {

Recordset::Recordset(std::vector<std::string> columnas, std::vector<std::vector<Variante>> filas)
    : columnas_(std::move(columnas)), filas_(std::move(filas)) {}

EstadoBaseDatos Recordset::MoveFirst() {
  if (filas_.empty()) return ErrorBaseDatos{kErrSinRegistroActual, "No hay registro activo."};
  actual_ = 0;
  return std::nullopt;
}

void Recordset::MoveNext() {
  if (actual_ < filas_.size()) ++actual_;
}

int Recordset::IndiceColumna(std::string_view nombre) const {
  for (std::size_t i = 0; i < columnas_.size(); ++i) {
    if (IgualSinMayusculasAscii(columnas_[i], nombre)) return static_cast<int>(i);
  }
  return -1;
}

bool Recordset::TieneCampo(std::string_view nombre) const { return IndiceColumna(nombre) >= 0; }

Resultado<Variante> Recordset::Campo(std::string_view nombre) const {
  const int i = IndiceColumna(nombre);
  if (i < 0) {
    return ErrorBaseDatos{kErrCampoNoEncontrado,
                          "El campo " + std::string(nombre) + " no existe en el resultado."};
  }
  if (Fin()) return ErrorBaseDatos{kErrSinRegistroActual, "No hay registro activo."};
  return filas_[actual_][static_cast<std::size_t>(i)];
}

std::string TextoDeCampo(const Recordset& filas, std::string_view campo) {
  auto v = filas.Campo(campo);
  if (!v) return {};
  if (v.valor().EsTexto()) return v.valor().Texto();
  if (auto x = v.valor().Numero()) return FormatoGeneral(*x, Precision::Doble, '.');
  return {};
}

}  // namespace velumbra
