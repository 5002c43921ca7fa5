// SPDX-License-Identifier: GPL-3.0-or-later
// The rights configuration of a group and the period-locking grid.
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/emess_out.h"
#include "core/messages/messages.h"
#include "core/rights/locked_periods.h"
#include "core/rights/main_window_services.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "core/ui/application_exception.h"
#include "firms_ui/configuration_window.h"
#include "firms_ui/users_windows.h"
#include "shell/menu/menu_commands.h"
#include "firms_ui/users_lists.h"
#include "framework/progress/progress.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qx::firms_ui {

namespace {

QIcon ikonaRodzaju(int rodzaj)
{
    auto* s = QApplication::style();
    switch (rodzaj) {
    case 1:
        return s->standardIcon(QStyle::SP_DialogApplyButton);
    case 2:
        return s->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
        return s->standardIcon(QStyle::SP_DialogCancelButton);
    }
}

} // namespace

TFKonfiguracjaUprawnien::TFKonfiguracjaUprawnien(QWidget* owner, int grupa, const QString& nazwaGrupy)
    : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Konfiguracja uprawnień"));
    UstawNaglowek(LabelName, LName, QStringLiteral("Grupa użytkowników"), nazwaGrupy);
    Rozciagliwa = true;
    resize(900, 640);
    auto* h = new QHBoxLayout(Klient);
    DrzewoProUprawnien = new QTreeWidget(Klient);
    DrzewoProUprawnien->setHeaderHidden(true);
    DrzewoProUprawnien->setContextMenuPolicy(Qt::CustomContextMenu);
    h->addWidget(DrzewoProUprawnien, 3);
    auto* prawa = new QVBoxLayout;
    auto* gb = new QGroupBox(QStringLiteral("Dostęp do systemu QX-PeLtO"), Klient);
    auto* gl = new QVBoxLayout(gb);
    rbBrak = new QRadioButton(QStringLiteral("Brak dostępu"), gb);
    rbBrak->setIcon(ikonaRodzaju(0));
    rbPelny = new QRadioButton(QStringLiteral("Pełny dostęp"), gb);
    rbPelny->setIcon(ikonaRodzaju(1));
    rbWarunkowy = new QRadioButton(QStringLiteral("Dostęp warunkowy"), gb);
    rbWarunkowy->setIcon(ikonaRodzaju(2));
    gl->addWidget(rbBrak);
    gl->addWidget(rbPelny);
    gl->addWidget(rbWarunkowy);
    prawa->addWidget(gb);
    cbWszystkieFirmy = new QCheckBox(QStringLiteral("Wszystkie firmy"), Klient);
    cbWszyscyUdzialowcy = new QCheckBox(QStringLiteral("Wszyscy udziałowcy"), Klient);
    cbWszystkieFirmy->setTristate(true);
    cbWszyscyUdzialowcy->setTristate(true);
    clbFirmy = new QListWidget(Klient);
    clbUdzialowcy = new QListWidget(Klient);
    clbFirmy->setSortingEnabled(true);
    clbUdzialowcy->setSortingEnabled(true);
    prawa->addWidget(cbWszystkieFirmy);
    prawa->addWidget(clbFirmy, 1);
    prawa->addWidget(cbWszyscyUdzialowcy);
    prawa->addWidget(clbUdzialowcy, 1);
    HintLabel = new QLabel(Klient);
    HintLabel->setWordWrap(true);
    Sciezka = new QLabel(Klient);
    Sciezka->setWordWrap(true);
    prawa->addWidget(Sciezka);
    prawa->addWidget(HintLabel);
    prawa->addStretch();
    h->addLayout(prawa, 2);
    for (QWidget* w : {static_cast<QWidget*>(clbFirmy), static_cast<QWidget*>(clbUdzialowcy),
                       static_cast<QWidget*>(cbWszystkieFirmy), static_cast<QWidget*>(cbWszyscyUdzialowcy)})
        w->hide();

    auto& c = Polaczenie();
    Drzewo.Wczytaj(c, grupa);
    elementy_.assign(Drzewo.Wezly.size(), nullptr);
    for (int k : Drzewo.KolejnoscDrzewa()) {
        const auto& w = Drzewo.Wezly[size_t(k)];
        auto* e = w.Rodzic < 0 ? new QTreeWidgetItem(DrzewoProUprawnien)
                               : new QTreeWidgetItem(elementy_[size_t(w.Rodzic)]);
        e->setText(0, w.Opis);
        e->setToolTip(0, w.Tekst);
        e->setData(0, Qt::UserRole, k);
        elementy_[size_t(k)] = e;
        ustawIkone(k);
    }
    auto dodaj = [](QListWidget* l, const QList<QPair<int, QString>>& wpisy) {
        for (const auto& [id, nazwa] : wpisy) {
            auto* e = new QListWidgetItem(nazwa, l);
            e->setData(Qt::UserRole, id);
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            e->setCheckState(Qt::Unchecked);
        }
    };
    dodaj(clbUdzialowcy, qx::firms::UdzialowcyDoUprawnien(c));
    dodaj(clbFirmy, qx::firms::FirmyDoUprawnien(c));

    connect(DrzewoProUprawnien, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* nowy, QTreeWidgetItem* stary) {
                if (blokuj_)
                    return;
                if (stary && !opuscWezel()) {
                    blokuj_ = true;
                    DrzewoProUprawnien->setCurrentItem(stary);
                    blokuj_ = false;
                    return;
                }
                if (nowy)
                    pokazWezel(nowy->data(0, Qt::UserRole).toInt());
            });
    connect(rbBrak, &QRadioButton::clicked, this, [this] { ustawRodzaj(0); });
    connect(rbPelny, &QRadioButton::clicked, this, [this] { ustawRodzaj(1); });
    connect(rbWarunkowy, &QRadioButton::clicked, this, [this] { ustawRodzaj(2); });
    auto wszystkie = [this](QCheckBox* box, QListWidget* lista) {
        if (blokuj_)
            return;
        blokuj_ = true;
        if (box->checkState() == Qt::PartiallyChecked)
            box->setCheckState(Qt::Checked);
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(box->checkState() == Qt::Checked ? Qt::Checked : Qt::Unchecked);
        blokuj_ = false;
    };
    connect(cbWszystkieFirmy, &QCheckBox::clicked, this, [=, this] { wszystkie(cbWszystkieFirmy, clbFirmy); });
    connect(cbWszyscyUdzialowcy, &QCheckBox::clicked, this, [=, this] { wszystkie(cbWszyscyUdzialowcy, clbUdzialowcy); });
    connect(clbFirmy, &QListWidget::itemChanged, this, [this] {
        if (blokuj_)
            return;
        Zmieniono = true;
        stanWszystkich(clbFirmy, cbWszystkieFirmy);
    });
    connect(clbUdzialowcy, &QListWidget::itemChanged, this, [this] {
        if (blokuj_)
            return;
        Zmieniono = true;
        stanWszystkich(clbUdzialowcy, cbWszyscyUdzialowcy);
    });
    connect(DrzewoProUprawnien, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (auto* e = DrzewoProUprawnien->itemAt(p))
            DrzewoProUprawnien->setCurrentItem(e);
        QMenu m(this);
        m.addAction(QStringLiteral("Zwiń"), this, [this] {
            auto* e = DrzewoProUprawnien->currentItem();
            if (!e)
                return;
            auto* cel = e->parent() ? e->parent() : e;
            std::function<void(QTreeWidgetItem*)> zwin = [&](QTreeWidgetItem* x) {
                for (int i = 0; i < x->childCount(); ++i)
                    zwin(x->child(i));
                x->setExpanded(false);
            };
            zwin(cel);
        });
        m.addAction(QStringLiteral("Rozwiń"), this, [this] {
            if (auto* e = DrzewoProUprawnien->currentItem())
                DrzewoProUprawnien->expandRecursively(DrzewoProUprawnien->indexFromItem(e));
        });
        m.addSeparator();
        m.addAction(QStringLiteral("Pełny dostęp"), this, [this] { rbPelny->setChecked(true); ustawRodzaj(1); });
        m.addAction(QStringLiteral("Brak dostępu"), this, [this] { rbBrak->setChecked(true); ustawRodzaj(0); });
        m.addAction(QStringLiteral("Dostęp warunkowy"), this, [this] { rbWarunkowy->setChecked(true); ustawRodzaj(2); });
        m.addSeparator();
        m.addAction(QStringLiteral("Przydziel pełny dostęp dla całej grupy"), this, [this] {
            Drzewo.PrzydzielPelnyDostepGalezi(biezacy_);
            Zmieniono = true;
            rbPelny->setChecked(true);
            ustawListy();
            odswiezIkony();
        });
        m.addAction(QStringLiteral("Odbierz dostęp dla całej grupy"), this, [this] {
            Drzewo.OdbierzDostepGalezi(biezacy_);
            Zmieniono = true;
            rbBrak->setChecked(true);
            ustawListy();
            odswiezIkony();
        });
        m.exec(DrzewoProUprawnien->viewport()->mapToGlobal(p));
    });
    if (!Drzewo.Korzenie.isEmpty())
        DrzewoProUprawnien->setCurrentItem(elementy_[size_t(Drzewo.Korzenie.first())]);
}

void TFKonfiguracjaUprawnien::ustawIkone(int w)
{
    elementy_[size_t(w)]->setIcon(0, ikonaRodzaju(Drzewo.Wezly[size_t(w)].RodzajDostepu));
}

void TFKonfiguracjaUprawnien::odswiezIkony()
{
    for (size_t i = 0; i < elementy_.size(); ++i)
        if (elementy_[i])
            ustawIkone(int(i));
}

void TFKonfiguracjaUprawnien::wypelnij(QListWidget* lista, const QStringList& ids)
{
    blokuj_ = true;
    for (int i = 0; i < lista->count(); ++i) {
        auto* e = lista->item(i);
        e->setCheckState(ids.contains(e->data(Qt::UserRole).toString()) ? Qt::Checked : Qt::Unchecked);
    }
    blokuj_ = false;
}

QStringList TFKonfiguracjaUprawnien::zaznaczone(QListWidget* lista) const
{
    QStringList out;
    for (int i = 0; i < lista->count(); ++i)
        if (lista->item(i)->checkState() == Qt::Checked)
            out << lista->item(i)->data(Qt::UserRole).toString();
    return out;
}

void TFKonfiguracjaUprawnien::stanWszystkich(QListWidget* lista, QCheckBox* box)
{
    const int n = int(zaznaczone(lista).size());
    blokuj_ = true;
    box->setCheckState(n == lista->count() ? Qt::Checked : n == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
    blokuj_ = false;
}

void TFKonfiguracjaUprawnien::ustawListy()
{
    const bool warunkowy = biezacy_ >= 0 && rbWarunkowy->isChecked();
    const auto& w = biezacy_ >= 0 ? Drzewo.Wezly[size_t(biezacy_)] : qx::firms::WezelUprawnien{};
    clbUdzialowcy->setVisible(warunkowy && w.PrzezUdzialowcow());
    cbWszyscyUdzialowcy->setVisible(!clbUdzialowcy->isHidden());
    clbFirmy->setVisible(warunkowy && w.PrzezFirmy());
    cbWszystkieFirmy->setVisible(!clbFirmy->isHidden());
    if (!clbUdzialowcy->isHidden())
        stanWszystkich(clbUdzialowcy, cbWszyscyUdzialowcy);
    if (!clbFirmy->isHidden())
        stanWszystkich(clbFirmy, cbWszystkieFirmy);
}

void TFKonfiguracjaUprawnien::pokazWezel(int k)
{
    biezacy_ = k;
    const auto& w = Drzewo.Wezly[size_t(k)];
    HintLabel->setText(w.Tekst);
    Sciezka->setText(Drzewo.Sciezka(k));
    (w.RodzajDostepu == 1 ? rbPelny : w.RodzajDostepu == 2 ? rbWarunkowy : rbBrak)->setChecked(true);
    const bool wszyscy = w.Lista.contains(QStringLiteral("-1"));
    wypelnij(clbUdzialowcy, w.Lista);
    wypelnij(clbFirmy, w.Lista);
    clbUdzialowcy->setEnabled(!wszyscy);
    clbFirmy->setEnabled(!wszyscy);
    ustawListy();
}

void TFKonfiguracjaUprawnien::ustawRodzaj(int rodzaj)
{
    if (biezacy_ < 0)
        return;
    Drzewo.UstawRodzaj(biezacy_, rodzaj);
    Zmieniono = true;
    ustawIkone(biezacy_);
    ustawListy();
}

bool TFKonfiguracjaUprawnien::opuscWezel()
{
    if (biezacy_ < 0)
        return true;
    BOK->setEnabled(true);
    QStringList u, f;
    const bool lu = !clbUdzialowcy->isHidden() && clbUdzialowcy->isEnabled();
    const bool lf = !clbFirmy->isHidden() && clbFirmy->isEnabled();
    if (lu)
        u = zaznaczone(clbUdzialowcy);
    if (lf)
        f = zaznaczone(clbFirmy);
    if (!lu && !lf && (!clbUdzialowcy->isHidden() || !clbFirmy->isHidden()))
        return true;   // an "all" list not yet taken over keeps its -1
    const QString blad = Drzewo.Opusc(biezacy_, lu ? &u : nullptr, lf ? &f : nullptr);
    if (blad.isEmpty())
        return true;
    PokazKomunikat(blad, QStringLiteral("Uwaga !"), MB_ICONWARNING | MB_OK);
    return false;
}

void TFKonfiguracjaUprawnien::BOKClick()
{
    if (!opuscWezel())
        throw EMessOut(QString());
    {
        TWaitCursor kursor;
        TProgressWindow postep(false, QStringLiteral("Zapis struktur uprawnień w bazie..."),
                               int(Drzewo.KolejnoscDrzewa().size()));
        qx::firms::ZapiszUprawnienia(Polaczenie(), Drzewo, [&postep] { postep.Krok(); });
    }
    zapisane_ = true;
}

void TFKonfiguracjaUprawnien::done(int r)
{
    if (r == mrOk || zapisane_ || !Zmieniono) {
        TFFormatka::done(r);
        return;
    }
    const int odp = PokazKomunikat(QStringLiteral("Czy chcesz zapisać zmiany ?"), QStringLiteral("Uwaga!"),
                                   MB_YESNOCANCEL | MB_DEFBUTTON2 | MB_ICONWARNING);
    if (odp == IDCANCEL)
        return;
    if (odp == IDYES) {
        Zatwierdz();
        return;
    }
    zapisane_ = true;
    TFFormatka::done(r);
}

// ---- period locks

namespace {

// The summary row and the year column stand apart by a red line.
class RysowanieBlokad : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::paint(p, o, i);
        p->save();
        p->setPen(QPen(Qt::red, 3));
        if (i.column() == 1)
            p->drawLine(o.rect.topRight(), o.rect.bottomRight());
        if (i.row() == 0 && i.column() > 0)
            p->drawLine(o.rect.bottomLeft(), o.rect.bottomRight());
        p->restore();
    }
};

Qt::CheckState stanTekstu(const QString& t)
{
    if (t == qx::firms::TakTekst)
        return Qt::Checked;
    return t == qx::firms::CzesciowoTekst ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace

TFBlokowanieOkresowG::TFBlokowanieOkresowG(QWidget* owner, bool czyFirma, int rok, int biezacy, int miesiac)
    : TFFormatka(owner)
{
    setWindowTitle(QStringLiteral("Blokowanie okresów"));
    // A plain window: no header name.
    LabelName->hide();
    LName->hide();
    Rozciagliwa = true;
    resize(900, 520);
    ft = new QTableWidget(Klient);
    (new QVBoxLayout(Klient))->addWidget(ft);
    QStringList naglowki{czyFirma ? QStringLiteral("Firma") : QStringLiteral("Udziałowiec"), QStringLiteral("Rok")};
    naglowki << QStringLiteral("I") << QStringLiteral("II") << QStringLiteral("III") << QStringLiteral("IV")
             << QStringLiteral("V") << QStringLiteral("VI") << QStringLiteral("VII") << QStringLiteral("VIII")
             << QStringLiteral("IX") << QStringLiteral("X") << QStringLiteral("XI") << QStringLiteral("XII");
    ft->setColumnCount(int(naglowki.size()));
    ft->setHorizontalHeaderLabels(naglowki);
    ft->verticalHeader()->hide();
    ft->setItemDelegate(new RysowanieBlokad(ft));
    ft->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int k = 1; k < ft->columnCount(); ++k)
        ft->setColumnWidth(k, 44);
    try {
        const qx::db::StatementsMayFail mayFail;
        TWaitCursor kursor;
        Siatka.Wczytaj(Polaczenie(), czyFirma, rok, biezacy);
    } catch (const std::exception&) {
        Siatka.Wiersze.clear();   // a failed read leaves the grid empty
    }
    wypelnij();
    connect(ft, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* e) {
        if (wypelnianie_ || e->column() == 0)
            return;
        Siatka.Edytuj(e->row(), e->column() - 1,
                      e->checkState() == Qt::Checked ? qx::firms::TakTekst : qx::firms::NieTekst);
        wypelnij();
    });
    if (!Siatka.Wiersze.empty())
        ft->setCurrentCell(Siatka.WierszBiezacy, miesiac >= 1 && miesiac <= 12 ? miesiac + 1 : 1);
}

void TFBlokowanieOkresowG::wypelnij()
{
    wypelnianie_ = true;
    ft->setRowCount(int(Siatka.Wiersze.size()));
    for (int w = 0; w < int(Siatka.Wiersze.size()); ++w) {
        auto komorka = [this](int w, int k) {
            if (!ft->item(w, k))
                ft->setItem(w, k, new QTableWidgetItem);
            return ft->item(w, k);
        };
        auto* nazwa = komorka(w, 0);
        nazwa->setText(Siatka.Wiersze[size_t(w)].Nazwa);
        nazwa->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        for (int k = 0; k <= 12; ++k) {
            auto* e = komorka(w, k + 1);
            const QString t = Siatka.Komorka(w, k);
            if (w == 0 && k == 0) {
                e->setFlags(Qt::ItemIsEnabled);
                e->setData(Qt::CheckStateRole, QVariant());
            } else {
                e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                e->setCheckState(stanTekstu(t));
            }
        }
    }
    wypelnianie_ = false;
}

void TFBlokowanieOkresowG::BOKClick()
{
    {
        TWaitCursor kursor;
        // One step per firm or owner with a lock (the summary row is not saved).
        int zapisywane = 0;
        for (size_t i = 1; i < Siatka.Wiersze.size(); ++i)
            zapisywane += Siatka.Wiersze[i].Licznik != 0 ? 1 : 0;
        TProgressWindow postep(false, QStringLiteral("Trwa zapisywanie okresów blokowanych..."), zapisywane);
        Siatka.Zapisz(Polaczenie(), [&postep] { postep.Krok(); });
    }
}

void TFBlokowanieOkresowG::FormKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Escape) {
        key = 0;
        done(mrCancel);
        return;
    }
    TFFormatka::FormKeyDown(key, shift);
}

void OtworzBlokowanieOkresow(QWidget* owner)
{
    const bool firma = KontekstJestFirma();
    const int biezacy = firma ? AktualnaFirma.Id : AktualnyUdzialowiec.Id;
    const int rok = AktualnyRok ? AktualnyRok : QDate::currentDate().year();
    const int miesiac = AktualnyMiesiac.isValid() ? AktualnyMiesiac.month() : 1;
    TFBlokowanieOkresowG okno(owner, firma, rok, biezacy, miesiac);
    okno.exec();
}

void ZarejestrujFunkcjeUzytkownikow()
{
    auto glowne = [] { return QApplication::activeWindow(); };
    ZarejestrujFunkcjeMenu(QStringLiteral("mUzytkownicy"), [glowne](int) { OtworzUzytkownikow(glowne()); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mZmianaHasla"), [glowne](int) {
        TFPassword okno(glowne());
        okno.ZmienHaslo();
    });
    ZarejestrujFunkcjeMenu(QStringLiteral("mBlokowanieOkresow"), [glowne](int) { OtworzBlokowanieOkresow(glowne()); });
    ZarejestrujFunkcjeMenu(QStringLiteral("mKonfiguracjaInterfejs"), [glowne](int) { OtworzKonfiguracje(glowne()); });
}

} // namespace qx::firms_ui
