// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/data/connection.h"
#include "core/data/data_module.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "search/search_base.h"
#include "search_ui/search_window.h"
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qx::search_ui {
namespace {

const QDate Poczatek(1900, 1, 1);

void odmaluj(QWidget* w)
{
    w->repaint();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

TFAktualizacjaBazyWyszukiwania::TFAktualizacjaBazyWyszukiwania(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FAktualizacjaBazyWyszukiwania"));
    setWindowTitle(QStringLiteral("Aktualizacja bazy wyszukiwania"));
    auto* siatka = new QGridLayout(this);
    siatka->addWidget(new QLabel(QStringLiteral("RODZAJ OBIEKTU"), this), 0, 0);
    siatka->addWidget(new QLabel(QStringLiteral("OD DNIA"), this), 0, 2);
    auto* naglowekStatusu = new QLabel(QStringLiteral("STATUS"), this);
    naglowekStatusu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    siatka->addWidget(naglowekStatusu, 0, 3);
    int r = 1;
    for (const auto& rodzaj : search::RodzajeObiektowWyszukiwania()) {
        Wiersz w;
        w.IDTypu = rodzaj.IDTypu;
        w.Rodzaj = new QCheckBox(rodzaj.Opis, this);
        w.Wszystkie = new QCheckBox(QStringLiteral("wszystkie"), this);
        w.Wszystkie->setChecked(true);
        w.Wszystkie->setEnabled(false);
        w.OdDnia = new QDateEdit(Poczatek, this);
        w.OdDnia->setMinimumDate(Poczatek);
        w.OdDnia->setCalendarPopup(true);
        w.OdDnia->setEnabled(false);
        w.Status = new QLabel(QStringLiteral("nie wykonano"), this);
        w.Status->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        w.Status->setAutoFillBackground(true);
        siatka->addWidget(w.Rodzaj, r, 0);
        siatka->addWidget(w.Wszystkie, r, 1);
        siatka->addWidget(w.OdDnia, r, 2);
        siatka->addWidget(w.Status, r, 3);
        Wiersze << w;
        ++r;
    }
    for (int i = 0; i < Wiersze.size(); ++i) {
        connect(Wiersze[i].Rodzaj, &QCheckBox::clicked, this, [this, i] { RodzajClick(Wiersze[i]); });
        connect(Wiersze[i].Wszystkie, &QCheckBox::clicked, this, [this, i] { WszystkieClick(Wiersze[i]); });
    }
    PanelIndeksow = new QLabel(QStringLiteral("Trwa odbudowywanie indeksów niezbędnych do sprawnego wyszukiwania "
                                              "informacji, proszę czekać"),
                               this);
    PanelIndeksow->setStyleSheet(QStringLiteral("background: white"));
    PanelIndeksow->hide();
    siatka->addWidget(PanelIndeksow, r++, 0, 1, 4);
    BUruchom = new QPushButton(QStringLiteral("Uruchom aktualizację bazy wyszukiwania dokumentów"), this);
    BUruchom->setObjectName(QStringLiteral("BUruchom"));
    BZamknij = new QPushButton(QStringLiteral("Zamknij"), this);
    BZamknij->setObjectName(QStringLiteral("BZamknij"));
    siatka->addWidget(BUruchom, r, 0, 1, 2);
    siatka->addWidget(BZamknij, r, 3);
    connect(BUruchom, &QPushButton::clicked, this, [this] { WykonajZKomunikatem([this] { BUruchomClick(); }); });
    connect(BZamknij, &QPushButton::clicked, this, &QDialog::reject);
}

void TFAktualizacjaBazyWyszukiwania::RodzajClick(Wiersz& w)
{
    w.OdDnia->setEnabled(w.Rodzaj->isChecked() && !w.Wszystkie->isChecked());
    w.Wszystkie->setEnabled(w.Rodzaj->isChecked());
}

void TFAktualizacjaBazyWyszukiwania::WszystkieClick(Wiersz& w)
{
    if (w.Wszystkie->isChecked()) {
        w.OdDnia->setEnabled(false);
        w.OdDnia->setDate(Poczatek);
    } else {
        w.OdDnia->setEnabled(true);
        w.OdDnia->setDate(QDate::currentDate());
    }
}

void TFAktualizacjaBazyWyszukiwania::BUruchomClick()
{
    QList<search::TZadanieAktualizacji> zadania;
    for (const Wiersz& w : Wiersze)
        if (w.IDTypu != 0 && w.Rodzaj->isChecked())
            zadania.push_back({w.IDTypu, w.Wszystkie->isChecked() ? QDate() : w.OdDnia->date()});
    TWaitCursor kursor;
    // The waiting panel goes when the rebuild ends, a failed kind included.
    struct Ukryj {
        QWidget* panel;
        ~Ukryj() { panel->hide(); }
    } ukryj{PanelIndeksow};
    search::AktualizujBazeWyszukiwania(DataM->EditConnection.Physical(), zadania, [this](int typ, const QString& s) {
        for (Wiersz& w : Wiersze) {
            if (w.IDTypu != typ)
                continue;
            w.Status->setText(s);
            QPalette p = w.Status->palette();
            p.setColor(QPalette::Window, s == u"wykonano" ? palette().color(QPalette::Window) : QColor(Qt::lightGray));
            w.Status->setPalette(p);
            odmaluj(w.Status);
        }
        // Kind 0: the indexes are being rebuilt.
        if (typ == 0) {
            PanelIndeksow->show();
            odmaluj(PanelIndeksow);
        }
    });
    PokazKomunikat(QStringLiteral("Aktualizacja zakończona"), QStringLiteral("Komunikat"), MB_OK | MB_ICONINFORMATION);
}

} // namespace qx::search_ui
