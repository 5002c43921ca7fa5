// SPDX-License-Identifier: GPL-3.0-or-later
// Linked documents on both engines: which rows the record's list and the
// firm's or owner's list select, the record-kind condition, the jump's
// query, and what a record form's save or cancel does with the documents
// attached while the record was being added.
#include "book_browse/linked_documents/linked_documents.h"
#include "core/data/command.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/sql_info.h"
#include "framework/forms/record_edit.h"
#include "platform/db/connection.h"
#include "rights_fixture.h"
#include <QDate>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace qx::book_browse::linked_documents_test {
namespace {

class LinkedDocuments : public qx::test::RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(7, {1});
        login(7);
    }
    // One document; the key is given so the cases can name the rows.
    void dokument(int id, int tabela, int zapis, int wlasciciel, int czyFirma)
    {
        exec(QStringLiteral("insert into RV_DOKUMENT_POWIAZANY (ID, IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, "
                            "Sciezka, Opis) values (?, ?, ?, ?, ?, ?, 'opis')"),
             {id, tabela, zapis, wlasciciel, czyFirma, QStringLiteral("/tmp/d%1.pdf").arg(id)});
    }
    QList<int> wybrane(const WarunekListy& w)
    {
        QList<int> id;
        qx::db::Result r = dm->BrowseConnection.Execute(
            QStringLiteral("select ID from RV_DOKUMENT_POWIAZANY where ") + w.Filtr + QStringLiteral(" order by ID"),
            qx::db::Params(w.Parametry));
        for (; !r.eof(); r.next())
            id << r.value(0).toInt();
        return id;
    }
    // Firm 5's documents, one owner 5's (the same number).
    void przyklad()
    {
        dokument(1, 3, 5, 5, 1);    // the firm card's own
        dokument(2, 3, 6, 5, 1);    // another firm record of the kind
        dokument(3, 8, 5, 5, 1);    // another kind, the same identifier
        dokument(4, 3, -7, 5, 1);   // attached by this user while adding
        dokument(5, 3, -8, 5, 1);   // by another user while adding
        dokument(6, 3, 5, 5, 0);    // owner 5's
        dokument(7, 0, 0, 5, 1);    // attached to no record
    }
};

TEST_P(LinkedDocuments, TheRecordsListTakesItsOwnerItsRecordAndTheUsersPendingDocuments)
{
    przyklad();
    struct Przypadek {
        int wlasciciel;
        bool czyFirma;
        int zapis;
        int rodzaj;
        QList<int> oczekiwane;
    };
    for (const Przypadek& p : {Przypadek{5, true, 5, 3, {1, 4}},           // the firm card's list
                               Przypadek{5, true, -1, 3, {4}},             // a firm being added
                               Przypadek{5, true, 0, 3, {1, 2, 3, 4, 5, 7}}, // no record: the firm's all
                               Przypadek{5, false, 0, 0, {6}},             // the owner's
                               Przypadek{6, true, 5, 3, {}}}) {
        SCOPED_TRACE(testing::Message() << p.wlasciciel << ' ' << p.czyFirma << ' ' << p.zapis);
        EXPECT_EQ(wybrane(WarunekDokumentowZapisu(p.wlasciciel, p.czyFirma, p.zapis, p.rodzaj, AktualnyUzytkownik.Id)),
                  p.oczekiwane);
    }
}

TEST_P(LinkedDocuments, TheListWindowTakesTheFirmOrTheOwnerAndTheKindCondition)
{
    przyklad();
    EXPECT_EQ(wybrane(WarunekDokumentowPowiazanych(5, true, 0, 0)), (QList<int>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(wybrane(WarunekDokumentowPowiazanych(5, false, 0, 0)), (QList<int>{6}));
    EXPECT_EQ(wybrane(WarunekDokumentowPowiazanych(5, true, 5, 3)), (QList<int>{1}));

    // The list's own text with its join runs on the engine.
    qx::db::Result r = dm->BrowseConnection.Execute(
        ZrodloDokumentowPowiazanych() + u' ' + ZlaczenieDokumentowPowiazanych() + QStringLiteral(" where ")
            + WarunekDokumentowPowiazanych(5, true, 0, 0).Filtr + QStringLiteral(" order by RV_DOKUMENT_POWIAZANY.ID"),
        qx::db::Params(WarunekDokumentowPowiazanych(5, true, 0, 0).Parametry));
    QStringList tabele;
    for (; !r.eof(); r.next())
        tabele << r.value(9).toString();
    EXPECT_EQ(tabele, (QStringList{QStringLiteral("Firma"), QStringLiteral("Firma"), QStringLiteral("Zapis w księdze"),
                                   QStringLiteral("Firma"), QStringLiteral("Firma"), QString()}));

    // "Rodzaj dokumentu": the kinds with a table, by name, never 1 or a kind
    // without a table (83).
    TFilterHost filtry;
    TFCRodzajDokumentu rodzaj(&filtry);
    EXPECT_EQ(rodzaj.Nazwa, QStringLiteral("Rodzaj dokumentu"));
    EXPECT_EQ(rodzaj.IdKomponentu, 121);
    EXPECT_EQ(rodzaj.Rodzaj, WarunekLista);
    QList<int> kody;
    QStringList nazwy;
    for (const auto& w : rodzaj.Wartosci) {
        kody << w.Kod;
        nazwy << w.Tekst;
    }
    EXPECT_TRUE(kody.contains(3));
    EXPECT_TRUE(kody.contains(8));
    EXPECT_FALSE(kody.contains(1));
    EXPECT_FALSE(kody.contains(83));
    EXPECT_EQ(nazwy.size(), int(scalar(QStringLiteral("select count(*) from RV_FORMS_BROWS where Tabela is not null "
                                                        "and ID > 1")).toInt()));
    SQLInfo info;
    rodzaj.WarunekSQL(nullptr, 8, info);
    EXPECT_EQ(info.Where, QStringLiteral("IDTabeli = 8"));
    EXPECT_EQ(wybrane({WarunekDokumentowPowiazanych(5, true, 0, 0).Filtr + QStringLiteral(" and ") + info.Where,
                       WarunekDokumentowPowiazanych(5, true, 0, 0).Parametry}),
              (QList<int>{3}));
}

TEST_P(LinkedDocuments, TheJumpAsksTheKindsTableByItsKeyWithTheIdentifierBound)
{
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY) values (41, 5)"));
    const auto z = ZapytanieRekorduDokumentu(dm->BrowseConnection.Physical(), 9, 41);
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->Sql, QStringLiteral("select id from RV_remanent where id = :id"));
    qx::db::Result r = dm->BrowseConnection.Execute(z->Sql, z->Parametry);
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(r.value(0).toInt(), 41);
    const auto usuniety = ZapytanieRekorduDokumentu(dm->BrowseConnection.Physical(), 9, 42);
    ASSERT_TRUE(usuniety.has_value());
    EXPECT_TRUE(dm->BrowseConnection.Execute(usuniety->Sql, usuniety->Parametry).eof());

    // No table, no catalogue row, or a name that is no plain identifier:
    // nothing to ask.
    exec(QStringLiteral("insert into RV_FORMS_BROWS (ID, Opis, Tabela, KolumnaID) "
                        "values (9901, 'zly', 'RV_REMANENT; delete from FIRMA', 'id')"));
    exec(QStringLiteral("insert into RV_FORMS_BROWS (ID, Opis, Tabela, KolumnaID) values (9902, 'zly', 'RV_REMANENT', 'id--')"));
    for (int rodzaj : {83, 9900, 9901, 9902})
        EXPECT_FALSE(ZapytanieRekorduDokumentu(dm->BrowseConnection.Physical(), rodzaj, 41).has_value()) << rodzaj;
}

TEST_P(LinkedDocuments, TheWorkingContextNamesTheOwner)
{
    const WlascicielDokumentow domyslny{0, false};
    EXPECT_EQ(WlascicielWgKontekstu(qx::KontekstFirmy, 5, 9, domyslny).Id, 5);
    EXPECT_TRUE(WlascicielWgKontekstu(qx::KontekstFirmy, 5, 9, domyslny).CzyFirma);
    EXPECT_EQ(WlascicielWgKontekstu(qx::KontekstUdzialowca, 5, 9, domyslny).Id, 9);
    EXPECT_FALSE(WlascicielWgKontekstu(qx::KontekstUdzialowca, 5, 9, {0, true}).CzyFirma);
    EXPECT_EQ(WlascicielWgKontekstu(qx::KontekstProgramu, 5, 9, domyslny).Id, 0);
    EXPECT_FALSE(WlascicielWgKontekstu(qx::KontekstProgramu, 5, 9, domyslny).CzyFirma);
}

// An inventory form without a screen: it saves the inventory's row, with
// its number and date, and shows the linked-documents button.
class FormularzRemanentu final : public RecordEdit {
public:
    FormularzRemanentu()
    {
        RodzajDokumentu = 9;
        InsertCommand = QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, NUMER, DATA) values (:ID, 5, :NUMER, :DATA)");
    }
    std::deque<int> odpowiedzi;

protected:
    void PrepareForm(bool) override { UstawIdObiektu(41); }
    void ApplyChanges(TCommand& p) override
    {
        p.ParamByName(QStringLiteral("ID")).Value = 41;
        p.ParamByName(QStringLiteral("NUMER")).Value = QStringLiteral("R/1/2026");
        p.ParamByName(QStringLiteral("DATA")).Value = QDate(2026, 1, 31);
    }
    int PokazModalnie() override
    {
        const int r = odpowiedzi.front();
        odpowiedzi.pop_front();
        return r;
    }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    bool DokumentyPowiazaneWidoczne() const override { return true; }
};

class PendingDocuments : public LinkedDocuments {
protected:
    void SetUp() override
    {
        LinkedDocuments::SetUp();
        dokument(1, 9, -7, 5, 1);   // attached while the inventory is added
        dokument(2, 9, -8, 5, 1);   // another user's add
        dokument(3, 8, -7, 5, 1);   // this user's add of a book entry
    }
    QString wiersze()
    {
        QStringList w;
        qx::db::Result r = dm->BrowseConnection.Execute(QStringLiteral(
            "select ID, IDZapisu, CechaDokumentu, DataWprowadzenia from RV_DOKUMENT_POWIAZANY order by ID"));
        for (; !r.eof(); r.next())
            w << QStringLiteral("%1:%2:%3:%4")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toInt())
                     .arg(r.value(2).toString(), r.value(3).toDate().toString(Qt::ISODate));
        return w.join(u' ');
    }
    QString wykonaj(int odpowiedz)
    {
        FormularzRemanentu f;
        f.odpowiedzi = {odpowiedz};
        int kontekst = -1, nawigacja = 0;
        return f.Execute(TrybDodawania, nullptr, &dm->EditCommand, false, kontekst, nawigacja);
    }
};

TEST_P(PendingDocuments, TheSaveHandsThemTheRecordsIdentifierNumberAndDate)
{
    EXPECT_EQ(wykonaj(mrOk), QStringLiteral("41"));
    EXPECT_EQ(wiersze(), QStringLiteral("1:41:R/1/2026:2026-01-31 2:-8:: 3:-7::"));
}

TEST_P(PendingDocuments, ACancelledAddWithoutATransactionLeavesNoneOfThem)
{
    EXPECT_EQ(wykonaj(mrCancel), QString());
    EXPECT_EQ(wiersze(), QStringLiteral("2:-8:: 3:-7::"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RV_REMANENT")).toInt(), 0);
}

TEST_P(PendingDocuments, ACancelledAddInsideTheOpenersTransactionIsUndoneByItsRollback)
{
    // The opener's transaction: the form leaves the rows to it, and its
    // rollback takes the one attached inside it.
    auto& c = dm->EditConnection.Physical();
    c.begin();
    c.exec(QStringLiteral("insert into RV_DOKUMENT_POWIAZANY (ID, IDTabeli, IDZapisu, IDFirmyUdzialowca, CzyFirma, "
                          "Sciezka) values (4, 9, -7, 5, 1, '/tmp/d4.pdf')"));
    EXPECT_EQ(wykonaj(mrCancel), QString());
    EXPECT_EQ(c.exec(QStringLiteral("select count(*) from RV_DOKUMENT_POWIAZANY where IDZapisu = -7 and IDTabeli = 9"))
                  .value(0)
                  .toInt(),
              2);
    c.rollback();
    EXPECT_EQ(wiersze(), QStringLiteral("1:-7:: 2:-8:: 3:-7::"));
}

INSTANTIATE_TEST_SUITE_P(Db, LinkedDocuments, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);
INSTANTIATE_TEST_SUITE_P(Db, PendingDocuments, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book_browse::linked_documents_test
