// SPDX-License-Identifier: GPL-3.0-or-later
// VAT due (mode 4) and VAT input (mode 5) of one register with their
// categories and classifications; layout 1 only.
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

namespace {

const QDate Art33KK(2008, 12, 1);
const QDate Stawki2011KK(2011, 1, 1);
// Rows added to the input groups from 2011 (23, 8, 5 and 4 %) take tags
// outside the tag scheme of the fixed rows.
constexpr int TagiNowychStawekKK = 10000;

// Rows added below fixed rows carry no tag a fixed row could answer to.
constexpr int BezTaguKK = -1;

void kwotyVatKK(QTreeWidgetItem* w, Currency netto, Currency vat)
{
    sumkk::UstawKwote(w, 1, sumkk::Kwota(netto));
    sumkk::UstawKwote(w, 2, sumkk::Kwota(vat));
    sumkk::UstawKwote(w, 3, sumkk::Kwota(netto + vat));
}

std::unique_ptr<TDaneWezla> odczytajWierszVatKK(const qx::db::Result& r, const QStringList& kolumny, int ile,
                                                bool naliczony)
{
    auto d = sumkk::OdczytajWiersz(r, kolumny, ile);
    if (naliczony) {
        d->Korekta = r.value(QStringLiteral("KOREKTA")).toInt();
        d->TypVat = r.value(QStringLiteral("Odliczenie_VAT")).toInt();
    } else {
        d->TypVat = r.value(QStringLiteral("TYP_VAT")).toInt();
    }
    if (d->IdKlasyfikacji < 0)
        d->Nazwa = r.value(QStringLiteral("GRUPA_KLASYFIKACJI")).toString();
    return d;
}

TFlyTreeNode* wezelVatKK(TFlyTreeView* drzewo, TFlyTreeNode* rodzic, const QString& tekst, int tag)
{
    TFlyTreeNode* w = drzewo->AddChild(rodzic, tekst);
    UstawTagWezla(w, tag);
    UstawIndeksObrazkaStanu(w, 2);
    return w;
}

} // namespace

// ---- VAT due ----

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladVatNaleznego()
{
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(4);
    FT->setHeaderLabels({QStringLiteral("OKREŚLENIE"), QStringLiteral("Wartość nabycia"),
                         QStringLiteral("Podatek naliczony"), QStringLiteral("Razem")});
    FT->setColumnWidth(0, 400);
    for (int i = 1; i <= 3; ++i) {
        FT->setColumnWidth(i, 80);
        FT->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    const QString rodzaje[] = {QStringLiteral("Wewnątrzwspólnotowe nabycie towarów"), QStringLiteral("Import usług"),
                               QStringLiteral("Dostawa towarów,dla której płatnikiem jest nabywca"),
                               QStringLiteral("Import towarów, podl. rozl. wg art.33")};
    const int ile = EDataDo->date() >= Art33KK ? 4 : 3;
    for (int i = 0; i < ile; ++i)
        UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, rodzaje[i]), 2);
    UstawIndeksObrazkaStanu(DodajWezelTagowany(FT, nullptr, QStringLiteral("Razem")), 2);
    ustawMenu(FT, pmMenuVatNalezny);
    ustawMenu(FT1, nullptr);
    WyczyscDrzewoTagowane(FT1);
    pcSumowania->setTabVisible(1, false);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyVatNaleznego(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    auto r = DataM->BrowseConnection.Physical().exec(QStringLiteral("exec RV_SumowanieVATNaleznyKK ?, ?, ?, ?"),
                                                     qx::db::Params(QVariantList{firma, IdRejestru, od, doDnia}));
    // The art. 33 import is read only where its row exists.
    const int ile = doDnia >= Art33KK ? 8 : 6;
    for (; !r.eof(); r.next())
        ListaWezlow.push_back(odczytajWierszVatKK(r, qx::book_browse::KolumnyVATNaleznyKK(), ile, false));
    WypelnijVatNalezny();
}

void TFZapisyKonfiguracjaSumKK::WypelnijVatNalezny()
{
    SumaNettoVatNaleznego = Currency();
    SumaVatNaleznego = Currency();
    const int rodzaje = EDataDo->date() >= Art33KK ? 4 : 3;
    for (int k = 0; k < rodzaje; ++k)
        WypelnijRodzajVatNaleznego(k);
    WypelnijRazemVatNaleznego(rodzaje);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijRodzajVatNaleznego(int rodzaj)
{
    TFlyTreeNode* r = WezelWgTagu(FT, rodzaj);
    const size_t p = size_t(2 * rodzaj);
    for (const auto& d : ListaWezlow) {
        if (d->IdKlasyfikacji == 0) {
            kwotyVatKK(r, d->Kwoty[p], d->Kwoty[p + 1]);
            SumaNettoVatNaleznego += d->Kwoty[p];
            SumaVatNaleznego += d->Kwoty[p + 1];
            return;
        }
        if (d->IdKlasyfikacji > 0)
            return;
        if (d->Kwoty[p].raw() == 0 && d->Kwoty[p + 1].raw() == 0)
            continue;
        TFlyTreeNode* w = wezelVatKK(FT, r, d->Nazwa, BezTaguKK);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        kwotyVatKK(w, d->Kwoty[p], d->Kwoty[p + 1]);
        DodajKlasyfikacjeWlasne(
            FT, w, [p](const TDaneWezla& c) { return c.Kwoty[p].raw() != 0 || c.Kwoty[p + 1].raw() != 0; },
            [p](QTreeWidgetItem* n, const TDaneWezla& c) { kwotyVatKK(n, c.Kwoty[p], c.Kwoty[p + 1]); }, false);
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijRazemVatNaleznego(int tag)
{
    kwotyVatKK(WezelWgTagu(FT, tag), SumaNettoVatNaleznego, SumaVatNaleznego);
}

// ---- VAT input ----

QList<TFZapisyKonfiguracjaSumKK::StawkaVatKK> TFZapisyKonfiguracjaSumKK::StawkiVatNaliczonego(bool zw) const
{
    const QDate od = EDataOd->date();
    const QDate doDnia = EDataDo->date();
    const QDate maj(2008, 5, 1);
    const QDate czerwiec(2008, 6, 1);
    const QString piec = od < maj && doDnia < maj                ? QStringLiteral(" 5%")
                         : od >= czerwiec && doDnia >= czerwiec ? QStringLiteral(" 6%")
                                                                : QStringLiteral(" 5% i 6%");
    const bool od2011 = doDnia >= Stawki2011KK;
    QList<StawkaVatKK> s;
    if (od2011)
        s.append({TagiNowychStawekKK + 1, QStringLiteral("23%"), 14, true});
    s.append({1, QStringLiteral("22%"), 0, true});
    s.append({2, QStringLiteral("12%"), 2, true});
    if (od2011)
        s.append({TagiNowychStawekKK + 2, QStringLiteral(" 8%"), 16, true});
    s.append({3, QStringLiteral(" 7%"), 4, true});
    s.append({4, piec, 6, true});
    if (od2011)
        s.append({TagiNowychStawekKK + 3, QStringLiteral(" 5%"), 18, true});
    if (od2011)
        s.append({TagiNowychStawekKK + 4, QStringLiteral(" 4%"), 20, true});
    s.append({5, QStringLiteral(" 3%"), 8, true});
    s.append({6, QStringLiteral(" 0%"), 10, false});
    if (zw)
        s.append({8, QStringLiteral(" ZW"), 12, false});
    return s;
}

void TFZapisyKonfiguracjaSumKK::DodajStawkiVat(TFlyTreeNode* grupa, bool zw)
{
    const int g = TagWezla(grupa);
    for (const StawkaVatKK& s : StawkiVatNaliczonego(zw))
        wezelVatKK(FT, grupa, s.Tekst, s.Przesuniecie >= TagiNowychStawekKK ? s.Przesuniecie + g : g + s.Przesuniecie);
}

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladVatNaliczonego()
{
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(4);
    FT->setHeaderLabels({QStringLiteral("Pozycja"), QStringLiteral("Wartość nabycia"),
                         QStringLiteral("Podatek naliczony"), QStringLiteral("Razem")});
    FT->setColumnWidth(0, 400);
    for (int i = 1; i <= 3; ++i) {
        FT->setColumnWidth(i, 120);
        FT->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int korekta = 0; korekta < 2; ++korekta) {
        const int b = korekta * 1000;
        TFlyTreeNode* gora = wezelVatKK(FT, nullptr, korekta ? QStringLiteral("KOREKTY") : QStringLiteral("NABYCIA"), b);
        TFlyTreeNode* podl = wezelVatKK(FT, gora, QStringLiteral("Podlegające VAT"), b + 100);
        const QString grupy[3] = {
            korekta ? QStringLiteral("Korekty nabyć podlegające odliczeniom w całości")
                    : QStringLiteral("Nabycia podlegające odliczeniom w całości"),
            korekta ? QStringLiteral("Korekty nabyć podlegające odliczeniu częściowo")
                    : QStringLiteral("Nabycia podlegające odliczeniu częściowo"),
            korekta ? QStringLiteral("Korekty nabyć bez odliczenia") : QStringLiteral("Nabycia bez odliczenia")};
        const int tagi[3] = {110, 120, 140};
        for (int i = 0; i < 3; ++i)
            DodajStawkiVat(wezelVatKK(FT, podl, grupy[i], b + tagi[i]), tagi[i] == 140);
        wezelVatKK(FT, gora, QStringLiteral("Nie podlegające VAT"), b + 209);
    }
    TFlyTreeNode* razem = wezelVatKK(FT, nullptr, QStringLiteral("RAZEM NABYCIA I KOREKTY"), 2000);
    wezelVatKK(FT, razem, QStringLiteral("Podlegające VAT"), 2100);
    wezelVatKK(FT, razem, QStringLiteral("Nie podlegające VAT"), 2200);
    ustawMenu(FT, pmMenuVatNaliczony);
    ustawMenu(FT1, nullptr);
    WyczyscDrzewoTagowane(FT1);
    pcSumowania->setTabVisible(1, false);
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyVatNaliczonego(int idFirmy, const QDate& od, const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    auto r = DataM->BrowseConnection.Physical().exec(
        QStringLiteral("exec RV_SumowanieVATNaliczonyKK ?, ?, ?, ?, ?"),
        qx::db::Params(QVariantList{firma, od, doDnia, IdRejestru, WariantRejestru}));
    for (; !r.eof(); r.next())
        ListaWezlow.push_back(odczytajWierszVatKK(r, qx::book_browse::KolumnyVATNaliczonyKK(), 22, true));
    WypelnijVatNaliczony();
}

int TFZapisyKonfiguracjaSumKK::IndeksSumyVatNaliczonego(int grupa)
{
    switch (grupa) {
    case 110:
        return 2;
    case 120:
        return 3;
    case 140:
        return 4;
    case 209:
        return 5;
    case 1110:
        return 8;
    case 1120:
        return 9;
    case 1140:
        return 10;
    case 1209:
        return 11;
    }
    return -1;
}

void TFZapisyKonfiguracjaSumKK::WypelnijVatNaliczony()
{
    SumyNettoVatNaliczonego = {};
    SumyVatNaliczonego = {};
    for (int korekta = 0; korekta < 2; ++korekta) {
        const int b = korekta * 1000;
        for (int g : {110, 120, 140}) {
            for (const StawkaVatKK& s : StawkiVatNaliczonego(g == 140)) {
                const int tag = s.Przesuniecie >= TagiNowychStawekKK ? s.Przesuniecie + b + g : b + g + s.Przesuniecie;
                WypelnijStawkeVatNaliczonego(WezelWgTagu(FT, tag), korekta, g / 10 % 10, size_t(s.Pozycja),
                                             !s.ZPodatkiem, IndeksSumyVatNaliczonego(b + g));
            }
        }
        WypelnijStawkeVatNaliczonego(WezelWgTagu(FT, b + 209), korekta, 0, 13, true, IndeksSumyVatNaliczonego(b + 209));
    }
    WypelnijSumyVatNaliczonego();
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijStawkeVatNaliczonego(TFlyTreeNode* r, int korekta, int odliczenie, size_t p,
                                                            bool bezPodatku, int indeks)
{
    if (!r)
        return;
    for (const auto& d : ListaWezlow) {
        if (d->Korekta != korekta)
            continue;
        if (odliczenie != 0 && d->TypVat != odliczenie)
            continue;
        const Currency netto = d->Kwoty[p];
        // 0 %, exempt and not subject to VAT carry no tax.
        const Currency vat = bezPodatku ? Currency() : d->Kwoty[p + 1];
        if (d->IdKlasyfikacji == 0) {
            kwotyVatKK(r, netto, vat);
            SumyNettoVatNaliczonego[size_t(indeks)] += netto;
            SumyVatNaliczonego[size_t(indeks)] += vat;
            return;
        }
        if (d->IdKlasyfikacji > 0)
            return;
        if (netto.raw() == 0)
            continue;
        TFlyTreeNode* w = wezelVatKK(FT, r, d->Nazwa, BezTaguKK);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        kwotyVatKK(w, netto, vat);
        // Classifications of the row's correction flag and kind of
        // deduction with a net or a tax at the rate.
        const auto podatek = [p, bezPodatku](const TDaneWezla& c) { return bezPodatku ? Currency() : c.Kwoty[p + 1]; };
        DodajKlasyfikacjeWlasne(
            FT, w,
            [korekta, odliczenie, p, podatek](const TDaneWezla& c) {
                return c.Korekta == korekta && c.TypVat == odliczenie
                       && (c.Kwoty[p].raw() != 0 || podatek(c).raw() != 0);
            },
            [p, podatek](QTreeWidgetItem* n, const TDaneWezla& c) { kwotyVatKK(n, c.Kwoty[p], podatek(c)); }, false);
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijSumyVatNaliczonego()
{
    auto& n = SumyNettoVatNaliczonego;
    auto& v = SumyVatNaliczonego;
    for (auto* s : {&n, &v}) {
        auto& t = *s;
        t[1] = t[2] + t[3] + t[4];
        t[0] = t[1] + t[5];
        t[7] = t[8] + t[9] + t[10];
        t[6] = t[7] + t[11];
        t[13] = t[1] + t[7];
        t[14] = t[5] + t[11];
        t[12] = t[13] + t[14];
    }
    auto pokaz = [this, &n, &v](int tag, int indeks) {
        if (TFlyTreeNode* w = WezelWgTagu(FT, tag))
            kwotyVatKK(w, n[size_t(indeks)], v[size_t(indeks)]);
    };
    auto usun = [this](int tag) {
        // The top rows: tag 0 is looked for among them only, since rows
        // below carry tags of their own.
        for (int i = 0; i < FT->topLevelItemCount(); ++i) {
            if (TagWezla(FT->topLevelItem(i)) == tag) {
                ZwolnijDaneWezla(FT, FT->topLevelItem(i));
                delete FT->takeTopLevelItem(i);
                return;
            }
        }
    };
    if (n[0].raw() != 0) {
        for (const auto& [tag, indeks] : {std::pair{0, 0}, {100, 1}, {110, 2}, {120, 3}, {140, 4}, {209, 5}})
            pokaz(tag, indeks);
    } else {
        usun(2000);
        usun(0);
    }
    if (n[6].raw() != 0) {
        for (const auto& [tag, indeks] : {std::pair{1000, 6}, {1100, 7}, {1110, 8}, {1120, 9}, {1140, 10}, {1209, 11}})
            pokaz(tag, indeks);
        for (const auto& [tag, indeks] : {std::pair{2000, 12}, {2100, 13}, {2200, 14}})
            pokaz(tag, indeks);
    } else {
        usun(2000);
        usun(1000);
    }
}

// ---- print-out of both ----

void TFZapisyKonfiguracjaSumKK::DrukujVat()
{
    const QString tytul = QStringLiteral("Rejestr VAT: ") + NazwaRejestru
                          + (Tryb == 4 ? QStringLiteral(" (VAT należny)") : QStringLiteral(" (VAT naliczony)"));
    TFWyniki& okno = sumkk::ZacznijWydruk(*this, tytul);
    QTextEdit* m = okno.Memo;
    okno.setWindowTitle(tytul);
    const QString rama(110, u'=');
    Drukuj(m, rama);
    Drukuj(m, QString());
    Drukuj(m,
           sumkk::DoSzerokosci(QStringLiteral("POZYCJA"), 60) + sumkk::DoPrawej(QStringLiteral("Wartość netto"), 15)
               + sumkk::DoPrawej(QStringLiteral("Wartość VAT"), 15) + sumkk::DoPrawej(QStringLiteral("Wartość brutto"), 15),
           true);
    Drukuj(m, rama);
    for (QTreeWidgetItem* w : WierszeWydruku(FT)) {
        const int poziom = PoziomWezla(w);
        const QString linia = sumkk::DoSzerokosci(sumkk::EtykietaWydruku(poziom, w->text(0), 4, 50), 60)
                              + sumkk::DoPrawej(w->text(1), 15) + sumkk::DoPrawej(w->text(2), 15)
                              + sumkk::DoPrawej(w->text(3), 15);
        if (poziom == 0)
            Drukuj(m, QString());
        Drukuj(m, linia, poziom <= 1 || (poziom == 2 && Tryb == 5), poziom == 0);
    }
    Drukuj(m, rama);
    okno.OrientacjaWydruku = 1;
    okno.Pokaz();
}

} // namespace qx::book_browse_ui
