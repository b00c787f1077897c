#pragma once

#include <clocale>
#include <string>

namespace velumbra::prueba {

// The C library's locale (what strtod, printf and std::to_string follow) set to `nombre` for
// the life of the object, and put back after it. A window program runs in the user's: a
// reader or writer of numbers that consults it reads "0.75" as 0 under es_ES.
class LocalC {
 public:
  explicit LocalC(const char* nombre)
      : nombre_(nombre), anterior_(std::setlocale(LC_ALL, nullptr)) {
    activo_ = std::setlocale(LC_ALL, nombre) != nullptr;
  }
  ~LocalC() { std::setlocale(LC_ALL, anterior_.c_str()); }
  LocalC(const LocalC&) = delete;
  LocalC& operator=(const LocalC&) = delete;

  // Whether the machine has the locale (./test.sh generates es_ES.UTF-8 and en_US.UTF-8).
  bool Activo() const { return activo_; }
  // Why a test cannot run without it.
  std::string Falta() const { return "the machine lacks " + nombre_ + ": ./test.sh generates it"; }

 private:
  std::string nombre_;
  std::string anterior_;
  bool activo_ = false;
};

// The locale of a Spanish desktop, the program's own language, with the decimal comma.
inline constexpr const char* kLocalEspanol = "es_ES.UTF-8";
// A Turkish desktop: its "I" has no one-byte lower case (ı), and its "i" no upper case (İ),
// for the C library's tolower and toupper.
inline constexpr const char* kLocalTurco = "tr_TR.UTF-8";

}  // namespace velumbra::prueba
