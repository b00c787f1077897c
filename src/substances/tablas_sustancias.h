#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/base_datos.h"

namespace velumbra {

// The two substance tables: the shipped PhysProp and the user's UserPhysProp. The same CompID
// may name different substances in each, so a substance is known by its table and its id.
enum class TablaSustancia { Original, Usuario };

const char* NombreTabla(TablaSustancia tabla);
// The substance table that element 2 of the switches chooses: PhysProp (shipped, true) or
// UserPhysProp (user, false). The substance windows' lists and the component loader read it,
// so an id from a list is always looked up in the same table; the estimation window lists the
// shipped table whatever the switch says, and its items carry that table to its loader.
TablaSustancia TablaDelInterruptor(const std::array<bool, 3>& usarBaseOriginal);

// Every substance of the given table, in ascending CompID order.
Resultado<Recordset> ListarSustancias(BaseDatos& base, TablaSustancia tabla);

// One substance by its CompID in the given table (PhysProp or UserPhysProp).
Resultado<Recordset> AbrirSustancia(BaseDatos& base, std::string_view tabla, int32_t compId);
Resultado<Recordset> AbrirSustancia(BaseDatos& base, TablaSustancia tabla, int32_t compId);

// The LIKE pattern for a typed name: contains it, or starts with it when the match is
// exact. A typed * stands for any run of characters; every other typed character is literal
// (%, _ and \ are escaped with \).
std::string PatronNombre(std::string_view texto, bool coincidenciaExacta);

// The chemical families of the filter window's eleven boxes: box 0 stands for code 1, box i
// (1 to 10) for code i + 2, so code 2 is never searched for.
inline constexpr int kNumFamilias = 11;
int16_t CodigoFamilia(int caja);
// The codes of the ticked boxes in box order; none while "Usar Filtros" is clear (the boxes
// keep their ticks then, but do not count).
std::vector<int16_t> FamiliasElegidas(bool usarFiltros,
                                      const std::array<bool, kNumFamilias>& marcadas);

// Search of the shipped table PhysProp by name and, when families are given, by family
// code (Tipo1 or Tipo2 equal to any of them). The typed text and the codes are bound
// parameters. Case and accents are ignored ("eter" finds "Éter dietílico"), and so are the
// blanks around the typed text. In CompID order.
Resultado<Recordset> BuscarSustancias(BaseDatos& base, std::string_view texto,
                                      bool coincidenciaExacta,
                                      const std::vector<int16_t>& familias);

}  // namespace velumbra
