#include "packings/nuevo_empaque.h"

#include <span>
#include <string>

#include "packings/tablas_empaques.h"

namespace velumbra {
namespace {

bool EnBlanco(const std::string& texto) {
  return texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::string MensajeMayorQueCero(const std::string& caption) {
  return "El campo \"" + caption + "\" debe tener un valor mayor que 0.";
}

std::string MensajeVacio(const std::string& caption) {
  return "Escriba un valor en el campo \"" + caption + "\": el empaque no se puede incluir sin él.";
}

// Where each box goes in the record.
struct Destino {
  int caja;
  int ranura;
};

constexpr Destino kGeometriaAleatorio[] = {
    {0, kEmpTamano},   {1, kEmpArea},     {2, kEmpPorosidad},   {3, kEmpTamano2},
    {4, kEmpDensidad}, {5, kEmpCantidad}, {6, kEmpEsfericidad},
};
constexpr Destino kGeometriaEstructurado[] = {
    {11, kEmpArea},         {12, kEmpPorosidad}, {13, kEmpDensidad}, {14, kEmpAnguloCorr},
    {15, kEmpAlturaCresta}, {16, kEmpLadoCorr},  {17, kEmpBaseCorr},
};
// "Punto de Carga" (3) is the loading constant BSCF1, "Punto de Inundación" (2) the
// flooding constant BSCF2. Box 7 (C5) and 8, 9 (RangFmin, RangFmax) are for structured
// packings; 6, 10 and 11 have no slot.
constexpr Destino kParametros[] = {
    {2, kEmpBSCF2},   {3, kEmpBSCF1},   {4, kEmpBSCL1},   {5, kEmpBSCL2},
    {12, kEmpStich1}, {13, kEmpStich2}, {14, kEmpStich3},
};
constexpr Destino kParametrosEstructurado[] = {{7, kEmpC5}, {8, kEmpRangFmin}, {9, kEmpRangFmax}};

// The values no packing can have, by the slot they go to, with the caption of their box.
struct Regla {
  int ranura;
  const char* caption;
  bool fraccion;  // between 0 and 1, both excluded; otherwise above 0
};
constexpr Regla kReglas[] = {
    {kEmpTamano, "Diámetro Nominal", false},
    {kEmpArea, "Area interfacial", false},
    {kEmpPorosidad, "Fracción Vacía", true},
    {kEmpTamano2, "Espesor", false},
    {kEmpDensidad, "Densidad", false},
    {kEmpCantidad, "Cantidad", false},
    {kEmpAlturaCresta, "Altura de Rizo", false},
    {kEmpLadoCorr, "Lado de Corrugación", false},
    {kEmpBaseCorr, "Base de Corrugación", false},
};

}  // namespace

bool ParametroDelTipo(int caja, int16_t tipo) {
  return tipo == kEmpaqueEstructurado || caja <= 5 || caja >= 12;
}

Resultado<std::vector<FilaLista>> LeerLista(BaseDatos& base, ListaBusqueda lista) {
  const char* sql = nullptr;
  const char* clave = nullptr;
  const char* texto = nullptr;
  switch (lista) {
    case ListaBusqueda::Clases:
      sql = "select ClassID, Clase from Clases order by ClassID";
      clave = "ClassID", texto = "Clase";
      break;
    case ListaBusqueda::Generaciones:
      sql = "select GenerationID, Generation from Generations order by GenerationID";
      clave = "GenerationID", texto = "Generation";
      break;
    case ListaBusqueda::Materiales:
      sql = "select MaterialID, Material from Material order by MaterialID";
      clave = "MaterialID", texto = "Material";
      break;
    case ListaBusqueda::Proveedores:
      sql = "select VendorID, Vendor from Vendors order by VendorID";
      clave = "VendorID", texto = "Vendor";
      break;
  }
  auto filas = base.AbrirRecordset(sql);
  if (!filas) return filas.error();
  std::vector<FilaLista> items;
  for (Recordset& r = filas.valor(); !r.Fin(); r.MoveNext()) {
    auto id = r.Campo(clave);
    if (!id || !id.valor().Numero()) continue;
    items.push_back({static_cast<int32_t>(*id.valor().Numero()), TextoDeCampo(r, texto)});
  }
  return items;
}

Resultado<std::optional<Proveedor>> LeerProveedor(BaseDatos& base, int32_t vendorId) {
  auto filas =
      base.AbrirRecordset("select * from Vendors where VendorID = ?", {Variante(vendorId)});
  if (!filas) return filas.error();
  const Recordset& r = filas.valor();
  if (r.Fin()) return std::optional<Proveedor>();
  return std::optional<Proveedor>(ProveedorDeFila(r));
}

std::optional<std::string> RevisarValorEmpaque(int ranura, double valor) {
  for (const Regla& r : kReglas) {
    if (r.ranura != ranura) continue;
    if (r.fraccion) {
      if (valor > 0.0 && valor < 1.0) return std::nullopt;
      return "El campo \"" + std::string(r.caption) +
             "\" debe tener un valor mayor que 0 y menor que 1.";
    }
    if (valor > 0.0) return std::nullopt;
    return MensajeMayorQueCero(r.caption);
  }
  return std::nullopt;
}

std::optional<FaltaNuevoEmpaque> RevisarNuevoEmpaque(const EntradasNuevoEmpaque& e) {
  using Campo = FaltaNuevoEmpaque::Campo;
  if (EnBlanco(e.nombre)) return FaltaNuevoEmpaque{Campo::Nombre, -1, MensajeVacio("Nombre")};
  const bool aleatorio = e.tipo == kEmpaqueAleatorio;
  const int area = aleatorio ? 1 : 11;
  const int porosidad = aleatorio ? 2 : 12;
  if (!e.geometria[static_cast<std::size_t>(area)])
    return FaltaNuevoEmpaque{Campo::Geometria, area, MensajeVacio("Area interfacial")};
  if (!e.geometria[static_cast<std::size_t>(porosidad)])
    return FaltaNuevoEmpaque{Campo::Geometria, porosidad, MensajeVacio("Fracción Vacía")};
  for (const Destino& d : aleatorio ? std::span<const Destino>(kGeometriaAleatorio)
                                    : std::span<const Destino>(kGeometriaEstructurado)) {
    const auto& x = e.geometria[static_cast<std::size_t>(d.caja)];
    if (!x) continue;
    if (auto mensaje = RevisarValorEmpaque(d.ranura, *x))
      return FaltaNuevoEmpaque{Campo::Geometria, d.caja, std::move(*mensaje)};
  }
  for (int i = 0; i < kCajasNuevoParametro; ++i) {
    const auto& x = e.parametros[static_cast<std::size_t>(i)];
    if (x && ParametroDelTipo(i, e.tipo) && !(*x > 0.0))
      return FaltaNuevoEmpaque{Campo::Parametro, i,
                               MensajeMayorQueCero(kCaptionParametro[static_cast<std::size_t>(i)])};
  }
  if (e.proveedorNuevo && EnBlanco(e.proveedorNuevo->corto))
    return FaltaNuevoEmpaque{Campo::NombreCorto, -1, MensajeVacio("Nombre Corto")};
  return std::nullopt;
}

EmpaqueUsuario ArmarNuevoEmpaque(const EntradasNuevoEmpaque& e, const TablasUnidades& unidades,
                                 char separador) {
  EmpaqueUsuario u;
  auto& r = u.registro;
  const bool aleatorio = e.tipo == kEmpaqueAleatorio;
  r[kEmpTipo] = Variante(aleatorio ? int16_t{kEmpaqueAleatorio} : int16_t{kEmpaqueEstructurado});
  r[kEmpNombre] = Variante(e.nombre);
  // An empty lookup list chooses nothing: the key stays null rather than naming no row.
  const auto clave = [](int32_t id) { return id > 0 ? Variante(id) : Variante::Null(); };
  r[kEmpClaseId] = clave(e.ClassID);
  r[kEmpMaterialId] = clave(e.MaterialID);
  r[kEmpGeneracionId] = clave(e.GenerationID);
  r[kEmpReferencias] = Variante("#47");
  const auto poner = [&r](const auto& destinos, const auto& cajas) {
    for (const Destino& d : destinos) {
      if (const auto& x = cajas[static_cast<std::size_t>(d.caja)])
        r[static_cast<std::size_t>(d.ranura)] = Variante(*x);
    }
  };
  poner(aleatorio ? std::span<const Destino>(kGeometriaAleatorio)
                  : std::span<const Destino>(kGeometriaEstructurado),
        e.geometria);
  poner(std::span<const Destino>(kParametros), e.parametros);
  if (aleatorio && e.geometria[0]) {
    if (std::string texto = TextoTamanoNominal(*e.geometria[0], separador); !texto.empty())
      r[kEmpLadoCorr] = Variante(std::move(texto));  // Size1En
  }
  // The packing factors are held in 1/ft.
  const int actual = unidades.UnidadActual[kCatLongitudInv];
  for (const auto& [caja, ranura] : {Destino{0, kEmpFactorHumedo}, Destino{1, kEmpFactorSeco}}) {
    if (const auto& x = e.parametros[static_cast<std::size_t>(caja)]) {
      r[static_cast<std::size_t>(ranura)] =
          Variante(ConvertirUnidad(unidades, kCatLongitudInv, *x, actual, kUnidadFactorEmpaque));
    }
  }
  if (!aleatorio) {
    poner(std::span<const Destino>(kParametrosEstructurado), e.parametros);
    u.Dequiv = e.parametros[6];
    u.RangCmin = e.parametros[10];
    u.RangCmax = e.parametros[11];
  }
  u.tipoNuevo = e.nombre;
  if (e.proveedorNuevo) {
    u.proveedorNuevo = e.proveedorNuevo;
  } else if (e.VendorID > 0) {
    u.proveedores = {e.VendorID};
  }
  return u;
}

std::string MensajeCampoNoNumero(const std::string& caption) {
  return "El campo \"" + caption + "\" no contiene un número válido.";
}

std::string MensajeEmpaqueIncluido(const std::string& nombre) {
  return "El empaque " + nombre + " se incluyó en la base de datos de usuario.";
}

}  // namespace velumbra
