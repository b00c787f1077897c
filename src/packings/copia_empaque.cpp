#include "packings/copia_empaque.h"

#include <span>
#include <tuple>
#include <utility>

#include "packings/cajas_propiedades.h"
#include "packings/nuevo_empaque.h"
#include "packings/tablas_empaques.h"

namespace velumbra {

namespace {

// The captions beside the boxes, for the messages.
constexpr const char* kCaptionGeometria[kCajasGeometria] = {
    "Diámetro Nominal",
    "Material",
    "Area interfacial",
    "Fracción Vacía",
    "Espesor",
    "Densidad",
    "Cantidad",
    "Esfericidad",
    "L mínimo",
    "L máximo",
    "Material",
    "Area interfacial",
    "Fracción Vacía",
    "Densidad",
    "Angulo de Corrugación",
    "Altura de Rizo",
    "Lado de Corrugación",
    "Base de Corrugación",
};

int16_t Tipo(const DatosEmpaque& e) {
  const auto t = e[kEmpTipo].Numero();
  if (t && *t == static_cast<double>(kEmpaqueAleatorio)) return kEmpaqueAleatorio;
  if (t && *t == static_cast<double>(kEmpaqueEstructurado)) return kEmpaqueEstructurado;
  return 0;
}

std::span<const CajaRanura> Geometria(int16_t tipo) {
  if (tipo == kEmpaqueAleatorio) return kCajasAleatorio;
  return kCajasEstructurado;
}

std::span<const CajaRanura> ParametrosPropios(int16_t tipo) {
  if (tipo == kEmpaqueEstructurado) return kCajasParametrosEstructurado;
  return {};
}

std::string Texto(const Variante& v) { return v.EsTexto() ? v.Texto() : std::string(); }

// A number box whose text is no number: neither empty, nor "-" where that marks a missing
// parameter, nor the text the display wrote.
bool NoEsNumero(const ValorCaja& actual, const ValorCaja& mostrada, bool parametro) {
  if (actual.valor || actual.texto.empty() || actual.texto == mostrada.texto) return false;
  return !(parametro && actual.texto == "-");
}

// The material of the box: the key of the Material row with exactly that name.
Resultado<std::optional<int32_t>> MaterialPorNombre(BaseDatos& base, const std::string& nombre) {
  auto filas = base.AbrirRecordset(
      "select MaterialID from Material where Material = ? collate binary order by MaterialID",
      {Variante(nombre)});
  if (!filas) return filas.error();
  if (filas.valor().Fin()) return std::optional<int32_t>();
  auto id = filas.valor().Campo("MaterialID");
  if (!id) return id.error();
  const auto x = id.valor().Numero();
  if (!x) return std::optional<int32_t>();
  return std::optional<int32_t>(static_cast<int32_t>(*x));
}

}  // namespace

CajasEmpaque CajasDe(const PropiedadesMostradas& mostradas) {
  return {mostradas.geometria, mostradas.parametros};
}

std::optional<CajaRechazada> RevisarCajas(const DatosEmpaque& mostrado,
                                          const CajasEmpaque& mostradas,
                                          const CajasEmpaque& actuales) {
  const int16_t tipo = Tipo(mostrado);
  if (tipo == 0) return std::nullopt;
  for (const CajaRanura& c : Geometria(tipo)) {
    if (c.ranura == kEmpMaterial) continue;
    const auto i = static_cast<std::size_t>(c.caja);
    const ValorCaja& actual = actuales.geometria[i];
    if (NoEsNumero(actual, mostradas.geometria[i], false))
      return CajaRechazada{false, c.caja, MensajeCampoNoNumero(kCaptionGeometria[i])};
    if (actual.valor && actual.valor != mostradas.geometria[i].valor) {
      if (auto mensaje = RevisarValorEmpaque(c.ranura, *actual.valor))
        return CajaRechazada{false, c.caja, std::move(*mensaje)};
    }
  }
  for (const auto tabla :
       {std::span<const CajaRanura>(kCajasParametros), ParametrosPropios(tipo)}) {
    for (const CajaRanura& c : tabla) {
      const auto i = static_cast<std::size_t>(c.caja);
      if (NoEsNumero(actuales.parametros[i], mostradas.parametros[i], true))
        return CajaRechazada{true, c.caja, MensajeCampoNoNumero(kCaptionParametro[i])};
    }
  }
  return std::nullopt;
}

Resultado<std::optional<EmpaqueUsuario>> ArmarCopiaUsuario(
    BaseDatos& base, const DatosEmpaque& mostrado, FamiliaEmpaques familia,
    const CajasEmpaque& mostradas, const CajasEmpaque& actuales, const TablasUnidades& unidades,
    char separador) {
  const int16_t tipo = Tipo(mostrado);
  if (tipo == 0) return std::optional<EmpaqueUsuario>();
  EmpaqueUsuario copia;
  DatosEmpaque& r = copia.registro;
  r = mostrado;
  r[kEmpNombre] = Variante("U-" + Texto(mostrado[kEmpNombre]));
  r[kEmpReferencias] = Variante(Texto(mostrado[kEmpReferencias]) + "#47");
  r[kEmpNotas] = Variante(NotasCopiaUsuario(Texto(mostrado[kEmpNombre])));

  // A box replaces its slot only when it holds another value than the display wrote, so
  // what no box shows, or a box shows unchanged, is copied exactly as it was loaded.
  const auto copiar = [&](std::span<const CajaRanura> tabla, const auto& mostradasTabla,
                          const auto& actualesTabla) {
    for (const CajaRanura& c : tabla) {
      if (c.ranura == kEmpMaterial) continue;
      const auto i = static_cast<std::size_t>(c.caja);
      const std::optional<double> valor = actualesTabla[i].valor;
      if (valor == mostradasTabla[i].valor) continue;
      r[static_cast<std::size_t>(c.ranura)] =
          valor ? Variante(DesdeUnidadDeCaja(unidades, c.forma, *valor)) : Variante::Null();
    }
  };
  copiar(Geometria(tipo), mostradas.geometria, actuales.geometria);
  // The size texts of a random packing follow its sizes (Size1En the diameter, Size2En the
  // thickness), so the explorer never lists a changed copy under its source's size.
  if (tipo == kEmpaqueAleatorio) {
    for (const auto& [caja, ranura, texto] :
         {std::tuple{0, kEmpTamano, kEmpLadoCorr}, std::tuple{4, kEmpTamano2, kEmpBaseCorr}}) {
      const auto i = static_cast<std::size_t>(caja);
      if (actuales.geometria[i].valor == mostradas.geometria[i].valor) continue;
      const auto metros = r[static_cast<std::size_t>(ranura)].Numero();
      const std::string nuevo = metros ? TextoTamanoNominal(*metros, separador) : std::string();
      r[static_cast<std::size_t>(texto)] = nuevo.empty() ? Variante::Null() : Variante(nuevo);
    }
  }
  copiar(kCajasParametros, mostradas.parametros, actuales.parametros);
  copiar(ParametrosPropios(tipo), mostradas.parametros, actuales.parametros);

  const std::size_t material = tipo == kEmpaqueAleatorio ? 1 : 10;
  if (const std::string& nombre = actuales.geometria[material].texto;
      nombre != mostradas.geometria[material].texto) {
    auto id = MaterialPorNombre(base, nombre);
    if (!id) return id.error();
    if (id.valor()) {
      r[kEmpMaterialId] = Variante(*id.valor());
      r[kEmpMaterial] = Variante(nombre);
    }
  }

  if (familia != FamiliaEmpaques::Desconocida) {
    auto proveedores = ProveedoresDeEmpaque(base, mostrado, familia);
    if (!proveedores) return proveedores.error();
    for (const Proveedor& p : proveedores.valor()) copia.proveedores.push_back(p.id);
  }
  return std::optional<EmpaqueUsuario>(std::move(copia));
}

std::string NotasCopiaUsuario(const std::string& nombre) {
  return "Copia de usuario del empaque \"" + nombre +
         "\"; los valores cambiados los escribió el usuario.";
}

}  // namespace velumbra
