// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/registers/register_tree.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include <functional>

namespace qx::vat {
namespace {

using Zbior = QList<TRejestr>;

// Builds the tree that shows which registers serve each of the five variants, and finds the
// combinations nobody has set up. WczytajRejestryDrzewa reads a firm's registers in id order, and
// ZbudujDrzewoRejestrow hands the registers of each variant to Budowa. Its three levels filter the
// set by document kind, deduction mode and book link, and liscie ends a branch with registers or a
// flagged placeholder. DrzewoRejestrowKompletne then searches for that flag, and
// ZrzutDrzewaRejestrow writes the tree as text. The filters keep input order, so leaves appear by
// register id.
Zbior wybierz(const Zbior& s, const std::function<bool(const TRejestr&)>& warunek)
{
    Zbior w;
    for (const TRejestr& r : s)
        if (warunek(r))
            w << r;
    return w;
}

TWezelRejestrow wezel(const QString& tekst)
{
    TWezelRejestrow w;
    w.Tekst = tekst;
    return w;
}

// The registers of the set as leaves, or "Uzupełnij !!" for none.
void liscie(TWezelRejestrow& rodzic, const Zbior& s)
{
    if (s.isEmpty()) {
        TWezelRejestrow b = wezel(TekstBrakujacegoRejestru);
        b.Znaczniki = ZnacznikPogrubiony | ZnacznikBrak;
        b.Obrazek = ObrazekBraku;
        rodzic.Dzieci << b;
        return;
    }
    for (const TRejestr& r : s) {
        TWezelRejestrow l = wezel(r.Nazwa);
        // Two or more registers in one branch compete for the same combination, so each of them
        // gets the multiple flag, not just the later ones.
        l.Znaczniki = ZnacznikPogrubiony | (s.size() > 1 ? ZnacznikWielokrotny : 0);
        l.Obrazek = ObrazekRejestru;
        l.IdRejestru = r.Id;
        rodzic.Dzieci << l;
    }
}

// Each level either adds its branches and passes every subset down, or passes the whole set on
// under the same parent when a split would tell nothing. The branches can overlap because kinds,
// modes and links are bit masks, so one register may appear as several leaves.
class Budowa {
public:
    explicit Budowa(int rodzajEwidencji) : rodzaj_(rodzajEwidencji) {}

    // Document kind.
    void poziom1(TWezelRejestrow& rodzic, int wariant, const Zbior& s) const
    {
        if (s.isEmpty())
            return liscie(rodzic, s);
        if (s.size() == 1 && s[0].RodzajDokumentu == 3)
            return poziom2(rodzic, wariant, s);
        // Bit 1 selects originals and bit 2 corrections. With A of kind 1 and B of kind 3, o holds
        // A and B while k holds B alone, so B appears in both branches. Kind 0 matches neither,
        // which leaves a placeholder in each.
        const Zbior o = wybierz(s, [](const TRejestr& r) { return r.RodzajDokumentu & 1; });
        const Zbior k = wybierz(s, [](const TRejestr& r) { return r.RodzajDokumentu & 2; });
        if (o.size() == s.size() && k.size() == s.size())
            return poziom2(rodzic, wariant, s);
        rodzic.Dzieci << wezel(QStringLiteral("[R] Pierwotne"));
        // The reference from last() stays valid during the call, since the lower levels append
        // only to this child's own list and not to the parent's.
        poziom2(rodzic.Dzieci.last(), wariant, o);
        rodzic.Dzieci << wezel(QStringLiteral("[R] Korygujące"));
        poziom2(rodzic.Dzieci.last(), wariant, k);
    }

    // Deduction mode; sales registers are not split by it.
    void poziom2(TWezelRejestrow& rodzic, int wariant, const Zbior& s) const
    {
        if (s.isEmpty())
            return liscie(rodzic, s);
        if (wariant == 1 || (s.size() == 1 && s[0].TrybOdliczenia == 7))
            return poziom3(rodzic, wariant, s);
        // The bits are 1, 2 and 4, so only mode 7 in every register avoids the split. A lone
        // register of mode 1 fills the first branch and leaves placeholders in the other two,
        // which makes the tree incomplete.
        const Zbior c = wybierz(s, [](const TRejestr& r) { return r.TrybOdliczenia & 1; });
        const Zbior p = wybierz(s, [](const TRejestr& r) { return r.TrybOdliczenia & 2; });
        const Zbior b = wybierz(s, [](const TRejestr& r) { return r.TrybOdliczenia & 4; });
        if (c.size() == s.size() && p.size() == s.size() && b.size() == s.size())
            return poziom3(rodzic, wariant, s);
        rodzic.Dzieci << wezel(QStringLiteral("[O] Całkowite"));
        poziom3(rodzic.Dzieci.last(), wariant, c);
        rodzic.Dzieci << wezel(QStringLiteral("[O] Proporcjonalne"));
        poziom3(rodzic.Dzieci.last(), wariant, p);
        rodzic.Dzieci << wezel(QStringLiteral("[O] Bez odliczenia"));
        poziom3(rodzic.Dzieci.last(), wariant, b);
    }

    // Book link.
    void poziom3(TWezelRejestrow& rodzic, int wariant, const Zbior& s) const
    {
        if (s.isEmpty())
            return liscie(rodzic, s);
        // A link of 0 means no book link. These registers get a branch of their own, added last
        // and only when there are some, so this branch never holds a placeholder.
        const Zbior brak = wybierz(s, [](const TRejestr& r) { return r.Przeniesienie == 0; });
        const auto dodajBrak = [&] {
            if (brak.isEmpty())
                return;
            rodzic.Dzieci << wezel(QStringLiteral("[P] Brak"));
            liscie(rodzic.Dzieci.last(), brak);
        };
        // Registers that all carry the variant's whole link need no split
        // (several of them are shown as a duplicate combination).
        const auto wszystkie = [&s](int przeniesienie) {
            return wybierz(s, [przeniesienie](const TRejestr& r) { return r.Przeniesienie == przeniesienie; }).size()
                   == s.size();
        };
        if (wariant == 1) {
            if (wszystkie(1))
                return liscie(rodzic, s);
            rodzic.Dzieci << wezel(QStringLiteral("[P] Sprzedaże"));
            liscie(rodzic.Dzieci.last(), wybierz(s, [](const TRejestr& r) { return r.Przeniesienie == 1; }));
            dodajBrak();
        } else if (wariant == 2 || wariant == 5) {
            // The whole purchase link is 6, goods (2) plus costs (4). A register with link 4 under
            // kind of records 2 still gets the split, but its only branch is costs, so nothing is
            // reported missing.
            if (wszystkie(6))
                return liscie(rodzic, s);
            if (rodzaj_ == 1) {
                rodzic.Dzieci << wezel(QStringLiteral("[P] Towary"));
                liscie(rodzic.Dzieci.last(), wybierz(s, [](const TRejestr& r) { return r.Przeniesienie & 2; }));
            }
            if (rodzaj_ != 3) {
                rodzic.Dzieci << wezel(QStringLiteral("[P] Koszty"));
                liscie(rodzic.Dzieci.last(), wybierz(s, [](const TRejestr& r) { return r.Przeniesienie & 4; }));
            }
            dodajBrak();
        } else {
            // Variants 3 and 4 have no book branches, whatever link their registers carry.
            liscie(rodzic, s);
        }
    }

private:
    int rodzaj_;
};

// Stops at the first flagged node. The flag is set only on placeholder leaves, so the search has
// to go down through the branches.
bool maBrak(const TWezelRejestrow& w)
{
    if (w.Znaczniki & ZnacznikBrak)
        return true;
    for (const TWezelRejestrow& d : w.Dzieci)
        if (maBrak(d))
            return true;
    return false;
}

void zrzut(const TWezelRejestrow& w, int poziom, QString& out)
{
    out += QString(poziom * 2, u' ') + w.Tekst + QStringLiteral(" #") + QString::number(w.Obrazek);
    QString z;
    if (w.Znaczniki & ZnacznikPogrubiony)
        z += u'b';
    if (w.Znaczniki & ZnacznikWielokrotny)
        z += u'w';
    if (w.Znaczniki & ZnacznikBrak)
        z += u'u';
    if (!z.isEmpty())
        out += QStringLiteral(" {") + z + u'}';
    out += u'\n';
    for (const TWezelRejestrow& d : w.Dzieci)
        zrzut(d, poziom + 1, out);
}

} // namespace

QList<TRejestr> WczytajRejestryDrzewa(qx::db::Connection& polaczenie, int idFirmy)
{
    QList<TRejestr> lista;
    // COALESCE turns a null column into 0, which the levels read as no bit set. The values are
    // read by position, so the column order here must match the indexes below.
    for (auto r = polaczenie.exec(QStringLiteral("select ID, NAZWA, COALESCE(WARIANT_VAT7, 0), COALESCE(RODZAJ_DOKUMENTU, 0),"
                                                 " COALESCE(PRZENIESIENIE_ZAPISU, 0), COALESCE(TRYB_ODLICZENIA, 0)"
                                                 " from RV_REJESTR_VAT where ID_FIRMY = ? order by ID"),
                                  qx::db::Params(QVariantList{idFirmy}));
         !r.eof(); r.next()) {
        TRejestr x;
        x.Id = r.value(0).toInt();
        x.Nazwa = r.value(1).toString().trimmed();
        x.Wariant = r.value(2).toInt();
        x.RodzajDokumentu = r.value(3).toInt();
        x.Przeniesienie = r.value(4).toInt();
        x.TrybOdliczenia = r.value(5).toInt();
        lista << x;
    }
    return lista;
}

QList<TWezelRejestrow> ZbudujDrzewoRejestrow(const QList<TRejestr>& rejestry, int rodzajEwidencji)
{
    const Budowa budowa(rodzajEwidencji);
    QList<TWezelRejestrow> drzewo;
    // All five roots are made even for an empty list, each then holding a placeholder. A register
    // whose variant lies outside 1 to 5, such as a null read as 0, matches no root.
    for (int v = 1; v <= 5; ++v) {
        TWezelRejestrow w = wezel(QStringLiteral("[V]") + NazwyWariantowVAT7.value(v));
        budowa.poziom1(w, v, wybierz(rejestry, [v](const TRejestr& r) { return r.Wariant == v; }));
        drzewo << w;
    }
    return drzewo;
}

bool DrzewoRejestrowKompletne(const QList<TWezelRejestrow>& drzewo)
{
    for (const TWezelRejestrow& w : drzewo)
        if (maBrak(w))
            return false;
    return true;
}

QString ZrzutDrzewaRejestrow(const QList<TWezelRejestrow>& drzewo)
{
    QString out;
    for (const TWezelRejestrow& w : drzewo)
        zrzut(w, 0, out);
    return out;
}

} // namespace qx::vat
