// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/advance_windows.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/data/query.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "owners/lump_sum_periods.h"
#include "owners_ui/lump_sum_window.h"
#include "shell/context/working_period.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace qx::owners_ui {

namespace {

// Lets the user enter and list advances on an owner's lump-sum income tax, kept in
// RV_ZALICZKA_RYCZALT. The form fills its controls in PrepareForm and binds them to the insert or
// update in ApplyChanges; the browser lists the rows of the owner in AktualnyUdzialowiec. The
// period type chosen by the radio buttons decides what the period list holds and, with the year
// and the period number, gives the stored date range. Ranges go through a locked-period check
// before a save, and a separate function does the like for rows to be deleted.
TQXNumEdit* poleKwoty(QWidget* rodzic)
{
    auto* e = new TQXNumEdit(rodzic);
    e->Decimals = 2;
    return e;
}

const Currency NajwiekszaZaliczka = Currency::fromWhole(10'000'000);

// Brings an amount into the range 0 to 10 000 000 on saving, without a message: -50 becomes 0 and
// 12 000 000 becomes 10 000 000. Returned by value because std::clamp hands back a reference, here
// possibly to the temporary zero.
Currency wGranicy(Currency c)
{
    return std::clamp(c, Currency(), NajwiekszaZaliczka);
}

} // namespace

TFZaliczkaRyczalt::TFZaliczkaRyczalt(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FZaliczkaRyczalt"));
    LabelName->setText(QStringLiteral("Zaliczka na zryczałtowany podatek dochodowy"));
    auto* s = new QGridLayout(Klient);
    ERok = new QSpinBox(Klient);
    ERok->setObjectName(QStringLiteral("ERok"));
    // 2100 rather than a range that ended in 2020.
    ERok->setRange(2000, 2100);
    auto* g = new QGroupBox(QStringLiteral(" Typ okresu "), Klient);
    auto* gl = new QHBoxLayout(g);
    BMiesiac = new QRadioButton(QStringLiteral("Miesiąc"), g);
    BKwartal = new QRadioButton(QStringLiteral("Kwartał"), g);
    BPolRoku = new QRadioButton(QStringLiteral("Pół roku"), g);
    BRok = new QRadioButton(QStringLiteral("Rok"), g);
    // Qt emits clicked for the user's click but not for setChecked. Code that checks a button
    // itself, as PrepareForm does, has to call WypelnijOkresy afterwards.
    for (QRadioButton* r : {BMiesiac, BKwartal, BPolRoku, BRok}) {
        gl->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { WypelnijOkresy(); });
    }
    BMiesiac->setChecked(true);
    LOkres = new QLabel(QStringLiteral("Okres"), Klient);
    EOkres = new QComboBox(Klient);
    EOkres->setObjectName(QStringLiteral("EOkres"));
    EKwota = poleKwoty(Klient);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    EWplata = poleKwoty(Klient);
    EWplata->setObjectName(QStringLiteral("EWplata"));
    s->addWidget(new QLabel(QStringLiteral("Rok"), Klient), 0, 0);
    s->addWidget(ERok, 0, 1);
    s->addWidget(g, 1, 0, 1, 2);
    s->addWidget(LOkres, 2, 0);
    s->addWidget(EOkres, 2, 1);
    s->addWidget(new QLabel(QStringLiteral("Obliczona kwota zaliczki"), Klient), 3, 0);
    s->addWidget(EKwota, 3, 1);
    s->addWidget(new QLabel(QStringLiteral("Rzeczywista wpłata"), Klient), 4, 0);
    s->addWidget(EWplata, 4, 1);
    InsertCommand = QStringLiteral(
        "insert into RV_ZALICZKA_RYCZALT (ID_UDZIALOWCA, OKRES_OD, OKRES_DO, TYP_OKRESU, ID_OKRESU, NAZWA_OKRESU,"
        " KWOTA, WPLATA, ROK) values (:ID_UDZIALOWCA, :OKRES_OD, :OKRES_DO, :TYP_OKRESU, :ID_OKRESU, :NAZWA_OKRESU,"
        " :KWOTA, :WPLATA, :ROK) returning id");
    UpdateCommand = QStringLiteral(
        "update RV_ZALICZKA_RYCZALT set OKRES_OD = :OKRES_OD, OKRES_DO = :OKRES_DO, TYP_OKRESU = :TYP_OKRESU,"
        " ID_OKRESU = :ID_OKRESU, NAZWA_OKRESU = :NAZWA_OKRESU, KWOTA = :KWOTA, WPLATA = :WPLATA, ROK = :ROK"
        " where ID = :ID");
    IdZZapytania = true;
}

QChar TFZaliczkaRyczalt::RodzajOkresu() const
{
    return RodzajOkresuPrzyciskow(BRok, BPolRoku, BKwartal);
}

// Matches the period list to the chosen type. The list is rebuilt only when its first entry is not
// the first name of that type, so clicking the same type again keeps the period already picked.
void TFZaliczkaRyczalt::WypelnijOkresy()
{
    const QChar r = RodzajOkresu();
    // A year has no part to choose. The entries are only hidden, so going from months to year and
    // back finds the month list and its selection as they were.
    if (r == u'R') {
        EOkres->hide();
        LOkres->hide();
        return;
    }
    const int ile = r == u'M' ? 12 : r == u'K' ? 4 : 2;
    if (EOkres->count() == 0 || EOkres->itemText(0) != owners::NazwaOkresu(r, 0)) {
        EOkres->clear();
        for (int i = 0; i < ile; ++i)
            EOkres->addItem(owners::NazwaOkresu(r, i));
        EOkres->setCurrentIndex(0);
    }
    EOkres->show();
    LOkres->show();
}

void TFZaliczkaRyczalt::PrepareForm(bool)
{
    // The spin box cannot hold 0 and goes to its minimum, 2000. The last step of the method takes
    // that value as no year given and puts in the working year.
    ERok->setValue(0);
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja zaliczki na podatek dochodowy"));
        // Only the first letter counts; anything other than K, P or R, an empty field included,
        // selects the month button.
        const QString typ = Rekord->FieldByName(QStringLiteral("typ_okresu")).AsString().left(1);
        QRadioButton* r = typ == u'K' ? BKwartal : typ == u'P' ? BPolRoku : typ == u'R' ? BRok : BMiesiac;
        r->setChecked(true);
        // Has to run before the index is set: a rebuild empties the list and selects entry 0,
        // which would lose the stored period.
        WypelnijOkresy();
        // Periods are numbered from 1 in the table and from 0 in the list, so id_okresu 3 selects
        // index 2. A yearly row selects nothing.
        EOkres->setCurrentIndex(typ == u'R' ? -1 : Rekord->FieldByName(QStringLiteral("id_okresu")).AsInteger() - 1);
        ERok->setValue(Rekord->FieldByName(QStringLiteral("rok")).AsInteger());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("kwota")).Value()));
        EWplata->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("wplata")).Value()));
        wczytaneOd_ = Rekord->FieldByName(QStringLiteral("okres_od")).AsDate();
        wczytaneDo_ = Rekord->FieldByName(QStringLiteral("okres_do")).AsDate();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie zaliczki na podatek dochodowy"));
        BMiesiac->setChecked(true);
        WypelnijOkresy();
        EOkres->setCurrentIndex(0);
        EKwota->UstawKwote(Currency());
        EWplata->UstawKwote(Currency());
    }
    if (ERok->value() <= ERok->minimum())
        ERok->setValue(OkresRoboczy.Rok);
}

void TFZaliczkaRyczalt::ApplyChanges(TCommand& p)
{
    const QChar rodzaj = RodzajOkresu();
    // The period's number counted from 1, with 0 for a year: the second entry of the quarter list
    // gives 2, and NazwaOkresu below then gets 1, as it counts from 0.
    const int numer = rodzaj == u'R' ? 0 : EOkres->currentIndex() + 1;
    const owners::TGraniceOkresu g = owners::OkresZNumeru(rodzaj, ERok->value(), numer);
    // Both ranges are handed over because moving an advance touches the period it leaves as well
    // as the one it enters. With no loaded dates the new range stands in for the old.
    SprawdzBlokadeOkresow(AktualnyUdzialowiec.Id, wczytaneOd_.isValid() ? wczytaneOd_ : g.Od,
                          wczytaneDo_.isValid() ? wczytaneDo_ : g.Do, g.Od, g.Do);
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("ID_UDZIALOWCA")).Value = AktualnyUdzialowiec.Id;
    p.ParamByName(QStringLiteral("OKRES_OD")).Value = g.Od;
    p.ParamByName(QStringLiteral("OKRES_DO")).Value = g.Do;
    p.ParamByName(QStringLiteral("TYP_OKRESU")).Value = QString(rodzaj);
    p.ParamByName(QStringLiteral("ID_OKRESU")).Value = numer;
    p.ParamByName(QStringLiteral("NAZWA_OKRESU")).Value = owners::NazwaOkresu(rodzaj, numer - 1);
    p.ParamByName(QStringLiteral("KWOTA")).Value = qlonglong(wGranicy(EKwota->Kwota()).raw());
    p.ParamByName(QStringLiteral("WPLATA")).Value = qlonglong(wGranicy(EWplata->Kwota()).raw());
    p.ParamByName(QStringLiteral("ROK")).Value = ERok->value();
}

TFZaliczkaRyczaltB::TFZaliczkaRyczaltB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FZaliczkaRyczaltB"));
    setWindowTitle(QStringLiteral("Zaliczki na podatek dochodowy"));
    LBig->setText(QStringLiteral("Zaliczki na podatek dochodowy"));
    UstawTypObiektu(TypZaliczkiRyczaltu);
    BrowseDataSet.SqlSource = QStringLiteral(
        "select id,okres_od,okres_do,rok,typ_okresu,id_okresu,nazwa_okresu,kwota, wplata from RV_ZALICZKA_RYCZALT");
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = QStringLiteral("okres_od");
    BrowseDataSet.SqlMainFilter = QStringLiteral("id_udzialowca = :udzialowiecZaliczek");
    BrowseDataSet.Parameters.insert(QStringLiteral("udzialowiecZaliczek"), AktualnyUdzialowiec.Id);
    KolumnaRoku = QStringLiteral("okres_od");
    BRokFiltruj->show();
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("okres_od"), QStringLiteral("Okres Od")},
                                                {QStringLiteral("okres_do"), QStringLiteral("Okres Do")},
                                                {QStringLiteral("rok"), QStringLiteral("ROK")},
                                                {QStringLiteral("typ_okresu"), QStringLiteral("Typ Okresu")},
                                                {QStringLiteral("nazwa_okresu"), QStringLiteral("Okres")},
                                                {QStringLiteral("kwota"), QStringLiteral("Kwota")},
                                                {QStringLiteral("wplata"), QStringLiteral("Wpłata")}});
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("wplata"), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("okres_od"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("okres_do"), BrowseModel::Kind::Date);
    }
}

// The owner may have changed since the constructor ran, so the id is put in again. It is set after
// the base call, so it holds whatever that call did to the parameters.
void TFZaliczkaRyczaltB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.Parameters.insert(QStringLiteral("udzialowiecZaliczek"), AktualnyUdzialowiec.Id);
}

// Passes the stored range of every listed advance to the locked-period check, one query per id. It
// has to run before the delete, while the rows can still be read. An id with no row is skipped.
void SprawdzBlokadeUsuwanychZaliczek(const QList<qint64>& id)
{
    for (qint64 i : id) {
        Tex q(QStringLiteral("select okres_od, okres_do from RV_ZALICZKA_RYCZALT where id = ?"),
              qx::db::Params(QVariantList{i}));
        if (!q.Eof())
            SprawdzBlokadeUsuwaniaZakresu(q.Field(0).AsString(), q.Field(1).AsString(), AktualnyUdzialowiec.Id);
    }
}

} // namespace qx::owners_ui
