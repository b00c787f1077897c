#include "reports/proteccion_hoja.h"

#include <random>
#include <vector>

#include "model/utf8.h"
#include "reports/sha512.h"

namespace velumbra {

namespace {

// UTF-8 to UTF-16LE bytes, as the hash takes the password.
std::vector<uint8_t> Utf16le(const std::string& s) {
  std::vector<uint8_t> r;
  auto unidad = [&r](uint32_t u) {
    r.push_back(static_cast<uint8_t>(u & 0xff));
    r.push_back(static_cast<uint8_t>(u >> 8));
  };
  for (size_t i = 0; i < s.size();) {
    uint32_t cp = SiguienteCodigo(s, i);
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unidad(0xd800 + (cp >> 10));
      unidad(0xdc00 + (cp & 0x3ff));
    } else {
      unidad(cp);
    }
  }
  return r;
}

}  // namespace

std::string Base64(const uint8_t* datos, size_t n) {
  static constexpr char kAlfabeto[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (size_t i = 0; i < n; i += 3) {
    const uint32_t v =
        (datos[i] << 16) | (i + 1 < n ? datos[i + 1] << 8 : 0) | (i + 2 < n ? datos[i + 2] : 0);
    r += kAlfabeto[(v >> 18) & 63];
    r += kAlfabeto[(v >> 12) & 63];
    r += i + 1 < n ? kAlfabeto[(v >> 6) & 63] : '=';
    r += i + 2 < n ? kAlfabeto[v & 63] : '=';
  }
  return r;
}

HashProteccion CalcularHashProteccion(const std::string& clave, const std::array<uint8_t, 16>& sal,
                                      uint32_t vueltas) {
  std::vector<uint8_t> entrada(sal.begin(), sal.end());
  const auto texto = Utf16le(clave);
  entrada.insert(entrada.end(), texto.begin(), texto.end());
  auto h = Sha512(entrada);
  std::array<uint8_t, 68> ronda{};
  for (uint32_t i = 0; i < vueltas; ++i) {
    std::copy(h.begin(), h.end(), ronda.begin());
    for (int b = 0; b < 4; ++b) ronda[64 + b] = static_cast<uint8_t>(i >> (8 * b));
    h = Sha512(ronda);
  }
  HashProteccion r;
  r.hash = Base64(h.data(), h.size());
  r.sal = Base64(sal.data(), sal.size());
  r.vueltas = vueltas;
  return r;
}

HashProteccion CalcularHashProteccion(const std::string& clave) {
  std::random_device azar;
  std::array<uint8_t, 16> sal;
  for (auto& b : sal) b = static_cast<uint8_t>(azar());
  return CalcularHashProteccion(clave, sal);
}

}  // namespace velumbra
