/*
 * Computes tennis results from short texts, so draw tests can state expected winners and standings
 * by hand. A score text is parsed once into pairs of games; a standing then asks the score for
 * points, set difference and game difference, from the winner's or the loser's side, adds them up
 * and packs the sums into one sort key. The score must be filled before it is added, since the
 * standing keeps sums and no link to the match. Rankings and categories stand apart from this path
 * and compare by plain numbers.
 */
#pragma once
// A small tennis ranking type for the draw tests, after the French rules:
// rankings on the French scale (a smaller value is better, "NC" 1140, unset
// 5880), age categories by code, scores of sets written from the winner's side with walkovers and
// retired matches completed as format A, and round-robin standings keyed
// by points, doubled set difference and game difference.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "tests/common/objetsfactices.h"

namespace tennis {

constexpr std::int32_t NON_CLASSE = 1140;
// Greater than every value of the scale, so an unset ranking compares as worse than "NC": 5880 -
// 1140 = 4740.
constexpr std::int32_t VIDE = 5880;

struct Echelon {
    const char* nom;
    std::int32_t valeur;
};
constexpr Echelon kEchelle[] = {
    {"NC", 1140},  {"40", 1080},  {"30/5", 1020}, {"30/4", 960}, {"30/3", 900},
    {"30/2", 840}, {"30/1", 780}, {"30", 720},    {"15/5", 660}, {"15/4", 600},
    {"15/3", 540}, {"15/2", 480}, {"15/1", 420},  {"15", 360},   {"5/6", 300},
    {"4/6", 240},  {"3/6", 180},  {"2/6", 120},   {"1/6", 60},   {"0", 0},
};

using factices::Objet;
using factices::SansEnumeration;

class Classement final : public Objet<Classement, IClassement, SansEnumeration> {
public:
    using Objet::Objet;
    IClassement* VTR_CALL SetMoyenne(IClassement**, std::uint8_t) noexcept override { return this; }
    IClassement* VTR_CALL SetValeur(std::int16_t v, std::uint8_t) noexcept override {
        m_valeur = v;
        return this;
    }
    IClassement* VTR_CALL SetTexte(const char* nom, std::uint8_t) noexcept override {
        // Reset first, so a null or unknown name ends as unset instead of keeping the former
        // ranking.
        m_valeur = VIDE;
        for (const Echelon& e : kEchelle)
            if (nom && std::strcmp(nom, e.nom) == 0) m_valeur = e.valeur;
        return this;
    }
    IClassement* VTR_CALL Copier(IClassement* o) noexcept override {
        m_valeur = o->GetValeur();
        return this;
    }
    IClassement* VTR_CALL Effacer() noexcept override {
        m_valeur = VIDE;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) noexcept override {}
    IClassement* VTR_CALL Monter() noexcept override { return this; }
    IClassement* VTR_CALL Descendre() noexcept override { return this; }
    const char* VTR_CALL GetTexte() noexcept override {
        for (const Echelon& e : kEchelle)
            if (e.valeur == m_valeur) return e.nom;
        return "";
    }
    const char* VTR_CALL GetSerie() noexcept override { return nullptr; }
    VTR_BOOL VTR_CALL IsEgal(IClassement* o) noexcept override { return Comparer(o) == 0; }
    // Negative when this ranking is the better one: "15" against "30" gives 360 - 720 = -360.
    // IsSuperieur thus means a worse ranking.
    std::int32_t VTR_CALL Comparer(IClassement* o) noexcept override {
        return m_valeur - o->GetValeur();
    }
    VTR_BOOL VTR_CALL IsSuperieur(IClassement* o) noexcept override { return Comparer(o) > 0; }
    VTR_BOOL VTR_CALL IsSuperieurOuEgal(IClassement* o) noexcept override {
        return Comparer(o) >= 0;
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override { return m_valeur == VIDE; }
    VTR_BOOL VTR_CALL IsNonClasse() noexcept override { return m_valeur == NON_CLASSE; }
    std::int32_t VTR_CALL GetValeur() noexcept override { return m_valeur; }
    std::int32_t VTR_CALL GetSexe() noexcept override { return 0; }

private:
    std::int32_t m_valeur = VIDE;
};

// Age categories by code; an event of code 0 admits every category.
class Categorie final : public Objet<Categorie, ICategorie, SansEnumeration> {
public:
    using Objet::Objet;
    ICategorie* VTR_CALL SetCode(std::int16_t code, std::uint8_t sexe) noexcept override {
        m_code = code;
        m_sexe = sexe;
        return this;
    }
    // Dates do not change the code here; a test gives a category its code through SetCode.
    ICategorie* VTR_CALL SetDates(IDate*, IDate*, std::uint8_t) noexcept override { return this; }
    ICategorie* VTR_CALL Copier(ICategorie* o) noexcept override {
        m_code = o->GetCode();
        m_sexe = o->GetSexe();
        return this;
    }
    ICategorie* VTR_CALL Effacer() noexcept override {
        m_code = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) noexcept override {}
    const char* VTR_CALL GetLibelle() noexcept override { return "Seniors"; }
    const char* VTR_CALL GetNom() noexcept override { return "S"; }
    VTR_BOOL VTR_CALL IsEgal(ICategorie* o) noexcept override { return m_code == o->GetCode(); }
    std::int32_t VTR_CALL Comparer(ICategorie* o) noexcept override {
        return m_code - o->GetCode();
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override { return m_code == 0; }
    VTR_BOOL VTR_CALL IsAdmis(ICategorie* joueur) noexcept override {
        return m_code == 0 || joueur->GetCode() == m_code;
    }
    std::int32_t VTR_CALL GetCode() noexcept override { return m_code; }
    std::int32_t VTR_CALL GetSexe() noexcept override { return m_sexe; }
    std::int32_t VTR_CALL GetAgeMin() noexcept override { return 0; }
    std::int32_t VTR_CALL GetAgeMax() noexcept override { return 99; }
    ICategorie* VTR_CALL SetNom(const char*, std::uint8_t) noexcept override { return this; }

private:
    std::int32_t m_code = 0;
    std::int32_t m_sexe = 0;
};

// Sets "6/4 3/6 7/5": the winner's games first.
class Score final : public Objet<Score, IScore> {
public:
    using Objet::Objet;
    // Returns 1 even for a text it cannot read; IsValide tells the difference. Sets read before
    // the unreadable part remain: "6/4 7" keeps 6/4 and marks the score invalid. A null text gives
    // no sets and does not count as invalid.
    VTR_BOOL VTR_CALL SetTexte(const char* t, VTR_BOOL wo, VTR_BOOL ab,
                               VTR_BOOL defaillant) noexcept override {
        m_sets.clear();
        m_wo = wo;
        m_ab = ab;
        m_defaillant = defaillant;
        m_invalide = false;
        for (const char* p = t ? t : ""; *p;) {
            int g = 0, d = 0;
            // The tests run left to right and move p on as they succeed. When the text ends early,
            // p++ steps over the final zero, so the break below is needed to keep the loop from
            // reading on.
            if (!Lire(p, g) || *p++ != '/' || !Lire(p, d)) {
                m_invalide = true;
                break;
            }
            m_sets.push_back({g, d});
            while (*p == ' ')
                ++p;
        }
        return 1;
    }
    IScore* VTR_CALL Copier(IScore* o) noexcept override {
        const Score* s = static_cast<Score*>(o);
        m_sets = s->m_sets;
        m_wo = s->m_wo;
        m_ab = s->m_ab;
        m_defaillant = s->m_defaillant;
        m_invalide = s->m_invalide;
        return this;
    }
    IScore* VTR_CALL Effacer() noexcept override {
        m_sets.clear();
        m_wo = m_ab = m_defaillant = false;
        m_invalide = false;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) noexcept override {}
    // A walkover hides the sets. A retired score reads like "6/4 2/1Ab", which SetTexte would not
    // read back: retirement comes in through its flag. The returned pointer is good until the next
    // call, which rebuilds the buffer.
    const char* VTR_CALL GetTexte() noexcept override {
        m_texte = m_wo ? "W.O." : GetSets();
        if (!m_wo && m_ab) m_texte += "Ab";
        return m_texte.c_str();
    }
    const char* VTR_CALL GetSets() noexcept override {
        m_textesets.clear();
        for (const Set& s : m_sets) {
            if (!m_textesets.empty()) m_textesets += ' ';
            m_textesets += std::to_string(s.g) + "/" + std::to_string(s.d);
        }
        return m_textesets.c_str();
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        return m_sets.empty() && !m_wo && !m_ab && !m_defaillant;
    }
    VTR_BOOL VTR_CALL IsValide() noexcept override { return !m_invalide && !(m_wo && m_ab); }
    VTR_BOOL VTR_CALL IsWO() noexcept override { return m_wo; }
    VTR_BOOL VTR_CALL IsAbandon() noexcept override { return m_ab; }
    VTR_BOOL VTR_CALL IsVainqueurDefaillant() noexcept override { return m_defaillant; }
    // Index of the last set counted from 0, hence -1 when there are none.
    std::int32_t VTR_CALL GetDernierSet() noexcept override {
        return static_cast<std::int32_t>(m_sets.size()) - 1;
    }
    std::int32_t VTR_CALL GetDifferenceSets(VTR_BOOL gagnant, IFormatMatch*,
                                            VTR_BOOL) noexcept override {
        // A walkover counts 3, between the 2 of a win by two sets to one and the 4 of a win in two
        // sets. For 6/4 3/6 7/5 the sum is 1 - 1 + 1 = 1, so the winner gets 2 and the loser -2.
        if (m_wo) return gagnant ? 3 : -3;
        int n = 0;
        for (const Set& s : Complete())
            n += s.g > s.d ? 1 : s.g < s.d ? -1 : 0;
        return 2 * (gagnant ? n : -n);
    }
    std::int32_t VTR_CALL GetDifferenceJeux(VTR_BOOL gagnant, IFormatMatch*,
                                            VTR_BOOL) noexcept override {
        if (m_wo) return gagnant ? 5 : -5;
        int n = 0;
        for (const Set& s : Complete())
            n += s.g - s.d;
        return gagnant ? n : -n;
    }
    std::int32_t VTR_CALL GetPoints(VTR_BOOL gagnant, IFormatMatch* f, VTR_BOOL) noexcept override {
        if (m_wo) return gagnant ? 2 : 0;
        // A score that is level in both sets and games gives neither side a point: 6/4 4/6 yields
        // 0 and 0. An empty score skips this test and yields 2 and 1.
        if (!IsVide() && GetDifferenceSets(1, f, 0) == 0 && GetDifferenceJeux(1, f, 0) == 0)
            return 0;
        return gagnant ? 2 : 1;
    }

private:
    struct Set {
        int g, d;
    };
    // On success p stands on the first character after the number; on failure it has not moved.
    static bool Lire(const char*& p, int& v) {
        if (*p < '0' || *p > '9') return false;
        v = 0;
        while (*p >= '0' && *p <= '9')
            v = v * 10 + (*p++ - '0');
        return true;
    }
    // A retired match goes on to the winner's two sets of six games.
    std::vector<Set> Complete() const {
        if (!m_ab) return m_sets;
        std::vector<Set> sets;
        int gagnes = 0;
        for (Set s : m_sets) {
            // Six games with a lead of two, or a set such as 7/6 where both reached six; 6/5 is
            // still open.
            const bool fini = (std::max(s.g, s.d) >= 6 && (s.g - s.d >= 2 || s.d - s.g >= 2)) ||
                              (s.g >= 6 && s.d >= 6 && (s.g - s.d == 1 || s.d - s.g == 1));
            if (!fini) break;
            sets.push_back(s);
            if (s.g > s.d) ++gagnes;
            if (gagnes == 2) return sets;
        }
        // Resumes at the first unfinished set and gives the winner each set until two are won. 6/4
        // 2/3 becomes 6/4 6/3, and 6/4 3/6 1/0 becomes 6/4 3/6 6/0; sets never begun count as 6/0.
        for (std::size_t k = sets.size(); gagnes < 2; ++k) {
            Set s = k < m_sets.size() ? m_sets[k] : Set{0, 0};
            // The loser keeps the games already won, so five or more call for a seventh: 4/5
            // becomes 7/5 and 5/6 becomes 7/6.
            s.g = s.d >= 5 ? 7 : 6;
            sets.push_back(s);
            ++gagnes;
        }
        return sets;
    }

    std::vector<Set> m_sets;
    bool m_wo = false, m_ab = false, m_defaillant = false, m_invalide = false;
    std::string m_texte, m_textesets;
};

class PointsPoule final : public Objet<PointsPoule, IPointsPoule> {
public:
    using Objet::Objet;
    VTR_BOOL VTR_CALL AjouterMatch(std::int16_t signe, IScore* score,
                                   IFormatMatch* format) noexcept override {
        // Zero counts as the loser's side. A match needs two calls, one on each player's standing
        // with opposite signs, as a call adds a single side.
        const VTR_BOOL gagnant = signe > 0;
        m_points += score->GetPoints(gagnant, format, 0);
        m_sets += score->GetDifferenceSets(gagnant, format, 0);
        m_jeux += score->GetDifferenceJeux(gagnant, format, 0);
        return 1;
    }
    IPointsPoule* VTR_CALL Copier(IPointsPoule* o) noexcept override {
        const PointsPoule* p = static_cast<PointsPoule*>(o);
        m_points = p->m_points;
        m_sets = p->m_sets;
        m_jeux = p->m_jeux;
        return this;
    }
    IPointsPoule* VTR_CALL Effacer() noexcept override {
        m_points = m_sets = m_jeux = 0;
        return this;
    }
    void VTR_CALL Serialize(IArchive*) noexcept override {}
    const char* VTR_CALL GetTitreColonne(std::int16_t) noexcept override { return nullptr; }
    const char* VTR_CALL GetTexteColonne(std::int16_t) noexcept override { return nullptr; }
    std::int32_t VTR_CALL GetCleTri() noexcept override {
        // A point weighs 256 steps of set difference and such a step 65536 games, so while the
        // sums stay within those bounds the lower figures decide only between equals. A win by 6/4
        // 6/4 gives (2 * 256 + 4) * 65536 + 4 = 33816580 before the constant, which shifts all
        // keys alike and leaves their order unchanged. The 64 bits matter midway: 128 points alone
        // make 2^31, which fits 32 bits only after the subtraction.
        const std::int64_t cle =
            (std::int64_t{m_points} * 256 + m_sets) * 65536 + m_jeux - 0x7F7F8000;
        return static_cast<std::int32_t>(cle);
    }
    VTR_BOOL VTR_CALL IsVide() noexcept override {
        // A walkover lost brings no points but -3 and -5, so the standing is no longer empty after
        // it.
        return m_points == 0 && m_sets == 0 && m_jeux == 0;
    }

private:
    std::int32_t m_points = 0, m_sets = 0, m_jeux = 0;
};

} // namespace tennis

// The factory; without standings when sansPoints (as the table-tennis types).
// The factory; without standings when sansPoints (as the table-tennis types).
class CTypesTennis final : public factices::Fabrique {
public:
    explicit CTypesTennis(bool sansPoints = false) : m_sansPoints(sansPoints) {}
    VTR_RESULT VTR_CALL CreerObjet(std::uint16_t id, void** out) noexcept override {
        switch (id) {
        case TYPE_CLASSEMENT:
            return Creer<tennis::Classement>(out);
        case TYPE_FORMAT_MATCH:
            return Creer<factices::FormatMatch>(out);
        case TYPE_CATEGORIE:
            return Creer<tennis::Categorie>(out);
        case TYPE_SCORE:
            return Creer<tennis::Score>(out);
        case TYPE_POINTS_POULE:
            // Without standings this id is answered like an unknown one.
            if (!m_sansPoints) return Creer<tennis::PointsPoule>(out);
            return Aucun(out);
        default:
            return Aucun(out);
        }
    }

private:
    bool m_sansPoints;
};
