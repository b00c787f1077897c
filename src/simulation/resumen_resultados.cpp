#include "simulation/resumen_resultados.h"

#include "model/texto_numero.h"

namespace velumbra {

namespace {

constexpr int kSinCategoria = -1;
constexpr int kPresionPorLongitud = -2;
constexpr int kPorcentaje = -3;  // a fraction shown as a percentage

class Resumen {
 public:
  Resumen(const TablasUnidades& u, char separador) : u_(u), sep_(separador) {}

  std::string Unidad(int categoria) const {
    if (categoria == kSinCategoria) return "";
    if (categoria == kPorcentaje) return "%";
    if (categoria == kPresionPorLongitud) return Nombre(kCatPresion) + "/" + Nombre(kCatLongitud);
    return Nombre(categoria);
  }

  // "Error" for −1 and "-" for 0, tested on the stored value; otherwise the value shown in
  // the configured unit of its category.
  std::string Valor(double interno, int categoria) const {
    if (interno == -1) return "Error";
    if (interno == 0) return "-";
    double mostrado = interno;
    if (categoria == kCatTemperatura)
      mostrado = ConvertirTemperatura(interno, 0, u_.UnidadActual[kCatTemperatura]);
    else if (categoria == kPresionPorLongitud)
      mostrado = AMostrado(u_, kCatPresion, interno) / AMostrado(u_, kCatLongitud, 1.0);
    else if (categoria == kPorcentaje)
      mostrado = 100 * interno;
    else if (categoria != kSinCategoria)
      mostrado = AMostrado(u_, categoria, interno);
    const std::string texto = FormatoGeneral(mostrado, Precision::Simple, sep_);
    return texto.empty() ? "Error" : texto;
  }

 private:
  std::string Nombre(int categoria) const {
    return u_.NombreUnidad[categoria][u_.UnidadActual[categoria]];
  }
  const TablasUnidades& u_;
  char sep_;
};

struct Magnitud {
  const char* etiqueta;
  int categoria;
};

}  // namespace

std::vector<FilaResultado> FilasResultados(int pagina, const ModeloCaso& caso,
                                           const TablasUnidades& unidades, char separador) {
  const Resumen r(unidades, separador);
  std::vector<FilaResultado> filas;
  auto una = [&](const char* etiqueta, int categoria, double valor) {
    filas.push_back({etiqueta, r.Unidad(categoria), {r.Valor(valor, categoria)}});
  };
  switch (pagina) {
    case kPaginaCorrientes: {
      struct Fila {
        Magnitud m;
        const PorCorriente& valores;
      };
      const Fila corrientes[] = {
          {{"Temperatura", kCatTemperatura}, caso.TemperaturaCorriente},
          {{"Presión", kCatPresion}, caso.PresionCorriente},
          {{"Flujo Másico", kCatFlujoMasico}, caso.FlujoMasicoCorriente},
          {{"Flujo Molar", kCatFlujoMolar}, caso.FlujoMolarCorriente},
          {{"Flujo Volumétrico", kCatFlujoVolumen}, caso.FlujoVolCorriente},
          {{"Velocidad", kCatVelocidad}, caso.VelocidadCorriente},
          {{"Peso Molecular", kSinCategoria}, caso.PesoMolecCorriente},
          {{"Volumen Molar", kCatVolumenMolar}, caso.VolMolarCorriente},
          {{"Densidad Másica", kCatDensidad}, caso.DensidadCorriente},
          {{"Visc. Dinámica", kCatViscosidad}, caso.ViscosidadCorriente},
          {{"Tensión Superficial", kCatTension}, caso.TensionCorriente},
      };
      for (const Fila& f : corrientes) {
        FilaResultado fila{f.m.etiqueta, r.Unidad(f.m.categoria), {}};
        for (double v : f.valores) fila.valores.push_back(r.Valor(v, f.m.categoria));
        filas.push_back(std::move(fila));
      }
      break;
    }
    case kPaginaLecho:
      una("Diámetro", kCatLongitud, caso.DiametroCalculo);
      una("Area Transversal", kCatArea, caso.AreaTransversal);
      una("Altura", kCatLongitud, caso.AlturaEmpaque);
      una("Volumen Total", kCatVolumen, caso.VolumenEmpaque);
      break;
    case kPaginaHidraulica:
      una("Máxima Caída de Presión", kPresionPorLongitud, caso.CaidaPresionMax);
      una("Aproximación a la Inundación", kPorcentaje, caso.AproximacionInundacion);
      una("Aproximación a la MOC", kPorcentaje, caso.AproximacionMOC);
      una("Caída de Presión/Altura", kPresionPorLongitud, caso.ResCaidaPresion);
      una("Velocidad de Inundación", kCatVelocidad, caso.ResVelInundacion);
      una("Velocidad de Carga", kCatVelocidad, caso.ResVelCarga);
      una("Cap. Máxima de Operación", kCatVelocidad, caso.ResCapMaxima);
      una("Vel. Mínima de Humedecimiento", kCatVelocidad, caso.ResVelHumedecimiento);
      una("Retención de líquido", kSinCategoria, caso.ResRetencion);
      break;
    default:
      break;
  }
  return filas;
}

}  // namespace velumbra
