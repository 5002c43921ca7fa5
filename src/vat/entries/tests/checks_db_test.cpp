// SPDX-License-Identifier: GPL-3.0-or-later
// What the register entry's checks read, on both engines: the duplicate
// number rules (a purchase of the counterparty by issue year, a sale booked
// in the year in a register; never the entry itself, a VAT position, the
// buffer or another firm; the number bound as typed), the firm's locked
// months unless the user may change them, the linked asset's name, and the
// original document through the register's lookup.
#include "core/common/day_numbers.h"
#include "core/data/data_module.h"
#include "core/rights/locked_periods.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include "support/amount_text.h"
#include "support/program_database.h"
#include "vat/entries/checks.h"
#include "vat/entries/model.h"

namespace qx::vat {
namespace checks_db_test {
namespace {

using qx::db::Params;

class RegisterChecksDb : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        dm = std::make_unique<qx::TDataM>();
        dm->AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
        qx::DataM = dm.get();
        qx::UslugiOknaGlownego.RodzajKontekstu.podmien([] { return qx::KontekstFirmy; });
        qx::AktualnaFirma.Id = 1;
        qx::AktualnyUzytkownik.Id = 2000;
        edit().exec(QStringLiteral("INSERT INTO RV_UZYTKOWNIK (ID, NAZWA) VALUES (2000, 'ksiegowa')"));
    }
    void TearDown() override
    {
        qx::DataM = nullptr;
        dm.reset();
        qx::UslugiOknaGlownego = {};
        qx::AktualnyUzytkownik = {};
        qx::AktualnaFirma = {};
        ProgramDatabaseTest::TearDown();
    }
    // An entry with what the duplicate and original look-ups read; issued
    // and received on the same day.
    void wpis(int id, const QString& numer, int kierunek, int kontrahent, const QDate& zapisu, const QDate& wystawienia,
              int rejestr = 3, const QVariant& nadrzedny = QVariant(QMetaType(QMetaType::Int)), int firma = 1,
              int zestawienie = 0)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, NR_DOKUMENTU, KIERUNEK, ID_KONTRAHENTA, DATA_ZAPISU,"
                                   " DATA_WYSTAWIENIA_FAKTURY, DATA_ODBIORU_FAKTURY, ID_REJESTRU_VAT,"
                                   " IDDOKUMENTUNADRZEDNEGO, ZEST_SPRZED) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    Params(QVariantList{id, firma, numer, kierunek, kontrahent, zapisu, wystawienia, wystawienia, rejestr,
                                        nadrzedny, zestawienie}));
    }
    void zablokuj(const QDate& miesiac, int firma = 1)
    {
        edit().exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, 1, ?)"),
                    Params(QVariantList{firma, miesiac}));
    }
    // The user gets the right to change locked months through a group.
    void prawoZablokowanych()
    {
        edit().exec(QStringLiteral("INSERT INTO RV_GRUPA (ID, NAZWA, AKTYWNA) VALUES (5, 'Biuro', 1)"));
        edit().exec(QStringLiteral("INSERT INTO RV_grupa_uzytkownik (ID_GRUPY, ID_UZYTKOWNIKA) VALUES (5, 2000)"));
        edit().exec(QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, RODZAJ_DOSTEPU,"
                                   " FLAGA_STANU, STATUS) VALUES (?, 5, 0, 0, 0, 0, 0, 1, '', 0)"),
                    Params(QVariantList{qx::PrawoEdycjiOkresowZablokowanych}));
    }
    std::unique_ptr<qx::TDataM> dm;
};

TEST_P(RegisterChecksDb, DuplicateNumberRules)
{
    const QDate maj(2024, 5, 1), grudzien(2023, 12, 31);
    const QVariant bezRodzica{QMetaType(QMetaType::Int)};
    wpis(1, QStringLiteral("FV/1"), 1, 7, maj, maj);
    wpis(2, QStringLiteral("FV/2"), 1, 7, maj, maj, 0);                          // a book sale, no register
    wpis(3, QStringLiteral("ZS/3"), 1, 7, grudzien, grudzien, 3, bezRodzica, 1, 1);   // a statement of 2023
    wpis(4, QStringLiteral("FZ/4"), 2, 7, maj, QDate(2024, 2, 1));
    wpis(5, QStringLiteral("FZ/5"), 2, 8, maj, maj);
    wpis(6, QStringLiteral("FZ/6"), 2, 7, maj, grudzien);                        // booked 2024, issued 2023
    wpis(7, QStringLiteral("FV/7"), 1, 7, maj, maj, 3, 20);                      // a VAT position
    wpis(8, QStringLiteral("FV/8"), 1, 7, maj, maj, 3, bezRodzica, -1);               // in the buffer
    wpis(9, QStringLiteral("FV/9"), 1, 7, maj, maj, 3, bezRodzica, 2);                // another firm
    wpis(10, QStringLiteral("FV/10"), 1, 7, maj, grudzien);                      // issued 2023, booked 2024
    wpis(11, QStringLiteral("' OR '1'='1"), 1, 7, maj, maj);
    wpis(12, QStringLiteral("FV/12"), 1, 7, maj, maj, 3, 0);                     // parent 0: its own
    const QDate rok2024(2024, 8, 1);
    struct Przypadek {
        const char* opis;
        int kierunek;
        const char* numer;
        int kontrahent;
        QDate data;
        int idZapisu;
        bool dubel;
    } przypadki[] = {
        {"a sale of the year in a register", 1, "FV/1", 9, rok2024, 40, true},
        {"the entry itself", 1, "FV/1", 7, rok2024, 1, false},
        {"a sale of the year before", 1, "FV/1", 7, QDate(2025, 1, 2), 40, false},
        {"a book sale without a register", 1, "FV/2", 7, rok2024, 40, false},
        {"a statement of another year", 1, "ZS/3", 7, rok2024, 40, false},
        {"a statement of its year", 1, "ZS/3", 7, QDate(2023, 6, 1), 40, true},
        {"a sale number against a purchase", 1, "FZ/4", 7, rok2024, 40, false},
        {"a purchase of the counterparty", 2, "FZ/4", 7, rok2024, 40, true},
        {"a purchase of another counterparty", 2, "FZ/5", 7, rok2024, 40, false},
        {"a purchase issued in another year", 2, "FZ/6", 7, rok2024, 40, false},
        {"a purchase issued in that year", 2, "FZ/6", 7, QDate(2023, 1, 1), 40, true},
        {"a sale booked in the year, issued before", 1, "FV/10", 7, rok2024, 40, true},
        {"a purchase number as a sale of the counterparty", 2, "FV/1", 7, rok2024, 40, true},
        {"a VAT position of a document", 1, "FV/7", 7, rok2024, 40, false},
        {"a row with parent 0 is its own", 1, "FV/12", 7, rok2024, 40, true},
        {"waiting in the buffer", 1, "FV/8", 7, rok2024, 40, false},
        {"of another firm", 1, "FV/9", 7, rok2024, 40, false},
        {"an apostrophe condition is a number like any", 1, "' OR '1'='1", 7, rok2024, 40, true},
        {"a condition that matches nothing", 1, "x' OR ''='", 7, rok2024, 40, false},
        {"no issue date", 1, "FV/1", 7, QDate(), 40, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(SprawdzDublNumeruRejestru(edit(), p.idZapisu, 1, p.kierunek, QString::fromUtf8(p.numer), p.kontrahent,
                                            p.data),
                  p.dubel);
    }
}

TEST_P(RegisterChecksDb, WhatTheChecksReadOfTheDatabase)
{
    wpis(1, QStringLiteral("FV/1"), 1, 8, QDate(2024, 3, 1), QDate(2024, 3, 1));
    wpis(2, QStringLiteral("FV/2"), 1, 8, QDate(2024, 3, 1), QDate(2024, 3, 1));
    wpis(3, QStringLiteral("FV/2"), 1, 9, QDate(2024, 3, 2), QDate(2024, 3, 2));
    edit().exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA) VALUES (4, 1, 'Koparka \"JCB\"')"));
    zablokuj(QDate(2024, 2, 1));
    zablokuj(QDate(2024, 1, 1));
    zablokuj(QDate(2024, 4, 1), 2);

    FormularzZapisuRejestru f;
    f.Kierunek = 1;
    f.DataWystawienia = QDate(2024, 3, 10);
    f.IdKontrahenta = 7;
    f.Korekta = true;
    f.NumerPierwotnego = QStringLiteral(" FV/1 ");
    f.Glowna.WpiszNetto(qx::test::zl("100.00"));
    f.NettoGlowneWczytane = qx::test::zl("90.00");
    f.RodzajOperacjiSTPowiazanego = 102;
    f.IDOperacjiSTPowiazanego = 6;
    f.IDSTPowiazanego = 4;
    DaneSprawdzenRejestru d;
    d.IdZapisu = 40;
    d.IdFirmy = 1;
    d.NrDowodu = QStringLiteral("FV/2");
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    ASSERT_TRUE(d.ZablokowaneMiesiace.has_value());
    EXPECT_EQ(*d.ZablokowaneMiesiace, (QList<qint64>{DniOd1900(QDate(2024, 1, 1)), DniOd1900(QDate(2024, 2, 1))}));
    EXPECT_EQ(d.NazwaSrodkaTrwalego, QStringLiteral("Koparka \"JCB\""));
    EXPECT_TRUE(d.DubelNumeru);
    EXPECT_EQ(d.IdPierwotnego, 1);
    // Opened with "NieSprawdzajDubli" (the fixed-asset acceptance edits its
    // own entry again): the same number is not a duplicate.
    f.NieSprawdzajDubli = true;
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_FALSE(d.DubelNumeru);
    f.NieSprawdzajDubli = false;

    // Two originals of the number; the net as loaded asks nothing of the
    // asset; a VAT position looks for no duplicate.
    f.NumerPierwotnego = QStringLiteral("FV/2");
    f.NettoGlowneWczytane = f.Glowna.Netto();
    f.IdDokumentuNadrzednego = 30;
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_EQ(d.IdPierwotnego, -2);
    EXPECT_EQ(d.NazwaSrodkaTrwalego, QString());
    EXPECT_FALSE(d.DubelNumeru);
    // One of them picked in the list stays; a picked one that no longer
    // carries the number does not.
    f.IdPierwotnego = 3;
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_EQ(d.IdPierwotnego, 3);
    f.IdPierwotnego = 1;
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_EQ(d.IdPierwotnego, -2);
    f.IdPierwotnego = 0;
    // Issued before the originals: none.
    f.DataWystawienia = QDate(2024, 2, 28);
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_EQ(d.IdPierwotnego, -1);

    // With the right the months are not tested.
    prawoZablokowanych();
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    EXPECT_FALSE(d.ZablokowaneMiesiace.has_value());
}

TEST_P(RegisterChecksDb, ALockedMonthRefusesTheSaveEndToEnd)
{
    zablokuj(QDate(2024, 3, 1));
    FormularzZapisuRejestru f;
    f.Kierunek = 2;
    f.DataWystawienia = f.DataOtrzymania = QDate(2024, 3, 5);
    DaneSprawdzenRejestru d;
    d.IdFirmy = 1;
    d.MiesiacOdliczeniaOkreslony = false;
    WczytajDaneSprawdzenRejestru(edit(), f, d);
    const WynikSprawdzenRejestru w = SprawdzZapisRejestru(f, d, {});
    ASSERT_TRUE(w.Odmowa.has_value());
    EXPECT_EQ(w.Odmowa->Tekst, QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego"));
}

INSTANTIATE_TEST_SUITE_P(Db, RegisterChecksDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace checks_db_test
} // namespace qx::vat
