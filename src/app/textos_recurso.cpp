#include "app/textos_recurso.h"

#include <algorithm>
#include <array>

namespace velumbra {

namespace {

struct EntradaRecurso {
  int numero;
  const char* espanol;
  const char* ingles;  // nullptr where the English table has no text
};

// Numbers 1000 to 1160, sorted; 1044, 1051, 1063 and 1111 have no text.
constexpr auto kTablaRecursos = std::to_array<EntradaRecurso>({
    {1000, "&Archivo", "&File"},
    {1001, "&Nuevo", "&New"},
    {1002, "A&brir...", "&Open..."},
    {1003, "&Cerrar", "&Close"},
    {1004, "&Guardar", "&Save"},
    {1005, "G&uardar como...", "Save &as..."},
    {1006, "Guardar &todo", "Save a&ll"},
    {1007, "&Propiedades", "&Properties"},
    {1008, "C&onfigurar página...", "Pa&ge Setup..."},
    {1009, "&Vista preliminar", "Print previe&w"},
    {1010, "I&mprimir...", "Prin&t"},
    {1011, "&Enviar...", "Sen&d"},
    {1012, "&Salir", "&Exit"},
    {1013, "&Edición", "&Edit"},
    {1014, "&Deshacer", "Undo"},
    {1015, "&Copiar", "&Copy"},
    {1016, "&Pegar", "&Paste"},
    {1017, "&Ver", "&View"},
    {1018, "&Barra de herramientas", "Toolbar"},
    {1019, "B&arra de estado", "Statusbar"},
    {1020, "&Renovar", "Refresh"},
    {1021, "&Opciones...", "Options"},
    {1022, "Explorador de &Web", "Web Browse"},
    {1023, "&Herramientas", "Tools"},
    {1024, "Ay&uda", "&Help"},
    {1025, "&Contenido", "Contents"},
    {1026, "&Buscar Ayuda acerca de...", "Help about"},
    {1027, "&Acerca de ", "About..."},
    {1028, "Ve&ntana", "Windows"},
    {1029, "Casca&da", "Cascade"},
    {1030, "Mosaico &horizontal", nullptr},
    {1031, "Mosaico &vertical", nullptr},
    {1032, "&Organizar iconos", "Arrange Icons"},
    {1033, "&Tutorial", nullptr},
    {1034, "Nuevo", "New"},
    {1035, "Abrir", "Open"},
    {1036, "Guardar", "Save"},
    {1037, "Imprimir", "Print"},
    {1038, "Cortar", "Cut"},
    {1039, "Copiar", "Copy"},
    {1040, "Pegar", "Paste"},
    {1041, "Detalles de Empaque", "Packings details"},
    {1042, "Sustancias", "Substances"},
    {1043, "Ayuda ¿Qué es esto?", "Help What is it?"},
    {1045, "Organización", "Organization"},
    {1046, "Advertencia", nullptr},
    {1047, "Versión", "Version"},
    {1048, "Plataforma", "Platform"},
    {1049, "ProductoOrganización", nullptr},
    {1050, "Producto", nullptr},
    {1052, "Opciones", "Options"},
    {1053, "Ejemplo 1", nullptr},
    {1054, "Ejemplo 2", nullptr},
    {1055, "Ejemplo 3", nullptr},
    {1056, "Ejemplo 4", nullptr},
    {1057, "&Aplicar", "Apply"},
    {1058, "&Cancelar", "&Cancel"},
    {1059, "&Aceptar", "&Ok"},
    {1060, "Acerca de Velumbra", "About Velumbra"},
    {1061, "Info. del &sistema...", "System Information"},
    {1062, "Propiedades de Empaque...", "Packing Properties..."},
    {1064, "Versión", "Version"},
    {1065, "Título de la aplicación", nullptr},
    {1066, "Este Programa permite analizar la hidráulica de columnas empacadas.", nullptr},
    {1067, "Ver Parámetros Físicos...", "Physical Parameters..."},
    {1068, "Estimar Propiedades...", "Properties Estimation..."},
    {1069, "Entrada 1", nullptr},
    {1070, "Entrada 2", nullptr},
    {1071, "Salida 1", nullptr},
    {1072, "Salida 2", nullptr},
    {1073, "Correlaciones", nullptr},
    {1074, "Caída de Presión", "Pressure Drop"},
    {1075, "Punto de Inundación", "Flooding Point"},
    {1076, "Retención de Líquido", "Liquid Holdup"},
    {1077, "Punto de Carga", "Loading Point"},
    {1078, "Humedecimiento", "Wetting"},
    {1079, "Diseño", "Design"},
    {1080, "General", "General"},
    {1081, "Proyecto", "Project"},
    {1082, "Caso", "Case"},
    {1083, "Usuario", "User"},
    {1084, "Fecha", "Date"},
    {1085, "Descripción", nullptr},
    {1086, "Indique la(s) fase(s) en que está presente cada componente", nullptr},
    {1087, "Fase Pesada", "Heavy Phase"},
    {1088, "Fase Liviana", "Light Phase"},
    {1089, "Busqueda", nullptr},
    {1090, "Buscar", "Search"},
    {1091, "Nombre", "Name"},
    {1092, "Fórmula", "Formula"},
    {1093, "Coincidencia Exacta", "Starts With"},  // the name begins with the text
    {1094, "Usar Filtros", "Use Filters"},
    {1095, "Filtrar", nullptr},
    {1096, "Inorgánicos", "Inorganics"},
    {1097, "Hidrocarburos", "Hydrocarbons"},
    {1098, "Alcoholes", nullptr},
    {1099, "Acidos Orgánicos", "Organic Acids"},
    {1100, "Aminas", "Amines"},
    {1101, "Halogenados", nullptr},
    {1102, "Aldehídos", nullptr},
    {1103, "Cetonas", "Ketones"},
    {1104, "Eteres", nullptr},
    {1105, "Esteres", nullptr},
    {1106, "Aromáticos", nullptr},
    {1107, "&Borrar Lista", "&Delete List"},
    {1108, "Adicionar &Lista", "Add &List"},
    {1109, "Adicionar>>", "Add>>"},
    {1110, "&Existente", "&Existing"},
    {1112, "Hidráulica Gas-Líquido", nullptr},
    {1113, "Destilación (Shortcut)", nullptr},
    {1114, "Destilación", nullptr},
    {1115, "Absorción", nullptr},
    {1116, "Absorción (Shortcut)", nullptr},
    {1117, "Extracción L-L", nullptr},
    {1118, "Desea salir de Velumbra", nullptr},
    {1119, "El dispositivo no está listo", nullptr},
    {1120, "Proyectos de Velumbra (*.vmb)", "Velumbra Projects"},
    {1121, "Todos los Archivos (*.*)", "All Files (*.*)"},
    {1122, "Seleccione el tipo de proyecto que desee iniciar", nullptr},
    {1123, "Desea guardar los cambios realizados", nullptr},
    {1124, "Para continuar debes seleccionar un empaque", nullptr},
    {1125, "Empaques al Azar", "Random Packings"},
    {1126, "Empaques Estructurados", "Structured Packings"},
    {1127, "Material", "Material"},
    {1128, "Proveedor", "Vendor"},
    {1129, "Generación", "Generation"},
    {1130, "Generando Nodos - Espere Por Favor", nullptr},
    {1131, "Listo", "Ready"},
    {1132, "Tamaño Nominal", "Nominal Size"},
    {1133, "Area Interfacial", nullptr},
    {1134, "Porosidad", nullptr},
    {1135, "Sistema", nullptr},
    {1136, "Temperatura", nullptr},
    {1137, "Presión", nullptr},
    {1138, "Flujo Molar", nullptr},
    {1139, "Flujo Másico", nullptr},
    {1140, "Flujo Volumétrico", nullptr},
    {1141, "Densidad", nullptr},
    {1142, "Viscosidad", nullptr},
    {1143, "Tensión superficial", nullptr},
    {1144, "Longitud", nullptr},
    {1145, "Velocidad", nullptr},
    {1146, "Difusividad", nullptr},
    {1147, "Velocidad Másica", nullptr},
    {1148, "Energía", nullptr},
    {1149,
     "No se reconoce el formato de número. Verifique en la configuración regional del sistema "
     "los formatos validos.",
     nullptr},
    {1150, "Descripción de la Simulación", nullptr},
    {1151, "Explorador de Empaques", nullptr},
    {1152, "Estimación y Ajuste de Propiedades", nullptr},
    {1153, "Componentes", nullptr},
    {1154, "Filtros", nullptr},
    {1155, "Parámetros Físico-químicos", nullptr},
    {1156, "Bienvenido", "Welcome"},
    {1157, "Administrar base de datos", nullptr},
    {1158, "Intercambiar bases de datos", nullptr},
    {1159, "Descripción...", nullptr},
    {1160, "Unidades...", nullptr},
});

static_assert(std::is_sorted(kTablaRecursos.begin(), kTablaRecursos.end(),
                             [](const EntradaRecurso& a, const EntradaRecurso& b) {
                               return a.numero < b.numero;
                             }));

}  // namespace

std::optional<std::string_view> TextoRecurso(int numero, Idioma idioma) {
  const auto it = std::lower_bound(kTablaRecursos.begin(), kTablaRecursos.end(), numero,
                                   [](const EntradaRecurso& e, int n) { return e.numero < n; });
  if (it == kTablaRecursos.end() || it->numero != numero) return std::nullopt;
  if (idioma == Idioma::Ingles && it->ingles != nullptr) return std::string_view(it->ingles);
  return std::string_view(it->espanol);
}

std::string TextoRecursoOVacio(int numero, Idioma idioma) {
  const auto texto = TextoRecurso(numero, idioma);
  return texto ? std::string(*texto) : std::string();
}

Idioma IdiomaDeNombre(std::string_view nombre) {
  const bool ingles = nombre.size() >= 2 && (nombre[0] == 'e' || nombre[0] == 'E') &&
                      (nombre[1] == 'n' || nombre[1] == 'N') &&
                      (nombre.size() == 2 || nombre[2] == '-' || nombre[2] == '_');
  return ingles ? Idioma::Ingles : Idioma::Espanol;
}

}  // namespace velumbra
