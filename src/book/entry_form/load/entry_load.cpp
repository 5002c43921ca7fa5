// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/load/entry_load.h"
#include "book/entry_form/advances/advances.h"
#include "book/entry_form/register_fields.h"
#include "book/services/dependencies.h"
#include "book/services/entry_services.h"
#include "core/common/text_helpers.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "shell/context/working_period.h"
#include "vat/rates.h"

namespace qx::book {

// Named, so that no helper meets one of another file in a unity batch.
namespace wczytanie_zapisu {

using qx::vat::StawkiVAT;

// One column of the row; a missing column reads as NULL.
class PolaWiersza {
public:
    explicit PolaWiersza(const qx::db::Result& r) : r_(r) {}
    QVariant v(const char* nazwa) const { return r_.value(QString::fromLatin1(nazwa)); }
    bool jest(const char* nazwa) const { return r_.indexOf(QString::fromLatin1(nazwa)) >= 0; }
    bool pusta(const char* nazwa) const { return v(nazwa).isNull(); }
    int i(const char* nazwa) const { return v(nazwa).isNull() ? 0 : v(nazwa).toInt(); }
    bool b(const char* nazwa) const { return i(nazwa) != 0; }
    QString s(const char* nazwa) const { return v(nazwa).isNull() ? QString() : v(nazwa).toString(); }
    QDate d(const char* nazwa) const
    {
        const QVariant x = v(nazwa);
        if (x.isNull())
            return {};
        const QDate dd = x.toDate();
        return dd.isValid() ? dd : QDate::fromString(x.toString().left(10), Qt::ISODate);
    }
    Currency k(const char* nazwa) const { return Currency::fromStored(v(nazwa)); }
    const qx::db::Result& wynik() const { return r_; }

private:
    const qx::db::Result& r_;
};

// Of a failing side read the defaults stay (the counterparty card, the car
// of the positions): the form opens all the same.
template <typename F>
auto bezBledu(F f, decltype(f()) domyslna) -> decltype(f())
{
    try {
        const qx::db::StatementsMayFail mayFail;
        return f();
    } catch (const qx::db::DbError&) {
        return domyslna;
    }
}

// A new entry without an id yet has no positions, cars or references; a
// row's 0 in IDDOKUMENTUNADRZEDNEGO means no parent, not this entry.
int zaleznosc(qx::db::Connection& c, int rodzaj, int id)
{
    return id > 0 ? SprawdzZaleznoscZapisu(c, rodzaj, id) : 0;
}

QString tytul(bool edycja, const KontekstWczytania& k)
{
    QString t = edycja ? QStringLiteral("Edycja zapisu") : QStringLiteral("Dodawanie nowego zapisu");
    if (k.RokRoboczy == 2007 && !k.OpisWzoru.isEmpty())
        t += QStringLiteral(" - ") + k.OpisWzoru;
    return t;
}

// The code "5" of documents issued from 2008-05-01 to 2010-12-31 names the
// rate labelled "6 %" then.
QString kodStawkiPoDacie(const QString& kod, const QDate& wystawienia)
{
    if (kod == QLatin1String("5") && wystawienia.isValid() && wystawienia >= QDate(2008, 5, 1)
        && wystawienia <= QDate(2010, 12, 31))
        return QStringLiteral("6");
    return kod;
}

// The amount box of "&Kolumny" that a stored column number fills: lump-sum
// rates 1..6 go to EK7, EK8, EK10, EK11, EK12, EK14; book columns by their
// number; -1 for a number no box has.
int poleKolumny(int rodzaj, int numer)
{
    static const int ryczalt[] = {0, 1, 2, 3, 4, 6};
    static const int ksiega[] = {7, 8, 10, 11, 12, 13, 14, 16};
    if (rodzaj == EwidencjaRyczaltu)
        return numer >= 1 && numer <= 6 ? ryczalt[numer - 1] : -1;
    for (int i = 0; i < 8; ++i)
        if (ksiega[i] == numer)
            return i;
    return -1;
}

void zresetujKwoty(KwotyZapisu& m, const QDate& data)
{
    m.Kierunek = 1;
    m.PoprzedniKierunek = 1;
    m.Korekta = false;
    m.TypVAT = 0;
    m.TypVATWybrany = false;
    m.BlokadaZmianVAT = false;
    m.SynchronizujLinieVAT = true;
    m.NaBrutto = false;
    m.BruttoDostepne = true;
    m.Pobieraj = true;
    m.Zaliczka = false;
    m.FakturaKoncowa = false;
    m.SumaZaliczek = Currency();
    m.KwotaZaliczki = Currency();
    m.KwotaZalezne = Currency();
    m.ZakladkaKolumnWidoczna = false;
    m.KwotyKolumn = {};
    m.KolumnyDostepne = {};
    m.KwotySuma = m.Pozostalo2 = m.WartoscZVAT = Currency();
    m.KwotaDostepna = true;
    m.Kwota2Widoczna = false;
    // The rate list is bound to this form's lines again.
    StawkiVAT.LiniePrzypisane = false;
    m.PrzypiszLinieVAT(data, data);
    m.DostosujStawkiDoKierunku(true, data, data);
    m.WyczyscKwotyVAT();
    m.KwotyZmienione = false;
}

void wyborTypuVAT(StanZapisu& s, KwotyZapisu& m, int indeks)
{
    s.TypyVAT.Indeks = indeks;
    const int kod = indeks >= 0 && indeks < s.TypyVAT.Pozycje.size() ? KodTypuVAT(s.TypyVAT.Pozycje[indeks]) : -1;
    m.ZmienTypVAT(kod, m.ZakladkaKolumnWidoczna);
}

// CKolumnaChange: the direction of the chosen item and the boxes of a
// multi-column item.
void poZmianieKolumny(const KontekstWczytania& k, StanZapisu& s, KwotyZapisu& m)
{
    const int kierunek = KierunekZKolumny(k.Uklad, s.Kolumny, s.IndeksKolumny);
    if (kierunek > 0) {
        m.ZmienKierunek(kierunek, s.Daty.Wystawienia,
                        KwotyZapisu::DataStawek(kierunek, s.Daty.Ksiegowania, s.Daty.Otrzymania));
        s.Daty.Kierunek = kierunek;
    }
    const WieleKolumn w = RodzajWieluKolumn(k.Uklad, s.Kolumny, s.IndeksKolumny);
    const std::array<Currency, 8> kwoty = m.KwotyKolumn;
    m.UstawWieleKolumn(w != WieleNie, DostepneKolumnyKwot(k.Uklad, s.Kolumny, w));
    m.KwotyKolumn = kwoty;
    if (w != WieleNie)
        m.WpiszKwoteKolumny(0, m.KwotyKolumn[0]);
}

void domyslneNowego(const KontekstWczytania& k, StanZapisu& s, KwotyZapisu& m)
{
    WierszZapisu& w = s.Wiersz;
    DatyZapisu& d = s.Daty;
    if (!k.ZachowajWartosci) {
        w.Status = 0;
        w.IdDWRozliczajacego = 0;
        d.Ksiegowania = k.DataRobocza;
    }
    w.SposobKsiegowaniaMarzy = k.SposobKsiegowaniaMarzy;
    w.Korekta = 0;
    w.TaxFree = 0;
    w.MP = false;
    w.Marza = false;
    w.NiePodlega24d = false;
    const QDate dk = d.Ksiegowania;
    d.Wystawienia = d.WystawieniaDoPodrzednych = d.OtrzymaniaDoPodrzednych = d.Naliczenia = dk;
    d.Otrzymania = d.Platnosci = dk;
    d.UzyskaniaPrzychodu = s.Kolumny.DataUzyskania.isValid() ? s.Kolumny.DataUzyskania : dk;
    d.CheckNaliczeniaZaznaczony = true;
    d.Termin = 0;
    w.Trojstronna = w.Art28Art100 = w.Uslugi = false;
    // "Nie podlega rozliczaniu" starts ticked; the firm's rule decides it
    // once the counterparty is known.
    w.NieRozliczaj = true;
    m.UstawNettoBrutto(2);
    s.TypyVAT = WypelnijTypyVAT(m.Kierunek, {});
    s.MiesiacOdliczeniaOkreslony = true;
    s.MiesiacOdliczenia = s.DataOdniesieniaMiesiaca = dk;
    if (!k.ZachowajWartosci) {
        if (k.PlatnikVAT) {
            wyborTypuVAT(s, m, 1);
            s.TypVATDostepny = !s.MaPozycje;
            s.KolumnaDostepna = !(s.MaPozycje && k.Uklad.Rodzaj != EwidencjaRyczaltu);
        } else {
            wyborTypuVAT(s, m, 0);
            s.TypVATDostepny = false;
        }
        m.UstawKwoteKsiegi(Currency());
        w.OpisZdarzenia.clear();
        w.NrDokumentu.clear();
        w.NrDokumentuPierwotnego.clear();
        w.Fiskalny = false;
        if (k.IdSamochodu == 0)
            s.IndeksKolumny = -1;
    }
    // An entry made by the art. 24d rules says so in its remarks.
    if (BitUstawiony(w.Status, 4)) {
        w.Uwagi = QStringLiteral("Zapis wprowadzono dn. ") + k.Dzisiaj.toString(QStringLiteral("yyyy.MM.dd"));
        w.NieDrukujUwag = true;
    } else {
        w.Uwagi.clear();
        w.NieDrukujUwag = false;
    }
    w.OpisUslugi.clear();
    s.NumerWpisany = 0;
    w.RodzajKwotyRozrach = 0;
    w.Wartosc = Currency();
    w.IdVAT150 = 0;
}

void datyZWiersza(const PolaWiersza& r, const KontekstWczytania& k, bool edycja, StanZapisu& s)
{
    DatyZapisu& d = s.Daty;
    WierszZapisu& w = s.Wiersz;
    const int odliczenie = r.i("ODLICZENIE_VAT") + r.i("BEZ_ODLICZENIA_TYP");
    s.IndeksOdliczenia = UstawOdliczenieVAT(odliczenie, false);
    if (!edycja && !k.DodanieKopiujeDaty) {
        d.CheckNaliczeniaZaznaczony = true;
        s.MiesiacOdliczeniaOkreslony = true;
        s.MiesiacOdliczenia = s.DataOdniesieniaMiesiaca = d.Ksiegowania;
        return;
    }
    w.MP = r.b("MP");
    d.Ksiegowania = r.d("DATA_ZAPISU");
    if (!r.pusta("DATA_UZYSKANIA_PRZYCHODU")) {
        d.UzyskaniaPrzychodu = r.d("DATA_UZYSKANIA_PRZYCHODU");
        d.UzyskaniaZmieniona = d.UzyskaniaPrzychodu != d.Ksiegowania;
    }
    d.Wystawienia = d.WystawieniaDoPodrzednych = r.d("DATA_WYSTAWIENIA_FAKTURY");
    const bool jestNaliczenie = !r.pusta("DATA_NALICZENIA_VAT");
    if (jestNaliczenie) {
        d.Naliczenia = r.d("DATA_NALICZENIA_VAT");
        if (d.Naliczenia != d.Wystawienia)
            d.ZnacznikNaliczenia = true;
    } else {
        d.Naliczenia = d.Wystawienia;
    }
    if (d.Wystawienia.isValid() && d.Wystawienia < QDate(2014, 1, 1)) {
        d.CheckNaliczeniaWidoczny = false;
        d.CheckNaliczeniaZaznaczony = true;
    } else {
        d.CheckNaliczeniaWidoczny = true;
        d.CheckNaliczeniaZaznaczony = jestNaliczenie;
    }
    d.Otrzymania = d.OtrzymaniaDoPodrzednych = r.d("DATA_ODBIORU_FAKTURY");
    d.Platnosci = r.pusta("DATA_PLATNOSCI") ? d.Wystawienia : r.d("DATA_PLATNOSCI");
    d.Termin = TerminPlatnosci(d.Wystawienia, d.Platnosci);
    s.MiesiacOdliczeniaOkreslony = !r.pusta("MIESIAC_ODLICZENIA_VAT");
    s.DataOdniesieniaMiesiaca = d.Otrzymania;
    s.MiesiacOdliczenia = r.d("MIESIAC_ODLICZENIA_VAT");
}

void kolumnyZWiersza(const PolaWiersza& r, const KontekstWczytania& k, bool edycja, StanZapisu& s, KwotyZapisu& m)
{
    if (k.IdSamochodu != 0)
        return;   // a car cost keeps its column 14
    const int rodzaj = k.Uklad.Rodzaj;
    if (r.pusta("KOLUMNA2") || !edycja) {
        // A copy never takes the amounts of several columns.
        s.IndeksKolumny = UstawKolumne(k.Uklad, s.Kolumny, r.i("KOLUMNA"));
        return;
    }
    const int przes = s.Kolumny.PrzesuniecieKolumn;
    if (rodzaj == EwidencjaRyczaltu)
        s.IndeksKolumny = 6;
    else
        s.IndeksKolumny = r.i("KOLUMNA") >= 10 ? przes + 9 : przes + 8;
    static const char* const numery[] = {"KOLUMNA", "KOLUMNA2", "KOLUMNA3", "KOLUMNA4", "KOLUMNA5", "KOLUMNA6"};
    static const char* const kwoty[] = {"WARTOSC_KOLUMNY1", "WARTOSC_KOLUMNY2", "WARTOSC_KOLUMNY3",
                                        "WARTOSC_KOLUMNY4", "WARTOSC_KOLUMNY5", "WARTOSC_KOLUMNY6"};
    for (int i = 0; i < 6; ++i) {
        const int n = r.i(numery[i]);
        const int pole = n != 0 ? poleKolumny(rodzaj, n) : -1;
        if (pole >= 0)
            m.KwotyKolumn[std::size_t(pole)] = r.k(kwoty[i]);
    }
}

// Steps of the row: an edit, or the source of a copy.
void zWiersza(qx::db::Connection& c, const PolaWiersza& r, const KontekstWczytania& k, StanZapisu& s,
              KwotyZapisu& m)
{
    const bool edycja = s.Tryb == TrybWczytania::Edycja;
    WierszZapisu& w = s.Wiersz;
    const int idFirmy = r.i("ID_FIRMY");
    s.Buforowana = idFirmy < 0 || (!edycja && !k.OperacjeBezposrednie);
    // A user without direct operations changes only buffer entries.
    s.ZapiszDostepny = k.OperacjeBezposrednie || idFirmy < 0 || !edycja;
    if (edycja && !k.EdycjaDozwolona)
        s.ZapiszDostepny = false;
    if (!edycja) {
        s.NumerWpisany = 0;
        w.Status = 0;
    } else {
        s.IdZapisu = r.i("ID");
        w.Id = s.IdZapisu;
        s.Tytul = tytul(true, k);
        s.IdSamochoduPozycji = bezBledu([&] { return PobierzSamochodPodzapisu(c, s.IdZapisu); }, 0);
        s.NumerWpisany = r.i("NR_ZAPISU_KSIEGI");
        s.NrZapisuRejestru = r.i("NR_ZAPISU_REJESTRU");
        s.IdRejestruVATWczytane = r.i("ID_REJESTRU_VAT");
        w.NiePodlega24d = r.b("NIEPODLEGA24D");
        w.Status = r.i("STATUS");
        w.Zaliczka = r.k("ZALICZKA");
        w.NieDrukujUwag = r.b("NIEDRUKUJUWAG");
        w.IdDWRozliczajacego = r.i("IDDWROZLICZAJACEGO");
        w.IdSamochodu = r.i("ID_SAMOCHODU");
        w.IdVAT150 = r.i("IDVAT150");
        w.NieDotyczyVAT150 = r.i("NIEDOTYCZYVAT150") != 0;
    }
    s.MaPozycje = zaleznosc(c, ZalPodzapisy, s.IdZapisu) != 0;
    s.TypVATDostepny = k.PlatnikVAT && !s.MaPozycje;
    s.KolumnaDostepna = !(s.MaPozycje && k.Uklad.Rodzaj != EwidencjaRyczaltu);
    s.ZdarzenieDostepne = !s.MaPozycje;
    s.DokumentDostepny = !s.MaPozycje;

    // The advance state.
    if (edycja) {
        w.StatusZaliczki = r.i("STATUS_ZALICZKI");
        w.IdFryKoncowej = r.i("IDFRYKONCOWEJ");
        m.Zaliczka = w.StatusZaliczki == 2 || w.StatusZaliczki == 3;
        m.FakturaKoncowa = w.StatusZaliczki == 1;
        m.KwotaZaliczki = m.Zaliczka ? w.Zaliczka : Currency();
    } else {
        w.Zaliczka = Currency();
        w.StatusZaliczki = 0;
        w.IdFryKoncowej = 0;
        w.IdVAT150 = 0;
    }

    datyZWiersza(r, k, edycja, s);
    if (!edycja)
        s.IdZrodla = r.i("ID");

    w.RodzajKwotyRozrach = r.i("RODZAJKWOTYROZRACH");
    w.Wartosc = r.k("WARTOSC");
    w.NieRozliczaj = r.b("NIE_ROZLICZAJ");
    s.NieRozliczajRecznie = true;
    w.MP = r.b("MP");
    w.Marza = r.b("MARZA");
    w.MarzaSprzedaz = r.k("MARZASPRZEDAZ");
    w.MarzaZakup = r.k("MARZAZAKUP");
    w.SposobKsiegowaniaMarzy = r.i("SPOSOB_KSIEGOWANIA_MARZY");
    w.TaxFree = !r.pusta("TAX_FREE") && r.i("TAX_FREE") == 1 ? 1 : 0;
    w.Art28Art100 = r.b("ART28ART100");
    w.Uslugi = r.b("USLUGI");
    w.ZakupPaliwa = r.i("ZAKUP_PALIWA") != 0 ? 1 : 0;

    w.NrDokumentu = r.s("NR_DOKUMENTU").trimmed();
    w.NrDokumentuPierwotnego = r.s("NR_DOKUMENTU_PIERWOTNEGO").trimmed();
    w.OpisZdarzenia = r.s("OPIS_ZDARZENIA").trimmed();
    w.IdPierwotnego = r.i("ID_PIERWOTNEGO");

    kolumnyZWiersza(r, k, edycja, s, m);
    poZmianieKolumny(k, s, m);
    s.IdSamochoduWczytane = r.i("ID_SAMOCHODU");
    w.Korekta = r.i("KOREKTA") == 1 ? 1 : 0;
    m.Korekta = w.Korekta != 0;
    w.Fiskalny = r.b("FISKALNY");

    if (edycja && !k.ZachowajWartosci) {
        w.NettoBrutto = r.i("NETTOBRUTTO");
        m.UstawNettoBrutto(w.NettoBrutto);
        m.SumaZaliczek = SumaZaliczek(c, s.IdZapisu);
        w.KwotaZapisu = r.k("KWOTA_ZAPISU");
    }
    if (!edycja && KodOdliczeniaVAT(m.Kierunek, s.IndeksOdliczenia) == 4) {
        w.NettoBrutto = r.i("NETTOBRUTTO");
        m.UstawNettoBrutto(w.NettoBrutto);
    }

    s.TypyVAT = WypelnijTypyVAT(m.Kierunek, {});
    w.TypVAT = r.i("TYP_VAT");
    if (r.b("BEZ_VAT") && w.TypVAT == 0)
        wyborTypuVAT(s, m, s.TypyVAT.Pozycje.indexOf(NazwaTypuVAT(TypBrak)));
    else
        wyborTypuVAT(s, m, UstawTypVAT(s.TypyVAT.Pozycje, w.TypVAT, m.Kierunek));

    w.Trojstronna = r.b("TROJSTRONNA");
    if (edycja) {
        w.Uwagi = r.s("UWAGI");
        w.OpisUslugi = r.s("OPISUSLUGI");
    } else {
        w.Uwagi.clear();
        w.OpisUslugi.clear();
        w.NiePodlega24d = false;
        w.NieDrukujUwag = false;
        w.IdDWRozliczajacego = 0;
    }

    w.IdKontrahenta = r.i("ID_KONTRAHENTA");
    const QString typ = r.s("TYP_KONTRAHENTA").trimmed();
    w.TypKontrahenta = typ.isEmpty() ? QStringLiteral("K") : UtnijTekst(typ, 1);
    w.KontrahentNip = r.s("KONTRAHENT_NIP").trimmed();
    w.KontrahentNazwa = r.s("KONTRAHENT_NAZWA");
    w.KontrahentAdres = r.s("KONTRAHENT_ADRES");

    if (!edycja) {
        w.RodzajKwotyRozrach = 0;
        w.Wartosc = Currency();
        w.IdVAT150 = 0;
        w.NieDotyczyVAT150 = false;
    }
}

// The VAT lines of the row (edit) or the rate choice alone (copy).
void stawkiZWiersza(const PolaWiersza& r, StanZapisu& s, KwotyZapisu& m)
{
    const bool edycja = s.Tryb == TrybWczytania::Edycja;
    const QString kod = s.KodStawki;
    const QDate dataStawek = KwotyZapisu::DataStawek(m.Kierunek, s.Daty.Ksiegowania, s.Daty.Otrzymania);
    const auto kolumna = [&r](const QString& nazwa) -> std::optional<Currency> {
        const QVariant v = r.wynik().value(nazwa);
        if (v.isNull())
            return std::nullopt;
        return Currency::fromStored(v);
    };
    if (edycja) {
        const Currency netto = r.k("WARTOSC_NETTO");
        const Currency vat = r.k("WARTOSC_VAT");
        if (!kod.isEmpty() && kod != QLatin1String("*")) {
            m.BlokadaZmianVAT = true;
            if (kod.toUpper() == QLatin1String("0E"))
                m.Pole(11)->Wartosc = netto;
            else
                StawkiVAT.UstawKwotyStawki(kod, netto, vat);
            StawkiVAT.UstawWidocznoscLinii(dataStawek, m.Kierunek, m.Korekta);
            m.ListaStawek = StawkiVAT.OpisyDoWyboru(true);
            const qx::vat::TStawkaVAT* st = StawkiVAT.ZnajdzPoOpisie(kod, true);
            m.IndeksStawki = st ? m.ListaStawek.indexOf(st->Opis) : -1;
            m.StawkaWidoczna = true;
            m.BlokadaZmianVAT = false;
            // The rate's label and enabled state first: the stored amounts
            // are then put in as they are, a VAT typed by hand included.
            m.Glowna.Wyzeruj();
            m.CStawkaVATChange(false);
            m.Glowna.UstawNettoVAT(vat, netto);
            m.Glowna.Przeliczaj = m.Glowna.CzyKwotyZgodneZeStawka();
        } else if (m.TypVATWybrany && m.TypVAT != TypBrak && m.TypVAT != TypWielePozycji) {
            m.StawkaWidoczna = false;
            m.WczytajKwotyStawek(kolumna, dataStawek);
            m.EValue0Change();
        }
        m.BlokadaZmianVAT = false;
        m.PrzeliczSumyVAT();
        return;
    }
    // A copy: the rate is chosen, its amounts start at zero.
    s.Wiersz.IdDWRozliczajacego = 0;
    m.WyzerujLinieStawek();
    m.StawkaWidoczna = true;
    if (!kod.isEmpty() && kod != QLatin1String("*")) {
        const qx::vat::TStawkaVAT* st = StawkiVAT.ZnajdzPoOpisie(kod, true);
        m.IndeksStawki = st ? m.ListaStawek.indexOf(st->Opis) : -1;
        m.CStawkaVATChange(false);
    } else if (m.TypVATWybrany && m.TypVAT != TypBrak && m.TypVAT != TypWielePozycji) {
        m.WybierzStawkeZZapisu(kolumna);
    }
    m.PrzeliczSumyVAT();
}

} // namespace wczytanie_zapisu

using namespace wczytanie_zapisu;

const OstrzezenieEdycji24d& TekstyOstrzezenia24d()
{
    static const OstrzezenieEdycji24d t{
        QStringLiteral("Uwaga !"),
        QStringLiteral("Nie powinno się zmieniać danych w tym dokumencie, jeśli nie jest to absolutnie "
                       "konieczne.<LineBreak/>Czy kontynuować ?"),
        QStringLiteral("Ten zapis powstał jako konsekwencja wprowadzenia zmian w ustawie o PDOF zawartych w art "
                       "24d. Nieprzemyślane zmiany tego zapisu mogą spowodować poważne rozbieżności w zapisach "
                       "księgowych, które potem może być trudno odnaleźć i skorygować."),
        QStringLiteral(
            "Objaśnienia do ostrzeżenia o edycji|"
            "W związku z koniecznością usunięcia z kosztów uzyskania przychodów (bądź ponownego zaliczenia w "
            "koszty) nieuregulowanych w terminach określonych w art. 24 d ustawy PDOF należności za faktury "
            "nabycia, w księdze umieszczane są zapisy zmniejszające koszty uzyskania przychodów o niezapłacone "
            "kwoty. |"
            "Kwoty poszczególnych należności stanowią pozycje dowodu wewnętrznego, który księgowany jest z końcem "
            "miesiąca. Niniejszy zapis powstał w wyniku zaksięgowania takiego właśnie dowodu wewnętrznego.|"
            "Aby umożliwić Użytkownikowi ewentualne zmiany w kwotach wyksięgowywanych, program umożliwia edycję "
            "tego dokumentu, operacja ta jednak powinna być wykonywana wyłącznie w ostateczności, gdyż "
            "nieumiejętne jej przeprowadzenie może doprowadzić do poważnych rozbieżności między rzeczywistymi a "
            "wykazanymi w księdze kwotami kosztów uzyskania przychodów, a różnice te trudno będzie później "
            "znaleźć jak też i skorygować.|"
            "Jeśli konieczna jest zmiana kwoty dokumentu - należy to zrobić poprzez dokonanie odpowiednich zmian "
            "w dowodzie wewnętrznym, który jest podstawą tego księgowania. Dowód ten można odnaleźć przy pomocy "
            "polecenia dostępnego pod prawym klawiszem myszy przy przeglądaniu zapisów w księdze"),
    };
    return t;
}

KontekstWczytania KontekstWczytaniaBiezacy(int idSamochodu, bool zachowajWartosci)
{
    KontekstWczytania k;
    k.Uklad = UstawieniaUkladuBiezace(idSamochodu != 0);
    k.IdFirmy = AktualnaFirma.Id;
    k.PlatnikVAT = AktualnaFirma.PlatnikVAT;
    k.SposobKsiegowaniaMarzy = AktualnaFirma.SposobKsiegowaniaMarzy;
    k.OperacjeBezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
    k.DataRobocza = OkresRoboczy.Data;
    k.RokRoboczy = OkresRoboczy.Rok;
    if (k.RokRoboczy == 2007)
        k.OpisWzoru = OpisWzoruKPiR(EwidencjaKPiR, 2007);
    k.DodanieKopiujeDaty = OpcjeIni.DodanieKopiujeDaty;
    k.KorelacjaDatWZapisie = OpcjeIni.KorelacjaDatWZapisie;
    k.NieUzywajMarzy = OpcjeProgramu.NieUzywajMarzy;
    k.IdSamochodu = idSamochodu;
    k.Dzisiaj = QDate::currentDate();
    k.ZachowajWartosci = zachowajWartosci;
    return k;
}

void WczytajZapis(qx::db::Connection& c, TrybWczytania tryb, const qx::db::Result* wiersz, int idZapisu,
                  const KontekstWczytania& k, StanZapisu& s, KwotyZapisu& m, const PytanieEdycji24d& pytaj24d)
{
    const bool zRowa = tryb != TrybWczytania::Nowy;
    if (zRowa && (!wiersz || wiersz->eof()))
        throw std::invalid_argument("WczytajZapis: a copy or an edit needs its row");

    // Reset. What the opener filled before stays with ZachowajWartosci.
    StanZapisu poprzedni = std::move(s);
    s = StanZapisu{};
    s.Tryb = tryb;
    s.IdZapisu = idZapisu;
    s.Tytul = tytul(false, k);
    s.Wiersz.IdFirmy = k.IdFirmy;
    s.Kolumny = PrzygotujListyKolumn(k.Uklad);
    s.MarzaWidoczna = !k.NieUzywajMarzy;
    s.NumerWidoczny = k.Uklad.NumerujRecznie;
    s.NiePodlega24dWidoczny = k.Uklad.Rodzaj == EwidencjaKPiR;
    s.Buforowana = !k.OperacjeBezposrednie;
    s.DoBuforaWidoczny = k.OperacjeBezposrednie;
    s.Wiersz.IdSamochodu = k.IdSamochodu;
    if (k.ZachowajWartosci) {
        const WierszZapisu& p = poprzedni.Wiersz;
        s.Wiersz.OpisZdarzenia = p.OpisZdarzenia;
        s.Wiersz.NrDokumentu = p.NrDokumentu;
        s.Wiersz.NrDokumentuPierwotnego = p.NrDokumentuPierwotnego;
        s.Wiersz.IdKontrahenta = p.IdKontrahenta;
        s.Wiersz.TypKontrahenta = p.TypKontrahenta;
        s.Wiersz.KontrahentNip = p.KontrahentNip;
        s.Wiersz.KontrahentNazwa = p.KontrahentNazwa;
        s.Wiersz.KontrahentAdres = p.KontrahentAdres;
        s.Wiersz.Status = p.Status;
        s.Wiersz.IdDWRozliczajacego = p.IdDWRozliczajacego;
        s.Daty.Ksiegowania = poprzedni.Daty.Ksiegowania.isValid() ? poprzedni.Daty.Ksiegowania : k.DataRobocza;
        s.IndeksKolumny = poprzedni.IndeksKolumny;
    } else {
        s.Daty.Ksiegowania = k.DataRobocza;
    }
    const Currency kwotaZachowana = m.Kwota;
    const QString stawkaZachowana = m.TekstStawki();
    zresetujKwoty(m, s.Daty.Ksiegowania);
    if (k.IdSamochodu != 0)
        s.IndeksKolumny = UstawKolumne(k.Uklad, s.Kolumny, 14);
    // A marked picker does not follow the booking date.
    const bool korelacja = k.KorelacjaDatWZapisie && tryb == TrybWczytania::Edycja;
    s.Daty.ZnacznikWystawienia = s.Daty.ZnacznikOtrzymania = s.Daty.ZnacznikNaliczenia = korelacja;

    // New entry, and the defaults a copy starts from.
    if (tryb != TrybWczytania::Edycja) {
        s.MaPozycje = zaleznosc(c, ZalPodzapisy, idZapisu) != 0;
        poZmianieKolumny(k, s, m);
        domyslneNowego(k, s, m);
        s.IdSamochoduPozycji = 0;
    }

    if (zRowa) {
        const PolaWiersza r(*wiersz);
        // A carry-over row is not loaded.
        if (r.jest("RENUMERUJ") && !r.b("RENUMERUJ")) {
            s.Wczytany = false;
        } else {
            s.Wczytany = true;
            zWiersza(c, r, k, s, m);
            s.KodStawki = kodStawkiPoDacie(r.s("KOD_STAWKI").trimmed(), s.Daty.Wystawienia);
            stawkiZWiersza(r, s, m);
        }
    }

    // The book amount: the advance's for an advance, else the entry's less
    // the advances the final invoice books with it.
    if (s.Tryb == TrybWczytania::Edycja && s.Wczytany && !k.ZachowajWartosci)
        m.UstawKwoteKsiegi((m.Zaliczka ? s.Wiersz.Zaliczka : s.Wiersz.KwotaZapisu) - m.SumaZaliczek);
    else if (k.ZachowajWartosci)
        m.UstawKwoteKsiegi(kwotaZachowana);
    else
        m.UstawKwoteKsiegi(Currency());
    if (k.ZachowajWartosci && tryb == TrybWczytania::Nowy && !stawkaZachowana.isEmpty()) {
        m.IndeksStawki = m.ListaStawek.indexOf(stawkaZachowana);
        m.CStawkaVATChange(false);
    }
    // The amounts of a new entry or a copy start at zero; an edit holds the
    // row's.
    if (s.Tryb != TrybWczytania::Edycja) {
        s.Wiersz.WartoscNetto = s.Wiersz.WartoscVAT = Currency();
        s.Wiersz.KwotaZapisu = Currency();
        s.Wiersz.KodStawki = s.KodStawki;
        s.Wiersz.KwotyStawek.clear();
        const DatyZapisu& d = s.Daty;
        s.Wiersz.DataZapisu = d.Ksiegowania;
        s.Wiersz.DataWystawieniaFaktury = d.Wystawienia;
        s.Wiersz.DataOdbioruFaktury = d.Otrzymania;
        s.Wiersz.DataNaliczeniaVAT = d.CheckNaliczeniaZaznaczony ? d.Naliczenia : QDate();
        s.Wiersz.DataPlatnosci = d.Platnosci;
        s.Wiersz.DataUzyskaniaPrzychodu = d.UzyskaniaPrzychodu;
        const QDate mo = s.MiesiacOdliczenia;
        s.Wiersz.MiesiacOdliczeniaVAT =
            s.MiesiacOdliczeniaOkreslony && mo.isValid() ? QDate(mo.year(), mo.month(), 1) : QDate();
        if (m.IndeksStawki < 0)
            m.Glowna.UstawDostepnosc(false, true);
    } else if (s.Wczytany) {
        const PolaWiersza r(*wiersz);
        s.Wiersz.KodStawki = r.s("KOD_STAWKI").trimmed();
        s.Wiersz.WartoscNetto = r.k("WARTOSC_NETTO");
        s.Wiersz.WartoscVAT = r.k("WARTOSC_VAT");
        s.Wiersz.Przeliczaj = r.i("PRZELICZAJ");
        s.Wiersz.DataZapisu = s.Daty.Ksiegowania;
        s.Wiersz.DataWystawieniaFaktury = s.Daty.Wystawienia;
        s.Wiersz.DataNaliczeniaVAT = r.d("DATA_NALICZENIA_VAT");
        s.Wiersz.DataOdbioruFaktury = s.Daty.Otrzymania;
        s.Wiersz.DataPlatnosci = r.d("DATA_PLATNOSCI");
        s.Wiersz.DataUzyskaniaPrzychodu = r.d("DATA_UZYSKANIA_PRZYCHODU");
        s.Wiersz.MiesiacOdliczeniaVAT = s.MiesiacOdliczenia;
        s.Wiersz.OdliczenieVAT = r.i("ODLICZENIE_VAT");
        s.Wiersz.BezOdliczeniaTyp = r.i("BEZ_ODLICZENIA_TYP");
        s.Wiersz.CzyNota = r.i("CZYNOTA");
        for (const QString& kol : KolumnyStawek())
            if (!r.wynik().value(kol).isNull())
                s.Wiersz.KwotyStawek.insert(kol, Currency::fromStored(r.wynik().value(kol)));
    }
    m.KwotyZmienione = s.Tryb == TrybWczytania::Edycja && s.Wczytany;

    // The counterparty card's intra-community flag.
    if (zRowa && s.Wczytany && s.Wiersz.TypKontrahenta == QLatin1String("K") && s.Wiersz.IdKontrahenta != 0) {
        const int id = s.Wiersz.IdKontrahenta;
        s.KontrahentUE = bezBledu(
            [&] {
                const auto r = c.exec(QStringLiteral("SELECT KONTRAHENTUE FROM KONTRAHENT WHERE ID_KONTRAHENTA = ?"),
                                      qx::db::Params(QVariantList{id}));
                return !r.eof() && !r.value(0).isNull() && r.value(0).toInt() != 0;
            },
            false);
    }

    // What the save compares with.
    if (s.Tryb == TrybWczytania::Edycja && s.Wczytany) {
        s.TerminPlatnosciWczytany = s.Daty.Termin;
        s.KierunekWczytany = m.Kierunek;
        s.WartoscWczytana = s.Wiersz.Wartosc;
        s.TypVATWczytany = m.TypVATWybrany ? m.TypVAT : 0;
        s.WartoscDokumentuWczytana = s.Wiersz.Wartosc;
        s.TypKontrahentaWczytany = s.Wiersz.TypKontrahenta;
        s.IdKontrahentaWczytane = s.Wiersz.IdKontrahenta;
        s.DataPlatnosciWczytana = s.Daty.Platnosci;
        s.DataKsiegowaniaWczytana = s.Daty.Ksiegowania;
        s.DataNaliczeniaVATWczytana = s.Daty.Naliczenia;
        s.DataOtrzymaniaWczytana = s.Daty.Otrzymania;
        const QDate mo = s.MiesiacOdliczenia;
        s.MiesiacOdliczeniaWczytany = mo.isValid() ? QDate(mo.year(), mo.month(), 1) : QDate();
    }

    // Margin of a new entry starts cleared (an import keeps its own).
    if (s.Tryb != TrybWczytania::Edycja) {
        s.Wiersz.Marza = false;
        s.Wiersz.MarzaSprzedaz = s.Wiersz.MarzaZakup = Currency();
    }

    // An entry made by the art. 24d rules: edited only when the user
    // insists; "Nie" ends the edit before the form shows.
    if (s.Tryb == TrybWczytania::Edycja && s.Wczytany && BitUstawiony(s.Wiersz.Status, 4)) {
        if (!pytaj24d || !pytaj24d(TekstyOstrzezenia24d()))
            throw qx::EMessOut(QStringLiteral("Zaniechano edycji"));
    }

    const int id = s.IdZapisu;
    s.KosztySamochoduWidoczne = zaleznosc(c, ZalSamochodyZapisu, id) != 0;
    s.ZrodloDostepne = zaleznosc(c, ZalKorekta89a, id) == 0;
}

} // namespace qx::book
