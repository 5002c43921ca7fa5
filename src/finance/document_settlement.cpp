// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/document_settlement.h"
#include "book/art24d/art24d_state.h"
#include "core/common/text_helpers.h"
#include "finance/financial_documents.h"
#include "platform/db/connection.h"
#include "schema/schema.h"
#include <algorithm>
#include <functional>

namespace qx::finance {

namespace {

using qx::db::Connection;
using qx::db::Result;

constexpr int TabelaRozrachunkow = 630;

// " in (:z0,:z1,...)" with the values in p.
QString lista(const QList<int>& id, QVariantMap& p, const QString& przedrostek)
{
    QStringList nazwy;
    for (int i = 0; i < id.size(); ++i) {
        const QString n = przedrostek + QString::number(i);
        nazwy << u':' + n;
        p.insert(n, id[i]);
    }
    if (nazwy.isEmpty())
        return QStringLiteral(" in (null)");
    return QStringLiteral(" in (") + nazwy.join(u',') + u')';
}

// The top-level entries of the list and the parents of its VAT positions.
QList<int> zNadrzednymi(Connection& c, const QList<int>& zapisy)
{
    QVariantMap p;
    const QString a = lista(zapisy, p, QStringLiteral("a"));
    const QString b = lista(zapisy, p, QStringLiteral("b"));
    QList<int> wynik;
    for (Result r = c.exec(QStringLiteral("select ID from RV_ZAPIS where (ID") + a
                               + QStringLiteral(" and COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) = 0) or ID in (select "
                                                "IDDOKUMENTUNADRZEDNEGO from RV_ZAPIS where ID")
                               + b + QStringLiteral(")"),
                           p);
         !r.eof(); r.next())
        wynik << r.value(0).toInt();
    return wynik;
}

struct Wpis {
    int Id = 0;
    Currency Pozostalo;
    int Kierunek = 0;
    bool Korekta = false;
};

class Rozliczenie {
public:
    Rozliczenie(Connection& c, const TRozliczenieDokumentu& d, QList<int> zapisy) : c_(c), d_(d), zapisy_(std::move(zapisy)) {}

    // The chosen entries as they stand now; a payment in date order.
    QList<Wpis> wpisy(bool wgDaty)
    {
        QVariantMap p;
        const QString w = lista(zapisy_, p, QStringLiteral("z"));
        QList<Wpis> wynik;
        for (Result r = c_.exec(QStringLiteral("select ID, COALESCE(POZOSTALO, 0), COALESCE(KIERUNEK, 0), "
                                               "COALESCE(KOREKTA, 0) from RV_ZAPIS where ID")
                                    + w
                                    + (wgDaty ? QStringLiteral(" order by DATA_ZAPISU, ID") : QStringLiteral(" order by ID")),
                                p);
             !r.eof(); r.next())
            wynik << Wpis{r.value(0).toInt(), Currency::fromRaw(r.value(1).toLongLong()), r.value(2).toInt(),
                          r.value(3).toInt() != 0};
        return wynik;
    }

    void zablokuj(int limitSekund)
    {
        QList<int> kolejne = zapisy_;
        std::sort(kolejne.begin(), kolejne.end());
        kolejne.erase(std::unique(kolejne.begin(), kolejne.end()), kolejne.end());
        for (int id : kolejne)
            c_.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), id, limitSekund);
        zapisy_ = kolejne;
    }

    // flaga < 0: the row leaves NIEDOPOZOSTALODOKFIN at its default.
    void wiersz(int zapis, Currency kwota, int flaga)
    {
        const qlonglong id = qx::schema::nextNumberAboveTable(c_, TabelaRozrachunkow, QStringLiteral("RV_ROZRACHUNEK"),
                                                              QStringLiteral("ID"));
        c_.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_ZAPISU, ID_DOKUMENTU_FINANSOWEGO, KWOTA, AUTO, "
                               "MP90, USED, NIEDOPOZOSTALODOKFIN, NUMER) values (:id, :firma, :zapis, :dok, :kwota, 0, 0, 0, "
                               ":flaga, :numer)"),
                QVariantMap{{QStringLiteral("id"), id},
                            {QStringLiteral("firma"), d_.IdFirmy},
                            {QStringLiteral("zapis"), zapis},
                            {QStringLiteral("dok"), d_.IdDokumentu},
                            {QStringLiteral("kwota"), qlonglong(kwota.raw())},
                            {QStringLiteral("flaga"), flaga < 0 ? 0 : flaga},
                            {QStringLiteral("numer"), UtnijTekst(d_.Numer, 60)}});
        // A payment moves the entry's art. 24d write-off.
        qx::book::PoZmianieZapisu24d(c_, zapis);
        ++wierszy_;
    }

    void zaplata()
    {
        const QList<Wpis> w = wpisy(true);
        Currency suma;
        for (const Wpis& z : w)
            suma += z.Pozostalo;
        Currency reszta = suma < Currency() ? -d_.Pozostalo : d_.Pozostalo;
        for (const Wpis& z : w) {
            Currency kwota;
            if (z.Pozostalo.abs() <= reszta.abs()) {
                kwota = z.Pozostalo;
                reszta -= kwota;
            } else {
                kwota = reszta;
                reszta = Currency();
            }
            wiersz(z.Id, kwota, -1);
            if (reszta == Currency())
                break;
        }
    }

    // One pass: each entry takes at most the rest (wez gives what it takes
    // from its remaining amount and the rest, the row's sign included).
    void przejscie(const std::function<bool(const Wpis&)>& wybor, Currency limit, int flaga,
                   const std::function<Currency(const Wpis&, Currency reszta)>& wez, bool wedlugZnaku = false)
    {
        Currency reszta = limit;
        for (const Wpis& z : wpisy(false)) {
            if (reszta == Currency())
                break;
            if (!wybor(z))
                continue;
            const Currency kwota = wez(z, reszta);
            reszta -= wedlugZnaku ? kwota : kwota.abs();
            if (kwota != Currency())
                wiersz(z.Id, kwota, flaga);
        }
    }

    void kompensata()
    {
        const Currency zero;
        QList<int> kierunki;
        for (const Wpis& z : wpisy(false))
            if (!kierunki.contains(z.Kierunek))
                kierunki << z.Kierunek;
        const int wieleKierunkow = kierunki.size() != 1 ? 1 : 0;
        auto mniejsza = [](Currency a, Currency b) { return a < b ? a : b; };
        // Phase 1: corrections against corrections.
        for (int k : {2, 1}) {
            Currency plus, minus;
            for (const Wpis& z : wpisy(false))
                if (z.Kierunek == k && z.Korekta && z.Pozostalo > zero)
                    plus += z.Pozostalo;
                else if (z.Kierunek == k && z.Korekta && z.Pozostalo < zero)
                    minus += z.Pozostalo;
            const Currency limit = minus.abs() >= plus ? plus : minus.abs();
            przejscie([k, zero](const Wpis& z) { return z.Kierunek == k && z.Korekta && z.Pozostalo < zero; }, limit, 1,
                      [&](const Wpis& z, Currency r) { return -mniejsza(z.Pozostalo.abs(), r); });
            przejscie([k, zero](const Wpis& z) { return z.Kierunek == k && z.Korekta && z.Pozostalo > zero; }, limit, 1,
                      [&](const Wpis& z, Currency r) { return mniejsza(z.Pozostalo, r); });
        }
        // Phase 2: corrections against the plain entries of their direction.
        for (int k : {2, 1}) {
            Currency s, korekty;
            for (const Wpis& z : wpisy(false)) {
                if (z.Kierunek != k)
                    continue;
                if (z.Korekta)
                    korekty += z.Pozostalo;
                else if (z.Pozostalo > zero)
                    s += z.Pozostalo;
            }
            const int czynnik = korekty >= zero ? -1 : 1;
            Currency limit = korekty.abs() >= s ? s : korekty.abs();
            if (!wieleKierunkow)
                limit = mniejsza(limit, d_.Kwota);
            przejscie([k](const Wpis& z) { return z.Kierunek == k && z.Korekta; }, limit, wieleKierunkow,
                      [&](const Wpis& z, Currency r) {
                          const Currency w = mniejsza(z.Pozostalo.abs(), r);
                          return z.Pozostalo < zero ? -w : w;
                      });
            przejscie([k, zero](const Wpis& z) { return z.Kierunek == k && !z.Korekta && z.Pozostalo > zero; }, limit,
                      wieleKierunkow, [&](const Wpis& z, Currency r) { return mniejsza(z.Pozostalo, r) * czynnik; });
        }
        // Phase 3: purchases against sales.
        Currency s1, s2;
        for (const Wpis& z : wpisy(false)) {
            if (z.Kierunek == 2)
                s2 += z.Pozostalo;
            else if (z.Kierunek == 1)
                s1 += z.Pozostalo;
        }
        const Currency limit = s1 >= s2 ? mniejsza(s2, d_.Kwota) : mniejsza(s1, d_.Kwota);
        // A side with nothing (or less than nothing) left sets off nothing.
        if (limit <= zero)
            return;
        for (int k : {2, 1})
            przejscie([k](const Wpis& z) { return z.Kierunek == k; }, limit, -1,
                      [](const Wpis& z, Currency r) { return z.Pozostalo <= r ? z.Pozostalo : r; }, true);
    }

    int wierszy() const { return wierszy_; }

private:
    Connection& c_;
    const TRozliczenieDokumentu& d_;
    QList<int> zapisy_;
    int wierszy_ = 0;
};

} // namespace

int RozliczZapisy(Connection& c, const TRozliczenieDokumentu& d, const QList<int>& zapisy, bool zPoziomuRejestru,
                  int limitSekund)
{
    const bool kompensata = JestKompensata(d.IdTypu);
    QList<int> id = zapisy;
    id.removeAll(0);
    if (!kompensata && zPoziomuRejestru && !id.isEmpty())
        id = zNadrzednymi(c, id);
    if (id.isEmpty())
        return 0;
    Rozliczenie r(c, d, id);
    r.zablokuj(limitSekund);
    if (kompensata)
        r.kompensata();
    else
        r.zaplata();
    return r.wierszy();
}

} // namespace qx::finance
