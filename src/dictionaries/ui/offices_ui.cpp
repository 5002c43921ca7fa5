// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/offices_ui.h"
#include "core/common/text_helpers.h"
#include "core/common/validators.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/query.h"
#include "core/messages/emess_out.h"
#include "core/messages/hooks.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "dictionaries/bank_accounts.h"
#include "dictionaries/offices.h"
#include "dictionaries_ui/bank_accounts_ui.h"
#include "dictionaries_ui/banks_ui.h"
#include "dictionaries_ui/office_bank_lists.h"
#include "framework/dispatch/record_services.h"
#include "framework/filters/filter_component.h"
#include "framework/filters/filter_node.h"
#include "framework/filters/sql_info.h"
#include "framework/grid/db_grid.h"
#include "framework/parameter_list.h"
#include "framework/xml/tree_xml_load.h"
#include "platform/db/connection.h"
#include "core/ui/url_opener.h"
#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qx::dictionaries_ui {

using namespace qx::dictionaries;

namespace {

constexpr int DlugoscNazwy = 60;

// "Typ urzędu": the three kinds of office.
class TFCTypUrzedu : public TFilterComponent {
public:
    explicit TFCTypUrzedu(TFilterHost* owner) : TFilterComponent(owner)
    {
        Nazwa = QStringLiteral("Typ urzędu");
        IdKomponentu = 703;
        Rodzaj = WarunekLista;
    }
    TFilterNode* WarunekSQL(TFilterNode* node, int code, SQLInfo& out) override
    {
        if (code >= 1 && code <= 3)
            out.Where = QStringLiteral("Typ_URZEDU ='") + TypUrzeduIndeksu(code - 1) + u'\'';
        return node && node->Parent() ? node->Parent()->Parent() : nullptr;
    }
    void DodajWezlyWartosci(TFilterHost&, TFilterNode* group, int) override
    {
        DodajWezel(group, QStringLiteral("Urząd Skarbowy"), 1, 0);
        DodajWezel(group, QStringLiteral("ZUS"), 2, 0);
        DodajWezel(group, QStringLiteral("GUS"), 3, 0);
    }
    void WypelnijWartosciFiltru(int line, TFilterValueSink& dialog) override
    {
        dialog.DodajWartosc(line, QStringLiteral("Urząd Skarbowy"), 1);
        dialog.DodajWartosc(line, QStringLiteral("ZUS"), 2);
        dialog.DodajWartosc(line, QStringLiteral("GUS"), 3);
    }
};

} // namespace

TFUrzad_SkarbowyB::TFUrzad_SkarbowyB(QWidget* owner) : TFBrowserTree(owner)
{
    setObjectName(QStringLiteral("FUrzad_SkarbowyB"));
    setWindowTitle(QStringLiteral("Urzędy skarbowe, placówki ZUS i GUS"));
    UstawTypObiektu(TypUrzedu);
    BrowseDataSet.SqlSource = QStringLiteral("select id_urzedu, nazwa, kod_pocztowy, miejscowosc, ulica_lokal, "
                                             "Telefon, e_mail, kod_US, TYP_URZEDU from urzedy");
    BrowseDataSet.SqlMainFilter = QStringLiteral("Typ_Urzedu in ('US','GUS','ZUS')");
    BrowseDataSet.SqlOrder = QStringLiteral("nazwa");
    BrowseDataSet.SqlMainID = QStringLiteral("ID_URZEDU");
    UstawKolumnyListy(DBGrid, {{QStringLiteral("nazwa"), QStringLiteral("Nazwa"), 320},
                               {QStringLiteral("kod_pocztowy"), QStringLiteral("Kod pocztowy"), 0},
                               {QStringLiteral("miejscowosc"), QStringLiteral("Miasto"), 0},
                               {QStringLiteral("ulica_lokal"), QStringLiteral("Ulica"), 0},
                               {QStringLiteral("Telefon"), QStringLiteral("Telefon"), 0},
                               {QStringLiteral("e_mail"), QStringLiteral("E-Mail"), 0},
                               {QStringLiteral("kod_US"), QStringLiteral("Kod urzędu"), 0},
                               {QStringLiteral("TYP_URZEDU"), QStringLiteral("Typ urzędu"), 0}});
    Filtry.DodajKomponent<TFCTypUrzedu>();
    CoWybrac = RodzajUrzedowListy(PobierzParametr(QStringLiteral("CoWybrac")).toString());
    if (!CoWybrac.isEmpty()) {
        BrowseDataSet.SqlMainFilter = QStringLiteral("Typ_Urzedu = :coWybrac");
        BrowseDataSet.Parameters.insert(QStringLiteral("coWybrac"), CoWybrac);
        TreePanel->hide();
    }
    BDrukuj->setText(QStringLiteral("&Drukuj listę dokumentów"));
    BDrukuj->show();
    DrukWymagaWierszy = true;
    disconnect(BInsert, &QAbstractButton::clicked, this, &TFBrowser::BInsertClick);
    connect(BInsert, &QAbstractButton::clicked, this, [this] {
        TListaParametrow::Dodaj(QStringLiteral("CoWybrac"), CoWybrac);
        BInsertClick();
    });
    connect(BDrukuj, &QAbstractButton::clicked, this, [this] { Wykonaj([this] { BDrukujClick(); }); });
}

void TFUrzad_SkarbowyB::BDrukujClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.KartotOg.US.DrDokUS"));
    DBGrid->SynchronizeDataSet();
    const int id = int(DBGrid->CurrentId().value_or(0));
    Tex q(QStringLiteral("SELECT NAZWA, ULICA_LOKAL, KOD_POCZTOWY, MIEJSCOWOSC FROM URZEDY WHERE ID_URZEDU = ?"),
          qx::db::Params(QVariantList{id}));
    const QString opis = q.Field(0).AsString() + u'\n' + q.Field(1).AsString() + u'\n' + q.Field(2).AsString() + u' '
                         + q.Field(3).AsString();
    dictionaries::UslugiUrzedow.DrukujListeDokumentow.wywolaj(id, opis);
}

TFUrzad_Skarbowy::TFUrzad_Skarbowy(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FUrzad_Skarbowy"));
    UstawEtykieteNaglowka(this, QStringLiteral("Urząd"));
    Rozciagliwa = true;
    auto* uklad = new QVBoxLayout(Klient);
    Zakladki = new QTabWidget(Klient);
    uklad->addWidget(Zakladki);
    auto* dane = new QWidget(Zakladki);
    auto* formularz = new QFormLayout(dane);
    ENazwa = new QPlainTextEdit(dane);
    ENazwa->setFixedHeight(48);
    ENazwa->setTabChangesFocus(true);
    ENazwa->installEventFilter(this);
    EKod = PoleTekstowe(dane, 10);
    EMiasto = PoleTekstowe(dane, 50);
    EAdres = PoleTekstowe(dane, 50);
    ETelefon = PoleTekstowe(dane, 50);
    EMail = PoleTekstowe(dane, 50);
    BMail = new QToolButton(dane);
    BMail->setText(QStringLiteral("Napisz list"));
    EKodUS = PoleTekstowe(dane, 50);
    BRachunek = new QToolButton(dane);
    BRachunek->setText(QStringLiteral("..."));
    BRachunek->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    formularz->addRow(QStringLiteral("Nazwa"), ENazwa);
    formularz->addRow(QStringLiteral("Kod pocztowy"), EKod);
    formularz->addRow(QStringLiteral("Miasto"), EMiasto);
    formularz->addRow(QStringLiteral("Ulica, Nr domu"), EAdres);
    formularz->addRow(QStringLiteral("Telefon"), ETelefon);
    auto* mail = new QHBoxLayout;
    mail->addWidget(EMail, 1);
    mail->addWidget(BMail);
    formularz->addRow(QStringLiteral("E-Mail"), mail);
    auto* kod = new QHBoxLayout;
    kod->addWidget(EKodUS, 1);
    kod->addWidget(BRachunek);
    formularz->addRow(QStringLiteral("Kod US, ZUS "), kod);
    auto* grupa = new QGroupBox(QStringLiteral("Typ instytucji"), dane);
    auto* radio = new QHBoxLayout(grupa);
    rgTypInstytucji = new QButtonGroup(this);
    int i = 0;
    for (const char* podpis : {"Urząd Skarbowy", "ZUS", "GUS"}) {
        auto* b = new QRadioButton(QString::fromUtf8(podpis), grupa);
        rgTypInstytucji->addButton(b, i++);
        radio->addWidget(b);
    }
    rgTypInstytucji->button(0)->setChecked(true);
    formularz->addRow(grupa);
    Zakladki->addTab(dane, QStringLiteral("D&ane urzędu"));
    FrKonta1 = new TFrKonta(Zakladki);
    Zakladki->addTab(FrKonta1, QStringLiteral("&Rachunki bankowe"));
    EAdres->installEventFilter(this);

    UpdateCommand = ZmianaUrzedu();
    InsertCommand = UpdateCommand;
    connect(EKod, &QLineEdit::textChanged, this, [this] {
        LName->setText(ENazwa->toPlainText());
        LName->adjustSize();
    });
    connect(ENazwa, &QPlainTextEdit::textChanged, this, [this] {
        // The memo takes 60 characters at most.
        const QString t = ENazwa->toPlainText();
        if (t.size() > DlugoscNazwy) {
            ENazwa->setPlainText(UtnijTekst(t, DlugoscNazwy));
            ENazwa->moveCursor(QTextCursor::End);
        }
    });
    connect(rgTypInstytucji, &QButtonGroup::idClicked, this, [this](int id) { rgTypInstytucjiClick(id); });
    connect(BRachunek, &QToolButton::clicked, this, [this] { Wykonaj([this] { BRachunekClick(); }); });
    connect(BMail, &QToolButton::clicked, this, [this] { Wykonaj([this] { BMailClick(); }); });
    disconnect(FrKonta1->BDomyslne, nullptr, nullptr, nullptr);
    connect(FrKonta1->BDomyslne, &QAbstractButton::clicked, this,
            [this] { Wykonaj([this] { FrKonta1BDomyslneClick(); }); });
}

bool TFUrzad_Skarbowy::eventFilter(QObject* o, QEvent* e)
{
    if (o == ENazwa && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        // No line breaks in a name.
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    if (e->type() == QEvent::FocusIn) {
        if (o == ENazwa && nazwaWprowadzona_) {
            nazwaWprowadzona_ = false;
            ENazwa->moveCursor(QTextCursor::End);
        } else if (o == EAdres) {
            KursorZaTekstem(EAdres, adresWprowadzony_);
        }
    }
    return TFFormatkaEdit::eventFilter(o, e);
}

int TFUrzad_Skarbowy::IndeksTypu() const
{
    return std::max(rgTypInstytucji->checkedId(), 0);
}

void TFUrzad_Skarbowy::rgTypInstytucjiClick(int indeks)
{
    typPickera_ = indeks;
    if (Tryb == TrybDodawania)
        ENazwa->setPlainText(DomyslnaNazwaUrzedu(indeks));
    if (!wczytywanie_)
        EKodUS->clear();
    EKodUS->setEnabled(indeks != 2);
    BRachunek->setEnabled(indeks != 2);
}

void TFUrzad_Skarbowy::PrepareForm(bool)
{
    FrKonta1->BDomyslne->show();
    FrKonta1->QXShortcutDomyslne->show();
    int indeks = 0;
    if (Tryb == TrybDodawania) {
        nazwaWprowadzona_ = adresWprowadzony_ = true;
        id_ = WstawRekordZastepczy(*Polecenie, TypUrzedu);
        UstawIdObiektu(id_);
        setWindowTitle(QStringLiteral("Dodawanie nowej pozycji"));
        EKod->clear();
        ENazwa->setPlainText(QStringLiteral("Urząd Skarbowy "));
        EMiasto->clear();
        EAdres->setText(QStringLiteral("ul. "));
        EMail->clear();
        ETelefon->clear();
        indeks = IndeksTypuUrzedu(RodzajUrzedowListy(PobierzParametr(QStringLiteral("CoWybrac")).toString()));
        FrKonta1->IdDomyslnegoRachunku = 0;
    } else {
        nazwaWprowadzona_ = adresWprowadzony_ = false;
        setWindowTitle(QStringLiteral("Edycja danych "));
        id_ = Rekord->FieldByName(QStringLiteral("ID_URZEDU")).AsInteger();
        UstawIdObiektu(id_);
        ENazwa->setPlainText(Rekord->FieldByName(QStringLiteral("NAZWA")).AsString());
        EKod->setText(Rekord->FieldByName(QStringLiteral("KOD_POCZTOWY")).AsString());
        EMiasto->setText(Rekord->FieldByName(QStringLiteral("MIEJSCOWOSC")).AsString());
        EAdres->setText(Rekord->FieldByName(QStringLiteral("ULICA_LOKAL")).AsString());
        ETelefon->setText(Rekord->FieldByName(QStringLiteral("TELEFON")).AsString());
        EMail->setText(Rekord->FieldByName(QStringLiteral("E_MAIL")).AsString());
        EKodUS->setText(Rekord->FieldByName(QStringLiteral("KOD_US")).AsString());
        indeks = IndeksTypuUrzedu(Rekord->FieldByName(QStringLiteral("TYP_URZEDU")).AsString());
        FrKonta1->IdDomyslnegoRachunku = Rekord->FieldByName(QStringLiteral("ID_RACHUNKU")).AsInteger();
    }
    // Selecting the stored type keeps the stored code; only the user's own
    // change of the type empties it.
    wczytywanie_ = Tryb == TrybEdycji;
    const bool zmiana = rgTypInstytucji->checkedId() != indeks;
    rgTypInstytucji->button(indeks)->setChecked(true);
    if (zmiana || Tryb == TrybEdycji)
        rgTypInstytucjiClick(indeks);
    if (Tryb == TrybEdycji)
        typPickera_ = indeks == 0 ? 0 : indeks;
    wczytywanie_ = false;
    // Inside the card the accounts belong to its transaction: saved or
    // dropped with the office.
    FrKonta1->Ustaw(TypRachunkuUrzedu, id_, Polecenie);
    Zakladki->setCurrentIndex(0);
    ENazwa->setFocus();
    LName->setText(ENazwa->toPlainText());
    LName->adjustSize();
}

void TFUrzad_Skarbowy::BMailClick()
{
    if (!EMail->text().isEmpty())
        OtworzAdresZewnetrzny(QUrl(QStringLiteral("mailto:") + EMail->text()));
}

void TFUrzad_Skarbowy::PotwierdzZmianeNazwy(const QString& nazwa)
{
    if (ENazwa->toPlainText() == nazwa)
        return;
    if (PokazKomunikat(QStringLiteral("Czy skorygować nazwę na \"") + nazwa + u'"', QStringLiteral("Pytanie"),
                       MB_YESNO | MB_ICONQUESTION)
        == IDYES)
        ENazwa->setPlainText(nazwa);
}

void TFUrzad_Skarbowy::BRachunekClick()
{
    TfmKodyUS wybor(typPickera_, Polecenie->Connection->Physical(), this);
    if (wybor.exec() != QDialog::Accepted)
        return;
    PotwierdzZmianeNazwy(wybor.NazwaUrzedu);
    EKodUS->setText(wybor.KodUrzedu);
}

void TFUrzad_Skarbowy::FrKonta1BDomyslneClick()
{
    SprawdzUprawnienie(QStringLiteral("RV.KartotOg.US.RachBank.UstDom"));
    FrKonta1->BDomyslneClick();
}

void TFUrzad_Skarbowy::BOKClick()
{
    if (!EMail->text().isEmpty() && !SprawdzEmail(EMail->text()))
        throw EMessOut(EMail, Zakladki->widget(0), QStringLiteral("Niepoprawny adres e-mail!"), QString(), 0);
}

void TFUrzad_Skarbowy::ApplyChanges(TCommand& p)
{
    p.ParamByName(QStringLiteral("parID")).Value = id_;
    p.ParamByName(QStringLiteral("parKod_Pocztowy")).Value = EKod->text();
    p.ParamByName(QStringLiteral("parNazwa")).Value = NazwaUrzeduDoZapisu(ENazwa->toPlainText());
    p.ParamByName(QStringLiteral("parMiejscowosc")).Value = EMiasto->text();
    p.ParamByName(QStringLiteral("parUlica_Lokal")).Value = EAdres->text();
    p.ParamByName(QStringLiteral("parTelefon")).Value = ETelefon->text();
    p.ParamByName(QStringLiteral("parE_Mail")).Value = EMail->text();
    p.ParamByName(QStringLiteral("parKod_US")).Value = EKodUS->text();
    p.ParamByName(QStringLiteral("parTyp_Urzedu")).Value = TypUrzeduIndeksu(IndeksTypu());
    p.ParamByName(QStringLiteral("parID_Rachunku")).Value = FrKonta1->IdDomyslnegoRachunku;
    OdswiezDokumentyPowiazane();
}

TfmKodyUS::TfmKodyUS(int indeksTypu, qx::db::Connection& polaczenie, QWidget* owner)
    : QDialog(owner), indeks_(indeksTypu), c_(polaczenie)
{
    setObjectName(QStringLiteral("fmKodyUS"));
    setWindowTitle(QStringLiteral("Kody urzędów skarbowych"));
    resize(520, 420);
    auto* uklad = new QVBoxLayout(this);
    ftvUrzedy = new TFlyTreeView(this);
    ftvUrzedy->setColumnCount(2);
    ftvUrzedy->setHeaderLabels({QStringLiteral("Miasto/Urząd"), QStringLiteral("Kod urzędu")});
    ftvUrzedy->setColumnWidth(0, 360);
    ftvUrzedy->installEventFilter(this);
    uklad->addWidget(ftvUrzedy, 1);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch(1);
    BOK = new QPushButton(QStringLiteral("Wybierz"), this);
    BOK->setDefault(true);
    BOK->setEnabled(false);
    BAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    przyciski->addWidget(BOK);
    przyciski->addWidget(BAnuluj);
    uklad->addLayout(przyciski);
    connect(BOK, &QPushButton::clicked, this, &TfmKodyUS::BOKClick);
    connect(BAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(ftvUrzedy, &QTreeWidget::currentItemChanged, this, [this] { ftvUrzedyChange(); });
    WczytajKody();
}

void TfmKodyUS::WczytajKody()
{
    ftvUrzedy->BeginUpdate();
    ftvUrzedy->clear();
    for (const WezelKoduUrzedu& w : WczytajKodyUrzedow(c_, indeks_)) {
        TFlyTreeNode* gora = ftvUrzedy->AddChild(nullptr, w.tekst);
        gora->setText(1, w.kod);
        for (const WezelKoduUrzedu& d : w.dzieci)
            ftvUrzedy->AddChild(gora, d.tekst)->setText(1, d.kod);
    }
    ftvUrzedy->EndUpdate();
}

void TfmKodyUS::ftvUrzedyChange()
{
    QTreeWidgetItem* w = ftvUrzedy->currentItem();
    BOK->setEnabled(w && !w->text(1).isEmpty());
}

void TfmKodyUS::BOKClick()
{
    QTreeWidgetItem* w = ftvUrzedy->currentItem();
    if (!w || w->text(1).isEmpty())
        return;
    KodUrzedu = w->text(1);
    NazwaUrzedu = w->text(0);
    accept();
}

bool TfmKodyUS::eventFilter(QObject* o, QEvent* e)
{
    if (o == ftvUrzedy && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && BOK->isEnabled()) {
            BOKClick();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFUrzad_SkarbowyKodB::TFUrzad_SkarbowyKodB(QWidget* owner) : TFBrowser(owner)
{
    UstawTypObiektu(TypKoduUrzedu);
    // The official codes are digits; the list pages by their value.
    UstawListe(*this, {QStringLiteral("FUrzad_SkarbowyKodB"),
                       QStringLiteral("Urzędy skarbowe"),
                       QStringLiteral("select CAST(ID AS INTEGER) as ID_KODU, NazwaUS, ID as KOD from KODY_US"),
                       QStringLiteral("NazwaUS"),
                       QStringLiteral("ID_KODU"),
                       {{QStringLiteral("NazwaUS"), QStringLiteral("Nazwa"), 100},
                        {QStringLiteral("KOD"), QStringLiteral("Kod"), 0}}});
    UkryjEdycje(*this);
    BDrukuj->setText(QStringLiteral("&Drukuj listę dokumentów"));
    DrukWymagaWierszy = true;
}

QString TFUrzad_SkarbowyKodB::PokazDoWyboru(const QString& biezacyId, TCommand* polecenie, bool transakcja,
                                            QStringList* zaznaczone)
{
    bool liczba = false;
    const qint64 biezacy = biezacyId.trimmed().toLongLong(&liczba);
    const QString wynik = TFBrowser::PokazDoWyboru(liczba ? QString::number(biezacy) : QString(), polecenie,
                                                   transakcja, zaznaczone);
    if (wynik == QLatin1String("0"))
        return wynik;
    DBGrid->SynchronizeDataSet();
    return DBGrid->FieldValue(QStringLiteral("KOD")).toString().trimmed();
}

} // namespace qx::dictionaries_ui
