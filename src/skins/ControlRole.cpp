/*
 * Gives a skinned widget an accessible role through a child QObject, which AccessibleControl finds
 * with of(). For roles that take focus the widget becomes reachable with Tab, Space, Return and
 * Enter press it through an event filter, and a FocusFrame shows while it has the focus. act()
 * runs the stored action, else the control's clicked signal; keys, access keys and the screen
 * reader's press all end there.
 */
#include "skins/ControlRole.h"

#include "skins/AccessibleControl.h"
#include "skins/FocusFrame.h"

#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

namespace zac {

ControlRole::ControlRole(QWidget *control, QAccessible::Role role, const QString &name)
    : QObject(control), m_control(control), m_role(role), m_name(name)
{
    setObjectName(QStringLiteral("controlRole"));
    // Installed before the interface below is asked for, so the next one comes from the factory.
    AccessibleControl::installFactory();
    // A label that showed its text before it got its role already has an interface of the plain
    // kind (setting a text asks for one): replace it.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(control);
        old && !dynamic_cast<AccessibleControl *>(old)) {
        // Deleting the cached interface makes the next query build an AccessibleControl.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    }
    if (takesFocus()) {
        // Tab reaches the control; a click does not take the focus from a field being typed in.
        control->setFocusPolicy(Qt::TabFocus);
        control->installEventFilter(this);
    }
}

ControlRole *ControlRole::set(QWidget *control, QAccessible::Role role, const QString &name)
{
    // One role object per control: setting again changes the existing one's name and role instead
    // of adding a second child.
    if (ControlRole *existing = of(control)) {
        existing->m_name = name;
        if (existing->m_role != role) {
            existing->m_role = role;
        }
        return existing;
    }
    return new ControlRole(control, role, name);
}

ControlRole *ControlRole::of(const QObject *control)
{
    // Direct children only, so a role on a child widget never counts for its parent.
    return control ? control->findChild<ControlRole *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool ControlRole::takesFocus() const
{
    switch (m_role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

void ControlRole::act()
{
    if (!m_control->isEnabled()) {
        return;
    }
    if (m_action) {
        m_action();
    } else {
        // Called by name, so any control with a clicked signal acts as if clicked.
        QMetaObject::invokeMethod(m_control, "clicked");
    }
}

QShortcut *ControlRole::addAccessKey(const QString &caption)
{
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    // No key without an "&", with one at the end, or with a space after it ("A & B").
    if (amp < 0 || amp + 1 >= caption.size() || caption.at(amp + 1).isSpace()) {
        return nullptr;
    }
    // Parented to the control, so it works only while the control shows.
    auto *shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + caption.at(amp + 1).toUpper()), m_control);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (m_control->isEnabled()) {
            // The focus first, so the focus frame shows on the control that acted.
            m_control->setFocus(Qt::ShortcutFocusReason);
            act();
        }
    });
    return shortcut;
}

void ControlRole::checkedChanged()
{
    // No event is built while no accessibility client listens.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    // Only the flag for checked is marked as changed; the reader asks state() for the new value.
    changed.checked = true;
    QAccessibleStateChangeEvent event(m_control, changed);
    QAccessible::updateAccessibility(&event);
}

bool ControlRole::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_control) {
        return false;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is ignored so the keypad's Enter counts; any other modifier, as in
        // Ctrl+Space, lets the key pass.
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (plain && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            act();
            // The key is consumed, so the control's own handling never sees it.
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (!m_frame) {
            // The frame is made on the first focus, as a child of the control.
            m_frame = new FocusFrame(m_control);
        }
        m_frame->setGeometry(m_control->rect());
        // Raised above the pictures and labels inside the control so it is seen.
        m_frame->raise();
        m_frame->show();
        break;
    case QEvent::FocusOut:
        if (m_frame) {
            m_frame->hide();
        }
        break;
    case QEvent::Resize:
        if (m_frame) {
            m_frame->setGeometry(m_control->rect());
        }
        break;
    default:
        break;
    }
    // Every event goes on to the control, the pressing keys excepted.
    return false;
}

} // namespace zac
