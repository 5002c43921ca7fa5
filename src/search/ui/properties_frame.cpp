// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_ui/properties_frame.h"
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/ui/application_exception.h"
#include "framework/forms/viewers.h"
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::search_ui {
namespace {

using search::TElementWlasciwosci;

QBrush pedzel(int kolor)
{
    if (kolor == search::KolorNieaktywny)
        return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
    return QBrush(QColor::fromRgb(QRgb(kolor)));
}

void koloruj(QTreeWidgetItem* w, const TElementWlasciwosci& e)
{
    const struct {
        int kolumna, tekst, tlo;
    } czesci[] = {{0, e.KolorPodpisu, e.TloPodpisu}, {1, e.KolorWartosci, e.TloWartosci}};
    for (const auto& c : czesci) {
        w->setData(c.kolumna, Qt::ForegroundRole, c.tekst == search::BrakKoloru ? QVariant() : QVariant(pedzel(c.tekst)));
        w->setData(c.kolumna, Qt::BackgroundRole, c.tlo == search::BrakKoloru ? QVariant() : QVariant(pedzel(c.tlo)));
    }
}

} // namespace

TFWlasciwosciObiektuOkno* FWlasciwosciObiektuOkno = nullptr;

TFrWlasciwosciObiektu::TFrWlasciwosciObiektu(QWidget* owner) : TRamkaWlasciwosciObiektu(owner)
{
    setObjectName(QStringLiteral("FrWlasciwosciObiektu"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    // Only a focus target: the grid gives its focus away when the shown
    // object changes under a moved selection.
    edFokus = new QLineEdit(this);
    edFokus->setObjectName(QStringLiteral("edFokus"));
    edFokus->setReadOnly(true);
    edFokus->setFixedSize(0, 0);
    l->addWidget(edFokus);
    BAlfabetycznie = new QToolButton(this);
    BAlfabetycznie->setObjectName(QStringLiteral("BAlfabetycznie"));
    BAlfabetycznie->setText(QStringLiteral("A-Z"));
    BAlfabetycznie->setToolTip(QStringLiteral("Sortuj alfabetycznie"));
    BAlfabetycznie->setCheckable(true);
    BAlfabetycznie->setAutoRaise(true);
    l->addWidget(BAlfabetycznie);
    Drzewo = new QTreeWidget(this);
    Drzewo->setObjectName(QStringLiteral("Drzewo"));
    Drzewo->setColumnCount(2);
    Drzewo->setHeaderLabels({QStringLiteral("Właściwość"), QStringLiteral("Wartość")});
    Drzewo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Drzewo->setWordWrap(true);
    Drzewo->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Drzewo->setContextMenuPolicy(Qt::CustomContextMenu);
    l->addWidget(Drzewo, 1);
    Czasowniki = new QLabel(this);
    Czasowniki->setObjectName(QStringLiteral("Czasowniki"));
    Czasowniki->setTextFormat(Qt::RichText);
    Czasowniki->hide();
    l->addWidget(Czasowniki);
    MenuKategorii = new QMenu(this);

    connect(BAlfabetycznie, &QToolButton::toggled, this,
            [this](bool w) { UstawTrybWyswietlania(w ? Alfabetycznie : Kategorie); });
    connect(Drzewo, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!MenuKategorii->isEmpty())
            MenuKategorii->popup(Drzewo->viewport()->mapToGlobal(p));
    });
    connect(Drzewo, &QTreeWidget::itemSelectionChanged, this, [this] { zmianaZaznaczenia_ = true; });
    connect(Czasowniki, &QLabel::linkActivated, this,
            [this](const QString& id) { WykonajZKomunikatem([this, id] { KliknijCzasownik(id.toInt()); }); });

    tmOpoznienie = new QTimer(this);
    tmOpoznienie->setSingleShot(true);
    tmOpoznienie->setInterval(Opoznienie);
    connect(tmOpoznienie, &QTimer::timeout, this, [this] { WykonajZKomunikatem([this] { Przebuduj(); }); });
    tmOpoznienie->start();
}

void TFrWlasciwosciObiektu::PokazObiekt(int typObiektu, qint64 id, bool wymus)
{
    if (id == id_ && typObiektu == typ_ && id != 0 && typObiektu != 0 && !wymus)
        return;
    TWaitCursor k;
    typ_ = typObiektu;
    id_ = id;
    if (!tmOpoznienie->isActive()) {
        drzewo_.MenuKategorii.clear();
        OdbudujMenu();
        tmOpoznienie->start();
        if (zmianaZaznaczenia_) {
            edFokus->setFocus();
            zmianaZaznaczenia_ = false;
        }
    }
}

void TFrWlasciwosciObiektu::Przebuduj()
{
    tmOpoznienie->stop();
    if (!isVisible())
        return;
    {
        // Off again when the object's read fails.
        TWaitCursor k;
        const TTrybWyswietlania tryb = TrybWyswietlania();
        if (Polaczenie) {
            search::ZbudujWlasciwosci(drzewo_, Polaczenie(), typ_, id_);
        } else {
            drzewo_.Wyczysc();
            drzewo_.Flagi[9] = true;
        }
        PokazDrzewo();
        UstawTrybWyswietlania(tryb);
        OdbudujMenu();
    }
    if (PoPrzebudowie)
        PoPrzebudowie();
}

void TFrWlasciwosciObiektu::PokazDrzewo()
{
    Drzewo->setUpdatesEnabled(false);
    Drzewo->clear();
    elementy_.clear();
    const std::function<void(const TElementWlasciwosci&, QTreeWidgetItem*)> dodaj =
        [&](const TElementWlasciwosci& e, QTreeWidgetItem* rodzic) {
            auto* w = rodzic ? new QTreeWidgetItem(rodzic, {e.Podpis, e.Wartosc})
                             : new QTreeWidgetItem(Drzewo, {e.Podpis, e.Wartosc});
            w->setData(0, Qt::UserRole, e.Numer);
            if (e.DlugiTekst)
                w->setToolTip(1, e.Wartosc);
            elementy_.push_back(w);
            for (const auto& d : e.Dzieci)
                dodaj(*d, w);
        };
    for (const auto& k : drzewo_.Kategorie)
        dodaj(*k, nullptr);
    ZastosujDoDrzewa();
    QString linki;
    for (const search::TCzasownik& c : drzewo_.Czasowniki)
        linki += QStringLiteral("<a href=\"%1\">%2</a> ").arg(c.Id).arg(c.Podpis.toHtmlEscaped());
    Czasowniki->setText(linki);
    Czasowniki->setVisible(!linki.isEmpty());
    Drzewo->setUpdatesEnabled(true);
}

void TFrWlasciwosciObiektu::ZastosujDoDrzewa()
{
    for (size_t i = 0; i < elementy_.size() && i < drzewo_.Elementy.size(); ++i) {
        const TElementWlasciwosci& e = *drzewo_.Elementy[i];
        QTreeWidgetItem* w = elementy_[i];
        koloruj(w, e);
        w->setHidden(e.Ukryty);
        w->setExpanded(e.Rozwiniety);
    }
}

void TFrWlasciwosciObiektu::CzytajRozwiniecia()
{
    for (size_t i = 0; i < elementy_.size() && i < drzewo_.Elementy.size(); ++i)
        drzewo_.Elementy[i]->Rozwiniety = elementy_[i]->isExpanded();
}

void TFrWlasciwosciObiektu::OdbudujMenu()
{
    MenuKategorii->clear();
    for (const search::TPozycjaMenuKategorii& m : drzewo_.MenuKategorii) {
        QAction* a = MenuKategorii->addAction(m.Podpis);
        a->setCheckable(true);
        a->setChecked(m.Zaznaczona);
        a->setData(m.Numer);
        const int numer = m.Numer;
        connect(a, &QAction::triggered, this, [this, numer] { KliknijKategorie(numer); });
    }
}

void TFrWlasciwosciObiektu::ZastosujStanKategorii()
{
    CzytajRozwiniecia();
    drzewo_.ZastosujStanKategorii();
    ZastosujDoDrzewa();
}

void TFrWlasciwosciObiektu::KliknijKategorie(int numer)
{
    CzytajRozwiniecia();
    drzewo_.PrzelaczKategorie(numer);
    ZastosujDoDrzewa();
    for (QAction* a : MenuKategorii->actions())
        if (a->data().toInt() == numer)
            for (const search::TPozycjaMenuKategorii& m : drzewo_.MenuKategorii)
                if (m.Numer == numer)
                    a->setChecked(m.Zaznaczona);
}

void TFrWlasciwosciObiektu::KliknijCzasownik(int id)
{
    if (id == search::CzasownikXMLEDeklaracji)
        PokazXMLEDeklaracji(int(id_));
}

QString TFrWlasciwosciObiektu::PobierzStanKategorii() const
{
    return drzewo_.PobierzStanKategorii();
}

void TFrWlasciwosciObiektu::UstawStanKategorii(const QString& stan)
{
    drzewo_.UstawStanKategorii(stan);
}

TFrWlasciwosciObiektu::TTrybWyswietlania TFrWlasciwosciObiektu::TrybWyswietlania() const
{
    return Drzewo->isSortingEnabled() ? Alfabetycznie : Kategorie;
}

void TFrWlasciwosciObiektu::UstawTrybWyswietlania(TTrybWyswietlania tryb)
{
    const bool alfabetycznie = tryb == Alfabetycznie;
    if (Drzewo->isSortingEnabled() != alfabetycznie) {
        Drzewo->setSortingEnabled(alfabetycznie);
        if (alfabetycznie)
            Drzewo->sortByColumn(0, Qt::AscendingOrder);
        else
            PokazDrzewo();   // the builder's order back
    }
    const QSignalBlocker b(BAlfabetycznie);
    BAlfabetycznie->setChecked(alfabetycznie);
}

QTreeWidgetItem* TFrWlasciwosciObiektu::Element(const search::TElementWlasciwosci* e) const
{
    for (size_t i = 0; i < elementy_.size() && i < drzewo_.Elementy.size(); ++i)
        if (drzewo_.Elementy[i] == e)
            return elementy_[i];
    return nullptr;
}

TFWlasciwosciObiektuOkno::TFWlasciwosciObiektuOkno(QWidget* owner) : TFFormatka(owner)
{
    setObjectName(QStringLiteral("FWlasciwosciObiektuOkno"));
    setWindowTitle(QStringLiteral("Właściwości obiektu"));
    setAttribute(Qt::WA_DeleteOnClose);
    Rozciagliwa = true;
    auto* l = new QVBoxLayout(Klient);
    l->setContentsMargins(0, 0, 0, 0);
    FrWlasciwosciObiektu = new TFrWlasciwosciObiektu(Klient);
    FrWlasciwosciObiektu->Polaczenie = []() -> qx::db::Connection& { return DataM->EditConnection.Physical(); };
    l->addWidget(FrWlasciwosciObiektu);
    BOK->hide();
    QXLZapisz->hide();
    BAnuluj->setText(QStringLiteral("Zamknij"));
    resize(420, 520);
    FWlasciwosciObiektuOkno = this;
}

void PokazWlasciwosciObiektu(QWidget* wlasciciel, int typ, qint64 id)
{
    auto* okno = new TFWlasciwosciObiektuOkno(wlasciciel);
    QObject::connect(okno, &QObject::destroyed, [okno] {
        if (FWlasciwosciObiektuOkno == okno)
            FWlasciwosciObiektuOkno = nullptr;
    });
    okno->FrWlasciwosciObiektu->PokazObiekt(typ, id, false);
    okno->FrWlasciwosciObiektu->ZastosujStanKategorii();
    okno->exec();
}

} // namespace qx::search_ui
