#pragma once
// Files for the plug-in tests: the fixtures built beside them and a private
// folder removed at the end of each test.

#include <string>
#include <vector>

namespace fichiers {

using Bytes = std::vector<unsigned char>;

std::string fixture(const std::string& name);
Bytes lire(const std::string& path);

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::string& dossier() const { return dossier_; }
    std::string chemin(const std::string& name) const { return dossier_ + "/" + name; }
    std::string ecrire(const std::string& name, const Bytes& content) const;

private:
    std::string dossier_;
};

} // namespace fichiers
