#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QToolBar>
#include <optional>

// Pictures of one strip: equal cells side by side, already made transparent.
struct StripPictures {
    QList<QPixmap> pictures;
    QRgb transparent = 0;
};

// The colour of the first pixel stored in a BMP file's pixel data: bottom-left for the usual
// bottom-up file, top-left for a top-down one. Empty when the file is no readable BMP.
std::optional<QRgb> FirstStoredPixel(const QByteArray& bmp);

// Cuts a BMP strip into cellWidth-wide pictures (as many as fit), every pixel of the transparent
// colour made transparent. Empty when the data cannot be read or no picture fits.
std::optional<StripPictures> LoadStrip(const QByteArray& bmp, int cellWidth);

// A toolbar whose buttons take their pictures from 24-bit colour strips, one strip per state.
class StripToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit StripToolBar(QWidget* parent = nullptr);
    explicit StripToolBar(const QString& title, QWidget* parent = nullptr);

    // Installs the normal, hot (pointer over the button) and, unless disabledId is 0, the disabled
    // pictures in that order; stops with false at the first strip that cannot be installed, keeping
    // what that state had before.
    bool SetTrueColorPictures(int width, int normalId, int hotId, int disabledId);

    // Folder the strips are looked up in as <id>.bmp; the program's own resources by default.
    void SetPictureFolder(const QString& folder) { m_folder = folder; }
    QString PicturePath(int id) const;

    const QList<QPixmap>& NormalPictures() const { return m_normal; }
    const QList<QPixmap>& HotPictures() const { return m_hot; }
    const QList<QPixmap>& DisabledPictures() const { return m_disabled; }

protected:
    void actionEvent(QActionEvent* event) override;

private:
    bool InstallStrip(int id, int width, QList<QPixmap>& target);
    void ApplyPictures();

    QString m_folder = QStringLiteral(":/bitmaps");
    QList<QPixmap> m_normal;
    QList<QPixmap> m_hot;
    QList<QPixmap> m_disabled;
    bool m_applying = false;
};
