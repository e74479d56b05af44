#pragma once
// A forward scanner of the XML files the programs receive (the update
// manifest, the companion program's planning file). Not a parser: it finds
// the next tag of a name, keeps that tag's attributes as raw text, and reads
// an element's text up to the next closing tag. Callers read elements in
// file order.

#include <cstdio>
#include <string>

class CLecteurXml {
public:
    // Longest line piece, attribute text and element text kept; longer ones
    // are cut.
    static constexpr int kTailleTexte = 254;
    // Marker of a missing value for the numeric getters.
    static constexpr long kAbsent = 32767;

    explicit CLecteurXml(const char* chemin);
    virtual ~CLecteurXml();
    CLecteurXml(const CLecteurXml&) = delete;
    CLecteurXml& operator=(const CLecteurXml&) = delete;

    int IsValide() const { return m_Fichier && m_Valide; }
    int Fermer();

    // 1 when a tag starting with "<" + name is found after the position;
    // the position then stands after its ">". A failed search leaves the
    // position where it was and no attributes.
    int ChercherElement(const char* nom);
    // The value of an attribute of the tag found last, or an empty text.
    const char* GetAttribut(const char* nom);
    // The text from the position up to the next "</", entities decoded.
    const char* GetTexte();
    const char* LireElement(const char* nom);
    long LireElementLong(const char* nom);
    int LireElementEntier(const char* nom);
    double LireElementFlottant(const char* nom);
    int GetAttributEntier(const char* nom);
    long GetAttributLong(const char* nom);

protected:
    int ChercherLigne(const char* texte);

private:
    std::FILE* m_Fichier = nullptr;
    std::string m_Texte;
    std::string m_Attributs;
    int m_Valide = 0;
};

// Decodes the five named entities and numeric character references in place
// (numeric ones to their Windows-1252 byte, '?' where 1252 has none); an
// entity of another name shrinks to a lone ampersand. Returns the text.
char* DecoderEntitesXml(char* texte);
std::string DecoderEntitesXml(std::string texte);
