// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/deduction_item_form.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/rights/locked_periods.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/type_set.h"
#include "framework/browser/record_operations.h"
#include "owners/deduction_items.h"
#include "shell/context/working_period.h"
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace qx::owners_ui {

// Edits one item of a deduction register, a row of RV_POZYCJA_EWIDENCJI. The register's id lives
// in this shared variable: PrepareForm takes it from KontekstOkna for a new item, while for an
// edit the caller must have set it beforehand. The entry date proposes the deduction month and
// year, and the chosen PIT position switches between a monthly and a yearly deduction. BOKClick
// checks locked dates and the amount limit, and ApplyChanges binds the controls to the command's
// parameters.
int IdBiezacejEwidencji = 0;

namespace {

constexpr int TypHistoriiOperacji = 93;

// In calendar order, as the form takes the index plus one as the month number.
const char* const Miesiace[] = {"Styczeń", "Luty",     "Marzec",   "Kwiecień", "Maj",         "Czerwiec",
                                "Lipiec",  "Sierpień", "Wrzesień", "Październik", "Listopad", "Grudzień"};

} // namespace

TFEwidencja::TFEwidencja(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FEwidencja"));
    LabelName->setText(QStringLiteral("Opis"));
    auto* s = new QGridLayout(Klient);
    EData = new QDateEdit(Klient);
    EData->setObjectName(QStringLiteral("EData"));
    EData->setCalendarPopup(true);
    EOpis = new QPlainTextEdit(Klient);
    EOpis->setObjectName(QStringLiteral("EOpis"));
    EOpis->setMaximumHeight(60);
    EKwota = new TQXNumEdit(Klient);
    EKwota->setObjectName(QStringLiteral("EKwota"));
    Label4 = new QLabel(QStringLiteral("Miesiąc odliczenia"), Klient);
    EMiesiacOdliczenia = new QComboBox(Klient);
    EMiesiacOdliczenia->setObjectName(QStringLiteral("EMiesiacOdliczenia"));
    for (const char* m : Miesiace)
        EMiesiacOdliczenia->addItem(QString::fromUtf8(m));
    ERokOdliczenia = new QSpinBox(Klient);
    ERokOdliczenia->setObjectName(QStringLiteral("ERokOdliczenia"));
    // 2100 rather than a range that ends before the present.
    ERokOdliczenia->setRange(2000, 2100);
    EPozycjaWPITO = new QComboBox(Klient);
    EPozycjaWPITO->setObjectName(QStringLiteral("EPozycjaWPITO"));
    cbInneWyrozniki = new QComboBox(Klient);
    cbInneWyrozniki->setObjectName(QStringLiteral("cbInneWyrozniki"));
    // The place in this list is what gets stored in INNEWYROZNIKI (0, 1 or 2), so reordering the
    // entries would change the meaning of saved rows.
    cbInneWyrozniki->addItems(
        {QStringLiteral("Brak"),
         QStringLiteral("Składki o których mowa w art.26 ust.1 ustawy o podatku dochodowym"),
         QStringLiteral("Składki o których mowa w art.27b ust.1 pkt 2 ustawy o podatku dochodowym")});
    s->addWidget(new QLabel(QStringLiteral("Data"), Klient), 0, 0);
    s->addWidget(EData, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Opis"), Klient), 1, 0);
    s->addWidget(EOpis, 1, 1, 1, 2);
    s->addWidget(new QLabel(QStringLiteral("Kwota"), Klient), 2, 0);
    s->addWidget(EKwota, 2, 1);
    s->addWidget(Label4, 3, 0);
    s->addWidget(EMiesiacOdliczenia, 3, 1);
    s->addWidget(ERokOdliczenia, 3, 2);
    s->addWidget(new QLabel(QStringLiteral("Pozycja w  PIT/O lub PIT/D"), Klient), 4, 0);
    s->addWidget(EPozycjaWPITO, 4, 1, 1, 2);
    s->addWidget(new QLabel(QStringLiteral("Dodatkowe cechy"), Klient), 5, 0);
    s->addWidget(cbInneWyrozniki, 5, 1, 1, 2);
    connect(EData, &QDateEdit::userDateChanged, this, [this] { EDataChange(); });
    connect(EOpis, &QPlainTextEdit::textChanged, this, [this] {
        LName->setText(EOpis->toPlainText());
        // At most 60 characters typed.
        if (EOpis->toPlainText().size() > 60) {
            // setPlainText would emit textChanged and enter this handler again. With the signals
            // blocked the name label has to be set a second time, and the cursor, which the new
            // text sends to the start, is moved to the end.
            QSignalBlocker b(EOpis);
            EOpis->setPlainText(EOpis->toPlainText().left(60));
            EOpis->moveCursor(QTextCursor::End);
            LName->setText(EOpis->toPlainText());
        }
    });
    // activated comes from the user's choice alone, so PrepareForm can set the index without
    // EPozycjaWPITOChange replacing the loaded text and dates.
    connect(EPozycjaWPITO, &QComboBox::activated, this, [this] { EPozycjaWPITOChange(); });
    InsertCommand = QStringLiteral(
        "insert into RV_POZYCJA_EWIDENCJI (ID_EWIDENCJI, ID_UDZIALOWCA, DATA, DATA_ODLICZENIA, OPIS, KWOTA,"
        " POZYCJA_W_PITO, INNEWYROZNIKI) values (:parId_ewidencji, :parId_udzialowca, :parData,"
        " :parData_odliczenia, :parOpis, :parKwota, :pozycja_w_pito, :InneWyrozniki) returning id");
    UpdateCommand = QStringLiteral(
        "update RV_POZYCJA_EWIDENCJI set ID_EWIDENCJI = :parId_ewidencji, ID_UDZIALOWCA = :parId_udzialowca,"
        " DATA = :parData, DATA_ODLICZENIA = :parData_odliczenia, OPIS = :parOpis, KWOTA = :parKwota,"
        " POZYCJA_W_PITO = :pozycja_w_pito, INNEWYROZNIKI = :InneWyrozniki where ID = :parID");
    IdZZapytania = true;
}

// Each entry carries its code as item data, which is what gets stored. An empty list leaves the
// index at -1, for which kodPozycji gives 0.
void TFEwidencja::WypelnijPozycjePIT(int idEwidencji)
{
    const int sposob = AktualnyUdzialowiec.SposobRozliczania;
    EPozycjaWPITO->clear();
    for (int kod : owners::PozycjePIT(sposob, idEwidencji, OkresRoboczy.Rok))
        EPozycjaWPITO->addItem(owners::TekstPozycjiPIT(kod, sposob), kod);
    if (EPozycjaWPITO->currentIndex() < 0)
        EPozycjaWPITO->setCurrentIndex(0);
}

// A code missing from the list gives the number of entries, one past the last index;
// setCurrentIndex then selects nothing.
int TFEwidencja::ZnajdzIndeksPozycji(int kod) const
{
    const int i = EPozycjaWPITO->findData(kod);
    return i < 0 ? EPozycjaWPITO->count() : i;
}

int TFEwidencja::kodPozycji() const
{
    return EPozycjaWPITO->currentIndex() < 0 ? 0 : EPozycjaWPITO->currentData().toInt();
}

bool TFEwidencja::CzyOdliczenieRoczne() const
{
    return owners::CzyOdliczenieRoczne(IdBiezacejEwidencji, EPozycjaWPITO->currentIndex() > 0 ? 1 : 0);
}

void TFEwidencja::pokazRok(bool roczne)
{
    Label4->setText(roczne ? QStringLiteral("Rok odliczenia") : QStringLiteral("Miesiąc odliczenia"));
    EMiesiacOdliczenia->setVisible(!roczne);
}

QDate TFEwidencja::NowaDataOdliczenia() const
{
    return owners::DataOdliczenia(CzyOdliczenieRoczne(), EMiesiacOdliczenia->currentIndex() + 1,
                                  ERokOdliczenia->value());
}

// Makes the deduction period follow the entry date: 15 March 2024 gives month index 2 and year
// 2024, replacing what was chosen there.
void TFEwidencja::EDataChange()
{
    EMiesiacOdliczenia->setCurrentIndex(EData->date().month() - 1);
    ERokOdliczenia->setValue(EData->date().year());
}

void TFEwidencja::EPozycjaWPITOChange()
{
    const bool pozycja = EPozycjaWPITO->currentIndex() > 0;
    pokazRok(pozycja);
    if (pozycja) {
        ERokOdliczenia->setValue(OkresRoboczy.Rok);
    } else {
        EMiesiacOdliczenia->setCurrentIndex(QDate::currentDate().month() - 1);
        ERokOdliczenia->setValue(QDate::currentDate().year());
    }
    // Only the first line belongs to the position; lines the user added below it stay. Splitting
    // an empty text still yields one element, so linie[0] exists.
    QStringList linie = EOpis->toPlainText().split(u'\n');
    linie[0] = pozycja ? EPozycjaWPITO->currentText() : QString();
    EOpis->setPlainText(linie.join(u'\n'));
}

// Handles three cases. An edit loads Rekord, a new item gets defaults, and a new item with a
// current row in Rekord gets the defaults first and that row's values on top, as a copy.
void TFEwidencja::PrepareForm(bool)
{
    const bool edycja = trybEdycji() == 2 && Rekord;
    const bool kopia = !edycja && Rekord && !Rekord->Eof();
    if (!edycja) {
        IdBiezacejEwidencji = KontekstOkna;
        WypelnijPozycjePIT(IdBiezacejEwidencji);
        setWindowTitle(QStringLiteral("Wpis do ewidencji"));
        EOpis->clear();
        EKwota->UstawKwote(Currency());
        EData->setDate(QDate::currentDate());
        // Called directly because setDate emits nothing when the field already holds today's date.
        EDataChange();
        if (CzyOdliczenieRoczne()) {
            pokazRok(true);
            ERokOdliczenia->setValue(OkresRoboczy.Rok);
        }
    }
    if (edycja || kopia) {
        if (edycja) {
            UstawIdObiektu(Rekord->Field(0).AsInteger());
            setWindowTitle(QStringLiteral("Edycja wpisu do ewidencji"));
        }
        WypelnijPozycjePIT(IdBiezacejEwidencji);
        EOpis->setPlainText(Rekord->FieldByName(QStringLiteral("Opis")).AsString().trimmed());
        EKwota->UstawKwote(Currency::fromStored(Rekord->FieldByName(QStringLiteral("Kwota")).Value()));
        // Must come after the list is filled and before CzyOdliczenieRoczne, which reads the
        // chosen index.
        EPozycjaWPITO->setCurrentIndex(
            ZnajdzIndeksPozycji(Rekord->FieldByName(QStringLiteral("POZYCJA_W_PITO")).AsInteger()));
        cbInneWyrozniki->setCurrentIndex(Rekord->FieldByName(QStringLiteral("InneWyrozniki")).AsInteger());
        const QDate odliczenie = Rekord->FieldByName(QStringLiteral("DATA_ODLICZENIA")).AsDate();
        if (CzyOdliczenieRoczne()) {
            pokazRok(true);
            ERokOdliczenia->setValue(odliczenie.year());
        }
        // A copy takes both dates of the row only with the option on. EData is blocked so that its
        // date does not drive the deduction period: an item of 5 January 2024 deducted in December
        // 2023 shows December 2023.
        if (edycja || OpcjeIni.DodanieKopiujeDaty) {
            QSignalBlocker b(EData);
            EData->setDate(Rekord->FieldByName(QStringLiteral("Data")).AsDate());
            EMiesiacOdliczenia->setCurrentIndex(odliczenie.month() - 1);
            ERokOdliczenia->setValue(odliczenie.year());
        }
    }
    // The first day of the month now shown, kept for BOKClick, so it has to be built after the
    // controls are filled.
    PoprzedniaDataOdliczenia = QDate(ERokOdliczenia->value(), EMiesiacOdliczenia->currentIndex() + 1, 1);
    EOpis->setFocus();
}

// Checks the item without storing it. The date tested for March 2024 is 1 March 2024 without a
// position and 31 December 2024 with one. A non-empty answer from the limit check is thrown as
// EMessOut together with the amount field.
void TFEwidencja::BOKClick()
{
    const QDate nowa = EPozycjaWPITO->currentIndex() <= 0
                           ? QDate(ERokOdliczenia->value(), EMiesiacOdliczenia->currentIndex() + 1, 1)
                           : QDate(ERokOdliczenia->value(), 12, 31);
    SprawdzBlokadeDat(AktualnyUdzialowiec.Id, nowa, PoprzedniaDataOdliczenia);
    const QString odmowa = owners::OdmowaLimituInternetu(ERokOdliczenia->value(), kodPozycji(), EKwota->Kwota());
    if (!odmowa.isEmpty())
        throw EMessOut(EKwota, nullptr, odmowa, QString(), 0);
}

void TFEwidencja::ApplyChanges(TCommand& p)
{
    if (trybEdycji() == 2)
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    p.ParamByName(QStringLiteral("parId_ewidencji")).Value = IdBiezacejEwidencji;
    p.ParamByName(QStringLiteral("parId_udzialowca")).Value = AktualnyUdzialowiec.Id;
    p.ParamByName(QStringLiteral("parData")).Value = EData->date();
    // The editor separates lines with a bare newline, the text handed on for storing with CR LF;
    // the 60-character limit is counted before this change.
    p.ParamByName(QStringLiteral("parOpis")).Value = owners::OpisDoZapisu(EOpis->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    p.ParamByName(QStringLiteral("parKwota")).Value = qlonglong(EKwota->Kwota().raw());
    p.ParamByName(QStringLiteral("pozycja_w_pito")).Value = kodPozycji();
    p.ParamByName(QStringLiteral("InneWyrozniki")).Value = cbInneWyrozniki->currentIndex();
    p.ParamByName(QStringLiteral("parData_odliczenia")).Value = NowaDataOdliczenia();
    TZbiorTypow historia;
    historia.Dodaj(TypHistoriiOperacji);
    RefreshBrowsers(historia, false);
}

} // namespace qx::owners_ui
