#!/usr/bin/python3
"""Times the Python peers of bench_pares on the same inputs (their documented examples).

Debian's python3-fluids and python3-iapws; run with the system interpreter:
    /usr/bin/python3 bench/pares/pares_python.py
Prints, per correlation, the fastest batch's time per call in ns, the figure to set beside
bench_pares's median.
"""
import timeit

from fluids.packed_tower import Robbins, Stichlmair_wet
from iapws import IAPWS97

CASOS = {
    "BM_StichlmairFairMojada": lambda: Stichlmair_wet(
        Vg=0.4, Vl=5e-3, rhog=5.0, rhol=1200.0, mug=5e-5, voidage=0.68,
        specific_area=260.0, C1=32.0, C2=7.0, C3=1.0),
    "BM_Robbins": lambda: Robbins(L=12.2, G=2.03, rhol=1000.0, rhog=1.1853, mul=0.001,
                                  H=2.0, Fpd=24.0),
    "BM_DensidadAguaSaturada": lambda: IAPWS97(T=170 + 273.15, x=0).rho,
    "BM_ViscosidadAguaSaturada": lambda: IAPWS97(T=170 + 273.15, x=0).mu,
}

for nombre, llamada in CASOS.items():
    temporizador = timeit.Timer(llamada)
    veces, _ = temporizador.autorange()
    mejor = min(temporizador.repeat(repeat=7, number=veces)) / veces
    print(f"{nombre:28s} {mejor * 1e9:12.0f} ns")
