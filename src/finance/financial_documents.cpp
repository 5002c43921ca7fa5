// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/financial_documents.h"
#include "book/art24d/art24d_state.h"
#include "book/settlement/settlement.h"
#include "core/common/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"
#include <QMap>
#include <QSet>

namespace qx::finance {

namespace {

using qx::db::Connection;
using qx::db::Result;

constexpr int TabelaRozrachunkow = 630;

} // namespace

int KierunekTypu(int idTypu)
{
    if (idTypu == Kompensata)
        return 0;
    return idTypu > 100 ? 1 : 2;
}

QString NazwaTypu(int idTypu)
{
    switch (idTypu) {
    case PrzelewWychodzacy: return QStringLiteral("Przelew wychodzący");
    case PrzelewPrzychodzacy: return QStringLiteral("Przelew przychodzący");
    case Kompensata: return QStringLiteral("Kompensata");
    case 2: return QStringLiteral("Zapłata");
    case 102: return QStringLiteral("Wpłata");
    default: return QString();
    }
}

TDokumentFinansowy WczytajDokument(Connection& c, int id)
{
    Result r = c.exec(QStringLiteral("select ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, NUMER, DATA, ID_TYPU, KWOTA, POZOSTALO, "
                                     "TYP_KONTRAHENTA, ID_KONTRAHENTA, TYTULEM from RV_DOKUMENT_FINANSOWY where "
                                     "ID_DOKUMENTU_FINANSOWEGO = :id"),
                      QVariantMap{{QStringLiteral("id"), id}});
    if (r.eof())
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Nie znaleziono dokumentu finansowego %1.").arg(id));
    TDokumentFinansowy d;
    d.Id = r.value(0).toInt();
    d.IdFirmy = r.value(1).toInt();
    d.Numer = r.value(2).toString();
    d.Data = r.value(3).toDate();
    d.IdTypu = r.value(4).toInt();
    d.Kwota = Currency::fromRaw(r.value(5).toLongLong());
    d.Pozostalo = Currency::fromRaw(r.value(6).toLongLong());
    d.TypKontrahenta = r.value(7).toString();
    d.IdKontrahenta = r.value(8).toInt();
    d.Tytulem = r.value(9).toString();
    return d;
}

void ZapiszDokument(Connection& c, const TDokumentFinansowy& d)
{
    c.exec(QStringLiteral("update RV_DOKUMENT_FINANSOWY set NUMER = :numer, DATA = :data, ID_TYPU = :typ, KWOTA = :kwota, "
                          "TYP_KONTRAHENTA = :typk, ID_KONTRAHENTA = :kontrahent, TYTULEM = :tytul where "
                          "ID_DOKUMENTU_FINANSOWEGO = :id"),
           QVariantMap{{QStringLiteral("numer"), UtnijTekst(d.Numer, 30)},
                       {QStringLiteral("data"), d.Data.isValid() ? QVariant(d.Data) : QVariant()},
                       {QStringLiteral("typ"), d.IdTypu},
                       {QStringLiteral("kwota"), qlonglong(d.Kwota.raw())},
                       {QStringLiteral("typk"), UtnijTekst(d.TypKontrahenta, 1)},
                       {QStringLiteral("kontrahent"), d.IdKontrahenta},
                       {QStringLiteral("tytul"), UtnijTekst(d.Tytulem, 200)},
                       {QStringLiteral("id"), d.Id}});
}

QList<TZapisDoRozliczenia> ZablokujZapisy(Connection& c, const QList<int>& zapisy, bool zPoziomuRejestru,
                                          int limitSekund)
{
    QList<int> kolejne;
    if (zPoziomuRejestru) {
        // A VAT position stands for its parent, at the position's place.
        for (int id : zapisy) {
            Result r = c.exec(QStringLiteral("select COALESCE(IDDOKUMENTUNADRZEDNEGO, 0) from RV_ZAPIS where ID = :id"),
                              QVariantMap{{QStringLiteral("id"), id}});
            const int nadrzedny = r.eof() ? 0 : r.value(0).toInt();
            kolejne << (nadrzedny != 0 ? nadrzedny : id);
        }
    } else {
        kolejne = zapisy;
    }
    QList<TZapisDoRozliczenia> wynik;
    QSet<int> byly;
    for (int id : kolejne) {
        if (id == 0 || byly.contains(id))
            continue;
        byly.insert(id);
        Result r = c.lockRow(QStringLiteral("RV_ZAPIS"), QStringLiteral("ID"), id, limitSekund);
        if (r.eof())
            continue;
        TZapisDoRozliczenia z;
        z.Id = id;
        z.NrDokumentu = r.value(QStringLiteral("NR_DOKUMENTU")).toString();
        z.Kierunek = r.value(QStringLiteral("KIERUNEK")).toInt();
        z.Pozostalo = Currency::fromRaw(r.value(QStringLiteral("POZOSTALO")).toLongLong());
        if (z.Pozostalo != Currency())
            wynik << z;
    }
    return wynik;
}

Currency RozliczZapisy(Connection& c, const TDokumentFinansowy& d, const QList<TZapisDoRozliczenia>& zapisy)
{
    const bool kompensata = d.IdTypu == Kompensata;
    // What is left to apply: one pool, or for a compensation one per side
    // (a direction, and within it invoices apart from corrections).
    QMap<int, Currency> pule;
    Currency razem;
    for (const TZapisDoRozliczenia& z : zapisy) {
        const int strona = kompensata ? (z.Kierunek == 1 ? 1 : 2) * 2 + (z.Pozostalo < Currency() ? 1 : 0) : 0;
        if (!pule.contains(strona))
            pule.insert(strona, d.Kwota);
        Currency& zostalo = pule[strona];
        if (zostalo <= Currency())
            continue;
        const Currency wartosc = z.Pozostalo.abs() < zostalo ? z.Pozostalo.abs() : zostalo;
        const Currency kwota = z.Pozostalo < Currency() ? -wartosc : wartosc;
        zostalo -= wartosc;
        razem += wartosc;
        const qlonglong wiersz = qx::schema::nextNumberAboveTable(c, TabelaRozrachunkow, QStringLiteral("RV_ROZRACHUNEK"),
                                                                  QStringLiteral("ID"));
        c.exec(QStringLiteral("insert into RV_ROZRACHUNEK (ID, ID_FIRMY, ID_DOKUMENTU_FINANSOWEGO, ID_ZAPISU, KWOTA, MP90, "
                              "AUTO, NUMER) values (:id, :firma, :dok, :zapis, :kwota, 0, 0, :numer)"),
               QVariantMap{{QStringLiteral("id"), wiersz},
                           {QStringLiteral("firma"), d.IdFirmy},
                           {QStringLiteral("dok"), d.Id},
                           {QStringLiteral("zapis"), z.Id},
                           {QStringLiteral("kwota"), qlonglong(kwota.raw())},
                           {QStringLiteral("numer"), UtnijTekst(d.Numer, 60)}});
        // A payment moves the entry's art. 24d write-off.
        qx::book::PoZmianieZapisu24d(c, z.Id);
    }
    return razem;
}

} // namespace qx::finance
