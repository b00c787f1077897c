#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velumbra {

inline constexpr const char* kTituloAplicacion = "Velumbra";
inline constexpr const char* kTituloError = "Error...";

// Where a calculation shows a message box. Core calls it; the windows show a QMessageBox;
// tests and headless runs record the calls.
class Notificador {
 public:
  virtual ~Notificador() = default;
  virtual void Mostrar(const std::string& texto, const std::string& titulo) = 0;
};

// The notifier the application context holds: it passes every box on to the program's own
// notifier and, while a listener is set, tells the listener first. A run listens so that it
// knows which boxes it showed and can list them.
class RelevoNotificador : public Notificador {
 public:
  using Oyente = std::function<void(const std::string& texto)>;

  explicit RelevoNotificador(Notificador& destino) : destino_(destino) {}
  void Mostrar(const std::string& texto, const std::string& titulo) override {
    if (oyente_) oyente_(texto);
    if (!mudo_) destino_.Mostrar(texto, titulo);
  }

  // Keeps every notice from the destination for as long as it lives (a listener still hears
  // them): for work done behind the user's back, such as reading the case for a save.
  class Silencio {
   public:
    explicit Silencio(RelevoNotificador& relevo)
        : relevo_(relevo), anterior_(std::exchange(relevo.mudo_, true)) {}
    ~Silencio() { relevo_.mudo_ = anterior_; }
    Silencio(const Silencio&) = delete;
    Silencio& operator=(const Silencio&) = delete;

   private:
    RelevoNotificador& relevo_;
    bool anterior_;
  };

  // Sets a listener for as long as the returned object lives; the listener it replaced comes
  // back afterwards.
  class Escucha {
   public:
    Escucha(RelevoNotificador& relevo, Oyente oyente)
        : relevo_(relevo), anterior_(std::exchange(relevo.oyente_, std::move(oyente))) {}
    ~Escucha() { relevo_.oyente_ = std::move(anterior_); }
    Escucha(const Escucha&) = delete;
    Escucha& operator=(const Escucha&) = delete;

   private:
    RelevoNotificador& relevo_;
    Oyente anterior_;
  };

 private:
  Notificador& destino_;
  Oyente oyente_;
  bool mudo_ = false;
};

// Records every notice, for tests and runs without windows.
class NotificadorRegistro : public Notificador {
 public:
  struct Aviso {
    std::string texto;
    std::string titulo;
  };
  void Mostrar(const std::string& texto, const std::string& titulo) override {
    avisos.push_back({texto, titulo});
  }
  std::vector<Aviso> avisos;
};

}  // namespace velumbra
