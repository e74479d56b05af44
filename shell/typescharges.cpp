/*
 * Finds the factory that serves a ranking type, first among the filled slots, then by loading the
 * library that the extensions list declares for it. A filled slot owns one reference to its
 * factory, each successful request hands out another, and the current type holds one of its own.
 * The slots fill from the front and are emptied only all together, which the searches rely on.
 */
#include "shell/typescharges.h"

#include <cstring>

#include "platform/sharedlibrary.h"
#include "platform/versionnote.h"
#include "shell/bibliotheques.h"
#include "shell/extensions.h"

namespace vtr {

CTypesCharges::CTypesCharges(CBibliotheques& bibliotheques, const CListesExtensions& listes,
                             std::string dossier)
    : m_Bibliotheques(bibliotheques), m_Listes(listes), m_Dossier(std::move(dossier)) {}

IObjectFactory* CTypesCharges::Reutiliser(const char* nom, std::uint8_t version,
                                          std::uint8_t* declaree) {
    for (EmplacementType& e : m_Emplacements) {
        // No slot is emptied alone, so the first empty one ends the filled ones.
        if (!e.types) break;
        // SetVersion comes last, so a factory is asked to switch version only once its name and
        // declared version fit.
        if (e.nom == nom && e.versionDeclaree >= version && e.types->SetVersion(version) == 0) {
            if (declaree) *declaree = e.versionServie;
            e.types->AddRef();
            return e.types;
        }
    }
    return nullptr;
}

bool CTypesCharges::Sert(const std::string& bibliotheque) const {
    for (const EmplacementType& e : m_Emplacements)
        if (e.bibliotheque && e.bibliotheque->path() == m_Dossier + "/" + bibliotheque) return true;
    return false;
}

IObjectFactory* CTypesCharges::ChargerType(const char* nom, std::uint8_t version,
                                           std::uint8_t* declaree) {
    m_Erreur.clear();
    if (!nom) return nullptr;
    if (IObjectFactory* types = Reutiliser(nom, version, declaree)) return types;

    EmplacementType* libre = nullptr;
    for (EmplacementType& e : m_Emplacements)
        if (!e.types) {
            libre = &e;
            break;
        }
    if (!libre) return nullptr;

    // A library a slot holds already refused this version: loading it again
    // would only take a second slot for the same refusal.
    const EntreeType* entree = nullptr;
    // The first entry that is recent enough wins: a request for version 2 passes over an entry of
    // version 1 and takes one of version 3.
    for (const EntreeType& t : m_Listes.GetTypes())
        if (t.nom == nom && t.version >= version) {
            entree = &t;
            break;
        }
    if (!entree || Sert(entree->bibliotheque)) return nullptr;
    // Written before the load, so *declaree may have changed even when the answer is null.
    if (declaree) *declaree = entree->version;

    const std::string chemin = m_Dossier + "/" + entree->bibliotheque;
    libre->bibliotheque = m_Bibliotheques.ChargerDll(chemin, &m_Erreur);
    if (!libre->bibliotheque) return nullptr;
    const auto obtenir = libre->bibliotheque->function<PFN_GetObjectFactory>(kGetObjectFactoryName);
    IObjectFactory* types = nullptr;
    const VTR_RESULT resultat = obtenir ? obtenir(&types) : VTR_E_NOTIMPL;
    // Without the entry point the reason comes from the library's message; with it, from the fixed
    // text after the path.
    if (!obtenir || resultat != VTR_S_OK || !types) {
        m_Erreur = obtenir ? chemin + " : GetObjectFactory ne donne pas de fabrique"
                           : libre->bibliotheque->message();
        // A factory handed over along with an error code is released too, and before the library
        // that holds its code is let go.
        if (types) types->Release();
        m_Bibliotheques.LibererDll(libre->bibliotheque);
        libre->bibliotheque = nullptr;
        return nullptr;
    }
    libre->types = types;
    libre->nom = nom;
    libre->versionDeclaree = entree->version;
    libre->versionServie = entree->version;
    libre->versionDll = readVersionNote(chemin).versionWord();
    // The slot keeps a factory that refuses: a later request with a
    // version it accepts reuses it.
    if (types->SetVersion(version) != 0) return nullptr;
    // The reference from GetObjectFactory belongs to the slot; this second one is the caller's.
    types->AddRef();
    return types;
}

const EmplacementType* CTypesCharges::GetEmplacement(IObjectFactory* types) const {
    if (!types) return nullptr;
    for (const EmplacementType& e : m_Emplacements)
        if (e.types == types) return &e;
    return nullptr;
}

SharedLibrary* CTypesCharges::GetInstanceType(IObjectFactory* types) const {
    const EmplacementType* e = GetEmplacement(types);
    return e ? e->bibliotheque : nullptr;
}

bool CTypesCharges::ChargerTypesCourants(const std::string& nom, std::uint8_t version) {
    // Dropping the current reference does not end the factory, since its slot still holds one and
    // Reutiliser can find it again.
    if (m_Courant) {
        m_Courant->Release();
        m_Courant = nullptr;
    }
    std::uint8_t declaree = 0;
    m_Courant = ChargerType(nom.c_str(), version, &declaree);
    // The second attempt asks for the first declared type at its own version; it also clears the
    // error text left by the first attempt.
    if (!m_Courant && !m_Listes.GetTypes().empty()) {
        const EntreeType premier = m_Listes.GetTypes().front();
        m_Courant = ChargerType(premier.nom.c_str(), premier.version, &declaree);
    }
    return m_Courant != nullptr;
}

void CTypesCharges::Liberer() {
    if (m_Courant) {
        m_Courant->Release();
        m_Courant = nullptr;
    }
    // Resetting each slot leaves nothing to release twice when the destructor calls this again.
    for (EmplacementType& e : m_Emplacements) {
        if (e.types) e.types->Release();
        e = EmplacementType{};
    }
}

} // namespace vtr
