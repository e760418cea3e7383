#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/WindowDrag.h"

namespace zac {

// Records the windows handed over to be dragged; nothing moves.
class FakeWindowDrag final : public WindowDrag
{
public:
    void drag(QWidget *window) override;

    // The argument of each call, in order (null where that widget has been deleted since).
    const QList<QPointer<QWidget>> &draggedWindows() const;
    int dragCount() const;

private:
    QList<QPointer<QWidget>> m_windows;
};

} // namespace zac
