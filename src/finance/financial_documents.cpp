// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance/financial_documents.h"
#include "core/common/text_helpers.h"
#include "finance/document_rules.h"
#include "core/lookups/firm_shareholder.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "schema/schema.h"

namespace qx::finance {

namespace {

using qx::db::Connection;
using qx::db::Result;

QVariant tekstLubNull(const std::optional<QString>& t)
{
    return t ? QVariant(*t) : QVariant();
}

} // namespace

bool JestKompensata(int idTypu)
{
    return idTypu == Kompensata || idTypu == KompensataPrzychodzaca;
}

int KierunekTypu(int idTypu)
{
    return idTypu >= 100 ? 1 : 2;
}

QString NazwaTypu(int idTypu)
{
    switch (idTypu) {
    case PrzelewWychodzacy: return QStringLiteral("Przelew wychodzący");
    case ZaplataWychodzaca: return QStringLiteral("Zapłata wychodząca");
    case DokumentKW: return QStringLiteral("KW");
    case PlatnoscWychodzaca: return QStringLiteral("Płatność wychodząca");
    case Kompensata: return QStringLiteral("Kompensata");
    case PrzelewPrzychodzacy: return QStringLiteral("Przelew przychodzący");
    case ZaplataPrzychodzaca: return QStringLiteral("Zapłata przychodząca");
    case DokumentKP: return QStringLiteral("KP");
    case PlatnoscPrzychodzaca: return QStringLiteral("Płatność przychodząca");
    case KompensataPrzychodzaca: return QStringLiteral("Kompensata");
    default: return QString();
    }
}

TDokumentFinansowy WczytajDokument(Connection& c, int id)
{
    Result r = c.exec(QStringLiteral("select ID_DOKUMENTU_FINANSOWEGO, ID_FIRMY, ID_PLATNIKA, TYP_PLATNIKA, DATA, KWOTA, "
                                     "OPIS, TYTULEM, ID_RACHUNKU, NR_RACHUNKU_PLATNIKA, ADRES_PLATNIKA, NAZWA_PLATNIKA, "
                                     "CIAG_PODATKOWY, ID_TYPU, NUMER, POZOSTALO, POZOSTALOPR, UKRYTY "
                                     "from RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :id"),
                      QVariantMap{{QStringLiteral("id"), id}});
    if (r.eof())
        throw qx::db::DbError(qx::db::ErrorKind::Other, QStringLiteral("Nie znaleziono dokumentu finansowego %1.").arg(id));
    TDokumentFinansowy d;
    d.Id = r.value(0).toInt();
    d.IdFirmy = r.value(1).toInt();
    d.IdPlatnika = r.value(2).toInt();
    d.TypPlatnika = r.value(3).toString().trimmed();
    d.Data = r.value(4).toDate();
    d.Kwota = Currency::fromStored(r.value(5));
    d.Opis = r.value(6).toString();
    d.Tytulem = r.value(7).toString();
    d.IdRachunku = r.value(8).toInt();
    d.NrRachunkuPlatnika = r.value(9).toString();
    d.AdresPlatnika = r.value(10).toString();
    d.NazwaPlatnika = r.value(11).toString();
    if (!r.value(12).isNull())
        d.CiagPodatkowy = r.value(12).toString();
    d.IdTypu = r.value(13).toInt();
    d.Numer = r.value(14).toString();
    d.Pozostalo = Currency::fromStored(r.value(15));
    d.PozostaloPr = Currency::fromStored(r.value(16));
    d.Ukryty = r.value(17).toInt() != 0;
    return d;
}

void ZapiszDokument(Connection& c, const TDokumentFinansowy& d)
{
    c.exec(QStringLiteral("update RV_DOKUMENT_FINANSOWY set ID_PLATNIKA = :parID_Platnika, ID_FIRMY = :parID_Firmy, "
                          "TYP_PLATNIKA = :parTYP_Platnika, DATA = :parDATA, KWOTA = :parKWOTA, OPIS = :parOPIS, "
                          "TYTULEM = :parTytulem, ID_RACHUNKU = :parID_Rachunku, "
                          "NR_RACHUNKU_PLATNIKA = :parNr_Rachunku_Platnika, ADRES_PLATNIKA = :parAdres_Platnika, "
                          "NAZWA_PLATNIKA = :parNazwa_Platnika, CIAG_PODATKOWY = :Ciag_Podatkowy, ID_TYPU = :ID_TYPU, "
                          "NUMER = :Numer, UKRYTY = 0 where ID_DOKUMENTU_FINANSOWEGO = :parID"),
           QVariantMap{{QStringLiteral("parID_Platnika"), d.IdPlatnika},
                       {QStringLiteral("parID_Firmy"), d.IdFirmy},
                       {QStringLiteral("parTYP_Platnika"), UtnijTekst(d.TypPlatnika, 1)},
                       {QStringLiteral("parDATA"), d.Data.isValid() ? QVariant(d.Data) : QVariant()},
                       {QStringLiteral("parKWOTA"), qlonglong(d.Kwota.raw())},
                       {QStringLiteral("parOPIS"), UtnijTekst(d.Opis, 100)},
                       {QStringLiteral("parTytulem"), UtnijTekst(d.Tytulem, 200)},
                       {QStringLiteral("parID_Rachunku"), d.IdRachunku},
                       {QStringLiteral("parNr_Rachunku_Platnika"), UtnijTekst(d.NrRachunkuPlatnika, 60)},
                       {QStringLiteral("parAdres_Platnika"), UtnijTekst(d.AdresPlatnika, 200)},
                       {QStringLiteral("parNazwa_Platnika"), UtnijTekst(d.NazwaPlatnika, 200)},
                       {QStringLiteral("Ciag_Podatkowy"), tekstLubNull(d.CiagPodatkowy)},
                       {QStringLiteral("ID_TYPU"), d.IdTypu},
                       {QStringLiteral("Numer"), UtnijTekst(d.Numer, 30)},
                       {QStringLiteral("parID"), d.Id}});
}

int DodajDokument(Connection& c, int idFirmy)
{
    Result r = c.exec(QStringLiteral("exec RV_DokumentFinansowyDodaj :firma"),
                      QVariantMap{{QStringLiteral("firma"), idFirmy}});
    return r.eof() ? 0 : r.value(0).toInt();
}

QString PobierzNumerRachunku(Connection& c, int idRachunku, const QString& litera)
{
    QString tabela;
    if (litera == u"F")
        tabela = QStringLiteral("RACHUNEK_FIRMY");
    else if (litera == u"K")
        tabela = QStringLiteral("RACHUNEK_KONTRAHENTA");
    else if (litera == u"P")
        tabela = QStringLiteral("RACHUNEK_PRACOWNIKA");
    else if (litera == u"U")
        tabela = QStringLiteral("RACHUNEK_URZEDU");
    else if (litera == u"W")
        tabela = QStringLiteral("RV_RACHUNEK_UDZIALOWCA");
    else
        return {};
    Result r = c.exec(QStringLiteral("select NUMER_RACHUNKU, LK from ") + tabela + QStringLiteral(" where ID_RACHUNKU = :id"),
                      QVariantMap{{QStringLiteral("id"), idRachunku}});
    if (r.eof())
        return {};
    const QString lk = r.value(1).toString().trimmed();
    return (lk.isEmpty() ? QString() : lk + u' ') + r.value(0).toString();
}

Currency PozostaloDokumentu(Connection& c, int idDokumentu, int idTypu, Currency kwota)
{
    Result r = c.exec(QStringLiteral("select cast(COALESCE(sum(KWOTA), 0) as bigint), cast(COALESCE(sum(abs(KWOTA)), 0) as bigint) "
                                     "from RV_ROZRACHUNEK where ID_DOKUMENTU_FINANSOWEGO = :id and MP90 = 0 and "
                                     "NIEDOPOZOSTALODOKFIN = 0"),
                      QVariantMap{{QStringLiteral("id"), idDokumentu}});
    const qlonglong suma = r.eof() ? 0 : r.value(0).toLongLong();
    const qlonglong sumaAbs = r.eof() ? 0 : r.value(1).toLongLong();
    return kwota - Currency::fromRaw(JestKompensata(idTypu) ? sumaAbs / 2 : (suma < 0 ? -suma : suma));
}

int LiczbaRozrachunkow(Connection& c, int idDokumentu)
{
    Result r = c.exec(QStringLiteral("select count(*) from RV_ROZRACHUNEK where ID_DOKUMENTU_FINANSOWEGO = :id"),
                      QVariantMap{{QStringLiteral("id"), idDokumentu}});
    return r.eof() ? 0 : r.value(0).toInt();
}

QString NipDlaSymbolu(Connection& c, const QString& symbol, int idFirmy, const QDate& dzien)
{
    Result r;
    if (SymbolUdzialowca(symbol))
        r = c.exec(QStringLiteral("select NIP from RV_UDZIALOWIEC where ID = :id"),
                   QVariantMap{{QStringLiteral("id"), qx::PobierzUdzialowcaFirmy(c, idFirmy, dzien)}});
    else
        r = c.exec(QStringLiteral("select NIP from FIRMA where ID_FIRMY = :id"), QVariantMap{{QStringLiteral("id"), idFirmy}});
    return r.eof() ? QString() : r.value(0).toString().remove(u'-');
}

} // namespace qx::finance
