#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>

namespace zac {

class Clock;
class OnScreen;
class SecondTicker;

// Feeds the time captions of a face from the program's second ticker, only while the face can
// be seen. When it comes into view the captions are brought up to date at once.
class CaptionFeed final : public QObject
{
    Q_OBJECT
public:
    CaptionFeed(OnScreen *onScreen, std::function<void(const QDateTime &)> show);
    ~CaptionFeed() override;

    void setTimeSource(const Clock *clock, SecondTicker *ticker);

private:
    void follow(bool onScreen);

    OnScreen *m_onScreen;
    std::function<void(const QDateTime &)> m_show;
    const Clock *m_clock = nullptr;
    QPointer<SecondTicker> m_ticker;
    QMetaObject::Connection m_connection;
};

} // namespace zac
