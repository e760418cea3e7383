#pragma once

#include <QAccessibleWidget>

namespace zac {

class ControlRole;

// How a screen reader sees a skinned control that has a ControlRole: a button, a check box with its
// state, a menu item, a page tab, a window, a readout (a label whose value changes under a fixed
// name), with the name its caption or tool tip gives. The pictures
// and labels it is made of stay out of the tree: the control is one object.
class AccessibleControl final : public QAccessibleWidget
{
public:
    explicit AccessibleControl(QWidget *control);

    // Makes the accessibility of the whole program ask here for controls with a role (once).
    static void installFactory();

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    // The words of a caption without its access-key marker or markup ("&OK", "<u>O</u>K": "OK").
    static QString plainCaption(const QString &caption);

private:
    ControlRole *controlRole() const;
    bool isReadout() const;
    bool isLeaf() const;
    QString caption() const;
};

} // namespace zac
