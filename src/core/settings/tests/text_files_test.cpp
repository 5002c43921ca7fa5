// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file text: bytes kept as they are, the first zero ends the text, the
// failure message, the delete flag.
#include "core/messages/recording_presenter.h"
#include "core/settings/text_files.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace qx;

// Checks that whole files are written and read as raw bytes, cut at the first zero byte, and that
// a file that cannot be opened brings one message. The tests compare content through fileBytes,
// which gives a marker text when the file cannot be opened, so a missing file differs from an
// empty one. A RecordingPresenter collects the messages so that their text and number can be
// checked.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<brak>");
}

struct TextWriteCase {
    const char* name;
    QByteArray text;
    QByteArray stored;
    TextWriteCase(const char* n, QByteArray t, QByteArray s) : name(n), text(std::move(t)), stored(std::move(s)) {}
};

TEST(TextFiles, WritesTheBytesUpToTheFirstZero)
{
    // The case with a zero inside gives its length, 7; without it QByteArray would end at the zero
    // and nothing after it would reach the function.
    const TextWriteCase cases[] = {
        {"empty", QByteArray(), QByteArray()},
        {"crlf and apostrophes", QByteArray("<a>'x'\r\n\xC3\xB3|</a>\r\n"), QByteArray("<a>'x'\r\n\xC3\xB3|</a>\r\n")},
        {"zero inside", QByteArray("abc\0def", 7), QByteArray("abc")},
        {"latin-1 byte", QByteArray("\xF3\r"), QByteArray("\xF3\r")},
    };
    QTemporaryDir dir;
    for (const TextWriteCase& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        {
            // The old content is longer than each new text, so bytes left over from it would show.
            // The inner block closes the file before the function writes it.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("an older and longer content");
        }
        RecordingPresenter komunikaty;
        ZapiszTekstDoPliku(path, c.text);
        EXPECT_EQ(fileBytes(path), c.stored) << c.name;
        EXPECT_TRUE(komunikaty.messages().isEmpty()) << c.name;
    }
}

TEST(TextFiles, WritingAnEmptyTextCreatesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nowy.xml"));
    ZapiszTekstDoPliku(path, QByteArray());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(fileBytes(path), QByteArray());
}

TEST(TextFiles, ReadsUpToTheFirstZeroAndDeletesWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.xml"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Six bytes with the zero at index 4, so the z after it must not come back.
        f.write(QByteArray("x\r\ny\0z", 6));
    }
    EXPECT_EQ(WczytajTekstZPliku(path), QByteArray("x\r\ny"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(WczytajTekstZPliku(path, true), QByteArray("x\r\ny"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextFiles, AnEmptyFileReadsEmptyAndIsDeleted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pusty"));
    ZapiszTekstDoPliku(path, QByteArray());
    // Old content in the out parameter shows that an empty file clears it while the result is
    // still true.
    QByteArray text("stare");
    EXPECT_TRUE(WczytajTekstZPliku(path, true, text));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(TextFiles, AMissingFileShowsTheMessageAndGivesEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("brak.xml"));
    RecordingPresenter komunikaty;
    QByteArray text("stare");
    // Unlike the empty file, a missing one returns false; the text is cleared all the same.
    EXPECT_FALSE(WczytajTekstZPliku(path, true, text));
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Błąd otwarcia pliku ") + path);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Błąd"));
    EXPECT_EQ(komunikaty.messages()[0].flags, 16);
}

TEST(TextFiles, AnUnwritablePathShowsTheMessage)
{
    QTemporaryDir dir;
    // The folder brak is never made, so the file cannot be opened for writing.
    const QString path = dir.filePath(QStringLiteral("brak/a.xml"));
    RecordingPresenter komunikaty;
    ZapiszTekstDoPliku(path, QByteArray("x"));
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Błąd otwarcia pliku ") + path);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
