#pragma once

namespace velumbra {

// Liquid molar volume at the normal boiling point from the critical volume, Tyn & Calus
// (1975), Processing 21(4), 16: Vb = 0.285·Vc^1.048 with both volumes in cm³/mol. Here Vc and
// the result are in m³/kmol: Vb = 0.285·(1000·Vc)^1.048/1000. A missing (zero or negative)
// Vc gives 0.
double VolumenEbullicionTynCalus(double Vc);

}  // namespace velumbra
