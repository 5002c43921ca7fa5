// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/settings/rate_change.h"
#include "core/messages/emess_out.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "schema/schema.h"
#include "vat/vat_types.h"
#include <mutex>

namespace qx::vat {
namespace {

// The business events' table number of the identifier counter.
constexpr int TabelaZdarzen = 12;

// The columns a copy takes over from its event; the rate is the new one.
const QString kKolumnyKopii = QStringLiteral(
    "ID_FIRMY, OPIS, UWAGI, KOLUMNA, KOREKTA, ODLICZENIE_VAT, NETTOBRUTTO, NIE_ROZLICZAJ, TERMIN, TYP_VAT, "
    "ID_KONTRAHENTA, TYP_KONTRAHENTA");

// Moves every reference from the old event to the new one, in all rows of the table and with no
// limit to a firm. Table and column names can't be bound as parameters, so they go into the text
// and must come from constants in the code; only the ids are bound.
void przepnij(qx::db::Connection& c, const QString& tabela, const QString& kolumna, qlonglong stare, qlonglong nowe)
{
    c.exec(QStringLiteral("update ") + tabela + QStringLiteral(" set ") + kolumna + QStringLiteral(" = :nowe where ")
               + kolumna + QStringLiteral(" = :stare"),
           QVariantMap{{QStringLiteral("nowe"), nowe}, {QStringLiteral("stare"), stare}});
}

} // namespace

// Brings a displayed rate to the form kept in STAWKA_VAT: " 23 %" becomes "23". The percent sign
// goes first, so that a blank before it is trimmed as well.
QString StawkaZdarzenia(const QString& opis)
{
    QString s = opis;
    return s.remove(u'%').trimmed();
}

const QStringList& KolumnyZdarzenKsiegowania()
{
    static const QStringList k = {
        QStringLiteral("ID_ZDARZENIA_RACHUNKI"),    QStringLiteral("ID_ZDARZENIA_LISTA"),
        QStringLiteral("ID_ZDARZENIA_ZUS"),         QStringLiteral("ID_ZDARZENIA_AMORTYZACJA"),
        QStringLiteral("ID_ZDARZENIA_DETAL"),       QStringLiteral("ID_ZDARZENIA_SAMOCHOD"),
        QStringLiteral("ID_ZDARZENIA_REJESTR")};
    return k;
}

// Fifteen columns, named by prefix and document kind, such as VERTA_ID_ZDARZENIA_FVk. Schema step
// 791 creates its columns from this same list, so a kind added here changes both that script and
// the re-pointing.
const QStringList& KolumnyZdarzenImportu()
{
    static const QStringList k = [] {
        QStringList w;
        for (const char* rodzaj : {"PR", "RZ", "FV", "FW", "FVk", "PRk", "DRS", "N", "INNYS", "FZ", "FR", "FZk", "FUE",
                                   "FZUE", "INNYZ"})
            w << QStringLiteral("VERTA_ID_ZDARZENIA_") + QString::fromLatin1(rodzaj);
        return w;
    }();
    return k;
}

// Reads a comma-separated list and skips whatever is no number or is zero: "12, x,,0,7" gives 12
// and 7. Order and repeats are kept.
QList<qlonglong> IdentyfikatoryZdarzen(const QString& lista)
{
    QList<qlonglong> w;
    for (const QString& s : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong id = s.trimmed().toLongLong(&ok);
        if (ok && id != 0)
            w << id;
    }
    return w;
}

// Tests the rate after stripping, so a lone "%" counts as no choice too.
void SprawdzStawkeZmiany(const ZmianaStawkiVAT& zmiana)
{
    if (StawkaZdarzenia(zmiana.Stawka).isEmpty())
        throw EMessOut(QStringLiteral("Wybierz stawkę VAT, na którą mają zostać zmienione zdarzenia gospodarcze."));
}

// Returns the ids of the copies made, so the list stays empty when the events are changed in
// place. In that mode the three re-pointing options have no effect, since the ids don't change.
QList<qlonglong> ZmienStawkiVATWZdarzeniach(qx::db::Connection& c, const QList<qlonglong>& zdarzenia,
                                            const ZmianaStawkiVAT& zmiana, const std::function<void(int)>& poZdarzeniu)
{
    SprawdzStawkeZmiany(zmiana);
    const QString stawka = StawkaZdarzenia(zmiana.Stawka);
    QList<qlonglong> kopie;
    // Opened after the rate check, so a missing rate stops the work before any change. The whole
    // list shares one commit, which an exception on any event, or from the callback, skips.
    qx::db::Transaction t(c);
    int pozycja = 0;
    for (const qlonglong e : zdarzenia) {
        if (!zmiana.UtworzKopie) {
            c.exec(QStringLiteral("update RV_ZDARZENIE_GOSPODARCZE set STAWKA_VAT = :stawka where ID = :id"),
                   QVariantMap{{QStringLiteral("stawka"), stawka}, {QStringLiteral("id"), e}});
        } else {
            // The id is drawn before the insert because the copy, the returned list and the
            // re-pointing all need it.
            const qlonglong n = qx::schema::nextNumberAboveTable(c, TabelaZdarzen,
                                                                 QStringLiteral("RV_ZDARZENIE_GOSPODARCZE"),
                                                                 QStringLiteral("ID"));
            // The same column list serves the insert and the select, which keeps the columns
            // aligned; only the id and the rate are put in front as new values.
            const auto r = c.exec(QStringLiteral("insert into RV_ZDARZENIE_GOSPODARCZE (ID, STAWKA_VAT, ") + kKolumnyKopii
                                      + QStringLiteral(") select :nowe, :stawka, ") + kKolumnyKopii
                                      + QStringLiteral(" from RV_ZDARZENIE_GOSPODARCZE where ID = :id"),
                                  QVariantMap{{QStringLiteral("nowe"), n},
                                              {QStringLiteral("stawka"), stawka},
                                              {QStringLiteral("id"), e}});
            // An event deleted meanwhile has no copy to point to.
            if (r.rowsAffected() > 0) {
                kopie << n;
                if (zmiana.ZmienWKontrahentach)
                    przepnij(c, QStringLiteral("KONTRAHENT"), QStringLiteral("RV_ID_ZDARZENIA"), e, n);
                if (zmiana.ZmienParametryKsiegowania)
                    for (const QString& k : KolumnyZdarzenKsiegowania())
                        przepnij(c, QStringLiteral("RV_DANE_FIRMY"), k, e, n);
                if (zmiana.ZmienParametryImportu)
                    for (const QString& k : KolumnyZdarzenImportu())
                        przepnij(c, QStringLiteral("RV_DANE_FIRMY"), k, e, n);
            }
        }
        // The position counts every event handled, including one that was gone and gave no copy.
        // The call comes before the commit, so it reports progress, not saved work.
        if (poZdarzeniu)
            poZdarzeniu(++pozycja);
    }
    t.commit();
    return kopie;
}

QString ZrodloZdarzenDoZmianyVAT()
{
    QString typ = QStringLiteral("case RV_ZDARZENIE_GOSPODARCZE.TYP_VAT");
    // Codes 0 to 8 become their names, and another code or null becomes an empty text. The names
    // stand between SQL quotes, so none may contain an apostrophe.
    for (int kod = 0; kod <= 8; ++kod)
        typ += QStringLiteral(" when %1 then '%2'").arg(kod).arg(NazwaTypuVAT(kod));
    typ += QStringLiteral(" else '' end TYP_VAT");
    // The left joins keep events that have no contractor or no matching firm; their name columns
    // are then null.
    return QStringLiteral(
               "select RV_ZDARZENIE_GOSPODARCZE.ID, RV_ZDARZENIE_GOSPODARCZE.ID_FIRMY, FIRMA.NAZWA NAZWA_FIRMY,"
               " KONTRAHENT.NAZWA NAZWA_KONTRAHENTA, RV_ZDARZENIE_GOSPODARCZE.OPIS, RV_ZDARZENIE_GOSPODARCZE.STAWKA_VAT,"
               " RV_ZDARZENIE_GOSPODARCZE.KOLUMNA, RV_ZDARZENIE_GOSPODARCZE.KOREKTA,"
               " RV_ZDARZENIE_GOSPODARCZE.ID_KONTRAHENTA, RV_ZDARZENIE_GOSPODARCZE.ID_FIRMY ID_Udzialowca,"
               " 1 UdzialowiecFirma, ")
           + typ
           + QStringLiteral(" from RV_ZDARZENIE_GOSPODARCZE"
                            " left join KONTRAHENT on KONTRAHENT.ID_KONTRAHENTA = RV_ZDARZENIE_GOSPODARCZE.ID_KONTRAHENTA"
                            " left join FIRMA on FIRMA.ID_FIRMY = RV_ZDARZENIE_GOSPODARCZE.ID_FIRMY");
}

void registerRateChangeSchemaSteps()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The import settings of the warehouse program's documents: the
        // event of each document kind, and the registers chosen for them
        // (which hold no event and are never re-pointed).
        QString sql;
        // The default is required: a NOT NULL column can't be added to a table with rows without
        // one.
        for (const QString& k : KolumnyZdarzenImportu())
            sql += QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN ") + k + QStringLiteral(" INTEGER NOT NULL DEFAULT 0;");
        for (const char* k : {"VERTA_REJESTR_SPRZEDAZY_PIERWOTNE", "VERTA_REJESTR_SPRZEDAZY_KORYGUJACE",
                              "VERTA_REJESTR_ZAKUPU_PIERWOTNE", "VERTA_REJESTR_ZAKUPU_KORYGUJACE"})
            sql += QStringLiteral("ALTER TABLE RV_DANE_FIRMY ADD COLUMN ") + QString::fromLatin1(k)
                   + QStringLiteral(" INTEGER NOT NULL DEFAULT 0;");
        // Drops the semicolon after the last statement; the others stay as separators.
        sql.chop(1);
        qx::schema::StepRegistry::instance().add({791, QStringLiteral("Zdarzenia i rejestry importu dokumentów handlowych"),
                                                  sql, {}, {}, {}});
    });
}

} // namespace qx::vat
