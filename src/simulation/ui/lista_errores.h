#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QListWidget;

namespace velumbra {

// The message page of the case window (picBox_15): the messages of the last run, one line
// each, in the list lblErrores, which scrolls when they do not fit.
class ListaErrores : public QWidget {
  Q_OBJECT

 public:
  explicit ListaErrores(QWidget* parent = nullptr);

  // Replaces the listed messages by `mensajes`, in their order.
  void Mostrar(const std::vector<std::string>& mensajes);
  QListWidget* Lista() const { return lista_; }

 private:
  QListWidget* lista_;
};

}  // namespace velumbra
