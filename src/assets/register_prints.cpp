// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/register_prints.h"
#include "assets/asset_dictionaries.h"
#include "assets/asset_register.h"
#include "assets/records.h"
#include "assets/yearly_limit.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"

namespace qx::assets {

using qx::db::Params;

namespace {

// The firm's name and the address texts that are not empty.
QStringList firma(const QVariantList& p)
{
    QStringList n{p.value(2).toString()};
    for (int i = 3; i <= 5; ++i)
        if (!p.value(i).toString().trimmed().isEmpty())
            n << p.value(i).toString();
    return n;
}

KolumnaTabeli kolumna(const char* nazwa, const char* naglowek, int szerokosc, bool kwota = false)
{
    KolumnaTabeli k;
    k.nazwa = QString::fromLatin1(nazwa);
    k.naglowek = QString::fromUtf8(naglowek).split(u'|');
    k.szerokosc = szerokosc;
    k.kwota = kwota;
    k.doPrawej = kwota;
    return k;
}

QString data(const QDate& d)
{
    return DataUstawiona(d) ? FormatujDate(d) : QString();
}

QString kwota(qint64 surowa)
{
    return FormatujKwote(Currency::fromRaw(surowa));
}

} // namespace

TabelaRaportu TabelaWykazuST(qx::db::Connection& c, const QVariantList& p)
{
    const QDate koniec = p.value(7).toDate();
    const ZapytanieRejestru z = ZapytanieRejestruST(p.value(0).toInt(), koniec);
    TabelaRaportu t;
    t.tytul = QStringLiteral("Ewidencja środków trwałych");
    t.naglowek = firma(p) << QStringLiteral("Stan na dzień ") + FormatujDate(koniec);
    t.kolumny = {kolumna("LP", "Lp.", 5),
                 kolumna("NAZWA", "Nazwa", 30),
                 kolumna("NR_INWENTARZOWY", "Nr|inwentarzowy", 15),
                 kolumna("KOD_KST", "KŚT", 8),
                 kolumna("DATA_WPROWADZENIA", "Data|przyjęcia", 10),
                 kolumna("WARTOSC_POCZATKOWA", "Wartość|początkowa", 14, true),
                 kolumna("WARTOSC_UMORZENIA", "Umorzenie", 14, true),
                 kolumna("POZOSTALO", "Pozostało do|zal. w koszty", 14, true)};
    const QString sql = z.ZrodloPelne
                        + QStringLiteral(" where s.id_firmy = :firmaST and s.data_wprowadzenia <= :koniecMiesiacaST"
                                         " order by s.LICZBA_PORZADKOWA, s.nazwa, s.id");
    t.wiersze = [&c, sql, parametry = z.Parametry](const std::function<void(const WierszTabeli&)>& wiersz) {
        c.forEachRow(sql, Params(parametry), [&wiersz](const qx::db::RowView& r) {
            wiersz({r.isNull(16) ? QVariant() : QVariant(r.integer(16)), r.text(1), r.text(2), r.text(8),
                    data(r.date(13)), r.integer(4), r.integer(5), r.integer(6)});
        });
    };
    return t;
}

TabelaRaportu TabelaKartyST(qx::db::Connection& c, const QVariantList& p)
{
    const int id = p.value(6).toInt();
    TabelaRaportu t;
    t.tytul = QStringLiteral("Karta środka trwałego");
    t.naglowek = firma(p);
    QDate przyjecie;
    auto s = c.exec(QStringLiteral("SELECT NAZWA, NR_INWENTARZOWY, KOD_KST, DATA_ZAKUPU, DATA_WPROWADZENIA,"
                                   " NR_FAKTURY_ZAKUPU, WARTOSC_PRZYJECIA FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (!s.eof()) {
        przyjecie = s.value(4).toDate();
        t.naglowek << QStringLiteral("Nazwa: ") + s.value(0).toString()
                   << QStringLiteral("Nr inwentarzowy: ") + s.value(1).toString()
                   << QStringLiteral("KŚT: ") + s.value(2).toString()
                   << QStringLiteral("Data zakupu: ") + data(s.value(3).toDate())
                   << QStringLiteral("Data przyjęcia do używania: ") + data(przyjecie)
                   << QStringLiteral("Dokument zakupu: ") + s.value(5).toString()
                   << QStringLiteral("Wartość przyjęcia: ") + kwota(s.value(6).toLongLong());
    }
    // Operation values are not summed: the value column is the asset's
    // value after each operation.
    t.kolumny = {kolumna("DATA_OPERACJI", "Data", 10), kolumna("RODZAJ", "Rodzaj operacji", 30),
                 kolumna("OPIS", "Opis", 30), kolumna("WARTOSC_OPERACJI", "Kwota", 14),
                 kolumna("WARTOSC_POCZATKOWA", "Wartość|początkowa", 14)};
    for (size_t i = 3; i < t.kolumny.size(); ++i)
        t.kolumny[i].doPrawej = true;
    t.wiersze = [&c, id, przyjecie](const std::function<void(const WierszTabeli&)>& wiersz) {
        c.forEachRow(QStringLiteral("SELECT DATA_OPERACJI, RODZAJ, OPIS, WARTOSC_OPERACJI, WARTOSC_POCZATKOWA"
                                    " FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? ORDER BY DATA_OPERACJI, ID"),
                     Params(QVariantList{id}), [&wiersz, przyjecie](const qx::db::RowView& r) {
                         wiersz({data(r.date(0)), NazwaRodzajuOperacji(int(r.integer(1)), przyjecie), r.text(2),
                                 kwota(r.integer(3)), kwota(r.integer(4))});
                     });
    };
    return t;
}

TabelaRaportu TabelaLimituAmortyzacji(qx::db::Connection& c, const QVariantList& p)
{
    const int idFirmy = p.value(0).toInt();
    const int rok = p.value(1).toInt();
    TabelaRaportu t;
    t.tytul = rok == 2009 || rok == 2010 ? QStringLiteral("Wykorzystanie limitu amortyzacji 100 000 €")
                                         : QStringLiteral("Wykorzystanie limitu amortyzacji 50 000 €");
    auto l = c.exec(QStringLiteral("SELECT AMORTYZACJA50KE FROM RV_ST_WARTOSC WHERE ROK <= ? ORDER BY ROK DESC LIMIT 1"),
                    Params(QVariantList{rok}));
    const Currency limit = l.eof() ? Currency() : Zaokraglij(Currency::fromStored(l.value(0)), Currency::fromGrosze(1));
    // The same write-offs as the card's limit check (ObliczLimitRoczny).
    const QString odpisy = QStringLiteral(
        " FROM RV_ST_OPERACJA o JOIN RV_SRODEK_TRWALY s ON s.ID = o.ID_SRODKA WHERE s.ID_FIRMY = ?"
        " AND s.SPOSOB_AMORTYZACJI IN (3, 4) AND s.DATA_WPROWADZENIA >= ? AND o.ID_METODY_AMORTYZACJI IN (3, 4)"
        " AND o.RODZAJ IN (3, 4, 6, 13) AND o.DATA_OPERACJI >= ? AND o.DATA_OPERACJI < ?");
    const QVariantList wartosci{idFirmy, QDate(2007, 1, 1), QDate(rok, 1, 1), QDate(rok + 1, 1, 1)};
    auto s = c.exec(QStringLiteral("SELECT SUM(o.WARTOSC_OPERACJI)") + odpisy, Params(wartosci));
    const Currency wykorzystany = s.eof() ? Currency() : -Currency::fromStored(s.value(0));
    t.naglowek = firma(p) << p.value(6).toString() << TytulLimituAmortyzacji(rok, limit)
                          << QStringLiteral("Pozostało do wykorzystania: ") + FormatujKwote(limit - wykorzystany)
                                 + QStringLiteral(" zł");
    t.kolumny = {kolumna("NAZWA", "Nazwa", 30), kolumna("NR_INWENTARZOWY", "Nr|inwentarzowy", 15),
                 kolumna("DATA_WPROWADZENIA", "Data|przyjęcia", 10), kolumna("ODPISY", "Odpisy|w roku", 14, true)};
    const QString sql = QStringLiteral("SELECT s.NAZWA, s.NR_INWENTARZOWY, s.DATA_WPROWADZENIA, -SUM(o.WARTOSC_OPERACJI)")
                        + odpisy
                        + QStringLiteral(" GROUP BY s.ID, s.NAZWA, s.NR_INWENTARZOWY, s.DATA_WPROWADZENIA"
                                         " ORDER BY s.NAZWA, s.ID");
    t.wiersze = [&c, sql, wartosci](const std::function<void(const WierszTabeli&)>& wiersz) {
        c.forEachRow(sql, Params(wartosci), [&wiersz](const qx::db::RowView& r) {
            wiersz({r.text(0), r.text(1), data(r.date(2)), r.integer(3)});
        });
    };
    return t;
}

TabelaRaportu TabelaWyposazenia(qx::db::Connection& c, const QVariantList& p)
{
    TabelaRaportu t;
    t.tytul = QStringLiteral("Ewidencja wyposażenia");
    t.naglowek = QStringList{p.value(3).toString(), p.value(4).toString(), QStringLiteral("NIP: ") + p.value(6).toString(),
                             QStringLiteral("Rok: ") + p.value(1).toString()};
    if (!p.value(8).toString().isEmpty())
        t.naglowek << QStringLiteral("Filtr: ") + p.value(8).toString();
    const QString pozycja = EtykietaPozycjiWKsiedze(p.value(5).toInt());
    KolumnaTabeli wKsiedze = kolumna("NR_ZAPISU_KSIEGI", "", 12);
    wKsiedze.naglowek = (pozycja.isEmpty() ? QStringLiteral("Pozycja w księdze") : pozycja).split(u' ');
    t.kolumny = {kolumna("LP", "Lp.", 5),
                 kolumna("DATA_NABYCIA", "Data|nabycia", 10),
                 kolumna("NR_DOKUMENTU", "Nr dokumentu", 16),
                 wKsiedze,
                 kolumna("NAZWA", "Nazwa", 30),
                 kolumna("CENA", "Cena", 14, true),
                 kolumna("UZYTKOWNIK", "Użytkownik", 20),
                 kolumna("DATA_LIKWIDACJI", "Data|likwidacji", 10),
                 kolumna("PRZYCZYNA_LIKWIDACJI", "Przyczyna likwidacji", 30)};
    // The list's own statement (program text) with the values it binds.
    const QString sql = p.value(7).toString();
    const QVariantMap wartosci = p.value(9).toMap();
    t.wiersze = [&c, sql, wartosci](const std::function<void(const WierszTabeli&)>& wiersz) {
        auto r = c.exec(sql, Params(wartosci));
        const auto pole = [&r](const char* nazwa) { return r.value(QString::fromLatin1(nazwa)); };
        int lp = 0;
        for (; !r.eof(); r.next()) {
            const int nr = pole("NR_ZAPISU_KSIEGI").toInt();
            wiersz({++lp, data(pole("Data_Nabycia").toDate()), pole("NR_DOKUMENTU").toString(),
                    nr == 0 ? QString() : QString::number(nr), pole("Nazwa").toString(),
                    qlonglong(Currency::fromStored(pole("Cena")).raw()), pole("UZYTKOWNIK").toString(),
                    data(pole("Data_Likwidacji").toDate()), pole("Przyczyna_likwidacji").toString()});
        }
    };
    return t;
}

TabelaRaportu TabelaPlanuAmortyzacyjnego(qx::db::Connection& c, const QVariantList& p)
{
    TabelaRaportu t;
    t.tytul = p.value(9).toString();
    t.naglowek = QStringList{p.value(2).toString(), p.value(3).toString(), p.value(4).toString(),
                             QStringLiteral("Nazwa: ") + p.value(7).toString(),
                             QStringLiteral("Nr inwentarzowy: ") + p.value(8).toString()};
    // The running values after each operation are not summed; the operation
    // and write-off amounts are.
    t.kolumny = {kolumna("DATA_OPERACJI", "Data", 10),
                 kolumna("RODZAJ", "Rodzaj operacji", 26),
                 kolumna("NR_DOWODU", "Nr dowodu", 14),
                 kolumna("OPIS", "Opis", 26),
                 kolumna("WARTOSC_OPERACJI", "Wartość|operacji", 14, true),
                 kolumna("WARTOSC_UMORZENIA", "Wartość|umorzenia", 14),
                 kolumna("SALDO", "Saldo", 14),
                 kolumna("WARTOSC_POCZATKOWA", "Wartość|początkowa", 14)};
    for (size_t i = 5; i < t.kolumny.size(); ++i)
        t.kolumny[i].doPrawej = true;
    const QString sql = p.value(5).toString();
    const QVariantMap wartosci = p.value(11).toMap();
    const int idSrodka = p.value(6).toInt();
    t.wiersze = [&c, sql, wartosci, idSrodka](const std::function<void(const WierszTabeli&)>& wiersz) {
        QDate przyjecie;
        auto s = c.exec(QStringLiteral("SELECT DATA_WPROWADZENIA FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                        Params(QVariantList{idSrodka}));
        if (!s.eof())
            przyjecie = s.value(0).toDate();
        auto r = c.exec(sql, Params(wartosci));
        const auto pole = [&r](const char* nazwa) { return r.value(QString::fromLatin1(nazwa)); };
        const auto kwotaPola = [&pole](const char* nazwa) { return kwota(Currency::fromStored(pole(nazwa)).raw()); };
        for (; !r.eof(); r.next())
            wiersz({data(pole("data_operacji").toDate()), NazwaRodzajuOperacji(pole("rodzaj").toInt(), przyjecie),
                    pole("nr_dowodu").toString(), pole("opis").toString(),
                    qlonglong(Currency::fromStored(pole("wartosc_operacji")).raw()), kwotaPola("wartosc_umorzenia"),
                    kwotaPola("saldo"), kwotaPola("wartosc_poczatkowa")});
    };
    return t;
}

void registerRegisterReports()
{
    DodajRaportTabeli(QStringLiteral("WykazSrodkowTrwalych"), QStringLiteral("Ewidencja środków trwałych"),
                      TabelaWykazuST);
    DodajRaportTabeli(QStringLiteral("KartaSrodkaTrwalego"), QStringLiteral("Karta środka trwałego"), TabelaKartyST);
    DodajRaportTabeli(QStringLiteral("Amortyzacja50kEUR"), QStringLiteral("Wykorzystanie limitu amortyzacji"),
                      TabelaLimituAmortyzacji);
    DodajRaportTabeli(QStringLiteral("Wyposazenie"), QStringLiteral("Ewidencja wyposażenia"), TabelaWyposazenia);
    // The card prints its plan inside its own transaction: its new
    // instalments are not committed yet.
    DodajRaportTabeli(QStringLiteral("PlanAmortyzacyjny"), QStringLiteral("Plan amortyzacji"),
                      TabelaPlanuAmortyzacyjnego, true);
}

} // namespace qx::assets
