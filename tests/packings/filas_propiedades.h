#pragma once

namespace velumbra::prueba {

// The properties window's fixture: gapless keys in both shipped tables; two vendors with the
// same short name linked to one random packing, the first with a three-line address and a
// null fax; a structured packing of class 1 with its own vendor; references 12, 47 and 4; an
// empty user structured table.
inline constexpr const char* kFilasPropiedades = R"sql(
INSERT INTO Types (TypeID, Type) VALUES (1, 'Anillos Pall'), (2, 'Mellapak');
INSERT INTO Material (MaterialID, Material) VALUES (1, 'Metal'), (2, 'Plástico');
INSERT INTO Clases (ClassID, Clase) VALUES (1, 'Anillos'), (2, 'Láminas');
INSERT INTO Generations (GenerationID, Generation) VALUES (1, 'Segunda');
INSERT INTO Vendors (VendorID, Vendor, FormalName, Address, WebSite, email, Phone, Fax) VALUES
  (1, 'Norton', 'Norton Chemical Process Products',
   'Calle Primera 1' || char(10) || 'Edificio Dos' || char(10) || 'Ciudad Tres',
   'www.norton.example', 'ventas@norton.example', '+1 330 000 0000', NULL),
  (2, 'Koch', 'Koch Engineering', 'Wichita', 'www.koch.example', NULL, '316', '317'),
  (3, 'Sulzer', 'Sulzer Chemtech', 'Winterthur', 'www.sulzer.example', 'info@sulzer.example',
   '+41', '+41 fax'),
  (4, 'Norton', 'Norton Segunda', 'Akron', 'www.norton2.example', 'dos@norton.example', '2',
   '3');
INSERT INTO "References" (RefID, Referencia) VALUES
  (12, 'Billet, R. y Schultes, M. (1999). Prediction of mass transfer columns with dumped and arranged packings. Trans IChemE 77, 498-504.'),
  (47, 'Datos del usuario.'), (4, 'Cita cuatro.');

INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS,
  BedArea, VoidFraction, Size2IS, Weight, Quantity, Sphericity, WetPF, DryPF, BSCF1, BSCF2,
  BSCL1, BSCL2, RefID, ImageID) VALUES
  (1, 'Pall 25 metal', 1, 1, 1, 1, 25, 223.5, 0.954, 0.6, 393, 53900, 0.85, 76, 0,
   2.627, 2.725, 0.957, 0.739, '#12#47', NULL),
  (2, 'Pall 50 metal', 1, 1, 1, 1, 50, 112.6, 0.951, 1, 355, 6640, NULL, 27, NULL,
   2.5, 2.6, 0.9, 0.7, '#12#4', NULL),
  (3, 'Pall 15 plástico', 1, 1, 2, 1, 15, 350, 0.87, NULL, 80, 170000, NULL, 140, NULL,
   NULL, NULL, NULL, NULL, '#12#', NULL);
INSERT INTO VendorsType (PackingID, TypeID, VendorID) VALUES (1, 1, 1), (1, 1, 4), (2, 1, 2);

INSERT INTO Structured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID, VendorID,
  Size, BedArea, VoidFraction, Thickness, Weight, CorrAngle, CrimpHeight, CorrSide, CorrBase,
  WetPF, DryPF, BSCF1, BSCF2, BSCL1, BSCL2, RefID, ImageID, C5, Stich1, Stich2, Stich3,
  RangFmin, RangFmax) VALUES
  (1, 'Mellapak 250Y', 2, 1, 1, 1, 3, 0.1, 250, 0.98, 0.0002, 200, 45, 0.0119, 0.0171,
   0.0241, 20, NULL, 3.157, 2.464, 0.554, 0.292, '#47', NULL, 0.06, 5.0, 2.5, 0.2, 2, 9),
  (2, 'Mellapak 500Y', 2, 2, 1, 1, 3, 0.05, 500, 0.975, 0.0002, 400, 45, 0.0062, 0.0089,
   0.0120, 34, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

INSERT INTO UserRandom (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS,
  BedArea, VoidFraction) VALUES (1, 'Anillo de usuario', 1, 1, 2, 1, 38, 120, 0.9);
)sql";

}  // namespace velumbra::prueba
