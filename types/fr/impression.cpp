// The print entry of VtrTypesFr32: the federation's results sheets, one
// per individual event, driven by the print engine phase by phase.

#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/inifile.h"
#include "plugin-sdk/pointsentree.h"
#include "print/common/recordshote.h"
#include "types/common/tablecategories.h"
#include "types/fr/bibliothequefft.h"
#include "types/fr/dessinfeuille.h"
#include "types/fr/formulaire.h"

namespace {

using namespace vtrtypes;
using namespace vtrtypes::feuille;
using vtr::extension::Texte;

constexpr int kEpreuvesMax = 32;
// The page count goes back in r->page as a 16-bit number, whose largest value is 32767.
constexpr int kPagesMax = 0x7FFF;

// Names its sheet by an index into Travail::feuilles, not a pointer, since that vector still grows
// while pages are added.
struct Page {
    std::size_t feuille;
    int page; // 0 = cover
};

// Filled by compter and only read by the later phases; it lives until IMP_FIN or the next count.
struct Travail {
    DllTournoi tournoi{};
    std::vector<Feuille> feuilles;
    std::vector<Page> pages;
    int lignesParPage = 1;
    std::shared_ptr<const TableCategories> categories;
};

// The jobs this library made: a print request names one of them or none.
std::set<Travail*>& travaux() {
    static std::set<Travail*> t;
    return t;
}

// The pointer is looked up before anything is read through it, so a null or foreign value counts
// as no job.
Travail* travailDe(const DllImpression* r) {
    auto* t = static_cast<Travail*>(r->travail);
    return travaux().count(t) ? t : nullptr;
}

void liberer(DllImpression* r) {
    if (Travail* t = travailDe(r)) {
        travaux().erase(t);
        delete t;
    }
    r->travail = nullptr;
}

// Lines of 7 mm in the shorter side of the printable area, less what the
// header and the foot strip take; at least one, whatever the paper. A
// request without a printer counts on A4 paper.
int lignesParPage(const DllImpression* r) {
    VtrSurface* s = r->attributs ? r->attributs : r->sortie;
    // (2100 - 430) / 70 gives 23 lines.
    if (!s) return (2100 - kMargeLignes) / kHauteurLigne;
    const VtrMetriques m = vtr::Surface(s).metriques();
    if (m.dpiX <= 0 || m.dpiY <= 0) return 1;
    // Dots become tenths of a millimetre: 4960 dots at 600 dpi give 2099. Taking the shorter side
    // makes the result the same whichever way the paper is turned.
    const long long largeur = static_cast<long long>(m.largeur) * 254 / m.dpiX;
    const long long hauteur = static_cast<long long>(m.hauteur) * 254 / m.dpiY;
    const long long n = ((largeur < hauteur ? largeur : hauteur) - kMargeLignes) / kHauteurLigne;
    // compter divides by this number, so it must not be 0.
    return n < 1 ? 1 : n > 1000 ? 1000 : static_cast<int>(n);
}

std::shared_ptr<const TableCategories> lireCategories() {
    const std::string chemin = cheminParametres(&bibliothequeFft());
    std::unique_ptr<const vtr::IniFile> ini;
    if (!chemin.empty()) ini = std::make_unique<const vtr::IniFile>(chemin);
    return chargerCategories(ini.get(), bibliothequeFft());
}

// The events the request asks for.
std::vector<int> epreuves(VtrDocument doc, FonctionsHote* hote, const DllImpression* r) {
    std::vector<int> e;
    if (r->mode == IMP_MODE_TOUT) {
        for (int i = 0; i < kEpreuvesMax; ++i) {
            DllEpreuve rec;
            // The first index that cannot be read ends the list, while a team event is only
            // skipped.
            if (!vtr::extension::LireEpreuve(doc, hote, i, rec)) break;
            if (!rec.equipe) e.push_back(i);
        }
    } else if (r->mode == IMP_MODE_SELECTION) {
        DllSelection sel;
        DllEpreuve rec;
        if (vtr::extension::LireSelection(doc, hote, sel) &&
            (sel.vues & (VUE_EPREUVES | VUE_TABLEAU)) &&
            vtr::extension::LireEpreuve(doc, hote, sel.epreuve, rec) && !rec.equipe)
            e.push_back(sel.epreuve);
    }
    // A blank form has no event, so no page.
    return e;
}

std::int32_t compter(VtrDocument doc, FonctionsHote* hote, DllImpression* r) {
    // A repeated count replaces the earlier job. With no event to print, r->page stays 0 and no
    // job is left.
    liberer(r);
    r->page = 0;
    r->orientation = 1;
    auto t = std::make_unique<Travail>();
    vtr::extension::LireTournoi(doc, hote, t->tournoi);
    const std::vector<int> liste = epreuves(doc, hote, r);
    if (liste.empty()) return 1;
    t->lignesParPage = lignesParPage(r);
    t->categories = lireCategories();
    for (const int e : liste) {
        Feuille f;
        // An event that gives no sheet is left out and the others are still counted.
        if (!construire(doc, hote, t->tournoi, e, f)) continue;
        // Enough pages for every line and for the foot strip.
        const std::size_t lignes = f.lignes.size();
        const std::size_t lpp = static_cast<std::size_t>(t->lignesParPage);
        const std::size_t battus = lignesBattus(f).size();
        const std::size_t suites =
            std::max((lignes + lpp - 1) / lpp, (battus + kBattusParPage - 1) / kBattusParPage);
        t->feuilles.push_back(std::move(f));
        // Page 0 is the cover, so suites + 1 pages are added. At 23 lines a page, 50 lines need 3
        // pages and 20 foot strip entries need 2, so 3 continuation pages follow the cover.
        for (std::size_t p = 0; p <= suites && t->pages.size() < kPagesMax; ++p)
            t->pages.push_back({t->feuilles.size() - 1, static_cast<int>(p)});
    }
    r->page = static_cast<std::int16_t>(t->pages.size());
    Travail* brut = t.release();
    travaux().insert(brut);
    r->travail = brut;
    return 1;
}

const Page* pageDe(const Travail* t, int n) {
    if (!t || n < 0 || static_cast<std::size_t>(n) >= t->pages.size()) return nullptr;
    return &t->pages[static_cast<std::size_t>(n)];
}

void dessiner(VtrDocument doc, FonctionsHote* hote, DllImpression* r) {
    const Travail* t = travailDe(r);
    const Page* p = pageDe(t, r->page);
    // Without a job, a page or an output surface nothing is drawn, though Print still answers 1.
    if (!p || !r->sortie) return;
    const vtr::Surface s(r->sortie);
    const vtr::EtatSauve etat(s);
    // The preview's offset and zoom come first and so act on the whole page laid out below.
    if (r->phase == IMP_APERCU && r->echelleNum > 0 && r->echelleDen > 0) {
        s.translater(r->decalageX, r->decalageY);
        s.echelle(r->echelleNum, r->echelleDen, r->echelleNum, r->echelleDen);
    }
    // Tenths of a millimetre from the sheet's top left corner.
    const VtrMetriques m = s.metriques();
    if (m.dpiX <= 0 || m.dpiY <= 0) return;
    s.echelle(m.dpiX, 254, m.dpiY, 254);
    // The surface begins at the printable area, so the margins are taken off: 100 dots at 600 dpi
    // are 42, and x = 42 falls on its left edge.
    s.translater(-m.margeGauche * 254 / m.dpiX, -m.margeHaut * 254 / m.dpiY);
    const Feuille& f = t->feuilles[p->feuille];
    if (p->page > 0) {
        dessinerSuite(s, doc, hote, f, p->page, t->lignesParPage);
        return;
    }
    // Without a paper height, the printable height plus the top margin is used, which leaves out
    // the bottom margin.
    const int hauteur = m.papier && m.hauteurPapier > 0 ? m.hauteurPapier * 254 / m.dpiY
                                                        : (m.hauteur + m.margeHaut) * 254 / m.dpiY;
    const Couverture c{t->tournoi,
                       f,
                       t->categories.get(),
                       {ressourceFormulaire(kFormulaireHaut), ressourceFormulaire(kFormulairePied)},
                       r->page + 1,
                       static_cast<int>(t->pages.size()),
                       hauteur,
                       doc,
                       hote};
    dessinerCouverture(s, c);
}

} // namespace

VTR_EXPORT std::int32_t VTR_CALL Print(VtrDocument doc, VtrFenetre*, FonctionsHote* hote,
                                       DllImpression* r) {
    // A request smaller than the expected record is refused before its other fields are read.
    if (!r || r->taille < kTailleDllImpression) return 0;
    try {
        DllTournoi tournoi;
        if (!vtr::extension::LireTournoi(doc, hote, tournoi) || Texte(tournoi.type) != "FFT") {
            // The end phase frees the job even when the tournament cannot be read or is of another
            // type.
            if (r->phase == IMP_FIN) liberer(r);
            return 0;
        }
        switch (r->phase) {
        case IMP_COMPTER:
            return compter(doc, hote, r);
        case IMP_FORMAT: {
            const Page* p = pageDe(travailDe(r), r->page);
            // A page number outside the job is given the cover's orientation.
            r->orientation = p && p->page > 0 ? 2 : 1;
            return 1;
        }
        case IMP_DEBUT:
        case IMP_OPTIONS:
            return 1;
        case IMP_IMPRIMER:
        case IMP_APERCU:
            dessiner(doc, hote, r);
            return 1;
        case IMP_FIN:
            liberer(r);
            return 1;
        default:
            return 0;
        }
    } catch (...) {
        // Out of memory: no job, nothing drawn.
        if (r->phase == IMP_COMPTER) r->page = 0;
        return 0;
    }
}
