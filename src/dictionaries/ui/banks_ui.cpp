// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/banks_ui.h"
#include "core/data/command.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/record_services.h"
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>

namespace qx::dictionaries_ui {

// Lists the banks and edits one bank on a card whose row is already in the table by the time it is
// saved. PrepareForm inserts a placeholder when adding, so one update statement serves both modes,
// with its values passing through the fields registered by DodajPole. If an account card is
// visible, the new bank takes its number from there. This helper moves the caret behind a
// prefilled text on the first entry alone: the flag is cleared at once, and the timer waits until
// the focus has made its selection.
void KursorZaTekstem(QLineEdit* pole, bool& pierwszeWejscie)
{
    if (!pierwszeWejscie)
        return;
    pierwszeWejscie = false;
    // The focus selects the text after this event; the caret goes after it then.
    QTimer::singleShot(0, pole, [pole] {
        if (pole->selectedText().size() >= 2)
            pole->setCursorPosition(int(pole->text().size()));
    });
}

TFBankB::TFBankB(QWidget* owner) : TFBrowser(owner)
{
    UstawTypObiektu(TypBanku);
    UstawListe(*this, {QStringLiteral("FBankB"),
                       QStringLiteral("Banki"),
                       QStringLiteral("select id_banku, nazwa, numer_banku, miejscowosc from banki"),
                       QStringLiteral("nazwa"),
                       QStringLiteral("id_banku"),
                       {{QStringLiteral("nazwa"), QStringLiteral("Nazwa banku"), 150},
                        {QStringLiteral("numer_banku"), QStringLiteral("Numer banku"), 150},
                        {QStringLiteral("miejscowosc"), QStringLiteral("Miejscowość"), 150}}});
}

TFBank::TFBank(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FBank"));
    UstawEtykieteNaglowka(this, QStringLiteral("Bank"));
    auto* uklad = new QFormLayout(Klient);
    const auto pole = [this](int dlugosc) {
        auto* e = new QLineEdit(Klient);
        e->setMaxLength(dlugosc);
        return e;
    };
    ENazwa = pole(100);
    ENumer = pole(8);
    EMiejscowosc = pole(50);
    EAdres = pole(50);
    EKod = pole(10);
    uklad->addRow(QStringLiteral("Nazwa banku"), ENazwa);
    uklad->addRow(QStringLiteral("Numer banku"), ENumer);
    uklad->addRow(QStringLiteral("Miejscowość"), EMiejscowosc);
    uklad->addRow(QStringLiteral("Ulica, lokal"), EAdres);
    uklad->addRow(QStringLiteral("Kod pocztowy"), EKod);
    // The id is registered by address like the text fields, so loading a record fills idBanku_ and
    // saving passes it to the where clause of the update.
    DodajPole(QStringLiteral("ID_Banku"), &idBanku_);
    DodajPole(QStringLiteral("Nazwa"), u'a', ENazwa);
    DodajPole(QStringLiteral("Numer_banku"), u'a', ENumer);
    DodajPole(QStringLiteral("Miejscowosc"), u'a', EMiejscowosc);
    DodajPole(QStringLiteral("Ulica_lokal"), u'a', EAdres);
    DodajPole(QStringLiteral("Kod_pocztowy"), u'a', EKod);
    // The row exists already (the placeholder or the edited bank).
    UpdateCommand = QStringLiteral("update banki set NAZWA = :Nazwa, NUMER_BANKU = :Numer_banku, "
                                   "MIEJSCOWOSC = :Miejscowosc, ULICA_LOKAL = :Ulica_Lokal, "
                                   "KOD_POCZTOWY = :Kod_Pocztowy where id_banku = :ID_Banku");
    InsertCommand = UpdateCommand;
    connect(ENazwa, &QLineEdit::textChanged, this, [this](const QString& t) {
        LName->setText(t);
        LName->adjustSize();
    });
    ENumer->installEventFilter(this);
    EAdres->installEventFilter(this);
}

// Cleans the number when the user enters the field, which also strips separators copied from the
// account card. The event goes on to the base class either way.
bool TFBank::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (o == ENumer)
            ENumer->setText(dictionaries::TylkoCyfry(ENumer->text()));
        else if (o == EAdres)
            KursorZaTekstem(EAdres, adresWprowadzony_);
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

void TFBank::PrepareForm(bool)
{
    if (Tryb == TrybDodawania) {
        WczytajPola(nullptr);
        // Comes after WczytajPola, which goes through the registered idBanku_ as well and would
        // overwrite the new id. Polecenie must be set, since the placeholder is written through
        // it.
        idBanku_ = WstawRekordZastepczy(*Polecenie, TypBanku);
        UstawIdObiektu(idBanku_);
        setWindowTitle(QStringLiteral("Dodawanie nowego banku"));
        EAdres->setText(QStringLiteral("ul. "));
        // Serves the path where an unknown number on the account card opened the banks list and
        // the user adds the bank there: the number need not be typed twice.
        if (TFRachunek* rachunek = TFRachunek::Otwarty(); rachunek && rachunek->isVisible())
            ENumer->setText(rachunek->ERach1->text());
        // The address now starts with four characters, "ul. ". On the first entry they would be
        // selected and the first key would replace them, so the caret is sent to position 4
        // instead.
        adresWprowadzony_ = true;
    } else {
        setWindowTitle(QStringLiteral("Edycja danych banku"));
        WczytajPola(Rekord);
        for (QLineEdit* e : {ENazwa, ENumer, EMiejscowosc, EAdres, EKod})
            e->setText(e->text().trimmed());
        // The id is known only after WczytajPola has filled idBanku_ from the record.
        UstawIdObiektu(idBanku_);
        adresWprowadzony_ = false;
    }
    ENazwa->setFocus();
}

// The number is required, and one made of spaces alone counts as missing.
void TFBank::BOKClick()
{
    if (ENumer->text().trimmed().isEmpty())
        throw EMessOut(ENumer, nullptr, QStringLiteral("Podaj numer banku"), QString(), 0);
}

void TFBank::ApplyChanges(TCommand& p)
{
    ZapiszPola(p);
    OdswiezDokumentyPowiazane();
}

} // namespace qx::dictionaries_ui
