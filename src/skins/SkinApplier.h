#pragma once

#include "skins/SkinTable.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>
#include <future>
#include <map>
#include <optional>

namespace zac {

class PictureBox;

// Dresses the program's windows in a skin. Each window registers once when it is made; a
// skin then sets the picture of every registered window and control its table names. A
// missing or unreadable picture leaves that control as it was.
//
// A program that waits in the tray for hours has most of its windows closed. Once it has settled
// (releaseHidden()), a window that is not on screen gives its pictures and its drawing surface
// back, and takes those of the skin worn again when it is shown, before it is drawn.
class SkinApplier final : public QObject
{
public:
    explicit SkinApplier(QString appFolder);

    // The window is found by its object name ("Form1", "frmmenu", ...). It is dressed at once in
    // the skin last applied, else in its design pictures, the default skin's.
    void registerWindow(QWidget *window);
    // A part of a registered window that may be hidden while its window shows (a face of the main
    // window): once releasing, it gives its pictures back while hidden, as a window does.
    void registerPart(QWidget *part);

    // Applies the skin to the registered windows. Returns the files that could not be read (every
    // picture of the skin is read for this, also those of windows not on screen).
    QStringList apply(const Skin &skin);

    // From now on the registered windows that are hidden hold no pictures: those hidden now let go
    // of them at once, the others when they are hidden. Each is dressed again as it is shown.
    // A window is also dressed when told it will show soon (showAheadEvent()).
    void releaseHidden();
    // Whether a window holds no pictures, having given them back.
    bool isBare(const QWidget *window) const { return m_bare.contains(window); }

    // Starts reading a skin's pictures on a worker thread, so that a later apply() of that skin
    // finds them decoded and dresses the windows at once. Prepared pictures are dropped by the
    // next apply() and by dropPrepared().
    void prepare(const Skin &skin);
    void dropPrepared();

    // The widget a table entry names among the registered windows, or null.
    QWidget *target(const SkinEntry &entry) const;
    // The same among any windows, leaving them as they are.
    static QWidget *target(const QList<QWidget *> &windows, const SkinEntry &entry);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Applies the skin to the registered windows, or to onlySurface alone when given.
    QStringList dress(const Skin &skin, const QWidget *onlySurface);
    void strip(QWidget *surface);
    void dressAgain(QWidget *surface);
    // The window or registered part a widget lies on: each holds and gives back its own pictures.
    const QWidget *surfaceOf(const QWidget *widget) const;
    void forEachBox(QWidget *surface, void (PictureBox::*action)()) const;
    // The skin the windows wear: the last applied, else the design pictures.
    std::optional<Skin> wornSkin() const;

    QString m_appFolder;
    QList<QPointer<QWidget>> m_windows;
    std::optional<Skin> m_worn;
    bool m_releasing = false;
    QSet<QWidget *> m_parts;
    QSet<const QWidget *> m_bare;
    // Decoded pictures by skin folder, each by its lower-case file name.
    std::map<QString, std::shared_future<QHash<QString, QImage>>> m_prepared;
};

} // namespace zac
