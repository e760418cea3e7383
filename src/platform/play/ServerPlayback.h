#pragma once

#include "platform/SoundPlay.h"
#include "platform/linux/WavProbe.h"

#include <QFile>
#include <QString>

#include <functional>

#include <pulse/mainloop-api.h>

struct pa_context;
struct pa_mainloop;
struct pa_stream;

namespace zac {

// Plays a wav file straight into the sound server through its client library, without a media
// framework: the samples go over as the file holds them. The stream is made corked and filled as
// soon as the player starts, so that "play" only uncorks it and the sound starts at once. Reads
// the commands of platform/SoundPlay.h from standard input itself.
class ServerPlayback
{
public:
    using Answer = std::function<void(SoundPlay::Event, const QString &)>;

    ServerPlayback(QString file, const WavProbe::Layout &layout, Answer answer);
    ~ServerPlayback();
    ServerPlayback(const ServerPlayback &) = delete;
    ServerPlayback &operator=(const ServerPlayback &) = delete;

    // Whether the server takes these samples as they are (all but 64-bit float, and no more
    // channels than it has).
    static bool takes(const WavProbe::Layout &layout);

    // Plays until the sound ends or is stopped; the exit status of the player.
    int run();

private:
    static void onContext(pa_context *context, void *self);
    static void onStream(pa_stream *stream, void *self);
    static void onWritable(pa_stream *stream, size_t bytes, void *self);
    static void onDrained(pa_stream *stream, int success, void *self);
    static void onInput(pa_mainloop_api *api, pa_io_event *event, int fd, pa_io_event_flags_t flags, void *self);
    static void onPlayedOut(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *self);
    static void onIdle(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv, void *self);

    void openStream();
    void fill(size_t bytes);
    void start();
    void end();
    void finish(int status);
    void fail(const QString &reason);

    QString m_path;
    WavProbe::Layout m_layout;
    Answer m_answer;
    QFile m_file;
    qint64 m_left = 0; // bytes of samples not yet written
    QByteArray m_input;
    pa_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    pa_io_event *m_inputEvent = nullptr;
    pa_time_event *m_idle = nullptr;
    bool m_ready = false;   // the stream is open
    bool m_playing = false; // told to play
    bool m_draining = false;
    bool m_over = false;
};

} // namespace zac
