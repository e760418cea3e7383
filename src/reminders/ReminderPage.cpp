#include "reminders/ReminderPage.h"

#include "common/Twips.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderTableModel.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ImageButton.h"
#include "skins/PictureBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>

namespace zac {

ReminderPage::ReminderPage(const Artwork &artwork, ReminderList &list, ReminderTableModel &model, QWidget *page)
    : QWidget(page), m_list(list)
{
    setObjectName(QStringLiteral("ReminderPage"));
    setGeometry(page->rect());
    // The page beneath drags the window; this layer covers it, so it stands in for it.
    setProperty("dragSurface", true);

    // A table of rows (time, date, note), laid out as a list: a screen reader reads it as a table.
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("ListView1"));
    // The page's tab is its caption.
    m_view->setAccessibleName(tr("Reminders"));
    m_view->setGeometry(13, 12, tw(4215), tw(2595));
    m_view->setModel(&model);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move through the rows; Tab goes on to Add and Remove, not from cell to cell.
    m_view->setTabKeyNavigation(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->horizontalHeader()->setStretchLastSection(false);
    m_view->horizontalHeader()->setSectionsMovable(false);
    const int widths[] = {tw(1000), tw(1100), tw(2880)};
    for (int column = 0; column < 3; ++column) {
        m_view->setColumnWidth(column, widths[column]);
    }

    const int row = m_view->geometry().bottom() + 10;
    auto *caption = new QLabel(tr("Time :"), this);
    caption->setObjectName(QStringLiteral("Label23"));
    caption->move(13, row + 4);
    caption->adjustSize();
    m_now = new QLabel(this);
    m_now->setObjectName(QStringLiteral("Label22"));
    m_now->setTextFormat(Qt::PlainText);
    m_now->setGeometry(caption->geometry().right() + 6, row + 4, 90, caption->height());

    const int right = m_view->geometry().right() + 1;
    const ImageButton remove = addImageButton(this, artwork, "ImgRemove", "lblRemove", tr("Remove"),
                                              tr("Remove Reminder"), QRect(right - tw(750), row, tw(750), tw(330)));
    const ImageButton add = addImageButton(this, artwork, "ImgAdd", "lblAdd", tr("Add"), tr("Add Reminder"),
                                           QRect(right - 2 * tw(750) - 8, row, tw(750), tw(330)));
    // The captions are plain on this page, as the other page captions.
    for (ClickLabel *label : {add.label, remove.label}) {
        QFont plain = label->font();
        plain.setBold(false);
        label->setFont(plain);
    }
    connect(add.image, &PictureBox::clicked, this, &ReminderPage::addRequested);
    connect(remove.image, &PictureBox::clicked, this, &ReminderPage::removeCurrent);
}

void ReminderPage::showCurrentTime(const QString &text)
{
    m_now->setText(text);
}

void ReminderPage::removeCurrent()
{
    const QModelIndex current = m_view->currentIndex();
    if (m_list.count() > 0 && current.isValid()) {
        m_list.removeAt(current.row());
    }
    if (m_list.count() > 0) {
        const QModelIndex now = m_view->currentIndex();
        if (now.isValid()) {
            m_view->selectionModel()->select(now, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    m_view->setFocus();
}

} // namespace zac
