// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/summing/summing_window.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "shell/context/working_period.h"
#include "vat/summing/summing_period.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>
#include <QTextList>
#include <QVBoxLayout>

namespace qx::vat_ui {

namespace {

const QString FormatKwotSumowania = QStringLiteral("# ### ##0.00");

QRadioButton* Radio(const QString& tekst, QGroupBox* grupa, QBoxLayout* uklad)
{
    auto* r = new QRadioButton(tekst, grupa);
    uklad->addWidget(r);
    return r;
}

// The rows of a set as a dataset the tree helpers read.
void WypelnijZbiorem(TFlyTreeView* drzewo, const vat::ZbiorRaportu& zbior, bool kategorie, TFlyTreeNode* rodzic,
                     const QStringList& kolumny)
{
    TDataSet dane;
    dane.Attach(vat::WynikZbioru(zbior, kategorie));
    OpisWierszyDrzewa opis;
    opis.PoleId = QStringLiteral("ID");
    opis.PoleRodzica = kategorie ? QStringLiteral("ID_Korzenia") : QStringLiteral("ParentID");
    opis.PoleTekstu = kategorie ? QStringLiteral("Nazwa") : QStringLiteral("Stawka");
    opis.FormatLiczb = FormatKwotSumowania;
    opis.PoleRodzaju = QStringLiteral("JakDrukowac");
    for (const QString& k : kolumny)
        opis.Kolumny.append({k, std::nullopt});
    WypelnijDrzewoZDanych(drzewo, dane, rodzic, &opis);
}

} // namespace

TFSumowanieZapisow::TFSumowanieZapisow(QWidget* owner) : TFFormatka(owner)
{
    Rozciagliwa = true;
    resize(760, 600);
    BOK->hide();
    QXLZapisz->hide();

    auto* uklad = new QVBoxLayout(Klient);
    auto* gora = new QHBoxLayout;
    uklad->addLayout(gora);

    GVAT = new QGroupBox(QStringLiteral(" Sumowanie dla "), Klient);
    auto* v = new QVBoxLayout(GVAT);
    BNalezny = Radio(QStringLiteral("VAT należny"), GVAT, v);
    BNaliczony = Radio(QStringLiteral("VAT naliczony"), GVAT, v);
    BNalezny->setChecked(true);
    gora->addWidget(GVAT);

    GSumowanie = new QGroupBox(QStringLiteral("Sumowanie"), Klient);
    auto* s = new QHBoxLayout(GSumowanie);
    s->addWidget(new QLabel(QStringLiteral("Od"), GSumowanie));
    EDataOd = new QDateEdit(GSumowanie);
    EDataOd->setCalendarPopup(true);
    EDataOd->setDisplayFormat(FormatPolaDaty);
    s->addWidget(EDataOd);
    s->addWidget(new QLabel(QStringLiteral("Do"), GSumowanie));
    EDataDo = new QDateEdit(GSumowanie);
    EDataDo->setCalendarPopup(true);
    EDataDo->setDisplayFormat(FormatPolaDaty);
    s->addWidget(EDataDo);
    gora->addWidget(GSumowanie);

    rgJakieSumowac = new QGroupBox(QStringLiteral("Sumuj dokumenty"), Klient);
    auto* j = new QVBoxLayout(rgJakieSumowac);
    rbZaksiegowane = Radio(QStringLiteral("zaksięgowane"), rgJakieSumowac, j);
    rbWBuforze = Radio(QStringLiteral("niezaksięgowane (w buforze)"), rgJakieSumowac, j);
    rbZaksiegowane->setChecked(true);
    gora->addWidget(rgJakieSumowac);

    rgUklad = new QGroupBox(QStringLiteral("Układ"), Klient);
    auto* u = new QVBoxLayout(rgUklad);
    rbPoziomy = Radio(QStringLiteral("Układ poziomy"), rgUklad, u);
    rbPionowy = Radio(QStringLiteral("Układ pionowy"), rgUklad, u);
    rbPionowy->setChecked(true);
    gora->addWidget(rgUklad);

    // The indent and the print button share a column: the row fits a
    // 1024-px screen with all four groups shown.
    auto* wciecie = new QVBoxLayout;
    wciecie->addWidget(new QLabel(QStringLiteral("Regulacja wcięcia"), Klient));
    IndentDrzewa = new QSlider(Qt::Horizontal, Klient);
    IndentDrzewa->setRange(0, 100);
    IndentDrzewa->setTickInterval(10);
    IndentDrzewa->setTickPosition(QSlider::TicksBelow);
    wciecie->addWidget(IndentDrzewa);
    BSumowanie = new TQXButton(QStringLiteral("Sumuj"), Klient);
    BSumowanie->hide();
    BDrukuj = new TQXButton(QStringLiteral("Podgląd wydruku"), Klient);
    BDrukuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    wciecie->addWidget(BDrukuj);
    gora->addLayout(wciecie);

    FT = new TFlyTreeView(Klient);
    FT->setObjectName(QStringLiteral("FT"));
    FT->setIndentation(11);
    FT->setSelectionBehavior(QAbstractItemView::SelectRows);
    FT->setContextMenuPolicy(Qt::CustomContextMenu);
    FT->header()->setStretchLastSection(false);
    uklad->addWidget(FT, 3);
    reLegenda = new QTextEdit(Klient);
    reLegenda->setReadOnly(true);
    uklad->addWidget(reLegenda, 1);

    pmMenuRejestr = new QMenu(this);
    const char* const pozycje[] = {"Pokaż wszystko", "Kategorie bez klasyfikacji", "Tylko stawki VAT",
                                   "Ukryj wszystko"};
    for (int tag = 0; tag < 4; ++tag) {
        QAction* a = pmMenuRejestr->addAction(QString::fromUtf8(pozycje[tag]));
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, tag] { PokazPoziom(tag); });
        PozycjeMenu << a;
    }
    connect(FT, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmMenuRejestr->popup(FT->viewport()->mapToGlobal(p)); });

    auto przelicz = [this] { WykonajZKomunikatem([this] { PrzeliczSumowanie(); }); };
    connect(BNalezny, &QRadioButton::clicked, this, przelicz);
    connect(BNaliczony, &QRadioButton::clicked, this, przelicz);
    connect(rbPoziomy, &QRadioButton::clicked, this, przelicz);
    connect(rbPionowy, &QRadioButton::clicked, this, przelicz);
    connect(rbZaksiegowane, &QRadioButton::clicked, this, przelicz);
    connect(rbWBuforze, &QRadioButton::clicked, this, przelicz);
    connect(EDataOd, &QDateEdit::dateChanged, this, przelicz);
    connect(EDataDo, &QDateEdit::dateChanged, this, przelicz);
    connect(BSumowanie, &QPushButton::clicked, this, przelicz);
    connect(IndentDrzewa, &QSlider::valueChanged, this, [this](int w) { IndentDrzewaChange(w); });
    connect(BDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });

    IdRejestru = TListaParametrow::Pobierz(QStringLiteral("IDRejestruVAT")).toInt();
    WczytajRejestr();
    // Known before the first show, so the window opens as wide as it stays.
    GVAT->setVisible(WariantVat7 == 4 || WariantVat7 == 5);
    LabelName->setText(QStringLiteral("Sumowanie rejestru VAT"));
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    LName->setText(NazwaRejestru);
    LName->adjustSize();
}

void TFSumowanieZapisow::WczytajRejestr()
{
    WariantVat7 = 0;
    NazwaRejestru.clear();
    if (DataM) {
        auto r = DataM->BrowseConnection.Physical().exec(
            QStringLiteral("SELECT WARIANT_VAT7, NAZWA, RODZAJ_DOKUMENTU FROM RV_REJESTR_VAT WHERE ID = ?"),
            qx::db::Params({qAbs(IdRejestru)}));
        if (!r.eof()) {
            WariantVat7 = r.value(0).toInt();
            NazwaRejestru = r.value(1).toString();
        }
    }
    Tryb = vat::TrybSumowania(WariantVat7, BNaliczony->isChecked());
}

bool TFSumowanieZapisow::Poziomy() const
{
    return rbPoziomy->isChecked();
}

bool TFSumowanieZapisow::WBuforze() const
{
    return rbWBuforze->isChecked();
}

void TFSumowanieZapisow::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    if (!pokazany_) {
        pokazany_ = true;
        WykonajZKomunikatem([this] { FormShow(); });
    }
}

void TFSumowanieZapisow::FormShow()
{
    EDataOd->setFocus();
    const QDate miesiac = OkresRoboczy.Data.isValid() ? OkresRoboczy.Data : QDate::currentDate();
    const vat::OkresSumowania okres = vat::OkresSumowaniaRejestru(miesiac, AktualnaFirma.KwartalnyVAT != 0,
                                                        AktualnaFirma.VATDrukujMiesiecznie != 0, IdRejestru);
    wTrakcie_ = true;
    EDataOd->setDate(okres.Od);
    EDataDo->setDate(okres.Do);
    wTrakcie_ = false;
    GVAT->setVisible(WariantVat7 == 4 || WariantVat7 == 5);
    Tytul = vat::TytulSumowania(AktualnaFirma.NazwaPelna, NazwaRejestru, okres);
    setWindowTitle(Tytul);
    PrzeliczSumowanie();
}

void TFSumowanieZapisow::PrzeliczSumowanie()
{
    if (wTrakcie_)
        return;
    TWaitCursor klepsydra;
    if (!GVAT->isHidden())
        Tryb = BNaliczony->isChecked() ? vat::TrybNaliczony : vat::TrybNalezny;
    FT->clear();
    vat::ArgumentyRaportu a;
    a.IdRejestru = WBuforze() ? -qAbs(IdRejestru) : IdRejestru;
    if (Tryb == vat::TrybNalezny)
        a.Tryb = 1;
    a.Od = EDataOd->date();
    a.Do = EDataDo->date();
    a.Rodzaj = vat::RaportSumowanie;
    a.IdUzytkownika = AktualnyUzytkownik.Id;
    if (!DataM)
        throw qx::EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    raport_ = vat::SumujRejestr(DataM->BrowseConnection.Physical(), a);
    // The procedure decides the mode of a register it finds.
    if (GVAT->isHidden())
        Tryb = raport_.Tryb;
    wypelnijDrzewo();
    PozycjeMenu[2]->setEnabled(!Poziomy());
    UstawPoziomDrzewa();
    UkryjKolumnyZerowe(FT, FormatKwotSumowania);
    for (int k = 0; k < FT->columnCount(); ++k)
        FT->resizeColumnToContents(k);
    IndentDrzewa->blockSignals(true);
    IndentDrzewa->setValue(FT->indentation());
    IndentDrzewa->blockSignals(false);
}

void TFSumowanieZapisow::wypelnijDrzewo()
{
    const vat::UkladDrzewaSumowania u = vat::UkladSumowania(Tryb, Poziomy());
    QList<PodpisKolumny> podpisy{{QStringLiteral("Opis"), KolumnaTekst}};
    for (const QString& p : u.Podpisy)
        podpisy.append({p, KolumnaKwota});
    UtworzKolumnyDrzewa(FT, podpisy);
    pokazLegende();
    FT->BeginUpdate();
    WypelnijZbiorem(FT, raport_.Zbiory[std::size_t(u.Zbior)], false, nullptr, u.KolumnyStawek);
    for (const vat::KotwicaKategorii& k : u.Kotwice) {
        auto* wezel = TFlyTreeView::Node(ZnajdzWezelWgId(FT, k.Klucz));
        if (!wezel)
            continue;
        WypelnijZbiorem(FT, raport_.Zbiory[std::size_t(k.Zbior)], true, wezel, k.Kolumny);
    }
    UkryjWezlyZFlaga(FT);
    UstawWygladWierszy();
    FT->EndUpdate();
}

void TFSumowanieZapisow::UstawWygladWierszy()
{
    const QColor tlo(228, 229, 229);
    for (QTreeWidgetItemIterator it(FT); *it; ++it) {
        QTreeWidgetItem* w = *it;
        const int poziom = PoziomWezla(w);
        QFont f = FT->font();
        QColor kolor = Qt::gray;
        switch (poziom) {
        case 0: kolor = Qt::red; f.setBold(true); break;
        case 1: kolor = QColor(128, 0, 128); f.setUnderline(true); break;
        case 2: kolor = QColor(0, 0, 128); break;
        case 3: kolor = Qt::black; break;
        default: break;
        }
        for (int k = 0; k < FT->columnCount(); ++k) {
            w->setFont(k, f);
            w->setForeground(k, kolor);
            w->setBackground(k, tlo);
        }
    }
}

void TFSumowanieZapisow::pokazLegende()
{
    reLegenda->clear();
    legenda_ = vat::LegendaSumowania(Tryb, Poziomy(), WBuforze());
    for (const vat::LiniaLegendy& l : legenda_) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Naglowek;
        DodajLinieRichEdit(reLegenda, l.Tekst, l.Naglowek ? QColor(Qt::red) : palette().color(QPalette::WindowText),
                           styl, l.Naglowek ? 1 : 0, l.Naglowek ? TNumeracja::Punktor : TNumeracja::Brak,
                           Qt::AlignLeft);
        // A new line continues the heading's list; a plain line leaves it.
        QTextCursor c = reLegenda->textCursor();
        if (QTextList* lista = c.currentList(); lista && !l.Naglowek) {
            lista->remove(c.block());
            QTextBlockFormat f = c.blockFormat();
            f.setIndent(0);
            c.setBlockFormat(f);
        }
    }
}

void TFSumowanieZapisow::PokazPoziom(int tag)
{
    WyborPoziomu = tag;
    UstawPoziomDrzewa();
}

void TFSumowanieZapisow::UstawPoziomDrzewa()
{
    const int poziom = vat::PoziomDlaPozycjiMenu(WyborPoziomu, Poziomy());
    if (poziom == -2)
        return;
    RozwinDrzewoDoPoziomu(FT, true, poziom);
}

void TFSumowanieZapisow::IndentDrzewaChange(int wciecie)
{
    FT->setIndentation(wciecie);
    for (int k = 0; k < FT->columnCount(); ++k)
        FT->resizeColumnToContents(k);
}

vat::DaneWydrukuSumowania TFSumowanieZapisow::DaneWydruku()
{
    for (int k = 0; k < FT->columnCount(); ++k)
        FT->resizeColumnToContents(k);
    const QFontMetrics miara(FT->font());
    vat::DaneWydrukuSumowania d;
    d.Firma = AktualnaFirma.NazwaPelna;
    d.Rejestr = NazwaRejestru;
    d.Od = EDataOd->date();
    d.Do = EDataDo->date();
    for (int k = 0; k < FT->columnCount(); ++k) {
        d.Podpisy << FT->headerItem()->text(k);
        d.Szerokosci << PoliczZnakiKolumny(miara, FT, k);
    }
    d.Wciecie = PoliczZnakiWSzerokosci(miara, FT->indentation());
    // The rows the tree displays: not hidden, every ancestor expanded.
    for (QTreeWidgetItemIterator it(FT); *it; ++it) {
        QTreeWidgetItem* w = *it;
        bool widoczny = !w->isHidden();
        for (QTreeWidgetItem* p = w->parent(); p && widoczny; p = p->parent())
            widoczny = p->isExpanded() && !p->isHidden();
        if (!widoczny)
            continue;
        vat::WierszWydruku r;
        r.Tekst = w->text(0);
        r.Poziom = PoziomWezla(w);
        for (int k = 1; k < FT->columnCount(); ++k)
            r.Kwoty << w->text(k);
        d.Wiersze << r;
    }
    for (const vat::LiniaLegendy& l : legenda_)
        d.Legenda << l.Tekst;
    return d;
}

void TFSumowanieZapisow::BDrukujClick()
{
    const vat::DaneWydrukuSumowania d = DaneWydruku();
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    for (const vat::LiniaWydruku& l : vat::WydrukSumowania(d)) {
        for (int i = 0; i < l.PustePrzed; ++i)
            DodajLinieRichEdit(w.Memo, QString(), palette().color(QPalette::WindowText), {}, 0, TNumeracja::Brak,
                               Qt::AlignLeft);
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, palette().color(QPalette::WindowText), styl, 0, TNumeracja::Brak,
                           Qt::AlignLeft);
    }
    UstawRozmiarCzcionki(w.Memo, FT->font().pointSize());
    w.OrientacjaWydruku = Poziomy() ? 1 : 0;
    w.setWindowTitle(Tytul);
    w.Panel1->show();
    w.Pokaz();
    w.OrientacjaWydruku = 0;
}

} // namespace qx::vat_ui
