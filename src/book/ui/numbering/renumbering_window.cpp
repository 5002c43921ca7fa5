// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/numbering/renumbering_window.h"
#include "book/numbering/renumbering.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "firms_ui/users_lists.h"
#include "framework/progress/progress.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace qx::book_ui {

namespace {

QButtonGroup* grupaRadiowa(QGroupBox* ramka, const QStringList& pozycje)
{
    auto* g = new QButtonGroup(ramka);
    auto* l = new QVBoxLayout(ramka);
    for (int i = 0; i < pozycje.size(); ++i) {
        auto* r = new QRadioButton(pozycje[i], ramka);
        g->addButton(r, i);
        l->addWidget(r);
    }
    return g;
}

const QString TekstPytania = QStringLiteral(
    "Zmieniłeś parametry algorytmu renumeracji. \r\nDane w obrębie aktualnego roku lub miesiąca (w zależności od "
    "ustawień) zostaną przenumerowane\r\nwedług innych kryteriów, co może spowodować zmiany kolejności wpisów.\r\n"
    "Czy dokonać renumeracji ?");

} // namespace

TFRenumeracja::TFRenumeracja(QWidget* owner) : TFFormatkaEdit(owner)
{
    setWindowTitle(QStringLiteral("Renumeracja"));
    qx::firms_ui::UstawNaglowek(LabelName, LName, QStringLiteral("Renumeracja zapisów"));
    BOK->setText(QStringLiteral("OK"));
    auto* uklad = new QHBoxLayout(Klient);

    GSortowanie = new QGroupBox(QStringLiteral(" Sposób sortowania w przypadku zapisów z tego samego dnia "), Klient);
    auto* ls = new QVBoxLayout(GSortowanie);
    GKsiega = new QGroupBox(QStringLiteral(" KPiR / Ewidencja Przychodów / Ewidencja PiR "), GSortowanie);
    GKsiega->setObjectName(QStringLiteral("GKsiega"));
    bgKsiega = grupaRadiowa(GKsiega, {QStringLiteral("Numer dokumentu"), QStringLiteral("Kolejność wprowadzania"),
                                      QStringLiteral("Najpierw sprzedaż wg nr. dok., potem zakupy wg. kol. wprow.")});
    GRejestryZakupu = new QGroupBox(QStringLiteral(" Rejestry zakupu "), GSortowanie);
    GRejestryZakupu->setObjectName(QStringLiteral("GRejestryZakupu"));
    bgRejestryZakupu =
        grupaRadiowa(GRejestryZakupu, {QStringLiteral("Numer dokumentu"), QStringLiteral("Kolejność wprowadzania")});
    GRejestrySprzedazy = new QGroupBox(QStringLiteral(" Rejestry sprzedaży "), GSortowanie);
    GRejestrySprzedazy->setObjectName(QStringLiteral("GRejestrySprzedazy"));
    bgRejestrySprzedazy =
        grupaRadiowa(GRejestrySprzedazy, {QStringLiteral("Numer dokumentu"), QStringLiteral("Kolejność wprowadzania")});
    ls->addWidget(GKsiega);
    ls->addWidget(GRejestryZakupu);
    ls->addWidget(GRejestrySprzedazy);
    ls->addStretch();
    uklad->addWidget(GSortowanie);

    GZakres = new QGroupBox(QStringLiteral(" Zakres ewidencji "), Klient);
    auto* lz = new QGridLayout(GZakres);
    CKsiega = new QCheckBox(QStringLiteral("Księga PiR"), GZakres);
    CKsiega->setObjectName(QStringLiteral("CKsiega"));
    BZaznacz = new QPushButton(QStringLiteral("Zaznacz wszystko"), GZakres);
    BZaznacz->setObjectName(QStringLiteral("BZaznacz"));
    GRejestry = new QGroupBox(QStringLiteral(" Rejestry "), GZakres);
    auto* lr = new QVBoxLayout(GRejestry);
    SRejestry = new QScrollArea(GRejestry);
    SRejestry->setObjectName(QStringLiteral("SRejestry"));
    SRejestry->setMinimumSize(280, 220);
    SRejestry->setWidgetResizable(false);
    lr->addWidget(SRejestry);
    lz->addWidget(CKsiega, 0, 0);
    lz->addWidget(BZaznacz, 0, 1);
    lz->addWidget(GRejestry, 1, 0, 1, 2);
    uklad->addWidget(GZakres);
    connect(BZaznacz, &QPushButton::clicked, this, [this] { BZaznaczClick(); });

    DodajPole(QStringLiteral("Typ_Numeracji_Ksiega"), &TypNumeracjiKsiega);
    DodajPole(QStringLiteral("Typ_Numeracji_Zakupy"), &TypNumeracjiZakupy);
    DodajPole(QStringLiteral("Typ_Numeracji_Sprzedaz"), &TypNumeracjiSprzedaz);
    InsertCommand = QStringLiteral("insert into RV_DANE_FIRMY (ID, TYP_NUMERACJI_KSIEGA, TYP_NUMERACJI_ZAKUPY, "
                                   "TYP_NUMERACJI_SPRZEDAZ) values (:ID, :Typ_Numeracji_Ksiega, :Typ_Numeracji_Zakupy, "
                                   ":Typ_Numeracji_Sprzedaz)");
    UpdateCommand = QStringLiteral("update RV_DANE_FIRMY set TYP_NUMERACJI_KSIEGA = :Typ_Numeracji_Ksiega, "
                                   "TYP_NUMERACJI_ZAKUPY = :Typ_Numeracji_Zakupy, TYP_NUMERACJI_SPRZEDAZ = "
                                   ":Typ_Numeracji_Sprzedaz where id = :ID");
}

int TFRenumeracja::ItemIndex(QButtonGroup* grupa)
{
    return grupa->checkedId();
}

void TFRenumeracja::UstawItemIndex(QButtonGroup* grupa, int indeks)
{
    if (auto* b = grupa->button(indeks))
        b->setChecked(true);
}

void TFRenumeracja::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        WczytajPola(Rekord);
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        for (int* t : {&TypNumeracjiKsiega, &TypNumeracjiZakupy, &TypNumeracjiSprzedaz})
            if (*t == 0)
                *t = 1;
    } else {
        WczytajPola(nullptr);
        TypNumeracjiKsiega = TypNumeracjiZakupy = TypNumeracjiSprzedaz = 1;
        UstawIdObiektu(AktualnaFirma.Id);
    }
    UstawItemIndex(bgKsiega, TypNumeracjiKsiega - 1);
    UstawItemIndex(bgRejestryZakupu, TypNumeracjiZakupy - 1);
    UstawItemIndex(bgRejestrySprzedazy, TypNumeracjiSprzedaz - 1);
    LName->clear();
}

void TFRenumeracja::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    if (!pokazany_) {
        pokazany_ = true;
        FormShow();
    }
}

void TFRenumeracja::FormShow()
{
    switch (RodzajEwidencji(AktualnaFirma.Id, 0)) {
    case 2:
        CKsiega->setText(QStringLiteral("Ewidencja PiR"));
        break;
    case 3:
        CKsiega->setText(QStringLiteral("Ewidencja Przychodów"));
        break;
    default:
        CKsiega->setText(QStringLiteral("Księga PiR"));
    }
    delete SRejestry->takeWidget();
    PolaRejestrow.clear();
    LUwaga = nullptr;
    WariantyRejestrow.clear();
    auto* wnetrze = new QWidget;
    if (!qx::book::RejestryRenumerowane(AktualnyRok)) {
        BZaznacz->hide();
        LUwaga = new QLabel(QStringLiteral("Uwaga \r\n\r\nPocząwszy od 2014 roku numeracja zapisów w rejestrach odbywa "
                                           "się automatycznie podczas tworzenia raportu z rejestru za bieżący okres"),
                            wnetrze);
        LUwaga->setObjectName(QStringLiteral("LUwaga"));
        LUwaga->setAlignment(Qt::AlignCenter);
        LUwaga->setWordWrap(true);
        LUwaga->setGeometry(20, 6, 240, 200);
        wnetrze->resize(270, 210);
    } else {
        BZaznacz->show();
        const auto rejestry = qx::book::RejestryFirmy(DataM->EditConnection.Physical(), AktualnaFirma.Id);
        for (int i = 0; i < rejestry.size(); ++i) {
            auto* c = new QCheckBox(rejestry[i].Nazwa, wnetrze);
            c->setProperty("Tag", rejestry[i].Id);
            c->setGeometry(20, 6 + 20 * i, 200, 18);
            PolaRejestrow << c;
            WariantyRejestrow << QString::number(rejestry[i].WariantVAT7);
        }
        wnetrze->resize(240, 12 + 20 * int(rejestry.size()));
    }
    SRejestry->setWidget(wnetrze);
}

void TFRenumeracja::BZaznaczClick()
{
    CKsiega->setChecked(true);
    for (auto* c : PolaRejestrow)
        c->setChecked(true);
}

void TFRenumeracja::BOKClick()
{
    const bool zmienione = ItemIndex(bgKsiega) + 1 != TypNumeracjiKsiega
                           || ItemIndex(bgRejestryZakupu) + 1 != TypNumeracjiZakupy
                           || ItemIndex(bgRejestrySprzedazy) + 1 != TypNumeracjiSprzedaz;
    if (zmienione && PokazKomunikat(TekstPytania, QStringLiteral("Uwaga !"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        // Stays open with its choices.
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
    TypNumeracjiKsiega = ItemIndex(bgKsiega) + 1;
    TypNumeracjiZakupy = ItemIndex(bgRejestryZakupu) + 1;
    TypNumeracjiSprzedaz = ItemIndex(bgRejestrySprzedazy) + 1;

    qx::book::ZadanieRenumeracji z;
    z.IdFirmy = AktualnaFirma.Id;
    z.Miesiac = AktualnyMiesiac;
    z.Ksiega = CKsiega->isChecked();
    z.RejestryDostepne = !BZaznacz->isHidden();
    z.Kolejnosci = {TypNumeracjiKsiega, TypNumeracjiZakupy, TypNumeracjiSprzedaz, true};
    for (int i = 0; i < PolaRejestrow.size(); ++i)
        if (PolaRejestrow[i]->isChecked())
            z.Rejestry.append({PolaRejestrow[i]->property("Tag").toInt(), WariantyRejestrow.value(i).toInt(),
                               PolaRejestrow[i]->text()});
    const int kroki = qx::book::LiczbaKrokowRenumeracji(z);
    if (kroki == 0)
        return;
    QStringList ostrzezenia;
    {
        Postep().UstawOpis1(QStringLiteral("Trwa renumeracja"));
        TProgressWindow okno(true, QStringLiteral("Proszę czekać..."), kroki);
        ostrzezenia = qx::book::WykonajRenumeracje(DataM->EditConnection.Physical(), z,
                                                   [&okno](const QString& tekst) { okno.KrokZOpisem(tekst); });
    }
    for (const auto& o : ostrzezenia)
        PokazKomunikat(o, QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
    TZbiorTypow typy;
    for (int t : {8, 102, 112, 83})
        typy.Dodaj(t);
    RefreshBrowsers(typy, true);
}

void TFRenumeracja::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("ID")).Value = AktualnaFirma.Id;
    ZapiszPola(p);
}

} // namespace qx::book_ui
