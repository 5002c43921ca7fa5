// SPDX-License-Identifier: GPL-3.0-or-later
// The per-type steps of the record operations on both engines: documents
// created by their procedure before the form opens, the reservation flag of
// the simple edit, the checks and clean-up around a delete, and the PKD
// codes of a new address.
#include "core/data/connection.h"
#include "core/data/program_procedures.h"
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "rights_fixture.h"
#include "test_type.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::LogicalConnection;

// A document form over one of the procedure-made tables: add mode takes the
// identifier the procedure made, the save clears the reservation.
class DocForm final : public QObject, public RecordEdit {
public:
    // Scripted answers for the modal loop, one per opened form, taken from the front. They are
    // static because the form is built by the registry's factory inside the add or edit, so a test
    // has no instance to prepare beforehand.
    static inline std::deque<std::function<int(DocForm&)>> kroki;
    // Counts constructions, so a test can show that an operation stopped before any form was made.
    static inline int utworzone = 0;
    // What the last PrepareForm saw of the template record. SetUp does not reset these two, so
    // they mean something only after a form has been prepared in the same test.
    static inline bool wzorAktywny = false;
    static inline int wzorFirma = 0;

    DocForm(int typ, QString tabela, QString klucz) : typ_(typ), klucz_(std::move(klucz))
    {
        ++utworzone;
        // For type 9 this gives "update RV_REMANENT set ID_FIRMY = :firma, FLAGA = 0,
        // ID_UZYTKOWNIKA = 0 where ID = :id". Type 36 leaves out the two reservation columns, so
        // its save writes the firm alone.
        const QString zwolnij = QStringLiteral("update ") + tabela + QStringLiteral(" set ID_FIRMY = :firma")
                                + (typ == 36 ? QString() : QStringLiteral(", FLAGA = 0, ID_UZYTKOWNIKA = 0"))
                                + QStringLiteral(" where ") + klucz_ + QStringLiteral(" = :id");
        // Even the insert command is an update: the procedure has already made the row when the
        // form opens, and a real insert would add a second one.
        InsertCommand = zwolnij;
        UpdateCommand = zwolnij;
    }
    // The value the save writes. Steps set it to something other than this default, so that
    // reading it back proves the form's command ran.
    int firma = 1;

protected:
    void PrepareForm(bool) override
    {
        // In add mode the record may be missing, closed or empty, so the tests run in that order
        // before a field is read. Without a template wzorFirma becomes 0.
        wzorAktywny = Rekord && Rekord->Active() && !Rekord->Eof();
        wzorFirma = wzorAktywny ? Rekord->FieldByName(QStringLiteral("ID_FIRMY")).AsInteger() : 0;
        // Edit mode takes the identifier from the record itself, which must therefore stand on a
        // row. Add mode has no such row and relies on NoweRekordy, filled before the form is
        // prepared; any type other than 9 and 23 reads the financial document's identifier.
        if (trybEdycji() == TrybEdycji)
            UstawIdObiektu(Rekord->FieldByName(klucz_).AsInteger());
        else
            UstawIdObiektu(typ_ == 9    ? NoweRekordy.IdRemanentu
                           : typ_ == 23 ? NoweRekordy.IdDowoduWewnetrznego
                                        : NoweRekordy.IdDokumentuFinansowego);
    }
    void ApplyChanges(TCommand& p) override
    {
        p.ParamByName(QStringLiteral("firma")).Value = firma;
        p.ParamByName(QStringLiteral("id")).Value = PobierzIdObiektu();
    }
    int PokazModalnie() override
    {
        // A form nobody scripted is cancelled, so it can't save by accident or wait for a user.
        if (kroki.empty())
            return mrCancel;
        // The step leaves the queue before it runs. One that throws is thus used up as well and
        // can't answer for the next form.
        auto krok = std::move(kroki.front());
        kroki.pop_front();
        return krok(*this);
    }
    int numerFormatki() const override { return numer_; }
    void ustawNumerFormatki(int n) override { numer_ = n; }
    // Deletion is only posted here, so the object outlives the operation that opened it until
    // deferred deletes are delivered, which TearDown does explicitly.
    void Zwolnij() override { deleteLater(); }

private:
    int typ_;
    QString klucz_;
    int numer_ = 1;
};

// A list standing on one row, with marked rows as given.
struct StalaLista final : ListaRekordow {
    // Zero stands for no current row: BiezacyId then answers nullopt. Marked rows are kept apart,
    // so a test can set a current row that is not among them.
    qint64 biezacy = 0;
    QList<qint64> zaznaczone;
    int tag = 1;
    int odswiezenia = 0;
    int Tag() const override { return tag; }
    std::optional<qint64> BiezacyId() override
    {
        return biezacy ? std::optional<qint64>(biezacy) : std::nullopt;
    }
    QList<qint64> Zaznaczone() const override { return zaznaczone; }
    void OdznaczWszystko() override { zaznaczone.clear(); }
    // Moves the current row to the identifier asked for, which lets the add test see where the
    // list was told to stand afterwards.
    void OdswiezNaId(qint64 id) override { biezacy = id; ++odswiezenia; }
    void Odswiez() override { ++odswiezenia; }
    void WierszNizej() override {}
    void WierszWyzej() override {}
};

// An open list window as the refresh sees it.
struct OtwartaLista final : OknoListy {
    // The window is in the global list exactly as long as the object lives, so it has to be
    // declared before the operation whose refresh it should notice.
    explicit OtwartaLista(int t) : typ(t) { AddToWindowList(this); }
    ~OtwartaLista() override { RemoveFromWindowList(this); }
    int typ;
    bool doOdswiezenia = false;
    int TypObiektuOkna() const override { return typ; }
    int IdKontekstuOkna() const override { return 0; }
    int IndeksObrazkaOkna() const override { return 0; }
    void UstawIdentyfikacje(int, int) override {}
    void OdswiezTeraz() override {}
    // Nothing is reloaded; the mark is just remembered for the test to read.
    void OznaczDoOdswiezenia() override { doOdswiezenia = true; }
    void OtworzJakoOkno(const QStringList*) override {}
    void PoOtwarciu() override {}
    void ZaznaczRekordy(const QStringList&, bool) override {}
    void UstawTytulWyboru() override {}
    QString PokazDoWyboru(const QString&, TCommand*, bool, QStringList*) override { return {}; }
    void PokazOkno() override {}
};

// Runs the operations as user 1 in the context of firm 1, once per engine. Tests script the form
// through DocForm::kroki, call an operation, then compare what their own session and a separate
// one can see.
class RecordServices : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        enterFirm(1);
        // The queue, the counter, the new identifiers and the options are all global and outlive a
        // test, so they are set afresh here; a leftover step would otherwise answer the next
        // test's form.
        DocForm::kroki.clear();
        DocForm::utworzone = 0;
        NoweRekordy = {};
        OpcjeIni.DodanieKopiuje = true;
        auto& r = ObjectTypeRegistry::instance();
        r.registerEditForm(9, [](QObject*) {
            return new DocForm(9, QStringLiteral("RV_REMANENT"), QStringLiteral("ID"));
        });
        r.registerEditForm(23, [](QObject*) {
            return new DocForm(23, QStringLiteral("RV_DOWOD_WEWNETRZNY"), QStringLiteral("ID"));
        });
        r.registerEditForm(36, [](QObject*) {
            return new DocForm(36, QStringLiteral("RV_DOKUMENT_FINANSOWY"),
                               QStringLiteral("ID_DOKUMENTU_FINANSOWEGO"));
        });
    }
    void TearDown() override
    {
        // Forms released with deleteLater are destroyed now, while the data module and database of
        // the base fixture are still up. No event loop runs in these tests to do it for them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        OpcjeIni = {};
        RightsDbTest::TearDown();
    }

    TCommand* k() { return &dm->EditCommand; }
    bool wTransakcji() { return dm->EditConnection.Physical().inTransaction(); }

    // What another session sees, i.e. what has been committed.
    QVariant zZewnatrz(const QString& sql)
    {
        // A fresh session can't see changes still open in the test's transaction, so a value found
        // here has been committed. No row gives an empty QVariant, which toInt turns into 0; a
        // check against 0 alone therefore does not prove that the row exists.
        auto other = testDatabase().openSession();
        auto r = other->connection(LogicalConnection::Edit).exec(sql);
        return r.eof() ? QVariant() : r.value(0);
    }
    int ile(const QString& sql) { return scalar(sql).toInt(); }
};

// One add: the object type, its table and key column, and whether the form is saved or cancelled.
struct DodanieUproszczone {
    int typ;
    const char* tabela;
    const char* klucz;
    bool zapisz;
    int zostaje;   // rows left after the add
};

TEST_P(RecordServices, SimpleAddMakesTheDocumentBeforeTheForm)
{
    const std::vector<DodanieUproszczone> przypadki = {
        {9, "RV_REMANENT", "ID", true, 1},
        {9, "RV_REMANENT", "ID", false, 0},
        // Made inside the add's transaction: a cancelled form leaves
        // nothing.
        {23, "RV_DOWOD_WEWNETRZNY", "ID", true, 1},
        {23, "RV_DOWOD_WEWNETRZNY", "ID", false, 0},
        {36, "RV_DOKUMENT_FINANSOWY", "ID_DOKUMENTU_FINANSOWEGO", true, 1},
        {36, "RV_DOKUMENT_FINANSOWY", "ID_DOKUMENTU_FINANSOWEGO", false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.typ << (p.zapisz ? " saved" : " cancelled"));
        const QString tabela = QString::fromLatin1(p.tabela);
        // Every round starts from an empty table, so the expected 1 or 0 counts this round's
        // document alone.
        exec(QStringLiteral("delete from ") + tabela);
        bool transakcja = false;
        QVariant zarezerwowal;
        int widzianyId = 0;
        // Runs while the form is open, the one moment when the transaction, the identifier and the
        // reservation can be observed together. It captures locals by reference, so it must be
        // used up within this round.
        DocForm::kroki.push_back([&](DocForm& f) {
            transakcja = wTransakcji();
            widzianyId = f.PobierzIdObiektu();
            // Read through the fixture's own query and not zZewnatrz, because the new row is not
            // yet committed. Holder and flag are packed into one number: user 1 with flag 1 gives
            // 1 * 10 + 1 = 11.
            if (p.typ != 36)
                zarezerwowal = scalar(QStringLiteral("select ID_UZYTKOWNIKA * 10 + FLAGA from ") + tabela);
            // Neither the form's default nor the open firm, both 1, so finding 4 afterwards shows
            // that the form's update reached the row the procedure made.
            f.firma = 4;
            return p.zapisz ? int(mrOk) : int(mrCancel);
        });
        StalaLista lista;
        const QString id = AddRecordSimple(*dm, p.typ, &lista, k(), false, 0, true);
        EXPECT_EQ(DocForm::utworzone, 1);
        DocForm::utworzone = 0;
        EXPECT_TRUE(transakcja);
        EXPECT_FALSE(wTransakcji());
        EXPECT_GT(widzianyId, 0);
        if (p.typ != 36) {
            EXPECT_EQ(zarezerwowal.toInt(), 11);   // user 1, flag 1
        }
        EXPECT_EQ(zZewnatrz(QStringLiteral("select count(*) from ") + tabela).toInt(), p.zostaje);
        if (p.zapisz) {
            EXPECT_EQ(id, QString::number(widzianyId));
            EXPECT_EQ(lista.biezacy, widzianyId);
            EXPECT_EQ(zZewnatrz(QStringLiteral("select ID_FIRMY from ") + tabela).toInt(), 4);
            if (p.typ != 36) {
                EXPECT_EQ(zZewnatrz(QStringLiteral("select FLAGA from ") + tabela).toInt(), 0);
            }
        } else {
            EXPECT_EQ(id, QString());
        }
    }
}

TEST_P(RecordServices, TheCurrentRowIsTheTemplateOnlyWhenCopyingIsAsked)
{
    exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY) values (500, 7)"));
    struct Przypadek {
        int tag;
        bool opcja;
        bool wzor;
    };
    // The template needs both the list's tag 1 and the option. Row 500 carries firm 7, so the
    // first case sees 7, while tag 0 or a switched-off option leaves the form without a record and
    // with firm 0.
    for (const Przypadek& p : std::vector<Przypadek>{{1, true, true}, {0, true, false}, {1, false, false}}) {
        SCOPED_TRACE(testing::Message() << p.tag << p.opcja);
        OpcjeIni.DodanieKopiuje = p.opcja;
        StalaLista lista;
        lista.biezacy = 500;
        lista.tag = p.tag;
        DocForm::kroki.push_back([](DocForm&) { return int(mrCancel); });
        AddRecordSimple(*dm, 36, &lista, k(), false, 0, true);
        EXPECT_EQ(DocForm::wzorAktywny, p.wzor);
        EXPECT_EQ(DocForm::wzorFirma, p.wzor ? 7 : 0);
        EXPECT_FALSE(dm->ActiveRecord.Active());
    }
}

TEST_P(RecordServices, AFailingProcedureIsShownAndStopsTheAdd)
{
    // A procedure that always fails, registered under a name of its own and put in place of
    // RV_RemanentDodaj for the add below.
    qx::db::ProcedureRegistry::instance().add(
        QStringLiteral("QX_TEST_RemanentBezMiejsca"), [](qx::db::Connection&, const QVariantList&) -> qx::db::Result {
            throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Brak miejsca na remanent"));
        });
    RecordingPresenter boxes;
    StalaLista lista;
    {
        // The inner block ends the replacement's lifetime before the results are checked.
        PodstawionaProcedura awaria(QStringLiteral("RV_RemanentDodaj"), QStringLiteral("QX_TEST_RemanentBezMiejsca"));
        EXPECT_EQ(AddRecordSimple(*dm, 9, &lista, k(), false, 0, true), QString());
    }
    // The procedure runs ahead of the form, so its failure means no form was ever constructed, and
    // the transaction begun for the add must be closed again.
    EXPECT_EQ(DocForm::utworzone, 0);
    EXPECT_FALSE(wTransakcji());
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("Brak miejsca na remanent")));
}

TEST_P(RecordServices, SimpleEditReservesTheRowForTheFormAndReleasesIt)
{
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (1, 1, 0, 0)"));
    // User 7 runs his program (on SQLite no other program has the file) and
    // holds row 2.
    TConnection programSiodmego(LogicalConnection::MaxValues);
    // On PostgreSQL a reservation keeps others out only while its holder runs a program, so user 7
    // needs a live session here. On SQLite the connection stays unattached and the flagged row is
    // enough.
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        programSiodmego.Attach(std::shared_ptr<qx::db::Database>(testDatabase().openSession()));
        ZwolnijPorzuconeRezerwacje(programSiodmego, 7);
    }
    // Inserted after user 7's session start, since that start frees reservations left under his
    // number and would have cleared this one.
    exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (2, 1, 7, 1)"));
    StalaLista lista;

    // Someone else's reservation: the message and no form.
    lista.biezacy = 2;
    RecordingPresenter boxes;
    EXPECT_FALSE(EditRecordSimple(*dm, 9, &lista, k(), QString(), true));
    EXPECT_EQ(DocForm::utworzone, 0);
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_EQ(boxes.messages()[0].text, QStringLiteral("Rekord jest w trakcie edycji !"));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("Uwaga"));

    // A free row: reserved for the user while the form is open, where
    // everybody sees it, and released when the form is cancelled.
    lista.biezacy = 1;
    QVariant widziany;
    // Seen from another session while the form is open, 11 means that the reservation was
    // committed before the form appeared. This differs from the add, which keeps its transaction
    // open around the form.
    DocForm::kroki.push_back([&](DocForm&) {
        widziany = zZewnatrz(QStringLiteral("select ID_UZYTKOWNIKA * 10 + FLAGA from RV_REMANENT where ID = 1"));
        return int(mrCancel);
    });
    EXPECT_FALSE(EditRecordSimple(*dm, 9, &lista, k(), QString(), true));
    EXPECT_EQ(widziany.toInt(), 11);
    EXPECT_EQ(zZewnatrz(QStringLiteral("select FLAGA from RV_REMANENT where ID = 1")).toInt(), 0);
    EXPECT_FALSE(wTransakcji());

    // Saved: the form's update clears the reservation and is committed.
    DocForm::kroki.push_back([](DocForm& f) {
        f.firma = 3;
        return int(mrOk);
    });
    EXPECT_TRUE(EditRecordSimple(*dm, 9, &lista, k(), QString(), true));
    // One number checks both columns: firm 3 and flag 0 give 3 * 10 + 0 = 30, whereas a
    // reservation left standing would give 31.
    EXPECT_EQ(zZewnatrz(QStringLiteral("select ID_FIRMY * 10 + FLAGA from RV_REMANENT where ID = 1")).toInt(), 30);
    EXPECT_GE(lista.odswiezenia, 1);
    EXPECT_FALSE(dm->ActiveRecord.Active());
}

TEST_P(RecordServices, AFailedEditLeavesNoReservationBehind)
{
    exec(QStringLiteral("insert into RV_DOWOD_WEWNETRZNY (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (1, 1, 0, 0)"));
    StalaLista lista;
    lista.biezacy = 1;
    // The return type must be spelled out: a lambda that only throws is deduced as void and would
    // not convert to the queue's int-returning function.
    DocForm::kroki.push_back([](DocForm&) -> int {
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Formatka padła"));
    });
    RecordingPresenter boxes;
    EXPECT_FALSE(EditRecordSimple(*dm, 23, &lista, k(), QString(), true));
    ASSERT_EQ(boxes.messages().size(), 1);
    EXPECT_TRUE(boxes.messages()[0].text.contains(QStringLiteral("Formatka padła")));
    // The form never reached its own update, so the flag can only have been cleared by the edit's
    // handling of the error, and that clearing has to be committed to be seen here.
    EXPECT_EQ(zZewnatrz(QStringLiteral("select FLAGA from RV_DOWOD_WEWNETRZNY where ID = 1")).toInt(), 0);
    EXPECT_FALSE(wTransakcji());
}

TEST_P(RecordServices, DeletingFirmsMarksThemAndRemovesOnlyWhatNoSiblingKeeps)
{
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, VERTA) values (5, 'Piątka', 1)"));
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA, ZEMBO) values (6, 'Szóstka', 2)"));
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (8, 'Ósemka')"));
    // Inventories 50, 60 and 80, one for each of the firms 5, 6 and 8.
    for (int f : {5, 6, 8})
        exec(QStringLiteral("insert into RV_REMANENT (ID, ID_FIRMY, ID_UZYTKOWNIKA, FLAGA) values (?, ?, 0, 0)"), {f * 10, f});
    // Both links carry record number 5 but differ in table number. Deleting firm 5 as type 3 may
    // remove just the first; matching on the record number alone would lose the second too.
    exec(QStringLiteral("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (1, 3, 5)"));
    exec(QStringLiteral("insert into RV_DOKUMENT_POWIAZANY (ID, IDTABELI, IDZAPISU) values (2, 4, 5)"));
    // Firm 8 is both the open context and the current row, yet not marked. Marked rows take
    // precedence, so the delete covers 5 and 6 and is not refused on account of 8.
    enterFirm(8);
    StalaLista lista;
    lista.biezacy = 8;
    lista.zaznaczone = {5, 6};

    RecordingPresenter tak({IDYES});
    EXPECT_TRUE(DeleteRecord(*dm, 3, &lista, k()));
    // The sibling product still serves 5: its row stays, marked as removed here.
    EXPECT_EQ(ile(QStringLiteral("select PELTO from FIRMA where ID_FIRMY = 5")), 2);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from FIRMA where ID_FIRMY = 6")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from FIRMA where ID_FIRMY = 8")), 1);
    // Firm 5's inventory goes although its FIRMA row stays, so of the three inventories one is
    // left.
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_REMANENT")), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_POWIAZANY")), 1);
    EXPECT_EQ(ile(QStringLiteral("select IDTABELI from RV_DOKUMENT_POWIAZANY")), 4);
    EXPECT_FALSE(wTransakcji());
}

struct Odmowa {
    int typ;
    int kontekst;   // firm or owner whose context is open
    const char* komunikat;
};

TEST_P(RecordServices, TheFirmOrOwnerOfTheOpenContextIsNotDeleted)
{
    exec(QStringLiteral("insert into FIRMA (ID_FIRMY, NAZWA) values (5, 'Piątka')"));
    exec(QStringLiteral("insert into RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1) values (3, 'Nowak', 'Jan')"));
    for (const Odmowa& p : std::vector<Odmowa>{
             {3, 5, "Nie można usunąć firmy będąc w jej kontekście !!!"},
             {1, 3, "Nie można usunąć udziałowca będąc w jego kontekście !!!"}}) {
        SCOPED_TRACE(p.komunikat);
        // Type 3 is tested inside a firm's context and type 1 inside an owner's; the current row
        // is then the very record whose context is open.
        if (p.typ == 3)
            enterFirm(p.kontekst);
        else
            enterOwner(p.kontekst);
        StalaLista lista;
        lista.biezacy = p.kontekst;
        RecordingPresenter boxes({IDYES});
        EXPECT_FALSE(DeleteRecord(*dm, p.typ, &lista, k()));
        // The delete question comes first and is answered yes; the refusal follows as the second
        // message. The count is asserted because the next lines index into the list.
        ASSERT_EQ(boxes.messages().size(), 2);
        EXPECT_EQ(boxes.messages()[1].text.toStdString(), std::string(p.komunikat));
        EXPECT_EQ(boxes.messages()[1].caption, QStringLiteral("Uwaga"));
        EXPECT_EQ(boxes.messages()[1].flags, MB_ICONINFORMATION | MB_OK);
    }
    // PELTO was not given on insert and may be null, so coalesce makes an unmarked firm read as 0.
    EXPECT_EQ(ile(QStringLiteral("select coalesce(PELTO, 0) from FIRMA where ID_FIRMY = 5")), 0);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_UDZIALOWIEC")), 1);
}

TEST_P(RecordServices, FinancialDocumentsWithSettlementsAskFirst)
{
    for (int d : {1, 2, 3})
        exec(QStringLiteral("insert into RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY) values (?, 1)"), {d});
    // Just document 2 has a settlement. One such document among the marked 1 and 2 is enough for
    // the extra question.
    exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_DOKUMENTU_FINANSOWEGO) values (1, 2)"));
    const QString pytanie = QStringLiteral(
        "Usuwane dokumenty finansowe są powiązane z rozrachunkami. Usunięcie spowoduje rozłączenie "
        "rozrachunków. Czy chcesz usunąć ?");
    StalaLista lista;
    lista.biezacy = 3;
    lista.zaznaczone = {1, 2};

    // Yes to the delete, no to breaking the settlements. The refusal covers the whole selection:
    // document 1, which has no settlement, stays as well and the count remains 3.
    RecordingPresenter nie({IDYES, IDNO});
    EXPECT_FALSE(DeleteRecord(*dm, 36, &lista, k()));
    ASSERT_EQ(nie.messages().size(), 2);
    EXPECT_EQ(nie.messages()[1].text, pytanie);
    EXPECT_EQ(nie.messages()[1].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY")), 3);

    // Two open lists of other types than the deleted one. Deleting type 36 must mark the list of
    // type 8 for refresh and leave type 4 alone.
    OtwartaLista ksiega(8), inna(4);
    RecordingPresenter tak({IDYES, IDYES});
    EXPECT_TRUE(DeleteRecord(*dm, 36, &lista, k()));
    EXPECT_EQ(tak.messages().size(), 2);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY")), 1);
    // The settlement stays, without its link.
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_DOKUMENTU_FINANSOWEGO is null")), 1);
    EXPECT_TRUE(ksiega.doOdswiezenia);
    EXPECT_FALSE(inna.doOdswiezenia);

    // Without settlements only the delete question is asked.
    lista.zaznaczone = {};
    RecordingPresenter jedno({IDYES});
    // With nothing marked the delete falls back to the current row, document 3, the last one left.
    EXPECT_TRUE(DeleteRecord(*dm, 36, &lista, k()));
    EXPECT_EQ(jedno.messages().size(), 1);
    EXPECT_EQ(ile(QStringLiteral("select count(*) from RV_DOKUMENT_FINANSOWY")), 0);
}

TEST_P(RecordServices, PkdCodesMoveToTheAddressOnlyWhenItWasSaved)
{
    exec(QStringLiteral("insert into RV_PKD (ID, IDADRESU, KOD) values (1, -1, '62.01.Z')"));
    exec(QStringLiteral("insert into RV_PKD (ID, IDADRESU, KOD) values (2, -2, '69.20.Z')"));
    // TestForm takes its steps from this scenario and not from DocForm::kroki. Left empty, it
    // makes the first add below end without an identifier.
    scenariusz() = {};
    ObjectTypeRegistry::instance().registerEditForm(15, [](QObject*) { return new TestForm(); });

    // Cancelled, then another type: nothing moves.
    EXPECT_EQ(AddRecord(*dm, 15, nullptr, k(), true, false), QString());
    // Called directly with a successful result and an identifier, but for type 14: success alone
    // must not move the codes when the new record is not an address.
    PrzepnijPKDDoAdresu(14, true, *k(), QStringLiteral("40"));
    EXPECT_EQ(ile(QStringLiteral("select IDADRESU from RV_PKD where ID = 1")), -1);

    scenariusz().kroki.push_back([](TestForm& f) {
        f.nazwa = QStringLiteral("Adres");
        return int(mrOk);
    });
    const QString adres = AddRecord(*dm, 15, nullptr, k(), true, false);
    ASSERT_FALSE(adres.isEmpty());
    // The code waiting under -1 now carries the new address's identifier, and another session sees
    // it. The one under -2 has to stay where it was, so the move can't simply take all negative
    // numbers.
    EXPECT_EQ(zZewnatrz(QStringLiteral("select IDADRESU from RV_PKD where ID = 1")).toString(), adres);
    EXPECT_EQ(ile(QStringLiteral("select IDADRESU from RV_PKD where ID = 2")), -2);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordServices, ::testing::ValuesIn(qx::test::engines()),
                         qx::test::engineName);

} // namespace
} // namespace qx::test
