/*
 * Plays a wav file's samples through the pulse client library. run opens the file at its data
 * offset, starts a mainloop that watches standard input and an idle timer, and connects a context.
 * Once the context is ready, a corked stream is opened, and its write callback fills it from the
 * file before anything is heard. A "play" line uncorks the stream, at once if it is ready or else
 * when it becomes ready, arms a played-out timer and answers Playing. Ended comes from whichever
 * of drain completion or that timer fires first. finish is guarded by m_over and quits the loop
 * once; fail reports Failed before calling it.
 */
#include "platform/play/ServerPlayback.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <optional>

namespace zac {

namespace {

// What the server holds ahead of the sound: small, so that the server keeps its own latency low
// and the start of the sound is not buffered behind a long block.
constexpr pa_usec_t aheadUsec = 40 * PA_USEC_PER_MSEC;
// How long after its length a sound counts as played out: what the server holds ahead, and more.
constexpr pa_usec_t endMarginUsec = 150 * PA_USEC_PER_MSEC;

// Maps the probe's coding and width to the server's little-endian formats; 8-bit wav PCM is
// unsigned, hence U8. 64-bit float has no match and yields nullopt, which is how takes refuses it.
std::optional<pa_sample_format_t> sampleFormat(const WavProbe::Layout &layout)
{
    using Coding = WavProbe::Layout::Coding;
    switch (layout.coding) {
    case Coding::Pcm:
        switch (layout.bitsPerSample) {
        case 8:
            return PA_SAMPLE_U8;
        case 16:
            return PA_SAMPLE_S16LE;
        case 24:
            return PA_SAMPLE_S24LE;
        case 32:
            return PA_SAMPLE_S32LE;
        default:
            return std::nullopt;
        }
    case Coding::Float:
        return layout.bitsPerSample == 32 ? std::optional(PA_SAMPLE_FLOAT32LE) : std::nullopt;
    case Coding::ALaw:
        return PA_SAMPLE_ALAW;
    case Coding::MuLaw:
        return PA_SAMPLE_ULAW;
    }
    // Reached only if coding holds a value outside the enum.
    return std::nullopt;
}

pa_sample_spec specOf(const WavProbe::Layout &layout)
{
    pa_sample_spec spec{};
    // An unmatched format becomes PA_SAMPLE_INVALID, so pa_sample_spec_valid rejects the spec;
    // takes checks channels against PA_CHANNELS_MAX before this, so the uint8_t narrowing never
    // sees a larger count there.
    spec.format = sampleFormat(layout).value_or(PA_SAMPLE_INVALID);
    spec.rate = uint32_t(layout.sampleRate);
    spec.channels = uint8_t(layout.channels);
    return spec;
}

} // namespace

// m_file is built from m_path, which relies on m_path being declared before m_file.
ServerPlayback::ServerPlayback(QString file, const WavProbe::Layout &layout, Answer answer)
    : m_path(std::move(file)), m_layout(layout), m_answer(std::move(answer)), m_file(m_path)
{
}

// Releases the stream before its context and both before the loop they run on; each pointer may
// still be null if run stopped early.
ServerPlayback::~ServerPlayback()
{
    if (m_stream) {
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    if (m_loop) {
        pa_mainloop_free(m_loop);
    }
}

bool ServerPlayback::takes(const WavProbe::Layout &layout)
{
    // Done before building the spec, so an unknown format or too many channels never reach specOf;
    // pa_sample_spec_valid then checks the rate and channel ranges, so a zero channel count is
    // rejected there.
    if (layout.channels > int(PA_CHANNELS_MAX) || !sampleFormat(layout)) {
        return false;
    }
    const pa_sample_spec spec = specOf(layout);
    return pa_sample_spec_valid(&spec) != 0;
}

int ServerPlayback::run()
{
    // Seeking here makes the first read in fill start at the samples. This failure comes before
    // any loop exists, so the destructor finds only null pointers.
    if (!m_file.open(QIODevice::ReadOnly) || !m_file.seek(m_layout.dataOffset)) {
        m_answer(SoundPlay::Event::Failed, QStringLiteral("%1 cannot be read").arg(m_path));
        return 1;
    }
    // Counts down from dataSize, which the probe already clipped to what the file holds.
    m_left = m_layout.dataSize;
    m_loop = pa_mainloop_new();
    pa_mainloop_api *api = pa_mainloop_get_api(m_loop);
    // Input is watched from the start, so a "play" that comes before the server answers is kept in
    // m_playing and acted on when the stream is ready.
    m_inputEvent = api->io_new(api, STDIN_FILENO, pa_io_event_flags_t(PA_IO_EVENT_INPUT | PA_IO_EVENT_HANGUP),
                               &ServerPlayback::onInput, this);
    // Told nothing for a while, the player is not needed: the clock readies it seconds ahead.
    timeval idleAt{};
    gettimeofday(&idleAt, nullptr);
    pa_timeval_add(&idleAt, pa_usec_t(SoundPlay::idleLimitMs) * PA_USEC_PER_MSEC);
    // Kept in m_idle so that "play" can cancel it.
    m_idle = api->time_new(api, &idleAt, &ServerPlayback::onIdle, this);

    m_context = pa_context_new(api, "zac-play");
    pa_context_set_state_callback(m_context, &ServerPlayback::onContext, this);
    // NOAUTOSPAWN means no server is started for us. If the connect fails, fail sets m_over, so
    // the loop below is never run and status stays 1.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        fail(QStringLiteral("no sound server (%1)").arg(QString::fromUtf8(pa_strerror(pa_context_errno(m_context)))));
    }
    int status = 1;
    if (!m_over) {
        // status receives the value finish passes to pa_mainloop_quit: 0 for an end, stop, idle or
        // closed input, and 1 for a failure.
        pa_mainloop_run(m_loop, &status);
    } else {
        status = 1;
    }
    return status;
}

void ServerPlayback::onContext(pa_context *context, void *self)
{
    auto *playback = static_cast<ServerPlayback *>(self);
    // The intermediate states, such as connecting or authorizing, are ignored.
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        playback->openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        playback->fail(
            QStringLiteral("no sound server (%1)").arg(QString::fromUtf8(pa_strerror(pa_context_errno(context)))));
        break;
    default:
        break;
    }
}

void ServerPlayback::openStream()
{
    const pa_sample_spec spec = specOf(m_layout);
    m_stream = pa_stream_new(m_context, "sound", &spec, nullptr);
    if (!m_stream) {
        fail(QStringLiteral("%1 cannot be played").arg(m_path));
        return;
    }
    pa_stream_set_state_callback(m_stream, &ServerPlayback::onStream, this);
    pa_stream_set_write_callback(m_stream, &ServerPlayback::onWritable, this);
    pa_buffer_attr attributes;
    // The value -1 lets the server choose; only tlength is set.
    attributes.maxlength = uint32_t(-1);
    // For example, 44100 Hz stereo S16 gives 44100 × 4 × 0.04 = 7056 bytes.
    attributes.tlength = uint32_t(pa_usec_to_bytes(aheadUsec, &spec));
    attributes.prebuf = 0; // uncorked, it plays at once
    attributes.minreq = uint32_t(-1);
    attributes.fragsize = uint32_t(-1);
    // START_CORKED keeps the samples written ahead from sounding before "play"; ADJUST_LATENCY has
    // the server size its own latency to tlength.
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
        fail(QStringLiteral("%1 cannot be played (%2)")
                 .arg(m_path, QString::fromUtf8(pa_strerror(pa_context_errno(m_context)))));
    }
}

void ServerPlayback::onStream(pa_stream *stream, void *self)
{
    auto *playback = static_cast<ServerPlayback *>(self);
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        playback->m_ready = true;
        // If "play" came earlier, start now; otherwise onInput calls start when it arrives.
        if (playback->m_playing) {
            playback->start();
        }
        break;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        playback->fail(QStringLiteral("%1 cannot be played (%2)")
                           .arg(playback->m_path,
                                QString::fromUtf8(pa_strerror(pa_context_errno(pa_stream_get_context(stream))))));
        break;
    default:
        break;
    }
}

void ServerPlayback::onWritable(pa_stream *, size_t bytes, void *self)
{
    static_cast<ServerPlayback *>(self)->fill(bytes);
}

void ServerPlayback::fill(size_t bytes)
{
    // For example, stereo 16-bit gives 4 bytes per frame.
    const qint64 frame = qint64(pa_frame_size(pa_stream_get_sample_spec(m_stream)));
    qint64 want = std::min<qint64>(qint64(bytes), m_left);
    // Trims the request to whole frames: a request of 1023 bytes with 4-byte frames becomes 1020.
    want -= frame > 0 ? want % frame : 0;
    if (want > 0) {
        const QByteArray chunk = m_file.read(want);
        // An empty read, from an error or a short file, is taken as no more samples.
        if (chunk.isEmpty()) {
            m_left = 0;
        } else {
            pa_stream_write(m_stream, chunk.constData(), size_t(chunk.size()), nullptr, 0, PA_SEEK_RELATIVE);
            m_left -= chunk.size();
        }
    }
    // Less than one frame left is a partial frame that can never be written, so it counts as done;
    // the max with 1 lets a frame size of 0 still end at 0.
    if (m_left < std::max<qint64>(frame, 1)) {
        m_left = 0;
        // Drains only after "play" and only once; before "play", start calls fill(0) to come back
        // here.
        if (m_playing && !m_draining) {
            m_draining = true;
            pa_operation *drain = pa_stream_drain(m_stream, &ServerPlayback::onDrained, this);
            if (drain) {
                // The drain's result comes through onDrained, so the operation reference is not
                // needed.
                pa_operation_unref(drain);
            }
        }
    }
}

void ServerPlayback::start()
{
    pa_operation *uncork = pa_stream_cork(m_stream, 0, nullptr, nullptr);
    if (uncork) {
        pa_operation_unref(uncork);
    }
    // The sound has played out once its length has passed since it started. The server's own word
    // on the drained stream can come late (a sink that renders far ahead of its clock), and the
    // player should not outlive its sound.
    const pa_sample_spec *spec = pa_stream_get_sample_spec(m_stream);
    // For example, 88200 bytes at 44100 Hz stereo S16 is 500000 µs, so the timer fires about 0.65
    // s after the start.
    const pa_usec_t length = pa_bytes_to_usec(uint64_t(m_layout.dataSize), spec);
    timeval endAt{};
    gettimeofday(&endAt, nullptr);
    pa_timeval_add(&endAt, length + endMarginUsec);
    pa_mainloop_api *api = pa_mainloop_get_api(m_loop);
    // The event is not kept; onPlayedOut frees it.
    api->time_new(api, &endAt, &ServerPlayback::onPlayedOut, this);
    // A file shorter than what the server holds ahead has been written whole already.
    if (m_left == 0) {
        // With a request of 0 bytes, fill only runs its end check and starts the drain.
        fill(0);
    }
}

void ServerPlayback::onDrained(pa_stream *, int, void *self)
{
    static_cast<ServerPlayback *>(self)->end();
}

void ServerPlayback::onPlayedOut(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    api->time_free(event);
    static_cast<ServerPlayback *>(self)->end();
}

void ServerPlayback::end()
{
    // Both the drain and the timer lead here; the guard sends Ended at most once.
    if (m_over) {
        return;
    }
    m_answer(SoundPlay::Event::Ended, {});
    finish(0);
}

void ServerPlayback::onInput(pa_mainloop_api *, pa_io_event *, int fd, pa_io_event_flags_t, void *self)
{
    auto *playback = static_cast<ServerPlayback *>(self);
    char buffer[256];
    // At most 256 bytes are read per wake, and a line can span reads, so bytes collect in m_input
    // until a newline.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) {
        playback->finish(0); // the clock is gone, or closed the line: silence
        return;
    }
    playback->m_input.append(buffer, qsizetype(n));
    for (qsizetype end = playback->m_input.indexOf('\n'); end >= 0; end = playback->m_input.indexOf('\n')) {
        const QByteArray line = playback->m_input.left(end).trimmed();
        playback->m_input.remove(0, end + 1);
        // A repeated "play" is ignored, and lines other than "play" and "stop" are dropped.
        if (line == "play" && !playback->m_playing) {
            playback->m_playing = true;
            if (playback->m_idle) {
                pa_mainloop_api *api = pa_mainloop_get_api(playback->m_loop);
                // Freed so that the idle limit cannot end a sound that is playing.
                api->time_free(playback->m_idle);
                playback->m_idle = nullptr;
            }
            if (playback->m_ready) {
                playback->start();
            }
            // Answered at once, even if the stream is not ready yet.
            playback->m_answer(SoundPlay::Event::Playing, {});
        } else if (line == "stop") {
            playback->finish(0);
            // finish has freed the input event, so the rest of the buffer is not read.
            return;
        }
    }
}

void ServerPlayback::onIdle(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
{
    auto *playback = static_cast<ServerPlayback *>(self);
    api->time_free(event);
    // Nulled so that a later "play" does not free the event a second time.
    playback->m_idle = nullptr;
    playback->finish(0);
}

void ServerPlayback::finish(int status)
{
    if (m_over) {
        return;
    }
    // Set first, so any later end, fail or finish does nothing; freeing the input event stops more
    // commands, and the quit status becomes run's result.
    m_over = true;
    if (m_inputEvent) {
        pa_mainloop_get_api(m_loop)->io_free(m_inputEvent);
        m_inputEvent = nullptr;
    }
    pa_mainloop_quit(m_loop, status);
}

void ServerPlayback::fail(const QString &reason)
{
    if (m_over) {
        return;
    }
    // Once over, a later failure, such as the stream ending during teardown, is not reported.
    m_answer(SoundPlay::Event::Failed, reason);
    finish(1);
}

} // namespace zac
