// SPDX-License-Identifier: GPL-3.0-or-later
// The operations of a register's entries list on each engine: the refusals
// of a delete word for word and in their order, a refused delete changing
// nothing, the asset link an edit hands on, the month's turnover of manual
// entries by issue date or tax point, and the moves between the buffer and
// the register with the duplicate number kept back and named.
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/list/operations.h"
#include <memory>

namespace operations_db_test {

using qx::db::Params;
using L = QList<int>;
namespace v = qx::vat;

QDate dzien(const char* d)
{
    return QDate::fromString(QString::fromLatin1(d), Qt::ISODate);
}

struct Zapis {
    int id;
    int firma;
    int kierunek;
    const char* numer;
    const char* wystawienia;   // also the booking date
    const char* naliczenia;    // tax point (sale) / deduction month (purchase)
    qint64 netto = 0;          // in grosze
    int kolumna = 0;
    int rodzic = 0;
    int bezVat = 0;
    int rejestr = 10;
};

class VatListOperations : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        savedFirm = qx::AktualnaFirma;
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::AktualnyUzytkownik.Id = 7;
        qx::AktualnaFirma.Id = 3;
        qx::AktualnaFirma.IdRodzaju = 1;
        edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (3, 'Alfa')"));
        edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (4, 'Beta')"));
    }
    void TearDown() override
    {
        qx::OpcjeProgramu = qx::TOpcjeProgramu{};
        qx::AktualnaFirma = savedFirm;
        qx::AktualnyUzytkownik = {};
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }
    void zapis(const Zapis& z)
    {
        const QDate wyst = dzien(z.wystawienia);
        const QDate nal = dzien(z.naliczenia);
        edit().exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, NR_DOKUMENTU, DATA_ZAPISU, "
                                   "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT, "
                                   "DATA_ODBIORU_FAKTURY, WARTOSC_NETTO, KOLUMNA, IDDokumentuNadrzednego, BEZ_VAT, "
                                   "ID_REJESTRU_VAT, ID_KONTRAHENTA) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)"),
                    Params(QVariantList{z.id, z.firma, z.kierunek, QString::fromUtf8(z.numer), wyst, wyst,
                                        z.kierunek == 1 ? nal : QVariant(QMetaType(QMetaType::QDate)),
                                        z.kierunek == 2 ? nal : QVariant(QMetaType(QMetaType::QDate)),
                                        z.kierunek == 2 ? wyst : QVariant(QMetaType(QMetaType::QDate)),
                                        z.netto * 100, z.kolumna, z.rodzic, z.bezVat, z.rejestr}));
    }
    void zablokuj(int firma, const char* miesiac, int czyFirma = 1)
    {
        edit().exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (?, ?, ?)"),
                    Params(QVariantList{firma, czyFirma, dzien(miesiac)}));
    }
    int firmaZapisu(int id)
    {
        return edit()
            .exec(QStringLiteral("select ID_FIRMY from RV_ZAPIS where ID = ?"), Params(QVariantList{id}))
            .value(0)
            .toInt();
    }
    int ileZapisow()
    {
        return edit().exec(QStringLiteral("select count(*) from RV_ZAPIS")).value(0).toInt();
    }
    static void historiaRejestru(int wartosc)
    {
        for (std::size_t i = 0; i < qx::TypyMonitorowane.size(); ++i)
            if (qx::TypyMonitorowane[i] == 102)
                qx::OpcjeProgramu.Monit[i] = wartosc;
    }
    QStringList historia()
    {
        QStringList out;
        for (auto r = edit().exec(QStringLiteral("select IDTypu, IDOryginalu, NrDokumentu, ZapisDoBufora from "
                                                 "RV_HISTORIA order by ID"));
             !r.eof(); r.next())
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.value(0).toInt())
                       .arg(r.value(1).toInt())
                       .arg(r.value(2).toString())
                       .arg(r.value(3).toInt());
        return out;
    }

    std::unique_ptr<qx::TDataM> dm;
    qx::TAktualnaFirma savedFirm;
};

// Which dates of an entry put it into a locked month (February 2024): the
// booking month always, the tax point of a sale and the deduction and
// receipt months of a purchase only for an entry with VAT; another firm's
// lock and an owner's lock do not count.
TEST_P(VatListOperations, LockedMonthsCountByTheDatesOfTheEntrysDirection)
{
    zablokuj(3, "2024-02-01");
    zablokuj(4, "2024-03-01");
    zablokuj(3, "2024-04-01", 0);
    struct Przypadek {
        Zapis z;
        int ile;
    };
    const Przypadek przypadki[] = {
        {{1, 3, 1, "FV/1", "2024-02-10", "2024-03-01"}, 1},           // booked in February
        {{2, 3, 1, "FV/2", "2024-01-30", "2024-02-01"}, 1},           // sale taxed in February
        {{3, 3, 1, "FV/3", "2024-01-30", "2024-02-01", 0, 0, 0, 1}, 0},  // without VAT: the tax point does not count
        {{4, 3, 2, "FZ/4", "2024-03-05", "2024-02-01"}, 1},           // purchase deducted in February
        {{5, 3, 2, "FZ/5", "2024-03-05", "2024-03-01"}, 0},
        {{6, 3, 1, "FV/6", "2024-03-05", "2024-03-20"}, 0},           // March: locked for firm 4 only
        {{7, 3, 1, "FV/7", "2024-04-05", "2024-04-05"}, 0},           // April: an owner's lock
    };
    for (const Przypadek& p : przypadki)
        zapis(p.z);
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(v::ZapisyWZablokowanychOkresach(edit(), 3, {p.z.id}), p.ile) << p.z.numer;
    EXPECT_EQ(v::ZapisyWZablokowanychOkresach(edit(), 3, {1, 2, 3, 4, 5, 6, 7}), 3);
    EXPECT_EQ(v::ZapisyWZablokowanychOkresach(edit(), 3, {}), 0);
}

// The three refusals word for word, the locked month first, then the asset
// link, then the parent; a delete no refusal meets answers empty. Nothing
// is changed by asking.
TEST_P(VatListOperations, DeleteRefusalsComeInOrderAndChangeNothing)
{
    zablokuj(3, "2024-02-01");
    zapis({1, 3, 1, "FV/1", "2024-02-10", "2024-02-10"});   // locked
    zapis({2, 3, 2, "FZ/2", "2024-03-05", "2024-03-05"});   // an asset's purchase
    zapis({3, 3, 1, "FV/3", "2024-03-05", "2024-03-05"});   // a book document
    zapis({4, 3, 1, "FV/3", "2024-03-05", "2024-03-05", 0, 0, 3});   // its VAT position
    zapis({5, 3, 1, "FV/5", "2024-03-06", "2024-03-06"});   // free
    zapis({6, 3, 2, "FZ/6", "2024-03-07", "2024-03-07"});   // an expense on the asset
    edit().exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) values (80, 70, 1, 2)"));
    edit().exec(QStringLiteral("insert into RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) values (90, 70, 6)"));

    EXPECT_EQ(v::KomunikatZablokowanychOkresow(), QStringLiteral("Nie można usuwać zapisów z zablokowanych okresów."));
    EXPECT_EQ(v::KomunikatZapisowSrodkaTrwalego(),
              QStringLiteral("Nie można usuwać zapisów, które powiązane są z operacjami przyjęcia lub modernizacji "
                             "środka trwałego lub też z wydatkami na środek trwały."));
    EXPECT_EQ(v::KomunikatDokumentuNadrzednego(),
              QStringLiteral("Wśród wybranych do usunięcia dokumentów są takie, które posiadają dokument nadrzędny "
                             "(należą do faktury o wielu pozycjach VAT).\r\nTakie zapisy można usuwać tylko z poziomu "
                             "zapisu nadrzędnego w księdze."));
    struct Przypadek {
        L ids;
        QString odmowa;
    };
    const Przypadek przypadki[] = {
        {{1}, v::KomunikatZablokowanychOkresow()},
        {{5, 2, 4, 1}, v::KomunikatZablokowanychOkresow()},
        {{2}, v::KomunikatZapisowSrodkaTrwalego()},
        {{6}, v::KomunikatZapisowSrodkaTrwalego()},
        {{4, 2}, v::KomunikatZapisowSrodkaTrwalego()},
        {{4}, v::KomunikatDokumentuNadrzednego()},
        {{5, 4}, v::KomunikatDokumentuNadrzednego()},
        {{3}, QString()},
        {{5}, QString()},
        {{3, 5}, QString()},
        {{}, QString()},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(v::OdmowaUsunieciaZapisow(edit(), 3, p.ids), p.odmowa) << ::testing::PrintToString(p.ids);
    EXPECT_EQ(ileZapisow(), 6);
    EXPECT_EQ(edit().exec(QStringLiteral("select count(*) from RV_ST_OPERACJA")).value(0).toInt(), 1);
}

// The edit of an asset's entry hands on the operation (kinds 1 and 2) or,
// without one, the expense (kind 102); a depreciation operation is no link.
TEST_P(VatListOperations, TheAssetLinkOfAnEntryIsItsOperationOrItsExpense)
{
    edit().exec(QStringLiteral("insert into RV_ST_OPERACJA (ID, ID_SRODKA, RODZAJ, ID_ZAPISU) values "
                               "(80, 70, 1, 2), (81, 71, 2, 3), (82, 72, 3, 4)"));
    edit().exec(QStringLiteral("insert into RV_ST_WYDATEK (ID, ID_SRODKA, ID_ZAPISU) values (90, 73, 4), (91, 74, 3)"));
    const auto napis = [&](int id) {
        const auto p = v::PowiazanieZeSrodkiemTrwalym(edit(), id);
        return p ? QStringLiteral("%1 %2 %3").arg(p->Rodzaj).arg(p->IdOperacji).arg(p->IdSrodka) : QStringLiteral("-");
    };
    EXPECT_EQ(napis(2), QStringLiteral("1 80 70"));
    EXPECT_EQ(napis(3), QStringLiteral("2 81 71"));
    EXPECT_EQ(napis(4), QStringLiteral("102 90 73"));
    EXPECT_EQ(napis(5), QStringLiteral("-"));
}

// The month's turnover: only the register's manual entries of the firm
// (no book column, no parent, not buffered) dated in the month, by issue
// date or, with the option, by the tax point.
TEST_P(VatListOperations, TheMonthsTurnoverSumsTheManualEntriesByTheChosenDate)
{
    zapis({1, 3, 1, "FV/1", "2013-03-05", "2013-03-05", 100000});
    zapis({2, 3, 1, "FV/2", "2013-02-27", "2013-03-01", 23456});   // issued in February, taxed in March
    zapis({3, 3, 1, "FV/3", "2013-03-31", "2013-04-02", 1});        // issued in March, taxed in April
    zapis({4, 3, 1, "FV/4", "2013-03-10", "2013-03-10", 50000, 7}); // booked in column 7
    zapis({5, 3, 1, "FV/5", "2013-03-11", "2013-03-11", 40000, 0, 1});  // a VAT position
    zapis({6, -3, 1, "FV/6", "2013-03-12", "2013-03-12", 30000});   // in the buffer
    zapis({7, 3, 1, "FV/7", "2013-03-13", "2013-03-13", 20000, 0, 0, 0, 11});  // another register
    zapis({8, 3, 1, "FV/8", "2013-04-01", "2013-04-01", 10000});
    const QDate od(2013, 3, 1), doDnia(2013, 3, 31);
    EXPECT_EQ(v::SumaRecznychWpisow(edit(), 3, 10, od, doDnia, false), qx::Currency::fromGrosze(100001));
    EXPECT_EQ(v::SumaRecznychWpisow(edit(), 3, 10, od, doDnia, true), qx::Currency::fromGrosze(123456));
    // Only buffered and book-linked entries: a zero total, still a row.
    EXPECT_EQ(v::SumaRecznychWpisow(edit(), 3, 10, QDate(2013, 3, 10), QDate(2013, 3, 12), false), qx::Currency());
    EXPECT_EQ(v::OpisObrotuRejestru(QDate(2013, 3, 1)),
              QStringLiteral("Obrót na podst. rejestru VAT za miesiąc : marzec 2013"));
    EXPECT_EQ(v::ZdarzenieObrotuRejestru(edit(), 3), 0);
    edit().exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_REJESTR) values (3, 44)"));
    EXPECT_EQ(v::ZdarzenieObrotuRejestru(edit(), 3), 44);
    EXPECT_EQ(v::ZdarzenieObrotuRejestru(edit(), 4), 0);
}

// From the buffer: of two sales the one whose number the register already
// carries stays behind and is named, the other moves; a purchase moves
// whatever its number; another firm's entry is left alone. Each moved entry
// gets one history row of the register type.
TEST_P(VatListOperations, FromTheBufferADuplicateSaleStaysBehindAndIsNamed)
{
    historiaRejestru(1);
    zapis({1, 3, 1, "FV/7/2024", "2024-03-01", "2024-03-01"});
    zapis({2, -3, 1, "FV/7/2024", "2024-03-05", "2024-03-05"});
    zapis({3, -3, 1, "FV/8/2024", "2024-03-06", "2024-03-06"});
    zapis({4, 3, 2, "FZ/1", "2024-03-02", "2024-03-02"});
    zapis({5, -3, 2, "FZ/1", "2024-03-07", "2024-03-07"});
    zapis({6, -4, 1, "FV/9/2024", "2024-03-08", "2024-03-08"});
    const v::TWynikPrzeniesieniaRejestru w = v::PrzeniesZBuforaDoRejestru(*dm, 3, 1, {2, 3, 5, 6});
    EXPECT_EQ(w.Przeniesione, L({3, 5}));
    EXPECT_EQ(w.OdrzuconeNumery, QStringList({"FV/7/2024"}));
    EXPECT_EQ(firmaZapisu(2), -3);
    EXPECT_EQ(firmaZapisu(3), 3);
    EXPECT_EQ(firmaZapisu(5), 3);
    EXPECT_EQ(firmaZapisu(6), -4);
    EXPECT_EQ(w.Komunikat, QStringLiteral("Dokumenty o numerach : \r\nFV/7/2024\r\nznajdują się już w rejestrze.\r\n"
                                          "Operacja przeniesienia nie została dla nich wykonana."));
    EXPECT_EQ(historia(), QStringList({"102 3 FV/8/2024 1", "102 5 FZ/1 1"}));
}

// Into the buffer and back: every marked entry of the firm moves, another
// firm's does not; the way back checks numbers again.
TEST_P(VatListOperations, IntoTheBufferAndBack)
{
    historiaRejestru(1);
    zapis({1, 3, 1, "FV/1", "2024-03-01", "2024-03-01"});
    zapis({2, 3, 1, "FV/2", "2024-03-02", "2024-03-02"});
    zapis({3, 4, 1, "FV/3", "2024-03-03", "2024-03-03"});
    EXPECT_EQ(v::PrzeniesZRejestruDoBufora(*dm, 3, {2, 1, 3}), L({2, 1}));
    EXPECT_EQ(firmaZapisu(1), -3);
    EXPECT_EQ(firmaZapisu(2), -3);
    EXPECT_EQ(firmaZapisu(3), 4);
    EXPECT_EQ(historia(), QStringList({"102 2 FV/2 -1", "102 1 FV/1 -1"}));
    const v::TWynikPrzeniesieniaRejestru w = v::PrzeniesZBuforaDoRejestru(*dm, 3, 1, {1, 2});
    EXPECT_EQ(w.Przeniesione, L({1, 2}));
    EXPECT_TRUE(w.OdrzuconeNumery.isEmpty());
    EXPECT_TRUE(w.Komunikat.isEmpty());
    EXPECT_EQ(firmaZapisu(1), 3);
    EXPECT_EQ(firmaZapisu(2), 3);
}

INSTANTIATE_TEST_SUITE_P(Db, VatListOperations, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace operations_db_test
