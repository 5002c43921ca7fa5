// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/asset_register_window.h"
#include "assets_ui/asset_card.h"
#include "assets/asset_register.h"
#include "assets/records.h"
#include "assets/depreciation_run.h"
#include "book/services/asset_services.h"
#include "assets_ui/acceptance_wizard.h"
#include "assets_ui/depreciation_totals_window.h"
#include "book_ui/art24d_ops/operations_frame.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/filter_host.h"
#include "framework/filters/filter_node.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QBoxLayout>
#include <QMenu>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace qx::assets_ui {

namespace {

qx::db::Connection& odczyt()
{
    return DataM->EditConnection.Physical();
}

TFilterNode* dziadek(TFilterNode* w)
{
    return w && w->Parent() ? w->Parent()->Parent() : nullptr;
}

int wybierzWarunku(TFilterComponent& k, int typ, int biezacy)
{
    return k.Wlasciciel && k.Wlasciciel->WybierzRekord ? k.Wlasciciel->WybierzRekord(typ, biezacy) : 0;
}

} // namespace

// ---- conditions ----

TFCSTWybierany::TFCSTWybierany(TFilterHost* wlasciciel, const QString& nazwa, int id, int typ)
    : TFilterComponent(wlasciciel)
{
    Nazwa = nazwa;
    IdKomponentu = id;
    Rodzaj = WarunekWybor;
    TypObiektu = typ;
}

int TFCSTWybierany::WybierzWartosc(int biezacy, QString& opis)
{
    const int wybrany = wybierzWarunku(*this, TypObiektu, biezacy);
    const int id = wybrany != 0 ? wybrany : biezacy;
    if (const QString t = OpisWartosci(id); !t.isEmpty())
        opis = t;
    return id;
}

TFCSTKRST::TFCSTKRST(TFilterHost* wlasciciel) : TFCSTWybierany(wlasciciel, QStringLiteral("Klasyfikacje ŚT"), 104, 33) {}

TFilterNode* TFCSTKRST::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    for (const TKRSTStruct& k : std::as_const(Klasyfikacje))
        if (k.Id == wartosc && wartosc != -1) {
            wynik.Where = QStringLiteral("s.kod_kst = ") + wynik.Wartosc(k.Kod);
            break;
        }
    return dziadek(wezel);
}

void TFCSTKRST::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
    auto r = odczyt().exec(QStringLiteral("SELECT ID, KOD, NAZWA_KRST FROM RV_KRST ORDER BY KOD"));
    for (; !r.eof(); r.next()) {
        const TKRSTStruct k{r.value(0).toInt(), r.value(1).toString().trimmed()};
        Klasyfikacje << k;
        DodajWezel(grupa, k.Kod + QStringLiteral(". ") + r.value(2).toString(), k.Id, 0);
    }
}

QString TFCSTKRST::OpisWartosci(int id)
{
    auto r = odczyt().exec(QStringLiteral("SELECT KOD, NAZWA_KRST FROM RV_KRST WHERE ID = ?"),
                           qx::db::Params(QVariantList{id}));
    if (r.eof())
        return {};
    Klasyfikacje << TKRSTStruct{id, r.value(0).toString().trimmed()};
    return r.value(0).toString().trimmed() + QStringLiteral(". ") + r.value(1).toString();
}

TFCSTMiejsce::TFCSTMiejsce(TFilterHost* wlasciciel) : TFCSTWybierany(wlasciciel, QStringLiteral("Miejsce"), 103, 35) {}

TFilterNode* TFCSTMiejsce::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (wartosc != -1)
        wynik.Where = QStringLiteral("s.id_miejsca = ") + wynik.Wartosc(wartosc);
    return dziadek(wezel);
}

void TFCSTMiejsce::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    DodajWezel(grupa, QStringLiteral("Wszystkie"), -1, 0);
    auto r = odczyt().exec(
        QStringLiteral("SELECT ID, NAZWA_MIEJSCA FROM RV_ST_MIEJSCE WHERE ID_FIRMY = ? ORDER BY NAZWA_MIEJSCA"),
        qx::db::Params(QVariantList{AktualnaFirma.Id}));
    for (; !r.eof(); r.next())
        DodajWezel(grupa, r.value(1).toString(), r.value(0).toInt(), 0);
}

QString TFCSTMiejsce::OpisWartosci(int id)
{
    auto r = odczyt().exec(QStringLiteral("SELECT NAZWA_MIEJSCA FROM RV_ST_MIEJSCE WHERE ID = ?"),
                           qx::db::Params(QVariantList{id}));
    return r.eof() ? QString() : r.value(0).toString();
}

TFCSTLista::TFCSTLista(TFilterHost* wlasciciel, const QString& nazwa, int id, const QString& kolumna,
                       QList<std::pair<QString, int>> wartosciDrzewa, QList<std::pair<QString, int>> wartosciDialogu)
    : TFilterComponent(wlasciciel), kolumna_(kolumna), drzewo_(std::move(wartosciDrzewa)),
      dialog_(std::move(wartosciDialogu))
{
    Nazwa = nazwa;
    IdKomponentu = id;
    Rodzaj = WarunekLista;
}

TFilterNode* TFCSTLista::WarunekSQL(TFilterNode* wezel, int wartosc, SQLInfo& wynik)
{
    if (wartosc != -1)
        wynik.Where = kolumna_ + QStringLiteral(" = ") + wynik.Wartosc(wartosc);
    return dziadek(wezel);
}

void TFCSTLista::DodajWezlyWartosci(TFilterHost&, TFilterNode* grupa, int)
{
    for (const auto& [podpis, kod] : std::as_const(drzewo_))
        DodajWezel(grupa, podpis, kod, 0);
}

void TFCSTLista::WypelnijWartosciFiltru(int linia, TFilterValueSink& dialog)
{
    for (const auto& [podpis, kod] : std::as_const(dialog_))
        dialog.DodajWartosc(linia, podpis, kod);
}

// ---- the register ----

TFSrodekTrwalyB::TFSrodekTrwalyB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FSrodekTrwalyB"));
    setWindowTitle(QStringLiteral("Środki trwałe, wartości niematerialne lub prawne"));
    LBig->setText(QStringLiteral("Środki trwałe"));
    FrWyksiegowania = new book_ui::TFrWyksiegowania(this, book_ui::UkladWyksiegowan::A);
    FrWyksiegowania->Przegladarka = this;
    FrWyksiegowania->hide();
    FrWyksiegowania->UstawKolory(DBGrid->palette().color(QPalette::Base),
                                 DBGrid->palette().color(QPalette::AlternateBase), QColor(Qt::lightGray));
    DrukWymagaWierszy = true;
    BrowseDataSet.SqlMainID = assets::KluczRejestruST;
    BrowseDataSet.SqlMainFilter = assets::FiltrRejestruST;
    BrowseDataSet.SqlOrder = assets::PorzadekRejestruST;
    ZbudujZapytanie();
    UstawTypObiektu(31);

    const QList<std::pair<QString, int>> statusy{{QStringLiteral("Aktywny"), 1},
                                                 {QStringLiteral("Nieaktywny"), 2},
                                                 {QStringLiteral("Wykreślony"), 3}};
    const QList<std::pair<QString, int>> rodzaje{{QStringLiteral("Środki trwałe"), 1},
                                                 {QStringLiteral("Wartości niematerialne lub prawne"), 2}};
    Filtry.DodajKomponent<TFCSTKRST>();
    Filtry.DodajKomponent<TFCSTMiejsce>();
    Filtry.DodajKomponent<TFCSTLista>(QStringLiteral("Status"), 101, QStringLiteral("s.status"),
                                      QList<std::pair<QString, int>>{{QStringLiteral("Wszystkie"), -1}} + statusy,
                                      statusy);
    Filtry.DodajKomponent<TFCSTLista>(QStringLiteral("Rodzaj"), 102, QStringLiteral("s.rodzaj"),
                                      QList<std::pair<QString, int>>{{QStringLiteral("Wszystkie"), -1}} + rodzaje,
                                      rodzaje);

    if (BrowseModel* m = DBGrid->Model())
        m->Describe(assets::KolumnyOknaRejestruST());
    DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        BrowseModel* m = DBGrid->Model();
        if (!m)
            return;
        if (i.column() == m->ColumnIndex(QStringLiteral("rodzaj")))
            tekst = assets::TekstRodzajuST(i.data(BrowseModel::ValueRole).toInt());
        else if (i.column() == m->ColumnIndex(QStringLiteral("status")))
            tekst = assets::TekstStatusuST(i.data(BrowseModel::ValueRole).toInt());
    };

    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Pokaż tylko użytkowane w aktualnym roku   <F9>"));
    BInsert->setText(QStringLiteral("Dodaj"));
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{BInsert, BUpdate, BDel, BDrukuj})
        disconnect(b, &QAbstractButton::clicked, this, nullptr);
    connect(BInsert, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BInsertClick(); }); });
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(BDel, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelClick(); }); });
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(); }); });

    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    BOperacje = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Dzi&ałania"), QStringLiteral("Ctrl+A"),
                                       int(Qt::CTRL) | Qt::Key_A, l);
    BGrafika = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Grafika"), QStringLiteral("Ctrl+G"),
                                      int(Qt::CTRL) | Qt::Key_G, l);
    BHistoria = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("&Historia"), QStringLiteral("Ctrl+H"),
                                       int(Qt::CTRL) | Qt::Key_H, l);
    BRozlicz = DodajPrzyciskZeSkrotem(pasek, uklad, QStringLiteral("Rozlicz"), QStringLiteral("Ctrl+R"),
                                      int(Qt::CTRL) | Qt::Key_R, l);
    BOperacje->setObjectName(QStringLiteral("BOperacje"));
    BGrafika->setObjectName(QStringLiteral("BGrafika"));
    BHistoria->setObjectName(QStringLiteral("BHistoria"));
    BRozlicz->setObjectName(QStringLiteral("BRozlicz"));
    connect(BOperacje, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BOperacjeClick(); }); });
    connect(BGrafika, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BGrafikaClick(); }); });
    connect(BHistoria, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BHistoriaClick(); }); });
    connect(BRozlicz, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BRozliczClick(); }); });

    BWyksiegowania = Przelacznik(LBig->parentWidget(), QStringLiteral("BWyksiegowania"), QStringLiteral("24d"),
                                 QStringLiteral("Operacje związane z art 24d PDOF"), true);
    if (auto* gora = qobject_cast<QBoxLayout*>(LBig->parentWidget()->layout()))
        gora->insertWidget(gora->indexOf(LBig) + 1, BWyksiegowania);
    connect(BWyksiegowania, &QToolButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BWyksiegowaniaClick(); }); });

    // The art. 24d panel under the grid, in the grid's place beside the tree.
    const int miejsce = Splitter1->indexOf(DBGrid);
    Splitter2 = new QSplitter(Qt::Vertical);
    Splitter2->setObjectName(QStringLiteral("Splitter2"));
    Splitter2->addWidget(DBGrid);
    Panel3 = new QWidget(Splitter2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* u = new QVBoxLayout(Panel3);
    u->setContentsMargins(0, 0, 0, 0);
    u->addWidget(FrWyksiegowania);
    Splitter2->addWidget(Panel3);
    Splitter2->setStretchFactor(0, 1);
    Splitter1->insertWidget(miejsce, Splitter2);
    Splitter1->setStretchFactor(miejsce, 1);
    Panel3->hide();

    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mPokazDR = pokaz->addAction(QStringLiteral("Dokumenty rozliczające"));
    mWRejestrzeVAT = pokaz->addAction(QStringLiteral("Dokumenty powiązane w rejestrze VAT"));
    mPokaz->setMenu(pokaz);
    mPokaz->setVisible(true);
    connect(mPokazDR, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mPokazDRClick(false); }); });
    connect(mWRejestrzeVAT, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { mPokazDRClick(true); }); });
    mAktualizujOperacje24D = BrowserMenu->addAction(QStringLiteral("Aktualizuj operacje związane z art 24d PDOF"));
    connect(mAktualizujOperacje24D, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { mAktualizujOperacje24DClick(); }); });

    OperacjeMenu = new QMenu(this);
    OperacjeMenu->setObjectName(QStringLiteral("OperacjeMenu"));
    const auto pozycja = [this](const QString& tekst, void (TFSrodekTrwalyB::*akcja)()) {
        QAction* a = OperacjeMenu->addAction(tekst);
        connect(a, &QAction::triggered, this, [this, akcja] { WykonajZKomunikatem([this, akcja] { (this->*akcja)(); }); });
        return a;
    };
    mAmortyzacja = pozycja(QStringLiteral("Amo&rtyzacja"), &TFSrodekTrwalyB::mAmortyzacjaClick);
    mCofniecieAmortyzacji = pozycja(QStringLiteral("Co&fnij amortyzację"), &TFSrodekTrwalyB::mCofniecieAmortyzacjiClick);
    mRenumeracjaLP = pozycja(QStringLiteral("Renumeracja liczby &porządkowej"), &TFSrodekTrwalyB::mRenumeracjaLPClick);
    OperacjeMenu->addSeparator();
    mModernizacja = pozycja(QStringLiteral("&Modernizacja"), &TFSrodekTrwalyB::mModernizacjaClick);
    mWykreslenie = pozycja(QStringLiteral("&Wykreślenie"), &TFSrodekTrwalyB::mWykreslenieClick);
    OperacjeMenu->addSeparator();
    mDiagnostyka = pozycja(QStringLiteral("Diagnostyka"), &TFSrodekTrwalyB::mDiagnostykaClick);

    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
}

void TFSrodekTrwalyB::ZbudujZapytanie()
{
    const QDate miesiac = AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
    const assets::ZapytanieRejestru z = assets::ZapytanieRejestruST(AktualnaFirma.Id, miesiac);
    BrowseDataSet.SqlSource = z.Zrodlo;
    BrowseDataSet.PageColumns = assets::KolumnyStronyRejestruST(z, miesiac);
    KolumnaRoku = z.KolumnaRoku;
    parametry_ = z.Parametry;
    for (auto it = parametry_.cbegin(); it != parametry_.cend(); ++it)
        BrowseDataSet.Parameters.insert(it.key(), it.value());
}

void TFSrodekTrwalyB::UstawFiltrSQL(bool reset)
{
    TFBrowserTree::UstawFiltrSQL(reset);
    for (auto it = parametry_.cbegin(); it != parametry_.cend(); ++it)
        BrowseDataSet.Parameters.insert(it.key(), it.value());
}

void TFSrodekTrwalyB::PoZmianieMiesiaca()
{
    WykonajZKomunikatem([this] {
        const std::optional<qint64> id = DBGrid->CurrentId();
        ZbudujZapytanie();
        ProTreeChange();
        if (id && BDel->isEnabled())
            DBGrid->LocateId(*id);
    });
}

void TFSrodekTrwalyB::showEvent(QShowEvent* e)
{
    TFBrowserTree::showEvent(e);
    if (pokazany_)
        return;
    pokazany_ = true;
    if (BrowseModel* m = DBGrid->Model()) {
        const QList<BrowseModel::ShownColumn> kolumny = assets::KolumnyOknaRejestruST();
        const QStringList nazwy = m->ColumnNames();
        for (int i = 0; i < nazwy.size(); ++i)
            if (!BrowseModel::Shows(kolumny, nazwy.at(i)))
                DBGrid->setColumnHidden(i, true);
    }
    const QString s = SekcjaPozycjiOkna();
    QString w;
    if (AktualnyRok < 2013) {
        BWyksiegowania->hide();
    } else if (ReadIni(s, QStringLiteral("BWyksiegowania"), w, QStringLiteral("0")) == QLatin1String("1")) {
        BWyksiegowania->setChecked(true);
        FrWyksiegowania->UstawSortowanie(ReadIni(s, QStringLiteral("BWyksSortOrder"), w, QStringLiteral("1")).toInt());
        FrWyksiegowania->Tag = ReadIni(s, QStringLiteral("BWyksHeight"), w, QStringLiteral("190")).toInt();
    }
    BWyksiegowania->setEnabled(AktualnaFirma.Miesiac24d.isValid() && AktualnaFirma.Miesiac24d < QDate(2100, 1, 1));
    if (!BWyksiegowania->isEnabled())
        BWyksiegowania->setChecked(false);
    UlozPanelWyksiegowan();
    // Once the window has its size the panel takes its height.
    QTimer::singleShot(0, this, [this] { UlozPanelWyksiegowan(); });
}

void TFSrodekTrwalyB::closeEvent(QCloseEvent* e)
{
    if (AktualnyRok > 2012) {
        const QString s = SekcjaPozycjiOkna();
        WriteIni(s, QStringLiteral("BWyksiegowania"), BWyksiegowania->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        WriteIni(s, QStringLiteral("BWyksSortOrder"), QString::number(FrWyksiegowania->Sortowanie()));
        WriteIni(s, QStringLiteral("BWyksHeight"), QString::number(FrWyksiegowania->Tag));
    }
    TFBrowserTree::closeEvent(e);
}

void TFSrodekTrwalyB::UlozPanelWyksiegowan()
{
    const bool wlaczony = BWyksiegowania->isChecked();
    Panel3->setVisible(wlaczony);
    FrWyksiegowania->setVisible(wlaczony);
    if (!wlaczony)
        return;
    const int objasnienia = FrWyksiegowania->mPokazObjasnienia && FrWyksiegowania->mPokazObjasnienia->isChecked()
                                ? FrWyksiegowania->mObjasnienia->height()
                                : 0;
    const int wysokosc = FrWyksiegowania->Tag + objasnienia;
    Splitter2->setSizes({std::max(Splitter2->height() - wysokosc, 1), wysokosc});
}

void TFSrodekTrwalyB::PokazWyksiegowania(bool wymus, bool tryb)
{
    if (const auto id = DBGrid->CurrentId())
        FrWyksiegowania->PokazOperacje(QString::number(*id), true, wymus, tryb);
}

void TFSrodekTrwalyB::DBGridChangeSelection()
{
    if (BWyksiegowania->isChecked())
        PokazWyksiegowania(false);
}

void TFSrodekTrwalyB::BWyksiegowaniaClick()
{
    UlozPanelWyksiegowan();
    if (BWyksiegowania->isChecked())
        PokazWyksiegowania(false);
}

void TFSrodekTrwalyB::mAktualizujOperacje24DClick()
{
    if (BWyksiegowania->isChecked())
        PokazWyksiegowania(true, true);
}

QList<int> TFSrodekTrwalyB::WybraneSrodki() const
{
    QList<int> ids;
    for (qint64 id : DBGrid->MarkedIds())
        ids << int(id);
    if (ids.isEmpty())
        if (const auto id = DBGrid->CurrentId())
            ids << int(*id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

void TFSrodekTrwalyB::BInsertClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.EwST.Dod"));
    const int id = UruchomPrzyjecieST(this);
    if (id >= 0) {
        DBGrid->RefreshIt();
        DBGrid->LocateId(id);
        PokazWyksiegowania(true);
    }
    DBGrid->RefreshIt();
}

void TFSrodekTrwalyB::BUpdateClick()
{
    if (!BUpdate->isEnabled())
        return;
    if (const auto id = DBGrid->CurrentId()) {
        PokazNiezweryfikowaneDokumenty(int(*id));
        if (OstrzezORozliczeniuSrodka(int(*id), false))
            return;
    }
    TFBrowser::BUpdateClick();
    PokazWyksiegowania(true);
}

void TFSrodekTrwalyB::BHistoriaClick()
{
    PokazHistorieDokumentu(DBGrid, 31, AktualnaFirma.Id);
}

void TFSrodekTrwalyB::BOperacjeClick()
{
    DBGrid->SynchronizeDataSet();
    const int status = DBGrid->FieldValue(QStringLiteral("status")).toInt();
    const int rodzaj = DBGrid->FieldValue(QStringLiteral("rodzaj")).toInt();
    const QString nazwa = DBGrid->FieldValue(QStringLiteral("nazwa")).toString();
    const bool dostepne = status == assets::StatusAktywny && rodzaj != assets::RodzajWartoscNiematerialna;
    mModernizacja->setEnabled(dostepne);
    mWykreslenie->setEnabled(dostepne);
    const QDate miesiac = assets::PoczatekMiesiaca(AktualnyMiesiac);
    const bool amortyzacja = book::CzyAmortyzacjaDoWykonania(odczyt(), AktualnaFirma.Id, miesiac);
    mAmortyzacja->setEnabled(amortyzacja);
    // A greyed command says why.
    const assets::TPowodBrakuAmortyzacji powod =
        amortyzacja ? assets::TPowodBrakuAmortyzacji{} : assets::PowodBrakuAmortyzacjiST(odczyt(), AktualnaFirma.Id, miesiac);
    mAmortyzacja->setText(powod.Krotko.isEmpty() ? QStringLiteral("Amo&rtyzacja")
                                                 : QStringLiteral("Amo&rtyzacja (") + powod.Krotko + u')');
    mAmortyzacja->setToolTip(powod.Opis);
    mAmortyzacja->setStatusTip(powod.Opis);
    OperacjeMenu->setToolTipsVisible(true);
    mCofniecieAmortyzacji->setEnabled(CzyMoznaCofnacAmortyzacje());
    mModernizacja->setText(QStringLiteral("&Modernizacja  : ") + nazwa);
    mWykreslenie->setText(QStringLiteral("&Wykreślenie   : ") + nazwa);
    OperacjeMenu->popup(BOperacje->mapToGlobal(QPoint(0, 0)));
}

void registerAssetRegisterType(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(31, [](QObject* owner) { return new TFSrodekTrwalyB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::assets_ui
