// SPDX-License-Identifier: GPL-3.0-or-later
// Kind 3 of RV_VAT_RejestrRaport: the entries whose VAT falls due in a
// period, written into the user's rows of RV_VAT_REJESTR_POZYCJE.
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "summing_buckets.h"
#include "vat/summing/register_report.h"
#include <QList>
#include <QSet>
#include <algorithm>

namespace qx::vat {
namespace {

using qx::db::Params;

// Collects the entries of a VAT register that fall due between two dates and replaces the user's
// stored rows with them. GenerujPozycjeOkresu reads the register, then takes entries along two
// paths that exclude each other: those outside the cash method go in whole by their VAT date,
// while cash-method entries with a positive gross are split by PozycjeKasowe into paid parts and
// an unpaid rest. HistoriaMetody decides the path from the entry's issue date. Both paths append
// to one list, which is sorted and written in a single transaction after the reading is done.
struct Pozycja {
    int IdZapisu = 0;
    int NrZapisu = 0;
    QDate DataNaWydruk, DataObowiazku, DataWystawienia;
    QString Kontrahent, NrDokumentu;
    Currency Netto, Vat;
    int MP90 = 0;
    int Trojstronna = 0;
};

// The firm's cash-method starts and ends (HistoriaMP), read once.
class HistoriaMetody {
public:
    HistoriaMetody(qx::db::Connection& c, int idFirmy)
    {
        for (auto r = c.exec(QStringLiteral("SELECT rv_data_od, mp FROM HistoriaMP WHERE id_firmy = ?"
                                            " ORDER BY rv_data_od, id_historiamp"),
                             Params({idFirmy}));
             !r.eof(); r.next())
            wiersze_.append({r.value(0).toDate(), r.value(1).toInt() == 1});
    }
    // The last row dated on or before d wins, which relies on the ORDER BY of the constructor.
    // With a start on 2013-01-01 and an end on 2015-01-01, a day in 2014 gives true and one in
    // 2016 false; a day before the first row gives false.
    bool Kasowa(const QDate& d) const
    {
        bool mp = false;
        for (const auto& w : wiersze_)
            if (w.first <= d)
                mp = w.second;
        return mp;
    }
    bool KiedykolwiekKasowa() const
    {
        return std::any_of(wiersze_.begin(), wiersze_.end(), [](const auto& w) { return w.second; });
    }

private:
    QList<QPair<QDate, bool>> wiersze_;
};

// CzytajPozycje reads these columns by position, so the two must change together. The text ends in
// WHERE, so a condition has to follow it.
const QString PolaZapisu = QStringLiteral(
    "SELECT z.ID, z.NR_ZAPISU_REJESTRU, z.DATA_NALICZENIA_VAT, z.MIESIAC_ODLICZENIA_VAT, z.DATA_ODBIORU_FAKTURY,"
    " z.DATA_WYSTAWIENIA_FAKTURY, z.KONTRAHENT_NAZWA, z.NR_DOKUMENTU, COALESCE(z.WARTOSC_NETTO, 0),"
    " COALESCE(z.WARTOSC_VAT, 0), COALESCE(z.TROJSTRONNA, 0) FROM RV_ZAPIS z WHERE ");

Pozycja CzytajPozycje(qx::db::Result& r, bool sprzedaz)
{
    Pozycja p;
    p.IdZapisu = r.value(0).toInt();
    p.NrZapisu = r.value(1).toInt();
    // For a sale both dates are the VAT date. For a purchase the printed date is the day of
    // receipt, while the due date is the deduction month.
    p.DataNaWydruk = sprzedaz ? r.value(2).toDate() : r.value(4).toDate();
    p.DataObowiazku = sprzedaz ? r.value(2).toDate() : r.value(3).toDate();
    p.DataWystawienia = r.value(5).toDate();
    p.Kontrahent = r.value(6).toString();
    p.NrDokumentu = r.value(7).toString();
    p.Netto = Currency::fromStored(r.value(8));
    p.Vat = Currency::fromStored(r.value(9));
    p.Trojstronna = r.value(10).toInt() != 0 ? 1 : 0;
    return p;
}

// The date that decides the cash method of an entry: its issue, else its
// tax point.
QDate DataMetody(const Pozycja& p)
{
    return p.DataWystawienia.isValid() ? p.DataWystawienia : p.DataObowiazku;
}

QVariant DataLubNull(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// Takes kwota * czesc / calosc in units of one grosz. The divisor is the gross, which the callers
// have already checked to be above zero.
Currency Grosze(Currency kwota, Currency czesc, Currency calosc)
{
    return Currency::mulDiv(kwota, czesc, calosc, Currency::fromGrosze(1));
}

// The rows of one cash-method entry due in [od, do]: each payment up to the
// deadline (sales) pro rata, cumulative so the parts add up exactly, and
// the rest on the deadline marked MP90.
void PozycjeKasowe(qx::db::Connection& c, const Pozycja& p, bool sprzedaz, const QDate& od, const QDate& doDnia,
                   QList<Pozycja>& wynik)
{
    const Currency brutto = p.Netto + p.Vat;
    const QDate wystawienie = DataMetody(p);
    // A sale issued on 2024-01-01 reaches its term on 2024-06-29.
    const QDate termin = wystawienie.addDays(wystawienie.year() >= 2013 ? 180 : 90);
    Currency zaplacono, nettoDotad, vatDotad;
    for (auto r = c.exec(QStringLiteral("SELECT d.DATA, r.KWOTA FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY d"
                                        " ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO"
                                        " WHERE r.ID_ZAPISU = ? AND r.MP90 = 0 AND d.DATA IS NOT NULL"
                                        " ORDER BY d.DATA, r.ID"),
                         Params({p.IdZapisu}));
         !r.eof(); r.next()) {
        const QDate dzien = r.value(0).toDate();
        // Payments come in date order, so the first one past the term ends the loop, and what it
        // would have covered stays in the rest below. Purchases have no such limit.
        if (sprzedaz && dzien > termin)
            break;
        // An overpayment is cut to what is still open; once the gross is covered the cut gives
        // zero and the payment is skipped.
        const Currency kwota = std::min(Currency::fromStored(r.value(1)), brutto - zaplacono);
        if (kwota <= Currency())
            continue;
        zaplacono += kwota;
        // The share is taken of everything paid so far, less what earlier parts received. With net
        // 100.00, gross 123.00 and three payments of 41.00, the first part is 33.33 and the last
        // is whatever is left of 100.00, so no grosz is lost to rounding.
        const Currency netto = Grosze(p.Netto, zaplacono, brutto) - nettoDotad;
        const Currency vat = Grosze(p.Vat, zaplacono, brutto) - vatDotad;
        // These totals also grow for payments outside the period. Skipping them would shift the
        // rounding and overstate the rest.
        nettoDotad += netto;
        vatDotad += vat;
        if (dzien >= od && dzien <= doDnia) {
            Pozycja w = p;
            w.DataObowiazku = dzien;
            w.Netto = netto;
            w.Vat = vat;
            wynik.append(w);
        }
    }
    // With 61.50 paid of 123.00 (net 100.00), the rest is net 50.00 and VAT 11.50, dated on the
    // term.
    if (sprzedaz && zaplacono < brutto && termin >= od && termin <= doDnia) {
        Pozycja w = p;
        w.DataObowiazku = termin;
        w.Netto = p.Netto - nettoDotad;
        w.Vat = p.Vat - vatDotad;
        w.MP90 = 1;
        wynik.append(w);
    }
}

} // namespace

// PozycjeKasowe works out the same boundary itself, from the issue year, so a change of the rule
// has to be made in both places.
int DniMetodyKasowej(int rok)
{
    return rok > 2012 ? 180 : 90;
}

int GenerujPozycjeOkresu(qx::db::Connection& c, const ArgumentyRaportu& a)
{
    int wariant = 0, idFirmy = 0;
    {
        auto r = c.exec(QStringLiteral("SELECT WARIANT_VAT7, ID_FIRMY FROM RV_REJESTR_VAT WHERE ID = ?"),
                        Params({qAbs(a.IdRejestru)}));
        if (r.eof())
            throw qx::EMessOut(QStringLiteral("Nie znaleziono rejestru VAT o identyfikatorze %1.")
                                   .arg(qAbs(a.IdRejestru)));
        wariant = r.value(0).toInt();
        idFirmy = r.value(1).toInt();
    }
    // An explicit 1 or 2 wins; any other value counts as not given, and the register's variant
    // decides.
    const int tryb = a.Tryb.value_or(0) == 1 || a.Tryb.value_or(0) == 2 ? *a.Tryb : (wariant == 1 ? 1 : 2);
    const bool sprzedaz = tryb == 1;
    const HistoriaMetody historia(c, idFirmy);
    const QVariantMap okres{{QStringLiteral("rejestr"), qAbs(a.IdRejestru)},
                            {QStringLiteral("od"), a.Od},
                            {QStringLiteral("do"), a.Do}};

    QList<Pozycja> wynik;
    const QString data = sprzedaz ? QStringLiteral("z.DATA_NALICZENIA_VAT") : QStringLiteral("z.MIESIAC_ODLICZENIA_VAT");
    for (auto r = c.exec(PolaZapisu + WarunekRejestru(a.IdRejestru) + QStringLiteral(" AND ") + data
                             + QStringLiteral(" >= :od AND ") + data + QStringLiteral(" <= :do"),
                         Params(okres));
         !r.eof(); r.next()) {
        const Pozycja p = CzytajPozycje(r, sprzedaz);
        // Cash-method entries with a zero or negative gross, such as corrections, also go in whole
        // here, as they cannot be divided in proportion to payments.
        if (!historia.Kasowa(DataMetody(p)) || p.Netto + p.Vat <= Currency())
            wynik.append(p);
    }
    if (historia.KiedykolwiekKasowa()) {
        // A cash entry falls due in the period with a payment made in it, or
        // (a sale) on its term: issued up to the longest term before it.
        QVariantMap kasowe = okres;
        // The range starts 181 days early to cover the longest term of 180 days: for a period from
        // 2024-07-01 it begins on 2024-01-02.
        kasowe[QStringLiteral("od")] = a.Od.addDays(-181);
        QVariantMap zaplacone = okres;
        zaplacone[QStringLiteral("firma")] = qAbs(idFirmy);
        const QString zaplaconeWOkresie = QStringLiteral(
            " AND z.ID IN (SELECT r.ID_ZAPISU FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY d"
            " ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO WHERE d.ID_FIRMY = :firma"
            " AND r.MP90 = 0 AND d.DATA >= :od AND d.DATA <= :do)");
        QList<Pozycja> kandydaci;
        // A sale can be found both by a payment and by its issue date; without this set it would
        // be split twice and its VAT doubled.
        QSet<int> wzieci;
        auto czytaj = [&](const QString& warunek, const QVariantMap& p) {
            for (auto r = c.exec(PolaZapisu + WarunekRejestru(a.IdRejestru) + warunek, Params(p)); !r.eof(); r.next()) {
                const Pozycja poz = CzytajPozycje(r, sprzedaz);
                if (historia.Kasowa(DataMetody(poz)) && poz.Netto + poz.Vat > Currency() && !wzieci.contains(poz.IdZapisu)) {
                    wzieci.insert(poz.IdZapisu);
                    kandydaci.append(poz);
                }
            }
        };
        czytaj(zaplaconeWOkresie, zaplacone);
        if (sprzedaz)
            czytaj(QStringLiteral(" AND z.DATA_WYSTAWIENIA_FAKTURY >= :od AND z.DATA_WYSTAWIENIA_FAKTURY <= :do"),
                   kasowe);
        // The candidates may be wider than the period, since PozycjeKasowe adds rows only for
        // dates inside it.
        for (const Pozycja& p : kandydaci)
            PozycjeKasowe(c, p, sprzedaz, a.Od, a.Do, wynik);
    }
    // Stability matters when a payment falls on the term itself: the paid part was appended first
    // and stays ahead of the MP90 row.
    std::stable_sort(wynik.begin(), wynik.end(), [](const Pozycja& x, const Pozycja& y) {
        return x.NrZapisu != y.NrZapisu ? x.NrZapisu < y.NrZapisu : x.DataObowiazku < y.DataObowiazku;
    });

    // The delete and the inserts belong together, so the new rows replace the old ones as one
    // step.
    qx::db::Transaction t(c);
    // The register number keeps its sign here although the lookup above drops it, so the rows for
    // 5 and for -5 are stored apart.
    c.exec(QStringLiteral("DELETE FROM RV_VAT_REJESTR_POZYCJE WHERE ID_Rejestru = ? AND IDUzytkownika = ?"
                          " AND TrybRejestru = ?"),
           Params({a.IdRejestru, a.IdUzytkownika, tryb}));
    for (const Pozycja& p : wynik)
        c.exec(QStringLiteral("INSERT INTO RV_VAT_REJESTR_POZYCJE (ID_Firmy, ID_Rejestru, IDUzytkownika, TrybRejestru,"
                              " IDZapisu, Nr_Zapisu_rejestru, DataNaWydruk, DataObowiazkuVAT, Kontrahent_nazwa,"
                              " NR_DOKUMENTU, Wartosc_netto, Wartosc_vat, MP90, DATA_WYSTAWIENIA_FAKTURY, TROJSTRONNA)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               Params({qAbs(idFirmy), a.IdRejestru, a.IdUzytkownika, tryb, p.IdZapisu, p.NrZapisu,
                       DataLubNull(p.DataNaWydruk), DataLubNull(p.DataObowiazku), p.Kontrahent, p.NrDokumentu, qlonglong(p.Netto.raw()),
                       qlonglong(p.Vat.raw()), p.MP90, DataLubNull(p.DataWystawienia), p.Trojstronna}));
    t.commit();
    return int(wynik.size());
}

} // namespace qx::vat
