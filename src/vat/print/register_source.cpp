// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/print/register_source.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "vat/print/register_print.h"
#include "vat/rates.h"
#include "vat/summing/register_report.h"
#include <QSet>

namespace qx::vat {

namespace {

using qx::db::Params;

struct KolumnaOdczytu {
    TKolumnaStawki k;
    int netto = -1;   // result columns
    int vat = -1;
};

std::vector<KolumnaOdczytu> stawkiStrony(bool sprzedaz)
{
    std::vector<KolumnaOdczytu> w;
    for (const auto& s : StawkiVAT.Stawki()) {
        if (s->Kod.isEmpty() || !(sprzedaz ? s->Sprzedaz : s->Zakup))
            continue;
        w.push_back({{s->Kod, s->Opis.trimmed(), s->MaKwoteVAT}});
    }
    return w;
}

Currency kwotaZPola(const QVariant& v)
{
    return v.isNull() ? Currency() : Currency::fromRaw(v.toLongLong());
}

int argumentCalkowity(const QString& procedura, const QVariantList& a, int i)
{
    bool ok = false;
    const int v = a.value(i).toInt(&ok);
    if (!ok || a.value(i).typeId() == QMetaType::Double)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1: argument %2 nie jest liczbą całkowitą.").arg(procedura).arg(i + 1));
    return v;
}

QDate argumentData(const QString& procedura, const QVariantList& a, int i)
{
    QDate d = DataZWydruku(a.value(i));
    if (!d.isValid())
        d = QDate::fromString(a.value(i).toString().remove(u'\''), Qt::ISODate);
    if (!d.isValid())
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1: argument %2 nie jest datą.").arg(procedura).arg(i + 1));
    return d;
}

TZakresRejestru zakresProcedury(const QString& procedura, const QVariantList& a, int ile, bool sprzedaz)
{
    if (a.size() != ile)
        throw qx::db::DbError(qx::db::ErrorKind::Syntax,
                              QStringLiteral("Procedura %1 oczekuje %2 argumentów.").arg(procedura).arg(ile));
    TZakresRejestru z;
    const int firma = argumentCalkowity(procedura, a, 0);
    z.IdFirmy = firma < 0 ? -firma : firma;
    z.Bufor = firma < 0;
    z.Od = argumentData(procedura, a, 1);
    z.Do = argumentData(procedura, a, 2);
    z.IdRejestru = argumentCalkowity(procedura, a, 3);
    z.Sprzedaz = sprzedaz;
    return z;
}

// The sums of the monthly summing, in its print order: the register's set
// 4 (RV_VAT_RejestrRaport) laid out by WierszeDruku, told by Zbior 4 as the
// registered procedure tells its sets.
qx::db::Result wynikSum(qx::db::Connection& c, const TZakresRejestru& z)
{
    ArgumentyRaportu a;
    a.IdRejestru = z.Bufor ? -z.IdRejestru : z.IdRejestru;
    a.Od = z.Od;
    a.Do = z.Do;
    a.TrybSumy = z.Sprzedaz ? TrybSprzedaz : TrybNaliczony;
    a.IdFirmy = z.IdFirmy;
    a.Zbior = 4;
    const RaportRejestru raport = SumujRejestr(c, a);
    ZbiorRaportu druk;
    druk.KolumnyKwot = raport.Zbiory[4].KolumnyKwot;
    druk.Wiersze = WierszeDruku(raport.Zbiory[4]);
    qx::db::Result r = WynikZbioru(druk, false);
    QStringList kolumny{QStringLiteral("Zbior")};
    for (int i = 0; i < r.columnCount(); ++i)
        kolumny << r.columnName(i);
    std::vector<QVariantList> wiersze;
    for (; !r.eof(); r.next()) {
        QVariantList w{4};
        for (int i = 0; i < r.columnCount(); ++i)
            w << r.value(i);
        wiersze.push_back(std::move(w));
    }
    return qx::db::Result::fromRows(kolumny, std::move(wiersze));
}

} // namespace

Currency TZapisRejestruVAT::NettoRazem() const
{
    Currency s;
    for (const auto& k : Kwoty)
        s += k.Netto;
    return s;
}

Currency TZapisRejestruVAT::VatRazem() const
{
    Currency s;
    for (const auto& k : Kwoty)
        s += k.Vat;
    return s;
}

std::vector<TKolumnaStawki> StawkiOkresu(const QDate& od, bool sprzedaz)
{
    const QSet<QString> kody = od < QDate(2011, 1, 1)
                                   ? QSet<QString>{QStringLiteral("22"), QStringLiteral("7"), QStringLiteral("3"),
                                                   QStringLiteral("0"), QStringLiteral("ZW")}
                                   : QSet<QString>{QStringLiteral("23"), QStringLiteral("8"), QStringLiteral("5n"),
                                                   QStringLiteral("0"), QStringLiteral("ZW")};
    std::vector<TKolumnaStawki> w;
    for (const auto& s : stawkiStrony(sprzedaz))
        if (kody.contains(s.k.Kod))
            w.push_back(s.k);
    return w;
}

TZapisyRejestru ZapisyRejestruVAT(qx::db::Connection& c, const TZakresRejestru& z)
{
    std::vector<KolumnaOdczytu> stawki = stawkiStrony(z.Sprzedaz);
    // The amount columns' names come from the program's rate list.
    QString sql = QStringLiteral(
        "SELECT z.ID, z.NR_ZAPISU_REJESTRU, z.DATA_WYSTAWIENIA_FAKTURY, z.DATA_NALICZENIA_VAT, z.DATA_ODBIORU_FAKTURY,"
        " z.MIESIAC_ODLICZENIA_VAT, z.NR_DOKUMENTU, z.KONTRAHENT_NAZWA, z.KONTRAHENT_ADRES, z.KONTRAHENT_NIP,"
        " z.KOREKTA, z.ODLICZENIE_VAT, z.MARZASPRZEDAZ, z.MARZAZAKUP");
    int kolumna = 14;
    for (auto& s : stawki) {
        sql += QStringLiteral(", z.N") + s.k.Kod.toUpper();
        s.netto = kolumna++;
        if (s.k.MaVAT) {
            sql += QStringLiteral(", z.V") + s.k.Kod.toUpper();
            s.vat = kolumna++;
        }
    }
    const QString kolumnaDaty = z.Sprzedaz ? QStringLiteral("z.DATA_NALICZENIA_VAT") : QStringLiteral("z.MIESIAC_ODLICZENIA_VAT");
    const QString porzadek = z.Sprzedaz ? QStringLiteral("z.DATA_NALICZENIA_VAT") : QStringLiteral("z.DATA_ODBIORU_FAKTURY");
    sql += QStringLiteral(" FROM RV_ZAPIS z WHERE z.ID_REJESTRU_VAT = ? AND z.ID_FIRMY = ? AND ") + kolumnaDaty
           + QStringLiteral(" >= ? AND ") + kolumnaDaty + QStringLiteral(" <= ? ORDER BY z.NR_ZAPISU_REJESTRU, ") + porzadek
           + QStringLiteral(", z.ID");
    auto r = c.exec(sql, Params(QVariantList{z.IdRejestru, z.Bufor ? -z.IdFirmy : z.IdFirmy, z.Od, z.Do}));

    std::vector<TZapisRejestruVAT> zapisy;
    std::vector<bool> zKwota(stawki.size(), false);
    for (; !r.eof(); r.next()) {
        TZapisRejestruVAT e;
        e.Id = r.value(0).toLongLong();
        e.NrZapisu = r.value(1).toInt();
        e.DataWystawienia = r.value(2).toDate();
        e.DataNaliczenia = r.value(3).toDate();
        e.DataOdbioru = r.value(4).toDate();
        e.MiesiacOdliczenia = r.value(5).toDate();
        e.NrDokumentu = r.value(6).toString();
        e.Kontrahent = r.value(7).toString();
        e.Adres = r.value(8).toString();
        e.NIP = r.value(9).toString();
        e.Korekta = r.value(10).toInt() != 0;
        e.Odliczenie = r.value(11).toInt();
        e.MarzaSprzedaz = kwotaZPola(r.value(12));
        e.MarzaZakup = kwotaZPola(r.value(13));
        for (std::size_t i = 0; i < stawki.size(); ++i) {
            TKwotyStawki k{kwotaZPola(r.value(stawki[i].netto)), stawki[i].vat < 0 ? Currency() : kwotaZPola(r.value(stawki[i].vat))};
            if (k.Netto != Currency() || k.Vat != Currency())
                zKwota[i] = true;
            e.Kwoty.push_back(k);
        }
        zapisy.push_back(std::move(e));
    }

    // The period's rates, and any other one that carries an amount.
    QSet<QString> okresu;
    for (const auto& s : StawkiOkresu(z.Od, z.Sprzedaz))
        okresu.insert(s.Kod);
    std::vector<std::size_t> wybrane;
    TZapisyRejestru w;
    for (std::size_t i = 0; i < stawki.size(); ++i)
        if (okresu.contains(stawki[i].k.Kod) || zKwota[i]) {
            wybrane.push_back(i);
            w.Kolumny.push_back(stawki[i].k);
        }
    for (auto& e : zapisy) {
        std::vector<TKwotyStawki> k;
        for (std::size_t i : wybrane)
            k.push_back(e.Kwoty[i]);
        e.Kwoty = std::move(k);
    }
    w.Zapisy = std::move(zapisy);
    return w;
}

qx::db::Result RV_RP_RejestrSprzedazy(qx::db::Connection& c, const QVariantList& args)
{
    const QString nazwa = QStringLiteral("RV_RP_RejestrSprzedazy");
    const TZakresRejestru z = zakresProcedury(nazwa, args, 5, true);
    argumentCalkowity(nazwa, args, 4);
    return wynikSum(c, z);
}

qx::db::Result RV_RP_RejestrZakupu(qx::db::Connection& c, const QVariantList& args)
{
    const TZakresRejestru z = zakresProcedury(QStringLiteral("RV_RP_RejestrZakupu"), args, 4, false);
    return wynikSum(c, z);
}

} // namespace qx::vat
