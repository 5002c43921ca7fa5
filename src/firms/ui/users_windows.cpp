// SPDX-License-Identifier: GPL-3.0-or-later
// The users window, the user and group cards and the password dialog.
#include "firms_ui/users_windows.h"
#include "core/common/voivodeships.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "firms/users_groups.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "core/login/user_accounts.h"
#include "shell/menu/menu_commands.h"
#include "firms_ui/users_lists.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

// Runs the users window, the user and group cards and the password dialog over one database
// connection, handed out by Polaczenie, which throws while there is no DataM. OtworzUzytkownikow
// checks access and opens TFUzytkownicy, whose membership lists follow the current row of its main
// lists. Its buttons write at once, set Zmieniono and refill the lists; done() then offers a new
// login if anything changed. The cards save in BOKClick and leave the record's id in Zapisany or
// Zapisana, so the window can return to that row. Refusals travel as exceptions, and button
// actions run through WykonajZKomunikatem.
qx::db::Connection& Polaczenie()
{
    if (!DataM)
        throw EMessOut(KomunikatFunkcjaNiedostepna());
    return DataM->EditConnection.Physical();
}

namespace {

// The action runs inside WykonajZKomunikatem because Qt does not support exceptions that leave a
// slot. The parent is the connection's context, so the action, which often captures a window, is
// not called once that parent is gone.
QPushButton* nowyPrzycisk(const QString& tekst, QWidget* rodzic, const std::function<void()>& akcja)
{
    auto* b = new QPushButton(tekst, rodzic);
    QObject::connect(b, &QPushButton::clicked, rodzic, [akcja] { WykonajZKomunikatem(akcja); });
    return b;
}

// The limit also cuts text set by the program, not just typing, so it must not be shorter than the
// values the field has to show. The field gets its parent when the row is added to the form.
QLineEdit* nowePole(QFormLayout* f, const QString& etykieta, int dlugosc, bool haslo = false)
{
    auto* e = new QLineEdit;
    e->setMaxLength(dlugosc);
    if (haslo)
        e->setEchoMode(QLineEdit::Password);
    f->addRow(etykieta, e);
    return e;
}

// Two membership lists with their two buttons between them.
QWidget* czlonkostwa(QWidget* rodzic, const QString& lewa, ListaZapytania* dostepne, const QString& prawa,
                     ListaZapytania* przydzielone, QPushButton* przydziel, QPushButton* usun)
{
    // The lists and buttons come ready from the caller; the layouts move them under this widget,
    // which then owns them through the group boxes.
    auto* w = new QWidget(rodzic);
    auto* h = new QHBoxLayout(w);
    auto* l = new QGroupBox(lewa, w);
    (new QVBoxLayout(l))->addWidget(dostepne);
    auto* p = new QGroupBox(prawa, w);
    (new QVBoxLayout(p))->addWidget(przydzielone);
    auto* srodek = new QVBoxLayout;
    srodek->addStretch();
    srodek->addWidget(przydziel);
    srodek->addWidget(usun);
    srodek->addStretch();
    h->addWidget(l);
    h->addLayout(srodek);
    h->addWidget(p);
    // A double click goes through the button, so it has the same action and message handling, and
    // does nothing while the button is disabled.
    QObject::connect(dostepne, &QTableWidget::cellDoubleClicked, przydziel, [przydziel] {
        if (przydziel->isEnabled())
            przydziel->click();
    });
    QObject::connect(przydzielone, &QTableWidget::cellDoubleClicked, usun, [usun] {
        if (usun->isEnabled())
            usun->click();
    });
    // Each button works while its source list has rows.
    dostepne->PoWypelnieniu.push_back([przydziel, dostepne] { przydziel->setEnabled(dostepne->rowCount() > 0); });
    // The callbacks keep plain pointers. That holds because each list and its button sit in the
    // same widget and are destroyed with it.
    przydzielone->PoWypelnieniu.push_back([usun, przydzielone] { usun->setEnabled(przydzielone->rowCount() > 0); });
    return w;
}

// Makes the text for IN and NOT IN: ids 1 and 2 give (1,2). SQL takes no empty brackets, so an
// empty list becomes (0); as 0 means no record in these windows, IN then finds nothing and NOT IN
// finds everything. Only integers enter the text, so nothing has to be quoted.
QString wLiscie(const QList<int>& ids)
{
    QStringList s;
    for (int i : ids)
        s << QString::number(i);
    return s.isEmpty() ? QStringLiteral("(0)") : QStringLiteral("(") + s.join(u',') + u')';
}

} // namespace

// The order matters: all six lists are made first, then the signals are connected, and Odswiez()
// fills the lists last, since it and the handlers reach into both tabs.
TFUzytkownicy::TFUzytkownicy(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Definiowanie grup i użytkowników"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Administracja użytkownikami programu QX-PeLtO"));
    // Changes are written as they are made, so there is nothing to confirm: the OK button goes and
    // Cancel is renamed to Close.
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    resize(760, 620);
    auto* v = new QVBoxLayout(Klient);
    Zakladki = new QTabWidget(Klient);
    v->addWidget(Zakladki);

    // Users tab.
    auto* tu = new QWidget;
    auto* vu = new QVBoxLayout(tu);
    Uzytkownicy = new ListaZapytania({QStringLiteral("Identyfikator"), QStringLiteral("Nazwisko"), QStringLiteral("Imię")}, tu);
    vu->addWidget(Uzytkownicy, 2);
    auto* pu = new QHBoxLayout;
    pu->addWidget(nowyPrzycisk(QStringLiteral("&Dodaj"), tu, [this] { dodajUzytkownika(true); }));
    pu->addWidget(nowyPrzycisk(QStringLiteral("&Popraw"), tu, [this] { dodajUzytkownika(false); }));
    pu->addWidget(nowyPrzycisk(QStringLiteral("&Usuń"), tu, [this] { usunUzytkownika(); }));
    pu->addStretch();
    vu->addLayout(pu);
    GrupyDostepne = new ListaZapytania({QStringLiteral("Nazwa")}, tu);
    GrupyPrzydzielone = new ListaZapytania({QStringLiteral("Nazwa")}, tu);
    GrupyDostepne->setColumnWidth(0, 240);
    GrupyPrzydzielone->setColumnWidth(0, 240);
    // The same helper builds both tabs. The flag passed to przydziel and usunZGrupy tells them
    // which tab was used: true here, false on the groups tab.
    vu->addWidget(czlonkostwa(tu, QStringLiteral(" Dostępne grupy użytkowników "), GrupyDostepne,
                              QStringLiteral("Przydzielone grupy użytkowników"), GrupyPrzydzielone,
                              nowyPrzycisk(QStringLiteral("Przydziel użytkownika do grupy"), tu, [this] { przydziel(true); }),
                              nowyPrzycisk(QStringLiteral("Usuń użytkownika z grupy"), tu, [this] { usunZGrupy(true); })),
                  1);
    Zakladki->addTab(tu, QStringLiteral("Uż&ytkownicy"));

    // Groups tab.
    auto* tg = new QWidget;
    auto* vg = new QVBoxLayout(tg);
    Grupy = new ListaZapytania({QStringLiteral("Nazwa"), QStringLiteral("Opis")}, tg);
    vg->addWidget(Grupy, 2);
    auto* pg = new QHBoxLayout;
    pg->addWidget(nowyPrzycisk(QStringLiteral("&Dodaj"), tg, [this] { dodajGrupe(true); }));
    pg->addWidget(nowyPrzycisk(QStringLiteral("&Popraw"), tg, [this] { dodajGrupe(false); }));
    pg->addWidget(nowyPrzycisk(QStringLiteral("&Usuń"), tg, [this] { usunGrupe(); }));
    auto* konf = nowyPrzycisk(QStringLiteral("Konfiguracja"), tg, [this] { konfiguracja(); });
    konf->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    pg->addWidget(konf);
    pg->addWidget(new QLabel(QStringLiteral("Ctrl+K"), tg));
    pg->addStretch();
    vg->addLayout(pg);
    const QStringList kolumny{QStringLiteral("Identyfikator"), QStringLiteral("Nazwisko"), QStringLiteral("Imię")};
    // Both lists share the columns, in the order in which the queries of odswiezUzytkownikowGrupy
    // return them after the id.
    UzytkownicyDostepni = new ListaZapytania(kolumny, tg);
    UzytkownicyPrzydzieleni = new ListaZapytania(kolumny, tg);
    vg->addWidget(czlonkostwa(tg, QStringLiteral(" Dostępni użytkownicy "), UzytkownicyDostepni,
                              QStringLiteral(" Przydzieleni użytkownicy"), UzytkownicyPrzydzieleni,
                              nowyPrzycisk(QStringLiteral("Przydziel użytkownika do grupy"), tg, [this] { przydziel(false); }),
                              nowyPrzycisk(QStringLiteral("Usuń użytkownika z grupy"), tg, [this] { usunZGrupy(false); })),
                  1);
    Zakladki->addTab(tg, QStringLiteral("&Grupy użytkowników"));

    // The membership lists depend on the current row, so they are read again whenever it changes.
    connect(Uzytkownicy, &ListaZapytania::itemSelectionChanged, this, [this] { WykonajZKomunikatem([this] { odswiezGrupyUzytkownika(); }); });
    connect(Grupy, &ListaZapytania::itemSelectionChanged, this, [this] { WykonajZKomunikatem([this] { odswiezUzytkownikowGrupy(); }); });
    connect(Uzytkownicy, &QTableWidget::cellDoubleClicked, this, [this] { WykonajZKomunikatem([this] { dodajUzytkownika(false); }); });
    connect(Grupy, &QTableWidget::cellDoubleClicked, this, [this] { WykonajZKomunikatem([this] { dodajGrupe(false); }); });
    // A change of membership refreshes just the tab it was made on. Reading again when a tab comes
    // to the front keeps the other one from showing old members.
    connect(Zakladki, &QTabWidget::currentChanged, this, [this](int z) {
        if (z == 0)
            odswiezGrupyUzytkownika();
        else
            odswiezUzytkownikowGrupy();
    });
    Odswiez();
}

// The main lists come first, because the membership lists are read for their current rows. Callers
// that want a certain row afterwards set it themselves with UstawNaId.
void TFUzytkownicy::Odswiez()
{
    auto& c = Polaczenie();
    // The first column is the row's id and is not displayed; the rest follow the headers given
    // when the list was made. ID as the second sort key gives rows with equal names a fixed order.
    Uzytkownicy->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA, NAZWISKO, IMIE FROM RV_UZYTKOWNIK ORDER BY NAZWA, ID"));
    Grupy->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA, OPIS FROM RV_GRUPA ORDER BY NAZWA, ID"));
    odswiezGrupyUzytkownika();
    odswiezUzytkownikowGrupy();
}

// One list of ids splits the groups in two, so a group is on exactly one side. For a user in group
// 2, with groups 1 and 2 defined, the text is (2): group 1 is available and group 2 assigned.
void TFUzytkownicy::odswiezGrupyUzytkownika()
{
    auto& c = Polaczenie();
    const QString grupy = wLiscie(qx::firms::GrupyUzytkownika(c, Uzytkownicy->BiezacyId()));
    GrupyDostepne->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA WHERE ID NOT IN ") + grupy
                                   + QStringLiteral(" ORDER BY NAZWA, ID"));
    GrupyPrzydzielone->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA FROM RV_GRUPA WHERE ID IN ") + grupy
                                       + QStringLiteral(" ORDER BY NAZWA, ID"));
}

// The counterpart for the groups tab: the members of the current group form the list, and the
// users are divided by it.
void TFUzytkownicy::odswiezUzytkownikowGrupy()
{
    auto& c = Polaczenie();
    const QString czlonkowie = wLiscie(qx::firms::CzlonkowieGrupy(c, Grupy->BiezacyId()));
    UzytkownicyDostepni->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA, NAZWISKO, IMIE FROM RV_UZYTKOWNIK WHERE ID NOT IN ")
                                         + czlonkowie + QStringLiteral(" ORDER BY NAZWA, ID"));
    UzytkownicyPrzydzieleni->Wypelnij(c, QStringLiteral("SELECT ID, NAZWA, NAZWISKO, IMIE FROM RV_UZYTKOWNIK WHERE ID IN ")
                                             + czlonkowie + QStringLiteral(" ORDER BY NAZWA, ID"));
}

// The tab decides where the pair comes from: on the users tab the user is in the main list and the
// group in the available one, on the groups tab the other way round. An id of 0 means no current
// row, and then nothing is written.
void TFUzytkownicy::przydziel(bool zakladkaUzytkownikow)
{
    if (zakladkaUzytkownikow) {
        if (Uzytkownicy->BiezacyId() && GrupyDostepne->BiezacyId())
            {
            // The group goes before the user. Both are plain integers, so the compiler would not
            // notice them swapped.
            qx::firms::PrzydzielDoGrupy(Polaczenie(), GrupyDostepne->BiezacyId(), Uzytkownicy->BiezacyId());
            Zmieniono = true;
        }
        odswiezGrupyUzytkownika();
    } else {
        if (Grupy->BiezacyId() && UzytkownicyDostepni->BiezacyId())
            {
            qx::firms::PrzydzielDoGrupy(Polaczenie(), Grupy->BiezacyId(), UzytkownicyDostepni->BiezacyId());
            Zmieniono = true;
        }
        // The lists are read again even when nothing was assigned, so they show what the database
        // holds now.
        odswiezUzytkownikowGrupy();
    }
}

void TFUzytkownicy::usunZGrupy(bool zakladkaUzytkownikow)
{
    const int grupa = zakladkaUzytkownikow ? GrupyPrzydzielone->BiezacyId() : Grupy->BiezacyId();
    const int uzytkownik = zakladkaUzytkownikow ? Uzytkownicy->BiezacyId() : UzytkownicyPrzydzieleni->BiezacyId();
    if (grupa && uzytkownik) {
        // A false result means the membership was kept. The user is told why, and Zmieniono stays
        // as it was, so a refusal alone does not lead to the question on closing.
        if (qx::firms::UsunZGrupy(Polaczenie(), grupa, uzytkownik))
            Zmieniono = true;
        else
            PokazKomunikat(qx::firms::KomunikatNaStale, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    }
    if (zakladkaUzytkownikow)
        odswiezGrupyUzytkownika();
    else
        odswiezUzytkownikowGrupy();
}

void TFUzytkownicy::dodajUzytkownika(bool nowy)
{
    // The card takes id 0 as a new user. Editing with no current row must therefore stop here, or
    // it would open an empty card for adding.
    const int id = nowy ? 0 : Uzytkownicy->BiezacyId();
    if (!nowy && id == 0)
        return;
    // The right is checked before the card is built: type 18 with .Dod for adding or .Edy for
    // editing.
    SprawdzUprawnienieFormatki(18, nowy ? QStringLiteral(".Dod") : QStringLiteral(".Edy"));
    TFUzytkownik karta(this, id);
    // The list is refilled before the cursor moves, because a new user has no row until then.
    // Zapisany is the id that the card's save returned.
    if (karta.exec() == mrOk) {
        Zmieniono = true;
        Odswiez();
        Uzytkownicy->UstawNaId(karta.Zapisany);
    }
}

void TFUzytkownicy::usunUzytkownika()
{
    const int id = Uzytkownicy->BiezacyId();
    if (id == 0)
        return;
    // The first administrator is refused ahead of the rights and the question, whoever is logged
    // in.
    if (id == qx::FirstAdministratorId) {
        PokazKomunikat(qx::firms::KomunikatUsuwanieAdministratora, QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    SprawdzUprawnienieFormatki(18, QStringLiteral(".Usu"));
    // Without a yes nothing has been touched yet. After it the deletion is immediate, and an
    // exception from it leaves before Zmieniono is set.
    if (!ZadajPytanie(PytanieOUsuniecie(18, 0)))
        return;
    qx::firms::UsunUzytkownika(Polaczenie(), id);
    Zmieniono = true;
    Odswiez();
}

// Follows the same steps as dodajUzytkownika, with object type 38 and the group card: 0 for a new
// group, a stop when there is no row to edit, then refill and return to the saved group.
void TFUzytkownicy::dodajGrupe(bool nowa)
{
    const int id = nowa ? 0 : Grupy->BiezacyId();
    if (!nowa && id == 0)
        return;
    SprawdzUprawnienieFormatki(38, nowa ? QStringLiteral(".Dod") : QStringLiteral(".Edy"));
    TFGrupa karta(this, id);
    if (karta.exec() == mrOk) {
        Zmieniono = true;
        Odswiez();
        Grupy->UstawNaId(karta.Zapisana);
    }
}

void TFUzytkownicy::usunGrupe()
{
    const int id = Grupy->BiezacyId();
    if (id == 0)
        return;
    // The administrators' group is kept whatever rights the user has, just as the first
    // administrator is.
    if (id == qx::AdministratorsGroup) {
        PokazKomunikat(qx::firms::KomunikatUsuwanieGrupyAdministratorow, QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    SprawdzUprawnienieFormatki(38, QStringLiteral(".Usu"));
    if (!ZadajPytanie(PytanieOUsuniecie(38, 0)))
        return;
    qx::firms::UsunGrupe(Polaczenie(), id);
    Zmieniono = true;
    Odswiez();
}

void TFUzytkownicy::konfiguracja()
{
    // Looks for the MDI area below the parent widget. One open subwindow is accepted and two or
    // more stop the action; with no parent or no such area there is nothing to count and the
    // action goes on.
    if (auto* mdi = parentWidget() ? parentWidget()->findChild<QMdiArea*>() : nullptr;
        mdi && mdi->subWindowList().size() >= 2) {
        PokazKomunikat(QStringLiteral("Przed skonfigurowaniem praw dostępu zamknij wszystkie aktywne okna"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        return;
    }
    const int grupa = Grupy->BiezacyId();
    if (grupa == 0)
        return;
    // The id says whose rights are edited; the text of column 0 is the group's name.
    TFKonfiguracjaUprawnien okno(this, grupa, Grupy->Tekst(0));
    if (okno.exec() == mrOk)
        Zmieniono = true;
}

// Closing ends here whatever result it carries. Returning without the base call is how Cancel
// keeps the window open; Yes and No both close it, and only Yes leads to the offer of a new login.
void TFUzytkownicy::done(int r)
{
    // Every change is written when made; the question only offers the new
    // login after a change, so a window where nothing changed just closes.
    if (zamykanie_ || !Zmieniono) {
        TFFormatka::done(r);
        return;
    }
    // MB_DEFBUTTON2 makes No the default, so pressing Enter closes the window without going on to
    // the login question.
    const int odp = PokazKomunikat(QStringLiteral("Czy chcesz zapisać zmiany ?"), QStringLiteral("Uwaga!"),
                                   MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (odp == IDCANCEL)
        return;
    bool ponownie = false;
    if (odp == IDYES)
        ponownie = PokazKomunikat(QStringLiteral("Aby nowe ustawienia były aktualne należy ponownie zalogować się do "
                                                 "systemu. Czy chcesz zalogować się ponownie?"),
                                  QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
                   == IDYES;
    // Set before the base call, so another done() during closing passes straight through and the
    // questions are not asked twice.
    zamykanie_ = true;
    // The window is closed first and the new login is started after it, not from inside a window
    // that is still open.
    TFFormatka::done(r);
    if (ponownie)
        UslugiMenu.PonowneWejscie.wywolajLubPomin();
}

void OtworzUzytkownikow(QWidget* owner)
{
    // Checked before the window is built, for the user who is logged in now. A user without
    // administrator rights leaves here with an exception, so every caller of this function passes
    // the same guard.
    qx::firms::SprawdzDostepDoUzytkownikow(Polaczenie(), AktualnyUzytkownik.Id);
    TFUzytkownicy okno(owner);
    okno.exec();
}

// ---- user card

TFUzytkownik::TFUzytkownik(QWidget* owner, int id) : TFFormatka(owner), id_(id), hasloWlaczone_(id == 0)
{
    // An id of 0 means a new user throughout the card: the password fields are open from the
    // start, because hasloWlaczone_ begins as true, and nothing is loaded.
    setWindowTitle(id == 0 ? QStringLiteral("Dodawanie nowego użytkownika") : QStringLiteral("Edycja danych użytkownika"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Użytkownik"));
    Zakladki = new QTabWidget(Klient);
    auto* tabs = Zakladki;
    (new QVBoxLayout(Klient))->addWidget(tabs);
    auto* glowne = new QWidget;
    auto* fg = new QFormLayout(glowne);
    ENazwa = nowePole(fg, QStringLiteral("Identyfikator"), 30);
    EHaslo = nowePole(fg, QStringLiteral("Hasło"), 30, true);
    EHaslo2 = nowePole(fg, QStringLiteral("Powtórzone hasło"), 30, true);
    wbZmienHaslo = nowyPrzycisk(QStringLiteral("Zmień hasło"), glowne, [this] { zmienHaslo(); });
    fg->addRow(QString(), wbZmienHaslo);
    auto* personalne = new QGroupBox(QStringLiteral(" Dane personalne "));
    auto* fp = new QFormLayout(personalne);
    ENazwisko = nowePole(fp, QStringLiteral("Nazwisko"), 30);
    EImie = nowePole(fp, QStringLiteral("Imię"), 30);
    fg->addRow(personalne);
    auto* dodatkowe = new QGroupBox(QStringLiteral(" Dane dodatkowe "));
    auto* fd = new QFormLayout(dodatkowe);
    EStanowisko = nowePole(fd, QStringLiteral("Stanowisko"), 60);
    ETelefon = nowePole(fd, QStringLiteral("Telefon"), 60);
    fg->addRow(dodatkowe);
    tabs->addTab(glowne, QStringLiteral("Dane główne"));

    auto* upl = new QWidget;
    auto* fu = new QFormLayout(upl);
    auto* rg = new QGroupBox(QStringLiteral("Numer identyfikacyjny dla celów podatkowych"));
    auto* rgl = new QHBoxLayout(rg);
    rbNip = new QRadioButton(QStringLiteral("NIP"));
    rbPesel = new QRadioButton(QStringLiteral("PESEL"));
    rgl->addWidget(rbNip);
    rgl->addWidget(rbPesel);
    fu->addRow(rg);
    ENIP = nowePole(fu, QStringLiteral("NIP"), 30);
    EPESEL = nowePole(fu, QStringLiteral("PESEL"), 11);
    auto* adres = new QGroupBox(QStringLiteral(" Dane adresowe "));
    auto* fa = new QFormLayout(adres);
    EWojewodztwo = new QComboBox;
    // Being editable, the box can show a stored name that is missing from the list; with a fixed
    // list setCurrentText() would ignore such a name.
    EWojewodztwo->setEditable(true);
    EWojewodztwo->addItems(qx::Wojewodztwa());
    EWojewodztwo->lineEdit()->setMaxLength(20);
    fa->addRow(QStringLiteral("Województwo"), EWojewodztwo);
    EPowiat = nowePole(fa, QStringLiteral("Powiat"), 20);
    EGmina = nowePole(fa, QStringLiteral("Gmina"), 30);
    EMiasto = nowePole(fa, QStringLiteral("Miejscowość"), 30);
    // For display only: no member refers to this field, and the save takes the country code from
    // krajKod_.
    auto* kraj = new QLineEdit(QStringLiteral("Polska"));
    kraj->setReadOnly(true);
    fa->addRow(QStringLiteral("Kraj"), kraj);
    EKodPocztowy = nowePole(fa, QStringLiteral("Kod pocztowy"), 20);
    EPoczta = nowePole(fa, QStringLiteral("Poczta"), 20);
    EUlica = nowePole(fa, QStringLiteral("Ulica"), 30);
    ENrDomu = nowePole(fa, QStringLiteral("Nr domu"), 10);
    ENrLokalu = nowePole(fa, QStringLiteral("Nr lokalu"), 10);
    EFax = nowePole(fa, QStringLiteral("Fax"), 30);
    EMail = nowePole(fa, QStringLiteral("E-mail"), 60);
    fu->addRow(adres);
    tabs->addTab(upl, QStringLiteral("Dane użytkownika do UPL-1 / OPL-1"));

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    FrHistoriaDokumentu1 = new TFrHistoriaDokumentu(TabSheet1);
    FrHistoriaDokumentu1->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    (new QVBoxLayout(TabSheet1))->addWidget(FrHistoriaDokumentu1);
    // A user's history holds logins and logouts, kept as changes and
    // deletions: no additions to explain.
    FrHistoriaDokumentu1->IWprowadzenie->hide();
    FrHistoriaDokumentu1->LWprowadzenie->hide();
    FrHistoriaDokumentu1->LModyfikacja->setText(QStringLiteral("Lgowanie"));
    FrHistoriaDokumentu1->LUsuniecie->setText(QStringLiteral("Wylogowanie"));
    tabs->addTab(TabSheet1, QStringLiteral("Historia logowań"));
    // The history is read when its tab comes to the front, so opening the card for its data does
    // not wait for it. Each return to the tab reads it again.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int) {
        if (Zakladki->currentWidget() == TabSheet1)
            WykonajZKomunikatem([this] { TabSheet1Show(); });
    });
    // Connected before the fields are filled, so a loaded name reaches the header as well as a
    // typed one.
    connect(ENazwa, &QLineEdit::textChanged, LName, [this](const QString& t) { NazwaWNaglowku(LName, t); });

    if (id == 0) {
        rbNip->setChecked(true);
        // A new user has no password to change and the fields are open already, so the button has
        // no purpose.
        wbZmienHaslo->hide();
        // Filling the box selected its first entry; this empties it so that a new user does not
        // get a province nobody chose.
        EWojewodztwo->setCurrentText(QString());
    } else {
        const auto d = qx::firms::WczytajUzytkownika(Polaczenie(), id);
        ENazwa->setText(d.Nazwa);
        ENazwisko->setText(d.Nazwisko);
        EImie->setText(d.Imie);
        EStanowisko->setText(d.Stanowisko);
        ETelefon->setText(d.Telefon);
        ENIP->setText(d.Nip);
        EPESEL->setText(d.Pesel);
        (d.TypEwidencji == 1 ? rbPesel : rbNip)->setChecked(true);
        EWojewodztwo->setCurrentText(d.Wojewodztwo);
        EPowiat->setText(d.Powiat);
        EGmina->setText(d.Gmina);
        EMiasto->setText(d.Miejscowosc);
        EKodPocztowy->setText(d.KodPocztowy);
        EPoczta->setText(d.Poczta);
        EUlica->setText(d.Ulica);
        ENrDomu->setText(d.NrDomu);
        ENrLokalu->setText(d.NrLokalu);
        EFax->setText(d.Fax);
        EMail->setText(d.EMail);
        // No field shows these two. The country code goes back unchanged with the save, and the
        // loaded name is handed to the check together with the name now in the field.
        krajKod_ = d.KrajKod;
        wczytanaNazwa_ = d.Nazwa;
        // Closed until zmienHaslo() opens them. Until then hasloWlaczone_ is false, which tells
        // the save that no password is being set.
        EHaslo->setEnabled(false);
        EHaslo2->setEnabled(false);
    }
    ENazwa->setFocus();
}

void TFUzytkownik::TabSheet1Show()
{
    // The type goes with the id because records of different types can have the same number; a
    // firm may also be 2001.
    FrHistoriaDokumentu1->WczytajHistorie(id_, 18, std::nullopt);
}

// Works in one direction: nothing in the card clears the flag again, so from this press on the
// text in the password field goes with the save as a password to set.
void TFUzytkownik::zmienHaslo()
{
    hasloWlaczone_ = true;
    EHaslo->setEnabled(true);
    EHaslo2->setEnabled(true);
    EHaslo->clear();
    EHaslo2->clear();
    EHaslo->setFocus();
}

// The reverse of the loading in the constructor. A field added to the card needs a line in both
// places, or saving an existing user would write back an empty value.
qx::firms::DaneUzytkownika TFUzytkownik::dane() const
{
    qx::firms::DaneUzytkownika d;
    d.Id = id_;
    d.Nazwa = ENazwa->text();
    d.Nazwisko = ENazwisko->text();
    d.Imie = EImie->text();
    d.Stanowisko = EStanowisko->text();
    d.Telefon = ETelefon->text();
    d.Nip = ENIP->text();
    d.Pesel = EPESEL->text();
    // PESEL is 1 and NIP is 0. Loading ticks PESEL for 1 and NIP for any other value.
    d.TypEwidencji = rbPesel->isChecked() ? 1 : 0;
    d.KrajKod = krajKod_;
    d.KodPocztowy = EKodPocztowy->text();
    d.Poczta = EPoczta->text();
    d.Wojewodztwo = EWojewodztwo->currentText();
    d.Powiat = EPowiat->text();
    d.Gmina = EGmina->text();
    d.Miejscowosc = EMiasto->text();
    d.Ulica = EUlica->text();
    d.NrDomu = ENrDomu->text();
    d.NrLokalu = ENrLokalu->text();
    d.Fax = EFax->text();
    d.EMail = EMail->text();
    return d;
}

void TFUzytkownik::BOKClick()
{
    const auto d = dane();
    auto& c = Polaczenie();
    // No result is looked at, so an exception is the one way this check can stop the save that
    // follows. The third argument tells it whether the user is new.
    qx::firms::SprawdzUzytkownika(c, d, id_ == 0, wczytanaNazwa_, EHaslo->text(), EHaslo2->text());
    Zapisany = qx::firms::ZapiszUzytkownika(c, d, hasloWlaczone_, EHaslo->text());
    // The passwords leave the fields only after a successful save; when the check or the save
    // throws, these lines are not reached.
    EHaslo->clear();
    EHaslo2->clear();
}

// ---- group card

TFGrupa::TFGrupa(QWidget* owner, int id) : TFFormatka(owner), id_(id)
{
    setWindowTitle(id == 0 ? QStringLiteral("Nowa grupa użytkowników") : QStringLiteral("Edycja grupy użytkowników"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Grupa użytkowników"));
    auto* f = new QFormLayout(Klient);
    ENazwa = nowePole(f, QStringLiteral("Nazwa"), 60);
    EOpis = nowePole(f, QStringLiteral("Opis"), 60);
    cbWzorzecGrupy = new QComboBox;
    f->addRow(QStringLiteral("Wzorzec"), cbWzorzecGrupy);
    connect(ENazwa, &QLineEdit::textChanged, LName, [this](const QString& t) { NazwaWNaglowku(LName, t); });
    auto& c = Polaczenie();
    if (id == 0) {
        // Each entry shows a name and carries its number as data, which BOKClick reads through
        // currentData(). With no entries that data is invalid and becomes 0.
        for (const auto& [g, nazwa] : qx::firms::WzorceGrup(c))
            cbWzorzecGrupy->addItem(nazwa, g);
        cbWzorzecGrupy->setCurrentIndex(0);
    } else {
        auto r = c.exec(QStringLiteral("SELECT NAZWA, OPIS FROM RV_GRUPA WHERE ID = ?"), qx::db::Params({id}));
        // Spaces around the stored text are taken off, so they neither use up the field's length
        // nor return to the database with the next save.
        ENazwa->setText(r.value(0).toString().trimmed());
        EOpis->setText(r.value(1).toString().trimmed());
        // A pattern is used only when a group is made. The label belongs to the form layout and
        // has to be hidden separately, or it would stand there without its box.
        f->labelForField(cbWzorzecGrupy)->hide();
        cbWzorzecGrupy->hide();
    }
    ENazwa->setFocus();
}

void TFGrupa::BOKClick()
{
    // Thrown before the connection is used, so nothing has been written when the name is missing.
    if (ENazwa->text().isEmpty())
        throw EMessOut(qx::firms::KomunikatPodajNazweGrupy);
    auto& c = Polaczenie();
    if (id_ == 0)
        Zapisana = qx::firms::DodajGrupe(c, ENazwa->text(), EOpis->text(), cbWzorzecGrupy->currentData().toInt());
    else {
        // A change returns no id here, so the known one is copied. After either branch Zapisana
        // names the group the window should go back to.
        qx::firms::ZmienGrupe(c, id_, ENazwa->text(), EOpis->text());
        Zapisana = id_;
    }
}

// ---- password dialog

TFPassword::TFPassword(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Zmiana hasła"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Użytkownik"));
    auto* f = new QFormLayout(Klient);
    // 32767 is the limit a QLineEdit has by default, so these fields put no limit of their own on
    // a password.
    EHaslo = nowePole(f, QStringLiteral("Dotychczasowe hasło"), 32767, true);
    ENowe = nowePole(f, QStringLiteral("Nowe hasło"), 32767, true);
    ENowe2 = nowePole(f, QStringLiteral("Powtórz nowe hasło"), 32767, true);
}

// The fields are emptied on every call, so a second use of the same dialog does not start with
// passwords typed before. The answer is true only when the dialog ends with mrOk.
bool TFPassword::ZmienHaslo()
{
    NazwaWNaglowku(LName, AktualnyUzytkownik.Login);
    EHaslo->clear();
    ENowe->clear();
    ENowe2->clear();
    return exec() == mrOk;
}

void TFPassword::BOKClick()
{
    using qx::firms::WynikZmianyHasla;
    const auto wynik = qx::firms::ZmienWlasneHaslo(Polaczenie(), AktualnyUzytkownik.Id, EHaslo->text(), ENowe->text(),
                                                   ENowe2->text());
    // Only success returns normally, and it wipes the passwords first. Every other result
    // continues to the throw, so the caller cannot take it for a change that was made.
    if (wynik == WynikZmianyHasla::Zmienione) {
        EHaslo->clear();
        ENowe->clear();
        ENowe2->clear();
        return;
    }
    // NoweRozne means that the two new passwords differ; what remains is reported as a wrong
    // current password. A further value added to WynikZmianyHasla would get that second message
    // too.
    throw EMessOut(wynik == WynikZmianyHasla::NoweRozne ? qx::firms::KomunikatNoweHaslaRozne
                                                         : qx::firms::KomunikatDotychczasoweBledne);
}

} // namespace qx::firms_ui
