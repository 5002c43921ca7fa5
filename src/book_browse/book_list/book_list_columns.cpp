// SPDX-License-Identifier: GPL-3.0-or-later
// The book list's column sets, queries and captions by kind of records.
#include "book_browse/book_list/book_list.h"
#include "core/common/formatter.h"

namespace qx::book_browse {
namespace {

using W = WidokKolumny;

KolumnaListyKsiegi k(const char* podpis, const char* kolumna, W widok = W::Tekst, int szerokosc = 0,
                     const char* podpowiedz = "")
{
    // The captions hold Polish letters as UTF-8 bytes, which fromLatin1 would turn into wrong
    // characters.
    return {QString::fromUtf8(podpis), QString::fromUtf8(kolumna), widok, szerokosc, QString::fromUtf8(podpowiedz)};
}

const KolumnaListyKsiegi& nieRozliczaj()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid;
    // each column set stores its own copy.
    static const KolumnaListyKsiegi n = k("N", "nie_rozliczaj", W::TakNie, 20, "Nie podlega rozliczeniu");
    return n;
}

// The columns every kind ends with.
void dopiszKoniec(std::vector<KolumnaListyKsiegi>& w)
{
    w.push_back(k("Nr dok. pierw.", "NR_DOKUMENTU_PIERWOTNEGO"));
    w.push_back(k("Uwagi", "UWAGI"));
    w.push_back(k("Nr IP", "KONTRAHENT_NIP"));
}

// Called last by each column set. The ID_Firmy cell comes out blank from TekstKomorkiListyKsiegi,
// which reports the buffer state as a flag.
void dopiszNotyIBufor(std::vector<KolumnaListyKsiegi>& w)
{
    w.push_back(k("Kolejność wprow.", "id"));
    w.push_back(k("Noty kor.", "CzyNota", W::Noty, 10, "Noty korygujące"));
    w.push_back(k("Bufor", "ID_Firmy", W::Tekst, 40));
}

std::vector<KolumnaListyKsiegi> kolumnyKsiegi()
{
    // This is the order on screen. It differs from the order of the select list, where id comes
    // first and nr_zapisu_ksiegi eighth, so a position here must not be used as a source column
    // number. Each name must also appear in the source text for kind 1.
    std::vector<KolumnaListyKsiegi> w = {
        k("Numer zapisu", "nr_zapisu_ksiegi"),
        k("Dokument", "nr_dokumentu"),
        k("Data zapisu", "data_zapisu"),
        k("Kol.A", "kolumna", W::Tekst, 0, "Pierwsza Kolumna"),
        k("Kwota A", "wartosc_kolumny1", W::Kwota, 0, "Wartość pierwszej kolumny"),
        k("Opis zdarzenia", "opis_zdarzenia"),
        k("Kontrahent", "kontrahent_nazwa"),
        k("Suma kwot", "kwota_zapisu", W::Kwota),
        k("Wartość", "wartosc", W::Kwota),
        k("Pozostało", "pozostalo", W::Kwota),
        k("Data płatności", "data_platnosci"),
        nieRozliczaj(),
        k("Kol.B", "kolumna2", W::Tekst, 0, "Druga Kolumna (jeśli zapis wielokolumnowy)"),
        k("Kwota B", "wartosc_kolumny2", W::Kwota, 0, "Wartość drugiej kolumny"),
        k("Kol.C", "kolumna3", W::Tekst, 0, "Trzecia Kolumna (jeśli zapis wielokolumnowy)"),
        k("Kwota C", "wartosc_kolumny3", W::Kwota, 0, "Wartość trzeciej kolumny"),
        k("Kol.D", "kolumna4", W::Tekst, 0, "Czwarta Kolumna (jeśli zapis wielokolumnowy)"),
        k("Kwota D", "wartosc_kolumny4", W::Kwota, 0, "Wartość czwartej kolumny"),
        k("Kolumny", "kolumny"),
    };
    dopiszKoniec(w);
    // The book alone has this column, so it is added between the two shared groups instead of
    // inside either of them.
    w.push_back(k("Data ob. pod.", "DATA_NALICZENIA_VAT"));
    dopiszNotyIBufor(w);
    return w;
}

std::vector<KolumnaListyKsiegi> kolumnyEwidencji()
{
    // The names here must appear in the source text for kind 2. "kolumna" holds a code that
    // TekstKomorkiListyKsiegi shows as "Przychód" when it starts with 1 and "Rozchód" when it
    // starts with 2.
    std::vector<KolumnaListyKsiegi> w = {
        k("Numer zapisu", "nr_zapisu_ksiegi"),
        k("Dokument", "nr_dokumentu"),
        k("Data zapisu", "data_zapisu"),
        k("Rodzaj", "kolumna"),
        k("Opis zdarzenia", "opis_zdarzenia"),
        k("Kontrahent", "kontrahent_nazwa"),
        k("Kwota", "kwota_zapisu", W::Kwota),
        k("Wartość", "wartosc", W::Kwota),
        k("Pozostało", "pozostalo", W::Kwota),
        k("Data płatności", "data_platnosci"),
        nieRozliczaj(),
    };
    dopiszKoniec(w);
    dopiszNotyIBufor(w);
    return w;
}

std::vector<KolumnaListyKsiegi> kolumnyRyczaltu(const std::array<double, 6>& stawki)
{
    // The date is data_uzyskania_przychodu, the one this kind is also ordered by. "kolumny" holds
    // rate numbers, which TekstKomorkiListyKsiegi replaces with the rates themselves.
    std::vector<KolumnaListyKsiegi> w = {
        k("Numer zapisu", "nr_zapisu_ksiegi"),
        k("Dokument", "nr_dokumentu"),
        k("Data zapisu", "data_uzyskania_przychodu"),
        k("Stawki", "kolumny"),
        k("Kontrahent", "kontrahent_nazwa"),
        k("Suma kwot", "kwota_zapisu", W::Kwota),
        k("Wartość", "wartosc", W::Kwota),
        k("Pozostało", "pozostalo", W::Kwota),
        k("Data płatności", "data_platnosci"),
        nieRozliczaj(),
    };
    // Rate i heads the column st(i+1): stawki[0] captions st1 and stawki[5] captions st6. The same
    // numbering is used for the "Stawki" cells, so reordering the array would change both.
    for (int i = 0; i < 6; ++i)
        w.push_back({PodpisStawki(stawki[size_t(i)]), QStringLiteral("st") + QString::number(i + 1), W::Kwota, 0, {}});
    dopiszKoniec(w);
    dopiszNotyIBufor(w);
    return w;
}

// The date of payment is not shown for an entry that is not settled.
const char* const kDataPlatnosci =
    "case COALESCE(nie_rozliczaj, 0) when 1 then NULL else data_platnosci end data_platnosci";

} // namespace

// The rates matter to kind 3 alone. An unknown kind gets an empty set.
std::vector<KolumnaListyKsiegi> KolumnyListyKsiegi(int rodzaj, const std::array<double, 6>& stawki)
{
    switch (rodzaj) {
    case 1:
        return kolumnyKsiegi();
    case 2:
        return kolumnyEwidencji();
    case 3:
        return kolumnyRyczaltu(stawki);
    default:
        return {};
    }
}

ZapytanieListyKsiegi ZapytanieListyKsiegiRodzaju(int rodzaj)
{
    // The expression is aliased back to data_platnosci, so the column sets find it under the plain
    // name. A null nie_rozliczaj counts as 0 and keeps the date.
    const QString dataPlatnosci = QString::fromLatin1(kDataPlatnosci);
    ZapytanieListyKsiegi z;
    // Kinds 1 and 2 share the first 13 columns, positions 0 to 12. The text ends with a comma, and
    // the switch below must append the rest and the from clause.
    if (rodzaj == 1 || rodzaj == 2) {
        // The book and the income records read the entries by booking date.
        z.Zrodlo = QStringLiteral("select id, nr_dokumentu, data_zapisu, kolumna, opis_zdarzenia, kontrahent_nazwa, "
                                  "kwota_zapisu, nr_zapisu_ksiegi, wartosc_vat, wartosc, pozostalo, ")
                   + dataPlatnosci + QStringLiteral(", nie_rozliczaj, ");
        z.Kolejnosc = QStringLiteral("data_zapisu");
        z.KolumnaRoku = QStringLiteral("data_zapisu");
        z.TabelaSumy = QStringLiteral("rv_zapis");
        // IX_ZAPIS_FIRMA_ABS and IX_ZAPIS_LISTA_KONTRAHENT (step 811).
        z.KolumnyZIndeksem = QStringList{QStringLiteral("data_zapisu")};
        z.TekstyZIndeksem = QStringList{QStringLiteral("kontrahent_nazwa")};
    }
    switch (rodzaj) {
    case 1:
        z.Zrodlo += QStringLiteral("wartosc_kolumny1, kolumna2, wartosc_kolumny2, kolumna3, wartosc_kolumny3, kolumna4, "
                                   "wartosc_kolumny4, kolumny, bez_vat, NR_DOKUMENTU_PIERWOTNEGO, UWAGI, "
                                   "KONTRAHENT_NIP, DATA_NALICZENIA_VAT, RENUMERUJ, CzyNota, ID_Firmy, "
                                   "IDDWRozliczajacego, KIERUNEK, ZEST_SPRZED from rv_zapis ");
        // Entries with no column number, null or 0, stay out of the book. In the other two kinds a
        // null Kolumna drops out as well, since null <> 0 is not true in SQL.
        z.FiltrGlowny = QStringLiteral("rv_zapis.id_firmy_abs = :firma and COALESCE(Kolumna, 0) <> 0");
        z.KolumnaBufora = KolumnaBuforaListyKsiegi(1);
        break;
    case 2:
        z.Zrodlo += QStringLiteral("bez_vat, NR_DOKUMENTU_PIERWOTNEGO, UWAGI, KONTRAHENT_NIP, RENUMERUJ, CzyNota, "
                                   "ID_Firmy, IDDWRozliczajacego, MIESIAC_ODLICZENIA_VAT, KIERUNEK from rv_zapis ");
        z.FiltrGlowny = QStringLiteral("rv_zapis.id_firmy_abs = :firma and Kolumna <> 0");
        z.KolumnaBufora = KolumnaBuforaListyKsiegi(2);
        break;
    case 3:
        // Assigned, not appended: kind 3 took nothing from the shared part above and has its own
        // column order.
        z.Zrodlo = QStringLiteral("select id, nr_dokumentu, data_uzyskania_przychodu, kolumny, kontrahent_nazwa, "
                                  "kwota_zapisu, nr_zapisu_ksiegi, wartosc, pozostalo, ")
                   + dataPlatnosci
                   + QStringLiteral(", nie_rozliczaj, st1, st2, st3, st4, st5, st6, data_zapisu, bez_vat, "
                                    "NR_DOKUMENTU_PIERWOTNEGO, UWAGI, KONTRAHENT_NIP, RENUMERUJ, CzyNota, ID_Firmy, "
                                    "KIERUNEK, MIESIAC_ODLICZENIA_VAT, ZEST_SPRZED from rv_v_zapis_ryczalt ");
        z.Kolejnosc = QStringLiteral("data_uzyskania_przychodu");
        z.FiltrGlowny = QStringLiteral("id_firmy_abs = :firma and Kolumna <> 0");
        z.KolumnaRoku = QStringLiteral("data_uzyskania_przychodu");
        // The sum reads the same view as the list, so a filter on the view's columns, such as st1,
        // works for both.
        z.TabelaSumy = QStringLiteral("rv_v_zapis_ryczalt");
        z.KolumnaBufora = KolumnaBuforaListyKsiegi(3);
        // The view is the entries' table: IX_ZAPIS_LISTA_PRZYCHOD (step 810)
        // and IX_ZAPIS_LISTA_KONTRAHENT (step 811) serve it as they serve the book.
        z.KolumnyZIndeksem = QStringList{QStringLiteral("data_uzyskania_przychodu")};
        z.TekstyZIndeksem = QStringList{QStringLiteral("kontrahent_nazwa")};
        break;
    // An unknown kind keeps the struct's initial values. Its empty TabelaSumy is what sends
    // ZapytanieSumyListyKsiegi to rv_zapis.
    default:
        break;
    }
    return z;
}

int KolumnaBuforaListyKsiegi(int rodzaj)
{
    // Where ID_Firmy stands in each kind's source text.
    switch (rodzaj) {
    // Counted from zero: the 13 shared columns take 0 to 12, the book's wartosc_kolumny1 to
    // CzyNota take 13 to 27, and ID_Firmy is 28. The case expression for data_platnosci counts as
    // one column despite its inner comma. A column inserted before ID_Firmy moves this number.
    case 1:
        return 28;
    // 13 shared columns, then six more from bez_vat to CzyNota, give 19.
    case 2:
        return 19;
    // Kind 3 has 24 columns before ID_Firmy, the six st columns among them at 11 to 16.
    case 3:
        return 24;
    default:
        // No column has this number; TekstKomorkiListyKsiegi takes a negative result as an unknown
        // kind and returns the text unchanged.
        return -1;
    }
}

QString TytulListyKsiegi(int rodzaj, int rok, const QString& opisWzoru)
{
    switch (rodzaj) {
    case 1:
        // The layout's description joins the title for 2007 alone; in other years opisWzoru is
        // ignored.
        return rok == 2007 ? QStringLiteral("Księga PiR - ") + opisWzoru : QStringLiteral("Księga PiR");
    case 2:
        return QStringLiteral("Ewidencja PiR");
    case 3:
        return QStringLiteral("Ewidencja przychodów");
    default:
        return {};
    }
}

QString PodpowiedzRokuListyKsiegi(int rodzaj)
{
    // The date named must match KolumnaRoku of the same kind: the revenue date for 3, the booking
    // date for 1 and 2.
    return rodzaj == 3 ? QStringLiteral("Pokaż tylko aktualny rok (data uzyskania przychodu)  <F9>")
                       : QStringLiteral("Pokaż tylko aktualny rok (data zapisu)  <F9>");
}

QString PodpisStawki(double stawka)
{
    // The shortest text that reads back as the rate, with the program's
    // decimal separator.
    QString t = QString::number(stawka, 'g', 15);
    // QString::number writes a dot whatever the locale, hence the replacement. With a comma as
    // separator 8.5 becomes "8,5 %"; a whole rate such as 3 has no dot and gives "3 %".
    t.replace(u'.', SeparatorDziesietny());
    return t + QStringLiteral(" %");
}

QString FiltrWyboruZapisu(const QString& filtrGlowny, const QString& parametrWyboru)
{
    // Nothing is put between the two texts, so a non-empty parametrWyboru must bring its own
    // leading space and "and". An empty one leaves the filter as it was.
    return filtrGlowny + parametrWyboru;
}

} // namespace qx::book_browse
