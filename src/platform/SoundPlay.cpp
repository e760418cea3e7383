/*
 * Turns the player's events into the one-line answers it writes and back: encode() ends each line
 * with a line break, decode() takes a line without it, and an Unknown event or unrecognised line
 * gives an empty line or an Unknown answer.
 */
#include "platform/SoundPlay.h"

namespace zac::SoundPlay {

namespace {

constexpr char playing[] = "playing";
constexpr char ended[] = "ended";
constexpr char failed[] = "failed ";

} // namespace

QStringList arguments(const QString &file)
{
    // After "--" a file whose name starts with a dash is still a file.
    return {QStringLiteral("--"), file};
}

QByteArray encode(Event event, const QString &reason)
{
    switch (event) {
    case Event::Playing:
        return QByteArray(playing) + '\n';
    case Event::Ended:
        return QByteArray(ended) + '\n';
    case Event::Failed: {
        QByteArray text = reason.toUtf8();
        // Line breaks inside the reason become spaces, so a failure always stays one line for
        // decode().
        return failed + text.replace('\r', ' ').replace('\n', ' ') + '\n';
    }
    case Event::Unknown:
        break;
    }
    return {};
}

Answer decode(const QByteArray &line)
{
    if (line == playing) {
        return {Event::Playing, {}};
    }
    if (line == ended) {
        return {Event::Ended, {}};
    }
    if (line.startsWith(failed)) {
        return {Event::Failed, QString::fromUtf8(line.mid(qsizetype(sizeof failed) - 1).trimmed())};
    }
    return {};
}

} // namespace zac::SoundPlay
