#include "reports/paginas_reporte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>

#include "model/notificador.h"
#include "reports/reglas_valor.h"

namespace velumbra {

namespace {

using Tipo = ElementoPagina::Tipo;

struct Forma {
  Tipo tipo;
  int x1, y1, x2, y2;
};

struct Titulo {
  const char* texto;
  int x, y;
};

class Pagina {
 public:
  Pagina(const TablasUnidades& u, char sep, const MedidaTexto& m)
      : unidades(u), separador(sep), medida(m) {}

  void Marco(std::initializer_list<Forma> formas) {
    for (const auto& f : formas) items.push_back({f.tipo, f.x1, f.y1, f.x2, f.y2, {}});
  }
  void Titulos(std::initializer_list<Titulo> titulos) {
    for (const auto& t : titulos) Texto(t.x, t.y, t.texto);
  }
  void Texto(int x, int y, std::string texto) {
    items.push_back({Tipo::kTexto, x, y, 0, 0, std::move(texto)});
  }
  void Valor(int x, int y, const ValorReporte& v) { Texto(x, y, TextoImpreso(v, separador)); }

  // A number by rule N (conFallo: rule E), the cell noted where it reads "Error".
  ValorReporte Numero(const std::string& fila, int corriente, std::string unidad,
                      Conversion conversion, double almacenado, bool conFallo) {
    if (auto m = MotivoSinNumero(unidades, conversion, almacenado, conFallo)) {
      std::string interna = UnidadDeLaConversion(conversion, unidad);
      Anotar({pagina, fila, corriente, std::move(unidad), *m, almacenado, std::move(interna),
              EnUnidadElegida(unidades, conversion, almacenado)});
    }
    return conFallo ? ReglaNumeroConFallo(unidades, conversion, almacenado)
                    : ReglaNumero(unidades, conversion, almacenado);
  }
  ValorReporte Porcentaje(const std::string& fila, double fraccion) {
    if (auto m = MotivoSinPorcentaje(fraccion))
      Anotar({pagina, fila, -1, "%", *m, fraccion, "", 100 * fraccion});
    return ReglaPorcentaje(fraccion, separador);
  }
  ValorReporte Empaque(const std::string& fila, const std::string& unidad, const Variante& campo) {
    if (auto m = MotivoSinEmpaque(campo))
      Anotar({pagina, fila, -1, unidad, *m, *campo.Numero(), unidad, *campo.Numero()});
    return ReglaEmpaque(campo, separador);
  }

  const TablasUnidades& unidades;
  char separador;
  const MedidaTexto& medida;
  std::vector<ElementoPagina> items;
  int pagina = 0;
  // Where the cells that read "Error" are noted; none while a page is only drawn.
  std::vector<CeldaSinNumero>* sinNumero = nullptr;

 private:
  // The internal unit of a value converted so (unidad: the one shown, for no conversion).
  std::string UnidadDeLaConversion(Conversion conversion, const std::string& unidad) const {
    switch (conversion.tipo) {
      case Conversion::Tipo::kCategoria:
      case Conversion::Tipo::kTemperatura:
        return UnidadInterna(unidades, conversion.categoria);
      case Conversion::Tipo::kPresionPorLongitud:
        return UnidadInterna(unidades, kCatPresion) + "/" + UnidadInterna(unidades, kCatLongitud);
      case Conversion::Tipo::kNinguna:
        break;
    }
    return unidad;
  }
  void Anotar(CeldaSinNumero celda) {
    if (sinNumero) sinNumero->push_back(std::move(celda));
  }
};

constexpr int kXEtiqueta = 150;

int Fila(int yBloque, int i) { return yBloque + i * kSeparacionFilas; }

// The unit of a row of page 1. The molecular weight has no unit category; its unit is the one
// the workbook prints.
std::string UnidadFila(const Pagina& p, Conversion conversion) {
  return conversion.tipo == Conversion::Tipo::kNinguna
             ? std::string(kUnidadPesoMolecular)
             : UnidadElegida(p.unidades, conversion.categoria);
}

void Pagina1(const ModeloCaso& c, Pagina& p) {
  struct FilaCorrientes {
    const char* etiqueta;
    const PorCorriente& valores;
    Conversion conversion;
  };
  const FilaCorrientes filas[] = {
      {"Temperatura", c.TemperaturaCorriente, Conversion::Temperatura()},
      {"Presión", c.PresionCorriente, Conversion::DeCategoria(kCatPresion)},
      {"Flujo Másico", c.FlujoMasicoCorriente, Conversion::DeCategoria(kCatFlujoMasico)},
      {"Flujo Molar", c.FlujoMolarCorriente, Conversion::DeCategoria(kCatFlujoMolar)},
      {"Velocidad", c.VelocidadCorriente, Conversion::DeCategoria(kCatVelocidad)},
      {"Peso Molecular", c.PesoMolecCorriente, Conversion::Ninguna()},
      {"Volumen Molar", c.VolMolarCorriente, Conversion::DeCategoria(kCatVolumenMolar)},
      {"Densidad Másica", c.DensidadCorriente, Conversion::DeCategoria(kCatDensidad)},
      {"Visc. Dinámica", c.ViscosidadCorriente, Conversion::DeCategoria(kCatViscosidad)},
      {"Tensión Superficial", c.TensionCorriente, Conversion::DeCategoria(kCatTension)},
  };
  constexpr std::size_t kFilas = std::size(filas);

  // The numbers first: the widest of each stream decides its column's width, so that no
  // number is squeezed or runs into a column line. A failed property stores −1: it reads
  // "Error", as geometry and results do.
  std::array<std::array<std::string, kNumCorrientes>, kFilas> numeros;
  std::array<int, kNumCorrientes + 1> linea{};  // each column's left line, then the right edge
  linea[0] = kXColumnasCorrientes;
  for (int k = 0; k < kNumCorrientes; ++k) {
    double masAncho = 0;
    for (std::size_t i = 0; i < kFilas; ++i) {
      numeros[i][k] =
          TextoImpreso(p.Numero(filas[i].etiqueta, k, UnidadFila(p, filas[i].conversion),
                                filas[i].conversion, filas[i].valores[k], true),
                       p.separador);
      if (p.medida) masAncho = std::max(masAncho, p.medida(numeros[i][k]));
    }
    const int ancho = static_cast<int>(std::ceil(masAncho)) + 2 * kMargenColumnaCorriente;
    linea[k + 1] = linea[k] + std::max(kAnchoColumnaCorriente, ancho);
  }
  const int derecha = linea[kNumCorrientes];

  p.Marco({{Tipo::kRectangulo, linea[0], 0, derecha, 250},
           {Tipo::kRectangulo, linea[0], 250, derecha, 500},
           {Tipo::kLinea, linea[0], 250, linea[0], 4000},
           {Tipo::kLinea, linea[1], 250, linea[1], 4000},
           {Tipo::kLinea, linea[2], 0, linea[2], 4000},
           {Tipo::kLinea, linea[3], 250, linea[3], 4000},
           {Tipo::kLinea, derecha, 250, derecha, 4000},
           {Tipo::kLinea, linea[0], 500, 20, 500},
           {Tipo::kLinea, 0, 4000, derecha, 4000}});
  // "ENTRADAS" and "SALIDAS" start 500 twips left of the middle of the columns they head.
  p.Titulos({{"ENTRADAS", (linea[0] + linea[2]) / 2 - 500, 50},
             {"SALIDAS", (linea[2] + linea[4]) / 2 - 500, 50},
             {"Gas", linea[0] + 100, 300},
             {"Líquido", linea[1] + 100, 300},
             {"Gas", linea[2] + 100, 300},
             {"Líquido", linea[3] + 100, 300}});
  for (std::size_t i = 0; i < kFilas; ++i) {
    const FilaCorrientes& f = filas[i];
    const int y = Fila(600, static_cast<int>(i));
    p.Texto(kXEtiqueta, y, f.etiqueta);
    p.Texto(1600, y, UnidadFila(p, f.conversion));
    for (int k = 0; k < kNumCorrientes; ++k)
      p.Texto(linea[k] + kMargenColumnaCorriente, y, std::move(numeros[i][k]));
  }
}

void Pagina2(const ModeloCaso& c, Pagina& p) {
  p.Marco({{Tipo::kRectangulo, 2300, 0, 6220, 250},
           {Tipo::kRectangulo, 2300, 2000, 6220, 2250},
           {Tipo::kLinea, 2300, 250, 2300, 4350},
           {Tipo::kLinea, 2300, 250, 0, 250},
           {Tipo::kLinea, 3300, 250, 3300, 2000},
           {Tipo::kLinea, 3300, 2250, 3300, 4350},
           {Tipo::kLinea, 0, 4350, 6220, 4350},
           {Tipo::kLinea, 6220, 250, 6220, 4350}});
  p.Titulos({{"Geometría", 3750, 30}, {"Cuerpo de Relleno", 3500, 2030}});
  constexpr int kXUnidad = 2600, kXValor = 3600;
  struct FilaGeometria {
    const char* etiqueta;
    int categoria;
    double valor;
  };
  const FilaGeometria geometria[] = {
      {"Diámetro", kCatLongitud, c.DiametroCalculo},
      {"Area Transversal", kCatArea, c.AreaTransversal},
      {"Altura", kCatLongitud, c.AlturaEmpaque},
      {"Volumen Total", kCatVolumen, c.VolumenEmpaque},
      {"Area Total", kCatArea, c.AreaTotal},
      {"Peso Seco", kCatMasa, c.PesoSeco},
  };
  int i = 0;
  for (const auto& f : geometria) {
    const int y = Fila(300, i++);
    p.Texto(kXEtiqueta, y, f.etiqueta);
    const std::string unidad = UnidadElegida(p.unidades, f.categoria);
    p.Texto(kXUnidad, y, unidad);
    p.Valor(kXValor, y,
            p.Numero(f.etiqueta, -1, unidad, Conversion::DeCategoria(f.categoria), f.valor, true));
  }
  // The packing record's values as stored, beside the internal units they are held in.
  struct FilaEmpaque {
    const char* etiqueta;
    int categoriaInterna;  // −1: no unit text
    int ranura;
  };
  const FilaEmpaque empaque[] = {
      {"Empaque", -1, kEmpNombre},
      {"Tamaño Nominal", kCatLongitud, kEmpTamano},
      {"Area Específica", kCatLongitudInv, kEmpArea},
      {"Fracción Vacía", -1, kEmpPorosidad},
      {"Material", -1, kEmpMaterial},
      {"Densidad de Empaque", kCatDensidad, kEmpDensidad},
      {"Cantidad", -1, kEmpCantidad},
  };
  i = 0;
  for (const auto& f : empaque) {
    const int y = Fila(2350, i++);
    p.Texto(kXEtiqueta, y, f.etiqueta);
    const std::string unidad =
        f.categoriaInterna >= 0 ? UnidadInterna(p.unidades, f.categoriaInterna) : std::string();
    if (f.categoriaInterna >= 0) p.Texto(kXUnidad, y, unidad);
    p.Valor(kXValor, y, p.Empaque(f.etiqueta, unidad, c.Empaque[f.ranura]));
  }
}

void Pagina3(const ModeloCaso& c, Pagina& p) {
  p.Marco({{Tipo::kRectangulo, 2500, 0, 6220, 250},
           {Tipo::kRectangulo, 2500, 1300, 6220, 1550},
           {Tipo::kLinea, 2500, 250, 2500, 4350},
           {Tipo::kLinea, 2500, 250, 0, 250},
           {Tipo::kLinea, 3500, 250, 3500, 1300},
           {Tipo::kLinea, 3500, 1550, 3500, 4350},
           {Tipo::kLinea, 0, 4350, 6220, 4350},
           {Tipo::kLinea, 6220, 250, 6220, 4350}});
  p.Titulos({{"Factores de Diseño", 3550, 30}, {"Condiciones", 3800, 1330}});
  constexpr int kXUnidad = 2600, kXValor = 3800;
  const auto& u = p.unidades;
  const std::string presionLongitud = UnidadPresionPorLongitud(u);

  // Design block: every factor, whatever the design mode.
  p.Texto(kXEtiqueta, Fila(300, 0), "Máxima Caída de Presión");
  p.Texto(kXUnidad, Fila(300, 0), presionLongitud);
  p.Valor(kXValor, Fila(300, 0),
          p.Numero("Máxima Caída de Presión", -1, presionLongitud, Conversion::PresionPorLongitud(),
                   c.CaidaPresionMax, false));
  p.Texto(kXEtiqueta, Fila(300, 1), "Aproximación a la Inundación");
  p.Texto(kXUnidad, Fila(300, 1), "%");
  p.Valor(kXValor, Fila(300, 1),
          p.Porcentaje("Aproximación a la Inundación", c.AproximacionInundacion));
  p.Texto(kXEtiqueta, Fila(300, 2), "Aproximación a la MOC");
  p.Texto(kXUnidad, Fila(300, 2), "%");
  p.Valor(kXValor, Fila(300, 2), p.Porcentaje("Aproximación a la MOC", c.AproximacionMOC));

  // Results block.
  constexpr int y0 = 1600;
  p.Texto(kXEtiqueta, Fila(y0, 0), "Régimen de Flujo");
  p.Texto(kXValor, Fila(y0, 0), RegimenFlujo(c));
  p.Texto(kXEtiqueta, Fila(y0, 1), "Caída de Presión/Altura");
  p.Texto(kXUnidad, Fila(y0, 1), presionLongitud);
  p.Valor(kXValor, Fila(y0, 1),
          p.Numero("Caída de Presión/Altura", -1, presionLongitud, Conversion::PresionPorLongitud(),
                   c.ResCaidaPresion, true));
  p.Texto(kXEtiqueta, Fila(y0, 2), "Caída Total de Presión");
  p.Texto(kXEtiqueta, Fila(y0, 3), "Caída de Presión en Inundación");
  struct FilaVelocidad {
    const char* etiqueta;
    double valor;
  };
  const FilaVelocidad velocidades[] = {
      {"Velocidad de Inundación", c.ResVelInundacion},
      {"Velocidad de Carga", c.ResVelCarga},
      {"Cap. Máxima de Operación", c.ResCapMaxima},
      {"Vel. Mínima de Humedecimiento", c.ResVelHumedecimiento},
  };
  int i = 4;
  for (const auto& f : velocidades) {
    const int y = Fila(y0, i++);
    p.Texto(kXEtiqueta, y, f.etiqueta);
    const std::string unidad = UnidadElegida(u, kCatVelocidad);
    p.Texto(kXUnidad, y, unidad);
    p.Valor(
        kXValor, y,
        p.Numero(f.etiqueta, -1, unidad, Conversion::DeCategoria(kCatVelocidad), f.valor, true));
  }
  p.Texto(kXEtiqueta, Fila(y0, i), "Retención de líquido");
  p.Valor(kXValor, Fila(y0, i),
          p.Numero("Retención de líquido", -1, "", Conversion::Ninguna(), c.ResRetencion, true));
}

void Dibujar(int pagina, const ModeloCaso& caso, Pagina& p) {
  p.pagina = pagina;
  switch (pagina) {
    case 1:
      Pagina1(caso, p);
      break;
    case 2:
      Pagina2(caso, p);
      break;
    case 3:
      Pagina3(caso, p);
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<ElementoPagina> PaginaReporte(int pagina, const ModeloCaso& caso,
                                          const TablasUnidades& unidades, char separadorDecimal,
                                          const MedidaTexto& medida) {
  Pagina p(unidades, separadorDecimal, medida);
  Dibujar(pagina, caso, p);
  return std::move(p.items);
}

std::vector<CeldaSinNumero> CeldasSinNumero(const ModeloCaso& caso,
                                            const TablasUnidades& unidades) {
  std::vector<CeldaSinNumero> celdas;
  const MedidaTexto sinMedida;
  for (int pagina = 1; pagina <= kPaginasReporte; ++pagina) {
    Pagina p(unidades, '.', sinMedida);
    p.sinNumero = &celdas;
    Dibujar(pagina, caso, p);
  }
  return celdas;
}

int AnchoPagina(const std::vector<ElementoPagina>& elementos) {
  int ancho = kAnchoPaginaReporte;
  for (const ElementoPagina& e : elementos)
    if (e.tipo != ElementoPagina::Tipo::kTexto) ancho = std::max({ancho, e.x1, e.x2});
  return ancho;
}

std::string TituloPaginaReporte(int pagina) {
  switch (pagina) {
    case kPaginaCorrientes:
      return "Corrientes de Proceso";
    case kPaginaLecho:
      return "Lecho Empacado";
    case kPaginaHidraulica:
      return "Hidráulica";
    default:
      return {};
  }
}

std::vector<std::string> FilasTextoPagina(const std::vector<ElementoPagina>& elementos) {
  std::map<int, std::map<int, std::string>> filas;  // y, then x
  for (const ElementoPagina& e : elementos) {
    if (e.tipo != ElementoPagina::Tipo::kTexto || e.texto.empty()) continue;
    std::string& celda = filas[e.y1][e.x1];
    celda += celda.empty() ? e.texto : " " + e.texto;
  }
  std::vector<std::string> lineas;
  for (const auto& [y, textos] : filas) {
    std::string linea;
    for (const auto& [x, texto] : textos) linea += (linea.empty() ? "" : ", ") + texto;
    lineas.push_back(std::move(linea));
  }
  return lineas;
}

std::string TituloDocumentoReporte(const ModeloCaso& caso) {
  const auto recortado = [](const std::string& t) {
    const auto a = t.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(" \t\r\n") - a + 1);
  };
  const std::string proyecto = recortado(caso.DescProyecto), nombreCaso = recortado(caso.DescCaso);
  if (!proyecto.empty() && !nombreCaso.empty()) return proyecto + " - " + nombreCaso;
  if (!proyecto.empty() || !nombreCaso.empty()) return proyecto + nombreCaso;
  return kTituloAplicacion;
}

MembretePagina MembreteReporte(int pagina, int total, const ModeloCaso& caso,
                               const std::string& fecha) {
  return {std::string(kTituloAplicacion),
          TituloPaginaReporte(pagina),
          {"Proyecto: " + caso.DescProyecto, "Caso: " + caso.DescCaso,
           "Usuario: " + caso.DescUsuario, "Fecha: " + fecha},
          "Página " + std::to_string(pagina) + " de " + std::to_string(total),
          TituloDocumentoReporte(caso)};
}

}  // namespace velumbra
