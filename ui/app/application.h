#pragma once
// The program: start-up (settings, plug-ins, ranking type, language, the
// first tournament), the recovery offer at every opening, the commands of
// the whole program (new, open, close, save, import, export, plug-in list,
// About, recent files, the ranking-type menu) and the questions and views
// the model asks for. One lives for the run; it owns the open tournaments
// and the main frame.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/interfacemodelehote.h"
#include "shell/pseudomdidoctemplate.h"
#include "ui/frame/fabriquevues.h"
#include "ui/frame/frametennis.h"


#include "ui/app/fenetreplugins.h"

class CFichierIni;

namespace vtr {

class CHote;
class CTravailImpression;
class CDocumentModele;

class CApplication : public CInterfaceModeleHote, public IApplicationFrame {
public:
    static constexpr int kNbFichiersRecents = 4;

    // The settings file: the program's "vantrel.ini" by default.
    explicit CApplication(CHote& hote, std::string cheminParametres = {});
    ~CApplication() override;

    // Start-up after the single-instance check; false when the program
    // must end (the reason was shown).
    bool InitInstance(const std::string& ligneCommande);
    // The tournaments close, the frame goes, the host frees its plug-ins.
    void ExitInstance();

    // Every opening: the recovery offer, then the reading. A file that
    // cannot be read leaves the open tournaments as they are, with line
    // 5082 in the current one; with none open, a new tournament carries
    // that line. The tournament shown afterwards, null when none.
    CDocVantrel* OpenDocumentFile(const std::string& chemin);
    // A new tournament of the current ranking type.
    CDocVantrel* NouveauDocument();
    // The command line's tournament, or the last one (unless Ctrl is held,
    // "Reload" is 0 or it lies on removable media); false when none opened.
    bool OuvrirDemarrage(const std::string& ligneCommande);
    // The request of another start (single instance).
    bool TraiterRequete(const QString& requete);

    CFrameTennis* GetFrame() const { return m_Frame.get(); }
    CFabriqueVues& Fabrique() { return m_Fabrique; }
    CHote& Hote() { return m_Hote; }
    const std::vector<std::string>& GetFichiersRecents() const { return m_Recents; }
    // Tests stand in for the keyboard.
    void SetCtrlEnfonce(std::function<bool()> ctrl) { m_Ctrl = std::move(ctrl); }
    // Tests stand in for the file dialogs: the path chosen (empty: cancel);
    // the filters are given as Qt writes them, with the one chosen first.
    using ChoisirFichier = std::function<std::string(bool enregistrer, const QStringList& filtres,
                                                     int& filtreChoisi, const QString& nom)>;
    void SetChoisirFichier(ChoisirFichier choisir) { m_ChoisirFichier = std::move(choisir); }
    // The print job of a tournament (made on first use); tests set its
    // hooks.
    CTravailImpression& Travail(CDocVantrel& document);
    std::function<void(CTravailImpression&)> m_PreparerTravail;

    // The path of a command line: a leading quote is skipped and the path
    // ends at the next one; otherwise the whole line.
    static std::string CheminLigneCommande(const std::string& ligne);

    // IApplicationFrame
    CPseudoMDIDocTemplate& Modele() override { return m_Modele; }
    bool ExecuterCommande(std::uint32_t id) override;
    bool MettreAJourCommande(std::uint32_t id, EtatCommande& etat) override;
    bool PeutFermer(CDocVantrel* document) override;
    std::string GetCheminParametres() const override { return m_CheminParametres; }

    // IInterfaceModele
    void AfficherBoite(std::uint32_t idChaine, std::string_view texte) override;
    bool Demander(std::uint32_t idChaine, std::string_view texte) override;
    void MettreAJourVues(CDocVantrel& document, std::uint32_t indice) override;
    int GetIndexDocument(const CDocVantrel& document) const override;
    int GetNbDocuments() const override;
    CDocVantrel* GetDocument(int n) const override;
    void AfficherSelection(CDocVantrel& document, const SelectionVue& selection) override;
    std::vector<int> GetJoueursAffiches(const CDocVantrel& document) const override;
    void ViderPressePapiersBoite() override;
    bool EcrirePressePapiers(std::string_view format, std::span<const std::uint8_t> octets,
                             bool vider) override;
    bool LirePressePapiers(std::string_view format, std::vector<std::uint8_t>& octets) override;
    void AjouterDocumentRecent(const std::string& chemin) override;
    // Each tournament's messages window follows its lines.
    void MessagesModifies(CDocVantrel& document) override;
    void DocumentDetruit(const CDocVantrel& document) override;

private:
    // The template's opening of a file or (empty path) of a new tournament.
    CDocVantrel* OuvrirModele(const std::string& chemin, std::string* erreur);
    // The new document joins the list and is announced (the frame is made
    // for the first one). Null when the linking rule refused it.
    CDocVantrel* Annoncer(std::unique_ptr<CDocVantrel> document, const std::string& chemin);
    bool Enregistrer(CDocVantrel* document, bool sous);
    void Ouvrir();
    void Importer();
    void Exporter();
    void Fermer();
    void ChoisirLangue();
    void LireRecents();
    void EcrireRecents() const;
    std::string Choisir(bool enregistrer, const QStringList& filtres, int& filtre,
                        const QString& nom);

    CHote& m_Hote;
    std::string m_CheminParametres;
    CPseudoMDIDocTemplate m_Modele;
    CFabriqueVues m_Fabrique;
    std::unique_ptr<CFrameTennis> m_Frame;
    std::vector<std::string> m_Recents;
    std::function<bool()> m_Ctrl;
    ChoisirFichier m_ChoisirFichier;
    struct Impression;
    std::map<const CDocVantrel*, std::unique_ptr<Impression>> m_Impressions;
    std::unique_ptr<CFichierIni> m_IniImpression;
    CFenetrePlugins m_FenetrePlugins{*this};
};

// The filters of the file dialogs from "description|pattern|..." pairs.
QStringList FiltresQt(const std::string& paires);

} // namespace vtr
