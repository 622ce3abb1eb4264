#pragma once

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>

class MessageBoxes;
class Shell;

// A text that behaves like a web link: blue until opened, purple once opened, red under the pointer,
// a hand pointer and a tooltip showing its target. A click opens the target through the shell; a
// failure beeps and explains itself in a message box.
//
// The owner calls Attach() once the label has its text and font; a label never attached is
// attached when it is first shown. Before Attach(), SetTarget/SetUnderlineMode/SetVisited only
// store their value, and Attach() resets the underline mode to UnderlineOnHover: configure the
// link after attaching it.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    enum UnderlineMode { UnderlineNever = 0, UnderlineAlways = 1, UnderlineOnHover = -1 };

    LinkLabel(Shell& shell, MessageBoxes& boxes, QWidget* parent = nullptr);
    LinkLabel(const QString& text, Shell& shell, MessageBoxes& boxes, QWidget* parent = nullptr);

    void Attach();

    void SetTarget(const QString& target);
    QString Target() const { return m_target; }
    void SetUnderlineMode(int mode);
    int UnderlineModeValue() const { return m_underlineMode; }
    void SetVisited(bool visited);
    bool Visited() const { return m_visited; }
    bool Hovering() const { return m_hovering; }
    void SetFitToText(bool fit) { m_fitToText = fit; }

    // Opens the target; `done` receives the result (above 32 is success). The show mode is kept for
    // callers that name one; the desktop decides how the opened window shows.
    void OpenTarget(const QString& target, int showMode, std::function<void(int)> done);
    // The exclamation message box for a failed open.
    void ReportLaunchError(int code);
    void FitToText();

    // What a click does; also reached by a left click on the label.
    void OnClicked();
    // One tick of the 100 ms hover timer: ends hovering once the pointer is outside.
    void OnHoverTimer();

    // The text colour of the current state, 0x00BBGGRR.
    quint32 CurrentColor() const;

    // The second part of the failure message for a result code.
    static QString LaunchErrorText(int code);
    // The rectangle FitToText gives: `geometry` resized to `text` plus the border, per alignment.
    static QRect FittedRect(const QRect& geometry, const QSize& text, const QSize& border,
                            Qt::Alignment alignment);
    // The width FitToText gives a text: every pixel of its last glyph included.
    static int TextWidth(const QFontMetrics& metrics, const QString& text);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyColor();

    quint32 m_linkColor = 0x00EE0000;    // RGB(0,0,238)
    quint32 m_visitedColor = 0x008B1A55; // RGB(85,26,139)
    quint32 m_hoverColor = 0x000000FF;   // RGB(255,0,0)
    Shell& m_shell;
    MessageBoxes& m_boxes;
    bool m_attached = false;
    bool m_hovering = false;
    bool m_visited = false;
    int m_underlineMode = UnderlineOnHover;
    bool m_fitToText = true;
    bool m_pressed = false;
    QString m_target;
    QFont m_underlineFont;
    QFont m_plainFont;
    QCursor m_linkCursor;
    QTimer m_hoverTimer;
};
