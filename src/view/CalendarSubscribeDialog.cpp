#include "view/CalendarSubscribeDialog.h"

#include "view/CalendarPreviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CalendarSubscribeDialog::CalendarSubscribeDialog(const QStringList& schedules, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Subscribe to a calendar address"));
    auto* layout = new QVBoxLayout(this);
    auto* intro =
        new QLabel(tr("Tocsin fetches the calendar now, at every start and once a day, and keeps its "
                      "holidays current. Dates you entered yourself are never taken out."),
                   this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* form = new QFormLayout;
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("address"));
    m_address->setPlaceholderText(QStringLiteral("https://example.org/holidays.ics"));
    m_address->setMinimumWidth(420);
    form->addRow(tr("&Address:"), m_address);
    m_newEvents = new QComboBox(this);
    m_newEvents->setObjectName(QStringLiteral("newEvents"));
    m_offered.append({CalendarChoice::Kind::Holiday, {}});
    for (const QString& name : schedules)
        m_offered.append({CalendarChoice::Kind::Schedule, name});
    m_offered.append({CalendarChoice::Kind::Skip, {}});
    for (const CalendarChoice& c : m_offered)
        m_newEvents->addItem(CalendarPreviewDialog::ChoiceText(c));
    form->addRow(tr("&New events become:"), m_newEvents);
    layout->addLayout(form);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("problem"));
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString CalendarSubscribeDialog::AddressText() const
{
    return m_address->text().trimmed();
}

QUrl CalendarSubscribeDialog::Address() const
{
    return FetchAddress(AddressText());
}

CalendarChoice CalendarSubscribeDialog::NewEvents() const
{
    return m_offered.value(m_newEvents->currentIndex());
}

QUrl CalendarSubscribeDialog::FetchAddress(const QString& text)
{
    QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1StringView("webcal") || scheme == QLatin1StringView("webcals"))
        url.setScheme(QStringLiteral("https"));
    return url;
}

QString CalendarSubscribeDialog::Refusal(const QString& text)
{
    const QUrl url = FetchAddress(text);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1StringView("http") && scheme != QLatin1StringView("https")))
        return tr("Enter an http, https or webcal address, such as https://example.org/holidays.ics.");
    return {};
}

void CalendarSubscribeDialog::accept()
{
    const QString refusal = Refusal(AddressText());
    m_problem->setText(refusal);
    m_problem->setVisible(!refusal.isEmpty());
    if (refusal.isEmpty())
        QDialog::accept();
    else
        m_address->setFocus();
}
