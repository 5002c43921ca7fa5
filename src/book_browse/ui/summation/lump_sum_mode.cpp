// SPDX-License-Identifier: GPL-3.0-or-later
// The lump-sum register's revenue and tax at its six rates with their
// categories and classifications (mode 2).
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

namespace {

// The rates when the year has none configured: those of the columns
// before 2021.
const std::array<Currency, 6> DawneStawkiRyczaltuKK = {Currency::fromWhole(20), Currency::fromWhole(10),
                                                        Currency::fromRaw(85000),  Currency::fromRaw(55000),
                                                        Currency::fromWhole(3),  Currency::fromWhole(17)};

QString stawkaKK(Currency s)
{
    return qx::book_browse::TekstStawkiRyczaltuKK(s);
}

// The rates as the columns of layout 2 and its print-out head them.
QStringList podpisyStawekKK(const std::array<Currency, 6>& stawki)
{
    QStringList p;
    for (Currency s : stawki)
        p << stawkaKK(s).trimmed() + u'%';
    return p;
}

} // namespace

QString TFZapisyKonfiguracjaSumKK::EtykietaStawkiRyczaltu(int i, bool podatek) const
{
    return (podatek ? QStringLiteral("Podatek w stawce      ") : QStringLiteral("Przychód opodatkowany "))
           + stawkaKK(StawkiRyczaltu[size_t(i)]) + u'%';
}

void TFZapisyKonfiguracjaSumKK::WczytajStawkiRyczaltu(int rok)
{
    const auto stawki = qx::book_browse::StawkiRyczaltuKK(DataM->BrowseConnection.Physical(), rok);
    if (!stawki) {
        StawkiRyczaltu = DawneStawkiRyczaltuKK;
        PokazKomunikat(QStringLiteral("Nie zdefiniowano stawek ryczałtu dla tego roku !"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        return;
    }
    StawkiRyczaltu = *stawki;
}

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladRyczaltu(const QDate& od, const QDate& doDnia)
{
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(3);
    FT->setHeaderLabels({QStringLiteral("Kolumna i określenie"),
                         od.toString(QStringLiteral("dd.MM")) + QStringLiteral(" - ") + doDnia.toString(QStringLiteral("dd.MM")),
                         QStringLiteral("01.01 - ") + doDnia.toString(QStringLiteral("dd.MM"))});
    FT->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    FT->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    FT->setColumnWidth(0, 300);
    for (int i = 0; i < 6; ++i)
        UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, EtykietaStawkiRyczaltu(i, false)), 2);
    UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, QStringLiteral("Przychód ogółem")), 2);
    for (int i = 0; i < 6; ++i)
        UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, EtykietaStawkiRyczaltu(i, true)), 2);
    UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, QStringLiteral("Podatek ogółem")), 2);
    ustawMenu(FT, pmMenuRyczalt);
    ustawMenu(FT1, pmMenuRyczalt01);

    WyczyscDrzewoTagowane(FT1);
    sumkk::UstawKolumnyKwot(FT1, QStringList{sumkk::OpisOkresu(od, doDnia)} + podpisyStawekKK(StawkiRyczaltu), 300);
    DodajWezelTagowany(FT1, nullptr, QStringLiteral("Całość"));
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyRyczaltu(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    sumkk::PobierzWiersze(QStringLiteral("exec RV_SumowanieRyczaltuKK ?, ?, ?"), {firma, od, doDnia},
                          qx::book_browse::KolumnyRyczaltuKK(), 12, ListaWezlow);
    WypelnijRyczalt();
}

void TFZapisyKonfiguracjaSumKK::WypelnijRyczalt()
{
    WierszSumy = sumkk::WierszCalosci(ListaWezlow);
    SumyRyczaltu = {};
    for (int i = 0; i < 6; ++i)
        WypelnijStawkeRyczaltu(i);
    WypelnijSumyRyczaltu();
    WypelnijUklad2Ryczaltu(0);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijStawkeRyczaltu(int i)
{
    const size_t s = size_t(i);
    TFlyTreeNode* przychod = WezelWgTagu(FT, i);
    TFlyTreeNode* podatek = WezelWgTagu(FT, 7 + i);
    const Currency stawka = StawkiRyczaltu[s];
    for (const auto& d : ListaWezlow) {
        const Currency okres = d->Kwoty[s];
        const Currency narast = d->Kwoty[6 + s];
        if (d->IdKlasyfikacji == 0) {
            sumkk::UstawKwotyOkresu(przychod, okres, narast);
            SumyRyczaltu.PrzychodOkres += okres;
            SumyRyczaltu.PrzychodNarast += narast;
            // Kept exact until shown; the total adds the unrounded taxes.
            const auto po = qx::book_browse::KwotaDokladna::Procent(okres, stawka);
            const auto pn = qx::book_browse::KwotaDokladna::Procent(narast, stawka);
            SumyRyczaltu.PodatekOkres += po;
            SumyRyczaltu.PodatekNarast += pn;
            sumkk::UstawKwotyOkresu(podatek, po.Zaokraglona(), pn.Zaokraglona());
            return;
        }
        if (okres.raw() == 0 && narast.raw() == 0)
            continue;
        TFlyTreeNode* w = DodajWezelTagowany(FT, przychod, d->Nazwa);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        UstawIndeksObrazkaStanu(w, 2);
        sumkk::UstawKwotyOkresu(w, okres, narast);
        DodajKlasyfikacjeWlasne(
            FT, w, [s](const TDaneWezla& c) { return c.Kwoty[s].raw() != 0 || c.Kwoty[6 + s].raw() != 0; },
            [s](QTreeWidgetItem* n, const TDaneWezla& c) {
                sumkk::UstawKwotyOkresu(n, c.Kwoty[s], c.Kwoty[6 + s]);
            });
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijSumyRyczaltu()
{
    sumkk::UstawKwotyOkresu(WezelWgTagu(FT, 6), SumyRyczaltu.PrzychodOkres, SumyRyczaltu.PrzychodNarast);
    sumkk::UstawKwotyOkresu(WezelWgTagu(FT, 13), SumyRyczaltu.PodatekOkres.Zaokraglona(),
                            SumyRyczaltu.PodatekNarast.Zaokraglona());
}

namespace {

void komorkiRyczaltuKK(QTreeWidgetItem* w, const TDaneWezla& d, int g)
{
    for (int i = 0; i < 6; ++i)
        sumkk::UstawKwote(w, 1 + i, sumkk::Kwota(d.Kwoty[size_t(6 * g + i)]));
}

} // namespace

void TFZapisyKonfiguracjaSumKK::WypelnijUklad2Ryczaltu(int g)
{
    WypelnijCalosc([g](QTreeWidgetItem* w, const TDaneWezla& d) { komorkiRyczaltuKK(w, d, g); });
}

void TFZapisyKonfiguracjaSumKK::DrukujRyczalt()
{
    TFWyniki& okno = sumkk::ZacznijWydruk(*this, QStringLiteral("Sumowanie ewidencji ryczałtowej "));
    QTextEdit* m = okno.Memo;
    if (pcSumowania->currentIndex() == 0) {
        const QString rama(80, u'=');
        sumkk::DrukujGlowke(*this, m, rama,
                            sumkk::NaglowekUkladu1(EDataOd->date(), EDataDo->date(),
                                                   QString(15, u' ') + QStringLiteral("Określenie")));
        sumkk::DrukujWierszeUkladu1(*this, m);
        Drukuj(m, rama);
    } else {
        const QString rama(110, u'=');
        sumkk::DrukujGlowke(*this, m, rama, sumkk::NaglowekUkladu2(podpisyStawekKK(StawkiRyczaltu)));
        sumkk::DrukujWierszeUkladu2(*this, m, 6, false);
        Drukuj(m, rama);
        okno.OrientacjaWydruku = 1;
    }
    okno.Pokaz();
}

} // namespace qx::book_browse_ui
