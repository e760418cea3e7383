/*
 * Shows the outcome of a calendar command in a note window, with a Details button that switches
 * between the summary and the list of skipped events. A long detail list is put in 500 lines at a
 * time by a zero-interval timer, so the event loop keeps running between slices. m_nextLine counts
 * the detail lines already in the text.
 */
#include "calendar/CalendarReportWindow.h"

#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace zac {

namespace {

// Lines put in the text at a time: a few milliseconds of work.
constexpr qsizetype sliceLines = 500;

NoteWindow::Look look()
{
    return {
        .preamble = {.objectName = "frmCalendar",
                     .title = QStringLiteral("Zorvane Alarm Clock"),
                     .size = {4695, 2175},
                     .background = Qt::white,
                     .appIcon = true,
                     .dragSurface = true},
        .iconName = "Image1",
        .iconPicture = "reminder-icon.gif",
        .caption = QCoreApplication::translate("zac::CalendarReportWindow", "Calendar"),
        .okName = "Image4",
        .border = true,
    };
}

} // namespace

CalendarReportWindow::CalendarReportWindow(const Artwork &artwork)
    : NoteWindow(artwork, look()),
      m_details(addButton("ImgDetails", "lblDetails", tr("&Details"), tr("Every event the import skipped"))),
      m_slices(new QTimer(this))
{
    connect(m_details.image, &PictureBox::clicked, this, &CalendarReportWindow::toggleDetails);
    // With an interval of 0, each slice runs as soon as the event loop has handled what was
    // waiting.
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &CalendarReportWindow::addSlice);
}

void CalendarReportWindow::showReport(const QString &summary, const QStringList &details)
{
    m_slices->stop();
    m_summary = summary;
    m_detailLines = details;
    // Nothing is pending until Details is chosen.
    m_nextLine = details.size();
    m_showingDetails = false;
    // Without details there is nothing to switch to, so the button and its label are hidden.
    m_details.image->setVisible(!details.isEmpty());
    m_details.label->setVisible(!details.isEmpty());
    showCaption();
    showText(summary, false);
}

void CalendarReportWindow::toggleDetails()
{
    if (m_detailLines.isEmpty()) {
        return;
    }
    m_showingDetails = !m_showingDetails;
    showCaption();
    m_slices->stop();
    m_nextLine = m_detailLines.size();
    if (!m_showingDetails) {
        showText(m_summary, false);
        return;
    }
    // For example, with 1,200 lines the first 500 are shown here, and the timer adds 500 and then
    // 200.
    m_nextLine = std::min(sliceLines, m_detailLines.size());
    showText(QStringList(m_detailLines.mid(0, m_nextLine)).join(QLatin1Char('\n')), false);
    if (!detailsComplete()) {
        m_slices->start();
    }
}

void CalendarReportWindow::addSlice()
{
    // The count never runs past the end: with 1,200 lines and m_nextLine at 1,000, it is 200.
    const qsizetype count = std::min(sliceLines, m_detailLines.size() - m_nextLine);
    appendText(QStringList(m_detailLines.mid(m_nextLine, count)).join(QLatin1Char('\n')));
    m_nextLine += count;
    if (detailsComplete()) {
        m_slices->stop();
    }
}

void CalendarReportWindow::showCaption()
{
    const QString caption = m_showingDetails ? tr("&Summary") : tr("&Details");
    m_details.label->setAccessKeyCaption(caption);
    m_details.image->setToolTip(m_showingDetails ? tr("What the import did, in short")
                                                 : tr("Every event the import skipped"));
    m_details.label->setToolTip(m_details.image->toolTip());
    // The access key may be null. When one exists, it follows the caption's mnemonic, Alt+S for
    // "&Summary" and Alt+D for "&Details" in the untranslated texts.
    if (m_details.accessKey) {
        m_details.accessKey->setKey(QKeySequence::mnemonic(caption));
    }
}

} // namespace zac
