/*
 * Prints the results sheets in three ways. Two go through the program's print job: the entry is
 * found by its title, the job counts, and the pages go to recording surfaces or to a PDF. The
 * third sends the phases to the loaded library itself, with one request structure carrying the
 * state from call to call. On each path counting comes first, and the closing call is made even
 * when there is no page.
 */
#include "tests/types_fr_host/impressionfft.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/sharedlibrary.h"
#include "shell/extensions.h"
#include "shell/impression.h"
#include "shell/sortieimpression.h"
#include "shell/surfaceqt.h"

namespace fft {
namespace {

// The print library as the print engine loads it, freed at the end.
class Bibliotheque {
public:
    explicit Bibliotheque(Tournoi& t) : t_(t) {
        b_ = t.hote().Appels().ChargerPrint(t.modele(), "VtrTypesFr32.so");
        EXPECT_NE(b_, nullptr);
    }
    ~Bibliotheque() {
        if (b_) t_.hote().Appels().LibererPrint(b_);
    }
    // The same r goes through each phase, so what the library writes in it, such as page or
    // orientation, is still there for the next call.
    std::int32_t appeler(DllImpression& r, std::uint8_t phase) {
        r.phase = phase;
        return t_.hote().Appels().AppelerPrint(t_.modele(), b_, nullptr, &r);
    }

private:
    Tournoi& t_;
    vtr::SharedLibrary* b_ = nullptr;
};

// Fields not set here are zero. The scale starts at 1/1, so an ordinary page needs no other
// setting.
DllImpression Requete(std::uint8_t mode) {
    DllImpression r{};
    r.taille = kTailleDllImpression;
    r.mode = mode;
    r.echelleNum = r.echelleDen = 1;
    return r;
}

// The results sheets' line of the print dialog.
bool Choisir(vtr::CSelectionImpression& s) {
    for (int i = 0; i < static_cast<int>(s.GetEntrees().size()); ++i)
        if (s.GetEntrees()[static_cast<std::size_t>(i)].titre == "Etats de r\xE9sultats (FFT)") {
            // The choice is read back because the selection can leave a line unchosen, and the
            // caller has to know.
            s.Choisir(i, true);
            return s.IsChoisie(i);
        }
    return false;
}

} // namespace

// The margin comes off both sides: 1950 wide with a margin of 50 leaves 1850, that is 185 mm.
VtrMetriques Papier(int largeur, int hauteur, int marge) {
    VtrMetriques m;
    m.dpiX = m.dpiY = 254;
    m.papier = 1;
    m.largeurPapier = largeur;
    m.hauteurPapier = hauteur;
    m.margeGauche = m.margeHaut = marge;
    m.largeur = largeur - 2 * marge;
    m.hauteur = hauteur - 2 * marge;
    return m;
}

VtrMetriques A4(int marge) {
    return Papier(2100, 2970, marge);
}

// One margin serves all four edges, so the left one is enough to rebuild the turned sheet.
VtrMetriques Paysage(const VtrMetriques& m) {
    return Papier(m.hauteurPapier, m.largeurPapier, m.margeGauche);
}

Impression Imprimer(Tournoi& t, const VtrMetriques& papier, std::uint8_t mode) {
    Impression resultat;
    vtr::CImpression job(t.doc(), &t.modele(), &t.hote().Appels());
    vtr::CSelectionImpression selection;
    selection.m_Mode = mode;
    selection.ConstruireEntrees(t.hote().Listes());
    // The dialog enables its lines from the frame's selection, read as
    // plug-ins read it.
    FonctionsHote table = t.hote().Appels().GetModeleTable();
    table.HoteGetSelection(t.modele().GetJeton(), &selection.m_Cadre.selection);
    if (!Choisir(selection)) {
        EXPECT_EQ(mode, IMP_MODE_SELECTION) << "out of the selection mode the line is active";
    }
    vtr::SurfaceEnregistree imprimante(papier);
    resultat.pages =
        static_cast<std::int16_t>(job.Preparer(selection, papier, 1, imprimante.table()));
    resultat.resultat = resultat.pages > 0;
    job.Commencer(imprimante.table(), imprimante.table(), false);
    for (int p = 0; p < resultat.pages; ++p) {
        PageImprimee page;
        // Asked before the surface is made, since orientation 2 needs the paper turned: 2100 by
        // 2970 becomes 2970 by 2100.
        page.orientation =
            static_cast<std::int16_t>(job.PreparerPage(p, nullptr, imprimante.table()));
        page.surface = std::make_unique<vtr::SurfaceEnregistree>(
            page.orientation == 2 ? Paysage(papier) : papier);
        EXPECT_TRUE(job.ImprimerPage(p, page.surface->table(), imprimante.table()));
        resultat.imprimees.push_back(std::move(page));
    }
    job.Terminer(false);
    return resultat;
}

int ImprimerPdf(Tournoi& t, const std::string& chemin) {
    vtr::CImpression job(t.doc(), &t.modele(), &t.hote().Appels());
    vtr::CSelectionImpression selection;
    selection.m_Mode = IMP_MODE_TOUT;
    selection.ConstruireEntrees(t.hote().Listes());
    EXPECT_TRUE(Choisir(selection));
    QPdfWriter pdf(QString::fromStdString(chemin));
    pdf.setResolution(300);
    // Resolution and layout must be set before the metrics are read from the writer.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
    const VtrMetriques m = vtr::MetriquesImpression(pdf, 1);
    vtr::SurfaceQt attributs(pdf, m);
    const int pages = job.Preparer(selection, m, 1, attributs.table());
    QString erreur;
    if (pages > 0) {
        EXPECT_TRUE(vtr::ImprimerTravail(job, pdf, &erreur)) << erreur.toStdString();
    }
    job.Terminer(false);
    return pages;
}

Impression ImprimerPhases(Tournoi& t, const VtrMetriques& papier, const Apercu* apercu) {
    Impression resultat;
    Bibliotheque b(t);
    vtr::SurfaceEnregistree imprimante(papier);
    DllImpression r = Requete(IMP_MODE_TOUT);
    r.sortie = r.attributs = imprimante.table();
    resultat.resultat = b.appeler(r, IMP_COMPTER);
    resultat.pages = r.page;
    // The tables are taken out once the count is done, so the closing call just below gets none
    // when there is nothing to print.
    r.sortie = r.attributs = nullptr;
    if (resultat.resultat == 0 || r.page <= 0) {
        b.appeler(r, IMP_FIN);
        return resultat;
    }
    r.sortie = r.attributs = imprimante.table();
    // Set after the counting, which thus ran at 1/1. With 1/2 and an offset of 300, a point at x
    // 200 lands at 400.
    if (apercu) {
        r.echelleNum = apercu->num;
        r.echelleDen = apercu->den;
        r.decalageX = apercu->x;
        r.decalageY = apercu->y;
    }
    b.appeler(r, IMP_DEBUT);
    for (std::int16_t p = 0; p < resultat.pages; ++p) {
        r.page = p;
        PageImprimee page;
        page.orientation = b.appeler(r, IMP_FORMAT) ? r.orientation : 0;
        page.surface = std::make_unique<vtr::SurfaceEnregistree>(
            page.orientation == 2 ? Paysage(papier) : papier);
        r.sortie = page.surface->table();
        // Set again because the format phase had the same structure and may have changed it.
        r.page = p;
        EXPECT_EQ(b.appeler(r, apercu ? IMP_APERCU : IMP_IMPRIMER), 1);
        resultat.imprimees.push_back(std::move(page));
    }
    b.appeler(r, IMP_FIN);
    // The library must have let go of its job data by the end of the closing phase.
    EXPECT_EQ(r.travail, nullptr);
    return resultat;
}

} // namespace fft
