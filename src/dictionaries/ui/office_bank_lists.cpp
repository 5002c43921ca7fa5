// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/office_bank_lists.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/grid/db_grid.h"
#include <QHeaderView>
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
        if (i < 0)
            continue;
        pokazana[size_t(i)] = true;
        naglowek->moveSection(naglowek->visualIndex(i), miejsce++);
        if (k.szerokosc > 0)
            siatka->setColumnWidth(i, k.szerokosc);
    }
    for (int i = 0; i < liczba; ++i)
        siatka->setColumnHidden(i, !pokazana[size_t(i)]);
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

void Wykonaj(const std::function<void()>& praca)
{
    WykonajZKomunikatem(praca);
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
