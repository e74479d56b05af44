/*
 * Plays the host for the print plug-ins from one in-memory tournament. Tests fill it through the
 * builder functions, a plug-in reads it back through the function table, and what the plug-in
 * sends, messages and menu items, is kept for the test to look at. The table's functions and the
 * builders share one global world, so Reinitialiser has to run before each test that wants a fresh
 * one. Most reading functions check the document token first and answer 0 when it or an index is
 * wrong.
 */
#include "tests/printpack/hotefactice.h"

namespace factice {

namespace {

Monde g_monde;

// Copies a record out but leaves the caller's size word as it was. The word is saved first because
// the copy overwrites it, and the length is capped at the record's own size.
template <class R> void Rendre(const R& source, R* rec, std::size_t taille) {
    const std::uint16_t t = rec->taille;
    std::memcpy(rec, &source, taille < sizeof(R) ? taille : sizeof(R));
    rec->taille = t;
}

std::int32_t VTR_CALL GetJoueur(VtrDocument d, std::int32_t j, DllJoueur* rec) {
    if (d != M().jeton || j < 0 || j >= static_cast<int>(M().joueurs.size())) return 0;
    Rendre(M().joueurs[static_cast<std::size_t>(j)], rec, sizeof(DllJoueur));
    // The index is set from the position asked for, so a test that changed the stored record still
    // gets a consistent answer.
    rec->index = static_cast<std::int16_t>(j);
    return 1;
}
std::int32_t VTR_CALL AjouterJoueur(VtrDocument, const DllJoueur*) { return 0; }
std::int32_t VTR_CALL GetTournoi(VtrDocument d, DllTournoi* rec) {
    if (d != M().jeton) return 0;
    Rendre(M().tournoi, rec, sizeof(DllTournoi));
    return 1;
}
std::int32_t VTR_CALL GetEpreuve(VtrDocument d, std::int32_t e, DllEpreuve* rec) {
    if (d != M().jeton || e < 0 || e >= static_cast<int>(M().epreuves.size())) return 0;
    Rendre(M().epreuves[static_cast<std::size_t>(e)], rec, sizeof(DllEpreuve));
    return 1;
}
std::int32_t VTR_CALL GetTableau(VtrDocument d, std::int32_t e, std::int32_t t, DllTableau* rec) {
    auto it = M().tableaux.find({e, t});
    if (d != M().jeton || it == M().tableaux.end()) return 0;
    Rendre(it->second, rec, sizeof(DllTableau));
    return 1;
}
std::int32_t VTR_CALL GetBoite(VtrDocument d, std::int32_t e, std::int32_t t, std::int32_t b,
                               DllBoite* rec) {
    // Boxes run from 0 to 510, a full binary tree of nine levels in which box b is fed by 2b + 1
    // and 2b + 2.
    if (d != M().jeton || !M().tableaux.count({e, t}) || b < 0 || b > 510) return 0;
    auto it = M().boites.find({e, t, b});
    DllBoite vide{};
    // A box in range that no test filled is answered as empty and not refused. It needs -1 because
    // 0 would name the first player.
    vide.joueur = -1;
    Rendre(it == M().boites.end() ? vide : it->second, rec, sizeof(DllBoite));
    return 1;
}
std::int32_t VTR_CALL GetCourt(VtrDocument d, std::int32_t c, char* nom) {
    if (d != M().jeton || c < 0 || c >= M().courts) return 0;
    // A null name is allowed: the caller then just learns whether the court exists. Numbers shown
    // start at 1, so court 0 is "Court 1".
    if (nom) std::snprintf(nom, kTailleNomCourt, "Court %d", c + 1);
    return 1;
}
std::int32_t VTR_CALL GetCreneau(VtrDocument d, std::int32_t jour, std::int32_t court,
                                 std::int32_t n, DllCreneau* rec) {
    if (d != M().jeton) return 0;
    auto it = M().planning.find({jour, court});
    if (it == M().planning.end() || n < 0 || n >= static_cast<int>(it->second.size())) return 0;
    Rendre(it->second[static_cast<std::size_t>(n)], rec, sizeof(DllCreneau));
    return 1;
}
std::int32_t VTR_CALL GetQualifie(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                                  std::int16_t*) {
    return 0;
}
std::int32_t VTR_CALL GetSelection(VtrDocument d, DllSelection* rec) {
    // Clearing selectionOk lets a test play a host that has no selection to give.
    if (d != M().jeton || !M().selectionOk) return 0;
    Rendre(M().selection, rec, sizeof(DllSelection));
    return 1;
}
std::int32_t VTR_CALL AfficherMessage(VtrDocument d, const char* texte, const DllSelection* ref) {
    if (d != M().jeton || !texte) return 0;
    // Text and selection are copied, so the plug-in may reuse its buffers after the call. Without
    // a selection, ref stays false and tells the test so.
    Message m;
    m.texte = texte;
    if (ref) {
        m.ref = true;
        m.sel = *ref;
    }
    M().messages.push_back(m);
    return 1;
}
std::int32_t VTR_CALL AjouterMenu(const DllMenu* item) {
    M().menus.push_back(*item);
    // The record holds just a pointer to its text, so the text is copied beside it at the same
    // index; a null text is kept as an empty string.
    M().textesMenus.push_back(item->texte ? item->texte : "");
    return 1;
}
std::int32_t VTR_CALL SetBoite(VtrDocument, std::int32_t, std::int32_t, std::int32_t,
                               const DllBoite*) {
    return 0;
}
std::int32_t VTR_CALL GetTypes(VtrDocument d, IObjectFactory** out) {
    if (d != M().jeton || !M().types) return 0;
    // The caller receives a reference of its own and has to release it.
    M().types->AddRef();
    *out = M().types;
    return 1;
}
std::int32_t VTR_CALL GetLigne(VtrDocument, char*, std::int32_t, DllSelection*) { return 0; }
std::int32_t VTR_CALL SetSelection(VtrDocument, const DllSelection*) { return 0; }
std::int32_t VTR_CALL ValiderCopie(VtrDocument, std::int32_t, const char*) { return 0; }

} // namespace

Monde& M() { return g_monde; }

void Reinitialiser() {
    // Replaces the whole world, so references returned earlier by the builders are no longer
    // valid.
    g_monde = Monde{};
    g_monde.selection.taille = kTailleDllSelection;
    // -1 means nothing selected; the zeros of a new record would select player 0, event 0 and so
    // on.
    g_monde.selection.joueur = g_monde.selection.jour = g_monde.selection.epreuve =
        g_monde.selection.tableau = g_monde.selection.boite = -1;
    Ecrire(g_monde.tournoi.nom, "Open de Printemps");
    Ecrire(g_monde.tournoi.club, "TC Vantrel");
    Ecrire(g_monde.tournoi.debut, "05/07/2027");
    Ecrire(g_monde.tournoi.fin, "14/07/2027");
    // Three bytes without a terminator are enough, as the rest of the field is already zero.
    std::memcpy(g_monde.tournoi.type, "FFT", 3);
}

// The functions reach the world through the global, so a table stays usable after Reinitialiser.
// The version can be set to show a plug-in a different host.
FonctionsHote Table(std::uint32_t version) {
    FonctionsHote t{};
    t.taille = kTailleFonctionsHote;
    t.version = version;
    t.HoteGetJoueur = GetJoueur;
    t.HoteAjouterJoueur = AjouterJoueur;
    t.HoteGetTournoi = GetTournoi;
    t.HoteGetEpreuve = GetEpreuve;
    t.HoteGetTableau = GetTableau;
    t.HoteGetBoite = GetBoite;
    t.HoteGetCourt = GetCourt;
    t.HoteGetCreneau = GetCreneau;
    t.HoteGetQualifieEntrant = GetQualifie;
    t.HoteGetQualifieSortant = GetQualifie;
    t.HoteGetSelection = GetSelection;
    t.HoteAfficherMessage = AfficherMessage;
    t.HoteAjouterMenu = AjouterMenu;
    t.HoteSetBoite = SetBoite;
    t.HoteGetTypes = GetTypes;
    t.HoteGetLigneMessage = GetLigne;
    t.HoteSetSelection = SetSelection;
    t.HoteValiderCopie = ValiderCopie;
    return t;
}

// Adds at the end and returns a reference into the vector, good until the next player or team is
// added. The index is taken before the push, so it equals the new position.
DllJoueur& Joueur(const char* nom, const char* prenom, const char* classement, char sexe) {
    DllJoueur j{};
    j.taille = kTailleDllJoueur;
    Ecrire(j.nom, nom);
    Ecrire(j.prenom, prenom);
    Ecrire(j.classementSimple, classement);
    Ecrire(j.classementSimpleLong, classement);
    j.sexe = sexe;
    j.marque = 0xFFFF;
    j.index = static_cast<std::int16_t>(M().joueurs.size());
    M().joueurs.push_back(j);
    return M().joueurs.back();
}

DllJoueur& Equipe(const char* nom, std::initializer_list<int> membres) {
    // A team is a player record with its flag set and its members given by index, so the members
    // should be added first. The list must fit the record's member array.
    DllJoueur& j = Joueur(nom, "", "", 'H');
    j.equipe = 1;
    j.nbEquipiers = static_cast<std::int16_t>(membres.size());
    int k = 0;
    for (int m : membres)
        j.equipiers[k++] = static_cast<std::int16_t>(m);
    return j;
}

DllEpreuve& Epreuve(const char* nom, char sexe) {
    DllEpreuve e{};
    Ecrire(e.nom, nom);
    e.sexe = sexe;
    e.format = 'A';
    M().epreuves.push_back(e);
    return M().epreuves.back();
}

DllTableau& Tableau(int e, int t, int type, int colonnes, int sortants) {
    DllTableau& d = M().tableaux[{e, t}];
    // An existing table is reset, not merged. The map keeps its elements in place, so this
    // reference survives later additions.
    d = DllTableau{};
    Ecrire(d.titre, "Tableau");
    d.type = static_cast<std::int16_t>(type);
    d.colonnes = static_cast<std::int16_t>(colonnes);
    d.sortants = static_cast<std::int16_t>(sortants);
    return d;
}

DllBoite& Boite(int e, int t, int b, int joueur) {
    DllBoite& x = M().boites[{e, t, b}];
    x = DllBoite{};
    x.joueur = static_cast<std::int16_t>(joueur);
    return x;
}

DllCreneau& Planifier(int jour, int court, int e, int t, int b, const char* date,
                      const char* heure) {
    auto it = M().boites.find({e, t, b});
    // Boite resets what it finds, so it is called just for a missing box; a box already filled
    // keeps its player.
    if (it == M().boites.end()) Boite(e, t, b);
    DllBoite& x = M().boites[{e, t, b}];
    Ecrire(x.dateLongue, date);
    Ecrire(x.date, date);
    Ecrire(x.heure, heure);
    DllCreneau c{};
    c.taille = kTailleDllCreneau;
    c.epreuve = static_cast<std::int16_t>(e);
    c.tableau = static_cast<std::int16_t>(t);
    c.boite = static_cast<std::int16_t>(b);
    auto j = [&](int k) {
        auto f = M().boites.find({e, t, k});
        return f == M().boites.end() ? std::int16_t(-1) : f->second.joueur;
    };
    // The opponents come from the two feeding boxes, 1 and 2 for box 0, or -1 when one is not
    // there. They are copied now, so those boxes must be filled before the match is planned.
    c.joueur1 = j(2 * b + 1);
    c.joueur2 = j(2 * b + 2);
    // Copied after the date and time were written, so the slot and the box agree.
    c.boiteMatch = x;
    c.document = M().jeton;
    auto& cellule = M().planning[{jour, court}];
    cellule.push_back(c);
    return cellule.back();
}

std::vector<std::string> Textes() {
    std::vector<std::string> t;
    for (const Message& m : M().messages)
        t.push_back(m.texte);
    return t;
}

} // namespace factice
