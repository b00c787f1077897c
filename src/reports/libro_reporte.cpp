// The workbook writer of the spreadsheet report (declared in reporte_hoja.h).
#include <zip.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "model/escritura_segura.h"
#include "reports/numeros_reporte.h"
#include "reports/proteccion_hoja.h"
#include "reports/reporte_hoja.h"
#include "reports/texto_hoja.h"

namespace velumbra {

namespace {

constexpr const char* kParteHoja = "xl/worksheets/sheet1.xml";
constexpr const char* kParteTipos = "[Content_Types].xml";
constexpr const char* kParteRelaciones = "xl/_rels/workbook.xml.rels";
constexpr const char* kParteCadenaCalculo = "xl/calcChain.xml";
constexpr const char* kParteEstilos = "xl/styles.xml";
constexpr const char* kTipoPlantilla =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr const char* kTipoLibro =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

struct Parte {
  std::string nombre;
  std::string contenido;
};

ResultadoReporteHoja Fallo(FalloReporteHoja fallo, std::string mensaje) {
  return {fallo, std::move(mensaje), {}};
}

std::string Ruta(const std::filesystem::path& p) { return p.string(); }

// What the zip library reports, after a sentence of ours that says what failed: its own
// text is English and names the failure only in its terms.
std::string ExplicarZip(zip_error_t* error) {
  const char* frase = "La biblioteca zip no pudo completar la operación.";
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOENT:
      frase = "El archivo no existe.";
      break;
    case ZIP_ER_OPEN:
      frase = "No se puede abrir el archivo.";
      break;
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
      frase = "No se puede leer el archivo.";
      break;
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_RENAME:
    case ZIP_ER_REMOVE:
      frase = "No se puede escribir el archivo.";
      break;
    case ZIP_ER_EXISTS:
      frase = "Ya existe un archivo con ese nombre.";
      break;
    case ZIP_ER_NOZIP:
      frase = "El archivo no es un libro de hoja de cálculo (no es un archivo zip).";
      break;
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
      frase = "El archivo está dañado.";
      break;
    case ZIP_ER_COMPNOTSUPP:
    case ZIP_ER_ENCRNOTSUPP:
      frase = "El archivo usa una compresión o un cifrado que el programa no lee.";
      break;
    case ZIP_ER_MEMORY:
      frase = "No hay memoria suficiente.";
      break;
    default:
      break;
  }
  return std::string(frase) + " (zip: " + zip_error_strerror(error) + ")";
}

std::string ExplicarZip(int codigo) {
  zip_error_t e;
  zip_error_init_with_code(&e, codigo);
  std::string r = ExplicarZip(&e);
  zip_error_fini(&e);
  return r;
}

std::string ExplicarZip(zip_t* zip) { return ExplicarZip(zip_get_error(zip)); }

// Every entry of the archive, in order; nothing (and the reason) when it cannot be read.
std::optional<std::vector<Parte>> LeerArchivo(const std::filesystem::path& ruta,
                                              std::string& razon) {
  int error = 0;
  zip_t* zip = zip_open(Ruta(ruta).c_str(), ZIP_RDONLY, &error);
  if (!zip) {
    razon = ExplicarZip(error);
    return std::nullopt;
  }
  std::vector<Parte> partes;
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_NAME)) {
      razon = ExplicarZip(zip);
      zip_discard(zip);
      return std::nullopt;
    }
    std::string nombre = st.name;
    if (!nombre.empty() && nombre.back() == '/') continue;  // folders are implied by names
    std::string contenido(st.size, '\0');
    zip_file_t* f = zip_fopen_index(zip, i, 0);
    const bool leido =
        f && zip_fread(f, contenido.data(), st.size) == static_cast<zip_int64_t>(st.size);
    if (f) zip_fclose(f);
    if (!leido) {
      razon = nombre + ": " + ExplicarZip(zip);
      zip_discard(zip);
      return std::nullopt;
    }
    partes.push_back({std::move(nombre), std::move(contenido)});
  }
  zip_discard(zip);
  return partes;
}

Parte* Buscar(std::vector<Parte>& partes, std::string_view nombre) {
  for (auto& p : partes)
    if (p.nombre == nombre) return &p;
  return nullptr;
}

bool Analizar(const Parte& parte, pugi::xml_document& documento, std::string& razon) {
  const auto r = documento.load_buffer(
      parte.contenido.data(), parte.contenido.size(),
      pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single);
  if (!r)
    razon =
        "La parte " + parte.nombre + " no es XML bien formado (pugixml: " + r.description() + ")";
  return static_cast<bool>(r);
}

void Guardar(const pugi::xml_document& documento, Parte& parte) {
  std::ostringstream s;
  documento.save(s, "", pugi::format_raw, pugi::encoding_utf8);
  parte.contenido = s.str();
}

// The column number of a reference such as "AB12"; 0 when it has no letters.
int ColumnaDe(std::string_view referencia) {
  int c = 0;
  for (char ch : referencia) {
    if (ch < 'A' || ch > 'Z') break;
    c = c * 26 + (ch - 'A' + 1);
  }
  return c;
}

// The row element numbered `fila` of sheetData, inserted in order when missing.
pugi::xml_node Fila(pugi::xml_node datos, int fila) {
  for (pugi::xml_node r = datos.child("row"); r; r = r.next_sibling("row")) {
    const int n = r.attribute("r").as_int();
    if (n == fila) return r;
    if (n > fila) {
      pugi::xml_node nueva = datos.insert_child_before("row", r);
      nueva.append_attribute("r") = fila;
      return nueva;
    }
  }
  pugi::xml_node nueva = datos.append_child("row");
  nueva.append_attribute("r") = fila;
  return nueva;
}

// The cell of a row at a column, inserted in order when missing.
pugi::xml_node Celda(pugi::xml_node fila, int columna, const std::string& direccion) {
  for (pugi::xml_node c = fila.child("c"); c; c = c.next_sibling("c")) {
    const int n = ColumnaDe(c.attribute("r").value());
    if (n == columna) return c;
    if (n > columna) {
      pugi::xml_node nueva = fila.insert_child_before("c", c);
      nueva.append_attribute("r") = direccion.c_str();
      return nueva;
    }
  }
  pugi::xml_node nueva = fila.append_child("c");
  nueva.append_attribute("r") = direccion.c_str();
  return nueva;
}

// The styles part: each number cell gets a copy of its template style with the number
// format that shows its value to seven significant digits.
class Estilos {
 public:
  // A template without a styles part keeps its cells' styles and shows numbers as the
  // spreadsheet program likes.
  explicit Estilos(pugi::xml_node hojaEstilos) : raiz_(hojaEstilos) {
    celdas_ = raiz_.child("cellXfs");
    for (pugi::xml_node f = raiz_.child("numFmts").child("numFmt"); f;
         f = f.next_sibling("numFmt")) {
      siguienteFormato_ = std::max(siguienteFormato_, f.attribute("numFmtId").as_int() + 1);
      formatos_[f.attribute("formatCode").value()] = f.attribute("numFmtId").as_int();
    }
  }

  // The index of the style `estilo` with the number format `codigo`.
  int ConFormato(int estilo, const std::string& codigo) {
    if (!celdas_) return estilo;
    const auto clave = std::make_pair(estilo, codigo);
    if (const auto i = hechos_.find(clave); i != hechos_.end()) return i->second;
    pugi::xml_node base;
    int n = 0;  // ends as the new style's index
    for (pugi::xml_node xf = celdas_.child("xf"); xf; xf = xf.next_sibling("xf"), ++n)
      if (n == estilo) base = xf;
    pugi::xml_node nuevo = base ? celdas_.append_copy(base) : celdas_.append_child("xf");
    const int id = Formato(codigo);
    Fijar(nuevo, "numFmtId", std::to_string(id));
    Fijar(nuevo, "applyNumberFormat", "1");
    celdas_.attribute("count") = Contar(celdas_, "xf");
    hechos_[clave] = n;
    return n;
  }

 private:
  static int Contar(pugi::xml_node padre, const char* nombre) {
    int n = 0;
    for (pugi::xml_node h = padre.child(nombre); h; h = h.next_sibling(nombre)) ++n;
    return n;
  }
  static void Fijar(pugi::xml_node nodo, const char* nombre, const std::string& valor) {
    pugi::xml_attribute a = nodo.attribute(nombre);
    if (!a) a = nodo.append_attribute(nombre);
    a = valor.c_str();
  }
  int Formato(const std::string& codigo) {
    if (const auto i = formatos_.find(codigo); i != formatos_.end()) return i->second;
    pugi::xml_node lista = raiz_.child("numFmts");
    if (!lista) lista = raiz_.prepend_child("numFmts");  // the schema puts it first
    pugi::xml_node f = lista.append_child("numFmt");
    const int id = siguienteFormato_++;
    f.append_attribute("numFmtId") = id;
    f.append_attribute("formatCode") = codigo.c_str();
    Fijar(lista, "count", std::to_string(Contar(lista, "numFmt")));
    formatos_[codigo] = id;
    return id;
  }

  pugi::xml_node raiz_, celdas_;
  int siguienteFormato_ = 164;  // the first id the format leaves to a workbook
  std::map<std::string, int> formatos_;
  std::map<std::pair<int, std::string>, int> hechos_;
};

// Writes one cell; a text cut to what a cell holds adds a notice.
void Escribir(pugi::xml_node datos, const CeldaHoja& celda, Estilos& estilos,
              std::vector<std::string>& avisos) {
  const std::string direccion = DireccionCelda(celda.fila, celda.columna);
  pugi::xml_node c = Celda(Fila(datos, celda.fila), celda.columna, direccion);
  // Keep the style (s); the old value, type and formula go.
  c.remove_attribute("t");
  while (c.first_child()) c.remove_child(c.first_child());
  if (celda.valor.EsNumero()) {
    const float x = celda.valor.Numero();
    const int estilo = estilos.ConFormato(c.attribute("s").as_int(), FormatoNumeroCelda(x));
    pugi::xml_attribute s = c.attribute("s");
    if (!s) s = c.append_attribute("s");
    s = estilo;
    c.append_child("v").text().set(DecimalMasCorto(x).c_str());
    return;
  }
  const TextoCelda texto = TextoParaCelda(celda.valor.Texto());
  if (texto.recortado)
    avisos.push_back("El texto de la celda " + direccion + " pasa de " +
                     std::to_string(kMaxCaracteresCelda) +
                     " caracteres, lo más que cabe en una celda: se escribieron los primeros.");
  if (texto.texto.empty()) return;  // an empty text is an empty cell
  c.append_attribute("t") = "inlineStr";
  pugi::xml_node t = c.append_child("is").append_child("t");
  constexpr std::string_view kBlancos = " \t\n\r";
  if (kBlancos.find(texto.texto.front()) != std::string_view::npos ||
      kBlancos.find(texto.texto.back()) != std::string_view::npos)
    t.append_attribute("xml:space") = "preserve";
  t.text().set(texto.texto.c_str());
}

void Proteger(pugi::xml_node hoja, const std::string& clave) {
  pugi::xml_node p = hoja.child("sheetProtection");
  if (!p) return;  // the template decides whether the sheet is protected
  for (const char* a : {"password", "algorithmName", "hashValue", "saltValue", "spinCount"})
    p.remove_attribute(a);
  if (clave.empty()) return;
  const HashProteccion h = CalcularHashProteccion(clave);
  // Attribute order as the schema lists them, before the switches.
  pugi::xml_attribute primero = p.first_attribute();
  auto agregar = [&](const char* nombre, const std::string& valor) {
    pugi::xml_attribute a =
        primero ? p.insert_attribute_before(nombre, primero) : p.append_attribute(nombre);
    a = valor.c_str();
  };
  agregar("algorithmName", h.algoritmo);
  agregar("hashValue", h.hash);
  agregar("saltValue", h.sal);
  agregar("spinCount", std::to_string(h.vueltas));
}

// The workbook archive of `partes`, built in memory; nothing when libzip fails (`razon` says
// why).
std::optional<std::vector<uint8_t>> ArmarArchivo(const std::vector<Parte>& partes,
                                                 std::string& razon) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* memoria = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!memoria) {
    razon = ExplicarZip(&error);
    zip_error_fini(&error);
    return std::nullopt;
  }
  zip_t* zip = zip_open_from_source(memoria, ZIP_TRUNCATE, &error);
  if (!zip) {
    razon = ExplicarZip(&error);
    zip_error_fini(&error);
    zip_source_free(memoria);
    return std::nullopt;
  }
  zip_error_fini(&error);
  // Kept past zip_close, which writes the archive into it.
  zip_source_keep(memoria);
  const auto fallar = [&] {
    razon = ExplicarZip(zip);
    zip_discard(zip);
    zip_source_free(memoria);
    return std::nullopt;
  };
  for (const auto& p : partes) {
    zip_source_t* fuente = zip_source_buffer(zip, p.contenido.data(), p.contenido.size(), 0);
    if (!fuente) return fallar();
    if (zip_file_add(zip, p.nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8) < 0) {
      zip_source_free(fuente);
      return fallar();
    }
  }
  if (zip_close(zip) != 0) return fallar();

  std::vector<uint8_t> bytes;
  zip_stat_t info;
  zip_stat_init(&info);
  if (zip_source_stat(memoria, &info) != 0 || !(info.valid & ZIP_STAT_SIZE) ||
      zip_source_open(memoria) != 0) {
    razon = ExplicarZip(zip_source_error(memoria));
    zip_source_free(memoria);
    return std::nullopt;
  }
  bytes.resize(static_cast<std::size_t>(info.size));
  const zip_int64_t leidos = zip_source_read(memoria, bytes.data(), info.size);
  if (leidos < 0 || static_cast<zip_uint64_t>(leidos) != info.size) {
    razon = ExplicarZip(zip_source_error(memoria));
    zip_source_close(memoria);
    zip_source_free(memoria);
    return std::nullopt;
  }
  zip_source_close(memoria);
  zip_source_free(memoria);
  return bytes;
}

}  // namespace

ResultadoReporteHoja EscribirLibroReporte(const std::filesystem::path& plantilla,
                                          const std::filesystem::path& destino,
                                          const std::vector<CeldaHoja>& celdas,
                                          const std::string& clave) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(plantilla, ec))
    return Fallo(FalloReporteHoja::kPlantillaFaltante,
                 "No se encuentra la plantilla del reporte.\r" + Ruta(plantilla));
  std::string razon;
  auto partes = LeerArchivo(plantilla, razon);
  auto ilegible = [&] {
    return Fallo(FalloReporteHoja::kPlantillaIlegible,
                 "No se puede leer la plantilla del reporte.\r" + Ruta(plantilla) + "\r" + razon);
  };
  if (!partes) return ilegible();
  Parte* hoja = Buscar(*partes, kParteHoja);
  if (!hoja)
    return Fallo(FalloReporteHoja::kHojaFaltante,
                 std::string("La plantilla del reporte no tiene la hoja ") + kParteHoja + ".\r" +
                     Ruta(plantilla));

  // The sheet: cells and protection.
  pugi::xml_document documento;
  if (!Analizar(*hoja, documento, razon)) return ilegible();
  pugi::xml_node raiz = documento.child("worksheet");
  pugi::xml_node datos = raiz.child("sheetData");
  if (!datos) {
    razon = std::string(kParteHoja) + ": sin sheetData";
    return ilegible();
  }
  pugi::xml_document documentoEstilos;
  Parte* estilos = Buscar(*partes, kParteEstilos);
  if (estilos && !Analizar(*estilos, documentoEstilos, razon)) return ilegible();
  Estilos formatos(documentoEstilos.child("styleSheet"));
  ResultadoReporteHoja resultado;
  for (const auto& celda : celdas) Escribir(datos, celda, formatos, resultado.avisos);
  Proteger(raiz, clave);
  Guardar(documento, *hoja);
  if (estilos) Guardar(documentoEstilos, *estilos);
  // What was written must be what a strict reader takes, whatever the texts held.
  for (const Parte* p : {hoja, estilos}) {
    if (p && !XmlValido(p->contenido, razon))
      return Fallo(FalloReporteHoja::kHojaInvalida,
                   "El reporte no se escribió: la parte " + p->nombre +
                       " del libro no es XML válido.\r" + Ruta(destino) + "\r" + razon);
  }

  // A workbook, not a template; no calculation chain (Excel rebuilds it).
  if (Parte* tipos = Buscar(*partes, kParteTipos)) {
    pugi::xml_document d;
    if (!Analizar(*tipos, d, razon)) return ilegible();
    pugi::xml_node t = d.child("Types");
    for (pugi::xml_node o = t.child("Override"); o;) {
      pugi::xml_node siguiente = o.next_sibling("Override");
      if (std::string_view(o.attribute("ContentType").value()) == kTipoPlantilla)
        o.attribute("ContentType") = kTipoLibro;
      if (std::string_view(o.attribute("PartName").value()) ==
          std::string("/") + kParteCadenaCalculo)
        t.remove_child(o);
      o = siguiente;
    }
    Guardar(d, *tipos);
  }
  if (Parte* relaciones = Buscar(*partes, kParteRelaciones)) {
    pugi::xml_document d;
    if (!Analizar(*relaciones, d, razon)) return ilegible();
    pugi::xml_node r = d.child("Relationships");
    for (pugi::xml_node rel = r.child("Relationship"); rel;) {
      pugi::xml_node siguiente = rel.next_sibling("Relationship");
      const std::string_view tipo = rel.attribute("Type").value();
      if (tipo.size() >= 10 && tipo.substr(tipo.size() - 10) == "/calcChain") r.remove_child(rel);
      rel = siguiente;
    }
    Guardar(d, *relaciones);
  }
  std::erase_if(*partes, [](const Parte& p) { return p.nombre == kParteCadenaCalculo; });

  // Written as the project file is: links followed, mode kept, a read-only file refused.
  auto noEscrito = [&](const std::string& r) {
    return Fallo(FalloReporteHoja::kArchivoNoEscrito,
                 "No se pudo escribir el reporte.\r" + Ruta(destino) + "\r" + r);
  };
  const auto bytes = ArmarArchivo(*partes, razon);
  if (!bytes) return noEscrito(razon);
  const ResultadoEscritura escrito = EscribirArchivoSeguro(destino, *bytes);
  if (!escrito.Correcto()) return noEscrito(escrito.Motivo());
  return resultado;
}

}  // namespace velumbra
