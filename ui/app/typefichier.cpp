/*
 * Writes two small files that tie the tournament type to this program on a freedesktop desktop,
 * and refreshes the desktop's caches when they changed. EnregistrerTypeFichier has both contents
 * built, and Ecrire compares each with what is on disk and replaces it when it differs, so a
 * repeated call writes nothing. kTypeMime appears in both files and links them.
 */
#include "ui/app/typefichier.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <fstream>
#include <sstream>

#include "platform/atomicfile.h"

namespace vtr {
namespace {

// A desktop entry's Exec argument: quoted, with its reserved characters
// escaped, and "%" doubled.
std::string ArgumentExec(const std::string& chemin) {
    std::string r = "\"";
    for (char c : chemin) {
        // Two backslashes, since the value is unescaped twice: once as an entry's string, then as
        // a quoted argument. A dollar sign needs both.
        if (c == '"' || c == '`' || c == '$' || c == '\\') r += "\\\\";
        // A single percent sign would begin a field code, such as the %f used below.
        if (c == '%') r += '%';
        r += c;
    }
    return r + "\"";
}

std::string Lire(const std::string& chemin) {
    std::ifstream in(chemin, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Ecrire(const std::string& dossier, const std::string& nom, const std::string& contenu,
            bool& change) {
    QDir().mkpath(QString::fromStdString(dossier));
    const std::string chemin = dossier + "/" + nom;
    // A missing file reads as empty, which never equals the contents built here, so it gets
    // written.
    if (Lire(chemin) == contenu) return true;
    change = true;
    return replaceFile(chemin, contenu, 0644, nullptr);
}

} // namespace

std::string ContenuDesktop(const std::string& programme) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Vantrel\n"
           "Comment=Tournois de tennis du juge-arbitre\n"
           "Exec=" +
           ArgumentExec(programme) +
           " %f\n"
           "MimeType=" +
           std::string(kTypeMime) +
           ";\n"
           "Terminal=false\n"
           "Categories=Office;\n";
}

std::string ContenuMime() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"" +
           std::string(kTypeMime) +
           "\">\n"
           "    <comment>Fichier Vantrel</comment>\n"
           "    <glob pattern=\"*.vtr\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

std::string DataHome() {
    const QByteArray v = qgetenv("XDG_DATA_HOME");
    // A relative path is ignored, as the base directory rules ask.
    if (!v.isEmpty() && v.startsWith('/')) return v.toStdString();
    return QDir::homePath().toStdString() + "/.local/share";
}

bool EnregistrerTypeFichier(const std::string& dataHome, const std::string& programme) {
    bool desktop = false, mime = false;
    // The second file is tried only when the first succeeded.
    const bool ok = Ecrire(dataHome + "/applications", "vantrel.desktop",
                           ContenuDesktop(programme), desktop) &&
                    Ecrire(dataHome + "/mime/packages", "vantrel.xml", ContenuMime(), mime);
    // The desktop's caches follow when their tools are installed; their
    // failure changes nothing for the program.
    if (mime) {
        // The tool takes the folder above packages, and execute waits for it to end.
        const QString outil = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!outil.isEmpty())
            QProcess::execute(outil, {QString::fromStdString(dataHome + "/mime")});
    }
    if (desktop) {
        const QString outil =
            QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
        if (!outil.isEmpty())
            QProcess::execute(outil, {QString::fromStdString(dataHome + "/applications")});
    }
    return ok;
}

} // namespace vtr
