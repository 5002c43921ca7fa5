// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/entries/art89a_window.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include "framework/tree_grid/tree_grid_helpers.h"
#include "shell/context/working_period.h"

#include <QHBoxLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <memory>

namespace qx::vat_ui {

namespace {

const QString FormatKwotArt89a = QStringLiteral("# ##0.00");
const QString CzcionkaWydruku = QStringLiteral("Courier New");

// Column kind and field kind of each column, and its starting width.
struct KolumnaArt89a {
    const char* Pole;
    int Rodzaj;
    int RodzajPola;
    int Szerokosc;
};
const KolumnaArt89a KolumnyDrzewa[vat::KolumnyArt89a] = {
    {"NR_DOKUMENTU", KolumnaTekst, KolumnaTekst, 92},   {"KONTRAHENT_NAZWA", KolumnaTekst, KolumnaTekst2, 75},
    {"NazwaRejestru", KolumnaTekst, KolumnaTekst2, 45}, {"NR_ZAPISU_REJESTRU", KolumnaLiczba, KolumnaLiczba, 75},
    {"DATA_ZAPISU", KolumnaData, KolumnaData, 75},      {"DATA_PLATNOSCI", KolumnaData, KolumnaData, 75},
    {"DATA_UZD", KolumnaData, KolumnaData, 61},         {"WARTOSC", KolumnaKwota, KolumnaKwota, 53},
    {"POZOSTALO", KolumnaKwota, KolumnaKwota, 60},      {"WYR_N", KolumnaKwota, KolumnaKwota, 80},
    {"WYR_V", KolumnaKwota, KolumnaKwota, 66},          {"DO_WYR_N", KolumnaKwota, KolumnaKwota, 65},
    {"DO_WYR_V", KolumnaKwota, KolumnaKwota, 80},
};

TFlyTreeView* utworzDrzewo(QWidget* rodzic, const QString& nazwa)
{
    auto* d = new TFlyTreeView(rodzic);
    d->setObjectName(nazwa);
    d->setRootIsDecorated(false);
    d->setAllColumnsShowFocus(true);
    d->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->header()->setStretchLastSection(false);
    auto* u = new QVBoxLayout(rodzic);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(d);
    return d;
}

} // namespace

TFZleDlugi::TFZleDlugi(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FZleDlugi"));
    setWindowTitle(QStringLiteral(" Zestawienie faktur oraz kwot, o które można obniżyć podatek należny / należy "
                                  "obniżyć podatek naliczony w związku z art 89a ustawy o VAT"));
    setSizeGripEnabled(true);
    // Wide enough for its long title where the screen allows (framed: when
    // shown).
    const int naTytul = SzerokoscDlaTytulu(this, windowTitle()) + 8;
    const QScreen* ekran = QGuiApplication::primaryScreen();
    resize(qMax(1000, ekran ? qMin(naTytul, ekran->availableGeometry().width() - 8) : naTytul), 560);
    auto* uklad = new QVBoxLayout(this);

    pcVAT = new QTabWidget(this);
    pcVAT->setObjectName(QStringLiteral("pcVAT"));
    tsNalezny = new QWidget(pcVAT);
    tsNaliczony = new QWidget(pcVAT);
    FTVNalezny = utworzDrzewo(tsNalezny, QStringLiteral("FTVNalezny"));
    FTVNaliczony = utworzDrzewo(tsNaliczony, QStringLiteral("FTVNaliczony"));
    pcVAT->addTab(tsNalezny, QStringLiteral("VAT należny"));
    pcVAT->addTab(tsNaliczony, QStringLiteral("VAT naliczony"));
    uklad->addWidget(pcVAT, 1);

    auto* dol = new QHBoxLayout;
    reObjasnienia = new QTextEdit(this);
    reObjasnienia->setObjectName(QStringLiteral("reObjasnienia"));
    reObjasnienia->setReadOnly(true);
    reObjasnienia->setFont(QFont(CzcionkaWydruku));
    reObjasnienia->setFixedHeight(96);
    dol->addWidget(reObjasnienia, 1);
    btDrukuj = new TQXButton(QStringLiteral("Drukuj"), this);
    btDrukuj->setObjectName(QStringLiteral("btDrukuj"));
    btDrukuj->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    btDrukuj->setAutoDefault(false);
    dol->addWidget(btDrukuj, 0, Qt::AlignBottom);
    BZapisz = new TQXButton(QStringLiteral("Zapisz"), this);
    BZapisz->setObjectName(QStringLiteral("BZapisz"));
    BZapisz->hide();
    dol->addWidget(BZapisz, 0, Qt::AlignBottom);
    BAnuluj = new TQXButton(QStringLiteral("Zamknij"), this);
    BAnuluj->setObjectName(QStringLiteral("BAnuluj"));
    BAnuluj->setDefault(true);
    BAnuluj->ModalResult = QDialog::Rejected;
    dol->addWidget(BAnuluj, 0, Qt::AlignBottom);
    uklad->addLayout(dol);

    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(btDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { btDrukujClick(); }); });
}

void TFZleDlugi::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (pokazany_)
        return;
    pokazany_ = true;
    // A screen narrower than the title gets a window as wide as the screen,
    // whose window manager elides the rest of the title.
    const QScreen* ekran = screen();
    if (!ekran)
        return;
    const QRect dostepny = ekran->availableGeometry();
    const int ramka = frameGeometry().width() - width();
    const int szerokosc = qMin(qMax(frameGeometry().width(), SzerokoscDlaTytulu(this, windowTitle()) + 8),
                               dostepny.width());
    if (szerokosc != frameGeometry().width())
        resize(szerokosc - ramka, height());
    const QRect g = frameGeometry();
    const int x = qMax(dostepny.left(), qMin(g.left(), dostepny.right() + 1 - g.width()));
    if (x != g.left())
        move(pos() + QPoint(x - g.left(), 0));
}

TFlyTreeView* TFZleDlugi::AktywneDrzewo() const
{
    return pcVAT->currentIndex() == 1 ? FTVNaliczony : FTVNalezny;
}

void TFZleDlugi::wypelnij(TFlyTreeView* drzewo, const vat::PozycjeArt89a& pozycje)
{
    QList<PodpisKolumny> podpisy;
    QList<int> szerokosci;
    const QStringList nazwy = vat::PodpisyKolumnArt89a();
    for (int k = 0; k < vat::KolumnyArt89a; ++k) {
        podpisy.append({nazwy.value(k), KolumnyDrzewa[k].Rodzaj});
        szerokosci << KolumnyDrzewa[k].Szerokosc;
    }
    UtworzKolumnyDrzewa(drzewo, podpisy, szerokosci, -2);
    OpisWierszyDrzewa opis;
    opis.PoleId = QStringLiteral("ID");
    opis.PoleRodzica = QStringLiteral("ParentID");
    opis.PoleTekstu = QStringLiteral("NR_DOKUMENTU");
    opis.PoleRodzaju = QStringLiteral("JakDrukowac");
    opis.FormatLiczb = FormatKwotArt89a;
    for (int k = 1; k < vat::KolumnyArt89a; ++k)
        opis.Kolumny.append({QString::fromLatin1(KolumnyDrzewa[k].Pole), KolumnyDrzewa[k].RodzajPola});
    TDataSet dane;
    dane.Attach(vat::WierszePozycjiArt89a(pozycje));
    drzewo->BeginUpdate();
    WypelnijDrzewoZDanych(drzewo, dane, nullptr, &opis);
    // The period's rows: the number's markup drawn as red underlined text.
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
        QTreeWidgetItem* w = *it;
        const QString tekst = w->text(0);
        const QString bez = vat::BezZnacznikaOkresu(tekst);
        if (bez == tekst)
            continue;
        w->setData(0, Qt::UserRole + 40, tekst);
        w->setText(0, bez);
        QFont f = drzewo->font();
        f.setUnderline(true);
        w->setForeground(0, QColor(Qt::red));
        w->setFont(0, f);
    }
    drzewo->EndUpdate();
}

void TFZleDlugi::Wczytaj(int idFirmy, int dni, const QDate& data)
{
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    TWaitCursor klepsydra;
    qx::db::Connection& c = DataM->BrowseConnection.Physical();
    FTVNalezny->clear();
    const vat::PozycjeArt89a nalezny = vat::PozycjeUlgiNaZleDlugi(c, {idFirmy, data, vat::StronaNalezny, dni});
    wypelnij(FTVNalezny, nalezny);
    FTVNaliczony->clear();
    const vat::PozycjeArt89a naliczony = vat::PozycjeUlgiNaZleDlugi(c, {idFirmy, data, vat::StronaNaliczony, dni});
    wypelnij(FTVNaliczony, naliczony);
    BeginData = nalezny.Okres.BeginData;
    EndData = nalezny.Okres.EndData;

    reObjasnienia->clear();
    const QStringList objasnienia = vat::ObjasnieniaArt89a();
    const QColor kolor = palette().color(QPalette::WindowText);
    for (int i = 0; i < objasnienia.size(); ++i) {
        TStylCzcionki styl;
        styl.Pogrubiona = styl.Podkreslona = i == 1;
        DodajLinieRichEdit(reObjasnienia, objasnienia[i], kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    }
    UstawRozmiarCzcionki(reObjasnienia, 7);
}

vat::DaneWydrukuArt89a TFZleDlugi::DaneWydruku()
{
    TFlyTreeView* drzewo = AktywneDrzewo();
    vat::DaneWydrukuArt89a d;
    d.Strona = drzewo == FTVNaliczony ? vat::StronaNaliczony : vat::StronaNalezny;
    d.Okres = {BeginData, EndData};
    d.Firma = AktualnaFirma.NazwaPelna.isEmpty() ? AktualnaFirma.Nazwa : AktualnaFirma.NazwaPelna;
    d.Czas = QDateTime::currentDateTime();
    for (int k = 0; k < drzewo->columnCount(); ++k)
        drzewo->resizeColumnToContents(k);
    const QFontMetrics miara(drzewo->font());
    SzerokoscZnakow = 0;
    for (int k = 0; k < vat::KolumnyArt89a; ++k) {
        const int n = PoliczZnakiKolumny(miara, drzewo, k);
        d.Szerokosci << n;
        SzerokoscZnakow += n;
    }
    for (QTreeWidgetItemIterator it(drzewo); *it; ++it) {
        const QTreeWidgetItem* w = *it;
        if (w->isHidden())
            continue;
        QStringList komorki;
        const QVariant znaczniki = w->data(0, Qt::UserRole + 40);
        komorki << (znaczniki.isValid() ? znaczniki.toString() : w->text(0));
        for (int k = 1; k < vat::KolumnyArt89a; ++k)
            komorki << w->text(k);
        d.Wiersze << komorki;
    }
    return d;
}

void TFZleDlugi::btDrukujClick()
{
    Drukuj();
}

void TFZleDlugi::Drukuj()
{
    TFlyTreeView* drzewo = AktywneDrzewo();
    if (drzewo->topLevelItemCount() == 0) {
        PokazKomunikat(vat::KomunikatBrakuPozycjiArt89a, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    const QFont dawna = drzewo->font();
    QFont wydruku(CzcionkaWydruku);
    wydruku.setPointSize(7);
    drzewo->setFont(wydruku);
    drzewo->setWordWrap(true);
    const vat::DaneWydrukuArt89a d = DaneWydruku();
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    const QColor kolor = palette().color(QPalette::WindowText);
    for (const QString& l : vat::WydrukArt89a(d))
        DodajLinieRichEdit(w.Memo, l, kolor, TStylCzcionki{}, 0, TNumeracja::Brak, Qt::AlignLeft);
    UstawRozmiarCzcionki(w.Memo, wydruku.pointSize());
    w.Panel1->show();
    w.Pokaz();
    drzewo->setFont(dawna);
    for (int k = 0; k < drzewo->columnCount(); ++k)
        drzewo->resizeColumnToContents(k);
}

void PokazZleDlugi(QWidget* owner)
{
    auto okno = std::make_unique<TFZleDlugi>(owner);
    const QDate miesiac = OkresRoboczy.Data.isValid() ? OkresRoboczy.Data : QDate::currentDate();
    if (!WykonajZKomunikatem([&] { okno->Wczytaj(AktualnaFirma.Id, 150, QDate(miesiac.year(), miesiac.month(), 1)); }))
        return;
    okno->exec();
}

} // namespace qx::vat_ui
