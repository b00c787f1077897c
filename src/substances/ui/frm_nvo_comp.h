#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>

class QPushButton;

namespace velumbra {

struct ContextoAplicacion;
class PaginasSustancia;

// The new substance window ("Nuevo Componente"): the parameter pages, empty, every unit
// list at the chosen unit. OK appends the typed substance to the user table UserPhysProp in
// the stored units (an empty box as Null) and closes. It needs a name and values a substance
// can have (a refusal names the field and stores nothing), and asks before a second user
// substance of the same name is stored. Modal.
class frmNvoComp : public QDialog {
  Q_OBJECT

 public:
  frmNvoComp(ContextoAplicacion& contexto, QWidget* propietario);

  PaginasSustancia* Paginas() const { return paginas_; }
  // The CompID the database gave the stored substance; nothing before a successful OK.
  std::optional<int32_t> Guardada() const { return guardada_; }

 private:
  void Aceptar();

  ContextoAplicacion& contexto_;
  PaginasSustancia* paginas_;
  std::optional<int32_t> guardada_;
};

}  // namespace velumbra
