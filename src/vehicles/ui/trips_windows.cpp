// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/trips_windows.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "vehicles/vehicles.h"
#include "vehicles_ui/vehicle_reports.h"

#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

namespace {

qx::db::Connection& polaczenie(TCommand* polecenie)
{
    if (polecenie && polecenie->Connection)
        return polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

QLineEdit* tekst(QWidget* rodzic, const QString& nazwa, int dlugosc)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(nazwa);
    e->setMaxLength(dlugosc);
    return e;
}

QLineEdit* kilometry(QWidget* rodzic)
{
    auto* e = new QLineEdit(QStringLiteral("0"), rodzic);
    e->setObjectName(QStringLiteral("EKM"));
    e->setValidator(new QIntValidator(0, 9999999, e));
    return e;
}

TQXNumEdit* liczba(QWidget* rodzic, const QString& nazwa, int miejsca)
{
    auto* e = new TQXNumEdit(rodzic);
    e->setObjectName(nazwa);
    e->Decimals = miejsca;
    return e;
}

QDate pierwszyDzienMiesiaca()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate(QDate::currentDate().year(), QDate::currentDate().month(), 1);
}

} // namespace

// ---- trips ----

TFPrzejazdB::TFPrzejazdB(QWidget* owner)
    // The trips have no firm: the view gives them their vehicle's.
    : TFListaSamochodu(owner, 21, QStringLiteral("Przejazdy samochodu"),
                       QLatin1String(qx::vehicles::WidokPrzejazdowFirmy), QStringLiteral("DATA"))
{
    setObjectName(QStringLiteral("FPrzejazdB"));
    BrowseDataSet.SqlSource = QStringLiteral("select ID, DATA, TRASA, CEL, KM from RV_PRZEJAZD");
    BrowseDataSet.SqlOrder = QStringLiteral("DATA");
    auto* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("DATA"), QStringLiteral("Data"));
    m->SetCaption(QStringLiteral("TRASA"), QStringLiteral("Trasa"));
    m->SetCaption(QStringLiteral("CEL"), QStringLiteral("Cel"));
    m->SetCaption(QStringLiteral("KM"), QStringLiteral("Kilometry"));
    m->SetKind(QStringLiteral("DATA"), BrowseModel::Kind::Date);
}

void TFPrzejazdB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.SqlMainFilter = QStringLiteral("RV_PRZEJAZD.ID_SAMOCHODU = :samochodPrzejazdow");
    BrowseDataSet.Parameters.insert(QStringLiteral("samochodPrzejazdow"), idSamochodu_);
}

void TFPrzejazdB::UstawTytulWyboru()
{
    TFBrowser::UstawTytulWyboru();
    setWindowTitle(QStringLiteral("Wybierz przejazd"));
}

void TFPrzejazdB::Drukuj()
{
    DrukujJazdy(idSamochodu_);
}

TFPrzejazd::TFPrzejazd(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPrzejazd"));
    auto* uklad = new QVBoxLayout(Klient);
    auto* f = new QFormLayout;
    EData = new TQXDateEdit(Klient);
    EData->setObjectName(QStringLiteral("EData"));
    ETrasa = tekst(Klient, QStringLiteral("ETrasa"), 60);
    ECel = tekst(Klient, QStringLiteral("ECel"), 60);
    EKM = kilometry(Klient);
    f->addRow(QStringLiteral("Data"), EData);
    f->addRow(QStringLiteral("Trasa"), ETrasa);
    f->addRow(QStringLiteral("Cel"), ECel);
    f->addRow(QStringLiteral("Liczba kilometrów"), EKM);
    uklad->addLayout(f);
    BWybierz = new TQXButton(QStringLiteral("Przejazdy typowe"), Klient);
    BWybierz->setObjectName(QStringLiteral("BWybierz"));
    uklad->addWidget(BWybierz);
    LabelName->setText(QStringLiteral("Trasa"));
    connect(ETrasa, &QLineEdit::textChanged, LName, &QLabel::setText);
    connect(BWybierz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BWybierzClick(); }); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), this), &QShortcut::activated, BWybierz,
            &QAbstractButton::click);
    InsertCommand = QStringLiteral("insert into rv_przejazd (ID_Samochodu, Data, Trasa, Cel, Km) "
                                   "values (:parID_Samochodu, :parData, :parTrasa, :parCel, :parKM) returning ID");
    UpdateCommand = QStringLiteral("update rv_przejazd set id_samochodu = :parID_Samochodu, Data = :parData, "
                                   "Trasa = :parTrasa, Cel = :parCel, Km = :parKM where ID = :parID");
    IdZZapytania = true;
}

void TFPrzejazd::PrepareForm(bool)
{
    idSamochodu_ = KontekstOkna;
    if (idSamochodu_ <= 0)
        throw EMessOut(QStringLiteral("Nie wskazano samochodu."));
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja przejazdu"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        poprzedniaData_ = Rekord->FieldByName(QStringLiteral("DATA")).Value().toDate();
        EData->UstawDate(poprzedniaData_);
        ETrasa->setText(Rekord->FieldByName(QStringLiteral("TRASA")).AsString().trimmed());
        ECel->setText(Rekord->FieldByName(QStringLiteral("CEL")).AsString().trimmed());
        EKM->setText(QString::number(Rekord->FieldByName(QStringLiteral("KM")).AsInteger()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie przejazdu"));
        poprzedniaData_ = QDate();
        EData->UstawDate(pierwszyDzienMiesiaca());
        // The highlighted trip as the new one's pattern.
        if (Rekord && Rekord->Active() && !Rekord->Eof()) {
            ETrasa->setText(Rekord->FieldByName(QStringLiteral("TRASA")).AsString().trimmed());
            ECel->setText(Rekord->FieldByName(QStringLiteral("CEL")).AsString().trimmed());
            EKM->setText(QString::number(Rekord->FieldByName(QStringLiteral("KM")).AsInteger()));
            if (OpcjeIni.DodanieKopiujeDaty)
                EData->UstawDate(Rekord->FieldByName(QStringLiteral("DATA")).Value().toDate());
        }
    }
    LName->setText(ETrasa->text());
    EData->setFocus();
}

void TFPrzejazd::UstawTrase(int idTrasy)
{
    const auto t = qx::vehicles::TrasaTypowa(polaczenie(Polecenie), idTrasy);
    if (!t)
        return;
    ETrasa->setText(t->Nazwa);
    ECel->setText(t->Cel);
    EKM->setText(QString::number(t->Km));
    ETrasa->setFocus();
}

void TFPrzejazd::BWybierzClick()
{
    const QString id = SelectFromBrowser(22, QStringLiteral("0"), Polecenie, false, 0, nullptr);
    if (id != QStringLiteral("0") && !id.isEmpty())
        UstawTrase(id.toInt());
}

void TFPrzejazd::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->Data(), poprzedniaData_.isValid() ? poprzedniaData_ : DataZerowa);
}

void TFPrzejazd::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parID_Samochodu")).Value = idSamochodu_;
    p.ParamByName(QStringLiteral("parData")).Value = EData->Data();
    p.ParamByName(QStringLiteral("parTrasa")).Value = ETrasa->text();
    p.ParamByName(QStringLiteral("parCel")).Value = ECel->text();
    p.ParamByName(QStringLiteral("parKM")).Value = EKM->text().toInt();
}

// ---- routes ----

TFTrasaB::TFTrasaB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FTrasaB"));
    setWindowTitle(QStringLiteral("Przejazdy typowe"));
    LBig->setText(QStringLiteral("Przejazdy typowe"));
    UstawTypObiektu(22);
    BrowseDataSet.SqlSource = QStringLiteral("select ID, NAZWA, CEL, KM from RV_TRASA");
    BrowseDataSet.SqlOrder = QStringLiteral("NAZWA");
    auto* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("NAZWA"), QStringLiteral("Trasa"));
    m->SetCaption(QStringLiteral("CEL"), QStringLiteral("Cel"));
    m->SetCaption(QStringLiteral("KM"), QStringLiteral("Kilometry"));
}

void TFTrasaB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firmaTras");
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaTras"), AktualnaFirma.Id);
}

TFTrasa::TFTrasa(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FTrasa"));
    auto* f = new QFormLayout(Klient);
    ETrasa = tekst(Klient, QStringLiteral("ETrasa"), 60);
    ECel = tekst(Klient, QStringLiteral("ECel"), 60);
    EKM = kilometry(Klient);
    f->addRow(QStringLiteral("Trasa"), ETrasa);
    f->addRow(QStringLiteral("Cel"), ECel);
    f->addRow(QStringLiteral("Liczba kilometrów"), EKM);
    LabelName->setText(QStringLiteral("Trasa"));
    connect(ETrasa, &QLineEdit::textChanged, LName, &QLabel::setText);
    InsertCommand = QStringLiteral("insert into rv_trasa (ID_Firmy, Nazwa, Cel, KM) "
                                   "values (:parID_Firmy, :parNazwa, :parCel, :parKM) returning ID");
    UpdateCommand = QStringLiteral("update rv_trasa set nazwa = :parNazwa, cel = :parCel, KM = :parKM where ID = :parID");
    IdZZapytania = true;
}

void TFTrasa::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja trasy"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        ETrasa->setText(Rekord->FieldByName(QStringLiteral("NAZWA")).AsString().trimmed());
        ECel->setText(Rekord->FieldByName(QStringLiteral("CEL")).AsString().trimmed());
        EKM->setText(QString::number(Rekord->FieldByName(QStringLiteral("KM")).AsInteger()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie trasy"));
    }
    LName->setText(ETrasa->text());
    ETrasa->setFocus();
}

void TFTrasa::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    else
        p.ParamByName(QStringLiteral("parID_Firmy")).Value = AktualnaFirma.Id;
    p.ParamByName(QStringLiteral("parNazwa")).Value = ETrasa->text();
    p.ParamByName(QStringLiteral("parCel")).Value = ECel->text();
    p.ParamByName(QStringLiteral("parKM")).Value = EKM->text().toInt();
}

// ---- rates ----

TFStawkaZaKilometrB::TFStawkaZaKilometrB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FStawkaZaKilometrB"));
    setWindowTitle(QStringLiteral("Stawki za kilometr"));
    LBig->setText(QStringLiteral("Stawki za kilometr"));
    UstawTypObiektu(20);
    // The rates have four decimals, more than the grid's money shows.
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, DATA, CAST(STAWKA1 / 10000.0 AS DECIMAL(18, 4)) AS STAWKA1, "
        "CAST(STAWKA2 / 10000.0 AS DECIMAL(18, 4)) AS STAWKA2, CENA_ZA_LITR from RV_STAWKA_ZA_KILOMETR");
    BrowseDataSet.SqlOrder = QStringLiteral("DATA");
    auto* m = DBGrid->Model();
    m->SetCaption(QStringLiteral("DATA"), QStringLiteral("Data"));
    m->SetCaption(QStringLiteral("STAWKA1"), QStringLiteral("Stawka do 900 cm3"));
    m->SetCaption(QStringLiteral("STAWKA2"), QStringLiteral("Stawka powyżej 900 cm3"));
    m->SetCaption(QStringLiteral("CENA_ZA_LITR"), QStringLiteral("Cena za litr"));
    m->SetKind(QStringLiteral("DATA"), BrowseModel::Kind::Date);
    m->SetKind(QStringLiteral("CENA_ZA_LITR"), BrowseModel::Kind::Money);
}

TFStawkaZaKilometr::TFStawkaZaKilometr(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FStawkaZaKilometr"));
    auto* f = new QFormLayout(Klient);
    EData = new TQXDateEdit(Klient);
    EData->setObjectName(QStringLiteral("EData"));
    EStawka1 = liczba(Klient, QStringLiteral("EStawka1"), 4);
    EStawka2 = liczba(Klient, QStringLiteral("EStawka2"), 4);
    ECenaZaLitr = liczba(Klient, QStringLiteral("ECenaZaLitr"), 2);
    f->addRow(QStringLiteral("Data"), EData);
    f->addRow(QStringLiteral("Stawka do 900 cm3 (<=)"), EStawka1);
    f->addRow(QStringLiteral("Stawka od 900 cm3 (>)"), EStawka2);
    f->addRow(QStringLiteral("Cena za litr"), ECenaZaLitr);
    LabelName->setText(QStringLiteral("Data rozpoczęcia obowiązywania stawek"));
    connect(EData, &QDateEdit::dateChanged, this, [this] { LName->setText(FormatujDate(EData->Data())); });
    InsertCommand = QStringLiteral("insert into rv_stawka_za_kilometr (Data, Stawka1, Stawka2, Cena_Za_Litr) "
                                   "values (:parData, :parStawka1, :parStawka2, :parCena_Za_Litr) returning ID");
    UpdateCommand = QStringLiteral("update rv_stawka_za_kilometr set Data = :parData, Stawka1 = :parStawka1, "
                                   "Stawka2 = :parStawka2, Cena_Za_Litr = :parCena_Za_Litr where id = :parID");
    IdZZapytania = true;
}

void TFStawkaZaKilometr::PrepareForm(bool)
{
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja stawek za kilometr"));
        UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
        EData->UstawDate(Rekord->FieldByName(QStringLiteral("DATA")).Value().toDate());
        EStawka1->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("STAWKA1")).Value()));
        EStawka2->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("STAWKA2")).Value()));
        ECenaZaLitr->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("CENA_ZA_LITR")).Value()));
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowych stawek za kilometr"));
        EData->UstawDate(pierwszyDzienMiesiaca());
        EStawka1->UstawKwote(Currency());
        EStawka2->UstawKwote(Currency());
        ECenaZaLitr->UstawKwote(Currency());
    }
    LName->setText(FormatujDate(EData->Data()));
}

void TFStawkaZaKilometr::BOKClick()
{
    const Currency zero;
    if ((EStawka1->Kwota() == zero || EStawka2->Kwota() == zero || ECenaZaLitr->Kwota() == zero)
        && PokazKomunikat(QStringLiteral("Jedna z wartości jest zerowa. Może to spowodować powstanie nieprawidłowych "
                                         "obliczeń.\nCzy chcesz zapisać ?"),
                          QStringLiteral("Pytanie"), MB_ICONWARNING | MB_YESNO)
               != IDYES)
        throw EMessOut(EStawka1, nullptr, QString(), QString(), 0);
    if (trybEdycji() != 2 && qx::vehicles::IstniejaStawkiZDnia(polaczenie(Polecenie), EData->Data()))
        throw EMessOut(EData, nullptr, QStringLiteral("Istnieje już wpis z tą datą!"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING);
}

void TFStawkaZaKilometr::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parData")).Value = EData->Data();
    p.ParamByName(QStringLiteral("parStawka1")).Value = qlonglong(EStawka1->Kwota().raw());
    p.ParamByName(QStringLiteral("parStawka2")).Value = qlonglong(EStawka2->Kwota().raw());
    p.ParamByName(QStringLiteral("parCena_Za_Litr")).Value = qlonglong(ECenaZaLitr->Kwota().raw());
}

void registerTripTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(20, [](QObject* o) { return new TFStawkaZaKilometrB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(20, [](QObject* o) { return new TFStawkaZaKilometr(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(21, [](QObject* o) { return new TFPrzejazdB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(21, [](QObject* o) { return new TFPrzejazd(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(22, [](QObject* o) { return new TFTrasaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(22, [](QObject* o) { return new TFTrasa(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::vehicles_ui
