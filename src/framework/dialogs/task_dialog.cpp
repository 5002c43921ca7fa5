// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialogs/task_dialog.h"

#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"
#include "framework/dialogs/markup_rich_text.h"

#include <QStringList>

namespace qx {
namespace {

// Fills a task dialog from an icon number, button flags and texts, shows it and returns the id of
// the chosen button. The show functions end in PokazTaskDialog(), which resets the dialog, sets
// its fields, adds the buttons and checks the answer. The built-in dialog has no window of its
// own: it squeezes the fields into one text and a standard set of message box buttons, then maps
// the reply back to the buttons asked for. The functions without a dialog argument share one main
// dialog, which can be replaced.
struct Przycisk {
    int flaga;
    const char16_t* podpis;
    int id;
};

// The order here is the order in which buttons are added. TD_ANULUJ and TD_ZAMKNIJ share IDCANCEL,
// so the returned id does not tell them apart.
constexpr Przycisk Przyciski[] = {
    {TD_OK, u"&OK", IDOK},           {TD_TAK, u"&Tak", IDYES},
    {TD_NIE, u"&Nie", IDNO},         {TD_ANULUJ, u"&Anuluj", IDCANCEL},
    {TD_POWTORZ, u"&Powtórz", IDRETRY}, {TD_ZAMKNIJ, u"&Zamknij", IDCANCEL},
};

// Not owned: whoever installs a dialog keeps it alive until it is replaced. Null selects the
// built-in one.
TXTaskDialog* zainstalowany = nullptr;

TPresenterTaskDialog& wbudowany()
{
    static TPresenterTaskDialog dialog;
    return dialog;
}

bool ma(const QList<TTaskDialogButton>& przyciski, int id)
{
    for (const TTaskDialogButton& b : przyciski)
        if (b.Id == id)
            return true;
    return false;
}

} // namespace

// The same dialog object serves many calls, so a field added to the class and left out here would
// carry over into the next message.
void TXTaskDialog::Reset()
{
    WindowTitle.clear();
    MainInstructionText.clear();
    ContentText.clear();
    ExpandedControlText.clear();
    ExpandedInformationText.clear();
    ExpandFooterArea = false;
    MessageBoxStyle = false;
    CommonButtons = 0;
    MainIcon = TD_IKONA_BRAK;
    DialogWidth = 0;
    Buttons.clear();
}

void TXTaskDialog::AddButton(const QString& caption, int id)
{
    Buttons.append(TTaskDialogButton{caption, id});
}

int TPresenterTaskDialog::FlagiKomunikatu() const
{
    int flagi = 0;
    switch (MainIcon) {
    case TD_IKONA_BLAD: flagi = MB_ICONERROR; break;
    case TD_IKONA_PYTANIE: flagi = MB_ICONQUESTION; break;
    case TD_IKONA_OSTRZEZENIE: flagi = MB_ICONWARNING; break;
    case TD_IKONA_INFORMACJA: flagi = MB_ICONINFORMATION; break;
    default: break;
    }
    // A message box offers only fixed button sets, so the closest one is chosen, with Yes/No
    // taking precedence. Retry without Cancel has no set of its own and falls to MB_OK.
    const bool ok = ma(Buttons, IDOK);
    const bool tak = ma(Buttons, IDYES);
    const bool nie = ma(Buttons, IDNO);
    const bool anuluj = ma(Buttons, IDCANCEL);
    const bool powtorz = ma(Buttons, IDRETRY);
    if (tak || nie)
        return flagi | (anuluj ? MB_YESNOCANCEL : MB_YESNO);
    if (powtorz && anuluj)
        return flagi | MB_RETRYCANCEL;
    if (ok && anuluj)
        return flagi | MB_OKCANCEL;
    return flagi | MB_OK;
}

QString TPresenterTaskDialog::TekstKomunikatu() const
{
    QStringList czesci;
    // The main instruction is always read as markup; the other two may be plain text. Empty parts
    // are left out, so no stray blank lines appear between the rest.
    for (const QString& t : {MarkupNaTekst(MainInstructionText), TekstLubMarkupNaTekst(ContentText),
                             TekstLubMarkupNaTekst(ExpandedInformationText)})
        if (!t.trimmed().isEmpty())
            czesci << t;
    return czesci.join(QStringLiteral("\n\n"));
}

int TPresenterTaskDialog::ShowDialog()
{
    const int odpowiedz = messagePresenter().show(TekstKomunikatu(), WindowTitle, FlagiKomunikatu());
    if (ma(Buttons, odpowiedz))
        return odpowiedz;
    // Handles a lone button that the message box had to replace: with only IDRETRY the box shows
    // OK, the reply IDOK is not in Buttons, and IDRETRY is returned. With several buttons an
    // unmatched reply gives 0.
    if (Buttons.size() == 1)
        return Buttons.first().Id;
    return 0;
}

QString TytulIkonyTaskDialog(int ikona)
{
    switch (ikona) {
    case 16: return QStringLiteral("Błąd");
    case 32: return QStringLiteral("Pytanie");
    case 48: return QStringLiteral("Ostrzeżenie");
    case 64: return QStringLiteral("Informacja");
    default: return {};
    }
}

// Adds to the buttons already present and leaves MainIcon alone for an unknown number, so the
// dialog should be reset first.
void UstawIkoneIPrzyciskiTaskDialog(TXTaskDialog& dialog, int ikona, int przyciski)
{
    dialog.CommonButtons = 0;
    switch (ikona) {
    case 16: dialog.MainIcon = TD_IKONA_BLAD; break;
    case 32: dialog.MainIcon = TD_IKONA_PYTANIE; break;
    case 48: dialog.MainIcon = TD_IKONA_OSTRZEZENIE; break;
    case 64: dialog.MainIcon = TD_IKONA_INFORMACJA; break;
    default: break;
    }
    for (const Przycisk& p : Przyciski)
        if (przyciski & p.flaga)
            dialog.AddButton(QString::fromUtf16(p.podpis), p.id);
}

int PokazTaskDialog(TXTaskDialog& dialog, int ikona, int przyciski, const QString& tresc,
                    const QString& tytul, const QString& instrukcja,
                    const QString& tekstRozwiniecia, const QString& informacjaRozwinieta,
                    int szerokosc)
{
    dialog.Reset();
    dialog.ExpandFooterArea = true;
    dialog.MessageBoxStyle = true;
    // An empty title falls back to the icon's name, which is itself empty for an unknown icon.
    dialog.WindowTitle = tytul.isEmpty() ? TytulIkonyTaskDialog(ikona) : tytul;
    dialog.MainInstructionText =
        QStringLiteral("<TextBlock FontSize=\"14\" TextWrapping=\"Wrap\" Foreground =\"#2492FF\">")
        + instrukcja + QStringLiteral("</TextBlock>");
    dialog.ContentText = tresc;
    dialog.ExpandedControlText = tekstRozwiniecia;
    dialog.ExpandedInformationText = informacjaRozwinieta;
    UstawIkoneIPrzyciskiTaskDialog(dialog, ikona, przyciski);
    if (szerokosc != 0)
        dialog.DialogWidth = szerokosc;
    const int id = dialog.ShowDialog();
    // Checks the reply again because an installed dialog may return anything. 0 counts as no
    // choice, and that or an unlisted id becomes -1.
    return id != 0 && ma(dialog.Buttons, id) ? id : -1;
}

int PokazTaskDialogGlowny(int ikona, int przyciski, const QString& tresc, const QString& tytul,
                          const QString& instrukcja, const QString& tekstRozwiniecia,
                          const QString& informacjaRozwinieta)
{
    return PokazTaskDialog(GlownyTaskDialog(), ikona, przyciski, tresc, tytul, instrukcja,
                           tekstRozwiniecia, informacjaRozwinieta, 0);
}

int PokazKomunikatTaskDialog(int ikona, const QString& tresc, const QString& instrukcja,
                             const QString& tekstRozwiniecia, const QString& informacjaRozwinieta)
{
    // An unknown icon leaves this at 0: no button is added, the built-in dialog shows a plain OK,
    // its reply matches nothing and the caller gets -1.
    int przyciski = 0;
    switch (ikona) {
    case 16:
    case 64: przyciski = TD_OK; break;
    case 32: przyciski = TD_TAK | TD_NIE; break;
    case 48: przyciski = TD_OK | TD_ANULUJ; break;
    default: break;
    }
    return PokazTaskDialogGlowny(ikona, przyciski, tresc, TytulIkonyTaskDialog(ikona), instrukcja,
                                 tekstRozwiniecia, informacjaRozwinieta);
}

TXTaskDialog& GlownyTaskDialog()
{
    return zainstalowany ? *zainstalowany : wbudowany();
}

TXTaskDialog* UstawGlownyTaskDialog(TXTaskDialog* dialog)
{
    // Returns the previous dialog so the caller can put it back later; null there means the
    // built-in one was in use.
    TXTaskDialog* poprzedni = zainstalowany;
    zainstalowany = dialog;
    return poprzedni;
}

} // namespace qx
