#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/modelo_caso.h"
#include "model/unidades.h"
#include "reports/reglas_valor.h"

namespace velumbra {

// The three drawn report pages of a case, as data for whatever draws them (the results
// panel, a printer, a PDF):
//   page 1 "Corrientes de Proceso": the four streams;
//   page 2 "Lecho Empacado": the column geometry and the packing;
//   page 3 "Hidráulica": the design factors, the flow regime and the hydraulic results.
//
// Drawing: clear the target, then draw the items in list order. Coordinates are twips
// (1/1440 inch) from the page's top left corner, y downwards; scale by dpi / 1440. Lines
// and rectangle outlines use the pen's colour, rectangles are not filled. Every text is
// one line in an 8-point face (kPuntosLetraReporte), its top left corner at (x1, y1).
// Rows are kSeparacionFilas apart, and a value that cannot be shown reads "Error" in its own
// cell, so no item moves. The one thing the face decides is the width of page 1's stream
// columns: each is as wide as its widest number (see MedidaTexto), so the page may be wider
// than kAnchoPaginaReporte (AnchoPagina).

inline constexpr int kPaginasReporte = 3;
// The pages by number, as the results tabs name them.
enum PaginaReporte : int {
  kPaginaCorrientes = 1,  // "Corrientes de Proceso"
  kPaginaLecho = 2,       // "Lecho Empacado"
  kPaginaHidraulica = 3,  // "Hidráulica"
};
// The page's title, as the results tab and a printed sheet name it; "" for another number.
std::string TituloPaginaReporte(int pagina);
inline constexpr int kPuntosLetraReporte = 8;
inline constexpr int kSeparacionFilas = 300;  // twips between rows of a block
// The extent of every page's frame, in twips (the texts stay inside it), where no column
// has to widen.
inline constexpr int kAnchoPaginaReporte = 6220;
inline constexpr int kAltoPaginaReporte = 4350;
// Page 1's stream columns: where the first begins, their least width, and the room kept
// between a number and the lines at either side of its column.
inline constexpr int kXColumnasCorrientes = 2220;
inline constexpr int kAnchoColumnaCorriente = 1000;
inline constexpr int kMargenColumnaCorriente = 80;

// How wide a text is drawn in the page's face, in twips. Whatever draws the page hands it
// in; without one every stream column keeps its least width.
using MedidaTexto = std::function<double(std::string_view texto)>;

struct ElementoPagina {
  enum class Tipo { kLinea, kRectangulo, kTexto };
  Tipo tipo = Tipo::kTexto;
  int x1 = 0, y1 = 0;  // line start, rectangle corner, or text's top left corner
  int x2 = 0, y2 = 0;  // line end or opposite rectangle corner (unused for texts)
  std::string texto;   // UTF-8, texts only
  bool operator==(const ElementoPagina&) const = default;
};

// The items of page 1, 2 or 3 for the case as it stands (internal units), shown in the
// chosen units of the tables; numbers in general format with at most 7 significant digits
// and the given decimal separator (the window passes its locale's). Page 1's stream columns
// are each as wide as their widest number measured by `medida` with the column's margin at
// either side, never narrower than kAnchoColumnaCorriente; the lines and titles move with
// them. Any other page number gives no item: the target stays cleared. Reads the case;
// changes nothing.
std::vector<ElementoPagina> PaginaReporte(int pagina, const ModeloCaso& caso,
                                          const TablasUnidades& unidades, char separadorDecimal,
                                          const MedidaTexto& medida = {});

// A cell of a report page that reads "Error" for its value, and why: the pages' own rules
// decide, so that a run can tell every cell its results page cannot show.
struct CeldaSinNumero {
  int pagina = 0;
  std::string fila;    // the row's caption as the page shows it ("Altura")
  int corriente = -1;  // page 1: the stream of the cell's column; −1 on the other pages
  std::string unidad;  // the unit the page shows beside it ("%" for a percentage; "" for none)
  SinNumero motivo = SinNumero::kFallido;
  double almacenado = 0;           // the case's value, in its internal unit:
  std::string unidadInterna;       // that unit ("" for none, or a fraction)
  std::optional<double> mostrado;  // the value in the unit shown, where the unit converts
  bool operator==(const CeldaSinNumero&) const = default;
};

// Every cell of pages 1 to 3 whose value reads "Error", in page order and, on a page, in the
// order it draws them. The flow regime is no number: ClasificarRegimen tells its "Error".
std::vector<CeldaSinNumero> CeldasSinNumero(const ModeloCaso& caso, const TablasUnidades& unidades);

// The width of the page the items draw, in twips: its frame's right edge, at least
// kAnchoPaginaReporte.
int AnchoPagina(const std::vector<ElementoPagina>& elementos);

// The page's texts as a reader reads them: one line per row (the texts that share a top edge),
// rows from the top, each row's texts from the left joined by ", " — "Caída de Presión/Altura,
// Bar/m, 0,003147659". Lines and frames are left out.
std::vector<std::string> FilasTextoPagina(const std::vector<ElementoPagina>& elementos);

// What a printed or exported sheet carries around its page, so that a sheet on its own says
// what it is: the program, the page's title and the case's description at its head, its
// number at its foot.
struct MembretePagina {
  std::string programa;             // the application's title
  std::string titulo;               // TituloPaginaReporte
  std::vector<std::string> campos;  // "Proyecto: …", "Caso: …", "Usuario: …", "Fecha: …"
  std::string pie;                  // "Página 2 de 3"
  std::string documento;            // TituloDocumentoReporte: a PDF's title, a print job's name
  bool operator==(const MembretePagina&) const = default;
};

// The title of the report as a document: the project and the case as described ("Torre T-101
// - Caso base"), the one that is not blank where the other is, the application's title where
// both are.
std::string TituloDocumentoReporte(const ModeloCaso& caso);

// The heading and foot of report page `pagina` of `total`; the fields are the case's
// description as typed, its date (the description's, not the day of the run) as `fecha`
// gives it: DescFecha in the form the user reads dates in.
MembretePagina MembreteReporte(int pagina, int total, const ModeloCaso& caso,
                               const std::string& fecha);

}  // namespace velumbra
