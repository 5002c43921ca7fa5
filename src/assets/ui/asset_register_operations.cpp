// SPDX-License-Identifier: GPL-3.0-or-later
// The register's delete, settlement, prints and chart.
#include "assets/asset_register.h"
#include "assets_ui/asset_register_window.h"
#include "assets_ui/depreciation_totals_window.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/lookups/addresses.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "book/services/dependencies.h"
#include "book/settlement/settlement.h"
#include "book_ui/settlement/settlement_windows.h"
#include "framework/browser/query_browser.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "shell/month_question/month_question.h"

#include <QTreeWidget>

namespace qx::assets_ui {

namespace {

// Carries out the asset register's commands on the marked assets: delete, settlement, viewing
// linked documents, prints and the depreciation chart. Most handlers collect ids with
// WybraneSrodki, ask the assets or book functions about the linked entries, and then stop with a
// message or hand over to a browser, report or settlement window. Where a handler synchronises the
// grid, it does so before reading ids or the current row. Queries go through the physical
// connection behind DataM, so DataM must exist before any of these commands runs.
qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

// Lets SprawdzBlokadeZaznaczonych read the grid through the ISiatkaZaznaczonych interface. It only
// borrows the grid pointer, so an instance must not outlive the grid; BDelClick keeps it as a
// local.
class ZaznaczoneSrodki final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneSrodki(TQXDBGrid* siatka) : siatka_(siatka) {}
    // With nothing marked the answer is an empty string, without asking the grid for its own list.
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    TQXDBGrid* siatka_;
};

// Builds the table shown in the delete notice. Every column starts as text, and a row is copied
// with as many values as there are columns. An empty result gives headings without rows.
TDaneMarkup daneMarkup(qx::db::Result wynik)
{
    TDaneMarkup d;
    qx::db::Result& r = wynik;
    for (int i = 0; i < r.columnCount(); ++i)
        d.Pola << TPoleMarkup{r.columnName(i), TypPolaMarkup::Tekst};
    // Four columns are taken to be the linked documents' layout, with date and time second and the
    // amount third. Changing the column order in that query means changing these indexes.
    if (d.Pola.size() == 4) {
        d.Pola[1].Typ = TypPolaMarkup::DataICzas;
        d.Pola[2].Typ = TypPolaMarkup::Kwota;
    }
    for (; !r.eof(); r.next()) {
        QVariantList w;
        for (int i = 0; i < d.Pola.size(); ++i)
            w << r.value(i);
        d.Rekordy << w;
    }
    return d;
}

} // namespace

// Works in three stages: settled documents block the delete, the period lock is checked next, and
// linked VAT documents merely bring up a notice. The base class then does the deleting, so a check
// added here must come before that call.
void TFSrodekTrwalyB::BDelClick()
{
    // The handler can be called without a click on the button, so the disabled state is tested
    // here too.
    if (!BDel->isEnabled())
        return;
    DBGrid->SynchronizeDataSet();
    const QList<int> ids = WybraneSrodki();
    // Any result other than 0 means that a linked operation or expense is settled or being
    // settled, and nothing is deleted.
    if (book::SprawdzZaleznosciZapisow(polaczenie(), 8, ids) != 0) {
        PokazTaskDialogGlowny(
            48, TD_OK,
            QStringLiteral("Co najmniej jedna operacja spośród operacji przyjęcia lub modernizacji zaznaczonych środków"
                           " trwałych bądź też wydatku powiązanego ze środkiem trwałym jest rozliczona bądź w trakcie"
                           " rozliczania. Z tego powodu nie można usunąć tego środka trwałego, zanim nie usunie się"
                           " rozliczeń związanych z tymi dokumentami."),
            QStringLiteral("Uwaga !"),
            QStringLiteral("Nie można wykonać operacji usuwania, gdyż powiązane dokumenty są rozliczone bądź w trakcie"
                           " rozliczania."),
            {}, {});
        return;
    }
    ZaznaczoneSrodki siatka(DBGrid);
    SprawdzBlokadeZaznaczonych(siatka, QStringLiteral("DATA_WPROWADZENIA"), QStringLiteral("RV_SRODEK_TRWALY"),
                               AktualnaFirma.Id, QStringLiteral("ID"), QStringLiteral("ID_FIRMY"));
    // Informs without refusing: after the dialog closes, the delete goes on. The table lists the
    // linked documents that will remain.
    if (book::SprawdzZaleznosciZapisow(polaczenie(), 12, ids) != 0) {
        const QString tabela = UtworzTabeleMarkupZDanych(daneMarkup(assets::DokumentyPowiazaneZeSrodkami(polaczenie(), ids)));
        PokazTaskDialogGlowny(
            64, TD_OK,
            QStringLiteral("Z tym środkiem trwałym powiązany jest - przez operację przyjęcia, modernizację, bądź wydatek -"
                           " co najmniej jeden dokument z rejestru VAT. Usunięcie tego środka trwałego nie spowoduje"
                           " automatycznego usunięcia powiązanego z nim w ten sposób dokumentu, ani nie usunie powiązanych"
                           " z tym dokumentem rozrachunków."),
            QStringLiteral("Informacja"),
            QStringLiteral("Usunięcie środka trwałego nie spowoduje usunięcia powiązanych z nim dokumentów z rejestru VAT."),
            QStringLiteral("Pokaż dokumenty powiązane ze środkiem trwałym i ich stan po usunięciu środka trwałego"),
            tabela);
    }
    TFBrowser::BDelClick();
}

// Settles the documents linked to the marked assets, for one contractor at a time. The contractor
// count decides the path: negative when some documents lack a contractor, 0 when none has one, 1
// to check each asset, more to let the user choose.
void TFSrodekTrwalyB::BRozliczClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.Rozlicz")))
        return;
    DBGrid->SynchronizeDataSet();
    const QList<int> ids = WybraneSrodki();
    const int n = assets::LiczbaKontrahentowDokumentow(polaczenie(), ids);
    // Stays 0 when all documents share one contractor; a real id is passed on only after a choice
    // from the browser.
    int kontrahent = 0;
    QString problem;
    if (n < 0)
        problem = QStringLiteral(" Nie wszystkie dokumenty przypisane do operacji przyjęcia, modernizacji lub wydatku"
                                 " zaznaczonych środków trwałych posiadają wskazanych kontrahentów, wobec czego"
                                 " rozliczanie środków trwałych nie jest możliwe\r\n");
    else if (n == 0)
        problem = QStringLiteral(" Dokumenty (lub dokument) przypisane do operacji przyjęcia, modernizacji lub wydatku na"
                                 " środek trwały zaznaczonych środków trwałych nie posiadają wskazanych kontrahentów,"
                                 " wobec czego ich rozliczanie w przeglądarce środków trwałych nie jest możliwe\r\n");
    else if (n == 1)
        for (int id : ids)
            problem += assets::SprawdzRozliczenieSrodka(polaczenie(), id);
    else {
        // The contractors are placed in the parameter list before the browser opens, so that they
        // are there when it builds its choice.
        TListaParametrow::Dodaj(QStringLiteral("InClauseKontrahentowDoRozliczeniaST"),
                                assets::KontrahenciDokumentowST(polaczenie(), ids));
        const QString wybrany = SelectFromBrowser(4, QStringLiteral("0"), &DataM->EditCommand, true, 0, nullptr);
        // An empty answer or "0" means that nothing was chosen, and the command ends without a
        // message.
        if (wybrany.isEmpty() || wybrany == QLatin1String("0"))
            return;
        kontrahent = wybrany.toInt();
    }
    if (!problem.isEmpty()) {
        PokazKomunikat(problem + QStringLiteral("Operacja została przerwana"), QStringLiteral("Uwaga"),
                       MB_ICONWARNING | MB_OK);
        return;
    }
    // The settlement of marked documents over the assets' documents (of the
    // chosen contractor).
    const QStringList zapisy = assets::ZapisyDoRozliczeniaST(polaczenie(), ids, kontrahent);
    if (zapisy.isEmpty())
        throw EMessOut(QStringLiteral("Wybrane środki trwałe nie podlegają rozliczeniu"));
    // Filled in by RozliczDokumenty. It can ask for a refresh even when the settlement wasn't
    // completed, and the else branch serves that case.
    bool odswiez = false;
    if (book_ui::RozliczDokumenty(&DataM->EditCommand, zapisy, odswiez)) {
        if (DBGrid->MarkedCount() > 0
            && PokazKomunikat(QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"),
                              QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO)
                   == IDYES)
            DBGrid->SetMarkedIds({});
        DBGrid->RefreshIt();
        DBGridChangeSelection();
    } else if (odswiez) {
        DBGrid->RefreshIt();
    }
    // The postings view is loaded again when switched on, as the settlement may have changed what
    // it shows.
    if (BWyksiegowania->isChecked())
        PokazWyksiegowania(true);
    DBGrid->setFocus();
}

// Shows either the settling documents or the linked entries in the VAT register. Both start from
// the same comma-separated entry ids, and the flag picks the route.
void TFSrodekTrwalyB::mPokazDRClick(bool wRejestrzeVAT)
{
    const QList<int> ids = WybraneSrodki();
    if (ids.isEmpty()) {
        PokazKomunikat(QStringLiteral("Nie wybrano środków trwałych"), QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        return;
    }
    if (!SprawdzUprawnienie(QStringLiteral("Rv.Fm.Op.RejVAT.DokRozl")))
        return;
    const QString zapisy = assets::ZapisySrodkow(polaczenie(), ids);
    if (!wRejestrzeVAT) {
        // The ids are wrapped in brackets to form a list for SQL: "5,9" becomes "(5,9)". The
        // callback opens the browser with the documents found and throws if it can't be opened.
        book::PokazDokumentyRozliczajaceListy(polaczenie(), u'(' + zapisy + u')', [](const QStringList& dokumenty) {
            if (!OpenBrowser(36, 0, &dokumenty, 23))
                throw EMessOut(NiedostepnaFunkcja);
        });
        return;
    }
    const QList<int> rejestry = assets::RejestryZapisow(polaczenie(), zapisy);
    // No register at all, or just register 0, means there is no link to VAT documents. A result of
    // 3 alone goes on, while 0 together with 3 is refused below, because the browser opens on a
    // single register.
    if (rejestry.isEmpty() || (rejestry.size() == 1 && rejestry.first() == 0)) {
        PokazKomunikat(QStringLiteral("Brak powiązania z dokumentami w ewidencji VAT !"), QStringLiteral("Informacja"),
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (rejestry.size() > 1) {
        PokazKomunikat(QStringLiteral("Zaznaczone środki trwałe muszą być powiązane z dokumentami znajdującymi się w tym"
                                      " samym rejestrze VAT !"),
                       QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
        return;
    }
    QVariantList w;
    QStringList znaki;
    // One placeholder is made per id, so the number of marks matches the number of bound values:
    // "5,9" gives IN (?,?) with 5 and 9.
    for (const QString& t : zapisy.split(u',')) {
        znaki << QStringLiteral("?");
        w << t.toInt();
    }
    OtworzBrowserWgZapytania(102, rejestry.first(),
                             QStringLiteral("SELECT ID FROM RV_ZAPIS WHERE ID IN (") + znaki.join(u',') + u')',
                             qx::db::Params(w));
}

void TFSrodekTrwalyB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Rap.ST"));
    TFWybierzWydruk wybor(this);
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Wydruki środków trwałych"));
    for (const QString& w : assets::WydrukiRejestruST(AktualnyRok))
        wybor.DodajWydruk(w, QVariant());
    if (wybor.exec() != QDialog::Accepted)
        return;
    // Brings the dataset to the grid's row before CurrentId is read for the report.
    DBGrid->SynchronizeDataSet();
    const AdresFirmy adres = PobierzAdresFirmy(AktualnyKoniecMiesiaca);
    assets::DaneWydrukuST d;
    d.IdFirmy = AktualnaFirma.Id;
    d.Rok = AktualnyRok;
    d.NazwaPelna = AktualnaFirma.NazwaPelna;
    d.Adres = {adres.AdresPelny, adres.AdresUlica, adres.KodPocztowy + u' ' + adres.Miejscowosc};
    d.RodzajEwidencji = AktualnaFirma.IdRodzaju;
    d.KoniecMiesiaca = AktualnyKoniecMiesiaca;
    // With no current row the report gets asset id 0.
    d.IdSrodka = int(DBGrid->CurrentId().value_or(0));
    d.OpisFiltru = PobierzOpisFiltru();
    // The chosen print is known by its position, so the order in WydrukiRejestruST must agree with
    // the positions WydrukRejestruST expects.
    const int pozycja = wybor.Tag.toInt();
    // The prompt option is read for the first print alone; for the others the field keeps its
    // default.
    if (pozycja == 0) {
        OpcjeSystemowe opcja;
        d.OpcjaMonitu = PobierzOpcjeSystemowa(*DataM, opcja, NazwaMonitu(28), 0, 1, 0, 0, 0);
    }
    const assets::WydrukST w = assets::WydrukRejestruST(pozycja, d);
    // An empty right means there is nothing to print for this position. Past that point, a right
    // without a report name leads to the totals window instead of a report.
    if (w.Prawo.isEmpty())
        return;
    SprawdzUprawnienie(w.Prawo);
    if (w.Raport.isEmpty())
        PokazSumowanieAmortyzacji(this);
    else
        PrintReport(w.Raport, 1, w.Parametry, true);
}

// Two dialogs must be accepted, the months first and then the chart. Cancelling either one ends
// the command with nothing drawn.
void TFSrodekTrwalyB::BGrafikaClick()
{
    TFMonthQuestion miesiace(this);
    if (miesiace.exec() != QDialog::Accepted)
        return;
    TFWybierzWydruk wybor(this);
    wybor.UstawNazwy(QString(), QString());
    wybor.UstawNaglowek(QStringLiteral("Graficzna prezentacja danych"));
    wybor.DodajWydruk(QStringLiteral("Amortyzacja środków trwałych"), QVariant());
    // The list has a single entry at position 0, so any other tag means no chart was chosen.
    if (wybor.exec() != QDialog::Accepted || wybor.Tag.toInt() != 0)
        return;
    // The month dialog is still in scope, so its mask can be read here after the second dialog has
    // closed.
    ShowChart(QStringLiteral("KsiegaRokWykres"),
              assets::DaneWykresuAmortyzacji(AktualnyRok, AktualnaFirma.Id, AktualnyUzytkownik.Id, miesiace.Maska,
                                             AktualnaFirma.Nazwa));
}

} // namespace qx::assets_ui
