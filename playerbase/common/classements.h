#pragma once
// The rankings kept in the base: when they expire, clearing them, purging
// the players the federation does not know, updating them from an
// external table, and the estimate of that update's length.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "filters/dbase/moteurdbf.h"
#include "filters/dbase/tabledbf.h"
#include "playerbase/common/basejoueurs.h"

namespace vtr::playerbase {

// The mark of a licence the ranking service does not know, in COMMENT.
inline constexpr const char* kLicenceErronee = "<!>Licence erron\xe9"
                                               "e";

// `TIMESTAMP` as DDMMYY: 10099 or less (or empty) is expired; otherwise
// the rankings expire once the local time passes 00:00 of that day.
// `maintenant`: seconds since 1970 (the program's clock by default).
bool IsClassementPerime(long valeur, std::int64_t maintenant);
bool IsClassementPerime(long valeur);
// The same on the field's text (blanks around, empty = 0; not a number = 0).
long LireTimestamp(std::string_view texte);

// Records of the base whose rankings have expired; 0 when it cannot be
// opened.
long CompterJoueursPerimes(const std::string& base);

// Empties both rankings and `TIMESTAMP` of every record, and the comments
// that hold the unknown-licence mark. False when the base cannot be opened.
bool EffacerClassements(const std::string& base);

// With faire false: true when some record has an empty single ranking and a
// nonzero `TIMESTAMP`. With faire true: marks those deleted and packs the
// base (written beside it, then renamed over); true when done.
bool PurgerBase(const std::string& base, bool faire);

// Checks the texts of an external table against the ranking type.
class IControleClassements {
public:
    virtual ~IControleClassements() = default;
    virtual bool IsLicence(const std::string& texte) = 0;
    virtual bool IsClassement(const std::string& texte) = 0;
};

// Reads an external table of licences and rankings (field indexes given
// 0-based), yielding the records whose licence and single ranking check.
class CLecteurClassementsDbf {
public:
    // sansBlancs: every blank is removed from the three values.
    CLecteurClassementsDbf(const std::string& fichier, int champLicence, int champSimple,
                           int champDouble, IControleClassements& controle, bool sansBlancs);
    ~CLecteurClassementsDbf();
    CLecteurClassementsDbf(const CLecteurClassementsDbf&) = delete;
    CLecteurClassementsDbf& operator=(const CLecteurClassementsDbf&) = delete;

    // 0 when the table opened and every index names one of its fields,
    // else the engine's code (DBF_NUMERO_CHAMP for an index the table lacks).
    int GetEtat() const { return etat_; }
    std::uint32_t GetNbEnregistrements() const;
    // The table's field names, for the column lists.
    std::vector<std::string> GetNomsChamps() const;

    // The next usable record; false at the end (values then empty).
    bool Suivant();
    const std::string& GetLicence() const { return licence_; }
    const std::string& GetSimple() const { return simple_; }
    const std::string& GetDouble() const { return double_; }

    // Whether the first non-empty value of the column, read from the first
    // record on, is a licence (for the licence column) or a ranking.
    bool ControlerLicence();
    bool ControlerSimple();
    bool ControlerDouble();

private:
    std::string lire(int champ, std::size_t longueur) const;
    bool controler(int champ, std::size_t longueur, bool licence);

    vtr::dbase::CMoteurDbf moteur_;
    vtr::dbase::CTableDbf table_;
    std::string licence_, simple_, double_;
    int champLicence_, champSimple_, champDouble_;
    IControleClassements& controle_;
    bool sansBlancs_;
    bool fin_ = false;
    bool premier_ = true;
    int etat_ = 0;
};

// Gives each base record whose licence (blanks around removed) equals an
// external licence the external rankings and an empty `TIMESTAMP`; only
// the first such record. progression(done, total) follows the external
// records. The number of records changed, or -1 when the base cannot be
// opened.
long MettreAJourClassementsDbf(const std::string& base, CLecteurClassementsDbf& lecteur,
                               const std::function<void(std::uint32_t, std::uint32_t)>&
                                   progression = {});

// The average milliseconds one pass over the base takes (open, read every
// record's first field, close), measured for about 200 ms.
double MesurerLectureBase(const std::string& base);
// The estimate shown before an update: the number and its unit, "seconde"
// under a minute, else "minute".
struct Estimation {
    long valeur;
    const char* unite;
};
Estimation EstimerDuree(std::uint32_t nbExternes, double msParLecture);

} // namespace vtr::playerbase
