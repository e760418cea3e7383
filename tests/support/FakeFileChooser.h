#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/FileChooser.h"

namespace zac {

// Answers file choosers from a queue the test fills, and records each question. With the queue
// empty the user "cancels" (an empty name).
class FakeFileChooser final : public FileChooser
{
public:
    enum class Kind { Open, Save };

    struct Request
    {
        Kind kind;
        QPointer<QWidget> parent;
        QString filter;
    };

    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;

    // The next answer, to an open or a save question alike; an empty text is a cancel.
    void queueAnswer(const QString &fileName);

    const QList<Request> &requests() const;
    int pendingAnswers() const;

private:
    QString answer(Kind kind, QWidget *parent, const QString &filter);

    QStringList m_answers;
    QList<Request> m_requests;
};

} // namespace zac
