// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat/statements/statement.h"
#include "vat/statements/statement_invoice.h"
#include "platform/db/connection.h"
#include <QStringList>

namespace qx::vat {

namespace {

qx::db::Params parametry(QVariantList l)
{
    return qx::db::Params(std::move(l));
}

int indeksStawki(const QString& kod)
{
    const auto& k = KodyStawekZestawienia();
    for (int i = 0; i < LiczbaStawekZestawienia; ++i)
        if (kod.compare(QLatin1String(k[size_t(i)]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// A sum over the statement's invoices as BIGINT on both engines, 0 for none.
QString suma(const QString& kolumna)
{
    return QStringLiteral("CAST(COALESCE(SUM(") + kolumna + QStringLiteral("), 0) AS BIGINT)");
}

} // namespace

const std::array<const char*, LiczbaStawekZestawienia>& KodyStawekZestawienia()
{
    static const std::array<const char*, LiczbaStawekZestawienia> k{"23", "22", "12", "8", "7", "5", "5n", "3"};
    return k;
}

Currency SumyZestawienia::NettoStawki(const QString& kod) const
{
    const int i = indeksStawki(kod);
    return i < 0 ? Currency() : Netto[size_t(i)];
}

Currency SumyZestawienia::VatStawki(const QString& kod) const
{
    const int i = indeksStawki(kod);
    return i < 0 ? Currency() : Vat[size_t(i)];
}

SumyZestawienia ZsumujFaktury(qx::db::Connection& c, int idZapisu)
{
    QStringList kolumny;
    for (const char* k : KodyStawekZestawienia())
        kolumny << suma(QStringLiteral("N") + QLatin1String(k)) << suma(QStringLiteral("V") + QLatin1String(k));
    for (const char* k : {"N0", "NZW", "NNP", "WARTOSC_NETTO", "WARTOSC_VAT", "WARTOSC_BRUTTO"})
        kolumny << suma(QString::fromLatin1(k));
    auto r = c.exec(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM RV_FAKTURY WHERE ID_ZAPISU = ?"),
                    parametry({idZapisu}));
    SumyZestawienia s;
    if (r.eof())
        return s;
    int i = 0;
    const auto nastepna = [&r, &i] { return Currency::fromStored(r.value(i++)); };
    for (int k = 0; k < LiczbaStawekZestawienia; ++k) {
        s.Netto[size_t(k)] = nastepna();
        s.Vat[size_t(k)] = nastepna();
    }
    s.N0 = nastepna();
    s.NZW = nastepna();
    s.NNP = nastepna();
    s.NettoRazem = nastepna();
    s.VatRazem = nastepna();
    s.BruttoRazem = nastepna();
    return s;
}

QString UstalKodStawki(const SumyZestawienia& s)
{
    QList<std::pair<QString, Currency>> netto;
    for (int k = 0; k < LiczbaStawekZestawienia; ++k)
        netto.append({QString::fromLatin1(KodyStawekZestawienia()[size_t(k)]), s.Netto[size_t(k)]});
    netto.append({QStringLiteral("0"), s.N0});
    netto.append({QStringLiteral("ZW"), s.NZW});
    netto.append({QStringLiteral("NP"), s.NNP});
    QString kod;
    for (const auto& [nazwa, kwota] : netto) {
        if (kwota <= Currency())
            continue;
        if (!kod.isEmpty())
            return QStringLiteral("*");
        kod = nazwa;
    }
    return kod.isEmpty() ? QStringLiteral("*") : kod;
}

bool CzySaFaktury(qx::db::Connection& c, int idZapisu)
{
    return !c.exec(QStringLiteral("SELECT 1 FROM RV_FAKTURY WHERE ID_ZAPISU = ? LIMIT 1"), parametry({idZapisu})).eof();
}

std::array<Currency, 6> ZsumujRodzajePrzychodu(qx::db::Connection& c, int idZapisu)
{
    QStringList kolumny;
    for (const char* k : KolumnyRyczaltu())
        kolumny << suma(QString::fromLatin1(k));
    auto r = c.exec(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM RV_FAKTURY WHERE ID_ZAPISU = ?"),
                    parametry({idZapisu}));
    std::array<Currency, 6> k{};
    if (!r.eof())
        for (int i = 0; i < 6; ++i)
            k[size_t(i)] = Currency::fromStored(r.value(i));
    return k;
}

QString GenerujOpis(qx::db::Connection& c, int idZapisu)
{
    QString pierwszy;
    QString ostatni;
    for (auto r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU, POCZATEK_KONIEC FROM RV_FAKTURY WHERE ID_ZAPISU = ? "
                                        "AND POCZATEK_KONIEC <> 0 ORDER BY POCZATEK_KONIEC, ID"),
                         parametry({idZapisu}));
         !r.eof(); r.next()) {
        if (r.value(1).toInt() < 0)
            pierwszy = r.value(0).toString();
        else
            ostatni = r.value(0).toString();
    }
    if (pierwszy.isEmpty() || ostatni.isEmpty()) {
        // The numbers already found and "0" stay out.
        const QString bez1 = pierwszy.isEmpty() ? QStringLiteral("0") : pierwszy;
        const QString bez2 = ostatni.isEmpty() ? QStringLiteral("0") : ostatni;
        QStringList numery;
        for (auto r = c.exec(QStringLiteral("SELECT NR_DOKUMENTU FROM RV_FAKTURY WHERE ID_ZAPISU = ? "
                                            "AND NR_DOKUMENTU <> ? AND NR_DOKUMENTU <> ? AND NR_DOKUMENTU <> '0' "
                                            "ORDER BY ID"),
                             parametry({idZapisu, bez1, bez2}));
             !r.eof(); r.next())
            numery << r.value(0).toString();
        if (!numery.isEmpty()) {
            if (pierwszy.isEmpty())
                pierwszy = numery.first();
            if (ostatni.isEmpty())
                ostatni = numery.last();
        }
    }
    if (pierwszy.isEmpty() || ostatni.isEmpty() || pierwszy == ostatni)
        return {};
    return QStringLiteral("Zest. f-r VAT od ") + pierwszy + QStringLiteral(" nr ") + ostatni;
}

void OznaczFakture(qx::db::Connection& c, int idZapisu, int znak, int idFaktury)
{
    c.exec(QStringLiteral("UPDATE RV_FAKTURY SET POCZATEK_KONIEC = 0 WHERE POCZATEK_KONIEC = ? AND ID_ZAPISU = ?"),
           parametry({znak, idZapisu}));
    c.exec(QStringLiteral("UPDATE RV_FAKTURY SET POCZATEK_KONIEC = ? WHERE ID = ?"), parametry({znak, idFaktury}));
}

void UsunOznaczenie(qx::db::Connection& c, int idFaktury)
{
    c.exec(QStringLiteral("UPDATE RV_FAKTURY SET POCZATEK_KONIEC = 0 WHERE ID = ?"), parametry({idFaktury}));
}

bool CzyNumerZestawieniaWolny(qx::db::Connection& c, int idZapisu, const QString& numer,
                              const QDate& dataKsiegowania, int idFirmy)
{
    const int rok = dataKsiegowania.year();
    return c.exec(QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE NR_DOKUMENTU = ? AND ID_FIRMY = ? AND ID <> ? "
                                 "AND ZEST_SPRZED = 1 AND DATA_ZAPISU >= ? AND DATA_ZAPISU < ?"),
                  parametry({numer, idFirmy, idZapisu, QDate(rok, 1, 1), QDate(rok + 1, 1, 1)}))
        .eof();
}

KrokRozliczeniaZestawienia OcenRozliczenieZestawienia(const StanRozliczeniaZestawienia& s)
{
    using K = KrokRozliczeniaZestawienia;
    if (s.LiczbaRozrachunkow > 0 && s.NieRozliczaj)
        return K::PytajNieRozliczaj;
    if (s.NieRozliczaj)
        return K::Zatwierdz;
    const Currency grosz = Currency::fromGrosze(1);
    const bool tenSamBrutto = Zaokraglij(s.BruttoPierwotne, grosz) == Zaokraglij(s.Brutto, grosz);
    if (s.TerminPierwotny == 0 && s.LiczbaRozrachunkow == 1) {
        if (s.Termin == 0 && tenSamBrutto && s.Platnosc == s.PlatnoscPierwotna)
            return K::Zatwierdz;
        return K::PytajAktualizacja;
    }
    if (s.LiczbaRozrachunkow > 0 && s.TerminPierwotny != 0) {
        if (s.Termin == 0)
            return K::BladTerminu;
        if (!tenSamBrutto)
            return K::BladWartosci;
    }
    return K::Zatwierdz;
}

int LiczbaRozrachunkowZestawienia(qx::db::Connection& c, int idZapisu)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY f "
                                   "ON r.ID_DOKUMENTU_FINANSOWEGO = f.ID_DOKUMENTU_FINANSOWEGO "
                                   "WHERE r.ID_ZAPISU = ? AND (r.MP90 = 0 OR r.MP90 IS NULL)"),
                    parametry({idZapisu}));
    return r.eof() ? 0 : r.value(0).toInt();
}

QList<RejestrZestawienia> RejestryZestawienia(qx::db::Connection& c, int idFirmy, bool korekta, int indeksTypuVAT)
{
    const int rodzaj = korekta ? 2 : 1;
    const int wariant = indeksTypuVAT == 0 ? 1 : 5;
    const int przeniesienie = indeksTypuVAT + 1;
    QList<RejestrZestawienia> l;
    for (auto r = c.exec(QStringLiteral("SELECT ID, NAZWA FROM RV_REJESTR_VAT WHERE ID_FIRMY = ? AND STRUKTURA <> 1 "
                                        "AND (RODZAJ_DOKUMENTU & ?) > 0 AND WARIANT_VAT7 = ? "
                                        "AND (PRZENIESIENIE_ZAPISU & ?) > 0 AND COALESCE(MARZA, 0) = 0 ORDER BY ID"),
                         parametry({idFirmy, rodzaj, wariant, przeniesienie}));
         !r.eof(); r.next())
        l.append({r.value(0).toInt(), r.value(1).toString()});
    return l;
}

QString KomunikatBrakuRejestru(qx::db::Connection& c, int idFirmy, const QDate& dataNaliczenia)
{
    QString tekst = QStringLiteral("Nie zdefiniowano Rejestru do którego mógłby być przypisany aktualny zapis.");
    const int rok = dataNaliczenia.year();
    auto r = c.exec(QStringLiteral("SELECT MAX(DATA_NALICZENIA_VAT) FROM RV_ZAPIS WHERE ID_FIRMY = ? "
                                   "AND DATA_NALICZENIA_VAT < ?"),
                    parametry({idFirmy, QDate(rok, 1, 1)}));
    const QVariant ostatnia = r.eof() ? QVariant() : r.value(0);
    if (ostatnia.isNull())
        return tekst;
    QDate d = ostatnia.toDate();
    if (!d.isValid())
        d = QDate::fromString(ostatnia.toString().left(10), Qt::ISODate);
    if (!d.isValid())
        return tekst;
    auto z = c.exec(QStringLiteral("exec RV_CzyZmianaDzialalnosci ?, ?, ?"), parametry({idFirmy, rok, d.year()}));
    if (!z.eof() && z.value(0).toInt() != 0)
        tekst += QStringLiteral("Prawdopodobnie nastąpiła zmiana rodzaju działalności i nie dokonano weryfikacji "
                                "struktury rejestrów VAT w nowym roku");
    return tekst;
}

} // namespace qx::vat
