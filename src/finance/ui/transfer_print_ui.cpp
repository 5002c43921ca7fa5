// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/transfer_print_ui.h"
#include "book/settlement/settlement.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/controls/line_splitter.h"
#include "reports/results/printer_choice.h"
#include "platform/db/connection.h"
#include "reports/drukowanie.h"
#include "reports/print_report.h"
#include "reports/report_registry.h"
#include "reports/text_table.h"
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace qx::finance_ui {

using namespace qx::finance;

namespace {

QString tekst(const QVariantList& p, int i)
{
    return i < p.size() ? p[i].toString() : QString();
}

QString kwota(const QVariantList& p, int i)
{
    return FormatujKwote(Currency::fromDouble(i < p.size() ? p[i].toDouble() : 0.0));
}

// A labelled box of the form: the caption small above, the value inside.
void pole(QPainter& p, const QRectF& r, const QString& podpis, const QString& wartosc)
{
    p.drawRect(r);
    QFont f = p.font();
    QFont maly = f;
    maly.setPointSizeF(f.pointSizeF() * 0.6);
    p.setFont(maly);
    p.drawText(r.adjusted(r.height() * 0.05, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, podpis);
    p.setFont(f);
    p.drawText(r.adjusted(r.height() * 0.1, r.height() * 0.3, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, wartosc);
}

QString rachunek(const QVariantList& s, int od)
{
    return QStringList{tekst(s, od), tekst(s, od + 1), tekst(s, od + 2)}.join(u' ').trimmed();
}

// One copy of the transfer form in the rectangle.
void przelew(QPainter& p, const QRectF& r, const QVariantList& s, const QString& egzemplarz)
{
    const double h = r.height() / 11.0;
    double y = r.top();
    auto wiersz = [&](const QString& podpis, const QString& wartosc, double od = 0.0, double szer = 1.0) {
        pole(p, QRectF(r.left() + r.width() * od, y, r.width() * szer, h), podpis, wartosc);
    };
    p.drawText(QRectF(r.left(), y, r.width(), h), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Polecenie przelewu / wpłata gotówkowa - ") + egzemplarz);
    y += h;
    wiersz(QStringLiteral("nazwa odbiorcy"), tekst(s, 0));
    y += h;
    wiersz(QStringLiteral("nazwa odbiorcy cd."), tekst(s, 1));
    y += h;
    wiersz(QStringLiteral("nr rachunku odbiorcy"), rachunek(s, 2));
    y += h;
    wiersz(QStringLiteral("waluta"), QStringLiteral("PLN"), 0.0, 0.2);
    wiersz(QStringLiteral("kwota"), kwota(s, 6), 0.2, 0.8);
    y += h;
    wiersz(QStringLiteral("nr rachunku zleceniodawcy"), rachunek(s, 7));
    y += h;
    wiersz(QStringLiteral("nazwa zleceniodawcy"), tekst(s, 10));
    y += h;
    wiersz(QStringLiteral("nazwa zleceniodawcy cd."), tekst(s, 11));
    y += h;
    if (tekst(s, 14) == u"U") {
        // The tax transfer: the fields of the tax string in their boxes.
        const QString c = tekst(s, 15);
        wiersz(QStringLiteral("NIP / typ identyfikatora"), c.mid(0, 14).trimmed() + u' ' + c.mid(14, 1), 0.0, 0.5);
        wiersz(QStringLiteral("okres"), c.mid(15, 7).trimmed(), 0.5, 0.25);
        wiersz(QStringLiteral("symbol formularza"), c.mid(22, 6).trimmed(), 0.75, 0.25);
        y += h;
        wiersz(QStringLiteral("identyfikacja zobowiązania"), c.mid(28, 21).trimmed());
    } else {
        wiersz(QStringLiteral("tytułem"), tekst(s, 12));
        y += h;
        wiersz(QStringLiteral("tytułem cd."), tekst(s, 13));
    }
    y += h;
    wiersz(QStringLiteral("pieczęć, data i podpis zleceniodawcy"), QString(), 0.0, 0.5);
    wiersz(QStringLiteral("opłata"), QString(), 0.5, 0.5);
}

// One copy of the KW/KP cash voucher: the firm, the number and date, the
// other side, what for, the amount in figures and in words, and the
// signatures.
void kasowy(QPainter& p, const QRectF& r, const QVariantList& s, const QString& egzemplarz)
{
    const bool kp = s.value(0).toInt() == DokumentKP;
    const double h = r.height() / 11.0;
    double y = r.top();
    p.drawText(QRectF(r.left(), y, r.width() / 2, 2 * h), Qt::AlignLeft | Qt::AlignTop,
               tekst(s, 7) + u'\n' + tekst(s, 8));
    QFont f = p.font();
    QFont duzy = f;
    duzy.setBold(true);
    duzy.setPointSizeF(f.pointSizeF() * 1.4);
    p.setFont(duzy);
    p.drawText(QRectF(r.left() + r.width() / 2, y, r.width() / 2, h), Qt::AlignRight | Qt::AlignVCenter,
               (kp ? QStringLiteral("KP") : QStringLiteral("KW")) + QStringLiteral(" nr ") + tekst(s, 4));
    p.setFont(f);
    p.drawText(QRectF(r.left() + r.width() / 2, y + h, r.width() / 2, h), Qt::AlignRight | Qt::AlignVCenter,
               (kp ? QStringLiteral("Kasa przyjęła") : QStringLiteral("Kasa wypłaciła")) + QStringLiteral("  Data: ")
                   + FormatujDate(s.value(3).toDate(), u"yyyy-MM-dd") + QStringLiteral(" - ") + egzemplarz);
    y += 2.5 * h;
    pole(p, QRectF(r.left(), y, r.width(), h), kp ? QStringLiteral("od kogo") : QStringLiteral("komu"), tekst(s, 1));
    y += h;
    pole(p, QRectF(r.left(), y, r.width(), h), QStringLiteral("adres"), tekst(s, 2));
    y += h;
    pole(p, QRectF(r.left(), y, r.width() * 0.7, h), QStringLiteral("tytułem"), tekst(s, 5));
    pole(p, QRectF(r.left() + r.width() * 0.7, y, r.width() * 0.3, h), QStringLiteral("kwota"), kwota(s, 6));
    y += h;
    pole(p, QRectF(r.left(), y, r.width(), h), QStringLiteral("słownie"),
         KwotaSlownie(Currency::fromDouble(s.value(6).toDouble())));
    y += 1.5 * h;
    const QStringList podpisy{QStringLiteral("Wystawił"), QStringLiteral("Sprawdził"), QStringLiteral("Zatwierdził"),
                              QStringLiteral("Kasjer"), kp ? QStringLiteral("Wpłacił") : QStringLiteral("Otrzymał")};
    for (int i = 0; i < podpisy.size(); ++i)
        pole(p, QRectF(r.left() + r.width() * i / podpisy.size(), y, r.width() / podpisy.size(), 1.5 * h), podpisy[i],
             QString());
}

// Where the print dialog's last output choice sends a page.
void drukujStrone(int wariant, const QVariantList& sloty, int& tryb, const QString& plikPoczty)
{
    TFDrukowanie& dialog = Drukowanie();
    const QString tytul = QStringLiteral("Przelew");
    if (dialog.WyslijEmail) {
        ZapiszPrzelewPdf(plikPoczty, wariant, sloty);
        tryb = TFDrukowanie::TrybEmail;
        return;
    }
    switch (dialog.TrybWydruku) {
    case TFDrukowanie::TrybPlikPdf:
    case TFDrukowanie::TrybPlikTekstowy: {
        // The page is a picture: always a PDF, into the file the print
        // dialog's save box gives (the dialog was not shown this time).
        const QString plik = dialog.WybierzPlik ? dialog.WybierzPlik(nullptr, true)
                                                : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Zapisz raport"),
                                                                               tytul + QStringLiteral(".pdf"),
                                                                               QStringLiteral("Pliki PDF (*.pdf)"));
        if (!plik.isEmpty() && !ZapiszPrzelewPdf(plik, wariant, sloty))
            PokazKomunikat(QStringLiteral("Błąd otwarcia pliku ") + plik, QStringLiteral("Błąd"), 16);
        return;
    }
    case TFDrukowanie::TrybPodglad: {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(tytul);
        QPrintPreviewDialog podglad(&printer);
        podglad.setWindowTitle(tytul);
        QObject::connect(&podglad, &QPrintPreviewDialog::paintRequested, &podglad, [&](QPrinter* pr) {
            QPainter p(pr);
            RysujPrzelew(p, pr->pageRect(QPrinter::DevicePixel), wariant, sloty);
        });
        podglad.exec();
        return;
    }
    default: {
        QPrinter printer(QPrinter::HighResolution);
        if (!WybierzDrukarke(printer, nullptr))
            return;
        printer.setDocName(tytul);
        QPainter p(&printer);
        RysujPrzelew(p, printer.pageRect(QPrinter::DevicePixel), wariant, sloty);
    }
    }
}

QString sql(const QVariantList& p)
{
    return tekst(p, 5);
}

void rejestrPlatnosci(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    WstawTytul(c, QStringLiteral("Rejestr płatności"));
    c.insertText(tekst(p, 3) + u'\n' + tekst(p, 4) + QStringLiteral("\nNIP: ") + tekst(p, 7) + u'\n');
    if (!tekst(p, 6).isEmpty())
        c.insertText(QStringLiteral("Filtr: ") + tekst(p, 6) + u'\n');
    const QStringList naglowki{QStringLiteral("Data"),      QStringLiteral("Numer"),   QStringLiteral("Rodzaj"),
                               QStringLiteral("Odbiorca"),  QStringLiteral("Tytułem"), QStringLiteral("Kwota"),
                               QStringLiteral("Pozostało")};
    QTextTable* t = WstawTabele(c, naglowki);
    Currency suma;
    auto r = DataM->BrowseConnection.Physical().exec(
        QStringLiteral("select l.data, l.numer, l.id_typu, l.nazwa_platnika, l.tytulem, l.kwota, l.pozostalo from (")
            + sql(p) + QStringLiteral(") l order by l.data, l.id_dokumentu_finansowego"),
        qx::db::Params(p.value(8).toMap()));
    for (; !r.eof(); r.next()) {
        const Currency k = Currency::fromStored(r.value(5));
        suma += k;
        const QStringList pola{FormatujDate(r.value(0).toDate(), u"yyyy-MM-dd"), r.value(1).toString(),
                               NazwaTypu(r.value(2).toInt()),                      r.value(3).toString(),
                               r.value(4).toString(),                              FormatujKwote(k),
                               FormatujKwote(Currency::fromStored(r.value(6)))};
        DopiszWiersz(t, pola);
    }
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\nRazem: ") + FormatujKwote(suma) + u'\n');
}

void dokumentyRozliczane(QTextDocument& doc, int, const QVariantList& p)
{
    QTextCursor c(&doc);
    auto& polaczenie = DataM->BrowseConnection.Physical();
    const int id = tekst(p, 0).toInt();
    WstawTytul(c, QStringLiteral("Zestawienie rozliczanych dokumentów"));
    auto d = polaczenie.exec(QStringLiteral("select NUMER, DATA, ID_TYPU, KWOTA, NAZWA_PLATNIKA, TYTULEM from "
                                            "RV_DOKUMENT_FINANSOWY where ID_DOKUMENTU_FINANSOWEGO = :id"),
                             QVariantMap{{QStringLiteral("id"), id}});
    if (!d.eof())
        c.insertText(NazwaTypu(d.value(2).toInt()) + u' ' + d.value(0).toString() + QStringLiteral(" z dnia ")
                     + FormatujDate(d.value(1).toDate(), u"yyyy-MM-dd") + QStringLiteral("\nOdbiorca: ")
                     + d.value(4).toString() + QStringLiteral("\nTytułem: ") + d.value(5).toString()
                     + QStringLiteral("\nKwota: ") + FormatujKwote(Currency::fromStored(d.value(3))) + u'\n');
    d = {};
    const QStringList naglowki{QStringLiteral("Nr dokumentu"), QStringLiteral("Data wyst."), QStringLiteral("Wartość"),
                               QStringLiteral("Kwota")};
    QTextTable* t = WstawTabele(c, naglowki);
    Currency suma;
    auto r = polaczenie.exec(QStringLiteral("select z.NR_DOKUMENTU, z.DATA_WYSTAWIENIA_FAKTURY, z.WARTOSC, r.KWOTA from "
                                            "RV_ROZRACHUNEK r join RV_ZAPIS z on z.ID = r.ID_ZAPISU where "
                                            "r.ID_DOKUMENTU_FINANSOWEGO = :id order by r.ID"),
                             QVariantMap{{QStringLiteral("id"), id}});
    for (; !r.eof(); r.next()) {
        const Currency k = Currency::fromStored(r.value(3));
        suma += k;
        const QStringList pola{r.value(0).toString(), FormatujDate(r.value(1).toDate(), u"yyyy-MM-dd"),
                               FormatujKwote(Currency::fromStored(r.value(2))), FormatujKwote(k)};
        DopiszWiersz(t, pola);
    }
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("\nRazem: ") + FormatujKwote(suma) + u'\n');
}

} // namespace

void RysujPrzelew(QPainter& p, const QRectF& strona, int wariant, const QVariantList& sloty)
{
    QFont f = p.font();
    f.setPointSizeF(9);
    p.setFont(f);
    const QRectF r = strona.adjusted(strona.width() * 0.05, strona.height() * 0.03, -strona.width() * 0.05, 0);
    if (wariant == 2) {
        // The original for the cash book and a copy for the other side.
        const double wysokosc = r.height() * 0.42;
        kasowy(p, QRectF(r.left(), r.top(), r.width(), wysokosc), sloty, QStringLiteral("oryginał"));
        kasowy(p, QRectF(r.left(), r.top() + wysokosc + r.height() * 0.06, r.width(), wysokosc), sloty,
               QStringLiteral("kopia"));
        return;
    }
    const double wysokosc = r.height() * 0.45;
    przelew(p, QRectF(r.left(), r.top(), r.width(), wysokosc), sloty, QStringLiteral("oryginał dla banku"));
    przelew(p, QRectF(r.left(), r.top() + wysokosc + r.height() * 0.05, r.width(), wysokosc), sloty,
            QStringLiteral("potwierdzenie dla zleceniodawcy"));
}

bool ZapiszPrzelewPdf(const QString& plik, int wariant, const QVariantList& sloty)
{
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter pdf(&f);
    pdf.setTitle(QStringLiteral("Przelew"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    QPainter p(&pdf);
    RysujPrzelew(p, QRectF(0, 0, pdf.width(), pdf.height()), wariant, sloty);
    return p.end();
}

void DrukujPrzelew(const TDokumentFinansowy& d)
{
    switch (d.IdTypu) {
    case PrzelewWychodzacy:
    case ZaplataWychodzaca:
    case PrzelewPrzychodzacy:
    case ZaplataPrzychodzaca: {
        auto& c = DataM->EditConnection.Physical();
        const TStronaFirmy firma = StronaFirmy(c, d.IdFirmy > 0 ? d.IdFirmy : AktualnaFirma.Id, d.IdRachunku, d.Data);
        const TDzielnikLinii dzielnik(nullptr, d.Tytulem);
        PrintReport(QStringLiteral("Przelew"), 1, BlokPrzelewu(d, firma, dzielnik.Linie(), FolderDanych), false);
        return;
    }
    case DokumentKW:
    case DokumentKP: {
        auto& c = DataM->EditConnection.Physical();
        TStronaFirmy firma = StronaFirmy(c, AktualnaFirma.Id, 0, d.Data);
        PrintReport(QStringLiteral("Przelew"), 2, BlokKasowy(d, firma, FolderDanych), false);
        return;
    }
    case Kompensata:
    case KompensataPrzychodzaca:
        PokazKomunikat(QStringLiteral("Wydruk dla dokumentu kompensaty pojawi się w następnej wersji programu."),
                       QStringLiteral("Uwaga !"), MB_ICONINFORMATION | MB_OK);
        return;
    default:
        PokazKomunikat(QStringLiteral("Dla tego typu dokumentu nie przewidziano wydruku"), QStringLiteral("Uwaga !"),
                       MB_ICONWARNING | MB_OK);
    }
}

void DrukujDokumentFinansowy(int idDokumentu)
{
    // The transfer print is a right of its own, also after a save.
    if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.DokFin.Przel")))
        return;
    TDokumentFinansowy d;
    try {
        d = WczytajDokument(DataM->EditConnection.Physical(), idDokumentu);
    } catch (const qx::Exception&) {
        d = {};
    }
    DrukujPrzelew(d);
}

void DrukujZFormularza(const TDokumentFinansowy& d, const TStronaFirmy& firma, int pozycjaListy, QWidget* okno)
{
    // The payee is the receiver whatever the kind, and its account is split
    // by the dash rule (a document without a date).
    TDokumentFinansowy ekran = d;
    ekran.IdTypu = PrzelewWychodzacy;
    ekran.Data = QDate();
    const TDzielnikLinii dzielnik(okno, d.Tytulem);
    QVariantList s = BlokPrzelewu(ekran, firma, dzielnik.Linie(), FolderDanych);
    s[15] = d.CiagPodatkowy.value_or(QString());
    s[16] = pozycjaListy == 0 ? QVariant(1) : pozycjaListy == 1 ? QVariant(2) : QVariant();
    PrintReport(QStringLiteral("Przelew"), 1, s, false);
}

void SkrotUkrytegoPrzycisku(QWidget* okno, QAbstractButton* przycisk, const QKeySequence& klawisze)
{
    auto* skrot = new QShortcut(klawisze, okno);
    skrot->setContext(Qt::WindowShortcut);
    QObject::connect(skrot, &QShortcut::activated, przycisk, [przycisk] {
        if (przycisk->isEnabled())
            przycisk->click();
    });
}

void registerFinancialDocumentReports()
{
    ReportDefinition przelewy;
    przelewy.name = QStringLiteral("Przelew");
    przelewy.caption = QStringLiteral("Przelew");
    przelewy.ownDialog = [](int wariant, const QVariantList& p, int& tryb, const QString& plik) {
        drukujStrone(wariant, p, tryb, plik);
    };
    Reports().add(std::move(przelewy));
    ReportDefinition rejestr;
    rejestr.name = QStringLiteral("RejestrPlatnosci");
    rejestr.caption = QStringLiteral("Rejestr płatności");
    rejestr.document = rejestrPlatnosci;
    Reports().add(std::move(rejestr));
    ReportDefinition rozliczane;
    rozliczane.name = QStringLiteral("DokumentyRozliczane");
    rozliczane.caption = QStringLiteral("Zestawienie rozliczanych dokumentów");
    rozliczane.document = dokumentyRozliczane;
    Reports().add(std::move(rozliczane));
    book::DrukujDokumentFinansowy = [](int id) { DrukujDokumentFinansowy(id); };
}

} // namespace qx::finance_ui
