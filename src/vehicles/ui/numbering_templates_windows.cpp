// SPDX-License-Identifier: GPL-3.0-or-later
#include "vehicles_ui/numbering_templates_windows.h"
#include "core/data/command.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/dataset.h"
#include "core/messages/emess_out.h"
#include "core/ui/application_exception.h"
#include "core/messages/messages.h"
#include "core/numbering/numbering.h"
#include "core/session/session_records.h"
#include "platform/db/connection.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qx::vehicles_ui {

using qx::vehicles::SzablonRodzaju;

namespace {

// Supplies the default period for the template editor: the program's working month when one is
// set, otherwise today.
QDate dzienMiesiaca()
{
    return AktualnyMiesiac.isValid() ? AktualnyMiesiac : QDate::currentDate();
}

// Remembers the text on entering, calls back on leaving when it changed.
void poZmianie(QLineEdit* e, QObject* kontekst, std::function<void()> f)
{
    // The text is kept behind a shared pointer because the lambda's own captures are read-only,
    // yet it has to update the value. The comparison is with the text last handled, at first the
    // one present when the field was wired. A value set by code in between therefore counts as a
    // change at the next editingFinished. The signal can come for Enter and again on losing focus,
    // and the comparison swallows the second.
    auto tekst = std::make_shared<QString>(e->text());
    QObject::connect(e, &QLineEdit::editingFinished, kontekst, [e, tekst, f] {
        if (e->text() == *tekst)
            return;
        *tekst = e->text();
        f();
    });
}

} // namespace

// Edits one numbering template and the counter behind it. The format text decides whether the
// period is a month or a year, the period selects the counter, and format, period and number
// together give the preview. The caller sets the checkbox and the format between construction and
// exec(), and the first showEvent derives the rest from them. The template is read back by the
// caller after OK, while the counter is written directly by ENumberSaveClick.
TFSzablon::TFSzablon(qx::db::Connection& c, int idFirmy, int rodzaj, QWidget* owner)
    : TFFormatka(owner), c_(c), idFirmy_(idFirmy), rodzaj_(rodzaj)
{
    setObjectName(QStringLiteral("FSzablon"));
    setWindowTitle(QStringLiteral("Edycja szablonu"));
    auto* uklad = new QVBoxLayout(Klient);
    CAutomatycznaNumeracja = new QCheckBox(QStringLiteral("Automatyczna numeracja"), Klient);
    CAutomatycznaNumeracja->setObjectName(QStringLiteral("CAutomatycznaNumeracja"));
    uklad->addWidget(CAutomatycznaNumeracja);
    auto* pola = new QFormLayout;
    EFormat = new QLineEdit(Klient);
    EFormat->setObjectName(QStringLiteral("EFormat"));
    EFormat->setMaxLength(30);
    pola->addRow(QStringLiteral("Format Numeru"), EFormat);
    LOkres = new QLabel(QStringLiteral("Za rok"), Klient);
    // "0" marks a period not chosen yet; EFormatChange replaces it on first show.
    EOkres = new QLineEdit(QStringLiteral("0"), Klient);
    EOkres->setObjectName(QStringLiteral("EOkres"));
    pola->addRow(LOkres, EOkres);
    LNumber = new QLabel(QStringLiteral("Kolejny numer"), Klient);
    ENumber = new QLineEdit(QStringLiteral("1"), Klient);
    ENumber->setObjectName(QStringLiteral("ENumber"));
    // Negative numbers pass the validator and are refused later in ENumberSaveClick. QLineEdit
    // holds back editingFinished while the text is not acceptable, so an empty field or a lone
    // minus does not trigger ENumberChange.
    ENumber->setValidator(new QIntValidator(-9999999, 9999999, ENumber));
    pola->addRow(LNumber, ENumber);
    ENumberSave = new QPushButton(QStringLiteral("&Ustaw kolejny numer"), Klient);
    ENumberSave->setObjectName(QStringLiteral("ENumberSave"));
    pola->addRow(QString(), ENumberSave);
    EWynik = new QLineEdit(Klient);
    EWynik->setObjectName(QStringLiteral("EWynik"));
    EWynik->setEnabled(false);
    pola->addRow(QStringLiteral("Wynik"), EWynik);
    uklad->addLayout(pola);
    uklad->addWidget(new QLabel(QStringLiteral("Składniki formatu : #### - numer, @@ - miesiąc, $$ lub $$$$ - rok "),
                                Klient));
    uklad->addWidget(new QLabel(QStringLiteral("Numer i miesiąc jest dopełniany zerami od lewej strony"), Klient));

    connect(CAutomatycznaNumeracja, &QCheckBox::toggled, this, [this] { UstawDostepnosc(); });
    poZmianie(EFormat, this, [this] { EFormatChange(); });
    poZmianie(EOkres, this, [this] { EOkresChange(); });
    poZmianie(ENumber, this, [this] { ENumberChange(); });
    connect(ENumberSave, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { ENumberSaveClick(); }); });
}

void TFSzablon::showEvent(QShowEvent* e)
{
    TFFormatka::showEvent(e);
    // A window can receive showEvent more than once. Without this flag a later show would reset
    // the period and reload the counter over what the user has typed.
    if (pokazany_)
        return;
    pokazany_ = true;
    // Starting from "yearly" makes a template with @ take the first branch of EFormatChange, which
    // fills in the month. A template without @ reaches the branch for "0" and gets the year.
    naMiesiac_ = false;
    EFormatChange();
    EOkresChange();
    // setChecked(false) on a box that is already unchecked emits no toggled signal, so the initial
    // state has to be applied explicitly.
    UstawDostepnosc();
}

void TFSzablon::UstawDostepnosc()
{
    const bool on = CAutomatycznaNumeracja->isChecked();
    // The casts give the list one element type, which a braced range needs. EWynik is left out
    // because it stays disabled in either state.
    for (QWidget* w : {static_cast<QWidget*>(EFormat), static_cast<QWidget*>(EOkres),
                       static_cast<QWidget*>(ENumber), static_cast<QWidget*>(ENumberSave),
                       static_cast<QWidget*>(LOkres), static_cast<QWidget*>(LNumber)})
        w->setEnabled(on);
}

void TFSzablon::EFormatChange()
{
    const QDate d = dzienMiesiaca();
    // An @ in the format means numbering per month. In May 2024, adding @@ to a yearly template
    // changes the period from "2024" to "5/2024", and removing it changes it back. If the kind of
    // period stays the same, a period typed by the user is kept.
    const bool miesieczny = EFormat->text().contains(u'@');
    if (miesieczny && !naMiesiac_) {
        // The flag has to change before czytajOkres, which parses the period text according to it.
        naMiesiac_ = true;
        LOkres->setText(QStringLiteral("Za miesiąc"));
        EOkres->setText(QString::number(d.month()) + u'/' + QString::number(d.year()));
        czytajOkres(true);
    } else if (!miesieczny && naMiesiac_) {
        naMiesiac_ = false;
        LOkres->setText(QStringLiteral("Za rok"));
        EOkres->setText(QString::number(d.year()));
        czytajOkres(true);
    } else if (EOkres->text() == QStringLiteral("0")) {
        naMiesiac_ = false;
        LOkres->setText(QStringLiteral("Za rok"));
        EOkres->setText(QString::number(d.year()));
        czytajOkres(true);
    }
    pokazWynik();
}

// Parses the period and, on request, loads its counter. Pass true when the period has changed, as
// ENumber is then overwritten from the database; pass false when the number itself was just typed
// and must survive.
void TFSzablon::czytajOkres(bool zLicznikiem)
{
    okres_ = qx::vehicles::ParsujOkres(EOkres->text(), naMiesiac_);
    const bool poprawny = okres_.Poprawny();
    if (zLicznikiem) {
        // A period that does not parse gets a default counter without touching the database.
        licznik_ = poprawny ? qx::vehicles::OdczytajLicznik(c_, idFirmy_, okres_, rodzaj_)
                            : qx::vehicles::StanLicznika{};
        // setText does not emit editingFinished, so this does not call back into ENumberChange.
        ENumber->setText(QString::number(licznik_.Numer));
    }
    // Hiding the number and its button keeps the user from setting a counter for a period that
    // could not be parsed.
    LNumber->setVisible(poprawny);
    ENumber->setVisible(poprawny);
    ENumberSave->setVisible(poprawny);
}

void TFSzablon::EOkresChange()
{
    czytajOkres(true);
    pokazWynik();
}

void TFSzablon::ENumberChange()
{
    // Loading the counter here would replace the number the user has just entered.
    czytajOkres(false);
    pokazWynik();
}

void TFSzablon::pokazWynik()
{
    // Relies on okres_, so czytajOkres has to run first. By the legend in the dialog,
    // "####/@@/$$$$" with number 7 and May 2024 gives "0007/05/2024". An empty number field counts
    // as 0.
    EWynik->setText(NumerWgSzablonu(EFormat->text(), okres_.Miesiac, okres_.Rok, ENumber->text().toInt()));
}

void TFSzablon::ENumberSaveClick()
{
    const int numer = ENumber->text().toInt();
    // Zero is accepted; only negative values are refused.
    if (numer < 0) {
        PokazKomunikat(QStringLiteral("Podany numer jest niewłaściwy"), QStringLiteral("Błąd"), MB_ICONWARNING);
        return;
    }
    czytajOkres(false);
    // The counter is written now and not on OK. Cancelling the dialog afterwards does not take it
    // back, since BKonfigurujClick simply returns in that case. The counter is then read again so
    // that licznik_ matches what is stored.
    qx::vehicles::UstawKolejnyNumer(c_, idFirmy_, okres_, rodzaj_, numer);
    licznik_ = qx::vehicles::OdczytajLicznik(c_, idFirmy_, okres_, rodzaj_);
}

void TFSzablon::BOKClick()
{
    // Manual numbering needs no template, so an empty or malformed one is let through.
    if (!CAutomatycznaNumeracja->isChecked())
        return;
    if (EFormat->text().trimmed().isEmpty())
        throw EMessOut(EFormat, nullptr, QStringLiteral("Nieprawidłowy szablon"), QString(), 0);
    // The engine has said why the template is no good.
    if (NumerWgSzablonu(EFormat->text(), 2, 2002, 1).isEmpty())
        throw EMessOut(EFormat, nullptr, QString(), QString(), 0);
}

// Lists the numbering templates of the current firm in three groups and saves them together.
// PrepareForm loads wiersze_, zbudujWiersze turns them into rows, BKonfigurujClick changes them in
// memory, and ApplyChanges hands them over for saving.
TFSzablony::TFSzablony(QWidget* owner) : TFFormatkaEdit(owner)
{
    setObjectName(QStringLiteral("FSzablony"));
    setWindowTitle(QStringLiteral("Szablony numeracji dokumentów"));
    LabelName->setText(QStringLiteral("Konfiguruj szablony dla automatycznej numeracji dokumentów"));
    LName->setText(QString());
    auto* uklad = new QVBoxLayout(Klient);
    auto grupa = [this, uklad](const QString& tytul, bool przewijana) -> QWidget* {
        auto* g = new QGroupBox(tytul, Klient);
        auto* wnetrze = new QVBoxLayout(g);
        auto* siatka = new QWidget(g);
        // A layout constructed with a widget as parent installs itself on it. zbudujWiersze relies
        // on this when it casts the widget's layout back to QGridLayout.
        new QGridLayout(siatka);
        if (przewijana) {
            auto* s = new QScrollArea(g);
            s->setWidgetResizable(true);
            s->setWidget(siatka);
            s->setMinimumHeight(200);
            wnetrze->addWidget(s);
        } else {
            wnetrze->addWidget(siatka);
        }
        uklad->addWidget(g);
        return siatka;
    };
    place_ = grupa(QStringLiteral(" Płace "), false);
    zrodla_ = grupa(QStringLiteral(" Dowody wewnętrzne "), true);
    inne_ = grupa(QStringLiteral("Inne"), false);

    // The command texts are generated from the list of prefixes. A prefix X yields the columns
    // X_SZABLON and X_AUTO, with :X_SZABLON and :X_AUTO as parameters. ApplyChanges sets
    // parameters by the keys of WartosciSzablonow, so those names have to match these. ID is left
    // out of the update's assignments because it only selects the row.
    QStringList kolumny{QStringLiteral("ID")};
    for (const QString& p : qx::vehicles::PrzedrostkiSzablonow())
        kolumny << p + QStringLiteral("_SZABLON") << p + QStringLiteral("_AUTO");
    QStringList parametry;
    QStringList przypisania;
    for (const QString& k : kolumny) {
        parametry << u':' + k;
        if (k != QStringLiteral("ID"))
            przypisania << k + QStringLiteral(" = :") + k;
    }
    InsertCommand = QStringLiteral("insert into rv_dane_firmy (") + kolumny.join(QStringLiteral(", "))
                    + QStringLiteral(") values (") + parametry.join(QStringLiteral(", ")) + u')';
    UpdateCommand = QStringLiteral("update rv_dane_firmy set ") + przypisania.join(QStringLiteral(", "))
                    + QStringLiteral(" where id = :ID");
}

qx::db::Connection& TFSzablony::polaczenie()
{
    // The command's own connection comes first, so that reads and the extra write in ApplyChanges
    // use the one the form saves through.
    if (Polecenie && Polecenie->Connection)
        return Polecenie->Connection->Physical();
    return DataM->EditConnection.Physical();
}

void TFSzablony::PrepareForm(bool)
{
    QVariantMap wiersz;
    // In mode 2 with a record at hand the column values are taken from that record and passed on.
    // Otherwise SzablonyFirmy receives a null pointer and has to do without them.
    const bool zWiersza = trybEdycji() == 2 && Rekord;
    if (zWiersza)
        for (const QString& p : qx::vehicles::PrzedrostkiSzablonow())
            for (const QString& k : {p + QStringLiteral("_SZABLON"), p + QStringLiteral("_AUTO")})
                wiersz.insert(k, Rekord->FieldByName(k).Value());
    // The object id is the current firm's in every mode, in line with the ID set in ApplyChanges.
    UstawIdObiektu(AktualnaFirma.Id);
    wiersze_ = qx::vehicles::SzablonyFirmy(polaczenie(), AktualnaFirma.Id, zWiersza ? &wiersz : nullptr);
    zbudujWiersze();
}

void TFSzablony::zbudujWiersze()
{
    // etykiety_ runs parallel to wiersze_: the label at index i belongs to the template at index
    // i. It must be rebuilt whenever wiersze_ is.
    etykiety_.clear();
    int wPlace = 0, wZrodla = 0, wInne = 0;
    for (int i = 0; i < wiersze_.size(); ++i) {
        const SzablonRodzaju& s = wiersze_[i];
        // Positive kinds go to the scrolled group, 0 to -2 to the payroll group and anything lower
        // to the last one. So 5 lands in zrodla_, -1 in place_ and -3 in inne_. Each group counts
        // its own grid rows, and the choice of counter below must follow the same limits.
        QWidget* cel = s.Rodzaj > 0 ? zrodla_ : (s.Rodzaj >= -2 ? place_ : inne_);
        int& w = s.Rodzaj > 0 ? wZrodla : (s.Rodzaj >= -2 ? wPlace : wInne);
        auto* siatka = static_cast<QGridLayout*>(cel->layout());
        auto* nazwa = new QLabel(s.Nazwa, cel);
        auto* szablon = new QLabel(cel);
        auto* przycisk = new QPushButton(QStringLiteral("Konfiguruj"), cel);
        if (s.Rodzaj > 0) {
            nazwa->setObjectName(QStringLiteral("La") + QString::number(s.Rodzaj));
            szablon->setObjectName(QStringLiteral("Lb") + QString::number(s.Rodzaj));
            przycisk->setObjectName(QStringLiteral("Bu") + QString::number(s.Rodzaj));
        }
        siatka->addWidget(nazwa, w, 0);
        siatka->addWidget(szablon, w, 1);
        siatka->addWidget(przycisk, w, 2);
        ++w;
        // The label has to be in the list before ustawEtykieteSzablonu(i) runs, because that
        // method finds it by index.
        etykiety_ << szablon;
        // The kind is copied for the click handler. A captured reference into wiersze_ would
        // dangle once the list is replaced.
        const int rodzaj = s.Rodzaj;
        connect(przycisk, &QPushButton::clicked, this, [this, rodzaj] {
            WykonajZKomunikatem([this, rodzaj] { BKonfigurujClick(rodzaj); });
        });
        ustawEtykieteSzablonu(i);
    }
}

void TFSzablony::ustawEtykieteSzablonu(int i)
{
    const SzablonRodzaju& s = wiersze_[i];
    etykiety_[i]->setToolTip(s.Szablon);
    etykiety_[i]->setText(s.Automatyczny ? QStringLiteral("Szablon : ") + s.Szablon
                                         : QStringLiteral("Numeracja ręczna"));
}

// Returns the text shown on the label, including its "Szablon : " prefix or the manual numbering
// wording, not the bare template. A kind that is not listed gives an empty string.
QString TFSzablony::TekstSzablonu(int rodzaj) const
{
    for (int i = 0; i < wiersze_.size(); ++i)
        if (wiersze_[i].Rodzaj == rodzaj)
            return etykiety_[i]->text();
    return {};
}

void TFSzablony::BKonfigurujClick(int rodzaj)
{
    for (int i = 0; i < wiersze_.size(); ++i) {
        SzablonRodzaju& s = wiersze_[i];
        if (s.Rodzaj != rodzaj)
            continue;
        TFSzablon edytor(polaczenie(), AktualnaFirma.Id, rodzaj, this);
        edytor.LName->setText(rodzaj < 0 ? s.Nazwa : QStringLiteral("Dowód wewnętrzny - ") + s.Nazwa);
        edytor.CAutomatycznaNumeracja->setChecked(s.Automatyczny);
        edytor.EFormat->setText(s.Szablon);
        // The optional hook runs after the fields are filled and before the dialog opens, so it
        // sees the final starting values and may still change them.
        if (PrzedPokazaniemEdytora)
            PrzedPokazaniemEdytora(edytor);
        // Without OK the row stays as it was. With OK only the memory copy and its label change;
        // the templates are saved later by ApplyChanges.
        if (edytor.exec() != mrOk)
            return;
        s.Automatyczny = edytor.CAutomatycznaNumeracja->isChecked();
        s.Szablon = edytor.EFormat->text();
        ustawEtykieteSzablonu(i);
        return;
    }
}

void TFSzablony::ApplyChanges(TCommand& p)
{
    // Fills the parameters of the given command without executing it here.
    p.ParamByName(QStringLiteral("ID")).Value = AktualnaFirma.Id;
    const QVariantMap v = qx::vehicles::WartosciSzablonow(wiersze_);
    for (auto i = v.cbegin(); i != v.cend(); ++i)
        p.ParamByName(i.key()).Value = i.value();
    // The templates of the document kinds are saved by a separate call that takes effect at this
    // point, not through the command's parameters. Both parts are built from the same wiersze_.
    qx::vehicles::ZapiszSzablonyZrodel(polaczenie(), wiersze_);
}

void registerTemplateTypes(ObjectTypeRegistry& registry)
{
    registry.registerEditForm(61, [](QObject* owner) { return new TFSzablony(qobject_cast<QWidget*>(owner)); });
}

} // namespace qx::vehicles_ui
