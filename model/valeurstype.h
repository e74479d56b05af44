#pragma once
// Questions asked of a ranking-type object wrapper that may hold no object
// (a tournament without a ranking type): such a value is empty and has no
// text.

#include <string_view>

// Texts answered by plug-ins may be null.
inline std::string_view TexteType(const char* texte) {
    return texte ? texte : "";
}

template <class W> bool IsVideType(const W& valeur) {
    return valeur.IsNul() || valeur->IsVide();
}

template <class W> std::string_view GetTexteType(const W& valeur) {
    return valeur.IsNul() ? std::string_view() : TexteType(valeur->GetTexte());
}

template <class W> void EffacerType(W& valeur) {
    if (!valeur.IsNul()) valeur->Effacer();
}
