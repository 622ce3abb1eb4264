#include "platform/IniFile.h"

#include "platform/IniCodec.h"
#include "platform/IniLines.h"
#include "platform/LinkRule.h"
#include "platform/OwnWrites.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Partial: some bytes were read, not all (the size limit, an error on the way); Failed: none.
enum class ReadStatus { Missing, Read, Partial, Failed };

constexpr const char* kBrokenUtf16 = "the file's UTF-16 text is broken (an unpaired surrogate)";

QString SystemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Reads what the file holds, up to the limit, and allocates only that. The file is opened without
// blocking and refused unless regular: a pipe or device would block the reader or never end.
ReadStatus ReadBytes(const QString& path, QByteArray* bytes, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return ReadStatus::Missing;
        *error = SystemError();
        return ReadStatus::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *error = QStringLiteral("it is not a regular file");
        return ReadStatus::Failed;
    }
    // One byte more than the file holds shows at once whether it grew meanwhile.
    qsizetype capacity = static_cast<qsizetype>(std::min<qint64>(info.st_size, kMaxIniFileBytes)) + 1;
    bytes->resize(capacity);
    qsizetype got = 0;
    for (;;) {
        if (got == capacity) {
            if (capacity > kMaxIniFileBytes)
                break;
            capacity = std::min(capacity * 2, kMaxIniFileBytes + 1);
            bytes->resize(capacity);
        }
        const ssize_t n = ::read(fd, bytes->data() + got, static_cast<size_t>(capacity - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = SystemError();
            bytes->resize(got);
            ::close(fd);
            return ReadStatus::Partial;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes->resize(got);
    if (got > kMaxIniFileBytes) {
        bytes->truncate(kMaxIniFileBytes);
        *error = QStringLiteral("the file is larger than %1 bytes").arg(kMaxIniFileBytes);
        return ReadStatus::Partial;
    }
    return ReadStatus::Read;
}

// The rename is only durable once the folder's entry is on disk as well.
void SyncFolder(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

WriteResult Commit(const QString& path, const QByteArray& bytes)
{
    if (const QString refusal = LinkRefusal(path); !refusal.isEmpty())
        return WriteResult::failure(path, refusal);
    // Through a link (into the folder) QSaveFile replaces the link's target, and the link stays.
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) shows here: a buffered QSaveFile
    // flushes a partial file at commit and still reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteResult::failure(path, file.errorString());
    const qint64 written = file.write(bytes);
    if (written != bytes.size()) {
        const QString reason = written < 0 ? file.errorString()
                                           : QStringLiteral("the disk took only %1 of %2 bytes (is it full?)")
                                                 .arg(written)
                                                 .arg(bytes.size());
        file.cancelWriting();
        return WriteResult::failure(path, reason);
    }
    if (!file.commit())
        return WriteResult::failure(path, file.errorString());
    SyncFolder(path);
    OwnWrites::Note(path, bytes);
    return WriteResult::success();
}

// Loads the current text for an edit; an unreadable file is refused rather than overwritten.
bool LoadForEdit(const QString& path, QByteArray* bytes, IniDocument* doc, WriteResult* failure)
{
    QString error;
    const ReadStatus status = ReadBytes(path, bytes, &error);
    if (status == ReadStatus::Failed || status == ReadStatus::Partial) {
        *failure = WriteResult::failure(path, error);
        return false;
    }
    bool unreadable = false;
    *doc = IniDocument::fromText(DecodeIniBytes(*bytes, &unreadable));
    if (unreadable) {
        *failure = WriteResult::failure(path, QString::fromLatin1(kBrokenUtf16));
        return false;
    }
    if (doc->truncated()) {
        *failure = WriteResult::failure(
            path, QStringLiteral("the file has more than %1 lines").arg(IniDocument::kMaxLines));
        return false;
    }
    return true;
}

WriteResult SaveIfChanged(const QString& path, const QByteArray& old, bool existed, const IniDocument& doc)
{
    const QByteArray bytes = EncodeIniText(doc.toText());
    if (existed && bytes == old)
        return WriteResult::success();
    return Commit(path, bytes);
}

// Nothing to remove, or no file: nothing is written and no file is created.
template <typename Remove> WriteResult RemoveAndSave(const QString& path, Remove remove)
{
    QByteArray old;
    IniDocument doc;
    WriteResult failure;
    if (!LoadForEdit(path, &old, &doc, &failure))
        return failure;
    if (!remove(doc))
        return WriteResult::success();
    return SaveIfChanged(path, old, true, doc);
}

} // namespace

IniDocument IniLoad(const QString& path)
{
    return IniLoad(path, nullptr);
}

IniDocument IniLoad(const QString& path, QString* leftOut)
{
    QByteArray bytes;
    QString error;
    const ReadStatus status = ReadBytes(path, &bytes, &error); // a failed read keeps what could be read
    bool unreadable = false;
    IniDocument doc = IniDocument::fromText(DecodeIniBytes(bytes, &unreadable));
    if (leftOut) {
        leftOut->clear();
        if (unreadable)
            *leftOut = QString::fromLatin1(kBrokenUtf16) + QStringLiteral(": nothing of it was read");
        else if (status == ReadStatus::Partial)
            *leftOut = error + QStringLiteral(": what lies past that was not read");
        else if (doc.truncated())
            *leftOut = QStringLiteral("the file has more than %1 lines: the lines past that were not read")
                           .arg(IniDocument::kMaxLines);
    }
    return doc;
}

QStringList IniSectionNames(const QString& path)
{
    return IniLoad(path).sectionNames();
}

QString IniReadString(const QString& path, const QString& section, const QString& key,
                      const QString& fallback)
{
    return IniLoad(path).string(section, key, fallback);
}

int IniReadInt(const QString& path, const QString& section, const QString& key, int fallback)
{
    return IniLoad(path).integer(section, key, fallback);
}

WriteResult IniWriteString(const QString& path, const QString& section, const QString& key,
                           const QString& value)
{
    return IniWriteStrings(path, {{section, key, value}});
}

WriteResult IniWriteStrings(const QString& path, const QList<std::array<QString, 3>>& sectionKeyValues)
{
    QByteArray old;
    IniDocument doc;
    WriteResult failure;
    if (!LoadForEdit(path, &old, &doc, &failure))
        return failure;
    const bool existed = QFileInfo::exists(path);
    bool changed = !existed;
    for (const auto& [section, key, value] : sectionKeyValues)
        changed = doc.setString(section, key, value) || changed;
    if (!changed)
        return WriteResult::success();
    return SaveIfChanged(path, old, existed, doc);
}

WriteResult IniReplaceFile(const QString& path, const IniDocument& document)
{
    QByteArray old;
    QString error;
    const ReadStatus status = ReadBytes(path, &old, &error);
    // The caller built the new text from what it could read; replacing a file that could not
    // be read whole would throw away every task or date it still holds.
    if (status == ReadStatus::Failed || status == ReadStatus::Partial)
        return WriteResult::failure(path, error);
    if (bool unreadable = false; DecodeIniBytes(old, &unreadable).isEmpty() && unreadable)
        return WriteResult::failure(path, QString::fromLatin1(kBrokenUtf16));
    // Every line takes at least one byte, so only a file this big can hold more lines than are read.
    if (old.size() > IniDocument::kMaxLines && CountIniLines(DecodeIniBytes(old)) > IniDocument::kMaxLines)
        return WriteResult::failure(
            path, QStringLiteral("the file has more than %1 lines").arg(IniDocument::kMaxLines));
    return SaveIfChanged(path, old, status == ReadStatus::Read, document);
}

WriteResult IniRestoreBytes(const QString& path, const QByteArray& bytes)
{
    return Commit(path, bytes);
}

WriteResult IniDeleteKey(const QString& path, const QString& section, const QString& key)
{
    return RemoveAndSave(path, [&](IniDocument& doc) { return doc.removeKey(section, key); });
}

WriteResult IniDeleteSection(const QString& path, const QString& section)
{
    return RemoveAndSave(path, [&](IniDocument& doc) { return doc.removeSection(section); });
}

WriteResult IniDeleteFile(const QString& path)
{
    QFile file(path);
    if (!file.exists() && !QFileInfo(path).isSymLink())
        return WriteResult::success();
    if (!file.remove())
        return WriteResult::failure(path, file.errorString());
    SyncFolder(path);
    OwnWrites::Note(path, std::nullopt);
    return WriteResult::success();
}

bool IniFileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}
