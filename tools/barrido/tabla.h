#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velumbra::barrido {

// Counts of a fault by a key (a criterion, an entry, a packing …), in the order the keys
// first came: "key: faults of total", or, where only some items can show the fault (designs
// that exist), "key: faults of those (of all)".
class Tabla {
 public:
  void Sumar(const std::string& clave, bool fallo, int veces = 1, bool puede = true) {
    auto [it, nueva] = cuentas_.try_emplace(clave);
    if (nueva) orden_.push_back(clave);
    it->second.total += veces;
    if (puede) it->second.pueden += veces;
    if (fallo) it->second.fallos += veces;
  }
  void Imprimir(std::ostream& os, const std::string& titulo, const std::string& sangria) const {
    os << sangria << titulo << ":\n";
    for (const auto& clave : orden_) {
      const auto& c = cuentas_.at(clave);
      os << sangria << "  " << clave << ": " << c.fallos << " of " << c.pueden;
      if (c.pueden != c.total) os << " (of " << c.total << ")";
      os << "\n";
    }
  }

 private:
  struct Cuenta {
    int fallos = 0, pueden = 0, total = 0;
  };
  std::map<std::string, Cuenta> cuentas_;
  std::vector<std::string> orden_;
};

// Items of one kind, to count and to print a few of. The examples show the kind's spread: those
// of a first key not yet shown (an entry) come first, then those of a pair of keys not yet shown
// (an entry and a packing), and so on, each pass in the order the items came.
template <typename T>
class Ejemplos {
 public:
  explicit Ejemplos(std::size_t maximo) : maximo_(maximo) {}
  void Agregar(const T* item, std::vector<std::string> claves = {}) {
    items_.push_back({item, std::move(claves)});
  }
  int Cuenta() const { return static_cast<int>(items_.size()); }
  std::vector<const T*> Elegidos() const {
    std::vector<const T*> elegidos;
    std::vector<bool> tomado(items_.size());
    std::size_t niveles = 0;
    for (const auto& i : items_) niveles = std::max(niveles, i.claves.size());
    for (std::size_t nivel = 1; nivel <= niveles + 1; ++nivel) {
      std::set<std::vector<std::string>> vistas;
      for (std::size_t i = 0; i < items_.size(); ++i)
        if (tomado[i]) vistas.insert(Prefijo(items_[i], nivel));
      for (std::size_t i = 0; i < items_.size() && elegidos.size() < maximo_; ++i)
        if (!tomado[i] && (nivel > niveles || vistas.insert(Prefijo(items_[i], nivel)).second)) {
          elegidos.push_back(items_[i].item);
          tomado[i] = true;
        }
    }
    return elegidos;
  }

 private:
  struct Item {
    const T* item;
    std::vector<std::string> claves;
  };
  static std::vector<std::string> Prefijo(const Item& i, std::size_t n) {
    return {i.claves.begin(), i.claves.begin() + std::min(n, i.claves.size())};
  }
  std::size_t maximo_;
  std::vector<Item> items_;
};

}  // namespace velumbra::barrido
