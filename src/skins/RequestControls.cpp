/*
 * Fades and disables request controls whose signal has no receiver: add() sets a control's state
 * at once, update() asks isConnected again for every entry, and updateSoon() queues one such pass
 * on the window's event loop.
 */
#include "skins/RequestControls.h"

#include <QGraphicsOpacityEffect>
#include <utility>

namespace zac {

namespace {

// How much of a disabled control still shows: enough to read, plainly not alive.
constexpr qreal disabledOpacity = 0.35;

} // namespace

RequestControls::RequestControls(std::function<bool(const QMetaMethod &)> isConnected)
    : m_isConnected(std::move(isConnected))
{
}

void RequestControls::add(QWidget *control, const QMetaMethod &signal, const QCursor &liveCursor)
{
    m_entries.append({control, signal, liveCursor});
    show(m_entries.last(), m_isConnected(signal));
}

void RequestControls::update()
{
    for (const Entry &entry : std::as_const(m_entries)) {
        show(entry, m_isConnected(entry.signal));
    }
}

void RequestControls::updateSoon(QObject *context)
{
    // Requests made before the queued pass runs fold into it; the flag is cleared before update(),
    // so a later request queues a fresh pass.
    if (m_updatePending) {
        return;
    }
    m_updatePending = true;
    QMetaObject::invokeMethod(
        context,
        [this] {
            m_updatePending = false;
            update();
        },
        Qt::QueuedConnection);
}

void RequestControls::show(const Entry &entry, bool live)
{
    QWidget *control = entry.control;
    // Acts only when the control still exists and its disabled state differs from live, so
    // repeated passes never stack fade effects.
    if (!control || control->testAttribute(Qt::WA_Disabled) != live) {
        return;
    }
    control->setEnabled(live);
    control->setCursor(live ? entry.liveCursor : QCursor(Qt::ArrowCursor));
    if (live) {
        control->setGraphicsEffect(nullptr);
    } else {
        auto *fade = new QGraphicsOpacityEffect(control);
        fade->setOpacity(disabledOpacity);
        control->setGraphicsEffect(fade);
    }
}

} // namespace zac
