// SPDX-License-Identifier: GPL-3.0-or-later
#include "payroll/payroll_lists.h"
#include "core/lookups/addresses.h"
#include "core/session/session_records.h"
#include "framework/browser/record_steps.h"
#include "payroll/contract_booking.h"
#include "payroll/id_lists.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/row_lock.h"

namespace qx::payroll {

namespace {

using qx::db::Params;

// Loads, locks and totals payroll lists, picks what their booking needs, and prepares the values
// for their printouts. KolumnyListy and lista form a pair: the select fixes the column order and
// lista reads it by position, so a change to one needs the same change in the other. Locking ends
// in the same loader as a plain read. For the booking amount, SumujPozycjeListy supplies the
// totals that KwotaKsiegowaniaListy passes on, while the benefit functions go from codes to a sum
// to a question for the user. Database work runs on the connection the caller passes in.
const QString KolumnyListy = QStringLiteral(
    "select ID, NUMER, DATA_LISTY, OKRES_OD, OKRES_DO, BRUTTO, coalesce(ID_KSIEGOWANIA_LISTY, 0) from RV_LISTA_PLAC "
    "where ID = ?");

// Needs a result standing on a row; WczytajListe checks eof first. A null ID_KSIEGOWANIA_LISTY
// arrives as 0, the value ZapisKsiegiIstnieje treats as no entry.
TListaPlacKsiegowana lista(const qx::db::Result& r)
{
    TListaPlacKsiegowana l;
    l.Id = r.value(0).toInt();
    l.Numer = r.value(1).toString();
    l.DataListy = r.value(2).toDate();
    l.OkresOd = r.value(3).toDate();
    l.OkresDo = r.value(4).toDate();
    l.Brutto = Currency::fromStored(r.value(5));
    l.IdKsiegowania = r.value(6).toInt();
    return l;
}

} // namespace

std::optional<TListaPlacKsiegowana> ZablokujListe(qx::db::Connection& c, int idListy)
{
    if (c.lockRow(QStringLiteral("RV_LISTA_PLAC"), QStringLiteral("ID"), idListy, qx::db::RowLockWaitSeconds).eof())
        return std::nullopt;
    // The read comes after the lock, so the values are not ones fetched before waiting for another
    // holder of the row to finish.
    return WczytajListe(c, idListy);
}

std::optional<TListaPlacKsiegowana> WczytajListe(qx::db::Connection& c, int idListy)
{
    auto r = c.exec(KolumnyListy, Params(QVariantList{idListy}));
    if (r.eof())
        return std::nullopt;
    return lista(r);
}

// Id 0 means the list has no entry, so no query is run.
bool ZapisKsiegiIstnieje(qx::db::Connection& c, int idZapisu)
{
    if (idZapisu == 0)
        return false;
    try {
        return !c.exec(QStringLiteral("select 1 from RV_ZAPIS where ID = ?"), Params(QVariantList{idZapisu})).eof();
    } catch (const qx::db::DbError&) {
        // Inside a transaction the error must reach the caller, who would otherwise go on as if
        // the entry were merely absent. Outside one, false can mean either no row or a failed
        // query.
        if (c.inTransaction())
            throw;
        return false;
    }
}

// TYP_NAGLOWKA = 1 is needed beside the header id, as UsunPozycjeList also does, because the id
// alone does not say which type of header a line belongs to. A list without lines gives two zeros
// through coalesce.
TSumyPozycjiListy SumujPozycjeListy(qx::db::Connection& c, int idListy)
{
    auto r = c.exec(QStringLiteral("select cast(coalesce(sum(ZUSU), 0) as bigint), cast(coalesce(sum(EKWIWALENT), 0) as "
                                   "bigint) from RV_POZYCJA_LISTY_PLAC where ID_NAGLOWKA = ? and TYP_NAGLOWKA = 1"),
                    Params(QVariantList{idListy}));
    if (r.eof())
        return {};
    return {Currency::fromStored(r.value(0)), Currency::fromStored(r.value(1))};
}

// A column name cannot be a bound parameter, so one of two fixed names is put into the text; arg
// replaces both %1 marks at once. The inner join gives no row when the company has no event set,
// and the result is then a default one. A null KOLUMNA becomes -1, which keeps it apart from a
// stored 0.
TZdarzenieKsiegowania ZdarzenieKsiegowania(qx::db::Connection& c, int idFirmy, TDokumentyPlac dokumenty)
{
    const QString kolumna =
        dokumenty == TDokumentyPlac::Listy ? QStringLiteral("ID_ZDARZENIA_LISTA") : QStringLiteral("ID_ZDARZENIA_RACHUNKI");
    auto r = c.exec(QStringLiteral("select f.%1, z.OPIS, z.KOLUMNA from RV_DANE_FIRMY f join RV_ZDARZENIE_GOSPODARCZE z "
                                   "on z.ID = f.%1 where f.ID = ?")
                        .arg(kolumna),
                    Params(QVariantList{idFirmy}));
    if (r.eof())
        return {};
    return {r.value(0).toInt(), r.value(1).toString(), r.value(2).isNull() ? -1 : r.value(2).toInt()};
}

// Ekwiwalent goes before ZUSU here, the reverse of the order in SumujPozycjeListy. Both are
// Currency, so the compiler would not notice a swap.
Currency KwotaKsiegowaniaListy(Currency brutto, const TSumyPozycjiListy& s, int typKsiegowaniaPlac)
{
    return KwotaKsiegowaniaRachunku(brutto, s.Ekwiwalent, s.ZUSU, typKsiegowaniaPlac);
}

// Gives 4 codes for false and 16 for true. The 12 extra codes are the same ones nazwaZasilku has
// names for.
QStringList KodySwiadczenBezKosztu(bool powyzej20)
{
    QStringList k{QStringLiteral("332"), QStringLiteral("334"), QStringLiteral("336"), QStringLiteral("338")};
    if (powyzej20)
        for (const char* kod : {"311", "312", "313", "314", "321", "322", "323", "324", "350", "319", "325", "327"})
            k << QString::fromLatin1(kod);
    return k;
}

Currency SumaSwiadczenBezKosztu(qx::db::Connection& c, int idListy, bool powyzej20)
{
    // The list id goes in first because its mark stands before the codes in the SQL. With
    // powyzej20 false the text gets "?, ?, ?, ?" and w holds five values. The code list is never
    // empty, so "in ()" cannot arise.
    QVariantList w{idListy};
    QString miejsca;
    for (const QString& kod : KodySwiadczenBezKosztu(powyzej20)) {
        miejsca += miejsca.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
        w << kod;
    }
    auto r = c.exec(QStringLiteral("select cast(coalesce(sum(s.KWOTA), 0) as bigint) from RV_SWIADCZENIE s where "
                                   "s.ID_POZYCJI_LISTY_PLAC in (select p.ID from RV_POZYCJA_LISTY_PLAC p where "
                                   "p.ID_NAGLOWKA = ? and p.TYP_NAGLOWKA = 1) and s.KOD_SWIADCZENIA in (")
                        + miejsca + u')',
                    Params(w));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

bool SwiadczeniaDoPytania(Currency suma)
{
    // 0.000001 lies below the amounts' 1/10000: any amount above zero.
    return suma > Currency();
}

// The question is put in the negative: yes means the benefits are left out of the booked amount.
// Format 'g' drops trailing zeros, so 1234.50 shows as "1234,5".
QString PytanieOSwiadczeniach(Currency suma)
{
    return QStringLiteral("Na księgowanej liście płac wystąpiły świadczenia na sumę ")
           + QString::number(suma.toDouble(), 'g', 15).replace(u'.', u',')
           + QStringLiteral(" zł , które nie stanowią kosztu uzyskania przychodu i nie powinny być księgowane.\n\n"
                            "Czy NIE uwzględniać ich w kwocie księgowania ?");
}

void PowiazListeZZapisem(qx::db::Connection& c, int idListy, int idZapisu)
{
    c.exec(QStringLiteral("update RV_LISTA_PLAC set ID_KSIEGOWANIA_LISTY = ? where ID = ?"),
           Params(QVariantList{idZapisu, idListy}));
}

// Removes benefits and lines but leaves the list headers. Repeated ids collapse in the set. These
// are two separate statements, so they take effect together only within a caller's transaction.
void UsunPozycjeList(qx::db::Connection& c, const QList<qint64>& idList)
{
    if (idList.isEmpty())
        return;
    QVariantList w;
    const QString lista = ListaMiejsc(QSet<qint64>(idList.begin(), idList.end()), w);
    const QString pozycje =
        QStringLiteral("select ID from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1 and ID_NAGLOWKA in ") + lista;
    // Benefits go first: they are found through their lines, and once the lines were gone this
    // subquery would match nothing and leave them behind.
    c.exec(QStringLiteral("delete from RV_SWIADCZENIE where ID_POZYCJI_LISTY_PLAC in (") + pozycje + u')', Params(w));
    c.exec(QStringLiteral("delete from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1 and ID_NAGLOWKA in ") + lista,
           Params(w));
}

// Makes 37 null slots and fills 0 to 5; ParametryListyPlac adds 6 to 9 and ParametryPaskow 6 to 8,
// so positions are the contract with the printouts. AktualnaFirma must already hold the company.
QVariantList NaglowekParametrowPlac(const QDate& miesiac)
{
    QVariantList p;
    for (int i = 0; i < 37; ++i)
        p << QVariant();
    // The address is looked up for the last day of the month, whatever day miesiac has: 2024-02-10
    // gives 2024-02-29.
    const QDate koniec(miesiac.year(), miesiac.month(), miesiac.daysInMonth());
    const AdresFirmy a = PobierzAdresFirmy(koniec);
    p[0] = AktualnaFirma.Id;
    p[1] = miesiac.year();
    p[2] = miesiac.month();
    p[3] = AktualnaFirma.NazwaPelna;
    p[4] = a.AdresUlica;
    p[5] = (a.KodPocztowy + u' ' + a.Miejscowosc).trimmed();
    return p;
}

QVariantList ParametryListyPlac(const QDate& miesiac, const TListaPlacKsiegowana& l, const QString& nipFirmy)
{
    QVariantList p = NaglowekParametrowPlac(miesiac);
    p[6] = l.Id;
    p[7] = l.Numer + QStringLiteral(" za okres od ") + l.OkresOd.toString(QStringLiteral("yyyy-MM-dd"))
           + QStringLiteral(" do ") + l.OkresDo.toString(QStringLiteral("yyyy-MM-dd"));
    p[8] = l.DataListy;
    p[9] = nipFirmy;
    return p;
}

// Unlike ParametryListyPlac, slot 7 holds the bare number without the period, and slot 9 stays
// null.
QVariantList ParametryPaskow(const QDate& miesiac, const TListaPlacKsiegowana& l)
{
    QVariantList p = NaglowekParametrowPlac(miesiac);
    p[6] = l.Id;
    p[7] = l.Numer;
    p[8] = l.DataListy;
    return p;
}

QList<TWydrukPlac> WydrukiListPlac()
{
    return {{QStringLiteral("Lista płac"), QStringLiteral("RV.Rap.Plac.ListPlac"), QStringLiteral("ListaPlac")},
            {QStringLiteral("Paski"), QStringLiteral("RV.Rap.Plac.Paski"), QStringLiteral("ListaPlacPaski")}};
}

} // namespace qx::payroll
