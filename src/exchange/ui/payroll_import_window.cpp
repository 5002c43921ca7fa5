// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange_ui/payroll_import_window.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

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

// A document number: the prefix and the time as "mmdd_sszzz" (month, day,
// seconds, milliseconds).
QString numer(const char* przedrostek, const QDateTime& czas)
{
    return QString::fromLatin1(przedrostek) + czas.toString(QStringLiteral("MMdd_sszzz"));
}

bool zaksiegowana(const QTreeWidgetItem* w)
{
    return !w->text(Operacja).isEmpty();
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

QList<QTreeWidgetItem*> TFrImportRulen::Zaznaczone() const
{
    QList<QTreeWidgetItem*> w;
    for (QTreeWidgetItemIterator it(Drzewo); *it; ++it)
        if ((*it)->data(Opis, Qt::UserRole).isValid() && (*it)->checkState(DoZaksiegowania) == Qt::Checked)
            w << *it;
    return w;
}

void TFrImportRulen::Ksieguj(const QString& operacja, const char* przedrostek, bool jedenDowod)
{
    const QDateTime czas = QDateTime::currentDateTime();
    int i = 0;
    for (QTreeWidgetItem* w : Zaznaczone()) {
        if (zaksiegowana(w))
            continue;
        w->setText(Operacja, operacja);
        // One number per item: each a millisecond after the one before.
        w->setText(NrDokumentu, numer(przedrostek, jedenDowod ? czas : czas.addMSecs(i++)));
    }
}

void TFrImportRulen::DoBufora()
{
    Ksieguj(QStringLiteral("Do bufora księgi"), "DK ", false);
}

void TFrImportRulen::ZaksiegujDW()
{
    const QList<QTreeWidgetItem*> z = Zaznaczone();
    if (std::none_of(z.cbegin(), z.cend(), [](const QTreeWidgetItem* w) { return !zaksiegowana(w); })) {
        PokazKomunikat(QStringLiteral("Brak zapisów do zaksięgowania przez dowód wewnętrznych"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION);
        return;
    }
    Ksieguj(QStringLiteral("Zaksięguj DW"), "DW ", true);
}

void TFrImportRulen::ZaksiegujIndywidualnie()
{
    Ksieguj(QStringLiteral("Zaks. indyw."), "DK ", false);
}

void TFrImportRulen::Wyksieguj()
{
    QStringList lista;
    QList<QTreeWidgetItem*> doWyksiegowania;
    for (QTreeWidgetItem* w : Zaznaczone())
        if (zaksiegowana(w)) {
            lista << w->text(Opis) + QStringLiteral(" - ") + w->text(NrDokumentu);
            doWyksiegowania << w;
        }
    if (doWyksiegowania.isEmpty())
        return;
    PokazKomunikat(QStringLiteral("Lista do wyksięgowania : \n\r") + lista.join(u'\n'), QStringLiteral("Informacja"),
                   MB_ICONINFORMATION);
    for (QTreeWidgetItem* w : doWyksiegowania)
        for (int k : {Operacja, NrDokumentu, NrZapisu})
            w->setText(k, QString());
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
    const auto przycisk = [&](const char* tekst, void (TFrImportRulen::*operacja)()) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), Klient);
        connect(b, &QPushButton::clicked, this,
                [this, operacja] { WykonajZKomunikatem([this, operacja] { (FrImportRulen->*operacja)(); }); });
        przyciski->addWidget(b);
        return b;
    };
    BDoBufora = przycisk("Do bufora księgi", &TFrImportRulen::DoBufora);
    BZaksiegujDW = przycisk("Zaksięguj DW", &TFrImportRulen::ZaksiegujDW);
    BWyksieguj = przycisk("Wyksięguj ", &TFrImportRulen::Wyksieguj);
    BZaksiegujIndywidualnie = przycisk("Zaks. indyw.", &TFrImportRulen::ZaksiegujIndywidualnie);
    przyciski->addStretch();
    u->addLayout(przyciski);
    exchange::TDrzewoImportuRulena drzewo;
    if (DataM && DataM->RulenConnection.Connected())
        drzewo = exchange::DrzewoImportuRulena(DataM->RulenConnection.Physical(), AktualnaFirma.NIP);
    FrImportRulen->Wypelnij(AktualnaFirma.Nazwa, drzewo);
    ReadPosition();
}

} // namespace qx::exchange_ui
