// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/internal_document_item_form.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "platform/db/connection.h"
#include "vehicles/internal_documents.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qx::vehicles_ui {

using namespace qx::vehicles;

TFPozycjaDowoduWewnetrznego::TFPozycjaDowoduWewnetrznego(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FPozycjaDowoduWewnetrznego"));
    auto* pola = new QFormLayout(Klient);
    LArtykul = new QLabel(QStringLiteral("Nazwa"), Klient);
    EArtykul = new QLineEdit(Klient);
    EArtykul->setMaxLength(100);
    pola->addRow(LArtykul, EArtykul);
    PJM = new QWidget(Klient);
    auto* jm = new QHBoxLayout(PJM);
    jm->setContentsMargins(0, 0, 0, 0);
    EJednostkaMiary = new QLineEdit(PJM);
    EJednostkaMiary->setMaxLength(10);
    BWybierz = new QPushButton(QStringLiteral("Wybierz"), PJM);
    BWybierz->setShortcut(QKeySequence(QStringLiteral("Ctrl+J")));
    jm->addWidget(new QLabel(QStringLiteral("JM"), PJM));
    jm->addWidget(EJednostkaMiary);
    jm->addWidget(BWybierz);
    pola->addRow(PJM);
    LCena = new QLabel(QStringLiteral("Cena"), Klient);
    ECena = new TQXNumEdit(Klient);
    pola->addRow(LCena, ECena);
    PIlosc = new QWidget(Klient);
    auto* ilosc = new QHBoxLayout(PIlosc);
    ilosc->setContentsMargins(0, 0, 0, 0);
    EIlosc = new TQXNumEdit(PIlosc);
    EWartosc = new TQXNumEdit(PIlosc);
    EWartosc->setEnabled(false);
    ilosc->addWidget(new QLabel(QStringLiteral("Ilość"), PIlosc));
    ilosc->addWidget(EIlosc);
    ilosc->addWidget(new QLabel(QStringLiteral("Wartość"), PIlosc));
    ilosc->addWidget(EWartosc);
    pola->addRow(PIlosc);
    // The header bar follows the name or text.
    connect(EArtykul, &QLineEdit::textChanged, this, [this](const QString& t) { LName->setText(t); });
    connect(ECena, &QLineEdit::textChanged, this, [this] { przeliczWartosc(); });
    connect(EIlosc, &QLineEdit::textChanged, this, [this] { przeliczWartosc(); });
    connect(BWybierz, &QPushButton::clicked, this, [this] { BWybierzClick(); });
    InsertCommand = QStringLiteral("select 1");
    UpdateCommand = InsertCommand;
}

void TFPozycjaDowoduWewnetrznego::przeliczWartosc()
{
    EWartosc->UstawKwote(Currency::multiply(EIlosc->Kwota(), ECena->Kwota(), Currency::fromGrosze(1)));
}

void TFPozycjaDowoduWewnetrznego::PrepareForm(bool)
{
    const bool ic = KontekstPozycjiDW.Rodzaj == IloscCena;
    LabelName->setText(ic ? QStringLiteral("Nazwa") : QStringLiteral("Tekst"));
    LArtykul->setText(ic ? QStringLiteral("Nazwa") : QStringLiteral("Tekst"));
    LCena->setText(ic ? QStringLiteral("Cena") : QStringLiteral("Kwota"));
    PJM->setVisible(ic);
    PIlosc->setVisible(ic);
    idZapisu_ = 0;
    const bool zapis = Rekord && Rekord->Active() && !Rekord->Eof();
    setWindowTitle(Tryb == TrybEdycji ? QStringLiteral("Zmiana pozycji Dowodu Wewnętrznego")
                                      : QStringLiteral("Dodawanie pozycji Dowodu Wewnętrznego"));
    if (zapis) {
        EArtykul->setText(Rekord->FieldByName(QStringLiteral("TEKST")).AsString().trimmed());
        EJednostkaMiary->setText(Rekord->FieldByName(QStringLiteral("JEDNOSTKA_MIARY")).AsString().trimmed());
        EIlosc->UstawKwote(Currency::fromRaw(Rekord->FieldByName(QStringLiteral("ILOSC")).AsLargeInt()));
        ECena->UstawKwote(Currency::fromRaw(Rekord->FieldByName(QStringLiteral("KWOTA")).AsLargeInt()));
        if (Tryb == TrybEdycji) {
            UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
            idZapisu_ = Rekord->FieldByName(QStringLiteral("ID_ZAPISU")).AsInteger();
        }
    } else {
        EArtykul->clear();
        EJednostkaMiary->clear();
        EIlosc->UstawKwote(Currency());
        ECena->UstawKwote(Currency());
    }
    LName->setText(EArtykul->text());
    EArtykul->setFocus();
}

void TFPozycjaDowoduWewnetrznego::BWybierzClick()
{
    const QString id = SelectFromBrowser(17, QStringLiteral("0"), Polecenie, false, 0, nullptr);
    if (id.isEmpty() || id.toLongLong() <= 0 || !Polecenie || !Polecenie->Connection)
        return;
    auto r = Polecenie->Connection->Physical().exec(QStringLiteral("select nazwa from RV_jednostka_miary where id = ?"),
                                                    qx::db::Params(QVariantList{id.toLongLong()}));
    EJednostkaMiary->setText(r.eof() ? QString() : r.value(0).toString().trimmed());
    ECena->setFocus();
}

void TFPozycjaDowoduWewnetrznego::ApplyChanges(TCommand&)
{
    WykonajPolecenie = false;
    const bool ic = KontekstPozycjiDW.Rodzaj == IloscCena;
    PozycjaDowodu p{Tryb == TrybEdycji ? PobierzIdObiektu() : 0, EArtykul->text(),
                    ic ? EJednostkaMiary->text() : QString(), ic ? EIlosc->Kwota() : Currency(), ECena->Kwota(),
                    idZapisu_};
    auto& c = Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
    if (Tryb == TrybEdycji)
        ZmienPozycje(c, p);
    else
        UstawIdObiektu(DodajPozycje(c, KontekstPozycjiDW.IdDowodu, p));
}

} // namespace qx::vehicles_ui
