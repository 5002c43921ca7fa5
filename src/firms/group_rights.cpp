// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms/group_rights.h"
#include "platform/db/id_set.h"
#include <QHash>

namespace qx::firms {

using qx::db::Params;

// Loads one group's access rights into a tree, lets a caller grant or revoke them by node or by
// branch, and writes the tree back. Wezly is a flat vector whose nodes refer to parent and
// children by index, and KolejnoscDrzewa walks it from Korzenie. Wczytaj has to run first, since
// it also sets the Grupa that the edits and the save rely on. The edits change memory only;
// ZapiszUprawnienia then replaces the group's stored rows. The last two functions read the owners
// and firms offered for conditional access.
const QString KomunikatBrakUdzialowca =
    QStringLiteral("Przy wyborze dostępu warunkowego musisz zaznaczyć przynajmniej jednego udziałowca");
const QString KomunikatBrakFirmy =
    QStringLiteral("Przy wyborze dostępu warunkowego musisz zaznaczyć przynajmniej jedną firmę");

namespace {
constexpr int CzasBlokadyGrupy = 30;
constexpr int CzasZapisu = 1200;
// Each main row binds four values, so a full statement carries 200 × 4 = 800. Database engines cap
// the bound values of one statement, so keep that product in mind when raising this.
constexpr int WierszyNaPolecenie = 200;
}

void DrzewoUprawnien::Wczytaj(qx::db::Connection& c, int grupa)
{
    Grupa = grupa;
    Wezly.clear();
    Korzenie.clear();
    QHash<QString, QStringList> listy;
    // Rows with a non-zero ID2 are the permitted ids of a conditional right. They are gathered by
    // code first, so that each node can pick up its list while the tree is built.
    for (auto r = c.exec(QStringLiteral("SELECT DISTINCT KOD, ID2 FROM RV_DOSTEP WHERE ID_GRUPY = ? AND ID2 <> 0 "
                                        "ORDER BY KOD, ID2"),
                         Params(QVariantList{grupa}));
         !r.eof(); r.next())
        listy[r.value(0).toString()].append(QString::number(r.value(1).toLongLong()));
    QHash<QString, int> wgKodu;
    // The group and ID2 conditions belong in the ON clause: in a WHERE they would drop the rights
    // the group does not hold. Those come back with NULL columns, which toInt turns into 0, so
    // IdGrupy 0 means not granted. Ordering by KODTREE puts a parent before its children, as a
    // prefix sorts first.
    auto r = c.exec(QStringLiteral("SELECT u.KOD, u.OPIS, u.RODZAJ, u.KODTREE, u.POZIOMTREE, u.TEKST, d.ID_GRUPY, "
                                   "d.ID_FIRMY, d.ID2, d.ID3, d.ID4, d.ID5, d.RODZAJ_DOSTEPU, d.FLAGA_STANU "
                                   "FROM RV_UPRAWNIENIE u LEFT JOIN RV_DOSTEP d ON d.KOD = u.KOD AND d.ID_GRUPY = ? "
                                   "AND d.ID2 = 0 ORDER BY u.KODTREE, u.KOD"),
                    Params(QVariantList{grupa}));
    for (; !r.eof(); r.next()) {
        WezelUprawnien w;
        w.Kod = r.value(0).toString();
        // The join repeats a code that has several main rows; the first row read supplies the
        // node.
        if (wgKodu.contains(w.Kod))
            continue;
        w.Opis = r.value(1).toString();
        w.Rodzaj = r.value(2).toString();
        w.KodTree = r.value(3).toString();
        w.Poziom = r.value(4).toInt();
        w.Tekst = r.value(5).toString();
        w.IdGrupy = r.value(6).toInt();
        w.IdFirmy = r.value(7).toInt();
        w.Id2 = r.value(8).toInt();
        w.Id3 = r.value(9).toInt();
        w.Id4 = r.value(10).toInt();
        w.Id5 = r.value(11).toInt();
        w.RodzajDostepu = r.value(12).toInt();
        w.FlagaStanu = r.value(13).toString();
        if (w.Warunkowy())
            w.Lista = listy.value(w.Kod);
        // Taken before the push, this is the position the node will get. A node skipped for want
        // of a parent leaves the number free for the next one.
        const int indeks = int(Wezly.size());
        if (w.Poziom <= 1) {
            Wezly.push_back(w);
            Korzenie.append(indeks);
        } else {
            // The first node in tree order with the parent's code.
            const QString kodRodzica = w.KodTree.left(3 * w.Poziom);
            // At level 2 the parent is named by the first 6 characters: "001002003" looks for a
            // node whose KodTree is "001002". Only nodes already loaded can be found.
            int rodzic = -1;
            for (int k : KolejnoscDrzewa())
                if (Wezly[size_t(k)].KodTree == kodRodzica) {
                    rodzic = k;
                    break;
                }
            if (rodzic < 0)
                continue;
            w.Rodzic = rodzic;
            Wezly.push_back(w);
            // The parent is reached by index again, because the push_back above may have moved the
            // vector's elements.
            Wezly[size_t(rodzic)].Dzieci.append(indeks);
        }
        wgKodu.insert(w.Kod, indeks);
    }
}

// Depth first, each parent before its children: if root 0 has children 1 and 3, and 1 has child 2,
// the result is 0, 1, 2, 3.
QList<int> DrzewoUprawnien::KolejnoscDrzewa() const
{
    QList<int> out;
    out.reserve(int(Wezly.size()));
    std::function<void(int)> odwiedz = [&](int w) {
        out.append(w);
        for (int d : Wezly[size_t(w)].Dzieci)
            odwiedz(d);
    };
    for (int k : Korzenie)
        odwiedz(k);
    return out;
}

// Returns -1 for an unknown code, which the editing methods ignore and Sciezka turns into an empty
// path.
int DrzewoUprawnien::Znajdz(const QString& kod) const
{
    for (size_t i = 0; i < Wezly.size(); ++i)
        if (Wezly[i].Kod == kod)
            return int(i);
    return -1;
}

QString DrzewoUprawnien::Sciezka(int wezel) const
{
    QStringList czesci;
    // Climbs from the node to its root, prepending, so the root's description comes first. The
    // loop ends on the negative Rodzic of a root.
    for (int w = wezel; w >= 0; w = Wezly[size_t(w)].Rodzic)
        czesci.prepend(Wezly[size_t(w)].Opis);
    return czesci.join(u'\\');
}

void DrzewoUprawnien::UstawRodzaj(int wezel, int rodzaj)
{
    if (wezel < 0)
        return;
    auto& w = Wezly[size_t(wezel)];
    w.RodzajDostepu = rodzaj;
    // Type 0 also clears the group, and both must be non-zero for a main row to be written.
    // Children keep their own rights.
    w.IdGrupy = rodzaj == 0 ? 0 : Grupa;
}

// Covers the descendants only; callers set the starting node themselves. The reference w survives
// the recursion because nothing here resizes Wezly.
void DrzewoUprawnien::galaz(int wezel, int idFirmy, int rodzaj)
{
    for (int d : Wezly[size_t(wezel)].Dzieci) {
        auto& w = Wezly[size_t(d)];
        w.IdGrupy = Grupa;
        w.IdFirmy = idFirmy;
        w.RodzajDostepu = rodzaj;
        galaz(d, idFirmy, rodzaj);
    }
}

void DrzewoUprawnien::PrzydzielPelnyDostepGalezi(int wezel)
{
    if (wezel < 0)
        return;
    auto& w = Wezly[size_t(wezel)];
    w.IdGrupy = Grupa;
    w.IdFirmy = 1;
    w.RodzajDostepu = 1;
    galaz(wezel, 1, 1);
}

void DrzewoUprawnien::OdbierzDostepGalezi(int wezel)
{
    if (wezel < 0)
        return;
    auto& w = Wezly[size_t(wezel)];
    w.IdGrupy = 0;
    w.IdFirmy = 0;
    w.RodzajDostepu = 0;
    // Descendants keep the group number but get type 0, which is enough to leave them without a
    // main row.
    galaz(wezel, 1, 0);
}

// A null pointer means that kind of choice was not made, an empty list that nothing was ticked,
// which earns a message. The node's old list is gone by then in either case. If both lists are
// given and filled, the firms replace the owners.
QString DrzewoUprawnien::Opusc(int wezel, const QStringList* zaznaczeniUdzialowcy, const QStringList* zaznaczoneFirmy)
{
    if (wezel < 0)
        return {};
    auto& w = Wezly[size_t(wezel)];
    w.Lista.clear();
    if (zaznaczeniUdzialowcy) {
        w.Lista = *zaznaczeniUdzialowcy;
        if (zaznaczeniUdzialowcy->isEmpty())
            return KomunikatBrakUdzialowca;
    }
    if (zaznaczoneFirmy) {
        w.Lista = *zaznaczoneFirmy;
        if (zaznaczoneFirmy->isEmpty())
            return KomunikatBrakFirmy;
    }
    return {};
}

// Lists the rows a save would insert, without a database. Group 5 with listed ids 7 and 9 gives
// two rows of type 2, besides the main row if there is one. Its conditions must stay in step with
// ZapiszUprawnienia.
std::vector<WierszDostepu> WierszeDostepu(const DrzewoUprawnien& drzewo)
{
    std::vector<WierszDostepu> out;
    for (int k : drzewo.KolejnoscDrzewa()) {
        const auto& w = drzewo.Wezly[size_t(k)];
        if (w.IdGrupy != 0 && w.RodzajDostepu != 0)
            out.push_back({w.Kod, w.IdGrupy, w.IdFirmy, 0, w.RodzajDostepu});
        // A listed id without a main row is kept as the window loaded it.
        const int grupa = w.IdGrupy != 0 ? w.IdGrupy : drzewo.Grupa;
        for (const QString& id : w.Lista)
            out.push_back({w.Kod, grupa, w.IdFirmy, id.toInt(), 2});
    }
    return out;
}

void ZapiszUprawnienia(qx::db::Connection& c, const DrzewoUprawnien& drzewo, const std::function<void()>& postep)
{
    qx::db::Transaction t(c);
    c.lockRow(QStringLiteral("RV_GRUPA"), QStringLiteral("ID"), drzewo.Grupa, CzasBlokadyGrupy);
    // Removes main and listed rows alike, so whatever the tree lacks is gone after the commit.
    c.exec(QStringLiteral("DELETE FROM RV_DOSTEP WHERE ID_GRUPY = ?"), Params(QVariantList{drzewo.Grupa}), CzasZapisu);
    // The main rows several to a statement; a node's permitted firms or
    // owners in one statement that unpacks their list inside the engine.
    const QString poczatek = QStringLiteral("INSERT INTO RV_DOSTEP (KOD, ID_GRUPY, ID_FIRMY, ID2, ID3, ID4, ID5, "
                                            "RODZAJ_DOSTEPU, FLAGA_STANU, STATUS) ");
    const QString krotka = QStringLiteral("(?, ?, ?, 0, 0, 0, 0, ?, '', 0)");
    const QString listy =
        poczatek
        + (c.engine() == qx::db::Engine::SQLite
               ? QStringLiteral("SELECT ?, ?, ?, CAST(value AS INTEGER), 0, 0, 0, 2, '', 0 FROM json_each(?)")
               : QStringLiteral("SELECT ?, ?, ?, CAST(x AS INTEGER), 0, 0, 0, 2, '', 0 "
                                "FROM unnest(string_to_array(?, ',')) AS t(x)"));
    QVariantList glowne;
    int wGlownych = 0;
    // Sends the collected rows and empties the buffer. The count and the values must be reset
    // together, or the placeholders would no longer match the bound values.
    auto wyslijGlowne = [&] {
        if (wGlownych == 0)
            return;
        QStringList k;
        for (int j = 0; j < wGlownych; ++j)
            k << krotka;
        c.exec(poczatek + QStringLiteral("VALUES ") + k.join(u','), Params(glowne), CzasZapisu);
        glowne.clear();
        wGlownych = 0;
    };
    for (int k : drzewo.KolejnoscDrzewa()) {
        const auto& w = drzewo.Wezly[size_t(k)];
        if (w.IdGrupy != 0 && w.RodzajDostepu != 0) {
            glowne << w.Kod << w.IdGrupy << w.IdFirmy << w.RodzajDostepu;
            if (++wGlownych == WierszyNaPolecenie)
                wyslijGlowne();
        }
        if (!w.Lista.isEmpty()) {
            // A listed id without a main row is kept as the window loaded it.
            QList<int> ids;
            for (const QString& id : w.Lista)
                ids << id.toInt();
            // The text must suit the engine's branch in listy: json_each reads a JSON array,
            // string_to_array a comma-separated list.
            const QString lista = qx::db::WartoscZbioru(c.engine(), ids);
            c.exec(listy, Params(QVariantList{w.Kod, w.IdGrupy != 0 ? w.IdGrupy : drzewo.Grupa, w.IdFirmy, lista}),
                   CzasZapisu);
        }
        // Called once per node, with or without rows, while the transaction is still open.
        if (postep)
            postep();
    }
    // Sends the remainder: 450 main rows go out as 200, 200 and, here, 50.
    wyslijGlowne();
    // Not limited to this group; the option's rows disappear in the same commit as the rights
    // change.
    c.exec(QStringLiteral("DELETE FROM RV_USTAWIENIA_SYSTEMOWE WHERE NazwaOpcji = 'DostepDoFirm'"), {}, CzasZapisu);
    t.commit();
}

QList<QPair<int, QString>> UdzialowcyDoUprawnien(qx::db::Connection& c)
{
    QList<QPair<int, QString>> out;
    // An owner whose ID_SZEFA is NULL counts the same as one with 0. The ID at the end of the
    // order keeps namesakes in a fixed sequence.
    for (auto r = c.exec(QStringLiteral("SELECT DISTINCT ID, NAZWISKO, IMIE_1 FROM RV_UDZIALOWIEC "
                                        "WHERE COALESCE(ID_SZEFA, 0) = 0 ORDER BY NAZWISKO, IMIE_1, ID"));
         !r.eof(); r.next())
        out.append({r.value(0).toInt(), r.value(1).toString() + u' ' + r.value(2).toString()});
    return out;
}

QList<QPair<int, QString>> FirmyDoUprawnien(qx::db::Connection& c)
{
    QList<QPair<int, QString>> out;
    for (auto r = c.exec(QStringLiteral("SELECT DISTINCT ID_FIRMY, NAZWA FROM FIRMA WHERE PELTO = 1 AND ID_FIRMY > 0 "
                                        "ORDER BY NAZWA, ID_FIRMY"));
         !r.eof(); r.next())
        out.append({r.value(0).toInt(), r.value(1).toString()});
    return out;
}

} // namespace qx::firms
