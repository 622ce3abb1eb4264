#pragma once

#include "platform/IniLines.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// The text of one INI file with these lookup rules: lines and names as
// IniLines.h reads them; section and key names match ASCII case-insensitively, the first matching section
// and the first matching key in it win, values lose one pair of matching outer quotes. Keys before the
// first header belong to the section named "". Edits keep every other line as it was.
class IniDocument {
public:
    // Far above any real data file (100,000 tasks take under a million lines), low enough that junk
    // made of empty lines or bare headers cannot fill memory: lines past it are not read.
    static constexpr qsizetype kMaxLines = qsizetype(1) << 21;

    IniDocument() = default;
    static IniDocument fromText(const QString& text);
    // Lines past kMaxLines were dropped: the document is not the whole file and must not replace it.
    bool truncated() const { return m_truncated; }

    // Every section header in file order, duplicates included; sections named "" are not listed.
    QStringList sectionNames() const;
    qsizetype sectionCount() const;

    // The value as read back, or nothing when the section or the key is missing. "k=" gives "".
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString string(QStringView section, QStringView key, const QString& fallback = {}) const;
    // Leading decimal digits with an optional sign, or 0x hex, wrapping like a 32-bit value;
    // a missing or empty value gives the fallback.
    int integer(QStringView section, QStringView key, int fallback) const;
    // Every key line of the first matching section, in file order, each with its own value (a key
    // written twice is listed twice): for sections whose keys are data, such as dates.
    QList<std::pair<QString, QString>> entries(QStringView section) const;

    // Sets the first matching key, or adds it at the end of the first matching section, or adds the
    // section at the end of the text. Returns false when the value would read back unchanged.
    bool setString(const QString& section, const QString& key, const QString& value);
    // Remove the key a read would find, or the first matching section with every line up to the next
    // header. Return false when there is nothing to remove.
    bool removeKey(QStringView section, QStringView key);
    bool removeSection(QStringView section);

    // Builders for a whole new text: a section header, then a key under the last section.
    void appendSection(const QString& section);
    void appendEntry(const QString& key, const QString& value);

    // Lines joined with CRLF, each line ended.
    QString toText() const;

private:
    using Kind = IniLine::Kind;
    using Line = IniLine;
    struct Section {
        qsizetype header = 0;                   // line of the header; -1 for the keys before the first one
        qsizetype end = 0;                      // first line after the section
        mutable QHash<QString, qsizetype> keys; // folded key -> first line, built on demand for big sections
        mutable bool keysBuilt = false;
    };

    QStringView nameOf(qsizetype line) const;
    QStringView sectionName(qsizetype section) const;
    void index();
    void removeLines(qsizetype from, qsizetype to);
    QStringView rawValueOf(qsizetype line) const;
    qsizetype findSection(QStringView section) const;
    qsizetype findKey(qsizetype section, QStringView key) const;
    void insertLine(qsizetype at, qsizetype section, const QString& text);
    void addSection(const QString& section);

    QStringList m_text;
    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_firstSection; // folded name -> index into m_sections
    // The last section found, by the name as asked: a caller reads several keys of one section in a row.
    // Only finds are kept; sections added later cannot change them, and index() forgets them.
    mutable QString m_lastAsked;
    mutable qsizetype m_lastFound = -1;
    bool m_truncated = false;
};

// The text a value reads back as once written: line breaks become blanks.
QString IniReadBackText(const QString& value);
// ASCII-only case folding, as the profile functions compare names.
QString FoldIniName(QStringView name);
// Leading-digit integer conversion of a value as read; an empty value gives the fallback.
int ParseIniInteger(QStringView value, int fallback);
