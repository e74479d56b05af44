// Drags and drops through real drag events carrying the MIME data, the
// clipboard, and what they refuse: data of another tournament or process,
// truncated records, indices out of range, records of a closed tournament.

#include <QClipboard>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>

#include "model/pressepapiers.h"
#include "ui/views/mimevantrel.h"
#include "tests/views/fixture.h"

namespace vuestest {
namespace {

using vtr::vues::DepuisMime;
using vtr::vues::TypeMime;
using vtr::vues::VersMime;

// Drives the draw editor's drag, drop and clipboard code with real Qt events and checks the boxes,
// the undo label, the messages and the saved bytes. Tirer presses and moves the mouse until the
// view starts a drag; the launcher set in SetUp then hands that drag's MIME data to Deposer, which
// plays enter, move and drop over the target box. Tests may also call Deposer directly with data
// they built or damaged. A draw must be shown with Montrer first, since box positions come from
// the view.
class Glisser : public Vues {
protected:
    // The drag the view starts is delivered as drag events over a box.
    void SetUp() override {
        Vues::SetUp();
        // Replaces the drag loop: Deposer runs inside the view's own mouse move handling, and its
        // result goes back to the view as the outcome of the drag.
        CViewTableau::SetLanceurGlisser([this](QDrag& drag, Qt::DropActions) {
            lache = Deposer(*drag.mimeData(), cible, modificateurs);
            return lache;
        });
    }
    void TearDown() override {
        // The launcher is static and its lambda holds this fixture's address, so it is removed
        // before the fixture goes; otherwise a drag in a later test would call into a dead object.
        CViewTableau::SetLanceurGlisser(nullptr);
        Vues::TearDown();
    }

    // Enter, move and drop over a box; the action the view took.
    Qt::DropAction Deposer(const QMimeData& mime, int boite, Qt::KeyboardModifiers mods = {}) {
        const QPointF p = Point(boite);
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent entree(p.toPoint(), actions, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(vue.get(), &entree);
        QDragMoveEvent mouvement(p.toPoint(), actions, &mime, Qt::LeftButton, mods);
        QApplication::sendEvent(vue.get(), &mouvement);
        effetSurvol = mouvement.isAccepted() ? mouvement.dropAction() : Qt::IgnoreAction;
        // The drop is sent even when the hover was refused, with copy as its action, so the drop
        // handler has to refuse bad data by itself and cannot rely on the move handler.
        QDropEvent depot(p, effetSurvol == Qt::IgnoreAction ? Qt::CopyAction : effetSurvol, &mime,
                         Qt::LeftButton, mods);
        depot.setDropAction(effetSurvol == Qt::IgnoreAction ? Qt::CopyAction : effetSurvol);
        QApplication::sendEvent(vue.get(), &depot);
        return depot.isAccepted() ? depot.dropAction() : Qt::IgnoreAction;
    }
    // Presses on a box and pulls the mouse towards the target.
    void Tirer(int de, int vers, Qt::KeyboardModifiers mods = {}) {
        // Target and modifiers are stored before any mouse event, because the launcher reads them
        // while the move below is still being delivered.
        cible = vers;
        modificateurs = mods;
        const QPoint a = Point(de);
        QTest::mousePress(vue.get(), Qt::LeftButton, mods, a);
        // Built by hand because QTest::mouseMove takes no modifiers. The 30 pixels exceed Qt's
        // default start drag distance of 10.
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(a + QPoint(30, 0)),
                                vue->mapToGlobal(QPointF(a + QPoint(30, 0))), Qt::NoButton,
                                Qt::LeftButton, mods);
        QApplication::sendEvent(vue.get(), &deplacement);
        QTest::mouseRelease(vue.get(), Qt::LeftButton, mods, Point(vers));
    }
    std::unique_ptr<QMimeData> Joueur(int j, const CDocVantrel& origine) {
        CDonneesPressePapiers d;
        EXPECT_TRUE(PressePapiersJoueur(j).Copier(origine, &d, true));
        return VersMime(d);
    }
    // Gives the player index held by a box of the first draw, -1 when it is empty. The two Joueur
    // members hide the fixture's free function, hence the vuestest:: prefix where a new player is
    // made.
    int Joueur(int boite) const {
        return doc->GetTableau(0, 0)->GetBoite(boite)->m_Joueur;
    }
    int NbLignes() const { return doc->GetMessages().GetNbLignes(); }

    int cible = -1;
    Qt::KeyboardModifiers modificateurs;
    Qt::DropAction lache = Qt::IgnoreAction;
    Qt::DropAction effetSurvol = Qt::IgnoreAction;
};

TEST_F(Glisser, UnJoueurLacheSurUneEntreeEstProgrammeEtLAnnulationRendLeFichier) {
    AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Montrer(0);
    const std::string avant = Sauver("avant.vtr");
    auto mime = Joueur(12, *doc);
    EXPECT_EQ(Deposer(*mime, 14), Qt::CopyAction);
    EXPECT_EQ(Joueur(14), 12);
    EXPECT_EQ(menus.Annuler(), "&Annuler Programme le joueur");
    // Ctrl+Z is the undo command's key.
    vue->OnCommande(57643);
    EXPECT_EQ(Joueur(14), -1);
    // Comparing whole saved files shows that undo restored the entire tournament, not just box 14.
    EXPECT_EQ(Octets(Sauver("apres.vtr")), Octets(avant));
}

TEST_F(Glisser, UneBoiteSeDeplaceSeCopieAvecMajEtSePermuteAvecLOutil) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Remplir(t, 4); // boxes 14, 13, 12, 11 hold players 0-3
    Montrer(0);
    const std::string avant = Sauver("avant.vtr");
    QSignalSpy statuts(vue.get(), &vtr::vues::CScrollView2::messageStatut);
    // The spy gathers the texts of all three drags, so the whole list is searched; neither the
    // order nor the number of repeats matters.
    const auto vu = [&statuts](const QString& texte) {
        for (const QList<QVariant>& s : statuts)
            if (s.at(0).toString() == texte) return true;
        return false;
    };

    // Box 9 is an empty entry: a draw of 4 columns has boxes 0 to 14, with the entries from 7 to
    // 14.
    Tirer(14, 9);
    EXPECT_EQ(effetSurvol, Qt::MoveAction);
    EXPECT_EQ(Joueur(9), 0);
    EXPECT_EQ(Joueur(14), -1);
    // Model texts hold one byte per accented letter, E9 here, while the status bar texts below are
    // Unicode strings.
    EXPECT_EQ(menus.Annuler(), "&Annuler D\xE9place le joueur");

    Tirer(13, 8, Qt::ShiftModifier);
    EXPECT_EQ(effetSurvol, Qt::CopyAction);
    EXPECT_EQ(Joueur(8), 1);
    EXPECT_EQ(Joueur(13), 1);

    ASSERT_TRUE(vue->OnCommande(501));
    // Boxes 12 and 11 still hold players 2 and 3, as the first two drags did not touch them, so a
    // swap must leave 3 and 2.
    Tirer(12, 11);
    EXPECT_EQ(Joueur(12), 3);
    EXPECT_EQ(Joueur(11), 2);
    EXPECT_EQ(menus.Annuler(), "&Annuler Permute deux joueurs");
    // What the status bar said over the target each time.
    EXPECT_TRUE(vu(QStringLiteral("D\u00E9place le joueur (MAJ pour copie)")));
    EXPECT_TRUE(vu(QStringLiteral("Copie le joueur")));
    EXPECT_TRUE(vu(QStringLiteral("Permute deux joueurs")));

    // One undo for each of the three drags: the swap, the copy, then the move.
    for (int i = 0; i < 3; ++i)
        vue->OnCommande(57643);
    EXPECT_EQ(Octets(Sauver("apres.vtr")), Octets(avant));

    // A box dropped on itself changes nothing.
    ASSERT_TRUE(vue->OnCommande(500));
    const int profondeur = doc->GetListeCommandes().GetNbCommandes();
    Tirer(14, 14);
    EXPECT_EQ(Joueur(14), 0);
    EXPECT_EQ(doc->GetListeCommandes().GetNbCommandes(), profondeur);
}

TEST_F(Glisser, LesDonneesEtrangeresSontRefuseesSansChangementAvecUneLigne) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Remplir(t, 4);
    Montrer(0);
    CDocVantrel autre;
    // The other tournament also has a player 3, so the index is valid in both and the recorded
    // origin is what tells them apart.
    for (int i = 0; i < 20; ++i)
        autre.AjouterJoueur(i, vuestest::Joueur(autre.GetTypes(), 100 + i), nullptr, false);

    // A player of another tournament.
    auto etranger = Joueur(3, autre);
    // A box record whose origin names another process.
    CDonneesPressePapiers d;
    PressePapiersBoite(ReferenceBoite{0, 0, 14}, *t.GetBoite(14)).Copier(*doc, &d, true);
    auto processus = VersMime(d);
    {
        QByteArray o = processus->data(TypeMime(FORMAT_ORIGINE));
        // XOR with a non-zero value changes the byte whatever it was, so the origin is sure to
        // differ.
        o[0] = static_cast<char>(o[0] ^ 0x5A);
        processus->setData(TypeMime(FORMAT_ORIGINE), o);
    }
    // The same record cut short.
    auto tronque = VersMime(d);
    tronque->setData(TypeMime(FORMAT_BOITE), tronque->data(TypeMime(FORMAT_BOITE)).left(9));
    // A box index beyond the draw, and a player beyond the tournament.
    auto horsBoite = VersMime(d);
    {
        QByteArray b = horsBoite->data(TypeMime(FORMAT_BOITE));
        // 0x70 is 112, while the last box of this draw is 14.
        b[4] = static_cast<char>(0x70);
        horsBoite->setData(TypeMime(FORMAT_BOITE), b);
    }
    auto horsJoueur = Joueur(3, *doc);
    // The length is given explicitly. Low byte first this reads 0x2710, or 10000, far beyond the
    // 40 players; the other byte order would give 4135, also out of range.
    horsJoueur->setData(TypeMime(FORMAT_JOUEUR), QByteArray("\x10\x27", 2));
    // Something that is not ours at all.
    QMimeData texte;
    texte.setText(QStringLiteral("JOUEUR0"));

    const std::string avant = Sauver("avant.vtr");
    int lignes = NbLignes();
    const QMimeData* refuses[] = {etranger.get(),  processus.get(),  tronque.get(),
                                  horsBoite.get(), horsJoueur.get(), &texte};
    // Box 9 is empty and would accept a valid player. The line count is taken again after each
    // payload, so every refusal has to add a message of its own.
    for (const QMimeData* m : refuses) {
        EXPECT_EQ(Deposer(*m, 9), Qt::IgnoreAction);
        EXPECT_EQ(effetSurvol, Qt::IgnoreAction);
        EXPECT_GT(NbLignes(), lignes);
        lignes = NbLignes();
    }
    EXPECT_EQ(Octets(Sauver("apres.vtr")), Octets(avant));

    // A record of a tournament that was closed since.
    std::unique_ptr<CDonneesPressePapiers> ferme;
    {
        auto t2 = std::make_unique<CDocVantrel>();
        t2->AjouterJoueur(0, vuestest::Joueur(t2->GetTypes(), 0), nullptr, false);
        auto m = Joueur(0, *t2);
        // The record is read back from the MIME data before the block ends, because both the data
        // and its tournament are destroyed there.
        ferme = std::make_unique<CDonneesPressePapiers>(DepuisMime(m.get()));
    }
    // The clipboard takes ownership of the MIME data, hence release().
    QApplication::clipboard()->setMimeData(VersMime(*ferme).release());
    vue->SelectionnerBoite(9, false);
    vue->OnCommande(57637);
    EXPECT_EQ(Joueur(9), -1);
    EXPECT_GT(NbLignes(), lignes);
}

TEST_F(Glisser, CopierCollerPasseParLePressePapiersDuSysteme) {
    CTableau& t = AjouterTableau(Elimination(doc->GetTypes(), 4, 1));
    Remplir(t, 2);
    CViewTableau& v = Montrer(0);
    Cliquer(Point(14));
    vtr::vues::EtatCommande etat;
    ASSERT_TRUE(v.OnMiseAJourCommande(57634, etat));
    EXPECT_TRUE(etat.actif);
    v.OnCommande(57634);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasFormat(TypeMime(FORMAT_BOITE)));
    // A copied box also carries its player, which lets the paste below register that player in
    // another box.
    EXPECT_TRUE(mime->hasFormat(TypeMime(FORMAT_JOUEUR)));
    EXPECT_TRUE(mime->hasFormat(TypeMime(FORMAT_ORIGINE)));
    Cliquer(Point(10));
    v.OnCommande(57637);
    EXPECT_EQ(Joueur(10), 0);
    EXPECT_EQ(menus.Annuler(), "&Annuler Programme le joueur");
    // Cut: copy, then the player leaves his box.
    Cliquer(Point(13));
    v.OnCommande(57635);
    EXPECT_EQ(Joueur(13), -1);
    // Box 13 held player 1. The undo label names the removal, since the copy half of a cut leaves
    // the draw as it was.
    EXPECT_EQ(menus.Annuler(), "&Annuler Enl\xE8ve un joueur");
}

} // namespace
} // namespace vuestest
