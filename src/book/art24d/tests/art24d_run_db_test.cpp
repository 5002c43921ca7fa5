// SPDX-License-Identifier: GPL-3.0-or-later
// The monthly run on both engines: nothing due, the missed month, the
// documents it opens (one, none, split between costs and revenue), the
// earlier consequence entries it deletes with their documents, and an
// error that takes the deletion back; the confirmations before deletions.
#include "art24d_fixture.h"
#include "book/art24d/art24d_run.h"
#include "core/common/formatter.h"
#include "core/data/program_procedures.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/record_services.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "support/object_types_kept.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "vehicles/internal_documents.h"
#include <optional>
#include <QCoreApplication>
#include <QObject>

namespace qx::test::art24d {
namespace {

using qx::book::Pozycja24d;

// What one internal-document form was opened with.
struct Otwarcie {
    int zrodlo = 0;
    QString opis;
    bool opisPozycji = false;
    bool zaksieguj = false;
    QDate data;
    QList<QPair<QString, Currency>> pozycje;
};

// The internal-document form as the runner of type 23 opens it: it takes
// the context with the document service and saves (or cancels) as told.
class InternalDocumentDouble : public QObject, public RecordEdit {
public:
    static inline QList<Otwarcie> otwarcia;
    static inline int odpowiedz = mrOk;
    explicit InternalDocumentDouble(qx::db::Connection& c) : c_(c) { InsertCommand = QStringLiteral("select 1"); }

protected:
    void PrepareForm(bool flaga) override
    {
        Otwarcie o;
        o.zrodlo = KontekstNowegoDW.IdZrodla;
        o.opis = KontekstNowegoDW.Opis1;
        o.opisPozycji = KontekstNowegoDW.OpisPozycji;
        o.zaksieguj = KontekstNowegoDW.Zaksieguj;
        o.data = qx::vehicles::DataZParametru24d(
            TListaParametrow::Pobierz(QStringLiteral("Data24dPDOF"), LicznikFormatek + 1));
        for (const TPozycjeOpis& p : KontekstNowegoDW.MyCreator.ListaOpisow)
            o.pozycje << qMakePair(p.Opis, p.Kwota);
        otwarcia << o;
        id_ = NoweRekordy.IdDowoduWewnetrznego;
        UstawIdObiektu(id_);
        if (flaga)
            qx::vehicles::ZapiszPozycjeZKontekstu(c_, id_, KontekstNowegoDW);
        naglowek_ = {id_, QStringLiteral("KK/%1").arg(id_), o.data, o.zrodlo, 0, 2, o.opis};
    }
    void ApplyChanges(TCommand&) override { WykonajPolecenie = false; }
    void PoZapisie() override
    {
        qx::vehicles::ZapiszNaglowekDowodu(c_, naglowek_);
        // As the posting to the book marks it.
        c_.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET ZAKSIEGOWANY = 1 WHERE ID = ?"),
                qx::db::Params(QVariantList{id_}));
    }
    int PokazModalnie() override
    {
        if (odpowiedz != mrOk)
            qx::vehicles::UsunDowod(c_, id_);
        return odpowiedz;
    }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    void Zwolnij() override { deleteLater(); }

private:
    qx::db::Connection& c_;
    int id_ = 0;
    qx::vehicles::NaglowekDowodu naglowek_;
};

class Art24dRunTest : public Art24dDbTest {
protected:
    void SetUp() override
    {
        Art24dDbTest::SetUp();
        InternalDocumentDouble::otwarcia.clear();
        InternalDocumentDouble::odpowiedz = mrOk;
        typy_.emplace();
        auto& r = ObjectTypeRegistry::instance();
        r.clear();
        registerDispatchRunners(r);
        qx::db::Connection* c = &edit();
        r.registerEditForm(23, [c](QObject*) -> QObject* { return new InternalDocumentDouble(*c); });
        qx::db::ProcedureRegistry::instance().add(QStringLiteral("QX_TEST_PIT5Blad"),
                                                  [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
                                                      throw qx::db::DbError(qx::db::ErrorKind::Other,
                                                                            QStringLiteral("awaria"));
                                                  });
    }
    std::optional<qx::test::ZachowaneTypyObiektow> typy_;
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        typy_.reset();
        qx::book::WykonajOperacje24dWMiesiacu = nullptr;
        KontekstNowegoDW.Wyczysc();
        Art24dDbTest::TearDown();
    }
    void uruchom(const QDate& dzien) { qx::book::WykonajWyksiegowania24d(&dm->EditCommand, dzien); }
    int dokumentow() { return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY")).toInt(); }
    // The documents the run saved as "source: description = amount".
    QStringList dokumenty()
    {
        QStringList d;
        auto r = edit().exec(QStringLiteral("SELECT ID_ZRODLA, OPIS1, KWOTA FROM RV_DOWOD_WEWNETRZNY "
                                            "WHERE OPIS1 IS NOT NULL ORDER BY ID"));
        for (; !r.eof(); r.next())
            d << QStringLiteral("%1: %2 = %3")
                     .arg(r.value(0).toInt())
                     .arg(r.value(1).toString())
                     .arg(Currency::fromRaw(r.value(2).toLongLong()).toDouble(), 0, 'f', 2);
        return d;
    }
    // Entries A (written off in February, paid in March) and B (due in
    // March): March's write-back and write-off of 1000.00 each.
    void marzec()
    {
        koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1000.00", "1000.00"});
        korekta(10, {2013, 2, 28}, {{1, "-1000.00"}});
        zaplata(1, {2013, 3, 15}, "1000.00");
        koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    }
    // An entry of March whose costs (paid at once) are K.
    void kosztyMarca(const char* k)
    {
        koszt({3, {2013, 3, 5}, {2013, 3, 5}, k, k});
        zaplata(3, {2013, 3, 5}, k);
    }
};

TEST_P(Art24dRunTest, NothingDueOnlySaysSo)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    RecordingPresenter komunikaty;
    uruchom({2013, 1, 31});
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Brak dokumentów do wyksięgowania"));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
    EXPECT_TRUE(InternalDocumentDouble::otwarcia.isEmpty());
    EXPECT_EQ(dokumentow(), 0);
}

TEST_P(Art24dRunTest, MissedMonthOffersToGoBackAndStops)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    QList<QDate> cofniete;
    qx::book::WykonajOperacje24dWMiesiacu = [&](const QDate& m) { cofniete << m; };
    {
        RecordingPresenter komunikaty({IDNO});
        uruchom({2013, 3, 31});
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(
            QStringLiteral("Wykryto brak operacji związanych z  art 24d PDOF w poprzednim okresie.\n\nNależy zmienić "
                           "miesiąc na  luty 2013 i dokonać")));
        EXPECT_TRUE(komunikaty.messages()[0].text.endsWith(QStringLiteral("Czy cofnąć miesiąc aktualny na luty 2013 teraz ?")));
        EXPECT_TRUE(cofniete.isEmpty());
    }
    RecordingPresenter komunikaty({IDYES});
    uruchom({2013, 3, 31});
    EXPECT_EQ(cofniete, QList<QDate>{QDate(2013, 2, 28)});
    EXPECT_EQ(dokumentow(), 0);
    // In February itself nothing is asked.
    RecordingPresenter luty;
    uruchom({2013, 2, 28});
    EXPECT_EQ(InternalDocumentDouble::otwarcia.size(), 1);
}

TEST_P(Art24dRunTest, ItemsSummingToZeroOpenTheCostsDocument)
{
    marzec();
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    ASSERT_EQ(InternalDocumentDouble::otwarcia.size(), 1);
    const Otwarcie& o = InternalDocumentDouble::otwarcia[0];
    EXPECT_EQ(o.opis, QStringLiteral("Zaksięgowanie w kosztach na podst  art 24d PDOF  za miesiąc marzec 2013"));
    EXPECT_EQ(o.zrodlo, 10);
    EXPECT_TRUE(o.opisPozycji);
    EXPECT_TRUE(o.zaksieguj);
    EXPECT_EQ(o.data, QDate(2013, 3, 31));
    EXPECT_EQ(o.pozycje, (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/1"), zl("1000.00")},
                                                        {QStringLiteral("dok: FV/2"), -zl("1000.00")}}));
    // The saved document holds the items; the month is settled.
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: ") + o.opis + QStringLiteral(" = 0.00")});
    EXPECT_TRUE(doWyksiegowania({2013, 3, 31}).isEmpty());
    EXPECT_TRUE(KontekstNowegoDW.MyCreator.ListaOpisow.isEmpty());
}

TEST_P(Art24dRunTest, WriteOffsEqualToTheCostsStayInTheCosts)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("1000.00");
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                      "marzec 2013 = -1000.00")});
}

TEST_P(Art24dRunTest, WriteOffsAboveTheCostsGoPartlyToRevenue)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("600.00");
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, QStringLiteral("Ponieważ kwota do wyksięgowania (") + FormatujKwote(-zl("1000.00"))
                                                 + QStringLiteral(") przewyższa kwotę kosztów (") + FormatujKwote(zl("600.00"))
                                                 + QStringLiteral(") nadwyżka zostanie zaksięgowana jako przychód"));
    EXPECT_EQ(dokumenty(), (QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                       "marzec 2013 = -600.00"),
                                        QStringLiteral("11: Zaksięgowanie w przychody na podst art 24d PDOF  za miesiąc "
                                                       "marzec 2013 = 400.00")}));
    ASSERT_EQ(InternalDocumentDouble::otwarcia.size(), 2);
    EXPECT_EQ(InternalDocumentDouble::otwarcia[1].pozycje,
              (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), zl("400.00")}}));
    // Both sides booked: nothing is due any more.
    EXPECT_TRUE(doWyksiegowania({2013, 3, 31}).isEmpty());
}

TEST_P(Art24dRunTest, RowsOfZeroOpenNoDocument)
{
    qx::book::UtworzDowodWyksiegowania({{1, QStringLiteral("A"), Currency()}, {2, QStringLiteral("B"), Currency()}}, true,
                                       &dm->EditCommand, QDate(2013, 3, 31));
    EXPECT_TRUE(InternalDocumentDouble::otwarcia.isEmpty());
    EXPECT_EQ(dokumentow(), 0);
}

TEST_P(Art24dRunTest, CancelledDocumentLeavesNothing)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    InternalDocumentDouble::odpowiedz = mrCancel;
    RecordingPresenter komunikaty;
    uruchom({2013, 3, 31});
    EXPECT_EQ(InternalDocumentDouble::otwarcia.size(), 1);
    EXPECT_EQ(dokumentow(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO")).toInt(), 0);
}

TEST_P(Art24dRunTest, EarlierConsequenceEntriesGoWithTheirDocumentsOrStayOnAnError)
{
    koszt({2, {2013, 1, 15}, {2013, 2, 1}, "1000.00", "1000.00"});
    kosztyMarca("1000.00");
    const int dw = korekta(10, {2013, 3, 31}, {{2, "-300.00"}});
    exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, KIERUNEK, KOLUMNA, WARTOSC, "
                        "WARTOSC_KOLUMNY1, STATUS, IDDWROZLICZAJACEGO) VALUES (50, 1, '2013-03-31', 'KK/1', 2, 14, "
                        "-3000000, -3000000, 16, ?)"),
         {dw});
    auto zostaly = [&] {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE ID = 50")).toInt()
               + scalar(QStringLiteral("SELECT COUNT(*) FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), {dw}).toInt()
               + scalar(QStringLiteral("SELECT COUNT(*) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU = ?"), {dw})
                     .toInt();
    };
    {
        PodstawionaProcedura awaria(QStringLiteral("RV_PIT5Oblicz"), QStringLiteral("QX_TEST_PIT5Blad"));
        RecordingPresenter komunikaty({IDYES});
        EXPECT_THROW(uruchom({2013, 3, 31}), qx::db::DbError);
        ASSERT_EQ(komunikaty.messages().size(), 1);
        EXPECT_TRUE(komunikaty.messages()[0].text.contains(QStringLiteral("Czy usunąć je przed utworzeniem nowych ?")));
        EXPECT_EQ(zostaly(), 3);
        EXPECT_TRUE(InternalDocumentDouble::otwarcia.isEmpty());
    }
    {
        // Kept: the new document takes only what is left.
        RecordingPresenter komunikaty({IDNO});
        InternalDocumentDouble::odpowiedz = mrCancel;
        uruchom({2013, 3, 31});
        EXPECT_EQ(zostaly(), 3);
        ASSERT_EQ(InternalDocumentDouble::otwarcia.size(), 1);
        EXPECT_EQ(InternalDocumentDouble::otwarcia[0].pozycje,
                  (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), -zl("700.00")}}));
    }
    InternalDocumentDouble::odpowiedz = mrOk;
    RecordingPresenter komunikaty({IDYES});
    uruchom({2013, 3, 31});
    EXPECT_EQ(zostaly(), 0);
    ASSERT_EQ(InternalDocumentDouble::otwarcia.size(), 2);
    EXPECT_EQ(InternalDocumentDouble::otwarcia[1].pozycje,
              (QList<QPair<QString, Currency>>{{QStringLiteral("dok: FV/2"), -zl("1000.00")}}));
    EXPECT_EQ(dokumenty(), QStringList{QStringLiteral("10: Wyksięgowanie z kosztów na podst  art 24d PDOF  za miesiąc "
                                                      "marzec 2013 = -1000.00")});
}

TEST_P(Art24dRunTest, ConfirmationsBeforeDeletingEntries)
{
    koszt({1, {2013, 1, 10}, {2013, 1, 24}, "1230.00", "1000.00"});
    koszt({2, {2013, 1, 10}, {2013, 1, 24}, "10.00", "10.00"});
    {
        RecordingPresenter nic;
        qx::book::PotwierdzKorekty24dPrzedUsunieciem({1, 2});
        qx::book::PotwierdzUsuniecieDokumentowPowiazanych({1, 2});
        EXPECT_TRUE(nic.messages().isEmpty());
    }
    const int dw = korekta(10, {2013, 2, 28}, {{1, "-500.00"}});
    exec(QStringLiteral("UPDATE RV_ZAPIS SET IDDWROZLICZAJACEGO = ? WHERE ID = 2"), {dw});
    {
        RecordingPresenter anuluj({IDCANCEL, IDCANCEL});
        try {
            qx::book::PotwierdzKorekty24dPrzedUsunieciem({2, 1});
            ADD_FAILURE() << "no question";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Anulowano operację"));
        }
        try {
            qx::book::PotwierdzUsuniecieDokumentowPowiazanych({2});
            ADD_FAILURE() << "no question";
        } catch (const EMessOut& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Operacja anulowana"));
        }
        ASSERT_EQ(anuluj.messages().size(), 2);
        EXPECT_TRUE(anuluj.messages()[0].text.contains(
            QStringLiteral("Usunięcie zapisu spowoduje zmiany w wartościach innych dokumentów.")));
        EXPECT_TRUE(anuluj.messages()[1].text.contains(QStringLiteral("Niektóre dowody wewnętrzne zostaną usunięte.")));
    }
    RecordingPresenter ok({IDOK, IDOK});
    qx::book::PotwierdzKorekty24dPrzedUsunieciem({1});
    qx::book::PotwierdzUsuniecieDokumentowPowiazanych({2});
    EXPECT_EQ(ok.messages().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Db, Art24dRunTest, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test::art24d
