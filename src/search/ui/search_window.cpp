// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_ui/search_window.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/rights/rights.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/document_history.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "reports/print_report.h"
#include "platform/db/connection.h"
#include "search/query_language.h"
#include "search_ui/properties_frame.h"
#include <QBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QToolButton>

namespace qx::search_ui {
namespace {

constexpr int TypSzukania = 138;

} // namespace

TFSzukanieZaginionychB::TFSzukanieZaginionychB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FSzukanieZaginionychB"));
    setWindowTitle(QStringLiteral("Wyszukiwanie dokumentów"));
    LBig->setText(QStringLiteral("Wyszukiwanie dokumentów"));
    UstawTypObiektu(TypSzukania);
    TrybUproszczony = true;
    TylkoDoOdczytu = true;
    KolumnaRoku = QStringLiteral("DataModyfikacji");
    BrowseDataSet.SqlSource = QStringLiteral(
        "select ID, NazwaWlasciciela as NAZWA, IDOryginalu, IDTypu, Dotyczy, Uzytkownik, Numer, DataOd as Data_1,"
        " DataDo as Data_2, NazwaWlasciciela, IDUzytkownika, IDWlasciciela, TypWlasciciela, KwotaN, KwotaV, KwotaZ,"
        " DataModyfikacji from RV_HISTORIA_2");
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlMainFilter = QStringLiteral("1 = 0");
    dictionaries_ui::UstawKolumnyListy(
        DBGrid, {{QStringLiteral("Dotyczy"), QStringLiteral("Rodzaj obiektu"), 150},
                 {QStringLiteral("Uzytkownik"), QStringLiteral("Użytkownik"), 150},
                 {QStringLiteral("Numer"), QStringLiteral("Numer"), 150},
                 {QStringLiteral("NazwaWlasciciela"), QStringLiteral("Właściciel"), 150},
                 {QStringLiteral("KwotaN"), QStringLiteral("Netto"), 0},
                 {QStringLiteral("KwotaV"), QStringLiteral("VAT"), 0},
                 {QStringLiteral("KwotaZ"), QStringLiteral("Kwota"), 0},
                 {QStringLiteral("Data_1"), QStringLiteral("Data"), 0}});
    if (BrowseModel* m = DBGrid->Model()) {
        for (const char* k : {"KwotaN", "KwotaV", "KwotaZ"})
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
        m->SetKind(QStringLiteral("Data_1"), BrowseModel::Kind::Date);
    }

    // The base's editing is not offered here; the filter tree is hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, BSelect})
        w->hide();
    for (QAction* a : {mDodaj, mPopraw, mUsun})
        a->setVisible(false);
    TreePanel->hide();
    InitTimer.setInterval(OpoznienieStartuMs);
    mPokazDokument = BrowserMenu->addAction(QStringLiteral("Pokaż dokument"), this,
                                            [this] { WykonajZKomunikatem([this] { PokazDokument(); }); });
    mHistoriaDokumentu = BrowserMenu->addAction(QStringLiteral("Historię dokumentu"), this, [this] {
        WykonajZKomunikatem([this] {
            if (DBGrid->CurrentId())
                PokazHistorieDokumentu(DBGrid, DBGrid->FieldValue(QStringLiteral("IDTypu")).toInt(), -1);
        });
    });
    DBGrid->installEventFilter(this);
    BDrukuj->show();
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });

    MWarunki = new QPlainTextEdit(this);
    MWarunki->setObjectName(QStringLiteral("MWarunki"));
    MWarunki->setPlaceholderText(QStringLiteral("      Warunki wyszukiwania"));
    MWarunki->setLineWrapMode(QPlainTextEdit::NoWrap);
    MWarunki->setMaximumHeight(90);
    MWarunki->installEventFilter(this);
    MenuKodow = new QMenu(MWarunki);
    for (const auto& [podpis, kod] : {std::pair{"&1. DE : deklaracja", "DE"}, std::pair{"&2. DF : dokument finansowy", "DF"},
                                      std::pair{"&3. DW: dowód wewnętrzny", "DW"},
                                      std::pair{"&4. PE : pozycja ewidencji PIT", "PE"},
                                      std::pair{"&5. RU : rachunek do umowy ", "RU"}, std::pair{"&6. ST : środek trwały", "ST"},
                                      std::pair{"&7. UM : umowa cywilnoprawna", "UM"},
                                      std::pair{"&8. XR : księga, rejestr VAT", "XR"}}) {
        const QString k = QString::fromLatin1(kod);
        MenuKodow->addAction(QString::fromUtf8(podpis), this, [this, k] { WstawKod(k); });
    }
    MWarunki->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MWarunki, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { MenuKodow->exec(MWarunki->mapToGlobal(p)); });
    // The memo above the grid.
    auto* prawa = new QWidget(this);
    auto* uklad = new QVBoxLayout(prawa);
    uklad->setContentsMargins(0, 0, 0, 0);
    const int miejsce = Splitter1->indexOf(DBGrid);
    uklad->addWidget(MWarunki);
    uklad->addWidget(DBGrid, 1);
    Splitter1->insertWidget(miejsce, prawa);
    Splitter1->setStretchFactor(miejsce, 1);
    TimerWarunkow.setSingleShot(true);
    TimerWarunkow.setInterval(OpoznienieWarunkowMs);
    connect(MWarunki, &QPlainTextEdit::textChanged, this, [this] { TimerWarunkow.start(); });
    connect(&TimerWarunkow, &QTimer::timeout, this, [this] { WykonajZKomunikatem([this] { TimerWarunkowTimer(); }); });

    BAktualizacja = new QPushButton(QStringLiteral("&Aktualizacja"), this);
    BAktualizacja->setObjectName(QStringLiteral("BAktualizacja"));
    BAktualizacja->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BClose->parentWidget() ? BClose->parentWidget()->layout() : nullptr))
        pasek->insertWidget(pasek->indexOf(BClose), BAktualizacja);
    BDodajLinie = new QPushButton(QStringLiteral("Dodaj linię"), this);
    BDodajLinie->setObjectName(QStringLiteral("BDodajLinie"));
    BDodajLinie->setShortcut(QKeySequence(Qt::Key_Insert));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BAktualizacja->parentWidget() ? BAktualizacja->parentWidget()->layout() : nullptr))
        pasek->insertWidget(pasek->indexOf(BAktualizacja), BDodajLinie);
    connect(BDodajLinie, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDodajLinieClick(); }); });
    connect(BAktualizacja, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BAktualizacjaClick(); }); });

    // The frame is always shown here.
    FrWlasciwosciObiektu = new TFrWlasciwosciObiektu(this);
    FrWlasciwosciObiektu->Polaczenie = [this]() -> qx::db::Connection& {
        return (BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    Splitter1->insertWidget(0, FrWlasciwosciObiektu);
    BWlasciwosciObiektu->show();
    BWlasciwosciObiektu->setCheckable(true);
    BWlasciwosciObiektu->setChecked(true);
    BWlasciwosciObiektu->setEnabled(false);
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { PokazBiezacyObiekt(); }); });
}

void TFSzukanieZaginionychB::TimerWarunkowTimer()
{
    TimerWarunkow.stop();
    const qx::db::Engine engine = DataM->EditConnection.Physical().engine();
    const search::TWarunekWyszukiwania w =
        search::WarunekWyszukiwania(MWarunki->toPlainText(), engine, QLocale().decimalPoint().at(0));
    for (auto it = BrowseDataSet.Parameters.begin(); it != BrowseDataSet.Parameters.end();)
        it = it.key().startsWith(u'w') && it.key().mid(1).toInt() > 0 ? BrowseDataSet.Parameters.erase(it) : ++it;
    BrowseDataSet.SqlMainFilter = w.Sql;
    for (auto it = w.Wartosci.cbegin(); it != w.Wartosci.cend(); ++it)
        BrowseDataSet.Parameters.insert(it.key(), it.value());
    Odswiez();
    PokazBiezacyObiekt();
}

void TFSzukanieZaginionychB::PokazBiezacyObiekt()
{
    if (!DBGrid->CurrentId()) {
        FrWlasciwosciObiektu->PokazObiekt(0, 0, false);
        return;
    }
    FrWlasciwosciObiektu->PokazObiekt(DBGrid->FieldValue(QStringLiteral("IDTypu")).toInt(),
                                      DBGrid->FieldValue(QStringLiteral("IDOryginalu")).toLongLong(), false);
}

void TFSzukanieZaginionychB::WstawKod(const QString& kod)
{
    QTextCursor k = MWarunki->textCursor();
    k.movePosition(QTextCursor::StartOfBlock);
    k.insertText(u'(' + kod + QStringLiteral(") "));
}

void TFSzukanieZaginionychB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Admin.HistZapis.DrZestOper"));
    // The operation history's report, under today's date.
    QVariantList p(37);
    p[0] = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    PrintReport(QStringLiteral("HistoriaDokumentow"), 0, p, true);
}

void TFSzukanieZaginionychB::BAktualizacjaClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Admin.Wyszuk.Aktualizacja.AktBazyWysz")))
        return;
    TFAktualizacjaBazyWyszukiwania dialog(this);
    dialog.exec();
}

void TFSzukanieZaginionychB::BDodajLinieClick()
{
    auto* asystent = new TFAsystenWyszukiwania(this);
    if (asystent->exec() != QDialog::Accepted)
        return;
    QTextCursor k = MWarunki->textCursor();
    k.select(QTextCursor::LineUnderCursor);
    k.insertText(asystent->Linia->text());
}

bool TFSzukanieZaginionychB::eventFilter(QObject* o, QEvent* e)
{
    if (o == DBGrid && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ControlModifier)) {
            WykonajZKomunikatem([this] { PokazDokument(); });
            return true;
        }
    }
    if (o == MWarunki && e->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent*>(e)->text();
        if (t == u"'" || t == u"\"")
            return true;
    }
    return TFBrowserTree::eventFilter(o, e);
}

void TFSzukanieZaginionychB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    setWindowTitle(QStringLiteral("Wyszukiwanie dokumentów"));
    FrWlasciwosciObiektu->UstawStanKategorii(
        UserIni.ReadString(SekcjaPozycjiOkna(), QStringLiteral("ExpandedState"), QStringLiteral("0")));
    MWarunki->setFocus();
}

void TFSzukanieZaginionychB::closeEvent(QCloseEvent* e)
{
    TFBrowserTree::closeEvent(e);
    UserIni.WriteString(SekcjaPozycjiOkna(), QStringLiteral("ExpandedState"), FrWlasciwosciObiektu->PobierzStanKategorii());
}

void registerObjectTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(TypSzukania,
                                [](QObject* o) { return new TFSzukanieZaginionychB(qobject_cast<QWidget*>(o)); });
    // The properties frame of the VAT registers' lists.
    UslugiRamek.RamkaWlasciwosciObiektu.wypelnij(
        QStringLiteral("search_ui"), [](QWidget* wlasciciel) -> TRamkaWlasciwosciObiektu* {
            return new TFrWlasciwosciObiektu(wlasciciel);
        });
}

} // namespace qx::search_ui
