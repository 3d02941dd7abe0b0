// File names between the system's bytes and Qt's strings. Qt decodes names as UTF-8 and replaces
// every byte that is not, so a name that is not UTF-8 cannot make the round trip through a QString.
#pragma once
#include <QMimeData>
#include <QString>
#include <QUrl>
#include <string>
#include <vector>

// The system's name of a path Qt hands back (from a file dialog): each part that Qt could not decode
// is found again among its folder's entries; a part that matches none, or several, stays as given.
std::string systemPath(const QString& path);
// The folder a file dialog can show for `folder`: the folder itself, or the nearest folder above it
// whose name Qt can hold.
QString dialogFolder(const std::string& folder);
// The local file of a dropped URL, with the bytes its percent escapes spell.
std::string localFilePath(const QUrl& url);
// The files of a copied file list (text/uri-list): each address's local path on this machine, "" for an
// address that names none (another scheme, another host).
std::vector<std::string> copiedFiles(const QMimeData& data);
// Any text of the program, shown without replacement characters.
QString displayText(const std::string& text);
