#include "skins/ReadingOrder.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace zac {

namespace {

struct Stop
{
    QWidget *widget;
    QRect place; // in the window's coordinates
};

// A control Tab stops at: one of this window (not of a window it owns), taking the focus from Tab,
// and the control itself rather than a part that hands its focus on (a spin box's editor).
bool isStop(const QWidget *widget, const QWidget *window)
{
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy();
}

} // namespace

ReadingOrder::ReadingOrder(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("readingOrder"));
    window->installEventFilter(this);
}

void ReadingOrder::keep(QWidget *window)
{
    if (!window->findChild<ReadingOrder *>(QString(), Qt::FindDirectChildrenOnly)) {
        new ReadingOrder(window);
    }
    apply(window);
}

QList<QWidget *> ReadingOrder::of(const QWidget *window)
{
    std::vector<Stop> stops;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (isStop(widget, window)) {
            stops.push_back({widget, QRect(widget->mapTo(window, QPoint(0, 0)), widget->size())});
        }
    }
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop &a, const Stop &b) { return a.place.top() < b.place.top(); });
    QList<QWidget *> order;
    auto line = stops.begin();
    while (line != stops.end()) {
        // Two controls share a line when each one's middle lies within the other's height: a tall
        // list beside a column of fields is a line of its own.
        const QRect first = line->place;
        const auto end = std::find_if(line, stops.end(), [first](const Stop &s) {
            const int middle = s.place.center().y();
            return middle > first.bottom() || first.center().y() > s.place.bottom();
        });
        std::stable_sort(line, end, [](const Stop &a, const Stop &b) { return a.place.left() < b.place.left(); });
        for (auto it = line; it != end; ++it) {
            order << it->widget;
        }
        line = end;
    }
    return order;
}

void ReadingOrder::apply(QWidget *window)
{
    const QList<QWidget *> order = of(window);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

bool ReadingOrder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == parent()) {
        auto *window = static_cast<QWidget *>(watched);
        apply(window);
        // A window shown for the first time starts at its first control, not at the first one made.
        if (!window->focusWidget()) {
            for (QWidget *widget : of(window)) {
                if (widget->isVisible() && widget->isEnabled()) {
                    widget->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
    }
    return false;
}

} // namespace zac
