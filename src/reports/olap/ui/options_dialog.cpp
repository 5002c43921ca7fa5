// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "reports_olap_ui/olap_windows.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qx::reports_olap_ui {
namespace {

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

const char* const WieleFirmKsiegi = "Wiele firm o tym samym typie działalności (bez uwzględniania kategorii)";

} // namespace

bool TFOpcjeOLAP::WieleFirm[4] = {false, false, false, false};

TFOpcjeOLAP::TFOpcjeOLAP(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FOpcjeOLAP"));
    setWindowTitle(QStringLiteral("Opcje wielowymiarowej analizy danych (OLAP)"));
    LabelName->setText(QString());
    LName->setText(QStringLiteral("Wybór opcji wielowymiarowej analizy danych (OLAP)"));
    BOK->setText(QStringLiteral("Dalej >>"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* przedmiot = new QGroupBox(QStringLiteral("Przedmiot analizy"), Klient);
    auto* up = new QVBoxLayout(przedmiot);
    const auto radio = [](QWidget* rodzic, QLayout* l, const char* nazwa, const char* tekst) {
        auto* r = new QRadioButton(QString::fromUtf8(tekst), rodzic);
        r->setObjectName(QString::fromLatin1(nazwa));
        l->addWidget(r);
        return r;
    };
    rbKPIR = radio(przedmiot, up, "rbKPIR", "Księga przychodów i rozchodów");
    rbEPIR = radio(przedmiot, up, "rbEPIR", "Ewidencja przychodów (najem)");
    rbRyczalt = radio(przedmiot, up, "rbRyczalt", "Ewidencja przychodów i rozchodów (ryczałt)");
    rbVAT = radio(przedmiot, up, "rbVAT", "Rejestry VAT");
    auto* kontekst = new QGroupBox(QStringLiteral("Kontekst analizy"), Klient);
    auto* uk = new QVBoxLayout(kontekst);
    rbTylkoAktualnaFirma = radio(kontekst, uk, "rbTylkoAktualnaFirma", "Aktualna firma (z uwzględnieniem kategorii)");
    rbWszystkieFirmy = radio(kontekst, uk, "rbWszystkieFirmy", WieleFirmKsiegi);
    uklad->addWidget(przedmiot);
    uklad->addWidget(kontekst);

    for (int rodzaj = 1; rodzaj <= 3; ++rodzaj)
        WieleFirm[rodzaj] = IloscFirmRodzaju(rodzaj) > 0;
    WieleFirm[0] = reports_olap::IloscPlatnikowVat(polaczenie()) > 0;
    rbVAT->setEnabled(WieleFirm[0]);
    rbKPIR->setEnabled(WieleFirm[1]);
    rbEPIR->setEnabled(WieleFirm[2]);
    rbRyczalt->setEnabled(WieleFirm[3]);

    connect(rbTylkoAktualnaFirma, &QRadioButton::clicked, this, &TFOpcjeOLAP::rbTylkoAktualnaFirmaClick);
    connect(rbWszystkieFirmy, &QRadioButton::clicked, this, &TFOpcjeOLAP::rbWszystkieFirmyClick);
    connect(rbVAT, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            rbWszystkieFirmy->setText(QStringLiteral("Wiele firm (bez uwzględniania kategorii)"));
    });
    for (QRadioButton* r : {rbKPIR, rbEPIR, rbRyczalt})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                rbWszystkieFirmy->setText(QString::fromUtf8(WieleFirmKsiegi));
        });
    rbTylkoAktualnaFirma->setChecked(true);
    rbTylkoAktualnaFirmaClick();
}

int TFOpcjeOLAP::IloscFirmRodzaju(int rodzaj)
{
    return reports_olap::IloscFirmRodzaju(polaczenie(), rodzaj);
}

void TFOpcjeOLAP::UstawPrzedmiot(int rodzaj)
{
    QRadioButton* ksiegi[] = {rbKPIR, rbEPIR, rbRyczalt};
    if (rodzaj < 1 || rodzaj > 3)
        return;
    for (int i = 0; i < 3; ++i)
        ksiegi[i]->setEnabled(i == rodzaj - 1);
    ksiegi[rodzaj - 1]->setChecked(true);
}

void TFOpcjeOLAP::rbTylkoAktualnaFirmaClick()
{
    UstawPrzedmiot(RodzajEwidencji(AktualnaFirma.Id, 0));
    rbVAT->setEnabled(AktualnaFirma.PlatnikVAT);
}

void TFOpcjeOLAP::rbWszystkieFirmyClick()
{
    rbVAT->setEnabled(WieleFirm[0]);
    rbKPIR->setEnabled(WieleFirm[1]);
    rbEPIR->setEnabled(WieleFirm[2]);
    rbRyczalt->setEnabled(WieleFirm[3]);
}

int TFOpcjeOLAP::Przedmiot() const
{
    if (rbVAT->isChecked())
        return 0;
    if (rbKPIR->isChecked())
        return 1;
    if (rbEPIR->isChecked())
        return 2;
    return 3;
}

void TFOpcjeOLAP::BOKClick()
{
    const int przedmiot = Przedmiot();
    if (rbTylkoAktualnaFirma->isChecked()) {
        TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), AktualnaFirma.Id);
        TListaParametrow::Dodaj(QStringLiteral("NazwaFirmy"), AktualnaFirma.Nazwa);
    } else {
        TListaParametrow::Dodaj(QStringLiteral("NazwaFirmy"), QStringLiteral("wiele firm"));
        const auto firmy = reports_olap::FirmyPrzedmiotu(polaczenie(), przedmiot);
        if (firmy.size() == 1) {
            const auto& f = firmy.front();
            const int odpowiedz = PokazKomunikat(
                QStringLiteral("Firma ") + f.Nazwa + QStringLiteral(" jest obecnie jedyną rozliczaną w ten sposób,")
                    + QStringLiteral("co umożliwia wykonanie analizy \nz uwzględnieniem użytych kategorii i "
                                     "klasyfikacji. Czy wykonać analizę tylko dla tej firmy?"),
                QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION);
            if (odpowiedz == IDYES) {
                rbTylkoAktualnaFirma->setChecked(true);
                TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), f.Id);
                TListaParametrow::Dodaj(QStringLiteral("NazwaFirmy"), QStringLiteral("firma ") + f.Nazwa);
            } else {
                TListaParametrow::Dodaj(QStringLiteral("IDFirmy"), 0);
                TListaParametrow::Dodaj(QStringLiteral("NazwaFirmy"), QStringLiteral("kilka firm"));
            }
        }
    }
    TListaParametrow::Dodaj(QStringLiteral("JakaEwidencja"), przedmiot);
    auto* parametry = new TFEwidencjaOLAP(this);
    parametry->exec();
}

void PokazOpcjeOLAP()
{
    TFOpcjeOLAP okno(QApplication::activeWindow());
    okno.exec();
}

} // namespace qx::reports_olap_ui
