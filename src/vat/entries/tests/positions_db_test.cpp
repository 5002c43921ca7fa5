// SPDX-License-Identifier: GPL-3.0-or-later
// The VAT positions of a register entry against a database on each engine:
// the row a position record writes (golden columns), the positions of
// "Zaawansowane" numbered and written inside the save's transaction and
// gone with its rollback, and the register of a position opened from the
// book chosen by its VAT-7 variant through the book's choice.
#include "model_fixture.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"
#include "support/amount_text.h"
#include "support/program_database.h"
#include "support/qt_printers.h"
#include "vat/entries/positions.h"
#include "vat/rates.h"
#include "vat/vat_types.h"
#include <map>

namespace qx::vat {
namespace positions_db_test {

using qx::db::Params;
using qx::test::zl;

// A value as the golden tables show it: NULL, a whole number, an ISO date.
QString tekst(const QVariant& v)
{
    // Null is tested before the type, because a null QVariant converts to an empty string and
    // could not be told from an empty text column.
    if (v.isNull())
        return QStringLiteral("NULL");
    // Qt::ISODate gives year-month-day, so 6 March 2013 compares as 2013-03-06 whatever the locale
    // of the machine.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QString kwota(const char* z)
{
    // The expected amount is turned into the raw whole number of the currency, the same form
    // tekst() gives for an amount column, so the comparison involves no decimal point and no
    // rounding.
    return QString::number(qx::test::raw(z));
}

// Fixture of the database tests, run once for each engine listed at the end. It reads rows and
// counts back with plain SQL, so a test checks what reached RV_ZAPIS and not what the record in
// memory says.
class RegisterEntryPositionsDb : public qx::test::ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls only the override, so the base set-up has to be called here by hand,
        // ahead of the data this fixture adds.
        ProgramDatabaseTest::SetUp();
        model_fixture::przygotujStawkiIFirme();
    }

    // Returns the row as text keyed by column name. A missing row gives an empty map, so a caller
    // that uses at() on the result gets an exception instead of a wrong value.
    std::map<QString, QString> wiersz(int id, const QStringList& kolumny)
    {
        // Column names cannot be bound as parameters, so they are joined into the statement; pass
        // only names fixed in the test. The id is bound.
        auto r = edit().exec(QStringLiteral("SELECT ") + kolumny.join(u',') + QStringLiteral(" FROM RV_ZAPIS WHERE ID = ?"),
                             Params(QVariantList{id}));
        std::map<QString, QString> w;
        if (r.eof())
            return w;
        // Values are read by position: the select list was built from the same list of names, so
        // index i means the same column in both.
        for (int i = 0; i < kolumny.size(); ++i)
            w[kolumny[i]] = tekst(r.value(i));
        return w;
    }
    int liczbaZapisow()
    {
        // The count goes through edit(), which the saves also use, so rows of a transaction still
        // open are included.
        return edit().exec(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS")).value(0).toInt();
    }
    // Adds a register of firm 1. The variant and the document kind are what the lookup test
    // varies; the defaults suit a register where only the variant matters.
    void rejestr(int id, const char* nazwa, int wariant, int rodzaj = 3, int marza = 0)
    {
        // The name goes through fromUtf8 because the test names contain Polish letters, which a
        // Latin-1 conversion would garble.
        edit().exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU,"
                                   " PRZENIESIENIE_ZAPISU, MARZA, STRUKTURA) VALUES (?, 1, ?, ?, ?, 7, ?, 0)"),
                    Params(QVariantList{id, QString::fromUtf8(nazwa), wariant, rodzaj, marza}));
    }

    // A filled position that has no Id yet. IdKontrahenta and MiesiacOdliczenia are left unset on
    // purpose of the NULL columns checked below. The receipt, entry and issue dates differ, so a
    // swap among those columns would show; the payment date equals the issue date.
    static TStrukturaZapisuVAT pozycja()
    {
        TStrukturaZapisuVAT s;
        s.IdFirmy = 1;
        s.IdRejestru = 7;
        s.DataWystawienia = QDate(2013, 3, 5);
        s.DataPlatnosci = QDate(2013, 3, 5);
        s.DataOtrzymania = QDate(2013, 3, 7);
        s.DataZapisu = QDate(2013, 3, 6);
        s.NrDokumentu = QStringLiteral("FV/9/2013");
        s.KontrahentNip = QStringLiteral("5260250274");
        s.KontrahentNazwa = QStringLiteral("Auto-Serwis");
        s.KontrahentAdres = QStringLiteral("Warszawa");
        s.IdSamochodu = 12;
        s.Kierunek = 2;
        s.MP = true;
        // The keys are the amount columns of the row. N8 is present with a zero and V8 is absent;
        // the golden row expects NULL for both, so a zero amount is not written as 0.
        s.Kwoty.insert(QStringLiteral("N23"), zl("50.01"));
        s.Kwoty.insert(QStringLiteral("V23"), zl("11.50"));
        s.Kwoty.insert(QStringLiteral("N8"), Currency());
        s.Kwoty.insert(QStringLiteral("NZW"), zl("3.51"));
        s.OdliczenieVAT = 4;
        s.BezOdliczeniaTyp = 2;
        s.TypVAT = TypZakupKrajowy;
        s.NieRozliczaj = true;
        s.RodzajKwotyRozrach = 2;
        s.NrRejestru = 3;
        // The totals are taken from Kwoty, so they come after the inserts: net 50.01 + 0 + 3.51 =
        // 53.52, VAT 11.50.
        s.SumujNetto();
        s.SumujVAT();
        return s;
    }
};

TEST_P(RegisterEntryPositionsDb, APositionRecordWritesItsRow)
{
    TStrukturaZapisuVAT s = pozycja();
    ZapiszPozycjeVAT(edit(), s);
    // The save puts the new id into the record. The row is read back by that id, so the test stops
    // here if there is none.
    ASSERT_GT(s.Id, 0);

    // The golden row tells 0 from NULL column by column: KWOTA_ZAPISU and WARTOSC are written as
    // 0, while an unset counterparty or month is NULL. Changing one into the other fails the test
    // even though both look empty on screen.
    const std::map<QString, QString> oczekiwane = {
        {QStringLiteral("ID_FIRMY"), QStringLiteral("1")},
        {QStringLiteral("ID_KONTRAHENTA"), QStringLiteral("NULL")},
        {QStringLiteral("TYP_KONTRAHENTA"), QStringLiteral("K")},
        {QStringLiteral("ID_REJESTRU_VAT"), QStringLiteral("7")},
        {QStringLiteral("DATA_ZAPISU"), QStringLiteral("2013-03-06")},
        {QStringLiteral("DATA_ODBIORU_FAKTURY"), QStringLiteral("2013-03-07")},
        {QStringLiteral("DATA_NALICZENIA_VAT"), QStringLiteral("NULL")},
        {QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), QStringLiteral("2013-03-05")},
        {QStringLiteral("DATA_PLATNOSCI"), QStringLiteral("2013-03-05")},
        {QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QStringLiteral("NULL")},
        {QStringLiteral("NR_DOKUMENTU"), QStringLiteral("FV/9/2013")},
        {QStringLiteral("KOLUMNA"), QStringLiteral("0")},
        {QStringLiteral("KWOTA_ZAPISU"), QStringLiteral("0")},
        {QStringLiteral("NETTOBRUTTO"), QStringLiteral("0")},
        {QStringLiteral("BEZ_VAT"), QStringLiteral("0")},
        {QStringLiteral("NR_ZAPISU_KSIEGI"), QStringLiteral("0")},
        {QStringLiteral("NR_ZAPISU_REJESTRU"), QStringLiteral("3")},
        {QStringLiteral("WARTOSC_NETTO"), kwota("53.52")},
        {QStringLiteral("WARTOSC_VAT"), kwota("11.50")},
        {QStringLiteral("N23"), kwota("50.01")},
        {QStringLiteral("V23"), kwota("11.50")},
        {QStringLiteral("N8"), QStringLiteral("NULL")},
        {QStringLiteral("V8"), QStringLiteral("NULL")},
        {QStringLiteral("NZW"), kwota("3.51")},
        {QStringLiteral("N0E"), QStringLiteral("NULL")},
        {QStringLiteral("ODLICZENIE_VAT"), QStringLiteral("4")},
        {QStringLiteral("BEZ_ODLICZENIA_TYP"), QStringLiteral("2")},
        {QStringLiteral("KONTRAHENT_NAZWA"), QStringLiteral("Auto-Serwis")},
        {QStringLiteral("ID_SAMOCHODU"), QStringLiteral("12")},
        {QStringLiteral("KIERUNEK"), QStringLiteral("2")},
        {QStringLiteral("MP"), QStringLiteral("1")},
        {QStringLiteral("WARTOSC"), QStringLiteral("0")},
        {QStringLiteral("NIE_ROZLICZAJ"), QStringLiteral("1")},
        {QStringLiteral("TYP_VAT"), QStringLiteral("4")},
        {QStringLiteral("RODZAJKWOTYROZRACH"), QStringLiteral("2")},
        // What a position does not carry.
        {QStringLiteral("OPIS_ZDARZENIA"), QStringLiteral("NULL")},
        {QStringLiteral("NR_DOKUMENTU_PIERWOTNEGO"), QStringLiteral("NULL")},
        {QStringLiteral("KOD_STAWKI"), QStringLiteral("NULL")},
        {QStringLiteral("UWAGI"), QStringLiteral("NULL")},
        {QStringLiteral("MARZA"), QStringLiteral("NULL")},
        {QStringLiteral("IDDOKUMENTUNADRZEDNEGO"), QStringLiteral("NULL")},
        {QStringLiteral("KWOTADONADRZEDNEGO"), QStringLiteral("NULL")},
        {QStringLiteral("IDVAT150"), QStringLiteral("NULL")},
    };
    // The select list is built from the golden keys, so a column added to the table above is read
    // and checked with no other change.
    QStringList kolumny;
    for (const auto& k : oczekiwane)
        kolumny << k.first;
    const std::map<QString, QString> w = wiersz(s.Id, kolumny);
    // A column that was not read compares as "?", which matches no expected value. The loop then
    // reports it by name and goes on, where at() would throw at the first one.
    for (const auto& k : oczekiwane)
        EXPECT_EQ(w.count(k.first) ? w.at(k.first) : QStringLiteral("?"), k.second) << k.first.toStdString();

    // A month of deduction and a counterparty given are written.
    TStrukturaZapisuVAT t = pozycja();
    // The two columns that were NULL in the first row are now filled, so both ways of writing them
    // are covered.
    t.MiesiacOdliczenia = QDate(2013, 3, 1);
    t.IdKontrahenta = 44;
    ZapiszPozycjeVAT(edit(), t);
    EXPECT_GT(t.Id, s.Id);
    const auto v = wiersz(t.Id, {QStringLiteral("MIESIAC_ODLICZENIA_VAT"), QStringLiteral("ID_KONTRAHENTA")});
    EXPECT_EQ(v.at(QStringLiteral("MIESIAC_ODLICZENIA_VAT")), QStringLiteral("2013-03-01"));
    EXPECT_EQ(v.at(QStringLiteral("ID_KONTRAHENTA")), QStringLiteral("44"));
}

TEST_P(RegisterEntryPositionsDb, TheSaveNumbersAndWritesThePositionsInItsTransaction)
{
    const int przed = liczbaZapisow();
    // This id is shared beyond the test, so it is cleared first; a value left by an earlier save
    // could otherwise be mistaken for the one expected at the end.
    IdOstatniejPozycjiVAT = 0;
    std::vector<TStrukturaZapisuVAT> pozycje = {pozycja(), pozycja()};
    // Different registers make the order of the numbering calls visible: 7 has to be asked for
    // before 8.
    pozycje[1].IdRejestru = 8;
    QList<int> rejestry;
    // Stands in for the register's numbering. It notes the register and returns 40 plus the calls
    // so far, so successive positions get 41, 42 and 43.
    const NumerPozycjiVAT numer = [&rejestry](qx::db::Connection&, const TStrukturaZapisuVAT& s) {
        rejestry << s.IdRejestru;
        return 40 + int(rejestry.size());
    };
    {
        // The save is called with a transaction already open and must leave its end to the caller;
        // a commit inside would let the two rows survive the rollback.
        qx::db::Transaction t(edit());
        ZapiszPozycjeZaawansowane(edit(), pozycje, numer);
        EXPECT_EQ(liczbaZapisow(), przed + 2);
        // A cancelled save leaves none of them.
        t.rollback();
    }
    EXPECT_EQ(liczbaZapisow(), przed);
    // The list lives in the test and not in the database, so the rollback leaves its two entries.
    // That is why the next position gets 43 and not 41.
    EXPECT_EQ(rejestry, (QList<int>{7, 8}));

    std::vector<TStrukturaZapisuVAT> zapisane = {pozycja()};
    {
        qx::db::Transaction t(edit());
        ZapiszPozycjeZaawansowane(edit(), zapisane, numer);
        t.commit();
    }
    EXPECT_EQ(liczbaZapisow(), przed + 1);
    // The last position id must equal the id written back into the caller's vector, which shows
    // that the save fills the records it was given and not copies.
    EXPECT_EQ(IdOstatniejPozycjiVAT, zapisane[0].Id);
    EXPECT_EQ(wiersz(zapisane[0].Id, {QStringLiteral("NR_ZAPISU_REJESTRU")}).at(QStringLiteral("NR_ZAPISU_REJESTRU")),
              QStringLiteral("43"));
}

TEST_P(RegisterEntryPositionsDb, APositionFromTheBookFindsItsRegisterByVariant)
{
    // Variants 2 and 3 have two registers each. Those of variant 3 differ in document kind, 1
    // against 2, so the correction flag can tell them apart; those of variant 2 do not differ, so
    // the user has to choose.
    rejestr(21, "Sprzedaż", 1);
    rejestr(22, "Zakupy", 2);
    rejestr(23, "Zakupy ŚT", 3, 1);
    rejestr(24, "WNT ŚT", 4);
    rejestr(25, "Import", 5);
    rejestr(26, "Zakupy 2", 2);
    rejestr(27, "Zakupy ŚT korekty", 3, 2);

    // The direction is shared state that RejestrPozycjiZKsiegi reads to make the register context,
    // so it is set before the form is prepared.
    UstawKierunekPozycjiVAT(2);
    FormularzZapisuRejestru f;
    f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
    f.DataWystawienia = f.DataOtrzymania = f.DataZapisu = f.DataNaliczenia = QDate(2013, 3, 5);
    f.OperacjaZPoziomuKsiegi = true;
    f.Przygotuj(RejestrPozycjiZKsiegi(false), QString(), 1);
    // The parent is set before the type list is emptied and refilled, so that the list is filled
    // for a position and not for an entry standing alone.
    UstawDokumentNadrzedny(f, 501, {}, QString());
    f.TypyVAT.clear();
    f.WypelnijTypyVAT();
    WypelnijKwotyDoNadrzednego(f);

    QList<QStringList> pytania;
    // The chooser captures this by reference, so the later assignment of 0 changes its answer
    // without a new chooser.
    int odpowiedz = 26;
    // Records each list it is offered, so the test can count the questions as well as check the
    // answer.
    const WyborRejestruPozycji wybierz = [&](const QList<TRejestrDoWyboru>& l) {
        QStringList t;
        for (const auto& r : l)
            t << QString::number(r.Id) + u' ' + r.Nazwa;
        pytania << t;
        return odpowiedz;
    };
    struct {
        const char* opis;
        int typ, rodzaj;
        bool korekta;
        int wynik;
    } przypadki[] = {
        {"domestic fixed asset: the only one", TypZakupKrajowy, NadrzednyNabycieST, false, 23},
        {"domestic fixed asset, correcting: its own register", TypZakupKrajowy, NadrzednyNabycieST, true, 27},
        {"intra-Community fixed asset", TypZakupWNT, NadrzednyNabycieST, false, 24},
        {"import of services", TypImportUslug, NadrzednyNetto, false, 25},
        {"domestic purchase: two fit, the user picks", TypZakupKrajowy, NadrzednyBrutto, false, 26},
    };
    // The cases share one form and set type, kind and correction each time, so nothing carries
    // over between them. The chosen register must appear in the return value, on the form and as
    // the one to be saved.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        f.UstawTypVAT(p.typ);
        f.RodzajKwotyDoNadrzednego = p.rodzaj;
        f.Korekta = p.korekta;
        EXPECT_EQ(WybierzRejestrPozycji(edit(), f, 1, 1, 13, wybierz), p.wynik);
        EXPECT_EQ(f.IdRejestruPozycji, p.wynik);
        EXPECT_EQ(f.IdRejestruDoZapisu(), p.wynik);
    }
    // Five lookups but one question: a single match is taken without asking. The size is asserted
    // because the next line indexes the list.
    ASSERT_EQ(pytania.size(), 1);
    EXPECT_EQ(pytania[0], (QStringList{QStringLiteral("22 Zakupy"), QStringLiteral("26 Zakupy 2")}));
    // Cancelled: no register, validation stops.
    odpowiedz = 0;
    // The form still holds the last case, a domestic purchase with two matching registers, so the
    // chooser is asked again. Its 0 must also clear the 26 left on the form.
    EXPECT_EQ(WybierzRejestrPozycji(edit(), f, 1, 1, 13, wybierz), 0);
    EXPECT_EQ(f.IdRejestruPozycji, 0);

    // Without the book's choice the function is not yet available.
    const auto zachowany = UslugiKsiegiPozycji().WybierzRejestrVAT;
    UslugiKsiegiPozycji().WybierzRejestrVAT = nullptr;
    try {
        WybierzRejestrPozycji(edit(), f, 1, 1, 13, wybierz);
        ADD_FAILURE() << "no refusal";
    } catch (const qx::EMessOut& e) {
        EXPECT_EQ(e.message(), qx::NiedostepnaFunkcja);
    }
    UslugiKsiegiPozycji().WybierzRejestrVAT = zachowany;
    f.Zamknij();
}

TEST_P(RegisterEntryPositionsDb, ZaawansowaneAsksTheDialogAndSplitsOnOk)
{
    FormularzZapisuRejestru f;
    f.StatusNaDzien = [](const QDate&) { return StatusMP{}; };
    f.DataWystawienia = f.DataOtrzymania = f.DataZapisu = f.DataNaliczenia = QDate(2013, 3, 5);
    f.Przygotuj(TRejestrBiezacy{7, 7, 2, 3, false}, QStringLiteral("Zakupy"), 1);
    f.CTypVATChange();
    // Marks the preparation as finished before the amounts are typed, as they would be by a user.
    f.PoPrzygotowaniu = true;
    f.Korekta = true;
    f.WybierzStawke(QStringLiteral("23 %"));
    f.WpiszNettoGlowne(zl("100.00"));
    TDokumentZaawansowanych d;
    d.IdFirmy = 1;
    d.MiesiacOdliczenia = QDate(2013, 3, 1);

    // The dialog hook is shared too. It is saved here and restored at the end, since the
    // replacement below refers to locals of this test.
    const OknoZakupuSamochodu zachowane = OknoOperacjiZaawansowanych();
    OknoOperacjiZaawansowanych() = nullptr;
    try {
        KliknijZaawansowane(edit(), f, d);
        ADD_FAILURE() << "no refusal";
    } catch (const qx::EMessOut& e) {
        EXPECT_EQ(e.message(), qx::NiedostepnaFunkcja);
    }

    // An empty optional is the cancelled dialog. The hook returns this variable by reference, so
    // filling it later turns the same hook into an accepted one.
    std::optional<TOdpowiedzZakupuSamochodu> odpowiedz;
    TZakupSamochodu zapytano;
    OknoOperacjiZaawansowanych() = [&](qx::db::Connection&, const TZakupSamochodu& z) {
        zapytano = z;
        return odpowiedz;
    };
    // Cancelled: the entry stays as it was.
    EXPECT_FALSE(KliknijZaawansowane(edit(), f, d).has_value());
    EXPECT_EQ(zapytano.IdFirmy, 1);
    EXPECT_EQ(zapytano.IdRejestru, 7);
    EXPECT_EQ(zapytano.MiesiacOdliczenia, QDate(2013, 3, 1));
    EXPECT_EQ(zapytano.RodzajDokumentu, 2);
    EXPECT_FALSE(zapytano.Marza);
    EXPECT_EQ(f.Linia(2)->Netto(), zl("100.00"));
    EXPECT_TRUE(f.PozycjeZaawansowane.empty());
    EXPECT_EQ(f.IdSamochodu, 0);

    // Car 12 at 50 percent: the net of 100.00 is divided into 50.00 for the position and 50.00
    // left on the entry.
    odpowiedz = TOdpowiedzZakupuSamochodu{12, zl("50")};
    const auto s = KliknijZaawansowane(edit(), f, d);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->Kwoty.value(QStringLiteral("N23")), zl("50.00"));
    EXPECT_EQ(f.Linia(2)->Netto(), zl("50.00"));
    EXPECT_EQ(f.IdSamochodu, 12);
    EXPECT_EQ(f.PozycjeZaawansowane.size(), 1u);
    OknoOperacjiZaawansowanych() = zachowane;
    f.Zamknij();
}

// Each test above runs once per engine, and the engine's name becomes part of the test name, so a
// failure tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Db, RegisterEntryPositionsDb, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace positions_db_test
} // namespace qx::vat
