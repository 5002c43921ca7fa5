// SPDX-License-Identifier: GPL-3.0-or-later
// The owner editor (form type 1): its pages and bindings.
#include "owners_ui/owner_editor.h"
#include "core/common/voivodeships.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "framework/browser/document_history.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/frames/browse_frame.h"
#include "owners/owner_editor.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::owners_ui {

int TFUdzialowiec::IdSzefaWspolpracownika = 0;

namespace {

const char* const NazwyMiesiecy[12] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                       "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

// The owner's dates run from 1800 to 2299.
QDateEdit* uData(QWidget* rodzic, const char* nazwa)
{
    return PoleKalendarza(rodzic, nazwa, QDate(1800, 1, 1), QDate(2299, 12, 31));
}

// A row of labelled fields on a grid.
void uWiersz(QGridLayout* g, int& r, const QString& etykieta, QWidget* w, QWidget* obok = nullptr)
{
    g->addWidget(new QLabel(etykieta, w->parentWidget()), r, 0);
    g->addWidget(w, r, 1);
    if (obok)
        g->addWidget(obok, r, 2);
    ++r;
}

void uOznacz(QWidget* w, int tag)
{
    w->setProperty("Tag", tag);
}

} // namespace

TFUdzialowiec::TFUdzialowiec(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("TFUdzialowiec"));
    setWindowTitle(QStringLiteral("Udziałowiec"));
    Rozciagliwa = true;
    LabelName->setText(QStringLiteral("Nazwisko i imię"));
    wspolpracownik_ = PobierzParametr(QStringLiteral("Wspolpracownik")).toInt() != 0;
    if (wspolpracownik_)
        idSzefa_ = IdSzefaWspolpracownika;

    auto* uklad = new QHBoxLayout(Klient);
    ftDrzewoOpcji = new QTreeWidget(Klient);
    ftDrzewoOpcji->setObjectName(QStringLiteral("ftDrzewoOpcji"));
    ftDrzewoOpcji->setHeaderHidden(true);
    PageControl = new QTabWidget(Klient);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // The tree leads; the tabs stay out of sight.
    PageControl->tabBar()->hide();
    uklad->addWidget(ftDrzewoOpcji);
    uklad->addWidget(PageControl, 1);

    zbudujOgolne();
    zbudujRejestracyjne();
    zbudujListy();
    zbudujUstawienia();
    zbudujZUS();
    zbudujEDeklaracje();
    zbudujWspolmalzonka();
    zbudujUkryta();

    // The tree in the letters' order.
    const std::pair<const char*, QChar> wezly[] = {
        {"Dane <u>o</u>gólne", u'o'}, {"Dane <u>r</u>ejestracyjne", u'r'}, {"Dane <u>a</u>dresowe", u'a'},
        {"Rachunki <u>b</u>ankowe", u'b'}, {"<u>H</u>istoria zmian danych", u'H'}, {"Uwa<u>g</u>i", u'g'},
        {"<u>U</u>stawienia", u'U'}, {"<u>S</u>posób opodatkowania", u'S'}, {"Udz<u>i</u>ały", u'i'},
        {"<u>Z</u>US", u'Z'}, {"Doda<u>t</u>kowi płatnicy ubezp. zdrowotnego", u't'}, {"Świa<u>d</u>czenia", u'd'},
        {"<u>P</u>odstawy ZUS", u'P'}, {"E - dek<u>l</u>aracje", u'l'}, {"Współpra<u>c</u>ownicy", u'c'},
        {"<u>W</u>spółmałżonek", u'W'}};
    for (const auto& [tekst, litera] : wezly) {
        const QString z = QString::fromUtf8(tekst);
        auto* w = new QTreeWidgetItem(ftDrzewoOpcji,
                                      QStringList{QString(z).remove(QStringLiteral("<u>")).remove(QStringLiteral("</u>"))});
        w->setData(0, Qt::UserRole + 1, z);
    }
    ftDrzewoOpcji->expandAll();
    ftDrzewoOpcji->resizeColumnToContents(0);
    ftDrzewoOpcji->setFixedWidth(ftDrzewoOpcji->columnWidth(0) + 2 * ftDrzewoOpcji->frameWidth() + 24);
    connect(ftDrzewoOpcji, &QTreeWidget::currentItemChanged, this,
            [this] { AktywujZakladkeWgLitery(ftDrzewoOpcji, PageControl, ftDrzewoOpcji); });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        AktywujZakladkeWgLitery(ftDrzewoOpcji, PageControl, PageControl);
        // The marked node becomes current too, without leading back.
        if (!ftDrzewoOpcji->selectedItems().isEmpty()) {
            const QSignalBlocker b(ftDrzewoOpcji);
            ftDrzewoOpcji->setCurrentItem(ftDrzewoOpcji->selectedItems().first());
        }
        if (BiezacaStrona() == u'H' && PobierzIdObiektu() > 0 && !FrHistoria->Wczytana())
            WykonajZKomunikatem([this] { FrHistoria->WczytajHistorie(PobierzIdObiektu(), 1, std::nullopt); });
    });

    if (wspolpracownik_) {
        PokazZakladke(u'r', false);
        PokazZakladke(u'W', false);
        BNastepnyRekord->setProperty("Tag", 0);
        BPoprzedniRekord->setProperty("Tag", 0);
        BNastepnyRekord->hide();
        BPoprzedniRekord->hide();
    }
    for (QLineEdit* e : {ENazwisko, ENazwiskoPanienskie, EImie1})
        connect(e, &QLineEdit::textChanged, this, [this] { LName->setText(nazwaNaglowka()); });

    DodajPole(QStringLiteral("Nazwisko"), u'a', ENazwisko);
    DodajPole(QStringLiteral("Nazwisko_Panienskie"), u'a', ENazwiskoPanienskie);
    DodajPole(QStringLiteral("Imie_1"), u'a', EImie1);
    DodajPole(QStringLiteral("Imie_2"), u'a', EImie2);
    DodajPole(QStringLiteral("Imie_ojca"), u'a', EImieOjca);
    DodajPole(QStringLiteral("Imie_matki"), u'a', EImieMatki);
    DodajPole(QStringLiteral("Miejsce_urodzenia"), u'a', EMiejsceUrodzenia);
    DodajPole(QStringLiteral("Pesel"), u'a', EPesel);
    DodajPole(QStringLiteral("Nip"), u'a', ENip);
    DodajPole(QStringLiteral("Dowod"), u'a', EDowod);
    DodajPole(QStringLiteral("Paszport"), u'a', EPaszport);
    DodajPole(QStringLiteral("Paszport_PL"), u'a', EPaszportPolski);
    DodajPole(QStringLiteral("Karta_pobytu"), u'a', EKartaStalegoPobytu);
    DodajPole(QStringLiteral("Data_Urodzenia"), u'd', EDataUrodzenia);
    DodajPole(QStringLiteral("Data_rejestracji"), u'd', dtDataRejestracji);
    DodajPole(QStringLiteral("Data_aktualizacji_NIP"), u'd', dtDataAktualizacjiNIP);
    DodajPole(QStringLiteral("MDataUrodzenia"), u'd', EMDataUrodzenia);
    DodajPole(QStringLiteral("ORGAN_REJESTRACYJNY"), u'a', eNazwaOrganu);
    DodajPole(QStringLiteral("NAZWA_EWIDENCJI"), u'a', eNazwaEwidencji);
    DodajPole(QStringLiteral("NR_W_EWIDENCJI"), u'a', eNrWEwidencji);
    DodajPole(QStringLiteral("OBYWATELSTWO"), u'a', EObywatelstwo);
    DodajPole(QStringLiteral("KOD_OBYWATELSTWA"), u'a', EKodObywatelstwa);
    DodajPole(QStringLiteral("UWAGI"), u'a', EUwagi);
    DodajPole(QStringLiteral("Brak_Wolnej"), u'b', CBrakWolnejPIT5);
    DodajPole(QStringLiteral("Liniowy_PD"), u'b', CLiniowyPIT5);
    DodajPole(QStringLiteral("PIT_KWARTALNY"), u'b', cbZaliczkiKwartalne);
    DodajPole(QStringLiteral("ID_Konta_Domyslnego"), &idKontaDomyslnego_);
    DodajPole(QStringLiteral("ID_Konta_Firmy_Dla_Pit5"), &idKontaPit_);
    DodajPole(QStringLiteral("ROZLICZAJ_ZUS"), u'b', CRozliczajZUS);
    DodajPole(QStringLiteral("EMERYTALNE"), u'b', COEmerytalne);
    DodajPole(QStringLiteral("RENTOWE"), u'b', CORentowe);
    DodajPole(QStringLiteral("CHOROBOWE"), u'b', COChorobowe);
    DodajPole(QStringLiteral("WYPADKOWE"), u'b', COWypadkowe);
    DodajPole(QStringLiteral("ZDROWOTNE"), u'b', COZdrowotne);
    DodajPole(QStringLiteral("NieLiczFP"), u'b', CBrakFP);
    DodajPole(QStringLiteral("WIECEJ_PLATNIKOW"), u'b', COWiecejPlatnikowUbezpieczenia);
    DodajPole(QStringLiteral("TYTUL_UBEZPIECZENIA_KOD"), u'a', ETytul_Ubezpieczenia_Kod);
    DodajPole(QStringLiteral("NAZWA_SKROCONA"), u'a', ENazwa_Skrocona);
    DodajPole(QStringLiteral("REGON"), u'a', ERegon);
    DodajPole(QStringLiteral("RV_KDU_PATH"), u'a', EKDUPath);
    DodajPole(QStringLiteral("TYP_DOKUMENTU_TOZSAMOSCI"), u'l', ERodzaj_Dokumentu);
    DodajPole(QStringLiteral("KROTNOSC_ZDROWOTNEGO"), u'f', EKrotnosc);
    const std::pair<const char*, QWidget*> malzonek[] = {
        {"MNazwisko", EMNazwisko}, {"MImie", EMImie}, {"MPesel", EMPesel}, {"MNip", EMNIP}, {"MKraj_Kod", EMKrajKod},
        {"MKraj", EMKraj}, {"MWojewodztwo", EMWojewodztwo}, {"MPowiat", EMPowiat}, {"MGmina", EMGmina},
        {"MUlica", EMUlica}, {"MNrDomu", EMNrDomu}, {"MNrLokalu", EMNrLokalu}, {"MMiejscowosc", EMMiejscowosc},
        {"MKod", EMKod}, {"MPoczta", EMPoczta}};
    for (const auto& [kolumna, w] : malzonek)
        DodajPole(QLatin1String(kolumna), u'a', w);
    DodajPole(QStringLiteral("AdresUdzialowca"), u'b', cbAdresUdzialowca);
    DodajPole(QStringLiteral("RozliczenieWspolne"), u'b', cbRozliczajZeWspolmalzonkiem);
    DodajPole(QStringLiteral("HISTORIA"), u'p', cbAkceptacjaHistorii);

    QStringList kolumny;
    for (const TDataField& p : Pola())
        kolumny << p.Kolumna;
    kolumny << QStringLiteral("DATA_WYKRESLENIA") << QStringLiteral("Miesiac_Aktualny")
            << QStringLiteral("Roznica_Remanentow") << QStringLiteral("Sposob_Rozliczania_Podatku")
            << QStringLiteral("ID_FIRMY_POWIAZANEJ") << QStringLiteral("PLEC") << QStringLiteral("Typ_dokumentu_do_NIP")
            << QStringLiteral("TYP_EWIDENCJI") << QStringLiteral("MTYP_EWIDENCJI")
            << QStringLiteral("Sposob_Rozliczania_ZUS") << QStringLiteral("RODZAJ_PLATNIKA");
    QStringList przypisania, miejsca;
    for (const QString& k : kolumny) {
        przypisania << k + QStringLiteral(" = :") + k;
        miejsca << u':' + k;
    }
    UpdateCommand = QStringLiteral("update RV_UDZIALOWIEC set ") + przypisania.join(QStringLiteral(", "))
                    + QStringLiteral(" where ID = :ID");
    // The chief is written once, when a co-worker is added.
    InsertCommand = QStringLiteral("insert into RV_UDZIALOWIEC (ID, ID_Szefa, ") + kolumny.join(QStringLiteral(", "))
                    + QStringLiteral(") values (:ID, :ID_Szefa, ") + miejsca.join(QStringLiteral(", ")) + u')';
}

TFUdzialowiec::~TFUdzialowiec() = default;

QWidget* TFUdzialowiec::dodajStrone(const char* nazwa, const QString& tytul, QChar litera)
{
    auto* s = new QWidget(PageControl);
    s->setObjectName(QLatin1String(nazwa));
    PageControl->addTab(s, tytul);
    if (!litera.isNull())
        strony_.insert(litera, s);
    return s;
}

void TFUdzialowiec::PokazStrone(QChar litera)
{
    QWidget* s = strony_.value(litera);
    const int i = s ? PageControl->indexOf(s) : -1;
    if (i >= 0 && PageControl->isTabVisible(i))
        PageControl->setCurrentIndex(i);
}

QChar TFUdzialowiec::BiezacaStrona() const
{
    return strony_.key(PageControl->currentWidget(), QChar());
}

void TFUdzialowiec::PokazZakladke(QChar litera, bool widoczna)
{
    PokazZakladkeWgLitery(QString(litera), ftDrzewoOpcji, PageControl, widoczna);
}

bool TFUdzialowiec::ZakladkaWidoczna(QChar litera) const
{
    QWidget* s = strony_.value(litera);
    const int i = s ? PageControl->indexOf(s) : -1;
    return i >= 0 && PageControl->isTabVisible(i);
}

QString TFUdzialowiec::nazwaNaglowka() const
{
    return ENazwisko->text() + u' ' + EImie1->text();
}

qx::db::Connection& TFUdzialowiec::polaczenie() const
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    if (!DataM)
        throw EMessOut(QStringLiteral("Brak połączenia z bazą danych."));
    return DataM->EditConnection.Physical();
}

void TFUdzialowiec::zbudujOgolne()
{
    QWidget* s = dodajStrone("TabDaneOsobowe", QStringLiteral("Dane &ogólne"), u'o');
    auto* g = new QGridLayout(s);
    ENazwisko = LiniaEdycji(s, "ENazwisko", 30);
    ENazwiskoPanienskie = LiniaEdycji(s, "ENazwiskoPanienskie", 30);
    EImie1 = LiniaEdycji(s, "EImie1", 20);
    EImie2 = LiniaEdycji(s, "EImie2", 20);
    EImieOjca = LiniaEdycji(s, "EImieOjca", 20);
    EImieMatki = LiniaEdycji(s, "EImieMatki", 20);
    EMiejsceUrodzenia = LiniaEdycji(s, "EMiejsceUrodzenia", 30);
    EDataUrodzenia = uData(s, "EDataUrodzenia");
    EPesel = LiniaEdycji(s, "EPesel", 11);
    ENip = LiniaEdycji(s, "ENip", 13);
    EObywatelstwo = LiniaEdycji(s, "EObywatelstwo", 400);
    EKodObywatelstwa = LiniaEdycji(s, "EKodObywatelstwa", 400);
    EObywatelstwo->setReadOnly(true);
    EKodObywatelstwa->setReadOnly(true);
    btnObywatelstwo = PrzyciskWyboru(s, "btnObywatelstwo", QStringLiteral("..."));
    WFFolderBtn4 = PrzyciskWyboru(s, "WFFolderBtn4", QStringLiteral("X"));
    WFFolderBtn4->setToolTip(QString());
    int r = 0;
    uWiersz(g, r, QStringLiteral("Nazwisko"), ENazwisko);
    uWiersz(g, r, QStringLiteral("Nazwisko rodowe"), ENazwiskoPanienskie);
    uWiersz(g, r, QStringLiteral("Imię"), EImie1);
    uWiersz(g, r, QStringLiteral("Drugie imię"), EImie2);
    uWiersz(g, r, QStringLiteral("Imię ojca"), EImieOjca);
    uWiersz(g, r, QStringLiteral("Imię matki"), EImieMatki);
    uWiersz(g, r, QStringLiteral("Data urodzenia"), EDataUrodzenia);
    uWiersz(g, r, QStringLiteral("Miejsce urodzenia"), EMiejsceUrodzenia);
    auto* plec = new QGroupBox(QStringLiteral("Płeć"), s);
    ParaOpcji(plec, BMezczyzna, "BMezczyzna", QStringLiteral("Mężczyzna"),
              BKobieta, "BKobieta", QStringLiteral("Kobieta"));
    g->addWidget(plec, r++, 1);
    uWiersz(g, r, QStringLiteral("PESEL"), EPesel);
    uWiersz(g, r, QStringLiteral("NIP"), ENip);
    auto* nr = new QGroupBox(QStringLiteral("Numer identyfikacyjny"), s);
    ParaOpcji(nr, rbNIP, "rbNIP", QStringLiteral("NIP"), rbPESEL, "rbPESEL", QStringLiteral("PESEL"));
    g->addWidget(nr, r++, 1);
    auto* ob = new QHBoxLayout;
    ob->addWidget(EObywatelstwo, 1);
    ob->addWidget(btnObywatelstwo);
    ob->addWidget(WFFolderBtn4);
    g->addWidget(new QLabel(QStringLiteral("Obywatelstwo"), s), r, 0);
    g->addLayout(ob, r++, 1);
    uWiersz(g, r, QStringLiteral("Kod obywatelstwa"), EKodObywatelstwa);
    g->setRowStretch(r, 1);
    connect(EDataUrodzenia, &QDateEdit::dateChanged, this, [this] { EDataUrodzeniaChange(); });
    connect(btnObywatelstwo, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { btnObywatelstwoClick(); }); });
    connect(WFFolderBtn4, &QToolButton::clicked, this, [this] {
        EObywatelstwo->clear();
        EKodObywatelstwa->clear();
    });
    EPesel->installEventFilter(this);
}

void TFUdzialowiec::zbudujRejestracyjne()
{
    QWidget* s = dodajStrone("tsDaneRejestracyjne", QStringLiteral("Dane &rejestracyjne"), u'r');
    auto* g = new QGridLayout(s);
    dtDataRejestracji = uData(s, "dtDataRejestracji");
    eNazwaEwidencji = new QComboBox(s);
    eNazwaEwidencji->setObjectName(QStringLiteral("eNazwaEwidencji"));
    eNazwaEwidencji->setEditable(true);
    eNazwaEwidencji->addItems({QStringLiteral("Ewidencja Działalności Gospodarczej"), QStringLiteral("Krajowy Rejestr Sądowy")});
    eNazwaOrganu = LiniaEdycji(s, "eNazwaOrganu", 100);
    eNrWEwidencji = LiniaEdycji(s, "eNrWEwidencji", 100);
    dtDataAktualizacjiNIP = uData(s, "dtDataAktualizacjiNIP");
    cbDzialZakonczona = PoleWyboru(s, "cbDzialZakonczona", QStringLiteral("Data wykreślenia"));
    dtDataWykreslenia = uData(s, "dtDataWykreslenia");
    EDowod = LiniaEdycji(s, "EDowod", 20);
    EPaszport = LiniaEdycji(s, "EPaszport", 20);
    EPaszportPolski = LiniaEdycji(s, "EPaszportPolski", 20);
    EKartaStalegoPobytu = LiniaEdycji(s, "EKartaStalegoPobytu", 20);
    int r = 0;
    uWiersz(g, r, QStringLiteral("Data rejestracji"), dtDataRejestracji);
    uWiersz(g, r, QStringLiteral("Nazwa ewidencji"), eNazwaEwidencji);
    uWiersz(g, r, QStringLiteral("Organ rejestracyjny"), eNazwaOrganu);
    uWiersz(g, r, QStringLiteral("Numer w ewidencji"), eNrWEwidencji);
    uWiersz(g, r, QStringLiteral("Data aktualizacji NIP"), dtDataAktualizacjiNIP);
    g->addWidget(cbDzialZakonczona, r, 0);
    g->addWidget(dtDataWykreslenia, r++, 1);
    uWiersz(g, r, QStringLiteral("Dowód osobisty"), EDowod);
    uWiersz(g, r, QStringLiteral("Paszport zagraniczny"), EPaszport);
    uWiersz(g, r, QStringLiteral("Paszport polski"), EPaszportPolski);
    uWiersz(g, r, QStringLiteral("Karta stałego pobytu"), EKartaStalegoPobytu);
    auto* typ = new QGroupBox(QStringLiteral("Dokument do zgłoszenia NIP"), s);
    auto* vt = new QVBoxLayout(typ);
    const char* const nazwy[4] = {"Dowód osobisty", "Paszport zagraniczny", "Paszport polski", "Karta stałego pobytu"};
    for (int i = 0; i < 4; ++i) {
        GTypDokumentuDoNIP[i] = Opcja(typ, "GTypDokumentuDoNIP", QString::fromUtf8(nazwy[i]));
        vt->addWidget(GTypDokumentuDoNIP[i]);
    }
    g->addWidget(typ, r++, 0, 1, 2);
    g->setRowStretch(r, 1);
    dtDataWykreslenia->hide();
    connect(cbDzialZakonczona, &QCheckBox::clicked, this, [this](bool on) {
        if (on)
            dtDataWykreslenia->setDate(QDate::currentDate());
        dtDataWykreslenia->setVisible(on);
    });
    connect(EDowod, &QLineEdit::textEdited, this, [this] {
        if (EObywatelstwo->text().isEmpty())
            EObywatelstwo->setText(QStringLiteral("polskie"));
    });
}

void TFUdzialowiec::zbudujListy()
{
    QWidget* a = dodajStrone("TabAdresy", QStringLiteral("Dane &adresowe"), u'a');
    frAdresy = new TFrBrowser(a);
    frAdresy->TypObiektu = 14;
    (new QVBoxLayout(a))->addWidget(frAdresy);
    QWidget* b = dodajStrone("TabKontaIUdzialy", QStringLiteral("Rachunki &bankowe"), u'b');
    FrKonta = new qx::dictionaries_ui::TFrKonta(b);
    (new QVBoxLayout(b))->addWidget(FrKonta);
    QWidget* h = dodajStrone("TabHistoria", QStringLiteral("&Historia zmian danych"), u'H');
    FrHistoria = new TFrHistoriaDokumentu(h);
    FrHistoria->stKomunikatOBraku->setText(
        QStringLiteral("Uwaga: brak pozycji w historii danych może wynikać z usunięcia z niej wpisów starszych niż ustawiony "
                       "przez użytkownika okres ich zapamiętywania  (Konfiguracja/Interfejs/Program/Monitoring) bądź "
                       "niewłączenia opcji śledzenia zmian w danych udziałowca."));
    (new QVBoxLayout(h))->addWidget(FrHistoria);
    QWidget* u = dodajStrone("TabSheet3", QStringLiteral("Uwa&gi"), u'g');
    EUwagi = new QPlainTextEdit(u);
    EUwagi->setObjectName(QStringLiteral("EUwagi"));
    (new QVBoxLayout(u))->addWidget(EUwagi);
}

void TFUdzialowiec::zbudujUstawienia()
{
    QWidget* s = dodajStrone("TabUstawienia", QStringLiteral("&Ustawienia"), u'U');
    auto* g = new QGridLayout(s);
    EMiesiacAktualny = new QComboBox(s);
    EMiesiacAktualny->setObjectName(QStringLiteral("EMiesiacAktualny"));
    for (const char* m : NazwyMiesiecy)
        EMiesiacAktualny->addItem(QString::fromUtf8(m));
    ERokAktualny = new QSpinBox(s);
    ERokAktualny->setObjectName(QStringLiteral("ERokAktualny"));
    ERokAktualny->setRange(1899, 3000);
    LMiesiac = new QLabel(QStringLiteral("Miesiąc aktualny"), s);
    Label10 = new QLabel(QStringLiteral("Rachunek firmy (Podatek dochodowy)"), s);
    ERachunek = LiniaEdycji(s, "ERachunek", 100);
    ERachunek->setReadOnly(true);
    BRachunek = PrzyciskWyboru(s, "BRachunek", QStringLiteral("..."));
    WFFolderBtn1 = PrzyciskWyboru(s, "WFFolderBtn1", QStringLiteral("X"));
    WFFolderBtn1->setToolTip(QString());
    CRozliczajZUS = PoleWyboru(s, "CRozliczajZUS", QStringLiteral("Rozliczaj ZUS w programie"));
    cbRozliczajZeWspolmalzonkiem = PoleWyboru(s, "cbRozliczajZeWspolmalzonkiem", QStringLiteral("Rozliczenie wspólne z małżonkiem"));
    pnInformacja = new QLabel(QStringLiteral("Uwaga: udziałowiec posiada w bieżącym miesiącu udziały w najmie. Przychody z "
                                             "najmu rozliczane będą na formularzu ZPIT5 dostępnym na liście deklaracji "
                                             "udziałowca"),
                              s);
    pnInformacja->setObjectName(QStringLiteral("pnInformacja"));
    pnInformacja->setWordWrap(true);
    pnInformacja->hide();
    g->addWidget(LMiesiac, 0, 0);
    g->addWidget(EMiesiacAktualny, 0, 1);
    g->addWidget(ERokAktualny, 0, 2);
    g->addWidget(Label10, 1, 0);
    g->addWidget(ERachunek, 1, 1);
    auto* pr = new QHBoxLayout;
    pr->addWidget(BRachunek);
    pr->addWidget(WFFolderBtn1);
    g->addLayout(pr, 1, 2);
    g->addWidget(CRozliczajZUS, 2, 0, 1, 3);
    g->addWidget(cbRozliczajZeWspolmalzonkiem, 3, 0, 1, 3);
    g->addWidget(pnInformacja, 4, 0, 1, 3);
    g->setRowStretch(5, 1);
    connect(BRachunek, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BRachunekClick(); }); });
    connect(WFFolderBtn1, &QToolButton::clicked, this, [this] {
        idKontaPit_ = 0;
        ERachunek->clear();
    });
    connect(CRozliczajZUS, &QCheckBox::clicked, this, [this] {
        if (zusPodlaczony_)
            WykonajZKomunikatem([this] { CRozliczajZUSClick(true); });
    });
    const auto miesiac = [this] {
        if (!miesiacPodlaczony_)
            return;
        WykonajZKomunikatem([this] {
            BFirmaPowiazana->setEnabled(IloscFirmDoPowiazania(0) > 1);
            PokazInformacjeONajmie();
        });
    };
    connect(EMiesiacAktualny, &QComboBox::activated, this, miesiac);
    connect(ERokAktualny, &QSpinBox::editingFinished, this, miesiac);

    QWidget* t = dodajStrone("tabSposobOpodatkowania", QStringLiteral("&Sposób opodatkowania"), u'S');
    auto* vt = new QVBoxLayout(t);
    frSposob = new TFrBrowser(t);
    frSposob->TypObiektu = 132;
    vt->addWidget(frSposob, 1);
    pnAkceptacjaHistorii = new QWidget(t);
    auto* ha = new QHBoxLayout(pnAkceptacjaHistorii);
    cbAkceptacjaHistorii = PoleWyboru(pnAkceptacjaHistorii, "cbAkceptacjaHistorii",
                                QStringLiteral("Zaznacz to pole przed zapisem, jeśli historia rodzajów działalności "
                                               "ustalona przez program jest poprawna"));
    ha->addWidget(cbAkceptacjaHistorii);
    vt->addWidget(pnAkceptacjaHistorii);

    QWidget* i = dodajStrone("TabUdzialy", QStringLiteral("Udz&iały"), u'i');
    auto* vi = new QVBoxLayout(i);
    frUdzialy = new TFrBrowser(i);
    frUdzialy->TypObiektu = 7;
    for (QWidget* w : {static_cast<QWidget*>(frUdzialy->BInsert), static_cast<QWidget*>(frUdzialy->BUpdate),
                       static_cast<QWidget*>(frUdzialy->BDel), static_cast<QWidget*>(frUdzialy->QXShortcutIns),
                       static_cast<QWidget*>(frUdzialy->QXShortcutUpd), static_cast<QWidget*>(frUdzialy->QXShortcutDel)})
        w->hide();
    vi->addWidget(frUdzialy, 1);
    BOswiadczenie = new TQXButton(QStringLiteral("Oświadczenie"), i);
    BOswiadczenie->setObjectName(QStringLiteral("BOswiadczenie"));
    BOswiadczenie->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    BOswiadczenie->setEnabled(false);
    vi->addWidget(BOswiadczenie, 0, Qt::AlignLeft);
    connect(BOswiadczenie, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BOswiadczenieClick(); }); });
}

void TFUdzialowiec::zbudujZUS()
{
    QWidget* s = dodajStrone("TabZUS", QStringLiteral("&ZUS"), u'Z');
    auto* v = new QVBoxLayout(s);
    GroupBox3 = new QGroupBox(QStringLiteral(" Dane o ubezpieczeniach"), s);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto* g3 = new QGridLayout(GroupBox3);
    ETytul_Ubezpieczenia_Kod = LiniaEdycji(GroupBox3, "ETytul_Ubezpieczenia_Kod", 6);
    COEmerytalne = PoleWyboru(GroupBox3, "COEmerytalne", QStringLiteral("Emerytalne"));
    COChorobowe = PoleWyboru(GroupBox3, "COChorobowe", QStringLiteral("Chorobowe"));
    CORentowe = PoleWyboru(GroupBox3, "CORentowe", QStringLiteral("Rentowe"));
    COWypadkowe = PoleWyboru(GroupBox3, "COWypadkowe", QStringLiteral("Wypadkowe"));
    COZdrowotne = PoleWyboru(GroupBox3, "COZdrowotne", QStringLiteral("Zdrowotne"));
    CBrakFP = PoleWyboru(GroupBox3, "CBrakFP", QStringLiteral("Nie naliczaj składki na Fundusz Pracy"));
    auto* lk = new QLabel(QStringLiteral("Kod tytułu ubezpieczenia"), GroupBox3);
    g3->addWidget(lk, 0, 0);
    g3->addWidget(ETytul_Ubezpieczenia_Kod, 0, 1);
    int r = 1;
    for (QCheckBox* c : {COEmerytalne, COChorobowe, CORentowe, COWypadkowe, COZdrowotne, CBrakFP})
        g3->addWidget(c, r++, 0, 1, 2);
    for (QWidget* w : {static_cast<QWidget*>(lk), static_cast<QWidget*>(ETytul_Ubezpieczenia_Kod),
                       static_cast<QWidget*>(COEmerytalne), static_cast<QWidget*>(COChorobowe),
                       static_cast<QWidget*>(CORentowe), static_cast<QWidget*>(COWypadkowe),
                       static_cast<QWidget*>(COZdrowotne), static_cast<QWidget*>(CBrakFP)})
        uOznacz(w, 1);
    v->addWidget(GroupBox3);

    gbDaneUzupelniajaceDoPlatnika = new QGroupBox(QStringLiteral(" Dane uzupełniające (do danych płatnika) "), s);
    auto* gd = new QGridLayout(gbDaneUzupelniajaceDoPlatnika);
    ERodzaj_Dokumentu = new QComboBox(gbDaneUzupelniajaceDoPlatnika);
    ERodzaj_Dokumentu->setObjectName(QStringLiteral("ERodzaj_Dokumentu"));
    ERodzaj_Dokumentu->addItems({QStringLiteral("[Brak]"), QStringLiteral("Dowód osobisty"), QStringLiteral("Paszport")});
    ENazwa_Skrocona = LiniaEdycji(gbDaneUzupelniajaceDoPlatnika, "ENazwa_Skrocona", 50);
    ERegon = LiniaEdycji(gbDaneUzupelniajaceDoPlatnika, "ERegon", 20);
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Rodzaj dokumentu tożsamości", ERodzaj_Dokumentu}, {"Nazwa skrócona", ENazwa_Skrocona}, {"REGON", ERegon}}) {
        auto* l = new QLabel(QString::fromUtf8(t), gbDaneUzupelniajaceDoPlatnika);
        gd->addWidget(l, r, 0);
        gd->addWidget(w, r++, 1);
        uOznacz(l, 1);
        uOznacz(w, 1);
    }
    v->addWidget(gbDaneUzupelniajaceDoPlatnika);

    GroupBox4 = new QGroupBox(QStringLiteral(" Sposób rozliczania ZUS w programie "), s);
    ParaOpcji(GroupBox4, BRozliczajTylkoUdzialowca, "BRozliczajTylkoUdzialowca", QStringLiteral("Samodzielnie"),
              BRozliczajUdzialowcaZFirma, "BRozliczajUdzialowcaZFirma", QStringLiteral("Łącznie z firmą powiązaną"));
    BRozliczajTylkoUdzialowca->setChecked(true);
    uOznacz(BRozliczajTylkoUdzialowca, 3);
    uOznacz(BRozliczajUdzialowcaZFirma, 3);
    v->addWidget(GroupBox4);

    auto* gp = new QGridLayout;
    LFirmaPowiazana = new QLabel(QStringLiteral("Firma powiązana"), s);
    pFirmaPowiazana = LiniaEdycji(s, "pFirmaPowiazana", 100);
    pFirmaPowiazana->setReadOnly(true);
    BFirmaPowiazana = PrzyciskWyboru(s, "BFirmaPowiazana", QStringLiteral("[Wybierz]"));
    LKrotnosc = new QLabel(QStringLiteral("Krotność ubezpieczenia zdrowotnego"), s);
    EKrotnosc = new TPBNumEdit(s);
    EKrotnosc->setObjectName(QStringLiteral("EKrotnosc"));
    // The column is an integer: a whole multiple is stored alike on both
    // engines, where a fraction would be rounded by one and kept by the other.
    EKrotnosc->Decimals = 0;
    EKrotnosc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), EKrotnosc));
    EKrotnosc->SetValue(1);
    COWiecejPlatnikowUbezpieczenia = PoleWyboru(s, "COWiecejPlatnikowUbezpieczenia", QStringLiteral("Więcej płatników ubezp. zdrowotnego"));
    LKDUPath = new QLabel(QStringLiteral("Miejsce zapisu plików KDU"), s);
    EKDUPath = LiniaEdycji(s, "EKDUPath", 30);
    BBKDUPath = PrzyciskWyboru(s, "BBKDUPath", QStringLiteral("..."));
    for (QWidget* w : {static_cast<QWidget*>(LFirmaPowiazana), static_cast<QWidget*>(pFirmaPowiazana),
                       static_cast<QWidget*>(BFirmaPowiazana), static_cast<QWidget*>(LKrotnosc),
                       static_cast<QWidget*>(EKrotnosc), static_cast<QWidget*>(COWiecejPlatnikowUbezpieczenia)})
        uOznacz(w, 3);
    gp->addWidget(LFirmaPowiazana, 0, 0);
    gp->addWidget(pFirmaPowiazana, 0, 1);
    gp->addWidget(BFirmaPowiazana, 0, 2);
    gp->addWidget(LKrotnosc, 1, 0);
    gp->addWidget(EKrotnosc, 1, 1);
    gp->addWidget(COWiecejPlatnikowUbezpieczenia, 2, 0, 1, 3);
    gp->addWidget(LKDUPath, 3, 0);
    gp->addWidget(EKDUPath, 3, 1);
    gp->addWidget(BBKDUPath, 3, 2);
    v->addLayout(gp);
    v->addStretch(1);
    connect(BFirmaPowiazana, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BFirmaPowiazanaClick(); }); });
    connect(COWiecejPlatnikowUbezpieczenia, &QCheckBox::clicked, this,
            [this] { WykonajZKomunikatem([this] { COWiecejPlatnikowClick(); }); });
    // The note on mapped drives is the dialog's caption.
    connect(BBKDUPath, &QToolButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Uwaga:ścieżka dostępu nie może być podana jako wskazanie do dysku zmapowanego!"),
            EKDUPath->text());
        if (!d.isEmpty())
            EKDUPath->setText(d);
    });

    QWidget* t = dodajStrone("TabPlatnicyZdrowotnego", QStringLiteral("Doda&tkowi płatnicy ubezp. zdrowotnego"), u't');
    frPlatnicy = new TFrBrowser(t);
    frPlatnicy->TypObiektu = 68;
    (new QVBoxLayout(t))->addWidget(frPlatnicy);
    QWidget* d = dodajStrone("TabSwiadczenia", QStringLiteral("Świa&dczenia"), u'd');
    frSwiadczenia = new TFrBrowser(d);
    frSwiadczenia->TypObiektu = 67;
    (new QVBoxLayout(d))->addWidget(frSwiadczenia);
    QWidget* p = dodajStrone("TabPodstawyZUS", QStringLiteral("&Podstawy ZUS"), u'P');
    frPodstawy = new TFrBrowser(p);
    frPodstawy->TypObiektu = 66;
    (new QVBoxLayout(p))->addWidget(frPodstawy);
}

void TFUdzialowiec::zbudujEDeklaracje()
{
    QWidget* s = dodajStrone("tbEDeklaracje", QStringLiteral("E - dek&laracje"), u'l');
    auto* v = new QVBoxLayout(s);
    auto* uzywaj = new QGroupBox(QStringLiteral("Używaj następujących e-deklaracji"), s);
    clEDeklaracje = new QListWidget(uzywaj);
    clEDeklaracje->setObjectName(QStringLiteral("clEDeklaracje"));
    (new QVBoxLayout(uzywaj))->addWidget(clEDeklaracje);
    v->addWidget(uzywaj);
    auto* inne = new QGroupBox(QStringLiteral("Inne opcje"), s);
    auto* g = new QGridLayout(inne);
    eOdpowUPL = LiniaEdycji(inne, "eOdpowUPL", 100);
    eOdpowUPL->setReadOnly(true);
    wffWybierzUzytkownika = PrzyciskWyboru(inne, "wffWybierzUzytkownika", QStringLiteral("..."));
    wffUsunUzytkownika = PrzyciskWyboru(inne, "wffUsunUzytkownika", QStringLiteral("X"));
    wffUsunUzytkownika->setToolTip(QString());
    g->addWidget(new QLabel(QStringLiteral("Osoba upoważniona do podpisywania e-deklaracji (figurująca na UPL-1)"), inne), 0,
                 0, 1, 3);
    g->addWidget(eOdpowUPL, 1, 0);
    g->addWidget(wffWybierzUzytkownika, 1, 1);
    g->addWidget(wffUsunUzytkownika, 1, 2);
    cbDrukujUID = PoleWyboru(inne, "cbDrukujUID", QStringLiteral("Na wydruku deklaracji w polu uwag drukuj nr referencyjny UID"));
    cbZapisaneJakoGotowe = PoleWyboru(inne, "cbZapisaneJakoGotowe",
                                QStringLiteral("Zapisywane deklaracje od razu traktuj jako gotowe do podpisania"));
    cbDrukujNaglowekUPO = PoleWyboru(inne, "cbDrukujNaglowekUPO",
                               QStringLiteral("W nagłówku UPO drukuj nazwisko udziałowca, typ deklaracji i okres"));
    cbDrukujUPO = PoleWyboru(inne, "cbDrukujUPO", QStringLiteral("Drukuj UPO razem z deklaracją"));
    int r = 2;
    for (QCheckBox* c : {cbDrukujUID, cbZapisaneJakoGotowe, cbDrukujNaglowekUPO, cbDrukujUPO})
        g->addWidget(c, r++, 0, 1, 3);
    v->addWidget(inne);
    auto* dokad = new QGroupBox(QStringLiteral("Nowo utworzone deklaracje :"), s);
    auto* vd = new QVBoxLayout(dokad);
    rbSerwerTestowy = Opcja(dokad, "rbSerwerTestowy", QStringLiteral("wysyłaj na serwer testowy"));
    rbSerwerMF = Opcja(dokad, "rbSerwerMF", QStringLiteral("wysyłaj na serwer Ministerstwa Finansów (\"produkcyjny\")"));
    vd->addWidget(rbSerwerTestowy);
    vd->addWidget(rbSerwerMF);
    v->addWidget(dokad);
    v->addStretch(1);
    connect(wffWybierzUzytkownika, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { WybierzOsobeUpowazniona(); }); });
    connect(wffUsunUzytkownika, &QToolButton::clicked, this, [this] { UsunOsobeUpowazniona(); });

    QWidget* c = dodajStrone("TabOsoby", QStringLiteral("Współpra&cownicy"), u'c');
    frOsoby = new TFrBrowser(c);
    frOsoby->TypObiektu = 1;
    (new QVBoxLayout(c))->addWidget(frOsoby);
}

void TFUdzialowiec::zbudujWspolmalzonka()
{
    QWidget* s = dodajStrone("tsDaneWspolmalzonka", QStringLiteral("&Współmałżonek"), u'W');
    auto* g = new QGridLayout(s);
    EMNazwisko = LiniaEdycji(s, "EMNazwisko", 30);
    EMImie = LiniaEdycji(s, "EMImie", 20);
    EMDataUrodzenia = uData(s, "EMDataUrodzenia");
    EMPesel = LiniaEdycji(s, "EMPesel", 11);
    EMNIP = LiniaEdycji(s, "EMNIP", 13);
    int r = 0;
    uWiersz(g, r, QStringLiteral("Nazwisko"), EMNazwisko);
    uWiersz(g, r, QStringLiteral("Imię"), EMImie);
    uWiersz(g, r, QStringLiteral("Data urodzenia"), EMDataUrodzenia);
    uWiersz(g, r, QStringLiteral("PESEL"), EMPesel);
    uWiersz(g, r, QStringLiteral("NIP"), EMNIP);
    auto* nr = new QGroupBox(QStringLiteral("Numer identyfikacyjny"), s);
    ParaOpcji(nr, rbMNIP, "rbMNIP", QStringLiteral("NIP"), rbMPESEL, "rbMPESEL", QStringLiteral("PESEL"));
    g->addWidget(nr, r++, 1);
    cbAdresUdzialowca = PoleWyboru(s, "cbAdresUdzialowca", QStringLiteral("Adres identyczny z adresem udziałowca"));
    g->addWidget(cbAdresUdzialowca, r++, 0, 1, 3);
    EMKrajKod = LiniaEdycji(s, "EMKrajKod", 49);
    EMKrajKod->setReadOnly(true);
    EMKraj = LiniaEdycji(s, "EMKraj", 49);
    BKraj = PrzyciskWyboru(s, "BKraj", QStringLiteral("..."));
    EMWojewodztwo = new QComboBox(s);
    EMWojewodztwo->setObjectName(QStringLiteral("EMWojewodztwo"));
    EMWojewodztwo->setEditable(true);
    EMWojewodztwo->addItems(Wojewodztwa());
    EMWojewodztwo->setCurrentIndex(-1);
    EMPowiat = LiniaEdycji(s, "EMPowiat", 45);
    EMGmina = LiniaEdycji(s, "EMGmina", 50);
    EMUlica = LiniaEdycji(s, "EMUlica", 50);
    EMNrDomu = LiniaEdycji(s, "EMNrDomu", 10);
    EMNrLokalu = LiniaEdycji(s, "EMNrLokalu", 10);
    EMMiejscowosc = LiniaEdycji(s, "EMMiejscowosc", 45);
    EMKod = LiniaEdycji(s, "EMKod", 10);
    EMPoczta = LiniaEdycji(s, "EMPoczta", 45);
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Kraj", EMKraj}, {"Województwo", EMWojewodztwo}, {"Powiat", EMPowiat}, {"Gmina", EMGmina},
             {"Ulica", EMUlica}, {"Nr domu", EMNrDomu}, {"Nr lokalu", EMNrLokalu}, {"Miejscowość", EMMiejscowosc},
             {"Kod pocztowy", EMKod}, {"Poczta", EMPoczta}}) {
        auto* l = new QLabel(QString::fromUtf8(t), s);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
        if (w == EMKraj) {
            g->addWidget(EMKrajKod, r, 2);
            g->addWidget(BKraj, r, 3);
            AdresWspolmalzonka << BKraj;
        }
        AdresWspolmalzonka << l << w;
        ++r;
    }
    g->setRowStretch(r, 1);
    connect(cbAdresUdzialowca, &QCheckBox::toggled, this, [this](bool on) {
        for (QWidget* w : AdresWspolmalzonka)
            w->setEnabled(!on);
    });
    connect(BKraj, &QToolButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKrajClick(); }); });
}

void TFUdzialowiec::zbudujUkryta()
{
    QWidget* s = dodajStrone("TabSheet2", QStringLiteral("TabSheet2"), QChar());
    auto* v = new QVBoxLayout(s);
    CBrakWolnejPIT5 = Opcja(s, "CBrakWolnejPIT5", QStringLiteral("Standardowe stawki podatkowe bez uwzględniania kwoty "
                                                                "wolnej od podatku"));
    CStandardPIT5 = Opcja(s, "CStandardPIT5", QStringLiteral("Standardowe stawki podatkowe"));
    CLiniowyPIT5 = Opcja(s, "CLiniowyPIT5", QStringLiteral("Podatek liniowy bez kwoty wolnej od podatku "));
    cbZaliczkiKwartalne = PoleWyboru(s, "cbZaliczkiKwartalne", QStringLiteral("Zaliczki na podatek płacone kwartalnie"));
    auto* metoda = new QGroupBox(s);
    ParaOpcji(metoda, BZasadyOgolne, "BZasadyOgolne", QStringLiteral("Zasady ogólne"),
              BPodatekZryczaltowany, "BPodatekZryczaltowany", QStringLiteral("Podatek zryczałtowany"));
    BZasadyOgolne->setChecked(true);
    auto* roznica = new QGroupBox(s);
    ParaOpcji(roznica, RPrzychody, "RPrzychody", QStringLiteral("Doliczana do przychodów"),
              RKoszty, "RKoszty", QStringLiteral("Odliczana od kosztów"));
    for (QWidget* w : {static_cast<QWidget*>(CBrakWolnejPIT5), static_cast<QWidget*>(CStandardPIT5),
                       static_cast<QWidget*>(CLiniowyPIT5), static_cast<QWidget*>(cbZaliczkiKwartalne),
                       static_cast<QWidget*>(metoda), static_cast<QWidget*>(roznica)})
        v->addWidget(w);
    for (QRadioButton* r : {CBrakWolnejPIT5, CStandardPIT5, CLiniowyPIT5})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                wariantPodatkuClick();
        });
    PageControl->setTabVisible(PageControl->indexOf(s), false);
    QWidget* pusta = dodajStrone("TabSheet4", QStringLiteral("Pusta"), QChar());
    PageControl->setTabVisible(PageControl->indexOf(pusta), false);
}

void TFUdzialowiec::keyPressEvent(QKeyEvent* e)
{
    if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::ControlModifier)) {
        if (e->key() == Qt::Key_T)
            PokazStrone(u'Z');
        else if (e->key() == Qt::Key_W)
            PokazStrone(u'd');
        else if (e->key() == Qt::Key_Z)
            PokazStrone(u'P');
        return;
    }
    TFFormatkaEdit::keyPressEvent(e);
}

} // namespace qx::owners_ui
