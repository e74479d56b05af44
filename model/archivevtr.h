#pragma once
// The tournament file's forms over a byte archive: little-endian integers,
// the framework's strings, and object records with their class names and
// the running index of classes and objects. One CArchiveVtr serves one
// whole write or read, since the class indices run across the stream.
//
// Nothing a reader is handed is trusted: every length is met by the bytes
// that actually arrive (a string grows as they come), and a record that
// names an unknown class, another schema or an object by reference is
// refused.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/archive.h"

class CDocVantrel;
class CJoueur;

class CArchiveVtr : public CArchive {
public:
    // The classes a tournament file holds, schema 1 each.
    static constexpr std::string_view CLASSE_JOUEUR = "CJoueur";
    static constexpr std::string_view CLASSE_EPREUVE = "CEpreuve";
    static constexpr std::string_view CLASSE_TABLEAU = "CTableau";
    static constexpr std::string_view CLASSE_BOITE = "CBoite";
    static constexpr std::uint16_t SCHEMA = 1;
    static constexpr std::size_t LONGUEUR_NOM_CLASSE_MAX = 63;

    // The document the records belong to (its event flags and planning
    // days); null for a record read or written alone.
    CArchiveVtr(CArchive& flux, CDocVantrel* document);

    bool IsLoading() const override { return m_flux.IsLoading(); }
    std::size_t Read(void* buffer, std::size_t n) override { return m_flux.Read(buffer, n); }
    void Write(const void* buffer, std::size_t n) override { m_flux.Write(buffer, n); }

    CDocVantrel* GetDocument() const { return m_pDocument; }

    std::uint8_t LireOctet();
    std::uint16_t LireMot();
    std::int16_t LireMotSigne() { return static_cast<std::int16_t>(LireMot()); }
    std::uint32_t LireDouble();
    void Sauter(std::size_t n);
    void EcrireOctet(std::uint8_t v);
    void EcrireMot(std::uint16_t v);
    void EcrireMotSigne(std::int16_t v) { EcrireMot(static_cast<std::uint16_t>(v)); }
    void EcrireDouble(std::uint32_t v);

    // Strings: a BYTE length below 255, else 0xFF and a WORD below 0xFFFE,
    // else 0xFF, 0xFFFF and a DWORD. On reading, 0xFF then 0xFFFE announces
    // 16-bit characters (length again in the three forms), made
    // Windows-1252.
    std::string LireChaine();
    void EcrireChaine(std::string_view texte);

    // Object records. The tag and, for a class not met yet, its
    // description; refused unless the class is the one expected.
    void LireEnteteObjet(std::string_view classe);
    void EcrireEnteteObjet(std::string_view classe);

    template <class T> std::unique_ptr<T> LireObjet(std::string_view classe) {
        LireEnteteObjet(classe);
        auto objet = std::make_unique<T>();
        objet->Serialize(*this);
        return objet;
    }
    template <class T> void EcrireObjet(T& objet, std::string_view classe) {
        EcrireEnteteObjet(classe);
        objet.Serialize(*this);
    }

    // Players whose age category is to be computed once the tournament's
    // dates are known (a document reading); without a document a player
    // computes its own at once.
    std::vector<CJoueur*> m_CategoriesAttendues;
    // The planning days of the document being written, counted once for
    // all its players; -1 until then.
    int m_NbJoursPlanning = -1;

private:
    void NouvelIndex();
    std::uint32_t LireLongueurChaine(bool& large);

    CArchive& m_flux;
    CDocVantrel* m_pDocument;
    // Index 0 is the null object; classes and objects count from 1.
    std::uint32_t m_NbIndex = 1;
    struct Classe {
        std::uint32_t index;
        std::string nom;
    };
    std::vector<Classe> m_Classes;
};

// Raises the archive error of that cause.
[[noreturn]] void ErreurArchive(CArchiveException::Cause cause, const std::string& quoi);
