#pragma once
// A private folder that stands for the program's folder, filled with the
// fixture libraries under the names a test gives them.

#include <initializer_list>
#include <string>
#include <utility>

namespace hote {

std::string fixture(const std::string& nom);

class Dossier {
public:
    Dossier();
    ~Dossier();
    Dossier(const Dossier&) = delete;
    Dossier& operator=(const Dossier&) = delete;

    const std::string& chemin() const { return chemin_; }
    std::string chemin(const std::string& nom) const { return chemin_ + "/" + nom; }
    // The fixture of that name, under its own name or another.
    void copier(const std::string& fixture, const std::string& nom = {}) const;
    void copier(std::initializer_list<const char*> fixtures) const;
    // Any file, under that name.
    void copierFichier(const std::string& chemin, const std::string& nom) const;
    void ecrire(const std::string& nom, const std::string& contenu) const;

private:
    std::string chemin_;
};

// The program file whose product version language libraries must match.
std::string programme();

} // namespace hote
