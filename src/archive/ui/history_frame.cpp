// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/history_frame.h"

#include "core/data/data_module.h"
#include "core/messages/messages.h"
#include "core/settings/program_options.h"
#include "core/ui/application_exception.h"
#include "core/data/scoped.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace qx::archive_ui {

namespace {

QIcon obrazek(bool dostepne)
{
    return QApplication::style()->standardIcon(dostepne ? QStyle::SP_DialogApplyButton : QStyle::SP_DialogCancelButton);
}

} // namespace

TFHistoriaArchiwizacjiFr::TFHistoriaArchiwizacjiFr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HistoriaArchiwizacji"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    LV = new QTreeWidget(this);
    LV->setObjectName(QStringLiteral("LV"));
    LV->setRootIsDecorated(false);
    LV->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Godzina"), QStringLiteral("Użytkownik"),
                         QStringLiteral("Ścieżka")});
    LV->setColumnWidth(0, 100);
    LV->setColumnWidth(1, 55);
    LV->setColumnWidth(2, 100);
    LV->setColumnWidth(3, 500);
    LV->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV->setContextMenuPolicy(Qt::ActionsContextMenu);
    Odwielist1 = new QAction(QStringLiteral("Odśwież listę"), LV);
    Odwielist1->setObjectName(QStringLiteral("Odwielist1"));
    Usuarchiwumzdysku1 = new QAction(QStringLiteral("Usuń archiwum z dysku"), LV);
    Usuarchiwumzdysku1->setObjectName(QStringLiteral("Usuarchiwumzdysku1"));
    LV->addActions({Odwielist1, Usuarchiwumzdysku1});
    v->addWidget(LV);
    Panel1 = new QWidget(this);
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(Panel1);
    Image1->setPixmap(obrazek(true).pixmap(16, 16));
    Label1 = new QLabel(QStringLiteral("Archiwum dostępne z bieżącej lokalizacji"), Panel1);
    Image2 = new QLabel(Panel1);
    Image2->setPixmap(obrazek(false).pixmap(16, 16));
    cbArchiwaUsuniete = new QCheckBox(QStringLiteral("Archiwum  niedostępne, usunięte lub nadpisane"), Panel1);
    cbArchiwaUsuniete->setObjectName(QStringLiteral("cbArchiwaUsuniete"));
    cbArchiwaUsuniete->setLayoutDirection(Qt::RightToLeft);
    btUsunZaznaczone = new QPushButton(QStringLiteral("Usuń zaznaczone"), Panel1);
    btUsunZaznaczone->setObjectName(QStringLiteral("btUsunZaznaczone"));
    btUsunZaznaczone->hide();
    h->addWidget(Image1);
    h->addWidget(Label1);
    h->addWidget(Image2);
    h->addWidget(cbArchiwaUsuniete);
    h->addStretch();
    h->addWidget(btUsunZaznaczone);
    v->addWidget(Panel1);
    connect(Odwielist1, &QAction::triggered, this, [this] { WykonajZKomunikatem([this] { Odwielist1Click(); }); });
    connect(Usuarchiwumzdysku1, &QAction::triggered, this,
            [this] { WykonajZKomunikatem([this] { Usuarchiwumzdysku1Click(); }); });
    connect(btUsunZaznaczone, &QPushButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { btUsunZaznaczoneClick(); }); });
    connect(cbArchiwaUsuniete, &QCheckBox::clicked, this, [this] { WykonajZKomunikatem([this] { WczytajHistorie(); }); });
    connect(LV, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int kolumna) {
        const int i = it->data(0, Qt::UserRole).toInt();
        if (TrybUsuwania && kolumna == 0 && i >= 0 && i < wiersze_.size())
            wiersze_[i].Zaznaczone = it->checkState(0) == Qt::Checked;
    });
}

void TFHistoriaArchiwizacjiFr::wypelnij(const QList<archive::TArchiwumHistorii>& wiersze, bool zObrazkiem)
{
    const QSignalBlocker blokada(LV);
    LV->clear();
    wiersze_ = wiersze;
    for (int i = 0; i < wiersze_.size(); ++i) {
        const auto& w = wiersze_[i];
        auto* it = new QTreeWidgetItem(LV, {w.Koniec.toString(QStringLiteral("yyyy.MM.dd")),
                                            w.Koniec.toString(QStringLiteral("HH:mm:ss")), w.Uzytkownik, w.Sciezka});
        it->setData(0, Qt::UserRole, i);
        if (zObrazkiem)
            it->setIcon(3, obrazek(w.Dostepne));
        if (TrybUsuwania)
            it->setCheckState(0, w.Zaznaczone ? Qt::Checked : Qt::Unchecked);
    }
}

void TFHistoriaArchiwizacjiFr::WczytajHistorie()
{
    TWaitCursor kursor;
    TrybUsuwania = false;
    btUsunZaznaczone->hide();
    LV->clear();
    wiersze_.clear();
    if (!DataM)
        return;
    wypelnij(archive::WczytajHistorie(*DataM, cbArchiwaUsuniete->isChecked()), true);
}

void TFHistoriaArchiwizacjiFr::WczytajArchiwaDoUsuniecia(int dni, int zostaw)
{
    TWaitCursor kursor;
    TrybUsuwania = true;
    DniDoUsuniecia = dni;
    ZostawKopii = zostaw;
    btUsunZaznaczone->show();
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(cbArchiwaUsuniete),
                       static_cast<QWidget*>(Image1), static_cast<QWidget*>(Image2)})
        w->hide();
    LV->clear();
    wiersze_.clear();
    if (!DataM)
        return;
    const archive::TArchiwaDoUsuniecia d = archive::WczytajArchiwaDoUsuniecia(*DataM, dni, zostaw);
    IloscDoUsuniecia += d.IloscDoUsuniecia;
    wypelnij(d.Wiersze, false);
    LV->resizeColumnToContents(0);
}

void TFHistoriaArchiwizacjiFr::PokazArchiwaDoUsuniecia()
{
    WczytajArchiwaDoUsuniecia(std::abs(OpcjeProgramu.UsuwajArchiwaN), std::abs(OpcjeProgramu.ZostawKopie));
}

void TFHistoriaArchiwizacjiFr::UsunZaznaczoneArchiwa()
{
    archive::UsunZaznaczoneArchiwa(wiersze_);
}

const archive::TArchiwumHistorii* TFHistoriaArchiwizacjiFr::Wybrany() const
{
    const QTreeWidgetItem* it = LV->currentItem();
    if (!it || !it->isSelected())
        return nullptr;
    const int i = it->data(0, Qt::UserRole).toInt();
    return i >= 0 && i < wiersze_.size() ? &wiersze_[i] : nullptr;
}

void TFHistoriaArchiwizacjiFr::Odwielist1Click()
{
    if (TrybUsuwania)
        WczytajArchiwaDoUsuniecia(DniDoUsuniecia, ZostawKopii);
    else
        WczytajHistorie();
}

void TFHistoriaArchiwizacjiFr::Usuarchiwumzdysku1Click()
{
    const archive::TArchiwumHistorii* w = Wybrany();
    const QString informacja = QStringLiteral("Informacja");
    if (!w) {
        PokazKomunikat(QStringLiteral("Nie zaznaczono żadnego pliku do usunięcia"), informacja,
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (!archive::SprawdzDostepnoscDysku(w->Sciezka)) {
        PokazKomunikat(QStringLiteral("Dysk, na którym przechowywano archiwum może być niedostępny"), informacja,
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    // Only this archive's own file is ever deleted.
    if (!w->Dostepne || !QFileInfo::exists(w->Sciezka)) {
        PokazKomunikat(QStringLiteral("To archiwum jest niedostępne lub zostało usunięte."), informacja,
                       MB_ICONINFORMATION | MB_OK);
        return;
    }
    if (PokazKomunikat(QStringLiteral("Czy na pewno usunąć archiwum?"), QStringLiteral("Pytanie"),
                       MB_YESNO | MB_ICONQUESTION)
        != IDYES)
        return;
    archive::UsunArchiwum(*w);
    Odwielist1Click();
}

void TFHistoriaArchiwizacjiFr::btUsunZaznaczoneClick()
{
    if (PokazKomunikat(QStringLiteral("Czy na pewno usunąć wskazane archiwa"), QStringLiteral("Pytanie"),
                       MB_YESNO | MB_ICONQUESTION)
        == IDNO)
        return;
    UsunZaznaczoneArchiwa();
    PokazArchiwaDoUsuniecia();
}

TFArchiwaDoUsuniecia::TFArchiwaDoUsuniecia(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFArchiwaDoUsuniecia"));
    setWindowTitle(QStringLiteral("Archiwa do usunięcia"));
    auto* v = new QVBoxLayout(this);
    FHistoriaArchiwizacjiFr = new TFHistoriaArchiwizacjiFr(this);
    FHistoriaArchiwizacjiFr->btUsunZaznaczone->setText(QStringLiteral("Usuń zaznaczone archiwa"));
    v->addWidget(FHistoriaArchiwizacjiFr);
    Button1 = new QPushButton(QStringLiteral("Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    v->addWidget(Button1, 0, Qt::AlignRight);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 400);
}

TFDatyArchiwizacji::TFDatyArchiwizacji(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TFDatyArchiwizacji"));
    setWindowTitle(QStringLiteral("Daty archiwizacji"));
    auto* v = new QVBoxLayout(this);
    FHistoriaArchiwizacji = new TFHistoriaArchiwizacjiFr(this);
    v->addWidget(FHistoriaArchiwizacji);
    auto* h = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Uruchom archiwizację"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("Nie uruchamiaj archiwizacji"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    h->addStretch();
    h->addWidget(Button1);
    h->addWidget(Button2);
    v->addLayout(h);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 400);
    FHistoriaArchiwizacji->WczytajHistorie();
}

void ZaproponujUsuniecieArchiwow(bool pytaj)
{
    if (OpcjeProgramu.UsuwajArchiwa == 0)
        return;
    TFArchiwaDoUsuniecia okno;
    okno.FHistoriaArchiwizacjiFr->PokazArchiwaDoUsuniecia();
    if (okno.FHistoriaArchiwizacjiFr->IloscDoUsuniecia <= 0)
        return;
    if (!pytaj) {
        okno.FHistoriaArchiwizacjiFr->UsunZaznaczoneArchiwa();
        return;
    }
    if (PokazKomunikat(QStringLiteral("Znaleziono pliki archiwów, które - zgodnie z konfiguracją zarządzania archiwami "
                                      "baz danych - mogą zostać usunięte.\r\nCzy chcesz usunąć je teraz?"),
                       QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
        == IDYES)
        okno.exec();
}

} // namespace qx::archive_ui
