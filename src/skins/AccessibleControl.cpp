/*
 * Builds the accessible interfaces of skinned controls. A factory, installed once, answers for
 * combo boxes with an AccessibleChoice and for widgets that have a ControlRole child with an
 * AccessibleControl; for anything else it returns nothing and the toolkit's own interfaces apply.
 * The role, checked state, name and actions come from the ControlRole, the words from the
 * control's own label or the ClickLabel lying on it. A control that takes focus, or is a readout,
 * is a leaf: the pictures and labels inside it are kept out of the tree.
 */
#include "skins/AccessibleControl.h"

#include "skins/AccessibleChoice.h"
#include "skins/ClickLabel.h"
#include "skins/ControlRole.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace zac {

namespace {

// Combo boxes are tested first, so one gets an AccessibleChoice whether it has a role or not.
QAccessibleInterface *createForControl(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<QComboBox *>(object)) {
        return new AccessibleChoice(box);
    }
    if (!object || !object->isWidgetType() || !ControlRole::of(object)) {
        return nullptr;
    }
    return new AccessibleControl(static_cast<QWidget *>(object));
}

} // namespace

AccessibleControl::AccessibleControl(QWidget *control) : QAccessibleWidget(control)
{
}

void AccessibleControl::installFactory()
{
    // A function-local static is set up once per process, so every ControlRole may call this and
    // the factory is installed once.
    static const bool installed = [] {
        QAccessible::installFactory(createForControl);
        return true;
    }();
    Q_UNUSED(installed);
}

ControlRole *AccessibleControl::controlRole() const
{
    return ControlRole::of(widget());
}

// A display that reads out a changing value under a fixed name (the stopwatch's time). Screen
// readers know it as a label: the toolkit gives the clock role no name on the desktop's
// accessibility bus, where it would arrive as an object of unknown kind.
bool AccessibleControl::isReadout() const
{
    const ControlRole *role = controlRole();
    return role && role->role() == QAccessible::StaticText;
}

bool AccessibleControl::isLeaf() const
{
    const ControlRole *role = controlRole();
    // Such a control is one object to the reader; other roled widgets (a window) keep their
    // children.
    return role && (role->takesFocus() || isReadout());
}

QAccessible::Role AccessibleControl::role() const
{
    const ControlRole *role = controlRole();
    // Without a role the widget's own role stands.
    return role ? role->role() : QAccessibleWidget::role();
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (const ControlRole *role = controlRole()) {
        if (role->isCheckable()) {
            state.checkable = true;
            state.checked = role->isChecked();
        }
        if (isReadout()) {
            state.readOnly = true;
        }
    }
    return state;
}

QString AccessibleControl::plainCaption(const QString &caption)
{
    QString plain = caption;
    // Markup goes first ("<u>O</u>K" gives "OK"), then an "&" before a non-space character ("&OK"
    // gives "OK", while "A & B" keeps its "&"); simplified() folds runs of white space.
    if (Qt::mightBeRichText(plain)) {
        plain = QTextDocumentFragment::fromHtml(plain).toPlainText();
    }
    plain.remove(QRegularExpression(QStringLiteral("&(?=\\S)")));
    return plain.simplified();
}

// The words on the control: a label's own caption, or the caption lying on a button picture.
QString AccessibleControl::caption() const
{
    const QWidget *control = widget();
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label) {
        // A button picture has no text of its own: the words are on its first direct ClickLabel
        // child.
        label = control->findChild<ClickLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }
    if (!label) {
        return {};
    }
    // The "caption" property, set by ClickLabel::setAccessKeyCaption, holds the caption with its
    // "&"; without it, the label's shown text.
    const QVariant written = label->property("caption");
    return plainCaption(written.isValid() ? written.toString() : label->text());
}

QString AccessibleControl::text(QAccessible::Text t) const
{
    const ControlRole *role = controlRole();
    const QWidget *control = widget();
    switch (t) {
    // The name, in this order: the accessible name set on the widget, the role's name, a window's
    // title, the control's words, and last its tool tip. A readout skips its words, which are its
    // value, so its tip names it.
    case QAccessible::Name: {
        if (!control->accessibleName().isEmpty()) {
            return control->accessibleName();
        }
        if (role && !role->name().isEmpty()) {
            return role->name();
        }
        if (control->isWindow()) {
            return control->windowTitle();
        }
        const QString words = isReadout() ? QString() : caption();
        return words.isEmpty() ? control->toolTip().trimmed() : words;
    }
    case QAccessible::Description: {
        if (!control->accessibleDescription().isEmpty()) {
            return control->accessibleDescription();
        }
        if (isReadout()) {
            return caption(); // what the desktop's bus passes on of the value
        }
        const QString tip = control->toolTip().trimmed();
        // The tip is a description only when it differs from the name, ignoring case: a control
        // named "Close" by its tip "Close" gets no description, and is not read out twice.
        return tip.compare(text(QAccessible::Name), Qt::CaseInsensitive) == 0 ? QString() : tip;
    }
    case QAccessible::Value:
        return isReadout() ? caption() : QString();
    default:
        return QAccessibleWidget::text(t);
    }
}

int AccessibleControl::childCount() const
{
    // The four child methods all test isLeaf, so a leaf shows no children by any of them.
    return isLeaf() ? 0 : QAccessibleWidget::childCount();
}

QAccessibleInterface *AccessibleControl::child(int index) const
{
    return isLeaf() ? nullptr : QAccessibleWidget::child(index);
}

int AccessibleControl::indexOfChild(const QAccessibleInterface *child) const
{
    return isLeaf() ? -1 : QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface *AccessibleControl::childAt(int x, int y) const
{
    return isLeaf() ? nullptr : QAccessibleWidget::childAt(x, y);
}

QStringList AccessibleControl::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    const ControlRole *role = controlRole();
    if (role && role->takesFocus() && widget()->isEnabled()) {
        // Pressing or toggling comes first, and only for a focusable, enabled control: a check box
        // offers toggle, others press.
        names.prepend(role->isCheckable() ? toggleAction() : pressAction());
    }
    return names;
}

void AccessibleControl::doAction(const QString &actionName)
{
    ControlRole *role = controlRole();
    // act() itself does nothing while the control is disabled.
    if (role && (actionName == pressAction() || actionName == toggleAction())) {
        role->act();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleControl::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() || actionName == toggleAction()) {
        // Space, the key that ControlRole's event filter turns into act().
        return {QStringLiteral("Space")};
    }
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace zac
