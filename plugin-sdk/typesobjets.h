#pragma once
// The binary contract between the ranking-type plug-ins and their callers.
// Interfaces are abstract classes whose pure virtual operations stand in the
// exact slot order of the contract: no data, no destructor, no overloads.
// Nothing here throws; texts are Windows-1252 and belong to the plug-in.

#include <cstdint>

#include "plugin-sdk/vtrcall.h"

using VTR_RESULT = std::int32_t;
using VTR_BOOL = std::int32_t;

constexpr VTR_RESULT VTR_S_OK = 0;
constexpr VTR_RESULT VTR_E_OUTOFMEMORY = 2;
constexpr VTR_RESULT VTR_E_NOTIMPL = static_cast<VTR_RESULT>(0x80004001u);
constexpr VTR_RESULT VTR_E_NOINTERFACE = static_cast<VTR_RESULT>(0x80004002u);

// Type identifiers handed to IObjectFactory::CreerObjet.
constexpr std::uint16_t TYPE_LICENCE = 0xEC01;
constexpr std::uint16_t TYPE_CLASSEMENT = 0xEC02;
constexpr std::uint16_t TYPE_CATEGORIE = 0xEC03;
constexpr std::uint16_t TYPE_SCORE = 0xEC05;
constexpr std::uint16_t TYPE_FORMAT_MATCH = 0xEC06;
constexpr std::uint16_t TYPE_LIGUE = 0xEC07;
constexpr std::uint16_t TYPE_POINTS_POULE = 0xEC08;
constexpr std::uint16_t TYPE_VERIF_REGLES = 0xEC09;
constexpr std::uint16_t TYPE_DONNEES = 0xEC0A;
constexpr std::uint16_t TYPE_CATEGORIE_BIS = 0xEC0B;

// Sex bytes.
constexpr std::uint8_t SEXE_HOMME = 0;
constexpr std::uint8_t SEXE_FEMME = 1;

// A tournament as plug-ins see it: an opaque token checked by every host
// function (index and generation).
using VtrDocument = std::uint32_t;
struct FonctionsHote;

// Slots 0 to 2 of every interface.
class IVtrUnknown {
public:
    virtual VTR_RESULT VTR_CALL QueryInterface(const void* iid, void** out) = 0;
    virtual std::uint32_t VTR_CALL AddRef() = 0;
    virtual std::uint32_t VTR_CALL Release() = 0;
};

// Implemented by the callers: the tournament file handed to every Serialize.
class IArchive : public IVtrUnknown {
public:
    virtual std::uint32_t VTR_CALL Read(void* buffer, std::uint32_t length) = 0;
    virtual void VTR_CALL Write(const void* buffer, std::uint32_t length) = 0;
    virtual VTR_BOOL VTR_CALL IsLoading() = 0;
    virtual VTR_BOOL VTR_CALL IsStoring() = 0;
};

// Implemented by the callers: a date handed to ICategorie::SetDates. Slot 11
// belongs to each caller (the main program's Copier, the extensions'
// SetAujourdhui) and is declared by their derived classes.
class IDate : public IVtrUnknown {
public:
    virtual void VTR_CALL SetTexte(const char* text) = 0;
    virtual void VTR_CALL SetJourMoisAnnee(std::int32_t day, std::int32_t month,
                                           std::int32_t year) = 0;
    virtual void VTR_CALL Effacer() = 0;
    virtual std::int32_t VTR_CALL GetJour() = 0;
    virtual std::int32_t VTR_CALL GetMois() = 0;
    virtual std::int32_t VTR_CALL GetAnnee() = 0;
    virtual const char* VTR_CALL GetTexte() = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
};

// Second table of the enumerable objects, in the word right after the first.
// Suivant and Atteindre answer the object's main interface pointer, or null.
class IEnumType {
public:
    virtual void* VTR_CALL Premier() = 0;
    virtual void* VTR_CALL Suivant() = 0;
    virtual void* VTR_CALL Atteindre(std::int16_t n) = 0;
};

class ILicence : public IVtrUnknown {
public:
    virtual ILicence* VTR_CALL SetTexte(const char* text, std::int32_t reserved) = 0;
    virtual ILicence* VTR_CALL Copier(ILicence* other) = 0;
    virtual ILicence* VTR_CALL Effacer() = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual const char* VTR_CALL GetTexte() = 0;
    virtual VTR_BOOL VTR_CALL IsEgal(ILicence* other) = 0;
    virtual std::int32_t VTR_CALL Comparer(ILicence* other) = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
};

class IClassement : public IVtrUnknown {
public:
    virtual IClassement* VTR_CALL SetMoyenne(IClassement** members, std::uint8_t count) = 0;
    virtual IClassement* VTR_CALL SetValeur(std::int16_t value, std::uint8_t sex) = 0;
    virtual IClassement* VTR_CALL SetTexte(const char* name, std::uint8_t sex) = 0;
    virtual IClassement* VTR_CALL Copier(IClassement* other) = 0;
    virtual IClassement* VTR_CALL Effacer() = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual IClassement* VTR_CALL Monter() = 0;
    virtual IClassement* VTR_CALL Descendre() = 0;
    virtual const char* VTR_CALL GetTexte() = 0;
    virtual const char* VTR_CALL GetSerie() = 0;
    virtual VTR_BOOL VTR_CALL IsEgal(IClassement* other) = 0;
    virtual std::int32_t VTR_CALL Comparer(IClassement* other) = 0;
    virtual VTR_BOOL VTR_CALL IsSuperieur(IClassement* other) = 0;
    virtual VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* other) = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
    virtual VTR_BOOL VTR_CALL IsNonClasse() = 0;
    virtual std::int32_t VTR_CALL GetValeur() = 0;
    virtual std::int32_t VTR_CALL GetSexe() = 0;
};

class ICategorie : public IVtrUnknown {
public:
    virtual ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t sex) = 0;
    virtual ICategorie* VTR_CALL SetDates(IDate* birth, IDate* reference, std::uint8_t sex) = 0;
    virtual ICategorie* VTR_CALL Copier(ICategorie* other) = 0;
    virtual ICategorie* VTR_CALL Effacer() = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual const char* VTR_CALL GetLibelle() = 0;
    virtual const char* VTR_CALL GetNom() = 0;
    virtual VTR_BOOL VTR_CALL IsEgal(ICategorie* other) = 0;
    virtual std::int32_t VTR_CALL Comparer(ICategorie* other) = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
    virtual VTR_BOOL VTR_CALL IsAdmis(ICategorie* player) = 0;
    virtual std::int32_t VTR_CALL GetCode() = 0;
    virtual std::int32_t VTR_CALL GetSexe() = 0;
    virtual std::int32_t VTR_CALL GetAgeMin() = 0;
    virtual std::int32_t VTR_CALL GetAgeMax() = 0;
    virtual ICategorie* VTR_CALL SetNom(const char* name, std::uint8_t sex) = 0;
};

class IFormatMatch;

// Slots 15 to 17 carry a team flag that only the table-tennis types read.
class IScore : public IVtrUnknown {
public:
    virtual VTR_BOOL VTR_CALL SetTexte(const char* text, VTR_BOOL walkover, VTR_BOOL retired,
                                       VTR_BOOL winnerDefaulted) = 0;
    virtual IScore* VTR_CALL Copier(IScore* other) = 0;
    virtual IScore* VTR_CALL Effacer() = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual const char* VTR_CALL GetTexte() = 0;
    virtual const char* VTR_CALL GetSets() = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
    virtual VTR_BOOL VTR_CALL IsValide() = 0;
    virtual VTR_BOOL VTR_CALL IsWO() = 0;
    virtual VTR_BOOL VTR_CALL IsAbandon() = 0;
    virtual VTR_BOOL VTR_CALL IsVainqueurDefaillant() = 0;
    virtual std::int32_t VTR_CALL GetDernierSet() = 0;
    virtual std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL winner, IFormatMatch* format,
                                                    VTR_BOOL team) = 0;
    virtual std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL winner, IFormatMatch* format,
                                                    VTR_BOOL team) = 0;
    virtual std::int32_t VTR_CALL GetPoints(VTR_BOOL winner, IFormatMatch* format,
                                            VTR_BOOL team) = 0;
};

class IFormatMatch : public IVtrUnknown {
public:
    virtual IFormatMatch* VTR_CALL SetCle(std::uint8_t key) = 0;
    virtual IFormatMatch* VTR_CALL Copier(IFormatMatch* other) = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual const char* VTR_CALL GetNom() = 0;
    virtual std::int32_t VTR_CALL GetCle() = 0;
};

class ILigue : public IVtrUnknown {
public:
    virtual ILigue* VTR_CALL SetNumero(std::int16_t number) = 0;
    virtual ILigue* VTR_CALL Copier(ILigue* other) = 0;
    virtual ILigue* VTR_CALL Effacer() = 0;
    virtual const char* VTR_CALL GetNom() = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
    virtual std::int32_t VTR_CALL GetNumero() = 0;
};

class IPointsPoule : public IVtrUnknown {
public:
    virtual VTR_BOOL VTR_CALL AjouterMatch(std::int16_t sign, IScore* score,
                                           IFormatMatch* format) = 0;
    virtual IPointsPoule* VTR_CALL Copier(IPointsPoule* other) = 0;
    virtual IPointsPoule* VTR_CALL Effacer() = 0;
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
    virtual const char* VTR_CALL GetTitreColonne(std::int16_t column) = 0;
    virtual const char* VTR_CALL GetTexteColonne(std::int16_t column) = 0;
    virtual std::int32_t VTR_CALL GetCleTri() = 0;
    virtual VTR_BOOL VTR_CALL IsVide() = 0;
};

// Each answers 0 when nothing was found, -1 when a fault was reported.
class IVerifRegles : public IVtrUnknown {
public:
    virtual std::int32_t VTR_CALL VerifierJoueur(VtrDocument document, FonctionsHote* host,
                                                 std::int16_t player) = 0;
    virtual std::int32_t VTR_CALL VerifierTableau(VtrDocument document, FonctionsHote* host,
                                                  std::int16_t event, std::int16_t draw) = 0;
    virtual std::int32_t VTR_CALL VerifierPlanning(VtrDocument document, FonctionsHote* host,
                                                   std::int16_t day) = 0;
};

class IDonneesType : public IVtrUnknown {
public:
    virtual void VTR_CALL Serialize(IArchive* archive) = 0;
};

class IObjectFactory : public IVtrUnknown {
public:
    virtual VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) = 0;
    virtual VTR_RESULT VTR_CALL SetVersion(std::uint8_t version) = 0;
};

// The one entry point of a ranking-type library.
using PFN_GetObjectFactory = VTR_RESULT(VTR_CALL*)(IObjectFactory** out);
constexpr const char* kGetObjectFactoryName = "GetObjectFactory";

// The enumeration table of an enumerable object: the word after the first.
inline IEnumType* VtrEnumOf(void* object) {
    return reinterpret_cast<IEnumType*>(static_cast<void**>(object) + 1);
}
