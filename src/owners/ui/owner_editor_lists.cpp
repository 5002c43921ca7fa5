// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor's lists and pickers, every one on the editor's command.
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries/address_card.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "firms/firm_list.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "owners/owner_editor.h"
#include "owners/owner_record.h"
#include "owners_ui/owner_editor.h"
#include "owners_ui/owner_statement.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace qx::owners_ui {

namespace {

using qx::dictionaries_ui::UstawKolumnyListy;

// Installs a paint hook that swaps the text of the named columns for a check mark. The cell text
// is read as an integer, so "1" is drawn as ✓, while "0", an empty cell or text that is no number
// is drawn blank. Only the painted string changes. The column names are copied into the hook, but
// the frame is held as a bare pointer, so it has to live as long as its grid can paint.
void uZnacznik(TFrBrowser* f, const QStringList& kolumny)
{
    f->DBGrid->OnDrawCell = [f, kolumny](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        // The model is fetched on each paint instead of being captured, so the hook keeps working
        // if the grid gets another model and does nothing while it has none.
        BrowseModel* m = f->DBGrid->Model();
        if (!m)
            return;
        for (const QString& k : kolumny)
            if (i.column() == m->ColumnIndex(k))
                tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
}

} // namespace

// Loads the frame's grid again. It serves both the first load in przygotujListy and the reload
// after a co-worker was added or edited. Only exceptions derived from std::exception are absorbed,
// so one unreadable list does not stop the setup of the lists after it.
void TFUdzialowiec::odswiezListe(TFrBrowser* f)
{
    try {
        f->DBGrid->Init();
    } catch (const std::exception&) {
        // A list that cannot be read shows empty, as the editor's reads do.
    }
}

// Binds each list of the editor to the person being edited and replaces the frames' button
// actions. The lists are filled here, once; later changes show through the button handlers.
// Whatever a dialog needs is put into shared variables or the parameter list immediately before it
// opens, which is why most handlers consist of a preparing step, the frame's own click and a
// follow-up.
void TFUdzialowiec::przygotujListy()
{
    // This id is fixed into the :osoba parameter of the list queries at setup. The button handlers
    // call PobierzIdObiektu() again when clicked and do not use this copy.
    const int osoba = PobierzIdObiektu();
    const auto przygotuj = [&](TFrBrowser* f, const QString& zrodlo, const QString& filtr, const QString& klucz,
                               const QString& kolejnosc, const std::vector<dictionaries_ui::KolumnaListy>& kolumny) {
        // The editor's uncommitted rows are read where they were written.
        UstawListeRamki(f, Polecenie, zrodlo, filtr, klucz, kolejnosc, {{QStringLiteral("osoba"), osoba}});
        odswiezListe(f);
        UstawKolumnyListy(f->DBGrid, kolumny);
    };
    // Wraps the frame's own insert, edit and delete clicks. The przed step runs before insert and
    // edit only, because it prepares the dialog; delete gets just the po step. If przed throws,
    // the click is not reached. The po step runs whenever the click returns, with no test of
    // whether a row really changed, so it must be harmless to repeat.
    const auto zastap = [this](TFrBrowser* f, std::function<void()> przed, std::function<void()> po) {
        ZastapPrzyciskiRamki(
            this, f,
            [f, przed, po] {
                przed();
                f->BInsertClick();
                po();
            },
            [f, przed, po] {
                przed();
                f->BUpdateClick();
                po();
            },
            [f, po] {
                f->BDelClick();
                po();
            });
    };
    const auto nic = [] {};

    FrKonta->IdDomyslnegoRachunku = idKontaDomyslnego_;
    FrKonta->Ustaw(qx::dictionaries::TypRachunkuUdzialowca, osoba, Polecenie);
    // Drops the connections from this button to the frame itself. Without this the frame's own
    // handler would still answer the click directly, beside the handler below and without its
    // rights check.
    QObject::disconnect(FrKonta->BDomyslne, &QAbstractButton::clicked, FrKonta, nullptr);
    connect(FrKonta->BDomyslne, &QAbstractButton::clicked, this, [this] {
        WykonajZKomunikatem([this] {
            // The outcome of the check is not tested here, so it can hold back the next call only
            // by throwing. It therefore has to stay ahead of the action it guards, here and in the
            // co-worker handlers.
            SprawdzUprawnienie(QStringLiteral("RV.Ud.Edy.RachBank.UstDom"), true, 0);
            FrKonta->BDomyslneClick();
        });
    });

    przygotuj(frAdresy,
              QStringLiteral("select ID, DATA_OD, DATA_DO, MIASTO, KOD_POCZTOWY, ULICA, NR_DOMU, NR_LOKALU, TYP_ADRESU "
                             "from RV_ADRES_UDZIALOWCA"),
              QStringLiteral("ID_UDZIALOWCA = :osoba"), QStringLiteral("ID"), QStringLiteral("DATA_OD"),
              {{QStringLiteral("DATA_OD"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("DATA_DO"), QStringLiteral("Do dnia"), 0},
               {QStringLiteral("MIASTO"), QStringLiteral("Miasto"), 200},
               {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod Pocztowy"), 0},
               {QStringLiteral("ULICA"), QStringLiteral("Ulica"), 0},
               {QStringLiteral("NR_DOMU"), QStringLiteral("Nr domu"), 0},
               {QStringLiteral("NR_LOKALU"), QStringLiteral("Nr mieszkania"), 0},
               {QStringLiteral("TYP_ADRESU"), QStringLiteral("Typ"), 0}});
    zastap(
        frAdresy,
        [this] {
            // The address form takes its variant, owner id and owner name from these shared
            // variables, so they are set on each insert or edit. The name comes from the label at
            // click time and so follows changes made while the editor is open.
            qx::TypFormatkiAdresu = qx::WariantAdresuUdzialowca;
            qx::IdWlascicielaAdresu = PobierzIdObiektu();
            qx::NazwaWlascicielaAdresu = LName->text();
            if (wspolpracownik_)
                TListaParametrow::Dodaj(QStringLiteral("NaglowekOkienka"), QStringLiteral("współpracownika"));
        },
        [this] { frAdresy->DBGrid->setFocus(); });

    // ID_FIRMY, NIP, REGON and RV_OSOBA_FIZYCZNA have no column of their own in the layout below,
    // but BOswiadczenieClick reads them from the current row, so they must stay in the select. The
    // key and filter carry the u. prefix because the joined tables have columns of the same name.
    // Both joins are inner, so a share without its RV_REMANENT row or its firm is not listed.
    przygotuj(frUdzialy,
              QStringLiteral("select u.ID, r.DATA, f.NAZWA_PELNA, u.PROCENT, f.ID_FIRMY, f.NIP, f.REGON, f.RV_OSOBA_FIZYCZNA "
                             "from RV_UDZIALY u join RV_REMANENT r on r.ID = u.ID_REMANENTU join FIRMA f on "
                             "f.ID_FIRMY = r.ID_FIRMY"),
              QStringLiteral("u.ID_UDZIALOWCA = :osoba"), QStringLiteral("u.ID"), QStringLiteral("r.DATA"),
              {{QStringLiteral("DATA"), QStringLiteral("Od dnia"), 85},
               {QStringLiteral("NAZWA_PELNA"), QStringLiteral("Firma"), 250},
               {QStringLiteral("PROCENT"), QStringLiteral("%"), 60}});
    // The list was already loaded by przygotuj, before the two signals below were connected, so
    // rows present from the start have to enable the button here. An empty list leaves the button
    // in the state it already had.
    if (BrowseModel* m = frUdzialy->DBGrid->Model(); m && m->rowCount() > 0)
        BOswiadczenie->setEnabled(true);
    connect(frUdzialy->DBGrid, &TQXDBGrid::HaveRows, BOswiadczenie, [this] { BOswiadczenie->setEnabled(true); });
    connect(frUdzialy->DBGrid, &TQXDBGrid::DontHaveRows, BOswiadczenie, [this] { BOswiadczenie->setEnabled(false); });

    // Co-workers are rows of the same RV_UDZIALOWIEC table as the person edited, tied to that
    // person through ID_SZEFA.
    przygotuj(frOsoby, QStringLiteral("select ID, NAZWISKO, IMIE_1, IMIE_2 from RV_UDZIALOWIEC"),
              QStringLiteral("ID_SZEFA = :osoba"), QStringLiteral("ID"), QStringLiteral("NAZWISKO, IMIE_1, IMIE_2"),
              {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 150},
               {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 100},
               {QStringLiteral("IMIE_2"), QStringLiteral("Drugie imię"), 100}});
    // Kept in a member because the handlers below pass it to AddRecord and EditRecord long after
    // this method has returned.
    siatkaOsob_ = std::make_unique<SiatkaListy>(frOsoby->DBGrid);
    // The co-workers' rights are asked before the nested editor opens; it
    // works inside this editor's transaction.
    ZastapPrzyciskiRamki(
        this, frOsoby,
        [this] {
            SprawdzUprawnienie(QStringLiteral("RV.Ud.Edy.Wspolp.Dod"), true, 0);
            // The boss id and the Wspolpracownik parameter are set only after the rights check, so
            // a check that throws leaves nothing behind for the next window to pick up.
            IdSzefaWspolpracownika = PobierzIdObiektu();
            TListaParametrow::Dodaj(QStringLiteral("Wspolpracownik"), 1);
            AddRecord(*DataM, 1, siatkaOsob_.get(), Polecenie, false, false);
            // AddRecord is called directly and not through the frame's insert click, so the list
            // is reloaded by hand, whatever the outcome of the editor.
            odswiezListe(frOsoby);
        },
        [this] {
            SprawdzUprawnienie(QStringLiteral("RV.Ud.Edy.Wspolp.Edy"), true, 0);
            // With no current row the handler leaves before any parameter is added, so none is
            // left waiting for an unrelated window.
            if (!siatkaOsob_->BiezacyId())
                return;
            IdSzefaWspolpracownika = PobierzIdObiektu();
            TListaParametrow::Dodaj(QStringLiteral("Wspolpracownik"), 1);
            EditRecord(*DataM, 1, siatkaOsob_.get(), Polecenie, false, {}, false);
            odswiezListe(frOsoby);
        },
        [this] {
            SprawdzUprawnienie(QStringLiteral("RV.Ud.Edy.Wspolp.Usu"), true, 0);
            frOsoby->BDelClick();
        });

    // The left join keeps payer rows that have no firm, and COALESCE gives them an empty name. The
    // paint hook below relies on that empty text.
    przygotuj(frPlatnicy,
              QStringLiteral("select p.ID, COALESCE(f.NAZWA, '') as NAZWA, p.KROTNOSC_ZDROWOTNEGO, p.TYTUL_UBEZPIECZENIA_KOD "
                             "from RV_PLATNIK_ZDROWOTNEGO p left join FIRMA f on f.ID_FIRMY = p.ID_FIRMY"),
              QStringLiteral("p.ID_UDZIALOWCA = :osoba"), QStringLiteral("p.ID"), QStringLiteral("NAZWA"),
              {{QStringLiteral("NAZWA"), QStringLiteral("Nazwa firmy"), 250},
               {QStringLiteral("KROTNOSC_ZDROWOTNEGO"), QStringLiteral("Krotność"), 60},
               {QStringLiteral("TYTUL_UBEZPIECZENIA_KOD"), QStringLiteral("Kod tytułu ubezpieczenia"), 0}});
    // A row without a firm name is painted as settling on its own. The value in the model stays
    // empty, so code reading NAZWA from the grid does not see this text.
    frPlatnicy->DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = frPlatnicy->DBGrid->Model();
        if (m && i.column() == m->ColumnIndex(QStringLiteral("NAZWA")) && tekst.isEmpty())
            tekst = QStringLiteral("Samodzielne rozliczanie ");
    };
    zastap(
        frPlatnicy,
        [this] {
            TListaParametrow::Dodaj(QStringLiteral("NazwaPlatnika"), LName->text());
            TListaParametrow::Dodaj(QStringLiteral("IDUdzialowca"), PobierzIdObiektu());
        },
        [this] { poZmianiePlatnikow(); });

    // Shared by the benefit and contribution base lists, whose dialogs get the same owner id,
    // heading and name. Through zastap it runs before insert and edit, not before delete.
    const auto kontekstZUS = [this] {
        KontekstOkna = PobierzIdObiektu();
        TListaParametrow::Dodaj(QStringLiteral("NaglowekFormatki"), QStringLiteral("Współpracownik: "));
        TListaParametrow::Dodaj(QStringLiteral("Udzialowiec"), LName->text());
        TListaParametrow::Dodaj(QStringLiteral("CzyWywolaneZFormatki"), 1);
    };
    przygotuj(frSwiadczenia,
              QStringLiteral("select ID, KOD_SWIADCZENIA, OKRES_OD, OKRES_DO, ILOSC_DNI, KOD_CHOROBY, KWOTA from "
                             "RV_SWIADCZENIE_UDZIALOWCA"),
              QStringLiteral("ID_UDZIALOWCA = :osoba"), QStringLiteral("ID"), QStringLiteral("OKRES_OD"),
              {{QStringLiteral("KOD_SWIADCZENIA"), QStringLiteral("Kod świadczenia"), 0},
               {QStringLiteral("OKRES_OD"), QStringLiteral("Od dnia"), 0},
               {QStringLiteral("OKRES_DO"), QStringLiteral("Do dnia"), 0},
               {QStringLiteral("ILOSC_DNI"), QStringLiteral("Ilość dni"), 0},
               {QStringLiteral("KOD_CHOROBY"), QStringLiteral("Kod choroby"), 0},
               {QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 0}});
    przygotuj(frPodstawy, QStringLiteral("select ID, DATA_OD, SPOLECZNE from RV_PODSTAWA_ZUS_UDZIALOWCA"),
              QStringLiteral("ID_UDZIALOWCA = :osoba"), QStringLiteral("ID"), QStringLiteral("DATA_OD desc"),
              {{QStringLiteral("DATA_OD"), QStringLiteral("Obowiązuje od "), 0},
               {QStringLiteral("SPOLECZNE"), QStringLiteral("Społeczne "), 0}});
    // One loop serves both lists by naming both money columns: KWOTA is selected only for
    // frSwiadczenia and SPOLECZNE only for frPodstawy.
    for (TFrBrowser* f : {frSwiadczenia, frPodstawy}) {
        if (BrowseModel* m = f->DBGrid->Model()) {
            m->SetKind(QStringLiteral("KWOTA"), BrowseModel::Kind::Money);
            m->SetKind(QStringLiteral("SPOLECZNE"), BrowseModel::Kind::Money);
        }
        zastap(f, kontekstZUS, nic);
    }

    // The query itself turns the tax method into text: 1 and 2 get a name, and any other value,
    // null included, gives an empty string. Sorting by ROK desc puts the latest year on top.
    przygotuj(frSposob,
              QStringLiteral("select ID, ROK, case SPOSOB_ROZLICZANIA_PODATKU when 1 then 'zasady ogólne' when 2 then "
                             "'zryczałtowany' else '' end as SPOSOB, LINIOWY_PD, BRAK_WOLNEJ, PIT_KWARTALNY, "
                             "ROZLICZENIEWSPOLNE, KWOTA_PD_UPR from RV_HISTORIA_UDZIALOWCA"),
              QStringLiteral("IDUDZIALOWCA = :osoba"), QStringLiteral("ID"), QStringLiteral("ROK desc"),
              {{QStringLiteral("ROK"), QStringLiteral("Rok"), 50},
               {QStringLiteral("SPOSOB"), QStringLiteral("Rozliczanie podatku"), 120},
               {QStringLiteral("LINIOWY_PD"), QStringLiteral("Podatek liniowy"), 0},
               {QStringLiteral("BRAK_WOLNEJ"), QStringLiteral("Brak kwoty wolnej"), 0},
               {QStringLiteral("PIT_KWARTALNY"), QStringLiteral("Rozliczenie kwartalne"), 0},
               {QStringLiteral("ROZLICZENIEWSPOLNE"), QStringLiteral("Rozliczenie z małżonkiem"), 0},
               {QStringLiteral("KWOTA_PD_UPR"), QStringLiteral("Kwota opod. upr"), 0}});
    if (BrowseModel* m = frSposob->DBGrid->Model())
        m->SetKind(QStringLiteral("KWOTA_PD_UPR"), BrowseModel::Kind::Money);
    // These four columns hold numeric flags, so a row with LINIOWY_PD = 1 and BRAK_WOLNEJ = 0
    // shows ✓ in the first and nothing in the second.
    uZnacznik(frSposob, {QStringLiteral("LINIOWY_PD"), QStringLiteral("BRAK_WOLNEJ"), QStringLiteral("PIT_KWARTALNY"),
                        QStringLiteral("ROZLICZENIEWSPOLNE")});
    zastap(
        frSposob,
        [this] {
            TListaParametrow::Dodaj(QStringLiteral("IDUdzialowca"), PobierzIdObiektu());
            // The year is read from the spin box at click time, so the dialog gets the year now
            // set in the editor and not the one from setup.
            TListaParametrow::Dodaj(QStringLiteral("RokAktualny"), ERokAktualny->value());
        },
        [this] { PokazInformacjeONajmie(); });
}

// Picks where the income tax is paid from. idKontaPit_ holds both outcomes by sign: a positive
// value is a bank account id, a negative one is the negated id of a firm chosen for cash payments.
// The firm is asked for only when the account field is still empty after the account list closes.
void TFUdzialowiec::BRachunekClick()
{
    qx::db::Connection& c = polaczenie();
    // Only firms in which the person holds shares, as of the first day of the month, are offered,
    // both for accounts and for cash.
    const QList<owners::TFirmaUdzialowca> firmy = owners::FirmyUdzialowca(c, PobierzIdObiektu(), PierwszyDzienMiesiaca());
    if (firmy.isEmpty()) {
        PokazKomunikat(QStringLiteral("Ten udziałowiec nie posiada udziałów w żadnej firmie !!"), QStringLiteral("Uwaga !!"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    QStringList id;
    QList<int> idFirm;
    for (const owners::TFirmaUdzialowca& f : firmy) {
        id << QString::number(f.Id);
        idFirm << f.Id;
    }
    // Narrows the account list to these firms. For firms 3 and 7 the text is "F(3,7)". It is a
    // shared variable, so it is cleared as soon as the list returns and does not narrow the next
    // one.
    qx::ParametrListy = QStringLiteral("F(") + id.join(u',') + u')';
    const int wybrany =
        SelectFromBrowser(qx::dictionaries::TypRachunkuFirmy, QString::number(idKontaPit_), nullptr, false, -1, nullptr)
            .toInt();
    qx::ParametrListy.clear();
    // A cancelled list, or a result that is no number, converts to 0 and leaves the earlier choice
    // untouched.
    if (wybrany > 0) {
        idKontaPit_ = wybrany;
        ERachunek->setText(owners::OpisRachunku(c, wybrany, u'F'));
    }
    // Any text counts as a choice, whether an account just picked, an earlier account or a firm
    // name, so cancelling the list over a filled field ends here without a question.
    if (!ERachunek->text().isEmpty())
        return;
    int firma = 0;
    // An empty list was turned away above, so the other branch means two firms or more. A single
    // firm needs only a yes or no; otherwise the firm is picked from a list.
    if (firmy.size() == 1) {
        if (PokazKomunikat(QStringLiteral("Nie wskazano żadnego rachunku do przelewów. Czy dla wpłat gotówkowych przyjąć "
                                          "firmę, w której udziałowiec posiada udziały?"),
                           QStringLiteral("Uwaga !!"), MB_ICONQUESTION | MB_YESNO)
            != IDYES)
            return;
        firma = firmy.first().Id;
    } else {
        if (PokazKomunikat(QStringLiteral("Nie wskazano żadnego rachunku do przelewów. Czy dla wpłat gotówkowych chcesz "
                                          "wybrać firmę, w której udziałowiec posiada udziały?"),
                           QStringLiteral("Uwaga !!"), MB_ICONQUESTION | MB_YESNO)
            != IDYES)
            return;
        // This filter is shared as well. It limits the list to the person's firms and is reset
        // right after the pick, before the result is examined, so cancelling resets it too.
        firms::DodatkowyFiltrFirm.IdFirm = idFirm;
        firma = SelectFromBrowser(3, QStringLiteral("0"), nullptr, false, -1, nullptr).toInt();
        firms::DodatkowyFiltrFirm.Wyczysc();
        if (firma <= 0)
            return;
    }
    // The minus sign marks a firm and not an account: firm 12 is stored as -12. Code reading
    // idKontaPit_ must test the sign before using the value as an id.
    idKontaPit_ = -firma;
    ERachunek->setText(owners::NazwaFirmy(c, firma));
    Label10->setText(QStringLiteral(" Firma do zapłaty podatku dochodowego"));
}

// Picks one or more citizenships. Rows marked in the list take precedence over the returned row,
// which is used only when nothing was marked.
void TFUdzialowiec::btnObywatelstwoClick()
{
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), QStringLiteral("Obywatelstwo"));
    QStringList zaznaczone;
    const QString wybrany = SelectFromBrowser(39, QString(), nullptr, false, 0, &zaznaczone);
    // "0" with no marked rows means nothing was chosen and both fields keep their content. If rows
    // were marked, they are taken even when "0" is returned.
    if (wybrany == QLatin1String("0") && zaznaczone.isEmpty())
        return;
    if (zaznaczone.isEmpty())
        zaznaczone << wybrany;
    EObywatelstwo->clear();
    EKodObywatelstwa->clear();
    // Both fields are built from the same list, so they describe the same countries. Marking PL
    // and DE gives "PL,DE" here, and the names are looked up from those two codes.
    EKodObywatelstwa->setText(zaznaczone.join(u','));
    EObywatelstwo->setText(owners::NazwyKrajow(polaczenie(), zaznaczone).join(u','));
}

// Picks a single country, starting from the code already entered. The code and the name change
// together, or not at all when the pick is cancelled.
void TFUdzialowiec::BKrajClick()
{
    const QString kod = SelectFromBrowser(39, EMKrajKod->text(), nullptr, false, 0, nullptr);
    if (kod == QLatin1String("0") || kod.isEmpty())
        return;
    EMKrajKod->setText(kod);
    const QStringList nazwa = owners::NazwyKrajow(polaczenie(), {kod});
    // If no name is found for the code, the name field is emptied so that the previous country's
    // name does not stay beside the new code.
    EMKraj->setText(nazwa.isEmpty() ? QString() : nazwa.first());
}

// Stores a positive user id together with its description. A cancelled pick converts to 0 and
// keeps the person chosen before, so removing one takes UsunOsobeUpowazniona.
void TFUdzialowiec::WybierzOsobeUpowazniona()
{
    const int id = SelectFromBrowser(18, QString::number(idUpowaznionej_), nullptr, false, 0, nullptr).toInt();
    if (id <= 0)
        return;
    idUpowaznionej_ = id;
    eOdpowUPL->setText(owners::OpisUzytkownika(polaczenie(), id));
}

void TFUdzialowiec::UsunOsobeUpowazniona()
{
    // 0 stands for no person; WybierzOsobeUpowazniona never stores it, as it accepts only positive
    // ids.
    idUpowaznionej_ = 0;
    eOdpowUPL->clear();
}

// Builds the share statement from two sources: personal data from the editor's fields as they
// stand, including edits not yet saved, and firm data from the current row of the shares list.
// ZbierzDaneOswiadczenia runs before the statement is shown.
void TFUdzialowiec::BOswiadczenieClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Ud.Edy.OswiadczOUdzial"), true, 0);
    // The firm fields below come from the current row, so without one there is nothing to build
    // the statement on.
    if (!frUdzialy->DBGrid->CurrentId())
        return;
    DaneOswiadczenia d;
    d.IdUdzialowca = PobierzIdObiektu();
    d.Imie = EImie1->text();
    d.Nazwisko = ENazwisko->text();
    d.Pesel = EPesel->text();
    d.Nip = ENip->text();
    d.ImieOjca = EImieOjca->text();
    d.ImieMatki = EImieMatki->text();
    d.DataUrodzenia = EDataUrodzenia->date();
    d.MiejsceUrodzenia = EMiejsceUrodzenia->text();
    d.Rok = ERokAktualny->value();
    d.IdFirmy = frUdzialy->DBGrid->FieldValue(QStringLiteral("ID_FIRMY")).toInt();
    d.NazwaFirmy = frUdzialy->DBGrid->FieldValue(QStringLiteral("NAZWA_PELNA")).toString();
    d.NipFirmy = frUdzialy->DBGrid->FieldValue(QStringLiteral("NIP")).toString();
    d.RegonFirmy = frUdzialy->DBGrid->FieldValue(QStringLiteral("REGON")).toString();
    // Only the value 1 marks a natural person; a null converts to 0 and counts as not one.
    d.OsobaFizyczna = frUdzialy->DBGrid->FieldValue(QStringLiteral("RV_OSOBA_FIZYCZNA")).toInt() == 1;
    // The date is taken once and passed to both calls, so collecting and showing cannot fall on
    // different days around midnight.
    const QDate dzis = QDate::currentDate();
    ZbierzDaneOswiadczenia(polaczenie(), d, dzis);
    PokazOswiadczenie(d, dzis);
}

} // namespace qx::owners_ui
