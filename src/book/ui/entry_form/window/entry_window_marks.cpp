// SPDX-License-Identifier: GPL-3.0-or-later
// The entry window's margin group, "Usługi", the remarks' dictionary and
// acronyms, the art. 89a source, the linked advances and the settling
// documents. The rules are the model's (FormularzZapisu) and the services'
// (marks, advances); the window builds the controls, forwards the clicks and
// mirrors the state.
#include "book/entry_form/advances/advances.h"
#include "book/entry_form/marks/entry_marks.h"
#include "book_ui/entry_form/entry_window.h"
#include "core/common/formatter.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace qx::book_ui {

using namespace qx::book;

namespace {

// Returns the same pointer with its own type, so a control can be created, named and stored in its
// member in one expression. The name is read as Latin-1, so it should stay plain ASCII.
template <class W>
W* nazwanyZnacznik(W* w, const char* nazwa)
{
    w->setObjectName(QString::fromLatin1(nazwa));
    return w;
}

// Shared by the advances and the settling documents. The three columns must stay in step with the
// cells that wierszZnacznikow fills; the user can select one whole row but not edit it.
QTableWidget* tabelaZnacznikow(QWidget* rodzic, const char* nazwa)
{
    auto* t = nazwanyZnacznik(new QTableWidget(0, 3, rodzic), nazwa);
    t->setHorizontalHeaderLabels({QStringLiteral("Numer"), QStringLiteral("Data"), QStringLiteral("Kwota")});
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setColumnWidth(0, 135);
    t->setColumnWidth(1, 95);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// One row: number, date "yyyy-mm-dd", amount "#,##0.00"; the id on the first cell.
void wierszZnacznikow(QTableWidget* t, int r, int id, const QString& numer, const QDate& data, Currency kwota)
{
    // Row r must already exist, because QTableWidget ignores an item set beyond its row count; the
    // callers therefore size the table first. The table takes ownership of the items.
    auto* n = new QTableWidgetItem(numer);
    // The id is not displayed. btUsunZaliczkeClick reads it back from column 0 to know which
    // advance to unlink.
    n->setData(Qt::UserRole, id);
    t->setItem(r, 0, n);
    t->setItem(r, 1, new QTableWidgetItem(FormatujDate(data)));
    auto* k = new QTableWidgetItem(FormatujKwote(kwota));
    k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setItem(r, 2, k);
}

} // namespace

// Only creates and places the controls; polaczZnaczniki connects them and pokazZnaczniki fills
// them, so it has to run before both. TabRejestrVAT must already have a grid layout and
// TabPlatnosci a form layout, since both are used here without being created.
void TFZapisKPVat::zbudujZnaczniki()
{
    // "VAT marża", "Usługi" and art. 89a go under the register's groups.
    auto* g = qobject_cast<QGridLayout*>(TabRejestrVAT->layout());
    gbMarza = nazwanyZnacznik(new QGroupBox(QStringLiteral(" VAT marża "), TabRejestrVAT), "gbMarza");
    auto* m = new QGridLayout(gbMarza);
    cbMarza = nazwanyZnacznik(new QCheckBox(QStringLiteral("VAT marża"), gbMarza), "cbMarza");
    ESprzedazBrutto = nazwanyZnacznik(new TQXNumEdit(gbMarza), "ESprzedazBrutto");
    EZakupBrutto = nazwanyZnacznik(new TQXNumEdit(gbMarza), "EZakupBrutto");
    cbMarzaNetto = nazwanyZnacznik(new QRadioButton(QStringLiteral("Kwotę netto marży"), gbMarza), "cbMarzaNetto");
    cbMarzaZBrutto =
        nazwanyZnacznik(new QRadioButton(QStringLiteral("Sprzedaż brutto minus VAT marża"), gbMarza), "cbMarzaZBrutto");
    stMarza = nazwanyZnacznik(new QLabel(QStringLiteral("0.00"), gbMarza), "stMarza");
    m->addWidget(cbMarza, 0, 0);
    m->addWidget(new QLabel(QStringLiteral("Cena brutto: sprzedaży"), gbMarza), 0, 1);
    m->addWidget(ESprzedazBrutto, 0, 2);
    m->addWidget(new QLabel(QStringLiteral(", zakupu :"), gbMarza), 0, 3);
    m->addWidget(EZakupBrutto, 0, 4);
    m->addWidget(new QLabel(QStringLiteral("Marża"), gbMarza), 0, 5);
    m->addWidget(stMarza, 0, 6);
    m->addWidget(new QLabel(QStringLiteral("Księguj :"), gbMarza), 1, 1);
    m->addWidget(cbMarzaNetto, 1, 2);
    m->addWidget(cbMarzaZBrutto, 1, 3, 1, 3);
    // The three groups take grid rows 3, 4 and 5 over both columns, so rows 0 to 2 are left to the
    // register's own groups.
    g->addWidget(gbMarza, 3, 0, 1, 2);

    gbUslugi = nazwanyZnacznik(new QGroupBox(QString(), TabRejestrVAT), "gbUslugi");
    auto* u = new QGridLayout(gbUslugi);
    CBUslugi = nazwanyZnacznik(new QCheckBox(QStringLiteral("Usługi"), gbUslugi), "CBUslugi");
    lbNazwaUslugi = nazwanyZnacznik(
        new QLabel(QStringLiteral("Nazwa usługi świadczonej poza terytorium kraju"), gbUslugi), "lbNazwaUslugi");
    EOpisUslugi = nazwanyZnacznik(new QLineEdit(gbUslugi), "EOpisUslugi");
    EOpisUslugi->setMaxLength(100);
    btPrzepiszOpis =
        nazwanyZnacznik(new QPushButton(QStringLiteral("Przepisz opis zdarzenia gosp."), gbUslugi), "btPrzepiszOpis");
    u->addWidget(CBUslugi, 0, 0);
    u->addWidget(lbNazwaUslugi, 0, 1);
    u->addWidget(btPrzepiszOpis, 0, 2);
    u->addWidget(EOpisUslugi, 1, 0, 1, 3);
    g->addWidget(gbUslugi, 4, 0, 1, 2);

    gbArt89a = nazwanyZnacznik(new QGroupBox(QStringLiteral("Art 89a ustawy o VAT"), TabRejestrVAT), "gbArt89a");
    auto* a = new QGridLayout(gbArt89a);
    edNrZrodlowego = nazwanyZnacznik(new QLineEdit(gbArt89a), "edNrZrodlowego");
    // The number is never typed: it comes from the model's Art89a and changes through the two
    // buttons beside it.
    edNrZrodlowego->setReadOnly(true);
    btWybierzZrodlowy = nazwanyZnacznik(new QPushButton(QStringLiteral("Wybierz"), gbArt89a), "btWybierzZrodlowy");
    btUsunDokZrodlowy = nazwanyZnacznik(new QPushButton(QStringLiteral("Usuń"), gbArt89a), "btUsunDokZrodlowy");
    cbNieDotyczyArt89 = nazwanyZnacznik(
        new QCheckBox(QStringLiteral("Zapis nie podlega regulacjom art. 89a ustawy o VAT"), gbArt89a), "cbNieDotyczyArt89");
    a->addWidget(new QLabel(QStringLiteral("Dokument źródłowy"), gbArt89a), 0, 0);
    a->addWidget(edNrZrodlowego, 0, 1);
    a->addWidget(btWybierzZrodlowy, 0, 2);
    a->addWidget(btUsunDokZrodlowy, 0, 3);
    a->addWidget(cbNieDotyczyArt89, 1, 0, 1, 4);
    g->addWidget(gbArt89a, 5, 0, 1, 2);
    // Row 3 now holds a group and must not stretch. The empty row 6 takes the spare height
    // instead, which keeps the groups together at the top.
    g->setRowStretch(3, 0);
    g->setRowStretch(6, 1);

    // "Lista powiązanych zaliczek".
    auto* z = new QVBoxLayout(tsZaliczka);
    lvZaliczki = tabelaZnacznikow(tsZaliczka, "lvZaliczki");
    z->addWidget(lvZaliczki, 1);
    auto* zp = new QHBoxLayout;
    btDodajZaliczke = nazwanyZnacznik(new QPushButton(QStringLiteral("&Dodaj"), tsZaliczka), "btDodajZaliczke");
    btUsunZaliczke = nazwanyZnacznik(new QPushButton(QStringLiteral("Usuń"), tsZaliczka), "btUsunZaliczke");
    zp->addWidget(btDodajZaliczke);
    zp->addWidget(btUsunZaliczke);
    zp->addStretch(1);
    z->addLayout(zp);

    // "Pł&atności": the settling documents above the amount left.
    auto* p = qobject_cast<QFormLayout*>(TabPlatnosci->layout());
    BSet = tabelaZnacznikow(TabPlatnosci, "BSet");
    p->insertRow(0, BSet);
    lbDataWyksiegowania = nazwanyZnacznik(new QLabel(QStringLiteral("Termin wyksięgowania"), TabPlatnosci),
                                          "lbDataWyksiegowania");
    eDataWyksiegowania = nazwanyZnacznik(new QLineEdit(TabPlatnosci), "eDataWyksiegowania");
    // The date is worked out in pokazZnaczniki, so the user can read it but not enter it.
    eDataWyksiegowania->setReadOnly(true);
    p->addRow(lbDataWyksiegowania, eDataWyksiegowania);
}

// Listens to clicked and textEdited, which Qt does not emit for setChecked or setText. That lets
// pokazZnaczniki write the state into the controls without the change coming back as a user's
// edit; toggled or textChanged would break this. Each handler runs inside edycja.
void TFZapisKPVat::polaczZnaczniki()
{
    connect(cbMarza, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.cbMarzaClick(b); }); });
    for (TQXNumEdit* e : {ESprzedazBrutto, EZakupBrutto})
        connect(e, &QLineEdit::textEdited, this, [this] {
            // Both prices are sent whichever field was edited, because the model takes them as a
            // pair.
            edycja([this] { Model.WpiszCenyMarzy(ESprzedazBrutto->Kwota(), EZakupBrutto->Kwota()); });
        });
    // The numbers 1 and 2 are the values of Sposob that pokazZnaczniki compares with when it
    // checks the buttons.
    connect(cbMarzaNetto, &QRadioButton::clicked, this, [this] { edycja([this] { Model.WybierzSposobMarzy(1); }); });
    connect(cbMarzaZBrutto, &QRadioButton::clicked, this, [this] { edycja([this] { Model.WybierzSposobMarzy(2); }); });
    connect(CBUslugi, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.Uslugi.Kliknij(b); }); });
    connect(EOpisUslugi, &QLineEdit::textEdited, this,
            [this](const QString& t) { edycja([this, t] { Model.Uslugi.Opis = t; }); });
    connect(btPrzepiszOpis, &QPushButton::clicked, this,
            [this] { edycja([this] { Model.Uslugi.PrzepiszOpis(Model.Opis); }); });
    connect(btUwagi, &QPushButton::clicked, this, [this] { edycja([this] { btUwagiClick(); }); });
    // After the model took the typed text.
    connect(EUwagi, &QLineEdit::textEdited, this, [this] { edycja([this] { EUwagiChange(); }); });
    connect(cbNieDrukujUwagi, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { Model.NieDrukujUwag = b; }); });
    connect(btWybierzZrodlowy, &QPushButton::clicked, this, [this] { edycja([this] { btWybierzZrodlowyClick(); }); });
    // Id 0 stands for no source document, so setting it detaches the present one.
    connect(btUsunDokZrodlowy, &QPushButton::clicked, this, [this] {
        edycja([this] { Model.Art89a.UstawIdVAT150(Polecenie->Connection->Physical(), 0); });
    });
    connect(cbNieDotyczyArt89, &QCheckBox::clicked, this, [this](bool b) { edycja([this, b] { cbNieDotyczyArt89Click(b); }); });
    connect(btDodajZaliczke, &QPushButton::clicked, this, [this] { edycja([this] { btDodajZaliczkeClick(); }); });
    connect(btUsunZaliczke, &QPushButton::clicked, this, [this] { edycja([this] { btUsunZaliczkeClick(); }); });
}

// Copies the model's state to the controls and changes nothing in the model. The one thing not
// taken from the model is the number of rows in lvZaliczki, so the advances should be loaded
// before this runs.
void TFZapisKPVat::pokazZnaczniki()
{
    const FormularzZapisu& m = Model;
    const MarzaZapisu& z = m.Marza;
    gbMarza->setVisible(m.MarzaWidoczna);
    // A mark already set keeps the box enabled even where the entry's type does not offer the
    // margin, so the user can still clear it. With MarzaDostepna false and Marza true it is
    // enabled; once Marza is false it is greyed.
    cbMarza->setEnabled(m.PolaTypu.MarzaDostepna || z.Marza);
    cbMarza->setChecked(z.Marza);
    ustawKwoteZnacznika(ESprzedazBrutto, z.SprzedazBrutto);
    ustawKwoteZnacznika(EZakupBrutto, z.ZakupBrutto);
    ESprzedazBrutto->setEnabled(z.CenyDostepne);
    EZakupBrutto->setEnabled(z.CenyDostepne);
    cbMarzaNetto->setEnabled(z.NettoDostepne);
    cbMarzaZBrutto->setEnabled(z.ZBruttoDostepne && z.Marza);
    {
        // Radio buttons of one parent exclude each other: "nothing" needs
        // the exclusivity off for a moment.
        cbMarzaNetto->setAutoExclusive(false);
        cbMarzaZBrutto->setAutoExclusive(false);
        // Any Sposob other than 1 or 2 leaves both buttons unchecked, which exclusive buttons
        // would not allow once one of them was on.
        cbMarzaNetto->setChecked(z.Sposob == 1);
        cbMarzaZBrutto->setChecked(z.Sposob == 2);
        cbMarzaNetto->setAutoExclusive(true);
        cbMarzaZBrutto->setAutoExclusive(true);
    }
    stMarza->setText(TekstMarzy(m.KwotaMarzy));

    gbUslugi->setVisible(m.Uslugi.Widoczne);
    CBUslugi->setChecked(m.Uslugi.Zaznaczone);
    for (QWidget* w : std::initializer_list<QWidget*>{EOpisUslugi, btPrzepiszOpis, lbNazwaUslugi})
        w->setEnabled(m.Uslugi.OpisDostepny);
    // setText moves the cursor to the end, so an unchanged text is not written again; otherwise
    // typing in the middle of the field would be disturbed.
    if (EOpisUslugi->text() != m.Uslugi.Opis)
        EOpisUslugi->setText(m.Uslugi.Opis);
    cbNieDrukujUwagi->setChecked(m.NieDrukujUwag);

    if (edNrZrodlowego->text() != m.Art89a.NrZrodlowego)
        edNrZrodlowego->setText(m.Art89a.NrZrodlowego);
    cbNieDotyczyArt89->setChecked(m.Art89a.NieDotyczy);
    // Removing needs a row to act on, so the button follows the table and not a flag in the model.
    btUsunZaliczke->setEnabled(lvZaliczki->rowCount() > 0);

    // Gathers what the rule for the date depends on, from the model and from the window's own
    // ZapisDoBufora. The rule itself is in PokazTerminWyksiegowania.
    WarunkiTerminuWyksiegowania t;
    t.NieRozliczaj = m.NieRozliczaj;
    t.TerminDni = m.Daty.Termin;
    t.DoBufora = ZapisDoBufora;
    t.RodzajEwidencji = m.Ustawienia.Rodzaj;
    // A negative index gives an empty column text, and value() does the same for an index past the
    // end of the list.
    t.TekstKolumny = m.IndeksKolumny >= 0 ? m.Uklad.Kolumny.value(m.IndeksKolumny) : QString();
    t.DataZapisu = m.Daty.Ksiegowania;
    t.DataPlatnosci = m.Daty.Platnosci;
    t.Pozostalo = m.Pozostalo();
    // No value means that the date does not apply: the label and the field are then both hidden
    // and the text is emptied.
    const std::optional<QDate> termin = PokazTerminWyksiegowania(t);
    lbDataWyksiegowania->setVisible(termin.has_value());
    eDataWyksiegowania->setVisible(termin.has_value());
    eDataWyksiegowania->setText(termin ? FormatujDate(*termin) : QString());
}

void TFZapisKPVat::ustawKwoteZnacznika(TQXNumEdit* e, Currency c)
{
    UstawKwoteBezZmiany(e, c);
}

// Brings the marks and both tables in line with the loaded entry. It queries the database, so
// Polecenie must already have a connection.
void TFZapisKPVat::wczytajZnaczniki()
{
    auto& c = Polecenie->Connection->Physical();
    const int id = Model.Art89a.IdVAT150;
    const bool nieDotyczy = Model.Art89a.NieDotyczy;
    if (id != 0)
        Model.Art89a.UstawIdVAT150(c, id);
    Model.Art89a.NieDotyczy = id != 0 ? Model.Art89a.NieDotyczy : nieDotyczy;
    wczytajZaliczki();
    wczytajPlatnosci();
}

// Refills the table from the database. Only a saved entry marked as final (Koncowa) has a list;
// for others the table stays empty, which also disables the remove button at the next
// pokazZnaczniki.
void TFZapisKPVat::wczytajZaliczki()
{
    // Emptied before the checks, so that an early return leaves no rows of an earlier state.
    lvZaliczki->setRowCount(0);
    const int id = PobierzIdObiektu();
    if (id <= 0 || !Model.Zaliczki.Koncowa)
        return;
    const QList<ZaliczkaFaktury> lista = ListaZaliczek(Polecenie->Connection->Physical(), id);
    lvZaliczki->setRowCount(int(lista.size()));
    for (int r = 0; r < lista.size(); ++r)
        wierszZnacznikow(lvZaliczki, r, lista[r].Id, lista[r].Numer, lista[r].Data, lista[r].Kwota);
    // Makes the first row current, so the remove button has a row to work on without a click in
    // the table.
    if (!lista.isEmpty())
        lvZaliczki->selectRow(0);
}

// Unlike the advances, the settling documents are listed whether or not the entry is final. The
// rows carry the document's id, not the entry's.
void TFZapisKPVat::wczytajPlatnosci()
{
    BSet->setRowCount(0);
    const QList<DokumentSplaty> lista = DokumentySplatZapisu(Polecenie->Connection->Physical(), PobierzIdObiektu());
    BSet->setRowCount(int(lista.size()));
    for (int r = 0; r < lista.size(); ++r)
        wierszZnacznikow(BSet, r, lista[r].IdDokumentu, lista[r].Numer, lista[r].Data, lista[r].Kwota);
}

// Replaces the remarks with a dictionary text. A cancelled choice, or an id for which no text is
// found, keeps what was there.
void TFZapisKPVat::btUwagiClick()
{
    const int id = SelectFromBrowser(115, QStringLiteral("0"), Polecenie, false, 0, nullptr).toInt();
    if (id == 0)
        return;
    if (const std::optional<QString> tekst = TekstUwagi(Polecenie->Connection->Physical(), id))
        Model.Uwagi = UtnijTekst(*tekst, 100);
}

// Runs at each keystroke in the remarks and relies on Model.Uwagi already holding the typed text,
// so its connection must come after the one that stores it. The option Akronimy decides whether
// acronyms are expanded.
void TFZapisKPVat::EUwagiChange()
{
    const WynikAkronimu w =
        RozwinAkronimUwagi(Polecenie->Connection->Physical(), Model.Uwagi, OpcjeProgramu.Akronimy != 0);
    // An expansion can make the text longer than what was typed, so it is cut again: a result of
    // 130 characters is reduced to 100. The model is updated before the message appears.
    Model.Uwagi = UtnijTekst(w.Tekst, 100);
    if (!w.Komunikat.isEmpty())
        PokazKomunikat(w.Komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

// A source is chosen among one counterparty's entries, so the counterparty is collected from the
// frame first; the Model may not have the latest one yet.
void TFZapisKPVat::btWybierzZrodlowyClick()
{
    zbierzKontrahenta();
    if (Model.IdKontrahenta == 0) {
        PageControl->setCurrentWidget(TabPodstawowe);
        PokazKomunikat(KomunikatBrakuKontrahentaArt89a(), QStringLiteral("Błąd!"), MB_ICONERROR | MB_OK);
        // Opens the counterparty's choice for the user, but the method then ends: the source has
        // to be asked for again afterwards.
        FrKontrahent->BKontrahent->click();
        return;
    }
    WarunekWyboruZrodla w;
    w.Kierunek = Model.Kwoty->Kierunek;
    w.IdKontrahenta = Model.IdKontrahenta;
    w.IdZapisu = PobierzIdObiektu();
    // The browser takes its filter and context from this shared list, not from arguments, so every
    // parameter must be in place before SelectFromBrowser is called.
    TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"), FiltrWyboruZrodlowego(w));
    TListaParametrow::Dodaj(QStringLiteral("DataDokumentuKorygujacego"), Model.Daty.Ksiegowania);
    TListaParametrow::Dodaj(QStringLiteral("NIPKontrahenta"), Model.KontrahentNip);
    TListaParametrow::Dodaj(QStringLiteral("IDBiezacegoZapisu"), w.IdZapisu);
    const int id = SelectFromBrowser(8, QStringLiteral("0"), Polecenie, false, 0, nullptr).toInt();
    // Cancelling keeps the present source; only the remove button clears it.
    if (id != 0)
        Model.Art89a.UstawIdVAT150(Polecenie->Connection->Physical(), id);
}

// The model decides what the click changes and returns a text only when there is something to tell
// the user.
void TFZapisKPVat::cbNieDotyczyArt89Click(bool zaznaczony)
{
    const QString komunikat =
        Model.Art89a.KliknijNieDotyczy(Polecenie->Connection->Physical(), PobierzIdObiektu(), zaznaczony);
    if (!komunikat.isEmpty())
        PokazKomunikat(komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

// Links the chosen advances to the entry in the database at once, without waiting for the window
// to be saved. That is why the entry must already have an id; without one the exception ends the
// method before anything is changed.
void TFZapisKPVat::btDodajZaliczkeClick()
{
    const int id = PobierzIdObiektu();
    if (id <= 0)
        throw EMessOut(QStringLiteral("Zaliczki można dołączyć do zapisanego dokumentu końcowego."));
    zbierzKontrahenta();
    // The contractor's open advances up to the entry's date.
    const WarunekWyboruZapisu warunek = WarunekWyboruZaliczek(Model.KontekstWyboruPierwotnego());
    // The condition and the values of its parameters travel as two separate entries. They belong
    // together, so a change to one must be matched in the other.
    TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"), warunek.Sql);
    TListaParametrow::Dodaj(QStringLiteral("ParametryWyboruZapisu"), warunek.Parametry);
    QStringList zaznaczone;
    const QString wybrany = SelectFromBrowser(8, QStringLiteral("0"), Polecenie, false, 0, &zaznaczone);
    // Ticked rows take precedence over the single current one. With 12 and 15 ticked, ids is 12,
    // 15 whatever wybrany holds; with none ticked and wybrany "15" it is just 15; with none ticked
    // and "0" it stays empty and nothing is linked.
    QList<int> ids;
    for (const QString& z : zaznaczone)
        if (z.toInt() != 0)
            ids.append(z.toInt());
    if (ids.isEmpty() && wybrany.toInt() != 0)
        ids.append(wybrany.toInt());
    if (ids.isEmpty())
        return;
    auto& c = Polecenie->Connection->Physical();
    const WynikDolaczeniaZaliczek w = DolaczZaliczki(c, id, ids);
    // The sum is read back from the database rather than added up here, so it covers the advances
    // linked earlier as well.
    Model.Kwoty->SumaZaliczek = SumaZaliczek(c, id);
    // The remarks are replaced by the final invoice's description, so a text typed there before is
    // not kept.
    Model.Uwagi = UtnijTekst(OpisFakturyKoncowej(c, id), 100);
    wczytajZaliczki();
    if (!w.Komunikat.isEmpty())
        PokazKomunikat(w.Komunikat, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

void TFZapisKPVat::btUsunZaliczkeClick()
{
    // currentRow is -1 when no row is current, as in an empty table.
    const int r = lvZaliczki->currentRow();
    if (r < 0 || !lvZaliczki->item(r, 0))
        return;
    const int id = PobierzIdObiektu();
    auto& c = Polecenie->Connection->Physical();
    // A failing unlink says why and changes nothing.
    OdlaczZaliczke(c, id, lvZaliczki->item(r, 0)->data(Qt::UserRole).toInt());
    // The same refresh as after adding: the sum, the remarks and the table are all taken again
    // from the database, so none of them still counts the removed advance.
    Model.Kwoty->SumaZaliczek = SumaZaliczek(c, id);
    Model.Uwagi = UtnijTekst(OpisFakturyKoncowej(c, id), 100);
    wczytajZaliczki();
}

// The last changes before the entry is written, based on the results of the checks. The split is
// set only if the checks produced one; otherwise the model keeps its own.
void TFZapisKPVat::przedZapisem(const WynikSprawdzen& w)
{
    if (w.Podzial)
        Model.UstawPodzial4000EUR(*w.Podzial);
    // The advances are released from the entry as it was loaded, so the id comes from Wczytany and
    // not from PobierzIdObiektu.
    if (Model.ZwolnicZaliczki())
        ZwolnijZaliczki(Polecenie->Connection->Physical(), Model.Wczytany.IdZapisu);
}

} // namespace qx::book_ui
