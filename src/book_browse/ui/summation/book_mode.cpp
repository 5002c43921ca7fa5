// SPDX-License-Identifier: GPL-3.0-or-later
// The book's columns with their categories and classifications (mode 0).
#include "book_browse_ui/summation/summation_window.h"
#include "summation_lines.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "framework/tree_grid/tree_grid_rules.h"
#include "platform/db/connection.h"

#include <QHeaderView>
#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

namespace {

const QString WzorIlosciKK = QStringLiteral("# ### ### ##0");
constexpr int TagIlosciKsiegi = 15;
// The tags of the rows read from the procedure, in the order they fill.
constexpr int TagiKolumnKsiegi[] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 14, 15};
// Layout 2's ten amount cells: the places of the tags 0-5, 9-11 and 14.
constexpr int MiejscaUkladu2Ksiegi[] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18};

const QDate Rok2007KK(2007, 1, 1);


QString etykietaKsiegi(int tag, bool nowy, bool po2006)
{
    switch (tag) {
    case 0:
        return QStringLiteral(" 7.Przychód ze sprzedaży towarów");
    case 1:
        return QStringLiteral(" 8.Pozostałe przychody");
    case 2:
        return QStringLiteral(" 9.Razem przychody");
    case 3:
        return QStringLiteral("10.Zakup towarów handlowych");
    case 4:
        return QStringLiteral("11.Koszty uboczne zakupu");
    case 5:
        return po2006 ? QStringLiteral("12.Koszty reklamy") : QStringLiteral("12.Koszty reprezentacji i reklamy");
    case 6:
        return QStringLiteral("   Limit 0.25% sumy z kolumny 9");
    case 7:
        return QStringLiteral("   Kwota przekroczenia limitu");
    case 8:
        return QStringLiteral("   Kwota niewykorzystania limitu");
    case 9:
        return nowy ? QStringLiteral("12.Koszty wynagrodzenia w gotówce") : QStringLiteral("13.Koszty wynagrodzenia w gotówce");
    case 10:
        return nowy ? QStringLiteral("13.Pozostałe wydatki") : QStringLiteral("14.Pozostałe wydatki");
    case 11:
        return nowy ? QStringLiteral("14.Razem wydatki (12-13)") : QStringLiteral("15.Razem wydatki (12-14)");
    case 12:
        return nowy ? QStringLiteral("   Razem koszty  (10-13)") : QStringLiteral("   Razem koszty  (10-14)");
    case 13:
        return QStringLiteral("   DOCHÓD");
    case 14:
        return nowy ? QStringLiteral("15.Inne") : QStringLiteral("16.Inne");
    case 15:
        return QStringLiteral("   Ilość zaksięgowanych dokumentów");
    }
    return {};
}

void pokazKwotyKK(QTreeWidgetItem* w, Currency okres, Currency narast, bool ilosc)
{
    const QString& wzor = ilosc ? WzorIlosciKK : sumkk::WzorKwoty();
    w->setText(1, FormatujWgWzorca(okres, wzor));
    w->setText(2, FormatujWgWzorca(narast, wzor));
    w->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    w->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
}

void komorkiUkladu2KK(QTreeWidgetItem* w, const TDaneWezla& d, int narastajaco)
{
    for (int i = 0; i < 10; ++i)
        sumkk::UstawKwote(w, i + 1, sumkk::Kwota(d.Kwoty[size_t(MiejscaUkladu2Ksiegi[i] + narastajaco)]));
}


} // namespace

int TFZapisyKonfiguracjaSumKK::IndeksKolumnyKsiegi(int tag)
{
    switch (tag) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 2:
        return 4;
    case 3:
        return 6;
    case 4:
        return 8;
    case 5:
        return 10;
    case 9:
        return 12;
    case 10:
        return 14;
    case 11:
        return 16;
    case 14:
        return 18;
    case 15:
        return 20;
    }
    return -1;
}

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladKsiegi(const QDate& od, const QDate& doDnia)
{
    nowyWzor_ = NowyWzorKPiR(od.year());
    const bool po2006 = od >= Rok2007KK || doDnia >= Rok2007KK;

    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(3);
    FT->setHeaderLabels(sumkk::PodpisyUkladu1(QStringLiteral("Kolumna i określenie"), od, doDnia));
    FT->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    FT->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FT->setColumnWidth(0, 300);
    FT->setColumnWidth(1, 150);
    FT->setColumnWidth(2, 150);
    for (int tag = 0; tag < 16; ++tag) {
        TFlyTreeNode* w = DodajWezelTagowany(FT, nullptr, etykietaKsiegi(tag, nowyWzor_, po2006));
        const bool ukryty = (tag == 5 && nowyWzor_) || ((tag >= 6 && tag <= 8) && po2006);
        UstawIndeksObrazkaStanu(w, ukryty ? 1 : 2);
        w->setHidden(ukryty);
    }
    ustawMenu(FT, pmMenuKsiega);
    ustawMenu(FT1, pmMenuKsiega01);

    WyczyscDrzewoTagowane(FT1);
    QStringList podpisy{sumkk::OpisOkresu(od, doDnia)};
    for (int k = 7; k <= 16; ++k) {
        if (nowyWzor_)
            podpisy << (k == 12 ? QStringLiteral("Nic") : QStringLiteral("Kolumna %1").arg(k < 12 ? k : k - 1));
        else
            podpisy << QStringLiteral("Kolumna %1").arg(k);
    }
    sumkk::UstawKolumnyKwot(FT1, podpisy, 300);
    FT1->setColumnHidden(6, nowyWzor_);
    TFlyTreeNode* calosc = DodajWezelTagowany(FT1, nullptr, QStringLiteral("Całość"));
    UstawIndeksObrazkaStanu(calosc, 2);
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyKsiegi(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    auto r = DataM->BrowseConnection.Physical().exec(
        QStringLiteral("exec RV_SumowanieKsiegiKK ?, ?, ?, ?"),
        qx::db::Params(QVariantList{firma, od, doDnia, nowyWzor_ ? 1 : 0}));
    const QStringList& kolumny = qx::book_browse::KolumnyKsiegiKK();
    for (; !r.eof(); r.next()) {
        // The counts come whole and are kept as amounts of whole units.
        auto d = sumkk::OdczytajWiersz(r, kolumny, 20);
        d->Kwoty[20] = Currency::fromWhole(r.value(QStringLiteral("Ilosc")).toLongLong());
        d->Kwoty[21] = Currency::fromWhole(r.value(QStringLiteral("Ilosca")).toLongLong());
        ListaWezlow.push_back(std::move(d));
    }
    WypelnijKsiege();
}

void TFZapisyKonfiguracjaSumKK::WypelnijKsiege()
{
    WierszSumy = sumkk::WierszCalosci(ListaWezlow);
    for (int tag : TagiKolumnKsiegi)
        WypelnijWierszKsiegi(tag);
    PoliczWierszeWyliczane();
    WypelnijUklad2Ksiegi(0);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijWierszKsiegi(int tag)
{
    const size_t p = size_t(IndeksKolumnyKsiegi(tag));
    TFlyTreeNode* r = WezelWgTagu(FT, tag);
    if (!r)
        return;
    const bool ilosc = tag == TagIlosciKsiegi;
    for (const auto& d : ListaWezlow) {
        if (d->IdKlasyfikacji > 0)
            continue;
        if (d->IdKlasyfikacji == 0) {
            pokazKwotyKK(r, d->Kwoty[p], d->Kwoty[p + 1], ilosc);
            continue;
        }
        if (d->Kwoty[p].raw() == 0 && d->Kwoty[p + 1].raw() == 0)
            continue;
        TFlyTreeNode* w = DodajWezelTagowany(FT, r, d->Nazwa);
        pokazKwotyKK(w, d->Kwoty[p], d->Kwoty[p + 1], ilosc);
        UstawIndeksObrazkaStanu(w, 2);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        DodajKlasyfikacjeWlasne(
            FT, w, [p](const TDaneWezla& c) { return c.Kwoty[p].raw() != 0 || c.Kwoty[p + 1].raw() != 0; },
            [p, ilosc](QTreeWidgetItem* k, const TDaneWezla& c) { pokazKwotyKK(k, c.Kwoty[p], c.Kwoty[p + 1], ilosc); });
    }
}

void TFZapisyKonfiguracjaSumKK::PoliczWierszeWyliczane()
{
    if (!WierszSumy)
        return;
    const auto& k = WierszSumy->Kwoty;
    for (int a = 0; a < 2; ++a) {
        const size_t s = size_t(a);
        // The limit stays exact until it is shown.
        const Currency koszty = k[6 + s] + k[8 + s] + k[10 + s] + k[12 + s] + k[14 + s];
        const Currency wartosci[] = {qx::book_browse::LimitReklamyKK(k[4 + s]).Zaokraglona(),
                                     qx::book_browse::PrzekroczenieLimituKK(k[10 + s], k[4 + s]).Zaokraglona(),
                                     qx::book_browse::NiewykorzystanieLimituKK(k[10 + s], k[4 + s]).Zaokraglona(),
                                     koszty, k[4 + s] - koszty};
        const int tagi[] = {6, 7, 8, 12, 13};
        for (int i = 0; i < 5; ++i) {
            sumkk::UstawKwote(WezelWgTagu(FT, tagi[i]), 1 + a, sumkk::Kwota(wartosci[i]));
        }
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijUklad2Ksiegi(int narastajaco)
{
    WypelnijCalosc([narastajaco](QTreeWidgetItem* w, const TDaneWezla& d) { komorkiUkladu2KK(w, d, narastajaco); });
}

void TFZapisyKonfiguracjaSumKK::DrukujKsiege()
{
    BezKategorii = CzyBezKategorii(2);
    TFWyniki& okno = sumkk::ZacznijWydruk(*this, QStringLiteral("Sumowanie księgi "));
    QTextEdit* m = okno.Memo;
    if (pcSumowania->currentIndex() == 0) {
        const QString rama(80, u'=');
        sumkk::DrukujGlowke(*this, m, rama, sumkk::NaglowekUkladu1(EDataOd->date(), EDataDo->date()));
        sumkk::DrukujWierszeUkladu1(*this, m, BezKategorii);
        Drukuj(m, rama);
    } else {
        const QString rama(nowyWzor_ ? 138 : 150, u'=');
        QStringList kolumny;
        for (int k = 7; k <= (nowyWzor_ ? 15 : 16); ++k)
            kolumny << QStringLiteral("Kol. %1").arg(k);
        sumkk::DrukujGlowke(*this, m, rama, sumkk::NaglowekUkladu2(kolumny));
        for (QTreeWidgetItem* w : WierszeWydruku(FT1)) {
            const int poziom = PoziomWezla(w);
            const QString linia = sumkk::LiniaUkladu2(w, poziom, 10, nowyWzor_ ? 6 : -1);
            if (poziom == 0) {
                Drukuj(m, QString());
                Drukuj(m, linia, true, true);
                Drukuj(m, QString());
            } else {
                Drukuj(m, linia, poziom == 1);
            }
        }
        Drukuj(m, rama);
        okno.OrientacjaWydruku = 1;
    }
    okno.Pokaz();
}

} // namespace qx::book_browse_ui
