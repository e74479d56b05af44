#pragma once
// What the updater's tests read back: a base through python3-dbf, the
// bodies the local service was sent, a file's bytes.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/inifile.h"
#include "platform/tempdir.h"
#include "tests/dbase/pairs.h"
#include "tests/rankweb/basetest.h"
#include "tests/web/serveurs.h"
#include "web/common/clienthttp.h"
#include "web/rankweb/reglages.h"

namespace essai {

inline std::string LireFichier(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The records as python3-dbf reads them: licence -> fields by name, blanks
// at the end dropped, Windows-1252.
using Champs = std::map<std::string, std::string>;
inline std::map<std::string, Champs> LireParPython(const std::string& chemin) {
    std::vector<std::string> noms;
    std::map<std::string, Champs> r;
    for (const std::string& l : vtrtest::lirePython(chemin)) {
        if (l.rfind("ERREUR", 0) == 0) ADD_FAILURE() << l;
        if (l.rfind("F ", 0) == 0) noms.push_back(vtrtest::couper(l, ' ')[1]);
        if (l.empty() || (l[0] != ' ' && l[0] != '*')) continue;
        const auto valeurs = vtrtest::couper(l, '\x1f');
        Champs c;
        for (std::size_t i = 0; i < noms.size() && i + 1 < valeurs.size(); ++i) {
            std::string v = valeurs[i + 1];
            while (!v.empty() && v.back() == ' ')
                v.pop_back();
            c[noms[i]] = v;
        }
        r[c["LICENCE"]] = c;
    }
    return r;
}

// The bodies the local ranking service got for a ranking type.
inline std::vector<std::string> JournalService(const Serveurs& serveurs, const std::string& type) {
    OptionsHttp o;
    o.fichierAutorites = serveurs.ca();
    CClientHttp client("test", o);
    const char* r = client.Telecharger(Serveurs::url(serveurs.bon, "/journal/" + type).c_str(), false);
    if (!r || !*r) return {};
    return vtrtest::lignes(r);
}

// A base BD_<type>.DBF in the folder, its settings ("vantrel.ini" beside
// it) pointing at the local service answering in the given way.
inline std::string BaseDeService(const vtr::TempDir& dossier, const Serveurs& serveurs,
                                 const std::string& type, const std::vector<Joueur>& joueurs,
                                 const std::string& mode) {
    const std::string chemin = dossier.filePath("BD_" + type + ".DBF");
    EXPECT_TRUE(EcrireBase(chemin, joueurs));
    vtr::IniFile ini(dossier.filePath("vantrel.ini"));
    ini.setString(vtr::rankweb::kSectionService, "url", Serveurs::url(serveurs.bon, "/" + mode));
    ini.setString(vtr::rankweb::kSectionService, "autorites", serveurs.ca());
    return chemin;
}

// The number of licences of each body (the probe counts one).
inline std::vector<int> Tailles(const std::vector<std::string>& journal) {
    std::vector<int> t;
    for (const auto& corps : journal)
        t.push_back(corps == "LICENCE=" ? 0 : static_cast<int>(vtrtest::couper(corps, ';').size()));
    return t;
}

} // namespace essai
