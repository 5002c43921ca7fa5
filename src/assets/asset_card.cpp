// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_card.h"
#include "assets/records.h"
#include "core/common/formatter.h"
#include "platform/db/connection.h"

namespace qx::assets {

using qx::db::Params;

int NastepnaLiczbaPorzadkowa(qx::db::Connection& c, int idFirmy)
{
    auto r = c.exec(QStringLiteral("SELECT MAX(LICZBA_PORZADKOWA) FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ?"),
                    Params(QVariantList{idFirmy}));
    return (r.eof() || r.value(0).isNull() ? 0 : r.value(0).toInt()) + 1;
}

bool CzyLiczbaPorzadkowaWolna(qx::db::Connection& c, int idFirmy, int lp, int idSrodka)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_SRODEK_TRWALY WHERE ID_FIRMY = ? AND LICZBA_PORZADKOWA = ?"
                                   " AND ID <> ?"),
                    Params(QVariantList{idFirmy, lp, idSrodka}));
    return r.value(0).toInt() == 0;
}

std::optional<StawkaST> StawkaObowiazujaca(qx::db::Connection& c, int idSrodka)
{
    auto r = c.exec(QStringLiteral("SELECT ID, OD_DNIA, STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = ?"
                                   " ORDER BY OD_DNIA DESC, ID DESC LIMIT 1"),
                    Params(QVariantList{idSrodka}));
    if (r.eof())
        return std::nullopt;
    return StawkaST{r.value(0).toInt(), r.value(1).toDate(), Currency::fromStored(r.value(2))};
}

void ZapiszStawkeKarty(qx::db::Connection& c, int idSrodka, const QDate& przyjecie, Currency stawka)
{
    const auto w = StawkaObowiazujaca(c, idSrodka);
    if (!w) {
        c.exec(QStringLiteral("INSERT INTO RV_STAWKA_AMORTYZACYJNA (ID_SRODKA, OD_DNIA, STAWKA, MNOZNIK)"
                              " VALUES (?, ?, ?, ?)"),
               Params(QVariantList{idSrodka, przyjecie, qlonglong(stawka.raw()), qlonglong(Currency::fromWhole(1).raw())}));
        return;
    }
    // The history of 11.151 keeps its dates: only a lone row follows the card.
    const int ile = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = ?"),
                           Params(QVariantList{idSrodka}))
                        .value(0)
                        .toInt();
    c.exec(QStringLiteral("UPDATE RV_STAWKA_AMORTYZACYJNA SET OD_DNIA = ?, STAWKA = ?, MNOZNIK = ? WHERE ID = ?"),
           Params(QVariantList{ile == 1 ? przyjecie : w->OdDnia, qlonglong(stawka.raw()),
                               qlonglong(Currency::fromWhole(1).raw()), w->Id}));
}

int PobierzIdZapisuPrzyjecia(qx::db::Connection& c, int idSrodka)
{
    auto r = c.exec(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ = ?"
                                   " ORDER BY ID LIMIT 1"),
                    Params(QVariantList{idSrodka, OperacjaPrzyjecie}));
    return r.eof() ? 0 : r.value(0).toInt();
}

void UstawDateOperacjiPrzyjecia(qx::db::Connection& c, int idSrodka, const QDate& przyjecie)
{
    c.exec(QStringLiteral("UPDATE RV_ST_OPERACJA SET DATA_OPERACJI = ? WHERE ID_SRODKA = ? AND RODZAJ = ?"),
           Params(QVariantList{przyjecie, idSrodka, OperacjaPrzyjecie}));
}

void ZapiszZakladkePodstawowa(qx::db::Connection& c, int idSrodka, int status, const QDate& zbycie,
                              const QDate& przyjecie)
{
    c.exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET STATUS = ?, DATA_ZBYCIA = ? WHERE ID = ?"),
           Params(QVariantList{status, zbycie, idSrodka}));
    UstawDateOperacjiPrzyjecia(c, idSrodka, przyjecie);
}

bool OperacjaPrzedPrzyjeciem(const QDate& data, const QDate& przyjecie)
{
    return data < przyjecie;
}

bool OperacjaPoWykresleniu(const QDate& data, const QDate& zbycie, bool wykreslony)
{
    return wykreslony && PoczatekMiesiaca(data) > PoczatekMiesiaca(zbycie);
}

bool WydatekPoWykresleniu(const QDate& data, const QDate& zbycie, bool wykreslony)
{
    return wykreslony && data > zbycie;
}

bool CzySaRatyDoDnia(qx::db::Connection& c, int idSrodka, const QDate& data)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (3, 12, 13)"
                                   " AND DATA_OPERACJI <= ?"),
                    Params(QVariantList{idSrodka, data}));
    return r.value(0).toInt() > 0;
}

OstrzezeniaOperacji PoliczOperacjePozaOkresem(qx::db::Connection& c, int idSrodka, const QDate& przyjecie,
                                             const QDate& zbycie, bool wykreslony)
{
    OstrzezeniaOperacji o;
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI < ?"),
                    Params(QVariantList{idSrodka, przyjecie}));
    o.PrzedPrzyjeciem = r.value(0).toInt() > 0;
    if (wykreslony && zbycie.isValid()) {
        // By month: any day after the write-off's month.
        auto p = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND DATA_OPERACJI > ?"),
                        Params(QVariantList{idSrodka, KoniecMiesiaca(zbycie)}));
        o.PoWykresleniu = p.value(0).toInt() > 0;
    }
    return o;
}

int PoliczRatyPoWykresleniu(qx::db::Connection& c, int idSrodka, const QDate& zbycie)
{
    auto r = c.exec(QStringLiteral("SELECT COUNT(*) FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6)"
                                   " AND DATA_OPERACJI > ?"),
                    Params(QVariantList{idSrodka, zbycie}));
    return r.value(0).toInt();
}

void UsunRatyPoWykresleniu(qx::db::Connection& c, int idSrodka, const QDate& zbycie)
{
    c.exec(QStringLiteral("DELETE FROM RV_ST_OPERACJA WHERE ID_SRODKA = ? AND RODZAJ IN (4, 6) AND DATA_OPERACJI > ?"),
           Params(QVariantList{idSrodka, zbycie}));
}

namespace {

QString dzien(const QDate& d)
{
    return FormatujDate(d, u"dd MMMM yyyy");
}

// The text of codes 0-3: the acceptance or the write-off date moved past
// some operations or expenses.
QString oDatach(bool likwidacji, bool wydatkow, const QDate& d, const QString& liczba)
{
    const QString czego = wydatkow ? QStringLiteral("wydatków") : QStringLiteral("operacji");
    return QStringLiteral("Prawdopodobnie zmiana daty ")
           + (likwidacji ? QStringLiteral("likwidacji") : QStringLiteral("wprowadzenia"))
           + QStringLiteral(" środka trwałego spowodowała,\niż część ") + czego + QStringLiteral(" posiada datę ")
           + (likwidacji ? QStringLiteral("późniejszą niż data likwidacji (")
                         : QStringLiteral("wcześniejszą niż data wprowadzenia do użytkowania ("))
           + dzien(d) + (wydatkow && !likwidacji ? QStringLiteral(" )") : QStringLiteral(")"))
           + QStringLiteral("\nIlość ") + czego + QStringLiteral(" z niewłaściwą datą : ") + liczba;
}

} // namespace

std::optional<WynikTestuDat> OcenTestDat(const QString& wynik, const QDate& przyjecie, const QDate& zbycie)
{
    bool ok = false;
    const int kod = wynik.left(2).toInt(&ok);
    if (!ok || kod < 0 || kod > 7)
        return std::nullopt;
    const long long n = wynik.mid(3).trimmed().toLongLong();
    const QDate data = DataZerowa.addDays(n);
    const QString liczba = QString::number(n);
    WynikTestuDat w;
    w.Kod = kod;
    switch (kod) {
    case 0:
    case 1:
    case 2:
    case 3:
        // Codes 2 and 3 are the expenses', 1 and 3 the write-off date's.
        w.Strona = kod >= 2 ? StronaWydatki : StronaOperacje;
        w.Komunikat = oDatach(kod % 2 == 1, kod >= 2, kod % 2 == 1 ? zbycie : przyjecie, liczba);
        break;
    case 4:
        w.Komunikat = QStringLiteral("W planie amortyzacji znaleziono dwie z rzędu operacje wznowienia lub zawieszenia "
                                     "amortyzacji,\nbądź też pierwsze wznowienie amortyzacji występuje przed jej "
                                     "zawieszeniem.\nBłędna operacja ma datę : ")
                      + dzien(data);
        break;
    case 5:
        w.Komunikat = QStringLiteral("W planie amortyzacji po operacji zawieszenia amortyzacji\nznaleziono "
                                     "niedozwoloną operację.\nBłędna operacja ma datę : ")
                      + dzien(data);
        break;
    case 6:
        w.Komunikat = QStringLiteral("W planie amortyzacji znaleziono operacje zawieszenia i wznowienia amortyzacji w "
                                     "tym samym miesiącu.\nBłędne operacje zawiera  ")
                      + MiesiacRok(data);
        break;
    default:
        w.Komunikat = QStringLiteral("W planie amortyzacji znaleziono operacje generujące ujemne saldo amortyzacji."
                                     "\nSprawdź operacje sprzed ")
                      + FormatujDate(data, u"dd.MM.yyyy");
        break;
    }
    return w;
}

QString PytanieORatyPoWykresleniu(const QString& komunikat, int ile)
{
    if (ile <= 0)
        return komunikat;
    return komunikat + QStringLiteral(" w tym ") + QString::number(ile)
           + QStringLiteral(" operacji odliczenia amortyzacji, które powinne być usunięte. \nCzy usunąć te operacje?");
}

std::optional<OdmowaKarty> SprawdzDaneKarty(const DaneKarty& k)
{
    const auto odmowa = [](int strona, const char* kontrolka, const QString& tekst) {
        return std::optional<OdmowaKarty>(OdmowaKarty{strona, QString::fromLatin1(kontrolka), tekst});
    };
    if (k.Nazwa.isEmpty())
        return odmowa(StronaPodstawowe, "ENazwa", QStringLiteral("Wprowadź nazwę środka trwałego"));
    if (!k.MetodaWybrana)
        return odmowa(StronaAmortyzacja, "EMetodaAmortyzacji", QStringLiteral("Wybierz metodę amortyzacji"));
    if (k.DataPrzyjecia < k.DataZakupu)
        return odmowa(StronaPodstawowe, "EDataWprowadzenia",
                      QStringLiteral("Data przyjęcia do użytkowania nie może być wcześniejsza od daty nabycia"));
    if (k.DataZbyciaDostepna && k.DataZbycia < k.DataPrzyjecia)
        return odmowa(StronaPodstawowe, "EData_Zbycia",
                      QStringLiteral("Data wykreślenia nie może być wcześniejsza \n od daty przyjęcia do używania"));
    if (k.DataAktualizacji < k.DataPrzyjecia)
        return odmowa(StronaPodstawowe, "EDataAktualizacji",
                      QStringLiteral("Data aktualizacji nie może być wcześniejsza \n od daty przyjęcia do używania"));
    if (k.DataZbyciaDostepna && k.DataAktualizacji > k.DataZbycia)
        return odmowa(StronaPodstawowe, "EDataAktualizacji",
                      QStringLiteral("Data aktualizacji nie może być późniejsza \n od daty zbycia"));
    if (k.Status == StatusWykreslony && k.DataPrzyjecia > k.DataZbycia)
        return odmowa(StronaPodstawowe, "EData_Zbycia",
                      QStringLiteral("Data likwidacji nie może poprzedzać daty wprowadzenia do użytkowania"));
    if (k.Lp <= 0)
        return odmowa(StronaPodstawowe, "ELp", QStringLiteral("Liczba porządkowa musi być większa od zera"));
    return std::nullopt;
}

std::optional<OdmowaKarty> SprawdzPrzyczyneWykreslenia(const DaneKarty& k)
{
    if (k.Status == StatusWykreslony && k.PrzyczynaLikwidacji.trimmed().isEmpty())
        return OdmowaKarty{StronaPodstawowe, QStringLiteral("EPrzyczynaLikwidacji"),
                           QStringLiteral("Wpisz przyczynę wykreślenia")};
    return std::nullopt;
}

Currency StawkaDoZapisu(int sposob, Currency stawka)
{
    return sposob == MetodaJednorazowa ? Currency::fromWhole(100) : stawka;
}

} // namespace qx::assets
