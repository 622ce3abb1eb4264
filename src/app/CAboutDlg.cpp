#include "app/CAboutDlg.h"

#include "app/AppIcon.h"
#include "app/Commands.h"
#include "controls/CLinkStatic.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
// Dialog units to pixels with this dialog's font, as the template gives its rectangles.
QRect Dlu(const QFontMetrics& fm, int x, int y, int w, int h)
{
    const double ux = fm.averageCharWidth() / 4.0;
    const double uy = fm.height() / 8.0;
    return QRect(qRound(x * ux), qRound(y * uy), qRound(w * ux), qRound(h * uy));
}
} // namespace

CAboutDlg::CAboutDlg(Shell& shell, MessageBoxes& boxes, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    const QFontMetrics fm(font());
    setFixedSize(Dlu(fm, 0, 0, 238, 87).size());

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setGeometry(QRect(Dlu(fm, 11, 17, 0, 0).topLeft(), QSize(32, 32)));

    auto* maker = new QLabel(QStringLiteral("Tocsin " TOCSIN_VERSION ", (C) 2026 the Tocsin developers"), this);
    maker->setGeometry(Dlu(fm, 35, 26, 136, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setGeometry(Dlu(fm, 181, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* address = new QLabel(QStringLiteral("Web site: ") + kHomePage, this);
    address->setGeometry(Dlu(fm, 33, 61, 176, 13));

    m_link = new CLinkStatic(QStringLiteral("Visit the Tocsin website"), shell, boxes, this);
    m_link->setObjectName(QStringLiteral("1126"));
    m_link->setGeometry(Dlu(fm, 35, 43, 170, 9));
    OnInitDialog();
}

void CAboutDlg::OnInitDialog()
{
    m_link->Attach();
    m_link->SetTarget(kHomePage);
    m_link->SetUnderlineMode(CLinkStatic::UnderlineAlways);
}
