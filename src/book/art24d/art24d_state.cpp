// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d state of the firm's cost entries: reads, the stored columns
// and the RV_24D rows.
#include "book/art24d/art24d_state.h"
#include "book/numbering/numbering.h"
#include "book/art24d_ops/asset_operations.h"
#include "core/lookups/activity_procedures.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qx::book {

namespace {

using qx::db::Connection;
using qx::db::Params;

// The two values of RV_24D.TYP that this code writes. The DELETE in aktualizuj spells them out as
// 1001 and 23, so a change here has to be made there too, or old rows stay beside the new ones.
constexpr int TypOperacji = 1001;
constexpr int TypKorekty = 23;

// The amount of the entry's cost columns (book columns 10-16 of the older
// layout) over its six column slots.
QString kosztyKolumn()
{
    // Each slot becomes one CASE term that counts its amount if its column is 10 to 16. An entry
    // with KOLUMNA = 13 and 100, KOLUMNA2 = 8 and 40, gives 100; with KOLUMNA2 = 13 it gives 140.
    // A NULL column fails BETWEEN and falls to ELSE 0, and COALESCE keeps one NULL amount from
    // turning the whole sum into NULL.
    QStringList czesci;
    QStringList puste;
    for (int k = 1; k <= 6; ++k) {
        const QString kolumna = k == 1 ? QStringLiteral("z.KOLUMNA") : QStringLiteral("z.KOLUMNA%1").arg(k);
        czesci << QStringLiteral("CASE WHEN %1 BETWEEN 10 AND 16 THEN COALESCE(z.WARTOSC_KOLUMNY%2, 0) ELSE 0 END")
                      .arg(kolumna)
                      .arg(k);
        // Slot 1 stays out of this test because its term is in both branches of the outer CASE.
        if (k > 1)
            puste << kolumna + QStringLiteral(" IS NULL");
    }
    // Most entries fill the first slot only: the other five are not summed.
    return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)")
        .arg(puste.join(QStringLiteral(" AND ")), czesci.first(), czesci.join(QStringLiteral(" + ")));
}

// The scope's conditions on RV_ZAPIS z, with :f and :od. The index
// IX_ZAPIS_KOSZTY_24D (SQLite) holds the entries these terms select, so
// SQLite reads them from it only while the terms stay as its condition
// writes them.
QString warunekZakresu()
{
    // The STATUS term tests the bit worth 16 by integer division: 15 gives 0 and 32 gives 2, so
    // both pass, while 16 gives 1 and 48 gives 3, so both are left out. The flags pass as NULL or
    // 0. The upper date bound is not part of the scope; the callers append it as :do.
    return QStringLiteral("z.ID_FIRMY = :f AND z.KIERUNEK = 2 AND z.WARTOSC > 0"
                          " AND COALESCE(z.NIEPODLEGA24D, 0) = 0 AND COALESCE(z.NIE_ROZLICZAJ, 0) = 0"
                          " AND (COALESCE(z.STATUS, 0) / 16) % 2 = 0 AND z.DATA_ZAPISU >= :od");
}


// Whether the firm keeps the book in the year, asked once per year.
class LataKsiegi {
public:
    // Keeps a reference to the connection, so it must not outlive it. An answer, once stored, is
    // not asked again, so each read makes its own object and does not carry one over.
    LataKsiegi(Connection& c, int idFirmy) : c_(c), firma_(idFirmy) {}
    bool operator()(int rok)
    {
        auto it = lata_.constFind(rok);
        if (it == lata_.constEnd())
            it = lata_.insert(rok, RodzajEwidencjiWRoku(c_, firma_, rok) == 1);
        return *it;
    }

private:
    Connection& c_;
    int firma_;
    QHash<int, bool> lata_;
};

// A date as the engines hand it over (QDate; on SQLite a Julian day number
// or 'YYYY-MM-DD...'), read without the general parser: the write-off rows
// read thousands.
QDate data(const QVariant& v)
{
    if (v.isNull())
        return {};
    // A Julian day begins at noon, so a date at midnight ends in .5. 2000-01-01 arrives as
    // 2451544.5; adding 0.5 and taking the floor gives 2451545, the day number QDate uses for that
    // date. Without the half day the result would be the day before.
    if (v.typeId() == QMetaType::Double)
        return QDate::fromJulianDay(qint64(std::floor(v.toDouble() + 0.5)));
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString();
        // The two dashes decide the shape, and whatever follows the tenth character, such as a
        // time, is ignored: '2024-03-15 10:20' gives 2024, 3 and 15. Text of another shape goes on
        // to the general parser below.
        if (t.size() >= 10 && t.at(4) == u'-' && t.at(7) == u'-') {
            auto cyfry = [&t](int od, int ile) {
                int n = 0;
                for (int i = od; i < od + ile; ++i)
                    n = n * 10 + (t.at(i).unicode() - u'0');
                return n;
            };
            return QDate(cyfry(0, 4), cyfry(5, 2), cyfry(8, 2));
        }
    }
    return v.toDate();
}

// The seven columns zapisZWiersza reads, of RV_ZAPIS z. SQLite hands its
// dates over as day numbers: a text column costs the driver a conversion
// and a string per value, about a third of the read of a firm's entries.
// Rows stepped in place (zapisZWidoku) read the dates' text as it stands.
QString kolumnyZapisu(const Connection& c, bool wMiejscu = false)
{
    // The choice must match the reader of the rows: zapisZWiersza understands day numbers through
    // data(), while rows stepped in place take their dates from RowView and need the plain column.
    const bool sqlite = c.engine() == qx::db::Engine::SQLite && !wMiejscu;
    const auto dzien = [sqlite](const char* kolumna) {
        const QString k = QStringLiteral("z.") + QLatin1String(kolumna);
        return sqlite ? QStringLiteral("julianday(%1)").arg(k) : k;
    };
    // The order is a contract: zapisZWiersza, zapisZWidoku and the write-off read address these
    // columns by position, 0 to 6. An extra column has to go after the seventh, as ID_FIRMY does
    // in WczytajZapis24d.
    return QStringLiteral("z.ID, z.NR_DOKUMENTU, %1, %2, %3, z.WARTOSC, ")
               .arg(dzien("DATA_ZAPISU"), dzien("DATA_PLATNOSCI"), dzien("DATAWYKSIEGOWAN"))
           + kosztyKolumn();
}

// An entry from the first seven columns of a read (kolumnyZapisu).
Zapis24d zapisZWiersza(const qx::db::Result& r)
{
    Zapis24d z;
    z.Id = r.value(0).toInt();
    z.NrDokumentu = r.value(1).toString();
    z.DataZapisu = data(r.value(2));
    z.DataPlatnosci = data(r.value(3));
    z.ZapisanyTermin = data(r.value(4));
    z.Wartosc = Currency::fromStored(r.value(5));
    z.Koszty = Currency::fromStored(r.value(6));
    return z;
}

// The same from a row stepped in place (the write-off rows of a month),
// without its number: read only for the entries listed.
Zapis24d zapisZWidoku(const qx::db::RowView& r)
{
    Zapis24d z;
    z.Id = int(r.integer(0));
    z.DataZapisu = r.date(2);
    z.DataPlatnosci = r.date(3);
    z.ZapisanyTermin = r.date(4);
    z.Wartosc = Currency::fromRaw(r.integer(5));
    z.Koszty = Currency::fromRaw(r.integer(6));
    return z;
}

// Gives 0 when there is no such entry, which AktualizujOperacje24dZapisu takes as nothing to do.
int idFirmyZapisu(Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("SELECT ID_FIRMY FROM RV_ZAPIS WHERE ID = ?"), Params(QVariantList{idZapisu}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Fills Platnosci and Korekty with two reads for the whole firm, not two per entry, and matches
// the rows to the entries in memory. An idZapisu above 0 narrows both reads to that entry.
void dolaczPlatnosci(Connection& c, int idFirmy, int idZapisu, QList<Zapis24d>& zapisy)
{
    // Maps an entry's ID to its position in the list, so the list must not be filtered or
    // reordered until both loops are done.
    QHash<int, int> indeks;
    for (int i = 0; i < zapisy.size(); ++i)
        indeks.insert(zapisy[i].Id, i);
    if (indeks.isEmpty())
        return;
    const QString tylko = idZapisu > 0 ? QStringLiteral(" AND z.ID = :id") : QString();
    QVariantMap p{{QStringLiteral("f"), idFirmy}};
    if (idZapisu > 0)
        p.insert(QStringLiteral("id"), idZapisu);
    // There is no date limit here: payments after the caller's day come along as well, and the day
    // is applied later, when a method of Zapis24d is asked about a date. Settlements marked MP90
    // do not count as payment.
    auto r = c.exec(QStringLiteral("SELECT r.ID_ZAPISU, d.DATA, r.KWOTA FROM RV_ROZRACHUNEK r"
                                   " JOIN RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO"
                                   " JOIN RV_ZAPIS z ON z.ID = r.ID_ZAPISU"
                                   " WHERE z.ID_FIRMY = :f AND COALESCE(r.MP90, 0) = 0")
                        + tylko,
                    Params(p));
    for (; !r.eof(); r.next()) {
        // The read covers the firm's entries outside the scope too, such as income or excluded
        // ones. They are not in the index and are passed over.
        auto it = indeks.constFind(r.value(0).toInt());
        if (it != indeks.constEnd())
            zapisy[*it].Platnosci << Platnosc24d{r.value(1).toDate(), Currency::fromStored(r.value(2))};
    }
    // Counts items of booked internal documents whose source type is 10 or 11. The order by date
    // and document ID carries over to Korekty and from there to the document rows in
    // wierszeZapisu.
    auto k = c.exec(QStringLiteral("SELECT p.ID_ZAPISU, dw.DATA, zr.TYP, p.KWOTA, dw.ID, dw.NUMER"
                                   " FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p"
                                   " JOIN RV_DOWOD_WEWNETRZNY dw ON dw.ID = p.ID_DOWODU_WEWNETRZNEGO"
                                   " JOIN RV_ZRODLO_DW zr ON zr.ID = dw.ID_ZRODLA"
                                   " JOIN RV_ZAPIS z ON z.ID = p.ID_ZAPISU"
                                   " WHERE z.ID_FIRMY = :f AND dw.ZAKSIEGOWANY = 1 AND zr.TYP IN (10, 11)")
                        + tylko + QStringLiteral(" ORDER BY dw.DATA, dw.ID"),
                    Params(p));
    for (; !k.eof(); k.next()) {
        auto it = indeks.constFind(k.value(0).toInt());
        if (it == indeks.constEnd())
            continue;
        const Currency a = Currency::fromStored(k.value(3));
        // Amounts of type 11 are stored without the sign and are turned here: 50 becomes -50,
        // while 50 of type 10 stays 50. PozycjeDoWyksiegowania24d applies the same rule in SQL,
        // and the two must agree.
        zapisy[*it].Korekty << Korekta24d{k.value(1).toDate(), k.value(2).toInt() == 11 ? -a : a,
                                          k.value(4).toInt(), k.value(5).toString()};
    }
}

// The last day of the month before the given day: 2024-03-15 goes to 2024-03-01 and one day back
// to 2024-02-29. The day of the month passed in does not matter.
QDate poprzedniKoniec(const QDate& dzien)
{
    return QDate(dzien.year(), dzien.month(), 1).addDays(-1);
}

// One row of RV_24D before it is written. The rows are built by position in braces, so a change in
// the order of the fields has to be followed in wierszeZapisu.
struct Wiersz24d {
    int IdFirmy;
    int IdZapisu;
    int Typ;
    QString Opis;
    QString Numer;
    QDate Data;
    Currency Korekta;
};

// Builds an entry's rows in two groups: one for each month in which its write-off or its booked
// corrections changed, then one for each internal document.
QList<Wiersz24d> wierszeZapisu(int idFirmy, const Zapis24d& z)
{
    QList<Wiersz24d> wiersze;
    for (const QDate& m : z.MiesiaceZmian()) {
        const QDate przed = poprzedniKoniec(m);
        const Currency c = z.Wyksiegowanie(m);
        const Currency cPrzed = z.Wyksiegowanie(przed);
        const Currency b = z.Zaksiegowane(m);
        // A month that changed neither the write-off due nor the booked sum gets no row.
        if (c == cPrzed && b == z.Zaksiegowane(przed))
            continue;
        // Write-offs are negative, so a falling value means taking out of costs. From 0 to -100
        // with nothing booked gives a write-off row of -100. If a document of -100 is booked a
        // month later, the value stays at -100 and the booked sum moves, so the third text is used
        // and the amount is -100 - (-100) = 0.
        const QString opis = c < cPrzed   ? QStringLiteral("Wyksięgowanie z kosztów")
                             : c > cPrzed ? QStringLiteral("Zaksięgowanie w koszty")
                                          : QStringLiteral("Korekta art 24d PDOF");
        wiersze << Wiersz24d{idFirmy, z.Id, TypOperacji, opis, z.NrDokumentu, m, c - b};
    }
    // Position of each document's row in wiersze, so that several items of one document for this
    // entry add up in one row. With two month rows already there, the first document lands at
    // position 2, and its next item is added there.
    QHash<int, int> dokumenty;
    for (const Korekta24d& k : z.Korekty) {
        auto it = dokumenty.constFind(k.IdDowodu);
        if (it != dokumenty.constEnd()) {
            wiersze[*it].Korekta += k.Kwota;
            continue;
        }
        // The position has to be taken before the row is appended, while the size still equals the
        // index the row will get.
        dokumenty.insert(k.IdDowodu, wiersze.size());
        wiersze << Wiersz24d{idFirmy, z.Id, TypKorekty, QStringLiteral("Dowód wewnętrzny art 24d PDOF"), k.Numer,
                             k.Data, k.Kwota};
    }
    return wiersze;
}

void zapiszWiersze(Connection& c, const QList<Wiersz24d>& wiersze)
{
    // A full batch binds 100 rows of 8 values, 800 in all, which stays below 999, the default
    // limit on bound values in older SQLite builds. A new column raises that product. 250 rows go
    // in as 100, 100 and 50, and an empty list runs no statement.
    constexpr int Paczka = 100;
    // Taken once, so that all rows of one rewrite carry the same time.
    const QDateTime teraz = QDateTime::currentDateTime();
    for (qsizetype od = 0; od < wiersze.size(); od += Paczka) {
        const qsizetype ile = std::min<qsizetype>(Paczka, wiersze.size() - od);
        QStringList wartosci;
        QVariantList p;
        for (qsizetype i = od; i < od + ile; ++i) {
            const Wiersz24d& w = wiersze[i];
            wartosci << QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
            p << w.IdFirmy << w.IdZapisu << w.Typ << w.Opis << w.Numer << w.Data << qlonglong(w.Korekta.raw())
              << teraz;
        }
        c.exec(QStringLiteral("INSERT INTO RV_24D (ID_FIRMY, ID_ZAPISU, TYP, OPISTYPU, NR_DOKUMENTU, DATA, "
                              "KOREKTABIEZACA, DATAWYKONANIA) VALUES ")
                   + wartosci.join(QStringLiteral(", ")),
               Params(p));
    }
}

// Stores the term worked out from the entry's dates and two unpaid cost amounts: the one at that
// term and the one at 9999-12-31, a day that leaves no recorded payment out.
void zapiszKolumny(Connection& c, const Zapis24d& z)
{
    const QDate termin = z.TerminZDat();
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET KWOTADOWYKSIEGOWAN = ?, DATAWYKSIEGOWAN = ?, "
                          "POZOSTALODOWYKSIEGOWAN = ? WHERE ID = ?"),
           Params(QVariantList{qlonglong(z.NiezaplaconyKoszt(termin).raw()), termin,
                               qlonglong(z.NiezaplaconyKoszt(QDate(9999, 12, 31)).raw()), z.Id}));
}

// Limits an update to entries that have something to clear, so rows already empty are not written
// again. It names the columns without an alias and begins with AND, so it fits after a WHERE on
// RV_ZAPIS itself.
const QString kZeStanem = QStringLiteral(" AND (KWOTADOWYKSIEGOWAN IS NOT NULL OR DATAWYKSIEGOWAN IS NOT NULL "
                                         "OR POZOSTALODOWYKSIEGOWAN IS NOT NULL)");
// Ends with the firm's placeholder, so the firm must be the first bound value and any further
// condition is appended after it.
const QString kBezStanu = QStringLiteral("UPDATE RV_ZAPIS SET KWOTADOWYKSIEGOWAN = NULL, DATAWYKSIEGOWAN = NULL, "
                                         "POZOSTALODOWYKSIEGOWAN = NULL WHERE ID_FIRMY = ?");

// The firm's entries that hold a stored state. Read before the rewrite's
// transaction: that read scans the whole book, and on SQLite the write lock
// the transaction takes would keep every other writer (the window's saves)
// waiting for as long. Only the rewrite ever gives an entry a state, and
// then only in the range it reads under the lock, which it rewrites anyway.
QList<qlonglong> zapisyZeStanem(Connection& c, int idFirmy)
{
    QList<qlonglong> id;
    for (auto r = c.exec(QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID_FIRMY = ?") + kZeStanem,
                         Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        id << r.value(0).toLongLong();
    return id;
}

void usunStan(Connection& c, int idFirmy, const QList<qlonglong>& id)
{
    // A batch binds up to 501 values: the firm and 500 entry IDs.
    constexpr int Paczka = 500;
    for (qsizetype od = 0; od < id.size(); od += Paczka) {
        const qsizetype ile = std::min<qsizetype>(Paczka, id.size() - od);
        QVariantList p{idFirmy};
        for (qsizetype i = od; i < od + ile; ++i)
            p << id[i];
        QStringList znaki(ile, QStringLiteral("?"));
        // The IDs may have been read before the write lock, so the firm and the stored state are
        // tested again here. An entry cleared in the meantime is left alone.
        c.exec(kBezStanu + QStringLiteral(" AND ID IN (") + znaki.join(u',') + u')' + kZeStanem, Params(p));
    }
}

// Rewrites the columns and rows of the firm, or of the one entry. The
// entries with a state come in `zeStanem` when they were read before the
// transaction (zapisyZeStanem); otherwise the update finds them.
void aktualizuj(Connection& c, int idFirmy, int idZapisu, const std::optional<QList<qlonglong>>& zeStanem = {})
{
    // The firm-wide caller already holds a transaction at this point, so this one may be nested.
    // For a single entry it is the outer one.
    qx::db::Transaction t(c);
    // The stored dates are what this rewrites: read the entries by their own.
    QList<Zapis24d> zapisy = WczytajZapisy24d(c, idFirmy, QDate(9999, 12, 31), idZapisu);
    for (Zapis24d& z : zapisy)
        z.ZapisanyTermin = {};
    const QString tylko = idZapisu > 0 ? QStringLiteral(" AND ID_ZAPISU = :id") : QString();
    QVariantMap p{{QStringLiteral("f"), idFirmy}};
    if (idZapisu > 0)
        p.insert(QStringLiteral("id"), idZapisu);
    // Deletes by firm and type, not by the entries just read, so rows of an entry that has since
    // left the scope go too. Rows of other types stay.
    c.exec(QStringLiteral("DELETE FROM RV_24D WHERE ID_FIRMY = :f AND TYP IN (1001, 23)") + tylko, Params(p));
    // The clearing has to come before the loop below, which fills the columns again for the
    // entries in scope. Those that dropped out of it keep NULL.
    if (zeStanem)
        usunStan(c, idFirmy, *zeStanem);
    else
        c.exec(kBezStanu + (idZapisu > 0 ? QStringLiteral(" AND ID = ?") : QString()) + kZeStanem,
               Params(idZapisu > 0 ? QVariantList{idFirmy, idZapisu} : QVariantList{idFirmy}));
    // The columns take one update per entry, while the rows of all entries are gathered first so
    // that they go in as full batches.
    QList<Wiersz24d> wiersze;
    for (const Zapis24d& z : zapisy) {
        zapiszKolumny(c, z);
        wiersze << wierszeZapisu(idFirmy, z);
    }
    zapiszWiersze(c, wiersze);
}

} // namespace

// Reads the month from which the firm's entries are checked, stored as year and month without a
// separator. '201505' gives 2015-05-01, '2015' has no month and gives 2015-01-01, and '201013'
// falls back to January and is then raised to 2013-01-01. A missing row or an unreadable year
// gives 2013-01-01.
QDate PoczatekKontroli24d(Connection& c, int idFirmy)
{
    const QDate najwczesniej(2013, 1, 1);
    auto r = c.exec(QStringLiteral("SELECT Wartosc FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'Miesiac24dPDOF'"
                                   " AND UdzialowiecProgramFirma = 1 AND IDFirmyUdzialowca = ? AND IDUzytkownika = 0"),
                    Params(QVariantList{idFirmy}));
    if (r.eof())
        return najwczesniej;
    const QString tekst = r.value(0).toString().trimmed();
    bool ok = false;
    const int rok = tekst.left(4).toInt(&ok);
    if (!ok || rok < 1)
        return najwczesniej;
    // Any year from 2100 on becomes this one date, which the reads of entries test for and answer
    // with an empty list. The value here and in those tests must stay the same.
    if (rok >= 2100)
        return QDate(2100, 1, 1);
    int miesiac = tekst.mid(4, 2).toInt(&ok);
    if (!ok || miesiac < 1 || miesiac > 12)
        miesiac = 1;
    return std::max(najwczesniej, QDate(rok, miesiac, 1));
}

// Reads the entries in scope dated from the start of the control to doDnia, with their payments
// and corrections attached. doDnia limits the entries' own dates, not those of the payments and
// corrections. An idZapisu of 0 means the whole firm.
QList<Zapis24d> WczytajZapisy24d(Connection& c, int idFirmy, const QDate& doDnia, int idZapisu)
{
    QList<Zapis24d> zapisy;
    const QDate od = PoczatekKontroli24d(c, idFirmy);
    if (od >= QDate(2100, 1, 1) || doDnia < od)
        return zapisy;
    QVariantMap p{{QStringLiteral("f"), idFirmy}, {QStringLiteral("od"), od}, {QStringLiteral("do"), doDnia}};
    QString sql = QStringLiteral("SELECT ") + kolumnyZapisu(c) + QStringLiteral(" FROM RV_ZAPIS z WHERE ")
                  + warunekZakresu()
                  + QStringLiteral(" AND z.DATA_ZAPISU <= :do");
    if (idZapisu > 0) {
        sql += QStringLiteral(" AND z.ID = :id");
        p.insert(QStringLiteral("id"), idZapisu);
    }
    sql += QStringLiteral(" ORDER BY z.DATA_ZAPISU, z.ID");
    LataKsiegi ksiega(c, idFirmy);
    {
        // The inner block lets the result go before the year checks and the payment reads use the
        // same connection.
        auto r = c.exec(sql, Params(p));
        for (; !r.eof(); r.next())
            zapisy << zapisZWiersza(r);
    }
    // Must come before dolaczPlatnosci, which remembers the entries by their position in this
    // list.
    zapisy.removeIf([&](const Zapis24d& z) { return !ksiega(z.DataZapisu.year()); });
    dolaczPlatnosci(c, idFirmy, idZapisu, zapisy);
    return zapisy;
}

// Reads one entry by ID without the scope's conditions and without payments or corrections, so its
// lists are empty. For an unknown ID it returns a default entry and leaves *idFirmy as it was; the
// pointer itself may be null.
Zapis24d WczytajZapis24d(Connection& c, int idZapisu, int* idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT ") + kolumnyZapisu(c) + QStringLiteral(", z.ID_FIRMY FROM RV_ZAPIS z WHERE z.ID = ?"),
                    Params(QVariantList{idZapisu}));
    if (r.eof())
        return {};
    // Column 7 follows the seven shared ones, 0 to 6.
    if (idFirmy)
        *idFirmy = r.value(7).toInt();
    return zapisZWiersza(r);
}

QList<Pozycja24d> PozycjeDoWyksiegowania24d(Connection& c, int idFirmy, const QDate& dzien)
{
    QList<Pozycja24d> pozycje;
    const QDate od = PoczatekKontroli24d(c, idFirmy);
    if (od >= QDate(2100, 1, 1) || dzien < od)
        return pozycje;
    const QVariantMap p{{QStringLiteral("f"), idFirmy}, {QStringLiteral("od"), od}, {QStringLiteral("do"), dzien}};
    // Three reads the indexes serve, joined here: what the firm's documents
    // paid by the day per entry, the booked corrections by the day per
    // entry, and the entries that may have a write-off by the day.
    // Thousands of rows of numbers: stepped in place, not a QVariant each.
    QHash<int, Currency> zaplacono;
    c.forEachRow(QStringLiteral("SELECT r.ID_ZAPISU, SUM(r.KWOTA) FROM RV_ROZRACHUNEK r"
                                " JOIN RV_DOKUMENT_FINANSOWY d ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO"
                                " WHERE d.ID_FIRMY = :f AND d.DATA <= :do AND COALESCE(r.MP90, 0) = 0"
                                " GROUP BY r.ID_ZAPISU"),
                 Params(QVariantMap{{QStringLiteral("f"), idFirmy}, {QStringLiteral("do"), dzien}}),
                 [&](const qx::db::RowView& r) { zaplacono.insert(int(r.integer(0)), Currency::fromRaw(r.integer(1))); });
    QHash<int, Currency> zaksiegowane;
    // The sign is set inside the sum, so a type 10 item of 100 and a type 11 item of 30 give 70
    // for the entry.
    c.forEachRow(QStringLiteral("SELECT p.ID_ZAPISU, SUM(CASE WHEN zr.TYP = 11 THEN -p.KWOTA ELSE p.KWOTA END)"
                                " FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p JOIN RV_DOWOD_WEWNETRZNY dw ON dw.ID = p.ID_DOWODU_WEWNETRZNEGO"
                                " JOIN RV_ZRODLO_DW zr ON zr.ID = dw.ID_ZRODLA"
                                " WHERE dw.ID_FIRMY = :f AND dw.ZAKSIEGOWANY = 1 AND zr.TYP IN (10, 11)"
                                " AND dw.DATA <= :do GROUP BY p.ID_ZAPISU"),
                 Params(QVariantMap{{QStringLiteral("f"), idFirmy}, {QStringLiteral("do"), dzien}}),
                 [&](const qx::db::RowView& r) { zaksiegowane.insert(int(r.integer(0)), Currency::fromRaw(r.integer(1))); });
    LataKsiegi ksiega(c, idFirmy);
    c.forEachRow(QStringLiteral("SELECT ") + kolumnyZapisu(c, true) + QStringLiteral(" FROM RV_ZAPIS z WHERE ")
                     + warunekZakresu()
                     + QStringLiteral(" AND z.DATA_ZAPISU <= :do ORDER BY z.DATA_ZAPISU, z.ID"),
                 Params(p), [&](const qx::db::RowView& r) {
                     const int id = int(r.integer(0));
                     // An entry with no booked correction, or no payment below, is missing from
                     // its hash, and value() then gives a zero Currency.
                     const Currency b = zaksiegowane.value(id);
                     const Currency wz = Currency::fromRaw(r.integer(5));
                     const Currency zaplata = zaplacono.value(id);
                     // Paid in full and never corrected: nothing to look at.
                     if (zaplata >= wz && b == Currency())
                         return;
                     const Zapis24d z = zapisZWidoku(r);
                     // What is due by the day less what is already booked. Due -100 with -60
                     // booked leaves -40 to write off; due 0 with -100 booked leaves 100 to bring
                     // back into costs. This entry has no payment list, so the paid sum is passed
                     // in.
                     const Currency k = z.Wyksiegowanie(dzien, zaplata) - b;
                     // The amount is tested first, so the year of the book is looked up just for
                     // entries that would be listed, and the document number is read for those
                     // alone.
                     if (k != Currency() && ksiega(z.DataZapisu.year()))
                         pozycje << Pozycja24d{id, r.text(1), k};
                 });
    return pozycje;
}

// Counts entries with an amount still to be booked on the day. One that also had an amount open at
// the end of the previous month is overdue, otherwise current: for 2024-03-31 the second test is
// made at 2024-02-29. An entry is counted once, and one open in February but settled by the day is
// not counted.
Liczniki24d LicznikiDoWyksiegowania24d(Connection& c, int idFirmy, const QDate& dzien)
{
    Liczniki24d l;
    const QDate przed = poprzedniKoniec(dzien);
    for (const Zapis24d& z : WczytajZapisy24d(c, idFirmy, dzien)) {
        if (z.KorektaBiezaca(dzien) == Currency())
            continue;
        if (z.KorektaBiezaca(przed) != Currency())
            ++l.Przeterminowane;
        else
            ++l.Biezace;
    }
    return l;
}

// Finds the earliest month end, before the month of the given day, at which some entry had an
// amount still to be booked. An invalid date means there is none.
QDate MiesiacZaleglych24d(Connection& c, int idFirmy, const QDate& dzien)
{
    const QDate granica = poprzedniKoniec(dzien);
    const QDate start = KoniecMiesiaca24d(PoczatekKontroli24d(c, idFirmy));
    QDate najwczesniej;
    for (const Zapis24d& z : WczytajZapisy24d(c, idFirmy, granica)) {
        for (const QDate& m : z.MiesiaceZmian()) {
            // Leaving the loop relies on MiesiaceZmian giving its months in ascending order: past
            // the limit, or at or after the month already found, no later month of this entry can
            // improve the result.
            if (m > granica || (najwczesniej.isValid() && m >= najwczesniej))
                break;
            // Before the start the value stands until the start's month.
            const QDate miesiac = std::max(m, start);
            if (miesiac <= granica && z.KorektaBiezaca(miesiac) != Currency()) {
                najwczesniej = miesiac;
                break;
            }
        }
    }
    return najwczesniej;
}

// Sums income (columns 7 and 8) and costs (10 to 16) over all six slots, straight from the entries
// and without the art. 24d scope or its corrections. An entry with 1000 in column 7 and 200 in
// column 13 adds to both sums. One whose first slot has no column is left out whole, even if other
// slots are filled.
Pit5Okresu ObliczPIT5Okresu(Connection& c, int idFirmy, const QDate& od, const QDate& doDnia)
{
    QStringList przychody;
    QStringList koszty;
    for (int k = 1; k <= 6; ++k) {
        // The first slot's column has no number in its name, while its amount does: KOLUMNA goes
        // with WARTOSC_KOLUMNY1.
        const QString kolumna = k == 1 ? QStringLiteral("KOLUMNA") : QStringLiteral("KOLUMNA%1").arg(k);
        const QString wartosc = QStringLiteral("COALESCE(WARTOSC_KOLUMNY%1, 0)").arg(k);
        przychody << QStringLiteral("CASE WHEN %1 IN (7, 8) THEN %2 ELSE 0 END").arg(kolumna, wartosc);
        koszty << QStringLiteral("CASE WHEN %1 BETWEEN 10 AND 16 THEN %2 ELSE 0 END").arg(kolumna, wartosc);
    }
    auto r = c.exec(QStringLiteral("SELECT COALESCE(SUM(") + przychody.join(QStringLiteral(" + "))
                        + QStringLiteral("), 0), COALESCE(SUM(") + koszty.join(QStringLiteral(" + "))
                        + QStringLiteral("), 0) FROM RV_ZAPIS WHERE ID_FIRMY = ? AND DATA_ZAPISU >= ? "
                                         "AND DATA_ZAPISU <= ? AND COALESCE(KOLUMNA, 0) > 0"),
                    Params(QVariantList{idFirmy, od, doDnia}));
    Pit5Okresu p;
    if (!r.eof()) {
        p.Przychody = Currency::fromStored(r.value(0));
        p.Koszty = Currency::fromStored(r.value(1));
    }
    return p;
}

// The firm is read from the entry itself, so a call for an entry that is already deleted changes
// nothing. Unlike the firm-wide rewrite, it does not touch the rows of the assets.
void AktualizujOperacje24dZapisu(Connection& c, int idZapisu)
{
    const int firma = idFirmyZapisu(c, idZapisu);
    if (firma == 0)
        return;
    aktualizuj(c, firma, idZapisu);
}

void AktualizujOperacje24dFirmy(Connection& c, int idFirmy)
{
    // PostgreSQL locks rows, not the database: there the update finds them.
    std::optional<QList<qlonglong>> zeStanem;
    // Reading ahead makes sense when no transaction is open yet; inside one, the lock may already
    // be held and nothing would be gained.
    if (!c.inTransaction() && c.engine() == qx::db::Engine::SQLite)
        zeStanem = zapisyZeStanem(c, idFirmy);
    // Holds the rewrite and the update of the assets' rows together in one transaction.
    qx::db::Transaction t(c);
    aktualizuj(c, idFirmy, 0, zeStanem);
    AktualizujWierszeSrodkow24d(c, idFirmy);
}

// The read and the reaction to it are separate, so a caller can run this statement itself and hand
// the result to PoOdczycieAutomatu24d. PoZmianieZapisu24d does both in one call.
qx::db::Statement OdczytAutomatu24d(int idZapisu)
{
    return {QStringLiteral("SELECT f.RV_AUTO24D FROM RV_ZAPIS z JOIN FIRMA f ON f.ID_FIRMY = z.ID_FIRMY WHERE z.ID = ?"),
            Params(QVariantList{idZapisu})};
}

void PoOdczycieAutomatu24d(Connection& c, int idZapisu, const qx::db::Result& odczyt)
{
    // No row, NULL or a value other than 1 leaves the entry's state as it is.
    if (!odczyt.eof() && odczyt.value(0).toInt() == 1)
        AktualizujOperacje24dZapisu(c, idZapisu);
}

void PoZmianieZapisu24d(Connection& c, int idZapisu)
{
    const qx::db::Statement s = OdczytAutomatu24d(idZapisu);
    PoOdczycieAutomatu24d(c, idZapisu, c.exec(s.sql, s.params));
}

// The arguments are the firm, the day and the mode, and the mode decides the columns of the
// result. A missing mode reads as 0 and gives the counts; an unknown one throws, as does an
// invalid day.
qx::db::Result RV_CzySaZapisyDoWyksiegowania(Connection& c, const QVariantList& args)
{
    const int firma = args.value(0).toInt();
    const QDate dzien = DataArgumentu(args.value(1));
    const int tryb = args.value(2).toInt();
    if (!dzien.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_CzySaZapisyDoWyksiegowania: nieprawidłowa data."));
    switch (tryb) {
    case 0: {
        const Liczniki24d l = LicznikiDoWyksiegowania24d(c, firma, dzien);
        return qx::db::Result::fromRows({QStringLiteral("Biezace"), QStringLiteral("Przeterminowane")},
                                        {{l.Biezace, l.Przeterminowane}});
    }
    case 1: {
        // When nothing is overdue the row is still returned, with NULL as the month.
        const QDate m = MiesiacZaleglych24d(c, firma, dzien);
        return qx::db::Result::fromRows({QStringLiteral("MIESIAC")}, {{m.isValid() ? QVariant(m) : QVariant()}});
    }
    case 2:
    // Mode 6 differs from 2 in stopping after the first position, the oldest by entry date. That
    // tells whether there is anything to book, though the full list is still worked out first.
    case 6: {
        std::vector<QVariantList> wiersze;
        for (const Pozycja24d& p : PozycjeDoWyksiegowania24d(c, firma, dzien)) {
            wiersze.push_back({p.IdZapisu, p.NrDokumentu, qlonglong(p.KorektaBiezaca.raw())});
            if (tryb == 6)
                break;
        }
        return qx::db::Result::fromRows(
            {QStringLiteral("ID_ZAPISU"), QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KorektaBiezaca")},
            std::move(wiersze));
    }
    case 3: {
        // The amounts keep their signs and offset each other: -100 to write off and 30 to bring
        // back give -70. A sum of 0 therefore does not prove that the list is empty.
        Currency suma;
        for (const Pozycja24d& p : PozycjeDoWyksiegowania24d(c, firma, dzien))
            suma += p.KorektaBiezaca;
        return qx::db::Result::fromRows({QStringLiteral("DO_WYKSIEGOWANIA")}, {{qlonglong(suma.raw())}});
    }
    default:
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_CzySaZapisyDoWyksiegowania: nieznany tryb %1.").arg(tryb));
    }
}

qx::db::Result RV_PIT5Oblicz(Connection& c, const QVariantList& args)
{
    const QDate od = DataArgumentu(args.value(1));
    const QDate doDnia = DataArgumentu(args.value(2));
    if (!od.isValid() || !doDnia.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax, QStringLiteral("Procedura RV_PIT5Oblicz: nieprawidłowa data."));
    const Pit5Okresu p = ObliczPIT5Okresu(c, args.value(0).toInt(), od, doDnia);
    return qx::db::Result::fromRows({QStringLiteral("PRZYCHODY"), QStringLiteral("KOSZTY")},
                                    {{qlonglong(p.Przychody.raw()), qlonglong(p.Koszty.raw())}});
}

qx::db::Result RV_RozlozNaWyksZaks(Connection& c, const QVariantList& args)
{
    const QDate dzien = DataArgumentu(args.value(1));
    if (!dzien.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura RV_RozlozNaWyksZaks: nieprawidłowa data."));
    // The limit comes in whole grosze.
    const Currency limit = Currency::fromGrosze(args.value(2).toLongLong());
    // Splits the same positions that modes 2 and 3 of RV_CzySaZapisyDoWyksiegowania use, within
    // the limit. The result puts both parts in one list, with STRONA 1 for costs and 2 for income.
    const Rozklad24d r = RozlozNaWyksZaks(PozycjeDoWyksiegowania24d(c, args.value(0).toInt(), dzien), limit);
    std::vector<QVariantList> wiersze;
    for (const Pozycja24d& p : r.Koszty)
        wiersze.push_back({1, p.IdZapisu, p.NrDokumentu, qlonglong(p.KorektaBiezaca.raw())});
    for (const Pozycja24d& p : r.Przychody)
        wiersze.push_back({2, p.IdZapisu, p.NrDokumentu, qlonglong(p.KorektaBiezaca.raw())});
    return qx::db::Result::fromRows({QStringLiteral("STRONA"), QStringLiteral("ID_ZAPISU"),
                                     QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KorektaBiezaca")},
                                    std::move(wiersze));
}

// Lists the internal document items that refer to the entry, booked or not and whatever their
// source type. The text in OPIS depends on the booking: for a booked document the entry has to be
// corrected as well.
qx::db::Result RV_ListaObiektowDoSkorygowania24dPDOF(Connection& c, const QVariantList& args)
{
    auto r = c.exec(QStringLiteral("SELECT dw.NUMER, dw.DATA, p.TEKST, p.KWOTA, dw.ZAKSIEGOWANY"
                                   " FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO p JOIN RV_DOWOD_WEWNETRZNY dw"
                                   " ON dw.ID = p.ID_DOWODU_WEWNETRZNEGO WHERE p.ID_ZAPISU = ? ORDER BY dw.DATA, dw.ID, p.ID"),
                    Params(QVariantList{args.value(0).toInt()}));
    std::vector<QVariantList> wiersze;
    for (; !r.eof(); r.next()) {
        const bool zaksiegowany = r.value(4).toInt() != 0;
        // The amount goes out here as a double in currency units, unlike the raw integers of the
        // other procedures.
        wiersze.push_back({r.value(0).toString().trimmed(), r.value(1).toDate(), r.value(2).toString(),
                           Currency::fromStored(r.value(3)).toDouble(),
                           zaksiegowany ? QStringLiteral("Usunięcie pozycji z dowodu i korekta zapisu")
                                        : QStringLiteral("Usunięcie pozycji z dowodu")});
    }
    return qx::db::Result::fromRows({QStringLiteral("Dowód"), QStringLiteral("Data"), QStringLiteral("Pozycja"),
                                     QStringLiteral("Kwota"), QStringLiteral("OPIS")},
                                    std::move(wiersze));
}

// Rewrites the whole firm's state and returns an empty result, with no columns or rows to read.
qx::db::Result RV_24D_PREPARE_ForFirma(Connection& c, const QVariantList& args)
{
    AktualizujOperacje24dFirmy(c, args.value(0).toInt());
    return {};
}

} // namespace qx::book
