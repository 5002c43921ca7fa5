// SPDX-License-Identifier: GPL-3.0-or-later
#include "reports/print_report.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "framework/forms/form_services.h"
#include "framework/grid/db_grid.h"
#include "reports/results/printer_choice.h"
#include "reports/drukowanie.h"
#include "reports/grid_text.h"
#include "reports/mail.h"
#include "reports/report_output.h"
#include "reports/report_registry.h"
#include "reports/report_render.h"
#include "reports/temp_files.h"

#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QTextDocument>
#include <limits>

namespace qx {

namespace {

// A report not laid out yet (none of that name, or one without a document
// or a dialog of its own) is the missing library: a function not available
// yet, named.
void raportNiedostepny(const QString& nazwa)
{
    PokazKomunikat(QStringLiteral("Ta funkcja nie jest jeszcze dostępna.\nRaport: ") + nazwa,
                   QStringLiteral("Błąd podczas ładowania raportu"), MB_ICONWARNING);
}

QString plikPdfDoWyslania()
{
    return PlikTymczasowy(QStringLiteral("eksport") + AktualnePolaczenie.ProcesHosta + QStringLiteral(".pdf"));
}

// The report in the output mode; false when a file could not be written
// (already reported).
bool wykonajDokument(const ReportDefinition& raport, int wariant, const QVariantList& parametry,
                     const QVariantList& ustawienia, int tryb, const QString& plik, const QString& tytul)
{
    bool zapisany = true;
    switch (tryb) {
    case TFDrukowanie::TrybDruk: {
        QPrinter printer(QPrinter::HighResolution);
        if (WybierzDrukarke(printer, nullptr)) {
            printer.setDocName(tytul);
            DrukujRaport(raport, wariant, parametry, ustawienia, printer);
        }
        break;
    }
    case TFDrukowanie::TrybPodglad: {
        std::unique_ptr<QTextDocument> dokument;
        if (!raport.sheet)
            dokument = DokumentRaportu(raport, wariant, parametry, ustawienia, tytul);
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(tytul);
        QPrintPreviewDialog preview(&printer);
        preview.setWindowTitle(tytul);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* p) {
            DrukujRaport(raport, wariant, parametry, ustawienia, *p, dokument.get());
        });
        preview.exec();
        break;
    }
    case TFDrukowanie::TrybPlikTekstowy:
        zapisany = ZapiszTekst(TekstRaportu(raport, wariant, parametry, ustawienia), plik);
        break;
    case TFDrukowanie::TrybPlikPdf:
        zapisany = ZapiszRaportPdf(raport, wariant, parametry, ustawienia, plik, tytul);
        break;
    default:
        break;
    }
    if (!zapisany)
        PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + plik, QStringLiteral("Błąd"), 16);
    return zapisany;
}

} // namespace

bool PrintReport(const QString& reportName, int variant, QVariantList parameters, bool showDialog)
{
    const ReportDefinition* raport = Reports().find(reportName);
    TFDrukowanie& dialog = Drukowanie();
    dialog.DokumentTekstowy = raport && raport->plainTextDocument;
    dialog.UstawTrybDialogu(raport && raport->hasText() ? 1 : 0);
    if (!raport || (!raport->hasDocument() && !raport->ownDialog)) {
        raportNiedostepny(reportName);
        return false;
    }
    dialog.NazwaRaportu = reportName;
    dialog.PodpisRaportu = raport->title();
    dialog.NazwaPliku.clear();
    dialog.UstawDostepnoscOpcjiPodsumowan(parameters);
    if (showDialog && dialog.exec() != QDialog::Accepted)
        return false;

    // The report may be unregistered while the dialog was open.
    raport = Reports().find(reportName);
    if (!raport) {
        raportNiedostepny(reportName);
        return false;
    }
    const ReportDefinition r = *raport;
    TWaitCursor wait;
    if (r.hasText() && dialog.WydrukTekstowy) {
        const QVariantList ustawienia = dialog.PobierzUstawieniaWydruku();
        if (r.lines)
            dialog.ObsluzWynikRaportu(r.lines(variant, parameters, ustawienia));
        else
            dialog.ObsluzWynikRaportu(r.text(variant, parameters, ustawienia));
        return true;
    }
    dialog.ZapiszOpcjePodsumowan(parameters);
    if (r.hasDocument()) {
        if (dialog.TrybWydruku == TFDrukowanie::TrybPlikPdf && dialog.WyslijEmail) {
            dialog.NazwaPliku = plikPdfDoWyslania();
            QFile::remove(dialog.NazwaPliku);
        }
        // The text settings as the dialog last held them for the report;
        // a graphic-only report offers none, so its layout's own apply.
        const QVariantList ustawienia = r.hasText() ? dialog.PobierzUstawieniaWydruku() : QVariantList();
        if (!wykonajDokument(r, variant, parameters, ustawienia, dialog.TrybWydruku, dialog.NazwaPliku,
                             dialog.Podpis()))
            return false;
        if (dialog.WyslijEmail && QFile::exists(dialog.NazwaPliku)) {
            SendMail(dialog.NazwaPliku, QStringLiteral("e_ksport.pdf"), AktualnaFirma.EMail);
            QFile::remove(dialog.NazwaPliku);
        }
    } else {
        const QString plik = plikPdfDoWyslania();
        QFile::remove(plik);
        int tryb = 0;
        r.ownDialog(variant, parameters, tryb, plik);
        if (tryb == TFDrukowanie::TrybEmail && QFile::exists(plik))
            SendMail(plik, QStringLiteral("eksport.pdf"), AktualnaFirma.EMail);
        QFile::remove(plik);
    }
    return true;
}

void PrintBrowser(TQXDBGrid* grid, const QString& title)
{
    TFDrukowanie& dialog = Drukowanie();
    dialog.DokumentTekstowy = false;
    dialog.UstawTrybDialogu(2);
    dialog.NazwaRaportu = title;
    dialog.PodpisRaportu = title;
    dialog.NazwaPliku.clear();
    dialog.UstawDostepnoscOpcjiPodsumowan({});
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (grid)
        grid->viewport()->update();
    if (!grid)
        return;
    // The rows go out as they are read, page by page, never as one text,
    // read off the window's thread; the progress window, shown while they
    // are read, can stop them, and fills as each read goes on once the
    // list's rows are known.
    QProgressDialog postep(QStringLiteral("Trwa przygotowanie wydruku. Proszę czekać ..."), QStringLiteral("Anuluj"),
                           0, 0, grid->window());
    postep.setWindowTitle(QStringLiteral("Wydruk"));
    postep.setWindowModality(Qt::WindowModal);
    postep.setMinimumDuration(0);
    postep.setAutoReset(false);
    postep.hide();
    // A preview shown while the rows are read tells how far they are itself.
    bool wPodgladzie = false;
    const auto przerwij = [&postep, &wPodgladzie] {
        if (postep.wasCanceled())
            return true;
        if (!wPodgladzie && !postep.isVisible())
            postep.show();
        return false;
    };
    const auto doTej = [&postep](qint64 przeczytane, qint64 wszystkich) {
        if (wszystkich <= 0)
            return;
        const int maks = int(std::min<qint64>(wszystkich, std::numeric_limits<int>::max()));
        if (postep.maximum() != maks)
            postep.setRange(0, maks);
        postep.setValue(int(std::min<qint64>(przeczytane, maks)));
    };
    try {
        if (dialog.TrybWydruku != TFDrukowanie::TrybPodglad) {
            dialog.ObsluzWynikRaportu(LinieSiatki(*grid, title, przerwij, [&postep] { postep.hide(); }, doTej));
            return;
        }
        // The preview of a long list shows its first pages while the rest
        // are read.
        CzytanieSiatki czytanie(*grid, title);
        bool czyta = true;   // after the read: the lines printed from the preview
        LinieCzytane linie;
        linie.strony = [&czytanie](int naStronie) { return czytanie.Strony(naStronie); };
        linie.czytaj = [&](const StanPodgladu& stan, const std::function<void()>& poPartii) {
            LinieSzerokie wynik = czytanie.Czytaj(
                [&] {
                    if (!czyta)
                        return przerwij();
                    poPartii();
                    if (stan.pokazany && !wPodgladzie) {
                        wPodgladzie = true;
                        postep.hide();
                    }
                    return stan.zamkniety || przerwij();
                },
                [&postep] { postep.hide(); }, doTej);
            czyta = false;
            wPodgladzie = false;
            return wynik;
        };
        dialog.ObsluzWynikRaportu(linie);
    } catch (const WydrukPrzerwany&) {
        // Stopped by the user: nothing written stays, nothing is reported.
    }
}

void ShowChart(const QString& reportName, const QVariant& chartData)
{
    const ReportDefinition* raport = Reports().find(reportName);
    if (!raport || !raport->chart) {
        raportNiedostepny(reportName);
        return;
    }
    const auto chart = raport->chart;
    chart(chartData);
}

void registerReportWindows()
{
    UslugiFormatek.DrukujWidok.wypelnij(QStringLiteral("reports_ui"), PrintBrowser);
}

} // namespace qx
