// The workbook writer of the spreadsheet report (declared in reporte_hoja.h).
#include <zip.h>

#include <pugixml.hpp>
#include <random>
#include <sstream>

#include "reports/numeros_reporte.h"
#include "reports/proteccion_hoja.h"
#include "reports/reporte_hoja.h"

namespace velumbra {

namespace {

constexpr const char* kParteHoja = "xl/worksheets/sheet1.xml";
constexpr const char* kParteTipos = "[Content_Types].xml";
constexpr const char* kParteRelaciones = "xl/_rels/workbook.xml.rels";
constexpr const char* kParteCadenaCalculo = "xl/calcChain.xml";
constexpr const char* kTipoPlantilla =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml";
constexpr const char* kTipoLibro =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";

struct Parte {
  std::string nombre;
  std::string contenido;
};

ResultadoReporteHoja Fallo(FalloReporteHoja fallo, std::string mensaje) {
  return {fallo, std::move(mensaje)};
}

std::string Ruta(const std::filesystem::path& p) { return p.string(); }

// Every entry of the archive, in order; nothing (and the reason) when it cannot be read.
std::optional<std::vector<Parte>> LeerArchivo(const std::filesystem::path& ruta,
                                              std::string& razon) {
  int error = 0;
  zip_t* zip = zip_open(Ruta(ruta).c_str(), ZIP_RDONLY, &error);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    razon = zip_error_strerror(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  std::vector<Parte> partes;
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, i, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        !(st.valid & ZIP_STAT_NAME)) {
      razon = zip_strerror(zip);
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
      razon = nombre + ": " + zip_strerror(zip);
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
  if (!r) razon = parte.nombre + ": " + r.description();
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

void Escribir(pugi::xml_node datos, const CeldaHoja& celda) {
  const std::string direccion = DireccionCelda(celda.fila, celda.columna);
  pugi::xml_node c = Celda(Fila(datos, celda.fila), celda.columna, direccion);
  // Keep the style (s); the old value, type and formula go.
  c.remove_attribute("t");
  while (c.first_child()) c.remove_child(c.first_child());
  if (celda.valor.EsNumero()) {
    c.append_child("v").text().set(DecimalMasCorto(celda.valor.Numero()).c_str());
    return;
  }
  const std::string& texto = celda.valor.Texto();
  if (texto.empty()) return;  // an empty text is an empty cell
  c.append_attribute("t") = "inlineStr";
  pugi::xml_node t = c.append_child("is").append_child("t");
  if (texto.front() == ' ' || texto.back() == ' ') t.append_attribute("xml:space") = "preserve";
  t.text().set(texto.c_str());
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

// A name beside the target that no other file has.
std::filesystem::path Temporal(const std::filesystem::path& destino) {
  std::random_device azar;
  std::ostringstream s;
  s << "." << destino.filename().string() << "." << std::hex << azar() << azar() << ".tmp";
  return destino.parent_path() / s.str();
}

bool EscribirArchivo(const std::filesystem::path& ruta, const std::vector<Parte>& partes,
                     std::string& razon) {
  int error = 0;
  zip_t* zip = zip_open(Ruta(ruta).c_str(), ZIP_CREATE | ZIP_EXCL, &error);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    razon = zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  for (const auto& p : partes) {
    zip_source_t* fuente = zip_source_buffer(zip, p.contenido.data(), p.contenido.size(), 0);
    if (!fuente || zip_file_add(zip, p.nombre.c_str(), fuente, ZIP_FL_ENC_UTF_8) < 0) {
      razon = zip_strerror(zip);
      if (fuente) zip_source_free(fuente);
      zip_discard(zip);
      return false;
    }
  }
  if (zip_close(zip) != 0) {
    razon = zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  return true;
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
  for (const auto& celda : celdas) Escribir(datos, celda);
  Proteger(raiz, clave);
  Guardar(documento, *hoja);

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

  // Written beside the target, then renamed over it.
  auto noEscrito = [&](const std::string& r) {
    return Fallo(FalloReporteHoja::kArchivoNoEscrito,
                 "No se pudo escribir el reporte.\r" + Ruta(destino) + "\r" + r);
  };
  const std::filesystem::path temporal = Temporal(destino);
  if (!EscribirArchivo(temporal, *partes, razon)) {
    std::filesystem::remove(temporal, ec);
    return noEscrito(razon);
  }
  std::filesystem::rename(temporal, destino, ec);
  if (ec) {
    const std::string r = ec.message();
    std::filesystem::remove(temporal, ec);
    return noEscrito(r);
  }
  return {};
}

}  // namespace velumbra
