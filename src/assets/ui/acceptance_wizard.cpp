// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/acceptance_wizard.h"
#include "assets/records.h"
#include "assets_ui/purchase_frame.h"
#include "assets_ui/purchase_steps.h"
#include "core/data/scoped.h"
#include "core/data/data_module.h"
#include "core/common/formatter.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/markup_label.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/modal_result.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "vat/entries/model.h"
#include "vat/entries/positions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::assets_ui {

using qx::db::Params;

namespace {

constexpr int kTypSrodka = 31;

const char* const kKroki[6] = {"Wstęp",
                               "Księgowanie środka do rejestru VAT",
                               "Rozliczanie przyjęcia ŚT",
                               "Wprowadzenie środka do ewidencji",
                               "Generowanie nowego planu amortyzacyjnego",
                               "Zakończenie"};

const char* const kInformacja =
    "Informacje|Zaznaczenie pola \"Nie księguj przyjęcia środka trwałego do rejestru VAT\" umożliwia wprowadzenie"
    " środka trwałego nabytego na podstawie innych dokumentów, niż faktura VAT (np. umowy sprzedaży nieruchomości) i"
    " <Bold> jego rozliczanie </Bold>, co nie było możliwe w poprzednich wersjach programu a obecnie jest konieczne ze"
    " względu na nowelizację ustawy o PDOF, w szczególnośi artykuł 24d|Możliwe jest również (w następnym kroku)"
    " przypisanie do wprowadzanego środka trwałego faktury, która znajduje się już w rejestrze VAT|Pozostałe pola"
    " dotyczące przyjęcia środka trwałego począwszy od bieżącej wersji programu znajdują się na następnym panelu -"
    " Rozliczanie Środka Trwałego";

const char* const kDlaczego =
    "Dlaczego należy unikać nierozliczania środka trwałego|Zaniechanie rozliczania przyjęcia środka trwałego powoduje,"
    " że późniejsze modernizacje nie będą mogły być rozliczane zgodnie z art 24d ustawy o PDOF. Przepis ten nakazuje"
    " usuwanie z kosztów uzyskania przychodu tej części kosztów, która odpowiada nieuregulowanej należności za środek"
    " trwały. Ponieważ koszt nabycia środka trwałego lokowany jest w kosztach poprzez raty amortyzacyjne i proces ten"
    " rozłożony jest w czasie, w razie modernizacji rata amortyzacji zwiększa się stosownie do nakładów poniesionych"
    " na modernizację zawierając część odpowiadającą kosztowi nabycia i część zawierającą koszty modernizacji. Z uwagi"
    " na sposób, w jaki ustawa o PDOF nakazuje liczyć wartość raty amortyzacji po modernizacji <Bold> nie ma"
    " możliwości prawidłowego rozdzielenia obu wspomnianych wcześniej kwot</Bold>. To z kolei powoduje, że"
    " nierozliczanie kosztów nabycia środka trwałego uniemożliwi w przyszłości prawidłowe księgowanie w kosztach"
    " uzyskania przychodów rat amortyzacyjnych. Z tego powodu zalecane jest rozliczanie przyjęcia środka trwałego w"
    " programie - chociażby jednorazową płatnością, jeśli Użytkownik z jakiegoś powodu nie chce prowadzić"
    " szczegółowych rozrachunków";

} // namespace

TFWizSTPrzyjecie::TFWizSTPrzyjecie(QWidget* owner) : TFWizSTZakup(owner)
{
    setObjectName(QStringLiteral("FWizSTPrzyjecie"));
    setWindowTitle(QStringLiteral("Asystent przyjęcia środka trwałego"));
    LName->setText(QStringLiteral("Przyjęcie środka trwałego"));
    setFixedSize(780, 660);
    DodajKroki(kKroki, {&TSTStart, &TSTWartosc, &TSTRozliczanie, &TSTEwidencja, &TSTAmortyzacja, &TSTStop});

    UtworzWstep(QStringLiteral("<b>Asystent przeprowadzi Cię przez wszystkie czynności związane z przyjęciem"
                               " nowego środka trwałego</b>"));

    // The value page.
    UtworzPolaWartosci(QStringLiteral("Wprowadzanie środka trwałego do rejestru VAT"),
                       QStringLiteral("Nie rejestruj przyjęcia środka trwałego"));
    ENrDokumentu->setEnabled(false);
    auto* w = new QGridLayout;
    auto* dotychczasowa = new QGroupBox(QStringLiteral("Dotychczasowa amortyzacja"), TSTWartosc);
    auto* d = new QGridLayout(dotychczasowa);
    EDTDataAmortyzacji = new TQXDateEdit(dotychczasowa);
    EDTDataAmortyzacji->setObjectName(QStringLiteral("EDTDataAmortyzacji"));
    EDTDataAmortyzacji->setEnabled(false);
    CBBrakRat = new QCheckBox(QStringLiteral("Brak rat amortyzacyjnych"), dotychczasowa);
    CBBrakRat->setObjectName(QStringLiteral("CBBrakRat"));
    CBBrakRat->setChecked(true);
    d->addWidget(new QLabel(QStringLiteral("Data ostatniej amortyzacji"), dotychczasowa), 0, 0);
    d->addWidget(EDTDataAmortyzacji, 0, 1);
    d->addWidget(CBBrakRat, 1, 0, 1, 2);
    dotychczasowa->setMinimumHeight(dotychczasowa->sizeHint().height());
    EStopienOdliczenia = PoleKwoty(TSTWartosc, QStringLiteral("EStopienOdliczenia"), 2);
    EStopienOdliczenia->UstawKwote(Currency::fromWhole(100));
    LStopienOdliczenia = new QLabel(QStringLiteral("Stopień odliczenia podatku VAT (w %%)"), TSTWartosc);
    WierszSiatki(w, 0, 0, QStringLiteral("Wartość początkowa środka trwałego (dla potrzeb amortyzacji)"), EWartosc);
    WierszSiatki(w, 1, 0, QStringLiteral("Numer dokumentu wprowadzenia do ewidencji środków trwałych"), ENrDokumentu);
    WierszSiatki(w, 2, 0, QStringLiteral("Data wprowadzenia do ewidencji środków trwałych "), EData);
    w->addWidget(BRejVATAgain, 2, 2);
    w->addWidget(LStopienOdliczenia, 3, 0);
    w->addWidget(EStopienOdliczenia, 3, 1);
    w->addWidget(BNieKsieguj, 4, 0);
    w->addWidget(dotychczasowa, 5, 0, 1, 3);
    xlInformacja = new TMarkupLabel(TSTWartosc);
    xlInformacja->setObjectName(QStringLiteral("xlInformacja"));
    xlInformacja->UstawMarkup(OpakujWScrollViewer(UtworzMarkupKomunikatu(QString::fromUtf8(kInformacja), 7),
                                                  QStringLiteral("Auto"), QStringLiteral("Auto")));
    auto* zapisy = new QGroupBox(QStringLiteral("Zapisy w rejestrach VAT związane z przyjęciem środka trwałego"), TSTWartosc);
    auto* z = new QVBoxLayout(zapisy);
    dbgPozycjeVAT = new QTableWidget(0, 7, zapisy);
    dbgPozycjeVAT->setObjectName(QStringLiteral("dbgPozycjeVAT"));
    dbgPozycjeVAT->setHorizontalHeaderLabels({QStringLiteral("Odliczenie"), QStringLiteral("Nr w rej.VAT"),
                                              QStringLiteral("Data VAT"), QStringLiteral("Typ VAT"), QStringLiteral("Netto"),
                                              QStringLiteral("VAT"), QStringLiteral("Rej VAT")});
    dbgPozycjeVAT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgPozycjeVAT->setSelectionBehavior(QAbstractItemView::SelectRows);
    btPoprawVAT = new QPushButton(QStringLiteral("&Popraw"), zapisy);
    btPoprawVAT->setObjectName(QStringLiteral("btPoprawVAT"));
    btPoprawVAT->setShortcut(QKeySequence(Qt::Key_F2));
    btPoprawVAT->setEnabled(false);
    z->addWidget(dbgPozycjeVAT);
    z->addWidget(btPoprawVAT, 0, Qt::AlignRight);
    UkladStrony(TSTWartosc)->addWidget(LWartoscOpis);
    UkladStrony(TSTWartosc)->addLayout(w);
    UkladStrony(TSTWartosc)->addWidget(xlInformacja);
    UkladStrony(TSTWartosc)->addWidget(zapisy);

    // The settlement page.
    UtworzRozliczanie();
    FrZapisST->cbNiePodlega24d->hide();
    LPowodRozliczania = new QLabel(TSTRozliczanie);
    LPowodRozliczania->setObjectName(QStringLiteral("LPowodRozliczania"));
    LPowodRozliczania->setWordWrap(true);
    LPowodRozliczania->hide();
    UkladStrony(TSTRozliczanie)->insertWidget(UkladStrony(TSTRozliczanie)->indexOf(FrZapisST) + 1, LPowodRozliczania);

    // The register page.
    auto* naglowek = new QLabel(QStringLiteral("Wprowadzanie środka trwałego do ewidencji"), TSTEwidencja);
    auto* e = new QGridLayout;
    const auto pole = [this](const QString& nazwa, int dlugosc) {
        auto* l = new QLineEdit(TSTEwidencja);
        l->setObjectName(nazwa);
        l->setReadOnly(true);
        l->setMaxLength(dlugosc);
        return l;
    };
    ENazwa = pole(QStringLiteral("ENazwa"), 120);
    ENrInwentarzowy = pole(QStringLiteral("ENrInwentarzowy"), 20);
    EKRST = pole(QStringLiteral("EKRST"), 4);
    EStawka = PoleKwoty(TSTEwidencja, QStringLiteral("EStawka"), 3, true);
    BEwidencjaAgain = new QPushButton(QStringLiteral("&Powtórz"), TSTEwidencja);
    BEwidencjaAgain->setObjectName(QStringLiteral("BEwidencjaAgain"));
    BEwidencjaAgain->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    e->addWidget(new QLabel(QStringLiteral("Nazwa"), TSTEwidencja), 0, 0);
    e->addWidget(ENazwa, 0, 1, 1, 3);
    WierszSiatki(e, 1, 0, QStringLiteral("Nr inwentarzowy"), ENrInwentarzowy);
    WierszSiatki(e, 1, 2, QStringLiteral("Kod KŚT"), EKRST);
    WierszSiatki(e, 2, 0, QStringLiteral("Stawka amortyzacyjna"), EStawka);
    e->addWidget(BEwidencjaAgain, 2, 3);
    LBOdpisNaglowek = new QLabel(QStringLiteral("Dotychczasowe odpisy amortyzacyjne:"), TSTEwidencja);
    Label7 = new QLabel(QStringLiteral("Sumy dow. wewn."), TSTEwidencja);
    e->addWidget(LBOdpisNaglowek, 3, 0, 1, 2);
    e->addWidget(Label7, 3, 3);
    const char* okresy[3] = {"PierwszyOkres", "DrugiOkres", "TrzeciOkres"};
    for (int i = 0; i < 3; ++i) {
        LBOkres[std::size_t(i)] = new QLabel(TSTEwidencja);
        LBOkres[std::size_t(i)]->setObjectName(QStringLiteral("LB") + QString::fromLatin1(okresy[i]));
        EOkres[std::size_t(i)] = PoleKwoty(TSTEwidencja, u'E' + QString::fromLatin1(okresy[i]), 3);
        EOkresDW[std::size_t(i)] =
            PoleKwoty(TSTEwidencja, u'E' + QString::fromLatin1(okresy[i]) + QStringLiteral("DW"), 3);
        LBRodzaj[std::size_t(i)] = new QLabel(TSTEwidencja);
        LBRodzaj[std::size_t(i)]->setObjectName(QStringLiteral("LBRodzaj") + QString::number(i + 1));
        e->addWidget(LBOkres[std::size_t(i)], 4 + i, 0);
        e->addWidget(EOkres[std::size_t(i)], 4 + i, 1);
        e->addWidget(LBRodzaj[std::size_t(i)], 4 + i, 2);
        e->addWidget(EOkresDW[std::size_t(i)], 4 + i, 3);
        connect(EOkres[std::size_t(i)], &QLineEdit::textChanged, this,
                [this, i] { EOkresDW[std::size_t(i)]->UstawKwote(EOkres[std::size_t(i)]->Kwota()); });
    }
    UkladStrony(TSTEwidencja)->addWidget(naglowek);
    UkladStrony(TSTEwidencja)->addLayout(e);
    UkladStrony(TSTEwidencja)->addStretch();
    PokazWierszeOdpisow(false);

    UtworzPlan(QStringLiteral("Powinieneś wygenerować plan amortyzacyjny dla nowego środka trwałego"));
    UkladStrony(TSTAmortyzacja)->addStretch();

    UtworzZakonczenie();
    EWartoscNabycia = PoleKwoty(TSTStop, QStringLiteral("EWartoscNabycia"), 2);
    EWartoscNabycia->hide();

    // Construction's steps.
    assets::WartosciST().IdZapisuZakupuST = -1;
    assets::IdPrzyjetegoSrodka() = -1;
    przelacznik_ = false;
    UstawKsiegowanie();
    EData->UstawDate(QDate::currentDate());
    FrZapisST->EDataZakupu->UstawDate(QDate::currentDate());
    EDTDataAmortyzacji->UstawDate(assets::KoniecMiesiaca(QDate::currentDate()));
    FrZapisST->rgSposobRozliczaniaClick();

    PolaczPrzyciski();
    connect(BEwidencjaAgain, &QPushButton::clicked, this, Chronione([this] { BAgainClick(); }));
    connect(CBBrakRat, &QCheckBox::clicked, this, Chronione([this] { CBBrakRatClick(); }));
    connect(EData, &QDateEdit::dateChanged, this, [this] { EDataChange(); });
    connect(EWartosc, &QLineEdit::textChanged, this, Chronione([this] { EWartoscChange(); }));
    connect(btPoprawVAT, &QPushButton::clicked, this, Chronione([this] { btPoprawVATClick(); }));
    PrzyZmianieStrony = [this](QWidget* opuszczana, bool&) {
        if (opuszczana != TSTWartosc)
            return;
        assets::WartosciST().DaneKreatoraPrzyjecia.NrDokumentu = ENrDokumentu->text();
        polaczenie().exec(QStringLiteral("UPDATE RV_SRODEK_TRWALY SET DATA_WPROWADZENIA = ? WHERE ID = ?"),
                          Params(QVariantList{EData->Data(), assets::IdPrzyjetegoSrodka()}));
    };
}

TFWizSTPrzyjecie::~TFWizSTPrzyjecie() = default;

void TFWizSTPrzyjecie::BNieKsiegujClick()
{
    const bool zaznaczone = PrzelaczPolaWartosci({EWartosc, ENrDokumentu});
    FrZapisST->setEnabled(true);
    FrZapisST->UstawSposob(2, true);
    if (zaznaczone) {
        OpiszWartosc(QStringLiteral("Podaj wartość środka, dokument i datę przyjęcia"),
                     QStringLiteral("Wprowadzanie wartości środka trwałego"));
        FrZapisST->UstawSposob(2, true);
        FrZapisST->UstawDostepnosc(true);
        FrZapisST->DataWprowadzenia = EData->Data();
    } else {
        OpiszWartosc(QStringLiteral("Księgowanie środka trwałego do rejestru VAT"),
                     QStringLiteral("Księgowanie środka do rejestru VAT"));
        if (przelacznik_)
            PokazanoStrone(WizPageControl->currentWidget(), true);
        przelacznik_ = true;
        FrZapisST->UstawDostepnosc(false);
        FrZapisST->cbNiePodlega24d->setEnabled(true);
    }
    EStopienOdliczenia->setVisible(!zaznaczone);
    LStopienOdliczenia->setVisible(!zaznaczone);
}

void TFWizSTPrzyjecie::CBBrakRatClick()
{
    const bool brak = CBBrakRat->isChecked();
    EDTDataAmortyzacji->setEnabled(!brak);
    if (brak)
        EDTDataAmortyzacji->UstawDate(EData->Data());
}

void TFWizSTPrzyjecie::EDataChange()
{
    if (EData->Data() > EDTDataAmortyzacji->Data())
        EDTDataAmortyzacji->UstawDate(EData->Data());
    FrZapisST->EDataZakupu->setMaximumDate(EData->Data());
    FrZapisST->DataWprowadzenia = EData->Data();
}

void TFWizSTPrzyjecie::wartosciZZapisow()
{
    const assets::WartosciZakupu w =
        assets::WartosciZZapisow(polaczenie(), assets::WartosciST().IdZapisuZakupuST, FrZapisST->IdZapisuNODL);
    EWartosc->UstawKwote(w.Poczatkowa);
    EStopienOdliczenia->UstawKwote(w.StopienOdliczenia);
}

void TFWizSTPrzyjecie::EWartoscChange()
{
    const int e1 = assets::WartosciST().IdZapisuZakupuST;
    const Currency nabycia =
        e1 > 0 ? assets::WartosciZZapisow(polaczenie(), e1, FrZapisST->IdZapisuNODL).Nabycia : Currency();
    EWartoscNabycia->UstawKwote(nabycia);
    assets::WartosciST().WartoscPrzyjeciaST = EWartosc->Kwota();
    FrZapisST->EWartoscNabycia->UstawKwote(nabycia);
}

void TFWizSTPrzyjecie::PokazanoStrone(QWidget* s, bool ponownie)
{
    if (wPokazie_)
        return;
    wPokazie_ = true;
    struct Koniec {
        bool& b;
        ~Koniec() { b = false; }
    } koniec{wPokazie_};
    WyroznijKrok(Tag(s));
    assets::WartosciST().TrybKreatoraPrzyjecia = true;
    if (s == TSTWartosc)
        stronaWartosci(ponownie);
    OdswiezPozycjeVAT();
    if (BNieKsieguj->isChecked())
        OznaczKrok(0);
    if (s == TSTRozliczanie) {
        if (assets::WartosciST().IdZapisuZakupuST < 1)
            FrZapisST->DataWprowadzenia = EData->Data();
        else
            FrZapisST->WczytajZapis(assets::WartosciST().IdZapisuZakupuST);
        // Greyed options say why, on the page and on each option.
        const QString powod = PowodBlokadyRozliczania();
        LPowodRozliczania->setText(powod);
        LPowodRozliczania->setVisible(!powod.isEmpty());
        FrZapisST->rgSposobRozliczania->setToolTip(powod);
        for (QAbstractButton* b : FrZapisST->Sposoby->buttons())
            b->setToolTip(powod);
        OznaczKrok(1);
    } else if (s == TSTEwidencja) {
        stronaEwidencji(ponownie);
    } else if (s == TSTStop) {
        PokazZakonczenie(4, QStringLiteral("przyjęciem nowego środka trwałego"),
                         QStringLiteral("przyjęciem nowego środka trwałego"));
    }
}

void TFWizSTPrzyjecie::stronaWartosci(bool ponownie)
{
    if (BNieKsieguj->isChecked())
        return;
    OznaczKrok(0);
    repaint();
    assets::TWartosciST& st = assets::WartosciST();
    if (st.IdZapisuZakupuST < 1) {
        const std::optional<int> rejestr = WybierzRejestr();
        if (!rejestr)
            return;
        st.IdZapisuZakupuST = -1;
        if (*rejestr == -1) {
            BNieKsieguj->setChecked(true);
            BNieKsiegujClick();
            ENrDokumentu->setFocus();
        } else {
            TListaParametrow::Dodaj(QStringLiteral("PokazZaawansowane"), 1);
            const QString id = DodajZapisRejestru();
            if (!id.isEmpty()) {
                st.IdZapisuZakupuST = id.toInt();
                FrZapisST->UstawIdZapisu(st.IdZapisuZakupuST);
                FrZapisST->IdZapisuNODL = vat::IdOstatniegoZapisuNODL;
                wartosciZZapisow();
            } else {
                BNieKsieguj->setChecked(true);
                BNieKsiegujClick();
                vat::IdOstatniegoZapisuNODL = 0;
                ENrDokumentu->setFocus();
            }
        }
    } else if (ponownie) {
        TListaParametrow::Dodaj(QStringLiteral("NieSprawdzajDubli"), 1);
        PoprawZapisRejestru(QString::number(st.IdZapisuZakupuST));
        if (vat::IdOstatniegoZapisuNODL != 0)
            FrZapisST->IdZapisuNODL = vat::IdOstatniegoZapisuNODL;
        if (FrZapisST->IdZapisuNODL != 0) {
            TListaParametrow::Dodaj(QStringLiteral("NieSprawdzajDubli"), 1);
            PoprawZapisRejestru(QString::number(FrZapisST->IdZapisuNODL));
        }
    }
    if (st.IdZapisuZakupuST >= 1) {
        if (const std::optional<DokumentZapisu> d = CzytajDokumentZapisu(st.IdZapisuZakupuST)) {
            WartoscPoczatkowa = d->Netto;
            DataPrzyjecia = d->Data;
            NrDowodu = d->NrDokumentu;
        }
        wartosciZZapisow();
        if (DataPrzyjecia.isValid()) {
            EData->UstawDate(DataPrzyjecia);
            EDTDataAmortyzacji->UstawDate(assets::KoniecMiesiaca(DataPrzyjecia));
        }
        ENrDokumentu->setText(NrDowodu);
        OznaczKrok(1);
    }
}

void TFWizSTPrzyjecie::OdswiezPozycjeVAT()
{
    dbgPozycjeVAT->setRowCount(0);
    auto r = polaczenie().exec(QStringLiteral("SELECT * FROM RV_V_DOKUMENTY_NADRZEDNE WHERE ID IN (0, ?, ?) ORDER BY ID"),
                               Params(QVariantList{FrZapisST->IdZapisu(), FrZapisST->IdZapisuNODL}));
    const int pozycje[7] = {9, 2, 17, 7, 4, 5, 14};
    for (; !r.eof(); r.next()) {
        const int w = dbgPozycjeVAT->rowCount();
        dbgPozycjeVAT->insertRow(w);
        for (int k = 0; k < 7; ++k) {
            const QVariant v = r.value(pozycje[k]);
            const QString t = pozycje[k] == 4 || pozycje[k] == 5 ? FormatujKwote(Currency::fromStored(v))
                              : pozycje[k] == 17                 ? FormatujDate(v.toDate())
                                                                 : v.toString();
            auto* komorka = new QTableWidgetItem(t);
            if (k == 0)
                komorka->setData(Qt::UserRole, r.value(0));
            dbgPozycjeVAT->setItem(w, k, komorka);
        }
    }
    btPoprawVAT->setEnabled(dbgPozycjeVAT->rowCount() > 0);
}

void TFWizSTPrzyjecie::btPoprawVATClick()
{
    const int w = std::max(dbgPozycjeVAT->currentRow(), 0);
    if (w >= dbgPozycjeVAT->rowCount())
        return;
    vat::RejestrBiezacy.WariantVat7 = 2;
    TListaParametrow::Dodaj(QStringLiteral("NieSprawdzajDubli"), 1);
    PoprawZapisRejestru(dbgPozycjeVAT->item(w, 0)->data(Qt::UserRole).toString());
    EWartosc->UstawKwote(assets::WartosciZZapisow(polaczenie(), assets::WartosciST().IdZapisuZakupuST,
                                                  FrZapisST->IdZapisuNODL)
                             .Poczatkowa);
    OdswiezPozycjeVAT();
}

void TFWizSTPrzyjecie::stronaEwidencji(bool ponownie)
{
    OznaczKrok(2);
    WartoscPoczatkowa = EWartosc->Kwota();
    DataPrzyjecia = EData->Data();
    NrDowodu = ENrDokumentu->text();
    if (BNieKsieguj->isChecked())
        OznaczKrok(1);
    repaint();
    assets::TWartosciST& st = assets::WartosciST();
    int& id = assets::IdPrzyjetegoSrodka();
    if (id < 0) {
        st.DaneKreatoraPrzyjecia.NrDokumentu = ENrDokumentu->text();
        st.DaneKreatoraPrzyjecia.DataZakupu = FrZapisST->EDataZakupu->Data();
        st.DaneKreatoraPrzyjecia.WartoscZakupu = EWartoscNabycia->Kwota();
        st.DaneKreatoraPrzyjecia.StopienOdliczeniaVat = EStopienOdliczenia->Kwota();
        st.DaneKreatoraPrzyjecia.NiePodlegaAmortyzacji = Currency();
        st.DaneKreatoraPrzyjecia.TrybOdliczenia = 0;
        st.DataPrzyjeciaST = EData->Data();
        st.WartoscPrzyjeciaST = EWartosc->Kwota();
        const QString nowy = AddRecord(*DataM, kTypSrodka, nullptr, Komenda, false, false);
        if (!nowy.isEmpty())
            id = nowy.toInt();
        else
            PokazWierszeOdpisow(false);
    } else if (ponownie) {
        EditRecord(*DataM, kTypSrodka, nullptr, Komenda, false, QString::number(id), false);
    }
    if (id > 0) {
        auto r = polaczenie().exec(QStringLiteral("SELECT s.NAZWA, s.NR_INWENTARZOWY, COALESCE(s.KOD_KST, ''), s.RODZAJ,"
                                                  " s.DATA_WPROWADZENIA FROM RV_SRODEK_TRWALY s WHERE s.ID = ?"),
                                   Params(QVariantList{id}));
        if (!r.eof()) {
            ENazwa->setText(r.value(0).toString());
            ENrInwentarzowy->setText(r.value(1).toString());
            EKRST->setText(r.value(2).toString());
            if (r.value(4).toDate().isValid())
                DataPrzyjecia = r.value(4).toDate();
        }
        auto s = polaczenie().exec(QStringLiteral("SELECT STAWKA FROM RV_STAWKA_AMORTYZACYJNA WHERE ID_SRODKA = ?"
                                                  " ORDER BY OD_DNIA DESC, ID DESC"),
                                   Params(QVariantList{id}));
        EStawka->UstawKwote(s.eof() ? Currency() : Currency::fromStored(s.value(0)));
        const bool stawka = EStawka->Kwota() != Currency();
        CBPlan->setChecked(stawka);
        CBPlan->setEnabled(stawka);
        OznaczKrok(3);
    }
    UstalDotychczasoweOdpisy();
}

void TFWizSTPrzyjecie::PokazWierszeOdpisow(bool pokaz)
{
    for (QWidget* w : std::initializer_list<QWidget*>{LBOdpisNaglowek, Label7})
        w->setVisible(pokaz);
    for (std::size_t i = 0; i < 3; ++i)
        for (QWidget* w : std::initializer_list<QWidget*>{LBOkres[i], EOkres[i], EOkresDW[i], LBRodzaj[i]})
            w->setVisible(pokaz);
}

void TFWizSTPrzyjecie::UstalDotychczasoweOdpisy()
{
    if (CBBrakRat->isChecked() || ENazwa->text().isEmpty()) {
        for (assets::OkresOdpisu& o : Okresy)
            o = {};
        PokazWierszeOdpisow(false);
        return;
    }
    auto r = polaczenie().exec(QStringLiteral("SELECT SPOSOB_AMORTYZACJI FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                               Params(QVariantList{assets::IdPrzyjetegoSrodka()}));
    const int metoda = r.eof() ? 0 : r.value(0).toInt();
    Okresy = assets::UstalDotychczasoweOdpisy(EData->Data(), EDTDataAmortyzacji->Data(), metoda);
    PokazWierszeOdpisow(false);
    LBOdpisNaglowek->show();
    Label7->show();
    for (std::size_t i = 0; i < 3; ++i) {
        const assets::OkresOdpisu& o = Okresy[i];
        const bool jest = o.Rodzaj != -1;
        for (QWidget* w : std::initializer_list<QWidget*>{LBOkres[i], EOkres[i], EOkresDW[i], LBRodzaj[i]})
            w->setVisible(jest);
        LBOkres[i]->setText(jest ? o.Etykieta() : QString());
        LBRodzaj[i]->setText(assets::OpisRodzajuOdpisu(o.Rodzaj, EData->Data()));
        EOkres[i]->setReadOnly(false);
    }
    if (metoda == assets::MetodaPreferencyjnaLiniowa || metoda == assets::MetodaPreferencyjnaDegresywna) {
        EOkres[0]->UstawKwote(assets::WartosciST().KwotaDoOdpisuWLimicie);
        EOkres[0]->setReadOnly(true);
    }
    if (metoda == assets::MetodaJednorazowa) {
        LBRodzaj[1]->hide();
        LBRodzaj[2]->hide();
    }
    repaint();
}

QString TFWizSTPrzyjecie::PowodBlokadyRozliczania() const
{
    const QList<QAbstractButton*> sposoby = FrZapisST->Sposoby->buttons();
    if (std::any_of(sposoby.cbegin(), sposoby.cend(), [](const QAbstractButton* b) { return b->isEnabled(); }))
        return {};
    const QString wroc = QStringLiteral("w kroku „Księgowanie środka do rejestru VAT” ");
    if (!BNieKsieguj->isChecked() && assets::WartosciST().IdZapisuZakupuST < 1)
        return QStringLiteral("Sposobu rozliczania nie można wybrać: przyjęcie ma być zaksięgowane do rejestru VAT, a "
                              "zapisu w rejestrze nie dodano. Dodaj go ")
               + wroc
               + QStringLiteral("(przycisk „Powtórz”) albo zaznacz tam „Nie rejestruj przyjęcia środka trwałego”, by "
                                "wybrać sposób rozliczania tutaj.");
    if (FrZapisST->Sposob() == 0)
        return QStringLiteral("Przyjęcie jest rozliczane w powiązaniu z zapisem rejestru VAT dodanym w poprzednim kroku: "
                              "sposób rozliczania i dane zakupu wynikają z tego zapisu. Aby je zmienić, popraw zapis ")
               + wroc + QStringLiteral("(przycisk „Popraw”).");
    if (FrZapisST->Sposob() == 2 && !BNieKsieguj->isChecked())
        return QStringLiteral("Zapis rejestru VAT dodany w poprzednim kroku ma zaznaczone „Nie podlega rozliczaniu” "
                              "(strona „Płatności” zapisu; nowe zapisy biorą je z „Konfiguracja → Parametry "
                              "księgowania”, np. „Rozliczaj dokumenty bez kontrahenta”), więc przyjęcia nie można z "
                              "nim rozliczyć. Aby je rozliczyć, popraw zapis ")
               + wroc
               + QStringLiteral("(przycisk „Popraw”) i odznacz „Nie podlega rozliczaniu” albo zaznacz tam „Nie "
                                "rejestruj przyjęcia środka trwałego”.");
    return QStringLiteral("Sposobu rozliczania nie można zmienić: zapis zakupu jest już w trakcie rozliczania.");
}

bool TFWizSTPrzyjecie::MoznaDalej(QWidget* s)
{
    if (s == TSTWartosc && EDTDataAmortyzacji->Data() < EData->Data()) {
        UwagaKreatora(QStringLiteral("Data ostatniej amortyzacji nie może poprzedzać daty wprowadzenia"));
        return false;
    }
    if (s == TSTRozliczanie) {
        if (!SprawdzRozliczenieZakupu(*FrZapisST))
            return false;
        if (FrZapisST->Sposob() == 2) {
            // With every option greyed the user could not choose: the
            // warning first says why.
            const QString powod = PowodBlokadyRozliczania();
            const int odpowiedz = PokazTaskDialogGlowny(
                MB_ICONWARNING, TD_TAK | TD_NIE,
                (powod.isEmpty() ? QString() : powod + u' ')
                    + QStringLiteral("Jeśli przyjęcie środka trwałego nie będzie rozliczane, nie będzie można prowadzić"
                                     " monitorowania rozrachunków i kwot zaliczanych w koszty uzyskania przychodu poprzez"
                                     " amortyzację środka trwałego. To z kolei spowoduje, że nie będzie można również"
                                     " uczynić tego samego w odniesieniu do modernizacji środka trwałego."),
                QStringLiteral("Uwaga !"),
                QStringLiteral("Zaniechanie rozliczania przyjęcia środka trwałego uniemożliwi w przyszłości prawidłowe"
                               " stosowanie przepisu z art 24d PDOF.<LineBreak/>Czy kontynuować?"),
                QStringLiteral("Powiedz mi więcej"),
                OpakujWScrollViewer(UtworzMarkupKomunikatu(QString::fromUtf8(kDlaczego), 4), QStringLiteral("Auto"),
                                    QStringLiteral("Auto")));
            if (odpowiedz != IDYES)
                return false;
        }
    }
    return true;
}

void TFWizSTPrzyjecie::Zakoncz()
{
    const TWaitCursor kursor;
    assets::TWartosciST& st = assets::WartosciST();
    auto& c = polaczenie();
    {
        qx::db::Transaction t(c);
        assets::DanePrzyjecia d;
        d.IdSrodka = assets::IdPrzyjetegoSrodka();
        d.Data = DataPrzyjecia;
        d.NrDowodu = NrDowodu;
        d.Wartosc = WartoscPoczatkowa;
        d.IdZapisu = st.IdZapisuZakupuST;
        d.Okresy = Okresy;
        for (std::size_t i = 0; i < 3; ++i) {
            d.Kwoty[i] = EOkres[i]->Kwota();
            d.KwotyDW[i] = EOkresDW[i]->Kwota();
        }
        d.Plan = CBPlan->isChecked();
        d.KwotaWLimicie = st.KwotaDoOdpisuWLimicie;
        d.UsunZapisy = BNieKsieguj->isChecked() && st.IdZapisuZakupuST > 0 && FrZapisST->Sposob() != 0;
        d.IdZapisuNODL = FrZapisST->IdZapisuNODL;
        assets::ZapiszPrzyjecie(c, d);
        FrZapisST->WymusRozliczenie = FrZapisST->ETerminPlatnosci->Kwota() == Currency() && FrZapisST->Sposob() == 1;
        FrZapisST->Zapisz(d.IdSrodka, 1);
        t.commit();
    }
    done(mrOk);
    st.TrybKreatoraPrzyjecia = false;
    st.KwotaDoOdpisuWLimicie = {};
    st.IdZapisuZakupuST = 0;
    vat::IdOstatniegoZapisuNODL = 0;
}

void TFWizSTPrzyjecie::done(int r)
{
    assets::TWartosciST& st = assets::WartosciST();
    st.TrybKreatoraPrzyjecia = false;
    st.KwotaDoOdpisuWLimicie = {};
    vat::IdOstatniegoZapisuNODL = 0;
    TFWizard::done(r);
}

int UruchomPrzyjecieST(QWidget* owner)
{
    auto* kreator = new TFWizSTPrzyjecie(owner);
    const bool anulowany = kreator->Uruchom();
    return anulowany ? -1 : assets::IdPrzyjetegoSrodka();
}

} // namespace qx::assets_ui
