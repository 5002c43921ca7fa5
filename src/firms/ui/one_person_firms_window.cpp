// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/one_person_firms_window.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/common/calendar.h"
#include "core/ui/application_exception.h"
#include "shell/menu/menu_commands.h"
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

using namespace qx::firms;

TFOpcjeFirmJednoosobowych::TFOpcjeFirmJednoosobowych(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FOpcjeFirmJednoosobowych"));
    setWindowTitle(QStringLiteral("Lista działalności jednej osoby"));
    LName->setText(QStringLiteral("Zaznacz działalności, dla których ma być tworzona jedna deklaracja VAT-7, "
                                  "VAT-UE, VAT-UEK"));
    auto* uklad = new QVBoxLayout(Klient);
    clbListaFirm = new QListWidget(Klient);
    clbListaFirm->setObjectName(QStringLiteral("clbListaFirm"));
    uklad->addWidget(clbListaFirm);
    BOK->setEnabled(SprawdzUprawnienie(QString::fromLatin1(PrawoEdycjiFirmJednoosobowych), false, 0));
    connect(clbListaFirm, &QListWidget::itemChanged, this, &TFOpcjeFirmJednoosobowych::clbListaFirmClickCheck);
}

bool TFOpcjeFirmJednoosobowych::FormShow()
{
    Stan.Wczytaj(DataM->EditConnection.Physical(), PierwszyDzienMiesiaca(AktualnyMiesiac), AktualnaFirma.Id);
    const QSignalBlocker blokada(clbListaFirm);
    clbListaFirm->clear();
    for (const auto& p : Stan.Pozycje) {
        auto* w = new QListWidgetItem(p.Firma.Nazwa, clbListaFirm);
        w->setFlags(w->flags() | Qt::ItemIsUserCheckable);
        w->setCheckState(p.Zaznaczona ? Qt::Checked : Qt::Unchecked);
        w->setSizeHint(QSize(0, 20));
        if (TOpcjeFirmJednoosobowych::Zielona(p.Firma.Status))
            w->setForeground(Qt::darkGreen);
        else if (TOpcjeFirmJednoosobowych::Czerwona(p.Firma.Status))
            w->setForeground(Qt::red);
    }
    if (!Stan.Zatrzymany)
        return true;
    BOK->hide();
    QXLZapisz->hide();
    clbListaFirm->setEnabled(false);
    PokazKomunikat(Stan.Komunikat, QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
    return false;
}

void TFOpcjeFirmJednoosobowych::clbListaFirmClickCheck(QListWidgetItem* pozycja)
{
    const int i = clbListaFirm->row(pozycja);
    Stan.Zaznacz(i, pozycja->checkState() == Qt::Checked);
    const bool zaznaczona = Stan.Pozycje.value(i).Zaznaczona;
    if (zaznaczona != (pozycja->checkState() == Qt::Checked)) {
        const QSignalBlocker blokada(clbListaFirm);
        pozycja->setCheckState(zaznaczona ? Qt::Checked : Qt::Unchecked);
    }
}

void TFOpcjeFirmJednoosobowych::BOKClick()
{
    bool zapisano = false;
    // A failed save is reported and keeps the dialog open; nothing of it
    // stays written.
    if (!WykonajZKomunikatem([&] { zapisano = Stan.Zapisz(DataM->EditConnection.Physical()); }))
        throw EMessOut(QString());
    if (!zapisano)
        throw EMessOut(nullptr, nullptr, Stan.Komunikat, QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
}

void ZarejestrujFunkcjeFirmJednoosobowych()
{
    ZarejestrujFunkcjeMenu(QStringLiteral("mFirmyJednoosobowe"), [](int) {
        TFOpcjeFirmJednoosobowych okno;
        if (okno.FormShow())
            okno.exec();
    });
}

} // namespace qx::firms_ui
