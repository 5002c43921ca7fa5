// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/bank_accounts_ui.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/errors/exception.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/currencies_countries.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

namespace {

// Shows and edits bank accounts of several kinds of owner: a card for one account, a list to
// choose from, and a frame that another window can embed. The list and the frame put the owner's
// kind and id into the globals TypWlascicielaRachunku and IdWlascicielaRachunku just before they
// open the card, which reads the kind while it prepares and the id when its values are gathered.
// The kind's record supplies the table and column names, so the same classes serve different
// tables. The pointer below holds the card built last, so that the bank card can copy its number.
TFRachunek* otwarty = nullptr;

QToolButton* wybor(QWidget* rodzic)
{
    auto* b = new QToolButton(rodzic);
    b->setText(QStringLiteral("..."));
    b->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    return b;
}

// Turns an unknown kind into an exception, so callers can hold a reference and read the kind's
// column names without a null test.
const RodzajRachunku& rodzajLubBlad(int typ)
{
    const RodzajRachunku* r = ZnajdzRodzajRachunku(typ);
    if (!r)
        throw Exception(QStringLiteral("Nieznany rodzaj rachunku ") + QString::number(typ));
    return *r;
}

} // namespace

TFRachunek* TFRachunek::Otwarty()
{
    return otwarty;
}

// Builds the widgets for every kind of account; PrepareForm then hides those the current kind has
// no columns for. The typ given here is a fallback, used when the global owner kind is not a known
// one.
TFRachunek::TFRachunek(int typ, QWidget* owner) : TFFormatkaEdit(owner), typFormatki_(typ)
{
    otwarty = this;
    setObjectName(QStringLiteral("FRachunek"));
    setWindowTitle(QStringLiteral("Rachunek bankowy"));
    UstawEtykieteNaglowka(this, QStringLiteral("Numer rachunku"));
    IdZZapytania = true;
    auto* uklad = new QFormLayout(Klient);
    ELK = PoleTekstowe(Klient, 2);
    ELK->setFixedWidth(30);
    ERach1 = PoleTekstowe(Klient, 8);
    ERach1->setFixedWidth(80);
    ERach2 = PoleTekstowe(Klient, 88);
    auto* numer = new QHBoxLayout;
    numer->addWidget(ELK);
    numer->addWidget(ERach1);
    numer->addWidget(ERach2, 1);
    uklad->addRow(QStringLiteral("Numer rachunku"), numer);
    EBank = PoleTekstowe(Klient, 100);
    // The bank's name is for display. What gets saved is idBanku_, so typing here could not change
    // the bank; BBankClick and ERach1Exit set the two together.
    EBank->setReadOnly(true);
    EBank->setFocusPolicy(Qt::NoFocus);
    BBank = wybor(Klient);
    auto* bank = new QHBoxLayout;
    bank->addWidget(EBank, 1);
    bank->addWidget(BBank);
    uklad->addRow(QStringLiteral("Bank"), bank);
    EWaluta = PoleTekstowe(Klient, 3);
    // Unlike the bank, the currency is saved from this text. It is read-only so that its value
    // comes from the record, the default or the currencies list.
    EWaluta->setReadOnly(true);
    EWaluta->setFocusPolicy(Qt::NoFocus);
    EWaluta->setFixedWidth(50);
    BWaluta = wybor(Klient);
    auto* waluta = new QHBoxLayout;
    waluta->addWidget(EWaluta);
    waluta->addWidget(BWaluta);
    waluta->addStretch(1);
    uklad->addRow(QStringLiteral("Waluta"), waluta);
    EOpis = PoleTekstowe(Klient, 50);
    uklad->addRow(QStringLiteral("Opis"), EOpis);
    LDataOd = new QLabel(QStringLiteral("Od dnia"), Klient);
    dtDataOd = new QDateEdit(Klient);
    dtDataOd->setCalendarPopup(true);
    cbDataDo = new QCheckBox(QStringLiteral("Do dnia"), Klient);
    dtDataDo = new QDateEdit(Klient);
    dtDataDo->setCalendarPopup(true);
    auto* daty = new QHBoxLayout;
    daty->addWidget(dtDataOd);
    daty->addSpacing(12);
    daty->addWidget(cbDataDo);
    daty->addWidget(dtDataDo);
    daty->addStretch(1);
    uklad->addRow(LDataOd, daty);
    LWspolWlasciciel = new QLabel(QStringLiteral("Współwłaściciel"), Klient);
    EWspolWlasciciel = PoleTekstowe(Klient, 199);
    uklad->addRow(LWspolWlasciciel, EWspolWlasciciel);
    cbKontoZwrotu = new QCheckBox(QStringLiteral("Konto do zwrotu podatku"), Klient);
    uklad->addRow(QString(), cbKontoZwrotu);

    // Shows the number in the header as the two parts joined by a dash, without the ELK prefix. It
    // hangs on textChanged, which also fires on setText, so filling the card in PrepareForm
    // updates the header too.
    const auto naglowek = [this] {
        LName->setText(ERach1->text() + u'-' + ERach2->text());
        LName->adjustSize();
    };
    connect(ERach1, &QLineEdit::textChanged, this, naglowek);
    connect(ERach2, &QLineEdit::textChanged, this, naglowek);
    connect(BBank, &QToolButton::clicked, this, [this] { Wykonaj([this] { BBankClick(); }); });
    connect(BWaluta, &QToolButton::clicked, this, [this] { Wykonaj([this] { BWalutaClick(); }); });
    // The clicked signal is not emitted by setChecked. PrepareForm can therefore tick the box
    // without running cbDataDoClick, which would replace the stored end date with the start date.
    connect(cbDataDo, &QCheckBox::clicked, this, [this] { cbDataDoClick(); });
    ERach1->installEventFilter(this);
    ERach2->installEventFilter(this);
}

TFRachunek::~TFRachunek()
{
    // A card built later may have taken the pointer over. Clearing it without this test would lose
    // that newer card when the older one is destroyed.
    if (otwarty == this)
        otwarty = nullptr;
}

// The card's lookups run on the connection of its own command, so they see rows written there but
// not yet committed. A command with a connection must be set before PrepareForm or the exit of
// ERach1 runs, or this throws.
qx::db::Connection& TFRachunek::polaczenie()
{
    if (!Polecenie || !Polecenie->Connection)
        throw std::logic_error("the account card without its command");
    return Polecenie->Connection->Physical();
}

bool TFRachunek::eventFilter(QObject* o, QEvent* e)
{
    // Handles leaving the two number fields. The wyjscie_ flag stops re-entry: ERach1Exit may open
    // the banks list, and the focus changes this causes would otherwise start the exit work again.
    if (e->type() == QEvent::FocusOut && isVisible() && !wyjscie_) {
        // Leaving the field for another one of the card; a message box or
        // the window closing is no exit.
        const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
        if (powod == Qt::TabFocusReason || powod == Qt::BacktabFocusReason || powod == Qt::MouseFocusReason) {
            wyjscie_ = true;
            if (o == ERach1)
                Wykonaj([this] { ERach1Exit(); });
            else if (o == ERach2)
                ERach2Exit();
            wyjscie_ = false;
        }
    }
    // The event still goes on to the base class and the field, so that the field can finish its
    // own handling of the lost focus.
    return TFFormatkaEdit::eventFilter(o, e);
}

// Settles the account's kind first, because the SQL commands, the visible fields and the columns
// read below depend on it. Adding then fills in defaults, while editing copies the values from
// Rekord.
void TFRachunek::PrepareForm(bool)
{
    // The global kind set by the opening window wins if it is known; otherwise the constructor's
    // kind applies. If that one is unknown too, rodzajLubBlad throws before any field changes.
    typ_ = ZnajdzRodzajRachunku(TypWlascicielaRachunku) ? TypWlascicielaRachunku : typFormatki_;
    const RodzajRachunku& r = rodzajLubBlad(typ_);
    InsertCommand = WstawienieRachunku(r);
    UpdateCommand = ZmianaRachunku(r);
    // One column name stands for the whole group: a kind with dataOd must also have dataDo and
    // zwrot, since those names are used below without a test of their own.
    const bool daty = r.dataOd != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{LDataOd, dtDataOd, cbDataDo, dtDataDo, cbKontoZwrotu})
        w->setVisible(daty);
    cbKontoZwrotu->setText(typ_ == TypRachunkuFirmy
                               ? QStringLiteral("Konto do zwrotu podatku")
                               : QStringLiteral("Osobisty rachunek bankowy - konto do zwrotu nadpłaty podatku dochodowego"));
    LWspolWlasciciel->setVisible(r.wspolwlasciciel);
    EWspolWlasciciel->setVisible(r.wspolwlasciciel);

    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie nowego rachunku"));
        for (QLineEdit* e : {ELK, ERach1, ERach2, EBank, EOpis, EWspolWlasciciel})
            e->clear();
        idBanku_ = 0;
        if (daty) {
            dtDataOd->setDate(QDate::currentDate());
            cbDataDo->setChecked(false);
            dtDataDo->setDate(QDate::currentDate());
            // Must come after the loop above, which has just made the end date visible along with
            // the other date fields. A new account starts open-ended, with the box off and the
            // field hidden.
            dtDataDo->setVisible(false);
        }
        EWaluta->setText(DomyslnaWalutaRachunku(polaczenie()));
    } else {
        setWindowTitle(QStringLiteral("Edycja rachunku"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID_RACHUNKU")).AsInteger());
        idBanku_ = Rekord->FieldByName(QStringLiteral("id_banku")).AsInteger();
        ELK->setText(Rekord->FieldByName(QStringLiteral("lk")).AsString().trimmed());
        if (daty) {
            dtDataOd->setDate(Rekord->FieldByName(QString::fromLatin1(r.dataOd)).AsDate());
            // An invalid date here means the account has no end date: the box stays off and the
            // field hidden. The hidden field still gets the start date, because QDateEdit cannot
            // hold an invalid one.
            const QDate doDnia = Rekord->FieldByName(QString::fromLatin1(r.dataDo)).AsDate();
            cbDataDo->setChecked(doDnia.isValid());
            dtDataDo->setVisible(doDnia.isValid());
            dtDataDo->setDate(doDnia.isValid() ? doDnia : dtDataOd->date());
            cbKontoZwrotu->setChecked(Rekord->FieldByName(QString::fromLatin1(r.zwrot)).AsInteger() == 1);
        }
        if (r.wspolwlasciciel)
            EWspolWlasciciel->setText(Rekord->FieldByName(QStringLiteral("RV_WSPOLWLASCICIEL")).AsString());
        // The stored number is split into the bank's part and the rest, one for each field, while
        // the lk prefix has a column of its own and is loaded separately.
        const NumerRachunku n = RozbijNumerRachunku(Rekord->FieldByName(QStringLiteral("numer_rachunku")).AsString());
        ERach1->setText(n.czescBanku);
        ERach2->setText(n.reszta);
        // The bank is found by the id in the record, not by the number's first part. If there is
        // no such bank, the name stays empty.
        const auto b = BankPoId(polaczenie(), idBanku_);
        EBank->setText(b ? b->nazwa : QString());
        EWaluta->setText(Rekord->FieldByName(QStringLiteral("sym_waluty")).AsString().trimmed());
        EOpis->setText(Rekord->FieldByName(QStringLiteral("nazwa")).AsString().trimmed());
    }
    ELK->setFocus();
}

// Ticking the box starts the end date at the start date, replacing whatever date the hidden field
// held. Unticking just hides the field; its date stays, and zDataDo tells the service whether the
// box is on.
void TFRachunek::cbDataDoClick()
{
    dtDataDo->setVisible(cbDataDo->isChecked());
    if (cbDataDo->isChecked())
        dtDataDo->setDate(dtDataOd->date());
}

// Cleans the bank's part of the number and looks the bank up by it. A hit sets id and name
// together; with no match the banks list opens, and a choice there also rewrites ERach1 with the
// chosen bank's number.
void TFRachunek::ERach1Exit()
{
    ERach1->setText(TylkoCyfry(ERach1->text()));
    if (const auto b = BankPoNumerze(polaczenie(), ERach1->text())) {
        idBanku_ = b->id;
        EBank->setText(b->nazwa);
    } else {
        BBankClick();
    }
}

// Offers the rest of the number as the description of a new account. In edit mode an empty
// description is left alone, since the user may have emptied it on purpose.
void TFRachunek::ERach2Exit()
{
    if (Tryb == TrybDodawania && EOpis->text().isEmpty())
        EOpis->setText(ERach2->text());
}

void TFRachunek::BBankClick()
{
    // The banks list adds in a transaction of its own: a new bank is a
    // placeholder row until its card is saved.
    const int id = SelectFromBrowser(TypBanku, QString::number(idBanku_), nullptr, true, 0, nullptr).toInt();
    // Text that is not a number becomes 0 in toInt, so this covers it as well as a list closed
    // without a choice. The bank and the number then stay as they were.
    if (id < 1)
        return;
    idBanku_ = id;
    const auto b = BankPoId(polaczenie(), id);
    EBank->setText(b ? b->nazwa : QString());
    ERach1->setText(b ? b->numer : QString());
}

void TFRachunek::BWalutaClick()
{
    // The list starts on the current symbol and returns a symbol, not a number. The text "0"
    // stands for no choice and must not reach the field.
    const QString wynik = SelectFromBrowser(TypWaluty, EWaluta->text(), nullptr, false, 0, nullptr);
    if (wynik != QLatin1String("0"))
        EWaluta->setText(wynik);
}

namespace {

// Gathers the card's values for both the check and the save. Hidden fields are copied too, so the
// receiver has to go by the kind in typ. The owner's id comes from the global, which must
// therefore still hold the right owner when the card is saved.
DaneRachunku daneKarty(const TFRachunek& k)
{
    DaneRachunku d;
    d.typ = k.TypRachunku();
    d.idWlasciciela = IdWlascicielaRachunku;
    d.idBanku = k.IdBanku();
    d.lk = k.ELK->text();
    d.czescBanku = k.ERach1->text();
    d.reszta = k.ERach2->text();
    d.waluta = k.EWaluta->text();
    d.opis = k.EOpis->text();
    d.od = k.dtDataOd->date();
    d.zDataDo = k.cbDataDo->isChecked();
    d.doDnia = k.dtDataDo->date();
    d.wspolwlasciciel = k.EWspolWlasciciel->text();
    d.zwrot = k.cbKontoZwrotu->isChecked();
    return d;
}

} // namespace

// Checks the values and refuses by throwing, with the widget that needs correcting attached to the
// message.
void TFRachunek::BOKClick()
{
    DaneRachunku d = daneKarty(*this);
    if (const auto blad = SprawdzRachunek(d)) {
        QObject* gdzie = nullptr;
        switch (blad->pole) {
        case BladRachunku::DoDnia: gdzie = cbDataDo; break;
        case BladRachunku::CzescBanku: gdzie = ERach1; break;
        case BladRachunku::Reszta: gdzie = ERach2; break;
        // EWaluta takes no focus, so the message points to the button that opens the currencies
        // list.
        case BladRachunku::Waluta: gdzie = BWaluta; break;
        }
        throw EMessOut(gdzie, nullptr, blad->komunikat, QString(), 0);
    }
    // ApplyChanges reads the widgets again instead of using this copy. The description as it
    // stands after the check must go back into its field, or a value changed there would not be
    // saved.
    EOpis->setText(d.opis);
}

void TFRachunek::ApplyChanges(TCommand& p)
{
    // The parameters have to fit the command texts that PrepareForm built, so the kind comes from
    // the same typ_.
    const DaneRachunku d = daneKarty(*this);
    UstawParametryRachunku(p, rodzajLubBlad(typ_), d, Tryb == TrybEdycji, PobierzIdObiektu());
}

// Works out which owner's accounts to show before the grid gets its query. The kind found there,
// not the typ passed in, decides the title and what the add and edit buttons open.
TFRachunekB::TFRachunekB(int typ, QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FRachunekB"));
    setWindowTitle(QStringLiteral("Wybierz rachunek"));
    UstawTypObiektu(typ);
    IdZaznaczonego = KontekstOkna;
    ListaRachunkow lista;
    try {
        // Opened without an owner (from a menu): the kind's accounts of none.
        const RodzajRachunku* rodzaj = ZnajdzRodzajRachunku(typ);
        // Builds the parameter from the kind's letter and a zero owner: a kind whose letter is X
        // gives X0. An unknown kind leaves it empty.
        const QString parametr = ParametrListy.isEmpty() && rodzaj
                                     ? QString(QLatin1Char(rodzaj->litera)) + u'0'
                                     : ParametrListy;
        // The month is passed on as its first day. A current month held as 17 March becomes 1
        // March, and without a valid one the first day of today's month is used.
        const QDate miesiac = AktualnyMiesiac.isValid() ? AktualnyMiesiac
                                                        : QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        lista = ZbudujListeRachunkow(parametr, IdZaznaczonego, PobierzParametr(QStringLiteral("DataDokumentu")),
                                     QDate(miesiac.year(), miesiac.month(), 1));
    } catch (const Exception& e) {
        PokazKomunikat(e.message(), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        BrowseDataSet.SqlSource = QStringLiteral("select ID_RACHUNKU, NUMER_RACHUNKU, NAZWA as OPIS from RACHUNEK_FIRMY");
        // After a failure the window still opens, with a valid query whose condition is never
        // true, so the list is empty. The return leaves the base class's button handlers in place.
        BrowseDataSet.SqlMainFilter = QStringLiteral("1 = 0");
        BrowseDataSet.SqlOrder = QStringLiteral("NUMER_RACHUNKU");
        return;
    }
    UstawTypObiektu(lista.rodzaj->typ);
    IdWlasciciela = lista.idWlasciciela;
    LBig->setText(QString::fromUtf8(lista.rodzaj->tytul));
    BrowseDataSet.SqlSource = lista.zrodlo;
    BrowseDataSet.SqlMainJoin = lista.zlaczenie;
    BrowseDataSet.SqlMainFilter = lista.filtr;
    BrowseDataSet.SqlOrder = lista.kolejnosc;
    BrowseDataSet.SqlMainID = lista.kluczGlowny;
    BrowseDataSet.Parameters = lista.parametry;
    std::vector<KolumnaListy> kolumny;
    if (lista.wieleFirm) {
        kolumny.push_back({QStringLiteral("NAZWA_PELNA"), QStringLiteral("Firma"), 150});
        UkryjEdycje(*this);
    }
    kolumny.push_back({QStringLiteral("NUMER_RACHUNKU"), QStringLiteral("Numer rachunku"), 150});
    kolumny.push_back({QStringLiteral("BANK"), QStringLiteral("Bank"), 150});
    kolumny.push_back({QStringLiteral("OPIS"), QStringLiteral("Opis"), 150});
    UstawKolumnyListy(DBGrid, kolumny);
    // Marks the account that was already selected when the list opened, in the number column
    // alone. An id of 0 or less means there was none.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter* p, const QRect& r, QString&) {
        BrowseModel* m = DBGrid->Model();
        if (!m || i.column() != m->ColumnIndex(QStringLiteral("NUMER_RACHUNKU")))
            return;
        const auto id = m->IdAt(i.row());
        if (p && id && IdZaznaczonego > 0 && *id == IdZaznaczonego)
            p->fillRect(r, QColor(255, 226, 140));
    };
    // The card reads the owner of the account it adds or edits.
    const auto kontekst = [this] {
        TypWlascicielaRachunku = TypObiektu;
        IdWlascicielaRachunku = IdWlasciciela;
    };
    // The base class's connections go first. Otherwise a click would run its handler before the
    // owner is set, and then open the card a second time through the new one.
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    connect(BInsert, &QAbstractButton::clicked, this, [this, kontekst] {
        // The globals are set at the click, not when the list is built, because another window may
        // have changed them in between.
        kontekst();
        BInsertClick();
    });
    connect(BUpdate, &QAbstractButton::clicked, this, [this, kontekst] {
        kontekst();
        BUpdateClick();
    });
}

TFrKonta::TFrKonta(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FrKonta"));
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    DBGrid = new TQXDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGridKonta"));
    DBGrid->SetDataSet(&BrowseDataSet);
    DBGrid->verticalHeader()->hide();
    uklad->addWidget(DBGrid, 1);
    siatka_ = std::make_unique<SiatkaListy>(DBGrid);
    auto* dol = new QWidget(this);
    auto* przyciski = new QHBoxLayout(dol);
    TQXShortcutLabel* l = nullptr;
    BInsert = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Dodaj"), QStringLiteral("Ins"), Qt::Key_Insert, l);
    BUpdate = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Popraw"), QStringLiteral("F2"), Qt::Key_F2, l);
    BDel = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("&Usuń"), QStringLiteral("Del"), Qt::Key_Delete, l);
    BDomyslne = DodajPrzyciskZeSkrotem(dol, przyciski, QStringLiteral("Ustaw jako domyślne"), QStringLiteral("Ctrl+D"),
                                       0, QXShortcutDomyslne);
    przyciski->addStretch(1);
    uklad->addWidget(dol);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BInsertClick(); }); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BUpdateClick(); }); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BDelClick(); }); });
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click reaches the grid even when the button is disabled, so the button's state
        // is tested here.
        if (BUpdate->isEnabled())
            Wykonaj([this] { BUpdateClick(); });
    });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        BUpdate->setEnabled(true);
        BDel->setEnabled(true);
    });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] {
        BUpdate->setEnabled(false);
        BDel->setEnabled(false);
    });
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter* p, const QRect& r, QString&) {
        if (p && KomorkaOznaczona(i.row(), i.column()))
            p->fillRect(r, QColor(255, 226, 140));
    };
}

// Destroying siatka_ needs the complete SiatkaListy type, which is known in this file.
TFrKonta::~TFrKonta() = default;

// Points the frame at one owner's accounts and loads them. The kind is looked up first, so an
// unknown one throws before the frame's state changes. Table and column names come from the kind's
// record, while the owner's id is bound as a parameter.
void TFrKonta::Ustaw(int typRachunkow, int idWlasciciela, TCommand* polecenie)
{
    const RodzajRachunku& r = rodzajLubBlad(typRachunkow);
    TypRachunkow = typRachunkow;
    IdWlasciciela = idWlasciciela;
    Polecenie = polecenie;
    const QString t = QString::fromLatin1(r.tabela);
    QString kolumny = QStringLiteral("select r.ID_RACHUNKU, banki.NAZWA as BANK, r.NUMER_RACHUNKU, r.NAZWA as OPIS");
    std::vector<KolumnaListy> widoczne{{QStringLiteral("BANK"), QStringLiteral("Bank"), 150},
                                       {QStringLiteral("NUMER_RACHUNKU"), QStringLiteral("Numer rachunku"), 150},
                                       {QStringLiteral("OPIS"), QStringLiteral("Opis"), 150}};
    if (r.dataOd) {
        kolumny += QStringLiteral(", r.") + QString::fromLatin1(r.dataOd) + QStringLiteral(" as OD, r.")
                   + QString::fromLatin1(r.dataDo) + QStringLiteral(" as DO, case when r.")
                   + QString::fromLatin1(r.zwrot) + QStringLiteral(" = 1 then 'Tak' else '' end as ZWROT");
        const bool firma = typRachunkow == TypRachunkuFirmy;
        // For an employee's accounts the dates are selected but get no column of their own.
        if (typRachunkow != TypRachunkuPracownika) {
            widoczne.push_back({QStringLiteral("OD"), firma ? QStringLiteral("Od") : QStringLiteral("Od dnia"), 0});
            widoczne.push_back({QStringLiteral("DO"), firma ? QStringLiteral("Do") : QStringLiteral("Do dnia"), 0});
        }
        widoczne.push_back({QStringLiteral("ZWROT"), firma ? QStringLiteral("Zwrot podatku") : QStringLiteral("ROR"),
                            firma ? 0 : 40});
    }
    BrowseDataSet.SqlSource = kolumny + QStringLiteral(" from ") + t + QStringLiteral(" r");
    BrowseDataSet.SqlMainJoin = QStringLiteral("left join banki on banki.id_banku = r.id_banku");
    BrowseDataSet.SqlMainFilter = QStringLiteral("r.") + QString::fromLatin1(r.kluczWlasciciela)
                                  + QStringLiteral(" = :wlasciciel");
    BrowseDataSet.Parameters = {{QStringLiteral("wlasciciel"), idWlasciciela}};
    BrowseDataSet.SqlOrder = QStringLiteral("NUMER_RACHUNKU");
    BrowseDataSet.SqlMainID = QStringLiteral("ID_RACHUNKU");
    // The host's uncommitted accounts are read where they were written.
    BrowseDataSet.Connection = polecenie ? polecenie->Connection : nullptr;
    UstawKolumnyListy(DBGrid, widoczne);
    DBGrid->Init();
}

// Tells which cells of the default account's row are coloured. With default 7, the row with id 7
// gives true for BANK, and for ZWROT unless the kind is the company's; other columns give false. A
// default of 0 means none is set.
bool TFrKonta::KomorkaOznaczona(int wiersz, int kolumna) const
{
    BrowseModel* m = DBGrid->Model();
    if (!m || IdDomyslnegoRachunku == 0)
        return false;
    if (kolumna != m->ColumnIndex(QStringLiteral("BANK"))
        && !(kolumna == m->ColumnIndex(QStringLiteral("ZWROT")) && TypRachunkow != TypRachunkuFirmy))
        return false;
    const auto id = m->IdAt(wiersz);
    return id && *id == IdDomyslnegoRachunku;
}

void TFrKonta::BInsertClick()
{
    if (!DataM)
        return;
    // The card opened by AddRecord takes its kind and owner from these globals, so they have to be
    // set before the call.
    TypWlascicielaRachunku = TypRachunkow;
    IdWlascicielaRachunku = IdWlasciciela;
    AddRecord(*DataM, TypRachunkow, siatka_.get(), Polecenie, true, false);
    DBGrid->setFocus();
}

void TFrKonta::BUpdateClick()
{
    if (!DataM)
        return;
    TypWlascicielaRachunku = TypRachunkow;
    IdWlascicielaRachunku = IdWlasciciela;
    EditRecord(*DataM, TypRachunkow, siatka_.get(), Polecenie, true, QString(), false);
    DBGrid->setFocus();
}

// Deletes the marked accounts or, when none is marked, the current one. The grid is synchronised
// first so that the current row is up to date.
void TFrKonta::BDelClick()
{
    if (!DataM)
        return;
    DBGrid->SynchronizeDataSet();
    QList<qint64> id = siatka_->Zaznaczone();
    if (id.isEmpty()) {
        const auto biezacy = siatka_->BiezacyId();
        if (!biezacy)
            return;
        id << *biezacy;
    }
    // The delete and the owners' clean-ups on one connection, as one
    // transaction (inside the host's when the frame has its command).
    std::unique_ptr<TCommand> wlasne;
    TCommand* k = Polecenie;
    if (!k) {
        wlasne = DataM->CreateCommand(1);
        k = wlasne.get();
    }
    // The callback returns the ids only if DeleteRecord succeeded. An empty list means nothing was
    // deleted, and then the default account and the grid stay untouched.
    const QList<qint64> usuniete = UsunRachunki(k->Connection->Physical(), TypRachunkow, [&] {
        return DeleteRecord(*DataM, TypRachunkow, siatka_.get(), k) ? id : QList<qint64>{};
    });
    // Keeps the default from naming an account that no longer exists.
    if (usuniete.contains(IdDomyslnegoRachunku))
        IdDomyslnegoRachunku = 0;
    // Read again once committed: a private connection's delete was not
    // visible to the grid before.
    if (!usuniete.isEmpty())
        DBGrid->RefreshIt();
    DBGrid->setFocus();
}

// Changes the default in memory only, and nothing is written here. No data changes, so a repaint
// is enough to move the highlight. An empty grid leaves the old default in place.
void TFrKonta::BDomyslneClick()
{
    DBGrid->SynchronizeDataSet();
    if (const auto id = DBGrid->CurrentId())
        IdDomyslnegoRachunku = int(*id);
    DBGrid->viewport()->update();
}

} // namespace qx::dictionaries_ui
