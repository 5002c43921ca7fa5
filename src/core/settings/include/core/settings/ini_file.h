// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

// An ini file read and written the way the Windows profile functions do it:
// every call reads the file from disk and every write rewrites it at once,
// with no copy kept in memory, so two objects on one file (or a file replaced
// on disk by the login) see each other's changes.
//
// What a caller may rely on:
// - sections ("[name]") and keys ("name=value") match without regard to case;
//   blanks around section and key names do not count;
// - a value is the text after the first "=" exactly as written: no quotes are
//   removed, nothing is escaped or unescaped, blanks are kept;
// - the first section of a name and the first key of a name in it win;
//   lines starting with ";" are comments;
// - a missing file or key reads as the default; a write creates the file,
//   appends a missing section at the end and a missing key after the last
//   entry of its section, and leaves every other line as it was;
// - the file is UTF-8 (a leading byte-order mark is ignored and kept); its
//   line ends ("\n" or "\r\n") are kept, a new file gets "\n".
// A write that cannot be saved is lost: "Nie można zapisać pliku ustawień"
// is shown for its file once a run (again once it was saved in between).
namespace qx {

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(QString fileName) : fileName_(std::move(fileName)) {}

    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& fileName) { fileName_ = fileName; }

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void WriteString(const QString& section, const QString& key, const QString& value);

    // A value that is not a whole number (blanks around it allowed) reads as
    // the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    void WriteInteger(const QString& section, const QString& key, int value);
    // An integer: non-zero is true. Written as 1 and 0.
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    // The key names of the section in file order, as written.
    QStringList ReadSection(const QString& section) const;
    // The section names in file order, as written.
    QStringList ReadSections() const;

    void DeleteKey(const QString& section, const QString& key);
    // Removes the section's header and every line up to the next section.
    void EraseSection(const QString& section);

private:
    QString fileName_;
};

} // namespace qx
