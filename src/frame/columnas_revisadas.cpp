#include "frame/columnas_revisadas.h"

#include "packings/cargar_empaque.h"
#include "substances/cargar_componentes.h"

namespace velumbra {

ColumnasLeidas ColumnasRevisadas() {
  ColumnasLeidas columnas = ColumnasCargaEmpaque();
  const ColumnasLeidas componentes = ColumnasCargaComponentes();
  columnas.insert(columnas.end(), componentes.begin(), componentes.end());
  return columnas;
}

}  // namespace velumbra
