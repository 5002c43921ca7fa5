// SPDX-License-Identifier: GPL-3.0-or-later
#include "firms_ui/office_data_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries/address_card.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "firms/office_data.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/browse_frame.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::firms_ui {

using namespace qx::firms;

TFDaneBiura::TFDaneBiura(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDaneBiura"));
    setWindowTitle(QStringLiteral("Dane biura rachunkowego"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* pola = new QFormLayout;
    eNIP = dictionaries_ui::PoleTekstowe(Klient, 20);
    eNazwa = dictionaries_ui::PoleTekstowe(Klient, 200);
    pola->addRow(QStringLiteral("NIP"), eNIP);
    pola->addRow(QStringLiteral("Nazwa"), eNazwa);
    uklad->addLayout(pola);
    Adresy = new TFrBrowser(Klient);
    Adresy->TypObiektu = TypAdresuBiura;
    Adresy->BrowseDataSet.SqlSource = ZrodloAdresowBiura;
    Adresy->BrowseDataSet.SqlMainID = QStringLiteral("ID");
    Adresy->BrowseDataSet.SqlOrder = QStringLiteral("DATA_OD");
    dictionaries_ui::UstawKolumnyListy(Adresy->DBGrid, {{QStringLiteral("DATA_OD"), QStringLiteral("Od dnia")},
                                                        {QStringLiteral("DATA_DO"), QStringLiteral("Do dnia")},
                                                        {QStringLiteral("MIASTO"), QStringLiteral("Miasto"), 200},
                                                        {QStringLiteral("ULICA"), QStringLiteral("Ulica")},
                                                        {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu")},
                                                        {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr mieszkania")}});
    uklad->addWidget(Adresy, 1);
    TQXShortcutLabel* l = nullptr;
    auto* pasek = Adresy->PanelDn;
    BUstaw = DodajPrzyciskZeSkrotem(pasek, qobject_cast<QBoxLayout*>(pasek->layout()), QStringLiteral("Dodaj do firm"),
                                    QStringLiteral("Ctrl+F"), 0, l);
    // The copies follow every address operation: the frame's own handlers
    // give way to the card's.
    for (QObject* b : {static_cast<QObject*>(Adresy->BInsert), static_cast<QObject*>(Adresy->BUpdate),
                       static_cast<QObject*>(Adresy->BDel)})
        b->disconnect(Adresy);
    disconnect(Adresy->DBGrid, &QAbstractItemView::doubleClicked, Adresy, nullptr);
    const auto podlacz = [this](QAbstractButton* b, void (TFDaneBiura::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { WykonajZKomunikatem([this, f] { (this->*f)(); }); });
    };
    podlacz(Adresy->BInsert, &TFDaneBiura::BUInsertClick);
    podlacz(Adresy->BUpdate, &TFDaneBiura::BUUpdateClick);
    podlacz(Adresy->BDel, &TFDaneBiura::BUDelClick);
    podlacz(BUstaw, &TFDaneBiura::BUstawClick);
    connect(Adresy->DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (Adresy->BUpdate->isEnabled())
            WykonajZKomunikatem([this] { BUUpdateClick(); });
    });
    LabelName->hide();
    LName->hide();
    BNastepnyRekord->hide();
    BPoprzedniRekord->hide();
    // The office has one row, always there: an add opened from anywhere
    // edits it too.
    UpdateCommand = AktualizacjaDanychBiura;
    InsertCommand = AktualizacjaDanychBiura;
}

qx::db::Connection& TFDaneBiura::polaczenie()
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

void TFDaneBiura::PrepareForm(bool)
{
    if (Tryb == TrybEdycji && Rekord && !Rekord->Eof()) {
        eNazwa->setText(Rekord->FieldByName(QStringLiteral("NAZWA")).AsString());
        eNIP->setText(Rekord->FieldByName(QStringLiteral("NIP")).AsString());
    } else {
        auto r = polaczenie().exec(QStringLiteral("select NIP, NAZWA from RV_BIURO where ID = 1"));
        if (!r.eof()) {
            eNIP->setText(r.value(0).toString());
            eNazwa->setText(r.value(1).toString());
        }
    }
    setWindowTitle(QStringLiteral("Edycja danych biura rachunkowego"));
    UstawIdObiektu(1);
    Adresy->Komenda = Polecenie;
    if (Polecenie)
        Adresy->BrowseDataSet.Connection = Polecenie->Connection;
    Adresy->DBGrid->Init();
}

void TFDaneBiura::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("NIP")).Value = eNIP->text();
    p.ParamByName(QStringLiteral("Nazwa")).Value = eNazwa->text();
}

void TFDaneBiura::ustawKontekstAdresu()
{
    TypFormatkiAdresu = WariantAdresuBiura;
    IdWlascicielaAdresu = 1;
    NazwaWlascicielaAdresu = LabelName->text();
}

void TFDaneBiura::BUInsertClick()
{
    ustawKontekstAdresu();
    Adresy->BInsertClick();
}

void TFDaneBiura::BUUpdateClick()
{
    const auto id = Adresy->DBGrid->CurrentId();
    if (!id)
        return;
    ustawKontekstAdresu();
    Adresy->Zmieniono = false;
    Adresy->BUpdateClick();
    if (Adresy->Zmieniono)
        AktualizujKopieAdresuBiura(polaczenie(), static_cast<int>(*id));
}

void TFDaneBiura::BUDelClick()
{
    const auto id = Adresy->DBGrid->CurrentId();
    if (!id)
        return;
    Adresy->Zmieniono = false;
    Adresy->BDelClick();
    if (Adresy->Zmieniono)
        UsunKopieAdresuBiura(polaczenie(), static_cast<int>(*id));
}

void TFDaneBiura::BUstawClick()
{
    const auto id = Adresy->DBGrid->CurrentId();
    if (!id)
        return;
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("AdresBiura"));
    QStringList zaznaczone;
    const QString wybrany = SelectFromBrowser(3, QStringLiteral("0"), Polecenie, false, 0, &zaznaczone);
    QList<int> firmy;
    for (const QString& f : zaznaczone)
        firmy << f.toInt();
    if (firmy.isEmpty() && wybrany.toInt() != 0)
        firmy << wybrany.toInt();
    DodajAdresBiuraDoFirm(polaczenie(), static_cast<int>(*id), firmy);
}

TFAdresyBiuraB::TFAdresyBiuraB(QWidget* owner) : TFBrowser(owner)
{
    const int rodzaj = PobierzParametr(QStringLiteral("RodzajAdresu")).toInt();
    dictionaries_ui::UstawListe(*this, {QStringLiteral("FAdresyBiuraB"), QStringLiteral("Adresy biura rachunkowego"),
                                        ZrodloWyboruAdresuBiura(rodzaj), QStringLiteral("DATA_OD"),
                                        QStringLiteral("ID"),
                                        {{QStringLiteral("DATA_OD"), QStringLiteral("Od dnia")},
                                         {QStringLiteral("DATA_DO"), QStringLiteral("Do dnia")},
                                         {QStringLiteral("WOJEWODZTWO"), QStringLiteral("Województwo")},
                                         {QStringLiteral("POWIAT"), QStringLiteral("Powiat")},
                                         {QStringLiteral("GMINA"), QStringLiteral("Gmina")},
                                         {QStringLiteral("MIASTO"), QStringLiteral("Miasto")},
                                         {QStringLiteral("ULICA"), QStringLiteral("Ulica")},
                                         {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu")},
                                         {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr lokalu")}}});
    UstawTypObiektu(TypAdresuBiura);
    BrowseDataSet.SqlMainFilter = FiltrWyboruAdresuBiura(rodzaj);
    if (!BrowseDataSet.SqlMainFilter.isEmpty())
        BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);
    dictionaries_ui::UkryjEdycje(*this);
    LBig->hide();
}

void registerOfficeDataWindows(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(TypDanychBiura, [](QObject* owner) -> QObject* {
        return new TFDaneBiura(qobject_cast<QWidget*>(owner));
    });
    registry.registerListWindow(TypAdresuBiura, [](QObject* owner) -> QObject* {
        return new TFAdresyBiuraB(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::firms_ui
