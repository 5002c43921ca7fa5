// SPDX-License-Identifier: GPL-3.0-or-later
// The release notes of the program, as fixed texts. One line a node:
// "V version|date" a release, "S caption" a section ("S+" one whose caption
// gets the count), "I" an item, "D" a description or grouped change below
// the last item, "E" a description below the last "D".
#include "shell/info/whats_new.h"
#include <QStringView>

namespace qx {

namespace {

const char16_t* const kPoprzednieWersje = u""
#include "release_notes_text.inc"
    ;

} // namespace

WezelNotatki DodajNowosciBiezacejWersji()
{
    WezelNotatki root{QStringLiteral("<b>NOWOŚCI</b>"), {}};
    DodajWezel(root, QStringLiteral("Program działa w systemie Linux z bazą danych SQLite lub "
                                    "serwerem PostgreSQL."));
    DodajWezel(root, QStringLiteral("Hasła użytkowników są przechowywane wyłącznie w postaci "
                                    "skrótów, nigdy jawnym tekstem."));
    DodajWezel(root, QStringLiteral("Pulpit informacyjny otwiera strony producenta w "
                                    "przeglądarce internetowej systemu."));
    DodajWezel(root, QStringLiteral("Listy dokumentów otwierają się szybko także przy bardzo "
                                    "dużej liczbie zapisów."));
    return root;
}

WezelNotatki DodajPoprzednieWersje()
{
    WezelNotatki root{QStringLiteral("<b>W POPRZEDNICH WERSJACH</b>"), {}};
    WezelNotatki* release = nullptr;
    WezelNotatki* section = nullptr;
    WezelNotatki* item = nullptr;
    WezelNotatki* change = nullptr;
    // By position: appending a section moves its siblings.
    QList<qsizetype> counted;
    const auto finishRelease = [&] {
        for (const qsizetype i : counted)
            DodajLiczbePozycji(release->dzieci[i]);
        counted.clear();
    };
    for (const QStringView line : QStringView(kPoprzednieWersje).split(u'\n')) {
        const qsizetype blank = line.indexOf(u' ');
        if (blank < 0)
            continue;
        const QStringView kind = line.left(blank);
        const QString text = line.mid(blank + 1).toString();
        if (kind == u"V") {
            finishRelease();
            const qsizetype bar = text.indexOf(u'|');
            release = &DodajWezel(root, QStringLiteral("Wersja ") + text.left(bar)
                                            + QStringLiteral(" z dnia ") + text.mid(bar + 1));
            section = item = change = nullptr;
        } else if (kind == u"S" || kind == u"S+") {
            section = &DodajWezel(*release, text);
            if (kind == u"S+")
                counted << release->dzieci.size() - 1;
            item = change = nullptr;
        } else if (kind == u"I") {
            item = &DodajWezel(*section, text);
            change = nullptr;
        } else if (kind == u"D") {
            change = &DodajWezel(*item, text);
        } else if (kind == u"E") {
            DodajWezel(*change, text);
        }
    }
    finishRelease();
    return root;
}

} // namespace qx
