// SPDX-License-Identifier: GPL-3.0-or-later
#include "finance_ui/financial_documents_list.h"
#include "core/common/formatter.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "finance/document_rules.h"
#include "finance/financial_documents.h"
#include "finance/list_conditions.h"
#include "finance/transfer_print.h"
#include "finance_ui/transfer_print_ui.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/type_set.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/typed_conditions.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include "search_ui/list_properties.h"
#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace qx::finance_ui {

using namespace qx::finance;

namespace {

// Builds the window that lists the current firm's financial documents and ties its buttons to
// adding, deleting, printing, the electronic transfer text, history and the properties frame. The
// constructor sets the query, columns, cell drawing and filters, then wraps the handlers in
// WykonajZKomunikatem, which turns a refusal thrown inside into a message. Printing acts on the
// current row, while the electronic text takes the marked rows and falls back to the current one.
// Deleting checks locked periods through the small grid adapter below before the base class
// removes anything. The frame's state is loaded on show and saved on close.
class ZaznaczoneDokumenty final : public ISiatkaZaznaczonych {
public:
    explicit ZaznaczoneDokumenty(TQXDBGrid* siatka) : siatka_(siatka) {}
    // The grid's CheckedString() is asked only when at least one row is marked; with no marks the
    // result is an empty string.
    QString CheckedString() const override { return siatka_->MarkedCount() > 0 ? siatka_->CheckedString() : QString(); }
    void Synchronizuj() override { siatka_->SynchronizeDataSet(); }
    QVariant PoleBiezacegoWiersza(const QString& nazwa) const override { return siatka_->FieldValue(nazwa); }

private:
    // Borrowed, not owned: the adapter lives on the stack of BDelClick() and must not outlive the
    // grid.
    TQXDBGrid* siatka_;
};

// Kinds 1-4 out (warm) and 101-104 in (cool), each with its letter.
QPixmap ikona(int i)
{
    QPixmap p(16, 16);
    // A new QPixmap has undefined contents, so it is filled before painting; the corners outside
    // the rounded square stay transparent.
    p.fill(Qt::transparent);
    QPainter g(&p);
    // Indexes 0-3 are the outgoing kinds and 4-7 the incoming ones. Both halves share their
    // letters through i % 4: index 1 (kind 2) and index 5 (kind 102) both show Z and differ only
    // in colour.
    g.setBrush(i < 4 ? QColor(0xd0, 0x60, 0x30) : QColor(0x30, 0x80, 0xc0));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(0, 0, 16, 16, 3, 3);
    g.setPen(Qt::white);
    QFont f = g.font();
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QStringLiteral("PZKL").at(i % 4)));
    return p;
}

QList<qint64> zaznaczoneLubBiezacy(TQXDBGrid* siatka)
{
    QList<qint64> id = siatka->MarkedIds().values();
    // Sorted by id, so the output does not depend on the order in which the grid keeps its marks.
    std::sort(id.begin(), id.end());
    // The current row counts only when nothing is marked. With neither a mark nor a current row
    // the list comes back empty.
    if (id.isEmpty())
        if (const auto b = siatka->CurrentId())
            id << *b;
    return id;
}

} // namespace

TFDokumentFinansowyB::TFDokumentFinansowyB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FDokumentFinansowyB"));
    setWindowTitle(QStringLiteral("Dokumenty finansowe"));
    LBig->setText(QStringLiteral("Dokumenty finansowe"));
    UstawTypObiektu(TypDokumentuFinansowego);
    TrybUproszczony = true;
    // The add and the edit run in a transaction of their own: the reserved
    // row and the settlement rows go with a cancel, an edit holds its row.
    Transakcja = true;
    KolumnaRoku = QStringLiteral("data");
    BrowseDataSet.SqlSource = ZrodloListyDokumentow();
    BrowseDataSet.SqlMainFilter = FiltrGlownyListyDokumentow();
    BrowseDataSet.SqlMainID = QStringLiteral("id_dokumentu_finansowego");
    BrowseDataSet.SqlOrder = QStringLiteral("data");
    // The named parameter takes the firm's id as it is at construction. The same map later goes to
    // the register report together with the statement.
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);
    // The captions given here also serve as keys: the cell drawing below finds its columns by the
    // header texts TD, Pozostało and Pozost. [%], so a changed caption has to be changed there
    // too.
    dictionaries_ui::UstawKolumnyListy(DBGrid, {{QStringLiteral("data"), QStringLiteral("Data"), 150},
                                                {QStringLiteral("nazwa_platnika"), QStringLiteral("Nazwa odbiorcy"), 150},
                                                {QStringLiteral("kwota"), QStringLiteral("Kwota"), 150},
                                                {QStringLiteral("typ_platnika"), QStringLiteral("TO"), 30},
                                                {QStringLiteral("nr_rachunku_platnika"), QStringLiteral("Rachunek odbiorcy"), 0},
                                                {QStringLiteral("tytulem"), QStringLiteral("Tytułem"), 0},
                                                {QStringLiteral("numer"), QStringLiteral("Numer"), 0},
                                                {QStringLiteral("id_typu"), QStringLiteral("TD"), 30},
                                                {QStringLiteral("pozostalo"), QStringLiteral("Pozostało"), 100},
                                                {QStringLiteral("pozostalopr"), QStringLiteral("Pozost. [%]"), 100}});
    if (BrowseModel* m = DBGrid->Model()) {
        // The percentage gets the Money kind as well, because the drawing code compares its
        // displayed text with FormatujKwote() of 100.
        for (const char* k : {"kwota", "pozostalo", "pozostalopr"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("data"), BrowseModel::Kind::Date);
    }
    for (int i = 0; i < 8; ++i)
        Ikony[i] = ikona(i);
    // Works on the display text of one cell and leaves the model's data alone. A null painter is
    // accepted: the text is then worked out without drawing.
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        const QString naglowek = DBGrid->model()->headerData(index.column(), Qt::Horizontal).toString();
        if (naglowek == u"TD") {
            const int v = text.toInt();
            // Folds the two ranges of kinds into icon indexes: 1-4 give 0-3 and 101-104 give 4-7,
            // so 102 becomes 5. Text that is not a number reads as 0 and draws no icon.
            const int i = v <= 100 ? v - 1 : v - 97;
            if (v >= 1 && i >= 0 && i < 8 && painter)
                painter->drawPixmap(rect.topLeft() + QPoint(2, 2), Ikony[i]);
            // Cleared whether or not an icon was drawn, so the kind's number does not show in this
            // column.
            text.clear();
        } else if (naglowek == u"Pozostało" || naglowek == u"Pozost. [%]") {
            // Nothing settled: the two cells stay empty.
            for (int k = 0; k < DBGrid->model()->columnCount(); ++k)
                if (DBGrid->model()->headerData(k, Qt::Horizontal).toString() == u"Pozost. [%]"
                    && index.sibling(index.row(), k).data().toString() == FormatujKwote(Currency::fromWhole(100)))
                    text.clear();
        }
    };

    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("data"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCData>(QStringLiteral("data"), QStringLiteral("Data"), 301);
    Filtry.DodajKomponent<TFCDFTypOdbiorcy>();
    Filtry.DodajKomponent<TFCZapisKontrahent>();
    Filtry.DodajKomponent<TFCDFTypDokumentu>();
    Filtry.DodajKomponent<TFCDFKierunek>();
    Filtry.DodajKomponent<TFCRozliczanie>();

    // Handlers already attached from this button to this window are dropped first, otherwise one
    // click would run them as well as the one connected next.
    disconnect(BInsert, &QAbstractButton::clicked, this, nullptr);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BInsertClick(); }); });
    disconnect(BDel, &QAbstractButton::clicked, this, nullptr);
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelClick(); }); });
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();
    DrukWymagaWierszy = true;
    // Wider than the two disconnects above: it cuts the button's signals from all receivers, so a
    // click reaches only the connection made next.
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });
    BElektron = new QPushButton(QStringLiteral("Elekt&roniczny"), this);
    BElektron->setObjectName(QStringLiteral("BElektron"));
    BElektron->hide();
    SkrotUkrytegoPrzycisku(this, BElektron, QKeySequence(QStringLiteral("Ctrl+R")));
    // Starts disabled and then follows HaveRows and DontHaveRows below. The shortcut presses the
    // button only while it is enabled, so Ctrl+R does nothing on an empty list.
    BElektron->setEnabled(false);
    connect(BElektron, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BElektronClick(); }); });
    BHistoria = new QPushButton(QStringLiteral("&Historia"), this);
    BHistoria->setObjectName(QStringLiteral("BHistoria"));
    BHistoria->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    // The history button goes straight after the print button when their bar has a box layout;
    // otherwise it stays a plain child of the window.
    if (auto* pasek = qobject_cast<QBoxLayout*>(BDrukuj->parentWidget() ? BDrukuj->parentWidget()->layout() : nullptr))
        pasek->insertWidget(pasek->indexOf(BDrukuj) + 1, BHistoria);
    connect(BHistoria, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BHistoriaClick(); }); });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { BElektron->setEnabled(true); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { BElektron->setEnabled(false); });

    // Created before the toggle and selection handlers are connected, since both of them use the
    // frame.
    FrWlasciwosciObiektu = search_ui::UtworzRamkeWlasciwosci(*this);
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    // The connection belongs to the selection model in place at this moment; Qt gives a view a new
    // one when its model is replaced.
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

QString TFDokumentFinansowyB::sekcja() const
{
    return SekcjaPozycjiOkna();
}

void TFDokumentFinansowyB::BInsertClick()
{
    // Checked before the presets are cleared and before a row is reserved, so nothing has changed
    // yet when the check throws.
    SprawdzUprawnienieFormatki(TypDokumentuFinansowego, QStringLiteral(".Dod"));
    // The presets are a global record that the form reads, so values left by another caller must
    // not fill in a plain add.
    NowyDokumentFinansowy = {};
    TFBrowser::BInsertClick();
    // WynikOperacji holds the new row's id as text, and empty or 0 means there is nothing to
    // print. DF_Drukuj() is asked only after that test has passed.
    if (!WynikOperacji.isEmpty() && WynikOperacji != u"0" && DF_Drukuj())
        DrukujDokumentFinansowy(WynikOperacji.toInt());
}

void TFDokumentFinansowyB::BDelClick()
{
    ZaznaczoneDokumenty z(DBGrid);
    // Has to come before the base delete: a document dated in a locked period raises an exception
    // here, so the base class is not reached and no row goes.
    SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"), QStringLiteral("RV_DOKUMENT_FINANSOWY"), AktualnaFirma.Id,
                               QStringLiteral(" id_dokumentu_finansowego "));
    TFBrowser::BDelClick();
    TZbiorTypow typy;
    // Browsers of type 8 are refreshed once the base delete has returned; an exception above skips
    // this step.
    typy.Dodaj(8);
    RefreshBrowsers(typy, false);
}

void TFDokumentFinansowyB::BDrukujClick()
{
    // The prints start from the current row and do not look at the marks.
    const auto biezacy = DBGrid->CurrentId();
    if (!biezacy)
        return;
    auto& c = DataM->BrowseConnection.Physical();
    // Counted before the dialog opens, because the third print is offered only when the document
    // has settlement rows.
    const int rozrachunkow = LiczbaRozrachunkow(c, int(*biezacy));
    TFWybierzWydruk wybor(this);
    wybor.setWindowTitle(QStringLiteral("Wydruki dokumentów finansowych"));
    wybor.UstawNazwy(QStringLiteral("Wydruki dokumentów finansowych"), QString());
    // The number given to each print comes back in wybor.Tag and picks the branch of the switch
    // below, so the two must be changed together.
    wybor.DodajWydruk(QStringLiteral("Dokument"), 0);
    wybor.DodajWydruk(QStringLiteral("Rejestr płatności"), 1);
    if (rozrachunkow > 0)
        wybor.DodajWydruk(QStringLiteral("Zestawienie rozliczanych dokumentów"), 2);
    if (wybor.exec() != QDialog::Accepted)
        return;
    switch (wybor.Tag.toInt()) {
    case 0: {
        // Each print has a right of its own, checked after the choice and before any data for the
        // report is collected.
        if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.DokFin.Przel")))
            return;
        // Read afresh from the database, so the print does not depend on which columns the grid
        // loaded.
        TDokumentFinansowy d = WczytajDokument(c, int(*biezacy));
        d.IdFirmy = 0;   // the list's row carries no firm: the current one
        DrukujPrzelew(d);
        break;
    }
    case 1: {
        if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.DokFin.RejPlatn")))
            return;
        // The report takes its values by position, so a slot number here is part of the agreement
        // with the report.
        QVariantList p = PustyBlokRaportu(FolderDanych);
        p[0] = AktualnaFirma.Id;
        p[1] = AktualnyRok;
        // Without a current month the slot holds 0, otherwise the month 1-12.
        p[2] = AktualnyMiesiac.isValid() ? AktualnyMiesiac.month() : 0;
        p[3] = AktualnaFirma.NazwaPelna;
        p[4] = AktualnaFirma.AdresPelny;
        // The list's own statement contains named parameters, so it can only run together with the
        // map passed in p[8].
        p[5] = BrowseDataSet.SelectWithoutOrder();
        p[6] = PobierzOpisFiltru();
        p[7] = AktualnaFirma.NIP;
        p[8] = BrowseDataSet.Parameters;
        PrintReport(QStringLiteral("RejestrPlatnosci"), 0, p, true);
        break;
    }
    case 2: {
        if (!SprawdzUprawnienie(QStringLiteral("RV.Rap.DokFin.ZestRozlDok")))
            return;
        QVariantList p = PustyBlokRaportu(FolderDanych);
        // Here the first slot is the document's id as text, while the register above has the
        // firm's number in that place.
        p[0] = QString::number(*biezacy);
        PrintReport(QStringLiteral("DokumentyRozliczane"), 0, p, true);
        break;
    }
    default: break;
    }
}

QString TFDokumentFinansowyB::TekstElektroniczny(const QList<qint64>& dokumenty) const
{
    QString wynik;
    auto& c = DataM->BrowseConnection.Physical();
    for (qint64 id : dokumenty) {
        const TDokumentFinansowy d = WczytajDokument(c, int(id));
        TDaneElektroniczne e;
        // The firm's account as its bank keeps it, without the country code.
        auto r = c.exec(QStringLiteral("select NUMER_RACHUNKU from RACHUNEK_FIRMY where ID_RACHUNKU = :id"),
                        QVariantMap{{QStringLiteral("id"), d.IdRachunku}});
        // When the account's row is not found the field stays empty and the line is still written.
        e.RachunekFirmy = r.eof() ? QString() : r.value(0).toString();
        e.Data = d.Data;
        e.Kwota = d.Kwota;
        e.RachunekPlatnika = d.NrRachunkuPlatnika;
        e.NazwaPlatnika = d.NazwaPlatnika;
        e.AdresPlatnika = d.AdresPlatnika;
        e.Tytulem = d.Tytulem;
        e.NazwaFirmy = AktualnaFirma.NazwaPelna;
        e.AdresFirmy = AktualnaFirma.AdresPelny;
        // A line already ends with CR LF, so the lines are joined without a separator and follow
        // the order of the ids given.
        wynik += LiniaElektroniczna(e);
    }
    return wynik;
}

void TFDokumentFinansowyB::BElektronClick()
{
    const QList<qint64> id = zaznaczoneLubBiezacy(DBGrid);
    QStringList lista;
    for (qint64 i : id)
        lista << QString::number(i);
    // Two boxes in turn: first the ids joined with commas, then the transfer lines built from the
    // same list.
    PokazKomunikat(lista.join(u','), QString(), MB_OK);
    PokazKomunikat(TekstElektroniczny(id), QString(), MB_OK);
}

void TFDokumentFinansowyB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, TypDokumentuFinansowego, AktualnaFirma.Id);
}

void TFDokumentFinansowyB::BWlasciwosciObiektuClick()
{
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    // Runs for both directions of the toggle, but returns at once when the button is up, so only
    // opening the frame loads an object.
    DBGridChangeSelection();
}

void TFDokumentFinansowyB::DBGridChangeSelection()
{
    // While the frame is closed, moving through the list loads nothing; opening it later loads the
    // row that is current then.
    if (!BWlasciwosciObiektu->isChecked())
        return;
    // An empty list has no current id, and 0 is passed in its place.
    FrWlasciwosciObiektu->PokazObiekt(TypDokumentuFinansowego, DBGrid->CurrentId().value_or(0), false);
}

void TFDokumentFinansowyB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    // Set again after the base class has handled the event, so this title is the one that stays.
    setWindowTitle(QStringLiteral("Dokumenty finansowe"));
    // Uses the same section as closeEvent(), which is what makes the saved state come back. Qt
    // sends a show event each time the window appears, so the state is read again each time.
    search_ui::WczytajStanRamki(sekcja(), FrWlasciwosciObiektu, BWlasciwosciObiektu);
}

void TFDokumentFinansowyB::closeEvent(QCloseEvent* e)
{
    // Saved before the base class handles the close, while the frame and its button still have
    // their final state.
    search_ui::ZapiszStanRamki(sekcja(), FrWlasciwosciObiektu, BWlasciwosciObiektu);
    TFBrowserTree::closeEvent(e);
}

void registerFinancialDocumentsList(ObjectTypeRegistry& registry)
{
    // An owner that is not a widget becomes null in the cast, and the window then opens without a
    // parent.
    registry.registerListWindow(TypDokumentuFinansowego,
                                [](QObject* o) { return new TFDokumentFinansowyB(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::finance_ui
