#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <type_traits>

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

// The control with this object name below parent. A window's drop-downs and dialogs are its
// children too and reuse control names ("Label2" is in the main window and in the File
// drop-down), so a control of parent's own window comes first, one of a window it owns second.
// A non-zero index also asks for that "index" property (the Options window's four "Picture1"
// pages). Null, with a warning, when there is none.
template <typename T = QWidget> T *child(QObject *parent, const char *name, int index = 0)
{
    T *inOwnedWindow = nullptr;
    for (T *candidate : parent->findChildren<T *>(QLatin1String(name))) {
        if (index != 0 && candidate->property("index").toInt() != index) {
            continue;
        }
        if constexpr (std::is_base_of_v<QWidget, T>) {
            const auto *parentWidget = qobject_cast<QWidget *>(parent);
            if (parentWidget && candidate->window() != parentWidget->window()) {
                inOwnedWindow = inOwnedWindow ? inOwnedWindow : candidate;
                continue;
            }
        }
        return candidate;
    }
    if (!inOwnedWindow) {
        qWarning("no %s in %s", name, qPrintable(parent->objectName()));
    }
    return inOwnedWindow;
}

// A left click in the middle of the widget, as the user makes it.
inline void click(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The pointer passing over the middle of the widget, no button held. QTest::mouseMove moves the
// real cursor, which the offscreen platform does not report to the widget; the event itself does.
inline void hover(QWidget *widget)
{
    QVERIFY(widget);
    const QPointF centre(widget->rect().center());
    QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

// An item of a drop-down list chosen as the user chooses it: the list opened, the item lit, Return.
inline void pick(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    list->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(!list->isVisible());
}

} // namespace zac::test
