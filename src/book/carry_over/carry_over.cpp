// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/carry_over/carry_over.h"
#include "core/common/calendar.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include <QStringList>

namespace qx::book {

namespace {

using qx::db::Params;

// These names are also keys: kolumnyStrony and zapiszWiersz compare against them to choose the
// columns, so a call must pass one of these exact texts.
const QString ProceduraKsiegi = QStringLiteral("RV_X_PRZENIESIENIE");
const QString ProceduraNajmu = QStringLiteral("RV_N_PRZENIESIENIE");
const QString ProceduraRyczaltu = QStringLiteral("RV_R_PRZENIESIENIE");

// The columns of a row, in the book's older numbers.
std::vector<int> kolumnyStrony(const QString& procedura, int strona)
{
    // A 0 means that the amount at this position has no column. The book's income side has two
    // columns but four amounts, so it is padded. The last list, for the lump sum, does not depend
    // on the side.
    if (procedura == ProceduraKsiegi)
        return strona == 1 ? std::vector<int>{7, 8, 0, 0} : std::vector<int>{10, 11, 12, 13};
    if (procedura == ProceduraNajmu)
        return {strona == 1 ? 1 : 2};
    return {1, 2, 3, 4, 5, 6};
}

// A carried-over row is known by having 0 as both its book and register number. Deleting and
// reading share this condition, so a change here affects both, and each use must bind :firma,
// :strona, :od and :do.
const QString WarunekWiersza = QStringLiteral(
    "ID_FIRMY_ABS = :firma AND KIERUNEK = :strona AND NR_ZAPISU_KSIEGI = 0 AND NR_ZAPISU_REJESTRU = 0 "
    "AND DATA_ZAPISU BETWEEN :od AND :do");

// Replaces the row of (firm, month, side); the empty flag only deletes it.
void zapiszWiersz(qx::db::Connection& c, int idFirmy, int rok, int miesiac, const QString& procedura, int strona,
                  const std::vector<Currency>& kwoty, bool pusty)
{
    // Checked before any date is built or row deleted, so a wrong month or side changes nothing.
    if (miesiac < 1 || miesiac > 12 || (strona != 1 && strona != 2))
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              QStringLiteral("Dane z przeniesienia: niepoprawny miesiąc (%1) lub strona (%2).")
                                  .arg(miesiac)
                                  .arg(strona));
    const QDate od(rok, miesiac, 1);
    const QDate doDnia = OstatniDzienMiesiaca(od);
    // The delete and the insert share one transaction, committed only at the end.
    qx::db::Transaction t(c);
    // The rows inserted below have STATUS 32 and RENUMERUJ 0, so the next save finds and replaces
    // them. A row without bit 5 and with a nonzero RENUMERUJ is kept.
    c.exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ") + WarunekWiersza
               + QStringLiteral(" AND (RV_GetBit(STATUS, 5) = 1 OR RENUMERUJ = 0)"),
           Params(QVariantMap{{QStringLiteral("firma"), idFirmy},
                              {QStringLiteral("strona"), strona},
                              {QStringLiteral("od"), od},
                              {QStringLiteral("do"), doDnia}}));
    if (!pusty) {
        const std::vector<int> kolumny = kolumnyStrony(procedura, strona);
        QStringList nazwy;
        QVariantList wartosci;
        // Names and values grow together, because the placeholders are positional and the two
        // lists must stay in step.
        auto pole = [&](const QString& nazwa, const QVariant& wartosc) {
            nazwy << nazwa;
            wartosci << wartosc;
        };
        pole(QStringLiteral("ID"), qx::schema::nextNumberAboveTable(c, 8, QStringLiteral("RV_ZAPIS"), QStringLiteral("ID")));
        pole(QStringLiteral("ID_FIRMY"), idFirmy);
        // The row is dated the last day of the month, which lies inside the range used for
        // deleting and reading.
        pole(QStringLiteral("DATA_ZAPISU"), doDnia);
        pole(QStringLiteral("KIERUNEK"), strona);
        // The rental's expense is read from the second amount; its column
        // stands first, as every row's does.
        const bool drugaKwota = procedura == ProceduraNajmu && strona == 2;
        Currency suma;
        for (size_t i = 0; i < kwoty.size() && i < 6; ++i) {
            const QString n = QString::number(i + 1);
            // For the rental's expense each amount would go to column 2, so that call must bring
            // exactly one amount, as its callers do.
            pole(QStringLiteral("WARTOSC_KOLUMNY") + (drugaKwota ? QStringLiteral("2") : n), qlonglong(kwoty[i].raw()));
            const int kolumna = i < kolumny.size() ? kolumny[i] : 0;
            // The first column is named KOLUMNA without a digit, the next KOLUMNA2 and so on.
            // Where the column is 0 only the amount is written, as with the third and fourth
            // amounts of the book's income.
            if (kolumna > 0)
                pole(i == 0 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA") + n, kolumna);
            suma += kwoty[i];
        }
        // Sums over the row's own column find the expense there too.
        if (drugaKwota && !kwoty.empty())
            pole(QStringLiteral("WARTOSC_KOLUMNY1"), qlonglong(kwoty[0].raw()));
        // The copy of the rental's expense made just above is not in the sum: an expense of 100.00
        // gives 100.00 in both amounts and 100.00 here, not 200.00.
        pole(QStringLiteral("KWOTA_ZAPISU"), qlonglong(suma.raw()));
        // The two numbers must be 0 and not NULL, or WarunekWiersza would not match the row again.
        for (const char* zero : {"NR_ZAPISU_KSIEGI", "NR_ZAPISU_REJESTRU", "RENUMERUJ", "ID_REJESTRU_VAT", "WARTOSC",
                                 "POZOSTALO"})
            pole(QString::fromLatin1(zero), 0);
        // 32 is 2 to the power of 5, the bit that the delete and most of the reads test with
        // RV_GetBit(STATUS, 5).
        pole(QStringLiteral("STATUS"), 32);
        QStringList miejsca;
        for (int i = 0; i < nazwy.size(); ++i)
            miejsca << QStringLiteral("?");
        c.exec(QStringLiteral("INSERT INTO RV_ZAPIS (") + nazwy.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                   + miejsca.join(QStringLiteral(", ")) + u')',
               Params(wartosci));
    }
    t.commit();
}

// An amount argument: a decimal text, or a number, rounded to the grosz.
Currency kwotaArgumentu(const QVariant& v)
{
    // NULL counts as zero. Text that cannot be parsed, including an empty one if the parser
    // refuses it, raises an error. Any type other than text or floating point is taken as whole
    // units, so the integer 5 means 5.00 and not 5 raw units.
    Currency k;
    if (v.isNull())
        return k;
    if (v.typeId() == QMetaType::QString) {
        const auto parsed = Currency::parse(v.toString().trimmed());
        if (!parsed)
            throw qx::db::DbError(qx::db::ErrorKind::Other,
                                  QStringLiteral("Niepoprawna kwota danych z przeniesienia: ") + v.toString());
        k = *parsed;
    } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        k = Currency::fromDouble(v.toDouble());
    } else {
        k = Currency::fromWhole(v.toLongLong());
    }
    return Zaokraglij(k, Currency::fromGrosze(1));
}

int calkowityPrzeniesienia(const QVariantList& a, int i)
{
    return i < a.size() ? a.at(i).toInt() : 0;
}

qx::db::Result wywolajPrzeniesienie(qx::db::Connection& c, const QVariantList& a, const QString& procedura, bool zeStrona,
                       int ileKwot)
{
    // Firm, year and month come first, then the side if there is one, the amounts, and the empty
    // flag last. That makes 3 + 1 + 4 + 1 = 9 for the book, 6 for the rental and 10 for the lump
    // sum.
    const int oczekiwane = 3 + (zeStrona ? 1 : 0) + ileKwot + 1;
    if (a.size() != oczekiwane)
        throw qx::db::DbError(qx::db::ErrorKind::Other,
                              procedura + QStringLiteral(": oczekiwano %1 argumentów").arg(oczekiwane));
    const int pierwszaKwota = zeStrona ? 4 : 3;
    std::vector<Currency> kwoty;
    for (int i = 0; i < ileKwot; ++i)
        kwoty.push_back(kwotaArgumentu(a.at(pierwszaKwota + i)));
    // Without a side argument the row goes to side 1. The amounts have been converted by now, so a
    // bad one raises an error even when the flag asks only for deletion.
    zapiszWiersz(c, calkowityPrzeniesienia(a, 0), calkowityPrzeniesienia(a, 1), calkowityPrzeniesienia(a, 2), procedura, zeStrona ? calkowityPrzeniesienia(a, 3) : 1, kwoty,
                 calkowityPrzeniesienia(a, oczekiwane - 1) != 0);
    return {};
}

// The first row's amounts of the columns; zeros without a row.
std::vector<Currency> czytajPrzeniesienie(qx::db::Connection& c, int idFirmy, const QDate& od, int strona, bool bit5,
                             const QStringList& kolumny)
{
    std::vector<Currency> kwoty(size_t(kolumny.size()));
    QStringList wybor;
    for (const auto& k : kolumny)
        wybor << QStringLiteral("COALESCE(") + k + QStringLiteral(", 0)");
    // If several rows match, the one with the lowest ID wins; they are not added up.
    auto r = c.exec(QStringLiteral("SELECT ") + wybor.join(QStringLiteral(", ")) + QStringLiteral(" FROM RV_ZAPIS WHERE ")
                        + WarunekWiersza + (bit5 ? QStringLiteral(" AND RV_GetBit(STATUS, 5) = 1") : QString())
                        + QStringLiteral(" ORDER BY ID LIMIT 1"),
                    Params(QVariantMap{{QStringLiteral("firma"), idFirmy},
                                       {QStringLiteral("strona"), strona},
                                       {QStringLiteral("od"), od},
                                       {QStringLiteral("do"), OstatniDzienMiesiaca(od)}}));
    if (!r.eof())
        for (int i = 0; i < kolumny.size(); ++i)
            kwoty[size_t(i)] = Currency::fromRaw(r.value(i).toLongLong());
    return kwoty;
}

// Builds consecutive names: (2, 1) gives just WARTOSC_KOLUMNY2, (1, 4) gives the columns 1 to 4.
QStringList kolumnyWartosci(int od, int ile)
{
    QStringList l;
    for (int i = od; i < od + ile; ++i)
        l << QStringLiteral("WARTOSC_KOLUMNY") + QString::number(i);
    return l;
}

bool wszystkieKwotyZero(const std::vector<Currency>& kwoty)
{
    // An empty list has no nonzero amount and therefore also counts as all zero.
    for (const auto& k : kwoty)
        if (k != Currency())
            return false;
    return true;
}

} // namespace

// The reading counterpart of zapiszWiersz: each amount is taken from the column where that method
// puts it. A kind that matches none of the three returns the amounts untouched.
KwotyMiesiaca WczytajPrzeniesienie(qx::db::Connection& c, int rok, int miesiac, int rodzaj, int idFirmy)
{
    KwotyMiesiaca k;
    const QDate od(rok, miesiac, 1);
    if (rodzaj == PrzeniesienieKsiegi) {
        // The book's income is the one read that does not ask for bit 5, so an income row without
        // it is shown as well.
        const auto p = czytajPrzeniesienie(c, idFirmy, od, 1, false, kolumnyWartosci(1, 2));
        k.Kol7 = p[0];
        k.Kol8 = p[1];
        const auto w = czytajPrzeniesienie(c, idFirmy, od, 2, true, kolumnyWartosci(1, 4));
        k.Kol10 = w[0];
        k.Kol11 = w[1];
        k.Kol12 = w[2];
        k.Kol13 = w[3];
    } else if (rodzaj == PrzeniesienieNajmu) {
        k.Kol7 = czytajPrzeniesienie(c, idFirmy, od, 1, true, kolumnyWartosci(1, 1))[0];
        // Reads the second amount, where zapiszWiersz puts the rental's expense.
        k.Kol8 = czytajPrzeniesienie(c, idFirmy, od, 2, true, kolumnyWartosci(2, 1))[0];
    } else if (rodzaj == PrzeniesienieRyczaltu) {
        const auto s = czytajPrzeniesienie(c, idFirmy, od, 1, true, kolumnyWartosci(1, 6));
        for (size_t i = 0; i < 6; ++i)
            k.Stawki[i] = s[i];
    }
    return k;
}

// Only plans the calls and touches no database; ZapiszPrzeniesienie carries them out. An unknown
// kind gives an empty plan.
std::vector<WywolaniePrzeniesienia> WywolaniaPrzeniesienia(int rodzaj, const KwotyMiesiaca& k, bool dostepny)
{
    std::vector<WywolaniePrzeniesienia> w;
    auto dodaj = [&](const QString& procedura, int strona, std::vector<Currency> kwoty) {
        // Must be worked out before kwoty is moved away on the next line. When dostepny is false
        // the call is marked empty even with nonzero amounts, so saving it deletes the month's
        // row.
        const bool pusty = !dostepny || wszystkieKwotyZero(kwoty);
        w.push_back({procedura, strona, std::move(kwoty), pusty});
    };
    const Currency zero;
    if (rodzaj == PrzeniesienieKsiegi) {
        dodaj(ProceduraKsiegi, 1, {k.Kol7, k.Kol8, zero, zero});
        dodaj(ProceduraKsiegi, 2, {k.Kol10, k.Kol11, k.Kol12, k.Kol13});
    } else if (rodzaj == PrzeniesienieNajmu) {
        dodaj(ProceduraNajmu, 1, {k.Kol7});
        dodaj(ProceduraNajmu, 2, {k.Kol8});
    } else if (rodzaj == PrzeniesienieRyczaltu) {
        // Side 0 marks a procedure that has no side argument.
        dodaj(ProceduraRyczaltu, 0, std::vector<Currency>(k.Stawki.begin(), k.Stawki.end()));
    }
    return w;
}

void ZapiszPrzeniesienie(qx::db::Connection& c, int rok, int miesiac, int idFirmy,
                         const std::vector<WywolaniePrzeniesienia>& wywolania)
{
    // Side 0 is stored as side 1, the side that WczytajPrzeniesienie reads for the lump sum. Each
    // call commits on its own, so an error at the second side comes after the first has been
    // written.
    for (const auto& w : wywolania)
        zapiszWiersz(c, idFirmy, rok, miesiac, w.Procedura, w.Strona == 0 ? 1 : w.Strona, w.Kwoty, w.Pusty);
}

qx::db::Result RV_X_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& a)
{
    return wywolajPrzeniesienie(c, a, ProceduraKsiegi, true, 4);
}

qx::db::Result RV_N_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& a)
{
    return wywolajPrzeniesienie(c, a, ProceduraNajmu, true, 1);
}

// The only one of the three without a side: firm, year and month are followed at once by six
// amounts and the empty flag.
qx::db::Result RV_R_PRZENIESIENIE(qx::db::Connection& c, const QVariantList& a)
{
    return wywolajPrzeniesienie(c, a, ProceduraRyczaltu, false, 6);
}

} // namespace qx::book
