#pragma once
// The undo history of a tournament: the commands done, oldest first, and
// the position of the last one done. It runs each new command, keeps it,
// undoes and redoes on request, and keeps the texts of the Undo and Redo
// menu items up to date through the window it is attached to (the user
// interface's adapter; without one it works without menus or wait cursor).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CCommande;

// The window whose menu carries the Undo and Redo items.
class IFenetreCommandes {
public:
    virtual ~IFenetreCommandes() = default;
    // The item's current text.
    virtual std::string GetTexteMenu(std::uint32_t id) const = 0;
    // Rewrites the item's text and enables or greys it.
    virtual void SetMenu(std::uint32_t id, std::string_view texte, bool actif) = 0;
    // The wait cursor while a command runs.
    virtual void DebutAttente() {}
    virtual void FinAttente() {}
};

class CListeCommandes {
public:
    static constexpr std::uint32_t ID_ANNULER = 57643;
    static constexpr std::uint32_t ID_REFAIRE = 57644;
    static constexpr int NB_MAX_DEFAUT = 10;
    // The depths the options dialog accepts; the setting is held to them.
    static constexpr int NB_MAX_MIN = 4;
    static constexpr int NB_MAX_MAX = 100;
    // Longest menu text taken as a format.
    static constexpr std::size_t LONGUEUR_FORMAT_MAX = 31;

    CListeCommandes();
    ~CListeCommandes();
    CListeCommandes(const CListeCommandes&) = delete;
    CListeCommandes& operator=(const CListeCommandes&) = delete;

    // Runs a new command; on success it is kept as the last one done (the
    // commands undone before are dropped, then the oldest beyond the
    // depth), else it is deleted. The command's result.
    bool Executer(std::unique_ptr<CCommande> commande);
    // Undoes the last command done; true on success.
    bool Annuler();
    // Redoes the command after the last one done; on failure that command
    // and every later one are dropped.
    bool Refaire();
    bool IsAnnulable() const;
    bool IsRefaisable() const;
    // Vider, then the menus.
    void Reinitialiser();
    void AttacherMenus(IFenetreCommandes* fenetre, std::uint32_t idAnnuler = ID_ANNULER,
                       std::uint32_t idRefaire = ID_REFAIRE);
    IFenetreCommandes* GetFenetre() const { return m_Fenetre; }
    void MettreAJourMenus();
    void ModifierMenu(std::uint32_t id, std::string_view texte, bool actif);
    // Deletes every command.
    void Vider();

    int GetNbMax() const { return m_NbMax; }
    // Held to NB_MAX_MIN..NB_MAX_MAX (a value read from the settings may be
    // anything); the history is emptied.
    void SetNbMax(int nb);
    int GetNbCommandes() const { return static_cast<int>(m_Commandes.size()); }
    // The last command done and the one after it; null when none.
    const CCommande* GetCourante() const;
    const CCommande* GetSuivante() const;

private:
    // Fills the first "%s" of the format.
    static std::string Remplir(const std::string& format, std::string_view texte);
    void Supprimer(std::size_t debut);

    int m_NbMax = NB_MAX_DEFAUT;
    std::vector<std::unique_ptr<CCommande>> m_Commandes;
    // Index of the last command done, -1 when every command is undone.
    int m_Courante = -1;
    IFenetreCommandes* m_Fenetre = nullptr;
    std::uint32_t m_IdAnnuler = ID_ANNULER;
    std::uint32_t m_IdRefaire = ID_REFAIRE;
    std::string m_FormatAnnuler;
    std::string m_FormatRefaire;
    // Re-entry guard: a command that runs never reaches the history.
    bool m_EnCours = false;
};
