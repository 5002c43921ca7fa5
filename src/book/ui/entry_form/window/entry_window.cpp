// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/entry_form/entry_window.h"
#include "book/entry_form/save/entry_check_reads.h"
#include "book/entry_form/save/entry_checks.h"
#include "book/entry_form/save/entry_save.h"
#include "book/entry_form/load/entry_load.h"
#include "book/entry_form/positions/position_operations.h"
#include "core/common/text_helpers.h"
#include "core/messages/hooks.h"
#include "vat_ui/entries/correction_notes_window.h"
#include "framework/forms/date_edit.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/object_type_registry.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"
#include "reports/wybierz_wydruk.h"
#include "shell/context/working_period.h"
#include "vat/rates.h"
#include "vat/vat_period.h"
#include "vat_ui/entries/entry_form_controls.h"
#include "vat_ui/rate_summary_frame.h"
#include "vat_ui/vat_line_frame.h"
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <tuple>

namespace qx::book_ui {

using namespace qx::book;
using qx::vat::StawkiVAT;
using qx::vat_ui::TFrLiniaVat;
using qx::vat_ui::TFrNaglowekLiniiVat;
using qx::vat_ui::TPoleKwotyVat;

namespace {

// The rate ids of the nine lines and their labels on "Kwoty w &VAT".
constexpr std::array<int, 9> kIdLinii{2, 3, 4, 5, 6, 7, 8, 14, 9};

// The object name repeats the member's name. BOKClick finds the control of a refused check by this
// name with findChild, so renaming a box here breaks that lookup without a compile error.
TQXNumEdit* kwota(QWidget* rodzic, const char* nazwa, bool tylkoOdczyt = false)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(tylkoOdczyt);
    return e;
}

TQXDateEdit* dataEdit(QWidget* rodzic, const char* nazwa)
{
    auto* e = new TQXDateEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    return e;
}

// Hands back the same pointer with its own type, so that a widget is created, named and stored in
// one expression.
template <class W>
W* nazwany(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

void ustaw(TQXNumEdit* e, Currency c)
{
    UstawKwoteBezZmiany(e, c);
}

} // namespace

// Expects 0 to 8, unchecked. The order is that of the lines on the tab and not of the ids: place 7
// is rate 14 and place 8 is rate 9.
int TFZapisKPVat::IdLinii(int i)
{
    return kIdLinii[std::size_t(i)];
}

// Builds the widgets once and fills in no entry; PrepareForm does that for each run. The tabs are
// created first because the build methods put their widgets on them, and polacz() comes last
// because it connects widgets made by all the earlier steps. From then on data moves in a circle:
// a widget's signal goes through edycja() to the model, and Pokaz() writes the model back to the
// widgets.
TFZapisKPVat::TFZapisKPVat(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZapisKPVat"));
    ZwolnijPoUzyciu = true;
    LName->setText(QStringLiteral("Numer dowodu"));
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    PageControl = nazwany(new QTabWidget(Klient), "PageControl");
    uklad->addWidget(PageControl);
    // The order of the calls below is the order of the tabs. Code elsewhere in the class refers to
    // a tab by its widget, so hiding one does not shift the others.
    const auto zakladka = [this](const char* nazwa, const QString& tytul) {
        auto* w = nazwany(new QWidget(PageControl), nazwa);
        PageControl->addTab(w, tytul);
        return w;
    };
    TabPodstawowe = zakladka("TabPodstawowe", QStringLiteral("&Podstawowe"));
    tsZaliczka = zakladka("tsZaliczka", QStringLiteral("Lista powiązanych zaliczek"));
    TabVAT = zakladka("TabVAT", QStringLiteral("Kwoty w &VAT"));
    TabRejestrVAT = zakladka("TabRejestrVAT", QStringLiteral("&Rejestr VAT"));
    TabPozycjeVAT = zakladka("TabPozycjeVAT", QStringLiteral("Poz&ycje VAT"));
    TabKolumny = zakladka("TabKolumny", QStringLiteral("&Kolumny"));
    TabKlasyfikacje = zakladka("TabKlasyfikacje", QStringLiteral("K&lasyfikacje"));
    TabPlatnosci = zakladka("TabPlatnosci", QStringLiteral("Pł&atności"));
    TabHistoria = zakladka("TabHistoria", QStringLiteral("&Historia zapisu"));
    // Hidden from the start; Pokaz() shows it when the model's advances ask for it.
    UstawZakladkeWidoczna(PageControl, tsZaliczka, false);

    zbudujPodstawowe();
    zbudujVAT();
    zbudujRejestr();
    zbudujPozycje();
    zbudujKolumny();

    auto* k = new QVBoxLayout(TabKlasyfikacje);
    FrKlasyfikacje = nazwany(new dictionaries_ui::TFrKlasyfikacje(TabKlasyfikacje), "FrKlasyfikacje");
    k->addWidget(FrKlasyfikacje);

    auto* p = new QFormLayout(TabPlatnosci);
    // Calculated by the model and read-only here; Pokaz() fills it.
    EPozostalo = kwota(TabPlatnosci, "EPozostalo", true);
    p->addRow(QStringLiteral("Pozostało do rozliczenia"), EPozostalo);
    auto* h = new QVBoxLayout(TabHistoria);
    FrHistoriaDokumentu1 = nazwany(new TFrHistoriaDokumentu(TabHistoria), "FrHistoriaDokumentu1");
    h->addWidget(FrHistoriaDokumentu1);

    // The bottom bar: "Zapisz do bufora" before "Zapisz"; Shift+F10 is
    // taken in FormKeyDown (the labels see the key without its shift).
    std::tie(btnDoBufora, qxslDoBufora) = vat_ui::DodajPrzyciskDoBufora(*this);
    // Shown in edit mode (tag bit 4): the notes belong to a saved entry.
    BNotaKorygujaca = nazwany(DodajPrzyciskBelki(QStringLiteral("Nota korygująca"), 4), "BNotaKorygujaca");
    connect(BNotaKorygujaca, &QToolButton::clicked, this, [this] {
        WykonajZKomunikatem([this] {
            // The counterparty's texts live in the frame until they are collected, so this has to
            // come before the parameters are copied from the model.
            zbierzKontrahenta();
            vat::ParametryNotKorygujacych p;
            p.IdDokumentu = PobierzIdObiektu();
            p.Kontrahent = Model.KontrahentNazwa;
            p.NIPKontrahenta = Model.KontrahentNip;
            p.AdresKontrahenta = Model.KontrahentAdres;
            p.NumerFaktury = Model.NumerDowodu;
            // The book form hands its booking date.
            p.DataFaktury = Model.Daty.Ksiegowania;
            p.Kierunek = Model.Kwoty->Kierunek;
            vat_ui::DodajParametryNotKorygujacych(p);
            vat_ui::PokazListeNotKorygujacych(this);
        });
    });
    // Shown by PrepareForm when the loaded entry is a buffered one.
    imBuforowana = nazwany(new QLabel(QStringLiteral("Bufor"), Belka), "imBuforowana");
    imBuforowana->hide();
    connect(btnDoBufora, &QPushButton::clicked, this, [this] { btnDoBuforaClick(); });
    zbudujZnaczniki();
    polacz();
}

// The body runs before the members are destroyed, so the amounts are still there to be closed.
// PrepareForm closes them in the same way before it replaces them.
TFZapisKPVat::~TFZapisKPVat()
{
    // The rate list binds the model's lines: free it for the next form.
    Model.Kwoty->Zamknij();
}

// The tab lies in a scroll area, so a low window does not squeeze the boxes. In the grid the
// counterparty's frame stands on the right beside the three groups of rows 0 to 2. The VAT type,
// the main line, the remarks and the payments follow below, and the empty row 9 takes the spare
// height.
void TFZapisKPVat::zbudujPodstawowe()
{
    auto* zewn = new QVBoxLayout(TabPodstawowe);
    auto* przewijany = new QScrollArea(TabPodstawowe);
    przewijany->setWidgetResizable(true);
    zewn->addWidget(przewijany);
    auto* t = new QWidget(przewijany);
    przewijany->setWidget(t);
    auto* g = new QGridLayout(t);

    GroupBox1 = nazwany(new QGroupBox(QStringLiteral(" Dane opisowe "), t), "GroupBox1");
    auto* d = new QGridLayout(GroupBox1);
    LDataUzyskaniaPrzychodu = new QLabel(QStringLiteral("Data uzyskania Przychodu"), GroupBox1);
    EDataUzyskaniaPrzychodu = dataEdit(GroupBox1, "EDataUzyskaniaPrzychodu");
    EDataKsiegowania = dataEdit(GroupBox1, "EDataKsiegowania");
    ENumerDowodu = nazwany(new QLineEdit(GroupBox1), "ENumerDowodu");
    // The limit also cuts a text set by code, not only a typed one.
    ENumerDowodu->setMaxLength(60);
    LKolumna = new QLabel(QStringLiteral("Kolumna księgi"), GroupBox1);
    CKolumna = nazwany(new QComboBox(GroupBox1), "CKolumna");
    CKolumna->setMaxVisibleItems(10);
    CZakupPaliwa = nazwany(new QCheckBox(QStringLiteral("Zakup paliwa"), GroupBox1), "CZakupPaliwa");
    LNumer = new QLabel(QStringLiteral("Nr w KPiR"), GroupBox1);
    ENumer = nazwany(new QSpinBox(GroupBox1), "ENumer");
    // A value outside this range that Pokaz() sets would be pulled to the nearest end.
    ENumer->setRange(0, 999999);
    CMP = nazwany(new QCheckBox(QStringLiteral("Faktura MP"), GroupBox1), "CMP");
    cbNiePodlega24d = nazwany(new QCheckBox(QStringLiteral("Nie podlega art 24d PDOF"), GroupBox1), "cbNiePodlega24d");
    d->addWidget(LDataUzyskaniaPrzychodu, 0, 0);
    d->addWidget(EDataUzyskaniaPrzychodu, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("Data księgowania"), GroupBox1), 1, 0);
    d->addWidget(EDataKsiegowania, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("Nr dowodu księgowego"), GroupBox1), 2, 0);
    d->addWidget(ENumerDowodu, 2, 1, 1, 3);
    d->addWidget(LKolumna, 3, 0);
    d->addWidget(CKolumna, 3, 1, 1, 2);
    d->addWidget(CZakupPaliwa, 3, 3);
    d->addWidget(LNumer, 4, 0);
    d->addWidget(ENumer, 4, 1);
    d->addWidget(CMP, 4, 2);
    // A row of its own: shown for costs only, it never widens the group.
    d->addWidget(cbNiePodlega24d, 5, 1, 1, 3);
    g->addWidget(GroupBox1, 0, 0);

    GZdarzenie = nazwany(new QGroupBox(QStringLiteral(" Opis zdarzenia gospodarczego "), t), "GZdarzenie");
    auto* z = new QHBoxLayout(GZdarzenie);
    z->addWidget(new QLabel(QStringLiteral("Treść"), GZdarzenie));
    EOpis = nazwany(new QLineEdit(GZdarzenie), "EOpis");
    EOpis->setMaxLength(60);
    z->addWidget(EOpis, 1);
    BZdarzenie = nazwany(new QPushButton(QStringLiteral("Wybierz"), GZdarzenie), "BZdarzenie");
    z->addWidget(BZdarzenie);
    g->addWidget(GZdarzenie, 1, 0);

    GroupBox5 = nazwany(new QGroupBox(QStringLiteral("Zaliczka, faktura końcowa do zaliczek"), t), "GroupBox5");
    auto* za = new QHBoxLayout(GroupBox5);
    cbZaliczka = nazwany(new QCheckBox(QStringLiteral("Zaliczka"), GroupBox5), "cbZaliczka");
    cbKoncowa = nazwany(new QCheckBox(QStringLiteral("Faktura końcowa do zaliczek"), GroupBox5), "cbKoncowa");
    za->addWidget(cbZaliczka);
    za->addWidget(cbKoncowa);
    g->addWidget(GroupBox5, 2, 0);

    FrKontrahent = nazwany(new dictionaries_ui::TFrKontrahent(t), "FrKontrahent");
    g->addWidget(FrKontrahent, 0, 1, 3, 1);

    auto* typ = new QHBoxLayout;
    typ->addWidget(new QLabel(QStringLiteral("Typ VAT"), t));
    CTypVAT = nazwany(new QComboBox(t), "CTypVAT");
    typ->addWidget(CTypVAT, 1);
    CTrojstronna = nazwany(new QCheckBox(QStringLiteral("Trans. trójstronna"), t), "CTrojstronna");
    typ->addWidget(CTrojstronna);
    typ->addWidget(zbudujArt28Art100(t));
    g->addLayout(typ, 3, 0);

    GMainVAT = nazwany(new QGroupBox(QStringLiteral(" Stawka VAT "), t), "GMainVAT");
    auto* m = new QGridLayout(GMainVAT);
    NaglowekMainVAT = nazwany(new TFrNaglowekLiniiVat(GMainVAT), "FrNaglowekMainVAT");
    NaglowekMainVAT->LNetto->setText(QStringLiteral(" Netto"));
    NaglowekMainVAT->LVAT->setText(QStringLiteral(" VAT"));
    NaglowekMainVAT->LBrutto->setText(QStringLiteral(" Brutto"));
    m->addWidget(NaglowekMainVAT, 0, 1);
    CStawkaVAT = nazwany(new QComboBox(GMainVAT), "CStawkaVAT");
    m->addWidget(CStawkaVAT, 1, 0);
    FrMainLiniaVAT = nazwany(new TFrLiniaVat(GMainVAT), "FrMainLiniaVAT");
    TylkoPokazLinii(FrMainLiniaVAT);
    m->addWidget(FrMainLiniaVAT, 1, 1);
    m->setColumnStretch(1, 1);
    g->addWidget(GMainVAT, 4, 0, 1, 2);

    P0E = nazwany(new QWidget(t), "P0E");
    auto* e = new QHBoxLayout(P0E);
    LExp = new QLabel(QStringLiteral("0 % exp"), P0E);
    // This amount belongs to rate 11 and sits here with the tax free box, while the single amounts
    // of rates 10, 12, 13 and 15 are on the VAT tab.
    EValue0E = nazwany(new TPoleKwotyVat(P0E), "EValue0E");
    CTaxFree = nazwany(new QCheckBox(QStringLiteral("Tax free"), P0E), "CTaxFree");
    e->addWidget(LExp);
    e->addWidget(EValue0E);
    e->addWidget(CTaxFree);
    g->addWidget(P0E, 5, 0);

    auto* kw = new QHBoxLayout;
    LKwota2 = new QLabel(QStringLiteral("Kwota"), t);
    EKwota2 = kwota(t, "EKwota2");
    kw->addWidget(LKwota2);
    kw->addWidget(EKwota2);
    kw->addStretch(1);
    g->addLayout(kw, 5, 1);

    auto* uw = new QHBoxLayout;
    uw->addWidget(new QLabel(QStringLiteral("Uwagi"), t));
    EUwagi = nazwany(new QLineEdit(t), "EUwagi");
    // The same 100 characters to which the handler of cbKoncowa cuts the description it writes
    // into the remarks.
    EUwagi->setMaxLength(100);
    uw->addWidget(EUwagi, 1);
    btUwagi = nazwany(new QPushButton(QStringLiteral("..."), t), "btUwagi");
    btUwagi->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    uw->addWidget(btUwagi);
    cbNieDrukujUwagi = nazwany(
        new QCheckBox(QStringLiteral("Uwagi  (zaznacz pole opcji, jeśli uwaga ma nie być widoczna na wydruku)"), t),
        "cbNieDrukujUwagi");
    uw->addWidget(cbNieDrukujUwagi);
    g->addLayout(uw, 6, 0, 1, 2);

    gbRozliczenia = nazwany(new QGroupBox(QStringLiteral("Płatności"), t), "gbRozliczenia");
    auto* r = new QHBoxLayout(gbRozliczenia);
    CNie_Rozliczaj = nazwany(new QCheckBox(QStringLiteral("Nie podlega rozliczaniu"), gbRozliczenia), "CNie_Rozliczaj");
    ETermin = nazwany(new QSpinBox(gbRozliczenia), "ETermin");
    // Negative terms are accepted. A value from the model outside this range would be clamped by
    // the box.
    ETermin->setRange(-100000, 1000);
    EData_Platnosci = dataEdit(gbRozliczenia, "EData_Platnosci");
    PZaplacono = nazwany(new QLabel(QStringLiteral("Zapłacono przy odbiorze"), gbRozliczenia), "PZaplacono");
    r->addWidget(CNie_Rozliczaj);
    r->addWidget(new QLabel(QStringLiteral("Termin płatności"), gbRozliczenia));
    r->addWidget(ETermin);
    r->addWidget(new QLabel(QStringLiteral("Upływa"), gbRozliczenia));
    r->addWidget(EData_Platnosci);
    r->addWidget(PZaplacono);
    g->addWidget(gbRozliczenia, 7, 0, 1, 2);

    BZaawansowane = nazwany(new QPushButton(QStringLiteral("Zaawansowane"), t), "BZaawansowane");
    BZaawansowane->hide();
    g->addWidget(BZaawansowane, 8, 1, Qt::AlignRight);
    g->setRowStretch(9, 1);
}

// The grid rows follow from the counts: the heading in row 0, the nine rate lines in rows 1 to 9,
// four single amounts in rows 10 to 13, the totals in row 14. Adding a line means moving
// everything below it.
void TFZapisKPVat::zbudujVAT()
{
    auto* g = new QGridLayout(TabVAT);
    NaglowekVAT = nazwany(new TFrNaglowekLiniiVat(TabVAT), "FrNaglowekVAT");
    g->addWidget(NaglowekVAT, 0, 0, 1, 2);
    for (int i = 0; i < 9; ++i) {
        LinieVAT[std::size_t(i)] = new TFrLiniaVat(TabVAT);
        // The number in the name is the place of the line, 0 to 8, and not the id of its rate.
        LinieVAT[std::size_t(i)]->setObjectName(QStringLiteral("FrLiniaVAT%1").arg(i));
        TylkoPokazLinii(LinieVAT[std::size_t(i)]);
        g->addWidget(LinieVAT[std::size_t(i)], i + 1, 0, 1, 2);
    }
    // Adds a label and an amount box in one row. A caller that needs the label later passes l;
    // that is done for LValueDK, since pokazKwoty() hides it together with its box.
    const auto pole = [this, g](const char* nazwa, const QString& etykieta, int wiersz, QLabel** l = nullptr) {
        auto* e = nazwany(new TPoleKwotyVat(TabVAT), nazwa);
        auto* lab = new QLabel(etykieta, TabVAT);
        if (l)
            *l = lab;
        g->addWidget(lab, wiersz, 0);
        g->addWidget(e, wiersz, 1);
        return e;
    };
    EValue0 = pole("EValue0", QStringLiteral("0 %"), 10);
    EValueZW = pole("EValueZW", QStringLiteral("ZW"), 11);
    EValueNP = pole("EValueNP", QStringLiteral("NP  Nie podlega ustawie o VAT"), 12);
    EValueDK = pole("EValueDK", QStringLiteral("SPZ  Sprzedaż złomu"), 13, &LValueDK);
    auto* razem = new QHBoxLayout;
    razem->addWidget(new QLabel(QStringLiteral("RAZEM"), TabVAT));
    // These totals are shown a second time on the register tab in boxes ending in 1; pokazKwoty()
    // writes both sets from the same sums.
    ENettoRazem = kwota(TabVAT, "ENettoRazem", true);
    EVATRazem = kwota(TabVAT, "EVATRazem", true);
    EBruttoRazem = kwota(TabVAT, "EBruttoRazem", true);
    razem->addWidget(ENettoRazem);
    razem->addWidget(EVATRazem);
    razem->addWidget(EBruttoRazem);
    g->addLayout(razem, 14, 0, 1, 2);
    g->setRowStretch(15, 1);
}

// Builds four groups: deduction, dates, the amount for the book beside the document's totals, and
// the reference to a corrected document. Each pair of radio buttons has its own group box as
// parent, and that is what keeps the two pairs exclusive independently of each other.
void TFZapisKPVat::zbudujRejestr()
{
    auto* g = new QGridLayout(TabRejestrVAT);
    auto* od = nazwany(new QGroupBox(QStringLiteral(" Odliczenie VAT "), TabRejestrVAT), "GOdliczenia");
    auto* o = new QVBoxLayout(od);
    // The place in the list is what the model works with: COdliczenieVATChange() receives it and
    // IndeksOdliczenia sets it. Reordering the items changes their meaning.
    COdliczenieVAT = nazwany(new QComboBox(od), "COdliczenieVAT");
    for (const char* p : PozycjeOdliczeniaVAT)
        COdliczenieVAT->addItem(QString::fromUtf8(p));
    o->addWidget(COdliczenieVAT);
    zbudujMiesiacOdliczenia(od);
    g->addWidget(od, 0, 0);

    auto* daty = nazwany(new QGroupBox(QStringLiteral(" Daty "), TabRejestrVAT), "GDaty");
    auto* d = new QGridLayout(daty);
    EDataWystawienia = dataEdit(daty, "EDataWystawienia");
    EDataOtrzymania = dataEdit(daty, "EDataOtrzymania");
    EDataNaliczeniaVAT = dataEdit(daty, "EDataNaliczeniaVAT");
    // Has no text because it stands beside the accrual date. When it is shown and not ticked,
    // Pokaz() blanks and disables that date.
    cbDataNaliczeniaVAT = nazwany(new QCheckBox(QString(), daty), "cbDataNaliczeniaVAT");
    B90 = nazwany(new QPushButton(QStringLiteral("+ 90 dni"), daty), "B90");
    d->addWidget(new QLabel(QStringLiteral("Wystawienia dokumentu"), daty), 0, 0);
    d->addWidget(EDataWystawienia, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("Odbioru dokumentu"), daty), 1, 0);
    d->addWidget(EDataOtrzymania, 1, 1);
    d->addWidget(B90, 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Powstania obowiązku podatkowego"), daty), 2, 0);
    d->addWidget(EDataNaliczeniaVAT, 2, 1);
    d->addWidget(cbDataNaliczeniaVAT, 2, 2);
    g->addWidget(daty, 1, 0);

    GKwota = nazwany(new QGroupBox(QStringLiteral(" Kwota w KPiR "), TabRejestrVAT), "GKwota");
    auto* k = new QHBoxLayout(GKwota);
    BNetto = nazwany(new QRadioButton(QStringLiteral("Netto"), GKwota), "BNetto");
    BBrutto = nazwany(new QRadioButton(QStringLiteral("Brutto"), GKwota), "BBrutto");
    CPobieraj = nazwany(new QCheckBox(QStringLiteral("Pobieraj"), GKwota), "CPobieraj");
    EKwota = kwota(GKwota, "EKwota");
    k->addWidget(BNetto);
    k->addWidget(BBrutto);
    k->addWidget(CPobieraj);
    k->addWidget(new QLabel(QStringLiteral("Kwota"), GKwota));
    k->addWidget(EKwota);
    g->addWidget(GKwota, 0, 1);

    auto* kwoty = nazwany(new QGroupBox(QStringLiteral(" Kwoty dokumentu "), TabRejestrVAT), "GKwoty");
    auto* kk = new QFormLayout(kwoty);
    ENettoRazem1 = kwota(kwoty, "ENettoRazem1", true);
    EVATRazem1 = kwota(kwoty, "EVATRazem1", true);
    EBruttoRazem1 = kwota(kwoty, "EBruttoRazem1", true);
    kk->addRow(QStringLiteral("Netto"), ENettoRazem1);
    kk->addRow(QStringLiteral("VAT"), EVATRazem1);
    kk->addRow(QStringLiteral("Brutto"), EBruttoRazem1);
    g->addWidget(kwoty, 1, 1);

    auto* dok = nazwany(new QGroupBox(QStringLiteral(" Dokument "), TabRejestrVAT), "GDokument");
    auto* dd = new QHBoxLayout(dok);
    BPierwotny = nazwany(new QRadioButton(QStringLiteral("Pierwotny"), dok), "BPierwotny");
    BKorygujacy = nazwany(new QRadioButton(QStringLiteral("Korygujący do"), dok), "BKorygujacy");
    ENumerPierwotnego = nazwany(new QLineEdit(dok), "ENumerPierwotnego");
    ENumerPierwotnego->setMaxLength(DlugoscNumeruPierwotnego);
    BDokumentPierwotny = nazwany(new QPushButton(QStringLiteral("..."), dok), "BDokumentPierwotny");
    BDokumentPierwotnyCancel = nazwany(new QPushButton(QStringLiteral("X"), dok), "BDokumentPierwotnyCancel");
    // One button of the pair has to be on from the start; Pokaz() later sets both from the state
    // of the correction.
    BPierwotny->setChecked(true);
    dd->addWidget(BPierwotny);
    dd->addWidget(BKorygujacy);
    dd->addWidget(ENumerPierwotnego, 1);
    dd->addWidget(BDokumentPierwotny);
    dd->addWidget(BDokumentPierwotnyCancel);
    g->addWidget(dok, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
}

// A column is addressed by its place in EK, not by its number: place 2 is column 10 and place 7 is
// column 16. The same place is used in LK, KwotyKolumn, KolumnyDostepne and WpiszKwoteKolumny(),
// so the arrays must keep one order.
void TFZapisKPVat::zbudujKolumny()
{
    auto* g = new QGridLayout(TabKolumny);
    static constexpr std::array<const char*, 8> nazwy{"EK7", "EK8", "EK10", "EK11", "EK12", "EK13", "EK14", "EK16"};
    static constexpr std::array<const char*, 8> etykiety{"LK7", "LK8", "LK10", "LK11", "LK12", "LK13", "LK14", "LK16"};
    for (std::size_t i = 0; i < 8; ++i) {
        LK[i] = nazwany(new QLabel(TabKolumny), etykiety[i]);
        EK[i] = kwota(TabKolumny, nazwy[i]);
        g->addWidget(LK[i], int(i), 0);
        g->addWidget(EK[i], int(i), 1);
    }
    // Columns 13 and 16 keep their amounts but are never shown.
    for (std::size_t i : {std::size_t(5), std::size_t(7)}) {
        // Places 5 and 7. Their boxes still exist, because pokazKwoty() writes all eight.
        LK[i]->hide();
        EK[i]->hide();
    }
    EKwotySuma = kwota(TabKolumny, "EKwotySuma", true);
    EPozostalo2 = kwota(TabKolumny, "EPozostalo2", true);
    EWartoscZVAT = kwota(TabKolumny, "EWartoscZVAT", true);
    g->addWidget(new QLabel(QStringLiteral("Suma"), TabKolumny), 8, 0);
    g->addWidget(EKwotySuma, 8, 1);
    LWartoscZVAT = new QLabel(QStringLiteral("Kwota do rozksięgowania"), TabKolumny);
    LPozostalo2 = new QLabel(QStringLiteral("Pozostało"), TabKolumny);
    g->addWidget(LWartoscZVAT, 9, 0);
    g->addWidget(EWartoscZVAT, 9, 1);
    g->addWidget(LPozostalo2, 10, 0);
    g->addWidget(EPozostalo2, 10, 1);
    g->setRowStretch(11, 1);
}

// The one way by which a user's action reaches the model. The action runs first and Pokaz() then
// redraws the whole form, so a handler changes the model and need not touch other widgets. If the
// action throws, Pokaz() is skipped and the exception goes to WykonajZKomunikatem.
void TFZapisKPVat::edycja(const std::function<void()>& f)
{
    // Some widgets signal changes made by code too, such as the spin box ENumer when Pokaz() sets
    // its value. Without this return such a signal would run the action again and start a second
    // Pokaz() inside the first.
    if (pokazuje_)
        return;
    WykonajZKomunikatem([this, &f] {
        f();
        Pokaz();
    });
}

// Where possible the handlers use signals that come from the user alone: activated, clicked and
// textEdited are not emitted when Pokaz() sets an index, a check or a text. valueChanged and
// currentChanged are emitted in both cases and depend on the guard in edycja() or on a check of
// their own.
void TFZapisKPVat::polacz()
{
    connect(CKolumna, &QComboBox::activated, this, [this](int i) { edycja([this, i] { Model.CKolumnaChange(i); }); });
    connect(CTypVAT, &QComboBox::activated, this, [this](int i) { edycja([this, i] { Model.CTypVATChange(i); }); });
    // The model gets the label of the rate and not its place, as the list is filled again from the
    // model and its places can move.
    connect(CStawkaVAT, &QComboBox::activated, this, [this](int i) {
        edycja([this, i] { Model.Kwoty->WybierzStawke(CStawkaVAT->itemText(i)); });
    });
    connect(COdliczenieVAT, &QComboBox::activated, this,
            [this](int i) { edycja([this, i] { Model.COdliczenieVATChange(i); }); });
    connect(CZakupPaliwa, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.CZakupPaliwaClick(b); }); });
    connect(CMP, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.CMPClick(b); }); });
    connect(cbNiePodlega24d, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.NiePodlega24d = b; }); });
    connect(CNie_Rozliczaj, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.CNie_RozliczajClick(b, true); }); });
    connect(cbDataNaliczeniaVAT, &QCheckBox::clicked, this,
            [this](bool b) { edycja([this, b] { Model.CzyDataNaliczeniaClick(b); }); });
    // The argument tells whether the book takes the gross amount: false for net, true for gross.
    connect(BNetto, &QRadioButton::clicked, this, [this] { edycja([this] { Model.Kwoty->WybierzNettoBrutto(false); }); });
    connect(BBrutto, &QRadioButton::clicked, this, [this] { edycja([this] { Model.Kwoty->WybierzNettoBrutto(true); }); });
    connect(CPobieraj, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.Kwoty->ZmienPobieraj(b); }); });
    connect(B90, &QPushButton::clicked, this, [this] { edycja([this] { Model.B90Click(); }); });
    // The term also changes when another field moves it. Such a change already comes from the
    // model, so only a value entered while the box has the focus is passed on.
    connect(ETermin, &QSpinBox::valueChanged, this, [this](int d) {
        if (ETermin->hasFocus())
            edycja([this, d] { Model.WpiszTermin(d); });
    });
    connect(ENumer, &QSpinBox::valueChanged, this, [this](int n) { edycja([this, n] { Model.NumerWpisany = n; }); });
    // The header repeats the document number while it is being typed; Pokaz() does not write that
    // label.
    connect(ENumerDowodu, &QLineEdit::textEdited, this, [this](const QString& t) {
        edycja([this, t] {
            Model.NumerDowodu = t;
            LabelName->setText(t);
        });
    });
    connect(EOpis, &QLineEdit::textEdited, this, [this](const QString& t) { edycja([this, t] { Model.Opis = t; }); });
    connect(EUwagi, &QLineEdit::textEdited, this, [this](const QString& t) { edycja([this, t] { Model.Uwagi = t; }); });
    // Ties a date box to the model's method for that date. The method is passed as a member
    // pointer, so each box differs only in the line that names it.
    const auto naData = [this](TQXDateEdit* e, void (FormularzZapisu::*f)(const QDate&)) {
        e->Wpisano = [this, f](const QDate& d) { edycja([this, f, d] { (Model.*f)(d); }); };
    };
    naData(EDataKsiegowania, &FormularzZapisu::WpiszDateKsiegowania);
    naData(EDataWystawienia, &FormularzZapisu::WpiszDateWystawienia);
    naData(EDataOtrzymania, &FormularzZapisu::WpiszDateOtrzymania);
    naData(EDataNaliczeniaVAT, &FormularzZapisu::WpiszDateNaliczenia);
    naData(EData_Platnosci, &FormularzZapisu::WpiszDatePlatnosci);
    // Set apart from the others because its method belongs to Daty and not to the form's model,
    // which the helper above expects.
    EDataUzyskaniaPrzychodu->Wpisano = [this](const QDate& d) {
        edycja([this, d] { Model.Daty.WpiszDateUzyskania(d); });
    };

    // Amounts: what the user typed goes to the model, which answers for
    // every other box.
    const auto naKwote = [this](TQXNumEdit* e, std::function<void(Currency)> f) {
        // The function is copied into the handler, since the handler outlives this method. Each
        // keystroke passes the amount on, and as setText() does not emit textEdited, the amounts
        // written back by Pokaz() do not return here.
        connect(e, &QLineEdit::textEdited, this, [this, e, f] { edycja([e, f] { f(e->Kwota()); }); });
    };
    naKwote(FrMainLiniaVAT->ENetto, [this](Currency c) { Model.Kwoty->WpiszNettoGlowne(c); });
    naKwote(FrMainLiniaVAT->EVAT, [this](Currency c) { Model.Kwoty->WpiszVatGlowny(c); });
    naKwote(FrMainLiniaVAT->EBrutto, [this](Currency c) { Model.Kwoty->WpiszBruttoGlowne(c); });
    for (int i = 0; i < 9; ++i) {
        TFrLiniaVat* l = LinieVAT[std::size_t(i)];
        // The rate id is captured by value, so each handler keeps its own line after the loop has
        // moved on.
        const int id = kIdLinii[std::size_t(i)];
        naKwote(l->ENetto, [this, id](Currency c) { Model.Kwoty->WpiszNettoStawki(id, c); });
        naKwote(l->EVAT, [this, id](Currency c) { Model.Kwoty->WpiszVatStawki(id, c); });
        naKwote(l->EBrutto, [this, id](Currency c) { Model.Kwoty->WpiszBruttoStawki(id, c); });
        connect(l->CPrzeliczaj, &QCheckBox::clicked, this, [this, id](bool b) {
            edycja([this, id, b] {
                // Ticking the box recalculates the line from its net at once. The net is then
                // entered again through WpiszNettoStawki(), the path a typed net takes, so that
                // whatever depends on it follows.
                if (LiniaVatZapisu* m = Model.Kwoty->Linia(id)) {
                    m->Przeliczaj = b;
                    m->PrzeliczZNetto();
                    Model.Kwoty->WpiszNettoStawki(id, m->Netto());
                }
            });
        });
    }
    connect(FrMainLiniaVAT->CPrzeliczaj, &QCheckBox::clicked, this, [this](bool b) {
        edycja([this, b] {
            // The main line does the same by entering its own net once more.
            Model.Kwoty->Glowna.Przeliczaj = b;
            Model.Kwoty->WpiszNettoGlowne(Model.Kwoty->Glowna.Netto());
        });
    });
    // The ids 10, 11, 12, 13 and 15 pair each box with its rate. pokazKwoty() reads the same pairs
    // back, so a change here needs the same change there.
    naKwote(EValue0, [this](Currency c) { Model.Kwoty->WpiszKwoteStawki(10, c); });
    naKwote(EValue0E, [this](Currency c) { Model.Kwoty->WpiszKwoteStawki(11, c); });
    naKwote(EValueZW, [this](Currency c) { Model.Kwoty->WpiszKwoteStawki(12, c); });
    naKwote(EValueNP, [this](Currency c) { Model.Kwoty->WpiszKwoteStawki(13, c); });
    naKwote(EValueDK, [this](Currency c) { Model.Kwoty->WpiszKwoteStawki(15, c); });
    naKwote(EKwota, [this](Currency c) { Model.Kwoty->WpiszKwote(c); });
    naKwote(EKwota2, [this](Currency c) { Model.Kwoty->WpiszKwote2(c); });
    // The index is the place in EK, hidden columns included.
    for (int i = 0; i < 8; ++i)
        naKwote(EK[std::size_t(i)], [this, i](Currency c) { Model.Kwoty->WpiszKwoteKolumny(i, c); });
    // Some tabs do their work when they are opened. The history is read each time, and for a
    // stored entry alone. The columns tab lets the model prepare its figures. The classifications
    // are read when PrepareForm has marked them for reloading.
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) {
        if (PageControl->widget(i) == TabHistoria && PobierzIdObiektu() > 0)
            WykonajZKomunikatem([this] { FrHistoriaDokumentu1->WczytajHistorie(PobierzIdObiektu(), 8, std::nullopt); });
        // Goes through edycja(), so a tab change caused by Pokaz() itself does nothing here.
        if (PageControl->widget(i) == TabKolumny)
            edycja([this] { Model.Kwoty->PokazZakladkeKolumn(); });
        if (PageControl->widget(i) == TabKlasyfikacje && FrKlasyfikacje->DoPrzeladowania && DataM) {
            WykonajZKomunikatem([this] {
                // The connection is handed over as a function, so it is looked up when the frame
                // asks for it.
                FrKlasyfikacje->Wczytaj([] () -> qx::db::Connection& { return DataM->EditConnection.Physical(); },
                                        QStringLiteral("RV_klasyfikacja_zapisu"), 0, PobierzIdObiektu());
            });
        }
    });

    // The counterparty's kind and choice.
    connect(FrKontrahent->Rodzaje, &QButtonGroup::buttonClicked, this, [this](QAbstractButton*) {
        // The frame's state is copied first, and the kind is then passed through the setter as
        // well, which lets the model adjust what depends on it. Assigning the field alone would
        // leave that out.
        edycja([this] {
            zbierzKontrahenta();
            Model.UstawRodzajKontrahenta(Model.RodzajKontrahenta);
        });
    });
    connect(FrKontrahent->BKontrahent, &QPushButton::clicked, this, [this] {
        edycja([this] {
            // The order matters: the frame's id must be in the model before it is set as the
            // counterparty, and the business event of that counterparty is applied after that.
            zbierzKontrahenta();
            Model.UstawKontrahenta(Model.IdKontrahenta);
            ZastosujZdarzenieKontrahenta();
        });
    });

    // "Poz&ycje VAT" and "Zaawansowane" connect in entry_window_positions.cpp.
    connect(btDodajVAT, &QPushButton::clicked, this,
            [this] { edycja([this] { operacjaPozycji(OperacjaPozycji::Dodaj); }); });
    BZdarzenie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(BZdarzenie, &QPushButton::clicked, this, [this] { edycja([this] { BZdarzenieClick(); }); });
    connect(cbZaliczka, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.cbZaliczkaClick(b); }); });
    connect(CTrojstronna, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.CTrojstronnaClick(b); }); });
    connect(CTaxFree, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.TaxFree = b; }); });
    // A final invoice lists its advances; the remarks name them.
    connect(cbKoncowa, &QCheckBox::clicked, this, [this](bool b) {
        // The sum of the advances is read for the entry's id, then their list is loaded. The
        // remarks are written only when the box is being ticked and the entry is already stored;
        // unticking leaves them as they are.
        edycja([this, b] {
            auto& c = Polecenie->Connection->Physical();
            const int id = PobierzIdObiektu();
            Model.cbKoncowaClick(b, SumaZaliczek(c, id));
            wczytajZaliczki();
            if (b && id > 0)
                Model.Uwagi = UtnijTekst(OpisFakturyKoncowej(c, id), 100);
        });
    });
    connect(BKorygujacy, &QRadioButton::clicked, this, [this] { edycja([this] { Model.UstawKorekte(true); }); });
    connect(BPierwotny, &QRadioButton::clicked, this, [this] { edycja([this] { Model.UstawKorekte(false); }); });
    connect(ENumerPierwotnego, &QLineEdit::textEdited, this,
            [this](const QString& t) { edycja([this, t] { Model.WpiszNumerPierwotnego(t); }); });
    connect(BDokumentPierwotny, &QPushButton::clicked, this, [this] { edycja([this] { BDokumentPierwotnyClick(); }); });
    // Clears the reference in the model directly; the redraw in edycja() then empties the box.
    connect(BDokumentPierwotnyCancel, &QPushButton::clicked, this,
            [this] { edycja([this] { Model.Korekty.Wyczysc(); }); });
    polaczZnaczniki();
    polaczOdliczenie();
}

// Text typed into the counterparty's frame does not reach the model by itself. Each path that uses
// the counterparty calls this first: the save, the correction notes, the positions and the choice
// of the original document. A new path has to do the same or it works with older data.
void TFZapisKPVat::zbierzKontrahenta()
{
    Model.IdKontrahenta = FrKontrahent->IdKontrahenta();
    // A frame without a chosen kind counts as 'K'.
    Model.RodzajKontrahenta = FrKontrahent->RodzajKontrahenta.isNull() ? QChar(u'K') : FrKontrahent->RodzajKontrahenta;
    Model.KontrahentNip = FrKontrahent->ENip->text();
    Model.KontrahentNazwa = FrKontrahent->ENazwa->text();
    Model.KontrahentAdres = FrKontrahent->EAdres->text();
}

// Copies the model's amounts to the widgets and works nothing out itself. It is called from
// Pokaz(), whose flag keeps the signals raised here from coming back as edits.
void TFZapisKPVat::pokazKwoty()
{
    const KwotyZapisu& k = *Model.Kwoty;
    PokazLinieZapisu(FrMainLiniaVAT, k.Glowna);
    for (int i = 0; i < 9; ++i) {
        // The model must hold a line for each of the nine ids, because the pointer is used without
        // a check.
        const LiniaVatZapisu* l = k.Linia(kIdLinii[std::size_t(i)]);
        PokazLinieZapisu(LinieVAT[std::size_t(i)], *l);
        const qx::vat::TStawkaVAT* s = StawkiVAT.ZnajdzPoId(kIdLinii[std::size_t(i)]);
        // The line appears when the model wants it, its rate is known and that rate is itself
        // visible. A rate missing from the list hides the line.
        LinieVAT[std::size_t(i)]->setVisible(l->Widoczna && s && s->Widoczna);
    }
    // The same pairs of box and rate id as in polacz().
    const std::array<std::pair<TPoleKwotyVat*, int>, 5> pola{
        {{EValue0, 10}, {EValue0E, 11}, {EValueZW, 12}, {EValueNP, 13}, {EValueDK, 15}}};
    for (const auto& para : pola) {
        const PoleKwotyZapisu* p = k.Pole(para.second);
        ustaw(para.first, p->Wartosc);
        para.first->setEnabled(p->Dostepne);
    }
    EValueDK->setVisible(k.DKWidoczne);
    LValueDK->setVisible(k.DKWidoczne);
    for (TQXNumEdit* e : {ENettoRazem, ENettoRazem1})
        ustaw(e, k.NettoRazem);
    for (TQXNumEdit* e : {EVATRazem, EVATRazem1})
        ustaw(e, k.VatRazem);
    for (TQXNumEdit* e : {EBruttoRazem, EBruttoRazem1})
        ustaw(e, k.BruttoRazem);
    UstawListeBezZmiany(CStawkaVAT, k.ListaStawek, k.IndeksStawki);
    CStawkaVAT->setVisible(k.StawkaWidoczna);
    GMainVAT->setVisible(k.LiniaGlownaWidoczna);
    P0E->setVisible(k.PanelExportuWidoczny);
    // The model leaves the label empty when the usual one applies. It is written each time, so
    // that a label from an earlier VAT type does not stay.
    LExp->setText(k.EtykietaExportu.isEmpty() ? QStringLiteral("0 % exp") : k.EtykietaExportu);
    CTaxFree->setEnabled(k.TaxFreeDostepny);
    // Both buttons are set because Qt refuses to uncheck the checked button of an exclusive pair.
    // With NaBrutto true the first call changes nothing, and checking the second button then
    // releases the first.
    BNetto->setChecked(!k.NaBrutto);
    BBrutto->setChecked(k.NaBrutto);
    BBrutto->setEnabled(k.BruttoDostepne);
    CPobieraj->setChecked(k.Pobieraj);
    ustaw(EKwota, k.Kwota);
    ustaw(EKwota2, k.Kwota2);
    EKwota->setEnabled(k.KwotaDostepna);
    EKwota2->setVisible(k.Kwota2Widoczna);
    LKwota2->setVisible(k.Kwota2Widoczna);
    // While the entry is made of positions this amount is shown but not open to typing.
    EKwota2->setEnabled(!k.ZakladkaPozycjiWidoczna);
    for (std::size_t i = 0; i < 8; ++i) {
        // All eight places are written, so the two hidden boxes hold their amounts too.
        ustaw(EK[i], k.KwotyKolumn[i]);
        EK[i]->setEnabled(k.KolumnyDostepne[i]);
        LK[i]->setEnabled(k.KolumnyDostepne[i]);
    }
    ustaw(EKwotySuma, k.KwotySuma);
    ustaw(EPozostalo2, k.Pozostalo2);
    ustaw(EWartoscZVAT, k.WartoscZVAT);
    for (QWidget* w : std::initializer_list<QWidget*>{EWartoscZVAT, LWartoscZVAT, EPozostalo2, LPozostalo2})
        w->setVisible(k.PanelZVATWidoczny);
    // A tab is hidden and not removed, so its widget and its index stay valid for polacz() and
    // FormKeyDown().
    UstawZakladkeWidoczna(PageControl, TabKolumny, k.ZakladkaKolumnWidoczna);
    UstawZakladkeWidoczna(PageControl, TabVAT, k.ZakladkaVATWidoczna);
    UstawZakladkeWidoczna(PageControl, TabRejestrVAT, k.ZakladkaRejestruWidoczna);
    UstawZakladkeWidoczna(PageControl, TabPozycjeVAT, k.ZakladkaPozycjiWidoczna);
}

// Redraws the whole form from the model. It is called after each edit and at the end of
// PrepareForm, and it can be repeated, because it only reads the model. The flag covers the entire
// body, including the four helpers at the end, so that edycja() ignores the signals raised by
// setting values.
void TFZapisKPVat::Pokaz()
{
    pokazuje_ = true;
    const FormularzZapisu& m = Model;
    const UkladKolumn& u = m.Uklad;
    UstawListeBezZmiany(CKolumna, u.Kolumny, m.IndeksKolumny);
    CKolumna->setEnabled(m.KolumnaDostepna);
    // An empty text in the layout means no change, here and for the tab title, the number label,
    // the group title and the column labels below. The label set last then stays.
    if (!u.LKolumna.isEmpty())
        LKolumna->setText(u.LKolumna);
    if (!u.ZakladkaKolumn.isEmpty())
        PageControl->setTabText(PageControl->indexOf(TabKolumny), u.ZakladkaKolumn);
    LNumer->setText(u.LNumer.isEmpty() ? LNumer->text() : u.LNumer);
    LNumer->setVisible(m.Ustawienia.NumerujRecznie);
    ENumer->setVisible(m.Ustawienia.NumerujRecznie);
    ENumer->setValue(m.NumerWpisany);
    GKwota->setTitle(u.GKwota.isEmpty() ? GKwota->title() : u.GKwota);
    // The layout has six labels for eight places, as places 5 and 7 are hidden. The sixth label,
    // index 5, therefore goes to place 6, which is column 14.
    static constexpr std::array<std::size_t, 6> etykiety{0, 1, 2, 3, 4, 6};
    for (std::size_t i = 0; i < 6; ++i)
        if (!u.EtykietyKolumn[i].isEmpty())
            LK[etykiety[i]]->setText(u.EtykietyKolumn[i]);
    GZdarzenie->setVisible(u.ZdarzenieWidoczne);
    // The layout asks for this date, but an entry tied to a car does not show it.
    const bool uzyskania = u.DataUzyskaniaWidoczna && m.IdSamochodu == 0;
    EDataUzyskaniaPrzychodu->setVisible(uzyskania);
    LDataUzyskaniaPrzychodu->setVisible(uzyskania);
    CZakupPaliwa->setVisible(u.ZakupPaliwaWidoczny);
    CZakupPaliwa->setChecked(m.ZakupPaliwa);
    // A book firm's costs show it: its row is kept, so that choosing a
    // column never changes the tab's height either.
    QSizePolicy miejsce24d = cbNiePodlega24d->sizePolicy();
    miejsce24d.setRetainSizeWhenHidden(m.Ustawienia.Rodzaj == EwidencjaKPiR);
    cbNiePodlega24d->setSizePolicy(miejsce24d);
    cbNiePodlega24d->setVisible(m.NiePodlega24dWidoczny);
    cbNiePodlega24d->setChecked(m.NiePodlega24d);

    UstawListeBezZmiany(CTypVAT, m.TypyVAT.Pozycje, m.TypyVAT.Indeks);
    CTypVAT->setEnabled(m.TypVATDostepny);
    CTrojstronna->setEnabled(m.PolaTypu.TrojstronnaDostepna);
    CTrojstronna->setChecked(m.Trojstronna);
    CTaxFree->setChecked(m.TaxFree);
    cbZaliczka->setChecked(m.Zaliczki.Zaliczka);
    cbKoncowa->setChecked(m.Zaliczki.Koncowa);
    UstawZakladkeWidoczna(PageControl, tsZaliczka, m.Zaliczki.ZakladkaWidoczna);
    COdliczenieVAT->setCurrentIndex(m.IndeksOdliczenia);
    // The parent is the group box, so hiding it removes its title and everything else in it along
    // with the list.
    COdliczenieVAT->parentWidget()->setVisible(m.Odliczenie.OdliczenieWidoczne);
    CMP->setChecked(m.MP);
    CMP->setEnabled(m.PolaDat.FakturaMPDostepna);

    // Written only when different: setText() moves the cursor to the end, which would disturb
    // someone typing in the middle of the text. The description, the remarks and the original's
    // number are treated alike.
    if (ENumerDowodu->text() != m.NumerDowodu)
        ENumerDowodu->setText(m.NumerDowodu);
    if (EOpis->text() != m.Opis)
        EOpis->setText(m.Opis);
    if (EUwagi->text() != m.Uwagi)
        EUwagi->setText(m.Uwagi);

    const DatyZapisu& d = m.Daty;
    EDataKsiegowania->UstawDate(d.Ksiegowania);
    EDataUzyskaniaPrzychodu->UstawDate(d.UzyskaniaPrzychodu);
    EDataWystawienia->UstawDate(d.Wystawienia);
    EDataWystawienia->Znacznik = d.ZnacznikWystawienia ? 1 : 0;
    EDataOtrzymania->UstawDate(d.Otrzymania);
    EDataOtrzymania->Znacznik = d.ZnacznikOtrzymania ? 1 : 0;
    // The date is blanked only when its box is shown and not ticked. With the box hidden the date
    // is displayed whatever the tick says. The model keeps its own date, so ticking the box brings
    // it back.
    const bool bezNaliczenia = d.CheckNaliczeniaWidoczny && !d.CheckNaliczeniaZaznaczony;
    EDataNaliczeniaVAT->UstawDate(bezNaliczenia ? QDate() : d.Naliczenia);
    EDataNaliczeniaVAT->setEnabled(!bezNaliczenia);
    EDataNaliczeniaVAT->Znacznik = d.ZnacznikNaliczenia ? 1 : 0;
    cbDataNaliczeniaVAT->setVisible(d.CheckNaliczeniaWidoczny);
    cbDataNaliczeniaVAT->setChecked(d.CheckNaliczeniaZaznaczony);
    // The date of receipt also stays visible while no VAT type is chosen, that is while the type's
    // code is 0 or less.
    EDataOtrzymania->setVisible(m.PolaDat.DataOtrzymaniaWidoczna || m.KodTypu() <= 0);
    B90->setVisible(m.PolaDat.B90Widoczny);
    EData_Platnosci->UstawDate(d.Platnosci);
    // The box is left alone only when it has the focus and already shows this value, as after
    // typing 14 that the model accepted. The blocker keeps the new value from being reported as an
    // edit.
    if (!ETermin->hasFocus() || ETermin->value() != d.Termin) {
        const QSignalBlocker b(ETermin);
        ETermin->setValue(d.Termin);
    }
    CNie_Rozliczaj->setChecked(m.NieRozliczaj);
    PZaplacono->setVisible(m.Zaplacono);
    ETermin->setEnabled(m.PlatnosciDostepne);
    EData_Platnosci->setEnabled(m.PlatnosciDostepne);
    const StanKorekty& k = m.Korekty;
    BKorygujacy->setChecked(k.CzyKorekta());
    BPierwotny->setChecked(!k.CzyKorekta());
    if (ENumerPierwotnego->text() != k.PobierzNumerPierwotnego())
        ENumerPierwotnego->setText(k.PobierzNumerPierwotnego());
    // The number can be typed when the choice is open and the number is not fixed; the two buttons
    // need the first condition alone.
    ENumerPierwotnego->setEnabled(k.WyborDostepny() && k.NumerEdytowalny());
    BDokumentPierwotny->setEnabled(k.WyborDostepny());
    BDokumentPierwotnyCancel->setEnabled(k.WyborDostepny());
    ustaw(EPozostalo, m.Pozostalo());
    pokazKwoty();
    pokazPozycje();
    pokazZnaczniki();
    pokazOdliczenie();
    pokazuje_ = false;
}

// Adds a position by way of WykonajOperacjePozycji, to which the last argument tells whether the
// entry is already of the type with many positions. A refusal is raised as a message tied to the
// column box. A change brings the new dependent amount to the model, and without either the model
// stays as it was.
void TFZapisKPVat::btDodajVATClick()
{
    zbierzKontrahenta();
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    const PoOperacjiPozycji w =
        WykonajOperacjePozycji(OperacjaPozycji::Dodaj, *DataM, nullptr, Polecenie, Model.KolumnaPozycji(),
                               Model.Kwoty->Kierunek, Model.ParametryPozycji(), Model.KodTypu() == TypWielePozycji);
    if (w.Odmowa) {
        // The page is switched before the throw, so that the control named in the message is on
        // the visible page.
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(CKolumna, nullptr, w.Odmowa->Tekst, w.Odmowa->Tytul, MB_ICONINFORMATION | MB_OK);
    }
    if (w.Zmieniono)
        Model.Kwoty->KwotaZalezne = w.KwotaZalezna;
}

// The rules of the choice are in WybierzDokumentPierwotny(), which receives the screen's part as
// three functions: pick from a list, ask, inform. The result goes to Model.Korekty and becomes
// visible with the redraw that edycja() does afterwards.
void TFZapisKPVat::BDokumentPierwotnyClick()
{
    zbierzKontrahenta();
    KrokiWyboruPierwotnego kroki;
    kroki.Wybierz = [this](const WarunekWyboruZapisu& w, int biezacy) {
        // The book list narrows itself to the condition, its values bound.
        TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"), w.Sql);
        TListaParametrow::Dodaj(QStringLiteral("ParametryWyboruZapisu"), w.Parametry);
        // The list opens on the document chosen so far. A result that is not a number, such as an
        // empty one, becomes 0.
        return SelectFromBrowser(8, QString::number(biezacy), Polecenie, false, 0, nullptr).toInt();
    };
    kroki.Pytaj = [](const QString& t) { return ZadajPytanie(t); };
    kroki.Informuj = [](const QString& t) { PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK); };
    const WynikWyboruPierwotnego w = WybierzDokumentPierwotny(Polecenie->Connection->Physical(),
                                                             Model.KontekstWyboruPierwotnego(), Model.Korekty, kroki);
    // Of all results only the missing counterparty is raised as an error here, on the page where
    // it can be chosen. The other outcomes end without a message from this method.
    if (w == WynikWyboruPierwotnego::BrakKontrahenta) {
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(FrKontrahent->BKontrahent, nullptr, TekstBrakKontrahentaPierwotnego(), QStringLiteral("Błąd!"),
                       MB_ICONERROR);
    }
}

// Prepares the window for one run. The order is fixed: clear what the last run left, decide
// between edit, copy and new, load the row and its amounts into a fresh state, hand that to the
// model, and only then draw. Code that reads the model or the object's id belongs after
// Model.Wczytaj() and UstawIdObiektu().
void TFZapisKPVat::PrepareForm(bool flaga)
{
    // Left over from an earlier run, these could send the entry to the buffer or report an old id.
    ZapisDoBufora = false;
    zapisany_ = 0;
    // The header's buttons are arranged again for this run's mode.
    BelkaUlozona = false;
    IdSamochodu = IdSamochoduZapisu;
    RodzajDokumentu = 8;
    for (TQXDateEdit* e : {EDataKsiegowania, EDataWystawienia, EDataOtrzymania, EDataNaliczeniaVAT, EData_Platnosci,
                           EDataUzyskaniaPrzychodu})
        e->Resetuj();
    FrKontrahent->Wyczysc(false);
    FrKlasyfikacje->UstawFirme(AktualnaFirma.Id);
    // Nothing is read here. The mark makes the tab load its data when it is opened.
    FrKlasyfikacje->DoPrzeladowania = true;
    // The history of this run's entry, read anew.
    FrHistoriaDokumentu1->Wyczysc();

    // True when the caller's dataset stands on a row. This row is the entry to edit or the one to
    // copy.
    const bool zWiersza = Rekord && Rekord->Active() && !Rekord->Eof();
    const TrybWczytania tryb = trybEdycji() == TrybEdycji ? TrybWczytania::Edycja
                               : zWiersza                 ? TrybWczytania::Kopia
                                                          : TrybWczytania::Nowy;
    // In edit mode a missing row means that the entry has gone since the list was loaded.
    if (tryb == TrybWczytania::Edycja && !zWiersza)
        throw EMessOut(QStringLiteral("Zapis został usunięty przez innego użytkownika."));
    std::optional<TKsiegowanieAutomatyczne> automatyczne;
    // The swap empties the member, so the data serves this run alone and cannot slip into the next
    // one, even if loading fails further on.
    std::swap(automatyczne, automatyczne_);
    // A stored entry takes only a caller's new amount (a re-booked payroll list).
    std::optional<Currency> nowaKwota;
    if (tryb == TrybWczytania::Edycja && automatyczne && automatyczne->TylkoKwota)
        nowaKwota = automatyczne->Kwota;
    // The automatic data as a whole is kept for a new entry and nothing else. With TylkoKwota set,
    // an edit has already taken the amount above, and a new entry or a copy drops the data
    // altogether.
    if (tryb != TrybWczytania::Nowy || (automatyczne && automatyczne->TylkoKwota))
        automatyczne.reset();
    // Built after the decision above, since it has to know whether automatic data is really in
    // use.
    const KontekstWczytania k = KontekstWczytaniaBiezacy(IdSamochodu, automatyczne.has_value());
    FirmaZapisu f;
    f.Id = AktualnaFirma.Id;
    f.PlatnikVAT = AktualnaFirma.PlatnikVAT;
    f.Rozliczanie = AktualnaFirma.Rozliczanie;
    f.OperacjeBezposrednie = AktualnyUzytkownik.OperacjeBezposrednie;
    f.Historia = OpcjeProgramu.Monitorowany(8);
    f.MiesiacRoboczy = OkresRoboczy.Data;
    // Without a firm the VAT status is not asked for at all.
    f.MetodaKasowa = AktualnaFirma.Id > 0 && qx::vat::PobierzStatusMP(k.DataRobocza).MalyPodatnik;

    // The old amounts are closed before they are replaced, because the list of rates still refers
    // to their lines.
    Model.Kwoty->Zamknij();
    Model.Kwoty = std::make_unique<KwotyZapisu>();
    StanZapisu stan;
    // Runs before the load, which receives the same state and can take the prepared values into
    // account.
    if (automatyczne)
        przygotujAutomatyczne(*automatyczne, k, stan);
    auto& c = Polecenie->Connection->Physical();
    // The row pointer is null for a new entry. The function at the end puts a warning to the user
    // and returns true when the answer is yes.
    WczytajZapis(c, tryb, zWiersza ? &Rekord->Result() : nullptr, 0, k, stan, *Model.Kwoty,
                 [](const OstrzezenieEdycji24d& o) {
                     return PokazKomunikat(o.Instrukcja + QStringLiteral("\n") + o.Tresc, o.Tytul,
                                           MB_YESNO | MB_ICONWARNING) == IDYES;
                 });
    Model.Wczytaj(stan, k, f);
    if (nowaKwota) {
        // Entered after the load, as the stored amounts would otherwise replace the new one. Both
        // boxes get it, since they hold the amount separately.
        Model.Kwoty->WpiszKwote(*nowaKwota);
        Model.Kwoty->WpiszKwote2(*nowaKwota);
    }
    // Payments belong to the stored entry, so a copy starts without those of its source.
    Model.Splaty = stan.Tryb == TrybWczytania::Edycja ? WczytajSplatyZapisu(c, stan.IdZapisu)
                                                      : SplatyZapisu{};
    poWczytaniuZdarzen(automatyczne, stan);
    // A copy gets 0 like a new entry, although its data come from a stored row. With the source's
    // id it would be treated as that row.
    UstawIdObiektu(stan.Tryb == TrybWczytania::Edycja ? stan.IdZapisu : 0);
    wczytajZnaczniki();
    przygotujPodsumowanie();
    // The links are written under the entry's id: a new entry has none yet.
    FrKlasyfikacje->setEnabled(PobierzIdObiektu() > 0);
    setWindowTitle(stan.Tytul);
    const WierszZapisu& w = stan.Wiersz;
    // A row with neither an id nor a name leaves the frame as it was cleared above. A name alone
    // is enough, for a counterparty that has no record.
    if (w.IdKontrahenta != 0 || !w.KontrahentNazwa.isEmpty())
        FrKontrahent->WczytajZZapisu(w.IdKontrahenta, Model.RodzajKontrahenta, w.KontrahentNip, w.KontrahentNazwa,
                                     w.KontrahentAdres);
    LabelName->setText(w.NrDokumentu);
    btnDoBufora->setVisible(stan.DoBuforaWidoczny);
    qxslDoBufora->setVisible(stan.DoBuforaWidoczny);
    imBuforowana->setVisible(stan.Buforowana);
    // Can only switch the button off: when it was already disabled, a permitted save does not
    // enable it.
    BOK->setEnabled(BOK->isEnabled() && stan.ZapiszDostepny);
    // The first page comes to the front before drawing, so the date that receives the focus at the
    // end is on a visible page.
    PageControl->setCurrentWidget(TabPodstawowe);
    Pokaz();
    zastosujDetal();
    EDataKsiegowania->setFocus();
    (void)flaga;
}

// Only stored here; PrepareForm uses it up, so it has to be called before the window is opened.
void TFZapisKPVat::UstawKsiegowanieAutomatyczne(const TKsiegowanieAutomatyczne& dane)
{
    automatyczne_ = dane;
}

// The flag lasts for one attempt. BOKClick reads it for the checks and for the save, and it is
// cleared afterwards so that a plain save after a refused one does not go to the buffer.
void TFZapisKPVat::btnDoBuforaClick()
{
    ZapisDoBufora = true;
    Zatwierdz();
    ZapisDoBufora = false;
}

void TFZapisKPVat::wybierzZakladke(const QString& tytul)
{
    vat_ui::WybierzZakladkeWgTytulu(PageControl, tytul);
}

// Checks and writes the entry while the form is still open. SprawdzIZapisz() gets four functions:
// one checks, one writes, one receives a refusal and one an exception. On success the method just
// returns with the id in zapisany_. A refusal ends in a thrown message, which leads the user to
// the tab and control concerned.
void TFZapisKPVat::BOKClick()
{
    if (!Polecenie || !Polecenie->Connection)
        throw EMessOut(NiedostepnaFunkcja);
    zbierzKontrahenta();
    std::optional<OdmowaZapisu> odmowa;
    PytaniaSprawdzen pytania;
    pytania.Pytaj = [](const QString& t) { return ZadajPytanie(t); };
    pytania.Decyzja = vat_ui::DecyzjaRozliczeniaWOknie;
    auto& c = Polecenie->Connection->Physical();
    const bool zapisano = SprawdzIZapisz(
        [this, &pytania, &c] {
            StanSprawdzen s = Model.Sprawdzenia();
            // The opener can switch the check for duplicates off with this parameter.
            s.NieSprawdzajDubli = PobierzParametr(QStringLiteral("NieSprawdzajDubli")).toBool();
            // The state from the model is completed with data from the database, so it has to be
            // filled before the checks run on it.
            WczytajDaneSprawdzen(c, Model.Wiersz(), Model.Opcje(ZapisDoBufora), s);
            return SprawdzPrzedZapisem(s, pytania);
        },
        [this, &c](const WynikSprawdzen& w) {
            // The answers given during the checks go into the model first, because the row and the
            // options built below are taken from it. Moved after them, the entry would be written
            // without these decisions.
            if (w.NieRozliczaj)
                Model.NieRozliczaj = true;
            if (w.KasujKorekte)
                Model.UstawKorekte(false);
            if (w.IdPierwotnego)
                Model.Korekty.UstawIdPierwotnego(*w.IdPierwotnego);
            przedZapisem(w);
            // Built anew and not reused from the checks, as the model may have changed in the
            // lines above.
            OpcjeZapisu o = Model.Opcje(ZapisDoBufora);
            o.DecyzjaRozliczenia = w.DecyzjaRozliczenia;
            o.Ostrzez = [](const QString& tekst, const QString& tytul) {
                PokazKomunikat(tekst, tytul, MB_ICONWARNING | MB_OK);
            };
            // Called with the registers to choose from; returns what the selection window gives
            // for the list of names and ids.
            o.WybierzRejestr = [this](const QList<RejestrVAT>& rejestry) {
                QList<std::pair<QString, int>> lista;
                for (const RejestrVAT& r : rejestry)
                    lista.append({r.Nazwa, r.Id});
                return vat_ui::WybierzRejestrWOknie(this, lista);
            };
            // The id is kept until ApplyChanges() passes it on.
            zapisany_ = ZapiszZapis(c, Model.Wiersz(), o).Id;
        },
        [&odmowa](const OdmowaZapisu& o) { odmowa = o; },
        [](std::exception_ptr e) { std::rethrow_exception(e); });
    if (zapisano)
        return;
    // The refusal names its control by object name. A name that matches nothing gives null, and
    // the message is then not tied to any control.
    QObject* kontrolka = odmowa && !odmowa->Kontrolka.isEmpty() ? findChild<QObject*>(odmowa->Kontrolka) : nullptr;
    if (odmowa && !odmowa->Zakladka.isEmpty())
        wybierzZakladke(odmowa->Zakladka);
    throw EMessOut(kontrolka, nullptr, odmowa ? odmowa->Tekst : QString(), {}, 0);
}

// Switches off the execution of the prepared command, since the row is already written, and
// reports the id of the saved entry as the object's id. It depends on BOKClick having run before
// in the same run.
void TFZapisKPVat::ApplyChanges(TCommand&)
{
    // The save ran in BOKClick, while the form could still stay open.
    WykonajPolecenie = false;
    UstawIdObiektu(zapisany_);
}

// The keys of the entry forms come first, then the tabs, then the base class. Setting key to 0
// marks it as used up, so nothing further reacts to it.
void TFZapisKPVat::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (vat_ui::KlawiszeFormularzaZapisu(key, shift, btnDoBufora, B90)) {
        key = 0;
        return;
    }
    // Alt without Ctrl switches tabs by their letter; nothing else acts.
    const Qt::KeyboardModifiers klawisze = QGuiApplication::keyboardModifiers() | shift;
    // Ctrl is excluded because Windows reports AltGr as Ctrl with Alt. Without this, typing Polish
    // letters such as ł or ą would jump between tabs.
    if ((klawisze & Qt::AltModifier) && !(klawisze & Qt::ControlModifier)) {
        // The letters are those marked in the tab titles when the window is built. They stay fixed
        // even when Pokaz() gives the columns tab another title. The first tab has no entry here.
        const std::array<std::pair<int, QWidget*>, 7> litery{{{Qt::Key_K, TabKolumny},
                                                              {Qt::Key_L, TabKlasyfikacje},
                                                              {Qt::Key_R, TabRejestrVAT},
                                                              {Qt::Key_A, TabPlatnosci},
                                                              {Qt::Key_V, TabVAT},
                                                              {Qt::Key_H, TabHistoria},
                                                              {Qt::Key_Y, TabPozycjeVAT}}};
        for (const auto& [litera, zakladka] : litery) {
            if (key != litera)
                continue;
            const int i = PageControl->indexOf(zakladka);
            // The letter of a hidden tab is used up without any effect.
            if (PageControl->isTabVisible(i))
                PageControl->setCurrentIndex(i);
            key = 0;
        }
        // Other keys pressed with Alt end here too and do not reach the base class.
        return;
    }
    TFFormatkaEdit::FormKeyDown(key, shift);
}

// Both object types open the same window, and PrepareForm sets the document kind to 8 for either
// of them. An owner that is not a widget turns into null, and the form then has no parent.
void registerEntryWindow(ObjectTypeRegistry& registry)
{
    for (int typ : {8, 103})
        registry.registerEditForm(typ, [](QObject* o) { return new TFZapisKPVat(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::book_ui
