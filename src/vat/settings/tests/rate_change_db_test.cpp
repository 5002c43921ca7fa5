// SPDX-License-Identifier: GPL-3.0-or-later
// The change of the VAT rate in business events on each engine: copies
// with the new rate re-point exactly the references whose box is checked
// (a register id of the import settings equal to an event id stays), the
// change in place touches only the marked events, an empty rate is refused,
// and a failure midway leaves every event and reference as it was. The
// list's firm and rate conditions select through the list's own source.
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "framework/filters/declaration_conditions.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/tree_filter.h"
#include "platform/db/connection.h"
#include "support/program_database.h"
#include "vat/rates.h"
#include "vat/settings/rate_change.h"
#include "vat/settings/rate_conditions.h"
#include <memory>
#include <stdexcept>

namespace rate_change_db_test {

using qx::db::Params;
using L = QList<qlonglong>;

// Runs the rate change and the list's filter conditions against a real database, once for each
// engine. RateChange seeds events, a contractor and two settings rows and reads them back as plain
// lists, which the tests compare after calling ZmienStawkiVATWZdarzeniach. RateChangeConditions
// reuses that seed: it hangs a condition's values in a filter tree, selects a node and runs the
// SQL that WarunekDrzewa makes of it. The expected ids are written against the seed, so a change
// to a seeded row must be carried into them.
struct Zdarzenie {
    int id;
    int firma;
    const char* opis;
    // The bare number without the percent sign, the form in which the change stores a rate: "23 %"
    // is kept as "23".
    const char* stawka;
};

// Firm 1 and 2 served and active, 3 inactive, 4 not served here.
// Events 1, 2 of firm 1, 3 and 4 of firm 2; contractor 50 holds event 1.
class RateChange : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // The base comes first, because db() and edit() are used right below.
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        // The deleter does nothing: the database belongs to the fixture's base, so releasing the
        // module must not destroy it.
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        // Beta has a lower id than Alfa, so the order by name differs from the order by id and a
        // test can tell them apart.
        for (const auto& [id, nazwa, pelto, aktywna] :
             {std::tuple{1, "Beta", 1, 1}, std::tuple{2, "Alfa", 1, 1}, std::tuple{3, "Gamma", 1, 0},
              std::tuple{4, "Delta", 0, 1}})
            edit().exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, PELTO, RV_AKTYWNA) values (?, ?, ?, ?)"),
                        Params(QVariantList{id, QString::fromLatin1(nazwa), pelto, aktywna}));
        // The columns besides the rate get filled with values such as 7, 14 and 'K', so that a
        // copy which loses one of them differs in tresc. No test marks events 4 and 5, which shows
        // that unmarked events stay as they are.
        for (const Zdarzenie& z : {Zdarzenie{1, 1, "Sprzedaż", "22"}, Zdarzenie{2, 1, "Zakup", "22"},
                                   Zdarzenie{3, 2, "Usługa", "22"}, Zdarzenie{4, 2, "Towar", "8"},
                                   Zdarzenie{5, 2, "Paliwo", "23"}})
            edit().exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, ID_FIRMY, OPIS, UWAGI, KOLUMNA, "
                                       "STAWKA_VAT, KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN, "
                                       "TYP_VAT, ID_KONTRAHENTA, TYP_KONTRAHENTA) "
                                       "values (?, ?, ?, 'uwagi', 7, ?, 1, 2, 1, 1, 14, 4, 50, 'K')"),
                        Params(QVariantList{z.id, z.firma, QString::fromUtf8(z.opis), QString::fromLatin1(z.stawka)}));
        edit().exec(QStringLiteral("insert into KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, RV_ID_ZDARZENIA) "
                                   "values (50, 1, 'Odbiorca', 1)"));
        // The row's ID is the firm's id, by which ustawienia finds it. Events 1 and 2 each stand
        // in one booking column and one import column, so the effect of each check box can be told
        // from the other.
        edit().exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_RACHUNKI, ID_ZDARZENIA_REJESTR, "
                                   "VERTA_ID_ZDARZENIA_FV, VERTA_ID_ZDARZENIA_INNYZ, VERTA_REJESTR_SPRZEDAZY_PIERWOTNE, "
                                   "VERTA_REJESTR_ZAKUPU_KORYGUJACE) values (1, 1, 2, 1, 2, 1, 2)"));
        // Event 3 again stands in a booking and an import column, while event 4 is never marked
        // and its reference must stay 4 in each case.
        edit().exec(QStringLiteral("insert into RV_DANE_FIRMY (ID, ID_ZDARZENIA_DETAL, ID_ZDARZENIA_LISTA, "
                                   "VERTA_ID_ZDARZENIA_PR) values (2, 3, 4, 3)"));
    }
    void TearDown() override
    {
        // The module goes first, while the database it is attached to still exists.
        dm.reset();
        ProgramDatabaseTest::TearDown();
    }

    // Gives the first row only, or an empty list when nothing matches. Callers then read value(0),
    // which for an empty list is an invalid QVariant, so a lost event shows as an empty rate and
    // not as a crash.
    QVariantList wiersz(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, Params(p));
        QVariantList w;
        if (!r.eof())
            for (int i = 0; i < r.columnCount(); ++i)
                w << r.value(i);
        return w;
    }
    // Every column of an event but its id and rate.
    QVariantList tresc(qlonglong id)
    {
        return wiersz(QStringLiteral("select ID_FIRMY, OPIS, UWAGI, KOLUMNA, KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, "
                                     "NIE_ROZLICZAJ, TERMIN, TYP_VAT, ID_KONTRAHENTA, TYP_KONTRAHENTA "
                                     "from RV_ZDARZENIE_GOSPODARCZE where ID = ?"),
                      {id});
    }
    QString stawka(qlonglong id)
    {
        return wiersz(QStringLiteral("select STAWKA_VAT from RV_ZDARZENIE_GOSPODARCZE where ID = ?"), {id})
            .value(0)
            .toString();
    }
    int liczbaZdarzen() { return wiersz(QStringLiteral("select count(*) from RV_ZDARZENIE_GOSPODARCZE")).value(0).toInt(); }
    // The event columns of a firm's settings: booking, then import, then
    // the two import registers.
    QList<int> ustawienia(int firma)
    {
        // The order comes from the two column lists of the rate change itself. The position
        // constants below hold only as long as those lists keep their order.
        QStringList k = qx::vat::KolumnyZdarzenKsiegowania() + qx::vat::KolumnyZdarzenImportu();
        k << QStringLiteral("VERTA_REJESTR_SPRZEDAZY_PIERWOTNE") << QStringLiteral("VERTA_REJESTR_ZAKUPU_KORYGUJACE");
        // A null column becomes 0 through toInt, which matches the zeros that stan puts in the
        // positions it is not given.
        QList<int> w;
        for (const QVariant& v : wiersz(QStringLiteral("select ") + k.join(u',') + QStringLiteral(" from RV_DANE_FIRMY "
                                                                                               "where ID = ?"),
                                        {firma}))
            w << v.toInt();
        return w;
    }
    int kontrahent() { return wiersz(QStringLiteral("select RV_ID_ZDARZENIA from KONTRAHENT where ID_KONTRAHENTA = 50")).value(0).toInt(); }

    // Settings as a list of 24 values: 7 booking, 15 import, 2 registers.
    static QList<int> stan(std::initializer_list<std::pair<const int, int>> zmiany)
    {
        QList<int> w(24, 0);
        for (const auto& [i, v] : zmiany)
            w[i] = v;
        return w;
    }

    std::unique_ptr<qx::TDataM> dm;
};

// Positions in the settings list.
constexpr int Rachunki = 0, Lista = 1, Detal = 4, Rejestr = 6;
// Import positions are 7 plus the place in KolumnyZdarzenImportu: ImportFV = 9 is its third
// column, and ImportINNYZ = 21 the last of the 15.
constexpr int ImportPR = 7, ImportFV = 9, ImportINNYZ = 21, RejestrSprzedazy = 22, RejestrKorekt = 23;

TEST_P(RateChange, CopiesRepointExactlyTheCheckedReferences)
{
    // The two registers are fixed at 1 and 2 here, whatever is checked. If the copies of 1 and 2
    // were numbered 6 and 7, booking alone would give firma1(6, 7, 1, 2): new ids in the booking
    // columns, old ones in the import columns.
    const auto firma1 = [](int rach, int rej, int fv, int innyz) {
        return stan({{Rachunki, rach}, {Rejestr, rej}, {ImportFV, fv}, {ImportINNYZ, innyz},
                     {RejestrSprzedazy, 1}, {RejestrKorekt, 2}});
    };
    const auto firma2 = [](int detal, int pr) { return stan({{Detal, detal}, {Lista, 4}, {ImportPR, pr}}); };
    const struct {
        const char* nazwa;
        bool kontrahenci, ksiegowanie, import;
        // The event the contractor should hold afterwards; -1 stands for the copy of event 1,
        // whose id is known only after the call.
        int kontrahent;
        // With the copies of 1, 2 and 3 numbered k1, k2, k3.
        std::function<QList<int>(int, int, int)> ustawienia1, ustawienia2;
    } cases[] = {
        {"booking", false, true, false, 1, [&](int k1, int k2, int) { return firma1(k1, k2, 1, 2); },
         [&](int, int, int k3) { return firma2(k3, 3); }},
        {"contractors and import", true, false, true, -1, [&](int k1, int k2, int) { return firma1(1, 2, k1, k2); },
         [&](int, int, int k3) { return firma2(3, k3); }},
        {"nothing re-pointed", false, false, false, 1, [&](int, int, int) { return firma1(1, 2, 1, 2); },
         [&](int, int, int) { return firma2(3, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nazwa);
        // Each case works inside its own transaction and is rolled back at the end, so all of them
        // start from the seeded references and the same number of events.
        qx::db::Transaction t(edit());
        const int przed = liczbaZdarzen();
        qx::vat::ZmianaStawkiVAT z;
        z.Stawka = QStringLiteral("23 %");
        z.UtworzKopie = true;
        z.ZmienWKontrahentach = c.kontrahenci;
        z.ZmienParametryKsiegowania = c.ksiegowanie;
        z.ZmienParametryImportu = c.import;
        // Copies are expected in the order of the ids given, so kopie[i] belongs to event i + 1;
        // the checks below rely on it.
        const L kopie = qx::vat::ZmienStawkiVATWZdarzeniach(edit(), {1, 2, 3}, z);
        // Stops the test here on a wrong count, since the lines below index the list up to 2.
        ASSERT_EQ(kopie.size(), 3);
        EXPECT_EQ(liczbaZdarzen(), przed + 3);
        for (int i = 0; i < 3; ++i) {
            const qlonglong e = i + 1;
            // The seeded ids end at 5, so a greater one proves a new row.
            EXPECT_GT(kopie[i], 5);
            EXPECT_EQ(stawka(kopie[i]), QStringLiteral("23"));
            EXPECT_EQ(tresc(kopie[i]), tresc(e));   // same firm, contractor and the rest
            EXPECT_EQ(stawka(e), QStringLiteral("22"));
        }
        // The comparison of contents would also hold between two empty lists, so the firm is
        // checked by value as well.
        EXPECT_EQ(tresc(kopie[0]).value(0).toInt(), 1);
        EXPECT_EQ(tresc(kopie[2]).value(0).toInt(), 2);
        const int k1 = int(kopie[0]), k2 = int(kopie[1]), k3 = int(kopie[2]);
        EXPECT_EQ(kontrahent(), c.kontrahent < 0 ? k1 : c.kontrahent);
        EXPECT_EQ(ustawienia(1), c.ustawienia1(k1, k2, k3));
        EXPECT_EQ(ustawienia(2), c.ustawienia2(k1, k2, k3));
        t.rollback();
    }
}

TEST_P(RateChange, InPlaceSetsTheRateOfTheMarkedEventsOnly)
{
    qx::vat::ZmianaStawkiVAT z;
    // Spaces around and before the percent sign must go too: this text has to be stored as "8".
    z.Stawka = QStringLiteral("  8  %");
    z.ZmienWKontrahentach = true;       // no meaning without copies
    z.ZmienParametryKsiegowania = true;
    // Of the text only 1 and 3 may be taken as events; "x" is no number and 0 is no event id.
    // Without copies there are no new ids to return, hence the empty list.
    EXPECT_TRUE(qx::vat::ZmienStawkiVATWZdarzeniach(edit(), qx::vat::IdentyfikatoryZdarzen(QStringLiteral("1, 3,x,0")), z)
                    .isEmpty());
    EXPECT_EQ(liczbaZdarzen(), 5);
    const QStringList stawki = {stawka(1), stawka(2), stawka(3), stawka(4), stawka(5)};
    // Events 1 and 3 went from 22 to 8. Event 4 held 8 from the start, so its value says nothing
    // about the change, while 2 and 5 show that unmarked events were left alone.
    EXPECT_EQ(stawki, (QStringList{"8", "22", "8", "8", "23"}));
    EXPECT_EQ(kontrahent(), 1);
    EXPECT_EQ(ustawienia(1)[Rachunki], 1);
}

TEST_P(RateChange, AnEmptyRateIsRefusedBeforeAnythingIsWritten)
{
    // Each of these texts is empty once spaces and percent signs are taken away.
    for (const char* s : {"", " % ", "%%"}) {
        for (const bool kopie : {false, true}) {
            qx::vat::ZmianaStawkiVAT z;
            z.Stawka = QString::fromLatin1(s);
            z.UtworzKopie = kopie;
            EXPECT_THROW(qx::vat::ZmienStawkiVATWZdarzeniach(edit(), {1, 2}, z), qx::EMessOut) << s;
            // The count would reveal a copy written before the refusal, the rate below an update
            // in place.
            EXPECT_EQ(liczbaZdarzen(), 5);
            EXPECT_EQ(stawka(1), QStringLiteral("22"));
        }
    }
}

TEST_P(RateChange, AFailureMidwayLeavesEveryEventAsItWas)
{
    // No outer transaction is opened here, so the undoing must come from the call itself. The
    // second round also runs on what the first one left, and would fail if anything had stayed.
    for (const bool kopie : {false, true}) {
        SCOPED_TRACE(kopie ? "copies" : "in place");
        qx::vat::ZmianaStawkiVAT z;
        z.Stawka = QStringLiteral("5 %");
        z.UtworzKopie = kopie;
        z.ZmienWKontrahentach = true;
        z.ZmienParametryKsiegowania = true;
        z.ZmienParametryImportu = true;
        int wywolania = 0;
        // All three boxes are checked, so a reference already re-pointed before the failure would
        // show in the checks below.
        EXPECT_THROW(qx::vat::ZmienStawkiVATWZdarzeniach(edit(), {1, 2, 3}, z,
                                                         [&](int n) {
                                                             wywolania = n;
                                                             // Failing on the second of three events breaks off
                                                             // the work after it has begun and before it is
                                                             // complete.
                                                             if (n == 2)
                                                                 throw std::runtime_error("przerwane");
                                                         }),
                     std::runtime_error);
        // The last number reported is 2, so the third event was never reached.
        EXPECT_EQ(wywolania, 2);
        EXPECT_EQ(liczbaZdarzen(), 5);
        for (qlonglong e : {1, 2, 3})
            EXPECT_EQ(stawka(e), QStringLiteral("22"));
        EXPECT_EQ(kontrahent(), 1);
        EXPECT_EQ(ustawienia(1), stan({{Rachunki, 1}, {Rejestr, 2}, {ImportFV, 1}, {ImportINNYZ, 2},
                                       {RejestrSprzedazy, 1}, {RejestrKorekt, 2}}));
        EXPECT_EQ(ustawienia(2), stan({{Detal, 3}, {Lista, 4}, {ImportPR, 3}}));
        // The connection is usable after the failure.
        EXPECT_FALSE(edit().inTransaction());
    }
}

class RateChangeConditions : public RateChange {
protected:
    void SetUp() override
    {
        RateChange::SetUp();
        host = std::make_unique<qx::TFilterHost>();
        // The list type decides which SQL the firm condition writes, as the test with type 98
        // shows, so it is set before any condition is asked.
        host->TypObiektu = qx::vat::TypListyZmianyStawekVAT;
    }
    // The values offered under the condition's group node.
    qx::TFilterNode* grupa(qx::TFilterComponent& c)
    {
        // The nodes are held by the host's tree, so the pointers returned here must not be used
        // after host is gone.
        qx::TFilterNode* g = c.DodajWezelGrupy(host->DrzewoFiltrow.Wszystkie(), c.Nazwa, 0, 0);
        c.DodajWezlyWartosci(*host, g, 0);
        return g;
    }
    // Keeps the order of the tree, so comparing with a list checks the order of the values as
    // well.
    static QStringList podpisy(const qx::TFilterNode* g)
    {
        QStringList w;
        for (const auto& n : g->Children())
            w << n->Text;
        return w;
    }
    // The events the list shows with the node selected, by id.
    L wybrane(qx::TFilterNode* wezel)
    {
        // Leaves this node as the only one selected, so that several calls in one test do not add
        // up their conditions.
        host->DrzewoFiltrow.SelectOnly(wezel);
        const qx::SQLInfo w = qx::WarunekDrzewa(*host, QStringLiteral("RV_ZDARZENIE_GOSPODARCZE.ID"), {});
        L ids;
        // The joins must stand before the where clause. An empty Where means no restriction, and
        // the keyword is then left out, as it could not stand alone.
        auto r = edit().exec(qx::vat::ZrodloZdarzenDoZmianyVAT() + u' ' + w.Join
                             + (w.Where.isEmpty() ? QString() : QStringLiteral(" where ") + w.Where)
                             + QStringLiteral(" order by RV_ZDARZENIE_GOSPODARCZE.ID"),
                             w.Parametry);
        for (; !r.eof(); r.next())
            ids << r.value(0).toLongLong();
        return ids;
    }
    // The text must match exactly, inner spaces included: "8 %" would not find "8  %". Gives null
    // when no child has the text.
    static qx::TFilterNode* dziecko(const qx::TFilterNode* g, const QString& tekst)
    {
        for (const auto& n : g->Children())
            if (n->Text == tekst)
                return n.get();
        return nullptr;
    }
    std::unique_ptr<qx::TFilterHost> host;
};

TEST_P(RateChangeConditions, TheRateLabelFiltersTheStoredRate)
{
    auto& c = host->DodajKomponent<qx::vat::TFCStawkiVAT>();
    EXPECT_EQ(c.IdKomponentu, 125);
    qx::TFilterNode* g = grupa(c);
    // The expected labels come from the rate table itself, so a new selectable rate needs no
    // change here.
    QStringList oczekiwane;
    for (const auto& s : qx::vat::StawkiVAT.Stawki())
        if (s->DoWyboru)
            oczekiwane << s->Opis;
    EXPECT_EQ(podpisy(g), oczekiwane);
    // A list built from the same table would accept whatever the table marks as selectable, so
    // these labels are ruled out by name.
    for (const char* brak : {"?", "*", "0E "})
        EXPECT_FALSE(oczekiwane.contains(QString::fromLatin1(brak))) << brak;
    // The labels carry a percent sign and padding, the events bare numbers: "8  %" must find event
    // 4, which stores "8". The 5 % case checks a rate that no event has.
    const struct {
        const char* etykieta;
        L zdarzenia;
    } cases[] = {{"23 %", {5}}, {"22 %", {1, 2, 3}}, {"8  %", {4}}, {"5  %", {}}};
    for (const auto& k : cases) {
        qx::TFilterNode* n = dziecko(g, QString::fromLatin1(k.etykieta));
        // A missing label must end the test here, before a null node is selected.
        ASSERT_TRUE(n) << k.etykieta;
        EXPECT_EQ(wybrane(n), k.zdarzenia) << k.etykieta;
    }
    qx::SQLInfo nieznana;
    // No rate has this id. A null node is accepted, as the condition is written before the node is
    // looked at.
    c.WarunekSQL(nullptr, 9999, nieznana);
    EXPECT_EQ(nieznana.Where, QStringLiteral("1 = 0"));
}

TEST_P(RateChangeConditions, TheFirmConditionOffersServedActiveFirmsByName)
{
    auto& c = host->DodajKomponent<qx::TFCDFirmy>();
    EXPECT_EQ(c.IdKomponentu, 407);
    qx::TFilterNode* g = grupa(c);
    // Gamma is left out as inactive and Delta as not served.
    EXPECT_EQ(podpisy(g), (QStringList{"Alfa", "Beta"}));
    EXPECT_EQ(wybrane(dziecko(g, QStringLiteral("Beta"))), (L{1, 2}));
    EXPECT_EQ(wybrane(dziecko(g, QStringLiteral("Alfa"))), (L{3, 4, 5}));

    // Any other list names the owner columns of its rows.
    qx::TFilterHost inna;
    // A second host with another list type, so the same condition has to take its other branch.
    inna.TypObiektu = 98;
    auto& d = inna.DodajKomponent<qx::TFCDFirmy>();
    qx::SQLInfo w;
    d.WarunekSQL(nullptr, 2, w);
    EXPECT_EQ(w.Where, QStringLiteral("(UdzialowiecFirma = 1 and ID_Udzialowca = :w_1)"));
    // The value is bound by name, so the key must equal the name after the colon in the condition.
    EXPECT_EQ(w.Parametry, (QVariantMap{{QStringLiteral("w_1"), 2}}));
}

INSTANTIATE_TEST_SUITE_P(Db, RateChange, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
// A derived fixture is a suite of its own for GoogleTest; without this line its tests would get no
// engine to run on.
INSTANTIATE_TEST_SUITE_P(Db, RateChangeConditions, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace rate_change_db_test
