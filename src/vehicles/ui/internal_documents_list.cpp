// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/internal_documents_list.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/document_history.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/typed_conditions.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include "reports/print_report.h"
#include "search_ui/list_properties.h"
#include "shell/notices/art24d.h"
#include "vehicles/internal_documents.h"
#include "vehicles/source_filter.h"
#include "vehicles_ui/vehicle_list.h"

#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace qx::vehicles_ui {

using namespace qx::vehicles;

namespace {

qx::db::Connection& polaczenie()
{
    // Hands out a reference into DataM without testing it for null, so DataM has to exist by the
    // time this is called. BUpdateClick and BDelClick test it themselves before their first query.
    return DataM->EditConnection.Physical();
}

} // namespace

QString TrescOstrzezeniaEdycjiDW(const QString& numerZapisu)
{
    return QStringLiteral("Ten dowód wewnętrzny jest zaksięgowany i powiązany z zapisem nr ") + numerZapisu
           + QStringLiteral(" . Nieprzemyślane w nim zmiany mogą spowodować poważne rozbieżności w zapisach "
                            "księgowych, które potem może być trudno odnaleźć i skorygować.");
}

// The base text covers the loss of the linked ledger entry. The flag appends a further paragraph
// about depreciation being rolled back, so BDelClick passes in whether the chosen documents
// include a depreciation one.
QString TrescOstrzezeniaUsunieciaDW(bool amortyzacja)
{
    QString t = QStringLiteral(
        "Co najmniej jeden z przeznaczonych do usunięcia dowodów wewnętrznych został zaksięgowany, posiada więc swój "
        "odpowiednik w księdze. Aby zachować spójność danych, po usunięciu tego dowodu wewnętrznego zostanie "
        "usunięty również przypisany do niego zapis księgowy. Ta operacja może również spowodować konieczność "
        "uruchomienia pod koniec miesiąca procedur związanych z art 24d ustawy PDOF.");
    if (amortyzacja)
        t += QStringLiteral("\r\n Usunięcie dowodów wewnętrznych będących podstawą do księgowania rat "
                            "amortyzacyjnych spowoduje usunięcie tych zapisów z księgi oraz cofnięcie amortyzacji w "
                            "odpowiednich miesiącach.");
    return t;
}

// The constructor fills the query parts of BrowseDataSet, adds its own controls to the inherited
// toolbar and replaces the inherited click handlers. Rows then reach the grid through the base
// class, and the grid's signals drive the sum label and the properties frame. The click handlers
// all pass through WykonajZKomunikatem, so new ones should be wired the same way.
TFDowodWewnetrznyB::TFDowodWewnetrznyB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FDowodWewnetrznyB"));
    setWindowTitle(QStringLiteral("Dowody wewnętrzne"));
    LBig->setText(QStringLiteral("Dowody wewnętrzne"));
    // The same type number 23 is repeated in BHistoriaClick, DBGridChangeSelection and
    // registerInternalDocumentTypes. The four places must agree, or history and properties would
    // be looked up for another kind of object.
    UstawTypObiektu(23);
    TrybUproszczony = true;
    KolumnaRoku = QStringLiteral("data");
    BrowseDataSet.SqlSource = ZrodloListyDowodow();
    BrowseDataSet.SqlMainJoin = ZlaczenieListyDowodow();
    BrowseDataSet.SqlMainID = QStringLiteral("rv_dowod_wewnetrzny.id");
    BrowseDataSet.SqlOrder = QStringLiteral("rv_dowod_wewnetrzny.data");
    auto* m = DBGrid->Model();
    const struct {
        const char* kolumna;
        const char* podpis;
    } kolumny[] = {{"data", "Data"},          {"NazwaDowodu", "Nazwa"}, {"numer", "Numer"},
                   {"kontrahent_nazwa", "Kontrahent"}, {"kwota", "Kwota"}, {"zaksiegowany", "K"},
                   {"ZrDW", "Źródło"},        {"OPIS1", "Opis 1"},      {"OPIS2", "Opis 2"}};
    // Column names are plain ASCII, so QLatin1String is enough for them. Captions hold Polish
    // letters and must go through fromUtf8; read as Latin-1, the first letter of "Źródło" would
    // turn into two wrong characters.
    for (const auto& k : kolumny)
        m->SetCaption(QLatin1String(k.kolumna), QString::fromUtf8(k.podpis));
    m->SetKind(QStringLiteral("kwota"), BrowseModel::Kind::Money);
    m->SetKind(QStringLiteral("data"), BrowseModel::Kind::Date);
    m->SetHint(QStringLiteral("zaksiegowany"), QStringLiteral("Zaksięgowano"));
    // Rewrites the text just before a cell is painted and leaves the stored value alone. A value
    // of 1 shows as a tick, while 0, an empty value or text that is no number converts to 0 and
    // shows as blank. The column is looked up by name on each call, so its position may change
    // freely.
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (DBGrid->Model() && i.column() == DBGrid->Model()->ColumnIndex(QStringLiteral("zaksiegowany")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };

    LSuma = new QLabel(this);
    LSuma->setObjectName(QStringLiteral("LSuma"));
    LSuma->hide();
    // Index count - 1 puts the label just before the last item of the window's layout. With an
    // empty layout the index is -1, which QBoxLayout takes as "append".
    if (auto* uklad = qobject_cast<QBoxLayout*>(layout()))
        uklad->insertWidget(uklad->count() - 1, LSuma);
    auto* pasek = BInsert->parentWidget();
    BShowSum = Przelacznik(pasek, QStringLiteral("BShowSum"), QStringLiteral("Σ"),
                           QStringLiteral("Sumowanie w bieżącym filtrze"));
    if (auto* przyciski = qobject_cast<QBoxLayout*>(pasek->layout()))
        przyciski->insertWidget(0, BShowSum);
    // Every reload of the grid brings the sum of what it shows.
    for (auto sygnal : {&TQXDBGrid::HaveRows, &TQXDBGrid::DontHaveRows})
        connect(DBGrid, sygnal, this, [this] {
            // Both signals are connected, so a filter that finds nothing also refreshes the label
            // instead of leaving the previous total. With the toggle off the sum query is skipped.
            if (BShowSum->isChecked())
                PokazSume();
        });
    // Reloads made while the toggle was off did not update the label, so switching it on has to
    // compute the sum at once.
    connect(BShowSum, &QToolButton::toggled, this, [this](bool on) {
        LSuma->setVisible(on);
        if (on)
            PokazSume();
    });
    mDokumentyKsiegujace = BrowserMenu->addAction(QStringLiteral("Dokumenty księgujące"));
    connect(mDokumentyKsiegujace, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mPokazClick(); }); });
    // The inherited connection has to go before the new one is made; otherwise one click would run
    // both. The same pairing is repeated for BDel.
    disconnect(BUpdate, &QAbstractButton::clicked, this, &TFBrowser::BUpdateClick);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    disconnect(BDel, &QAbstractButton::clicked, this, &TFBrowser::BDelClick);
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelClick(); }); });
    // With null for the signal and the slot, this drops every connection from the print button to
    // this window, so it must stay above the connect that follows.
    disconnect(BDrukuj, nullptr, this, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    BHistoria = new TQXButton(QStringLiteral("&Historia"), this);
    BHistoria->setObjectName(QStringLiteral("BHistoria"));
    BHistoria->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    // Places the button right after the print button. Should BDrukuj not be in that layout,
    // indexOf gives -1 and the new button lands at position 0. Without a box layout it is not
    // inserted anywhere and just stays a child of the window.
    if (auto* przyciski = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr))
        przyciski->insertWidget(przyciski->indexOf(BDrukuj) + 1, BHistoria);
    connect(BHistoria, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BHistoriaClick(); }); });

    Filtry.DodajKomponent<TFCZapisKontrahent>();
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("data"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCData>(QStringLiteral("data"), QStringLiteral("Data"), 108);
    Filtry.DodajKomponent<TFCZdrdloDW>();

    // The frame has to exist before the two connections below, because their handlers use it
    // without a null test.
    FrWlasciwosciObiektu = search_ui::UtworzRamkeWlasciwosci(*this);
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    // A view that has no model yet returns a null selection model, hence the test. The connection
    // belongs to the selection model present at this moment.
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

void TFDowodWewnetrznyB::UstawFiltrSQL(bool reset)
{
    // Filter and parameter are set before the base class builds on them. PokazSume later reads the
    // same two members, which keeps the sum in step with the list. The firm id is read anew on
    // each call, so a change of AktualnaFirma takes effect the next time the filter is set.
    BrowseDataSet.SqlMainFilter = FiltrListyDowodow();
    BrowseDataSet.Parameters.insert(QStringLiteral("firmaDowodow"), AktualnaFirma.Id);
    TFBrowserTree::UstawFiltrSQL(reset);
}

// Marked rows take precedence, and the current row counts only when nothing is marked. With rows 9
// and 4 marked and the cursor on 7 the result is 4, 9; with no marks it is 7; with no current row
// either, the list is empty and callers must stop. Sorting makes the result independent of the
// order in which MarkedIds yields the rows.
QList<qint64> TFDowodWewnetrznyB::zaznaczone() const
{
    QList<qint64> ids;
    for (qint64 i : DBGrid->MarkedIds())
        ids << i;
    if (ids.isEmpty())
        if (const auto id = DBGrid->CurrentId())
            ids << *id;
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The total comes from a query under the list's own conditions, not from adding up grid rows. It
// therefore depends on UstawFiltrSQL having filled SqlMainFilter and Parameters.
void TFDowodWewnetrznyB::PokazSume()
{
    QString warunek = BrowseDataSet.SqlMainFilter;
    const QString drzewo = BrowseDataSet.SqlFilter;
    // The blank test avoids a dangling "and". Filters "A" and "B" give "A and B", a blank second
    // one leaves "A", and an empty first one gives just "B".
    if (!drzewo.trimmed().isEmpty())
        warunek = warunek.isEmpty() ? drzewo : warunek + QStringLiteral(" and ") + drzewo;
    // SqlJoin is passed along because the filter text may refer to tables that only the join
    // brings in.
    LSuma->setText(QStringLiteral("SUMA KWOT: ")
                   + FormatujKwote(SumaDowodow(polaczenie(), warunek, BrowseDataSet.Parameters, BrowseDataSet.SqlJoin)));
}

void TFDowodWewnetrznyB::BUpdateClick()
{
    const auto id = DBGrid->CurrentId();
    if (!BUpdate->isEnabled() || !id || !DataM)
        return;
    const QString numer = NumerZapisuDowodu(polaczenie(), int(*id));
    // Only the existence of a row matters, so the query selects a constant and tests for the end
    // of data. The warning depends on this link through IDDWROZLICZAJACEGO alone; the number read
    // above only goes into the texts.
    const bool powiazany = !polaczenie()
                                .exec(QStringLiteral("SELECT 1 FROM RV_ZAPIS WHERE IDDWROZLICZAJACEGO = ?"),
                                      qx::db::Params(QVariantList{*id}))
                                .eof();
    if (powiazany) {
        const QString wiecej = UtworzMarkupKomunikatu(
            QStringLiteral("Dlaczego nie powinno się zmieniać danych tego dokumentu|Ten dowód wewnętrzny jest "
                           "powiązany z zapisem księgowym o numerze ")
                + numer
                + QStringLiteral(".Konieczność wprowadzenia tego zapisu wynika z art. 24d ustawy PDOF, który nakazuje "
                                 "usuwać z kosztów uzyskania przychodów kwot nieuregulowanych należności za dokumenty "
                                 "zakupu. Poszczególne kwoty nieuregulowanych należności zostały umieszczone w "
                                 "pozycjach tego dowodu wewnętrznego a odpowiednie kwoty zostały wyliczone na "
                                 "podstawie rozrachunków poszczególnych dokumentów. |Kwota dowodu wewnętrznego "
                                 "została przeniesiona do zapisu księgowego. Zmiany w kwotach pozycji dowodów "
                                 "wewnętrznych mogą więc skutkować pojawieniem się nieprawidłowości w księdze a co za "
                                 "tym idzie - niewłaściwym naliczeniem zaliczek na podatek dochodowy udziałowców tej "
                                 "firmy.|Edycja pozycji dowodu wewnętrznego <Run FontWeight=\"Bold\">jest możliwa</Run>, "
                                 "użytkownik jednak musi być pewien, że dobrze rozumie mechanizm powiązań między "
                                 "wartością dowodu wewnętrznego a stanem księgi podatkowej, a zmiany przez niego "
                                 "wprowadzane powinny wynikać wyłącznie z nietypowych sytuacji, których działanie "
                                 "programu nie obejmuje|Jeśli zmiany w dokumencie są konieczne a dowód wewnętrzny ma "
                                 "być po zmianach zaksięgowany, pamiętaj o zaznaczeniu pola \"Zaksięguj\" przed "
                                 "zapisaniem"),
            4);
        // Any answer other than Yes ends here, before the base class opens anything for editing.
        if (PokazTaskDialogGlowny(MB_ICONWARNING, TD_TAK | TD_NIE, TrescOstrzezeniaEdycjiDW(numer),
                                  QStringLiteral("Uwaga !"),
                                  QStringLiteral("Nie powinno się zmieniać danych w tym dowodzie wewnętrznym, jeśli "
                                                 "nie jest to absolutnie konieczne.<LineBreak/>Czy kontynuować?"),
                                  QStringLiteral("Powiedz mi więcej"), wiecej)
            != IDYES)
            return;
    }
    // The reminder is checked after the base handler, so it looks at the entries as they stand
    // once that handler has returned.
    TFBrowserTree::BUpdateClick();
    przypomnienie24d();
}

void TFDowodWewnetrznyB::BDelClick()
{
    if (!BDel->isEnabled() || !DataM)
        return;
    const QList<qint64> ids = zaznaczone();
    if (ids.isEmpty())
        return;
    // The check runs before the user is asked anything. No result of it is tested here, so it can
    // halt this method only by throwing, and the exception then passes to WykonajZKomunikatem
    // around the click.
    ZaznaczoneWiersze wiersze(DBGrid);
    SprawdzBlokadeZaznaczonych(wiersze, QStringLiteral("DATA"), QStringLiteral("RV_DOWOD_WEWNETRZNY"), AktualnaFirma.Id);
    QStringList numery = NumeryZapisowDowodow(polaczenie(), ids);
    // Emptiness has to be tested before the heading is prepended below, since the list is never
    // empty afterwards. Entries without a number get a placeholder so that they still show as a
    // line: "12" and "" become the heading, "12" and "[brak numeru]".
    if (!numery.isEmpty()) {
        for (QString& n : numery)
            if (n.isEmpty())
                n = QStringLiteral("[brak numeru]");
        numery.prepend(QStringLiteral("Lista zapisów w księdze"));
        if (PokazTaskDialogGlowny(MB_ICONWARNING, TD_OK | TD_ANULUJ,
                                  TrescOstrzezeniaUsunieciaDW(JestDowodAmortyzacji(polaczenie(), ids)),
                                  QStringLiteral("Ostrzeżenie"),
                                  QStringLiteral("Ta operacja spowoduje usunięcie niektórych zapisów w księdze.\r\n"
                                                 "Czy kontynuować?"),
                                  QStringLiteral("Pokaż korygowane dokumenty"), UtworzMarkupZListy(numery, 7))
            != IDOK)
            return;
    }
    // The steps below run whatever the base handler did, as it reports nothing back. Type 8 is the
    // one mPokazClick opens over RV_ZAPIS, and ledger entries may vanish along with the documents,
    // so open lists of that type are refreshed too.
    TFBrowserTree::BDelClick();
    przypomnienie24d();
    TZbiorTypow typy;
    typy.Dodaj(31);
    typy.Dodaj(8);
    RefreshBrowsers(typy, true);
}

void TFDowodWewnetrznyB::BDrukujClick()
{
    const auto id = DBGrid->CurrentId();
    if (!id || !SprawdzUprawnienie(QStringLiteral("RV.Rap.DowWewn")))
        return;
    auto r = polaczenie().exec(
        QStringLiteral("select nazwa, numer, kontrahent_nazwa, kontrahent_adres, opis1, opis2, kwota_slownie, kwota, "
                       "rodzaj, data from RV_dowod_wewnetrzny where ID = ?"),
        qx::db::Params(QVariantList{*id}));
    if (r.eof())
        return;
    // The report reads its data by position, so the slots form a contract with the report layout.
    // Slots 0 to 14 are filled here and the remaining ones, up to 36, stay invalid QVariants.
    QVariantList p(37);
    p[0] = *id;
    // Shifts by one because slot 0 holds the id: column 0, nazwa, goes to slot 1 and column 5,
    // opis2, to slot 6. Reordering the select list would silently move values to other slots.
    for (int i = 0; i < 6; ++i)
        p[i + 1] = r.value(i).toString();
    p[7] = r.value(6).toInt();
    p[8] = Currency::fromStored(r.value(7)).toDouble();
    p[9] = AktualnaFirma.Miejscowosc;
    p[10] = r.value(9).toDate();
    p[11] = AktualnaFirma.NazwaPelna;
    // replace() edits a string in place, so it works on a temporary copy and the shared
    // AktualnaFirma keeps its line breaks. "A\nB" prints as "A, B".
    p[12] = QString(AktualnaFirma.AdresPelny).replace(QLatin1Char(u'\n'), QStringLiteral(", "));
    p[13] = AktualnaFirma.NIP;
    // Only rodzaj 1 selects DowodWewnIC. Any other value, including null, which converts to 0,
    // prints DowodWewnO.
    PrintReport(r.value(8).toInt() == 1 ? QStringLiteral("DowodWewnIC") : QStringLiteral("DowodWewnO"), 1, p, true);
}

void TFDowodWewnetrznyB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, 23, AktualnaFirma.Id);
}

void TFDowodWewnetrznyB::mPokazClick()
{
    const QList<qint64> ids = zaznaczone();
    if (ids.isEmpty())
        return;
    const QList<qint64> zapisy = ZapisyKsiegujaceDowodow(polaczenie(), ids);
    auto& c = polaczenie();
    // The SQL fragment and the bound value are two halves of one set notation that depends on the
    // engine, so both must be built for the same connection. The ids travel as a single parameter
    // however many there are. An empty set is not treated apart: the window is still asked to
    // open.
    OtworzBrowserWgZapytania(8, 0, QStringLiteral("select ID from RV_ZAPIS where ID in ") + qx::db::ZbiorIdentyfikatorow(c.engine()),
                             qx::db::Params(QVariantList{qx::db::WartoscZbioru(c.engine(), zapisy)}));
}

// Entries due for the art. 24d write-off by the end of the working month
// bring the main window's reminder.
void TFDowodWewnetrznyB::przypomnienie24d()
{
    if (CzySaZapisyDoWyksiegowania(AktualnaFirma.Id, AktualnyKoniecMiesiaca))
        PokazPrzypomnienie24dPDOF();
}

void TFDowodWewnetrznyB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    // While the button is off, selection changes are ignored, so the frame may hold an older
    // document. Refreshing here brings it to the current row as soon as it is shown.
    DBGridChangeSelection();
}

void TFDowodWewnetrznyB::DBGridChangeSelection()
{
    // Id 0 stands for "no current row", for example after a filter that finds nothing.
    if (BWlasciwosciObiektu->isChecked())
        FrWlasciwosciObiektu->PokazObiekt(23, DBGrid->CurrentId().value_or(0), false);
}

void TFDowodWewnetrznyB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    // Reads back what closeEvent stored; both calls must use the same section name to find the
    // same state.
    search_ui::WczytajStanRamki(SekcjaPozycjiOkna(), FrWlasciwosciObiektu, BWlasciwosciObiektu);
}

void TFDowodWewnetrznyB::closeEvent(QCloseEvent* e)
{
    // The state is saved before the base class handles the close, while the frame and the button
    // still are as the user left them.
    search_ui::ZapiszStanRamki(SekcjaPozycjiOkna(), FrWlasciwosciObiektu, BWlasciwosciObiektu);
    TFBrowserTree::closeEvent(e);
}

void registerInternalDocumentTypes(ObjectTypeRegistry& registry)
{
    // An owner that is not a widget turns into null through qobject_cast, and the window is then
    // created without a parent.
    registry.registerListWindow(23, [](QObject* owner) { return new TFDowodWewnetrznyB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vehicles_ui
