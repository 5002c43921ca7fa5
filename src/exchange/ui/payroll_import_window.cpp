// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange_ui/payroll_import_window.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/hooks.h"
#include "core/session/session_records.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::exchange_ui {

namespace {

enum Kolumna { Opis, Kwota, DoZaksiegowania, Operacja, Pusta, NrDokumentu, NrZapisu };
constexpr int RolaKwoty = Qt::UserRole + 1;

QString kwota(Currency k)
{
    return FormatujKwote(k) + QStringLiteral(" zł");
}

QTreeWidgetItem* wezel(QTreeWidgetItem* rodzic, const QString& opis)
{
    auto* w = new QTreeWidgetItem(rodzic, {opis});
    w->setData(Kwota, RolaKwoty, QVariant::fromValue(qlonglong(0)));
    return w;
}

} // namespace

TFrImportRulen::TFrImportRulen(QWidget* parent) : QWidget(parent)
{
    auto* u = new QVBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
    Drzewo = new QTreeWidget(this);
    Drzewo->setObjectName(QStringLiteral("tvImport"));
    Drzewo->setHeaderLabels({QStringLiteral("Opis"), QStringLiteral("Kwota"), QStringLiteral("Do zaksięgowania"),
                             QStringLiteral("Operacja"), QString(), QStringLiteral("Nr dokumentu"),
                             QStringLiteral("Nr zapisu")});
    Drzewo->setColumnWidth(Opis, 260);
    u->addWidget(Drzewo);
}

// A branch's amount is the sum of what is under it.
void TFrImportRulen::sumuj(QTreeWidgetItem* w)
{
    if (w->childCount() > 0) {
        qlonglong suma = 0;
        for (int i = 0; i < w->childCount(); ++i) {
            sumuj(w->child(i));
            suma += w->child(i)->data(Kwota, RolaKwoty).toLongLong();
        }
        w->setData(Kwota, RolaKwoty, suma);
    }
    w->setText(Kwota, kwota(Currency::fromRaw(w->data(Kwota, RolaKwoty).toLongLong())));
    w->setTextAlignment(Kwota, Qt::AlignRight | Qt::AlignVCenter);
}

void TFrImportRulen::Wypelnij(const QString& firma, const exchange::TDrzewoImportuRulena& drzewo)
{
    Drzewo->clear();
    auto* f = wezel(nullptr, firma);
    Drzewo->addTopLevelItem(f);
    auto* wynagrodzenia = wezel(f, QStringLiteral("Wynagrodzenia"));
    for (int g = 0; g < 4; ++g) {
        auto* galaz = wezel(g < 3 ? wynagrodzenia : f, QString::fromUtf8(exchange::GalezieImportuRulena[size_t(g)]));
        for (const exchange::TPozycjaImportuRulena& p : drzewo[size_t(g)]) {
            auto* w = wezel(galaz, p.Opis);
            w->setData(Kwota, RolaKwoty, qlonglong(p.Kwota.raw()));
            w->setData(Opis, Qt::UserRole, p.Id);
            w->setCheckState(DoZaksiegowania, p.DoZaksiegowania ? Qt::Checked : Qt::Unchecked);
        }
    }
    sumuj(f);
    Drzewo->expandAll();
}

TFImportDokumentowZRulena::TFImportDokumentowZRulena(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FImportDokumentowZRulena"));
    setWindowTitle(QStringLiteral("Import dokumentów z programu QX-Rulen"));
    LName->setText(windowTitle());
    LabelName->setText(QString());
    Rozciagliwa = true;
    resize(820, 480);
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* u = new QVBoxLayout(Klient);
    FrImportRulen = new TFrImportRulen(Klient);
    u->addWidget(FrImportRulen, 1);
    auto* przyciski = new QHBoxLayout;
    const auto przycisk = [&](const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), Klient);
        // What the operations write in the book is not settled yet.
        connect(b, &QPushButton::clicked, this, [] { PokazNiedostepnaFunkcje(); });
        przyciski->addWidget(b);
        return b;
    };
    BDoBufora = przycisk("Do bufora księgi");
    BZaksiegujDW = przycisk("Zaksięguj DW");
    BWyksieguj = przycisk("Wyksięguj ");
    BZaksiegujIndywidualnie = przycisk("Zaks. indyw.");
    przyciski->addStretch();
    u->addLayout(przyciski);
    exchange::TDrzewoImportuRulena drzewo;
    if (DataM && DataM->RulenConnection.Connected())
        drzewo = exchange::DrzewoImportuRulena(DataM->RulenConnection.Physical(), AktualnaFirma.NIP);
    FrImportRulen->Wypelnij(AktualnaFirma.Nazwa, drzewo);
    ReadPosition();
}

} // namespace qx::exchange_ui
