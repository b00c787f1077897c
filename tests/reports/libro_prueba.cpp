#include "libro_prueba.h"

#include <zip.h>

#include <algorithm>
#include <pugixml.hpp>
#include <random>
#include <sstream>
#include <stdexcept>

namespace velumbra::prueba {

std::optional<std::vector<std::pair<std::string, std::string>>> LeerPartes(
    const std::filesystem::path& archivo) {
  int error = 0;
  zip_t* zip = zip_open(archivo.string().c_str(), ZIP_RDONLY, &error);
  if (!zip) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> partes;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, i, 0, &st);
    std::string contenido(st.size, '\0');
    zip_file_t* f = zip_fopen_index(zip, i, 0);
    zip_fread(f, contenido.data(), st.size);
    zip_fclose(f);
    partes.emplace_back(st.name, std::move(contenido));
  }
  zip_discard(zip);
  return partes;
}

std::optional<std::string> LeerParte(const std::filesystem::path& archivo,
                                     const std::string& nombre) {
  const auto partes = LeerPartes(archivo);
  if (!partes) return std::nullopt;
  for (const auto& [n, c] : *partes)
    if (n == nombre) return c;
  return std::nullopt;
}

void CrearArchivo(const std::filesystem::path& archivo,
                  const std::vector<std::pair<std::string, std::string>>& partes) {
  int error = 0;
  zip_t* zip = zip_open(archivo.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) throw std::runtime_error("cannot create " + archivo.string());
  for (const auto& [n, c] : partes)
    zip_file_add(zip, n.c_str(), zip_source_buffer(zip, c.data(), c.size(), 0), 0);
  if (zip_close(zip) != 0) throw std::runtime_error("cannot write " + archivo.string());
}

std::map<std::string, CeldaLeida> CeldasPrimeraHoja(const std::filesystem::path& archivo) {
  std::map<std::string, CeldaLeida> celdas;
  const auto hoja = LeerParte(archivo, "xl/worksheets/sheet1.xml");
  if (!hoja) return celdas;
  pugi::xml_document d;
  d.load_buffer(hoja->data(), hoja->size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  for (auto fila : d.child("worksheet").child("sheetData").children("row"))
    for (auto c : fila.children("c")) {
      CeldaLeida l;
      l.tipo = c.attribute("t").value();
      l.estilo = c.attribute("s").value();
      l.formula = static_cast<bool>(c.child("f"));
      l.valor =
          l.tipo == "inlineStr" ? c.child("is").child("t").text().get() : c.child("v").text().get();
      celdas[c.attribute("r").value()] = l;
    }
  return celdas;
}

CarpetaTemporal::CarpetaTemporal() {
  std::random_device azar;
  std::ostringstream s;
  s << "velumbra_prueba_" << std::hex << azar() << azar();
  ruta = std::filesystem::temp_directory_path() / s.str();
  std::filesystem::create_directories(ruta);
}

CarpetaTemporal::~CarpetaTemporal() {
  std::error_code ec;
  std::filesystem::permissions(ruta, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(ruta, ec);
}

std::vector<std::string> CarpetaTemporal::Archivos() const {
  std::vector<std::string> nombres;
  for (const auto& e : std::filesystem::directory_iterator(ruta))
    nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

}  // namespace velumbra::prueba
