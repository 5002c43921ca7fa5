// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionaries_ui/address_card.h"
#include "core/common/formatter.h"
#include "core/common/validators.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/lookups/addresses.h"
#include "core/messages/emess_out.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "dictionaries/address_card.h"
#include "dictionaries/address_conditions.h"
#include "dictionaries_ui/typical_addresses.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/frames/browse_frame.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/db_grid.h"
#include "framework/object_type_registry.h"
#include "framework/parameter_list.h"
#include "core/ui/url_opener.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace qx {

namespace {

const QString Wybierz = QStringLiteral("[Wybierz]");
const QString NieDotyczy = QStringLiteral("[Nie dotyczy]");
constexpr int TypUrzedu = 5;
constexpr int TypKraju = 39;
constexpr int TypAdresuBiuraLubSiedziby = 86;
constexpr int TypPKD = 135;

TConnection& Odczyt(TCommand* polecenie)
{
    if (polecenie && polecenie->Connection)
        return *polecenie->Connection;
    return DataM->BrowseConnection;
}

void Ustaw(TCommand& p, const QString& nazwa, const QVariant& wartosc)
{
    if (TParameter* par = p.FindParam(QStringLiteral("par") + nazwa))
        par->Value = wartosc;
}

QVariant PustaData()
{
    return QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

TRadioGroup::TRadioGroup(QWidget* parent, const QString& tytul, const QStringList& pozycje)
{
    Box = new QGroupBox(tytul, parent);
    auto* uklad = new QVBoxLayout(Box);
    for (const QString& p : pozycje) {
        auto* r = new QRadioButton(p, Box);
        uklad->addWidget(r);
        Pozycje.append(r);
    }
}

int TRadioGroup::ItemIndex() const
{
    for (int i = 0; i < Pozycje.size(); ++i)
        if (Pozycje[i]->isChecked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int i)
{
    if (i >= 0 && i < Pozycje.size())
        Pozycje[i]->setChecked(true);
}

TFAdres::TFAdres(QWidget* owner, int typ)
    : TFFormatkaEdit(owner),
      rgAdresyDokumentacji(nullptr, QStringLiteral("Rodzaj adresu"),
                           {QStringLiteral("Biuro rachunkowe"), QStringLiteral("Siedziba firmy"),
                            QStringLiteral("Inny")}),
      gbRodzajAdresu(nullptr, QStringLiteral("Rodzaj adresu"),
                     {QStringLiteral("Adres siedziby"), QStringLiteral("Adres prowadzenia działalności"),
                      QStringLiteral("Adres do korespondencji")}),
      typ_(typ)
{
    setObjectName(QStringLiteral("FAdres"));
    auto* glowny = new QVBoxLayout(Klient);
    PageControl = new QTabWidget(Klient);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    glowny->addWidget(PageControl);
    tbsDaneGlowne = new QWidget;
    tbsDaneGlowne->setObjectName(QStringLiteral("tbsDaneGlowne"));
    tbsPKD = new QWidget;
    tbsPKD->setObjectName(QStringLiteral("tbsPKD"));
    PageControl->addTab(tbsDaneGlowne, QStringLiteral("Dane główne"));
    PageControl->addTab(tbsPKD, QStringLiteral("PKD 2007"));

    auto* dane = new QVBoxLayout(tbsDaneGlowne);
    // Dates.
    auto* daty = new QHBoxLayout;
    daty->addWidget(new QLabel(QStringLiteral("Od dnia"), tbsDaneGlowne));
    dtDataOd = new QDateEdit(tbsDaneGlowne);
    dtDataOd->setObjectName(QStringLiteral("dtDataOd"));
    dtDataOd->setCalendarPopup(true);
    dtDataOd->setDisplayFormat(FormatPolaDaty);
    daty->addWidget(dtDataOd);
    BPoczatekRoku = new QPushButton(QStringLiteral("< Początek roku"), tbsDaneGlowne);
    BPoczatekRoku->setObjectName(QStringLiteral("BPoczatekRoku"));
    daty->addWidget(BPoczatekRoku);
    cbDataDo = PoleWyboru(tbsDaneGlowne, "cbDataDo", QStringLiteral("Do dnia"));
    daty->addWidget(cbDataDo);
    dtDataDo = new QDateEdit(tbsDaneGlowne);
    dtDataDo->setObjectName(QStringLiteral("dtDataDo"));
    dtDataDo->setCalendarPopup(true);
    dtDataDo->setDisplayFormat(FormatPolaDaty);
    daty->addWidget(dtDataDo);
    daty->addStretch(1);
    dane->addLayout(daty);

    // Kinds.
    auto* rodzaje = new QHBoxLayout;
    gbRodzajAdresuAll = new QGroupBox(QStringLiteral("Rodzaj adresu"), tbsDaneGlowne);
    gbRodzajAdresuAll->setObjectName(QStringLiteral("gbRodzajAdresuAll"));
    auto* boxy = new QHBoxLayout(gbRodzajAdresuAll);
    wfcbSiedziba = PoleWyboru(gbRodzajAdresuAll, "wfcbSiedziba", {});
    wfcbDzialalnosc = PoleWyboru(gbRodzajAdresuAll, "wfcbDzialalnosc", {});
    wfcbKorespondencja = PoleWyboru(gbRodzajAdresuAll, "wfcbKorespondencja", QStringLiteral("Adres do &korespondencji"));
    boxy->addWidget(wfcbSiedziba);
    boxy->addWidget(wfcbDzialalnosc);
    boxy->addWidget(wfcbKorespondencja);
    rodzaje->addWidget(gbRodzajAdresuAll);
    gbRodzajAdresu.Box->setParent(tbsDaneGlowne);
    gbRodzajAdresu.Box->setObjectName(QStringLiteral("gbRodzajAdresu"));
    rodzaje->addWidget(gbRodzajAdresu.Box);
    rgAdresyDokumentacji.Box->setParent(tbsDaneGlowne);
    rgAdresyDokumentacji.Box->setObjectName(QStringLiteral("rgAdresyDokumentacji"));
    rodzaje->addWidget(rgAdresyDokumentacji.Box);
    dane->addLayout(rodzaje);

    // EDG-1 details of a place of activity.
    gbDodDzialalnosci =
        new QGroupBox(QStringLiteral("Dodatkowe informacje  (istotne przy sporządzaniu EDG-1)"), tbsDaneGlowne);
    gbDodDzialalnosci->setObjectName(QStringLiteral("gbDodDzialalnosci"));
    auto* edg = new QGridLayout(gbDodDzialalnosci);
    cbAdresGlowny = PoleWyboru(gbDodDzialalnosci, "cbAdresGlowny", QStringLiteral("Główny adres prowadzenia działalności"));
    edg->addWidget(cbAdresGlowny, 0, 0, 1, 4);
    edg->addWidget(new QLabel(QStringLiteral("Określenie opisowe miejsca działalności"), gbDodDzialalnosci), 1, 0);
    eOpisAdresu = LiniaEdycji(gbDodDzialalnosci, "eOpisAdresu", 200);
    edg->addWidget(eOpisAdresu, 1, 1, 1, 3);
    edg->addWidget(new QLabel(QStringLiteral("SubREGON"), gbDodDzialalnosci), 2, 0);
    eSubREGON = LiniaEdycji(gbDodDzialalnosci, "eSubREGON", 20);
    edg->addWidget(eSubREGON, 2, 1);
    edg->addWidget(new QLabel(QStringLiteral("Nazwa jedn.lokalnej"), gbDodDzialalnosci), 2, 2);
    eNazwaLokalna = LiniaEdycji(gbDodDzialalnosci, "eNazwaLokalna", 100);
    edg->addWidget(eNazwaLokalna, 2, 3);
    dane->addWidget(gbDodDzialalnosci);

    // Offices.
    pnUrzedy = new QWidget(tbsDaneGlowne);
    pnUrzedy->setObjectName(QStringLiteral("pnUrzedy"));
    auto* urzedy = new QGridLayout(pnUrzedy);
    urzedy->setContentsMargins(0, 0, 0, 0);
    auto urzad = [&](int wiersz, const QString& etykieta, const char* nazwa, const char* przycisk, QLabel*& e,
                     QToolButton*& b) {
        auto* l = new QLabel(etykieta, pnUrzedy);
        urzedy->addWidget(l, wiersz, 0);
        e = new QLabel(Wybierz, pnUrzedy);
        e->setObjectName(QLatin1String(nazwa));
        e->setFrameShape(QFrame::StyledPanel);
        urzedy->addWidget(e, wiersz, 1);
        b = PrzyciskWyboru(pnUrzedy, przycisk, QStringLiteral("..."));
        urzedy->addWidget(b, wiersz, 2);
        return l;
    };
    urzad(0, QStringLiteral("Urząd Skarb."), "EUrzad", "BUrzad", EUrzad, BUrzad);
    lbZUS = urzad(1, QStringLiteral("Oddział ZUS"), "EZUS", "BZUS", EZUS, BZUS);
    lbGUS = urzad(2, QStringLiteral("GUS"), "EGUS", "BGUS", EGUS, BGUS);
    urzedy->setColumnStretch(1, 1);
    dane->addWidget(pnUrzedy);

    // Address parts.
    auto* adres = new QGridLayout;
    int w = 0;
    auto wiersz = [&](const QString& l1, QWidget* p1, const QString& l2, QWidget* p2) {
        adres->addWidget(new QLabel(l1, tbsDaneGlowne), w, 0);
        adres->addWidget(p1, w, 1);
        if (p2) {
            adres->addWidget(new QLabel(l2, tbsDaneGlowne), w, 2);
            adres->addWidget(p2, w, 3);
        }
        ++w;
    };
    auto* kraj = new QWidget(tbsDaneGlowne);
    auto* krajUklad = new QHBoxLayout(kraj);
    krajUklad->setContentsMargins(0, 0, 0, 0);
    EKraj = new QLabel(QStringLiteral("Polska"), kraj);
    EKraj->setObjectName(QStringLiteral("EKraj"));
    EKraj->setFrameShape(QFrame::StyledPanel);
    BKraj = PrzyciskWyboru(kraj, "BKraj", QStringLiteral("..."));
    krajUklad->addWidget(EKraj, 1);
    krajUklad->addWidget(BKraj);
    EWojewodztwo = new QComboBox(tbsDaneGlowne);
    EWojewodztwo->setObjectName(QStringLiteral("EWojewodztwo"));
    EWojewodztwo->setEditable(true);
    EWojewodztwo->addItems(Wojewodztwa());
    EWojewodztwo->model()->sort(0);
    EWojewodztwo->lineEdit()->setMaxLength(20);
    EWojewodztwo->setInsertPolicy(QComboBox::NoInsert);
    EPowiat = LiniaEdycji(tbsDaneGlowne, "EPowiat", 40);
    EGmina = LiniaEdycji(tbsDaneGlowne, "EGmina", 30);
    EMiasto = LiniaEdycji(tbsDaneGlowne, "EMiasto", 30);
    EKodPocztowy = LiniaEdycji(tbsDaneGlowne, "EKodPocztowy", 20);
    EPoczta = LiniaEdycji(tbsDaneGlowne, "EPoczta", 20);
    EUlica = LiniaEdycji(tbsDaneGlowne, "EUlica", 30);
    ENrDomu = LiniaEdycji(tbsDaneGlowne, "ENrDomu", 10);
    ENrLokalu = LiniaEdycji(tbsDaneGlowne, "ENrLokalu", 10);
    ESkrytka = LiniaEdycji(tbsDaneGlowne, "ESkrytka", 10);
    ETelefon = LiniaEdycji(tbsDaneGlowne, "ETelefon", 30);
    EFax = LiniaEdycji(tbsDaneGlowne, "EFax", 30);
    EMail = LiniaEdycji(tbsDaneGlowne, "EMail", 60);
    auto* mail = new QWidget(tbsDaneGlowne);
    auto* mailUklad = new QHBoxLayout(mail);
    mailUklad->setContentsMargins(0, 0, 0, 0);
    mailUklad->addWidget(EMail, 1);
    BMail = new QPushButton(QStringLiteral("Napisz list"), mail);
    BMail->setObjectName(QStringLiteral("BMail"));
    mailUklad->addWidget(BMail);
    wiersz(QStringLiteral("Kraj"), kraj, QStringLiteral("Województwo"), EWojewodztwo);
    wiersz(QStringLiteral("Powiat"), EPowiat, QStringLiteral("Gmina"), EGmina);
    wiersz(QStringLiteral("Kod pocztowy"), EKodPocztowy, QStringLiteral("Poczta"), EPoczta);
    wiersz(QStringLiteral("Miejscowość"), EMiasto, QStringLiteral("Ulica"), EUlica);
    wiersz(QStringLiteral("Nr domu"), ENrDomu, QStringLiteral("Nr lokalu"), ENrLokalu);
    wiersz(QStringLiteral("Skrytka poczt."), ESkrytka, QStringLiteral("Telefon"), ETelefon);
    wiersz(QStringLiteral("Fax"), EFax, QStringLiteral("E-mail"), mail);
    dane->addLayout(adres);
    dane->addStretch(1);

    // PKD codes.
    auto* pkd = new QVBoxLayout(tbsPKD);
    dbgPKD = new TFrBrowser(tbsPKD);
    dbgPKD->setObjectName(QStringLiteral("dbgPKD"));
    dbgPKD->PanelDn->hide();
    pkd->addWidget(dbgPKD, 1);
    auto* pkdPrzyciski = new QHBoxLayout;
    bDodajPKD = new QPushButton(QStringLiteral("&Dodaj"), tbsPKD);
    bDodajPKD->setObjectName(QStringLiteral("bDodajPKD"));
    bDodajPKD->setShortcut(QKeySequence(Qt::Key_Insert));
    bPoprawPKD = new QPushButton(QStringLiteral("&Popraw"), tbsPKD);
    bPoprawPKD->setObjectName(QStringLiteral("bPoprawPKD"));
    bPoprawPKD->setShortcut(QKeySequence(Qt::Key_F2));
    bUsunPKD = new QPushButton(QStringLiteral("&Usuń"), tbsPKD);
    bUsunPKD->setObjectName(QStringLiteral("bUsunPKD"));
    bUsunPKD->setShortcut(QKeySequence(Qt::Key_Delete));
    pkdPrzyciski->addWidget(bDodajPKD);
    pkdPrzyciski->addWidget(bPoprawPKD);
    pkdPrzyciski->addWidget(bUsunPKD);
    pkdPrzyciski->addStretch(1);
    pkd->addLayout(pkdPrzyciski);

    IdZZapytania = true;

    connect(gbRodzajAdresu.Pozycje[0], &QRadioButton::clicked, this, [this] { gbRodzajAdresuClick(); });
    connect(gbRodzajAdresu.Pozycje[1], &QRadioButton::clicked, this, [this] { gbRodzajAdresuClick(); });
    connect(gbRodzajAdresu.Pozycje[2], &QRadioButton::clicked, this, [this] { gbRodzajAdresuClick(); });
    for (QRadioButton* r : rgAdresyDokumentacji.Pozycje)
        connect(r, &QRadioButton::clicked, this, [this] {
            if (sluchajDokumentacji_)
                rgAdresyDokumentacjiClick();
        });
    connect(wfcbDzialalnosc, &QCheckBox::clicked, this, [this] { wfcbDzialalnoscClick(); });
    connect(cbDataDo, &QCheckBox::clicked, this, [this] { cbDataDoClick(); });
    connect(BPoczatekRoku, &QPushButton::clicked, this, [this] { BPoczatekClick(); });
    connect(BUrzad, &QToolButton::clicked, this, [this] { BUrzadClick(1); });
    connect(BZUS, &QToolButton::clicked, this, [this] { BUrzadClick(2); });
    connect(BGUS, &QToolButton::clicked, this, [this] { BUrzadClick(3); });
    connect(BKraj, &QToolButton::clicked, this, [this] { BKrajClick(); });
    connect(BMail, &QPushButton::clicked, this, [this] { BMailClick(); });
    connect(bDodajPKD, &QPushButton::clicked, this, [this] { bDodajPKDClick(); });
    connect(bPoprawPKD, &QPushButton::clicked, this, [this] { bPoprawPKDClick(); });
    connect(bUsunPKD, &QPushButton::clicked, this, [this] { bUsunPKDClick(); });
    for (QLineEdit* e : {EPowiat, EGmina, EMiasto, EKodPocztowy, EPoczta, eNazwaLokalna})
        connect(e, &QLineEdit::textChanged, this, [this] { EKodPocztowyChange(); });
    connect(EWojewodztwo, &QComboBox::currentTextChanged, this, [this] { EKodPocztowyChange(); });
    EUlica->installEventFilter(this);
}

TFAdres::~TFAdres() = default;

bool TFAdres::eventFilter(QObject* o, QEvent* e)
{
    if (o == EUlica && e->type() == QEvent::FocusIn)
        EUlicaEnter();
    return TFFormatkaEdit::eventFilter(o, e);
}

QString TFAdres::opisUrzedu(int id, bool zKodem) const
{
    return OpisUrzedu(Odczyt(Polecenie), id, zKodem).value_or(Wybierz);
}

void TFAdres::pokazKraj()
{
    if (auto nazwa = NazwaKraju(Odczyt(Polecenie), symKraju_))
        EKraj->setText(*nazwa);
}

void TFAdres::PrepareForm(bool)
{
    wariant_ = WariantDlaTypu(typ_, TypFormatkiAdresu);
    InsertCommand = PolecenieWstawieniaAdresu(wariant_);
    UpdateCommand = PolecenieAktualizacjiAdresu(wariant_);
    const bool firma = wariant_ == WariantAdresuFirmy || wariant_ == WariantAdresuDokumentacji;
    const bool osoba = wariant_ == WariantAdresuUdzialowca || wariant_ == WariantAdresuPracownika;

    // 1. Header, noun and the panels of the variant.
    QString rzeczownik;
    switch (wariant_) {
    case WariantAdresuUdzialowca: {
        LabelName->setText(QStringLiteral("Nazwisko i imię"));
        const QString naglowek = PobierzParametr(QStringLiteral("NaglowekOkienka")).toString();
        rzeczownik = Tryb == TrybDodawania && !naglowek.isEmpty() ? naglowek : QStringLiteral("udziałowca");
        break;
    }
    case WariantAdresuPracownika:
        LabelName->setText(QStringLiteral("Nazwisko i imię"));
        rzeczownik = QStringLiteral("pracownika");
        break;
    case WariantAdresuBiura:
        LabelName->clear();
        break;
    default:
        LabelName->setText(QStringLiteral("Nazwa Firmy"));
        rzeczownik = QStringLiteral("firmy");
        break;
    }
    const QString rodzajPracownika = RodzajAdresuPracownika.trimmed().toUpper();
    pnUrzedy->setVisible(!(wariant_ == WariantAdresuBiura || wariant_ == WariantAdresuDokumentacji
                           || (wariant_ == WariantAdresuPracownika && rodzajPracownika != QStringLiteral("Z")
                               && rodzajPracownika != QStringLiteral("M"))));
    rgAdresyDokumentacji.Box->setVisible(wariant_ == WariantAdresuDokumentacji);

    // 2. Owner, offices and country.
    // The name follows its label, whose text depends on the variant.
    LabelName->adjustSize();
    LName->move(LabelName->x() + LabelName->width() + 8, LName->y());
    LName->setText(NazwaWlascicielaAdresu);
    LName->adjustSize();
    idUrzedu_ = idZus_ = idGus_ = 0;
    EUrzad->setText(Wybierz);
    EZUS->setText(Wybierz);
    EGUS->setText(Wybierz);
    symKraju_ = QStringLiteral("PL");
    EKraj->setText(QStringLiteral("Polska"));
    if (osoba) {
        gbRodzajAdresu.Pozycje[0]->setText(QStringLiteral("Adres zamieszkania"));
        gbRodzajAdresu.Pozycje[1]->setText(QStringLiteral("Adres zameldowania"));
    }

    bool wierszD = false;
    if (Tryb != TrybEdycji) {
        // 3. A new address.
        wstawianieTypowego_ = true;   // the card's own changes run no search
        cbDataDo->setChecked(false);
        dtDataDo->setDate(QDate::currentDate());
        dtDataDo->hide();
        const QDate dzis = QDate::currentDate();
        dtDataOd->setDate(QDate(dzis.year(), dzis.month(), 1));
        gbRodzajAdresu.Box->hide();
        gbRodzajAdresuAll->setVisible(osoba || wariant_ == WariantAdresuFirmy);
        if (wariant_ == WariantAdresuDokumentacji)
            rgAdresyDokumentacji.SetItemIndex(2);
        if (osoba) {
            wfcbSiedziba->setText(QStringLiteral("Adres zameldowania"));
            wfcbDzialalnosc->setText(QStringLiteral("Adres zamieszkania"));
        } else {
            wfcbSiedziba->setText(QStringLiteral("A&dres siedzi&by"));
            wfcbDzialalnosc->setText(QStringLiteral("Adres prowadzenia &działalności"));
        }
        wfcbSiedziba->setChecked(true);
        wfcbDzialalnosc->setChecked(true);
        wfcbKorespondencja->setChecked(true);
        gbDodDzialalnosci->setVisible(wariant_ == WariantAdresuFirmy);
        cbAdresGlowny->setChecked(true);
        setWindowTitle(QStringLiteral("Dodawanie nowego adresu ") + rzeczownik);
        for (QLineEdit* e : {EPowiat, EGmina, EMiasto, ENrDomu, ENrLokalu, EKodPocztowy, EPoczta, ETelefon, EFax})
            e->clear();
        EWojewodztwo->setEditText(DomyslneWojewodztwo());
        EWojewodztwo->setFocusPolicy(EWojewodztwo->currentText().isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
        ulicaNieWprowadzona_ = true;
        wstawianieTypowego_ = false;
    } else {
        // 4. An existing address.
        wstawianieTypowego_ = true;
        const TDataSet& r = *Rekord;
        UstawIdObiektu(r.Field(0).AsInteger());
        setWindowTitle(QStringLiteral("Edycja adresu ") + rzeczownik);
        const OpisTabeliAdresow opis = TabelaAdresow(wariant_);
        dtDataOd->setDate(r.FieldByName(opis.DataOd).Value().toDate());
        const QVariant doDnia = r.FieldByName(opis.DataDo).Value();
        const bool zKoncem = !doDnia.isNull() && doDnia.toDate().isValid();
        cbDataDo->setChecked(zKoncem);
        dtDataDo->setVisible(zKoncem);
        dtDataDo->setDate(zKoncem ? doDnia.toDate() : QDate::currentDate());
        EMiasto->setText(r.FieldByName(opis.Miasto).AsString());
        EFax->setText(r.FieldByName(opis.Faks).AsString());
        EMail->setText(r.FieldByName(opis.EMail).AsString());

        gbRodzajAdresuAll->hide();
        if (wariant_ == WariantAdresuDokumentacji || wariant_ == WariantAdresuBiura) {
            gbRodzajAdresu.Box->hide();
        } else {
            gbRodzajAdresu.Box->show();
            const QString rodzaj = r.FieldByName(QStringLiteral("TYP_ADRESU")).AsString().trimmed().toUpper();
            const QString litery = firma ? QStringLiteral("SDK") : QStringLiteral("MZK");
            gbRodzajAdresu.SetItemIndex(litery.indexOf(rodzaj.left(1)));
            wierszD = firma && rodzaj == QStringLiteral("D");
        }
        gbDodDzialalnosci->setVisible(wierszD);
        if (firma) {
            cbAdresGlowny->setChecked(r.FieldByName(QStringLiteral("RV_ZNACZNIK")).AsInteger() != 0 && wierszD);
            eSubREGON->setText(r.FieldByName(QStringLiteral("RV_SUBREGON")).AsString());
            eNazwaLokalna->setText(r.FieldByName(QStringLiteral("RV_NAZWALOKALNA")).AsString());
            eOpisAdresu->setText(r.FieldByName(QStringLiteral("RV_OPIS_NIETYPOWY")).AsString());
        }
        if (wariant_ != WariantAdresuBiura)
            idUrzedu_ = r.FieldByName(opis.Urzad).AsInteger();
        if (wariant_ == WariantAdresuUdzialowca || wariant_ == WariantAdresuFirmy) {
            idZus_ = r.FieldByName(opis.Zus).AsInteger();
            idGus_ = r.FieldByName(opis.Gus).AsInteger();
        }
        if (wariant_ == WariantAdresuDokumentacji) {
            rgAdresyDokumentacji.SetItemIndex(idUrzedu_ > 0 ? 0 : idUrzedu_ < 0 ? 1 : 2);
            EnableControls(idUrzedu_ == 0);
        }
        EWojewodztwo->setEditText(r.FieldByName(QStringLiteral("WOJEWODZTWO")).AsString());
        EPowiat->setText(r.FieldByName(QStringLiteral("POWIAT")).AsString());
        EGmina->setText(r.FieldByName(QStringLiteral("GMINA")).AsString());
        EUlica->setText(r.FieldByName(QStringLiteral("ULICA")).AsString());
        ESkrytka->setText(r.FieldByName(QStringLiteral("SKRYTKA")).AsString());
        ETelefon->setText(r.FieldByName(QStringLiteral("TELEFON")).AsString());
        ENrDomu->setText(r.FieldByName(QStringLiteral("NR_DOMU")).AsString());
        ENrLokalu->setText(r.FieldByName(QStringLiteral("NR_LOKALU")).AsString());
        EKodPocztowy->setText(r.FieldByName(QStringLiteral("KOD_POCZTOWY")).AsString());
        EPoczta->setText(r.FieldByName(QStringLiteral("POCZTA")).AsString());
        const QString kraj = r.FieldByName(QStringLiteral("SYM_KRAJU")).AsString().trimmed();
        symKraju_ = kraj;
        if (!kraj.isEmpty())
            pokazKraj();
        // Office captions: the documentation link is no office.
        if (wariant_ != WariantAdresuDokumentacji && idUrzedu_ != 0)
            EUrzad->setText(opisUrzedu(idUrzedu_, OpcjeProgramu.UzywajEDeklaracji != 0));
        if (idZus_ != 0)
            EZUS->setText(opisUrzedu(idZus_, true));
        if (idGus_ != 0)
            EGUS->setText(opisUrzedu(idGus_, false));
        if (wariant_ != WariantAdresuDokumentacji && wariant_ != WariantAdresuBiura)
            gbRodzajAdresuClick();
        wstawianieTypowego_ = false;
    }

    // 5. PKD codes of a firm's place of activity.
    if (wariant_ == WariantAdresuFirmy) {
        PrzygotujListePKD();
        PageControl->setTabVisible(1, Tryb == TrybEdycji ? wierszD : wfcbDzialalnosc->isChecked());
        UstawZUSiGUS(true);
    } else if (wariant_ == WariantAdresuUdzialowca) {
        // An owner's residence row keeps his ZUS branch and statistical
        // office: their pickers follow the residence box, as its click does.
        PageControl->setTabVisible(1, false);
        UstawZUSiGUS(Tryb == TrybEdycji || wfcbDzialalnosc->isChecked());
    } else {
        PageControl->setTabVisible(1, false);
        UstawZUSiGUS(false);
    }
    // 6.
    PageControl->setCurrentIndex(0);
    dtDataOd->setFocus();
    sluchajDokumentacji_ = true;
}

void TFAdres::gbRodzajAdresuClick()
{
    const int i = gbRodzajAdresu.ItemIndex();
    pnUrzedy->setVisible(i == 0);
    const bool d = wariant_ == WariantAdresuFirmy && i == 1;
    PageControl->setTabVisible(1, d);
    gbDodDzialalnosci->setVisible(d);
}

void TFAdres::wfcbDzialalnoscClick()
{
    const bool zaznaczony = wfcbDzialalnosc->isChecked();
    gbDodDzialalnosci->setVisible(zaznaczony && wariant_ == WariantAdresuFirmy);
    PageControl->setTabVisible(1, zaznaczony && wariant_ == WariantAdresuFirmy);
    UstawZUSiGUS(zaznaczony);
}

void TFAdres::cbDataDoClick()
{
    dtDataDo->setVisible(cbDataDo->isChecked());
    if (cbDataDo->isChecked())
        dtDataDo->setDate(QDate::currentDate());
}

void TFAdres::BPoczatekClick()
{
    dtDataOd->setDate(QDate(dtDataOd->date().year(), 1, 1));
}

void TFAdres::EnableControls(bool wlacz)
{
    for (QWidget* w : std::initializer_list<QWidget*>{EKraj, BKraj, EWojewodztwo, EPowiat, EGmina, EMiasto,
                                                      EUlica, ESkrytka, ENrDomu, ENrLokalu, EKodPocztowy,
                                                      EPoczta, ETelefon, EFax, EMail})
        w->setEnabled(wlacz);
}

void TFAdres::UstawZUSiGUS(bool wlacz)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbZUS, lbGUS, EZUS, BZUS, EGUS, BGUS})
        w->setEnabled(wlacz);
    if (idZus_ == 0)
        EZUS->setText(wlacz ? Wybierz : NieDotyczy);
    if (idGus_ == 0)
        EGUS->setText(wlacz ? Wybierz : NieDotyczy);
}

void TFAdres::BUrzadClick(int rodzaj)
{
    static const QString coWybrac[] = {QStringLiteral("US"), QStringLiteral("ZUS"), QStringLiteral("GUS")};
    if (rodzaj < 1 || rodzaj > 3)
        return;
    const int biezacy = rodzaj == 1 ? idUrzedu_ : rodzaj == 2 ? idZus_ : idGus_;
    TListaParametrow::Dodaj(QStringLiteral("CoWybrac"), coWybrac[rodzaj - 1]);
    const int wybrany =
        SelectFromBrowser(TypUrzedu, QString::number(biezacy), Polecenie, true, 0, nullptr).toInt();
    if (wybrany != 0)
        UstawUrzad(rodzaj, wybrany);
}

void TFAdres::UstawUrzad(int rodzaj, int id)
{
    int& pole = rodzaj == 1 ? idUrzedu_ : rodzaj == 2 ? idZus_ : idGus_;
    QLabel* opis = rodzaj == 1 ? EUrzad : rodzaj == 2 ? EZUS : EGUS;
    // The code follows the name only with e-declarations, and never for
    // the statistical office.
    if (auto nazwa = OpisUrzedu(Odczyt(Polecenie), id, rodzaj != 3 && OpcjeProgramu.UzywajEDeklaracji != 0)) {
        opis->setText(*nazwa);
        pole = id;
    }
}

void TFAdres::BKrajClick()
{
    const QString wybrany = SelectFromBrowser(TypKraju, symKraju_, Polecenie, false, 0, nullptr);
    if (wybrany.isEmpty() || wybrany == QStringLiteral("0"))
        return;
    symKraju_ = wybrany.trimmed();
    pokazKraj();
    EKodPocztowyChange();
}

void TFAdres::BMailClick()
{
    if (!EMail->text().isEmpty())
        OtworzAdresZewnetrzny(QUrl(QStringLiteral("mailto:") + EMail->text()));
}

void TFAdres::EUlicaEnter()
{
    if (!ulicaNieWprowadzona_)
        return;
    ulicaNieWprowadzona_ = false;
    if (EUlica->selectedText().size() >= 2)
        EUlica->setCursorPosition(EUlica->text().size());
}

void TFAdres::rgAdresyDokumentacjiClick()
{
    const int pozycja = rgAdresyDokumentacji.ItemIndex();
    if (pozycja == 0 || pozycja == 1) {
        const bool biuro = pozycja == 0;
        TListaParametrow::Dodaj(QStringLiteral("RodzajAdresu"), biuro ? 1 : -1);
        const int wybrany =
            SelectFromBrowser(TypAdresuBiuraLubSiedziby, QStringLiteral("0"), Polecenie, true, 0, nullptr).toInt();
        UstawLinkDokumentacji(biuro ? wybrany : -wybrany);
    } else if (pozycja == 2) {
        UstawLinkDokumentacji(0);
    }
}

void TFAdres::UstawLinkDokumentacji(int link)
{
    idUrzedu_ = link;
    if (link != 0)
        WczytajAdresWskazany(link);
    else if (rgAdresyDokumentacji.ItemIndex() == 2)
        EnableControls(true);
}

void TFAdres::WczytajAdresWskazany(int link)
{
    const std::optional<CzesciAdresu> a = AdresWskazany(Odczyt(Polecenie), link);
    if (!a)
        return;
    symKraju_ = a->SymKraju;
    pokazKraj();
    EWojewodztwo->setEditText(a->Wojewodztwo);
    EPowiat->setText(a->Powiat);
    EGmina->setText(a->Gmina);
    EMiasto->setText(a->Miasto);
    EUlica->setText(a->Ulica);
    ESkrytka->setText(a->Skrytka);
    ENrDomu->setText(a->NrDomu);
    ENrLokalu->setText(a->NrLokalu);
    EKodPocztowy->setText(a->KodPocztowy);
    EPoczta->setText(a->Poczta);
    ETelefon->setText(a->Telefon);
    EFax->setText(a->Faks);
    EMail->setText(a->EMail);
    EnableControls(false);
}

void TFAdres::PrzygotujListePKD()
{
    dbgPKD->TypObiektu = TypPKD;
    dbgPKD->Komenda = Polecenie;
    TQXADODataSet& d = dbgPKD->BrowseDataSet;
    d.SqlSource = QStringLiteral("select ID, IDAdresu, PKD, OpisPKD, Uwagi, Przewazajacy, DataOd, DataDo from RV_PKD");
    d.SqlMainFilter = QStringLiteral("IDAdresu in (:adres, :tymczasowy)");
    d.SqlMainID = QStringLiteral("ID");
    d.SqlOrder = QStringLiteral("Przewazajacy desc");
    d.Parameters = {{QStringLiteral("adres"), PobierzIdObiektu()},
                    {QStringLiteral("tymczasowy"), -AktualnyUzytkownik.Id}};
    if (Polecenie && Polecenie->Connection)
        d.Connection = Polecenie->Connection;
    dbgPKD->DBGrid->SetDataSet(&d);
    if (BrowseModel* m = dbgPKD->DBGrid->Model()) {
        m->SetCaption(QStringLiteral("PKD"), QStringLiteral("Nr PKD"));
        m->SetCaption(QStringLiteral("OpisPKD"), QStringLiteral("Opis PKD"));
        m->SetCaption(QStringLiteral("Uwagi"), QStringLiteral("Uwagi"));
        m->SetCaption(QStringLiteral("Przewazajacy"), QStringLiteral("Przeważający"));
        m->SetCaption(QStringLiteral("DataOd"), QStringLiteral("Od dnia"));
        m->SetCaption(QStringLiteral("DataDo"), QStringLiteral("Do dnia"));
        m->SetKind(QStringLiteral("DataOd"), BrowseModel::Kind::Date);
        m->SetKind(QStringLiteral("DataDo"), BrowseModel::Kind::Date);
    }
    // The predominant flag as a check mark.
    dbgPKD->DBGrid->OnDrawCell = [this](const QModelIndex& i, QPainter*, const QRect&, QString& tekst) {
        if (BrowseModel* m = dbgPKD->DBGrid->Model(); m && i.column() == m->ColumnIndex(QStringLiteral("Przewazajacy")))
            tekst = tekst.toInt() != 0 ? QStringLiteral("✓") : QString();
    };
    try {
        dbgPKD->DBGrid->Init();
    } catch (const std::exception&) {
        // A list that cannot be read shows empty, as reads do.
    }
    if (BrowseModel* m = dbgPKD->DBGrid->Model()) {
        for (const char* ukryta : {"ID", "IDAdresu"})
            if (const int k = m->ColumnIndex(QLatin1String(ukryta)); k >= 0)
                dbgPKD->DBGrid->setColumnHidden(k, true);
        if (const int k = m->ColumnIndex(QStringLiteral("PKD")); k >= 0)
            dbgPKD->DBGrid->setColumnWidth(k, 200);
    }
}

void TFAdres::ustawParametryPKD()
{
    TListaParametrow::Dodaj(QStringLiteral("IDAdresu"), Tryb == TrybEdycji ? PobierzIdObiektu() : -1);
    TListaParametrow::Dodaj(QStringLiteral("MinData"), dtDataOd->date());
    TListaParametrow::Dodaj(QStringLiteral("MaxData"), cbDataDo->isChecked() ? QVariant(dtDataDo->date())
                                                                             : QVariant(QDate()));
}

void TFAdres::bDodajPKDClick()
{
    ustawParametryPKD();
    dbgPKD->BInsert->click();
    dbgPKD->DBGrid->setFocus();
}

void TFAdres::bPoprawPKDClick()
{
    ustawParametryPKD();
    dbgPKD->BUpdate->click();
}

void TFAdres::bUsunPKDClick()
{
    dbgPKD->BDel->click();
}

void TFAdres::EKodPocztowyChange()
{
    if (OpcjeProgramu.PodpowiedzAdresu == 0)
        return;
    PodpowiedzAdres();
}

void TFAdres::PodpowiedzAdres()
{
    if (wstawianieTypowego_)
        return;
    TFAdresTypowyPopup* lista = FAdresTypowyPopup();
    if (!lista)
        return;
    const QRect r = frameGeometry();
    lista->setGeometry(r.left(), r.bottom() + 20, r.width(), 200);
    if (!isVisible() || lista->Zatrzymany)
        return;
    lista->Szukaj({symKraju_, EWojewodztwo->currentText(), EPowiat->text(), EGmina->text(), EMiasto->text(),
                   EKodPocztowy->text(), EPoczta->text()},
                  [](qint64 id, QObject* wywolujacy) {
                      if (auto* karta = dynamic_cast<TFAdres*>(wywolujacy))
                          karta->WstawAdresTypowy(id);
                  },
                  this);
}

void TFAdres::WstawAdresTypowy(qint64 id)
{
    AdresTypowy a;
    try {
        a = PobierzAdresTypowy(Odczyt(Polecenie), id);
    } catch (const std::exception&) {
        return;
    }
    if (a.Id == 0)
        return;
    wstawianieTypowego_ = true;
    EGmina->setText(a.Czesci.Gmina);
    EPowiat->setText(a.Czesci.Powiat);
    EMiasto->setText(a.Czesci.Miejscowosc);
    EKodPocztowy->setText(a.Czesci.KodPocztowy);
    symKraju_ = a.Czesci.SymKraju;
    EWojewodztwo->setEditText(a.Czesci.Wojewodztwo);
    EPoczta->setText(a.Czesci.Poczta);
    if (wariant_ != WariantAdresuDokumentacji)
        idUrzedu_ = a.IdUrzeduSkarbowego;
    EKraj->setText(NazwaKraju(Odczyt(Polecenie), symKraju_).value_or(QString()));
    QWidget* fokus = EUlica;
    for (QWidget* w : std::initializer_list<QWidget*>{EKodPocztowy, EPoczta, EWojewodztwo, EPowiat, EGmina, EMiasto}) {
        const QString tekst = w == EWojewodztwo ? EWojewodztwo->currentText() : static_cast<QLineEdit*>(w)->text();
        if (tekst.isEmpty()) {
            fokus = w;
            break;
        }
    }
    fokus->setFocus();
    if (wariant_ != WariantAdresuDokumentacji)
        EUrzad->setText(OpisUrzedu(Odczyt(Polecenie), idUrzedu_, false).value_or(QString()));
    wstawianieTypowego_ = false;
}

void TFAdres::BOKClick()
{
    if (!pnUrzedy->isHidden() && idUrzedu_ == 0) {
        PageControl->setCurrentWidget(tbsDaneGlowne);
        throw EMessOut(BUrzad, tbsDaneGlowne, QStringLiteral("Wybierz urząd skarbowy"), QString(), 0);
    }
    if (!EMail->text().isEmpty() && !SprawdzEmail(EMail->text())) {
        PageControl->setCurrentWidget(tbsDaneGlowne);
        throw EMessOut(EMail, tbsDaneGlowne, QStringLiteral("Niepoprawny adres e-mail!"), QString(), 0);
    }
    // Owner and employee addresses as well: a card with no kind would insert
    // nothing and close as saved.
    if (Tryb == TrybDodawania && !gbRodzajAdresuAll->isHidden() && !wfcbSiedziba->isChecked()
        && !wfcbDzialalnosc->isChecked() && !wfcbKorespondencja->isChecked())
        throw EMessOut(wfcbSiedziba, tbsDaneGlowne, QStringLiteral("Nie wybrano żadnego typu adresu."), QString(), 0);
}

void TFAdres::ApplyChanges(TCommand& p)
{
    const bool edycja = Tryb == TrybEdycji;
    const QDate odDnia = dtDataOd->date();
    const int radio = gbRodzajAdresu.ItemIndex();
    const OpisTabeliAdresow opis = TabelaAdresow(wariant_);
    auto flaga = [](QCheckBox* c) { return c->isChecked() ? 1 : 0; };

    // The dates, town, fax and e-mail under the variant's own column names;
    // the shared tables keep the day number beside the first day.
    Ustaw(p, opis.DataOd, odDnia);
    Ustaw(p, opis.DataDo, cbDataDo->isChecked() ? QVariant(dtDataDo->date()) : PustaData());
    if (opis.DataOd == QStringLiteral("RV_DATA_OD"))
        Ustaw(p, QStringLiteral("DATA_OD"), DataOdAdresu(odDnia));
    Ustaw(p, opis.Faks, EFax->text());
    Ustaw(p, opis.EMail, EMail->text());
    Ustaw(p, opis.Miasto, EMiasto->text());

    // The kinds: flags of the boxes when adding, the radio's letter when
    // editing.
    const QString litery = wariant_ == WariantAdresuFirmy ? QStringLiteral("SDK") : QStringLiteral("MZK");
    if (edycja && (wariant_ == WariantAdresuFirmy || wariant_ == WariantAdresuUdzialowca
                   || wariant_ == WariantAdresuPracownika))
        Ustaw(p, QStringLiteral("TYP_ADRESU"), QString(litery.at(qBound(0, radio, 2))));
    if (!edycja) {
        // The first box is the seat (firm) or the registered residence.
        const QString pierwsza = wariant_ == WariantAdresuFirmy ? QStringLiteral("S") : QStringLiteral("Z");
        const QString druga = wariant_ == WariantAdresuFirmy       ? QStringLiteral("D")
                              : wariant_ == WariantAdresuUdzialowca ? QStringLiteral("S")
                                                                    : QStringLiteral("M");
        Ustaw(p, pierwsza, flaga(wfcbSiedziba));
        Ustaw(p, druga, flaga(wfcbDzialalnosc));
        Ustaw(p, QStringLiteral("K"), flaga(wfcbKorespondencja));
    }

    switch (wariant_) {
    case WariantAdresuUdzialowca:
    case WariantAdresuFirmy:
        Ustaw(p, opis.Zus, idZus_);
        Ustaw(p, opis.Gus, idGus_);
        if (wariant_ == WariantAdresuFirmy) {
            Ustaw(p, QStringLiteral("RV_ZNACZNIK"),
                  cbAdresGlowny->isChecked() && !gbDodDzialalnosci->isHidden() ? 1 : 0);
            Ustaw(p, QStringLiteral("RV_SUBREGON"), eSubREGON->text());
            Ustaw(p, QStringLiteral("RV_NAZWALOKALNA"), eNazwaLokalna->text());
            Ustaw(p, QStringLiteral("RV_OPIS_NIETYPOWY"), eOpisAdresu->text());
        }
        break;
    case WariantAdresuDokumentacji:
        Ustaw(p, QStringLiteral("TYP_ADRESU"), QStringLiteral("R"));
        Ustaw(p, QStringLiteral("RV_ZNACZNIK"), qMax(0, rgAdresyDokumentacji.ItemIndex()));
        // What the documentation address does not fill is written empty.
        Ustaw(p, QStringLiteral("RV_ID_ZUS"), 0);
        Ustaw(p, QStringLiteral("RV_ID_GUS"), 0);
        Ustaw(p, QStringLiteral("RV_SUBREGON"), QVariant(QMetaType(QMetaType::QString)));
        Ustaw(p, QStringLiteral("RV_NAZWALOKALNA"), QVariant(QMetaType(QMetaType::QString)));
        Ustaw(p, QStringLiteral("RV_OPIS_NIETYPOWY"), QVariant(QMetaType(QMetaType::QString)));
        break;
    default:
        break;
    }
    if (edycja)
        Ustaw(p, QStringLiteral("ID"), PobierzIdObiektu());
    else if (!opis.Wlasciciel.isEmpty())
        Ustaw(p, opis.Wlasciciel, IdWlascicielaAdresu);
    Ustaw(p, QStringLiteral("WOJEWODZTWO"), EWojewodztwo->currentText());
    Ustaw(p, QStringLiteral("POWIAT"), EPowiat->text());
    Ustaw(p, QStringLiteral("GMINA"), EGmina->text());
    Ustaw(p, QStringLiteral("ULICA"), EUlica->text());
    Ustaw(p, QStringLiteral("NR_DOMU"), ENrDomu->text());
    Ustaw(p, QStringLiteral("NR_LOKALU"), ENrLokalu->text());
    Ustaw(p, QStringLiteral("KOD_POCZTOWY"), EKodPocztowy->text());
    Ustaw(p, QStringLiteral("POCZTA"), EPoczta->text());
    Ustaw(p, QStringLiteral("TELEFON"), ETelefon->text());
    Ustaw(p, QStringLiteral("SKRYTKA"), ESkrytka->text());
    if (!opis.Urzad.isEmpty())
        Ustaw(p, opis.Urzad, idUrzedu_);
    Ustaw(p, QStringLiteral("SYM_KRAJU"), symKraju_);
}

void TFAdres::done(int r)
{
    ZwolnijFAdresTypowyPopup();
    TFFormatkaEdit::done(r);
}

namespace dictionaries_ui {

void registerAddressCard(ObjectTypeRegistry& registry)
{
    for (int typ : {WariantAdresuUdzialowca, WariantAdresuFirmy, WariantAdresuPracownika, WariantAdresuBiura})
        registry.registerEditForm(typ, [typ](QObject* owner) -> QObject* {
            return new TFAdres(qobject_cast<QWidget*>(owner), typ);
        });
}

} // namespace dictionaries_ui

} // namespace qx
