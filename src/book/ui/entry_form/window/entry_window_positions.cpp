// SPDX-License-Identifier: GPL-3.0-or-later
// "Poz&ycje VAT" and "Zaawansowane" of the book-entry window: the positions'
// grid read on the form's command, "&Dodaj", "&Popraw" and "&Usun" through
// the register form, the locks the positions put on the entry, "Kwota do
// rozrachunków" and the car-cost split. The rules are the services' and the
// model's; this file only shows them and forwards the clicks.
#include "book_ui/entry_form/entry_window.h"
#include "book/entry_form/positions/advanced_postings.h"
#include "book_ui/entry_form/car_costs.h"
#include "core/messages/hooks.h"
#include "framework/forms/date_edit.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/browser/record_list.h"
#include "vat_ui/rate_summary_frame.h"
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::book_ui {

using namespace qx::book;

// Reads the entry's VAT positions into a grid, runs add, edit, delete and the car-cost split on
// them, and shows the resulting sums and locks. A click passes through edycja to operacjaPozycji
// or BZaawansowaneClick; these call the services, hand the new sums to Model and reread the grid
// with PrzygotujPozycjeVAT, which also puts the locks on Model. pokazPozycje works the other way,
// copying Model's state to the controls. zbudujPozycje has to run before the rest, since it
// creates the grid, the list adapter and the controls they use.
TUslugiZaawansowanych UslugiZaawansowanych;

namespace {

// Sets a box's amount unless it already reads so (a typing user keeps the
// cursor).
void pokazKwote(TQXNumEdit* e, Currency c)
{
    // The text is tested as well, so an empty box is filled even when its amount already compares
    // equal to c, as with zero.
    if (e->Kwota() != c || e->text().isEmpty())
        e->UstawKwote(c);
}

// The new box belongs to rodzic. The sums calculated from the positions are created read-only;
// EWartoscDokumentu passes false because the user may type an amount there.
TQXNumEdit* kwotaPozycji(QWidget* rodzic, const char* nazwa, bool tylkoOdczyt)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(tylkoOdczyt);
    return e;
}

// The item has no owner until setItem hands it to the table. Leaving Qt::ItemIsEditable out of the
// flags keeps the cell read-only whatever the table's edit triggers are.
QTableWidgetItem* komorka(const QString& tekst, bool kwota)
{
    auto* i = new QTableWidgetItem(tekst);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (kwota)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// The box layout holding w, searched through l's nested layouts.
QBoxLayout* ukladZ(QLayout* l, QWidget* w)
{
    // Null is a normal argument here: QLayoutItem::layout() returns it for widgets and spacers,
    // and the recursion ends on it.
    if (!l)
        return nullptr;
    // indexOf sees direct members alone, so deeper levels are left to the loop below. A widget
    // held directly by a grid or form layout is not found, and the result is then null.
    if (auto* b = qobject_cast<QBoxLayout*>(l); b && b->indexOf(w) >= 0)
        return b;
    for (int i = 0; i < l->count(); ++i)
        if (QBoxLayout* b = ukladZ(l->itemAt(i)->layout(), w))
            return b;
    return nullptr;
}

// Item data of the grid's first cell and of its "Typ VAT" cell.
constexpr int RolaId = Qt::UserRole;
// Keeps the numeric type code beside the displayed name; operacjaPozycji reads it back as the
// previous type for the register form.
constexpr int RolaTypu = Qt::UserRole + 1;

} // namespace

// The grid as the record operations see a list: its current row's id.
class TFZapisKPVat::ListaPozycji : public ListaRekordow {
public:
    // Holds a plain reference to the form, which keeps this object in listaPozycji_, so the
    // adapter must not be used after the form is gone.
    explicit ListaPozycji(TFZapisKPVat& f) : f_(f) {}
    int Tag() const override { return 1; }
    // No current row (currentRow() is -1, as in an empty grid) gives nullopt, on which
    // operacjaPozycji drops an edit or a delete. Otherwise the id comes from the first cell's
    // RolaId, so a filled row must have that cell.
    std::optional<qint64> BiezacyId() override
    {
        const int w = f_.dbgPozycjeVAT->currentRow();
        if (w < 0 || w >= f_.dbgPozycjeVAT->rowCount())
            return std::nullopt;
        return f_.dbgPozycjeVAT->item(w, 0)->data(RolaId).toLongLong();
    }
    // The grid allows a single selected row, so there is no marked set to report and operations go
    // by the current row.
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    // The id is ignored: the reread restores the former row number, not a given record, so after
    // an insertion the cursor may stand on another position.
    void OdswiezNaId(qint64) override { f_.PrzygotujPozycjeVAT(); }
    void Odswiez() override { f_.PrzygotujPozycjeVAT(); }
    void WierszNizej() override { przesun(1); }
    void WierszWyzej() override { przesun(-1); }
    void UstawFokus() override { f_.dbgPozycjeVAT->setFocus(); }

private:
    // Moves the current row by o and stops at the ends: in a grid of 3 rows, row 2 moved by 1
    // gives qBound(0, 3, 2) = 2. An empty grid is skipped because its upper bound would be -1,
    // below the lower one.
    void przesun(int o)
    {
        QTableWidget* g = f_.dbgPozycjeVAT;
        if (g->rowCount() > 0)
            g->setCurrentCell(qBound(0, g->currentRow() + o, g->rowCount() - 1), 0);
    }
    TFZapisKPVat& f_;
};

// Expects the controls of the other tabs to exist already: the helpers called at the end place
// things beside CTypVAT, BZaawansowane, BZdarzenie and GroupBox1.
void TFZapisKPVat::zbudujPozycje()
{
    auto* g = new QVBoxLayout(TabPozycjeVAT);
    auto* przyciski = new QHBoxLayout;
    const auto przycisk = [this](const QString& tytul, const char* nazwa) {
        auto* b = new QPushButton(tytul, TabPozycjeVAT);
        b->setObjectName(QString::fromLatin1(nazwa));
        return b;
    };
    btDodajVAT = przycisk(QStringLiteral("&Dodaj"), "btDodajVAT");
    btPoprawVAT = przycisk(QStringLiteral("&Popraw"), "btPoprawVAT");
    btUsunVAT = przycisk(QStringLiteral("&Usuń"), "btUsunVAT");
    // Set after the titles on purpose of order: the ampersand in a title gives the button an Alt
    // mnemonic as its shortcut, and these keys replace it. Changing a button's text later would
    // put the mnemonic back.
    btDodajVAT->setShortcut(Qt::Key_Insert);
    btPoprawVAT->setShortcut(Qt::Key_F2);
    btUsunVAT->setShortcut(Qt::Key_Delete);
    for (QPushButton* b : {btDodajVAT, btPoprawVAT, btUsunVAT})
        przyciski->addWidget(b);
    przyciski->addStretch(1);
    g->addLayout(przyciski);

    // The titles set the number of columns, while PrzygotujPozycjeVAT fills nine cells by index.
    // The two must keep the same count and order.
    dbgPozycjeVAT = new QTableWidget(0, int(TytulyKolumnPozycjiVAT().size()), TabPozycjeVAT);
    dbgPozycjeVAT->setObjectName(QStringLiteral("dbgPozycjeVAT"));
    dbgPozycjeVAT->setHorizontalHeaderLabels(TytulyKolumnPozycjiVAT());
    dbgPozycjeVAT->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgPozycjeVAT->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgPozycjeVAT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPozycjeVAT->verticalHeader()->hide();
    g->addWidget(dbgPozycjeVAT, 1);

    auto* kwoty = new QFormLayout;
    EKwotaZalezne = kwotaPozycji(TabPozycjeVAT, "EKwotaZalezne", true);
    EKwotaRozrachunkow = kwotaPozycji(TabPozycjeVAT, "EKwotaRozrachunkow", true);
    kwoty->addRow(QStringLiteral("Kwota do podatku dochodowego"), EKwotaZalezne);
    kwoty->addRow(QStringLiteral("Kwota do rozrachunków"), EKwotaRozrachunkow);
    g->addLayout(kwoty);
    FrPodsumowanieWStawkach = new qx::vat_ui::TFrPodsumowaniaWStawkach(TabPozycjeVAT);
    FrPodsumowanieWStawkach->setObjectName(QStringLiteral("FrPodsumowanieWStawkach"));
    g->addWidget(FrPodsumowanieWStawkach, 1);

    // The adapter comes after the grid it reads, and polaczPozycje comes last because it connects
    // the radio buttons and the amount box that zbudujKwoteRozrachunku creates.
    listaPozycji_ = std::make_shared<ListaPozycji>(*this);
    zbudujKwoteRozrachunku();
    zbudujInfo();
    polaczPozycje();
}

void TFZapisKPVat::zbudujInfo()
{
    // Makes a button that explains one lock. The explicit hide keeps it out of sight even when its
    // parent is shown, until pokazPozycje finds the lock in force. The text is fetched at the
    // click, and value() yields an empty string where the list has no such entry.
    const auto info = [this](QWidget* rodzic, const char* nazwa, InfoPozycji i, const QString& podpowiedz = {}) {
        auto* b = new QToolButton(rodzic);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setText(QStringLiteral("?"));
        b->setToolTip(podpowiedz);
        b->hide();
        connect(b, &QToolButton::clicked, this, [i] {
            const QStringList t = TekstInfoPozycji(i);
            PokazKomunikatTaskDialog(64, t.value(0), t.value(1));
        });
        return b;
    };
    BInfoTypVAT = info(CTypVAT->parentWidget(), "BInfoTypVAT", InfoPozycji::TypVAT,
                       QStringLiteral("Informacja o zablokowaniu wyboru typu VAT"));
    // Index + 1 puts the button directly after the combo. If no box layout holds the combo, the
    // button stays a child of the same parent but gets no place in a layout.
    if (QBoxLayout* l = ukladZ(CTypVAT->parentWidget()->layout(), CTypVAT))
        l->insertWidget(l->indexOf(CTypVAT) + 1, BInfoTypVAT);
    BInfoKsiega = info(GroupBox1, "BInfoKsiega", InfoPozycji::Ksiega,
                       QStringLiteral("Informacja o zablokowaniu wyboru kolumny"));
    if (auto* g = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        g->addWidget(BInfoKsiega, 3, 4);
    BInfoZdarzenie = info(GZdarzenie, "BInfoZdarzenie", InfoPozycji::Zdarzenie);
    if (QBoxLayout* l = ukladZ(GZdarzenie->layout(), BZdarzenie))
        l->addWidget(BInfoZdarzenie);
}

// Adds the settlement amount group and the car group to the grid around BZaawansowane, in rows 8
// and 9; rows taken by other controls must stay clear of these.
void TFZapisKPVat::zbudujKwoteRozrachunku()
{
    // Next to "Zaawansowane" on "&Podstawowe".
    QWidget* t = BZaawansowane->parentWidget();
    rgKwotaRozrachunku = new QGroupBox(QStringLiteral("Kwota do rozrachunków"), t);
    rgKwotaRozrachunku->setObjectName(QStringLiteral("rgKwotaRozrachunku"));
    auto* h = new QHBoxLayout(rgKwotaRozrachunku);
    auto* grupa = new QButtonGroup(rgKwotaRozrachunku);
    // The order is a contract with the model: the index is sent to rgKwotaRozrachunkuClick and
    // compared with RodzajKwoty(). Clicking "Inna" sends 2, so a reordered list would select
    // another kind of amount.
    const std::array<const char*, 3> nazwy{"BKwotaRozrachunkuNetto", "BKwotaRozrachunkuBrutto", "BKwotaRozrachunkuInna"};
    const std::array<QString, 3> tytuly{QStringLiteral("Netto"), QStringLiteral("Brutto"), QStringLiteral("Inna")};
    for (std::size_t i = 0; i < 3; ++i) {
        BKwotaRozrachunku[i] = new QRadioButton(tytuly[i], rgKwotaRozrachunku);
        BKwotaRozrachunku[i]->setObjectName(QString::fromLatin1(nazwy[i]));
        grupa->addButton(BKwotaRozrachunku[i], int(i));
        h->addWidget(BKwotaRozrachunku[i]);
    }
    EWartoscDokumentu = kwotaPozycji(rgKwotaRozrachunku, "EWartoscDokumentu", false);
    h->addWidget(EWartoscDokumentu);
    gbKosztySamochodu = new QGroupBox(QStringLiteral("Samochód"), t);
    gbKosztySamochodu->setObjectName(QStringLiteral("gbKosztySamochodu"));
    lbOpisSamochodu = new QLabel(gbKosztySamochodu);
    lbOpisSamochodu->setObjectName(QStringLiteral("lbOpisSamochodu"));
    (new QHBoxLayout(gbKosztySamochodu))->addWidget(lbOpisSamochodu);
    // Stays hidden until ustawSamochodPozycji is told to show it.
    gbKosztySamochodu->hide();
    if (auto* g = qobject_cast<QGridLayout*>(t->layout())) {
        g->addWidget(rgKwotaRozrachunku, 8, 0);
        g->addWidget(gbKosztySamochodu, 9, 0);
    }
}

// Keeps the positions' car apart from the entry's IdSamochodu, because the two can differ after
// the car-cost split. Id 0 means no car and skips the database query. The frame follows grupa
// while the label follows the description, so the frame can be visible without text.
void TFZapisKPVat::ustawSamochodPozycji(int idSamochodu, bool grupa)
{
    samochodPozycji_ = idSamochodu;
    const QString opis = idSamochodu != 0 ? OpisSamochodu(polaczeniePozycji(), idSamochodu) : QString();
    lbOpisSamochodu->setText(opis);
    lbOpisSamochodu->setVisible(!opis.isEmpty());
    gbKosztySamochodu->setVisible(grupa);
}

void TFZapisKPVat::polaczPozycje()
{
    connect(btPoprawVAT, &QPushButton::clicked, this, [this] { edycja([this] { btPoprawVATClick(); }); });
    connect(btUsunVAT, &QPushButton::clicked, this, [this] { edycja([this] { btUsunVATClick(); }); });
    // A double click presses the edit button instead of calling the handler, so it takes the same
    // path through edycja and respects the lock on editing.
    connect(dbgPozycjeVAT, &QTableWidget::cellDoubleClicked, this, [this] {
        if (btPoprawVAT->isEnabled())
            btPoprawVAT->click();
    });
    connect(BZaawansowane, &QPushButton::clicked, this, [this] { edycja([this] { BZaawansowaneClick(); }); });
    for (std::size_t i = 0; i < 3; ++i) {
        const int rodzaj = int(i);
        // clicked is emitted for the user's action and not for setChecked, so pokazPozycje can
        // select a button without sending the choice back to the model.
        connect(BKwotaRozrachunku[i], &QRadioButton::clicked, this,
                [this, rodzaj] { edycja([this, rodzaj] { Model.rgKwotaRozrachunkuClick(rodzaj); }); });
    }
    // textEdited likewise follows typing and not a text set by code.
    connect(EWartoscDokumentu, &QLineEdit::textEdited, this,
            [this] { edycja([this] { Model.WpiszWartoscDokumentu(EWartoscDokumentu->Kwota()); }); });
}

// Prefers the connection of the entry's own command, so the positions are read and written in the
// same database session and its uncommitted changes are visible. EditConnection is the fallback;
// with neither, the call throws instead of returning.
qx::db::Connection& TFZapisKPVat::polaczeniePozycji()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    return DataM->EditConnection.Physical();
}

// Rereads the grid, then derives the locks and sums from what was found. A new entry may have no
// object id yet, in which case the id reserved by operacjaPozycji is used; with neither the grid
// is emptied without a query.
void TFZapisKPVat::PrzygotujPozycjeVAT()
{
    const int id = PobierzIdObiektu() > 0 ? PobierzIdObiektu() : Model.Wczytany.IdZapisu;
    wczytanePozycje_ = id;
    const QList<WierszPozycjiVAT> wiersze = id > 0 ? PozycjeVATZapisu(polaczeniePozycji(), id) : QList<WierszPozycjiVAT>();
    // Read before the rows are dropped, since setRowCount(0) also loses the current cell.
    const int biezacy = dbgPozycjeVAT->currentRow();
    dbgPozycjeVAT->setRowCount(0);
    dbgPozycjeVAT->setRowCount(int(wiersze.size()));
    for (int r = 0; r < wiersze.size(); ++r) {
        const WierszPozycjiVAT& w = wiersze[r];
        // The order is that of the column titles, and the flag marks amounts for right alignment.
        // An invalid date becomes an empty cell.
        const std::array<std::pair<QString, bool>, 9> pola{{
            {QString::number(w.NrRejestru), false},
            {w.DataVAT.isValid() ? w.DataVAT.toString(QStringLiteral("yyyy-MM-dd")) : QString(), false},
            {w.TypVAT, false},
            {FormatujKwote(w.Netto), true},
            {FormatujKwote(w.Vat), true},
            {w.Odliczenie, false},
            {w.RejestrVAT, false},
            {FormatujKwote(w.KwotaDoPD), true},
            {FormatujKwote(w.DoRozrachunku), true},
        }};
        for (int k = 0; k < 9; ++k)
            dbgPozycjeVAT->setItem(r, k, komorka(pola[std::size_t(k)].first, pola[std::size_t(k)].second));
        // The data goes on after setItem, as item() returns null for a cell not yet filled.
        // BiezacyId and operacjaPozycji depend on these two cells.
        dbgPozycjeVAT->item(r, 0)->setData(RolaId, w.Id);
        dbgPozycjeVAT->item(r, 2)->setData(RolaTypu, w.KodTypuVAT);
    }
    // The old row number is limited to the new list: deleting the last of 4 rows leaves 3 at 3
    // rows, and qBound(0, 3, 2) selects row 2.
    if (!wiersze.isEmpty())
        dbgPozycjeVAT->setCurrentCell(qBound(0, biezacy, int(wiersze.size()) - 1), 0);
    // The positions lock the VAT type and the column while there are any
    // (the loader locked them by the rows it found).
    const BlokadyPozycjiVAT b = BlokadyPozycji(!wiersze.isEmpty(), Model.Ustawienia.Rodzaj);
    // Both conditions must hold: a firm that is not a VAT payer keeps the type locked even with an
    // empty grid.
    Model.TypVATDostepny = Model.Firma.PlatnikVAT && b.TypVATDostepny;
    Model.KolumnaDostepna = b.KolumnaDostepna;
    // Without an id there is nothing to sum in the database, and the amounts held by the model
    // stay as they are.
    if (id > 0) {
        qx::db::Connection& c = polaczeniePozycji();
        const bool wiele = Model.KodTypu() == TypWielePozycji;
        Model.Kwoty->KwotaZalezne = PrzeliczKwoteZalezna(c, id, wiele);
        Model.KwotaRozrachunkow = PrzeliczKwoteRozrachunkow(c, id, wiele);
    }
    PrzeliczPodsumowanieStawek();
}

// Runs one operation and brings the model and the grid in line with it. A refusal leaves by
// exception before the sums are touched.
void TFZapisKPVat::operacjaPozycji(OperacjaPozycji op)
{
    zbierzKontrahenta();
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    const std::optional<qint64> biezacy = listaPozycji_->BiezacyId();
    // Edit and delete need a current row and end silently without one; adding does not.
    if (op != OperacjaPozycji::Dodaj && !biezacy)
        return;
    // A position needs an entry id to hang on, so the first one added to a new entry reserves it.
    // The number stays in Wczytany.IdZapisu, so the next addition finds it there and reserves no
    // other. Nothing is reserved when the check of the column objects.
    if (op == OperacjaPozycji::Dodaj && Model.Nowy && Model.Wczytany.IdZapisu == 0
        && !SprawdzDodaniePozycji(Model.KolumnaPozycji()))
        Model.Wczytany.IdZapisu = ZarezerwujIdZapisu(polaczeniePozycji());
    ParametryPozycjiVAT p = Model.ParametryPozycji();
    // The register form is told the type of the position it starts from.
    const int wiersz = dbgPozycjeVAT->currentRow();
    // Without a current row, or with adding disabled, the previous type is 0. The row range is
    // tested first because item() has nothing to return for row -1.
    p.PoprzedniTypVAT = btDodajVAT->isEnabled() && wiersz >= 0 && wiersz < dbgPozycjeVAT->rowCount()
                            ? dbgPozycjeVAT->item(wiersz, 2)->data(RolaTypu).toInt()
                            : 0;
    // The id is passed for an edit only, and biezacy is certain to be set there; it must fit in an
    // int. The other operations get 0 along with the list adapter, which knows the current row.
    const PoOperacjiPozycji w =
        WykonajOperacjePozycji(op, *DataM, listaPozycji_.get(), Polecenie, Model.KolumnaPozycji(),
                               Model.Kwoty->Kierunek, p, Model.KodTypu() == TypWielePozycji,
                               op == OperacjaPozycji::Popraw ? int(*biezacy) : 0);
    if (w.Odmowa) {
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(CKolumna, nullptr, w.Odmowa->Tekst, w.Odmowa->Tytul, MB_ICONINFORMATION | MB_OK);
    }
    // A position not added leaves the sums as they were.
    if (op != OperacjaPozycji::Dodaj || w.Zmieniono)
        Model.PoZmianiePozycji(w.KwotaZalezna, w.KwotaRozrachunkow, w.RodzajKwotyRozrachunku);
    // Reread even when an addition was given up, so the grid, the locks and the sums come from the
    // stored rows.
    PrzygotujPozycjeVAT();
    if (op == OperacjaPozycji::Popraw)
        dbgPozycjeVAT->setFocus();
}

void TFZapisKPVat::btPoprawVATClick()
{
    operacjaPozycji(OperacjaPozycji::Popraw);
}

void TFZapisKPVat::btUsunVATClick()
{
    operacjaPozycji(OperacjaPozycji::Usun);
}

// Asks for the car-cost data, writes the positions, then switches the entry to the many-positions
// type. The order matters: the entry's data is copied to z before the column and type change, and
// the grid is reread after them.
void TFZapisKPVat::BZaawansowaneClick()
{
    zbierzKontrahenta();
    // value() gives an empty string for an index outside the list, such as -1, so having no column
    // selected ends in the message below.
    const QString tekstKolumny = Model.Uklad.Kolumny.value(Model.IndeksKolumny);
    if (tekstKolumny.isEmpty()) {
        PageControl->setCurrentWidget(TabPodstawowe);
        throw EMessOut(CKolumna, nullptr, QStringLiteral("Nie wybrano kolumny zapisu"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
    }
    qx::db::Connection& c = polaczeniePozycji();
    UstawieniaKosztowSamochodu u;
    u.IdFirmy = Model.Firma.Id;
    u.RodzajEwidencji = Model.Ustawienia.Rodzaj;
    u.IdSamochodu = IdSamochodu;
    u.DataZapisu = Model.Daty.Ksiegowania;
    u.Marza = Model.Wczytany.Wiersz.Marza;
    u.Kolumna = NumerKolumnyPozycji(tekstKolumny);
    u.RodzajDokumentu = Model.Korekty.CzyKorekta() ? 2 : 1;
    // An empty answer ends the action here, before the button is used up and before
    // WykonajZaawansowane is called.
    const std::optional<OdpowiedzZaawansowanych> o = UslugiZaawansowanych.KosztySamochodu.wywolaj(c, u, this);
    if (!o)
        return;
    const OdpowiedzZaawansowanych& a = *o;
    // pokazPozycje reads the flag and keeps the button visible but disabled, even though the
    // positions now have a car.
    BZaawansowane->setEnabled(false);
    zaawansowaneWykonane_ = true;
    IdSamochodu = Model.IdSamochodu = a.IdSamochodu;

    const WierszZapisu wiersz = Model.Wiersz();
    DaneZapisuZaawansowanego z;
    z.IdZapisu = PobierzIdObiektu();
    z.IdFirmy = Model.Firma.Id;
    z.IdKontrahenta = Model.IdKontrahenta;
    z.KontrahentNip = Model.KontrahentNip;
    z.KontrahentNazwa = Model.KontrahentNazwa;
    z.KontrahentAdres = Model.KontrahentAdres;
    // A negative id becomes 0, so -1 is passed on as no original document.
    z.IdPierwotnego = qMax(0, Model.Korekty.PobierzIdPierwotnego());
    z.NrDokumentu = Model.NumerDowodu.trimmed();
    z.NumerPierwotnego = Model.Korekty.PobierzNumerPierwotnego();
    z.Fiskalny = Model.Wczytany.Wiersz.Fiskalny;
    z.Korekta = Model.Korekty.CzyKorekta();
    const DatyZapisu& d = Model.Daty;
    // The dates meant for subordinate records take precedence; the entry's own date fills in when
    // such a date is not valid.
    z.DataWystawienia = d.WystawieniaDoPodrzednych.isValid() ? d.WystawieniaDoPodrzednych : d.Wystawienia;
    z.DataOtrzymania = d.OtrzymaniaDoPodrzednych.isValid() ? d.OtrzymaniaDoPodrzednych : d.Otrzymania;
    z.DataZapisu = d.Ksiegowania;
    z.FakturaMP = Model.MP;
    z.Marza = Model.Wczytany.Wiersz.Marza;
    z.Kierunek = Model.Kwoty->Kierunek;
    z.KwotyStawek = wiersz.KwotyStawek;
    z.VatLiniiGlownej = Model.Kwoty->Glowna.Vat();
    const WynikZaawansowanych w = WykonajZaawansowane(c, z, a);

    // The entry now holds many positions in the column of other costs.
    const int kolumna = UstawKolumne(Model.Ustawienia, Model.Uklad, 14);
    // A negative index leaves the chosen column alone.
    if (kolumna >= 0)
        Model.CKolumnaChange(kolumna);
    // CTypVATChange takes a place on the list, not a type code, so the type is looked up by its
    // name. If the list does not offer it, the type stays unchanged.
    const int typ = int(Model.TypyVAT.Pozycje.indexOf(NazwaTypuVAT(TypWielePozycji)));
    if (typ >= 0)
        Model.CTypVATChange(typ);
    Model.PoZmianiePozycji(w.KwotaZalezna, w.KwotaRozrachunkow, Model.RodzajKwoty());
    // "Nie" of art. 23: the car stays on the positions only.
    IdSamochodu = Model.IdSamochodu = w.IdSamochodu;
    // Must follow the type change: the recalculation of the sums depends on whether KodTypu() is
    // TypWielePozycji at this moment.
    PrzygotujPozycjeVAT();
    // Takes the car from the answer, not from the result, so the positions keep theirs when the
    // entry's id has been cleared.
    ustawSamochodPozycji(a.IdSamochodu, w.GrupaSamochoduWidoczna);
}

void TFZapisKPVat::pokazPozycje()
{
    // Rereads the database only when the entry differs from the one loaded last; otherwise a
    // refresh uses the rows already in the grid. An entry without an id has no car on its
    // positions.
    if (wczytanePozycje_ != PobierzIdObiektu()) {
        PrzygotujPozycjeVAT();
        const int samochod = PobierzIdObiektu() > 0 ? Model.Wczytany.IdSamochoduPozycji : 0;
        ustawSamochodPozycji(samochod, samochod != 0);
    }
    const BlokadyPozycjiVAT b = BlokadyPozycji(dbgPozycjeVAT->rowCount() > 0, Model.Ustawienia.Rodzaj);
    // The lock can only narrow what is already enabled, here and for the column. The enabled state
    // must therefore be set anew before this method runs, or a lifted lock would leave the combo
    // disabled.
    CTypVAT->setEnabled(CTypVAT->isEnabled() && b.TypVATDostepny);
    CTypVAT->setToolTip(b.PodpowiedzTypuVAT);
    CKolumna->setEnabled(CKolumna->isEnabled() && b.KolumnaDostepna);
    CKolumna->setToolTip(b.PodpowiedzKolumny);
    BZdarzenie->setEnabled(b.ZdarzenieDostepne);
    BInfoTypVAT->setVisible(b.InfoTypVAT);
    BInfoKsiega->setVisible(b.InfoKsiega);
    BInfoZdarzenie->setVisible(b.InfoZdarzenie);
    btPoprawVAT->setEnabled(b.PoprawDostepne);
    btUsunVAT->setEnabled(b.UsunDostepne);
    pokazKwote(EKwotaZalezne, Model.Kwoty->KwotaZalezne);
    pokazKwote(EKwotaRozrachunkow, Model.KwotaRozrachunkow);

    // In an exclusive group Qt ignores unchecking the checked button, and checking another
    // releases it. With "Netto" checked and a kind of 1, the first step does nothing and the
    // second moves the mark to "Brutto".
    const int rodzaj = Model.RodzajKwoty();
    for (std::size_t i = 0; i < 3; ++i)
        BKwotaRozrachunku[i]->setChecked(int(i) == rodzaj);
    const KwotaRozrachunku k = Model.KwotaDoRozrachunku();
    pokazKwote(EWartoscDokumentu, k.Wartosc);
    EWartoscDokumentu->setEnabled(k.WartoscDostepna);
    // Disabling the group also disables the amount box inside it, whatever WartoscDostepna says.
    rgKwotaRozrachunku->setEnabled(Model.PolaTypu.KwotaRozrachunkuDostepna);

    // "Zaawansowane" asks the database only when what it depends on changed;
    // positions belong to a saved entry.
    WarunkiZaawansowanych w;
    w.IdFirmy = Model.Firma.Id;
    w.Kierunek = Model.Kwoty->Kierunek;
    w.PlatnikVAT = Model.Firma.PlatnikVAT;
    w.RodzajEwidencji = Model.Ustawienia.Rodzaj;
    w.TypVATBrak = Model.KodTypu() == TypBrak;
    w.WielePozycji = Model.KodTypu() == TypWielePozycji;
    w.TekstKolumny = Model.Uklad.Kolumny.value(Model.IndeksKolumny);
    // Joins the conditions into one string to compare, for example 120|3|1|1|2|4| followed by the
    // column text. KodTypu() stands for both TypVATBrak and WielePozycji. A condition added to w
    // has to be added here too, or a stale answer would be kept.
    const QString klucz = QStringList{QString::number(PobierzIdObiektu()), QString::number(w.IdFirmy),
                                      QString::number(w.Kierunek), QString::number(w.PlatnikVAT),
                                      QString::number(w.RodzajEwidencji), QString::number(Model.KodTypu()),
                                      w.TekstKolumny}
                              .join(u'|');
    // The first call finds no stored answer and comes in here, so the value is set when it is
    // dereferenced below.
    if (!zaawansowaneDostepne_ || klucz != warunkiZaawansowanych_) {
        warunkiZaawansowanych_ = klucz;
        zaawansowaneDostepne_ = PobierzIdObiektu() > 0 && CzyZaawansowaneDostepne(polaczeniePozycji(), w);
    }
    // A car on the positions takes "Zaawansowane" away.
    BZaawansowane->setVisible((*zaawansowaneDostepne_ && samochodPozycji_ == 0) || zaawansowaneWykonane_);
    BZaawansowane->setEnabled(!zaawansowaneWykonane_);
}

} // namespace qx::book_ui
