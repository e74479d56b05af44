/*
 * Prepares the context that import and export work from, and shows their messages. LierHote fills
 * it in a fixed order: host pointers, tournament, version flags, ranking and category lists, then
 * the settings section and the wizard's saved choices. Functions that test the version flags count
 * on LierHote having set them, while the too-old check and its box take no context and can run
 * before it. The wizard's choices are read from and written to one settings file, in a section
 * named after the module.
 */
#include "filters/dbf/contextedbf.h"

#include <QMessageBox>
#include <QWidget>

#include "platform/codepage.h"
#include "platform/inifile.h"
#include "print/common/outilsextension.h"
#include "print/common/recordshote.h"

namespace vtr::filtredbf {

using vtr::extension::HoteAuMoins;
using vtr::extension::Texte;

namespace {

constexpr std::size_t kClassementsMax = 100;
constexpr std::size_t kCategoriesMax = 49;

const char* const classementsFixes[] = {"NC",   "40",   "30/5", "30/4", "30/3", "30/2", "30/1",
                                        "30",   "15/5", "15/4", "15/3", "15/2", "15/1", "15",
                                        "5/6",  "4/6",  "3/6",  "2/6",  "1/6",  "0",    "-2/6",
                                        "-4/6", "-15",  "-30",  "P",    "1S"};
const char* const categoriesFixes[] = {"<toutes>",  "9 ans",     "10 ans",    "11-12 ans",
                                       "13-14 ans", "15-16 ans", "17-18 ans", "Senior",
                                       "+35 ans",   "+45 ans",   "+55 ans",   "+65 ans"};

// Appends to liste the text of the items of one host type. A single object is read again after
// each Suivant, since the enumerator moves that object from item to item. A null text still adds
// an empty entry, which keeps list positions in step with the enumeration; FiltrerCategorie relies
// on that when it turns a choice back into a position. max limits the whole list, including
// entries it held beforehand.
template <class I, class F>
void Enumerer(IObjectFactory* types, std::uint16_t id, std::size_t max, F&& texte,
              std::vector<std::string>& liste) {
    void* objet = nullptr;
    if (types->CreerObjet(id, &objet) != VTR_S_OK || !objet) return;
    I* o = static_cast<I*>(objet);
    IEnumType* e = VtrEnumOf(objet);
    e->Premier();
    while (liste.size() < max && e->Suivant()) {
        const char* t = texte(o);
        liste.emplace_back(t ? t : "");
    }
    o->Release();
}

QWidget* Parent(VtrFenetre* fenetre) {
    return reinterpret_cast<QWidget*>(fenetre);
}

QString Qt1252(std::string_view texte) {
    return QString::fromStdString(vtr::cp1252ToUtf8(texte));
}

} // namespace

bool IsHoteTropAncien(const FonctionsHote* hote) {
    return !HoteAuMoins(hote, kHote0990);
}

// Uses Qt directly instead of AfficherMessageHote, because no context is bound to the host at this
// point. The text is UTF-8, unlike the Windows-1252 messages elsewhere in the filter.
void AfficherHoteTropAncien(VtrFenetre* fenetre) {
    QMessageBox::critical(Parent(fenetre), QString(),
                          QString::fromUtf8("Cette version de Vantrel est trop ancienne\n"
                                            "Veuillez-vous procurer la dernière mise à jour"));
}

void LierHote(ContexteDbf& c, VtrDocument doc, VtrFenetre* fenetre, FonctionsHote* hote) {
    c.doc = doc;
    c.fenetre = fenetre;
    c.hote = hote;
    vtr::extension::LireTournoi(doc, hote, c.tournoi);
    c.nomType = std::string(Texte(c.tournoi.type));
    c.v993 = HoteAuMoins(hote, kHote0993);
    c.v995 = HoteAuMoins(hote, kHote0995);
    c.v996 = HoteAuMoins(hote, kHote0996);
    c.v997 = HoteAuMoins(hote, kHote0997);
    c.v998 = HoteAuMoins(hote, kHote0998);
    c.classements.assign(std::begin(classementsFixes), std::end(classementsFixes));
    c.categories.assign(std::begin(categoriesFixes), std::end(categoriesFixes));
    IObjectFactory* types = nullptr;
    if (c.v996 && hote->HoteGetTypes && hote->HoteGetTypes(doc, &types) && types) {
        std::vector<std::string> classements, categories{"<toutes>"};
        Enumerer<IClassement>(
            types, TYPE_CLASSEMENT, kClassementsMax, [](IClassement* o) { return o->GetTexte(); },
            classements);
        for (auto& n : classements)
            if (n.size() > 9) n.resize(9);
        // "<toutes>" already takes position 0, hence the limit of 49 + 1 entries.
        Enumerer<ICategorie>(
            types, TYPE_CATEGORIE, kCategoriesMax + 1,
            [](ICategorie* o) { return o->GetLibelle(); }, categories);
        types->Release();
        c.classements = std::move(classements);
        c.categories = std::move(categories);
    }
    std::string module = vtr::extension::NomModule();
    // The section has to be known before LireReglages, which looks up its keys under it.
    c.section = module.empty() ? "VtrFilterDbf" : module;
    LireReglages(c);
}

bool IsTypeFF(const ContexteDbf& c) {
    return c.nomType.rfind("FF", 0) == 0;
}
bool GrouperTelephones(const ContexteDbf& c) {
    return !c.v996 || IsTypeFF(c);
}

void AfficherMessageHote(const ContexteDbf& c, std::string_view texte, bool erreur) {
    const char* titre = erreur ? "Message d'erreur filtre dBase III" : "Information";
    if (c.v995 && c.hote && c.hote->HoteAfficherMessage) {
        // The host takes the message in two calls: first the title with a null selection, then the
        // text with a selection whose indexes are all -1.
        c.hote->HoteAfficherMessage(c.doc, titre, nullptr);
        DllSelection ref{};
        ref.taille = kTailleDllSelection;
        ref.joueur = ref.jour = ref.epreuve = ref.tableau = ref.boite = ref.court = -1;
        ref.heure = ref.minute = 255;
        // A string_view need not end with a NUL, so the copy supplies one for c_str().
        std::string t(texte);
        c.hote->HoteAfficherMessage(c.doc, t.c_str(), &ref);
        return;
    }
    if (erreur)
        QMessageBox::critical(Parent(c.fenetre), Qt1252(titre), Qt1252(texte));
    else
        QMessageBox::information(Parent(c.fenetre), Qt1252(titre), Qt1252(texte));
}

void LireReglages(ContexteDbf& c) {
    vtr::IniFile ini(vtr::extension::FichierReglages());
    Reglages& r = c.reglages;
    r.club = ini.getString(c.section, "Club");
    if (r.club.size() > 39) r.club.resize(39);
    r.dos = ini.getInt(c.section, "Dos", 0) == 1;
    // Each page is one string of eight numbers separated by semicolons. Missing, empty and
    // negative entries become 0, which means no choice: "3;-2;;12" gives 3, 0, 0, 12 and then four
    // zeros.
    for (int p = 0; p < 3; ++p) {
        std::string v = ini.getString(c.section, "Page" + std::to_string(p + 1));
        std::size_t pos = 0;
        for (int k = 0; k < 8; ++k) {
            int n = 0;
            bool negatif = pos < v.size() && v[pos] == '-';
            if (negatif) ++pos;
            // The test on n stops the digits before an int can overflow; the loop further down
            // then skips whatever remains up to the semicolon.
            while (pos < v.size() && v[pos] >= '0' && v[pos] <= '9' && n < 100000)
                n = n * 10 + (v[pos++] - '0');
            r.pages[p][k] = negatif ? 0 : n;
            while (pos < v.size() && v[pos] != ';')
                ++pos;
            if (pos < v.size()) ++pos;
        }
    }
}

void EcrireReglages(const ContexteDbf& c) {
    vtr::IniFile ini(vtr::extension::FichierReglages());
    ini.setString(c.section, "Club", c.reglages.club);
    ini.setString(c.section, "Dos", c.reglages.dos ? "1" : "0");
    for (int p = 0; p < 3; ++p) {
        std::string v;
        for (int k = 0; k < 8; ++k)
            v += std::to_string(c.reglages.pages[p][k]) + ";";
        ini.setString(c.section, "Page" + std::to_string(p + 1), v);
    }
}

bool IsVueExport(const ContexteDbf& c) {
    vtr::IniFile ini(vtr::extension::FichierReglages());
    return c.v996 && ini.getInt("Settings", "ViewExport", 0) == 1;
}

} // namespace vtr::filtredbf
