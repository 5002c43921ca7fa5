// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/notices/art24d.h"
#include "shell/notices/ui/reminder_popup.h"
#include "core/messages/messages.h"
#include "core/ui/application_exception.h"
#include "framework/forms/window_helpers.h"
#include "reports/results/wyniki.h"
#include <QPalette>
#include <QPointer>
#include <QTextEdit>
#include <exception>

namespace qx {

namespace {

void pokazWyniki(const QString& tytul, const QList<LiniaWynikow>& linie)
{
    TFWyniki& okno = Wyniki();
    okno.Memo->clear();
    okno.setWindowTitle(tytul);
    const QColor tekst = okno.Memo->palette().color(QPalette::WindowText);
    for (const auto& l : linie) {
        TStylCzcionki styl;
        styl.Pogrubiona = l.Pogrubiona;
        styl.Podkreslona = l.Podkreslona;
        DodajLinieRichEdit(okno.Memo, l.Tekst, l.Czerwona ? QColor(Qt::red) : tekst, styl, 0, TNumeracja::Brak,
                           Qt::AlignLeft);
    }
    okno.Pokaz();
}

} // namespace

TPopupPrzypomnienia* ZainstalujOknaPowiadomien(QWidget* glowneOkno)
{
    auto* popup = new TPopupPrzypomnienia(glowneOkno);
    QObject::connect(popup, &TPopupPrzypomnienia::PozycjaKliknieta, popup, [](int id) {
        try {
            XPCItemClick(id);
        } catch (const EMessOut& m) {
            PokazEMessOut(m);
        } catch (const std::exception& x) {
            ApplicationException(x);
        }
    });
    QPointer<TPopupPrzypomnienia> wskaznik(popup);
    const QString wlasciciel = QStringLiteral("notices_ui");
    UslugiPowiadomien.PokazPrzypomnienie.wypelnij(wlasciciel, [wskaznik](const Przypomnienie24d& p) {
        if (wskaznik)
            wskaznik->Pokaz(p);
    });
    UslugiPowiadomien.PokazWyniki.wypelnij(wlasciciel, pokazWyniki);
    return popup;
}

} // namespace qx
