#include "controls/ListRemoval.h"
#include "controls/ScrollingTextWidget.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "playback/Playback.h"
#include "schedule/Calendar.h"
#include "store/CheckControl.h"
#include "store/Holidays.h"
#include "store/ShutdownSetting.h"
#include "view/MainForm.h"
#include "view/ViewScheduling.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr quint32 kStatusTextColor = 0x00FF8000; // RGB(0,128,255)
constexpr int kSliderMax = 65535;

// Weekday boxes in form order (Mon..Sun) by the scheduler's weekday index (0 = Sunday).
constexpr int kBoxOfWeekday[7] = {6, 0, 1, 2, 3, 4, 5};

QStringList LinesOf(const QListWidget* box)
{
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines.append(box->item(i)->text());
    return lines;
}

} // namespace

void MainForm::LoadShutdownTimeIntoPicker()
{
    m_shutdownTime = ::LoadShutdownTime();
    ShowShutdownTimeInForce();
}

void MainForm::ShowShutdownTimeInForce()
{
    // Read as a date and time whose parts are numbers, so "7:5:0" shows 07:05:00; with no time stored
    // the date alone gives midnight. The scheduler still compares the stored text as it stands.
    const std::time_t now = std::chrono::system_clock::to_time_t(m_services.clock.now());
    const std::time_t shown = ParseDateTime(FormatTime(now, "%Y-%m-%d") + u' ' + m_shutdownTime);
    m_shutdownClock->setTime(QTime::fromString(FormatTime(shown, "%H:%M:%S"), kTimeFormat));
}

void MainForm::SaveShutdownTime()
{
    const QString picked = m_shutdownClock->time().toString(kTimeFormat);
    const WriteResult written = ::SaveShutdownTime(picked);
    if (!written) {
        // The old time stays in force (it is the one the file still holds), and the picker says so.
        ShowShutdownTimeInForce();
        ReportFailedWrite(written);
        return;
    }
    m_shutdownTime = picked;
    m_services.messages.tell(this, QString(), QStringLiteral("The shutdown time has been set."),
                             MessageBoxes::Icon::Information);
}

void MainForm::LoadHolidayBox()
{
    m_holidayBox->clear();
    m_holidayBox->addItems(LoadHolidays());
}

void MainForm::OnAddHoliday()
{
    if (!m_scheduleEditable)
        return;
    const QString date = m_holidayDate->date().toString(kDateFormat);
    if (date.isEmpty())
        return;
    const auto answer = m_services.messages.ask(
        this, QStringLiteral("Add a date that does not require timing play"),
        QStringLiteral("Do you really want to add") + date + QStringLiteral("this date?"),
        MessageBoxes::Icon::Question, MessageBoxes::Answer::Yes);
    if (answer != MessageBoxes::Answer::Yes)
        return;
    m_holidayBox->addItem(date);
    SaveHolidayBox();
}

void MainForm::OnDeleteHoliday()
{
    if (!m_scheduleEditable)
        return;
    RemoveSelectedLine(m_holidayBox);
    SaveHolidayBox();
}

void MainForm::SaveHolidayBox()
{
    const WriteResult written = SaveHolidays(LinesOf(m_holidayBox));
    if (written)
        return;
    // The box goes back to the dates in force, which are the ones the file still holds.
    m_holidayBox->clear();
    m_holidayBox->addItems(g_holidays);
    ReportFailedWrite(written);
}

QList<std::pair<QAbstractButton*, const char*>> MainForm::StoredBoxes() const
{
    return {
        {m_fullScreenBox, "Whether to play full screen"},
        {m_modeRadios[1], "Whether the cycle"},
        {m_setVolumeBox, "Whether to use the set volume"},
        {m_shutdownBox, "Whether to perform shutdown time"},
        {m_weekdayBoxes[0], "Monday"},
        {m_weekdayBoxes[1], "Tuesday"},
        {m_weekdayBoxes[2], "Wednesday"},
        {m_weekdayBoxes[3], "Thursday"},
        {m_weekdayBoxes[4], "Friday"},
        {m_weekdayBoxes[5], "Saturday"},
        {m_weekdayBoxes[6], "sunday"},
    };
}

void MainForm::LoadCheckControl()
{
    for (const auto& [box, key] : StoredBoxes()) {
        const bool checked = ReadCheckControl(QString::fromLatin1(key));
        // "Whether the cycle" is stored by the Loop radio but not restored: the play mode
        // starts as Sequential at every start.
        if (box != m_modeRadios[1])
            box->setChecked(checked);
    }
}

void MainForm::SaveCheckBox(const QString& key, QAbstractButton* box)
{
    const WriteResult written = WriteCheckControl(key, box->isChecked());
    if (written)
        return;
    // The box goes back to the state in force: the next start would show what the file holds.
    // The Loop radio is left alone: its stored key is never read back, the mode it picks is in force.
    if (box != m_modeRadios[1])
        box->setChecked(!box->isChecked());
    ReportFailedWrite(written);
}

void MainForm::ReportFailedWrite(const WriteResult& result)
{
    m_services.messages.tell(this, QString(), result.message, MessageBoxes::Icon::Warning);
}

void MainForm::OnVolumeSlider(int position)
{
    m_volumeLabel->setText(QString::number(position));
    m_services.mixer.SetMasterVolume(static_cast<std::uint32_t>(position));
}

bool MainForm::WeekdayBoxChecked(int weekdayIndex) const
{
    if (weekdayIndex < 0 || weekdayIndex > 6)
        return false;
    return m_weekdayBoxes[kBoxOfWeekday[weekdayIndex]]->isChecked();
}

bool MainForm::ShutdownBoxChecked() const
{
    return m_shutdownBox->isChecked();
}

void MainForm::WatchPlayback()
{
    const PlaybackModel& model = m_scheduling->Play().DefaultModel();
    connect(&model, &PlaybackModel::ModeChanged, this,
            [this](PlayMode mode) { m_modeRadios[static_cast<int>(mode)]->setChecked(true); });
    connect(&model, &PlaybackModel::PlaylistChanged, this, [this](const QStringList& lines) {
        m_playlistBox->clear();
        m_playlistBox->addItems(lines);
    });
    connect(&model, &PlaybackModel::SelectionChanged, m_playlistBox,
            [this](int line) { m_playlistBox->setCurrentRow(line); });
    connect(&model, &PlaybackModel::CurrentTaskTextChanged, m_currentTask, &QLineEdit::setText);
    connect(&model, &PlaybackModel::StatusTextChanged, this, &MainForm::ShowStatusText);
    connect(&model, &PlaybackModel::VolumeShown, this, &MainForm::ShowVolume);
    // Only the user's click is a command; the model's own changes check the radios above.
    for (const PlayMode mode : {PlayMode::Sequential, PlayMode::Loop, PlayMode::Random})
        connect(m_modeRadios[static_cast<int>(mode)], &QAbstractButton::clicked, this,
                [this, mode] { m_scheduling->Play().SetPlayModeOn(QString(), mode); });
}

void MainForm::ShowStatusText(const QString& text)
{
    m_statusText = text;
    m_statusLine->RemoveSegment(0);
    m_statusLine->AddSegment(TextSegment(text, kStatusTextColor, -1));
}

void MainForm::ShowVolume(int volume)
{
    const QSignalBlocker quiet(m_volumeSlider);
    m_volumeSlider->setValue(volume > kSliderMax ? kSliderMax : volume);
    m_volumeLabel->setText(QString::number(volume));
}
