// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/positions.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include "vat/vat_types.h"
#include <QHash>

namespace qx::vat {
// Named, not anonymous: the files of the library build in unity batches.
namespace pozycje_detail {

// Shared by the whole process and holds 1 or 2, since the setter reduces any other value to 2.
int kierunekPozycji = 2;

// The counter of RV_ZAPIS identifiers.
constexpr int TabelaZapisow = 8;

// The rate lines in the split's order, with the suffix of their columns.
struct LiniaPodzialu {
    // Passed to Linia for the rate lines and to Pole for the single amounts, so the two tables
    // draw on different lookups.
    int IdStawki;
    const char* Kolumna;
};
// Each suffix gets a prefix of N for net and V for VAT, so id 2 fills N23 and V23. polaPodzialu,
// in contrast, holds complete column names.
constexpr LiniaPodzialu liniePodzialu[] = {
    {2, "23"}, {3, "22"}, {4, "12"}, {5, "8"}, {6, "7"}, {7, "5"}, {8, "5N"}, {14, "4"}, {9, "3"},
};
// The single amounts split by net: 0 %, NP, ZW.
constexpr LiniaPodzialu polaPodzialu[] = {{10, "N0"}, {13, "NNP"}, {12, "NZW"}};

QVariant data(const QDate& d)
{
    // An invalid date is bound as NULL.
    return d.isValid() ? QVariant(d) : QVariant();
}

QVariant kwota(Currency c)
{
    // Binds the raw integer of the Currency, so no floating-point rounding can enter on the way to
    // the database.
    return QVariant(qlonglong(c.raw()));
}

// A zero per-rate amount is no amount of that rate.
QVariant kwotaLubNull(Currency c)
{
    return c != Currency() ? kwota(c) : QVariant();
}

QVariant flaga(bool b)
{
    return b ? 1 : 0;
}

} // namespace pozycje_detail

// Overwritten after each insert in ZapiszPozycjeZaawansowane, so after several positions it holds
// the identifier of the last one.
int IdOstatniejPozycjiVAT = 0;
int IdOstatniegoZapisuNODL = 0;

int KierunekPozycjiVAT()
{
    return pozycje_detail::kierunekPozycji;
}

void UstawKierunekPozycjiVAT(int kierunekZapisu)
{
    pozycje_detail::kierunekPozycji = kierunekZapisu == 1 ? 1 : 2;
}

// Builds a register description for a position that has no register yet, hence Id 0. The variant
// is 1 or 0, and KierunekRejestru maps these back to directions 1 and 2.
TRejestrBiezacy RejestrPozycjiZKsiegi(bool marza)
{
    TRejestrBiezacy r;
    r.Id = 0;
    r.TrybOdliczenia = 0;
    r.WariantVat7 = KierunekPozycjiVAT() == 1 ? 1 : 0;
    r.RodzajDokumentu = 3;
    r.Marza = marza;
    return r;
}

// WybierzKwoteDoNadrzednego stores the list index directly as the kind of amount, so the order
// here must match the Nadrzedny constants. The last entry exists only for direction 2.
QStringList PozycjeKwotyDoNadrzednego(int kierunek)
{
    QStringList l = {QStringLiteral("Netto"), QStringLiteral("Brutto"), QStringLiteral("Inna")};
    if (kierunek == 2)
        l << QStringLiteral("Nabycie ŚT");
    return l;
}

// Links the form to a superior document. Form flags are changed here, but the contractor and
// document number are only returned, for the caller to apply. Choosing the same id again changes
// nothing and returns Zmieniono as false.
TPoUstawieniuNadrzednego UstawDokumentNadrzedny(FormularzZapisuRejestru& f, int idNadrzednego,
                                                const TDaneNadrzednego& d, const QString& nrDokumentu)
{
    TPoUstawieniuNadrzednego w;
    if (idNadrzednego == f.IdDokumentuNadrzednego)
        return w;
    w.Zmieniono = true;
    f.IdDokumentuNadrzednego = idNadrzednego;
    // Id 0 means no superior document, so none of its data is taken over.
    if (idNadrzednego == 0)
        return w;
    // The book entry is settled, not its position; no default undoes it.
    f.NieRozliczaj = true;
    f.RozliczanieUstalone = true;
    f.ZakladkaPlatnosciWidoczna = false;
    if (d.IdKontrahentaZKsiegi != 0)
        w.IdKontrahenta = d.IdKontrahentaZKsiegi;
    f.KontrahentDostepny = false;
    // A document number already entered wins over the one from the book.
    if (nrDokumentu.isEmpty() && !d.NumerDowoduKsiegowego.isEmpty())
        w.NrDokumentu = d.NumerDowoduKsiegowego;
    f.DaneNadrzednegoDostepne = false;
    return w;
}

// Resets the choice for the current kind of entry. The kind must be set before the recalculation,
// which derives both the amount and its availability from it.
void WypelnijKwotyDoNadrzednego(FormularzZapisuRejestru& f)
{
    if (f.PozycjaVAT()) {
        f.PozycjeKwotyNadrzednego = PozycjeKwotyDoNadrzednego(f.Kierunek);
        f.RodzajKwotyDoNadrzednego = NadrzednyNetto;
        f.PanelKwotyDoNadrzednegoWidoczny = true;
    } else {
        f.PozycjeKwotyNadrzednego.clear();
        f.RodzajKwotyDoNadrzednego = NadrzednyBrak;
        f.PanelKwotyDoNadrzednegoWidoczny = false;
    }
    PrzeliczKwoteDoNadrzednego(f);
}

// Derives the amount from the form's current figures. It does not listen for changes, so it has to
// be called again after the amounts or the kind change.
void PrzeliczKwoteDoNadrzednego(FormularzZapisuRejestru& f)
{
    if (!f.PozycjaVAT())
        return;
    const bool eksport = f.PanelEksportuWidoczny;
    // With the export panel shown the amount sits in field 11, as CTypVATChange has cleared the
    // main line, and there is no VAT to add. Otherwise net 100 and VAT 23 give 100 for
    // NadrzednyNetto and 123 for NadrzednyBrutto.
    const Currency podstawa = eksport ? f.Pole(11)->Wartosc : f.Glowna.Netto();
    const Currency vat = eksport ? Currency() : f.Glowna.Vat();
    switch (f.RodzajKwotyDoNadrzednego) {
    case NadrzednyNetto:
        f.KwotaDoNadrzednego = podstawa;
        break;
    case NadrzednyBrutto:
        f.KwotaDoNadrzednego = podstawa + vat;
        break;
    case NadrzednyNabycieST:
        // In direction 2 this kind passes nothing on to the superior document.
        f.KwotaDoNadrzednego = f.Kierunek == 2 ? Currency() : podstawa;
        break;
    // A typed amount is left as it stands.
    case NadrzednyInna:
        break;
    default:
        f.KwotaDoNadrzednego = Currency();
        break;
    }
    // WpiszKwoteDoNadrzednego relies on this flag and ignores input for every other kind.
    f.KwotaDoNadrzednegoDostepna = f.RodzajKwotyDoNadrzednego == NadrzednyInna;
}

void WybierzKwoteDoNadrzednego(FormularzZapisuRejestru& f, int rodzaj)
{
    // An index outside the list, such as -1 for no selection, becomes NadrzednyBrak.
    const bool jest = rodzaj >= 0 && rodzaj < f.PozycjeKwotyNadrzednego.size();
    f.RodzajKwotyDoNadrzednego = jest ? rodzaj : NadrzednyBrak;
    PrzeliczKwoteDoNadrzednego(f);
}

void WpiszKwoteDoNadrzednego(FormularzZapisuRejestru& f, Currency kwota)
{
    if (f.KwotaDoNadrzednegoDostepna)
        f.KwotaDoNadrzednego = kwota;
}

// An entry that is not a position is stored with NadrzednyBrak, whatever the form field still
// holds.
int RodzajKwotyDoNadrzednegoDoZapisu(const FormularzZapisuRejestru& f)
{
    return f.PozycjaVAT() ? f.RodzajKwotyDoNadrzednego : NadrzednyBrak;
}

// Translates type, direction and kind of amount into the variant text used to pick a register. In
// direction 2, TypZakupKrajowy gives 2, or 3 with NadrzednyNabycieST; TypZakupWNT gives 5, or 4
// with that kind. Direction 1 gives 1 whatever the kind.
QString WariantVAT7Pozycji(const FormularzZapisuRejestru& f)
{
    const int kod = f.KodTypuVAT();
    if (kod == TypBrak || kod == TypWielePozycji)
        return QStringLiteral("0");
    if (f.Kierunek == 1)
        return QStringLiteral("1");
    const bool krajowy = kod == TypZakupKrajowy;
    if (f.RodzajKwotyDoNadrzednego == NadrzednyNabycieST)
        return krajowy ? QStringLiteral("3") : QStringLiteral("4");
    return krajowy ? QStringLiteral("2") : QStringLiteral("5");
}

// Returns a reference to one shared instance, created on first use, so whoever assigns its
// callbacks sets them for all later callers.
TUslugiKsiegiPozycji& UslugiKsiegiPozycji()
{
    static TUslugiKsiegiPozycji u;
    return u;
}

int WybierzRejestrPozycji(qx::db::Connection& c, FormularzZapisuRejestru& f, int idFirmy, int rodzajEwidencji,
                          int kolumnaNadrzednego, const WyborRejestruPozycji& wybierz)
{
    const auto& wybor = UslugiKsiegiPozycji().WybierzRejestrVAT;
    // The register picker is a callback; unless it has been assigned, the function cannot work and
    // reports so by throwing.
    if (!wybor)
        throw qx::EMessOut(NiedostepnaFunkcja);
    const int id = wybor(c, idFirmy, rodzajEwidencji, WariantVAT7Pozycji(f), f.Korekta ? 2 : 1, kolumnaNadrzednego,
                         f.Marza ? 1 : 0, true, wybierz);
    // The id is kept in two places, and both have to be updated together.
    f.IdRejestruPozycji = id;
    f.Rejestr.Id = id;
    return id;
}

OknoZakupuSamochodu& OknoOperacjiZaawansowanych()
{
    static OknoZakupuSamochodu o;
    return o;
}

// Splits the form's amounts by o.Procent between a new position and the form itself. It changes
// the form at once, so it must run once per answer; a second run would split the remainder again.
TStrukturaZapisuVAT RozdzielZakupSamochodu(FormularzZapisuRejestru& f, const TDokumentZaawansowanych& d,
                                           const TOdpowiedzZakupuSamochodu& o)
{
    f.IdSamochodu = o.IdSamochodu;
    f.ZaawansowaneDostepne = false;

    TStrukturaZapisuVAT s;
    s.IdFirmy = d.IdFirmy;
    s.DataOtrzymania = f.DataOtrzymania;
    s.DataWystawienia = f.DataWystawienia;
    s.DataPlatnosci = f.DataWystawienia;
    s.DataZapisu = f.DataZapisu;
    s.IdKontrahenta = d.IdKontrahenta;
    s.KontrahentNip = d.KontrahentNip;
    s.KontrahentNazwa = d.KontrahentNazwa;
    s.KontrahentAdres = d.KontrahentAdres;
    s.TypKontrahenta = QStringLiteral("K");
    s.NrDokumentu = d.NrDokumentu;
    s.IdRejestru = f.IdRejestruDoZapisu();
    s.IdSamochodu = o.IdSamochodu;
    s.Kierunek = f.Kierunek;
    s.MiesiacOdliczenia = d.MiesiacOdliczenia;
    s.MP = f.FakturaMP;

    // The position takes the first part, the line keeps the second.
    const bool blokada = f.BlokadaZmianVAT;
    f.BlokadaZmianVAT = true;
    for (const pozycje_detail::LiniaPodzialu& lp : pozycje_detail::liniePodzialu) {
        // The result is used without a check, so the form must have a line for every id in
        // liniePodzialu.
        LiniaVatZapisu* l = f.Linia(lp.IdStawki);
        Currency n1, v1, n2, v2;
        PodzielKwotyProcentowo(n1, &v1, n2, l->Netto(), l->Vat(), o.Procent, &v2);
        const QString k = QString::fromLatin1(lp.Kolumna);
        s.Kwoty.insert(u'N' + k, n1);
        s.Kwoty.insert(u'V' + k, v1);
        // Takes VAT first and net second, the reverse of the order used in the lines around it.
        l->UstawNettoVAT(v2, n2);
    }
    for (const pozycje_detail::LiniaPodzialu& lp : pozycje_detail::polaPodzialu) {
        PoleKwotyZapisu* p = f.Pole(lp.IdStawki);
        Currency n1, n2;
        // These amounts carry no VAT, hence the zero VAT input and the null outputs.
        PodzielKwotyProcentowo(n1, nullptr, n2, p->Wartosc, Currency(), o.Procent, nullptr);
        s.Kwoty.insert(QString::fromLatin1(lp.Kolumna), n1);
        p->Wartosc = n2;
    }
    f.BlokadaZmianVAT = blokada;
    // The lines' new amounts raise their events once: totals and main line.
    f.EValue0Change();

    s.OdliczenieVAT = 4;
    s.BezOdliczeniaTyp = 2;
    s.TaxFree = f.TaxFree ? 1 : 0;
    s.Trojstronna = f.Trojstronna;
    s.TypVAT = f.KodTypuVAT();
    s.Wartosc = Currency();
    s.NieRozliczaj = true;
    s.RodzajKwotyRozrach = 2;
    // Both sums read Kwoty, so they come after the loops that fill it; the settlement amount below
    // needs the results.
    s.SumujNetto();
    s.SumujVAT();

    // The whole document is settled through the entry.
    f.RodzajKwotyRozrach = KwotaInna;
    f.KwotaRozrachunkuDostepna = true;
    // The main line now holds only the remainder, so the position's share is added back. If 1000
    // net and 230 VAT were halved, the remainder of 615 plus 500 and 115 gives the full 1230.
    f.KwotaRozrachunku = f.Glowna.Brutto() + s.Netto + s.Vat;

    // The form stores its own copy; later changes to the returned structure do not reach it.
    f.PozycjeZaawansowane.push_back(s);
    f.PozycjeZapisane = true;
    return s;
}

// Asks first and splits afterwards: a missing window throws and a cancelled one returns nothing,
// and in both cases the form's amounts stay untouched.
std::optional<TStrukturaZapisuVAT> KliknijZaawansowane(qx::db::Connection& c, FormularzZapisuRejestru& f,
                                                       const TDokumentZaawansowanych& d)
{
    const OknoZakupuSamochodu& okno = OknoOperacjiZaawansowanych();
    if (!okno)
        throw qx::EMessOut(NiedostepnaFunkcja);
    const TZakupSamochodu z{d.IdFirmy, f.IdRejestruDoZapisu(), d.MiesiacOdliczenia, f.Marza, f.Korekta ? 2 : 1};
    const std::optional<TOdpowiedzZakupuSamochodu> o = okno(c, z);
    if (!o)
        return std::nullopt;
    return RozdzielZakupSamochodu(f, d, *o);
}

// Inserts one row. A new identifier is written back into s, so the caller can read it afterwards;
// a non-zero Id is used as given.
void ZapiszPozycjeVAT(qx::db::Connection& c, TStrukturaZapisuVAT& s)
{
    if (s.Id == 0)
        s.Id = int(qx::schema::nextNumberAboveTable(c, pozycje_detail::TabelaZapisow, QStringLiteral("RV_ZAPIS"), QStringLiteral("ID")));
    namespace d = pozycje_detail;
    // By column, upper case; the per-rate amounts come from Kwoty and what
    // a position does not carry stays NULL.
    const QHash<QString, QVariant> wartosci = {
        {QStringLiteral("ID"), s.Id},
        {QStringLiteral("ID_KONTRAHENTA"), s.IdKontrahenta != 0 ? QVariant(s.IdKontrahenta) : QVariant()},
        {QStringLiteral("TYP_KONTRAHENTA"), s.TypKontrahenta},
        {QStringLiteral("ID_FIRMY"), s.IdFirmy},
        {QStringLiteral("ID_REJESTRU_VAT"), s.IdRejestru},
        {QStringLiteral("DATA_ZAPISU"), d::data(s.DataZapisu)},
        {QStringLiteral("DATA_ODBIORU_FAKTURY"), d::data(s.DataOtrzymania)},
        {QStringLiteral("DATA_NALICZENIA_VAT"), d::data(s.DataNaliczeniaVAT)},
        {QStringLiteral("DATA_WYSTAWIENIA_FAKTURY"), d::data(s.DataWystawienia)},
        {QStringLiteral("MIESIAC_ODLICZENIA_VAT"), d::data(s.MiesiacOdliczenia)},
        {QStringLiteral("DATA_PLATNOSCI"), d::data(s.DataPlatnosci)},
        {QStringLiteral("NR_DOKUMENTU"), s.NrDokumentu},
        {QStringLiteral("KOLUMNA"), 0},
        {QStringLiteral("KWOTA_ZAPISU"), 0},
        {QStringLiteral("NETTOBRUTTO"), 0},
        {QStringLiteral("BEZ_VAT"), 0},
        {QStringLiteral("NR_ZAPISU_KSIEGI"), s.NrKsiegi},
        {QStringLiteral("NR_ZAPISU_REJESTRU"), s.NrRejestru},
        {QStringLiteral("WARTOSC_NETTO"), d::kwota(s.Netto)},
        {QStringLiteral("WARTOSC_VAT"), d::kwota(s.Vat)},
        {QStringLiteral("PRZELICZAJ"), s.Przeliczaj},
        {QStringLiteral("KOREKTA"), d::flaga(s.Korekta != 0)},
        {QStringLiteral("ODLICZENIE_VAT"), s.OdliczenieVAT},
        {QStringLiteral("BEZ_ODLICZENIA_TYP"), s.BezOdliczeniaTyp},
        {QStringLiteral("KONTRAHENT_NIP"), s.KontrahentNip},
        {QStringLiteral("KONTRAHENT_NAZWA"), s.KontrahentNazwa},
        {QStringLiteral("KONTRAHENT_ADRES"), s.KontrahentAdres},
        {QStringLiteral("ID_SAMOCHODU"), s.IdSamochodu},
        {QStringLiteral("ZAKUP_PALIWA"), s.ZakupPaliwa},
        {QStringLiteral("TAX_FREE"), d::flaga(s.TaxFree != 0)},
        {QStringLiteral("KIERUNEK"), s.Kierunek},
        {QStringLiteral("MP"), d::flaga(s.MP)},
        {QStringLiteral("WARTOSC"), d::kwota(s.Wartosc)},
        {QStringLiteral("RODZAJKWOTYROZRACH"), s.RodzajKwotyRozrach},
        {QStringLiteral("NIE_ROZLICZAJ"), d::flaga(s.NieRozliczaj)},
        {QStringLiteral("TYP_VAT"), s.TypVAT},
        {QStringLiteral("TROJSTRONNA"), d::flaga(s.Trojstronna)},
        {QStringLiteral("ID_PIERWOTNEGO"), s.IdPierwotnego},
        {QStringLiteral("FISKALNY"), d::flaga(s.Fiskalny)},
    };
    QStringList nazwy, miejsca;
    QVariantList parametry;
    // Names, placeholders and parameters grow together in one pass, which keeps each value at the
    // position of its column.
    for (const QString& kolumna : KolumnyZapisuRejestru(true)) {
        // The list mixes upper and lower case, while the value map and the rate column sets are
        // keyed in upper case. A key added in lower case would not be found.
        const QString k = kolumna.toUpper();
        nazwy << kolumna;
        miejsca << QStringLiteral("?");
        const bool stawki =
            TStrukturaZapisuVAT::KolumnyNetto().contains(k) || TStrukturaZapisuVAT::KolumnyVAT().contains(k);
        // A rate missing from Kwoty defaults to zero and so becomes NULL, like a zero amount.
        // Other columns without an entry in the map, UWAGI for instance, also get NULL.
        parametry << (stawki ? d::kwotaLubNull(s.Kwoty.value(k)) : wartosci.value(k));
    }
    c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
               + miejsca.join(QStringLiteral(", ")) + u')',
           qx::db::Params(parametry));
}

// Writes the positions in list order and changes them in place, filling in their numbers and
// identifiers.
void ZapiszPozycjeZaawansowane(qx::db::Connection& c, std::vector<TStrukturaZapisuVAT>& pozycje,
                               const NumerPozycjiVAT& nrRejestru)
{
    for (TStrukturaZapisuVAT& s : pozycje) {
        // The number has to be assigned before the insert that stores it. Without a callback the
        // position keeps the number it already has.
        if (nrRejestru)
            s.NrRejestru = nrRejestru(c, s);
        ZapiszPozycjeVAT(c, s);
        IdOstatniejPozycjiVAT = s.Id;
    }
}

} // namespace qx::vat
