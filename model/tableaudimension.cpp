// Resizing a draw: a group keeps its players at the end of its rows, a
// knock-out tree whose outgoing level moves hangs lower or higher with it.

#include <utility>

#include "model/documentactif.h"
#include "model/groupetableaux.h"
#include "model/tableau.h"

namespace {

struct Deplacement {
    int vers;
    int depuis;
};

int NiveauSortants(int b) {
    return b > 0 ? GetNiveauSortants(b) : 0;
}

} // namespace

int CTableau::Redimensionner(int colonnes, int sortants, const CFormatMatch& format,
                             const CTableau* source) {
    const int cible = CalculerNbBoites(m_Type, colonnes, sortants);
    if (cible < 0) return 0;
    // A group cannot send on more players than it holds.
    if (IsPoule() && sortants > colonnes) return 0;

    const int avant = GetNbBoites();
    const int colonnesAvant = m_NbColonnes;
    const int niveauAvant = GetNiveauSortants();
    const int niveauApres = IsPoule() ? 0 : NiveauSortants(sortants);
    const bool memeColonnes = !IsPoule() && colonnes == colonnesAvant && avant > 0;
    const auto vider = [&](int i) {
        CBoite& b = m_Boites[static_cast<std::size_t>(i)];
        b = CBoite(b.GetFormat());
    };

    if (cible > avant) {
        m_Boites.reserve(static_cast<std::size_t>(cible));
        for (int i = avant; i < cible; ++i) {
            m_Boites.emplace_back(format);
            if (const CBoite* s = source ? source->GetBoite(i) : nullptr) m_Boites.back() = *s;
        }
        if (IsPoule() && colonnesAvant > 0 && colonnes > colonnesAvant) {
            // The new players come first: every old cell and player box
            // moves down and right by the number of new players.
            const int u = colonnesAvant;
            const int d = colonnes - u;
            for (int i = u * (u + 1) - 1; i >= 0; --i) {
                const int vers = (i / u + d) * colonnes + i % u + d;
                std::swap(m_Boites[static_cast<std::size_t>(vers)],
                          m_Boites[static_cast<std::size_t>(i)]);
                vider(i);
            }
        } else if (memeColonnes && niveauApres > niveauAvant) {
            // The old tree hangs d levels lower, under the last box of
            // level d.
            const int d = niveauApres - niveauAvant;
            const int k = (1 << (d + 1)) - 2;
            for (int i = avant - 1; i >= (1 << niveauAvant) - 1; --i) {
                const int vers = GetBoiteDescendante(i, k);
                if (vers < 0 || vers >= cible) continue;
                std::swap(m_Boites[static_cast<std::size_t>(vers)],
                          m_Boites[static_cast<std::size_t>(i)]);
                vider(i);
            }
        }
    } else if (cible < avant) {
        std::vector<Deplacement> deplacements;
        if (memeColonnes && niveauApres < niveauAvant) {
            const int d = niveauAvant - niveauApres;
            const int k = (1 << (d + 1)) - 2;
            for (int i = GetPremierSortant(sortants); i >= 0 && i < cible; ++i)
                if (const int depuis = GetBoiteDescendante(i, k); depuis >= 0 && depuis < avant)
                    deplacements.push_back({i, depuis});
        } else if (IsPoule() && colonnes < colonnesAvant) {
            // The last players stay.
            const int u = colonnesAvant;
            const int d = u - colonnes;
            for (int r = 0; r <= colonnes; ++r)
                for (int c = 0; c < colonnes; ++c)
                    deplacements.push_back({r * colonnes + c, (r + d) * u + c + d});
        }
        // A box whose content leaves the draw gives up its outgoing place
        // first, so that the next draw does not keep its player.
        std::vector<bool> garde(static_cast<std::size_t>(avant), false);
        for (int i = 0; i < cible; ++i)
            garde[static_cast<std::size_t>(i)] = true;
        for (const Deplacement& m : deplacements)
            garde[static_cast<std::size_t>(m.vers)] = false;
        for (const Deplacement& m : deplacements)
            garde[static_cast<std::size_t>(m.depuis)] = true;
        if (GetTableauApresGroupe(this))
            for (int i = avant - 1; i >= 0; --i)
                if (!garde[static_cast<std::size_t>(i)] && GetBoite(i)->GetQualifieSortant() > 0)
                    SetQualifieSortant(i, 0);
        for (const Deplacement& m : deplacements)
            if (m.vers != m.depuis) *GetBoite(m.vers) = *GetBoite(m.depuis);
        m_Boites.erase(m_Boites.begin() + cible, m_Boites.end());
    }
    m_Disposition.reset();
    m_NbColonnes = static_cast<std::uint8_t>(colonnes);
    m_NbSortants = static_cast<std::uint16_t>(sortants);

    if (!IsPoule()) {
        if (cible > 0) {
            const int dernier = GetDernierNiveau();
            const int niveau = GetNiveauSortants();
            for (int i = GetPremiereBoiteNiveau(niveau); i <= GetDerniereBoiteNiveau(niveau); ++i)
                if (GetBoite(i)->GetTeteSerie()) GetBoite(i)->EffacerMarque();
            // A one-column draw's last level is its outgoing level: its
            // marks stay.
            if (dernier > niveau)
                for (int i = GetPremiereBoiteNiveau(dernier); i <= GetDerniereBoiteNiveau(dernier);
                     ++i)
                    if (GetBoite(i)->GetQualifieSortant()) GetBoite(i)->EffacerMarque();
        }
        return 1;
    }
    const int n = colonnes;
    for (int i = 0; i < cible; ++i) {
        CBoite& b = *GetBoite(i);
        const int r = i / n;
        const int c = i % n;
        bool cachee;
        if (r == n)
            cachee = false;
        else if (c < r)
            cachee = m_Type == POULE_SIMPLE;
        else
            cachee = c == r;
        b.m_Flags = static_cast<std::uint16_t>(cachee ? b.m_Flags | BOITE_CACHEE
                                                      : b.m_Flags & ~BOITE_CACHEE);
    }
    ClasserPoule(GetDocumentActif());
    return 1;
}
