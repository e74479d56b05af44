/*
 * Takes a print request through its phases on behalf of any sheet. Counting builds a job record
 * and hangs it on the request, drawing reads it back for each page, and the end phase frees it. A
 * count must therefore come before any drawing; without a record the drawing phases do nothing.
 */
#include "print/printpack/noyau/feuille.h"

#include "print/common/outilsextension.h"

namespace vtr::printpack {

namespace {

IDialogues* g_Dialogues = nullptr;

void Liberer(DllImpression* r) {
    delete static_cast<TravailImpression*>(r->travail);
    r->travail = nullptr;
}

void Compter(Contexte& c, DllImpression* r, Feuille& f) {
    // Counting can run several times for one request, at IMP_COMPTER and again at IMP_DEBUT, so
    // the previous record is freed first.
    Liberer(r);
    auto t = std::make_unique<TravailImpression>();
    CCadrePage cadre(vtr::extension::MetriquesPage(*r), nullptr, f.Points(c), f.Paysage(c));
    t->lignesParPage = cadre.LignesParPage();
    t->hauteurLigne = cadre.HauteurLigne();
    t->orientation = f.Orientation(c, cadre);
    t->nbPages = f.Compter(c, cadre, *t, r->mode);
    if (t->nbPages < 0) t->nbPages = 0;
    if (t->nbPages > kPagesMax) t->nbPages = kPagesMax;
    r->orientation = static_cast<std::int16_t>(t->orientation);
    r->page = static_cast<std::int16_t>(t->nbPages);
    // From here the request owns the record, until Liberer deletes it.
    r->travail = t.release();
}

} // namespace

void SetDialogues(IDialogues* d) { g_Dialogues = d; }
IDialogues* Dialogues() { return g_Dialogues; }

int Feuille::Orientation(const Contexte&, const CCadrePage& cadre) const { return cadre.Forme(); }

TravailImpression* Travail(const DllImpression* r) {
    return static_cast<TravailImpression*>(r->travail);
}

bool AjouterPagesJour(TravailImpression& t, int jour, int unites, int parPage) {
    if (parPage < 1) parPage = 1;
    // 120 units at 52 a page start pages at 0, 52 and 104; a day without units gets no page. When
    // the table fills midway, the pages added so far remain.
    for (int premier = 0; premier < unites; premier += parPage) {
        if (static_cast<int>(t.pages.size()) >= kPagesMax) return false;
        t.pages.push_back({static_cast<std::int16_t>(jour), static_cast<std::int16_t>(premier)});
    }
    return true;
}

int TraiterPhase(Contexte& c, DllImpression* r, Feuille& f) {
    switch (r->phase) {
    case IMP_COMPTER:
        Compter(c, r, f);
        break;
    case IMP_OPTIONS:
        f.Options(c);
        break;
    case IMP_IMPRIMER:
    case IMP_APERCU: {
        TravailImpression* t = Travail(r);
        if (!t || r->page < 0 || r->page >= t->nbPages) break;
        vtr::Surface sortie(r->sortie);
        vtr::EtatSauve etat(sortie);
        CCadrePage cadre(vtr::extension::MetriquesPage(*r), r->sortie, f.Points(c), f.Paysage(c));
        f.Dessiner(c, cadre, *t, r->page, r->mode);
        break;
    }
    case IMP_FIN:
        Liberer(r);
        f.Fin(c);
        break;
    case IMP_FORMAT:
        break;
    case IMP_DEBUT:
        f.noms.Charger(c);
        // The count is redone with the ranking names loaded, and comes before Debut so that a
        // sheet finds its pages ready there.
        Compter(c, r, f);
        f.Debut(c);
        break;
    case IMP_AIDE:
        if (Dialogues()) Dialogues()->Aide(c, f.Aide());
        break;
    default:
        break;
    }
    return 1;
}

} // namespace vtr::printpack
