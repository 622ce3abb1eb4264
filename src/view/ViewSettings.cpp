#include "controls/ListRemoval.h"
#include "controls/ScrollingTextWidget.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "playback/Playback.h"
#include "schedule/Calendar.h"
#include "store/Holidays.h"
#include "view/MainForm.h"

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
    m_settings.LoadShutdownTime();
    ShowShutdownTimeInForce();
}

void MainForm::ShowShutdownTimeInForce()
{
    // Read as a date and time whose parts are numbers, so "7:5:0" shows 07:05:00; with no time stored
    // the date alone gives midnight. The scheduler still compares the stored text as it stands.
    const std::time_t now = std::chrono::system_clock::to_time_t(m_services.clock.now());
    const std::time_t shown = ParseDateTime(FormatTime(now, "%Y-%m-%d") + u' ' + m_settings.ShutdownTime());
    m_shutdownClock->setTime(QTime::fromString(FormatTime(shown, "%H:%M:%S"), kTimeFormat));
}

void MainForm::SaveShutdownTime()
{
    const QString picked = m_shutdownClock->time().toString(kTimeFormat);
    const WriteResult written = m_settings.SetShutdownTime(picked);
    if (!written) {
        // The old time stays in force (it is the one the file still holds), and the picker says so.
        ShowShutdownTimeInForce();
        ReportFailedWrite(written);
        return;
    }
    m_services.messages.tell(this, QString(), tr("The shutdown time has been set."),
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
    const auto answer = m_services.messages.ask(this, tr("Add a date that does not require timing play"),
                                                // The missing spaces are the program's own wording.
                                                tr("Do you really want to add%1this date?").arg(date),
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

QList<std::pair<QAbstractButton*, Settings::Box>> MainForm::StoredBoxes() const
{
    using Box = Settings::Box;
    return {
        {m_fullScreenBox, Box::FullScreen},  {m_modeRadios[1], Box::Loop},
        {m_setVolumeBox, Box::SetVolume},    {m_shutdownBox, Box::Shutdown},
        {m_weekdayBoxes[0], Box::Monday},    {m_weekdayBoxes[1], Box::Tuesday},
        {m_weekdayBoxes[2], Box::Wednesday}, {m_weekdayBoxes[3], Box::Thursday},
        {m_weekdayBoxes[4], Box::Friday},    {m_weekdayBoxes[5], Box::Saturday},
        {m_weekdayBoxes[6], Box::Sunday},
    };
}

void MainForm::LoadCheckControl()
{
    m_settings.LoadBoxes();
    // "Whether the cycle" is stored by the Loop radio but not restored: the play mode starts as
    // Sequential at every start.
    for (const auto& [box, key] : StoredBoxes())
        if (key != Settings::Box::Loop)
            box->setChecked(m_settings.IsChecked(key));
}

void MainForm::SaveCheckBox(Settings::Box key, QAbstractButton* box)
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

void MainForm::ReportFailedWrite(const WriteResult& result)
{
    m_services.messages.tell(this, QString(), result.message, MessageBoxes::Icon::Warning);
}

void MainForm::OnVolumeSlider(int position)
{
    ShowVolumeNumber(position);
    m_services.mixer.SetMasterVolume(static_cast<std::uint32_t>(position));
}

void MainForm::WatchPlayback()
{
    const PlaybackModel& model = m_playback.DefaultModel();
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
                [this, mode] { m_playback.SetPlayModeOn(QString(), mode); });
}

void MainForm::ShowStatusText(const QString& text)
{
    m_statusLine->RemoveSegment(0);
    m_statusLine->AddSegment(TextSegment(text, kStatusTextColor, -1));
}

void MainForm::ShowVolume(int volume)
{
    const QSignalBlocker quiet(m_volumeSlider);
    m_volumeSlider->setValue(volume > kSliderMax ? kSliderMax : volume);
    ShowVolumeNumber(volume > kSliderMax ? kSliderMax : volume);
}

void MainForm::ReplaceDaySchedules(const ScheduleCalendar& calendar)
{
    m_daySchedules = calendar;
    Q_EMIT DaySchedulesReplaced(&m_daySchedules);
}
