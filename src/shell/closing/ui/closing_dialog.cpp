// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/closing/closing_dialog.h"

#include "shell/closing/closing.h"

#include "core/data/data_module.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace qx {

TFClosing::TFClosing(QWidget* owner, int wysokoscListyOkien)
    : QDialog(owner), yes_(new QPushButton(QStringLiteral("Tak"), this)),
      no_(new QPushButton(QStringLiteral("Nie"), this)),
      stop_(new QCheckBox(QStringLiteral("Zatrzymaj SQL SERVER przy wyjściu"), this)),
      starting_(new QFrame(this)), wysokoscListy_(wysokoscListyOkien)
{
    setObjectName(QStringLiteral("FClosing"));
    setWindowTitle(QStringLiteral("Zamykanie systemu QX-PeLtO"));
    yes_->setObjectName(QStringLiteral("BYes"));
    no_->setObjectName(QStringLiteral("BNo"));
    stop_->setObjectName(QStringLiteral("CZatrzymaj"));
    starting_->setObjectName(QStringLiteral("PStarting"));
    auto* napis = new QLabel(QStringLiteral("Czy zakończyć pracę z systemem QX-PeLtO ?"), this);
    auto* panel = new QHBoxLayout(starting_);
    panel->addWidget(new QLabel(QStringLiteral("Trwa zatrzymywanie serwera ... Proszę czekać."), starting_));
    starting_->hide();
    yes_->setDefault(true);
    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(yes_);
    przyciski->addWidget(no_);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(napis);
    uklad->addWidget(stop_);
    uklad->addWidget(starting_);
    uklad->addLayout(przyciski);
    connect(yes_, &QPushButton::clicked, this, [this] { BYesClick(); });
    connect(no_, &QPushButton::clicked, this, &QDialog::reject);
}

void TFClosing::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    yes_->setFocus();
    // No local SQL Server to stop on this platform: the stored choice is
    // never offered, and Yes writes it as false.
    stop_->setChecked(false);
    stop_->setEnabled(false);
    stop_->hide();
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
}

void TFClosing::BYesClick()
{
    try {
        ZapiszWysokoscListyOkien(wysokoscListy_);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
    try {
        if (DataM)
            ZapiszOstatniKontekstUzytkownika(*DataM);
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
    QCoreApplication::processEvents();
    try {
        ZapiszAutostop(stop_->isChecked());
    } catch (const std::exception& e) {
        ApplicationException(e);
    }
    accept();
}

void ZainstalujOknoZamykania(QMainWindow* okno, std::function<int()> wysokoscListyOkien)
{
    TKrokiZamykania& k = Zamykanie().Kroki;
    const QString wlasciciel = QStringLiteral("closing_ui");
    k.PytanieZamkniecia.wypelnij(wlasciciel, [okno, wysokoscListyOkien] {
        TFClosing dialog(okno, wysokoscListyOkien ? wysokoscListyOkien() : 0);
        return dialog.exec() == QDialog::Accepted;
    });
    k.PokazBlad.wypelnij(wlasciciel, [](const QString& tekst, const QString& tytul) {
        PokazKomunikat(tekst, tytul, MB_ICONERROR | MB_OK);
    });
    k.ZamknijOknaPotomne.wypelnij(wlasciciel, [okno] {
        auto* mdi = qobject_cast<QMdiArea*>(okno->centralWidget());
        if (!mdi)
            return;
        const QList<QMdiSubWindow*> okna = mdi->subWindowList(QMdiArea::CreationOrder);
        for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
            (*it)->close();
            QCoreApplication::processEvents();
        }
    });
}

} // namespace qx
