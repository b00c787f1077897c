#pragma once

#include <map>
#include <optional>
#include <string>

namespace velumbra {

// A number read from the settings store.
struct LecturaNumero {
  enum class Estado { Ausente, Valor, NoNumero };
  Estado estado = Estado::Ausente;
  double valor = 0;
};

// Whether the store kept what was written for the next start; where, and why not, when it
// did not.
struct ResultadoAlmacen {
  bool guardado = true;
  std::string archivo;  // the store's file, as the user would look for it
  std::string motivo;   // "permiso denegado", "el archivo es de solo lectura", …
};

// The per-user settings store, section "Settings". Numbers are kept as text with the point as
// decimal separator (read with the point first, then in the user's regional format, as older
// stores hold them); the implementation parses and formats them, core sees numbers.
class AlmacenConfiguracion {
 public:
  virtual ~AlmacenConfiguracion() = default;
  virtual LecturaNumero LeerNumero(const std::string& clave) const = 0;
  virtual void EscribirNumero(const std::string& clave, double valor) = 0;
  // A text setting as stored; nothing when the key is absent.
  virtual std::optional<std::string> LeerTexto(const std::string& clave) const = 0;
  virtual void EscribirTexto(const std::string& clave, const std::string& valor) = 0;
  // Makes what was written last beyond this run, and says whether it will: a store whose
  // file cannot be written keeps the values for this run only.
  virtual ResultadoAlmacen Guardar() { return {}; }
};

// A store in memory, for tests and runs without a user profile.
class AlmacenMemoria : public AlmacenConfiguracion {
 public:
  LecturaNumero LeerNumero(const std::string& clave) const override;
  void EscribirNumero(const std::string& clave, double valor) override;
  std::optional<std::string> LeerTexto(const std::string& clave) const override;
  void EscribirTexto(const std::string& clave, const std::string& valor) override;
  // Puts a stored text that does not read as a number.
  void EscribirNoNumero(const std::string& clave) {
    valores_[clave] = LecturaNumero{LecturaNumero::Estado::NoNumero, 0};
  }

 private:
  std::map<std::string, LecturaNumero> valores_;
  std::map<std::string, std::string> textos_;
};

}  // namespace velumbra
