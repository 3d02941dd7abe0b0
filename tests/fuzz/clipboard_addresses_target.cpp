// A libFuzzer target for the clipboard's file list: any bytes offered as text/uri-list give one entry per
// address, a local path or "" for an address that names no file here.
#include <QByteArray>
#include <QMimeData>
#include <cstdint>
#include <cstdlib>

#include "platform/qt_file_names.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QMimeData offered;
    offered.setData("text/uri-list", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    for (const std::string& file : copiedFiles(offered))
        if (!file.empty() && file.front() != '/') std::abort();
    return 0;
}
