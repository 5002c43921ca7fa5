// SPDX-License-Identifier: GPL-3.0-or-later
// The book list window: construction, columns, cells and the sum.
#include "book_browse_ui/book_list/book_list_window.h"
#include "book_browse/book_list/book_list.h"
#include "book_browse/book_list/filter_tree.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "book_ui/buffer/buffer_frame.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/lookups/firm_lookups.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/classification_windows.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/form_services.h"
#include "framework/forms/widgets.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "platform/db/background_reader.h"
#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "search_ui/properties_frame.h"
#include "shell/context/working_period.h"
#include "vat/rates.h"
#include "vat_ui/rate_summary_frame.h"
#include <QAction>
#include <QCoreApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace qx::book_browse_ui {
namespace {

namespace bb = qx::book_browse;

// The picture of an entry waiting in the buffer: a tray with a sheet.
const QPixmap& obrazekBufora()
{
    static const QPixmap p = MalyObrazek([](QPainter& g) {
        g.setPen(QPen(QColor(60, 60, 140), 1));
        g.setBrush(QColor(255, 255, 255));
        g.drawRect(QRectF(4.5, 1.5, 7, 8));
        g.setBrush(QColor(120, 150, 220));
        g.drawPolygon(QPolygonF({QPointF(1.5, 8.5), QPointF(4.5, 8.5), QPointF(5.5, 10.5), QPointF(10.5, 10.5),
                                 QPointF(11.5, 8.5), QPointF(14.5, 8.5), QPointF(14.5, 14.5), QPointF(1.5, 14.5)}));
    });
    return p;
}

} // namespace

TFZapisKPVatB::TFZapisKPVatB(QWidget* owner) : TFBrowserTree(owner)
{
    // 1. The type, and what the kind of records fixes for the window's life.
    setObjectName(QStringLiteral("FZapisKPVatB"));
    UstawTypObiektu(bb::TypListyKsiegi);
    Filtry.TypObiektu = bb::TypListyKsiegi;
    Filtry.NazwaKomponentu = QStringLiteral("FZapisKPVatB");
    rodzaj_ = AktualnaFirma.IdRodzaju;
    idFirmy_ = AktualnaFirma.Id;
    rok_ = AktualnyRok;
    nowyWzor_ = rodzaj_ == 1 && NowyWzorKPiR(rok_);
    stawki_ = StawkiRyczaltu;

    // 2-4. The frames, each shown only while its button is down.
    zbudujPanele();
    zbudujPrzyciski();
    zbudujOperacje();
    BZestawienieFaktur->setVisible(rodzaj_ != 2);
    QXShortcutZestawienie->setVisible(rodzaj_ != 2);
    const QColor parzyste = TQXDBGrid::KolorWindows(OpcjeIni.BrowserLiniaParzysta);
    const QColor nieparzyste = TQXDBGrid::KolorWindows(OpcjeIni.BrowserLiniaNieparzysta);
    FrWyksiegowania->UstawKolory(parzyste, nieparzyste, QColor(Qt::lightGray));
    PPeep->UstawKolory(parzyste, QColor(Qt::lightGray));
    PPeep->PrzygotujKolumny(int(qx::vat::StawkiVAT.Stawki().size()) - 2);

    // 5. Direct operations on the book only with their right.
    btOperacje->setVisible(AktualnyUzytkownik.OperacjeBezposrednie);
    QXShortcutOperacje->setVisible(AktualnyUzytkownik.OperacjeBezposrednie);

    // 6. The filter tree's conditions by the kind; the picked ones open
    // their lists for picking.
    Filtry.WybierzRekord = [](int typ, int biezacy) {
        return SelectFromBrowser(typ, QString::number(biezacy), nullptr, false, 0, nullptr).toInt();
    };
    bb::DodajWarunkiKsiegi(Filtry, rodzaj_);

    // 7. No chart of the income records.
    if (rodzaj_ == 2) {
        BGrafika->setEnabled(false);
        QXShortcutGrafika->setEnabled(false);
    }

    // 8-9. Columns, query, year column and caption by the kind.
    DBGrid->Tag = rodzaj_;
    // Each kind keeps its own column layout.
    DBGrid->SetLayoutName(QStringLiteral("FZapisKPVatB.DBGrid") + QString::number(rodzaj_));
    ustawSiatke();
    const QString tytul = bb::TytulListyKsiegi(rodzaj_, rok_, rok_ == 2007 ? OpisWzoruKPiR(0, 2007) : QString());
    if (!tytul.isEmpty())
        setWindowTitle(tytul);

    // 10. A picking caller's condition.
    parametrWyboru_ = PobierzParametr(QStringLiteral("ParametrWyboruZapisu")).toString();
    if (!parametrWyboru_.isEmpty()) {
        BrowseDataSet.SqlMainFilter = bb::FiltrWyboruZapisu(BrowseDataSet.SqlMainFilter, parametrWyboru_);
        const QVariantMap wartosci = PobierzParametr(QStringLiteral("ParametryWyboruZapisu")).toMap();
        for (auto it = wartosci.cbegin(); it != wartosci.cend(); ++it)
            BrowseDataSet.Parameters.insert(it.key(), it.value());
        for (QWidget* w : std::initializer_list<QWidget*>{
                 BUpdate, BInsert, BDel, BDrukuj, BSumowanie, BRozlicz, BZestawienieFaktur, BGrafika, QXShortcutIns,
                 QXShortcutUpd, QXShortcutDel, QXShortcutDrukuj, QXShortcutSumowanie, QXShortcutRozlicz,
                 QXShortcutZestawienie, QXShortcutGrafika, Button1, Button2, QXShortcutDrukujBufor,
                 QXShortcutGrafikaBufor})
            w->hide();
        mDodaj->setVisible(false);
        mPopraw->setVisible(false);
        mUsun->setVisible(false);
        BSelect->setEnabled(true);
    }

    // 11. The sum reads like the list panel.
    QPalette p = LSum->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    LSum->setPalette(p);

    // 13. The document history.
    mHistoriaDokumentu->setVisible(true);
    BHistoria->setVisible(true);
    QXShortcutHistoria->setVisible(true);

    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        if (DBGridDrawCell(index.column(), text) && painter) {
            const QPixmap& obraz = obrazekBufora();
            painter->drawPixmap(rect.x() + (rect.width() - obraz.width()) / 2,
                                rect.y() + (rect.height() - obraz.height()) / 2, obraz);
        }
    };
    connect(DBGrid, &TQXDBGrid::HaveRows, this, &TFZapisKPVatB::DBGridReload);
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, &TFZapisKPVatB::DBGridReload);
    DBGrid->horizontalHeader()->viewport()->installEventFilter(this);
}

TFZapisKPVatB::~TFZapisKPVatB() = default;

void TFZapisKPVatB::ustawSiatke()
{
    const bb::ZapytanieListyKsiegi z = bb::ZapytanieListyKsiegiRodzaju(rodzaj_);
    if (z.Pusty()) {
        // No records in the year: an empty list without a column set.
        BrowseDataSet.SqlSource = QStringLiteral("select id from rv_zapis");
        BrowseDataSet.SqlMainID = QStringLiteral("id");
        BrowseDataSet.SqlMainFilter = QStringLiteral("1 = 0");
        return;
    }
    BrowseDataSet.SqlSource = z.Zrodlo;
    BrowseDataSet.SqlMainID = QStringLiteral("id");
    BrowseDataSet.SqlOrder = z.Kolejnosc;
    BrowseDataSet.SqlMainFilter = z.FiltrGlowny;
    BrowseDataSet.IndexedColumns = z.KolumnyZIndeksem;
    BrowseDataSet.CaseBlindColumns = z.TekstyZIndeksem;
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), idFirmy_);
    KolumnaRoku = z.KolumnaRoku;
    BRokFiltruj->show();
    BRokFiltruj->setToolTip(bb::PodpowiedzRokuListyKsiegi(rodzaj_));
    ustawKolumny();
}

void TFZapisKPVatB::ustawKolumny()
{
    std::vector<dictionaries_ui::KolumnaListy> kolumny;
    BrowseModel* model = DBGrid->Model();
    for (const bb::KolumnaListyKsiegi& k : bb::KolumnyListyKsiegi(rodzaj_, stawki_)) {
        kolumny.push_back({k.Kolumna, k.Podpis, k.Szerokosc});
        if (!model)
            continue;
        if (k.Widok == bb::WidokKolumny::Kwota)
            model->SetKind(k.Kolumna, BrowseModel::Kind::Money);
        else if (k.Kolumna.startsWith(QLatin1String("data_"), Qt::CaseInsensitive))
            model->SetKind(k.Kolumna, BrowseModel::Kind::Date);
    }
    dictionaries_ui::UstawKolumnyListy(DBGrid, kolumny);
}

bool TFZapisKPVatB::DBGridDrawCell(int kolumna, QString& tekst) const
{
    // The yes/no columns show a mark for a set flag.
    if (BrowseModel* model = DBGrid->Model(); model && kolumna >= 0 && kolumna < model->ColumnNames().size()) {
        const QString nazwa = model->ColumnNames().at(kolumna);
        if (nazwa.compare(QLatin1String("nie_rozliczaj"), Qt::CaseInsensitive) == 0
            || nazwa.compare(QLatin1String("CzyNota"), Qt::CaseInsensitive) == 0) {
            tekst = tekst.trimmed().isEmpty() || tekst.trimmed() == QLatin1String("0") ? QString()
                                                                                        : QStringLiteral("Tak");
            return false;
        }
    }
    const bb::KomorkaListyKsiegi k = bb::TekstKomorkiListyKsiegi(rodzaj_, nowyWzor_, kolumna, tekst, idFirmy_, stawki_);
    tekst = k.Tekst;
    return k.IkonaBufora;
}

void TFZapisKPVatB::DBGridReload()
{
    WykonajZKomunikatem([this] { OdswiezIleWBuforze(); });
    SumaGdyWidoczna();
}

void TFZapisKPVatB::SumaGdyWidoczna()
{
    // A panel out of sight is read when it comes into view.
    sumaNieaktualna_ = false;
    if (PSum->isVisible())
        PokazSume();
    else
        sumaNieaktualna_ = BShowSum->isChecked();
}

void TFZapisKPVatB::PokazSume()
{
    // A read that fails says why and leaves the panel empty: no sum of 0.
    LSum->clear();
    LSum->setPlaceholderText({});
    const quint64 odczyt = ++odczytSumy_;
    WykonajZKomunikatem([this, odczyt] {
        qx::db::Connection& c = BrowseDataSet.ReadingConnection().Physical();
        const QString sql = bb::ZapytanieSumyListyKsiegi(rodzaj_, BrowseDataSet.SqlMainJoin, BrowseDataSet.SqlJoin,
                                                         BrowseDataSet.SqlMainFilter, BrowseDataSet.SqlFilter,
                                                         c.engine() == qx::db::Engine::SQLite);
        // A list held whole is summed here; a long one on the session's
        // background reader, the panel filled when the sum arrives (the
        // newest read only). Inside an edit it sees what only this session
        // sees, so it sums here too.
        const BrowseModel* m = DBGrid->Model();
        qx::db::BackgroundReader* tlo = nullptr;
        if (m && !(m->RowsCounted() && m->rowCount() <= m->CacheBound()) && !c.inTransaction())
            tlo = c.database().backgroundReader();
        if (!tlo) {
            LSum->setText(FormatujKwote(bb::SumaListyKsiegi(c, sql, BrowseDataSet.Params())));
            return;
        }
        // Until the sum lands the panel says it is being counted.
        LSum->setPlaceholderText(QStringLiteral("Trwa liczenie ..."));
        tlo->post([okno = QPointer<TFZapisKPVatB>(this), odczyt, sql,
                   parametry = BrowseDataSet.Params()](qx::db::Connection* t) {
            std::optional<Currency> suma;
            std::exception_ptr blad;
            if (t) {
                try {
                    suma = bb::SumaListyKsiegi(*t, sql, parametry);
                } catch (...) {
                    blad = std::current_exception();
                }
            }
            QMetaObject::invokeMethod(QCoreApplication::instance(), [okno, odczyt, sql, parametry, suma, blad] {
                if (!okno || odczyt != okno->odczytSumy_)
                    return;
                okno->LSum->setPlaceholderText({});
                WykonajZKomunikatem([&] {
                    if (blad)
                        std::rethrow_exception(blad);
                    // Without a session of its own: summed here.
                    okno->LSum->setText(FormatujKwote(
                        suma ? *suma : bb::SumaListyKsiegi(okno->BrowseDataSet.ReadingConnection().Physical(), sql,
                                                          parametry)));
                });
            }, Qt::QueuedConnection);
        });
    });
}

void TFZapisKPVatB::OdswiezIleWBuforze()
{
    if (!DataM || !AktualnyMiesiac.isValid())
        return;
    const bb::ZapytanieListyKsiegi z = bb::ZapytanieListyKsiegiRodzaju(rodzaj_);
    const QString kolumna = z.KolumnaRoku.isEmpty() ? QStringLiteral("data_zapisu") : z.KolumnaRoku;
    const QDate od(AktualnyMiesiac.year(), AktualnyMiesiac.month(), 1);
    IleWBuforze->Odswiez(kolumna, 0, od, od.addMonths(1).addDays(-1));
}

void TFZapisKPVatB::PoZmianieMiesiaca()
{
    WykonajZKomunikatem([this] { OdswiezIleWBuforze(); });
}

int TFZapisKPVatB::biezacyId() const
{
    const auto id = DBGrid->CurrentId();
    return id ? int(*id) : 0;
}

} // namespace qx::book_browse_ui
