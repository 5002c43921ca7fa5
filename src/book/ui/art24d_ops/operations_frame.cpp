// SPDX-License-Identifier: GPL-3.0-or-later
// The art. 24d operations frame: scheduling, the checks before the list,
// the list with its remarks and colours, the menu and the sort order.
#include "book_ui/art24d_ops/operations_frame.h"
#include "book/services/asset_services.h"
#include "book/art24d/art24d_state.h"
#include "book/art24d_ops/asset_operations.h"
#include "book/art24d_ops/frame_rules.h"
#include "book/art24d_ops/operations_list.h"
#include "book/services/dependencies.h"
#include "core/data/data_module.h"
#include "core/session/session_records.h"
#include "core/settings/system_options.h"
#include "core/status/status.h"
#include "core/ui/application_exception.h"
#include "framework/browser/browser.h"
#include "framework/browser/query_browser.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/markup_label.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/form_services.h"
#include "platform/db/connection.h"
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::book_ui {

TUslugiWlasciwosciObiektu UslugiWlasciwosciObiektu;

namespace {

using qx::db::Params;

struct Kolumna {
    const char* PodpisA;
    int Szerokosc;
    bool WidocznaA;
    const char* PodpisB;   // nullptr: not in layout B
    bool WidocznaB;
};

const Kolumna Kolumny[] = {
    {"Data operacji", 60, true, "Data", true},
    {"Operacja", 125, true, "Typ dokumentu", true},
    {"Nr dokumentu", 75, true, "Nr dokumentu", true},
    {"Kwota operacji", 80, true, "Kwota", false},
    {"Zapłacono", 80, false, "Zapłacono", true},
    {"Zapł. narast.", 75, false, "Zapł. narast.", false},
    {"Pozost. do zapł.", 80, true, "Pozost. do zapł.", true},
    {"Do zaksięgow. w koszty", 80, false, "Do zaksięgow. w koszty", true},
    {"Zaksięgow. w koszty", 86, false, "Zaksięgow. w koszty", true},
    {"Zaksięgow. w przych.", 87, false, "Zaksięgow. w przych.", true},
    {"W kosztach po zaks.", 80, false, "Koszty po zaksięgow.", true},
    {"W przychodach po zaks.", 80, false, "Przychody po zaksięgow.", true},
    {"Zaksięgow. narast.", 80, false, "Zaksięgow. narast.", true},
    {"Pozostało do zaksięgow.", 80, false, "Pozostało do zaksięgow.", true},
    {"Zaległe operacje", 80, true, nullptr, false},
    {"Zmiana dochodu", 80, true, nullptr, false},
    {"Zmiana dochodu narastająco", 120, true, nullptr, false},
    {"Uwagi", 100, true, nullptr, false},
};
constexpr int WszystkieKolumny = 18;

bool doPrawej(int kolumna)
{
    return kolumna >= 3 && kolumna != 17;
}

QColor kolor(int r, int g, int b)
{
    return QColor(r, g, b);
}

qx::db::Connection& polaczenie()
{
    return DataM->EditConnection.Physical();
}

const QString TekstCzekaj = QStringLiteral("CZEKAJ....");

} // namespace

int LiczbaKolumnWyksiegowan(UkladWyksiegowan uklad)
{
    return uklad == UkladWyksiegowan::A ? WszystkieKolumny : 14;
}

TFrWyksiegowania::TFrWyksiegowania(QWidget* owner, UkladWyksiegowan uklad) : QFrame(owner), uklad_(uklad)
{
    auto* uklad1 = new QVBoxLayout(this);
    uklad1->setContentsMargins(0, 0, 0, 0);
    uklad1->setSpacing(0);
    lbDataAktualizacji = new TMarkupLabel(this);
    lbDataAktualizacji->setFixedHeight(24);
    uklad1->addWidget(lbDataAktualizacji);
    FTV = new TFlyTreeView(this);
    FTV->setRootIsDecorated(false);
    FTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTV->setWordWrap(true);
    FTV->setUniformRowHeights(false);
    FTV->setSortingEnabled(false);
    FTV->setContextMenuPolicy(Qt::CustomContextMenu);
    FTV->setStyleSheet(QStringLiteral("QTreeView { background: white; }"));
    const int n = LiczbaKolumnWyksiegowan(uklad);
    FTV->setColumnCount(n);
    QStringList podpisy;
    for (int i = 0; i < n; ++i)
        podpisy << QString::fromUtf8(uklad == UkladWyksiegowan::A ? Kolumny[i].PodpisA : Kolumny[i].PodpisB);
    FTV->setHeaderLabels(podpisy);
    FTV->header()->setSortIndicatorShown(false);
    for (int i = 0; i < n; ++i) {
        // Never narrower than its heading.
        FTV->setColumnWidth(i, qMax(Kolumny[i].Szerokosc, FTV->header()->sectionSizeHint(i)));
        FTV->setColumnHidden(i, !(uklad == UkladWyksiegowan::A ? Kolumny[i].WidocznaA : Kolumny[i].WidocznaB));
        FTV->headerItem()->setTextAlignment(i, (doPrawej(i) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    uklad1->addWidget(FTV, 1);
    mlInformacja = new TMarkupLabel(this);
    mlInformacja->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mlInformacja->setWordWrap(true);
    mlInformacja->hide();
    uklad1->addWidget(mlInformacja, 1);
    mObjasnienia = new QTextEdit(this);
    mObjasnienia->setFixedHeight(150);
    mObjasnienia->setReadOnly(true);
    mObjasnienia->setLineWrapMode(QTextEdit::NoWrap);
    mObjasnienia->setStyleSheet(QStringLiteral("QTextEdit { background: rgb(249, 249, 249); }"));
    QFont staly = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    staly.setPointSize(8);
    mObjasnienia->setFont(staly);
    mObjasnienia->hide();
    uklad1->addWidget(mObjasnienia);

    pmWyksiegowania = new QMenu(this);
    mPokazPowiazania = pmWyksiegowania->addAction(QStringLiteral("Pokaż informacje o dokumencie i  jego powiązaniach"));
    mPokazDokument = pmWyksiegowania->addAction(QStringLiteral("Pokaż dokument w przeglądarce"));
    mZestawieniePomocniczeST = pmWyksiegowania->addAction(QStringLiteral("Zestawienie pomocnicze dla ST"));
    pmWyksiegowania->addSeparator();
    mDrukujZestawienie = pmWyksiegowania->addAction(QStringLiteral("Drukuj zestawienie"));
    mPokazObjasnienia = pmWyksiegowania->addAction(QStringLiteral("Pokaż objaśnienia"));
    mPokazObjasnienia->setCheckable(true);
    mZestawieniePomocniczeST->setVisible(false);
    auto zKomunikatem = [](std::function<void()> f) { return [f] { WykonajZKomunikatem(f); }; };
    QObject::connect(pmWyksiegowania, &QMenu::aboutToShow, this, zKomunikatem([this] { pmWyksiegowaniaPopup(); }));
    QObject::connect(mPokazPowiazania, &QAction::triggered, this, zKomunikatem([this] { mPokazPowiazaniaClick(); }));
    QObject::connect(mPokazDokument, &QAction::triggered, this, zKomunikatem([this] { mPokazDokumentClick(); }));
    QObject::connect(mZestawieniePomocniczeST, &QAction::triggered, this,
                     zKomunikatem([this] { mZestawieniePomocniczeSTClick(); }));
    QObject::connect(mDrukujZestawienie, &QAction::triggered, this, zKomunikatem([this] { mDrukujZestawienieClick(); }));
    QObject::connect(mPokazObjasnienia, &QAction::triggered, this, zKomunikatem([this] { mPokazObjasnieniaClick(); }));
    QObject::connect(FTV, &QWidget::customContextMenuRequested, this,
                     [this](const QPoint& p) { pmWyksiegowania->popup(FTV->viewport()->mapToGlobal(p)); });

    // Enabled as the form is loaded: the first load hides a frame given
    // nothing to show.
    tmWyksiegowania.setInterval(250);
    tmWyksiegowania.setSingleShot(false);
    QObject::connect(&tmWyksiegowania, &QTimer::timeout, this, [this] { tmWyksiegowaniaTimer(); });
    tmWyksiegowania.start();
}

TFrWyksiegowania::~TFrWyksiegowania() = default;

DaneWezlaWyks* TFrWyksiegowania::Dane(QTreeWidgetItem* wezel)
{
    auto* n = TFlyTreeView::Node(wezel);
    return n ? dynamic_cast<DaneWezlaWyks*>(n->Data()) : nullptr;
}

bool TFrWyksiegowania::PokazOperacje(const QString& id, bool srodekTrwaly, bool wymus, bool tryb)
{
    CzySrodekTrwaly = srodekTrwaly;
    if (!wymus && tmWyksiegowania.isActive() && id == IdObiektu)
        return false;
    if (!wymus && id == IdObiektu && !isHidden()) {
        tmWyksiegowania.stop();
        return false;
    }
    mlInformacja->UstawMarkup(TekstCzekaj);
    mlInformacja->show();
    show();
    TrybZaleglych = tryb;
    if (isVisible())
        repaint();
    IdObiektu = id;
    // Starting again restarts the count: a burst of calls ends in one load.
    tmWyksiegowania.start();
    return true;
}

void TFrWyksiegowania::UstawKolory(const QColor& staly, const QColor&, const QColor& linie)
{
    FTV->setStyleSheet(QStringLiteral("QTreeView { background: white; gridline-color: %1; } QHeaderView::section "
                                      "{ background: %2; }")
                           .arg(linie.name(), staly.name()));
}

void TFrWyksiegowania::UstawSortowanie(int wartosc)
{
    KolumnaSortowania = wartosc;
    kolumnaSortu_ = std::abs(wartosc) - 1;
    porzadek_ = wartosc > 0 ? Qt::AscendingOrder : Qt::DescendingOrder;
    ObrazekSortowania = 0;
    FTV->header()->setSortIndicatorShown(false);
    const int kod = wartosc > 0 ? 1 : 2;
    if (std::abs(wartosc) >= 1 && std::abs(wartosc) <= FTV->columnCount()) {
        ObrazekSortowania = PierwszeSortowanie ? kod : 3 - kod;
        FTV->header()->setSortIndicator(kolumnaSortu_, ObrazekSortowania == 1 ? Qt::AscendingOrder : Qt::DescendingOrder);
        FTV->header()->setSortIndicatorShown(true);
        PierwszeSortowanie = false;
    }
}

int TFrWyksiegowania::Sortowanie() const
{
    // The sign carries the order, so a descending order survives closing.
    const int kolumna = std::abs(KolumnaSortowania);
    return porzadek_ == Qt::DescendingOrder ? -kolumna : kolumna;
}

void TFrWyksiegowania::tmWyksiegowaniaTimer()
{
    tmWyksiegowania.stop();
    FTV->clear();
    FTV->update();
    if (!WykonajZKomunikatem([this] { WczytajOperacje(); }))
        // Shown by the handler; the waiting text goes.
        pokazKomunikat(QStringLiteral("Błąd|Nie udało się wczytać operacji związanych z art 24d PDOF."));
}

void TFrWyksiegowania::WczytajOperacje()
{
    ++LiczbaWczytan;
    mZestawieniePomocniczeST->setVisible(CzySrodekTrwaly && DataM && IsMakerServer(*DataM));
    bool ok = false;
    const int id = IdObiektu.trimmed().toInt(&ok);
    if (!ok || id == 0) {
        hide();
        return;
    }
    poczatekKontroli_ = qx::book::PoczatekKontroli24d(polaczenie(), AktualnaFirma.Id);
    if (CzySrodekTrwaly ? sprawdzSrodek(id) : sprawdzZapis(id))
        wczytajListe(id);
}

void TFrWyksiegowania::pokazMarkup(const QString& markup)
{
    mlInformacja->UstawMarkup(markup);
    mlInformacja->show();
    lbDataAktualizacji->hide();
    show();
}

void TFrWyksiegowania::pokazKomunikat(const QString& tekst, int styl)
{
    pokazMarkup(UtworzMarkupKomunikatu(tekst, styl));
}

namespace {

QString wStudzienkach(const QString& nazwa)
{
    return u'"' + nazwa + u'"';
}

const QString Uzupelnienie = QStringLiteral(
    "Ze względu na to, że dotychczas nie było obowiązku prowadzenia szczegółowych rozliczeń należności wynikających, "
    "może się zdarzyć, że w bazie nie ma wystarczających informacji pozwalających na przypisanie operacji przyjęcia, "
    "modernizacji i wydatków na środek trwały. W tej sytuacji należy te informacje uzupełnić samodzielnie - w "
    "szczególności dotyczy to rozrachunków dokumentów związanych ze środkiem trwałym i samego dokumentu związanego z "
    "nabyciem środka trwałego, nawet jeśli nie jest to faktura VAT.     ");

} // namespace

// The asset's checks in order; true when the list is to be loaded. Each
// check sets or removes its status message.
bool TFrWyksiegowania::sprawdzSrodek(int id)
{
    auto& c = polaczenie();
    bool wylaczony = false;
    {
        auto r = c.exec(QStringLiteral("SELECT NAZWA, NIEPODLEGA24D FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                        Params(QVariantList{id}));
        NazwaSrodka = r.eof() ? QString() : r.value(0).toString();
        wylaczony = !r.eof() && r.value(1).toInt() != 0;
    }
    int zapisPrzyjecia = 0;
    if (const int operacja = IdOperacjiPrzyjecia(c, id)) {
        auto r = c.exec(QStringLiteral("SELECT ID_ZAPISU FROM RV_ST_OPERACJA WHERE ID = ?"), Params(QVariantList{operacja}));
        zapisPrzyjecia = r.eof() ? 0 : r.value(0).toInt();
    }
    if (wylaczony) {
        pokazKomunikat(QStringLiteral("Informacja|Ten środek trwały został wyłączony przez użytkownika z procedur "
                                      "przewidzianych w art 24d ustawy PDOF"));
        UstawStatusObiektu(TypSrodkaTrwalego, KomunikatWylaczonyZ24d, id);
        return false;
    }
    UsunStatusObiektu(TypSrodkaTrwalego, KomunikatWylaczonyZ24d, id);
    if (zapisPrzyjecia == 0) {
        pokazKomunikat(
            QStringLiteral(
                "Ostrzeżenia|Operacja przyjęcia środka trwałego nie została powiązana z żadnym zapisem (w tym również "
                "zapisem w rejestrze VAT) <LineBreak/>bądź dokument powiązany z tą operacją ma wyłączoną opcję "
                "rozliczania wobec czego nie ma możliwości <LineBreak/>automatycznego stosowania przepisów art.24d PDOF "
                "jak też i rozliczania środka trwałego jako całości.|Możliwe jest rozliczanie poszczególnych innych "
                "dokumentów zakupu (modernizacji) składających się na ten środek trwały z tego poziomu, <LineBreak/>o "
                "ile posiadają komplet informacji niezbędnych do przeprowadzenia rozliczenia"),
            5);
        UstawStatusObiektu(TypSrodkaTrwalego, KomunikatBrakPowiazaniaPrzyjecia, id);
        return false;
    }
    UsunStatusObiektu(TypSrodkaTrwalego, KomunikatBrakPowiazaniaPrzyjecia, id);
    if (qx::book::NieprzypisaneDokumentyST(c, id) >= 1) {
        pokazKomunikat(QStringLiteral("Informacje|Wśród operacji przyjęcia i modernizacji środka trwałego <Bold>")
                       + wStudzienkach(NazwaSrodka)
                       + QStringLiteral("</Bold> znajdują się takie, które nie zostały przypisane do dokumentów z "
                                        "rejestrów VAT, ani do dokumentów spoza rejestrów tak, aby można było "
                                        "przeprowadzić rozliczenie środka trwałego.|Przypisanie takie jest niezbędne, "
                                        "aby móc dokonać rozliczenia zakupów związanych ze środkiem trwałym oraz "
                                        "przeprowadzić operacje, których wymaga art 24d PDOF.|")
                       + Uzupelnienie);
        UstawStatusObiektu(TypSrodkaTrwalego, KomunikatBrakPrzypisaniaDokumentow, id);
        return false;
    }
    UsunStatusObiektu(TypSrodkaTrwalego, KomunikatBrakPrzypisaniaDokumentow, id);
    if (qx::book::NiezweryfikowaneDokumentyST(c, id) >= 1) {
        pokazKomunikat(
            QStringLiteral("Informacje|Wśród operacji przyjęcia i modernizacji środka trwałego <Bold>")
            + wStudzienkach(NazwaSrodka)
            + QStringLiteral("</Bold> znajdują się takie, których automatyczne, przeprowadzone przez program po "
                             "aktualizacji, przypisanie (bądź jego brak), do dokumentów księgowych nie zostało przez "
                             "użytkownika zweryfikowane, wobec czego ten środek trwały nie może być rozliczany, jak też "
                             "nie można dla niego przeprowadzać operacji wynikających z art 24d ustawy PDOF|Aby "
                             "zweryfikować przypisanie dokonane automatycznie przez program należy przejść do edycji "
                             "środka trwałego i sprawdzić, czy przypisanie dokonane przez program (dla przyjęcia, "
                             "modernizacji i wydatków) jest prawidłowe.|")
            + Uzupelnienie);
        UstawStatusObiektu(TypSrodkaTrwalego, KomunikatPrzypisanieNiezweryfikowane, id);
        return false;
    }
    UsunStatusObiektu(TypSrodkaTrwalego, KomunikatPrzypisanieNiezweryfikowane, id);
    if (qx::book::SprawdzZaleznoscZapisu(c, qx::book::ZalAmortyzacjaSrodka, id) == 0) {
        pokazKomunikat(QStringLiteral("Informacja|Środek trwały <Bold>") + wStudzienkach(NazwaSrodka)
                       + QStringLiteral("</Bold> nie ma zaksięgowanych rat amortyzacyjnych wobec czego nie można "
                                        "określić ewentualnych kwot do usunięcia z kosztów uzyskania przychodu."));
        return false;
    }
    return true;
}

// The entry's checks in order; true when the list is to be loaded.
bool TFrWyksiegowania::sprawdzZapis(int id)
{
    auto& c = polaczenie();
    auto r = c.exec(QStringLiteral("SELECT ID, NR_DOKUMENTU, DATA_PLATNOSCI, DATA_ZAPISU, NIE_ROZLICZAJ, STATUS, "
                                   "IDDWROZLICZAJACEGO, NIEPODLEGA24D, KIERUNEK FROM RV_ZAPIS WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (r.eof()) {
        pokazKomunikat(QStringLiteral("Informacja|Ten zapis został usunięty z bazy danych."));
        return false;
    }
    NrDokumentu = r.value(1).toString();
    DataPlatnosci = r.value(2).toDate();
    DataZapisu = r.value(3).toDate();
    StatusZapisu = r.value(5).toInt();
    const bool nieRozliczaj = r.value(4).toInt() != 0;
    const int dowod = r.value(6).toInt();
    const bool niePodlega = r.value(7).toInt() != 0;
    const int kierunek = r.value(8).toInt();
    if (DataZapisu.year() < 2013) {
        pokazKomunikat(QStringLiteral("Informacja|Ten zapis nie podlega przepisowi art. 24d ustawy PDOF z uwagi na to, "
                                      "że został zaliczony w koszty przed 1 stycznia 2013 roku."));
        return false;
    }
    if (StatusZapisu & 16) {
        TDaneMarkup dane;
        dane.Pola = {{QStringLiteral("Nr dokumentu lub nazwa środka trwałego"), TypPolaMarkup::Tekst},
                     {QStringLiteral("Data zapisu"), TypPolaMarkup::Data},
                     {QStringLiteral("Kwota 24d pdof"), TypPolaMarkup::Kwota}};
        auto p = c.exec(QStringLiteral("SELECT PDW.TEKST, Z.DATA_ZAPISU, PDW.KWOTA FROM RV_ZAPIS Z JOIN "
                                       "RV_POZYCJA_DOWODU_WEWNETRZNEGO PDW ON Z.ID = PDW.ID_ZAPISU "
                                       "WHERE PDW.ID_DOWODU_WEWNETRZNEGO = ? ORDER BY Z.NR_DOKUMENTU, PDW.ID"),
                        Params(QVariantList{dowod}));
        for (; !p.eof(); p.next())
            dane.Rekordy << QVariantList{p.value(0), p.value(1).toDate(), p.value(2)};
        pokazMarkup(UtworzTabeleMarkupZTytulem(
            dane, QStringLiteral("Lista zapisów, których nieuregulowane należności <LineBreak/> usunięto z kosztów "
                                 "powyższym zapisem")));
        return false;
    }
    if (niePodlega) {
        pokazKomunikat(QStringLiteral("Informacja|Ten zapis został wyłączony przez użytkownika z procedur przewidzianych "
                                      "w art 24d ustawy PDOF"));
        return false;
    }
    if (nieRozliczaj) {
        pokazKomunikat(QStringLiteral("Informacja|Ten zapis nie podlega rozliczaniu"));
        return false;
    }
    if (kierunek == 1) {
        pokazKomunikat(QStringLiteral("Informacja|Dokumenty sprzedaży nie podlegają art 24d ustawy PDOF"));
        return false;
    }
    if (qx::book::SprawdzZaleznoscZapisu(c, qx::book::ZalWBuforze, id) != 0) {
        pokazKomunikat(QStringLiteral("Informacja|Dokumenty w buforze nie są objęte obliczeniami związanymi z art 24d "
                                      "ustawy PDOF"));
        return false;
    }
    return true;
}

void TFrWyksiegowania::wczytajListe(int id)
{
    const int lista = TrybZaleglych ? qx::book::ListaPoAktualizacji : qx::book::ListaOperacji;
    TrybZaleglych = false;
    auto r = polaczenie().exec(CzySrodekTrwaly ? QStringLiteral("exec RV_ListaRozliczenST ?, ?, ?")
                                               : QStringLiteral("exec RV_ListaRozliczenZapisu ?, ?, ?"),
                               Params(QVariantList{id, qx::book::KoniecOperacji24d, lista}));
    const bool automat = AktualnaFirma.Auto24D != 0;
    lbDataAktualizacji->UstawMarkup(qx::book::LiniaAktualizacji(QString(), automat));
    const QString przedmiot = qx::book::PrzedmiotAktualizacji(CzySrodekTrwaly, CzySrodekTrwaly ? NazwaSrodka : NrDokumentu);
    QList<qx::book::WierszUwagi24d> uwagi;
    QList<TFlyTreeNode*> wezly;
    FTV->BeginUpdate();
    for (; !r.eof(); r.next()) {
        const QDate data = r.value(QStringLiteral("Data")).toDate();
        if (data >= qx::book::KoniecOperacji24d)
            continue;
        TFlyTreeNode* w = FTV->AddChild(nullptr, QString());
        const QDateTime wykonanie = qx::book::MomentZWartosci(r.value(QStringLiteral("DataWykonania")));
        if (wykonanie.isValid()) {
            DataAktualizacji = wykonanie;
            lbDataAktualizacji->UstawMarkup(qx::book::LiniaAktualizacji(
                qx::book::TekstAktualizacji(wykonanie, QDate::currentDate(), przedmiot), automat));
        }
        auto kwota = [&r](const char* pole) { return Currency::fromStored(r.value(QLatin1String(pole))); };
        const QStringList komorki{
            data.toString(QStringLiteral("yyyy-MM-dd")),
            r.value(QStringLiteral("OpisTypu")).toString(),
            r.value(QStringLiteral("Nr_DOKUMENTU")).toString(),
            qx::book::FormatKwoty24d(kwota("Kwota")),
            qx::book::FormatKwoty24d(kwota("Zaplacono")),
            qx::book::FormatKwoty24d(kwota("ZaplaconoNarast")),
            qx::book::FormatKwoty24d(kwota("PozostaloDoZapl")),
            qx::book::FormatKwoty24d(kwota("DoZaksWKoszty")),
            qx::book::FormatKwoty24d(kwota("Kolumna10")),
            qx::book::FormatKwoty24d(kwota("Kolumna8")),
            qx::book::FormatKwoty24d(kwota("Kolumna10PoZaks")),
            qx::book::FormatKwoty24d(kwota("Kolumna8PoZaks")),
            qx::book::FormatKwoty24d(kwota("NarastajacoZaks")),
            qx::book::FormatKwoty24d(kwota("PozostaloPoZaks")),
            qx::book::FormatKwoty24d(kwota("KorektaBiezaca")),
            qx::book::FormatKwoty24d(kwota("Kolumna8") - kwota("Kolumna10")),
            qx::book::FormatKwoty24d(-kwota("NarastajacoZaks")),
            r.value(QStringLiteral("Uwagi")).toString(),
        };
        for (int i = 0; i < WszystkieKolumny; ++i) {
            w->setText(i, komorki[i]);
            w->setTextAlignment(i, (doPrawej(i) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        auto dane = std::make_unique<DaneWezlaWyks>();
        dane->Typ = r.value(QStringLiteral("Typ")).toInt();
        dane->IdOperacji = r.value(QStringLiteral("IDOperacji")).toInt();
        dane->DoZaksWKoszty = kwota("DoZaksWKoszty");
        dane->Data = data;
        uwagi << qx::book::WierszUwagi24d{dane->Typ, data, komorki[17]};
        w->SetData(std::move(dane));
        wezly << w;
    }
    const QStringList teksty =
        qx::book::UwagiOperacji24d(uwagi, DataZapisu.isValid() && DataPlatnosci.isValid() ? DataZapisu.daysTo(DataPlatnosci) : 0,
                                   poczatekKontroli_);
    for (int i = 0; i < wezly.size(); ++i) {
        wezly[i]->setText(17, teksty[i]);
        FTVGetNodeAttributes(wezly[i]);
    }
    FTV->EndUpdate();
    FTV->setWordWrap(true);
    for (int i = 0; i < FTV->columnCount(); ++i)
        if (!FTV->isColumnHidden(i))
            FTV->resizeColumnToContents(i);
    mlInformacja->hide();
    lbDataAktualizacji->show();
    show();
    tmWyksiegowania.stop();
}

void TFrWyksiegowania::FTVGetNodeAttributes(QTreeWidgetItem* wezel)
{
    const DaneWezlaWyks* d = Dane(wezel);
    if (!d)
        return;
    QColor pismo;
    QColor tlo;
    if (d->Data < poczatekKontroli_) {
        pismo = palette().color(QPalette::Disabled, QPalette::Text);
        tlo = palette().color(QPalette::Base);
    } else {
        switch (d->Typ) {
        case qx::book::TypKsiegowaniaKosztu:
            pismo = Qt::black;
            tlo = kolor(236, 255, 255);
            break;
        case qx::book::TypTerminuPlatnosci:
            pismo = Qt::red;
            tlo = kolor(223, 228, 253);
            break;
        case qx::book::TypTerminu24d:
            pismo = Qt::red;
            if (qx::book::KwotaWyrozniona24d(d->DoZaksWKoszty))
                tlo = kolor(255, 255, 198);
            break;
        case 1002:
            pismo = QColor(0, 0, 128);
            if (qx::book::KwotaWyrozniona24d(d->DoZaksWKoszty))
                tlo = kolor(221, 255, 255);
            break;
        case qx::book::TypPoczatkuKontroli:
            pismo = QColor(0, 0, 128);
            tlo = kolor(9, 255, 70);
            break;
        default:
            break;
        }
    }
    for (int i = 0; i < WszystkieKolumny; ++i) {
        wezel->setData(i, Qt::ForegroundRole, pismo.isValid() ? QVariant(QBrush(pismo)) : QVariant());
        wezel->setData(i, Qt::BackgroundRole, tlo.isValid() ? QVariant(QBrush(tlo)) : QVariant());
    }
}

void TFrWyksiegowania::pmWyksiegowaniaPopup()
{
    Przegladarka = dynamic_cast<TFBrowser*>(parent());
    if (!Przegladarka) {
        mPokazDokument->setEnabled(false);
        return;
    }
    const DaneWezlaWyks* d = Dane(FTV->currentItem());
    const bool dokument = d && (d->Typ == 8 || d->Typ == 23 || d->Typ == 36);
    mPokazDokument->setEnabled(dokument);
    mPokazPowiazania->setEnabled(dokument);
    if (d && d->Typ == 8 && QString::number(d->IdOperacji) == IdObiektu.trimmed())
        mPokazDokument->setEnabled(false);
}

void TFrWyksiegowania::mPokazPowiazaniaClick()
{
    const DaneWezlaWyks* d = Dane(FTV->currentItem());
    if (!dynamic_cast<TFBrowser*>(parent()) || !d || !(d->Typ == 8 || d->Typ == 23 || d->Typ == 36))
        return;
    if (!UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu) {
        PokazBrakUslugi();
        return;
    }
    UslugiWlasciwosciObiektu.PokazWlasciwosciObiektu(this, d->Typ, d->IdOperacji);
}

void TFrWyksiegowania::mPokazDokumentClick()
{
    auto* okno = dynamic_cast<TFBrowser*>(parent());
    const DaneWezlaWyks* d = Dane(FTV->currentItem());
    if (!okno || !d || !(d->Typ == 8 || d->Typ == 23 || d->Typ == 36) || !DataM)
        return;
    const TDataM::KluczeTypu klucze = DataM->KeySelect(d->Typ, QString::number(d->IdOperacji));
    OtworzBrowserWgZapytania(d->Typ, 0, klucze.Sql, klucze.Parametry);
}

void TFrWyksiegowania::mZestawieniePomocniczeSTClick()
{
    // Shown only on the maker's own servers, which this program never is.
    PokazBrakUslugi();
}

void TFrWyksiegowania::mDrukujZestawienieClick()
{
    DrukujZestawienie();
}

} // namespace qx::book_ui
