// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/office_bank_lists.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace qx::dictionaries_ui {

namespace {

void ulozKolumny(TQXDBGrid* siatka, const std::vector<KolumnaListy>& kolumny)
{
    BrowseModel* model = siatka->Model();
    if (!model)
        return;
    QHeaderView* naglowek = siatka->horizontalHeader();
    const int liczba = model->columnCount();
    std::vector<bool> pokazana(size_t(std::max(liczba, 0)), false);
    int miejsce = 0;
    for (const KolumnaListy& k : kolumny) {
        const int i = model->ColumnIndex(k.kolumna);
        if (i < 0 || i >= liczba) // a column the model has not read (yet)
            continue;
        pokazana[size_t(i)] = true;
        naglowek->moveSection(naglowek->visualIndex(i), miejsce++);
        if (k.szerokosc > 0)
            siatka->setColumnWidth(i, k.szerokosc);
    }
    for (int i = 0; i < liczba; ++i)
        siatka->setColumnHidden(i, !pokazana[size_t(i)]);
    siatka->PoszerzDoNaglowkow();
}

} // namespace

void UstawKolumnyListy(TQXDBGrid* siatka, const std::vector<KolumnaListy>& kolumny)
{
    BrowseModel* model = siatka->Model();
    if (!model)
        return;
    for (const KolumnaListy& k : kolumny)
        model->SetCaption(k.kolumna, k.podpis);
    QObject::connect(model, &QAbstractItemModel::modelReset, siatka,
                     [siatka, kolumny] { ulozKolumny(siatka, kolumny); });
    ulozKolumny(siatka, kolumny);
}

void UstawListe(TFBrowser& okno, const OpisListy& opis)
{
    okno.setObjectName(opis.obiekt);
    okno.setWindowTitle(opis.tytul);
    okno.BrowseDataSet.SqlSource = opis.zrodlo;
    okno.BrowseDataSet.SqlOrder = opis.kolejnosc;
    okno.BrowseDataSet.SqlMainID = opis.klucz;
    UstawKolumnyListy(okno.DBGrid, opis.kolumny);
}

void UkryjEdycje(TFBrowser& okno)
{
    for (QWidget* w : std::initializer_list<QWidget*>{okno.BInsert, okno.BUpdate, okno.BDel, okno.QXShortcutIns,
                                                       okno.QXShortcutUpd, okno.QXShortcutDel})
        w->hide();
    okno.mDodaj->setVisible(false);
    okno.mPopraw->setVisible(false);
    okno.mUsun->setVisible(false);
}

void Wykonaj(const std::function<void()>& praca)
{
    WykonajZKomunikatem(praca);
}

void UstawEtykieteNaglowka(TFFormatka* karta, const QString& tekst)
{
    karta->LabelName->setText(tekst);
    karta->LabelName->adjustSize();
    karta->LName->move(karta->LabelName->x() + karta->LabelName->width() + 8, karta->LName->y());
}

QLineEdit* PoleTekstowe(QWidget* rodzic, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setMaxLength(dlugosc);
    return e;
}

void OdswiezDokumentyPowiazane()
{
    TZbiorTypow typy;
    typy.Dodaj(83);
    RefreshBrowsers(typy, false);
}

} // namespace qx::dictionaries_ui
