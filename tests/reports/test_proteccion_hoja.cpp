#include <gtest/gtest.h>

#include <string>

#include "reports/proteccion_hoja.h"
#include "reports/sha512.h"

namespace velumbra {
namespace {

std::string Hex(const std::array<uint8_t, 64>& h) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (auto b : h) s += d[b >> 4], s += d[b & 15];
  return s;
}

std::array<uint8_t, 64> Sha(const std::string& s) {
  return Sha512({reinterpret_cast<const uint8_t*>(s.data()), s.size()});
}

// FIPS 180-2, appendix C (one block, two blocks) and the empty message.
TEST(Sha512, VectoresPublicados) {
  EXPECT_EQ(Hex(Sha("abc")),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
  EXPECT_EQ(Hex(Sha("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnop"
                    "jklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")),
            "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
            "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
  EXPECT_EQ(Hex(Sha("")),
            "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
            "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
}

// Reference values from an independent implementation of the workbook format's iterated
// hash (Python's hashlib, salt bytes 0 to 15).
TEST(HashProteccion, ValoresDeReferencia) {
  std::array<uint8_t, 16> sal;
  for (int i = 0; i < 16; ++i) sal[i] = static_cast<uint8_t>(i);
  const struct {
    const char* clave;
    uint32_t vueltas;
    const char* hash;
  } casos[] = {
      {"clave1", 100000,
       "FOg1g1N2KlLQj0GW3szmxL9bM6C1nVn0PhQBMzg27I8Kh/9x5rjFcNAEGre8irq1xgzdco1TjBeCxLQEZiq37Q=="},
      {"contraseña€𝄞", 100000,  // two-byte, three-byte and four-byte UTF-8
       "k3auuJ3Vsdr3xHhnOan/t8OIV4PhFC7rI4ORNM4gnyuGisYGtXgf/9GkwJAnsRR6PAglJc7WcWUrzhv421cQRg=="},
      {"", 1,
       "NAzGLnqfyKT+ZLT0ABJLK34FhxkUdnYIKTHP3Xki/QgMWlCmyCVQ1q2MNGTRsXljyZn8Q3hwiwagmMgjW0VABQ=="},
  };
  for (const auto& c : casos) {
    const auto h = CalcularHashProteccion(c.clave, sal, c.vueltas);
    EXPECT_EQ(h.hash, c.hash) << c.clave;
    EXPECT_EQ(h.sal, "AAECAwQFBgcICQoLDA0ODw==");
    EXPECT_EQ(h.algoritmo, "SHA-512");
  }
  EXPECT_NE(CalcularHashProteccion("clave1").sal, CalcularHashProteccion("clave1").sal);
}

}  // namespace
}  // namespace velumbra
