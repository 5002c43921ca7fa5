// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/templates_wizard.h"
#include "schedules_ui/schedule_form.h"
#include "schedules_ui/task_plan_services.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/ini_options.h"
#include "framework/browser/record_operations.h"
#include "framework/forms/widgets.h"
#include "framework/progress/progress.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::schedules_ui {

using namespace qx::schedules;

namespace {

// Creates schedules in bulk from templates. A template becomes a frame of editable settings;
// beside the frames of a side, companies or shareholders, stands a tree with task kinds at the top
// level and the companies or shareholders they concern below. Frame and task node are matched by
// kind number, and the node of kind 0 mirrors the ticks of the others. BUtworzClick greys entries
// that would duplicate existing schedules, asks about them, has the schedules inserted frame by
// frame and then clears the greying. The ustawia_ flag is raised while code sets boxes, so the
// itemChanged handler ignores those changes.
constexpr int RolaRodzaju = Qt::UserRole + 2;

// The trees have two levels, so an item without a parent is a task and one with a parent is a
// company or shareholder. Null gives false.
bool wezelZadania(const QTreeWidgetItem* w)
{
    return w && !w->parent();
}

} // namespace

// Turns a template into starting values the user may change. The mode, day of period, side, kind
// and months back get no field and go from the template straight into PolecenieWstawienia.
TFrRamkaHarmonogramu::TFrRamkaHarmonogramu(const TSzablonHarmonogramu& s, QWidget* parent) : QWidget(parent), Szablon(s)
{
    setObjectName(s.Ramka);
    auto* u = new QVBoxLayout(this);
    auto* g = new QGroupBox(s.Podpis, this);
    u->addWidget(g);
    auto* f = new QFormLayout(g);
    dtDataOd = PoleDaty(g, "dtDataOd");
    dtDataDo = PoleDaty(g, "dtDataDo");
    // The template's start rule is worked out against today's date, so the same template proposes
    // different starts on different days.
    dtDataOd->setDate(DataStartuSzablonu(s.Start, QDate::currentDate()));
    dtDataDo->setDate(QDate::currentDate().addDays(1));
    lbDo = new QLabel(QStringLiteral("Do"), g);
    cbDoOdwolania = new QCheckBox(QStringLiteral("Bez ograniczeń"), g);
    cbDoOdwolania->setChecked(true);
    neWyprzedzenie = new QSpinBox(g);
    neWyprzedzenie->setRange(0, 99999);
    neWyprzedzenie->setValue(s.Wyprzedzenie);
    neWyprzedzenie->setSuffix(QStringLiteral(" dni"));
    cbOmijajDniWolne = new QCheckBox(QStringLiteral("Omijaj dni wolne oraz weekendy"), g);
    cbOmijajDniWolne->setChecked(true);
    eNazwaHarmonogramu = new QLineEdit(s.Nazwa, g);
    eNazwaHarmonogramu->setMaxLength(50);
    cbDlaWszystkich = new QCheckBox(QStringLiteral("Dla wszystkich dodawanych później"), g);
    cbDlaWszystkich->setChecked(true);
    f->addRow(QStringLiteral("Od"), dtDataOd);
    f->addRow(lbDo, dtDataDo);
    f->addRow(cbDoOdwolania);
    f->addRow(QStringLiteral("Wyprzedzenie"), neWyprzedzenie);
    f->addRow(cbOmijajDniWolne);
    f->addRow(QStringLiteral("Nazwa"), eNazwaHarmonogramu);
    f->addRow(cbDlaWszystkich);
    auto* opis = new QLabel(s.Opis, g);
    opis->setWordWrap(true);
    f->addRow(QStringLiteral("Dod. informacje"), opis);
    connect(cbDoOdwolania, &QCheckBox::clicked, this, &TFrRamkaHarmonogramu::cbDoOdwolaniaClick);
    // setChecked does not emit clicked, so the starting state must be applied by hand. The box
    // starts ticked, hence the end date starts hidden.
    cbDoOdwolaniaClick();
}

// Only the visibility changes. The hidden end date keeps its value and reappears with it when the
// box is unticked.
void TFrRamkaHarmonogramu::cbDoOdwolaniaClick()
{
    dtDataDo->setVisible(!cbDoOdwolania->isChecked());
    lbDo->setVisible(!cbDoOdwolania->isChecked());
}

// Joins the edited fields with the fixed parts of the template. Nothing is written here;
// wprowadzHarmonogram passes the result on together with the chosen ids.
TNowyHarmonogram TFrRamkaHarmonogramu::PolecenieWstawienia() const
{
    TNowyHarmonogram h;
    h.Nazwa = eNazwaHarmonogramu->text();
    h.Od = dtDataOd->date();
    // Filled even when the schedule has no end, so the receiver has to look at BezOgraniczen
    // before using it.
    h.Do = dtDataDo->date();
    h.BezOgraniczen = cbDoOdwolania->isChecked();
    h.Tryb = Szablon.Tryb;
    h.DzienOkresu = Szablon.DzienOkresu;
    h.Omijaj = cbOmijajDniWolne->isChecked() ? 7 : 0;
    h.Wyprzedzenie = neWyprzedzenie->value();
    h.Firma = Szablon.Firma;
    h.Rodzaj = Szablon.Rodzaj;
    h.DlaWszystkich = cbDlaWszystkich->isChecked();
    h.MiesiaceWstecz = Szablon.MiesiaceWstecz;
    return h;
}

// The order matters: the trees and their task nodes must exist before the companies and
// shareholders are hung under them, and the change handler is connected last.
TFAutomatHarmonogramow::TFAutomatHarmonogramow(QWidget* owner) : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Dodawanie harmonogramów"));
    LabelName->setText(QString());
    LName->setText(QStringLiteral("Dodawanie harmonogramów szablonami"));
    Rozciagliwa = true;
    resize(900, 640);
    // Creating does not close the window, so there is no OK button; BUtworz does the work and
    // BAnuluj serves as Close.
    BOK->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    auto* u = new QVBoxLayout(Klient);
    Strony = new QTabWidget(Klient);
    u->addWidget(Strony);
    // Page 0 is for companies and page 1 for shareholders. ListaClick relies on the same numbering
    // when it indexes przewijanie_.
    for (int strona = 0; strona < 2; ++strona) {
        const bool firmy = strona == 0;
        auto* s = new QWidget(Strony);
        auto* us = new QHBoxLayout(s);
        auto* przew = new QScrollArea(s);
        przew->setWidgetResizable(true);
        auto* ramki = new QWidget(przew);
        auto* ur = new QVBoxLayout(ramki);
        for (const TSzablonHarmonogramu& sz : SzablonyHarmonogramow())
            if (sz.Firma == firmy) {
                auto* r = new TFrRamkaHarmonogramu(sz, ramki);
                ur->addWidget(r);
                // Ramki holds the frames of both sides in one list, so code walking it has to look
                // at Szablon.Firma to find the right tree.
                Ramki.append(r);
            }
        przew->setWidget(ramki);
        przewijanie_[strona] = przew;
        us->addWidget(przew, 3);
        auto* drzewo = new QTreeWidget(s);
        drzewo->setHeaderLabels({firmy ? QStringLiteral("Firma") : QStringLiteral("Udziałowiec")});
        us->addWidget(drzewo, 2);
        (firmy ? ftListaFirm : ftListaUdzialowcow) = drzewo;
        Strony->addTab(s, firmy ? QStringLiteral("&Firma") : QStringLiteral("U&działowiec"));
        wypelnijZadania(drzewo, firmy);
        connect(drzewo, &QTreeWidget::itemClicked, this, [this, drzewo](QTreeWidgetItem* w) { ListaClick(drzewo, w); });
    }
    wczytajFirmyUdzialowcow(false);
    wczytajFirmyUdzialowcow(true);
    // Connected after loading, so the first fill does not reach the handler. Both trees share it,
    // and it finds its tree from the changed item.
    for (QTreeWidget* d : {ftListaFirm, ftListaUdzialowcow})
        connect(d, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* w, int) { ftListaFirmStateChanged(w); });
    auto* pasek = BAnuluj->parentWidget();
    TQXShortcutLabel* l = nullptr;
    BUtworz = DodajPrzyciskZeSkrotem(pasek, qobject_cast<QBoxLayout*>(pasek->layout()), QStringLiteral("&Utwórz"),
                                     QStringLiteral("Ctrl+U"), int(Qt::CTRL) | Qt::Key_U, l);
    BUtworz->setObjectName(QStringLiteral("BUtworz"));
    connect(BUtworz, &QPushButton::clicked, this, &TFAutomatHarmonogramow::BUtworzClick);
    Strony->setCurrentIndex(0);
}

// Builds just the top level. Clearing the tree drops the children too, so wczytajFirmyUdzialowcow
// must run afterwards to bring the entries back.
void TFAutomatHarmonogramow::wypelnijZadania(QTreeWidget* d, bool firmy)
{
    d->clear();
    for (const TWezelZadania& w : WezlyZadan(firmy)) {
        auto* z = new QTreeWidgetItem(d, {w.Tekst});
        z->setData(0, RolaRodzaju, w.Rodzaj);
        if (w.Rodzaj != 0) {
            z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
            z->setCheckState(0, Qt::Checked);
        } else {
            // A new QTreeWidgetItem is checkable by default, so the flag has to be taken away. The
            // kind 0 node shows no box of its own, though its children do.
            z->setFlags(z->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
}

// Reads one side's rows once, then adds an item under each task the row concerns. A company that
// fits three tasks thus appears three times with the same id, which is how ftListaFirmStateChanged
// finds its copies.
void TFAutomatHarmonogramow::wczytajFirmyUdzialowcow(bool udzialowcy)
{
    TWaitCursor kursor;
    QTreeWidget* d = udzialowcy ? ftListaUdzialowcow : ftListaFirm;
    std::vector<QVariantMap> wiersze;
    // An exception does not stop the window from opening: the tree is filled from the rows read up
    // to that point, possibly none.
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = DataM->EditConnection.Execute(QStringLiteral("exec RV_DostepUzytkownikaDoFirmUdzialowcow ?, ?, ?"),
                                                    qx::db::Params(QVariantList{AktualnyUzytkownik.Id, udzialowcy ? 0 : 1,
                                                                                OpcjeIni.TylkoWlasneFirmy ? 1 : 0}));
             !r.eof(); r.next()) {
            QVariantMap w;
            for (int i = 0; i < r.columnCount(); ++i)
                w.insert(r.columnName(i), r.value(i));
            wiersze.push_back(w);
        }
    } catch (const std::exception&) {
    }
    // On a repeated load the handler would already be connected and would react to each box set
    // below.
    ustawia_ = true;
    TProgressWindow postep(true, udzialowcy ? QStringLiteral("Ładowanie udziałowców i zadań...")
                                            : QStringLiteral("Ładowanie firm i zadań..."),
                           d->topLevelItemCount());
    for (int i = 0; i < d->topLevelItemCount(); ++i) {
        QTreeWidgetItem* z = d->topLevelItem(i);
        postep.KrokZOpisem(z->text(0));
        const int rodzaj = z->data(0, RolaRodzaju).toInt();
        for (const QVariantMap& w : wiersze) {
            if (!CzyZadanieDotyczy(rodzaj, !udzialowcy, w))
                continue;
            QVariant nazwa, id;
            // Column names may come back in different case depending on the database engine, and
            // QVariantMap keys are case-sensitive, so a direct lookup could miss them.
            for (auto it = w.cbegin(); it != w.cend(); ++it) {
                if (it.key().compare(QLatin1String("NAZWA"), Qt::CaseInsensitive) == 0)
                    nazwa = it.value();
                if (it.key().compare(QLatin1String("Firma"), Qt::CaseInsensitive) == 0)
                    id = it.value();
            }
            auto* f = new QTreeWidgetItem(z, {nazwa.toString().trimmed()});
            f->setData(0, RolaIdListy, id.toLongLong());
            f->setFlags(f->flags() | Qt::ItemIsUserCheckable);
            f->setCheckState(0, Qt::Checked);
        }
    }
    // Sorts the task nodes as well as their children. A node's position therefore says nothing
    // about its kind, and it must be looked up through ZnajdzWezelZadania.
    d->sortItems(0, Qt::AscendingOrder);
    ustawia_ = false;
}

// Returns null when the tree has no node of that kind; callers have to check for it.
QTreeWidgetItem* TFAutomatHarmonogramow::ZnajdzWezelZadania(QTreeWidget* d, int rodzaj) const
{
    for (int i = 0; i < d->topLevelItemCount(); ++i)
        if (d->topLevelItem(i)->data(0, RolaRodzaju).toInt() == rodzaj)
            return d->topLevelItem(i);
    return nullptr;
}

// Scrolls to the frames that belong to the clicked task, or to the task above the clicked company
// or shareholder.
void TFAutomatHarmonogramow::ListaClick(QTreeWidget* d, QTreeWidgetItem* w)
{
    if (!w)
        return;
    const int rodzaj = (wezelZadania(w) ? w : w->parent())->data(0, RolaRodzaju).toInt();
    // Further clicks within the same kind leave the scroll position as the user set it.
    if (rodzaj == ostatniRodzaj_)
        return;
    ostatniRodzaj_ = rodzaj;
    const bool firmy = d == ftListaFirm;
    // The side is compared as well as the kind, since Ramki mixes both sides and a frame from the
    // other page must not be scrolled to.
    for (TFrRamkaHarmonogramu* r : Ramki)
        if (r->Szablon.Firma == firmy && r->Tag() == rodzaj)
            przewijanie_[firmy ? 0 : 1]->ensureWidgetVisible(r);
}

// Keeps the copies of one company or shareholder in step. A change under kind 0 is copied down to
// the other tasks; a change under another task is summed up in the kind 0 entry.
void TFAutomatHarmonogramow::ftListaFirmStateChanged(QTreeWidgetItem* w)
{
    // Ticking a task node itself does not spread to its children; wprowadzHarmonogram reads the
    // node's box separately.
    if (ustawia_ || !w || wezelZadania(w))
        return;
    QTreeWidget* d = w->treeWidget();
    const qint64 id = w->data(0, RolaIdListy).toLongLong();
    QTreeWidgetItem* wszystkie = ZnajdzWezelZadania(d, 0);
    // setCheckState emits itemChanged at once, so without the flag this method would call itself
    // for the copies it updates.
    ustawia_ = true;
    if (w->parent() == wszystkie) {
        for (int i = 0; i < d->topLevelItemCount(); ++i) {
            QTreeWidgetItem* z = d->topLevelItem(i);
            if (z == wszystkie)
                continue;
            for (int j = 0; j < z->childCount(); ++j)
                if (z->child(j)->data(0, RolaIdListy).toLongLong() == id)
                    z->child(j)->setCheckState(0, w->checkState(0));
        }
    } else if (wszystkie) {
        // Example: company 12 stands under two tasks. Unticked under one, it sets both flags and
        // its kind 0 box turns grey; unticked under the other too, only odznaczony is set and the
        // box clears. Grey copies set neither flag, so if all are grey the kind 0 box stays as it
        // is.
        bool zaznaczony = false, odznaczony = false;
        for (int i = 0; i < d->topLevelItemCount(); ++i) {
            QTreeWidgetItem* z = d->topLevelItem(i);
            if (z == wszystkie)
                continue;
            for (int j = 0; j < z->childCount(); ++j)
                if (z->child(j)->data(0, RolaIdListy).toLongLong() == id) {
                    zaznaczony = zaznaczony || z->child(j)->checkState(0) == Qt::Checked;
                    odznaczony = odznaczony || z->child(j)->checkState(0) == Qt::Unchecked;
                }
        }
        for (int j = 0; j < wszystkie->childCount(); ++j) {
            QTreeWidgetItem* f = wszystkie->child(j);
            if (f->data(0, RolaIdListy).toLongLong() != id)
                continue;
            if (zaznaczony && odznaczony)
                f->setCheckState(0, Qt::PartiallyChecked);
            else if (odznaczony)
                f->setCheckState(0, Qt::Unchecked);
            else if (zaznaczony)
                f->setCheckState(0, Qt::Checked);
        }
    }
    ustawia_ = false;
}

// Greys the entries of one task that already have such a schedule and tells whether there were
// any. The grey state is the only record of the result, and wprowadzHarmonogram reads it later.
bool TFAutomatHarmonogramow::SprawdzDublowanie(QTreeWidgetItem* z, bool firma)
{
    bool jest = false;
    const int rodzaj = z->data(0, RolaRodzaju).toInt();
    ustawia_ = true;
    for (int j = 0; j < z->childCount(); ++j) {
        QTreeWidgetItem* f = z->child(j);
        // Unticked entries will not be created, so they need no query. Those still grey from a
        // cancelled attempt are checked again.
        if (f->checkState(0) == Qt::Unchecked)
            continue;
        bool dup = false;
        // A query that fails leaves dup false, so the entry keeps its box and counts as no
        // duplicate.
        try {
            const qx::db::StatementsMayFail mayFail;
            dup = JestDuplikat(DataM->EditConnection.Physical(), f->data(0, RolaIdListy).toLongLong(), rodzaj, firma);
        } catch (const std::exception&) {
        }
        if (dup) {
            f->setCheckState(0, Qt::PartiallyChecked);
            // Grey rather than unticked, because wprowadzHarmonogram skips an unticked task
            // altogether and would lose its remaining entries.
            z->setCheckState(0, Qt::PartiallyChecked);
            jest = true;
        }
    }
    ustawia_ = false;
    return jest;
}

// Turns grey back into ticked once the answer has been used. The iterator visits both levels, so
// task nodes greyed by SprawdzDublowanie are restored along with their entries.
void TFAutomatHarmonogramow::ZdejmijWyroznienia(QTreeWidget* d)
{
    ustawia_ = true;
    for (QTreeWidgetItemIterator it(d); *it; ++it)
        if ((*it)->checkState(0) == Qt::PartiallyChecked)
            (*it)->setCheckState(0, Qt::Checked);
    ustawia_ = false;
}

// Collects the ids under the frame's task and inserts one schedule for them. With 12 ticked, 13
// grey and 14 unticked, the list is 12 and 13 when zSzarymi is true, and just 12 when it is false.
void TFAutomatHarmonogramow::wprowadzHarmonogram(TFrRamkaHarmonogramu* r, QTreeWidget* d, bool zSzarymi)
{
    QTreeWidgetItem* z = ZnajdzWezelZadania(d, r->Tag());
    if (!z || z->checkState(0) == Qt::Unchecked || z->childCount() == 0)
        return;
    QList<qint64> firmy;
    for (int j = 0; j < z->childCount(); ++j) {
        const Qt::CheckState s = z->child(j)->checkState(0);
        if (s == Qt::Checked || (zSzarymi && s == Qt::PartiallyChecked))
            firmy.append(z->child(j)->data(0, RolaIdListy).toLongLong());
    }
    // The list may be empty here: a ticked task whose entries are all unticked still gets this
    // far, as the check above stops only tasks without children.
    WprowadzHarmonogram(DataM->EditConnection.Physical(), r->PolecenieWstawienia(), firmy);
}

void TFAutomatHarmonogramow::WprowadzHarmonogramy(bool zSzarymi)
{
    TWaitCursor kursor;
    TProgressWindow postep(true, QStringLiteral("Wprowadzanie harmonogramów..."), int(Ramki.size()));
    // The try surrounds the whole loop, so the first failure also ends it and the frames after it
    // are not tried.
    try {
        for (TFrRamkaHarmonogramu* r : Ramki) {
            wprowadzHarmonogram(r, r->Szablon.Firma ? ftListaFirm : ftListaUdzialowcow, zSzarymi);
            postep.KrokZOpisem(r->eNazwaHarmonogramu->text());
        }
    } catch (const std::exception& e) {
        // The frames done so far keep their schedules.
        PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    }
    // Runs after a failure too, since earlier frames may already have added schedules.
    OznaczPlanDoOdswiezenia();
}

void TFAutomatHarmonogramow::BUtworzClick()
{
    bool duplikaty = false;
    // Yes is the default, so when nothing is duplicated the schedules are created without a
    // question.
    int odpowiedz = IDYES;
    // With no schedules in the database there is nothing to duplicate, so the query per entry is
    // spared.
    if (SaHarmonogramy(DataM->EditConnection.Physical())) {
        TWaitCursor kursor;
        TProgressWindow postep(true, QStringLiteral("Sprawdzanie istniejących harmonogramów..."), int(Ramki.size()));
        for (QTreeWidget* d : {ftListaFirm, ftListaUdzialowcow})
            for (int i = 0; i < d->topLevelItemCount(); ++i) {
                QTreeWidgetItem* z = d->topLevelItem(i);
                if (z->data(0, RolaRodzaju).toInt() != 0)
                    postep.KrokZOpisem(z->text(0));
                // The call must stay on the left of ||. The other way round, the first duplicate
                // would stop later tasks from being checked, and their entries would not be greyed
                // for the question.
                if (z->data(0, RolaRodzaju).toInt() != 0 && z->checkState(0) != Qt::Unchecked)
                    duplikaty = SprawdzDublowanie(z, d == ftListaFirm) || duplikaty;
            }
    }
    if (duplikaty)
        odpowiedz = PokazKomunikat(
            QStringLiteral("Wśród harmonogramów zaznaczonych do wprowadzenia znaleziono takie,których utworzenie spowoduje "
                           "dublowanie się zadań dla firm lub udziałowców. Zadania te, firmy i udziałowców wyróżniono na "
                           "drzewie zadań szarym zaznaczeniem.\n\nKliknij:\nTak\t- aby uwzględniać te firmy/udziałowców w "
                           "harmonogramach \nNie\t- aby ich nie uwzględniać\nAnuluj\t- żeby powrócić do formatki"),
            QStringLiteral("Pytanie"), MB_YESNOCANCEL | MB_ICONQUESTION);
    // Yes takes the grey entries in and No leaves them out. Cancel inserts nothing and keeps the
    // greying, so the user can see and correct the marked entries.
    if (odpowiedz == IDYES || odpowiedz == IDNO) {
        WprowadzHarmonogramy(odpowiedz == IDYES);
        ZdejmijWyroznienia(ftListaFirm);
        ZdejmijWyroznienia(ftListaUdzialowcow);
    }
    TZbiorTypow typy;
    typy.Dodaj(80);
    RefreshBrowsers(typy, true);
}

} // namespace qx::schedules_ui
