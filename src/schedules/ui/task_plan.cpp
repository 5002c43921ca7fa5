// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/task_plan.h"
#include "schedules_ui/task_dialog.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/main_window_services.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "framework/parameter_list.h"
#include "schedules/task_kinds.h"
#include "shell/menu/menu_commands.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::schedules_ui {

namespace {

constexpr int RolaDanych = Qt::UserRole + 1;   // index into the records + 1; 0 a group
constexpr int RolaTagu = Qt::UserRole + 2;

const char* const Grupy[] = {"Przypomnienie", "Do wykonania", "Zaległe", "Wykonane - do sprawdzenia",
                             "Sprawdzone - do zatwierdzenia", "Zatwierdzone i zakończone"};
const char* const NaglowkiDat[] = {"D.plan.", "D.plan.", "D.plan.", "D.wykon.", "D.spraw.", "D.zatw."};
const char* const Pola[] = {"Przypomnienia", "Do wykonania", "Zaległe", "Do sprawdzenia", "Do zatwierdzenia",
                            "Zatwierdzone  "};

bool bezSprawdzania()
{
    return OpcjeProgramu.WylaczSprawdzanieIZatwierdzanie != 0;
}

QDate dataWezla(const TDaneAkcji& d)
{
    switch (d.Tryb) {
    case 4: return d.DataWykonania;
    case 5: return d.DataSprawdzenia;
    case 6: return d.DataZatwierdzenia;
    default: return d.DataPlanowana;
    }
}

} // namespace

QDate PoczatekMiesiacaWstecz(const QDate& planowana, int wstecz)
{
    const QDate m = planowana.addMonths(-wstecz);
    return QDate(m.year(), m.month(), 1);
}

TTFrHarmonogram::TTFrHarmonogram(QWidget* parent) : QWidget(parent)
{
    auto* u = new QVBoxLayout(this);
    FT = new QTreeWidget(this);
    FT->setObjectName(QStringLiteral("FT"));
    FT->setHeaderLabels({QStringLiteral("Lista zadań"), QStringLiteral("Data")});
    FT->setContextMenuPolicy(Qt::ActionsContextMenu);
    u->addWidget(FT, 1);
    auto* gStany = new QGroupBox(this);
    auto* us = new QGridLayout(gStany);
    for (int i = 0; i < 6; ++i) {
        Stany[i] = new QCheckBox(QString::fromUtf8(Pola[i]), gStany);
        Stany[i]->setChecked(true);
        Stany[i]->setProperty("tag", -(i + 1));
        us->addWidget(Stany[i], i / 2, i % 2);
        connect(Stany[i], &QCheckBox::clicked, this, [this, i](bool on) {
            if (QTreeWidgetItem* g = Grupa(-(i + 1)))
                g->setHidden(!on);
        });
    }
    u->addWidget(gStany);
    auto* gPokaz = new QGroupBox(QStringLiteral("Pokaż udziałowca/firmę"), this);
    auto* up = new QVBoxLayout(gPokaz);
    rbTylkoAktualna = new QRadioButton(QStringLiteral("Tylko aktualną"), gPokaz);
    rbTylkoMoje = new QRadioButton(QStringLiteral("Tylko moje"), gPokaz);
    rbWszystkie = new QRadioButton(QStringLiteral("Wszystkie"), gPokaz);
    rbWszystkie->setChecked(true);
    auto* grupaPokaz = new QButtonGroup(this);
    for (QRadioButton* b : {rbTylkoAktualna, rbTylkoMoje, rbWszystkie}) {
        grupaPokaz->addButton(b);
        up->addWidget(b);
        connect(b, &QRadioButton::clicked, this, [this] { pokazUdzialowcaFirme(); });
    }
    u->addWidget(gPokaz);
    auto* uz = new QHBoxLayout;
    rbOstatnie = new QRadioButton(QStringLiteral("w ciągu ostatnich"), this);
    rbWszystkieZatwierdzone = new QRadioButton(QStringLiteral("wszystkie"), this);
    rbOstatnie->setChecked(true);
    auto* grupaWieku = new QButtonGroup(this);
    grupaWieku->addButton(rbOstatnie);
    grupaWieku->addButton(rbWszystkieZatwierdzone);
    seDni = new QSpinBox(this);
    seDni->setRange(1, 1000000);
    seDni->setValue(30);
    uz->addWidget(rbOstatnie);
    uz->addWidget(seDni);
    uz->addWidget(new QLabel(QStringLiteral("dni"), this));
    uz->addWidget(rbWszystkieZatwierdzone);
    u->addLayout(uz);
    auto filtr = [this] { FiltrujZatwierdzone(rbOstatnie->isChecked()); };
    connect(rbOstatnie, &QRadioButton::clicked, this, filtr);
    connect(rbWszystkieZatwierdzone, &QRadioButton::clicked, this, filtr);
    connect(seDni, &QSpinBox::valueChanged, this, filtr);
    auto* ub = new QHBoxLayout;
    BOdswiez = new QPushButton(QStringLiteral("Odśwież listę"), this);
    BWykonaj = new QPushButton(QStringLiteral("Wykonaj zadanie"), this);
    BOdswiez->setObjectName(QStringLiteral("BOdswiez"));
    BWykonaj->setObjectName(QStringLiteral("BWykonaj"));
    ub->addWidget(BOdswiez);
    ub->addWidget(BWykonaj);
    u->addLayout(ub);
    mWykonaj = new QAction(QStringLiteral("Wykonaj zadanie"), FT);
    FT->addAction(mWykonaj);
    auto wykonaj = [this] {
        if (PrzedWykonaniem)
            PrzedWykonaniem();
        UruchomZadanie();
    };
    connect(BOdswiez, &QPushButton::clicked, this, &TTFrHarmonogram::Odswiez);
    connect(BWykonaj, &QPushButton::clicked, this, wykonaj);
    connect(mWykonaj, &QAction::triggered, this, wykonaj);
    connect(FT, &QTreeWidget::currentItemChanged, this, &TTFrHarmonogram::UstawDostepnosc);
    connect(FT, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* w) { OtworzZadanie(w); });
    UstawDostepnosc();
}

const TDaneAkcji* TTFrHarmonogram::Dane(const QTreeWidgetItem* w) const
{
    const int i = w ? w->data(0, RolaDanych).toInt() : 0;
    return i > 0 && i <= int(dane_.size()) ? &dane_[i - 1] : nullptr;
}

QTreeWidgetItem* TTFrHarmonogram::Grupa(int tag) const
{
    for (int i = 0; i < FT->topLevelItemCount(); ++i)
        if (FT->topLevelItem(i)->data(0, RolaTagu).toInt() == tag)
            return FT->topLevelItem(i);
    return nullptr;
}

void TTFrHarmonogram::WczytajZadania(const QDate& dzien)
{
    TWaitCursor kursor;
    FT->clear();
    dane_.clear();
    try {
        auto r = DataM->EditConnection.Execute(QStringLiteral("exec RV_ListaNaDzis :DataDzis"),
                                               qx::db::Params(QVariantMap{{QStringLiteral("DataDzis"), dzien}}));
        for (; !r.eof(); r.next()) {
            auto t = [&](const char* n) { return r.value(QString::fromLatin1(n)); };
            TDaneAkcji d;
            d.ID = t("ID").toInt();
            d.Tryb = t("Tryb").toInt();
            d.IDWierszaHarmonogramu = t("IDWierszaHarmonogramu").toInt();
            d.IDFirmyUdzialowca = t("IDFirmyUdzialowca").toInt();
            d.CzyFirma = t("CzyFirma").toInt() != 0;
            d.IDZdarzeniaWewnetrznego = t("IDZdarzeniaWewnetrznego").toInt();
            d.IDWykonania = t("IDWykonania").toInt();
            d.IDSprawdzenia = t("IDSprawdzenia").toInt();
            d.IDZatwierdzenia = t("IDZatwierdzenia").toInt();
            d.MiesiaceWstecz = t("MiesiaceWstecz").toInt();
            d.Nazwa = t("Nazwa").toString().trimmed();
            d.NazwaAkcji = t("NazwaAkcji").toString();
            d.DataKryterialna = t("DataKryterialna").toDate();
            d.DataPlanowana = t("DataPlanowana").toDate();
            d.DataPrzypomnienia = t("DataPrzypomnienia").toDate();
            d.DataWykonania = t("DataWykonania").toDate();
            d.DataSprawdzenia = t("DataSprawdzenia").toDate();
            d.DataZatwierdzenia = t("DataZatwierdzenia").toDate();
            d.NazwaSprawdzenia = t("NazwaSprawdzenia").toString();
            d.NazwaZatwierdzenia = t("NazwaZatwierdzenia").toString();
            d.Odrzucony = t("Odrzucony").toInt() != 0;
            dane_.push_back(d);
        }
    } catch (const std::exception& e) {
        PokazKomunikat(QString::fromUtf8(e.what()), QStringLiteral("Błąd"), MB_ICONERROR | MB_OK);
    }
    QTreeWidgetItem* grupa = nullptr;
    QTreeWidgetItem* firma = nullptr;
    int tryb = -1;
    QString nazwa;
    for (int i = 0; i < int(dane_.size()); ++i) {
        const TDaneAkcji& d = dane_[i];
        if (!grupa || d.Tryb != tryb) {
            tryb = d.Tryb;
            nazwa.clear();
            firma = nullptr;
            grupa = new QTreeWidgetItem(FT);
            const bool znany = tryb >= 1 && tryb <= 6;
            grupa->setText(0, !znany ? QStringLiteral("Błędny tryb")
                                     : (tryb == 6 && bezSprawdzania() ? QStringLiteral("Zakończone")
                                                                      : QString::fromUtf8(Grupy[tryb - 1])));
            grupa->setText(1, znany ? QString::fromLatin1(NaglowkiDat[tryb - 1]) : QString());
            grupa->setData(0, RolaTagu, -tryb);
            QFont f = grupa->font(0);
            f.setBold(true);
            grupa->setFont(0, f);
            if (tryb == 3)
                grupa->setForeground(0, QColor(Qt::red));
        }
        if (!firma || d.Nazwa != nazwa) {
            nazwa = d.Nazwa;
            firma = new QTreeWidgetItem(grupa);
            firma->setText(0, d.Nazwa);
            firma->setData(0, RolaDanych, i + 1);
        }
        auto* z = new QTreeWidgetItem(firma);
        z->setText(0, d.NazwaAkcji);
        z->setText(1, dataWezla(d).toString(QStringLiteral("dd.MM.yy")));
        z->setData(0, RolaDanych, i + 1);
        z->setForeground(1, QColor(Qt::darkBlue));
        if (d.Odrzucony)
            z->setForeground(0, QColor(Qt::red));
    }
    if (zapamietanyTag_ != 0)
        if (QTreeWidgetItem* g = Grupa(zapamietanyTag_)) {
            g->setExpanded(true);
            FT->setCurrentItem(g);
        }
    for (QCheckBox* c : Stany)
        if (QTreeWidgetItem* g = Grupa(c->property("tag").toInt()))
            g->setHidden(!c->isChecked());
    FT->header()->resizeSection(0, 235);
    FT->header()->resizeSection(1, 50);
    Stany[3]->setVisible(!bezSprawdzania());
    Stany[4]->setVisible(!bezSprawdzania());
    UstawDostepnosc();
}

QList<int> TTFrHarmonogram::WczytajDostepneFirmy(bool firmy)
{
    QList<int> l;
    try {
        const qx::db::StatementsMayFail mayFail;
        for (auto r = DataM->EditConnection.Execute(QStringLiteral("exec RV_DostepUzytkownikaDoFirmUdzialowcow ?, ?"),
                                                    qx::db::Params(QVariantList{AktualnyUzytkownik.Id, firmy ? 1 : 0}));
             !r.eof(); r.next())
            l.append(r.value(QStringLiteral("Firma")).toInt());
    } catch (const std::exception&) {
    }
    return l;
}

void TTFrHarmonogram::Odswiez()
{
    TWaitCursor kursor;
    firmy_ = WczytajDostepneFirmy(true);
    udzialowcy_ = WczytajDostepneFirmy(false);
    WczytajZadania(QDate::currentDate());
    WymagaOdswiezenia = false;
}

void TTFrHarmonogram::UstawDostepnosc()
{
    const QTreeWidgetItem* w = FT->currentItem();
    const TDaneAkcji* d = w && w->parent() && w->parent()->parent() ? Dane(w) : nullptr;
    const bool mozna = d && d->IDZdarzeniaWewnetrznego != 0 && d->Tryb >= 1 && d->Tryb <= 3;
    BWykonaj->setEnabled(mozna);
    mWykonaj->setEnabled(mozna);
}

void TTFrHarmonogram::UkryjWszystkie()
{
    for (int i = 0; i < FT->topLevelItemCount(); ++i)
        for (int j = 0; j < FT->topLevelItem(i)->childCount(); ++j)
            FT->topLevelItem(i)->child(j)->setHidden(true);
}

QList<QTreeWidgetItem*> TTFrHarmonogram::GrupyZaznaczone() const
{
    QList<QTreeWidgetItem*> l;
    for (int i = 0; i < FT->topLevelItemCount(); ++i) {
        QTreeWidgetItem* g = FT->topLevelItem(i);
        const int tag = g->data(0, RolaTagu).toInt();
        if (tag >= -6 && tag <= -1 && Stany[-tag - 1]->isChecked())
            l.append(g);
    }
    return l;
}

void TTFrHarmonogram::PokazWszystkie()
{
    for (QTreeWidgetItem* g : GrupyZaznaczone()) {
        for (int j = 0; j < g->childCount(); ++j)
            g->child(j)->setHidden(false);
        g->setHidden(g->childCount() == 0);
    }
}

void TTFrHarmonogram::PokazFirmeUdzialowca(int id, bool firma)
{
    for (QTreeWidgetItem* g : GrupyZaznaczone())
        for (int j = 0; j < g->childCount(); ++j)
            if (const TDaneAkcji* d = Dane(g->child(j)); d && d->CzyFirma == firma && d->IDFirmyUdzialowca == id)
                g->child(j)->setHidden(false);
}

void TTFrHarmonogram::PokazZListy(const QList<int>& lista, bool firmy)
{
    for (int id : lista)
        PokazFirmeUdzialowca(id, firmy);
}

void TTFrHarmonogram::pokazUdzialowcaFirme()
{
    if (rbTylkoAktualna->isChecked()) {
        UkryjWszystkie();
        if (KontekstJestUdzialowiec()) {
            PokazFirmeUdzialowca(AktualnyUdzialowiec.Id, false);
        } else if (KontekstJestFirma()) {
            PokazFirmeUdzialowca(AktualnaFirma.Id, true);
        } else {
            PokazKomunikat(QStringLiteral("Nie wybrano ani firmy ani udziałowca. Zostaną wyświetlone wszystkie pozycje."),
                           QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
            rbWszystkie->setChecked(true);
            PokazWszystkie();
        }
    } else if (rbTylkoMoje->isChecked()) {
        UkryjWszystkie();
        PokazZListy(udzialowcy_, false);
        PokazZListy(firmy_, true);
    } else {
        PokazWszystkie();
    }
}

void TTFrHarmonogram::FiltrujZatwierdzone(bool wlaczony)
{
    QTreeWidgetItem* g = Grupa(-6);
    if (!g)
        return;
    const QDate dzis = QDate::currentDate();
    for (int j = 0; j < g->childCount(); ++j) {
        QTreeWidgetItem* f = g->child(j);
        bool widoczne = false;
        for (int k = 0; k < f->childCount(); ++k) {
            const TDaneAkcji* d = Dane(f->child(k));
            const bool ukryj = wlaczony && d && d->DataZatwierdzenia.addDays(seDni->value()) < dzis;
            f->child(k)->setHidden(ukryj);
            widoczne = widoczne || !ukryj;
        }
        f->setHidden(!widoczne);
    }
}

void TTFrHarmonogram::UstawMiesiacZadania(int wstecz, int id, bool firma, const QDate& planowana)
{
    const QDate miesiac = PoczatekMiesiacaWstecz(planowana, wstecz);
    DataM->EditConnection.Execute(firma ? QStringLiteral("update FIRMA set RV_MIESIAC_AKTUALNY = ? where ID_FIRMY = ?")
                                        : QStringLiteral("update RV_UDZIALOWIEC set MIESIAC_AKTUALNY = ? where ID = ?"),
                                  qx::db::Params(QVariantList{miesiac, id}));
}

void TTFrHarmonogram::WywolajAkcje(int rodzaj)
{
    const int kontekst = RodzajKontekstu();
    if (kontekst != KontekstFirmy && kontekst != KontekstUdzialowca)
        return;
    const QString akcja = schedules::AkcjaZadania(kontekst == KontekstFirmy, rodzaj);
    if (akcja.isEmpty())
        return;
    // A command of a part not built yet has no menu item: the user is told so.
    if (!UruchomPozycjeMenu(akcja))
        PokazNiedostepnaFunkcje();
}

void TTFrHarmonogram::UruchomZadanie()
{
    const TDaneAkcji* d = Dane(FT->currentItem());
    if (!d || !FT->currentItem()->parent() || !FT->currentItem()->parent()->parent())
        return;
    const TDaneAkcji zadanie = *d;
    ostatnieZadanie_ = zadanie.ID;
    if (zadanie.IDZdarzeniaWewnetrznego == 0)
        return;
    UstawMiesiacZadania(zadanie.MiesiaceWstecz, zadanie.IDFirmyUdzialowca, zadanie.CzyFirma, zadanie.DataPlanowana);
    UslugiMenu.ZmienKontekst.wywolaj(zadanie.CzyFirma ? KontekstFirmy : KontekstUdzialowca, zadanie.IDFirmyUdzialowca,
                                     true);
    WywolajAkcje(zadanie.IDZdarzeniaWewnetrznego);
    ZaznaczZadanie();
}

void TTFrHarmonogram::ZaznaczZadanie()
{
    for (QTreeWidgetItemIterator it(FT); *it; ++it)
        if ((*it)->parent() && (*it)->parent()->parent())
            if (const TDaneAkcji* d = Dane(*it); d && d->ID == ostatnieZadanie_) {
                (*it)->parent()->setExpanded(true);
                (*it)->parent()->parent()->setExpanded(true);
                FT->setCurrentItem(*it);
                FT->setFocus();
                return;
            }
}

void TTFrHarmonogram::OtworzZadanie(QTreeWidgetItem* w)
{
    const TDaneAkcji* d = Dane(w);
    if (!d || !w->parent() || !w->parent()->parent())
        return;
    TListaParametrow::Dodaj(QStringLiteral("IDWpisuHarmonogramu"), QString::number(d->ID));
    TListaParametrow::Dodaj(QStringLiteral("Tryb"), d->Tryb);
    TListaParametrow::Dodaj(QStringLiteral("NazwaZadania"), d->NazwaAkcji);
    TFWykonajZadanie okno(this);
    if (okno.exec() != QDialog::Accepted)
        return;
    QTreeWidgetItem* g = FT->currentItem();
    while (g && g->parent())
        g = g->parent();
    zapamietanyTag_ = g ? g->data(0, RolaTagu).toInt() : 0;
    WczytajZadania(QDate::currentDate());
}

} // namespace qx::schedules_ui
