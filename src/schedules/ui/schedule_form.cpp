// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/schedule_form.h"
#include "core/common/formatter.h"
#include "schedules_ui/task_plan_services.h"
#include "core/data/command.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/data/scoped.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "firms/firm_list.h"
#include "framework/browser/record_list.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "schedules/schedule_definition.h"
#include "schedules/schedule_rules.h"
#include "schedules/task_kinds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::schedules_ui {

using namespace qx::schedules;

// Builds and runs the edit form of one schedule, with its parameters on the first page and its
// task rows on the second. PrepareForm gives the form a schedule id before the user types
// anything, so firm links and task rows can refer to id() while the form is open.
// UtworzHarmonogram stores links and parameters, then has the task rows renewed from them;
// ApplyChanges fills the parameters. While ustawia_ is set, handlers that would ask, warn or
// overwrite return at once. The pointer below holds the form built last.
TFHarmonogramUstalanie* FHarmonogramUstalanie = nullptr;

namespace {

// The earliest date the date fields accept, which doubles as the mark for no end date: dtDo shows
// it while cbBezOgraniczen is checked, and BezOgraniczenClick reads it as nothing remembered.
const QDate Rok1980(RokKazdegoRoku, 1, 1);

// The kind's Id travels as item data, so selection and saving go through findData() and
// currentData() and not through positions. The first entry is the exception: index 0 is the reset
// value and hides pDotyczy.
QComboBox* listaRodzajow(QWidget* w, bool firmy)
{
    auto* c = new QComboBox(w);
    for (const TRodzajZadania& r : firmy ? RodzajeZadanFirmy() : RodzajeZadanUdzialowca())
        c->addItem(r.Opis, r.Id);
    return c;
}

// The task rows as the record operations see a list: the current row, and
// the rows marked when more than one is selected.
class ListaPozycji final : public ListaRekordow {
public:
    ListaPozycji(QTreeWidget& g, std::function<void()> odswiez) : g_(g), odswiez_(std::move(odswiez)) {}
    int Tag() const override { return 1; }
    // With no current row the result is nullopt, which keeps an empty list apart from a row whose
    // id is 0.
    std::optional<qint64> BiezacyId() override
    {
        if (QTreeWidgetItem* w = g_.currentItem())
            return w->data(0, RolaIdListy).toLongLong();
        return std::nullopt;
    }
    // One selected row gives an empty list, which leaves that case to BiezacyId(). Rows 9 and 4
    // selected together give 4, 9: sorting makes the result independent of the order in which the
    // tree returns its selection.
    QList<qint64> Zaznaczone() const override
    {
        const QList<QTreeWidgetItem*> wybrane = g_.selectedItems();
        QList<qint64> id;
        if (wybrane.size() > 1)
            for (QTreeWidgetItem* w : wybrane)
                id << w->data(0, RolaIdListy).toLongLong();
        std::sort(id.begin(), id.end());
        return id;
    }
    void OdznaczWszystko() override { g_.clearSelection(); }
    // The wanted id is ignored, because the reload rebuilds the whole tree and makes its first row
    // current.
    void OdswiezNaId(qint64) override { odswiez_(); }
    void Odswiez() override { odswiez_(); }
    void WierszNizej() override {}
    void WierszWyzej() override {}
    void UstawFokus() override { g_.setFocus(); }

private:
    // Borrowed, so the tree must outlive this object. BUsunClick keeps the object on the stack for
    // the length of one call.
    QTreeWidget& g_;
    std::function<void()> odswiez_;
};

QTreeWidget* listaFirm(QWidget* w, const QStringList& kolumny)
{
    auto* t = new QTreeWidget(w);
    t->setHeaderLabels(kolumny);
    t->setRootIsDecorated(false);
    t->header()->resizeSection(0, 220);
    return t;
}


QSpinBox* liczba(QWidget* w, int od, int doWartosci, int wartosc)
{
    auto* s = new QSpinBox(w);
    s->setRange(od, doWartosci);
    s->setValue(wartosc);
    return s;
}

// A firm with no entry in the map read by wczytajListy arrives here as an invalid QVariant, which
// toInt() turns into 0, so its column stays blank.
QString dz(const QVariant& rodzaj)
{
    switch (rodzaj.toInt()) {
    case 1: return QStringLiteral("K");
    case 2: return QStringLiteral("N");
    case 3: return QStringLiteral("R");
    default: return {};
    }
}

} // namespace

// The minimum is Rok1980 itself and not the day after, because dtDo has to be able to show that
// date as its mark for no end.
QDateEdit* PoleDaty(QWidget* w, const char* nazwa)
{
    auto* d = new QDateEdit(w);
    d->setObjectName(QString::fromLatin1(nazwa));
    d->setCalendarPopup(true);
    d->setDisplayFormat(FormatPolaDaty);
    d->setMinimumDate(Rok1980);
    return d;
}

// The choice of signal matters throughout. clicked and idClicked come from the user alone, so code
// that checks a button must call TrybClick() itself, as PrepareForm does. toggled,
// currentIndexChanged and textChanged also fire when code sets a value, so the handlers for the
// kind and the weekday test ustawia_ first.
TFHarmonogramUstalanie::TFHarmonogramUstalanie(QWidget* owner) : TFFormatkaEdit(owner)
{
    FHarmonogramUstalanie = this;
    auto* uklad = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    uklad->addWidget(Strony);

    auto* p1 = new QWidget(Strony);
    Strony->addTab(p1, QStringLiteral("&Parametry harmonogramu"));
    auto* u1 = new QHBoxLayout(p1);
    auto* lewa = new QVBoxLayout;
    u1->addLayout(lewa, 3);
    auto* gDla = new QGroupBox(QStringLiteral("Harmonogram dla"), p1);
    auto* uDla = new QHBoxLayout(gDla);
    rbFirmy = new QRadioButton(QStringLiteral("firm"), gDla);
    rbUdzialowcy = new QRadioButton(QStringLiteral("udziałowców"), gDla);
    rbFirmy->setObjectName(QStringLiteral("rbFirmy"));
    rbUdzialowcy->setObjectName(QStringLiteral("rbUdzialowcy"));
    auto* grupaDla = new QButtonGroup(gDla);
    grupaDla->addButton(rbFirmy);
    grupaDla->addButton(rbUdzialowcy);
    uDla->addWidget(rbFirmy);
    uDla->addWidget(rbUdzialowcy);
    lewa->addWidget(gDla);
    auto* strony = new QStackedWidget(p1);
    lewa->addWidget(strony, 1);
    // Firms are added first and owners second, which fixes the page indexes 0 and 1 used by the
    // rbFirmy handler below.
    for (bool firmy : {true, false}) {
        auto* s = new QWidget(strony);
        auto* f = new QFormLayout(s);
        QComboBox* rodzaj = listaRodzajow(s, firmy);
        auto* nazwa = new QLineEdit(s);
        nazwa->setMaxLength(50);
        QTreeWidget* lista = listaFirm(s, firmy ? QStringList{QStringLiteral("Firma"), QStringLiteral("Dz"), QStringLiteral("VAT")}
                                                : QStringList{QStringLiteral("Udziałowiec"), QStringLiteral("ZUS"), QStringLiteral("PIT5")});
        f->addRow(QStringLiteral("Rodzaj zdarzenia"), rodzaj);
        f->addRow(QStringLiteral("Nazwa harmonogramu"), nazwa);
        f->addRow(lista);
        (firmy ? cbRodzajFirmy : cbRodzajUdzialowca) = rodzaj;
        (firmy ? eNazwaFirmy : eNazwaUdzialowca) = nazwa;
        (firmy ? lvFirmy : lvUdzialowcy) = lista;
        strony->addWidget(s);
        // Connected after listaRodzajow has filled the combo. The first addItem moves the index
        // from -1 to 0 and emits this signal, and RodzajZmieniony would then use widgets that do
        // not exist yet, such as pDotyczy.
        connect(rodzaj, &QComboBox::currentIndexChanged, this, [this, firmy] { RodzajZmieniony(firmy); });
        connect(nazwa, &QLineEdit::textChanged, LName, &QLabel::setText);
    }
    // Listening to one button is enough, since the group is exclusive and rbFirmy toggles on each
    // change of side. As toggled also follows setChecked(), the page is right after PrepareForm
    // and after a refused change.
    connect(rbFirmy, &QRadioButton::toggled, strony, [strony](bool on) { strony->setCurrentIndex(on ? 0 : 1); });
    auto* przyciski = new QHBoxLayout;
    auto* bWszystkie = new QPushButton(QStringLiteral("Zaznacz &wszystkie"), p1);
    auto* bZadne = new QPushButton(QStringLiteral("&Usuń zaznaczenie"), p1);
    bWszystkie->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    bZadne->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    przyciski->addWidget(bWszystkie);
    przyciski->addWidget(bZadne);
    lewa->addLayout(przyciski);
    // The side is read at the moment of the click, so the same two buttons serve whichever list is
    // showing.
    auto zaznacz = [this](Qt::CheckState s) {
        QTreeWidget* t = DlaFirm() ? lvFirmy : lvUdzialowcy;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            t->topLevelItem(i)->setCheckState(0, s);
    };
    connect(bWszystkie, &QPushButton::clicked, this, [zaznacz] { zaznacz(Qt::Checked); });
    connect(bZadne, &QPushButton::clicked, this, [zaznacz] { zaznacz(Qt::Unchecked); });
    // clicked and not toggled, so that loading a record does not raise the question about deleting
    // the task rows.
    for (QRadioButton* b : {rbFirmy, rbUdzialowcy})
        connect(b, &QRadioButton::clicked, this, [this, b] { HarmonogramDlaClick(b == rbFirmy); });

    auto* prawa = new QVBoxLayout;
    u1->addLayout(prawa, 2);
    auto* gTryb = new QGroupBox(QStringLiteral("Tryb uruchamiania"), p1);
    auto* uTryb = new QVBoxLayout(gTryb);
    rgTryb = new QButtonGroup(this);
    int n = 0;
    // The position of a label is the button's id, and that id is what Tryb() returns and what is
    // stored as the run mode: "jednorazowy" is 0, "roczny" is 5. Reordering the labels would
    // change the meaning of schedules already saved.
    for (const char* t : {"jednorazowy", "codzienny", "tygodniowy", "miesięczny", "kwartalny", "roczny"}) {
        auto* b = new QRadioButton(QString::fromUtf8(t), gTryb);
        rgTryb->addButton(b, n++);
        uTryb->addWidget(b);
    }
    connect(rgTryb, &QButtonGroup::idClicked, this, [this] { TrybClick(); });
    prawa->addWidget(gTryb);
    auto* gTydzien = new QGroupBox(QStringLiteral("Dzień tygodnia"), p1);
    // TrybClick finds this box, pMiesiac and pKwartal by object name and uses the result without a
    // test, so the names must agree in both places.
    gTydzien->setObjectName(QStringLiteral("pTydzien"));
    cbDzienTygodnia = new QComboBox(gTydzien);
    cbDzienTygodnia->addItems({QStringLiteral("poniedziałek"), QStringLiteral("wtorek"), QStringLiteral("środa"),
                               QStringLiteral("czwartek"), QStringLiteral("piątek"), QStringLiteral("sobota"),
                               QStringLiteral("niedziela")});
    (new QVBoxLayout(gTydzien))->addWidget(cbDzienTygodnia);
    connect(cbDzienTygodnia, &QComboBox::currentIndexChanged, this, &TFHarmonogramUstalanie::DzienTygodniaZmieniony);
    prawa->addWidget(gTydzien);
    auto* gMiesiac = new QGroupBox(QStringLiteral("Dzień miesiąca"), p1);
    gMiesiac->setObjectName(QStringLiteral("pMiesiac"));
    auto* uM = new QHBoxLayout(gMiesiac);
    seDzienMiesiaca = liczba(gMiesiac, 1, 31, 1);
    rbMiesiacOdPoczatku = new QRadioButton(QStringLiteral("od początku"), gMiesiac);
    rbMiesiacOdKonca = new QRadioButton(QStringLiteral("od końca"), gMiesiac);
    rbMiesiacOdPoczatku->setChecked(true);
    auto* grupaMiesiaca = new QButtonGroup(gMiesiac);
    grupaMiesiaca->addButton(rbMiesiacOdPoczatku);
    grupaMiesiaca->addButton(rbMiesiacOdKonca);
    uM->addWidget(seDzienMiesiaca);
    uM->addWidget(rbMiesiacOdPoczatku);
    uM->addWidget(rbMiesiacOdKonca);
    prawa->addWidget(gMiesiac);
    auto* gKwartal = new QGroupBox(QStringLiteral("Dzień miesiąca"), p1);
    gKwartal->setObjectName(QStringLiteral("pKwartal"));
    auto* uK = new QFormLayout(gKwartal);
    seDzienKwartalu = liczba(gKwartal, 1, 31, 1);
    seMiesiacKwartalu = liczba(gKwartal, 1, 3, 1);
    rbKwartalOdPoczatku = new QRadioButton(QStringLiteral("od początku"), gKwartal);
    rbKwartalOdKonca = new QRadioButton(QStringLiteral("od końca"), gKwartal);
    rbKwartalOdPoczatku->setChecked(true);
    auto* grupaKwartalu = new QButtonGroup(gKwartal);
    grupaKwartalu->addButton(rbKwartalOdPoczatku);
    grupaKwartalu->addButton(rbKwartalOdKonca);
    uK->addRow(QStringLiteral("Dzień miesiąca"), seDzienKwartalu);
    uK->addRow(QStringLiteral("Miesiąc kwartału"), seMiesiacKwartalu);
    uK->addRow(rbKwartalOdPoczatku, rbKwartalOdKonca);
    prawa->addWidget(gKwartal);

    auto* gOkres = new QGroupBox(QStringLiteral("Okres ważności"), p1);
    auto* uO = new QFormLayout(gOkres);
    dtOd = PoleDaty(gOkres, "dtOd");
    dtDo = PoleDaty(gOkres, "dtDo");
    lbOd = new QLabel(QStringLiteral("Od"), gOkres);
    lbDo = new QLabel(QStringLiteral("Do"), gOkres);
    cbBezOgraniczen = new QCheckBox(QStringLiteral("Bez ograniczeń"), gOkres);
    cbBezOgraniczen->setObjectName(QStringLiteral("cbBezOgraniczen"));
    seWyprzedzenie = liczba(gOkres, 0, 99999, 5);
    seWyprzedzenie->setSuffix(QStringLiteral(" dni"));
    pDotyczy = new QWidget(gOkres);
    auto* uD = new QHBoxLayout(pDotyczy);
    uD->setContentsMargins(0, 0, 0, 0);
    seMiesiaceWstecz = liczba(pDotyczy, 0, 999, 1);
    uD->addWidget(new QLabel(QStringLiteral("Dotyczy"), pDotyczy));
    uD->addWidget(seMiesiaceWstecz);
    uD->addWidget(new QLabel(QStringLiteral("miesięcy wstecz"), pDotyczy));
    uO->addRow(lbOd, dtOd);
    uO->addRow(lbDo, dtDo);
    uO->addRow(cbBezOgraniczen);
    uO->addRow(QStringLiteral("Wyprzedzenie"), seWyprzedzenie);
    uO->addRow(pDotyczy);
    // The handler moves the date in dtDo to zapamietanyKoniec_. With clicked it does not run when
    // PrepareForm checks the box, where both values are set by hand.
    connect(cbBezOgraniczen, &QCheckBox::clicked, this, [this] { BezOgraniczenClick(); });
    prawa->addWidget(gOkres);
    eOpis = new QLineEdit(p1);
    eOpis->setMaxLength(200);
    prawa->addWidget(new QLabel(QStringLiteral("Opis"), p1));
    prawa->addWidget(eOpis);
    cbDlaWszystkich = new QCheckBox(QStringLiteral("Również dla wszystkich dodawanych później"), p1);
    prawa->addWidget(cbDlaWszystkich);
    auto* gOmijaj = new QGroupBox(QStringLiteral("Omijaj"), p1);
    auto* uOm = new QHBoxLayout(gOmijaj);
    cbSoboty = new QCheckBox(QStringLiteral("soboty"), gOmijaj);
    cbNiedziele = new QCheckBox(QStringLiteral("niedziele"), gOmijaj);
    cbWolne = new QCheckBox(QStringLiteral("wolne"), gOmijaj);
    for (QCheckBox* c : {cbSoboty, cbNiedziele, cbWolne}) {
        // PrepareForm leaves these boxes alone for a new schedule, so this is where its default of
        // skipping all three comes from.
        c->setChecked(true);
        uOm->addWidget(c);
        connect(c, &QCheckBox::clicked, this, [this, c] { OmijajClick(c); });
    }
    prawa->addWidget(gOmijaj);

    auto* p2 = new QWidget(Strony);
    Strony->addTab(p2, QStringLiteral("Pozycje har&monogramu"));
    auto* u2 = new QVBoxLayout(p2);
    gPozycje = new QTreeWidget(p2);
    gPozycje->setRootIsDecorated(false);
    gPozycje->setSelectionMode(QAbstractItemView::ExtendedSelection);
    gPozycje->setHeaderLabels({QStringLiteral("Data planowana"), QStringLiteral("Data przypomnienia"), QStringLiteral("Firma"),
                               QStringLiteral("Wpis")});
    u2->addWidget(gPozycje);
    auto* uP = new QHBoxLayout;
    BDodaj = new QPushButton(QStringLiteral("&Dodaj"), p2);
    BPopraw = new QPushButton(QStringLiteral("&Popraw"), p2);
    BUsun = new QPushButton(QStringLiteral("&Usuń"), p2);
    BDodaj->setShortcut(QKeySequence(Qt::Key_Insert));
    BPopraw->setShortcut(QKeySequence(Qt::Key_F2));
    BUsun->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QPushButton* b : {BDodaj, BPopraw, BUsun})
        uP->addWidget(b);
    u2->addLayout(uP);
    connect(BDodaj, &QPushButton::clicked, this, &TFHarmonogramUstalanie::BDodajClick);
    connect(BPopraw, &QPushButton::clicked, this, &TFHarmonogramUstalanie::BPoprawClick);
    connect(BUsun, &QPushButton::clicked, this, &TFHarmonogramUstalanie::BUsunClick);
    // Disabling the button does not stop double clicks on the tree, hence the test here.
    connect(gPozycje, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (BPopraw->isEnabled())
            BPoprawClick();
    });

    BUtworzHarmonogram = new QPushButton(QStringLiteral("Utwórz &harmonogram"), Klient);
    BUtworzHarmonogram->setObjectName(QStringLiteral("BUtworzHarmonogram"));
    BUtworzHarmonogram->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    uklad->addWidget(BUtworzHarmonogram, 0, Qt::AlignLeft);
    connect(BUtworzHarmonogram, &QPushButton::clicked, this, &TFHarmonogramUstalanie::UtworzHarmonogram);

    InsertCommand = PolecenieDodaniaHarmonogramu;
    // UtworzHarmonogram puts this same text into a command of its own, so the parameter names set
    // in ApplyChanges have to fit both uses.
    UpdateCommand = PolecenieZapisuHarmonogramu;
    IdZZapytania = true;
}

TFHarmonogramUstalanie::~TFHarmonogramUstalanie()
{
    // If another form has been built since, the pointer belongs to that form and must survive this
    // one's end.
    if (FHarmonogramUstalanie == this)
        FHarmonogramUstalanie = nullptr;
}

// The connection of the form's own command when it has one, otherwise the shared edit connection.
// The helpers called from this form take it from here, so reads such as wczytajPozycje run on the
// connection that carried the writes before them.
qx::db::Connection& TFHarmonogramUstalanie::polaczenie()
{
    return Polecenie && Polecenie->Connection ? Polecenie->Connection->Physical() : DataM->EditConnection.Physical();
}

// Tests the owner button, so firms are also the answer while neither button is checked.
bool TFHarmonogramUstalanie::DlaFirm() const
{
    return !rbUdzialowcy->isChecked();
}

// checkedId() is -1 when nothing is checked; qMax turns that into 0, the id of "jednorazowy".
int TFHarmonogramUstalanie::Tryb() const
{
    return qMax(0, rgTryb->checkedId());
}

// Packs the day fields of the current mode into one number, which ustawDzien unpacks again.
// One-off, daily and yearly schedules have no such fields, so the number loaded by PrepareForm
// goes back unchanged, or 0 for a new schedule.
int TFHarmonogramUstalanie::DzienOkresu() const
{
    switch (Tryb()) {
    case Tygodniowy:
        return DzienTygodniowy(cbDzienTygodnia->currentIndex());
    case Miesieczny:
        return DzienMiesieczny(seDzienMiesiaca->value(), rbMiesiacOdKonca->isChecked());
    case Kwartalny:
        return DzienKwartalny(seMiesiacKwartalu->value(), seDzienKwartalu->value(), rbKwartalOdKonca->isChecked());
    default:
        return dzienOkresu_;
    }
}

// Each box contributes its own bit, and PrepareForm tests the same bits on loading, so the three
// choices fit in one column.
int TFHarmonogramUstalanie::Omijaj() const
{
    return (cbSoboty->isChecked() ? OmijajSoboty : 0) | (cbNiedziele->isChecked() ? OmijajNiedziele : 0)
           | (cbWolne->isChecked() ? OmijajWolne : 0);
}

// Goes by the check boxes, not by the highlighted rows, and returns the ids in list order.
// UtworzHarmonogram stores the result as the schedule's links.
QList<qint64> TFHarmonogramUstalanie::Zaznaczone(bool firmy) const
{
    QList<qint64> l;
    QTreeWidget* t = firmy ? lvFirmy : lvUdzialowcy;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->checkState(0) == Qt::Checked)
            l.append(t->topLevelItem(i)->data(0, RolaIdListy).toLongLong());
    return l;
}

// Fills both lists whichever side is active, so changing sides needs no new query. Each query has
// its own try: a failure in one leaves the other list complete, and the failing list keeps the
// rows read so far.
void TFHarmonogramUstalanie::wczytajListy(qlonglong idHarmonogramu, bool firmy)
{
    qx::db::Connection& c = polaczenie();
    const QList<qint64> powiazane = FirmyHarmonogramu(c, idHarmonogramu);
    // Read up front for all firms and looked up by id below. If this query fails, the firms are
    // still listed, with the "Dz" column blank for those not yet read.
    QHash<qint64, QVariant> rodzaje;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = c.exec(QStringLiteral("select f.ID_FIRMY, ")
                             + qx::firms::RodzajWRokuSQL(QStringLiteral("f.ID_FIRMY"), QStringLiteral("f.RV_MIESIAC_AKTUALNY"))
                             + QStringLiteral(" from FIRMA f"));
             !r.eof(); r.next())
            rodzaje.insert(r.value(0).toLongLong(), r.value(1));
    } catch (const std::exception&) {
    }
    for (bool strona : {true, false}) {
        QTreeWidget* t = strona ? lvFirmy : lvUdzialowcy;
        t->clear();
        try {
            const qx::db::StatementsMayFail mayFail;
            for (auto r = c.exec(QStringLiteral("exec RV_DostepUzytkownikaDoFirmUdzialowcow ?, ?, ?"),
                                 qx::db::Params(QVariantList{AktualnyUzytkownik.Id, strona ? 1 : 0,
                                                             OpcjeIni.TylkoWlasneFirmy ? 1 : 0}));
                 !r.eof(); r.next()) {
                // The id comes in the column "Firma" for owners as well as for firms.
                const qint64 idFirmy = r.value(QStringLiteral("Firma")).toLongLong();
                auto* w = new QTreeWidgetItem(t);
                w->setText(0, r.value(QStringLiteral("NAZWA")).toString().trimmed());
                w->setData(0, RolaIdListy, idFirmy);
                // Links are matched by id alone, and firms and owners have ids from separate
                // tables. Without the comparison of sides, a schedule linked to firm 7 would also
                // show owner 7 as checked.
                w->setCheckState(0, strona == firmy && powiazane.contains(idFirmy) ? Qt::Checked : Qt::Unchecked);
                if (strona) {
                    w->setText(1, dz(rodzaje.value(idFirmy)));
                    // A firm that pays no VAT shows "-"; otherwise a nonzero KWARTALNY_VAT gives
                    // "K" and zero gives "M".
                    const int vat = r.value(QStringLiteral("PLATNIK_VAT")).toInt();
                    w->setText(2, vat == 0 ? QStringLiteral("-")
                                           : (r.value(QStringLiteral("KWARTALNY_VAT")).toInt() != 0 ? QStringLiteral("K")
                                                                                                    : QStringLiteral("M")));
                } else {
                    const bool zus = r.value(QStringLiteral("ROZLICZAJ_ZUS")).toInt() != 0;
                    w->setText(1, !zus ? QStringLiteral("-")
                                       : (r.value(QStringLiteral("SPOSOB_ROZLICZANIA_ZUS")).toInt() == 1 ? QStringLiteral("S")
                                                                                                         : QStringLiteral("F")));
                    w->setText(2, r.value(QStringLiteral("Liniowy_PD")).toInt() != 0 ? QStringLiteral("L") : QStringLiteral("S"));
                }
            }
        } catch (const std::exception&) {
        }
    }
}

// Reads the rows back from the database, so it has to follow each change to them. The side decides
// which table supplies the name: the id in IDFIRMYUDZIALOWCA means a firm or an owner depending on
// DlaFirm(), so the side must be set before the call.
void TFHarmonogramUstalanie::wczytajPozycje()
{
    gPozycje->clear();
    gPozycje->headerItem()->setText(2, DlaFirm() ? QStringLiteral("Firma") : QStringLiteral("Udziałowiec"));
    const QString sql = DlaFirm()
        ? QStringLiteral("select h.ID, h.DATAPLANOWANA, h.DATAPRZYPOMNIENIA, f.NAZWA, h.RECZNIEMODYFIKOWANY from RV_HARMONOGRAM h "
                         "join FIRMA f on f.ID_FIRMY = h.IDFIRMYUDZIALOWCA where h.IDWIERSZAHARMONOGRAMU = ? "
                         "order by h.DATAPLANOWANA, h.ID")
        : QStringLiteral("select h.ID, h.DATAPLANOWANA, h.DATAPRZYPOMNIENIA, u.NAZWISKO || ' ' || u.IMIE_1, "
                         "h.RECZNIEMODYFIKOWANY from RV_HARMONOGRAM h join RV_UDZIALOWIEC u on u.ID = h.IDFIRMYUDZIALOWCA "
                         "where h.IDWIERSZAHARMONOGRAMU = ? order by h.DATAPLANOWANA, h.ID");
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = polaczenie().exec(sql, qx::db::Params(QVariantList{id()})); !r.eof(); r.next()) {
            auto* w = new QTreeWidgetItem(gPozycje);
            w->setData(0, RolaIdListy, r.value(0).toLongLong());
            w->setText(0, r.value(1).toDate().toString(QStringLiteral("dd.MM.yyyy")));
            w->setText(1, r.value(2).toDate().toString(QStringLiteral("dd.MM.yyyy")));
            w->setText(2, r.value(3).toString().trimmed());
            const bool reczny = r.value(4).toInt() != 0;
            w->setText(3, reczny ? QStringLiteral("Ręczny") : QStringLiteral("Auto"));
            w->setForeground(3, reczny ? QColor(Qt::darkCyan) : QColor(Qt::gray));
        }
    } catch (const std::exception&) {
    }
    // Clearing the tree dropped the current row. Choosing the first one gives "Popraw" and "Usuń"
    // a row to work on straight away.
    if (gPozycje->topLevelItemCount() > 0)
        gPozycje->setCurrentItem(gPozycje->topLevelItem(0));
    BPopraw->setEnabled(gPozycje->topLevelItemCount() > 0);
    // UtworzHarmonogram reads this state as the sign that the schedule already has rows, so it
    // must follow the list.
    BUsun->setEnabled(gPozycje->topLevelItemCount() > 0);
}

// Spreads a stored day number over the fields of the current mode, so the mode button must be
// checked first. Weekly 1 is Monday at index 0, and values outside 1 to 7 are drawn to the nearest
// end. Monthly -3 becomes day 3 with "od końca" checked, and 3 becomes day 3 "od początku".
void TFHarmonogramUstalanie::ustawDzien(int d)
{
    switch (Tryb()) {
    case Tygodniowy:
        cbDzienTygodnia->setCurrentIndex(qBound(0, d - 1, 6));
        break;
    case Miesieczny:
        seDzienMiesiaca->setValue(qAbs(d));
        (d < 0 ? rbMiesiacOdKonca : rbMiesiacOdPoczatku)->setChecked(true);
        break;
    case Kwartalny: {
        const TDzienKwartalny k = RozlozDzienKwartalny(d);
        seMiesiacKwartalu->setValue(k.Miesiac);
        seDzienKwartalu->setValue(k.Dzien);
        (k.OdKonca ? rbKwartalOdKonca : rbKwartalOdPoczatku)->setChecked(true);
        break;
    }
    default:
        break;
    }
    // The weekday handler returns early while ustawia_ is set, so the day to fall back on is
    // recorded here.
    poprzedniDzien_ = cbDzienTygodnia->currentIndex();
}

// Loads the form for a new or an existing schedule. ustawia_ stays set until the fields are
// filled, because the kind handler would otherwise replace loaded values with the defaults of the
// kind. The id must be in place before the lists and task rows are read, since both queries use
// it.
void TFHarmonogramUstalanie::PrepareForm(bool)
{
    ustawia_ = true;
    dzienOkresu_ = 0;
    if (trybEdycji() != 2 || !Rekord) {
        setWindowTitle(QStringLiteral("Dodawanie harmonogramu"));
        cbRodzajFirmy->setCurrentIndex(0);
        cbRodzajUdzialowca->setCurrentIndex(0);
        // The row is inserted now and not on OK, so that task rows and firm links made while the
        // form is open have a schedule to belong to.
        UstawIdObiektu(int(DodajPustyHarmonogram(polaczenie())));
        eNazwaFirmy->clear();
        eNazwaUdzialowca->clear();
        rbFirmy->setChecked(true);
        rgTryb->button(Jednorazowy)->setChecked(true);
        dtOd->setDate(QDate::currentDate());
        dtDo->setDate(QDate::currentDate().addDays(1));
        cbBezOgraniczen->setChecked(true);
        // Tomorrow is remembered before the field is overwritten with the mark for no end, so
        // unchecking "Bez ograniczeń" brings tomorrow back.
        zapamietanyKoniec_ = dtDo->date();
        dtDo->setDate(Rok1980);
    } else {
        setWindowTitle(QStringLiteral("Edycja parametrów harmonogramu"));
        UstawIdObiektu(Rekord->Field(0).AsInteger());
        auto pole = [this](const char* n) { return Rekord->FieldByName(QString::fromLatin1(n)); };
        const bool firmy = pole("CZYFIRMA").AsInteger() == 1;
        (firmy ? rbFirmy : rbUdzialowcy)->setChecked(true);
        QComboBox* rodzaj = firmy ? cbRodzajFirmy : cbRodzajUdzialowca;
        // A kind that is not in the combo makes findData() return -1, which leaves the combo with
        // nothing selected.
        rodzaj->setCurrentIndex(rodzaj->findData(pole("IDZDARZENIAWEWNETRZNEGO").AsInteger()));
        (firmy ? eNazwaFirmy : eNazwaUdzialowca)->setText(pole("NAZWAAKCJI").AsString());
        // button() returns nullptr for a stored mode without a button, and the checked button then
        // stays as it is.
        if (QAbstractButton* b = rgTryb->button(pole("TRYBURUCHAMIANIA").AsInteger()))
            b->setChecked(true);
        const int omijaj = pole("OMIJAJSBNDWOLNE").AsInteger();
        cbSoboty->setChecked(omijaj & OmijajSoboty);
        cbNiedziele->setChecked(omijaj & OmijajNiedziele);
        cbWolne->setChecked(omijaj & OmijajWolne);
        dtOd->setDate(pole("DATAPOCZATKOWA").AsDate());
        const QDate koniec = pole("DATAKONCOWA").AsDate();
        cbBezOgraniczen->setChecked(BezKonca(koniec));
        // For a schedule without an end this is no usable date; BezOgraniczenClick notices that
        // and offers the day after the start.
        zapamietanyKoniec_ = koniec;
        dtDo->setDate(BezKonca(koniec) ? Rok1980 : koniec);
        seWyprzedzenie->setValue(pole("WYPRZEDZENIE").AsInteger());
        seMiesiaceWstecz->setValue(pole("MIESIACEWSTECZ").AsInteger());
        eOpis->setText(pole("OPIS").AsString());
        cbDlaWszystkich->setChecked(pole("DLAWSZYSTKICH").AsInteger() != 0);
        dzienOkresu_ = pole("DZIENOKRESU").AsInteger();
        // Comes after the mode button is checked, because ustawDzien chooses the fields by Tryb().
        ustawDzien(dzienOkresu_);
    }
    // Kept beside the buttons because they have already changed when HarmonogramDlaClick runs;
    // this is how it knows the side before the click.
    dlaFirm_ = DlaFirm();
    LName->setText(DlaFirm() ? eNazwaFirmy->text() : eNazwaUdzialowca->text());
    pDotyczy->setVisible(true);
    wczytajListy(id(), DlaFirm());
    wczytajPozycje();
    ustawia_ = false;
    // Checking a mode button from code does not emit idClicked, so the visible fields are brought
    // into line here.
    TrybClick();
}

// Copies the defaults of the chosen kind into the form, overwriting what the user had there. An
// unknown kind, or the one with Id 0, clears the name and leaves the mode, the days and the lead
// time alone.
void TFHarmonogramUstalanie::RodzajZmieniony(bool firmy)
{
    if (ustawia_)
        return;
    QComboBox* lista = firmy ? cbRodzajFirmy : cbRodzajUdzialowca;
    QLineEdit* nazwa = firmy ? eNazwaFirmy : eNazwaUdzialowca;
    const TRodzajZadania* r = ZnajdzRodzajZadania(firmy, lista->currentData().toInt());
    if (!r || r->Id == 0) {
        nazwa->clear();
    } else {
        nazwa->setText(r->NazwaZadania);
        if (QAbstractButton* b = rgTryb->button(r->Tryb))
            b->setChecked(true);
        if (r->Tryb == Kwartalny) {
            seDzienKwartalu->setValue(r->Dzien);
            seMiesiacKwartalu->setValue(r->MiesiacKwartalu);
        } else {
            seDzienMiesiaca->setValue(r->Dzien);
        }
        // A negative OdKonca means the kind has no preference, and the present choice stays.
        if (r->OdKonca >= 0)
            (r->OdKonca ? rbMiesiacOdKonca : rbMiesiacOdPoczatku)->setChecked(true);
        seWyprzedzenie->setValue(r->Wyprzedzenie);
        TrybClick();
    }
    pDotyczy->setVisible(lista->currentIndex() > 0);
}

// Clicking the button already checked also emits clicked, and the comparison with dlaFirm_ ends
// that case without a question. The page has turned before the question appears; on refusal,
// checking the other button turns it back through toggled.
void TFHarmonogramUstalanie::HarmonogramDlaClick(bool firmy)
{
    if (ustawia_ || firmy == dlaFirm_)
        return;
    const bool zmiana = ZadajPytanie(
        QStringLiteral("Zmiana opcji spowoduje usunięcie wszystkich istniejących (zrealizowanych i zaplanowanych) wpisów "
                       "w harmonogramie! Czy dokonać zmiany?"));
    if (!zmiana) {
        ustawia_ = true;
        (firmy ? rbUdzialowcy : rbFirmy)->setChecked(true);
        ustawia_ = false;
        return;
    }
    dlaFirm_ = firmy;
    (firmy ? eNazwaFirmy : eNazwaUdzialowca)->clear();
    (firmy ? cbRodzajFirmy : cbRodzajUdzialowca)->setCurrentIndex(0);
    pDotyczy->setVisible(false);
    // The rows are deleted at once, without waiting for OK, because their ids refer to the side
    // just left. The reload that follows already reads names for the new side.
    UsunPozycjeHarmonogramu(polaczenie(), id());
    wczytajPozycje();
}

// The box has its new state by the time this runs. Checking it puts the end date aside and shows
// the mark; unchecking restores the date. With nothing to restore, a start of 10 March gives 11
// March, the first end that BOKClick accepts.
void TFHarmonogramUstalanie::BezOgraniczenClick()
{
    if (cbBezOgraniczen->isChecked()) {
        zapamietanyKoniec_ = dtDo->date();
        dtDo->setDate(Rok1980);
    } else {
        const bool pusty = !zapamietanyKoniec_.isValid() || zapamietanyKoniec_ == Rok1980;
        dtDo->setDate(pusty ? dtOd->date().addDays(1) : zapamietanyKoniec_);
    }
    TrybClick();
}

// Sets which fields are visible from the mode and the no-end box, and changes no values. Hidden
// fields keep their contents, so going from monthly to weekly and back loses nothing.
void TFHarmonogramUstalanie::TrybClick()
{
    const int t = Tryb();
    findChild<QGroupBox*>(QStringLiteral("pTydzien"))->setVisible(t == Tygodniowy);
    findChild<QGroupBox*>(QStringLiteral("pMiesiac"))->setVisible(t == Miesieczny);
    findChild<QGroupBox*>(QStringLiteral("pKwartal"))->setVisible(t == Kwartalny);
    // A one-off schedule has a single date, so it shows neither an end nor the box that removes
    // it.
    const bool koniec = t != Jednorazowy && !cbBezOgraniczen->isChecked();
    dtDo->setVisible(koniec);
    lbDo->setVisible(koniec);
    lbOd->setText(t == Jednorazowy || t == Roczny ? QStringLiteral("Data") : QStringLiteral("Od"));
    cbBezOgraniczen->setVisible(t != Jednorazowy);
}

// Indexes 5 and 6 are Saturday and Sunday. Either is refused while its "Omijaj" box is checked,
// and the combo returns to the last accepted day.
void TFHarmonogramUstalanie::DzienTygodniaZmieniony(int pozycja)
{
    if (ustawia_)
        return;
    if ((pozycja == 6 && cbNiedziele->isChecked()) || (pozycja == 5 && cbSoboty->isChecked())) {
        PokazKomunikat(QStringLiteral("W tym harmonogramie nie można ustalać zdarzenia przypadającego na ten dzień tygodnia"),
                       QStringLiteral("Uwaga"), MB_ICONWARNING | MB_OK);
        // setCurrentIndex() emits the signal that led here, and the flag makes that nested call
        // return at once.
        ustawia_ = true;
        cbDzienTygodnia->setCurrentIndex(poprzedniDzien_);
        ustawia_ = false;
        return;
    }
    poprzedniDzien_ = pozycja;
}

// The counterpart of DzienTygodniaZmieniony, for when the day was chosen first: with Sunday set,
// checking "niedziele" moves the day to Friday, index 4. As the guard silences the handler,
// poprzedniDzien_ is set by hand.
void TFHarmonogramUstalanie::OmijajClick(QCheckBox* pole)
{
    const int dzien = cbDzienTygodnia->currentIndex();
    if (pole->isChecked() && ((pole == cbSoboty && dzien == 5) || (pole == cbNiedziele && dzien == 6))) {
        ustawia_ = true;
        cbDzienTygodnia->setCurrentIndex(4);
        ustawia_ = false;
        poprzedniDzien_ = 4;
    }
}

// Stores the form's present state and has the task rows renewed from it, without closing the form.
// It is run by its own button and by BOKClick when there are no rows yet.
void TFHarmonogramUstalanie::UtworzHarmonogram()
{
    TWaitCursor kursor;
    if (dtOd->date() < QDate::currentDate()) {
        if (ZadajPytanie(QStringLiteral("Nie można utworzyć harmonogramu z wsteczną datą początkową. Czy przestawić datę na dzisiejszą?")))
            dtOd->setDate(QDate::currentDate());
        Strony->setCurrentIndex(0);
        dtOd->setFocus();
        // Returns even when the date was moved to today, so the user sees the new start and has to
        // ask again.
        return;
    }
    // An enabled BUsun means the list has rows, so a schedule without any is not held up by this
    // question.
    if (cbBezOgraniczen->isChecked() && BUsun->isEnabled()
        && !ZadajPytanie(QStringLiteral(
            "Ten harmonogram ma zaznaczoną opcję 'bez ograniczeń', co oznacza, że pozycje dodawane są do niego automatycznie "
            "bez konieczności jego ręcznego tworzenia. Ręczne utworzenie harmonogramu spowoduje usunięcie wpisów zadań do "
            "tej pory niewykonanych dla wszystkich lat oraz utworzenie nowego harmonogramu tylko lat dla aktualnych w "
            "poszczególnych firmach lub udziałowcach. Czy kontynuować tworzenie harmonogramu ?")))
        return;
    qx::db::Connection& c = polaczenie();
    // Links and parameters are written before OdnowPozycjeHarmonogramu, which receives just the
    // connection and the id and so can learn the form's values from the database alone.
    ZapiszFirmyHarmonogramu(c, id(), Zaznaczone(DlaFirm()));
    TCommand zapis(Polecenie ? Polecenie->Connection : &DataM->EditConnection);
    UstawTekstPolecenia(zapis, PolecenieZapisuHarmonogramu);
    ApplyChanges(zapis);
    // Must follow ApplyChanges, which sets an empty date for a schedule without an end; this save
    // stores Rok1980 in its place.
    zapis.ParamByName(QStringLiteral("parDataKoncowa")).Value = cbBezOgraniczen->isChecked() ? Rok1980 : dtDo->date();
    zapis.Execute();
    OdnowPozycjeHarmonogramu(c, id());
    wczytajPozycje();
    // Counted in the database, because the list hides its read errors and its join leaves out rows
    // whose firm or owner is not found.
    if (PoliczPozycjeHarmonogramu(c, id()) == 0) {
        PokazUwage(QStringLiteral("Brak pozycji harmonogramu"));
        BPopraw->setEnabled(false);
        BUsun->setEnabled(false);
    }
}

// Offers to make the rows first, then checks the input, so these checks run whether or not the
// user agreed. A failed check throws before the plan is reloaded.
void TFHarmonogramUstalanie::BOKClick()
{
    TWaitCursor kursor;
    if (PoliczPozycjeHarmonogramu(polaczenie(), id()) == 0
        && ZadajPytanie(QStringLiteral("Czy przed zapisaniem utworzyć harmonogram?")))
        UtworzHarmonogram();
    // An end equal to the start is refused too: 5 May to 5 May fails, 5 May to 6 May passes.
    // One-off schedules and those without an end have no end to compare.
    if (Tryb() != Jednorazowy && !cbBezOgraniczen->isChecked() && dtDo->date() <= dtOd->date())
        throw EMessOut(QStringLiteral("Data początku harmonogramu musi poprzedzać datę jego końca"));
    QLineEdit* nazwa = DlaFirm() ? eNazwaFirmy : eNazwaUdzialowca;
    if (nazwa->text().trimmed().isEmpty()) {
        Strony->setCurrentIndex(0);
        nazwa->setFocus();
        throw EMessOut(QStringLiteral("Brak nazwy harmonogramu"));
    }
    // The hook is empty until something fills it, and calling an empty std::function throws.
    if (UslugiPlanu.Odswiez)
        UslugiPlanu.Odswiez();
}

// Carries the form's values into a command prepared elsewhere, and UtworzHarmonogram calls it as
// well. It sets schedule parameters alone; the checked firms or owners are stored separately, by
// ZapiszFirmyHarmonogramu.
void TFHarmonogramUstalanie::ApplyChanges(TCommand& p)
{
    const bool firmy = DlaFirm();
    p.ParamByName(QStringLiteral("parID")).Value = id();
    TDataM::SetDateParam(p.ParamByName(QStringLiteral("parDataPoczatkowa")), dtOd->date());
    if (cbBezOgraniczen->isChecked())
        TDataM::SetDateParamOrNull(p.ParamByName(QStringLiteral("parDataKoncowa")), QDate());
    else
        TDataM::SetDateParam(p.ParamByName(QStringLiteral("parDataKoncowa")), dtDo->date());
    p.ParamByName(QStringLiteral("parTrybUruchamiania")).Value = Tryb();
    p.ParamByName(QStringLiteral("parNazwaAkcji")).Value = (firmy ? eNazwaFirmy : eNazwaUdzialowca)->text();
    p.ParamByName(QStringLiteral("parOmijajSbNdWolne")).Value = Omijaj();
    p.ParamByName(QStringLiteral("parWyprzedzenie")).Value = seWyprzedzenie->value();
    p.ParamByName(QStringLiteral("parMiesiaceWstecz")).Value = seMiesiaceWstecz->value();
    p.ParamByName(QStringLiteral("parCzyFirma")).Value = firmy ? 1 : 0;
    p.ParamByName(QStringLiteral("parOpis")).Value = eOpis->text();
    p.ParamByName(QStringLiteral("parDlaWszystkich")).Value = cbDlaWszystkich->isChecked() ? 1 : 0;
    p.ParamByName(QStringLiteral("parDzienOkresu")).Value = DzienOkresu();
    // With nothing selected currentData() is an invalid QVariant, and 0 is written.
    p.ParamByName(QStringLiteral("parIDZdarzeniaWewnetrznego")).Value = (firmy ? cbRodzajFirmy : cbRodzajUdzialowca)->currentData().toInt();
}

// The values go into the shared parameter list before AddRecord opens the type 81 form, which
// belongs to this schedule and gets its id that way. The names are taken from the fields, so
// unsaved changes to them are passed on too.
void TFHarmonogramUstalanie::BDodajClick()
{
    const QString nazwa = DlaFirm() ? eNazwaFirmy->text() : eNazwaUdzialowca->text();
    TListaParametrow::Dodaj(QStringLiteral("NazwaHarmonogramu"), nazwa);
    TListaParametrow::Dodaj(QStringLiteral("IDWierszaHarmonogramu"), id());
    TListaParametrow::Dodaj(QStringLiteral("OpisAkcji"), eOpis->text());
    TListaParametrow::Dodaj(QStringLiteral("NazwaAkcji"), nazwa);
    AddRecord(*DataM, 81, nullptr, Polecenie, false, true);
    wczytajPozycje();
}

void TFHarmonogramUstalanie::BPoprawClick()
{
    QTreeWidgetItem* w = gPozycje->currentItem();
    if (!w)
        return;
    TListaParametrow::Dodaj(QStringLiteral("NazwaHarmonogramu"), DlaFirm() ? eNazwaFirmy->text() : eNazwaUdzialowca->text());
    EditRecord(*DataM, 81, nullptr, Polecenie, false, QString::number(w->data(0, RolaIdListy).toLongLong()), true);
    // Reloaded whatever the outcome of the edit; the new tree has new items, so w must not be used
    // after this.
    wczytajPozycje();
}

void TFHarmonogramUstalanie::BUsunClick()
{
    // Gives DeleteRecord the ids of the rows and a way to reload them. It deals in ids and not in
    // tree items because wczytajPozycje destroys the items.
    ListaPozycji lista(*gPozycje, [this] { wczytajPozycje(); });
    DeleteRecord(*DataM, 81, &lista, Polecenie);
}

} // namespace qx::schedules_ui
