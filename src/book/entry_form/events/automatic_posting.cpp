// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/events/automatic_posting.h"
#include "book/entry_form/entry_form_state.h"
#include "book/entry_form/events/business_event.h"
#include "book/entry_form/marks/entry_marks.h"
#include "core/common/text_helpers.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include <QDateTime>
#include <stdexcept>

namespace qx::book {

namespace ksiegowanie_automatyczne {

// Carries data handed over for automatic posting into an entry. PrzygotujKsiegowanieAutomatyczne
// fills the record's state, and ZastosujKsiegowanieAutomatyczne drives the form's handlers from
// the same data. ZastosujDomyslne instead takes a list addressed by position: zgodny checks the
// elements named by elementy() first, then Domyslne converts them as the form is filled. The
// form's handlers run in a deliberate order, since later values replace what earlier steps set.
// bitStatusu shifts an unsigned one, so that bit 31 can be formed too.
int bitStatusu(int bit)
{
    if (bit < 0 || bit > 31)
        throw std::invalid_argument("a STATUS bit is 0 ... 31");
    return int(1u << unsigned(bit));
}

// The kinds of the "Defaults" elements the form reads.
enum class Rodzaj { Calkowita, Logiczna, Tekst, Data, Kwota };

QString nazwaRodzaju(Rodzaj r)
{
    switch (r) {
    case Rodzaj::Calkowita: return QStringLiteral("liczba całkowita");
    case Rodzaj::Logiczna: return QStringLiteral("wartość logiczna");
    case Rodzaj::Tekst: return QStringLiteral("tekst");
    case Rodzaj::Data: return QStringLiteral("data");
    case Rodzaj::Kwota: return QStringLiteral("kwota");
    }
    return {};
}

// A text of length zero is not empty in this sense: it has to convert, so as a whole number it is
// refused.
bool pusty(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// Bool is left out on purpose; the kinds that accept it test for it themselves.
bool liczbowy(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// The date of an element: a date, a date and time, or ISO text.
QDate data(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    // Only the first ten characters count, so "2013-03-31T12:00:00" gives 31 March 2013. Text that
    // is no ISO date gives an invalid date, which zgodny refuses.
    if (v.typeId() == QMetaType::QString)
        return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
    return {};
}

// Whether the element converts to its kind as the form reads it; an empty
// element always does.
bool zgodny(const QVariant& v, Rodzaj r)
{
    if (pusty(v))
        return true;
    bool ok = false;
    switch (r) {
    case Rodzaj::Calkowita:
        if (v.typeId() == QMetaType::Bool)
            return true;
        if (liczbowy(v)) {
            const double x = v.toDouble();
            // Keeps the later rounding within int. A NaN fails both comparisons and is refused as
            // well.
            return x >= -2147483648.0 && x <= 2147483647.0;
        }
        // Text must be a whole number: "12.5" is refused here, while a numeric 12.5 is accepted
        // and rounded later.
        if (v.typeId() == QMetaType::QString)
            v.toString().trimmed().toInt(&ok);
        return ok;
    case Rodzaj::Logiczna:
        if (v.typeId() == QMetaType::Bool || liczbowy(v))
            return true;
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            t.toDouble(&ok);
            return ok || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
                   || t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
        }
        return false;
    case Rodzaj::Tekst:
        return v.typeId() == QMetaType::QString || liczbowy(v) || v.typeId() == QMetaType::Bool
               || v.typeId() == QMetaType::QChar;
    case Rodzaj::Data:
        return data(v).isValid();
    case Rodzaj::Kwota:
        if (liczbowy(v))
            return true;
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed();
            // Tries a decimal point first and leaves other spellings, such as "12,50", to
            // Currency::parse. Domyslne::k converts in the same order, so what passes here can be
            // read there.
            t.toDouble(&ok);
            return ok || Currency::parse(t).has_value();
        }
        return false;
    }
    return false;
}

// The elements the form reads and their kinds.
QList<QPair<int, Rodzaj>> elementy()
{
    // An element that ZastosujDomyslne reads but that is not listed here would be converted
    // without a check.
    QList<QPair<int, Rodzaj>> e{
        {1, Rodzaj::Calkowita}, {2, Rodzaj::Logiczna},  {3, Rodzaj::Logiczna},  {4, Rodzaj::Tekst},
        {8, Rodzaj::Calkowita}, {9, Rodzaj::Tekst},     {10, Rodzaj::Tekst},    {11, Rodzaj::Tekst},
        {12, Rodzaj::Tekst},    {13, Rodzaj::Tekst},    {14, Rodzaj::Logiczna}, {16, Rodzaj::Tekst},
        {17, Rodzaj::Data},     {18, Rodzaj::Data},     {20, Rodzaj::Data},     {21, Rodzaj::Data},
        {23, Rodzaj::Tekst},    {24, Rodzaj::Calkowita}, {25, Rodzaj::Calkowita}, {26, Rodzaj::Kwota},
        {27, Rodzaj::Calkowita}, {28, Rodzaj::Calkowita}, {30, Rodzaj::Logiczna}, {31, Rodzaj::Calkowita},
        {32, Rodzaj::Calkowita}, {81, Rodzaj::Calkowita}, {82, Rodzaj::Calkowita}, {83, Rodzaj::Kwota},
        {84, Rodzaj::Kwota},    {86, Rodzaj::Kwota},    {87, Rodzaj::Calkowita}};
    // Adds six pairs of id and amount, 41 and 42 up to 51 and 52. Element 41 also serves alone as
    // the column or the single rate.
    for (int k = 0; k < 6; ++k)
        e << qMakePair(41 + 2 * k, Rodzaj::Calkowita) << qMakePair(42 + 2 * k, Rodzaj::Kwota);
    // Leaves out 64, 66, 68 and 70, which sit between the single amounts and are not read.
    for (int n = 53; n <= 78; ++n)
        if (n <= 62 || n == 63 || n == 65 || n == 67 || n == 69 || n >= 71)
            e << qMakePair(n, Rodzaj::Kwota);
    return e;
}

// Reads elements by position and gives zero, false, an empty text or an invalid date for one that
// is empty or beyond the end. The conversions do not report bad input, so they depend on zgodny
// having passed. The list is held by reference and must outlive the object.
class Domyslne {
public:
    explicit Domyslne(const QVariantList& d) : d_(d) {}
    QVariant v(int n) const { return n >= 0 && n < d_.size() ? d_[n] : QVariant(); }
    bool pusty(int n) const { return ksiegowanie_automatyczne::pusty(v(n)); }
    int i(int n) const
    {
        const QVariant x = v(n);
        if (ksiegowanie_automatyczne::pusty(x))
            return 0;
        if (x.typeId() == QMetaType::QString)
            return x.toString().trimmed().toInt();
        // Fractions are rounded, not cut off: 2.6 becomes 3.
        return int(qRound64(x.toDouble()));
    }
    bool b(int n) const
    {
        const QVariant x = v(n);
        if (x.typeId() == QMetaType::QString) {
            const QString t = x.toString().trimmed();
            // Any number other than zero is true, so "0.5" counts as true, while "false" does not
            // parse as a number and gives 0.
            return t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t.toDouble() != 0;
        }
        return !ksiegowanie_automatyczne::pusty(x) && x.toDouble() != 0;
    }
    QString s(int n) const { return pusty(n) ? QString() : v(n).toString(); }
    QDate d(int n) const { return data(v(n)); }
    Currency k(int n) const
    {
        const QVariant x = v(n);
        if (ksiegowanie_automatyczne::pusty(x))
            return {};
        if (x.typeId() == QMetaType::QString) {
            bool ok = false;
            const QString t = x.toString().trimmed();
            const double w = t.toDouble(&ok);
            return ok ? Currency::fromDouble(w) : Currency::parse(t).value_or(Currency());
        }
        return Currency::fromDouble(x.toDouble());
    }

private:
    const QVariantList& d_;
};

// The per-rate lines of the record: net element, VAT element, rate id.
struct LiniaDomyslnych {
    int netto;
    int vat;
    int idStawki;
};
constexpr std::array<LiniaDomyslnych, 9> kLinie{{{53, 54, 3},
                                                  {55, 56, 4},
                                                  {57, 58, 6},
                                                  {59, 60, 7},
                                                  {61, 62, 9},
                                                  {71, 72, 2},
                                                  {73, 74, 5},
                                                  {75, 76, 8},
                                                  {77, 78, 14}}};
// The single amounts: element, rate id (0 %, 0 % export, ZW, NP, SPZ).
constexpr std::array<std::pair<int, int>, 5> kPola{{{63, 10}, {65, 11}, {67, 12}, {69, 13}, {86, 15}}};
// Lump-sum rates 1 ... 6 in the boxes EK7, EK8, EK10, EK11, EK12, EK14.
constexpr std::array<int, 6> kPoleStawki{0, 1, 2, 3, 4, 6};

} // namespace ksiegowanie_automatyczne

using namespace ksiegowanie_automatyczne;

void PrzygotujKsiegowanieAutomatyczne(const KsiegowanieAutomatyczne& a, const UstawieniaUkladu& u, StanZapisu& s,
                                      KwotyZapisu& k)
{
    // Computed before anything is written, so a bit outside 0 ... 31 throws while the state is
    // still unchanged.
    const int bit = bitStatusu(a.BitStatusu);
    WierszZapisu& w = s.Wiersz;
    w.Status |= bit;
    w.IdDWRozliczajacego = a.IdDowoduWewnetrznego;
    w.OpisZdarzenia = a.Opis;
    w.NrDokumentu = a.NumerDowodu;
    w.IdKontrahenta = a.IdKontrahenta;
    // Falls back to "K" when no contractor kind is given; otherwise one character is kept.
    w.TypKontrahenta = a.RodzajKontrahenta.isEmpty() ? QStringLiteral("K") : UtnijTekst(a.RodzajKontrahenta, 1);
    w.KontrahentNip = a.KontrahentNip;
    w.KontrahentNazwa = a.KontrahentNazwa;
    w.KontrahentAdres = a.KontrahentAdres;
    s.Daty.Ksiegowania = a.DataKsiegowania;
    // An error choosing the column leaves it unchosen.
    s.IndeksKolumny = a.Kolumna >= 0 ? UstawKolumne(u, PrzygotujListyKolumn(u), a.Kolumna) : -1;
    k.Kwota = a.Kwota;
}

void ZastosujKsiegowanieAutomatyczne(qx::db::Connection& c, const KsiegowanieAutomatyczne& a, FormularzZapisu& f)
{
    f.IdZdarzenia = a.IdZdarzenia;
    if (f.IndeksKolumny >= 0)
        f.CKolumnaChange(f.IndeksKolumny);
    // A new entry without VAT positions.
    f.TypVATDostepny = f.Firma.PlatnikVAT;
    f.KolumnaDostepna = true;
    f.Wczytany.ZdarzenieDostepne = true;
    f.Wczytany.DokumentDostepny = true;
    // Type 0 is chosen when the posting is without VAT or the firm is not a VAT payer, type 1
    // otherwise.
    f.CTypVATChange(a.BezVAT || !f.Firma.PlatnikVAT ? 0 : 1);
    KwotyZapisu& k = *f.Kwoty;
    k.WpiszKwote2(a.Kwota);
    // Cleared after the total is entered, so the columns hold only what the internal document
    // supplies below, or zeros.
    k.KwotyKolumn = {};
    // Column amounts are read only with an internal document and status bit 4, mask 16, both
    // present.
    if (a.IdDowoduWewnetrznego != 0 && (f.Wczytany.Wiersz.Status & (1 << 4)) != 0) {
        const std::array<Currency, 7> kolumny = KolumnyWyksiegowania(c, a.IdDowoduWewnetrznego);
        for (std::size_t i = 0; i < kolumny.size(); ++i)
            k.KwotyKolumn[i] = kolumny[i];
    }
    k.WpiszKwoteKolumny(0, k.KwotyKolumn[0]);
    // An invalid posting date falls back to the one the form already has.
    f.WpiszDateKsiegowania(a.DataKsiegowania.isValid() ? a.DataKsiegowania : f.Daty.Ksiegowania);
}

QString TekstBlednegoElementuDomyslnych(int n, const QString& rodzaj)
{
    return QStringLiteral("Dane przekazane do zapisu są nieprawidłowe: element nr %1 (\"Defaults\") nie jest "
                          "wartością typu: %2. Zapis nie został wczytany.")
        .arg(n)
        .arg(rodzaj);
}

// Fills the form in the order its handlers need. The checks come first, so an element of the wrong
// kind is refused with the form untouched.
void ZastosujDomyslne(qx::db::Connection& c, FormularzZapisu& f, const QVariantList& d)
{
    // A list shorter than the highest element is accepted: positions beyond its end count as
    // empty.
    for (const auto& [n, r] : elementy())
        if (!zgodny(n < d.size() ? d[n] : QVariant(), r))
            throw qx::EMessOut(TekstBlednegoElementuDomyslnych(n, nazwaRodzaju(r)));
    const Domyslne e(d);
    // Checked here although the bit is used near the end, because bitStatusu would otherwise throw
    // with the form already filled.
    if (!e.pusty(87) && (e.i(87) < 0 || e.i(87) > 31))
        throw qx::EMessOut(TekstBlednegoElementuDomyslnych(87, QStringLiteral("numer bitu 0 ... 31")));

    KwotyZapisu& k = *f.Kwoty;
    f.DomyslneZastosowane = true;
    f.IdSamochodu = e.i(1);
    f.CMPClick(e.b(2));
    const bool sprzedaz = e.s(16).trimmed() == QLatin1String("s");
    // A sale, marked "s" in element 16, keeps the deduction choice the form already has.
    if (!sprzedaz)
        f.IndeksOdliczenia = UstawOdliczenieVAT(e.i(28), false);
    f.ZakupPaliwa = e.b(3);
    f.Uwagi = UtnijTekst(e.s(4), 100);

    f.UstawRodzajKontrahenta(RodzajKontrahentaZdarzenia(e.s(9).trimmed()));
    f.UstawKontrahenta(e.i(8));
    // Written after UstawKontrahenta, so the tax number, name and address handed over are the ones
    // that stay, even when they are empty.
    f.KontrahentNip = e.s(10).trimmed();
    f.KontrahentNazwa = e.s(11);
    f.KontrahentAdres = e.s(12);

    f.Opis = UtnijTekst(e.s(13).trimmed(), 60);
    f.TaxFree = e.b(14);
    // An empty date element keeps the form's own date; the other dates below follow the same rule.
    if (!e.pusty(17))
        f.WpiszDateKsiegowania(e.d(17));
    // One element supplies three dates: issue, the issue date for subordinate entries, and VAT
    // accrual.
    if (!e.pusty(18)) {
        f.WpiszDateWystawienia(e.d(18));
        f.Daty.WystawieniaDoPodrzednych = e.d(18);
        f.WpiszDateNaliczenia(e.d(18));
    }
    f.CNie_RozliczajClick(e.b(30), false);
    if (!e.pusty(21))
        f.WpiszDateOtrzymania(e.d(21));
    if (!e.pusty(20))
        f.WpiszDatePlatnosci(e.d(20));
    f.NumerDowodu = UtnijTekst(e.s(23).trimmed(), 60);
    k.UstawNettoBrutto(e.i(25));
    k.WpiszKwote2(e.k(26));
    f.UstawKorekte(e.i(27) != 0);

    // Classifications.
    const bool ryczalt = f.Ustawienia.Rodzaj == EwidencjaRyczaltu;
    QList<int> klasyfikacje;
    // Lump-sum records skip the event's classifications; the single one in element 32 is added for
    // every kind of records.
    if (!ryczalt && e.i(31) != 0) {
        auto r = c.exec(QStringLiteral("SELECT ID_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZDARZENIA WHERE ID = ?"
                                       " ORDER BY ID_KLASYFIKACJI"),
                        qx::db::Params(QVariantList{e.i(31)}));
        for (; !r.eof(); r.next())
            klasyfikacje << r.value(0).toInt();
    }
    if (e.i(32) != 0)
        klasyfikacje << e.i(32);
    // An entry that already has a row gets its classifications in the database at once. A new one
    // has no id to attach them to, so they are collected in the form without duplicates.
    if (!f.Nowy && f.Wczytany.IdZapisu > 0) {
        for (int id : klasyfikacje)
            c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
                   qx::db::Params(QVariantList{f.Wczytany.IdZapisu, id}));
    } else {
        for (int id : klasyfikacje)
            if (!f.KlasyfikacjeNowego.contains(id))
                f.KlasyfikacjeNowego << id;
    }

    // Column, or the lump-sum rates.
    bool wieleStawek = false;
    if (!ryczalt) {
        // The index is negative when the column cannot be chosen, and the form then keeps its
        // current column.
        const int indeks = UstawKolumne(f.Ustawienia, f.Uklad, e.i(41));
        if (indeks >= 0)
            f.CKolumnaChange(indeks);
    } else if (e.pusty(43)) {
        // Without element 43 there is a single rate, and element 41 holds its number counted from
        // 1: rate 3 selects index 2.
        const int indeks = e.i(41) - 1;
        if (indeks >= 0 && indeks < f.Uklad.Kolumny.size())
            f.CKolumnaChange(indeks);
    } else {
        wieleStawek = true;
        // Index 6 stands for several rates at once; their amounts are entered after the VAT part.
        f.CKolumnaChange(6);
    }
    const int indeksTypu = UstawTypVAT(f.TypyVAT.Pozycje, e.i(24), k.Kierunek);
    if (f.Firma.PlatnikVAT && indeksTypu >= 0)
        f.CTypVATChange(indeksTypu);
    f.CTrojstronnaClick(e.i(81) == 1);

    // The VAT lines: a line whose net element is empty stays zero and its
    // VAT element is not read.
    k.WyzerujLinieStawek();
    // Stays up while the lines and single amounts are written and is lowered before the two change
    // handlers, which therefore run once, on complete values.
    k.BlokadaZmianVAT = true;
    for (const LiniaDomyslnych& l : kLinie)
        if (!e.pusty(l.netto))
            if (LiniaVatZapisu* linia = k.Linia(l.idStawki))
                linia->UstawNettoVAT(e.k(l.vat), e.k(l.netto));
    // As with the lines above, a rate id for which the form has no field is passed over silently.
    for (const auto& [n, id] : kPola)
        if (!e.pusty(n))
            if (PoleKwotyZapisu* p = k.Pole(id))
                p->Wartosc = e.k(n);
    k.BlokadaZmianVAT = false;
    k.EValue0Change();
    k.EValue0EChange();

    if (wieleStawek) {
        for (int i = 0; i < 6; ++i) {
            const int stawka = e.i(41 + 2 * i);
            // Rates outside 1 ... 6, including an empty pair's zero, are skipped. The table leaves
            // out box index 5, so rate 6 goes to index 6 and rate 5 to index 4.
            if (stawka >= 1 && stawka <= 6)
                k.WpiszKwoteKolumny(kPoleStawki[std::size_t(stawka - 1)], e.k(42 + 2 * i));
        }
    }

    // The margin is switched on and its method chosen before the prices are entered; element 84 is
    // passed ahead of 83.
    if (e.i(82) != 0) {
        f.cbMarzaClick(true);
        f.WybierzSposobMarzy(f.DomyslnySposobMarzy);
        f.WpiszCenyMarzy(e.k(84), e.k(83));
    }
    // An empty element reads as zero, so zero sets no bit; 5 adds mask 32 and keeps the bits
    // already set.
    if (e.i(87) != 0)
        f.Wczytany.Wiersz.Status |= bitStatusu(e.i(87));

    if (e.i(8) != 0) {
        auto r = c.exec(QStringLiteral("SELECT KONTRAHENTUE FROM KONTRAHENT WHERE ID_KONTRAHENTA = ?"),
                        qx::db::Params(QVariantList{e.i(8)}));
        // A contractor without a row leaves the flag as it was, while a null in the column counts
        // as no.
        if (!r.eof())
            f.Wczytany.KontrahentUE = !r.value(0).isNull() && r.value(0).toInt() != 0;
    }
}

} // namespace qx::book
