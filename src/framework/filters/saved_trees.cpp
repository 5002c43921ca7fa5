// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/saved_trees.h"
#include "core/common/text_helpers.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "framework/filters/filter_host.h"
#include <QHash>

namespace qx {
namespace {

// Stores a window's filter tree as rows and builds it again from them. Saving deletes the rows of
// the same scope, adds a tree row and writes the nodes in pre-order, all in one transaction;
// reading finds the tree row and hangs each node under one made earlier. Both directions depend on
// parents having lower ids than their children. Value nodes are not stored, so a child of one is
// recorded by its nearest group and the value's code, and the value nodes must exist again before
// such a child is placed. The session's user and firm decide which trees are seen.
constexpr int TabelaDrzew = 25;
constexpr int TabelaFiltrow = 26;
constexpr int TabelaPozycji = 27;
constexpr int DlugoscNazwyDrzewa = 30;
constexpr int DlugoscNazwyWezla = 255;

// Every statement here runs on this one connection, the same one the transactions are opened on; a
// statement sent elsewhere would fall outside them.
qx::db::Connection& Polaczenie(TDataM& dm)
{
    return dm.EditConnection.Physical();
}

// Clears the reading flag however the reading ends.
class TWczytywanie {
public:
    // The destructor sets the flag to false rather than to its earlier value, so readings of one
    // window must not be nested: the inner one would end the flag for the outer. The window has to
    // outlive this object.
    explicit TWczytywanie(TFilterHost& okno) : okno_(okno) { okno_.Wczytywanie = true; }
    ~TWczytywanie() { okno_.Wczytywanie = false; }
    // A copy would clear the flag on its own destruction, while the reading still runs.
    TWczytywanie(const TWczytywanie&) = delete;
    TWczytywanie& operator=(const TWczytywanie&) = delete;
private:
    TFilterHost& okno_;
};

// Writes one node row and returns its id, which the rows of nodes below it and of its own-filter
// lines refer to. A root id of 0 means the node hangs directly under "Wszystkie".
int ZapiszWezelDrzewa(TDataM& dm, int idDrzewa, int idKomponentu, const QString& nazwa, int rodzaj,
                      int wartosc, int idKorzenia, int wartoscKorzenia)
{
    const int id = dm.NewId(TabelaFiltrow) + 1;
    Polaczenie(dm).exec(
        QStringLiteral("insert into RV_filtr (ID,ID_DRZEWA_FILTROW,ID_KOMPONENTU,NAZWA,TYP,WARTOSC,"
                       "ID_KORZENIA,WARTOSC_AUTOKORZENIA) values (:id,:tree,:comp,:name,:kind,:value,"
                       ":root,:rootvalue)"),
        QVariantMap{{QStringLiteral("id"), id},
                    {QStringLiteral("tree"), idDrzewa},
                    {QStringLiteral("comp"), idKomponentu},
                    {QStringLiteral("name"), UtnijTekst(nazwa, DlugoscNazwyWezla)},
                    {QStringLiteral("kind"), rodzaj},
                    {QStringLiteral("value"), wartosc},
                    {QStringLiteral("root"), idKorzenia},
                    {QStringLiteral("rootvalue"), wartoscKorzenia}});
    return id;
}

// Adds one line of an own filter to the node row idFiltra, which must already be written. The line
// has no order column: reading sorts by id, so lines must be written in their order in the filter.
int ZapiszWarunekWlasnegoFiltra(TDataM& dm, int idFiltra, const FilterData& line)
{
    const int id = dm.NewId(TabelaPozycji) + 1;
    Polaczenie(dm).exec(
        QStringLiteral("insert into RV_pozycja_filtra (ID,ID_FILTRA,ID_KOMPONENTU,LOG,OPERATOR,WARTOSC,"
                       "ID_REKORDU) values (:id,:filter,:comp,:log,:op,:value,:record)"),
        QVariantMap{{QStringLiteral("id"), id},
                    {QStringLiteral("filter"), idFiltra},
                    {QStringLiteral("comp"), line.IdKomponentu},
                    {QStringLiteral("log"), line.Log},
                    {QStringLiteral("op"), line.Operator},
                    {QStringLiteral("value"), line.Wartosc},
                    {QStringLiteral("record"), line.IdRekordu}});
    return id;
}

// The automatic tree rows of the current user, key (and firm).
QString WarunekAutomatycznych(int klucz, QVariantMap& params)
{
    // The returned text and the values filled in here belong together and go into the same
    // statement. Deleting and reading both use them, so a save replaces just the rows that a later
    // read would look among.
    params.insert(QStringLiteral("user"), AktualnyUzytkownik.Id);
    params.insert(QStringLiteral("key"), klucz);
    QString where = QStringLiteral(" where id_uzytkownika = :user and id_browsera = :key and typ = 1");
    // For the firms list the firm is neither named nor bound, so the user's tree is found
    // whichever firm is current.
    if (klucz != KluczListyFirm) {
        where += QStringLiteral(" and id_firmy = :firm");
        params.insert(QStringLiteral("firm"), AktualnaFirma.Id);
    }
    return where;
}

struct TZakres {
    int Uzytkownik;
    int Firma;
};

// Maps the two choices to the stored ids, where 0 stands for everyone. With both set the scope is
// user 0 and firm 0; with neither it is the session's user and firm.
TZakres Zakres(bool dlaWszystkichUzytkownikow, bool dlaWszystkichFirm)
{
    return {dlaWszystkichUzytkownikow ? 0 : AktualnyUzytkownik.Id, dlaWszystkichFirm ? 0 : AktualnaFirma.Id};
}

// The node under which a stored row hangs; nullptr when it cannot be found.
TFilterNode* Rodzic(TFilterHost& okno, const QHash<int, TFilterNode*>& made, int idKorzenia,
                    int wartoscKorzenia)
{
    if (idKorzenia == 0)
        return okno.DrzewoFiltrow.Wszystkie();
    // A group that was itself skipped is not in the map, so its descendants find no parent and are
    // skipped as well.
    TFilterNode* root = made.value(idKorzenia, nullptr);
    if (!root || wartoscKorzenia == 0)
        return root;
    // The search stays with value nodes of the group's own condition, since another condition
    // below may use the same codes for other values.
    const TFilterComponent* component = root->Data() ? root->Data()->Komponent : nullptr;
    // Pre-order through the values of the root's condition, leaving out
    // other conditions' nodes and nested groups with all under them.
    std::function<TFilterNode*(TFilterNode*)> find = [&](TFilterNode* n) -> TFilterNode* {
        if (n != root) {
            const TFilterNodeData* d = n->Data();
            if (!d || d->Komponent != component || d->Rodzaj != WezelWartosci)
                return nullptr;
        }
        // The group itself is tested first, so a group carrying the wanted value is the parent at
        // once. Otherwise the first match in pre-order wins, and null comes back when the
        // condition no longer makes that value.
        if (n->Data() && n->Data()->Wartosc == wartoscKorzenia)
            return n;
        for (const auto& c : n->Children())
            if (TFilterNode* hit = find(c.get()))
                return hit;
        return nullptr;
    };
    return find(root);
}

} // namespace

// The name is cut to the limit here, so callers pass it whole. Look-up and deletion by name must
// cut it to the same limit, or a longer name would never match its stored form.
int DodajDrzewoFiltrow(TDataM& dm, int uzytkownik, int klucz, int firma, int pozycja, int typ,
                       const QString& nazwa)
{
    const int id = dm.NewId(TabelaDrzew) + 1;
    Polaczenie(dm).exec(
        QStringLiteral("insert into RV_drzewo_filtrow (ID,ID_UZYTKOWNIKA,ID_BROWSERA,NAZWA,TYP,ID_FIRMY,"
                       "POZYCJA) values (:id,:user,:key,:name,:type,:firm,:pos)"),
        QVariantMap{{QStringLiteral("id"), id},
                    {QStringLiteral("user"), uzytkownik},
                    {QStringLiteral("key"), klucz},
                    {QStringLiteral("name"), UtnijTekst(nazwa, DlugoscNazwyDrzewa)},
                    {QStringLiteral("type"), typ},
                    {QStringLiteral("firm"), firma},
                    {QStringLiteral("pos"), pozycja}});
    return id;
}

QString NazwaDrzewaFiltrow(TDataM& dm, int id)
{
    auto r = Polaczenie(dm).exec(QStringLiteral("select NAZWA from RV_drzewo_filtrow where ID = :id"),
                                 QVariantMap{{QStringLiteral("id"), id}});
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

void ZapiszWezlyDrzewa(TDataM& dm, const TFilterHost& okno, int idDrzewa)
{
    const auto nodes = okno.DrzewoFiltrow.PreOrder();
    QHash<const TFilterNode*, int> written;
    // Positions 0 and 1 are the two root nodes, which every tree has and which are not stored.
    for (std::size_t i = 2; i < nodes.size(); ++i) {
        const TFilterNode* node = nodes[i];
        const TFilterNodeData* data = node->Data();
        if (!data || data->Rodzaj == WezelWartosci)
            continue;
        // Climbs past value nodes, which have no row to refer to, to the nearest ancestor flagged
        // as a group; 0 is written when there is none.
        const TFilterNode* group = node->Parent();
        while (group && !(group->Data() && group->Data()->JestGrupa()))
            group = group->Parent();
        // Pre-order visits the group before its descendants, so its id is already in the map.
        const int rootId = group ? written.value(group, 0) : 0;
        // The value comes from the direct parent, not from the group. If a group saved as id 10
        // has a value node with code 5 and another group lies under that node, the inner row gets
        // root 10 and root value 5, and Rodzic later finds node 5 below group 10.
        const int rootValue = group && node->Parent()->Data() ? node->Parent()->Data()->Wartosc : 0;
        // A component id of 0 marks an own filter: reading tells the two sorts of row apart by
        // this column and does not load the kind.
        const int id = ZapiszWezelDrzewa(dm, idDrzewa, data->Komponent ? data->Komponent->IdKomponentu : 0,
                                         data->Nazwa, data->Rodzaj, data->Wartosc, rootId, rootValue);
        written.insert(node, id);
        if (data->Rodzaj == WezelWlasnegoFiltra)
            for (const FilterData& line : data->Warunki)
                ZapiszWarunekWlasnegoFiltra(dm, id, line);
    }
}

void OdczytajWezlyDrzewa(TDataM& dm, TFilterHost& okno, int idDrzewa, int pozycja)
{
    // Must stand before the tree is cleared, so that the flag covers every change made to it, on
    // early exits and exceptions too.
    TWczytywanie reading(okno);
    TFilterTree& tree = okno.DrzewoFiltrow;
    tree.IdDrzewa = idDrzewa;
    // Leaves "Wszystkie" selected and focused, which remains the result when no position is
    // restored below.
    tree.WyczyscFiltry();

    struct Row {
        int id, component, value, root, rootValue;
        QString name;
    };
    // All rows are fetched and the result is closed before building starts, because the loop runs
    // further queries on the same connection.
    std::vector<Row> rows;
    {
        auto r = Polaczenie(dm).exec(
            QStringLiteral("select id, id_komponentu, nazwa, wartosc, id_korzenia, wartosc_autokorzenia "
                           "from RV_filtr where id_drzewa_filtrow = :tree order by id"),
            QVariantMap{{QStringLiteral("tree"), idDrzewa}});
        // The name is the third column but the last field of Row, so the column numbers do not run
        // in order.
        for (; !r.eof(); r.next())
            rows.push_back({r.value(0).toInt(), r.value(1).toInt(), r.value(3).toInt(), r.value(4).toInt(),
                            r.value(5).toInt(), r.value(2).toString()});
    }
    QHash<int, TFilterNode*> made;
    // Rows come by id, so a parent is made before the rows that refer to it.
    for (const Row& row : rows) {
        TFilterNode* parent = Rodzic(okno, made, row.root, row.rootValue);
        if (!parent)
            continue;
        TFilterNode* node = nullptr;
        if (row.component != 0) {
            TFilterComponent* component = okno.ZnajdzKomponent(row.component);
            if (!component)
                break;   // a condition this window does not have: keep what was made
            node = component->DodajWezelGrupy(parent, row.name, 0, 0);
            // The value nodes have to be made now: a later row may name one of them as its parent,
            // and Rodzic can find only nodes already in the tree.
            component->DodajWezlyWartosci(okno, node, row.value);
        } else {
            node = tree.DodajWezelWlasnegoFiltra(parent, row.name, row.name, 1);
            auto r = Polaczenie(dm).exec(
                QStringLiteral("select id_komponentu, log, operator, wartosc, id_rekordu from RV_pozycja_filtra "
                               "where id_filtra = :filter order by ID"),
                QVariantMap{{QStringLiteral("filter"), row.id}});
            // FilterData begins with the joining code and then the condition, while the query
            // returns the condition first, hence columns 1 and 0 swapped.
            for (; !r.eof(); r.next())
                node->Data()->Warunki.push_back({r.value(1).toInt(), r.value(0).toInt(), r.value(2).toInt(),
                                                 r.value(3).toString(), r.value(4).toInt()});
        }
        made.insert(row.id, node);
    }
    for (TFilterNode* n : tree.PreOrder())
        if (n != tree.Zaznaczone())
            n->Expanded = true;
    // A position of 0, or one past the end of a tree that has become shorter, keeps the selection
    // on "Wszystkie". The index counts value nodes too, so it points at the same node only while
    // the conditions make the same values.
    if (pozycja != 0 && pozycja < int(tree.PreOrder().size())) {
        TFilterNode* at = tree.NodeAt(pozycja);
        // NodeAt gives null for a negative position, which passes the size check above.
        tree.SelectOnly(at ? at : tree.Wszystkie());
    }
}

int ZapiszDrzewoAutomatyczne(TDataM& dm, TFilterHost& okno, bool zapamietajPozycje)
{
    TFilterTree& tree = okno.DrzewoFiltrow;
    int position = 0;
    if (zapamietajPozycje) {
        // The focused node counts only while it is selected; otherwise the first selected node
        // stands in for it, and with no selection the position is 0.
        const auto selected = tree.SelectedNodes();
        TFilterNode* focused = tree.Focused() && tree.Focused()->Selected
                                   ? tree.Focused()
                                   : (selected.empty() ? nullptr : selected.front());
        position = focused ? tree.AbsoluteIndex(focused) : 0;
    }
    // Deletion, tree row, nodes and lines share this transaction, so the old tree disappears only
    // together with the arrival of the whole new one.
    qx::db::Transaction transaction(Polaczenie(dm));
    QVariantMap params;
    const QString where = WarunekAutomatycznych(okno.KluczZapisu(), params);
    Polaczenie(dm).exec(QStringLiteral("delete from RV_drzewo_filtrow") + where, params);
    // The firm is written for the firms list too, though the deletion above ignores it there; that
    // still leaves one row per user.
    const int id = DodajDrzewoFiltrow(dm, AktualnyUzytkownik.Id, okno.KluczZapisu(), AktualnaFirma.Id,
                                      position, TypDrzewaAutomatycznego, QStringLiteral("Auto"));
    ZapiszWezlyDrzewa(dm, okno, id);
    transaction.commit();
    // Set only after the commit, so a save that throws leaves the window with its former tree id.
    tree.IdDrzewa = id;
    return id;
}

bool OdczytajDrzewoAutomatyczne(TDataM& dm, TFilterHost& okno, bool zapamietajPozycje)
{
    int id = -1;
    int position = 0;
    {
        QVariantMap params;
        const QString where = WarunekAutomatycznych(okno.KluczZapisu(), params);
        auto r = Polaczenie(dm).exec(QStringLiteral("select id, pozycja from RV_drzewo_filtrow") + where
                                         + QStringLiteral(" order by id desc"),
                                     params);
        // Leaves before the window's tree is touched, so without a saved tree it keeps its present
        // nodes.
        if (r.eof())
            return false;
        id = r.value(0).toInt();
        position = r.value(1).toInt();
    }
    OdczytajWezlyDrzewa(dm, okno, id, zapamietajPozycje ? position : 0);
    return true;
}

std::vector<TDrzewoFiltrow> DrzewaNazwane(TDataM& dm, int klucz)
{
    QVariantMap params{{QStringLiteral("user"), AktualnyUzytkownik.Id}, {QStringLiteral("key"), klucz}};
    QString sql = QStringLiteral("select id, nazwa, id_uzytkownika, id_firmy from RV_drzewo_filtrow "
                                 "where typ = 0 and (id_uzytkownika = :user or id_uzytkownika = 0) "
                                 "and id_browsera = :key");
    // The placeholder and its value are added together, as the firms list shows trees of all firms
    // and names no firm.
    if (klucz != KluczListyFirm) {
        sql += QStringLiteral(" and (id_firmy = :firm or id_firmy = 0)");
        params.insert(QStringLiteral("firm"), AktualnaFirma.Id);
    }
    // A private and a shared tree may bear the same name; the id gives them a fixed order.
    sql += QStringLiteral(" order by nazwa, id");
    std::vector<TDrzewoFiltrow> out;
    for (auto r = Polaczenie(dm).exec(sql, params); !r.eof(); r.next())
        out.push_back({r.value(0).toInt(), r.value(1).toString().trimmed(), r.value(2).toInt(), r.value(3).toInt()});
    return out;
}

int ZnajdzDrzewoNazwane(TDataM& dm, int klucz, const QString& nazwa, bool dlaWszystkichUzytkownikow,
                        bool dlaWszystkichFirm)
{
    // Only the exact scope is searched: a private tree that is missing does not fall back to one
    // of the same name for all users.
    const TZakres scope = Zakres(dlaWszystkichUzytkownikow, dlaWszystkichFirm);
    auto r = Polaczenie(dm).exec(
        QStringLiteral("select id from RV_drzewo_filtrow where id_uzytkownika = :user and id_browsera = :key "
                       "and nazwa = :name and id_firmy = :firm order by id desc"),
        QVariantMap{{QStringLiteral("user"), scope.Uzytkownik},
                    {QStringLiteral("key"), klucz},
                    {QStringLiteral("name"), UtnijTekst(nazwa, DlugoscNazwyDrzewa)},
                    {QStringLiteral("firm"), scope.Firma}});
    return r.eof() ? -1 : r.value(0).toInt();
}

int ZapiszDrzewoNazwane(TDataM& dm, TFilterHost& okno, const QString& nazwa,
                        bool dlaWszystkichUzytkownikow, bool dlaWszystkichFirm)
{
    const TZakres scope = Zakres(dlaWszystkichUzytkownikow, dlaWszystkichFirm);
    qx::db::Transaction transaction(Polaczenie(dm));
    // The look-up ignores the type: a named tree may replace an automatic one.
    Polaczenie(dm).exec(
        QStringLiteral("delete from RV_drzewo_filtrow where id_uzytkownika = :user and id_browsera = :key "
                       "and nazwa = :name and id_firmy = :firm"),
        QVariantMap{{QStringLiteral("user"), scope.Uzytkownik},
                    {QStringLiteral("key"), okno.KluczZapisu()},
                    {QStringLiteral("name"), UtnijTekst(nazwa, DlugoscNazwyDrzewa)},
                    {QStringLiteral("firm"), scope.Firma}});
    // Position 0 is stored because named trees do not keep the focused node; reading them passes 0
    // as well.
    const int id = DodajDrzewoFiltrow(dm, scope.Uzytkownik, okno.KluczZapisu(), scope.Firma, 0,
                                      TypDrzewaNazwanego, nazwa);
    ZapiszWezlyDrzewa(dm, okno, id);
    transaction.commit();
    okno.DrzewoFiltrow.IdDrzewa = id;
    return id;
}

bool OdczytajDrzewoNazwane(TDataM& dm, TFilterHost& okno, const QString& nazwa,
                           bool dlaWszystkichUzytkownikow, bool dlaWszystkichFirm)
{
    const int id = ZnajdzDrzewoNazwane(dm, okno.KluczZapisu(), nazwa, dlaWszystkichUzytkownikow, dlaWszystkichFirm);
    if (id < 0)
        return false;
    // Reached only when a tree was found, so an unknown name leaves the window's tree as it is.
    OdczytajWezlyDrzewa(dm, okno, id, 0);
    return true;
}

} // namespace qx
