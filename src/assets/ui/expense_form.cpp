// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/expense_form.h"
#include "assets/improvement_expenses.h"
#include "assets/records.h"
#include "assets_ui/purchase_frame.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "grid_columns.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using qx::db::Params;

namespace {

// Edits one expense row of RV_ST_WYDATEK for an asset, on tabs for the operation, the purchase
// document and the settling documents. PrepareForm takes the asset and its dates from the
// parameter list and fills the form together with the embedded frame FrZapisST. On saving,
// BOKClick validates, ApplyChanges binds the row, and PoZapisie saves the frame, which needs the
// id of the expense first. The handlers share idZapisu_, the linked book entry, where 0 means
// none, and limitKwoty_, the cap that a picked entry puts on the amount.
QWidget* zakladkaWydatku(QTabWidget* karty, const char* nazwa, const QString& tytul)
{
    auto* s = new QWidget(karty);
    s->setObjectName(QString::fromLatin1(nazwa));
    karty->addTab(s, tytul);
    return s;
}

} // namespace

TFWydatkiST::TFWydatkiST(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWydatkiST"));
    setWindowTitle(QStringLiteral("Wydatek"));
    auto* uklad = new QVBoxLayout(Klient);
    pcWydatek = new QTabWidget(Klient);
    pcWydatek->setObjectName(QStringLiteral("pcWydatek"));
    uklad->addWidget(pcWydatek);
    tbDaneOperacji = zakladkaWydatku(pcWydatek, "tbDaneOperacji", QStringLiteral("Dane operacji do planu amortyzacji"));
    tbDaneRozrachunku =
        zakladkaWydatku(pcWydatek, "tbDaneRozrachunku", QStringLiteral("Dane dokumentu zakupu do rozrachunków"));
    tsRozliczenia = zakladkaWydatku(pcWydatek, "tsRozliczenia", QStringLiteral("Dokumenty rozliczające"));

    auto* s = new QGridLayout(tbDaneOperacji);
    EData = new TQXDateEdit(tbDaneOperacji);
    EData->setObjectName(QStringLiteral("EData"));
    ENumerDokumentu = new QLineEdit(tbDaneOperacji);
    ENumerDokumentu->setObjectName(QStringLiteral("ENumerDokumentu"));
    ENumerDokumentu->setMaxLength(40);
    EKwota = new TQXNumEdit(tbDaneOperacji);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    EKwota->Decimals = 2;
    EOpis = new QLineEdit(tbDaneOperacji);
    EOpis->setObjectName(QStringLiteral("EOpis"));
    EOpis->setMaxLength(60);
    BZapis = new QPushButton(QStringLiteral("..."), tbDaneOperacji);
    BZapis->setObjectName(QStringLiteral("BZapis"));
    BZapis->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    bbUsun = new QPushButton(QStringLiteral("X"), tbDaneOperacji);
    bbUsun->setObjectName(QStringLiteral("bbUsun"));
    QXCBPolaczonyZDokumentem = new QCheckBox(QStringLiteral("Wydatek połączony z dokumentem zapisu"), tbDaneOperacji);
    QXCBPolaczonyZDokumentem->setObjectName(QStringLiteral("QXCBPolaczonyZDokumentem"));
    // Although hidden, the box still holds state: PrepareForm ticks it for a linked expense, and
    // its handler decides which fields can be edited.
    QXCBPolaczonyZDokumentem->hide();
    s->addWidget(new QLabel(QStringLiteral("Data wydatku"), tbDaneOperacji), 0, 0);
    s->addWidget(EData, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Nr dokumentu"), tbDaneOperacji), 1, 0);
    s->addWidget(ENumerDokumentu, 1, 1);
    s->addWidget(BZapis, 1, 2);
    s->addWidget(bbUsun, 1, 3);
    s->addWidget(new QLabel(QStringLiteral("Kwota"), tbDaneOperacji), 2, 0);
    s->addWidget(EKwota, 2, 1);
    s->addWidget(new QLabel(QStringLiteral("Opis"), tbDaneOperacji), 3, 0);
    s->addWidget(EOpis, 3, 1, 1, 3);
    s->setRowStretch(4, 1);

    auto* r = new QVBoxLayout(tbDaneRozrachunku);
    FrZapisST = new TFrZapisST(tbDaneRozrachunku);
    FrZapisST->cbZweryfikowanoPowiazanie->hide();
    r->addWidget(FrZapisST);
    r->addStretch();

    auto* d = new QGridLayout(tsRozliczenia);
    DBGRozliczenia = new TQXDBGrid(tsRozliczenia);
    DBGRozliczenia->setObjectName(QStringLiteral("DBGRozliczenia"));
    eDataWyksiegowania = new QLineEdit(tsRozliczenia);
    eDataWyksiegowania->setReadOnly(true);
    EPozostalo = new TQXNumEdit(tsRozliczenia);
    EPozostalo->Decimals = 2;
    EPozostalo->setReadOnly(true);
    d->addWidget(DBGRozliczenia, 0, 0, 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Data wyksięgowania (art 24d PDOF)"), tsRozliczenia), 1, 0);
    d->addWidget(eDataWyksiegowania, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("Pozostało do rozliczenia"), tsRozliczenia), 2, 0);
    d->addWidget(EPozostalo, 2, 1);

    // KWOTA is not listed with these fields because PrepareForm and ApplyChanges convert it by
    // hand through Currency.
    DodajPole(QStringLiteral("DATA_WYDATKU"), u'd', EData);
    DodajPole(QStringLiteral("NR_DOKUMENTU"), u'a', ENumerDokumentu);
    DodajPole(QStringLiteral("OPIS"), u'a', EOpis);
    // The asset is set only on insert; the update does not name ID_SRODKA, so an expense stays
    // with its asset. The two columns inserted as 0 are likewise left alone by the update.
    InsertCommand = QStringLiteral("insert into RV_ST_WYDATEK (ID_SRODKA, ID_ZAPISU, DATA_WYDATKU, NR_DOKUMENTU, KWOTA, OPIS,"
                                   " ID_GRUPY_OPERACJI, ID_ZAPISU_ZWERYFIKOWANE) values (:ID_SRODKA, :ID_ZAPISU,"
                                   " :DATA_WYDATKU, :NR_DOKUMENTU, :KWOTA, :OPIS, 0, 0) returning ID");
    UpdateCommand = QStringLiteral("update RV_ST_WYDATEK set DATA_WYDATKU = :DATA_WYDATKU, NR_DOKUMENTU = :NR_DOKUMENTU,"
                                   " KWOTA = :KWOTA, OPIS = :OPIS, ID_ZAPISU = :ID_ZAPISU where ID = :ID");
    IdZZapytania = true;

    // Turns a member function into a slot run through WykonajZKomunikatem. The pointer is captured
    // by value because the slot outlives this constructor. WybierzZapisWydatku returns bool and
    // does not fit the void signature, hence its own lambda below.
    const auto chronione = [this](void (TFWydatkiST::*akcja)()) {
        return [this, akcja] { WykonajZKomunikatem([this, akcja] { (this->*akcja)(); }); };
    };
    connect(BZapis, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { WybierzZapisWydatku(); }); });
    connect(bbUsun, &QPushButton::clicked, this, chronione(&TFWydatkiST::bbUsunClick));
    connect(QXCBPolaczonyZDokumentem, &QCheckBox::clicked, this, chronione(&TFWydatkiST::QXCBPolaczonyZDokumentemClick));
    // The settling documents are loaded when their tab is opened, not together with the form.
    connect(pcWydatek, &QTabWidget::currentChanged, this, [this] {
        if (pcWydatek->currentWidget() == tsRozliczenia)
            WykonajZKomunikatem([this] { tsRozliczeniaShow(); });
    });
    // A picked entry's amount is the most the expense may take.
    connect(EKwota, &QLineEdit::textChanged, this, [this] {
        // With a limit of 1200, typing 1500 puts 1200 back. The correction may raise textChanged
        // again, but 1200 is not greater than 1200, so it ends there.
        if (limitKwoty_ && EKwota->Kwota() > *limitKwoty_)
            EKwota->UstawKwote(*limitKwoty_);
    });
}

// Prefers the connection of the form's own command and falls back to the shared edit connection,
// for which DataM must exist.
qx::db::Connection& TFWydatkiST::polaczenie() const
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

void TFWydatkiST::PrepareForm(bool)
{
    // The asset and its dates come from the parameter list, so whoever opens the form must have
    // put them there beforehand.
    idSrodka_ = PobierzParametr(QStringLiteral("ID_SRODKA")).toInt();
    LabelName->setText(QStringLiteral("Nazwa ŚT: ") + PobierzParametr(QStringLiteral("NazwaSrodka")).toString());
    przyjecie_ = PobierzParametr(QStringLiteral("DataPrzyjecia")).toDate();
    skreslenie_ = PobierzParametr(QStringLiteral("DataSkreslenia")).toDate();
    FrZapisST->Inicjuj(idSrodka_, Polecenie, trybEdycji());
    if (trybEdycji() == 2 && Rekord) {
        setWindowTitle(QStringLiteral("Edycja wydatku"));
        WczytajPola(Rekord);
        idWydatku_ = Rekord->FieldByName(QStringLiteral("ID")).AsInteger();
        UstawIdObiektu(idWydatku_);
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("KWOTA")).Value()));
        idZapisu_ = Rekord->FieldByName(QStringLiteral("ID_ZAPISU")).AsInteger();
        // Kept so that BOKClick can pass the date as loaded, along with the edited one, to the
        // locked-period check.
        dataWczytana_ = EData->Data();
        // idZapisu_ is already set at this point, so the handler only switches the fields. Called
        // with a ticked box and idZapisu_ still 0, it would open the entry picker while the form
        // is loading.
        if (idZapisu_ != 0) {
            QXCBPolaczonyZDokumentem->setChecked(true);
            QXCBPolaczonyZDokumentemClick();
        }
        FrZapisST->UstawIdZapisu(idZapisu_);
        FrZapisST->IdWydatku = idWydatku_;
        if (idZapisu_ != 0)
            FrZapisST->WczytajZapis(idZapisu_);
    } else {
        setWindowTitle(QStringLiteral("Wprowadzanie wydatku"));
        idZapisu_ = 0;
        EData->UstawDate(QDate::currentDate());
        // A new expense starts in mode 2, in which BOKClick does not check the purchase tab.
        FrZapisST->UstawSposob(2, false);
        FrZapisST->cbZweryfikowanoPowiazanie->setChecked(true);
    }
}

// Brings the user to the faulty control and always ends in an exception, so callers need no return
// after it. The tab is switched first because a control on a hidden page cannot show the focus; a
// disabled control is not given it.
void TFWydatkiST::stop(QWidget* strona, QWidget* kontrolka, const QString& komunikat)
{
    pcWydatek->setCurrentWidget(strona);
    if (kontrolka->isEnabled())
        kontrolka->setFocus();
    throw EMessOut(komunikat);
}

void TFWydatkiST::BOKClick()
{
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->Data(), dataWczytana_);
    // The number is demanded only while the field can be edited. For an expense tied to an entry
    // the field is disabled, and an empty number passes.
    if (ENumerDokumentu->isEnabled() && ENumerDokumentu->text().trimmed().isEmpty())
        stop(tbDaneOperacji, ENumerDokumentu, QStringLiteral("Wpisz numer dokumentu"));
    const QString wydatku = QStringLiteral("wydatku");
    // Serves both tabs. The result says whether the amount or the date is at fault, and the
    // matching control is chosen from it; Brak means the values passed. The amount is judged
    // against the dates in przyjecie_ and skreslenie_.
    const auto sprawdz = [&](QWidget* strona, Currency kwota, QWidget* poleKwoty, TQXDateEdit* poleDaty) {
        const assets::BladKwoty b = assets::SprawdzKwoteNiepodlegajaca(kwota, poleDaty->Data(), przyjecie_, skreslenie_, wydatku);
        if (b.Pole != assets::PoleKwoty::Brak)
            stop(strona, b.Pole == assets::PoleKwoty::Kwota ? poleKwoty : poleDaty, b.Komunikat);
    };
    sprawdz(tbDaneOperacji, EKwota->Kwota(), EKwota, EData);
    // In mode 2 validation is complete here, and the number, amount and date on the purchase tab
    // are not examined.
    if (FrZapisST->Sposob() == 2)
        return;
    if (FrZapisST->ENrFakturyZakupu->isEnabled() && FrZapisST->ENrFakturyZakupu->text().trimmed().isEmpty())
        stop(tbDaneRozrachunku, FrZapisST->ENrFakturyZakupu, QStringLiteral("Wpisz numer dokumentu"));
    sprawdz(tbDaneRozrachunku, FrZapisST->EWartoscNabycia->Kwota(), FrZapisST->EWartoscNabycia, FrZapisST->EDataZakupu);
}

void TFWydatkiST::ApplyChanges(TCommand& p)
{
    // Each statement has only one of these two parameters: ID in the update, ID_SRODKA in the
    // insert.
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("ID")).Value = idWydatku_;
    else
        p.ParamByName(QStringLiteral("ID_SRODKA")).Value = idSrodka_;
    // An expense without a book entry is stored with 0, the same value that PrepareForm tests for
    // on loading.
    p.ParamByName(QStringLiteral("ID_ZAPISU")).Value = idZapisu_;
    ZapiszPola(p);
    TParameter& k = p.ParamByName(QStringLiteral("KWOTA"));
    k.DataType = QMetaType::LongLong;
    k.Value = qlonglong(EKwota->Kwota().raw());
    FrZapisST->IdWydatku = idWydatku_;
}

void TFWydatkiST::PoZapisie()
{
    // A negative id means the expense had none when the form opened, so it is taken from the
    // form's object id. This must precede Zapisz, because the frame is given the id in IdWydatku.
    if (idWydatku_ < 0)
        idWydatku_ = PobierzIdObiektu();
    FrZapisST->IdWydatku = idWydatku_;
    FrZapisST->Zapisz(idSrodka_, 2);
    TFFormatkaEdit::PoZapisie();
}

// Lets the user pick a purchase entry and returns false only when none was chosen, in which case
// nothing on the form changes. The checkbox handler uses that result as the box's new state.
bool TFWydatkiST::WybierzZapisWydatku()
{
    OfertaZakupuST oferta;
    oferta.Przyjecie = przyjecie_;
    oferta.Zbycie = skreslenie_;
    oferta.ZKontrahentem = true;
    auto st = polaczenie().exec(QStringLiteral("SELECT STATUS FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                                Params(QVariantList{idSrodka_}));
    // If the asset row is not found, the offer keeps its default status.
    if (!st.eof())
        oferta.Status = st.value(0).toInt();
    const auto z = WybierzZapisZakupuST(Polecenie, oferta, idZapisu_);
    if (!z)
        return false;
    idZapisu_ = z->Id;
    // Only an entry whose data was loaded fills the fields; otherwise just the link changes.
    if (z->Wczytany) {
        EData->UstawDate(z->Data);
        ENumerDokumentu->setText(z->NrDokumentu);
        // The limit must be replaced before the amount is set, because setting it can run the
        // textChanged handler. With an old limit of 500 still in place, a new entry of 800 would
        // be cut to 500.
        limitKwoty_ = z->Kwota;
        EKwota->UstawKwote(z->Kwota);
        EOpis->setText(z->Opis);
    }
    // The frame takes over the entry only if it has none yet, so one already chosen on the
    // purchase tab is kept.
    if (FrZapisST->IdZapisu() == 0)
        FrZapisST->WczytajZapis(z->Id);
    return true;
}

// Empties the number, description, amount and link, then has the frame load entry 0 and return to
// mode 2. The expense date stays as entered.
void TFWydatkiST::bbUsunClick()
{
    ENumerDokumentu->clear();
    EOpis->clear();
    idZapisu_ = 0;
    EKwota->UstawKwote(Currency());
    FrZapisST->WczytajZapis(0);
    FrZapisST->UstawSposob(2, true);
}

void TFWydatkiST::QXCBPolaczonyZDokumentemClick()
{
    const bool polaczony = QXCBPolaczonyZDokumentem->isChecked();
    EData->setEnabled(!polaczony);
    ENumerDokumentu->setEnabled(!polaczony);
    BZapis->setEnabled(polaczony);
    // Unticking removes the link together with the cap on the amount, so any amount can be typed
    // again.
    if (!polaczony) {
        limitKwoty_.reset();
        idZapisu_ = 0;
    } else if (idZapisu_ == 0) {
        // Ticking without a linked entry opens the picker, and the box stays ticked only if
        // something was chosen. setChecked does not emit clicked, so this does not call the
        // handler again.
        QXCBPolaczonyZDokumentem->setChecked(WybierzZapisWydatku());
    }
}

void TFWydatkiST::tsRozliczeniaShow()
{
    // The list is read on the first visit to the tab; later visits show what is already there.
    if (rozliczeniaWczytane_)
        return;
    rozliczeniaWczytane_ = true;
    // One call fills the grid and returns the text for the date field, while the remaining amount
    // comes from the purchase frame.
    eDataWyksiegowania->setText(pokazDokumentyRozliczajace(DBGRozliczenia, Rozliczenia, idZapisu_, Polecenie));
    EPozostalo->UstawKwote(FrZapisST->KwotaPozostala);
}

void registerExpenseFormType(ObjectTypeRegistry& registry)
{
    // The lambda names QWidget* as its return type, so the form is handed over as a plain widget.
    registry.registerEditForm(69, [](QObject* owner) -> QWidget* { return new TFWydatkiST(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::assets_ui
