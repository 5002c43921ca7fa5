// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_procedures.h"
#include "asset_parts.h"
#include "assets/depreciation_plan.h"
#include "assets/records.h"
#include "book/numbering/numbering.h"
#include "operation_values.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include <algorithm>

namespace qx::assets {

using qx::db::Params;

namespace {

const QDate brakDaty(1900, 1, 1);



int sposobSrodka(qx::db::Connection& c, int idSrodka)
{
    auto r = c.exec(QStringLiteral("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                    Params(QVariantList{idSrodka}));
    return r.eof() ? 0 : r.value(0).toInt();
}

// The operations in the order of the running values.
QList<WierszOperacji> uporzadkowane(qx::db::Connection& c, int idSrodka)
{
    QList<WierszOperacji> w = WczytajOperacje(c, idSrodka);
    PoliczWartosciOperacji(w, 0, {});
    return w;
}

QList<int> brakujaceTypy(qx::db::Connection& c, int idSrodka, int sposob)
{
    QList<int> wynik;
    for (int typ : TypyParametrowMetody(sposob)) {
        auto r = c.exec(QStringLiteral("SELECT 1 FROM RV_ST_PARAMETRY_AMORTYZACJI WHERE ID_SRODKA = ? AND "
                                       "ID_TYPU_AMORTYZACJI = ? LIMIT 1"),
                        Params(QVariantList{idSrodka, typ}));
        if (r.eof())
            wynik << typ;
    }
    return wynik;
}

int dzienSeryjny(const QDate& d)
{
    return int(DataZerowa.daysTo(d));
}

QString kod(int k, qint64 n)
{
    return QStringLiteral("%1;%2").arg(k, 2, 10, QLatin1Char('0')).arg(n);
}

// 04-07 over the operations in their order.
QString kodZawieszen(const QList<WierszOperacji>& w)
{
    bool zawieszone = false;
    for (const WierszOperacji& o : w)
        if (o.Rodzaj == OperacjaZawieszenie || o.Rodzaj == OperacjaWznowienie) {
            if ((o.Rodzaj == OperacjaZawieszenie) == zawieszone)
                return kod(4, dzienSeryjny(o.Data));
            zawieszone = !zawieszone;
        }
    // An instalment in a month without depreciation: after the suspension's
    // month up to the resumption's.
    QDate od;
    bool trwa = false;
    for (const WierszOperacji& o : w) {
        if (o.Rodzaj == OperacjaZawieszenie) {
            od = PoczatekMiesiaca(o.Data);
            trwa = true;
        } else if (o.Rodzaj == OperacjaWznowienie) {
            trwa = false;
            od = {};
        } else if (trwa && JestRata(o.Rodzaj) && PoczatekMiesiaca(o.Data) > od)
            return kod(5, dzienSeryjny(o.Data));
    }
    for (int i = 0; i < w.size(); ++i)
        if (w[i].Rodzaj == OperacjaZawieszenie)
            for (int j = i + 1; j < w.size(); ++j)
                if (w[j].Rodzaj == OperacjaWznowienie) {
                    if (PoczatekMiesiaca(w[j].Data) == PoczatekMiesiaca(w[i].Data))
                        return kod(6, dzienSeryjny(w[i].Data));
                    break;
                }
    for (const WierszOperacji& o : w)
        if (o.Saldo < Currency())
            return kod(7, dzienSeryjny(o.Data));
    return {};
}


qx::db::Result wiersz(const char* kolumna, const QVariant& wartosc)
{
    return qx::db::Result::fromRows({QString::fromLatin1(kolumna)}, {{wartosc}});
}

} // namespace

void ObliczWartosciST(qx::db::Connection& c, int idSrodka)
{
    QList<WierszOperacji> w = WczytajOperacje(c, idSrodka);
    PoliczWartosciOperacji(w, sposobSrodka(c, idSrodka), WczytajParametry(c, idSrodka));
    ZapiszWartosciOperacji(c, idSrodka, w);
}

DaneST PodajDaneST(qx::db::Connection& c, int idSrodka)
{
    DaneST d{brakDaty, {}, {}, brakDaty, 0};
    const QList<WierszOperacji> w = uporzadkowane(c, idSrodka);
    const WierszOperacji* ostatnia = nullptr;
    const WierszOperacji* zawieszenie = nullptr;
    for (const WierszOperacji& o : w) {
        if (o.Rodzaj == OperacjaRata || o.Rodzaj == OperacjaUmorzenieZPrzeniesienia || o.Rodzaj == OperacjaOdpisPreferencyjny)
            d.OstatniaZaksiegowana = std::max(d.OstatniaZaksiegowana, o.Data);
        if ((o.Rodzaj == OperacjaRataPlanowana || o.Rodzaj == OperacjaRataPlanowanaSzara) && d.NastepnaRata == Currency())
            d.NastepnaRata = -o.Wartosc;
        if (JestRata(o.Rodzaj))
            ostatnia = &o;
        if (o.Rodzaj == OperacjaZawieszenie)
            zawieszenie = &o;
        else if (o.Rodzaj == OperacjaWznowienie)
            zawieszenie = nullptr;
    }
    if (!w.isEmpty())
        d.Wartosc = w.last().WartoscPoczatkowa;
    if (zawieszenie) {
        d.Koniec = zawieszenie->Data;
        d.RodzajKonca = OperacjaZawieszenie;
    } else if (ostatnia) {
        d.Koniec = ostatnia->Data;
        d.RodzajKonca = ostatnia->Rodzaj;
    }
    return d;
}

int WstawDomyslneMnozniki(qx::db::Connection& c, int idSrodka, int sposob)
{
    const QList<int> typy = brakujaceTypy(c, idSrodka, sposob);
    for (int typ : typy)
        c.exec(QStringLiteral("INSERT INTO RV_ST_PARAMETRY_AMORTYZACJI (ID_SRODKA, DATA_OD, ID_TYPU_AMORTYZACJI,"
                              " WSPOLCZYNNIK, WSPOLCZYNNIK_POROWNAWCZY) VALUES (?, ?, ?, ?, ?)"),
               Params(QVariantList{idSrodka, DataZerowa, typ, qlonglong(DomyslnyWspolczynnik(typ).raw()),
                                   qlonglong(typ == TypPreferencyjna ? Currency::fromWhole(1).raw() : 0)}));
    return int(typy.size());
}

int SprawdzCzySaMnozniki(qx::db::Connection& c, int idSrodka, int sposob)
{
    return int(brakujaceTypy(c, idSrodka, sposob).size());
}

QString SprawdzParametryST(qx::db::Connection& c, int idSrodka, const QDate& przyjecie, const QDate& zbycie, int status)
{
    const bool wykreslony = status == StatusWykreslony && DataUstawiona(zbycie);
    const auto ile = [&c, idSrodka](const char* sql, const QDate& d) {
        return c.exec(QString::fromLatin1(sql), Params(QVariantList{idSrodka, d})).value(0).toLongLong();
    };
    if (const auto n = ile("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI < ?", przyjecie))
        return kod(0, n);
    if (wykreslony)
        if (const auto n = ile("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI > ?", zbycie))
            return kod(1, n);
    if (const auto n = ile("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ? AND DATA_WYDATKU < ?", przyjecie))
        return kod(2, n);
    if (wykreslony)
        if (const auto n = ile("SELECT COUNT(*) FROM RV_ST_WYDATEK WHERE ID_SRODKA = ? AND DATA_WYDATKU > ?", zbycie))
            return kod(3, n);
    const QString k = kodZawieszen(uporzadkowane(c, idSrodka));
    return k.isEmpty() ? QStringLiteral("99;0") : k;
}

void RenumerujLiczbePorzadkowa(qx::db::Connection& c, int idFirmy)
{
    struct Srodek {
        qint64 Id;
        QDate Data;
        qint64 Lp;
    };
    QList<Srodek> s;
    c.forEachRow(QStringLiteral("SELECT ID, DATA_WPROWADZENIA, LICZBA_PORZADKOWA FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ?"),
                 Params(QVariantList{idFirmy}),
                 [&s](const qx::db::RowView& r) { s << Srodek{r.integer(0), r.date(1), r.integer(2)}; });
    std::sort(s.begin(), s.end(), [](const Srodek& a, const Srodek& b) {
        return std::tie(a.Data, a.Lp, a.Id) < std::tie(b.Data, b.Lp, b.Id);
    });
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i].Lp != i + 1)
            c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET LICZBA_PORZADKOWA = ? WHERE ID = ?"),
                   Params(QVariantList{qlonglong(i + 1), s[i].Id}));
}

void AktualizujWeryfikacjeSrodka(qx::db::Connection& c, int idSrodka)
{
    c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET ID_ZAPISU_ZWERYFIKOWANE = CASE WHEN EXISTS (SELECT 1 FROM"
                          " RV_ST_OPERACJA o WHERE o.ID_SRODKA = RV_SRODEK_TRWALY.ID AND o.RODZAJ IN (1, 2)"
                          " AND o.ID_GRUPY_OPERACJI = 0 AND o.ID_ZAPISU_ZWERYFIKOWANE <> 1) OR EXISTS (SELECT 1 FROM"
                          " RV_ST_WYDATEK w WHERE w.ID_SRODKA = RV_SRODEK_TRWALY.ID AND w.ID_ZAPISU_ZWERYFIKOWANE <> 1)"
                          " THEN 0 ELSE 1 END WHERE ID = ?"),
           Params(QVariantList{idSrodka}));
}

qx::db::Result NiezweryfikowaneDokumentyST(qx::db::Connection& c, int idSrodka)
{
    std::vector<QVariantList> wiersze;
    // The number of the linked purchase document, else the row's own.
    c.forEachRow(QStringLiteral("SELECT o.RODZAJ, o.DATA_OPERACJI, COALESCE(NULLIF(TRIM(z.NR_DOKUMENTU), ''), o.NR_DOWODU),"
                                " o.WARTOSC_OPERACJI, o.ID FROM RV_ST_OPERACJA o LEFT JOIN RV_ZAPIS z ON z.ID = o.ID_ZAPISU"
                                " WHERE o.ID_SRODKA = ? AND o.RODZAJ IN (1, 2) AND o.ID_GRUPY_OPERACJI = 0"
                                " AND o.ID_ZAPISU_ZWERYFIKOWANE <> 1"
                                " UNION ALL SELECT 102, w.DATA_WYDATKU, COALESCE(NULLIF(TRIM(z.NR_DOKUMENTU), ''),"
                                " w.NR_DOKUMENTU), w.KWOTA, w.ID FROM RV_ST_WYDATEK w LEFT JOIN RV_ZAPIS z"
                                " ON z.ID = w.ID_ZAPISU WHERE w.ID_SRODKA = ? AND w.ID_ZAPISU_ZWERYFIKOWANE <> 1"
                                " ORDER BY 2, 1, 5"),
                 Params(QVariantList{idSrodka, idSrodka}), [&wiersze](const qx::db::RowView& r) {
                     const QDate d = r.date(1);
                     wiersze.push_back({NazwaRodzajuOperacji(int(r.integer(0)), {}), d.isValid() ? QVariant(d) : QVariant(),
                                        r.text(2).trimmed(), qlonglong(r.integer(3))});
                 });
    return qx::db::Result::fromRows(
        {QStringLiteral("Rodzaj"), QStringLiteral("Data"), QStringLiteral("Nr dokumentu"), QStringLiteral("Kwota")},
        std::move(wiersze));
}

void registerAssetProcedures()
{
    auto& r = qx::db::ProcedureRegistry::instance();
    r.add(QStringLiteral("RV_STGenerujPlanAmortyzacyjny"), [](qx::db::Connection& c, const QVariantList& a) {
        std::optional<Currency> limit;
        if (a.size() >= 4 && a.value(3).toInt() == 1)
            limit = Currency::fromGrosze(a.value(2).toLongLong());
        const QDate od = qx::book::DataArgumentu(a.value(1));
        return wiersz("COLUMN1", GenerujPlanAmortyzacyjny(c, a.value(0).toInt(), od, limit).Kod);
    });
    r.add(QStringLiteral("RV_STObliczWartosci"), [](qx::db::Connection& c, const QVariantList& a) {
        ObliczWartosciST(c, a.value(0).toInt());
        return qx::db::Result();
    });
    r.add(QStringLiteral("RV_STPodaj_Dane"), [](qx::db::Connection& c, const QVariantList& a) {
        const DaneST d = PodajDaneST(c, a.value(0).toInt());
        return qx::db::Result::fromRows({QStringLiteral("DATA"), QStringLiteral("RATA"), QStringLiteral("WARTOSC"),
                                         QStringLiteral("KONIEC"), QStringLiteral("RODZAJ")},
                                        {{d.OstatniaZaksiegowana, qlonglong(d.NastepnaRata.raw()),
                                          qlonglong(d.Wartosc.raw()), d.Koniec, d.RodzajKonca}});
    });
    r.add(QStringLiteral("RV_STWstawDomyslneMnozniki"), [](qx::db::Connection& c, const QVariantList& a) {
        return wiersz("Dodane", WstawDomyslneMnozniki(c, a.value(0).toInt(), a.value(1).toInt()));
    });
    r.add(QStringLiteral("RV_SprawdzCzySaMnozniki"), [](qx::db::Connection& c, const QVariantList& a) {
        return wiersz("ILE_BRAKUJE", SprawdzCzySaMnozniki(c, a.value(0).toInt(), a.value(1).toInt()));
    });
    r.add(QStringLiteral("RV_CheckSTParams"), [](qx::db::Connection& c, const QVariantList& a) {
        return wiersz("COLUMN1", SprawdzParametryST(c, a.value(0).toInt(), qx::book::DataArgumentu(a.value(1)),
                                                    qx::book::DataArgumentu(a.value(2)), a.value(3).toInt()));
    });
    r.add(QStringLiteral("RV_NiezweryfikowaneDokumentyST"), [](qx::db::Connection& c, const QVariantList& a) {
        return NiezweryfikowaneDokumentyST(c, a.value(0).toInt());
    });
    r.add(QStringLiteral("RV_STRenumeracjaLiczbyPorzadkowej"), [](qx::db::Connection& c, const QVariantList& a) {
        RenumerujLiczbePorzadkowa(c, a.value(0).toInt());
        return qx::db::Result();
    });
}

} // namespace qx::assets
