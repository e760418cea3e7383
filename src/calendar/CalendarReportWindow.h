#pragma once

#include "skins/NoteWindow.h"

#include <QStringList>

class QTimer;

namespace zac {

class Artwork;

// The window that tells what an export or import of calendar files did: a note window of the
// program's own look, so it fits any screen however much there is to tell. The summary shows
// first; where there is more (every event an import skipped), Details shows it all in the same
// window and Summary goes back. A list of tens of thousands of lines goes in a slice at a time, so
// the clock's thread is never held for long.
class CalendarReportWindow final : public NoteWindow
{
    Q_OBJECT
public:
    explicit CalendarReportWindow(const Artwork &artwork);

    // Shows the summary; details, when not empty, wait behind the Details button.
    void showReport(const QString &summary, const QStringList &details);

    bool showsDetails() const { return m_showingDetails; }
    // Whether the details shown are all in the text yet.
    bool detailsComplete() const { return m_nextLine >= m_detailLines.size(); }
    // What Details (and then Summary) does.
    void toggleDetails();

private:
    void showCaption();
    void addSlice();

    ImageButton m_details;
    QString m_summary;
    QStringList m_detailLines;
    qsizetype m_nextLine = 0; // the first detail line not in the text yet
    bool m_showingDetails = false;
    QTimer *m_slices;
};

} // namespace zac
