/*
 * Stores, edits, prints and checks one entrant, individual or team. Registrations are a 32-bit
 * mask indexed by event, so the bits have to be moved whenever an event is inserted or deleted. A
 * team holds only player indices, counted from the front of a five-slot array, and needs the
 * document to turn them into players; both the text and the check skip an index that gives none.
 * The check writes message lines to the document and then hands over to the rules of the ranking
 * type.
 */
#include "model/joueur.h"

#include <algorithm>

#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/objettype.h"
#include "model/valeurstype.h"
#include "model/verifregles.h"

namespace {

constexpr std::uint32_t IDS_JOUEURS_MAX = 2059;
constexpr std::uint32_t IDS_EQUIPE_SANS_JOUEUR = 5137;
constexpr std::uint32_t IDS_ASSIMILE = 5195;
constexpr std::uint32_t IDS_NOM_MANQUANT = 2021;
constexpr std::uint32_t IDS_NOM_EQUIPIERS_MANQUANTS = 2091;
constexpr std::uint32_t IDS_LICENCE_DOUBLE = 2022;
constexpr std::uint32_t IDS_SEXE_INCOMPATIBLE = 2015;
constexpr std::uint32_t IDS_EQUIPE_MAUVAIS_SEXE = 2090;

// The blank follows even an empty text, so a missing field inside the line leaves two blanks; only
// trailing ones are removed later.
void Ajouter(std::string& texte, std::string_view partie) {
    texte.append(partie);
    texte += ' ';
}

void EnleverBlancsFinaux(std::string& texte) {
    const std::size_t fin = texte.find_last_not_of(' ');
    texte.erase(fin == std::string::npos ? 0 : fin + 1);
}

} // namespace

CJoueur::CJoueur() : CJoueur(nullptr, false) {}

CJoueur::CJoueur(IObjectFactory* types, bool equipe)
    : m_Types(types ? types : GetTypesCourants()), m_Flags(equipe ? JOUEUR_EQUIPE : 0) {
    // The class gives neither array an initial value, so without these fills a new player would
    // hold indeterminate availabilities and member indices.
    m_Disponibilites.fill(DISPONIBLE_TOUJOURS);
    m_Equipiers.fill(-1);
}

// The factory has to be passed here because the assignment leaves m_Types alone.
CJoueur::CJoueur(const CJoueur& o) : CJoueur(o.m_Types, o.IsEquipe()) {
    *this = o;
}

CJoueur& CJoueur::operator=(const CJoueur& o) {
    if (this == &o) return *this;
    m_Flags = o.m_Flags;
    m_Nom = o.m_Nom;
    m_Adresse1 = o.m_Adresse1;
    m_Adresse2 = o.m_Adresse2;
    m_CodePostal = o.m_CodePostal;
    m_Ville = o.m_Ville;
    m_Telephone1 = o.m_Telephone1;
    m_Telephone2 = o.m_Telephone2;
    m_Email = o.m_Email;
    m_Naissance = o.m_Naissance;
    m_Classement = o.m_Classement;
    m_ClassementDouble = o.m_ClassementDouble;
    m_Statut = o.m_Statut;
    m_Categorie = o.m_Categorie;
    m_Club = o.m_Club;
    m_Solde = o.m_Solde;
    m_DateModif = o.m_DateModif;
    m_Especes = o.m_Especes;
    m_Cheque = o.m_Cheque;
    m_Disponibilites = o.m_Disponibilites;
    m_Inscriptions = o.m_Inscriptions;
    m_Marque = o.m_Marque;
    m_MatchCourant = o.m_MatchCourant;
    m_Commentaire = o.m_Commentaire;
    m_Nationalite = o.m_Nationalite;
    // m_Flags was copied above, so this object already has the other's kind; the branch fills the
    // fields of that kind and empties those of the other, so that a former team keeps no stale
    // members.
    if (o.IsEquipe()) {
        // Loops and slot indexing rely on a count of 0 to 5, so a copied 7 becomes 5 and -2
        // becomes 0.
        m_NbEquipiers = std::clamp<std::int16_t>(o.m_NbEquipiers, 0, NB_EQUIPIERS_MAX);
        m_Equipiers = o.m_Equipiers;
        m_ClassementEquipe = o.m_ClassementEquipe;
        m_Prenom.Effacer();
        EffacerType(m_Licence);
    } else {
        m_Prenom = o.m_Prenom;
        m_Licence = o.m_Licence;
        m_NbEquipiers = 0;
        m_Equipiers.fill(-1);
        EffacerType(m_ClassementEquipe);
    }
    return *this;
}

void CJoueur::SetInscription(int e, bool oui) {
    if (e == -1 && !oui) {
        m_Inscriptions = 0;
        return;
    }
    // -1 with oui true also ends here. The range test must precede the shift, which is undefined
    // from 32 on.
    if (e < 0 || e >= NB_EPREUVES_INSCRIPTION) return;
    const std::uint32_t bit = 1u << e;
    m_Inscriptions = oui ? m_Inscriptions | bit : m_Inscriptions & ~bit;
}

bool CJoueur::IsInscrit(int e) const {
    // & binds tighter than &&, so the last operand is the extracted bit, reached only when e is in
    // range.
    return e >= 0 && e < NB_EPREUVES_INSCRIPTION && (m_Inscriptions >> e) & 1u;
}

void CJoueur::InsererEpreuve(int e) {
    if (e < 0 || e >= NB_EPREUVES_INSCRIPTION) return;
    // 64 bits are needed because e = 31 shifts by 32. With mask 1011 and e = 1, bas is 1 and haut
    // is 101 moved to 10100, giving 10101. A registration in event 31 is pushed to bit 32 and lost
    // in the cast.
    const std::uint64_t m = m_Inscriptions;
    const std::uint64_t bas = m & ((std::uint64_t{1} << e) - 1);
    const std::uint64_t haut = (m >> e) << (e + 1);
    m_Inscriptions = static_cast<std::uint32_t>(bas | haut);
}

void CJoueur::SupprimerEpreuve(int e) {
    if (e < 0 || e >= NB_EPREUVES_INSCRIPTION) return;
    // With mask 1011 and e = 1, bas is 1 and haut is 10 moved to 100, giving 101; bit 31 becomes
    // 0.
    const std::uint64_t m = m_Inscriptions;
    const std::uint64_t bas = m & ((std::uint64_t{1} << e) - 1);
    const std::uint64_t haut = (m >> (e + 1)) << e;
    m_Inscriptions = static_cast<std::uint32_t>(bas | haut);
}

// Only a full team shows a message box; the other refusals are silent, so a caller has to look for
// -1. The fullness test also keeps the shifting loop inside the array, as it starts by writing
// slot m_NbEquipiers.
int CJoueur::AjouterEquipier(int position, std::int16_t membre, bool unique) {
    if (m_NbEquipiers >= NB_EQUIPIERS_MAX) {
        InterfaceModele().AfficherBoite(IDS_JOUEURS_MAX, Chaine(IDS_JOUEURS_MAX));
        return -1;
    }
    if (unique && ChercherEquipier(membre) >= 0) return -1;
    if (position < 0 || position > m_NbEquipiers) return -1;
    for (int i = m_NbEquipiers; i > position; --i)
        m_Equipiers[static_cast<std::size_t>(i)] = m_Equipiers[static_cast<std::size_t>(i - 1)];
    m_Equipiers[static_cast<std::size_t>(position)] = membre;
    ++m_NbEquipiers;
    return position;
}

void CJoueur::SupprimerEquipier(int position) {
    if (position < 0 || position >= m_NbEquipiers) return;
    // The shift covers the whole array, not just the count: removing position 1 from 4, 7, 9, -1,
    // -1 leaves 4, 9 and three slots at -1.
    for (int i = position; i < NB_EQUIPIERS_MAX - 1; ++i)
        m_Equipiers[static_cast<std::size_t>(i)] = m_Equipiers[static_cast<std::size_t>(i + 1)];
    m_Equipiers[NB_EQUIPIERS_MAX - 1] = -1;
    --m_NbEquipiers;
}

std::int16_t CJoueur::GetEquipier(int position) const {
    if (position < 0 || position >= m_NbEquipiers) return -1;
    return m_Equipiers[static_cast<std::size_t>(position)];
}

int CJoueur::ChercherEquipier(std::int16_t membre) const {
    for (int i = 0; i < m_NbEquipiers; ++i)
        if (m_Equipiers[static_cast<std::size_t>(i)] == membre) return i;
    return -1;
}

const CClassement& CJoueur::GetClassement() const {
    if (IsEquipe() && IsVideType(m_Classement)) return m_ClassementEquipe;
    return m_Classement;
}

// Fields come out in the fixed order of the code, not of the mask bits, and are appended to what
// texte already holds. For the name "ABC" and first name "DEF", CHAMP_NOM with CHAMP_INITIALE adds
// "ABC " and "D ", then the trim leaves "ABC D".
void CJoueur::Formater(std::string& texte, std::uint32_t champs,
                       const CDocVantrel* document) const {
    const bool individu = !IsEquipe();
    if (champs & CHAMP_NOM) {
        if (!individu && m_Nom.IsVide()) {
            if (m_NbEquipiers == 0) {
                Ajouter(texte, Chaine(IDS_EQUIPE_SANS_JOUEUR));
            } else {
                // Individual members are shown by name and initial, without first name or ranking;
                // the other requested fields stay in the mask and so appear for each of them.
                const std::uint32_t champsMembre =
                    (champs & ~(CHAMP_PRENOM | CHAMP_CLASSEMENT | CHAMP_ASSIMILE)) | CHAMP_INITIALE;
                std::string membres;
                bool premier = true;
                for (int i = 0; i < m_NbEquipiers; ++i) {
                    const CJoueur* membre =
                        document ? document->GetJoueur(GetEquipier(i)) : nullptr;
                    if (!membre) continue;
                    std::string t;
                    // A member that is itself a nameless team is not opened
                    // up again: a damaged file could make a loop of them.
                    if (membre->IsEquipe())
                        t = membre->m_Nom.Get();
                    else
                        membre->Formater(t, champsMembre, document);
                    if (!premier) membres += " / ";
                    membres += t;
                    premier = false;
                }
                Ajouter(texte, membres);
            }
        } else {
            Ajouter(texte, m_Nom);
        }
    }
    if (individu) {
        if (champs & CHAMP_INITIALE) Ajouter(texte, m_Prenom.Get().substr(0, 1));
        if (champs & CHAMP_PRENOM) Ajouter(texte, m_Prenom);
    }
    const CClassement& classement = GetClassement();
    if (champs & CHAMP_SERIE) {
        const std::string_view serie =
            classement.IsNul() ? std::string_view() : TexteType(classement->GetSerie());
        if (!serie.empty()) Ajouter(texte, serie);
    }
    if (champs & CHAMP_CLASSEMENT) {
        // Added without a blank, so the string stands directly against the ranking.
        if ((champs & CHAMP_ASSIMILE) && (m_Statut & STATUT_ASSIMILE))
            texte += Chaine(IDS_ASSIMILE);
        Ajouter(texte, GetTexteType(classement));
    } else if (champs & CHAMP_CLASSEMENT_DOUBLE) {
        // The fallback is the player's own single ranking, not GetClassement, so a team's average
        // does not appear here.
        Ajouter(texte, IsVideType(m_ClassementDouble) ? GetTexteType(m_Classement)
                                                      : GetTexteType(m_ClassementDouble));
    }
    if (individu && (champs & CHAMP_LICENCE)) Ajouter(texte, GetTexteType(m_Licence));
    if (champs & CHAMP_NAISSANCE) Ajouter(texte, m_Naissance.GetTexte());
    if ((champs & CHAMP_ANNEE) && m_Naissance.GetAnnee() != 0)
        Ajouter(texte, std::to_string(m_Naissance.GetAnnee()));
    if (champs & CHAMP_CATEGORIE)
        Ajouter(texte, m_Categorie.IsNul() ? std::string_view() : TexteType(m_Categorie->GetNom()));
    if (champs & CHAMP_CLUB) Ajouter(texte, m_Club);
    if (champs & CHAMP_NATIONALITE) {
        if (m_Nationalite.empty() && (m_Statut & STATUT_ETRANGER))
            Ajouter(texte, "E");
        else
            Ajouter(texte, m_Nationalite);
    }
    if (champs & CHAMP_TELEPHONE1) Ajouter(texte, m_Telephone1);
    if (champs & CHAMP_TELEPHONE2) {
        // Telephone 1 already ended with a blank, so "12" and "34" give "12 - 34".
        if (champs & CHAMP_TELEPHONE1) texte += "- ";
        Ajouter(texte, m_Telephone2);
    }
    if (champs & CHAMP_EMAIL) Ajouter(texte, m_Email);
    if (champs & CHAMP_COMMENTAIRE) Ajouter(texte, m_Commentaire);
    EnleverBlancsFinaux(texte);
}

// Failures are collected in resultat instead of returning at once, so one call reports them all.
bool CJoueur::Verifier(std::uint32_t mode, CDocVantrel& document, int index) const {
    bool resultat = true;
    const bool individu = !IsEquipe();
    if (mode & VERIFIER_AJOUT) {
        if (m_Nom.IsVide()) {
            if (individu) {
                document.AfficherMessageId(IDS_NOM_MANQUANT, -1, -1, -1, -1, POSITION_DOCUMENT);
                resultat = false;
            } else if (m_NbEquipiers == 0) {
                document.AfficherMessageId(IDS_NOM_EQUIPIERS_MANQUANTS, -1, -1, -1, -1,
                                           POSITION_DOCUMENT);
                resultat = false;
            }
        }
        if (individu && !IsVideType(m_Licence)) {
            const int j = document.ChercherJoueur(*this, nullptr);
            const CJoueur* existant = document.GetJoueur(j);
            // The licence is compared again on the player found, so a search result with another
            // licence or none is no duplicate.
            if (existant && !existant->m_Licence.IsNul() &&
                existant->m_Licence->IsEgal(m_Licence.GetObjet())) {
                document.AfficherMessageId(IDS_LICENCE_DOUBLE, j, -1, -1, -1, POSITION_DOCUMENT,
                                           GetTexteType(existant->m_Licence));
                resultat = false;
            }
        }
    }
    if (mode & VERIFIER_MODIFICATION) {
        // The player's new values: its new sex must fit the events it will
        // stand registered in.
        for (int e = 0; e < document.GetNbEpreuves(); ++e) {
            if (!IsInscrit(e)) continue;
            if (!document.GetEpreuve(e)->IsCompatible(m_Flags)) {
                document.AfficherMessageId(IDS_SEXE_INCOMPATIBLE, index, -1, -1, -1,
                                           POSITION_DOCUMENT);
                resultat = false;
            }
        }
    }
    if (!individu) {
        bool hommes = false;
        bool femmes = false;
        for (int i = 0; i < m_NbEquipiers; ++i) {
            const CJoueur* membre = document.GetJoueur(GetEquipier(i));
            if (!membre) continue;
            (membre->m_Flags == 0 ? hommes : femmes) = true;
        }
        const std::uint8_t sexe = GetSexe();
        // A men's team with a woman or a women's team with a man fails. A mixed team lacking
        // either sex, an empty one included, gets the message but does not make the check fail.
        const bool faux = (sexe == 0 && femmes) || (sexe == JOUEUR_FEMME && hommes);
        if (faux || (sexe == JOUEUR_MIXTE && !(hommes && femmes)))
            document.AfficherMessageId(IDS_EQUIPE_MAUVAIS_SEXE, index, -1, -1, -1,
                                       POSITION_DOCUMENT);
        if (faux) resultat = false;
    }
    if (mode & VERIFIER_SANS_REGLES) return resultat;
    // The rules work from index, and whatever they report leaves resultat unchanged.
    VerifierRegles(document, [&](IVerifRegles* verif, VtrDocument jeton, FonctionsHote* hote) {
        verif->VerifierJoueur(jeton, hote, static_cast<std::int16_t>(index));
    });
    return resultat;
}
