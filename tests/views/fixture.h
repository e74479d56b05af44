#pragma once
// What the view tests share: the program around the tournament (the test
// ranking type, settings in a private folder, a frame that shows what the
// model and the views ask for in the draw editor under test), a tournament
// with players registered in a men's event of knock-out draws, and the
// undo menu items as the history writes them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/docvantrel.h"
#include "model/epreuve.h"
#include "model/interfacemodele.h"
#include "model/listecommandes.h"
#include "model/selectionvue.h"
#include "model/tableau.h"
#include "platform/clock.h"
#include "platform/tempdir.h"
#include "tests/common/hotetypetest.h"
#include "ui/views/viewtableau.h"
#include "ui/views/wndlog.h"

namespace vuestest {

using vtr::vues::CViewTableau;

class Hote : public CHoteTypeTest {
public:
    std::string GetCheminParametres() const override { return dossier.filePath("vantrel.ini"); }
    int GetIndexDocument(const CDocVantrel& d) const override {
        for (std::size_t i = 0; i < documents.size(); ++i)
            if (documents[i] == &d) return static_cast<int>(i);
        return -1;
    }
    void MessagesModifies(CDocVantrel& d) override { vtr::vues::SynchroniserMessages(d, nullptr); }
    void MettreAJourVues(CDocVantrel&, std::uint32_t indice) override {
        indices.push_back(indice);
        if (vue) vue->OnUpdate(indice);
    }
    // The draw editor follows the requests for knock-out draws; a group
    // would get its own editor.
    void AfficherSelection(CDocVantrel& d, const SelectionVue& s) override {
        selections.push_back(s);
        const CTableau* t = d.GetTableau(s.m_A, s.m_B);
        if (vue && s.m_Genre == SELECTION_TABLEAU && t && !t->IsPoule()) vue->Selectionner(s);
    }
    bool Demander(std::uint32_t, std::string_view) override { return true; }
    void DocumentDetruit(const CDocVantrel& d) override { vtr::vues::DetruireFenetreMessages(d); }

    vtr::TempDir dossier{"vtrvues"};
    std::vector<const CDocVantrel*> documents;
    std::vector<SelectionVue> selections;
    std::vector<std::uint32_t> indices;
    CViewTableau* vue = nullptr;
};

// The Undo and Redo items with the texts of the main menu.
class Menus : public IFenetreCommandes {
public:
    std::string GetTexteMenu(std::uint32_t id) const override {
        return id == CListeCommandes::ID_ANNULER ? "&Annuler %s\tCtrl+Z" : "&Refaire %s\tCtrl+R";
    }
    void SetMenu(std::uint32_t id, std::string_view texte, bool) override {
        (id == CListeCommandes::ID_ANNULER ? annuler : refaire) = std::string(texte);
    }
    // Without the key.
    std::string Annuler() const { return annuler.substr(0, annuler.find('\t')); }
    std::string annuler, refaire;
};

inline CJoueur Joueur(IObjectFactory* types, int i) {
    CJoueur j(types, false);
    j.m_Nom = "JOUEUR" + std::to_string(i);
    j.m_Prenom = "P" + std::to_string(i);
    j.m_Flags = 0;
    j.m_Classement->SetValeur(static_cast<std::int16_t>(1 + i % 6), 0);
    return j;
}

inline CTableau Elimination(IObjectFactory* types, int colonnes, int sortants,
                            std::uint8_t type = TABLEAU_NORMAL) {
    CTableau t(types, static_cast<std::uint16_t>(100 + colonnes));
    t.SetType(type);
    t.SetDimensions(colonnes, sortants);
    t.AllouerBoites(CTableau::CalculerNbBoites(type, colonnes, sortants), CFormatMatch(types, 1));
    return t;
}

// The draw's entry boxes from the top take players 0, 1, 2...
inline void Remplir(CTableau& t, int nb) {
    const int D = t.GetDernierNiveau();
    int j = 0;
    for (int b = t.GetDerniereBoiteNiveau(D); b >= t.GetPremiereBoiteNiveau(D) && j < nb; --b)
        t.GetBoite(b)->m_Joueur = static_cast<std::int16_t>(j++);
}

inline std::vector<char> Octets(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Vues : public ::testing::Test {
protected:
    void SetUp() override {
        // 15 June 2024, noon.
        doc = std::make_unique<CDocVantrel>();
        hote.documents.push_back(doc.get());
        InfosTournoi infos = doc->m_Infos;
        infos.m_Debut = CDate(1, 6, 2024);
        infos.m_Fin = CDate(10, 6, 2024);
        infos.m_Nom = "Open";
        doc->EchangerInfos(infos);
        for (int i = 0; i < 40; ++i) {
            doc->AjouterJoueur(doc->GetNbJoueurs(), Joueur(doc->GetTypes(), i), nullptr, false);
            doc->InscrireJoueur(i, 0, false);
        }
        CEpreuve epreuve(doc->GetTypes(), 7);
        epreuve.m_Couleur = 0xE0F0FF;
        doc->AjouterEpreuve(0, epreuve);
        for (int i = 0; i < 40; ++i)
            doc->InscrireJoueur(i, 0, true);
        doc->GetListeCommandes().AttacherMenus(&menus);
    }
    void TearDown() override {
        if (vue) vue.reset();
        vtr::vues::DetruireFenetreMessages(*doc);
        hote.vue = nullptr;
        doc.reset();
        QApplication::processEvents();
    }

    // Adds a draw to the event and shows it in a new view.
    CTableau& AjouterTableau(const CTableau& modele) {
        CEpreuve& e = *doc->GetEpreuve(0);
        e.AjouterTableau(e.GetNbTableaux(), modele);
        return *e.GetTableau(e.GetNbTableaux() - 1);
    }
    CViewTableau& Montrer(int tableau, int zoom = 100, QSize taille = {900, 700}) {
        vue = std::make_unique<CViewTableau>();
        hote.vue = vue.get();
        vue->resize(taille);
        vue->show();
        vue->ChangerDocument(doc.get());
        vue->Selectionner(SelectionVue{SELECTION_TABLEAU, 0, tableau, -1});
        vue->OnInitialUpdate();
        vue->SetZoom(zoom);
        QApplication::processEvents();
        return *vue;
    }
    // A widget point at the centre of a box, or offset from its top left
    // in draw units.
    QPoint Point(int boite) const {
        const VtrRect r = vue->GetRectBoite(boite);
        return Widget((r.gauche + r.droite) / 2, (r.haut + r.bas) / 2);
    }
    QPoint Widget(int xDessin, int yDessin) const {
        const int z = vue->GetZoom();
        return QPoint(xDessin * z / 100, yDessin * z / 100) + vue->OrigineClient();
    }
    void Cliquer(QPoint p, Qt::KeyboardModifiers m = {}, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(vue.get(), b, m, p);
    }
    void Touche(int touche, Qt::KeyboardModifiers m = {}) {
        QTest::keyClick(vue.get(), static_cast<Qt::Key>(touche), m);
    }
    std::string Sauver(const std::string& nom) {
        const std::string chemin = hote.dossier.filePath(nom);
        EXPECT_TRUE(doc->OnSaveDocument(chemin));
        return chemin;
    }

    Hote hote;
    vtr::FixedClock horloge{1718452800};
    vtr::ScopedClock horlogeFixee{horloge};
    CInterfaceModeleFixee installe{hote};
    Menus menus;
    std::unique_ptr<CDocVantrel> doc;
    std::unique_ptr<CViewTableau> vue;
};

} // namespace vuestest
