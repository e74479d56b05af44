/*
 * Looks up the exchange's fixed texts by number and fills in their placeholders. The two steps are
 * separate: a text comes out with its "%s" still in it, and Formater then replaces them without
 * any printf call, so a wrong number of values cannot read stray arguments.
 */
#include "tools/toolbox/quilmettextes.h"

namespace vtr::quilmet {

namespace {

struct Chaine {
    std::uint32_t numero;
    std::string_view texte;
};

// The order of the entries does not matter to the search, but a number must stay unique, as the
// first match wins. Some literals are split after an escape because a hexadecimal escape takes in
// every hex digit that follows: "\xE9" directly before "e" would be read as one longer code.
constexpr Chaine kChaines[] = {
    {17, "Messages d'information - Envoyer/Mise \xE0 jour planning"},
    {18, "Messages d'erreur - Envoyer/Mise \xE0 jour planning"},
    {20, "VTR-QLM.pqm"},
    {21, "QLM-VTR.pqm"},
    {22, "Vantrel"},
    {23, "Acc\xE8s au disque impossible"},
    {24, "Aucun match programm\xE9"},
    {25, "Disque plein"},
    {26, "La mise \xE0 jour automatique n'est disponible qu'\xE0 partir des versions 0.9.9.8 et "
         "suivantes"},
    {27, "---> Correctement envoy\xE9 pour Quilmet"},
    {28, "Quilmet"},
    {29, "Quilmet/Planning"},
    {32, "Le fichier %s\nexiste d\xE9j\xE0. Voulez-vous le remplacer"},
    {44, ".pqm"},
    {64, "Envoyer le planning vers ..."},
    {66, "Mettre \xE0 jour le planning depuis ..."},
    {68, "OK"},
    {69, "---> ERREUR l'unit\xE9 de disque ou le fichier ne contient pas de planning mis \xE0 jour "
         "par Quilmet"},
    {72, "---> ERREUR ce planning n'est pas d'une version compatible"},
    {73, "---> ANNULATION de la mise \xE0 jour"},
    {74, "---> ERREUR ce planning ne correspond pas au tournoi courant (nom, club, date de d\xE9"
         "but et de fin)"},
    {75, "---> aucun match \xE0 importer"},
    {76, "---> ERREUR structure du planning incorrect"},
    {82, "Mise \xE0 jour scores"},
    {83, "Mise \xE0 jour joueurs"},
    {84, "Mise \xE0 jour du Planning de %s - %s"},
    {91, "Planning du "},
    {92, "Le planning choisi est celui du :\n\n       %s\n\nVoulez-vous r\xE9"
         "ellement mettre \xE0 jour ce planning"},
    {93, "---> ERREUR deux courts portent le m\xEAme nom (%s)"},
    {94, "Erreur licence %s --> %s"},
    // A match or a player of the file that is not the tournament's.
    {200, "---> match ignor\xE9 : %s"},
    {201, "---> joueur ignor\xE9 (%s) : ce n'est pas %s"},
};

} // namespace

// The view points to a string literal, so it stays valid for as long as the library is loaded.
std::string_view TexteQuilmet(std::uint32_t numero) {
    for (const Chaine& c : kChaines)
        if (c.numero == numero) return c.texte;
    return {};
}

// "Erreur licence %s --> %s" with "12" and "34" gives "Erreur licence 12 --> 34". A placeholder
// without a value disappears, surplus values are ignored, and a "%s" inside a value is not
// expanded again.
std::string Formater(std::string_view motif, std::initializer_list<std::string_view> valeurs) {
    std::string s;
    auto v = valeurs.begin();
    for (std::size_t i = 0; i < motif.size(); ++i) {
        if (motif[i] == '%' && i + 1 < motif.size() && motif[i + 1] == 's') {
            if (v != valeurs.end()) s += *v++;
            ++i;
            continue;
        }
        s += motif[i];
    }
    return s;
}

} // namespace vtr::quilmet
