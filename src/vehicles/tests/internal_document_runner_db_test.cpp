// SPDX-License-Identifier: GPL-3.0-or-later
// The run of an internal document's form: its linked-documents button, the
// message without a form, and the book column of the posting. The posting
// itself is tested through the program's forms (vehicles' window tests,
// internal_document_booking_db_test.cpp).
#include "core/messages/messages.h"
#include "core/messages/recording_presenter.h"
#include "core/session/session_records.h"
#include "framework/browser/dispatcher.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/record_edit.h"
#include "framework/object_type_registry.h"
#include "rights_fixture.h"
#include "support/object_types_kept.h"
#include "vehicles/internal_document_runner.h"
#include <QCoreApplication>
#include <optional>
#include <gtest/gtest.h>

namespace qx::test {
namespace {

using qx::vehicles::DowodDoKsiegowania;
using qx::vehicles::KolumnaKsiegowania;

// A form that records which registration made it and answers as scripted.
class Form : public QObject, public RecordEdit {
public:
    static inline QList<int> utworzone;
    static inline QList<bool> dokumenty;
    static inline int odpowiedz = mrCancel;

    explicit Form(int zarejestrowany, int id) : id_(id)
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

class InternalDocument final : public Form, public DowodDoKsiegowania {
public:
    static inline QString kolumna = QStringLiteral("5");
    static inline bool ksieguj = true;
    InternalDocument() : Form(23, 15) {}
    bool Ksieguj() const override { return ksieguj; }
    QString Kolumna() const override { return kolumna; }
    QString Zdarzenie() const override { return QStringLiteral("Amortyzacja"); }
    QDate Data() const override { return QDate(2024, 3, 31); }
    QString Numer() const override { return QStringLiteral("DW/3/2024"); }
    Currency Kwota() const override { return Currency::fromGrosze(12345); }
    TKontrahentDowodu Kontrahent() const override { return {9, QStringLiteral("K"), {}, QStringLiteral("Firma X"), {}}; }
};

class InternalDocumentRun : public RightsDbTest {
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
        typy_.emplace();
        auto& r = ObjectTypeRegistry::instance();
        r.clear();
        registerDispatchRunners(r);
        qx::vehicles::registerInternalDocumentRunner(r);
        r.registerEditForm(23, [](QObject*) -> QObject* { return new InternalDocument(); });
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AktualnaFirma = {};
        AktualnyRok = 0;
        KontekstNowegoDW.Wyczysc();
        OstatnioDodanyRekord.clear();
        // The program's types come back for the tests after this one.
        typy_.reset();
        RightsDbTest::TearDown();
    }
    std::optional<ZachowaneTypyObiektow> typy_;

    QString uruchom(int typ, int tryb)
    {
        int kontekst = -1;
        int nawigacja = 0;
        return OtworzFormatkeObiektu(nullptr, typ, tryb, &dm->EditCommand, false, kontekst, nawigacja);
    }
};

TEST_P(InternalDocumentRun, OffersLinkedDocumentsAndSaysWhenTheFormIsMissing)
{
    uruchom(23, TrybDodawania);
    EXPECT_EQ(Form::dokumenty, (QList<bool>{true}));
    ObjectTypeRegistry::instance().clear();
    qx::vehicles::registerInternalDocumentRunner(ObjectTypeRegistry::instance());
    RecordingPresenter komunikaty;
    EXPECT_TRUE(uruchom(23, TrybDodawania).isEmpty());
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, KomunikatBrakuFunkcji(23));
}

TEST(BookColumn, OfAnInternalDocumentsPosting)
{
    struct {
        const char* tekst;
        bool nowyWzor;
        int kolumna;
    } const przypadki[] = {
        {"12", true, 13}, {"11", true, 11}, {"16", true, 17}, {"12", false, 12},
        {"x", true, 0},   {"", false, 0},   {" 7 ", true, 7},
    };
    RecordingPresenter komunikaty;
    for (const auto& p : przypadki)
        EXPECT_EQ(KolumnaKsiegowania(QString::fromLatin1(p.tekst), p.nowyWzor), p.kolumna) << p.tekst;
    EXPECT_TRUE(komunikaty.messages().isEmpty());
    EXPECT_EQ(KolumnaKsiegowania(QStringLiteral("!12!"), true), -1);
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text,
              QStringLiteral("To zdarzenie gospodarcze jest przypisane do kolumny, która nie istnieje w nowym "
                             "wzorze KPiR. Wybierz inną kolumnę."));
    EXPECT_EQ(komunikaty.messages()[0].caption, QStringLiteral("Uwaga"));
    EXPECT_EQ(komunikaty.messages()[0].flags, MB_ICONWARNING | MB_OK);
}

INSTANTIATE_TEST_SUITE_P(Db, InternalDocumentRun, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace qx::test
