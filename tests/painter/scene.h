#pragma once
// What the painter's tests share: a settings file of their own, styles read
// for a surface, a tournament and a view that answer the painter, draws of
// a given shape, and look-ups in a recording.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/fichierini.h"
#include "painter/peintretableau.h"
#include "model/unites.h"
#include "platform/muldiv.h"
#include "plugin-sdk/surfaceenregistree.h"
#include "tests/painter/typespeintre.h"

namespace peintretest {

// A private folder with an empty settings file, gone with the object.
class IniTemporaire {
public:
    IniTemporaire() {
        std::string modele = (std::filesystem::temp_directory_path() / "vtrpeintreXXXXXX").string();
        dossier_ = ::mkdtemp(modele.data()) ? modele : std::string();
        chemin_ = dossier_ + "/vantrel.ini";
    }
    ~IniTemporaire() {
        std::error_code e;
        std::filesystem::remove_all(dossier_, e);
    }
    const std::string& chemin() const { return chemin_; }
    const std::string& dossier() const { return dossier_; }

private:
    std::string dossier_, chemin_;
};

inline VtrMetriques Metriques(int dpiX, int dpiY, bool papier = true) {
    VtrMetriques m;
    m.dpiX = dpiX;
    m.dpiY = dpiY;
    m.papier = papier ? 1 : 0;
    m.largeur = dpiX * 8;
    m.hauteur = dpiY * 11;
    return m;
}

// The defaults of a style read for the surface.
inline CStyleTableau StylePour(const VtrMetriques& m, std::uint8_t options = 0) {
    IniTemporaire ini;
    CFichierIni fichier(ini.chemin());
    CStyleTableau style;
    style.Charger(fichier, "ImprimeTab", &m);
    style.m_bfOptions = options;
    return style;
}

// Texts by field: 0x2 the surname, 0x4 "P", 0x20 "15/1", 0x80 "C" and the index.
class DocumentTest : public IDocumentDessin {
public:
    std::vector<std::string> noms;
    std::vector<std::string> courts{"Central"};
    int jours = 0;
    bool rangs = true;

    std::string Nom(int j) const {
        return j >= 0 && j < static_cast<int>(noms.size()) ? noms[static_cast<std::size_t>(j)]
                                                           : "N" + std::to_string(j);
    }
    void FormaterJoueur(std::string& texte, int j, std::uint32_t champs) const override {
        if (j < 0) return;
        if (champs & 0x2) texte += Nom(j) + " ";
        if (champs & 0x4) texte += "P ";
        if (champs & 0x20) texte += "15/1 ";
        if (champs & 0x80) texte += "C" + std::to_string(j) + " ";
        while (!texte.empty() && texte.back() == ' ')
            texte.pop_back();
    }
    std::optional<std::string> GetNomCourt(std::int16_t c) const override {
        if (c < 0 || c >= static_cast<int>(courts.size())) return std::nullopt;
        return courts[static_cast<std::size_t>(c)];
    }
    int GetNbJours() const override { return jours; }
    bool IsRangsPouleAffiches() const override { return rangs; }
};

// A view whose knock-out rectangles are those of the level formula.
class VueTest : public IVueTableau {
public:
    VueTest(const CTableau& t, const CStyleTableau& s) : t_(t), s_(s) {}
    int selection = -1;
    VtrPoint defilement{};
    int zoom = 100;

    int GetBoiteSelectionnee() const override { return selection; }
    VtrRect GetRectBoite(int b) const override {
        const int W = s_.m_SizBoite.cx, H = s_.m_SizBoite.cy;
        const int U = W + s_.m_SizInter.cx, V = H + s_.m_SizInter.cy;
        const int D = t_.GetDernierNiveau(), n = GetNiveau(b);
        const int h = 1 << (D - n);
        const int x = s_.m_SizMarge.cx + s_.m_SizEtiquette.cx + (D - n) * U;
        const int y = s_.m_SizMarge.cy + (GetDerniereBoiteNiveau(n) - b) * h * V + (h * V - V) / 2;
        return {x, y, x + W, y + H};
    }
    VtrPoint GetPositionDefilement() const override { return defilement; }
    int GetZoom() const override { return zoom; }

private:
    const CTableau& t_;
    const CStyleTableau& s_;
};

inline std::unique_ptr<CTableau> Creer(IObjectFactory& types, std::uint8_t type, int colonnes,
                                       int sortants) {
    auto t = std::make_unique<CTableau>(&types, 1);
    EXPECT_TRUE(t->SetType(type));
    EXPECT_TRUE(t->SetDimensions(colonnes, sortants));
    CFormatMatch format(&types, 1);
    EXPECT_TRUE(t->AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), format));
    return t;
}

// Every entry box of a knock-out draw gets player = box index.
inline void RemplirEntrees(CTableau& t) {
    const int D = t.GetDernierNiveau();
    for (int b = t.GetPremiereBoiteNiveau(D); b <= t.GetDerniereBoiteNiveau(D); ++b)
        t.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(b);
}

// A group of n players: player k is player k of the tournament; the cells
// never played are hidden, as the draw makes them.
inline std::unique_ptr<CTableau> Poule(IObjectFactory& types, int n,
                                       std::uint8_t type = POULE_SIMPLE) {
    auto t = Creer(types, type, n, 1);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (r == c || (type == POULE_SIMPLE && r > c))
                t->GetBoite(r * n + c)->m_Flags |= BOITE_CACHEE;
    for (int k = 0; k < n; ++k)
        t->GetBoite(n * n + k)->m_Joueur = static_cast<std::int16_t>(k);
    return t;
}

inline std::vector<const vtr::OperationSurface*> Operations(const vtr::SurfaceEnregistree& s,
                                                            vtr::GenreDessin genre) {
    std::vector<const vtr::OperationSurface*> out;
    for (const auto& o : s.operations())
        if (o.dessin.genre == genre) out.push_back(&o);
    return out;
}

inline std::vector<const vtr::OperationSurface*> Textes(const vtr::SurfaceEnregistree& s,
                                                        const std::string& texte) {
    std::vector<const vtr::OperationSurface*> out;
    for (const auto& o : s.operations())
        if ((o.dessin.genre == vtr::GenreDessin::Texte ||
             o.dessin.genre == vtr::GenreDessin::TexteDansRect) &&
            o.dessin.texte == texte)
            out.push_back(&o);
    return out;
}

// The one text of that content; fails the test when there is not exactly one.
inline const vtr::OperationSurface* Texte(const vtr::SurfaceEnregistree& s, const std::string& t) {
    const auto v = Textes(s, t);
    EXPECT_EQ(v.size(), 1u) << "text \"" << t << "\"";
    return v.size() == 1 ? v[0] : nullptr;
}

inline bool LigneDe(const vtr::SurfaceEnregistree& s, VtrPoint a, VtrPoint b) {
    for (const auto* o : Operations(s, vtr::GenreDessin::Ligne))
        if (o->dessin.pointsP.size() == 2 && o->dessin.pointsP[0] == a && o->dessin.pointsP[1] == b)
            return true;
    return false;
}

} // namespace peintretest
