// SPDX-License-Identifier: GPL-3.0-or-later
#include "vat_ui/list/register_list_window.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries/classifications.h"
#include "dictionaries_ui/classification_windows.h"
#include "framework/forms/form_services.h"
#include "framework/forms/widgets.h"
#include "framework/frames/object_properties_frame.h"
#include "framework/browser/document_history.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "vat/entries/art89a.h"
#include "vat/list/register_filters.h"
#include "vat/rates.h"
#include "vat_ui/list/operations_ui.h"
#include "vat_ui/print/register_print_window.h"
#include "vat_ui/rate_summary_frame.h"
#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <cstdlib>

namespace qx::vat_ui {
namespace {

std::function<TRamkaBuforaRejestru(TFBrowser*)>& fabrykaBufora()
{
    static std::function<TRamkaBuforaRejestru(TFBrowser*)> f;
    return f;
}

std::function<TRamkaWyksiegowanRejestru(TFBrowser*)>& fabrykaWyksiegowan()
{
    static std::function<TRamkaWyksiegowanRejestru(TFBrowser*)> f;
    return f;
}

// The history's picture drawn for an entry waiting in the buffer (the grids'
// own list has no picture of that number).
constexpr int ObrazekBufora = 30;

QLineEdit* poleSumy(QWidget* rodzic, const char* nazwa)
{
    auto* e = new QLineEdit(rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setText(FormatujKwote(Currency{}));
    return e;
}

bool jedynka(const QString& s, const QString& klucz)
{
    return UserIni.ReadString(s, klucz, QStringLiteral("0")).trimmed() == QLatin1String("1");
}

} // namespace

void UstawFabrykeRamkiBuforaRejestru(std::function<TRamkaBuforaRejestru(TFBrowser*)> fabryka)
{
    fabrykaBufora() = std::move(fabryka);
}

void UstawFabrykeRamkiWyksiegowanRejestru(std::function<TRamkaWyksiegowanRejestru(TFBrowser*)> fabryka)
{
    fabrykaWyksiegowan() = std::move(fabryka);
}

TFZapisRejestrB::TFZapisRejestrB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FZapisRejestrB"));
    UstawTypObiektu(qx::vat::TypListyRejestru);
    IdRejestru = KontekstOkna;

    PPeep = new TFrPodsumowaniaWStawkach(this);
    PPeep->setObjectName(QStringLiteral("PPeep"));
    PPeep->UstawKolory(TQXDBGrid::KolorWindows(OpcjeIni.BrowserLiniaParzysta),
                       TQXDBGrid::KolorWindows(OpcjeIni.BrowserLiniaParzysta2));
    PPeep->PrzygotujKolumny(int(qx::vat::StawkiVAT.Stawki().size()) - 2);
    PPeep->PokazNrKsiegi = true;

    // Picker mode: the register of the caller's parameter, read-only.
    const int wybor = PobierzParametr(QStringLiteral("NrRejestruVAT")).toInt();
    Wybor = wybor != 0;
    if (Wybor)
        IdRejestru = wybor;

    ustawPrzyciski();

    std::optional<qx::vat::TDaneRejestru> dane;
    WykonajZKomunikatem([&] {
        dane = qx::vat::WczytajDaneRejestru(DataM->EditConnection.Physical(), AktualnaFirma.Id, IdRejestru, Wybor);
    });
    if (!dane) {
        Usuniety = true;
        PokazKomunikat(qx::vat::KomunikatUsunietegoRejestru(), QStringLiteral("Uwaga !"), MB_ICONERROR | MB_OKCANCEL);
        return;
    }
    Rejestr = *dane;
    setWindowTitle(QStringLiteral("Rejestr ") + Rejestr.Nazwa);
    LBig->setText(windowTitle());
    LBig->setToolTip(QString::number(IdRejestru));

    Ustawienia = qx::vat::UstawieniaWariantu(Rejestr.Wariant_Vat7, AktualnyRok, Wybor);
    KolumnaRoku = Ustawienia.KolumnaRoku;
    BrowseDataSet.Parameters.insert(Ustawienia.WartosciKolumnyRoku);
    if (!Ustawienia.PodpowiedzRoku.isEmpty())
        BRokFiltruj->setToolTip(Ustawienia.PodpowiedzRoku);
    BRokFiltruj->setVisible(!KolumnaRoku.isEmpty());
    PokazPrzycisk(BDoKsiegi, Ustawienia.DoKsiegi);
    PokazPrzycisk(BKasowy, Ustawienia.Kasowy && !Wybor);
    DBGrid->Tag = Ustawienia.TagSiatki;
    if (AktualnaFirma.IdRodzaju == 2 || AktualnaFirma.IdRodzaju == 3) {
        BDoKsiegi->setText(QStringLiteral("Do Ewidencji"));
        if (TQXShortcutLabel* e = Etykiety_.value(BDoKsiegi)) {
            e->setText(QStringLiteral("Ctrl+E"));
            e->Shortcut = QKeyCombination(Qt::CTRL | Qt::Key_E).toCombined();
        }
    }

    if (Wybor) {
        const QString nip = PobierzParametr(QStringLiteral("NIPKontrahenta")).toString();
        const QDate data = PobierzParametr(QStringLiteral("DataDokumentuKorygujacego")).toDate();
        const qint64 biezacy = PobierzParametr(QStringLiteral("IDBiezacegoZapisu")).toLongLong();
        // The art. 89a source never names a source itself.
        FiltrGlowny = PobierzParametr(qx::vat::ParametrWyboruArt89a).toBool()
                          ? qx::vat::FiltrWyboruArt89a(AktualnaFirma.Id, IdRejestru, data, nip, biezacy)
                          : qx::vat::FiltrWyboruRejestru(AktualnaFirma.Id, IdRejestru, data, nip, biezacy);
    } else {
        FiltrGlowny = qx::vat::FiltrGlownyRejestru(AktualnaFirma.Id, IdRejestru);
    }
    BrowseDataSet.SqlMainFilter = FiltrGlowny.Sql;
    for (auto it = FiltrGlowny.Parametry.cbegin(); it != FiltrGlowny.Parametry.cend(); ++it)
        BrowseDataSet.Parameters.insert(it.key(), it.value());
    BrowseDataSet.SqlMainID = QStringLiteral("ID");
    BrowseDataSet.SqlOrder = qx::vat::PorzadekRejestru;

    qx::vat::DodajKomponentyRejestru(Filtry, Rejestr.Wariant_Vat7);
    ustawKolumny();
    // The buffer column shows only the buffer's picture.
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        const BrowseModel* m = DBGrid->Model();
        if (!m)
            return;
        if (index.column() == m->ColumnIndex(QStringLiteral("ID_FIRMY"))) {
            DrawCellIcon(index.column(), true, QStringLiteral("-") + QString::number(AktualnaFirma.Id),
                         ObrazekHistorii(ObrazekBufora), index.column(), painter, rect, text);
            return;
        }
        const int styl = StylZnacznika(index.column());
        if (styl != 0)
            text = qx::vat::ZnacznikZaznaczony(styl, index.data(BrowseModel::ValueRole)) ? QStringLiteral("✓") : QString();
    };
    if (Wybor)
        UstawTylkoDoOdczytu();
}

void TFZapisRejestrB::PokazPrzycisk(QAbstractButton* b, bool widoczny)
{
    // A hidden button takes no key either.
    b->setVisible(widoczny);
    b->setEnabled(widoczny && !Wybor);
    if (TQXShortcutLabel* e = Etykiety_.value(b))
        e->setVisible(widoczny);
}

int TFZapisRejestrB::StylZnacznika(int kolumna) const
{
    const BrowseModel* m = DBGrid->Model();
    const QStringList widok = qx::vat::KolumnyWidokuRejestru();
    for (const qx::vat::TKolumnaRejestru& k : Kolumny)
        if (k.Rodzaj == qx::vat::RodzajKolumny::Znacznik && m && m->ColumnIndex(widok.value(k.Pozycja)) == kolumna)
            return k.StylZnacznika;
    return 0;
}

void TFZapisRejestrB::ustawPrzyciski()
{
    auto* pasek = BInsert->parentWidget();
    auto* uklad = qobject_cast<QBoxLayout*>(pasek->layout());
    TQXShortcutLabel* l = nullptr;
    const auto dodaj = [&](const char* nazwa, const char* tekst, const char* skrot, int klawisz) {
        TQXButton* b = DodajPrzyciskZeSkrotem(pasek, uklad, QString::fromUtf8(tekst), QString::fromLatin1(skrot), klawisz, l);
        b->setObjectName(QString::fromLatin1(nazwa));
        connect(b, &QAbstractButton::clicked, this, [this] { NiedostepneClick(); });
        Etykiety_.insert(b, l);
        return b;
    };
    BSumowanie = dodaj("BSumowanie", "&Sumowanie", "Ctrl+S", QKeyCombination(Qt::CTRL | Qt::Key_S).toCombined());
    BDoKsiegi = dodaj("BDoKsiegi", "Do &księgi", "Ctrl+K", QKeyCombination(Qt::CTRL | Qt::Key_K).toCombined());
    BDoKsiegi->setToolTip(QStringLiteral("Dodanie do księgi zapisu zawierającego sumę ręcznych wpisów do rejestru"));
    BRozlicz = dodaj("BRozlicz", "Rozlicz", "Ctrl+R", QKeyCombination(Qt::CTRL | Qt::Key_R).toCombined());
    BKasowy = dodaj("BKasowy", "Rejestr za bieżąc&y okres", "Ctrl+Y", QKeyCombination(Qt::CTRL | Qt::Key_Y).toCombined());
    BKlasyfikacje = dodaj("BKlasyfikacje", "Klasyfikacje &zapisów", "Ctrl+Z", QKeyCombination(Qt::CTRL | Qt::Key_Z).toCombined());
    btOperacje = dodaj("btOperacje", "&Operacje", "Ctrl+O", QKeyCombination(Qt::CTRL | Qt::Key_O).toCombined());
    PokazPrzycisk(btOperacje, AktualnyUzytkownik.OperacjeBezposrednie);
    BDrukujBufor = dodaj("BDrukujBufor", "Drukuj (bufor)", "Shift+Ctrl+D", QKeyCombination(Qt::SHIFT | Qt::CTRL | Qt::Key_D).toCombined());
    // Both prints: posted entries (tag 1) and the buffer (tag -1).
    disconnect(BDrukujBufor, &QAbstractButton::clicked, this, nullptr);
    connect(BDrukujBufor, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(-1); }); });
    BDrukuj->show();
    BDrukuj->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDrukujClick(1); }); });
    BHistoria = dodaj("BHistoria", "&Historia", "Ctrl+H", QKeyCombination(Qt::CTRL | Qt::Key_H).toCombined());
    uklad->removeWidget(BClose);
    uklad->addWidget(BClose);

    PolaczOperacje(*this);

    BShowSum = Przelacznik(this, QStringLiteral("BShowSum"), QStringLiteral("Σ"),
                           QStringLiteral("Sumowanie w bieżącym filtrze"));
    BPeep = Przelacznik(this, QStringLiteral("BPeep"), QStringLiteral("%"),
                        QStringLiteral("Podgląd szczegółów dokumentu"));
    // The art. 24d write-off frame takes its place under the grid once the
    // book's frame can be embedded; until then its button stays hidden.
    BWyksiegowania = new QToolButton(this);
    BWyksiegowania->setObjectName(QStringLiteral("BWyksiegowania"));
    BWyksiegowania->setCheckable(true);
    BWyksiegowania->hide();
    if (auto* gora = qobject_cast<QBoxLayout*>(BRokFiltruj->parentWidget() ? BRokFiltruj->parentWidget()->layout() : nullptr)) {
        gora->addWidget(BShowSum);
        gora->addWidget(BPeep);
        gora->addWidget(BWyksiegowania);
    }

    PSum = new QWidget(this);
    PSum->setObjectName(QStringLiteral("PSum"));
    PSum->setToolTip(QStringLiteral("Suma wartości w bieżącym filtrze"));
    auto* ls = new QHBoxLayout(PSum);
    ls->setContentsMargins(4, 2, 4, 2);
    auto* suma = new QLabel(QStringLiteral("<b><u>SUMA:</u></b>"), PSum);
    suma->setToolTip(QStringLiteral("Sumy zapisów w bieżącym widoku"));
    ls->addWidget(suma);
    LSumNetto = poleSumy(PSum, "LSumNetto");
    LSumVAT = poleSumy(PSum, "LSumVAT");
    LSumBrutto = poleSumy(PSum, "LSumBrutto");
    for (const auto& [etykieta, pole] : {std::pair{"Netto:", LSumNetto}, std::pair{"VAT:", LSumVAT},
                                         std::pair{"Brutto:", LSumBrutto}}) {
        ls->addWidget(new QLabel(QString::fromLatin1(etykieta), PSum));
        ls->addWidget(pole);
    }
    ls->addStretch();

    if (fabrykaBufora())
        IleWBuforze = fabrykaBufora()(this);
    if (fabrykaWyksiegowan())
        Wyksiegowania = fabrykaWyksiegowan()(this);
    if (Wyksiegowania.Ramka) {
        BWyksiegowania->setText(QStringLiteral("24d"));
        BWyksiegowania->setToolTip(QStringLiteral("Wyksięgowania art. 24d PDOF"));
        BWyksiegowania->show();
    }

    BCategory = new QToolButton(this);
    BCategory->setObjectName(QStringLiteral("BCategory"));
    BCategory->setText(QStringLiteral("K"));
    BCategory->setToolTip(QStringLiteral("Podgląd przypisanych klasyfikacji"));
    BCategory->setCheckable(true);
    if (auto* gora = qobject_cast<QBoxLayout*>(BRokFiltruj->parentWidget() ? BRokFiltruj->parentWidget()->layout() : nullptr))
        gora->addWidget(BCategory);

    pnInfos = new QWidget(this);
    pnInfos->setObjectName(QStringLiteral("pnInfos"));
    auto* li = new QHBoxLayout(pnInfos);
    li->setContentsMargins(0, 0, 0, 0);
    FrKlasyfikacjeTree = new qx::dictionaries_ui::TFrKlasyfikacjeTree(pnInfos);
    FrKlasyfikacjeTree->setObjectName(QStringLiteral("FrKlasyfikacjeTree"));
    FrKlasyfikacjeTree->Polaczenie = [this]() -> qx::db::Connection& {
        return (BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    FrKlasyfikacjeTree->hide();
    li->addWidget(FrKlasyfikacjeTree);
    FrWlasciwosciObiektu = NowaRamkaWlasciwosciObiektu(pnInfos);
    FrWlasciwosciObiektu->Polaczenie = [this]() -> qx::db::Connection& {
        return (BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical();
    };
    li->addWidget(FrWlasciwosciObiektu);
    FrWlasciwosciObiektu->hide();
    pnInfos->hide();
    BWlasciwosciObiektu->show();
    BWlasciwosciObiektu->setText(QStringLiteral("i"));

    // The frames go into the list area: the buffer counter above the grid,
    // the summary and the sums under it.
    if (auto* s = qobject_cast<QSplitter*>(DBGrid->parentWidget())) {
        auto* obszar = new QWidget;
        auto* lo = new QVBoxLayout(obszar);
        lo->setContentsMargins(0, 0, 0, 0);
        s->replaceWidget(s->indexOf(DBGrid), obszar);
        if (IleWBuforze.Ramka)
            lo->addWidget(IleWBuforze.Ramka);
        lo->addWidget(DBGrid, 1);
        lo->addWidget(PPeep);
        if (Wyksiegowania.Ramka)
            lo->addWidget(Wyksiegowania.Ramka);
        lo->addWidget(PSum);
        DBGrid->show();
        s->addWidget(pnInfos);
        pnInfos->hide();
    }
    PPeep->hide();
    PSum->hide();
    connect(BShowSum, &QToolButton::toggled, this, [this] { WykonajZKomunikatem([this] { BShowSumClick(); }); });
    connect(BPeep, &QToolButton::toggled, this, [this] { WykonajZKomunikatem([this] { BPeepClick(); }); });
    if (Wyksiegowania.Ramka) {
        Wyksiegowania.Ramka->hide();
        connect(BWyksiegowania, &QToolButton::toggled, this,
                [this] { WykonajZKomunikatem([this] { BWyksiegowaniaClick(); }); });
    }
    // Alt+M on the grid: the summary sums the marked entries or the current one.
    SumujZaznaczoneKlawiszem(DBGrid, PPeep);
    connect(BCategory, &QToolButton::toggled, this, [this] { WykonajZKomunikatem([this] { BCategoryClick(); }); });
    connect(BWlasciwosciObiektu, &QToolButton::toggled, this,
            [this] { WykonajZKomunikatem([this] { BWlasciwosciObiektuClick(); }); });
    if (auto* m = DBGrid->Model())
        connect(m, &QAbstractItemModel::modelReset, this, [this] { WykonajZKomunikatem([this] { DBGridReload(); }); });
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { WykonajZKomunikatem([this] { DBGridChangeSelection(); }); });

    if (Wybor) {
        for (QWidget* b : std::initializer_list<QWidget*>{BInsert, BUpdate, BDel, BDrukuj, BSumowanie, BDoKsiegi, BRozlicz,
                                                          BKasowy, BKlasyfikacje, BDrukujBufor, btOperacje, BHistoria})
            b->setEnabled(false);
        DBGrid->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void TFZapisRejestrB::ustawKolumny()
{
    Kolumny = qx::vat::KolumnyRejestru(Rejestr.Wariant_Vat7, Rejestr.Marza);
    const QStringList widok = qx::vat::KolumnyWidokuRejestru();
    BrowseDataSet.SqlSource = qx::vat::ZrodloRejestru(Kolumny);
    BrowseModel* m = DBGrid->Model();
    if (!m)
        return;
    for (const qx::vat::TKolumnaRejestru& k : Kolumny) {
        const QString nazwa = widok.value(k.Pozycja);
        m->SetCaption(nazwa, k.Naglowek);
        if (k.Rodzaj == qx::vat::RodzajKolumny::Kwota)
            m->SetKind(nazwa, BrowseModel::Kind::Money);
    }
}

void TFZapisRejestrB::UstawFiltrSQL(bool reset)
{
    TFBrowserTree::UstawFiltrSQL(reset);
}

void TFZapisRejestrB::showEvent(QShowEvent* e)
{
    if (Usuniety) {
        // Nothing to list: the window closes once shown.
        QDialog::showEvent(e);
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    TFBrowserTree::showEvent(e);
    // Marker and buffer columns at their widths, once the grid has columns.
    if (BrowseModel* m = DBGrid->Model()) {
        const QStringList widok = qx::vat::KolumnyWidokuRejestru();
        for (const qx::vat::TKolumnaRejestru& k : Kolumny) {
            const int i = m->ColumnIndex(widok.value(k.Pozycja));
            if (i >= 0 && k.Szerokosc > 0)
                DBGrid->setColumnWidth(i, k.Szerokosc);
            if (i >= 0 && !k.Podpowiedz.isEmpty())
                m->setHeaderData(i, Qt::Horizontal, k.Podpowiedz, Qt::ToolTipRole);
        }
        const int id = m->ColumnIndex(QStringLiteral("ID"));
        if (id >= 0)
            DBGrid->setColumnHidden(id, true);
    }
    if (!ukladWczytany_) {
        ukladWczytany_ = true;
        wczytajUklad();
    }
}

void TFZapisRejestrB::closeEvent(QCloseEvent* e)
{
    TFBrowserTree::closeEvent(e);
    if (!Usuniety && e->isAccepted())
        zapiszUklad();
}

void TFZapisRejestrB::wczytajUklad()
{
    const QString s = qx::vat::SekcjaUkladuRejestru(Rejestr.Nazwa);
    if (UserIni.ReadString(s, QStringLiteral("BRokFiltrujRV"), QStringLiteral("0")).trimmed().toInt() != 0
        && BRokFiltruj->isVisibleTo(this))
        BRokFiltruj->setChecked(true);
    BShowSum->setChecked(jedynka(s, QStringLiteral("SumButton")));
    BPeep->setChecked(jedynka(s, QStringLiteral("PeepButton")));
    if (Wyksiegowania.Ramka)
        BWyksiegowania->setChecked(jedynka(s, QStringLiteral("BWyksiegowania")));
    FrWlasciwosciObiektu->UstawStanKategorii(UserIni.ReadString(s, QStringLiteral("ExpandedState"), QString()));
    BWlasciwosciObiektu->setChecked(jedynka(s, QStringLiteral("BWlasciwosciObiektu")));
    BCategory->setChecked(jedynka(s, QStringLiteral("CategoryButton")));
}

void TFZapisRejestrB::zapiszUklad()
{
    const QString s = qx::vat::SekcjaUkladuRejestru(Rejestr.Nazwa);
    const auto jako = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    UserIni.WriteString(s, QStringLiteral("BRokFiltrujRV"), jako(BRokFiltruj->isChecked()));
    UserIni.WriteString(s, QStringLiteral("SumButton"), jako(BShowSum->isChecked()));
    UserIni.WriteString(s, QStringLiteral("PeepButton"), jako(BPeep->isChecked()));
    UserIni.WriteString(s, QStringLiteral("BWyksiegowania"), jako(BWyksiegowania->isChecked()));
    UserIni.WriteString(s, QStringLiteral("BWlasciwosciObiektu"), jako(BWlasciwosciObiektu->isChecked()));
    UserIni.WriteString(s, QStringLiteral("CategoryButton"), jako(BCategory->isChecked()));
    UserIni.WriteString(s, QStringLiteral("ExpandedState"), FrWlasciwosciObiektu->PobierzStanKategorii());
}

void TFZapisRejestrB::odswiezBufor()
{
    if (!IleWBuforze.Odswiez || KolumnaRoku.isEmpty())
        return;
    const qx::vat::TOkresBufora okres = qx::vat::OkresBuforaRejestru(AktualnyMiesiac, AktualnaFirma.KwartalnyVAT != 0);
    IleWBuforze.Odswiez(KolumnaRoku, Ustawienia.WartosciKolumnyRoku, IdRejestru, okres.Od, okres.Do);
}

void TFZapisRejestrB::DBGridReload()
{
    if (Usuniety)
        return;
    odswiezBufor();
    if (!BShowSum->isChecked())
        return;
    const qx::vat::TSumyRejestru s =
        qx::vat::SumyRejestru((BrowseDataSet.Connection ? *BrowseDataSet.Connection : DataM->EditConnection).Physical(),
                              BrowseDataSet.SqlMainFilter, BrowseDataSet.SqlMainJoin + u' ' + BrowseDataSet.SqlJoin,
                              BrowseDataSet.SqlFilter, BrowseDataSet.Parameters);
    LSumNetto->setText(FormatujKwote(s.Netto));
    LSumVAT->setText(FormatujKwote(s.Vat));
    LSumBrutto->setText(FormatujKwote(s.Brutto));
}

void TFZapisRejestrB::PoZmianieMiesiaca()
{
    WykonajZKomunikatem([this] {
        odswiezBufor();
        // The main filter anew, narrowed again while the buffer button is down.
        if (!Usuniety && IleWBuforze.PrzyciskBufora) {
            BrowseDataSet.SqlMainFilter = FiltrGlowny.Sql;
            IleWBuforze.PrzyciskBufora();
        }
    });
}

void TFZapisRejestrB::IleWBuforzesbBuforClick()
{
    if (IleWBuforze.PrzyciskBufora)
        IleWBuforze.PrzyciskBufora();
}

void TFZapisRejestrB::BShowSumClick()
{
    PSum->setVisible(BShowSum->isChecked());
    DBGridReload();
}

void TFZapisRejestrB::BPeepClick()
{
    PPeep->setVisible(BPeep->isChecked());
    if (BPeep->isChecked())
        DBGridChangeSelection();
}

void TFZapisRejestrB::BWyksiegowaniaClick()
{
    if (!Wyksiegowania.Ramka)
        return;
    Wyksiegowania.Ramka->setVisible(BWyksiegowania->isChecked());
    if (BWyksiegowania->isChecked())
        DBGridChangeSelection();
}

void TFZapisRejestrB::SumujZapisy()
{
    if (!BPeep->isChecked())
        return;
    const std::optional<qint64> id = DBGrid->CurrentId();
    PPeep->UstawZapis(DBGrid->MarkedInList(), id ? QString::number(*id) : QStringLiteral("0"), false);
}

void TFZapisRejestrB::pokazKlasyfikacje()
{
    const std::optional<qint64> id = DBGrid->CurrentId();
    FrKlasyfikacjeTree->PokazDlaRekordu(qx::dictionaries::TabelaKlasyfikacjiZapisu, int(id.value_or(0)));
}

void TFZapisRejestrB::UstawSzerokoscInfo()
{
    auto* s = qobject_cast<QSplitter*>(pnInfos->parentWidget());
    if (!s || !pnInfos->isVisibleTo(this) || !DBGrid->parentWidget())
        return;
    const int i = s->indexOf(pnInfos);
    const int j = s->indexOf(DBGrid->parentWidget());
    if (i < 0 || j < 0)
        return;
    const int szerokosc = (BCategory->isChecked() ? TreePanel->width() : 0)
                          + (BWlasciwosciObiektu->isChecked() ? FrWlasciwosciObiektu->width() : 0);
    QList<int> r = s->sizes();
    const int razem = r[i] + r[j];
    r[i] = std::min(szerokosc, razem);
    r[j] = razem - r[i];
    s->setSizes(r);
}

void TFZapisRejestrB::BCategoryClick()
{
    pnInfos->setVisible(BCategory->isChecked() || BWlasciwosciObiektu->isChecked());
    FrKlasyfikacjeTree->setVisible(BCategory->isChecked());
    UstawSzerokoscInfo();
    if (BCategory->isChecked())
        pokazKlasyfikacje();
}

void TFZapisRejestrB::BWlasciwosciObiektuClick()
{
    pnInfos->setVisible(BCategory->isChecked() || BWlasciwosciObiektu->isChecked());
    FrWlasciwosciObiektu->setVisible(BWlasciwosciObiektu->isChecked());
    UstawSzerokoscInfo();
    if (!BWlasciwosciObiektu->isChecked())
        return;
    const std::optional<qint64> id = DBGrid->CurrentId();
    FrWlasciwosciObiektu->PokazObiekt(6, id ? std::abs(*id) : 0, false);
}

void TFZapisRejestrB::DBGridChangeSelection()
{
    SumujZapisy();
    if (BCategory->isChecked())
        pokazKlasyfikacje();
    if (BWlasciwosciObiektu->isChecked()) {
        const std::optional<qint64> id = DBGrid->CurrentId();
        FrWlasciwosciObiektu->PokazObiekt(8, id.value_or(0), false);
    }
    if (BWyksiegowania->isChecked() && Wyksiegowania.Pokaz)
        Wyksiegowania.Pokaz(DBGrid->CurrentId().value_or(0));
}

void TFZapisRejestrB::BDrukujClick(int tag)
{
    TWydrukListyRejestru lista;
    lista.IdRejestru = IdRejestru;
    lista.Tag = tag;
    lista.Sql = BrowseDataSet.SelectWithoutOrder();
    lista.Wartosci = BrowseDataSet.Parameters;
    lista.OpisFiltru = PobierzOpisFiltru();
    lista.Podpis = windowTitle();
    DrukujRejestrVAT(this, lista);
}

void TFZapisRejestrB::NiedostepneClick()
{
    PokazBrakUslugi();
}

void registerRegisterListTypes(ObjectTypeRegistry& registry)
{
    registry.registerListWindow(qx::vat::TypListyRejestru,
                                [](QObject* owner) -> QObject* { return new TFZapisRejestrB(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vat_ui
