// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/declarations_list_window.h"
#include "book/services/dependencies.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/declarations_list.h"
#include "declarations/declarations_list_filters.h"
#include "declarations/edeclaration_statuses.h"
#include "declarations/templates.h"
#include "declarations_ui/declaration_open.h"
#include "declarations_ui/declaration_run.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/filters/book_conditions.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include "platform/db/sqltext.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "search_ui/list_properties.h"
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>

namespace qx::declarations_ui {

using namespace qx::declarations;

namespace {

// Adapter through which SprawdzUsuwanieDeklaracji, and the lock check it calls, read the selection
// without knowing the grid class. It keeps a plain pointer and does not own the grid, so it must
// not outlive it; BDelClick makes one on the stack for a single check.
class ZaznaczoneDeklaracje final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneDeklaracje(TQXDBGrid* siatka) : siatka_(siatka) {}
    // With nothing marked the answer is a null string and the grid is not asked. The current row
    // is not put in its place here, unlike in Zaznaczone.
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};

} // namespace

// Gives a reference to the physical connection behind EditConnection; the caller does not own it,
// and DataM has to exist by then.
qx::db::Connection& polaczenieListy()
{
    return DataM->EditConnection.Physical();
}

namespace {

// Question and description go in pairs. BUpdateClick takes the pair with the E suffix when
// CzyElektroniczne holds for the selection, and the other pair otherwise.
const QString kTekstWyslanejE = QStringLiteral(
    "Ta e-deklaracja została już wysłana na serwer Ministerstwa Finansów. \nCzy na pewno chcesz ją edytować?");
const QString kOpisWyslanejE = QStringLiteral(
    "\nZapis tej e-deklaracji po jej edycji jest możliwy wyłącznie w przypadku posiadania uprawnień do modyfikacji "
    "deklaracji wysłanych.\nEdycja takiej deklaracji z powtórnym jej zapisaniem spowoduje nadanie jej statusu "
    "deklaracji roboczej i może uniemożliwić pobranie urzędowego poświadczenia odbioru.\n\nW konfiguracji interfejsu "
    "można wyłączyć wyświetlanie tego ostrzeżenia.");
const QString kTekstWyslanej =
    QStringLiteral("Ta deklaracja została już wysłana do Urzędu Skarbowego. \nCzy na pewno chcesz ją edytować?");
const QString kOpisWyslanej = QStringLiteral(
    "\n\nZapis tej deklaracji po jej edycji jest możliwy wyłącznie w przypadku posiadania uprawnień do modyfikacji "
    "deklaracji wysłanych.\n\nEdycja takiej deklaracji z powtórnym jej zapisaniem spowoduje nadanie jej statusu "
    "zgodnego z ustawieniami w konfiguracji programu.\n\nW konfiguracji interfejsu można wyłączyć wyświetlanie tego "
    "ostrzeżenia.");

} // namespace

// The order matters: names, object type and SQL come first because the filters take them over,
// then columns, filters, buttons and menu. The properties panel comes last.
TFDeklaracjaB::TFDeklaracjaB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(NazwaOknaListyDeklaracji);
    setWindowTitle(QStringLiteral("Deklaracje"));
    // Reduced to 0 or 1, so a parameter of 5 counts as 1, and a value that does not convert to a
    // number counts as 0.
    TrybPracownikow = PobierzParametr(QStringLiteral("DeklaracjePracownikow")).toInt() != 0 ? 1 : 0;
    UstawTypObiektu(TrybPracownikow ? TypListyDeklaracjiPracownikow : TypListyDeklaracji);
    DBGrid->Tag = TrybPracownikow;
    DrukWymagaWierszy = true;
    WyrazenieOkresu = WyrazenieOkresuDeklaracji();
    Filtry.TypObiektu = TypObiektu;
    // Copies the object name, so setObjectName has to run before this line.
    Filtry.NazwaKomponentu = objectName();
    const bool firma = Firma();
    // The employees' caption, SQL source, main filter and columns need both the company context
    // and the mode; with only one of them the plain variant is used.
    const bool pracownicy = firma && TrybPracownikow;
    LBig->setText(pracownicy ? QStringLiteral("Deklaracje pracowników") : QStringLiteral("Deklaracje"));
    BrowseDataSet.SqlSource = ZrodloListyDeklaracji(pracownicy);
    BrowseDataSet.SqlMainFilter = FiltrGlownyListyDeklaracji(firma, pracownicy);
    // The id is read once, when the window is built, and stored under the name udzialowiec. In the
    // company context it is the company's id, otherwise the shareholder's.
    BrowseDataSet.Parameters.insert(QStringLiteral("udzialowiec"), firma ? AktualnaFirma.Id : AktualnyUdzialowiec.Id);
    Filtry.KluczDrzew = firma ? 108 : 107;
    BrowseDataSet.SqlMainID = QStringLiteral("p.ID");
    BrowseDataSet.SqlMainJoin = ZlaczenieListyDeklaracji;
    BrowseDataSet.SqlOrder = QStringLiteral("MIESIAC_ROK");
    KolumnaRoku = QStringLiteral("p.MIESIAC_ROK");

    const bool eDeklaracje = OpcjeProgramu.UzywajEDeklaracji != 0;
    const QList<TKolumnaListyDeklaracji> kolumny = KolumnyListyDeklaracji(eDeklaracje, pracownicy);
    // Hints and date kinds belong to the model, so they are skipped when the grid has none; the
    // columns themselves are set further down either way.
    if (BrowseModel* m = DBGrid->Model()) {
        for (const TKolumnaListyDeklaracji& k : kolumny)
            if (!k.Podpowiedz.isEmpty())
                m->SetHint(k.Kolumna, k.Podpowiedz);
        for (const char* d : {"MIESIAC_ROK", "DATA_DO", "DATA", "DATAPLANOWEGOWYSLANIA", "DATAWYSLANIA"})
            m->SetKind(QString::fromLatin1(d), BrowseModel::Kind::Date);
    }
    std::vector<dictionaries_ui::KolumnaListy> widok;
    for (const TKolumnaListyDeklaracji& k : kolumny)
        widok.push_back({k.Kolumna, k.Podpis, k.Szerokosc});
    dictionaries_ui::UstawKolumnyListy(DBGrid, widok);
    // "0" in R (saved without automatic computation) shows the mark; the
    // description's line breaks become blanks.
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        // Both columns are looked up by name at each paint, so moving or adding a column needs no
        // change here. Without a model the index is -1, which no valid cell has, and the text
        // stays as it was.
        const int r = DBGrid->Model() ? DBGrid->Model()->ColumnIndex(QStringLiteral("LICZONA")) : -1;
        const int o = DBGrid->Model() ? DBGrid->Model()->ColumnIndex(QStringLiteral("Opis")) : -1;
        if (index.column() == o) {
            // The view hands a line break on as a line separator.
            text.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                .replace(QStringLiteral("\r\u2028"), QStringLiteral(" "));
            // Runs after the pairs have been replaced, so it meets only single characters.
            // "a\r\nb" has already become "a b"; with this loop first, the same text would get two
            // blanks.
            for (QChar z : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator)})
                text.replace(z, u' ');
        }
        DrawCellIcon(r, true, QStringLiteral("0"), 34, index.column(), painter, rect, text);
    };

    // The same flag chose the columns above, so the filters on e-declaration data appear together
    // with their columns. It is read at construction: an open window does not gain or lose filters
    // when the option changes.
    if (eDeklaracje) {
        Filtry.DodajKomponent<TFCDEDataDeklaracji>();
        Filtry.DodajKomponent<TFCDEDeklaracja>();
        Filtry.DodajKomponent<TFCDEDSerwerDocelowy>();
        Filtry.DodajKomponent<TFCDTerminEDeklaracji>();
        Filtry.DodajKomponent<TFCPodpisujacy>();
        Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("DATAWYSLANIA"), QStringLiteral("Data wysłania e-deklaracji"), 410);
        Filtry.DodajKomponent<TFCBool>(QStringLiteral("LICZONA"), QStringLiteral("Dekl. z autoprzeliczaniem"), 126, 1);
    }
    Filtry.DodajKomponent<TFCStanWzgledemUS>();
    // Uses the expression assigned to WyrazenieOkresu above, so the period filter and the rest of
    // the window work on the same date.
    Filtry.DodajKomponent<TFCOkresy>(WyrazenieOkresu, QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCDETypDeklaracji>();
    Filtry.DodajKomponent<TFCDTDeklaracja>();
    Filtry.DodajKomponent<TFTrybDeklaracji>();
    Filtry.DodajKomponent<TFGotoweNaPortalKlienta>();

    // Removes whatever was connected to the button's click before adding the new handler;
    // otherwise an inherited handler would run as well as this one. The handler runs inside
    // WykonajZKomunikatem. The method pointer is captured by value because podlacz itself is gone
    // once the constructor ends.
    const auto podlacz = [this](QAbstractButton* b, void (TFDeklaracjaB::*f)()) {
        disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        connect(b, &QAbstractButton::clicked, this, [this, f] { WykonajZKomunikatem([this, f] { (this->*f)(); }); });
    };
    podlacz(BInsert, &TFDeklaracjaB::BInsertClick);
    podlacz(BUpdate, &TFDeklaracjaB::BUpdateClick);
    podlacz(BDel, &TFDeklaracjaB::BDelClick);
    BDrukuj->show();
    podlacz(BDrukuj, &TFDeklaracjaB::BDrukujClick);
    BSelect->hide();
    QXShortcutSel->hide();
    // Double click means edit in this list, so earlier connections are dropped here too. It
    // follows the state of BUpdate: where the button is disabled, a double click does nothing.
    disconnect(DBGrid, &QAbstractItemView::doubleClicked, nullptr, nullptr);
    connect(DBGrid, &QAbstractItemView::doubleClicked, this, [this] {
        if (BUpdate->isEnabled())
            WykonajZKomunikatem([this] { BUpdateClick(); });
    });

    // Null when the print button has no parent or its parent's layout is not a box layout. The new
    // buttons are then still created, but not placed in a layout.
    auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr);
    // Each button goes directly after BDrukuj and pushes the earlier ones further. Created in the
    // order BHistoria, BEDeklaracje, BPrzelew, they stand on the bar as BDrukuj, BPrzelew,
    // BEDeklaracje, BHistoria.
    const auto przycisk = [&](const QString& tekst, const char* nazwa, const QString& skrot) {
        auto* b = new QPushButton(tekst, BDrukuj->parentWidget() ? BDrukuj->parentWidget() : this);
        b->setObjectName(QString::fromLatin1(nazwa));
        b->setShortcut(QKeySequence(skrot));
        if (pasek)
            pasek->insertWidget(pasek->indexOf(BDrukuj) + 1, b);
        return b;
    };
    BHistoria = przycisk(QStringLiteral("&Historia"), "BHistoria", QStringLiteral("Ctrl+H"));
    BEDeklaracje = przycisk(QStringLiteral("Op&eracje deklaracji"), "BEDeklaracje", QStringLiteral("Ctrl+E"));
    BPrzelew = przycisk(QStringLiteral("Przelew"), "BPrzelew", QStringLiteral("Ctrl+P"));
    // Stays disabled until the grid reports rows; after that the two signals connected below
    // switch it.
    BPrzelew->setEnabled(false);
    podlacz(BHistoria, &TFDeklaracjaB::BHistoriaClick);
    podlacz(BEDeklaracje, &TFDeklaracjaB::BEDeklaracjeClick);
    podlacz(BPrzelew, &TFDeklaracjaB::BPrzelewClick);
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { BPrzelew->setEnabled(true); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BPrzelew->setEnabled(false); });

    mPokaz->setText(QStringLiteral("Pokaż"));
    mPokaz->setVisible(true);
    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mBlank1 = pokaz->addAction(QStringLiteral("Szczegóły deklaracji"));
    connect(mBlank1, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mBlank1Click(); }); });
    mPokaz->setMenu(pokaz);
    // Decided anew at each opening of the menu, from the current row. The set has to match the
    // cases in mBlank1Click: a type present only here would show an entry that does nothing. An
    // empty TYP converts to 0 and hides the entry.
    connect(BrowserMenu, &QMenu::aboutToShow, this, [this] {
        static const QList<int> typy{1, 3, 4, 9, 22, 23, 24};
        mPokaz->setVisible(typy.contains(DBGrid->FieldValue(QStringLiteral("TYP")).toInt()));
    });
    zbudujMenu();

    // Both variants of the list pass TypListyDeklaracji here, although the window's own object
    // type differs between them.
    Wlasciwosci = std::make_unique<search_ui::TRamkaWlasciwosciListy>(*this, TypListyDeklaracji);
    FrWlasciwosciObiektu = Wlasciwosci->Ramka;
}

// Defaulted in this file, where list_properties.h is included, so that the full type held by
// Wlasciwosci is known when it is destroyed.
TFDeklaracjaB::~TFDeklaracjaB() = default;

bool TFDeklaracjaB::Firma() const
{
    return RodzajKontekstu() == KontekstFirmy;
}

// Joins the right's stem for the current context with a suffix that brings its own dot: ".Edy"
// gives RV.Fm.Op.PrzeglDekl.Edy in the company context and RV.Ud.Op.PrzeglDekl.Edy otherwise.
QString TFDeklaracjaB::Prawo(const QString& przyrostek) const
{
    return (Firma() ? QStringLiteral("RV.Fm.Op.PrzeglDekl") : QStringLiteral("RV.Ud.Op.PrzeglDekl")) + przyrostek;
}

// Returns marked ids in ascending order; the current row only stands in when nothing is marked.
// With 7 and 3 marked and 5 current the result is 3, 7. With no marks it is 5, or an empty list
// when bezBiezacego is true. Ids are narrowed to int.
QList<int> TFDeklaracjaB::Zaznaczone(bool bezBiezacego) const
{
    QList<int> id;
    for (qint64 i : DBGrid->MarkedIds())
        id << int(i);
    std::sort(id.begin(), id.end());
    if (id.isEmpty() && !bezBiezacego)
        if (const auto b = DBGrid->CurrentId())
            id << int(*b);
    return id;
}

QList<int> TFDeklaracjaB::Zaznaczone() const
{
    return Zaznaczone(false);
}

// Turns the list's query into one with positional markers, so a value used twice has to be listed
// twice. "a=$1 and b=$2 or c=$1" with values 5, 9 becomes "a=? and b=? or c=?" with 5, 9, 5.
declarations::TZapytanieListy TFDeklaracjaB::ZapytanieListy() const
{
    // Numbered once per name, then each occurrence a "?" with its value.
    const auto n = qx::db::sql::withNumberedParameters(BrowseDataSet.SelectWithoutOrder(), BrowseDataSet.Params());
    TZapytanieListy z;
    static const QRegularExpression numer(QStringLiteral("\\$(\\d+)"));
    qsizetype od = 0;
    for (auto m = numer.globalMatch(n.text); m.hasNext();) {
        const auto t = m.next();
        z.sql += n.text.mid(od, t.capturedStart() - od) + u'?';
        // Markers count from 1 and the values from 0. A number without a value yields an empty
        // QVariant, which keeps the count of values equal to the count of question marks.
        z.wartosci << n.values.value(t.captured(1).toInt() - 1);
        od = t.capturedEnd();
    }
    // Adds the text after the last marker; with no markers at all, od is still 0 and the whole
    // query is copied.
    z.sql += n.text.mid(od);
    return z;
}

// Checks the right first, then warns about sent declarations, then refuses one that is being sent,
// and only then opens the form. The warning looks at the whole selection, while the form opens the
// current row.
void TFDeklaracjaB::BUpdateClick()
{
    TWaitCursor klepsydra;
    SprawdzUprawnienie(Prawo(QStringLiteral(".Edy")));
    DBGrid->SynchronizeDataSet();
    const auto biezacy = DBGrid->CurrentId();
    if (!biezacy)
        return;
    auto& c = polaczenieListy();
    const QList<int> ids = Zaznaczone();
    // The option only silences the question; with it off, editing of sent declarations goes on
    // without asking. Any answer other than IDYES, closing the dialog included, ends the edit.
    if (CzySaWyslaneWsrodZaznaczonych(c, ids) && OpcjeProgramu.OstrzegajOEDeklaracjach != 0) {
        const bool e = CzyElektroniczne(c, ids);
        if (PokazKomunikatTaskDialog(32, e ? kOpisWyslanejE : kOpisWyslanej, e ? kTekstWyslanejE : kTekstWyslanej)
            != IDYES)
            return;
    }
    // Does not depend on the warning option, and no answer from the user can get past it.
    if (CzyDeklaracjaWTrakcieWysylania(c, int(*biezacy))) {
        PokazKomunikat(QStringLiteral("Deklaracja jest w trakcie wysyłania, edycja nie jest możliwa"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    const int wynik = OtworzDeklaracje(DBGrid->FieldValue(QStringLiteral("TYP")).toInt(), int(*biezacy),
                                       DBGrid->FieldValue(QStringLiteral("ID_WZORCA")).toInt(), 0, false);
    // A positive result is the id of the row to return to, which need not be the one opened. Zero
    // or less leaves the list untouched. The direct call then brings the properties panel up to
    // date for that row.
    if (wynik > 0) {
        DBGrid->RefreshOnID(wynik);
        DBGridChangeSelection();
    }
}

// Decides whether the deletion may go on, and deletes nothing itself. False means that the user
// declined or that a declaration is being sent. Both ids and siatka must describe the same
// selection, because the lock check reads siatka and the other checks read ids.
bool SprawdzUsuwanieDeklaracji(qx::db::Connection& c, const QList<int>& ids, ISiatkaZaznaczonych& siatka, int udzialowiec)
{
    if (CzySaWyslaneWsrodZaznaczonych(c, ids)) {
        // One sent declaration in the selection is enough to require this right, even when the
        // warning is switched off. The question below has No as its default button.
        SprawdzUprawnienie(QStringLiteral("RV.Admin.Edekl.OpDeklWysl"));
        if (OpcjeProgramu.OstrzegajOEDeklaracjach != 0
            && PokazKomunikat(QStringLiteral("Wśród deklaracji wskazanych do usunięcia są e-deklaracje wysłane na "
                                             "serwer Ministerstwa Finansów. Czy na pewno chcesz je usunąć?\n\n"
                                             "Usunięcie takiej deklaracji spowoduje również usunięcie Urzędowego "
                                             "Potwierdzenia Odbioru. \nW konfiguracji interfejsu można wyłączyć "
                                             "wyświetlanie tego ostrzeżenia."),
                              QStringLiteral("Ostrzeżenie"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING)
                   != IDYES)
            return false;
    }
    SprawdzBlokadeZaznaczonych(siatka, QStringLiteral("MIESIAC_ROK"), QStringLiteral("RV_DEKLARACJA"), udzialowiec, {},
                               QStringLiteral(" ID_UDZIALOWCA "));
    // Every marked one, not only the current: none of them may be in flight.
    if (CzySaWTrakcieWysylania(c, ids)) {
        PokazKomunikat(QStringLiteral("Deklaracja jest w trakcie wysyłania, usunięcie nie jest możliwe"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return false;
    }
    return true;
}

void TFDeklaracjaB::BDelClick()
{
    DBGrid->SynchronizeDataSet();
    const auto biezacy = DBGrid->CurrentId();
    if (!biezacy)
        return;
    auto& c = polaczenieListy();
    if (book::SprawdzZaleznoscZapisu(c, book::ZalKorektaUEK, int(*biezacy)) > 0
        && PokazKomunikat(QStringLiteral("Wśród deklaracji wskazanych do usunięcia są deklaracje VAT-UEK na podstawie "
                                         "których tworzone były następne (zależne) deklaracje tego typu za ten sam "
                                         "okres. \r\nUsunięcie takich deklaracji może spowodować, że powtórne "
                                         "przeliczenie deklaracji zależnych zmieni ich zawartość.\r\nCzy na pewno "
                                         "chcesz usunąć zaznaczone deklaracje?"),
                          QStringLiteral("Ostrzeżenie"), MB_YESNO | MB_DEFBUTTON2 | MB_ICONWARNING)
               != IDYES)
        return;
    ZaznaczoneDeklaracje z(DBGrid);
    // The window's context at this moment supplies the id for the lock check. A false result stops
    // here, after the user has already seen the reason or given the answer.
    if (!SprawdzUsuwanieDeklaracji(c, Zaznaczone(), z, Firma() ? AktualnaFirma.Id : AktualnyUdzialowiec.Id))
        return;
    // The deletion itself is left to the base class, so everything that can stop it has to come
    // before this call.
    TFBrowserTree::BDelClick();
    TZbiorTypow typy;
    // These are the four details lists that mBlank1Click opens; they are refreshed because their
    // rows come from declarations that may just have been removed.
    for (int t : {90, 89, 91, 92})
        typy.Dodaj(t);
    RefreshBrowsers(typy, true);
}

void TFDeklaracjaB::BDrukujClick()
{
    TFWybierzWydruk wybor(this);
    wybor.setWindowTitle(QStringLiteral("Wydruki związane z deklaracjami"));
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Wydruki związane z deklaracjami"));
    wybor.DodajWydruk(QStringLiteral("Drukuj deklarację"), 0);
    wybor.DodajWydruk(QStringLiteral("Drukuj Urzędowe Poświadczenie Odbioru"), 1);
    DBGrid->SynchronizeDataSet();
    if (wybor.exec() != QDialog::Accepted)
        return;
    // Tag carries the number given to DodajWydruk: 0 for the declaration, 1 for the confirmation.
    if (wybor.Tag.toInt() == 0) {
        DrukujDeklaracje(0);
        return;
    }
    // The confirmation needs two rights: this one, and the general print right that
    // DrukujDeklaracje checks for both kinds of print. An empty STATUS_KOD converts to 0 and so
    // ends in the message.
    SprawdzUprawnienie(Prawo(QStringLiteral(".Edekl.DrukUPO")));
    if (DBGrid->FieldValue(QStringLiteral("STATUS_KOD")).toInt() == 200)
        DrukujDeklaracje(1);
    else
        PokazKomunikat(QStringLiteral("Brak Urzędowego Potwierdzenia Odbioru dla tej deklaracji"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

void TFDeklaracjaB::DrukujDeklaracje(int tryb)
{
    TWaitCursor klepsydra;
    SprawdzUprawnienie(Prawo(QStringLiteral(".Druk")));
    const auto biezacy = DBGrid->CurrentId();
    if (!biezacy)
        return;
    const int wzorzec = DBGrid->FieldValue(QStringLiteral("ID_WZORCA")).toInt();
    const int typ = DBGrid->FieldValue(QStringLiteral("TYP")).toInt();
    // Templates up to and including 48 are printed from a report library and only for the current
    // row; from 49 on the declaration's form prints the whole selection.
    if (wzorzec <= 48) {
        const QDate okres = DBGrid->FieldValue(QStringLiteral("MIESIAC_ROK")).toDate();
        // Year and month have a fixed width, so comparing text equals comparing dates: December
        // 2000 gives "200012" and is refused, January 2001 gives "200101" and passes. An empty
        // date gives empty text, which sorts first and is refused too.
        if (!Firma() && okres.toString(QStringLiteral("yyyyMM")) < QStringLiteral("200101")) {
            PokazKomunikat(QStringLiteral("Dla tego wzorca deklaracji Pit-5 nie zdefiniowano wydruku !"),
                           QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
            return;
        }
        // The list has 37 places, of which only the first is filled; the others stay empty
        // QVariants.
        QVariantList parametry(37);
        parametry[0] = int(*biezacy);
        PrintReport(NazwaBibliotekiDeklaracji(wzorzec), 1, parametry, false);
        return;
    }
    // The form takes the ids as one text, such as "3,7", or just the current id when nothing is
    // marked.
    QStringList lista;
    for (int id : Zaznaczone())
        lista << QString::number(id);
    UruchomFormularzDeklaracji(typ, int(*biezacy), wzorzec, 0, true, tryb == 1, lista.join(u','), 0, QString());
}

// Opens the details list that fits the type of the current row, limited to the selected
// declarations.
void TFDeklaracjaB::mBlank1Click()
{
    const int typ = DBGrid->FieldValue(QStringLiteral("TYP")).toInt();
    int parametr = 0;
    int lista = 0;
    // Types 1, 9, 23 and 24 share one list and one parameter, so type 23 opens list 89 with
    // parameter 1. The others pass their own number. Any other type ends here without a message.
    switch (typ) {
    case 1:
    case 9:
    case 23:
    case 24: parametr = 1; lista = 89; break;
    case 3: parametr = 3; lista = 92; break;
    case 4: parametr = 4; lista = 90; break;
    case 22: parametr = 22; lista = 91; break;
    default: return;
    }
    // The details lists are built elsewhere; until they are registered the
    // user is told so.
    if (!ObjectTypeRegistry::instance().listWindow(lista)) {
        PokazNiedostepnaFunkcje();
        return;
    }
    // Added only once the list is known to be registered, so no parameter is left behind when
    // nothing opens, and before the window is opened.
    TListaParametrow::Dodaj(QStringLiteral("TypDeklaracji"), parametr);
    const QList<int> ids = Zaznaczone();
    auto& c = polaczenieListy();
    // The ids travel as a bound value, not as part of the text. The SQL fragment and the value
    // both depend on the engine, so both must be built for the same connection.
    OtworzBrowserWgZapytania(lista, 0,
                             QStringLiteral("select id from RV_D_PRZEGLADARKA z where id in ")
                                 + qx::db::ZbiorIdentyfikatorow(c.engine(), QStringLiteral(":ids")),
                             qx::db::Params(QVariantMap{{QStringLiteral("ids"), qx::db::WartoscZbioru(c.engine(), ids)}}));
}

void TFDeklaracjaB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, TypObiektu, -1);
}

// Wlasciwosci is created at the end of the constructor, so this may run only after that.
// BUpdateClick also calls it directly.
void TFDeklaracjaB::DBGridChangeSelection()
{
    Wlasciwosci->PokazBiezacy();
}

// The layout name is changed only while it still equals the grid's object name, so showing the
// window again does not replace a name already set.
void TFDeklaracjaB::showEvent(QShowEvent* e)
{
    // A layout saved while e-declarations were off hides their columns: with
    // them on, the list keeps a layout of its own.
    if (OpcjeProgramu.UzywajEDeklaracji != 0 && DBGrid->LayoutName() == DBGrid->objectName())
        DBGrid->SetLayoutName(SekcjaSiatki() + QStringLiteral(" E"));
    // Comes after the name is settled, so the base handler already sees the right layout name. The
    // properties are loaded at each show, not just the first.
    TFBrowserTree::showEvent(e);
    Wlasciwosci->Wczytaj();
}

// Saves the properties before the base class handles the event, so they are stored even if the
// close is then refused.
void TFDeklaracjaB::closeEvent(QCloseEvent* e)
{
    Wlasciwosci->Zapisz();
    TFBrowserTree::closeEvent(e);
}

// Both types get the same factory, which does not tell the window which one was asked for; the
// constructor learns that from the DeklaracjePracownikow parameter, so it has to be set before the
// window is created. An owner that is not a widget becomes a null parent.
void registerDeclarationsList(ObjectTypeRegistry& registry)
{
    for (int typ : {TypListyDeklaracji, TypListyDeklaracjiPracownikow})
        registry.registerListWindow(typ, [](QObject* o) { return new TFDeklaracjaB(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::declarations_ui
