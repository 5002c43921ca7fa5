// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "reports/results/wyniki.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/payroll_transfers.h"
#include "payroll_ui/rate_windows.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

namespace qx::payroll_ui {

using payroll::KontekstListyPlac;

namespace {

// Placeholder shown in the number field while the real number is still to be assigned.
// BGenerujClick also compares against this text to recognise a new list without a number, so both
// uses must keep the same constant.
const QString AutoNumerListy = QStringLiteral("<Auto>");
// Section of the user's settings in which showEvent and done keep the state of the sum button.
const QString SekcjaFormy = QStringLiteral("FORM_POS FListaPlac");

// Amounts are bound as the raw 64-bit integer of Currency. Reading goes the other way through
// Currency::fromStored, so both directions must keep the same scale.
QVariant kwotaListy(Currency k)
{
    return qlonglong(k.raw());
}

} // namespace

// Builds the three pages and then composes the SQL text that ApplyChanges later fills with values.
// No data is read here: PrepareForm sets the object id and the fields, and binds the two grids.
TFListaPlac::TFListaPlac(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FListaPlac"));
    LabelName->setText(QStringLiteral("Numer listy"));
    resize(820, 540);
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);
    TabGlowne = zbudujGlowne();
    Strony->addTab(TabGlowne, QStringLiteral(" &Główne "));
    TabPozycje = zbudujPozycje();
    Strony->addTab(TabPozycje, QStringLiteral(" &Pozycje listy "));
    TPrzelewy = zbudujPrzelewy();
    Strony->addTab(TPrzelewy, QStringLiteral("P&rzelewy"));
    // Connected after the pages are added, because QTabWidget emits currentChanged when it
    // receives its first tab, and FrPrzelewy does not exist at that moment. The refresh on
    // entering the transfers page picks up changes made on the positions page, since both grids
    // read RV_POZYCJA_LISTY_PLAC.
    connect(Strony, &QTabWidget::currentChanged, this, [this](int i) {
        if (Strony->widget(i) == TPrzelewy && FrPrzelewy->DBGrid->Active())
            WykonajZKomunikatem([this] { FrPrzelewy->DBGrid->RefreshIt(); });
    });
    // textChanged fires for setText as well as for typing, so the heading also follows the
    // placeholder and the number assigned in BOKClick.
    connect(ENumer, &QLineEdit::textChanged, LName, &QLabel::setText);
    // One column list feeds both statements, and the names double as parameter names that
    // ApplyChanges must fill. The text is split on a comma followed by a space, so that separator
    // has to be kept when a column is added. NUMER, for example, becomes ":NUMER" for the insert
    // and "NUMER = :NUMER" for the update.
    const QString kolumny = QStringLiteral("DATA_LISTY, OKRES_OD, OKRES_DO, NUMER, KWOTA_PFRON, ART_28, KWOTA_US, "
                                           "KWOTA_UZ, KWOTA_FP, ILOSC_POZYCJI, BRUTTO, PODATEK, WYPLATA, ZUS");
    QStringList parametry, zmiany;
    for (const QString& k : kolumny.split(QStringLiteral(", "))) {
        parametry << u':' + k;
        zmiany << k + QStringLiteral(" = :") + k;
    }
    InsertCommand = QStringLiteral("insert into RV_LISTA_PLAC (ID, ID_FIRMY, ") + kolumny
                    + QStringLiteral(") values (:ID, :ID_FIRMY, ") + parametry.join(QStringLiteral(", ")) + u')';
    // ID_FIRMY is absent from the update, so an edited list stays with its company; ApplyChanges
    // sets that parameter just for the insert.
    UpdateCommand = QStringLiteral("update RV_LISTA_PLAC set ") + zmiany.join(QStringLiteral(", "))
                    + QStringLiteral(" where ID = :ID");
}

QWidget* TFListaPlac::zbudujGlowne()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    auto* lista = new QGroupBox(QStringLiteral(" Lista "), w);
    auto* l = new QFormLayout(lista);
    ENumer = new QLineEdit(lista);
    // Qt applies this limit to setText too, so a number set by code has to fit in 20 characters as
    // well.
    ENumer->setMaxLength(20);
    l->addRow(QStringLiteral("Numer"), ENumer);
    auto* okres = new QHBoxLayout;
    EZaOkresOd = PoleDaty(lista);
    EZaOkresDo = PoleDaty(lista);
    okres->addWidget(new QLabel(QStringLiteral("Od"), lista));
    okres->addWidget(EZaOkresOd);
    okres->addWidget(new QLabel(QStringLiteral("Do"), lista));
    okres->addWidget(EZaOkresDo);
    l->addRow(QStringLiteral("Za okres"), okres);
    EDataListy = PoleDaty(lista);
    l->addRow(QStringLiteral("Data listy"), EDataListy);
    uklad->addWidget(lista);
    auto* doplaty = new QGroupBox(QStringLiteral(" Dopłaty i korekty "), w);
    auto* d = new QFormLayout(doplaty);
    // The three amounts of this group are stored in KWOTA_US, KWOTA_UZ and KWOTA_FP, in the order
    // of the fields.
    EUbezpieczeniaSpoleczne = new TQXNumEdit(doplaty);
    d->addRow(QStringLiteral("Ubezpieczenia społeczne"), EUbezpieczeniaSpoleczne);
    EUbezpieczeniaZdrowotne = new TQXNumEdit(doplaty);
    d->addRow(QStringLiteral("Ubezpieczenia zdrowotne"), EUbezpieczeniaZdrowotne);
    ESkladkiNaFP = new TQXNumEdit(doplaty);
    d->addRow(QStringLiteral("Składki na FP i FGŚP"), ESkladkiNaFP);
    uklad->addWidget(doplaty);
    // This title is the one for periods ending before 2007; PrepareForm replaces it for later
    // ones.
    GFormularz = new QGroupBox(QStringLiteral(" Formularz ZPIT-4 "), w);
    auto* g = new QFormLayout(GFormularz);
    // Stored in ART_28, while EKwotaNaPFRON below goes to KWOTA_PFRON. PrepareForm reads them in
    // the opposite order to the one on screen.
    EKwotaPobrana = new TQXNumEdit(GFormularz);
    auto* art = new QLabel(QStringLiteral("Kwota potrąconego wynagrodzenia z tytułu terminowego wpłacenia podatku "
                                          "dochodowego"),
                           GFormularz);
    art->setWordWrap(true);
    // The long caption on a line of its own, wrapped at the box's width.
    g->addRow(art);
    g->addRow(QString(), EKwotaPobrana);
    EKwotaNaPFRON = new TQXNumEdit(GFormularz);
    g->addRow(QStringLiteral("Kwota pobranego podatku przekazana na PFRON ..."), EKwotaNaPFRON);
    uklad->addWidget(GFormularz);
    uklad->addStretch();
    return w;
}

QWidget* TFListaPlac::zbudujPozycje()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    FrPozycje = new TFrBrowser(w);
    FrPozycje->TypObiektu = payroll::TypPozycjiListy;
    uklad->addWidget(FrPozycje, 1);
    PSum = new QWidget(w);
    auto* s = new QHBoxLayout(PSum);
    s->setSpacing(8);
    auto* suma = new QLabel(QStringLiteral("SUMA:"), PSum);
    suma->setToolTip(QStringLiteral("Sumy zapisów w bieżącym widoku"));
    s->addWidget(suma);
    // Addresses of the member pointers, so that the loop can create the labels and store them in
    // the class. The order must match the captions in the next array.
    QLabel** pola[] = {&LSumBrutto, &LSumSpolU, &LSumZdrowotne, &LSumSpolP};
    const char* const podpisy[] = {"Brutto:", "Społ. (U)", "Zdrowotne", "Społ. (P)"};
    for (int i = 0; i < 4; ++i) {
        // The captions are plain char literals with Polish letters, hence the explicit UTF-8
        // conversion.
        s->addWidget(new QLabel(QString::fromUtf8(podpisy[i]), PSum));
        *pola[i] = new QLabel(PSum);
        (*pola[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*pola[i])->setMinimumWidth(100);
        (*pola[i])->setFrameShape(QFrame::Panel);
        (*pola[i])->setFrameShadow(QFrame::Sunken);
        s->addWidget(*pola[i]);
    }
    s->addStretch();
    // The panel stays hidden until BShowSum is switched on, which also keeps DBGridReload from
    // querying sums nobody sees.
    PSum->hide();
    uklad->addWidget(PSum);
    auto* przyciski = new QHBoxLayout;
    BShowSum = new QToolButton(w);
    BShowSum->setText(QStringLiteral("Σ"));
    BShowSum->setCheckable(true);
    BShowSum->setToolTip(QStringLiteral("Sumowanie pozycji listy"));
    BZestawienie = new TQXButton(QStringLiteral("Zest. dla ubezpieczonego"), w);
    BZestawienie->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    // Disabled until the grid reports rows, because the statement is made for the current
    // position.
    BZestawienie->setEnabled(false);
    przyciski->addWidget(BShowSum);
    przyciski->addWidget(BZestawienie);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    // The frame's buttons are routed through this form, which loads the rates and sets the list
    // context before passing adding and editing on to the frame.
    ZastapPrzyciskiRamki(this, FrPozycje, [this] { BInsertClick(); }, [this] { BUpdateClick(); },
                         [this] { BDelClick(); });
    // Bound to toggled and not to clicked, so that setChecked in showEvent opens the panel in the
    // same way as the user's click does.
    connect(BShowSum, &QToolButton::toggled, this, [this] { WykonajZKomunikatem([this] { BShowSumClick(); }); });
    connect(BZestawienie, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BZestawienieClick(); }); });
    connect(FrPozycje->DBGrid, &TQXDBGrid::HaveRows, this, [this] { BZestawienie->setEnabled(true); });
    connect(FrPozycje->DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BZestawienie->setEnabled(false); });
    // The sums are read again after the grid counts its rows, so they follow added, changed and
    // deleted positions.
    connect(FrPozycje->DBGrid, &TQXDBGrid::RowsCounted, this, [this] { WykonajZKomunikatem([this] { DBGridReload(); }); });
    return w;
}

QWidget* TFListaPlac::zbudujPrzelewy()
{
    auto* w = new QWidget(Strony);
    auto* uklad = new QVBoxLayout(w);
    FrPrzelewy = new TFrBrowser(w);
    FrPrzelewy->PanelDn->hide();
    uklad->addWidget(FrPrzelewy, 1);
    auto* przyciski = new QHBoxLayout;
    BGeneruj = new TQXButton(QStringLiteral("&Generuj"), w);
    BGeneruj->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    BGenerujWszystkie = new TQXButton(QStringLiteral("Generuj &wszystkie"), w);
    BGenerujWszystkie->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    BZatwierdzaj = new QCheckBox(QStringLiteral("Zatwierdzaj formatką"), w);
    // This box is passed to UtworzPrzelew for each transfer. While it is ticked, BGenerujClick
    // also leaves out its closing message.
    BZatwierdzaj->setChecked(true);
    for (TQXButton* b : {BGeneruj, BGenerujWszystkie}) {
        b->setEnabled(false);
        przyciski->addWidget(b);
    }
    przyciski->addWidget(BZatwierdzaj);
    przyciski->addStretch();
    uklad->addLayout(przyciski);
    // Both buttons share one handler: false takes the current row, true asks for the positions of
    // the whole list.
    connect(BGeneruj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BGenerujClick(false); }); });
    connect(BGenerujWszystkie, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BGenerujClick(true); }); });
    connect(FrPrzelewy->DBGrid, &TQXDBGrid::HaveRows, this, [this] {
        BGeneruj->setEnabled(true);
        BGenerujWszystkie->setEnabled(true);
    });
    connect(FrPrzelewy->DBGrid, &TQXDBGrid::DontHaveRows, this, [this] {
        BGeneruj->setEnabled(false);
        BGenerujWszystkie->setEnabled(false);
    });
    return w;
}

qx::db::Connection& TFListaPlac::polaczenie() const
{
    // The connection is derived from the form's command, so the queries made here use the same one
    // as the rest of the form.
    return PolaczenieFormy(Polecenie);
}

// ---- the lines ----

bool TFListaPlac::OdswiezStawkiZUS()
{
    // The rates depend on the list date, which the user can change between operations, so the date
    // is compared before positions are added, edited or copied. With an unchanged date the load is
    // skipped.
    const QDate d = EDataListy->date();
    if (d == DataStawekZUS)
        return true;
    // The remembered date changes just after a successful load. After a failure the next call
    // tries again, and the false result makes the callers give up before they touch any position.
    if (!payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, d))
        return false;
    DataStawekZUS = d;
    return true;
}

void TFListaPlac::ustawKontekst()
{
    // Hands the list's data over through the shared KontekstListyPlac, so it must run before the
    // frame opens a position. The values are matched by position and three neighbours are dates,
    // so a swapped pair would still compile.
    KontekstListyPlac = {PobierzIdObiektu(), EZaOkresOd->date(), EZaOkresDo->date(), EDataListy->date(), ENumer->text()};
}

void TFListaPlac::BInsertClick()
{
    // The order matters: rates first, then the context, then the frame's own action. Without rates
    // no position is started.
    if (!OdswiezStawkiZUS())
        return;
    ustawKontekst();
    FrPozycje->BInsertClick();
    FrPozycje->DBGrid->setFocus();
}

void TFListaPlac::BUpdateClick()
{
    // Editing needs the same preparation as adding, since the list date or period may have changed
    // since the last position was opened.
    if (!OdswiezStawkiZUS())
        return;
    ustawKontekst();
    FrPozycje->BUpdateClick();
    FrPozycje->DBGrid->setFocus();
}

void TFListaPlac::BDelClick()
{
    // Deleting uses neither the rates nor the context, so it goes straight to the frame.
    FrPozycje->BDelClick();
    FrPozycje->DBGrid->setFocus();
}

void TFListaPlac::KopiujPozycjeListy(int zrodlo)
{
    // PrepareForm calls this after setting the new id and the dates, because the copies are made
    // for that id, period and list date. If the rates cannot be loaded, nothing is copied and the
    // new list stays without positions.
    if (!OdswiezStawkiZUS())
        return;
    // The callback supplies ids for the copied positions. As with the list's own id in
    // PrepareForm, the value used is NewId plus one: a result of 41 gives id 42.
    payroll::KopiujPozycjeListy(polaczenie(), zrodlo, PobierzIdObiektu(), EZaOkresOd->date(), EZaOkresDo->date(),
                                [] { return DataM->NewId(payroll::TypPozycjiListy) + 1; }, EDataListy->date());
}

void TFListaPlac::BShowSumClick()
{
    PSum->setVisible(BShowSum->isChecked());
    // DBGridReload skips its work while the button is off, so switching it on has to trigger the
    // first calculation.
    DBGridReload();
}

void TFListaPlac::DBGridReload()
{
    if (!BShowSum->isChecked())
        return;
    // The sums come from the database for the whole list and not from the rows loaded in the grid.
    // COALESCE turns the null sum of an empty list into 0, and the cast gives fromStored a plain
    // 64-bit integer.
    auto r = polaczenie().exec(
        QStringLiteral("select cast(COALESCE(sum(BRUTTO), 0) as bigint), cast(COALESCE(sum(ZUSU), 0) as bigint), "
                       "cast(COALESCE(sum(UBEZPIECZENIE_ZDROWOTNE_ODLICZONE), 0) as bigint), "
                       "cast(COALESCE(sum(ZUSP), 0) as bigint) from RV_POZYCJA_LISTY_PLAC where TYP_NAGLOWKA = 1 and "
                       "ID_NAGLOWKA = ?"),
        qx::db::Params(QVariantList{PobierzIdObiektu()}));
    // The order must follow the columns of the select: column 0 is BRUTTO, 1 ZUSU, 2 the health
    // insurance, 3 ZUSP.
    QLabel* pola[] = {LSumBrutto, LSumSpolU, LSumZdrowotne, LSumSpolP};
    for (int i = 0; i < 4; ++i)
        pola[i]->setText(FormatujKwote(r.eof() ? Currency() : Currency::fromStored(r.value(i)), 2));
}

void TFListaPlac::BZestawienieClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.ListPlac.PozListy.ZestDlaUbezp")))
        return;
    // The dataset is brought in line with the grid before the current id is read, so that the
    // statement is made for the row the user sees selected.
    FrPozycje->DBGrid->SynchronizeDataSet();
    const auto id = FrPozycje->DBGrid->CurrentId();
    if (!id)
        return;
    // The results window is obtained by reference and not created here, so its memo is cleared
    // first to keep earlier text out of this statement.
    TFWyniki& w = Wyniki();
    w.Memo->clear();
    for (const payroll::TLiniaZestawienia& l :
         payroll::ZestawienieDlaUbezpieczonego(polaczenie(), int(*id), AktualnaFirma.Nazwa, AktualnaFirma.RCA != 0,
                                               EZaOkresOd->date(), EZaOkresDo->date())) {
        // A fresh style for each line keeps bold type from carrying over to the next one.
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, palette().color(QPalette::WindowText), styl, 0, TNumeracja::Brak,
                           Qt::AlignLeft);
    }
    w.Panel1->show();
    w.UstawUprawnieniaIPokaz(QStringLiteral("RV.Fm.Op.Plac.ListPlac.PozListy.ZestDlaUbezp.WysylEx"),
                             QStringLiteral("RV.Fm.Op.Plac.ListPlac.PozListy.ZestDlaUbezp.WysylEx"),
                             QStringLiteral("RV.Fm.Op.Plac.ListPlac.PozListy.ZestDlaUbezp.Druk"));
}

// ---- transfers ----

void TFListaPlac::BGenerujClick(bool wszystkie)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.ListPlac.GenerPrzel")))
        return;
    // The transfer title is built from the list number, and a new list under automatic numbering
    // has just the placeholder until BOKClick assigns one. A new list with a number typed by hand
    // passes this test.
    if (trybEdycji() == TrybDodawania && ENumer->text() == AutoNumerListy) {
        PokazKomunikat(QStringLiteral("Przelewy można utworzyć dopiero po zatwierdzeniu listy płac"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    const QDate m = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    payroll::PobierzStawkiZUS(polaczenie(), AktualnaFirma.Id, QDate(m.year(), m.month(), 1));
    // Left empty, it makes PozycjeDoPrzelewu work on the whole list; with a value it is limited to
    // that one position.
    std::optional<int> jedna;
    if (!wszystkie) {
        FrPrzelewy->DBGrid->SynchronizeDataSet();
        const auto id = FrPrzelewy->DBGrid->CurrentId();
        if (!id)
            return;
        jedna = int(*id);
    }
    const QList<TPozycjaDoPrzelewu> pozycje = PozycjeDoPrzelewu(polaczenie(), PobierzIdObiektu(), jedna);
    if (pozycje.isEmpty()) {
        PokazKomunikat(QStringLiteral("Brak pozycji do których nie wygeneorwano przelewów"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
    } else {
        for (const TPozycjaDoPrzelewu& p : pozycje) {
            // A position that already has a transfer needs explicit consent for another.
            // MB_DEFBUTTON2 makes No the default answer, so a reflexive Enter does not pay twice.
            if (p.Przelew
                && PokazKomunikat(QStringLiteral("Dla tej pozycji został już utworzony przelew.\r\n Czy chcesz utworzyć "
                                                 "następny ?"),
                                  QStringLiteral("Uwaga !"), MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
                       != IDYES)
                return;
            const int dokument = UtworzPrzelew(p.IdPracownika, QStringLiteral("P"), TytulPrzelewuListy(ENumer->text()),
                                               Polecenie, BZatwierdzaj->isChecked(), QString(), p.NaKonto,
                                               QDate::currentDate());
            // Zero means that no document was created, and then the position must not be marked as
            // having a transfer.
            if (dokument != 0)
                OznaczPrzelew(polaczenie(), p.Id);
        }
        if (!BZatwierdzaj->isChecked())
            PokazKomunikat(wszystkie ? QStringLiteral("Przelewy zostały utworzone") : QStringLiteral("Przelew został utworzony"),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    }
    // Reached also when there was nothing to generate; it brings the PRZELEW column up to date
    // with the marks just saved.
    FrPrzelewy->DBGrid->RefreshIt();
}

// ---- preparing and saving ----

void TFListaPlac::przygotujListy()
{
    // Both grids are bound to the id held at this moment, so PrepareForm must set the object id
    // before calling this method.
    const QVariantMap lista{{QStringLiteral("lista"), PobierzIdObiektu()}};
    UstawListeRamki(FrPozycje, Polecenie,
                    QStringLiteral("select p.ID, pr.NAZWISKO, pr.IMIE_1, p.BRUTTO, p.NALEZNOSC, p.ZALICZKA_NA_PODATEK, "
                                   "p.ZUSU, p.ZUSP, p.KOREKTA, p.UBEZPIECZENIE_ZDROWOTNE_POBRANE from RV_POZYCJA_LISTY_PLAC p "
                                   "join PRACOWNIK pr on p.ID_PRACOWNIKA = pr.ID_PRACOWNIKA"),
                    QStringLiteral("p.TYP_NAGLOWKA = 1 and p.ID_NAGLOWKA = :lista"), QStringLiteral("p.ID"),
                    QStringLiteral("pr.NAZWISKO"), lista);
    // The same positions as in the first grid, limited to those with an amount for a personal
    // account. A position with 0 there never appears on the transfers page.
    UstawListeRamki(FrPrzelewy, Polecenie,
                    QStringLiteral("select p.ID, pr.NAZWISKO, pr.IMIE_1, p.NA_KONTO_OSOBISTE, p.PRZELEW from "
                                   "RV_POZYCJA_LISTY_PLAC p join PRACOWNIK pr on p.ID_PRACOWNIKA = pr.ID_PRACOWNIKA"),
                    QStringLiteral("p.TYP_NAGLOWKA = 1 and p.NA_KONTO_OSOBISTE > 0 and p.ID_NAGLOWKA = :lista"),
                    QStringLiteral("p.ID"), QStringLiteral("pr.NAZWISKO"), lista);
    // One set of money columns serves both models, though neither query returns all of them:
    // BRUTTO is just in the first and NA_KONTO_OSOBISTE just in the second.
    for (TFrBrowser* f : {FrPozycje, FrPrzelewy})
        if (BrowseModel* m = f->DBGrid->Model())
            for (const char* k : {"BRUTTO", "NALEZNOSC", "ZALICZKA_NA_PODATEK", "ZUSU", "ZUSP",
                                  "UBEZPIECZENIE_ZDROWOTNE_POBRANE", "NA_KONTO_OSOBISTE"})
                m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
    // KOREKTA marks a position copied from an earlier list that still has to be confirmed through
    // its form; BOKClick warns about such copies before saving.
    if (BrowseModel* m = FrPozycje->DBGrid->Model())
        m->SetHint(QStringLiteral("KOREKTA"), QStringLiteral("Kopiowany z poprzedniej listy - jeśli jest zaznaczone to "
                                                             "znaczy, że trzeba zatwierdzić tę pozycję"));
    FrPozycje->DBGrid->Init();
    FrPrzelewy->DBGrid->Init();
    dictionaries_ui::UstawKolumnyListy(FrPozycje->DBGrid,
                                       {{QStringLiteral("KOREKTA"), QStringLiteral("K"), 30},
                                        {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                        {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                        {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 0},
                                        {QStringLiteral("ZUSU"), QStringLiteral("Społeczne(U)"), 0},
                                        {QStringLiteral("NALEZNOSC"), QStringLiteral("Należność"), 0},
                                        {QStringLiteral("ZALICZKA_NA_PODATEK"), QStringLiteral("PIT-4"), 0},
                                        {QStringLiteral("UBEZPIECZENIE_ZDROWOTNE_POBRANE"), QStringLiteral("Zdrowotne"), 0},
                                        {QStringLiteral("ZUSP"), QStringLiteral("Społeczne(P)"), 0}});
    dictionaries_ui::UstawKolumnyListy(FrPrzelewy->DBGrid,
                                       {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                        {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                        {QStringLiteral("NA_KONTO_OSOBISTE"), QStringLiteral("Na konto"), 0},
                                        {QStringLiteral("PRZELEW"), QStringLiteral("Przelew"), 0}});
}

void TFListaPlac::PrepareForm(bool)
{
    // The record serves two purposes: in edit mode it is the list to open, in add mode it is the
    // list whose positions may be copied.
    const bool zRekordu = Rekord && Rekord->Active() && !Rekord->Eof();
    const bool kopia = trybEdycji() == TrybDodawania && zRekordu;
    const QDate poczatek = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    // The period defaults to the whole month. For February 2024 the month has 29 days, so adding
    // 28 to the first gives 29 February.
    const QDate miesiac(poczatek.year(), poczatek.month(), 1);
    const QDate koniec = miesiac.addDays(miesiac.daysInMonth() - 1);
    int zrodlo = 0;
    if (trybEdycji() == TrybEdycji && zRekordu) {
        setWindowTitle(QStringLiteral("Edycja listy płac"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        // The row is read afresh by id, not taken from the browser's record, which supplies just
        // the ID here.
        auto r = polaczenie().exec(QStringLiteral("select NUMER, DATA_LISTY, OKRES_OD, OKRES_DO, KWOTA_PFRON, ART_28, "
                                                  "KWOTA_US, KWOTA_UZ, KWOTA_FP from RV_LISTA_PLAC where ID = ?"),
                                   qx::db::Params(QVariantList{PobierzIdObiektu()}));
        if (!r.eof()) {
            ENumer->setText(r.value(0).toString());
            EDataListy->setDate(r.value(1).toDate());
            EZaOkresOd->setDate(r.value(2).toDate());
            EZaOkresDo->setDate(r.value(3).toDate());
            // The order must match columns 4 to 8 of the select: index 0 reads KWOTA_PFRON from
            // column 4, index 4 reads KWOTA_FP from column 8.
            TQXNumEdit* kwoty[] = {EKwotaNaPFRON, EKwotaPobrana, EUbezpieczeniaSpoleczne, EUbezpieczeniaZdrowotne,
                                   ESkladkiNaFP};
            for (int i = 0; i < 5; ++i)
                kwoty[i]->UstawKwote(Currency::fromStored(r.value(4 + i)));
        }
        // The date as stored, kept so that BOKClick can pass both the old and the new date to the
        // locked period check.
        PoprzedniaDataListy = EDataListy->date();
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej listy płac"));
        // The id is reserved before the list is saved, because positions added or copied in the
        // meantime refer to it through ID_NAGLOWKA.
        UstawIdObiektu(DataM->NewId(payroll::TypListyPlac) + 1);
        EDataListy->setDate(koniec);
        EZaOkresDo->setDate(koniec);
        EZaOkresOd->setDate(miesiac);
        // A null date says that there is no earlier date to check.
        PoprzedniaDataListy = {};
        if (kopia)
            zrodlo = Rekord->FieldByName(QStringLiteral("ID")).AsInteger();
    }
    if (kopia) {
        ENumer->clear();
        // Copying is done before przygotujListy, so that the grids open with the copied positions
        // already in place.
        if (PokazKomunikat(QStringLiteral("Czy chcesz żeby do nowej listy zostały skopiowane pozycje ?"),
                           QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
            == IDYES)
            KopiujPozycjeListy(zrodlo);
    }
    // With a numbering template the user does not type the number. The disabled field is more than
    // a visual hint: BOKClick uses it to choose between checking a typed number and assigning an
    // automatic one.
    if (trybEdycji() != TrybEdycji && PobierzSzablonNumeracji(*DataM, -1, SzablonNumeracji, 0)) {
        ENumer->setText(AutoNumerListy);
        ENumer->setEnabled(false);
    }
    przygotujListy();
    // Set directly as well, because textChanged is not emitted when the text stays the same, as
    // with an empty number.
    LName->setText(ENumer->text());
    Strony->setCurrentWidget(TabGlowne);
    EDataListy->setFocus();
    setSizeGripEnabled(true);
    // The title depends on the end of the period: 31 December 2006 keeps the title from
    // zbudujGlowne, 1 January 2007 already gets the new one. It is decided here once and does not
    // follow later changes of the date.
    if (EZaOkresDo->date() >= QDate(2007, 1, 1))
        GFormularz->setTitle(QStringLiteral("Formularz obliczeniowy podatku od dokonanych wypłat"));
}

void TFListaPlac::showEvent(QShowEvent* e)
{
    TFFormatkaEdit::showEvent(e);
    // A missing entry reads as "0" and leaves the panel closed. setChecked emits toggled just when
    // the state changes, so showing the form again with the sums already on does not repeat the
    // query from here.
    if (UserIni.ReadString(SekcjaFormy, QStringLiteral("SumButton"), QStringLiteral("0")).trimmed() == u"1")
        BShowSum->setChecked(true);
}

void TFListaPlac::done(int r)
{
    // The base class goes first, since it decides whether the form really closes. If the form is
    // still visible afterwards, the setting is not written yet.
    TFFormatkaEdit::done(r);
    if (!isVisible())
        UserIni.WriteString(SekcjaFormy, QStringLiteral("SumButton"),
                            BShowSum->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void TFListaPlac::BOKClick()
{
    // The checks before saving run from here down, and an exception from any of them stops the
    // save. The locked period comes first, for the new date and the one stored before, so that a
    // list can be moved neither into nor out of a locked period.
    SprawdzBlokadeDat(AktualnaFirma.Id, EDataListy->date(), PoprzedniaDataListy);
    // The exception carries the field and its page, so that the message can lead the user to the
    // place to correct. Spaces alone count as an empty number.
    if (ENumer->text().trimmed().isEmpty())
        throw EMessOut(ENumer, TabGlowne, QStringLiteral("Proszę wpisać numer listy !"), QString(), 0);
    // No current row is taken to mean that the list has no positions.
    if (!FrPozycje->DBGrid->CurrentId())
        throw EMessOut(FrPozycje->DBGrid, TabPozycje, QStringLiteral("Proszę wpisać pozycje listy !"), QString(), 0);
    // Unconfirmed copies do not forbid saving, they need consent. On refusal the exception has no
    // text, because the user has just answered the question about it.
    if (payroll::NiezatwierdzoneKopie(polaczenie(), PobierzIdObiektu()) != 0
        && PokazKomunikat(QStringLiteral("Część z pozycji listy została dodana automatycznie i może zawierać niepoprawne "
                                         "dane.\r\nW celu zapewnienia poprawności należy każdą pozycję zatwierdzić "
                                         "formatką.\r\nCzy chcesz mimo to dokonać zapisu listy ?"),
                          QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
               != IDYES)
        throw EMessOut(FrPozycje->DBGrid, TabPozycje, QString(), QString(), 0);
    // An enabled field holds a number typed or accepted by the user, and here a duplicate may be
    // saved after a warning.
    if (ENumer->isEnabled()) {
        if (NumerIstnieje(*DataM, PobierzIdObiektu(), -1, ENumer->text(), EDataListy->date())
            && PokazKomunikat(QStringLiteral("W systemie już istnieje lista płac o tym numerze. Czy chcesz zapisać mimo "
                                             "to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES)
            throw EMessOut(ENumer, TabGlowne, QString(), QString(), 0);
    } else {
        QString numer;
        // The automatic number is settled as late as this, after the other checks, so that a
        // rejected save does not get as far as assigning one.
        if (!RozstrzygnijDuplikatNumeru(*DataM, PobierzIdObiektu(), -1, SzablonNumeracji, EDataListy->date(), numer)) {
            Strony->setCurrentWidget(TabGlowne);
            throw EMessOut(QString());
        }
        // Replaces the placeholder before ApplyChanges reads the field. Enabling the field means
        // that another OK on the same form treats this number as a typed one and does not assign a
        // second.
        ENumer->setText(numer);
        ENumer->setEnabled(true);
    }
}

void TFListaPlac::ApplyChanges(TCommand& p)
{
    const int id = PobierzIdObiektu();
    // The totals are computed from the saved positions at the time of writing, not from the labels
    // on the positions page, which are filled just while the sums are shown.
    const payroll::TSumyListy s = payroll::SumyListy(polaczenie(), id);
    p.ParamByName(QStringLiteral("ID")).Value = id;
    // Only the insert statement has this parameter.
    if (trybEdycji() != TrybEdycji)
        p.ParamByName(QStringLiteral("ID_FIRMY")).Value = AktualnaFirma.Id;
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("DATA_LISTY")), EDataListy->date());
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("OKRES_OD")), EZaOkresOd->date());
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("OKRES_DO")), EZaOkresDo->date());
    p.ParamByName(QStringLiteral("NUMER")).Value = ENumer->text();
    // The names must match the column list in the constructor. The first five amounts come from
    // the form, the last four from the sums of the positions.
    const std::pair<const char*, Currency> kwoty[] = {
        {"KWOTA_PFRON", EKwotaNaPFRON->Kwota()},    {"ART_28", EKwotaPobrana->Kwota()},
        {"KWOTA_US", EUbezpieczeniaSpoleczne->Kwota()}, {"KWOTA_UZ", EUbezpieczeniaZdrowotne->Kwota()},
        {"KWOTA_FP", ESkladkiNaFP->Kwota()},        {"BRUTTO", s.Brutto},
        {"PODATEK", s.Podatek},                     {"WYPLATA", s.Wyplata},
        {"ZUS", s.ZUS}};
    for (const auto& [nazwa, k] : kwoty)
        p.ParamByName(QString::fromLatin1(nazwa)).Value = kwotaListy(k);
    // Set apart from the amounts because it is a plain count and must not go through the Currency
    // conversion.
    p.ParamByName(QStringLiteral("ILOSC_POZYCJI")).Value = s.Ilosc;
    TZbiorTypow typy;
    typy.Dodaj(83);
    RefreshBrowsers(typy, false);
}

} // namespace qx::payroll_ui
