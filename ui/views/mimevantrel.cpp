/*
 * Converts the program's clipboard records to and from MIME data, one entry per format. Both
 * directions walk kFormats and name the types through TypeMime, so a format has to be in that list
 * to travel at all. The two system clipboard functions only wrap these conversions.
 */
#include "ui/views/mimevantrel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace vtr::vues {

namespace {

constexpr std::string_view kFormats[] = {FORMAT_DOCUMENT, FORMAT_JOUEUR, FORMAT_BOITE,
                                         FORMAT_ORIGINE};
// A tournament file is far smaller; beyond this, data is not ours.
constexpr qsizetype kTailleMax = 64 * 1024 * 1024;

} // namespace

QString TypeMime(std::string_view format) {
    return QStringLiteral("application/x-vantrel-") +
           QString::fromLatin1(format.data(), static_cast<qsizetype>(format.size())).toLower();
}

CDonneesPressePapiers DepuisMime(const QMimeData* mime) {
    CDonneesPressePapiers donnees;
    // No MIME data gives an empty result rather than an error, which covers a clipboard that
    // returns null.
    if (!mime) return donnees;
    for (std::string_view f : kFormats) {
        const QString type = TypeMime(f);
        if (!mime->hasFormat(type)) continue;
        const QByteArray octets = mime->data(type);
        // An oversized entry is dropped alone; the other formats are still read.
        if (octets.size() > kTailleMax) continue;
        donnees.Poser(f, std::vector<std::uint8_t>(octets.begin(), octets.end()));
    }
    return donnees;
}

std::unique_ptr<QMimeData> VersMime(const CDonneesPressePapiers& donnees) {
    auto mime = std::make_unique<QMimeData>();
    for (std::string_view f : kFormats)
        if (const auto* octets = donnees.Trouver(f))
            mime->setData(TypeMime(f),
                          QByteArray(reinterpret_cast<const char*>(octets->data()),
                                     static_cast<qsizetype>(octets->size())));
    return mime;
}

CDonneesPressePapiers LirePressePapiersSysteme() {
    return DepuisMime(QGuiApplication::clipboard()->mimeData());
}

void EcrirePressePapiersSysteme(const CDonneesPressePapiers& donnees) {
    // QClipboard takes ownership of the object, hence release().
    QGuiApplication::clipboard()->setMimeData(VersMime(donnees).release());
}

} // namespace vtr::vues
