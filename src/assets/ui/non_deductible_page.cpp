// SPDX-License-Identifier: GPL-3.0-or-later
// The card's amounts not charged to costs (type 94 rows).
#include "assets/asset_card.h"
#include "assets/improvement_expenses.h"
#include "assets/records.h"
#include "assets_ui/asset_card.h"
#include "grid_columns.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/date_edit.h"
#include "framework/parameter_list.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qx::assets_ui {

void TFSrodekTrwaly::zbudujKwotyNiepodlegajace()
{
    auto* u = new QVBoxLayout(tsKwotyNiepodlegajace);
    auto* opis = new QLabel(QStringLiteral("Wpisywać należy TYLKO te kwoty, które nie mogą być zaliczone w koszty uzyskania"
                                           " przychodów, np. dotacje, przekroczenia limitów wartości maksymalnej podstawy"
                                           " amortyzacji (np. kwota ponad 20 000 EUR dla samochodów) itp."),
                            tsKwotyNiepodlegajace);
    opis->setWordWrap(true);
    DBGDotacje = new TQXDBGrid(tsKwotyNiepodlegajace);
    DBGDotacje->setObjectName(QStringLiteral("DBGDotacje"));
    auto* rzad = new QHBoxLayout;
    const auto przycisk = [this, rzad](const char* nazwa, const char* tekst, const QKeySequence& skrot,
                                       void (TFSrodekTrwaly::*akcja)()) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), tsKwotyNiepodlegajace);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setShortcut(skrot);
        rzad->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, akcja] { WykonajZKomunikatem([this, akcja] { (this->*akcja)(); }); });
        return b;
    };
    BDotacjeInsert = przycisk("BDotacjeInsert", "&Dodaj", QKeySequence(Qt::Key_Insert), &TFSrodekTrwaly::BDotacjeInsertClick);
    BDotacjeUpdate = przycisk("BDotacjeUpdate", "&Popraw", QKeySequence(Qt::Key_F2), &TFSrodekTrwaly::BDotacjeUpdateClick);
    BDotacjeDelete = przycisk("BDotacjeDelete", "&Usuń", QKeySequence(Qt::Key_Delete), &TFSrodekTrwaly::BDotacjeDeleteClick);
    rzad->addStretch();
    u->addWidget(opis);
    u->addWidget(DBGDotacje, 1);
    u->addLayout(rzad);
}

void TFSrodekTrwaly::przygotujListeDotacji()
{
    ustawListe(DBGDotacje, Dotacje, Polecenie,
               QStringLiteral("select ID, ID_SRODKA, DataDotacji, KWOTA, OPIS, Typ from RV_ST_DOTACJE"),
               QStringLiteral("ID_SRODKA = :srodek"), QStringLiteral("ID"), QStringLiteral("DataDotacji"),
               {{QStringLiteral("srodek"), PobierzIdObiektu()}});
    DBGDotacje->Init();
    ustawKolumny(DBGDotacje, {{"ID_SRODKA", ""}, {"DataDotacji", "Data ", 0, BrowseModel::Kind::Date},
                              {"KWOTA", "Kwota", 0, BrowseModel::Kind::Money}, {"OPIS", "Opis"}});
    ukryjKolumny(DBGDotacje, {"ID", "ID_SRODKA", "Typ"});
}

void TFSrodekTrwaly::przekazDaneSrodka()
{
    TListaParametrow::Dodaj(QStringLiteral("ID_SRODKA"), PobierzIdObiektu());
    TListaParametrow::Dodaj(QStringLiteral("NazwaSrodka"), ENazwa->text());
    TListaParametrow::Dodaj(QStringLiteral("DataPrzyjecia"), EDataWprowadzenia->Data());
    if (EStatus->currentIndex() + 1 == assets::StatusWykreslony)
        TListaParametrow::Dodaj(QStringLiteral("DataSkreslenia"), EData_Zbycia->Data());
}

bool TFSrodekTrwaly::pytajORatyPoDacie(const QString& pytanie)
{
    DBGDotacje->SynchronizeDataSet();
    const QDate data = DBGDotacje->FieldValue(QStringLiteral("DataDotacji")).toDate();
    if (!data.isValid() || !assets::CzySaRatyOdDaty(polaczenie(), PobierzIdObiektu(), data.addDays(1)))
        return true;
    return PokazKomunikat(pytanie, QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO) == IDYES;
}

void TFSrodekTrwaly::BDotacjeInsertClick()
{
    przekazDaneSrodka();
    if (DataM)
        AddRecord(*DataM, 94, nullptr, Polecenie, false, false);
    DBGDotacje->RefreshIt();
}

void TFSrodekTrwaly::BDotacjeUpdateClick()
{
    if (!DBGDotacje->CurrentId())
        return;
    if (!pytajORatyPoDacie(QStringLiteral("Edycja pozycji z datą wcześniejszą, niż ostatnia zaksięgowana rata amortyzacji"
                                          " może spowodować, że odpisy naliczane będą nieprawidłowo. Czy chcesz edytować"
                                          " ten zapis ? ")))
        return;
    przekazDaneSrodka();
    SiatkaListy lista(DBGDotacje);
    if (DataM && EditRecord(*DataM, 94, &lista, Polecenie, false, QString(), false))
        DBGDotacje->RefreshIt();
}

void TFSrodekTrwaly::BDotacjeDeleteClick()
{
    if (!DBGDotacje->CurrentId())
        return;
    if (!pytajORatyPoDacie(QStringLiteral("Usunięcie pozycji z datą wcześniejszą, niż ostatnia zaksięgowana rata"
                                          " amortyzacji może spowodować, że odpisy naliczane będą nieprawidłowo. Czy"
                                          " chcesz usunąć ten zapis ? ")))
        return;
    SiatkaListy lista(DBGDotacje);
    if (DataM && DeleteRecord(*DataM, 94, &lista, Polecenie))
        DBGDotacje->RefreshIt();
}

void TFSrodekTrwaly::podepnijSposobOdliczenia()
{
    // Attached once the record has set the radios, so loading asks nothing.
    odliczenieKwotowo_ = rbKwotowo->isChecked();
    connect(rbKwotowo, &QRadioButton::clicked, this, &TFSrodekTrwaly::rbKwotowoClick, Qt::UniqueConnection);
    connect(rbProcentowo, &QRadioButton::clicked, this, &TFSrodekTrwaly::rbProcentowoClick, Qt::UniqueConnection);
}

void TFSrodekTrwaly::rbKwotowoClick()
{
    WykonajZKomunikatem([this] { zmienSposobOdliczenia(); });
}

void TFSrodekTrwaly::rbProcentowoClick()
{
    WykonajZKomunikatem([this] { zmienSposobOdliczenia(); });
}

void TFSrodekTrwaly::zmienSposobOdliczenia()
{
    if (!assets::CzySaRatyDoDnia(polaczenie(), PobierzIdObiektu(), QDate(2099, 12, 31))) {
        odliczenieKwotowo_ = rbKwotowo->isChecked();
        return;
    }
    PokazKomunikat(QStringLiteral("Wykryto raty amortyzacyjne tego środka trwałego.\nZmiana sposobu uwzględniania kwoty"
                                  " nie podlegającej zaliczeniu w koszty nie jest możliwa"),
                   QStringLiteral("Uwaga!"), MB_ICONWARNING | MB_OK);
    // Back to the way in force, not to the other radio: a click on the
    // checked one changes nothing. Setting back raises no second message.
    const QSignalBlocker k(rbKwotowo);
    const QSignalBlocker p(rbProcentowo);
    (odliczenieKwotowo_ ? rbKwotowo : rbProcentowo)->setChecked(true);
}

} // namespace qx::assets_ui
