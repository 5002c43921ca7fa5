// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/art24d/art24d_delete.h"
#include "book/art24d/art24d_state.h"
#include "book/entry_form/marks/entry_marks.h"
#include "book/settlement/settlement.h"
#include "core/messages/emess_out.h"
#include "platform/db/id_set.h"
#include <array>
#include <optional>

namespace qx::book {

using qx::db::Connection;
using qx::db::Params;

namespace {

// The book columns of a write-off, in the order KolumnyWyksiegowania gives
// their amounts.
constexpr std::array<int, 7> KolumnyKorekty{7, 8, 10, 11, 12, 13, 14};

QList<int> liczby(qx::db::Result r)
{
    QList<int> wynik;
    for (; !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

} // namespace

// Writes a new total and seven book amounts into an entry that has only six pairs of column number
// and amount. An entry that no longer exists is left alone without an error.
void UstawKwoteZapisuDowodu(Connection& c, int idZapisu, Currency kwota, const std::array<Currency, 7>& kolumny)
{
    auto r = c.exec(QStringLiteral("SELECT KOLUMNA, KOLUMNA2, KOLUMNA3, KOLUMNA4, KOLUMNA5, KOLUMNA6"
                                   " FROM RV_ZAPIS WHERE ID = ?"),
                    Params(QVariantList{idZapisu}));
    if (r.eof())
        return;
    std::array<int, 6> numery{};
    std::array<std::optional<Currency>, 6> kwoty{};
    // A null column number becomes 0, which marks the pair as free in the search below.
    for (int i = 0; i < 6; ++i)
        numery[size_t(i)] = r.value(i).isNull() ? 0 : r.value(i).toInt();
    // Each amount goes to the pair that already carries its column number, and only a non-zero
    // amount may claim a free pair. With column 13 in the first pair and new amounts of 5 for
    // column 10 and 0 for column 13, column 10 takes the second pair and the first one keeps its
    // number with a zero amount.
    for (size_t k = 0; k < KolumnyKorekty.size(); ++k) {
        const int numer = KolumnyKorekty[k];
        int para = -1;
        for (int i = 0; i < 6 && para < 0; ++i)
            if (numery[size_t(i)] == numer)
                para = i;
        if (para < 0 && kolumny[k] != Currency()) {
            for (int i = 0; i < 6 && para < 0; ++i)
                if (numery[size_t(i)] == 0 && !kwoty[size_t(i)])
                    para = i;
            // Thrown before the UPDATE is built, so the row of this entry is still unchanged.
            if (para < 0)
                throw qx::EMessOut(QStringLiteral("Zapis może mieć najwyżej sześć kolumn z kwotą."));
            numery[size_t(para)] = numer;
        }
        if (para >= 0)
            kwoty[size_t(para)] = kolumny[k];
    }
    QString sql = QStringLiteral("UPDATE RV_ZAPIS SET KWOTA_ZAPISU = ?, WARTOSC = ?");
    QVariantList wartosci{qlonglong(kwota.raw()), qlonglong(kwota.raw())};
    for (int i = 0; i < 6; ++i) {
        // A pair that no amount was matched to keeps its stored number and value.
        if (!kwoty[size_t(i)])
            continue;
        // The first number column has no digit while its amount column does: i = 0 gives KOLUMNA
        // and WARTOSC_KOLUMNY1, i = 2 gives KOLUMNA3 and WARTOSC_KOLUMNY3.
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        sql += QStringLiteral(", KOLUMNA%1 = ?, WARTOSC_KOLUMNY%2 = ?").arg(n, QString::number(i + 1));
        wartosci << numery[size_t(i)] << qlonglong(kwoty[size_t(i)]->raw());
    }
    sql += QStringLiteral(" WHERE ID = ?");
    wartosci << idZapisu;
    c.exec(sql, Params(wartosci));
    // Both calls get only the id of the entry, so they have to follow the UPDATE.
    AktualizujPozostalo(c, idZapisu);
    PoZmianieZapisu24d(c, idZapisu);
}

// Has to run while the entries still exist, because the first query reads their document ids from
// RV_ZAPIS. Each use of zbior in a statement takes one parameter, wartosc, in the position where
// the set stands.
void KorygujDowodyPrzedUsunieciemZapisow(Connection& c, const QList<qint64>& idZapisow)
{
    if (idZapisow.isEmpty())
        return;
    qx::db::Transaction t(c);
    const QString zbior = qx::db::ZbiorIdentyfikatorow(c.engine());
    const QVariant wartosc = qx::db::WartoscZbioru(c.engine(), idZapisow);

    // The booked documents the deleted entries were posted from go with
    // them.
    const QList<int> podstawy = liczby(c.exec(
        QStringLiteral("SELECT DISTINCT IDDWROZLICZAJACEGO FROM RV_ZAPIS WHERE ID IN ") + zbior
            + QStringLiteral(" AND COALESCE(IDDWROZLICZAJACEGO, 0) > 0"),
        Params(QVariantList{wartosc})));
    for (int dowod : podstawy) {
        c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
               Params(QVariantList{dowod}));
        c.exec(QStringLiteral("DELETE FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"), Params(QVariantList{dowod}));
    }

    // Other documents lose the items that came from settling the deleted
    // entries; their amounts, and the entries they were booked to, follow.
    const QList<int> korygowane = liczby(c.exec(
        QStringLiteral("SELECT DISTINCT ID_DOWODU_WEWNETRZNEGO FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_ZAPISU IN ") + zbior,
        Params(QVariantList{wartosc})));
    // The affected documents were collected just before, since these items are the only link from
    // the entries to them. Documents removed in the loop above have no items left and so are not
    // among them.
    c.exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_ZAPISU IN ") + zbior,
           Params(QVariantList{wartosc}));
    for (int dowod : korygowane) {
        // The amount is summed again from what is left: items of -100 and -50 that lose the second
        // one give -100. A document without items gets 0 rather than null.
        auto s = c.exec(QStringLiteral("SELECT COALESCE(SUM(KWOTA), 0) FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO"
                                       " WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                        Params(QVariantList{dowod}));
        const Currency kwota = Currency::fromRaw(s.eof() ? 0 : s.value(0).toLongLong());
        c.exec(QStringLiteral("UPDATE RV_DOWOD_WEWNETRZNY SET KWOTA = ? WHERE ID = ?"),
               Params(QVariantList{qlonglong(kwota.raw()), dowod}));
        auto z = c.exec(QStringLiteral("SELECT ZAKSIEGOWANY FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"),
                        Params(QVariantList{dowod}));
        // An unposted document needs only its new amount, as no entry has to follow it.
        if (z.eof() || z.value(0).toInt() == 0)
            continue;
        const std::array<Currency, 7> kolumny = KolumnyWyksiegowania(c, dowod);
        // Entries that are about to be deleted are left out, so only the surviving ones are
        // rewritten.
        const QList<int> zapisy = liczby(c.exec(
            QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ? AND ID NOT IN ") + zbior,
            Params(QVariantList{dowod, wartosc})));
        for (int zapis : zapisy)
            UstawKwoteZapisuDowodu(c, zapis, kwota, kolumny);
    }

    // The deleted entries' own operations.
    c.exec(QStringLiteral("DELETE FROM RV_24D WHERE TYP IN (1001, 23) AND ID_ZAPISU IN ") + zbior, Params(QVariantList{wartosc}));
    t.commit();
}

} // namespace qx::book
