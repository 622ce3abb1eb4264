#pragma once

#include "store/CalendarChoice.h"

#include <QDialog>
#include <QUrl>

class QComboBox;
class QLabel;
class QLineEdit;

// Asks for a calendar address to keep current and what its new events become.
class CalendarSubscribeDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalendarSubscribeDialog(const QStringList& schedules, QWidget* parent = nullptr);

    // The address to fetch: webcal:// becomes https://.
    QUrl Address() const;
    QString AddressText() const;
    CalendarChoice NewEvents() const;

    // An http, https or webcal address with a host; otherwise why not, for the user.
    static QString Refusal(const QString& text);
    static QUrl FetchAddress(const QString& text);

    void accept() override;

private:
    QLineEdit* m_address = nullptr;
    QComboBox* m_newEvents = nullptr;
    QLabel* m_problem = nullptr;
    QList<CalendarChoice> m_offered;
};
