#include "shell/textesimpression.h"

#include "model/chaines.h"

namespace vtr {

namespace {

struct Texte {
    std::uint32_t id;
    const char* texte;
};

constexpr Texte kTextes[] = {
    {TXT_CHARGEMENT_DLL, "Chargement de la DLL de filtre impossible"},
    {TXT_APERCU, "Aper\xE7u avant impression"},
    {TXT_IMPRIMER, "Imprimer"},
    {TXT_NUMERO_LIGNE, "N\xB0"},
    {TXT_LISTE_JOUEURS, "Liste des joueurs"},
    {TXT_HUITIEME, "1/%1 finale"},
    {TXT_FINALE, "Finale"},
    {TXT_AUCUNE_PAGE, "Aucune page \xE0 imprimer."},
    {TXT_REFERENCE_PAGE, "Page %1/%2\r\n%3"},
    {TXT_ENTREE_JOUEURS, "Liste joueurs"},
    {TXT_ENTREE_TABLEAU, "Tableau"},
    {TXT_ENTREE_PLANNING, "Planning journalier"},
    {TXT_ENTREE_MESSAGES, "Messages"},
    {TXT_PAGES_OMISES, "L'impression est limit\xE9" "e \xE0 %1 pages : %2 pages n'ont pas \xE9t\xE9 "
                       "imprim\xE9" "es (%3)."},
    {TXT_TOTAL, "Total"},
    {TXT_MARGES_PAGE, "Les marges du style des tableaux ne laissent aucune place sur la page : "
                      "tableaux non imprimés"},
    {TXT_ECHEC_IMPRESSION, "L'impression sur %1 a é" "choué" "e : rien n'a été imprimé."},
    {TXT_PAGES_INVALIDES, "%1 : nombre de pages invalide (%2), rien n'est imprimé"},
    {TXT_PAGES_APERCU, "Page %u\nPages %u-%u\n"},
};

} // namespace

std::string TexteImpression(std::uint32_t id) {
    std::string t = Chaine(id);
    if (!t.empty()) return t;
    for (const Texte& k : kTextes)
        if (k.id == id) return k.texte;
    return {};
}

std::string Remplacer(std::string m, const std::string& a1, const std::string& a2,
                      const std::string& a3) {
    const std::string* args[] = {&a1, &a2, &a3};
    std::string r;
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == '%' && i + 1 < m.size() && m[i + 1] >= '1' && m[i + 1] <= '3') {
            r += *args[m[i + 1] - '1'];
            ++i;
        } else {
            r += m[i];
        }
    }
    return r;
}

} // namespace vtr
