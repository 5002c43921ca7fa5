// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/modernisation_wizard.h"
#include "assets/asset_operations.h"
#include "assets/asset_procedures.h"
#include "assets/depreciation_plan.h"
#include "assets/records.h"
#include "assets_ui/purchase_frame.h"
#include "assets_ui/purchase_steps.h"
#include "core/data/scoped.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using qx::db::Params;

namespace {

const char* const kKrokiModernizacji[5] = {"Wstęp", "Księgowanie faktury VAT do rejestru", "Rozliczanie modernizacji ŚT",
                                           "Tworzenie nowego planu amortyzacyjnego", "Zakończenie"};

} // namespace

TFWizSTModernizacja::TFWizSTModernizacja(QWidget* owner) : TFWizSTZakup(owner)
{
    setObjectName(QStringLiteral("FWizSTModernizacja"));
    setWindowTitle(QStringLiteral("Asystent modernizacji środka trwałego"));
    LName->setText(QStringLiteral("Modernizacja środka trwałego"));
    DodajKroki(kKrokiModernizacji, {&TSTStart, &TSTWartosc, &TSTRozliczanie, &TSTAmortyzacja, &TSTStop});

    UtworzWstep(QStringLiteral("<b>Asystent przeprowadzi Cię przez wszystkie czynności związane z"
                               " modernizacją środka trwałego</b>"));

    UtworzPolaWartosci(QStringLiteral("Księgowanie modernizacji do rejestru VAT"),
                       QStringLiteral("Nie księguj modernizacji do rejestru VAT"));
    for (QWidget* w : std::initializer_list<QWidget*>{EWartosc, ENrDokumentu, EData})
        w->setEnabled(false);
    auto* w = new QGridLayout;
    WierszSiatki(w, 0, 0, QStringLiteral("Wartość (do celów amortyzacji)"), EWartosc);
    WierszSiatki(w, 1, 0, QStringLiteral("Nr dokumentu"), ENrDokumentu);
    WierszSiatki(w, 2, 0, QStringLiteral("Data wprowadzenia"), EData);
    w->addWidget(BRejVATAgain, 2, 2);
    w->addWidget(BNieKsieguj, 3, 0, 1, 3);
    UkladStrony(TSTWartosc)->addWidget(LWartoscOpis);
    UkladStrony(TSTWartosc)->addLayout(w);
    UkladStrony(TSTWartosc)->addStretch();

    UtworzRozliczanie();

    Label4 = UtworzPlan(QStringLiteral("Modernizacja środka trwałego zmieniła wartość, od której będą naliczane raty"
                                       " amortyzacyjne. Powinieneś teraz na nowo wygenerować plan amortyzacyjny"));
    gbLimitAmortyzacji50kE = new QGroupBox(QStringLiteral("Limit amortyzacji 50 000 EUR"), TSTAmortyzacja);
    gbLimitAmortyzacji50kE->setObjectName(QStringLiteral("gbLimitAmortyzacji50kE"));
    auto* g = new QGridLayout(gbLimitAmortyzacji50kE);
    neLimitRoku = PoleKwoty(gbLimitAmortyzacji50kE, QStringLiteral("neLimitRoku"), 2, true);
    neLimitDlaTegoST = PoleKwoty(gbLimitAmortyzacji50kE, QStringLiteral("neLimitDlaTegoST"), 2, true);
    neLimitSTDoOdpisu = PoleKwoty(gbLimitAmortyzacji50kE, QStringLiteral("neLimitSTDoOdpisu"), 2);
    bUzyjMaksimum = new QPushButton(QStringLiteral("Użyj maksymalnej kwoty do odpisu"), gbLimitAmortyzacji50kE);
    bUzyjMaksimum->setObjectName(QStringLiteral("bUzyjMaksimum"));
    WierszSiatki(g, 0, 0, QStringLiteral("Zostało do wykorzystania w  "), neLimitRoku);
    WierszSiatki(g, 1, 0, QStringLiteral("Maksymalny odpis dla tego ŚT"), neLimitDlaTegoST);
    WierszSiatki(g, 2, 0, QStringLiteral("Do odpisu w ramach tego ŚT"), neLimitSTDoOdpisu);
    g->addWidget(bUzyjMaksimum, 3, 0, 1, 2);
    gbLimitAmortyzacji50kE->hide();
    UkladStrony(TSTAmortyzacja)->addWidget(gbLimitAmortyzacji50kE);
    UkladStrony(TSTAmortyzacja)->addStretch();

    UtworzZakonczenie();

    EData->UstawDate(assets::PoczatekMiesiaca(AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate()));
    UstawKsiegowanie();
    FrZapisST->rgSposobRozliczaniaClick();

    PolaczPrzyciski();
    connect(bUzyjMaksimum, &QPushButton::clicked, this, Chronione([this] { bUzyjMaksimumClick(); }));
    connect(neLimitSTDoOdpisu, &QLineEdit::textChanged, this, Chronione([this] { neLimitSTDoOdpisuChange(); }));
    PrzyZmianieStrony = [this](QWidget* opuszczana, bool&) {
        if (opuszczana == TSTWartosc)
            assets::WartosciST().DaneKreatoraPrzyjecia.NrDokumentu = ENrDokumentu->text();
    };
}

bool TFWizSTModernizacja::UruchomDlaSrodka(int idSrodka)
{
    IdSrodka = idSrodka;
    return Uruchom();
}

void TFWizSTModernizacja::BNieKsiegujClick()
{
    const bool zaznaczone = PrzelaczPolaWartosci({EWartosc, ENrDokumentu, EData});
    // The entry added in this run goes with the registration.
    if (IdZapisu > 0)
        polaczenie().exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = ?"), Params(QVariantList{IdZapisu}));
    IdZapisu = 0;
    FrZapisST->setEnabled(true);
    FrZapisST->UstawSposob(2, true);
    if (zaznaczone) {
        OpiszWartosc(QStringLiteral("Podaj wartość środka, dokument i datę modernizacji"),
                     QStringLiteral("Wprowadzanie wartości modernizacji"));
        FrZapisST->UstawDostepnosc(true);
    } else {
        if (!przelacznik_)
            PokazanoStrone(WizPageControl->currentWidget(), true);
        OpiszWartosc(QStringLiteral("Księgowanie modernizacji do rejestru VAT"),
                     QString::fromUtf8(kKrokiModernizacji[1]));
        FrZapisST->UstawDostepnosc(false);
        FrZapisST->cbNiePodlega24d->setEnabled(true);
    }
    przelacznik_ = false;
}

void TFWizSTModernizacja::PokazanoStrone(QWidget* s, bool ponownie)
{
    WyroznijKrok(Tag(s));
    if (s == TSTWartosc) {
        stronaWartosci(ponownie);
    } else if (s == TSTRozliczanie) {
        if (IdZapisu >= 1)
            FrZapisST->WczytajZapis(IdZapisu);
        // The picker lists the invoices issued up to the modernisation.
        FrZapisST->DataWprowadzenia = EData->Data();
        OznaczKrok(1);
    } else if (s == TSTAmortyzacja) {
        stronaAmortyzacji();
    } else if (s == TSTStop) {
        PokazZakonczenie(3, QStringLiteral("modernizacją środka trwałego"),
                         QStringLiteral("modernizacją nowego środka trwałego"));
    }
}

void TFWizSTModernizacja::stronaWartosci(bool ponownie)
{
    if (!BNieKsieguj->isChecked()) {
        OznaczKrok(0);
        repaint();
        if (IdZapisu < 1) {
            const std::optional<int> rejestr = WybierzRejestr();
            if (!rejestr)
                return;
            IdZapisu = -1;
            const QString id = *rejestr == -1 ? QString() : DodajZapisRejestru();
            if (id.isEmpty()) {
                BNieKsieguj->setChecked(true);
                BNieKsiegujClick();
                (*rejestr == -1 ? static_cast<QWidget*>(EWartosc) : ENrDokumentu)->setFocus();
            } else {
                IdZapisu = id.toInt();
                FrZapisST->UstawIdZapisu(IdZapisu);
            }
        } else if (ponownie) {
            PoprawZapisRejestru(QString::number(IdZapisu));
        }
        if (IdZapisu >= 1) {
            if (const std::optional<DokumentZapisu> d = CzytajDokumentZapisu(IdZapisu)) {
                EWartosc->UstawKwote(d->Netto);
                EData->UstawDate(d->Data);
                ENrDokumentu->setText(d->NrDokumentu);
            }
            OznaczKrok(1);
        }
    }
    if (BNieKsieguj->isChecked())
        OznaczKrok(0);
}

bool TFWizSTModernizacja::CzyLimit50kEUR()
{
    auto r = polaczenie().exec(QStringLiteral("SELECT DATA_WPROWADZENIA, SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                               Params(QVariantList{IdSrodka}));
    if (r.eof())
        return false;
    const QDate przyjecie = r.value(0).toDate();
    const int sposob = r.value(1).toInt();
    return przyjecie.isValid() && przyjecie >= QDate(2007, 1, 1)
           && (sposob == assets::MetodaPreferencyjnaLiniowa || sposob == assets::MetodaPreferencyjnaDegresywna)
           && assets::CzyBrakOdpisuJednorazowego(polaczenie(), IdSrodka);
}

void TFWizSTModernizacja::stronaAmortyzacji()
{
    Data = EData->Data();
    Wartosc = EWartosc->Kwota();
    NrDokumentu = ENrDokumentu->text();
    const int sposob = FrZapisST->Sposob();
    const bool zaznaczone = BNieKsieguj->isChecked();
    if ((zaznaczone && sposob == 1 && FrZapisST->FrKontrahent->IdKontrahenta() != 0
         && FrZapisST->EWartoscNabycia->Kwota() > Currency())
        || sposob == 2 || (!zaznaczone && sposob == 0 && IdZapisu != 0))
        OznaczKrok(2);
    const bool limit = CzyLimit50kEUR();
    gbLimitAmortyzacji50kE->setVisible(limit);
    if (!limit)
        return;
    if (!notatka_) {
        Label4->setText(Label4->text() + QStringLiteral("\nUzupełnij najpierw parametry amortyzacji limitu 50 000 EUR"));
        notatka_ = true;
    }
    Limit = assets::ObliczLimitRoczny(polaczenie(), IdSrodka, QDate(), AktualnaFirma.Id);
    neLimitRoku->UstawKwote(Limit.R);
    neLimitDlaTegoST->UstawKwote(Limit.M);
    neLimitSTDoOdpisu->UstawKwote(Limit.U);
}

void TFWizSTModernizacja::neLimitSTDoOdpisuChange()
{
    neLimitRoku->UstawKwote(Zaokraglij(Limit.L - (neLimitSTDoOdpisu->Kwota() + Limit.O), Currency::fromGrosze(1)));
}

void TFWizSTModernizacja::bUzyjMaksimumClick()
{
    neLimitSTDoOdpisu->UstawKwote(neLimitDlaTegoST->Kwota());
}

bool TFWizSTModernizacja::MoznaDalej(QWidget* s)
{
    return s != TSTRozliczanie || SprawdzRozliczenieZakupu(*FrZapisST);
}

void TFWizSTModernizacja::Zakoncz()
{
    const TWaitCursor kursor;
    auto& c = polaczenie();
    if (!assets::CzyOperacjaRodzaju0NiePozniej(c, IdSrodka, Data)) {
        PokazKomunikat(QStringLiteral("Data wprowadzonej operacji modernizacji jest \nwcześniejsza niż data przyjęcia"
                                      " środka trwałego."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    {
        qx::db::Transaction t(c);
        IdOperacji = c.exec(QStringLiteral("INSERT INTO RV_ST_OPERACJA (ID_SRODKA, DATA_OPERACJI, RODZAJ, NR_DOWODU,"
                                           " WARTOSC_OPERACJI, OPIS) VALUES (?, ?, 2, ?, ?, '') RETURNING ID"),
                            Params(QVariantList{IdSrodka, Data, NrDokumentu, qlonglong(Wartosc.raw())}))
                         .value(0)
                         .toInt();
        FrZapisST->UstawIdOperacji(IdOperacji);
        assets::ObliczWartosciST(c, IdSrodka);
        FrZapisST->Zapisz(IdSrodka, 2);
        if (CBPlan->isChecked()) {
            if (gbLimitAmortyzacji50kE->isVisibleTo(this))
                assets::GenerujPlanAmortyzacyjny(c, IdSrodka, assets::DataZerowa,
                                                 Zaokraglij(neLimitSTDoOdpisu->Kwota(), Currency::fromGrosze(1)));
            else
                assets::GenerujPlanAmortyzacyjny(c, IdSrodka, QDate(), std::nullopt);
        }
        t.commit();
    }
    done(mrOk);
}

} // namespace qx::assets_ui
