// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_print.h"
#include "declarations/own_forms_engine.h"

namespace qx::declarations {

namespace {

QString e(const QString& t)
{
    return t.toHtmlEscaped();
}

void sekcja(QString& h, const QString& nazwa, const QString& wiersze)
{
    if (wiersze.isEmpty())
        return;
    h += QStringLiteral("<h3>") + e(nazwa) + QStringLiteral("</h3><table border=\"1\" cellspacing=\"0\" "
                                                          "cellpadding=\"4\" width=\"100%\">")
         + wiersze + QStringLiteral("</table>");
}

} // namespace

QString UkladWydrukuDeklaracji(SilnikFormularzy& silnik, const QString& tytul)
{
    QString h = QStringLiteral("<html><body><h1>") + e(tytul) + QStringLiteral("</h1>");
    for (const auto& m : silnik.Moduly()) {
        h += QStringLiteral("<h2>") + e(m.Nazwa) + QStringLiteral("</h2>");
        if (!m.Modul) {
            h += QStringLiteral("<p>Brak modułu deklaracji ") + e(m.Nazwa) + QStringLiteral(".</p>");
            continue;
        }
        QString biezaca, wiersze;
        bool pierwsza = true;
        for (const auto& p : m.Modul->Pola()) {
            // Only the numbered boxes are printed, not the form's parameters.
            if (p.Numer.isEmpty())
                continue;
            if (!pierwsza && p.Sekcja != biezaca) {
                sekcja(h, biezaca, wiersze);
                wiersze.clear();
            }
            pierwsza = false;
            biezaca = p.Sekcja;
            wiersze += QStringLiteral("<tr><td width=\"8%\">") + e(p.Numer) + QStringLiteral("</td><td width=\"52%\">")
                       + e(p.Etykieta) + QStringLiteral("</td><td align=\"right\">") + e(m.Wartosci.value(p.Id))
                       + QStringLiteral("</td></tr>");
        }
        sekcja(h, biezaca, wiersze);
    }
    if (!silnik.Komunikaty().isEmpty()) {
        QString wiersze;
        for (const auto& k : silnik.Komunikaty())
            wiersze += QStringLiteral("<tr><td width=\"8%\">") + e(k.Rodzaj) + QStringLiteral("</td><td>") + e(k.Tekst)
                       + QStringLiteral("</td></tr>");
        sekcja(h, QStringLiteral("Komunikaty"), wiersze);
    }
    return h + QStringLiteral("</body></html>");
}

} // namespace qx::declarations
