// The picture on screen and files on disk as bytes, for comparing what a file command read or wrote.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "app/editor_session.h"
#include "support/picture_image.h"

// Both planes and the background byte, as a picture file holds them.
inline QByteArray pictureBytes() {
    const std::vector<uint8_t> image = currentImage();
    QByteArray bytes(reinterpret_cast<const char*>(image.data()), PictureImageBytes);
    bytes.append(char(shownScreen(session).background & 0xFF));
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
