#include "reports/texto_hoja.h"

#include <cstdint>
#include <optional>
#include <pugixml.hpp>

#include "model/utf8.h"

namespace velumbra {

namespace {

constexpr char32_t kReemplazo = 0xFFFD;

// The characters of XML 1.0's production Char.
bool CaracterXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The character reference at `i` ("&#65;", "&#x41;"): its value, or nothing when the text
// there is not a complete reference.
std::optional<char32_t> Referencia(std::string_view xml, std::size_t i, std::size_t& fin) {
  std::size_t j = i + 2;
  const bool hex = j < xml.size() && xml[j] == 'x';
  if (hex) ++j;
  uint64_t valor = 0;
  const std::size_t inicio = j;
  for (; j < xml.size() && xml[j] != ';'; ++j) {
    const char c = xml[j];
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    valor = valor * (hex ? 16 : 10) + d;
    if (valor > 0x10FFFF) valor = 0x110000;  // out of range, whatever follows
  }
  if (j >= xml.size() || j == inicio) return std::nullopt;
  fin = j + 1;
  return static_cast<char32_t>(valor);
}

}  // namespace

TextoCelda TextoParaCelda(std::string_view texto) {
  TextoCelda r;
  r.texto.reserve(texto.size());
  std::size_t unidades = 0;  // UTF-16 units written
  for (std::size_t i = 0; i < texto.size();) {
    char32_t c = SiguienteCodigo(texto, i);
    if (c == 0xB || c == 0xC) c = 0xA;
    if (!CaracterXml(c)) c = kReemplazo;
    const std::size_t u = c >= 0x10000 ? 2 : 1;
    if (unidades + u > kMaxCaracteresCelda) {
      r.recortado = true;
      break;
    }
    unidades += u;
    AgregarUtf8(r.texto, c);
  }
  return r;
}

bool XmlValido(std::string_view xml, std::string& razon) {
  pugi::xml_document documento;
  const auto r = documento.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!r) {
    razon = std::string(r.description()) + " (byte " + std::to_string(r.offset) + ")";
    return false;
  }
  // pugixml takes any byte and any character reference; a strict reader does not.
  for (std::size_t i = 0; i < xml.size();) {
    const std::size_t aqui = i;
    const char32_t c = SiguienteCodigo(xml, i);
    if (c == kReemplazo && xml.substr(aqui, 3) != "\xEF\xBF\xBD") {
      razon = "UTF-8 no válido (byte " + std::to_string(aqui) + ")";
      return false;
    }
    if (!CaracterXml(c)) {
      razon = "carácter no permitido en XML (byte " + std::to_string(aqui) + ")";
      return false;
    }
    std::size_t fin = 0;
    if (c == '&' && xml.substr(aqui, 2) == "&#") {
      const auto referencia = Referencia(xml, aqui, fin);
      if (!referencia || !CaracterXml(*referencia)) {
        razon = "referencia a un carácter no permitido en XML (byte " + std::to_string(aqui) + ")";
        return false;
      }
      i = fin;
    }
  }
  return true;
}

}  // namespace velumbra
