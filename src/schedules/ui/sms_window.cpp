// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/sms_window.h"
#include "core/common/formatter.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/errors/sql_error_translation.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "firms/configuration.h"
#include "framework/progress/progress.h"
#include "framework/xml/command_xml.h"
#include "shell/context/working_period.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx::schedules_ui {

namespace {

// Lists the obligations of a chosen month in a tree and sends SMS messages about the checked ones
// through stored procedures. The window loads the list as XML, keeps raw amounts, phone and ids in
// a data object on each tree node, and builds both cell texts and messages from them. The enum
// gives the tree's column positions, so it must stay in step with the header labels and widths set
// in the constructor. User commands run inside a progress wrapper that disables the actions
// meanwhile, and sending or fetching statuses ends by reloading the list. Without complete account
// settings only closing stays enabled.
enum Kolumna { Osoba, Firma, Dokument, KwotaAktualna, KwotaDoreczona, Wyslano, StatusWiadomosci, StatusDoreczenia };

// An absent amount gives an empty cell, which keeps it distinct from an amount of zero.
QString kwota(const std::optional<Currency>& k)
{
    return k ? FormatujKwote(*k) : QString();
}

// The opening text is decoded as UTF-8 because the callers pass literals with Polish letters.
void bladOperacji(const char* poczatek, const std::exception& e)
{
    PokazKomunikat(QString::fromUtf8(poczatek) + PrzetlumaczBladSQL(e), QStringLiteral("Błąd"), MB_ICONERROR);
}

} // namespace

// Gives the node its own data object. StoreData casts to this exact type without a check, so both
// must change together.
bool TZobowiazaniaLoad::InitNode(const QDomElement&, TFlyTreeNode* node)
{
    node->SetData(std::make_unique<TZobowiazaniaDane>());
    return true;
}

// The index is the position of the attribute name in the list that WczytajZobowiazania registers;
// reordering one side without the other would put values into the wrong fields. Empty amounts are
// left unset rather than turned into zero, because CzyDoWyslania and the colouring tell the two
// apart.
bool TZobowiazaniaLoad::StoreData(int dataIndex, TFlyTreeNodeData* data, const QVariant& value)
{
    auto* d = static_cast<TZobowiazaniaDane*>(data);
    const QString t = value.toString();
    bool ok = false;
    // Parsed once for all id fields: "15" gives 15 and "0" stays 0, while empty or non-numeric
    // text clears ok and the field becomes -1.
    const int n = t.toInt(&ok);
    switch (dataIndex) {
    case 0:
        if (!t.isEmpty())
            d->Kwota_Aktualna = schedules::KwotaZTekstu(t);
        break;
    case 1:
        if (!t.isEmpty())
            d->Kwota_Doreczona = schedules::KwotaZTekstu(t);
        break;
    case 2:
        d->Telefon = t;
        break;
    case 3:
        d->ID_Udzialowca = ok ? n : -1;
        break;
    case 4:
        d->Zrodlo_Tabela = t;
        break;
    case 5:
        d->Zrodlo_ID = ok ? n : -1;
        break;
    case 6:
        d->ID_Wysylki = ok ? n : -1;
        break;
    default:
        break;
    }
    return true;
}

// The order at the end matters: the period is set before the spin boxes are connected, and loading
// is switched on only just before the single explicit load.
TFPowiadomienia::TFPowiadomienia(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FPowiadomienia"));
    setWindowTitle(QStringLiteral("Powiadomienia SMS"));
    Rozciagliwa = true;
    setMinimumSize(780, 480);
    BOK->hide();
    BAnuluj->hide();
    QXLZapisz->hide();
    QXLAnuluj->hide();
    LName->setText(windowTitle());
    LabelName->setText(QString());
    LabelName->setEnabled(false);
    sbPhoto->setVisible(true);

    // Creates an action owned by the window and adds it to the window itself, so its shortcut
    // works although the action sits in no menu. The last parameter is generic because it takes
    // either a member function or a lambda.
    auto akcja = [this](const char* tekst, const char* kategoria, const QKeySequence& klawisz, auto metoda) {
        auto* a = new QAction(QString::fromUtf8(tekst), this);
        a->setProperty("Kategoria", QString::fromUtf8(kategoria));
        if (!klawisz.isEmpty())
            a->setShortcut(klawisz);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, metoda);
        return a;
    };
    acZaznaczWszystko = akcja("Zaznacz wszystko", "Zaznaczanie", {}, &TFPowiadomienia::acZaznaczWszystkoExecute);
    acOdznaczWszystko = akcja("Odznacz wszystko", "Zaznaczanie", {}, &TFPowiadomienia::acOdznaczWszystkoExecute);
    acPobierzStatusy = akcja("Pobierz statusy", "SMSy", QKeySequence(Qt::Key_F7), &TFPowiadomienia::acPobierzStatusyExecute);
    acStanKonta = akcja("Stan konta", "SMSy", QKeySequence(Qt::Key_F8), &TFPowiadomienia::acStanKontaExecute);
    acWyslij = akcja("Wyślij", "SMSy", QKeySequence(Qt::Key_F10), &TFPowiadomienia::acWyslijExecute);
    acZakoncz = akcja("Zakończ", "", {}, [this] { reject(); });
    acZalogujSieDoInfoBIP =
        akcja("Zaloguj się do InfoBIP", "InfoBIP", {}, &TFPowiadomienia::acZalogujSieDoInfoBIPExecute);
    acZarejestrujSieWInfoBIP =
        akcja("Zarejestruj się w InfoBIP", "InfoBIP", {}, &TFPowiadomienia::acZarejestrujSieWInfoBIPExecute);
    for (QAction* a : {acZalogujSieDoInfoBIP, acZarejestrujSieWInfoBIP})
        a->setToolTip(a->text());

    // The gateway's two buttons go into the header bar, in front of the
    // snapshot button, shown in this dialog's mode as it is.
    UstawTag(sbPhoto, Tag(sbPhoto) | 1);
    for (QAction* a : {acZalogujSieDoInfoBIP, acZarejestrujSieWInfoBIP}) {
        QToolButton* b = DodajPrzyciskBelki(a->text(), 1);
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // As wide as the style needs for the whole text: the text's width
        // and a fixed margin cut its last letters under some styles.
        b->setFixedSize(b->sizeHint().width(), 19);
    }

    auto* uklad = new QVBoxLayout(Klient);
    auto* okres = new QGroupBox(QStringLiteral("Okres"), Klient);
    auto* uo = new QHBoxLayout(okres);
    seRok = new QSpinBox(okres);
    seRok->setObjectName(QStringLiteral("seRok"));
    // The upper limit is the current year at the moment the window is built, and UstawOkres and
    // PobierzOkres both take their year limits from this range.
    seRok->setRange(2008, QDate::currentDate().year());
    seMiesiac = new QSpinBox(okres);
    seMiesiac->setObjectName(QStringLiteral("seMiesiac"));
    seMiesiac->setRange(1, 12);
    uo->addWidget(new QLabel(QStringLiteral("Rok"), okres));
    uo->addWidget(seRok);
    uo->addWidget(new QLabel(QStringLiteral("Miesiąc"), okres));
    uo->addWidget(seMiesiac);
    uo->addStretch();
    uklad->addWidget(okres);

    auto* strony = new QTabWidget(Klient);
    treeZobowiazania = new TFlyTreeView(strony);
    treeZobowiazania->setObjectName(QStringLiteral("treeZobowiazania"));
    treeZobowiazania->setColumnCount(8);
    treeZobowiazania->setHeaderLabels({QStringLiteral("Osoba"), QStringLiteral("Firma"), QStringLiteral("Dokument"),
                                       QStringLiteral("Kwota aktualna"), QStringLiteral("Kwota doręczona"),
                                       QStringLiteral("Wysłano"), QStringLiteral("Status wiadomości"),
                                       QStringLiteral("Status doręczenia")});
    const int szerokosci[] = {200, 120, 100, 95, 95, 80, 80, 80};
    // Never narrower than the heading.
    for (int k = 0; k < 8; ++k)
        treeZobowiazania->setColumnWidth(k, qMax(szerokosci[k], treeZobowiazania->header()->sectionSizeHint(k)));
    strony->addTab(treeZobowiazania, QStringLiteral("Zobowiązania"));
    uklad->addWidget(strony, 1);

    auto* przyciski = new QHBoxLayout;
    for (QAction* a : {acZaznaczWszystko, acOdznaczWszystko, acPobierzStatusy, acStanKonta, acWyslij, acZakoncz}) {
        auto* b = new QPushButton(a->text(), Klient);
        // The button only triggers its action, so click and shortcut share one path. Its enabled
        // state follows the action through the changed signal, which is why UstawDostepnoscAkcji
        // needs to touch only the actions.
        connect(b, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, b, [a, b] { b->setEnabled(a->isEnabled()); });
        przyciski->addWidget(b);
        // The stretch after the second button keeps the two selection buttons on the left and
        // pushes the rest to the right.
        if (a == acOdznaczWszystko)
            przyciski->addStretch();
    }
    uklad->addLayout(przyciski);
    ReadPosition();

    // Any id that isn't positive becomes 0, for example -1; the value is later sent as ID_Firmy
    // with each message.
    idFirmy_ = AktualnaFirma.Id > 0 ? AktualnaFirma.Id : 0;
    const QDate roboczy = OkresRoboczy.Data;
    // A working period outside the year range, such as May 2007, would be ignored by UstawOkres
    // and leave the spin boxes at their own starting values, so today's date is used instead.
    const bool dobry = roboczy.isValid() && roboczy.year() >= 2008 && roboczy.year() <= QDate::currentDate().year();
    UstawOkres(dobry ? roboczy : QDate::currentDate());
    // Connected only after the period is set; otherwise changing year and month from code would
    // call the loader once for each.
    connect(seRok, &QSpinBox::valueChanged, this, [this] { ZmienionoOkres(); });
    connect(seMiesiac, &QSpinBox::valueChanged, this, [this] { ZmienionoOkres(); });
    // Missing account settings bring a warning but don't stop the window: the list is still loaded
    // below for viewing, with the other actions disabled.
    if (!CzyKontoUstawione())
        PokazKomunikat(QStringLiteral("Aby korzystać z tej funkcji należy najpierw ustawić parametry konta w usłudze "
                                      "InfoBIP.\nProszę wybrać \"Działanie i wygląd programu\" a następnie wprowadzić "
                                      "dane w sekcji \"Wysyłka SMS\"."),
                       QStringLiteral("Uwaga"), MB_ICONWARNING);
    UstawDostepnoscAkcji(true);
    // WczytajZobowiazania returns at once while this flag is false.
    wczytywanie_ = true;
    WczytajZobowiazania();
}

// Changes both fields or neither: a date outside the allowed years is ignored without a message.
// An invalid QDate reports year 0 and is refused the same way. Once the signals are connected,
// each field that really changes causes its own reload.
void TFPowiadomienia::UstawOkres(const QDate& d)
{
    if (d.year() >= seRok->minimum() && d.year() <= seRok->maximum() && d.month() >= 1 && d.month() <= 12) {
        seRok->setValue(d.year());
        seMiesiac->setValue(d.month());
    }
}

// The period is represented by the first day of its month, so 2024 and 3 give 2024-03-01. It
// throws on bad values, so callers run it inside the try block that shows their error message.
QDate TFPowiadomienia::PobierzOkres() const
{
    const QDate d(seRok->value(), seMiesiac->value(), 1);
    if (!d.isValid() || seRok->value() < seRok->minimum() || seRok->value() > seRok->maximum())
        throw std::runtime_error(
            QStringLiteral("W polach rok i miesiąc (Okres) występują niepoprawne wartości!").toStdString());
    return d;
}

// Login, password and sender are all required; one empty field counts as no account.
bool TFPowiadomienia::CzyKontoUstawione() const
{
    return !OpcjeProgramu.SMSLogin.isEmpty() && !OpcjeProgramu.SMSHaslo.isEmpty() && !OpcjeProgramu.SMSSender.isEmpty();
}

// Closing depends on the argument alone, so a user without an account can still leave the window.
// Everything else, the period fields included, also needs the account.
void TFPowiadomienia::UstawDostepnoscAkcji(bool on)
{
    acZakoncz->setEnabled(on);
    const bool reszta = on && CzyKontoUstawione();
    for (QAction* a : {acZaznaczWszystko, acOdznaczWszystko, acPobierzStatusy, acStanKonta, acWyslij,
                       acZalogujSieDoInfoBIP, acZarejestrujSieWInfoBIP})
        a->setEnabled(reszta);
    seRok->setEnabled(reszta);
    seMiesiac->setEnabled(reszta);
}

// Ties progress display to availability: showing it disables the actions, hiding it enables them
// again, subject to the account check in UstawDostepnoscAkcji.
void TFPowiadomienia::PokazPostep(bool pokaz, const QString& tytul, int maksimum)
{
    if (pokaz)
        Postep().Pokaz(tytul, maksimum, 1);
    else
        Postep().Ukryj();
    UstawDostepnoscAkcji(!pokaz);
}

// The cast relies on InitNode having attached this type to the node. The result can be null, so
// callers test it before use.
TZobowiazaniaDane* TFPowiadomienia::dane(QTreeWidgetItem* w)
{
    const TFlyTreeNode* n = TFlyTreeView::Node(w);
    return n ? static_cast<TZobowiazaniaDane*>(n->Data()) : nullptr;
}

// Returns the rows of all levels, parents before their children, collected up front so that
// callers can change items while looping.
QList<QTreeWidgetItem*> TFPowiadomienia::wiersze() const
{
    QList<QTreeWidgetItem*> l;
    for (QTreeWidgetItemIterator it(treeZobowiazania); *it; ++it)
        l.append(*it);
    return l;
}

// A row qualifies with a phone number plus at least one amount or a document text. The amounts are
// tested for presence, not value: an amount of 0.00 with a phone qualifies, and so does a row with
// only a document and a phone, but nothing does without the phone.
bool TFPowiadomienia::CzyDoWyslania(QTreeWidgetItem* row) const
{
    const TZobowiazaniaDane* d = dane(row);
    return d && (d->Kwota_Aktualna || d->Kwota_Doreczona || !row->text(Dokument).isEmpty()) && !d->Telefon.isEmpty();
}

// Fills the tree for the selected month. Errors from the period check, the query or the XML end in
// one message and a false result.
bool TFPowiadomienia::WczytajZobowiazania()
{
    if (!wczytywanie_)
        return false;
    TWaitCursor k;
    try {
        const QDate okres = PobierzOkres();
        auto komenda = DataM->CreateCommand(0);
        TADOCommandXML xml(komenda->Connection);
        xml.CommandText = QStringLiteral("exec RV_SMS_PobierzListeZobowiazan :Okres");
        xml.AddParameter(QStringLiteral("Okres"), okres, QMetaType::QDate);
        TZobowiazaniaLoad l(treeZobowiazania, xml.ExecuteXML());
        // The texts loaded here go straight into cells. The two amount columns are missing on
        // purpose: their values go through the node data and are formatted afterwards.
        l.AddColumn(Osoba, QStringLiteral("Nazwa"));
        l.AddColumn(Firma, QStringLiteral("Firma"));
        l.AddColumn(Dokument, QStringLiteral("Dokument"));
        l.AddColumn(Wyslano, QStringLiteral("Wyslano"));
        l.AddColumn(StatusWiadomosci, QStringLiteral("Status_Wiadomosci"));
        l.AddColumn(StatusDoreczenia, QStringLiteral("Status_Doreczenia"));
        // The order of these names defines the data indexes that StoreData switches on, from 0 for
        // Kwota_Aktualna to 6 for ID_Wysylki.
        const char* const slowa[] = {"Kwota_Aktualna", "Kwota_Doreczona", "Telefon",   "ID_Udzialowca",
                                     "Zrodlo_Tabela",  "Zrodlo_ID",       "ID_Wysylki"};
        for (int i = 0; i < 7; ++i)
            l.AddData(i, QString::fromLatin1(slowa[i]));
        l.Load(false);
        // Needs the finished load, because the sendable test reads both node data and the document
        // cell.
        for (QTreeWidgetItem* w : wiersze()) {
            // Setting a check state is what makes a checkbox appear, so rows that can't be sent
            // get none and later read as unchecked.
            if (CzyDoWyslania(w))
                w->setCheckState(Osoba, Qt::Unchecked);
            if (const TZobowiazaniaDane* d = dane(w)) {
                w->setText(KwotaAktualna, kwota(d->Kwota_Aktualna));
                w->setText(KwotaDoreczona, kwota(d->Kwota_Doreczona));
            }
        }
        wyglad();
        return true;
    } catch (const std::exception& e) {
        bladOperacji("Podczas ładowania danych wystąpił błąd:\n", e);
        return false;
    }
}

// Reapplies alignment, colours and fonts to every row after a load. Top-level rows are styled as
// white-on-grey headings and skip the rest.
void TFPowiadomienia::wyglad()
{
    int pozycja = 0;
    for (QTreeWidgetItem* w : wiersze()) {
        const TZobowiazaniaDane* d = dane(w);
        for (int k : {KwotaAktualna, KwotaDoreczona, Wyslano})
            w->setTextAlignment(k, k == Wyslano ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        if (!w->parent()) {
            QFont f = w->font(0);
            f.setBold(true);
            f.setPointSize(9);
            for (int k = 0; k < 8; ++k) {
                w->setBackground(k, QColor(160, 160, 164));
                w->setForeground(k, Qt::white);
                w->setFont(k, f);
            }
            continue;
        }
        // Sendable rows get the yellowish background. The counter advances only for the other
        // rows, so the white and light grey alternation ignores sendable rows in between: the
        // first plain row is white, the second grey.
        const QColor tlo = CzyDoWyslania(w) ? QColor(255, 249, 215) : (pozycja++ % 2 ? QColor(251, 251, 251) : Qt::white);
        for (int k = 0; k < 8; ++k)
            w->setBackground(k, tlo);
        // Rows directly under a heading are green, deeper ones red. The inner parent() call is
        // valid because top-level rows have already been skipped.
        w->setForeground(Osoba, w->parent()->parent() ? Qt::red : Qt::darkGreen);
        QFont f = w->font(0);
        f.setBold(true);
        w->setFont(KwotaAktualna, f);
        w->setFont(KwotaDoreczona, f);
        // A missing amount is treated as Currency(), so neither comparison holds and the text
        // colour is black.
        const Currency a = d && d->Kwota_Aktualna ? *d->Kwota_Aktualna : Currency();
        w->setForeground(KwotaAktualna, a < Currency() ? Qt::red : (a > Currency() ? Qt::blue : Qt::black));
        // Compares the optionals themselves, so a delivered amount that is missing while the
        // current one is set counts as different. With 120 current and 100 delivered the cell
        // turns red; with both missing it stays black.
        w->setForeground(KwotaDoreczona, d && d->Kwota_Doreczona != d->Kwota_Aktualna ? Qt::red : Qt::black);
    }
}

// Both spin boxes lead here, so changing year and month means two loads.
void TFPowiadomienia::ZmienionoOkres()
{
    WczytajZobowiazania();
}

// Touches only sendable rows; setting a state on others would give them a checkbox. The update
// bracket must be closed again by EndUpdate.
void TFPowiadomienia::ZaznaczWszystkie(Qt::CheckState stan)
{
    treeZobowiazania->BeginUpdate();
    for (QTreeWidgetItem* w : wiersze())
        if (CzyDoWyslania(w))
            w->setCheckState(Osoba, stan);
    treeZobowiazania->EndUpdate();
}

// Runs the task synchronously between showing and hiding the progress. The task has to return
// normally for the actions to be enabled again, which is why the database steps report their own
// errors and return false.
void TFPowiadomienia::zPostepem(const QString& tytul, int maksimum, const std::function<void()>& akcja)
{
    PokazPostep(true, tytul, maksimum);
    akcja();
    PokazPostep(false);
}

void TFPowiadomienia::acZaznaczWszystkoExecute()
{
    zPostepem(QStringLiteral("Zaznaczanie wszystkich pozycji ..."), 0, [this] { ZaznaczWszystkie(Qt::Checked); });
}

void TFPowiadomienia::acOdznaczWszystkoExecute()
{
    zPostepem(QStringLiteral("Odznaczanie wszystkich pozycji ..."), 0, [this] { ZaznaczWszystkie(Qt::Unchecked); });
}

// Executes the status procedure row by row and changes nothing in the tree; new statuses become
// visible only through the reload in acPobierzStatusyExecute. The first error ends the loop, with
// the earlier rows already processed.
bool TFPowiadomienia::SprawdzStatusyDoreczenia()
{
    treeZobowiazania->BeginUpdate();
    bool wynik = true;
    try {
        auto komenda = DataM->CreateCommand(0);
        komenda->CommandText = QStringLiteral("exec RV_SMS_Sprawdz_Status_Doreczenia :ID_Wysylki");
        // The reference points at the command's own parameter, so one command serves all rows by
        // changing just the value. Adding further parameters after this line could invalidate it.
        TParameter& p = komenda->AddParameter(QStringLiteral("ID_Wysylki"), -1, QMetaType::Int);
        for (QTreeWidgetItem* w : wiersze()) {
            const TZobowiazaniaDane* d = dane(w);
            // Rows without data or with a dispatch id of 0 are passed over.
            if (!d || d->ID_Wysylki == 0)
                continue;
            p.Value = d->ID_Wysylki;
            komenda->Execute();
        }
    } catch (const std::exception& e) {
        bladOperacji("Podczas sprawdzania statusów wystąpił błąd:\n", e);
        wynik = false;
    }
    treeZobowiazania->EndUpdate();
    return wynik;
}

void TFPowiadomienia::acPobierzStatusyExecute()
{
    zPostepem(QStringLiteral("Trwa pobieranie statusów ..."), 2, [this] {
        Postep().Krok();
        // The list is reloaded only if all checks ran; after an error the old contents stay on
        // screen.
        if (SprawdzStatusyDoreczenia()) {
            Postep().Krok();
            WczytajZobowiazania();
        }
    });
}

// Shows the first column of the first returned row as the account state.
bool TFPowiadomienia::SprawdzStanKonta()
{
    try {
        QString stan;
        bool jest = false;
        try {
            const qx::db::StatementsMayFail mayFail;
            auto r = DataM->EditConnection.Physical().exec(QStringLiteral("exec RV_SMS_Sprawdz_Stan_Konta"));
            jest = !r.eof();
            if (jest)
                stan = r.value(0).toString();
        } catch (const qx::db::DbError&) {
            jest = false;
        }
        if (!jest) {
            PokazKomunikat(QStringLiteral("Problem z pobraniem informacji o stanie konta!"), QStringLiteral("Stan konta"),
                           MB_ICONINFORMATION);
            return false;
        }
        PokazKomunikat(stan, QStringLiteral("Stan konta"), MB_ICONINFORMATION);
        return true;
    } catch (const std::exception& e) {
        bladOperacji("Podczas sprawdzania stanu konta wystąpił błąd:\n", e);
        return false;
    }
}

void TFPowiadomienia::acStanKontaExecute()
{
    zPostepem(QStringLiteral("Trawa pobieranie informacji o stanie konta ..."), 0, [this] { SprawdzStanKonta(); });
}

// Builds one message for each row that is sendable and checked, without touching the database. The
// sendable test also guarantees that the row has data, so the pointer is used below without
// another check.
schedules::TSMSMessages TFPowiadomienia::UtworzWiadomosci() const
{
    schedules::TSMSMessages m;
    for (QTreeWidgetItem* w : wiersze()) {
        if (!CzyDoWyslania(w) || w->checkState(Osoba) != Qt::Checked)
            continue;
        const TZobowiazaniaDane* d = dane(w);
        const QString tekst =
            schedules::TekstZobowiazaniaSMS(w->text(Osoba), w->text(Dokument), d->Kwota_Aktualna, d->Kwota_Doreczona);
        // The message text receives the optional amounts and can tell a missing one apart, but the
        // stored amount can't be absent and falls back to Currency().
        m.DodajWiadomosc(d->ID_Udzialowca, tekst, d->Kwota_Aktualna.value_or(Currency()), d->Zrodlo_ID,
                         d->Zrodlo_Tabela);
    }
    return m;
}

// Returns false both when nothing is checked and when sending fails, having shown a message in
// either case. Each message is its own procedure call, so an error at the third one stops the loop
// after two calls have completed.
bool TFPowiadomienia::WyslijWiadomosci()
{
    const schedules::TSMSMessages m = UtworzWiadomosci();
    if (m.Count() == 0) {
        PokazKomunikat(QStringLiteral("Zaznacz proszę pozycje do wysłania"), QStringLiteral("Uwaga"), MB_ICONINFORMATION);
        return false;
    }
    try {
        // Read once before the loop, so all messages of a batch carry the same period, and inside
        // the try because an invalid period throws.
        const QDate okres = PobierzOkres();
        auto komenda = DataM->CreateCommand(0);
        komenda->CommandText = QStringLiteral(
            "exec RV_SMS_ZapiszWyslij :ID_Firmy, :Kontekst, :Nazwa, :Tresc, :Dotyczy_Okresu, :Rodzaj_Kontaktu, "
            ":ID_Kontaktu, :ID_Szablonu, :ID_Uzytkownika, :Spersonalizowana, :Zrodlo_Tabela, :Zrodlo_ID, :Zrodlo_Pole, "
            ":Zrodlo_Wartosc");
        for (const schedules::TSMSMessage& w : m.Wiadomosci()) {
            // The command is reused, so the previous message's parameters must go first; otherwise
            // each round would add another set to them. The names must match the placeholders in
            // the command text above.
            komenda->Parameters.clear();
            komenda->AddParameter(QStringLiteral("ID_Firmy"), idFirmy_, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("Kontekst"), QStringLiteral("0"), QMetaType::QString);
            komenda->AddParameter(QStringLiteral("Nazwa"), QString(), QMetaType::QString);
            komenda->AddParameter(QStringLiteral("Tresc"), w.Tresc, QMetaType::QString);
            komenda->AddParameter(QStringLiteral("Dotyczy_Okresu"), okres, QMetaType::QDate);
            komenda->AddParameter(QStringLiteral("Rodzaj_Kontaktu"), QStringLiteral("U"), QMetaType::QString);
            komenda->AddParameter(QStringLiteral("ID_Kontaktu"), w.ID_Udzialowca, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("ID_Szablonu"), 0, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("ID_Uzytkownika"), AktualnyUzytkownik.Id, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("Spersonalizowana"), 0, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("Zrodlo_Tabela"), w.Zrodlo_Tabela, QMetaType::QString);
            komenda->AddParameter(QStringLiteral("Zrodlo_ID"), w.Zrodlo_ID, QMetaType::Int);
            komenda->AddParameter(QStringLiteral("Zrodlo_Pole"), QStringLiteral("KWOTA"), QMetaType::QString);
            komenda->AddParameter(QStringLiteral("Zrodlo_Wartosc"), w.Kwota.toPlainString());
            komenda->Execute();
        }
        return true;
    } catch (const std::exception& e) {
        bladOperacji("Podczas wysyłania wystąpił błąd:\n", e);
        return false;
    }
}

void TFPowiadomienia::acWyslijExecute()
{
    zPostepem(QStringLiteral("Trwa wysyłanie wiadomości ..."), 3, [this] {
        Postep().Krok();
        // This return leaves only the lambda, so zPostepem still hides the progress and enables
        // the actions. Nothing is waited for or reloaded in this case.
        if (!WyslijWiadomosci())
            return;
        Postep().Krok();
        QElapsedTimer czas;
        czas.start();
        // Gives the dispatch CzekanieMs of time before the list is read again. Events are
        // processed in slices of up to 50 ms so that the window keeps repainting, and the disabled
        // actions prevent a second send from starting meanwhile.
        while (czas.elapsed() < CzekanieMs)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        Postep().Krok();
        WczytajZobowiazania();
    });
}

// The gateway's page in the information desktop, and where to find it.
void TFPowiadomienia::otworzStrone(const std::function<void()>& strona, const QString& ktora)
{
    // The callback may be unset, and calling an empty std::function would throw. The message
    // appears in both cases.
    if (strona)
        strona();
    PokazKomunikat(QStringLiteral("Strona ") + ktora + QStringLiteral(" portalu InfoBIP otwiera się w panelu "
                                                                     "infromacyjnym.\nZamknij ten formularz aby "
                                                                     "przejść do panelu."),
                   QStringLiteral("Wysyłanie SMS"), MB_ICONINFORMATION);
}

void TFPowiadomienia::acZalogujSieDoInfoBIPExecute()
{
    // The callback is read at the time of the click, so one registered after this window was
    // opened still takes effect.
    otworzStrone(firms::UslugiKonfiguracji.OtworzStroneLogowaniaSMS, QStringLiteral("logowania"));
}

void TFPowiadomienia::acZarejestrujSieWInfoBIPExecute()
{
    otworzStrone(firms::UslugiKonfiguracji.OtworzStroneRejestracjiSMS, QStringLiteral("rejestracji"));
}

// Escape closes the window from here: the key is cleared through the reference and the base
// handler doesn't see it. Other keys go on to the base class.
void TFPowiadomienia::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        reject();
        return;
    }
    TFFormatka::FormKeyDown(key, shift);
}

// Qt's reject() ends in done(), so the position is saved for Escape and for the closing action
// alike, matching the ReadPosition call in the constructor.
void TFPowiadomienia::done(int r)
{
    SavePosition();
    TFFormatka::done(r);
}

} // namespace qx::schedules_ui
