#include "store/Playlist.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString kSongSection = QStringLiteral("Song");
const QString kCountSection = QStringLiteral("Number of multimedia files");
const QString kCountKey = QStringLiteral("Number");
const QString kExtension = QStringLiteral(".ini");

// Linux allows 255 bytes in a file name.
constexpr qsizetype kMaxFileNameBytes = 255;
// A count above this is junk; reading it whole would only fill memory with empty entries.
constexpr int kMaxPlaylistEntries = 100000;

// The store's own files: a task of that name must not overwrite them with its playlist.
const QStringList kReservedStems = {QStringLiteral("song"), QStringLiteral("date"),
                                    QStringLiteral("check control"), QStringLiteral("timer time setting")};

QString EntryKey(int i)
{
    return QStringLiteral("Song name") + QString::number(i);
}

QByteArray PercentByte(unsigned char b)
{
    return QByteArray(1, '%') + QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
}

// A name that could be a Windows file name is its own file name, so that playlists written by
// earlier versions are found ("%" included). Only what would leave AppFolder or land on another file
// is encoded: "/", NUL, a name of "." or "..", the store's own file names. Two names may then meet in
// one file ("a/b" and a typed "a%2Fb"); they share it as two tasks of one name do.
QByteArray EncodedStem(const QString& typed)
{
    // The name as song.ini gives it back, so that writer and reader of a playlist agree on its file.
    const QString name = IniReadBackText(typed);
    const QByteArray utf8 = name.toUtf8();
    if (name == u"." || name == u"..")
        return QByteArray(utf8.size(), '.').replace(".", "%2E");
    QByteArray out;
    out.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b == '/' || b == 0)
            out += PercentByte(b);
        else
            out += char(b);
    }
    if (kReservedStems.contains(name.toLower()) && !out.isEmpty())
        out.replace(0, 1, PercentByte(static_cast<unsigned char>(out[0])));
    return out;
}

// An overlong name keeps a prefix that fits, cut on a character boundary, and a hash of the whole name
// (such a name cannot be a Linux file name, so no file copied from Windows carries it).
QByteArray FittedStem(const QString& name)
{
    QByteArray stem = EncodedStem(name);
    if (stem.size() + kExtension.size() <= kMaxFileNameBytes)
        return stem;
    const QByteArray hash =
        QCryptographicHash::hash(IniReadBackText(name).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    qsizetype keep = kMaxFileNameBytes - kExtension.size() - 2 - hash.size();
    while (keep > 0 && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80)
        --keep; // not inside a UTF-8 sequence
    while (keep > 0 && stem[keep - 1] == '%')
        --keep;
    if (keep > 1 && stem[keep - 2] == '%')
        keep -= 2; // not inside a %XX
    return stem.left(keep) + "%~" + hash;
}

} // namespace

QString PlaylistPath(const QString& taskName)
{
    return AppFile(QString::fromUtf8(FittedStem(taskName)) + kExtension);
}

QStringList ReadPlaylist(const QString& taskName)
{
    const QString path = PlaylistPath(taskName);
    const IniDocument doc = LoadDataFile(path);
    const int held = doc.integer(kCountSection, kCountKey, 0);
    const int n = std::min(held, kMaxPlaylistEntries);
    NoteCap(path, held, n, QCoreApplication::translate("LeftOut", "entries"));
    QStringList entries;
    for (int i = 0; i < n; ++i)
        entries.append(doc.string(kSongSection, EntryKey(i)));
    return entries;
}

WriteResult WritePlaylist(const QString& taskName, const QStringList& entries)
{
    const QString path = PlaylistPath(taskName);
    // The entries past the cap were never read: writing the list back would drop them.
    if (const int held = IniLoad(path).integer(kCountSection, kCountKey, 0); held > kMaxPlaylistEntries)
        return WriteResult::failure(
            path, CapRefusal(held, kMaxPlaylistEntries, QCoreApplication::translate("LeftOut", "entries")));
    // Keys beyond the new count stay in the file: readers stop at the count.
    QList<std::array<QString, 3>> writes;
    writes.reserve(entries.size() + 1);
    for (qsizetype i = 0; i < entries.size(); ++i)
        writes.append({kSongSection, EntryKey(int(i)), entries[i]});
    writes.append({kCountSection, kCountKey, QString::number(entries.size())});
    return IniWriteStrings(path, writes);
}

WriteResult DeletePlaylist(const QString& taskName)
{
    return IniDeleteFile(PlaylistPath(taskName));
}

PlaylistState PlaylistStateOf(const QString& taskName, const QStringList& lines)
{
    if (!lines.isEmpty())
        return PlaylistState::Ready;
    return QFileInfo::exists(PlaylistPath(taskName)) ? PlaylistState::Empty : PlaylistState::Missing;
}

PlaylistState CheckPlaylist(const QString& taskName)
{
    return PlaylistStateOf(taskName, ReadPlaylist(taskName));
}
