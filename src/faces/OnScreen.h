#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

namespace zac {

// Tells whether a widget can be seen: it is shown, its window is not minimized, and the window
// system shows the window. Faces run their timers only while this holds.
class OnScreen final : public QObject
{
    Q_OBJECT
public:
    explicit OnScreen(QWidget *widget);

    bool isOnScreen() const { return m_onScreen; }

signals:
    void changed(bool onScreen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();

    QWidget *m_widget;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    bool m_onScreen = false;
};

} // namespace zac
