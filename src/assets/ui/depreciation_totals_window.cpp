// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/depreciation_totals_window.h"
#include "assets/asset_register.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTextEdit>

namespace qx::assets_ui {

TFSumowanieAmortyzacji::TFSumowanieAmortyzacji(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FSumowanieAmortyzacji"));
    setWindowTitle(QStringLiteral("Sumowanie odpisów amortyzacyjnych"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    LabelName->hide();
    LName->hide();
    auto* u = new QVBoxLayout(Klient);
    auto* grupa = new QGroupBox(QStringLiteral("Sumowanie"), Klient);
    u->addWidget(grupa);
    auto* s = new QGridLayout(grupa);
    EDataOd = new TQXDateEdit(grupa);
    EDataOd->setObjectName(QStringLiteral("EDataOd"));
    EDataDo = new TQXDateEdit(grupa);
    EDataDo->setObjectName(QStringLiteral("EDataDo"));
    cbOdPoczatku = new QCheckBox(QStringLiteral("Od pierwszej raty"), grupa);
    cbOdPoczatku->setObjectName(QStringLiteral("cbOdPoczatku"));
    cbDoKonca = new QCheckBox(QStringLiteral("Do ostatniej raty"), grupa);
    cbDoKonca->setObjectName(QStringLiteral("cbDoKonca"));
    s->addWidget(new QLabel(QStringLiteral("Od"), grupa), 0, 0);
    s->addWidget(EDataOd, 0, 1);
    s->addWidget(cbOdPoczatku, 0, 2);
    s->addWidget(new QLabel(QStringLiteral("Do"), grupa), 1, 0);
    s->addWidget(EDataDo, 1, 1);
    s->addWidget(cbDoKonca, 1, 2);
    BOK->setText(QStringLiteral("Oblicz"));
    BAnuluj->setText(QStringLiteral("Zamknij"));
    disconnect(BOK, &QAbstractButton::clicked, nullptr, nullptr);
    connect(BOK, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { PokazSumy(); }); });
    connect(cbOdPoczatku, &QCheckBox::clicked, this, [this] { EDataOd->UstawDate(Pierwsza); });
    connect(cbDoKonca, &QCheckBox::clicked, this, [this] { EDataDo->UstawDate(Ostatnia); });
    connect(EDataOd, &QDateEdit::dateChanged, this, [this] { EDataOdChange(); });
    connect(EDataDo, &QDateEdit::dateChanged, this, [this] { EDataDoChange(); });
}

void TFSumowanieAmortyzacji::UstalZakresRat()
{
    const auto [od, do_] = assets::ZakresRatFirmy(DataM->EditConnection.Physical(), AktualnaFirma.Id);
    Pierwsza = od;
    Ostatnia = do_;
}

void TFSumowanieAmortyzacji::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    WykonajZKomunikatem([this] { UstalZakresRat(); });
    EDataOd->UstawDate(Pierwsza);
    EDataDo->UstawDate(Ostatnia);
    cbOdPoczatku->setChecked(true);
    cbDoKonca->setChecked(true);
}

void TFSumowanieAmortyzacji::EDataOdChange()
{
    const QSignalBlocker b(cbOdPoczatku);
    cbOdPoczatku->setChecked(EDataOd->Data() == Pierwsza);
}

void TFSumowanieAmortyzacji::EDataDoChange()
{
    const QSignalBlocker b(cbDoKonca);
    cbDoKonca->setChecked(EDataDo->Data() == Ostatnia);
}

void TFSumowanieAmortyzacji::PokazSumy()
{
    Pierwsza = EDataOd->Data();
    Ostatnia = EDataDo->Data();
    const QList<assets::SumaUmorzenMiesiaca> m =
        assets::SumaUmorzenFirmy(DataM->EditConnection.Physical(), Pierwsza, Ostatnia, AktualnaFirma.Id);
    if (m.isEmpty()) {
        PokazKomunikat(QStringLiteral("Brak zaksięgowanych rat amortyzacyjnych w zadanym okresie"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    for (const assets::LiniaRaportu& l : assets::RaportSumAmortyzacji(AktualnaFirma.Nazwa, Pierwsza, Ostatnia, m)) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, palette().color(QPalette::WindowText), styl, 0, TNumeracja::Brak,
                           Qt::AlignLeft);
    }
    w.Panel1->show();
    w.setWindowTitle(QStringLiteral("Sumowanie amortyzacji"));
    w.Pokaz();
}

void PokazSumowanieAmortyzacji(QWidget* owner)
{
    TFSumowanieAmortyzacji okno(owner);
    okno.exec();
}

} // namespace qx::assets_ui
