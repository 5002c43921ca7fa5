// SPDX-License-Identifier: GPL-3.0-or-later
#include "owners_ui/owners_list.h"
#include "core/data/data_module.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "owners/owner_record.h"
#include "owners/owners_list.h"
#include "platform/db/connection.h"
#include <QBoxLayout>
#include <QCheckBox>

namespace qx::owners_ui {

namespace {

qx::db::Connection& polaczenieListyUdzialowcow()
{
    return DataM->EditConnection.Physical();
}

} // namespace

TFUdzialowiecB::TFUdzialowiecB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FUdzialowiecB"));
    setWindowTitle(QStringLiteral("Udziałowcy"));
    LBig->setText(QStringLiteral("Udziałowcy"));
    UstawTypObiektu(1);
    Filtry.TypObiektu = 1;
    Filtry.NazwaKomponentu = objectName();
    BrowseDataSet.SqlSource = owners::ZrodloListyUdzialowcow();
    BrowseDataSet.SqlOrder = QStringLiteral("NAZWISKO");
    // The caller's owners (the firm card hands over the firm's current ones).
    const QVariant tryb = PobierzParametr(QStringLiteral("TrybWyboruBiezacegoUdzialowca"));
    if (tryb.isValid()) {
        QList<int> id;
        for (const QVariant& v : tryb.toList())
            id << v.toInt();
        ustawFiltrGlowny(id, true);
    } else {
        ustawFiltrGlowny(std::nullopt, true);
    }
    if (BrowseModel* m = DBGrid->Model())
        m->SetKind(QStringLiteral("DATA_URODZENIA"), BrowseModel::Kind::Date);
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("NAZWISKO"), QStringLiteral("Nazwisko"), 200},
                                                {QStringLiteral("IMIE_1"), QStringLiteral("Imię 1"), 0},
                                                {QStringLiteral("IMIE_2"), QStringLiteral("Imię 2"), 0},
                                                {QStringLiteral("IMIE_OJCA"), QStringLiteral("Imię Ojca"), 0},
                                                {QStringLiteral("IMIE_MATKI"), QStringLiteral("Imię Matki"), 0},
                                                {QStringLiteral("PESEL"), QStringLiteral("PESEL"), 0},
                                                {QStringLiteral("MIEJSCE_URODZENIA"), QStringLiteral("Miejsce urodzenia"), 0},
                                                {QStringLiteral("NIP"), QStringLiteral("Nip"), 0},
                                                {QStringLiteral("DATA_URODZENIA"), QStringLiteral("Data"), 0}});
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("HISTORIA"), QStringLiteral("Zweryfikowano historię"), 702, 1);

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    BHistoria = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Historia"), QStringLiteral("Ctrl+H"), 0, l);
    CAktualni = new QCheckBox(QStringLiteral("Tylko Dla aktualnej firmy"), pasek);
    CAktualni->setObjectName(QStringLiteral("CAktualni"));
    uklad->insertWidget(0, CAktualni);
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);
    // Add and edit in a transaction of their own on the editing command,
    // whichever way the list was opened.
    siatka_ = std::make_unique<SiatkaListy>(DBGrid);
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { edytuj(true); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { edytuj(false); });
    connect(CAktualni, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { CAktualniClick(); }); });
    connect(BHistoria, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BHistoriaClick(); }); });
}

TFUdzialowiecB::~TFUdzialowiecB() = default;

void TFUdzialowiecB::ustawFiltrGlowny(const std::optional<QList<int>>& zbior, bool tylkoUdzialowcy)
{
    BrowseDataSet.Parameters.remove(QStringLiteral("udzialowcy"));
    if (!zbior) {
        BrowseDataSet.SqlMainFilter = QLatin1String(owners::WarunekUdzialowcow);
        return;
    }
    BrowseDataSet.SqlMainFilter = owners::FiltrZbioruUdzialowcow(polaczenieListyUdzialowcow().engine(), *zbior, tylkoUdzialowcy,
                                                                 QStringLiteral("udzialowcy"), BrowseDataSet.Parameters);
}

void TFUdzialowiecB::CAktualniClick()
{
    if (!CAktualni->isChecked()) {
        ustawFiltrGlowny(std::nullopt, true);
    } else if (KontekstJestFirma() && AktualnaFirma.Id != 0) {
        // Whoever holds a share in the firm's inventory, co-workers too.
        ustawFiltrGlowny(owners::UdzialowcyAktualnejFirmy(polaczenieListyUdzialowcow(), AktualnaFirma.Id, AktualnyMiesiac), false);
    }
    Odswiez();
}

void TFUdzialowiecB::edytuj(bool dodaj)
{
    if (!DataM || !(dodaj ? BInsert : BUpdate)->isEnabled())
        return;
    TCommand* k = Polecenie ? Polecenie : &DataM->EditCommand;
    const bool transakcja = Polecenie ? Transakcja : true;
    WykonajZKomunikatem([&] {
        if (dodaj)
            WynikOperacji = AddRecord(*DataM, 1, siatka_.get(), k, transakcja, false);
        else if (EditRecord(*DataM, 1, siatka_.get(), k, transakcja, {}, false))
            WynikOperacji = QStringLiteral("1");
    });
    DBGrid->setFocus();
}

void TFUdzialowiecB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, 1, 0);
}

} // namespace qx::owners_ui
