// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse/inventory/inventory.h"
#include "core/common/exact_sum.h"
#include "core/common/formatter.h"
#include "core/common/text_helpers.h"
#include "core/lookups/addresses.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"
#include <stdexcept>

namespace qx::book_browse {

using qx::db::Params;

namespace {

QString listaId(const QList<qint64>& id)
{
    QStringList t;
    for (qint64 i : id)
        t << QString::number(i);
    return u'(' + t.join(u',') + u')';
}

} // namespace

Currency WartoscPozycji(Currency cena, Currency ilosc)
{
    try {
        return Currency::multiply(cena, ilosc, Currency::fromGrosze(1));
    } catch (const std::overflow_error&) {
        throw EMessOut(TekstZaDuzaWartosc);
    }
}

int NajwyzszyNumerPozycji(qx::db::Connection& c, int idRemanentu)
{
    auto r = c.exec(QStringLiteral("select max(NR_POZYCJI) from RV_POZYCJA_REMANENTU where ID_REMANENTU = ?"),
                    Params(QVariantList{idRemanentu}));
    return r.eof() || r.value(0).isNull() ? 0 : r.value(0).toInt();
}

QString TekstDodaniaPozycji()
{
    return QStringLiteral("insert into RV_POZYCJA_REMANENTU (ID_REMANENTU, NR_POZYCJI, JEDNOSTKA_MIARY, ARTYKUL, CENA, "
                          "ILOSC, CENANABYCIA, WARTOSCZAKUPU, WARTOSCNABYCIA, UWAGI) values (:parID_Remanentu, "
                          ":parNr_Pozycji, :parJednostka_Miary, :parArtykul, :parCena, :parIlosc, :parCenaNabycia, "
                          ":parWartoscZakupu, :parWartoscNabycia, :parUwagi) returning ID");
}

QString TekstZmianyPozycji()
{
    return QStringLiteral("update RV_POZYCJA_REMANENTU set JEDNOSTKA_MIARY = :parJednostka_Miary, ARTYKUL = :parArtykul, "
                          "CENA = :parCena, ILOSC = :parIlosc, CENANABYCIA = :parCenaNabycia, "
                          "WARTOSCZAKUPU = :parWartoscZakupu, WARTOSCNABYCIA = :parWartoscNabycia, UWAGI = :parUwagi "
                          "where ID = :parID");
}

QVariantMap ParametryPozycji(qx::db::Connection& c, const PozycjaRemanentu& p, bool dodanie)
{
    QVariantMap v{{QStringLiteral("parArtykul"), UtnijTekst(p.Artykul, 30)},
                  {QStringLiteral("parJednostka_Miary"), UtnijTekst(p.JednostkaMiary, 10)},
                  {QStringLiteral("parIlosc"), qlonglong(p.Ilosc.raw())},
                  {QStringLiteral("parCena"), qlonglong(p.Cena.raw())},
                  {QStringLiteral("parCenaNabycia"), qlonglong(p.CenaNabycia.raw())},
                  {QStringLiteral("parWartoscZakupu"), qlonglong(WartoscPozycji(p.Cena, p.Ilosc).raw())},
                  {QStringLiteral("parWartoscNabycia"), qlonglong(WartoscPozycji(p.CenaNabycia, p.Ilosc).raw())},
                  {QStringLiteral("parUwagi"), UtnijTekst(p.Uwagi, 50)}};
    if (dodanie) {
        v.insert(QStringLiteral("parID_Remanentu"), p.IdRemanentu);
        v.insert(QStringLiteral("parNr_Pozycji"), NajwyzszyNumerPozycji(c, p.IdRemanentu) + 1);
    } else {
        v.insert(QStringLiteral("parID"), p.Id);
    }
    return v;
}

void RenumerujPozycjeRemanentu(qx::db::Connection& c, int idRemanentu)
{
    QList<qint64> id;
    {
        auto r = c.exec(QStringLiteral("select ID from RV_POZYCJA_REMANENTU where ID_REMANENTU = ? "
                                       "order by NR_POZYCJI, ID"),
                        Params(QVariantList{idRemanentu}));
        for (; !r.eof(); r.next())
            id << r.value(0).toLongLong();
    }
    qx::db::Transaction t(c);
    for (int i = 0; i < id.size(); ++i)
        c.exec(QStringLiteral("update RV_POZYCJA_REMANENTU set NR_POZYCJI = ? where ID = ? and NR_POZYCJI <> ?"),
               Params(QVariantList{i + 1, id.at(i), i + 1}));
    t.commit();
}

SumyRemanentu SumyPozycjiRemanentu(qx::db::Connection& c, int idRemanentu)
{
    const bool sqlite = c.engine() == qx::db::Engine::SQLite;
    auto r = c.exec(QStringLiteral("select ") + SumaSQL(QStringLiteral("WARTOSCZAKUPU"), sqlite) + QStringLiteral(", ")
                        + SumaSQL(QStringLiteral("WARTOSCNABYCIA"), sqlite)
                        + QStringLiteral(" from RV_POZYCJA_REMANENTU where ID_REMANENTU = ?"),
                    Params(QVariantList{idRemanentu}));
    if (r.eof())
        return {};
    return {SumaZCzesci(r.value(0), r.value(1)), SumaZCzesci(r.value(2), r.value(3))};
}

Currency SumaUdzialow(qx::db::Connection& c, int idRemanentu)
{
    // Each share has four decimals; summed one by one so that SQLite's
    // floating sum cannot lose a digit.
    Currency suma;
    auto r = c.exec(QStringLiteral("select PROCENT from RV_UDZIALY where ID_REMANENTU = ?"),
                    Params(QVariantList{idRemanentu}));
    for (; !r.eof(); r.next()) {
        const QVariant v = r.value(0);
        if (v.isNull())
            continue;
        const auto tekst = Currency::parse(v.toString());
        suma += tekst ? *tekst : Currency::fromDouble(v.toDouble());
    }
    return suma;
}

void SprawdzRemanentPrzedZapisem(qx::db::Connection& c, int idRemanentu, const QDate& data)
{
    if (c.exec(QStringLiteral("select 1 from RV_UDZIALY where ID_REMANENTU = ? limit 1"),
               Params(QVariantList{idRemanentu}))
            .eof())
        throw EMessOut(nullptr, nullptr, TekstBrakUdzialow, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    if (!c.exec(QStringLiteral("select ID from RV_REMANENT where DATA = ? and ID_FIRMY = "
                               "(select ID_FIRMY from RV_REMANENT where ID = ?) and ID <> ? limit 1"),
                Params(QVariantList{data, idRemanentu, idRemanentu}))
             .eof())
        throw EMessOut(nullptr, nullptr, TekstTaSamaData, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

QString TekstZapisuRemanentu()
{
    return QStringLiteral("update RV_REMANENT set NUMER = :parNumer, DATA = :parData, "
                          "ZMIANA_UDZIALOW = :parZmiana_Udzialow, KWOTA = :parKwota, FLAGA = 0, ID_UZYTKOWNIKA = 0 "
                          "where ID = :parID");
}

QVariantMap ParametryZapisuRemanentu(int idRemanentu, const QString& numer, const QDate& data, Currency kwota)
{
    return {{QStringLiteral("parNumer"), UtnijTekst(numer, 20)},
            {QStringLiteral("parData"), data},
            {QStringLiteral("parZmiana_Udzialow"), 1},
            {QStringLiteral("parKwota"), qlonglong(Zaokraglij(kwota, Currency::fromGrosze(1)).raw())},
            {QStringLiteral("parID"), idRemanentu}};
}

void ZwolnijRemanent(qx::db::Connection& c, int idRemanentu)
{
    c.exec(QStringLiteral("update RV_REMANENT set ID_UZYTKOWNIKA = 0, FLAGA = 0 where ID = ?"),
           Params(QVariantList{idRemanentu}));
}

void UsunPozycjeIUdzialy(qx::db::Connection& c, const QList<qint64>& id)
{
    if (id.isEmpty())
        return;
    // The identifiers are numbers, so the list is only values.
    const QString lista = listaId(id);
    c.exec(QStringLiteral("delete from RV_POZYCJA_REMANENTU where ID_REMANENTU in ") + lista);
    c.exec(QStringLiteral("delete from RV_UDZIALY where ID_REMANENTU in ") + lista);
}

void UsunRemanent(qx::db::Connection& c, int idRemanentu)
{
    qx::db::Transaction t(c);
    UsunPozycjeIUdzialy(c, {idRemanentu});
    c.exec(QStringLiteral("delete from RV_REMANENT where ID = ?"), Params(QVariantList{idRemanentu}));
    t.commit();
}

QString DataSpisuZNatury(const QDate& dataRemanentu)
{
    // An inventory dated D stands at the start of day D: the list is as of
    // the day before.
    return FormatujDate(dataRemanentu.addDays(-1), u"dd MMMM yyyy");
}

QVariantList ParametrySpisuZNatury(int idRemanentu, const QDate& data)
{
    QVariantList p;
    p.reserve(LiczbaParametrowSpisu);
    while (p.size() < LiczbaParametrowSpisu)
        p << QString();
    p[0] = AktualnaFirma.Id;
    p[1] = DataSpisuZNatury(data);
    p[3] = AktualnaFirma.NazwaPelna;
    p[4] = AdresFirmyNaDzien(data, AktualnaFirma.Id).AdresPelny;
    p[7] = QString::number(idRemanentu);
    p[15] = AktualnaFirma.NIP;
    return p;
}

} // namespace qx::book_browse
