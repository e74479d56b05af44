#pragma once
// Tournament files made by hand from the format's tables, record by
// record, with the object tags counted as the archive counts them. The
// type objects are the test type's: licence 4 bytes, ranking 2 (value,
// sex), category 1, score 6.

#include <map>
#include <string>

#include "tests/fichier/octets.h"

class FichierMain : public OctetsDe<FichierMain> {
public:
    // The tag of the next object of a class: its description the first
    // time, then its index.
    FichierMain& objet(const std::string& nom) {
        const auto it = m_classes.find(nom);
        if (it == m_classes.end()) {
            nouvelleClasse(nom);
            m_classes[nom] = m_index++;
        } else {
            classe(it->second);
        }
        ++m_index;
        return *this;
    }
    FichierMain& joueur() { return objet("CJoueur"); }
    FichierMain& epreuve() { return objet("CEpreuve"); }
    FichierMain& tableau() { return objet("CTableau"); }
    FichierMain& boite() { return objet("CBoite"); }

    // Type objects of the test type.
    FichierMain& licence(std::uint32_t n) { return d(n); }
    FichierMain& classement(std::uint8_t valeur, std::uint8_t sexe = 0) {
        return b(valeur).b(sexe);
    }
    FichierMain& categorie(std::uint8_t code) { return b(code); }
    // One set a/b won.
    FichierMain& score(std::uint8_t a, std::uint8_t c) { return b(0).b(1).b(a).b(c).b(0).b(0); }
    FichierMain& scoreVide() { return b(0).b(0).b(0).b(0).b(0).b(0); }

private:
    std::map<std::string, std::uint16_t> m_classes;
    std::uint16_t m_index = 1;
};

// A document of version 13 throughout (players 10, event 9, draws 10,
// boxes 4) of the test type: three players of which a team, one event with
// a knock-out draw and a group, two courts over three days.
FichierMain FichierV13();
