#include "tests/types_fr_host/impressionfft.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/sharedlibrary.h"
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
    std::int32_t appeler(DllImpression& r, std::uint8_t phase) {
        r.phase = phase;
        return t_.hote().Appels().AppelerPrint(t_.modele(), b_, nullptr, &r);
    }

private:
    Tournoi& t_;
    vtr::SharedLibrary* b_ = nullptr;
};

DllImpression Requete(std::uint8_t mode) {
    DllImpression r{};
    r.taille = kTailleDllImpression;
    r.mode = mode;
    r.echelleNum = r.echelleDen = 1;
    return r;
}

} // namespace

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

VtrMetriques Paysage(const VtrMetriques& m) {
    return Papier(m.hauteurPapier, m.largeurPapier, m.margeGauche);
}

Impression Imprimer(Tournoi& t, const VtrMetriques& papier, std::uint8_t mode,
                    const Apercu* apercu) {
    Impression resultat;
    Bibliotheque b(t);
    vtr::SurfaceEnregistree imprimante(papier);
    DllImpression r = Requete(mode);
    r.sortie = r.attributs = imprimante.table();
    resultat.resultat = b.appeler(r, IMP_COMPTER);
    resultat.pages = r.page;
    r.sortie = r.attributs = nullptr;
    if (resultat.resultat == 0 || r.page <= 0) {
        b.appeler(r, IMP_FIN);
        return resultat;
    }
    r.sortie = r.attributs = imprimante.table();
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
        r.page = p;
        EXPECT_EQ(b.appeler(r, apercu ? IMP_APERCU : IMP_IMPRIMER), 1);
        resultat.imprimees.push_back(std::move(page));
    }
    b.appeler(r, IMP_FIN);
    EXPECT_EQ(r.travail, nullptr);
    return resultat;
}

std::int16_t ImprimerPdf(Tournoi& t, const std::string& chemin) {
    Bibliotheque b(t);
    QPdfWriter pdf(QString::fromStdString(chemin));
    pdf.setResolution(254);
    pdf.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    DllImpression r = Requete(IMP_MODE_TOUT);
    std::int16_t pages = 0;
    {
        vtr::SurfaceQt imprimante(pdf);
        r.sortie = r.attributs = imprimante.table();
        if (!b.appeler(r, IMP_COMPTER)) return 0;
        pages = r.page;
        b.appeler(r, IMP_DEBUT);
    }
    QPainter painter;
    for (std::int16_t p = 0; p < pages; ++p) {
        r.page = p;
        r.sortie = r.attributs = nullptr;
        const bool paysage = b.appeler(r, IMP_FORMAT) && r.orientation == 2;
        pdf.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (p == 0)
            EXPECT_TRUE(painter.begin(&pdf));
        else
            pdf.newPage();
        vtr::SurfaceQt surface(painter, vtr::SurfaceQt::metriquesDe(pdf));
        r.sortie = surface.table();
        r.page = p;
        EXPECT_EQ(b.appeler(r, IMP_IMPRIMER), 1);
    }
    if (painter.isActive()) painter.end();
    b.appeler(r, IMP_FIN);
    return pages;
}

} // namespace fft
