// SPDX-License-Identifier: GPL-3.0-or-later
// Every report of the registry written to PDF as the print dialog writes
// it, over a database of a thousand rows of what each report lists, then
// read back with pdftotext: nothing stands past the page's edge, every date
// is whole on its line, every amount of the rows stands whole, and no tail
// of a broken amount starts a line. A report without a case here (or
// without a caption) fails the last test: each new report comes with its
// rows.
#include "assets/asset_register.h"
#include "assets/records.h"
#include "book/settlement/browsers.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/operations.h"
#include "book_browse/inventory/inventory.h"
#include "book_browse_ui/history/history_window.h"
#include "core/common/formatter.h"
#include "declarations/edeclaration_list.h"
#include "declarations_ui/types_list.h"
#include "dictionaries/contractor_card.h"
#include "finance/list_conditions.h"
#include "framework/grid/dataset.h"
#include "payroll/contract_reports.h"
#include "payroll/contracts.h"
#include "payroll/payroll_lists.h"
#include "payroll/yearly_settlement.h"
#include "reports/print_settings.h"
#include "reports/report_registry.h"
#include "reports/report_render.h"
#include "reports/settlement_reports.h"
#include "support/pdf_text.h"
#include <QDateTime>
#include "support/window_data_module.h"
#include "vat/print/register_print.h"
#include "vat/print/register_report.h"
#include "vehicles/vehicles.h"
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

namespace qx::test {
namespace reports_pdf_db_test {
namespace {

using qx::db::Params;

constexpr int Wierszy = 1000;
constexpr int Firma = 7;
constexpr int FirmaRyczaltu = 10;
constexpr int FirmaZestawienia = 9;
const QDate Miesiac(2026, 12, 1);

// Row i's amount: long (hundreds of millions, with three thousands'
// blanks), so a narrow column would break it, and its own.
qint64 grosze(int i)
{
    return 10000000000 + qint64(i) * 103070307;
}
QString kwota(int i)
{
    return FormatujKwote(Currency::fromGrosze(grosze(i)));
}
qlonglong przechowywana(int i)
{
    return qlonglong(Currency::fromGrosze(grosze(i)).raw());
}
QDate dzien(int i)
{
    return Miesiac.addDays(i % 31);
}
QString dlugi(const char* co, int i)
{
    return QString::fromUtf8(co) + QStringLiteral(" Przedsiębiorstwo Produkcyjno-Handlowe nr %1").arg(i);
}

QStringList kwotyWierszy()
{
    QStringList k;
    for (int i = 1; i <= Wierszy; ++i)
        k << kwota(i);
    return k;
}

class ReportsPdf : public WindowDataModuleTest {
protected:
    void SetUp() override
    {
        WindowDataModuleTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(katalog.isValid());
        exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, RV_ID_RODZAJU) VALUES (?, ?, 1), (?, ?, 3), (?, ?, 1)"),
             {Firma, QStringLiteral("Firma Próbna"), FirmaRyczaltu, QStringLiteral("Ryczałt"), FirmaZestawienia,
              QStringLiteral("Zestawienia")});
        exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES "
                            "(1, ?, 2026, 1), (2, ?, 2026, 3)"),
             {Firma, FirmaRyczaltu});
        AktualnaFirma.Id = Firma;
        AktualnaFirma.IdRodzaju = 1;
        AktualnaFirma.NazwaPelna = QStringLiteral("Przedsiębiorstwo Próbne Spółka z ograniczoną odpowiedzialnością");
        AktualnaFirma.NIP = QStringLiteral("725-000-00-00");
        AktualnaFirma.AdresPelny = QStringLiteral("90-001 Łódź, Piotrkowska 1");
        AktualnyMiesiac = Miesiac;
        AktualnyRok = Miesiac.year();
        AktualnyMiesiacNr = Miesiac.month();
    }

    void exec(const QString& sql, const QVariantList& p = {}) { edit().exec(sql, Params(p)); }

    // A thousand rows in one transaction.
    void wiersze(const QString& sql, const std::function<QVariantList(int)>& wartosci, int ile = Wierszy)
    {
        qx::db::Transaction t(edit());
        for (int i = 1; i <= ile; ++i)
            edit().exec(sql, Params(wartosci(i)));
        t.commit();
    }

    // The rows in one statement (the statement's triggers run once).
    void jednymZdaniem(const QString& wstaw, int kolumn, const std::function<QVariantList(int)>& wartosci)
    {
        QString sql = wstaw + QStringLiteral(" VALUES ");
        const QString wiersz = u'(' + QStringList(kolumn, QStringLiteral("?")).join(QStringLiteral(", ")) + u')';
        QVariantList p;
        for (int i = 1; i <= Wierszy; ++i) {
            sql += (i > 1 ? QStringLiteral(", ") : QString()) + wiersz;
            p += wartosci(i);
        }
        exec(sql, p);
    }

    // The report as the print dialog writes its PDF (the dialog's settings
    // block of the report), read back and checked; the amounts given must
    // each stand whole.
    void sprawdz(const QString& raport, const QVariantList& p, const QStringList& kwotyCale = {}, int wariant = 1)
    {
        SCOPED_TRACE(raport.toStdString());
        sprawdzone.insert(raport);
        const ReportDefinition* r = Reports().find(raport);
        ASSERT_TRUE(r && r->hasDocument());
        WyjscieWydruku w;
        w.Tryb = 3;
        w.Raport = raport;
        const QString plik = katalog.filePath(raport + QStringLiteral(".pdf"));
        ASSERT_TRUE(ZapiszRaportPdf(*r, wariant, p, UstawieniaWydruku(OpcjeDrukowania{}, w), plik, r->title()));

        const UkladPdf uklad = UkladSlowPdf(plik);
        ASSERT_FALSE(uklad.strony.empty());
        const QStringList poza = SlowaPozaStrona(uklad);
        EXPECT_TRUE(poza.isEmpty()) << poza.mid(0, 20).join(u' ').toStdString();

        const QStringList strony = StronyPdf(plik);
        const QString tekst = strony.join(u'\n');
        // A year with its month starts a whole date; a day with its month a
        // whole dotted one.
        static const QRegularExpression rok(QStringLiteral(R"((?<![\d-])\d{4}-\d)"));
        static const QRegularExpression data(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}(?!\d))"));
        for (auto it = rok.globalMatch(tekst); it.hasNext();) {
            const auto m = it.next();
            ASSERT_TRUE(data.match(tekst.mid(m.capturedStart(), 11)).hasMatch())
                << "a date broken: " << tekst.mid(m.capturedStart(), 12).toStdString();
        }
        static const QRegularExpression kropki(QStringLiteral(R"((?<![\d.])\d{2}\.\d{2}\.(?!\d{4}))"));
        const auto k = kropki.match(tekst);
        EXPECT_FALSE(k.hasMatch()) << "a date broken: " << tekst.mid(k.capturedStart(), 12).toStdString();
        // The tail of an amount broken at its blank starts with a zero.
        static const QRegularExpression ogon(
            QStringLiteral(R"((?<![\w,./-])(?<!\d )0\d{1,2}(?: \d{3})*,\d{2}(?!\d))"));
        const auto o = ogon.match(tekst);
        EXPECT_FALSE(o.hasMatch()) << "an amount broken: " << o.captured().toStdString() << " in "
                                   << tekst.mid(o.capturedStart() - 20, 50).toStdString();
        // Every amount a line may hold: from a comma and its two decimals
        // back over the groups of digits (two columns may stand a blank
        // apart, so each group boundary starts a candidate).
        std::set<QString> kwoty;
        for (qsizetype i = tekst.indexOf(u','); i >= 0; i = tekst.indexOf(u',', i + 1)) {
            if (i + 2 >= tekst.size() || !tekst[i + 1].isDigit() || !tekst[i + 2].isDigit()
                || (i + 3 < tekst.size() && tekst[i + 3].isDigit()))
                continue;
            qsizetype od = i;
            while (od > 0 && tekst[od - 1].isDigit())
                --od;
            for (int grup = 0; grup < 5; ++grup) {
                const QString k = tekst.mid(od, i + 3 - od);
                kwoty.insert(od > 0 && tekst[od - 1] == u'-' ? u'-' + k : k);
                // The group of up to three digits before it, a blank apart.
                if (od < 2 || tekst[od - 1] != u' ' || !tekst[od - 2].isDigit())
                    break;
                qsizetype g = od - 1;
                while (g > 0 && tekst[g - 1].isDigit() && od - 1 - (g - 1) <= 3)
                    --g;
                od = g;
            }
        }
        int brak = 0;
        for (const QString& s : kwotyCale)
            if (!kwoty.count(s) && ++brak <= 5)
                ADD_FAILURE() << "not whole on its line: " << s.toStdString();
        EXPECT_EQ(brak, 0);
    }

    // The book's entries of the month: the firm's (with their VAT) and a
    // sales-invoice statement's in another firm.
    void zapisyKsiegi()
    {
        exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID, ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU) VALUES "
                            "(7, ?, 'Sprzedaż krajowa', 1, 3), (8, ?, 'Zakupy krajowe', 4, 3)"),
             {Firma, Firma});
        wiersze(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_ZAPISU_KSIEGI, NR_DOKUMENTU, "
                               "KONTRAHENT_NAZWA, KONTRAHENT_ADRES, KONTRAHENT_NIP, OPIS_ZDARZENIA, KOLUMNA, "
                               "WARTOSC_KOLUMNY1, KWOTA_ZAPISU, ID_REJESTRU_VAT, NR_ZAPISU_REJESTRU, "
                               "DATA_WYSTAWIENIA_FAKTURY, DATA_NALICZENIA_VAT, DATA_ODBIORU_FAKTURY, "
                               "MIESIAC_ODLICZENIA_VAT, KIERUNEK, N23, V23, WARTOSC_NETTO, WARTOSC_VAT, WARTOSC, "
                               "DATA_PLATNOSCI, UWAGI) VALUES (?, ?, ?, ?, ?, ?, ?, '725-000-00-00', ?, ?, ?, ?, ?, ?, ?, ?, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                [](int i) {
                    const bool sprzedaz = i % 2 == 1;
                    const qlonglong netto = przechowywana(i), vat = netto * 23 / 100;
                    return QVariantList{i, Firma, dzien(i), i, QStringLiteral("FV/%1/12/2026").arg(i),
                                        dlugi("Kontrahent", i), QStringLiteral("ul. Długa %1, 90-001 Łódź").arg(i),
                                        QStringLiteral("Sprzedaż towarów i usług budowlanych, pozycja %1").arg(i),
                                        sprzedaz ? 7 : 10, netto, netto, sprzedaz ? 7 : 8, i, dzien(i), dzien(i),
                                        dzien(i), Miesiac, sprzedaz ? 1 : 2, netto, vat, netto, vat, netto + vat,
                                        dzien(i).addDays(14), QStringLiteral("uwaga %1").arg(i)};
                });
    }

    QVariantList parametryKsiegi(int rodzaj, const QString& zrodlo)
    {
        const book_browse::ZapytanieListyKsiegi z = book_browse::ZapytanieListyKsiegiRodzaju(rodzaj);
        book_browse::TDaneWydrukuKsiegi d;
        d.IdFirmy = rodzaj == 3 ? FirmaRyczaltu : Firma;
        d.Rok = Miesiac.year();
        d.Miesiac = Miesiac.month();
        d.NazwaPelna = AktualnaFirma.NazwaPelna;
        d.Adres = AktualnaFirma.AdresPelny;
        d.Nip = AktualnaFirma.NIP;
        d.NowyWzor = true;
        d.ZapytanieListy = book_browse::ZapytanieWydrukuKsiegi(
            zrodlo + QStringLiteral(" where ") + z.FiltrGlowny + QStringLiteral(" and data_zapisu >= :od and data_zapisu < :do"));
        d.Wartosci = {{QStringLiteral("firma"), d.IdFirmy},
                      {QStringLiteral("od"), Miesiac},
                      {QStringLiteral("do"), Miesiac.addMonths(1)}};
        return book_browse::ParametryWydrukuKsiegi(rodzaj, d, false);
    }

    // The lump-sum register's entries, a sales-invoice statement (entry
    // 5000) with its invoices in another firm, and an inventory's items.
    void zapisyRyczaltu()
    {
        wiersze(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, DATA_UZYSKANIA_PRZYCHODU, "
                               "NR_ZAPISU_KSIEGI, NR_DOKUMENTU, KOLUMNA, WARTOSC_KOLUMNY1, KWOTA_ZAPISU, UWAGI) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                [](int i) {
                    return QVariantList{i, FirmaRyczaltu, dzien(i), dzien(i), i, QStringLiteral("R/%1/12/2026").arg(i),
                                        1 + i % 6, przechowywana(i), przechowywana(i), QStringLiteral("uwaga %1").arg(i)};
                });
    }
    void zestawienie()
    {
        exec(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, ZEST_SPRZED, KWOTA_ZAPISU) "
                            "VALUES (5000, ?, ?, 'ZS/1/12/2026', 1, 0)"),
             {FirmaZestawienia, Miesiac});
        wiersze(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, DATA_WYSTAWIENIA_FAKTURY, "
                               "KONTRAHENT_NAZWA, KONTRAHENT_NIP, KWOTA_ZAPISU, IDDOKUMENTUNADRZEDNEGO) "
                               "VALUES (?, ?, ?, ?, ?, ?, '725-000-00-00', ?, 5000)"),
                [](int i) {
                    return QVariantList{5000 + i, FirmaZestawienia, dzien(i), QStringLiteral("FV/%1/12/2026").arg(i),
                                        dzien(i), dlugi("Odbiorca", i), przechowywana(i)};
                });
    }

    // The register's parameters as its list's print makes them: from 2014
    // by the chooser's item, earlier by the slots of their time (the
    // register, the firm, the period's days and the side's procedure).
    QVariantList parametryRejestru(const QString& raport, int rejestr)
    {
        const bool sprzedaz = rejestr == 7;
        vat::TKontekstWydrukuRejestru k = vat::KontekstBiezacy(edit(), rejestr, 1, Miesiac);
        k.SqlListy = QStringLiteral("select ID from RV_ZAPIS where ID_FIRMY = :firma and ID_REJESTRU_VAT = :rejestr");
        k.WartosciListy = {{QStringLiteral("firma"), Firma}, {QStringLiteral("rejestr"), rejestr}};
        const int wybor = raport == QLatin1String("ListaTransakcjiVAT")     ? vat::WydrukListaTransakcji
                          : raport == QLatin1String("ListaTransakcjiVATKK") ? vat::WydrukListaTransakcjiKK
                          : sprzedaz                                        ? vat::WydrukNalezny
                                                                            : vat::WydrukNaliczony;
        const bool odWyboru = wybor == vat::WydrukListaTransakcji || wybor == vat::WydrukListaTransakcjiKK
                              || raport.endsWith(QStringLiteral("_201401"));
        if (odWyboru) {
            const auto w = vat::WydrukRejestru(k, wybor);
            EXPECT_TRUE(w && w->Raport == raport) << raport.toStdString();
            return w ? w->Parametry : QVariantList();
        }
        QVariantList s(37);
        s[0] = rejestr;
        s[1] = Firma;
        s[4] = AktualnaFirma.NazwaPelna;
        s[5] = AktualnaFirma.AdresPelny;
        s[7] = AktualnaFirma.NIP;
        s[10] = sprzedaz ? QStringLiteral("RV_RP_RejestrSprzedazy") : QStringLiteral("RV_RP_RejestrZakupu");
        s[11] = FormatujDate(Miesiac, u"yyyyMMdd");
        s[12] = FormatujDate(Miesiac.addMonths(1).addDays(-1), u"yyyyMMdd");
        s[13] = k.Nazwa;
        s[15] = raport.contains(QStringLiteral("Marza"));
        s[18] = QStringLiteral("1");
        return s;
    }
    // The net amounts of one side's entries (sales odd, purchases even).
    static QStringList netto(bool sprzedaz)
    {
        QStringList l;
        for (int i = sprzedaz ? 1 : 2; i <= Wierszy; i += 2)
            l << kwota(i);
        return l;
    }
    void rejestry(const QStringList& raporty)
    {
        zapisyKsiegi();
        for (const QString& r : raporty) {
            const bool sprzedaz = !r.startsWith(QStringLiteral("RejestrZakupu"));
            sprawdz(r, parametryRejestru(r, sprzedaz ? 7 : 8), netto(sprzedaz));
        }
    }

    // Fixed assets, each taken into use at its value; asset 1 then written
    // off a thousand times (its card, its plan and the year's limit are
    // long); the equipment.
    void srodkiTrwale()
    {
        wiersze(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, NR_INWENTARZOWY, KOD_KST, DATA_WPROWADZENIA, "
                               "STATUS, RODZAJ, SPOSOB_AMORTYZACJI, LICZBA_PORZADKOWA, WARTOSC_PRZYJECIA) "
                               "VALUES (?, ?, ?, ?, '491', ?, 1, 1, 3, ?, ?)"),
                [](int i) {
                    return QVariantList{i, Firma, QStringLiteral("Koparka gąsienicowa wielozadaniowa nr %1").arg(i),
                                        QStringLiteral("INW/%1/2026").arg(i), dzien(i), i, przechowywana(i)};
                });
        jednymZdaniem(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, "
                                     "WARTOSC_POCZATKOWA, ID_METODY_AMORTYZACJI, OPIS, NR_DOWODU)"),
                      9, [](int i) {
                          return QVariantList{i, i, dzien(i), assets::OperacjaPrzyjecie, przechowywana(i), przechowywana(i),
                                              3, QStringLiteral("Przyjęcie do używania numer %1").arg(i),
                                              QStringLiteral("OT/%1/2026").arg(i)};
                      });
        jednymZdaniem(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID, ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, "
                                     "WARTOSC_POCZATKOWA, ID_METODY_AMORTYZACJI, OPIS, NR_DOWODU)"),
                      9, [](int i) {
                          return QVariantList{Wierszy + i, 1, dzien(i), assets::OperacjaRata, -przechowywana(i),
                                              przechowywana(1), 3, QStringLiteral("Odpis amortyzacyjny numer %1").arg(i),
                                              QStringLiteral("AM/%1/2026").arg(i)};
                      });
        wiersze(QStringLiteral("INSERT INTO RV_WYPOSAZENIE (ID, ID_FIRMY, DATA_NABYCIA, NAZWA, CENA, NUMER_RACHUNKU, UZYTKOWNIK) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                [](int i) {
                    return QVariantList{i, Firma, dzien(i), QStringLiteral("Biurko narożne z nadstawką nr %1").arg(i),
                                        przechowywana(i), QStringLiteral("R/%1/2026").arg(i), dlugi("Pracownik", i)};
                });
    }

    // A payroll list's lines (the first half) and a contract's bills (the
    // second) of one employee; their amounts.
    std::pair<QStringList, QStringList> place()
    {
        exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NR_EWIDENCYJNY, NAZWISKO, IMIE_1, NIP, PESEL) "
                            "VALUES (5, ?, '1', 'Kowalski-Wiśniewski', 'Jan', '123-456-78-90', '80010112345')"),
             {Firma});
        exec(QStringLiteral("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) "
                            "VALUES (1, ?, '12/2026', ?, ?, ?)"),
             {Firma, Miesiac.addMonths(1).addDays(-1), Miesiac, Miesiac.addMonths(1).addDays(-1)});
        exec(QStringLiteral("INSERT INTO RV_UMOWA (ID, ID_FIRMY, NUMER, DATA_UMOWY, ID_PRACOWNIKA, RODZAJ_UMOWY, KWOTA, "
                            "OKRES_OD, OKRES_DO, TRESC) VALUES (1, ?, 'UZ/1/2026', ?, 5, 1, 200000000, ?, ?, ?)"),
             {Firma, Miesiac, Miesiac, Miesiac.addMonths(1).addDays(-1),
              QStringLiteral("Wykonanie strony internetowej wraz z panelem administracyjnym")});
        // The first half the list's lines, the second the contract's bills.
        wiersze(QStringLiteral("INSERT INTO RV_POZYCJA_LISTY_PLAC (ID, ID_NAGLOWKA, TYP_NAGLOWKA, ID_PRACOWNIKA, BRUTTO, "
                               "PLACA_ZASADNICZA, ZUSU, ZALICZKA_NA_PODATEK, UBEZPIECZENIE_ZDROWOTNE_POBRANE, NALEZNOSC, "
                               "RACHUNEK_NUMER, RACHUNEK_DATA) VALUES (?, 1, ?, 5, ?, ?, ?, ?, ?, ?, ?, ?)"),
                [](int i) {
                    const qlonglong b = przechowywana(i);
                    return QVariantList{i, i > Wierszy / 2 ? 2 : 1, b, b, b / 7, b / 9, b / 11, b / 2,
                                        QStringLiteral("R/%1/2026").arg(i), dzien(i)};
                });
        QStringList listy, umowy;
        for (int i = 1; i <= Wierszy; ++i)
            (i > Wierszy / 2 ? umowy : listy) << kwota(i);
        return {listy, umowy};
    }

    // A declaration of the older libraries with a thousand fields.
    void deklaracjePit(std::initializer_list<const char*> raporty)
    {
        exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU) VALUES (151, 9, 'PIT-11')"));
        exec(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, NAZWA, WLASCIWA) "
                            "VALUES (1, 5, 151, ?, 'PIT', 1)"),
             {QDate(2026, 1, 1)});
        wiersze(QStringLiteral("INSERT INTO RV_ZAPIS_DEKLARACJI (ID_DEKLARACJI, ID_POLA, WARTOSC) VALUES (1, ?, ?)"),
                [](int i) { return QVariantList{i, kwota(i)}; });
        for (const char* pit : raporty) {
            QVariantList d(37);
            d[0] = 1;
            sprawdz(QString::fromLatin1(pit), d, kwotyWierszy());
        }
    }

    // Every report its test names was checked in it.
    void TearDown() override
    {
        const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        for (const auto& [raport, gdzie] : Przypadki())
            if (test.section(u'/', 0, 0) == QString::fromUtf8(gdzie) && !sprawdzone.count(raport))
                ADD_FAILURE() << "not checked: " << raport.toStdString();
        WindowDataModuleTest::TearDown();
    }

    // The report and the test that checks it.
    static const std::map<QString, const char*>& Przypadki();

    QTemporaryDir katalog;
    std::set<QString> sprawdzone;
};

const std::map<QString, const char*>& ReportsPdf::Przypadki()
{
    static const std::map<QString, const char*> p = [] {
        std::map<QString, const char*> m;
        const auto dodaj = [&m](const char* test, std::initializer_list<const char*> raporty) {
            for (const char* r : raporty)
                m[QString::fromLatin1(r)] = test;
        };
        dodaj("TheBook", {"Ksiega", "KsiegaRok"});
        dodaj("TheBooksLists", {"ListaTransakcji", "ListaTransakcjiKK"});
        dodaj("TheBooksRevenueAndExpenseLists", {"ListaTransakcjiPR", "EwidencjaPiR"});
        dodaj("TheLumpSumRegister", {"EwidencjaPrzychodow", "EwidencjaPrzychodowRok"});
        dodaj("TheStatementAndTheInventory", {"ZestawienieFVATSprzedazy", "ZestawienieFVATSprzedazy_201101", "SpisZNatury"});
        dodaj("TheSalesRegisterAndTransactionLists", {"RejestrSprzedazyVAT_201401", "ListaTransakcjiVAT", "ListaTransakcjiVATKK"});
        dodaj("TheEarlierSalesRegisters",
              {"RejestrSprzedazyVAT1", "RejestrSprzedazyVAT", "RejestrSprzedazyVAT2", "RejestrSprzedazyVAT201001"});
        dodaj("TheSalesRegistersFrom2011AndOfTheMargin", {"RejestrSprzedazyVAT_201101", "RejestrSprzedazyVAT_201301",
                                                          "RejestrSprzedazyVATMarza", "RejestrSprzedazyVATMarza201001"});
        dodaj("TheOtherTransactionsRegisters", {"RejestrTransakcjiPozostalychVAT", "RejestrTransakcjiPozostalychVAT200812",
                                                "RejestrTransakcjiPozostalychVAT201001"});
        dodaj("ThePurchaseRegisters",
              {"RejestrZakupuVAT_201401", "RejestrZakupuVAT1", "RejestrZakupuVAT", "RejestrZakupuVAT_201101"});
        dodaj("TheFixedAssetsRegister", {"WykazSrodkowTrwalych", "KartaSrodkaTrwalego", "Amortyzacja50kEUR"});
        dodaj("TheDepreciationPlanAndTheEquipment", {"PlanAmortyzacyjny", "Wyposazenie"});
        dodaj("TheSettlements", {"Rozrachunki", "RozrachunkiKK"});
        dodaj("ThePayments", {"RejestrPlatnosci", "DokumentyRozliczane"});
        dodaj("TheContractorsTheHistoryAndACorrectionNote", {"ListaKontrahentow", "HistoriaDokumentow", "NotaKorygujaca"});
        dodaj("ThePayrollList", {"ListaPlac", "ListaPlacPaski"});
        dodaj("TheEmployeesYearAndContracts",
              {"KartaWynagrodzen", "DochodyZUmow", "Umowa", "Rachunek", "ZestawienieRachunkow"});
        dodaj("TheOlderPit8BAndPit40", {"PIT8B200101", "PIT8B200201", "PIT8B200301", "PIT40200101"});
        dodaj("TheOlderPit11", {"PIT11200101", "PIT11200201", "PIT11200301", "PIT11200401", "PIT11200501"});
        dodaj("TheOfficesDocumentsAndEDeclarations", {"DokumentyDoUS", "EDeklaracje"});
        dodaj("TheVehiclesTripsAndCosts", {"Jazdy", "KosztySamochodu"});
        dodaj("TheInternalDocuments", {"DowodWewnIC", "DowodWewnO"});
        return m;
    }();
    return p;
}

TEST_P(ReportsPdf, TheBook)
{
    zapisyKsiegi();
    const QVariantList p = parametryKsiegi(1, book_browse::ZrodloWydrukuKsiegi());
    sprawdz(QStringLiteral("Ksiega"), p, kwotyWierszy());
    sprawdz(QStringLiteral("KsiegaRok"), p);
}

TEST_P(ReportsPdf, TheBooksLists)
{
    zapisyKsiegi();
    const QVariantList p = parametryKsiegi(1, book_browse::ZrodloWydrukuKsiegi());
    sprawdz(QStringLiteral("ListaTransakcji"), p, kwotyWierszy());
    sprawdz(QStringLiteral("ListaTransakcjiKK"), p, kwotyWierszy());
}

TEST_P(ReportsPdf, TheBooksRevenueAndExpenseLists)
{
    zapisyKsiegi();
    sprawdz(QStringLiteral("ListaTransakcjiPR"), parametryKsiegi(1, book_browse::ZrodloWydrukuKsiegi()), kwotyWierszy());
    QVariantList n = parametryKsiegi(2, {});
    n[0] = Firma;
    sprawdz(QStringLiteral("EwidencjaPiR"), n, kwotyWierszy());
}

TEST_P(ReportsPdf, TheLumpSumRegister)
{
    zapisyRyczaltu();
    const QVariantList r = parametryKsiegi(3, {});
    sprawdz(QStringLiteral("EwidencjaPrzychodow"), r, kwotyWierszy());
    sprawdz(QStringLiteral("EwidencjaPrzychodowRok"), r);
}

TEST_P(ReportsPdf, TheStatementAndTheInventory)
{
    zestawienie();
    wiersze(QStringLiteral("INSERT INTO RV_POZYCJA_REMANENTU (ID, ID_REMANENTU, NR_POZYCJI, JEDNOSTKA_MIARY, ARTYKUL, CENA, "
                           "ILOSC, WARTOSCZAKUPU, UWAGI) VALUES (?, 5, ?, 'szt.', ?, ?, 10000, ?, ?)"),
            [](int i) {
                return QVariantList{i, i, QStringLiteral("Płyta g-k wodoodporna typ %1").arg(i),
                                    przechowywana(i), przechowywana(i), QStringLiteral("magazyn %1").arg(i)};
            });
    book_browse::TDaneWydrukuKsiegi d;
    d.IdFirmy = FirmaZestawienia;
    d.Rok = Miesiac.year();
    d.Miesiac = Miesiac.month();
    d.NazwaPelna = AktualnaFirma.NazwaPelna;
    d.Nip = AktualnaFirma.NIP;
    d.IdZestawienia = 5000;
    d.NrZestawienia = QStringLiteral("ZS/1/12/2026");
    d.DataZestawienia = Miesiac;
    const QVariantList z = book_browse::ParametryWydrukuKsiegi(1, d, true);
    sprawdz(QStringLiteral("ZestawienieFVATSprzedazy"), z, kwotyWierszy());
    sprawdz(QStringLiteral("ZestawienieFVATSprzedazy_201101"), z, kwotyWierszy());
    sprawdz(QStringLiteral("SpisZNatury"), book_browse::ParametrySpisuZNatury(5, Miesiac.addMonths(1).addDays(-1)),
            kwotyWierszy());
}

TEST_P(ReportsPdf, TheSalesRegisterAndTransactionLists)
{
    rejestry({QStringLiteral("RejestrSprzedazyVAT_201401"), QStringLiteral("ListaTransakcjiVAT"),
              QStringLiteral("ListaTransakcjiVATKK")});
}

TEST_P(ReportsPdf, TheEarlierSalesRegisters)
{
    rejestry({QStringLiteral("RejestrSprzedazyVAT1"), QStringLiteral("RejestrSprzedazyVAT"),
              QStringLiteral("RejestrSprzedazyVAT2"), QStringLiteral("RejestrSprzedazyVAT201001")});
}

TEST_P(ReportsPdf, TheSalesRegistersFrom2011AndOfTheMargin)
{
    rejestry({QStringLiteral("RejestrSprzedazyVAT_201101"), QStringLiteral("RejestrSprzedazyVAT_201301"),
              QStringLiteral("RejestrSprzedazyVATMarza"), QStringLiteral("RejestrSprzedazyVATMarza201001")});
}

TEST_P(ReportsPdf, TheOtherTransactionsRegisters)
{
    rejestry({QStringLiteral("RejestrTransakcjiPozostalychVAT"), QStringLiteral("RejestrTransakcjiPozostalychVAT200812"),
              QStringLiteral("RejestrTransakcjiPozostalychVAT201001")});
}

TEST_P(ReportsPdf, ThePurchaseRegisters)
{
    rejestry({QStringLiteral("RejestrZakupuVAT_201401"), QStringLiteral("RejestrZakupuVAT1"),
              QStringLiteral("RejestrZakupuVAT"), QStringLiteral("RejestrZakupuVAT_201101")});
}

// Fixed assets: each taken into use at its value, the first written off a
// thousand times; the equipment.
TEST_P(ReportsPdf, TheFixedAssetsRegister)
{
    srodkiTrwale();
    assets::DaneWydrukuST d;
    d.IdFirmy = Firma;
    d.Rok = Miesiac.year();
    d.NazwaPelna = AktualnaFirma.NazwaPelna;
    d.Adres = {QStringLiteral("ul. Piotrkowska 1"), QString(), QStringLiteral("90-001 Łódź")};
    d.RodzajEwidencji = 1;
    d.KoniecMiesiaca = Miesiac.addMonths(1).addDays(-1);
    d.IdSrodka = 1;
    QStringList odpisy = kwotyWierszy();
    for (QString& k : odpisy)
        k.prepend(u'-');
    for (int pozycja : {0, 1, 3}) {
        const assets::WydrukST w = assets::WydrukRejestruST(pozycja, d);
        sprawdz(w.Raport, w.Parametry, pozycja == 0 ? kwotyWierszy() : pozycja == 1 ? odpisy : QStringList());
    }
}

TEST_P(ReportsPdf, TheDepreciationPlanAndTheEquipment)
{
    srodkiTrwale();
    QStringList odpisy = kwotyWierszy();
    for (QString& k : odpisy)
        k.prepend(u'-');
    // The card's operations list, as the asset card's frame reads them.
    QVariantList plan(37);
    plan[2] = AktualnaFirma.NazwaPelna;
    plan[6] = 1;
    plan[7] = QStringLiteral("Koparka gąsienicowa wielozadaniowa nr 1");
    plan[8] = QStringLiteral("INW/1/2026");
    plan[9] = QStringLiteral("Plan amortyzacji");
    plan[5] = QStringLiteral("select * from RV_ST_OPERACJA where ID_SRODKA = :srodek order by DATA_OPERACJI, ID");
    plan[11] = QVariantMap{{QStringLiteral("srodek"), 1}};
    sprawdz(QStringLiteral("PlanAmortyzacyjny"), plan, odpisy);

    TQXADODataSet lista;
    lista.SqlSource = QStringLiteral(
        "select RV_WYPOSAZENIE.ID, RV_WYPOSAZENIE.Data_Nabycia, RV_WYPOSAZENIE.Nazwa, RV_WYPOSAZENIE.Cena,"
        " RV_ZAPIS.NR_ZAPISU_KSIEGI, RV_WYPOSAZENIE.Data_Likwidacji, RV_WYPOSAZENIE.Przyczyna_likwidacji,"
        " CASE WHEN COALESCE(RV_ZAPIS.NR_ZAPISU_KSIEGI, 0) = 0 THEN RV_WYPOSAZENIE.NUMER_RACHUNKU"
        " ELSE RV_ZAPIS.NR_DOKUMENTU END AS NR_DOKUMENTU, RV_WYPOSAZENIE.UZYTKOWNIK"
        " from RV_WYPOSAZENIE left join RV_ZAPIS on RV_ZAPIS.ID = RV_WYPOSAZENIE.pozycja_w_ksiedze");
    lista.SqlMainFilter = QStringLiteral("RV_WYPOSAZENIE.id_firmy = :firmaWyposazenia");
    lista.Parameters.insert(QStringLiteral("firmaWyposazenia"), Firma);
    QVariantList w(37);
    w[0] = Firma;
    w[1] = Miesiac.year();
    w[2] = Miesiac.month();
    w[3] = AktualnaFirma.NazwaPelna;
    w[4] = AktualnaFirma.AdresPelny;
    w[5] = 1;
    w[6] = AktualnaFirma.NIP;
    w[7] = lista.SelectWithoutOrder() + QStringLiteral(" order by data_nabycia ");
    w[9] = lista.Parameters;
    sprawdz(QStringLiteral("Wyposazenie"), w, kwotyWierszy());}

TEST_P(ReportsPdf, TheSettlements)
{
    zapisyKsiegi();
    for (int i = 1; i <= Wierszy; ++i)
        exec(QStringLiteral("exec RV_AktualizujPozostalo ?"), {i});
    TQXADODataSet rozliczenia;
    rozliczenia.SqlSource = book::ZrodloListyRozliczen();
    rozliczenia.SqlMainFilter = book::FiltrGlownyListyRozliczen();
    rozliczenia.Parameters.insert(QStringLiteral("firma"), Firma);
    QStringList brutto;
    for (int i = 1; i <= Wierszy; ++i)
        brutto << FormatujKwote(Currency::fromRaw(przechowywana(i) + przechowywana(i) * 23 / 100));
    for (const char* raport : {"Rozrachunki", "RozrachunkiKK"})
        sprawdz(QString::fromLatin1(raport),
                ParametryWydrukuRozrachunkow(book::SQLDoWydruku(rozliczenia.SelectWithoutOrder()), QString(),
                                             rozliczenia.Parameters, book::WarunekKontrahentowWydruku({})),
                brutto, 0);

}

TEST_P(ReportsPdf, ThePayments)
{
    zapisyKsiegi();
    wiersze(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, NUMER, ID_TYPU, "
                           "NAZWA_PLATNIKA, TYTULEM, KWOTA, POZOSTALO, UKRYTY) VALUES (?, ?, ?, ?, 1, ?, ?, ?, 0, 0)"),
            [](int i) {
                return QVariantList{i, Firma, dzien(i), QStringLiteral("KP/%1/12/2026").arg(i), dlugi("Płatnik", i),
                                    QStringLiteral("Zapłata za fakturę FV/%1/12/2026").arg(i), przechowywana(i)};
            });
    // A payment that settles a part of every entry: its amount their sum,
    // the settlements tied to it at once.
    qlonglong wszystkie = 0;
    for (int i = 1; i <= Wierszy; ++i)
        wszystkie += przechowywana(i) / 100;
    wiersze(QStringLiteral("INSERT INTO RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, KWOTA) VALUES (?, ?, ?, ?)"),
            [](int i) { return QVariantList{i, Firma, i, przechowywana(i) / 100}; });
    exec(QStringLiteral("INSERT INTO RV_DOKUMENT_FINANSOWY (ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, DATA, NUMER, ID_TYPU, "
                        "NAZWA_PLATNIKA, TYTULEM, KWOTA, POZOSTALO, UKRYTY) VALUES (?, ?, ?, 'KP/0/12/2026', 1, ?, "
                        "'Zapłata za faktury grudnia', ?, 0, 0)"),
         {Wierszy + 1, Firma, Miesiac, dlugi("Płatnik", 0), wszystkie});
    exec(QStringLiteral("UPDATE RV_ROZRACHUNEK SET ID_DOKUMENTU_FINANSOWEGO = ?"), {Wierszy + 1});
    TQXADODataSet dokumenty;
    dokumenty.SqlSource = finance::ZrodloListyDokumentow();
    dokumenty.SqlMainFilter = finance::FiltrGlownyListyDokumentow();
    dokumenty.Parameters.insert(QStringLiteral("firma"), Firma);
    QVariantList f(37);
    f[0] = Firma;
    f[1] = Miesiac.year();
    f[2] = Miesiac.month();
    f[3] = AktualnaFirma.NazwaPelna;
    f[4] = AktualnaFirma.AdresPelny;
    f[5] = dokumenty.SelectWithoutOrder();
    f[7] = AktualnaFirma.NIP;
    f[8] = dokumenty.Parameters;
    sprawdz(QStringLiteral("RejestrPlatnosci"), f, kwotyWierszy(), 0);
    QVariantList r(37);
    r[0] = QString::number(Wierszy + 1);
    // The settled entries' values, each whole.
    QStringList brutto;
    for (int i = 1; i <= Wierszy; ++i)
        brutto << FormatujKwote(Currency::fromRaw(przechowywana(i) + przechowywana(i) * 23 / 100));
    sprawdz(QStringLiteral("DokumentyRozliczane"), r, brutto, 0);

}

TEST_P(ReportsPdf, TheContractorsTheHistoryAndACorrectionNote)
{
    wiersze(QStringLiteral("INSERT INTO KONTRAHENT (ID_KONTRAHENTA, ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, ADRES_EMAIL) "
                           "VALUES (?, ?, ?, ?, '725-000-00-00', ?)"),
            [](int i) {
                return QVariantList{i, Firma, QStringLiteral("KONTR%1").arg(i), dlugi("Hurtownia", i),
                                    QStringLiteral("b%1@hurtownia.pl").arg(i)};
            });
    TQXADODataSet kontrahenci;
    kontrahenci.SqlSource = dictionaries::ZrodloListyKontrahentow();
    kontrahenci.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    kontrahenci.SqlOrder = QStringLiteral("nazwa");
    kontrahenci.Parameters.insert(QStringLiteral("firma"), Firma);
    QVariantList k(37);
    k[0] = Firma;
    k[3] = AktualnaFirma.NazwaPelna;
    k[5] = kontrahenci.GetSQL(true);
    k[7] = AktualnaFirma.NIP;
    k[8] = kontrahenci.Parameters;
    sprawdz(QStringLiteral("ListaKontrahentow"), k, {}, 0);

    wiersze(QStringLiteral("INSERT INTO RV_HISTORIA (ID, IDOryginalu, IDTypu, TypOperacji, IDUzytkownika, NrDokumentu, "
                           "DataModyfikacji, IDWlasciciela, NazwaWlasciciela, TypWlasciciela, ZapisDoBufora) "
                           "VALUES (?, ?, 8, 1, ?, ?, ?, ?, ?, 1, 0)"),
            [](int i) {
                return QVariantList{i, i, AktualnyUzytkownik.Id, QStringLiteral("FV/%1/12/2026").arg(i),
                                    QDateTime(dzien(i), QTime(10, i % 60)), Firma, dlugi("Firma", i)};
            });
    sprawdz(QStringLiteral("HistoriaDokumentow"), book_browse_ui::ParametryWydrukuHistorii(), {});

    exec(QStringLiteral("INSERT INTO RV_NOTY_KORYGUJACE (ID, ID_ZAPISU, NUMER, DATA_WYSTAWIENIA, BYLO, MA_BYC, UWAGI) "
                        "VALUES (1, 1, 'NK/1/12/2026', ?, ?, ?, ?)"),
         {Miesiac, QStringLiteral("Nabywca: ") + dlugi("Stara nazwa", 1), QStringLiteral("Nabywca: ") + dlugi("Nowa nazwa", 1),
          QStringLiteral("Korekta danych nabywcy na fakturze z 1 grudnia 2026 roku")});
    QVariantList n(37);
    n[0] = 1;
    n[2] = dlugi("Odbiorca", 1);
    n[3] = QStringLiteral("ul. Długa 1, 90-001 Łódź");
    n[4] = QStringLiteral("725-000-00-00");
    n[5] = QStringLiteral("FV/1/12/2026");
    n[6] = Miesiac;
    n[7] = 1;
    sprawdz(QStringLiteral("NotaKorygujaca"), n, {});}

TEST_P(ReportsPdf, ThePayrollList)
{
    const QStringList listy = place().first;
    payroll::TListaPlacKsiegowana l;
    l.Id = 1;
    l.Numer = QStringLiteral("12/2026");
    l.DataListy = Miesiac.addMonths(1).addDays(-1);
    l.OkresOd = Miesiac;
    l.OkresDo = l.DataListy;
    sprawdz(QStringLiteral("ListaPlac"), payroll::ParametryListyPlac(Miesiac, l, AktualnaFirma.NIP), listy);
    sprawdz(QStringLiteral("ListaPlacPaski"), payroll::ParametryPaskow(Miesiac, l), listy);
}

TEST_P(ReportsPdf, TheEmployeesYearAndContracts)
{
    const auto [listy, umowy] = place();
    payroll::TRozliczanyPracownik pr;
    pr.Id = 5;
    pr.Nazwisko = QStringLiteral("Kowalski-Wiśniewski");
    pr.Imie1 = QStringLiteral("Jan");
    pr.NIP = QStringLiteral("123-456-78-90");
    pr.PESEL = QStringLiteral("80010112345");
    const QVariantList rozliczenie =
        payroll::ParametryRozliczenia(Miesiac, pr, QStringLiteral("ul. Długa 1, 90-001 Łódź"), AktualnaFirma.NIP);
    sprawdz(QStringLiteral("KartaWynagrodzen"), rozliczenie, listy);
    sprawdz(QStringLiteral("DochodyZUmow"), rozliczenie, umowy);
    sprawdz(QStringLiteral("Umowa"), payroll::ParametryUmowy(1, Miesiac), {}, 0);
    sprawdz(QStringLiteral("Rachunek"), payroll::ParametryRachunku(Wierszy, dzien(Wierszy)), {}, 0);
    TQXADODataSet rachunki;
    rachunki.SqlSource = payroll::ZrodloListyRachunkow();
    rachunki.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    rachunki.Parameters.insert(QStringLiteral("firma"), Firma);
    sprawdz(QStringLiteral("ZestawienieRachunkow"),
            payroll::ParametryZestawieniaRachunkow(Miesiac, rachunki.SelectWithoutOrder(), rachunki.Parameters, QString()),
            umowy, 0);

}

TEST_P(ReportsPdf, TheOlderPit8BAndPit40)
{
    deklaracjePit({"PIT8B200101", "PIT8B200201", "PIT8B200301", "PIT40200101"});
}

TEST_P(ReportsPdf, TheOlderPit11)
{
    deklaracjePit({"PIT11200101", "PIT11200201", "PIT11200301", "PIT11200401", "PIT11200501"});
}

TEST_P(ReportsPdf, TheOfficesDocumentsAndEDeclarations)
{
    // An e-declaration's template: the e-declarations' summary lists it too.
    exec(QStringLiteral("INSERT INTO RV_WZORZEC_DEKLARACJI (ID, TYP, NAZWA_TYPU, NAZWA, CZYEDEKLARACJA) "
                        "VALUES (150, 3, 'VAT-7', 'VAT-7 (17)', 1)"));
    exec(QStringLiteral("INSERT INTO RV_URZAD_DEKLARACJI (ID_NAGLOWKA, ID_TYPU_DEKLARACJI, ID_URZEDU) VALUES (?, 3, 40)"),
         {Firma});
    wiersze(QStringLiteral("INSERT INTO RV_DEKLARACJA (ID, ID_UDZIALOWCA, ID_WZORCA, MIESIAC_ROK, DATA_DO, NAZWA, WLASCIWA, "
                           "PODATNIK, STATUS) VALUES (?, ?, 150, ?, ?, ?, 1, ?, 'Zatwierdzona')"),
            [](int i) {
                return QVariantList{i, Firma, Miesiac, Miesiac.addMonths(1).addDays(-1),
                                    QStringLiteral("Deklaracja VAT-7 za grudzień, wersja %1").arg(i), dlugi("Podatnik", i)};
            });
    sprawdz(QStringLiteral("DokumentyDoUS"),
            declarations_ui::ParametryDokumentowDoUS(40, Miesiac, QStringLiteral("Urząd Skarbowy Łódź-Widzew"),
                                                     QStringLiteral("(0,3)")),
            {});
    TQXADODataSet e;
    e.SqlSource = declarations::ZrodloListyEDeklaracji();
    QVariantList ed(37);
    ed[0] = e.GetSQL(true);
    ed[1] = QStringLiteral("Wszystkie e-deklaracje");
    ed[3] = e.Parameters;
    sprawdz(QStringLiteral("EDeklaracje"), ed, {});

}

TEST_P(ReportsPdf, TheVehiclesTripsAndCosts)
{
    const auto parametry = [](std::initializer_list<std::pair<int, QVariant>> wartosci) {
        QVariantList p(37);
        for (const auto& [i, v] : wartosci)
            p[i] = v;
        return p;
    };
    exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA) "
                        "VALUES (1, ?, 'Fiat Ducato', 'EL 12345', 2300)"),
         {Firma});
    wiersze(QStringLiteral("INSERT INTO RV_PRZEJAZD (ID_SAMOCHODU, DATA, TRASA, CEL, KM) VALUES (1, ?, ?, ?, ?)"),
            [](int i) {
                return QVariantList{dzien(i), QStringLiteral("Łódź - Piotrków Trybunalski - Łódź, kurs %1").arg(i),
                                    QStringLiteral("Dostawa materiałów do klienta %1").arg(i), 100 + i};
            });
    wiersze(QStringLiteral("INSERT INTO RV_ZAPIS (ID, ID_FIRMY, DATA_ZAPISU, NR_DOKUMENTU, ID_SAMOCHODU, KWOTA_ZAPISU, "
                           "WARTOSC, IDDOKUMENTUNADRZEDNEGO) VALUES (?, ?, ?, ?, 1, ?, ?, 0)"),
            [](int i) {
                return QVariantList{20000 + i, Firma, dzien(i), QStringLiteral("FV/%1/12/2026").arg(i), przechowywana(i),
                                    przechowywana(i)};
            });
    sprawdz(QStringLiteral("Jazdy"),
            parametry({{0, 1}, {1, Miesiac.year()}, {2, Miesiac.month()}, {3, AktualnaFirma.NazwaPelna},
                       {5, QStringLiteral("EL 12345")}, {6, 2300}, {7, AktualnaFirma.NIP}}),
            {});
    sprawdz(QStringLiteral("KosztySamochodu"),
            parametry({{0, 1}, {1, Miesiac.year()}, {2, Miesiac.month()}, {3, QStringLiteral("Fiat Ducato, EL 12345")},
                       {4, AktualnaFirma.NazwaPelna}, {6, AktualnaFirma.NIP}}),
            kwotyWierszy());
}

TEST_P(ReportsPdf, TheInternalDocuments)
{
    const auto parametry = [](std::initializer_list<std::pair<int, QVariant>> wartosci) {
        QVariantList p(37);
        for (const auto& [i, v] : wartosci)
            p[i] = v;
        return p;
    };
    wiersze(QStringLiteral("INSERT INTO RV_POZYCJA_DOWODU_WEWNETRZNEGO (ID_DOWODU_WEWNETRZNEGO, NR_POZYCJI, TEKST, "
                           "JEDNOSTKA_MIARY, ILOSC, KWOTA) VALUES (30, ?, ?, 'szt', 10000, ?)"),
            [](int i) {
                return QVariantList{i, QStringLiteral("Zużycie materiałów biurowych, pozycja %1").arg(i), przechowywana(i)};
            });
    for (const int ic : {1, 0})
        sprawdz(ic ? QStringLiteral("DowodWewnIC") : QStringLiteral("DowodWewnO"),
                parametry({{0, 30}, {1, QStringLiteral("Zużycie materiałów")}, {2, QStringLiteral("DW 3/2026")},
                           {3, dlugi("Hurtownia", 1)}, {7, ic}, {8, 1234.56}, {9, QStringLiteral("Łódź")},
                           {10, Miesiac}, {11, AktualnaFirma.NazwaPelna}, {13, AktualnaFirma.NIP}}),
                kwotyWierszy());}

// Every report has its case here, and a caption of its own to show in
// place of its name.
TEST_P(ReportsPdf, EveryRegisteredReportHasItsCase)
{
    QStringList bez, bezPodpisu;
    for (const QString& n : Reports().names()) {
        const ReportDefinition* r = Reports().find(n);
        if (r->hasDocument() && !Przypadki().count(n))
            bez << n;
        if (r->caption.trimmed().isEmpty())
            bezPodpisu << n;
    }
    EXPECT_TRUE(bez.isEmpty()) << "reports without a case: " << bez.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(bezPodpisu.isEmpty()) << "reports without a caption: " << bezPodpisu.join(QStringLiteral(", ")).toStdString();
    EXPECT_GE(Reports().names().size(), int(Przypadki().size()));
}

INSTANTIATE_TEST_SUITE_P(Db, ReportsPdf, ::testing::ValuesIn(engines()), engineName);

} // namespace
} // namespace reports_pdf_db_test
} // namespace qx::test
