// Standings of a round-robin group: each player's standings object of the
// ranking type adds up his played matches, and the players are ranked by
// the objects' keys. Players tied on the key are ordered by a lot drawn
// from the draw's identifier and its results, so that ranking again (as
// every save and autosave does) keeps the same order until a result changes.

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/tableau.h"
#include "platform/random.h"

namespace {

class Empreinte {
public:
    void Ajouter(std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            Octet(static_cast<unsigned char>(v >> (8 * k)));
    }
    void Ajouter(std::string_view texte) {
        Ajouter(static_cast<std::uint32_t>(texte.size()));
        for (char c : texte)
            Octet(static_cast<unsigned char>(c));
    }
    std::uint32_t Valeur() const { return m_h; }

private:
    void Octet(unsigned char c) {
        m_h ^= c;
        m_h *= 16777619u;
    }
    std::uint32_t m_h = 2166136261u;
};

struct Place {
    int boite;
    bool joueur;
    std::int32_t cle;
};

} // namespace

int CTableau::ClasserPoule(const CDocVantrel* document) {
    if (!IsPoule()) return 0;
    const int n = m_NbColonnes;
    if (n == 0 || GetNbBoites() < n * (n + 1)) {
        m_PointsPoule.clear();
        return document ? 1 : 0;
    }
    const bool points = CreerPointsPoule();
    for (int k = 0; k < n; ++k)
        GetBoite(n * n + k)->SetRangPoule(0);
    if (!document || !points) return 0;

    Empreinte empreinte;
    empreinte.Ajouter(m_Identifiant);
    empreinte.Ajouter(static_cast<std::uint32_t>(m_Type << 8 | n));
    for (int k = 0; k < n; ++k)
        empreinte.Ajouter(static_cast<std::uint32_t>(GetBoite(n * n + k)->m_Joueur));
    bool joue = false;
    for (int i = 0; i < n * n; ++i) {
        if (!IsMatch(i) || !IsMatchJoue(i)) continue;
        const CBoite& match = *GetBoite(i);
        const int j1 = GetBoiteJoueur1(i);
        const int j2 = GetBoiteJoueur2(i);
        int gagnant, perdant;
        if (GetBoite(j1)->m_Joueur == match.m_Joueur) {
            gagnant = j1;
            perdant = j2;
        } else if (GetBoite(j2)->m_Joueur == match.m_Joueur) {
            gagnant = j2;
            perdant = j1;
        } else {
            // A winner who is neither player (the check reports it) counts
            // for nobody.
            continue;
        }
        IScore* score = match.m_Score.GetObjet();
        IFormatMatch* format = match.m_Format.GetObjet();
        GetPointsPoule(gagnant - n * n)->AjouterMatch(1, score, format);
        GetPointsPoule(perdant - n * n)->AjouterMatch(-1, score, format);
        joue = true;
        empreinte.Ajouter(static_cast<std::uint32_t>(i));
        empreinte.Ajouter(static_cast<std::uint32_t>(match.m_Joueur));
        if (score && score->GetTexte()) empreinte.Ajouter(std::string_view(score->GetTexte()));
        if (format) empreinte.Ajouter(static_cast<std::uint32_t>(format->GetCle()));
    }
    if (!joue) return 1;

    // Worst first: boxes without a player, then by key.
    std::vector<Place> places;
    places.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const bool joueur = GetBoite(n * n + k)->m_Joueur != -1;
        places.push_back({n * n + k, joueur, joueur ? GetPointsPoule(k)->GetCleTri() : 0});
    }
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        if (a.joueur != b.joueur) return !a.joueur;
        return a.cle < b.cle;
    });
    vtr::Random lot(empreinte.Valeur());
    for (auto debut = places.begin(); debut != places.end();) {
        auto fin = std::find_if(debut, places.end(), [&](const Place& p) {
            return p.joueur != debut->joueur || p.cle != debut->cle;
        });
        if (debut->joueur)
            for (auto k = fin - debut - 1; k > 0; --k)
                std::swap(debut[k], debut[lot.below(static_cast<int>(k + 1))]);
        debut = fin;
    }
    for (int j = 0; j < n; ++j)
        GetBoite(places[static_cast<std::size_t>(j)].boite)
            ->SetRangPoule(static_cast<std::uint8_t>(n - j));
    return 1;
}
