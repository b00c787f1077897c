#include "reports/reglas_valor.h"

#include <cmath>
#include <limits>

#include "model/texto_numero.h"
#include "reports/numeros_reporte.h"

namespace velumbra {

namespace {

bool UnidadValida(const TablasUnidades& unidades, int categoria) {
  if (categoria < 0 || categoria >= kNumCategorias) return false;
  const int u = unidades.UnidadActual[categoria];
  return u >= 0 && u < kUnidadesPorCategoria;
}

// Whether a value can be shown in the chosen unit of a category: not when the unit lies
// outside the tables or its factor is 0 (a division by it cannot give a value).
bool FactorUsable(const TablasUnidades& unidades, int categoria) {
  if (!UnidadValida(unidades, categoria)) return false;
  const double f = unidades.FactorUnidad[categoria][unidades.UnidadActual[categoria]];
  return f != 0 && std::isfinite(f);
}

// Whether a number, in the unit shown, fits a cell: seven significant digits of a normal
// single. A subnormal single keeps fewer digits than the cell prints, and a smaller number
// rounds to 0: neither is the value.
std::optional<SinNumero> FueraDeCelda(double x) {
  if (CabeEnSimple(x)) return std::nullopt;
  return std::fabs(x) < std::numeric_limits<float>::min() ? SinNumero::kPequeno
                                                          : SinNumero::kGrande;
}

const std::string kVacia;

}  // namespace

const std::string& ValorReporte::Texto() const {
  if (auto p = std::get_if<std::string>(&contenido)) return *p;
  return kVacia;
}

std::string TextoImpreso(const ValorReporte& valor, char separadorDecimal) {
  if (valor.EsNumero()) return TextoSieteCifras(valor.Numero(), separadorDecimal);
  return valor.Texto();
}

std::optional<double> EnUnidadElegida(const TablasUnidades& unidades, Conversion conversion,
                                      double almacenado) {
  switch (conversion.tipo) {
    case Conversion::Tipo::kNinguna:
      return almacenado;
    case Conversion::Tipo::kCategoria:
      if (!FactorUsable(unidades, conversion.categoria)) return std::nullopt;
      return AMostrado(unidades, conversion.categoria, almacenado);
    case Conversion::Tipo::kTemperatura: {
      const int16_t u = unidades.UnidadActual[kCatTemperatura];
      if (u < 0 || u > 3) return std::nullopt;  // no temperature unit to convert to
      return AMostrado(unidades, kCatTemperatura, almacenado);
    }
    case Conversion::Tipo::kPresionPorLongitud:
      if (!FactorUsable(unidades, kCatPresion) || !FactorUsable(unidades, kCatLongitud))
        return std::nullopt;
      return AMostrado(unidades, kCatPresionPorLongitud, almacenado);
  }
  return std::nullopt;
}

std::optional<float> Convertir(const TablasUnidades& unidades, Conversion conversion,
                               double almacenado) {
  const auto x = EnUnidadElegida(unidades, conversion, almacenado);
  if (!x || FueraDeCelda(*x)) return std::nullopt;
  return static_cast<float>(*x);
}

std::optional<SinNumero> MotivoSinNumero(const TablasUnidades& unidades, Conversion conversion,
                                         double almacenado, bool conFallo) {
  if (conFallo && almacenado == -1) return SinNumero::kFallido;
  if (almacenado == 0) return std::nullopt;
  const auto x = EnUnidadElegida(unidades, conversion, almacenado);
  if (!x) return SinNumero::kSinUnidad;
  return FueraDeCelda(*x);
}

std::optional<SinNumero> MotivoSinPorcentaje(double fraccion) {
  if (fraccion == 0) return std::nullopt;
  const double porcentaje = 100 * fraccion;
  if (auto m = FueraDeCelda(porcentaje); m == SinNumero::kGrande) return m;
  // Two decimals: below half a hundredth it would read "0.00%".
  if (std::fabs(porcentaje) < 0.005) return SinNumero::kPequeno;
  return std::nullopt;
}

std::optional<SinNumero> MotivoSinEmpaque(const Variante& campo) {
  if (const auto x = campo.Numero()) return FueraDeCelda(*x);
  return std::nullopt;
}

ValorReporte ReglaNumero(const TablasUnidades& unidades, Conversion conversion, double almacenado) {
  if (almacenado == 0) return ValorReporte::Texto(kTextoVacio);
  if (MotivoSinNumero(unidades, conversion, almacenado, false))
    return ValorReporte::Texto(kTextoError);
  return ValorReporte::Numero(*Convertir(unidades, conversion, almacenado));
}

ValorReporte ReglaNumeroConFallo(const TablasUnidades& unidades, Conversion conversion,
                                 double almacenado) {
  if (almacenado == -1) return ValorReporte::Texto(kTextoError);
  return ReglaNumero(unidades, conversion, almacenado);
}

ValorReporte ReglaPorcentaje(double fraccion, char separadorDecimal) {
  if (fraccion == 0) return ValorReporte::Texto(kTextoVacio);
  if (MotivoSinPorcentaje(fraccion)) return ValorReporte::Texto(kTextoError);
  return ValorReporte::Texto(FormatoPorcentaje(fraccion, separadorDecimal));
}

ValorReporte ReglaEmpaque(const Variante& campo, char separadorDecimal) {
  if (MotivoSinEmpaque(campo)) return ValorReporte::Texto(kTextoError);
  struct Visitante {
    char sep;
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(Variante::Nulo) const { return std::string(kTextoVacio); }
    std::string operator()(int16_t v) const { return std::to_string(v); }
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(float v) const {
      return std::isfinite(v) ? FormatoGeneral(v, Precision::Simple, sep)
                              : std::string(kTextoError);
    }
    // Seven digits as for a 32-bit slot: a value typed in another unit and converted (60 1/ft
    // is 196.850393700787 1/m) is stored exactly but shown as every other packing value.
    std::string operator()(double v) const {
      const std::string texto = FormatoGeneral(v, Precision::Simple, sep);
      return texto.empty() ? std::string(kTextoError) : texto;
    }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(bool v) const { return v ? "Verdadero" : "Falso"; }
    // Cells a project file may carry: shown as the numbers they stand for.
    std::string operator()(uint8_t v) const { return std::to_string(v); }
    std::string operator()(Variante::Moneda v) const {
      return (*this)(static_cast<double>(v.diezmilesimas) / 10000.0);
    }
    std::string operator()(Variante::Fecha v) const { return (*this)(v.dias); }
  };
  return ValorReporte::Texto(std::visit(Visitante{separadorDecimal}, campo.valor()));
}

std::string UnidadElegida(const TablasUnidades& unidades, int categoria) {
  if (!UnidadValida(unidades, categoria)) return std::string(kTextoError);
  return unidades.NombreUnidad[categoria][unidades.UnidadActual[categoria]];
}

std::string UnidadInterna(const TablasUnidades& unidades, int categoria) {
  if (categoria < 0 || categoria >= kNumCategorias) return std::string(kTextoError);
  return unidades.NombreUnidad[categoria][0];
}

std::string UnidadPresionPorLongitud(const TablasUnidades& unidades) {
  return UnidadElegida(unidades, kCatPresion) + "/" + UnidadElegida(unidades, kCatLongitud);
}

Regimen ClasificarRegimen(const ModeloCaso& caso) {
  const std::string error(kTextoError);
  const int g = caso.CorrienteGas;
  if (g < 0 || g + 1 >= kNumCorrientes) return {error, FaltaRegimen::kCorriente};
  const double u = caso.VelocidadCorriente[g];
  const double uL = caso.VelocidadCorriente[g + 1];
  if (u == 0) return {"-"};
  if (u == -1) return {error, FaltaRegimen::kVelocidadGas};
  // A result that failed (−1) or was not computed (0) cannot be compared with.
  auto invalido = [&](double resultado, FaltaRegimen falta) -> std::optional<Regimen> {
    if (resultado == -1) return Regimen{error, falta};
    if (resultado == 0) return Regimen{"-"};
    return std::nullopt;
  };
  // A flooding velocity missing because the liquid alone floods the column: it floods.
  if (caso.ResVelInundacion == -1 && caso.InundacionPorLiquido) return {"Inundación"};
  if (auto r = invalido(caso.ResVelInundacion, FaltaRegimen::kInundacion)) return *r;
  if (u > caso.ResVelInundacion) return {"Inundación"};
  if (auto r = invalido(caso.ResVelCarga, FaltaRegimen::kCarga)) return *r;
  if (u > caso.ResVelCarga) return {"Carga"};
  if (uL == -1) return {error, FaltaRegimen::kVelocidadLiquido};
  if (auto r = invalido(caso.ResVelHumedecimiento, FaltaRegimen::kMojado)) return *r;
  if (uL < caso.ResVelHumedecimiento) return {"Carga insuficiente"};
  return {"Precarga"};
}

std::string RegimenFlujo(const ModeloCaso& caso) { return ClasificarRegimen(caso).texto; }

}  // namespace velumbra
