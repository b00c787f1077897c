#include "simulation/ui/lista_errores.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace velumbra {

ListaErrores::ListaErrores(QWidget* parent) : QWidget(parent), lista_(new QListWidget(this)) {
  setObjectName(QStringLiteral("picBox_15"));
  lista_->setObjectName(QStringLiteral("lblErrores"));
  lista_->setWordWrap(true);
  lista_->setSelectionMode(QAbstractItemView::SingleSelection);
  lista_->setSpacing(3);
  auto* titulo = new QLabel(QStringLiteral("Listado de Errores"), this);
  lista_->setAccessibleName(titulo->text());
  QFont negrita = titulo->font();
  negrita.setBold(true);
  titulo->setFont(negrita);
  auto* disposicion = new QVBoxLayout(this);
  disposicion->addWidget(titulo);
  disposicion->addWidget(lista_, 1);
}

void ListaErrores::Mostrar(const std::vector<std::string>& mensajes) {
  lista_->clear();
  for (const std::string& m : mensajes) {
    // A message may span lines ("\r" between them, as the driver writes two-line texts).
    QString texto = QString::fromStdString(m);
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lista_->addItem(texto);
  }
}

}  // namespace velumbra
