#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velumbra {

inline constexpr const char* kTituloAplicacion = "Velumbra";
inline constexpr const char* kTituloError = "Error...";

// A notice that concerns one result of one correlation entry or search, as a box or the list
// shows it: "<rotulo>: <texto>" (model/avisos_rotulados.h).
inline std::string TextoRotulado(std::string_view rotulo, std::string_view texto) {
  std::string r(rotulo);
  r += ": ";
  r += texto;
  return r;
}

// Where a calculation shows a message box. Core calls it; the windows show a QMessageBox;
// tests and headless runs record the calls.
class Notificador {
 public:
  virtual ~Notificador() = default;
  virtual void Mostrar(const std::string& texto, const std::string& titulo) = 0;
  // The notice texto of the result and entry rotulo names: shown as TextoRotulado.
  virtual void MostrarRotulado(const std::string& rotulo, const std::string& texto,
                               const std::string& titulo) {
    Mostrar(TextoRotulado(rotulo, texto), titulo);
  }
};

// The notifier the application context holds: it passes every box on to the program's own
// notifier and, while a listener is set, tells the listener first. A run listens so that it
// knows which boxes it showed and can list them.
class RelevoNotificador : public Notificador {
 public:
  using Oyente = std::function<void(const std::string& texto)>;

  explicit RelevoNotificador(Notificador& destino) : destino_(destino) {}
  void Mostrar(const std::string& texto, const std::string& titulo) override {
    Pasar(texto, texto, titulo);
  }
  void MostrarRotulado(const std::string& rotulo, const std::string& texto,
                       const std::string& titulo) override {
    Pasar(texto, TextoRotulado(rotulo, texto), titulo);
  }

  // For as long as it lives, a notice already shown is not shown again, whatever result it
  // concerns: the listener still hears it, with its own label, so that a run lists each result
  // it concerns, and the user closes one box for it (a packing without its sphericity fails the
  // pressure drop, the loading velocity and the capacity search's trials alike).
  class CadaAvisoUnaVez {
   public:
    explicit CadaAvisoUnaVez(RelevoNotificador& relevo)
        : relevo_(relevo), anterior_(std::exchange(relevo.mostrados_, &mostrados_)) {}
    ~CadaAvisoUnaVez() { relevo_.mostrados_ = anterior_; }
    CadaAvisoUnaVez(const CadaAvisoUnaVez&) = delete;
    CadaAvisoUnaVez& operator=(const CadaAvisoUnaVez&) = delete;

   private:
    RelevoNotificador& relevo_;
    std::set<std::string> mostrados_;
    std::set<std::string>* anterior_;
  };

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
  // aviso: the notice without its label, by which a repeat is told.
  void Pasar(const std::string& aviso, const std::string& texto, const std::string& titulo) {
    const bool repetido = mostrados_ && !mostrados_->insert(aviso).second;
    if (oyente_) oyente_(texto);
    if (!mudo_ && !repetido) destino_.Mostrar(texto, titulo);
  }

  Notificador& destino_;
  Oyente oyente_;
  bool mudo_ = false;
  std::set<std::string>* mostrados_ = nullptr;
};

// Holds every box shown through it, with the label it was shown with, until Pasar shows them
// through another notifier (a design trial's boxes, shown only where the trial turns out to
// describe the column found or why none was).
class NotificadorRetenido : public Notificador {
 public:
  struct Caja {
    std::string rotulo, texto, titulo;
    bool rotulada = false;
  };
  void Mostrar(const std::string& texto, const std::string& titulo) override {
    cajas.push_back({{}, texto, titulo, false});
  }
  void MostrarRotulado(const std::string& rotulo, const std::string& texto,
                       const std::string& titulo) override {
    cajas.push_back({rotulo, texto, titulo, true});
  }
  static void Pasar(const std::vector<Caja>& cajas, Notificador& destino) {
    for (const Caja& c : cajas) {
      if (c.rotulada)
        destino.MostrarRotulado(c.rotulo, c.texto, c.titulo);
      else
        destino.Mostrar(c.texto, c.titulo);
    }
  }
  std::vector<Caja> cajas;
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
