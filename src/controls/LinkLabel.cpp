#include "controls/LinkLabel.h"

#include "controls/TextSegment.h"
#include "platform/MessageBoxes.h"
#include "platform/Shell.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <chrono>

namespace {

constexpr auto kHoverPeriod = std::chrono::milliseconds(100);
constexpr int kShowNormal = 5;
constexpr int kLaunchSuccess = 32; // results above this are success

} // namespace

LinkLabel::LinkLabel(Shell& shell, MessageBoxes& boxes, QWidget* parent)
    : LinkLabel(QString(), shell, boxes, parent)
{
}

LinkLabel::LinkLabel(const QString& text, Shell& shell, MessageBoxes& boxes, QWidget* parent)
    : QLabel(text, parent), m_shell(shell), m_boxes(boxes)
{
    // A target from outside is shown as it stands, never read as markup.
    setTextFormat(Qt::PlainText);
    m_hoverTimer.setParent(this);
    m_hoverTimer.setInterval(kHoverPeriod);
    connect(&m_hoverTimer, &QTimer::timeout, this, &LinkLabel::OnHoverTimer);
    ApplyColor();
}

void LinkLabel::Attach()
{
    if (m_attached)
        return;
    m_attached = true;
    // Hover tracking needs move events without a pressed button.
    setMouseTracking(true);
    if (m_target.isEmpty())
        m_target = text();
    if (text().isEmpty())
        setText(m_target);
    QFont base = font();
    if (base.family().isEmpty())
        base = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    m_plainFont = base;
    m_plainFont.setUnderline(false);
    m_underlineFont = base;
    m_underlineFont.setUnderline(true);
    FitToText();
    if (m_linkCursor.shape() != Qt::PointingHandCursor)
        m_linkCursor = QCursor(Qt::PointingHandCursor);
    setCursor(m_linkCursor);
    SetUnderlineMode(UnderlineOnHover);
    setToolTip(m_target);
    ApplyColor();
}

void LinkLabel::SetTarget(const QString& target)
{
    m_target = target;
    if (m_attached) {
        FitToText();
        setToolTip(m_target);
    }
}

void LinkLabel::SetUnderlineMode(int mode)
{
    if (mode == m_underlineMode)
        return;
    if (m_attached) {
        setFont(mode == UnderlineAlways ? m_underlineFont : m_plainFont);
        update();
    }
    m_underlineMode = mode;
}

void LinkLabel::SetVisited(bool visited)
{
    m_visited = visited;
    if (m_attached)
        ApplyColor();
}

quint32 LinkLabel::CurrentColor() const
{
    if (m_hovering)
        return m_hoverColor;
    return m_visited ? m_visitedColor : m_linkColor;
}

void LinkLabel::ApplyColor()
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ColorFromBgr(CurrentColor()));
    setPalette(p);
    update();
}

void LinkLabel::OpenTarget(const QString& target, int showMode, std::function<void(int)> done)
{
    Q_UNUSED(showMode)
    // Linux has no registered web-page command to fall back on: the shell's answer is the result.
    m_shell.open(target, std::move(done));
}

QString LinkLabel::LaunchErrorText(int code)
{
    switch (code) {
    case 0:
        return tr("The operating system is out\nof memory or resources.");
    case 2:
        return tr("The specified file was not found.");
    case 3:
        return tr("The specified path was not found.");
    case 5:
        return tr("The operating system denied\naccess to the specified file.");
    case 8:
        return tr("There was not enough memory to complete the operation.");
    case 11:
        return tr("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
        return tr("A sharing violation occurred. ");
    case 27:
        return tr("The filename association is\nincomplete or invalid.");
    case 28:
        return tr("The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
        return tr("The DDE transaction failed.");
    case 30:
        return tr("The DDE transaction could not\nbe completed because other DDE "
                  "transactions\nwere being processed.");
    case 31:
        return tr("There is no application associated\nwith the given filename extension.");
    case 32:
        return tr("The specified dynamic-link library was not found.");
    default:
        return tr("Unknown Error (%1) occurred.").arg(code);
    }
}

void LinkLabel::ReportLaunchError(int code)
{
    m_boxes.tell(this, QString(), tr("Unable to open hyperlink:\n\n") + LaunchErrorText(code),
                 MessageBoxes::Icon::Warning);
}

QRect LinkLabel::FittedRect(const QRect& geometry, const QSize& text, const QSize& border,
                            Qt::Alignment alignment)
{
    QRect r = geometry;
    const int w = text.width() + border.width();
    const int h = text.height() + border.height();
    if (alignment & Qt::AlignVCenter) {
        const int dy = (r.height() - h) / 2;
        r.adjust(0, dy, 0, -dy);
    } else {
        r.setHeight(h);
    }
    if (alignment & Qt::AlignHCenter) {
        const int dx = (r.width() - w) / 2;
        r.adjust(dx, 0, -dx, 0);
    } else if (alignment & Qt::AlignRight) {
        r.setLeft(r.right() + 1 - w);
    } else {
        r.setWidth(w);
    }
    return r;
}

int LinkLabel::TextWidth(const QFontMetrics& metrics, const QString& text)
{
    return metrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), Qt::TextSingleLine, text)
        .width();
}

void LinkLabel::FitToText()
{
    if (!m_attached || !m_fitToText)
        return;
    // The laid-out width, rounded up: the rounded advance can be a pixel short of the last glyph.
    const QFontMetrics metrics(m_underlineFont);
    const QSize textSize(TextWidth(metrics, text()), metrics.height());
    const QSize border = size() - contentsRect().size();
    setGeometry(FittedRect(geometry(), textSize, border, alignment()));
}

void LinkLabel::OnClicked()
{
    m_hovering = false;
    ApplyColor();
    QPointer<LinkLabel> self(this);
    OpenTarget(m_target, kShowNormal, [self](int code) {
        // The box that held the link may be gone by the time the desktop answers.
        if (!self)
            return;
        if (code > kLaunchSuccess) {
            self->SetVisited(true);
        } else {
            self->m_boxes.beep();
            self->ReportLaunchError(code);
        }
    });
}

void LinkLabel::OnHoverTimer()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    m_hovering = false;
    m_hoverTimer.stop();
    if (m_underlineMode != UnderlineAlways)
        setFont(m_plainFont);
    ApplyColor();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (m_attached && !m_hovering) {
        m_hovering = true;
        if (m_underlineMode == UnderlineOnHover)
            setFont(m_underlineFont);
        ApplyColor();
        m_hoverTimer.start();
    }
    QLabel::mouseMoveEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        OnClicked();
}

void LinkLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
    }
    QLabel::paintEvent(event);
}

void LinkLabel::showEvent(QShowEvent* event)
{
    Attach();
    QLabel::showEvent(event);
}
