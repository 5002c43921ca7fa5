// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor's load, save, ZUS switch and checks on save.
#include "core/common/formatter.h"
#include "core/common/validators.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "firms/firm_list.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/frames/browse_frame.h"
#include "framework/parameter_list.h"
#include "owners/owner_editor.h"
#include "owners/owner_record.h"
#include "owners_ui/owner_editor.h"
#include "owners_ui/share_form.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "shell/context/context_switch.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace qx::owners_ui {

namespace {

void uCalkowita(TCommand& p, const char* kolumna, const QVariant& v)
{
    TParameter& k = p.ParamByName(QLatin1String(kolumna));
    k.DataType = QMetaType::Int;
    k.Value = v;
}

int uIndeksRadia(std::initializer_list<QRadioButton*> radia)
{
    int i = 0;
    for (QRadioButton* r : radia) {
        if (r->isChecked())
            return i;
        ++i;
    }
    return 0;
}

void uZaznaczRadio(std::initializer_list<QRadioButton*> radia, int indeks)
{
    int i = 0;
    for (QRadioButton* r : radia)
        r->setChecked(i++ == indeks);
}

// A refusal that keeps the form open and says nothing more.
[[noreturn]] void uZostaw()
{
    throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
}

} // namespace

QDate TFUdzialowiec::PierwszyDzienMiesiaca() const
{
    return QDate(ERokAktualny->value(), qMax(1, EMiesiacAktualny->currentIndex() + 1), 1);
}

int TFUdzialowiec::IloscFirmDoPowiazania(int idFirmy) const
{
    if (!CRozliczajZUS->isChecked())
        return 1;
    return owners::PoliczFirmyUdzialowca(polaczenie(), PobierzIdObiektu(), PierwszyDzienMiesiaca(), idFirmy);
}

void TFUdzialowiec::ustawTrybUdzialowca()
{
    PokazZakladke(u'd', false);
    PokazZakladke(u'P', false);
    PokazZakladke(u't', COWiecejPlatnikowUbezpieczenia->isChecked());
}

void TFUdzialowiec::ustawTrybWspolpracownika()
{
    for (QChar l : {u'r', u'a', u'b', u'S', u'i', u'Z', u't', u'l', u'c', u'W'})
        PokazZakladke(l, false);
    PokazZakladke(u'd', true);
    PokazZakladke(u'P', true);
    for (QWidget* w : {static_cast<QWidget*>(rbNIP->parentWidget()), static_cast<QWidget*>(gbDaneUzupelniajaceDoPlatnika),
                       static_cast<QWidget*>(ERachunek), static_cast<QWidget*>(Label10), static_cast<QWidget*>(BRachunek),
                       static_cast<QWidget*>(WFFolderBtn1), static_cast<QWidget*>(EMiesiacAktualny),
                       static_cast<QWidget*>(ERokAktualny), static_cast<QWidget*>(LMiesiac),
                       static_cast<QWidget*>(EKDUPath), static_cast<QWidget*>(LKDUPath), static_cast<QWidget*>(BBKDUPath),
                       static_cast<QWidget*>(GroupBox4), static_cast<QWidget*>(EKrotnosc),
                       static_cast<QWidget*>(LKrotnosc), static_cast<QWidget*>(COWiecejPlatnikowUbezpieczenia),
                       static_cast<QWidget*>(pFirmaPowiazana), static_cast<QWidget*>(LFirmaPowiazana),
                       static_cast<QWidget*>(BFirmaPowiazana)})
        w->hide();
}

void TFUdzialowiec::PrepareForm(bool)
{
    miesiacPodlaczony_ = false;
    zusPodlaczony_ = false;
    const QSignalBlocker b1(EDataUrodzenia);
    const QSignalBlocker b2(EMDataUrodzenia);
    qx::db::Connection& c = polaczenie();
    wspolpracownik_ ? ustawTrybWspolpracownika() : ustawTrybUdzialowca();
    WczytajPola(nullptr);
    PokazStrone(u'o');
    for (QLineEdit* e : {ENazwisko, EImie1, EImie2, EImieOjca, EImieMatki, EMiejsceUrodzenia, EPesel, EDowod, EPaszport, ENip})
        e->clear();
    EDataUrodzenia->setDate(QDate(1980, 1, 1));
    peselPierwszeWejscie_ = false;
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    setWindowTitle(edycja ? (wspolpracownik_ ? QStringLiteral("Edycja danych osoby współpracującej")
                                             : QStringLiteral("Edycja danych udziałowca"))
                          : (wspolpracownik_ ? QStringLiteral("Dodawanie nowej osoby współpracującej")
                                             : QStringLiteral("Dodawanie nowego udziałowca")));
    cbZaliczkiKwartalne->setVisible(RokRoboczy() >= 2007);
    const QDate dzis = QDate::currentDate();
    if (!edycja) {
        peselPierwszeWejscie_ = true;
        UstawIdObiektu(DataM->NewId(1) + 1);
        idKontaDomyslnego_ = 0;
        idKontaPit_ = 0;
        RKoszty->setChecked(true);
        EMiesiacAktualny->setCurrentIndex(dzis.month() - 1);
        ERokAktualny->setValue(dzis.year());
        dtDataRejestracji->setDate(dzis);
        dtDataAktualizacjiNIP->setDate(dzis);
        cbDzialZakonczona->setChecked(false);
        dtDataWykreslenia->hide();
        pnAkceptacjaHistorii->hide();
        cbAkceptacjaHistorii->setChecked(true);
        EKrotnosc->SetValue(1);
        BMezczyzna->setChecked(true);
        rbNIP->setChecked(true);
        rbMNIP->setChecked(true);
        GTypDokumentuDoNIP[0]->setChecked(true);
        ERachunek->setText(QStringLiteral("[Wybierz]"));
    } else {
        const TDataSet& w = *Rekord;
        UstawIdObiektu(w.FieldByName(QStringLiteral("ID")).AsInteger());
        WczytajPola(Rekord);
        idFirmyPowiazanej_ = w.FieldByName(QStringLiteral("ID_FIRMY_POWIAZANEJ")).AsInteger();
        pFirmaPowiazana->setText(idFirmyPowiazanej_ ? owners::NazwaFirmy(c, idFirmyPowiazanej_) : QString());
        const QDate miesiac = w.FieldByName(QStringLiteral("MIESIAC_AKTUALNY")).AsDate();
        EMiesiacAktualny->setCurrentIndex(miesiac.isValid() ? miesiac.month() - 1 : dzis.month() - 1);
        ERokAktualny->setValue(miesiac.isValid() ? miesiac.year() : dzis.year());
        (w.FieldByName(QStringLiteral("ROZNICA_REMANENTOW")).AsInteger() == 1 ? RPrzychody : RKoszty)->setChecked(true);
        ERachunek->setText(owners::OpisRachunku(c, idKontaPit_, u'F'));
        const int zus = w.FieldByName(QStringLiteral("SPOSOB_ROZLICZANIA_ZUS")).AsInteger();
        (zus == 2 ? BRozliczajUdzialowcaZFirma : BRozliczajTylkoUdzialowca)->setChecked(true);
        BFirmaPowiazana->setEnabled(owners::PoliczFirmyUdzialowca(c, PobierzIdObiektu(), PierwszyDzienMiesiaca()) > 1);
        (owners::JestMezczyzna(w.FieldByName(QStringLiteral("PLEC")).Value()) ? BMezczyzna : BKobieta)->setChecked(true);
        uZaznaczRadio({rbNIP, rbPESEL}, w.FieldByName(QStringLiteral("TYP_EWIDENCJI")).AsInteger());
        uZaznaczRadio({rbMNIP, rbMPESEL}, w.FieldByName(QStringLiteral("MTYP_EWIDENCJI")).AsInteger());
        uZaznaczRadio({GTypDokumentuDoNIP[0], GTypDokumentuDoNIP[1], GTypDokumentuDoNIP[2], GTypDokumentuDoNIP[3]},
                     w.FieldByName(QStringLiteral("TYP_DOKUMENTU_DO_NIP")).AsInteger());
        const QVariant wykreslenie = w.FieldByName(QStringLiteral("DATA_WYKRESLENIA")).Value();
        cbDzialZakonczona->setChecked(owners::JestWykreslony(wykreslenie));
        dtDataWykreslenia->setVisible(cbDzialZakonczona->isChecked());
        if (cbDzialZakonczona->isChecked())
            dtDataWykreslenia->setDate(w.FieldByName(QStringLiteral("DATA_WYKRESLENIA")).AsDate());
        const owners::OsobaUpowazniona o = owners::WczytajOsobeUpowazniona(c, PobierzIdObiektu());
        idUpowaznionej_ = o.IdUzytkownika;
        eOdpowUPL->setText(o.Opis);
        if (ZnacznikWeryfikacjiHistorii)
            PokazStrone(u'S');
        pnAkceptacjaHistorii->setVisible(ZnacznikWeryfikacjiHistorii || !cbAkceptacjaHistorii->isChecked());
    }
    LName->setText(nazwaNaglowka());
    przygotujListy();
    // The box follows the payers the person has.
    if (!wspolpracownik_) {
        if (owners::LiczbaPlatnikow(c, PobierzIdObiektu()) > 0)
            COWiecejPlatnikowUbezpieczenia->setChecked(true);
        COWiecejPlatnikowClick();
    }
    zusPodlaczony_ = true;
    if (!wspolpracownik_)
        PokazZakladke(u'Z', CRozliczajZUS->isChecked());
    else
        for (QChar l : {u'Z', u'd', u'P'})
            PokazZakladke(l, CRozliczajZUS->isChecked() || l != u'Z');
    if (!CBrakWolnejPIT5->isChecked() && !CLiniowyPIT5->isChecked())
        CStandardPIT5->setChecked(true);
    wariantPodatkuClick();
    wczytajEDeklaracje();
    PokazZakladke(u'l', !wspolpracownik_ && OpcjeProgramu.UzywajEDeklaracji == 1);
    Label10->setText(idKontaPit_ < 0 ? QStringLiteral(" Firma do zapłaty podatku dochodowego")
                                     : QStringLiteral("Rachunek firmy (Podatek dochodowy)"));
}

void TFUdzialowiec::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    if (miesiacPodlaczony_)
        return;
    ustawDostepnoscZUS();
    miesiacPodlaczony_ = true;
    WykonajZKomunikatem([this] { BFirmaPowiazana->setEnabled(CRozliczajZUS->isChecked() && IloscFirmDoPowiazania(0) > 1); });
    ENazwisko->setFocus();
}

void TFUdzialowiec::ustawDostepnoscZUS()
{
    QWidget* zus = strony_.value(u'Z');
    UstawDostepnoscWgTagu(zus, 1, CRozliczajZUS->isChecked());
    if (!wspolpracownik_) {
        UstawDostepnoscWgTagu(zus, 3, CRozliczajZUS->isChecked());
        pFirmaPowiazana->setEnabled(CRozliczajZUS->isChecked());
    }
}

bool TFUdzialowiec::eventFilter(QObject* o, QEvent* e)
{
    // The first entry into a new person's PESEL continues after the date.
    if (o == EPesel && e->type() == QEvent::FocusIn && peselPierwszeWejscie_) {
        peselPierwszeWejscie_ = false;
        if (EPesel->selectedText().size() >= 2)
            EPesel->setCursorPosition(EPesel->text().size());
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

void TFUdzialowiec::EDataUrodzeniaChange()
{
    EPesel->setText(owners::PeselPoZmianieDaty(EDataUrodzenia->date(), EPesel->text()));
}

void TFUdzialowiec::wariantPodatkuClick()
{
    cbRozliczajZeWspolmalzonkiem->setVisible(!CLiniowyPIT5->isChecked());
    WykonajZKomunikatem([this] { PokazInformacjeONajmie(); });
}

void TFUdzialowiec::PokazInformacjeONajmie()
{
    qx::db::Connection& c = polaczenie();
    const int rok = ERokAktualny->value();
    const int id = PobierzIdObiektu();
    bool pokaz = false;
    try {
        const qx::db::StatementsMayFail mayFail;
        pokaz = rok >= 1980 && EMiesiacAktualny->currentIndex() >= 0
                && owners::IleNajmowUdzialowca(c, id, PierwszyDzienMiesiaca()) > 0
                && (owners::RV_U_LINIOWY_PD(c, id, rok) != 0 || owners::RV_U_sposob_rozliczania_podatku(c, id, rok) == 2);
    } catch (const qx::db::DbError&) {
        pokaz = false;
    }
    pnInformacja->setVisible(pokaz);
}

void TFUdzialowiec::ustawFirmePowiazana(int id)
{
    idFirmyPowiazanej_ = id;
    pFirmaPowiazana->setText(id ? owners::NazwaFirmy(polaczenie(), id) : QString());
}

void TFUdzialowiec::wybierzFirmePowiazana(const QDate& dzien)
{
    QList<int> firmy;
    for (const owners::TFirmaUdzialowca& f : owners::FirmyUdzialowca(polaczenie(), PobierzIdObiektu(), dzien))
        firmy << f.Id;
    firms::DodatkowyFiltrFirm.IdFirm = firmy;
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Udzialowiec"));
    const int id = SelectFromBrowser(3, QString::number(idFirmyPowiazanej_), nullptr, false, 0, nullptr).toInt();
    firms::DodatkowyFiltrFirm.Wyczysc();
    if (id > 0) {
        ustawFirmePowiazana(id);
    } else if (idFirmyPowiazanej_ == 0) {
        CRozliczajZUS->setChecked(false);
        CRozliczajZUSClick(false);
    }
}

bool TFUdzialowiec::dodajRemanentZUdzialem()
{
    int firma = KontekstJestFirma() ? AktualnaFirma.Id : 0;
    if (firma == 0) {
        TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Udzialowiec"));
        firma = SelectFromBrowser(3, QStringLiteral("0"), nullptr, false, 0, nullptr).toInt();
    }
    if (firma <= 0)
        return false;
    TFUdzial::Proponowany = {PobierzIdObiektu(), (ENazwisko->text().trimmed() + u' ' + EImie1->text().trimmed()).trimmed()};
    struct Koniec {
        ~Koniec() { TFUdzial::Proponowany = {}; }
    } koniec;
    // Dated so that the share counts in the month the editor shows.
    TListaParametrow::Dodaj(QStringLiteral("DataRemanentuNowego"), PierwszyDzienMiesiaca());
    AddRecordSimple(*DataM, 9, nullptr, Polecenie, false, firma, false);
    return true;
}

void TFUdzialowiec::BFirmaPowiazanaClick()
{
    wybierzFirmePowiazana(PierwszyDzienMiesiaca());
}

void TFUdzialowiec::CRozliczajZUSClick(bool klik)
{
    const bool zus = CRozliczajZUS->isChecked();
    if (wspolpracownik_) {
        if (zus && ETytul_Ubezpieczenia_Kod->text().isEmpty())
            ETytul_Ubezpieczenia_Kod->setText(QStringLiteral("051100"));
        for (QChar l : {u'Z', u'd', u'P'})
            PokazZakladke(l, zus);
        UstawDostepnoscWgTagu(strony_.value(u'Z'), 1, zus);
    } else {
        PokazZakladke(u'Z', zus);
        if (zus && ETytul_Ubezpieczenia_Kod->text().isEmpty()) {
            ETytul_Ubezpieczenia_Kod->setText(QStringLiteral("051000"));
            if (EKrotnosc->Value() == 0)
                EKrotnosc->SetValue(1);
        }
        int n = owners::PoliczFirmyUdzialowca(polaczenie(), PobierzIdObiektu(), PierwszyDzienMiesiaca());
        if (zus) {
            if (n == 0
                && PokazKomunikat(QStringLiteral("Brak firm powiązanych z tym udziałowcem! Składka ZUS nie będzie "
                                                 "naliczana!\n\nUdziałowca wiąże z firmą jego udział w remanencie "
                                                 "firmy: w karcie firmy strona „Udziały”, przycisk „Dodaj”, który "
                                                 "otwiera okno „Dodawanie nowego remanentu”; tam dodaj udział tej "
                                                 "osoby z datą nie późniejszą niż ")
                                      + FormatujDate(PierwszyDzienMiesiaca(), u"dd.MM.yyyy")
                                      + QStringLiteral(".\n\nOtworzyć teraz okno „Dodawanie nowego remanentu”?"),
                                  QStringLiteral("Uwaga"), MB_ICONWARNING | MB_YESNO)
                       == IDYES
                && dodajRemanentZUdzialem())
                n = owners::PoliczFirmyUdzialowca(polaczenie(), PobierzIdObiektu(), PierwszyDzienMiesiaca());
            if (n == 0) {
                CRozliczajZUS->setChecked(false);
                BFirmaPowiazana->setEnabled(false);
                ustawFirmePowiazana(0);
            } else if (n == 1) {
                const owners::TFirmaUdzialowca f =
                    owners::PobierzFirmeUdzialowca(polaczenie(), PobierzIdObiektu(), PierwszyDzienMiesiaca());
                const QString poprzednia = pFirmaPowiazana->text();
                if (!poprzednia.isEmpty() && poprzednia != f.Nazwa)
                    PokazKomunikat(QStringLiteral("Firma ") + poprzednia
                                       + QStringLiteral(" nie może zostać powiązana dla aktualnego miesiąca z tym "
                                                        "udziałowcem i zostanie zastąpiona firmą ")
                                       + f.Nazwa,
                                   QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
                idFirmyPowiazanej_ = f.Id;
                pFirmaPowiazana->setText(f.Nazwa);
            } else {
                wybierzFirmePowiazana(PierwszyDzienMiesiaca());
            }
        }
        const bool teraz = CRozliczajZUS->isChecked();
        ustawDostepnoscZUS();
        BFirmaPowiazana->setEnabled(teraz && n > 1);
    }
    if (klik && CRozliczajZUS->isChecked()) {
        const QList<QCheckBox*> rodzaje{COEmerytalne, CORentowe, COChorobowe, COWypadkowe, COZdrowotne};
        if (std::none_of(rodzaje.begin(), rodzaje.end(), [](QCheckBox* c) { return c->isChecked(); }))
            for (QCheckBox* c : rodzaje)
                c->setChecked(true);
    }
}

void TFUdzialowiec::COWiecejPlatnikowClick()
{
    if (!COWiecejPlatnikowUbezpieczenia->isChecked() && owners::MaPlatnikowZdrowotnego(polaczenie(), PobierzIdObiektu())) {
        COWiecejPlatnikowUbezpieczenia->setChecked(true);
        return;
    }
    if (!wspolpracownik_)
        PokazZakladke(u't', COWiecejPlatnikowUbezpieczenia->isChecked());
}

void TFUdzialowiec::poZmianiePlatnikow()
{
    if (wspolpracownik_)
        return;
    COWiecejPlatnikowUbezpieczenia->setChecked(owners::LiczbaPlatnikow(polaczenie(), PobierzIdObiektu()) > 0);
    COWiecejPlatnikowClick();
}

void TFUdzialowiec::BOKClick()
{
    ZnacznikWeryfikacjiHistorii = false;
    qx::db::Connection& c = polaczenie();
    const int id = PobierzIdObiektu();
    if (!wspolpracownik_ && !owners::IdHistoriiUdzialowca(c, id, ERokAktualny->value())) {
        PokazStrone(u'S');
        throw EMessOut(nullptr, strony_.value(u'S'),
                       QStringLiteral("Nie określono sposobu opodatkowania dla roku ")
                           + QString::number(ERokAktualny->value()) + QStringLiteral(" !"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING);
    }
    QString pesel;
    if (!SprawdzPESEL(EPesel->text(), BMezczyzna->isChecked() ? 1 : 0, pesel)
        && !ZadajPytanie(pesel + QStringLiteral("\nCzy zapisać?"))) {
        PokazStrone(u'o');
        EPesel->setFocus();
        uZostaw();
    }
    const auto odmowa = [this](QChar strona, QWidget* kontrolka, const QString& tekst) {
        PokazStrone(strona);
        if (kontrolka)
            kontrolka->setFocus();
        throw EMessOut(kontrolka, strony_.value(strona), tekst, QStringLiteral("Uwaga !"), MB_ICONWARNING);
    };
    if (ENazwisko->text().isEmpty())
        odmowa(u'o', ENazwisko, QStringLiteral("Proszę wpisać nazwisko"));
    if (EImie1->text().isEmpty())
        odmowa(u'o', EImie1, QStringLiteral("Proszę wpisać imię"));
    if (!wspolpracownik_) {
        auto r = c.exec(QStringLiteral("select count(*) from RV_ADRES_UDZIALOWCA where ID_UDZIALOWCA = ?"),
                        qx::db::Params(QVariantList{id}));
        if (r.eof() || r.value(0).toInt() == 0)
            odmowa(u'a', nullptr, QStringLiteral("Musisz zdefiniować adres udziałowca"));
    }
    if (CRozliczajZUS->isChecked() && COZdrowotne->isChecked() && EKrotnosc->Value() < 1)
        odmowa(u'Z', EKrotnosc, QStringLiteral("Krotność ubezpieczenia zdrowotnego musi wynosić przynajmniej 1"));
    if (owners::CzySamRozliczaZdrowotne(c, id) && BRozliczajTylkoUdzialowca->isChecked())
        odmowa(u't', nullptr,
               QStringLiteral("Usuń możliwość samodzielnego rozliczania ubezpieczenia zdrowotnego z listy płatników tego "
                              "ubezpieczenia  \nalbo zmień opcję \"Sposób rozliczania ZUS w programie\""));
    if (idFirmyPowiazanej_ != 0) {
        if (const int platnik = owners::PlatnikFirmyPowiazanej(c, id, idFirmyPowiazanej_)) {
            PokazStrone(u't');
            frPlatnicy->DBGrid->RefreshOnID(platnik);
            odmowa(u't', nullptr,
                   QStringLiteral("Firma powiązana nie może znajdować się na liście płatników ubezpieczenia zdrowotnego"));
        }
    }
    bool otwarta = false;
    if (!wspolpracownik_ && IloscFirmDoPowiazania(idFirmyPowiazanej_) == 0) {
        PokazStrone(u'Z');
        QString tekst = QStringLiteral("Dla aktualnego miesiąca nie można powiązać udziałowca z firmą ")
                        + pFirmaPowiazana->text() + QStringLiteral(". ");
        const int n = owners::PoliczFirmyUdzialowca(c, id, PierwszyDzienMiesiaca());
        if (n == 1) {
            const owners::TFirmaUdzialowca f = owners::PobierzFirmeUdzialowca(c, id, PierwszyDzienMiesiaca());
            idFirmyPowiazanej_ = f.Id;
            tekst += QStringLiteral("Firma zostanie zmieniona na firmę: ") + f.Nazwa;
            pFirmaPowiazana->setText(f.Nazwa);
        } else if (n > 1) {
            tekst += QStringLiteral("Wybierz firmę z listy.");
        }
        PokazKomunikat(tekst, QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        CRozliczajZUSClick(false);
        otwarta = true;
    }
    if (!SprawdzNIP(ENip->text())
        && !ZadajPytanie(ENip->text().isEmpty() ? QStringLiteral("Brak numeru NIP. Czy zapisać?")
                                                : QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?"))) {
        PokazStrone(u'o');
        ENip->setFocus();
        otwarta = true;
    }
    if (!otwarta && cbRozliczajZeWspolmalzonkiem->isChecked() && !cbRozliczajZeWspolmalzonkiem->isHidden()
        && !SprawdzNIP(EMNIP->text())
        && !ZadajPytanie(EMNIP->text().isEmpty() ? QStringLiteral("Brak numeru NIP współmałżonka. Czy zapisać?")
                                                 : QStringLiteral("Numer NIP współmałżonka jest niepoprawny. Czy zapisać ?"))) {
        PokazStrone(u'W');
        EMNIP->setFocus();
        otwarta = true;
    }
    if (otwarta)
        uZostaw();
}

void TFUdzialowiec::ApplyChanges(TCommand& p)
{
    qx::db::Connection& c = polaczenie();
    const int id = PobierzIdObiektu();
    if (cbAdresUdzialowca->isChecked()) {
        for (QLineEdit* e : {EMKraj, EMPowiat, EMGmina, EMUlica, EMNrDomu, EMNrLokalu, EMMiejscowosc, EMKod, EMPoczta})
            e->clear();
        EMWojewodztwo->setEditText(QString());
        EMWojewodztwo->setCurrentIndex(-1);
    }
    if (cbRozliczajZeWspolmalzonkiem->isHidden())
        cbRozliczajZeWspolmalzonkiem->setChecked(false);
    idKontaDomyslnego_ = FrKonta->IdDomyslnegoRachunku;
    ZapiszPola(p);
    uCalkowita(p, "ID", id);
    TParameter& wykreslenie = p.ParamByName(QStringLiteral("DATA_WYKRESLENIA"));
    if (cbDzialZakonczona->isChecked())
        TDataM::SetDateParam(wykreslenie, dtDataWykreslenia->date());
    else
        TDataM::SetNullDateParam(wykreslenie);
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("Miesiac_Aktualny")), PierwszyDzienMiesiaca());
    uCalkowita(p, "Roznica_Remanentow", RPrzychody->isChecked() ? 1 : 2);
    uCalkowita(p, "Sposob_Rozliczania_Podatku", BZasadyOgolne->isChecked() ? 1 : 2);
    uCalkowita(p, "ID_FIRMY_POWIAZANEJ", idFirmyPowiazanej_);
    uCalkowita(p, "PLEC", BMezczyzna->isChecked() ? 1 : 0);
    uCalkowita(p, "Typ_dokumentu_do_NIP",
              uIndeksRadia({GTypDokumentuDoNIP[0], GTypDokumentuDoNIP[1], GTypDokumentuDoNIP[2], GTypDokumentuDoNIP[3]}));
    uCalkowita(p, "TYP_EWIDENCJI", uIndeksRadia({rbNIP, rbPESEL}));
    uCalkowita(p, "MTYP_EWIDENCJI", uIndeksRadia({rbMNIP, rbMPESEL}));
    uCalkowita(p, "Sposob_Rozliczania_ZUS", BRozliczajTylkoUdzialowca->isChecked() ? 1 : 2);
    p.ParamByName(QStringLiteral("RODZAJ_PLATNIKA")).Value = QString();
    if (trybEdycji() != TrybEdycji)
        uCalkowita(p, "ID_Szefa", wspolpracownik_ ? QVariant(idSzefa_) : QVariant());
    owners::ZapiszOsobeUpowazniona(c, id, wspolpracownik_ ? 0 : idUpowaznionej_);
    TZbiorTypow typy;
    typy.Dodaj(83);
    typy.Dodaj(93);
    RefreshBrowsers(typy, false);
    if (OpcjeProgramu.Monitorowany(1)) {
        const TObrazFormatki obraz(*this);
        DodajHistorie(*DataM, 1, trybEdycji() == TrybEdycji ? 2 : 1, id, nazwaNaglowka(), id, 0, nazwaNaglowka(), &obraz);
    }
    zapiszEDeklaracje();
}

void TFUdzialowiec::wczytajEDeklaracje()
{
    const owners::OpcjeEDeklaracjiUdzialowca o = owners::WczytajOpcjeEDeklaracji(polaczenie(), PobierzIdObiektu());
    clEDeklaracje->clear();
    for (const owners::RodzajEDeklaracji& r : owners::RodzajeEDeklaracjiUdzialowca()) {
        auto* p = new QListWidgetItem(QString::fromLatin1(r.Nazwa), clEDeklaracje);
        p->setData(Qt::UserRole, r.Typ);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(o.Rodzaje.contains(r.Typ) ? Qt::Checked : Qt::Unchecked);
    }
    cbDrukujUID->setChecked(o.DrukujUID);
    cbZapisaneJakoGotowe->setChecked(o.ZapisaneJakoGotowe);
    cbDrukujNaglowekUPO->setChecked(o.DrukujNaglowekUPO);
    cbDrukujUPO->setChecked(o.DrukujUPO);
    (o.DokadEDeklaracje == 1 ? rbSerwerMF : rbSerwerTestowy)->setChecked(true);
}

void TFUdzialowiec::zapiszEDeklaracje()
{
    owners::OpcjeEDeklaracjiUdzialowca o;
    for (int i = 0; i < clEDeklaracje->count(); ++i)
        if (clEDeklaracje->item(i)->checkState() == Qt::Checked)
            o.Rodzaje << clEDeklaracje->item(i)->data(Qt::UserRole).toInt();
    o.DrukujUID = cbDrukujUID->isChecked();
    o.ZapisaneJakoGotowe = cbZapisaneJakoGotowe->isChecked();
    o.DrukujNaglowekUPO = cbDrukujNaglowekUPO->isChecked();
    o.DrukujUPO = cbDrukujUPO->isChecked();
    o.DokadEDeklaracje = rbSerwerMF->isChecked() ? 1 : 0;
    owners::ZapiszOpcjeEDeklaracji(polaczenie(), PobierzIdObiektu(), o);
}

} // namespace qx::owners_ui
