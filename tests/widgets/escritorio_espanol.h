#pragma once

#include <QLocale>

#include "local_c.h"

namespace velumbra::prueba {

// A Spanish desktop for the life of the object: the C library's locale and Qt's default
// locale both es_ES, as QApplication leaves them there; both put back after it.
class EscritorioEspanol {
 public:
  EscritorioEspanol() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain)); }
  ~EscritorioEspanol() { QLocale::setDefault(anterior_); }
  EscritorioEspanol(const EscritorioEspanol&) = delete;
  EscritorioEspanol& operator=(const EscritorioEspanol&) = delete;

  bool Activo() const { return c_.Activo(); }
  std::string Falta() const { return c_.Falta(); }

 private:
  QLocale anterior_;
  LocalC c_{kLocalEspanol};
};

}  // namespace velumbra::prueba
