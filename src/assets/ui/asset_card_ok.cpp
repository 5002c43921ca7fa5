// SPDX-License-Identifier: GPL-3.0-or-later
// The card's loading, OK, parameters, closing and pickers.
#include "assets/asset_card.h"
#include "assets/asset_dictionaries.h"
#include "assets/asset_procedures.h"
#include "assets/depreciation_settings.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "assets_ui/purchase_frame.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace qx::assets_ui {

using assets::WartosciST;
using qx::db::Params;

namespace {

// Drives the fixed asset card from opening to save. PrepareForm fills the controls from defaults,
// the acceptance wizard's data or Rekord, and sets wczytana_ near its end so that EStatusChange
// can tell loading from a user's change. BOKClick runs the checks and the tab saves, and refuses
// by throwing EMessOut. ApplyChanges copies the controls into the parameters of the save command,
// while PoZapisie stores what depends on the asset's own row. These steps share the session values
// from WartosciST(), the place id in IdMiejsca and copies of loaded values such as
// dataPrzyjeciaWczytana_.
const QString wybierz = QStringLiteral("[Wybierz]");

// Binds an amount as the raw 64-bit integer held by Currency, so no floating-point conversion
// touches it on the way to the database.
void parametrKwoty(TCommand& p, const char* nazwa, Currency c)
{
    TParameter& parametr = p.ParamByName(QString::fromLatin1(nazwa));
    parametr.DataType = QMetaType::LongLong;
    parametr.Value = qlonglong(c.raw());
}

void parametrLiczby(TCommand& p, const char* nazwa, int n)
{
    TParameter& parametr = p.ParamByName(QString::fromLatin1(nazwa));
    parametr.DataType = QMetaType::Int;
    parametr.Value = n;
}

// An id with no row gives an empty string, so the place label simply stays blank.
QString nazwaMiejsca(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT NAZWA_MIEJSCA FROM RV_ST_MIEJSCE WHERE ID = ?"), Params(QVariantList{id}));
    return r.eof() ? QString() : r.value(0).toString().trimmed();
}

} // namespace

void TFSrodekTrwaly::PrepareForm(bool)
{
    // PoZapisie may run more than once for one save; clearing the flag here lets the newly opened
    // card write its own audit entry.
    historiaZapisana_ = false;
    auto& w = WartosciST();
    cbNiePodlega24D->setChecked(w.DaneKreatoraPrzyjecia.NiePodlega24D);
    // The wizard's flag is used up by this opening. Left set, it would tick the box on the next
    // card as well.
    w.DaneKreatoraPrzyjecia.NiePodlega24D = false;
    qx::db::Connection& c = polaczenie();
    // 4095 has the twelve lowest bits set. It stands for a new asset, while an edited one replaces
    // it with the stored SEZONY.
    int maska = 4095;
    // An edit without a record is treated as a new asset, which is why later steps test both the
    // mode and Rekord.
    if (trybEdycji() != 2 || !Rekord) {
        UstawIdObiektu(DataM ? DataM->NewId(31) + 1 : 1);
        setWindowTitle(QStringLiteral("Nowy środek trwały"));
        WczytajPola(nullptr);
        ENazwa->clear();
        ENrInwentarzowy->clear();
        EKRST->setText(wybierz);
        // IdMiejsca of -1 means that no place is assigned; BOKClick tests for the same value.
        IdMiejsca = assets::MiejsceNowegoSrodka(c, AktualnaFirma.Id);
        PMiejsce->setText(IdMiejsca == -1 ? QString() : nazwaMiejsca(c, IdMiejsca));
        ERodzaj->setCurrentIndex(0);
        EStatus->setCurrentIndex(0);
        EMetodaAmortyzacji->setCurrentIndex(0);
        EStopienOdliczenia->UstawKwote(Currency::fromWhole(100));
        QXRMiesieczny->setChecked(true);
        pozycjaMetody_ = 0;
        // In wizard mode the purchase data comes from the wizard and the listed fields are locked,
        // so the card can't drift from the document entered there. Otherwise the dates start from
        // today.
        if (w.TrybKreatoraPrzyjecia) {
            const auto& k = w.DaneKreatoraPrzyjecia;
            ENrFakturyZakupu->setText(k.NrDokumentu);
            EDataZakupu->UstawDate(k.DataZakupu);
            EWartoscNabycia->UstawKwote(k.WartoscZakupu);
            EStopienOdliczenia->UstawKwote(k.StopienOdliczeniaVat);
            EDotacja->UstawKwote(k.NiePodlegaAmortyzacji);
            (k.TrybOdliczenia == 0 ? rbProcentowo : rbKwotowo)->setChecked(true);
            EDataWprowadzenia->UstawDate(w.DataPrzyjeciaST);
            EDataAktualizacji->UstawDate(w.DataPrzyjeciaST);
            for (QWidget* e : std::initializer_list<QWidget*>{ENrFakturyZakupu, EDataZakupu, EDataAktualizacji,
                                                              EWartoscNabycia, EStopienOdliczenia})
                e->setEnabled(false);
        } else {
            ENrFakturyZakupu->clear();
            const QDate dzis = QDate::currentDate();
            EDataZakupu->UstawDate(dzis);
            EDataWprowadzenia->UstawDate(dzis);
            EDataAktualizacji->UstawDate(dzis);
            rbProcentowo->setChecked(true);
        }
        ELp->setText(QString::number(assets::NastepnaLiczbaPorzadkowa(c, AktualnaFirma.Id)));
        // A new asset has no earlier acceptance date. DataZerowa marks that for the period lock
        // check in BOKClick.
        dataPrzyjeciaWczytana_ = assets::DataZerowa;
    } else {
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        setWindowTitle(QStringLiteral("Edycja środka trwałego"));
        IdMiejsca = Rekord->FieldByName(QStringLiteral("ID_MIEJSCA")).AsInteger();
        (Rekord->FieldByName(QStringLiteral("TRYB_ODLICZENIA")).AsInteger() == 0 ? rbProcentowo : rbKwotowo)
            ->setChecked(true);
        PMiejsce->setText(nazwaMiejsca(c, IdMiejsca));
        const Currency przyjecie = Currency::fromStored(Rekord->FieldByName(QStringLiteral("WARTOSC_PRZYJECIA")).Value());
        // A stored zero doesn't replace the session's acceptance value; any other amount does.
        if (przyjecie != Currency())
            w.WartoscPrzyjeciaST = przyjecie;
        maska = Rekord->FieldByName(QStringLiteral("SEZONY")).AsInteger();
        // The database counts methods from 1 and the list from 0: a stored 3 becomes position 2.
        pozycjaMetody_ = Rekord->FieldByName(QStringLiteral("SPOSOB_AMORTYZACJI")).AsInteger() - 1;
        WczytajPola(Rekord);
        const QString kod = Rekord->FieldByName(QStringLiteral("KOD_KST")).AsString().trimmed();
        EKRST->setText(kod.isEmpty() ? wybierz : kod);
        ELp->setText(QString::number(Rekord->FieldByName(QStringLiteral("LICZBA_PORZADKOWA")).AsInteger()));
        EWartoscNabycia->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("WARTOSC_NABYCIA")).Value()));
        EStopienOdliczenia->UstawKwote(
            Currency::fromStored(Rekord->FieldByName(QStringLiteral("STOPIEN_ODLICZ_VAT")).Value()));
        EDotacja->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("NIE_PODLEGA_AMORT")).Value()));
        // 2 selects quarterly and 3 yearly write-offs; any other value, 0 included, falls back to
        // monthly.
        const int okres = Rekord->FieldByName(QStringLiteral("ODPIS_SEZONOWY")).AsInteger();
        (okres == 2 ? QXRKwartalny : okres == 3 ? QXRRoczny : QXRMiesieczny)->setChecked(true);
        (Rekord->FieldByName(QStringLiteral("ODPIS_SEZONOWY_SPOSOB")).AsInteger() != 0 ? QXRKwotaCalkowita
                                                                                    : QXRKwotaCzesciowa)
            ->setChecked(true);
        // These copies are taken after WczytajPola has filled the controls. The date lets BOKClick
        // check the period the asset was in before the edit; the two texts let EStatusChange bring
        // back the write-off details.
        dataPrzyjeciaWczytana_ = EDataWprowadzenia->Data();
        przyczyna_ = EPrzyczynaLikwidacji->currentText();
        nrDowoduZbycia_ = ENrDowoduZbycia->text();
        const QDate zbycie = Rekord->FieldByName(QStringLiteral("DATA_ZBYCIA")).AsDate();
        if (EStatus->currentIndex() + 1 != assets::StatusWykreslony)
            EData_Zbycia->UstawDate(assets::DataUstawiona(zbycie) ? zbycie : QDate(2000, 1, 1));
        if (w.TrybKreatoraPrzyjecia)
            for (QWidget* e : std::initializer_list<QWidget*>{ENrFakturyZakupu, EDataZakupu, EDataAktualizacji})
                e->setEnabled(false);
    }
    // Both branches have settled the mask by now, so the month controls can be drawn from maska_.
    maska_ = maska;
    PokazMiesiaceOdpisow();
    // The session date must follow the loaded control before the method list is built from it and
    // before ZmienMetode reads it below.
    w.DataPrzyjeciaST = EDataWprowadzenia->Data();
    UstawDostepnoscMiesiecy();
    ZbudujListeMetod(w.DataPrzyjeciaST);
    if (w.TrybKreatoraPrzyjecia)
        for (const char* litera : {"O", "W", "K", "t", "H"})
            PokazZakladkeWgLitery(QString::fromLatin1(litera), ftDrzewoOpcji, pcSrodekTrwaly, false);
    // Called while wczytana_ is still false: it sets the write-off fields and buttons but skips
    // the depreciation state and the warnings, which are refreshed at the end of loading.
    EStatusChange();
    const int id = PobierzIdObiektu();
    w.IdSrodkaDlaStawki = id;
    w.IdSrodkaDlaOperacji = id;
    // Zeroed first because an asset without a rate in force leaves the field untouched, and a rate
    // from an earlier card could otherwise remain.
    EStawka->UstawKwote(Currency());
    if (const auto s = assets::StawkaObowiazujaca(c, id))
        EStawka->UstawKwote(s->Stawka);
    // The amount excluded from depreciation can be changed only while no instalments exist up to
    // the end of 2099, a date far enough ahead to take in planned ones.
    EDotacja->setEnabled(!assets::CzySaRatyDoDnia(c, id, QDate(2099, 12, 31)));
    PokazZakladkeWgLitery(QStringLiteral("W"), ftDrzewoOpcji, pcSrodekTrwaly,
                          !w.TrybKreatoraPrzyjecia && ERodzaj->currentIndex() + 1 == assets::RodzajSrodekTrwaly);
    // An edited asset derives its layout from its kind. A new one has no saved method yet, so
    // visibility is worked out from position 0 and the session's value and date.
    if (trybEdycji() == 2 && Rekord)
        ERodzajChange();
    else
        pokazWidocznosc(assets::ZmienMetode(0, w.WartoscPrzyjeciaST, w.DataPrzyjeciaST, 0, false, {}, {}));
    setWindowTitle(trybEdycji() == 2 && Rekord ? QStringLiteral("Edycja środka trwałego")
                                               : QStringLiteral("Nowy środek trwały"));
    PokazStrone(assets::StronaPodstawowe);
    {
        // The page has already been shown by PokazStrone. Blocking the tree's signals keeps this
        // selection from being handled as a user's page change.
        const QSignalBlocker b(ftDrzewoOpcji);
        ftDrzewoOpcji->setCurrentItem(ftDrzewoOpcji->topLevelItem(assets::StronaPodstawowe));
    }
    poprzedniaStrona_ = assets::StronaPodstawowe;
    przygotujListy();
    WczytajZapisPrzyjecia();
    PokazStanAmortyzacji();
    UstawDostepnoscPlanu();
    ENazwa->setFocus();
    podepnijSposobOdliczenia();
    // From here on EStatusChange also refreshes the depreciation state and the warnings. The
    // warnings are shown once explicitly, since the call made during loading left them out.
    wczytana_ = true;
    PokazOstrzezeniaOperacji();
}

// Keeps the write-off fields, the operation buttons and the remembered reason and document number
// in step with the status. Leaving the written-off status stores both texts and clears the
// controls; returning restores them. wykreslony_ holds the previous status, so it is updated only
// after the texts have been dealt with.
void TFSrodekTrwaly::EStatusChange()
{
    const bool wykreslony = EStatus->currentIndex() + 1 == assets::StatusWykreslony;
    for (QWidget* e : std::initializer_list<QWidget*>{EData_Zbycia, EPrzyczynaLikwidacji, ENrDowoduZbycia})
        e->setEnabled(wykreslony);
    for (QPushButton* b : przyciskiOperacji_)
        b->setEnabled(!wykreslony);
    // The operations' own edit and delete: off with the write-off, back with
    // a row to act on (the list's row events do the same).
    const bool wiersze = FrSTOperacjaB->DBGrid->Model() && FrSTOperacjaB->DBGrid->Model()->rowCount() > 0;
    FrSTOperacjaB->BUpdate->setEnabled(!wykreslony && wiersze);
    FrSTOperacjaB->BDel->setEnabled(!wykreslony && wiersze);
    if (wykreslony) {
        ENrDowoduZbycia->setText(nrDowoduZbycia_);
        EPrzyczynaLikwidacji->setCurrentText(przyczyna_);
        EData_ZbyciaChange();
    } else {
        // Kept for a return to "Wykreślony": what was loaded or typed there.
        if (wykreslony_ || !wczytana_) {
            przyczyna_ = EPrzyczynaLikwidacji->currentText();
            nrDowoduZbycia_ = ENrDowoduZbycia->text();
        }
        EPrzyczynaLikwidacji->setCurrentText(QString());
        ENrDowoduZbycia->clear();
    }
    wykreslony_ = wykreslony;
    if (wczytana_) {
        PokazStanAmortyzacji();
        UstawDostepnoscPlanu();
    }
    LWydatkiPoWykresleniu->setText(wykreslony_ ? QStringLiteral("Wydatki po dacie wykreślenia") : QString());
    if (wczytana_)
        PokazOstrzezeniaOperacji();
}

void TFSrodekTrwaly::EData_ZbyciaChange()
{
    // The label belongs to written-off assets, so a date change under another status leaves it
    // alone.
    if (EStatus->currentIndex() + 1 == assets::StatusWykreslony)
        LKoniecAmortyzacji->setText(QStringLiteral("Wykreślony ") + FormatujDate(EData_Zbycia->Data(), u"dd.MM.yyyy"));
}

void TFSrodekTrwaly::EDataWprowadzeniaChange()
{
    const QDate przyjecie = EDataWprowadzenia->Data();
    // The update date may not precede acceptance. With acceptance moved to 10 May and the update
    // at 1 May, the update becomes 10 May; a later update date stays as it is.
    if (EDataAktualizacji->Data() < przyjecie)
        EDataAktualizacji->UstawDate(przyjecie);
    EDataAktualizacji->setMinimumDate(przyjecie);
    // The list of methods is built for an acceptance date, so a new date needs a new list.
    ZbudujListeMetod(przyjecie);
}

void TFSrodekTrwaly::ZapiszZakladkePodstawowa()
{
    assets::ZapiszZakladkePodstawowa(polaczenie(), PobierzIdObiektu(), EStatus->currentIndex() + 1,
                                     EData_Zbycia->Data(), EDataWprowadzenia->Data());
    // The list shows the acceptance's new date.
    if (FrSTOperacjaB->DBGrid->pGetDataSet())
        FrSTOperacjaB->DBGrid->RefreshIt();
}

void TFSrodekTrwaly::stop(int strona, QWidget* kontrolka, const QString& komunikat)
{
    // The page comes first so that the control is on screen, and the control is enabled because a
    // disabled widget can't take focus. The function never returns normally, and BOKClick relies
    // on that to end its checks.
    PokazStrone(strona);
    if (kontrolka) {
        kontrolka->setEnabled(true);
        kontrolka->setFocus();
    }
    throw EMessOut(kontrolka, pcSrodekTrwaly->widget(strona), komunikat, QString(), 0);
}

void TFSrodekTrwaly::BOKClick()
{
    qx::db::Connection& c = polaczenie();
    const int id = PobierzIdObiektu();
    const int sposob = EMetodaAmortyzacji->currentIndex() + 1;
    UstawDostepnoscPlanu();
    // Receives both the new and the loaded acceptance date, so the check can cover the period the
    // asset leaves as well as the one it enters.
    SprawdzBlokadeDat(AktualnaFirma.Id, EDataWprowadzenia->Data(), dataPrzyjeciaWczytana_);
    // A one-off write-off takes the whole value at once, hence a rate of 100 whatever was typed.
    if (sposob == assets::MetodaJednorazowa)
        EStawka->UstawKwote(Currency::fromWhole(100));
    ZapiszZakladkeAmortyzacji();
    // isHidden asks whether the group itself was hidden. isVisible would also be false when
    // another tab is in front, and the zero amount would then go unnoticed.
    if (!gbLimitAmortyzacji50kE->isHidden() && neLimitSTDoOdpisu->Kwota() == Currency()) {
        if (PokazKomunikat(QStringLiteral("Kwota do odpisu w ramach tego środka trwałego przy wybranej strategii "
                                          "amortyzacji nie może być równa zero. Czy użyć kwoty maksymalnej ?"),
                           QStringLiteral("Uwaga!"), MB_YESNO | MB_ICONWARNING)
            == IDYES) {
            neLimitSTDoOdpisu->UstawKwote(neLimitDlaTegoST->Kwota());
        } else {
            PokazStrone(assets::StronaAmortyzacja);
            neLimitSTDoOdpisu->setFocus();
            // The user has already answered a question, so the exception carries no text and just
            // stops the save.
            throw EMessOut(QString());
        }
    }
    // Asks about the plan only for an edited asset outside the wizard, and only if the limit
    // amount really differs from the loaded one; typing a value and then restoring it raises no
    // question.
    if (!WartosciST().TrybKreatoraPrzyjecia && trybEdycji() == 2 && limitZmieniony_
        && neLimitSTDoOdpisu->Kwota() != limitWczytany_) {
        // The limit named in the question depends on the acceptance year: 2010 gives 100 000 €,
        // 2011 gives 50 000 €.
        const int rok = WartosciST().DataPrzyjeciaST.year();
        if (PokazKomunikat(QStringLiteral("Zmieniono wartość odpisu w ramach limitu ")
                               + (rok == 2009 || rok == 2010 ? QStringLiteral("100 000 €") : QStringLiteral("50 000 €"))
                               + QStringLiteral(". Czy chcesz zaktualizować plan amortyzcji ?"),
                           QStringLiteral("Ostrzeżenie"), MB_YESNO | MB_ICONWARNING)
            == IDYES)
            FrSTOperacjaBBPlanClick();
    }
    // The tab saves; a new asset has no row yet for them to find.
    ZapiszZakladkePodstawowa();
    // Called a second time because the answers above may have changed the limit amount or the plan
    // since the first call.
    ZapiszZakladkeAmortyzacji();
    ZapiszZakladkePlatnosci();
    PrzeniesWydatkiDoOperacji();
    const QString kod = EKRST->text().trimmed();
    // Only the fixed asset kind is asked about a missing symbol, and an empty field counts the
    // same as the placeholder. It is a warning: OK carries on, anything else stops the save.
    if (ERodzaj->currentIndex() + 1 == assets::RodzajSrodekTrwaly && (kod.isEmpty() || kod == wybierz)) {
        PokazStrone(assets::StronaPodstawowe);
        if (PokazKomunikat(QStringLiteral("Brak symbolu KŚT"), QStringLiteral("Ostrzeżenie"), MB_OKCANCEL | MB_ICONWARNING)
            != IDOK)
            throw EMessOut(QString());
    }
    assets::DaneKarty k;
    k.Nazwa = ENazwa->text();
    k.MetodaWybrana = EMetodaAmortyzacji->currentIndex() >= 0;
    k.DataZakupu = EDataZakupu->Data();
    k.DataPrzyjecia = EDataWprowadzenia->Data();
    k.DataAktualizacji = EDataAktualizacji->Data();
    k.DataZbycia = EData_Zbycia->Data();
    k.DataZbyciaDostepna = EData_Zbycia->isEnabled();
    k.Status = EStatus->currentIndex() + 1;
    k.Lp = ELp->text().trimmed().toInt();
    k.PrzyczynaLikwidacji = EPrzyczynaLikwidacji->currentText();
    // Turns a refusal into a jump to its page and control. The control is looked up by object
    // name; if none matches, stop gets null and shows just the page.
    const auto odmowa = [this](const assets::OdmowaKarty& o) {
        stop(o.Strona, findChild<QWidget*>(o.Kontrolka), o.Komunikat);
    };
    // Steps 8 and 9 come before the place; the place's warning lets the rest run.
    if (k.Nazwa.isEmpty() || !k.MetodaWybrana)
        odmowa(*assets::SprawdzDaneKarty(k));
    // Remembers that the place was missing. The picker opens and the remaining checks still run,
    // but the save is stopped at the end even if a place was picked, so OK must be pressed again.
    bool zostan = false;
    if (IdMiejsca == -1) {
        PokazStrone(assets::StronaPodstawowe);
        PokazKomunikat(QStringLiteral("Nie przydzielono miejsca przechowywania"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
        BMiejsceClick();
        zostan = true;
    }
    if (const auto o = assets::SprawdzDaneKarty(k))
        odmowa(*o);
    // A repeated ordinal number is allowed once confirmed. The asset's own id is passed so that it
    // can be told apart from the others.
    if (!assets::CzyLiczbaPorzadkowaWolna(c, AktualnaFirma.Id, k.Lp, id)) {
        PokazStrone(assets::StronaPodstawowe);
        ELp->setFocus();
        if (PokazKomunikat(QStringLiteral("Istnieje już środek trwały o takiej liczbie porządkowej. Zapisać mimo to?"),
                           QStringLiteral("Uwaga"), MB_YESNO | MB_ICONQUESTION)
            != IDYES)
            throw EMessOut(QString());
    }
    if (const auto o = assets::SprawdzPrzyczyneWykreslenia(k))
        odmowa(*o);
    // Settlement mode 1 needs a contractor, and an id of 0 means none was chosen.
    if (FrZapisST->Sposob() == 1 && FrZapisST->FrKontrahent->IdKontrahenta() == 0)
        stop(assets::StronaPlatnosci, nullptr, QStringLiteral("Aby środek trwały mógł być rozliczany wybierz kontrahenta."));
    testDat();
    if (zostan)
        throw EMessOut(QString());
}

// Returns quietly when the dates raise no objection; every other path throws. That includes the
// one where the instalments after the write-off have just been deleted, so the user has to confirm
// the card again.
void TFSrodekTrwaly::testDat()
{
    qx::db::Connection& c = polaczenie();
    const QDate przyjecie = EDataWprowadzenia->Data();
    const QDate zbycie = dataZbyciaDoZapisu();
    const auto w = assets::OcenTestDat(
        assets::SprawdzParametryST(c, PobierzIdObiektu(), przyjecie, zbycie, EStatus->currentIndex() + 1), przyjecie,
        zbycie);
    if (!w)
        return;
    PokazStrone(w->Strona);
    // Code 1 is the case that can be resolved here, by deleting instalments. Other codes are
    // refused with their message.
    if (w->Kod != 1)
        throw EMessOut(nullptr, pcSrodekTrwaly->widget(w->Strona), w->Komunikat, QString(), 0);
    const int ile = assets::PoliczRatyPoWykresleniu(c, PobierzIdObiektu(), zbycie);
    const QString pytanie = assets::PytanieORatyPoWykresleniu(w->Komunikat, ile);
    // With instalments to delete the user gets a yes or no choice; with none the same text is
    // shown with OK alone.
    if (ile > 0) {
        if (PokazKomunikat(pytanie, QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION) == IDYES)
            assets::UsunRatyPoWykresleniu(c, PobierzIdObiektu(), zbycie);
    } else {
        PokazKomunikat(pytanie, QStringLiteral("Pytanie"), MB_OK | MB_ICONQUESTION);
    }
    throw EMessOut(QString());
}

QDate TFSrodekTrwaly::dataZbyciaDoZapisu() const
{
    // The picker holds a date under any status, so the status decides whether that date counts.
    // testDat and ApplyChanges both use this, and so check and save the same value.
    return EStatus->currentIndex() + 1 == assets::StatusWykreslony ? EData_Zbycia->Data() : assets::DataZerowa;
}

void TFSrodekTrwaly::ApplyChanges(TCommand& p)
{
    parametrLiczby(p, "ID", PobierzIdObiektu());
    parametrLiczby(p, "Sezony", PobierzMiesiaceOdpisow());
    parametrLiczby(p, "ID_Firmy", AktualnaFirma.Id);
    parametrLiczby(p, "ID_KRST", 0);
    parametrLiczby(p, "ID_Miejsca", IdMiejsca);
    parametrLiczby(p, "ODPIS_SEZONOWY_SPOSOB", QXRKwotaCalkowita->isChecked() ? 1 : 0);
    parametrLiczby(p, "ODPIS_SEZONOWY", PobierzOkresOdpisow());
    parametrLiczby(p, "TRYB_ODLICZENIA", rbProcentowo->isChecked() ? 0 : 1);
    // Parameters set after this call have the last word over anything ZapiszPola wrote under the
    // same name.
    ZapiszPola(p);
    // The picker cannot show 30.12.1899: the parameter takes it.
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("DATA_ZBYCIA")), dataZbyciaDoZapisu());
    const QString kod = EKRST->text().trimmed();
    // The placeholder is display text and is stored as an empty code; PrepareForm turns an empty
    // code back into the placeholder.
    p.ParamByName(QStringLiteral("KOD_KST")).Value = kod == wybierz ? QString() : kod;
    parametrLiczby(p, "LICZBA_PORZADKOWA", ELp->text().trimmed().toInt());
    parametrKwoty(p, "WARTOSC_NABYCIA", EWartoscNabycia->Kwota());
    parametrKwoty(p, "STOPIEN_ODLICZ_VAT", EStopienOdliczenia->Kwota());
    parametrKwoty(p, "NIE_PODLEGA_AMORT", EDotacja->Kwota());
}

void TFSrodekTrwaly::PoZapisie()
{
    // Set before the early return, so the session gets the purchase entry's id even when the card
    // has no valid asset id.
    WartosciST().IdZapisuZakupuST = FrZapisST->IdZapisu();
    // The rate row needs the asset's row: it follows it in the transaction.
    if (PobierzIdObiektu() <= 0)
        return;
    assets::ZapiszStawkeKarty(polaczenie(), PobierzIdObiektu(), EDataWprowadzenia->Data(),
                              assets::StawkaDoZapisu(EMetodaAmortyzacji->currentIndex() + 1, EStawka->Kwota()));
    // One audit entry per save, on the card's connection so that it goes
    // with the save (a retried save comes here twice).
    if (!historiaZapisana_ && OpcjeProgramu.Monitorowany(31)) {
        const TObrazFormatki obraz(*this);
        DodajHistorie(polaczenie(), 31, trybEdycji(), PobierzIdObiektu(), ENazwa->text(), AktualnaFirma.Id, 0,
                      AktualnaFirma.Nazwa, &obraz);
        historiaZapisana_ = true;
    }
}

void TFSrodekTrwaly::BKRSTClick()
{
    const int id = SelectFromBrowser(33, QString::number(idKrst_), Polecenie, false, 0, nullptr).toInt();
    // A cancelled choice gives 0 and keeps the earlier id. If there was one, its code and rate are
    // read again below.
    if (id > 0)
        idKrst_ = id;
    if (idKrst_ <= 0)
        return;
    // Cleared before the query, so an id whose row is gone leaves no outdated symbol behind.
    EKRST->clear();
    auto r = polaczenie().exec(QStringLiteral("SELECT KOD, STAWKA FROM RV_KRST WHERE ID = ?"),
                               Params(QVariantList{idKrst_}));
    if (!r.eof()) {
        EKRST->setText(r.value(0).toString().trimmed());
        // Choosing a classification also replaces the rate in the card with the one stored for it.
        EStawka->UstawKwote(Currency::fromStored(r.value(1)));
    }
}

void TFSrodekTrwaly::BMiejsceClick()
{
    const int id = SelectFromBrowser(35, QString::number(IdMiejsca), Polecenie, false, 0, nullptr).toInt();
    // Cancelling keeps the current place. BOKClick calls this too, when no place has been
    // assigned.
    if (id <= 0)
        return;
    IdMiejsca = id;
    PMiejsce->setText(nazwaMiejsca(polaczenie(), id));
}

} // namespace qx::assets_ui
