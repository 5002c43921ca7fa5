// SPDX-License-Identifier: GPL-3.0-or-later
// The rental register's income, expense and difference with their
// categories and classifications (mode 3).
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "framework/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladNajmu(const QDate& od, const QDate& doDnia)
{
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(3);
    FT->setHeaderLabels({QStringLiteral("Określenie"),
                         od.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ")
                             + doDnia.toString(QStringLiteral("dd.MM.yyyy")),
                         QStringLiteral("01.01.") + od.toString(QStringLiteral("yyyy")) + QStringLiteral(" - ")
                             + doDnia.toString(QStringLiteral("dd.MM.yyyy"))});
    FT->setColumnWidth(0, 300);
    FT->setColumnWidth(1, 150);
    FT->setColumnWidth(2, 150);
    for (const QString& t : {QStringLiteral("Przychód"), QStringLiteral("Rozchód"), QStringLiteral("Dochód")})
        UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, t), 2);
    ustawMenu(FT, pmMenuNajem);

    WyczyscDrzewoTagowane(FT1);
    sumkk::UstawKolumnyKwot(FT1,
                            {sumkk::OpisOkresu(od, doDnia), QStringLiteral("Przychód"), QStringLiteral("Rozchód"),
                             QStringLiteral("Dochód")},
                            300);
    DodajWezelTagowany(FT1, nullptr, QStringLiteral("Całość"));
    ustawMenu(FT1, pmMenuNajem01);
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyNajmu(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    auto r = DataM->BrowseConnection.Physical().exec(QStringLiteral("exec RV_SumowanieNajmuKK ?, ?, ?"),
                                                     qx::db::Params(QVariantList{firma, od, doDnia}));
    for (; !r.eof(); r.next()) {
        auto d = sumkk::OdczytajWiersz(r, qx::book_browse::KolumnyNajmuKK(), 4);
        ListaWezlow.push_back(std::move(d));
    }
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
            sumkk::UstawKwote(r, 1, sumkk::Kwota(d->Kwoty[ks]));
            sumkk::UstawKwote(r, 2, sumkk::Kwota(d->Kwoty[ks + 2]));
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
        sumkk::UstawKwote(w, 1, sumkk::Kwota(d->Kwoty[ks]));
        sumkk::UstawKwote(w, 2, sumkk::Kwota(d->Kwoty[ks + 2]));
        DodajKlasyfikacjeWlasne(
            FT, w, [ks](const TDaneWezla& c) { return c.Kwoty[ks].raw() != 0 || c.Kwoty[ks + 2].raw() != 0; },
            [ks](QTreeWidgetItem* n, const TDaneWezla& c) {
                sumkk::UstawKwote(n, 1, sumkk::Kwota(c.Kwoty[ks]));
                sumkk::UstawKwote(n, 2, sumkk::Kwota(c.Kwoty[ks + 2]));
            });
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijDochodNajmu()
{
    SumyNajmu[4] = SumyNajmu[0] - SumyNajmu[1];
    SumyNajmu[5] = SumyNajmu[2] - SumyNajmu[3];
    TFlyTreeNode* d = WezelWgTagu(FT, 2);
    sumkk::UstawKwote(d, 1, sumkk::Kwota(SumyNajmu[4]));
    sumkk::UstawKwote(d, 2, sumkk::Kwota(SumyNajmu[5]));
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
    TFWyniki& okno = Wyniki();
    QTextEdit* m = okno.Memo;
    m->clear();
    DrukujNaglowek(m);
    Drukuj(m, QStringLiteral("Sumowanie ewidencji przychodu i rozchodu "));
    const QString rama(80, u'=');
    if (pcSumowania->currentIndex() == 0) {
        Drukuj(m, QString(50, u'='));
        Drukuj(m, QString());
        Drukuj(m, sumkk::NaglowekUkladu1(EDataOd->date(), EDataDo->date()), true);
        Drukuj(m, rama);
        for (QTreeWidgetItem* w : WierszeWydruku(FT)) {
            const int poziom = PoziomWezla(w);
            const QString linia = sumkk::EtykietaWydruku(poziom, w->text(0), 4, 50) + sumkk::DoPrawej(w->text(1), 15)
                                  + sumkk::DoPrawej(w->text(2), 15);
            if (poziom == 0)
                Drukuj(m, QString());
            Drukuj(m, linia, poziom <= 1, poziom == 0);
        }
    } else {
        Drukuj(m, rama);
        Drukuj(m, QString());
        Drukuj(m,
               sumkk::DoSzerokosci(QStringLiteral("POZYCJA"), 30) + sumkk::DoPrawej(QStringLiteral("Przychód"), 12)
                   + sumkk::DoPrawej(QStringLiteral("Rozchód"), 12) + sumkk::DoPrawej(QStringLiteral("Dochód"), 12),
               true);
        Drukuj(m, rama);
        for (QTreeWidgetItem* w : WierszeWydruku(FT1)) {
            const int poziom = PoziomWezla(w);
            QString linia = sumkk::EtykietaWydruku(poziom, w->text(0), 3, 30);
            for (int i = 1; i <= 3; ++i)
                linia += sumkk::DoPrawej(w->text(i), 12);
            if (poziom == 0)
                Drukuj(m, QString());
            Drukuj(m, linia, poziom <= 1, poziom == 0);
        }
    }
    Drukuj(m, rama);
    okno.Pokaz();
}

} // namespace qx::book_browse_ui
