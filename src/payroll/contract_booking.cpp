// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/contract_booking.h"
#include "core/common/formatter.h"
#include "payroll/id_lists.h"
#include "platform/db/connection.h"
#include "platform/db/row_lock.h"

namespace qx::payroll {

namespace {

// The month's bills of the firm; the values in the order of the text.
struct Warunek {
    // Starts with a space and runs from the from-clause to the end of the where-clause, so a
    // caller puts its select list in front and can add further conditions with " and ..." behind
    // it.
    QString tekst;
    QVariantList wartosci;
};

// Shared base of the month queries, so counting, summing, listing and the rate check agree on what
// belongs to the month. ID_NAGLOWKA is matched to a contract only for lines with TYP_NAGLOWKA = 2;
// without that condition, a line of another kind whose header has the same number would join to an
// unrelated contract.
Warunek miesiac(const TMiesiacRachunkow& m)
{
    // Both bounds are inclusive, hence the minus one on the number of days: for February 2024 the
    // range is 1 February plus 28 days, up to 29 February.
    const QDate od(m.Rok, m.Miesiac, 1);
    return {QStringLiteral(" from RV_POZYCJA_LISTY_PLAC p join RV_UMOWA u on u.ID = p.ID_NAGLOWKA "
                           "where u.ID_FIRMY = ? and p.TYP_NAGLOWKA = 2 and p.RACHUNEK_DATA >= ? and "
                           "p.RACHUNEK_DATA <= ?"),
            {m.IdFirmy, od, od.addDays(od.daysInMonth() - 1)}};
}

// Returns a condition to append after the text of miesiac. It holds no placeholder, so the order
// of the bound values stays as it was. A null flag counts as not booked, and Wszystkie adds
// nothing.
QString zbioru(TZbiorRachunkow z)
{
    switch (z) {
    case TZbiorRachunkow::Niezaksiegowane: return QStringLiteral(" and coalesce(p.RACHUNEK_ZAKSIEGOWANY, 0) = 0");
    case TZbiorRachunkow::Zaksiegowane: return QStringLiteral(" and coalesce(p.RACHUNEK_ZAKSIEGOWANY, 0) = 1");
    case TZbiorRachunkow::Wszystkie: break;
    }
    return {};
}

// Binds the raw scaled integer, the form in which the BIGINT rate columns hold their values, so
// the comparison is exact.
QVariant wartoscKwoty(Currency k)
{
    return qlonglong(k.raw());
}

// rachunek() reads these columns by position, 0 to 9, so a change of order or number here must be
// made there too. The text has no from-clause; each query adds its own.
const QString KolumnyKsiegowania = QStringLiteral(
    "select p.ID, p.RACHUNEK_NUMER, p.RACHUNEK_DATA, p.BRUTTO, p.EKWIWALENT, p.ZUSU, u.ID_PRACOWNIKA, u.ID, u.NUMER, "
    "coalesce(p.RACHUNEK_ZAKSIEGOWANY, 0)");

// Reads the current row only and does not advance the result. The amount is not a stored column:
// it is worked out from columns 3 to 5 according to typ.
TRachunekKsiegowany rachunek(const qx::db::Result& r, int typ)
{
    TRachunekKsiegowany k;
    k.Id = r.value(0).toInt();
    k.Numer = r.value(1).toString();
    k.Data = r.value(2).toDate();
    k.Kwota = KwotaKsiegowaniaRachunku(Currency::fromStored(r.value(3)), Currency::fromStored(r.value(4)),
                                       Currency::fromStored(r.value(5)), typ);
    k.IdPracownika = r.value(6).toInt();
    k.IdUmowy = r.value(7).toInt();
    k.NumerUmowy = r.value(8).toString();
    k.Zaksiegowany = r.value(9).toInt() == 1;
    return k;
}

} // namespace

// The contributions in zusu are taken off only for booking type 2. With gross 1000, equivalent 50
// and zusu 100, type 2 gives 950 and every other value gives 1050.
Currency KwotaKsiegowaniaRachunku(Currency brutto, Currency ekwiwalent, Currency zusu, int typKsiegowaniaPlac)
{
    return brutto + ekwiwalent - (typKsiegowaniaPlac == 2 ? zusu : Currency());
}

// Gives the numbers of the unbooked bills in which at least one of the six stored rates differs
// from s; booked bills are not looked at. An empty list means that no bill in the chosen range
// differs.
QStringList RachunkiZInnymiStawkami(qx::db::Connection& c, const TMiesiacRachunkow& m, const TStawkiZUS& s,
                                    int idRachunku)
{
    Warunek w = miesiac(m);
    QString sql = QStringLiteral("select p.RACHUNEK_NUMER") + w.tekst + zbioru(TZbiorRachunkow::Niezaksiegowane)
                  + QStringLiteral(" and (p.RACHUNEK_E <> ? or p.RACHUNEK_RP <> ? or p.RACHUNEK_RU <> ? or "
                                   "p.RACHUNEK_C <> ? or p.RACHUNEK_W <> ? or p.RACHUNEK_Z <> ?)");
    // These six values follow the three of miesiac and must keep the order of the placeholders E,
    // RP, RU, C, W, Z. A swap would still run, but would compare the wrong rates.
    w.wartosci << wartoscKwoty(s.Emerytalne) << wartoscKwoty(s.Rentowe_Platnik) << wartoscKwoty(s.Rentowe_Ubezp) << wartoscKwoty(s.Chorobowe)
               << wartoscKwoty(s.Wypadkowe) << wartoscKwoty(s.Zdrowotne_P);
    // Zero means the whole month. Another id narrows the month's condition and does not replace
    // it, so a bill of another month or firm gives an empty list.
    if (idRachunku != 0) {
        sql += QStringLiteral(" and p.ID = ?");
        w.wartosci << idRachunku;
    }
    QStringList numery;
    for (auto r = c.exec(sql + QStringLiteral(" order by p.ID"), qx::db::Params(w.wartosci)); !r.eof(); r.next())
        numery << r.value(0).toString();
    return numery;
}

QString KomunikatRachunkowZInnymiStawkami(const QStringList& numery)
{
    QString lista;
    for (int i = 0; i < numery.size(); ++i) {
        if (i > 0)
            lista += QStringLiteral(", ");
        // Starts a new line after every tenth number. With 11 numbers the tenth is followed by a
        // comma, a space and the break, and the eleventh stands alone on the second line.
        if (i > 0 && i % 10 == 0)
            lista += QStringLiteral("\r\n");
        lista += numery[i];
    }
    return QStringLiteral("Rachunki o numerach :\r\n") + lista
           + QStringLiteral("\r\nzostały utworzone dla innych stawek niż obowiązujące obecnie.\r\n"
                            "Należy je poprawić przed zaksięgowaniem.");
}

QString KomunikatRachunkuZInnymiStawkami(const QString& numer)
{
    return QStringLiteral("Rachunek o numerze :\n") + numer
           + QStringLiteral("\nzostał utworzony dla innych stawek niż obowiązujące obecnie.\n"
                            "Należy go poprawić przed zaksięgowaniem.");
}

int PoliczRachunki(qx::db::Connection& c, const TMiesiacRachunkow& m, bool zaksiegowane)
{
    const Warunek w = miesiac(m);
    auto r = c.exec(QStringLiteral("select count(*)") + w.tekst
                        + zbioru(zaksiegowane ? TZbiorRachunkow::Zaksiegowane : TZbiorRachunkow::Niezaksiegowane),
                    qx::db::Params(w.wartosci));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Sums gross plus equivalent without taking off ZUSU, so for booking type 2 the result can differ
// from the total of the amounts from RachunkiDoKsiegowania. The cast is needed because PostgreSQL
// sums BIGINT values as numeric.
Currency SumujRachunki(qx::db::Connection& c, const TMiesiacRachunkow& m, bool zaksiegowane)
{
    const Warunek w = miesiac(m);
    auto r = c.exec(QStringLiteral("select cast(sum(p.BRUTTO + p.EKWIWALENT) as bigint)") + w.tekst
                        + zbioru(zaksiegowane ? TZbiorRachunkow::Zaksiegowane : TZbiorRachunkow::Niezaksiegowane),
                    qx::db::Params(w.wartosci));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

QString PodsumowanieRachunkow(Currency zaksiegowane, Currency niezaksiegowane)
{
    return QStringLiteral("Wartość rachunków zaksięgowanych + niezaksięgowanych : ") + FormatujKwote(zaksiegowane)
           + QStringLiteral(" + ") + FormatujKwote(niezaksiegowane) + QStringLiteral(" = ")
           + FormatujKwote(zaksiegowane + niezaksiegowane) + QStringLiteral(" zł");
}

QList<TRachunekKsiegowany> RachunkiDoKsiegowania(qx::db::Connection& c, const TMiesiacRachunkow& m, TZbiorRachunkow zbior,
                                                 int typKsiegowaniaPlac)
{
    const Warunek w = miesiac(m);
    QList<TRachunekKsiegowany> lista;
    // The ID settles the order of bills that share a number, so repeated calls list them alike.
    for (auto r = c.exec(KolumnyKsiegowania + w.tekst + zbioru(zbior) + QStringLiteral(" order by p.RACHUNEK_NUMER, p.ID"),
                         qx::db::Params(w.wartosci));
         !r.eof(); r.next())
        lista << rachunek(r, typKsiegowaniaPlac);
    return lista;
}

// Takes the row lock first and reads the bill afterwards, so the amounts and the booked flag are
// those found under the lock and not an earlier copy. The caller has to look at Zaksiegowany
// itself: a bill already booked is returned as well.
std::optional<TRachunekKsiegowany> ZablokujRachunek(qx::db::Connection& c, int id, int typKsiegowaniaPlac)
{
    if (c.lockRow(QStringLiteral("RV_POZYCJA_LISTY_PLAC"), QStringLiteral("ID"), id, qx::db::RowLockWaitSeconds).eof())
        return std::nullopt;
    auto r = c.exec(KolumnyKsiegowania
                        + QStringLiteral(" from RV_POZYCJA_LISTY_PLAC p join RV_UMOWA u on u.ID = p.ID_NAGLOWKA "
                                         "where p.ID = ? and p.TYP_NAGLOWKA = 2"),
                    qx::db::Params(QVariantList{id}));
    // The row can be there and locked and still give nothing here, when it is not a contract line
    // or has no matching contract.
    if (r.eof())
        return std::nullopt;
    return rachunek(r, typKsiegowaniaPlac);
}

// Sets the flag by ID alone, without testing the line's kind or its present flag. The ids should
// therefore come from bills already picked as contract bills.
void OznaczZaksiegowane(qx::db::Connection& c, const QList<int>& id)
{
    if (id.isEmpty())
        return;
    QVariantList w;
    // The set drops repeated ids. The placeholder text and w are made for each other in this one
    // call and have to be used together.
    const QString lista = ListaMiejsc(QSet<qint64>(id.begin(), id.end()), w);
    c.exec(QStringLiteral("update RV_POZYCJA_LISTY_PLAC set RACHUNEK_ZAKSIEGOWANY = 1 where ID in ") + lista,
           qx::db::Params(w));
}

// Day 1 only makes a full date out of the month; the format prints the month's name and the year.
QString OpisDowoduRachunkow(int rok, int miesiac)
{
    return QStringLiteral("Rachunki do umów cywilnoprawnych, miesiąc: ") + FormatujDate(QDate(rok, miesiac, 1), u"MMMM yyyy");
}

} // namespace qx::payroll
