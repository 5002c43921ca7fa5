// SPDX-License-Identifier: GPL-3.0-or-later
// The card's depreciation page: methods, periods, months and parameters.
#include "assets/asset_procedures.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include "assets/yearly_limit.h"
#include "assets_ui/asset_card.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/ui/application_exception.h"
#include "core/session/session_records.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/parameter_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace qx::assets_ui {

using assets::WartosciST;

void TFSrodekTrwaly::ZbudujListeMetod(const QDate& przyjecie)
{
    const int pozycja = EMetodaAmortyzacji->currentIndex();
    const QSignalBlocker b(EMetodaAmortyzacji);
    EMetodaAmortyzacji->clear();
    EMetodaAmortyzacji->addItems(assets::ListaMetod(przyjecie));
    EMetodaAmortyzacji->setCurrentIndex(pozycja);
    const QSignalBlocker bl(neLimitSTDoOdpisu);
    if (przyjecie < QDate(2007, 1, 1)) {
        neLimitSTDoOdpisu->UstawKwote(Currency());
        neLimitRoku->UstawKwote(Currency());
        limitO_ = Currency();
        return;
    }
    Label22->setText(QStringLiteral("Pozostało do wykorzystania w ") + QString::number(przyjecie.year()));
    const assets::LimitRoczny l =
        assets::ObliczLimitRoczny(polaczenie(), PobierzIdObiektu(), przyjecie, AktualnaFirma.Id, limitL_);
    limitL_ = l.L;
    limitO_ = l.O;
    limitM_ = l.M;
    neLimitSTDoOdpisu->setEnabled(l.BrakOdpisu);
    bUzyjMaksimum->setEnabled(l.BrakOdpisu);
    Label26->setText(l.BrakOdpisu ? QStringLiteral("Do odpisu w ramach tego ŚT ")
                                  : QStringLiteral("Zaksięgowana rata odpisu "));
    neLimitRoku->UstawKwote(l.R);
    neLimitDlaTegoST->UstawKwote(l.M);
    neLimitSTDoOdpisu->UstawKwote(l.U);
    neLimitSTDoOdpisu->setReadOnly(!(l.M > Currency()));
    limitWczytany_ = l.U;
    gbLimitAmortyzacji50kE->setTitle(assets::TytulLimituAmortyzacji(przyjecie.year(), l.L));
}

void TFSrodekTrwaly::neLimitSTDoOdpisuChange()
{
    // The field's maximum is M.
    if (neLimitSTDoOdpisu->Kwota() > limitM_) {
        neLimitSTDoOdpisu->UstawKwote(limitM_);
        return;
    }
    limitZmieniony_ = true;
    const Currency kwota = neLimitSTDoOdpisu->Kwota();
    const assets::LimitRoczny l{limitL_, {}, limitO_, {}, limitM_, true};
    neLimitRoku->UstawKwote(assets::PozostaloPoKwocie(l, kwota));
    WartosciST().KwotaDoOdpisuWLimicie = kwota;
}

void TFSrodekTrwaly::bUzyjMaksimumClick()
{
    neLimitSTDoOdpisu->UstawKwote(neLimitDlaTegoST->Kwota());
}

void TFSrodekTrwaly::pokazWidocznosc(const assets::ZmianaMetody& z)
{
    GBParametryAmortyzacji->setVisible(z.ParametryWidoczne);
    for (QWidget* w : std::initializer_list<QWidget*>{GBMiesiaceOdpisow, GBOkresyOdpisow, GBOdpisSezonowy, LStawka,
                                                      EStawka})
        w->setVisible(z.MiesiaceWidoczne);
    gbLimitAmortyzacji50kE->setVisible(z.LimitWidoczny);
}

void TFSrodekTrwaly::EMetodaAmortyzacjiChange()
{
    const int m = EMetodaAmortyzacji->currentIndex();
    const QDate d = WartosciST().DataPrzyjeciaST;
    Currency pozostalo;
    Currency wykorzystano;
    if (wczytana_ && d >= QDate(2007, 1, 1) && (m == 2 || m == 3)) {
        const assets::LimitRoczny l = assets::ObliczLimitRoczny(polaczenie(), PobierzIdObiektu(), d, AktualnaFirma.Id);
        pozostalo = l.R;
        wykorzystano = l.U;
    }
    const assets::ZmianaMetody z = assets::ZmienMetode(ERodzaj->currentIndex(), WartosciST().WartoscPrzyjeciaST, d, m,
                                                       wczytana_, pozostalo, wykorzystano);
    if (!z.Komunikat.isEmpty()) {
        PokazKomunikat(z.Komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION);
        wZmianie_ = true;
        EMetodaAmortyzacji->setCurrentIndex(z.Pozycja);
        wZmianie_ = false;
    }
    pokazWidocznosc(z);
    if (!z.Komunikat.isEmpty())
        return;
    if (WartosciST().TrybKreatoraPrzyjecia && ERodzaj->currentIndex() == 0)
        assets::WstawDomyslneMnozniki(polaczenie(), PobierzIdObiektu(), z.Pozycja + 1);
    FiltrujParametryAmortyzacji();
}

void TFSrodekTrwaly::ERodzajChange()
{
    const bool niematerialna = ERodzaj->currentIndex() + 1 == assets::RodzajWartoscNiematerialna;
    wZmianie_ = true;
    EMetodaAmortyzacji->setCurrentIndex(pozycjaMetody_);
    wZmianie_ = false;
    EMetodaAmortyzacjiChange();
    PokazZakladkeWgLitery(QStringLiteral("W"), ftDrzewoOpcji, pcSrodekTrwaly,
                          !niematerialna && !WartosciST().TrybKreatoraPrzyjecia);
    setWindowTitle(ERodzaj->currentText());
}

void TFSrodekTrwaly::PokazMiesiaceOdpisow()
{
    for (int i = 0; i < Miesiace.size(); ++i) {
        Miesiace.at(i)->setChecked(maska_ & (1 << i));
        Miesiace.at(i)->setEnabled(true);
    }
    QXRKwotaCalkowita->setEnabled(true);
    QXRKwotaCzesciowa->setEnabled(true);
}

int TFSrodekTrwaly::PobierzMiesiaceOdpisow() const
{
    int maska = 0;
    for (int i = 0; i < Miesiace.size(); ++i)
        if (Miesiace.at(i)->isChecked())
            maska |= 1 << i;
    return maska;
}

void TFSrodekTrwaly::UstawDostepnoscMiesiecy()
{
    for (QCheckBox* m : Miesiace)
        m->setEnabled(QXRMiesieczny->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{QXRKwotaCalkowita, QXRKwotaCzesciowa, QXBZaznaczWszystkie})
        w->setEnabled(maska_ != 4095);
}

void TFSrodekTrwaly::UstawMiesiaceOkresu(int krok)
{
    const int maska = assets::MaskaOkresu(krok);
    for (int i = 0; i < Miesiace.size(); ++i) {
        Miesiace.at(i)->setChecked(maska & (1 << i));
        Miesiace.at(i)->setEnabled(krok == 1);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{QXRKwotaCalkowita, QXRKwotaCzesciowa, QXBZaznaczWszystkie})
        w->setEnabled(krok == 1);
}

int TFSrodekTrwaly::PobierzOkresOdpisow() const
{
    return QXRMiesieczny->isChecked() ? 1 : QXRKwartalny->isChecked() ? 2 : QXRRoczny->isChecked() ? 3 : 0;
}

void TFSrodekTrwaly::QXRMiesiecznyClick()
{
    PokazMiesiaceOdpisow();
    for (QWidget* w : std::initializer_list<QWidget*>{QXRKwotaCalkowita, QXRKwotaCzesciowa, QXBZaznaczWszystkie})
        w->setEnabled(maska_ != 4095);
}

void TFSrodekTrwaly::QXBZaznaczWszystkieClick()
{
    UstawMiesiaceOkresu(1);
    QXRKwotaCalkowita->setEnabled(false);
    QXRKwotaCzesciowa->setEnabled(false);
    QXRKwotaCalkowita->setChecked(true);
    QXBZaznaczWszystkie->setEnabled(false);
}

void TFSrodekTrwaly::GBMiesiaceOdpisowExit()
{
    maska_ = PobierzMiesiaceOdpisow();
    for (QWidget* w : std::initializer_list<QWidget*>{QXRKwotaCalkowita, QXRKwotaCzesciowa, QXBZaznaczWszystkie})
        w->setEnabled(maska_ != 4095);
    if (maska_ == 4095)
        QXRKwotaCalkowita->setChecked(true);
}

bool TFSrodekTrwaly::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusOut && Miesiace.contains(qobject_cast<QCheckBox*>(o))) {
        QWidget* nowy = QApplication::focusWidget();
        if (!nowy || !GBMiesiaceOdpisow->isAncestorOf(nowy))
            WykonajZKomunikatem([this] { GBMiesiaceOdpisowExit(); });
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

void TFSrodekTrwaly::ZapiszZakladkeAmortyzacji()
{
    assets::UstawieniaAmortyzacji u;
    u.Stawka = EStawka->Kwota();
    u.Sposob = EMetodaAmortyzacji->currentIndex() + 1;
    u.Okres = PobierzOkresOdpisow();
    u.Rocznego = QXRKwotaCalkowita->isChecked();
    u.Sezony = PobierzMiesiaceOdpisow();
    u.Rodzaj = ERodzaj->currentIndex() + 1;
    assets::ZapiszZakladkeAmortyzacji(polaczenie(), PobierzIdObiektu(), u);
}

void TFSrodekTrwaly::BInsertClick()
{
    TListaParametrow::Dodaj(QStringLiteral("ID_SRODKA"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("ID_STRATEGII"), EMetodaAmortyzacji->currentIndex());
    if (DataM)
        AddRecord(*DataM, 71, nullptr, Polecenie, false, true);
    FiltrujParametryAmortyzacji();
}

void TFSrodekTrwaly::BUpdateClick()
{
    TListaParametrow::Dodaj(QStringLiteral("ID_SRODKA"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("ID_STRATEGII"), EMetodaAmortyzacji->currentIndex());
    SiatkaListy lista(DBGParametryAmortyzacji);
    if (DataM && EditRecord(*DataM, 71, &lista, Polecenie, false, QString(), true))
        FiltrujParametryAmortyzacji();
}

void TFSrodekTrwaly::BDelClick()
{
    SiatkaListy lista(DBGParametryAmortyzacji);
    if (DataM && DeleteRecord(*DataM, 71, &lista, Polecenie))
        FiltrujParametryAmortyzacji();
}

void TFSrodekTrwaly::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    // In the acceptance wizard the card starts with the method's default
    // parameters, no right asked; only the missing ones are inserted.
    if (wczytana_ && WartosciST().TrybKreatoraPrzyjecia)
        WykonajZKomunikatem([this] {
            assets::WstawDomyslneMnozniki(polaczenie(), PobierzIdObiektu(), EMetodaAmortyzacji->currentIndex() + 1);
            FiltrujParametryAmortyzacji();
        });
}

void TFSrodekTrwaly::BDefaultClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.ParAm.WstawBrak")))
        return;
    assets::WstawDomyslneMnozniki(polaczenie(), PobierzIdObiektu(), EMetodaAmortyzacji->currentIndex() + 1);
    FiltrujParametryAmortyzacji();
}

} // namespace qx::assets_ui
