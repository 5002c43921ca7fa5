// SPDX-License-Identifier: GPL-3.0-or-later
// The sales register by rate and kind of sale, its sections of original
// and correcting documents, with categories and classifications (mode 1),
// and its print-out in three tables.
#include "book_browse_ui/summation/summation_window.h"
#include "core/data/data_module.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace qx::book_browse_ui {

namespace {

// Places in Kwoty (the procedure's column order).
enum : int {
    N23 = 0, N22 = 2, N12 = 4, N8 = 6, N7 = 8, N5 = 10, N5n = 12, N4 = 14, N3 = 16,
    N0 = 18, N0E = 19, N0ETF = 20, N0EWDT = 21, NZW = 22, NNP = 23, NSP = 24
};

bool stawkaZVatKK(int p)
{
    return p < 18;
}

// One column of layout 2: its caption and place.
struct KolumnaRejestruKK {
    QString Podpis;
    int Pozycja;
};

QList<KolumnaRejestruKK> kolumnyUkladu2KK(bool taxFree, int okres)
{
    auto para = [](const QString& s, int p) {
        return QList<KolumnaRejestruKK>{{QStringLiteral("Netto ") + s, p}, {QStringLiteral("VAT ") + s, p + 1}};
    };
    QList<KolumnaRejestruKK> k;
    if (!taxFree) {
        k << para(QStringLiteral("22"), N22) << para(QStringLiteral("12"), N12) << para(QStringLiteral("7"), N7)
          << para(QStringLiteral("5"), N5) << para(QStringLiteral("3"), N3);
        k << KolumnaRejestruKK{QStringLiteral("0"), N0} << KolumnaRejestruKK{QStringLiteral("0E"), N0E}
          << KolumnaRejestruKK{QStringLiteral("Tax Free"), N0ETF} << KolumnaRejestruKK{QStringLiteral("WDT"), N0EWDT}
          << KolumnaRejestruKK{QStringLiteral("ZW"), NZW};
        return k;
    }
    k << para(QStringLiteral("23"), N23) << para(QStringLiteral("22"), N22) << para(QStringLiteral("12"), N12)
      << para(QStringLiteral("8"), N8) << para(QStringLiteral("7"), N7);
    k << para(okres == 0 ? QStringLiteral("5") : okres == 1 ? QStringLiteral("5 i 6 RR") : QStringLiteral("6"), N5);
    if (okres == 2)
        k << para(QStringLiteral("5"), N5n);
    k << para(QStringLiteral("4"), N4) << para(QStringLiteral("3"), N3);
    k << KolumnaRejestruKK{QStringLiteral("0"), N0} << KolumnaRejestruKK{QStringLiteral("Tax Free"), N0ETF}
      << KolumnaRejestruKK{QStringLiteral("0E"), N0E} << KolumnaRejestruKK{QStringLiteral("WDT"), N0EWDT}
      << KolumnaRejestruKK{QStringLiteral("ZW"), NZW} << KolumnaRejestruKK{QStringLiteral("NP"), NNP}
      << KolumnaRejestruKK{QStringLiteral("PT"), NSP};
    return k;
}

void kwotyStawkiKK(QTreeWidgetItem* w, const TDaneWezla& d, int p)
{
    sumkk::UstawKwote(w, 1, sumkk::Kwota(d.Kwoty[size_t(p)]));
    if (stawkaZVatKK(p))
        sumkk::UstawKwote(w, 2, sumkk::Kwota(d.Kwoty[size_t(p + 1)]));
}

} // namespace

int TFZapisyKonfiguracjaSumKK::OkresStawekRejestru() const
{
    const QDate od = EDataOd->date();
    const QDate doDnia = EDataDo->date();
    const QDate maj(2008, 5, 1);
    const QDate czerwiec(2008, 6, 1);
    if (od < maj && doDnia < maj)
        return 0;
    if (od >= czerwiec && doDnia >= czerwiec)
        return 2;
    return 1;
}

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladRejestru()
{
    PrzygotujRejestr(false);
}

void TFZapisyKonfiguracjaSumKK::PrzygotujUkladRejestruTaxFree()
{
    PrzygotujRejestr(true);
}

void TFZapisyKonfiguracjaSumKK::PrzygotujRejestr(bool taxFree)
{
    RejestrTaxFree = taxFree;
    const int okres = OkresStawekRejestru();
    WyczyscDrzewoTagowane(FT);
    FT->setColumnCount(3);
    FT->setHeaderLabels({QStringLiteral("Pozycja"), QStringLiteral("Wartość sprz."), QStringLiteral("Podatek należny")});
    FT->setColumnWidth(0, 300);
    FT->setColumnWidth(1, 110);
    FT->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    FT->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    auto dodaj = [this](TFlyTreeNode* rodzic, const QString& tekst) {
        TFlyTreeNode* w = DodajWezelTagowany(FT, rodzic, tekst);
        UstawIndeksObrazkaStanu(w, 2);
        return w;
    };
    TFlyTreeNode* korzen = dodaj(nullptr, QStringLiteral("Sprzedaż i korekty"));
    TagKorzeniaRejestru = TagWezla(korzen);
    for (int s = 0; s < 2; ++s) {
        TSekcjaRejestru& sek = SekcjeRejestru[size_t(s)];
        sek = TSekcjaRejestru{};
        TFlyTreeNode* sekcja = dodaj(korzen, s == 0 ? QStringLiteral("SPRZEDAŻ") : QStringLiteral("KOREKTY"));
        sek.Tag = TagWezla(sekcja);
        TFlyTreeNode* opod = dodaj(sekcja, s == 0 ? QStringLiteral("OPODATKOWANA") : QStringLiteral("OPODATKOWANE"));
        sek.TagOpodatkowanej = TagWezla(opod);
        auto stawka = [&](TFlyTreeNode* grupa, QList<QPair<int, int>>& wiersze, const QString& tekst, int p) {
            TFlyTreeNode* w = dodaj(grupa, tekst);
            wiersze.append({TagWezla(w), p});
            return w;
        };
        auto podwiersz = [&](TFlyTreeNode* uchwyt) {
            sek.TagUchwytu = TagWezla(uchwyt);
            TFlyTreeNode* tf = dodaj(uchwyt, QStringLiteral("Tax Free"));
            sek.TagTaxFree = TagWezla(tf);
            sek.Opodatkowana.append({sek.TagTaxFree, N0ETF});
        };
        if (!taxFree) {
            stawka(opod, sek.Opodatkowana, QStringLiteral("22%"), N22);
            stawka(opod, sek.Opodatkowana, QStringLiteral("12%"), N12);
            stawka(opod, sek.Opodatkowana, QStringLiteral("7%"), N7);
            stawka(opod, sek.Opodatkowana, QStringLiteral("5%"), N5);
            stawka(opod, sek.Opodatkowana, QStringLiteral("3%"), N3);
            stawka(opod, sek.Opodatkowana, QStringLiteral("0%"), N0);
            podwiersz(stawka(opod, sek.Opodatkowana, QStringLiteral("0E"), N0E));
            stawka(opod, sek.Opodatkowana, QStringLiteral("0WDT"), N0EWDT);
        } else {
            const QString piec = s == 0 ? (okres == 0   ? QStringLiteral("5% RR")
                                           : okres == 1 ? QStringLiteral("5% RR i 6% RR")
                                                        : QStringLiteral("6%"))
                                        : (okres == 0   ? QStringLiteral("5%")
                                           : okres == 1 ? QStringLiteral("5% i 6%")
                                                        : QStringLiteral("6%"));
            stawka(opod, sek.Opodatkowana, QStringLiteral("23%"), N23);
            stawka(opod, sek.Opodatkowana, QStringLiteral("22%"), N22);
            stawka(opod, sek.Opodatkowana, QStringLiteral("12%"), N12);
            stawka(opod, sek.Opodatkowana, QStringLiteral("8%"), N8);
            stawka(opod, sek.Opodatkowana, QStringLiteral("7%"), N7);
            stawka(opod, sek.Opodatkowana, piec, N5);
            if (okres == 2)
                stawka(opod, sek.Opodatkowana, QStringLiteral("5%"), N5n);
            stawka(opod, sek.Opodatkowana, QStringLiteral("4%"), N4);
            stawka(opod, sek.Opodatkowana, QStringLiteral("3%"), N3);
            podwiersz(stawka(opod, sek.Opodatkowana, QStringLiteral("0%"), N0));
            stawka(opod, sek.Opodatkowana, QStringLiteral("0E"), N0E);
            stawka(opod, sek.Opodatkowana, QStringLiteral("0WDT"), N0EWDT);
        }
        TFlyTreeNode* nieopod =
            dodaj(sekcja, s == 0 ? QStringLiteral("NIEOPODATKOWANA") : QStringLiteral("NIEOPODATKOWANE"));
        sek.TagNieopodatkowanej = TagWezla(nieopod);
        stawka(nieopod, sek.Nieopodatkowana, QStringLiteral("ZW"), NZW);
        stawka(nieopod, sek.Nieopodatkowana, taxFree ? QStringLiteral("NP") : QStringLiteral("NW"), NNP);
        if (taxFree)
            stawka(nieopod, sek.Nieopodatkowana, QStringLiteral("PT"), NSP);
    }
    ustawMenu(FT, pmMenuRejestr);
    ustawMenu(FT1, pmMenuRejestr01);

    WyczyscDrzewoTagowane(FT1);
    const QList<KolumnaRejestruKK> kolumny = kolumnyUkladu2KK(taxFree, okres);
    QStringList podpisy{QStringLiteral("Opis")};
    for (const KolumnaRejestruKK& k : kolumny)
        podpisy << k.Podpis;
    sumkk::UstawKolumnyKwot(FT1, podpisy, 183);
    UstawIndeksObrazkaStanu(DodajWezelTagowany(FT1, nullptr, QStringLiteral("SPRZEDAŻ")), 2);
    UstawIndeksObrazkaStanu(DodajWezelTagowany(FT1, nullptr, QStringLiteral("KOREKTY")), 2);
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyRejestru(int idFirmy, const QDate& od, const QDate& doDnia)
{
    WyczyscDrzewo(FT, 4, nullptr);
    PobierzRejestr(QStringLiteral("exec RV_SumowanieRejestruSprzedazyKK ?, ?, ?, ?"), idFirmy, od, doDnia);
}

void TFZapisyKonfiguracjaSumKK::PobierzSumyRejestruTaxFree(int idFirmy, const QDate& od, const QDate& doDnia)
{
    PrzygotujUkladRejestruTaxFree();
    PobierzRejestr(QStringLiteral("exec RV_SumowanieRejestruSprzedazyKK_TaxFree ?, ?, ?, ?"), idFirmy, od, doDnia);
}

void TFZapisyKonfiguracjaSumKK::PobierzRejestr(const QString& polecenie, int idFirmy, const QDate& od,
                                               const QDate& doDnia)
{
    const int firma = JakieSumowac() == 1 ? -idFirmy : idFirmy;
    auto r = DataM->BrowseConnection.Physical().exec(polecenie,
                                                     qx::db::Params(QVariantList{firma, IdRejestru, od, doDnia}));
    const QStringList& kolumny = qx::book_browse::KolumnyRejestruSprzedazyKK(RejestrTaxFree);
    int rodzaj = 0;
    // The rows come as set 1, the kind of documents as the one row of set 2.
    for (; !r.eof(); r.next()) {
        if (r.value(QStringLiteral("Zbior")).toInt() == 2) {
            rodzaj = r.value(QStringLiteral("RODZAJ_DOKUMENTU")).toInt();
            continue;
        }
        auto d = sumkk::OdczytajWiersz(r, kolumny, int(kolumny.size()), QStringLiteral("ID"));
        d->Korekta = r.value(QStringLiteral("KOREKTA")).toInt();
        ListaWezlow.push_back(std::move(d));
    }
    WypelnijRejestr(rodzaj);
}

void TFZapisyKonfiguracjaSumKK::WypelnijRejestr(int rodzajDokumentu)
{
    SumyRejestru = TSumyRejestru{};
    TFlyTreeNode* korzen = WezelWgTagu(FT, TagKorzeniaRejestru);
    if (korzen && (rodzajDokumentu == 1 || rodzajDokumentu == 2)) {
        // One section only: it becomes the tree's first row and the rest goes.
        TFlyTreeNode* zostaje = WezelWgTagu(FT, SekcjeRejestru[size_t(rodzajDokumentu - 1)].Tag);
        korzen->removeChild(zostaje);
        FT->insertTopLevelItem(0, zostaje);
        ZwolnijDaneWezla(FT, korzen);
        delete FT->takeTopLevelItem(FT->indexOfTopLevelItem(korzen));
    }
    for (int s = 0; s < 2; ++s) {
        const bool wypelnij = s == 0 ? (rodzajDokumentu == 1 || rodzajDokumentu == 3)
                                     : (rodzajDokumentu == 2 || rodzajDokumentu == 3);
        if (wypelnij)
            WypelnijSekcjeRejestru(s);
    }
    SumyRejestru.NettoOgolem = SumyRejestru.Netto[0] + SumyRejestru.Netto[1];
    SumyRejestru.VatOgolem = SumyRejestru.Vat[0] + SumyRejestru.Vat[1];
    if (TFlyTreeNode* k = WezelWgTagu(FT, TagKorzeniaRejestru)) {
        sumkk::UstawKwote(k, 1, sumkk::Kwota(SumyRejestru.NettoOgolem));
        sumkk::UstawKwote(k, 2, sumkk::Kwota(SumyRejestru.VatOgolem));
    }
    WypelnijUklad2Rejestru();
    OdswiezAtrybuty(FT);
}

void TFZapisyKonfiguracjaSumKK::WypelnijSekcjeRejestru(int s)
{
    const TSekcjaRejestru& sek = SekcjeRejestru[size_t(s)];
    Currency netto;
    Currency vat;
    for (const auto& [tag, p] : sek.Opodatkowana)
        WypelnijWierszStawki(s, WezelWgTagu(FT, tag), p, netto, vat);
    if (TFlyTreeNode* g = WezelWgTagu(FT, sek.TagOpodatkowanej)) {
        sumkk::UstawKwote(g, 1, sumkk::Kwota(netto));
        sumkk::UstawKwote(g, 2, sumkk::Kwota(vat));
    }
    SumyRejestru.Netto[size_t(s)] += netto;
    SumyRejestru.Vat[size_t(s)] += vat;
    netto = Currency();
    vat = Currency();
    for (const auto& [tag, p] : sek.Nieopodatkowana)
        WypelnijWierszStawki(s, WezelWgTagu(FT, tag), p, netto, vat);
    if (TFlyTreeNode* g = WezelWgTagu(FT, sek.TagNieopodatkowanej))
        sumkk::UstawKwote(g, 1, sumkk::Kwota(netto));
    SumyRejestru.Netto[size_t(s)] += netto;
    SumyRejestru.Vat[size_t(s)] += vat;
    if (TFlyTreeNode* w = WezelWgTagu(FT, sek.Tag)) {
        sumkk::UstawKwote(w, 1, sumkk::Kwota(SumyRejestru.Netto[size_t(s)]));
        sumkk::UstawKwote(w, 2, sumkk::Kwota(SumyRejestru.Vat[size_t(s)]));
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijWierszStawki(int s, TFlyTreeNode* r, int p, Currency& netto, Currency& vat)
{
    if (!r)
        return;
    for (const auto& d : ListaWezlow) {
        if (d->Korekta != s || d->IdKlasyfikacji >= 0 || d->Kwoty[size_t(p)].raw() == 0)
            continue;
        TFlyTreeNode* w = DodajWezelTagowany(FT, r, d->Nazwa);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        UstawIndeksObrazkaStanu(w, 2);
        kwotyStawkiKK(w, *d, p);
        DodajKlasyfikacjeWlasne(
            FT, w, [s, p](const TDaneWezla& c) { return c.Korekta == s && c.Kwoty[size_t(p)].raw() != 0; },
            [p](QTreeWidgetItem* n, const TDaneWezla& c) { kwotyStawkiKK(n, c, p); });
    }
    for (const auto& d : ListaWezlow) {
        if (d->Korekta != s || d->IdKlasyfikacji != 0)
            continue;
        kwotyStawkiKK(r, *d, p);
        // The older register keeps its 0WDT out of the group's net.
        if (!(p == N0EWDT && !RejestrTaxFree))
            netto += d->Kwoty[size_t(p)];
        if (stawkaZVatKK(p))
            vat += d->Kwoty[size_t(p + 1)];
        break;
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijUklad2Rejestru()
{
    const QList<KolumnaRejestruKK> kolumny = kolumnyUkladu2KK(RejestrTaxFree, OkresStawekRejestru());
    auto komorki = [&kolumny](QTreeWidgetItem* w, const TDaneWezla& d) {
        for (int i = 0; i < kolumny.size(); ++i)
            sumkk::UstawKwote(w, i + 1, sumkk::Kwota(d.Kwoty[size_t(kolumny[i].Pozycja)]));
    };
    for (const auto& d : ListaWezlow) {
        if (d->IdKlasyfikacji > 0 || FT1->topLevelItemCount() < 2)
            continue;
        TFlyTreeNode* sekcja = TFlyTreeView::Node(FT1->topLevelItem(d->Korekta == 0 ? 0 : 1));
        TFlyTreeNode* w = d->IdKlasyfikacji == 0 ? sekcja : DodajWezelTagowany(FT1, sekcja, d->Nazwa);
        UstawIndeksObrazkaStanu(w, 2);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        komorki(w, *d);
        const int s = d->Korekta;
        DodajKlasyfikacjeWskazane(
            FT1, w, [s](const TDaneWezla& c) { return c.Korekta == s; }, komorki);
    }
    OdswiezAtrybuty(FT1);
}

bool TFZapisyKonfiguracjaSumKK::CzyPodwiersz(const QTreeWidgetItem* w) const
{
    const int t = TagWezla(w);
    for (const TSekcjaRejestru& s : SekcjeRejestru)
        if (s.TagTaxFree >= 0 && t == s.TagTaxFree && PoziomWezla(w) > 0)
            return true;
    return false;
}

void TFZapisyKonfiguracjaSumKK::TylkoStawki()
{
    RozwinDoPoziomu(FT, 2);
    if (Tryb != 1)
        return;
    for (const TSekcjaRejestru& s : SekcjeRejestru) {
        if (s.TagUchwytu < 0)
            continue;
        QTreeWidgetItem* u = WezelWgTagu(FT, s.TagUchwytu);
        if (!u || TagWezla(u) != s.TagUchwytu)
            continue;
        u->setExpanded(true);
        for (int i = 0; i < u->childCount(); ++i)
            UstawIndeksObrazkaStanu(u->child(i), CzyPodwiersz(u->child(i)) ? 2 : 1);
    }
}

void TFZapisyKonfiguracjaSumKK::WyczyscDrzewo(TFlyTreeView* drzewo, int poziom, QTreeWidgetItem* wezel)
{
    if (!wezel)
        wezel = drzewo->topLevelItemCount() > 0 ? drzewo->topLevelItem(0) : nullptr;
    if (!wezel)
        return;
    wezel->setText(1, QString());
    wezel->setText(2, QString());
    for (int i = wezel->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* c = wezel->child(i);
        c->setText(1, QString());
        c->setText(2, QString());
        if (PoziomWezla(c) < poziom || CzyPodwiersz(c)) {
            WyczyscDrzewo(drzewo, poziom, c);
        } else {
            ZwolnijDaneWezla(drzewo, c);
            delete wezel->takeChild(i);
        }
    }
}

// ---- print-out ----

void TFZapisyKonfiguracjaSumKK::DrukujRejestr()
{
    BezKategorii = CzyBezKategorii(1);
    TFWyniki& okno = sumkk::ZacznijWydruk(*this, QStringLiteral("Rejestr VAT: ") + NazwaRejestru);
    QTextEdit* m = okno.Memo;
    if (pcSumowania->currentIndex() == 0) {
        Drukuj(m, QString(50, u'='));
        Drukuj(m, QString());
        Drukuj(m,
               sumkk::DoSzerokosci(QStringLiteral("POZYCJA"), 50) + sumkk::DoPrawej(QStringLiteral("Wartość sprzed."), 15)
                   + sumkk::DoPrawej(QStringLiteral("Podatek należny"), 15),
               true);
        Drukuj(m, QString(80, u'='));
        for (QTreeWidgetItem* w : WierszeWydruku(FT)) {
            const int poziom = PoziomWezla(w);
            const QString linia = sumkk::DoSzerokosci(QString(4 * poziom, u' ') + w->text(0), 50, poziom == 0 ? u'_' : u'.')
                                  + sumkk::DoPrawej(w->text(1), 15) + sumkk::DoPrawej(w->text(2), 15);
            if (poziom <= 1 || (poziom <= 3 && !BezKategorii)) {
                Drukuj(m, QString());
                Drukuj(m, linia, true);
            } else {
                Drukuj(m, linia);
            }
        }
        okno.Pokaz();
        return;
    }
    // Table B for the older register; table C for the newer, with its rates
    // in layout 2's order.
    struct Kolumna {
        QString Naglowek1;
        int Pozycja1;
        QString Naglowek2;
        int Pozycja2; // -1: blank
    };
    QList<Kolumna> k;
    if (!RejestrTaxFree) {
        k = {{"N22", N22, "V22", N22 + 1}, {"N12", N12, "V12", N12 + 1}, {"N7", N7, "V7", N7 + 1},
             {"N5", N5, "V5", N5 + 1},     {"N3", N3, "V3", N3 + 1},     {"N0", N0, "WDT", N0EWDT},
             {"0E", N0E, "TaxFree", N0ETF}, {"ZW", NZW, "NP", NNP}};
    } else {
        k = {{"N23", N23, "V23", N23 + 1}, {"N22", N22, "V22", N22 + 1}, {"N12", N12, "V12", N12 + 1},
             {"N8", N8, "V8", N8 + 1},     {"N7", N7, "V7", N7 + 1},     {"N5", N5, "V5", N5 + 1}};
        if (OkresStawekRejestru() == 2)
            k.append({"N5n", N5n, "V5n", N5n + 1});
        k.append({{"N4", N4, "V4", N4 + 1},
                  {"N3", N3, "V3", N3 + 1},
                  {"N0", N0, "TaxFree", N0ETF},
                  {"0E", N0E, "WDT", N0EWDT},
                  {"ZW", NZW, "NP", NNP},
                  {"PT", NSP, QString(), -1}});
    }
    const int szer = RejestrTaxFree ? 50 + 12 * int(k.size()) : 150;
    const int rozmiar = m->font().pointSize();
    if (RejestrTaxFree)
        UstawRozmiarCzcionki(m, 7);
    const QString rama(szer, u'=');
    QString n1 = sumkk::DoSzerokosci(QStringLiteral("POZYCJA"), 50);
    QString n2(50, u' ');
    for (const Kolumna& c : k) {
        n1 += sumkk::DoPrawej(c.Naglowek1, 12);
        n2 += sumkk::DoPrawej(c.Naglowek2, 12);
    }
    Drukuj(m, rama);
    Drukuj(m, QString());
    Drukuj(m, n1, true);
    Drukuj(m, n2, true);
    Drukuj(m, rama);
    for (QTreeWidgetItem* w : WierszeWydruku(FT1)) {
        const int poziom = PoziomWezla(w);
        const TDaneWezla* d = DaneWezla(w);
        const int podkreslen = 49 - 4 * poziom;
        QString l1 = sumkk::DoSzerokosci(QString(4 * poziom, u' ') + w->text(0), 50);
        QString l2 = sumkk::DoSzerokosci(QString(4 * poziom, u' ') + u'|' + QString(std::max(0, podkreslen), u'_'), 50);
        for (const Kolumna& c : k) {
            l1 += sumkk::DoPrawej(d ? sumkk::Kwota(d->Kwoty[size_t(c.Pozycja1)]) : QString(), 12);
            l2 += sumkk::DoPrawej(d && c.Pozycja2 >= 0 ? sumkk::Kwota(d->Kwoty[size_t(c.Pozycja2)]) : QString(), 12);
        }
        Drukuj(m, QString());
        Drukuj(m, l1, poziom <= 1);
        Drukuj(m, l2, poziom <= 1, poziom == 0);
    }
    okno.OrientacjaWydruku = 1;
    okno.Pokaz();
    // The small print is this print-out's own.
    if (RejestrTaxFree && rozmiar > 0)
        UstawRozmiarCzcionki(m, rozmiar);
}

} // namespace qx::book_browse_ui
