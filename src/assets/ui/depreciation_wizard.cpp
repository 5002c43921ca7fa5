// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/depreciation_wizard.h"
#include "assets_ui/purchase_steps.h"
#include "assets/depreciation_run.h"
#include "assets/records.h"
#include "book/services/asset_services.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/dispatch/special_forms.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"
#include "reports/results/wyniki.h"
#include "platform/db/connection.h"
#include "shell/menu/menu_commands.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::assets_ui {

using qx::db::Params;

namespace {

// A mask value, not a bit position: 4 is binary 100, so setting it in a Status of 3 gives 7 and
// clearing it gives 3 again, with the lower bits untouched.
constexpr int kBitFormyAmortyzacji = 4;

// Serves the checks before the wizard opens and the two operations that run without it; the wizard
// itself works over the connection of its own command.
qx::db::Connection& polaczenieEdycji()
{
    return DataM->EditConnection.Physical();
}

// The preset status bit while the document's form is open.
struct MaskaFormy {
    // Set on construction and cleared on destruction, so the bit is also dropped when the form
    // ends with an exception. The destructor clears it without remembering its earlier state, so
    // two masks must not be nested.
    MaskaFormy() { KontekstNowegoDW.Status |= kBitFormyAmortyzacji; }
    ~MaskaFormy() { KontekstNowegoDW.Status &= ~kBitFormyAmortyzacji; }
};

// Returns true when the run must be refused, after showing the user the assets concerned; an empty
// list returns false and shows nothing.
bool odmowaBezPlanu()
{
    const QStringList nazwy = assets::SrodkiBezPlanu(polaczenieEdycji(), AktualnaFirma.Id, AktualnyMiesiac);
    if (nazwy.isEmpty())
        return false;
    // A table with a single text column, so each record below holds exactly one value, the asset's
    // name.
    TDaneMarkup d;
    d.Pola << TPoleMarkup{QStringLiteral("Nazwa"), TypPolaMarkup::Tekst};
    for (const QString& n : nazwy)
        d.Rekordy << QVariantList{n};
    PokazKomunikatTaskDialog(16,
                             QStringLiteral("Niektóre środki trwałe wymagają edycji i ponownego utworzenia planu"
                                            " amortyzacji. Może być to konsekwencją zmian w kwotach dokumentów"
                                            " powiązanych ze środkiem trwałym"),
                             QStringLiteral("Nie można uruchomić operacji amortyzacji w tym miesiącu"),
                             QStringLiteral("Pokaż środki trwałe wymagające edycji"),
                             UtworzTabeleMarkupZTytulem(d, QStringLiteral("Lista środków trwałych wymagających"
                                                                          " ponownego utworzenia planu amortyzacji")));
    return true;
}

// Returns true when the month must not be depreciated because earlier instalments are outstanding.
// The report then goes to the shared results window, whose previous text is cleared first.
bool odmowaZaleglosci(QWidget* owner)
{
    QList<assets::LiniaZaleglosci> linie;
    {
        // The inner block ends the wait cursor's life before a message or the results window can
        // appear.
        TWaitCursor k;
        linie = assets::RaportZaleglychRat(polaczenieEdycji(), AktualnaFirma.Id, AktualnaFirma.NazwaPelna, AktualnyMiesiac);
    }
    if (linie.isEmpty())
        return false;
    TFWyniki& w = Wyniki();
    w.setWindowTitle(QStringLiteral("Niezamortyzowane środki trwałe"));
    w.Memo->clear();
    // The text follows the owner's palette, so it stays readable in a dark theme; black is used
    // when there is no owner.
    const QColor kolor = owner ? owner->palette().color(QPalette::WindowText) : QColor(Qt::black);
    const auto dodaj = [&](const assets::LiniaZaleglosci& l) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        DodajLinieRichEdit(w.Memo, l.Tekst, kolor, styl, 0, TNumeracja::Brak, Qt::AlignLeft);
    };
    // Stops one line short, because the last line is added only after the warning is closed. With
    // 5 lines, indexes 0 to 3 are written here and index 4 below. The list is known not to be
    // empty at this point, so last() is valid.
    for (qsizetype i = 0; i + 1 < linie.size(); ++i)
        dodaj(linie[i]);
    PokazKomunikat(QStringLiteral("Niektóre środki trwałe posiadają niezaksięgowane zaległe raty amortyzacyjne"),
                   QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
    dodaj(linie.last());
    w.Panel1->show();
    w.Pokaz();
    return true;
}

// Only an explicit Yes gives true; every other way of closing the question counts as a refusal.
bool pytanieCofniecia()
{
    return PokazKomunikat(QStringLiteral("Ta operacja spowoduje cofnięcie amortyzacji wszystkich środków zamortyzowanych"
                                         " w aktualnym miesiącu.\r\n\r\n\r\nUsunięte zostaną też pozycje dowodów"
                                         " wewnętrznych z ratami amortyzacyjnymi, oraz same dowody wewnętrzne i"
                                         " odpowiadające im zapisy w księdze o ile ich kwoty będą równe zero.\r\n\r\n"
                                         "Czy na pewno chcesz przeprowadzić cofnięcie amortyzacji ?"),
                          QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
           == IDYES;
}

void raportCofniecia(const QDate& miesiac)
{
    PokazKomunikat(QStringLiteral("Amortyzacja za ") + MiesiacRok(miesiac) + QStringLiteral(" została pomyślnie cofnięta."),
                   QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
}

} // namespace

// Builds both pages, fixes the month, settles the booking event if the firm has none, and then
// locks the firm's depreciation. The database work at the end needs the command and its connection
// to have been set up by the base class already.
TFWizSTAmortyzacja::TFWizSTAmortyzacja(QWidget* owner) : TFWizard(owner)
{
    setObjectName(QStringLiteral("FWizSTAmortyzacja"));
    setWindowTitle(QStringLiteral("Asystent amortyzacji środków trwałych"));
    LName->setText(QStringLiteral("Amortyzacja środków trwałych"));
    DodajKrok(0, QStringLiteral("Wstęp"));
    DodajKrok(1, QStringLiteral("Utworzenie i księgowanie dowodu wewnętrznego"));
    // The numbers repeat those given to DodajKrok, so that page and step stay paired when
    // PokazanoStrone highlights a step by the page's tag.
    TSTStart = DodajStroneKreatora(WizPageControl, 0);
    TSTDowodW = DodajStroneKreatora(WizPageControl, 1);
    TSTStart->setObjectName(QStringLiteral("TSTStart"));
    TSTDowodW->setObjectName(QStringLiteral("TSTDowodW"));
    auto* wstep = new QLabel(QStringLiteral("<b>Asystent przeprowadzi cię przez wszystkie czynności związane z"
                                            " zaksięgowaniem bieżących rat amortyzacyjnych</b>"),
                             TSTStart);
    wstep->setWordWrap(true);
    // The cast is unchecked: the page must come from DodajStroneKreatora with a QVBoxLayout
    // already in place. The same holds for the second page.
    auto* u0 = static_cast<QVBoxLayout*>(TSTStart->layout());
    u0->addWidget(wstep);
    u0->addStretch();

    auto* u1 = static_cast<QVBoxLayout*>(TSTDowodW->layout());
    u1->addWidget(new QLabel(QStringLiteral("Księgowanie dowodu wewnętrznego amortyzacji środka trwałego"), TSTDowodW));
    auto* g = new QGridLayout;
    EWartosc = new TQXNumEdit(TSTDowodW);
    EWartosc->setObjectName(QStringLiteral("EWartosc"));
    EWartosc->Decimals = 2;
    EWartosc->setReadOnly(true);
    ENrDokumentu = new QLineEdit(TSTDowodW);
    ENrDokumentu->setObjectName(QStringLiteral("ENrDokumentu"));
    ENrDokumentu->setReadOnly(true);
    EData = new TQXDateEdit(TSTDowodW);
    EData->setObjectName(QStringLiteral("EData"));
    EData->setReadOnly(true);
    BRejVATAgain = new QPushButton(QStringLiteral("&Powtórz"), TSTDowodW);
    BRejVATAgain->setObjectName(QStringLiteral("BRejVATAgain"));
    BRejVATAgain->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    g->addWidget(new QLabel(QStringLiteral("Wartość"), TSTDowodW), 0, 0);
    g->addWidget(EWartosc, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Nr dokumentu"), TSTDowodW), 1, 0);
    g->addWidget(ENrDokumentu, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Data wprowadzenia"), TSTDowodW), 2, 0);
    g->addWidget(EData, 2, 1);
    g->addWidget(BRejVATAgain, 2, 2);
    u1->addLayout(g);
    u1->addStretch();
    connect(BRejVATAgain, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BAgainClick(); }); });

    // The month is copied once. The document and the final run both use this copy, so a change of
    // the current month while the wizard is open does not move the posting to another month.
    Miesiac = AktualnyMiesiac;
    EData->UstawDate(assets::KoniecMiesiaca(Miesiac));
    // The document's event is the firm's own: its booking parameters open
    // for it before the run holds the firm's row, which they write.
    if (AktualnaFirma.IdRodzaju != 3 && assets::ZdarzenieAmortyzacjiFirmy(polaczenie(), AktualnaFirma.Id) == 0) {
        // Remembers that the user has been asked already, so utworzDowod does not warn about the
        // same missing event a second time.
        ZdarzenieZapytane = true;
        UstawZdarzenieKsiegowania(KomunikatBrakuZdarzenia, [this] {
            return assets::ZdarzenieAmortyzacjiFirmy(polaczenie(), AktualnaFirma.Id);
        });
    }
    // Taken over the same connection that later reads the instalments and performs the month's
    // run.
    assets::ZablokujAmortyzacjeFirmy(polaczenie(), AktualnaFirma.Id);
}

const QString TFWizSTAmortyzacja::KomunikatBrakuZdarzenia =
    QStringLiteral("Zdefiniuj zdarzenie dla księgowania amortyzacji w konfiguracji !");

// Dereferences the command and its connection without a test, so both must exist for as long as
// the wizard is used.
qx::db::Connection& TFWizSTAmortyzacja::polaczenie() const
{
    return Komenda->Connection->Physical();
}

// Null means there is no further page; the document page is the last one.
QWidget* TFWizSTAmortyzacja::NastepnaStrona(QWidget* biezaca)
{
    return biezaca == TSTStart ? TSTDowodW : nullptr;
}

QWidget* TFWizSTAmortyzacja::PoprzedniaStrona(QWidget* biezaca)
{
    return biezaca == TSTDowodW ? TSTStart : nullptr;
}

// Shows the current page again with the repeat flag set: an existing document opens for editing,
// and a missing one is attempted once more.
void TFWizSTAmortyzacja::BAgainClick()
{
    PokazanoStrone(WizPageControl->currentWidget(), true);
}

// Does its work only on the document page: it creates or reopens the document, then reads the row
// back and fills the read-only fields from it. Step 0 is marked as soon as this page is reached,
// step 1 only once the row has been read.
void TFWizSTAmortyzacja::PokazanoStrone(QWidget* s, bool ponownie)
{
    WyroznijKrok(Tag(s));
    if (s != TSTDowodW)
        return;
    OznaczKrok(0);
    repaint();
    // A negative id means that no document has been made yet. Once there is one, going back and
    // forward again neither creates a second document nor opens the form; only a repeat opens it
    // for editing.
    if (IdDowodu < 0)
        utworzDowod(ponownie);
    else if (ponownie) {
        MaskaFormy maska;
        EditRecordSimple(*DataM, 23, nullptr, Komenda, QString::number(IdDowodu), false);
    }
    // Reached without a document when there was nothing to post or the form gave no id; the fields
    // then keep their contents and step 1 is not marked here.
    if (IdDowodu < 1)
        return;
    TWaitCursor k;
    // Read from the database instead of the creation context, because the user may have changed
    // the amount, date or number in the form.
    auto r = polaczenie().exec(
        QStringLiteral("SELECT d.KWOTA, d.DATA, d.NUMER, COALESCE(d.ID_ZDARZENIA, 0) FROM RV_DOWOD_WEWNETRZNY d WHERE d.ID = ?"),
        Params(QVariantList{IdDowodu}));
    if (r.eof())
        return;
    // Keeps the event of the saved document in the user's settings; a document without an event is
    // stored as 0 because of the COALESCE.
    WriteIni(QStringLiteral("Uzytkownik"), QStringLiteral("IDZdarzeniaAmortyzacji"), r.value(3).toString());
    EWartosc->UstawKwote(Currency::fromStored(r.value(0)));
    EData->UstawDate(r.value(1).toDate());
    ENrDokumentu->setText(r.value(2).toString().trimmed());
    OznaczKrok(1);
}

// Collects the month's instalments, passes them to the document form through the shared
// KontekstNowegoDW, and keeps the new id. IdDowodu changes only on success, so a cancelled form
// leaves the wizard ready for another attempt.
void TFWizSTAmortyzacja::utworzDowod(bool ponownie)
{
    KontekstNowegoDW.Wyczysc();
    const assets::PozycjeAmortyzacji p = assets::PrzygotujPozycjeAmortyzacji(polaczenie(), AktualnaFirma.Id, Miesiac);
    // Once true it stays true across repeats. Zakoncz relies on it to let the user finish without
    // a document.
    SaRaty = SaRaty || p.SaRaty;
    if (!p.DoDowodu) {
        // With nothing to post, the message appears while step 1 is not yet done or when the user
        // asked for a repeat, but not on each later visit to the page.
        if (!KrokiWykonane.Wykonany(1) || ponownie) {
            PokazKomunikat(SaRaty ? QStringLiteral("Nie masz żadnych planowanych do zaksięgowania rat amortyzacyjnych w"
                                                   " tym miesiącu.\nAby uaktualnić plan amortyzacji środków trwałych -"
                                                   " przy zamykaniu asystenta amortyzacji użyj klawisza Zakończ")
                                  : QStringLiteral("Nie masz żadnych planowanych do zaksięgowania rat amortyzacyjnych w"
                                                   " tym miesiącu."),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            OznaczKrok(1);
        }
        return;
    }
    const int zdarzenie = assets::ZdarzenieAmortyzacjiFirmy(polaczenie(), AktualnaFirma.Id);
    // A missing event only warns; the document form still opens, with event 0.
    if (zdarzenie == 0 && !ZdarzenieZapytane)
        PokazKomunikat(KomunikatBrakuZdarzenia, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    // Each instalment becomes one line of the document and carries the ids of its entry and asset
    // along with its name and amount.
    for (const assets::PozycjaAmortyzacji& o : p.Pozycje)
        KontekstNowegoDW.MyCreator.ListaOpisow << TPozycjeOpis{o.Nazwa, o.Kwota, o.IdZapisu, o.IdSrodka};
    KontekstNowegoDW.IdZrodla = IdZrodlaDW(3);
    KontekstNowegoDW.IdZdarzenia = zdarzenie;
    KontekstNowegoDW.Opis1 = assets::OpisDowoduAmortyzacji(Miesiac);
    KontekstNowegoDW.OpisPozycji = true;
    KontekstNowegoDW.Zaksieguj = true;
    TListaParametrow::Dodaj(QStringLiteral("AmortyzacjaST"), 1);
    QString id;
    // The context is shared, so it is cleared on failure as well as on success, or the next new
    // document would start with these lines. In both cases the mask has already gone out of scope,
    // so the status bit is removed before the clearing.
    try {
        MaskaFormy maska;
        id = AddRecordSimple(*DataM, 23, nullptr, Komenda, true, 0, false);
    } catch (...) {
        KontekstNowegoDW.Wyczysc();
        throw;
    }
    KontekstNowegoDW.Wyczysc();
    bool liczba = false;
    // The id comes back as text. An empty or non-numeric string makes liczba false, and zero or
    // less is also rejected, so IdDowodu keeps its old value.
    const int nowy = id.toInt(&liczba);
    if (liczba && nowy > 0)
        IdDowodu = nowy;
}

// Finishing needs either a document or instalments reported by utworzDowod. The run comes before
// done(), so an exception from it leaves the wizard open instead of closing it with mrOk.
void TFWizSTAmortyzacja::Zakoncz()
{
    if (IdDowodu <= 0 && !SaRaty) {
        PokazKomunikat(QStringLiteral("Musisz utworzyć dowód wewnętrzny !"), QStringLiteral("Uwaga !"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    {
        TWaitCursor k;
        assets::AmortyzacjaMiesiacaST(polaczenie(), AktualnaFirma.Id, assets::KoniecMiesiaca(Miesiac));
    }
    done(mrOk);
}

// The entry point of the month's run. Both refusals come first, so a refused run does not touch
// the firm's data; after that, the firm's kind decides between a direct run and the wizard.
void WykonajAmortyzacje(QWidget* owner)
{
    if (odmowaBezPlanu() || odmowaZaleglosci(owner))
        return;
    assets::ZapewnijDaneFirmy(polaczenieEdycji(), AktualnaFirma.Id);
    // Kind 3 gets no internal document and no wizard, which is why the wizard's constructor does
    // not look for a booking event for this kind either.
    if (AktualnaFirma.IdRodzaju == 3) {
        auto& c = polaczenieEdycji();
        {
            // The lock and the run share one transaction, with the commit as the last step, so an
            // exception from either skips it. The block closes before the message, and the
            // transaction is not held while the user reads.
            qx::db::Transaction t(c);
            assets::ZablokujAmortyzacjeFirmy(c, AktualnaFirma.Id);
            assets::AmortyzacjaMiesiacaST(c, AktualnaFirma.Id, assets::KoniecMiesiaca(AktualnyMiesiac));
            t.commit();
        }
        PokazKomunikat(QStringLiteral("Wykonano amortyzację środków trwałych"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    auto* kreator = new TFWizSTAmortyzacja(owner);
    kreator->Uruchom();
}

// Undoes the current month after a confirmation. The report follows the commit, so success is
// announced only for work that has been stored.
void CofnijAmortyzacjeZRejestru()
{
    if (!pytanieCofniecia())
        return;
    const QDate miesiac = assets::PoczatekMiesiaca(AktualnyMiesiac);
    auto& c = polaczenieEdycji();
    {
        qx::db::Transaction t(c);
        // The question has been asked above and the report comes below, so true is passed for
        // silence; the handler registered in this file shows neither when its cicho argument is
        // true.
        book::CofnijAmortyzacjeMiesiaca(c, AktualnaFirma.Id, true, miesiac);
        t.commit();
    }
    raportCofniecia(miesiac);
}

// Installs the handler through which the book module undoes a month. Unless told to be silent, it
// asks first and reports afterwards; a refusal simply returns, with no sign to the caller. It
// opens no transaction of its own and works on the connection it is given.
void registerDepreciationQuestions()
{
    book::UslugiSrodkowTrwalych.CofnijAmortyzacjeMiesiaca.wypelnij(
        QStringLiteral("assets"), [](qx::db::Connection& c, int idFirmy, bool cicho, const QDate& d) {
            if (!cicho && !pytanieCofniecia())
                return;
            assets::CofnijAmortyzacjeST(c, idFirmy, d);
            if (!cicho)
                raportCofniecia(d);
        });
}

} // namespace qx::assets_ui
