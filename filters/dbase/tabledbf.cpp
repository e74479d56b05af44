/*
 * Creates, opens, edits and packs dBASE tables through one record buffer. tampon_ holds the
 * current record, its deletion mark in byte 0, and the field getters and setters work on it alone;
 * a change reaches the file when the record is written or appended, on a move to another record or
 * in Fermer. etat_ is 0 for closed, 1 for open and 2 for a pending change. dernier_ recalls the
 * last file operation, because a stream needs repositioning between writing and reading. An open
 * table is registered with the engine, which must outlive it.
 */
#include "filters/dbase/tabledbf.h"

#include "filters/dbase/datedbf.h"
#include "filters/dbase/moteurdbf.h"
#include "platform/codepage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <new>

namespace vtr::dbase {

namespace {

constexpr unsigned char finEntete = 0x0D;
constexpr unsigned char finFichier = 0x1A;

// Header numbers have their low byte first; putting them together byte by byte makes the host's
// byte order and alignment irrelevant.
std::uint16_t lire16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t lire32(const unsigned char* p) {
    // Each byte is widened before its shift, as a high byte of 0x80 or more would otherwise reach
    // the sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void ecrire16(unsigned char* p, std::uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void ecrire32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// These are the version bytes GetNomVersion has a name for; Ouvrir refuses the others.
bool versionAcceptee(unsigned char v) {
    return v == 0x03 || v == 0x30 || v == 0x83 || v == 0x8B || v == 0xF5;
}

bool estNumerique(char type) {
    return type == 'N' || type == 'F';
}

// Today's date as the three header bytes.
void dateDuJour(unsigned char& annee, unsigned char& mois, unsigned char& jour) {
    CDateDbf d;
    const char* t = d.GetDateDuJour();
    int a = CDateDbf::GetAnnee(t) - 1900;
    // The year is stored as years since 1900 in one byte, held to 1 to 255: 2024 gives 124. A 0
    // would make Ouvrir refuse the table.
    annee = static_cast<unsigned char>(a < 1 ? 1 : (a > 255 ? 255 : a));
    mois = static_cast<unsigned char>(CDateDbf::GetMois(t));
    jour = static_cast<unsigned char>(CDateDbf::GetJour(t, 2));
}

// The number at the start of a field: blanks, a sign, then digits.
long texteVersLong(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
    unsigned long v = 0;
    // The limit is one higher for a negative number, so that LONG_MIN is reached exactly.
    const unsigned long plafond = static_cast<unsigned long>(LONG_MAX) + (negatif ? 1 : 0);
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        unsigned long chiffre = static_cast<unsigned long>(s[i] - '0');
        // The test comes before the multiplication, so v cannot overflow, and once at the limit it
        // stays there whatever digits follow.
        v = v > (plafond - chiffre) / 10 ? plafond : v * 10 + chiffre;
    }
    // Negating in unsigned arithmetic avoids the overflow that the magnitude of LONG_MIN would
    // cause in a long.
    return negatif ? static_cast<long>(0UL - v) : static_cast<long>(v);
}

template <class T> T texteVersFlottant(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    bool negatif = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negatif = s[i++] == '-';
    // from_chars leaves v alone when it fails, so a blank field, or a number out of range, reads
    // as 0.
    T v = 0;
    // from_chars does not take a sign of its own after ours.
    if (i < s.size() && s[i] != '+' && s[i] != '-')
        std::from_chars(s.data() + i, s.data() + s.size(), v);
    return negatif ? -v : v;
}

} // namespace

CTableDbf::CTableDbf(CMoteurDbf& moteur) : moteur_(moteur) {}

// Closing here writes a pending change too, but its result is lost; a caller who needs the result
// calls Fermer first.
CTableDbf::~CTableDbf() {
    if (etat_ != 0) Fermer();
}

std::string CTableDbf::TesterSuffixe(std::string_view nom) {
    std::string r(nom);
    if (r.size() >= 4) {
        // Setting bit 0x20 folds the letters to lower case, so ".DBF" and ".dbf" both count as the
        // suffix and the name stays as given.
        std::string_view fin = nom.substr(nom.size() - 4);
        if (fin[0] == '.' && (fin[1] | 0x20) == 'd' && (fin[2] | 0x20) == 'b' &&
            (fin[3] | 0x20) == 'f')
            return r;
    }
    // One character decides the case of the added suffix: the fifth from the end, or the last of a
    // name of up to four. "JOUEURS" looks at its second U and gets ".DBF"; "abc" looks at c and
    // gets ".dbf".
    char temoin = 0;
    if (r.size() > 4)
        temoin = r[r.size() - 5];
    else if (!r.empty())
        temoin = r.back();
    r += (temoin >= 'A' && temoin <= 'Z') ? ".DBF" : ".dbf";
    return r;
}

// Returns the object to its closed state without writing the buffer or telling the engine. A
// caller whose table is already registered must call RetirerTable as well.
void CTableDbf::reinitialiser() {
    if (fichier_) std::fclose(fichier_);
    fichier_ = nullptr;
    nomFichier_.clear();
    etat_ = 0;
    lectureSeule_ = false;
    champs_.clear();
    tampon_.clear();
    version_ = annee_ = mois_ = jour_ = 0;
    nbEnregistrements_ = 0;
    tailleEntete_ = longueurEnregistrement_ = 0;
    courant_ = 0;
    dernier_ = Dernier::rien;
}

int CTableDbf::Creer(const std::string& nom, const ChampDbf* champs, bool ecraser) {
    // A table still open is closed first, pending change included, whereas Ouvrir refuses in that
    // case.
    if (etat_ != 0) Fermer();
    std::string chemin;
    try {
        chemin = TesterSuffixe(nom);
    } catch (const std::bad_alloc&) {
        return DBF_MEMOIRE;
    }
    if (!ecraser) {
        if (std::FILE* f = std::fopen(chemin.c_str(), "rb")) {
            std::fclose(f);
            return DBF_EXISTE;
        }
    }
    // The field table is checked before the file is touched; the header's
    // sizes are 16 bits wide.
    std::vector<Champ> liste;
    // Byte 0 of a record is the deletion mark, so fields start at 1. The running sum is the next
    // field's position and in the end the record length: fields of 10 and 5 bytes get positions 1
    // and 11 and a length of 16.
    std::size_t longueur = 1;
    // An empty name ends the table of fields; a null table gives an empty list, refused below.
    for (const ChampDbf* c = champs; c && c->nom[0]; ++c) {
        char t = c->type;
        if (t != 'C' && t != 'N' && t != 'F' && t != 'D' && t != 'L') return DBF_TYPE_CHAMP;
        if (c->decimales > c->longueur) return DBF_DECIMALES;
        if (c->longueur == 0) return DBF_TYPE_CHAMP;
        // Ten characters at most, so that the 11 bytes before the type in the descriptor keep a
        // closing zero.
        liste.push_back(Champ{std::string(c->nom, strnlen(c->nom, 10)), t, longueur, c->longueur,
                              c->decimales});
        longueur += c->longueur;
    }
    if (liste.empty() || longueur > 0xFFFF || 32 * liste.size() + 33 > 0xFFFF)
        return DBF_TYPE_CHAMP;

    std::FILE* f = std::fopen(chemin.c_str(), "w+b");
    if (!f) return DBF_OUVERTURE;
    nomFichier_ = chemin;
    fichier_ = f;
    champs_ = std::move(liste);
    longueurEnregistrement_ = static_cast<std::uint16_t>(longueur);
    // 32 fixed bytes, 32 for each field and the terminator: two fields give 97.
    tailleEntete_ = static_cast<std::uint16_t>(32 * champs_.size() + 33);
    tampon_.assign(longueur, ' ');
    version_ = 0x03;
    dateDuJour(annee_, mois_, jour_);
    nbEnregistrements_ = 0;

    // One byte more than the header, for the end mark of a table without records. The zero fill
    // also pads the names and the descriptor bytes not set below.
    std::vector<unsigned char> entete(tailleEntete_ + 1u, 0);
    entete[0] = version_;
    entete[1] = annee_;
    entete[2] = mois_;
    entete[3] = jour_;
    ecrire32(&entete[4], 0);
    ecrire16(&entete[8], tailleEntete_);
    ecrire16(&entete[10], longueurEnregistrement_);
    for (std::size_t i = 0; i < champs_.size(); ++i) {
        unsigned char* d = &entete[32 + 32 * i];
        std::memcpy(d, champs_[i].nom.data(), champs_[i].nom.size());
        d[11] = static_cast<unsigned char>(champs_[i].type);
        d[16] = champs_[i].longueur;
        d[17] = champs_[i].decimales;
    }
    entete[tailleEntete_ - 1] = finEntete;
    entete[tailleEntete_] = finFichier;
    // Flushing now brings out an error such as a full disk while creation can still report it.
    if (std::fwrite(entete.data(), 1, entete.size(), f) != entete.size() || std::fflush(f) != 0) {
        reinitialiser();
        return DBF_ECRITURE;
    }
    // The table is registered once its file is complete, and etat_ leaves 0 only after that, so
    // the failures above need no removal from the engine.
    if (moteur_.AjouterTable(this, nomFichier_) != 0) {
        reinitialiser();
        return DBF_MEMOIRE;
    }
    etat_ = 1;
    dernier_ = Dernier::ecriture;
    return DBF_OK;
}

int CTableDbf::Ouvrir(const std::string& nom) {
    if (etat_ != 0) return DBF_DEJA_OUVERTE;
    std::string chemin;
    try {
        chemin = TesterSuffixe(nom);
    } catch (const std::bad_alloc&) {
        return DBF_MEMOIRE;
    }
    std::FILE* f = std::fopen(chemin.c_str(), "r+b");
    bool lectureSeule = false;
    if (!f && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A table on read-only media is still read; writing it gives 105.
        f = std::fopen(chemin.c_str(), "rb");
        lectureSeule = true;
    }
    if (!f) return DBF_OUVERTURE;
    struct stat st {};
    // A folder can be opened for reading too, and the size checks below mean something only for a
    // regular file.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return DBF_OUVERTURE;
    }
    fichier_ = f;
    // fichier_ is set from here on, so each later failure goes through this to close the file and
    // leave the object closed.
    auto refuser = [this](int code) {
        reinitialiser();
        return code;
    };

    unsigned char tete[32];
    if (std::fread(tete, 1, sizeof tete, f) != sizeof tete) return refuser(DBF_FORMAT);
    if (!versionAcceptee(tete[0]) || tete[1] == 0 || tete[2] == 0 || tete[3] == 0)
        return refuser(DBF_FORMAT);
    std::uint16_t tailleEntete = lire16(&tete[8]);
    std::uint16_t longueur = lire16(&tete[10]);
    // The least header is 32 bytes and a terminator, the least record a mark and one byte. A
    // header no longer than the file also keeps the subtraction that counts the records from going
    // below zero.
    if (tailleEntete < 33 || longueur < 2 || static_cast<long long>(tailleEntete) > st.st_size)
        return refuser(DBF_FORMAT);

    // Descriptors run up to the terminator: FoxPro keeps room after it, which
    // holds no field. Their lengths must make up the record length.
    std::vector<unsigned char> entete(tailleEntete);
    std::memcpy(entete.data(), tete, sizeof tete);
    if (std::fread(&entete[32], 1, tailleEntete - 32u, f) != tailleEntete - 32u)
        return refuser(DBF_FORMAT);
    std::vector<Champ> liste;
    std::size_t position = 1;
    for (std::size_t p = 32; p < tailleEntete && entete[p] != finEntete; p += 32) {
        // The whole descriptor must lie inside the header before its bytes are read.
        if (p + 32 > tailleEntete) return refuser(DBF_FORMAT);
        const unsigned char* d = &entete[p];
        Champ c{std::string(reinterpret_cast<const char*>(d),
                            strnlen(reinterpret_cast<const char*>(d), 11)),
                static_cast<char>(d[11]), position, d[16], d[17]};
        if (c.longueur == 0) return refuser(DBF_FORMAT);
        position += c.longueur;
        // Each field thus ends inside the record, which octetsChamp and SetChamp rely on when they
        // reach into tampon_ without further checks.
        if (position > longueur) return refuser(DBF_FORMAT);
        liste.push_back(std::move(c));
    }
    if (liste.empty() || position != longueur) return refuser(DBF_FORMAT);

    nomFichier_ = chemin;
    lectureSeule_ = lectureSeule;
    champs_ = std::move(liste);
    version_ = tete[0];
    annee_ = tete[1];
    mois_ = tete[2];
    jour_ = tete[3];
    tailleEntete_ = tailleEntete;
    longueurEnregistrement_ = longueur;
    // A count beyond the file is cut to the records the file holds whole.
    std::uint32_t nb = lire32(&tete[4]);
    // The division drops the end mark and a partial record: with a header of 97, records of 16 and
    // a file of 146 bytes, 49 / 16 gives 3.
    unsigned long long disponibles =
        (static_cast<unsigned long long>(st.st_size) - tailleEntete) / longueur;
    nbEnregistrements_ = nb > disponibles ? static_cast<std::uint32_t>(disponibles) : nb;
    try {
        tampon_.assign(longueur, ' ');
    } catch (const std::bad_alloc&) {
        return refuser(DBF_MEMOIRE);
    }
    if (moteur_.AjouterTable(this, nomFichier_) != 0) return refuser(DBF_MEMOIRE);
    // 0 means that no record has been read yet, so LireSuivant starts with record 1.
    courant_ = 0;
    etat_ = 1;
    dernier_ = Dernier::rien;
    return DBF_OK;
}

// Rewrites the first 12 bytes only, since the field descriptors do not change after creation. The
// file position is left behind them; dernier_ makes the next read seek.
int CTableDbf::ecrireEntete() {
    unsigned char tete[12];
    tete[0] = version_;
    tete[1] = annee_;
    tete[2] = mois_;
    tete[3] = jour_;
    ecrire32(&tete[4], nbEnregistrements_);
    ecrire16(&tete[8], tailleEntete_);
    ecrire16(&tete[10], longueurEnregistrement_);
    dernier_ = Dernier::ecriture;
    if (fseeko(fichier_, 0, SEEK_SET) != 0) return DBF_POSITION;
    if (std::fwrite(tete, 1, sizeof tete, fichier_) != sizeof tete) return DBF_ECRITURE;
    return DBF_OK;
}

int CTableDbf::Fermer() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    int r = DBF_OK;
    // A pending change is written only if it belongs to an existing record; a buffer filled but
    // not appended is dropped, as is any change to a read-only table. The header goes first, to
    // carry today's date.
    if (etat_ == 2 && !lectureSeule_) {
        dateDuJour(annee_, mois_, jour_);
        r = ecrireEntete();
        if (r == DBF_OK && courant_ >= 1 && courant_ <= nbEnregistrements_)
            r = EcrireEnregistrement(courant_);
    }
    moteur_.RetirerTable(this);
    std::FILE* f = fichier_;
    // Cleared before reinitialiser, which would otherwise close the same stream again.
    fichier_ = nullptr;
    // fclose writes out what is still buffered, so a late write error appears here. An earlier
    // error takes precedence, and the table ends up closed in either case.
    if (std::fclose(f) != 0 && r == DBF_OK) r = DBF_ECRITURE;
    reinitialiser();
    return r;
}

// The name goes into nom and the raw version byte is returned. On a closed table that byte is 0,
// which takes the default branch.
int CTableDbf::GetNomVersion(std::string& nom) const {
    switch (version_) {
    case 0x03:
    case 0x83:
        nom = "dBASE III";
        break;
    case 0x30:
        nom = "Microsoft FoxPro 3.x";
        break;
    case 0x8B:
        nom = "dBASE IV";
        break;
    case 0xF5:
        nom = "Microsoft FoxPro 2.x";
        break;
    default:
        nom = "(Origine inconnue)";
    }
    return version_;
}

// Blanks every field and the deletion mark. etat_ is left as it was, so blanking alone does not
// count as a change.
int CTableDbf::ViderEnregistrement() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    std::fill(tampon_.begin(), tampon_.end(), ' ');
    return DBF_OK;
}

// Records are numbered from 1: with a header of 97 and a length of 16, record 3 starts at 97 + 2 x
// 16 = 129. The 64-bit product keeps large tables from overflowing.
long long CTableDbf::position(std::uint32_t numero) const {
    return static_cast<long long>(tailleEntete_) +
           static_cast<long long>(numero - 1) * longueurEnregistrement_;
}

int CTableDbf::positionner(std::uint32_t numero) {
    // Reset before the seek, so that after a failure no later read takes the file position for
    // granted.
    dernier_ = Dernier::rien;
    return fseeko(fichier_, position(numero), SEEK_SET) == 0 ? DBF_OK : DBF_POSITION;
}

// A changed record goes back to its place before the buffer is reused; a
// buffer filled but never appended has no place and is dropped.
int CTableDbf::ecrireEnAttente() {
    if (etat_ != 2) return DBF_OK;
    if (courant_ >= 1 && courant_ <= nbEnregistrements_) return EcrireEnregistrement(courant_);
    etat_ = 1;
    return DBF_OK;
}

int CTableDbf::LireEnregistrement(std::uint32_t numero) {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    // The pending change goes out before anything else, even when numero then proves out of range;
    // if writing it fails, the buffer is kept and nothing is read.
    if (int r = ecrireEnAttente()) return r;
    if (numero == 0 || numero > nbEnregistrements_) return DBF_ENREGISTREMENT;
    // After record n has been read the file already stands at n + 1, so reading forward needs no
    // seek. A write in between, such as that of a pending change, alters dernier_ and so forces
    // one.
    bool suite = courant_ != 0 && numero == courant_ + 1 && dernier_ == Dernier::lecture;
    if (!suite)
        if (int r = positionner(numero)) return r;
    if (std::fread(tampon_.data(), 1, tampon_.size(), fichier_) != tampon_.size()) {
        dernier_ = Dernier::rien;
        return DBF_LECTURE;
    }
    dernier_ = Dernier::lecture;
    etat_ = 1;
    courant_ = numero;
    return DBF_OK;
}

int CTableDbf::LirePremier() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    if (nbEnregistrements_ == 0) return DBF_ENREGISTREMENT;
    return LireEnregistrement(1);
}

int CTableDbf::LireDernier() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    if (nbEnregistrements_ == 0) return DBF_ENREGISTREMENT;
    return LireEnregistrement(nbEnregistrements_);
}

int CTableDbf::LireSuivant() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    if (nbEnregistrements_ == 0) return DBF_ENREGISTREMENT;
    if (courant_ >= nbEnregistrements_) return DBF_FIN;
    return LireEnregistrement(courant_ + 1);
}

int CTableDbf::LirePrecedent() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    if (nbEnregistrements_ == 0) return DBF_ENREGISTREMENT;
    // Before the first read courant_ is 0, which counts as the beginning too.
    if (courant_ <= 1) return DBF_DEBUT;
    return LireEnregistrement(std::min(courant_ - 1, nbEnregistrements_));
}

// Writes the buffer over record numero, which need not be the one it was read from, and makes that
// record the current one. The count does not change, so the header is left alone. On failure etat_
// stays as it was, and a pending change remains pending.
int CTableDbf::EcrireEnregistrement(std::uint32_t numero) {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    if (numero == 0 || numero > nbEnregistrements_) return DBF_ENREGISTREMENT;
    if (lectureSeule_) return DBF_ECRITURE;
    if (int r = positionner(numero)) return r;
    dernier_ = Dernier::ecriture;
    if (std::fwrite(tampon_.data(), 1, tampon_.size(), fichier_) != tampon_.size())
        return DBF_ECRITURE;
    courant_ = numero;
    etat_ = 1;
    return DBF_OK;
}

int CTableDbf::AjouterEnregistrement() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    // Beyond the largest count the next record number would wrap to 0.
    if (lectureSeule_ || nbEnregistrements_ == UINT32_MAX) return DBF_ECRITURE;
    // The new record starts where the last counted one ends, over the old end mark, and a new mark
    // follows it. The count and the header are raised only after both are written, so a failure
    // before that leaves the old count in force.
    if (int r = positionner(nbEnregistrements_ + 1)) return r;
    dernier_ = Dernier::ecriture;
    if (std::fwrite(tampon_.data(), 1, tampon_.size(), fichier_) != tampon_.size())
        return DBF_ECRITURE;
    if (std::fputc(finFichier, fichier_) == EOF) return DBF_ECRITURE;
    dateDuJour(annee_, mois_, jour_);
    ++nbEnregistrements_;
    courant_ = nbEnregistrements_;
    if (int r = ecrireEntete()) return r;
    etat_ = 1;
    return DBF_OK;
}

// Sets the mark in the buffer alone; the next move or Fermer writes it, and the record keeps its
// place and number until Compacter leaves it out. An empty buffer means that no table is open.
int CTableDbf::SupprimerEnregistrement() {
    if (tampon_.empty()) return DBF_ENREGISTREMENT;
    tampon_[0] = '*';
    etat_ = 2;
    return DBF_OK;
}

// Works as long as Compacter has not run, because deletion leaves the field bytes as they were.
int CTableDbf::RestaurerEnregistrement() {
    if (tampon_.empty()) return DBF_ENREGISTREMENT;
    tampon_[0] = ' ';
    etat_ = 2;
    return DBF_OK;
}

int CTableDbf::IsSupprime() const {
    return !tampon_.empty() && tampon_[0] == '*';
}

// The kept records go to a new file beside the table, which then takes the
// table's name in one rename: until that rename the table is untouched.
int CTableDbf::Compacter() {
    if (etat_ == 0) return DBF_NON_OUVERTE;
    // A result other than 0 stops the packing before any file is written.
    if (int r = AvantCompactage()) return r;
    if (int r = ecrireEnAttente()) return r;
    if (lectureSeule_) return DBF_ECRITURE;
    if (std::fflush(fichier_) != 0) return DBF_ECRITURE;

    // The new file must be in the table's own folder, as rename does not work across file systems.
    std::string dossier = ".";
    if (auto barre = nomFichier_.rfind('/'); barre != std::string::npos)
        dossier = barre == 0 ? "/" : nomFichier_.substr(0, barre);
    std::string temporaire = dossier + "/.vtrdbfXXXXXX";
    // mkstemp creates the file and puts its real name in place of the X's, hence the writable
    // data().
    int fd = mkstemp(temporaire.data());
    if (fd < 0) return DBF_OUVERTURE;
    std::FILE* sortie = fdopen(fd, "wb");
    // Without a stream the descriptor must be closed by hand; later, closing sortie closes it too.
    if (!sortie) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        return DBF_OUVERTURE;
    }
    // The table's stream has been moved by the copying, so dernier_ is reset to make the next read
    // seek.
    auto abandonner = [&](int code) {
        std::fclose(sortie);
        ::unlink(temporaire.c_str());
        dernier_ = Dernier::rien;
        return code;
    };

    std::vector<unsigned char> entete(tailleEntete_);
    dernier_ = Dernier::rien;
    if (fseeko(fichier_, 0, SEEK_SET) != 0) return abandonner(DBF_POSITION);
    if (std::fread(entete.data(), 1, entete.size(), fichier_) != entete.size())
        return abandonner(DBF_LECTURE);
    if (std::fwrite(entete.data(), 1, entete.size(), sortie) != entete.size())
        return abandonner(DBF_ECRITURE);
    std::vector<char> enregistrement(longueurEnregistrement_);
    std::uint32_t gardes = 0;
    // Reading the header left the stream at record 1, so the records follow one another without
    // seeks.
    for (std::uint32_t n = 1; n <= nbEnregistrements_; ++n) {
        if (std::fread(enregistrement.data(), 1, enregistrement.size(), fichier_) !=
            enregistrement.size())
            return abandonner(DBF_LECTURE);
        if (enregistrement[0] == '*') continue;
        if (std::fwrite(enregistrement.data(), 1, enregistrement.size(), sortie) !=
            enregistrement.size())
            return abandonner(DBF_ECRITURE);
        ++gardes;
    }
    if (std::fputc(finFichier, sortie) == EOF) return abandonner(DBF_ECRITURE);
    unsigned char annee, mois, jour;
    dateDuJour(annee, mois, jour);
    // Bytes 1 to 7 of the header: three for the date, four for the count. Byte 0, the version,
    // came with the copied header, hence the seek to 1.
    unsigned char tete[7] = {annee, mois, jour};
    ecrire32(&tete[3], gardes);
    struct stat st {};
    // The data is forced to disk before the rename, so that the table's name does not come to
    // stand for a file still unwritten.
    if (fseeko(sortie, 1, SEEK_SET) != 0 ||
        std::fwrite(tete, 1, sizeof tete, sortie) != sizeof tete || std::fflush(sortie) != 0 ||
        fsync(fd) != 0)
        return abandonner(DBF_ECRITURE);
    // mkstemp gives access to the owner alone, so the table's permissions are carried over.
    if (fstat(fileno(fichier_), &st) == 0) fchmod(fd, st.st_mode & 07777);
    // The stream is gone even when fclose fails, so abandonner, which would close it again, cannot
    // be used from here on.
    if (std::fclose(sortie) != 0) {
        ::unlink(temporaire.c_str());
        return DBF_FERMETURE;
    }
    if (std::rename(temporaire.c_str(), nomFichier_.c_str()) != 0) {
        ::unlink(temporaire.c_str());
        return DBF_ECRITURE;
    }

    // The old stream still refers to the replaced file, so the table is opened again by its name.
    std::fclose(fichier_);
    fichier_ = std::fopen(nomFichier_.c_str(), "r+b");
    if (!fichier_) {
        // The packed file stays on disk, but the object can no longer reach it: it leaves the
        // engine's list and ends closed.
        moteur_.RetirerTable(this);
        reinitialiser();
        return DBF_OUVERTURE;
    }
    annee_ = annee;
    mois_ = mois;
    jour_ = jour;
    nbEnregistrements_ = gardes;
    // Record numbers have shifted, so no record is current, and the caller must read one again
    // before using the fields.
    courant_ = 0;
    dernier_ = Dernier::rien;
    etat_ = 1;
    std::fill(tampon_.begin(), tampon_.end(), ' ');
    return ApresCompactage();
}

// Field numbers start at 0. Here and in the next two getters a number out of range gives 0.
int CTableDbf::GetLongueurChamp(int champ) const {
    return champ >= 0 && champ < GetNbChamps() ? champs_[champ].longueur : 0;
}

char CTableDbf::GetTypeChamp(int champ) const {
    return champ >= 0 && champ < GetNbChamps() ? champs_[champ].type : 0;
}

int CTableDbf::GetDecimalesChamp(int champ) const {
    return champ >= 0 && champ < GetNbChamps() ? champs_[champ].decimales : 0;
}

// The pointer leads into champs_ and holds only while the table stays open.
const char* CTableDbf::GetNomChamp(int champ) const {
    return champ >= 0 && champ < GetNbChamps() ? champs_[champ].nom.c_str() : nullptr;
}

// The comparison is exact, case included. The -1 for an unknown name is out of range for the other
// field methods, which lets the ParNom methods pass it on unchecked.
int CTableDbf::GetNumeroChamp(std::string_view nom) const {
    if (nom.size() > 10) return -1;
    for (int i = 0; i < GetNbChamps(); ++i)
        if (champs_[i].nom == nom) return i;
    return -1;
}

// A view into tampon_ at the field's full width, padding blanks included; its bytes change with
// the next read or SetChamp.
std::string_view CTableDbf::octetsChamp(int champ) const {
    if (champ < 0 || champ >= GetNbChamps()) return {};
    const Champ& c = champs_[champ];
    return std::string_view(tampon_.data() + c.position, c.longueur);
}

// texte needs room for the converted field, blanks included, and a terminator. The return value is
// the field's width, or 0 for a number out of range.
int CTableDbf::GetChamp(int champ, char* texte) const {
    if (champ < 0 || champ >= GetNbChamps()) {
        if (texte) texte[0] = '\0';
        return 0;
    }
    std::string t = cp850ToCp1252(octetsChamp(champ));
    std::memcpy(texte, t.data(), t.size());
    texte[t.size()] = '\0';
    return champs_[champ].longueur;
}

std::string CTableDbf::GetChamp(int champ) const {
    return cp850ToCp1252(octetsChamp(champ));
}

int CTableDbf::SetChamp(int champ, std::string_view texte) {
    if (champ < 0 || champ >= GetNbChamps()) return DBF_NUMERO_CHAMP;
    etat_ = 2;
    const Champ& c = champs_[champ];
    switch (c.type) {
    case 'L':
        if (texte.empty() || std::string_view("TtFfYyNn?").find(texte[0]) == std::string_view::npos)
            return DBF_VALEUR;
        break;
    case 'N':
    case 'F':
        // Blanks and exponents are refused, so a float that SetChampFlottant writes as "1e+10"
        // gives DBF_VALEUR in a numeric field.
        for (char ch : texte)
            if (!(ch >= '0' && ch <= '9') && ch != '+' && ch != '-' && ch != '.') return DBF_VALEUR;
        break;
    case 'D':
        if (!CDateDbf::IsDateValide(std::string(texte).c_str())) return DBF_VALEUR;
        break;
    default:
        break;
    }
    char* champOctets = tampon_.data() + c.position;
    std::memset(champOctets, ' ', c.longueur);
    if (estNumerique(c.type) && texte.size() > c.longueur) return DBF_VALEUR;
    std::string oem = cp1252ToCp850(texte);
    // Other types are stored from the left: a longer text is cut at the field's width, a shorter
    // one keeps the blanks set above. Type M takes the right-aligned path of numbers.
    if (!estNumerique(c.type) && c.type != 'M') {
        std::memcpy(champOctets, oem.data(), std::min<std::size_t>(oem.size(), c.longueur));
        return DBF_OK;
    }
    std::string_view v = oem;
    std::size_t point = v.find('.');
    std::string_view entier = v.substr(0, point);
    // Without decimals the fraction is dropped, not rounded: "12.7" in a field of 5 is stored as
    // three blanks and "12".
    if (c.decimales == 0) {
        if (entier.size() > c.longueur) return DBF_VALEUR;
        std::memcpy(champOctets + c.longueur - entier.size(), entier.data(), entier.size());
        return DBF_OK;
    }
    // The point has a fixed place. With a length of 8 and 2 decimals it is at 5, so "12.5" becomes
    // three blanks and "12.50". A field with no room left for the point gives a negative place and
    // is refused.
    int posPoint = c.longueur - c.decimales - 1;
    if (posPoint < 0 || entier.size() > static_cast<std::size_t>(posPoint)) return DBF_VALEUR;
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : v.substr(point + 1);
    champOctets[posPoint] = '.';
    // Missing decimals are filled with zeros and surplus ones cut off without rounding.
    for (int k = 0; k < c.decimales; ++k)
        champOctets[posPoint + 1 + k] = k < static_cast<int>(fraction.size()) ? fraction[k] : '0';
    std::memcpy(champOctets + posPoint - entier.size(), entier.data(), entier.size());
    return DBF_OK;
}

long CTableDbf::GetChampLong(int champ) const {
    return texteVersLong(octetsChamp(champ));
}

int CTableDbf::SetChampLong(int champ, long valeur) {
    // 24 characters hold any 64-bit number with its sign, so the conversion cannot run out of
    // room.
    char t[24];
    auto [fin, ec] = std::to_chars(t, t + sizeof t, valeur);
    return SetChamp(champ, std::string_view(t, fin - t));
}

float CTableDbf::GetChampFlottant(int champ) const {
    return texteVersFlottant<float>(octetsChamp(champ));
}
double CTableDbf::GetChampDouble(int champ) const {
    return texteVersFlottant<double>(octetsChamp(champ));
}

// As many significant digits as the field has places before its decimals,
// the shortest form, the decimal point kept ("12." for 12).
int CTableDbf::SetChampFlottant(int champ, float valeur) {
    if (champ < 0 || champ >= GetNbChamps()) return DBF_NUMERO_CHAMP;
    // A length of 8 with 2 decimals allows 6 digits, so 1234.567 is written as "1234.57".
    int chiffres = champs_[champ].longueur - champs_[champ].decimales;
    if (chiffres < 1) chiffres = 1;
    char t[64];
    // One byte is held back for the point that may be added below.
    auto [fin, ec] =
        std::to_chars(t, t + sizeof t - 1, valeur, std::chars_format::general, chiffres);
    // "?" is no numeric character, so SetChamp refuses it in a numeric field.
    if (ec != std::errc()) return SetChamp(champ, "?");
    std::string_view s(t, fin - t);
    // The n in the search also catches "inf" and "nan", which get no point and which a numeric
    // field then refuses.
    if (s.find_first_of(".en") == std::string_view::npos) *fin++ = '.';
    return SetChamp(champ, std::string_view(t, fin - t));
}

// The value is narrowed to float first, so the digits written are those of the float.
int CTableDbf::SetChampDouble(int champ, double valeur) {
    return SetChampFlottant(champ, static_cast<float>(valeur));
}

// Through the -1 of GetNumeroChamp, an unknown name reads as 0 in the three getters and gives
// DBF_NUMERO_CHAMP in the three setters.
long CTableDbf::GetChampLongParNom(std::string_view nom) const {
    return GetChampLong(GetNumeroChamp(nom));
}
float CTableDbf::GetChampFlottantParNom(std::string_view nom) const {
    return GetChampFlottant(GetNumeroChamp(nom));
}
double CTableDbf::GetChampDoubleParNom(std::string_view nom) const {
    return GetChampDouble(GetNumeroChamp(nom));
}
int CTableDbf::SetChampLongParNom(std::string_view nom, long valeur) {
    return SetChampLong(GetNumeroChamp(nom), valeur);
}
int CTableDbf::SetChampFlottantParNom(std::string_view nom, float valeur) {
    return SetChampFlottant(GetNumeroChamp(nom), valeur);
}
int CTableDbf::SetChampDoubleParNom(std::string_view nom, double valeur) {
    return SetChampDouble(GetNumeroChamp(nom), valeur);
}

} // namespace vtr::dbase
