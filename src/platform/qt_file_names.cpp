#include "platform/qt_file_names.h"

#include <QFile>
#include <QStringList>
#include <vector>

#include "file_system/path_parts.h"
#include "file_system/readable_text.h"
#include "file_system/user_folders.h"

static bool holdsLosslessly(const std::string& bytes) {
    return QFile::encodeName(QFile::decodeName(QByteArray::fromStdString(bytes))).toStdString() == bytes;
}

// The entry of `folder` that Qt shows as `part`, when exactly one does.
static std::string entryShownAs(const std::string& folder, const QString& part) {
    const std::vector<std::string> names = folderNames(folder.empty() ? "." : folder);
    const std::string typed = QFile::encodeName(part).toStdString();
    std::string found;
    int matches = 0;
    for (const std::string& name : names) {
        if (name == typed) return name;
        if (QFile::decodeName(QByteArray::fromStdString(name)) == part) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : typed;
}

std::string systemPath(const QString& path) {
    if (!path.contains(QChar::ReplacementCharacter)) return QFile::encodeName(path).toStdString();
    const QStringList parts = path.split('/');
    std::string bytes;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) bytes += '/';
        const std::string folder = i == 1 && bytes == "/" ? "/" : bytes.substr(0, bytes.empty() ? 0 : bytes.size() - 1);
        bytes += parts[i].contains(QChar::ReplacementCharacter) ? entryShownAs(folder, parts[i])
                                                                : QFile::encodeName(parts[i]).toStdString();
    }
    return bytes;
}

QString dialogFolder(const std::string& folder) {
    std::string shown = folder;
    while (!holdsLosslessly(shown)) {
        // Drop the last part (and its separator) until the rest is a name Qt keeps as it is.
        while (!shown.empty() && shown.back() == '/') shown.pop_back();
        shown = directoryPart(shown, SystemSeparators);
    }
    return QFile::decodeName(QByteArray::fromStdString(shown));
}

std::string localFilePath(const QUrl& url) {
    // Only the encoded form keeps bytes that are not UTF-8, as percent escapes.
    std::string path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
    // As QUrl::toLocalFile: a host names a network share.
    const QString host = url.host();
    if (host.isEmpty()) return path;
    std::string share = "//" + host.toStdString();
    if (!path.empty() && path.front() != '/') share += '/';
    return share + path;
}

std::vector<std::string> copiedFiles(const QMimeData& data) {
    std::vector<std::string> files;
    for (const QUrl& address : data.urls()) {
        const bool here = address.isLocalFile() && (address.host().isEmpty() || address.host() == "localhost");
        const std::string path = here ? localFilePath(address.adjusted(QUrl::RemoveAuthority)) : "";
        // "file:name" names no folder: nothing on this machine can be said to be meant.
        files.push_back(path.starts_with('/') ? path : "");
    }
    return files;
}

QString displayText(const std::string& text) { return QString::fromStdString(readableText(text)); }
