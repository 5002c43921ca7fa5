// SPDX-License-Identifier: GPL-3.0-or-later
// A year of a small firm booked through the program's own services, month
// by month, against the totals worked out by hand (year_script.h): the
// book's monthly chart and the VAT registers' summings of every month, a
// locked month, a month's save killed halfway, two PostgreSQL sessions
// booking one month, and the archive of the year restored into an empty
// database giving the same totals. The owner's month and his advance go
// through the windows (year_owner_db_test.cpp).
#include "archive/maker.h"
#include "book/entry_form/save/entry_check_reads.h"
#include "book/entry_form/save/entry_checks.h"
#include "book_browse/summing/vat_summing.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "payroll/contracts.h"
#include "payroll/zus_rates.h"
#include "support/child_kill.h"
#include "support/program_database.h"
#include "year_program.h"
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUuid>
#include <thread>

namespace qx::test::year {
namespace {

using qx::db::Params;

class YearOfAFirm : public ProgramDatabaseTest {
protected:
    void SetUp() override
    {
        ProgramDatabaseTest::SetUp();
        DodajFirme(edit());
    }

    // The whole year as the bookkeeper does it: each month's documents,
    // then its depreciation and the car's settlement.
    void zaksiegujRok()
    {
        DodajSrodki(edit());
        DodajSamochod(edit());
        DodajPracownikow(edit());
        DodajUdzialowca(edit());
        for (int m = 1; m <= 12; ++m)
            ZaksiegujMiesiac(edit(), m);
    }

    qlonglong liczba(const QString& sql, const QVariantList& p = {})
    {
        auto r = edit().exec(sql, Params(p));
        return r.eof() ? -1 : r.value(0).toLongLong();
    }
};


// The book's columns (art. 22 and 24(2) of the PIT act: revenue less the
// costs of the year), the VAT due and the input VAT per rate (art. 99(1)
// and 86(10): a monthly return of the month's tax points) of every month,
// the depreciation in column 13.
TEST_P(YearOfAFirm, EveryMonthsBookAndRegistersEqualTheHandTotals_Art22PitArt86Art99Vat)
{
    QElapsedTimer czas;
    czas.start();
    zaksiegujRok();
    std::printf("\nRok zaksięgowany (%s): %lld ms\n", qx::test::engineName({GetParam(), 0}).c_str(),
                qlonglong(czas.elapsed()));
    porownaj(edit(), Reczne(miesiace(1, 12), true, true), "Rok firmy: program i rachunek ręczny, miesiąc po miesiącu");
    // The year to date at each month's end is the hand's running sum.
    std::int64_t przychod = 0, koszty12 = 0;
    for (int m = 1; m <= 12; ++m) {
        const Miesiac r = Policz(DokumentyMiesiaca(m), m, m);
        przychod += r.wart(7);
        koszty12 += r.wart(12);
        EXPECT_EQ(narastajaco(edit(), m, 7), przychod) << m;
        // The wages, printed 12 in the 2007 layout, are stored as 13.
        EXPECT_EQ(narastajaco(edit(), m, 13), koszty12) << m;
    }
    // Each month's book numbers run from 1 without a gap over its entries,
    // the month's end among them (the documents, the payroll list, the
    // depreciation and the car's settlement, the relief); the car's own
    // costs take no number.
    for (int m = 1; m <= 12; ++m) {
        const int n = DokumentyMiesiaca(m).size() + 3 + (m == Art89aMiesiac());
        auto r = edit().exec(QStringLiteral("SELECT MIN(NR_ZAPISU_KSIEGI), MAX(NR_ZAPISU_KSIEGI), "
                                            "COUNT(DISTINCT NR_ZAPISU_KSIEGI), COUNT(*) FROM RV_ZAPIS WHERE ID_FIRMY = ? "
                                            "AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ? AND ID_SAMOCHODU = 0"),
                             Params(QVariantList{Firma, QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1)}));
        EXPECT_EQ(r.value(0).toInt(), 1) << m;
        EXPECT_EQ(r.value(1).toInt(), n) << m;
        EXPECT_EQ(r.value(2).toInt(), n) << m;
        EXPECT_EQ(r.value(3).toInt(), n) << m;
    }
    // The relief took the unpaid invoice's whole VAT: nothing is left to
    // correct.
    vat::ArgumentyArt89a a;
    a.IdFirmy = Firma;
    a.DataOkresu = QDate(Rok, Art89aMiesiac(), 1);
    a.OkresVAT150 = DniArt89a;
    const vat::PozycjeArt89a ulga = vat::PozycjeUlgiNaZleDlugi(edit(), a);
    ASSERT_EQ(ulga.Wiersze.size(), 1);
    EXPECT_EQ(vat::BezZnacznikaOkresu(ulga.Wiersze[0].NrDokumentu), Art89aNiezaplacona().numer);
    EXPECT_EQ(ulga.Wiersze[0].WyrV, Gr(Art89aNiezaplacona().vat));
    EXPECT_EQ(ulga.Wiersze[0].DoWyrV, Currency());
    // Every purchase was paid in its month (the goods by their transfers,
    // the rest at once by the documents the save makes): the buyer has
    // nothing to take back (art. 89b), the year ends with the unpaid
    // service alone open and every financial document used up.
    for (int m = 1; m <= 12; ++m) {
        a.DataOkresu = QDate(Rok, m, 1);
        a.NaleznyNaliczony = vat::StronaNaliczony;
        EXPECT_TRUE(vat::PozycjeUlgiNaZleDlugi(edit(), a).Wiersze.isEmpty()) << m;
    }
    QStringList otwarte;
    for (auto r = edit().exec(QStringLiteral("SELECT NR_DOKUMENTU, POZOSTALO FROM RV_ZAPIS WHERE POZOSTALO <> 0 "
                                             "ORDER BY NR_DOKUMENTU"));
         !r.eof(); r.next())
        otwarte << r.value(0).toString() + u' ' + QString::number(r.value(1).toLongLong() / 100);
    const Dokument n = Art89aNiezaplacona();
    EXPECT_EQ(otwarte, QStringList{n.numer + u' ' + QString::number(n.netto + n.vat)});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOKUMENT_FINANSOWY WHERE ID_FIRMY = ? AND UKRYTY = 0 "
                                    "AND NUMER LIKE 'PW/%' AND POZOSTALO = 0"),
                     {Firma}),
              12);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_DOKUMENT_FINANSOWY WHERE POZOSTALO <> 0")), 0);
    // Each month's payroll list holds the employee's line as the law has it
    // and is linked to its book entry.
    for (int m = 1; m <= 12; ++m) {
        auto r = edit().exec(QStringLiteral("SELECT l.BRUTTO, l.WYPLATA, l.PODATEK, z.WARTOSC_KOLUMNY1 FROM RV_LISTA_PLAC l "
                                            "JOIN RV_ZAPIS z ON z.ID = l.ID_KSIEGOWANIA_LISTY WHERE l.ID_FIRMY = ? "
                                            "AND l.DATA_LISTY >= ? AND l.DATA_LISTY < ?"),
                             Params(QVariantList{Firma, QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1)}));
        ASSERT_FALSE(r.eof()) << m;
        const PozycjaPlac p = Art32UmowaOPrace(BruttoUmowyOPrace(m));
        EXPECT_EQ(r.value(0).toLongLong() / 100, p.brutto) << m;
        EXPECT_EQ(r.value(1).toLongLong() / 100, p.netto) << m;
        EXPECT_EQ(r.value(2).toLongLong() / 100, p.zaliczka) << m;
        EXPECT_EQ(r.value(3).toLongLong() / 100, p.brutto) << m;
    }
}

// Every month's instalment of each asset as the law has it: linear,
// degressive, and the linear one raised by a modernisation in June.
TEST_P(YearOfAFirm, EveryMonthsDepreciationInstalments_Art22iLinearArt22kDegressiveArt22gImprovement)
{
    zaksiegujRok();
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        const std::map<int, std::int64_t> program = RatyZaksiegowane(edit(), m);
        std::map<int, std::int64_t> reczne;
        for (const Srodek& s : Srodki())
            reczne[s.id] = Art22Rata(s, m);
        EXPECT_EQ(opis(program), opis(reczne));
    }
    // Each month's internal document of the depreciation source carries
    // the month's instalments, and its book entry its amount.
    for (int m = 1; m <= 12; ++m) {
        auto r = edit().exec(QStringLiteral("SELECT d.KWOTA, z.WARTOSC_KOLUMNY1, (SELECT COUNT(*) FROM "
                                            "RV_POZYCJA_DOWODU_WEWNETRZNEGO p WHERE p.ID_DOWODU_WEWNETRZNEGO = d.ID) "
                                            "FROM RV_DOWOD_WEWNETRZNY d JOIN RV_ZAPIS z ON z.IDDWROZLICZAJACEGO = d.ID "
                                            "WHERE d.ID_FIRMY = ? AND d.ID_ZRODLA = 3 AND d.DATA >= ? AND d.DATA < ?"),
                             Params(QVariantList{Firma, QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1)}));
        ASSERT_FALSE(r.eof()) << m;
        EXPECT_EQ(r.value(0).toLongLong() / 100, Art22AmortyzacjaMiesiaca(m)) << m;
        EXPECT_EQ(r.value(1).toLongLong() / 100, Art22AmortyzacjaMiesiaca(m)) << m;
        EXPECT_EQ(r.value(2).toInt(), Srodki().size()) << m;
    }
    // Nothing planned is left behind in the year.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE RODZAJ = 4 AND DATA_OPERACJI < ?"),
                     {QDate(Rok + 1, 1, 1)}),
              0);
}

// Each month's payroll lines of the two employees as the payroll computes
// them, against the law's (art. 32 and 41 of the PIT act, art. 22 of the
// social insurance act, art. 79 of the health care act).
TEST_P(YearOfAFirm, EveryMonthsPayrollLines_Art32EmploymentArt41CivilContract)
{
    DodajUdzialowca(edit());
    std::printf("\nListy płac: pracownik (umowa o pracę) i zleceniobiorca\n");
    std::printf("| mies. | umowa | brutto | społeczne progr. | ręcznie | zdrowotne progr. | ręcznie | zaliczka progr. "
                "| ręcznie | netto progr. | ręcznie |\n");
    const auto porownajPozycje = [](int m, const char* umowa, const payroll::TSkladnikiZUS& s, const PozycjaPlac& r) {
        SCOPED_TRACE(std::string(umowa) + " " + std::to_string(m));
        EXPECT_EQ(s.SEU, Gr(r.emerytalne));
        EXPECT_EQ(s.SRU, Gr(r.rentowe));
        EXPECT_EQ(s.SCU, Gr(r.chorobowe));
        EXPECT_EQ(s.Ubezpieczenie_Zdrowotne_Pobrane, Gr(r.zdrowotne));
        EXPECT_EQ(s.Koszt_Uzyskania, Gr(r.koszty));
        EXPECT_EQ(s.POOP, Gr(r.podstawa));
        EXPECT_EQ(s.Zaliczka_Na_Podatek, Gr(r.zaliczka));
        EXPECT_EQ(s.Naleznosc, Gr(r.netto));
        EXPECT_EQ(s.SEP, Gr(r.emerytalneP));
        EXPECT_EQ(s.SRP, Gr(r.rentoweP));
        EXPECT_EQ(s.SWP, Gr(r.wypadkoweP));
        std::printf("| %5d | %-7s | %8.2f | %16.2f | %8.2f | %16.2f | %8.2f | %15.2f | %8.2f | %12.2f | %8.2f |\n", m, umowa,
                    r.brutto / 100.0, s.ZUSU().toDouble(), (r.emerytalne + r.rentowe + r.chorobowe) / 100.0,
                    s.Ubezpieczenie_Zdrowotne_Pobrane.toDouble(), r.zdrowotne / 100.0, s.Zaliczka_Na_Podatek.toDouble(),
                    r.zaliczka / 100.0, s.Naleznosc.toDouble(), r.netto / 100.0);
    };
    for (int m = 1; m <= 12; ++m) {
        const QDate data = QDate(Rok, m, 1).addMonths(1).addDays(-1);
        ASSERT_TRUE(payroll::PobierzStawkiZUS(edit(), Firma, data));
        payroll::TSkladnikiZUS praca;
        praca.OEmerytalne = praca.ORentowe = praca.OChorobowe = praca.OWypadkowe = praca.OZdrowotne = true;
        praca.Brutto = Gr(BruttoUmowyOPrace(m));
        praca.Koszt_Uzyskania = Gr(25000);
        praca.Odliczenie_Od_Podatku = Gr(30000);
        praca.Stawka_Podatku = Currency::fromWhole(12);
        praca.DataObliczenia = data;
        payroll::ObliczSkladkiZUS(praca, payroll::BiezaceStawkiZUS);
        porownajPozycje(m, "o pracę", praca, Art32UmowaOPrace(BruttoUmowyOPrace(m)));

        payroll::TDaneRachunku rachunek;
        rachunek.Ubezpieczenia.Emerytalne = rachunek.Ubezpieczenia.Rentowe = rachunek.Ubezpieczenia.Wypadkowe =
            rachunek.Ubezpieczenia.Zdrowotne = true;
        rachunek.KosztyProcentowe = true;
        rachunek.ProcentKosztow = Currency::fromWhole(20);
        rachunek.Kwota = Gr(BruttoZlecenia);
        rachunek.StawkaPodatku = Currency::fromWhole(12);
        rachunek.Data = data;
        porownajPozycje(m, "zlecenie", payroll::ObliczRachunekUmowy(rachunek, payroll::BiezaceStawkiZUS),
                        Art41UmowaZlecenia(BruttoZlecenia));
    }
    std::fflush(stdout);
}

// The car's settlement of every month: the trips' value and the costs as
// the program reads them, the admitted amount by the mileage limit.
TEST_P(YearOfAFirm, EveryMonthsCarSettlement_Art23Ust1Pkt46PitMileageLimit)
{
    DodajSamochod(edit());
    std::printf("\nSamochód: jazdy, koszty i koszty uznane\n");
    std::printf("| mies. | jazdy progr. | ręcznie | koszty progr. | ręcznie | uznane progr. | ręcznie |\n");
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE("miesiąc " + std::to_string(m));
        SamochodMiesiaca(edit(), m);
        const QList<vehicles::MiesiacRozliczenia> r = vehicles::RozliczenieKosztow(edit(), Samochod, QDate(Rok, m, 1));
        ASSERT_EQ(r.size(), m);
        const std::int64_t jazdy = PrzejazdowWMiesiacu * KmPrzejazdu(m) * StawkaZaKm;
        EXPECT_EQ(r.last().Jazdy, Gr(jazdy));
        EXPECT_EQ(r.last().Koszty, Gr(KosztSamochodu(m)));
        const Currency uznane = vehicles::DoZaksiegowania(r);
        EXPECT_EQ(uznane, Gr(Art23KosztySamochoduMiesiaca(m)));
        std::printf("| %5d | %12.2f | %8.2f | %13.2f | %8.2f | %13.2f | %8.2f |\n", m, r.last().Jazdy.toDouble(),
                    jazdy / 100.0, r.last().Koszty.toDouble(), KosztSamochodu(m) / 100.0, uznane.toDouble(),
                    Art23KosztySamochoduMiesiaca(m) / 100.0);
    }
    std::fflush(stdout);
}

// A month locked by the period locks refuses a new entry dated in it, by
// the booking date or the VAT month, before anything is saved.
TEST_P(YearOfAFirm, ALockedMonthRefusesTheEntryFormsSave)
{
    edit().exec(QStringLiteral("INSERT INTO RV_BLOKOWANIE_OKRESOW (IDFirmy, CzyFirma, Data) VALUES (?, 1, ?)"),
                Params(QVariantList{Firma, QDate(Rok, 3, 1)}));
    const QString zablokowany = QStringLiteral("Nie można zmieniać lub przesuwać danych z okresu zablokowanego");
    const auto dokument = [](int m, Rodzaj rodzaj) {
        for (const Dokument& d : DokumentyMiesiaca(m))
            if (d.rodzaj == rodzaj)
                return d;
        return Dokument{};
    };
    const struct {
        const char* opis;
        Dokument d;
        bool odmowa;
    } przypadki[] = {
        {"a sale of the locked month", dokument(3, Rodzaj::Sprzedaz), true},
        {"a purchase received in the locked month", dokument(3, Rodzaj::Zakup), true},
        {"a sale of the month after", dokument(4, Rodzaj::Sprzedaz), false},
        {"a purchase of the month before", dokument(2, Rodzaj::Zakup), false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const book::WierszZapisu w = Wiersz(p.d);
        const book::OpcjeZapisu o = Opcje(p.d);
        book::StanSprawdzen s;
        s.Kierunek = book::KierunekZapisu(o, 0);
        s.IdKontrahenta = 1;
        s.DataZapisu = w.DataZapisu;
        s.DataNaliczeniaVAT = w.DataNaliczeniaVAT;
        s.DataOtrzymania = w.DataOdbioruFaktury;
        s.IndeksKolumny = o.IndeksKolumny;
        s.KwotaDoKsiegi = w.KwotaZapisu;
        s.NrDokumentu = w.NrDokumentu;
        book::WczytajDaneSprawdzen(edit(), w, o, s);
        // The user answers every question Yes: only a refusal stops the save.
        book::PytaniaSprawdzen tak;
        tak.Pytaj = [](const QString&) { return true; };
        const book::WynikSprawdzen r = book::SprawdzPrzedZapisem(s, tak);
        EXPECT_EQ(r.Odmowa ? r.Odmowa->Tekst : QStringLiteral("<zapisany>"),
                  p.odmowa ? zablokowany : QStringLiteral("<zapisany>"));
    }
}

// A month's save killed before its commit leaves nothing of the month; the
// month saved again afterwards is numbered from 1 and sums as by hand.
TEST_P(YearOfAFirm, AMonthsSaveKilledHalfwayLeavesNothingOfIt)
{
    ZapiszMiesiac(edit(), 1);
    ZapiszMiesiac(edit(), 2);
    ASSERT_EQ(zabijDzieckoWTrakcie(testDatabase(), QStringLiteral(QX_YEAR_MONTH_CHILD), QStringLiteral("3")), "");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RV_ZAPIS WHERE DATA_ZAPISU >= ?"), {QDate(Rok, 3, 1)}), 0);
    porownaj(edit(), Reczne(miesiace(1, 2), false), "Po zabitym zapisie marca");
    ZapiszMiesiac(edit(), 3);
    porownaj(edit(), Reczne(miesiace(1, 3), false), "Marzec zapisany ponownie");
    EXPECT_EQ(liczba(QStringLiteral("SELECT MIN(NR_ZAPISU_KSIEGI) FROM RV_ZAPIS WHERE DATA_ZAPISU >= ?"),
                     {QDate(Rok, 3, 1)}),
              1);
}

// Two sessions of the firm book into the same months at once: on
// PostgreSQL each saves every other document of each month on a thread of
// its own, on SQLite one after the other. No book or register number is
// drawn twice, and every month sums as by hand.
TEST_P(YearOfAFirm, TwoSessionsBookingTheSameMonths)
{
    auto druga = testDatabase().openSession();
    auto& c2 = druga->connection(qx::db::LogicalConnection::Edit);
    const auto polowa = [](qx::db::Connection& c, int reszta) {
        for (int m = 1; m <= 12; ++m) {
            const QList<Dokument> d = DokumentyMiesiaca(m);
            for (int i = reszta; i < d.size(); i += 2) {
                qx::db::Transaction t(c);
                book::ZapiszZapis(c, Wiersz(d[i]), Opcje(d[i]));
                t.commit();
            }
        }
    };
    if (GetParam() == qx::db::Engine::PostgreSQL) {
        std::exception_ptr blad;
        std::thread t([&] {
            try {
                polowa(c2, 1);
            } catch (...) {
                blad = std::current_exception();
            }
        });
        polowa(edit(), 0);
        t.join();
        if (blad)
            std::rethrow_exception(blad);
    } else {
        polowa(edit(), 0);
        polowa(c2, 1);
    }
    druga.reset();
    porownaj(edit(), Reczne(miesiace(1, 12), false), "Dwie sesje na jednej firmie");
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT RV_BeginOfMonth(DATA_ZAPISU) M, NR_ZAPISU_KSIEGI "
                                    "FROM RV_ZAPIS GROUP BY RV_BeginOfMonth(DATA_ZAPISU), NR_ZAPISU_KSIEGI "
                                    "HAVING COUNT(*) > 1) d")),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU FROM RV_ZAPIS "
                                    "WHERE ID_REJESTRU_VAT > 0 GROUP BY ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, "
                                    "RV_BeginOfMonth(COALESCE(DATA_NALICZENIA_VAT, MIESIAC_ODLICZENIA_VAT)) "
                                    "HAVING COUNT(*) > 1) d")),
              0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT MAX(NR_ZAPISU_KSIEGI) FROM RV_ZAPIS WHERE DATA_ZAPISU >= ? "
                                    "AND DATA_ZAPISU < ?"),
                     {QDate(Rok, 12, 1), QDate(Rok + 1, 1, 1)}),
              DokumentyMiesiaca(12).size());
}

// The archive made at the year's end and restored into an empty database
// gives the same year.
TEST_P(YearOfAFirm, TheYearsArchiveRestoredGivesTheSameTotals)
{
    zaksiegujRok();
    const TOpcjeProgramu opcje = OpcjeProgramu;
    TDataM dm;
    dm.AttachSessionDatabase(std::shared_ptr<qx::db::Database>(&db(), [](qx::db::Database*) {}));
    dm.DatabaseName = QStringLiteral("KSIEGI");
    DataM = &dm;
    AktualnyUzytkownik.Login = QStringLiteral("ADMIN");
    QTemporaryDir folder;
    const QString katalog = folder.filePath(QStringLiteral("archiwa"));
    QDir().mkpath(katalog);
    archive::TParametryArchiwum p;
    p.NIP = QStringLiteral("123-456-32-18");
    p.CzescStala = QStringLiteral("koniec_roku");
    p.Katalog = katalog;
    p.DataICzas = false;
    p.Interaktywnie = false;
    p.Haslo = QStringLiteral("rok2024");
    QString sciezka;
    const bool zrobione = archive::UtworzArchiwumBazy(dm, p, sciezka);
    DataM = nullptr;
    AktualnyUzytkownik = {};
    OpcjeProgramu = opcje;
    ASSERT_TRUE(zrobione);
    qx::db::ConnectionProfile cel = testDatabase().profile();
    const bool pg = GetParam() == qx::db::Engine::PostgreSQL;
    if (pg)
        cel.database = QStringLiteral("qx_rok_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
    else
        cel.sqlitePath = folder.filePath(QStringLiteral("odtworzona.qxdb"));
    archive::OdtworzArchiwum(sciezka, p.Haslo, cel, testDatabase().options().password);
    {
        auto odtworzona = qx::db::Database::open(cel, testDatabase().options());
        porownaj(odtworzona->connection(qx::db::LogicalConnection::Edit), Reczne(miesiace(1, 12), true, true),
                 "Archiwum końca roku odtworzone do pustej bazy");
        odtworzona->close();
    }
    if (pg) {
        qx::db::ConnectionProfile serwer = cel;
        serwer.database = QStringLiteral("postgres");
        auto s = qx::db::Database::open(serwer, testDatabase().options());
        s->connection(qx::db::LogicalConnection::Edit).exec(QStringLiteral("DROP DATABASE \"") + cel.database + u'"');
    }
}

INSTANTIATE_TEST_SUITE_P(Db, YearOfAFirm, ::testing::ValuesIn(qx::test::engines()), qx::test::engineName);

} // namespace
} // namespace qx::test::year
