/*
 * Prints a plug-in's job to a PDF file, then reads the words and their places back out of it with
 * the pdftotext program. ImprimerPdf takes one DllImpression through counting, start, one call per
 * page and end; its page field brings the count out and later carries the page index in. MotsPdf
 * works from the path alone, so it has to run after ImprimerPdf has completed the file. An empty
 * list can mean a failed command as well as a PDF without words.
 */
#include "tests/printpack/pdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

#include "shell/surfaceqt.h"
#include "tests/printpack/application.h"
#include "tests/printpack/hotefactice.h"

namespace factice {

int ImprimerPdf(FonctionPrint print, FonctionsHote& hote, int entree, int mode,
                const std::string& chemin, bool paysage) {
    Application();
    QPdfWriter pdf(QString::fromStdString(chemin));
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    pdf.setPageOrientation(paysage ? QPageLayout::Landscape : QPageLayout::Portrait);
    DllImpression req{};
    req.taille = kTailleDllImpression;
    req.entree = static_cast<std::uint8_t>(entree);
    req.mode = static_cast<std::uint8_t>(mode);
    {
        vtr::SurfaceQt mesure(pdf);
        req.attributs = mesure.table();
        req.phase = IMP_COMPTER;
        if (!print(M().jeton, nullptr, &hote, &req)) return -1;
    }
    // The counting call may ask for landscape (2); another value keeps the caller's choice. This
    // has to be settled before p.begin, which opens the first page with the layout then in force.
    if (req.orientation == 2) pdf.setPageOrientation(QPageLayout::Landscape);
    const int pages = req.page;
    QPainter p;
    if (!p.begin(&pdf)) return -1;
    {
        vtr::SurfaceQt s(p);
        req.attributs = s.table();
        req.sortie = s.table();
        req.echelleNum = req.echelleDen = 1;
        req.phase = IMP_DEBUT;
        print(M().jeton, nullptr, &hote, &req);
    }
    for (int n = 0; n < req.page && n < pages; ++n) {
        // p.begin has already opened the first page, so a job of 3 pages needs only 2 calls.
        if (n > 0) pdf.newPage();
        vtr::SurfaceQt s(p);
        req.attributs = s.table();
        req.sortie = s.table();
        req.phase = IMP_IMPRIMER;
        req.page = static_cast<std::int16_t>(n);
        print(M().jeton, nullptr, &hote, &req);
        // The loop condition reads this field as the count, but the call above needed the index in
        // it. Left at 0 after the first page, it would end the loop at n = 1.
        req.page = static_cast<std::int16_t>(pages);
    }
    p.end();
    req.phase = IMP_FIN;
    print(M().jeton, nullptr, &hote, &req);
    return pages;
}

namespace {

// The XML character entities pdftotext writes.
std::string Entites(const std::string& t) {
    static const std::pair<const char*, char> kEntites[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    // One pass that does not scan its own output again: "&amp;lt;" gives "&", then "lt;" is
    // copied, so the result is "&lt;" and not "<".
    for (std::size_t i = 0; i < t.size();) {
        bool fait = false;
        for (auto [e, c] : kEntites)
            if (t.compare(i, std::strlen(e), e) == 0) {
                out += c;
                i += std::strlen(e);
                fait = true;
                break;
            }
        if (!fait) out += t[i++];
    }
    return out;
}

} // namespace

std::vector<Mot> MotsPdf(const std::string& chemin) {
    // VTR_APERCUS names a folder that keeps the PDFs, to look at them.
    if (const char* garder = std::getenv("VTR_APERCUS"); garder && garder[0] == '/') {
        const std::string nom = chemin.substr(chemin.rfind('/') + 1);
        std::system(("cp '" + chemin + "' '" + std::string(garder) + "/" + nom + "'").c_str());
    }
    std::vector<Mot> mots;
    const std::string html = chemin + ".html";
    const std::string commande = "pdftotext -bbox '" + chemin + "' '" + html + "'";
    if (std::system(commande.c_str()) != 0) return mots;
    FILE* f = std::fopen(html.c_str(), "r");
    if (!f) return mots;
    std::string texte;
    char tampon[4096];
    std::size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0)
        texte.append(tampon, n);
    std::fclose(f);
    const std::regex page("<page ");
    const std::regex mot("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                         "yMax=\"([0-9.]+)\">([^<]*)</word>");
    // Starts at -1 so that words after the first page tag get page 0.
    int numero = -1;
    std::size_t pos = 0;
    while (pos < texte.size()) {
        const std::size_t pp = texte.find("<page ", pos);
        const std::size_t pm = texte.find("<word ", pos);
        if (pm == std::string::npos) break;
        if (pp != std::string::npos && pp < pm) {
            ++numero;
            pos = pp + 6;
            continue;
        }
        std::smatch m;
        const std::string reste = texte.substr(pm, 400);
        // The match has to start at this tag. Otherwise an unreadable word would let the search
        // take the next one within the 400 bytes, which would then be recorded again on its own
        // turn.
        if (std::regex_search(reste, m, mot) && m.position(0) == 0)
            mots.push_back({numero, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]),
                            std::stod(m[4]), Entites(m[5])});
        pos = pm + 6;
    }
    (void)page;
    return mots;
}

} // namespace factice
