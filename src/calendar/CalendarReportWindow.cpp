#include "calendar/CalendarReportWindow.h"

#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

#include <QCoreApplication>
#include <QShortcut>

namespace zac {

namespace {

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
      m_details(addButton("ImgDetails", "lblDetails", tr("&Details"), tr("Every event the import skipped")))
{
    connect(m_details.image, &PictureBox::clicked, this, &CalendarReportWindow::toggleDetails);
}

void CalendarReportWindow::showReport(const QString &summary, const QString &details)
{
    m_summary = summary;
    m_detailsText = details;
    m_showingDetails = false;
    m_details.image->setVisible(!details.isEmpty());
    m_details.label->setVisible(!details.isEmpty());
    showCaption();
    showText(summary, false);
}

void CalendarReportWindow::toggleDetails()
{
    if (m_detailsText.isEmpty()) {
        return;
    }
    m_showingDetails = !m_showingDetails;
    showCaption();
    showText(m_showingDetails ? m_detailsText : m_summary, false);
}

void CalendarReportWindow::showCaption()
{
    const QString caption = m_showingDetails ? tr("&Summary") : tr("&Details");
    m_details.label->setAccessKeyCaption(caption);
    m_details.image->setToolTip(m_showingDetails ? tr("What the import did, in short")
                                                 : tr("Every event the import skipped"));
    m_details.label->setToolTip(m_details.image->toolTip());
    if (m_details.accessKey) {
        m_details.accessKey->setKey(QKeySequence::mnemonic(caption));
    }
}

} // namespace zac
