#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The text of one INI file with the lookup rules of the Windows profile functions: section and key names
// match ASCII case-insensitively after trimming blanks and tabs, the first matching section and the first
// matching key in it win, values are trimmed and lose one pair of matching outer quotes, and only ";" at
// the start of a line begins a comment. Edits keep every other line as it was.
class IniDocument {
public:
    // Far above any real data file (100,000 tasks take under a million lines), low enough that junk
    // made of empty lines or bare headers cannot fill memory: lines past it are not read.
    static constexpr qsizetype kMaxLines = qsizetype(1) << 21;

    IniDocument() = default;
    static IniDocument fromText(const QString& text);
    // Lines past kMaxLines were dropped: the document is not the whole file and must not replace it.
    bool truncated() const { return m_truncated; }

    // Every section header in file order, duplicates included.
    QStringList sectionNames() const;
    qsizetype sectionCount() const { return m_sections.size(); }

    // The value as read back, or nothing when the section or the key is missing. "k=" gives "".
    std::optional<QString> value(QStringView section, QStringView key) const;
    QString string(QStringView section, QStringView key, const QString& fallback = {}) const;
    // Leading decimal digits with an optional sign, or 0x hex, wrapping like a 32-bit value;
    // a missing or empty value gives the fallback.
    int integer(QStringView section, QStringView key, int fallback) const;

    // Sets the first matching key, or adds it at the end of the first matching section, or adds the
    // section at the end of the text. Returns false when the value would read back unchanged.
    bool setString(const QString& section, const QString& key, const QString& value);

    // Builders for a whole new text: a section header, then a key under the last section.
    void appendSection(const QString& section);
    void appendEntry(const QString& key, const QString& value);

    // Lines joined with CRLF, each line ended.
    QString toText() const;

private:
    enum class Kind : unsigned char { Other, Header, Entry };
    struct Line {
        Kind kind = Kind::Other;
        int nameStart = 0, nameLen = 0;   // section or key name, trimmed
        int valueStart = 0, valueLen = 0; // raw value, trimmed, quotes kept
    };
    struct Section {
        qsizetype header = 0;                   // line of the header
        qsizetype end = 0;                      // first line after the section
        mutable QHash<QString, qsizetype> keys; // folded key -> first line, built on demand for big sections
        mutable bool keysBuilt = false;
    };

    static Line parse(QStringView text);
    QStringView nameOf(qsizetype line) const;
    QStringView rawValueOf(qsizetype line) const;
    qsizetype findSection(QStringView section) const;
    qsizetype findKey(qsizetype section, QStringView key) const;
    void insertLine(qsizetype at, qsizetype section, const QString& text);
    void addSection(const QString& section);

    QStringList m_text;
    QList<Line> m_lines;
    QList<Section> m_sections;
    QHash<QString, qsizetype> m_firstSection; // folded name -> index into m_sections
    bool m_truncated = false;
};

// The text a value reads back as once written: line breaks become blanks.
QString IniReadBackText(const QString& value);
// ASCII-only case folding, as the profile functions compare names.
QString FoldIniName(QStringView name);
// Leading-digit integer conversion of a value as read; an empty value gives the fallback.
int ParseIniInteger(QStringView value, int fallback);
