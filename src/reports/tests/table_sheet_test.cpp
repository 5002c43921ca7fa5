// SPDX-License-Identifier: GPL-3.0-or-later
// The printed sheet read back from its PDF: the words a cell may be broken
// at, a wide table turned across with every amount and date whole and no
// column past the page's edge, a row never split between pages, and the
// book's page sums carried from page to page.
#include "core/common/formatter.h"
#include "reports/print_settings.h"
#include "reports/table_sheet.h"
#include "support/pdf_text.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace qx {
namespace {

TEST(Arkusz, ACellsWordsKeepAnAmountADateAndANumberWhole)
{
    struct {
        const char* tekst;
        QStringList slowa;
    } przypadki[] = {
        {"Zakup  towaru 12 345,67 zł", {"Zakup", "towaru", "12 345,67", "zł"}},
        {"2026-12-01", {"2026-12-01"}},
        {"-1 234 567,89", {"-1 234 567,89"}},
        {"FV 12/2026 oraz 1 000", {"FV", "12/2026", "oraz", "1 000"}},
        // Not an amount: groups of four.
        {"12 3456 7890", {"12", "3456", "7890"}},
        {"", {}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(SlowaKomorki(QString::fromUtf8(p.tekst)), p.slowa) << p.tekst;
    for (const char* s : {"2026-12-01", "01.12.2026", "12 345,67", "725-000-00-00", "17", "12/2026"})
        EXPECT_TRUE(SlowoWCalosci(QString::fromUtf8(s))) << s;
    for (const char* s : {"FV/12", "Zakup", "A1"})
        EXPECT_FALSE(SlowoWCalosci(QString::fromUtf8(s))) << s;
}

KolumnaTabeli kolumna(const QString& nazwa, const QString& numer, bool kwota, bool wCalosci = false)
{
    KolumnaTabeli k;
    k.nazwa = nazwa;
    k.numer = numer;
    k.naglowek = {nazwa};
    k.kwota = kwota;
    k.wCalosci = wCalosci;
    return k;
}

QString kwoty(qint64 grosze)
{
    return FormatujKwote(Currency::fromGrosze(grosze));
}

// Lp., a date, a long description and n amount columns; row i's amount in
// column k is i * 1 000 000,07 + k grosze, so each is long and its own.
TabelaRaportu szeroka(int wierszy, int kwot)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("ZESTAWIENIE PRÓBNE");
    t.naglowek = {QStringLiteral("Firma Próbna"), QStringLiteral("NIP: 725-000-00-00")};
    t.kolumny = {kolumna(QStringLiteral("Lp."), QStringLiteral("1"), false, true),
                 kolumna(QStringLiteral("Data"), QStringLiteral("2"), false, true),
                 kolumna(QStringLiteral("Opis zdarzenia"), QStringLiteral("3"), false)};
    for (int k = 0; k < kwot; ++k)
        t.kolumny.push_back(kolumna(QStringLiteral("Kwota ") + QString::number(k + 1), QString::number(k + 4), true));
    t.wiersze = [wierszy, kwot](const std::function<void(const WierszTabeli&)>& f) {
        for (int i = 1; i <= wierszy; ++i) {
            WierszTabeli w{QString::number(i), FormatujDate(QDate(2026, 12, 1).addDays(i % 31), u"yyyy-MM-dd"),
                           QStringLiteral("Zakup materiałów budowlanych do remontu hali numer %1").arg(i)};
            for (int k = 0; k < kwot; ++k)
                w.push_back(qlonglong(Currency::fromGrosze(qint64(i) * 100000007 + k).raw()));
            f(w);
        }
    };
    return t;
}

// The amounts written on the pages, each with how often.
std::map<QString, int> kwotyNaStronach(const QStringList& strony)
{
    static const QRegularExpression kwota(QStringLiteral(R"((?<![\d,])-?\d{1,3}(?: \d{3})*,\d{2}(?!\d))"));
    std::map<QString, int> k;
    for (const QString& s : strony)
        for (auto it = kwota.globalMatch(s); it.hasNext();)
            ++k[it.next().captured()];
    return k;
}

TEST(Arkusz, AWideTableTurnsAcrossWithEveryAmountAndDateWholeAndNoColumnPastTheEdge)
{
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("szeroka.pdf"));
    const int wierszy = 300, kolumn = 14;
    UkladArkusza u;
    ASSERT_TRUE(ZapiszArkuszPdf(szeroka(wierszy, kolumn), UstawieniaWydruku(OpcjeDrukowania{}, WyjscieWydruku{}), plik,
                                QStringLiteral("T"), &u));
    EXPECT_TRUE(u.poziomo);
    EXPECT_GT(u.stron, 5);
    double suma = u.lewy;
    for (double w : u.szerokosci)
        suma += w;
    EXPECT_LE(suma, u.szerokoscStrony + 0.5);

    const qx::test::UkladPdf pdf = qx::test::UkladSlowPdf(plik);
    ASSERT_EQ(int(pdf.strony.size()), u.stron);
    for (const qx::test::StronaPdf& s : pdf.strony)
        EXPECT_GT(s.szerokosc, s.wysokosc);
    EXPECT_TRUE(qx::test::SlowaPozaStrona(pdf).isEmpty()) << qx::test::SlowaPozaStrona(pdf).join(u' ').toStdString();

    const QStringList strony = qx::test::StronyPdf(plik);
    const std::map<QString, int> k = kwotyNaStronach(strony);
    for (int i = 1; i <= wierszy; ++i)
        for (int c = 0; c < kolumn; ++c) {
            const QString t = kwoty(qint64(i) * 100000007 + c);
            ASSERT_EQ(k.count(t) ? k.at(t) : 0, 1) << t.toStdString();
        }
    // Every date whole: a year with its month is a whole date.
    static const QRegularExpression rok(QStringLiteral(R"(\d{4}-\d)"));
    static const QRegularExpression data(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}(?!\d))"));
    int dat = 0;
    for (const QString& s : strony)
        for (auto it = rok.globalMatch(s); it.hasNext();) {
            const auto m = it.next();
            ASSERT_TRUE(data.match(s.mid(m.capturedStart())).hasMatch()) << s.mid(m.capturedStart(), 12).toStdString();
            ++dat;
        }
    EXPECT_EQ(dat, wierszy);
}

TEST(Arkusz, ARowStaysOnOnePageAndTheBooksSumsAreCarriedFromPageToPage)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("KSIĘGA PRÓBNA");
    t.kolumny = {kolumna(QStringLiteral("Lp."), QStringLiteral("1"), false, true),
                 kolumna(QStringLiteral("Opis"), QStringLiteral("2"), false),
                 kolumna(QStringLiteral("Przychód"), QStringLiteral("3"), true)};
    t.sumyKsiegi = true;
    t.poziomo = true;
    // The months before: 1 000,00.
    t.przedOkresem = {Currency::fromWhole(1000)};
    const int wierszy = 120;
    t.wiersze = [](const std::function<void(const WierszTabeli&)>& f) {
        for (int i = 1; i <= wierszy; ++i) {
            // Every seventh row is long: it wraps over several lines.
            QString opis = QStringLiteral("POCZ%1 ").arg(i);
            if (i % 7 == 0)
                opis += QStringLiteral("słowo ").repeated(220);
            f({QString::number(i), opis + QStringLiteral("KON%1").arg(i), qlonglong(Currency::fromWhole(i).raw())});
        }
    };
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("ksiega.pdf"));
    UkladArkusza u;
    ASSERT_TRUE(ZapiszArkuszPdf(t, UstawieniaWydruku(OpcjeDrukowania{}, WyjscieWydruku{}), plik, QStringLiteral("T"), &u));
    const QStringList strony = qx::test::StronyPdf(plik);
    ASSERT_GT(strony.size(), 2);
    ASSERT_EQ(strony.size(), u.stron);
    // Both ends of each row on one page, the rows in order.
    int ostatni = 0;
    for (const QString& s : strony) {
        static const QRegularExpression pocz(QStringLiteral(R"(POCZ(\d+))"));
        for (auto it = pocz.globalMatch(s); it.hasNext();) {
            const int n = it.next().captured(1).toInt();
            EXPECT_EQ(n, ostatni + 1);
            ostatni = n;
            EXPECT_TRUE(s.contains(QStringLiteral("KON%1\n").arg(n)) || s.contains(QStringLiteral("KON%1 ").arg(n)))
                << n;
        }
    }
    EXPECT_EQ(ostatni, wierszy);
    // Each page: its sum, the carry (the first page's the months before)
    // and the year so far, which the next page carries.
    const auto suma = [](const QString& s, const char16_t* etykieta) {
        const QRegularExpression r(QRegularExpression::escape(QString::fromUtf16(etykieta))
                                   + QStringLiteral(R"(\s+(-?\d{1,3}(?: \d{3})*,\d{2}))"));
        const auto m = r.match(s);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<brak>");
    };
    qint64 przeniesienie = 100000, razem = 0;
    ostatni = 0;
    for (const QString& s : strony) {
        qint64 strona = 0;
        static const QRegularExpression pocz(QStringLiteral(R"(POCZ(\d+))"));
        for (auto it = pocz.globalMatch(s); it.hasNext();)
            strona += it.next().captured(1).toInt() * 100;
        razem += strona;
        EXPECT_EQ(suma(s, PodsumowanieStrony), kwoty(strona)) << s.toStdString();
        EXPECT_EQ(suma(s, PrzeniesienieZPoprzedniejStrony), kwoty(przeniesienie)) << s.toStdString();
        przeniesienie += strona;
        EXPECT_EQ(suma(s, RazemOdPoczatkuRoku), kwoty(przeniesienie)) << s.toStdString();
    }
    EXPECT_EQ(razem, qint64(wierszy) * (wierszy + 1) / 2 * 100);
}

} // namespace
} // namespace qx
