// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/entry_form/advances/advances.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include <QSet>
#include <QStringList>
#include <algorithm>

namespace qx::book {

using qx::db::Params;

namespace {

// Keeps the advance and final-invoice state of an entry form, and the links in RV_ZAPIS between
// advances and the final invoice that settles them. StanZaliczek is the form's side: Wczytaj fills
// it from a record, the click handlers keep the two boxes exclusive, and StatusDoZapisu derives
// the status to store. In the table, status 2 with IDFRYKONCOWEJ 0 is an open advance, and status
// 3 with an invoice's id is a linked one. DolaczZaliczki moves rows from the first state to the
// second, OdlaczZaliczke and ZwolnijZaliczki move them back, and the remaining queries follow the
// link.
const QString kZaliczka = QStringLiteral("Zaliczka");

// How long a link waits for an advance another user holds.
constexpr int CzasBlokadyZaliczki = 3;

Params idParam(int id)
{
    return Params(QVariantMap{{QStringLiteral("id"), id}});
}

// An empty result means either that the row is gone or that it has no number; callers cannot tell
// the two apart.
QString numerZapisu(qx::db::Connection& c, int id)
{
    qx::db::Result r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = :id"), idParam(id));
    return r.eof() ? QString() : r.value(0).toString();
}

// "FV/1, FV/2" of the given advances; one gone meanwhile shows its id.
QString numeryZaliczek(qx::db::Connection& c, const QList<int>& ids)
{
    QStringList numery;
    for (int id : ids) {
        const QString n = numerZapisu(c, id);
        numery << (n.isEmpty() ? QStringLiteral("(ID %1)").arg(id) : n);
    }
    return numery.join(QStringLiteral(", "));
}

} // namespace

// Assigns the amount directly instead of through ZmienKwoteZaliczki, so loading a record leaves
// its remarks alone.
void StanZaliczek::Wczytaj(int status, int idKoncowej, const QString& numerKoncowej, Currency kwota)
{
    Status = status;
    IdFakturyKoncowej = idKoncowej;
    switch (status) {
    case ZaliczkaBrak:
    case ZaliczkaFakturaKoncowa:
        Zaliczka = false;
        Koncowa = status == ZaliczkaFakturaKoncowa;
        OpisZaliczki = kZaliczka;
        ZakladkaWidoczna = Koncowa;
        KwotaDostepna = false;
        KwotaZaliczki = Currency();
        break;
    case ZaliczkaOtwarta:
    case ZaliczkaRozliczona:
        Zaliczka = true;
        Koncowa = false;
        OpisZaliczki = status == ZaliczkaOtwarta
                           ? kZaliczka
                           : QStringLiteral("Zaliczka rozliczona-dokument końcowy nr ") + numerKoncowej;
        ZakladkaWidoczna = false;
        KwotaDostepna = true;
        KwotaZaliczki = kwota;
        break;
    // Any other status keeps the flags and the amount as they were; only Status and the final
    // invoice's id have been taken over by now.
    default:
        break;
    }
}

void StanZaliczek::ZmienKwoteZaliczki(Currency kwota)
{
    // The edit's change event: only a change moves the remarks.
    if (kwota == KwotaZaliczki)
        return;
    KwotaZaliczki = kwota;
    // The remarks are replaced as a whole, not extended: a zero amount, or an entry that is not an
    // advance, empties them.
    Uwagi = KwotaZaliczki != Currency() && Zaliczka ? UwagiZaliczki(KwotaZaliczki) : QString();
}

// Zaliczka has to be set before ZmienKwoteZaliczki is called, because that method reads it to
// decide whether to write or empty the remarks.
void StanZaliczek::KliknijZaliczka(bool zaznaczona, Currency netto)
{
    Koncowa = false;
    Zaliczka = zaznaczona;
    if (zaznaczona) {
        Pobieraj = false;
        // Needed when netto equals the current amount, say both 100: ZmienKwoteZaliczki then
        // returns early and would not write the remarks. With a different netto it overwrites this
        // text.
        if (KwotaZaliczki != Currency())
            Uwagi = UwagiZaliczki(KwotaZaliczki);
        KwotaDostepna = true;
        ZakladkaWidoczna = false;
        Status = ZaliczkaOtwarta;
        ZmienKwoteZaliczki(netto);
    } else {
        Pobieraj = true;
        // Remarks without the word survive only if the amount is already zero; otherwise the
        // change to zero below empties them too.
        if (Uwagi.contains(kZaliczka))
            Uwagi.clear();
        KwotaDostepna = false;
        ZmienKwoteZaliczki(Currency());
    }
}

void StanZaliczek::KliknijKoncowa(bool zaznaczona)
{
    Koncowa = zaznaczona;
    ZakladkaWidoczna = zaznaczona;
    // Set on unticking as well, so Status alone does not tell whether the entry is a final
    // invoice; StatusDoZapisu looks at the flags first.
    Status = ZaliczkaFakturaKoncowa;
    if (zaznaczona) {
        Zaliczka = false;
        KwotaDostepna = false;
        ZmienKwoteZaliczki(Currency());
        if (Uwagi.contains(kZaliczka))
            Uwagi.clear();
    }
    Pobieraj = true;
}

// The flags decide, and Status only separates a settled advance from an open one. An advance
// loaded as settled and left alone is stored as settled again, while ticking the box anew sets
// Status to open.
int StanZaliczek::StatusDoZapisu() const
{
    if (Koncowa)
        return ZaliczkaFakturaKoncowa;
    if (!Zaliczka)
        return ZaliczkaBrak;
    return Status == ZaliczkaRozliczona ? ZaliczkaRozliczona : ZaliczkaOtwarta;
}

QString UwagiZaliczki(Currency kwota)
{
    return QStringLiteral("Zaliczka : ") + FormatujKwote(kwota);
}

// Returns the refusal text, or nullopt when the entry is neither an advance nor a final invoice or
// its column is acceptable.
std::optional<QString> SprawdzZaliczkeWJednejKolumnie(const StanZaliczek& s, int rodzajEwidencji,
                                                      int indeksKolumny, int przesuniecieKolumn)
{
    if (!s.Zaliczka && !s.Koncowa)
        return std::nullopt;
    if (rodzajEwidencji == 3 && indeksKolumny == 6)
        return QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą być tylko w "
                              "pojedynczej stawce.");
    // The two refused positions move with the offset: 8 and 9 for offset 0, 10 and 11 for offset
    // 2.
    if (rodzajEwidencji == 1
        && (indeksKolumny == przesuniecieKolumn + 8 || indeksKolumny == przesuniecieKolumn + 9))
        return QStringLiteral("W tej wersji programu w zaliczkach i dokumentach końcowych zapisy mogą być tylko w "
                              "pojedynczej kolumnie");
    return std::nullopt;
}

// Takes over the date, direction and contractor limits, and the exclusion of the edited entry,
// from the pick of a corrected document, then narrows them to open advances.
WarunekWyboruZapisu WarunekWyboruZaliczek(const KontekstKorekty& k)
{
    WarunekWyboruZapisu w = WarunekWyboruPierwotnego(k);
    w.Sql += QStringLiteral(" and STATUS_ZALICZKI = 2");
    return w;
}

// Links what it can and reports the rest: one advance that is locked or already settled does not
// stop the others. Dolaczone receives the linked ids, Zajete the refused ones.
WynikDolaczeniaZaliczek DolaczZaliczki(qx::db::Connection& c, int idKoncowej, const QList<int>& wybrane)
{
    WynikDolaczeniaZaliczek w;
    QList<int> ids;
    // Drops ids that are not positive, duplicates and the invoice itself: 7, 3, 7, 0 picked for
    // invoice 3 leaves just 7.
    for (int id : wybrane)
        if (id > 0 && id != idKoncowej && !ids.contains(id))
            ids << id;
    // One order for every session, so two links never wait on each other.
    std::sort(ids.begin(), ids.end());
    if (idKoncowej <= 0 || ids.isEmpty())
        return w;

    QList<int> zablokowane;
    qx::db::Transaction t(c);
    for (int id : ids) {
        try {
            c.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), id, CzasBlokadyZaliczki);
        } catch (const qx::db::DbError& e) {
            // Only a lock timeout counts as a result for a single row; any other database error
            // leaves the function before the commit.
            if (e.kind() != qx::db::ErrorKind::LockTimeout)
                throw;
            zablokowane << id;
            continue;
        }
        // Only an advance still open is taken: the condition is read under
        // the row's lock, so a final invoice that linked it first keeps it.
        qx::db::Result r = c.exec(QStringLiteral("UPDATE RV_ZAPIS SET IDFRYKONCOWEJ = :koncowa, STATUS_ZALICZKI = 3"
                                                 " WHERE ID = :id AND ID <> :koncowa AND STATUS_ZALICZKI = 2"),
                                  Params(QVariantMap{{QStringLiteral("id"), id},
                                                     {QStringLiteral("koncowa"), idKoncowej}}));
        if (r.rowsAffected() == 1)
            w.Dolaczone << id;
        else
            w.Zajete << id;
    }
    // Commits even if some rows were refused. The numbers for the message are read afterwards,
    // when the row locks are no longer held.
    t.commit();

    QStringList komunikat;
    if (!w.Zajete.isEmpty())
        komunikat << QStringLiteral("Te zaliczki zostały w międzyczasie rozliczone innym dokumentem końcowym "
                                    "i nie zostały dołączone: ")
                         + numeryZaliczek(c, w.Zajete) + u'.';
    if (!zablokowane.isEmpty())
        komunikat << QStringLiteral("Te zaliczki są w tej chwili używane przez innego użytkownika i nie zostały "
                                    "dołączone: ")
                         + numeryZaliczek(c, zablokowane) + u'.';
    // Merged only after both messages are built, because the two groups are refused for different
    // reasons.
    w.Zajete << zablokowane;
    w.Komunikat = komunikat.join(u'\n');
    return w;
}

// Succeeds silently or throws EMessOut with the reason. The row lock is taken first, so waiting
// for another user is limited to CzasBlokadyZaliczki.
void OdlaczZaliczke(qx::db::Connection& c, int idKoncowej, int idZaliczki)
{
    // Builds the exception without throwing it. It reads the number from the database again, so it
    // is called only once the transaction's scope has ended.
    const auto odmowa = [&](const QString& powod) {
        const QString numer = numerZapisu(c, idZaliczki);
        return EMessOut(QStringLiteral("Nie udało się usunąć zaliczki ") + (numer.isEmpty() ? QString() : numer + u' ')
                        + QStringLiteral("z listy. ") + powod);
    };
    int zmienione = 0;
    try {
        qx::db::Transaction t(c);
        c.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), idZaliczki, CzasBlokadyZaliczki);
        // Requires both the link to this invoice and status 3, so an advance that has since moved
        // to another invoice is not released from it.
        qx::db::Result r = c.exec(QStringLiteral("UPDATE RV_ZAPIS SET STATUS_ZALICZKI = 2, IDFRYKONCOWEJ = 0"
                                                 " WHERE ID = :id AND IDFRYKONCOWEJ = :koncowa AND STATUS_ZALICZKI = 3"),
                                  Params(QVariantMap{{QStringLiteral("id"), idZaliczki},
                                                     {QStringLiteral("koncowa"), idKoncowej}}));
        zmienione = r.rowsAffected();
        if (zmienione != 1)
            t.rollback();
        else
            t.commit();
    } catch (const qx::db::DbError& e) {
        if (e.kind() == qx::db::ErrorKind::LockTimeout)
            throw odmowa(QStringLiteral("Zaliczka jest w tej chwili używana przez innego użytkownika."));
        throw odmowa(e.message());
    }
    if (zmienione != 1)
        throw odmowa(QStringLiteral("Zaliczka nie jest już powiązana z tym dokumentem końcowym."));
}

QList<ZaliczkaFaktury> ListaZaliczek(qx::db::Connection& c, int idKoncowej)
{
    QList<ZaliczkaFaktury> lista;
    if (idKoncowej <= 0)
        return lista;
    qx::db::Result r = c.exec(QStringLiteral("SELECT ID, DATA_ZAPISU, NR_DOKUMENTU, ZALICZKA FROM RV_ZAPIS"
                                             " WHERE STATUS_ZALICZKI = 3 AND IDFRYKONCOWEJ = :id"
                                             " ORDER BY NR_DOKUMENTU, ID"),
                              idParam(idKoncowej));
    for (; !r.eof(); r.next())
        lista.append({r.value(0).toInt(), r.value(1).toDate(), r.value(2).toString(),
                      Currency::fromStored(r.value(3))});
    return lista;
}

Currency SumaZaliczek(qx::db::Connection& c, int idKoncowej)
{
    // An entry without an id would read every advance not yet linked.
    if (idKoncowej <= 0)
        return Currency();
    // COALESCE turns the sum over no rows into zero, so an invoice without advances gives a zero
    // amount.
    qx::db::Result r = c.exec(QStringLiteral("SELECT CAST(COALESCE(SUM(ZALICZKA), 0) AS BIGINT) FROM RV_ZAPIS"
                                             " WHERE IDFRYKONCOWEJ = :id"),
                              idParam(idKoncowej));
    return r.eof() ? Currency() : Currency::fromStored(r.value(0));
}

// An invoice of 1000 with advances of 300 leaves 700 of its own; the result is negative if the
// advances exceed the invoice.
Currency KwotaWlasnaFakturyKoncowej(Currency kwotaZapisu, Currency sumaZaliczek)
{
    return kwotaZapisu - sumaZaliczek;
}

// Joins the numbers of the linked entries in number order, as in "Faktura końcowa dla FV/1, FV/2",
// and returns an empty text when nothing is linked.
QString OpisFakturyKoncowej(qx::db::Connection& c, int idKoncowej)
{
    if (idKoncowej <= 0)
        return {};
    QStringList numery;
    qx::db::Result r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_ZAPIS WHERE IDFRYKONCOWEJ = :id"
                                             " ORDER BY NR_DOKUMENTU, ID"),
                              idParam(idKoncowej));
    for (; !r.eof(); r.next())
        numery << r.value(0).toString();
    return numery.isEmpty() ? QString() : QStringLiteral("Faktura końcowa dla ") + numery.join(QStringLiteral(", "));
}

QString NumerFakturyKoncowej(qx::db::Connection& c, int idKoncowej)
{
    return idKoncowej <= 0 ? QString() : numerZapisu(c, idKoncowej);
}

// Releases all advances of one invoice in a single statement. Without the guard, id 0 would match
// entries that have no link and turn them into open advances.
void ZwolnijZaliczki(qx::db::Connection& c, int idZapisu)
{
    if (idZapisu <= 0)
        return;
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET STATUS_ZALICZKI = 2, IDFRYKONCOWEJ = 0 WHERE IDFRYKONCOWEJ = :id"),
           idParam(idZapisu));
}

} // namespace qx::book
