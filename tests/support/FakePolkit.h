#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStringList>

namespace zac {

// A stand-in for polkit's authority on a test's bus: it answers CheckAuthorization as the test
// says (allow, refuse, or never answer) and writes down who was asked about and for which action.
class FakePolkit final : public QDBusVirtualObject
{
public:
    enum class Answer { Allow, Refuse, Silent };

    struct Check
    {
        QString subjectKind; // "system-bus-name" for a caller on the bus
        QString subjectName; // its unique bus name
        QString actionId;
    };

    ~FakePolkit() override;
    // Puts the authority on the bus at `address` under polkit's name.
    bool registerOn(const QString &address);

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;
    QString introspect(const QString &path) const override;

    Answer answer = Answer::Allow;
    QList<Check> checks;
};

} // namespace zac
