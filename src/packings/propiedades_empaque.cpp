#include "packings/propiedades_empaque.h"

#include <cmath>
#include <cstdlib>

#include "model/texto_numero.h"
#include "packings/tablas_empaques.h"

namespace velumbra {

namespace {

// How a slot's value becomes the text of its box.
enum class Forma {
  Tal,         // the value's own text form: a text unchanged, a number at its stored precision
  Simple,      // a 32-bit number
  Longitud,    // m → current length unit
  Inversa,     // 1/m → current inverse-length unit
  Densidad,    // kg/m³ → current density unit
  PorVolumen,  // pieces per m³ → pieces per current volume unit
  Factor,      // 1/ft → current inverse-length unit
};

struct Caja {
  int caja;
  int ranura;
  Forma forma;
};

constexpr Caja kAleatorio[] = {
    {0, kEmpTamano, Forma::Longitud},     {1, kEmpMaterial, Forma::Tal},
    {2, kEmpArea, Forma::Inversa},        {3, kEmpPorosidad, Forma::Tal},
    {4, kEmpTamano2, Forma::Longitud},    {5, kEmpDensidad, Forma::Densidad},
    {6, kEmpCantidad, Forma::PorVolumen}, {7, kEmpEsfericidad, Forma::Tal},
};

constexpr Caja kEstructurado[] = {
    {10, kEmpMaterial, Forma::Tal},      {11, kEmpArea, Forma::Inversa},
    {12, kEmpPorosidad, Forma::Tal},     {13, kEmpDensidad, Forma::Densidad},
    {14, kEmpAnguloCorr, Forma::Tal},    {15, kEmpAlturaCresta, Forma::Longitud},
    {16, kEmpLadoCorr, Forma::Longitud}, {17, kEmpBaseCorr, Forma::Longitud},
};

constexpr Caja kParametros[] = {
    {0, kEmpFactorHumedo, Forma::Factor}, {1, kEmpFactorSeco, Forma::Factor},
    {2, kEmpBSCF2, Forma::Simple},        {3, kEmpBSCF1, Forma::Simple},
    {4, kEmpBSCL1, Forma::Simple},        {5, kEmpBSCL2, Forma::Simple},
    {12, kEmpStich1, Forma::Simple},      {13, kEmpStich2, Forma::Simple},
    {14, kEmpStich3, Forma::Simple},
};

// Null, never set or empty text: nothing to show. A stored 0 is a value.
bool Falta(const Variante& v) {
  return v.EsNulo() || v.EsVacio() || (v.EsTexto() && v.Texto().empty());
}

ValorCaja Numero(double valor, Precision precision, char separador) {
  return {FormatoGeneral(valor, precision, separador), valor};
}

ValorCaja Formar(const Variante& v, Forma forma, const TablasUnidades& u, char separador) {
  if (forma == Forma::Tal) {
    if (v.EsTexto()) return {v.Texto(), std::nullopt};
    const auto x = v.Numero();
    if (!x) return {};
    const bool doble = std::holds_alternative<double>(v.valor());
    return Numero(*x, doble ? Precision::Doble : Precision::Simple, separador);
  }
  // A unit is applied to numbers only: a text in a numeric slot leaves the box empty.
  const auto x = v.Numero();
  if (!x) return {};
  const auto actual = [&u](int c) {
    return static_cast<int>(u.UnidadActual[static_cast<std::size_t>(c)]);
  };
  switch (forma) {
    case Forma::Longitud:
      return Numero(ConvertirUnidad(u, kCatLongitud, *x, 0, actual(kCatLongitud)),
                    Precision::Simple, separador);
    case Forma::Inversa:
      return Numero(ConvertirUnidad(u, kCatLongitudInv, *x, 0, actual(kCatLongitudInv)),
                    Precision::Simple, separador);
    case Forma::Densidad:
      return Numero(ConvertirUnidad(u, kCatDensidad, *x, 0, actual(kCatDensidad)),
                    Precision::Simple, separador);
    case Forma::PorVolumen:
      return Numero(ConvertirUnidad(u, kCatVolumen, *x, 0, actual(kCatVolumen), true),
                    Precision::Simple, separador);
    case Forma::Factor:
      return Numero(
          ConvertirUnidad(u, kCatLongitudInv, *x, kUnidadFactorEmpaque, actual(kCatLongitudInv)),
          Precision::Simple, separador);
    default:
      return Numero(*x, Precision::Simple, separador);
  }
}

std::string TextoCampo(const Recordset& filas, const char* campo) {
  auto v = filas.Campo(campo);
  if (!v) return {};
  if (v.valor().EsTexto()) return v.valor().Texto();
  if (auto x = v.valor().Numero()) return FormatoGeneral(*x, Precision::Doble, '.');
  return {};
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
  for (auto& c : p.parametros) c.texto = "-";
  if (const auto& ref = empaque[kEmpReferencias]; ref.EsTexto())
    p.referencias = CodigosReferencia(ref.Texto());

  const auto tipo = empaque[kEmpTipo].Numero();
  p.tipo = tipo && (*tipo == kEmpaqueAleatorio || *tipo == kEmpaqueEstructurado)
               ? static_cast<int16_t>(*tipo)
               : int16_t{0};
  const auto llenar = [&](const auto& tabla, auto& cajas) {
    for (const Caja& c : tabla) {
      const Variante& v = empaque[static_cast<std::size_t>(c.ranura)];
      if (Falta(v)) continue;
      ValorCaja caja = Formar(v, c.forma, unidades, separador);
      if (!caja.texto.empty()) cajas[static_cast<std::size_t>(c.caja)] = std::move(caja);
    }
  };
  if (p.tipo == kEmpaqueAleatorio) llenar(kAleatorio, p.geometria);
  if (p.tipo == kEmpaqueEstructurado) llenar(kEstructurado, p.geometria);
  llenar(kParametros, p.parametros);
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

Resultado<std::vector<Proveedor>> ProveedoresDeEmpaque(BaseDatos& base, const DatosEmpaque& empaque,
                                                       FamiliaEmpaques familia) {
  std::vector<Proveedor> proveedores;
  const auto tipo = empaque[kEmpTipo].Numero();
  const auto id = empaque[kEmpId].Numero();
  if (!tipo || !id || (*tipo != kEmpaqueAleatorio && *tipo != kEmpaqueEstructurado))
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
    Proveedor p;
    auto clave = r.Campo("VendorID");
    p.id = clave && clave.valor().Numero() ? static_cast<int>(*clave.valor().Numero()) : 0;
    p.corto = TextoCampo(r, "Vendor");
    p.nombre = TextoCampo(r, "FormalName");
    p.direccion = TextoCampo(r, "Address");
    p.web = TextoCampo(r, "WebSite");
    p.correo = TextoCampo(r, "email");
    p.telefono = TextoCampo(r, "Phone");
    p.fax = TextoCampo(r, "Fax");
    proveedores.push_back(std::move(p));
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
          {TextoCampo(r, "Name"), tipo, static_cast<int32_t>(*id.valor().Numero()), familia});
    }
  }
  return lista;
}

}  // namespace velumbra
