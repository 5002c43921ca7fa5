// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/modernisation_wizard.h"
#include "assets/asset_operations.h"
#include "assets/asset_procedures.h"
#include "assets/depreciation_plan.h"
#include "assets/records.h"
#include "assets_ui/purchase_frame.h"
#include "assets_ui/purchase_steps.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "platform/db/connection.h"

#include <QApplication>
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

constexpr int kTypZapisuRejestruVat = 102;

const char* const kKrokiModernizacji[5] = {"Wstęp", "Księgowanie faktury VAT do rejestru", "Rozliczanie modernizacji ŚT",
                                           "Tworzenie nowego planu amortyzacyjnego", "Zakończenie"};

TQXNumEdit* kwotaModernizacji(QWidget* rodzic, const QString& nazwa, bool tylkoOdczyt)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(nazwa);
    e->Decimals = 2;
    e->setReadOnly(tylkoOdczyt);
    return e;
}

QVBoxLayout* ukladStrony(QWidget* s)
{
    return static_cast<QVBoxLayout*>(s->layout());
}

} // namespace

TFWizSTModernizacja::TFWizSTModernizacja(QWidget* owner) : TFWizard(owner)
{
    setObjectName(QStringLiteral("FWizSTModernizacja"));
    setWindowTitle(QStringLiteral("Asystent modernizacji środka trwałego"));
    LName->setText(QStringLiteral("Modernizacja środka trwałego"));
    for (int i = 0; i < 5; ++i)
        DodajKrok(i, QString::fromUtf8(kKrokiModernizacji[i]));
    for (QLabel* l : PanelLeft->findChildren<QLabel*>())
        if (!dynamic_cast<TObrazekKroku*>(l) && Tag(l) == 1)
            EtykietaKroku1 = l;
    TSTStart = DodajStroneKreatora(WizPageControl, 0);
    TSTWartosc = DodajStroneKreatora(WizPageControl, 1);
    TSTRozliczanie = DodajStroneKreatora(WizPageControl, 2);
    TSTAmortyzacja = DodajStroneKreatora(WizPageControl, 3);
    TSTStop = DodajStroneKreatora(WizPageControl, 4);
    strony_ = {TSTStart, TSTWartosc, TSTRozliczanie, TSTAmortyzacja, TSTStop};

    auto* wstep = new QLabel(QStringLiteral("<b>Asystent przeprowadzi Cię przez wszystkie czynności związane z"
                                            " modernizacją środka trwałego</b>"),
                             TSTStart);
    wstep->setWordWrap(true);
    ukladStrony(TSTStart)->addWidget(wstep);
    ukladStrony(TSTStart)->addStretch();

    LWartoscOpis = new QLabel(QStringLiteral("Księgowanie modernizacji do rejestru VAT"), TSTWartosc);
    EWartosc = kwotaModernizacji(TSTWartosc, QStringLiteral("EWartosc"), false);
    ENrDokumentu = new QLineEdit(TSTWartosc);
    ENrDokumentu->setObjectName(QStringLiteral("ENrDokumentu"));
    EData = new TQXDateEdit(TSTWartosc);
    EData->setObjectName(QStringLiteral("EData"));
    for (QWidget* w : std::initializer_list<QWidget*>{EWartosc, ENrDokumentu, EData})
        w->setEnabled(false);
    BRejVATAgain = new QPushButton(QStringLiteral("&Powtórz"), TSTWartosc);
    BRejVATAgain->setObjectName(QStringLiteral("BRejVATAgain"));
    BRejVATAgain->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    BRejVATAgain->setFocusPolicy(Qt::NoFocus);
    BNieKsieguj = new QCheckBox(QStringLiteral("Nie księguj modernizacji do rejestru VAT"), TSTWartosc);
    BNieKsieguj->setObjectName(QStringLiteral("BNieKsieguj"));
    auto* w = new QGridLayout;
    w->addWidget(new QLabel(QStringLiteral("Wartość (do celów amortyzacji)"), TSTWartosc), 0, 0);
    w->addWidget(EWartosc, 0, 1);
    w->addWidget(new QLabel(QStringLiteral("Nr dokumentu"), TSTWartosc), 1, 0);
    w->addWidget(ENrDokumentu, 1, 1);
    w->addWidget(new QLabel(QStringLiteral("Data wprowadzenia"), TSTWartosc), 2, 0);
    w->addWidget(EData, 2, 1);
    w->addWidget(BRejVATAgain, 2, 2);
    w->addWidget(BNieKsieguj, 3, 0, 1, 3);
    ukladStrony(TSTWartosc)->addWidget(LWartoscOpis);
    ukladStrony(TSTWartosc)->addLayout(w);
    ukladStrony(TSTWartosc)->addStretch();

    FrZapisST = new TFrZapisST(TSTRozliczanie);
    FrZapisST->setObjectName(QStringLiteral("FrZapisST"));
    FrZapisST->cbZweryfikowanoPowiazanie->hide();
    ukladStrony(TSTRozliczanie)->addWidget(FrZapisST);
    ukladStrony(TSTRozliczanie)->addStretch();

    Label4 = new QLabel(QStringLiteral("Modernizacja środka trwałego zmieniła wartość, od której będą naliczane raty"
                                       " amortyzacyjne. Powinieneś teraz na nowo wygenerować plan amortyzacyjny"),
                        TSTAmortyzacja);
    Label4->setWordWrap(true);
    CBPlan = new QCheckBox(QStringLiteral("Generuj plan amortyzacyjny"), TSTAmortyzacja);
    CBPlan->setObjectName(QStringLiteral("CBPlan"));
    CBPlan->setChecked(true);
    gbLimitAmortyzacji50kE = new QGroupBox(QStringLiteral("Limit amortyzacji 50 000 EUR"), TSTAmortyzacja);
    gbLimitAmortyzacji50kE->setObjectName(QStringLiteral("gbLimitAmortyzacji50kE"));
    auto* g = new QGridLayout(gbLimitAmortyzacji50kE);
    neLimitRoku = kwotaModernizacji(gbLimitAmortyzacji50kE, QStringLiteral("neLimitRoku"), true);
    neLimitDlaTegoST = kwotaModernizacji(gbLimitAmortyzacji50kE, QStringLiteral("neLimitDlaTegoST"), true);
    neLimitSTDoOdpisu = kwotaModernizacji(gbLimitAmortyzacji50kE, QStringLiteral("neLimitSTDoOdpisu"), false);
    bUzyjMaksimum = new QPushButton(QStringLiteral("Użyj maksymalnej kwoty do odpisu"), gbLimitAmortyzacji50kE);
    bUzyjMaksimum->setObjectName(QStringLiteral("bUzyjMaksimum"));
    g->addWidget(new QLabel(QStringLiteral("Zostało do wykorzystania w  "), gbLimitAmortyzacji50kE), 0, 0);
    g->addWidget(neLimitRoku, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Maksymalny odpis dla tego ŚT"), gbLimitAmortyzacji50kE), 1, 0);
    g->addWidget(neLimitDlaTegoST, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Do odpisu w ramach tego ŚT"), gbLimitAmortyzacji50kE), 2, 0);
    g->addWidget(neLimitSTDoOdpisu, 2, 1);
    g->addWidget(bUzyjMaksimum, 3, 0, 1, 2);
    gbLimitAmortyzacji50kE->hide();
    ukladStrony(TSTAmortyzacja)->addWidget(Label4);
    ukladStrony(TSTAmortyzacja)->addWidget(CBPlan);
    ukladStrony(TSTAmortyzacja)->addWidget(gbLimitAmortyzacji50kE);
    ukladStrony(TSTAmortyzacja)->addStretch();

    LStop = new QLabel(TSTStop);
    LStop->setObjectName(QStringLiteral("LStop"));
    LStop->setWordWrap(true);
    ukladStrony(TSTStop)->addWidget(LStop);
    ukladStrony(TSTStop)->addStretch();

    EData->UstawDate(assets::PoczatekMiesiaca(AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate()));
    BNieKsieguj->setChecked(!AktualnaFirma.PlatnikVAT);
    BNieKsieguj->setVisible(AktualnaFirma.PlatnikVAT);
    BRejVATAgain->setEnabled(AktualnaFirma.PlatnikVAT);
    FrZapisST->Inicjuj(-1, Komenda, 1);
    BNieKsiegujClick();
    FrZapisST->rgSposobRozliczaniaClick();

    const auto chronione = [](const std::function<void()>& f) { return [f] { WykonajZKomunikatem(f); }; };
    disconnect(BNext, &QAbstractButton::clicked, nullptr, nullptr);
    connect(BNext, &QAbstractButton::clicked, this, chronione([this] { Dalej(); }));
    connect(BNieKsieguj, &QCheckBox::clicked, this, chronione([this] { BNieKsiegujClick(); }));
    connect(BRejVATAgain, &QPushButton::clicked, this, chronione([this] { BAgainClick(); }));
    connect(bUzyjMaksimum, &QPushButton::clicked, this, chronione([this] { bUzyjMaksimumClick(); }));
    connect(neLimitSTDoOdpisu, &QLineEdit::textChanged, this, chronione([this] { neLimitSTDoOdpisuChange(); }));
    connect(ENrDokumentu, &QLineEdit::textChanged, this,
            [this] { FrZapisST->ENrFakturyZakupu->setText(ENrDokumentu->text()); });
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

qx::db::Connection& TFWizSTModernizacja::polaczenie() const
{
    return Komenda->Connection->Physical();
}

QWidget* TFWizSTModernizacja::NastepnaStrona(QWidget* biezaca)
{
    return NastepnaWKolejnosci(strony_, biezaca);
}

QWidget* TFWizSTModernizacja::PoprzedniaStrona(QWidget* biezaca)
{
    return PoprzedniaWKolejnosci(strony_, biezaca);
}

void TFWizSTModernizacja::BNieKsiegujClick()
{
    const bool zaznaczone = BNieKsieguj->isChecked();
    BRejVATAgain->setEnabled(!zaznaczone);
    for (QWidget* w : std::initializer_list<QWidget*>{EWartosc, ENrDokumentu, EData})
        w->setEnabled(zaznaczone);
    // The entry added in this run goes with the registration.
    if (IdZapisu > 0)
        polaczenie().exec(QStringLiteral("DELETE FROM RV_ZAPIS WHERE ID = ?"), Params(QVariantList{IdZapisu}));
    IdZapisu = 0;
    FrZapisST->setEnabled(true);
    FrZapisST->UstawSposob(2, true);
    if (zaznaczone) {
        LWartoscOpis->setText(QStringLiteral("Podaj wartość środka, dokument i datę modernizacji"));
        if (EtykietaKroku1)
            EtykietaKroku1->setText(QStringLiteral("Wprowadzanie wartości modernizacji"));
        FrZapisST->UstawDostepnosc(true);
    } else {
        if (!przelacznik_)
            PokazanoStrone(WizPageControl->currentWidget(), true);
        LWartoscOpis->setText(QStringLiteral("Księgowanie modernizacji do rejestru VAT"));
        if (EtykietaKroku1)
            EtykietaKroku1->setText(QString::fromUtf8(kKrokiModernizacji[1]));
        FrZapisST->UstawDostepnosc(false);
        FrZapisST->cbNiePodlega24d->setEnabled(true);
    }
    przelacznik_ = false;
}

void TFWizSTModernizacja::BAgainClick()
{
    PokazanoStrone(WizPageControl->currentWidget(), true);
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
        OznaczKrok(3);
        LStop->setText(WszystkieKrokiWykonane()
                           ? QStringLiteral("Gratulacje! Wykonałeś wszystkie przewidziane czynności związane z"
                                            " modernizacją środka trwałego")
                           : QStringLiteral("Nie wykonałeś wszystkich przewidzianych czynności związanych z"
                                            " modernizacją nowego środka trwałego"));
    }
}

void TFWizSTModernizacja::stronaWartosci(bool ponownie)
{
    if (!BNieKsieguj->isChecked()) {
        OznaczKrok(0);
        repaint();
        if (IdZapisu < 1) {
            const std::optional<int> rejestr = WybierzRejestrZakupowST(this, polaczenie());
            if (!rejestr) {
                done(mrCancel);
                return;
            }
            IdZapisu = -1;
            const QString id = *rejestr == -1
                                   ? QString()
                                   : AddRecord(*DataM, kTypZapisuRejestruVat, nullptr, Komenda, false, false);
            if (id.isEmpty()) {
                BNieKsieguj->setChecked(true);
                BNieKsiegujClick();
                (*rejestr == -1 ? static_cast<QWidget*>(EWartosc) : ENrDokumentu)->setFocus();
            } else {
                IdZapisu = id.toInt();
                FrZapisST->UstawIdZapisu(IdZapisu);
            }
        } else if (ponownie) {
            EditRecord(*DataM, kTypZapisuRejestruVat, nullptr, Komenda, false, QString::number(IdZapisu), false);
        }
        if (IdZapisu >= 1) {
            auto r = polaczenie().exec(QStringLiteral("SELECT WARTOSC_NETTO, DATA_WYSTAWIENIA_FAKTURY, NR_DOKUMENTU"
                                                      " FROM RV_ZAPIS WHERE ID = ?"),
                                       Params(QVariantList{IdZapisu}));
            if (!r.eof()) {
                EWartosc->UstawKwote(Currency::fromStored(r.value(0)));
                EData->UstawDate(r.value(1).toDate());
                ENrDokumentu->setText(r.value(2).toString());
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

bool TFWizSTModernizacja::Dalej()
{
    if (WizPageControl->currentWidget() == TSTRozliczanie && !SprawdzRozliczenieZakupu(*FrZapisST))
        return false;
    TFWizard::BNextClick();
    return true;
}

void TFWizSTModernizacja::Zakoncz()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Kursor {
        ~Kursor() { QApplication::restoreOverrideCursor(); }
    } kursor;
    auto& c = polaczenie();
    if (!assets::CzyOperacjaRodzaju0NiePozniej(c, IdSrodka, Data)) {
        PokazKomunikat(QStringLiteral("Data wprowadzonej operacji modernizacji jest \nwczesniejsza niz data przyjęcia"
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
