#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QShortcut;
class QWidget;

namespace zac {

class FocusFrame;

// What a skinned control is for a screen reader and the keyboard. The skinned windows are made of
// pictures and labels that act on a click; a control given a role here is one the user can act on:
// Tab reaches it (a dotted frame shows the focus in every skin), Space and Return act as a click, and
// the accessibility tree presents it with its role, name and state (AccessibleControl).
//
// It lives as a child object of the control, so it goes when the control goes.
class ControlRole final : public QObject
{
    Q_OBJECT
public:
    // Gives control its role. name is what a screen reader says; empty: the caption or tool tip.
    static ControlRole *set(QWidget *control, QAccessible::Role role, const QString &name = {});
    // The role of a control, or null when it has none.
    static ControlRole *of(const QObject *control);

    QAccessible::Role role() const { return m_role; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // What the control does when the keyboard or a screen reader acts on it: by default its
    // clicked() signal, as a click would.
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    void act();

    // A check box reports whether it is checked; tell the control when that changes.
    void setChecked(std::function<bool()> isChecked) { m_isChecked = std::move(isChecked); }
    bool isCheckable() const { return bool(m_isChecked); }
    bool isChecked() const { return m_isChecked && m_isChecked(); }
    void checkedChanged();

    // The access key a caption shows ("&View": Alt+V) acts on the control while it shows: the focus
    // moves to it (a drop-down it opens takes the focus from there) and it acts as Space does.
    // Null for a caption without one.
    QShortcut *addAccessKey(const QString &caption);

    // Whether the keyboard reaches the control (a window or a pop-up's frame is not reached itself).
    bool takesFocus() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ControlRole(QWidget *control, QAccessible::Role role, const QString &name);

    QWidget *m_control;
    QAccessible::Role m_role;
    QString m_name;
    std::function<void()> m_action;
    std::function<bool()> m_isChecked;
    QPointer<FocusFrame> m_frame;
};

} // namespace zac
