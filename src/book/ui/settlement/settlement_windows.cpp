// SPDX-License-Identifier: GPL-3.0-or-later
#include "book_ui/settlement/settlement_windows.h"
#include "book/settlement/browsers.h"
#include "book/settlement/payment_term.h"
#include "book/settlement/settlement.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/addresses.h"
#include "core/messages/hooks.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/browser/record_operations.h"
#include "framework/filters/book_conditions.h"
#include "framework/filters/typed_conditions.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "reports/print_report.h"
#include "reports/settlement_reports.h"
#include "reports/wybierz_wydruk.h"
#include "search_ui/list_properties.h"
#include <QAction>
#include <QBoxLayout>
#include <QDateEdit>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>

namespace qx::book_ui {

using namespace qx::book;
using qx::dictionaries_ui::KolumnaListy;
using qx::dictionaries_ui::UkryjEdycje;
using qx::dictionaries_ui::UstawKolumnyListy;
using qx::dictionaries_ui::Wykonaj;

namespace {

// The object type of a book entry in the properties frame.
constexpr int TypZapisu = 8;

QLineEdit* poleTylkoDoOdczytu(QWidget* rodzic)
{
    auto* e = new QLineEdit(rodzic);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

void ustawKwoty(TQXDBGrid* siatka, const QStringList& kolumny)
{
    if (auto* m = siatka->Model())
        for (const QString& k : kolumny)
            m->SetKind(k, BrowseModel::Kind::Money);
}

qx::db::Connection& polaczenie(TCommand* k)
{
    return (k && k->Connection ? k->Connection : &DataM->EditConnection)->Physical();
}

} // namespace

// TFRozlicz

TFRozlicz::TFRozlicz(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FRozlicz"));
    const bool k = StanRozliczen.TrybKompensaty;
    setWindowTitle(k ? QStringLiteral("Kompensacja dokumentów") : QStringLiteral("Rozliczanie dokumentów"));
    auto* l = new QVBoxLayout(this);
    LKontrahent = new QLabel(this);
    l->addWidget(LKontrahent);
    l->addWidget(new QLabel(QStringLiteral("Rozliczane dokumenty"), this));
    Siatka = new QTableWidget(0, 4, this);
    Siatka->setHorizontalHeaderLabels({QStringLiteral("Nr dokumentu"), QStringLiteral("Data wyst."),
                                       QStringLiteral("Wartość"), QStringLiteral("Do rozliczenia")});
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Siatka->setSelectionBehavior(QAbstractItemView::SelectRows);
    Siatka->setColumnWidth(1, 80);
    l->addWidget(Siatka);
    auto* f = new QFormLayout;
    EIlosc = poleTylkoDoOdczytu(this);
    EPozostalo = poleTylkoDoOdczytu(this);
    ERozlicz = new QLineEdit(this);
    ERozlicz->setAlignment(Qt::AlignRight);
    lbPozostaloDoRozliczenia =
        new QLabel(k ? QStringLiteral("Pozostało do skompensowania") : QStringLiteral("Pozostało do rozliczenia"), this);
    lbKwotaRozliczenia = new QLabel(k ? QStringLiteral("Kwota kompensaty") : QStringLiteral("Kwota rozliczana"), this);
    f->addRow(QStringLiteral("Ilość dokumentów"), EIlosc);
    f->addRow(lbPozostaloDoRozliczenia, EPozostalo);
    f->addRow(lbKwotaRozliczenia, ERozlicz);
    l->addLayout(f);
    auto* przyciski = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Rozlicz"), this);
    auto* anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addStretch();
    przyciski->addWidget(ok);
    przyciski->addWidget(anuluj);
    l->addLayout(przyciski);
    connect(ok, &QPushButton::clicked, this, [this] { Wykonaj([this] { BOKClick(); }); });
    connect(anuluj, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(ERozlicz, ok);

    // A failed read reaches the caller with its own error.
    const TDaneRozliczenia d = PrzygotujRozliczenie(polaczenie(&DataM->EditCommand), StanRozliczen.RozliczaneZapisy, k);
    EIlosc->setText(QString::number(d.Ilosc));
    Pozostalo = d.Pozostalo;
    EPozostalo->setText(FormatujKwote(d.Pozostalo));
    ERozlicz->setText(FormatujKwote(d.Rozlicz));
    LKontrahent->setText(QStringLiteral("Kontrahent: ") + d.Kontrahent);
    Siatka->setRowCount(int(d.Wiersze.size()));
    for (int i = 0; i < d.Wiersze.size(); ++i) {
        const auto& w = d.Wiersze[i];
        const QString tekst[] = {w.NrDokumentu, FormatujDate(w.DataWystawienia, u"yyyy.MM.dd"),
                                 FormatujKwote(w.Wartosc), FormatujKwote(w.Pozostalo)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(tekst[c]);
            if (c >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Siatka->setItem(i, c, item);
        }
    }
    resize(520, 220 + 20 * int(d.Wiersze.size()));
    ERozlicz->setFocus();
    ERozlicz->selectAll();
}

void TFRozlicz::BOKClick()
{
    QString t = ERozlicz->text();
    t.remove(u' ').remove(QChar(0xA0));
    const auto r = Currency::parse(t.replace(u',', u'.'));
    if (!r)
        throw EMessOut(ERozlicz, nullptr, QStringLiteral("Nieprawidłowa wartość rozliczenia"), {}, 0);
    SprawdzKwoteRozliczenia(Pozostalo, *r, StanRozliczen.TrybKompensaty);
    StanRozliczen.KwotaRozliczana = *r;
    accept();
}

// TFRozliczenieZapisu

TFRozliczenieZapisu::TFRozliczenieZapisu(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FRozliczenieZapisu"));
    auto* f = new QFormLayout(Klient);
    ENumerDowodu = new QLineEdit(Klient);
    ENumerDowodu->setReadOnly(true);
    ENumerDowodu->setFocusPolicy(Qt::NoFocus);
    EWartosc = poleTylkoDoOdczytu(Klient);
    EDataWystawienia = new QLabel(Klient);
    ETermin = new QSpinBox(Klient);
    ETermin->setRange(0, MaksymalnyTerminPlatnosci);
    ETermin->setSuffix(QStringLiteral(" dni"));
    EData_Platnosci = new QDateEdit(Klient);
    EData_Platnosci->setCalendarPopup(true);
    EData_Platnosci->setDate(QDate::currentDate());
    PZaplacono = new QLabel(QStringLiteral("Zapłacono przy odbiorze"), Klient);
    PZaplacono->setStyleSheet(QStringLiteral("font-weight: bold; color: maroon"));
    PZaplacono->hide();
    f->addRow(QStringLiteral("Numer dowodu księgowego"), ENumerDowodu);
    f->addRow(QStringLiteral("Wartość"), EWartosc);
    f->addRow(QStringLiteral("Data wystawienia"), EDataWystawienia);
    f->addRow(QStringLiteral("Termin Płatności"), ETermin);
    auto* upływa = new QHBoxLayout;
    upływa->addWidget(EData_Platnosci);
    upływa->addWidget(PZaplacono);
    f->addRow(QStringLiteral("Upływa"), upływa);
    LabelName->hide();
    LName->hide();
    UpdateCommand = QStringLiteral("update RV_ZAPIS set DATA_PLATNOSCI = :Data_Platnosci, NIE_ROZLICZAJ = 0 where ID = :ID");
    connect(ETermin, &QSpinBox::valueChanged, this, [this] { ETerminChange(); });
    connect(EData_Platnosci, &QDateEdit::dateChanged, this, [this] { EData_PlatnosciChange(); });
}

void TFRozliczenieZapisu::PrepareForm(bool)
{
    RozliczonoJednorazowo = false;
    setWindowTitle(QStringLiteral("Rozliczanie dokumentu"));
    // The term is given to an existing entry only.
    if (trybEdycji() != 2 || !Rekord || Rekord->Eof())
        return;
    UstawIdObiektu(Rekord->FieldByName(QStringLiteral("ID")).AsInteger());
    ENumerDowodu->setText(Rekord->FieldByName(QStringLiteral("NR_DOKUMENTU")).AsString().trimmed());
    EWartosc->setText(FormatujKwote(Currency::fromRaw(Rekord->FieldByName(QStringLiteral("WARTOSC")).AsLargeInt())));
    DataWystawienia = Rekord->FieldByName(QStringLiteral("DATA_WYSTAWIENIA_FAKTURY")).AsDate();
    EDataWystawienia->setText(FormatujDate(DataWystawienia, u"dd.MM.yyyy"));
    // Opens with today and the term that matches it.
    EData_Platnosci->setDate(QDate::currentDate());
    EData_PlatnosciChange();
}

void TFRozliczenieZapisu::ETerminChange()
{
    if (zmiana_)
        return;
    zmiana_ = true;
    if (DataWystawienia.isValid())
        EData_Platnosci->setDate(DataPlatnosciTerminu(DataWystawienia, ETermin->value()));
    const bool zero = ETermin->value() == 0;
    PZaplacono->setVisible(zero);
    EData_Platnosci->setVisible(!zero);
    if (zero && EData_Platnosci->hasFocus())
        ETermin->setFocus();
    EData_Platnosci->setFocusPolicy(zero ? Qt::NoFocus : Qt::StrongFocus);
    zmiana_ = false;
}

void TFRozliczenieZapisu::EData_PlatnosciChange()
{
    if (zmiana_)
        return;
    zmiana_ = true;
    ETermin->setValue(std::clamp(TerminDoDaty(DataWystawienia, EData_Platnosci->date()), 0, MaksymalnyTerminPlatnosci));
    const bool zero = ETermin->value() == 0;
    PZaplacono->setVisible(zero);
    EData_Platnosci->setVisible(!zero);
    zmiana_ = false;
}

void TFRozliczenieZapisu::ApplyChanges(TCommand& p)
{
    WykonajPolecenie = false;
    if (PobierzIdObiektu() <= 0)
        return;
    ZapiszTerminPlatnosci(p.Connection->Physical(), PobierzIdObiektu(), EData_Platnosci->date(), ETermin->value());
    WykonajPolecenie = false;
}

// TFZapisRozrachunekB

TFZapisRozrachunekB::TFZapisRozrachunekB(QWidget* owner) : TFBrowser(owner)
{
    setObjectName(QStringLiteral("FZapisRozrachunekB"));
    setWindowTitle(QStringLiteral("Wybierz rozliczane dokumenty"));
    LBig->setText(QStringLiteral("Wybierz dokumenty"));
    UstawTypObiektu(TypWyboruRozrachunkow);
    // The payer whose entries are offered.
    IdKontekstu = KontekstOkna;
    UkryjEdycje(*this);
    BrowseDataSet.SqlSource = ZrodloWyboruRozrachunkow();
    BrowseDataSet.SqlOrder = QStringLiteral("data_wystawienia_faktury");
    BrowseDataSet.SqlMainID = QStringLiteral("z.id");
    BrowseDataSet.SqlMainFilter = FiltrWyboruRozrachunkow(WyborRozrachunkow.KierunekRozliczenia, AktualnaFirma.IdRodzaju);
    ParametryWyboruRozrachunkow(BrowseDataSet.Parameters, IdKontekstu, WyborRozrachunkow.TypKontrahentaRozliczenia);
    UstawKolumnyListy(DBGrid, {{QStringLiteral("nr_dokumentu"), QStringLiteral("Dokument"), 90},
                               {QStringLiteral("data_wystawienia_faktury"), QStringLiteral("Data wystawienia"), 92},
                               {QStringLiteral("data_platnosci"), QStringLiteral("Data płatności"), 64},
                               {QStringLiteral("wartosc"), QStringLiteral("Wartość"), 64},
                               {QStringLiteral("pozostalo"), QStringLiteral("Pozostało"), 64}});
    ustawKwoty(DBGrid, {QStringLiteral("wartosc"), QStringLiteral("pozostalo")});
    EDoRozliczenia = poleTylkoDoOdczytu(this);
    EPozostalo = poleTylkoDoOdczytu(this);
    EDoRozliczenia->setText(FormatujKwote(WyborRozrachunkow.KwotaDoRozliczenia));
    EPozostalo->setText(FormatujKwote(WyborRozrachunkow.KwotaDoRozliczenia));
    connect(DBGrid, &TQXDBGrid::ChangeCheckState, this, [this] { Wykonaj([this] { PrzeliczPozostalo(); }); });
    if (auto* pasek = qobject_cast<QBoxLayout*>(BClose->parentWidget() ? BClose->parentWidget()->layout() : nullptr)) {
        pasek->insertWidget(0, new QLabel(QStringLiteral("Do rozliczenia:"), this));
        pasek->insertWidget(1, EDoRozliczenia);
        pasek->insertWidget(2, new QLabel(QStringLiteral("Pozostało:"), this));
        pasek->insertWidget(3, EPozostalo);
    }
}

void TFZapisRozrachunekB::showEvent(QShowEvent* e)
{
    // The payer is the list's context; the caller's command carries its
    // uncommitted settlement rows.
    ParametryWyboruRozrachunkow(BrowseDataSet.Parameters, IdKontekstu, WyborRozrachunkow.TypKontrahentaRozliczenia);
    if (Polecenie && Polecenie->Connection)
        BrowseDataSet.Connection = Polecenie->Connection;
    TFBrowser::showEvent(e);
}

void TFZapisRozrachunekB::PrzeliczPozostalo()
{
    QList<int> id;
    for (qint64 n : DBGrid->MarkedIds())
        id << int(n);
    EPozostalo->setText(FormatujKwote(PozostaloWyboru(polaczenie(Polecenie), WyborRozrachunkow.KwotaDoRozliczenia, id)));
}

// TFZapisRozliczeniaB

TFZapisRozliczeniaB::TFZapisRozliczeniaB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FZapisRozliczeniaB"));
    setWindowTitle(QStringLiteral("Zapisy - Rozliczenia"));
    LBig->setText(QStringLiteral("Zapisy - Rozliczenia"));
    UstawTypObiektu(TypListyRozliczen);
    KolumnaRoku = QStringLiteral("data_wystawienia_faktury");
    BrowseDataSet.SqlSource = ZrodloListyRozliczen();
    BrowseDataSet.SqlMainFilter = FiltrGlownyListyRozliczen();
    BrowseDataSet.SqlMainID = QStringLiteral("Z.id");
    BrowseDataSet.SqlOrder = QStringLiteral("data_wystawienia_faktury");
    BrowseDataSet.Parameters.insert(QStringLiteral("firma"), AktualnaFirma.Id);
    // A picker's one-shot conditions before the list's own (the fixed-asset
    // purchase frame), with the values they name.
    const QString filtrWyboru = TListaParametrow::Pobierz(QStringLiteral("FiltrWyboruZapisuST"), NumerFormatki).toString();
    if (!filtrWyboru.isEmpty()) {
        BrowseDataSet.SqlMainFilter = filtrWyboru + BrowseDataSet.SqlMainFilter;
        const QVariantMap w = TListaParametrow::Pobierz(QStringLiteral("WartosciWyboruZapisuST"), NumerFormatki).toMap();
        for (auto it = w.cbegin(); it != w.cend(); ++it)
            BrowseDataSet.Parameters.insert(it.key(), it.value());
    }
    UstawKolumnyListy(DBGrid, {{QStringLiteral("nr_dokumentu"), QStringLiteral("Dokument"), 0},
                               {QStringLiteral("data_wystawienia_faktury"), QStringLiteral("Data wystawienia"), 0},
                               {QStringLiteral("kontrahent_nazwa"), QStringLiteral("Kontrahent"), 0},
                               {QStringLiteral("kontrahent_nip"), QStringLiteral("NIP"), 0},
                               {QStringLiteral("wartosc"), QStringLiteral("Wartość"), 0},
                               {QStringLiteral("pozostalo"), QStringLiteral("Pozostało"), 0},
                               {QStringLiteral("kierunek"), QStringLiteral("K"), 20},
                               {QStringLiteral("id_samochodu"), QStringLiteral("S"), 20},
                               {QStringLiteral("bez_vat"), QStringLiteral("V"), 20},
                               {QStringLiteral("MP"), QStringLiteral("MP"), 20},
                               {QStringLiteral("nie_rozliczaj"), QStringLiteral("N"), 20},
                               {QStringLiteral("data_platnosci"), QStringLiteral("Data płatności"), 0},
                               {QStringLiteral("kwota_zapisu"), QStringLiteral("Kwota zapisu"), 0},
                               {QStringLiteral("wartosc_netto"), QStringLiteral("Wartość netto"), 0},
                               {QStringLiteral("termin_platnosci"), QStringLiteral("Termin płatności"), 0}});
    ustawKwoty(DBGrid, {QStringLiteral("wartosc"), QStringLiteral("pozostalo"), QStringLiteral("kwota_zapisu"),
                        QStringLiteral("wartosc_netto")});
    // The direction as a sign: + revenue, - cost; nothing for none.
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter*, const QRect&, QString& text) {
        const QString naglowek = DBGrid->model()->headerData(index.column(), Qt::Horizontal).toString();
        if (naglowek == QLatin1String("K"))
            text = text == QLatin1String("1") ? QStringLiteral("+") : text == QLatin1String("2") ? QStringLiteral("-") : QString();
        else if (naglowek == QLatin1String("S") || naglowek == QLatin1String("V") || naglowek == QLatin1String("MP")
                 || naglowek == QLatin1String("N"))
            text = text.isEmpty() || text == QLatin1String("0") ? QString() : QStringLiteral("✓");
    };

    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("data_zapisu"), QStringLiteral("Okresy"), 105);
    Filtry.DodajKomponent<TFCOkresy>(QStringLiteral("DATA_PLATNOSCI"), QStringLiteral("Termin płatności"), 105);
    Filtry.DodajKomponent<TFCZapisKontrahent>();
    Filtry.DodajKomponent<TFCRozliczenie>();
    Filtry.DodajKomponent<TFCPR>();
    Filtry.DodajKomponent<TFCZapisTypVAT>(true);
    Filtry.DodajKomponent<TFCBool>(QStringLiteral("Trojstronna"), QStringLiteral("Trans. trójstronna"), 114, 1);

    BUpdate->setText(QStringLiteral("&Rozlicz"));
    BUpdate->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    BInsert->hide();
    BDel->hide();
    QXShortcutIns->hide();
    QXShortcutDel->hide();
    mDodaj->setVisible(false);
    mPopraw->setVisible(false);
    mUsun->setVisible(false);
    disconnect(BUpdate, nullptr, nullptr, nullptr);
    connect(BUpdate, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BRozliczClick(); }); });
    BDrukuj->setText(QStringLiteral("&Drukuj"));
    BDrukuj->show();
    disconnect(BDrukuj, nullptr, nullptr, nullptr);
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BDrukujClick(); }); });
    auto* pokaz = new QMenu(QStringLiteral("Pokaż"), this);
    mPokazDR = pokaz->addAction(QStringLiteral("Pokaż dokumenty rozliczające"));
    BrowserMenu->addMenu(pokaz);
    connect(mPokazDR, &QAction::triggered, this, [this] { Wykonaj([this] { mPokazDRClick(); }); });

    BShowSum = new QToolButton(this);
    BShowSum->setText(QStringLiteral("Σ"));
    BShowSum->setToolTip(QStringLiteral("Sumowanie w bieżącym filtrze"));
    BShowSum->setCheckable(true);
    BPeep = new QToolButton(this);
    BPeep->setText(QStringLiteral("R"));
    BPeep->setToolTip(QStringLiteral("Podgląd wartości w stawkach"));
    BPeep->setCheckable(true);
    BRokFiltruj->setVisible(true);
    BRokFiltruj->setToolTip(QStringLiteral("Tylko aktualny rok (data wystawienia dokumentu)   <F9>"));
    if (auto* pasek = qobject_cast<QBoxLayout*>(BRokFiltruj->parentWidget() ? BRokFiltruj->parentWidget()->layout() : nullptr)) {
        pasek->addWidget(BShowSum);
        pasek->addWidget(BPeep);
    }

    PPeep = new QWidget(this);
    auto* lp = new QVBoxLayout(PPeep);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Rozliczenia"), PPeep));
    PeepGrid = new QTableWidget(0, 3, PPeep);
    PeepGrid->setHorizontalHeaderLabels({QStringLiteral("Nr dokumentu"), QStringLiteral("Data zapłaty"), QStringLiteral("Kwota")});
    PeepGrid->setColumnWidth(0, 121);
    PeepGrid->setColumnWidth(1, 81);
    PeepGrid->setColumnWidth(2, 73);
    PoszerzDoNaglowkow(PeepGrid->horizontalHeader());
    PeepGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PeepGrid->setMaximumHeight(120);
    lp->addWidget(PeepGrid);
    PSum = new QWidget(this);
    auto* ls = new QHBoxLayout(PSum);
    auto* suma = new QLabel(QStringLiteral("<b><u>SUMA:</u></b>"), PSum);
    suma->setToolTip(QStringLiteral("Suma zapisów w bieżącym widoku"));
    LSum = new QLabel(PSum);
    ls->addWidget(suma);
    ls->addWidget(LSum);
    ls->addStretch();
    // The properties frame joins the grid's splitter before the grid moves
    // into the list area.
    Wlasciwosci = std::make_unique<search_ui::TRamkaWlasciwosciListy>(*this, TypZapisu);
    // The panels go into the list area, under the grid.
    if (auto* s = qobject_cast<QSplitter*>(DBGrid->parentWidget())) {
        auto* obszar = new QWidget;
        auto* lo = new QVBoxLayout(obszar);
        lo->setContentsMargins(0, 0, 0, 0);
        s->replaceWidget(s->indexOf(DBGrid), obszar);
        lo->addWidget(DBGrid, 1);
        lo->addWidget(PPeep);
        lo->addWidget(PSum);
        DBGrid->show();
    }
    PPeep->hide();
    PSum->hide();
    connect(BShowSum, &QToolButton::toggled, this, [this] { Wykonaj([this] { BShowSumClick(); }); });
    connect(BPeep, &QToolButton::toggled, this, [this] { Wykonaj([this] { BPeepClick(); }); });
    if (auto* m = DBGrid->Model()) {
        connect(m, &QAbstractItemModel::modelReset, this, [this] { Wykonaj([this] { DBGridReload(); }); });
    }
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { Wykonaj([this] { DBGridChangeSelection(); }); });
    if (DBGrid->selectionModel())
        connect(DBGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this] { Wykonaj([this] { DBGridChangeSelection(); }); });
}

TFZapisRozliczeniaB::~TFZapisRozliczeniaB() = default;

void TFZapisRozliczeniaB::showEvent(QShowEvent* e)
{
    if (Tryb == 3) {
        setWindowTitle(QStringLiteral("Wybierz dokument"));
        LBig->setText(QStringLiteral("Wybierz dokument"));
        BUpdate->setEnabled(false);
    }
    TFBrowserTree::showEvent(e);
    // The panels as this user left them.
    const QString sekcja = SekcjaPozycjiOkna();
    if (UserIni.ReadString(sekcja, QStringLiteral("SumButton"), QStringLiteral("0")) == QLatin1String("1"))
        BShowSum->setChecked(true);
    if (UserIni.ReadString(sekcja, QStringLiteral("PeepButton"), QStringLiteral("0")) == QLatin1String("1"))
        BPeep->setChecked(true);
    Wlasciwosci->Wczytaj();
}

void TFZapisRozliczeniaB::closeEvent(QCloseEvent* e)
{
    TFBrowserTree::closeEvent(e);
    const QString sekcja = SekcjaPozycjiOkna();
    UserIni.WriteString(sekcja, QStringLiteral("SumButton"), BShowSum->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    UserIni.WriteString(sekcja, QStringLiteral("PeepButton"), BPeep->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    Wlasciwosci->Zapisz();
}

void TFZapisRozliczeniaB::BRozliczClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.Fm.Op.ZapRozl.Rozl"));
    if (RozliczZaznaczoneDokumenty(Polecenie, DBGrid)) {
        if (DBGrid->MarkedCount() > 0
            && PokazKomunikat(QStringLiteral("Rozliczono zaznaczone dokumenty, czy zlikwidować zaznaczenie ?"),
                              QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
                   == IDYES)
            DBGrid->SetMarkedIds({});
        DBGrid->RefreshIt();
        DBGridChangeSelection();
    }
    DBGrid->setFocus();
}

void TFZapisRozliczeniaB::BShowSumClick()
{
    PSum->setVisible(BShowSum->isChecked());
    if (BShowSum->isChecked())
        DBGridReload();
}

void TFZapisRozliczeniaB::BPeepClick()
{
    PPeep->setVisible(BPeep->isChecked());
    if (BPeep->isChecked())
        DBGridChangeSelection();
}

void TFZapisRozliczeniaB::DBGridReload()
{
    if (!PSum->isVisible() || !DataM)
        return;
    // Over the list's own statement: its source, joins and filters.
    LSum->setText(FormatujKwote(SumaWartosciListy(BrowseDataSet.ReadingConnection().Physical(),
                                                  BrowseDataSet.SelectWithoutOrder(), BrowseDataSet.Params())));
}

void TFZapisRozliczeniaB::DBGridChangeSelection()
{
    if (!PPeep->isVisible() || !DataM)
        return;
    PeepGrid->setRowCount(0);
    const auto id = DBGrid->CurrentId();
    if (!id)
        return;
    auto r = BrowseDataSet.ReadingConnection().Physical().exec(
        QStringLiteral("select f.numer, f.data, r.kwota from rv_rozrachunek r join RV_DOKUMENT_FINANSOWY f on "
                       "f.id_dokumentu_finansowego = r.id_dokumentu_finansowego where r.id_zapisu = :id order by r.id"),
        QVariantMap{{QStringLiteral("id"), *id}});
    for (; !r.eof(); r.next()) {
        const int w = PeepGrid->rowCount();
        PeepGrid->insertRow(w);
        PeepGrid->setItem(w, 0, new QTableWidgetItem(r.value(0).toString()));
        PeepGrid->setItem(w, 1, new QTableWidgetItem(FormatujDate(r.value(1).toDate(), u"yyyy.MM.dd")));
        auto* k = new QTableWidgetItem(FormatujKwote(Currency::fromRaw(r.value(2).toLongLong())));
        k->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PeepGrid->setItem(w, 2, k);
    }
}

void TFZapisRozliczeniaB::mPokazDRClick()
{
    PokazDokumentyRozliczajace(DBGrid);
}

void TFZapisRozliczeniaB::BDrukujClick()
{
    TFWybierzWydruk wybor(this);
    wybor.UstawNaglowek(QString());
    wybor.UstawNazwy(QStringLiteral("Wydruki rozliczeń"), QString());
    wybor.DodajWydruk(QStringLiteral("Rozliczenia bez uwzględniania kategorii i klasyfikacji"), 0);
    wybor.DodajWydruk(QStringLiteral("Rozliczenia z uwzględnianiem kategorii i klasyfikacji"), 1);
    if (wybor.exec() != QDialog::Accepted)
        return;
    const bool kk = wybor.Tag.toInt() == 1;
    QList<int> kontrahenci;
    if (PokazKomunikat(QStringLiteral("Czy chcesz utworzyć raport dla wybranych kotrahentów?"), QStringLiteral("Decyzja"),
                       MB_YESNO | MB_ICONQUESTION)
        == IDYES) {
        QStringList wybrani;
        const QString jeden = SelectFromBrowser(4, QStringLiteral("0"), nullptr, true, 0, &wybrani);
        for (const QString& s : wybrani)
            kontrahenci << LiczbyListy(s);
        if (kontrahenci.isEmpty())
            kontrahenci << LiczbyListy(jeden);
        kontrahenci.removeAll(0);
        if (kontrahenci.isEmpty())
            return;
    }
    QVariantList p = ParametryWydrukuRozrachunkow(SQLDoWydruku(BrowseDataSet.SelectWithoutOrder()), PobierzOpisFiltru(),
                                                  BrowseDataSet.Parameters, WarunekKontrahentowWydruku(kontrahenci));
    PrintReport(kk ? QStringLiteral("RozrachunkiKK") : QStringLiteral("Rozrachunki"), 0, p, true);
}

bool RozliczZaznaczoneDokumenty(TCommand* polecenie, TQXDBGrid* siatka)
{
    QStringList zaznaczone;
    for (qint64 id : siatka->MarkedIds())
        zaznaczone << QString::number(id);
    if (zaznaczone.isEmpty())
        if (const auto id = siatka->CurrentId())
            zaznaczone << QString::number(*id);
    bool odswiez = false;
    const bool wynik = RozliczDokumenty(polecenie, zaznaczone, odswiez);
    if (odswiez)
        siatka->RefreshIt();
    return wynik;
}

bool RozliczDokumenty(TCommand* polecenie, QStringList zaznaczone, bool& odswiez)
{
    TCommand* k = polecenie ? polecenie : &DataM->EditCommand;
    std::sort(zaznaczone.begin(), zaznaczone.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    TKrokiRozliczenia kroki;
    kroki.PokazDialog = [] {
        TFRozlicz d;
        return d.exec() == QDialog::Accepted;
    };
    kroki.TerminPlatnosci = [](int id) {
        return EditRecord(*DataM, TypTerminuPlatnosci, nullptr, &DataM->EditCommand, true, QString::number(id), false);
    };
    kroki.DodajDokument = [k](const TDokumentRozliczenia& d) {
        if (UstawDokumentRozliczenia)
            UstawDokumentRozliczenia(d);
        return AddRecordSimple(*DataM, 36, nullptr, k, false, 0, true);
    };
    kroki.DrukujPoDodaniu = [] { return DrukujDokumentFinansowyPoDodaniu; };
    kroki.Drukuj = [](int id) {
        if (DrukujDokumentFinansowy)
            DrukujDokumentFinansowy(id);
    };
    kroki.ZPoziomuRejestru = [] { return TListaParametrow::Pobierz(QStringLiteral("RozliczanieZPoziomuRejestru")).toBool(); };
    return book::RozliczZaznaczoneDokumenty(polaczenie(k), zaznaczone, kroki, odswiez);
}

void PokazDokumentyRozliczajace(TQXDBGrid* siatka)
{
    QList<int> id;
    for (qint64 n : siatka->MarkedIds())
        id << int(n);
    if (id.isEmpty())
        if (const auto n = siatka->CurrentId())
            id << int(*n);
    PokazDokumentyRozliczajaceListy(polaczenie(&DataM->EditCommand), ListaSQL(id), [](const QStringList& dokumenty) {
        if (!OpenBrowser(36, 0, &dokumenty, 23))
            PokazNiedostepnaFunkcje();
    }, true);
}

void registerSettlementWindows(ObjectTypeRegistry& registry)
{
    registerSettlementReports();
    registry.registerListWindow(TypWyboruRozrachunkow,
                                [](QObject* o) { return new TFZapisRozrachunekB(qobject_cast<QWidget*>(o)); });
    registry.registerListWindow(TypListyRozliczen,
                                [](QObject* o) { return new TFZapisRozliczeniaB(qobject_cast<QWidget*>(o)); });
    registry.registerEditForm(TypTerminuPlatnosci,
                              [](QObject* o) { return new TFRozliczenieZapisu(qobject_cast<QWidget*>(o)); });
}

} // namespace qx::book_ui
