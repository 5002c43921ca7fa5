// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/write_off_form.h"
#include "assets/depreciation_run.h"
#include "assets/records.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "framework/browser/record_operations.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/date_edit.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qx::assets_ui {

// Asks for the date, document number and reason of an asset's write-off and carries it out.
// PrepareForm takes the asset's id and name from the parameters and must run first, since BOKClick
// and ApplyChanges both use that id. BOKClick checks the input, may have an internal document
// added for the remaining instalments, and passes that document's amount to LikwidacjaST.
// ApplyChanges fills the update command with the id and the three bound fields. The form is
// reached through the registry as edit form 72.
TFWykreslenieST::TFWykreslenieST(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FWykreslenieST"));
    setWindowTitle(QStringLiteral("Wykreślenie środka trwałego"));
    auto* s = new QGridLayout(Klient);
    EData_Zbycia = new TQXDateEdit(Klient);
    EData_Zbycia->setObjectName(QStringLiteral("EData_Zbycia"));
    ENrDowoduZbycia = new QLineEdit(Klient);
    ENrDowoduZbycia->setObjectName(QStringLiteral("ENrDowoduZbycia"));
    ENrDowoduZbycia->setMaxLength(40);
    EPrzyczynaLikwidacji = new QComboBox(Klient);
    EPrzyczynaLikwidacji->setObjectName(QStringLiteral("EPrzyczynaLikwidacji"));
    EPrzyczynaLikwidacji->setEditable(true);
    EPrzyczynaLikwidacji->addItems({QStringLiteral("sprzedaż"), QStringLiteral("darowizna"), QStringLiteral("likwidacja"),
                                    QStringLiteral("przekształcenie")});
    // Qt selects the first item added to an empty combo; clearing it makes the user choose, as
    // BOKClick refuses an empty reason.
    EPrzyczynaLikwidacji->setCurrentIndex(-1);
    cbZaliczWKoszty = new QCheckBox(QStringLiteral("Zalicz pozostałe odpisy amortyzacyjne w koszty"), Klient);
    cbZaliczWKoszty->setObjectName(QStringLiteral("cbZaliczWKoszty"));
    cbZaliczWKoszty->setChecked(true);
    s->addWidget(new QLabel(QStringLiteral("Data wykreślenia"), Klient), 0, 0);
    s->addWidget(EData_Zbycia, 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Numer dowodu"), Klient), 1, 0);
    s->addWidget(ENrDowoduZbycia, 1, 1);
    s->addWidget(new QLabel(QStringLiteral("Przyczyna wykreślenia"), Klient), 2, 0);
    s->addWidget(EPrzyczynaLikwidacji, 2, 1);
    s->addWidget(cbZaliczWKoszty, 3, 0, 1, 2);
    DodajPole(QStringLiteral("DATA_ZBYCIA"), u'd', EData_Zbycia);
    DodajPole(QStringLiteral("NR_DOWODU_ZBYCIA"), u'a', ENrDowoduZbycia);
    // Any typed reason is stored as typed: the combo's text, not its item.
    DodajPole(QStringLiteral("PRZYCZYNA_LIKWIDACJI"), u'a', EPrzyczynaLikwidacji->lineEdit());
    // The first three parameters carry the names given to DodajPole above; ID has no field, so
    // ApplyChanges sets it.
    UpdateCommand = QStringLiteral("update RV_SRODEK_TRWALY set DATA_ZBYCIA = :DATA_ZBYCIA, NR_DOWODU_ZBYCIA ="
                                   " :NR_DOWODU_ZBYCIA, PRZYCZYNA_LIKWIDACJI = :PRZYCZYNA_LIKWIDACJI where ID = :ID");
}

void TFWykreslenieST::PrepareForm(bool)
{
    idSrodka_ = PobierzParametr(QStringLiteral("ID_ST")).toInt();
    nazwa_ = PobierzParametr(QStringLiteral("Nazwa")).toString();
    LabelName->setText(nazwa_);
    UstawIdObiektu(idSrodka_);
    // Opened only on the asset's row; without one the fields stay empty.
    if (Rekord && Rekord->Active() && !Rekord->Eof())
        WczytajPola(Rekord);
    // Set after WczytajPola, so the date offered follows the working month and not the DATA_ZBYCIA
    // read from the row.
    EData_Zbycia->UstawDate(assets::PoczatekMiesiaca(AktualnyMiesiac));
}

void TFWykreslenieST::BOKClick()
{
    const bool wKoszty = cbZaliczWKoszty->isChecked();
    // Tests the text, not the index, so a reason typed by hand passes too.
    if (EPrzyczynaLikwidacji->currentText().isEmpty())
        throw EMessOut(QStringLiteral("Wybierz przyczynę wykreślenia"));
    const QDate data = EData_Zbycia->Data();
    auto& c = Polecenie->Connection->Physical();
    // Checked before anything is added, so a refusal leaves no document behind.
    if (assets::OperacjePoMiesiacu(c, idSrodka_, data) != 0) {
        const QString d = FormatujDate(data, u"dd.MM.yyyy");
        throw EMessOut(QStringLiteral("W planie amortyzacyjnym po dniu ") + d
                       + QStringLiteral(" znaleziono operacje nie będące planowanymi ratami amortyzacji,\nco uniemożliwia"
                                        " przeprowadzenie likwidacji środka trwałego z dniem ")
                       + d);
    }
    // Stays at its default when no document is made: for a firm of kind 3, with the box cleared,
    // or with nothing left to write off.
    Currency kwotaDW;
    if (AktualnaFirma.IdRodzaju != 3 && wKoszty) {
        const Currency suma = assets::PozostaleRatyPo(c, idSrodka_, data);
        if (suma != Currency()) {
            // The context is shared, so it is cleared before filling or values from an earlier
            // document could remain. A remainder of 300.00 becomes a single line of 300.00 under
            // the asset's name.
            KontekstNowegoDW.Wyczysc();
            KontekstNowegoDW.MyCreator.ListaOpisow << TPozycjeOpis{nazwa_, suma, 0, idSrodka_};
            KontekstNowegoDW.IdZrodla = IdZrodlaDW(6);
            KontekstNowegoDW.IdZdarzenia = assets::ZdarzenieAmortyzacjiFirmy(c, AktualnaFirma.Id);
            KontekstNowegoDW.Opis1 = QStringLiteral("Likwidacja środka trwałego: ") + nazwa_;
            KontekstNowegoDW.OpisPozycji = true;
            KontekstNowegoDW.Zaksieguj = true;
            // Both parameters have to be in place before AddRecordSimple runs.
            TListaParametrow::Dodaj(QStringLiteral("PrzyczynaLikwidacji"), EPrzyczynaLikwidacji->currentText());
            TListaParametrow::Dodaj(QStringLiteral("DataLikwidacji"), TDataM::DateToDayNumber(data));
            const QString id = AddRecordSimple(*DataM, 23, nullptr, Polecenie, true, 0, false);
            // An empty id means no document was added; throwing here stops before LikwidacjaST, so
            // the asset is not written off without its document.
            if (id.isEmpty())
                throw EMessOut(QString());
            // The amount is read back from the stored document, so LikwidacjaST gets what was
            // saved even where it differs from suma.
            auto r = c.exec(QStringLiteral("SELECT KWOTA FROM RV_DOWOD_WEWNETRZNY WHERE ID = ?"),
                            qx::db::Params(QVariantList{id.toInt()}));
            kwotaDW = r.eof() ? Currency() : Currency::fromStored(r.value(0));
        }
    }
    // Runs with or without a document; wKoszty is passed as ticked even for a firm of kind 3.
    assets::LikwidacjaST(c, idSrodka_, data, wKoszty, kwotaDW);
}

void TFWykreslenieST::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("ID")).Value = idSrodka_;
    ZapiszPola(p);
}

void registerWriteOffFormType(ObjectTypeRegistry& registry)
{
    // An owner that is not a widget casts to null, and the form is then created without a parent.
    registry.registerEditForm(72, [](QObject* owner) -> QWidget* {
        return new TFWykreslenieST(qobject_cast<QWidget*>(owner));
    });
}

} // namespace qx::assets_ui
