#include "options/AlarmChooser.h"

#include "alarm/AlarmList.h"
#include "alarm/AlarmTableModel.h"
#include "common/Twips.h"
#include "skins/ClickLabel.h"
#include "skins/ImageButton.h"
#include "skins/PictureBox.h"

#include <QHeaderView>
#include <QTableView>

namespace zac {

namespace {

// The band of the Alarm page below the message and above the clock's line, in page coordinates.
constexpr int bandTop = 122;
constexpr int listLeft = 14;
constexpr int listWidth = 279;
constexpr int listHeight = 66;

} // namespace

AlarmChooser::AlarmChooser(const Artwork &artwork, AlarmList &list, QWidget *page)
    : QWidget(page), m_list(list), m_model(new AlarmTableModel(list, this)), m_chosen(&list.first())
{
    setObjectName(QStringLiteral("AlarmChooser"));
    setGeometry(0, bandTop, page->width(), page->height() - bandTop);
    // The page beneath drags the window; this layer covers part of it, so it stands in for it.
    setProperty("dragSurface", true);

    // A table of rows (time, frequency, message), laid out as a list, as the reminders are.
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("lstAlarms"));
    m_view->setAccessibleName(tr("Alarms"));
    m_view->setGeometry(listLeft, 0, listWidth, listHeight);
    m_view->setModel(m_model);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 2);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setSectionsMovable(false);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move through the rows and Space switches the alarm of the row; Tab goes on
    // to New and Remove, not from cell to cell.
    m_view->setTabKeyNavigation(false);
    // The three rows the band holds keep its height: a long message is cut short in its cell and
    // shown whole in the cell's tooltip, rather than a scroll bar taking a row's place.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The time with its box, then the frequency; the message takes the rest.
    const QFontMetrics metrics = m_view->fontMetrics();
    m_view->setColumnWidth(0, metrics.horizontalAdvance(QStringLiteral("00:00:00 AM")) + 30);
    m_view->setColumnWidth(1, metrics.horizontalAdvance(QStringLiteral("Every 10 Minute")) + 8);

    const int row = listHeight + 4;
    const int right = listLeft + listWidth;
    const QString removeCaption = tr("Remove");
    const QString newCaption = tr("New");
    // Each button as wide as its caption needs in the language shown, at least as the small
    // button picture is.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const auto buttonWidth = [&](const QString &caption) {
        return std::max(tw(750), boldMetrics.horizontalAdvance(caption) + 12);
    };
    const int removeWidth = buttonWidth(removeCaption);
    const int newWidth = buttonWidth(newCaption);
    const ImageButton remove =
        addImageButton(this, artwork, "ImgRemoveAlarm", "lblRemoveAlarm", removeCaption, tr("Remove Alarm"),
                       QRect(right - removeWidth, row, removeWidth, tw(330)));
    const ImageButton add = addImageButton(this, artwork, "ImgNewAlarm", "lblNewAlarm", newCaption, tr("New Alarm"),
                                           QRect(right - removeWidth - 8 - newWidth, row, newWidth, tw(330)));
    // The captions are plain on this page, as the other page captions.
    for (ClickLabel *label : {add.label, remove.label}) {
        QFont plain = label->font();
        plain.setBold(false);
        label->setFont(plain);
    }
    connect(add.image, &PictureBox::clicked, this, &AlarmChooser::addAlarm);
    connect(remove.image, &PictureBox::clicked, this, &AlarmChooser::removeChosen);

    connect(m_model, &AlarmTableModel::switched, this, &AlarmChooser::switched);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && current.row() < m_list.count()) {
                    choose(m_list.at(current.row()));
                }
            });
    // The list was read again (an alarm came or went, here or by a command): the chosen row stays
    // chosen; a chosen alarm that left gives way to the first.
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_chosen || m_list.indexOf(m_chosen.data()) < 0) {
            choose(m_list.first());
        }
        showChosen();
    });
    connect(&m_list, &AlarmList::alarmRemoving, this, [this](AlarmSettings *alarm) {
        if (alarm == m_chosen) {
            // The pages let go of it before it is deleted.
            choose(&m_list.first() != alarm ? m_list.first() : m_list.at(1));
        }
    });
    showChosen();
}

AlarmSettings &AlarmChooser::chosen() const
{
    return m_chosen ? *m_chosen : m_list.first();
}

void AlarmChooser::choose(AlarmSettings &alarm)
{
    if (m_chosen == &alarm) {
        return;
    }
    m_chosen = &alarm;
    showChosen();
    emit chosenChanged(&alarm);
}

void AlarmChooser::showChosen()
{
    const int row = m_list.indexOf(&chosen());
    if (row >= 0 && m_view->currentIndex().row() != row) {
        m_view->setCurrentIndex(m_model->index(row, 0));
    }
}

void AlarmChooser::addAlarm()
{
    const quint32 id = m_list.add();
    if (AlarmSettings *alarm = m_list.find(id)) {
        choose(*alarm);
    }
    emit added(id);
    m_view->setFocus();
}

void AlarmChooser::removeChosen()
{
    const int row = m_list.indexOf(&chosen());
    const quint32 id = m_list.idOf(&chosen());
    if (row < 0 || id == 0) {
        return;
    }
    m_list.remove(id);
    choose(m_list.at(std::min(row, m_list.count() - 1)));
    showChosen();
    emit removed(id);
    m_view->setFocus();
}

} // namespace zac
