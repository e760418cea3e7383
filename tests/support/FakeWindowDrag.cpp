/*
 * Stores each window passed to drag as a guarded pointer, so deleted windows still count.
 */
#include "support/FakeWindowDrag.h"

namespace zac {

void FakeWindowDrag::drag(QWidget *window)
{
    m_windows.append(window);
}

const QList<QPointer<QWidget>> &FakeWindowDrag::draggedWindows() const
{
    return m_windows;
}

int FakeWindowDrag::dragCount() const
{
    return int(m_windows.size());
}

} // namespace zac
