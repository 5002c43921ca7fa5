// SPDX-License-Identifier: GPL-3.0-or-later
// Categories, classifications and their links in the database. Every value
// is bound; the link table's name is one of the two fixed ones; lists of
// ids travel as one text unpacked by the engine, so ten thousand entries are
// one statement.
#include "dictionaries/classifications.h"
#include "core/errors/exception.h"
#include "platform/db/id_set.h"
#include "platform/db/procedures.h"
#include <QSet>

namespace qx::dictionaries {

using qx::db::Connection;
using qx::db::Params;

// Keeps categories, their trees of classifications, and the links that attach classifications to
// entries and to economic events. A link row pairs a record's id with a classification's id;
// beside the links, a record has one marker row for a category it is classified in, holding the
// category's id negated. The functions that change links therefore also bring the markers into
// line, inside the same transaction. Reading functions join the link table to RV_KLASYFIKACJA,
// which passes over the markers. Two copying operations are also registered as named procedures.
const QString TabelaKlasyfikacjiZapisu = QStringLiteral("RV_KLASYFIKACJA_ZAPISU");
const QString TabelaKlasyfikacjiZdarzenia = QStringLiteral("RV_KLASYFIKACJA_ZDARZENIA");

// Returns the constant and not the caller's text, because the result is pasted into SQL. Case and
// outer spaces do not matter; a name that is neither of the two throws.
QString TabelaPowiazanKlasyfikacji(const QString& nazwa)
{
    for (const QString* t : {&TabelaKlasyfikacjiZapisu, &TabelaKlasyfikacjiZdarzenia})
        if (nazwa.trimmed().compare(*t, Qt::CaseInsensitive) == 0)
            return *t;
    throw qx::Exception(QStringLiteral("Nieznana tabela powiązań klasyfikacji: ") + nazwa);
}

namespace {

// Gives the SQL text that stands after IN, or after FROM as a source with a column ID. It holds
// one placeholder, to be filled with the text zbiorParametr makes for the same engine, so the two
// must be used as a pair.
QString zbior(const Connection& c)
{
    return qx::db::ZbiorIdentyfikatorow(c.engine());
}
template <class T>
QString zbiorParametr(const Connection& c, const QList<T>& ids)
{
    return qx::db::WartoscZbioru(c.engine(), ids);
}

// Columns are read by position, so each caller selects ID, ID_KORZENIA and NAZWA in this order.
// KopiujKategorie relies on the final arrangement to meet parents before their children.
QList<Klasyfikacja> czytajKlasyfikacje(qx::db::Result r)
{
    QList<Klasyfikacja> out;
    for (; !r.eof(); r.next())
        out << Klasyfikacja{r.value(0).toInt(), r.value(1).toInt(), r.value(2).toString().trimmed()};
    return UlozKlasyfikacje(out);
}

// The new id is one above the number rv_max reports for the table code: 41 gives 42.
int nowyId(Connection& c, int tabela)
{
    auto r = c.exec(QStringLiteral("exec rv_max ") + QString::number(tabela));
    return r.value(0).toInt() + 1;
}

// The records of the link table that hold the category's marker but no
// link in it any more lose the marker.
void usunPusteZnaczniki(Connection& c, const QString& tabela, int idKategorii)
{
    // Call it after the links are deleted, or the subquery still finds them and the marker stays.
    // The first placeholder is the marker, the second the category: for category 7 they are -7 and
    // 7.
    c.exec(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ID_KLASYFIKACJI = ? AND NOT EXISTS "
                                                                     "(SELECT 1 FROM ")
               + tabela + QStringLiteral(" z JOIN RV_KLASYFIKACJA k ON k.ID = z.ID_KLASYFIKACJI WHERE z.ID = ")
               + tabela + QStringLiteral(".ID AND k.ID_GRUPY_KLASYFIKACJI = ?)"),
           Params(QVariantList{-idKategorii, idKategorii}));
}

} // namespace

bool WczytajKategorie(Connection& c, int idKategorii, KategoriaKlasyfikacji& k)
{
    // Cleared first, so when the category does not exist the caller is left with an empty one and
    // not with earlier contents.
    k = {};
    auto r = c.exec(QStringLiteral("SELECT NAZWA, COALESCE(AKTYWNA, 0) FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"),
                    Params(QVariantList{idKategorii}));
    if (r.eof())
        return false;
    k.Id = idKategorii;
    k.Nazwa = r.value(0).toString().trimmed();
    // A null flag was turned to 0 in the query, so it counts as inactive.
    k.Aktywna = r.value(1).toInt() == 1;
    k.Klasyfikacje = czytajKlasyfikacje(c.exec(
        QStringLiteral("SELECT ID, ID_KORZENIA, NAZWA FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ? ORDER BY ID"),
        Params(QVariantList{idKategorii})));
    return true;
}

// One query fetches the categories and each then needs one more for its tree. The first result is
// read to its end before the others start.
QList<KategoriaKlasyfikacji> WczytajAktywneKategorie(Connection& c, int idFirmy)
{
    QList<KategoriaKlasyfikacji> out;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE COALESCE(AKTYWNA, 0) = 1 "
                                        "AND ID_FIRMY = ? ORDER BY NAZWA, ID"),
                         Params(QVariantList{idFirmy}));
         !r.eof(); r.next())
        out << KategoriaKlasyfikacji{r.value(0).toInt(), r.value(1).toString().trimmed(), true, {}};
    for (auto& k : out)
        k.Klasyfikacje = czytajKlasyfikacje(c.exec(QStringLiteral("SELECT ID, ID_KORZENIA, NAZWA FROM RV_KLASYFIKACJA "
                                                                  "WHERE ID_GRUPY_KLASYFIKACJI = ? ORDER BY ID"),
                                                   Params(QVariantList{k.Id})));
    return out;
}

// Shows a record's classifications grouped by category, each holding just the linked ones.
// Inactive categories are included, so old assignments stay visible.
QList<KategoriaKlasyfikacji> WczytajKlasyfikacjeRekordu(Connection& c, const QString& tabela, int idRekordu)
{
    const QString t = TabelaPowiazanKlasyfikacji(tabela);
    QList<KategoriaKlasyfikacji> out;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA, COALESCE(AKTYWNA, 0) FROM RV_GRUPA_KLASYFIKACJI WHERE ID IN "
                                        "(SELECT k.ID_GRUPY_KLASYFIKACJI FROM RV_KLASYFIKACJA k JOIN ")
                             + t + QStringLiteral(" z ON z.ID_KLASYFIKACJI = k.ID WHERE z.ID = ?) ORDER BY NAZWA, ID"),
                         Params(QVariantList{idRekordu}));
         !r.eof(); r.next())
        out << KategoriaKlasyfikacji{r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt() == 1, {}};
    for (auto& k : out)
        k.Klasyfikacje = czytajKlasyfikacje(
            c.exec(QStringLiteral("SELECT ID, ID_KORZENIA, NAZWA FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ? "
                                  "AND ID IN (SELECT ID_KLASYFIKACJI FROM ")
                       + t + QStringLiteral(" WHERE ID = ?) ORDER BY ID"),
                   Params(QVariantList{k.Id, idRekordu})));
    return out;
}

// Gives 0 when the classification does not exist, which UsunKlasyfikacje takes as nothing to
// delete.
int KategoriaZKlasyfikacji(Connection& c, int idKlasyfikacji)
{
    auto r = c.exec(QStringLiteral("SELECT ID_GRUPY_KLASYFIKACJI FROM RV_KLASYFIKACJA WHERE ID = ?"),
                    Params(QVariantList{idKlasyfikacji}));
    return r.eof() ? 0 : r.value(0).toInt();
}

int NowyIdKategorii(Connection& c)
{
    return nowyId(c, TypKategoriiKlasyfikacji);
}

int NowyIdKlasyfikacji(Connection& c)
{
    return nowyId(c, TypKlasyfikacji);
}

// A root has idKorzenia 0 and poziom 1; the caller works out both, as nothing is checked here.
void WstawKlasyfikacje(Connection& c, int id, int idKorzenia, int idKategorii, const QString& nazwa, int poziom)
{
    c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA (ID, ID_KORZENIA, ID_GRUPY_KLASYFIKACJI, NAZWA, POZIOM) "
                          "VALUES (?, ?, ?, ?, ?)"),
           Params(QVariantList{id, idKorzenia, idKategorii, nazwa, poziom}));
}

void ZmienKlasyfikacje(Connection& c, int id, int idKorzenia, const QString& nazwa)
{
    c.exec(QStringLiteral("UPDATE RV_KLASYFIKACJA SET ID_KORZENIA = ?, NAZWA = ? WHERE ID = ?"),
           Params(QVariantList{idKorzenia, nazwa, id}));
}

// Only existence matters, so each query stops at its first row. A negated category id works as
// well, because the markers sit in the same column.
UzycieKlasyfikacji SprawdzUzycie(Connection& c, int idKlasyfikacji)
{
    auto jest = [&](const QString& t) {
        return !c.exec(QStringLiteral("SELECT ID FROM ") + t + QStringLiteral(" WHERE ID_KLASYFIKACJI = ? LIMIT 1"),
                       Params(QVariantList{idKlasyfikacji}))
                    .eof();
    };
    return {jest(TabelaKlasyfikacjiZapisu), jest(TabelaKlasyfikacjiZdarzenia)};
}

// An empty text means that nothing is linked and no question is needed.
QString PytanieOUsunieciu(const UzycieKlasyfikacji& u, bool kategoria)
{
    if (!u.Zapisy && !u.Zdarzenia)
        return {};
    QString rodzaje;
    if (u.Zapisy)
        rodzaje += QStringLiteral("zapisy ");
    // Each piece ends with a space, so with both kinds the text runs "zapisy i zdarzenia
    // gospodarcze " and the next part joins on directly.
    if (u.Zapisy && u.Zdarzenia)
        rodzaje += QStringLiteral("i ");
    if (u.Zdarzenia)
        rodzaje += QStringLiteral("zdarzenia gospodarcze ");
    return QStringLiteral("Istnieją ") + rodzaje
           + (kategoria ? QStringLiteral("przypisane do tej kategorii.\nJej usunięcie spowoduje zlikwidowanie "
                                         "powiązania.\n\nCzy na pewno chcesz usunąć tę kategorię ?")
                        : QStringLiteral("przypisane do tej klasyfikacji.\nJej usunięcie spowoduje zlikwidowanie "
                                         "powiązania.\n\nCzy na pewno chcesz usunąć tę klasyfikację ?"));
}

// Removes a classification together with everything below it, their links, and the markers that
// lose their last link.
void UsunKlasyfikacje(Connection& c, int idKlasyfikacji)
{
    const int kategoria = KategoriaZKlasyfikacji(c, idKlasyfikacji);
    if (kategoria == 0)
        return;
    // The subtree, walked in the program: a category's tree is small.
    QList<int> poddrzewo{idKlasyfikacji};
    // Maps a parent's id to the ids of its children, with the roots gathered under 0.
    QHash<int, QList<int>> dzieci;
    for (auto r = c.exec(QStringLiteral("SELECT ID, ID_KORZENIA FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ?"),
                         Params(QVariantList{kategoria}));
         !r.eof(); r.next())
        dzieci[r.value(1).toInt()] << r.value(0).toInt();
    // Guards against a loop in the parent column: with 5 under 6 and 6 under 5 the walk would
    // otherwise never end.
    QSet<int> widziane{idKlasyfikacji};
    // The list is both queue and result. It grows inside the loop, so the size is read again on
    // each pass and elements are reached by index, not by iterator.
    for (int i = 0; i < poddrzewo.size(); ++i)
        for (int d : dzieci.value(poddrzewo[i]))
            if (!widziane.contains(d)) {
                widziane.insert(d);
                poddrzewo << d;
            }
    // Opened after the reading is done. Links, markers and tree rows then change together.
    qx::db::Transaction t(c);
    const QString ids = zbiorParametr(c, poddrzewo);
    for (const QString* tabela : {&TabelaKlasyfikacjiZapisu, &TabelaKlasyfikacjiZdarzenia}) {
        c.exec(QStringLiteral("DELETE FROM ") + *tabela + QStringLiteral(" WHERE ID_KLASYFIKACJI IN ") + zbior(c),
               Params(QVariantList{ids}));
        // Only now are the links of the subtree gone, so a record with another link in the
        // category keeps its marker and one without loses it.
        usunPusteZnaczniki(c, *tabela, kategoria);
    }
    c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA WHERE ID IN ") + zbior(c), Params(QVariantList{ids}));
    t.commit();
}

// Deletes whole categories with their classifications, links and markers.
void UsunKategorie(Connection& c, const QList<qint64>& idKategorii)
{
    if (idKategorii.isEmpty())
        return;
    qx::db::Transaction t(c);
    QList<qint64> znaczniki;
    for (qint64 id : idKategorii)
        znaczniki << -id;
    const QString ids = zbiorParametr(c, idKategorii);
    const QString minus = zbiorParametr(c, znaczniki);
    for (const QString* tabela : {&TabelaKlasyfikacjiZapisu, &TabelaKlasyfikacjiZdarzenia}) {
        // These links are found through RV_KLASYFIKACJA, so they must go before the
        // classifications do. In the opposite order the subquery would be empty and the links
        // would remain.
        c.exec(QStringLiteral("DELETE FROM ") + *tabela
                   + QStringLiteral(" WHERE ID_KLASYFIKACJI IN (SELECT ID FROM RV_KLASYFIKACJA WHERE "
                                    "ID_GRUPY_KLASYFIKACJI IN ")
                   + zbior(c) + QStringLiteral(")"),
               Params(QVariantList{ids}));
        // No test for remaining links is needed, unlike in usunPusteZnaczniki, because every link
        // of these categories goes.
        c.exec(QStringLiteral("DELETE FROM ") + *tabela + QStringLiteral(" WHERE ID_KLASYFIKACJI IN ") + zbior(c),
               Params(QVariantList{minus}));
    }
    c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI IN ") + zbior(c),
           Params(QVariantList{ids}));
    c.exec(QStringLiteral("DELETE FROM RV_GRUPA_KLASYFIKACJI WHERE ID IN ") + zbior(c), Params(QVariantList{ids}));
    t.commit();
}

void ZmienAktywnoscKategorii(Connection& c, const QList<qint64>& idKategorii, bool aktywna)
{
    if (idKategorii.isEmpty())
        return;
    // The placeholders are filled in textual order: the flag first, the set of ids second.
    c.exec(QStringLiteral("UPDATE RV_GRUPA_KLASYFIKACJI SET AKTYWNA = ? WHERE ID IN ") + zbior(c),
           Params(QVariantList{aktywna ? 1 : 0, zbiorParametr(c, idKategorii)}));
}

// Lists the names already used by an active category of the company; an empty list means no
// conflict. Inactive categories of the same name do not count here.
QStringList KonfliktyImportu(Connection& c, int idFirmy, const QList<qint64>& idKategorii)
{
    QStringList nazwy;
    for (auto r = c.exec(QStringLiteral("SELECT RTRIM(NAZWA) FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = ? AND "
                                        "COALESCE(AKTYWNA, 0) = 1 AND NAZWA IN (SELECT NAZWA FROM "
                                        "RV_GRUPA_KLASYFIKACJI WHERE ID IN ")
                             + zbior(c) + QStringLiteral(") ORDER BY NAZWA"),
                         Params(QVariantList{idFirmy, zbiorParametr(c, idKategorii)}));
         !r.eof(); r.next())
        nazwy << r.value(0).toString();
    return nazwy;
}

// Counts inactive categories too, and the given category itself when it belongs to this company.
// For an unknown id the inner query yields null, which equals no name, so the result is 0.
int KategorieONazwie(Connection& c, int idFirmy, int idKategorii)
{
    return c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_GRUPA_KLASYFIKACJI WHERE ID_FIRMY = ? AND NAZWA = "
                                 "(SELECT NAZWA FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?)"),
                  Params(QVariantList{idFirmy, idKategorii}))
        .value(0)
        .toInt();
}

// Meant for a list that is not empty: one name gets the singular sentence, several are joined with
// commas.
QString KomunikatKonfliktuImportu(const QStringList& nazwy)
{
    if (nazwy.size() == 1)
        return QStringLiteral("Wśród kategorii zaznaczonych do zaimportowania kategoria ") + nazwy.first()
               + QStringLiteral(" znajduje się już w bieżącej firmie");
    return QStringLiteral("Wśród kategorii zaznaczonych do zaimportowania kategorie:\n ") + nazwy.join(u',')
           + QStringLiteral("\nznajdują się już w bieżącej firmie");
}

// Copies a category and its tree into a company under new ids and returns the new category's id.
// Links to records are not copied. A missing source throws before anything is written.
int KopiujKategorie(Connection& c, int idKategorii, int idFirmy)
{
    KategoriaKlasyfikacji k;
    if (!WczytajKategorie(c, idKategorii, k))
        throw qx::Exception(QStringLiteral("Nie ma kategorii klasyfikacji o identyfikatorze ")
                            + QString::number(idKategorii));
    auto r = c.exec(QStringLiteral("SELECT NAZWA, AKTYWNA FROM RV_GRUPA_KLASYFIKACJI WHERE ID = ?"),
                    Params(QVariantList{idKategorii}));
    // WczytajKategorie trims the name and reduces the flag to true or false. These raw values
    // carry the stored name and even a null flag over unchanged.
    const QVariant nazwa = r.value(0), aktywna = r.value(1);
    qx::db::Transaction t(c);
    const int nowa = NowyIdKategorii(c);
    // Both maps are keyed by the old ids, since that is what IdKorzenia of a copied item refers
    // to.
    QHash<int, int> noweId, poziomy;
    // Parents come first, so each copy finds its parent's new id and level.
    for (const Klasyfikacja& x : k.Klasyfikacje) {
        const int id = NowyIdKlasyfikacji(c);
        noweId.insert(x.Id, id);
        // The level is worked out and not read: for 10, 11 under 10 and 12 under 11 it gives 1, 2
        // and 3.
        const int poziom = x.IdKorzenia == 0 ? 1 : poziomy.value(x.IdKorzenia) + 1;
        poziomy.insert(x.Id, poziom);
        WstawKlasyfikacje(c, id, x.IdKorzenia == 0 ? 0 : noweId.value(x.IdKorzenia), nowa, x.Nazwa, poziom);
    }
    c.exec(QStringLiteral("INSERT INTO RV_GRUPA_KLASYFIKACJI (ID, NAZWA, ID_FIRMY, AKTYWNA) VALUES (?, ?, ?, ?)"),
           Params(QVariantList{nowa, nazwa, idFirmy, aktywna}));
    t.commit();
    return nowa;
}

// Joining to the classifications and testing their category leaves out the marker as well as links
// from other categories.
QList<int> KlasyfikacjeRekorduWKategorii(Connection& c, const QString& tabela, int idRekordu, int idKategorii)
{
    const QString t = TabelaPowiazanKlasyfikacji(tabela);
    QList<int> out;
    for (auto r = c.exec(QStringLiteral("SELECT z.ID_KLASYFIKACJI FROM ") + t
                             + QStringLiteral(" z JOIN RV_KLASYFIKACJA k ON k.ID = z.ID_KLASYFIKACJI WHERE z.ID = ? AND "
                                              "k.ID_GRUPY_KLASYFIKACJI = ? ORDER BY z.ID_KLASYFIKACJI"),
                         Params(QVariantList{idRekordu, idKategorii}));
         !r.eof(); r.next())
        out << r.value(0).toInt();
    return out;
}

void ZapiszKlasyfikacjeRekordu(Connection& c, const QString& tabela, int idRekordu, int idKategorii,
                               const QList<int>& zaznaczone)
{
    const QString t = TabelaPowiazanKlasyfikacji(tabela);
    // Closed upwards within the category, whatever the caller ticked.
    QHash<int, int> rodzic;
    for (auto r = c.exec(QStringLiteral("SELECT ID, ID_KORZENIA FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI = ?"),
                         Params(QVariantList{idKategorii}));
         !r.eof(); r.next())
        rodzic.insert(r.value(0).toInt(), r.value(1).toInt());
    QList<int> linki;
    for (int id : zaznaczone)
        for (int x = id; rodzic.contains(x) && !linki.contains(x); x = rodzic.value(x))
            linki << x;
    qx::db::Transaction tr(c);
    // Clears this category alone, marker included; the record's links in other categories stay.
    c.exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE ID = ? AND (ID_KLASYFIKACJI = ? OR "
                                                               "ID_KLASYFIKACJI IN (SELECT ID FROM RV_KLASYFIKACJA "
                                                               "WHERE ID_GRUPY_KLASYFIKACJI = ?))"),
           Params(QVariantList{idRekordu, -idKategorii, idKategorii}));
    for (int id : linki)
        c.exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
               Params(QVariantList{idRekordu, id}));
    // The marker goes in only beside at least one link, so saving with nothing ticked takes the
    // record out of the category.
    if (!linki.isEmpty())
        c.exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (ID, ID_KLASYFIKACJI) VALUES (?, ?)"),
               Params(QVariantList{idRekordu, -idKategorii}));
    tr.commit();
}

// Gives the target entry the source's classifications in every category where the source has any.
// The target's links in other categories stay as they were.
void KopiujKlasyfikacjeDoZapisu(Connection& c, int zrodlo, int cel)
{
    // Source and target must differ: the first statement would delete the very rows the next ones
    // copy.
    if (zrodlo == cel)
        return;
    // Taken from real links and not from markers, so a marker alone does not bring its category
    // in.
    const QString kategorie = QStringLiteral(
        "(SELECT k.ID_GRUPY_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZAPISU z JOIN RV_KLASYFIKACJA k ON "
        "k.ID = z.ID_KLASYFIKACJI WHERE z.ID = :zrodlo)");
    // Matches a link by its classification's category and a marker by its negated value: -(-7) is
    // category 7.
    const QString wKategoriach =
        QStringLiteral("(ID_KLASYFIKACJI IN (SELECT ID FROM RV_KLASYFIKACJA WHERE ID_GRUPY_KLASYFIKACJI IN ")
        + kategorie + QStringLiteral(") OR -ID_KLASYFIKACJI IN ") + kategorie + u')';
    const QVariantMap p{{QStringLiteral("zrodlo"), zrodlo}, {QStringLiteral("cel"), cel}};
    qx::db::Transaction t(c);
    // Deletes before inserting, so a link held by both entries does not appear twice.
    c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU WHERE ID = :cel AND ") + wKategoriach, p);
    // The test for a positive id leaves the markers out; the next statement writes them.
    c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT :cel, ID_KLASYFIKACJI FROM "
                          "RV_KLASYFIKACJA_ZAPISU WHERE ID = :zrodlo AND ID_KLASYFIKACJI > 0 AND ")
               + wKategoriach,
           p);
    // DISTINCT gives one marker per category, however many of its classifications were copied.
    c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT DISTINCT :cel, "
                          "-k.ID_GRUPY_KLASYFIKACJI FROM RV_KLASYFIKACJA_ZAPISU z JOIN RV_KLASYFIKACJA k ON "
                          "k.ID = z.ID_KLASYFIKACJI WHERE z.ID = :zrodlo"),
           p);
    t.commit();
}

// Every classification in the company's active categories gets an entry, with 0 where none of the
// given records has it.
QHash<int, int> IleZapisowMaKlasyfikacje(Connection& c, int idFirmy, const QList<qint64>& zapisy)
{
    QHash<int, int> ile;
    // The subquery's set comes before the company in the text, so the parameters follow in that
    // order.
    auto r = c.exec(QStringLiteral("SELECT k.ID, (SELECT COUNT(*) FROM RV_KLASYFIKACJA_ZAPISU z WHERE "
                                   "z.ID_KLASYFIKACJI = k.ID AND z.ID IN ")
                        + zbior(c)
                        + QStringLiteral(") FROM RV_KLASYFIKACJA k WHERE k.ID_GRUPY_KLASYFIKACJI IN (SELECT ID FROM "
                                         "RV_GRUPA_KLASYFIKACJI WHERE COALESCE(AKTYWNA, 0) = 1 AND ID_FIRMY = ?)"),
                    Params(QVariantList{zbiorParametr(c, zapisy), idFirmy}));
    for (; !r.eof(); r.next())
        ile.insert(r.value(0).toInt(), r.value(1).toInt());
    return ile;
}

void ZapiszPrzypisania(Connection& c, const QList<qint64>& zapisy, const StanyKlasyfikacji& stany)
{
    // Returns early, as there is nothing to assign to and no need for the temporary table.
    if (zapisy.isEmpty())
        return;
    // The partly ticked classifications of all categories at once. Each delete below is limited to
    // its own category, so one common list of exceptions serves them all.
    const QString czesciowe = zbiorParametr(c, stany.WStanie(StanyKlasyfikacji::Czesciowy));
    const QString z = zbior(c);
    // The entries reach the engine once, into a table of the session that
    // every category's statements join, instead of each unpacking the list
    // again (thousands of entries, four statements a category).
    const QString e = QStringLiteral("(SELECT ID FROM QX_PRZYPISYWANE_ZAPISY)");
    // The whole assignment or nothing: one failing category leaves every
    // category as it was.
    qx::db::Transaction t(c);
    c.exec(QStringLiteral("CREATE TEMPORARY TABLE QX_PRZYPISYWANE_ZAPISY (ID BIGINT NOT NULL)"));
    c.exec(QStringLiteral("INSERT INTO QX_PRZYPISYWANE_ZAPISY (ID) SELECT s.ID FROM ") + z + QStringLiteral(" s"),
           Params(QVariantList{zbiorParametr(c, zapisy)}));
    for (int kat : stany.Kategorie()) {
        // Removes the category's links except the partly ticked ones, which stay on just those
        // entries that had them. Fully ticked ones go too and are written again below, so an entry
        // that already had one does not get it twice.
        c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU WHERE ID IN ") + e
                   + QStringLiteral(" AND ID_KLASYFIKACJI IN (SELECT ID FROM RV_KLASYFIKACJA WHERE "
                                    "ID_GRUPY_KLASYFIKACJI = ?) AND ID_KLASYFIKACJI NOT IN ")
                   + z,
               Params(QVariantList{kat, czesciowe}));
        // Markers are dropped for all the entries and rebuilt at the end of the pass, once the
        // links are final.
        c.exec(QStringLiteral("DELETE FROM RV_KLASYFIKACJA_ZAPISU WHERE ID IN ") + e
                   + QStringLiteral(" AND ID_KLASYFIKACJI = ?"),
               Params(QVariantList{-kat}));
        const QList<int> zaznaczone = stany.WStanie(StanyKlasyfikacji::Zaznaczony, kat);
        // Pairs every entry with every ticked classification: 3 entries and 2 classifications make
        // 6 rows. With nothing ticked the insert is skipped.
        if (!zaznaczone.isEmpty())
            c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT e.ID, k.ID FROM ")
                       + e + QStringLiteral(" e, ") + z + QStringLiteral(" k"),
                   Params(QVariantList{zbiorParametr(c, zaznaczone)}));
        // Must follow the insert, as it reads the links now in place, including the partly ticked
        // ones that were kept. An entry left without a link in the category gets no marker. The
        // parameters are the marker first, then the category: -7 and 7.
        c.exec(QStringLiteral("INSERT INTO RV_KLASYFIKACJA_ZAPISU (ID, ID_KLASYFIKACJI) SELECT DISTINCT z.ID, ? FROM "
                              "RV_KLASYFIKACJA_ZAPISU z JOIN RV_KLASYFIKACJA k ON k.ID = z.ID_KLASYFIKACJI WHERE "
                              "k.ID_GRUPY_KLASYFIKACJI = ? AND z.ID IN ")
                   + e,
               Params(QVariantList{-kat, kat}));
    }
    // The name is fixed, so the table is dropped to let the next call in the same session create
    // it again.
    c.exec(QStringLiteral("DROP TABLE QX_PRZYPISYWANE_ZAPISY"));
    t.commit();
}

namespace {

qx::db::Result jedenWiersz(int wartosc)
{
    return qx::db::Result::fromRows({QStringLiteral("ID")}, {{wartosc}});
}

// Fetches argument i as an integer, or throws when it is missing or not a number. The index starts
// at 0 but the message counts from 1, so index 0 is reported as argument 1.
int argument(const char* procedura, const QVariantList& a, int i)
{
    bool ok = i < a.size();
    const int v = ok ? a.at(i).toInt(&ok) : 0;
    if (!ok)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax, QStringLiteral("Procedura %1 oczekuje liczby całkowitej "
                                                                        "jako argumentu %2.")
                                                             .arg(QString::fromLatin1(procedura))
                                                             .arg(i + 1));
    return v;
}

} // namespace

// Registers the copying operations under the names that SQL calls them by.
// registerClassificationServices runs this inside its call_once, so it happens once along that
// path.
void registerClassificationProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    // Takes the source category and the target company, in this order, and answers with one row
    // holding the new category's id.
    r.add(QStringLiteral("RV_KopiujKlasyfikacje"), [](Connection& c, const QVariantList& a) {
        return jedenWiersz(KopiujKategorie(c, argument("RV_KopiujKlasyfikacje", a, 0),
                                           argument("RV_KopiujKlasyfikacje", a, 1)));
    });
    // Takes the source entry and then the target entry.
    r.add(QStringLiteral("RV_KopiujKlasyfikacjeDoZapisu"), [](Connection& c, const QVariantList& a) {
        KopiujKlasyfikacjeDoZapisu(c, argument("RV_KopiujKlasyfikacjeDoZapisu", a, 0),
                                   argument("RV_KopiujKlasyfikacjeDoZapisu", a, 1));
        // There is no value to report, so the result has neither columns nor rows.
        return qx::db::Result::fromRows({}, {});
    });
}

} // namespace qx::dictionaries
