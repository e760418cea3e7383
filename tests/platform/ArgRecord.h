#pragma once

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace zac {

// One start of zac_argrecorder, as it wrote it down (see ArgRecorder.cpp).
struct ArgRecord
{
    QString workingDir;
    QString program; // argv[0]
    QStringList arguments;
};

// The record in a file, or nothing while the file is missing or malformed.
inline std::optional<ArgRecord> readArgRecord(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (!bytes.endsWith('\0'))
        return std::nullopt;
    QList<QByteArray> fields = bytes.chopped(1).split('\0');
    if (fields.size() < 2)
        return std::nullopt;
    ArgRecord record;
    record.workingDir = QFile::decodeName(fields.takeFirst());
    record.program = QFile::decodeName(fields.takeFirst());
    for (const QByteArray &field : fields)
        record.arguments.append(QFile::decodeName(field));
    return record;
}

// Every record in a folder that the recorder wrote into, oldest first.
inline QList<ArgRecord> readArgRecords(const QString &folder)
{
    QStringList names = QDir(folder).entryList({QStringLiteral("*.rec")}, QDir::Files);
    std::sort(names.begin(), names.end()); // the names start with a fixed-width time stamp
    QList<ArgRecord> records;
    for (const QString &name : names) {
        if (auto record = readArgRecord(QDir(folder).filePath(name)))
            records.append(*record);
    }
    return records;
}

} // namespace zac
