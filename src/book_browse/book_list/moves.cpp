// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/book_list/moves.h"
#include "book/services/entry_services.h"
#include "core/data/data_module.h"
#include "core/history/history.h"
#include "core/settings/program_options.h"
#include "platform/db/connection.h"
#include <QDate>
#include <QHash>

namespace qx::book_browse {

namespace {

// Moves entries between a company's ledger and its buffer by flipping the sign of ID_FIRMY: the
// positive company number marks a ledger entry, the negative one a buffered entry. A selection
// text becomes a list of ids, and a move then works through that list in one transaction on the
// edit connection. Both directions lock the company row before they read, and write history rows
// only when that record type is monitored. The move into the ledger may reject entries by number,
// and the message builder turns those numbers into text for the user.
constexpr int kTypZapisowKsiegi = 8;
constexpr int kTypZapisowRejestru = 102;
// One update serves this many entries of a move into the buffer.
constexpr int kPaczkaPrzeniesienia = 500;

qx::db::Connection& polaczenieEdycji(TDataM& dm)
{
    return dm.EditConnection.Physical();
}

int typHistorii(ListaPrzeniesienia lista)
{
    return lista == ListaPrzeniesienia::Rejestr ? kTypZapisowRejestru : kTypZapisowKsiegi;
}

// The direction travels as a sign: 1 for a move into the ledger, -1 for a move into the buffer.
void zapiszHistorie(TDataM& dm, int typ, int idFirmy, int id, const QString& numer, bool doKsiegi)
{
    DodajHistorie(dm, typ, 0, id, numer, idFirmy, doKsiegi ? 1 : -1, QString(), nullptr);
}

// Must be called inside the transaction and before the entries are read. Two moves for one company
// then wait for each other, so a number found free by the duplicate check is not taken by the
// other move before the update.
void zablokujKsiege(qx::db::Connection& c, int idFirmy)
{
    c.lockRow(QStringLiteral("FIRMA"), QStringLiteral("ID_FIRMY"), idFirmy, CzasBlokadyKsiegi);
}

} // namespace

// Tolerates a list with or without its outer brackets and drops pieces that are not whole numbers:
// "(12, 15,x)" gives 12 and 15. Order and repeats are kept, and an empty text gives an empty list.
QList<int> IdentyfikatoryZaznaczenia(const QString& zaznaczenie)
{
    QString tekst = zaznaczenie.trimmed();
    if (tekst.startsWith(u'('))
        tekst.remove(0, 1);
    if (tekst.endsWith(u')'))
        tekst.chop(1);
    QList<int> ids;
    const QStringList czesci = tekst.split(u',', Qt::SkipEmptyParts);
    for (const QString& czesc : czesci) {
        bool ok = false;
        const int id = czesc.trimmed().toInt(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

TWynikPrzeniesienia PrzeniesDoKsiegi(TDataM& dm, int idFirmy, int rodzajEwidencji, const QList<int>& ids,
                                     ListaPrzeniesienia lista)
{
    TWynikPrzeniesienia wynik;
    auto& c = polaczenieEdycji(dm);
    const int typ = typHistorii(lista);
    const bool historia = OpcjeProgramu.Monitorowany(typ);
    const bool rejestr = lista == ListaPrzeniesienia::Rejestr;
    // A register entry's number belongs to its issue date.
    const QString data = rejestr ? QStringLiteral("DATA_WYSTAWIENIA_FAKTURY") : QStringLiteral("DATA_ZAPISU");
    qx::db::Transaction t(c);
    zablokujKsiege(c, idFirmy);
    // Entries go one at a time because the duplicate check has to see those already moved in this
    // transaction. Two buffered entries sharing a number are thus judged in turn, the second
    // against a ledger that already holds the first.
    for (int id : ids) {
        qx::db::Params p(QVariantMap{{QStringLiteral("id"), id}, {QStringLiteral("firma"), idFirmy}});
        p.bounded = true;
        auto r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU, ID_KONTRAHENTA, ") + data
                            + QStringLiteral(", KIERUNEK FROM RV_ZAPIS WHERE ID = :id AND ID_FIRMY_ABS = :firma"),
                        p);
        // An id that is gone or belongs to another company is passed over without being reported
        // as moved or rejected.
        if (r.eof())
            continue;
        const QString numer = r.value(0).toString();
        // Only a revenue entry's number is checked.
        if (r.value(3).toInt() == 1
            && qx::book::SprawdzDublNumeruDokumentu(c, rejestr ? 1 : 0, id, idFirmy, rodzajEwidencji, numer,
                                                    r.value(1).toInt(),
                                                    r.value(2).toDate(), 1)) {
            // A rejected entry stays where it was and does not stop the rest; the caller learns of
            // it through OdrzuconeNumery.
            wynik.OdrzuconeNumery << numer;
            continue;
        }
        c.exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_FIRMY = :firma WHERE ID = :id"), p);
        if (historia)
            zapiszHistorie(dm, typ, idFirmy, id, numer, true);
        wynik.Przeniesione << id;
    }
    t.commit();
    return wynik;
}

QList<int> PrzeniesDoBufora(TDataM& dm, int idFirmy, const QList<int>& ids, ListaPrzeniesienia lista)
{
    QList<int> przeniesione;
    auto& c = polaczenieEdycji(dm);
    const int typ = typHistorii(lista);
    const bool historia = OpcjeProgramu.Monitorowany(typ);
    qx::db::Transaction t(c);
    zablokujKsiege(c, idFirmy);
    for (qsizetype od = 0; od < ids.size(); od += kPaczkaPrzeniesienia) {
        const QList<int> paczka = ids.mid(od, kPaczkaPrzeniesienia);
        // Values are positional and must follow the placeholders of the update: new owner, ids,
        // company. For company 7 and ids 11 and 12 they are -7, 11, 12, 7; the read below drops
        // the first and binds 11, 12, 7.
        QVariantList wartosci{-idFirmy};
        QStringList miejsca;
        for (int id : paczka) {
            wartosci << id;
            miejsca << QStringLiteral("?");
        }
        wartosci << idFirmy;
        const QString lista = miejsca.join(u',');
        // The numbers first: the history rows name the moved entries.
        QHash<int, QString> numery;
        {
            QVariantList doOdczytu = wartosci.mid(1);
            auto r = c.exec(QStringLiteral("SELECT ID, NR_DOKUMENTU FROM RV_ZAPIS WHERE ID IN (") + lista
                                + QStringLiteral(") AND ID_FIRMY_ABS = ?"),
                            qx::db::Params(doOdczytu));
            for (; !r.eof(); r.next())
                numery.insert(r.value(0).toInt(), r.value(1).toString());
        }
        c.exec(QStringLiteral("UPDATE RV_ZAPIS SET ID_FIRMY = ? WHERE ID IN (") + lista
                   + QStringLiteral(") AND ID_FIRMY_ABS = ?"),
               qx::db::Params(wartosci));
        // In the order given.
        for (int id : paczka) {
            const auto z = numery.constFind(id);
            // Ids the read did not find were not touched by the update either, since both use the
            // same condition, so they are left out of the result.
            if (z == numery.cend())
                continue;
            if (historia)
                zapiszHistorie(dm, typ, idFirmy, id, z.value(), false);
            przeniesione << id;
        }
    }
    t.commit();
    return przeniesione;
}

QString KomunikatOdrzuconychNumerow(const QStringList& numery, ListaPrzeniesienia lista)
{
    if (numery.isEmpty())
        return {};
    QString tekst;
    // The line break precedes each number, so the list starts on a new line below the heading.
    for (const QString& n : numery)
        tekst += QStringLiteral("\r\n") + n;
    const QString gdzie = lista == ListaPrzeniesienia::Rejestr ? QStringLiteral("w rejestrze") : QStringLiteral("w ewidencji");
    return QStringLiteral("Dokumenty o numerach : ") + tekst + QStringLiteral("\r\nznajdują się już ") + gdzie
           + QStringLiteral(".\r\nOperacja przeniesienia nie została dla nich wykonana.");
}

namespace {

// The records the two move items name, by the kind of records.
struct TTytulyPrzeniesienia {
    const char* doKsiegi;
    const char* doBufora;
};

const TTytulyPrzeniesienia& tytulyPrzeniesienia(int rodzajEwidencji)
{
    static const TTytulyPrzeniesienia tytuly[] = {
        {"Przenieś zaznaczone zapisy z bufora do księgi", "Przenieś zaznaczone zapisy z księgi do bufora"},
        {"Przenieś zaznaczone zapisy z bufora do ewidencji przychodów i rozchodów",
         "Przenieś zaznaczone zapisy z ewidencji przychodów i rozchodów do bufora"},
        {"Przenieś zaznaczone zapisy z bufora do ewidencji ryczałtowej",
         "Przenieś zaznaczone zapisy z ewidencji ryczałtowej do bufora"},
    };
    // Kind 2 takes the second row and kind 3 the third; other values fall back to the ledger
    // wording, which keeps the index within the table.
    return tytuly[rodzajEwidencji == 2 ? 1 : rodzajEwidencji == 3 ? 2 : 0];
}

} // namespace

QString TytulPrzeniesieniaDoKsiegi(int rodzajEwidencji)
{
    return QString::fromUtf8(tytulyPrzeniesienia(rodzajEwidencji).doKsiegi);
}

QString TytulPrzeniesieniaDoBufora(int rodzajEwidencji)
{
    return QString::fromUtf8(tytulyPrzeniesienia(rodzajEwidencji).doBufora);
}

} // namespace qx::book_browse
