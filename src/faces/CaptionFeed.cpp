/*
 * Connects a face's caption callback to the ticker only while OnScreen reports the face as seen.
 * follow(true) shows the clock's time at once, asks the ticker for seconds and connects ticked;
 * follow(false) drops both.
 */
#include "faces/CaptionFeed.h"

#include "common/Clock.h"
#include "common/SecondTicker.h"
#include "faces/OnScreen.h"

namespace zac {

CaptionFeed::CaptionFeed(OnScreen *onScreen, std::function<void(const QDateTime &)> show)
    : QObject(onScreen), m_onScreen(onScreen), m_show(std::move(show))
{
    connect(onScreen, &OnScreen::changed, this, &CaptionFeed::follow);
}

CaptionFeed::~CaptionFeed()
{
    if (m_ticker) {
        m_ticker->wantSeconds(this, false);
    }
}

void CaptionFeed::setTimeSource(const Clock *clock, SecondTicker *ticker)
{
    // Releasing first means the old ticker holds no request from this feed before the new one is
    // taken.
    follow(false);
    m_clock = clock;
    m_ticker = ticker;
    follow(m_onScreen->isOnScreen());
}

void CaptionFeed::follow(bool onScreen)
{
    if (!onScreen) {
        disconnect(m_connection);
        m_connection = {};
        if (m_ticker) {
            m_ticker->wantSeconds(this, false);
        }
        return;
    }
    if (m_clock) {
        m_show(m_clock->now());
    }
    if (m_ticker && !m_connection) {
        m_ticker->wantSeconds(this, true);
        m_connection = connect(m_ticker, &SecondTicker::ticked, this, [this](const QDateTime &now) { m_show(now); });
    }
}

} // namespace zac
