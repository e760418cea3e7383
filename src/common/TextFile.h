#pragma once

#include <QString>
#include <optional>

namespace zac {

// The program's text files: read as UTF-8, or as Windows-1252 where the bytes are not valid
// UTF-8 (files made on Windows); written as UTF-8, atomically, so a failed write leaves the
// previous file as it was. Line ends are the caller's business (the formats use CR LF).
namespace TextFile {

// The file's text, or nothing when it cannot be read (error says why).
std::optional<QString> read(const QString &path, QString *error = nullptr);

// Replaces the file's contents. Returns false and keeps the old file when the write fails.
bool write(const QString &path, const QString &text, QString *error = nullptr);

// Decodes bytes by the rule above.
QString decode(const QByteArray &bytes);

// What a message may quote of a file's content: at most the first `length` characters, on one
// line (line ends and other control characters become blanks), with "..." when more follows.
// A message quoting a whole value of megabytes would take seconds to lay out.
QString excerpt(const QString &text, qsizetype length = 60);

} // namespace TextFile

} // namespace zac
