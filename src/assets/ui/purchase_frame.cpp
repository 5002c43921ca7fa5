// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets_ui/purchase_frame.h"
#include "assets/acceptance.h"
#include "assets/records.h"
#include "book/services/dependencies.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "dictionaries_ui/counterparty_frame.h"
#include "framework/browser/record_operations.h"
#include "framework/dialogs/markup_builders.h"
#include "framework/dialogs/task_dialog.h"
#include "framework/forms/date_edit.h"
#include "framework/forms/widgets.h"
#include "framework/forms/window_helpers.h"
#include "framework/parameter_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::assets_ui {

using qx::db::Params;

namespace {

// Lets the user tie a fixed asset's purchase to a book entry, type the purchase data by hand, or
// leave the asset out of settlement. The frame keeps the chosen way, the entry id and the original
// entry id as state; loading an entry fills the fields and derives the way from it, while a click
// on a way locks or unlocks the fields to match. Nothing is written until the save method collects
// the fields and passes them on. The free functions at the end offer a similar pick without the
// frame and return the chosen entry's data.
constexpr const char* kBezPrzypisania = "[bez przypisania do faktury VAT]";
// The entries-with-settlements list, picked from.
constexpr int kTypListyRozliczen = 112;

// Returns the group and, through uklad, the grid laid inside it. Both belong to the Qt parent
// chain, so the caller must not delete them.
QGroupBox* grupa(QWidget* rodzic, const QString& tytul, const QString& nazwa, QGridLayout*& uklad)
{
    auto* g = new QGroupBox(tytul, rodzic);
    g->setObjectName(nazwa);
    uklad = new QGridLayout(g);
    return g;
}

template <typename T>
T* pole(QWidget* rodzic, const QString& nazwa)
{
    auto* p = new T(rodzic);
    p->setObjectName(nazwa);
    return p;
}

// Picks from the entries-with-settlements list with the one-shot filter; a
// written-off asset's pick ends at its write-off. 0 when none was chosen.
int wybierzZListyRozliczen(QString filtr, QVariantMap wartosci, const QDate& zbycie, int status, int biezacy,
                           TCommand* komenda)
{
    // Appended straight onto the caller's text, so filtr must already end in "and ", as this
    // condition does too. The date travels as a bound value, not as part of the SQL.
    if (assets::DataUstawiona(zbycie) && status == assets::StatusWykreslony) {
        filtr += QStringLiteral("DATA_WYSTAWIENIA_FAKTURY <= :stDataZbycia and ");
        wartosci.insert(QStringLiteral("stDataZbycia"), zbycie);
    }
    // The filter and its values go in as separate parameters and must be in place before the
    // browser opens.
    TListaParametrow::Dodaj(QStringLiteral("FiltrWyboruZapisuST"), filtr);
    TListaParametrow::Dodaj(QStringLiteral("WartosciWyboruZapisuST"), wartosci);
    return SelectFromBrowser(kTypListyRozliczen, QString::number(biezacy), komenda, false, 0, nullptr).toInt();
}

} // namespace

// Creates the controls, sets their starting values, and connects the signals last, so that the
// initial dates and way do not run handlers on a half-built frame.
TFrZapisST::TFrZapisST(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("FrZapisST"));
    auto* s = new QGridLayout(this);
    rgSposobRozliczania = new QGroupBox(QStringLiteral("Sposób rozliczania środka trwałego"), this);
    rgSposobRozliczania->setObjectName(QStringLiteral("rgSposobRozliczania"));
    Sposoby = new QButtonGroup(this);
    auto* rg = new QVBoxLayout(rgSposobRozliczania);
    const char* sposoby[] = {"W powiązaniu z dokumentem z rejestru VAT", "W powiązaniu z dokumentem spoza rejestru VAT",
                             "Nie podlega rozliczaniu"};
    // The loop index becomes the button id, and those ids are the values that Sposob returns, the
    // click handler switches on and Zapisz stores. Reordering the captions would change the
    // meaning of each value.
    for (int i = 0; i < 3; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(sposoby[i]), rgSposobRozliczania);
        Sposoby->addButton(r, i);
        rg->addWidget(r);
    }
    FrKontrahent = new dictionaries_ui::TFrKontrahent(this);
    FrKontrahent->setObjectName(QStringLiteral("FrKontrahent"));
    for (QToolButton* b : {FrKontrahent->BK, FrKontrahent->BP, FrKontrahent->BU})
        if (b)
            b->hide();
    // The counterparty's details are shown but not typed here: the fields are read-only and
    // skipped by the keyboard focus.
    for (QLineEdit* e : {FrKontrahent->ENip, FrKontrahent->ENazwa, FrKontrahent->EAdres}) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    s->addWidget(rgSposobRozliczania, 0, 0);
    s->addWidget(FrKontrahent, 0, 1);

    QGridLayout* dz = nullptr;
    gbDaneZakupu = grupa(this, QStringLiteral("Dane do rozrachunków dotyczące zakupu"), QStringLiteral("gbDaneZakupu"), dz);
    EDataZakupu = pole<TQXDateEdit>(gbDaneZakupu, QStringLiteral("EDataZakupu"));
    EWartoscNabycia = pole<TQXNumEdit>(gbDaneZakupu, QStringLiteral("EWartoscNabycia"));
    EWartoscNabycia->Decimals = 2;
    dz->addWidget(new QLabel(QStringLiteral("Data nabycia"), gbDaneZakupu), 0, 0);
    dz->addWidget(EDataZakupu, 0, 1);
    dz->addWidget(new QLabel(QStringLiteral("Wartość nabycia"), gbDaneZakupu), 1, 0);
    dz->addWidget(EWartoscNabycia, 1, 1);

    QGridLayout* pv = nullptr;
    gbPowiazanieZDokumentemVAT =
        grupa(this, QStringLiteral("Cechy dokumentu zakupu"), QStringLiteral("gbPowiazanieZDokumentemVAT"), pv);
    ENrFakturyZakupu = pole<QLineEdit>(gbPowiazanieZDokumentemVAT, QStringLiteral("ENrFakturyZakupu"));
    edOpis = pole<QLineEdit>(gbPowiazanieZDokumentemVAT, QStringLiteral("edOpis"));
    edOpis->setMaxLength(60);
    bbWybierz = new QToolButton(gbPowiazanieZDokumentemVAT);
    bbWybierz->setObjectName(QStringLiteral("bbWybierz"));
    bbWybierz->setText(QStringLiteral("..."));
    bbWybierz->setToolTip(QStringLiteral("Wciśnij spację żeby wybrać"));
    bbUsun = new QToolButton(gbPowiazanieZDokumentemVAT);
    bbUsun->setObjectName(QStringLiteral("bbUsun"));
    bbUsun->setText(QStringLiteral("X"));
    pv->addWidget(new QLabel(QStringLiteral("Nr dokumentu"), gbPowiazanieZDokumentemVAT), 0, 0);
    pv->addWidget(ENrFakturyZakupu, 0, 1);
    pv->addWidget(bbWybierz, 0, 2);
    pv->addWidget(bbUsun, 0, 3);
    pv->addWidget(new QLabel(QStringLiteral("Opis"), gbPowiazanieZDokumentemVAT), 1, 0);
    pv->addWidget(edOpis, 1, 1, 1, 3);
    s->addWidget(gbDaneZakupu, 1, 0);
    s->addWidget(gbPowiazanieZDokumentemVAT, 1, 1);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    // Two lines: the term and the checks, so the frame fits the card's page
    // beside its tree on a 1024-px screen.
    auto* p2 = new QVBoxLayout(Panel2);
    p2->setContentsMargins(0, 0, 0, 0);
    auto* termin = new QHBoxLayout;
    auto* cechy = new QHBoxLayout;
    p2->addLayout(termin);
    p2->addLayout(cechy);
    ETerminPlatnosci = new TQXNumEdit(Panel2);
    ETerminPlatnosci->setObjectName(QStringLiteral("ETerminPlatnosci"));
    ETerminPlatnosci->Decimals = 0;
    ETerminPlatnosci->UstawKwote({});
    EData_Platnosci = new TQXDateEdit(Panel2);
    EData_Platnosci->setObjectName(QStringLiteral("EData_Platnosci"));
    PZaplacono = new QLabel(QStringLiteral("Zapłacono przy odbiorze"), Panel2);
    PZaplacono->setObjectName(QStringLiteral("PZaplacono"));
    cbZweryfikowanoPowiazanie = new QCheckBox(Panel2);
    cbZweryfikowanoPowiazanie->setObjectName(QStringLiteral("cbZweryfikowanoPowiazanie"));
    zweryfikowano_ = new QLabel(QStringLiteral("<div align=\"center\"><b><font color=\"yellow\">Zweryfikowano powiązanie"
                                               " (lub jego brak) operacji z dokumentem księgowym</font></b></div>"),
                                Panel2);
    zweryfikowano_->setWordWrap(true);
    zweryfikowano_->setTextFormat(Qt::RichText);
    zweryfikowano_->setObjectName(QStringLiteral("LZweryfikowano"));
    zweryfikowano_->setBuddy(cbZweryfikowanoPowiazanie);
    // The caption is the box's: it shows and hides with it.
    cbZweryfikowanoPowiazanie->installEventFilter(this);
    cbNiePodlega24d = new QCheckBox(QStringLiteral("Nie podlega art 24d PDOF"), Panel2);
    cbNiePodlega24d->setObjectName(QStringLiteral("cbNiePodlega24d"));
    termin->addWidget(new QLabel(QStringLiteral("Termin płatności"), Panel2));
    termin->addWidget(ETerminPlatnosci);
    termin->addWidget(new QLabel(QStringLiteral("dni upływa"), Panel2));
    termin->addWidget(EData_Platnosci);
    termin->addWidget(PZaplacono);
    termin->addStretch(1);
    cechy->addWidget(cbZweryfikowanoPowiazanie);
    cechy->addWidget(zweryfikowano_, 1);
    cechy->addWidget(cbNiePodlega24d);
    s->addWidget(Panel2, 2, 0, 1, 2);

    EDataZakupu->UstawDate(QDate::currentDate());
    EData_Platnosci->UstawDate(QDate::currentDate());
    // Selects "not settled" without running its handler, so the fields are not locked before an
    // entry is loaded.
    UstawSposob(2, false);

    // Handlers that may query the database or open dialogs run through WykonajZKomunikatem. The
    // term and date handler below only computes, so it is connected directly.
    const auto chronione = [](const std::function<void()>& f) { return [f] { WykonajZKomunikatem(f); }; };
    // idClicked fires for user clicks and not for setChecked, which is why UstawSposob has to call
    // the handler itself when it is wanted.
    connect(Sposoby, &QButtonGroup::idClicked, this, chronione([this] { rgSposobRozliczaniaClick(); }));
    connect(bbWybierz, &QToolButton::clicked, this, chronione([this] { bbWybierzClick(); }));
    connect(bbUsun, &QToolButton::clicked, this, chronione([this] { bbUsunClick(); }));
    // textChanged also fires when code changes the text, so setting the term from a loaded entry
    // recalculates the payment date as typing does.
    connect(ETerminPlatnosci, &QLineEdit::textChanged, this, [this] { ETerminPlatnosciChange(); });
    connect(EDataZakupu, &QDateEdit::dateChanged, this, [this] { ETerminPlatnosciChange(); });
}

bool TFrZapisST::eventFilter(QObject* o, QEvent* e)
{
    // The ToParent events arrive on an explicit show or hide even while the page itself is not on
    // screen, so the caption stays in step on a tab that is not open.
    if (o == cbZweryfikowanoPowiazanie && (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent))
        zweryfikowano_->setVisible(e->type() == QEvent::ShowToParent);
    // The event is passed on rather than swallowed, so the box still handles its own showing and
    // hiding.
    return QWidget::eventFilter(o, e);
}

// Uses the connection of the command given to Inicjuj, and the shared edit connection when there
// is no command or it has none. The command is only borrowed and must outlive its use here.
qx::db::Connection& TFrZapisST::polaczenie() const
{
    return komenda_ && komenda_->Connection ? komenda_->Connection->Physical() : DataM->EditConnection.Physical();
}

// Must come before WczytajZapis, which depends on the mode and the connection set here. It reads
// no entry itself.
void TFrZapisST::Inicjuj(int idSrodka, TCommand* komenda, int tryb)
{
    IdSrodka = idSrodka;
    komenda_ = komenda;
    Tryb = tryb;
    // Dividing raw by Scale drops any fraction and gives whole days: a purchase on the 1st with a
    // term of 14 gives the 15th.
    EData_Platnosci->UstawDate(EDataZakupu->Data().addDays(int(ETerminPlatnosci->Kwota().raw() / Currency::Scale)));
}

// Changes the id alone and leaves the fields as they are; 0 stands for no linked entry.
void TFrZapisST::UstawIdZapisu(int id)
{
    idZapisu_ = id;
}

// In edit mode WczytajZapis looks up the verified mark under this id, unless an expense id is set,
// so it has to be given before loading.
void TFrZapisST::UstawIdOperacji(int id)
{
    idOperacji_ = id;
}

// Gives -1 when no button is checked, which the click handler lets fall through its default case.
int TFrZapisST::Sposob() const
{
    return Sposoby->checkedId();
}

// An index without a button is ignored. With zObsluga the handler runs only on a real change:
// asking for 2 when 2 is already checked does not clear the entry id or lock anything.
void TFrZapisST::UstawSposob(int indeks, bool zObsluga)
{
    if (QAbstractButton* b = Sposoby->button(indeks)) {
        // Compared before setChecked, since afterwards the two would always be equal.
        const bool zmiana = Sposob() != indeks;
        b->setChecked(true);
        if (zObsluga && zmiana)
            rgSposobRozliczaniaClick();
    }
}

void TFrZapisST::panelTerminu(bool wlacz)
{
    // The 24d box is named only when the panel is being disabled; enabling treats the whole panel
    // alike.
    UstawDostepnoscKontrolek(Panel2, wlacz, wlacz ? QString() : QStringLiteral("cbNiePodlega24d"));
}

void TFrZapisST::UstawDostepnosc(bool wszystko)
{
    for (QWidget* w : std::initializer_list<QWidget*>{FrKontrahent, gbPowiazanieZDokumentemVAT, gbDaneZakupu, Panel2,
                                                      rgSposobRozliczania})
        UstawDostepnoscKontrolek(w, wszystko);
}

// Locks the purchase data but leaves the group of ways alone, so the user can still switch to
// another one.
void TFrZapisST::zablokujDane()
{
    UstawDostepnoscKontrolek(FrKontrahent, false);
    UstawDostepnoscKontrolek(gbPowiazanieZDokumentemVAT, false);
    // Both buttons sit inside the group locked just above, so they must be enabled after it. They
    // are the way to change or drop the link while the data is locked.
    bbWybierz->setEnabled(true);
    bbUsun->setEnabled(true);
    UstawDostepnoscKontrolek(gbDaneZakupu, false);
    panelTerminu(false);
    // With the box checked and hidden, Zapisz sends the link as verified, unless WczytajZapis
    // later replaces the state with the stored mark.
    cbZweryfikowanoPowiazanie->setChecked(true);
    cbZweryfikowanoPowiazanie->hide();
}

// Applies the rules of the selected way to the fields. It runs from a user's click or from
// UstawSposob, and wObsludze_ keeps it from running inside itself.
void TFrZapisST::rgSposobRozliczaniaClick()
{
    if (wObsludze_)
        return;
    wObsludze_ = true;
    // Clears the guard in its destructor, so an exception thrown from a query or a dialog cannot
    // leave the handler blocked for good.
    struct Koniec {
        TFrZapisST* f;
        ~Koniec() { f->wObsludze_ = false; }
    } koniec{this};
    switch (Sposob()) {
    case 0:
        // The guard is lifted for the pick, because loading an entry may call UstawSposob with its
        // handler, and that nested call has to take effect. It is raised again for the rest of
        // this case.
        wObsludze_ = false;
        bbWybierzClick();
        wObsludze_ = true;
        // Wybrano is the pick's answer and is used up here, so an earlier choice is not mistaken
        // for a new one next time.
        if (Wybrano) {
            bbWybierz->setEnabled(true);
            bbUsun->setEnabled(true);
            UstawDostepnoscKontrolek(FrKontrahent, false);
            // The whole group is enabled and then the two text fields are disabled, which leaves
            // the buttons usable while number and description stay as the entry gave them.
            UstawDostepnoscKontrolek(gbPowiazanieZDokumentemVAT, true);
            edOpis->setEnabled(false);
            ENrFakturyZakupu->setEnabled(false);
            UstawDostepnoscKontrolek(gbDaneZakupu, false);
            panelTerminu(false);
            Wybrano = false;
        }
        break;
    case 1:
        // A number already present is kept. An empty one takes the acceptance wizard's number, or
        // the placeholder text when the wizard has none.
        if (ENrFakturyZakupu->text().isEmpty()) {
            const QString nr = assets::WartosciST().DaneKreatoraPrzyjecia.NrDokumentu;
            ENrFakturyZakupu->setText(nr.isEmpty() ? QString::fromUtf8(kBezPrzypisania) : nr);
        }
        // A purchase typed by hand must not keep pointing at the entry linked before.
        UstawIdZapisu(0);
        UstawDostepnoscKontrolek(FrKontrahent, true);
        UstawDostepnoscKontrolek(gbPowiazanieZDokumentemVAT, true);
        bbWybierz->setEnabled(false);
        bbUsun->setEnabled(false);
        UstawDostepnoscKontrolek(gbDaneZakupu, true);
        panelTerminu(true);
        // Without a counterparty the choice is started at once rather than left to the user.
        if (FrKontrahent->IdKontrahenta() == 0)
            FrKontrahentBKontrahentClick();
        break;
    case 2:
        UstawIdZapisu(0);
        zablokujDane();
        break;
    default:
        break;
    }
    // Remembered so that a cancelled pick can go back to the way that was in force before it.
    PoprzedniSposob = Sposob();
}

// Offers the list of entries and loads the chosen one. A refusal in the settlement warning leaves
// before the list is opened.
void TFrZapisST::bbWybierzClick()
{
    if (CzyPrzerwacZmiane(idZapisu_))
        return;
    QDate zbycie;
    int status = 0;
    if (!assets::DataUstawiona(DataWprowadzenia)) {
        auto r = polaczenie().exec(
            QStringLiteral("SELECT DATA_WPROWADZENIA, DATA_ZBYCIA, STATUS FROM RV_SRODEK_TRWALY WHERE ID = ?"),
            Params(QVariantList{IdSrodka}));
        if (!r.eof()) {
            DataWprowadzenia = r.value(0).toDate();
            zbycie = r.value(1).toDate();
            status = r.value(2).toInt();
        }
    }
    const QDate granica = assets::DataUstawiona(DataWprowadzenia) ? DataWprowadzenia : assets::DataZerowa;
    // The list takes the filter with its values bound.
    const QString filtr = QStringLiteral(
        " KIERUNEK = 2 and DATA_WYSTAWIENIA_FAKTURY <= :stDataPrzyjecia and COALESCE(ID_REJESTRU_VAT, 0) > 0"
        " and not exists (select 1 from RV_ZAPIS k where k.ID = Z.ID and COALESCE(k.NR_ZAPISU_KSIEGI, 0) <> 0)"
        " and COALESCE(NIE_ROZLICZAJ, 0) = 0 and COALESCE(ID_KONTRAHENTA, 0) > 0"
        " and not exists (select 1 from RV_ST_OPERACJA o where COALESCE(o.ID_ZAPISU, 0) = Z.ID)"
        " and not exists (select 1 from RV_ST_WYDATEK w where COALESCE(w.ID_ZAPISU, 0) = Z.ID) and ");
    const int id = wybierzZListyRozliczen(filtr, {{QStringLiteral("stDataPrzyjecia"), granica}}, zbycie, status,
                                          idZapisu_, komenda_);
    if (id != 0) {
        WczytajZapis(id);
        UstawIdZapisu(id);
        Wybrano = true;
    } else {
        // Nothing was picked, so the previous way is selected again without its handler, which
        // would otherwise clear ids or open another dialog.
        const QSignalBlocker b(Sposoby);
        UstawSposob(PoprzedniSposob, false);
        Wybrano = false;
    }
}

// Reads an entry into the fields, then works out the way, the verified mark and the locks from it.
// The steps build on each other: later ones override what earlier ones set on the same controls.
void TFrZapisST::WczytajZapis(int id)
{
    UstawIdZapisu(id);
    // Both 0 and -1 mean there is no entry to read. The way becomes "not settled", and its handler
    // clears the id and locks the fields if the way really changed.
    if (id == 0 || id == -1) {
        UstawSposob(2, true);
        return;
    }
    // The row is looked up by absolute value, so a negative id finds the same entry as its
    // positive counterpart, while idZapisu_ keeps the sign.
    auto r = polaczenie().exec(
        QStringLiteral("SELECT ID_KONTRAHENTA, KONTRAHENT_NAZWA, KONTRAHENT_ADRES, KONTRAHENT_NIP, NR_DOKUMENTU,"
                       " DATA_ZAPISU, DATA_PLATNOSCI, POZOSTALO, NiePodlega24D, ID_REJESTRU_VAT, WARTOSC, OPIS_ZDARZENIA"
                       " FROM RV_ZAPIS WHERE ID = ?"),
        Params(QVariantList{std::abs(id)}));
    // A row that no longer exists is treated as no link: the ids are cleared, and the way worked
    // out below comes to 2.
    if (r.eof()) {
        UstawIdZapisu(0);
        IdZapisuPierwotnego = 0;
        IdRejestruVat = 0;
    } else {
        FrKontrahent->ENip->setText(r.value(3).toString());
        FrKontrahent->ENazwa->setText(r.value(1).toString());
        FrKontrahent->EAdres->setText(r.value(2).toString());
        FrKontrahent->UstawIdKontrahenta(r.value(0).toInt());
        ENrFakturyZakupu->setText(r.value(4).toString());
        cbNiePodlega24d->setChecked(r.value(8).toInt() != 0);
        IdRejestruVat = r.value(9).toInt();
        EWartoscNabycia->UstawKwote(Currency::fromStored(r.value(10)));
        KwotaPozostala = Currency::fromStored(r.value(7));
        edOpis->setText(r.value(11).toString());
        const QDate zakup = r.value(5).toDate();
        const QDate platnosc = r.value(6).toDate();
        // A change of the purchase date or the term recalculates the payment date. The term is
        // therefore set last, computed from the stored dates, so that the recalculation lands on
        // the stored payment date again.
        EDataZakupu->UstawDate(zakup);
        EData_Platnosci->UstawDate(platnosc);
        // A purchase on the 1st paid on the 15th gives 14 days. If either date is missing the term
        // is 0, which shows the paid-on-receipt label.
        const qint64 termin = zakup.isValid() && platnosc.isValid() ? zakup.daysTo(platnosc) : 0;
        ETerminPlatnosci->UstawKwote(Currency::fromWhole(termin));
        PZaplacono->setVisible(termin == 0);
        if (Sposob() == 0) {
            PZaplacono->setEnabled(false);
            EData_Platnosci->setEnabled(false);
            ETerminPlatnosci->setEnabled(false);
            FrKontrahent->UstawEdycjePol(false);
        }
    }
    // An entry from the VAT register owns its data, so the fields are locked here. The placeholder
    // appears only when there is neither a current nor an original entry.
    if (IdRejestruVat != 0) {
        zablokujDane();
    } else if (idZapisu_ == 0 && IdZapisuPierwotnego == 0) {
        ENrFakturyZakupu->setText(QStringLiteral("[brak powiązania]"));
    }
    {
        const QSignalBlocker b(Sposoby);
        const bool doRozliczenia = idZapisu_ != 0 && CzyDoRozliczenia(idZapisu_);
        // An entry that is not to be settled gives 2 whatever else it has. One that is gives 0 if
        // it has a VAT register id, otherwise 1, provided its id is positive. So register id 7
        // gives 0 and register id 0 gives 1.
        UstawSposob(IdRejestruVat > 0 && doRozliczenia ? 0 : idZapisu_ > 0 && doRozliczenia ? 1 : 2, false);
    }
    // In edit mode the stored mark decides, and an expense takes precedence over the operation.
    // This must follow zablokujDane, which checks the box regardless. A missing row counts as not
    // verified; in other modes the box is simply checked.
    if (Tryb == 2) {
        auto z = IdWydatku != 0
                     ? polaczenie().exec(QStringLiteral("SELECT COALESCE(ID_ZAPISU_ZWERYFIKOWANE, 0) FROM RV_ST_WYDATEK"
                                                        " WHERE ID = ?"),
                                         Params(QVariantList{IdWydatku}))
                     : polaczenie().exec(QStringLiteral("SELECT COALESCE(ID_ZAPISU_ZWERYFIKOWANE, 0) FROM RV_ST_OPERACJA"
                                                        " WHERE ID = ?"),
                                         Params(QVariantList{idOperacji_}));
        cbZweryfikowanoPowiazanie->setChecked(!z.eof() && z.value(0).toInt() != 0);
    } else {
        cbZweryfikowanoPowiazanie->setChecked(true);
    }
    // The user is asked to confirm only what is not yet verified; a checked box stays hidden and
    // is still saved as 1.
    cbZweryfikowanoPowiazanie->setVisible(!cbZweryfikowanoPowiazanie->isChecked());
    // Once settlement is under way the fields and the choice of way are locked. Picking and
    // removing stay available because both ask through CzyPrzerwacZmiane first.
    if (idZapisu_ > 0 && book::SprawdzZaleznoscZapisu(polaczenie(), 2, idZapisu_) != 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{FrKontrahent, gbPowiazanieZDokumentemVAT, gbDaneZakupu,
                                                          rgSposobRozliczania})
            UstawDostepnoscKontrolek(w, false);
        panelTerminu(false);
        bbWybierz->setEnabled(true);
        bbUsun->setEnabled(true);
    }
    PoprzedniSposob = Sposob();
}

bool TFrZapisST::CzyDoRozliczenia(int id)
{
    return book::SprawdzZaleznoscZapisu(polaczenie(), 16, id) != 0;
}

// True means the change must be abandoned. With no entry, or one not being settled, it returns
// false without asking.
bool TFrZapisST::CzyPrzerwacZmiane(int id)
{
    if (id == 0 || book::SprawdzZaleznoscZapisu(polaczenie(), 2, id) == 0)
        return false;
    QString tekst = QStringLiteral(
        "Informacje o skutkach zmiany przypisanego dokumentu na inny|Dokument, który próbujesz zmienić na inny, jest w"
        " trakcie rozliczania. Zmiana istniejących powiązań z rejestrem sprzedaży lub z ewidencją rozrachunków"
        " spowoduje, że w konsekwencji operacje wynikające z art 24d PDOF mogą nie być wykonywane poprawnie, a"
        " kontynuowanie pracy po usunięciu tego przypisania spowoduje zmiany, których cofnięcie <Bold><Run"
        " Foreground=\"Red\">może nie być możliwe.</Run></Bold>");
    // A zero here means the entry is used nowhere else, so the text gains a warning that changing
    // the link deletes it with its settlements.
    if (book::SprawdzZaleznoscZapisu(polaczenie(), 10, id) == 0)
        tekst += QStringLiteral("|Zmieniany zapis związany jest ściśle z tym środkiem trwałym, nie występuje w żadnej innej"
                                " kartotece w programie i poza tym środkiem trwałym. Zmiana przypisanego do tej operacji"
                                " dokumentu spowoduje nieodwracalne usunięcie tego zapisu oraz <Bold>wszelkich związanych"
                                " z nim rozrachunków</Bold>.");
    const int odpowiedz = PokazTaskDialogGlowny(
        MB_ICONWARNING, TD_TAK | TD_NIE, QString(), QStringLiteral("Uwaga"),
        QStringLiteral("Ten dokument jest w trakcie rozliczania.<LineBreak/>Czy na pewno chcesz kontynuować ?"),
        QStringLiteral("Powiedz mi więcej"), UtworzMarkupKomunikatu(tekst, 7));
    // Anything other than yes abandons the change.
    return odpowiedz != IDYES;
}

// Detaches the entry and empties the form. The link in the database is not touched until Zapisz
// passes on the cleared id with the original one.
void TFrZapisST::bbUsunClick()
{
    if (CzyPrzerwacZmiane(idZapisu_))
        return;
    // Saved first, because the handler started on the next line sets idZapisu_ to 0 and the old id
    // would be lost.
    IdZapisuPierwotnego = idZapisu_;
    UstawSposob(2, true);
    ENrFakturyZakupu->clear();
    edOpis->clear();
    // Repeated here because the handler above does not run when the way was already 2.
    UstawIdZapisu(0);
    EWartoscNabycia->UstawKwote({});
    ETerminPlatnosci->UstawKwote({});
    FrKontrahent->UstawIdKontrahenta(0);
    // Comes last: the handler for way 2 locks the fields, and this opens them again for new data.
    UstawDostepnosc(true);
}

// Keeps the payment date equal to the purchase date plus the term. A term of 0 makes both dates
// the same and shows the paid-on-receipt label.
void TFrZapisST::ETerminPlatnosciChange()
{
    const qint64 dni = ETerminPlatnosci->Kwota().raw() / Currency::Scale;
    EData_Platnosci->UstawDate(EDataZakupu->Data().addDays(dni));
    PZaplacono->setVisible(dni == 0);
}

void TFrZapisST::FrKontrahentBKontrahentClick()
{
    FrKontrahent->BKontrahentClick();
}

// Subtracts the entry's settlements from the value now in the field, not from the stored one. Rows
// with a non-zero MP90 are left out and null counts as 0. A value of 1000 with settlements of 300
// and 200 leaves 500; overpayment gives a negative result.
Currency TFrZapisST::ObliczPozostalo()
{
    auto r = polaczenie().exec(QStringLiteral("SELECT COALESCE(SUM(r.KWOTA), 0) FROM RV_ROZRACHUNEK r JOIN RV_DOKUMENT_FINANSOWY d"
                                              " ON d.ID_DOKUMENTU_FINANSOWEGO = r.ID_DOKUMENTU_FINANSOWEGO"
                                              " WHERE r.ID_ZAPISU = ? AND COALESCE(r.MP90, 0) = 0"),
                               Params(QVariantList{idZapisu_}));
    return EWartoscNabycia->Kwota() - (r.eof() ? Currency() : Currency::fromStored(r.value(0)));
}

// Gathers the frame's state into one record and leaves the writing to ZapiszPowiazanieZakupu.
// WymusRozliczenie and the ids must be set beforehand, since they are taken as they stand.
void TFrZapisST::Zapisz(int idSrodka, int tryb)
{
    IdSrodka = idSrodka;
    assets::PowiazanieZakupu p;
    p.IdSrodka = idSrodka;
    p.IdOperacji = idOperacji_;
    p.IdWydatku = IdWydatku;
    p.Tryb = tryb;
    p.Sposob = Sposob();
    p.IdZapisu = idZapisu_;
    // Passed beside the current id so that a replaced or removed link can be told from an
    // unchanged one: after a removal IdZapisu is 0 while this still holds the old entry.
    p.IdZapisuPierwotnego = IdZapisuPierwotnego;
    p.IdZapisuNODL = IdZapisuNODL;
    p.Zweryfikowane = cbZweryfikowanoPowiazanie->isChecked() ? 1 : 0;
    p.IdFirmy = AktualnaFirma.Id;
    p.IdKontrahenta = FrKontrahent->IdKontrahenta();
    p.Nazwa = FrKontrahent->ENazwa->text();
    p.Adres = FrKontrahent->EAdres->text();
    p.Nip = FrKontrahent->ENip->text();
    p.NrDokumentu = ENrFakturyZakupu->text();
    p.Opis = edOpis->text();
    p.DataZakupu = EDataZakupu->Data();
    p.TerminDni = int(ETerminPlatnosci->Kwota().raw() / Currency::Scale);
    p.Wartosc = EWartoscNabycia->Kwota();
    p.NiePodlega24D = cbNiePodlega24d->isChecked();
    p.WymusRozliczenie = WymusRozliczenie;
    // The returned id becomes the current one, so another save from the same frame refers to the
    // entry just written. The operation id is likewise read back from the record after the call.
    UstawIdZapisu(assets::ZapiszPowiazanieZakupu(polaczenie(), p, [] { return DataM->NewId(8) + 1; }));
    idOperacji_ = p.IdOperacji;
    if (p.Sposob == 2)
        IdRejestruVat = 0;
}

// Returns nothing when the user picks no entry. Otherwise Id is set, and Wczytany tells whether
// the entry's details could be read as well, so check it before using the other fields.
std::optional<ZapisZakupuST> WybierzZapisZakupuST(TCommand* komenda, const OfertaZakupuST& oferta, int biezacy)
{
    qx::db::Connection& c =
        komenda && komenda->Connection ? komenda->Connection->Physical() : DataM->EditConnection.Physical();
    QString filtr = QStringLiteral(
        " KIERUNEK = 2 and DATA_WYSTAWIENIA_FAKTURY >= :stDataPrzyjecia and COALESCE(ID_REJESTRU_VAT, 0) > 0"
        " and not exists (select 1 from RV_ZAPIS k where k.ID = Z.ID and COALESCE(k.NR_ZAPISU_KSIEGI, 0) <> 0)");
    // Joined between two fixed parts of the filter, so it starts with "and" and leaves the closing
    // "and " to the part that follows.
    if (oferta.ZKontrahentem)
        filtr += QStringLiteral(" and COALESCE(ID_KONTRAHENTA, 0) > 0");
    filtr += QStringLiteral(" and not exists (select 1 from RV_ST_OPERACJA o where COALESCE(o.ID_ZAPISU, 0) = Z.ID)"
                            " and not exists (select 1 from RV_ST_WYDATEK w where COALESCE(w.ID_ZAPISU, 0) = Z.ID) and ");
    // An invalid date is replaced, so that the filter's parameter is bound to a definite date.
    const QDate przyjecie = oferta.Przyjecie.isValid() ? oferta.Przyjecie : assets::DataZerowa;
    const int id = wybierzZListyRozliczen(filtr, {{QStringLiteral("stDataPrzyjecia"), przyjecie}}, oferta.Zbycie,
                                          oferta.Status, biezacy, komenda);
    if (id == 0)
        return std::nullopt;
    ZapisZakupuST z;
    z.Id = id;
    // The amount is the net value when KOLUMNA is 0 and the entry's own amount otherwise; a null
    // KOLUMNA also takes the second branch.
    auto r = c.exec(QStringLiteral("SELECT DATA_WYSTAWIENIA_FAKTURY, NR_DOKUMENTU, CASE WHEN KOLUMNA = 0 THEN WARTOSC_NETTO"
                                   " ELSE KWOTA_ZAPISU END, OPIS_ZDARZENIA FROM RV_ZAPIS WHERE ID = ?"),
                    Params(QVariantList{id}));
    if (!r.eof()) {
        z.Data = r.value(0).toDate();
        z.NrDokumentu = r.value(1).toString();
        // Rounded to whole grosze, so that finer fractions in the stored amount do not reach the
        // caller.
        z.Kwota = Zaokraglij(Currency::fromStored(r.value(2)), Currency::fromGrosze(1));
        z.Opis = r.value(3).toString();
        z.Wczytany = true;
    }
    return z;
}

// Builds the offer from the asset's row and passes it to the other overload. If the asset is not
// found, the acceptance date stays at DataZerowa and the remaining members keep their defaults.
std::optional<ZapisZakupuST> WybierzZapisZakupuST(TCommand* komenda, int idSrodka, int biezacy)
{
    qx::db::Connection& c =
        komenda && komenda->Connection ? komenda->Connection->Physical() : DataM->EditConnection.Physical();
    OfertaZakupuST oferta;
    oferta.Przyjecie = assets::DataZerowa;
    auto s = c.exec(QStringLiteral("SELECT DATA_WPROWADZENIA, DATA_ZBYCIA, STATUS FROM RV_SRODEK_TRWALY WHERE ID = ?"),
                    Params(QVariantList{idSrodka}));
    if (!s.eof()) {
        oferta.Przyjecie = s.value(0).toDate();
        oferta.Zbycie = s.value(1).toDate();
        oferta.Status = s.value(2).toInt();
    }
    return WybierzZapisZakupuST(komenda, oferta, biezacy);
}

} // namespace qx::assets_ui
