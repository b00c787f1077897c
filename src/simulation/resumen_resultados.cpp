#include "simulation/resumen_resultados.h"

#include "reports/reglas_valor.h"

namespace velumbra {

namespace {

// One quantity of a page: its label, its unit text and how its stored value converts.
struct Magnitud {
  const char* etiqueta;
  std::string unidad;
  Conversion conversion;
};

}  // namespace

std::vector<FilaResultado> FilasResultados(int pagina, const ModeloCaso& caso,
                                           const TablasUnidades& u, char separador) {
  // The rules of the report pages: −1 is "Error", 0 is "-", numbers in the chosen unit.
  auto texto = [&](const Magnitud& m, double valor) {
    return TextoImpreso(ReglaNumeroConFallo(u, m.conversion, valor), separador);
  };
  auto de = [&](int categoria) { return Conversion::DeCategoria(categoria); };
  std::vector<FilaResultado> filas;
  auto una = [&](const Magnitud& m, double valor) {
    filas.push_back({m.etiqueta, m.unidad, {texto(m, valor)}});
  };
  switch (pagina) {
    case kPaginaCorrientes: {
      struct Fila {
        Magnitud m;
        const PorCorriente& valores;
      };
      const Fila corrientes[] = {
          {{"Temperatura", UnidadElegida(u, kCatTemperatura), Conversion::Temperatura()},
           caso.TemperaturaCorriente},
          {{"Presión", UnidadElegida(u, kCatPresion), de(kCatPresion)}, caso.PresionCorriente},
          {{"Flujo Másico", UnidadElegida(u, kCatFlujoMasico), de(kCatFlujoMasico)},
           caso.FlujoMasicoCorriente},
          {{"Flujo Molar", UnidadElegida(u, kCatFlujoMolar), de(kCatFlujoMolar)},
           caso.FlujoMolarCorriente},
          {{"Flujo Volumétrico", UnidadElegida(u, kCatFlujoVolumen), de(kCatFlujoVolumen)},
           caso.FlujoVolCorriente},
          {{"Velocidad", UnidadElegida(u, kCatVelocidad), de(kCatVelocidad)},
           caso.VelocidadCorriente},
          {{"Peso Molecular", "-", Conversion::Ninguna()}, caso.PesoMolecCorriente},
          {{"Volumen Molar", UnidadElegida(u, kCatVolumenMolar), de(kCatVolumenMolar)},
           caso.VolMolarCorriente},
          {{"Densidad Másica", UnidadElegida(u, kCatDensidad), de(kCatDensidad)},
           caso.DensidadCorriente},
          {{"Visc. Dinámica", UnidadElegida(u, kCatViscosidad), de(kCatViscosidad)},
           caso.ViscosidadCorriente},
          {{"Tensión Superficial", UnidadElegida(u, kCatTension), de(kCatTension)},
           caso.TensionCorriente},
      };
      for (const Fila& f : corrientes) {
        FilaResultado fila{f.m.etiqueta, f.m.unidad, {}};
        for (double v : f.valores) fila.valores.push_back(texto(f.m, v));
        filas.push_back(std::move(fila));
      }
      break;
    }
    case kPaginaLecho:
      una({"Diámetro", UnidadElegida(u, kCatLongitud), de(kCatLongitud)}, caso.DiametroCalculo);
      una({"Area Transversal", UnidadElegida(u, kCatArea), de(kCatArea)}, caso.AreaTransversal);
      una({"Altura", UnidadElegida(u, kCatLongitud), de(kCatLongitud)}, caso.AlturaEmpaque);
      una({"Volumen Total", UnidadElegida(u, kCatVolumen), de(kCatVolumen)}, caso.VolumenEmpaque);
      filas.push_back(
          {"Empaque",
           "",
           {TextoImpreso(ReglaEmpaque(caso.Empaque[kEmpNombre], separador), separador)}});
      break;
    case kPaginaHidraulica: {
      const std::string dp = UnidadPresionPorLongitud(u);
      const std::string v = UnidadElegida(u, kCatVelocidad);
      una({"Máxima Caída de Presión", dp, Conversion::PresionPorLongitud()}, caso.CaidaPresionMax);
      for (auto [etiqueta, fraccion] :
           {std::pair{"Aproximación a la Inundación", caso.AproximacionInundacion},
            std::pair{"Aproximación a la MOC", caso.AproximacionMOC}})
        filas.push_back(
            {etiqueta, "%", {TextoImpreso(ReglaPorcentaje(fraccion, separador), separador)}});
      filas.push_back({"Regimen de Flujo", "", {RegimenFlujo(caso)}});
      una({"Caída de Presión/Altura", dp, Conversion::PresionPorLongitud()}, caso.ResCaidaPresion);
      una({"Velocidad de Inundación", v, de(kCatVelocidad)}, caso.ResVelInundacion);
      una({"Velocidad de Carga", v, de(kCatVelocidad)}, caso.ResVelCarga);
      una({"Cap. Máxima de Operación", v, de(kCatVelocidad)}, caso.ResCapMaxima);
      una({"Vel. Mínima de Humedecimiento", v, de(kCatVelocidad)}, caso.ResVelHumedecimiento);
      una({"Retención de líquido", "", Conversion::Ninguna()}, caso.ResRetencion);
      break;
    }
    default:
      break;
  }
  return filas;
}

}  // namespace velumbra
