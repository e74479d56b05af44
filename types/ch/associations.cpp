/*
 * Defines one constant table, a list of names with its length, which the rest of the library
 * reaches through the header.
 */
#include "types/ch/associations.h"

namespace vtrtypes {
namespace {

// Accented letters are single bytes. A hex escape runs on over every hex digit that follows, so a
// name with one before a digit or a letter from a to f needs its literal split.
const char* const kNoms[] = {
    "Groupement Fribourgeois",
    "Groupement Genevois",
    "Groupement Neuch\xE2telois",
    "Groupement Valaisan",
    "Groupement Vaudois",
    "Aargauische Tennisvereinigung",
    "Groupement Jurassien des clubs de Tennis",
    "Luzerner Tennisvereinigung",
    "Solothurnische Tennisvereinigung",
    "Tennisvereinigung Berner Oberland",
    "Tennisvereinigung Biel-Seeland",
    "Tennisvereinigung der Kt. Schwyz und Uri",
    "Tennisvereinigung Emmental/Oberaargau",
    "Tennisvereinigung Zug",
    "Unterwaldner Tennisvereinigung",
    "Vereinigung Bernischer Tennisclubs",
    "Vereinigung der TC von Basel und Umgebung",
    "B\xFCndner Tennisverband",
    "Glattal-Tennisvereinigung",
    "Kant. St. Gallischer Tennisverband",
    "Liechtensteiner Tennisverband",
    "Stadtz\xFCrcher Tennisvereinigung",
    "Tennisvereinigung Glarnerland",
    "Tennisvereinigung Limmattal",
    "Tennisvereinigung Schaffhausen",
    "Tennisvereinigung Z\xFCrcher Oberland",
    "Thurgauer Tennisvereinigung",
    "Winterthurer Tennisvereinigung",
    "Z\xFCrichsee Tennisvereinigung",
    "Svizzera Meridionale",
};
// The array takes its size from the list, so an added or dropped name stops the build until both
// counts of 30 agree.
static_assert(sizeof(kNoms) / sizeof(kNoms[0]) == 30);

} // namespace

const TableLigues kAssociations{kNoms, 30};

} // namespace vtrtypes
