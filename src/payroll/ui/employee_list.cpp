// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/command.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/hooks.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/filters/book_conditions.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "payroll/employees.h"
#include "payroll/id_lists.h"
#include "payroll_ui/employee_windows.h"
#include "payroll_ui/payroll_list_windows.h"
#include "platform/db/connection.h"
#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <algorithm>

namespace qx::payroll_ui {

// ---- the employees list ----

TFPracownikB::TFPracownikB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FPracownikB"));
    setWindowTitle(QStringLiteral("Pracownicy"));
    LBig->setText(QStringLiteral("Pracownicy"));
    UstawTypObiektu(45);
    KolumnaRoku = QStringLiteral("zatrudnienie_data");
    payroll::UstawListePracownikow(BrowseDataSet, AktualnaFirma.Id);
    if (BrowseModel* m = DBGrid->Model())
        m->SetKind(QStringLiteral("RV_DATA_URODZENIA"), BrowseModel::Kind::Date);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NR_EWIDENCYJNY"), QStringLiteral("Numer Ewid."), 0},
                                                {QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 0},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię"), 0},
                                                {QStringLiteral("RV_DATA_URODZENIA"), QStringLiteral("Data Ur."), 0},
                                                {QStringLiteral("PESEL"), QStringLiteral("PESEL"), 0},
                                                {QStringLiteral("NIP"), QStringLiteral("NIP"), 0},
                                                {QStringLiteral("ZWOLNIENIE_DATA"), QStringLiteral("Data zwolnienia"), 0},
                                                {QStringLiteral("ZATRUDNIENIE_DATA"), QStringLiteral("Data zatrudnienia"), 0}});
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("zatrudnienie_data"), QStringLiteral("Data zatrudnienia"), 602);
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("zwolnienie_data"), QStringLiteral("Data zwolnienia"), 601);
    Filtry.DodajKomponent<TFCOkresy>(QString(), QStringLiteral("Pracujący w okresie"), IdOkresowZatrudnienia);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko pracujących w aktualnym roku  <F9>"));

    BRozlicz = new TQXButton(QStringLiteral("&Rozlicz"), this);
    BRozlicz->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    BZgloszenie = new TQXButton(QStringLiteral("Z&głoszenia"), this);
    BZgloszenie->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr)) {
        pasek->addWidget(BRozlicz);
        pasek->addWidget(BZgloszenie);
    }
    BDrukuj->show();
    connect(BRozlicz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BRozliczClick(); }); });
    connect(BZgloszenie, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BZgloszenieClick(); }); });
    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mListyPlac = pokaz->addAction(QStringLiteral("Listy płac"));
    mUmowy = pokaz->addAction(QStringLiteral("Umowy"));
    BrowserMenu->addMenu(pokaz);
    connect(mListyPlac, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mPokazClick(47); }); });
    connect(mUmowy, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mPokazClick(49); }); });
    connect(DBGrid->Model(), &QAbstractItemModel::modelReset, this,
            [this] { BRozlicz->setEnabled(DBGrid->Model() && DBGrid->Model()->rowCount() > 0); });
}

void TFPracownikB::UstawTytulWyboru()
{
    TFBrowserTree::UstawTytulWyboru();
    BZgloszenie->setEnabled(false);
    BSelect->setDefault(true);
}

void TFPracownikB::BRozliczClick()
{
    DBGrid->SynchronizeDataSet();
    const auto id = DBGrid->CurrentId();
    if (!id)
        return;
    OtworzRozliczeniePracownika(this, int(*id),
                                DBGrid->FieldValue(QStringLiteral("NAZWISKO")).toString() + u' '
                                    + DBGrid->FieldValue(QStringLiteral("IMIE_1")).toString());
}

void TFPracownikB::BZgloszenieClick()
{
    OpenBrowser(110, 0, nullptr, 25);
}

void TFPracownikB::mPokazClick(int typ)
{
    QSet<qint64> id = DBGrid->MarkedIds();
    if (id.isEmpty())
        if (const auto biezacy = DBGrid->CurrentId())
            id.insert(*biezacy);
    if (id.isEmpty())
        return;
    QVariantList wartosci;
    const QString w = payroll::ListaMiejsc(id, wartosci);
    const QString zapytanie =
        typ == 47 ? QStringLiteral("select distinct l.ID from RV_LISTA_PLAC l left join RV_POZYCJA_LISTY_PLAC p on "
                                   "p.ID_NAGLOWKA = l.ID and p.TYP_NAGLOWKA = 1 where p.ID_PRACOWNIKA in ")
                        + w
                  : QStringLiteral("select distinct u.ID from RV_UMOWA u where u.ID_PRACOWNIKA in ") + w;
    OtworzBrowserWgZapytania(typ, 0, zapytanie, qx::db::Params(wartosci));
}

// ---- the note form ----

TFNotatkiPracownika::TFNotatkiPracownika(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FNotatkiPracownika"));
    setWindowTitle(QStringLiteral("Notatka"));
    LabelName->setText(QStringLiteral("Typ"));
    idPracownika_ = PobierzParametr(QStringLiteral("IDPracownika")).toInt();
    auto* f = new QFormLayout(Klient);
    cbOdDnia = new QCheckBox(QStringLiteral("Od dnia"), Klient);
    cbDoDnia = new QCheckBox(QStringLiteral("Do dnia"), Klient);
    EDataOd = new QDateEdit(Klient);
    EDataDo = new QDateEdit(Klient);
    for (QDateEdit* d : {EDataOd, EDataDo}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(FormatPolaDaty);
    }
    f->addRow(cbOdDnia, EDataOd);
    f->addRow(cbDoDnia, EDataDo);
    cbTyp = new QComboBox(Klient);
    cbTyp->setEditable(true);
    cbTyp->setInsertPolicy(QComboBox::NoInsert);
    if (QLineEdit* e = cbTyp->lineEdit())
        e->setMaxLength(30);
    f->addRow(QStringLiteral("Typ"), cbTyp);
    qxmTresc = new QPlainTextEdit(Klient);
    f->addRow(QStringLiteral("Treść"), qxmTresc);
    connect(cbOdDnia, &QCheckBox::toggled, EDataOd, &QWidget::setEnabled);
    connect(cbDoDnia, &QCheckBox::toggled, EDataDo, &QWidget::setEnabled);
    connect(cbTyp, &QComboBox::currentTextChanged, LName, &QLabel::setText);
    if (QLineEdit* e = cbTyp->lineEdit())
        connect(e, &QLineEdit::returnPressed, qxmTresc, [this] { qxmTresc->setFocus(); });
    InsertCommand = QStringLiteral("insert into RV_PRACOWNIK_NOTATKI (IDPRACOWNIKA, DATAOD, DATADO, TYP, OPIS) "
                                   "values (:IDPRACOWNIKA, :DATAOD, :DATADO, :TYP, :OPIS) returning ID");
    UpdateCommand = QStringLiteral("update RV_PRACOWNIK_NOTATKI set IDPRACOWNIKA = :IDPRACOWNIKA, DATAOD = :DATAOD, "
                                   "DATADO = :DATADO, TYP = :TYP, OPIS = :OPIS where ID = :ID");
    IdZZapytania = true;
}

void TFNotatkiPracownika::WczytajTypyNotatek()
{
    const QString biezacy = cbTyp->currentText();
    const QSignalBlocker b(cbTyp);
    cbTyp->clear();
    auto& c = Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
    auto r = c.exec(QStringLiteral("select distinct LOWER(TYP) from RV_PRACOWNIK_NOTATKI where TYP is not null and TYP <> '' "
                                   "and LOWER(TYP) <> LOWER(?) order by 1"),
                    qx::db::Params(QVariantList{biezacy}));
    for (; !r.eof(); r.next())
        cbTyp->addItem(r.value(0).toString());
    cbTyp->setEditText(biezacy);
}

void TFNotatkiPracownika::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == TrybEdycji && Rekord && Rekord->Active() && !Rekord->Eof();
    if (edycja) {
        setWindowTitle(QStringLiteral("Edycja notatki"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        const QDate od = Rekord->FieldByName(QStringLiteral("DATAOD")).AsDate();
        const QDate doDnia = Rekord->FieldByName(QStringLiteral("DATADO")).AsDate();
        cbOdDnia->setChecked(od.isValid());
        cbDoDnia->setChecked(doDnia.isValid());
        EDataOd->setDate(od.isValid() ? od : QDate::currentDate());
        EDataDo->setDate(doDnia.isValid() ? doDnia : QDate::currentDate());
        cbTyp->setEditText(Rekord->FieldByName(QStringLiteral("TYP")).AsString());
        qxmTresc->setPlainText(Rekord->FieldByName(QStringLiteral("OPIS")).AsString());
    } else {
        setWindowTitle(QStringLiteral("Dodawanie notatki"));
        cbOdDnia->setChecked(true);
        cbDoDnia->setChecked(true);
        EDataOd->setDate(QDate::currentDate());
        EDataDo->setDate(QDate::currentDate());
        cbTyp->setEditText(QString());
        qxmTresc->clear();
    }
    EDataOd->setEnabled(cbOdDnia->isChecked());
    EDataDo->setEnabled(cbDoDnia->isChecked());
    WczytajTypyNotatek();
    LName->setText(cbTyp->currentText());
}

void TFNotatkiPracownika::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == TrybEdycji)
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("IDPRACOWNIKA")).Value = idPracownika_;
    p.ParamByName(QStringLiteral("DATAOD")).Value = cbOdDnia->isChecked() ? QVariant(EDataOd->date()) : QVariant();
    p.ParamByName(QStringLiteral("DATADO")).Value = cbDoDnia->isChecked() ? QVariant(EDataDo->date()) : QVariant();
    p.ParamByName(QStringLiteral("TYP")).Value = cbTyp->currentText();
    p.ParamByName(QStringLiteral("OPIS")).Value = qxmTresc->toPlainText();
    TZbiorTypow notatki;
    notatki.Dodaj(133);
    RefreshBrowsers(notatki, false);
}

} // namespace qx::payroll_ui
