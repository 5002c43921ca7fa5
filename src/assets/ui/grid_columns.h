// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "framework/grid/browse_model.h"
#include "assets/asset_operations.h"
#include "book/art24d/art24d_run.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/rights/locked_periods.h"
#include "framework/grid/db_grid.h"

#include <QPainter>
#include <initializer_list>

// The fixed-asset windows' grids: captions, widths and kinds by column name,
// in the order of the list's select, and their marked rows.
namespace qx::assets_ui {

struct Kolumna {
    const char* nazwa;
    const char* podpis;
    int szerokosc = 0;
    BrowseModel::Kind rodzaj = BrowseModel::Kind::Text;
};

inline void ustawKolumny(TQXDBGrid* siatka, std::initializer_list<Kolumna> kolumny)
{
    BrowseModel* m = siatka->Model();
    int i = 0;
    for (const Kolumna& k : kolumny) {
        const QString nazwa = QString::fromLatin1(k.nazwa);
        if (m) {
            m->SetCaption(nazwa, QString::fromUtf8(k.podpis));
            if (k.rodzaj != BrowseModel::Kind::Text)
                m->SetKind(nazwa, k.rodzaj);
        }
        if (k.szerokosc)
            siatka->setColumnWidth(i + 1, k.szerokosc);
        ++i;
    }
}

// Key and helper columns the list reads and does not show.
inline void ukryjKolumny(TQXDBGrid* siatka, std::initializer_list<const char*> kolumny)
{
    if (BrowseModel* m = siatka->Model())
        for (const char* k : kolumny)
            if (const int i = m->ColumnIndex(QString::fromLatin1(k)); i >= 0)
                siatka->setColumnHidden(i, true);
}

// A grid's list on the command's connection, where the rows written in the
// running transaction are seen.
inline void ustawListe(TQXDBGrid* siatka, TQXADODataSet& d, TCommand* polecenie, const QString& zrodlo,
                       const QString& filtr, const QString& klucz, const QString& kolejnosc,
                       const QVariantMap& parametry)
{
    d.SqlSource = zrodlo;
    d.SqlMainFilter = filtr;
    d.SqlMainID = klucz;
    d.SqlOrder = kolejnosc;
    d.Parameters = parametry;
    d.Connection = polecenie ? polecenie->Connection : nullptr;
    siatka->SetDataSet(&d);
}

// The financial documents settling the entry, read on the command's
// connection (the card's rows are not committed yet); the entry's art. 24d
// write-off date as text.
inline QString pokazDokumentyRozliczajace(TQXDBGrid* siatka, TQXADODataSet& d, int idZapisu, TCommand* polecenie)
{
    ustawListe(siatka, d, polecenie, assets::ZapytanieDokumentowRozliczajacych(),
               QStringLiteral("r.id_zapisu = :zapis and (r.mp90 = 0 or r.mp90 is null)"), QStringLiteral("r.id"),
               QStringLiteral("f.data"), {{QStringLiteral("zapis"), idZapisu}});
    siatka->Init();
    ustawKolumny(siatka, {{"numer", "Numer"}, {"data", "Data", 0, BrowseModel::Kind::Date},
                          {"kwota", "Kwota", 0, BrowseModel::Kind::Money}});
    ukryjKolumny(siatka, {"id_dokumentu_finansowego", "id"});
    const QDate wyksiegowanie = idZapisu > 0 ? qx::book::DataWyksiegowaniaZapisu(idZapisu) : QDate();
    return wyksiegowanie.isValid() ? FormatujDate(wyksiegowanie, u"yyyy-MM-dd") : QString();
}

// The text in its colour; without a painter (only the text asked, print)
// or into a picture the text stays.
inline void rysujKolorem(QPainter* p, const QRect& r, QString& tekst, const QColor& kolor)
{
    if (!p || !p->device() || p->device()->devType() == QInternal::Image)
        return;
    p->save();
    p->setPen(kolor);
    p->drawText(r.adjusted(4, 0, -2, 0), int(Qt::AlignLeft | Qt::AlignVCenter), tekst);
    p->restore();
    tekst.clear();
}

// The marked rows of a grid for the locked-period check.
class ZaznaczoneWiersze final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneWiersze(TQXDBGrid* siatka) : siatka_(siatka) {}
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};

} // namespace qx::assets_ui
