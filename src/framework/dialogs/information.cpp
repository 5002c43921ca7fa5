// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/information.h"

#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"

#include <QStringList>

namespace qx {
namespace {

// Puts a question to the installed window or, when none is installed, to a built-in one that shows
// it as a single message box. PokazInformacje packs its arguments into a TPytanieInformacji and
// picks the window; the built-in one derives flags and text from it and checks the answer against
// the visible buttons. The installed pointer is shared without a lock and is not owned, so the
// window must outlive its installation.
TOknoInformacji* zainstalowane = nullptr;

TPresenterOknoInformacji& wbudowane()
{
    static TPresenterOknoInformacji okno;
    return okno;
}

} // namespace

bool TPytanieInformacji::Widoczny(int przycisk) const
{
    switch (przycisk) {
    case 1: return !B1.isEmpty();
    case 2: return true;
    case 3: return !B3.isEmpty();
    case 4: return !B4.isEmpty();
    default: return false;
    }
}

int TPytanieInformacji::Odpowiedz(int przycisk)
{
    switch (przycisk) {
    case 1: return IDCANCEL;
    case 2: return IDOK;
    case 3: return IDYES;
    case 4: return IDNO;
    default: return IDCANCEL;
    }
}

int TPresenterOknoInformacji::Flagi(const TPytanieInformacji& p)
{
    const bool anuluj = p.Widoczny(1);
    const bool takNie = p.Widoczny(3) || p.Widoczny(4);
    // One of B3 and B4 is enough to bring both Yes and No. With only B3 set, No can still be
    // pressed, but Pokaz finds button 4 hidden and returns IDCANCEL.
    if (takNie)
        return MB_ICONQUESTION | (anuluj ? MB_YESNOCANCEL : MB_YESNO);
    if (anuluj)
        return MB_ICONQUESTION | MB_OKCANCEL;
    return MB_ICONINFORMATION | MB_OK;
}

QString TPresenterOknoInformacji::Tekst(const TPytanieInformacji& p)
{
    QStringList czesci;
    // Empty parts are skipped, so a title and Text2 without Text are still one blank line apart.
    for (const QString& t : {p.Title, p.Text, p.Text2})
        if (!t.isEmpty())
            czesci << t;
    return czesci.join(QStringLiteral("\n\n"));
}

int TPresenterOknoInformacji::Pokaz(const TPytanieInformacji& p)
{
    const int odpowiedz = messagePresenter().show(Tekst(p), p.Caption, Flagi(p));
    // IDOK passes even beside Yes and No, because button 2 is always visible.
    for (int b = 1; b <= 4; ++b)
        if (p.Widoczny(b) && TPytanieInformacji::Odpowiedz(b) == odpowiedz)
            return odpowiedz;
    return IDCANCEL;
}

int PokazInformacje(const QString& caption, const QString& title, const QString& text,
                    const QString& text2, const QString& b1, const QString& b2,
                    const QString& b3, const QString& b4, int focus)
{
    // Filled by position: the order must match the fields of TPytanieInformacji. The built-in
    // window does not read focus.
    const TPytanieInformacji p{caption, title, text, text2, b1, b2, b3, b4, focus};
    return (zainstalowane ? *zainstalowane : static_cast<TOknoInformacji&>(wbudowane())).Pokaz(p);
}

TOknoInformacji* UstawOknoInformacji(TOknoInformacji* okno)
{
    TOknoInformacji* poprzednie = zainstalowane;
    zainstalowane = okno;
    return poprzednie;
}

} // namespace qx
