/*
 * Builds a zip archive with libzip in a QTemporaryDir, reads the finished file back as bytes and
 * lets the folder be removed on return. Entry failures are reported with EXPECT, so the remaining
 * entries still go in. patchBytes swaps byte runs of equal length, which keeps every offset in the
 * archive in place.
 */
#include "support/zip_builder.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QByteArray buildZip(const std::vector<ZipItem>& items) {
    QTemporaryDir folder;
    const QByteArray file = QDir(folder.path()).filePath(QStringLiteral("built.zip")).toLocal8Bit();
    int error = 0;
    zip_t* archive = zip_open(file.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const ZipItem& item : items) {
        const QByteArray name = item.name.toUtf8();
        zip_int64_t index = -1;
        if (item.name.endsWith(QLatin1Char('/'))) {
            index = zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source =
                zip_source_buffer(archive, item.data.constData(), static_cast<zip_uint64_t>(item.data.size()), 0);
            index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
        }
        EXPECT_GE(index, 0) << "cannot add " << item.name.toStdString();
        if (index >= 0 && item.mode != 0) {
            // The Unix type and mode go in the upper 16 bits of the external attributes.
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             item.mode << 16);
        }
    }
    EXPECT_EQ(zip_close(archive), 0);
    QFile built(QString::fromLocal8Bit(file));
    return built.open(QIODevice::ReadOnly) ? built.readAll() : QByteArray();
}

QByteArray patchBytes(QByteArray archive, const QByteArray& from, const QByteArray& to) {
    EXPECT_EQ(from.size(), to.size());
    EXPECT_TRUE(archive.contains(from));
    return archive.replace(from, to);
}
