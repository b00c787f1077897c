#!/usr/bin/env python3
"""Writes data/seed_packings.sql and data/seed_substances.sql from the gathered figures.

Input: the folder that holds packings.csv, structured.csv, substances.csv and their notes
packings-sources.md and substances-sources.md; by default data/fuentes of this repository.
Every number is copied as its text, so the SQL holds exactly the digits of the published
figure; an empty cell becomes NULL.

Run by hand after changing a source (python3 tools/generar_semillas.py [folder]); the build
only reads the SQL. With --comprobar nothing is written: the run fails when a source does
not pass the generator's checks or when the SQL in data/ is not what the sources give, so
the tests catch a source and its SQL drifting apart.
"""

import csv
import pathlib
import re
import sys

RAIZ = pathlib.Path(__file__).resolve().parent.parent
CARPETA_DATOS = RAIZ / "data" / "fuentes"
ENTRADAS = ["packings.csv", "structured.csv", "packings-sources.md", "substances.csv",
            "substances-sources.md"]

# ---------------------------------------------------------------- references

# Key of the gathered data -> (RefID, citation). Keys 1..n run without gaps; 47 is the
# reference every packing stored by the user cites.
REFERENCIAS = [
    ("SH68", "Seader, J.D.; Henley, E.J. Separation Process Principles, 2.ª ed. Wiley, 2006, "
             "tabla 6.8 (características de empaques; constantes de Billet y Schultes según "
             "Billet, R.; Schultes, M. Trans. IChemE 77A (1999) 498-504)."),
    ("P713", "Perry, R.H.; Green, D.W. (eds.) Perry's Chemical Engineers' Handbook, 7.ª ed. "
             "McGraw-Hill, 1997, tabla 14-13, Characteristics of random packings (Fp según "
             "Kister y Gill, 1991; Fpd según Robbins, 1991); factores convertidos de 1/m a 1/ft."),
    ("P714", "Perry, R.H.; Green, D.W. (eds.) Perry's Chemical Engineers' Handbook, 7.ª ed. "
             "McGraw-Hill, 1997, tabla 14-14, Characteristics of structured packings; "
             "factores convertidos de 1/m a 1/ft."),
    ("FB90", "Fair, J.R.; Bravo, J.L. Distillation columns containing structured packing. "
             "Chem. Eng. Prog. 86(1) (1990) 19-29 (lados de corrugación medidos)."),
    ("KO06", "Kolev, N. Packed Bed Columns for Absorption, Desorption, Rectification and Direct "
             "Heat Transfer. Elsevier, 2006, p. 160, tabla 1, Geometrical characteristics of "
             "some random packings after Billet."),
    ("SBF89", "Stichlmair, J.; Bravo, J.L.; Fair, J.R. General model for prediction of pressure "
              "drop and capacity of countercurrent gas/liquid packed columns. Gas Sep. Purif. "
              "3 (1989) 19-28."),
    ("KI92", "Kister, H.Z. Distillation Design. McGraw-Hill, 1992, secciones 8.1 y 8.2 "
             "(generaciones y clases de empaques, fabricantes)."),
    ("IFP", "Trambouze, P. (ed.) Petroleum Refining, vol. 4, Materials and Equipment. Technip, "
            "2000, cap. 2 (Gourlia, J.-P.), figuras 2.1-2.3 (empaques de tercera generación)."),
    ("P8F", "Green, D.W.; Perry, R.H. (eds.) Perry's Chemical Engineers' Handbook, 8.ª ed. "
            "McGraw-Hill, 2008, figura 14-49 (empaques al azar de tercera generación)."),
    ("SUL", "Sulzer Chemtech. Structured Packings for Distillation, Absorption and Reactive "
            "Distillation, folleto 0699 2501."),
    ("KGB", "Koch-Glitsch. Structured Packing, boletín KGSP (FLEXIPAC e INTALOX)."),
    ("DEF", "Wadell, H. Volume, shape, and roundness of quartz particles. J. Geol. 43 (1935) "
            "250-280 (esfericidad; 1 para una esfera por definición)."),
    ("NQ", "Equinor. NeqSim, tabla de datos de empaques Packing.csv; sin fuente bibliográfica "
           "declarada (sus a, ε y C_P coinciden con Billet y Schultes, 1999, en los anillos "
           "Pall que ambas listan)."),
    ("AM", "Andreami95. Python Samples for Unit Operations, tabla Packings.py (datos de Sulzer "
           "Mellapak y MellapakPlus); sin fuente bibliográfica declarada (coincide con Perry, "
           "tabla 14-14, donde ambas dan valor)."),
    ("IDS", "IDAES-PSE, paquete de propiedades del solvente MEA (vapor_prop.py): constantes de "
            "Stichlmair del Mellapak 250Y; fuente primaria no indicada (probablemente "
            "Stichlmair, Bravo y Fair, 1989)."),
    ("IUPAC", "Ambrose, D.; Tsonopoulos, C.; Young, C.L. et al. Vapor-Liquid Critical "
              "Properties of Elements and Compounds, partes 1-12. J. Chem. Eng. Data "
              "(1995-2015)."),
    ("CRCcrit", "Haynes, W.M. (ed.) CRC Handbook of Chemistry and Physics, 95.ª ed. CRC Press, "
                "2014, Critical constants of organic compounds."),
    ("HEOS", "Ecuaciones de estado de referencia (conjunto NIST REFPROP: IAPWS-95 para agua, "
             "Span y Wagner para CO2, Leachman et al. para hidrógeno normal, y las demás de "
             "ese conjunto): constantes críticas, factor acéntrico y temperatura a 101325 Pa."),
    ("PSRK", "Horstmann, S.; Jabłoniec, A.; Krafczyk, J.; Fischer, K.; Gmehling, J. PSRK group "
             "contribution equation of state, revision 4, apéndice. Fluid Phase Equilib. 227 "
             "(2005) 157-164."),
    ("Poling", "Poling, B.E.; Prausnitz, J.M.; O'Connell, J.P. The Properties of Gases and "
               "Liquids, 5.ª ed. McGraw-Hill, 2001, apéndice A (momento dipolar, constantes de "
               "Antoine convertidas a ln P[mmHg], Cp de gas ideal)."),
    ("CCCBDB", "NIST Computational Chemistry Comparison and Benchmark Database, NIST Standard "
               "Reference Database 101, momentos dipolares experimentales."),
    ("CRC", "Haynes, W.M. (ed.) CRC Handbook of Chemistry and Physics, 95.ª ed. CRC Press, 2014 "
            "(constantes físicas de compuestos orgánicos e inorgánicos, entalpías de "
            "vaporización, propiedades termodinámicas estándar)."),
    ("Yaws", "Yaws, C.L. Thermophysical Properties of Chemicals and Hydrocarbons. William "
             "Andrew (temperatura de sublimación del CO2 a 1 atm)."),
    ("VDI", "VDI Heat Atlas, 2.ª ed. Springer, 2010, cap. D3.1 (ecuación PPDS de densidad del "
            "líquido saturado)."),
    ("Perry", "Green, D.W.; Perry, R.H. (eds.) Perry's Chemical Engineers' Handbook, 8.ª ed. "
              "McGraw-Hill, 2008, tablas de densidad de líquidos (ecuación DIPPR 105) y "
              "tabla 2-313, viscosidad de líquidos (ecuación DIPPR 101)."),
    ("JANAF", "Chase, M.W. NIST-JANAF Thermochemical Tables, 4.ª ed. J. Phys. Chem. Ref. Data, "
              "Monograph 9 (1998)."),
    ("Landolt", "Landolt-Börnstein, New Series IV/20, Vapor Pressure and Antoine Constants "
                "(Hall, 1999; Dykyj y Hall, 2000; Hall, 2001); convertidas a ln P[mmHg]."),
    ("VN", "Viswanath, D.S.; Natarajan, G. Data Book on the Viscosity of Liquids. Hemisphere, "
           "1989 (forma de Andrade de dos términos, convertida a LVB y LVC)."),
    ("TRC", "Frenkel, M.; Kabo, G.J.; Marsh, K.N.; Roganov, G.N.; Wilhoit, R.C. Thermodynamics "
            "of Organic Compounds in the Gas State. TRC, 1994."),
    ("ChemSep", "Kooijman, H.A.; Taylor, R. ChemSep, base de datos de componentes puros, "
                "versión 8.32."),
    ("AW", "Wieser, M.E. Atomic weights of the elements 2005 (IUPAC Technical Report). Pure "
           "Appl. Chem. 78 (2006) 2051-2066 (masas molares calculadas de la fórmula)."),
    ("Chung", "Chung, T.-H.; Ajlan, M.; Lee, L.L.; Starling, K.E. Generalized multiparameter "
              "correlation for nonpolar and polar fluid transport properties. Ind. Eng. Chem. "
              "Res. 27 (1988) 671-679 (factores de asociación κ)."),
    ("Lucas", "Lucas, K., método de viscosidad de gases, parámetro cuántico Q, según Poling, "
              "Prausnitz y O'Connell (2001), sección 9-4."),
    ("Fuller", "Fuller, E.N.; Schettler, P.D.; Giddings, J.C. Ind. Eng. Chem. 58(5) (1966) 18-27; "
               "Fuller, E.N.; Ensley, K.; Giddings, J.C. J. Phys. Chem. 73 (1969) 3679-3685 "
               "(volúmenes de difusión; incrementos según Poling et al., 2001, tabla 11-1)."),
    ("W-C", "Wilke, C.R.; Chang, P. Correlation of diffusion coefficients in dilute solutions. "
            "AIChE J. 1 (1955) 264-270 (factor de asociación del solvente)."),
    ("PerryFit", "LVB y LVC ajustados por mínimos cuadrados (log10 μ[cP] frente a 1/T) a la "
                 "ecuación DIPPR 101 de Perry's Chemical Engineers' Handbook, 8.ª ed., tabla "
                 "2-313, en el intervalo de líquido de cada sustancia (desviación máxima 5 %); "
                 "fuera de ese intervalo extrapolan."),
    ("CpFit", "Cp de gas ideal: cúbica ajustada por mínimos cuadrados (error relativo) al "
              "polinomio publicado (Poling et al., 2001, apéndice A; TRC, 1994, para el "
              "etilenglicol) entre 250 (o 298) y 1000 K; desviación máxima 2,4 %."),
    # Last, so that the keys cited before it keep their numbers.
    ("BS99", "Billet, R.; Schultes, M. Prediction of mass transfer columns with dumped and "
             "arranged packings: updated summary of the calculation method of Billet and "
             "Schultes. Trans. IChemE 77A (1999) 498-504, tablas 2a (empaques al azar) y 2b "
             "(empaques estructurados)."),
]
CLAVE_REFERENCIA = {clave: i + 1 for i, (clave, _) in enumerate(REFERENCIAS)}
REF_USUARIO = 47
TEXTO_USUARIO = "Datos introducidos por el usuario."
assert len(REFERENCIAS) < REF_USUARIO

# ---------------------------------------------------------------- packing lookups

CLASES = ["Al azar", "Estructurado"]  # class 1 must be the random class
GENERACIONES = ["Primera", "Segunda", "Tercera", "No asignada"]
MATERIALES = ["Metal", "Plástico", "Cerámica", "Carbón", "Aluminio", "Vidrio",
              "Malla metálica"]
PROVEEDORES = ["Norton", "Glitsch", "Koch", "Ceilcote", "Raschig", "Sulzer", "Koch-Glitsch",
               "Montz"]

# The picture of each packing type: the base name (ImageID) of a drawing in data/imagenes,
# which the build renders into Support/img. A type without one stops the generator.
IMAGEN_TIPO = {
    "Anillos Raschig": "anillo",
    "Anillos Bialecki": "anillo_pall", "Anillos Pall": "anillo_pall",
    "Anillos Ralu": "anillo_pall", "Anillos Hiflow": "anillo_pall",
    "Anillos NOR-PAC": "anillo_pall", "Anillos DIN-PAK": "anillo_pall",
    "Anillos Glitsch": "anillo_pall", "Anillos VSP": "anillo_pall",
    "Anillos Envi-Pac": "anillo_pall", "Anillos Raflux": "anillo_pall",
    "Anillos Top-Pak": "anillo_pall",
    "Cascade Mini-Rings (CMR)": "anillo_cascada",
    "Sillas Intalox": "silla", "Sillas Berl": "silla", "Sillas Hiflow": "silla",
    "IMTP (Intalox metálico)": "silla", "Anillos Nutter": "silla", "Ralu-Flow": "silla",
    "Fleximax": "silla",
    "Raschig Super-Ring": "super_anillo",
    "Esferas": "esfera", "Hackette": "esfera",
    "Tellerette": "roseta", "Snowflake": "roseta",
    "Mellapak": "lamina_corrugada", "MellapakPlus": "lamina_corrugada",
    "Montz-Pak": "lamina_corrugada", "Gempak": "lamina_corrugada",
    "Flexipac": "lamina_corrugada", "Intalox estructurado": "lamina_corrugada",
    "Max-Pak": "lamina_corrugada", "Ralu-Pak": "lamina_corrugada",
    "Euroform": "lamina_corrugada", "Flexeramic": "lamina_corrugada",
    "Malla Sulzer": "malla",
    "Impulse Packing": "rejilla",
}


def imagen_de_tipo(tipo):
    if tipo not in IMAGEN_TIPO:
        raise ValueError(f"type {tipo!r} has no picture in IMAGEN_TIPO")
    nombre = IMAGEN_TIPO[tipo]
    if not (RAIZ / "data" / "imagenes" / f"{nombre}.svg").is_file():
        raise ValueError(f"picture data/imagenes/{nombre}.svg of type {tipo!r} is missing")
    return nombre


CAMPOS_NOTA = {
    "a": "a", "e": "ε", "BS": "constantes de Billet-Schultes", "BS(C_P)": "C_P",
    "BS(C_h)": "C_h", "name": "nombre",
    "Fp": "Fp", "Fpd": "Fp seco", "N": "cantidad", "St": "constantes de Stichlmair",
    "Sph": "esfericidad", "ang": "ángulo", "S": "lado", "B": "base", "h": "altura de rizo",
    "gen": "generación", "ven": "proveedor",
}

# Discrepancies recorded with the gathered figures, shown with the packing.
AVISOS = {
    "Anillos Pall de metal 38 mm": "El C_P 1.003 que la ref. 13 da a este anillo es, en la "
        "ref. 38 (tabla 2a), el del anillo Ralu de metal 38 mm; no se guarda.",
    "Anillos Hiflow de cerámica 20 mm (4 stg.)": "La ref. 01 da a 261,2 y ε 0,779 junto a "
        "estas constantes; se usan los de la ref. 38, con los que se ajustaron.",
    "Anillos Ralu de metal 25 mm": "C_S y C_Fl iguales a los del anillo Pall de metal 25 mm de "
        "la misma tabla; copiados tal como están impresos.",
    "Anillos Ralu de metal 38 mm": "C_S y C_Fl iguales a los del anillo Pall de metal 35 mm de "
        "la misma tabla; copiados tal como están impresos.",
    "Anillos Ralu de metal 50 mm": "C_S y C_Fl iguales a los del anillo Pall de metal 50 mm de "
        "la misma tabla; copiados tal como están impresos.",
    "Anillos NOR-PAC de plástico 25 mm": "Perry (ref. 02) da Fp 82 1/m (25,0 1/ft) frente a "
        "31 1/ft de la ref. 01.",
    "Anillos NOR-PAC de plástico 50 mm": "Perry (ref. 02) da Fp 39 1/m (11,9 1/ft) frente a "
        "14 1/ft de la ref. 01.",
    "Sillas Berl de cerámica 25 mm": "Constantes de Stichlmair del ejemplo resuelto de la "
        "ref. 06 (a 260, ε 0,68, iguales a este empaque); la atribución es una inferencia.",
    "Sillas Berl de cerámica 38 mm": "Perry (ref. 02) da a 150 1/m y ε 0,71; se conservan "
        "los de la ref. 05, que acompañan a la cantidad.",
    "Impulse Packing 100 de cerámica": "C_h = 1,900, muy superior al de los demás empaques; "
        "tal como está impreso.",
    "Gempak A2 T-304 de metal": "No se pudo verificar si es el mismo producto que el "
        "Gempak 2A.",
    "Ralu-Pak YC-250 de metal": "Perry (ref. 03) da ε 0,95. El C_h 0,65 de otras copias no "
        "figura en la ref. 38 (tabla 2b); no se guarda.",
    "Mellapak 250Y de metal": "ε publicada entre 0,95 (ref. 03) y 0,98; se usa 0,97, la que "
        "acompaña a las constantes de Stichlmair.",
    "Mellapak 250Y de plástico": "La ref. 01 asigna a este empaque las constantes de "
        "Billet-Schultes que la ref. 38 (tabla 2b) da para el Mellapak 250Y de metal; aquí no "
        "se guardan.",
    "Montz-Pak B2-300 de metal": "La ref. 01 imprime estas cifras como B1-300.",
}
for tam in ("25", "40", "50", "70"):
    AVISOS[f"IMTP (Intalox metálico) de metal {tam} mm"] = (
        "El tamaño impreso puede ser el número de producto (#" + tam + ").")


def sql_texto(valor):
    if valor is None or valor == "":
        return "NULL"
    return "'" + valor.replace("'", "''") + "'"


def sql_numero(valor):
    if valor is None or valor.strip() == "":
        return "NULL"
    float(valor)  # refuses anything that is not a plain number
    return valor.strip()


def lista_ref(claves):
    return "".join(f"#{CLAVE_REFERENCIA[c]:02d}" for c in claves)


def leer_csv(ruta):
    with open(ruta, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def analizar_fuente(fuente, filas_libro):
    """Source column -> (reference keys in order, note text)."""
    claves, partes = [], []
    for grupo in fuente.split("; "):
        campos, origen = grupo.split("=", 1)
        if "(cross-check)" in campos:
            continue  # read only to cross-check digits; no figure comes from it
        clave, _, etiqueta = origen.partition(":")
        inferido = clave.endswith("-ex(inferred)")
        clave = clave.replace("-ex(inferred)", "")
        if clave not in CLAVE_REFERENCIA:
            raise ValueError(f"unknown source key {clave!r}")
        if clave not in claves:
            claves.append(clave)
        nombres = ", ".join(CAMPOS_NOTA[c] for c in campos.split("+"))
        texto = f"{nombres}: ref. {CLAVE_REFERENCIA[clave]:02d}"
        if etiqueta:
            texto += f" ({filas_libro[etiqueta]})"
        if inferido:
            texto += ", ejemplo resuelto"
        partes.append(texto)
    return claves, "Fuentes: " + "; ".join(partes) + "."


def filas_del_libro(ruta_md):
    """Appendix of packings-sources.md: tag -> book row as printed."""
    filas = {}
    for linea in ruta_md.read_text(encoding="utf-8").splitlines():
        m = re.match(r"\| ([A-D]\d+) \| \w+ \| ([^|]+) \|", linea)
        if m:
            filas[m.group(1)] = "fila «" + m.group(2).strip().replace("; ", ", ") + "»"
    # Billet & Schultes (1999) cited by its own tables.
    filas["T2a"] = "tabla 2a"
    filas["T2b"] = "tabla 2b"
    return filas


def indice(lista, valor, que):
    if valor not in lista:
        raise ValueError(f"{que} {valor!r} not in its lookup list")
    return lista.index(valor) + 1


# ---------------------------------------------------------------- packings

def generar_empaques(carpeta):
    azar = leer_csv(carpeta / "packings.csv")
    estruct = leer_csv(carpeta / "structured.csv")
    filas_libro = filas_del_libro(carpeta / "packings-sources.md")

    tipos = []
    for fila in azar + estruct:
        if fila["TypeName"] not in tipos:
            tipos.append(fila["TypeName"])

    out = []
    w = out.append
    w("-- Shipped packings and their lookup tables: published figures only; an empty figure is")
    w("-- NULL. Units: Size1IS mm; BedArea 1/m; VoidFraction fraction; Quantity pieces/m³;")
    w("-- WetPF, DryPF 1/ft (the unit the correlations use them in); structured CrimpHeight,")
    w("-- CorrSide, CorrBase m, CorrAngle degrees from the horizontal. BSCF1 = C_S (loading),")
    w("-- BSCF2 = C_Fl (flooding), BSCL1 = C_P (pressure drop), BSCL2 = C_h (holdup) of")
    w("-- Billet & Schultes (1999); Stich1..3 = C1..C3 of Stichlmair, Bravo & Fair (1989).")
    w("-- Each row's RefID lists its sources in \"References\"; Notes says which figure comes")
    w("-- from which reference and book row; ImageID names the picture of the packing's kind")
    w("-- (data/imagenes, rendered into Support/img). Written by tools/generar_semillas.py.")
    w("")
    w("-- Literature references (both families; 47 is cited by every packing the user stores).")
    for clave, texto in REFERENCIAS:
        w(f'INSERT INTO "References" (RefID, Referencia) VALUES '
          f"({CLAVE_REFERENCIA[clave]}, {sql_texto(texto)});")
    w(f'INSERT INTO "References" (RefID, Referencia) VALUES ({REF_USUARIO}, '
      f"{sql_texto(TEXTO_USUARIO)});")
    w("")
    w("-- Class 1 is the random class; generation 4 holds the random packings that no source")
    w("-- consulted classifies (the random loader needs a generation).")
    for i, c in enumerate(CLASES, 1):
        w(f"INSERT INTO Clases (ClassID, Clase) VALUES ({i}, {sql_texto(c)});")
    for i, g in enumerate(GENERACIONES, 1):
        w(f"INSERT INTO Generations (GenerationID, Generation) VALUES ({i}, {sql_texto(g)});")
    for i, m in enumerate(MATERIALES, 1):
        w(f"INSERT INTO Material (MaterialID, Material) VALUES ({i}, {sql_texto(m)});")
    for i, t in enumerate(tipos, 1):
        w(f"INSERT INTO Types (TypeID, Type) VALUES ({i}, {sql_texto(t)});")
    w("-- Vendors as the dated sources name them (1992-2008); addresses not researched.")
    for i, v in enumerate(PROVEEDORES, 1):
        w(f"INSERT INTO Vendors (VendorID, Vendor) VALUES ({i}, {sql_texto(v)});")
    w("")

    w("-- Random packings, RandomID 1..n in the order an unordered query returns them.")
    columnas_azar = ["RandomID", "Name", "TypeID", "ClassID", "MaterialID", "GenerationID",
                     "Size1IS", "Size1En", "BedArea", "VoidFraction", "Size2IS", "Weight",
                     "Quantity", "Sphericity", "WetPF", "DryPF", "BSCF1", "BSCF2", "BSCL1",
                     "BSCL2", "Stich1", "Stich2", "Stich3", "RefID", "Notes", "ImageID"]
    enlaces = []
    for n, f in enumerate(azar, 1):
        claves, nota = analizar_fuente(f["Source"], filas_libro)
        if f["Name"] in AVISOS:
            nota += " " + AVISOS[f["Name"]]
        tipo = indice(tipos, f["TypeName"], "type")
        valores = [str(n), sql_texto(f["Name"]), str(tipo),
                   str(indice(CLASES, f["ClassName"], "class")),
                   str(indice(MATERIALES, f["MaterialName"], "material")),
                   str(indice(GENERACIONES, f["GenerationName"], "generation")),
                   sql_numero(f["Size1IS"]), sql_texto(f["Size1En"])]
        valores += [sql_numero(f[c]) for c in columnas_azar[8:23]]
        valores += [sql_texto(lista_ref(claves)), sql_texto(nota),
                    sql_texto(imagen_de_tipo(f["TypeName"]))]
        w(f"INSERT INTO Random ({', '.join(columnas_azar)}) VALUES ({', '.join(valores)});")
        if f["VendorName"]:
            enlaces.append((n, tipo, indice(PROVEEDORES, f["VendorName"], "vendor")))
    w("")
    w("-- Vendors of the random packings.")
    for paquete, tipo, prov in enlaces:
        w(f"INSERT INTO VendorsType (PackingID, TypeID, VendorID) VALUES "
          f"({paquete}, {tipo}, {prov});")
    w("")

    w("-- Structured packings, StructID2 1..n (packing code 1000 + StructID2).")
    columnas_est = ["StructID2", "Name", "TypeID", "ClassID", "MaterialID", "GenerationID",
                    "VendorID", "Size", "BedArea", "VoidFraction", "Thickness", "Weight",
                    "CorrAngle", "CrimpHeight", "CorrSide", "CorrBase", "WetPF", "DryPF",
                    "BSCF1", "BSCF2", "BSCL1", "BSCL2", "C5", "Stich1", "Stich2", "Stich3",
                    "RangFmin", "RangFmax", "RefID", "Notes", "ImageID"]
    for n, f in enumerate(estruct, 1):
        claves, nota = analizar_fuente(f["Source"], filas_libro)
        if f["Name"] in AVISOS:
            nota += " " + AVISOS[f["Name"]]
        gen = (str(indice(GENERACIONES, f["GenerationName"], "generation"))
               if f["GenerationName"] else "NULL")
        prov = (str(indice(PROVEEDORES, f["VendorName"], "vendor"))
                if f["VendorName"] else "NULL")
        valores = [str(n), sql_texto(f["Name"]), str(indice(tipos, f["TypeName"], "type")),
                   str(indice(CLASES, f["ClassName"], "class")),
                   str(indice(MATERIALES, f["MaterialName"], "material")), gen, prov]
        valores += [sql_numero(f[c]) for c in columnas_est[7:28]]
        valores += [sql_texto(lista_ref(claves)), sql_texto(nota),
                    sql_texto(imagen_de_tipo(f["TypeName"]))]
        w(f"INSERT INTO Structured ({', '.join(columnas_est)}) VALUES ({', '.join(valores)});")
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- substances

COLUMNAS_SUSTANCIA = ["MoleW", "Tc", "Pc", "Vc", "Zc", "AcentricF", "DPM", "FreezeP",
                      "BoilingP", "TRef", "LiqDen", "StdHF", "StdEF", "HVBPN", "AntoineA",
                      "AntoineB", "AntoineC", "TMN", "TMX", "LVB", "LVC", "VHA", "VHB", "VHC",
                      "VHD", "Kappa", "Q", "VFueller", "WilkePhi"]


def fuentes_por_celda(ruta_md):
    """'Source of each cell' table of substances-sources.md: name -> list of cell tags."""
    tabla, dentro = {}, False
    for linea in ruta_md.read_text(encoding="utf-8").splitlines():
        if linea.startswith("| Sustancia | Tc, Pc |"):
            dentro = True
            continue
        if dentro:
            if not linea.startswith("|"):
                break
            celdas = [c.strip() for c in linea.strip("|").split("|")]
            if celdas[0].startswith("---"):
                continue
            tabla[celdas[0]] = celdas[1:]
    return tabla


def claves_sustancia(fila, celdas):
    """Reference keys of one substance, in column order."""
    claves = []

    def anadir(clave):
        if clave not in claves:
            claves.append(clave)

    anadir("ChemSep" if fila["Nombre"] == "Aire" else "AW")
    # Tc+Pc, Vc, Zc, ω, DPM, FreezeP, BoilingP, LiqDen, StdHF+StdEF, HVBPN, Antoine, LVB, Cp
    for i, etiqueta in enumerate(celdas):
        if etiqueta in ("calc", "def.", "—"):
            if i == 11 and fila["LVB"]:  # Andrade constants fitted to Perry's equation
                anadir("Perry")
                anadir("PerryFit")
            continue
        if etiqueta.endswith(" fit"):
            anadir(etiqueta[:-4])
            anadir("CpFit")
            continue
        if etiqueta not in CLAVE_REFERENCIA:
            raise ValueError(f"unknown cell source {etiqueta!r} of {fila['Nombre']}")
        anadir(etiqueta)
    if fila["Kappa"] and float(fila["Kappa"]) != 0.0:
        anadir("Chung")
    if fila["Q"] and float(fila["Q"]) != 0.0:
        anadir("Lucas")
    anadir("Fuller")
    anadir("W-C")
    return claves


def generar_sustancias(carpeta):
    filas = leer_csv(carpeta / "substances.csv")
    celdas = fuentes_por_celda(carpeta / "substances-sources.md")
    out = []
    w = out.append
    w("-- Shipped substances: published figures only; an empty figure is NULL.")
    w("-- Units: MoleW kg/kmol; Tc, FreezeP, BoilingP, TRef, TMN, TMX, LVB, LVC K; Pc atm;")
    w("-- Vc cm³/mol; LiqDen g/cm³ (saturated liquid at TRef); StdHF, StdEF (ideal-gas Gibbs")
    w("-- energy of formation), HVBPN kJ/mol; Antoine ln P[mmHg] = A - B/(T + C), T in K;")
    w("-- log10 μL[cP] = LVB·(1/T - 1/LVC); ideal-gas Cp = VHA + VHB·T + VHC·T² + VHD·T³")
    w("-- J/(mol·K). RefID lists the sources in \"References\" (seed_packings.sql writes that")
    w("-- table). Written by tools/generar_semillas.py.")
    w("--")
    w("-- Known limits of the figures:")
    w("-- * Hydrogen: Antoine constants of equilibrium (para-rich) hydrogen, +3 % at the")
    w("--   normal-hydrogen boiling point. Helium: -6 % at its boiling point (Poling's set).")
    w("-- * Monoethanolamine: the Antoine set gives 734.7 mmHg at the CRC boiling point")
    w("--   (its own 760 mmHg point is 444.55 K).")
    w("-- * Carbon dioxide: BoilingP is the sublimation point at 1 atm; the Antoine constants")
    w("--   hold for the liquid (216-273 K); FreezeP and TRef are the triple point.")
    w("-- * Hydrogen chloride: LVB, LVC hold for 160-190 K only.")
    w("-- * LVB, LVC fitted to Perry's DIPPR-101 equation (reference PerryFit) hold in the")
    w("--   range noted beside each row; propylene, helium, carbon dioxide, ethylene glycol")
    w("--   and monoethanolamine have none (no two-constant form within 5 %).")
    w("")
    rangos = rangos_ajuste(carpeta / "substances-sources.md")
    columnas = (["CompID", "Nombre", "Formula"] + COLUMNAS_SUSTANCIA +
                ["Tipo1", "Tipo2", "RefID"])
    for n, f in enumerate(filas, 1):
        claves = claves_sustancia(f, celdas[f["Nombre"]])
        comentario = f"-- {f['Nombre']}, CAS {f['CAS']}"
        if f["Nombre"] in rangos:
            comentario += f"; LVB, LVC fitted over {rangos[f['Nombre']]} K"
        w(comentario)
        valores = [str(n), sql_texto(f["Nombre"]), sql_texto(f["Formula"])]
        valores += [sql_numero(f[c]) for c in COLUMNAS_SUSTANCIA]
        valores += [sql_numero(f["Tipo1"]), sql_numero(f["Tipo2"]),
                    sql_texto(lista_ref(claves))]
        w(f"INSERT INTO PhysProp ({', '.join(columnas)}) VALUES ({', '.join(valores)});")
    return "\n".join(out) + "\n"


def rangos_ajuste(ruta_md):
    """Fit ranges of the Andrade constants filled from Perry's equation."""
    texto = ruta_md.read_text(encoding="utf-8")
    parte = texto.split("## LVB, LVC filled from the annex", 1)[1]
    return {m.group(1).strip(): m.group(2)
            for m in re.finditer(r"([^;:]+?) \((\d+\.\d+–\d+\.\d+), [\d.]+ %\)", parte)}


def main():
    argumentos = sys.argv[1:]
    comprobar = "--comprobar" in argumentos
    argumentos = [a for a in argumentos if a != "--comprobar"]
    carpeta = pathlib.Path(argumentos[0]) if argumentos else CARPETA_DATOS
    faltan = [n for n in ENTRADAS if not (carpeta / n).is_file()]
    if faltan:
        sys.exit(f"{carpeta}: missing {', '.join(faltan)}; usage: python3 "
                 "tools/generar_semillas.py [--comprobar] [folder of the gathered data]")
    salidas = {RAIZ / "data" / "seed_packings.sql": generar_empaques(carpeta),
               RAIZ / "data" / "seed_substances.sql": generar_sustancias(carpeta)}
    if not comprobar:
        for ruta, texto in salidas.items():
            ruta.write_text(texto, encoding="utf-8")
        return
    distintas = [ruta.name for ruta, texto in salidas.items()
                 if not ruta.is_file() or ruta.read_text(encoding="utf-8") != texto]
    if distintas:
        sys.exit(f"{', '.join(distintas)} differ from what {carpeta} gives; "
                 "run python3 tools/generar_semillas.py and commit the result")


if __name__ == "__main__":
    main()
