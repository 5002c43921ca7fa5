// SPDX-License-Identifier: GPL-3.0-or-later
// The register entry's model against a database on each engine: the
// settling documents of an entry (sum and dates, without the art. 24d
// write-backs and the links without a document) giving the remaining
// amount, and the firm's settlement-method history deciding the
// small-taxpayer rules as the issue date moves.
#include "core/session/session_records.h"
#include "support/amount_text.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/entries/model.h"
#include "vat/rates.h"
#include "vat/vat_types.h"

namespace qx::vat {
namespace model_db_test {

using qx::db::Params;

using qx::test::zl;

// Works the entry form against real tables: rows inserted through edit() are read back by
// WczytajSplatyZapisu or PobierzStatusMP, and the result drives a FormularzZapisuRejestru. The
// fixture puts the program-wide rate list, firm and user into a known state before the test body
// runs. A test that needs a form sets its status callback and dates before Przygotuj, raises
// PoPrzygotowaniu before typing, and ends with Zamknij.
class RegisterEntryModelDb : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        StawkiVAT.OdwiazKontrolki();
        StawkiVAT.LiniePrzypisane = false;
        StawkiVAT.PrzywrocAktywnoscPoczatkowa();
        UstawEtykietyStawekVAT(0);
        // Copied before the next line changes the record, so that TearDown can put back the whole
        // firm and not just the bits.
        zapisanaFirma = AktualnaFirma;
        // 63 has the six lowest bits set. A test that depends on missing bits assigns its own
        // value afterwards.
        AktualnaFirma.Rozliczanie = 63;
        AktualnyUzytkownik.OperacjeBezposrednie = true;
    }
    void TearDown() override
    {
        AktualnaFirma = zapisanaFirma;
        ProgramDatabaseTest::TearDown();
    }
    void dokument(int id, const QDate& data)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA) "
                                   "VALUES (?, 1, ?, ?)"),
                    Params(QVariantList{id, QStringLiteral("KP/%1").arg(id), data}));
    }
    // The document is a QVariant so that a caller can pass a null for a link without one.
    void splata(int id, QVariant dokument, int zapis, const char* kwota, int mp90)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90) "
                                   "VALUES (?, 1, ?, ?, ?, ?)"),
                    Params(QVariantList{id, dokument, zapis, qx::test::raw(kwota), mp90}));
    }
    TAktualnaFirma zapisanaFirma;
};

// Five links are stored, but only the first two count for entry 10: 500.00 + 230.01 = 730.01. Link
// 5 belongs to entry 11.
TEST_P(RegisterEntryModelDb, SettlingDocumentsGiveTheRemainingAmount)
{
    // Document 1 has the latest date, so taking first and last by id would fail. Document 3 is the
    // earliest of them, and its date must not become Pierwsza because its only link is excluded.
    dokument(1, QDate(2024, 3, 20));
    dokument(2, QDate(2024, 3, 5));
    dokument(3, QDate(2024, 2, 1));
    splata(1, 1, 10, "500.00", 0);
    splata(2, 2, 10, "230.01", 0);
    splata(3, 3, 10, "100.00", 1);                   // an art. 24d write-back
    // A QVariant built from a QMetaType is null but keeps its integer type.
    splata(4, QVariant(QMetaType(QMetaType::Int)), 10, "50.00", 0);   // no document
    splata(5, 1, 11, "7.00", 0);

    const SplatyZapisu s = WczytajSplatyZapisu(edit(), 10);
    EXPECT_EQ(s.Liczba, 2);
    EXPECT_EQ(s.Suma, zl("730.01"));
    EXPECT_EQ(s.Ostatnia, QDate(2024, 3, 20));
    EXPECT_EQ(s.Pierwsza, QDate(2024, 3, 5));
    // An entry without links reports 2050-01-01 for both dates, not an invalid QDate.
    const SplatyZapisu brak = WczytajSplatyZapisu(edit(), 12);
    EXPECT_EQ(brak.Liczba, 0);
    EXPECT_EQ(brak.Ostatnia, QDate(2050, 1, 1));
    EXPECT_EQ(brak.Pierwsza, QDate(2050, 1, 1));

    FormularzZapisuRejestru f;
    f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
    f.DataWystawienia = f.DataOtrzymania = f.DataZapisu = f.DataNaliczenia = QDate(2024, 3, 1);
    f.Przygotuj(TRejestrBiezacy{7, 0, 1, 3, false}, QStringLiteral("Sprzedaż"), 2);
    f.PoPrzygotowaniu = true;
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("1000.00"));
    // 1000.00 net at 23 % is 1230.00 gross, less 730.01 settled leaves 499.99.
    f.PrzeliczPozostalo(WczytajSplatyZapisu(edit(), 10));
    EXPECT_EQ(f.Pozostalo, zl("499.99"));
    EXPECT_EQ(f.DataOstatniejWplaty, QDate(2024, 3, 20));
    // A second call starts again from the gross, so the earlier 730.01 no longer counts.
    f.PrzeliczPozostalo(WczytajSplatyZapisu(edit(), 12));
    EXPECT_EQ(f.Pozostalo, zl("1230.00"));
    EXPECT_EQ(f.DataOstatniejWplaty, QDate(2050, 1, 1));
    f.Zamknij();
}

// The two history rows switch the method on from 2014-01-01 and off from 2015-01-01. The cases sit
// on the days either side of each switch, and a day before the first row counts as off.
TEST_P(RegisterEntryModelDb, TheCashMethodByIssueDate)
{
    edit().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (1, ?, 1, 1)"),
                Params(QVariantList{QDate(2014, 1, 1)}));
    edit().exec(QStringLiteral("INSERT INTO HistoriaMP (id_firmy, rv_data_od, mp, kwartalny_vat) VALUES (1, ?, 0, 0)"),
                Params(QVariantList{QDate(2015, 1, 1)}));
    AktualnaFirma.Rozliczanie = 0;
    // The callback keeps this plain pointer, so the connection must outlive the form.
    qx::db::Connection* c = &edit();
    FormularzZapisuRejestru f;
    f.StatusNaDzien = [c](const QDate& d) { return PobierzStatusMP(*c, 1, d); };
    f.DataWystawienia = f.DataOtrzymania = f.DataZapisu = f.DataNaliczenia = QDate(2013, 12, 31);
    f.Przygotuj(TRejestrBiezacy{7, 7, 2, 3, false}, QStringLiteral("Zakupy"), 1);
    f.CTypVATChange();
    f.PoPrzygotowaniu = true;

    struct {
        QDate wystawienia;
        bool maly, kwartalny;
        bool miesiac, nota;   // the deduction month or the note in its place
        bool nieRozliczaj;    // after "Faktura MP" is clicked off
    } przypadki[] = {
        {QDate(2013, 12, 31), false, false, true, false, true},
        {QDate(2014, 1, 1), true, true, false, true, false},
        {QDate(2014, 12, 31), true, true, false, true, false},
        {QDate(2015, 1, 1), false, false, true, false, true},
    };
    for (const auto& p : przypadki) {
        f.WpiszDateWystawienia(p.wystawienia);
        // Ticking and then unticking gives a real change whatever state the new issue date left
        // the box in.
        f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::FakturaMP, true);
        f.KliknijZnacznik(FormularzZapisuRejestru::Pole3::FakturaMP, false);
        const std::string k = p.wystawienia.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(f.MalyPodatnik, p.maly) << k;
        EXPECT_EQ(f.VatKwartalny, p.kwartalny) << k;
        EXPECT_EQ(f.PolaOdliczenia.MiesiacWidoczny, p.miesiac) << k;
        EXPECT_EQ(f.PolaOdliczenia.NotaWidoczna, p.nota) << k;
        EXPECT_EQ(f.NieRozliczaj, p.nieRozliczaj) << k;
        // Unticking "Faktura MP" outside the cash method puts the receipt
        // date back to the issue date.
        if (!p.maly)
            EXPECT_EQ(f.DataOtrzymania, p.wystawienia) << k;
        // Plants a date no case uses, so the next receipt date check passes only if the form has
        // written the field again.
        f.DataOtrzymania = QDate(2000, 1, 1);
    }
    f.Zamknij();
}

TEST_P(RegisterEntryModelDb, TheEntryTableHoldsEveryColumnTheFormWrites)
{
    // The condition returns no rows, yet the engine must still resolve the column name. One query
    // per column lets a failure name the column.
    for (const QString& k : KolumnyZapisuRejestru(true))
        EXPECT_NO_THROW(edit().exec(QStringLiteral("SELECT ") + k + QStringLiteral(" FROM RV_ZAPIS WHERE 1 = 0")))
            << k.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterEntryModelDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace model_db_test
} // namespace qx::vat
