// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/depreciation_run.h"
#include "assets/asset_procedures.h"
#include "book/services/asset_services.h"
#include "assets/records.h"
#include "book/numbering/numbering.h"
#include "book/services/entry_delete.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/id_set.h"
#include "platform/db/procedures.h"
#include "platform/db/row_lock.h"
#include <QHash>
#include <tuple>

namespace qx::assets {

using qx::db::Params;

namespace {

// The assets of the firm taking part in the month: active, or written off
// in it. Binds the firm, the month's first and last day.
const char kSrodkiMiesiaca[] = "SELECT ID FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ? AND (STATUS = 1"
                               " OR (STATUS = 3 AND DATA_ZBYCIA >= ? AND DATA_ZBYCIA <= ?))";

// Adds three placeholders, bound after the caller's own: the firm, the month's first day and its
// last day.
QString wSrodkachMiesiaca()
{
    return QStringLiteral(" AND ID_SRODKA IN (") + QString::fromLatin1(kSrodkiMiesiaca) + u')';
}

// Summing absolute values keeps rows of opposite sign from cancelling out, while rows of zero
// value do not count as instalments. The list of kinds is pasted into the SQL text, so it must be
// a constant written in code.
bool saRatyMiesiaca(qx::db::Connection& c, int idFirmy, const QDate& dzien, const char* rodzaje)
{
    const QDate od = PoczatekMiesiaca(dzien), do_ = KoniecMiesiaca(dzien);
    auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(ABS(WARTOSC_OPERACJI)), 0) FROM RV_ST_OPERACJA WHERE RODZAJ IN ")
                        + QString::fromLatin1(rodzaje)
                        + QStringLiteral(" AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?") + wSrodkachMiesiaca(),
                    Params(QVariantList{od, do_, idFirmy, od, do_}));
    return !r.eof() && r.value(0).toLongLong() > 0;
}

QList<int> idZapytania(qx::db::Connection& c, const QString& sql, const QVariantList& w)
{
    QList<int> wynik;
    c.forEachRow(sql, Params(w), [&wynik](const qx::db::RowView& r) { wynik << int(r.integer(0)); });
    return wynik;
}

// Unlike wSrodkachMiesiaca this takes the firm's assets whatever their status, so an asset written
// off since then is still found. The condition is pasted into the SQL as it stands.
QList<int> srodkiZRatami(qx::db::Connection& c, int idFirmy, const QDate& od, const QDate& do_, const char* warunek)
{
    return idZapytania(c,
                  QStringLiteral("SELECT DISTINCT ID_SRODKA FROM RV_ST_OPERACJA WHERE ") + QString::fromLatin1(warunek)
                      + QStringLiteral(" AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?")
                      + QStringLiteral(" AND ID_SRODKA IN (SELECT ID FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ?)"),
                  {od, do_, idFirmy});
}

Currency kwotaZapytania(qx::db::Connection& c, const QString& sql, const QVariantList& w)
{
    auto r = c.exec(sql, Params(w));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

// Cuts longer text to the width, so a long name cannot push the following columns out of line.
QString poleLewe(const QString& t, int szerokosc)
{
    return t.left(szerokosc).leftJustified(szerokosc, u' ');
}

// Pads but does not cut: an amount wider than its column is printed in full and lengthens the
// line.
QString polePrawe(const QString& t, int szerokosc)
{
    return t.rightJustified(szerokosc, u' ');
}

} // namespace

// Kinds 4 and 6 are planned instalments, the ones AmortyzacjaMiesiacaST turns into booked ones.
bool CzyAmortyzacjaDoWykonaniaST(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    return saRatyMiesiaca(c, idFirmy, dzien, "(4, 6)");
}

// Kinds 3 and 13 are the booked counterparts that AmortyzacjaMiesiacaST writes.
bool CzyMoznaCofnacAmortyzacjeST(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    return saRatyMiesiaca(c, idFirmy, dzien, "(3, 13)");
}

// Planned instalments are tested first, so a month with both planned and booked rows gives an
// empty reason and can still be run. After that the answer is, in order: already booked, first
// instalment in a later month, or none planned at all.
TPowodBrakuAmortyzacji PowodBrakuAmortyzacjiST(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    if (CzyAmortyzacjaDoWykonaniaST(c, idFirmy, dzien))
        return {};
    const QString miesiac = MiesiacRok(dzien);
    if (CzyMoznaCofnacAmortyzacjeST(c, idFirmy, dzien))
        return {QStringLiteral("wykonana za ") + miesiac,
                QStringLiteral("Amortyzacja za ") + miesiac
                    + QStringLiteral(" została już wykonana; można ją cofnąć poleceniem „Cofnij amortyzację”.")};
    const QDate do_ = KoniecMiesiaca(dzien);
    auto r = c.exec(QStringLiteral("SELECT MIN(DATA_OPERACJI) FROM RV_ST_OPERACJA WHERE RODZAJ IN (4, 6)"
                                   " AND DATA_OPERACJI > ? AND WARTOSC_OPERACJI <> 0 AND ID_SRODKA IN"
                                   " (SELECT ID FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ? AND STATUS = 1)"),
                    Params(QVariantList{do_, idFirmy}));
    // MIN over no rows still returns one row, holding NULL, so the validity of the date decides
    // and not the end of the result.
    const QDate pierwsza = r.eof() ? QDate() : r.value(0).toDate();
    if (pierwsza.isValid())
        return {QStringLiteral("pierwsza rata: ") + MiesiacRok(pierwsza),
                QStringLiteral("Plan amortyzacji nie ma rat za ") + miesiac
                    + QStringLiteral(": pierwsza rata do zaksięgowania przypada na ") + MiesiacRok(pierwsza)
                    + QStringLiteral(". Odpisów dokonuje się od miesiąca następującego po miesiącu, w którym środek "
                                     "wprowadzono do ewidencji (art. 22h ust. 1 pkt 1 ustawy o PIT).")};
    return {QStringLiteral("brak rat w planie"),
            QStringLiteral("Żaden środek trwały firmy nie ma w planie amortyzacji rat za ") + miesiac
                + QStringLiteral(" ani później: wygeneruj plan w karcie środka (strona „Amortyzacja”).")};
}

// Books the month by changing the kind of its planned rows in place and returns how many rows
// changed, those of zero value included. A second call for the same month finds no planned rows
// and returns 0.
int AmortyzacjaMiesiacaST(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    const QDate od = PoczatekMiesiaca(dzien), do_ = KoniecMiesiaca(dzien);
    // A booked row sorts before a planned one of its date: the running
    // values change only where another instalment shares the date.
    const QList<int> doPrzeliczenia = idZapytania(
        c,
        QStringLiteral("SELECT DISTINCT o.ID_SRODKA FROM RV_ST_OPERACJA o WHERE o.RODZAJ IN (4, 6) AND o.DATA_OPERACJI >= ?"
                       " AND o.DATA_OPERACJI <= ? AND EXISTS (SELECT 1 FROM RV_ST_OPERACJA p WHERE p.ID_SRODKA ="
                       " o.ID_SRODKA AND p.DATA_OPERACJI = o.DATA_OPERACJI AND p.ID <> o.ID AND p.RODZAJ IN (3, 4, 6, 12, 13))"
                       " AND o.ID_SRODKA IN (")
            + QString::fromLatin1(kSrodkiMiesiaca) + u')',
        {od, do_, idFirmy, od, do_});
    qx::db::Transaction t(c);
    // Method 3 is booked as kind 13, the others as kind 3. Z_PLANU = 1 marks rows that came from
    // the plan; CofnijAmortyzacjeST finds them by this mark.
    const int zaksiegowane = c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = CASE WHEN ID_METODY_AMORTYZACJI = 3"
                                                   " THEN 13 ELSE 3 END, Z_PLANU = 1 WHERE RODZAJ IN (4, 6)"
                                                   " AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?")
                                        + wSrodkachMiesiaca(),
                                    Params(QVariantList{od, do_, idFirmy, od, do_}))
                                 .rowsAffected();
    // Done inside the transaction, so the new kinds and the recalculated values are committed
    // together.
    for (int id : doPrzeliczenia)
        ObliczWartosciST(c, id);
    t.commit();
    return zaksiegowane;
}

// Turns the month's booked plan rows back into planned ones, takes their assets out of the month's
// internal documents and recalculates the assets. A document left with a zero total is deleted
// along with its book entries.
void CofnijAmortyzacjeST(qx::db::Connection& c, int idFirmy, const QDate& dzien)
{
    const QDate od = PoczatekMiesiaca(dzien), do_ = KoniecMiesiaca(dzien);
    // Read before the UPDATE below clears Z_PLANU, after which these assets could no longer be
    // told apart. With no such rows the month's documents are left untouched.
    const QList<int> srodki = srodkiZRatami(c, idFirmy, od, do_, "Z_PLANU = 1");
    if (srodki.isEmpty())
        return;
    qx::db::Transaction t(c);
    // Rows return as kind 4 even if they were booked from kind 6. The method column is not changed
    // here, so a row of method 3 becomes kind 13 again when the month is next booked. The document
    // amount and entry number are cleared because PrzygotujPozycjeAmortyzacji writes them anew.
    c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET RODZAJ = 4, KWOTA_DW = 0, ID_ZAPISU = 0, Z_PLANU = 0"
                          " WHERE Z_PLANU = 1 AND DATA_OPERACJI >= ? AND DATA_OPERACJI <= ?"
                          " AND ID_SRODKA IN (SELECT ID FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ?)"),
           Params(QVariantList{od, do_, idFirmy}));
    // The ids travel as one bound value, with SQL text suited to the engine, so the statement does
    // not grow with the number of assets.
    const QString zbior = qx::db::ZbiorIdentyfikatorow(c.engine());
    const QString wartosc = qx::db::WartoscZbioru(c.engine(), srodki);
    // The document is not linked to the instalments directly, so it is found by firm, source type
    // 3 and a date within the month.
    const QList<int> dowody = idZapytania(c,
                                     QStringLiteral("SELECT d.ID FROM RV_DOWOD_WEWNETRZNY d JOIN RV_ZRODLO_DW z"
                                                    " ON z.ID = d.ID_ZRODLA WHERE d.ID_FIRMY = ? AND z.Typ = 3"
                                                    " AND d.DATA >= ? AND d.DATA <= ? ORDER BY d.ID"),
                                     {idFirmy, od, do_});
    for (int dowod : dowody) {
        c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"
                              " AND ID_SRODKA IN ")
                   + zbior,
               Params(QVariantList{dowod, wartosc}));
        // Summed after the assets' lines are gone, so it shows what other lines still carry. A
        // document of 500.00 that loses lines worth 300.00 stays with a total of 200.00, and its
        // book entries are not touched.
        const Currency reszta = kwotaZapytania(c,
                                      QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM"
                                                     " RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                                      {dowod});
        if (reszta != Currency()) {
            c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = ? WHERE ID = ?"),
                   Params(QVariantList{qlonglong(reszta.raw()), dowod}));
            continue;
        }
        // The book's own delete: its before-delete steps and history go
        // with the entries.
        const QList<int> zapisy = idZapytania(c, QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ?"
                                                                " ORDER BY ID"),
                                              {dowod});
        if (!zapisy.isEmpty()) {
            // Deleting entries is a service filled in at run time. If it is not available, the
            // exception leaves before t.commit(), so the rollback is not completed halfway.
            const auto& usun = qx::book::UslugiUsuwaniaZapisow().UsunZapisy;
            if (!usun.dostepny())
                throw EMessOut(NiedostepnaFunkcja);
            usun.wywolaj(c, idFirmy, zapisy);
        }
        // Lines can remain even at a zero total, when their amounts cancel out, so they are
        // removed before the document itself.
        c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
               Params(QVariantList{dowod}));
        c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), Params(QVariantList{dowod}));
    }
    // Comes last, when all of the month's rows have their final kind.
    for (int id : srodki)
        ObliczWartosciST(c, id);
    t.commit();
}

// Gives the part of instalment a that goes to the document when grants (RV_ST_DOTACJE) cover some
// of the initial value b. Without a grant up to the month's end the whole instalment goes there.
Currency KwotaDoDowodu(qx::db::Connection& c, int idSrodka, Currency a, Currency b, const QDate& d)
{
    const QDate koniec = KoniecMiesiaca(d);
    const QVariantList srodekIKoniec{idSrodka, koniec};
    auto dotacje = c.exec(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(KWOTA), 0) FROM RV_ST_DOTACJE"
                                         " WHERE ID_SRODKA = ? AND DataDotacji <= ?"),
                          Params(srodekIKoniec));
    // The count decides and not the sum, so grants that add up to zero still take the path below.
    if (dotacje.eof() || dotacje.value(0).toLongLong() == 0)
        return a;
    const Currency s = Currency::fromStored(dotacje.value(1));
    // The balance after the latest row that is not planned; the id settles the order within a day.
    // A zero balance ends here, which also keeps the division below from dividing by zero.
    const Currency saldo = kwotaZapytania(c,
                                 QStringLiteral("SELECT SALDO FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"
                                                " AND RODZAJ NOT IN (4, 6) AND DATA_OPERACJI <= ?"
                                                " ORDER BY DATA_OPERACJI DESC, ID DESC LIMIT 1"),
                                 srodekIKoniec);
    if (saldo == Currency())
        return {};
    // Bounded by d itself and not by the month's end. PrzygotujPozycjeAmortyzacji passes the first
    // of the month, so amounts stored on instalments dated at the month's end are left out, and
    // preparing the month again does not count them twice.
    const Currency p = kwotaZapytania(c,
                             QStringLiteral("SELECT COALESCE(SUM(KWOTA_DW), 0) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"
                                            " AND DATA_OPERACJI <= ?"),
                             {idSrodka, d});
    // What may still be charged: the initial value less grants and less the amounts already put in
    // documents.
    const Currency r = b - s - p;
    auto pozniej = c.exec(QStringLiteral("SELECT 1 FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (3, 4, 6)"
                                         " AND DATA_OPERACJI > ? LIMIT 1"),
                          Params(srodekIKoniec));
    const bool dodatnie = (r > Currency()) == (saldo > Currency()) && r != Currency();
    // With no later instalment the whole remainder is returned, which clears what rounding left
    // over. It is also returned as it stands, even negative, when it is zero or its sign differs
    // from the balance's.
    if (!dodatnie || pozniej.eof())
        return r;
    // a x R / Saldo in one exact step, rounded once to the grosz.
    const Currency udzial = Currency::mulDiv(a, r, saldo, Currency::fromGrosze(1));
    return r >= udzial ? udzial : r;
}

// Builds the lines of the month's document and stores each line's amount and entry number on its
// instalment. It looks for kinds 4 and 6, so it has to run before AmortyzacjaMiesiacaST;
// afterwards it finds nothing for the month.
PozycjeAmortyzacji PrzygotujPozycjeAmortyzacji(qx::db::Connection& c, int idFirmy, const QDate& miesiac)
{
    const QDate od = PoczatekMiesiaca(miesiac), do_ = KoniecMiesiaca(miesiac);
    // Per asset in ordinal order: the month's first planned instalment,
    // whether amounts not charged to costs touch it, the acceptance's entry.
    struct Rata {
        int IdSrodka;
        QString Nazwa;
        int IdOperacji;
        Currency A, B;
        bool Dotacje;
        int IdZapisu;
    };
    QList<Rata> raty;
    QList<qint64> idRat;
    // The values are bound in the order of the question marks: the month's two days for the
    // instalment, its last day for the grants, then the three of kSrodkiMiesiaca.
    c.forEachRow(QStringLiteral("SELECT s.ID, s.NAZWA, (SELECT MIN(m.ID) FROM RV_ST_OPERACJA m WHERE m.ID_SRODKA = s.ID"
                                " AND m.DATA_OPERACJI >= ? AND m.DATA_OPERACJI <= ? AND m.RODZAJ IN (4, 6)),"
                                " CASE WHEN EXISTS (SELECT 1 FROM RV_ST_DOTACJE d WHERE d.ID_SRODKA = s.ID"
                                " AND d.DataDotacji <= ?) THEN 1 ELSE 0 END,"
                                " (SELECT p.ID_ZAPISU FROM RV_ST_OPERACJA p WHERE p.ID_SRODKA = s.ID AND p.RODZAJ = 1"
                                " ORDER BY p.ID LIMIT 1)"
                                " FROM RV_SRODEK_TRWALY s WHERE s.ID IN (")
                     + QString::fromLatin1(kSrodkiMiesiaca) + QStringLiteral(") ORDER BY s.LICZBA_PORZADKOWA, s.ID"),
                 Params(QVariantList{od, do_, do_, idFirmy, od, do_}), [&](const qx::db::RowView& r) {
                     // No planned instalment in this month, so the asset gets no line.
                     if (r.isNull(2))
                         return;
                     raty << Rata{int(r.integer(0)), r.text(1), int(r.integer(2)), {}, {}, r.integer(3) != 0,
                                  int(r.integer(4))};
                     idRat << r.integer(2);
                 });
    // The instalments' values by their ids.
    QHash<int, std::pair<Currency, Currency>> wartosci;
    // Read in a second query by id, so that the first one needs a single subquery for the
    // instalment and not one for each of its values.
    if (!idRat.isEmpty())
        c.forEachRow(QStringLiteral("SELECT ID, ABS(WARTOSC_OPERACJI), WARTOSC_POCZATKOWA FROM RV_ST_OPERACJA WHERE ID IN ")
                         + qx::db::ZbiorIdentyfikatorow(c.engine()),
                     Params(QVariantList{qx::db::WartoscZbioru(c.engine(), idRat)}), [&](const qx::db::RowView& r) {
                         wartosci.insert(int(r.integer(0)),
                                         {Currency::fromRaw(r.integer(1)), Currency::fromRaw(r.integer(2))});
                     });
    for (Rata& r : raty)
        std::tie(r.A, r.B) = wartosci.value(r.IdOperacji);
    PozycjeAmortyzacji wynik;
    QVariantList kwoty;   // instalment, amount, entry
    for (const Rata& r : raty) {
        // The flags are set before the amount is reduced by grants, so they can be true while
        // Pozycje stays empty.
        if (r.A != Currency())
            wynik.SaRaty = true;
        if (r.A > Currency())
            wynik.DoDowodu = true;
        const Currency doDowodu =
            Zaokraglij(r.Dotacje ? KwotaDoDowodu(c, r.IdSrodka, r.A, r.B, od) : r.A, Currency::fromGrosze(1));
        // A zero amount gives no line, and the values stored on that instalment stay as they were.
        if (doDowodu == Currency())
            continue;
        wynik.Pozycje << PozycjaAmortyzacji{r.Nazwa, doDowodu, r.IdZapisu, r.IdSrodka};
        kwoty << r.IdOperacji << qlonglong(doDowodu.raw()) << r.IdZapisu;
    }
    if (kwoty.isEmpty())
        return wynik;
    // The instalments' amounts and entries in one UPDATE.
    qx::db::Transaction t(c);
    // The temporary table outlives the call on this connection, so it may already exist and hold
    // the previous run's rows; hence IF NOT EXISTS and the DELETE after it.
    c.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS QX_KWOTY_DW (ID INTEGER PRIMARY KEY, KWOTA BIGINT,"
                          " ID_ZAPISU INTEGER)"));
    c.exec(QStringLiteral("DELETE FROM QX_KWOTY_DW"));
    // Limits one INSERT to 300 rows, that is 900 bound values. For 650 instalments the loop sends
    // 300, 300 and 50.
    constexpr int Paczka = 300;
    const int wiersze = int(kwoty.size()) / 3;
    for (int i = 0; i < wiersze; i += Paczka) {
        const int n = qMin(Paczka, wiersze - i);
        QStringList k;
        k.reserve(n);
        for (int j = 0; j < n; ++j)
            k << QStringLiteral("(?, ?, ?)");
        // kwoty is a flat list of three values a row, so the row index and row count are both
        // multiplied by three.
        c.exec(QStringLiteral("INSERT INTO QX_KWOTY_DW (ID, KWOTA, ID_ZAPISU) VALUES ") + k.join(u','),
               Params(kwoty.mid(qsizetype(i) * 3, qsizetype(n) * 3)));
    }
    c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET KWOTA_DW = k.KWOTA, ID_ZAPISU = k.ID_ZAPISU FROM QX_KWOTY_DW k"
                          " WHERE RV_ST_OPERACJA.ID = k.ID"));
    t.commit();
    return wynik;
}

QString OpisDowoduAmortyzacji(const QDate& miesiac)
{
    return QStringLiteral("Amortyzacja środków trwałych za okres ") + MiesiacRok(miesiac);
}

// Lists names from the overdue instalments view that also have message 1 for the asset. Rows are
// not merged, so a name can occur more than once.
QStringList SrodkiBezPlanu(qx::db::Connection& c, int idFirmy, const QDate& miesiac)
{
    QStringList wynik;
    c.forEachRow(QStringLiteral("SELECT r.NAZWA FROM RV_V_ST_ZALEGLE_RATY_AMORTYZACYJNE r JOIN RV_V_KOMUNIKATY k"
                                " ON k.IDDeklaracji = r.ID_SRODKA AND k.ID_TYPU_OBIEKTU = 31 WHERE r.DATA_OPERACJI >= ?"
                                " AND r.DATA_OPERACJI <= ? AND k.ID_KOMUNIKATU = 1 AND r.ID_FIRMY = ? ORDER BY r.NAZWA"),
                 Params(QVariantList{PoczatekMiesiaca(miesiac), KoniecMiesiaca(miesiac), idFirmy}),
                 [&wynik](const qx::db::RowView& r) { wynik << r.text(0); });
    return wynik;
}

// Covers instalments dated before the first day of the given month, so that month's own are left
// out. Without overdue instalments the list is empty, with no heading either.
QList<LiniaZaleglosci> RaportZaleglychRat(qx::db::Connection& c, int idFirmy, const QString& nazwaFirmy,
                                          const QDate& miesiac)
{
    struct Rata {
        QString Nazwa;
        QDate Data;
        Currency Wartosc;
    };
    QList<Rata> raty;
    c.forEachRow(QStringLiteral("SELECT NAZWA, DATA_OPERACJI, WARTOSC_OPERACJI FROM RV_V_ST_ZALEGLE_RATY_AMORTYZACYJNE"
                                " WHERE ID_FIRMY = ? AND DATA_OPERACJI < ? ORDER BY NAZWA, DATA_OPERACJI"),
                 Params(QVariantList{idFirmy, PoczatekMiesiaca(miesiac)}), [&raty](const qx::db::RowView& r) {
                     raty << Rata{r.text(0), r.date(1), Currency::fromRaw(r.integer(2))};
                 });
    if (raty.isEmpty())
        return {};
    const QString kreska(77, u'_');
    QList<LiniaZaleglosci> l{
        {u' ' + nazwaFirmy, true},
        {QStringLiteral(" ŚRODKI TRWAŁE Z ZALEGŁYMI PLANOWANYMI RATAMI AMORTYZACYJNYMI.\n Stan na ") + MiesiacRok(miesiac),
         true},
        {QString(), false},
        {QStringLiteral(" Nazwa środka trwałego                             Miesiąc raty        Rata"), true}};
    QString poprzednia;
    for (qsizetype i = 0; i < raty.size(); ++i) {
        QString nazwa;
        // The query sorts by name, so a change of name starts a new group with a rule, and the
        // name is printed on its first row only. The test for i == 0 is needed because an empty
        // first name would equal the initial poprzednia. Different assets with the same name fall
        // into one group.
        if (i == 0 || raty[i].Nazwa != poprzednia) {
            l << LiniaZaleglosci{kreska, true};
            nazwa = raty[i].Nazwa;
        }
        poprzednia = raty[i].Nazwa;
        // A row has 1 + 40 + 2 + 20 + 2 + 10 = 75 characters unless a right-hand field is wider
        // than its column. The spacing of the heading above follows these widths, so change them
        // together.
        l << LiniaZaleglosci{u' ' + poleLewe(nazwa, 40) + QStringLiteral("  ") + polePrawe(MiesiacRok(raty[i].Data), 20)
                                 + QStringLiteral("  ") + polePrawe(FormatujKwote(raty[i].Wartosc), 10),
                             false};
    }
    l << LiniaZaleglosci{kreska, true};
    return l;
}

// Can be called repeatedly: the row is inserted only if the firm has none yet.
void ZapewnijDaneFirmy(qx::db::Connection& c, int idFirmy)
{
    c.exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID) SELECT ? WHERE NOT EXISTS (SELECT 1 FROM RV_DANE_FIRMY"
                          " WHERE ID = ?)"),
           Params(QVariantList{idFirmy, idFirmy}));
}

// Uses the firm's row in RV_DANE_FIRMY as the lock for its depreciation, so different firms do not
// wait for each other. If the row is missing, it is inserted.
void ZablokujAmortyzacjeFirmy(qx::db::Connection& c, int idFirmy)
{
    try {
        if (c.lockRow(QStringLiteral("RV_DANE_FIRMY"), QStringLiteral("ID"), idFirmy, qx::db::RowLockWaitSeconds).eof())
            c.exec(QStringLiteral("INSERT INTO RV_DANE_FIRMY (ID) VALUES (?)"), Params(QVariantList{idFirmy}));
    } catch (const qx::db::DbError& e) {
        // A lock timeout means that someone else holds the row, which becomes a message for the
        // user. Other database errors pass on unchanged.
        if (e.kind() != qx::db::ErrorKind::LockTimeout)
            throw;
        throw EMessOut(QStringLiteral("Amortyzacja tej firmy jest właśnie wykonywana przez innego użytkownika."));
    }
}

// Planned instalments are stored as negative values, so the sum is negated: three rows of -100
// give 300. Those of the month of data itself are not included.
Currency PozostaleRatyPo(qx::db::Connection& c, int idSrodka, const QDate& data)
{
    return -kwotaZapytania(c,
                  QStringLiteral("SELECT COALESCE(SUM(WARTOSC_OPERACJI), 0) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ?"
                                 " AND RODZAJ IN (4, 6) AND DATA_OPERACJI > ?"),
                  {idSrodka, KoniecMiesiaca(data)});
}

// Counts what has happened to the asset after that month, leaving out planned instalments, which
// have not been booked.
int OperacjePoMiesiacu(qx::db::Connection& c, int idSrodka, const QDate& data)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI > ?"
                                   " AND RODZAJ NOT IN (4, 6)"),
                    Params(QVariantList{idSrodka, KoniecMiesiaca(data)}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Gives 0 both when the firm has no row and when its event is NULL.
int ZdarzenieAmortyzacjiFirmy(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT COALESCE(ID_ZDARZENIA_AMORTYZACJA, 0) FROM RV_DANE_FIRMY WHERE ID = ?"),
                    Params(QVariantList{idFirmy}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Writes the asset off on the given date, drops the planned instalments after that month and
// returns their total. The total is returned whether or not it was charged to costs.
Currency LikwidacjaST(qx::db::Connection& c, int idSrodka, const QDate& data, bool wKoszty, Currency kwotaDW)
{
    qx::db::Transaction t(c);
    // Must be read before the DELETE below, which removes the very rows it adds up.
    const Currency suma = PozostaleRatyPo(c, idSrodka, data);
    // Status 3 with this date keeps the asset in kSrodkiMiesiaca for the disposal month, so that
    // month's instalment can still be booked.
    c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = 3, DATA_ZBYCIA = ? WHERE ID = ?"),
           Params(QVariantList{data, idSrodka}));
    c.exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6) AND DATA_OPERACJI > ?"),
           Params(QVariantList{idSrodka, KoniecMiesiaca(data)}));
    // The remainder becomes one booked row of kind 3 on the disposal date, negated back to the
    // sign of stored instalments: a total of 300 is written as -300. kwotaDW is stored as passed
    // and may differ from it.
    if (wKoszty && suma != Currency())
        c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, WARTOSC_OPERACJI, KWOTA_DW,"
                              " ID_ZAPISU_ZWERYFIKOWANE) VALUES (?, ?, 3, ?, ?, 1)"),
               Params(QVariantList{idSrodka, data, qlonglong((-suma).raw()), qlonglong(kwotaDW.raw())}));
    // Runs after the rows are deleted and added, so the running values reflect both.
    ObliczWartosciST(c, idSrodka);
    t.commit();
    return suma;
}

// Makes the operations callable by procedure name with arguments taken by position, and fills the
// two service slots other modules use. Results such as the number of booked rows are dropped and
// an empty Result is returned.
void registerDepreciationRunProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_STAmortyzacja"), [](qx::db::Connection& c, const QVariantList& a) {
        AmortyzacjaMiesiacaST(c, a.value(0).toInt(), qx::book::DataArgumentu(a.value(1)));
        return qx::db::Result();
    });
    r.add(QStringLiteral("RV_CofnijAmortyzacje"), [](qx::db::Connection& c, const QVariantList& a) {
        CofnijAmortyzacjeST(c, a.value(0).toInt(), qx::book::DataArgumentu(a.value(1)));
        return qx::db::Result();
    });
    r.add(QStringLiteral("RV_STLikwidacja"), [](qx::db::Connection& c, const QVariantList& a) {
        // Charging to costs needs the third argument to be exactly 1; another number or a missing
        // argument means no.
        LikwidacjaST(c, a.value(0).toInt(), qx::book::DataArgumentu(a.value(1)), a.value(2).toInt() == 1,
                     Currency::fromStored(a.value(3)));
        return qx::db::Result();
    });
    auto& uslugi = book::UslugiSrodkowTrwalych;
    uslugi.CzyAmortyzacjaDoWykonania.wypelnij(QStringLiteral("assets"), CzyAmortyzacjaDoWykonaniaST);
    // The slot's signature has an extra bool that CofnijAmortyzacjeST does not take, so the lambda
    // drops it and the flag has no effect here.
    uslugi.CofnijAmortyzacjeMiesiaca.wypelnij(QStringLiteral("assets"), [](qx::db::Connection& c, int idFirmy, bool,
                                                                          const QDate& d) {
        CofnijAmortyzacjeST(c, idFirmy, d);
    });
}

} // namespace qx::assets
