/*
 * Fills numbered placeholders in texts taken from the string table. The ChargerChaineFormat
 * helpers look the text up and differ only in how many arguments they let through.
 */
#include "model/chaineformat.h"

#include "model/chaines.h"

std::string RemplacerParametres(std::string_view texte, int nbParametres, std::string_view p1,
                                std::string_view p2, std::string_view p3) {
    std::string resultat;
    // A single pass over the template: inserted arguments are not scanned again, so a "%1" inside
    // p1 stays as it is.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c != '%') {
            resultat += c;
            continue;
        }
        // A '%' that ends the text is dropped.
        if (++i == texte.size()) break;
        const char suivant = texte[i];
        const int n = suivant - '0';
        // Otherwise the character after '%' is kept alone: "%%" gives "%", and "%3" with two
        // parameters gives "3".
        if (n >= 1 && n <= nbParametres && n <= 3)
            resultat += n == 1 ? p1 : n == 2 ? p2 : p3;
        else
            resultat += suivant;
    }
    if (resultat.size() > LONGUEUR_MESSAGE_MAX) resultat.resize(LONGUEUR_MESSAGE_MAX);
    return resultat;
}

std::string ChargerChaineFormat1(std::uint32_t id, std::string_view p1) {
    return RemplacerParametres(Chaine(id), 1, p1);
}

std::string ChargerChaineFormat2(std::uint32_t id, std::string_view p1, std::string_view p2) {
    return RemplacerParametres(Chaine(id), 2, p1, p2);
}

std::string ChargerChaineFormat3(std::uint32_t id, std::string_view p1, std::string_view p2,
                                 std::string_view p3) {
    return RemplacerParametres(Chaine(id), 3, p1, p2, p3);
}
