#include "view/SettingsPanel.h"

#include "controls/GroupCheckBox.h"
#include "controls/ListRemoval.h"
#include "controls/TextSegment.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "schedule/Calendar.h"
#include "store/Holidays.h"
#include "view/ControlOf.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr quint32 kGroupCaptionColor = 0x000000FF; // red
constexpr int kDateEditMargins = 8;                // frame and text margins of a date picker, in pixels
constexpr int kColumnGap = 6;                      // pixels between two columns of holiday dates

QStringList LinesOf(const QListWidget& box)
{
    QStringList lines;
    for (int i = 0; i < box.count(); ++i)
        lines.append(box.item(i)->text());
    return lines;
}

// The long date, unless the picker is too narrow for the longest one ("Wednesday, September 30,
// 2026"): then the short names, so that the year stays in sight. The drop-down button is about
// as wide as the picker is high.
QString HolidayDateFormat(const QDateEdit& picker)
{
    const QString longFormat = QStringLiteral("dddd, MMMM d, yyyy");
    const QString longest = picker.locale().toString(QDate(2026, 9, 30), longFormat);
    const int room = picker.width() - picker.height() - kDateEditMargins;
    return QFontMetrics(picker.font()).horizontalAdvance(longest) <= room
               ? longFormat
               : QStringLiteral("ddd, MMM d, yyyy");
}

// The holiday box is multi-column: each column one date wide, spread evenly so that none is cut
// off at the right, and lines as high as the font, so that a column holds as many dates as the box
// allows below its scroll bar.
void ArrangeHolidayColumns(QListWidget& box)
{
    box.setSortingEnabled(true);
    box.setFlow(QListView::TopToBottom);
    box.setWrapping(true);
    const QFontMetrics fm(box.font());
    const int width = box.width() - 2 * box.frameWidth();
    const int columns =
        std::max(1, width / (fm.horizontalAdvance(QStringLiteral("2026-12-25")) + kColumnGap));
    box.setUniformItemSizes(true);
    box.setGridSize(QSize(width / columns, fm.height()));
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

SettingsPanel::SettingsPanel(QWidget& form, Settings& settings, HolidayStore& holidays, const Clock& clock,
                             MessageBoxes& messages)
    : QObject(&form), m_form(form), m_settings(settings), m_holidayStore(holidays), m_clock(clock),
      m_messages(messages), m_holidays(ControlOf<QListWidget>(form, FormId::HolidayList)),
      m_holidayDate(ControlOf<QDateEdit>(form, FormId::HolidayDate)),
      m_shutdownTime(ControlOf<QTimeEdit>(form, FormId::ShutdownTime))
{
    using Box = Settings::Box;
    const auto box = [&form](FormId id) { return &ControlOf<QAbstractButton>(form, id); };
    m_stored = {{box(FormId::FullScreenBox), Box::FullScreen},
                {box(FormId::LoopRadio), Box::Loop},
                {box(FormId::SetVolumeBox), Box::SetVolume},
                {box(FormId::ShutdownBox), Box::Shutdown}};
    const Box days[] = {Box::Monday, Box::Tuesday,  Box::Wednesday, Box::Thursday,
                        Box::Friday, Box::Saturday, Box::Sunday};
    for (int day = 0; day < 7; ++day)
        m_stored.append({box(WeekdayBox(day)), days[day]});

    auto& caption = ControlOf<GroupCheckBox>(form, FormId::HolidayCheck);
    // Red while it can be clicked; switched off (a managed schedule) it greys as any box.
    QPalette red = caption.palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        red.setColor(group, QPalette::WindowText, ColorFromBgr(kGroupCaptionColor));
        red.setColor(group, QPalette::ButtonText, ColorFromBgr(kGroupCaptionColor));
    }
    caption.setPalette(red);
    ArrangeHolidayColumns(m_holidays);
    m_holidayDate.setDisplayFormat(HolidayDateFormat(m_holidayDate));
    m_holidayDate.setAlignment(Qt::AlignRight);
    m_holidayDate.setCalendarPopup(true);
    m_shutdownTime.setDisplayFormat(kTimeFormat);
}

void SettingsPanel::Load()
{
    m_settings.LoadShutdownTime();
    ShowShutdownTimeInForce();
    m_holidays.clear();
    m_holidays.addItems(m_holidayStore.Load());
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(m_clock.now().time_since_epoch());
    m_holidayDate.setDate(QDateTime::fromSecsSinceEpoch(now.count()).date());
    m_settings.LoadBoxes();
    // "Whether the cycle" is stored by the Loop radio but not restored: the play mode starts as
    // Sequential at every start.
    for (const auto& [box, key] : m_stored)
        if (key != Settings::Box::Loop)
            box->setChecked(m_settings.IsChecked(key));
    auto& caption = ControlOf<GroupCheckBox>(m_form, FormId::HolidayCheck);
    caption.setChecked(false);
    caption.AttachToFrame(&ControlOf<QGroupBox>(m_form, FormId::HolidayGroup), false);
}

void SettingsPanel::ShowShutdownTimeInForce()
{
    // Read as a date and time whose parts are numbers, so "7:5:0" shows 07:05:00; with no time stored
    // the date alone gives midnight. The scheduler still compares the stored text as it stands.
    const std::time_t now = std::chrono::system_clock::to_time_t(m_clock.now());
    const std::time_t shown = ParseDateTime(FormatTime(now, "%Y-%m-%d") + u' ' + m_settings.ShutdownTime());
    m_shutdownTime.setTime(QTime::fromString(FormatTime(shown, "%H:%M:%S"), kTimeFormat));
}

void SettingsPanel::SaveShutdownTime()
{
    const QString picked = m_shutdownTime.time().toString(kTimeFormat);
    const WriteResult written = m_settings.SetShutdownTime(picked);
    if (!written) {
        // The old time stays in force (it is the one the file still holds), and the picker says so.
        ShowShutdownTimeInForce();
        ReportFailedWrite(written);
        return;
    }
    m_messages.tell(&m_form, QString(), tr("The shutdown time has been set."),
                    MessageBoxes::Icon::Information);
}

void SettingsPanel::OnAddHoliday()
{
    if (!m_editable)
        return;
    const QString date = m_holidayDate.date().toString(kDateFormat);
    if (date.isEmpty())
        return;
    const auto answer = m_messages.ask(&m_form, tr("Add a date that does not require timing play"),
                                       // The missing spaces are the program's own wording.
                                       tr("Do you really want to add%1this date?").arg(date),
                                       MessageBoxes::Icon::Question, MessageBoxes::Answer::Yes);
    if (answer != MessageBoxes::Answer::Yes)
        return;
    m_holidays.addItem(date);
    SaveHolidayBox();
}

void SettingsPanel::OnDeleteHoliday()
{
    if (!m_editable)
        return;
    RemoveSelectedLine(&m_holidays);
    SaveHolidayBox();
}

void SettingsPanel::SaveHolidayBox()
{
    const WriteResult written = m_holidayStore.Save(LinesOf(m_holidays));
    if (written)
        return;
    // The box goes back to the dates in force, which are the ones the file still holds.
    ShowHolidays();
    ReportFailedWrite(written);
}

void SettingsPanel::ShowHolidays()
{
    m_holidays.clear();
    m_holidays.addItems(m_holidayStore.Dates());
}

void SettingsPanel::ShowSettingsInForce()
{
    for (const auto& [box, key] : m_stored)
        if (key != Settings::Box::Loop)
            box->setChecked(m_settings.IsChecked(key));
    ShowShutdownTimeInForce();
}

void SettingsPanel::SaveCheckBox(Settings::Box key, QAbstractButton* box)
{
    const WriteResult written = m_settings.SetChecked(key, box->isChecked());
    if (written)
        return;
    // The box goes back to the state in force: the next start would show what the file holds.
    // The Loop radio is left alone: its stored key is never read back, the mode it picks is in force.
    if (key != Settings::Box::Loop)
        box->setChecked(!box->isChecked());
    ReportFailedWrite(written);
}

// Where the schedule is managed elsewhere, the holidays, the weekday boxes and the daily shutdown
// are not the form's to change.
void SettingsPanel::SetEditable(bool editable)
{
    m_editable = editable;
    const FormId editing[] = {FormId::AddHoliday,   FormId::DeleteHoliday, FormId::HolidayDate,
                              FormId::HolidayList,  FormId::HolidayCheck,  FormId::ShutdownBox,
                              FormId::ShutdownTime, FormId::SaveShutdown};
    for (FormId id : editing)
        ControlOf<QWidget>(m_form, id).setEnabled(editable);
    for (int day = 0; day < 7; ++day)
        ControlOf<QWidget>(m_form, WeekdayBox(day)).setEnabled(editable);
}

void SettingsPanel::ReportFailedWrite(const WriteResult& result)
{
    m_messages.tell(&m_form, QString(), result.message, MessageBoxes::Icon::Warning);
}
