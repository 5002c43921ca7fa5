// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/errors/windows_errors.h"

#include <QSet>
#include <QStringList>
#include <cerrno>
#include <gtest/gtest.h>

namespace qx {
namespace {

// The code set as the program's table must hold it, written as ranges.
QSet<int> expectedCodes()
{
    // Items are separated by commas, and a hyphen joins the two inclusive ends of a range; a
    // negative code could not be written this way.
    const QString ranges = QStringLiteral(
        "0-34,36,38-39,50-72,80,82-89,100-114,117-162,164,167,170,173-174,180,182-183,"
        "186-203,205-210,212,214-215,230-234,240,254-255,259,266-267,275-278,282,288,"
        "298-299,317,487,534-536,994-999,1001-1022,1051-1078,1100-1132,1140-1141,"
        "1150-1157,1200-1248,1300-1338,1340-1395,1400-1456,1500-1503,1700-1728,1730,"
        "1732-1737,1739-1775,1777-1829,1898-1909,2000-2005,2202,2250,2401-2402,2404,"
        "3000-3006,4000-4006,6118");
    QSet<int> codes;
    for (const QString& part : ranges.split(u',')) {
        // An item without a hyphen splits into one part, so first and last are the same: "36" adds
        // just 36, while "0-34" adds 35 codes.
        const QStringList ends = part.split(u'-');
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        for (int c = first; c <= last; ++c)
            codes.insert(c);
    }
    return codes;
}

// Short name for the lookup, so that the tests go through the search and not straight to the rows.
QString textOf(int code)
{
    return KomunikatBleduWindows(code);
}

TEST(WindowsErrorTable, HoldsExactlyTheCodeSet)
{
    // A set swallows duplicates. With both the table and the set at 658, no code can occur twice,
    // and the last comparison then shows which codes are there.
    QSet<int> codes;
    for (const WindowsErrorText& row : TabelaBledowWindows())
        codes.insert(row.code);
    EXPECT_EQ(TabelaBledowWindows().size(), 658u);
    EXPECT_EQ(codes.size(), 658);
    EXPECT_EQ(codes, expectedCodes());
}

// The lookup is a binary search, so a row out of order can be present and still not be found. This
// test guards the sorting, which the set comparison above cannot see.
TEST(WindowsErrorTable, EveryCodeOfTheSetIsFoundByLookUp)
{
    for (int code : expectedCodes())
        EXPECT_NE(textOf(code), QStringLiteral("Nieznany komunikat")) << code;
}

struct QuotedRow {
    int code;
    const char* text;
};

// The blank at the end of most texts belongs to the table and is compared too; an editor that
// trims blanks inside the literals would break the test.
TEST(WindowsErrorTable, QuotedRowsVerbatim)
{
    const QuotedRow rows[] = {
        {0, "Operacja zakończona pomyślnie. "},
        {2, "System nie odnalazł określonego pliku. "},
        {3, "System nie odnalazł określonej ścieżki. "},
        {4, "Otwarcie pliku jest niemożliwe. "},
        {5, "Brak dostępu. Użytkownik posiada prawdopodobnie zbyt małe uprawnienia do tego folderu."},
        {15, "Odnalezienie dysku było niemożliwe. "},
        {21, "Urządzenie nie jest gotowe. "},
        {32, "Proces nie może uzyskać dostępu do pliku ponieważ jest on używany przez inny proces. "},
        {33, "Proces nie może uzyskać dostępu do pliku ponieważ inny proces zablokował jego część. "},
        {39, "Dysk jest pełny. "},
        {53, "Ścieżka sieciowa nie została znaleziona. "},
        {64, "Określona nazwa sieciowa już nie jest dostępna. "},
        {65, "Dostęp do sieci jest zabroniony. "},
        {67, "Znalezienie nazwy sieciowej jest niemożliwe. "},
        {112, "Jest za mało miejsca na dysku. "},
        {123, "Nazwa pliku, nazwa katalogu lub składnia etykiety woluminu jest nieprawidłowa. "},
        {206, "Nazwa pliku lub rozszerzenie jest za długie. "},
        {1326, "Nieudane logowanie: nieznana nazwa użytkownika lub nieprawidłowe hasło. "},
        {1331, "Nieudane logowanie: konto jest obecnie wyłączone. "},
        {4003, "Wykonanie kopii zapasowej nie udało się. Czy poprzednio była wykonywana pełna kopia? "},
        {4004, "Kopia zapasowa nie udała się. Sprawdź katalog, do którego jest wykonywana kopia zapasowa bazy danych. "},
        {6118, "Lista serwerów dla tej grupy roboczej jest obecnie niedostępna"},
    };
    for (const QuotedRow& row : rows)
        EXPECT_EQ(textOf(row.code), QString::fromUtf8(row.text)) << row.code;
}

TEST(WindowsErrorTable, TextsFollowTheEndingRules)
{
    // The three sets list codes whose ending departs from the common one, a full stop and a blank.
    // A changed text may need its code moved here.
    const QSet<int> noBlank{5, 6118};
    const QSet<int> parenthesis{23, 1120, 1121};
    const QSet<int> lastWord{83, 1052, 1391, 1903, 1904, 1905, 1906};
    for (const WindowsErrorText& row : TabelaBledowWindows()) {
        const QString text = QString::fromUtf8(row.text);
        SCOPED_TRACE(row.code);
        // Stops the test on a shorter text, so front(), back() and the index size() - 2 below stay
        // within the string.
        ASSERT_GE(text.size(), 3);
        EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r'));
        EXPECT_FALSE(text.contains(QStringLiteral("  ")));
        EXPECT_FALSE(text.front().isSpace());
        if (noBlank.contains(row.code)) {
            EXPECT_FALSE(text.back().isSpace());
            // These texts have no final blank, so the checks of the character before it do not
            // apply.
            continue;
        }
        ASSERT_EQ(text.back(), u' ');
        // The last character is the blank just checked, so the mark that ends the sentence is one
        // before it.
        const QChar end = text.at(text.size() - 2);
        if (row.code == 4003)
            EXPECT_EQ(end, u'?');
        else if (parenthesis.contains(row.code))
            EXPECT_EQ(end, u')');
        else if (lastWord.contains(row.code))
            EXPECT_TRUE(end.isLetterOrNumber());
        else
            EXPECT_EQ(end, u'.');
    }
}

TEST(WindowsErrorTable, InsertMarksOnlyWhereTheSystemHasThem)
{
    // Compared in both directions: a listed code without a percent sign fails just as an unlisted
    // code with one.
    const QSet<int> withInserts{34, 106, 129, 182, 188, 189, 190, 191, 192, 193,
                                194, 195, 198, 201, 202, 317};
    for (const WindowsErrorText& row : TabelaBledowWindows()) {
        const QString text = QString::fromUtf8(row.text);
        EXPECT_EQ(text.contains(u'%'), withInserts.contains(row.code)) << row.code;
    }
    EXPECT_TRUE(textOf(34).contains(QStringLiteral("%1")));
    EXPECT_TRUE(textOf(34).contains(QStringLiteral("%2")));
    EXPECT_TRUE(textOf(34).contains(QStringLiteral("%3")));
    EXPECT_TRUE(textOf(317).contains(QStringLiteral("%1")));
    EXPECT_TRUE(textOf(317).contains(QStringLiteral("%2")));
}

TEST(WindowsErrorTable, UnknownCodes)
{
    // The values reach each way a lookup can miss. For 35 the search stops at row 36 and for 6117
    // at row 6118, and the comparison of codes rejects them; 6119 runs past the last row. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int, and the
    // list needs one common type.
    for (int code : {35, 37, -1, -2147483647 - 1, 163, 6117, 6119, 2147483647})
        EXPECT_EQ(textOf(code), QStringLiteral("Nieznany komunikat")) << code;
}

struct ErrnoCase {
    int posixErrno;
    int windowsCode;
};

// Several errno values may share a code, such as EACCES and EPERM with 5, so the mapping cannot be
// reversed. The last two cases, -5 and 99999, reach the default of 31.
TEST(ErrnoMapping, SameMeaningAsWindows)
{
    const ErrnoCase cases[] = {
        {0, 0}, {ENOENT, 2}, {ENOTDIR, 3}, {EMFILE, 4}, {ENFILE, 4}, {EACCES, 5},
        {EPERM, 5}, {EBADF, 6}, {ENOMEM, 8}, {EROFS, 19}, {EBUSY, 32}, {ETXTBSY, 32},
        {ENOSPC, 112}, {EEXIST, 80}, {EINVAL, 87}, {ENAMETOOLONG, 206}, {EIO, 1117},
        {ECONNREFUSED, 1225}, {ENETUNREACH, 1231}, {EHOSTUNREACH, 1232},
        {ENOTEMPTY, 145}, {EPIPE, 109}, {ETIMEDOUT, 121}, {ECONNRESET, 64},
        {-5, 31}, {99999, 31},
    };
    for (const ErrnoCase& c : cases)
        EXPECT_EQ(KodBleduWindows(c.posixErrno), c.windowsCode) << c.posixErrno;
}

TEST(ErrnoMapping, EveryErrnoGivesATableText)
{
    // The range takes in numbers that have no errno name; they fall to 31, which has a row. A
    // mapping to a code outside the table would fail here.
    for (int e = 0; e < 200; ++e) {
        EXPECT_NE(TekstBleduSystemu(e), QStringLiteral("Nieznany komunikat")) << e;
        // Ties the combined function to its two steps, the mapping and then the lookup.
        EXPECT_EQ(TekstBleduSystemu(e), textOf(KodBleduWindows(e))) << e;
    }
    EXPECT_EQ(TekstBleduSystemu(ENOENT), QStringLiteral("System nie odnalazł określonego pliku. "));
    EXPECT_EQ(TekstBleduSystemu(ENOSPC), QStringLiteral("Jest za mało miejsca na dysku. "));
}

TEST(ArchiveHint, OnlyLogonFailure)
{
    EXPECT_EQ(WskazowkaBleduArchiwum(1326),
              QStringLiteral("Prawdopodobnie próbowano sporządzić archiwum bazy danych na ścieżce sieciowej."));
    // The hint is kept apart from the table text, which stays the plain logon message.
    EXPECT_EQ(textOf(1326),
              QStringLiteral("Nieudane logowanie: nieznana nazwa użytkownika lub nieprawidłowe hasło. "));
    // Takes the neighbours 1325 and 1327 and the negated code, so only an exact match gives the
    // hint.
    for (int code : {0, 2, 5, 1325, 1327, 1331, -1326})
        EXPECT_TRUE(WskazowkaBleduArchiwum(code).isEmpty()) << code;
}

} // namespace
} // namespace qx
