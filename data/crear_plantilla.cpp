// Build step: zips the XML parts of the report template into a workbook template.
// Usage: crear_plantilla <output.xltx> <folder> <part>...
// Each part is a path relative to the folder and becomes that entry of the archive. A part
// that is not well-formed XML stops the build. The file is written under a temporary name
// and renamed only when complete.
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool LeerArchivo(const std::filesystem::path& ruta, std::string& texto) {
  std::ifstream entrada(ruta, std::ios::binary);
  if (!entrada) return false;
  std::ostringstream s;
  s << entrada.rdbuf();
  texto = s.str();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: crear_plantilla <archivo.xltx> <carpeta> <parte>...\n");
    return 2;
  }
  const std::filesystem::path salida = argv[1];
  const std::filesystem::path carpeta = argv[2];
  std::filesystem::path temporal = salida;
  temporal += ".tmp";
  std::error_code ec;
  std::filesystem::create_directories(salida.parent_path(), ec);
  std::filesystem::remove(temporal, ec);

  // Every part stays in memory until the archive is closed.
  std::vector<std::string> partes(argc - 3);
  for (int i = 3; i < argc; ++i) {
    std::string& texto = partes[i - 3];
    if (!LeerArchivo(carpeta / argv[i], texto)) {
      std::fprintf(stderr, "crear_plantilla: no se puede leer %s\n", argv[i]);
      return 1;
    }
    pugi::xml_document documento;
    const auto r = documento.load_buffer(texto.data(), texto.size());
    if (!r) {
      std::fprintf(stderr, "crear_plantilla: %s: XML mal formado en el byte %td: %s\n", argv[i],
                   r.offset, r.description());
      return 1;
    }
  }

  int error = 0;
  zip_t* zip = zip_open(temporal.string().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!zip) {
    std::fprintf(stderr, "crear_plantilla: no se puede crear %s\n", temporal.string().c_str());
    return 1;
  }
  bool ok = true;
  for (int i = 3; ok && i < argc; ++i) {
    const std::string& texto = partes[i - 3];
    zip_source_t* fuente = zip_source_buffer(zip, texto.data(), texto.size(), 0);
    ok = fuente && zip_file_add(zip, argv[i], fuente, ZIP_FL_ENC_UTF_8) >= 0;
    if (!ok) {
      if (fuente) zip_source_free(fuente);
      std::fprintf(stderr, "crear_plantilla: %s: %s\n", argv[i], zip_strerror(zip));
    }
  }
  if (ok && zip_close(zip) != 0) {
    std::fprintf(stderr, "crear_plantilla: no se puede escribir %s: %s\n",
                 temporal.string().c_str(), zip_strerror(zip));
    ok = false;
  }
  if (!ok) {
    zip_discard(zip);
    std::filesystem::remove(temporal, ec);
    return 1;
  }
  std::filesystem::rename(temporal, salida, ec);
  if (ec) {
    std::fprintf(stderr, "crear_plantilla: no se puede escribir %s: %s\n", salida.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  return 0;
}
