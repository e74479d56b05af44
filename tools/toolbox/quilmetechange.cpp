/*
 * Sends the planning of a day to a file and merges such a file back into the tournament. Sending
 * gathers the matches court by court, asks for a target and passes everything to the writer.
 * Receiving checks source, version, tournament and day before it changes anything, then reads the
 * file in two passes: results first, validated on their own, then the summons and the players,
 * validated together. The matches collected from the host are paired with those of the file in
 * both passes. Whatever is refused on the way is gathered and shown with the outcome.
 */
#include "tools/toolbox/quilmetechange.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>
#include <vector>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "platform/paths.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"
#include "print/common/textesdates.h"
#include "tools/toolbox/quilmetlecteur.h"
#include "tools/toolbox/quilmettextes.h"

namespace vtr::quilmet {

using namespace vtr::extension;

namespace {

// Announced as the record size to a host without long player records.
constexpr std::uint16_t kTailleJoueurAncien = 526;
// Licence differences beyond this number are still settled, but no longer reported.
constexpr int kConflitsMax = 5;
// Later than any time of day, so taking the minimum ignores matches without a time.
constexpr int kHeureAbsente = 32767;

std::string S(std::string_view v) {
    return std::string(v);
}

std::string T(std::uint32_t numero) {
    return S(TexteQuilmet(numero));
}

// The leading number of a settings value, as the C library reads it.
int EntierIni(const ContexteQuilmet& c, std::string_view section, std::string_view cle,
              int defaut) {
    // The default serves only when there is no settings file or no such key. Leading blanks and a
    // plus sign are skipped because from_chars accepts neither; "90 min" gives 90, and a text that
    // is no number gives 0, not the default.
    if (c.ini.empty()) return defaut;
    const std::string v = vtr::IniFile(c.ini).getString(section, cle, std::to_string(defaut));
    const char* p = v.c_str();
    while (*p == ' ' || *p == '\t')
        ++p;
    int n = 0;
    const auto r = std::from_chars(p + (*p == '+'), v.c_str() + v.size(), n);
    return r.ec == std::errc() ? n : 0;
}

std::string Heure(std::string_view heure) {
    // FormaterHeure works in place, hence the copy.
    std::string h(heure);
    FormaterHeure(h);
    return h;
}

bool MemeTexte(std::string_view a, std::string_view b) {
    return vtr::compareNoCase1252(a, b) == 0;
}

std::string Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return S(t);
}

// A planned match of the day with the identifiers of its event and draw.
struct Collecte {
    DllCreneau rec{};
    std::int16_t idEpreuve = 0;
    std::int16_t idTableau = 0;
    // Set when a match of the file has been paired with this one, so that two of them cannot take
    // the same box.
    bool pris = false;
};

// Every planned match of this tournament on that day, on every court.
std::vector<Collecte> CollecterMatches(const ContexteQuilmet& c, int jour) {
    std::vector<Collecte> liste;
    // Identifiers already read, so the host is asked once per event and once per draw rather than
    // for each match.
    std::map<int, std::int16_t> epreuves;
    std::map<std::pair<int, int>, std::int16_t> tableaux;
    const int courts = CompterCourts(c.doc, c.hote);
    // Court -1 is asked as well, ahead of the numbered courts. On each court the slots are read
    // until the host has no more.
    for (int court = -1; court < courts; ++court) {
        for (int slot = 0;; ++slot) {
            Collecte m;
            if (!LireCreneau(c.doc, c.hote, jour, court, slot, m.rec)) break;
            // The planning can hold matches of other documents; they are skipped without ending
            // the court, since matches of this one may follow.
            if (m.rec.document != c.doc) continue;
            if (!epreuves.count(m.rec.epreuve)) {
                DllEpreuve e{};
                LireEpreuve(c.doc, c.hote, m.rec.epreuve, e);
                epreuves[m.rec.epreuve] = e.identifiant;
            }
            const std::pair<int, int> cle{m.rec.epreuve, m.rec.tableau};
            if (!tableaux.count(cle)) {
                DllTableau t{};
                LireTableau(c.doc, c.hote, m.rec.epreuve, m.rec.tableau, t);
                tableaux[cle] = t.identifiant;
            }
            // Without the capability both stay 0, and a match of the file then pairs only if it
            // carries 0 too.
            m.idEpreuve = c.capacites.identites ? epreuves[m.rec.epreuve] : 0;
            m.idTableau = c.capacites.identites ? tableaux[cle] : 0;
            liste.push_back(m);
        }
    }
    return liste;
}

// The day's match the file's match stands for: the same box of the event
// and draw of the same identifiers (which survive renumbering), at the
// same indices when several share them. Null when none.
Collecte* ChercherMatch(std::vector<Collecte>& liste, const MatchPlanning& m) {
    // Equal indices win at once, otherwise the first free candidate is taken. If identifiers are
    // all 0, box 5 of event 1 and box 5 of event 2 both qualify, and a file match of event 2 gets
    // the second. The result points into the list, which must not grow while it is used.
    Collecte* trouve = nullptr;
    for (Collecte& x : liste) {
        if (x.pris || x.rec.boite != m.boite || x.idEpreuve != m.idEpreuve ||
            x.idTableau != m.idTableau)
            continue;
        if (x.rec.epreuve == m.epreuve && x.rec.tableau == m.tableau) return &x;
        if (!trouve) trouve = &x;
    }
    return trouve;
}

// A box record that changes nothing when handed back: no winner, no
// planning texts.
DllBoite BoiteNeutre(const DllBoite& b) {
    // Everything not reset here, such as score, note and summons flags, is carried over from b, so
    // callers set only what they mean to change.
    DllBoite r = b;
    r.taille = kTailleDllBoite;
    r.joueur = -1;
    std::memset(r.dateLongue, 0, sizeof r.dateLongue);
    std::memset(r.heure, 0, sizeof r.heure);
    std::memset(r.court, 0, sizeof r.court);
    r.format = 0;
    return r;
}

std::string DecrireMatch(const MatchPlanning& m) {
    // Messages are in Windows-1252, where E9 is an e with an acute accent and EE an i with a
    // circumflex.
    return "\xE9preuve " + std::to_string(m.epreuve) + ", tableau " + std::to_string(m.tableau) +
           ", bo\xEEte " + std::to_string(m.boite);
}

// Winner, score and note of the file where the tournament has none.
bool AppliquerResultat(const ContexteQuilmet& c, const Collecte& x, const MatchPlanning& m,
                       std::vector<std::string>& refus) {
    // Returns true only when something differed and the host accepted the record; the caller uses
    // this to decide whether there is anything to validate.
    const DllBoite& actuelle = x.rec.boiteMatch;
    DllBoite b = BoiteNeutre(actuelle);
    bool change = false;
    int vainqueur = actuelle.joueur;
    if (vainqueur < 0 && m.vainqueur >= 0 && m.vainqueur != CLecteurXml::kAbsent) {
        // The file's winner must be one of the two players the match has now; otherwise he is
        // refused and reported, and vainqueur stays negative, which also keeps the score out.
        if (m.vainqueur == x.rec.joueur1 || m.vainqueur == x.rec.joueur2) {
            vainqueur = m.vainqueur;
            b.joueur = static_cast<std::int16_t>(vainqueur);
            change = true;
        } else {
            refus.push_back(Formater(TexteQuilmet(200), {DecrireMatch(m) + " (vainqueur " +
                                                         std::to_string(m.vainqueur) + ")"}));
        }
    }
    if (Texte(actuelle.score).empty() && !m.score.empty() && vainqueur >= 0) {
        // The neutral record says no winner, so the winner goes back in along with the score. When
        // the tournament already has winner 12 but no score, the file's score is written with 12.
        b.joueur = static_cast<std::int16_t>(vainqueur);
        Copier(b.score, m.score);
        change = true;
    }
    if (!m.note.empty()) {
        // Unlike the score, a note is merged even when the tournament has one. Comparing the
        // result avoids a write when the merge adds nothing.
        const std::string note = FusionnerTexte(Texte(actuelle.note), m.note, 100);
        if (note != Texte(actuelle.note)) {
            Copier(b.note, note);
            change = true;
        }
    }
    if (!change) return false;
    return c.hote->HoteSetBoite(c.doc, x.rec.epreuve, x.rec.tableau, x.rec.boite, &b) != 0;
}

// The summons of the box the winner goes to, gathered per box so that the
// two matches feeding one box both count.
void AppliquerPrevenu(const ContexteQuilmet& c, const Collecte& x,
                      std::map<std::tuple<int, int, int>, DllBoite>& prevenus) {
    const int e = x.rec.epreuve;
    DllBoite match{};
    // The winner is read from the host again, since the first pass may just have written him;
    // x.rec was filled before that. Without a winner there is nobody to summon.
    if (!LireBoite(c.doc, c.hote, e, x.rec.tableau, x.rec.boite, match) || match.joueur < 0) return;
    const BoiteSuivante s = TrouverBoiteSuivante(c.doc, c.hote, e, x.rec.tableau, x.rec.boite);
    if (s.boite < 0) return;
    const auto cle = std::make_tuple(e, s.tableau, s.boite);
    auto it = prevenus.find(cle);
    // The first match to reach a box creates its record; a second one finds it and adds its own
    // flag.
    if (it == prevenus.end()) {
        DllBoite suivante{};
        if (!LireBoite(c.doc, c.hote, e, s.tableau, s.boite, suivante)) return;
        it = prevenus.emplace(cle, BoiteNeutre(suivante)).first;
    }
    // Box n is fed by boxes 2n+1 and 2n+2, so box 3 by 7 and 8. The flag depends on the side where
    // the winner is found; flags are set here, never cleared.
    DllBoite deuxieme{}, premiere{};
    if (LireBoite(c.doc, c.hote, e, s.tableau, 2 * s.boite + 2, deuxieme) &&
        deuxieme.joueur == match.joueur)
        it->second.notifie2 = 1;
    if (LireBoite(c.doc, c.hote, e, s.tableau, 2 * s.boite + 1, premiere) &&
        premiere.joueur == match.joueur)
        it->second.notifie1 = 1;
}

// A licence that differs between the two sides: the tournament's, which is kept, and the file's,
// which is only reported.
struct Conflit {
    int joueur;
    std::string tournoi, fichier;
};

long Centimes(float montant) {
    // Whole cents make the sums exact to compare: 12.3 held as a float rounds to 1230.
    return std::lround(static_cast<double>(montant) * 100.0);
}

// The file's balance follows the tournament's total, so that what the
// player owes stays the same.
void AjusterSolde(DllJoueur& fichier, const DllJoueur& tournoi) {
    // If the file has balance 30 and cash 20 while the tournament's total is 60, the balance
    // becomes 60 - 20 - 0 = 40. With equal totals the file's split between balance and payments is
    // taken as it is.
    const long f = Centimes(fichier.solde) + Centimes(fichier.especes) + Centimes(fichier.cheque);
    const long t = Centimes(tournoi.solde) + Centimes(tournoi.especes) + Centimes(tournoi.cheque);
    if (f == t) return;
    fichier.solde = static_cast<float>(
        static_cast<double>(t - Centimes(fichier.especes) - Centimes(fichier.cheque)) / 100.0);
}

// Merges the file's player into the tournament's player of that index;
// false when that index names someone else (the file's list was
// renumbered) or nobody.
bool MettreAJourJoueurPlanning(const ContexteQuilmet& c, DllJoueur f,
                               std::vector<Conflit>& conflits, std::vector<std::string>& refus) {
    DllJoueur t{};
    // The size announced depends on the host's capability, and so does the field the licence is
    // read from below.
    t.taille = c.capacites.longs ? kTailleDllJoueur : kTailleJoueurAncien;
    if (f.index < 0 || !c.hote->HoteGetJoueur(c.doc, f.index, &t)) {
        refus.push_back(Formater(TexteQuilmet(201), {Texte(f.nom), "n\xB0 " + std::to_string(f.index)}));
        return false;
    }
    const std::string licenceT = Trim(c.capacites.longs ? Texte(t.licenceLongue) : Texte(t.licence));
    const std::string licenceF = Trim(Texte(f.licenceLongue));
    // A team is recognised by its flag or by having members.
    const bool equipeT = t.equipe || t.nbEquipiers > 0;
    const bool memeNom = MemeTexte(Trim(Texte(t.nom)), Trim(Texte(f.nom)));
    const bool memeLicence = !licenceT.empty() && licenceT == licenceF;
    // A team never merges with a single player. Beyond that one agreement is enough: the name,
    // case ignored, or a licence that is not empty. A corrected name therefore passes when the
    // licence is the same.
    if (equipeT != (f.equipe != 0) || !(memeNom || memeLicence)) {
        refus.push_back(Formater(TexteQuilmet(201), {S(Texte(f.nom)), S(Texte(t.nom))}));
        return false;
    }
    Copier(f.commentaire, FusionnerTexte(Texte(t.commentaire), Texte(f.commentaire), 100));
    // The tournament's licence wins when it has one; the file's is taken only when the
    // tournament's is empty. A conflict is noted only when both are present.
    if (!licenceT.empty() && licenceT != licenceF) {
        Copier(f.licenceLongue, licenceT);
        Copier(f.licence, licenceT);
        if (!licenceF.empty() && static_cast<int>(conflits.size()) < kConflitsMax)
            conflits.push_back({f.index, licenceT, licenceF});
    }
    // Must come before AjusterSolde, which counts both amounts; with them at zero the whole total
    // goes to the balance.
    if (!c.capacites.montants) f.especes = f.cheque = 0.0f;
    AjusterSolde(f, t);
    // What the file does not carry stays the tournament's.
    f.epreuves = t.epreuves;
    f.equipe = t.equipe;
    f.nbEquipiers = t.nbEquipiers;
    std::memcpy(f.equipiers, t.equipiers, sizeof f.equipiers);
    f.taille = kTailleDllJoueur;
    return c.hote->HoteAjouterJoueur(c.doc, &f) != 0;
}

// The counterpart of the validations that pass 1 and a caption. The import calls it on a read
// error once it has begun on the matches, and at the end when nothing changed.
void Abandonner(const ContexteQuilmet& c) {
    c.hote->HoteValiderCopie(c.doc, 0, nullptr);
}

bool MemeTournoi(const ContexteQuilmet& c, const TournoiPlanning& f) {
    DllTournoi t{};
    if (!LireTournoi(c.doc, c.hote, t)) return false;
    // A host without identifiers expects 0 in the file.
    const long attendu = c.capacites.identites ? t.identifiant : 0;
    if (f.id != attendu) return false;
    // These values identify no tournament, so equality on them proves nothing; type, name, club
    // and both dates must then agree as well.
    const bool inconnu = f.id == 0 || f.id == -1 || f.id == 0xFFFF || f.id == CLecteurXml::kAbsent;
    if (!inconnu) return true;
    return f.type == Texte(t.type) && f.nom == Texte(t.nom) && f.club == Texte(t.club) &&
           f.debut == Texte(t.debut) && f.fin == Texte(t.fin);
}

// The date text of the first planned match of the day.
std::string DateDuJour(const ContexteQuilmet& c, int jour) {
    const int courts = CompterCourts(c.doc, c.hote);
    for (int court = -1; court < courts; ++court) {
        // Slot 0 of each court is enough; a day without matches gives an empty text.
        DllCreneau r{};
        if (LireCreneau(c.doc, c.hote, jour, court, 0, r)) return S(Texte(r.boiteMatch.dateLongue));
    }
    return {};
}

int LireJour(const ContexteQuilmet& c) {
    DllSelection s{};
    LireSelection(c.doc, c.hote, s);
    return s.jour;
}

void MontrerJour(const ContexteQuilmet& c, int jour) {
    DllSelection s{};
    // The current selection is read first so that only the view bits and the day change: the
    // players view goes off, the planning view comes on, and other bits stay.
    if (!LireSelection(c.doc, c.hote, s)) return;
    s.vues = static_cast<std::uint16_t>((s.vues & ~VUE_JOUEURS) | VUE_PLANNING);
    s.jour = static_cast<std::int16_t>(jour);
    s.taille = kTailleMinDllSelection;
    c.hote->HoteSetSelection(c.doc, &s);
}

} // namespace

void AfficherMessageQuilmet(const ContexteQuilmet& c, std::string_view texte,
                            std::uint32_t legende) {
    // A host without message support gets nothing, and the callers go on as usual.
    if (!c.hote || !c.hote->HoteAfficherMessage) return;
    const std::string titre = T(legende);
    c.hote->HoteAfficherMessage(c.doc, titre.c_str(), nullptr);
    DllSelection ref{};
    ref.taille = HoteAuMoins(c.hote, 0x00090907) ? kTailleDllSelection : kTailleMinDllSelection;
    ref.vues = VUE_JOUEURS;
    ref.joueur = ref.jour = ref.epreuve = ref.tableau = ref.boite = -1;
    ref.lignes = 1;
    ref.court = 0;
    // A view need not end with a zero, which the host's C string requires, hence the copy.
    const std::string t(texte);
    c.hote->HoteAfficherMessage(c.doc, t.c_str(), &ref);
}

bool VerifierCourtsUniques(const ContexteQuilmet& c, std::uint32_t legende) {
    std::vector<std::string> noms;
    const int n = CompterCourts(c.doc, c.hote);
    for (int i = 0; i < n; ++i) {
        char nom[kTailleNomCourt] = {};
        c.hote->HoteGetCourt(c.doc, i, nom);
        noms.emplace_back(Texte(nom));
    }
    bool unique = true;
    // Each pair is compared once, so three courts sharing a name give three messages.
    for (std::size_t i = 0; i < noms.size(); ++i)
        for (std::size_t j = i + 1; j < noms.size(); ++j)
            if (MemeTexte(noms[i], noms[j])) {
                AfficherMessageQuilmet(c, Formater(TexteQuilmet(93), {noms[i]}), legende);
                unique = false;
            }
    return unique;
}

std::string FusionnerTexte(std::string_view courant, std::string_view ajoute,
                           std::size_t maximum) {
    // A text that already contains the other is kept alone, so importing the same file twice does
    // not repeat a note. "a" with "a b" gives "a b", while "x" and "y" are joined by a line break.
    // A maximum of 100 cuts the result at 99 characters, leaving room for the final zero; 0 sets
    // no limit.
    std::string r;
    if (!courant.empty() && !ajoute.empty() && courant.find(ajoute) != std::string_view::npos) {
        r = courant;
    } else if (!courant.empty() && ajoute.find(courant) != std::string_view::npos) {
        // The companion gave back the text with its own addition: once.
        r = ajoute;
    } else {
        r = S(courant);
        if (!courant.empty() && !ajoute.empty()) r += "\r\n";
        r += ajoute;
    }
    if (maximum > 0 && r.size() > maximum - 1) r.resize(maximum - 1);
    return r;
}

std::string GetFichierPlanning(const ContexteQuilmet& c, std::string_view date,
                               std::string_view prefixe) {
    std::string dossier;
    // "pqmDir" is the folder the dialog saved at the last file target; without it the current
    // folder is used, and "." when even that cannot be had.
    if (!c.ini.empty()) dossier = vtr::IniFile(c.ini).getString(c.section, "pqmDir");
    if (dossier.empty()) {
        char courant[4096];
        dossier = ::getcwd(courant, sizeof courant) ? courant : ".";
    }
    while (dossier.size() > 1 && dossier.back() == '/')
        dossier.pop_back();
    std::string jour = FormaterJourLong(date);
    // A slash in the date would be taken for a folder: "14/06" becomes "14_06".
    std::replace(jour.begin(), jour.end(), '/', '_');
    return dossier + "/" + S(prefixe) + " " + jour + T(44);
}

std::string GetDossierTemp() {
    // The result of mkdir is ignored because the folder usually exists already; a real failure
    // shows when the file is opened. The result ends with a slash, since callers append a name to
    // it.
    std::string d = vtr::dataDir();
    if (!d.empty() && d.back() != '/') d += '/';
    d += "Temp";
    ::mkdir(d.c_str(), 0700);
    return d + "/";
}

bool CreerDossiers(const std::string& chemin) {
    // Creates the last two folder levels and no more: for "/media/CLE/A/B/x" it makes
    // "/media/CLE/A", then "B" inside it. If "/media/CLE" is missing, mkdir fails and so does the
    // call.
    const auto barre = chemin.rfind('/');
    if (barre == std::string::npos || barre == 0) return false;
    const std::string parent = chemin.substr(0, barre);
    const auto barre2 = parent.rfind('/');
    for (const std::string& d :
         {barre2 == std::string::npos ? std::string() : parent.substr(0, barre2), parent}) {
        if (d.empty()) continue;
        // A level that already exists is accepted, but stat then checks that it is a folder and
        // not a file of that name.
        if (::mkdir(d.c_str(), 0755) != 0 && errno != EEXIST) return false;
        struct stat st {};
        if (::stat(d.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
    return true;
}

int ConvertirHeure(std::string_view texte) {
    // "14:30" gives 870 and "14" gives 840. An empty text or one that does not start with a number
    // gives kHeureAbsente.
    if (texte.empty()) return kHeureAbsente;
    int h = 0, m = 0;
    const char* p = texte.data();
    const char* fin = p + texte.size();
    auto r = std::from_chars(p, fin, h);
    if (r.ec != std::errc()) return kHeureAbsente;
    if (r.ptr < fin && *r.ptr == ':') std::from_chars(r.ptr + 1, fin, m);
    return h * 60 + m;
}

namespace {

bool LireVersion(std::string_view t, int (&v)[4]) {
    const char* p = t.data();
    const char* fin = p + t.size();
    for (int i = 0; i < 4; ++i) {
        const auto r = std::from_chars(p, fin, v[i]);
        if (r.ec != std::errc() || v[i] < 0) return false;
        p = r.ptr;
        if (i < 3) {
            if (p == fin || *p != '.') return false;
            ++p;
        }
    }
    return p == fin;
}

} // namespace

bool VersionCompatible(std::string_view bibliotheque, std::string_view fichier) {
    int b[4], f[4];
    if (!LireVersion(bibliotheque, b) || !LireVersion(fichier, f)) return false;
    return !std::lexicographical_compare(b, b + 4, f, f + 4);
}

bool IsEchangePossible(VtrDocument doc, FonctionsHote* hote) {
    DllSelection s{};
    // The planning must be in view with a day selected, and at least one court must have a match.
    if (!LireSelection(doc, hote, s) || !(s.vues & VUE_PLANNING) || s.jour < 0) return false;
    const int courts = CompterCourts(doc, hote);
    if (courts < 1 || !hote->HoteGetCreneau) return false;
    // No record is passed since only the answer counts. A match of another document is enough
    // here, while EnvoyerPlanning writes only this one's and has its own outcome for none.
    for (int court = -1; court < courts; ++court)
        if (hote->HoteGetCreneau(doc, s.jour, court, 0, nullptr)) return true;
    return false;
}

int EnvoyerPlanning(ContexteQuilmet& c) {
    // Returns one of the message numbers as the outcome, or 0 when court names repeat or the user
    // backs out.
    if (!VerifierCourtsUniques(c, kLegendeErreur)) return 0;
    const int jour = LireJour(c);
    const int courts = CompterCourts(c.doc, c.hote);
    vtr::extension::CListeCreneaux matches;
    std::string date;
    int debut = kHeureAbsente;
    for (int court = -1; court < courts; ++court) {
        for (int slot = 0;; ++slot) {
            DllCreneau r{};
            if (!LireCreneau(c.doc, c.hote, jour, court, slot, r)) break;
            // The date and the earliest time take in the matches of other documents too; only the
            // list to write is limited to this one. Times 9:00 and 8:30 give a start of 510.
            date = S(Texte(r.boiteMatch.dateLongue));
            debut = std::min(debut, ConvertirHeure(Heure(Texte(r.boiteMatch.heure))));
            if (r.document == c.doc) matches.Ajouter(r);
        }
    }
    // With no timed match the planning print settings supply the start, 480 or 8:00 by default;
    // the end defaults to 1350, which is 22:30.
    if (debut == kHeureAbsente) debut = EntierIni(c, "ImprimePln", "Debut", 480);
    const int duree = EntierIni(c, "ImprimePln", "Duree", 90);
    const int fin = EntierIni(c, "ImprimePln", "Fin", 1350);

    std::string chemin;
    const int cible = c.choisirCible(Sens::Envoi, GetFichierPlanning(c, date, "VTR"), chemin);
    if (cible == kAnnuler || chemin.empty()) return 0;
    // Only a file the user named needs the question; the other two targets use a fixed name that
    // each exchange replaces.
    if (cible == kCibleFichier && IsFichierExistant(chemin) &&
        !c.demander(Formater(TexteQuilmet(32), {chemin}), T(64)))
        return 0;
    // Only a drive may lack its folders: the machine's own was made by GetDossierTemp, and the
    // file target relies on the folder the user chose.
    if (cible == kCibleDisque && !CreerDossiers(chemin)) {
        AfficherMessageQuilmet(c, T(kAccesImpossible), kLegendeErreur);
        return kAccesImpossible;
    }
    const int nombre = matches.GetNombre();
    {
        CEcrivainPlanning w(chemin, c.doc, c.hote, c.capacites);
        if (!w.IsOuvert()) {
            AfficherMessageQuilmet(c, T(kAccesImpossible), kLegendeErreur);
            return kAccesImpossible;
        }
        w.EcrirePlanning(date, jour, c.version, matches, duree, debut, fin);
        // A failed write leaves no part of the file, and an older file of
        // that name as it was.
        if (!w.Fermer()) {
            AfficherMessageQuilmet(c, T(kDisquePlein), kLegendeErreur);
            return kDisquePlein;
        }
    }
    // Tested after the write: a planning without matches of this document is written, yet the
    // outcome is kAucunMatch and not kEnvoye.
    if (nombre == 0) {
        AfficherMessageQuilmet(c, T(kAucunMatch), kLegendeErreur);
        return kAucunMatch;
    }
    AfficherMessageQuilmet(c, T(91) + FormaterJourLong(date), kLegendeInfo);
    AfficherMessageQuilmet(c, T(kEnvoye), kLegendeInfo);
    return kEnvoye;
}

int RecevoirPlanning(ContexteQuilmet& c) {
    // Checked before the dialog opens, so the user is not asked for a file that this host could
    // not take in.
    if (!HoteAuMoins(c.hote, 0x00090908)) {
        AfficherMessageQuilmet(c, T(kHoteAncien), kLegendeErreur);
        return kHoteAncien;
    }
    if (!VerifierCourtsUniques(c, kLegendeErreur)) return 0;
    const int jourChoisi = LireJour(c);
    std::string chemin;
    const int cible = c.choisirCible(Sens::Reception,
                                     GetFichierPlanning(c, DateDuJour(c, jourChoisi), "QLM"), chemin);
    if (cible == kAnnuler || chemin.empty()) return 0;

    EntetePlanning entete;
    TournoiPlanning tournoi;
    std::vector<Conflit> conflits;
    std::vector<std::string> refus;
    // Works on references, so each exit shows what has been gathered up to then, refusals
    // included. The date and name are still empty when the file fails before they are read.
    auto rapport = [&](std::uint32_t issue) {
        const std::uint32_t legende = issue == kRecuOk ? kLegendeInfo : kLegendeErreur;
        AfficherMessageQuilmet(c, Formater(TexteQuilmet(84), {entete.date, tournoi.nom}), legende);
        AfficherMessageQuilmet(c, T(issue), legende);
        for (const std::string& r : refus)
            AfficherMessageQuilmet(c, r, kLegendeErreur);
        for (auto it = conflits.rbegin(); it != conflits.rend(); ++it) {
            DllSelection ref{};
            ref.taille = kTailleMinDllSelection;
            ref.vues = VUE_JOUEURS;
            // The line carries the player's index, so the message refers to the player whose
            // licence differs.
            ref.joueur = static_cast<std::int16_t>(it->joueur);
            ref.jour = ref.epreuve = ref.tableau = ref.boite = -1;
            const std::string ligne = Formater(TexteQuilmet(94), {it->tournoi, it->fichier});
            c.hote->HoteAfficherMessage(c.doc, ligne.c_str(), &ref);
        }
        return static_cast<int>(issue);
    };

    CLecteurPlanning lecteur(chemin);
    // The first test that fails names the outcome: not a planning, then the version, then another
    // tournament. Nothing has been written to the tournament yet, so these exits need no
    // Abandonner.
    if (!lecteur.IsValide() || !lecteur.LireEntete(entete) || entete.source != TexteQuilmet(28))
        return rapport(kPasDePlanning);
    if (!VersionCompatible(c.version, entete.version)) return rapport(kVersionIncompatible);
    if (!lecteur.LireTournoi(tournoi) || !MemeTournoi(c, tournoi)) return rapport(kAutreTournoi);
    // A file for another day than the selected one is taken only after a question; from here on
    // the file's day counts, not the selected one.
    if (entete.jour != jourChoisi && !c.demander(Formater(TexteQuilmet(92), {entete.date}), T(66)))
        return rapport(kAnnulation);

    std::vector<Collecte> collectes = CollecterMatches(c, entete.jour);
    int nombre = 0;
    if (!lecteur.ChercherMatches(nombre)) return rapport(kRienAImporter);

    // First pass: winners, scores and notes.
    bool resultats = false;
    for (int i = 0; i < nombre; ++i) {
        MatchPlanning m;
        if (!lecteur.LireMatch(m)) {
            // A match that cannot be read gives up the results already handed over in this pass,
            // not only its own.
            Abandonner(c);
            return rapport(kStructureIncorrecte);
        }
        Collecte* x = ChercherMatch(collectes, m);
        // An unknown match is noted for the report and does not stop the import.
        if (!x) {
            refus.push_back(Formater(TexteQuilmet(200), {DecrireMatch(m)}));
            continue;
        }
        x->pris = true;
        resultats |= AppliquerResultat(c, *x, m, refus);
    }
    MontrerJour(c, entete.jour);
    // Validated separately, so an error in the second pass gives up the summons and players but
    // not the results.
    if (resultats) c.hote->HoteValiderCopie(c.doc, 1, T(82).c_str());
    lecteur.Fermer();

    // Second pass: the summons of the boxes the winners go to.
    CLecteurPlanning second(chemin);
    // With the marks cleared, the same matches in the same order pair with the same boxes as in
    // the first pass.
    for (Collecte& x : collectes)
        x.pris = false;
    if (!second.ChercherMatches(nombre)) {
        Abandonner(c);
        return rapport(kStructureIncorrecte);
    }
    std::map<std::tuple<int, int, int>, DllBoite> prevenus;
    for (int i = 0; i < nombre; ++i) {
        MatchPlanning m;
        if (!second.LireMatch(m)) {
            Abandonner(c);
            return rapport(kStructureIncorrecte);
        }
        Collecte* x = ChercherMatch(collectes, m);
        // Already reported as refused in the first pass, so it is skipped silently.
        if (!x) continue;
        x->pris = true;
        if (m.prevenu) AppliquerPrevenu(c, *x, prevenus);
    }
    bool change = false;
    for (auto& [cle, boite] : prevenus) {
        DllBoite avant{};
        LireBoite(c.doc, c.hote, std::get<0>(cle), std::get<1>(cle), std::get<2>(cle), avant);
        // A box whose two flags already stand as wanted is not written, which keeps change false
        // when the same file is taken in again.
        if (avant.notifie1 == boite.notifie1 && avant.notifie2 == boite.notifie2) continue;
        // The compound assignment calls the host for each box even when change is already true; a
        // short-circuiting "or" would skip the later ones. The same holds for the players below.
        change |= c.hote->HoteSetBoite(c.doc, std::get<0>(cle), std::get<1>(cle),
                                       std::get<2>(cle), &boite) != 0;
    }

    // The players, merged into the tournament's.
    int joueurs = 0;
    // A file without a player list is accepted and simply merges none.
    if (!second.ChercherJoueurs(joueurs)) joueurs = 0;
    for (int i = 0; i < joueurs; ++i) {
        DllJoueur j{};
        if (!second.LireJoueur(j)) {
            Abandonner(c);
            return rapport(kStructureIncorrecte);
        }
        change |= MettreAJourJoueurPlanning(c, j, conflits, refus);
    }
    // Summons and players share one validation. A player refused along the way does not undo the
    // others: the outcome is still kRecuOk, with the refusals listed after it.
    if (change) c.hote->HoteValiderCopie(c.doc, 1, T(83).c_str());
    else Abandonner(c);
    return rapport(kRecuOk);
}

} // namespace vtr::quilmet
