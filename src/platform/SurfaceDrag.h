#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace zac {

class WindowDrag;

// The one drag handler of every window without a title bar. A widget marked with the dynamic
// property dragSurface = true moves its whole window when the left button alone is pressed on
// it and the pointer moves (Shift and Ctrl make no difference; the right or middle button, or
// the left and right together, never drag). Only the widget the press lands on counts: a control
// lying on a surface does not drag because its parent would.
//
// The move starts at the first motion after the press rather than at the press itself, so a
// click on a surface that is also a switch ("Alarm ON") still reaches it as a click. A press that
// became a move is never also a click: the surface is told (pressBecameDrag) before the move
// starts, since the release that follows may still reach it (the window manager's move hands one
// back, and a window following the pointer keeps the surface under it).
//
// Installed once on the application, it serves windows made later as well.
class SurfaceDrag final : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *property = "dragSurface";

    explicit SurfaceDrag(WindowDrag &drag, QObject *parent = nullptr);

    // Marks a widget (or a window) as a surface that drags its window.
    static void mark(QWidget *widget);
    static bool isSurface(const QWidget *widget);

    // The type of the event a surface receives when the press on it has just become a move of
    // its window.
    static QEvent::Type pressBecameDrag();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowDrag &m_drag;
    QPointer<QWidget> m_pressed; // the surface the left button went down on, until it comes up
    QPoint m_pressPos;           // global position of that press
};

} // namespace zac
