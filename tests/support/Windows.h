#pragma once

#include <QApplication>
#include <QWidget>

namespace zac::test {

// The program's top-level window with this object name ("Form1", "frmMessage"), or null. Tests
// find the windows the way they find controls: by name, not through accessors of the program.
template <typename Window = QWidget> Window *topLevel(const char *objectName)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(objectName)) {
            return qobject_cast<Window *>(widget);
        }
    }
    return nullptr;
}

} // namespace zac::test
