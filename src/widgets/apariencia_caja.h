#pragma once

class QLineEdit;

namespace velumbra {

// The two looks of a box in the packing windows: open for typing (sunken with a single
// border, on the window colour, unlocked) or only showing data (flat, without border, on the
// button-face colour, locked).
void AparienciaCaja(QLineEdit* caja, bool editable);

}  // namespace velumbra
