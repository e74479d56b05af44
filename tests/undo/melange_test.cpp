// A hundred commands of every kind drawn at random on a tournament, then
// undone one by one back to the start and redone to the end: every step
// back and forth finds the very state it left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "etat.h"
#include "hote.h"
#include "model/commandeboite.h"
#include "model/commandecourt.h"
#include "model/commandedocument.h"
#include "model/commandeepreuve.h"
#include "model/commandeinfos.h"
#include "model/commandejoueur.h"
#include "model/commandepoules.h"
#include "model/commandetableau.h"
#include "petit.h"
#include "platform/random.h"

namespace {

// A command of a kind drawn by lot, over what the tournament holds now;
// null when the tournament has nothing it could apply to.
std::unique_ptr<CCommande> Tirer(CDocVantrel& d, vtr::Random& lot, int& compteur) {
    IObjectFactory* types = d.GetTypes();
    // Read once per call: drawing a command changes nothing in the tournament, so the counts and
    // the indices drawn from them stay valid until the command is run.
    const int nj = d.GetNbJoueurs();
    const int ne = d.GetNbEpreuves();
    // Mostly an event that has draws.
    const auto epreuve = [&]() {
        std::vector<int> avecTableaux;
        for (int e = 0; e < ne; ++e)
            if (d.GetEpreuve(e)->GetNbTableaux()) avecTableaux.push_back(e);
        // One time in five, or when no event has draws, any event may come out, including one
        // without draws. -1 means there is no event at all.
        if (avecTableaux.empty() || lot.below(5) == 0) return ne ? lot.below(ne) : -1;
        return avecTableaux[static_cast<std::size_t>(
            lot.below(static_cast<int>(avecTableaux.size())))];
    };
    const auto tableau = [&](int e) {
        // An event index of -1 goes straight through: GetEpreuve is expected to give null for it,
        // and -1 comes out again. Callers therefore need to test only the last index they drew.
        const CEpreuve* ep = d.GetEpreuve(e);
        return ep && ep->GetNbTableaux() ? lot.below(ep->GetNbTableaux()) : -1;
    };
    const auto boite = [&](int e, int t) {
        const CTableau* tb = d.GetTableau(e, t);
        if (!tb || tb->GetNbBoites() == 0) return -1;
        // Boxes before the first useful one are never drawn: the result runs from premiere to the
        // last box.
        const int premiere = tb->GetPremiereBoiteUtile();
        return premiere + lot.below(tb->GetNbBoites() - premiere);
    };
    // A player put into a group's player box leaves the outgoing cell of
    // its row naming the one before, which only a reading puts right: a
    // redo after an undo through a snapshot (read back) would then find
    // another tournament than the first run did. Players go into cells.
    const auto cellule = [&](int e, int t) {
        const CTableau* tb = d.GetTableau(e, t);
        if (!tb || !tb->IsPoule()) return boite(e, t);
        // The n * n cells come first in a group's boxes and the player boxes follow: for a group
        // of four, cells are 0 to 15 and the first player is in box 16.
        const int n = tb->GetNbColonnes();
        return n ? lot.below(n * n) : -1;
    };
    // 22 and 23 have no case of their own and go to the default, so the group commands come out
    // two times in 27.
    switch (lot.below(27)) {
    case 0: {
        InfosTournoi infos = d.m_Infos;
        // The start moves by -3 to +3 days around 1 June and the end falls 0 to 11 days after it,
        // so the end never comes before the start.
        infos.m_Debut = petit::Debut() + (lot.below(7) - 3);
        infos.m_Fin = infos.m_Debut + lot.below(12);
        return std::make_unique<CCommandeInfos>("", CMD_MODIFIER_INFOS, d, &infos);
    }
    case 1: {
        // The counter only grows and starts above the indices 0 to 15 of the starting players, so
        // each name is new. Drawing from nj + 1 places lets the player go after the last one.
        CJoueur j = petit::Individu(types, 100 + compteur++);
        return std::make_unique<CCommandeJoueur>("", CMD_AJOUTER_JOUEUR, d, &j, lot.below(nj + 1));
    }
    case 2: {
        if (!nj) return nullptr;
        const int i = lot.below(nj);
        CJoueur j = *d.GetJoueur(i);
        j.m_Nom = "M" + std::to_string(compteur++);
        // A team's single ranking does not survive a reading of the test type.
        if (!j.IsEquipe())
            j.m_Classement->SetValeur(static_cast<std::int16_t>(1 + lot.below(6)), j.m_Flags);
        return std::make_unique<CCommandeJoueur>("", CMD_MODIFIER_JOUEUR, d, &j, i);
    }
    case 3:
        if (!nj) return nullptr;
        return std::make_unique<CCommandeJoueur>("", CMD_SUPPRIMER_JOUEUR, d, nullptr,
                                                 lot.below(nj));
    case 4: {
        // Numbers from 1000 for events and from 2000 for draws stay clear of those given when the
        // tournament was built.
        CEpreuve e(types, static_cast<std::uint16_t>(1000 + compteur++));
        e.m_Flags = static_cast<std::uint32_t>(lot.below(3));
        return std::make_unique<CCommandeEpreuve>("", CMD_AJOUTER_EPREUVE, d, &e,
                                                  lot.below(ne + 1));
    }
    case 5: {
        const int e = epreuve();
        if (e < 0) return nullptr;
        CEpreuve ep(types, 0);
        ep = *d.GetEpreuve(e);
        ep.m_Couleur = static_cast<std::uint32_t>(lot.next());
        return std::make_unique<CCommandeEpreuve>("", CMD_MODIFIER_EPREUVE, d, &ep, e);
    }
    case 6:
        // The last event is never deleted. With at least two, epreuve() cannot return -1, so its
        // result needs no check.
        if (ne < 2) return nullptr;
        return std::make_unique<CCommandeEpreuve>("", CMD_SUPPRIMER_EPREUVE, d, nullptr, epreuve());
    case 7: {
        const int e = epreuve();
        if (e < 0) return nullptr;
        // 2 to 4 columns and 1 or 2 outgoing places.
        CTableau t = petit::Elimination(types, 2 + lot.below(3), 1 + lot.below(2), TABLEAU_NORMAL,
                                        static_cast<std::uint16_t>(2000 + compteur++));
        return std::make_unique<CCommandeTableau>("", CMD_AJOUTER_TABLEAU, d, &t, e,
                                                  lot.below(d.GetEpreuve(e)->GetNbTableaux() + 1));
    }
    case 8: {
        const int e = epreuve();
        const int t = tableau(e);
        if (t < 0) return nullptr;
        CTableau copie(*d.GetTableau(e, t));
        copie.SetTitre("T" + std::to_string(compteur++));
        // One change in eight locks the draw; the others unlock it, even if an earlier command had
        // locked it.
        copie.m_Verrouille = lot.below(8) == 0;
        return std::make_unique<CCommandeTableau>("", CMD_MODIFIER_TABLEAU, d, &copie, e, t);
    }
    case 9: {
        const int e = epreuve();
        const int t = tableau(e);
        if (t < 0) return nullptr;
        return std::make_unique<CCommandeTableau>("", CMD_SUPPRIMER_TABLEAU, d, nullptr, e, t);
    }
    case 10: {
        const int e = epreuve();
        const int t = tableau(e);
        const CTableau* tb = d.GetTableau(e, t);
        if (!tb) return nullptr;
        // A group gets 3 to 5 columns and a single outgoing place, an elimination draw 2 to 4
        // columns and one or two.
        const int colonnes = tb->IsPoule() ? 3 + lot.below(3) : 2 + lot.below(3);
        return std::make_unique<CCommandeTableau>("", CMD_DIMENSIONNER_TABLEAU, d, nullptr, e, t,
                                                  colonnes, tb->IsPoule() ? 1 : 1 + lot.below(2));
    }
    case 11: {
        const int e = epreuve();
        const int t = tableau(e);
        if (t < 0) return nullptr;
        // Nothing here checks that the code suits the draw picked: a command that cannot apply is
        // refused when run, and the test checks refusals too.
        static constexpr std::uint16_t codes[] = {CMD_ECHELONNER_TABLEAU, CMD_ALIGNER_TABLEAU,
                                                  CMD_MELANGER_TABLEAU, CMD_GENERER_TABLEAU};
        return std::make_unique<CCommandeTableau>("", codes[lot.below(4)], d, nullptr, e, t);
    }
    case 12: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = cellule(e, t);
        if (b < 0 || !nj) return nullptr;
        return CCommandeBoite::Joueur("", CMD_PROGRAMMER_JOUEUR, d, e, t, b, lot.below(nj),
                                      nullptr);
    }
    case 13: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = cellule(e, t);
        if (b < 0) return nullptr;
        return std::make_unique<CCommandeBoite>("", CMD_ENLEVER_JOUEUR, d, e, t, b);
    }
    case 14: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = boite(e, t);
        if (b < 0) return nullptr;
        CHeure h;
        // Whole hours from 8 to 17. The day is one of ten from 1 June, whatever dates the
        // tournament has by now, so a match may be planned outside them. Without courts, -1 is
        // passed.
        h.Set(8 + lot.below(10), 0);
        return CCommandeBoite::Programmation("", CMD_PLANIFIER_MATCH, d, e, t, b,
                                             d.m_NbCourts ? lot.below(d.m_NbCourts) : -1,
                                             petit::Debut() + lot.below(10), h);
    }
    case 15: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = boite(e, t);
        if (b < 0) return nullptr;
        // Starts from a copy of the box, so what it already holds, such as its planning, goes
        // along with the result.
        CBoite r(*d.GetBoite(e, t, b));
        const CTableau& tb = *d.GetTableau(e, t);
        // The winner is always the match's first player. A box with no such player box, or with
        // nobody in it yet, gives no command.
        const CBoite* j = tb.GetBoite(tb.GetBoiteJoueur1(b));
        if (!j || j->m_Joueur < 0) return nullptr;
        r.m_Joueur = j->m_Joueur;
        r.m_Score->SetTexte("6/4 6/4", 0, 0, 0);
        return CCommandeBoite::Copie("", CMD_RESULTAT_MATCH, d, e, t, b, &r);
    }
    case 16: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = boite(e, t);
        if (b < 0) return nullptr;
        static constexpr std::uint16_t codes[] = {
            CMD_AJOUTER_QUALIFIE_ENTRANT, CMD_ENLEVER_QUALIFIE_ENTRANT,
            CMD_AJOUTER_QUALIFIE_SORTANT, CMD_ENLEVER_QUALIFIE_SORTANT,
            CMD_AJOUTER_TETE_SERIE,       CMD_ENLEVER_TETE_SERIE};
        return CCommandeBoite::Marque("", codes[lot.below(6)], d, e, t, b, 1 + lot.below(4));
    }
    case 17: {
        const int e = epreuve();
        const int t = tableau(e);
        const int a = cellule(e, t);
        const int b = cellule(e, t);
        // Both cells come from the same draw, so they are -1 together: testing a is enough, and
        // equal cells would leave nothing to move.
        if (a < 0 || a == b) return nullptr;
        static constexpr std::uint16_t codes[] = {CMD_DEPLACER_JOUEUR, CMD_PERMUTER_JOUEURS,
                                                  CMD_REPLACER_JOUEUR, CMD_REPERMUTER_JOUEURS};
        return CCommandeBoite::Deplacement("", codes[lot.below(4)], d, b, e, t, a);
    }
    case 18: {
        const int e = epreuve();
        const int t = tableau(e);
        const int b = cellule(e, t);
        if (b < 0 || !nj) return nullptr;
        CBoite c(types);
        c.m_Joueur = static_cast<std::int16_t>(lot.below(nj));
        c.m_Note = "n";
        return CCommandeBoite::Copie("", CMD_RESTAURER_BOITE, d, e, t, b, &c);
    }
    case 19:
        // The court may also go after the last one, hence one place more than there are courts.
        return std::make_unique<CCommandeCourt>("", CMD_AJOUTER_COURT, d,
                                                "C" + std::to_string(compteur++),
                                                lot.below(d.m_NbCourts + 1));
    case 20:
        if (!d.m_NbCourts) return nullptr;
        return std::make_unique<CCommandeCourt>("", CMD_SUPPRIMER_COURT, d, "",
                                                lot.below(d.m_NbCourts));
    case 21:
        if (!d.m_NbCourts) return nullptr;
        return std::make_unique<CCommandeCourt>(
            "", CMD_RENOMMER_COURT, d, "R" + std::to_string(compteur++), lot.below(d.m_NbCourts));
    case 24: {
        // Clearing or deleting listed players.
        std::vector<int> lignes;
        for (int j = 0; j < nj; ++j)
            if (lot.below(6) == 0) lignes.push_back(j);
        // The rows reach the command through the host. An empty list there means every player, so
        // when nobody was picked row 0 is given instead. The rows stay on the host until the next
        // such draw, so a later redo cannot count on finding its own there.
        CHoteUndo::Installe().m_lignes = lignes.empty() ? std::vector<int>{0} : lignes;
        // One in eight deletes the listed players. The others take one of the eleven codes that
        // follow one another from CMD_EFFACER_ADRESSES, so those constants must stay consecutive.
        const std::uint16_t code =
            lot.below(8) == 0 ? CMD_SUPPRIMER_JOUEURS_LISTES
                              : static_cast<std::uint16_t>(CMD_EFFACER_ADRESSES + lot.below(11));
        return std::make_unique<CCommandeDocument>("", code, d, -1, -1);
    }
    case 25: {
        const int e = epreuve();
        if (e < 0) return nullptr;
        // The draw may be -1 here and is passed on as it is: an event without draws is a valid
        // target.
        return std::make_unique<CCommandeDocument>(
            "", lot.below(2) ? CMD_INSCRIRE_JOUEURS_PROGRAMMES : CMD_MODIFIER_FORMAT_MATCHES, d, e,
            tableau(e));
    }
    case 26: {
        // Pasted players: a new one and a copy of one already there.
        auto copie = std::make_unique<CDocVantrel>(types, std::uint16_t{1});
        copie->m_Genre = COPIE_JOUEURS;
        copie->AjouterJoueur(0, petit::Individu(types, 100 + compteur++), nullptr, false);
        if (nj) copie->AjouterJoueur(1, *d.GetJoueur(lot.below(nj)), nullptr, false);
        // The pasted document is handed over to the command, which owns it from then on.
        return std::make_unique<CCommandeDocument>("", CMD_VALIDER_COPIE, d, -1, -1,
                                                   std::move(copie));
    }
    default: {
        const int e = epreuve();
        const int t = tableau(e);
        const CTableau* tb = d.GetTableau(e, t);
        if (!tb) return nullptr;
        static constexpr std::uint16_t codes[] = {CMD_CREER_POULES, CMD_GENERER_POULES,
                                                  CMD_MELANGER_POULES};
        const std::uint16_t code = codes[lot.below(3)];
        // Groups can be created starting from any draw, but generating or shuffling them needs one
        // that is already a group.
        if (code != CMD_CREER_POULES && !tb->IsPoule()) return nullptr;
        // An existing group serves as its own model; any other draw gets a fresh three-player one.
        const CTableau modele = tb->IsPoule() ? *tb : petit::ModelePoule(types, 3, 3000);
        return std::make_unique<CCommandePoules>("", code, d, modele, e, t);
    }
    }
}

TEST(Melange, AHundredCommandsUndoneAndRedoneFindEveryState) {
    CHoteUndo hote;
    CDocVantrel doc;
    petit::Construire(doc);
    // Entry numbers for the registrations from the draws.
    for (int e = 0; e < doc.GetNbEpreuves(); ++e)
        doc.GetEpreuve(e)->NumeroterEntrees();
    CListeCommandes& liste = doc.GetListeCommandes();
    // The depth must reach the hundred commands kept below. With less, the oldest would be evicted
    // and the way back would stop before the starting state.
    liste.SetNbMax(CListeCommandes::NB_MAX_MAX);
    // Both generators are seeded so that each run draws the same commands. The lot is kept apart
    // from the shared generator, so numbers taken from the shared one do not shift which commands
    // are drawn.
    vtr::random().seed(77);
    vtr::Random lot(2024);
    // etats[0] is the start and etats[i] the state after the i-th accepted command, whose code is
    // codes[i - 1]. The two loops at the end rely on this offset.
    std::vector<std::string> etats{etat::Etat(doc)};
    std::vector<std::uint16_t> codes;
    int compteur = 0;
    // Null draws and refusals use up a try without adding a state. The loop stops at 101 states,
    // or after 5000 tries if too few commands were accepted.
    for (int essai = 0; essai < 5000 && etats.size() <= 100; ++essai) {
        std::unique_ptr<CCommande> commande = Tirer(doc, lot, compteur);
        if (!commande) continue;
        // Taken now because the command is moved into the history below, and the pointer is null
        // afterwards.
        const std::uint16_t code = commande->GetCode();
        const std::string avant = etat::Etat(doc);
        if (!liste.Executer(std::move(commande))) {
            // A refusal changes nothing.
            ASSERT_EQ(etat::Ecart(avant, etat::Etat(doc)), "") << "refused " << code;
            continue;
        }
        codes.push_back(code);
        etats.push_back(etat::Etat(doc));
    }
    // Fails if the tries ran out first, so the test cannot pass on a shorter run.
    ASSERT_EQ(etats.size(), 101u);
    ASSERT_EQ(liste.GetNbCommandes(), 100);
    // From 100 down to 1: undoing command i must give back etats[i - 1]. The index is unsigned, so
    // the loop has to stop before 0 is reached.
    for (std::size_t i = etats.size() - 1; i > 0; --i) {
        ASSERT_TRUE(liste.Annuler()) << "undo of " << codes[i - 1];
        // Stops at the first difference, since each later undo would start from a wrong state; the
        // code tells which kind of command caused it.
        ASSERT_EQ(etat::Ecart(etats[i - 1], etat::Etat(doc)), "") << "undo of " << codes[i - 1];
    }
    EXPECT_FALSE(liste.Annuler());
    for (std::size_t i = 1; i < etats.size(); ++i) {
        ASSERT_TRUE(liste.Refaire()) << "redo of " << codes[i - 1];
        // Shuffles are among the commands, so a redo has to give the outcome of the first run
        // again, not a new draw.
        ASSERT_EQ(etat::Ecart(etats[i], etat::Etat(doc)), "") << "redo of " << codes[i - 1];
    }
    // The last command has been redone and nothing may be left after it.
    EXPECT_FALSE(liste.Refaire());
}

} // namespace
