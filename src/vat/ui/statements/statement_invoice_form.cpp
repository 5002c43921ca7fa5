// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/statements/statement_invoice_form.h"
#include "core/common/validators.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "shell/context/working_period.h"
#include "vat/statements/statement_invoice.h"
#include "vat_ui/vat_line_frame.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qx::vat_ui {

namespace {

// Edits one invoice of a statement, either a new one or the one in Rekord. The constructor builds
// the fields and wires their change signals, PrepareForm fills them, BOKClick checks them and
// ApplyChanges copies them into command parameters. Typing an amount starts a chain: PrzeliczSumy
// adds up the totals, a changed net total runs ENettoRazemChange to spread it over the six
// flat-rate fields, and SumujStawki works out the remainder. BOKClick refuses to save while that
// remainder is not zero. The flag wczytywanie_ mutes the income type list while code, not the
// user, changes it.
const QString kAuto = QStringLiteral("<Auto>");

TQXNumEdit* kwota(QWidget* rodzic, bool tylkoDoOdczytu = false)
{
    auto* e = new TQXNumEdit(rodzic);
    e->Decimals = 2;
    e->setReadOnly(tylkoDoOdczytu);
    e->UstawKwote(Currency());
    return e;
}

// The object name tells apart lines whose caption is the same: FrLiniaVat5 and FrLiniaVat5n both
// read "5 %" but are stored in different columns.
TFrLiniaVat* linia(QWidget* rodzic, QVBoxLayout* uklad, const QString& stawka, const QString& nazwa)
{
    auto* l = new TFrLiniaVat(rodzic);
    l->setObjectName(nazwa);
    l->LStawka->setText(stawka);
    uklad->addWidget(l);
    return l;
}

// Converts a stored amount to Currency. ApplyChanges goes the other way with raw(), so the two
// must keep to the same stored form.
Currency pole(const TDataSet* r, const char* kolumna)
{
    return Currency::fromStored(r->FieldByName(QString::fromLatin1(kolumna)).Value());
}

} // namespace

// Signals are connected after the widgets exist, because PrzeliczSumy and linie() dereference all
// the line frames and total fields. The initial zeros are set before that and so start no
// recalculation.
TFFakturaSprzedazy::TFFakturaSprzedazy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FFakturaSprzedazy"));
    setWindowTitle(QStringLiteral("Faktura VAT"));
    LName->setText(QStringLiteral("Nr faktury VAT"));
    LabelName->setText(QString());
    auto* uklad = new QVBoxLayout(Klient);
    pcFaktura = new QTabWidget(Klient);
    pcFaktura->setObjectName(QStringLiteral("pcFaktura"));
    uklad->addWidget(pcFaktura);

    tsKwotyVAT = new QWidget(pcFaktura);
    auto* kw = new QVBoxLayout(tsKwotyVAT);
    auto* naglowek = new QGridLayout;
    ENumerFaktury = new QLineEdit(tsKwotyVAT);
    ENumerFaktury->setMaxLength(20);
    ENIP = new QLineEdit(tsKwotyVAT);
    ENIP->setMaxLength(20);
    LKolumna = new QLabel(QStringLiteral("Kolumna"), tsKwotyVAT);
    CKolumna = new QComboBox(tsKwotyVAT);
    CKolumna->addItem(qx::vat::PozycjaKolumnyKsiegi());
    wfcbFiskalny = new QCheckBox(QStringLiteral("Fiskalny"), tsKwotyVAT);
    naglowek->addWidget(new QLabel(QStringLiteral("Nr faktury VAT"), tsKwotyVAT), 0, 0);
    naglowek->addWidget(ENumerFaktury, 0, 1);
    naglowek->addWidget(new QLabel(QStringLiteral("Nr IP Kontrahenta"), tsKwotyVAT), 1, 0);
    naglowek->addWidget(ENIP, 1, 1);
    naglowek->addWidget(LKolumna, 2, 0);
    naglowek->addWidget(CKolumna, 2, 1);
    naglowek->addWidget(wfcbFiskalny, 3, 1);
    kw->addLayout(naglowek);

    auto* grupa = new QGroupBox(QStringLiteral("Zestawienie kwot"), tsKwotyVAT);
    auto* g = new QVBoxLayout(grupa);
    auto* glowki = new QHBoxLayout;
    glowki->addSpacing(40);
    for (const char* t : {" Netto ", " VAT ", " Brutto "})
        glowki->addWidget(new QLabel(QString::fromLatin1(t), grupa));
    g->addLayout(glowki);
    // The two rate sets sit in separate panels so that PrepareForm can switch between them by the
    // booking date with one call each.
    pnVAT2011 = new QWidget(grupa);
    auto* p2011 = new QVBoxLayout(pnVAT2011);
    p2011->setContentsMargins(0, 0, 0, 0);
    FrLiniaVat23 = linia(pnVAT2011, p2011, QStringLiteral("23 %"), QStringLiteral("FrLiniaVat23"));
    FrLiniaVat8 = linia(pnVAT2011, p2011, QStringLiteral("8 %"), QStringLiteral("FrLiniaVat8"));
    FrLiniaVat5n = linia(pnVAT2011, p2011, QStringLiteral("5 %"), QStringLiteral("FrLiniaVat5n"));
    pnVAT2010 = new QWidget(grupa);
    auto* p2010 = new QVBoxLayout(pnVAT2010);
    p2010->setContentsMargins(0, 0, 0, 0);
    FrLiniaVat22 = linia(pnVAT2010, p2010, QStringLiteral("22 %"), QStringLiteral("FrLiniaVat22"));
    FrLiniaVat12 = linia(pnVAT2010, p2010, QStringLiteral("12 %"), QStringLiteral("FrLiniaVat12"));
    FrLiniaVat7 = linia(pnVAT2010, p2010, QStringLiteral("7 %"), QStringLiteral("FrLiniaVat7"));
    FrLiniaVat3 = linia(pnVAT2010, p2010, QStringLiteral("3 %"), QStringLiteral("FrLiniaVat3"));
    // Hidden, yet still part of linie(): an amount stored at this rate is loaded, counted in the
    // totals and saved again. The same holds for FrLiniaVat5 below.
    FrLiniaVat12->setVisible(false);
    g->addWidget(pnVAT2011);
    g->addWidget(pnVAT2010);
    FrLiniaVat5 = linia(grupa, g, QStringLiteral("5 %"), QStringLiteral("FrLiniaVat5"));
    FrLiniaVat5->setVisible(false);
    auto* pojedyncze = new QGridLayout;
    EN0 = kwota(grupa);
    EZW = kwota(grupa);
    ENP = kwota(grupa);
    // The three totals are read-only because PrzeliczSumy computes them from the other fields.
    ENettoRazem = kwota(grupa, true);
    EVATRazem = kwota(grupa, true);
    EBruttoRazem = kwota(grupa, true);
    pojedyncze->addWidget(new QLabel(QStringLiteral("0 %"), grupa), 0, 0);
    pojedyncze->addWidget(EN0, 0, 1);
    pojedyncze->addWidget(new QLabel(QStringLiteral("ZW"), grupa), 1, 0);
    pojedyncze->addWidget(EZW, 1, 1);
    pojedyncze->addWidget(new QLabel(QStringLiteral("NP"), grupa), 2, 0);
    pojedyncze->addWidget(ENP, 2, 1);
    pojedyncze->addWidget(new QLabel(QStringLiteral("Nie podlega ustawie o VAT"), grupa), 2, 2, 1, 2);
    pojedyncze->addWidget(new QLabel(QStringLiteral("RAZEM"), grupa), 3, 0);
    pojedyncze->addWidget(ENettoRazem, 3, 1);
    pojedyncze->addWidget(EVATRazem, 3, 2);
    pojedyncze->addWidget(EBruttoRazem, 3, 3);
    g->addLayout(pojedyncze);
    kw->addWidget(grupa);
    pcFaktura->addTab(tsKwotyVAT, QStringLiteral("Kwoty VAT"));

    tbStawkiRyczaltu = new QWidget(pcFaktura);
    auto* r = new QGridLayout(tbStawkiRyczaltu);
    EWartoscZVAT = kwota(tbStawkiRyczaltu, true);
    r->addWidget(new QLabel(QStringLiteral("Kwota do rozksięgowania"), tbStawkiRyczaltu), 0, 0);
    r->addWidget(EWartoscZVAT, 0, 1);
    // The order matters: one index selects the caption, the field in KwotyRyczaltu, the entry in
    // CKolumna and the column in KolumnyRyczaltu(). Moving one without the others would book an
    // amount under the wrong rate.
    const char* podpisy[6] = {"Usługi  - 8.50%",   "Produkcja - 5.50 %",  "Handel - 3,0 %",
                              "Załącznik 2 - 17%", "Wolny zawód - 20.0%", "10 %"};
    // Row 0 holds the amount to be split, so the six rates take rows 1 to 6 and the sums below
    // follow in rows 7 and 8.
    for (int i = 0; i < 6; ++i) {
        KwotyRyczaltu[size_t(i)] = kwota(tbStawkiRyczaltu);
        r->addWidget(new QLabel(QString::fromUtf8(podpisy[i]), tbStawkiRyczaltu), i + 1, 0);
        r->addWidget(KwotyRyczaltu[size_t(i)], i + 1, 1);
    }
    // Second names for the fields just created, not new widgets; a change through either name is
    // seen through the other.
    EK7 = KwotyRyczaltu[0];
    EK8 = KwotyRyczaltu[1];
    EK10 = KwotyRyczaltu[2];
    EK11 = KwotyRyczaltu[3];
    EK12 = KwotyRyczaltu[4];
    EK14 = KwotyRyczaltu[5];
    EKwotySuma = kwota(tbStawkiRyczaltu, true);
    EPozostalo2 = kwota(tbStawkiRyczaltu, true);
    r->addWidget(new QLabel(QStringLiteral("Suma"), tbStawkiRyczaltu), 7, 0);
    r->addWidget(EKwotySuma, 7, 1);
    r->addWidget(new QLabel(QStringLiteral("Pozostało"), tbStawkiRyczaltu), 8, 0);
    r->addWidget(EPozostalo2, 8, 1);
    pcFaktura->addTab(tbStawkiRyczaltu, QStringLiteral("Stawki podatku zryczałtowanego"));

    // Each line's own handler runs first (connected in its constructor).
    for (const auto& l : linie())
        for (QLineEdit* e : {static_cast<QLineEdit*>(l.first->ENetto), static_cast<QLineEdit*>(l.first->EVAT),
                             static_cast<QLineEdit*>(l.first->EBrutto)})
            connect(e, &QLineEdit::textChanged, this, [this] { PrzeliczSumy(); });
    for (TQXNumEdit* e : {EN0, EZW, ENP})
        connect(e, &QLineEdit::textChanged, this, [this] { PrzeliczSumy(); });
    connect(ENettoRazem, &QLineEdit::textChanged, this, [this] { ENettoRazemChange(); });
    for (TQXNumEdit* e : KwotyRyczaltu)
        connect(e, &QLineEdit::textChanged, this, [this] { SumujStawki(); });
    // The remainder depends on the amount to split as well as on the six fields, so a change here
    // must refresh it too.
    connect(EWartoscZVAT, &QLineEdit::textChanged, this, [this] { SumujStawki(); });
    connect(ENumerFaktury, &QLineEdit::textChanged, this, [this](const QString& t) { LabelName->setText(t); });
    // Refilling or preselecting the list also emits this signal. Without the test, CKolumnaChange
    // would spread the net again and overwrite a split just loaded from the record.
    connect(CKolumna, &QComboBox::currentIndexChanged, this, [this] {
        if (!wczytywanie_)
            CKolumnaChange();
    });

    InsertCommand = qx::vat::InsertFakturyZestawienia();
    UpdateCommand = qx::vat::UpdateFakturyZestawienia();
    IdZZapytania = true;
    // Needs the tabs, the list and its label, so it runs after they have been built.
    PrzygotujRodzajePrzychodu();
}

TFFakturaSprzedazy::~TFFakturaSprzedazy() = default;

// Pairs each line frame with its column suffix: "23" stands for columns N23 and V23. Totals,
// loading and saving all loop over this table, so a rate line left out of it would be shown but
// neither summed nor stored.
std::array<std::pair<TFrLiniaVat*, const char*>, 8> TFFakturaSprzedazy::linie() const
{
    return {{{FrLiniaVat23, "23"}, {FrLiniaVat22, "22"}, {FrLiniaVat12, "12"}, {FrLiniaVat8, "8"},
             {FrLiniaVat7, "7"}, {FrLiniaVat5, "5"}, {FrLiniaVat5n, "5n"}, {FrLiniaVat3, "3"}}};
}

// Sets the income type list to suit the firm's kind of records. For EwidencjaKsiega it holds a
// single locked entry, and that entry's text is what makes ENettoRazemChange and CKolumnaChange
// leave the flat-rate fields alone. Otherwise the user picks from a list, starting with the first
// entry.
void TFFakturaSprzedazy::PrzygotujRodzajePrzychodu()
{
    pcFaktura->setTabVisible(pcFaktura->indexOf(tbStawkiRyczaltu), false);
    pcFaktura->setCurrentWidget(tsKwotyVAT);
    // Clearing and refilling the list changes its current index, which must not count as a choice
    // by the user.
    wczytywanie_ = true;
    if (AktualnaFirma.IdRodzaju == qx::vat::EwidencjaKsiega) {
        LKolumna->setText(QStringLiteral("Kolumna"));
        CKolumna->clear();
        CKolumna->addItem(qx::vat::PozycjaKolumnyKsiegi());
        CKolumna->setCurrentIndex(0);
        CKolumna->setEnabled(false);
    } else {
        CKolumna->setVisible(true);
        LKolumna->setVisible(true);
        CKolumna->clear();
        CKolumna->addItems(qx::vat::RodzajePrzychodu(StawkiRyczaltu));
        CKolumna->setCurrentIndex(0);
        LKolumna->setText(QStringLiteral("Rodzaj przychodu"));
    }
    wczytywanie_ = false;
}

// The 0 %, ZW and NP amounts carry no VAT, so they enter the net and gross only. With 100 in EN0
// and a 23 % line of 200 net and 46 VAT, the net is 300, the VAT 46 and the gross 346. An
// unchanged net is not written again, so correcting VAT alone leaves a manual split in place.
void TFFakturaSprzedazy::PrzeliczSumy()
{
    Currency netto = EN0->Kwota() + EZW->Kwota() + ENP->Kwota();
    Currency vat;
    for (const auto& l : linie()) {
        netto += l.first->Netto();
        vat += l.first->Vat();
    }
    EVATRazem->UstawKwote(vat);
    EBruttoRazem->UstawKwote(vat + netto);
    // Last: its change handler redistributes the net total.
    if (ENettoRazem->Kwota() != netto || ENettoRazem->text().isEmpty())
        ENettoRazem->UstawKwote(netto);
}

// Puts the whole net on the selected rate and zero on the others. With a net of 500 and index 2,
// the third field gets 500 and the remainder ends at 0. An index outside 0 to 5 matches no field,
// so all six become zero and the full 500 is left for the user to split.
void TFFakturaSprzedazy::ENettoRazemChange()
{
    if (CKolumna->currentText() == qx::vat::PozycjaKolumnyKsiegi())
        return;
    const Currency netto = ENettoRazem->Kwota();
    // Each write that alters a text runs SumujStawki, so the remainder passes through interim
    // values and is right once the loop has ended.
    EWartoscZVAT->UstawKwote(netto);
    for (int i = 0; i < 6; ++i)
        KwotyRyczaltu[size_t(i)]->UstawKwote(i == CKolumna->currentIndex() ? netto : Currency());
}

// Choosing the entry for several rates just reveals the split tab and keeps the amounts as a
// starting point. Choosing a single rate hides the tab and discards any earlier split by moving
// the whole net to that rate.
void TFFakturaSprzedazy::CKolumnaChange()
{
    const int ryczalt = pcFaktura->indexOf(tbStawkiRyczaltu);
    if (CKolumna->currentText() == qx::vat::PozycjaWieluStawek()) {
        pcFaktura->setTabVisible(ryczalt, true);
    } else if (CKolumna->currentText() != qx::vat::PozycjaKolumnyKsiegi()) {
        pcFaktura->setTabVisible(ryczalt, false);
        ENettoRazemChange();
    }
}

// The remainder can go below zero: 300 and 250 against a total of 500 give -50, which BOKClick
// rejects just like a positive rest.
void TFFakturaSprzedazy::SumujStawki()
{
    Currency suma;
    for (TQXNumEdit* e : KwotyRyczaltu)
        suma += e->Kwota();
    EKwotySuma->UstawKwote(suma);
    EPozostalo2->UstawKwote(EWartoscZVAT->Kwota() - suma);
}

void TFFakturaSprzedazy::PrepareForm(bool)
{
    IdZestawienia = PobierzParametr(QStringLiteral("IDZapisu")).toInt();
    DataKsiegowania = PobierzParametr(QStringLiteral("DataKsiegowania")).toDate();
    // A missing date counts as 2011 or later. A booking on 2010-12-31 shows the 22, 7 and 3 %
    // lines, one on 2011-01-01 the 23, 8 and 5 % lines.
    const bool od2011 = !DataKsiegowania.isValid() || DataKsiegowania >= QDate(2011, 1, 1);
    pnVAT2011->setVisible(od2011);
    pnVAT2010->setVisible(!od2011);
    if (trybEdycji() != TrybEdycji) {
        setWindowTitle(QStringLiteral("Dodawanie faktury sprzedaży"));
        UstawIdObiektu(-1);
    } else {
        setWindowTitle(QStringLiteral("Edycja faktury sprzedaży"));
        // The null test must come first, as the other two dereference the record. Throwing here
        // keeps the fields from being filled from a row that is gone.
        if (!Rekord || !Rekord->Active() || Rekord->Eof())
            throw EMessOut(QStringLiteral("Faktura została usunięta przez innego użytkownika."));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        ENumerFaktury->setText(Rekord->FieldByName(QStringLiteral("NR_DOKUMENTU")).AsString());
        ENIP->setText(Rekord->FieldByName(QStringLiteral("KONTRAHENT_NIP")).AsString());
        for (const auto& l : linie()) {
            // The suffix "23" yields the column names V23 and N23. The joined names are
            // temporaries that live until the call below ends, long enough for the pointers passed
            // to pole().
            const QByteArray kod(l.second);
            l.first->UstawNettoVAT(pole(Rekord, ("V" + kod).constData()), pole(Rekord, ("N" + kod).constData()));
        }
        EN0->UstawKwote(pole(Rekord, "N0"));
        EZW->UstawKwote(pole(Rekord, "NZW"));
        ENP->UstawKwote(pole(Rekord, "NNP"));
        wfcbFiskalny->setChecked(Rekord->FieldByName(QStringLiteral("FISKALNY")).AsInteger() != 0);
        // Has to precede the flat-rate block: a new net total spreads itself over the six fields,
        // and the stored split read below must be written after that to survive. The block also
        // copies the finished net.
        PrzeliczSumy();
        if (AktualnaFirma.IdRodzaju == qx::vat::EwidencjaRyczalt) {
            std::array<Currency, 6> k{};
            for (int i = 0; i < 6; ++i) {
                k[size_t(i)] = pole(Rekord, qx::vat::KolumnyRyczaltu()[size_t(i)]);
                KwotyRyczaltu[size_t(i)]->UstawKwote(k[size_t(i)]);
            }
            // Which rate was chosen is derived from the six stored amounts instead of being read
            // from a column.
            const int rodzaj = qx::vat::RodzajPrzychoduZKwot(k);
            // With the handler muted, the loaded split survives the selection, but the tab for
            // several rates then has to be shown by hand.
            wczytywanie_ = true;
            CKolumna->setCurrentIndex(rodzaj);
            wczytywanie_ = false;
            if (rodzaj == qx::vat::IndeksWieluStawek)
                pcFaktura->setTabVisible(pcFaktura->indexOf(tbStawkiRyczaltu), true);
            EWartoscZVAT->UstawKwote(ENettoRazem->Kwota());
            // Called directly because the change signals stay silent when a field's text happens
            // to be the same as before.
            SumujStawki();
        }
    }
    PrzeliczSumy();
    // Only a new invoice is numbered automatically. The disabled number field doubles as the
    // marker for this, and BOKClick tests it to decide where the number comes from.
    if (trybEdycji() != TrybEdycji && DataM) {
        QString szablon;
        if (PobierzSzablonNumeracji(*DataM, qx::vat::RodzajNumeracjiFakturZestawienia, szablon, 0)) {
            SzablonNumeracji = szablon;
            ENumerFaktury->setText(kAuto);
            ENumerFaktury->setEnabled(false);
        }
    }
}

// Checks run from missing input to questions for the user, and a throw stops the save. The
// placeholder text for automatic numbering is not empty, so it passes the first test.
void TFFakturaSprzedazy::BOKClick()
{
    if (ENumerFaktury->text().isEmpty()) {
        ENumerFaktury->setFocus();
        throw EMessOut(QString::fromUtf8(qx::vat::KomunikatBrakuNumeruFaktury));
    }
    // In book mode the split fields are never given a net total by ENettoRazemChange, so the
    // remainder stays at its initial zero and this test lets the invoice through.
    if (EPozostalo2->Kwota() != Currency()) {
        pcFaktura->setCurrentWidget(tbStawkiRyczaltu);
        throw EMessOut(qx::vat::KomunikatRozdzialuRyczaltu(EWartoscZVAT->Kwota(), EKwotySuma->Kwota()));
    }
    if (!DataM)
        throw EMessOut(NiedostepnaFunkcja);
    const int id = PobierzIdObiektu();
    if (ENumerFaktury->isEnabled()) {
        if (NumerIstnieje(*DataM, id, qx::vat::RodzajNumeracjiFakturZestawienia, ENumerFaktury->text(),
                          DataKsiegowania)
            && PokazKomunikat(QStringLiteral("W systemie już istnieje zestawienie o tym numerze. Czy chcesz zapisać "
                                             "mimo to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES) {
            ENumerFaktury->setFocus();
            throw EMessOut(QString());
        }
    } else {
        QString numer;
        if (!RozstrzygnijDuplikatNumeru(*DataM, id, qx::vat::RodzajNumeracjiFakturZestawienia, SzablonNumeracji,
                                        DataKsiegowania, numer))
            throw EMessOut(QString());
        // The real number must replace the placeholder here, since the check below and
        // ApplyChanges both read the field. Enabling it means that a second OK after a later
        // refusal treats the number as typed and does not draw another.
        ENumerFaktury->setText(numer);
        ENumerFaktury->setEnabled(true);
    }
    // Collects the refusals so that both the number and the NIP questions are put before the save
    // is stopped. If both are refused, the focus ends on the NIP.
    bool zostan = false;
    // The command's own connection is preferred for the check; the module's edit connection serves
    // when there is no command or it has no connection.
    qx::db::Connection& c = Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical()
                                                                : DataM->EditConnection.Physical();
    if (!qx::vat::NumerFakturyWolny(c, id, ENumerFaktury->text(), DataKsiegowania, AktualnaFirma.Id)
        && !ZadajPytanie(QStringLiteral("Faktura o takim numerze została już wprowadzona. Czy na pewno chcesz "
                                        "zapisać?"))) {
        ENumerFaktury->setFocus();
        zostan = true;
    }
    // An empty NIP is accepted without a question.
    if (!ENIP->text().isEmpty() && !SprawdzNIP(ENIP->text())
        && !ZadajPytanie(QStringLiteral("Numer NIP jest niepoprawny. Czy zapisać ?"))) {
        ENIP->setFocus();
        zostan = true;
    }
    if (zostan)
        throw EMessOut(QString());
}

void TFFakturaSprzedazy::ApplyChanges(TCommand& p)
{
    PrzeliczSumy();
    // An update finds its row by ID, whereas an insert needs the owning statement and the firm.
    // The amounts that follow are common to both commands.
    if (trybEdycji() == TrybEdycji) {
        p.ParamByName(QStringLiteral("ID")).Value = PobierzIdObiektu();
    } else {
        p.ParamByName(QStringLiteral("ID_ZAPISU")).Value = (IdZestawienia);
        p.ParamByName(QStringLiteral("ID_FIRMY")).Value = (AktualnaFirma.Id);
    }
    p.ParamByName(QStringLiteral("NR_DOKUMENTU")).Value = (ENumerFaktury->text());
    p.ParamByName(QStringLiteral("KONTRAHENT_NIP")).Value = (ENIP->text());
    // Hidden lines are written as well, so both commands need N and V parameters for all eight
    // suffixes. Amounts travel as raw 64-bit integers, which avoids rounding through floating
    // point.
    for (const auto& l : linie()) {
        const QString kod = QString::fromLatin1(l.second);
        p.ParamByName(u'N' + kod).Value = QVariant(qlonglong(l.first->Netto().raw()));
        p.ParamByName(u'V' + kod).Value = QVariant(qlonglong(l.first->Vat().raw()));
    }
    p.ParamByName(QStringLiteral("N0")).Value = QVariant(qlonglong(EN0->Kwota().raw()));
    p.ParamByName(QStringLiteral("NZW")).Value = QVariant(qlonglong(EZW->Kwota().raw()));
    p.ParamByName(QStringLiteral("NNP")).Value = QVariant(qlonglong(ENP->Kwota().raw()));
    p.ParamByName(QStringLiteral("FISKALNY")).Value = (wfcbFiskalny->isChecked() ? 1 : 0);
    // Firms with other kinds of records get zero in all six columns, whatever the fields hold.
    const bool ryczalt = AktualnaFirma.IdRodzaju == qx::vat::EwidencjaRyczalt;
    for (int i = 0; i < 6; ++i)
        p.ParamByName(QString::fromLatin1(qx::vat::KolumnyRyczaltu()[size_t(i)]))
            .Value = QVariant(qlonglong(ryczalt ? KwotyRyczaltu[size_t(i)]->Kwota().raw() : 0));
}

} // namespace qx::vat_ui
