// SPDX-License-Identifier: GPL-3.0-or-later
// Booking the warehouse documents on each engine, the warehouse sharing the
// program's database (its tables stand in the test's database, as they
// would when both programs share it): the entries with their numbers,
// settlement and classifications, the documents marked, the questions and
// the summary, and a document another run booked meanwhile.
#include "core/data/connection.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "exchange/trade_booking.h"
#include "exchange/trade_documents.h"
#include "exchange/verta_connection.h"
#include "platform/db/database.h"
#include "rights_fixture.h"
#include "support/screenshots.h"
#include "support/child_kill.h"
#include "warehouse_tables.h"
#include "exchange/import_configuration.h"
#include "exchange_ui/registration.h"
#include "framework/browser_tree/browser_tree.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/formatka.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "support/when_modal.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using namespace qx::exchange;

class TradeBookingDbTest : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1000001, {1});
        login(1000001);
        AktualnyUzytkownik.OperacjeBezposrednie = true;
        exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, PLATNIK_VAT, RV_SPOSOB_KSIEGOWANIA_MARZY) "
                            "values (12, 'Alfa', 1, 1, 1)"));
        enterFirm(12);
        TabeleMagazynu([this](const QString& sql) { exec(sql); });
        // The shared contractor table is the program's.
        exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PLATNIK_VAT) "
                            "values (5, 12, 'Zorza', 'Hurtownia Zorza', '526-000-12-46', 1)"));
        exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                            "PRZENIESIENIE_ZAPISU) values (1, 12, 'Sprzedaż', 1, 1, 1)"));
        exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) values (501, 77)"));
        UaktualnijWidoki(dm->EditConnection.Physical());
        TPolaczenieVerta& v = Verta();
        v.PolaczenieVerta = &dm->BrowseConnection;
        v.InnaBazaVerta = false;
        v.IdFirmyVerta = 3;
        v.Modul = dm.get();
        k.Wczytana = true;
        k.Rejestr = {};
        k.Zdarzenie[2] = 501;
        k.Kolumna[2] = 7;
        k.Opis[2] = QStringLiteral("Sprzedaż towarów");
        k.Klasyfikacja = QStringLiteral("Z magazynu");
        k.RozliczeniePodlegaja = true;
        u.IdFirmy = 12;
        u.PlatnikVAT = true;
    }
    void TearDown() override
    {
        Verta() = TPolaczenieVerta();
        RightsDbTest::TearDown();
    }
    // 2024-03-15 is day 81527; the payment a fortnight later unless the same day.
    void dokument(int id, double netto, bool zaplaconyTegoDnia = false, int zaksiegowany = 0, int dzien = 81527)
    {
        qx::db::Connection& m = magazyn_ ? *magazyn_ : dm->EditConnection.Physical();
        m.exec(QStringLiteral("insert into dokument_handlowy values (?, ?, 3, 1, 5, 1, 's', 0, ?, '', 1, 0, ?, ?, '', 0, "
                              "0, ?, ?, ?, ?, 0, 1, 0, 0, 0, 1, 0, 0, 0)"),
               qx::db::Params(QVariantList{id, id, QStringLiteral("FV/%1").arg(id), netto, netto * 1.23, dzien, dzien,
                                           zaplaconyTegoDnia ? dzien : dzien + 14, zaksiegowany}));
        m.exec(QStringLiteral("insert into inter_dokh_vat_v values (?, '23', ?, ?)"),
               qx::db::Params(QVariantList{id, netto, netto * 0.23}));
    }
    TWynikImportu importuj(int tryb = 3, int biezacy = 0)
    {
        TKsiegowanieVerta b(dm->EditConnection.Physical(), Verta(), k, u);
        b.PrzedDokumentem = przed;
        return b.ImportujDokumenty(tryb, QStringLiteral("select id from rv_v_dokumenty_handlowe where id_firmy = 3"), {},
                                   biezacy, {});
    }
    QList<int> kolumna(const char* sql)
    {
        QList<int> l;
        for (auto r = dm->EditConnection.Physical().exec(QString::fromLatin1(sql)); !r.eof(); r.next())
            l << r.value(0).toInt();
        return l;
    }
    TKonfiguracjaImportu k;
    TUstawieniaKsiegowania u;
    std::function<void(int)> przed;
    qx::db::Connection* magazyn_ = nullptr;   // a peer warehouse; the program's database when none
};

TEST_P(TradeBookingDbTest, EachDocumentIsBookedWithItsNumbersSettlementAndClassifications)
{
    dokument(10, 100.00, true);
    dokument(11, 200.00);
    dokument(12, 300.00);
    RecordingPresenter komunikaty;
    const TWynikImportu w = importuj();
    EXPECT_EQ(w.Zaksiegowanych, 3);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages().at(0).text, QStringLiteral("Liczba zaimportowanych dokumentów : 3 z 3"));
    EXPECT_EQ(kolumna("select NR_ZAPISU_KSIEGI from RV_ZAPIS order by NR_DOKUMENTU"), (QList<int>{1, 2, 3}));
    EXPECT_EQ(kolumna("select NR_ZAPISU_REJESTRU from RV_ZAPIS order by NR_DOKUMENTU"), (QList<int>{1, 2, 3}));
    auto r = dm->EditConnection.Physical().exec(
        QStringLiteral("select ID_FIRMY, ID_REJESTRU_VAT, KOD_STAWKI, KWOTA_ZAPISU, KOLUMNA, WARTOSC_KOLUMNY1, "
                       "OPIS_ZDARZENIA, KONTRAHENT_NIP, POZOSTALO, TYP_VAT, N23, ID from RV_ZAPIS where NR_DOKUMENTU = 'FV/10'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 12);
    EXPECT_EQ(r.value(1).toInt(), 1);
    EXPECT_EQ(r.value(2).toString(), QStringLiteral("23"));
    EXPECT_EQ(r.value(3).toLongLong(), 1000000);
    EXPECT_EQ(r.value(4).toInt(), 7);
    EXPECT_EQ(r.value(5).toLongLong(), 1000000);
    EXPECT_EQ(r.value(6).toString(), QStringLiteral("Sprzedaż towarów"));
    EXPECT_EQ(r.value(7).toString(), QStringLiteral("N:5260001246"));
    EXPECT_EQ(r.value(8).toLongLong(), 0);   // paid the day it was issued: settled
    EXPECT_EQ(r.value(9).toInt(), 1);
    EXPECT_EQ(r.value(10).toLongLong(), 1000000);
    const int zapis = r.value(11).toInt();
    r = {};
    EXPECT_EQ(kolumna("select POZOSTALO from RV_ZAPIS where NR_DOKUMENTU = 'FV/11'"), (QList<int>{2460000}));
    // The event's classification, the category (negated) and the configured one.
    const QList<int> klasyfikacje = kolumna("select ID_KLASYFIKACJI from RV_KLASYFIKACJA_ZAPISU where ID = "
                                            "(select ID from RV_ZAPIS where NR_DOKUMENTU = 'FV/10') order by ID_KLASYFIKACJI");
    QList<int> oczekiwane{-k.IdGrupy, 77, k.IdKlasyfikacji};
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_NE(k.IdGrupy, 0);
    EXPECT_NE(k.IdKlasyfikacji, 0);
    EXPECT_EQ(klasyfikacje, oczekiwane);
    EXPECT_EQ(w.Zapisy.first(), zapis);
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"), (QList<int>{1, 1, 1}));

    // Again with one new document: No to the question books only that one.
    dokument(13, 400.00);
    komunikaty.clear();
    komunikaty.answer(IDNO);
    EXPECT_EQ(importuj().Zaksiegowanych, 1);
    ASSERT_EQ(komunikaty.messages().size(), 2);
    EXPECT_EQ(komunikaty.messages().at(0).text,
              QStringLiteral("Wśród importowanych dokumentów wykryto ilość dokumentów już zaksięgowanych : 3\nCzy chcesz "
                             "je zaimportować ponownie ?"));
    EXPECT_EQ(komunikaty.messages().at(1).text, QStringLiteral("Liczba zaimportowanych dokumentów : 1 z 1"));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{4}));
}

TEST_P(TradeBookingDbTest, MoreThanTwentyDocumentsAreNumberedOneWithTheAdvice)
{
    for (int n : {20, 21}) {
        exec(QStringLiteral("delete from dokument_handlowy"));
        exec(QStringLiteral("delete from RV_ZAPIS"));
        exec(QStringLiteral("delete from RV_VERTA_ZAKSIEGOWANE"));
        for (int i = 0; i < n; ++i)
            dokument(100 + i, 10.0 + i);
        RecordingPresenter komunikaty;
        EXPECT_EQ(importuj().Zaksiegowanych, n);
        const QList<int> numery = kolumna("select NR_ZAPISU_KSIEGI from RV_ZAPIS order by NR_DOKUMENTU");
        EXPECT_EQ(numery.size(), n);
        EXPECT_EQ(numery.count(1), n == 21 ? 21 : 1);
        EXPECT_EQ(komunikaty.messages().value(0).text.contains(QStringLiteral("renumeracji")), n == 21);
    }
}

TEST_P(TradeBookingDbTest, ALockedMonthIsCountedAndTold)
{
    dokument(10, 100.00);
    dokument(11, 100.00, false, 0, 81527 + 31);   // April
    exec(QStringLiteral("insert into RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) values (12, 1, '2024-03-01')"));
    RecordingPresenter komunikaty;
    const TWynikImportu w = importuj();
    EXPECT_EQ(w.Zaksiegowanych, 1);
    EXPECT_EQ(w.Zablokowanych, 1);
    EXPECT_EQ(komunikaty.messages().value(0).text,
              QStringLiteral("Liczba zaimportowanych dokumentów : 1 z 2\n\nCzęść dokumentów (1) należała do zablokowanych "
                             "okresów i nie została zaimportowana\n"));
    komunikaty.clear();
    EXPECT_EQ(importuj(1, 10).Zablokowanych, 1);
    EXPECT_EQ(komunikaty.messages().value(0).text,
              QStringLiteral("Dokument nie został zaimportowany, gdyż należy do zablokowanego okresu."));
}

TEST_P(TradeBookingDbTest, WithoutARegisterYesSkipsAndNoStops)
{
    dokument(10, 100.00);
    dokument(11, 100.00);
    exec(QStringLiteral("update RV_REJESTR_VAT set WARIANT_VAT7 = 2"));
    {
        RecordingPresenter komunikaty({IDYES, IDYES});
        EXPECT_EQ(importuj().Zaksiegowanych, 0);
        ASSERT_EQ(komunikaty.messages().size(), 3);
        EXPECT_TRUE(komunikaty.messages().at(0).text.startsWith(
            QStringLiteral("Nie znaleziono rejestru VAT, do którego mógłby zostać przypisany dokument nr 'FV/10'")));
        EXPECT_EQ(komunikaty.messages().at(2).text, QStringLiteral("Liczba zaimportowanych dokumentów : 0 z 2"));
    }
    exec(QStringLiteral("insert into RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                        "PRZENIESIENIE_ZAPISU) values (2, 12, 'Druga', 2, 1, 1)"));
    exec(QStringLiteral("update RV_REJESTR_VAT set WARIANT_VAT7 = 1"));
    RecordingPresenter komunikaty({IDNO});
    const TWynikImportu w = importuj();
    EXPECT_TRUE(w.Przerwany);
    EXPECT_TRUE(komunikaty.messages().at(0).text.startsWith(
        QStringLiteral("Isnieje więcej niż jeden rejestr VAT, do którego mógłby zostać przypisany dokument nr FV/10")));
    EXPECT_EQ(komunikaty.messages().at(1).text, QStringLiteral("Import został przerwany"));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{0}));
}

TEST_P(TradeBookingDbTest, ADocumentBookedMeanwhileIsOnlyMarkedAndTheBufferWithoutTheRight)
{
    dokument(10, 100.00);
    dokument(11, 200.00);
    AktualnyUzytkownik.OperacjeBezposrednie = false;
    u.OperacjeBezposrednie = false;
    // Another run booked document 11 (its record written) but the warehouse
    // has not heard of it.
    przed = [this](int i) {
        if (i == 1)
            exec(QStringLiteral("insert into RV_VERTA_ZAKSIEGOWANE (BAZA, ID_DOKUMENTU, ID_ZAPISU) values ('', 11, 999)"));
    };
    RecordingPresenter komunikaty;
    EXPECT_EQ(importuj().Zaksiegowanych, 1);
    EXPECT_EQ(kolumna("select ID_FIRMY from RV_ZAPIS"), (QList<int>{-12}));
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"), (QList<int>{1, 1}));
}

TEST_P(TradeBookingDbTest, ARunThatDiesLeavesItsBookedDocumentsMarkedAndTheNextBooksTheRestOnce)
{
    dokument(10, 100.00);
    dokument(11, 200.00);
    dokument(12, 300.00);
    przed = [](int i) {
        if (i == 1)
            throw std::runtime_error("przerwane");
    };
    RecordingPresenter komunikaty;
    EXPECT_THROW(importuj(), std::runtime_error);
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"), (QList<int>{1, 0, 0}));
    przed = nullptr;
    // Even with booked documents asked for again, the one booked is not.
    komunikaty.answer(IDYES);
    EXPECT_EQ(importuj().Zaksiegowanych, 2);
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{3}));
    EXPECT_EQ(kolumna("select count(distinct ID_DOKUMENTU) from RV_VERTA_ZAKSIEGOWANE"), (QList<int>{3}));
}

TEST_P(TradeBookingDbTest, AChildKilledMidRunLeavesEveryBookedDocumentMarkedAndNoneIsBookedTwice)
{
    for (int i = 0; i < 5; ++i)
        dokument(10 + i, 100.00 + i);
    // The child's session holds the SQLite file alone while it runs.
    dm->DisconnectAll();
    ASSERT_EQ(zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_EXCHANGE_BOOKING_CHILD), QStringLiteral("3")), "");
    dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
              (QList<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{3}));
    // Booked ones asked for again too: still each document once.
    RecordingPresenter komunikaty({IDYES});
    EXPECT_EQ(importuj().Zaksiegowanych, 2);
    EXPECT_EQ(kolumna("select count(distinct NR_DOKUMENTU) from RV_ZAPIS"), (QList<int>{5}));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{5}));
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
              (QList<int>{1, 1, 1, 1, 1}));
}

TEST_P(TradeBookingDbTest, TwoSessionsBookingTheSameListBookEachDocumentOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one SQLite session holds its database";
    for (int i = 0; i < 4; ++i)
        dokument(10 + i, 100.00 + i);
    auto druga = qx::db::Database::open(testDatabase().profile());
    TKonfiguracjaImportu k2 = k;
    // The other session runs whole while this one is between its first and
    // second document.
    przed = [&](int i) {
        if (i != 1)
            return;
        TKsiegowanieVerta b(druga->connection(qx::db::LogicalConnection::Edit), Verta(), k2, u);
        b.ImportujDokumenty(3, QStringLiteral("select id from rv_v_dokumenty_handlowe where id_firmy = 3"), {}, 0, {});
    };
    RecordingPresenter komunikaty({IDYES, IDYES});
    const TWynikImportu w = importuj();
    EXPECT_EQ(w.Zaksiegowanych, 1);
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{4}));
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"), (QList<int>{1, 1, 1, 1}));
}

// A run draws its entries' identifiers ahead: an entry saved meanwhile with
// an identifier of its own draw (another session's on the server) takes
// none of them, and a second run goes on where the counter stands.
TEST_P(TradeBookingDbTest, EntriesSavedMeanwhileDrawIdentifiersTheRunDoesNotUse)
{
    for (int i = 0; i < 4; ++i)
        dokument(10 + i, 100.00 + i);
    std::unique_ptr<qx::db::Database> druga;
    if (GetParam() == qx::db::Engine::PostgreSQL)
        druga = qx::db::Database::open(testDatabase().profile());
    qx::db::Connection& zapisujacy = druga ? druga->connection(qx::db::LogicalConnection::Edit) : dm->EditConnection.Physical();
    QList<int> wlasne;
    auto zapisz = [&] {
        const int id = zapisujacy.exec(QStringLiteral("exec rv_max 8")).value(0).toInt();
        zapisujacy.exec(QStringLiteral("insert into RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, KIERUNEK, NR_DOKUMENTU) "
                                       "values (?, 12, '2024-03-20', 7, 1, 'W')"),
                        qx::db::Params(QVariantList{id}));
        wlasne << id;
    };
    przed = [&](int i) {
        if (i == 1 || i == 3)
            zapisz();
    };
    RecordingPresenter komunikaty;
    const TWynikImportu w = importuj();
    EXPECT_EQ(w.Zaksiegowanych, 4);
    przed = nullptr;
    dokument(14, 500.00);
    komunikaty.answer(IDNO);
    EXPECT_EQ(importuj().Zaksiegowanych, 1);
    zapisz();
    EXPECT_EQ(kolumna("select count(distinct ID) from RV_ZAPIS"), (QList<int>{8}));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS where NR_DOKUMENTU = 'W'"), (QList<int>{3}));
    EXPECT_EQ(wlasne.size(), 3);
}

// Another process books the same list at the same time, each on its own
// connection: every document is booked once, by one of them.
TEST_P(TradeBookingDbTest, TwoProcessesBookingTheSameListAtOnceBookEachDocumentOnce)
{
    if (GetParam() != qx::db::Engine::PostgreSQL)
        GTEST_SKIP() << "one SQLite session holds its database";
    constexpr int Dokumentow = 8;
    for (int i = 0; i < Dokumentow; ++i)
        dokument(10 + i, 100.00 + i);
    QProcess dziecko;
    dziecko.start(QStringLiteral(QX_EXCHANGE_BOOKING_CHILD), {testDatabase().profileText(), QStringLiteral("p0")});
    ASSERT_TRUE(dziecko.waitForStarted(10000));
    ASSERT_TRUE(dziecko.waitForReadyRead(120000)) << dziecko.readAllStandardError().toStdString();
    ASSERT_EQ(dziecko.readLine().trimmed(), QByteArray("w trakcie"));
    // Both go on from their first document together.
    przed = [&](int i) {
        if (i != 0)
            return;
        dziecko.write("dalej\n");
        dziecko.waitForBytesWritten(10000);
    };
    RecordingPresenter komunikaty({IDYES, IDYES});
    const TWynikImportu w = importuj();
    // The line may have come in while this side booked.
    while (!dziecko.canReadLine() && dziecko.waitForReadyRead(120000)) {
    }
    const QByteArray wynik = dziecko.readLine();
    ::kill(pid_t(dziecko.processId()), SIGKILL);
    dziecko.waitForFinished(10000);
    ASSERT_TRUE(wynik.startsWith("zaksiegowano ")) << wynik.toStdString() << dziecko.readAllStandardError().toStdString();
    EXPECT_EQ(w.Zaksiegowanych + wynik.trimmed().mid(13).toInt(), Dokumentow);
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{Dokumentow}));
    EXPECT_EQ(kolumna("select count(distinct NR_DOKUMENTU) from RV_ZAPIS"), (QList<int>{Dokumentow}));
    EXPECT_EQ(kolumna("select count(*) from dokument_handlowy where dok_zaksiegowany = 1"), (QList<int>{Dokumentow}));
}

TEST_P(TradeBookingDbTest, APeersContractorIsResolvedHereAndThePeerMarkedAfterEachCommit)
{
    auto peer = TestDatabase::create(GetParam(), 0);
    qx::db::Connection& p = peer->db().connection(qx::db::LogicalConnection::Edit);
    TabeleMagazynu([&p](const QString& sql) { p.exec(sql); });
    p.exec(QString::fromLatin1(TabelaKontrahentowMagazynu));
    p.exec(QStringLiteral("insert into kontrahent values (5, 'Zorza', 'Hurtownia Zorza', '00-950', 'Warszawa', "
                          "'Polna 1', '526-000-12-46')"));
    magazyn_ = &p;
    dokument(10, 100.00);
    dokument(11, 50.00);
    UaktualnijWidoki(p);
    // The program knows no contractor of that NIP yet.
    exec(QStringLiteral("delete from KONTRAHENT"));
    TConnection polaczenie;
    polaczenie.Attach(std::shared_ptr<qx::db::Database>(&peer->db(), [](qx::db::Database*) {}));
    TPolaczenieVerta& v = Verta();
    v.PolaczenieVerta = &polaczenie;
    v.InnaBazaVerta = true;
    v.BazaVerta = QStringLiteral("magazyn2");
    RecordingPresenter komunikaty;
    EXPECT_EQ(importuj().Zaksiegowanych, 2);
    const QList<int> nowy = kolumna("select ID_KONTRAHENTA from KONTRAHENT where ID_FIRMY = 12 and NAZWA = 'Zorza'");
    ASSERT_EQ(nowy.size(), 1);
    EXPECT_EQ(kolumna("select ID_KONTRAHENTA from RV_ZAPIS"), (QList<int>{nowy.first(), nowy.first()}));
    // Its record names the peer by what it is, not by the name typed.
    const QString tozsamosc = GetParam() == qx::db::Engine::SQLite
                                  ? QFileInfo(peer->profile().sqlitePath).canonicalFilePath()
                                  : peer->profile().database;
    EXPECT_EQ(dm->EditConnection.Physical()
                  .exec(QStringLiteral("select count(*) from RV_VERTA_ZAKSIEGOWANE where BAZA = ?"),
                        qx::db::Params(QVariantList{tozsamosc}))
                  .value(0)
                  .toInt(),
              2);
    QList<int> flagi;
    for (auto r = p.exec(QStringLiteral("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"));
         !r.eof(); r.next())
        flagi << r.value(0).toInt();
    EXPECT_EQ(flagi, (QList<int>{1, 1}));
    v.PolaczenieVerta = nullptr;
}

// With QX_SCREENSHOT_DIR set, the window's picture under that name.
void zdjecie(QWidget& w, const char* plik)
{
    SaveScreenshot(w, QString::fromLatin1(plik));
}

// The firm's configuration: every kind of document to the sales event.
void konfiguracjaFirmy(qx::db::Connection& c)
{
    exchange_ui::registerObjectTypes(ObjectTypeRegistry::instance());
    c.exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, OPIS, KOLUMNA, ODLICZENIE_VAT) "
                          "values (501, 'Sprzedaż towarów', 7, 0)"));
    TKonfiguracjaImportu pelna;
    for (const RodzajDokumentuVerta& r : RodzajeDokumentowVerta())
        pelna.Zdarzenie[size_t(r.Slot)] = 501;
    ZapiszUstawienia(c, 12, pelna);
}

TEST_P(TradeBookingDbTest, TheListsImportViewBooksItsDocumentsWithTheFirmsConfiguration)
{
    konfiguracjaFirmy(dm->EditConnection.Physical());
    dokument(10, 100.00);
    dokument(11, 200.00);
    gdyOtwarte<TFFormatka>([](TFFormatka* f) {
        zdjecie(*f, "konfiguracja_importu.png");
        f->reject();
    });
    EditRecord(*dm, 73, nullptr, &dm->EditCommand, true, QStringLiteral("12"), true);

    auto* okno = dynamic_cast<TFBrowserTree*>(OpenBrowser(63, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
    EXPECT_EQ(okno->DBGrid->Model()->rowCount(), 2);
    zdjecie(*okno, "dokumenty_handlowe.png");
    auto* widok = okno->findChild<QAbstractButton*>(QStringLiteral("BImportujWidok"));
    ASSERT_TRUE(widok);
    RecordingPresenter komunikaty;
    widok->click();
    EXPECT_EQ(komunikaty.messages().value(0).text, QStringLiteral("Liczba zaimportowanych dokumentów : 2 z 2"));
    EXPECT_EQ(kolumna("select KOLUMNA from RV_ZAPIS order by NR_DOKUMENTU"), (QList<int>{7, 7}));
    // The current document again: asked about, and left.
    komunikaty.clear();
    komunikaty.answer(IDNO);
    okno->DBGrid->LocateId(10);
    okno->findChild<QAbstractButton*>(QStringLiteral("BImportujJeden"))->click();
    EXPECT_EQ(komunikaty.messages().value(0).text,
              QStringLiteral("Ten dokument jest już zaksięgowany. Czy chcesz go zaimportować ponownie ?"));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{2}));
    okno->close();
    delete okno;
}

TEST_P(TradeBookingDbTest, ImportViewOfMarkedRowsAsksFirstAndImportDocumentTakesTheCurrentOne)
{
    konfiguracjaFirmy(dm->EditConnection.Physical());
    for (int i = 10; i <= 13; ++i)
        dokument(i, 100.00 * i);
    auto* okno = dynamic_cast<TFBrowserTree*>(OpenBrowser(63, 0, nullptr, 0));
    ASSERT_TRUE(okno);
    ASSERT_TRUE(QTest::qWaitFor([okno] { return okno->DBGrid->Active(); }, 5000));
    auto* widok = okno->findChild<QAbstractButton*>(QStringLiteral("BImportujWidok"));
    auto* jeden = okno->findChild<QAbstractButton*>(QStringLiteral("BImportujJeden"));
    ASSERT_TRUE(widok && jeden);
    EXPECT_TRUE(widok->isEnabled() && jeden->isEnabled());
    BrowseModel* m = okno->DBGrid->Model();
    m->SetMark(10, true);
    m->SetMark(12, true);
    const QString pytanie = QStringLiteral("Zaznaczono dokumentów :2\nCzy chcesz dokonać ich importu ?");
    {
        RecordingPresenter komunikaty({IDNO});
        widok->click();
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_EQ(komunikaty.messages()[0].text, pytanie);
        EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Pytanie"));
        EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{0}));
    }
    {
        RecordingPresenter komunikaty({IDYES});
        widok->click();
        ASSERT_EQ(komunikaty.messages().size(), 2);
        EXPECT_EQ(komunikaty.messages()[0].text, pytanie);
        EXPECT_EQ(komunikaty.messages()[1].text, QStringLiteral("Liczba zaimportowanych dokumentów : 2 z 2"));
        EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
                  (QList<int>{1, 0, 1, 0}));
    }
    // Marks or not, "&Importuj dokument" and a double-click book the current
    // document alone, without a question.
    m->SetMark(13, true);
    {
        RecordingPresenter komunikaty;
        ASSERT_TRUE(okno->DBGrid->LocateId(11));
        jeden->click();
        EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
        EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
                  (QList<int>{1, 1, 1, 0}));
        ASSERT_TRUE(okno->DBGrid->LocateId(13));
        const QModelIndex wiersz = okno->DBGrid->currentIndex();
        ASSERT_TRUE(wiersz.isValid());
        emit okno->DBGrid->doubleClicked(wiersz);
        EXPECT_TRUE(komunikaty.messages().isEmpty()) << komunikaty.messages().value(0).text.toStdString();
        EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
                  (QList<int>{1, 1, 1, 1}));
        EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{4}));
    }
    // An empty list: both imports off.
    exec(QStringLiteral("delete from dokument_handlowy"));
    okno->DBGrid->RefreshIt();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !widok->isEnabled(); }, 5000));
    EXPECT_FALSE(jeden->isEnabled());
    okno->close();
    delete okno;
}

TEST_P(TradeBookingDbTest, ADocumentWithBadDataIsLeftOutByNameAndTheRestAreBooked)
{
    for (int i = 10; i <= 14; ++i)
        dokument(i, 100.00 + i);
    exec(QStringLiteral("update dokument_handlowy set wartosc_netto = 'NaN' where id_dokumentu_handlowego = 11"));
    // Day -100000 of the warehouse is 1527-03-15.
    exec(QStringLiteral("update dokument_handlowy set data_wystawienia = -100000, data_sprzedazy = -100000 "
                        "where id_dokumentu_handlowego = 12"));
    exec(QStringLiteral("update dokument_handlowy set data_sprzedazy = NULL where id_dokumentu_handlowego = 13"));
    const QString bledy[] = {
        QStringLiteral("Dokument nr 'FV/12' nie został zaimportowany: data 1527-03-15 w polu data_wystawienia jest "
                       "wcześniejsza niż 1900-01-01."),
        // PostgreSQL's numeric NaN comes as the double it reads as.
        QStringLiteral("Dokument nr 'FV/11' nie został zaimportowany: kwota '%1' w polu wartosc_netto nie jest liczbą.")
            .arg(GetParam() == qx::db::Engine::SQLite ? QStringLiteral("NaN") : QStringLiteral("nan")),
        QStringLiteral("Dokument nr 'FV/13' nie został zaimportowany: brak daty w polu data_sprzedazy."),
    };
    RecordingPresenter komunikaty;
    const TWynikImportu w = importuj();
    EXPECT_EQ(w.Zaksiegowanych, 2);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Liczba zaimportowanych dokumentów : 2 z 5\n\n") + bledy[0]
                                                 + u'\n' + bledy[1] + u'\n' + bledy[2]);
    EXPECT_EQ(kolumna("select dok_zaksiegowany from dokument_handlowy order by id_dokumentu_handlowego"),
              (QList<int>{1, 0, 0, 0, 1}));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{2}));
    // The current document alone: its own message, nothing booked.
    komunikaty.clear();
    EXPECT_EQ(importuj(1, 12).Zaksiegowanych, 0);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, bledy[0]);
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga !"));
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{2}));
}

// The common choice first, then this program's own database chosen as
// another: the same documents, not booked again.
TEST_P(TradeBookingDbTest, TheOwnDatabaseChosenAsAnotherBooksNothingAgain)
{
    dokument(10, 100.00);
    dokument(11, 200.00);
    RecordingPresenter komunikaty;
    EXPECT_EQ(importuj().Zaksiegowanych, 2);
    const QString wlasna = GetParam() == qx::db::Engine::SQLite ? testDatabase().profile().sqlitePath
                                                                 : testDatabase().profile().database;
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        dm->ServerName = testDatabase().profile().serverName();
        dm->CredentialUserA = testDatabase().profile().user;
    }
    ASSERT_TRUE(Polacz(*dm, true, wlasna, true));
    ASSERT_TRUE(Verta().InnaBazaVerta);
    komunikaty.answer(IDYES);
    EXPECT_EQ(importuj().Zaksiegowanych, 0);
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{2}));
    EXPECT_EQ(kolumna("select count(*) from RV_VERTA_ZAKSIEGOWANE where BAZA = ''"), (QList<int>{2}));
}

// A warehouse file reached by its path, through "/./", a symbolic link and
// "a/..": one warehouse, each document booked once.
TEST_P(TradeBookingDbTest, AWarehouseFileReachedByAnotherPathBooksNothingAgain)
{
    if (GetParam() != qx::db::Engine::SQLite)
        GTEST_SKIP() << "a PostgreSQL database is reached by its name alone";
    auto peer = TestDatabase::create(GetParam(), 0);
    {
        qx::db::Connection& p = peer->db().connection(qx::db::LogicalConnection::Edit);
        TabeleMagazynu([&p](const QString& sql) { p.exec(sql); });
        p.exec(QString::fromLatin1(TabelaKontrahentowMagazynu));
        p.exec(QStringLiteral("insert into kontrahent values (5, 'Zorza', 'Hurtownia Zorza', '00-950', 'Warszawa', "
                              "'Polna 1', '526-000-12-46')"));
        magazyn_ = &p;
        dokument(10, 100.00);
        dokument(11, 50.00);
        UaktualnijWidoki(p);
        magazyn_ = nullptr;
    }
    const QString plik = peer->profile().sqlitePath;
    // The warehouse's file is held by one session at a time.
    peer->close();
    QTemporaryDir inne;
    const QString dowiazanie = inne.filePath(QStringLiteral("magazyn.qxdb"));
    ASSERT_TRUE(QFile::link(plik, dowiazanie));
    ASSERT_TRUE(QDir().mkpath(inne.filePath(QStringLiteral("a"))));
    const QFileInfo f(plik);
    RecordingPresenter komunikaty;
    for (const QString& droga : {plik, f.path() + QStringLiteral("/./") + f.fileName(), dowiazanie,
                                 inne.filePath(QStringLiteral("a/../magazyn.qxdb"))}) {
        Verta().PolaczenieVerta = nullptr;
        Verta().Wlasne.reset();
        ASSERT_TRUE(Polacz(*dm, true, droga, true)) << droga.toStdString();
        komunikaty.answer(IDYES);
        importuj();
    }
    EXPECT_EQ(kolumna("select count(*) from RV_ZAPIS"), (QList<int>{2}));
    EXPECT_EQ(kolumna("select count(distinct BAZA) from RV_VERTA_ZAKSIEGOWANE"), (QList<int>{1}));
    Verta().PolaczenieVerta = nullptr;
    Verta().Wlasne.reset();
}

INSTANTIATE_TEST_SUITE_P(Db, TradeBookingDbTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
