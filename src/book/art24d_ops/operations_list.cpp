// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d operations of an entry or a fixed asset, in date order with
// running amounts.
#include "book/art24d_ops/operations_list.h"
#include "book/numbering/numbering.h"
#include "book/art24d/art24d_state.h"
#include "book/art24d_ops/asset_operations.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <algorithm>
#include <functional>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::Params;

// Passed when asking whether the rules cover an entry, so that the answer does not hang on the end
// date of the list.
const QDate Nigdy(9999, 12, 31);

// One payment settled against an entry. Kwota is the part settled with this entry, taken from the
// settlement row and not from the financial document.
struct Wplata {
    int IdDokumentu = 0;
    QString Numer;
    QDate Data;
    Currency Kwota;
};

// A correction document's items naming the entry: source 10 on the cost
// side, 11 on the revenue side.
struct DowodKorekty {
    int Id = 0;
    QString Numer;
    QDate Data;
    // Chooses the sign in Korekta() and the column the amount is shown in.
    bool Przychody = false;
    Currency Kwota;
    // As the rules count it: revenue turned.
    Currency Korekta() const { return Przychody ? -Kwota : Kwota; }
};

// Settlements with a nonzero MP90 are left out, and a null one counts as 0. The document id breaks
// ties between equal dates, which keeps the order repeatable.
QList<Wplata> wplatyZapisu(Connection& c, int idZapisu)
{
    QList<Wplata> w;
    auto r = c.exec(QStringLiteral("SELECT d.ID_DOKUMENTU_FINANSOWEGO, d.NUMER, d.DATA, r.KWOTA FROM RV_ROZRACHUNEK r"
                                   " JOIN RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO"
                                   " WHERE r.ID_ZAPISU = ? AND COALESCE(r.MP90, 0) = 0 ORDER BY d.DATA, d.ID_DOKUMENTU_FINANSOWEGO"),
                    Params(QVariantList{idZapisu}));
    for (; !r.eof(); r.next())
        w << Wplata{r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toDate(),
                    Currency::fromStored(r.value(3))};
    return w;
}

// Sums a document's items for this entry into one correction, so items of 100 and 50 become one
// row of 150. Documents not marked as booked are ignored.
QList<DowodKorekty> korektyZapisu(Connection& c, int idZapisu)
{
    QList<DowodKorekty> k;
    auto r = c.exec(QStringLiteral("SELECT dw.ID, dw.NUMER, dw.DATA, zr.TYP, SUM(p.KWOTA)"
                                   " FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p JOIN RV_DOWOD_WEWNETRZNY dw ON dw.ID = p.ID_DOWODU_WEWNETRZNEGO"
                                   " JOIN RV_ZRODLO_DW zr ON zr.ID = dw.ID_ZRODLA"
                                   " WHERE p.ID_ZAPISU = ? AND dw.ZAKSIEGOWANY = 1 AND zr.TYP IN (10, 11)"
                                   " GROUP BY dw.ID, dw.NUMER, dw.DATA, zr.TYP ORDER BY dw.DATA, dw.ID"),
                    Params(QVariantList{idZapisu}));
    for (; !r.eof(); r.next())
        k << DowodKorekty{r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toDate(),
                          r.value(3).toInt() == 11, Currency::fromStored(r.value(4))};
    return k;
}

// Sums the payments up to and including dzien. A payment without a valid date is not counted.
Currency zaplaconoDo(const QList<Wplata>& wplaty, const QDate& dzien)
{
    Currency s;
    for (const Wplata& w : wplaty)
        if (w.Data.isValid() && w.Data <= dzien)
            s += w.Kwota;
    return s;
}

// Sums the signed corrections up to and including dzien: -300 on costs and 50 on revenue together
// give -350.
Currency zaksiegowaneDo(const QList<DowodKorekty>& korekty, const QDate& dzien)
{
    Currency s;
    for (const DowodKorekty& k : korekty)
        if (k.Data.isValid() && k.Data <= dzien)
            s += k.Korekta();
    return s;
}

// One purchase document: the entry with its payments and corrections.
struct Dokument {
    Zapis24d Zapis;
    QList<Wplata> Wplaty;
    QList<DowodKorekty> Korekty;
};

// An entry that was not found comes back with Zapis.Id of 0 and empty lists. Callers test that id
// before using the rest.
Dokument wczytajDokument(Connection& c, int idZapisu, int* idFirmy = nullptr)
{
    Dokument d;
    d.Zapis = WczytajZapis24d(c, idZapisu, idFirmy);
    if (d.Zapis.Id == 0)
        return d;
    d.Wplaty = wplatyZapisu(c, idZapisu);
    d.Korekty = korektyZapisu(c, idZapisu);
    return d;
}

// The booking of a cost: what it asks to book and books into costs.
Operacja24d wierszKosztu(const QDate& data, Currency kwota, const QString& numer, int idZapisu)
{
    Operacja24d o;
    o.Data = data;
    o.OpisTypu = QStringLiteral("Księgowanie kosztu");
    o.NrDokumentu = numer;
    o.Kwota = kwota;
    o.DoZaksWKoszty = kwota;
    // The cost is both asked for and booked by the same row, so it adds nothing to
    // PozostaloPoZaks: for 1000 the running sums are 1000 - 1000 = 0.
    o.Kolumna10 = kwota;
    o.Typ = TypKsiegowaniaKosztu;
    o.IdOperacji = idZapisu;
    return o;
}

// Appends the payment term, the payments and the corrections in no date order; uporzadkuj sorts
// them later. numerWTerminie puts the document's number on the term row, which the asset's list
// needs because it mixes several documents.
void dodajPlatnosci(QList<Operacja24d>& lista, const Dokument& d, bool numerWTerminie)
{
    const Zapis24d& z = d.Zapis;
    if (z.DataPlatnosci.isValid()) {
        Operacja24d t;
        t.Data = z.DataPlatnosci;
        t.OpisTypu = QStringLiteral("Termin płatności");
        t.Typ = TypTerminuPlatnosci;
        if (numerWTerminie)
            t.NrDokumentu = z.NrDokumentu;
        lista << t;
    }
    for (const Wplata& w : d.Wplaty) {
        Operacja24d o;
        o.Data = w.Data;
        o.OpisTypu = QStringLiteral("Rozliczenie płatności");
        o.NrDokumentu = w.Numer;
        o.Zaplacono = w.Kwota;
        // The part of the payment that falls on costs. A payment of 615 on a document of 1230 with
        // costs of 1000 gives 615 x 1000 / 1230 = 500. A document value of zero or less gives 0,
        // which also keeps the division away from zero.
        o.Kwota = z.Wartosc > Currency() ? Currency::mulDiv(w.Kwota, z.Koszty, z.Wartosc, Currency::fromGrosze(1))
                                         : Currency();
        o.Uwagi = UwagaRozliczenia(w.Kwota, z.Koszty, z.Wartosc, o.Kwota);
        o.Typ = TypRozliczeniaPlatnosci;
        o.IdOperacji = w.IdDokumentu;
        lista << o;
    }
    for (const DowodKorekty& k : d.Korekty) {
        Operacja24d o;
        o.Data = k.Data;
        o.OpisTypu = k.Przychody ? QStringLiteral("DW -zm. przychodów") : QStringLiteral("DW -zm. kosztów");
        o.NrDokumentu = k.Numer;
        // The amount keeps its stored sign on both sides. Revenue goes to Kolumna8, which
        // uporzadkuj subtracts, so turning it here as Korekta() does would count it the wrong way
        // round.
        o.Kwota = k.Kwota;
        (k.Przychody ? o.Kolumna8 : o.Kolumna10) = k.Kwota;
        o.Typ = TypDowoduWewnetrznego;
        o.IdOperacji = k.Id;
        lista << o;
    }
}

// The deadline rows of a document: at the deadline's month end and at
// every later month end where the write-off changes, with what the month
// asks to book (the change) and what is still due then.
void dodajTerminy(QList<Operacja24d>& lista, const Dokument& d, const QList<QDate>& miesiace,
                  const std::function<Currency(const QDate&)>& wyksiegowanie, const QString& numer)
{
    // Invalid until the first month is done. The first month therefore gets a row even when its
    // write-off is zero, and miesiace has to be ascending for the later comparisons to make sense.
    QDate poprzedni;
    for (const QDate& m : miesiace) {
        const Currency teraz = wyksiegowanie(m);
        const Currency przed = poprzedni.isValid() ? wyksiegowanie(poprzedni) : Currency();
        // An unchanged month gives no row, but it still becomes the one to compare the next month
        // with.
        if (poprzedni.isValid() && teraz == przed) {
            poprzedni = m;
            continue;
        }
        Operacja24d o;
        o.Data = m;
        o.OpisTypu = QStringLiteral("Termin art. 24d");
        o.NrDokumentu = numer;
        // With a write-off of -1000 in June and -500 in July, June asks for -1000 and July for
        // 500, the change since June.
        o.DoZaksWKoszty = teraz - przed;
        // What is still due compares the whole write-off with the corrections booked so far. If
        // -1000 was booked in June, July shows -500 - (-1000) = 500; if nothing was booked, it
        // shows -500.
        o.KorektaBiezaca = teraz - zaksiegowaneDo(d.Korekty, m);
        o.Typ = TypTerminu24d;
        lista << o;
        poprzedni = m;
    }
}

// Adds the marker row only when control begins after the booking. A start in 2100 or later stands
// for no control at all, and a start on or before the booking date would mark nothing in the list.
void dodajPoczatekKontroli(QList<Operacja24d>& lista, const QDate& start, const QDate& ksiegowanie)
{
    if (!start.isValid() || start >= QDate(2100, 1, 1) || start <= ksiegowanie)
        return;
    Operacja24d o;
    o.Data = start;
    o.OpisTypu = QStringLiteral("Początek kontroli art 24d PDOF");
    o.Typ = TypPoczatkuKontroli;
    lista << o;
}

// Order of the kinds within one day. It affects amounts as well as looks, since the running
// columns are summed in this order: a deadline row comes before a correction document of the same
// day.
int ranga(int typ)
{
    switch (typ) {
    case TypKsiegowaniaKosztu: return 0;
    case TypPoczatkuKontroli: return 1;
    case TypRozliczeniaPlatnosci: return 2;
    case TypTerminuPlatnosci: return 3;
    case TypTerminu24d: return 4;
    default: return 5;
    }
}

// Date order (the kinds of one day in a fixed order), the rows after the
// end date dropped, then the running columns.
void uporzadkuj(QList<Operacja24d>& lista, const QDate& doDnia, Currency wartosc, const QDateTime& wykonanie)
{
    // Dropping rows before the sums means that every running column covers only what happened up
    // to doDnia. Rows without a valid date go too, so the sort compares valid dates only.
    lista.removeIf([&](const Operacja24d& o) { return !o.Data.isValid() || o.Data > doDnia; });
    // A stable sort keeps rows of the same day and kind in the order they were added, for payments
    // the order of their query.
    std::stable_sort(lista.begin(), lista.end(), [](const Operacja24d& a, const Operacja24d& b) {
        if (a.Data != b.Data)
            return a.Data < b.Data;
        return ranga(a.Typ) < ranga(b.Typ);
    });
    // Each row's running values include the row itself.
    Currency zaplacono, koszty, przychody, doZaksiegowania;
    for (Operacja24d& o : lista) {
        zaplacono += o.Zaplacono;
        koszty += o.Kolumna10;
        przychody += o.Kolumna8;
        doZaksiegowania += o.DoZaksWKoszty;
        o.ZaplaconoNarast = zaplacono;
        // Measured against the whole value passed in, so it turns negative when more was paid than
        // the documents are worth.
        o.PozostaloDoZapl = wartosc - zaplacono;
        o.Kolumna10PoZaks = koszty;
        o.Kolumna8PoZaks = przychody;
        o.NarastajacoZaks = koszty - przychody;
        // What was asked for less what was booked on balance. A cost of 1000 leaves 0, a deadline
        // asking for -1000 leaves -1000, and a cost correction of -1000 brings it back to 0.
        o.PozostaloPoZaks = doZaksiegowania - o.NarastajacoZaks;
        o.DataWykonania = wykonanie;
    }
}

// MAX over no matching rows still returns a row, holding null, which MomentZWartosci turns into an
// invalid moment. warunek is SQL text whose placeholders must match p in number and order.
QDateTime ostatnieWykonanie(Connection& c, const QString& warunek, const QVariantList& p)
{
    auto r = c.exec(QStringLiteral("SELECT MAX(DATAWYKONANIA) FROM RV_24D WHERE ") + warunek, Params(p));
    return r.eof() ? QDateTime() : MomentZWartosci(r.value(0));
}

// Amounts leave as their raw integers, not as decimal values, so a reader has to convert them
// back. An invalid moment is written as null.
qx::db::Result wynik(const QList<Operacja24d>& lista)
{
    std::vector<QVariantList> wiersze;
    wiersze.reserve(size_t(lista.size()));
    auto kw = [](Currency v) { return QVariant(qlonglong(v.raw())); };
    for (const Operacja24d& o : lista)
        wiersze.push_back({o.Data, o.OpisTypu, o.NrDokumentu, kw(o.Kwota), kw(o.Zaplacono), kw(o.ZaplaconoNarast),
                           kw(o.PozostaloDoZapl), kw(o.DoZaksWKoszty), kw(o.Kolumna10), kw(o.Kolumna8),
                           kw(o.Kolumna10PoZaks), kw(o.Kolumna8PoZaks), kw(o.NarastajacoZaks), kw(o.PozostaloPoZaks),
                           kw(o.KorektaBiezaca), o.Uwagi, o.Typ, o.IdOperacji,
                           o.DataWykonania.isValid() ? QVariant(o.DataWykonania) : QVariant()});
    // Names and values are matched by position alone: a column added or moved here must change at
    // the same place in the rows above.
    return qx::db::Result::fromRows(
        {QStringLiteral("Data"), QStringLiteral("OpisTypu"), QStringLiteral("Nr_DOKUMENTU"), QStringLiteral("Kwota"),
         QStringLiteral("Zaplacono"), QStringLiteral("ZaplaconoNarast"), QStringLiteral("PozostaloDoZapl"),
         QStringLiteral("DoZaksWKoszty"), QStringLiteral("Kolumna10"), QStringLiteral("Kolumna8"),
         QStringLiteral("Kolumna10PoZaks"), QStringLiteral("Kolumna8PoZaks"), QStringLiteral("NarastajacoZaks"),
         QStringLiteral("PozostaloPoZaks"), QStringLiteral("KorektaBiezaca"), QStringLiteral("Uwagi"),
         QStringLiteral("Typ"), QStringLiteral("IDOperacji"), QStringLiteral("DataWykonania")},
        std::move(wiersze));
}

// Runs before the list is built, so a bad date or list number raises an error before any update
// has written rows. The procedure's name appears in the message.
void sprawdzArgumenty(const char* procedura, const QDate& doDnia, int lista)
{
    if (!doDnia.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1: nieprawidłowa data.").arg(QLatin1String(procedura)));
    if (lista != ListaOperacji && lista != ListaPoAktualizacji && lista != ListaPomocniczaST)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1: nieznana lista %2.").arg(QLatin1String(procedura)).arg(lista));
}

} // namespace

// Puts the numbers into the formula in one arg call, which fills all four places in a single pass.
QString UwagaRozliczenia(Currency wr, Currency wk, Currency wz, Currency k)
{
    return QStringLiteral("K = WR x (WK : WZ) = %1 x (%2 : %3) = %4")
        .arg(FormatujKwote(wr), FormatujKwote(wk), FormatujKwote(wz), FormatujKwote(k));
}

// The column is TEXT in one of the two schema scripts and TIMESTAMP in the other, so the value may
// arrive as a string or as a QDateTime. Null gives an invalid moment, as does text that neither
// format reads.
QDateTime MomentZWartosci(const QVariant& v)
{
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    QString t = v.toString().trimmed();
    // Turns "2013-03-15 09:05:07" into "2013-03-15T09:05:07", the form with a T between date and
    // time.
    if (t.size() > 10 && t.at(10) == u' ')
        t[10] = u'T';
    QDateTime m = QDateTime::fromString(t, Qt::ISODateWithMs);
    return m.isValid() ? m : QDateTime::fromString(t, Qt::ISODate);
}

// Builds the list of one entry: booking, payments and corrections, then deadlines if the rules
// cover it, then the start of control. uporzadkuj must come last because it fills the running
// columns.
QList<Operacja24d> ListaRozliczenZapisu(Connection& c, int idZapisu, const QDate& doDnia, int lista)
{
    // The update runs before anything is read, so the list and its moment of execution reflect it.
    if (lista == ListaPoAktualizacji)
        AktualizujOperacje24dZapisu(c, idZapisu);
    int firma = 0;
    const Dokument d = wczytajDokument(c, idZapisu, &firma);
    // Hides the function wynik inside this body; the same holds in ListaRozliczenST.
    QList<Operacja24d> wynik;
    // An unknown entry gives an empty list, not an error.
    if (d.Zapis.Id == 0)
        return wynik;
    const Zapis24d& z = d.Zapis;
    wynik << wierszKosztu(z.DataZapisu, z.Koszty, z.NrDokumentu, z.Id);
    dodajPlatnosci(wynik, d, false);
    // The deadlines only for an entry the rules cover.
    if (!WczytajZapisy24d(c, firma, Nigdy, idZapisu).isEmpty()) {
        // A copy that carries the payments and corrections for the rules to count. The corrections
        // go in with the sign of Korekta(), while d keeps the amounts as they are shown.
        Zapis24d reguly = z;
        for (const Wplata& w : d.Wplaty)
            reguly.Platnosci << Platnosc24d{w.Data, w.Kwota};
        for (const DowodKorekty& kd : d.Korekty)
            reguly.Korekty << Korekta24d{kd.Data, kd.Korekta(), kd.Id, kd.Numer};
        dodajTerminy(wynik, d, reguly.MiesiaceZmian(), [&reguly](const QDate& m) { return reguly.Wyksiegowanie(m); },
                     QString());
    }
    dodajPoczatekKontroli(wynik, PoczatekKontroli24d(c, firma), z.DataZapisu);
    uporzadkuj(wynik, doDnia, z.Wartosc,
               ostatnieWykonanie(c, QStringLiteral("ID_ZAPISU = ?"), QVariantList{idZapisu}));
    return wynik;
}

// Lists the instalments as costs and adds the rows of every document linked to the asset. Each
// document's write-off is its share of the instalments, so all documents have to be loaded and
// summed before the first deadline is worked out.
QList<Operacja24d> ListaRozliczenST(Connection& c, int idSrodka, const QDate& doDnia, int lista)
{
    QList<Operacja24d> wynik;
    auto s = c.exec(QStringLiteral("SELECT ID_FIRMY FROM RV_SRODEK_TRWALY WHERE ID = ?"), Params(QVariantList{idSrodka}));
    if (s.eof())
        return wynik;
    const int firma = s.value(0).toInt();
    QList<int> idDokumentow;
    {
        // UNION drops repeats, so an entry linked both as an operation and as an expense is loaded
        // once and its value enters the sum once. The block ends the query before the updates
        // below start.
        auto r = c.exec(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (1, 2)"
                                       " AND ID_ZAPISU > 0 UNION SELECT ID_ZAPISU FROM RV_ST_WYDATEK WHERE ID_SRODKA = ?"
                                       " AND ID_ZAPISU > 0 ORDER BY 1"),
                        Params(QVariantList{idSrodka, idSrodka}));
        for (; !r.eof(); r.next())
            idDokumentow << r.value(0).toInt();
    }
    // The linked entries are updated one by one, but the asset rows are rewritten for the whole
    // firm.
    if (lista == ListaPoAktualizacji) {
        for (int id : idDokumentow)
            AktualizujOperacje24dZapisu(c, id);
        AktualizujWierszeSrodkow24d(c, firma);
    }
    QList<Dokument> dokumenty;
    Currency wartosc;
    for (int id : idDokumentow) {
        Dokument d = wczytajDokument(c, id);
        if (d.Zapis.Id == 0)
            continue;
        // The sum of the documents' values divides every share below and is the base of
        // PozostaloDoZapl. Links to entries that cannot be loaded add nothing.
        wartosc += d.Zapis.Wartosc;
        dokumenty << d;
    }
    // The instalments are the asset's costs.
    struct Rata {
        QDate Data;
        Currency Kwota;
    };
    QList<Rata> raty;
    {
        // A nonzero KWOTA_DW is taken as the cost; with zero or null the cost is the operation's
        // value with its sign turned, so -200 counts as 200. The left join keeps instalments that
        // have no entry, and these use the operation's own date.
        auto r = c.exec(QStringLiteral("SELECT COALESCE(o.DATA_OPERACJI, z.DATA_ZAPISU),"
                                       " CASE WHEN o.KWOTA_DW <> 0 THEN o.KWOTA_DW ELSE -o.WARTOSC_OPERACJI END,"
                                       " o.ID_ZAPISU, z.NR_DOKUMENTU"
                                       " FROM RV_ST_OPERACJA o LEFT JOIN RV_ZAPIS z ON z.ID = o.ID_ZAPISU"
                                       " WHERE o.ID_SRODKA = ? AND o.RODZAJ = 3 ORDER BY 1, o.ID"),
                        Params(QVariantList{idSrodka}));
        for (; !r.eof(); r.next()) {
            const Operacja24d o = wierszKosztu(r.value(0).toDate(), Currency::fromStored(r.value(1)),
                                               r.value(3).toString().trimmed(), r.value(2).toInt());
            wynik << o;
            raty << Rata{o.Data, o.Kwota};
        }
    }
    const QDate start = PoczatekKontroli24d(c, firma);
    // Instalments up to and including m; undated ones are left out.
    auto ratyDo = [&raty](const QDate& m) {
        Currency s;
        for (const Rata& r : raty)
            if (r.Data.isValid() && r.Data <= m)
                s += r.Kwota;
        return s;
    };
    for (const Dokument& d : dokumenty) {
        // The rows of the document stand for it, not for the asset's costs.
        Dokument bezKosztow = d;
        // With costs equal to the value, the formula in dodajPlatnosci gives back the payment
        // itself: 615 x 1230 / 1230 = 615. The change is made on a copy, and d serves the
        // deadlines below.
        bezKosztow.Zapis.Koszty = d.Zapis.Wartosc;
        dodajPlatnosci(wynik, bezKosztow, true);
        const QDate termin = d.Zapis.Termin();
        // Only the deadline rows are skipped when control is off or the deadline falls before its
        // start. The payment rows are already in the list.
        if (start >= QDate(2100, 1, 1) || termin < start)
            continue;
        // The months in which the write-off can change: the deadline and the month ends of later
        // payments and instalments. Anything earlier is moved up to the deadline, so no row comes
        // before it.
        QList<QDate> miesiace{termin};
        for (const Wplata& w : d.Wplaty)
            miesiace << KoniecMiesiaca24d(std::max(w.Data, termin));
        for (const Rata& r : raty)
            if (r.Data.isValid())
                miesiace << KoniecMiesiaca24d(std::max(r.Data, termin));
        // unique removes only neighbouring repeats, so the sort must come first; dodajTerminy
        // relies on the ascending order as well.
        std::sort(miesiace.begin(), miesiace.end());
        miesiace.erase(std::unique(miesiace.begin(), miesiace.end()), miesiace.end());
        const Currency wz = d.Zapis.Wartosc;
        auto wyksiegowanie = [&, wz](const QDate& m) {
            // The instalments' share of the document, unpaid at the month
            // end: instalments x (WZ - paid) / the documents' sum.
            const Currency reszta = std::max(wz - zaplaconoDo(d.Wplaty, m), Currency());
            // Keeps the division below from a zero or negative sum.
            if (wartosc <= Currency())
                return Currency();
            // For documents of 600 and 400, instalments of 250 so far and 200 paid on the first,
            // its unpaid rest is 400 and the result is -(250 x 400 / 1000) = -100. Paying in full
            // or more makes the rest 0 and so the write-off 0.
            return -Currency::mulDiv(ratyDo(m), reszta, wartosc, Currency::fromGrosze(1));
        };
        dodajTerminy(wynik, d, miesiace, wyksiegowanie, d.Zapis.NrDokumentu);
    }
    // The start of control is compared with the earliest booking among the documents. Without
    // documents there is no such date, and first() may not be called on an empty list.
    if (!dokumenty.isEmpty()) {
        QDate pierwszy = dokumenty.first().Zapis.DataZapisu;
        for (const Dokument& d : dokumenty)
            pierwszy = std::min(pierwszy, d.Zapis.DataZapisu);
        dodajPoczatekKontroli(wynik, start, pierwszy);
    }
    // The latest rewrite of either the asset's own rows or those of its entries. Each added
    // condition brings its value along, which keeps placeholders and values in step.
    QVariantList p{idSrodka};
    QString warunek = QStringLiteral("ID_ST = ?");
    for (int id : idDokumentow) {
        warunek += QStringLiteral(" OR ID_ZAPISU = ?");
        p << id;
    }
    // Sorts all documents together, so the running columns describe the asset as a whole and not a
    // single document.
    uporzadkuj(wynik, doDnia, wartosc, ostatnieWykonanie(c, warunek, p));
    return wynik;
}

qx::db::Result RV_ListaRozliczenZapisu(Connection& c, const QVariantList& args)
{
    // Arguments are the entry's id, the end date and the list number, in that order. A missing
    // number reads as 0 and then has to pass the same check as a given one.
    const int lista = args.value(2).toInt();
    const QDate doDnia = DataArgumentu(args.value(1));
    sprawdzArgumenty("RV_ListaRozliczenZapisu", doDnia, lista);
    return wynik(ListaRozliczenZapisu(c, args.value(0).toInt(), doDnia, lista));
}

qx::db::Result RV_ListaRozliczenST(Connection& c, const QVariantList& args)
{
    // Same argument order as RV_ListaRozliczenZapisu, with the asset's id in first place.
    const int lista = args.value(2).toInt();
    const QDate doDnia = DataArgumentu(args.value(1));
    sprawdzArgumenty("RV_ListaRozliczenST", doDnia, lista);
    return wynik(ListaRozliczenST(c, args.value(0).toInt(), doDnia, lista));
}

} // namespace qx::book
