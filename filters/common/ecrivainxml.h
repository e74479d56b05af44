#pragma once
// A forward-only, indenting XML writer: the caller opens and closes
// elements, adds attributes to the element just opened and writes one-line
// elements of escaped text. Files declare ISO-8859-1, as the peers that read
// them expect; texts are the program's Windows-1252 bytes, so the bytes
// 0x80-0x9F (which ISO-8859-1 gives to control characters) are written as
// numeric references to the characters 1252 puts there.
//
// The file is written beside its target and takes the target's place only
// when everything was written: a failed export leaves no half file, and an
// older file of that name stays as it was. Once a write has failed every
// later operation does nothing, so a caller tests once, at the end.
//
// Line ends are carriage return and line feed, as the Windows peers wrote
// and read them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace vtr {
class AtomicWriter;
}

// Appends the text escaped for XML element content or attribute values: the
// five special characters as entities, tab, line feed and carriage return
// and the bytes 0x80-0x9F as numeric references (the first three so that
// no parser folds them); the other control bytes, which XML 1.0 cannot
// carry at all, are left out.
void EcrireTexteXml(std::string& sortie, std::string_view texte);
std::string EchapperTexteXml(std::string_view texte);

class CEcrivainXml {
public:
    // Creates the file's temporary beside path. IsOuvert() tells whether
    // that worked; if not, every operation does nothing.
    explicit CEcrivainXml(const std::string& chemin);
    // Closes (commits) the file if still open.
    virtual ~CEcrivainXml();
    CEcrivainXml(const CEcrivainXml&) = delete;
    CEcrivainXml& operator=(const CEcrivainXml&) = delete;

    bool IsOuvert() const;
    // A write failed: nothing more is written and Fermer() fails.
    bool IsEchec() const { return m_Echec; }
    int GetProfondeur() const { return static_cast<int>(m_Profondeur); }

    // <?xml version="1.0" encoding="ISO-8859-1"?>, with no line end.
    void EcrirePrologue();
    // A line end, two blanks per open element, then <nom>.
    void OuvrirElement(std::string_view nom);
    // Adds nom="valeur" (escaped) to the tag just opened; does nothing when
    // the last thing written was not a start tag or an attribute.
    void AjouterAttribut(std::string_view nom, std::string_view valeur);
    // The value as a signed 16-bit number (40000 gives -25536).
    void AjouterAttributEntier(std::string_view nom, std::int32_t valeur);
    void AjouterAttributLong(std::string_view nom, std::int32_t valeur);
    // The one character; the zero character gives an empty value.
    void AjouterAttributCar(std::string_view nom, char valeur);
    // A line end, the indentation, <nom>text</nom>; the depth stays.
    void EcrireElement(std::string_view nom, std::string_view texte);
    void EcrireElementEntier(std::string_view nom, std::int32_t valeur);
    void EcrireElementLong(std::string_view nom, std::int32_t valeur);
    // The zero character gives an empty element.
    void EcrireElementCar(std::string_view nom, char valeur);
    // An amount in currency units: empty for 0, else cents with two
    // decimals ("12.50", "-2.50"), truncated toward zero unless more than
    // half a cent remains.
    void EcrireElementMontant(std::string_view nom, float montant);
    // Closes the innermost open element; false when none is open, the file
    // is not open or a write failed.
    bool FermerElement();
    void FermerTout();
    // Writes the final line end and puts the file in its target's place.
    // True only when the whole file was written and is in place; false
    // when it could not be created, a write failed (the partial file is
    // removed, an older file of that name kept) or it was closed already.
    bool Fermer();

    // The text of an amount as EcrireElementMontant writes it.
    static std::string FormaterMontant(float montant);

private:
    void Ecrire(std::string_view texte);
    void NouvelleLigne(std::int32_t profondeur);
    void Vider();

    std::unique_ptr<vtr::AtomicWriter> m_Fichier;
    // The names of the open elements, outermost first.
    std::string m_Ouverts;
    std::int16_t m_Profondeur = 0;
    // Bytes not yet handed to the file; a start tag stays here until the
    // next element, so that attributes can still be added to it.
    std::string m_Tampon;
    bool m_Echec = false;
    bool m_BaliseOuverte = false;
};
