/*
 * Flattens an XML file into a map from path to text, using Python's parser as a reader independent
 * of the program. The script escapes tabs and line ends in the values, which frees them to
 * separate key from value and entry from entry. Attendu puts an expected 1252 text through the
 * same escapes, so a test can compare plain strings.
 */
#include "tests/publication/lecteurs.h"

#include "platform/codepage.h"
#include "tests/common/commandes.h"

namespace publication {

std::map<std::string, std::string> LireXmlPython(const std::string& fichier) {
    static const char* script = R"(
import sys, xml.etree.ElementTree as E
def esc(s):
    return (s or '').replace('\\', '\\\\').replace('\t', '\\t').replace('\r', '\\r').replace('\n', '\\n')
out = []
def walk(e, path):
    for k, v in e.attrib.items():
        out.append(path + '@' + k + '\t' + esc(v))
    if len(e) == 0:
        out.append(path + '\t' + esc(e.text))
    seen = {}
    for c in e:
        n = seen.get(c.tag, 0)
        seen[c.tag] = n + 1
        walk(c, path + '/' + c.tag + '[' + str(n) + ']')
r = E.parse(sys.argv[1]).getroot()
walk(r, '/' + r.tag)
sys.stdout.buffer.write(('\n'.join(out) + '\n').encode('utf-8'))
)";
    const essai::Resultat r = essai::Executer({"python3", "-c", script, fichier});
    std::map<std::string, std::string> m;
    // A missing or malformed file makes the script fail, which gives the empty map.
    if (r.code != 0) return m;
    std::size_t debut = 0;
    while (debut < r.sortie.size()) {
        const std::size_t fin = r.sortie.find('\n', debut);
        const std::string ligne = r.sortie.substr(debut, fin - debut);
        const std::size_t tab = ligne.find('\t');
        if (tab != std::string::npos) m[ligne.substr(0, tab)] = ligne.substr(tab + 1);
        if (fin == std::string::npos) break;
        debut = fin + 1;
    }
    return m;
}

std::string Attendu(const std::string& texte1252) {
    std::string s;
    // Going byte by byte is sound after the conversion, because UTF-8 never uses ASCII bytes
    // inside a longer character.
    for (const char c : vtr::cp1252ToUtf8(texte1252)) {
        switch (c) {
        case '\\':
            s += "\\\\";
            break;
        case '\t':
            s += "\\t";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\n':
            s += "\\n";
            break;
        default:
            s += c;
        }
    }
    return s;
}

} // namespace publication
