// SPDX-License-Identifier: GPL-3.0-or-later
// "&Dodaj", "&Popraw" and "&Usun" of the positions through the register form
// (type 102) on the book form's command, on both engines: not built yet it
// is told not available and changes nothing; a stand-in register form adds
// and changes a position that the opener's rollback takes away again.
#include "book/entry_form/positions/position_operations.h"
#include "rights_fixture.h"
#include "amount_text.h"
#include "register_form_stand_in.h"
#include "core/messages/recording_presenter.h"
#include "framework/browser/dispatcher.h"
#include "framework/dispatch/special_forms.h"
#include "framework/object_type_registry.h"
#include "support/object_types_kept.h"
#include "platform/db/connection.h"
#include <optional>
#include <QCoreApplication>

namespace qx::book::positions_operations_test {
namespace {

using entry_form_test::raw;
using entry_form_test::zl;

constexpr int Zapis = 100;

using Zastepcza = entry_form_test::PozycjaRejestruZastepcza;

// What the stand-in read of its parameters.
QStringList odczytane;

// The register form's stand-in: it reads the direction and the parameters,
// and on OK writes or changes the child row.
Zastepcza::Kroki krokiFormularza()
{
    // The lambdas capture nothing and share data with the tests only through the file-level
    // odczytane, which SetUp empties.
    Zastepcza::Kroki k;
    // The parameters are read while the form is being prepared and kept as text, so the test can
    // compare them after the form has closed.
    k.Przygotuj = [] {
        odczytane = {QString::number(KierunekPozycjiVAT()), Zastepcza::Parametr("IDDokumentuNadrzednego"),
                     Zastepcza::Parametr("NumerDowoduKsiegowego"), Zastepcza::Parametr("KolumnaDokumentuNadrzednego"),
                     Zastepcza::Parametr("KorygujacyDoPodrzednych")};
    };
    // Only the amount passed to the parent changes, from 100.00 to 50.00, so the recomputed
    // dependent amount has to follow it.
    k.Popraw = [](qx::db::Connection& c, int id) {
        c.exec(QStringLiteral("UPDATE RV_ZAPIS SET KWOTADONADRZEDNEGO = ? WHERE ID = ?"),
               qx::db::Params(QVariantList{raw("50.00"), id}));
    };
    // The direction is read again at the moment of writing, so the stored KIERUNEK shows that it
    // still holds then. Net 100.00 and VAT 23.00 with kind 1 give the sums the test expects:
    // 100.00 and 123.00.
    k.Dodaj = [](qx::db::Connection& c, int id, int nadrzedny) {
        c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, KIERUNEK, WARTOSC_NETTO, WARTOSC_VAT, "
                              "IDDOKUMENTUNADRZEDNEGO, KWOTADONADRZEDNEGO, RODZAJKWOTYROZRACH) "
                              "VALUES (?, 1, ?, ?, ?, ?, ?, 1)"),
               qx::db::Params(QVariantList{id, KierunekPozycjiVAT(), raw("100.00"), raw("23.00"), nadrzedny,
                                           raw("100.00")}));
    };
    return k;
}

class PositionOperations : public qx::test::RightsDbTest {
protected:
    // The user, login and firm come before the entry. The type keeper is created before the
    // registry is cleared, so its lifetime spans the whole time in which the registry holds the
    // test's own contents.
    void SetUp() override
    {
        RightsDbTest::SetUp();
        addUser(1, {1});
        login(1);
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (1, 'F1', 1)"));
        enterFirm(1);
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, KIERUNEK, KOLUMNA) "
                            "VALUES (?, 1, ?, 1, 7)"),
             {Zapis, QDate(2024, 3, 15)});
        // The answer is static and outlives a test. The add-and-change test leaves it at mrCancel,
        // so without this line the next test would start with a cancelling form.
        Zastepcza::odpowiedz = mrOk;
        odczytane.clear();
        typy_.emplace();
        auto& r = ObjectTypeRegistry::instance();
        r.clear();
        // After the clear only the dispatch runners are put back; type 102 has no form until a
        // test calls zarejestrujFormularz.
        registerDispatchRunners(r);
    }
    // An optional, so that TearDown can end its life at a chosen point, before the base class
    // tears down.
    std::optional<qx::test::ZachowaneTypyObiektow> typy_;
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        typy_.reset();
        RightsDbTest::TearDown();
    }
    void zarejestrujFormularz()
    {
        qx::db::Connection* c = &polaczenie();
        // The form gets the same physical connection on which the test opens its transaction, so
        // the rows it writes belong to that transaction and disappear with its rollback.
        ObjectTypeRegistry::instance().registerEditForm(
            102, [c](QObject*) -> QObject* { return new Zastepcza(*c, krokiFormularza()); });
    }
    qx::db::Connection& polaczenie() { return dm->EditConnection.Physical(); }
    static KolumnaZapisuDlaPozycji sprzedaz()
    {
        KolumnaZapisuDlaPozycji k;
        k.IndeksKolumny = 0;
        k.TekstKolumny = QStringLiteral("7   - sprzedaż towarów i usług");
        return k;
    }
    static ParametryPozycjiVAT parametry()
    {
        ParametryPozycjiVAT p;
        p.IdZapisu = Zapis;
        // The apostrophe checks that the document number passes through the form's parameters
        // unchanged.
        p.NumerDowodu = QStringLiteral("FV/1'A");
        p.Kolumna = 7;
        p.Korekta = true;
        return p;
    }
    // The id is used for changing an existing position; adding leaves it at 0.
    PoOperacjiPozycji wykonaj(OperacjaPozycji op, const KolumnaZapisuDlaPozycji& k, int idPozycji = 0)
    {
        return WykonajOperacjePozycji(op, *dm, nullptr, &dm->EditCommand, k, 1, parametry(), true, idPozycji);
    }
    qlonglong pozycji()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE IDDOKUMENTUNADRZEDNEGO = ?"), {Zapis})
            .toLongLong();
    }
};

TEST_P(PositionOperations, WithoutTheRegisterFormNothingChanges)
{
    qx::RecordingPresenter komunikaty;
    const PoOperacjiPozycji w = wykonaj(OperacjaPozycji::Dodaj, sprzedaz());
    EXPECT_FALSE(w.Odmowa.has_value());
    EXPECT_FALSE(w.Zmieniono);
    EXPECT_EQ(w.KwotaZalezna, Currency());
    // Exactly one message is required before its text is read by index.
    ASSERT_EQ(komunikaty.messages().size(), 1);
    EXPECT_EQ(komunikaty.messages()[0].text, KomunikatBrakuFunkcji(102));
    EXPECT_TRUE(komunikaty.messages()[0].text.startsWith(QStringLiteral("Ta funkcja nie jest jeszcze dostępna")));
    EXPECT_EQ(pozycji(), 0);
    // An operation that could not open its form must not leave a transaction open on the
    // connection.
    EXPECT_FALSE(polaczenie().inTransaction());

    // No column: refused before the form, nothing asked.
    KolumnaZapisuDlaPozycji bez = sprzedaz();
    bez.TekstKolumny.clear();
    bez.IndeksKolumny = -1;
    // A refusal is handed back in Odmowa for the caller to show. The presenter still holds just
    // the one earlier message, so this path shows nothing itself.
    const PoOperacjiPozycji odmowa = wykonaj(OperacjaPozycji::Dodaj, bez);
    ASSERT_TRUE(odmowa.Odmowa.has_value());
    EXPECT_EQ(odmowa.Odmowa->Tekst.toStdString(), "Nie wybrano kolumny zapisu");
    EXPECT_EQ(komunikaty.messages().size(), 1);
}

// One transaction spans adding, changing and a cancelled add. Each step's result is computed from
// the rows as they stand then: 100.00, 50.00 and again 50.00.
TEST_P(PositionOperations, AddAndChangeInsideTheOpenersTransaction)
{
    zarejestrujFormularz();
    qx::RecordingPresenter komunikaty;
    polaczenie().begin();   // the opener's transaction of the book entry

    const PoOperacjiPozycji dodana = wykonaj(OperacjaPozycji::Dodaj, sprzedaz());
    EXPECT_TRUE(dodana.Zmieniono);
    // In order: direction, parent id, document number, the parent's column, and the correction
    // flag as "1".
    EXPECT_EQ(odczytane,
              (QStringList{QStringLiteral("1"), QString::number(Zapis), QStringLiteral("FV/1'A"), QStringLiteral("7"),
                           QStringLiteral("1")}));
    EXPECT_EQ(dodana.KwotaZalezna, zl("100.00"));
    EXPECT_EQ(dodana.KwotaRozrachunkow, zl("123.00"));
    EXPECT_EQ(dodana.RodzajKwotyRozrachunku, 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT KIERUNEK FROM RV_ZAPIS WHERE ID = 900")).toInt(), 1);

    const PoOperacjiPozycji zmieniona = wykonaj(OperacjaPozycji::Popraw, sprzedaz(), 900);
    EXPECT_TRUE(zmieniona.Zmieniono);
    EXPECT_EQ(zmieniona.KwotaZalezna, zl("50.00"));

    Zastepcza::odpowiedz = mrCancel;
    const PoOperacjiPozycji anulowana = wykonaj(OperacjaPozycji::Dodaj, sprzedaz());
    EXPECT_FALSE(anulowana.Zmieniono);
    // Cancelling the form reports no change but still returns the current sums, not zeros, so the
    // caller may show them either way.
    EXPECT_EQ(anulowana.KwotaZalezna, zl("50.00"));
    EXPECT_TRUE(komunikaty.messages().isEmpty());

    // The book form cancelled: its positions go with it.
    polaczenie().rollback();
    // This also shows that none of the operations committed by itself; a commit inside one would
    // have kept position 900.
    EXPECT_EQ(pozycji(), 0);
}

INSTANTIATE_TEST_SUITE_P(Db, PositionOperations, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::book::positions_operations_test
