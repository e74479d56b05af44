// The player records: a tournament's players handed to plug-ins, and the
// players plug-ins add to its working copy.

#include "model/chaineformat.h"
#include "model/chaines.h"
#include "model/docvantrel.h"
#include "model/echangejoueur.h"
#include "model/echangerecords.h"
#include "model/typescourants.h"
#include "model/valeurstype.h"
#include "platform/sharedlibrary.h"
#include "plugin-sdk/ressources.h"
#include "shell/fenetrehote.h"
#include "shell/fonctionshoteimpl.h"
#include "shell/hote.h"
#include "shell/versiondll.h"

namespace vtr {
namespace {

constexpr std::uint32_t IDS_LICENCE_INVALIDE = 2001;
constexpr std::uint32_t IDS_CLASSEMENT_INVALIDE = 2119;

// Mixed is reported for teams only. A single player whose flags say mixed falls through to 'H', as
// does anyone not marked as a woman.
char LettreSexe(const CJoueur& j) {
    if (j.IsEquipe() && (j.m_Flags & JOUEUR_SEXE) == JOUEUR_MIXTE) return 'M';
    return (j.m_Flags & JOUEUR_SEXE) == JOUEUR_FEMME ? 'F' : 'H';
}

// The window's answer is already the row plus one, so it is passed on unchanged: the first row
// gives 1 and a hidden player 0. The value -1 means that no list is shown for this document.
std::int16_t LigneListe(VtrDocument jeton, int index) {
    CHote* hote = CHote::Courant();
    IFenetreHote* fenetre = hote ? hote->GetFenetre() : nullptr;
    if (fenetre)
        if (const std::optional<int> ligne = fenetre->GetLigneListe(jeton, index))
            return static_cast<std::int16_t>(*ligne);
    // Listed: no display model of the document hides anyone yet.
    return -1;
}

ValeursJoueur Valeurs(const CJoueur& j, int index, VtrDocument jeton) {
    ValeursJoueur v;
    v.index = static_cast<std::int16_t>(index);
    // A team has neither licence nor first name, so these fields keep their initial values.
    if (!j.IsEquipe()) {
        v.licence = std::string(GetTexteType(j.m_Licence));
        v.prenom = j.m_Prenom.GetTexte();
    }
    v.nom = j.m_Nom.GetTexte();
    v.adresse1 = j.m_Adresse1.GetTexte();
    v.adresse2 = j.m_Adresse2.GetTexte();
    v.codePostal = j.m_CodePostal.GetTexte();
    v.ville = j.m_Ville.GetTexte();
    v.telephone1 = j.m_Telephone1.GetTexte();
    v.telephone2 = j.m_Telephone2.GetTexte();
    v.naissance = j.m_Naissance.GetTexte();
    v.soldeCentimes = j.m_Solde.GetCentimes();
    v.classementSimple = std::string(GetTexteType(j.GetClassement()));
    v.classementDouble = std::string(GetTexteType(j.m_ClassementDouble));
    v.sexe = LettreSexe(j);
    v.club = j.m_Club.GetTexte();
    v.email = j.m_Email.GetTexte();
    v.epreuves = j.m_Inscriptions;
    v.equipe = j.IsEquipe();
    if (v.equipe)
        for (int m = 0; m < j.GetNbEquipiers(); ++m)
            v.equipiers.push_back(j.GetEquipier(m));
    v.ligneListe = LigneListe(jeton, index);
    v.commentaire = j.m_Commentaire;
    // Cash takes precedence over a cheque. With 1500 centimes in cash and 500 by cheque the letter
    // is 'E', and both amounts still reach the plug-in in their own fields below. With neither, it
    // is 0.
    v.paiement = j.m_Especes.GetCentimes() != 0 ? 'E' : j.m_Cheque.GetCentimes() != 0 ? 'C' : 0;
    v.nationalite = j.m_Nationalite;
    v.etranger = (j.m_Statut & STATUT_ETRANGER) != 0;
    v.assimile = (j.m_Statut & STATUT_ASSIMILE) != 0;
    v.licenceLongue = v.licence;
    v.classementSimpleLong = v.classementSimple;
    v.classementDoubleLong = v.classementDouble;
    v.especesCentimes = j.m_Especes.GetCentimes();
    v.chequeCentimes = j.m_Cheque.GetCentimes();
    return v;
}

// The invalid-licence text of the ranking type's library, else ours.
std::string TexteLicenceInvalide(IObjectFactory* types) {
    // Our own text serves when there is no host, when the type has no library, or when that
    // library yields an empty string.
    CHote* hote = CHote::Courant();
    if (SharedLibrary* b = hote ? hote->Types().GetInstanceType(types) : nullptr) {
        const std::string texte = VtrChargerChaine(b->function<PFN_VtrRessource>(kVtrRessourceName),
                                                   IDS_LICENCE_INVALIDE);
        if (!texte.empty()) return texte;
    }
    return Chaine(IDS_LICENCE_INVALIDE);
}

// The counterpart of LettreSexe for records coming in: 'M' counts for teams only, and a letter
// that is not recognised sets no bit, which reads back as 'H'.
std::uint8_t FlagsSexe(char sexe, bool equipe) {
    if (sexe == 'M' && equipe) return JOUEUR_MIXTE;
    return sexe == 'F' ? JOUEUR_FEMME : 0;
}

} // namespace

// The host functions resolve the token afresh on each call instead of keeping the pointer, so a
// tournament closed between two calls is noticed.
CDocVantrel* DocumentDuJeton(VtrDocument jeton) {
    CHote* hote = CHote::Courant();
    return hote ? hote->Jetons().Trouver(jeton) : nullptr;
}

std::int32_t VTR_CALL HoteGetJoueur(VtrDocument jeton, std::int32_t joueur, DllJoueur* rec) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d) return 0;
    const std::uint32_t version = GetVersionDllCourante();
    int index = VtrArgument16(joueur);
    if (IndicesAnciens(version))
        index = ConvertirIndexAncien(index, d->GetNbJoueurs(),
                                     [&](int i) { return d->GetJoueur(i)->IsEquipe(); });
    // From here on the index is the document's own, after any conversion; Valeurs needs it in that
    // form to ask the window for the player's row.
    const CJoueur* j = d->GetJoueur(index);
    if (!j) return 0;
    if (!rec) return 1;
    return RemplirJoueur(rec, Valeurs(*j, index, jeton), version) ? 1 : 0;
}

std::int32_t VTR_CALL HoteAjouterJoueur(VtrDocument jeton, const DllJoueur* rec) {
    CDocVantrel* d = DocumentDuJeton(jeton);
    if (!d || !rec) return 0;
    // The record is read before a working copy is made, so a refused one leaves the tournament
    // without a copy it did not have.
    const std::optional<JoueurLu> lu = LireJoueur(rec, GetVersionDllCourante());
    if (!lu) return 0;
    // This copy starts out without the tournament's players, unlike the full one HoteSetBoite
    // makes. If a copy of either kind exists already, the player is added to it.
    if (!d->m_Copie) {
        d->m_Copie = std::make_unique<CDocVantrel>(d->GetTypes(), d->GetIdentifiant());
        d->m_Copie->m_Genre = COPIE_JOUEURS;
    }
    CDocVantrel& copie = *d->m_Copie;
    if (d->GetNbJoueurs() + copie.GetNbJoueurs() >= CDocVantrel::NB_JOUEURS_MAX) return 0;

    CJoueur j(copie.GetTypes(), lu->equipe);
    j.m_Flags = static_cast<std::uint8_t>(FlagsSexe(lu->sexe, lu->equipe) |
                                          (lu->equipe ? JOUEUR_EQUIPE : 0));
    j.m_Nom = lu->nom;
    j.m_Adresse1 = lu->adresse1;
    j.m_Adresse2 = lu->adresse2;
    j.m_CodePostal = lu->codePostal;
    j.m_Ville = lu->ville;
    j.m_Telephone1 = lu->telephone1;
    j.m_Telephone2 = lu->telephone2;
    j.m_Club = lu->club;
    j.m_Email = lu->email;
    j.m_Commentaire = lu->commentaire;
    j.m_Nationalite = lu->nationalite;
    j.m_Statut = (lu->etranger ? STATUT_ETRANGER : 0) | (lu->assimile ? STATUT_ASSIMILE : 0);
    j.m_Solde.SetCentimes(lu->soldeCentimes);
    j.m_Especes.SetCentimes(lu->especesCentimes);
    j.m_Cheque.SetCentimes(lu->chequeCentimes);
    // The birth date must be set before the block below, which derives the age category from it.
    j.m_Naissance.SetTexte(lu->naissance);
    {
        // Ages count at the start of the tournament the player joins, as
        // they will when its file is read again.
        const CContexteTypes contexte(copie.GetTypes(), d->m_Infos.m_Debut.GetValeur());
        j.m_Categorie.SetNaissance(j.m_Naissance, 0);
    }
    const std::uint8_t sexe = j.m_Flags & JOUEUR_SEXE;
    bool licenceInvalide = false;
    bool classementInvalide = false;
    if (!lu->equipe) {
        j.m_Prenom = lu->prenom;
        // An empty licence is simply not given and raises no message. Text that leaves the licence
        // empty after SetTexte was not understood; the player is still added, and the message
        // follows at the end.
        if (!j.m_Licence.IsNul() && !lu->licence.empty()) {
            j.m_Licence->SetTexte(lu->licence.c_str(), 0);
            licenceInvalide = j.m_Licence->IsVide() != 0;
        }
    }
    if (!j.m_Classement.IsNul() && !lu->classementSimple.empty()) {
        j.m_Classement->SetTexte(lu->classementSimple.c_str(), sexe);
        // A ranking that was not understood is noted for single players only; a team's is left
        // without a message.
        classementInvalide = !lu->equipe && j.m_Classement->IsVide() != 0;
    }
    if (!j.m_ClassementDouble.IsNul() && !lu->classementDouble.empty())
        j.m_ClassementDouble->SetTexte(lu->classementDouble.c_str(), sexe);

    // Members are players of the tournament; the team names their copies.
    if (lu->equipe) {
        // Member numbers refer to the tournament, but the team must hold numbers within the copy,
        // so each member is copied first and the new number k is recorded. With 3 players in the
        // copy, two members are placed at 3 and 4, and the team after them at 5.
        for (const std::int16_t membre : lu->equipiers) {
            const CJoueur* m = d->GetJoueur(membre);
            if (!m) return 0;
            const int k = copie.AjouterJoueur(copie.GetNbJoueurs(), *m, d, true);
            if (k < 0) return 0;
            if (j.AjouterEquipier(j.GetNbEquipiers(), static_cast<std::int16_t>(k), true) < 0)
                return 0;
        }
    }
    const int index = copie.AjouterJoueur(copie.GetNbJoueurs(), j, &copie, true);
    if (index < 0) return 0;
    // Registrations name the tournament's events, which the copy lacks.
    CJoueur& ajoute = *copie.GetJoueur(index);
    // Bit e stands for event e. A value of 5 asks for events 0 and 2; if event 2 does not accept
    // the player's flags, only bit 0 is set, without a message. The loop stops at the number of
    // events the registration bits can hold.
    for (int e = 0; e < d->GetNbEpreuves() && e < CJoueur::NB_EPREUVES_INSCRIPTION; ++e)
        if ((lu->epreuves >> e & 1) != 0 && d->GetEpreuve(e)->IsCompatible(ajoute.m_Flags))
            ajoute.m_Inscriptions |= 1u << e;

    // Messages wait until the player is in the copy because they refer to its index there. They
    // are warnings: the function still answers 1.
    if (licenceInvalide)
        copie.AfficherMessage(TexteLicenceInvalide(copie.GetTypes()), index, -1, -1, -1,
                              POSITION_DOCUMENT);
    if (classementInvalide)
        copie.AfficherMessageId(IDS_CLASSEMENT_INVALIDE, index, -1, -1, -1, POSITION_DOCUMENT,
                                lu->classementSimple);
    return 1;
}

} // namespace vtr
