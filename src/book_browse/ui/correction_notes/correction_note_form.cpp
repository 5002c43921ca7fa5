// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_browse_ui/correction_notes/correction_notes_windows.h"
#include "core/common/formatter.h"
#include "core/common/text_helpers.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "framework/forms/form_services.h"
#include "platform/db/connection.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace qx::book_browse_ui {

namespace {

const QString kAuto = QStringLiteral("<Auto>");

// A memo of at most the note's length.
QPlainTextEdit* memoNoty(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QPlainTextEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setTabChangesFocus(true);
    QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
        const QString t = e->toPlainText();
        if (t.size() <= book_browse::DlugoscTresciNoty)
            return;
        const QSignalBlocker b(e);
        e->setPlainText(UtnijTekst(t, book_browse::DlugoscTresciNoty));
        e->moveCursor(QTextCursor::End);
    });
    return e;
}

QDateEdit* dataNoty(QWidget* rodzic, const char* nazwa)
{
    auto* d = new QDateEdit(rodzic);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    return d;
}

} // namespace

TFNotaKorygujaca::TFNotaKorygujaca(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FNotaKorygujaca"));
    LabelName->setText(QStringLiteral("Nota korygująca"));
    auto* f = new QFormLayout(Klient);
    ENumer = new QLineEdit(Klient);
    ENumer->setObjectName(QStringLiteral("ENumer"));
    ENumer->setMaxLength(30);
    EData = dataNoty(Klient, "EData");
    auto* potwierdzenie = new QHBoxLayout;
    CBPotwierdzona = new QCheckBox(QStringLiteral("Nota potwierdzona dnia"), Klient);
    CBPotwierdzona->setObjectName(QStringLiteral("CBPotwierdzona"));
    EDataPotwierdzenia = dataNoty(Klient, "EDataPotwierdzenia");
    EDataPotwierdzenia->hide();
    potwierdzenie->addWidget(CBPotwierdzona);
    potwierdzenie->addWidget(EDataPotwierdzenia);
    potwierdzenie->addStretch(1);
    MBylo = memoNoty(Klient, "MBylo");
    MMaByc = memoNoty(Klient, "MMaByc");
    MUwagi = memoNoty(Klient, "MUwagi");
    f->addRow(QStringLiteral("Numer"), ENumer);
    f->addRow(QStringLiteral("Data"), EData);
    f->addRow(potwierdzenie);
    f->addRow(QStringLiteral("Treść korygowana"), MBylo);
    f->addRow(QStringLiteral("Treść prawidłowa"), MMaByc);
    f->addRow(QStringLiteral("Uwagi"), MUwagi);
    resize(520, 460);

    DodajPole(QStringLiteral("Numer"), u'a', ENumer);
    DodajPole(QStringLiteral("DATA_WYSTAWIENIA"), u'd', EData);
    DodajPole(QStringLiteral("Potwierdzona"), u'b', CBPotwierdzona);
    DodajPole(QStringLiteral("Bylo"), u'a', MBylo);
    DodajPole(QStringLiteral("Ma_Byc"), u'a', MMaByc);
    DodajPole(QStringLiteral("Uwagi"), u'a', MUwagi);
    InsertCommand = book_browse::DodanieNoty();
    UpdateCommand = book_browse::ZmianaNoty();
    IdZZapytania = true;
    connect(CBPotwierdzona, &QCheckBox::clicked, this, [this] { CBPotwierdzonaClick(); });
}

bool TFNotaKorygujaca::PrzyciskBelkiDozwolony(QToolButton* b) const
{
    return b != BPrzywolajFormatke && TFFormatkaEdit::PrzyciskBelkiDozwolony(b);
}

void TFNotaKorygujaca::CBPotwierdzonaClick()
{
    EDataPotwierdzenia->setVisible(CBPotwierdzona->isChecked());
    if (CBPotwierdzona->isChecked())
        EDataPotwierdzenia->setDate(QDate::currentDate());
}

void TFNotaKorygujaca::PrepareForm(bool)
{
    BPrzywolajFormatke->hide();
    BPrzywolajFormatke->setChecked(false);
    ENumer->setEnabled(true);
    SzablonNumeracji.clear();
    if (trybEdycji() == 2 && Rekord) {
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Zmiana danych noty korygującej"));
        WczytajPola(Rekord);
        IdZapisu = Rekord->FieldByName(QStringLiteral("ID_ZAPISU")).AsInteger();
        const TField potwierdzenie = Rekord->FieldByName(QStringLiteral("DATAPOTWIERDZENIA"));
        EDataPotwierdzenia->setVisible(!potwierdzenie.IsNull());
        if (!potwierdzenie.IsNull())
            EDataPotwierdzenia->setDate(potwierdzenie.AsDate());
    } else {
        setWindowTitle(QStringLiteral("Dodawanie nowej noty korygującej "));
        WczytajPola(nullptr);
        IdZapisu = IdZapisuNowejNoty;
        CBPotwierdzona->setChecked(false);
        EDataPotwierdzenia->hide();
        EData->setDate(QDate::currentDate());
    }
    if (KierunekZZapisu && DataM)
        Kierunek = book_browse::KierunekZapisu(
            Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical(),
            IdZapisu);
    else
        Kierunek = KierunekBiezacegoZapisu;
    if (trybEdycji() != 2 && DataM && book_browse::NumeracjaDlaKierunku(Kierunek)) {
        QString szablon;
        if (PobierzSzablonNumeracji(*DataM, book_browse::RodzajNumeracjiNot, szablon, 0)) {
            SzablonNumeracji = szablon;
            ENumer->setText(kAuto);
            ENumer->setEnabled(false);
        }
    }
    ENumer->setFocus();
}

void TFNotaKorygujaca::BOKClick()
{
    if (!book_browse::NumeracjaDlaKierunku(Kierunek) || !DataM)
        return;
    const int id = PobierzIdObiektu();
    if (ENumer->isEnabled()) {
        if (NumerIstnieje(*DataM, id, book_browse::RodzajNumeracjiNot, ENumer->text(), EData->date())
            && PokazKomunikat(QStringLiteral("W systemie już istnieje nota korygująca o tym numerze. Czy chcesz "
                                             "zapisać mimo to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES) {
            throw EMessOut(ENumer, nullptr, QString(), QString(), 0);
        }
        return;
    }
    QString numer;
    if (!RozstrzygnijDuplikatNumeru(*DataM, id, book_browse::RodzajNumeracjiNot, SzablonNumeracji, EData->date(),
                                    numer))
        throw EMessOut(QString());
    ENumer->setText(numer);
    ENumer->setEnabled(true);
}

void TFNotaKorygujaca::ApplyChanges(TCommand& p)
{
    ZapiszPola(p);
    if (CBPotwierdzona->isChecked())
        TDataM::SetDateParam(p.ParamByName(QStringLiteral("DataPotwierdzenia")), EDataPotwierdzenia->date());
    else
        TDataM::SetNullDateParam(p.ParamByName(QStringLiteral("DataPotwierdzenia")));
    if (trybEdycji() == 2) {
        p.ParamByName(QStringLiteral("parID")).Value = PobierzIdObiektu();
    } else {
        TParameter& zapis = p.ParamByName(QStringLiteral("ID_Zapisu"));
        zapis.DataType = QMetaType::Int;
        zapis.Value = IdZapisu;
    }
}

void TFNotaKorygujaca::done(int r)
{
    // No question about unsaved changes.
    if (r == mrOk) {
        TFFormatkaEdit::done(r);
        return;
    }
    TFFormatka::done(r);
}

} // namespace qx::book_browse_ui
