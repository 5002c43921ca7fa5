// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/ini_file.h"
#include "core/messages/messages.h"
#include <QFile>
#include <QSaveFile>
#include <QSet>

namespace qx {

namespace {

// The file as lines without their line ends, and how to write it back.
struct IniText {
    QStringList lines;
    QString eol = QStringLiteral("\n");
    bool bom = false;
    bool exists = false;
};

IniText load(const QString& fileName)
{
    IniText t;
    if (fileName.isEmpty())
        return t;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return t;
    t.exists = true;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        t.bom = true;
        bytes.remove(0, 3);
    }
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QLatin1String("\r\n")))
        t.eol = QStringLiteral("\r\n");
    if (text.isEmpty())
        return t;
    t.lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        t.lines.removeLast();
    for (QString& line : t.lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return t;
}

void save(const QString& fileName, const IniText& t)
{
    QByteArray bytes;
    if (t.bom)
        bytes = "\xEF\xBB\xBF";
    for (const QString& line : t.lines)
        bytes += (line + t.eol).toUtf8();
    // A setting that cannot be kept never stops what the program was doing
    // (a start or a close writes several), and its file is told of once a
    // run, again only after it was written in between.
    static QSet<QString> zgloszone;
    QSaveFile f(fileName);
    if (fileName.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()
        || !f.commit()) {
        if (!zgloszone.contains(fileName)) {
            zgloszone.insert(fileName);
            PokazKomunikat(QStringLiteral("Nie można zapisać pliku ustawień ") + fileName, QStringLiteral("Uwaga !"),
                           MB_ICONWARNING | MB_OK);
        }
        return;
    }
    zgloszone.remove(fileName);
}

// The name of a section header line, or nullopt for any other line.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    return (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
}

// The key name of an entry line; empty for headers, comments and lines
// without "=".
QString keyName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u'[') || t.startsWith(u';'))
        return {};
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq).trimmed();
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Line range [first, end) of the entries of the first section of the name;
// first is -1 when there is no such section (its header is first - 1).
struct Range {
    qsizetype first = -1;
    qsizetype end = -1;
};

Range findSection(const QStringList& lines, const QString& section)
{
    const QString wanted = section.trimmed();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, wanted))
            continue;
        qsizetype end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return {i + 1, end};
    }
    return {};
}

qsizetype findKey(const QStringList& lines, Range r, const QString& key)
{
    const QString wanted = key.trimmed();
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = r.first; i >= 0 && i < r.end; ++i)
        if (sameName(keyName(lines[i]), wanted))
            return i;
    return -1;
}

} // namespace

QString IniFile::ReadString(const QString& section, const QString& key,
                            const QString& defaultValue) const
{
    const IniText t = load(fileName_);
    const qsizetype i = findKey(t.lines, findSection(t.lines, section), key);
    if (i < 0)
        return defaultValue;
    return t.lines[i].mid(t.lines[i].indexOf(u'=') + 1);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    IniText t = load(fileName_);
    const Range r = findSection(t.lines, section);
    const QString entry = key.trimmed() + u'=' + value;
    if (r.first < 0) {
        t.lines.append(u'[' + section.trimmed() + u']');
        t.lines.append(entry);
    } else if (const qsizetype i = findKey(t.lines, r, key); i >= 0) {
        t.lines[i] = keyName(t.lines[i]) + u'=' + value;
    } else {
        // After the section's last entry, before the blank lines that part
        // it from the next one.
        qsizetype at = r.end;
        while (at > r.first && t.lines[at - 1].trimmed().isEmpty())
            --at;
        t.lines.insert(at, entry);
    }
    save(fileName_, t);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    bool ok = false;
    const int value = ReadString(section, key, QString()).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const
{
    return findSection(load(fileName_).lines, section).first >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    const IniText t = load(fileName_);
    return findKey(t.lines, findSection(t.lines, section), key) >= 0;
}

QStringList IniFile::ReadSection(const QString& section) const
{
    const IniText t = load(fileName_);
    const Range r = findSection(t.lines, section);
    QStringList keys;
    for (qsizetype i = r.first; i >= 0 && i < r.end; ++i)
        if (const QString k = keyName(t.lines[i]); !k.isEmpty())
            keys.append(k);
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const QString& line : load(fileName_).lines)
        if (const auto name = sectionName(line))
            names.append(*name);
    return names;
}

void IniFile::DeleteKey(const QString& section, const QString& key)
{
    IniText t = load(fileName_);
    const qsizetype i = findKey(t.lines, findSection(t.lines, section), key);
    if (i < 0)
        return;
    t.lines.removeAt(i);
    save(fileName_, t);
}

void IniFile::EraseSection(const QString& section)
{
    IniText t = load(fileName_);
    const Range r = findSection(t.lines, section);
    if (r.first < 0)
        return;
    t.lines.remove(r.first - 1, r.end - r.first + 1);
    save(fileName_, t);
}

} // namespace qx
