// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/statements/statement_invoice.h"
#include "core/common/formatter.h"
#include "platform/db/error.h"

namespace qx::vat {

namespace {

const char* const NazwyRodzajow[6] = {"Usługi      - ", "Produkcja   - ", "Handel      - ",
                                      "Załącznik 2 - ", "Wolny zawód - ", "10 %        - "};

} // namespace

QString PozycjaKolumnyKsiegi()
{
    return QStringLiteral("7   - sprzedaż towarów i usług");
}

QString PozycjaWieluStawek()
{
    return QStringLiteral("Wiele stawek");
}

QStringList RodzajePrzychodu(const std::array<double, 6>& stawki)
{
    QStringList p;
    for (int i = 0; i < 6; ++i)
        p << QString::fromUtf8(NazwyRodzajow[i]) + QString::asprintf("%5.2f", stawki[i]) + QStringLiteral(" %");
    p << PozycjaWieluStawek();
    return p;
}

const std::array<const char*, 6>& KolumnyRyczaltu()
{
    static const std::array<const char*, 6> k{"Uslugi", "Produkcja", "Handel", "Zalacznik_2", "WolnyZawod",
                                              "DziesiecProcent"};
    return k;
}

int RodzajPrzychoduZKwot(const std::array<Currency, 6>& kwoty)
{
    int wybrany = IndeksWieluStawek;
    int niezerowe = 0;
    for (int i = 0; i < 6; ++i) {
        if (kwoty[i] != Currency()) {
            ++niezerowe;
            wybrany = i;
        }
    }
    return niezerowe == 1 ? wybrany : IndeksWieluStawek;
}

QString KomunikatRozdzialuRyczaltu(Currency doRozksiegowania, Currency suma)
{
    return QStringLiteral("Niewłaściwie rozdzielona kwota VAT (") + FormatujKwote(doRozksiegowania, 2)
           + QStringLiteral(" zł) pomiędzy stawki podatku zryczałtowanego (") + FormatujKwote(suma, 2)
           + QStringLiteral(" zł)!");
}

bool NumerFakturyWolny(qx::db::Connection& c, int idFaktury, const QString& numer, const QDate& data, int idFirmy)
{
    const int rok = data.year();
    try {
        const qx::db::StatementsMayFail mayFail;
        qx::db::Result r = c.exec(
            QStringLiteral("SELECT 1 FROM RV_FAKTURY f JOIN RV_ZAPIS z ON z.ID = f.ID_ZAPISU"
                           " WHERE f.ID <> :id AND f.NR_DOKUMENTU = :numer AND z.ID_FIRMY = :firma"
                           " AND z.DATA_ZAPISU >= :od AND z.DATA_ZAPISU < :do"
                           " UNION ALL SELECT 1 FROM RV_ZAPIS WHERE ID_FIRMY = :firma AND KIERUNEK = 1"
                           " AND NR_DOKUMENTU = :numer AND DATA_ZAPISU >= :od AND DATA_ZAPISU < :do"),
            qx::db::Params(QVariantMap{{QStringLiteral("id"), idFaktury},
                                       {QStringLiteral("numer"), numer.isNull() ? QStringLiteral("") : numer},
                                       {QStringLiteral("firma"), idFirmy},
                                       {QStringLiteral("od"), QDate(rok, 1, 1)},
                                       {QStringLiteral("do"), QDate(rok + 1, 1, 1)}}));
        return r.eof();
    } catch (const qx::db::DbError&) {
        return true;
    }
}

const QStringList& KolumnyKwotFaktury()
{
    static const QStringList k{QStringLiteral("N23"), QStringLiteral("V23"), QStringLiteral("N22"),
                               QStringLiteral("V22"), QStringLiteral("N12"), QStringLiteral("V12"),
                               QStringLiteral("N8"),  QStringLiteral("V8"),  QStringLiteral("N7"),
                               QStringLiteral("V7"),  QStringLiteral("N5"),  QStringLiteral("V5"),
                               QStringLiteral("N5n"), QStringLiteral("V5n"), QStringLiteral("N3"),
                               QStringLiteral("V3"),  QStringLiteral("N0"),  QStringLiteral("NZW"),
                               QStringLiteral("NNP")};
    return k;
}

namespace {

QStringList kolumnyZapisu()
{
    QStringList k{QStringLiteral("NR_DOKUMENTU"), QStringLiteral("KONTRAHENT_NIP")};
    k << KolumnyKwotFaktury() << QStringLiteral("FISKALNY");
    for (const char* r : KolumnyRyczaltu())
        k << QString::fromLatin1(r);
    return k;
}

} // namespace

QString InsertFakturyZestawienia()
{
    QStringList k = kolumnyZapisu();
    k << QStringLiteral("ID_ZAPISU") << QStringLiteral("ID_FIRMY");
    QStringList p;
    for (const QString& n : k)
        p << u':' + n;
    return QStringLiteral("insert into RV_FAKTURY (") + k.join(QStringLiteral(", "))
           + QStringLiteral(", POCZATEK_KONIEC) values (") + p.join(QStringLiteral(", "))
           + QStringLiteral(", 0) returning ID");
}

QString UpdateFakturyZestawienia()
{
    QStringList s;
    for (const QString& n : kolumnyZapisu())
        s << n + QStringLiteral(" = :") + n;
    return QStringLiteral("update RV_FAKTURY set ") + s.join(QStringLiteral(", ")) + QStringLiteral(" where ID = :ID");
}

} // namespace qx::vat
