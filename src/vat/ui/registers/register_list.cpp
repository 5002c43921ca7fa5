// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/program_procedures.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/progress/progress.h"
#include "platform/db/connection.h"
#include "shell/context/context_view.h"
#include "vat/registers/register_merge.h"
#include "vat_ui/registers/register_windows.h"

#include <QBoxLayout>
#include <algorithm>

namespace qx::vat_ui {

namespace {

// Lists the VAT registers of the current firm and adds a checked delete, a tree window, and
// merging or splitting through database procedures. BKombinujClick() chooses between the last two:
// marked rows go to scal(), no marks means rozdziel() on the current row. Both test the registers,
// ask the user, call wykonajProcedure(), report and refresh the grid. Insert, edit, delete, merge
// and split end in poZmianie(), which rebuilds the main window's menu and an open tree. The list
// and the tree window hold pointers to each other, so the one that goes first has to clear the
// other's.
constexpr int TypRejestruVAT = 6;
constexpr int CzasProcedurySekund = 300;

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

// Runs one of the two procedures in a transaction of its own, under the
// progress window; its one value, or nothing when it failed (the failure is
// shown, every row stays as it was).
std::optional<qlonglong> wykonajProcedure(const QString& nazwa, const QString& opis, const qx::db::Params& argumenty,
                                          const QString& miejsca)
{
    // Gets a value just on the last line of the lambda. An exception from the procedure or from
    // the commit leaves it empty, and that is how the callers see a failure.
    std::optional<qlonglong> wynik;
    WykonajZKomunikatem([&] {
        TProgressWindow postep(true, QStringLiteral("Proszę czekać..."), 1);
        Postep().UstawOpis1(opis);
        auto& c = polaczenie();
        qx::db::Transaction t(c);
        auto r = c.exec(QStringLiteral("exec ") + NazwaProcedury(nazwa) + u' ' + miejsca, argumenty, CzasProcedurySekund);
        // A procedure that returns no row counts as 0, which rozdziel() reports as a split without
        // the call to renumber.
        const qlonglong w = r.eof() ? 0 : r.value(0).toLongLong();
        // Lets go of the result before the commit, so that no open cursor is left on the
        // connection. The value was copied to w above for this reason.
        r = {};
        t.commit();
        wynik = w;
    });
    return wynik;
}

} // namespace

TFRejestrVATB::TFRejestrVATB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FRejestrVATB"));
    setWindowTitle(QStringLiteral("Rejestry VAT"));
    LBig->setText(QStringLiteral("Rejestry VAT"));
    UstawTypObiektu(TypRejestruVAT);
    BrowseDataSet.SqlSource = QStringLiteral("select id, nazwa, Rodzaj_Dokumentu_Tekst, Przeniesienie_Zapisu_Tekst, "
                                             "Wariant_VAT7_Tekst, Marza from RV_rejestr_vat");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    if (BrowseModel* m = DBGrid->Model()) {
        m->SetCaption(QStringLiteral("nazwa"), QStringLiteral("Nazwa rejestru"));
        m->SetCaption(QStringLiteral("Rodzaj_Dokumentu_Tekst"), QStringLiteral("Dokumenty"));
        m->SetCaption(QStringLiteral("Przeniesienie_Zapisu_Tekst"), QStringLiteral("Przenieś z KPiR"));
        m->SetCaption(QStringLiteral("Wariant_VAT7_Tekst"), QStringLiteral("Wariant VAT-7"));
        m->SetCaption(QStringLiteral("Marza"), QStringLiteral("Vat marża"));
    }
    // Columns follow the select: 0 is id, 1 to 4 are the name and the three texts, 5 is Marza. A
    // change to the select shifts these widths.
    for (int i = 1; i <= 4; ++i)
        DBGrid->setColumnWidth(i, 150);
    DBGrid->setColumnWidth(5, 50);
    // Shows the flag as a tick. Zero, and text that is not a number, gives an empty cell, because
    // toInt() returns 0 for both.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("Marza")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    DBGrid->SetMarking(true);

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    BShowTree = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Pokaż drzewo"), QStringLiteral("F9"), Qt::Key_F9, l);
    BShowTree->setObjectName(QStringLiteral("BShowTree"));
    BKombinuj = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Scalaj/Rozdzielaj"), QString(), 0, l);
    BKombinuj->setObjectName(QStringLiteral("BKombinuj"));
    // Takes the close button out and puts it back, so that it stays last behind the two buttons
    // just added.
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);
    connect(BShowTree, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BShowTreeClick(); }); });
    connect(BKombinuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BKombinujClick(); }); });

    // Add, edit and delete rebuild the menus and an open tree after them.
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    // These stand in for the base slots disconnected above. With both connected, one click would
    // run the action twice.
    connect(BInsert, &QAbstractButton::clicked, this, [this] { BInsertClick(); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { BUpdateClick(); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { BDelClick(); });
}

// The tree is a separate window and may outlive the list. Clearing its pointer keeps its
// closeEvent() from calling a list that is gone.
TFRejestrVATB::~TFRejestrVATB()
{
    if (drzewo_)
        drzewo_->Lista = nullptr;
}

// Limits the list to the current firm. The main filter is assigned after the base call, so this
// text is the one that stays.
void TFRejestrVATB::UstawFiltrSQL(bool reset)
{
    TFBrowser::UstawFiltrSQL(reset);
    BrowseDataSet.SqlMainFilter = QStringLiteral("ID_FIRMY = :firmaRejestrow");
    // A picker's own condition ("AddToMainFilter"), a text of the program.
    const QString dodatkowy = PobierzParametr(QStringLiteral("AddToMainFilter")).toString();
    // The brackets keep the firm condition in force: a picker's "a or b" becomes "ID_FIRMY =
    // :firmaRejestrow and (a or b)", where without them b would let in registers of other firms.
    if (!dodatkowy.trimmed().isEmpty())
        BrowseDataSet.SqlMainFilter += QStringLiteral(" and (") + dodatkowy + u')';
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaRejestrow"), AktualnaFirma.Id);
}

// Walks up from the list to the nearest widget that is also a TWidokKontekstu and rebuilds the
// menu there; with no such parent the menu step is skipped. It also runs after an add or edit form
// that was cancelled, as the base click reports no outcome.
void TFRejestrVATB::poZmianie()
{
    for (QWidget* w = this; w; w = w->parentWidget())
        if (auto* widok = dynamic_cast<TWidokKontekstu*>(w)) {
            widok->ZbudujMenuUdzialowcowFirmy();
            break;
        }
    if (drzewo_)
        drzewo_->FormShow();
}

void TFRejestrVATB::BInsertClick()
{
    TFBrowser::BInsertClick();
    poZmianie();
}

void TFRejestrVATB::BUpdateClick()
{
    TFBrowser::BUpdateClick();
    poZmianie();
}

// Looks for entries before the base class gets to ask and delete. The rows meant are the marked
// ones, or the current row when none is marked.
void TFRejestrVATB::BDelClick()
{
    if (!BDel->isEnabled() || !DataM)
        return;
    DBGrid->SynchronizeDataSet();
    QList<qint64> id = DBGrid->MarkedIds().values();
    if (id.isEmpty())
        if (const auto biezacy = DBGrid->CurrentId())
            id << *biezacy;
    if (id.isEmpty())
        return;
    bool zapisy = false;
    // If the count itself fails, the delete stops here, since it is not known whether the
    // registers hold entries.
    if (!WykonajZKomunikatem([&] { zapisy = qx::vat::ZapisyWRejestrach(polaczenie(), id) > 0; }))
        return;
    // One register with entries refuses the whole selection, even when the others are empty.
    if (zapisy) {
        PokazKomunikatTaskDialog(16, qx::vat::WyjasnienieUsunieciaRejestru(), qx::vat::BladUsunieciaRejestru());
        return;
    }
    TFBrowser::BDelClick();
    poZmianie();
}

void TFRejestrVATB::BShowTreeClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.RejVAT.WidDrz"));
    // One tree per list: a second click reloads the open window instead of opening another.
    if (drzewo_) {
        drzewo_->FormShow();
        return;
    }
    drzewo_ = PokazDrzewoRejestrow(parentWidget());
    // Needed so that closing the tree can reach ZapomnijDrzewo(); without it drzewo_ would point
    // to a deleted window.
    drzewo_->Lista = this;
}

void TFRejestrVATB::BKombinujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Konf.RejVAT.Scalaj"));
    QList<qint64> zaznaczone = DBGrid->MarkedIds().values();
    if (zaznaczone.isEmpty())
        rozdziel();
    else
        scal(zaznaczone);
}

// Merges two marked registers. The use of id[0] and id[1] below relies on
// KomunikatLiczbyScalanych() giving a text, and so an early return, for a count other than two.
void TFRejestrVATB::scal(const QList<qint64>& zaznaczone)
{
    if (const QString t = qx::vat::KomunikatLiczbyScalanych(int(zaznaczone.size())); !t.isEmpty()) {
        PokazKomunikat(t, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    // The older register (the lower id) is the one that stays.
    QList<qint64> id = zaznaczone;
    // Marks come from a set, which has no fixed order. Marks {2, 1} sort to 1 and 2, so register 1
    // stays and 2 is merged into it.
    std::sort(id.begin(), id.end());
    QString roznice;
    if (!WykonajZKomunikatem([&] { roznice = qx::vat::RozniceRejestrow(polaczenie(), id[0], id[1]); }))
        return;
    // A non-empty text lists what differs between the two, and any difference blocks the merge
    // before the user is asked.
    if (!roznice.isEmpty()) {
        PokazKomunikat(qx::vat::KomunikatRoznicRejestrow(roznice), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (PokazKomunikat(QStringLiteral("Wybrane rejestry za chwilę zostaną scalone\nScalenie nastąpi na całej przestrzeni "
                                      "czasowej, więc wcześniejsze wydruki rejestrów będą już niemożliwe do wydrukowania !\n"
                                      "Jeśli chcesz mieć dostęp do starych danych musisz dokonać archiwizacji tej bazy "
                                      "danych, a następnie odtworzyć ją pod nową nazwą.\n\nCzy wykonać operację ?"),
                       QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
        != IDYES)
        return;
    const auto wynik = wykonajProcedure(QStringLiteral("RV_rejestr_vat_scal"), QStringLiteral("Trwa scalanie rejestrów"),
                                        qx::db::Params(QVariantMap{{QStringLiteral("pierwszy"), id[0]},
                                                                   {QStringLiteral("drugi"), id[1]}}),
                                        QStringLiteral(":pierwszy, :drugi"));
    if (!wynik)
        return;
    PokazKomunikat(QStringLiteral("Scalanie rejestrów zostało zakończone.\nJeśli to konieczne skoryguj nazwę nowego "
                                  "rejestru VAT\nDokonaj renumeracji rejestru VAT !\n"),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    // Reached after success alone, so a failed merge keeps both marks for another try. The second
    // id no longer exists, hence the move to the one that stayed.
    DBGrid->SetMarkedIds({});
    DBGrid->RefreshOnID(id[0]);
    poZmianie();
}

// Splits the current row's register into one for primary documents and one for corrections. An id
// of 0 is treated like no row at all.
void TFRejestrVATB::rozdziel()
{
    DBGrid->SynchronizeDataSet();
    const auto id = DBGrid->CurrentId();
    if (!id || *id == 0)
        return;
    bool obaRodzaje = false;
    if (!WykonajZKomunikatem([&] {
            // Kind 3 is both document bits together, 1 and 2. The database is asked because the
            // list loads the kind just as text.
            auto r = polaczenie().exec(QStringLiteral("select 1 from RV_rejestr_vat where id = ? and rodzaj_dokumentu = 3"),
                                       qx::db::Params(QVariantList{*id}));
            obaRodzaje = !r.eof();
        }))
        return;
    if (!obaRodzaje) {
        PokazKomunikat(QStringLiteral("Tego rejestru nie można rozdzielić na rejestry dokumentów pierwotnych i korekt"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (PokazKomunikat(QStringLiteral("Ten rejestr za chwilę zostanie rozdzielony na rejestry dok. pierwotnych i korekt.\n"
                                      "Rozdzielenie nastąpi na całej przestrzeni czasowej, więc wcześniejsze wydruki "
                                      "rejestru będą już niemożliwe do wydrukowania !\nJeśli chcesz mieć dostęp do starych "
                                      "danych musisz dokonać archiwizacji tej bazy danych, a następnie odtworzyć ją pod "
                                      "nową nazwą.\n\nCzy wykonać operację ?"),
                       QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
        != IDYES)
        return;
    const auto wynik = wykonajProcedure(QStringLiteral("RV_rejestr_vat_rozdziel"), QStringLiteral("Trwa rozdzielanie rejestru"),
                                        qx::db::Params(QVariantMap{{QStringLiteral("rejestr"), *id}}),
                                        QStringLiteral(":rejestr"));
    if (!wynik)
        return;
    // A value other than 0 asks the user to renumber the registers and is shown as a warning; 0
    // gets the plain notice.
    if (*wynik != 0)
        PokazKomunikat(QStringLiteral("Rozdzielanie rejestru zostało zakończone.\nDokonaj renumeracji rejestrów VAT !"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
    else
        PokazKomunikat(QStringLiteral("Rozdzielanie rejestru zostało zakończone."), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
    DBGrid->RefreshIt();
    poZmianie();
}

// Both go in under the same type number that the list sets with UstawTypObiektu(). An owner that
// is not a widget casts to null, which gives a window without a parent.
void registerRegisterTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(6, [](QObject* owner) { return new TFRejestrVAT(qobject_cast<QWidget*>(owner)); });
    registry.registerListWindow(6, [](QObject* owner) -> QObject* { return new TFRejestrVATB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vat_ui
