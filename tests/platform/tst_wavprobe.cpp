#include <QTemporaryDir>
#include <QtTest>

#include "platform/PlayableWavKinds.h"
#include "platform/ToneWav.h"
#include "platform/linux/WavProbe.h"

using namespace zac;

// The probe must say yes to the kinds of wav the player decodes (QtMediaPlayerTest plays each of them
// for real) and no to anything that would make it fail later, silently.
class WavProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void missingOrUnreadableFile();
};

namespace {

QByteArray withBytePatched(QByteArray bytes, int offset, char value)
{
    bytes[offset] = value;
    return bytes;
}

} // namespace

void WavProbeTest::answers_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("playable");

    const auto wav = [](auto change) {
        WavShape shape;
        shape.durationMs = 50;
        change(shape);
        return makeWav(shape);
    };
    const QByteArray pcm16 = wav([](WavShape &) {});

    for (const auto &[name, shape] : playableKinds(50))
        QTest::newRow(name) << makeWav(shape) << true;

    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("this is not a sound\r\n") << false;
    QTest::newRow("RIFF but not WAVE") << withBytePatched(pcm16, 8, 'X') << false;
    QTest::newRow("header only") << pcm16.left(12) << false;
    QTest::newRow("format chunk cut short") << pcm16.left(30) << false;
    QTest::newRow("no samples") << pcm16.left(44) << false;
    QTest::newRow("compressed (ADPCM)") << wav([](WavShape &s) { s.format = 2; }) << false;
    QTest::newRow("extensible ADPCM") << wav([](WavShape &s) {
        s.format = 0xFFFE;
        s.subFormat = 2;
    }) << false;
    QTest::newRow("float 16-bit") << wav([](WavShape &s) { s.format = 3; }) << false;
    QTest::newRow("PCM 12-bit") << wav([](WavShape &s) { s.bitsPerSample = 12; }) << false;
    QTest::newRow("zero channels") << withBytePatched(pcm16, 22, 0) << false;
    QTest::newRow("zero sample rate") << withBytePatched(withBytePatched(pcm16, 24, 0), 25, 0) << false;
    // A data chunk announced before any format: a streaming decoder cannot read it.
    QByteArray dataFirst = literalBytes("RIFF\x30\0\0\0WAVEdata\x04\0\0\0\1\2\3\4");
    QCOMPARE(dataFirst.size(), 24);
    dataFirst.append(pcm16.mid(12, 24));
    QTest::newRow("data before format") << dataFirst << false;
    // A chunk size that points far beyond the end must end the search, not loop or crash.
    const QByteArray withList = wav([](WavShape &s) { s.extraChunk = WavShape::ExtraChunk::BeforeFormat; });
    QTest::newRow("chunk size beyond the end") << withBytePatched(withList, 19, char(0x7f)) << false;
    QTest::newRow("huge format chunk") << withBytePatched(pcm16, 19, char(0x7f)) << false;
}

void WavProbeTest::answers()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, playable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sound.wav"));
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(WavProbe::isPlayable(path), playable);
}

void WavProbeTest::missingOrUnreadableFile()
{
    QTemporaryDir dir;
    QVERIFY(!WavProbe::isPlayable(dir.filePath(QStringLiteral("missing.wav"))));
    QVERIFY(!WavProbe::isPlayable(dir.path())); // a folder
    QVERIFY(!WavProbe::isPlayable(QString()));
}

QTEST_GUILESS_MAIN(WavProbeTest)
#include "tst_wavprobe.moc"
