#include "packings/propiedades_empaque.h"

#include <cmath>
#include <cstdlib>

#include "model/texto_numero.h"
#include "packings/tablas_empaques.h"

namespace velumbra {

namespace {

// Null, never set or empty text: nothing to show. A stored 0 is a value.
bool Falta(const Variante& v) {
  return v.EsNulo() || v.EsVacio() || (v.EsTexto() && v.Texto().empty());
}

ValorCaja Numero(double valor, Precision precision, char separador) {
  return {FormatoGeneral(valor, precision, separador), valor};
}

ValorCaja Formar(const Variante& v, FormaCaja forma, const TablasUnidades& u, char separador) {
  if (forma == FormaCaja::Tal) {
    if (v.EsTexto()) return {v.Texto(), std::nullopt};
    const auto x = v.Numero();
    if (!x) return {};
    const bool doble = std::holds_alternative<double>(v.valor());
    return Numero(*x, doble ? Precision::Doble : Precision::Simple, separador);
  }
  // A unit is applied to numbers only: a text in a numeric slot leaves the box empty.
  const auto x = v.Numero();
  if (!x) return {};
  return Numero(AUnidadDeCaja(u, forma, *x), Precision::Simple, separador);
}

}  // namespace

std::vector<std::string> CodigosReferencia(const std::string& refId) {
  std::vector<std::string> codigos;
  const std::size_t n = refId.size();
  const auto grupos = static_cast<std::size_t>(std::lround(static_cast<double>(n) / 3.0));
  for (std::size_t i = 0; i < grupos; ++i) {
    const std::size_t desde = 3 * i + 1;
    if (desde >= n) break;
    codigos.push_back(refId.substr(desde, 2));
  }
  return codigos;
}

PropiedadesMostradas MostrarPropiedades(const DatosEmpaque& empaque, const TablasUnidades& unidades,
                                        char separador) {
  PropiedadesMostradas p;
  p.nombre = empaque[kEmpNombre].EsTexto() ? empaque[kEmpNombre].Texto() : std::string();
  // assign(1, '-') rather than = "-": the literal form trips a false GCC 12 -Wrestrict here.
  for (auto& c : p.parametros) c.texto.assign(1, '-');
  if (const auto& ref = empaque[kEmpReferencias]; ref.EsTexto())
    p.referencias = CodigosReferencia(ref.Texto());

  const auto tipo = empaque[kEmpTipo].Numero();
  p.tipo = tipo && (*tipo == static_cast<double>(kEmpaqueAleatorio) ||
                    *tipo == static_cast<double>(kEmpaqueEstructurado))
               ? static_cast<int16_t>(*tipo)
               : int16_t{0};
  const auto llenar = [&](const auto& tabla, auto& cajas) {
    for (const CajaRanura& c : tabla) {
      const Variante& v = empaque[static_cast<std::size_t>(c.ranura)];
      if (Falta(v)) continue;
      ValorCaja caja = Formar(v, c.forma, unidades, separador);
      if (!caja.texto.empty()) cajas[static_cast<std::size_t>(c.caja)] = std::move(caja);
    }
  };
  if (p.tipo == kEmpaqueAleatorio) llenar(kCajasAleatorio, p.geometria);
  if (p.tipo == kEmpaqueEstructurado) {
    llenar(kCajasEstructurado, p.geometria);
    llenar(kCajasParametrosEstructurado, p.parametros);
  }
  llenar(kCajasParametros, p.parametros);
  return p;
}

Resultado<std::vector<std::string>> TextosReferencias(BaseDatos& base,
                                                      const std::vector<std::string>& codigos) {
  std::vector<std::string> textos;
  for (const std::string& codigo : codigos) {
    char* fin = nullptr;
    const long numero = std::strtol(codigo.c_str(), &fin, 10);
    std::string texto = codigo;
    if (!codigo.empty() && fin && *fin == '\0') {
      auto filas = base.AbrirRecordset("select Referencia from \"References\" where RefID = ?",
                                       {Variante(static_cast<int32_t>(numero))});
      if (!filas) return filas.error();
      if (!filas.valor().Fin()) {
        auto v = filas.valor().Campo("Referencia");
        if (v && v.valor().EsTexto() && !v.valor().Texto().empty()) texto = v.valor().Texto();
      }
    }
    textos.push_back(std::move(texto));
  }
  return textos;
}

Proveedor ProveedorDeFila(const Recordset& fila) {
  Proveedor p;
  auto clave = fila.Campo("VendorID");
  p.id = clave && clave.valor().Numero() ? static_cast<int>(*clave.valor().Numero()) : 0;
  p.corto = TextoDeCampo(fila, "Vendor");
  p.nombre = TextoDeCampo(fila, "FormalName");
  p.direccion = TextoDeCampo(fila, "Address");
  p.web = TextoDeCampo(fila, "WebSite");
  p.correo = TextoDeCampo(fila, "email");
  p.telefono = TextoDeCampo(fila, "Phone");
  p.fax = TextoDeCampo(fila, "Fax");
  return p;
}

Resultado<std::vector<Proveedor>> ProveedoresDeEmpaque(BaseDatos& base, const DatosEmpaque& empaque,
                                                       FamiliaEmpaques familia) {
  std::vector<Proveedor> proveedores;
  const auto tipo = empaque[kEmpTipo].Numero();
  const auto id = empaque[kEmpId].Numero();
  if (!tipo || !id ||
      (*tipo != static_cast<double>(kEmpaqueAleatorio) &&
       *tipo != static_cast<double>(kEmpaqueEstructurado)))
    return proveedores;
  const auto t = static_cast<int16_t>(*tipo);
  // Table and field names come from fixed lists; the key is a bound value.
  const std::string sql =
      t == kEmpaqueAleatorio
          ? std::string("select * from Vendors where VendorID in (select VendorID from ") +
                TablaVinculosProveedor(familia) + " where PackingID = ?) order by VendorID"
          : std::string("select * from Vendors where VendorID in (select VendorID from ") +
                TablaEmpaques(t, familia) + " where StructID2 = ?) order by VendorID";
  auto filas = base.AbrirRecordset(sql, {Variante(static_cast<int32_t>(*id))});
  if (!filas) return filas.error();
  for (Recordset& r = filas.valor(); !r.Fin(); r.MoveNext()) {
    proveedores.push_back(ProveedorDeFila(r));
  }
  return proveedores;
}

Resultado<std::vector<EntradaListaEmpaques>> ListaPropiedadesEmpaques(BaseDatos& base,
                                                                      FamiliaEmpaques familia) {
  std::vector<EntradaListaEmpaques> lista;
  for (const int16_t tipo : {kEmpaqueAleatorio, kEmpaqueEstructurado}) {
    lista.push_back(
        {tipo == kEmpaqueAleatorio ? "-Aleatorios-" : "-Estructurados-", 0, 0, familia});
    const char* clave = CampoClaveEmpaque(tipo);
    std::string sql =
        std::string("select ") + clave + ", Name from " + TablaEmpaques(tipo, familia);
    if (tipo == kEmpaqueAleatorio) sql += std::string(" where ") + clave + " < 1000";
    sql += std::string(" order by ") + clave;
    auto filas = base.AbrirRecordset(sql);
    if (!filas) return filas.error();
    for (Recordset& r = filas.valor(); !r.Fin(); r.MoveNext()) {
      auto id = r.Campo(clave);
      if (!id || !id.valor().Numero()) continue;
      lista.push_back(
          {TextoDeCampo(r, "Name"), tipo, static_cast<int32_t>(*id.valor().Numero()), familia});
    }
  }
  return lista;
}

}  // namespace velumbra
