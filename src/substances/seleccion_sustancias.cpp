#include "substances/seleccion_sustancias.h"

#include <algorithm>

namespace velumbra {

Resultado<ItemSustancia> LeerItemSustancia(const Recordset& rs, TablaSustancia tabla) {
  ItemSustancia item;
  item.tabla = tabla;
  auto id = rs.Campo("CompID");
  if (!id) return id.error();
  auto nombre = rs.Campo("Nombre");
  if (!nombre) return nombre.error();
  auto formula = rs.Campo("Formula");
  if (!formula) return formula.error();
  const std::optional<double> numero = id.valor().Numero();
  if (!numero) return ErrorBaseDatos{kErrConversion, "El campo CompID no contiene un número."};
  item.CompID = static_cast<int32_t>(*numero);
  item.Nombre = nombre.valor().Texto();
  if (formula.valor().EsTexto()) item.Formula = formula.valor().Texto();
  return item;
}

Resultado<std::vector<ItemSustancia>> LeerItemsSustancia(Recordset rs, TablaSustancia tabla) {
  std::vector<ItemSustancia> items;
  for (; !rs.Fin(); rs.MoveNext()) {
    auto item = LeerItemSustancia(rs, tabla);
    if (!item) return item.error();
    items.push_back(std::move(item.valor()));
  }
  return items;
}

Resultado<std::vector<ItemSustancia>> ListarItemsSustancia(BaseDatos& base, TablaSustancia tabla) {
  auto rs =
      base.AbrirRecordset(std::string("select * from ") + NombreTabla(tabla) + " order by CompID");
  if (!rs) return rs.error();
  return LeerItemsSustancia(std::move(rs.valor()), tabla);
}

std::string ClaveSustancia(const ItemSustancia& item) {
  return (item.tabla == TablaSustancia::Original ? "Clave" : "ClaveUsuario") +
         std::to_string(item.CompID);
}

bool ListaSustancias::Contiene(const ItemSustancia& item) const {
  return std::any_of(items_.begin(), items_.end(), [&](const ItemSustancia& i) {
    return i.tabla == item.tabla && i.CompID == item.CompID;
  });
}

bool ListaSustancias::Agregar(const ItemSustancia& item) {
  if (Contiene(item)) return false;
  items_.push_back(item);
  return true;
}

bool ListaSustancias::Eliminar(int posicion) {
  if (posicion < 1 || posicion > Cantidad()) return false;
  items_.erase(items_.begin() + (posicion - 1));
  return true;
}

std::vector<ReferenciaSustancia> ListaSustancias::Referencias() const {
  std::vector<ReferenciaSustancia> referencias;
  referencias.reserve(items_.size());
  for (const ItemSustancia& item : items_) referencias.push_back(item.Referencia());
  return referencias;
}

void SeleccionSustancias::ElegirDeBase(const ItemSustancia& item) {
  elegido_ = item;
  estado_ = EstadoSeleccion::Base;
}

void SeleccionSustancias::ElegirDeSeleccion(int posicion) {
  idSeleccion_ = posicion;
  estado_ = EstadoSeleccion::Seleccion;
}

bool SeleccionSustancias::AgregarElegido() {
  const bool agregado = estado_ == EstadoSeleccion::Base && lista_.Agregar(elegido_);
  estado_ = EstadoSeleccion::Ninguno;
  return agregado;
}

bool SeleccionSustancias::EliminarElegido() {
  const bool eliminado = estado_ == EstadoSeleccion::Seleccion && lista_.Eliminar(idSeleccion_);
  estado_ = EstadoSeleccion::Ninguno;
  return eliminado;
}

void SeleccionSustancias::Borrar() {
  lista_.Borrar();
  estado_ = EstadoSeleccion::Ninguno;
}

std::optional<int> SeleccionSustancias::TomarPosicionElegida() {
  const bool elegida = estado_ == EstadoSeleccion::Seleccion;
  estado_ = EstadoSeleccion::Ninguno;
  if (!elegida) return std::nullopt;
  return idSeleccion_;
}

AccionAceptar AccionDeAceptar(int cantidad) {
  if (cantidad <= 0) return AccionAceptar::SinComponentes;
  if (cantidad == 1) return AccionAceptar::UnComponente;
  return AccionAceptar::AsignarFases;
}

}  // namespace velumbra
