/*
 * Both questions go through answer(), which records the kind, parent and filter and then hands
 * back the oldest queued name, so answers come out in the order queued.
 */
#include "support/FakeFileChooser.h"

namespace zac {

QString FakeFileChooser::openFileName(QWidget *parent, const QString &filter)
{
    return answer(Kind::Open, parent, filter);
}

QString FakeFileChooser::saveFileName(QWidget *parent, const QString &filter)
{
    return answer(Kind::Save, parent, filter);
}

void FakeFileChooser::queueAnswer(const QString &fileName)
{
    m_answers.append(fileName);
}

const QList<FakeFileChooser::Request> &FakeFileChooser::requests() const
{
    return m_requests;
}

int FakeFileChooser::pendingAnswers() const
{
    return int(m_answers.size());
}

// The request is recorded before the queue is read, so a question asked with nothing queued still
// shows in requests(); it then gets an empty name.
QString FakeFileChooser::answer(Kind kind, QWidget *parent, const QString &filter)
{
    m_requests.append({kind, parent, filter});
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

} // namespace zac
