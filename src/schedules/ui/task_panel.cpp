// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedules_ui/task_panel.h"
#include "schedules_ui/task_plan.h"
#include "schedules_ui/task_plan_services.h"
#include "schedules_ui/templates_wizard.h"
#include "core/data/scoped.h"
#include "core/settings/ini_options.h"
#include "core/settings/program_options.h"
#include "framework/browser/browser.h"
#include "framework/forms/formatka.h"
#include "framework/progress/progress.h"
#include "shell/context/context_view.h"
#include "shell/closing/closing.h"
#include "shell/context/context_services.h"
#include "shell/menu/menu_commands.h"
#include "shell/notices/startup_notices.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPolygon>
#include <QRegion>

namespace qx::schedules_ui {

TFKalendarz* FKalendarz = nullptr;

namespace {

constexpr int WysokoscZakladki = 40;

QWidget* oknoGlowne()
{
    return TFBrowser::ObszarOkien ? TFBrowser::ObszarOkien->window() : nullptr;
}

} // namespace

TFKalendarz::TFKalendarz(QWidget* glowne)
    : QWidget(glowne, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), glowne_(glowne)
{
    FKalendarz = this;
    setObjectName(QStringLiteral("FKalendarz"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(360, 520);
    auto* u = new QHBoxLayout(this);
    u->setContentsMargins(0, 0, 0, 0);
    u->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setFixedWidth(314);
    auto* up = new QHBoxLayout(Panel1);
    up->setContentsMargins(2, 2, 2, 2);
    Plan = new TTFrHarmonogram(Panel1);
    up->addWidget(Plan);
    u->addWidget(Panel1);
    lbKierunek = new QLabel(QStringLiteral("▶"), this);
    lbKierunek->setObjectName(QStringLiteral("lbKierunek"));
    QFont f = lbKierunek->font();
    f.setBold(true);
    f.setPixelSize(37);
    lbKierunek->setFont(f);
    lbKierunek->setStyleSheet(QStringLiteral("color: silver"));
    lbKierunek->setAlignment(Qt::AlignCenter);
    lbKierunek->setToolTip(QStringLiteral("Schowaj panel harmonogramu"));
    lbKierunek->installEventFilter(this);
    u->addWidget(lbKierunek);
    Plan->PrzedWykonaniem = [this] {
        if (Wysuniety)
            PrzesunPanel();
    };
    UslugiPlanu.OznaczDoOdswiezenia = [this] { Plan->WymagaOdswiezenia = true; };
    UslugiPlanu.Odswiez = [this] { Odswiez(); };
    OdswiezPlanZadan = [this] { Odswiez(); };
    ustawKsztalt();
    // "Plan zadan" stays disabled while the panel exists.
    if (auto* widok = dynamic_cast<TWidokKontekstu*>(glowne))
        widok->UstawDostepnosc(QStringLiteral("mPlanZadan"), false);
    Odswiez();
}

TFKalendarz::~TFKalendarz()
{
    if (FKalendarz == this) {
        FKalendarz = nullptr;
        UslugiPlanu = {};
        OdswiezPlanZadan = {};
    }
    if (auto* widok = dynamic_cast<TWidokKontekstu*>(glowne_.data()))
        widok->UstawDostepnosc(QStringLiteral("mPlanZadan"), true);
}

void TFKalendarz::ustawKsztalt()
{
    const int p = Panel1->width();
    const int c = height() / 2;
    const int w = width();
    const int h = height();
    setMask(QRegion(QPolygon({QPoint(0, 0), QPoint(p, 0), QPoint(p, c - WysokoscZakladki / 2),
                              QPoint(w, c - WysokoscZakladki / 2), QPoint(w, c + WysokoscZakladki / 2),
                              QPoint(p, c + WysokoscZakladki / 2), QPoint(p, h), QPoint(0, h)}),
                    Qt::WindingFill));
}

void TFKalendarz::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ustawKsztalt();
}

void TFKalendarz::PrzesunPanel()
{
    const int lewa = glowne_ ? glowne_->geometry().left() : 0;
    if (Wysuniety) {
        lbKierunek->setToolTip(QStringLiteral("Pokaż panel zadań zaplanowanych"));
        move(lewa - Panel1->width() + 5, y());
        aktywna_ = focusWidget();
        lbKierunek->setText(QStringLiteral("▶"));
        if (glowne_)
            glowne_->activateWindow();
    } else {
        move(lewa + 25, y());
        if (aktywna_)
            aktywna_->setFocus();
        lbKierunek->setText(QStringLiteral("◀"));
        lbKierunek->setToolTip(QStringLiteral("Schowaj panel zadań zaplanowanych"));
    }
    Wysuniety = !Wysuniety;
}

void TFKalendarz::Odswiez()
{
    Plan->Odswiez();
}

void TFKalendarz::lbKierunekClick()
{
    if (Plan->WymagaOdswiezenia)
        Odswiez();
    PrzesunPanel();
}

void TFKalendarz::ZamknijZGlownym()
{
    zamykanie_ = true;
    close();
}

void TFKalendarz::closeEvent(QCloseEvent* e)
{
    if (zamykanie_) {
        e->accept();
        return;
    }
    e->ignore();
    PrzesunPanel();
}

void TFKalendarz::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Space && (e->modifiers() & Qt::ControlModifier)) {
        PrzesunPanel();
        UruchomPozycjeMenu(QStringLiteral("mSzukanieMenu"));
        return;
    }
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        if (PomocFormatek.Pokaz)
            PomocFormatek.Pokaz(QStringLiteral("html/PeLtO.Harmonogramy.PlanZadań.htm"));
        return;
    }
    QWidget::keyPressEvent(e);
}

bool TFKalendarz::eventFilter(QObject* o, QEvent* e)
{
    if (o == lbKierunek && e->type() == QEvent::MouseButtonRelease) {
        lbKierunekClick();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void PokazPlanZadan()
{
    TWaitCursor kursor;
    if (!FKalendarz) {
        auto* k = new TFKalendarz(oknoGlowne());
        if (QWidget* g = oknoGlowne())
            k->move(g->geometry().center() - QPoint(k->width() / 2, k->height() / 2));
    }
    FKalendarz->show();
    FKalendarz->raise();
}

void SprawdzPlanZadan()
{
    if (FKalendarz) {
        FKalendarz->Plan->WczytajZadania(QDate::currentDate());
        return;
    }
    {
        TProgressWindow postep(false, QStringLiteral("Trwa sprawdzanie harmonogramu zadań zaplanowanych..."), 2);
        if (!SprawdzPotrzebeAlertu(OpcjeIni.TylkoWlasneFirmy != 0, OpcjeIni.OpcjeUruchamianiaAlertu))
            return;
    }
    auto* k = new TFKalendarz(oknoGlowne());
    if (QWidget* g = oknoGlowne())
        k->move(g->geometry().left() - k->Panel1->width() + 5, g->geometry().top() + 40);
    k->show();
    k->lbKierunekClick();
}

void ZainstalujPlanZadan()
{
    const QString wlasciciel = QStringLiteral("schedules");
    ZarejestrujFunkcjeMenu(QStringLiteral("mPlanZadan"), [](int) { PokazPlanZadan(); });
    ZarejestrujFunkcjeMenu(QStringLiteral("Szablony1"), [](int) {
        TFAutomatHarmonogramow okno(oknoGlowne());
        okno.exec();
    });
    UslugiKontekstu.SprawdzPlanZadan.wypelnij(wlasciciel, [] { SprawdzPlanZadan(); });
    Zamykanie().Kroki.ZamknijPlanZadan.wypelnij(wlasciciel, [] {
        if (FKalendarz)
            FKalendarz->ZamknijZGlownym();
    });
}

} // namespace qx::schedules_ui
