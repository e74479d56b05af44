// The qualifier searches and box changes of plug-ins, over the draw's own
// searches and its check and apply pairs.

#include <string_view>

#include "model/documentactif.h"
#include "model/docvantrel.h"
#include "model/echangeboite.h"
#include "model/tableau.h"
#include "platform/codepage.h"
#include "shell/fonctionshoteimpl.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

constexpr int NUMERO_QUALIFIE_MAX = 32;

CTableau* TableauDuJeton(VtrDocument jeton, std::int32_t epreuve, std::int32_t tableau) {
    const CDocVantrel* d = DocumentDuJeton(jeton);
    return d ? d->GetTableau(VtrArgument16(epreuve), VtrArgument16(tableau)) : nullptr;
}

// The player of the box a search found, in the draw it was found in.
std::int32_t Qualifie(CTableau* trouve, int boite, std::int16_t* joueur) {
    if (!trouve || boite < 0 || !trouve->IsBoiteValide(boite)) return 0;
    if (joueur) *joueur = trouve->GetBoite(boite)->m_Joueur;
    return 1;
}

// The first match format of the ranking type whose name begins with the
// letter; false when none does.
bool FormatDeLettre(IObjectFactory* types, char lettre, CFormatMatch& format) {
    CFormatMatch f(types);
    if (f.IsNul()) return false;
    f.Premier();
    while (f.Suivant()) {
        const char* nom = f->GetNom();
        if (nom && nom[0] == lettre) {
            format = f;
            return true;
        }
    }
    return false;
}

// The box a plug-in asks for, from a copy of the current one; whether its
// winner and score, its planning, and its notification flags change.
struct Changement {
    bool joueur = false;
    bool programmation = false;
    bool prevenus = false;
};

Changement Appliquer(const CDocVantrel& d, const CTableau& t, int i, const BoiteLue& lu,
                     CBoite& b) {
    Changement c;
    if (!lu.date.empty()) {
        CDate date;
        date.SetTexte(lu.date);
        if (date.IsComplete()) b.m_Date = date;
    }
    if (!lu.heure.empty()) {
        CHeure heure;
        heure.SetTexte(lu.heure);
        if (!heure.IsVide()) b.m_Heure = heure;
    }
    if (!lu.court.empty())
        for (int k = 0; k < d.m_NbCourts; ++k)
            if (equalsNoCase1252(d.m_Courts[static_cast<std::size_t>(k)].m_Nom, lu.court)) {
                b.m_Court = static_cast<std::int16_t>(k);
                break;
            }
    const CBoite& actuelle = *t.GetBoite(i);
    c.programmation = b.m_Date != actuelle.m_Date || b.m_Heure != actuelle.m_Heure ||
                      b.m_Court != actuelle.m_Court;

    // Player 1 stands in the first box, player 0 in the second.
    if (lu.recoitJoueur1) b.SetRecoit(1, *lu.recoitJoueur1);
    if (lu.notifie2) b.SetPrevenu(0, *lu.notifie2);
    if (lu.notifie1) b.SetPrevenu(1, *lu.notifie1);
    c.prevenus = b.m_Flags != actuelle.m_Flags;

    const CBoite* j1 = t.GetBoite(t.GetBoiteJoueur1(i));
    const CBoite* j2 = t.GetBoite(t.GetBoiteJoueur2(i));
    if (lu.joueur != -1 &&
        ((j1 && j1->m_Joueur == lu.joueur) || (j2 && j2->m_Joueur == lu.joueur))) {
        c.joueur = true;
        b.m_Joueur = lu.joueur;
        if (!lu.score.empty() && !b.m_Score.IsNul()) {
            const std::string_view s = lu.score;
            b.m_Score->SetTexte(lu.score.c_str(), s == "WO", s.find("AB") != s.npos,
                                s.find("VD") != s.npos);
        }
    }

    if (lu.format != 0) FormatDeLettre(t.GetTypes(), lu.format, b.GetFormat());
    if (!lu.note.empty()) b.m_Note = lu.note;
    return c;
}

} // namespace

std::int32_t VTR_CALL HoteGetQualifieEntrant(VtrDocument jeton, std::int32_t epreuve,
                                             std::int32_t tableau, std::int32_t n,
                                             std::int16_t* joueur) {
    CTableau* t = TableauDuJeton(jeton, epreuve, tableau);
    const int numero = VtrArgument16(n);
    if (!t || numero < 1 || numero > NUMERO_QUALIFIE_MAX) return 0;
    CTableau* trouve = nullptr;
    const int boite = t->ChercherQualifieEntrant(numero, &trouve);
    return Qualifie(trouve, boite, joueur);
}

std::int32_t VTR_CALL HoteGetQualifieSortant(VtrDocument jeton, std::int32_t epreuve,
                                             std::int32_t tableau, std::int32_t n,
                                             std::int16_t* joueur) {
    CTableau* t = TableauDuJeton(jeton, epreuve, tableau);
    const int numero = VtrArgument16(n);
    if (!t || numero < 1 || numero > NUMERO_QUALIFIE_MAX) return 0;
    CTableau* trouve = nullptr;
    // -2, a group's place not given yet, names no box either.
    const int boite = t->ChercherQualifieSortant(numero, &trouve);
    return Qualifie(trouve, boite, joueur);
}

std::int32_t VTR_CALL HoteSetBoite(VtrDocument jeton, std::int32_t epreuve, std::int32_t tableau,
                                   std::int32_t boite, const DllBoite* rec) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const int e = VtrArgument16(epreuve);
    const int it = VtrArgument16(tableau);
    const int i = VtrArgument16(boite);
    // Until the working copy exists it is the tournament as it stands.
    const CDocVantrel& cible = d->m_Copie ? *d->m_Copie : *d;
    const CTableau* t = cible.GetTableau(e, it);
    if (!t || !t->IsMatch(i)) return 0;
    if (!rec) return 1;
    const std::optional<BoiteLue> lu = LireBoite(rec);
    if (!lu) return 0;

    // A copy of the whole tournament: the change reaches it on commit.
    if (!d->m_Copie) {
        auto copie = std::make_unique<CDocVantrel>(d->GetTypes(), d->GetIdentifiant());
        copie->m_Genre = COPIE_DOCUMENT;
        copie->CopierContenu(*d);
        d->m_Copie = std::move(copie);
    }
    CDocVantrel& copie = *d->m_Copie;
    CTableau& draw = *copie.GetTableau(e, it);
    // Refusals go to the copy's lines, and a group is ranked for it.
    const CDocumentActifFixe actif(&copie);

    CBoite nouvelle(*draw.GetBoite(i));
    const Changement c = Appliquer(copie, draw, i, *lu, nouvelle);
    // Every check first, so that a refusal changes nothing.
    if (c.joueur && !draw.TesterJoueurScore(i, nouvelle)) return 0;
    // A new winner takes the match off the planning: it comes back after.
    const bool programmer = c.joueur || c.programmation;
    if (programmer && !draw.TesterProgrammation(i, nouvelle)) return 0;

    if (c.joueur) draw.SetJoueurScore(i, nouvelle);
    if (programmer) draw.SetProgrammation(i, nouvelle);
    if (c.prevenus) draw.SetPrevenus(i, nouvelle);
    CBoite& b = *draw.GetBoite(i);
    b.SetFormat(nouvelle.GetFormat());
    b.m_Note = nouvelle.m_Note;
    copie.InvaliderPlanning();
    return 1;
}

} // namespace vtr
