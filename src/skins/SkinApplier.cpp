#include "skins/SkinApplier.h"

#include "skins/Artwork.h"
#include "skins/PictureBox.h"
#include "skins/ShowAhead.h"

#include <QBackingStore>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>
#include <utility>

namespace zac {

namespace {

// File names in one folder by their lower-case form.
QHash<QString, QString> indexFolder(const QString &folder)
{
    QHash<QString, QString> index;
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &file : files) {
        index.insert(file.toLower(), folder + QLatin1Char('/') + file);
    }
    return index;
}

// A picture's key in the pixmap cache: a file changed on disk is a different picture.
QString cacheKey(const QString &path)
{
    const QFileInfo info(path);
    return QStringLiteral("zac-skin:%1:%2:%3").arg(path).arg(info.lastModified().toMSecsSinceEpoch()).arg(info.size());
}

// The file to read for a picture (its lower-case key in the folder's index): its twin drawn at twice the
// size on scaled screens, where the folder has one.
QString pictureFile(const QHash<QString, QString> &files, const QString &key, bool scaled)
{
    if (scaled) {
        const QString twin = files.value(Artwork::twinName(key));
        if (!twin.isEmpty()) {
            return twin;
        }
    }
    return files.value(key);
}

// The table's pictures of a skin folder, by lower-case file name, with the paths to read; only those
// not already in the pixmap cache when onlyUncached is set.
QHash<QString, QString> skinFiles(const QString &folder, bool onlyUncached)
{
    const QHash<QString, QString> files = indexFolder(folder);
    const bool scaled = Artwork::screensScaled();
    QHash<QString, QString> wanted;
    for (const SkinEntry &entry : skinEntries()) {
        const QString key = QString::fromLatin1(entry.file).toLower();
        if (wanted.contains(key) || !files.contains(key)) {
            continue;
        }
        const QString path = pictureFile(files, key, scaled);
        QPixmap cached;
        if (!onlyUncached || !QPixmapCache::find(cacheKey(path), &cached)) {
            wanted.insert(key, path);
        }
    }
    return wanted;
}

QHash<QString, QImage> decode(const QHash<QString, QString> &files)
{
    QHash<QString, QImage> images;
    for (auto it = files.begin(); it != files.end(); ++it) {
        images.insert(it.key(), QImage(it.value()));
    }
    return images;
}

void setPicture(QWidget *widget, const QPixmap &pixmap)
{
    if (auto *box = qobject_cast<PictureBox *>(widget)) {
        box->setPicture(pixmap);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setPixmap(pixmap);
    }
}

} // namespace

SkinApplier::SkinApplier(QString appFolder) : m_appFolder(std::move(appFolder))
{
}

void SkinApplier::registerPart(QWidget *part)
{
    m_parts.insert(part);
    part->installEventFilter(this);
    connect(part, &QObject::destroyed, this, [this, part] {
        m_bare.remove(part);
        m_parts.remove(part);
    });
}

const QWidget *SkinApplier::surfaceOf(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->isWindow() || m_parts.contains(const_cast<QWidget *>(w))) {
            return w;
        }
    }
    return widget;
}

// Each picture box of the surface itself (the windows and parts it holds have their own turn),
// and the surface when it is one.
void SkinApplier::forEachBox(QWidget *surface, void (PictureBox::*action)()) const
{
    if (auto *box = qobject_cast<PictureBox *>(surface)) {
        (box->*action)();
    }
    const auto boxes = surface->findChildren<PictureBox *>();
    for (PictureBox *box : boxes) {
        if (surfaceOf(box) == surface) {
            (box->*action)();
        }
    }
}

void SkinApplier::registerWindow(QWidget *window)
{
    m_windows.append(window);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this, window] { m_bare.remove(window); });
    // The window shows the skin the others wear, or its design pictures (the default skin's art)
    // while none is applied (a skin setting that names none), so it looks whole from the start; a
    // window made after a skin was applied wears that skin.
    if (const auto worn = wornSkin()) {
        dress(*worn, window);
    }
}

QWidget *SkinApplier::target(const SkinEntry &entry) const
{
    QList<QWidget *> windows;
    windows.reserve(m_windows.size());
    for (const auto &window : m_windows) {
        windows.append(window);
    }
    return target(windows, entry);
}

QWidget *SkinApplier::target(const QList<QWidget *> &windows, const SkinEntry &entry)
{
    const QString windowName = QLatin1String(entry.window);
    for (QWidget *window : windows) {
        if (!window || window->objectName() != windowName) {
            continue;
        }
        if (*entry.control == '\0') {
            return window;
        }
        const auto candidates = window->findChildren<QWidget *>(QLatin1String(entry.control));
        for (QWidget *candidate : candidates) {
            // Drop-downs and dialogs owned by a window are windows of their own, with their own
            // controls of the same names.
            if (candidate->window() != window) {
                continue;
            }
            if (entry.index == 0 || candidate->property("index").toInt() == entry.index) {
                return candidate;
            }
        }
    }
    return nullptr;
}

void SkinApplier::prepare(const Skin &skin)
{
    if (m_prepared.count(skin.folder) != 0) {
        return;
    }
    const QHash<QString, QString> files = skinFiles(m_appFolder + QLatin1Char('/') + skin.folder, true);
    if (!files.isEmpty()) {
        m_prepared[skin.folder] = std::async(std::launch::async, decode, files).share();
    }
}

void SkinApplier::dropPrepared()
{
    m_prepared.clear();
}

QStringList SkinApplier::apply(const Skin &skin)
{
    m_worn = skin;
    return dress(skin, nullptr);
}

std::optional<Skin> SkinApplier::wornSkin() const
{
    return m_worn ? m_worn : skinForSetting(QStringLiteral("0"));
}

void SkinApplier::releaseHidden()
{
    m_releasing = true;
    for (const auto &window : std::as_const(m_windows)) {
        if (window && !window->isVisible()) {
            strip(window);
        }
    }
    for (QWidget *part : std::as_const(m_parts)) {
        if (!part->isVisible()) {
            strip(part);
        }
    }
    // The cache holds a share of every picture read so far; what is on screen keeps its own.
    QPixmapCache::clear();
}

void SkinApplier::dressAgain(QWidget *surface)
{
    if (!m_bare.remove(surface)) {
        return;
    }
    forEachBox(surface, &PictureBox::restorePicture);
    if (const auto skin = wornSkin()) {
        dress(*skin, surface);
    }
    // The drawing surface it gave back, whole again before it is drawn.
    if (surface->isWindow()) {
        if (QBackingStore *store = surface->backingStore(); store && store->size() != surface->size()) {
            store->resize(surface->size());
            surface->update();
        }
    }
}

void SkinApplier::strip(QWidget *surface)
{
    if (m_bare.contains(surface)) {
        return;
    }
    for (const SkinEntry &entry : skinEntries()) {
        QWidget *widget = target(entry);
        if (widget && surfaceOf(widget) == surface) {
            setPicture(widget, QPixmap());
        }
    }
    forEachBox(surface, &PictureBox::releasePicture);
    // A window's drawing surface too: it is made again at the window's size when it is next drawn.
    if (surface->isWindow()) {
        if (QBackingStore *store = surface->backingStore(); store && store->size().width() > 1) {
            store->resize(QSize(1, 1));
        }
    }
    m_bare.insert(surface);
}

bool SkinApplier::eventFilter(QObject *watched, QEvent *event)
{
    // Only the program's own hiding and showing: a window minimized by the desktop stays dressed,
    // since it comes back without a show of ours before it is drawn.
    if (!m_releasing || event->spontaneous() || !watched->isWidgetType()) {
        return false;
    }
    auto *window = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::Show || event->type() == showAheadEvent()) {
        dressAgain(window);
    } else if (event->type() == QEvent::Hide) {
        strip(window);
    }
    return false;
}

QStringList SkinApplier::dress(const Skin &skin, const QWidget *onlySurface)
{
    const QString folder = m_appFolder + QLatin1Char('/') + skin.folder;
    const QHash<QString, QString> files = indexFolder(folder);
    QHash<QString, QImage> decoded;
    if (const auto prepared = m_prepared.find(skin.folder); prepared != m_prepared.end()) {
        decoded = prepared->second.get();
    }
    QHash<QString, QPixmap> loaded;
    QStringList unreadable;
    const bool scaled = Artwork::screensScaled();

    for (const SkinEntry &entry : skinEntries()) {
        QWidget *widget = target(entry);
        if (!widget || (onlySurface && surfaceOf(widget) != onlySurface)) {
            continue;
        }
        // A window holding no pictures is still read for the report, and dressed when shown.
        const bool bare = m_bare.contains(surfaceOf(widget));
        const QString key = QString::fromLatin1(entry.file).toLower();
        auto it = loaded.find(key);
        if (it == loaded.end()) {
            const QString path = pictureFile(files, key, scaled);
            const QString cached = cacheKey(path);
            QPixmap pixmap;
            if (!path.isEmpty() && !QPixmapCache::find(cached, &pixmap)) {
                const QImage image = decoded.contains(key) ? decoded.value(key) : QImage(path);
                pixmap = QPixmap::fromImage(image);
                if (!pixmap.isNull() && !m_releasing) {
                    QPixmapCache::insert(cached, pixmap);
                }
            }
            it = loaded.insert(key, pixmap);
            if (pixmap.isNull()) {
                unreadable << folder + QLatin1Char('/') + QLatin1String(entry.file);
            }
        }
        if (!it->isNull() && !bare) {
            setPicture(widget, *it);
        }
        if (qstrcmp(entry.control, stopCloseControl) == 0) {
            widget->move(skin.stopCloseLeft, widget->y());
        }
    }
    dropPrepared();
    return unreadable;
}

} // namespace zac
