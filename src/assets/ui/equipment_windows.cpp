// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/equipment_windows.h"
#include "assets/asset_dictionaries.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/addresses.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/filters/book_conditions.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "grid_columns.h"
#include "framework/parameter_list.h"
#include "reports/print_report.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace qx::assets_ui {

namespace {

// The shared period condition gives the ids 603 and 604 meanings of their
// own (employment, none); the register's saved trees store its two period
// columns under them, so they ask the plain period condition.
class TFCOkresWyposazenia final : public TFCOkresy {
public:
    TFCOkresWyposazenia(TFilterHost* wlasciciel, const QString& kolumna, const QString& nazwa, int id)
        : TFCOkresy(wlasciciel, kolumna, nazwa, id), id_(id)
    {
    }
    // The condition is built while the component carries the plain period id, so the base class
    // does not branch on 603 or 604.
    TFilterNode* WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik) override
    {
        return jakoOkresy([&] { return TFCOkresy::WarunekSQL(wezel, wartosc, wynik); });
    }
    // The value nodes need the same swap as the condition, or the tree would offer choices that
    // belong to another meaning of the id. The lambda returns nullptr only because jakoOkresy
    // expects a node pointer; the result is dropped.
    void DodajWezlyWartosci(TFilterHost& okno, TFilterNode* grupa, int tag) override
    {
        jakoOkresy([&] {
            TFCOkresy::DodajWezlyWartosci(okno, grupa, tag);
            return nullptr;
        });
    }

private:
    // Runs f with IdKomponentu temporarily set to 105 and hands back its result. The return value
    // is computed before the guard is destroyed, so f sees 105 throughout and the caller sees the
    // component's own id again.
    template <typename F>
    TFilterNode* jakoOkresy(F f)
    {
        // Restoring in a destructor covers every way out of f, a thrown exception included. A
        // plain assignment after the call would be skipped by a throw and leave the component
        // under the wrong id.
        struct Przywroc {
            TFCOkresWyposazenia& k;
            ~Przywroc() { k.IdKomponentu = k.id_; }
        } przywroc{*this};
        IdKomponentu = 105;
        return f();
    }
    // The id given at construction, kept separately because IdKomponentu is overwritten during the
    // swap.
    int id_;
};

// Reads for the form go over the connection of its own command when there is one, and otherwise
// over the shared edit connection. The fallback dereferences DataM, so the data module must exist
// by then.
qx::db::Connection& polaczenieFormy(TCommand* polecenie)
{
    return polecenie && polecenie->Connection ? polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

// Gives the first day of the working month: 17 March 2024 in AktualnyMiesiac becomes 1 March 2024.
// If no working month is set, today's month is used.
QDate pierwszyDzienMiesiacaRoboczego()
{
    const QDate d = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    return QDate(d.year(), d.month(), 1);
}

} // namespace

// ---- the register ----

TFWyposazenieNB::TFWyposazenieNB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FWyposazenieNB"));
    setWindowTitle(QStringLiteral("Wyposażenie"));
    LBig->setText(QStringLiteral("Wyposażenie"));
    // The same type number 59 is used in registerEquipmentTypes for the list window and the edit
    // form; the three have to stay equal.
    UstawTypObiektu(59);
    // The book-position column's caption follows the firm's kind: a width
    // saved under another kind's (shorter) caption would cut it.
    if (AktualnaFirma.IdRodzaju != 1)
        DBGrid->SetLayoutName(SekcjaSiatki() + u' ' + QString::number(AktualnaFirma.IdRodzaju));
    KolumnaRoku = QStringLiteral("data_nabycia");
    // The left join keeps items that have no linked book entry. The document number comes from the
    // entry only when that entry has a nonzero book number: with number 12 the entry's
    // NR_DOKUMENTU is shown, with 0 or null the item's own NUMER_RACHUNKU. The report reads its
    // cells by these column names, so renaming an alias here also affects the printout.
    BrowseDataSet.SqlSource = QStringLiteral(
        "select RV_WYPOSAZENIE.ID, RV_WYPOSAZENIE.Data_Nabycia, RV_WYPOSAZENIE.Nazwa, RV_WYPOSAZENIE.Cena,"
        " RV_ZAPIS.NR_ZAPISU_KSIEGI, RV_WYPOSAZENIE.Data_Likwidacji, RV_WYPOSAZENIE.Przyczyna_likwidacji,"
        " CASE WHEN COALESCE(RV_ZAPIS.NR_ZAPISU_KSIEGI, 0) = 0 THEN RV_WYPOSAZENIE.NUMER_RACHUNKU"
        " ELSE RV_ZAPIS.NR_DOKUMENTU END AS NR_DOKUMENTU, RV_WYPOSAZENIE.UZYTKOWNIK"
        " from RV_WYPOSAZENIE left join RV_ZAPIS on RV_ZAPIS.ID = RV_WYPOSAZENIE.pozycja_w_ksiedze");
    BrowseDataSet.SqlMainID = QStringLiteral("RV_WYPOSAZENIE.ID");
    // The firm is a bound parameter, so each run of the statement needs firmaWyposazenia in
    // Parameters. It is set here and again in UstawFiltrSQL.
    BrowseDataSet.SqlMainFilter = QStringLiteral("RV_WYPOSAZENIE.id_firmy = :firmaWyposazenia");
    BrowseDataSet.SqlOrder = QStringLiteral("Data_Nabycia");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaWyposazenia"), AktualnaFirma.Id);
    if (BrowseModel* m = DBGrid->Model()) {
        const std::pair<const char*, QString> podpisy[] = {
            {"Data_Nabycia", QStringLiteral("Data nabycia")},
            {"Nazwa", QStringLiteral("Nazwa")},
            {"Cena", QStringLiteral("Cena")},
            {"NR_ZAPISU_KSIEGI", assets::EtykietaPozycjiWKsiedze(AktualnaFirma.IdRodzaju)},
            {"Data_Likwidacji", QStringLiteral("Data likwidacji")},
            {"Przyczyna_likwidacji", QStringLiteral("Przyczyna likwidacji")},
            {"NR_DOKUMENTU", QStringLiteral("Nr dokumentu")},
            {"UZYTKOWNIK", QStringLiteral("Użytkownik")},
        };
        for (const auto& [kolumna, podpis] : podpisy)
            m->SetCaption(QString::fromLatin1(kolumna), podpis);
        m->SetKind(QStringLiteral("Data_Nabycia"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("Data_Likwidacji"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("Cena"), BrowseModel::Kind::Money);
    }
    DBGrid->setColumnWidth(4, 200);

    Filtry.DodajKomponent<TFCOkresWyposazenia>(QStringLiteral("data_nabycia"), QStringLiteral("Data nabycia"), 603);
    Filtry.DodajKomponent<TFCOkresWyposazenia>(QStringLiteral("data_likwidacji"), QStringLiteral("Data likwidacji"), 604);
    Filtry.DodajKomponent<assets::TFCWUzyciu>();

    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    BDrukuj->show();
    // All existing connections of the print button are dropped first, so that one click runs this
    // window's handler and nothing attached earlier.
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    // Narrower than for the print button: only clicked connections to this window are removed. The
    // replacement goes through UsunClick, which checks locked periods before it calls the
    // inherited deletion.
    disconnect(BDel, &QAbstractButton::clicked, this, nullptr);
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { UsunClick(); }); });
    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko używane w aktualnym roku   <F9>"));
}

// The firm id is put in after the base class has done its work, replacing any value already under
// that key. The filter therefore follows the current AktualnaFirma and the main filter has its
// parameter whatever the base call did.
void TFWyposazenieNB::UstawFiltrSQL(bool reset)
{
    TFBrowserTree::UstawFiltrSQL(reset);
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaWyposazenia"), AktualnaFirma.Id);
}

void TFWyposazenieNB::UsunClick()
{
    // The handler can also be reached other than by a click, so a disabled button has to stop it
    // here too.
    if (!BDel->isEnabled())
        return;
    ZaznaczoneWiersze siatka(DBGrid);
    // This has to come before BDelClick. Its result is not tested, so the only way it can hold
    // back the deletion is by throwing.
    SprawdzBlokadeZaznaczonych(siatka, QStringLiteral("DATA_NABYCIA"), QStringLiteral("RV_WYPOSAZENIE"), AktualnaFirma.Id,
                               QStringLiteral("ID"), QStringLiteral("ID_FIRMY"));
    BDelClick();
}

// Fills the list that TabelaWyposazenia reads by index: year in 1, firm name in 3, address in 4,
// kind of firm in 5, NIP in 6, statement in 7, filter description in 8 and bound values in 9.
// Moving a slot means changing both functions together. Slots 0 and 2 are not read by that
// builder.
QVariantList TFWyposazenieNB::ParametryWydruku()
{
    QVariantList p(10);
    p[0] = AktualnaFirma.Id;
    p[1] = AktualnyRok;
    p[2] = AktualnyMiesiacNr;
    p[3] = AktualnaFirma.NazwaPelna;
    p[4] = PobierzAdresFirmy(AktualnyKoniecMiesiaca).AdresPelny;
    p[5] = AktualnaFirma.IdRodzaju;
    p[6] = AktualnaFirma.NIP;
    // The grid's own order is left out and replaced, so the printout runs by acquisition date
    // however the list is sorted. The text still contains named placeholders, which is why the
    // matching Parameters go along in slot 9.
    p[7] = BrowseDataSet.SelectWithoutOrder() + QStringLiteral(" order by data_nabycia ");
    p[8] = PobierzOpisFiltru();
    p[9] = BrowseDataSet.Parameters;
    return p;
}

void TFWyposazenieNB::BDrukujClick()
{
    const QVariantList p = ParametryWydruku();
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.Inne.Wypos")))
        return;
    // The name must match the one given in registerEquipmentReport, since the report is looked up
    // by it.
    PrintReport(QStringLiteral("Wyposazenie"), 1, p, true);
}

// ---- the item ----

TFWyposazenie::TFWyposazenie(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWyposazenie"));
    auto* s = new QGridLayout(Klient);
    const auto etykieta = [this](const QString& t) { return new QLabel(t, Klient); };
    EData_Nabycia = new TQXDateEdit(Klient);
    EData_Nabycia->setObjectName(QStringLiteral("EData_Nabycia"));
    ENumer_Rachunku = new QLineEdit(Klient);
    ENumer_Rachunku->setObjectName(QStringLiteral("ENumer_Rachunku"));
    ENumer_Rachunku->setMaxLength(40);
    BDokumentPierwotny = new QToolButton(Klient);
    BDokumentPierwotny->setObjectName(QStringLiteral("BDokumentPierwotny"));
    BDokumentPierwotny->setText(QStringLiteral("..."));
    BDokumentPierwotny->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    qxfUsunUzytkownika = new QToolButton(Klient);
    qxfUsunUzytkownika->setObjectName(QStringLiteral("qxfUsunUzytkownika"));
    qxfUsunUzytkownika->setText(QStringLiteral("X"));
    EPozycja_W_Ksiedze = new TQXNumEdit(Klient);
    EPozycja_W_Ksiedze->setObjectName(QStringLiteral("EPozycja_W_Ksiedze"));
    EPozycja_W_Ksiedze->Decimals = 0;
    // The number is for display only. What gets saved is IdZapisu, which changes by picking an
    // entry or clearing the link, not by typing here.
    EPozycja_W_Ksiedze->setReadOnly(true);
    // Uses the same label source and the same fallback as the report, so form and printout name
    // the book position alike.
    const QString pozycja = assets::EtykietaPozycjiWKsiedze(AktualnaFirma.IdRodzaju);
    LNumer = etykieta(pozycja.isEmpty() ? QStringLiteral("Pozycja w księdze") : pozycja);
    ENazwa = new QLineEdit(Klient);
    ENazwa->setObjectName(QStringLiteral("ENazwa"));
    ENazwa->setMaxLength(60);
    ECena = new TQXNumEdit(Klient);
    ECena->setObjectName(QStringLiteral("ECena"));
    ECena->Decimals = 2;
    CZlikwidowano = new QCheckBox(QStringLiteral("Zlikwidowano"), Klient);
    CZlikwidowano->setObjectName(QStringLiteral("CZlikwidowano"));
    EData_Likwidacji = new TQXDateEdit(Klient);
    EData_Likwidacji->setObjectName(QStringLiteral("EData_Likwidacji"));
    EPrzyczyna_Likwidacji = new QLineEdit(Klient);
    EPrzyczyna_Likwidacji->setObjectName(QStringLiteral("EPrzyczyna_Likwidacji"));
    EPrzyczyna_Likwidacji->setMaxLength(60);
    EUzytkownik = new QLineEdit(Klient);
    EUzytkownik->setObjectName(QStringLiteral("EUzytkownik"));
    EUzytkownik->setMaxLength(60);
    // Holds the current grid row. The left cell is added with w and the right cell with w++, so in
    // a new pair the right cell must come last.
    int w = 0;
    s->addWidget(etykieta(QStringLiteral("Data nabycia")), w, 0);
    s->addWidget(EData_Nabycia, w++, 1);
    s->addWidget(etykieta(QStringLiteral("Numer dokumentu")), w, 0);
    auto* dokument = new QHBoxLayout;
    dokument->addWidget(ENumer_Rachunku);
    dokument->addWidget(BDokumentPierwotny);
    dokument->addWidget(qxfUsunUzytkownika);
    s->addLayout(dokument, w++, 1);
    s->addWidget(LNumer, w, 0);
    s->addWidget(EPozycja_W_Ksiedze, w++, 1);
    s->addWidget(etykieta(QStringLiteral("Nazwa")), w, 0);
    s->addWidget(ENazwa, w++, 1);
    s->addWidget(etykieta(QStringLiteral("Cena netto :")), w, 0);
    s->addWidget(ECena, w++, 1);
    s->addWidget(CZlikwidowano, w, 0);
    auto* dnia = new QHBoxLayout;
    dnia->addWidget(etykieta(QStringLiteral("Dnia")));
    dnia->addWidget(EData_Likwidacji);
    s->addLayout(dnia, w++, 1);
    s->addWidget(etykieta(QStringLiteral("Przyczyna likwidacji")), w, 0);
    s->addWidget(EPrzyczyna_Likwidacji, w++, 1);
    s->addWidget(etykieta(QStringLiteral("Użytkownik")), w, 0);
    s->addWidget(EUzytkownik, w++, 1);
    connect(ENazwa, &QLineEdit::textChanged, LName, &QLabel::setText);
    // Qt emits clicked for user actions and not for setChecked, so loading a record does not run
    // this handler. PrepareForm therefore calls CZlikwidowanoClick itself once the box is set.
    connect(CZlikwidowano, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { CZlikwidowanoClick(); }); });
    connect(BDokumentPierwotny, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BDokumentPierwotnyClick(); }); });
    connect(qxfUsunUzytkownika, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { qxfUsunUzytkownikaClick(); }); });
    // The placeholder names must match those bound in ApplyChanges. The firm is bound only for an
    // insert, the id only for an update, because each statement lacks the other parameter. The
    // returning clause yields the key of the new row.
    InsertCommand = QStringLiteral(
        "insert into RV_WYPOSAZENIE (id_firmy, data_nabycia, nazwa, cena, data_likwidacji, przyczyna_likwidacji,"
        " pozycja_w_ksiedze, numer_rachunku, uzytkownik) values (:ID_Firmy, :DATA_NABYCIA, :Nazwa, :CENA,"
        " :DATA_LIKWIDACJI, :PRZYCZYNA_LIKWIDACJI, :pozycja_w_ksiedze, :Numer_Rachunku, :Uzytkownik) returning id");
    // id_firmy is not among the updated columns, so editing never moves an item to another firm.
    UpdateCommand = QStringLiteral(
        "update RV_WYPOSAZENIE set data_nabycia = :DATA_NABYCIA, nazwa = :Nazwa, cena = :CENA,"
        " data_likwidacji = :DATA_LIKWIDACJI, przyczyna_likwidacji = :PRZYCZYNA_LIKWIDACJI,"
        " pozycja_w_ksiedze = :pozycja_w_ksiedze, numer_rachunku = :Numer_Rachunku, uzytkownik = :Uzytkownik"
        " where id = :ID");
    IdZZapytania = true;
}

// Mode 2 with a record at hand loads that record; any other case prepares an empty form for a new
// item. Both paths end by bringing the heading label and the disposal fields in line with what was
// set.
void TFWyposazenie::PrepareForm(bool)
{
    // The link and the shown number are reset before the branch, so nothing from an earlier use of
    // the form remains. The edit branch sets them again only if the record has a linked entry.
    IdZapisu = 0;
    EPozycja_W_Ksiedze->UstawKwote(Currency());
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja wyposażenia"));
        IdZapisu = Rekord->FieldByName(QStringLiteral("pozycja_w_ksiedze")).AsInteger();
        const QDate nabycie = Rekord->FieldByName(QStringLiteral("DATA_NABYCIA")).AsDate();
        // A missing acquisition date is shown through the date that stands for no value, since the
        // editor is given a date in either case.
        EData_Nabycia->UstawDate(nabycie.isValid() ? nabycie : DataBezWartosci());
        ENumer_Rachunku->setText(Rekord->FieldByName(QStringLiteral("Numer_Rachunku")).AsString());
        ENazwa->setText(Rekord->FieldByName(QStringLiteral("Nazwa")).AsString());
        // The counterpart of ApplyChanges, which writes the raw integer of the Currency; both
        // sides must keep the same stored form.
        ECena->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("CENA")).Value()));
        const QDate likwidacja = Rekord->FieldByName(QStringLiteral("DATA_LIKWIDACJI")).AsDate();
        // Only a date later than 1 January 1900 counts as a disposal. Null and 1 January 1900
        // itself leave the box clear, while 2 January 1900 would tick it.
        const bool zlikwidowano = likwidacja.isValid() && likwidacja > QDate(1900, 1, 1);
        CZlikwidowano->setChecked(zlikwidowano);
        EData_Likwidacji->UstawDate(zlikwidowano ? likwidacja : DataBezWartosci());
        EPrzyczyna_Likwidacji->setText(Rekord->FieldByName(QStringLiteral("PRZYCZYNA_LIKWIDACJI")).AsString());
        EUzytkownik->setText(Rekord->FieldByName(QStringLiteral("Uzytkownik")).AsString());
        // Comes after the stored document number has been put in the field, because a found entry
        // overwrites it with its own number. If the entry no longer exists, the stored number
        // stays visible.
        if (IdZapisu != 0)
            PokazPozycjeWKsiedze(IdZapisu);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie wyposażenia"));
        for (QLineEdit* e : {ENumer_Rachunku, ENazwa, EPrzyczyna_Likwidacji, EUzytkownik})
            e->clear();
        ECena->UstawKwote(Currency());
        CZlikwidowano->setChecked(false);
        // Both dates start on the first day of the working month. The disposal date is only a
        // suggestion: ApplyChanges stores null for it until the box is ticked.
        EData_Nabycia->UstawDate(pierwszyDzienMiesiacaRoboczego());
        EData_Likwidacji->UstawDate(pierwszyDzienMiesiacaRoboczego());
    }
    // Set explicitly because textChanged is not emitted when the name stays the same, for example
    // empty before and after.
    LName->setText(ENazwa->text());
    CZlikwidowanoClick();
}

void TFWyposazenie::CZlikwidowanoClick()
{
    const bool z = CZlikwidowano->isChecked();
    EData_Likwidacji->setEnabled(z);
    EPrzyczyna_Likwidacji->setEnabled(z);
    // In edit mode the date is left alone, because PrepareForm calls this method after loading and
    // would otherwise overwrite the stored disposal date.
    if (z && trybEdycji() != 2)
        EData_Likwidacji->UstawDate(pierwszyDzienMiesiacaRoboczego());
}

void TFWyposazenie::BDokumentPierwotnyClick()
{
    // Purchases dated on the acquisition date; the date goes bound.
    TListaParametrow::Dodaj(QStringLiteral("ParametrWyboruZapisu"),
                            QStringLiteral(" and data_zapisu = :wyposazenieDataZapisu and KIERUNEK = 2"));
    TListaParametrow::Dodaj(QStringLiteral("ParametryWyboruZapisu"),
                            QVariantMap{{QStringLiteral("wyposazenieDataZapisu"), EData_Nabycia->Data()}});
    // Both parameters above must be in place before the browser opens: one holds the condition
    // text, the other the value for the placeholder in it. A result of 0 means nothing was chosen,
    // and the present link is kept.
    const int id = SelectFromBrowser(8, QStringLiteral("0"), nullptr, false, 0, nullptr).toInt();
    if (id != 0) {
        IdZapisu = id;
        PokazPozycjeWKsiedze(id);
    }
}

// Breaks the link to the book entry on the form only; the row changes when ApplyChanges writes
// null for IdZapisu 0.
void TFWyposazenie::qxfUsunUzytkownikaClick()
{
    IdZapisu = 0;
    EPozycja_W_Ksiedze->UstawKwote(Currency());
    ENumer_Rachunku->clear();
}

void TFWyposazenie::PokazPozycjeWKsiedze(int idZapisu)
{
    auto r = polaczenieFormy(Polecenie).exec(QStringLiteral("SELECT NR_ZAPISU_KSIEGI, NR_DOKUMENTU FROM RV_ZAPIS WHERE ID = ?"),
                                        qx::db::Params(QVariantList{idZapisu}));
    // An entry that cannot be found leaves both fields as they are and raises no error.
    if (r.eof())
        return;
    // The book number is a whole number shown in an amount field without decimals, so it is
    // converted as whole units: 125 appears as 125.
    EPozycja_W_Ksiedze->UstawKwote(Currency::fromWhole(r.value(0).toLongLong()));
    ENumer_Rachunku->setText(r.value(1).toString());
}

void TFWyposazenie::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData_Nabycia->Data(), EData_Nabycia->Data());
    try {
        // The check knows nothing of the form's controls. Its exception is caught and thrown again
        // with the same message and the disposal date field attached, which ties the message to
        // that control.
        assets::SprawdzDateLikwidacji(CZlikwidowano->isChecked(), EData_Nabycia->Data(), EData_Likwidacji->Data());
    } catch (const EMessOut& e) {
        throw EMessOut(EData_Likwidacji, nullptr, e.message(), QString(), 0);
    }
}

// Binds the form's values to whichever statement is in use. Optional values get an explicit
// DataType, so that a null still has a type when it is bound.
void TFWyposazenie::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_Firmy")).Value = AktualnaFirma.Id;
    TParameter& pozycja = p.ParamByName(QStringLiteral("pozycja_w_ksiedze"));
    pozycja.DataType = QMetaType::Int;
    // IdZapisu 0 means no linked entry and is stored as a typed null rather than as the number 0;
    // the list's left join then finds no entry for the item.
    pozycja.Value = IdZapisu != 0 ? QVariant(IdZapisu) : QVariant(QMetaType(QMetaType::Int));
    p.ParamByName(QStringLiteral("DATA_NABYCIA")).Value = EData_Nabycia->Data();
    p.ParamByName(QStringLiteral("Numer_Rachunku")).Value = ENumer_Rachunku->text();
    p.ParamByName(QStringLiteral("Nazwa")).Value = ENazwa->text();
    TParameter& cena = p.ParamByName(QStringLiteral("CENA"));
    cena.DataType = QMetaType::LongLong;
    cena.Value = qlonglong(ECena->Kwota().raw());
    TParameter& likwidacja = p.ParamByName(QStringLiteral("DATA_LIKWIDACJI"));
    likwidacja.DataType = QMetaType::QDate;
    // The box decides, not the date field: the field may still show a date while disabled, and
    // null is stored all the same.
    likwidacja.Value = CZlikwidowano->isChecked() ? QVariant(EData_Likwidacji->Data()) : QVariant(QMetaType(QMetaType::QDate));
    p.ParamByName(QStringLiteral("PRZYCZYNA_LIKWIDACJI")).Value = EPrzyczyna_Likwidacji->text();
    p.ParamByName(QStringLiteral("Uzytkownik")).Value = EUzytkownik->text();
    TZbiorTypow typy;
    typy.Dodaj(83);
    RefreshBrowsers(typy, false);
}

void registerEquipmentTypes(ObjectTypeRegistry& registry)
{
    // qobject_cast gives null for an owner that is not a widget, and the window is then created
    // without a parent.
    registry.registerListWindow(59, [](QObject* owner) { return new TFWyposazenieNB(qobject_cast<QWidget*>(owner)); });
    registry.registerEditForm(59, [](QObject* owner) { return new TFWyposazenie(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::assets_ui
