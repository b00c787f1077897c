#include "substances/parametros_sustancia.h"

#include <charconv>
#include <cmath>

namespace velumbra {

namespace {

// As CargarComponentes converts: 1 atm = 1.01325 bar, 1 cm³/mol = 0.001 m³/kmol,
// 1 g/cm³ = 1000 kg/m³.
constexpr double kBarPorAtm = 1.01325;
constexpr double kM3KmolPorCm3Mol = 0.001;
constexpr double kKgM3PorGCm3 = 1000.0;

constexpr int kSinCategoria = -1;

}  // namespace

const std::array<CajaSustancia, kNumCajasSustancia> kCajasSustancia = {{
    {"Nombre", kCompNombre, kSinCategoria, 1},
    {"Formula", kCompFormula, kSinCategoria, 1},
    {"MoleW", kCompPesoMolec, kSinCategoria, 1},
    {"Tc", kCompTc, kCatTemperatura, 1},
    {"Pc", kCompPc, kCatPresion, kBarPorAtm},
    {"Vc", kCompVc, kCatVolumenMolar, kM3KmolPorCm3Mol},
    {"Zc", kCompZc, kSinCategoria, 1},
    {"AcentricF", kCompAcentrico, kSinCategoria, 1},
    {"DPM", kCompDipolo, kSinCategoria, 1},
    {"FreezeP", kCompFusion, kCatTemperatura, 1},
    {"BoilingP", kCompEbullicion, kCatTemperatura, 1},
    {"TRef", kCompTRef, kCatTemperatura, 1},
    {"LiqDen", kCompDensidadLiq, kCatDensidad, kKgM3PorGCm3},
    {"StdEF", kCompStdEF, kCatEnergia, 1},  // "Energía de Formación:"
    {"StdHF", kCompStdHF, kCatEnergia, 1},  // "Calor de Formación:"
    {"HVBPN", kCompHVBPN, kCatEnergia, 1},
    {"AntoineA", kCompAntoineA, kSinCategoria, 1},
    {"AntoineB", kCompAntoineB, kSinCategoria, 1},
    {"AntoineC", kCompAntoineC, kSinCategoria, 1},
    {"TMN", kCompTMN, kCatTemperatura, 1},
    {"TMX", kCompTMX, kCatTemperatura, 1},
    {"HarlacherA", kCompHarlacherA, kSinCategoria, 1},
    {"HarlacherB", kCompHarlacherB, kSinCategoria, 1},
    {"HarlacherC", kCompHarlacherC, kSinCategoria, 1},
    {"HarlacherD", kCompHarlacherD, kSinCategoria, 1},
    {"LVB", kCompLVB, kSinCategoria, 1},  // "A": the slope
    {"LVC", kCompLVC, kSinCategoria, 1},  // "B": the reference temperature
    {"VHA", kCompVHA, kSinCategoria, 1},
    {"VHB", kCompVHB, kSinCategoria, 1},
    {"VHC", kCompVHC, kSinCategoria, 1},
    {"VHD", kCompVHD, kSinCategoria, 1},
}};

int CajaDeLista(int lista) {
  if (lista < 0 || lista >= kNumListasUnidad) return -1;
  return lista <= 12 ? lista + 3 : lista + 6;
}

int ListaDeCaja(int caja) {
  if (CategoriaDeCaja(caja) == kSinCategoria) return -1;
  return caja <= 15 ? caja - 3 : caja - 6;
}

int CategoriaDeCaja(int caja) {
  if (caja < 0 || caja >= kNumCajasSustancia) return kSinCategoria;
  return kCajasSustancia[static_cast<std::size_t>(caja)].categoria;
}

double MostradoDeCaja(const TablasUnidades& unidades, int caja, double interno) {
  const int categoria = CategoriaDeCaja(caja);
  if (categoria == kSinCategoria) return interno;
  if (categoria == kCatTemperatura)
    return ConvertirTemperatura(interno, 0, unidades.UnidadActual[kCatTemperatura]);
  return AMostrado(unidades, categoria, interno);
}

double InternoDeCaja(const TablasUnidades& unidades, int caja, double mostrado) {
  const int categoria = CategoriaDeCaja(caja);
  if (categoria == kSinCategoria) return mostrado;
  if (categoria == kCatTemperatura)
    return ConvertirTemperatura(mostrado, unidades.UnidadActual[kCatTemperatura], 0);
  return AInterno(unidades, categoria, mostrado);
}

double ConvertirDeLista(const TablasUnidades& unidades, int categoria, int desde, double x) {
  const int16_t actual = unidades.UnidadActual[static_cast<std::size_t>(categoria)];
  if (categoria == kCatTemperatura)
    return ConvertirTemperatura(x, static_cast<int16_t>(desde), actual);
  const auto& factores = unidades.FactorUnidad[static_cast<std::size_t>(categoria)];
  return x * static_cast<double>(factores[static_cast<std::size_t>(desde)]) /
         static_cast<double>(factores[static_cast<std::size_t>(actual)]);
}

std::string FormatoTresDecimales(double valor, char separador) {
  if (!std::isfinite(valor)) return {};
  char buf[400];
  const auto r =
      std::to_chars(buf, buf + sizeof buf, valor == 0 ? 0.0 : valor, std::chars_format::fixed, 3);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == '.') c = separador;
  return s;
}

std::vector<BaseDatos::Asignacion> CamposSustanciaNueva(const DatosSustancia& datos,
                                                        const TablasUnidades& unidades,
                                                        const FilaComponente* extras) {
  std::vector<BaseDatos::Asignacion> campos;
  campos.emplace_back("Formula", Variante(datos.Formula));
  campos.emplace_back("Nombre", Variante(datos.Nombre));
  for (int caja = 2; caja < kNumCajasSustancia; ++caja) {
    const CajaSustancia& c = kCajasSustancia[static_cast<std::size_t>(caja)];
    const std::optional<double>& x = datos.valores[static_cast<std::size_t>(caja)];
    campos.emplace_back(c.columna, x ? Variante(InternoDeCaja(unidades, caja, *x) / c.factorCarga)
                                     : Variante::Null());
  }
  if (extras != nullptr) {
    const std::pair<const char*, int> copiadas[] = {{"Kappa", kCompKappa},
                                                    {"Q", kCompQ},
                                                    {"VFueller", kCompVFuller},
                                                    {"WilkePhi", kCompWilkePhi}};
    for (const auto& [columna, componente] : copiadas) {
      const Variante& v = (*extras)[static_cast<std::size_t>(componente)];
      campos.emplace_back(columna, v.EsVacio() ? Variante::Null() : v);
    }
  }
  return campos;
}

Resultado<int32_t> AgregarSustanciaUsuario(BaseDatos& base, const DatosSustancia& datos,
                                           const TablasUnidades& unidades,
                                           const FilaComponente* extras) {
  auto fila = base.AgregarFila("UserPhysProp", CamposSustanciaNueva(datos, unidades, extras));
  if (!fila) return fila.error();
  auto id = fila.valor().Campo("CompID");
  if (!id) return id.error();
  return static_cast<int32_t>(id.valor().Numero().value_or(0));
}

DatosSustancia DatosDeComponente(const FilaComponente& fila, const TablasUnidades& unidades) {
  DatosSustancia datos;
  datos.Nombre = fila[kCompNombre].Texto();
  datos.Formula = fila[kCompFormula].Texto();
  for (int caja = 2; caja < kNumCajasSustancia; ++caja) {
    const auto columna =
        static_cast<std::size_t>(kCajasSustancia[static_cast<std::size_t>(caja)].columnaComponente);
    if (const std::optional<double> v = fila[columna].Numero())
      datos.valores[static_cast<std::size_t>(caja)] = MostradoDeCaja(unidades, caja, *v);
  }
  return datos;
}

}  // namespace velumbra
