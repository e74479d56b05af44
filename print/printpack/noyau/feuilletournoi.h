/*
 * Declares the sheets that share the Feuille interface, so that a print request can treat them
 * alike. Compter sets the number of pages and fills the TravailImpression, which Dessiner then
 * receives as const for each page, so counting has to come first. Options hands the context to the
 * dialogs when there are any, and Aide gives the help number of the sheet. One class serves both
 * daily summons entries, which is why there are fewer classes than entries.
 */
#pragma once
// The sheets' classes, one per entry, with the options and help each
// shows.

#include <string>

#include "print/printpack/noyau/feuille.h"

namespace vtr::printpack {

// The product mark of the footers.
std::string PiedProduit();

class FeuilleTournoi : public Feuille {
public:
    int Points(const Contexte&) const override { return 14; }
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    // Dialogues may be null, and the request is then ignored. The events and honours sheets open
    // this same dialog, so a change to it reaches them too.
    void Options(Contexte& c) override {
        if (Dialogues()) Dialogues()->OptionsTournoi(c);
    }
    int Aide() const override { return 101; }
};

class FeuilleEpreuves : public Feuille {
public:
    int Points(const Contexte&) const override { return 10; }
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override {
        if (Dialogues()) Dialogues()->OptionsTournoi(c);
    }
    int Aide() const override { return 102; }

private:
    // Kept in the object and not in the TravailImpression, so the list lasts no longer than this
    // sheet does.
    std::vector<int> epreuves_; // the event of each page
};

// The one sheet here whose orientation follows a user option, so both orientation methods read the
// context each time instead of returning a constant.
class FeuillePointage : public Feuille {
public:
    int Points(const Contexte&) const override { return 10; }
    bool Paysage(const Contexte& c) const override;
    int Orientation(const Contexte& c, const CCadrePage& cadre) const override;
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override {
        if (Dialogues()) Dialogues()->OptionsPointage(c);
    }
    int Aide() const override { return 103; }
};

// Both variants are landscape whatever the frame says; 2 is the same landscape value that
// FeuillePointage returns. They also share one help number.
class FeuilleConvocJour : public Feuille {
public:
    // Explicit, so that a plain entry number can't turn into a sheet by an implicit conversion.
    explicit FeuilleConvocJour(int variante) : variante_(variante) {}
    int Points(const Contexte& c) const override;
    bool Paysage(const Contexte&) const override { return true; }
    int Orientation(const Contexte&, const CCadrePage&) const override { return 2; }
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override;
    int Aide() const override { return 104; }

private:
    int variante_; // 0 telephone, 1 address
};

// Keeps the orientation methods of the base class, unlike the daily summons. Its text size depends
// on the context, so it can't be a constant as in most other sheets.
class FeuilleConvocJoueurs : public Feuille {
public:
    int Points(const Contexte& c) const override;
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override;
    int Aide() const override { return 105; }
    void Fin(Contexte& c) override;
};

class FeuillePalmares : public Feuille {
public:
    int Points(const Contexte&) const override { return 10; }
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override {
        if (Dialogues()) Dialogues()->OptionsTournoi(c);
    }
    int Aide() const override { return 106; }
};

// Adds both a start and an end step around the counting and drawing. Its options are the entry
// fees, not the tournament dialog.
class FeuilleBilan : public Feuille {
public:
    int Points(const Contexte&) const override { return 12; }
    int Compter(Contexte& c, CCadrePage& cadre, TravailImpression& t, int mode) override;
    void Dessiner(Contexte& c, CCadrePage& cadre, const TravailImpression& t, int page,
                  int mode) override;
    void Options(Contexte& c) override {
        if (Dialogues()) Dialogues()->Engagements(c);
    }
    int Aide() const override { return 107; }
    void Fin(Contexte& c) override;
    void Debut(Contexte& c) override;
};

} // namespace vtr::printpack

namespace vtr::printpack {
// The summons' text size in points, from "InfoConvoc".
int TaillePoliceConvoc(const Contexte& c);
} // namespace vtr::printpack
