// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/internal_document_form.h"
#include "book_browse/book_list/operations.h"
#include "core/common/formatter.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/history/form_image.h"
#include "core/history/history.h"
#include "core/lookups/firm_lookups.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/rights/locked_periods.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/document_history.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/browser/record_services.h"
#include "framework/browser/type_set.h"
#include "framework/forms/modal_result.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include "search_ui/properties_frame.h"
#include "vehicles/internal_documents.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

namespace qx::vehicles_ui {

using qx::db::Params;
using namespace qx::vehicles;

namespace {

const QString Auto = QStringLiteral("<Auto>");
constexpr int TypDowodu = 23;

QDate dataParametru(const QString& nazwa, int formatka)
{
    return DataZParametru24d(TListaParametrow::Pobierz(nazwa, formatka));
}

void stop(QWidget* kontrolka, const QString& tekst, const QString& podpis = QStringLiteral("Uwaga !"))
{
    throw EMessOut(kontrolka, nullptr, tekst, podpis, MB_ICONWARNING);
}

constexpr int RolaZapisu = Qt::UserRole + 1;

// The items grid as the record operations see it: the current item, the
// copy switch of "Dodaj" (0 while Shift is held) and the grid read again
// after each operation, on the same item when it is still there.
class ListaPozycji final : public qx::ListaRekordow {
public:
    ListaPozycji(QTableWidget* siatka, std::function<void()> odswiez) : siatka_(siatka), odswiez_(std::move(odswiez)) {}
    int Tag() const override { return Przelacznik; }
    std::optional<qint64> BiezacyId() override
    {
        const int w = siatka_->currentRow() >= 0 ? siatka_->currentRow() : 0;
        const QTableWidgetItem* i = siatka_->item(w, 0);
        if (!i)
            return std::nullopt;
        return i->data(Qt::UserRole).toLongLong();
    }
    QList<qint64> Zaznaczone() const override { return {}; }
    void OdznaczWszystko() override {}
    void OdswiezNaId(qint64 id) override
    {
        odswiez_();
        pokaz(id);
    }
    void Odswiez() override
    {
        const auto biezacy = BiezacyId();
        odswiez_();
        if (biezacy)
            pokaz(*biezacy);
    }
    void WierszNizej() override { przesun(1); }
    void WierszWyzej() override { przesun(-1); }
    void UstawFokus() override { siatka_->setFocus(); }

    int Przelacznik = 1;

private:
    void pokaz(qint64 id)
    {
        for (int w = 0; w < siatka_->rowCount(); ++w)
            if (siatka_->item(w, 0) && siatka_->item(w, 0)->data(Qt::UserRole).toLongLong() == id) {
                siatka_->setCurrentCell(w, 0);
                return;
            }
    }
    void przesun(int o)
    {
        const int w = std::clamp(siatka_->currentRow() + o, 0, std::max(0, siatka_->rowCount() - 1));
        if (w < siatka_->rowCount())
            siatka_->setCurrentCell(w, 0);
    }
    QTableWidget* siatka_;
    std::function<void()> odswiez_;
};

} // namespace

TFDowodWewnetrzny::TFDowodWewnetrzny(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FDowodWewnetrzny"));
    auto* glowny = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    TabPozycje = new QWidget(PageControl);
    TabPozycje->setObjectName(QStringLiteral("TabPozycje"));
    TabHistoria = new QWidget(PageControl);
    TabHistoria->setObjectName(QStringLiteral("TabHistoria"));
    PageControl->addTab(TabPozycje, QStringLiteral("P&ozycje"));
    PageControl->addTab(TabHistoria, QStringLiteral("&Historia dokumentu"));
    glowny->addWidget(PageControl);
    auto* historia = new QVBoxLayout(TabHistoria);
    FrHistoriaDokumentu1 = new TFrHistoriaDokumentu(TabHistoria);
    FrHistoriaDokumentu1->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    historia->addWidget(FrHistoriaDokumentu1);
    QWidget* const strona = TabPozycje;
    auto* uklad = new QVBoxLayout(strona);
    auto* pola = new QFormLayout;
    ENumer = new QLineEdit(strona);
    ENumer->setMaxLength(20);
    EData = new QDateEdit(strona);
    EData->setCalendarPopup(true);
    EData->setDisplayFormat(FormatPolaDaty);
    ENazwa = new QLineEdit(strona);
    ENazwa->setMaxLength(20);
    CZrodlo = new QComboBox(strona);
    GZdarzenie = new QGroupBox(QStringLiteral("Zdarzenie gospodarcze"), strona);
    GZdarzenie->setObjectName(QStringLiteral("GZdarzenie"));
    EZdarzenie = new QLineEdit(GZdarzenie);
    EZdarzenie->setObjectName(QStringLiteral("EZdarzenie"));
    EZdarzenie->setReadOnly(true);
    EZdarzenie->setMaxLength(60);
    EKolumna = new QLineEdit(GZdarzenie);
    EKolumna->setObjectName(QStringLiteral("EKolumna"));
    EKolumna->setReadOnly(true);
    BZdarzenie = new QPushButton(QStringLiteral("Wybierz"), GZdarzenie);
    BZdarzenie->setObjectName(QStringLiteral("BZdarzenie"));
    BZdarzenie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    EOpis1 = new QLineEdit(strona);
    EOpis1->setMaxLength(120);
    EOpis2 = new QLineEdit(strona);
    EOpis2->setMaxLength(180);
    BIloscCena = new QRadioButton(QStringLiteral("Ilość x Cena"), strona);
    BOpisPozycji = new QRadioButton(QStringLiteral("Opis pozycji"), strona);
    BIloscCena->setChecked(true);
    BKwotaSlownie = new QCheckBox(QStringLiteral("Kwota słownie"), strona);
    CKsieguj = new QCheckBox(QStringLiteral("Zaksięguj"), Klient);
    auto* rodzaj = new QHBoxLayout;
    rodzaj->addWidget(BIloscCena);
    rodzaj->addWidget(BOpisPozycji);
    rodzaj->addWidget(BKwotaSlownie);
    auto* zdarzenie = new QHBoxLayout(GZdarzenie);
    zdarzenie->addWidget(EZdarzenie, 1);
    zdarzenie->addWidget(new QLabel(QStringLiteral("Kolumna"), GZdarzenie));
    zdarzenie->addWidget(EKolumna);
    zdarzenie->addWidget(BZdarzenie);
    pola->addRow(QStringLiteral("Numer"), ENumer);
    pola->addRow(QStringLiteral("Data"), EData);
    pola->addRow(QStringLiteral("Nazwa"), ENazwa);
    pola->addRow(QStringLiteral("Źródło"), CZrodlo);
    pola->addRow(GZdarzenie);
    FrKontrahent = new dictionaries_ui::TFrKontrahent(strona);
    FrKontrahent->setObjectName(QStringLiteral("FrKontrahent"));
    pola->addRow(FrKontrahent);
    pola->addRow(QStringLiteral("Opis 1"), EOpis1);
    pola->addRow(QStringLiteral("Opis 2"), EOpis2);
    pola->addRow(QStringLiteral("Rodzaj pozycji"), rodzaj);
    uklad->addLayout(pola);
    DBGrid = new QTableWidget(0, 6, strona);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    pmWlasciwosciObiektu = new QMenu(DBGrid);
    pmWlasciwosciObiektu->setObjectName(QStringLiteral("pmWlasciwosciObiektu"));
    miPokazWlasciwosciDokumentu = pmWlasciwosciObiektu->addAction(QStringLiteral("Pokaż właściwości zapisu"));
    miPokazWlasciwosciDokumentu->setObjectName(QStringLiteral("miPokazWlasciwosciDokumentu"));
    DBGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    pozycje_ = std::make_unique<ListaPozycji>(DBGrid, [this] { przeliczKwote(); });
    uklad->addWidget(DBGrid);
    auto* przyciski = new QHBoxLayout;
    BInsert = new QPushButton(QStringLiteral("&Dodaj"), strona);
    BUpdate = new QPushButton(QStringLiteral("&Popraw"), strona);
    BDel = new QPushButton(QStringLiteral("&Usuń"), strona);
    BUsunPozycje = new QPushButton(QStringLiteral("U&sun pozycje"), strona);
    for (QPushButton* b : {BInsert, BUpdate, BDel, BUsunPozycje})
        przyciski->addWidget(b);
    EKwota = new QLabel(strona);
    przyciski->addStretch();
    przyciski->addWidget(EKwota);
    uklad->addLayout(przyciski);
    glowny->addWidget(CKsieguj);
    // A refused right or a failed statement is shown, never thrown out of the click.
    connect(BInsert, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BInsertClick(); }); });
    connect(BUpdate, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUpdateClick(); }); });
    connect(BDel, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDelClick(); }); });
    connect(BUsunPozycje, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUsunPozycjeClick(); }); });
    connect(BZdarzenie, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BZdarzenieClick(); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_F3), this), &QShortcut::activated, this, [this] {
        if (GZdarzenie->isVisible() && BZdarzenie->isEnabled())
            BZdarzenie->click();
    });
    connect(DBGrid, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // Only a text item that points at a book entry has its properties.
        miPokazWlasciwosciDokumentu->setEnabled(BOpisPozycji->isChecked() && ZapisBiezacejPozycji() != 0);
        pmWlasciwosciObiektu->popup(DBGrid->viewport()->mapToGlobal(p));
    });
    connect(miPokazWlasciwosciDokumentu, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { miPokazWlasciwosciDokumentuClick(); }); });
    connect(DBGrid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BUpdate->isEnabled())
            WykonajZKomunikatem([this] { BUpdateClick(); });
    });
    connect(BIloscCena, &QRadioButton::clicked, this, [this] { BIloscCenaClick(); });
    connect(BOpisPozycji, &QRadioButton::clicked, this, [this] { BIloscCenaClick(); });
    connect(CZrodlo, &QComboBox::activated, this, [this] { CZrodloExit(); });
    connect(EData, &QDateEdit::dateChanged, this, [this] { EDataChange(); });
    // A contractor picked from the quick list: the typing goes on in the
    // first description.
    connect(FrKontrahent->ENazwa, &QLineEdit::textChanged, this, [this] {
        if (FrKontrahent->WybranoZListy)
            EOpis1->setFocus();
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == TabHistoria)
            WykonajZKomunikatem([this] { TabHistoriaShow(); });
    });
    // The save writes through the service (ApplyChanges), not a statement.
    InsertCommand = QStringLiteral("select 1");
    UpdateCommand = InsertCommand;
}

qx::db::Connection& TFDowodWewnetrzny::polaczenie()
{
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

int TFDowodWewnetrzny::rodzaj() const
{
    return BIloscCena->isChecked() ? IloscCena : OpisPozycji;
}

TFDowodWewnetrzny::~TFDowodWewnetrzny() = default;

void TFDowodWewnetrzny::wczytajZrodla()
{
    auto& c = polaczenie();
    CZrodlo->clear();
    auto z = c.exec(QStringLiteral("SELECT ID, COALESCE(NAZWA, '') FROM RV_ZRODLO_DW WHERE ID_FIRMY = 0 OR ID_FIRMY = ? "
                                   "ORDER BY NAZWA, ID"),
                    Params(QVariantList{AktualnaFirma.Id}));
    for (; !z.eof(); z.next())
        CZrodlo->addItem(z.value(1).toString(), z.value(0).toInt());
}

void TFDowodWewnetrzny::wczytajZdarzenie()
{
    const int id = KontekstNowegoDW.IdZdarzenia;
    auto r = polaczenie().exec(QStringLiteral("SELECT COALESCE(OPIS, ''), KOLUMNA FROM RV_ZDARZENIE_GOSPODARCZE "
                                              "WHERE ID = ?"),
                               Params(QVariantList{id}));
    if (id <= 0 || r.eof()) {
        KontekstNowegoDW.IdZdarzenia = 0;
        EZdarzenie->clear();
        EKolumna->clear();
        return;
    }
    EZdarzenie->setText(r.value(0).toString());
    const int kolumna = r.value(1).toInt();
    EKolumna->setText(r.value(1).isNull() ? QString() : NumerKolumnyKPiR(kolumna, AktualnyRok));
    if (NowyWzorKPiR(AktualnyRok) && kolumna == 12)
        PokazKomunikat(QStringLiteral("Wybrane zdarzenie gospodarcze przypisane jest do kolumny, która już nie "
                                      "istnieje w nowym wzorze KPiR!"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
}

void TFDowodWewnetrzny::ustawNumeracje()
{
    if (Tryb != TrybDodawania || !DataM)
        return;
    const int zrodlo = CZrodlo->currentData().toInt();
    if (PobierzSzablonNumeracji(*DataM, TypZrodla(polaczenie(), zrodlo), szablon_, zrodlo)) {
        ENumer->setText(Auto);
        ENumer->setEnabled(false);
    } else {
        ENumer->setEnabled(true);
    }
}

void TFDowodWewnetrzny::CZrodloExit()
{
    ustawNumeracje();
    KontekstNowegoDW.IdZrodla = CZrodlo->currentData().toInt();
    const int typ = TypZrodla(polaczenie(), KontekstNowegoDW.IdZrodla);
    if (typ == 10 || typ == 11) {
        BOpisPozycji->setChecked(true);
        BIloscCenaClick();
    }
    if (ENazwa->text().isEmpty())
        ENazwa->setText(TekstNaglowkaZrodla(polaczenie(), KontekstNowegoDW.IdZrodla));
}

void TFDowodWewnetrzny::BZdarzenieClick()
{
    const QString wybrane =
        SelectFromBrowser(12, QString::number(KontekstNowegoDW.IdZdarzenia), Polecenie, false, 0, nullptr);
    if (wybrane.toInt() == 0)
        return;
    KontekstNowegoDW.IdZdarzenia = wybrane.toInt();
    wczytajZdarzenie();
}

void TFDowodWewnetrzny::BIloscCenaClick()
{
    const int typ = TypZrodla(polaczenie(), KontekstNowegoDW.IdZrodla);
    if (BIloscCena->isChecked() && (typ == 10 || typ == 11) && CZrodlo->count() > 0) {
        CZrodlo->setCurrentIndex(0);
        KontekstNowegoDW.IdZrodla = CZrodlo->currentData().toInt();
    }
    const bool ic = BIloscCena->isChecked();
    const QString kolejnosc = QStringLiteral("Kolejność wprowadzania");
    DBGrid->setColumnCount(ic ? 6 : 4);
    DBGrid->setHorizontalHeaderLabels(ic ? QStringList{QStringLiteral("Nazwa"), QStringLiteral("JM"),
                                                       QStringLiteral("Ilość"), QStringLiteral("Cena"),
                                                       QStringLiteral("Wartość"), kolejnosc}
                                         : QStringList{QStringLiteral("Treść"), QStringLiteral("Kwota"),
                                                       QStringLiteral("Brak zapisu"), kolejnosc});
    if (auto* naglowek = DBGrid->horizontalHeaderItem(1))
        naglowek->setToolTip(ic ? QStringLiteral("Jednostka miary") : QString());
    DBGrid->setColumnHidden(2, !ic && typ != 10 && typ != 11);
    PoszerzDoNaglowkow(DBGrid->horizontalHeader());
    przeliczKwote();
}

void TFDowodWewnetrzny::przeliczKwote()
{
    auto& c = polaczenie();
    kwota_ = PrzeliczKwoteDowodu(c, id_, rodzaj());
    // Listed by their text; the identifier shows the order of entry.
    QList<PozycjaDowodu> pozycje = PozycjeDowodu(c, id_);
    std::stable_sort(pozycje.begin(), pozycje.end(),
                     [](const PozycjaDowodu& a, const PozycjaDowodu& b) { return a.Tekst < b.Tekst; });
    const QStringList bezZapisu = PozycjeBezZapisow(c, id_);
    DBGrid->setRowCount(0);
    for (const PozycjaDowodu& p : pozycje) {
        const int w = DBGrid->rowCount();
        DBGrid->insertRow(w);
        auto ustaw = [&](int k, const QString& t) {
            auto* item = new QTableWidgetItem(t);
            item->setData(Qt::UserRole, p.Id);
            item->setData(RolaZapisu, p.IdZapisu);
            DBGrid->setItem(w, k, item);
        };
        ustaw(0, p.Tekst);
        if (rodzaj() == IloscCena) {
            ustaw(1, p.JednostkaMiary);
            ustaw(2, FormatujKwote(p.Ilosc));
            ustaw(3, FormatujKwote(p.Kwota));
            ustaw(4, FormatujKwote(WartoscPozycji(p, IloscCena)));
            ustaw(5, QString::number(p.Id));
        } else {
            ustaw(1, FormatujKwote(p.Kwota));
            ustaw(2, p.IdZapisu != 0 && bezZapisu.contains(p.Tekst) ? QStringLiteral("X") : QString());
            ustaw(3, QString::number(p.Id));
        }
    }
    EKwota->setText(QStringLiteral("Kwota: ") + FormatujKwote(kwota_));
    BUpdate->setEnabled(DBGrid->rowCount() > 0);
    BDel->setEnabled(DBGrid->rowCount() > 0);
}

void TFDowodWewnetrzny::wczytajRekord(const TDataSet& r, bool edycja)
{
    if (edycja || OpcjeIni.DodanieKopiujeDaty)
        EData->setDate(r.FieldByName(QStringLiteral("DATA")).AsDate());
    if (edycja)
        zaksiegowany_ = r.FieldByName(QStringLiteral("ZAKSIEGOWANY")).AsBoolean();
    KontekstNowegoDW.IdZrodla = r.FieldByName(QStringLiteral("ID_ZRODLA")).AsInteger();
    zrodloWczytane_ = KontekstNowegoDW.IdZrodla;
    ENumer->setText(r.FieldByName(QStringLiteral("NUMER")).AsString().trimmed());
    ENazwa->setText(r.FieldByName(QStringLiteral("NAZWA")).AsString().trimmed());
    const QString typ = r.FieldByName(QStringLiteral("TYP_KONTRAHENTA")).AsString().trimmed();
    FrKontrahent->WczytajZZapisu(r.FieldByName(QStringLiteral("ID_KONTRAHENTA")).AsInteger(),
                                 typ.isEmpty() ? QChar(u'K') : typ.at(0),
                                 r.FieldByName(QStringLiteral("KONTRAHENT_NIP")).AsString().trimmed(),
                                 r.FieldByName(QStringLiteral("KONTRAHENT_NAZWA")).AsString(),
                                 r.FieldByName(QStringLiteral("KONTRAHENT_ADRES")).AsString());
    EOpis1->setText(r.FieldByName(QStringLiteral("OPIS1")).AsString().trimmed());
    EOpis2->setText(r.FieldByName(QStringLiteral("OPIS2")).AsString().trimmed());
    const bool ic = r.FieldByName(QStringLiteral("RODZAJ")).AsInteger() == 1;
    BIloscCena->setChecked(ic);
    BOpisPozycji->setChecked(!ic);
    BKwotaSlownie->setChecked(r.FieldByName(QStringLiteral("KWOTA_SLOWNIE")).AsInteger() == 1);
    KontekstNowegoDW.IdZdarzenia = r.FieldByName(QStringLiteral("ID_ZDARZENIA")).AsInteger();
}

void TFDowodWewnetrzny::PrepareForm(bool flaga)
{
    auto& c = polaczenie();
    wczytajZrodla();
    const QString przyczyna = TListaParametrow::Pobierz(QStringLiteral("PrzyczynaLikwidacji"), NumerFormatki).toString();
    const QDate likwidacja = dataParametru(QStringLiteral("DataLikwidacji"), NumerFormatki);
    const QDate data24d = dataParametru(QStringLiteral("Data24dPDOF"), NumerFormatki);
    const bool wzor = Tryb == TrybDodawania && Rekord && Rekord->Active() && !Rekord->Eof();
    int idWzoru = 0;
    FrKontrahent->Wyczysc(false);
    FrHistoriaDokumentu1->Wyczysc();
    // A lump-sum firm's register knows no business events.
    GZdarzenie->setVisible(AktualnaFirma.IdRodzaju != 3);
    if (Tryb == TrybDodawania) {
        setWindowTitle(QStringLiteral("Dodawanie Dowodu Wewnętrznego"));
        id_ = NoweRekordy.IdDowoduWewnetrznego;
        EData->setDate(data24d.isValid() ? data24d : (AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate()));
        if (flaga) {
            const int z = KontekstNowegoDW.IdZrodla;
            if ((z == 2 || z == 3 || z == 4) && AktualnyKoniecMiesiaca.isValid())
                EData->setDate(AktualnyKoniecMiesiaca);
        } else {
            EOpis1->clear();
            KontekstNowegoDW.IdZdarzenia = 0;
            BIloscCena->setChecked(true);
            KontekstNowegoDW.IdZrodla = 1;
        }
        EOpis2->setText(przyczyna);
        if (likwidacja.isValid())
            EData->setDate(likwidacja);
        BKwotaSlownie->setChecked(true);
        ENazwa->setText(TekstNaglowkaZrodla(c, KontekstNowegoDW.IdZrodla));
        if (wzor) {
            idWzoru = Rekord->FieldByName(QStringLiteral("ID")).AsInteger();
            KontekstNowegoDW.IdZrodla = 1;
            wczytajRekord(*Rekord, false);
        }
    } else {
        setWindowTitle(QStringLiteral("Edycja Dowodu Wewnętrznego"));
        id_ = Rekord ? Rekord->FieldByName(QStringLiteral("ID")).AsInteger() : 0;
        if (Rekord && !Rekord->Eof())
            wczytajRekord(*Rekord, true);
        dataWczytana_ = EData->date();
    }
    CZrodlo->setCurrentIndex(CZrodlo->findData(KontekstNowegoDW.IdZrodla));
    zrodloWczytane_ = Tryb == TrybEdycji ? KontekstNowegoDW.IdZrodla : 0;
    if (flaga && Tryb == TrybDodawania) {
        BOpisPozycji->setChecked(KontekstNowegoDW.OpisPozycji);
        BIloscCena->setChecked(!KontekstNowegoDW.OpisPozycji);
        CKsieguj->setChecked(KontekstNowegoDW.Zaksieguj);
        EOpis1->setText(KontekstNowegoDW.Opis1);
        ZapiszPozycjeZKontekstu(c, id_, KontekstNowegoDW);
    }
    if (idWzoru > 0)
        KopiujPozycjeWzoru(c, idWzoru, id_);
    wczytajZdarzenie();
    UstawIdObiektu(id_);
    BIloscCenaClick();
    ustawNumeracje();
    EDataChange();
    PageControl->setCurrentWidget(TabPozycje);
    EData->setFocus();
}

void TFDowodWewnetrzny::EDataChange()
{
    // The employee's or owner's address picked in the frame is the one
    // valid on the document's date.
    FrKontrahent->DataAdresow = EData->date();
}

void TFDowodWewnetrzny::TabHistoriaShow()
{
    if (id_ > 0)
        FrHistoriaDokumentu1->WczytajHistorie(id_, TypDowodu, std::nullopt);
}

TKontrahentDowodu TFDowodWewnetrzny::Kontrahent() const
{
    const QChar rodzaj = FrKontrahent->RodzajKontrahenta.isNull() ? QChar(u'K') : FrKontrahent->RodzajKontrahenta;
    return {FrKontrahent->IdKontrahenta(), QString(rodzaj), FrKontrahent->EAdres->text(),
            FrKontrahent->ENazwa->text(), FrKontrahent->ENip->text()};
}

int TFDowodWewnetrzny::BiezacaPozycja() const
{
    const auto id = pozycje_->BiezacyId();
    return id ? int(*id) : 0;
}

int TFDowodWewnetrzny::ZapisBiezacejPozycji() const
{
    const int w = DBGrid->currentRow() >= 0 ? DBGrid->currentRow() : 0;
    const QTableWidgetItem* i = DBGrid->item(w, 0);
    return i ? i->data(RolaZapisu).toInt() : 0;
}

void TFDowodWewnetrzny::BInsertClick()
{
    if (!DataM)
        return;
    SprawdzUprawnienieFormatki(24, QStringLiteral(".Dod"), -1);
    // Shift turns the copy of the current item over.
    static_cast<ListaPozycji&>(*pozycje_).Przelacznik =
        QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ? 0 : 1;
    TListaParametrow::Dodaj(QStringLiteral("IDDokumentu"), id_);
    KontekstPozycjiDW = {rodzaj(), id_};
    AddRecord(*DataM, 24, pozycje_.get(), Polecenie, false, false);
    przeliczKwote();
}

void TFDowodWewnetrzny::BUpdateClick()
{
    if (!DataM || DBGrid->rowCount() == 0)
        return;
    KontekstPozycjiDW = {rodzaj(), id_};
    EditRecord(*DataM, 24, pozycje_.get(), Polecenie, false, QString(), false);
    przeliczKwote();
}

void TFDowodWewnetrzny::BDelClick()
{
    if (!DataM || DBGrid->rowCount() == 0)
        return;
    DeleteRecord(*DataM, 24, pozycje_.get(), Polecenie);
    przeliczKwote();
}

void TFDowodWewnetrzny::miPokazWlasciwosciDokumentuClick()
{
    const int zapis = ZapisBiezacejPozycji();
    if (!BOpisPozycji->isChecked() || zapis == 0)
        return;
    search_ui::PokazWlasciwosciObiektu(this, 8, zapis);
}

void TFDowodWewnetrzny::BUsunPozycjeClick()
{
    polaczenie().exec(QStringLiteral("DELETE FROM RV_POZYCJA_DOWODU_WEWNETRZNEGO WHERE ID_DOWODU_WEWNETRZNEGO = ?"),
                      Params(QVariantList{id_}));
    przeliczKwote();
}

void TFDowodWewnetrzny::BOKClick()
{
    auto& c = polaczenie();
    SprawdzBlokadeDat(AktualnaFirma.Id, EData->date(), dataWczytana_.isValid() ? dataWczytana_ : DataZerowa);
    if (AktualnaFirma.IdRodzaju == 1 && KontekstNowegoDW.IdZdarzenia == 0 && CKsieguj->isChecked()) {
        PokazKomunikat(QStringLiteral("Jeśli dokument ma być zaksięgowany przed zapisaniem musisz wybrać zdarzenie "
                                      "gospodarcze z listy"),
                       QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
        BZdarzenieClick();
        throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
    }
    if (ENumer->isEnabled() && CZrodlo->currentIndex() < 0)
        stop(CZrodlo, QStringLiteral("Wybierz źródło dowodu wewnętrznego!"));
    const QStringList bezZapisow = PozycjeBezZapisow(c, id_);
    if (!bezZapisow.isEmpty()) {
        PageControl->setCurrentWidget(TabPozycje);
        stop(DBGrid, QStringLiteral("Wśród pozycji dowodu wewnętrznego są takie, które odnoszą się do nieistniejących "
                                    "zapisów w księdze.\r\n ( ")
                         + bezZapisow.join(QStringLiteral(", "))
                         + QStringLiteral(").\r\nPozycje te należy usunąć przed zapisaniem dokumentu"));
    }
    if (ENumer->isEnabled()) {
        if (DataM && NumerIstnieje(*DataM, id_, 0, ENumer->text().trimmed(), EData->date())
            && PokazKomunikat(QStringLiteral("W systemie już istnieje dowód wewnętrzny o tym numerze. Czy chcesz "
                                             "zapisać mimo to ?"),
                              QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_YESNO)
                   != IDYES) {
            PageControl->setCurrentWidget(TabPozycje);
            ENumer->setFocus();
            throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
        }
    } else if (ENumer->text() == Auto && DataM) {
        QString numer;
        if (!RozstrzygnijDuplikatNumeru(*DataM, id_, CZrodlo->currentData().toInt(), szablon_, EData->date(), numer))
            throw EMessOut(nullptr, nullptr, QString(), QString(), 0);
        ENumer->setText(numer);
        ENumer->setEnabled(true);
    }
    if (Tryb == TrybEdycji && KontekstNowegoDW.IdZrodla != zrodloWczytane_
        && PokazKomunikat(QStringLiteral("Zmieniono źródło odczytanego dowodu wewnętrznego. \r\nOperacja ta, jeśli "
                                         "dotyczy środków trwałych lub operacji wynikających z art. 24d ustawy PDOF, "
                                         "może skutkować w przyszłości poważnymi błędami.\r\nCzy przywrócić "
                                         "poprzednie źródło dowodu wewnętrznego ?"),
                          QStringLiteral("Uwaga"), MB_ICONQUESTION | MB_YESNO)
               == IDYES) {
        KontekstNowegoDW.IdZrodla = zrodloWczytane_;
        CZrodlo->setCurrentIndex(CZrodlo->findData(zrodloWczytane_));
    }
    doUsuniecia_.clear();
    if (zaksiegowany_ && CKsieguj->isChecked()) {
        const QList<int> powiazane = ZapisyDowodu(c, id_);
        const QString pytanie =
            powiazane.isEmpty()
                ? QStringLiteral("Ten dowód wewnętrzny został już zaksięgowany. \r\nCzy zaksięgować ponownie ?")
                : QStringLiteral("Ten dowód wewnętrzny został już zaksięgowany i jest częścią dokumentów, wynikających "
                                 "z przepisów art. 24d PDOF.\r\nJego powtórne zaksięgowanie przy obecnym stanie zapisów "
                                 "księgi spowoduje powstanie w niej błędów, które mogą skutkować błędami przy "
                                 "rozliczaniu podatku dochodowego udziałowców tej firmy. Aby tego uniknąć zapis w "
                                 "księdze związany poprzednio z tym dowodem musi zostać usunięty.\r\nCzy usunąć "
                                 "poprzedni zapis w księdze związany z tym dowodem wewnętrznym i zaksięgować ponownie "
                                 "ten dowód wewnętrzny ?");
        if (PokazKomunikat(pytanie, QStringLiteral("Uwaga"), MB_ICONQUESTION | MB_YESNO) == IDYES)
            doUsuniecia_ = powiazane;
        else
            CKsieguj->setChecked(false);
    }
}

void TFDowodWewnetrzny::ApplyChanges(TCommand&)
{
    WykonajPolecenie = false;
    NaglowekDowodu n;
    n.Id = id_;
    n.Numer = ENumer->text();
    n.Data = EData->date();
    n.IdZrodla = CZrodlo->currentData().toInt();
    n.IdZdarzenia = KontekstNowegoDW.IdZdarzenia;
    n.Rodzaj = rodzaj();
    n.Opis1 = EOpis1->text();
    n.Nazwa = ENazwa->text();
    n.Opis2 = EOpis2->text();
    n.KwotaSlownie = BKwotaSlownie->isChecked();
    n.Kontrahent = Kontrahent();
    n.Status = KontekstNowegoDW.Status;
    ZapiszNaglowekDowodu(polaczenie(), n);
    kwota_ = PrzeliczKwoteDowodu(polaczenie(), id_, n.Rodzaj);
    TZbiorTypow typy;
    typy.Dodaj(83);
    typy.Dodaj(93);
    RefreshBrowsers(typy, false);
    if (DataM && OpcjeProgramu.Monitorowany(TypDowodu)) {
        const TObrazFormatki obraz(*this);
        DodajHistorie(*DataM, TypDowodu, Tryb, id_, n.Numer.trimmed(), AktualnaFirma.Id, 0, AktualnaFirma.Nazwa,
                      &obraz);
    }
    // The posting to the book looks at the document as saved.
    KontekstNowegoDW.IdZrodla = n.IdZrodla;
}

void TFDowodWewnetrzny::PoZaksiegowaniu(const QString&)
{
    if (doUsuniecia_.isEmpty() || !DataM)
        return;
    // The entries go through the book's deletion, but the document they
    // were posted from stays: it has just been booked again.
    auto& c = polaczenie();
    c.exec(QStringLiteral("UPDATE RV_ZAPIS SET IDDWROZLICZAJACEGO = 0 WHERE ID IN ")
               + qx::db::ZbiorIdentyfikatorow(c.engine()),
           Params(QVariantList{qx::db::WartoscZbioru(c.engine(), QList<qint64>(doUsuniecia_.begin(), doUsuniecia_.end()))}));
    qx::book_browse::UsunZapisyKsiegi(*DataM, AktualnaFirma.Id, doUsuniecia_);
    doUsuniecia_.clear();
}

int TFDowodWewnetrzny::PokazModalnie()
{
    const int wynik = exec();
    if (wynik != mrOk && Tryb == TrybDodawania && NoweRekordy.DowodWewnetrznyMoznaAnulowac && id_ > 0) {
        UsunDowod(polaczenie(), id_);
        NoweRekordy.DowodWewnetrznyMoznaAnulowac = false;
    }
    return wynik;
}

bool TFDowodWewnetrzny::Ksieguj() const
{
    return CKsieguj->isChecked();
}

QString TFDowodWewnetrzny::Kolumna() const
{
    return EKolumna->text();
}

QString TFDowodWewnetrzny::Zdarzenie() const
{
    return EZdarzenie->text();
}

QDate TFDowodWewnetrzny::Data() const
{
    return EData->date();
}

QString TFDowodWewnetrzny::Numer() const
{
    return ENumer->text().trimmed();
}

Currency TFDowodWewnetrzny::Kwota() const
{
    return kwota_;
}

} // namespace qx::vehicles_ui
