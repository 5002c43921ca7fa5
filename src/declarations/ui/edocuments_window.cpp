// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations_ui/edocuments_window.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "platform/db/connection.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace qx::declarations_ui {

using namespace qx::declarations;

TUslugiEDokumentow& UslugiEDokumentow()
{
    static TUslugiEDokumentow u{
        [](QWidget* w) { return QFileDialog::getOpenFileName(w, QStringLiteral("Dodaj plik do e-dokumentów")); },
        [](QWidget* w, const QString& nazwa) {
            return QFileDialog::getSaveFileName(w, QStringLiteral("Zapisz e-dokument jako"), nazwa);
        },
        [](const QString& sciezka) { return QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka)); }};
    return u;
}

TFEDokumenty::TFEDokumenty(QWidget* owner, qx::db::Connection& c, const TKontekstEDokumentow& k, int idObiektu)
    : QDialog(owner), c_(c), k_(k), id_(idObiektu)
{
    setObjectName(QStringLiteral("FEDokumenty"));
    setWindowTitle(QStringLiteral("E-dokumenty"));
    resize(640, 400);
    Lista = new QTreeWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setRootIsDecorated(false);
    Lista->setHeaderLabels({QStringLiteral("Plik"), QStringLiteral("Opis"), QStringLiteral("Dodano"),
                            QStringLiteral("Dodał"), QStringLiteral("Rozmiar")});
    Lista->setColumnWidth(0, 180);
    Lista->setColumnWidth(1, 200);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Lista, 1);
    auto* dol = new QHBoxLayout;
    const auto przycisk = [this, dol](const char* nazwa, const QString& tekst) {
        auto* b = new QPushButton(tekst, this);
        b->setObjectName(QString::fromLatin1(nazwa));
        dol->addWidget(b);
        return b;
    };
    BDodaj = przycisk("BDodaj", QStringLiteral("&Dodaj plik"));
    BOtworz = przycisk("BOtworz", QStringLiteral("&Otwórz"));
    BZapiszJako = przycisk("BZapiszJako", QStringLiteral("&Zapisz jako"));
    BUsun = przycisk("BUsun", QStringLiteral("&Usuń"));
    dol->addStretch(1);
    auto* zamknij = przycisk("BZamknij", QStringLiteral("Zamknij"));
    uklad->addLayout(dol);
    connect(BDodaj, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BDodajClick(); }); });
    connect(BOtworz, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BOtworzClick(); }); });
    connect(BZapiszJako, &QPushButton::clicked, this,
            [this] { WykonajZKomunikatem([this] { BZapiszJakoClick(); }); });
    connect(BUsun, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUsunClick(); }); });
    connect(Lista, &QTreeWidget::itemDoubleClicked, this,
            [this] { WykonajZKomunikatem([this] { BOtworzClick(); }); });
    connect(zamknij, &QPushButton::clicked, this, &QDialog::reject);
    Wczytaj();
}

void TFEDokumenty::Wczytaj()
{
    Lista->clear();
    for (const TEDokument& d : EDokumentyObiektu(c_, k_, id_)) {
        auto* w = new QTreeWidgetItem(Lista, {d.NazwaPliku, d.Opis, d.Dodano, d.Uzytkownik,
                                              QString::number(d.Rozmiar)});
        w->setData(0, Qt::UserRole, d.Id);
    }
    if (Lista->topLevelItemCount() > 0)
        Lista->setCurrentItem(Lista->topLevelItem(0));
    for (QPushButton* b : {BOtworz, BZapiszJako, BUsun})
        b->setEnabled(Lista->topLevelItemCount() > 0);
}

int TFEDokumenty::BiezacyId() const
{
    const QTreeWidgetItem* w = Lista->currentItem();
    return w ? w->data(0, Qt::UserRole).toInt() : 0;
}

void TFEDokumenty::BDodajClick()
{
    const QString plik = UslugiEDokumentow().WybierzPlik(this);
    if (plik.isEmpty())
        return;
    DodajEDokument(c_, k_, id_, plik, QString());
    Wczytaj();
}

void TFEDokumenty::BOtworzClick()
{
    const int id = BiezacyId();
    if (!id)
        return;
    if (!kopie_.isValid())
        throw Exception(QStringLiteral("Nie można utworzyć folderu tymczasowego"));
    // Each opening gets a folder of its own: the desktop's program may still
    // hold an earlier copy of the same name.
    const QString folder = kopie_.path() + QStringLiteral("/%1").arg(id);
    QDir().mkpath(folder);
    const QString plik = folder + u'/' + QFileInfo(Lista->currentItem()->text(0)).fileName();
    QFile f(plik);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(TrescEDokumentu(c_, id)) < 0)
        throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(plik));
    f.close();
    OstatniaKopia = plik;
    UslugiEDokumentow().OtworzPlik(plik);
}

void TFEDokumenty::BZapiszJakoClick()
{
    const int id = BiezacyId();
    if (!id)
        return;
    const QString plik = UslugiEDokumentow().WybierzPlikZapisu(this, Lista->currentItem()->text(0));
    if (plik.isEmpty())
        return;
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly) || f.write(TrescEDokumentu(c_, id)) < 0 || !f.commit())
        throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(plik));
}

void TFEDokumenty::BUsunClick()
{
    const int id = BiezacyId();
    if (!id)
        return;
    if (PokazKomunikat(QStringLiteral("Czy na pewno usunąć e-dokument ") + Lista->currentItem()->text(0)
                           + QStringLiteral("?"),
                       QStringLiteral("Pytanie"), MB_ICONQUESTION | MB_YESNO | MB_DEFBUTTON2)
        != IDYES)
        return;
    UsunEDokument(c_, id);
    Wczytaj();
}

void PokazEDokumentyObiektu(int typ, int id, int rodzaj)
{
    if (!DataM)
        return;
    const auto k = PobierzKontekstEDokumentow(typ, rodzaj, true);
    if (!k)
        return;
    TFEDokumenty okno(nullptr, DataM->EditConnection.Physical(), *k, id);
    okno.exec();
}

} // namespace qx::declarations_ui
