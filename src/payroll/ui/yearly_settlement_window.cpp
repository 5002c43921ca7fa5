// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/data_module.h"
#include "core/lookups/addresses.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_steps.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/grid_list.h"
#include "framework/browser/record_operations.h"
#include "framework/export_browser.h"
#include "framework/grid/column_chooser.h"
#include "framework/forms/widgets.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"
#include "payroll/contracts.h"
#include "payroll/yearly_settlement.h"
#include "payroll_ui/payroll_list_windows.h"
#include "payroll_ui/yearly_settlement_window.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/wybierz_wydruk.h"
#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

namespace qx::payroll_ui {

TUslugiDeklaracjiPracownika UslugiDeklaracjiPracownika;

int IDRozliczanegoPracownika = 0;

namespace {

using payroll::TGrupaDeklaracji;

QDate miesiacRozliczenia()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
}

std::unique_ptr<TQXADODataSet> zbior(const payroll::TZapytanieRozliczenia& z, int idPracownika, int rok)
{
    auto ds = std::make_unique<TQXADODataSet>();
    ds->Connection = &DataM->BrowseConnection;
    ds->SqlSource = z.Zrodlo;
    ds->SqlMainJoin = z.Polaczenie;
    ds->SqlMainFilter = z.Filtr;
    ds->SqlOrder = z.Kolejnosc;
    ds->SqlMainID = z.Klucz;
    ds->Parameters = {{QStringLiteral("pracownik"), idPracownika}};
    if (z.Filtr.contains(QStringLiteral(":od"))) {
        ds->Parameters.insert(QStringLiteral("od"), QDate(rok, 1, 1));
        ds->Parameters.insert(QStringLiteral("do"), QDate(rok + 1, 1, 1));
    }
    return ds;
}

TQXButton* przyciskStrony(QBoxLayout* pasek, QWidget* rodzic, const char* tekst, const char* skrot = nullptr)
{
    auto* b = new TQXButton(QString::fromUtf8(tekst), rodzic);
    if (skrot)
        b->setShortcut(QKeySequence(QString::fromLatin1(skrot)));
    b->setEnabled(false);
    pasek->addWidget(b);
    return b;
}

// A page: its grid over the dataset and a column of buttons beside it.
TQXDBGrid* stronaRozliczenia(QWidget* s, TQXADODataSet* ds, QVBoxLayout*& przyciski,
                  const std::vector<dictionaries_ui::KolumnaListy>& kolumny, std::initializer_list<const char*> kwoty,
                  std::initializer_list<const char*> daty)
{
    auto* uklad = new QHBoxLayout(s);
    auto* g = new TQXDBGrid(s);
    uklad->addWidget(g, 1);
    przyciski = new QVBoxLayout;
    uklad->addLayout(przyciski);
    g->SetDataSet(ds);
    if (BrowseModel* m = g->Model()) {
        for (const char* k : kwoty)
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Money);
        for (const char* k : daty)
            m->SetKind(QString::fromLatin1(k), BrowseModel::Kind::Date);
    }
    g->Init();
    dictionaries_ui::UstawKolumnyListy(g, kolumny);
    return g;
}

// The buttons follow the grid's rows, those it has already read too.
void przelaczPrzyciski(TQXDBGrid* g, std::initializer_list<TQXButton*> przyciski)
{
    const bool saWiersze = g->Model() && g->Model()->rowCount() > 0;
    for (TQXButton* b : przyciski)
        b->setEnabled(saWiersze);
    QObject::connect(g, &TQXDBGrid::HaveRows, g, [przyciski = std::vector<TQXButton*>(przyciski)] {
        for (TQXButton* b : przyciski)
            b->setEnabled(true);
    });
    QObject::connect(g, &TQXDBGrid::DontHaveRows, g, [przyciski = std::vector<TQXButton*>(przyciski)] {
        for (TQXButton* b : przyciski)
            b->setEnabled(false);
    });
}

// A declaration's print: slot 0 the declaration.
QVariantList parametryDeklaracji(const QVariant& id)
{
    QVariantList p;
    for (int i = 0; i < 37; ++i)
        p << QVariant();
    p[0] = id;
    return p;
}

// The declaration and template a generate button holds ("Popraw"), else -1.
std::pair<int, int> deklaracjaPrzycisku(TQXButton* generuj, TQXButton* drukuj)
{
    if (!generuj->text().startsWith(u'P'))
        return {-1, -1};
    return {drukuj->property("Tag").toInt(), generuj->property("Tag").toInt()};
}

// One declaration of the window as the declarations' delete checks and the
// record delete see a list; the window is shown anew once it went.
class UsuwanaDeklaracja final : public ISiatkaZaznaczonych, public ListaRekordow {
public:
    UsuwanaDeklaracja(int id, std::function<void()> odswiez) : id_(id), odswiez_(std::move(odswiez)) {}
    QString CheckedString() const override { return ListaIdSQL({id_}); }
    void Synchronizuj() override {}
    QVariant PoleBiezacegoWiersza(const QString&) const override { return {}; }
    int Tag() const override { return 1; }
    std::optional<qint64> BiezacyId() override { return id_; }
    QList<qint64> Zaznaczone() const override { return {id_}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64) override { odswiez_(); }
    void Odswiez() override { odswiez_(); }
    void WierszNizej() override {}
    void WierszWyzej() override {}

    // Through the declarations' own checks and delete.
    void usun() { UslugiDeklaracjiPracownika.UsunDeklaracje.wywolaj(*this, *this, int(id_)); }

private:
    qint64 id_;
    std::function<void()> odswiez_;
};

void ustawGrupe(TQXButton* generuj, TQXButton* drukuj, TQXButton* usun, QLabel* stan, const payroll::TDeklaracjaStara& d,
                const QString& tekst)
{
    generuj->setText(QStringLiteral("Popraw"));
    generuj->setProperty("Tag", d.Wzorzec);
    drukuj->setProperty("Tag", d.Id);
    drukuj->setEnabled(true);
    if (usun)
        usun->setEnabled(true);
    stan->setText(tekst);
}

} // namespace

void OtworzRozliczeniePracownika(QWidget* wlasciciel, int idPracownika, const QString& nazwa)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl")))
        return;
    IDRozliczanegoPracownika = idPracownika;
    TFPracownikRozlicz okno(wlasciciel);
    okno.LName->setText(nazwa);
    okno.exec();
}

TFPracownikRozlicz::TFPracownikRozlicz(QWidget* owner) : TFFormatka(owner), idPracownika_(IDRozliczanegoPracownika)
{
    setObjectName(QStringLiteral("FPracownikRozlicz"));
    setWindowTitle(QStringLiteral("Rozliczenie pracownika"));
    setSizeGripEnabled(true);
    resize(860, 500);
    LabelName->setText(QStringLiteral("Nazwisko i imię"));
    BOK->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    const QDate m = miesiacRozliczenia();
    const int rok = m.year();
    auto* uklad = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    uklad->addWidget(PageControl, 1);
    auto* dol = new QHBoxLayout;
    uklad->addLayout(dol);
    BKarta = new TQXButton(QStringLiteral("Karta pracownika"), Klient);
    BKarta->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    BDochodyZUmow = new TQXButton(QStringLiteral("Przychody z umów"), Klient);
    BDochodyZUmow->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    dol->addWidget(BKarta);
    dol->addWidget(BDochodyZUmow);
    dol->addStretch(1);

    LSet = zbior(payroll::ZapytanieListPlac(), idPracownika_, rok);
    USet = zbior(payroll::ZapytanieUmow(), idPracownika_, rok);
    DSet = zbior(payroll::ZapytanieInnychDochodow(), idPracownika_, rok);
    ZSet = zbior(payroll::ZapytanieZasilkow(), idPracownika_, rok);
    DeklDataSet = zbior(payroll::ZapytanieDeklaracji(), idPracownika_, rok);

    QVBoxLayout* p = nullptr;
    TabListy = new QWidget(PageControl);
    PageControl->addTab(TabListy, QStringLiteral(" &Listy płac "));
    LGrid = stronaRozliczenia(TabListy, LSet.get(), p,
                   {{QStringLiteral("NUMER"), QStringLiteral("Numer Listy"), 0},
                    {QStringLiteral("DATA_LISTY"), QStringLiteral("Data Listy"), 0},
                    {QStringLiteral("BRUTTO"), QStringLiteral("Brutto"), 0},
                    {QStringLiteral("ZUSU"), QStringLiteral("Społeczne(U)"), 0},
                    {QStringLiteral("NALEZNOSC"), QStringLiteral("Należność"), 0},
                    {QStringLiteral("ZALICZKA_NA_PODATEK"), QStringLiteral("PIT-4"), 0},
                    {QStringLiteral("UBEZPIECZENIE_ZDROWOTNE_POBRANE"), QStringLiteral("Zdrowotne"), 0},
                    {QStringLiteral("ZUSP"), QStringLiteral("Społeczne(P)"), 0}},
                   {"BRUTTO", "ZUSU", "NALEZNOSC", "ZALICZKA_NA_PODATEK", "UBEZPIECZENIE_ZDROWOTNE_POBRANE", "ZUSP"},
                   {"DATA_LISTY"});
    BLUpdate = przyciskStrony(p, TabListy, "&Pokaż");
    p->addStretch(1);

    TabUmowy = new QWidget(PageControl);
    PageControl->addTab(TabUmowy, QStringLiteral(" &Umowy zlecenia/o dzieło"));
    UGrid = stronaRozliczenia(TabUmowy, USet.get(), p,
                   {{QStringLiteral("NUMER"), QStringLiteral("Numer"), 0},
                    {QStringLiteral("DATA_UMOWY"), QStringLiteral("Data umowy"), 0},
                    {QStringLiteral("KWOTA"), QStringLiteral("Kwota całkowita"), 0}},
                   {"KWOTA"}, {"DATA_UMOWY"});
    BUUpdate = przyciskStrony(p, TabUmowy, "&Pokaż");
    p->addStretch(1);

    TabDochody = new QWidget(PageControl);
    PageControl->addTab(TabDochody, QStringLiteral(" &Dochody z innych źródeł "));
    DGrid = stronaRozliczenia(TabDochody, DSet.get(), p,
                   {{QStringLiteral("DATA"), QStringLiteral("Data"), 0},
                    {QStringLiteral("PRZYCHOD"), QStringLiteral("Przychód"), 0},
                    {QStringLiteral("ZALICZKA"), QStringLiteral("Zaliczka"), 0}},
                   {"PRZYCHOD", "ZALICZKA"}, {"DATA"});
    BDInsert = przyciskStrony(p, TabDochody, "&Dodaj", "Ins");
    BDInsert->setEnabled(true);
    BDUpdate = przyciskStrony(p, TabDochody, "&Popraw", "F2");
    BDDel = przyciskStrony(p, TabDochody, "&Usuń", "Del");
    p->addStretch(1);

    TabZasilki = new QWidget(PageControl);
    PageControl->addTab(TabZasilki, QStringLiteral(" &Zasiłki z ZUS"));
    ZGrid = stronaRozliczenia(TabZasilki, ZSet.get(), p,
                   {{QStringLiteral("DATA"), QStringLiteral("Data"), 0},
                    {QStringLiteral("PRZYCHOD"), QStringLiteral("Przychód"), 0},
                    {QStringLiteral("ZALICZKA"), QStringLiteral("Zaliczka"), 0}},
                   {"PRZYCHOD", "ZALICZKA"}, {"DATA"});
    BZInsert = przyciskStrony(p, TabZasilki, "&Dodaj", "Ins");
    BZInsert->setEnabled(true);
    BZUpdate = przyciskStrony(p, TabZasilki, "&Popraw", "F2");
    BZDel = przyciskStrony(p, TabZasilki, "&Usuń", "Del");
    p->addStretch(1);

    TabDeklaracjeStare = new QWidget(PageControl);
    zbudujStroneDeklaracjiStarych();
    TabDeklaracje = new QWidget(PageControl);
    DeklGrid = stronaRozliczenia(TabDeklaracje, DeklDataSet.get(), p,
                      {{QStringLiteral("MIESIAC_ROK"), QStringLiteral("Od dnia"), 0},
                       {QStringLiteral("DATA_DO"), QStringLiteral("Do dnia"), 0},
                       {QStringLiteral("DATA"), QStringLiteral("Data utworzenia"), 0},
                       {QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 0},
                       {QStringLiteral("KOMENTARZ"), QStringLiteral("Opis"), 0},
                       {QStringLiteral("WLASCIWA"), QStringLiteral("US"), 10},
                       {QStringLiteral("DEKLARACJA"), QStringLiteral("Deklaracja"), 0},
                       {QStringLiteral("LICZONA"), QStringLiteral("R"), 0}},
                      {}, {"MIESIAC_ROK", "DATA_DO", "DATA"});
    // A declaration not computed shows the exclamation mark.
    DeklGrid->OnDrawCell = [this](const QModelIndex& i, QPainter* pd, const QRect& r, QString& tekst) {
        if (BrowseModel* m = DeklGrid->Model())
            DrawCellIcon(i.column(), false, QStringLiteral("0"), 2, m->ColumnIndex(QStringLiteral("LICZONA")), pd, r, tekst);
    };
    BDeklInsert = przyciskStrony(p, TabDeklaracje, "&Dodaj", "Ins");
    BDeklInsert->setEnabled(true);
    BDeklUpdate = przyciskStrony(p, TabDeklaracje, "&Popraw", "F2");
    BDeklDelete = przyciskStrony(p, TabDeklaracje, "&Usuń", "Del");
    BDeklDrukuj = przyciskStrony(p, TabDeklaracje, "Drukuj");
    auto* uwaga = new QGroupBox(QStringLiteral("Uwaga !!"), TabDeklaracje);
    auto* tu = new QVBoxLayout(uwaga);
    auto* tekst = new QLabel(QStringLiteral("Deklaracje utworzone w wersji 7.10.4 lub wcześniejszych, których data "
                                            "końcowa jest jednocześnie wcześniejsza niż 1 października 2006 są dostępne "
                                            "po ustawieniu miesiąca aktualnego na wrzesień 2006 lub wcześniej"),
                             uwaga);
    tekst->setWordWrap(true);
    tu->addWidget(tekst);
    p->addWidget(uwaga);
    p->addStretch(1);
    // The month's page is shown; the other one, a child of the tabs all the
    // same, stays hidden instead of lying over the pages.
    if (payroll::StronaDeklaracji(m) == 4) {
        PageControl->addTab(TabDeklaracjeStare, QStringLiteral(" D&eklaracje"));
        TabDeklaracje->hide();
    } else {
        PageControl->addTab(TabDeklaracje, QStringLiteral("D&eklaracje"));
        TabDeklaracjeStare->hide();
    }
    if (rok > 2003) {
        GPIT8B->hide();
        SPIT11->setTitle(QStringLiteral("PIT-11/8B"));
    }

    przelaczPrzyciski(UGrid, {BUUpdate});
    przelaczPrzyciski(DGrid, {BDUpdate, BDDel});
    przelaczPrzyciski(ZGrid, {BZUpdate, BZDel});
    przelaczPrzyciski(DeklGrid, {BDeklUpdate, BDeklDelete, BDeklDrukuj});
    connect(LGrid, &TQXDBGrid::HaveRows, this, [this] { stanGrupPoWierszachList(true); });
    connect(LGrid, &TQXDBGrid::DontHaveRows, this, [this] { stanGrupPoWierszachList(false); });
    stanGrupPoWierszachList(LGrid->Model() && LGrid->Model()->rowCount() > 0);

    const auto polacz = [this](TQXButton* b, auto f) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { WykonajZKomunikatem([this, f] { (this->*f)(); }); });
    };
    polacz(BKarta, &TFPracownikRozlicz::BKartaClick);
    polacz(BDochodyZUmow, &TFPracownikRozlicz::BDochodyZUmowClick);
    polacz(BLUpdate, &TFPracownikRozlicz::BLUpdateClick);
    polacz(BUUpdate, &TFPracownikRozlicz::BUUpdateClick);
    polacz(BDInsert, &TFPracownikRozlicz::BDInsertClick);
    polacz(BDUpdate, &TFPracownikRozlicz::BDUpdateClick);
    polacz(BDDel, &TFPracownikRozlicz::BDDelClick);
    polacz(BZInsert, &TFPracownikRozlicz::BZInsertClick);
    polacz(BZUpdate, &TFPracownikRozlicz::BZUpdateClick);
    polacz(BZDel, &TFPracownikRozlicz::BZDelClick);
    polacz(BDeklUpdate, &TFPracownikRozlicz::BDeklUpdateClick);
    polacz(BDeklDelete, &TFPracownikRozlicz::BDeklDeleteClick);
    polacz(BDeklDrukuj, &TFPracownikRozlicz::BDeklDrukujClick);
    polacz(BPIT8B, &TFPracownikRozlicz::BPIT8BClick);
    polacz(BPIT40, &TFPracownikRozlicz::BPIT40Click);
    connect(BDeklInsert, &QAbstractButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BPIT11Click(BDeklInsert); }); });
    for (int i = 0; i < 3; ++i) {
        connect(BPIT11[i], &QAbstractButton::clicked, this,
                [this, i] { WykonajZKomunikatem([this, i] { BPIT11Click(BPIT11[i]); }); });
        connect(DPIT11[i], &QAbstractButton::clicked, this,
                [this, i] { WykonajZKomunikatem([this, i] { BDrukujClick(DPIT11[i]); }); });
        connect(UPIT11[i], &QAbstractButton::clicked, this,
                [this, i] { WykonajZKomunikatem([this, i] { UsunPitClick(UPIT11[i]); }); });
    }
    for (TQXButton* d : {DPIT8B, DPIT40})
        connect(d, &QAbstractButton::clicked, this, [this, d] { WykonajZKomunikatem([this, d] { BDrukujClick(d); }); });
    connect(UPIT8B, &QAbstractButton::clicked, this, [this] { WykonajZKomunikatem([this] { UsunPitClick(UPIT8B); }); });

    for (TQXDBGrid* g : {LGrid, UGrid, DGrid, ZGrid, DeklGrid})
        menuWidoku(g);
    OdswiezDeklaracje();
    if (const auto p2 = payroll::WczytajRozliczanego(DataM->BrowseConnection.Physical(), idPracownika_)) {
        Nazwisko = p2->Nazwisko;
        Imie1 = p2->Imie1;
        Imie2 = p2->Imie2;
        NIP = p2->NIP;
        PESEL = p2->PESEL;
    }
    PageControl->setCurrentIndex(0);
}

TFPracownikRozlicz::~TFPracownikRozlicz()
{
    // The grids read their datasets to the end.
    for (TQXDBGrid* g : {LGrid, UGrid, DGrid, ZGrid, DeklGrid})
        delete g;
}

void TFPracownikRozlicz::menuWidoku(TQXDBGrid* siatka)
{
    // The rights and title of the grid; the declarations' grid asks those
    // of the sickness benefits, with no title.
    QString grupa = QStringLiteral("ZasZUS");
    QString tytul;
    if (siatka == LGrid) {
        grupa = QStringLiteral("ListPlac");
        tytul = QStringLiteral("Listy płac pracownika ");
    } else if (siatka == UGrid) {
        grupa = QStringLiteral("UmZlec");
        tytul = QStringLiteral("Umowy pracownika ");
    } else if (siatka == DGrid) {
        grupa = QStringLiteral("DochInneZr");
        tytul = QStringLiteral("Dochody z innych źródeł pracownika ");
    } else if (siatka == ZGrid) {
        tytul = QStringLiteral("Zasiłki z ZUS pracownika ");
    }
    const QString prawo = QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.") + grupa;
    const auto tytulOkna = [this, tytul] { return tytul.isEmpty() ? QString() : tytul + LName->text(); };
    auto* menu = new QMenu(siatka);
    QAction* kolumny = menu->addAction(QStringLiteral("Konfiguracja kolumn"));
    QAction* eksport = menu->addAction(QStringLiteral("Eksportuj Widok"));
    QAction* drukuj = menu->addAction(QStringLiteral("Drukuj widok"));
    siatka->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(siatka, &QWidget::customContextMenuRequested, menu,
            [siatka, menu](const QPoint& p) { menu->popup(siatka->viewport()->mapToGlobal(p)); });
    connect(kolumny, &QAction::triggered, this, [siatka, prawo] {
        WykonajZKomunikatem([&] {
            if (SprawdzUprawnienie(prawo + QStringLiteral(".Konf")))
                ConfigureColumns(*siatka);
        });
    });
    connect(eksport, &QAction::triggered, this, [siatka, prawo, tytulOkna] {
        WykonajZKomunikatem([&] {
            if (SprawdzUprawnienie(prawo + QStringLiteral(".DrWid")))
                ExportBrowser(siatka, tytulOkna());
        });
    });
    connect(drukuj, &QAction::triggered, this, [siatka, prawo, tytulOkna] {
        WykonajZKomunikatem([&] {
            if (SprawdzUprawnienie(prawo + QStringLiteral(".DrWid")))
                PrintBrowser(siatka, tytulOkna());
        });
    });
}

void TFPracownikRozlicz::zbudujStroneDeklaracjiStarych()
{
    auto* uklad = new QVBoxLayout(TabDeklaracjeStare);
    const auto grupa = [this, uklad](TQXButton*& generuj, TQXButton*& drukuj, TQXButton** usun,
                                     QLabel*& stan, QVBoxLayout* cel) {
        auto* w = new QHBoxLayout;
        stan = new QLabel(QStringLiteral("[Brak]"), TabDeklaracjeStare);
        generuj = new TQXButton(QStringLiteral("Wygeneruj"), TabDeklaracjeStare);
        drukuj = new TQXButton(QStringLiteral("Drukuj"), TabDeklaracjeStare);
        drukuj->setEnabled(false);
        w->addWidget(stan, 1);
        w->addWidget(generuj);
        w->addWidget(drukuj);
        if (usun) {
            *usun = new TQXButton(QStringLiteral("Usuń"), TabDeklaracjeStare);
            (*usun)->setEnabled(false);
            w->addWidget(*usun);
        }
        (cel ? cel : uklad)->addLayout(w);
    };
    GPIT8B = new QGroupBox(QStringLiteral(" PIT-8B "), TabDeklaracjeStare);
    auto* g8 = new QVBoxLayout(GPIT8B);
    grupa(BPIT8B, DPIT8B, &UPIT8B, EPIT8B, g8);
    BPIT8B->setEnabled(false);
    uklad->addWidget(GPIT8B);
    SPIT11 = new QGroupBox(QStringLiteral(" PIT-11 "), TabDeklaracjeStare);
    auto* g11 = new QVBoxLayout(SPIT11);
    for (int i = 0; i < 3; ++i)
        grupa(BPIT11[i], DPIT11[i], &UPIT11[i], EPIT11[i], g11);
    uklad->addWidget(SPIT11);
    GPIT40 = new QGroupBox(QStringLiteral(" PIT-40 "), TabDeklaracjeStare);
    auto* g40 = new QVBoxLayout(GPIT40);
    grupa(BPIT40, DPIT40, nullptr, EPIT40, g40);
    uklad->addWidget(GPIT40);
    auto* uwaga = new QGroupBox(QStringLiteral("Uwaga !!"), TabDeklaracjeStare);
    auto* tu = new QVBoxLayout(uwaga);
    auto* tekst = new QLabel(QStringLiteral("Deklaracje utworzone w wersji 7.10.6 lub późniejszych, których data "
                                            "końcowa jest jednocześnie późniejsza niż 30 września 2006 są dostępne po "
                                            "ustawieniu miesiąca aktualnego na październik 2006 lub później"),
                             uwaga);
    tekst->setWordWrap(true);
    tu->addWidget(tekst);
    uklad->addWidget(uwaga);
    uklad->addStretch(1);
    przywrocGrupy();
}

void TFPracownikRozlicz::przywrocGrupy()
{
    const auto wyczysc = [](TQXButton* g, TQXButton* d, TQXButton* u, QLabel* s) {
        g->setText(QStringLiteral("Wygeneruj"));
        g->setProperty("Tag", 0);
        d->setProperty("Tag", 0);
        d->setEnabled(false);
        if (u)
            u->setEnabled(false);
        s->setText(QStringLiteral("[Brak]"));
    };
    wyczysc(BPIT8B, DPIT8B, UPIT8B, EPIT8B);
    wyczysc(BPIT40, DPIT40, nullptr, EPIT40);
    for (int i = 0; i < 3; ++i) {
        wyczysc(BPIT11[i], DPIT11[i], UPIT11[i], EPIT11[i]);
        // Slots b and c show as the ones before them fill.
        for (QWidget* w : std::initializer_list<QWidget*>{BPIT11[i], DPIT11[i], UPIT11[i], EPIT11[i]})
            w->setVisible(i == 0);
    }
}

void TFPracownikRozlicz::OdswiezDeklaracje()
{
    przywrocGrupy();
    const payroll::TGrupyDeklaracji g = payroll::PrzydzielDeklaracje(
        payroll::DeklaracjeStare(DataM->BrowseConnection.Physical(), idPracownika_, miesiacRozliczenia().year()));
    if (g.PIT8B)
        ustawGrupe(BPIT8B, DPIT8B, UPIT8B, EPIT8B, *g.PIT8B, QStringLiteral("Wygenerowany"));
    if (g.PIT40)
        ustawGrupe(BPIT40, DPIT40, nullptr, EPIT40, *g.PIT40, QStringLiteral("Wygenerowany"));
    // A filled slot shows its print button and the next slot's other
    // controls.
    for (int i = 0; i < g.PIT11.size(); ++i) {
        ustawGrupe(BPIT11[i], DPIT11[i], UPIT11[i], EPIT11[i], g.PIT11[i], payroll::ZakresDeklaracji(g.PIT11[i]));
        DPIT11[i]->show();
        if (i + 1 < 3)
            for (QWidget* w : std::initializer_list<QWidget*>{BPIT11[i + 1], UPIT11[i + 1], EPIT11[i + 1]})
                w->show();
    }
}

void TFPracownikRozlicz::stanGrupPoWierszachList(bool saWiersze)
{
    const bool poRoku2003 = miesiacRozliczenia().year() > 2003;
    BLUpdate->setEnabled(saWiersze);
    GPIT8B->setEnabled(!saWiersze);
    BPIT8B->setEnabled(!saWiersze);
    GPIT40->setEnabled(saWiersze);
    SPIT11->setEnabled(saWiersze || poRoku2003);
}

void TFPracownikRozlicz::drukujRozliczenie(int pozycja)
{
    const auto w = payroll::WydrukiRozliczenia().at(pozycja);
    if (!SprawdzUprawnienie(w.Prawo))
        return;
    const QDate m = miesiacRozliczenia();
    QString adres;
    PobierzAdresOsoby(idPracownika_, u'P', QDate(m.year(), m.month(), m.daysInMonth()), adres, QString());
    const payroll::TRozliczanyPracownik p{idPracownika_, Nazwisko, Imie1, Imie2, NIP, PESEL};
    PrintReport(w.Raport, 1, payroll::ParametryRozliczenia(m, p, adres, AktualnaFirma.NIP), true);
}

void TFPracownikRozlicz::BKartaClick()
{
    drukujRozliczenie(0);
}

void TFPracownikRozlicz::BDochodyZUmowClick()
{
    drukujRozliczenie(1);
}

void TFPracownikRozlicz::BLUpdateClick()
{
    // The line's form opens view-only in its list's period.
    payroll::KontekstListyPlac = {};
    payroll::KontekstListyPlac.OkresOd = LGrid->FieldValue(QStringLiteral("OKRES_OD")).toDate();
    payroll::KontekstListyPlac.DataListy = LGrid->FieldValue(QStringLiteral("DATA_LISTY")).toDate();
    payroll::TylkoPodglad = true;
    SiatkaListy l(LGrid);
    EditRecord(*DataM, 48, &l, &DataM->EditCommand, false, QString(), false);
}

void TFPracownikRozlicz::BUUpdateClick()
{
    payroll::UmowaTylkoDoOdczytu = true;
    SiatkaListy l(UGrid);
    try {
        EditRecord(*DataM, payroll::TypUmowy, &l, &DataM->EditCommand, false, QString(), false);
    } catch (...) {
        payroll::UmowaTylkoDoOdczytu = false;
        throw;
    }
    payroll::UmowaTylkoDoOdczytu = false;
}

int TFPracownikRozlicz::otworzStara(TQXButton* generuj, TQXButton* drukuj, int typ)
{
    const auto [id, wzorzec] = deklaracjaPrzycisku(generuj, drukuj);
    const int wynik = UslugiDeklaracjiPracownika.OtworzDeklaracje.wywolaj(typ, id, wzorzec, idPracownika_, false);
    if (wynik != 0)
        OdswiezDeklaracje();
    return wynik;
}

void TFPracownikRozlicz::BPIT8BClick()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Gener")))
        return;
    otworzStara(BPIT8B, DPIT8B, 6);
}

void TFPracownikRozlicz::BPIT40Click()
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT40.Gener")))
        return;
    otworzStara(BPIT40, DPIT40, 8);
}

void TFPracownikRozlicz::BPIT11Click(TQXButton* nadawca)
{
    TQXButton* drukuj = nullptr;
    for (int i = 0; i < 3; ++i)
        if (nadawca == BPIT11[i])
            drukuj = DPIT11[i];
    const auto [id, wzorzec] = drukuj ? deklaracjaPrzycisku(nadawca, drukuj) : std::pair<int, int>{-1, -1};
    TFWybierzWydruk wybor(this);
    wybor.setWindowTitle(QStringLiteral("Wybierz deklarację lub formularz"));
    wybor.PokazNazwy(false);
    wybor.PokazObraz(false);
    wybor.WezlyZIdentyfikatorem = true;
    wybor.DodajWydruk(QStringLiteral(" PIT-11"), 7);
    wybor.DodajWydruk(QStringLiteral(" NIP-3"), 20);
    wybor.DodajWydruk(QStringLiteral(" ZAP-3"), 41);
    wybor.DodajWydruk(QStringLiteral(" PIT-40"), 8);
    if (wybor.exec() != QDialog::Accepted)
        return;
    const int typ = wybor.Tag.toInt();
    if (!SprawdzUprawnienie(payroll::PrawoDeklaracji(typ, QStringLiteral("Gener"))))
        return;
    const int wynik = UslugiDeklaracjiPracownika.OtworzDeklaracje.wywolaj(typ, id, wzorzec, idPracownika_, false);
    if (wynik == -1)
        return;
    OdswiezDeklaracje();
    if (wynik > 0)
        DeklGrid->RefreshOnID(wynik);
    else
        DeklGrid->RefreshIt();
}

void TFPracownikRozlicz::BDrukujClick(TQXButton* nadawca)
{
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Druk")))
        return;
    TGrupaDeklaracji grupa = TGrupaDeklaracji::PIT11;
    TQXButton* generuj = nullptr;
    if (nadawca == DPIT8B) {
        grupa = TGrupaDeklaracji::PIT8B;
        generuj = BPIT8B;
    } else if (nadawca == DPIT40) {
        grupa = TGrupaDeklaracji::PIT40;
        generuj = BPIT40;
    } else
        for (int i = 0; i < 3; ++i)
            if (nadawca == DPIT11[i])
                generuj = BPIT11[i];
    if (!generuj)
        return;
    const QString raport = payroll::RaportDeklaracjiStarej(grupa, generuj->property("Tag").toInt());
    if (raport.isEmpty())
        return;
    PrintReport(raport, 1, parametryDeklaracji(nadawca->property("Tag")), false);
}

void TFPracownikRozlicz::UsunPitClick(TQXButton* nadawca)
{
    const QDate m = miesiacRozliczenia();
    SprawdzBlokadeUsuwania(AktualnaFirma.Id, QDate(m.year(), m.month(), 1));
    if (!SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.Plac.Prac.Rozl.DeklPIT8B.Usu")))
        return;
    TQXButton* drukuj = nadawca == UPIT8B ? DPIT8B : nullptr;
    for (int i = 0; i < 3; ++i)
        if (nadawca == UPIT11[i])
            drukuj = DPIT11[i];
    const int id = drukuj ? drukuj->property("Tag").toInt() : 0;
    if (id <= 0)
        return;
    UsuwanaDeklaracja(id, [this] { OdswiezDeklaracje(); }).usun();
}

void TFPracownikRozlicz::BDeklUpdateClick()
{
    const int typ = DeklGrid->FieldValue(QStringLiteral("TYP")).toInt();
    const QString prawo = payroll::PrawoDeklaracji(typ, QStringLiteral("Gener"));
    if (!prawo.isEmpty() && !SprawdzUprawnienie(prawo))
        return;
    const auto id = DeklGrid->CurrentId();
    if (!id)
        return;
    UslugiDeklaracjiPracownika.OtworzDeklaracje.wywolaj(typ, int(*id), DeklGrid->FieldValue(QStringLiteral("ID_WZORCA")).toInt(),
                                                        idPracownika_, false);
    DeklGrid->RefreshOnID(std::abs(*id));
}

void TFPracownikRozlicz::BDeklDeleteClick()
{
    const QString prawo = payroll::PrawoDeklaracji(DeklGrid->FieldValue(QStringLiteral("TYP")).toInt(), QStringLiteral("Usu"));
    if (!prawo.isEmpty() && !SprawdzUprawnienie(prawo))
        return;
    DeklGrid->SynchronizeDataSet();
    const auto id = DeklGrid->CurrentId();
    if (!id)
        return;
    UsuwanaDeklaracja(int(*id), [this] { DeklGrid->RefreshIt(); }).usun();
}

void TFPracownikRozlicz::BDeklDrukujClick()
{
    const int typ = DeklGrid->FieldValue(QStringLiteral("TYP")).toInt();
    const QString prawo = payroll::PrawoDeklaracji(typ, QStringLiteral("Druk"));
    if (!prawo.isEmpty() && !SprawdzUprawnienie(prawo))
        return;
    const auto id = DeklGrid->CurrentId();
    if (!id)
        return;
    const int wzorzec = DeklGrid->FieldValue(QStringLiteral("ID_WZORCA")).toInt();
    if (wzorzec <= 48) {
        PrintReport(QStringLiteral("PIT11200501"), 1, parametryDeklaracji(qlonglong(*id)), false);
        return;
    }
    UslugiDeklaracjiPracownika.UruchomFormularzDeklaracji.wywolaj(typ, int(*id), wzorzec, idPracownika_, true, false,
                                                                  QString(), 1, QString());
}

void TFPracownikRozlicz::dodaj(TQXDBGrid* siatka, int typ)
{
    (typ == 57 ? IDPracownikaInnegoDochodu : IDPracownikaZasilku) = idPracownika_;
    SiatkaListy l(siatka);
    AddRecord(*DataM, typ, &l, &DataM->EditCommand, false, false);
}

void TFPracownikRozlicz::popraw(TQXDBGrid* siatka, int typ)
{
    SiatkaListy l(siatka);
    EditRecord(*DataM, typ, &l, &DataM->EditCommand, false, QString(), false);
}

void TFPracownikRozlicz::usun(TQXDBGrid* siatka, int typ, const QString& widokFirmy)
{
    ZaznaczoneWierszeSiatki z(siatka);
    SprawdzBlokadeZaznaczonych(z, QStringLiteral("DATA"), widokFirmy, AktualnaFirma.Id);
    SiatkaListy l(siatka);
    DeleteRecord(*DataM, typ, &l, &DataM->EditCommand);
}

void TFPracownikRozlicz::BDInsertClick()
{
    dodaj(DGrid, 57);
}

void TFPracownikRozlicz::BDUpdateClick()
{
    popraw(DGrid, 57);
}

void TFPracownikRozlicz::BDDelClick()
{
    usun(DGrid, 57, QStringLiteral("RV_V_INNY_DOCHOD_FIRMY"));
}

void TFPracownikRozlicz::BZInsertClick()
{
    dodaj(ZGrid, 56);
}

void TFPracownikRozlicz::BZUpdateClick()
{
    popraw(ZGrid, 56);
}

void TFPracownikRozlicz::BZDelClick()
{
    usun(ZGrid, 56, QStringLiteral("RV_V_ZASILEK_CHOROBOWY_FIRMY"));
}

} // namespace qx::payroll_ui
