// SPDX-License-Identifier: GPL-3.0-or-later
// Event templates in the database: the form's statements write the
// fourteen columns, the list's source decodes them, the import copies an
// event into another firm once (also from two sessions at once) and the
// entries of chosen events are found by their bound descriptions.
#include "book/events/events.h"
#include "book/entry_form/entry_layout.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/program_database.h"
#include <QSet>
#include <atomic>
#include <chrono>
#include <thread>

namespace qx::book::events_db_test {
namespace {

using qx::test::engineName;
using qx::test::engines;

ZdarzenieGospodarcze zdarzenie(qlonglong id, int firma, const QString& opis, int kolumna, std::optional<int> typVat,
                               const QString& stawka)
{
    ZdarzenieGospodarcze z;
    z.Id = id;
    z.IdFirmy = firma;
    z.Opis = opis;
    z.Uwagi = QStringLiteral("uwagi ") + opis;
    z.Kolumna = kolumna;
    z.TypVAT = typVat;
    z.StawkaVAT = stawka;
    z.Korekta = 1;
    z.OdliczenieVAT = 2;
    z.NettoBrutto = 1;
    z.NieRozliczaj = false;
    z.Termin = 21;
    z.IdKontrahenta = 77;
    z.TypKontrahenta = QStringLiteral("P");
    return z;
}

class Events : public qx::test::ProgramDatabaseTest {
protected:
    void dodaj(qx::db::Connection& c, const ZdarzenieGospodarcze& z)
    {
        c.exec(DodanieZdarzenia(), ParametryZdarzenia(z));
    }
    void dodaj(const ZdarzenieGospodarcze& z) { dodaj(edit(), z); }
    int ileWFirmie(int firma)
    {
        return edit()
            .exec(QStringLiteral("select count(*) from RV_ZDARZENIE_GOSPODARCZE where ID_FIRMY = ?"),
                  qx::db::Params(QVariantList{firma}))
            .value(0)
            .toInt();
    }
    void zapis(int id, const QString& opisZdarzenia)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KOLUMNA, OPIS_ZDARZENIA) "
                                   "VALUES (?, 1, ?, 10, ?)"),
                    qx::db::Params(QVariantList{id, QDate(2013, 3, 15), opisZdarzenia}));
    }
};

TEST_P(Events, TheFormsStatementsWriteEveryColumnAndTheUpdateKeepsTheFirm)
{
    ZdarzenieGospodarcze z = zdarzenie(40, 3, QStringLiteral("Zakup paliwa"), 14, 4, QStringLiteral("23"));
    dodaj(z);
    auto r = WczytajZdarzenie(edit(), 40);
    ASSERT_TRUE(r);
    EXPECT_EQ(ParametryZdarzenia(*r), ParametryZdarzenia(z));

    ZdarzenieGospodarcze w = zdarzenie(40, 9, QStringLiteral("Zakup oleju"), 10, std::nullopt, QStringLiteral("8"));
    w.IdKontrahenta.reset();
    w.TypKontrahenta = QStringLiteral("K");
    w.Korekta = 0;
    w.NieRozliczaj = true;
    w.Termin = 0;
    edit().exec(ZmianaZdarzenia(), ParametryZdarzenia(w));
    r = WczytajZdarzenie(edit(), 40);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->IdFirmy, 3);
    EXPECT_EQ(r->Opis, QStringLiteral("Zakup oleju"));
    EXPECT_EQ(r->Kolumna, 10);
    EXPECT_FALSE(r->TypVAT.has_value());
    EXPECT_FALSE(r->IdKontrahenta.has_value());
    EXPECT_EQ(r->Korekta, 0);
    EXPECT_TRUE(r->NieRozliczaj);
    EXPECT_EQ(r->StawkaVAT, QStringLiteral("8"));
    EXPECT_FALSE(WczytajZdarzenie(edit(), 41));
}

TEST_P(Events, TheListDecodesItsColumnsAndShowsOnlyTheKindsColumns)
{
    dodaj(zdarzenie(1, 1, QStringLiteral("Sprzedaż"), 7, 1, QStringLiteral("23")));
    ZdarzenieGospodarcze bez = zdarzenie(2, 1, QStringLiteral("Bez VAT"), 14, 0, QStringLiteral("8"));
    bez.NettoBrutto = 0;
    dodaj(bez);
    dodaj(zdarzenie(3, 1, QStringLiteral("Ryczałt"), 0, 0, QStringLiteral("?")));
    dodaj(zdarzenie(4, 1, QStringLiteral("Najem"), 2, 4, QStringLiteral("ZW")));
    dodaj(zdarzenie(5, 2, QStringLiteral("Innej firmy"), 7, 1, QStringLiteral("23")));
    const auto lista = [this](int rodzaj) {
        QStringList w;
        auto q = edit().exec(ZrodloListyZdarzen() + QStringLiteral(" where ID_FIRMY = :firma")
                                 + FiltrKolumnListyZdarzen(rodzaj) + QStringLiteral(" order by OPIS"),
                             QVariantMap{{QStringLiteral("firma"), 1}});
        for (; !q.eof(); q.next()) {
            QStringList wiersz;
            for (int i = 1; i < 8; ++i)
                wiersz << q.value(i).toString();
            w << wiersz.join(u'|');
        }
        return w;
    };
    EXPECT_EQ(lista(EwidencjaKPiR),
              (QStringList{QStringLiteral("Bez VAT|14|uwagi Bez VAT|Brak||netto|"),
                           QStringLiteral("Sprzedaż|7|uwagi Sprzedaż|Sprzedaż krajowa|Bez odliczenia|brutto|23")}));
    EXPECT_EQ(lista(EwidencjaNajmu),
              (QStringList{QStringLiteral("Najem|2|uwagi Najem|Zakup krajowy|Bez odliczenia|brutto|ZW")}));
}

TEST_P(Events, ImportingThreeWithOneExistingCopiesTwoWithoutCounterpartyOrClassifications)
{
    dodaj(zdarzenie(1, 1, QStringLiteral("Zakup towarów"), 10, 4, QStringLiteral("23")));
    dodaj(zdarzenie(2, 1, QStringLiteral("Sprzedaż usług"), 7, 1, QStringLiteral("8")));
    dodaj(zdarzenie(3, 1, QStringLiteral("Media"), 14, std::nullopt, QStringLiteral("23")));
    edit().exec(QStringLiteral("insert into RV_KLASYFIKACJA_ZDARZENIA (ID, ID_KLASYFIKACJI) values (1, 5), (2, 6)"));
    // Equal to event 2 (remarks and payments may differ); a differing rate
    // or VAT type makes another event.
    ZdarzenieGospodarcze rowne = zdarzenie(10, 2, QStringLiteral("Sprzedaż usług"), 7, 1, QStringLiteral("8"));
    rowne.Uwagi = QStringLiteral("inne");
    rowne.Termin = 3;
    dodaj(rowne);
    dodaj(zdarzenie(11, 2, QStringLiteral("Zakup towarów"), 10, 4, QStringLiteral("8")));
    dodaj(zdarzenie(12, 2, QStringLiteral("Media"), 14, 4, QStringLiteral("23")));

    QList<qlonglong> nowe;
    for (qlonglong id : {1, 2, 3})
        if (const auto n = ImportujZdarzenie(edit(), QStringLiteral("qx"), id, 2))
            nowe << *n;
    ASSERT_EQ(nowe.size(), 2);
    EXPECT_EQ(KomunikatImportuZdarzen(3, int(nowe.size())),
              QStringLiteral("Liczba zdarzeń zaimportowanych : 2\n"
                             "Reszta nie została zaimportowana, bo już istnieją w tej firmie"));
    EXPECT_EQ(ileWFirmie(2), 5);
    for (int i = 0; i < 2; ++i) {
        const auto kopia = WczytajZdarzenie(edit(), nowe[i]);
        const auto zrodlo = WczytajZdarzenie(edit(), i == 0 ? 1 : 3);
        ASSERT_TRUE(kopia && zrodlo);
        EXPECT_GT(kopia->Id, 12);
        EXPECT_EQ(kopia->IdFirmy, 2);
        EXPECT_FALSE(kopia->IdKontrahenta.has_value());
        ZdarzenieGospodarcze oczekiwana = *zrodlo;
        oczekiwana.Id = kopia->Id;
        oczekiwana.IdFirmy = 2;
        oczekiwana.IdKontrahenta.reset();
        oczekiwana.TypKontrahenta = kopia->TypKontrahenta;
        EXPECT_TRUE(kopia->TypKontrahenta.isEmpty());
        EXPECT_EQ(ParametryZdarzenia(*kopia), ParametryZdarzenia(oczekiwana));
    }
    EXPECT_NE(nowe[0], nowe[1]);
    EXPECT_EQ(edit()
                  .exec(QStringLiteral("select count(*) from RV_KLASYFIKACJA_ZDARZENIA where ID in (?, ?)"),
                        qx::db::Params(QVariantList{nowe[0], nowe[1]}))
                  .value(0)
                  .toInt(),
              0);

    // Again: everything exists now, also the event without a VAT type.
    for (qlonglong id : {1, 2, 3})
        EXPECT_FALSE(ImportujZdarzenie(edit(), QStringLiteral("qx"), id, 2)) << id;
    EXPECT_EQ(ileWFirmie(2), 5);
    EXPECT_FALSE(ImportujZdarzenie(edit(), QStringLiteral("qx"), 99, 2));   // no such event
}

TEST_P(Events, TheImportTakesNumbersOnly)
{
    dodaj(zdarzenie(1, 1, QStringLiteral("Zakup"), 10, 4, QStringLiteral("23")));
    for (const char* sql : {"exec RV_ResolveImportZdarzenie 'qx', '1 or 1=1', 2",
                            "exec RV_ResolveImportZdarzenie 'qx', 1, 'x'"}) {
        EXPECT_THROW(edit().exec(QString::fromLatin1(sql)), qx::db::DbError) << sql;
    }
    EXPECT_EQ(ileWFirmie(2), 0);
}

// Two sessions import one event into one firm at once: the second waits
// for the first and finds its copy.
TEST_P(Events, TwoSessionsImportingOneEventLeaveOneCopy)
{
    dodaj(zdarzenie(1, 1, QStringLiteral("Zakup"), 10, 4, QStringLiteral("23")));
    auto a = testDatabase().openSession();
    auto b = testDatabase().openSession();
    auto& ca = a->connection(qx::db::LogicalConnection::Edit);
    auto& cb = b->connection(qx::db::LogicalConnection::Edit);
    std::optional<qlonglong> pierwszy, drugi;
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        qx::db::Transaction ta(ca);
        pierwszy = ImportujZdarzenie(ca, QStringLiteral("qx"), 1, 2);
        std::atomic<bool> gotowe{false};
        std::thread t([&] {
            drugi = ImportujZdarzenie(cb, QStringLiteral("qx"), 1, 2);
            gotowe = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_FALSE(gotowe.load()) << "the second import waits for the first";
        ta.commit();
        t.join();
    } else {
        // One writer: the sessions follow each other.
        pierwszy = ImportujZdarzenie(ca, QStringLiteral("qx"), 1, 2);
        drugi = ImportujZdarzenie(cb, QStringLiteral("qx"), 1, 2);
    }
    EXPECT_TRUE(pierwszy.has_value());
    EXPECT_FALSE(drugi.has_value());
    EXPECT_EQ(ileWFirmie(2), 1);
}

TEST_P(Events, EntriesOfTheEventsAreFoundByTheirBoundDescriptions)
{
    dodaj(zdarzenie(1, 1, QStringLiteral("Usługa 'premium'"), 10, 4, QStringLiteral("23")));
    dodaj(zdarzenie(2, 1, QStringLiteral("Media"), 14, 4, QStringLiteral("23")));
    dodaj(zdarzenie(3, 1, QStringLiteral("x') or ('1'='1"), 14, 4, QStringLiteral("23")));
    edit().exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, KOLUMNA) values (4, 1, 14)"));
    zapis(100, QStringLiteral("Usługa 'premium'"));
    zapis(101, QStringLiteral("Media"));
    zapis(102, QStringLiteral("Usługa 'premium'"));
    zapis(103, QStringLiteral("Inne"));
    zapis(104, QStringLiteral("x"));
    const auto znalezione = [this](const QList<qlonglong>& id) {
        QList<qlonglong> w;
        const auto z = ZapytanieZapisowZdarzen(edit(), id);
        if (!z)
            return w;
        for (auto r = edit().exec(z->Sql, z->Parametry); !r.eof(); r.next())
            w << r.value(0).toLongLong();
        return w;
    };
    EXPECT_EQ(znalezione({1}), (QList<qlonglong>{100, 102}));
    EXPECT_EQ(znalezione({1, 2}), (QList<qlonglong>{100, 101, 102}));
    EXPECT_TRUE(znalezione({3}).isEmpty());
    EXPECT_FALSE(ZapytanieZapisowZdarzen(edit(), {4}));
    EXPECT_FALSE(ZapytanieZapisowZdarzen(edit(), {}));
}

INSTANTIATE_TEST_SUITE_P(Db, Events, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::book::events_db_test
