// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/entries/art89a.h"
#include "framework/filters/filter_schema.h"
#include "platform/db/connection.h"
#include "vat/vat_period.h"

namespace qx::vat {
namespace {

// Only builds the error; the caller has to throw it. The common prefix names the procedure
// whichever check failed.
qx::db::DbError bladArgumentu(const QString& tekst)
{
    return qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("RV_VAT_UZD_POZYCJE: ") + tekst);
}

// Net and VAT of the unpaid share of the invoice, to the grosz.
void doWyrejestrowania(PozycjaArt89a& p, Currency netto, Currency vat)
{
    // The full amounts stand when nothing has been paid yet or the gross value is zero.
    Currency n = netto;
    Currency v = vat;
    // The test for zero keeps the gross value usable as the divisor below.
    if (p.Pozostalo < p.Wartosc && p.Wartosc != Currency()) {
        const Currency grosz = Currency::fromGrosze(1);
        // With net 100.00, VAT 23.00, gross 123.00 and 50.00 unpaid, VAT is 23.00 * 50.00 / 123.00
        // = 9.35 and net is the rest, 40.65.
        v = Currency::mulDiv(vat, p.Pozostalo, p.Wartosc, grosz);
        // Taking net as the remainder makes both parts add up to the unpaid sum exactly. Where net
        // and VAT do not add up to the gross value, that difference would land in net, so net is
        // scaled on its own.
        n = netto + vat == p.Wartosc ? p.Pozostalo - v : Currency::mulDiv(netto, p.Pozostalo, p.Wartosc, grosz);
    }
    // Both results go negative when more was already taken than is still unpaid: 100.00 taken and
    // 50.00 unpaid net leaves -50.00, an amount to put back.
    p.DoWyrN = n - p.WyrN;
    p.DoWyrV = v - p.WyrV;
}

// An invalid date becomes a null value, so the result rows never carry a QVariant wrapping an
// invalid QDate.
QVariant data(const QDate& d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

OkresArt89a OkresRozliczeniaArt89a(qx::db::Connection& c, int idFirmy, const QDate& data)
{
    if (PobierzStatusMP(c, idFirmy, data).KwartalnyVAT) {
        // Integer division finds the first month of the quarter: for August (8 - 1) / 3 * 3 + 1 =
        // 7, so the period runs from 1 July to 30 September.
        const QDate od(data.year(), (data.month() - 1) / 3 * 3 + 1, 1);
        return {od, od.addMonths(3).addDays(-1)};
    }
    const QDate od(data.year(), data.month(), 1);
    // Stepping to the next month and back one day gives the last day whatever the month's length,
    // leap years included.
    return {od, od.addMonths(1).addDays(-1)};
}

PozycjeArt89a PozycjeUlgiNaZleDlugi(qx::db::Connection& c, const ArgumentyArt89a& a)
{
    if (!a.DataOkresu.isValid())
        throw bladArgumentu(QStringLiteral("brak daty okresu."));
    if (a.NaleznyNaliczony != StronaNalezny && a.NaleznyNaliczony != StronaNaliczony)
        throw bladArgumentu(QStringLiteral("nieznana strona %1.").arg(a.NaleznyNaliczony));
    // Zero passes and puts the cut-off on the last day of the period; a negative count would move
    // it beyond that day.
    if (a.OkresVAT150 < 0)
        throw bladArgumentu(QStringLiteral("ujemna liczba dni."));
    PozycjeArt89a wynik;
    wynik.Okres = OkresRozliczeniaArt89a(c, a.IdFirmy, a.DataOkresu);
    // The payment date the days after which end by the period's end; the
    // partial index of the unpaid entries serves "POZOSTALO > 0".
    const QDate graniczna = wynik.Okres.EndData.addDays(-a.OkresVAT150);
    // Both variants are fixed texts, so no argument value is joined into the SQL. A register with
    // a null WARIANT_VAT7 matches neither side.
    const QString strona = a.NaleznyNaliczony == StronaNalezny ? QStringLiteral("r.WARIANT_VAT7 = 1")
                                                               : QStringLiteral("r.WARIANT_VAT7 NOT IN (1, 4, 5)");
    // The two sums collect the corrections that point at the entry through IDVAT150, and are 0
    // when there are none. Entries that are such corrections themselves are left out by the
    // condition on z.IDVAT150. Sorting by ID last fixes the order of entries with equal date and
    // number.
    auto r = c.exec(
        QStringLiteral(
            "SELECT z.ID, z.NR_DOKUMENTU, z.KONTRAHENT_NAZWA, r.NAZWA, z.NR_ZAPISU_REJESTRU, z.DATA_ZAPISU,"
            " z.DATA_PLATNOSCI, z.WARTOSC, z.POZOSTALO, z.WARTOSC_NETTO, z.WARTOSC_VAT,"
            " (SELECT COALESCE(SUM(k.WARTOSC_NETTO), 0) FROM RV_ZAPIS k WHERE k.IDVAT150 <> 0 AND k.IDVAT150 = z.ID),"
            " (SELECT COALESCE(SUM(k.WARTOSC_VAT), 0) FROM RV_ZAPIS k WHERE k.IDVAT150 <> 0 AND k.IDVAT150 = z.ID)"
            " FROM RV_ZAPIS z JOIN RV_REJESTR_VAT r ON r.ID = z.ID_REJESTRU_VAT"
            " WHERE z.ID_FIRMY = :firma AND z.POZOSTALO > 0 AND z.DATA_PLATNOSCI <= :graniczna"
            " AND r.ID_FIRMY = :firma AND ")
            + strona
            + QStringLiteral(" AND COALESCE(z.NIEDOTYCZYVAT150, 0) = 0 AND COALESCE(z.KOREKTA, 0) = 0"
                             " AND COALESCE(z.IDVAT150, 0) = 0"
                             " ORDER BY z.DATA_PLATNOSCI, z.NR_DOKUMENTU, z.ID"),
        qx::db::Params(QVariantMap{{QStringLiteral("firma"), a.IdFirmy}, {QStringLiteral("graniczna"), graniczna}}));
    for (; !r.eof(); r.next()) {
        PozycjaArt89a p;
        // Values are read by position, so a change in the select list must be repeated in these
        // indexes.
        p.Id = r.value(0).toInt();
        p.NrDokumentu = r.value(1).toString();
        p.KontrahentNazwa = r.value(2).toString();
        p.NazwaRejestru = r.value(3).toString();
        p.NrZapisuRejestru = r.value(4).toInt();
        p.DataZapisu = r.value(5).toDate();
        p.DataPlatnosci = r.value(6).toDate();
        // Reverses the cut-off calculation, so this date is never later than the period's end.
        // With 90 days and a period ending 31 March 2024 the cut-off is 1 January, and a payment
        // date of 1 January gives 31 March again.
        p.DataUzd = p.DataPlatnosci.addDays(a.OkresVAT150);
        p.Wartosc = Currency::fromStored(r.value(7));
        p.Pozostalo = Currency::fromStored(r.value(8));
        // Corrections lower the amounts: what they took is their negation.
        p.WyrN = -Currency::fromStored(r.value(11));
        p.WyrV = -Currency::fromStored(r.value(12));
        // Has to come after the four amounts above are set, because the calculation reads them
        // from p.
        doWyrejestrowania(p, Currency::fromStored(r.value(9)), Currency::fromStored(r.value(10)));
        // The query already caps the date at the period's end, so this picks the entries whose
        // term ends within the period; older ones stay unmarked. The marks become part of the
        // document number, and BezZnacznikaOkresu takes them off again.
        if (p.DataUzd >= wynik.Okres.BeginData) {
            p.NrDokumentu = ZnacznikOkresuPoczatek + p.NrDokumentu + ZnacznikOkresuKoniec;
            p.JakDrukowac = 2;
        }
        wynik.Wiersze << p;
    }
    return wynik;
}

// Works on a copy and removes every occurrence of both marks; text without them comes back
// unchanged.
QString BezZnacznikaOkresu(const QString& tekst)
{
    QString t = tekst;
    return t.remove(ZnacznikOkresuPoczatek).remove(ZnacznikOkresuKoniec);
}

// The order must match the values in wiersz, since names and values are paired by position only.
QStringList KolumnyPozycjiArt89a()
{
    return {QStringLiteral("ID"),           QStringLiteral("NR_DOKUMENTU"),   QStringLiteral("KONTRAHENT_NAZWA"),
            QStringLiteral("NazwaRejestru"), QStringLiteral("NR_ZAPISU_REJESTRU"), QStringLiteral("DATA_ZAPISU"),
            QStringLiteral("DATA_PLATNOSCI"), QStringLiteral("DATA_UZD"),     QStringLiteral("WARTOSC"),
            QStringLiteral("POZOSTALO"),    QStringLiteral("WYR_N"),          QStringLiteral("WYR_V"),
            QStringLiteral("DO_WYR_N"),     QStringLiteral("DO_WYR_V"),       QStringLiteral("JakDrukowac"),
            QStringLiteral("ParentID")};
}

namespace {

// Amounts leave as the raw integers of Currency, not as decimals. The closing 0 is ParentID, the
// same for every row.
QVariantList wiersz(const PozycjaArt89a& p)
{
    return {p.Id,
            p.NrDokumentu,
            p.KontrahentNazwa,
            p.NazwaRejestru,
            p.NrZapisuRejestru,
            data(p.DataZapisu),
            data(p.DataPlatnosci),
            data(p.DataUzd),
            qlonglong(p.Wartosc.raw()),
            qlonglong(p.Pozostalo.raw()),
            qlonglong(p.WyrN.raw()),
            qlonglong(p.WyrV.raw()),
            qlonglong(p.DoWyrN.raw()),
            qlonglong(p.DoWyrV.raw()),
            p.JakDrukowac,
            0};
}

} // namespace

qx::db::Result WierszePozycjiArt89a(const PozycjeArt89a& p)
{
    std::vector<QVariantList> wiersze;
    wiersze.reserve(std::size_t(p.Wiersze.size()));
    for (const PozycjaArt89a& w : p.Wiersze)
        wiersze.push_back(wiersz(w));
    return qx::db::Result::fromRows(KolumnyPozycjiArt89a(), std::move(wiersze));
}

// Packs two sets into one result, told apart by Zbior: 1 for the entries, 2 for a single closing
// row with the period. That row is there even when no entry was found.
qx::db::Result WynikPozycjiArt89a(const PozycjeArt89a& p)
{
    QStringList kolumny{QStringLiteral("Zbior")};
    kolumny << KolumnyPozycjiArt89a() << QStringLiteral("BeginData") << QStringLiteral("EndData");
    std::vector<QVariantList> wiersze;
    wiersze.reserve(std::size_t(p.Wiersze.size()) + 1);
    for (const PozycjaArt89a& w : p.Wiersze) {
        QVariantList v;
        // Streaming one list into another appends its elements rather than nesting it, which keeps
        // the values in line with the columns.
        v << 1 << wiersz(w) << QVariant() << QVariant();
        wiersze.push_back(std::move(v));
    }
    QVariantList okres;
    okres << 2;
    // Pads with null values up to the last two columns, so the dates land under BeginData and
    // EndData.
    okres.resize(kolumny.size() - 2);
    okres << p.Okres.BeginData << p.Okres.EndData;
    wiersze.push_back(std::move(okres));
    return qx::db::Result::fromRows(kolumny, std::move(wiersze));
}

// Expects firm, date, side and number of days in this order; further arguments are ignored.
qx::db::Result RV_VAT_UZD_POZYCJE(qx::db::Connection& c, const QVariantList& args)
{
    if (args.size() < 4)
        throw bladArgumentu(QStringLiteral("za mało argumentów."));
    ArgumentyArt89a a;
    a.IdFirmy = args.value(0).toInt();
    a.DataOkresu = DataArgumentuFunkcji(args.value(1));
    // Checked here as well so that the message can quote the text that was received.
    if (!a.DataOkresu.isValid())
        throw bladArgumentu(QStringLiteral("niepoprawna data \"%1\".").arg(args.value(1).toString()));
    a.NaleznyNaliczony = args.value(2).toInt();
    a.OkresVAT150 = args.value(3).toInt();
    return WynikPozycjiArt89a(PozycjeUlgiNaZleDlugi(c, a));
}

TFiltrGlowny FiltrWyboruArt89a(int firma, int rejestr, const QDate& dataKorekty, const QString& nip,
                               qint64 biezacyZapis)
{
    // The text added below starts with "and", so this filter's Sql must already end in a complete
    // condition.
    TFiltrGlowny f = FiltrWyboruRejestru(firma, rejestr, dataKorekty, nip, biezacyZapis);
    // The view has no IDVAT150; the partial index of the art. 89a
    // references keeps the sub-select small.
    f.Sql += QStringLiteral(" and ID not in (select ID from RV_ZAPIS where IDVAT150 <> 0)");
    return f;
}

} // namespace qx::vat
