// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/summation/summation_window.h"
#include "book_browse_ui/summing/summing_dialog.h"
#include "core/common/exact_sum.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "platform/db/connection.h"
#include "summation_lines.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace qx::book_browse_ui {

namespace {

TFlyTreeView* drzewoSumyKK(const char* nazwa, QWidget* rodzic)
{
    auto* t = new TFlyTreeView(rodzic);
    t->setObjectName(QString::fromLatin1(nazwa));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setUniformRowHeights(true);
    t->setStyleSheet(QStringLiteral("QTreeView { background: white; } QTreeView::item { height: 20px; }"));
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    WyczyscDrzewoTagowane(t);
    return t;
}

// "Zakres od :  " with two spaces after the colon.
QString zakresOd(const QDate& od, bool odPoczatkuRoku, const QDate& doDnia)
{
    const QString poczatek = odPoczatkuRoku ? QStringLiteral("01.01.") + od.toString(QStringLiteral("yyyy"))
                                            : od.toString(QStringLiteral("dd.MM.yyyy"));
    return QStringLiteral("Zakres od :  ") + poczatek + QStringLiteral(" do ") + doDnia.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TDaneWezla* DaneWezla(QTreeWidgetItem* wezel)
{
    TFlyTreeNode* n = TFlyTreeView::Node(wezel);
    auto* d = n ? dynamic_cast<TDaneWezlaNode*>(n->Data()) : nullptr;
    return d ? d->Dane() : nullptr;
}

TFZapisyKonfiguracjaSumKK::TFZapisyKonfiguracjaSumKK(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FZapisyKonfiguracjaSumKK"));
    Rozciagliwa = true;
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* uklad = new QVBoxLayout(Klient);

    pcSumowania = new QTabWidget(Klient);
    pcSumowania->setObjectName(QStringLiteral("pcSumowania"));
    tsSprzedaz = new QWidget(pcSumowania);
    tsSprzedaz->setObjectName(QStringLiteral("tsSprzedaz"));
    TabSheet2 = new QWidget(pcSumowania);
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    FT = drzewoSumyKK("FT", tsSprzedaz);
    FT1 = drzewoSumyKK("FT1", TabSheet2);
    FT->setHeaderLabels({QStringLiteral("Opis"), QStringLiteral("Sprzedaż"), QStringLiteral("Podatek należny")});
    (new QVBoxLayout(tsSprzedaz))->addWidget(FT);
    (new QVBoxLayout(TabSheet2))->addWidget(FT1);
    pcSumowania->addTab(tsSprzedaz, QStringLiteral("Układ &1"));
    pcSumowania->addTab(TabSheet2, QStringLiteral("Układ &2"));
    uklad->addWidget(pcSumowania, 1);

    auto* panel2 = new QWidget(Klient);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* dol = new QHBoxLayout(panel2);
    dol->setContentsMargins(0, 0, 0, 0);

    GVAT = UtworzWyborVAT(panel2, Qt::Vertical, BNalezny, BNaliczony);
    dol->addWidget(GVAT);

    GSumowanie = UtworzZakresSumowania(panel2, Qt::Vertical, EDataOd, EDataDo);
    dol->addWidget(GSumowanie);

    rgJakieSumowac = UtworzWyborSumowanychDokumentow(panel2, bgJakieSumowac);
    dol->addWidget(rgJakieSumowac);

    auto* przyciski = new QVBoxLayout;
    auto* rzad = new QHBoxLayout;
    TQXShortcutLabel* lSum = nullptr;
    TQXShortcutLabel* lDruk = nullptr;
    BSumowanie = DodajPrzyciskZeSkrotem(panel2, rzad, QStringLiteral("Sumuj"), QStringLiteral("Ctrl+S"),
                                        (Qt::CTRL | Qt::Key_S).toCombined(), lSum);
    BSumowanie->setObjectName(QStringLiteral("BSumowanie"));
    BDrukuj = DodajPrzyciskZeSkrotem(panel2, rzad, QStringLiteral("Drukuj"), QStringLiteral("Ctrl+D"),
                                     (Qt::CTRL | Qt::Key_D).toCombined(), lDruk);
    BDrukuj->setObjectName(QStringLiteral("BDrukuj"));
    przyciski->addLayout(rzad);
    cbUzyjKolorow = new QCheckBox(QStringLiteral("Użyj kolorów"), panel2);
    cbUzyjKolorow->setObjectName(QStringLiteral("cbUzyjKolorow"));
    przyciski->addWidget(cbUzyjKolorow);
    dol->addLayout(przyciski);
    dol->addStretch(1);
    panel2->setFixedHeight(std::max(70, panel2->sizeHint().height()));
    uklad->addWidget(panel2);

    NarastKsiega = new QAction(this);
    NarastRyczalt = new QAction(this);
    NarastNajem = new QAction(this);
    for (QAction* a : {NarastKsiega, NarastRyczalt, NarastNajem}) {
        a->setData(1);
        connect(a, &QAction::triggered, this, [this, a] { ZmianaZakresu(a); });
    }

    pmMenuRejestr = menu(QStringLiteral("pmMenuRejestr"),
                         {{QStringLiteral("Pokaż wszystko"), -1},
                          {QStringLiteral("Kategorie bez klasyfikacji"), 4},
                          {QStringLiteral("Tylko stawki"), 2},
                          {QStringLiteral("Ukryj wszystko"), -2}},
                         FT);
    pmMenuRejestr01 = menu(QStringLiteral("pmMenuRejestr01"),
                           {{QStringLiteral("Pokaż wszystko"), -1},
                            {QStringLiteral("Tylko kategorie"), 1},
                            {QStringLiteral("Ukryj wszystko"), -2}},
                           FT1);
    pmMenuKsiega = menu(QStringLiteral("pmMenuKsiega"),
                        {{QStringLiteral("Pokaż wszystko"), -1},
                         {QStringLiteral("Kolumny i kategorie"), 1},
                         {QStringLiteral("Tylko kolumny księgi"), 0},
                         {QStringLiteral("Ukryj wszystko"), -2}},
                        FT);
    pmMenuKsiega01 = menu(QStringLiteral("pmMenuKsiega01"),
                          {{QStringLiteral("Pokaż wszystko"), -1},
                           {QStringLiteral("Kategorie bez klasyfikacji"), 1},
                           {QStringLiteral("Ukryj wszystko"), -2}},
                          FT1);
    pmMenuRyczalt = menu(QStringLiteral("pmMenuRyczalt"),
                         {{QStringLiteral("Pokaż wszystko"), -1},
                          {QStringLiteral("Stawki i kategorie"), 1},
                          {QStringLiteral("Bez kategorii"), 0},
                          {QStringLiteral("Ukryj wszystko"), -2}},
                         FT);
    pmMenuRyczalt01 = menu(QStringLiteral("pmMenuRyczalt01"),
                           {{QStringLiteral("Pokaż wszystko"), -1},
                            {QStringLiteral("Bez klasyfikacji"), 1},
                            {QStringLiteral("Ukryj wszystko"), -2}},
                           FT1);
    pmMenuNajem = menu(QStringLiteral("pmMenuNajem"),
                       {{QStringLiteral("Pokaż wszystko"), -1},
                        {QStringLiteral("Przychód,rozchód i kategorie"), 1},
                        {QStringLiteral("Bez kategorii"), 0}},
                       FT);
    pmMenuNajem01 = menu(QStringLiteral("pmMenuNajem01"),
                         {{QStringLiteral("Pokaż wszystko"), -1},
                          {QStringLiteral("Bez klasyfikacji"), 1},
                          {QStringLiteral("Ukryj wszystko"), -2}},
                         FT1);
    pmMenuVatNalezny = menu(QStringLiteral("pmMenuVatNalezny"),
                            {{QStringLiteral("Pokaż wszystko"), -1},
                             {QStringLiteral("Kategorie bez klasyfikacji"), 1},
                             {QStringLiteral("Bez kategorii"), 0},
                             {QStringLiteral("Ukryj wszystko"), -2}},
                            FT);
    pmMenuVatNaliczony = menu(QStringLiteral("pmMenuVatNaliczony"),
                              {{QStringLiteral("Pokaż wszystko"), -1},
                               {QStringLiteral("Kategorie bez klasyfikacji"), 4},
                               {QStringLiteral("Bez kategorii"), 3},
                               {QStringLiteral("Ukryj wszystko"), -2}},
                              FT);
    pmMenuKsiega01->addSeparator();
    pmMenuKsiega01->addAction(NarastKsiega);
    pmMenuRyczalt01->addSeparator();
    pmMenuRyczalt01->addAction(NarastRyczalt);
    pmMenuNajem01->addSeparator();
    pmMenuNajem01->addAction(NarastNajem);

    connect(FT, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (menuFT_)
            menuFT_->popup(FT->viewport()->mapToGlobal(p));
    });
    connect(FT1, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (menuFT1_)
            menuFT1_->popup(FT1->viewport()->mapToGlobal(p));
    });
    connect(BSumowanie, &QPushButton::clicked, this, [this] { BSumowanieClick(); });
    connect(BDrukuj, &QPushButton::clicked, this, [this] { BDrukujClick(); });
    connect(cbUzyjKolorow, &QCheckBox::toggled, this, [this] { cbUzyjKolorowClick(); });
    connect(BNalezny, &QRadioButton::clicked, this, [this] { BNaleznyClick(); });
    connect(BNaliczony, &QRadioButton::clicked, this, [this] { BNaliczonyClick(); });
    resize(900, 600);
}

TFZapisyKonfiguracjaSumKK::~TFZapisyKonfiguracjaSumKK()
{
    ZwolnijRekordy();
}

QMenu* TFZapisyKonfiguracjaSumKK::menu(const QString& nazwa, const QList<std::pair<QString, int>>& pozycje,
                                       TFlyTreeView* drzewo)
{
    auto* m = new QMenu(this);
    m->setObjectName(nazwa);
    for (const auto& p : pozycje) {
        const int poziom = p.second;
        QAction* a = m->addAction(p.first);
        if (p.first == QStringLiteral("Tylko stawki"))
            connect(a, &QAction::triggered, this, [this] { TylkoStawki(); });
        else
            connect(a, &QAction::triggered, this, [drzewo, poziom] { RozwinDoPoziomu(drzewo, poziom); });
    }
    return m;
}

void TFZapisyKonfiguracjaSumKK::ustawMenu(TFlyTreeView* drzewo, QMenu* m)
{
    (drzewo == FT ? menuFT_ : menuFT1_) = m;
}

int TFZapisyKonfiguracjaSumKK::JakieSumowac() const
{
    return bgJakieSumowac->checkedId();
}

int TFZapisyKonfiguracjaSumKK::ShowMe(const QString& caption, int idRejestru, int tryb)
{
    Tryb = tryb;
    setWindowTitle(caption);
    IdRejestru = idRejestru;
    if (IdRejestru != 0)
        WczytajRejestr();
    return exec();
}

void TFZapisyKonfiguracjaSumKK::WczytajRejestr()
{
    auto r = DataM->BrowseConnection.Physical().exec(
        QStringLiteral("select wariant_vat7, nazwa, rodzaj_dokumentu from RV_REJESTR_VAT where ID = ?"),
        qx::db::Params(QVariantList{IdRejestru}));
    if (!r.eof()) {
        WariantRejestru = r.value(0).toInt();
        NazwaRejestru = r.value(1).toString();
        RodzajDokumentuRejestru = r.value(2).toInt();
    } else {
        WariantRejestru = 0;
        NazwaRejestru.clear();
        RodzajDokumentuRejestru = 0;
    }
    if (WariantRejestru == 1)
        Tryb = 1;
    else if (WariantRejestru == 4 || WariantRejestru == 5)
        Tryb = BNalezny->isChecked() ? 4 : 5;
    else
        Tryb = 5;
}

void TFZapisyKonfiguracjaSumKK::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFZapisyKonfiguracjaSumKK::closeEvent(QCloseEvent* e)
{
    ZwolnijRekordy();
    TFFormatka::closeEvent(e);
}

void TFZapisyKonfiguracjaSumKK::FormShow()
{
    EDataOd->setFocus();
    UstawZakresRoboczy(EDataOd, EDataDo, IdRejestru);
    GVAT->setVisible(WariantRejestru == 4 || WariantRejestru == 5);
    for (QAction* a : {NarastKsiega, NarastRyczalt, NarastNajem})
        UstawNarastanie(a, 1);
    BSumowanieClick();
}

void TFZapisyKonfiguracjaSumKK::UstawNarastanie(QAction* pozycja, int tag)
{
    pozycja->setData(tag);
    pozycja->setText(zakresOd(EDataOd->date(), tag == 1, EDataDo->date()));
}

void TFZapisyKonfiguracjaSumKK::BSumowanieClick()
{
    TWaitCursor klepsydra;
    const QDate od = EDataOd->date();
    const QDate doDnia = EDataDo->date();
    if (od > doDnia) {
        PokazKomunikat(QStringLiteral("Data początkowa musi poprzedzać datę końcową"), QStringLiteral("Błąd"),
                       MB_ICONERROR | MB_OKCANCEL);
        EDataOd->setFocus();
        return;
    }
    // The activity check comes before the previous sum goes, so that a
    // refusal leaves the trees as they were.
    if (Tryb == 0 || Tryb == 2 || Tryb == 3) {
        const int zmiana = ZmianaDzialalnosci(AktualnaFirma.Id, od.year(), doDnia.year());
        if (zmiana == 1) {
            PokazKomunikat(QStringLiteral("W podanym okresie nastąpiła zmiana charakteru działalności. Nie można "
                                          "dokonać sumowania w takim przedziale dat"),
                           QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
            return;
        }
        if (zmiana == -1) {
            PokazKomunikat(QStringLiteral("Brak jest dokładnych danych odnośnie charakteru działalności w podanym "
                                          "okresie. Przed dokonaniem sumowania należy uzupełnić dane w formatce firmy."),
                           QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
            return;
        }
    }
    ZwolnijRekordy();
    // A new sum shows the period amounts in layout 2: the switches say so.
    for (QAction* a : {NarastKsiega, NarastRyczalt, NarastNajem})
        UstawNarastanie(a, 1);
    pcSumowania->setTabVisible(1, Tryb != 4 && Tryb != 5);
    try {
        switch (Tryb) {
        case 0:
            PrzygotujUkladKsiegi(od, doDnia);
            PobierzSumyKsiegi(AktualnaFirma.Id, od, doDnia);
            break;
        case 1:
            if (od < QDate(2005, 9, 1)) {
                PrzygotujUkladRejestru();
                PobierzSumyRejestru(AktualnaFirma.Id, od, doDnia);
            } else {
                PrzygotujUkladRejestruTaxFree();
                PobierzSumyRejestruTaxFree(AktualnaFirma.Id, od, doDnia);
            }
            break;
        case 2:
            WczytajStawkiRyczaltu(od.year());
            PrzygotujUkladRyczaltu(od, doDnia);
            PobierzSumyRyczaltu(AktualnaFirma.Id, od, doDnia);
            break;
        case 3:
            PrzygotujUkladNajmu(od, doDnia);
            PobierzSumyNajmu(AktualnaFirma.Id, od, doDnia);
            break;
        case 4:
            PrzygotujUkladVatNaleznego();
            PobierzSumyVatNaleznego(AktualnaFirma.Id, od, doDnia);
            break;
        case 5:
            PrzygotujUkladVatNaliczonego();
            PobierzSumyVatNaliczonego(AktualnaFirma.Id, od, doDnia);
            break;
        default:
            PokazNiedostepnaFunkcje();
            break;
        }
    } catch (const std::overflow_error&) {
        // The sums' columns added up past what an amount holds.
        PokazKomunikat(TekstSumyPozaZakresem(), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    } catch (const std::exception& e) {
        PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    }
}

void TFZapisyKonfiguracjaSumKK::BDrukujClick()
{
    switch (Tryb) {
    case 0:
        DrukujKsiege();
        break;
    case 1:
        DrukujRejestr();
        break;
    case 2:
        DrukujRyczalt();
        break;
    case 3:
        DrukujNajem();
        break;
    case 4:
    case 5:
        DrukujVat();
        break;
    default:
        PokazNiedostepnaFunkcje();
        break;
    }
    Wyniki().OrientacjaWydruku = 0;
}

void TFZapisyKonfiguracjaSumKK::ZmianaZakresu(QAction* pozycja)
{
    const int tag = pozycja->data().toInt();
    if (Tryb == 0 && pozycja == NarastKsiega)
        WypelnijUklad2Ksiegi(tag);
    else if (Tryb == 2 && pozycja == NarastRyczalt)
        WypelnijUklad2Ryczaltu(tag);
    else if (Tryb == 3 && pozycja == NarastNajem)
        WypelnijUklad2Najmu(tag);
    const QDate od = EDataOd->date();
    const QDate doDnia = EDataDo->date();
    const int nowy = tag == 1 ? 0 : 1;
    UstawNarastanie(pozycja, nowy);
    if (QTreeWidgetItem* h = FT1->headerItem())
        h->setText(0, QStringLiteral("Opis. Kwoty za okres od ")
                          + zakresOd(od, nowy == 0, doDnia).mid(QStringLiteral("Zakres od :  ").size()));
}

void TFZapisyKonfiguracjaSumKK::BNaleznyClick()
{
    Tryb = 4;
    BSumowanieClick();
}

void TFZapisyKonfiguracjaSumKK::BNaliczonyClick()
{
    Tryb = 5;
    BSumowanieClick();
}

void TFZapisyKonfiguracjaSumKK::cbUzyjKolorowClick()
{
    OdswiezAtrybuty(FT);
    OdswiezAtrybuty(FT1);
}

void TFZapisyKonfiguracjaSumKK::OdswiezAtrybuty(TFlyTreeView* drzewo) const
{
    const bool kolory = cbUzyjKolorow->isChecked();
    // Layout 2 and the book, lump sum and rental: the top rows bold; VAT
    // due two levels, VAT input three; the sales register four, its third
    // level underlined too.
    const int grube = drzewo == FT1 ? 1 : Tryb == 1 ? 4 : Tryb == 4 ? 2 : Tryb == 5 ? 3 : 1;
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
        QTreeWidgetItem* w = *it;
        const int poziom = PoziomWezla(w);
        QFont f = drzewo->font();
        f.setBold(poziom < grube);
        f.setUnderline(drzewo == FT && Tryb == 1 && poziom == 2);
        for (int k = 0; k < drzewo->columnCount(); ++k) {
            w->setFont(k, f);
            if (kolory)
                w->setBackground(k, QColor(100, std::min(255, 100 + 30 * poziom), 254));
            else
                w->setData(k, Qt::BackgroundRole, QVariant());
        }
    }
}

void TFZapisyKonfiguracjaSumKK::RozwinDoPoziomu(TFlyTreeView* drzewo, int poziom)
{
    UstawRozwiniecieDoPoziomu(drzewo, poziom);
}

bool TFZapisyKonfiguracjaSumKK::CzyBezKategorii(int wariant) const
{
    // The book's categories are at level 1, the sales register's at 4
    // (beside its two Tax Free rows).
    const int poziom = wariant == 2 ? 1 : wariant == 1 ? 4 : -1;
    if (poziom < 0)
        return false;
    for (QTreeWidgetItem* w : WyswietloneWiersze(FT)) {
        if (PoziomWezla(w) == poziom && IndeksObrazkaStanu(w) == 2 && !(wariant == 1 && CzyPodwiersz(w)))
            return false;
    }
    return true;
}

void TFZapisyKonfiguracjaSumKK::DrukujNaglowek(QTextEdit* edit) const
{
    TStylCzcionki gruba;
    gruba.Pogrubiona = true;
    DodajLinieRichEdit(edit, AktualnaFirma.NazwaPelna, Qt::black, gruba, 0, TNumeracja::Brak, Qt::AlignLeft);
    const bool odPoczatkuRoku = pcSumowania->currentIndex() == 1 && Tryb == 0 && NarastKsiega->data().toInt() == 0;
    DodajLinieRichEdit(edit, zakresOd(EDataOd->date(), odPoczatkuRoku, EDataDo->date()),
                       QApplication::palette().color(QPalette::WindowText), TStylCzcionki{}, 0, TNumeracja::Brak,
                       Qt::AlignLeft);
}

void TFZapisyKonfiguracjaSumKK::Drukuj(QTextEdit* edit, const QString& tekst, bool pogrubiona, bool podkreslona) const
{
    TStylCzcionki styl;
    styl.Pogrubiona = pogrubiona;
    styl.Podkreslona = podkreslona;
    DodajLinieRichEdit(edit, tekst, QApplication::palette().color(QPalette::WindowText), styl, 0, TNumeracja::Brak,
                       Qt::AlignLeft);
}

QList<QTreeWidgetItem*> TFZapisyKonfiguracjaSumKK::WierszeWydruku(const TFlyTreeView* drzewo)
{
    QList<QTreeWidgetItem*> w = WyswietloneWiersze(drzewo);
    w.erase(std::remove_if(w.begin(), w.end(), [](QTreeWidgetItem* i) { return IndeksObrazkaStanu(i) == 1; }),
            w.end());
    return w;
}

void TFZapisyKonfiguracjaSumKK::ZwolnijDaneWezla(TFlyTreeView* drzewo, QTreeWidgetItem* wezel)
{
    if (!wezel)
        return;
    for (int i = 0; i < wezel->childCount(); ++i)
        ZwolnijDaneWezla(drzewo, wezel->child(i));
    if (TFlyTreeNode* n = TFlyTreeView::Node(wezel))
        n->SetData(nullptr);
}

void TFZapisyKonfiguracjaSumKK::ZwolnijRekordy()
{
    for (TFlyTreeView* t : {FT, FT1}) {
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            ZwolnijDaneWezla(t, t->topLevelItem(i));
    }
    WierszSumy = nullptr;
    ListaWezlow.clear();
}

void TFZapisyKonfiguracjaSumKK::DodajKlasyfikacjeWlasne(TFlyTreeView* drzewo, TFlyTreeNode* wezel,
                                                        const FiltrKlasyfikacji& pokaz, const KomorkiWezla& komorki,
                                                        bool tagowane)
{
    const TDaneWezla* dn = DaneWezla(wezel);
    if (!dn)
        return;
    const int k = dn->IdKlasyfikacji;
    for (const auto& c : ListaWezlow) {
        if (c->IdKlasyfikacji <= 0 || !sumkk::PodWezlem(*c, k) || !pokaz(*c))
            continue;
        auto wlasny = std::make_unique<TDaneWezla>();
        wlasny->IdKlasyfikacji = c->IdKlasyfikacji;
        wlasny->Nazwa = c->Nazwa;
        TFlyTreeNode* w = tagowane ? DodajWezelTagowany(drzewo, wezel, c->Nazwa) : drzewo->AddChild(wezel, c->Nazwa);
        if (!tagowane)
            UstawTagWezla(w, -1);
        w->SetData(std::make_unique<TDaneWezlaNode>(std::move(wlasny)));
        UstawIndeksObrazkaStanu(w, 2);
        komorki(w, *c);
        DodajKlasyfikacjeWlasne(drzewo, w, pokaz, komorki, tagowane);
    }
}

void TFZapisyKonfiguracjaSumKK::DodajKlasyfikacjeWskazane(TFlyTreeView* drzewo, TFlyTreeNode* wezel,
                                                          const FiltrKlasyfikacji& pokaz, const KomorkiWezla& komorki)
{
    const TDaneWezla* dn = DaneWezla(wezel);
    if (!dn)
        return;
    const int k = dn->IdKlasyfikacji;
    for (const auto& c : ListaWezlow) {
        if (c->IdKlasyfikacji <= 0 || !sumkk::PodWezlem(*c, k) || !pokaz(*c))
            continue;
        TFlyTreeNode* w = DodajWezelTagowany(drzewo, wezel, c->Nazwa);
        w->SetData(std::make_unique<TDaneWezlaNode>(c.get()));
        UstawIndeksObrazkaStanu(w, 2);
        komorki(w, *c);
        DodajKlasyfikacjeWskazane(drzewo, w, pokaz, komorki);
    }
}

void TFZapisyKonfiguracjaSumKK::WypelnijCalosc(const KomorkiWezla& komorki)
{
    TFlyTreeNode* calosc = FT1->topLevelItemCount() > 0 ? TFlyTreeView::Node(FT1->topLevelItem(0)) : nullptr;
    if (!calosc)
        return;
    qDeleteAll(calosc->takeChildren());
    const auto wszystkie = [](const TDaneWezla&) { return true; };
    for (const auto& d : ListaWezlow) {
        if (d->IdKlasyfikacji > 0)
            continue;
        TFlyTreeNode* w = d->IdKlasyfikacji == 0 ? calosc : DodajWezelTagowany(FT1, calosc, d->Nazwa);
        w->SetData(std::make_unique<TDaneWezlaNode>(d.get()));
        UstawIndeksObrazkaStanu(w, 2);
        komorki(w, *d);
        if (w != calosc)
            DodajKlasyfikacjeWskazane(FT1, w, wszystkie, komorki);
    }
    OdswiezAtrybuty(FT1);
}

int PokazSumowanieKK(QWidget* owner, const QString& caption, int idRejestru, int tryb)
{
    TFZapisyKonfiguracjaSumKK okno(owner);
    return okno.ShowMe(caption, idRejestru, tryb);
}

} // namespace qx::book_browse_ui
