// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The year's firm and its documents put into the program as the entry form
// saves them. Header only: the child program that is killed in the middle
// of a month's save uses it too.
#include "assets/depreciation_run.h"
#include "vat/entries/art89a.h"
#include "book/entry_form/save/entry_save.h"
#include "finance/document_settlement.h"
#include "finance/financial_documents.h"
#include "payroll/payroll_lines.h"
#include "payroll/payroll_lists.h"
#include "payroll/zus_rates.h"
#include "vehicles/internal_documents.h"
#include "vehicles/settlement.h"
#include "core/data/program_procedures.h"
#include "platform/db/connection.h"
#include "year_script.h"
#include <QVariantList>

namespace qx::test::year {

inline constexpr int Firma = 1;

// The firm's own rows as its card writes them (a VAT payer keeping the book
// from the year on, numbering by month) and its default registers by the
// program's procedure.
inline void DodajFirme(qx::db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO FIRMA (ID_FIRMY, NAZWA, NAZWA_PELNA, NIP, PLATNIK_VAT, RV_ID_RODZAJU, "
                          "RV_TRYB_NUMERACJI, RV_NUMER_STARTOWY) VALUES (?, 'Pelto', 'Pelto Handel sp. j.', "
                          "'123-456-32-18', 1, 1, 1, 1)"),
           qx::db::Params(QVariantList{Firma}));
    c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_DZIALALNOSCI (ID, IDFIRMY, Rok, RV_ID_RODZAJU) VALUES (?, ?, ?, 1)"),
           qx::db::Params(QVariantList{Firma, Firma, Rok}));
    c.exec(QStringLiteral("exec ") + ProceduraProgramu(QStringLiteral("RV_DodajRejestry")) + QStringLiteral(" ?, 0"),
           qx::db::Params(QVariantList{Firma}));
    // The default registers take no margin sale: the firm defines one of
    // its own, as its register card writes it.
    c.exec(QStringLiteral("INSERT INTO RV_REJESTR_VAT (ID_FIRMY, NAZWA, WARIANT_VAT7, RODZAJ_DOKUMENTU, "
                          "PRZENIESIENIE_ZAPISU, MARZA, TRYB_NUMERACJI, NR_STARTOWY) "
                          "VALUES (?, 'Sprzedaż - marża', 1, 3, 1, 1, 1, 1)"),
           qx::db::Params(QVariantList{Firma}));
}

inline Currency Gr(std::int64_t grosze)
{
    return Currency::fromGrosze(grosze);
}

// The printed book column's place in the form's list of the 2007 layout
// (7, 8, 10, 11, 12, 13).
inline int IndeksKolumny(int kolumna)
{
    switch (kolumna) {
    case 7: return 0;
    case 8: return 1;
    case 10: return 2;
    case 11: return 3;
    case 12: return 4;
    default: return 5;
    }
}

// The rate's code in the program's rate list (5 % is "5n": "5" is the
// farmers' 6 % of old).
inline QString KodStawki(int stawka)
{
    return stawka == 5 ? QStringLiteral("5n") : QString::number(stawka);
}

inline book::WierszZapisu Wiersz(const Dokument& d)
{
    book::WierszZapisu w;
    w.IdFirmy = Firma;
    w.NrDokumentu = d.numer;
    w.OpisZdarzenia = d.opis;
    if (d.rodzaj != Rodzaj::BezVAT)
        w.KontrahentNazwa = d.rodzaj == Rodzaj::Zakup ? QStringLiteral("Hurtownia Beta") : QStringLiteral("Odbiorca Gamma");
    w.DataZapisu = d.data;
    w.DataWystawieniaFaktury = d.data;
    w.DataUzyskaniaPrzychodu = d.data;
    w.DataPlatnosci = d.data.addDays(d.terminDni);
    w.KwotaZapisu = Gr(d.doKsiegi);
    if (d.rodzaj == Rodzaj::BezVAT) {
        w.Wartosc = Gr(d.doKsiegi);
        return w;
    }
    const QString s = KodStawki(d.marza ? 23 : d.stawka);
    w.KodStawki = s;
    w.WartoscNetto = Gr(d.netto);
    w.WartoscVAT = Gr(d.vat);
    w.Wartosc = Gr(d.marza ? d.marzaSprzedaz : d.netto + d.vat);
    w.KwotyStawek = {{QStringLiteral("N") + s.toUpper(), Gr(d.netto)}, {QStringLiteral("V") + s.toUpper(), Gr(d.vat)}};
    w.TypVAT = 1;
    w.Korekta = d.korekta ? 1 : 0;
    w.NrDokumentuPierwotnego = d.pierwotny;
    if (d.rodzaj == Rodzaj::Sprzedaz) {
        w.DataNaliczeniaVAT = d.data;
    } else {
        w.DataOdbioruFaktury = d.data;
        w.MiesiacOdliczeniaVAT = QDate(d.data.year(), d.data.month(), 1);
        w.OdliczenieVAT = 1;
    }
    if (d.marza) {
        w.Marza = true;
        w.MarzaZakup = Gr(d.marzaZakup);
        w.MarzaSprzedaz = Gr(d.marzaSprzedaz);
    }
    return w;
}

inline book::OpcjeZapisu Opcje(const Dokument& d)
{
    book::OpcjeZapisu o;
    o.IndeksKolumny = IndeksKolumny(d.kolumna);
    o.NumerKolumnyZTekstu = d.kolumna;
    o.NowyWzorKPiR = true;
    o.IndeksTypuVAT = d.rodzaj == Rodzaj::BezVAT ? 0 : 1;
    o.WariantVAT7 = d.rodzaj == Rodzaj::Zakup ? 2 : 1;
    o.DataNaliczeniaZaznaczona = d.rodzaj == Rodzaj::Sprzedaz;
    o.MiesiacOdliczeniaOkreslony = d.rodzaj == Rodzaj::Zakup;
    o.TerminDni = d.terminDni;
    o.Historia = true;
    return o;
}

// The month's documents saved in one transaction of the caller's
// connection; przedZatwierdzeniem runs once they are all written.
inline void ZapiszMiesiac(qx::db::Connection& c, int m, const std::function<void()>& przedZatwierdzeniem = {})
{
    qx::db::Transaction t(c);
    for (const Dokument& d : DokumentyMiesiaca(m))
        book::ZapiszZapis(c, Wiersz(d), Opcje(d));
    if (przedZatwierdzeniem)
        przedZatwierdzeniem();
    t.commit();
}

// The assets as their cards and acceptance write them, each with its plan
// from the program's procedure.
inline void DodajSrodki(qx::db::Connection& c)
{
    for (const Srodek& s : Srodki()) {
        const QDate przyjecie(Rok - 1, 12, 5);
        c.exec(QStringLiteral("INSERT INTO RV_SRODEK_TRWALY (ID, ID_FIRMY, NAZWA, DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI, "
                              "LICZBA_PORZADKOWA) VALUES (?, ?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{s.id, Firma, QString::fromUtf8(s.nazwa), przyjecie, s.degresywna ? 2 : 1, s.id}));
        c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) "
                              "VALUES (?, ?, 1, ?)"),
               qx::db::Params(QVariantList{s.id, przyjecie, qlonglong(s.wartosc * 100)}));
        c.exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK) "
                              "VALUES (?, ?, ?, 10000)"),
               qx::db::Params(QVariantList{s.id, przyjecie, qlonglong(s.stawka) * 10000}));
        c.exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny ?, ?"), qx::db::Params(QVariantList{s.id, przyjecie}));
    }
}

// The month's end of the assets: a modernisation of the month entered and
// the plan made again from it, the month's instalments booked, their
// internal document made and posted into column 13 (other expenses) of
// the book.
inline void AmortyzacjaMiesiaca(qx::db::Connection& c, int m)
{
    qx::db::Transaction t(c);
    const QDate koniec = QDate(Rok, m, 1).addMonths(1).addDays(-1);
    for (const Srodek& s : Srodki())
        if (s.modernizacja.isValid() && s.modernizacja.month() == m) {
            c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI) "
                                  "VALUES (?, ?, 2, ?)"),
                   qx::db::Params(QVariantList{s.id, s.modernizacja, qlonglong(s.ulepszenie * 100)}));
            c.exec(QStringLiteral("exec RV_STGenerujPlanAmortyzacyjny ?, ?"),
                   qx::db::Params(QVariantList{s.id, QDate(Rok, m, 1).addMonths(1)}));
        }
    // The internal document of the depreciation source (3), an item per
    // asset, as the depreciation's wizard makes it.
    Dokument d;
    d.rodzaj = Rodzaj::BezVAT;
    d.numer = QStringLiteral("DW/AM/") + QString::number(m).rightJustified(2, u'0');
    d.opis = assets::OpisDowoduAmortyzacji(koniec);
    d.data = koniec;
    d.kolumna = 13;
    auto r = c.exec(QStringLiteral("exec RV_DowodWewnetrznyDodaj ?, 0"), qx::db::Params(QVariantList{Firma}));
    vehicles::NaglowekDowodu n;
    n.Id = r.value(0).toInt();
    n.Numer = d.numer;
    n.Data = koniec;
    n.IdZrodla = 3;
    n.Opis1 = d.opis;
    vehicles::ZapiszNaglowekDowodu(c, n);
    for (const assets::PozycjaAmortyzacji& p : assets::PrzygotujPozycjeAmortyzacji(c, Firma, koniec).Pozycje) {
        vehicles::PozycjaDowodu poz;
        poz.Tekst = p.Nazwa;
        poz.Kwota = p.Kwota;
        poz.IdSrodka = p.IdSrodka;
        vehicles::DodajPozycje(c, n.Id, poz);
    }
    const Currency suma = vehicles::PrzeliczKwoteDowodu(c, n.Id);
    assets::AmortyzacjaMiesiacaST(c, Firma, koniec);
    book::WierszZapisu w = Wiersz(d);
    w.KwotaZapisu = suma;
    w.Wartosc = suma;
    w.IdDWRozliczajacego = n.Id;
    w.Status = vehicles::StatusWgZrodla(c, 3);
    book::ZapiszZapis(c, w, Opcje(d));
    t.commit();
}

// The car as its card writes it and the rates of a kilometre as their
// list writes them. An employee's car: its costs stay limited by the trips
// (art. 23 ust. 1 pkt 46), where an owner's own car takes a share of them.
inline void DodajSamochod(qx::db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO RV_SAMOCHOD (ID, ID_FIRMY, MARKA, NR_REJESTRACYJNY, POJEMNOSC_SILNIKA, "
                          "TYP_UZYTKOWNIKA) VALUES (?, ?, 'Skoda Octavia', 'WX 12345', 1598, 'P')"),
           qx::db::Params(QVariantList{Samochod, Firma}));
    c.exec(QStringLiteral("INSERT INTO RV_STAWKA_ZA_KILOMETR (DATA, STAWKA1, STAWKA2) VALUES (?, 8900, ?)"),
           qx::db::Params(QVariantList{QDate(2023, 1, 17), qlonglong(StawkaZaKm * 100)}));
}

// The car's month: its trips as the trips' form writes them, its costs
// saved as the entry form saves a car's cost, and at the month's end the
// settlement's admitted amount posted into column 13 of the book.
inline void SamochodMiesiaca(qx::db::Connection& c, int m)
{
    qx::db::Transaction t(c);
    for (int i = 0; i < PrzejazdowWMiesiacu; ++i)
        c.exec(QStringLiteral("INSERT INTO RV_PRZEJAZD (ID_SAMOCHODU, DATA, TRASA, CEL, KM) VALUES (?, ?, ?, ?, ?)"),
               qx::db::Params(QVariantList{Samochod, QDate(Rok, m, 5 + 7 * i), QStringLiteral("Warszawa - Radom"),
                                           QStringLiteral("Dostawa do klienta"), KmPrzejazdu(m)}));
    Dokument koszt;
    koszt.rodzaj = Rodzaj::BezVAT;
    koszt.numer = QStringLiteral("S/") + QString::number(m);
    koszt.opis = m == 1 ? QStringLiteral("Ubezpieczenie i przegląd samochodu") : QStringLiteral("Przegląd samochodu");
    koszt.data = QDate(Rok, m, 8);
    koszt.doKsiegi = KosztSamochodu(m);
    book::WierszZapisu w = Wiersz(koszt);
    w.IdSamochodu = Samochod;
    book::ZapiszZapis(c, w, Opcje(koszt));
    Dokument rozliczenie;
    rozliczenie.rodzaj = Rodzaj::BezVAT;
    rozliczenie.numer = QStringLiteral("DW/SAM/") + QString::number(m).rightJustified(2, u'0');
    rozliczenie.opis = QStringLiteral("Rozliczenie kosztów samochodu");
    rozliczenie.data = QDate(Rok, m, 1).addMonths(1).addDays(-1);
    rozliczenie.kolumna = 13;
    book::WierszZapisu r = Wiersz(rozliczenie);
    r.KwotaZapisu = r.Wartosc = vehicles::DoZaksiegowania(vehicles::RozliczenieKosztow(c, Samochod, QDate(Rok, m, 1)));
    book::ZapiszZapis(c, r, Opcje(rozliczenie));
    t.commit();
}

// The month's goods purchase paid by a bank transfer on the 19th: the
// transfer's document as its form writes it, settled against the purchase.
inline void PrzelewZaTowary(qx::db::Connection& c, int m)
{
    Dokument z;
    for (const Dokument& d : DokumentyMiesiaca(m))
        if (d.numer.startsWith(QStringLiteral("Z/TOW")))
            z = d;
    qx::db::Transaction t(c);
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_FIRMY = ? AND NR_DOKUMENTU = ?"),
                    qx::db::Params(QVariantList{Firma, z.numer}));
    const int zapis = r.eof() ? 0 : r.value(0).toInt();
    finance::TDokumentFinansowy p = finance::WczytajDokument(c, finance::DodajDokument(c, Firma));
    p.IdTypu = finance::PrzelewWychodzacy;
    p.Kwota = Gr(z.netto + z.vat);
    p.Numer = QStringLiteral("PW/") + QString::number(m).rightJustified(2, u'0');
    p.Data = QDate(Rok, m, 19);
    p.TypPlatnika = QStringLiteral("K");
    p.NazwaPlatnika = QStringLiteral("Hurtownia Beta");
    p.Tytulem = z.numer;
    finance::ZapiszDokument(c, p);
    finance::RozliczZapisy(c, {p.Id, Firma, p.IdTypu, p.Numer, p.Kwota, p.Kwota}, {zapis}, false, 5);
    t.commit();
}

// The month's bad-debt relief as the register's "Ulga na złe długi" shows
// it: each unpaid invoice whose days end in the period corrected by what is
// left to correct, in the sales register only (nothing goes to the book).
inline void UlgaNaZleDlugi(qx::db::Connection& c, int m)
{
    vat::ArgumentyArt89a a;
    a.IdFirmy = Firma;
    a.DataOkresu = QDate(Rok, m, 1);
    a.OkresVAT150 = DniArt89a;
    const vat::PozycjeArt89a p = vat::PozycjeUlgiNaZleDlugi(c, a);
    qx::db::Transaction t(c);
    for (const vat::PozycjaArt89a& f : p.Wiersze) {
        if (f.DataUzd < p.Okres.BeginData || f.DataUzd > p.Okres.EndData || f.DoWyrV == Currency())
            continue;
        auto z = c.exec(QStringLiteral("SELECT KOD_STAWKI FROM RV_ZAPIS WHERE ID = ?"), qx::db::Params(QVariantList{f.Id}));
        const QString kod = z.value(0).toString();
        Dokument k;
        k.numer = QStringLiteral("UZD/") + vat::BezZnacznikaOkresu(f.NrDokumentu);
        k.opis = QStringLiteral("Korekta VAT należnego - ulga na złe długi");
        k.data = p.Okres.EndData;
        k.korekta = true;
        k.pierwotny = vat::BezZnacznikaOkresu(f.NrDokumentu);
        book::WierszZapisu w = Wiersz(k);
        w.KodStawki = kod;
        w.WartoscNetto = Currency() - f.DoWyrN;
        w.WartoscVAT = Currency() - f.DoWyrV;
        w.Wartosc = w.WartoscNetto + w.WartoscVAT;
        w.KwotyStawek = {{QStringLiteral("N") + kod.toUpper(), w.WartoscNetto}, {QStringLiteral("V") + kod.toUpper(), w.WartoscVAT}};
        w.KwotaZapisu = Currency();
        w.IdVAT150 = f.Id;
        w.IdPierwotnego = f.Id;
        book::ZapiszZapis(c, w, Opcje(k));
    }
    t.commit();
}

inline constexpr int Pracownik = 11, Zleceniobiorca = 12;

// The employee and the contractor as their cards write them.
inline void DodajPracownikow(qx::db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO PRACOWNIK (ID_PRACOWNIKA, ID_FIRMY, NAZWISKO, IMIE_1, PESEL) VALUES "
                          "(?, ?, 'Kowalska', 'Anna', '90010112345'), (?, ?, 'Zieliński', 'Piotr', '95020254321')"),
           qx::db::Params(QVariantList{Pracownik, Firma, Zleceniobiorca, Firma}));
}

// The month's payroll list: its header and the employee's line computed on
// the rates of the list's date, written as the list's card writes them with
// its totals, then booked into column 12 and linked to its entry, as the
// lists' window books it. The ZUS rates must be typed in (DodajUdzialowca).
inline void ListaPlac(qx::db::Connection& c, int m)
{
    qx::db::Transaction t(c);
    const QDate koniec = QDate(Rok, m, 1).addMonths(1).addDays(-1);
    const int lista = 100 + m;
    const QString numer = QStringLiteral("LP/") + QString::number(m).rightJustified(2, u'0');
    c.exec(QStringLiteral("INSERT INTO RV_LISTA_PLAC (ID, ID_FIRMY, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO) "
                          "VALUES (?, ?, ?, ?, ?, ?)"),
           qx::db::Params(QVariantList{lista, Firma, numer, koniec, QDate(Rok, m, 1), koniec}));
    payroll::PobierzStawkiZUS(c, Firma, koniec);
    payroll::TPozycjaListy p;
    p.Id = 1000 + m;
    p.IdPracownika = Pracownik;
    p.IdNaglowka = lista;
    p.PlacaZasadnicza = Gr(BruttoUmowyOPrace(m));
    p.OEmerytalne = p.ORentowe = p.OChorobowe = p.OWypadkowe = p.OZdrowotne = true;
    p.KosztUzyskania = Gr(25000);
    p.OdliczenieOdPodatku = Gr(30000);
    p.StawkaPodatku = Currency::fromWhole(12);
    const payroll::TSkladnikiZUS s = payroll::ObliczPozycje(p, {}, payroll::BiezaceStawkiZUS, koniec);
    p.ZaliczkaNaPodatek = s.Zaliczka_Na_Podatek;
    p.ZdrowotnePobrane = s.Ubezpieczenie_Zdrowotne_Pobrane;
    p.ZdrowotneOdliczone = s.Ubezpieczenie_Zdrowotne_Odliczone;
    p.Naleznosc = s.Naleznosc;
    payroll::WstawPozycje(c, p);
    const payroll::TSumyListy sumy = payroll::SumyListy(c, lista);
    c.exec(QStringLiteral("UPDATE RV_LISTA_PLAC SET ILOSC_POZYCJI = ?, BRUTTO = ?, WYPLATA = ?, PODATEK = ?, ZUS = ? "
                          "WHERE ID = ?"),
           qx::db::Params(QVariantList{sumy.Ilosc, qlonglong(sumy.Brutto.raw()), qlonglong(sumy.Wyplata.raw()),
                                       qlonglong(sumy.Podatek.raw()), qlonglong(sumy.ZUS.raw()), lista}));
    Dokument d;
    d.rodzaj = Rodzaj::BezVAT;
    d.numer = numer;
    d.opis = QStringLiteral("Wynagrodzenia wg listy płac");
    d.data = koniec;
    d.kolumna = 12;
    book::WierszZapisu w = Wiersz(d);
    w.KwotaZapisu = w.Wartosc = payroll::KwotaKsiegowaniaListy(sumy.Brutto, payroll::SumujPozycjeListy(c, lista), 1);
    payroll::PowiazListeZZapisem(c, lista, book::ZapiszZapis(c, w, Opcje(d)).Id);
    t.commit();
}

inline constexpr int Udzialowiec = 5;

// The owner of the whole firm on the general scale, settling his own ZUS
// on the standard bases of 2024 at the rates of 2024, as their cards and
// the rates' list write them; the opening and closing inventories, each
// with his share: the year's first, opening one on 1 January (the firm's
// first year in the program) and its closing one.
inline void DodajUdzialowca(qx::db::Connection& c)
{
    c.exec(QStringLiteral("INSERT INTO RV_UDZIALOWIEC (ID, NAZWISKO, IMIE_1, PESEL, ID_SZEFA, ROZLICZAJ_ZUS, "
                          "SPOSOB_ROZLICZANIA_ZUS, ID_FIRMY_POWIAZANEJ, EMERYTALNE, RENTOWE, CHOROBOWE, WYPADKOWE, "
                          "ZDROWOTNE, TYTUL_UBEZPIECZENIA_KOD) VALUES (?, 'Pelto', 'Jan', '80010112345', 0, 1, 1, 0, "
                          "1, 1, 1, 1, 1, '0570')"),
           qx::db::Params(QVariantList{Udzialowiec}));
    // The year's own rates in place of those a new database holds.
    c.exec(QStringLiteral("DELETE FROM RV_STAWKA_ZUS"));
    c.exec(QStringLiteral("INSERT INTO RV_STAWKA_ZUS (ID, DATA_OD, EMERYTALNE, RENTOWE_PLATNIK, RENTOWE_UBEZP, CHOROBOWE, "
                          "WYPADKOWE, ZDROWOTNE_P, ZDROWOTNE_O, FP, FGSP, PLACA_MINIMALNA) VALUES "
                          "(1, ?, 195200, 65000, 15000, 24500, 16700, 90000, 0, 24500, 1000, 42420000)"),
           qx::db::Params(QVariantList{QDate(Rok, 1, 1)}));
    // The year's own standard bases in place of those a new database holds.
    c.exec(QStringLiteral("DELETE FROM RV_PODSTAWA_ZUS_UDZIALOWCA WHERE ID_UDZIALOWCA = 0"));
    c.exec(QStringLiteral("INSERT INTO RV_PODSTAWA_ZUS_UDZIALOWCA (ID_UDZIALOWCA, DATA_OD, SPOLECZNE, ZDROWOTNE, "
                          "CHOROBOWE_MAX) VALUES (0, ?, ?, 42420000, 978000000)"),
           qx::db::Params(QVariantList{QDate(Rok, 1, 1), qlonglong(PodstawaSpoleczna * 100)}));
    // His card's year: the general rules on the scale, monthly advances.
    c.exec(QStringLiteral("INSERT INTO RV_HISTORIA_UDZIALOWCA (IDUdzialowca, Rok, Sposob_rozliczania_podatku, liniowy_PD, "
                          "Brak_wolnej, PIT_kwartalny) VALUES (?, ?, 1, 0, 0, 0)"),
           qx::db::Params(QVariantList{Udzialowiec, Rok}));
    const struct {
        int id;
        QDate data;
        std::int64_t kwota;
    } remanenty[] = {{1, QDate(Rok, 1, 1), RemanentPoczatkowy}, {2, QDate(Rok, 12, 31), RemanentKoncowy}};
    for (const auto& r : remanenty) {
        c.exec(QStringLiteral("INSERT INTO RV_REMANENT (ID, ID_FIRMY, DATA, KWOTA) VALUES (?, ?, ?, ?)"),
               qx::db::Params(QVariantList{r.id, Firma, r.data, qlonglong(r.kwota * 100)}));
        c.exec(QStringLiteral("INSERT INTO RV_UDZIALY (ID_REMANENTU, ID_UDZIALOWCA, PROCENT) VALUES (?, ?, 100)"),
               qx::db::Params(QVariantList{r.id, Udzialowiec}));
    }
}

// The month as the bookkeeper closes it: its documents, the payroll list,
// the depreciation, the car's settlement, the goods' transfer and the
// bad-debt relief.
inline void ZaksiegujMiesiac(qx::db::Connection& c, int m)
{
    ZapiszMiesiac(c, m);
    ListaPlac(c, m);
    AmortyzacjaMiesiaca(c, m);
    SamochodMiesiaca(c, m);
    PrzelewZaTowary(c, m);
    UlgaNaZleDlugi(c, m);
}

// The instalments booked in the month, by asset.
inline std::map<int, std::int64_t> RatyZaksiegowane(qx::db::Connection& c, int m)
{
    std::map<int, std::int64_t> w;
    for (auto r = c.exec(QStringLiteral("SELECT ID_SRODKA, -SUM(WARTOSC_OPERACJI) FROM RV_ST_OPERACJA WHERE RODZAJ IN (3, 13) "
                                        "AND DATA_OPERACJI >= ? AND DATA_OPERACJI < ? GROUP BY ID_SRODKA"),
                         qx::db::Params(QVariantList{QDate(Rok, m, 1), QDate(Rok, m, 1).addMonths(1)}));
         !r.eof(); r.next())
        w[r.value(0).toInt()] = r.value(1).toLongLong() / 100;
    return w;
}

} // namespace qx::test::year
