#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace velumbra {

// Where the estimation window's composition grid takes a substance handed over by the filter
// window. The grid's row 0 is its header; `ids` is its id list, element r + 1 for grid row r
// (elements 0 and 1 hold none).
struct LugarEnGrilla {
  int fila;    // the grid row to write the name (and formula) into
  bool nueva;  // the row is to be appended at the end of the grid
};

// Nothing when `id` is listed already (elements 1 to the last). Otherwise, with n the last
// index of `ids`: row n when the grid has it and its name is empty (`nombreVacio`), else a
// new row after the grid's `filas` rows. The caller writes the row and appends `id` to `ids`.
std::optional<LugarEnGrilla> LugarEncontrada(const std::vector<int16_t>& ids, int16_t id, int filas,
                                             const std::function<bool(int fila)>& nombreVacio);

}  // namespace velumbra
