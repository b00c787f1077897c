#pragma once

namespace velumbra::prueba {

// The explorer's fixture: both families; a random packing with two vendor links, one with a
// link to a vendor that does not exist and one with a null vendor; a packing without links;
// a vendor without links or packings; a material with structured packings only; a type in
// neither type table; a material key without its row; a null name; StructID2 7; material
// and generation keys numbered against the order of their names.
inline constexpr const char* kFilasExplorador = R"sql(
INSERT INTO Types (TypeID, Type) VALUES (1, 'Anillos Pall'), (2, 'Mellapak'),
  (3, 'Sillas Intalox');
INSERT INTO UserTypes (Type) VALUES ('Mi anillo');
INSERT INTO Material (MaterialID, Material) VALUES (1, 'Plástico'), (2, 'Metal'),
  (3, 'Cerámica'), (4, 'Aluminio');
INSERT INTO Clases (ClassID, Clase) VALUES (1, 'Anillos'), (2, 'Láminas');
INSERT INTO Generations (GenerationID, Generation) VALUES (1, 'Segunda'), (2, 'Primera');
INSERT INTO Vendors (VendorID, Vendor) VALUES (1, 'Norton'), (2, 'Koch'), (3, 'Sulzer'),
  (4, 'Zeta sin vínculos');

INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS,
  Size1En, BedArea, VoidFraction, ImageID) VALUES
  (1, 'Pall 25 metal', 1, 1, 2, 1, 25, '1 in', 223.5, 0.954, 'P12'),
  (2, 'Pall 50 metal', 1, 1, 2, 2, 50, NULL, NULL, 0.96, 'X50'),
  (3, 'Intalox plástico', 3, 1, 1, 1, 50, '2 in', 108, 0.93, NULL),
  (4, 'Sin vínculo', 1, 1, 1, 1, 38, NULL, 150, 0.9, NULL),
  (5, 'Tipo perdido', 77, 1, 2, 1, 25, NULL, 200, 0.95, NULL),
  (6, 'Material perdido', 1, 1, 99, 2, 25, NULL, 200, 0.95, NULL),
  (7, 'Raschig 7', 1, 1, 2, 2, 15, '0.5 in', 300, 0.7, NULL),
  (8, NULL, 1, 1, 1, 2, 15, NULL, 310, 0.71, NULL);
INSERT INTO VendorsType (PackingID, TypeID, VendorID) VALUES
  (1, 1, 1), (1, 1, 2), (2, 1, 1), (2, 1, 99), (3, 3, 2), (3, 3, NULL), (5, 77, 1),
  (7, 1, 1);

INSERT INTO Structured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID, VendorID,
  Size, BedArea, VoidFraction, ImageID) VALUES
  (7, 'Mellapak 250Y', 2, 2, 4, 1, 3, 0.1, 250, 0.98, 'B0007'),
  (8, 'Mellapak 500Y', 2, 2, 4, 1, 3, 0.05, 500, NULL, NULL);

INSERT INTO UserRandom (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS,
  BedArea, VoidFraction) VALUES (1, 'Anillo de usuario', 10001, 1, 1, 1, 38, 120, 0.9);
INSERT INTO UserVendorsType (PackingID, TypeID, VendorID) VALUES (1, 10001, 1);
INSERT INTO UserStructured (StructID2, Name, TypeID, ClassID, MaterialID, GenerationID,
  VendorID, Size, BedArea, VoidFraction) VALUES
  (7, 'Estructurado de usuario', 2, 2, 2, 1, 3, 0.2, 125, 0.97);
)sql";

// The same lookups and shipped packings with no user packing at all.
inline constexpr const char* kFilasSinUsuario = R"sql(
INSERT INTO Types (TypeID, Type) VALUES (1, 'Anillos Pall');
INSERT INTO Material (MaterialID, Material) VALUES (1, 'Metal');
INSERT INTO Clases (ClassID, Clase) VALUES (1, 'Anillos');
INSERT INTO Generations (GenerationID, Generation) VALUES (1, 'Segunda');
INSERT INTO Vendors (VendorID, Vendor) VALUES (1, 'Norton');
INSERT INTO Random (RandomID, Name, TypeID, ClassID, MaterialID, GenerationID, Size1IS)
  VALUES (1, 'Pall 25 metal', 1, 1, 1, 1, 25);
INSERT INTO VendorsType (PackingID, TypeID, VendorID) VALUES (1, 1, 1);
)sql";

}  // namespace velumbra::prueba
