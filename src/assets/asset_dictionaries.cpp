// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/asset_dictionaries.h"
#include "core/common/formatter.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/filter_node.h"
#include "platform/db/connection.h"

namespace qx::assets {

void SprawdzKlasyfikacje(qx::db::Connection& c, qint64 idWiersza, const QString& kod, Currency stawka)
{
    if (stawka > Currency::fromWhole(100))
        throw EMessOut(QStringLiteral("Stawka nie może być większa niż 100%"));
    auto r = c.exec(QStringLiteral("SELECT ID FROM RV_KRST WHERE KOD = ? AND ID <> ?"),
                    qx::db::Params(QVariantList{kod, idWiersza}));
    if (!r.eof())
        throw EMessOut(QStringLiteral("Wprowadzona klasyfikacja już istnieje.\nPopraw ją lub wpisz nową."));
}

int MiejsceNowegoSrodka(qx::db::Connection& c, int idFirmy)
{
    const QString miejsca = QStringLiteral("SELECT ID FROM RV_ST_MIEJSCE WHERE ID_FIRMY = ? ORDER BY ID LIMIT 2");
    auto r = c.exec(miejsca, qx::db::Params(QVariantList{idFirmy}));
    if (r.eof()) {
        c.exec(QStringLiteral("INSERT INTO RV_ST_MIEJSCE (ID_FIRMY, NAZWA_MIEJSCA) VALUES (?, ?)"),
               qx::db::Params(QVariantList{idFirmy, MiejsceDomyslne}));
        r = c.exec(miejsca, qx::db::Params(QVariantList{idFirmy}));
    }
    if (r.eof())
        return -1;
    const int id = r.value(0).toInt();
    r.next();
    return r.eof() ? id : -1;
}

Currency LimitRocznyPLN(int rok, Currency kursEur)
{
    const int mnoznik = rok == 2009 || rok == 2010 ? 100 : 50;
    return Zaokraglij(kursEur * mnoznik, Currency::fromWhole(1)) * 1000;
}

QString TytulLimituRocznego(int rok)
{
    return rok == 2009 || rok == 2010 ? QStringLiteral("Amortyzacja 100 000 €") : QStringLiteral("Amortyzacja 50 000 €");
}

MetodyParametrow MetodyParametrowStrategii(int pozycja)
{
    const QString l = QStringLiteral("liniowa"), d = QStringLiteral("degresywna"), p = QStringLiteral("preferencyjna");
    switch (pozycja) {
    case 0:
        return {{l}, Currency::fromWhole(6)};
    case 1:
        return {{d, l}, Currency::fromWhole(4)};
    case 2:
        return {{p, l}, Currency::fromWhole(6)};
    case 3:
        return {{p, d, l}, Currency::fromWhole(4)};
    default:
        return {};
    }
}

int TypAmortyzacji(const QString& nazwa)
{
    for (int t = 1; t <= 3; ++t)
        if (NazwaTypuAmortyzacji(t) == nazwa)
            return t;
    return 0;
}

QString NazwaTypuAmortyzacji(int typ)
{
    switch (typ) {
    case 1:
        return QStringLiteral("liniowa");
    case 2:
        return QStringLiteral("degresywna");
    case 3:
        return QStringLiteral("preferencyjna");
    default:
        return {};
    }
}

BladParametru SprawdzParametrAmortyzacji(const QString& metoda, Currency maksimum, Currency wspolczynnik,
                                         const QString& etykietaWspolczynnika, bool porownawczyWidoczny,
                                         Currency porownawczy, const QString& etykietaPorownawczego)
{
    if (TypAmortyzacji(metoda) == 0)
        return {PoleParametru::Metoda, QStringLiteral("Wybierz metodę amortyzacji")};
    if (wspolczynnik > maksimum || wspolczynnik <= Currency())
        return {PoleParametru::Wspolczynnik,
                etykietaWspolczynnika + QStringLiteral(" dla wybranej metody musi być większy od 0.0 i nie większy od ")
                    + FormatujKwote(maksimum, 1)};
    if (porownawczyWidoczny && (porownawczy > Currency::fromWhole(2) || porownawczy <= Currency()))
        return {PoleParametru::Porownawczy,
                etykietaPorownawczego + QStringLiteral("musi być większy od 0.0 i nie większy od 2.0 ")};
    return {};
}

void SprawdzDateLikwidacji(bool zlikwidowano, const QDate& nabycie, const QDate& likwidacja)
{
    if (zlikwidowano && nabycie.isValid() && likwidacja < nabycie)
        throw EMessOut(QStringLiteral("Data likwidacji nie może być wcześniejsza od daty nabycia"));
}

// ---- TFCWUzyciu ----

TFCWUzyciu::TFCWUzyciu(TFilterHost* wlasciciel) : TFilterComponent(wlasciciel)
{
    Nazwa = QStringLiteral("W użyciu ");
    IdKomponentu = 701;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCWUzyciu::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    // In use from the acquisition (none: long ago) up to the liquidation.
    const auto wUzyciu = [&wynik](const QDate& nabytyDo, const QDate& likwidacjaOd, bool poDniu) {
        return QStringLiteral("((data_nabycia IS NULL OR data_nabycia <= ") + wynik.Wartosc(nabytyDo)
               + QStringLiteral(") AND (data_likwidacji IS NULL OR data_likwidacji ")
               + (poDniu ? QStringLiteral("> ") : QStringLiteral(">= ")) + wynik.Wartosc(likwidacjaOd)
               + QStringLiteral("))");
    };
    const QDate dzis = DzisiajWarunkow();
    const QDate miesiacRoboczy = AktualnyMiesiac.isValid() ? QDate(AktualnyMiesiac.year(), AktualnyMiesiac.month(), 1)
                                                           : QDate(dzis.year(), dzis.month(), 1);
    const auto koniec = [](const QDate& d) { return QDate(d.year(), d.month(), d.daysInMonth()); };
    const auto poczatek = [](const QDate& d) { return QDate(d.year(), d.month(), 1); };
    switch (wartosc) {
    case 5:
        wynik.Where = wUzyciu(dzis, dzis, true);
        break;
    case 10: {
        const TTydzien t = BiezacyTydzien(dzis);
        wynik.Where = wUzyciu(t.E, t.S, true);
        break;
    }
    case 20:
        wynik.Where = wUzyciu(koniec(dzis), poczatek(dzis), false);
        break;
    case 30:
        wynik.Where = wUzyciu(koniec(miesiacRoboczy), miesiacRoboczy, false);
        break;
    case 200: {
        // A missing acquisition date drops out here.
        const int rok = miesiacRoboczy.year();
        wynik.Where = QStringLiteral("(data_nabycia < ") + wynik.Wartosc(QDate(rok + 1, 1, 1))
                      + QStringLiteral(" AND (data_likwidacji IS NULL OR data_likwidacji >= ")
                      + wynik.Wartosc(QDate(rok, 1, 1)) + QStringLiteral("))");
        break;
    }
    default:
        return wezel ? wezel->Parent() : nullptr;
    }
    return wezel && wezel->Parent() ? wezel->Parent()->Parent() : nullptr;
}

void TFCWUzyciu::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("bez względu na datę"), 0, 0);
    DodajWezel(grupa, QStringLiteral("bieżącego dnia"), 5, 0);
    DodajWezel(grupa, QStringLiteral("w bieżącym tygodniu"), 10, 0);
    DodajWezel(grupa, QStringLiteral("w bieżącym miesiącu"), 20, 0);
    DodajWezel(grupa, QStringLiteral("w aktualnym miesiącu"), 30, 0);
    DodajWezel(grupa, QStringLiteral("w aktualnym roku"), 200, 0);
}

void TFCWUzyciu::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    dialog.DodajWartosc(linia, QStringLiteral("bieżącego dnia"), 5);
    dialog.DodajWartosc(linia, QStringLiteral("w bieżącym tygodniu"), 10);
    dialog.DodajWartosc(linia, QStringLiteral("w bieżącym miesiącu"), 20);
    dialog.DodajWartosc(linia, QStringLiteral("w aktualnym miesiącu"), 30);
    dialog.DodajWartosc(linia, QStringLiteral("w aktualnym roku"), 200);
}

QString EtykietaPozycjiWKsiedze(int rodzajEwidencji)
{
    switch (rodzajEwidencji) {
    case 1:
        return QStringLiteral("Pozycja w księdze");
    case 2:
        return QStringLiteral("Pozycja w ewidencji PiR");
    case 3:
        return QStringLiteral("Pozycja w ew. Przychodów");
    default:
        return {};
    }
}

} // namespace qx::assets
