#pragma once

#include <QList>
#include <QObject>

class QWidget;

namespace zac {

// The keyboard's way through a window: Tab and Shift+Tab go through its controls in the order one
// reads them, line by line from the top and from left to right within a line, whatever order they
// were made in. Controls that lie on one line share it when their middles lie within the height of
// the line's first control. Hidden controls (the pages of a window not shown) keep their places, so
// a page that is shown later is reached in its turn.
//
// The order is worked out again each time the window is shown: parts added after the window was
// built (a page another module fills) take their places too.
class ReadingOrder final : public QObject
{
    Q_OBJECT
public:
    // Keeps window's controls in reading order from now on; lives as a child object of the window.
    static void keep(QWidget *window);

    // The controls of window that Tab reaches, in reading order.
    static QList<QWidget *> of(const QWidget *window);
    static void apply(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ReadingOrder(QWidget *window);
};

} // namespace zac
