#pragma once

#include "skins/SkinTable.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <future>
#include <map>

namespace zac {

// Dresses the program's windows in a skin. Each window registers once when it is made; a
// skin then sets the picture of every registered window and control its table names. A
// missing or unreadable picture leaves that control as it was.
class SkinApplier
{
public:
    explicit SkinApplier(QString appFolder);

    // The window is found by its object name ("Form1", "frmmenu", ...). It is dressed in its
    // design pictures, the default skin's, at once.
    void registerWindow(QWidget *window);

    // Applies the skin to the registered windows. Returns the files that could not be read.
    QStringList apply(const Skin &skin);

    // Starts reading a skin's pictures on a worker thread, so that a later apply() of that skin
    // finds them decoded and dresses the windows at once. Prepared pictures are dropped by the
    // next apply() and by dropPrepared().
    void prepare(const Skin &skin);
    void dropPrepared();

    // The widget a table entry names among the registered windows, or null.
    QWidget *target(const SkinEntry &entry) const;
    // The same among any windows, leaving them as they are.
    static QWidget *target(const QList<QWidget *> &windows, const SkinEntry &entry);

private:
    // Applies the skin to the registered windows, or to onlyWindow alone when given.
    QStringList dress(const Skin &skin, const QWidget *onlyWindow);

    QString m_appFolder;
    QList<QPointer<QWidget>> m_windows;
    // Decoded pictures by skin folder, each by its lower-case file name.
    std::map<QString, std::shared_future<QHash<QString, QImage>>> m_prepared;
};

} // namespace zac
