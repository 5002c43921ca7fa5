// SPDX-License-Identifier: GPL-3.0-or-later
// The rental register's income, expense and difference with their
// categories and classifications (mode 3).
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

namespace {

// Layout 1's rows, layout 2's columns and their print-out's captions.
QStringList rodzajeNajmuKK()
{
    return {QStringLiteral("Przychód"), QStringLiteral("Rozchód"), QStringLiteral("Dochód")};
}

} // namespace

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladNajmu(const QDate& od, const QDate& doDnia)
{
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(3);
    FT->setHeaderLabels(sumkk::PodpisyUkladu1(QStringLiteral("Określenie"), od, doDnia));
    FT->setColumnWidth(0, 300);
    FT->setColumnWidth(1, 150);
    FT->setColumnWidth(2, 150);
    for (const QString& t : rodzajeNajmuKK())
        UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, t), 2);
    ustawMenu(FT, pmMenuNajem);

    WyczyscDrzewoTagowane(FT1);
    sumkk::UstawKolumnyKwot(FT1, QStringList{sumkk::OpisOkresu(od, doDnia)} + rodzajeNajmuKK(), 300);
    DodajWezelTagowany(FT1, nullptr, QStringLiteral("Całość"));
    ustawMenu(FT1, pmMenuNajem01);
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyNajmu(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    sumkk::PobierzWiersze(QStringLiteral("exec RV_SumowanieNajmuKK ?, ?, ?"), {firma, od, doDnia},
                          qx::book_browse::KolumnyNajmuKK(), 4, ListaWezlow);
    WypelnijNajem();
}

void TFZapisyKonfiguracjaSumKK::WypelnijNajem()
{
    for (Currency& c : SumyNajmu)
        c = Currency();
    WypelnijWierszNajmu(0);
    WypelnijWierszNajmu(1);
    WypelnijDochodNajmu();
    WypelnijUklad2Najmu(0);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijWierszNajmu(int k)
{
    TFlyTreeNode* r = WezelWgTagu(FT, k);
    const size_t ks = size_t(k);
    // The procedure lists the categories first: the totals row or the
    // first classification ends them.
    for (const auto& d : ListaWezlow) {
        if (d->IdKlasyfikacji == 0) {
            sumkk::UstawKwotyOkresu(r, d->Kwoty[ks], d->Kwoty[ks + 2]);
            SumyNajmu[ks] += d->Kwoty[ks];
            SumyNajmu[ks + 2] += d->Kwoty[ks + 2];
            break;
        }
        if (d->IdKlasyfikacji > 0)
            break;
        if (d->Kwoty[ks].raw() == 0 && d->Kwoty[ks + 2].raw() == 0)
            continue;
        TFlyTreeNode* w = DodajWezelTagowany(FT, r, d->Nazwa);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        UstawIndeksObrazkaStanu(w, 2);
        sumkk::UstawKwotyOkresu(w, d->Kwoty[ks], d->Kwoty[ks + 2]);
        DodajKlasyfikacjeWlasne(
            FT, w, [ks](const TDaneWezla& c) { return c.Kwoty[ks].raw() != 0 || c.Kwoty[ks + 2].raw() != 0; },
            [ks](QTreeWidgetItem* n, const TDaneWezla& c) {
                sumkk::UstawKwotyOkresu(n, c.Kwoty[ks], c.Kwoty[ks + 2]);
            });
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijDochodNajmu()
{
    SumyNajmu[4] = SumyNajmu[0] - SumyNajmu[1];
    SumyNajmu[5] = SumyNajmu[2] - SumyNajmu[3];
    TFlyTreeNode* d = WezelWgTagu(FT, 2);
    sumkk::UstawKwotyOkresu(d, SumyNajmu[4], SumyNajmu[5]);
}

namespace {

void komorkiNajmuKK(QTreeWidgetItem* w, const TDaneWezla& d, int g)
{
    const Currency p = d.Kwoty[size_t(2 * g)];
    const Currency r = d.Kwoty[size_t(2 * g + 1)];
    sumkk::UstawKwote(w, 1, sumkk::Kwota(p));
    sumkk::UstawKwote(w, 2, sumkk::Kwota(r));
    sumkk::UstawKwote(w, 3, sumkk::Kwota(p - r));
}

} // namespace

void TFZapisyKonfiguracjaSumKK::WypelnijUklad2Najmu(int g)
{
    WypelnijCalosc([g](QTreeWidgetItem* w, const TDaneWezla& d) { komorkiNajmuKK(w, d, g); });
}

void TFZapisyKonfiguracjaSumKK::DrukujNajem()
{
    TFWyniki& okno = sumkk::ZacznijWydruk(*this, QStringLiteral("Sumowanie ewidencji przychodu i rozchodu "));
    QTextEdit* m = okno.Memo;
    const QString rama(80, u'=');
    if (pcSumowania->currentIndex() == 0) {
        sumkk::DrukujGlowke(*this, m, QString(50, u'='), sumkk::NaglowekUkladu1(EDataOd->date(), EDataDo->date()),
                            rama);
        sumkk::DrukujWierszeUkladu1(*this, m);
    } else {
        sumkk::DrukujGlowke(*this, m, rama, sumkk::NaglowekUkladu2(rodzajeNajmuKK()));
        sumkk::DrukujWierszeUkladu2(*this, m, 3, true);
    }
    Drukuj(m, rama);
    okno.Pokaz();
}

} // namespace qx::book_browse_ui
