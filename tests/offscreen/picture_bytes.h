// The picture on screen and files on disk as bytes, for comparing what a file command read or wrote.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "model/editor_state.h"
#include "model/screen_buffer.h"

// Both planes and the background byte, as a picture file holds them.
inline QByteArray pictureBytes() {
    QByteArray bytes(reinterpret_cast<const char*>(pictureImage()), PictureImageBytes);
    bytes.append(char(editor.backgroundColour & 0xFF));
    return bytes;
}

inline QByteArray contentsOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    return file.readAll();
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}
