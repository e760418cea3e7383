/*
 * Shows a QComboBox to screen readers as a combo box whose value is its current text, while its
 * name comes from the base widget interface. Its children are numbered the same way everywhere:
 * the drop-down list at 0 and, only when the box has a line to type in, that line at 1, so
 * childCount, child and indexOfChild agree. Both actions it offers open or close the list.
 */
#include "skins/AccessibleChoice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace zac {

AccessibleChoice::AccessibleChoice(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox)
{
}

QComboBox *AccessibleChoice::box() const
{
    // The constructor takes only a QComboBox, so the widget is always one.
    return static_cast<QComboBox *>(widget());
}

QString AccessibleChoice::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        return box()->currentText();
    }
    // The name: the one given, else the caption whose buddy the box is.
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleChoice::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Expanded only while the list of choices shows; a box without a view counts as closed.
    state.expanded = box()->view() && box()->view()->isVisible();
    state.editable = box()->isEditable();
    return state;
}

int AccessibleChoice::childCount() const
{
    // The list is always a child; the typing line only on an editable box.
    return box()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *AccessibleChoice::child(int index) const
{
    if (index == 0) {
        return QAccessible::queryAccessibleInterface(box()->view());
    }
    if (index == 1 && box()->lineEdit()) {
        return QAccessible::queryAccessibleInterface(box()->lineEdit());
    }
    return nullptr;
}

int AccessibleChoice::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child) {
        return -1;
    }
    if (child->object() == box()->view()) {
        return 0;
    }
    if (box()->lineEdit() && child->object() == box()->lineEdit()) {
        return 1;
    }
    return -1;
}

QStringList AccessibleChoice::actionNames() const
{
    return {showMenuAction(), pressAction()};
}

void AccessibleChoice::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction()) {
        // Either action toggles: a showing list is closed, a hidden one opened.
        if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
        return;
    }
    // Any other action name goes to the base interface.
    QAccessibleWidget::doAction(actionName);
}

} // namespace zac
