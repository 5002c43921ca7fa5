// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/registration.h"

#include "archive_ui/archive_window.h"
#include "archive_ui/hints.h"
#include "archive_ui/history_frame.h"
#include "archive_ui/run_archive.h"
#include "archive_ui/settings_frame.h"
#include "archive_ui/wizard.h"
#include "core/ui/application_exception.h"
#include "firms_ui/configuration_window.h"
#include "shell/closing/closing.h"
#include "shell/menu/menu_commands.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::archive_ui {

namespace {

// Page 10: the hints with the assistant, which finishes into the window's
// settings frame (page 11) and leaves the saving to the window.
QWidget* stronaWskazowek(QWidget* rodzic)
{
    auto* s = new QWidget(rodzic);
    auto* v = new QVBoxLayout(s);
    auto* asystent = new QPushButton(QStringLiteral("Uruchom asystenta konfiguracji archiwizacji"), s);
    asystent->setObjectName(QStringLiteral("btAsystentArchiwizacji"));
    v->addWidget(new TWskazowkiArchiwizacjiFr(s), 1);
    v->addWidget(asystent, 0, Qt::AlignLeft);
    QObject::connect(asystent, &QPushButton::clicked, s, [s] {
        WykonajZKomunikatem([s] {
            auto* kreator = new TFWizArchiwizacja(s->window());
            kreator->RamkaKonfiguracji = s->window()->findChild<TFrKonfiguracjaArchiwizacji*>();
            kreator->Uruchom();
        });
    });
    return s;
}

QWidget* ramka(int strona, QWidget* rodzic)
{
    switch (strona) {
    case 10:
        return stronaWskazowek(rodzic);
    case 11: {
        auto* r = new TFrKonfiguracjaArchiwizacji(rodzic);
        WykonajZKomunikatem([r] { r->WczytajUstawienia(); });
        return r;
    }
    case 12: {
        auto* h = new TFHistoriaArchiwizacjiFr(rodzic);
        WykonajZKomunikatem([h] { h->WczytajHistorie(); });
        return h;
    }
    default:
        return nullptr;
    }
}

} // namespace

void registerObjectTypes(ObjectTypeRegistry&)
{
    const QString wlasciciel = QStringLiteral("archive_ui");
    ZarejestrujFunkcjeMenu(QStringLiteral("mArchiwizacjaDanych"), [](int) {
        TFArchiwizacjaWysylanie okno(QApplication::activeWindow());
        okno.exec();
    });
    firms_ui::RamkiArchiwizacji.Utworz = ramka;
    firms_ui::RamkiArchiwizacji.Zapisz = [](QWidget* r) {
        if (auto* k = dynamic_cast<TFrKonfiguracjaArchiwizacji*>(r))
            k->ZapiszUstawienia();
    };
    UslugiArchiwizacji.PokazDatyArchiwizacji.wypelnij(wlasciciel, [] {
        TFDatyArchiwizacji okno(QApplication::activeWindow());
        return okno.exec() == QDialog::Accepted;
    });
    UslugiArchiwizacji.UtworzArchiwumBazy.wypelnij(wlasciciel, [](bool pytaj) {
        WykonajZKomunikatem([pytaj] {
            QString sciezka;
            UtworzArchiwum(ParametryZUstawien(pytaj), sciezka);
        });
    });
    UslugiArchiwizacji.ZaproponujUsuniecieArchiwow.wypelnij(
        wlasciciel, [](bool pytaj) { WykonajZKomunikatem([pytaj] { ZaproponujUsuniecieArchiwow(pytaj); }); });
}

} // namespace qx::archive_ui
