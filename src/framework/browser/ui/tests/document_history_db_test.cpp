// SPDX-License-Identifier: GPL-3.0-or-later
// The document history frame over RV_V_HISTORIA: its columns by object type,
// the note shown only without rows, one load per frame, the cells it draws
// as pictures or texts, and the window hosting it.
#include "core/session/session_records.h"
#include "framework/browser/document_history.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "rights_fixture.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qx::test::document_history_test {
namespace {

class DocumentHistoryFrame : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        exec(QStringLiteral("update RV_UZYTKOWNIK set NAZWA = 'jkowal', NAZWISKO = 'Kowalski', IMIE = 'Jan' where ID = 1"));
        login(1);
        ASSERT_TRUE(folder.isValid());
        TQXDBGrid::IniFileName = folder.filePath(QStringLiteral("pilto.ini"));
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TQXDBGrid::IniFileName.clear();
        RightsDbTest::TearDown();
    }
    void wpis(int id, int typ, int obiekt, int operacja, const QDateTime& kiedy, int bufor = 0,
              const QVariant& prywatna = QVariant())
    {
        exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, NrDokumentu, ZapisDoBufora, "
                            "IDUzytkownika, IDPrivFirmy, DataModyfikacji) values (?, ?, ?, ?, ?, ?, 1, ?, ?)"),
             {id, typ, operacja, obiekt, QStringLiteral("DOK/%1").arg(id), bufor,
              prywatna.isValid() ? prywatna : QVariant(QMetaType(QMetaType::Int)), kiedy});
    }
    // The captions of the columns the grid shows, in order.
    static QStringList widoczne(const TFrHistoriaDokumentu& f)
    {
        QStringList w;
        const QAbstractItemModel* m = f.DBGrid->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (!f.DBGrid->isColumnHidden(c))
                w << m->headerData(c, Qt::Horizontal).toString();
        return w;
    }
    // What the grid draws in a cell of the view's column.
    static QString komorka(TFrHistoriaDokumentu& f, int wiersz, int pozycja)
    {
        const QModelIndex i = f.DBGrid->model()->index(wiersz, TFrHistoriaDokumentu::KolumnaSiatki(pozycja));
        QString t = i.data().toString();
        f.DBGrid->OnDrawCell(i, nullptr, QRect(), t);
        return t;
    }
    QTemporaryDir folder;
};

TEST_P(DocumentHistoryFrame, ColumnsFollowTheObjectType)
{
    const QStringList zawsze{QStringLiteral("Użytkownik"), QStringLiteral("Typ obiektu"), QStringLiteral("Operacja")};
    const QStringList czas{QStringLiteral("Data"), QStringLiteral("Godzina")};
    const QString numer = QStringLiteral("Nr dokum");
    struct Przypadek {
        int typ;
        QStringList kolumny;
    };
    const std::vector<Przypadek> przypadki{
        {8, zawsze + QStringList{numer} + czas + QStringList{QStringLiteral("Bufor")}},
        {102, zawsze + QStringList{numer} + czas + QStringList{QStringLiteral("Bufor")}},
        {30, zawsze + QStringList{numer} + czas + QStringList{QStringLiteral("Status e-dekl."), QStringLiteral("R/A")}},
        {121, zawsze + QStringList{numer} + czas + QStringList{QStringLiteral("Status dokumentu")}},
        {1, zawsze + czas},
        {3, zawsze + czas},
        {18, zawsze + czas},
        {23, zawsze + czas},
        {31, zawsze + czas},
        {36, zawsze + czas},
        {49, zawsze + czas},
    };
    for (const Przypadek& p : przypadki) {
        TFrHistoriaDokumentu f;
        f.WczytajHistorie(1, p.typ, std::nullopt);
        EXPECT_EQ(widoczne(f), p.kolumny) << p.typ;
        EXPECT_EQ(f.DBGrid->horizontalHeader()->toolTip().startsWith(QLatin1String("R - deklaracja zapisana")),
                  p.typ == 30)
            << p.typ;
    }
}

TEST_P(DocumentHistoryFrame, TheNoteShowsOnlyWithoutRowsAndTheRowsAreTheObjectsNewestFirst)
{
    wpis(1, 8, 5, 1, QDateTime(QDate(2026, 3, 4), QTime(10, 11, 12)), -1);
    wpis(2, 8, 5, 0, QDateTime(QDate(2026, 3, 5), QTime(8, 0, 1)));
    wpis(3, 8, 6, 1, QDateTime(QDate(2026, 3, 6), QTime(9, 0, 0)));   // another entry
    wpis(4, 102, 5, -1, QDateTime(QDate(2026, 3, 7), QTime(9, 0, 0)));   // another type
    TFrHistoriaDokumentu z;
    EXPECT_EQ(z.stKomunikatOBraku->text(),
              QStringLiteral("Uwaga: brak pozycji w historii dokumentów może wynikać z usunięcia z niej wpisów starszych "
                             "niż ustawiony przez użytkownika okres ich zapamiętywania "
                             "(Konfiguracja/Interfejs/Program/Monitoring) bądź niewłączenia opcji śledzenia zmian w tym "
                             "typie dokumentu"));
    EXPECT_EQ((QStringList{z.LWprowadzenie->text(), z.LModyfikacja->text(), z.LUsuniecie->text()}),
              (QStringList{QStringLiteral("Wprowadzenie dokumentu"), QStringLiteral("Modyfikacja dokumentu"),
                           QStringLiteral("Usunięcie dokumentu")}));
    z.WczytajHistorie(5, 8, std::nullopt);
    ASSERT_EQ(z.Wiersze(), 2);
    EXPECT_TRUE(z.stKomunikatOBraku->isHidden());
    EXPECT_EQ(komorka(z, 0, 3), QStringLiteral("DOK/2"));
    EXPECT_EQ(komorka(z, 0, 0), QStringLiteral("jkowal"));
    EXPECT_EQ(komorka(z, 0, 1), QStringLiteral("Zapis w księdze"));
    EXPECT_EQ(komorka(z, 1, 4), QStringLiteral("04.03.2026"));
    EXPECT_EQ(komorka(z, 1, 5), QStringLiteral("10:11:12"));
    EXPECT_EQ(komorka(z, 0, 5), QStringLiteral("08:00:01"));
    // Pictures stand for the operation and the buffer mark; no mark, no text.
    EXPECT_EQ(komorka(z, 1, 2), QString());
    EXPECT_EQ(komorka(z, 1, 6), QString());
    EXPECT_EQ(komorka(z, 0, 6), QString());

    TFrHistoriaDokumentu bez;
    bez.WczytajHistorie(7, 8, std::nullopt);
    EXPECT_EQ(bez.Wiersze(), 0);
    EXPECT_FALSE(bez.stKomunikatOBraku->isHidden());
}

TEST_P(DocumentHistoryFrame, ItLoadsOnceUntilEmptied)
{
    wpis(1, 8, 5, 1, QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)));
    wpis(2, 8, 5, 0, QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)));
    wpis(3, 30, 6, 1, QDateTime(QDate(2026, 3, 6), QTime(10, 0, 0)));
    TFrHistoriaDokumentu f;
    f.WczytajHistorie(5, 8, std::nullopt);
    const QStringList kolumny = widoczne(f);
    // Shown again, or asked for another object: nothing changes.
    exec(QStringLiteral("insert into RV_HISTORIA (ID, IDTypu, TypOperacji, IDOryginalu, IDUzytkownika, DataModyfikacji) "
                        "values (9, 8, 0, 5, 1, ?)"),
         {QDateTime(QDate(2026, 3, 9), QTime(10, 0, 0))});
    f.WczytajHistorie(5, 8, std::nullopt);
    f.WczytajHistorie(6, 30, std::nullopt);
    EXPECT_EQ(f.Wiersze(), 2);
    EXPECT_EQ(f.TypHistorii(), 8);
    EXPECT_EQ(widoczne(f), kolumny);
    // A form reused for another record empties it first.
    f.Wyczysc();
    f.WczytajHistorie(6, 30, std::nullopt);
    EXPECT_EQ(f.Wiersze(), 1);
    EXPECT_EQ(f.TypHistorii(), 30);
    EXPECT_TRUE(widoczne(f).contains(QStringLiteral("R/A")));
}

TEST_P(DocumentHistoryFrame, APrivateFirmNarrowsTheRows)
{
    wpis(1, 3, 5, 1, QDateTime(QDate(2026, 3, 4), QTime(10, 0, 0)), 0, 0);
    wpis(2, 3, 5, 0, QDateTime(QDate(2026, 3, 5), QTime(10, 0, 0)), 0, 12);
    wpis(3, 3, 5, 0, QDateTime(QDate(2026, 3, 6), QTime(10, 0, 0)));   // as the writer leaves it: the firm's own
    for (const auto& [firma, wierszy] : std::vector<std::pair<std::optional<int>, int>>{{0, 2}, {12, 1}, {std::nullopt, 3}}) {
        TFrHistoriaDokumentu f;
        f.WczytajHistorie(5, 3, firma);
        EXPECT_EQ(f.Wiersze(), wierszy) << firma.value_or(-1);
    }
}

TEST_P(DocumentHistoryFrame, CellsByTypeAndColumn)
{
    struct Przypadek {
        int typ;
        const char* kolumna;
        QString tekst;
        QString wynik;
        int obrazek;
    };
    const QString pusty;
    const std::vector<Przypadek> przypadki{
        {8, "TypOperacji", QStringLiteral("0"), pusty, 31},
        {1, "TypOperacji", QStringLiteral("-1"), pusty, 32},
        {1, "TypOperacji", QStringLiteral(" 1 "), pusty, 33},
        {1, "TypOperacji", QStringLiteral("2"), QStringLiteral("2"), -1},
        {8, "ZapisDoBufora", QStringLiteral("-1"), pusty, 30},
        {102, "ZapisDoBufora", QStringLiteral("-1"), pusty, 30},
        {8, "ZapisDoBufora", QStringLiteral("0"), pusty, -1},
        {23, "ZapisDoBufora", QStringLiteral("-1"), QStringLiteral("-1"), -1},
        {30, "StatusDokumentu", QStringLiteral("R"), QStringLiteral("R"), -1},
        {30, "StatusDokumentu", QStringLiteral("A"), QStringLiteral("A"), -1},
        {30, "StatusDokumentu", QStringLiteral("30000"), pusty, 34},
        {30, "StatusDokumentu", QStringLiteral("30001"), pusty, -1},
        {30, "StatusDokumentu", QStringLiteral("29999"), QStringLiteral("29999"), -1},
        {121, "StatusDokumentu", QStringLiteral("121000"), QStringLiteral("Niezaksięgowany"), -1},
        {121, "StatusDokumentu", QStringLiteral("121003"), QStringLiteral("Zaksięgowany"), -1},
        {121, "StatusDokumentu", pusty, pusty, -1},
        {8, "StatusDokumentu", QStringLiteral("8001"), QStringLiteral("8001"), -1},
        {8, "NrDokumentu", QStringLiteral("-1"), QStringLiteral("-1"), -1},
    };
    for (const Przypadek& p : przypadki) {
        const KomorkaHistorii k = KomorkaRamkiHistorii(p.typ, QString::fromLatin1(p.kolumna), p.tekst);
        EXPECT_EQ(k.Tekst, p.wynik) << p.typ << ' ' << p.kolumna << ' ' << p.tekst.toStdString();
        EXPECT_EQ(k.Obrazek, p.obrazek) << p.typ << ' ' << p.kolumna << ' ' << p.tekst.toStdString();
    }
    for (int i = 30; i <= 34; ++i)
        EXPECT_FALSE(ObrazekHistorii(i).isNull()) << i;
}

TEST_P(DocumentHistoryFrame, TheWindowHasOnlyItsCancelButton)
{
    TFHistoriaDokumentu okno;
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Historia dokumentu"));
    EXPECT_TRUE(okno.BOK->isHidden());
    EXPECT_TRUE(okno.QXLZapisz->isHidden());
    EXPECT_EQ(okno.BAnuluj->text(), QStringLiteral("Anuluj"));
    EXPECT_EQ(okno.FrHistoriaDokumentu1->parentWidget(), okno.Klient);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentHistoryFrame, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::document_history_test
