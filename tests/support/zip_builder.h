#pragma once
// Zip archives made byte for byte in a test, including the kinds a package must never be: names
// with folders or "..", links, devices, folders, damaged data.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct ZipItem {
    QString name;
    QByteArray data;
    std::uint32_t mode = 0100644;  // Unix type and mode; 0 records none; a name ending in "/" is a folder
};

// The archive's bytes; entries are stored uncompressed, so that a test can find and change them.
QByteArray buildZip(const std::vector<ZipItem>& items);
// `archive` with every occurrence of `from` replaced by `to` (which must be as long).
QByteArray patchBytes(QByteArray archive, const QByteArray& from, const QByteArray& to);
