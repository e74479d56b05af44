/*
 * Plays a print job on recording surfaces in memory, so that tests can read what each page drew.
 * Imprimer counts the pages on a reference surface, builds the printer's surface in the
 * orientation the plug-in asked for, then runs the start, a format and a print call for each page,
 * and the end. Textes and Contient search the operations recorded by that run.
 */
#include "tests/printpack/travail.h"

#include "tests/printpack/hotefactice.h"

namespace factice {

VtrMetriques A4(bool paysage) {
    VtrMetriques m;
    m.dpiX = m.dpiY = 254;
    m.papier = 1;
    m.largeurPapier = paysage ? 2970 : 2100;
    m.hauteurPapier = paysage ? 2100 : 2970;
    m.margeGauche = m.margeHaut = 50;
    // The margins take 50 units (5 mm) on each side, so portrait leaves 2000 by 2870 units.
    m.largeur = m.largeurPapier - 100;
    m.hauteur = m.hauteurPapier - 100;
    return m;
}

std::vector<std::string> Resultat::Textes(int page) const {
    std::vector<std::string> t;
    for (const vtr::OperationSurface& o : operations[static_cast<std::size_t>(page)])
        if (o.dessin.genre == vtr::GenreDessin::Texte ||
            o.dessin.genre == vtr::GenreDessin::TexteDansRect)
            t.push_back(o.dessin.texte);
    return t;
}

bool Resultat::Contient(int page, const std::string& texte) const {
    // Looks inside one drawn text at a time, so a phrase drawn by two calls is not found whole.
    for (const std::string& t : Textes(page))
        if (t.find(texte) != std::string::npos) return true;
    return false;
}

Resultat Imprimer(FonctionPrint print, FonctionsHote& hote, int entree, int mode, bool paysage) {
    Resultat r;
    vtr::SurfaceEnregistree reference(A4(paysage));
    DllImpression req{};
    req.taille = kTailleDllImpression;
    req.entree = static_cast<std::uint8_t>(entree);
    req.mode = static_cast<std::uint8_t>(mode);
    req.attributs = reference.table();
    req.phase = IMP_COMPTER;
    if (!print(M().jeton, nullptr, &hote, &req)) return r;
    r.pages = req.page;
    r.orientation = req.orientation;
    const bool tourne = req.orientation == 2 && !paysage;
    vtr::SurfaceEnregistree imprimante(A4(paysage || tourne));
    req.attributs = imprimante.table();
    req.sortie = imprimante.table();
    req.echelleNum = req.echelleDen = 1;
    req.phase = IMP_DEBUT;
    print(M().jeton, nullptr, &hote, &req);
    const int pages = req.page;
    for (int p = 0; p < pages; ++p) {
        req.phase = IMP_FORMAT;
        req.page = static_cast<std::int16_t>(p);
        print(M().jeton, nullptr, &hote, &req);
        // Drops what the start, the format call or the page before recorded, so that each entry of
        // operations holds one page's printing.
        imprimante.effacer();
        req.phase = IMP_IMPRIMER;
        // Set again because the format call had the request by pointer and could have changed it.
        req.page = static_cast<std::int16_t>(p);
        print(M().jeton, nullptr, &hote, &req);
        r.operations.push_back(imprimante.operations());
    }
    req.phase = IMP_FIN;
    print(M().jeton, nullptr, &hote, &req);
    return r;
}

} // namespace factice
