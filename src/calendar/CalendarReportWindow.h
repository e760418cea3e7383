#pragma once

#include "skins/NoteWindow.h"

namespace zac {

class Artwork;

// The window that tells what an export or import of calendar files did: a note window of the
// program's own look, so it fits any screen however much there is to tell. The summary shows
// first; where there is more (every event an import skipped), Details shows it all in the same
// window and Summary goes back.
class CalendarReportWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit CalendarReportWindow(const Artwork &artwork);

    // Shows the summary; details, when not empty, wait behind the Details button.
    void showReport(const QString &summary, const QString &details);

    bool showsDetails() const { return m_showingDetails; }
    // What Details (and then Summary) does.
    void toggleDetails();

private:
    void showCaption();

    ImageButton m_details;
    QString m_summary;
    QString m_detailsText;
    bool m_showingDetails = false;
};

} // namespace zac
