#include "app/AboutDialog.h"

#include "app/AppIcon.h"
#include "app/Commands.h"
#include "controls/LinkLabel.h"
#include "view/FormLayout.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The box's rectangles are in dialog units of the form's font.
QRect Dlu(const DialogUnits& units, int x, int y, int w, int h)
{
    return ToPixels(QRect(x, y, w, h), units);
}
} // namespace

AboutDialog::AboutDialog(Shell& shell, MessageBoxes& boxes, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About"));
    setFont(FormFont());
    const DialogUnits units = UnitsOf(font());
    setFixedSize(Dlu(units, 0, 0, 238, 87).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setGeometry(QRect(Dlu(units, 11, 17, 0, 0).topLeft(), QSize(32, 32)));

    // 34 characters fit the line's 136 units; the OK button leaves no room beside it.
    auto* maker = new QLabel(tr("Tocsin %1 (C) 2026 Tocsin team").arg(QStringLiteral(TOCSIN_VERSION)), this);
    maker->setGeometry(Dlu(units, 35, 26, 136, 8));

    auto* licence = new QLabel(tr("Free software under the GPL-3.0-or-later"), this);
    licence->setObjectName(QStringLiteral("licence"));
    licence->setGeometry(Dlu(units, 35, 34, 196, 8));

    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(Dlu(units, 181, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* address = new QLabel(tr("Web site: ") + kHomePage, this);
    address->setGeometry(Dlu(units, 33, 61, 176, 13));

    m_link = new LinkLabel(tr("Visit the Tocsin website"), shell, boxes, this);
    m_link->setObjectName(QStringLiteral("1126"));
    m_link->setGeometry(Dlu(units, 35, 43, 170, 9));
    OnInitDialog();
}

void AboutDialog::OnInitDialog()
{
    m_link->Attach();
    m_link->SetTarget(kHomePage);
    m_link->SetUnderlineMode(LinkLabel::UnderlineAlways);
}
