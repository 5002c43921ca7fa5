// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of internal documents, PIT register items, fixed assets,
// financial documents, civil-law contracts and their bills.
#include "core/common/currency.h"
#include "core/common/formatter.h"
#include "search/object_properties.h"
#include "property_rows.h"

namespace qx::search {
namespace {

using R = TRodzajWartosci;

// The comparison is exact, so the caller trims the stored code first: "K " with its padding would
// match nothing here. Every code other than K, U or P, the empty text of a NULL column included,
// ends up as "Właściciel".
QString typPlatnika(const QString& t)
{
    if (t == u"K")
        return QStringLiteral("Kontrahent");
    if (t == u"U")
        return QStringLiteral("Urząd");
    if (t == u"P")
        return QStringLiteral("Pracownik");
    return QStringLiteral("Właściciel");
}

// Codes 1 to 4 are outgoing payments, and adding 100 gives the incoming counterpart: 2 is "zapłata
// wychodząca", 102 is "zapłata przychodząca". An unknown code gives a null QVariant, not an error
// text, so a new payment type needs its case here before it gets a label.
QVariant typPlatnosci(const QVariant& t)
{
    // NULL is mapped to 0, which has no case, so a document without a type takes the default
    // branch.
    switch (t.isNull() ? 0 : t.toInt()) {
    case 1: return QStringLiteral("przelew wychodzący");
    case 2: return QStringLiteral("zapłata wychodząca");
    case 3: return QStringLiteral("KW");
    case 4: return QStringLiteral("płatność wychodząca");
    case 101: return QStringLiteral("przelew przychodzący");
    case 102: return QStringLiteral("zapłata przychodząca");
    case 103: return QStringLiteral("KP");
    case 104: return QStringLiteral("płatność przychodząca");
    default: return {};
    }
}

// Codes count from 1 while the array counts from 0, so code 5 reads nazwy[4], "Jednorazowa". Code
// 0, which a NULL column turns into, and codes above 7 give an empty string and never index the
// array.
QString sposobAmortyzacji(int s)
{
    // The position of a name is the meaning of the stored code: reordering the list would relabel
    // existing assets. A new method goes at the end, together with a higher upper bound in the
    // return below.
    static const char* const nazwy[] = {"Liniowa", "Degresywna", "Preferencyjna-liniowa", "Preferencyjna-degresywna",
                                        "Jednorazowa", "Z limitu 50 000 € - degresywna", "Z limitu 50 000 € - liniowa"};
    return s >= 1 && s <= 7 ? QString::fromUtf8(nazwy[s - 1]) : QString();
}

// A bill's rows after its number; the contract's list says "Brutto".
void wierszeRachunku(TDrzewoWlasciwosci& d, const qx::db::Result& r, TElementWlasciwosci* rodzic, bool brutto)
{
    // The bill number is left to the callers, because they place it differently: in the contract's
    // list it is the parent of these rows, in a single bill's view it is their sibling.
    d.DodajWiersz(rodzic, r, QStringLiteral("RACHUNEK_DATA"), R::Data, QStringLiteral("Data rachunku"));
    // The flag changes only the label; both variants show the same column.
    d.DodajWiersz(rodzic, r, QStringLiteral("PLACA_ZASADNICZA"), R::Kwota,
                  brutto ? QStringLiteral("Kwota brutto") : QStringLiteral("Brutto"));
    // Column names are plain ASCII and go through fromLatin1, while labels hold Polish letters and
    // must go through fromUtf8. The array order is the display order.
    const struct {
        const char* kolumna;
        const char* podpis;
    } kwoty[] = {{"KOSZT_UZYSKANIA", "Koszt uzyskania"}, {"EKWIWALENT", "Ekwiwalent"},
                 {"POTRACENIA", "Potrącenia"},        {"ZALICZKA_NA_PODATEK", "Zaliczka na podatek"},
                 {"NALEZNOSC", "Należność"}};
    for (const auto& k : kwoty)
        d.DodajWiersz(rodzic, r, QString::fromLatin1(k.kolumna), R::Kwota, QString::fromUtf8(k.podpis));
}

// Both bill queries, the list in PokazUmowe and the single bill in PokazRachunekUmowy, select
// exactly these columns. Rows are read by column name, so a column added to wierszeRachunku has to
// be added here as well. ID_NAGLOWKA is not displayed; it leads from a bill to its contract.
const QString KolumnyRachunku = QStringLiteral(
    "ID, ID_NAGLOWKA, RACHUNEK_NUMER, RACHUNEK_DATA, PLACA_ZASADNICZA, KOSZT_UZYSKANIA, EKWIWALENT, POTRACENIA, "
    "ZALICZKA_NA_PODATEK, NALEZNOSC, RACHUNEK_ZAKSIEGOWANY");

} // namespace

// Builds one main category with the document's own fields, then a subcategory that collects the
// counterparty, the item list and the ledger entries matched to the document by firm, counterparty
// and number.
void PokazDowodWewnetrzny(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // Two of the joined tables have a NAZWA column, so the firm's is renamed to NazwaFirmy and
    // plain NAZWA stays the name of the source. The joins are inner: a document whose source or
    // firm row is missing returns nothing.
    const qx::db::Result r = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT dw.DATA, z.NAZWA, f.NAZWA AS NazwaFirmy, f.ID_FIRMY, dw.NUMER, dw.KWOTA, "
                       "dw.ZAKSIEGOWANY, dw.KONTRAHENT_NAZWA, dw.KONTRAHENT_NIP, dw.OPIS1, dw.OPIS2 "
                       "FROM RV_DOWOD_WEWNETRZNY dw JOIN RV_ZRODLO_DW z ON z.ID = dw.ID_ZRODLA "
                       "JOIN FIRMA f ON f.ID_FIRMY = dw.ID_FIRMY WHERE dw.ID = ?"),
        {id});
    // The check comes before the first category is added, so an unknown id leaves the tree
    // untouched.
    if (r.eof())
        return;
    TElementWlasciwosci* g = d.DodajKategorieGlowna(QStringLiteral("Dowód wewnętrzny (DW)"));
    DodajWiersze(d, g, r,
                 {{"NazwaFirmy", R::Tekst, "Nazwa"},
                  {"NAZWA", R::Tekst, "Źródło DW"},
                  {"OPIS1", R::Tekst, "Opis"},
                  {"OPIS2", R::Tekst, "Opis2"},
                  {"DATA", R::Tekst, "Data"},
                  {"NUMER", R::Tekst, "Numer"},
                  {"KWOTA", R::Kwota, "Kwota"},
                  {"ZAKSIEGOWANY", R::Flaga, "Zaksięgowany"}});
    // This pointer is kept because three later steps hang their output on it: the counterparty,
    // PokazPozycjeDW and a PokazZapis call for each matching entry.
    TElementWlasciwosci* poz = d.DodajKategorie(g, QStringLiteral("Pozostałe"), 0);
    TElementWlasciwosci* k = d.DodajKategorie(poz, QStringLiteral("Kontrahent"), 7);
    DodajWiersze(d, k, r, {{"KONTRAHENT_NAZWA", R::Tekst, "Nazwa"}, {"KONTRAHENT_NIP", R::Tekst, "Nr IP"}});
    // Items are added before the entries below, which fixes their order in the tree.
    PokazPozycjeDW(d, c, id, poz);
    // Entries of the document's firm (the buffer's negated too), so the
    // firm's number index finds them in a large book.
    for (qx::db::Result z = ZapytanieWlasciwosci(
             c,
             QStringLiteral("SELECT z.ID FROM RV_ZAPIS z JOIN RV_DOWOD_WEWNETRZNY dw ON dw.ID = ? "
                            "WHERE z.ID_FIRMY IN (dw.ID_FIRMY, -dw.ID_FIRMY) AND z.ID_KONTRAHENTA = dw.ID_KONTRAHENTA "
                            "AND z.TYP_KONTRAHENTA = dw.TYP_KONTRAHENTA "
                            "AND z.NR_DOKUMENTU = dw.NUMER AND z.ID_KONTRAHENTA > 0 AND dw.ID_KONTRAHENTA > 0 "
                            "AND TRIM(COALESCE(z.NR_DOKUMENTU, '')) <> '' AND TRIM(COALESCE(dw.NUMER, '')) <> '' "
                            "AND dw.ZAKSIEGOWANY = 1 ORDER BY z.ID"),
             {id});
         !z.eof(); z.next())
        PokazZapis(d, c, z.value(0).toLongLong(), poz);
}

// The category is added even when the document has no items; it then shows the count 0. The parent
// comes from the caller, so the list can be placed under any category.
void PokazPozycjeDW(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic)
{
    TElementWlasciwosci* k = d.DodajKategorie(rodzic, QStringLiteral("Pozycje DW"), 19);
    int ile = 0;
    // ID breaks ties between items with equal position numbers and keeps the order stable from one
    // display to the next.
    for (qx::db::Result r = ZapytanieWlasciwosci(
             c,
             QStringLiteral("SELECT TEKST, ILOSC, JEDNOSTKA_MIARY, KWOTA FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO "
                            "WHERE ID_DOWODU_WEWNETRZNEGO = ? ORDER BY NR_POZYCJI, ID"),
             {id});
         !r.eof(); r.next(), ++ile) {
        QString podpis = r.value(0).toString();
        // The quantity is read as a raw integer and turned into a Currency by fromRaw only for
        // formatting, so no scaling is done here. NULL reads as 0.
        const qint64 ilosc = r.value(1).toLongLong();
        // A zero quantity drops the unit too: an item with text "Papier" and quantity 0 is
        // labelled just "Papier", otherwise the formatted quantity and the unit follow the text,
        // separated by spaces.
        if (ilosc != 0)
            podpis += u' ' + FormatujKwote(Currency::fromRaw(ilosc), 4) + u' ' + r.value(2).toString();
        d.DodajWierszTekstu(k, podpis, 0, TekstKwotyWlasciwosci(r.value(3).toLongLong()));
    }
    // The count is known only after the loop, so it is written into the category element created
    // before it.
    k->Wartosc = QString::number(ile);
}

// Shows one register item, found by its own id and not by the register's, in three categories:
// descriptions, shareholder and item data.
void PokazPozycjeEwidencji(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // Both the register and the item have an OPIS column; the aliases keep them apart for the
    // lookup by name. The inner joins mean that an item without its register or shareholder row
    // shows nothing.
    const qx::db::Result r = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT e.OPIS AS OpisEwidencji, p.OPIS AS OpisWlasny, u.NAZWISKO, u.IMIE_1, u.IMIE_2, p.DATA, "
                       "p.DATA_ODLICZENIA, p.KWOTA FROM RV_POZYCJA_EWIDENCJI p "
                       "JOIN RV_EWIDENCJA e ON e.ID = p.ID_EWIDENCJI "
                       "JOIN RV_UDZIALOWIEC u ON u.ID = p.ID_UDZIALOWCA WHERE p.ID = ?"),
        {id});
    if (r.eof())
        return;
    DodajWiersze(d, d.DodajKategorieGlowna(QStringLiteral("Pozycja ewidencji PIT")), r,
                 {{"OpisEwidencji", R::Tekst, "Opis ewidencji"}, {"OpisWlasny", R::Tekst, "Opis własny"}});
    DodajWiersze(d, d.DodajKategorie(nullptr, QStringLiteral("Udziałowiec"), 14), r,
                 {{"NAZWISKO", R::Tekst, "Nazwisko"},
                  {"IMIE_1", R::Tekst, "Pierwsze imię"},
                  {"IMIE_2", R::Tekst, "Drugie imię"}});
    DodajWiersze(d, d.DodajKategorie(nullptr, QStringLiteral("Dane pozycji"), 2), r,
                 {{"DATA", R::Data, "Data"}, {"DATA_ODLICZENIA", R::Data, "Data odliczenia"}, {"KWOTA", R::Kwota, "Kwota"}});
}

// Coded columns are first translated into texts and appended to the row, so they can be listed in
// the same tables as the stored columns. The seasonal data follows, as one row for each month.
void PokazSrodekTrwaly(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // The place and the firm are inner joins, so an asset that lacks either row is treated like an
    // unknown id and adds nothing to the tree.
    qx::db::Result q = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT s.NAZWA, f.NAZWA_PELNA, s.LICZBA_PORZADKOWA, s.NR_INWENTARZOWY, s.KOD_KST, "
                       "m.NAZWA_MIEJSCA, s.RODZAJ, s.SPOSOB_AMORTYZACJI, s.WARTOSC_PRZYJECIA, s.WARTOSC_NABYCIA, "
                       "s.STOPIEN_ODLICZ_VAT, s.ODPIS_SEZONOWY, s.SEZONY, s.UWAGI FROM RV_SRODEK_TRWALY s "
                       "JOIN RV_ST_MIEJSCE m ON m.ID = s.ID_MIEJSCA JOIN FIRMA f ON f.ID_FIRMY = s.ID_FIRMY "
                       "WHERE s.ID = ?"),
        {id});
    if (q.eof())
        return;
    // The added names RodzajST and SposobAmortyzacji differ from the stored column names, and the
    // tables below refer to them by these exact strings. Kind 1 is a fixed asset; any other value,
    // NULL included, is shown as an intangible one.
    const qx::db::Result r = WierszZDodatkami(
        q, {{QStringLiteral("RodzajST"), q.value(QStringLiteral("RODZAJ")).toInt() == 1
                                             ? QStringLiteral("Środek trwały")
                                             : QStringLiteral("Wartość niematerialna lub prawna")},
            {QStringLiteral("SposobAmortyzacji"), sposobAmortyzacji(q.value(QStringLiteral("SPOSOB_AMORTYZACJI")).toInt())}});
    DodajWiersze(d, d.DodajKategorieGlowna(QStringLiteral("Środek trwały")), r,
                 {{"NAZWA", R::Tekst, "Nazwa środka"},
                  {"NAZWA_PELNA", R::Tekst, "Firma"},
                  {"LICZBA_PORZADKOWA", R::Tekst, "Liczba porządkowa"},
                  {"NR_INWENTARZOWY", R::Tekst, "Numer inwentarzowy"},
                  {"KOD_KST", R::Tekst, "Kod środka trwałego"},
                  {"NAZWA_MIEJSCA", R::Tekst, "Miejsce przechowywania"},
                  {"UWAGI", R::Tekst, "Uwagi"}});
    TElementWlasciwosci* ks = d.DodajKategorie(nullptr, QStringLiteral("Informacje księgowe"), 4);
    DodajWiersze(d, ks, r,
                 {{"RodzajST", R::Tekst, "Rodzaj środka"},
                  {"SposobAmortyzacji", R::Tekst, "Strategia amortyzacji"},
                  {"WARTOSC_PRZYJECIA", R::Kwota, "Wartość przyjęcia"},
                  {"WARTOSC_NABYCIA", R::Kwota, "Wartość nabycia"},
                  {"STOPIEN_ODLICZ_VAT", R::Procent, "Stopień odliczenia VAT"}});
    // Codes 1, 2 and 3 mean monthly, quarterly and yearly. Any other value still adds the row,
    // with an empty text.
    const int odpis = r.value(QStringLiteral("ODPIS_SEZONOWY")).toInt();
    d.DodajWierszTekstu(ks, QStringLiteral("Odpis "), 0,
                        odpis == 1   ? QStringLiteral("Miesięczny")
                        : odpis == 2 ? QStringLiteral("Kwartalny")
                        : odpis == 3 ? QStringLiteral("Roczny")
                                     : QString());
    TElementWlasciwosci* m = d.DodajKategorie(nullptr, QStringLiteral("Odpisy w miesiącach"), 11);
    // A bit mask of months, with the lowest bit for January. The value 5 is binary 101, so Styczeń
    // and Marzec show TAK and the other ten months NIE; NULL reads as 0 and gives NIE twelve
    // times.
    const qint64 sezony = r.value(QStringLiteral("SEZONY")).toLongLong();
    // The index of a name is its bit number in the mask, so the order must stay that of the
    // calendar.
    static const char* const miesiace[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                           "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};
    // Months without a write-off are listed too, so the category has twelve rows whatever the mask
    // holds. Bits above the twelfth are ignored.
    for (int i = 0; i < 12; ++i)
        d.DodajWierszTekstu(m, QString::fromUtf8(miesiace[i]), 0,
                            (sezony >> i) & 1 ? QStringLiteral("TAK") : QStringLiteral("NIE"));
}

// The parent is a parameter because PokazDeklaracje also uses this function, to nest the payment
// under the declaration's category.
void PokazDokumentFinansowy(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id, TElementWlasciwosci* rodzic)
{
    // The left joins keep a document visible when its firm or bank account is missing; only those
    // fields stay empty. A document may carry a negated firm id, hence abs(): both 5 and -5 find
    // firm 5.
    qx::db::Result q = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT f.NAZWA, df.TYP_PLATNIKA, df.DATA, df.KWOTA, df.ID_TYPU, rf.NUMER_RACHUNKU, "
                       "df.NR_RACHUNKU_PLATNIKA, df.TYTULEM, df.OPIS, df.ADRES_PLATNIKA, df.NAZWA_PLATNIKA, df.NUMER "
                       "FROM RV_DOKUMENT_FINANSOWY df LEFT JOIN FIRMA f ON f.ID_FIRMY = abs(df.ID_FIRMY) "
                       "LEFT JOIN RACHUNEK_FIRMY rf ON rf.ID_RACHUNKU = df.ID_RACHUNKU "
                       "WHERE df.ID_DOKUMENTU_FINANSOWEGO = ?"),
        {id});
    if (q.eof())
        return;
    // The type code is trimmed for the exact comparison in typPlatnika. ID_TYPU is passed on as a
    // QVariant, which lets typPlatnosci see a NULL.
    const qx::db::Result r = WierszZDodatkami(
        q, {{QStringLiteral("Typ_Platnika"), typPlatnika(q.value(QStringLiteral("TYP_PLATNIKA")).toString().trimmed())},
            {QStringLiteral("Typ_Platnosci"), typPlatnosci(q.value(QStringLiteral("ID_TYPU")))}});
    TElementWlasciwosci* k = d.DodajKategorie(rodzic, QStringLiteral("Dokument finansowy"), 0);
    DodajWiersze(d, k, r,
                 {{"NAZWA", R::Tekst, "Nazwa firmy"},
                  {"Typ_Platnika", R::Tekst, "Typ płatnika"},
                  {"NUMER", R::Tekst, "Nr dokumentu"},
                  {"DATA", R::Data, "Data dokumentu"},
                  {"KWOTA", R::Kwota, "Kwota"},
                  {"Typ_Platnosci", R::Tekst, "Typ płatności"},
                  {"NUMER_RACHUNKU", R::Tekst, "Nr rachunku firmy"}});
    // These payer fields come from the document row itself and not from a joined counterparty
    // table, so they show what was stored with the payment.
    DodajWiersze(d, d.DodajKategorie(k, QStringLiteral("Kontrahent"), 6), r,
                 {{"NR_RACHUNKU_PLATNIKA", R::Tekst, "Nr rachunku płatnika"},
                  {"TYTULEM", R::Tekst, "Tytułem"},
                  {"OPIS", R::Tekst, "Opis"},
                  {"NAZWA_PLATNIKA", R::Tekst, "Nazwa płatnika"},
                  {"ADRES_PLATNIKA", R::Tekst, "Adres płatnika"}});
}

// Shows the contract, its contractor, amounts and contributions, and finally its bills.
// PokazRachunekUmowy calls it too, after the rows of a single bill.
void PokazUmowe(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // COALESCE turns a missing contribution flag into 0, so flag rows have a definite value; for
    // the two BRAK_ columns a NULL thus counts as "not exempt". Firm and employee are left joins,
    // so a contract without them still appears.
    qx::db::Result q = ZapytanieWlasciwosci(
        c,
        QStringLiteral("SELECT f.NAZWA, u.RODZAJ_UMOWY AS RodzajUmowyNr, u.RODZAJ_DOCHODU AS RodzajDochoduNr, u.NUMER, "
                       "u.DATA_UMOWY, u.OKRES_OD, u.OKRES_DO, u.DATA_STARTOWA, u.TRESC, p.NAZWISKO, p.IMIE_1, "
                       "p.IMIE_2, u.KWOTA, u.KOSZTY_UZYSKANIA_KWOTA, u.ILOSC_RAT, "
                       "COALESCE(u.EMERYTALNE, 0) AS EMERYTALNE, COALESCE(u.CHOROBOWE, 0) AS CHOROBOWE, "
                       "COALESCE(u.RENTOWE, 0) AS RENTOWE, COALESCE(u.WYPADKOWE, 0) AS WYPADKOWE, "
                       "COALESCE(u.ZDROWOTNE, 0) AS ZDROWOTNE, COALESCE(u.BRAK_FP, 0) AS BRAK_FP, "
                       "COALESCE(u.BRAK_FGSP, 0) AS BRAK_FGSP FROM RV_UMOWA u "
                       "LEFT JOIN FIRMA f ON f.ID_FIRMY = u.ID_FIRMY "
                       "LEFT JOIN PRACOWNIK p ON p.ID_PRACOWNIKA = u.ID_PRACOWNIKA WHERE u.ID = ?"),
        {id});
    if (q.eof())
        return;
    const int umowa = q.value(QStringLiteral("RodzajUmowyNr")).toInt();
    const int dochod = q.value(QStringLiteral("RodzajDochoduNr")).toInt();
    const qx::db::Result r = WierszZDodatkami(
        q, {{QStringLiteral("Rodzaj_umowy"), umowa == 1   ? QStringLiteral("zlecenie")
                                             : umowa == 2 ? QStringLiteral("o dzieło")
                                                          : QStringLiteral("???")},
            {QStringLiteral("Rodzaj_dochodu"), dochod == 1   ? QStringLiteral("umowa-zlecenie")
                                               : dochod == 2 ? QStringLiteral("działalność artystyczna")
                                               : dochod == 3 ? QStringLiteral("przekazanie praw")
                                                             : QStringLiteral("???")}});
    // Kept in a variable because the bills at the end of the function are attached to this
    // category, after the others have been added.
    TElementWlasciwosci* g = d.DodajKategorieGlowna(QStringLiteral("Umowa cywilnoprawna"));
    DodajWiersze(d, g, r,
                 {{"NAZWA", R::Tekst, "Nazwa firmy"},
                  {"NUMER", R::Tekst, "Numer umowy"},
                  {"TRESC", R::Tekst, "Treść"},
                  {"Rodzaj_umowy", R::Tekst, "Rodzaj umowy"},
                  {"Rodzaj_dochodu", R::Tekst, "Rodzaj dochodu"},
                  {"DATA_UMOWY", R::Data, "Data umowy"},
                  {"OKRES_OD", R::Data, "Od dnia"},
                  {"OKRES_DO", R::Data, "Do dnia"},
                  {"DATA_STARTOWA", R::Data, "Data startowa"}});
    DodajWiersze(d, d.DodajKategorie(nullptr, QStringLiteral("Zleceniobiorca"), 18), r,
                 {{"NAZWISKO", R::Tekst, "Nazwisko"},
                  {"IMIE_1", R::Tekst, "Pierwsze imię"},
                  {"IMIE_2", R::Tekst, "Drugie imię"}});
    DodajWiersze(d, d.DodajKategorie(nullptr, QStringLiteral("Dane finansowe"), 1), r,
                 {{"KWOTA", R::Kwota, "Kwota umowy"},
                  {"KOSZTY_UZYSKANIA_KWOTA", R::Kwota, "Kwota kosztów uzyskania"},
                  {"ILOSC_RAT", R::Tekst, "Ilość rat"}});
    // BRAK_FP and BRAK_FGSP record that a contribution is not due, while their labels name the
    // contribution itself. The inverted flag kind reconciles the two; a plain flag would show the
    // opposite.
    DodajWiersze(d, d.DodajKategorie(nullptr, QStringLiteral("Składki"), 13), r,
                 {{"EMERYTALNE", R::Flaga, "Emerytalne"},
                  {"CHOROBOWE", R::Flaga, "Chorobowe"},
                  {"RENTOWE", R::Flaga, "Rentowe"},
                  {"WYPADKOWE", R::Flaga, "Wypadkowe"},
                  {"ZDROWOTNE", R::Flaga, "Zdrowotne"},
                  {"BRAK_FP", R::OdwroconaFlaga, "Składka na FP"},
                  {"BRAK_FGSP", R::OdwroconaFlaga, "Składka na FGŚP"}});

    // Bills of contracts only (payroll lists share the item table).
    int wszystkie = 0, zaksiegowane = 0;
    // Created with the first bill, so a contract without bills gets no "Rachunki" row at all. Null
    // after the loop means that none were found.
    TElementWlasciwosci* rachunki = nullptr;
    // Posted bills come first, then each group runs by date, with ID to settle equal dates. The
    // CASE puts a NULL flag with the unposted bills, the same way the counter below treats it.
    for (qx::db::Result b = ZapytanieWlasciwosci(
             c,
             QStringLiteral("SELECT ") + KolumnyRachunku
                 + QStringLiteral(" FROM RV_POZYCJA_LISTY_PLAC WHERE ID_NAGLOWKA = ? AND TYP_NAGLOWKA = 2 "
                                  "ORDER BY CASE WHEN RACHUNEK_ZAKSIEGOWANY = 1 THEN 0 ELSE 1 END, RACHUNEK_DATA, ID"),
             {id});
         !b.eof(); b.next(), ++wszystkie) {
        if (!rachunki)
            rachunki = d.DodajWierszTekstu(g, QStringLiteral("Rachunki : "), 0, {});
        // Only the value 1 counts as posted; NULL reads as 0.
        if (b.value(QStringLiteral("RACHUNEK_ZAKSIEGOWANY")).toInt() == 1)
            ++zaksiegowane;
        // The number row becomes the parent of the bill's other rows, so each bill can be unfolded
        // separately.
        TElementWlasciwosci* nr = d.DodajWiersz(rachunki, b, QStringLiteral("RACHUNEK_NUMER"), R::Tekst,
                                                QStringLiteral("Nr rachunku"));
        wierszeRachunku(d, b, nr, false);
        d.DodajWiersz(nr, b, QStringLiteral("RACHUNEK_ZAKSIEGOWANY"), R::Flaga, QStringLiteral("Zaksięgowany"));
    }
    // The summary has to wait until both counters are final. With three bills, two of them posted,
    // it reads "zaksięgowane 2 z 3".
    if (rachunki)
        rachunki->Wartosc = QStringLiteral("zaksięgowane %1 z %2").arg(zaksiegowane).arg(wszystkie);
}

// Shows the bill's own data and then the whole contract it belongs to, including the list of all
// the contract's bills, where this one appears again.
void PokazRachunekUmowy(TDrzewoWlasciwosci& d, qx::db::Connection& c, qint64 id)
{
    // The row is found by ID alone, without the TYP_NAGLOWKA condition used in PokazUmowe, so the
    // caller must pass the id of a contract's bill.
    const qx::db::Result r = ZapytanieWlasciwosci(
        c, QStringLiteral("SELECT ") + KolumnyRachunku + QStringLiteral(" FROM RV_POZYCJA_LISTY_PLAC WHERE ID = ?"), {id});
    if (r.eof())
        return;
    TElementWlasciwosci* g = d.DodajKategorieGlowna(QStringLiteral("Rachunek umowy"));
    d.DodajWiersz(g, r, QStringLiteral("RACHUNEK_NUMER"), R::Tekst, QStringLiteral("Nr rachunku"));
    wierszeRachunku(d, r, g, true);
    // Tested with the same "equals 1" rule as in the contract's list. It only selects the colour
    // of the row below: red for a posted bill.
    const bool zaksiegowany = r.value(QStringLiteral("RACHUNEK_ZAKSIEGOWANY")).toInt() == 1;
    d.DodajWiersz(g, r, QStringLiteral("RACHUNEK_ZAKSIEGOWANY"), R::Flaga, QStringLiteral("Zaksięgowany"), {}, 0, 0,
                  zaksiegowany ? KolorCzerwony : 0);
    // For a bill, ID_NAGLOWKA is the contract's id. If that contract does not exist, PokazUmowe
    // adds nothing and the bill's rows stay as they are.
    PokazUmowe(d, c, r.value(QStringLiteral("ID_NAGLOWKA")).toLongLong());
}

} // namespace qx::search
