#include "controls/StripToolBar.h"

#include <QActionEvent>
#include <QFile>
#include <QIcon>
#include <QWidgetAction>
#include <QtEndian>

namespace {
constexpr qsizetype kFileHeaderSize = 14;
constexpr qsizetype kMinInfoHeaderSize = 40;

qint32 ReadI32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<qint32>(data.constData() + at);
}
} // namespace

std::optional<QRgb> FirstStoredPixel(const QByteArray& bmp)
{
    if (bmp.size() < kFileHeaderSize + kMinInfoHeaderSize || !bmp.startsWith("BM"))
        return std::nullopt;
    const qint32 height = ReadI32(bmp, 22);
    if (height == 0)
        return std::nullopt;
    // Decoding is Qt's; which row was stored first is read from the header's height sign.
    const QImage image = QImage::fromData(bmp, "BMP");
    if (image.isNull())
        return std::nullopt;
    const int row = height > 0 ? image.height() - 1 : 0;
    return image.pixel(0, row) | 0xFF000000u;
}

std::optional<StripPictures> LoadStrip(const QByteArray& bmp, int cellWidth)
{
    if (cellWidth <= 0)
        return std::nullopt;
    const auto key = FirstStoredPixel(bmp);
    if (!key)
        return std::nullopt;
    QImage image = QImage::fromData(bmp, "BMP").convertToFormat(QImage::Format_ARGB32);
    const int count = image.width() / cellWidth;
    if (count <= 0 || image.height() <= 0)
        return std::nullopt;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == *key)
                line[x] = 0;
        }
    }
    StripPictures strip;
    strip.transparent = *key;
    strip.pictures.reserve(count);
    for (int i = 0; i < count; ++i)
        strip.pictures.append(QPixmap::fromImage(image.copy(i * cellWidth, 0, cellWidth, image.height())));
    return strip;
}

StripToolBar::StripToolBar(QWidget* parent) : QToolBar(parent) {}

StripToolBar::StripToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

QString StripToolBar::PicturePath(int id) const
{
    return m_folder + u'/' + QString::number(id) + QStringLiteral(".bmp");
}

bool StripToolBar::InstallStrip(int id, int width, QList<QPixmap>& target)
{
    QFile file(PicturePath(id));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const auto strip = LoadStrip(file.readAll(), width);
    if (!strip)
        return false;
    target = strip->pictures;
    ApplyPictures();
    return true;
}

bool StripToolBar::SetTrueColorPictures(int width, int normalId, int hotId, int disabledId)
{
    if (!InstallStrip(normalId, width, m_normal))
        return false;
    if (!InstallStrip(hotId, width, m_hot))
        return false;
    if (disabledId != 0 && !InstallStrip(disabledId, width, m_disabled))
        return false;
    return true;
}

void StripToolBar::ApplyPictures()
{
    if (m_normal.isEmpty() && m_hot.isEmpty() && m_disabled.isEmpty())
        return;
    m_applying = true;
    // Separators take no picture: the n-th button uses the n-th cell of every strip.
    qsizetype button = 0;
    for (QAction* action : actions()) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
            continue;
        QIcon icon;
        if (button < m_normal.size())
            icon.addPixmap(m_normal.at(button), QIcon::Normal);
        if (button < m_hot.size())
            icon.addPixmap(m_hot.at(button), QIcon::Active);
        if (button < m_disabled.size())
            icon.addPixmap(m_disabled.at(button), QIcon::Disabled);
        action->setIcon(icon);
        ++button;
    }
    m_applying = false;
}

void StripToolBar::actionEvent(QActionEvent* event)
{
    QToolBar::actionEvent(event);
    if (!m_applying && event->type() != QEvent::ActionChanged)
        ApplyPictures();
}
