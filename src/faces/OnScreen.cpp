#include "faces/OnScreen.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace zac {

OnScreen::OnScreen(QWidget *widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
}

bool OnScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
    case QEvent::ParentChange:
        if (watched == m_widget && event->type() != QEvent::Expose) {
            // The top-level window and its platform window may be new: watch them too.
            QWidget *window = m_widget->window();
            if (window != m_window) {
                if (m_window && m_window != m_widget) {
                    m_window->removeEventFilter(this);
                }
                m_window = window;
                if (window != m_widget) {
                    window->installEventFilter(this);
                }
            }
        }
        if (m_window && m_window->windowHandle() != m_handle) {
            if (m_handle) {
                m_handle->removeEventFilter(this);
            }
            m_handle = m_window->windowHandle();
            if (m_handle) {
                m_handle->installEventFilter(this);
            }
        }
        update();
        break;
    default:
        break;
    }
    return false;
}

void OnScreen::update()
{
    // A filter sees an event before the object handles it, so the state is read after the
    // event loop has let the change land.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QWidget *window = m_widget->window();
            const QWindow *handle = window->windowHandle();
            const bool onScreen = m_widget->isVisible() && !window->isMinimized() && handle && handle->isExposed();
            if (onScreen != m_onScreen) {
                m_onScreen = onScreen;
                emit changed(onScreen);
            }
        },
        Qt::QueuedConnection);
}

} // namespace zac
