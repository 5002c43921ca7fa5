// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/inventory/inventory_windows.h"
#include "book_browse/inventory/inventory.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include <QAbstractSpinBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::book_browse_ui {

namespace {

using dictionaries_ui::KolumnaListy;

// The locked-period check's view of a list window's grid.
class ZaznaczoneRemanenty final : public ISiatkaZaznaczonych {
public:
    // The grid is only borrowed. The adapter is made on the stack for one check in UsunClick and
    // ends with it, so it keeps no row state of its own.
    explicit ZaznaczoneRemanenty(TQXDBGrid* siatka) : siatka_(siatka) {}
    // With no row marked the answer is an empty string and the grid's own CheckedString is not
    // asked.
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};

// For places where an exception must not travel further, such as opening the two lists or cleaning
// up after a closed form. It shows the translated text and returns, so the caller carries on.
void pokazBlad(const std::exception& e)
{
    PokazKomunikat(PrzetlumaczBladSQL(e), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
}

QLabel* etykietaUwagi(const QString& tekst, QWidget* rodzic)
{
    auto* l = new QLabel(tekst, rodzic);
    l->setWordWrap(true);
    return l;
}

// For calculated values: the text can be set only by code, and without a focus policy the field is
// skipped when tabbing through the form.
QLineEdit* poleTylkoDoOdczytu(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

// Prices and quantities are typed with two decimals, at most 999 999 999.
Currency kwotaPola(const TQXNumEdit* pole, const QString& nazwa)
{
    // Rounding comes before the limit, so the value compared is the value returned: 999 999
    // 999,994 becomes 999 999 999,99 and passes, while 999 999 999,996 becomes 1 000 000 000,00
    // and is refused. The limit is on the absolute value, so it holds for negative amounts as
    // well.
    const Currency k = Zaokraglij(pole->Kwota(), Currency::fromGrosze(1));
    if (k.abs() > *Currency::parse(u"999999999.99"))
        throw EMessOut(QStringLiteral("Pole \"") + nazwa + QStringLiteral("\" może mieć wartość co najwyżej 999 999 999,99."));
    return k;
}

// The map's keys are the parameter names of the command's text. Text and map both come from
// book_browse functions, so a parameter renamed in one has to be renamed in the other.
void ustawParametry(TCommand& p, const QVariantMap& v)
{
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        p.ParamByName(i.key()).Value = i.value();
}

} // namespace

// ---- the list ----

TFRemanentB::TFRemanentB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FRemanentB"));
    setWindowTitle(QStringLiteral("Remanenty"));
    LBig->setText(QStringLiteral("Remanenty"));
    // The same type number, 9, is what TFRemanent::PrepareForm passes when it has to make the row
    // itself; the two must stay equal.
    UstawTypObiektu(9);
    // The row is made (or reserved) by its procedure before the form opens.
    TrybUproszczony = true;
    BrowseDataSet.SqlSource = QStringLiteral("select ID, NUMER, DATA, KWOTA, ZMIANA_UDZIALOW from RV_REMANENT");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firma");
    // The list belongs to the firm current when the window is built; nothing in this class sets
    // the parameter again later.
    BrowseDataSet.Parameters = {{QStringLiteral("firma"), AktualnaFirma.Id}};
    BrowseDataSet.SqlOrder = QStringLiteral("NUMER");
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetKind(QStringLiteral("KWOTA"), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("DATA"), BrowseModel::Kind::Date);
    }
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NUMER"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("DATA"), QStringLiteral("Data"), 0},
                                                {QStringLiteral("KWOTA"), QStringLiteral("Kwota"), 0}});
    BRokFiltruj->hide();
    // Every connection from the delete button's click to this window is dropped first. Left in
    // place, the inherited handler would run beside UsunClick and delete without waiting for the
    // locked-period check.
    QObject::disconnect(BDel, &QAbstractButton::clicked, this, nullptr);
    connect(BDel, &QAbstractButton::clicked, this, &TFRemanentB::UsunClick);
}

// Deleting in two steps: the dates of the chosen inventories are checked against the locked
// periods, and only then does the inherited BDelClick do the work.
void TFRemanentB::UsunClick()
{
    // A direct call does not go through the button, so its disabled state has to be tested here as
    // well.
    if (!BDel->isEnabled())
        return;
    // A refusal raised inside the lambda is shown to the user and comes back as false, which skips
    // the deletion.
    const bool sprawdzone = WykonajZKomunikatem([this] {
        ZaznaczoneRemanenty z(DBGrid);
        SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"), QStringLiteral("RV_REMANENT"), AktualnaFirma.Id);
    });
    if (sprawdzone)
        BDelClick();
}

// ---- the inventory form ----

TFRemanent::TFRemanent(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FRemanent"));
    LabelName->setText(QStringLiteral("Numer remanentu"));
    // The label has to take the size of its new text before its width is used to place LName
    // beside it.
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);

    auto* dane = new QWidget(Strony);
    Strony->addTab(dane, QStringLiteral("Dane podstawowe"));
    auto* d = new QVBoxLayout(dane);
    auto* uwaga = new QGroupBox(QStringLiteral("Uwaga !"), dane);
    auto* u = new QVBoxLayout(uwaga);
    u->addWidget(etykietaUwagi(
        QStringLiteral("Data remanentu jest interpretowana przez system jako powstała o godzinie 00:00 tego dnia, w "
                       "którym wpisano remanent. Prawidłowe wpisanie tej daty jest bardzo istotne z punktu widzenia "
                       "poprawności wyliczania podatku dochodowego."),
        uwaga));
    u->addWidget(etykietaUwagi(
        QStringLiteral("NP. : Jeśli remanent wykonano dnia 15 lutego 2004 roku i zawiera on stan po dokonaniu "
                       "wszystkich operacji sprzedaży i zakupu dokonanych tego dnia, to należy go wpisać do systemu z "
                       "dniem 16 lutego. Jeśli natomiast zostanie on wpisany dnia"),
        uwaga));
    u->addWidget(etykietaUwagi(QStringLiteral("15 lutego, to wszelkie operacje kupna/sprzedaży dokonane tego dnia będą "
                                              "traktowane przez system jako dokonane po remanencie."),
                               uwaga));
    u->addWidget(etykietaUwagi(
        QStringLiteral("Na raporcie księgi za dany miesiąc remanenty te posiadać będą datę zgodną z regułami "
                       "prowadzenia księgi. Oznacza to, że remanent wykonany dnia 15 lutego 2004 roku wpisany do "
                       "systemu z dniem 16 lutego na raporcie widniał będzie z datą 15 lutego"),
        uwaga));
    // A vertical Minimum policy makes the size hint the smallest height, so the wrapped warning is
    // not squeezed. Spare height goes to the shares group, which is added below with a stretch of
    // 1.
    uwaga->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    d->addWidget(uwaga);

    auto* remanent = new QGroupBox(QStringLiteral(" Remanent "), dane);
    auto* f = new QFormLayout(remanent);
    ENumer = new QLineEdit(remanent);
    ENumer->setMaxLength(20);
    EData = new QDateEdit(remanent);
    EData->setCalendarPopup(true);
    EData->setDisplayFormat(FormatPolaDaty);
    BPoczatekRoku = new QPushButton(QStringLiteral("< Początek roku"), remanent);
    auto* data = new QHBoxLayout;
    data->addWidget(EData);
    data->addWidget(BPoczatekRoku);
    data->addStretch();
    EKwota = new TQXNumEdit(remanent);
    f->addRow(QStringLiteral("Numer"), ENumer);
    f->addRow(QStringLiteral("Data"), data);
    f->addRow(QStringLiteral("Kwota"), EKwota);
    d->addWidget(remanent);

    auto* udzialy = new QGroupBox(QStringLiteral(" Udziały "), dane);
    auto* ud = new QVBoxLayout(udzialy);
    frUdzialy = new TFrBrowser(udzialy);
    frUdzialy->setObjectName(QStringLiteral("frUdzialy"));
    ud->addWidget(frUdzialy);
    auto* suma = new QHBoxLayout;
    suma->addStretch();
    suma->addWidget(new QLabel(QStringLiteral("Suma"), udzialy));
    ESuma = poleTylkoDoOdczytu(udzialy);
    ESuma->setMaximumWidth(100);
    suma->addWidget(ESuma);
    suma->addWidget(new QLabel(QStringLiteral("%"), udzialy));
    ud->addLayout(suma);
    d->addWidget(udzialy, 1);

    auto* pozycje = new QWidget(Strony);
    Strony->addTab(pozycje, QStringLiteral("Pozycje remanentu"));
    auto* p = new QVBoxLayout(pozycje);
    frPozycje = new TFrBrowser(pozycje);
    frPozycje->setObjectName(QStringLiteral("frPozycje"));
    p->addWidget(frPozycje, 1);
    auto* przyciski = new QHBoxLayout;
    BRenumeruj = new QPushButton(QStringLiteral("Renumeruj"), pozycje);
    BDrukuj = new QPushButton(QStringLiteral("Drukuj"), pozycje);
    BPrzenies = new QPushButton(QStringLiteral("Przenieś"), pozycje);
    for (auto* b : {BRenumeruj, BDrukuj, BPrzenies}) {
        // Push buttons in a dialog are auto-default, so Enter pressed on this page could otherwise
        // trigger one of these instead of confirming the form.
        b->setAutoDefault(false);
        przyciski->addWidget(b);
    }
    przyciski->addStretch();
    p->addLayout(przyciski);
    auto* sumy = new QFormLayout;
    // Both radio buttons have the same parent and so exclude each other. BPrzeniesClick relies on
    // this: it tests only RNabycia and takes the purchase total in the other case.
    RNabycia = new QRadioButton(QStringLiteral("sumę wartości nabycia:"), pozycje);
    RZakupu = new QRadioButton(QStringLiteral("sumę wartości zakupu:"), pozycje);
    RNabycia->setChecked(true);
    LSumaNabycia = new QLabel(QStringLiteral("0.00"), pozycje);
    LSumaZakupu = new QLabel(QStringLiteral("0.00"), pozycje);
    for (QLabel* l : {LSumaNabycia, LSumaZakupu}) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    sumy->addRow(RNabycia, LSumaNabycia);
    sumy->addRow(RZakupu, LSumaZakupu);
    p->addLayout(sumy);

    // The heading follows the number while it is typed; PrepareForm also sets it directly, because
    // textChanged is not emitted when the text stays the same.
    connect(ENumer, &QLineEdit::textChanged, LName, &QLabel::setText);
    connect(BPoczatekRoku, &QPushButton::clicked, this, &TFRemanent::BPoczatekRokuClick);
    connect(BPrzenies, &QPushButton::clicked, this, &TFRemanent::BPrzeniesClick);
    // Renumbering and printing reach the database and the reports, so their exceptions are turned
    // into messages here; an exception must not escape from a slot into Qt's event loop. BPrzenies
    // only copies a total already in memory and is connected directly.
    connect(BRenumeruj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BRenumerujClick(); }); });
    connect(BDrukuj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });

    // The row exists before the form opens: both modes update it.
    InsertCommand = book_browse::TekstZapisuRemanentu();
    UpdateCommand = InsertCommand;
    Rozciagliwa = true;
    resize(640, 800);
}

// The connection for the form's own reads and statements. The command's connection comes first,
// because rows written in its running transaction may not be visible, or may be locked, on another
// one.
qx::db::Connection& TFRemanent::polaczenie()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    // Reached when the form has no command or the command has no connection; the data module must
    // exist by then.
    return DataM->EditConnection.Physical();
}

// Sets up the shares and items lists for the inventory in id_. That id is bound as a parameter
// here, so PrepareForm has to settle it before calling.
void TFRemanent::przygotujListy()
{
    auto przygotuj = [this](TFrBrowser* f, int typ, const QString& zrodlo, const QString& filtr, const QString& klucz,
                            const QString& kolejnosc) {
        f->TypObiektu = typ;
        // The rows written in the running transaction are read where they
        // were written.
        UstawListeRamki(f, Polecenie, zrodlo, filtr, klucz, kolejnosc, {{QStringLiteral("remanent"), id_}});
    };
    // The left join keeps a share in the list even when its shareholder's row is not found; the
    // name columns are then empty. The key is written u.ID because both joined tables have an ID.
    przygotuj(frUdzialy, 7,
              QStringLiteral("select u.ID, w.NAZWISKO, w.IMIE_1, u.PROCENT from RV_UDZIALY u "
                             "left join RV_UDZIALOWIEC w on w.ID = u.ID_UDZIALOWCA"),
              QStringLiteral("u.ID_REMANENTU = :remanent"), QStringLiteral("u.ID"), QStringLiteral("w.NAZWISKO"));
    // Items with the same number are ordered by ID, so their order does not change from one
    // refresh to the next.
    przygotuj(frPozycje, 16,
              QStringLiteral("select ID, ID_REMANENTU, NR_POZYCJI, JEDNOSTKA_MIARY, ARTYKUL, CENA, ILOSC, WARTOSCZAKUPU, "
                             "CENANABYCIA, WARTOSCNABYCIA, UWAGI from RV_POZYCJA_REMANENTU"),
              QStringLiteral("ID_REMANENTU = :remanent"), QStringLiteral("ID"), QStringLiteral("NR_POZYCJI, ID"));
    if (BrowseModel* m = frPozycje->DBGrid->Model())
        for (const char* k : {"CENA", "ILOSC", "WARTOSCZAKUPU", "CENANABYCIA", "WARTOSCNABYCIA"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    for (TFrBrowser* f : {frUdzialy, frPozycje}) {
        // The try stands inside the loop, so a failure to open one list is reported and the other
        // list is still opened.
        try {
            f->DBGrid->Init();
        } catch (const std::exception& e) {
            pokazBlad(e);
        }
    }
    dictionaries_ui::UstawKolumnyListy(frUdzialy->DBGrid, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 85},
                                                           {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 60},
                                                           {QStringLiteral("PROCENT"), QStringLiteral("%"), 50}});
    dictionaries_ui::UstawKolumnyListy(frPozycje->DBGrid,
                                       {{QStringLiteral("NR_POZYCJI"), QStringLiteral("LP"), 40},
                                        {QStringLiteral("ARTYKUL"), QStringLiteral("Artykuł"), 160},
                                        {QStringLiteral("CENA"), QStringLiteral("Cena zak."), 80},
                                        {QStringLiteral("ILOSC"), QStringLiteral("Ilość"), 80},
                                        {QStringLiteral("WARTOSCZAKUPU"), QStringLiteral("Wart.zak."), 90},
                                        {QStringLiteral("CENANABYCIA"), QStringLiteral("Cena nab."), 80},
                                        {QStringLiteral("WARTOSCNABYCIA"), QStringLiteral("Wart. nab."), 90},
                                        {QStringLiteral("UWAGI"), QStringLiteral("Uwagi"), 120}});

    // The frame's insert, update and delete buttons get handlers of this form, in that order. Each
    // calls the frame's original action and then reads the share total again, since any of the
    // three can change it.
    ZastapPrzyciskiRamki(
        this, frUdzialy,
        [this] {
            // The parameters are put on the shared list right before the insert, as the window it
            // opens takes them from there. The sum goes as the text shown in ESuma, so it is the
            // total of the last successful read.
            TListaParametrow::Dodaj(QStringLiteral("IdRemanentu"), id_);
            TListaParametrow::Dodaj(QStringLiteral("SumaUdzialow"), ESuma->text());
            frUdzialy->BInsertClick();
            OdczytajSumeUdzialow();
        },
        [this] {
            frUdzialy->BUpdateClick();
            OdczytajSumeUdzialow();
        },
        [this] {
            frUdzialy->BDelClick();
            OdczytajSumeUdzialow();
        });
    // The same arrangement for the items, followed by reading both value totals again.
    ZastapPrzyciskiRamki(
        this, frPozycje,
        [this] {
            TListaParametrow::Dodaj(QStringLiteral("NrRemanentu"), id_);
            frPozycje->BInsertClick();
            OdczytajSumyPozycji();
        },
        [this] {
            // The item form reads this parameter when editing too, and falls back on the record's
            // ID_REMANENTU only when it gets 0. Setting it each time keeps a number left by
            // another inventory from being used.
            TListaParametrow::Dodaj(QStringLiteral("NrRemanentu"), id_);
            frPozycje->BUpdateClick();
            OdczytajSumyPozycji();
        },
        [this] {
            frPozycje->BDelClick();
            OdczytajSumyPozycji();
        });
}

// Loads the form for adding or editing. The order matters: the id is settled first, then the lists
// are bound to it, and the totals are read last, because the state of the share buttons depends on
// the rows already loaded.
void TFRemanent::PrepareForm(bool)
{
    if (trybEdycji() == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie nowego remanentu"));
        // The row comes from the add path; an add that made none (the
        // plain add of the type) makes it here, on the form's command.
        if (!NoweRekordy.RemanentMoznaAnulowac && DataM && Polecenie)
            UtworzNowyRekordProcedura(*DataM, 9, 0, *Polecenie, nullptr);
        // The flag is tested again because the call above may just have set it. With no row made,
        // id_ is 0 and there is nothing to cancel later.
        id_ = NoweRekordy.RemanentMoznaAnulowac ? NoweRekordy.IdRemanentu : 0;
        // Taken: a later add never cancels this row.
        NoweRekordy.RemanentMoznaAnulowac = false;
        // From here the form alone answers for the new row: PokazModalnie deletes it unless the
        // form is accepted.
        moznaAnulowac_ = id_ > 0;
        ENumer->clear();
        EKwota->UstawKwote(Currency());
        const QDate nowa = PobierzParametr(QStringLiteral("DataRemanentuNowego")).toDate();
        const QDate dzis = QDate::currentDate();
        // A date handed over by the caller wins. Without one, or with the zero date, the first day
        // of the current month is used: on 17 May the form opens with 1 May.
        EData->setDate(nowa.isValid() && nowa != DataZerowa ? nowa : QDate(dzis.year(), dzis.month(), 1));
        // An invalid date marks that no earlier date was stored; BOKClick then checks only the new
        // one. It also clears what a previous edit may have left here.
        dataWczytana_ = QDate();
    } else {
        setWindowTitle(QStringLiteral("Edycja remanentu"));
        // Field 0 is the ID, the first column of the list's query.
        id_ = Rekord ? Rekord->Field(0).AsInteger() : 0;
        if (Rekord) {
            ENumer->setText(Rekord->FieldByName(QStringLiteral("NUMER")).AsString().trimmed());
            EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KWOTA")).Value()));
            // Kept apart from the field, which the user may change, so that saving can also check
            // the period the inventory is moved out of.
            dataWczytana_ = Rekord->FieldByName(QStringLiteral("DATA")).AsDate();
            EData->setDate(dataWczytana_);
        }
    }
    UstawIdObiektu(id_);
    przygotujListy();
    LName->setText(ENumer->text());
    Strony->setCurrentIndex(0);
    ENumer->setFocus();
    OdczytajSumeUdzialow();
    OdczytajSumyPozycji();
}

// Refreshes the percentage total and the state of the share buttons; called on opening and after
// each change made through the shares list.
void TFRemanent::OdczytajSumeUdzialow()
{
    try {
        // The guard lasts until the end of the try block, so it covers this one read and nothing
        // after it.
        const qx::db::StatementsMayFail mayFail;
        ESuma->setText(TekstProcentu(book_browse::SumaUdzialow(polaczenie(), id_)));
    } catch (const std::exception&) {
        // A failed read keeps the previous text.
    }
    // Outside the try, so the buttons follow the number of rows even when the total could not be
    // read. An empty list leaves only inserting available.
    const bool wiersze = frUdzialy->DBGrid->Model() && frUdzialy->DBGrid->Model()->rowCount() > 0;
    frUdzialy->BUpdate->setEnabled(wiersze);
    frUdzialy->BDel->setEnabled(wiersze);
}

// Reads both totals of the items. They are kept as amounts as well as shown, because
// BPrzeniesClick copies the amounts and not the label texts.
void TFRemanent::OdczytajSumyPozycji()
{
    try {
        const qx::db::StatementsMayFail mayFail;
        // Both totals come from one call and are stored after it returns, so a failed read cannot
        // leave one new total beside one old.
        const book_browse::SumyRemanentu s = book_browse::SumyPozycjiRemanentu(polaczenie(), id_);
        sumaZakupu_ = s.WartoscZakupu;
        sumaNabycia_ = s.WartoscNabycia;
        LSumaZakupu->setText(FormatujKwote(sumaZakupu_));
        LSumaNabycia->setText(FormatujKwote(sumaNabycia_));
    } catch (const std::exception&) {
        // A failed read keeps the previous texts and totals.
    }
}

void TFRemanent::BPoczatekRokuClick()
{
    // The year is that of the date in the field, not the current one: 16 February 2004 becomes 1
    // January 2004.
    EData->setDate(QDate(EData->date().year(), 1, 1));
}

void TFRemanent::BPrzeniesClick()
{
    // A one-time copy. Items changed afterwards update the totals but not the inventory's amount
    // until the button is pressed again.
    EKwota->UstawKwote(RNabycia->isChecked() ? sumaNabycia_ : sumaZakupu_);
}

// The numbers are changed by a database procedure, on the same connection as the list, and the
// grid is read again to show them.
void TFRemanent::BRenumerujClick()
{
    polaczenie().exec(QStringLiteral("exec RV_RemanentRenumeruj ") + QString::number(id_));
    frPozycje->DBGrid->RefreshIt();
}

void TFRemanent::BDrukujClick()
{
    // The date is taken from the field, so a date changed but not yet saved is already used in the
    // print-out.
    PrintReport(QStringLiteral("SpisZNatury"), 1, book_browse::ParametrySpisuZNatury(id_, EData->date()), true);
}

// The checks before saving. No result is looked at, so a refusal can stop the save only by an
// exception.
void TFRemanent::BOKClick()
{
    const QDate data = EData->date();
    // Both the new and the loaded date are checked: an inventory moved from 16 February to 1 March
    // concerns both periods. When adding there is no loaded date, so the new one is passed twice.
    SprawdzBlokadeDat(AktualnaFirma.Id, data, dataWczytana_.isValid() ? dataWczytana_ : data);
    book_browse::SprawdzRemanentPrzedZapisem(polaczenie(), id_, data);
}

// Insert and update share one command text and the row already exists, so id_ has to name it in
// both modes.
void TFRemanent::ApplyChanges(TCommand& p)
{
    ustawParametry(p, book_browse::ParametryZapisuRemanentu(id_, ENumer->text(), EData->date(), EKwota->Kwota()));
}

// Runs the form and, unless it was accepted, undoes what opening it left in the database. Calling
// exec() directly would skip this and leave a cancelled new inventory behind.
int TFRemanent::PokazModalnie()
{
    const int wynik = exec();
    // An accepted form needs no cleaning up here: the new row stays, and an edited one is not
    // released by this method.
    if (wynik == mrOk)
        return wynik;
    try {
        if (trybEdycji() == TrybDodawania) {
            // The new row goes with its shares and items, whether or not a
            // transaction surrounds the add.
            if (moznaAnulowac_) {
                book_browse::UsunRemanent(polaczenie(), id_);
                // Cleared only after the deletion succeeded; when it throws, the form still counts
                // the row as its own.
                moznaAnulowac_ = false;
            }
        } else if (id_ > 0) {
            // An inventory opened for editing is not deleted, only released; an id of 0 means that
            // no record was loaded.
            book_browse::ZwolnijRemanent(polaczenie(), id_);
        }
    } catch (const std::exception& e) {
        // A failed clean-up is shown but does not change the result: the caller still learns that
        // the form was not accepted.
        pokazBlad(e);
    }
    return wynik;
}

// Sends the keys to the buttons of the page shown. A key set to 0 counts as used up; whatever is
// not handled here goes on to the base form.
void TFRemanent::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (shift.testFlag(Qt::ControlModifier)) {
        QPushButton* b = key == Qt::Key_R ? BRenumeruj : key == Qt::Key_D ? BDrukuj : key == Qt::Key_P ? BPrzenies : nullptr;
        // Ctrl+R, Ctrl+D and Ctrl+P work only on the items page, where their buttons are. On the
        // first page they fall through to the handling below.
        if (b && Strony->currentIndex() == 1) {
            key = 0;
            b->click();
            return;
        }
    }
    // Ins, F2 and Del go to the list of the page shown.
    if (key == Qt::Key_Insert || key == Qt::Key_F2 || key == Qt::Key_Delete) {
        TFrBrowser* f = Strony->currentIndex() == 0 ? frUdzialy : frPozycje;
        QAbstractButton* b = key == Qt::Key_Insert ? static_cast<QAbstractButton*>(f->BInsert)
                             : key == Qt::Key_F2   ? static_cast<QAbstractButton*>(f->BUpdate)
                                                   : static_cast<QAbstractButton*>(f->BDel);
        // A key typed into a field stays there.
        if (qobject_cast<QLineEdit*>(focusWidget()) || qobject_cast<QAbstractSpinBox*>(focusWidget()))
            return;
        // The key is used up even when the button is disabled, so Del on an empty shares list does
        // nothing and does not reach the base form.
        key = 0;
        if (b->isEnabled())
            b->click();
        return;
    }
    TFFormatkaEdit::FormKeyDown(key, shift);
}

// ---- the item form ----

TFPozycjaRemanentu::TFPozycjaRemanentu(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPozycjaRemanentu"));
    LabelName->setText(QStringLiteral("Nazwa artykułu"));
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    auto* f = new QFormLayout(Klient);
    EArtykul = new QLineEdit(Klient);
    EArtykul->setMaxLength(30);
    EJM = new QLineEdit(Klient);
    EJM->setMaxLength(10);
    BWybierz = new QPushButton(QStringLiteral("Wybierz"), Klient);
    BWybierz->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    BWybierz->setAutoDefault(false);
    auto* jm = new QHBoxLayout;
    jm->addWidget(EJM);
    jm->addWidget(BWybierz);
    EIlosc = new TQXNumEdit(Klient);
    ECena = new TQXNumEdit(Klient);
    EWartoscZakupu = poleTylkoDoOdczytu(Klient);
    ECenaNabycia = new TQXNumEdit(Klient);
    EWartoscNabycia = poleTylkoDoOdczytu(Klient);
    EUwagi = new QLineEdit(Klient);
    EUwagi->setMaxLength(50);
    f->addRow(QStringLiteral("Artykuł"), EArtykul);
    f->addRow(QStringLiteral("JM"), jm);
    f->addRow(QStringLiteral("Ilość"), EIlosc);
    f->addRow(QStringLiteral("Cena zakupu"), ECena);
    f->addRow(QStringLiteral("Wartość zakupu"), EWartoscZakupu);
    f->addRow(QStringLiteral("Cena nabycia"), ECenaNabycia);
    f->addRow(QStringLiteral("Wartość nabycia"), EWartoscNabycia);
    f->addRow(QStringLiteral("Uwagi"), EUwagi);
    for (QLineEdit* e : {EArtykul, EUwagi})
        connect(e, &QLineEdit::textChanged, this, [this] { LName->setText(EArtykul->text()); });
    // A change of the quantity affects both values and a change of either price affects its own;
    // recalculating both each time covers all three fields.
    for (TQXNumEdit* e : {EIlosc, ECena, ECenaNabycia})
        connect(e, &QLineEdit::textChanged, this, [this] { przelicz(); });
    connect(BWybierz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BWybierzClick(); }); });
    InsertCommand = book_browse::TekstDodaniaPozycji();
    UpdateCommand = book_browse::TekstZmianyPozycji();
    IdZZapytania = true;
}

// Shows the purchase and acquisition values while typing. Quantity and prices are rounded to two
// decimals first, as kwotaPola does at the save, so a typed 1,234 counts as 1,23 in both places.
void TFPozycjaRemanentu::przelicz()
{
    const Currency ilosc = Zaokraglij(EIlosc->Kwota(), Currency::fromGrosze(1));
    auto wartosc = [ilosc](Currency cena) {
        try {
            // While a number is still being typed the product may be refused; the value field is
            // then left empty and no message interrupts the typing.
            return FormatujKwote(book_browse::WartoscPozycji(Zaokraglij(cena, Currency::fromGrosze(1)), ilosc));
        } catch (const EMessOut&) {
            // Refused at the save with its message.
            return QString();
        }
    };
    EWartoscZakupu->setText(wartosc(ECena->Kwota()));
    EWartoscNabycia->setText(wartosc(ECenaNabycia->Kwota()));
}

void TFPozycjaRemanentu::PrepareForm(bool)
{
    // The list of items passes the inventory's id under this name. A missing parameter converts to
    // 0, which the editing branch replaces with the record's own ID_REMANENTU.
    idRemanentu_ = PobierzParametr(QStringLiteral("NrRemanentu")).toInt();
    if (trybEdycji() == TrybEdycji && Rekord) {
        setWindowTitle(QStringLiteral("Zmiana pozycji remanentu"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        if (idRemanentu_ == 0)
            idRemanentu_ = Rekord->FieldByName(QStringLiteral("ID_REMANENTU")).AsInteger();
        EArtykul->setText(Rekord->FieldByName(QStringLiteral("ARTYKUL")).AsString().trimmed());
        EJM->setText(Rekord->FieldByName(QStringLiteral("JEDNOSTKA_MIARY")).AsString().trimmed());
        EIlosc->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("ILOSC")).Value()));
        ECena->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("CENA")).Value()));
        ECenaNabycia->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("CENANABYCIA")).Value()));
        EUwagi->setText(Rekord->FieldByName(QStringLiteral("UWAGI")).AsString());
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej pozycji remanentu"));
        EArtykul->clear();
        EJM->clear();
        EIlosc->UstawKwote(Currency());
        ECena->UstawKwote(Currency());
        ECenaNabycia->UstawKwote(Currency());
        EUwagi->clear();
    }
    // Called directly because textChanged comes only when a text really changes: fields that
    // already held the same numbers would leave the calculated values unset.
    przelicz();
    LName->setText(EArtykul->text());
    EArtykul->setFocus();
}

void TFPozycjaRemanentu::BWybierzClick()
{
    // The choice comes back as the id in a text. A text that is empty or not a number converts to
    // 0, and the unit typed so far is then kept.
    const QString id = SelectFromBrowser(17, QStringLiteral("0"), Polecenie, false, 0, nullptr);
    if (id.toInt() > 0 && Polecenie && Polecenie->Connection) {
        // The item stores the unit's name and not its id, so the name is read here, and the user
        // may still change it in the field.
        auto r = Polecenie->Connection->Physical().exec(QStringLiteral("select NAZWA from RV_JEDNOSTKA_MIARY where ID = ?"),
                                                        qx::db::Params(QVariantList{id.toInt()}));
        if (!r.eof())
            EJM->setText(r.value(0).toString());
    }
    EJM->setFocus();
}

// Only checks: the products are calculated for the refusal they may raise and then dropped. The
// limits of the three fields are checked on the way, with the field's name in the message.
void TFPozycjaRemanentu::BOKClick()
{
    const Currency ilosc = kwotaPola(EIlosc, QStringLiteral("Ilość"));
    book_browse::WartoscPozycji(kwotaPola(ECena, QStringLiteral("Cena zakupu")), ilosc);
    book_browse::WartoscPozycji(kwotaPola(ECenaNabycia, QStringLiteral("Cena nabycia")), ilosc);
}

void TFPozycjaRemanentu::ApplyChanges(TCommand& p)
{
    book_browse::PozycjaRemanentu poz;
    poz.Id = PobierzIdObiektu();
    // Ties the item to its inventory; PrepareForm settled the number from the parameter list or
    // from the edited record.
    poz.IdRemanentu = idRemanentu_;
    poz.Artykul = EArtykul->text();
    poz.JednostkaMiary = EJM->text();
    // The amounts are read through kwotaPola again, so what is written has the same rounding and
    // limits as what BOKClick accepted.
    poz.Ilosc = kwotaPola(EIlosc, QStringLiteral("Ilość"));
    poz.Cena = kwotaPola(ECena, QStringLiteral("Cena zakupu"));
    poz.CenaNabycia = kwotaPola(ECenaNabycia, QStringLiteral("Cena nabycia"));
    poz.Uwagi = EUwagi->text();
    // The last argument separates adding from changing, as the two command texts differ. The
    // parameters are worked out on the command's own connection, which must be set by now.
    ustawParametry(p, book_browse::ParametryPozycji(p.Connection->Physical(), poz, trybEdycji() == TrybDodawania));
}

} // namespace qx::book_browse_ui
