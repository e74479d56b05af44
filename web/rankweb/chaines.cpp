/*
 * Keeps three tables that map a number to a French text, one for the program's messages and one
 * for each dialog. Every lookup goes through the same linear search and returns a copy, empty when
 * the number is not in that table. The same number can mean different texts in different tables,
 * so the caller picks the function that fits its dialog.
 */
#include "web/rankweb/chaines.h"

#include <iterator>
#include <string_view>

namespace vtr::rankweb {
namespace {

struct Entree {
    int numero;
    const char* texte;
};

// Accented letters are Windows-1252 bytes written as hex escapes. An escape swallows every hex
// digit after it, so a literal must be split before a letter from a to f or a digit: "\xe9"
// followed by "d" needs the break, followed by "t" it does not.
constexpr Entree kChaines[] = {
    {73, "/ws/12/vtrrankweb/%s.php"},
    {74, "Les classements de la base de joueurs ont correctement \xe9t\xe9 mis \xe0 jour"},
    {75, "Extension base de joueurs"},
    {76, "Impossible d'ouvrir la base de joueurs"},
    {77, "Les classements n'ont pas \xe9t\xe9 mis \xe0 jour correctement"},
    {78, "Vantrel - Connexion au service Web"},
    {79, "Mise \xe0 jour des classements (%d/%d)"},
    {83, "Le site de la f\xe9""d\xe9ration est en cours de mise \xe0 jour"},
    {84, "Site de la f\xe9""d\xe9ration surcharg\xe9. R\xe9-essayer ult\xe9rieurement"},
    {85, "Service Web non disponible. R\xe9-essayer ult\xe9rieurement"},
    {86, "<!>Licence erron\xe9""e"},
    {87, "Mise \xe0 jour annul\xe9""e. Tous les classements de la base n'ont pas \xe9t\xe9 mis \xe0 "
         "jour"},
    {88, "Tous les classements de la base de joueurs sont \xe0 jour"},
    {90, "La mise \xe0 jour des classements peut prendre plusieurs minutes. "},
    {91, "Pendant ce temps vous ne pourrez plus utiliser la base de joueurs mais vous pourrez "
         "toujours utiliser Vantrel"},
    {92, "Cette application ne peut-\xea""tre lanc\xe9""e qu'\xe0 partir de Vantrel"},
    {94, "Mise \xe0 jour des classements"},
    {95, "Quitter"},
    {96, "A propos ..."},
};

// The confirmation dialog asks for 0 as its caption and for 1 and 2 as its button texts.
constexpr Entree kConfirmation[] = {
    {0, "Mise \xe0 jour des classements"},
    {1007, "Voulez-vous les mettre \xe0 jour maintenant depuis le site de la f\xe9""d\xe9ration ? "
           "La mise \xe0 jour peut prendre plusieurs minutes ; pendant ce temps la base de "
           "joueurs ne sera pas disponible."},
    {1010, "Des classements de votre base de joueurs ont expir\xe9."},
    {1009, "Toujours faire une v\xe9rification automatique des classements au lancement de "
           "Vantrel"},
    {1, "&Oui"},
    {2, "&Non"},
};

constexpr Entree kAPropos[] = {
    {0, "A propos de "},
    {1015, "Avertissement:"},
    {1, "OK"},
};

std::string Chercher(const Entree* debut, const Entree* fin, int numero) {
    for (const Entree* e = debut; e != fin; ++e)
        if (e->numero == numero) return e->texte;
    return {};
}

} // namespace

std::string Chaine(int numero) {
    return Chercher(std::begin(kChaines), std::end(kChaines), numero);
}

std::string Chaine(int numero, int a, int b) {
    std::string t = Chaine(numero);
    const int valeurs[2] = {a, b};
    std::size_t p = 0;
    for (int v : valeurs) {
        p = t.find("%d", p);
        if (p == std::string::npos) break;
        const std::string s = std::to_string(v);
        t.replace(p, 2, s);
        // Moves past the inserted digits so that the next search starts behind them. Chaine(79, 3,
        // 12) ends in "(3/12)"; a text with a single "%d" ignores b, and an unknown number stays
        // empty.
        p += s.size();
    }
    return t;
}

std::string TexteConfirmation(int controle) {
    return Chercher(std::begin(kConfirmation), std::end(kConfirmation), controle);
}

std::string TexteAPropos(int controle) {
    return Chercher(std::begin(kAPropos), std::end(kAPropos), controle);
}

} // namespace vtr::rankweb
