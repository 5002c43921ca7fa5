// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatcher's own paths: which form a book or register entry opens, the
// opening-sums entry refused, the vehicle of a vehicle cost.
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/dispatch/record_services.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "rights_fixture.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::db::Result;

// A form that records which registration made it and answers as scripted.
class Form : public QObject, public RecordEdit {
public:
    static inline QList<int> utworzone;
    static inline QList<bool> dokumenty;
    static inline int odpowiedz = mrCancel;

    explicit Form(int zarejestrowany, int id = 0) : id_(id)
    {
        utworzone << zarejestrowany;
        InsertCommand = QStringLiteral("update RV_DOWOD_WEWNETRZNY set FLAGA = 0 where ID = 15");
        UpdateCommand = InsertCommand;
    }
    void UstawDokumentyPowiazaneDozwolone(bool b) override { dokumenty << b; }

protected:
    void PrepareForm(bool) override { UstawIdObiektu(id_); }
    void ApplyChanges(TCommand&) override {}
    int PokazModalnie() override { return odpowiedz; }
    int numerFormatki() const override { return 1; }
    void ustawNumerFormatki(int) override {}
    void Zwolnij() override { deleteLater(); }

private:
    int id_;
};

class BookEntry final : public Form, public ZapisAutomatyczny {
public:
    static inline std::optional<TKsiegowanieAutomatyczne> otrzymane;
    static inline int odpowiedzKsiegi = mrOk;
    BookEntry() : Form(8, 900) {}
    void UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& d) override { otrzymane = d; }

protected:
    int PokazModalnie() override { return odpowiedzKsiegi; }
};

class SpecialForms : public RightsDbTest {
protected:
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        enterFirm(1);
        Form::utworzone.clear();
        Form::dokumenty.clear();
        Form::odpowiedz = mrCancel;
        BookEntry::otrzymane.reset();
        BookEntry::odpowiedzKsiegi = mrOk;
        auto& r = ObjectTypeRegistry::instance();
        r.clear();
        registerDispatchRunners(r);
        for (int typ : {8, 76, 102, 103})
            r.registerEditForm(typ, [typ](QObject*) -> QObject* {
                if (typ == 8)
                    return new BookEntry();
                return new Form(typ);
            });
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ObjectTypeRegistry::instance().clear();
        AktualnaFirma = {};
        AktualnyRok = 0;
        KontekstOkna = 0;
        IdSamochoduZapisu = 0;
        RightsDbTest::TearDown();
    }

    QString uruchom(int typ, int tryb)
    {
        int kontekst = -1;
        int nawigacja = 0;
        const auto* runner = ObjectTypeRegistry::instance().editRunner(typ);
        EXPECT_NE(runner, nullptr);
        return runner ? (*runner)(nullptr, typ, tryb, &dm->EditCommand, false, kontekst, nawigacja) : QString();
    }
};

struct Sciezka {
    int typ;
    int tryb;
    int rodzajEwidencji;
    QStringList kolumny;   // of the current record
    QVariantList wartosci;
    int formatka;          // the registration that made the form; 0: none
    bool odmowa;           // the opening-sums message
};

TEST_P(SpecialForms, WhichFormAnEntryOpens)
{
    BookEntry::odpowiedzKsiegi = mrCancel;
    const QStringList zr{QStringLiteral("ID"), QStringLiteral("ZEST_SPRZED")};
    const QStringList zrr{QStringLiteral("ID"), QStringLiteral("ZEST_SPRZED"), QStringLiteral("RENUMERUJ")};
    const QStringList rr{QStringLiteral("ID"), QStringLiteral("RENUMERUJ")};
    const Sciezka sciezki[] = {
        {8, TrybEdycji, 1, zr, {1, 1}, 76, false},
        {8, TrybEdycji, 3, zr, {1, 1}, 76, false},
        {8, TrybEdycji, 2, zr, {1, 1}, 8, false},
        {8, TrybEdycji, 1, zr, {1, 0}, 8, false},
        {8, TrybDodawania, 1, zr, {1, 1}, 8, false},
        {8, TrybEdycji, 1, zrr, {1, 0, 0}, 0, true},
        {8, TrybEdycji, 1, rr, {1, 1}, 8, false},
        {8, TrybDodawania, 1, rr, {1, 0}, 8, false},
        {8, TrybEdycji, 1, {QStringLiteral("ID")}, {1}, 8, false},
        {102, TrybEdycji, 1, zr, {1, 1}, 76, false},
        {102, TrybEdycji, 3, zr, {1, 1}, 102, false},
        {102, TrybDodawania, 1, zr, {1, 1}, 102, false},
        {103, TrybEdycji, 1, zrr, {1, 1, 0}, 103, false},
    };
    for (const Sciezka& s : sciezki) {
        SCOPED_TRACE(testing::Message() << s.typ << " mode " << s.tryb << " kind " << s.rodzajEwidencji << " "
                                        << s.kolumny.join(u',').toStdString());
        Form::utworzone.clear();
        AktualnaFirma.IdRodzaju = s.rodzajEwidencji;
        dm->ActiveRecord.Attach(Result::fromRows(s.kolumny, {s.wartosci}));
        RecordingPresenter komunikaty;
        EXPECT_TRUE(uruchom(s.typ, s.tryb).isEmpty());
        // Lists compared as vectors: an empty QList compares through a null pointer.
        EXPECT_EQ(std::vector<int>(Form::utworzone.begin(), Form::utworzone.end()),
                  s.formatka ? std::vector<int>{s.formatka} : std::vector<int>{});
        ASSERT_EQ(komunikaty.messages().size(), s.odmowa ? 1 : 0);
        if (s.odmowa) {
            EXPECT_EQ(komunikaty.messages()[0].text,
                      QStringLiteral("Dokument zawiera sumaryczne kwoty obejmujące okres przed wprowadzeniem "
                                     "firmy do programu.\nZmiana ich wartości możliwa jest jedynie w danych "
                                     "firmy na zakładce dane z przeniesienia"));
            EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Informacja"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_P(SpecialForms, BookFormsAlwaysOfferLinkedDocumentsAndKnowTheVehicle)
{
    KontekstOkna = 77;
    uruchom(103, TrybDodawania);
    EXPECT_EQ(IdSamochoduZapisu, 77);
    uruchom(8, TrybDodawania);
    EXPECT_EQ(IdSamochoduZapisu, 0);
    EXPECT_EQ(Form::dokumenty, (QList<bool>{true, true}));
}

TEST_P(SpecialForms, MissingFormSaysTheFunctionIsNotAvailable)
{
    ObjectTypeRegistry::instance().clear();
    registerDispatchRunners(ObjectTypeRegistry::instance());
    RecordingPresenter komunikaty;
    for (int typ : {8, 102, 103})
        EXPECT_TRUE(uruchom(typ, TrybDodawania).isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 3);
    EXPECT_EQ(komunikaty.messages()[1].text, KomunikatBrakuFunkcji(102));
}

INSTANTIATE_TEST_SUITE_P(Db, SpecialForms, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
