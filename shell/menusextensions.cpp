/*
 * Turns a plug-in's menu record into an item of the window and a stored element that is found
 * again by its command number. The record's size field is read first, since it decides whether the
 * rest may be read. Elements are only appended, so a command number minus the first one stays a
 * valid index.
 */
#include "shell/menusextensions.h"

#include <cstring>

#include "shell/fenetrehote.h"

namespace vtr {
namespace {

template <class T> T copie(const unsigned char* octets, std::size_t offset) {
    // Copying the bytes puts no alignment requirement on the record.
    T valeur;
    std::memcpy(&valeur, octets + offset, sizeof valeur);
    return valeur;
}

} // namespace

std::string LireTexteExtension(const char* texte, std::size_t longueurMax) {
    if (!texte) return {};
    return std::string(texte, ::strnlen(texte, longueurMax));
}

std::int32_t CMenusExtensions::Ajouter(const DllMenu* item, IFenetreHote* fenetre,
                                       std::uint32_t versionDll) {
    if (!item || !fenetre) return 0;
    // Field by field: a short item may not hold the later ones.
    const auto* octets = reinterpret_cast<const unsigned char*>(item);
    const auto taille = copie<std::uint16_t>(octets, offsetof(DllMenu, taille));
    if (taille < kTailleMinDllMenu) return 0;
    const auto position = copie<std::int16_t>(octets, offsetof(DllMenu, position));
    const auto* texte = copie<const char*>(octets, offsetof(DllMenu, texte));
    // An item without text is added with command 0 and not stored, so it uses up none of the
    // numbers.
    if (!texte) return fenetre->AjouterMenu(position, nullptr, 0) ? 1 : 0;

    ElementMenu e;
    e.fonction = copie<PFN_FonctionMenu>(octets, offsetof(DllMenu, commande));
    // An item without command could only crash the program when chosen.
    if (!e.fonction || m_Elements.size() >= kNbElementsMax) return 0;
    // The third stored item gets 4502.
    e.commande = static_cast<std::uint16_t>(kPremiereCommande + m_Elements.size());
    e.position = position;
    e.texte = LireTexteExtension(texte, kLongueurTexteMax);
    e.active = copie<PFN_FonctionMenuActive>(octets, offsetof(DllMenu, active));
    e.versionDll = versionDll;
    e.valeur = copie<std::uint16_t>(octets, offsetof(DllMenu, valeur));
    // The help text is read only when the record declares the full size.
    if (taille >= kTailleDllMenu)
        e.aide = LireTexteExtension(copie<const char*>(octets, offsetof(DllMenu, aide)),
                                    kLongueurTexteMax);
    // Storing comes after the window has accepted the item, so a refusal leaves its number for the
    // next one.
    if (!fenetre->AjouterMenu(position, &e.texte, e.commande)) return 0;
    m_Elements.push_back(std::move(e));
    return 1;
}

const ElementMenu* CMenusExtensions::Get(std::uint32_t commande) const {
    // The lower bound is tested first because the unsigned subtraction would wrap below it.
    if (commande < kPremiereCommande || commande - kPremiereCommande >= m_Elements.size())
        return nullptr;
    return &m_Elements[commande - kPremiereCommande];
}

} // namespace vtr
