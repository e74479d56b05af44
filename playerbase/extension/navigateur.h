#pragma once
// The base browser ("Base Générale des Joueurs").

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "playerbase/extension/module.h"
#include "playerbase/extension/navigateurcriteres.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vtr::playerbase {

class CIconeNotification;

// Runs the browser modally over the bound base (ctx.cheminBase, already of
// the current layout) on ctx.fenetre. majWebDemandee is set when the
// referee asked for a web update of the rankings; the caller then starts
// the updater once the browser has closed the base. Returns 1 when the
// browser was shown, 0 otherwise.
int AfficherNavigateur(CContexteBase& ctx, bool& majWebDemandee);

class DlgNavigateur : public QDialog {
public:
    DlgNavigateur(CContexteBase& ctx, QWidget* parent);
    ~DlgNavigateur() override;

    bool IsMajWebDemandee() const { return majWeb_; }
    const CContexteBase& Contexte() const { return ctx_; }
    CIconeNotification* Icone() const { return icone_; }
    QString Statut() const;
    void Chercher();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

private:
    QAction* commande(QMenu* menu, int id, const char* texte, const char* aide,
                      void (DlgNavigateur::*f)());
    void remplirCriteres();
    void lireClubs();
    void afficherTotal();
    void montrerIcone();
    void critereChange(bool texteVide, const char* invite);
    void viderListe();
    void apresChangement();
    void mettreAJourCommandes();
    CriteresBase lireCriteres() const;
    std::unique_ptr<CTestCategorie> testCategorie(const CriteresBase& c) const;
    void statut(const QString& texte);
    std::uint32_t numeroCourant() const;
    // Reads the selected line's record (its number in the table, 0 when
    // none) and its comment as the field holds it; the table is left closed.
    std::uint32_t lireCourant(vtr::dbase::CTableDbf& table, std::uint32_t& id, DllJoueur& j,
                              std::string& commentaire);
    bool sauvegarder();
    // The player menu's undo item, under its text for the change just made.
    void permettreAnnulation(const char* texte);
    QString choisirFichier(bool enregistrer);
    // Copies the chosen file to the working copy and checks it is a base;
    // empty (and the message shown) when it is not.
    std::string preparerBaseExterne(const QString& choisi);

    void importer(bool liste);
    void importerListe() { importer(true); }
    void importerSelection() { importer(false); }
    void supprimer();
    void note();
    void modifier();
    void annulerJoueur();
    void annulerBase();
    void copierBase();
    void recupererBase();
    void recupererJoueurs();
    void effacerClassements();
    void purger();
    void majDbf();
    void majWeb();
    void options();
    void proprietes();
    void aPropos();
    void quitter();

    // Copies of the caller's: the host's table lives only as long as the
    // call that received it, and the menu tests the host runs while the
    // browser is shown bind the module's state to tables of their own.
    FonctionsHote hote_{};
    CContexteBase ctx_;
    bool nouveau_;
    bool majWeb_ = false;
    IObjectFactory* types_ = nullptr;
    std::vector<std::string> classements_;
    std::vector<std::string> clubs_;
    QComboBox *sexe_, *classement_, *club_, *categorie_;
    QLineEdit *nom_, *licence_;
    QTreeWidget* liste_;
    QPushButton *importerListe_, *importerSelection_, *chercher_;
    QLabel* statut_;
    QMenu* menuJoueur_;
    QAction *supprimer_, *modifier_, *note_, *annulerJoueur_, *annulerBase_, *purger_;
    CIconeNotification* icone_ = nullptr;
    bool occupe_ = false;
};

} // namespace vtr::playerbase
