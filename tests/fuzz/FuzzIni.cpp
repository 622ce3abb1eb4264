// Any bytes as a data file, and any text as a logged event: nothing may crash, hang or leak, an
// edited document must read back as it was edited, and a log line must stay one harmless line.
#include "platform/AsRunLog.h"
#include "platform/IniCodec.h"
#include "platform/IniDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool holds)
{
    if (!holds)
        std::abort(); // the fuzzer keeps the input that broke the rule
}

void FuzzDocument(const QByteArray& bytes)
{
    bool unreadable = false;
    IniDocument doc = IniDocument::fromText(DecodeIniBytes(bytes, &unreadable));
    if (unreadable)
        return; // never written back either
    const QStringList names = doc.sectionNames();
    for (qsizetype i = 0; i < names.size() && i < 8; ++i) {
        doc.value(names[i], u"Name");
        doc.integer(names[i], u"Number", 0);
    }
    if (doc.truncated())
        return; // never written back: the store refuses to replace such a file

    // Edit with a value taken from the input itself, then write and read again.
    const QString value = QString::fromUtf8(bytes.right(48));
    const QString section = names.isEmpty() ? QStringLiteral("Song") : names.first().trimmed();
    doc.setString(section, QStringLiteral("Song name0"), value);
    const IniDocument again = IniDocument::fromText(DecodeIniBytes(EncodeIniText(doc.toText())));
    Check(again.value(section, u"Song name0") == doc.value(section, u"Song name0"));
    Check(again.sectionNames() == doc.sectionNames());
}

void FuzzLogLine(const QByteArray& bytes)
{
    const QByteArray line =
        AsRunLog::FormatLine(QStringLiteral("2026-12-24 07:55:00"), QString::fromUtf8(bytes));
    Check(line.size() <= AsRunLog::kMaxLineBytes && line.endsWith('\n'));
    for (qsizetype i = 0; i + 1 < line.size(); ++i)
        Check(static_cast<unsigned char>(line[i]) >= 0x20 && line[i] != 0x7F);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    FuzzDocument(bytes);
    FuzzLogLine(bytes);
    return 0;
}
