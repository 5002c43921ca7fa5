// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/document_history.h"
#include "core/data/data_module.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qx {

namespace {

QString rodzajOperacji(int typ)
{
    switch (typ) {
    case 1:
        return QStringLiteral("Dodanie");
    case -1:
        return QStringLiteral("Usunięcie");
    default:
        return QStringLiteral("Zmiana");
    }
}

// The condition of firm entries and its parameter; none for other types.
QString warunekFirmy(std::optional<int> idFirmy, QVariantMap& p)
{
    if (!idFirmy)
        return {};
    p.insert(QStringLiteral("firma"), *idFirmy);
    return QStringLiteral(" and h.IDPrivFirmy = :firma");
}

} // namespace

void TFrHistoriaDokumentu::WczytajHistorie(int idObiektu, int typ, std::optional<int> idFirmy)
{
    if (wczytana_ || !DataM)
        return;
    wczytana_ = true;
    QVariantMap p{{QStringLiteral("id"), idObiektu}, {QStringLiteral("typ"), typ}};
    const QString warunek = warunekFirmy(idFirmy, p);
    qx::db::Result r = DataM->BrowseConnection.Execute(
        QStringLiteral("select h.DataModyfikacji, h.TypOperacji, h.NrDokumentu, u.NAZWA, h.NazwaWlasciciela "
                       "from RV_HISTORIA h left join RV_UZYTKOWNIK u on u.ID = h.IDUzytkownika "
                       "where h.IDOryginalu = :id and h.IDTypu = :typ")
            + warunek + QStringLiteral(" order by h.DataModyfikacji desc, h.ID desc"),
        p);
    tabela_->setRowCount(0);
    for (; !r.eof(); r.next()) {
        const int w = tabela_->rowCount();
        tabela_->insertRow(w);
        tabela_->setItem(w, 0, new QTableWidgetItem(r.value(0).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
        tabela_->setItem(w, 1, new QTableWidgetItem(rodzajOperacji(r.value(1).toInt())));
        tabela_->setItem(w, 2, new QTableWidgetItem(r.value(2).toString()));
        tabela_->setItem(w, 3, new QTableWidgetItem(r.value(3).toString()));
        tabela_->setItem(w, 4, new QTableWidgetItem(r.value(4).toString()));
    }
}

int TFrHistoriaDokumentu::Wiersze() const
{
    return tabela_->rowCount();
}

TFHistoriaDokumentu::TFHistoriaDokumentu(QWidget* owner)
    : TFFormatka(owner), Tabela(new QTableWidget(0, 5, Klient)), FrHistoriaDokumentu1(Tabela)
{
    setObjectName(QStringLiteral("FHistoriaDokumentu"));
    setWindowTitle(QStringLiteral("Historia dokumentu"));
    Rozciagliwa = true;
    resize(640, 400);
    Tabela->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    Tabela->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Operacja"),
                                       QStringLiteral("Numer dokumentu"), QStringLiteral("Użytkownik"),
                                       QStringLiteral("Właściciel")});
    Tabela->horizontalHeader()->setStretchLastSection(true);
    Tabela->verticalHeader()->hide();
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(Tabela);
    // A viewer: nothing to save.
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
}

QString NaglowekHistorii(int idObiektu, int typ, int idFirmy, const QString& prefiks)
{
    QString numer, wlasciciel;
    if (DataM) {
        QVariantMap p{{QStringLiteral("id"), idObiektu}, {QStringLiteral("typ"), typ}};
        const QString warunek =
            warunekFirmy(idFirmy >= 0 ? std::optional<int>(idFirmy) : std::nullopt, p);
        try {
            qx::db::Result r = DataM->BrowseConnection.Execute(
                QStringLiteral("select h.NrDokumentu, h.NazwaWlasciciela from RV_HISTORIA h "
                               "where h.IDOryginalu = :id")
                    + warunek
                    + QStringLiteral(" and h.IDTypu = :typ order by h.DataModyfikacji desc, h.ID desc limit 1"),
                p);
            if (!r.eof()) {
                numer = r.value(0).toString();
                wlasciciel = r.value(1).toString();
            }
        } catch (...) {
            // The query object's way: a failed look-up reads as no entry.
        }
    }
    QString naglowek = prefiks + u' ' + numer;
    if (!wlasciciel.isEmpty())
        naglowek += QStringLiteral(" (") + wlasciciel + u')';
    return naglowek;
}

void PokazHistorieDokumentu(TQXDBGrid* siatka, int typ, int idFirmy)
{
    if (!siatka)
        return;
    TFHistoriaDokumentu okno;
    siatka->SynchronizeDataSet();
    int id = 0;
    QString prefiks;
    if (siatka->Model() && siatka->Model()->ColumnIndex(QStringLiteral("IDOryginalu")) >= 0) {
        id = siatka->FieldValue(QStringLiteral("IDOryginalu")).toInt();
        prefiks = siatka->FieldValue(QStringLiteral("Dotyczy")).toString();
    } else {
        id = static_cast<int>(siatka->CurrentId().value_or(0));
    }
    const std::optional<int> firma = typ == 3 && idFirmy >= 0 ? std::optional<int>(idFirmy) : std::nullopt;
    okno.FrHistoriaDokumentu1.WczytajHistorie(id, typ, firma);
    okno.LName->setText(NaglowekHistorii(id, typ, idFirmy, prefiks));
    okno.LName->adjustSize();
    okno.exec();
    siatka->setFocus();
}

} // namespace qx
