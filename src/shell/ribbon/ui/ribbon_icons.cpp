// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ribbon/ribbon_icons.h"

#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <mutex>

namespace qx::shell {

namespace {

// Turns an image number into a picture from the desktop's icon theme. A request goes to
// IkonaZMotywu, which first lets ustawMotyw settle the theme names and search paths for the whole
// process, then finds the number's row in the table and tries that row's names in turn. A number
// without a row, or a row whose names the theme lacks, gives a null QIcon, and the caller is
// expected to test for it: RibbonMenu draws a numbered badge instead. NumeryIkonMotywu hands out
// the table's numbers and leaves the theme alone.
struct Ikona {
    int numer;
    // Slots a row does not fill are value-initialised to null, which is how IkonaZMotywu finds the
    // end of a shorter row. Row 1202 fills all three, so there the loop ends at the array's own
    // bound.
    std::array<const char*, 3> nazwy;   // tried in order; unused slots null
};

// By image index, as the ribbon's controls, the System menu and the message
// bar name their pictures.
constexpr Ikona kIkony[] = {
    // The main window's own image list, where the book control takes the
    // picture of its menu item (2 lump sum, 3 book, 20 rental records) and
    // the classic toolbars' buttons theirs (24: the copy bars' separator).
    {0, {"go-previous"}},
    {1, {"go-next"}},
    {2, {"x-office-spreadsheet", "accessories-text-editor"}},
    {3, {"x-office-spreadsheet", "accessories-text-editor"}},
    {4, {"x-office-address-book", "contact-new"}},
    {6, {"view-financial-list", "view-list-details"}},
    {9, {"document-properties"}},
    {10, {"system-users", "user-identity"}},
    {11, {"go-home", "folder-open"}},
    {12, {"applications-utilities", "find-location"}},
    {13, {"view-calendar-list", "appointment-new"}},
    {14, {"view-list-tree", "view-list-details"}},
    {15, {"applications-utilities", "accessories-calculator"}},
    {16, {"document-new", "text-x-generic"}},
    {17, {"package-x-generic", "folder"}},
    {19, {"accessories-calculator"}},
    {20, {"x-office-spreadsheet", "accessories-text-editor"}},
    {21, {"user-identity", "system-users"}},
    {22, {"x-office-document", "text-x-generic"}},
    {23, {"wallet-open", "view-financial-list"}},
    {24, {"view-hidden", "edit-select-all"}},
    {25, {"system-users", "user-identity"}},
    {26, {"document-sign", "text-x-generic"}},
    {27, {"view-financial-list", "view-list-details"}},
    {28, {"view-statistics", "view-list-details"}},
    {29, {"x-office-document", "text-x-generic"}},
    {101, {"go-previous"}},
    {102, {"go-next"}},
    {103, {"system-users", "user-group-properties"}},
    {104, {"go-home", "folder-open"}},
    {108, {"dialog-password", "document-encrypt"}},
    {109, {"user-desktop", "view-list-icons"}},
    {110, {"edit-find", "system-search"}},
    {201, {"x-office-spreadsheet", "accessories-text-editor"}},
    {204, {"view-financial-list", "view-list-details"}},
    {205, {"view-statistics", "view-list-details"}},
    {206, {"view-financial-transfer", "view-list-details"}},
    {207, {"document-edit", "accessories-text-editor"}},
    {208, {"package-x-generic", "folder"}},
    {209, {"applications-engineering", "package-x-generic"}},
    {210, {"wallet-open", "view-financial-list"}},
    {211, {"document-new", "text-x-generic"}},
    {213, {"find-location", "applications-utilities"}},
    {214, {"x-office-document", "text-x-generic"}},
    {215, {"document-properties"}},
    {216, {"go-home", "document-properties"}},
    {217, {"window-close", "dialog-close"}},
    {301, {"system-users", "user-identity"}},
    {302, {"document-preview", "document-properties"}},
    {304, {"security-high", "dialog-ok"}},
    {305, {"view-list-text", "view-list-details"}},
    {306, {"document-sign", "text-x-generic"}},
    {307, {"document-preview", "document-properties"}},
    {308, {"accessories-calculator"}},
    {309, {"x-office-document", "text-x-generic"}},
    {404, {"x-office-document", "text-x-generic"}},
    {405, {"x-office-document", "text-x-generic"}},
    {406, {"x-office-document", "text-x-generic"}},
    {407, {"accessories-calculator"}},
    {408, {"configure", "preferences-system"}},
    {409, {"x-office-spreadsheet", "view-list-details"}},
    {410, {"edit-undo"}},
    {501, {"x-office-address-book", "contact-new"}},
    {502, {"view-list-tree", "view-list-details"}},
    {503, {"view-calendar-list", "appointment-new"}},
    {504, {"folder"}},
    {505, {"view-pim-notes", "text-x-generic"}},
    {506, {"applications-utilities", "find-location"}},
    {507, {"insert-link", "emblem-symbolic-link"}},
    {508, {"accessories-calculator"}},
    {509, {"accessories-calculator"}},
    {510, {"accessories-calculator"}},
    {511, {"accessories-calculator"}},
    {512, {"configure", "preferences-system"}},
    {513, {"go-home", "x-office-address-book"}},
    {514, {"view-bank", "wallet-open"}},
    {515, {"go-home", "x-office-address-book"}},
    {516, {"system-search", "edit-find"}},
    {517, {"system-search", "edit-find"}},
    {518, {"system-search", "edit-find"}},
    {601, {"configure", "preferences-system"}},
    {602, {"accessories-calculator"}},
    {603, {"configure", "preferences-system"}},
    {604, {"format-list-ordered", "view-list-details"}},
    {605, {"configure", "preferences-system"}},
    {606, {"preferences-desktop", "configure"}},
    {701, {"user-identity", "system-users"}},
    {702, {"view-form", "document-properties"}},
    {704, {"accessories-calculator"}},
    {705, {"accessories-calculator"}},
    {706, {"accessories-calculator"}},
    {707, {"view-statistics", "view-list-details"}},
    {708, {"x-office-document", "text-x-generic"}},
    {709, {"document-properties"}},
    {710, {"view-financial-list", "view-list-details"}},
    {711, {"emblem-favorite", "help-about"}},
    {712, {"view-financial-list", "view-list-details"}},
    {715, {"window-close", "dialog-close"}},
    {801, {"document-save-all", "document-save"}},
    {802, {"edit-select-all", "configure"}},
    {803, {"insert-link", "emblem-symbolic-link"}},
    {804, {"document-import", "document-open"}},
    {805, {"document-import", "document-open"}},
    {806, {"document-import", "document-open"}},
    {807, {"document-import", "document-open"}},
    {901, {"view-calendar", "x-office-calendar"}},
    {902, {"view-calendar-day", "x-office-calendar"}},
    {903, {"view-calendar-tasks", "x-office-calendar"}},
    {1001, {"view-history", "document-open-recent"}},
    {1002, {"system-users", "user-identity"}},
    {1003, {"user-group-properties", "system-users"}},
    {1004, {"mail-send", "mail-message-new"}},
    {1005, {"edit-find", "system-search"}},
    {1006, {"format-list-ordered", "view-list-details"}},
    {1007, {"object-locked", "document-encrypt"}},
    {1008, {"mail-message-new", "mail-send"}},
    {1101, {"view-split-left-right", "view-list-icons"}},
    {1102, {"view-split-top-bottom", "view-list-icons"}},
    {1103, {"window-duplicate", "view-list-icons"}},
    {1201, {"help-contents", "help-about"}},
    {1202, {"help-hint", "help-whatsthis", "help-about"}},
    {1203, {"help-about"}},
    {1204, {"internet-web-browser", "applications-internet"}},
    {1205, {"internet-web-browser", "applications-internet"}},
    {2001, {"application-exit", "system-log-out"}},
    {2002, {"system-switch-user", "system-log-out"}},
    {3001, {"view-financial-list", "view-list-details"}},
    {6000, {"dialog-information"}},
};

// Runs from the first icon lookup and not from a static initialiser, because Qt learns the
// desktop's theme name from the platform, which needs the application object.
void ustawMotyw()
{
    // The flag makes the setup run once per process, so a theme name that other code sets later is
    // not overwritten by the next lookup.
    static std::once_flag raz;
    std::call_once(raz, [] {
        // Without a desktop that names its theme (or with the bare
        // fallback), the theme that ships with the program's packages.
        const QString motyw = QIcon::themeName();
        // hicolor is the base theme of the freedesktop standard and carries few general-purpose
        // pictures, so it counts as no theme here. A theme the desktop does name is kept.
        if (motyw.isEmpty() || motyw == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        // Qt asks the fallback theme when the current one lacks a name. A desktop theme without
        // "view-bank" can therefore still get that picture from breeze.
        if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("breeze"));
        // Some platforms (the offscreen one) look in the resources only.
        QStringList sciezki = QIcon::themeSearchPaths();
        // Collects each "icons" directory that exists under the shared data locations, for example
        // /usr/share/icons on Linux. They are appended after the paths Qt already has, which keep
        // their precedence, and a path already in the list is not added twice.
        for (const QString& d : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                          QStandardPaths::LocateDirectory))
            if (!sciezki.contains(d))
                sciezki << d;
        // The setter replaces the whole list, which is why the list was started from the current
        // paths.
        QIcon::setThemeSearchPaths(sciezki);
    });
}

} // namespace

// Number 2 tries "x-office-spreadsheet" and then "accessories-text-editor"; number 5 has no row
// and gives a null icon straight after the scan.
QIcon IkonaZMotywu(int numer)
{
    // Has to come before fromTheme, which looks names up in the theme and paths that are set at
    // that moment.
    ustawMotyw();
    for (const Ikona& i : kIkony) {
        // The first row with the number decides, since each path below it returns. Numbers must
        // stay unique in the table: a second row with the same number would not be reached.
        if (i.numer != numer)
            continue;
        for (const char* nazwa : i.nazwy) {
            if (!nazwa)
                break;
            const QIcon ikona = QIcon::fromTheme(QString::fromLatin1(nazwa));
            // fromTheme gives a null icon for a name it cannot find, and the next name, usually a
            // more general one, gets its turn.
            if (!ikona.isNull())
                return ikona;
        }
        // The row exists but the theme has none of its names, so the rest of the table is not
        // searched.
        return {};
    }
    return {};
}

// Returns the numbers in table order, whether or not the current theme has a picture for them.
QList<int> NumeryIkonMotywu()
{
    QList<int> numery;
    for (const Ikona& i : kIkony)
        numery << i.numer;
    return numery;
}

} // namespace qx::shell
