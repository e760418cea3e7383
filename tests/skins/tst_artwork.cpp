// The generated application folder against the artwork manifest and the skin table: on a file
// system that tells letter case apart, every picture the table names must be there exactly as
// spelt, in every skin folder, without falling back to a match that ignores case.
#include "skins/ArtworkManifest.h"
#include "skins/SkinTable.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace zac;

namespace {

const QString appDir = QStringLiteral(ZAC_APP_DIR);

QString text(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The picture drawn at twice the size for scaled screens, beside the one of the design's size.
QString twin(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

// Like any build output, 0644 at least: an install copies the modes.
bool readableByAll(const QString &path)
{
    return QFileInfo(path).permissions().testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT
private slots:
    void everyTableFileIsInEverySkinFolderAsSpelt_data()
    {
        QTest::addColumn<QString>("folder");
        for (const Skin &skin : skins()) {
            QTest::newRow(qPrintable(skin.folder)) << skin.folder;
        }
    }
    void everyTableFileIsInEverySkinFolderAsSpelt()
    {
        QFETCH(QString, folder);
        // The exact names in the folder, as the file system holds them.
        const QStringList present = QDir(appDir + "/" + folder).entryList(QDir::Files);
        QStringList missing;
        for (const SkinEntry &entry : skinEntries()) {
            const QString file = QLatin1String(entry.file);
            if (!present.contains(file, Qt::CaseSensitive) && !missing.contains(file)) {
                missing << file;
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ") + " not in " + present.join(", ")));
        for (const QString &file : present) {
            QVERIFY2(readableByAll(appDir + "/" + folder + "/" + file), qPrintable(file));
        }
        // And nothing else: the folder holds the manifest's skin files and their twins at twice the size.
        QStringList listed;
        for (std::string_view name : artwork::skinFiles) {
            listed << text(name) << twin(text(name));
        }
        listed.sort();
        QStringList sorted = present;
        sorted.sort();
        QCOMPARE(sorted, listed);
    }

    // The skins the program offers are the folders the build makes.
    void skinFoldersAreTheManifestFolders()
    {
        QStringList offered;
        for (const Skin &skin : skins()) {
            offered << skin.folder;
        }
        QStringList listed;
        for (std::string_view name : artwork::skinFolders) {
            listed << text(name);
        }
        QCOMPARE(offered, listed);
    }

    void builtInPicturesAndSoundsAreThere()
    {
        const QStringList images = QDir(appDir + "/images").entryList(QDir::Files);
        for (std::string_view name : artwork::images) {
            QVERIFY2(images.contains(text(name), Qt::CaseSensitive), name.data());
            QVERIFY2(images.contains(twin(text(name)), Qt::CaseSensitive), qPrintable(twin(text(name))));
            QVERIFY2(readableByAll(appDir + "/images/" + text(name)), name.data());
        }
        const QStringList top = QDir(appDir).entryList(QDir::Files);
        for (std::string_view name : artwork::sounds) {
            QVERIFY2(top.contains(text(name), Qt::CaseSensitive), name.data());
            QVERIFY2(readableByAll(appDir + "/" + text(name)), name.data());
        }
    }
};

QTEST_GUILESS_MAIN(TestArtwork)
#include "tst_artwork.moc"
