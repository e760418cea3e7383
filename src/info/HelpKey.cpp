#include "info/HelpKey.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace zac {

HelpKey::HelpKey(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HelpKey::eventFilter(QObject *watched, QEvent *event)
{
    // The key reaches the window's handle first and then the widget with the focus: only the
    // widget's copy counts, so one press opens the manual once.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            // Holding the key down opens one browser window, not one per repeat.
            if (!key->isAutoRepeat()) {
                emit pressed();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zac
