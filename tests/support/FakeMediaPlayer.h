#pragma once

#include <QStringList>

#include "platform/MediaPlayer.h"

namespace zac {

// Records stop and open-and-play in order and plays "until stopped or finished".
class FakeMediaPlayer final : public MediaPlayer
{
public:
    void stop() override;
    void openAndPlay(const QString &path) override;
    bool isPlaying() const override;

    // The file plays to its end, as a real player's would.
    void finish();

    // "stop" and "play <path>" in the order they came.
    const QStringList &calls() const;
    // The file last opened, playing or not.
    QString currentFile() const;
    int stopCount() const;

private:
    QStringList m_calls;
    QString m_currentFile;
    bool m_playing = false;
    int m_stops = 0;
};

} // namespace zac
