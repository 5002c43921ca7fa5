// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/list/operations.h"
#include "core/common/exact_sum.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"

namespace qx::vat {

namespace {

using qx::db::Params;

// One statement serves this many ids.
constexpr int kPaczkaIdentyfikatorowOperacji = 500;

// The read-only way to the services for the functions below; a slot can be set only through the
// non-const UslugiKsiegiRejestru.
const TUslugiKsiegiRejestru& uslugiOperacji()
{
    return UslugiKsiegiRejestru();
}

// Ends the operation with a message when its service slot is empty. As it never returns, the
// callers can use the slot right after their check without an else.
[[noreturn]] void niedostepneOperacji()
{
    throw EMessOut(NiedostepnaFunkcja);
}

// The placeholders of an IN list: 3 gives "?,?,?". For 0 the result is empty and "in ()" would
// follow, but the batch loop below never passes an empty batch.
QString miejscaOperacji(qsizetype n)
{
    QStringList m;
    m.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(u',');
}

} // namespace

// The one set of services of the whole program, created at the first call. The reference lets a
// caller fill a slot for everyone; only the creation is guarded between threads, not later writes
// to the slots.
TUslugiKsiegiRejestru& UslugiKsiegiRejestru()
{
    static TUslugiKsiegiRejestru u;
    return u;
}

QString KomunikatZablokowanychOkresow()
{
    return QStringLiteral("Nie można usuwać zapisów z zablokowanych okresów.");
}

QString KomunikatZapisowSrodkaTrwalego()
{
    return QStringLiteral("Nie można usuwać zapisów, które powiązane są z operacjami przyjęcia lub modernizacji "
                          "środka trwałego lub też z wydatkami na środek trwały.");
}

QString KomunikatDokumentuNadrzednego()
{
    return QStringLiteral("Wśród wybranych do usunięcia dokumentów są takie, które posiadają dokument nadrzędny "
                          "(należą do faktury o wielu pozycjach VAT).\r\nTakie zapisy można usuwać tylko z poziomu "
                          "zapisu nadrzędnego w księdze.");
}

// Counts the entries that touch a locked month of the firm. A lock is matched by the first day of
// its month, so an entry booked on 2024-02-10 meets a lock dated 2024-02-01. An entry with several
// locked dates counts once, but an id repeated in two batches counts in both;
// OdmowaUsunieciaZapisow asks only whether the count is above 0.
int ZapisyWZablokowanychOkresach(qx::db::Connection& c, int idFirmy, const QList<int>& ids)
{
    // Each use of this fragment brings its own placeholder for the firm, and the statement uses it
    // four times.
    const QString zablokowane =
        QStringLiteral(" in (select Data from RV_BLOKOWANIE_OKRESOW where IDFirmy = ? and CzyFirma = 1)");
    int ile = 0;
    // 1200 ids run as batches of 500, 500 and 200, which bounds the length of the statement and
    // the number of its parameters.
    for (qsizetype od = 0; od < ids.size(); od += kPaczkaIdentyfikatorowOperacji) {
        const QList<int> paczka = ids.mid(od, kPaczkaIdentyfikatorowOperacji);
        QVariantList p;
        for (int id : paczka)
            p << id;
        // The parameters bind by position: the ids come first, as in the text, then one firm id
        // for each of the four date checks. Another date check needs another value here.
        for (int i = 0; i < 4; ++i)
            p << idFirmy;
        // AND binds tighter than OR, so this reads: booking month locked, or the entry has VAT and
        // (sale by tax point, or purchase by deduction month, or purchase by receipt month). A
        // NULL date matches no lock, and a NULL BEZ_VAT counts as an entry with VAT.
        const QString sql =
            QStringLiteral("select count(*) from RV_ZAPIS where ID in (") + miejscaOperacji(paczka.size())
            + QStringLiteral(") and (RV_BeginOfMonth(DATA_ZAPISU)") + zablokowane
            + QStringLiteral(" or COALESCE(BEZ_VAT, 0) = 0 and (KIERUNEK = 1 and RV_BeginOfMonth(DATA_NALICZENIA_VAT)")
            + zablokowane + QStringLiteral(" or KIERUNEK = 2 and RV_BeginOfMonth(MIESIAC_ODLICZENIA_VAT)") + zablokowane
            + QStringLiteral(" or KIERUNEK = 2 and RV_BeginOfMonth(DATA_ODBIORU_FAKTURY)") + zablokowane
            + QStringLiteral("))");
        auto r = c.exec(sql, Params(p));
        if (!r.eof())
            ile += r.value(0).toInt();
    }
    return ile;
}

// Answers the text of the first refusal that applies, or an empty string when the delete may go
// on. It only reads; the delete is left to the caller.
QString OdmowaUsunieciaZapisow(qx::db::Connection& c, int idFirmy, const QList<int>& ids)
{
    if (ids.isEmpty())
        return {};
    if (ZapisyWZablokowanychOkresach(c, idFirmy, ids) > 0)
        return KomunikatZablokowanychOkresow();
    // The slot is checked after the lock query, so a locked month is refused even without the
    // service. Past that point an empty slot throws, because an empty answer would let linked
    // entries be deleted unchecked.
    if (!uslugiOperacji().SprawdzZaleznosciZapisow)
        niedostepneOperacji();
    if (uslugiOperacji().SprawdzZaleznosciZapisow(c, ZaleznoscSrodekTrwaly, ids) != 0)
        return KomunikatZapisowSrodkaTrwalego();
    if (uslugiOperacji().SprawdzZaleznosciZapisow(c, ZaleznoscDokumentNadrzedny, ids) != 0)
        return KomunikatDokumentuNadrzednego();
    return {};
}

// Looks for an operation of kind 1 or 2 first and for an expense only when there is none; among
// several the lowest ID wins. An entry whose only operation is of kind 3 but which has expense 90
// on asset 73 gives 102, 90, 73.
std::optional<TPowiazanieSrodka> PowiazanieZeSrodkiemTrwalym(qx::db::Connection& c, int idZapisu)
{
    {
        // The braces end the life of this result before the second query runs on the same
        // connection.
        auto r = c.exec(QStringLiteral("select ID, RODZAJ, ID_SRODKA from RV_ST_OPERACJA where RODZAJ in (1, 2) "
                                       "and ID_ZAPISU = ? order by ID"),
                        Params(QVariantList{idZapisu}));
        // The query returns the ID before the kind while the result takes the kind first, hence
        // value 1 before value 0.
        if (!r.eof() && r.value(0).toInt() != 0 && r.value(1).toInt() != 0)
            return TPowiazanieSrodka{r.value(1).toInt(), r.value(0).toInt(), r.value(2).toInt()};
    }
    auto r = c.exec(QStringLiteral("select ID, ID_SRODKA from RV_ST_WYDATEK where ID_ZAPISU = ? order by ID"),
                    Params(QVariantList{idZapisu}));
    if (!r.eof() && r.value(0).toInt() != 0)
        return TPowiazanieSrodka{102, r.value(0).toInt(), r.value(1).toInt()};
    return std::nullopt;
}

int KierunekZapisu(qx::db::Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("select KIERUNEK from RV_ZAPIS where ID = ?"), Params(QVariantList{idZapisu}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// 0 stands both for a firm without a row in RV_DANE_FIRMY and for a stored 0; the caller cannot
// tell them apart.
int ZdarzenieObrotuRejestru(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("select ID_ZDARZENIA_REJESTR from RV_DANE_FIRMY where ID = ?"),
                    Params(QVariantList{idFirmy}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// Sums the net values of the register's entries that have neither a book column nor a parent. The
// comparison is with the signed ID_FIRMY, so buffered entries, which carry the negative id, stay
// out. Both end dates are included.
std::optional<Currency> SumaRecznychWpisow(qx::db::Connection& c, int idFirmy, int idRejestru, const QDate& od,
                                           const QDate& doDnia, bool wgObowiazku)
{
    // An entry issued on 27 February with its tax point on 1 March belongs to March only when
    // wgObowiazku is set.
    const QString data = wgObowiazku ? QStringLiteral("DATA_NALICZENIA_VAT") : QStringLiteral("DATA_WYSTAWIENIA_FAKTURY");
    // SumaSQL yields two result columns for one sum, which SumaZCzesci joins again below; that is
    // why values 0 and 1 are both read.
    const QString suma = SumaSQL(QStringLiteral("WARTOSC_NETTO"), c.engine() == qx::db::Engine::SQLite);
    auto r = c.exec(QStringLiteral("select ") + suma
                        + QStringLiteral(" from RV_ZAPIS where ID_REJESTRU_VAT = ? "
                                   "and COALESCE(KOLUMNA, 0) = 0 and COALESCE(IDDokumentuNadrzednego, 0) = 0 "
                                   "and ID_FIRMY = ? and ")
                        + data + QStringLiteral(" between ? and ?"),
                    Params(QVariantList{idRejestru, idFirmy, od, doDnia}));
    // An aggregate without GROUP BY returns a row even when no entry matches, so a month without
    // entries gives a zero sum and not nullopt.
    if (r.eof())
        return std::nullopt;
    return SumaZCzesci(r.value(0), r.value(1));
}

QString OpisObrotuRejestru(const QDate& miesiac)
{
    return QStringLiteral("Obrót na podst. rejestru VAT za miesiąc : ") + MiesiacRok(miesiac);
}

TWynikPrzeniesieniaRejestru PrzeniesZBuforaDoRejestru(TDataM& dm, int idFirmy, int rodzajEwidencji,
                                                      const QList<int>& ids)
{
    if (!uslugiOperacji().PrzeniesDoRejestru)
        niedostepneOperacji();
    return uslugiOperacji().PrzeniesDoRejestru(dm, idFirmy, rodzajEwidencji, ids);
}

QList<int> PrzeniesZRejestruDoBufora(TDataM& dm, int idFirmy, const QList<int>& ids)
{
    if (!uslugiOperacji().PrzeniesDoBufora)
        niedostepneOperacji();
    return uslugiOperacji().PrzeniesDoBufora(dm, idFirmy, ids);
}

// Finds the marked entries that stand in a book column, and the parents of marked entries that do.
// The argument follows "in" directly, so it must bring its own parentheses, such as "(4, 5)". It
// is pasted twice, so any placeholder in it also occurs twice.
QString ZapytanieZapisowWKsiedze(const QString& widenie)
{
    return QStringLiteral("select distinct ID from RV_ZAPIS z where KOLUMNA > 0 and (ID in ") + widenie
           + QStringLiteral(" or ID in (select IDDokumentuNadrzednego from RV_ZAPIS where ID in ") + widenie
           + QStringLiteral("))");
}

// The id goes into the text itself, so the query runs without parameters; a number written by
// QString::number needs no quoting.
QString ZapytanieKorekt89a(int idZapisu)
{
    return QStringLiteral("select ID from RV_ZAPIS z where IDVAT150 = ") + QString::number(idZapisu);
}

} // namespace qx::vat
