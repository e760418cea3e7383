#pragma once

#include <QColor>
#include <QWidget>

namespace zac {

// The thin fixed border of a window without a title bar: a one-pixel line around its edge,
// drawn over whatever lies there and letting every click through. It follows the window's size.
class WindowBorder final : public QWidget
{
    Q_OBJECT
public:
    // Makes the border of window, above the children it already has.
    WindowBorder(QWidget *window, const QColor &colour);

    QColor colour() const { return m_colour; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace zac
