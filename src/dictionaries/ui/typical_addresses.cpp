// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/typical_addresses.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries/address_card.h"
#include "dictionaries/address_conditions.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx {

namespace {

constexpr int TypListyUrzedow = 5;
constexpr int TypListyKrajow = 39;

TFAdresTypowyPopup* popup_ = nullptr;

QString CzyWstawic(const AdresTypowy& a)
{
    return QStringLiteral("Czy wstawić znaleziony adres:\n") + a.Czesci.KodPocztowy + u' ' + a.Czesci.Miejscowosc
           + u' ' + a.Czesci.Wojewodztwo
           + QStringLiteral(" ?\n- naciśnij TAK, aby wstawić\n- naciśnij NIE, aby kontynuować przeszukiwanie\n"
                            "- naciśnij ANULUJ, aby nie szukać więcej adresu na liście");
}

} // namespace

// ---- the quick list ----

TFAdresTypowyPopup::TFAdresTypowyPopup(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FAdresTypowyPopup"));
    setWindowTitle(QStringLiteral("Wyszukiwanie adresu"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setColumnCount(7);
    Grid->setHorizontalHeaderLabels({QStringLiteral("Kraj"), QStringLiteral("Województwo"), QStringLiteral("Powiat"),
                                     QStringLiteral("Gmina"), QStringLiteral("Miejscowość"), QStringLiteral("Kod"),
                                     QStringLiteral("Poczta")});
    const int szerokosci[] = {55, 80, 120, 100, 100, 30, 70};
    for (int i = 0; i < 7; ++i)
        Grid->setColumnWidth(i, szerokosci[i]);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    uklad->addWidget(Grid);
    BSelect = new TQXButton(QStringLiteral("Wybierz"), this);
    BSelect->hide();
    BClose = new TQXButton(QStringLiteral("Zamknij"), this);
    BClose->hide();
    connect(BSelect, &QAbstractButton::clicked, this, [this] { BSelectClick(); });
    connect(BClose, &QAbstractButton::clicked, this, [this] { BCloseClick(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BSelect->isEnabled())
            BSelectClick();
    });
    BSelect->setEnabled(false);
}

void TFAdresTypowyPopup::Szukaj(const CzesciAdresuTypowego& czesci, Wywolanie wywolanie, QObject* wywolujacy)
{
    wywolanie_ = std::move(wywolanie);
    wywolujacy_ = wywolujacy;
    int ile = 0;
    wiersze_.clear();
    // A failed read behaves as no match.
    try {
        const qx::db::StatementsMayFail mayFail;
        ile = PoliczAdresyTypowe(DataM->BrowseConnection, czesci);
        if (ile > 0)
            wiersze_ = ZnajdzAdresyTypowe(DataM->BrowseConnection, czesci);
    } catch (const std::exception&) {
        ile = 0;
    }
    if (ile == 0) {
        hide();
        return;
    }
    Grid->setRowCount(static_cast<int>(wiersze_.size()));
    for (int i = 0; i < static_cast<int>(wiersze_.size()); ++i) {
        const CzesciAdresuTypowego& c = wiersze_[i].Czesci;
        const QString teksty[] = {c.SymKraju, c.Wojewodztwo, c.Powiat, c.Gmina, c.Miejscowosc, c.KodPocztowy, c.Poczta};
        for (int k = 0; k < 7; ++k)
            Grid->setItem(i, k, new QTableWidgetItem(teksty[k]));
    }
    if (!wiersze_.empty())
        Grid->selectRow(0);
    BSelect->setEnabled(!wiersze_.empty());
    show();
    if (auto* w = qobject_cast<QWidget*>(wywolujacy); w && w->isVisible())
        w->activateWindow();
    if (ile == 1 && !wiersze_.empty()) {
        const int odp = PokazKomunikat(CzyWstawic(wiersze_.front()), QStringLiteral("Uwaga !!"),
                                       MB_YESNOCANCEL | MB_ICONQUESTION);
        if (odp == IDYES) {
            BSelectClick();
        } else if (odp == IDCANCEL) {
            hide();
            Zatrzymany = true;
        }
    }
}

void TFAdresTypowyPopup::BSelectClick()
{
    const int wiersz = Grid->currentRow() >= 0 ? Grid->currentRow() : 0;
    if (wiersz >= static_cast<int>(wiersze_.size()))
        return;
    const qint64 id = wiersze_[wiersz].Id;
    hide();
    if (wywolanie_)
        wywolanie_(id, wywolujacy_);
}

void TFAdresTypowyPopup::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (BSelect->isEnabled())
            BSelectClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        BCloseClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

TFAdresTypowyPopup* FAdresTypowyPopup()
{
    return popup_;
}

TFAdresTypowyPopup* UtworzFAdresTypowyPopup()
{
    if (!popup_) {
        popup_ = new TFAdresTypowyPopup;
        // Lives as long as the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
            delete popup_;
            popup_ = nullptr;
        });
    }
    return popup_;
}

void ZwolnijFAdresTypowyPopup()
{
    if (popup_) {
        popup_->hide();
        popup_->Zatrzymany = false;
    }
}

// ---- the card ----

TFAdresTypowy::TFAdresTypowy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FAdresTypowy"));
    LabelName->setText(QStringLiteral("Adres typowy"));
    LabelName->adjustSize();
    LName->clear();
    auto* uklad = new QFormLayout(Klient);
    auto* kraj = new QHBoxLayout;
    EKraj = new QLabel(QStringLiteral("Polska"), Klient);
    EKraj->setObjectName(QStringLiteral("EKraj"));
    EKraj->setFrameShape(QFrame::StyledPanel);
    BKraj = new QToolButton(Klient);
    BKraj->setObjectName(QStringLiteral("BKraj"));
    BKraj->setText(QStringLiteral("..."));
    kraj->addWidget(EKraj, 1);
    kraj->addWidget(BKraj);
    uklad->addRow(QStringLiteral("Kraj"), kraj);
    EWojewodztwo = new QComboBox(Klient);
    EWojewodztwo->setObjectName(QStringLiteral("EWojewodztwo"));
    EWojewodztwo->setEditable(true);
    EWojewodztwo->addItems(Wojewodztwa());
    EWojewodztwo->model()->sort(0);
    EWojewodztwo->setInsertPolicy(QComboBox::NoInsert);
    EWojewodztwo->lineEdit()->setMaxLength(20);
    uklad->addRow(QStringLiteral("Województwo"), EWojewodztwo);
    auto pole = [&](const char* nazwa, const QString& etykieta, int dlugosc) {
        QLineEdit* e = LiniaEdycji(Klient, nazwa, dlugosc);
        uklad->addRow(etykieta, e);
        return e;
    };
    EPowiat = pole("EPowiat", QStringLiteral("Powiat"), 40);
    EGmina = pole("EGmina", QStringLiteral("Gmina"), 60);
    EMiejscowosc = pole("EMiejscowosc", QStringLiteral("Miejscowość"), 60);
    EKod = pole("EKod", QStringLiteral("Kod pocztowy"), 60);
    EPoczta = pole("EPoczta", QStringLiteral("Poczta"), 60);
    auto* urzad = new QHBoxLayout;
    EUrzad = new QLabel(Klient);
    EUrzad->setObjectName(QStringLiteral("EUrzad"));
    EUrzad->setFrameShape(QFrame::StyledPanel);
    BUrzad = new QToolButton(Klient);
    BUrzad->setObjectName(QStringLiteral("BUrzad"));
    BUrzad->setText(QStringLiteral("..."));
    urzad->addWidget(EUrzad, 1);
    urzad->addWidget(BUrzad);
    uklad->addRow(QStringLiteral("Urząd skarbowy"), urzad);
    EFiltruj = new QCheckBox(QStringLiteral("Używaj do filtrowania"), Klient);
    EFiltruj->setObjectName(QStringLiteral("EFiltruj"));
    uklad->addRow(EFiltruj);

    InsertCommand = QStringLiteral(
        "insert into RV_ADRES_TYPOWY (SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, POCZTA, "
        "DoFiltra, IDUrzeduSkarbowego) values (:parSYM_KRAJU, :parWOJEWODZTWO, :parPOWIAT, :parGMINA, "
        ":parMIEJSCOWOSC, :parKOD_POCZTOWY, :parPOCZTA, :parDoFiltra, :parIDUrzeduSkarbowego) returning ID");
    UpdateCommand = QStringLiteral(
        "update RV_ADRES_TYPOWY set SYM_KRAJU = :parSYM_KRAJU, WOJEWODZTWO = :parWOJEWODZTWO, POWIAT = :parPOWIAT, "
        "GMINA = :parGMINA, MIEJSCOWOSC = :parMIEJSCOWOSC, KOD_POCZTOWY = :parKOD_POCZTOWY, POCZTA = :parPOCZTA, "
        "DoFiltra = :parDoFiltra, IDUrzeduSkarbowego = :parIDUrzeduSkarbowego where ID = :parID");
    IdZZapytania = true;
    connect(BKraj, &QToolButton::clicked, this, [this] { BKrajClick(); });
    connect(BUrzad, &QToolButton::clicked, this, [this] { BUrzadClick(); });
}

void TFAdresTypowy::PrepareForm(bool)
{
    TConnection& c = Polecenie && Polecenie->Connection ? *Polecenie->Connection : DataM->BrowseConnection;
    if (Tryb == TrybEdycji && Rekord && !Rekord->Eof()) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja adresu typowego"));
        SymKraju = Rekord->FieldByName(QStringLiteral("SYM_KRAJU")).AsString();
        IdUrzedu = Rekord->FieldByName(QStringLiteral("IDUrzeduSkarbowego")).AsInteger();
        EKraj->setText(NazwaKraju(c, SymKraju).value_or(QString()));
        EUrzad->setText(OpisUrzedu(c, IdUrzedu, false).value_or(QString()));
        EWojewodztwo->setEditText(Rekord->FieldByName(QStringLiteral("WOJEWODZTWO")).AsString());
        EPowiat->setText(Rekord->FieldByName(QStringLiteral("POWIAT")).AsString());
        EGmina->setText(Rekord->FieldByName(QStringLiteral("GMINA")).AsString());
        EMiejscowosc->setText(Rekord->FieldByName(QStringLiteral("MIEJSCOWOSC")).AsString());
        EKod->setText(Rekord->FieldByName(QStringLiteral("KOD_POCZTOWY")).AsString());
        EPoczta->setText(Rekord->FieldByName(QStringLiteral("POCZTA")).AsString());
        EFiltruj->setChecked(Rekord->FieldByName(QStringLiteral("DoFiltra")).AsInteger() != 0);
    } else {
        setWindowTitle(QStringLiteral("Dodawanie adresu typowego"));
        SymKraju = QStringLiteral("PL");
        EKraj->setText(QStringLiteral("Polska"));
        EWojewodztwo->setEditText(QString());
        for (QLineEdit* e : {EPowiat, EGmina, EMiejscowosc, EKod, EPoczta})
            e->clear();
        EFiltruj->setChecked(true);
        IdUrzedu = 0;
        EUrzad->clear();
    }
    EWojewodztwo->setFocus();
}

void TFAdresTypowy::ApplyChanges(TCommand& p)
{
    if (Tryb == TrybEdycji)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parSYM_KRAJU")).Value = SymKraju;
    p.ParamByName(QStringLiteral("parIDUrzeduSkarbowego")).Value = IdUrzedu;
    p.ParamByName(QStringLiteral("parPOWIAT")).Value = EPowiat->text();
    p.ParamByName(QStringLiteral("parWOJEWODZTWO")).Value = EWojewodztwo->currentText();
    p.ParamByName(QStringLiteral("parGMINA")).Value = EGmina->text();
    p.ParamByName(QStringLiteral("parMIEJSCOWOSC")).Value = EMiejscowosc->text();
    p.ParamByName(QStringLiteral("parKOD_POCZTOWY")).Value = EKod->text();
    p.ParamByName(QStringLiteral("parPOCZTA")).Value = EPoczta->text();
    p.ParamByName(QStringLiteral("parDoFiltra")).Value = EFiltruj->isChecked() ? 1 : 0;
}

void TFAdresTypowy::UstawKraj(const QString& symbol)
{
    TConnection& c = Polecenie && Polecenie->Connection ? *Polecenie->Connection : DataM->BrowseConnection;
    SymKraju = symbol;
    if (auto nazwa = NazwaKraju(c, symbol))
        EKraj->setText(*nazwa);
    if (symbol != QStringLiteral("PL"))
        EWojewodztwo->setEditText(QString());
}

void TFAdresTypowy::UstawUrzad(int id)
{
    TConnection& c = Polecenie && Polecenie->Connection ? *Polecenie->Connection : DataM->BrowseConnection;
    IdUrzedu = id;
    if (auto nazwa = OpisUrzedu(c, id, OpcjeProgramu.UzywajEDeklaracji != 0))
        EUrzad->setText(*nazwa);
}

void TFAdresTypowy::BKrajClick()
{
    const QString wybrany = SelectFromBrowser(TypListyKrajow, SymKraju, Polecenie, false, 0, nullptr);
    if (!wybrany.isEmpty() && wybrany != QStringLiteral("0"))
        UstawKraj(wybrany.trimmed());
}

void TFAdresTypowy::BUrzadClick()
{
    const int wybrany = SelectFromBrowser(TypListyUrzedow, QString::number(IdUrzedu), Polecenie, true, 0, nullptr).toInt();
    if (wybrany != 0)
        UstawUrzad(wybrany);
}

// ---- the list ----

TFAdresTypowyB::TFAdresTypowyB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FAdresTypowyB"));
    setWindowTitle(QStringLiteral("Adresy typowe"));
    UstawTypObiektu(TypAdresuTypowego);
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, SYM_KRAJU, WOJEWODZTWO, POWIAT, GMINA, MIEJSCOWOSC, KOD_POCZTOWY, POCZTA, DoFiltra, Nazwa "
        "from RV_V_ADRES_TYPOWY");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = QStringLiteral("KOD_POCZTOWY");
    Filtry.DodajKomponent<TFCWojewodztwo>();
    Filtry.DodajKomponent<TFCMiejscowosc>();
    // The key stays hidden; "Aktywny" is a narrow check column.
    dictionaries_ui::UstawKolumnyListy(
        DBGrid, {{QStringLiteral("SYM_KRAJU"), QStringLiteral("Kod kraju")},
                 {QStringLiteral("WOJEWODZTWO"), QStringLiteral("Województwo")},
                 {QStringLiteral("POWIAT"), QStringLiteral("Powiat")},
                 {QStringLiteral("GMINA"), QStringLiteral("Gmina")},
                 {QStringLiteral("MIEJSCOWOSC"), QStringLiteral("Miasto")},
                 {QStringLiteral("KOD_POCZTOWY"), QStringLiteral("Kod")},
                 {QStringLiteral("POCZTA"), QStringLiteral("Poczta")},
                 {QStringLiteral("DoFiltra"), QStringLiteral("Aktywny"), 50},
                 {QStringLiteral("Nazwa"), QStringLiteral("Urząd Skarbowy")}});
    // "Aktywny" as a check mark.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("DoFiltra")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    // Here Enter and a double click choose nothing and Ins adds nothing.
    disconnect(DBGrid, &QAbstractItemView::doubleClicked, this, &TFBrowser::DBGridDblClick);
    QXShortcutSel->Shortcut = 0;
    QXShortcutIns->Shortcut = 0;

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    BUzupelnij = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Uzupełnij"), QStringLiteral("Ctrl+U"), 0, l);
    BAktywuj = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("U&aktywnij"), QStringLiteral("Ctrl+A"), 0, l);
    BDezaktywuj =
        DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Zdeza&ktywuj"), QStringLiteral("Ctrl+K"), 0, l);
    // The close button stays last.
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);
    connect(BUzupelnij, &QAbstractButton::clicked, this, [this] { BUzupelnijClick(); });
    connect(BAktywuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { UstawAktywnosc(true); }); });
    connect(BDezaktywuj, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { UstawAktywnosc(false); }); });
}

bool TFAdresTypowyB::eventFilter(QObject* o, QEvent* e)
{
    // The window sees the application's keys first (its key preview).
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == QEvent::KeyPress && w && w->window() == this) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() == Qt::ControlModifier) {
            QAbstractButton* b = k->key() == Qt::Key_U ? BUzupelnij
                                 : k->key() == Qt::Key_A ? BAktywuj
                                 : k->key() == Qt::Key_K ? BDezaktywuj : nullptr;
            if (b) {
                b->click();
                return true;
            }
        }
        // Here Ins adds nothing and Enter chooses nothing (the locator's
        // Enter still finds).
        if (k->key() == Qt::Key_Insert)
            return true;
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && w != ELocate)
            return true;
    }
    return TFBrowserTree::eventFilter(o, e);
}

bool TFAdresTypowyB::BUzupelnijClick()
{
    if (PokazKomunikat(QStringLiteral("Czy uzupełnić listę kodów i miejscowości ?"), QStringLiteral("Pytanie"),
                       MB_OKCANCEL | MB_ICONQUESTION)
        != IDOK)
        return false;
    // A failed completion shows its error instead of the success.
    const bool udane = WykonajZKomunikatem([] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Kursor {
            ~Kursor() { QApplication::restoreOverrideCursor(); }
        } kursor;
        DataM->EditConnection.Execute(QStringLiteral("exec ") + NazwaProcedury(QStringLiteral("RV_AdresyTypowe")), {},
                                      600);
    });
    if (!udane)
        return false;
    TZbiorTypow typy;
    typy.Dodaj(TypAdresuTypowego);
    RefreshBrowsers(typy, true);
    PokazKomunikat(QStringLiteral("Lista kodów i miejscowości uzupełniona"), QStringLiteral("Informacja"),
                   MB_OK | MB_ICONINFORMATION);
    return true;
}

void TFAdresTypowyB::UstawAktywnosc(bool aktywne)
{
    QList<qint64> id = DBGrid->MarkedIds().values();
    if (id.isEmpty())
        if (auto biezacy = DBGrid->CurrentId())
            id.append(*biezacy);
    std::sort(id.begin(), id.end());
    UstawAktywnoscAdresowTypowych(DataM->EditConnection, id, aktywne);
    DBGrid->RefreshIt();
}

namespace dictionaries_ui {

void registerTypicalAddresses(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(TypAdresuTypowego, [](QObject* owner) -> QObject* {
        return new TFAdresTypowy(qobject_cast<QWidget*>(owner));
    });
    registry.registerListWindow(TypAdresuTypowego, [](QObject* owner) -> QObject* {
        return new TFAdresTypowyB(qobject_cast<QWidget*>(owner));
    });
}

} // namespace dictionaries_ui

} // namespace qx
