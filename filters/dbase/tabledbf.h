#pragma once
// One dBASE table (one open ".dbf" file), read and written record by record
// through a single record buffer; no index, no memo file. Text fields are
// code page 850 on disk and Windows-1252 for callers.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace vtr::dbase {

class CMoteurDbf;

// Result codes; 0 is success.
enum : int {
    DBF_OK = 0,
    DBF_FIN = 100,
    DBF_DEBUT = 101,
    DBF_MEMOIRE = 102,
    DBF_EXISTE = 103,
    DBF_OUVERTURE = 104,
    DBF_ECRITURE = 105,
    DBF_TYPE_CHAMP = 106,
    DBF_DEJA_OUVERTE = 107,
    DBF_FORMAT = 108,
    DBF_ENREGISTREMENT = 109,
    DBF_NON_OUVERTE = 111,
    DBF_POSITION = 112,
    DBF_LECTURE = 113,
    DBF_NUMERO_CHAMP = 124,
    DBF_VALEUR = 125,
    DBF_FERMETURE = 128,
    DBF_DECIMALES = 129,
};

// One entry of the field table given to Creer; the table ends with an entry
// whose name is empty.
struct ChampDbf {
    char nom[11];
    char type;
    std::uint8_t longueur;
    std::uint8_t decimales;
};

class CTableDbf {
public:
    explicit CTableDbf(CMoteurDbf& moteur);
    // Closes the table when the caller has not.
    virtual ~CTableDbf();
    CTableDbf(const CTableDbf&) = delete;
    CTableDbf& operator=(const CTableDbf&) = delete;

    // The name with ".dbf" or ".DBF" added unless it ends with it already.
    static std::string TesterSuffixe(std::string_view nom);

    int Creer(const std::string& nom, const ChampDbf* champs, bool ecraser);
    int Ouvrir(const std::string& nom);
    int Fermer();

    int GetEtat() const { return etat_; }
    std::uint32_t GetNbEnregistrements() const { return nbEnregistrements_; }
    int GetNbChamps() const { return static_cast<int>(champs_.size()); }
    int GetLongueurEnregistrement() const { return longueurEnregistrement_; }
    std::uint32_t GetNumeroEnregistrement() const { return courant_; }
    const std::string& GetNomFichier() const { return nomFichier_; }
    // Writes the name of the table's kind and returns the version byte.
    int GetNomVersion(std::string& nom) const;

    int ViderEnregistrement();
    int LireEnregistrement(std::uint32_t numero);
    int LirePremier();
    int LireDernier();
    int LireSuivant();
    int LirePrecedent();
    int EcrireEnregistrement(std::uint32_t numero);
    int AjouterEnregistrement();
    int SupprimerEnregistrement();
    int RestaurerEnregistrement();
    int IsSupprime() const;
    int Compacter();

    // The record buffer, deletion mark first; null when closed.
    const char* GetTampon() const { return tampon_.empty() ? nullptr : tampon_.data(); }
    char* GetTampon() { return tampon_.empty() ? nullptr : tampon_.data(); }

    int GetLongueurChamp(int champ) const;
    char GetTypeChamp(int champ) const;
    int GetDecimalesChamp(int champ) const;
    const char* GetNomChamp(int champ) const;
    // -1 when no field has exactly that name.
    int GetNumeroChamp(std::string_view nom) const;

    // The field's bytes in Windows-1252, trailing blanks kept; the buffer
    // holds at least the field length + 1 bytes. Returns the field length
    // (0 and an empty text for a bad index).
    int GetChamp(int champ, char* texte) const;
    std::string GetChamp(int champ) const;
    int SetChamp(int champ, std::string_view texte);

    long GetChampLong(int champ) const;
    int SetChampLong(int champ, long valeur);
    float GetChampFlottant(int champ) const;
    int SetChampFlottant(int champ, float valeur);
    double GetChampDouble(int champ) const;
    int SetChampDouble(int champ, double valeur);

    long GetChampLongParNom(std::string_view nom) const;
    int SetChampLongParNom(std::string_view nom, long valeur);
    float GetChampFlottantParNom(std::string_view nom) const;
    int SetChampFlottantParNom(std::string_view nom, float valeur);
    double GetChampDoubleParNom(std::string_view nom) const;
    int SetChampDoubleParNom(std::string_view nom, double valeur);

protected:
    // Called around packing; they do nothing here.
    virtual int AvantCompactage() { return 0; }
    virtual int ApresCompactage() { return 0; }

private:
    struct Champ {
        std::string nom;
        char type;
        std::size_t position; // first byte inside the record buffer
        std::uint8_t longueur;
        std::uint8_t decimales;
    };

    void reinitialiser();
    int ecrireEntete();
    int positionner(std::uint32_t numero);
    long long position(std::uint32_t numero) const;
    int ecrireEnAttente();
    std::string_view octetsChamp(int champ) const;

    std::string nomFichier_;
    int etat_ = 0;
    std::FILE* fichier_ = nullptr;
    bool lectureSeule_ = false;
    std::vector<Champ> champs_;
    std::vector<char> tampon_;
    unsigned char version_ = 0;
    unsigned char annee_ = 0, mois_ = 0, jour_ = 0;
    std::uint32_t nbEnregistrements_ = 0;
    std::uint16_t tailleEntete_ = 0;
    std::uint16_t longueurEnregistrement_ = 0;
    std::uint32_t courant_ = 0;
    // Where the stream stands after the last transfer: the next record when
    // the last one was a read, so sequential reading does not seek; a write
    // must be followed by a seek before the stream reads again.
    enum class Dernier { rien, lecture, ecriture } dernier_ = Dernier::rien;
    CMoteurDbf& moteur_;
};

} // namespace vtr::dbase
