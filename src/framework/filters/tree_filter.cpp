// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/filters/tree_filter.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/own_filter.h"
#include <map>

namespace qx {
namespace {

// Adds a join to those collected so far unless its trimmed text already occurs in them. The
// comparison is by text, so two conditions share a join only when they write it in the same way.
void DolaczJoin(QString& joins, const QString& join)
{
    // Sibling values of one condition bring the same join: once is enough,
    // a second copy would make its alias ambiguous.
    if (join.trimmed().isEmpty() || joins.contains(join.trimmed()))
        return;
    // The space keeps two joins from running together, and the first one from running into the
    // text it is put after.
    if (!join.startsWith(u' '))
        joins += u' ';
    joins += join;
}

// The condition of one node with data; returns the node the walk continues at.
TFilterNode* WarunekWezla(const TFilterHost& okno, TFilterNode* node, SQLInfo& info)
{
    // The node must have data; both calls in WarunekDrzewa check this first.
    TFilterNodeData* data = node->Data();
    switch (data->Rodzaj) {
    case WezelWartosci:
    case WezelGrupyZWartoscia:
        // The condition writes into info and itself names the node to go on from, so it may skip
        // nodes above. Without a condition object the walk simply goes to the parent.
        return data->Komponent ? data->Komponent->WarunekSQL(node, data->Wartosc, info) : node->Parent();
    case WezelWlasnegoFiltra:
        WarunekWlasnegoFiltra(okno, *data, info);
        return node->Parent();
    // Plain groups add nothing and leave info empty.
    default:
        return node->Parent();
    }
}

// The focused node counts only while it is selected; otherwise the first selected node stands for
// the selection. Null means that nothing is selected.
TFilterNode* FocusedSelected(const TFilterTree& tree)
{
    TFilterNode* focused = tree.Focused();
    if (focused && focused->Selected)
        return focused;
    const auto sel = tree.SelectedNodes();
    return sel.empty() ? nullptr : sel.front();
}

// A map, so the rule a caller holds stays where it is when others register.
std::map<int, TRokListyTypu>& regulyRokuListy()
{
    // Created at the first call, so a rule can be registered even while other static objects are
    // still being set up.
    static std::map<int, TRokListyTypu> r;
    return r;
}

// Dates of the year y: from its first day up to the first day of the next.
QString WRoku(const QString& kolumna, int y, SQLInfo& info)
{
    // The end is open so that a time on the last day still counts: 31.12.2024 23:30 is before
    // 1.1.2025. The language does not fix which Wartosc call runs first, but each returned name
    // belongs to its own value.
    return kolumna + QStringLiteral(" >= ") + info.Wartosc(QDate(y, 1, 1)) + QStringLiteral(" and ")
           + kolumna + QStringLiteral(" < ") + info.Wartosc(QDate(y + 1, 1, 1));
}

// Began at the latest in year y and ended (if at all) in y or later.
QString TrwaWRoku(const QString& od, const QString& do_, int y, SQLInfo& info)
{
    // For 2024 the start must lie before 1.1.2025 and the end on 1.1.2024 or later. A missing
    // start counts as begun and a missing end as still lasting. Each "or" has its own brackets
    // because the two halves are joined by "and".
    return QStringLiteral("(") + od + QStringLiteral(" is null or ") + od + QStringLiteral(" < ")
           + info.Wartosc(QDate(y + 1, 1, 1)) + QStringLiteral(") and (") + do_
           + QStringLiteral(" is null or ") + do_ + QStringLiteral(" >= ") + info.Wartosc(QDate(y, 1, 1))
           + QStringLiteral(")");
}

} // namespace

// Walks from the selected nodes up to the root. The conditions of the selected siblings are joined
// with "or", and those of the nodes above are added with "and". An empty Where in the result means
// no filter.
SQLInfo WarunekDrzewa(const TFilterHost& okno, const QString& sqlMainId, const QList<qint64>& markedIds,
                      const QString& markedSet)
{
    SQLInfo out;
    const TFilterTree& tree = okno.DrzewoFiltrow;
    TFilterNode* focused = FocusedSelected(tree);
    if (!focused)
        return out;

    // A ready condition for the marked rows takes the place of the list of ids and is used as
    // given.
    if (focused == tree.Zaznaczone() && !markedSet.isEmpty()) {
        out.Where = markedSet;
        return out;
    }
    if (focused == tree.Zaznaczone()) {
        // -10 keeps the list valid when nothing is marked.
        out.Where = sqlMainId.isEmpty() ? QStringLiteral("ID in (-10") : sqlMainId + QStringLiteral(" in (-10");
        // Ids 2 and 5 give "t.id in (-10,:w_1,:w_2)".
        for (qint64 id : markedIds)
            out.Where += u',' + out.Wartosc(id);
        out.Where += u')';
        return out;
    }

    const int level = focused->Level();
    int numer = 0;   // every node's values get names of their own
    TFilterNode* p = focused;
    // The fixed nodes at level 0 add no condition, so the walk stops there. The level of the
    // selection is met on the first step, and the later steps take the other branch.
    while (p && p->Level() > 0) {
        TFilterNode* next = p->Parent();
        if (p->Level() == level) {
            bool first = true;
            for (TFilterNode* n : tree.SelectedNodes()) {
                // The selection rule keeps selected nodes among siblings.
                if (!n->Data() || n->Parent() != focused->Parent())
                    continue;
                // The number must differ for every part of out, as DolaczParametry throws when a
                // name comes twice.
                SQLInfo info = out.Czesc(++numer);
                // Each sibling sets next again, so the walk goes on from the answer of the last
                // one.
                next = WarunekWezla(okno, n, info);
                // The outer bracket opens with the first sibling and closes below only if one was
                // written. Biuro and Paliwo under Dostawca give "((..) or (..) )  and (..)".
                if (first)
                    out.Where += out.Where.isEmpty() ? QStringLiteral("(") : QStringLiteral(" and (");
                else
                    out.Where += QStringLiteral(" or ");
                first = false;
                // A sibling without a condition admits every row, so it must stand in the "or" as
                // true. Leaving it out would narrow the result to the other siblings.
                out.Where += u'(' + (info.Where.isEmpty() ? QStringLiteral("1=1") : info.Where) + u')';
                DolaczJoin(out.Join, info.Join);
                out.DolaczParametry(info);
            }
            if (!first)
                out.Where += QStringLiteral(" ) ");
        } else if (p->Data()) {
            SQLInfo info = out.Czesc(++numer);
            next = WarunekWezla(okno, p, info);
            // Above the selection an empty condition can be left out, because "and" with true
            // changes nothing.
            if (!info.Where.isEmpty())
                out.Where += (out.Where.isEmpty() ? QStringLiteral("(") : QStringLiteral(" and ("))
                             + info.Where + u')';
            DolaczJoin(out.Join, info.Join);
            out.DolaczParametry(info);
        }
        p = next;
    }
    return out;
}

SQLInfo WarunekBiezacegoRoku(const TRokFiltra& rok)
{
    // A prefix of its own keeps these names apart from those of the tree, with which
    // ZbudujFiltrListy puts them together.
    SQLInfo out(QStringLiteral("rok"));
    if (rok.Kolumna.isEmpty())
        return out;
    // A type without a rule uses the column of the list and the working year.
    const TRokListyTypu* regula = ZnajdzRokListyTypu(rok.TypObiektu);
    if (!regula) {
        out.Where = WRoku(rok.Kolumna, rok.RokRoboczy, out);
        return out;
    }
    const int y = regula->Ktory == TRokListyTypu::Biezacy       ? rok.RokBiezacy
                  : regula->Ktory == TRokListyTypu::EDeklaracji ? rok.RokEDeklaracji
                                                                : rok.RokRoboczy;
    // The rule's column goes before the list's. If the rule also names an end column, the row must
    // overlap the year instead of having its date in it.
    const QString kolumna = regula->Kolumna.isEmpty() ? rok.Kolumna : regula->Kolumna;
    out.Where = regula->KolumnaKonca.isEmpty() ? WRoku(kolumna, y, out)
                                                : TrwaWRoku(kolumna, regula->KolumnaKonca, y, out);
    return out;
}

void UstawRokListyTypu(int typ, const TRokListyTypu& rok)
{
    // A second rule for the same type replaces the first.
    regulyRokuListy()[typ] = rok;
}

// Returns null for a type without a rule. The pointer leads into the registry, so registering the
// same type again changes what it shows.
const TRokListyTypu* ZnajdzRokListyTypu(int typ)
{
    const auto it = regulyRokuListy().find(typ);
    return it == regulyRokuListy().end() ? nullptr : &it->second;
}

SQLInfo WarunekLatDzialalnosci(const QString& kolumna, const QList<int>& lata)
{
    SQLInfo out(QStringLiteral("rok"));
    // An empty choice of years selects nothing; an empty condition would let every row through.
    if (lata.isEmpty()) {
        out.Where = QStringLiteral("1=0");
        return out;
    }
    QStringList parts;
    for (int y : lata)
        parts << u'(' + WRoku(kolumna, y, out) + u')';
    // Several years give "(..) or (..)" without an outer bracket, so whoever adds another
    // condition with "and" has to bracket the whole.
    out.Where = parts.join(QStringLiteral(" or "));
    return out;
}

TFiltrListy ZbudujFiltrListy(const TFilterHost& okno, const QString& sqlMainId,
                             const QList<qint64>& markedIds, const QString& warunekZaznaczonych,
                             const SQLInfo& warunekRoku, const QString& markedSet)
{
    SQLInfo tree = WarunekDrzewa(okno, sqlMainId, markedIds, markedSet);
    QStringList parts;
    // Each part may contain an "or" at its top level, so it gets brackets before the parts are
    // joined with "and". Blank parts are left out, since "()" is not valid SQL.
    for (const QString& part : {tree.Where, warunekZaznaczonych, warunekRoku.Where})
        if (!part.trimmed().isEmpty())
            parts << u'(' + part.trimmed() + u')';
    // The text of the year condition is already among the parts, so its values must come along or
    // its placeholders would stay unbound.
    tree.DolaczParametry(warunekRoku);
    return {parts.join(QStringLiteral(" and ")), tree.Join, tree.Parametry};
}

QString PobierzOpisFiltru(const TFilterHost& okno, bool zaznaczoneWlaczone, bool szukanie)
{
    const TFilterTree& tree = okno.DrzewoFiltrow;
    if (FocusedSelected(tree) == tree.Zaznaczone())
        return QStringLiteral("Zaznaczone");
    const auto selected = tree.SelectedNodes();
    QString running;
    for (const TFilterNode* n : selected)
        running += (running.isEmpty() ? QString() : QStringLiteral(", ")) + n->Text;
    QStringList lines;
    // Starts at the parent, because the selected texts are already in running. Lines are put in
    // front, so the group nearest the root ends up first.
    for (const TFilterNode* p = selected.empty() ? nullptr : selected.back()->Parent(); p; p = p->Parent()) {
        // A group takes the text gathered below it and clears it, so the next value node further
        // up can supply the text for its own group. A node without data is treated as a group.
        if (!p->Data() || p->Data()->JestGrupa()) {
            lines.prepend(running.isEmpty() ? p->Text : p->Text + QStringLiteral(" : ") + running);
            running.clear();
        } else if (running.isEmpty()) {
            running = p->Text;
        }
    }
    // The topmost line only names the root, so it is dropped unless it is the sole line.
    if (lines.size() > 1)
        lines.removeFirst();
    QString description;
    for (const QString& line : lines)
        description += line + QStringLiteral("\r\n");
    if (zaznaczoneWlaczone)
        description += (description.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Zaznaczone");
    if (szukanie)
        description += (description.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("Znalezione");
    return description;
}

} // namespace qx
